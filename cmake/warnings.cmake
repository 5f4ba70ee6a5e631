# Strict warnings for the project's own targets. They become errors only where the build asks for it
# (CMAKE_COMPILE_WARNING_AS_ERROR, set by the presets and CI), never in a packager's own build.
function(aeonarium_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

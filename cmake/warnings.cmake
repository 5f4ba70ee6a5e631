# Strict warnings for the project's own targets. They become errors only where the build asks for it
# (CMAKE_COMPILE_WARNING_AS_ERROR, set by the presets and CI), never in a packager's own build.
function(aeonarium_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 warns falsely inside libstdc++'s std::string when it inlines at -O3 (GCC bugs 105329,
  # 105651, 107919); GCC 13 no longer does.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)
  endif()
endfunction()

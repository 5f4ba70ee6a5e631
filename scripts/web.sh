#!/usr/bin/env bash
# Builds the browser page: one self-contained file, build/web/aeonarium.html, that works opened
# from a USB stick or an e-mail (file://) and served from any static web server. Installs
# Debian's emscripten and builds libcsv from Debian's own source package for WebAssembly first.
# Usage: scripts/web.sh [--tests]   (--tests: also the core's tests, run under node)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

install_missing emscripten cmake ninja-build dpkg-dev googletest
# emscripten's tools find their own node modules here, whichever node runs them.
export NODE_PATH=/usr/share/nodejs

deps=$PWD/build/web-deps
if [ ! -f "$deps/lib/libcsv.a" ]; then
  # Debian's source of the same libcsv the desktop program links; apt needs a deb-src line for
  # the archive it already uses.
  if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        as_root tee /etc/apt/sources.list.d/aeonarium-deb-src.sources >/dev/null
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
        as_root tee /etc/apt/sources.list.d/aeonarium-deb-src.list >/dev/null
    fi
    as_root apt-get update -qq
  fi
  rm -rf "$deps" && mkdir -p "$deps/src" "$deps/lib" "$deps/include"
  (cd "$deps/src" && apt-get source -qq libcsv >/dev/null)
  source_dir=$(find "$deps/src" -maxdepth 1 -type d -name 'libcsv-*' | head -1)
  emcc -O2 -c "$source_dir/libcsv.c" -I"$source_dir" -o "$deps/src/libcsv.o"
  emar rcs "$deps/lib/libcsv.a" "$deps/src/libcsv.o"
  cp "$source_dir/csv.h" "$deps/include/"
fi

cmake --preset web -DLIBCSV_INCLUDE_DIR="$deps/include" -DLIBCSV_LIBRARY="$deps/lib/libcsv.a" \
  -DAEONARIUM_TESTS="$([ "${1:-}" = --tests ] && echo ON || echo OFF)" >/dev/null
cmake --build --preset web -j2
echo "The page: $PWD/build/web/aeonarium.html ($(wc -c <build/web/aeonarium.html) bytes)"

#!/usr/bin/env bash
# The browser page: builds it with the core's tests for WebAssembly and runs those under node,
# then drives the page in Debian's chromium and firefox-esr against the desktop's command line.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh --tests
ctest --preset web -j2
if [ ! -x build/default/cli/aeonarium-cli ]; then
  cmake --preset default >/dev/null && cmake --build --preset default -j2 --target aeonarium-cli
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node --test --test-concurrency=1 tests/web/page_test.mjs

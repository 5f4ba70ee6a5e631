#!/usr/bin/env bash
# Retakes docs/screenshot.png (the window with 65 million years converted, German settings,
# 96 dpi), docs/presentation.png (the presentation mid-play) and the browser page's pictures docs/page-firefox.png and docs/page-chromium.png.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default -j2 --target form_screenshot
QT_QPA_PLATFORM=offscreen build/default/tools/form_screenshot docs/screenshot.png
echo "written: docs/screenshot.png"
cmake --build --preset default -j2 --target presentation_screenshot
QT_QPA_PLATFORM=offscreen build/default/tools/presentation_screenshot docs/presentation.png
echo "written: docs/presentation.png"
# The browser page's pictures, in Firefox and Chromium.
scripts/web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tools/page_screenshots.mjs

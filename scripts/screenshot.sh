#!/usr/bin/env bash
# Retakes docs/screenshot.png: the window with 65 million years converted, German settings, 96 dpi.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default -j2 --target form_screenshot
QT_QPA_PLATFORM=offscreen build/default/tools/form_screenshot docs/screenshot.png
echo "written: docs/screenshot.png"

#!/usr/bin/env bash
# Builds the program and starts the window. Installs the Debian packages it
# needs when they are missing (run as root, or with sudo available).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev

cmake --preset default >/dev/null
cmake --build --preset default --target funzioni funzioni-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here (DISPLAY is not set): the window cannot open; the same picture as a PNG instead:"
  echo "  build/default/tools/funzioni-cli plot 'X*X' --xmax 2 --xmin -2 --y 4 -o parabola.png"
  exec build/default/tools/funzioni-cli plot 'X*X' --xmax 2 --xmin -2 --y 4 -o parabola.png
fi
exec build/default/app/funzioni "$@"

#!/usr/bin/env bash
# Builds everything and runs every test. Installs the Debian packages it needs
# when they are missing (run as root, or with sudo available).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset default
cmake --build --preset default
ctest --preset default

#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in the normal build,
# a Release build with warnings as errors (built only), the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the engine's tests
# under ThreadSanitizer (one checked function evaluated from several threads
# at once), then each fuzz target for a short fixed time. Installs the Debian
# packages it needs when they are missing (run as root, or with sudo
# available).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev

echo "== normal build"
cmake --preset default
cmake --build --preset default
ctest --preset default

# The optimised build warns where the normal one does not; its tests are the
# normal build's, so it is built and not run.
echo "== Release build with warnings as errors"
cmake --preset release
cmake --build --preset release

echo "== sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

echo "== ThreadSanitizer build (the engine and its tests only)"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

echo "== fuzzing (short budget)"
bash scripts/fuzz.sh 20

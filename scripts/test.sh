#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the native release build, the address and
# undefined-behaviour sanitizer build, the arm64 cross build under qemu, and a smoke run of the fuzz targets.
#   scripts/test.sh            all four
#   scripts/test.sh default    one preset (default, asan, arm64 or fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if [[ ${#presets[@]} -eq 0 ]]; then
    presets=(default asan arm64 fuzz)
fi

needs_arm64=""
for p in "${presets[@]}"; do
    [[ "$p" == arm64 ]] && needs_arm64="--arm64"
done
scripts/install-deps.sh $needs_arm64

for preset in "${presets[@]}"; do
    echo "== $preset"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

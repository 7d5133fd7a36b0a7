#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the native release build, the address and
# undefined-behaviour sanitizer build, and the arm64 cross build under qemu.
#   scripts/test.sh            all three
#   scripts/test.sh default    one preset (default, asan or arm64)
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if [[ ${#presets[@]} -eq 0 ]]; then
    presets=(default asan arm64)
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

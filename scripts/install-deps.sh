#!/usr/bin/env bash
# Installs the Debian packages Tavrilo needs that are missing on this machine (and only those).
#   scripts/install-deps.sh          native build (through ccache), tests, benchmarks, window
#   scripts/install-deps.sh --arm64  also the aarch64 cross toolchain, qemu and the :arm64 libraries
set -euo pipefail

native=(
    cmake ninja-build g++ pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev libsqlite3-dev libbullet-dev librecast-dev
    libsdl2-dev libgles-dev libegl-dev libimgui-dev libstb-dev fonts-dejavu-core
    xvfb xauth
)
cross=(
    g++-aarch64-linux-gnu qemu-user
    libgtest-dev:arm64 libgmock-dev:arm64 libsqlite3-dev:arm64 libbullet-dev:arm64 librecast-dev:arm64
)

wanted=("${native[@]}")
if [[ "${1:-}" == "--arm64" ]]; then
    wanted+=("${cross[@]}")
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

if [[ "${1:-}" == "--arm64" ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "install-deps: everything is installed"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

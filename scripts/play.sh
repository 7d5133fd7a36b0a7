#!/usr/bin/env bash
# Installs what is missing, builds the game (only the tavrilo program, not the tests) and starts it. Extra
# arguments go to tavrilo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset play
exec build/default/app/tavrilo "$@"

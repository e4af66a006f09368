#!/usr/bin/env bash
# Builds the game and starts it in its program folder.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)"
cd build/release
exec ./ui/varrowmark "$@"

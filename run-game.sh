#!/usr/bin/env bash
# Builds the game and starts it in its program folder (build/release/game), the folder of the
# scenarios, sounds and pictures the build lays out.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)"
cd build/release/game
exec ../ui/varrowmark "$@"

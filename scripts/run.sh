#!/usr/bin/env bash
# Builds the game (release preset) and starts it. Extra arguments go to the
# program, e.g. scripts/run.sh --lang German --window 540x960
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/coralcove "$@"

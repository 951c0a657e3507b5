#!/usr/bin/env bash
# Builds what playing needs (release preset: the program and its baked tree, no
# tests or benchmarks) and starts it. Extra arguments go to the program, e.g.
# scripts/run.sh --lang German --window 540x960
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target coralcove
exec ./build/release/app/coralcove "$@"

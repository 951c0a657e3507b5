#!/usr/bin/env bash
# Builds everything with the given preset (default: dev) and runs every test.
#   scripts/test.sh            dev build, all tests
#   scripts/test.sh asan       the same under AddressSanitizer + UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
./scripts/setup.sh
# CORAL_UNITY_BUILD=ON (set by .ci/run) compiles each folder's files in
# batches, which roughly halves the build on a small machine.
# CI (CI=true, set by .ci/run) builds with warnings as errors; a developer's build only warns.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake --preset "$preset" -DCMAKE_UNITY_BUILD="${CORAL_UNITY_BUILD:-OFF}" -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCORAL_WARNINGS_AS_ERRORS="$werror" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

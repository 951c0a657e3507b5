#!/usr/bin/env bash
# Runs the scene tests once for every seed of a range (default 1 to 50), a few
# at a time, and names the seeds that fail. Outside CI: it takes minutes.
#   tools/random_play/scene_seeds.sh [BUILD_DIR] [FIRST] [LAST]
set -u
build=${1:-build/dev}
first=${2:-1}
last=${3:-50}
jobs=${JOBS:-$(nproc)}
program="$build/tests/scenes/test_scenes"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 2; }
logs=$(mktemp -d /tmp/coralcove-seeds-XXXXXX)
start=$(date +%s)
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
  'CORAL_SCENE_SEED={} "$0" --gtest_brief=1 > "$1/seed{}.log" 2>&1; echo $? > "$1/seed{}.rc"' \
  "$program" "$logs"
failed=""
passed=0
for s in $(seq "$first" "$last"); do
  if [ "$(cat "$logs/seed$s.rc")" = 0 ]; then passed=$((passed + 1)); else failed="$failed $s"; fi
done
total=$((last - first + 1))
echo "scene tests: $passed of $total seeds passed in $(( $(date +%s) - start )) s${failed:+; failed:$failed (logs in $logs)}"
[ -z "$failed" ] && rm -rf "$logs"
[ -z "$failed" ]

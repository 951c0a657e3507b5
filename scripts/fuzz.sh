#!/usr/bin/env bash
# Builds the fuzz programs (preset "fuzz": clang, libFuzzer, ASan + UBSan), seeds each from a
# baked tree and runs it; any crash, sanitizer report, leak or hang fails the script and leaves
# the input in build/fuzz/findings/<program>/.
#   scripts/fuzz.sh                        a smoke run of every program (CI)
#   scripts/fuzz.sh --runs 1000000 csv     a million inputs of one program
#   scripts/fuzz.sh --jobs 3 --runs N      N inputs in each of 3 processes at once
# --tree DIR picks the baked tree (default: the first of build/dev/app, build/release/app,
# build/asan/app). New inputs that reach new code are kept in build/fuzz/corpus/<program>/
# and seed the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=1000
seconds=5    # a smoke run stops at whichever comes first
jobs=1
tree=
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; seconds=0; shift 2 ;;
    --seconds) seconds="$2"; runs=-1; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --tree) tree="$2"; shift 2 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ -z "$tree" ]; then
  for t in build/dev/app build/release/app build/asan/app; do
    if [ -d "$t/StreamingAssets" ]; then tree="$t"; break; fi
  done
fi
if [ -z "$tree" ]; then
  echo "fuzz: no baked tree; build the dev preset first (or give --tree)" >&2
  exit 1
fi

./scripts/setup.sh
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake --preset fuzz -DCMAKE_UNITY_BUILD="${CORAL_UNITY_BUILD:-OFF}" -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCORAL_WARNINGS_AS_ERRORS="$werror" >/dev/null
cmake --build --preset fuzz

out=build/fuzz
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$out"/fuzz/fuzz_*; do
    name=$(basename "$program")
    [ "$name" = fuzz_seeds ] || targets+=("${name#fuzz_}")
  done
fi

# Only the seeds of the programs run here are replaced: two runs of other programs may share
# the build folder.
mkdir -p "$out/seeds"
fresh=$(mktemp -d "$out/seeds/.fresh.XXXXXX")
"$out/fuzz/fuzz_seeds" "$tree" "$fresh" >/dev/null
for target in "${targets[@]}"; do
  rm -rf "$out/seeds/$target"
  mkdir -p "$fresh/$target" "$out/corpus/$target" "$out/findings/$target"
  if [ -d "fuzz/seeds/$target" ]; then cp fuzz/seeds/"$target"/* "$fresh/$target/"; fi
  mv "$fresh/$target" "$out/seeds/$target"
done
rm -rf "$fresh"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for target in "${targets[@]}"; do
  log="$out/findings/$target/last-run.log"
  # An automation input is a few command lines; other readers take files of up to 256 KiB.
  max_len=262144
  if [ "$target" = automation ]; then max_len=512; fi
  flags=(-timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1
         -artifact_prefix=./)
  if [ "$runs" -ge 0 ]; then flags+=(-runs="$runs"); fi
  if [ "$seconds" -gt 0 ]; then flags+=(-max_total_time="$seconds"); fi
  if [ "$jobs" -gt 1 ]; then flags+=(-jobs="$jobs" -workers="$jobs"); fi
  start=$(date +%s)
  if (cd "$out/findings/$target" && "../../fuzz/fuzz_$target" "${flags[@]}" \
        "../../corpus/$target" "../../seeds/$target") >"$log" 2>&1; then
    :
  else
    failed+=("$target")
  fi
  if [ "$jobs" -gt 1 ]; then cat "$out/findings/$target"/fuzz-*.log >>"$log" 2>/dev/null || true; fi
  done_line=$(grep -h "^Done\|stat::number_of_executed_units" "$log" | tail -n "$jobs" | tr '\n' ' ')
  echo "fuzz: $target: $(( $(date +%s) - start )) s; $done_line"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (see $out/findings/<program>/)" >&2
  exit 1
fi
echo "fuzz: every program ran clean"

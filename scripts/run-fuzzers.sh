#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and runs them side by side, each for
# FUZZ_SECONDS (30 unless set) over a scratch copy of its seed corpus, so the whole run takes about
# that long. Prints the end of each target's output in a fixed order; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

scripts/install-deps.sh clang libclang-rt-14-dev
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DVARROWMARK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
# The targets write their inputs as files and save games (with fsync): in memory when we can.
folders=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch" "$folders"' EXIT
targets=("$build"/tests/fuzz/*_fuzz)
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  # Each target makes its program folder under TMPDIR.
  mkdir -p "$scratch/$name" "$folders/$name"
  TMPDIR="$folders/$name" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 -artifact_prefix="$scratch/$name-" "$scratch/$name" "tests/fuzz/corpus/$name" \
    >"$scratch/$name.log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  name=$(basename "${targets[$i]}" _fuzz)
  status=0
  wait "${pids[$i]}" || status=$?
  echo "== fuzzed $name for ${seconds}s (exit $status)"
  if [ "$status" -eq 0 ]; then
    tail -n 3 "$scratch/$name.log"
    continue
  fi
  # A finding: the report, and the input that caused it kept in the build folder.
  failed=1
  tail -n 60 "$scratch/$name.log"
  mkdir -p "$build/artifacts"
  for artifact in "$scratch/$name"-*; do
    if [ -f "$artifact" ]; then
      cp "$artifact" "$build/artifacts/"
      echo "kept $build/artifacts/$(basename "$artifact")"
    fi
  done
done
exit "$failed"

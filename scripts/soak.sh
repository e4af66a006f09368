#!/usr/bin/env bash
# A soak of whole battles with the computer on both sides: N battles across the three scenarios, the
# three AI styles, the warriors settings and successive seeds, run in parallel by the headless runner
# with its checks after every segment, within a time limit. Then one seed is played twice to show that
# it gives the same hash. Any failed check, crash, sanitizer report or overrun fails the soak.
#
#   scripts/soak.sh [--build DIR] [--battles N] [--jobs J] [--time-limit SECONDS] [--seed S] [--no-check]
#
# The runner is DIR/varrowmark-autoplay (default build/release); it must have been built.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
battles=48
jobs=$(nproc)
limit=600
seed=1
check=--check
usage() { sed -n '7p' "$0" | sed 's/^#   /usage: /' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=${2:?}; shift 2 ;;
    --battles) battles=${2:?}; shift 2 ;;
    --jobs) jobs=${2:?}; shift 2 ;;
    --time-limit) limit=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --no-check) check=; shift ;;
    *) usage ;;
  esac
done
case "$battles$jobs$limit$seed" in *[!0-9]*) usage ;; esac
[ "$battles" -ge 1 ] && [ "$jobs" -ge 1 ] || usage

runner="$build/varrowmark-autoplay"
[ -x "$runner" ] || { echo "soak: $runner is not built" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# One battle a line: disposition, style, warriors, seed. The settings turn over fastest, so that every
# scenario, style and warriors setting comes up early.
warriors_settings=(500 1000 1500 2000)
for ((k = 0; k < battles; k++)); do
  d=$((k % 3 + 1))
  s=$((k / 3 % 3 + 1))
  w=${warriors_settings[$((k / 9 % 4))]}
  echo "$k $d $s $w $((seed + k))"
done > "$scratch/battles"

play() {  # k disposition style warriors seed
  local out="$scratch/battle-$1"
  if "$runner" --disposition "$2" --style "$3" --warriors "$4" --seed "$5" $check > "$out.out" 2> "$out.err"; then
    head -n 1 "$out.out"
  else
    echo "FAILED: --disposition $2 --style $3 --warriors $4 --seed $5" > "$out.failed"
  fi
}
export -f play
export runner check scratch

start=$(date +%s)
status=0
timeout "$limit" xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ < "$scratch/battles" > "$scratch/lines" || status=$?
elapsed=$(($(date +%s) - start))
sort -t= -k3 -n "$scratch/lines" | sed 's/^/  /'

failed=0
for f in "$scratch"/battle-*.failed; do
  [ -e "$f" ] || continue
  failed=$((failed + 1))
  cat "$f" >&2
  sed 's/^/    /' "${f%.failed}.err" | head -n 40 >&2
done
played=$(wc -l < "$scratch/lines")
if [ "$status" -eq 124 ]; then
  echo "soak: the time limit of ${limit}s ran out after $played of $battles battles" >&2
  exit 1
fi

# The same seed twice: the same battle, hash and all.
first=$("$runner" --disposition 1 --style 1 --warriors 2000 --seed "$seed") || first="hash=failed"
second=$("$runner" --disposition 1 --style 1 --warriors 2000 --seed "$seed") || second="hash=failed"
first=${first%%$'\n'*}
second=${second%%$'\n'*}
same=yes
[ "$first" = "$second" ] && [ "$first" != hash=failed ] || same=no
echo "  seed $seed twice: ${first##*hash=} and ${second##*hash=}"

echo "soak: $played battles in ${elapsed}s with $jobs jobs, $failed failed, seed replayed alike: $same"
[ "$failed" -eq 0 ] && [ "$played" -eq "$battles" ] && [ "$same" = yes ]

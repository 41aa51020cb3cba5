#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60), all side by side, one process per target, and
# reports each one's runs and findings.
#   tools/fuzz.sh [SECONDS] [TARGET...]
# The targets build in their own clang tree (build/fuzz). Each starts from its committed seeds
# (fuzz/corpus/NAME) and grows a working corpus in build/fuzz/work/NAME; a crash, an
# out-of-bounds read, undefined behaviour, a broken check, an input that runs past the time limit
# or memory past the limit is a finding, kept in build/fuzz/findings/NAME. Exit 1 after a finding.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
timeout_per_input=${VIRN_FUZZ_TIMEOUT:-10}
rss_limit=${VIRN_FUZZ_RSS_MB:-2048}
tree="$top/build/fuzz"

"$top/tools/setup.sh" >/dev/null || exit 1
CC=clang CXX=clang++ cmake -S "$top" -B "$tree" -DVIRN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      >/dev/null || exit 1
cmake --build "$tree" --target fuzz_targets -j "$(nproc)" >/dev/null || {
  echo "fuzz: the build failed" >&2; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$tree"/fuzz/*_fuzz; do targets+=("$(basename "$program" _fuzz)"); done
fi

run_one() {  # name
  local name=$1 work="$tree/work/$1" findings="$tree/findings/$1"
  mkdir -p "$work" "$findings"
  "$tree/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout="$timeout_per_input" \
      -rss_limit_mb="$rss_limit" -print_final_stats=1 -artifact_prefix="$findings/" \
      "$work" "$top/fuzz/corpus/$name" >"$tree/logs/$name.log" 2>&1
}

mkdir -p "$tree/logs"
pids=()
for name in "${targets[@]}"; do
  [ -x "$tree/fuzz/${name}_fuzz" ] || { echo "fuzz: no target $name" >&2; exit 2; }
  rm -rf "$tree/findings/$name"
  run_one "$name" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

rc=0
printf '%-20s %12s  %s\n' target runs findings
for name in "${targets[@]}"; do
  log="$tree/logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$tree/findings/$name" -type f | wc -l)
  printf '%-20s %12s  %s\n' "$name" "${runs:-?}" "$found"
  if [ "$found" -gt 0 ] || [ -z "$runs" ]; then
    rc=1
    find "$tree/findings/$name" -type f | sed 's/^/    /'
    grep -m 3 -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed|.*runtime error)' "$log" | sed 's/^/    /'
  fi
done
[ $rc -eq 0 ] || echo "fuzz: findings above; the logs are in $tree/logs"
exit $rc

#!/usr/bin/env bash
# Runs one test program for CTest and judges it.
#   run-test.sh [--wine BUILD_DIR] [--helpers DIR] gtest|exit PROGRAM [ARGS...]
# With --wine the program runs under Wine in a world of its own, so that test programs can run
# side by side: a program folder (the program with the helper programs and DLLs of DIR beside it),
# a Wine prefix copied from the build tree's template (and so its own wineserver) and an Xvfb
# display. "gtest" passes only when GoogleTest printed a summary with at least one test passed and
# no failure and the program exited 0; it returns 77 (skipped) when tests were skipped and nothing
# failed. "exit" judges by the exit code alone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

build="" helpers=""
limit=${VIRN_TEST_LIMIT:-280}  # below CTest's, so that the output is still shown
while [ $# -gt 0 ]; do
  case "$1" in
    --wine) build=$2; shift 2 ;;
    --helpers) helpers=$2; shift 2 ;;
    *) break ;;
  esac
done
mode=$1 program=$2
shift 2

log=$(mktemp)
own_prefix="" VIRN_XVFB_PID=""
cleanup() {
  [ -n "$own_prefix" ] && wineserver -k >/dev/null 2>&1
  [ -n "$VIRN_XVFB_PID" ] && kill "$VIRN_XVFB_PID" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

if [ -n "$build" ]; then
  export VIRN_BUILD=$build
  . "$here/wine-env.sh"
  name=$(basename "$program" .exe)
  virn_make_template || { echo "run-test: no Wine prefix template" >&2; exit 1; }
  export WINEPREFIX="$build/prefixes/$name"
  own_prefix=1
  virn_copy_template "$WINEPREFIX" || { echo "run-test: cannot copy the Wine prefix" >&2; exit 1; }
  folder="$build/run/$name"
  rm -rf "$folder" && mkdir -p "$folder"
  cp -l "$program" "$folder/" 2>/dev/null || cp "$program" "$folder/"
  if [ -n "$helpers" ] && [ -d "$helpers" ]; then
    cp -l "$helpers"/* "$folder/" 2>/dev/null || cp "$helpers"/* "$folder/"
  fi
  virn_start_xvfb || exit 1
  cd "$folder" || exit 1
  # Into a file, not a pipe: Wine's own processes hold what they inherit until their server ends.
  timeout -k 5 "$limit" wine "$folder/$(basename "$program")" "$@" >"$log" 2>&1
  rc=$?
  wineserver -k >/dev/null 2>&1
else
  timeout -k 5 "$limit" "$program" "$@" >"$log" 2>&1
  rc=$?
fi
cat "$log"
[ "$rc" -eq 124 ] && { echo "run-test: no end after $limit seconds"; exit 1; }

[ "$mode" = exit ] && exit "$rc"

passed=$(sed -n 's/^\[  PASSED  \] \([0-9][0-9]*\) test.*/\1/p' "$log" | tail -n 1)
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9][0-9]*\) test.*/\1/p' "$log" | tail -n 1)
verdict() { echo "run-test: $*"; }
if grep -q '^\[  FAILED  \]' "$log"; then
  verdict "a test failed"; exit 1
elif [ "$rc" -ne 0 ]; then
  verdict "the program exited with $rc after its tests"; exit 1
elif [ -z "$passed" ]; then
  verdict "no GoogleTest summary"; exit 1
elif [ "$passed" -eq 0 ]; then
  verdict "no test passed"; exit 1
elif [ -n "$skipped" ] && [ "$skipped" -gt 0 ]; then
  verdict "$skipped test(s) skipped, nothing failed"; exit 77
fi
exit 0

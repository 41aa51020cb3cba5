#!/usr/bin/env bash
# Sets up the machine when needed, builds everything and runs every test: the portable core
# natively under sanitizers, then all test programs under Wine side by side, each with its own
# program folder, Wine prefix and display (tools/run-test.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" native
export VIRN_BUILD="$top/build/win"
. "$top/tools/wine-env.sh"
jobs=$(nproc)
rc=0
ctest --test-dir "$top/build/native" --output-on-failure --no-tests=error -j "$jobs" || rc=1
virn_make_template  # once, before the test programs copy it
ctest --test-dir "$VIRN_BUILD" --output-on-failure --no-tests=error -j "$jobs" "$@" || rc=1
exit $rc

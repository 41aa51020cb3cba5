#!/usr/bin/env bash
# Sets up the machine when needed, builds everything and runs every test: the portable core
# natively under sanitizers, then all test programs under Wine on a private Xvfb display.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" native
export VIRN_BUILD="$top/build/win"
. "$top/tools/wine-env.sh"
trap virn_stop EXIT
rc=0
ctest --test-dir "$top/build/native" --output-on-failure -j "$(nproc)" || rc=1
virn_start_xvfb
virn_start_wine
# One at a time: tests share the tests folder's settings file and look for running editors.
ctest --test-dir "$VIRN_BUILD" --output-on-failure "$@" || rc=1
exit $rc

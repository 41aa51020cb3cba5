#!/usr/bin/env bash
# Sets up the machine when needed, builds the editor and starts it under Wine: on the user's
# display, or inside a Wine desktop on a private Xvfb when there is none.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh"
export VIRN_BUILD="$top/build/win"
export VIRN_WINE_PREFIX=wineprefix-run
. "$top/tools/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  virn_start_xvfb
  echo "VIRN runs on the virtual display $DISPLAY (screenshot: DISPLAY=$DISPLAY import -window root shot.png)"
  virn_start_wine
  exec wine explorer /desktop=VIRN,1280x1000 "$VIRN_BUILD/program/VIRN.exe" "$@"
fi
virn_start_wine
exec wine "$VIRN_BUILD/program/VIRN.exe" "$@"

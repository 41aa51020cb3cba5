# Sourced by the run and test scripts: the Wine prefix inside the build tree and an X display.
# VIRN_BUILD must be set to the cross build folder. Each use gets its own prefix (and so its own
# wineserver), so that a test run that stops its server never ends a running editor.
export WINEPREFIX="$VIRN_BUILD/${VIRN_WINE_PREFIX:-wineprefix-test}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

virn_start_xvfb() { # starts a private Xvfb and exports DISPLAY; sets VIRN_XVFB_PID
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  VIRN_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2; return 1
}

virn_start_wine() { # makes the prefix on first use and keeps one wineserver for the whole run
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
  fi
  wineserver -p >/dev/null 2>&1 || true
  wine cmd /c exit >/dev/null 2>&1 || true  # the first process starts Wine's services
}

virn_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${VIRN_XVFB_PID:-}" ] && kill "$VIRN_XVFB_PID" 2>/dev/null || true
}

# Sourced by the run and test scripts: the Wine prefix inside the build tree and an X display.
# VIRN_BUILD must be set to the cross build folder. Each use gets its own prefix (and so its own
# wineserver), so that a test run that stops its server never ends a running editor.
export WINEPREFIX="$VIRN_BUILD/${VIRN_WINE_PREFIX:-wineprefix-test}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
VIRN_TEMPLATE="$VIRN_BUILD/wineprefix-test"

virn_start_xvfb() { # starts a private Xvfb on a free display and exports DISPLAY; sets VIRN_XVFB_PID
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  VIRN_XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$number" ]; then
      export DISPLAY=":$(head -n 1 "$number")"
      rm -f "$number"
      return 0
    fi
    sleep 0.05
  done
  rm -f "$number"
  echo "Xvfb did not start" >&2; return 1
}

virn_start_wine() { # makes the prefix on first use and keeps one wineserver for the whole run
  if [ "$WINEPREFIX" = "$VIRN_TEMPLATE" ]; then
    virn_make_template
  elif [ ! -f "$WINEPREFIX/system.reg" ]; then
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

# The tests' prefix, made once per build tree and Wine version and copied for each test program.
# Top-level windows are left unmanaged: with no window manager on Xvfb, Wine waits 2 seconds for
# one at every hide or destruction of a managed window.
virn_make_template() {
  local made_by
  made_by=$(wine --version)
  (
    flock 9
    [ -f "$VIRN_TEMPLATE/system.reg" ] && [ "$(cat "$VIRN_TEMPLATE/.virn-made-by" 2>/dev/null)" = "$made_by" ] && exit 0
    export WINEPREFIX="$VIRN_TEMPLATE"
    wineserver -k >/dev/null 2>&1 || true  # no server running is fine
    rm -rf "$VIRN_TEMPLATE" && mkdir -p "$VIRN_TEMPLATE"
    unset VIRN_XVFB_PID
    [ -n "${DISPLAY:-}" ] || virn_start_xvfb || exit 1
    wineboot -i >/dev/null 2>&1 || true  # judged by the prefix it leaves
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
      { echo "could not turn window management off in the test prefix" >&2; exit 1; }
    wineserver -w || true
    if [ -n "${VIRN_XVFB_PID:-}" ]; then kill "$VIRN_XVFB_PID" 2>/dev/null || true; fi
    [ -f "$VIRN_TEMPLATE/system.reg" ] || { echo "wineboot made no prefix" >&2; exit 1; }
    echo "$made_by" >"$VIRN_TEMPLATE/.virn-made-by"
  ) 9>"$VIRN_BUILD/wineprefix-test.lock"
}

# A private copy of the template at $1. The system folder is hard-linked (Wine only reads it);
# the registry and the users' folders, which Wine writes in place, are copied.
virn_copy_template() {
  local to=$1
  rm -rf "$to" && mkdir -p "$to" || return 1
  cp -al "$VIRN_TEMPLATE/drive_c" "$to/" && rm -rf "$to/drive_c/users" &&
    cp -a "$VIRN_TEMPLATE/drive_c/users" "$to/drive_c/" &&
    cp -a "$VIRN_TEMPLATE/dosdevices" "$VIRN_TEMPLATE"/*.reg "$VIRN_TEMPLATE/.update-timestamp" "$to/"
}

#!/bin/bash
# Runs the window frame tests under a real X server with a window manager: only there do
# windows get their frames late and lose them when hidden, as on the user's desktop.
# Arguments: source dir, build dir.
set -euo pipefail
build=$2
binary=$build/tests/test_forms_windowframes_test

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit 0
fi
command -v openbox >/dev/null || fail "openbox fehlt (scripts/install-deps.sh)"
[[ -x $binary ]] || fail "$binary is not built"

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $2 tenths of a second for the file $1 to be non-empty.
await() {
  for ((i = 0; i < $2; ++i)); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  return 1
}

# The server picks a free display itself and names it when it is ready.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await "$work/display" 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")

# openbox runs its startup command once it manages the screen.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm=$!
for ((i = 0; i < 100; ++i)); do
  [[ -e $work/wm-ready ]] && break
  kill -0 "$wm" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
  sleep 0.1
done
[[ -e $work/wm-ready ]] || fail "openbox did not start"

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work
status=0
timeout 240 "$binary" || status=$?
((status == 0)) || fail "window frame tests under X11 with openbox (exit $status)"
echo "window frame tests passed under X11 with openbox"

#!/usr/bin/env bash
# Runs a command inside a private headless desktop: Xvfb, a session D-Bus with
# the accessibility bus, and openbox. Everything started here is stopped here,
# by process id, whatever the command does.
#
#   tests/e2e/with-desktop.sh COMMAND [ARGS...]
#
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR of the
# private desktop; its exit status is the script's.
set -u

work=$(mktemp -d)
pids=()

stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -CONT "${pids[i]}" 2>/dev/null
    kill "${pids[i]}" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# Waits until a check passes, up to twenty seconds: a busy machine starts slowly.
wait_for() {
  for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done
  echo "with-desktop: timed out waiting for: $*" >&2
  return 1
}

# Xvfb picks a free display itself and reports it. Without -noreset it resets
# when its last client leaves, and a client connecting meanwhile is refused.
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || exit 1
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$work/bus" || exit 1
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# Programs started from here on are accessible: GTK always, Qt when this is set.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
a11y_bus_is_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for a11y_bus_is_up || exit 1

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
openbox_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for openbox_is_up || exit 1

"$@"

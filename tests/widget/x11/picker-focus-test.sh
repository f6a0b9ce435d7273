#!/bin/bash
# The picker on a real X server with a window manager: while it is open the
# target keeps the input focus and its selection; a digit reaches the picker,
# not the target; after it closes, typing reaches the target again. Then a
# message: a click on it reaches the target beneath.
# Runs inside tests/e2e/with-desktop.sh.
# Usage: picker-focus-test.sh PICKER_DRIVER [SCREENSHOT.png]
set -u
driver=$1
screenshot=${2:-}
for tool in wish xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -f "$work/state" ] && echo "target: $(cat "$work/state")"; exit 1; }
# Polls a condition every 50 ms for at most 10 s.
wait_for() {
    local what=$1; shift
    for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
    fail "timed out waiting for $what"
}
has_line() { grep -q "$1" "$2" 2>/dev/null; }
state_has() { grep -q "$1" "$work/state" 2>/dev/null; }

unset QT_QPA_PLATFORM

# The target: a Tk text field that writes its focus, selection and text to a file.
cat >"$work/target.tcl" <<TCL
wm title . folimo-target
wm geometry . 420x160+100+100
text .t -width 40 -height 5
pack .t -fill both -expand 1
.t insert end "hello world"
.t tag add sel 1.0 1.5
.t mark set insert 1.5
set clicks 0
bind .t <ButtonPress-1> {incr clicks}
proc report {} {
    set f [open $work/state.new w]
    puts \$f "clicks=\$::clicks focus=[focus] sel=[.t tag ranges sel] text=[.t get 1.0 end-1c]"
    close \$f
    file rename -force $work/state.new $work/state
    after 50 report
}
update
focus -force .t
report
TCL
wish "$work/target.tcl" &
pids+=($!)
wait_for "the target" state_has "focus=.t"
xdotool search --sync --name folimo-target windowactivate --sync >/dev/null 2>&1
xdotool mousemove 300 150
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = folimo-target ]; }
wait_for "the target to have the input focus" focused

"$driver" >"$work/driver.out" 2>"$work/driver.err" &
pids+=($!)
wait_for "the picker" has_line '^open$' "$work/driver.out"
wait_for "the picker's window" sh -c 'xdotool search --onlyvisible --name "^Folimo$" | grep -q .'
[ -n "$screenshot" ] && command -v import >/dev/null && import -window root "$screenshot"

focused || fail "the picker took the input focus"
state_has "sel=1.0 1.5 " || fail "the target lost its selection"

xdotool key 3
wait_for "the pick" has_line '^picked Invert$' "$work/driver.out"
state_has "text=hello world$" || fail "the digit reached the target"

focused || fail "the target does not have the input focus after the picker closed"
xdotool type zz
wait_for "typing to reach the target" state_has "zz"
[ -s "$work/driver.err" ] && fail "the picker wrote to standard error: $(cat "$work/driver.err")"

"$driver" message >"$work/message.out" 2>"$work/message.err" &
pids+=($!)
wait_for "the message" has_line '^open$' "$work/message.out"
wait_for "the message's window" sh -c 'xdotool search --onlyvisible --name "^Folimo$" | grep -q .'
eval "$(xdotool search --onlyvisible --name '^Folimo$' getwindowgeometry --shell)"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for "the click through the message" state_has "clicks=1 "
[ -s "$work/message.err" ] && fail "the message wrote to standard error: $(cat "$work/message.err")"
echo "passed"

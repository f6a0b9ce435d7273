#!/bin/bash
# The picker and the message on a real X server with a window manager, watched
# as the program watches them on X11:
# - while the picker is open the target keeps the input focus and its selection;
#   a digit reaches the picker, not the target; afterwards typing reaches the target;
# - a click on the picker picks; a left or right click elsewhere closes it and
#   still reaches the program clicked; a wheel turn or a middle click does not;
# - the picker closes without a pick when someone else unmaps it or the window
#   manager activates another window;
# - a click on a message reaches the target beneath and closes it; so does a key
#   press in another program.
# Runs inside tests/e2e/with-desktop.sh.
# Usage: picker-focus-test.sh PICKER_DRIVER [SCREENSHOT.png]
set -u
driver=$1
screenshot=${2:-}
. "$(dirname "$0")/../../e2e/script-helpers.sh"
require_tools wish xdotool
describe_failure() { [ -f "$work/state" ] && echo "target: $(cat "$work/state")"; }
has_line() { grep -q "$1" "$2" 2>/dev/null; }
state_has() { grep -q "$1" "$work/state" 2>/dev/null; }
panel_is_shown() { xdotool search --onlyvisible --name '^Folimo$' 2>/dev/null | grep -q .; }
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = folimo-target ]; }

unset QT_QPA_PLATFORM

# The target: a Tk text field that writes its focus, selection, clicks and text
# to a file; the middle button and the wheel are counted and otherwise ignored,
# so they change nothing. A second window lets the window manager move focus.
cat >"$work/target.tcl" <<TCL
wm title . folimo-target
wm geometry . 420x160+100+100
text .t -width 40 -height 5
pack .t -fill both -expand 1
.t insert end "hello world"
.t tag add sel 1.0 1.5
.t mark set insert 1.5
set clicks 0
set others 0
bind .t <ButtonPress-1> {incr clicks}
bind .t <ButtonPress-3> {incr clicks}
foreach event {ButtonPress-2 ButtonRelease-2 ButtonPress-4 ButtonPress-5} {
    bind .t <\$event> {incr others; break}
}
toplevel .other
wm title .other folimo-other
wm geometry .other 200x100+700+100
proc report {} {
    set f [open $work/state.new w]
    puts \$f "clicks=\$::clicks others=\$::others focus=[focus] sel=[.t tag ranges sel] text=[.t get 1.0 end-1c]"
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

activate_target() {
    xdotool search --sync --name folimo-target windowactivate --sync >/dev/null 2>&1
    xdotool mousemove 300 150
    wait_for "the target to have the input focus" focused
}

# Starts the driver with its arguments, output in $work/$name.out; waits until it is shown.
open_panel() {
    name=$1; shift
    "$driver" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    pids+=($!)
    wait_for "the $name" has_line '^open$' "$work/$name.out"
    wait_for "the $name's window" panel_is_shown
}
expect_closed() {
    wait_for "the $name to close: $1" has_line '^closed$' "$work/$name.out"
    has_line '^picked' "$work/$name.out" && fail "the $name picked when $1"
    [ -s "$work/$name.err" ] && fail "the $name wrote to standard error: $(cat "$work/$name.err")"
}

activate_target
open_panel picker
[ -n "$screenshot" ] && command -v import >/dev/null && mkdir -p "$(dirname "$screenshot")" &&
    import -window root "$screenshot"
focused || fail "the picker took the input focus"
state_has "sel=1.0 1.5 " || fail "the target lost its selection"
xdotool key 3
wait_for "the pick" has_line '^picked Invert$' "$work/picker.out"
state_has "text=hello world$" || fail "the digit reached the target"
focused || fail "the target does not have the input focus after the picker closed"
xdotool type zz
wait_for "typing to reach the target" state_has "zz"
[ -s "$work/picker.err" ] && fail "the picker wrote to standard error: $(cat "$work/picker.err")"

open_panel picker-own-click
eval "$(xdotool search --onlyvisible --name '^Folimo$' getwindowgeometry --shell)"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for "a click on the picker to pick" has_line '^picked ' "$work/picker-own-click.out"
activate_target

# Outside clicks: each row is a button and the target's click count after it.
for row in "1 1" "3 2"; do
    read -r button clicks <<<"$row"
    open_panel "picker-click-$button"
    xdotool mousemove 150 200 click "$button"
    expect_closed "button $button was clicked elsewhere"
    wait_for "button $button to reach the target" state_has "clicks=$clicks "
    activate_target
done

open_panel picker-wheel
xdotool mousemove 150 200 click 4 click 5 click 2
wait_for "the wheel and the middle button to reach the target" state_has "others=4 "
xdotool key 2
wait_for "a pick after the wheel and the middle button" has_line '^picked lower$' "$work/picker-wheel.out"

open_panel picker-unmapped
xdotool windowunmap "$(xdotool search --onlyvisible --name '^Folimo$')"
expect_closed "someone else unmapped it"
activate_target

open_panel picker-activation
xdotool search --name folimo-other windowactivate >/dev/null 2>&1
expect_closed "the window manager activated another window"
activate_target

open_panel message message
eval "$(xdotool search --onlyvisible --name '^Folimo$' getwindowgeometry --shell)"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for "the click through the message" state_has "clicks=3 "
expect_closed "it was clicked"

xdotool mousemove 300 150
open_panel message-key message
xdotool key q
expect_closed "a key was pressed in another program"
wait_for "the key to reach the target" state_has "text=.*q"
echo "passed"

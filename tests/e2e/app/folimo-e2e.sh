#!/usr/bin/env bash
# The real Folimo on a real desktop: it runs quietly, docks its icon in a tray, and
# Ctrl+Alt+C with a selection in a Qt text field opens the picker, whose digit 1
# makes the selection uppercase in place; the icon opens the scratch converter,
# whose gear menu ends the program. With a folder, screenshots of each step are
# written there. Runs inside tests/e2e/with-desktop.sh.
#
#   folimo-e2e.sh FOLIMO TEXT_FIELDS_TARGET [SCREENSHOT_FOLDER]
set -u
folimo=$1
target=$2
shots=${3:-}
. "$(dirname "$0")/../script-helpers.sh"
require_tools trayer xdotool xwininfo xclip
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

unset QT_QPA_PLATFORM
# Folimo's preferences go to a fresh folder, never the person's own.
export XDG_CONFIG_HOME="$work/config"
# Accessibility on: Folimo is trusted and shows no onboarding.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "the accessibility bus"

trayer --edge top --align right --widthtype request --height 28 --transparent false >/dev/null 2>&1 &
pids+=($!)
tray_is_up() { xdotool search --classname '^panel$' >/dev/null 2>&1; }
wait_for "the tray host" tray_is_up
tray=$(xdotool search --classname '^panel$' | head -n1)

mkfifo "$work/commands"
"$target" <"$work/commands" >"$work/target.out" 2>/dev/null &
pids+=($!)
exec 3>"$work/commands"
wait_for "the target" grep -q '^ready$' "$work/target.out"

"$folimo" >"$work/folimo.out" 2>"$work/folimo.err" &
folimo_pid=$!
pids+=($folimo_pid)
# Qt names the icon's window after the program; the tray host takes it in.
tray_icon() { xwininfo -tree -id "$tray" 2>/dev/null | awk '/"folimo": \("folimo"/ { print $1; exit }'; }
docked() { [ -n "$(tray_icon)" ]; }
wait_for "Folimo's icon in the tray" docked
kill -0 "$folimo_pid" 2>/dev/null || fail "Folimo ended"

echo "set line hello world" >&3
echo "focus line" >&3
xdotool search --sync --name '^text-fields-target$' windowactivate --sync >/dev/null 2>&1
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = text-fields-target ]; }
wait_for "the target to have the input focus" focused
xdotool key ctrl+a
field_reads() { : >"$work/target.out"; echo "show line" >&3; wait_for "the target's answer" grep -q . "$work/target.out"; grep -qx "$1" "$work/target.out"; }
wait_for "the selection" field_reads $'hello world\thello world'
shot 1-selection

# The picker opens at the pointer: just below the line edit, as after selecting with the mouse.
eval "$(xdotool search --onlyvisible --name '^text-fields-target$' getwindowgeometry --shell)"
xdotool mousemove $((X + 90)) $((Y + 24)) key ctrl+alt+c
picker_is_open() { xdotool search --onlyvisible --name '^Folimo$' >/dev/null 2>&1; }
wait_for "the picker" picker_is_open
shot 2-picker
focused || fail "the picker took the input focus"

xdotool key 1
wait_for "the selection in uppercase" field_reads $'HELLO WORLD\tHELLO WORLD'
picker_is_open && fail "the picker stayed open"
shot 3-converted

# The tray icon opens the scratch converter below it; Ctrl+5 is Title, and Copy
# (the bottom right corner of the panel) puts the result on the clipboard.
eval "$(xdotool getwindowgeometry --shell "$(tray_icon)")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for "the panel below the icon" picker_is_open
xdotool type 'hello from the panel'
xdotool key ctrl+5
eval "$(xdotool search --onlyvisible --name '^Folimo$' getwindowgeometry --shell)"
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
copy_title() { xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 24)) click 1; clipboard_is 'Hello From The Panel'; }
wait_for "the panel's text in title case on the clipboard" copy_title
shot 4-panel

[ -s "$work/folimo.out" ] && fail "Folimo wrote to standard output: $(cat "$work/folimo.out")"
[ -s "$work/folimo.err" ] && fail "Folimo wrote to standard error: $(cat "$work/folimo.err")"

# The gear (the bottom left corner) opens its menu; its last item is "Quit Folimo".
xdotool mousemove $((X + 22)) $((Y + HEIGHT - 24)) click 1
# Until the menu shows, the keys only edit the panel's text.
quit_from_menu() { xdotool key Up Return; ! kill -0 "$folimo_pid" 2>/dev/null; }
wait_for "Folimo to quit" quit_from_menu
wait "$folimo_pid" || fail "Folimo quit with status $?"
echo "passed"

# The virtual desktop that the real-X tests drive the program on: Xvfb on a free display, openbox,
# and the program with its main window found. Sourced by smoke.sh and details.sh once they have set
# program and defined give_up MESSAGE (which does not return). Sets DISPLAY; work, a scratch folder
# removed on exit; pids, what was started, ended on exit; app, the program's pid; window, its main
# window; info, that window's xwininfo; X and Y, its client area's top-left on the screen (the
# field's (0, 0); the panel starts at x = 600).

. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

# The program on the X display, whatever platform the calling test run has chosen.
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

# The main window, 785 wide, once the window manager has framed it (its place is final then).
window=""
main_window_framed() {
  kill -0 "$app" 2>/dev/null || give_up "the program ended before showing its window"
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    [ "$(xwininfo -id "$id" | awk '/^ *Width:/ {print $2}')" = 785 ] && window=$id
  done
  [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}
wait_until 30 main_window_framed || give_up "the main window (785 wide) did not show"

info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")

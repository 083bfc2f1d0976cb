#!/usr/bin/env bash
# The details a user sees, checked on the real program in a virtual X display under a window
# manager, driven with the real mouse: the main window's icon name (the task bar's name), hints
# that wait for the mouse to rest on their button and show only over it, the error dialog centred
# with its frame and owned by the main window, the about window closed by a press with the right
# button held after the web address took the first press, and a tool button that is down drawn
# with a checkered face.
#
# Usage: details.sh PROGRAM POINTER_PATH [KEEP_DIR]
# POINTER_PATH is the helper that moves the pointer and judges a hint by the X server's clock.
# KEEP_DIR receives the screenshots and the logs when the test fails.
set -uo pipefail

program=${1:?usage: details.sh PROGRAM POINTER_PATH [KEEP_DIR]}
pointer_path=${2:?usage: details.sh PROGRAM POINTER_PATH [KEEP_DIR]}
keep=${3:-}
failures=0

fail() {
  echo "details: FAILED: $*" >&2
  failures=$((failures + 1))
}

stop() {
  fail "$*"
  finish
}

finish() {
  if [ "$failures" -gt 0 ] && [ -n "$keep" ] && [ -d "${work:-}" ]; then
    mkdir -p "$keep" && cp "$work"/*.png "$work"/*.log "$keep"/ 2>/dev/null
    echo "details: screenshots and logs kept in $keep" >&2
  fi
  [ "$failures" -eq 0 ] && echo "details: passed"
  exit $((failures > 0))
}

for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop import convert; do
  command -v "$tool" >/dev/null 2>&1 || stop "the tool '$tool' is missing (tools/setup installs it)"
done
[ -x "$program" ] || stop "no program at $program"
[ -x "$pointer_path" ] || stop "no pointer_path at $pointer_path"

give_up() { stop "$@"; }
. "$(dirname "$0")/desktop.sh"

# A hint is a window of the program that the window manager does not frame.
hints() {
  local count=0
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && count=$((count + 1))
  done
  echo "$count"
}
has_hint() { [ "$(hints)" -gt 0 ]; }
no_hint() { [ "$(hints)" -eq 0 ]; }
window_named() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(window_named "$1")" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
# Placed by the window manager: its frame is known, and with it the window's place.
framed() { xprop -id "$(window_named "$1")" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
at() { xdotool mousemove $((X + $1)) $((Y + $2)); }
away() { at 700 500; wait_until 10 no_hint || fail "a hint stayed after the mouse left its button"; } # a spot of the panel with no hint
away

# What must not happen is waited for twice the hint's delay: the program would do it within one
# turn of its event loop, and a hint would show after one delay; twice covers a timer that fires
# late on a loaded machine, and a fault that comes later still is caught by a later check.
never=$(hint_delay_seconds 2)

# The task bar's name: the application's title, the file name up to its first dot with every
# letter after the first in lower case.
name=$(basename "$program")
name=${name%%.*}
title="${name:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${name:1}")"
icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$icon_name" = "$title" ] || fail "the icon name is \"$icon_name\", not \"$title\""

# "Удалить линию" (panel 32, 128): the pointer moved across it, a move every sixth of a hint's
# delay for two delays, never twice to the same place: no hint may show before the pointer has
# rested a whole delay, which pointer_path judges by the X server's clock; then, at rest, its hint.
# Moves that a busy machine sends a whole delay late let a hint show rightly, and prove nothing:
# the path is tried again.
path=()
for i in $(seq 0 11); do path+=("$((X + 640 + 9 * i)),$((Y + 140))"); done
pace_ms=$(awk -v s="$(hint_delay_seconds 0.166)" 'BEGIN { printf "%d", s * 1000 }')
delay_ms=$(awk -v s="$(hint_delay_seconds 1)" 'BEGIN { printf "%d", s * 1000 }')
for attempt in 1 2 3 4 5; do
  "$pointer_path" "$app" "$delay_ms" "$pace_ms" "${path[@]}" >"$work/pointer_path.log" 2>&1
  verdict=$?
  [ "$verdict" = 3 ] || break
  cat "$work/pointer_path.log"
  away
done
case $verdict in
  0)
    # Counted as it is found: a hint that shows goes again after its time.
    shown_hints=0
    one_hint_shown() { shown_hints=$(hints); [ "$shown_hints" -gt 0 ]; }
    wait_until 10 one_hint_shown || fail "no hint after the mouse rested on \"Удалить линию\""
    [ "$shown_hints" -le 1 ] || fail "$shown_hints hints after the mouse rested on \"Удалить линию\""
    ;;
  1) fail "a hint showed while the mouse moved on \"Удалить линию\": $(cat "$work/pointer_path.log")" ;;
  3) fail "the pointer's moves came a hint's delay late in every attempt" ;;
  *) stop "pointer_path could not move the pointer: $(cat "$work/pointer_path.log")" ;;
esac
away

# The error dialog on an empty list: its frame centred on the 1024 × 768 screen.
at 690 140; xdotool click 1
if ! wait_until 10 framed Error; then
  fail "no error dialog after \"Удалить линию\" on an empty list"
else
  error=$(window_named Error)
  info=$(xwininfo -id "$error")
  ex=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  ey=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  ew=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  eh=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  read -r l r t b < <(xprop -id "$error" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  # Twice the frame's centre, to stay in integers.
  cx=$((2 * (ex - l) + l + ew + r))
  cy=$((2 * (ey - t) + t + eh + b))
  if [ $((cx - 1024)) -lt -2 ] || [ $((cx - 1024)) -gt 2 ] || [ $((cy - 768)) -lt -2 ] || [ $((cy - 768)) -gt 2 ]; then
    fail "the error dialog's frame is centred at ($cx/2, $cy/2), not at (512, 384)"
  fi
  # Owned by the main window, so that a window manager minimises the two together.
  owner=$(xprop -id "$error" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
  [ -n "$owner" ] && [ $((owner)) -eq $((window)) ] || fail "the error dialog is transient for \"$owner\", not the main window"
  import -window root "$work/error.png" 2>/dev/null
  xdotool key Return # the dialog has the focus
  wait_until 10 gone Error || stop "Return did not close the error dialog"
fi
away

# The about window, closed by a right press on its picture over the field; the mouse then moves
# over the field, where no hint may show.
about_open() { shown 'О программе'; }
about_closed() { gone 'О программе'; }
open_about() {
  at 690 236; xdotool click 1
  wait_until 10 framed 'О программе' || stop "\"О программе\" did not open the about window"
  info=$(xwininfo -id "$(window_named 'О программе')")
  AX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  AY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
}
for press in hold click; do
  open_about
  xdotool mousemove $((AX + 120)) $((AY + 80))
  if [ $press = hold ]; then
    # Held until the window has gone: the press alone closes it.
    xdotool mousedown 3
    wait_until 10 about_closed || stop "a right press on the picture left the about window open"
    xdotool mouseup 3
  else
    xdotool click 3
    wait_until 10 about_closed || stop "a right click on the picture left the about window open"
  fi
  for step in 1 2 3 4 5; do at $((200 + step * 20)) 300; done
  ! wait_until "$never" has_hint || fail "a hint showed over the field after the about window closed ($press)"
  away
done

# The right button pressed on the web address and held onto the picture: a left press there
# closes the window; a plain click on the address leaves it open.
open_about
xdotool mousemove $((AX + 40)) $((AY + 286)) click 1
! wait_until "$never" about_closed || fail "a click on the web address closed the about window"
xdotool mousemove $((AX + 40)) $((AY + 286)) mousedown 3
! wait_until "$never" about_closed || fail "a right press on the web address closed the about window"
xdotool mousemove $((AX + 250)) $((AY + 150))
xdotool mousedown 1
if ! wait_until 10 about_closed; then
  fail "a left press on the picture, with the right button held since the address, left the window open"
  xdotool mouseup 1 mouseup 3
  xdotool click 1
else
  xdotool mouseup 1 mouseup 3
fi
wait_until 10 about_closed || stop "the about window would not close"
away

# "Нарисовать отрезок" (panel 32, 32) down: a checkered face left of its caption.
at 696 44; xdotool click 1; away
# The face above the caption, 40 by 4 from (640, 34): each pixel differs from its right neighbour
# and matches its lower right one.
checkered() {
  import -window "$window" "$work/tool.png" 2>/dev/null || stop "import could not take the screenshot"
  pattern=$(convert "$work/tool.png" -crop 41x5+640+34 +repage txt:- | awk 'NR > 1 {
      split($1, at, /[,:]/); match($0, /#[0-9A-Fa-f]+/); c[at[1], at[2]] = substr($0, RSTART, RLENGTH) }
    END { bad = 0; for (y = 0; y < 4; y++) for (x = 0; x < 40; x++)
            if (c[x, y] == c[x + 1, y] || c[x, y] != c[x + 1, y + 1]) bad++
          print bad }')
  [ "$pattern" = 0 ]
}
wait_until 10 checkered || fail "the down tool button's face is not checkered ($pattern pixels off the pattern)"
at 696 44; xdotool click 1; away

finish

#!/usr/bin/env bash
# The real program in a virtual X display under a window manager, driven with the real mouse
# through its typical use: "Нарисовать окно" and a window dragged on the field, "Добавить отрезок"
# twice, segment A placed with "Нарисовать отрезок", "Отсечь отрезки"; then the window's pixels
# are checked, and "Выход" must end the program with exit status 0.
#
# Usage: smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]
# KEEP_DIR receives the screenshot and the logs when the test fails.
set -uo pipefail

program=${1:?usage: smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]}
checker=${2:?usage: smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]}
keep=${3:-}

fail() {
  echo "smoke: FAILED: $*" >&2
  if [ -n "$keep" ] && [ -d "${work:-}" ]; then
    mkdir -p "$keep" && cp "$work"/*.png "$work"/*.log "$keep"/ 2>/dev/null
    echo "smoke: screenshot and logs kept in $keep" >&2
  fi
  for log in "${work:-/nonexistent}"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}

for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop import; do
  command -v "$tool" >/dev/null 2>&1 || fail "the tool '$tool' is missing (tools/setup installs it)"
done
[ -x "$program" ] || fail "no program at $program"
[ -x "$checker" ] || fail "no pixel checker at $checker"

give_up() { fail "$@"; }
. "$(dirname "$0")/desktop.sh"
echo "smoke: display $DISPLAY"
H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
[ "$H" = 540 ] || fail "the main window's client area is $H high, not 540"
echo "smoke: window $window, client area at ($X, $Y)"

# The program handles X's events in the order they come, so one action can follow another at once.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1 || fail "xdotool click at ($1, $2)"; }
# Pressed buttons are clicked in their middle: panel position + 600 + (64, 12); button_again clicks
# 20 pixels right of that, too far from the last press for the two to make a double click.
button() { click $((600 + $1 + 64)) $(($2 + 12)); }
button_again() { click $((600 + $1 + 84)) $(($2 + 12)); }
drag() {
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1 \
    mousemove $((X + ($1 + $3) / 2)) $((Y + ($2 + $4) / 2)) \
    mousemove $((X + $3)) $((Y + $4)) mouseup 1 || fail "xdotool drag"
}
rest() { xdotool mousemove $((X + 700)) $((Y + 500)); } # away from the buttons: no hint

button 32 96          # "Нарисовать окно"
drag 245 335 425 185  # the window: nodes (240, 330) and (420, 180)
button 32 96          # the window tool off
button 32 64          # "Добавить отрезок"
button_again 32 64    # "Добавить отрезок" again
button 32 32          # "Нарисовать отрезок"
click 155 395         # segment A from node (150, 390) ...
click 515 125         # ... to node (510, 120)
button 32 32          # the segment tool off
button 32 192         # "Отсечь отрезки"
rest

# What the field must show: client-area pixels, the field at (0, 0). Segment A's visible part runs
# from (240, 322) to (420, 188); the random segments may lie anywhere between the nodes, so the
# checks look only where they cannot draw, or are on top of them, or count with room to spare.
# A random segment may even lie along a side of the window or along the axis, blue and then
# green over the black or the red: the window's sides are checked as drawn over (no white left
# beside their grid lines), and the axis only where no node's drawing reaches.
cat >"$work/expect.txt" <<'EOF'
size 785 540
pixel 15 15 ffffff     white background in the top-left cell
pixel 585 525 ffffff   white background in the bottom-right cell
count 0 0 600 540 ffffff 250000   the field mostly white
pixel 30 10 000000     vertical grid line at x = 30
pixel 570 10 000000    vertical grid line at x = 570
pixel 10 30 000000     horizontal grid line at y = 30
pixel 10 510 000000    horizontal grid line at y = 510
pixel 299 10 ff0000    vertical axis, left pixel
pixel 300 10 ff0000    vertical axis at x = 300
pixel 301 10 ff0000    vertical axis, right pixel
pixel 10 270 ff0000    horizontal axis at y = 270
pixel 590 270 ff0000   horizontal axis near the right edge
count 299 0 3 27 ff0000 81       vertical axis above the nodes' reach
count 299 514 3 26 ff0000 78     vertical axis below the nodes' reach
none 239 185 1 140 ffffff   window's left edge, outside the grid line
none 241 185 1 140 ffffff   window's left edge, inside the grid line
none 421 185 1 140 ffffff   window's right edge
none 245 179 170 1 ffffff   window's top edge
none 245 331 170 1 ffffff   window's bottom edge
pixel 190 360 0000ff   segment A below the window
pixel 470 150 0000ff   segment A above the window
count 0 0 600 540 0000ff 300     blue segments
pixel 330 255 008000   segment A clipped, in the window's middle
pixel 270 300 008000   segment A clipped, near its entry
count 240 188 181 135 008000 300   the clipped part of segment A
none 0 0 236 540 008000     no clipping left of the window
none 425 0 175 540 008000   no clipping right of the window
none 0 0 600 176 008000     no clipping above the window
none 0 335 600 205 008000   no clipping below the window
EOF

# The field as it shows once the program has drawn everything it was asked to.
field_as_expected() {
  import -window "$window" "$work/screenshot.png" 2>"$work/import.log" || fail "import could not take the screenshot"
  "$checker" "$work/screenshot.png" <"$work/expect.txt" >"$work/pixels.log" 2>&1
}
wait_until 30 field_as_expected
status=$?
cat "$work/pixels.log"
[ $status -eq 0 ] || fail "the field does not show what it should"

button 32 256         # "Выход"
program_ended() { ! kill -0 "$app" 2>/dev/null; }
wait_until 10 program_ended || fail "the program did not end after \"Выход\""
wait "$app"
status=$?
unset 'pids[-1]'
[ $status -eq 0 ] || fail "the program ended with exit status $status"
echo "smoke: passed; \"Выход\" ended the program with exit status 0"

#!/usr/bin/env bash
# cyrusbeck-steps in a virtual X display under a window manager, driven with the real mouse and
# keyboard: the worked example it opens with, a new window dragged out on the field, a new segment
# placed with two clicks, then Right to the last step. The screenshot must show the window's black
# outline where the drag put it, the blue segment where the clicks put it (each end at the grid
# point nearest to the click, not the node at the clicked cell's top-left as in the program), and
# the press's green visible part. Ctrl+E in a text field must bring up the export dialog (a line
# edit on X11 would take it for the end of its line), and Ctrl+Q must end the program with exit
# status 0. Then, once in practice, a row typed with the real keyboard and checked.
#
# Usage: steps_smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]
# KEEP_DIR receives the screenshots and the logs when the test fails.
set -uo pipefail

program=${1:?usage: steps_smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]}
checker=${2:?usage: steps_smoke.sh PROGRAM PIXEL_CHECKER [KEEP_DIR]}
keep=${3:-}

fail() {
  echo "steps_smoke: FAILED: $*" >&2
  if [ -n "$keep" ]; then
    mkdir -p "$keep" && cp "$work"/*.png "$work"/*.log "$keep"/ 2>/dev/null
    echo "steps_smoke: screenshots and logs kept in $keep" >&2
  fi
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}

# Before the display is up there is nothing to keep.
cannot_start() {
  echo "steps_smoke: FAILED: $*" >&2
  exit 1
}
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop import; do
  command -v "$tool" >/dev/null 2>&1 || cannot_start "the tool '$tool' is missing (tools/setup installs it)"
done
[ -x "$program" ] || cannot_start "no program at $program"
[ -x "$checker" ] || cannot_start "no pixel checker at $checker"

# A classroom projector's 1024 × 768: the whole window must fit on it.
give_up() { fail "$@"; }
screen=1024x768x24
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"
echo "steps_smoke: display $DISPLAY"

# No arguments: the worked example, window (-2, -2)-(4, 3) and segment (-5, -4)-(7, 5). Its
# settings (the zoom) in the scratch folder, so that neither the user's nor an earlier run's apply.
LANGUAGE=en QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

window=""
# The program's framed top-level window (not a tooltip), once it is mapped.
find_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended before showing its window"
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    local info
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Override Redirect State: no' <<<"$info" || continue
    [ "$(awk '/^ *Width:/ {print $2}' <<<"$info")" -ge 600 ] 2>/dev/null && window=$id && return 0
  done
  return 1
}
wait_until 30 find_window || fail "the program's window did not show"
info=$(xwininfo -id "$window")
WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
WW=$(awk '/^ *Width:/ {print $2}' <<<"$info")
WH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
echo "steps_smoke: window $window, client area ${WW}x${WH} at ($WX, $WY)"
((WX >= 0 && WY >= 0 && WX + WW <= 1024 && WY + WH <= 768)) \
  || fail "the window's client area ${WW}x${WH} at ($WX, $WY) does not fit the 1024 × 768 screen"

# The field is found by its red axes, which cross at its pixel (300, 270), once it is painted.
axes_shown() {
  import -window root "$work/start.png" 2>>"$work/import.log" || return 1
  crossing=$("$checker" --axes "$work/start.png" 2>/dev/null)
}
wait_until 30 axes_shown || fail "no field with its axes showed on the screen"
read -r AX AY <<<"$crossing"
X=$((AX - 300)) Y=$((AY - 270))
echo "steps_smoke: field at ($X, $Y)"
# The field must lie in the window's client area: the axes found are the program's own.
((X >= WX && Y >= WY && X + 600 <= WX + WW && Y + 540 <= WY + WH)) \
  || fail "the field at ($X, $Y) lies outside the window's client area"

# Field pixel of a grid point: (300 + 30x, 270 - 30y).
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
# A new window, (-4, -3)-(5, 4): pressed 9 pixels right of and below node (-4, 4) at (180, 150),
# released 9 pixels right of and above node (5, -3) at (450, 360); each snaps to the nearest node.
xdotool mousemove $((X + 189)) $((Y + 159)) mousedown 1 \
  mousemove $((X + 320)) $((Y + 250)) \
  mousemove $((X + 459)) $((Y + 351)) mouseup 1 || fail "xdotool drag"
# A new segment, (-8, -5)-(7, 6): the first click 9 pixels right of and above (60, 420), the second
# 9 pixels left of and above (510, 90). The program's snapping (the clicked cell's top-left node)
# would give (-8, -4) and (6, 7) instead.
xdotool mousemove $((X + 69)) $((Y + 411)) click 1 || fail "xdotool first click"
xdotool mousemove $((X + 501)) $((Y + 81)) click 1 || fail "xdotool second click"
# Away from the field, so that the pointer hides nothing; then Right from step 1 to step 6.
xdotool mousemove $((WX + WW - 20)) $((WY + WH - 20))
xdotool key --delay 50 Right Right Right Right Right || fail "xdotool keys"

# The segment runs from pixel (60, 420) to (510, 90): (60 + 450t, 420 - 330t). It enters the window
# through the left side at t = 4/15, pixel (180, 332), and leaves through the top at t = 9/11,
# pixel (428, 150). The step's marks lie over the base: a thin grey dashed line along the whole
# segment, labels on white boxes and a white ring at each visible end, so the segment is counted in
# small squares, and the outline along each side between the corners' labels.
cat >"$work/expect.txt" <<'EOF'
origin 0 0
# filled in below with the field's place
count 0 0 600 540 ffffff 200000     the field mostly white
pixel 30 10 000000     vertical grid line at x = 30
pixel 10 30 000000     horizontal grid line at y = 30
count 299 0 3 540 ff0000 1500       vertical axis at x = 300
count 0 269 600 3 ff0000 1700       horizontal axis at y = 270
# The window (-4, -3)-(5, 4): pixels x 180 to 450, y 150 to 360, black 3 pixels wide.
count 179 165 1 180 000000 150      window's left side, outside its grid line
count 181 165 1 180 000000 150      window's left side, inside its grid line
count 449 165 1 180 000000 170      window's right side, inside
count 451 165 1 180 000000 170      window's right side, outside
count 195 149 220 1 000000 190      window's top side, outside
count 195 151 220 1 000000 190      window's top side, inside
count 195 359 230 1 000000 215      window's bottom side, inside
count 195 361 230 1 000000 215      window's bottom side, outside
# The worked example's window (-2, -2)-(4, 3), x 240 to 420, y 180 to 330, is gone: beside its
# grid lines, between the crossing ones, only white.
none 239 181 1 28 000000            no old left side
none 241 181 1 28 000000            no old left side, inside
none 241 179 28 1 000000            no old top side
none 391 331 28 1 000000            no old bottom side
# The segment: blue where it lies outside the window, green where it is visible.
count 102 384 7 7 0000ff 8          blue at t = 0.1, pixel (105, 387)
count 132 362 7 7 0000ff 8          blue at t = 1/6, pixel (135, 365)
count 462 120 7 7 0000ff 8          blue at t = 0.9, pixel (465, 123)
count 237 285 7 7 008000 8          green at t = 0.4, pixel (240, 288)
count 282 252 7 7 008000 8          green at t = 0.5, pixel (285, 255)
count 372 186 7 7 008000 8          green at t = 0.7, pixel (375, 189)
none 237 285 7 7 0000ff             no blue left at t = 0.4
none 282 252 7 7 0000ff             no blue left at t = 0.5
none 372 186 7 7 0000ff             no blue left at t = 0.7
none 40 340 125 100 008000          no green before the segment enters
none 440 60 100 80 008000           no green after it leaves
count 180 150 249 183 008000 300    the visible part, green
EOF
sed -i "s/^origin 0 0$/origin $X $Y/" "$work/expect.txt"

# The last step draws the press's green; once it shows, every event sent has been taken.
last_step_shown() {
  import -window root "$work/screenshot.png" 2>>"$work/import.log" || return 1
  printf 'origin %s %s\ncount 282 252 7 7 008000 8\n' "$X" "$Y" | "$checker" "$work/screenshot.png" >/dev/null 2>&1
}
wait_until 30 last_step_shown || fail "the last step's green visible part did not show"
"$checker" "$work/screenshot.png" <"$work/expect.txt" >"$work/pixels.log" 2>&1
status=$?
cat "$work/pixels.log"
[ $status -eq 0 ] || fail "the field does not show what it should"

# Shift+Tab from the field goes back to the last text field, the segment's.
xdotool key shift+Tab ctrl+e || fail "xdotool ctrl+e"
export_dialog() { xdotool search --onlyvisible --name '^Export Step as PNG$' >/dev/null 2>&1; }
wait_until 30 export_dialog || fail "Ctrl+E in a text field brought up no export dialog"
xdotool key Escape
no_export_dialog() { ! export_dialog; }
wait_until 30 no_export_dialog || fail "the export dialog did not close on Esc"

# Ctrl+Q must end the program started last with exit status 0.
quit_program() {
  xdotool key ctrl+q || fail "xdotool ctrl+q"
  ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_until 10 ended || fail "the $1 did not end after Ctrl+Q"
  wait "$app"
  local status=$?
  unset 'pids[-1]'
  [ $status -eq 0 ] || fail "the $1 ended with exit status $status"
}
quit_program program
echo "steps_smoke: Ctrl+Q ended the program with exit status 0"

# Practice, once with the real keyboard: Right to edge 1, its row typed into the editors (the
# keyboard starts in the W cell; Tab goes on to D·N, W·N, t, the effect's case and its action, where
# Down picks "entering" and "t_enter := t") and checked with Ctrl+Return. Before the check the field
# shows nothing of the edge's effect; once the row is right, edge 1's normal is drawn in the
# entering colour, teal (0, 150, 170).
LANGUAGE=en QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$program" --practice >"$work/practice.log" 2>&1 &
app=$!
pids+=("$app")
window=""
wait_until 30 find_window || fail "the practising program's window did not show"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
practice_shown() {
  import -window root "$work/practice.png" 2>>"$work/import.log" || return 1
  crossing=$("$checker" --axes "$work/practice.png" 2>/dev/null)
}
wait_until 30 practice_shown || fail "no field showed in practice"
read -r AX AY <<<"$crossing"
X=$((AX - 300)) Y=$((AY - 270))
xdotool mousemove $((X + 700)) $((Y + 500))
xdotool key Right
# Edge 1 being worked: its row's editors stand in the table and the field names N1 in grey.
withheld() {
  import -window root "$work/withheld.png" 2>>"$work/import.log" || return 1
  printf 'origin %s %s\ncount 320 320 30 20 6e6e6e 10\n' "$X" "$Y" | "$checker" "$work/withheld.png" >/dev/null 2>&1
}
wait_until 30 withheld || fail "edge 1 was not shown being worked, in grey"
printf 'origin %s %s\nnone 0 0 600 540 0096aa nothing teal before the check\n' "$X" "$Y" \
  | "$checker" "$work/withheld.png" >"$work/pixels.log" 2>&1 || fail "the field showed the effect before the check"
xdotool type --delay 30 -- '(-3, -2)' && xdotool key Tab && xdotool type --delay 30 '54' && xdotool key Tab \
  && xdotool type --delay 30 -- '-12' && xdotool key Tab && xdotool type --delay 30 '2/9' \
  && xdotool key --delay 50 Tab Down Tab Down ctrl+Return || fail "xdotool typing the row"
checked() {
  import -window root "$work/checked.png" 2>>"$work/import.log" || return 1
  printf 'origin %s %s\ncount 320 290 30 45 0096aa 20 the normal N1 in teal\n' "$X" "$Y" \
    | "$checker" "$work/checked.png" >/dev/null 2>&1
}
wait_until 30 checked || fail "the row typed right was not taken: no teal normal on edge 1"
quit_program "practising program"
echo "steps_smoke: passed; a row typed in practice was checked right"

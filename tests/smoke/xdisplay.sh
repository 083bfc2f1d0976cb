# A virtual X display with a window manager for the real-X tests: Xvfb on a free display, at
# ${screen} (1024x768x24 unless the caller sets it), and openbox. Sourced once the caller has
# defined give_up MESSAGE (which does not return). Sets DISPLAY; work, a scratch folder removed on
# exit; pids, what was started, ended in reverse on exit. Brings wait_until (wait.sh) with it.

. "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

work=$(mktemp -d)
pids=() # everything started here, in order; ended in reverse on exit
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3 once it accepts clients;
# -noreset keeps it from resetting when its first client (xdpyinfo below) disconnects.
Xvfb -displayfd 3 -screen 0 "${screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
# The ceilings are a fault's, not a busy machine's: with every core taken, a server can take seconds.
wait_until 60 test -s "$work/display" || give_up "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
display_answers() { xdpyinfo >/dev/null 2>&1; }
wait_until 30 display_answers || give_up "cannot connect to the display $DISPLAY"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 60 wm_running || give_up "openbox did not start"

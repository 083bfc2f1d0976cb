# Waiting on conditions in the real-X tests, sourced by desktop.sh (and so by smoke.sh and
# details.sh), and by the package's install test.
#
#   wait_until SECONDS COMMAND [ARGS...]
#
# runs COMMAND every 50 ms until it succeeds (status 0) or SECONDS (a decimal number) have passed
# (status 1). For something that must happen, the seconds are a generous ceiling that only a fault
# reaches. For something that must NOT happen, `! wait_until SECONDS COMMAND` waits the whole time:
# take that time from the program's own constants, as hint_delay_seconds below does.

wait_until() {
  local limit=$1
  shift
  # %.0f, not %d: mawk's %d stops at 2^31 - 1, which would make every ceiling 2.1 seconds.
  local deadline=$(($(date +%s%N) + $(awk -v s="$limit" 'BEGIN { printf "%.0f", s * 1e9 }')))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The hover hint's delay, HintController::kShowDelayMs in src/toolkit/Hints.h, in seconds times
# the given factor: hint_delay_seconds 2 prints twice the delay.
hint_delay_seconds() {
  local hints_header ms
  hints_header="$(dirname "${BASH_SOURCE[0]}")/../../src/toolkit/Hints.h"
  ms=$(sed -n 's/.*kShowDelayMs = \([0-9][0-9]*\);.*/\1/p' "$hints_header")
  [ -n "$ms" ] || { echo "no kShowDelayMs in $hints_header" >&2; return 1; }
  awk -v ms="$ms" -v f="${1:-1}" 'BEGIN { print ms * f / 1000 }'
}

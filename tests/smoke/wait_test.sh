#!/usr/bin/env bash
# wait_until (wait.sh), on which every real-X test's ceilings rest: it must return at once when the
# condition holds, as soon as it comes to hold, and give up only once its whole time has passed,
# however long (a ceiling cut short fails a slow machine's run for no fault of the program's).
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
. "$(dirname "${BASH_SOURCE[0]}")/check.sh"
now_ns() { date +%s%N; }

wait_until 5 true
check "a condition that holds: status 0" test $? -eq 0

flag=$(mktemp -u)
trap 'rm -f "$flag"' EXIT
(sleep 0.5 && touch "$flag") &
wait_until 60 test -e "$flag"
check "a condition that comes to hold: status 0" test $? -eq 0
wait

# 3.5 s: beyond 2^31 ns, where a ceiling counted in a 32-bit integer would end.
start=$(now_ns)
wait_until 3.5 false
gave_up=$?
waited_ms=$((($(now_ns) - start) / 1000000))
check "a condition that never holds: status 1" test $gave_up -eq 1
check "a condition that never holds: given up after the whole 3.5 s (waited $waited_ms ms)" \
  test $waited_ms -ge 3500

exit "$status"

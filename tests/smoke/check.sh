# One check of a shell test, sourced: check WHAT COMMAND... runs COMMAND and says "ok: WHAT", or
# "FAILED: WHAT" on standard error and sets status to 1. The test ends with exit "$status".
status=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what" >&2
    status=1
  fi
}

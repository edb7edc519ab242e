#!/usr/bin/env bash
# The commit-msg hook takes a subject of 71 characters and refuses one of 72 and an empty one;
# comment lines git adds are not the subject.
set -uo pipefail
hook=${VEZAZA_SOURCE_DIR:?}/scripts/hooks/commit-msg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # EXIT-STATUS MESSAGE-TEXT
  printf '%b' "$2" >"$work/msg"
  "$hook" "$work/msg" 2>/dev/null
  status=$?
  if [ $status -ne "$1" ]; then
    echo "FAIL: exit $status, wanted $1, for: $2"
    failures=1
  fi
}
s71=$(printf 'a%.0s' $(seq 71))
expect 0 "$s71\n\nA body line that is much longer than seventy-two characters is allowed here."
expect 1 "${s71}b\n"
expect 1 "# Please enter the commit message\n\n"
expect 0 "# Please enter the commit message\nShort subject\n"
exit $failures

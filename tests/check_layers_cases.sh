#!/usr/bin/env bash
# Runs check-layers on a small tree holding one include at a time, and checks that it
# passes the includes the layers allow and fails the others.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# from  to  expected (pass or fail)
cases="
golf      casino    fail
casino    golf      fail
poker     golf      fail
blackjack golf      fail
golf      poker     fail
poker     blackjack fail
shell     casino    fail
cards     shell     fail
golf      shell     pass
golf      cards     pass
poker     casino    pass
blackjack casino    pass
casino    shell     pass
app       golf      pass
app       casino    pass
"

failures=0
while read -r from to expected; do
  [ -z "$from" ] && continue
  rm -rf "$work/src" && mkdir -p "$work/src/$from" "$work/src/$to"
  printf '#pragma once\n' > "$work/src/$to/Target.h"
  printf '#include "%s/Target.h"\n' "$to" > "$work/src/$from/Source.cpp"
  if "$check" "$work/src" > "$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "$from including $to: expected $expected, got $got"; cat "$work/out"
    failures=1
  fi
done <<< "$cases"

[ $failures -eq 0 ] && echo "every case as expected"
exit $failures

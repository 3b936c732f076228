#!/usr/bin/env bash
# Runs check-layers on a small tree holding one include at a time, and checks that it
# passes the includes the layers allow and fails the others, whichever form the include
# takes, that it leaves system headers alone, that it fails a tree with nothing to
# check, and that it checks a folder the same however the folder is spelled.
set -euo pipefail
check=$1
# Absolute, since the spellings below are run from inside the work folder.
case $check in /*) ;; *) check=$PWD/$check ;; esac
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

# One include into a fresh tree, then the check: pass or fail.
verdict() {
  local file=$1 line=$2
  printf '%s\n' "$line" > "$work/src/$file"
  if "$check" "$work/src" > "$work/out" 2>&1; then echo pass; else echo fail; fi
}

failures=0
while read -r from to expected; do
  [ -z "$from" ] && continue
  # "..." and <...> reach the same file: src/ is a public include folder.
  for line in "#include \"$to/Target.h\"" "#include <$to/Target.h>"; do
    rm -rf "$work/src" && mkdir -p "$work/src/$from" "$work/src/$to"
    printf '#pragma once\n' > "$work/src/$to/Target.h"
    got=$(verdict "$from/Source.cpp" "$line")
    if [ "$got" != "$expected" ]; then
      echo "$from: $line: expected $expected, got $got"; cat "$work/out"
      failures=1
    fi
  done
done <<< "$cases"

# The including file, the include as written, and the verdict, in a tree where golf and
# the casino each hold a Target.h.
written="
golf/Source.hpp   | #include \"casino/Target.h\"        | fail
golf/Source.cpp   |   #  include  <casino/Target.h> // x | fail
casino/Source.cpp | #include \"../golf/Target.h\"       | fail
golf/Source.cpp   | #include <QWidget>                  | pass
golf/Source.cpp   | #include <vector>                    | pass
golf/Source.cpp   | #include <sys/stat.h>                | pass
golf/Source.cpp   | #include <sqlite3.h>                 | pass
"
while IFS='|' read -r file line expected; do
  [ -z "$file" ] && continue
  file=${file// /}; expected=${expected// /}
  line=${line#" "}; line=${line%"${line##*[! ]}"}
  rm -rf "$work/src" && mkdir -p "$work/src/golf" "$work/src/casino"
  printf '#pragma once\n' | tee "$work/src/golf/Target.h" > "$work/src/casino/Target.h"
  got=$(verdict "$file" "$line")
  if [ "$got" != "$expected" ]; then
    echo "$file: $line: expected $expected, got $got"; cat "$work/out"
    failures=1
  fi
done <<< "$written"

# A tree with nothing to check, and what the standard error says: the check fails rather
# than report that the graph follows the layers (a mistyped path must not pass).
nothing="
missing        | no folder
empty          | no C or C++ source
golf/notes.txt | no C or C++ source
"
while IFS='|' read -r tree said; do
  tree=${tree// /}; said=${said#" "}
  [ -z "$tree" ] && continue
  rm -rf "$work/src"
  case $tree in
    missing) ;;
    empty) mkdir "$work/src" ;;
    *) mkdir -p "$work/src/${tree%/*}" && printf 'x\n' > "$work/src/$tree" ;;
  esac
  if "$check" "$work/src" > "$work/out" 2> "$work/err"; then got=pass; else got=fail; fi
  if [ "$got" != fail ] || ! grep -qF "$said" "$work/err" || [ -s "$work/out" ]; then
    echo "$tree: expected fail saying '$said', got $got"; cat "$work/out" "$work/err"
    failures=1
  fi
done <<< "$nothing"

# One folder spelled three ways, from the work folder, each with a trailing slash: the
# check takes a file's place in the tree from the folder's spelling, so a wrong one shows
# as every file in no layer, or all in the top one, where any include is allowed. First a
# good tree, whose casino includes the cards; then the cards include the casino. The whole
# output is compared: it must name the include from inside the folder, and nothing else.
spellings=(x/ ./x/ "$work/x/")
trees="
good | pass | include graph follows the layers
bad  | fail | cards/A.h includes casino/B.h (layer 2, own layer 0)
"
rm -rf "$work/x" && mkdir -p "$work/x/cards" "$work/x/casino"
printf '#include "cards/A.h"\n' > "$work/x/casino/B.h"
while IFS='|' read -r tree expected said; do
  tree=${tree// /}; expected=${expected// /}; said=${said#" "}
  [ -z "$tree" ] && continue
  case $tree in
    good) printf '#pragma once\n' > "$work/x/cards/A.h" ;;
    bad) printf '#include "casino/B.h"\n' > "$work/x/cards/A.h" ;;
  esac
  for folder in "${spellings[@]}"; do
    if (cd "$work" && "$check" "$folder") > "$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$expected" ] || [ "$(cat "$work/out")" != "$said" ]; then
      echo "$tree tree as $folder: expected $expected saying '$said', got $got"; cat "$work/out"
      failures=1
    fi
  done
done <<< "$trees"

[ $failures -eq 0 ] && echo "every case as expected"
exit $failures

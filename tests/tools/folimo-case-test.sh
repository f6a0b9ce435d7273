#!/usr/bin/env bash
# folimo-case as a user meets it: arguments, exit codes, exact output bytes.
set -u
tool=$1
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# expect NAME EXPECTED_STATUS EXPECTED_STDOUT STDIN ARGS...
expect() {
  local name=$1 status=$2 stdout=$3 stdin=$4
  shift 4
  local out rc
  out=$(printf '%s' "$stdin" | "$tool" "$@" 2>"$errors"; echo "rc=$?")
  rc=${out##*rc=}
  out=${out%rc=*}
  if [ "$rc" != "$status" ] || [ "$out" != "$stdout" ]; then
    echo "FAIL $name: status $rc (want $status), output [$out] (want [$stdout])"
    failures=$((failures + 1))
  fi
  if [ "$status" = 2 ] && ! grep -q 'folimo-case:' "$errors"; then
    echo "FAIL $name: no message on standard error"
    failures=$((failures + 1))
  fi
}

expect upper         0 'STRASSE 1.'                  'straße 1.'        upper
expect lower         0 'hello'                       'HELLO'            lower
expect invert        0 'hELLO wORLD'                 'Hello World'      invert
expect sentence      0 $'One. Two\nThree'            $'one. two\nthree' sentence
expect title         0 "Don't Stop"                  "don't stop"       title
expect no-newline    0 'A'                           'a'                upper
expect empty         0 ''                            ''                 title
expect suggest       0 $'invert\n'                   'hELLO wORLD'      suggest
expect suggest-none  0 $'none\n'                     'Hello'            suggest
expect missing-mode  2 ''                            'x'
expect unknown-mode  2 ''                            'x'                shout
expect wrong-case    2 ''                            'x'                UPPER
expect extra-arg     2 ''                            'x'                upper lower

"$tool" --help | grep -q '^Usage: folimo-case MODE' || { echo "FAIL help text"; failures=$((failures + 1)); }

# Ill-formed bytes pass through unchanged.
got=$(printf 'a\377b\342\202' | "$tool" upper | od -An -tx1 | tr -d ' \n')
[ "$got" = "41ff42e282" ] || { echo "FAIL ill-formed bytes: $got"; failures=$((failures + 1)); }

# I/O failures: exit 1 with a message.
if [ -e /dev/full ]; then
  echo hi | "$tool" upper >/dev/full 2>"$errors"
  rc=$?
  { [ $rc = 1 ] && grep -q 'cannot write' "$errors"; } || { echo "FAIL write error: status $rc"; failures=$((failures + 1)); }
fi
"$tool" upper </ >/dev/null 2>"$errors"
rc=$?
{ [ $rc = 1 ] && grep -q 'cannot read' "$errors"; } || { echo "FAIL read error: status $rc"; failures=$((failures + 1)); }

[ $failures = 0 ] && echo "all folimo-case checks passed"
exit $((failures > 0))

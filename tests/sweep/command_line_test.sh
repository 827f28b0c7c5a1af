#!/usr/bin/env bash
# command_line_test.sh SWEEP: sweep's command line. --help and -h print the
# usage on standard output with status 0; a wrong option or a tool this build
# does not hold prints what is wrong and the usage on standard error, with
# status 2, and starts no session.
set -uo pipefail
sweep=$1
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STREAM TEXT ARGS...: sweep ARGS ends with STATUS, STREAM (out
# or err) holds TEXT and the other stream is empty.
expect() {
  local status=$1 stream=$2 text=$3
  shift 3
  timeout 20 "$sweep" "$@" >"$out" 2>"$err"
  local got=$?
  local holder=$out other=$err
  [ "$stream" = err ] && holder=$err other=$out
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$holder" || [ -s "$other" ]; then
    echo "FAIL: sweep $*: status $got (not $status); stdout:" >&2
    cat "$out" >&2
    echo "stderr:" >&2
    cat "$err" >&2
    failures=$((failures + 1))
  fi
}

usage="usage: sweep [--blind] TOOL"
expect 0 out "$usage" --help
expect 0 out "$usage" -h
expect 0 out "--seed S" test --seed 3 --help
expect 2 err "$usage"
expect 2 err "no TOOL given" --seed 3
expect 2 err "unknown option --verbose" --verbose
expect 2 err "$usage" -x test
expect 2 err "unknown option --sessionz" test --sessionz 3
expect 2 err "--steps takes a whole number" test --steps -1
expect 2 err "--seed needs a value" test --seed
expect 2 err "no tool \"nosuchtool\" in this build" nosuchtool
expect 2 err "no tool \"nosuchtool\" in this build" --blind nosuchtool
expect 2 err "one tool at a time" test upstep
[ "$failures" = 0 ] && echo "sweep's command line: every case as expected"
exit $((failures > 0))

#!/usr/bin/env bash
# End-to-end runs of funzioni-cli check and eval: exact output and exit code;
# and the conventions every subcommand keeps: --help, --version, "-" for
# standard input, error lines that start with "funzioni-cli: ".
set -u
cli=$1
fallite=0
# What the next command reads on standard input; empty unless a case sets it.
ingresso=''

# expect NAME EXIT_CODE EXPECTED_STDOUT -- ARGS...
expect() {
  local nome=$1 codice=$2 atteso=$3
  shift 4
  local uscita
  uscita=$(printf '%s' "$ingresso" | "$cli" "$@" 2>/tmp/cli_test_err.$$)
  local rc=$?
  if [ "$rc" -ne "$codice" ] || [ "$uscita" != "$(printf '%b' "$atteso")" ]; then
    echo "FAIL $nome: exit $rc (expected $codice)"
    echo "  got:      $(printf '%q' "$uscita")"
    echo "  expected: $(printf '%q' "$(printf '%b' "$atteso")")"
    fallite=$((fallite + 1))
  fi
}

# expect_usage NAME -- ARGS...: one line on stderr, nothing on stdout, exit 2
expect_usage() {
  local nome=$1
  shift 2
  local uscita
  uscita=$("$cli" "$@" 2>/tmp/cli_test_err.$$)
  local rc=$?
  local righe
  righe=$(wc -l < /tmp/cli_test_err.$$)
  if [ "$rc" -ne 2 ] || [ -n "$uscita" ] || [ "$righe" -ne 1 ] ||
     ! grep -q '^funzioni-cli: .* (see funzioni-cli \([a-z]* \)\?--help)$' /tmp/cli_test_err.$$; then
    echo "FAIL $nome: exit $rc, stdout '$uscita', $righe stderr lines: $(cat /tmp/cli_test_err.$$)"
    fallite=$((fallite + 1))
  fi
}

expect check-right 0 'F(x) esatta\n$X*X$' -- check 'X*X'
expect check-wrong 1 'F(x) errata\n$2X$' -- check '2X'
expect check-leading-minus 0 'F(x) esatta\n$-X$' -- check '-X'
expect check-leading-minus-paren 0 'F(x) esatta\n$0-(X+1)$' -- check '-(x+1)'
expect check-empty 1 'F(x) errata\n$$' -- check ''
expect eval-values 0 '2\t4\t0\n-1.5\t2.25\t0\n0.1\t0.010000000000000002\t0' -- eval 'X*X' 2 -1.5 0.1
expect eval-exact-powers 0 '0\t64\t0' -- eval '2^(3)^(2)' 0
expect eval-negative-base 0 '-8\t-2\t0' -- eval 'X^(1/3)' -8
expect eval-flag 0 '0\t0\t1\n1e-6\t0\t1' -- eval '1/X' 0 1e-6
expect eval-fault 0 '1e200\tfault\tFloating point overflow\n3\t9\t0' -- eval 'X*X' 1e200 3
expect eval-division-fault 0 '-1e10\tfault\tFloating point division by zero' -- eval 'ARCSINH(X)' -1e10
expect eval-invalid-fault 0 '1e19\tfault\tInvalid floating point operation' -- eval 'TRONCA(X)' 1e19
expect eval-rejected-text 0 '3\t0\t1' -- eval '2X' 3
expect eval-text-like-option 0 '2\t-2\t0' -- eval '-X' 2
expect eval-negative-zero 0 '0\t-0\t0' -- eval '-X' 0

# "--" ends the options: every argument after it is TEXT, then the X values.
expect check-dashdash-h 1 'F(x) errata\n$-H$' -- check -- -h
expect check-dashdash-help 1 'F(x) errata\n$--HELP$' -- check -- --help
expect check-dashdash-twice 1 'F(x) errata\n$--$' -- check -- --
expect check-dashdash-after-text 0 'F(x) esatta\n$X*X$' -- check 'X*X' --
expect eval-dashdash 0 '-1\t1\t0\n2\t-2\t0' -- eval -- -X -1 2
expect eval-dashdash-before-x 0 '-1\t1\t0' -- eval -X -- -1

expect_usage no-subcommand --
expect_usage unknown-subcommand -- frobnicate X
expect_usage check-missing-text -- check
expect_usage check-extra-argument -- check X 2
expect_usage eval-missing-x -- eval 'X'
expect_usage eval-missing-text -- eval
expect_usage eval-x-not-a-number -- eval 'X' 1 abc
expect_usage eval-x-comma -- eval 'X' 1,5
expect_usage eval-x-infinite -- eval 'X' inf
expect_usage eval-x-out-of-range -- eval 'X' 1e400
expect_usage check-dashdash-no-text -- check --
expect_usage check-dashdash-two-texts -- check -- X Y
expect_usage eval-dashdash-no-x -- eval -- X

# expect_stderr NAME PATTERN -- ARGS...: stderr is exactly the lines that the
# extended regular expression PATTERN matches in full ('' for none)
expect_stderr() {
  local nome=$1 modello=$2
  shift 3
  printf '%s' "$ingresso" | "$cli" "$@" >/dev/null 2>/tmp/cli_test_err.$$
  local errori
  errori=$(cat /tmp/cli_test_err.$$)
  if { [ -z "$modello" ] && [ -n "$errori" ]; } ||
     { [ -n "$modello" ] && ! grep -Eqx -- "$modello" <<<"$errori"; }; then
    echo "FAIL $nome: stderr $(printf '%q' "$errori")"
    fallite=$((fallite + 1))
  fi
}

# A wrong text says on stderr where its first fault stands; a right one is silent.
posizione='funzioni-cli: position [0-9]+: .+'
expect_stderr check-wrong-position "$posizione" -- check '2X'
expect_stderr check-empty-position "$posizione" -- check ''
expect_stderr check-right-silent '' -- check 'SIN(X)^(2)'
expect_stderr eval-rejected-silent '' -- eval '2X' 3

# "-" as TEXT: one line of standard input, its newline dropped.
ingresso=$'X*X\n'
expect check-stdin 0 'F(x) esatta\n$X*X$' -- check -
expect eval-stdin 0 '3\t9\t0' -- eval - 3
ingresso='-(x+1)'
expect check-stdin-no-newline 0 'F(x) esatta\n$0-(X+1)$' -- check -
ingresso=$'2X\nX*X\n'
expect check-stdin-first-line 1 'F(x) errata\n$2X$' -- check -
ingresso=''
expect check-stdin-empty 1 'F(x) errata\n$$' -- check -

# --version and every --help: on stdout, exit 0.
# expect_output NAME PATTERN -- ARGS...: exit 0 and a stdout line matching PATTERN
expect_output() {
  local nome=$1 modello=$2
  shift 3
  local uscita
  uscita=$("$cli" "$@" 2>/dev/null)
  local rc=$?
  if [ "$rc" -ne 0 ] || ! grep -Eq -- "$modello" <<<"$uscita"; then
    echo "FAIL $nome: exit $rc, stdout $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi
}
expect_output help 'funzioni-cli eval TEXT X' -- --help
expect_output help-short 'funzioni-cli plot TEXT' -- -h
expect_output version '^funzioni-cli \(Grafici di funzioni\) [0-9]+\.[0-9]+' -- --version
expect_output check-help '^Usage: funzioni-cli check TEXT$' -- check --help
expect_output eval-help '^Usage: funzioni-cli eval TEXT X' -- eval --help
expect_output plot-help '^Usage: funzioni-cli plot TEXT .* -o FILE$' -- plot -h

# A standard output that takes no byte (/dev/full: "No space left on device")
# is an error of its own, exit 3, whatever the subcommand and however short
# its output; it wins over the wrong text's 1.
# expect_full NAME -- ARGS...: exit 3, and stderr ends with that line
expect_full() {
  local nome=$1
  shift 2
  printf '%s' "$ingresso" | "$cli" "$@" >/dev/full 2>/tmp/cli_test_err.$$
  local rc=$?
  local ultima
  ultima=$(tail -n 1 /tmp/cli_test_err.$$)
  if [ "$rc" -ne 3 ] ||
     [ "$ultima" != 'funzioni-cli: cannot write standard output: No space left on device' ]; then
    echo "FAIL $nome: exit $rc, stderr $(printf '%q' "$(cat /tmp/cli_test_err.$$)")"
    fallite=$((fallite + 1))
  fi
}
expect_full check-full -- check 'X*X'
expect_full check-wrong-full -- check '2X'
expect_full eval-full -- eval 'X*X' 2 3
expect_full help-full -- --help
expect_full check-help-full -- check --help
expect_full version-full -- --version

rm -f /tmp/cli_test_err.$$
[ "$fallite" -eq 0 ] && echo "all cli cases passed"
exit $((fallite > 0))

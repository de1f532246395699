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

# A line ended CR LF: the one CR right before the newline goes with it; any
# other CR stays in the text, which is then wrong.
# NAME EXIT STDOUT STDIN, read by check -
while IFS='|' read -r nome codice atteso dati; do
  ingresso=$(printf '%b_' "$dati")
  ingresso=${ingresso%_}
  expect "$nome" "$codice" "$atteso" -- check -
done <<'CASI'
check-stdin-crlf|0|F(x) esatta\n$X*X$|X*X\r\n
check-stdin-crlf-first-line|0|F(x) esatta\n$X*X$|X*X\r\n2X\r\n
check-stdin-crlf-empty|1|F(x) errata\n$$|\r\n
check-stdin-two-cr|1|F(x) errata\n$X*X\r$|X*X\r\r\n
check-stdin-cr-no-newline|1|F(x) errata\n$X*X\r$|X*X\r
check-stdin-cr-inside|1|F(x) errata\n$X\r*X$|X\r*X\n
CASI
ingresso=$'X*X\r\n'
expect eval-stdin-crlf 0 '3\t9\t0' -- eval - 3
ingresso=''

# plot's -o with an empty file name is a misused command line (2), named as
# such, not a write that failed (3); nothing is read or written.
while read -r nome argomenti; do
  eval "argomenti=($argomenti)"
  expect_usage "$nome" -- "${argomenti[@]}" </dev/null
  grep -q '^funzioni-cli: -o: empty file name' /tmp/cli_test_err.$$ ||
    { echo "FAIL $nome: $(cat /tmp/cli_test_err.$$)"; fallite=$((fallite + 1)); }
done <<'CASI'
plot-empty-file plot X --xmax 2 --xmin -2 --y 4 -o ''
plot-empty-file-first plot -o '' 'X*X' --xmax 2 --xmin -2 --y 4
plot-empty-file-stdin-text plot - --xmax 2 --xmin -2 --y 4 -o ''
plot-empty-file-scale plot X --xmax 2 --xmin -2 --y 4 --scale 2 -o ""
CASI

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

# study: built where plot is. The JSON's shape and its numbers read back,
# the Italian text, the exit codes, and the rules of plot's command line.
if "$cli" --help | grep -q 'funzioni-cli study'; then
  # expect_json NAME PYTHON_CONDITION_ON_d -- ARGS...: the JSON's shape and
  # the condition hold. Each case's output and condition are kept in a
  # folder, and one Python process reads them all at the end
  # (controlla_json): a Python start costs more than a study.
  casi_json=$(mktemp -d)
  n_json=0
  expect_json() {
    local nome=$1 condizione=$2
    shift 3
    n_json=$((n_json + 1))
    local caso=$casi_json/$(printf '%03d' "$n_json")
    printf '%s' "$nome" > "$caso.nome"
    printf '%s' "$condizione" > "$caso.condizione"
    printf '%s' "$ingresso" | "$cli" "$@" > "$caso.json" 2> "$caso.err"
  }
  controlla_json() {
    local esito=0
    python3 - "$casi_json" <<'PYTHON' || esito=$?
import glob, json, os, sys
chiavi = ['text', 'xmin', 'xmax', 'domain', 'zeros', 'zero_intervals', 'maxima', 'minima',
          'inflections', 'poles', 'y_intercept', 'approximate', 'truncated', 'unresolved', 'y_fit',
          'parity', 'increasing', 'decreasing', 'constant', 'convex', 'concave', 'holes', 'jumps', 'limits',
          'at_infinity']

def controlla(d, condizione):
    assert list(d) == chiavi, list(d)
    for k in ['increasing', 'decreasing', 'constant', 'convex', 'concave']:
        assert all(len(p) == 2 and p[0] <= p[1] for p in d[k]) and d[k] == sorted(d[k]), k
    assert d['parity'] in ('even', 'odd', 'neither', None)
    assert all(l['side'] in ('left', 'right') for l in d['limits'])
    assert list(d['at_infinity']) == ['-inf', '+inf']
    for k in ['zeros', 'poles', 'approximate']:
        assert d[k] == sorted(d[k]), k
    for k in ['domain', 'zero_intervals', 'maxima', 'minima', 'inflections']:
        assert all(len(p) == 2 for p in d[k]) and d[k] == sorted(d[k]), k
    assert isinstance(d['truncated'], bool)
    assert eval('(' + condizione + ')', {'d': d}), d

fallite = 0
for base in sorted(f[:-len('.nome')] for f in glob.glob(os.path.join(sys.argv[1], '*.nome'))):
    leggi = lambda estensione: open(base + estensione, encoding='utf-8').read()
    try:
        controlla(json.loads(leggi('.json')), leggi('.condizione'))
    except Exception as e:
        print('FAIL %s: %s: %s %s' % (leggi('.nome'), type(e).__name__, str(e)[:2000], leggi('.err')))
        fallite += 1
sys.exit(fallite)
PYTHON
    fallite=$((fallite + esito))
    rm -rf "$casi_json"
  }
  expect_json study-json-poles "d['poles'] == [0] and d['y_intercept'] is None and d['domain'][0][0] == -2" \
    -- study '1/X' --xmin -2 --xmax 3 --json
  expect_json study-json-zeros-pi "d['zeros'] == [3.141592653589793] and d['text'] == 'SIN(X)'" \
    -- study 'SIN(X)' --xmin 1 --xmax 4 --json
  # The guards' speck of X^(3) beside 0 is a point of its curve: an exact
  # inflection and zero at 0. The maximum of COS(X) on a zoomed view stands
  # for the run of doubles where it is exactly 1: approximate.
  expect_json study-json-speck "d['approximate'] == [] and d['inflections'] == [[0, 0]] and d['zeros'] == [0]" \
    -- study --json --xmin=-1 --xmax=1 'X^(3)'
  expect_json study-json-approximate "d['approximate'] == [0] and d['maxima'] == [[0, 1]]" \
    -- study --json --xmin=-0.01 --xmax=0.01 'COS(X)'
  # A hole of the mathematics: no maximum, no y-intercept; a view too coarse
  # for its crossings says so.
  expect_json study-json-hole "d['maxima'] == [] and d['y_intercept'] is None and d['unresolved'] == []" \
    -- study --json --xmin=-3 --xmax=3 'SIN(X)/X'
  expect_json study-json-unresolved "'zeros' in d['unresolved'] and 'sign' in d['unresolved']" \
    -- study --json --xmin=-1e6 --xmax=1e6 'SIN(X)'
  expect_json study-json-zero-interval "d['zero_intervals'] == [[0, 0.9999999999999999]] and d['zeros'] == []" \
    -- study 'TRONCA(X)' --xmin -2 --xmax 3 --json
  expect_json study-json-text-escaped "d['text'] == 'X\"\\\\' and d['y_intercept'] == 0" \
    -- study 'X"\' --xmin -1 --xmax 1 --json
  expect_json study-json-truncated "d['truncated'] is True and len(d['zeros']) == 100" \
    -- study 'SIN(100*X)' --xmin -10 --xmax 10 --json
  expect_json study-dashdash "d['text'] == '-X' and d['xmin'] == -1" \
    -- study --xmin -1 --xmax 2 --json -- -X
  # y_fit: the half-range plot --y auto takes, from the largest |f| of the
  # samples at -10 + (k + 1)/30, k = 0 ... 600, times 1.05, up the ladder
  # 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8: |sin| within 1e-5 of 1 gives 1.5;
  # (10 + 1/30)^2 gives 150; e^(10 + 1/30) = 22773 gives 25000; 1/X without
  # the two samples on each side of its pole, |1/0.1|, gives 15; TAN(X)
  # likewise, |tan(-4.6)| = 8.86, gives 10.
  while read -r nome funzione atteso; do
    expect_json "study-json-y-fit-$nome" "d['y_fit'] == $atteso" -- study "$funzione" --xmin -10 --xmax 10 --json
  done <<'CASI'
sine SIN(X) 1.5
square X*X 150
exponential EXP(X) 25000
pole 1/X 15
tangent TAN(X) 10
constant 5 6
zero 0 1
nothing-defined LN(X-100) None
CASI
  expect_json study-json-y-fit-sqrt "d['y_fit'] is None" -- study 'SQRT(X)' --xmin -2 --xmax -1 --json
  # The whole study of (x^2 - 1)/(x - 2) over -10 ... 10: a pole at 2 with -inf
  # on its left and +inf on its right; extrema at 2 -+ sqrt(3), so growth up
  # to 2 - sqrt(3) and after 2 + sqrt(3); concave before the pole, convex
  # after; y = x + 2 at both ends. Then parity, holes and jumps of others.
  expect_json study-json-whole-rational "d['parity'] == 'neither' and
    [(l['side'], l['value']) for l in d['limits']] == [('left', '-inf'), ('right', '+inf')] and
    abs(d['increasing'][0][1] - (2 - 3 ** 0.5)) < 1e-6 and abs(d['increasing'][1][0] - (2 + 3 ** 0.5)) < 1e-6 and
    d['concave'] == [[-10, 2]] and d['convex'] == [[2, 10]] and
    all(abs(d['at_infinity'][e]['asymptote'][0] - 1) < 1e-6 and abs(d['at_infinity'][e]['asymptote'][1] - 2) < 1e-6
        for e in ('-inf', '+inf'))" -- study '(X*X-1)/(X-2)' --xmin -10 --xmax 10 --json
  expect_json study-json-whole-arctan "d['parity'] == 'odd' and d['increasing'] == [[-10, 10]] and
    abs(d['at_infinity']['+inf']['limit'] - 3.141592653589793 / 2) < 1e-6 and
    d['at_infinity']['+inf']['asymptote'][0] == 0 and d['at_infinity']['-inf']['limit'] < 0" \
    -- study 'ARCTAN(X)' --xmin -10 --xmax 10 --json
  expect_json study-json-whole-hole "d['holes'] == [0] and d['parity'] == 'even' and
    all(abs(l['value'] - 1) < 1e-6 for l in d['limits'])" -- study 'SIN(X)/X' --xmin -3 --xmax 3 --json
  expect_json study-json-whole-jump "d['jumps'] == [0] and
    [l['value'] for l in d['limits']] == [-1, 1] and d['at_infinity']['+inf']['limit'] == 1" \
    -- study 'X/ABS(X)' --xmin -3 --xmax 3 --json
  expect_json study-json-whole-ln "[(l['x'], l['side'], l['value']) for l in d['limits']] == [(0, 'right', '-inf')] and
    d['at_infinity']['-inf']['limit'] is None and d['at_infinity']['+inf'] == {'limit': '+inf', 'asymptote': None}" \
    -- study 'LN(X)' --xmin -1 --xmax 5 --json
  expect_json study-json-y-fit-overflow "d['y_fit'] is None" -- study 'X*X' --xmin -1e200 --xmax 1e200 --json

  ingresso='X*X-1'
  expect_json study-stdin "d['text'] == 'X*X-1' and d['zeros'] == [-1, 1] and d['minima'] == [[0, -1]]" \
    -- study - --xmin -2 --xmax 2 --json
  ingresso=''

  # The text for a person: the sections of the window's list in the
  # student's order, each title on a line and its lines under it, under a
  # heading (the inflection's y depends on where within its accuracy x
  # falls).
  uscita=$("$cli" study 'SIN(X)' --xmin 1 --xmax 4 2>&1)
  attese=('Studio di f(x) = SIN(X) per x da 1 a 4' '' 'Dominio' '  \[1; 4\]' '' 'Simmetrie'
    '  La vista non contiene un intervallo intorno a 0' '' 'Intersezioni con gli assi' '  Zero: x = 3.14159' ''
    'Segno' '  Positiva in \[1; 3.14159)' '  Negativa in (3.14159; 4\]' '' 'Limiti e asintoti'
    '  Per x → −∞: limite non determinabile' '  Per x → +∞: limite non determinabile' ''
    'Crescenza e decrescenza' '  Crescente in \[1; 1.5708\]' '  Decrescente in \[1.5708; 4\]'
    '  Massimo relativo: x = 1.5708; y = 1' '' 'Concavità e flessi' '  Concavità verso il basso in \[1; 3.14159\]'
    '  Concavità verso l.alto in \[3.14159; 4\]' '  Flesso: x = 3.14159; y = .*')
  mapfile -t trovate <<<"$uscita"
  if [ "${#trovate[@]}" -ne "${#attese[@]}" ]; then
    echo "FAIL study-text: ${#trovate[@]} lines, expected ${#attese[@]}: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  else
    for i in "${!attese[@]}"; do
      if ! grep -qx -- "${attese[$i]}" <<<"${trovate[$i]}"; then
        echo "FAIL study-text: line $((i + 1)) reads '${trovate[$i]}', expected '${attese[$i]}'"
        fallite=$((fallite + 1))
      fi
    done
  fi

  # Under an Italian locale the range takes "," as the window's fields do,
  # and the text for a person writes it.
  uscita=$(LC_ALL=it_IT.UTF-8 "$cli" study 'X-0.5' --xmin 0,25 --xmax 1 2>&1)
  if [ $? -ne 0 ] || ! grep -q '^  Zero: x = 0,5$' <<<"$uscita" || ! grep -q '^  \[0,25; 1\]$' <<<"$uscita"; then
    echo "FAIL study-italian: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi
  uscita=$(LC_ALL=it_IT.UTF-8 "$cli" study X --xmin=-0,5 --xmax 1.5 --json 2>&1)
  if [ $? -ne 0 ] || ! grep -q '"xmin": -0.5, "xmax": 1.5' <<<"$uscita"; then
    echo "FAIL study-italian-json: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi

  # A wrong text is studied all the same, its fault on stderr, exit 1.
  "$cli" study '2X' --xmin -1 --xmax 1 --json >/tmp/cli_test_out.$$ 2>/tmp/cli_test_err.$$
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q '^funzioni-cli: position [0-9]*: ' /tmp/cli_test_err.$$ ||
     ! python3 -c 'import json,sys; json.load(open(sys.argv[1]))' /tmp/cli_test_out.$$; then
    echo "FAIL study-wrong-text: exit $rc, $(cat /tmp/cli_test_err.$$)"
    fallite=$((fallite + 1))
  fi
  rm -f /tmp/cli_test_out.$$

  expect_usage study-missing-xmin -- study X --xmax 1
  expect_usage study-missing-xmax -- study X --xmin 1
  expect_usage study-missing-text -- study --xmin 0 --xmax 1
  expect_usage study-empty-range -- study X --xmin 1 --xmax 1
  expect_usage study-reversed-range -- study X --xmin 2 --xmax 1
  expect_usage study-not-a-number -- study X --xmin abc --xmax 1
  expect_usage study-beyond-double -- study X --xmin 1E400 --xmax 1E401
  expect_usage study-empty-value -- study X --xmin '' --xmax 1
  expect_usage study-json-with-value -- study X --xmin 0 --xmax 1 --json=yes
  expect_usage plot-points-with-value -- plot X --xmax 1 --xmin -1 --y 1 --points=yes -o /tmp/cli_test_punti.$$.png
  # --points adds the study's markers, anywhere among the options.
  if ! "$cli" plot 'TAN(X)' --points --xmax 5 --xmin -5 --y 10 -o /tmp/cli_test_punti.$$.png ||
     ! "$cli" plot 'TAN(X)' --xmax 5 --xmin -5 --y 10 -o /tmp/cli_test_senza.$$.png ||
     cmp -s /tmp/cli_test_punti.$$.png /tmp/cli_test_senza.$$.png; then
    echo "FAIL plot-points: no markers, or an exit code other than 0"
    fallite=$((fallite + 1))
  fi
  rm -f /tmp/cli_test_punti.$$.png /tmp/cli_test_senza.$$.png
  # --ycenter needs --y with a number, and is read as the fields are; a usage
  # error writes no file.
  while IFS='|' read -r nome inizio argomenti; do
    eval "argomenti=($argomenti)"
    rm -f /tmp/cli_test_centro.$$.png
    expect_usage "$nome" -- plot "${argomenti[@]}" -o /tmp/cli_test_centro.$$.png </dev/null
    grep -q "^funzioni-cli: $inizio" /tmp/cli_test_err.$$ ||
      { echo "FAIL $nome: $(cat /tmp/cli_test_err.$$)"; fallite=$((fallite + 1)); }
    [ ! -e /tmp/cli_test_centro.$$.png ] || { echo "FAIL $nome: a file was written"; fallite=$((fallite + 1)); }
  done <<'CASI'
plot-ycenter-auto|--ycenter: needs --y with a number, not --y auto|X --xmax 2 --xmin -2 --y auto --ycenter 1
plot-ycenter-auto-equals|--ycenter: needs --y with a number, not --y auto|--ycenter=0 X --xmax 2 --xmin -2 --y=auto
plot-ycenter-without-y|--y: missing|X --xmax 2 --xmin -2 --ycenter 1
plot-ycenter-not-a-number|--ycenter: 'abc' is not a valid floating point value.|X --xmax 2 --xmin -2 --y 1 --ycenter abc
plot-ycenter-comma-c-locale|--ycenter: '0,5' is not a valid floating point value.|X --xmax 2 --xmin -2 --y 1 --ycenter 0,5
plot-ycenter-beyond-double|--ycenter: Floating point overflow.|X --xmax 2 --xmin -2 --y 1 --ycenter 1E400
plot-ycenter-given-twice|--ycenter: given twice|X --xmax 2 --xmin -2 --y 1 --ycenter 1 --ycenter 1
CASI
  # With a number it draws, another picture than the view entered.
  if ! "$cli" plot X --xmax 2 --xmin -2 --y 1 --ycenter 0.5 -o /tmp/cli_test_centro.$$.png ||
     ! "$cli" plot X --xmax 2 --xmin -2 --y 1 -o /tmp/cli_test_senza.$$.png ||
     cmp -s /tmp/cli_test_centro.$$.png /tmp/cli_test_senza.$$.png; then
    echo "FAIL plot-ycenter: no picture, the picture of the view entered, or an exit code other than 0"
    fallite=$((fallite + 1))
  fi
  rm -f /tmp/cli_test_centro.$$.png /tmp/cli_test_senza.$$.png
  expect_usage study-given-twice -- study X --xmin 0 --xmin 1 --xmax 2
  expect_usage study-unknown-option -- study X --xmin 0 --xmax 1 --points
  expect_output study-help '^Usage: funzioni-cli study TEXT --xmin A --xmax B \[--json\] \[-o FILE \[--y C\] \[--shift D\] \[--ycenter E\]\]$' -- study --help
  expect_full study-full -- study 'X*X' --xmin -1 --xmax 1

  # table: eval's lines for x from A to B by H, or CSV.
  expect table-plain 0 '-1\t1\t0\n-0.5\t0.25\t0\n0\t0\t0\n0.5\t0.25\t0\n1\t1\t0' \
    -- table 'X*X' --from -1 --to 1 --step 0.5
  expect table-down 0 '1\t1\t0\n0\t0\t0\n-1\t-1\t0' -- table X --from 1 --to -1 --step -1
  expect table-one-row 0 '3\t9\t0' -- table 'X*X' --from 3 --to 3 --step -7
  expect table-flag-and-fault 0 '0\t0\t1\n1e+200\tfault\tFloating point overflow' \
    -- table 'X*X/X' --from 0 --to 1e200 --step 1e200
  expect table-csv 0 'x,y\r\n-1,-1\r\n-0.5,-2\r\n0,\r\n0.5,2\r\n1,1\r' -- table '1/X' --from -1 --to 1 --step 0.5 --csv
  expect table-csv-fault 0 'x,y\r\n1e+200,\r' -- table 'X*X' --csv --from 1e200 --to 1e200 --step 1
  expect table-dashdash 0 '-1\t1\t0\n1\t-1\t0' -- table --from -1 --to 1 --step 2 -- -X
  expect table-equals 0 '-1\t1\t0\n1\t-1\t0' -- table -X --from=-1 --to=1 --step=2
  ingresso=$'X*X\r\n'
  expect table-stdin 0 '2\t4\t0' -- table - --from 2 --to 2 --step 1
  ingresso=''
  # Rows as eval prints them, for the same x.
  if [ "$("$cli" table 'X^(1/3)' --from -8 --to 27 --step 35)" != "$("$cli" eval 'X^(1/3)' -8 27)" ]; then
    echo "FAIL table-as-eval"
    fallite=$((fallite + 1))
  fi
  # -2 ... 2 by 0.1: 41 rows, each x the decimal -2 + i 0.1 as Python's
  # decimal arithmetic makes it (-1.3, -0.2), the middle one exactly 0.
  uscita=$("$cli" table X --from -2 --to 2 --step 0.1)
  attese=$(python3 -c "
from decimal import Decimal as D
print('\n'.join('%g' % float(D(-2) + i * D('0.1')) for i in range(41)))")
  if [ "$(wc -l <<<"$uscita")" -ne 41 ] || [ "$(sed -n 21p <<<"$uscita")" != $'0\t0\t0' ] ||
     [ "$(sed -n 41p <<<"$uscita")" != $'2\t2\t0' ] || [ "$(cut -f1 <<<"$uscita")" != "$attese" ]; then
    echo "FAIL table-middle-row: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi
  # The x of each row is the decimal the numbers write, and the last row the
  # last not past --to: no tolerance, and exponents and long texts exact.
  expect table-decimals 0 'x,y\r\n0,0\r\n0.1,0.1\r\n0.2,0.2\r\n0.3,0.3\r\n0.4,0.4\r\n0.5,0.5\r\n0.6,0.6\r\n0.7,0.7\r\n0.8,0.8\r\n0.9,0.9\r\n1,1\r' \
    -- table X --from 0 --to 1 --step 0.1 --csv
  expect table-no-tolerance 0 'x,y\r\n0,0\r\n0.3,0.3\r\n0.6,0.6\r\n0.9,0.9\r' -- table X --from 0 --to 1 --step 0.3 --csv
  expect table-exponents 0 'x,y\r\n0.001,0.001\r\n0.00125,0.00125\r\n0.0015,0.0015\r\n0.00175,0.00175\r\n0.002,0.002\r' \
    -- table X --from 1e-3 --to 2E-3 --step 2.5e-4 --csv
  # 1 - 1e-22 is the double 1, yet 1 lies past it.
  expect table-long-text 0 'x,y\r\n0,0\r\n0.3,0.3\r\n0.6,0.6\r' \
    -- table X --from 0 --to 0.8999999999999999999999 --step 0.3 --csv
  expect table-down-decimals 0 'x,y\r\n1,1\r\n0.7,0.7\r\n0.4,0.4\r\n0.1,0.1\r\n-0.2,-0.2\r' \
    -- table X --from 1 --to -0.2 --step -0.3 --csv
  # The CSV read back by Python's csv module: each x the double nearest the
  # row's decimal, computed here in decimal arithmetic and written as the
  # person reads it, y as f gives it, empty off the domain.
  if ! "$cli" table 'SQRT(X)' --from -1 --to 1 --step 0.1 --csv | python3 -c "
import csv, io, math, sys
from decimal import Decimal
dati = sys.stdin.buffer.read()
assert dati.endswith(b'\r\n') and dati.count(b'\n') == dati.count(b'\r\n'), dati
righe = list(csv.reader(io.StringIO(dati.decode('ascii'), newline='')))
assert righe[0] == ['x', 'y'], righe[0]
assert len(righe) == 22, righe
for i, (x, y) in enumerate(righe[1:]):
    esatto = float(Decimal(-1) + i * Decimal('0.1'))
    assert float(x) == esatto and x == '%g' % esatto, (i, x)
    assert (y == '') == (float(x) < 0), (x, y)
    assert y == '' or float(y) == math.sqrt(float(x)), (x, y)
"; then
    echo "FAIL table-csv-read-back"
    fallite=$((fallite + 1))
  fi
  # 1,000,001 rows are allowed, one more is not.
  if [ "$("$cli" table X --from 0 --to 1 --step 1e-6 --csv | wc -l)" -ne 1000002 ]; then
    echo "FAIL table-most-rows"
    fallite=$((fallite + 1))
  fi
  # A wrong text is tabulated all the same, its fault on stderr, exit 1.
  expect table-wrong-text 1 '3\t0\t1' -- table 2X --from 3 --to 3 --step 1
  expect_stderr table-wrong-text-position "$posizione" -- table 2X --from 3 --to 3 --step 1
  # The locale's separator, or ".", in the numbers; "." in the output.
  uscita=$(LC_ALL=it_IT.UTF-8 "$cli" table X --from -0,5 --to 0.5 --step 0,5 2>&1)
  if [ $? -ne 0 ] || [ "$uscita" != $'-0.5\t-0.5\t0\n0\t0\t0\n0.5\t0.5\t0' ]; then
    echo "FAIL table-italian: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi
  # -2 ... 2 by 0,4 typed the Italian way: -0.8 at row 3, not -0.7999999999999998.
  uscita=$(LC_ALL=it_IT.UTF-8 "$cli" table X --from -2 --to 2 --step 0,4 --csv 2>&1)
  if [ $? -ne 0 ] ||
     [ "$uscita" != $'x,y\r\n-2,-2\r\n-1.6,-1.6\r\n-1.2,-1.2\r\n-0.8,-0.8\r\n-0.4,-0.4\r\n0,0\r\n0.4,0.4\r\n0.8,0.8\r\n1.2,1.2\r\n1.6,1.6\r\n2,2\r' ]; then
    echo "FAIL table-italian-decimals: $(printf '%q' "$uscita")"
    fallite=$((fallite + 1))
  fi

  # NAME ARGS...: each a usage error whose line starts "funzioni-cli: BEGINNING"
  while IFS='|' read -r nome inizio argomenti; do
    eval "argomenti=($argomenti)"
    expect_usage "$nome" -- table "${argomenti[@]}" </dev/null
    grep -q "^funzioni-cli: $inizio" /tmp/cli_test_err.$$ ||
      { echo "FAIL $nome: $(cat /tmp/cli_test_err.$$)"; fallite=$((fallite + 1)); }
  done <<'CASI'
table-zero-step|--step: must not be 0|X --from 0 --to 1 --step 0
table-zero-step-same-ends|--step: must not be 0|X --from 1 --to 1 --step -0
table-step-away|--step: points away from --to|X --from 0 --to 1 --step -0.1
table-step-away-down|--step: points away from --to|X --from 1 --to 0 --step 0.1
table-too-many-rows|--step: more than 1,000,001 rows|X --from 0 --to 1.000001 --step 1e-6
table-far-too-many-rows|--step: more than 1,000,001 rows|X --from -1e300 --to 1e300 --step 1e-300
table-too-many-rows-by-a-hair|--step: more than 1,000,001 rows|X --from -1e-30 --to 1.000001 --step 0.000001
table-step-below-doubles|--step: more than 1,000,001 rows|X --from 0 --to 1 --step 1e-400
table-away-by-a-hair|--step: points away from --to|X --from 0.1 --to 0.10000000000000000001 --step -1
table-not-a-number|--from: 'abc' is not a valid floating point value.|X --from abc --to 1 --step 1
table-empty|--to: '' is not a valid floating point value.|X --from 0 --to '' --step 1
table-beyond-double|--step: Floating point overflow.|X --from 0 --to 1 --step 1E400
table-comma-c-locale|--step: '0,5' is not a valid floating point value.|X --from 0 --to 1 --step 0,5
table-missing-from|--from: missing|X --to 1 --step 1
table-missing-to|--to: missing|X --from 0 --step 1
table-missing-step|--step: missing|X --from 0 --to 1
table-missing-text|missing TEXT|--from 0 --to 1 --step 1
table-csv-with-value|--csv: takes no value|X --from 0 --to 1 --step 1 --csv=yes
table-given-twice|--step: given twice|X --from 0 --to 1 --step 1 --step 2
table-unknown-option|'--json': unknown option|X --from 0 --to 1 --step 1 --json
CASI
  expect_output table-help '^Usage: funzioni-cli table TEXT --from A --to B --step H \[--csv\]$' -- table --help
  expect_full table-full -- table 'X*X' --from -1 --to 1 --step 0.5 --csv
  controlla_json
fi

rm -f /tmp/cli_test_err.$$
[ "$fallite" -eq 0 ] && echo "all cli cases passed"
exit $((fallite > 0))

#!/usr/bin/env bash
# Usage: scambi.sh [--only-if-called] [--blind-to-swaps PATTERN] PROGRAM [LIBRARY...]
# PROGRAM is a test binary of the engine. Without a LIBRARY it must pass as
# it is; with them it must fail (exit 1, failed tests) with each LIBRARY
# loaded ahead of the C library; each LIBRARY, named FUNCTION_in_doppia.so,
# computes that extended-precision function in double precision. With
# --only-if-called, a FUNCTION that PROGRAM does not call from the C library
# at all is skipped instead. The tests that PATTERN names (a GoogleTest
# filter) compare the engine with itself, so a swap changes both sides
# alike and they cannot notice it: the runs with a LIBRARY leave them out,
# the run without one keeps them. Names every swap the tests did not notice.
set -u
solo_se_chiamata=0
filtro=()
while [ $# -gt 0 ]; do
  case $1 in
    --only-if-called) solo_se_chiamata=1; shift ;;
    --blind-to-swaps) filtro=("--gtest_filter=-$2"); shift 2 ;;
    *) break ;;
  esac
done
programma=$1
shift
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT

if [ $# -eq 0 ]; then
  if ! "$programma" > "$uscita" 2>&1; then
    tail -n 30 "$uscita"
    echo "FAIL: $(basename "$programma") fails without any swap"
    exit 1
  fi
  echo "passes without any swap"
  exit 0
fi

mancati=()
for libreria in "$@"; do
  nome=$(basename "$libreria" .so)
  funzione=${nome%_in_doppia}
  if [ "$solo_se_chiamata" -eq 1 ] &&
     ! nm -D --undefined-only "$programma" | grep -q " ${funzione}@"; then
    echo "skipped: $funzione (not called by this build)"
    continue
  fi
  LD_PRELOAD="$libreria" "$programma" "${filtro[@]}" > "$uscita" 2>&1
  esito=$?
  if [ "$esito" -eq 1 ] && grep -q '^\[  FAILED  \]' "$uscita"; then
    echo "caught: $funzione in double precision ($(grep -o '[0-9]* tests\?, listed below' "$uscita" | cut -d' ' -f1) failing)"
  else
    echo "NOT caught: $funzione in double precision (exit $esito)"
    mancati+=("$funzione")
  fi
done

if [ "${#mancati[@]}" -ne 0 ]; then
  echo "FAIL: the engine tests pass with ${mancati[*]} in double precision"
  exit 1
fi
echo "every swap caught"

#!/usr/bin/env bash
# Usage: scambi.sh PROGRAM LIBRARY...
# PROGRAM is a test binary of the engine. It must pass as it is, and fail
# (exit 1, failed tests) with each LIBRARY loaded ahead of the C library,
# each of which computes one extended-precision function in double precision.
# Names every swap the tests did not notice.
set -u
programma=$1
shift
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT

if ! "$programma" > "$uscita" 2>&1; then
  tail -n 30 "$uscita"
  echo "FAIL: $(basename "$programma") fails without any swap"
  exit 1
fi

mancati=()
for libreria in "$@"; do
  LD_PRELOAD="$libreria" "$programma" > "$uscita" 2>&1
  esito=$?
  nome=$(basename "$libreria" .so)
  if [ "$esito" -eq 1 ] && grep -q '^\[  FAILED  \]' "$uscita"; then
    echo "caught: $nome ($(grep -o '[0-9]* tests\?, listed below' "$uscita" | cut -d' ' -f1) failing)"
  else
    echo "NOT caught: $nome (exit $esito)"
    mancati+=("$nome")
  fi
done

if [ "${#mancati[@]}" -ne 0 ]; then
  echo "FAIL: the engine tests pass with ${mancati[*]} in double precision"
  exit 1
fi
echo "every swap caught"

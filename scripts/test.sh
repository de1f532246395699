#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in the normal build
# (optimised, as Release, with warnings as errors), the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the engine's tests
# under ThreadSanitizer (one checked function evaluated from several threads
# at once), then each fuzz target for a short fixed time. Installs the Debian
# packages it needs when they are missing (run as root, or with sudo
# available).
#
# The program's libraries compile as a few large files each, and the
# sanitizer and fuzz builds keep line tables only (-g1): a report still names
# file and line. The sanitizer tests record eight frames of each
# allocation's stack (ASAN_OPTIONS in the test preset), enough to name the
# allocating call, at a fifth less of the cost of every allocation. The tests run as many at a time as there are cores; those that share a
# virtual X server or mount file systems take turns (their RESOURCE_LOCK).
# While one build's tests run, the next builds are made at a lower priority,
# each writing to build/logs/NAME.log, which is shown when it fails. Any part
# that fails makes the whole fail, once every part under way has ended. At
# the end a table gives each part's elapsed and processor seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev

nuclei=$(nproc)
registri=build/logs
mkdir -p "$registri"
rm -f "$registri"/*.tempi "$registri"/*.log
parti=()

# parte NAME COMMAND...: runs the command in a subshell of its own and
# writes to $registri/NAME.tempi its elapsed seconds and its processor
# seconds (user and system, of everything it ran); its exit status is the
# command's.
parte() {
  local nome=$1
  shift
  local inizio=$EPOCHREALTIME esito=0
  ( esito=0
    "$@" || esito=$?
    times > "$registri/$nome.cpu"  # the second line: what the children used
    exit "$esito" ) || esito=$?
  local cpu=?
  if [ -s "$registri/$nome.cpu" ]; then
    cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } printf "%.0f", s }' \
      "$registri/$nome.cpu")
  fi
  rm -f "$registri/$nome.cpu"
  awk -v n="$nome" -v a="$inizio" -v b="$EPOCHREALTIME" -v c="$cpu" -v e="$esito" \
    'BEGIN { printf "%s %.0f %s %s\n", n, b - a, c, e }' > "$registri/$nome.tempi"
  return "$esito"
}

# in_primo_piano NAME COMMAND...: the part NAME here, its output on the
# terminal; a failure is noted and the script goes on to end the parts in
# the background before it stops.
fallite=()
in_primo_piano() {
  echo "== $1"
  parti+=("$1")
  parte "$@" || fallite+=("$1")
}

# in_sfondo NAME COMMAND...: the part NAME in the background at a lower
# priority, its output into $registri/NAME.log. Sets `sfondo` to its
# process id, for attendi.
# With PRIORITA set, at that niceness instead (0: as the foreground).
in_sfondo() {
  local nome=$1
  parti+=("$nome")
  echo "== $nome: in the background, output in $registri/$nome.log"
  ( renice -n "${PRIORITA:-10}" -p "$BASHPID" >/dev/null; parte "$@" ) > "$registri/$nome.log" 2>&1 &
  sfondo=$!
}

# attendi PID NAME: waits for the background part NAME and says how it
# went; when it failed, shows its output.
attendi() {
  local esito=0
  wait "$1" || esito=$?
  if [ "$esito" -eq 0 ]; then
    echo "== $2: passed"
  else
    echo "== $2: FAILED (exit $esito); its output follows"
    cat "$registri/$2.log"
    fallite+=("$2")
  fi
}

# Stops at the first failure, with every background part ended.
fermati_se_fallito() {
  [ ${#fallite[@]} -eq 0 ] && return 0
  riepilogo
  echo "FAILED: ${fallite[*]}" >&2
  exit 1
}

riepilogo() {
  echo
  echo "== seconds of each part, elapsed and of processor time (a part in the background overlaps others)"
  printf '%-16s %8s %8s %5s\n' part elapsed cpu exit
  local f nome trascorsi cpu esito
  for nome in "${parti[@]}"; do
    f=$registri/$nome.tempi
    [ -s "$f" ] || { printf '%-16s %8s\n' "$nome" unfinished; continue; }
    read -r nome trascorsi cpu esito < "$f"
    printf '%-16s %8s %8s %5s\n' "$nome" "$trascorsi" "$cpu" "$esito"
  done
  printf '%-16s %8s\n' total "$SECONDS"
}

configura() {
  local preset
  for preset in default asan tsan fuzz; do
    cmake --preset "$preset" >/dev/null
  done
}

# The normal build first, with every core.
in_primo_piano configure configura
fermati_se_fallito
in_primo_piano default-build cmake --build --preset default
fermati_se_fallito

# The sanitizer build is made while the normal build's tests run.
in_sfondo asan-build cmake --build --preset asan
costruzioni=$sfondo
in_primo_piano default-tests ctest --preset default -j "$nuclei"
attendi "$costruzioni" asan-build
fermati_se_fallito

# The ThreadSanitizer build (the engine and its tests only) and the fuzz
# targets are made while the sanitizer build's tests run.
in_sfondo tsan+fuzz-build bash -c 'cmake --build --preset tsan && bash scripts/fuzz.sh --build-only'
costruzioni=$sfondo
in_primo_piano asan-tests ctest --preset asan -j "$nuclei"
attendi "$costruzioni" tsan+fuzz-build
fermati_se_fallito

# The ThreadSanitizer tests run beside the fuzz targets, at the same
# priority: a fuzz target has a fixed time however busy the cores are.
PRIORITA=0 in_sfondo tsan-tests ctest --preset tsan -j "$nuclei"
prove_tsan=$sfondo
in_primo_piano fuzzing bash scripts/fuzz.sh 20
attendi "$prove_tsan" tsan-tests
fermati_se_fallito

riepilogo
echo "every part passed"

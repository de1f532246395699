#!/usr/bin/env bash
# Start-up time, side by side under one virtual X server: from launching the
# program to the moment the X server maps its window (bench/avvio.cpp, told by
# the server, no polling), for our window and for a bare Qt 6 window shown the
# same way (bench/finestra_vuota.cpp), both from the Release build of the
# bench preset. Runs alternate between the two, each going first in turn; the
# medians and their ratio are printed.
#   bash bench/startup.sh [RUNS]      (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev libmuparser-dev libxcb1-dev pkg-config \
  xvfb xauth

runs=${1:-21}
cmake --preset bench >/dev/null
cmake --build --preset bench --target funzioni finestra_vuota avvio >/dev/null
out=build/bench
funzioni=${FUNZIONI:-$out/app/funzioni}

guida=$(mktemp)
trap 'rm -f "$guida"' EXIT
cat > "$guida" <<'MISURA'
set -euo pipefail
avvio=$1 funzioni=$2 vuota=$3 runs=$4
export QT_QPA_PLATFORM=xcb

mediana() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

nostri=() vuote=()
for i in $(seq "$runs"); do
  if (( i % 2 )); then
    nostri+=("$("$avvio" "$funzioni")"); sleep 0.2
    vuote+=("$("$avvio" "$vuota")"); sleep 0.2
  else
    vuote+=("$("$avvio" "$vuota")"); sleep 0.2
    nostri+=("$("$avvio" "$funzioni")"); sleep 0.2
  fi
done
m1=$(printf '%s\n' "${nostri[@]}" | mediana)
m2=$(printf '%s\n' "${vuote[@]}" | mediana)
echo "funzioni:       median ${m1} ms  (${nostri[*]})"
echo "finestra vuota: median ${m2} ms  (${vuote[*]})"
awk -v a="$m1" -v b="$m2" 'BEGIN {printf "ratio: %.2f (target: at most 1.20)\n", a / b}'
MISURA

xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$guida" "$out/bench/avvio" "$funzioni" "$out/bench/finestra_vuota" "$runs"

#!/usr/bin/env bash
# Start-up time, side by side under one virtual X server: from process start
# to the first viewable window, for our window and for gnuplot-qt plotting
# x**2. Runs alternate between the two; the medians are printed.
#   bash bench/startup.sh [RUNS]      (default 15; builds nothing: run after a build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages xvfb xauth xdotool gnuplot-qt

runs=${1:-15}
funzioni=${FUNZIONI:-build/default/app/funzioni}
[ -x "$funzioni" ] || { echo "build the program first: $funzioni is missing" >&2; exit 1; }

guida=$(mktemp)
trap 'rm -f "$guida"' EXIT
cat > "$guida" <<'MISURA'
set -euo pipefail
funzioni=$1 runs=$2

# Milliseconds from launching COMMAND... to a viewable window whose name
# matches PATTERN; the program is then ended.
misura() {
  local nome=$1
  shift
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  local pid=$!
  until xdotool search --onlyvisible --name "$nome" >/dev/null 2>&1; do :; done
  t1=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  pkill -f gnuplot_qt 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 0.3
  echo $(( (t1 - t0) / 1000000 ))
}

mediana() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

nostri=() gnuplot=()
for _ in $(seq "$runs"); do
  nostri+=("$(misura 'Grafici di funzioni' env QT_QPA_PLATFORM=xcb "$funzioni")")
  gnuplot+=("$(misura 'Gnuplot' gnuplot -persist -e 'set term qt; plot x**2')")
done
m1=$(printf '%s\n' "${nostri[@]}" | mediana)
m2=$(printf '%s\n' "${gnuplot[@]}" | mediana)
echo "funzioni:   median ${m1} ms  (${nostri[*]})"
echo "gnuplot-qt: median ${m2} ms  (${gnuplot[*]})"
awk -v a="$m1" -v b="$m2" 'BEGIN {printf "ratio: %.2f (target: at most 0.50)\n", a / b}'
MISURA

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$guida" "$funzioni" "$runs"

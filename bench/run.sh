#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the table of bench/README.md.
#   bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev libmuparser-dev libxcb1-dev pkg-config python3

cmake --preset bench >/dev/null
cmake --build --preset bench
out=build/bench
# The repetitions of all benchmarks are run in a random order, so that a
# busier moment of the machine does not fall on one row alone.
"$out/bench/bench_engine" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true \
  --benchmark_format=json --benchmark_out="$out/engine.json" --benchmark_out_format=json >/dev/null
"$out/bench/bench_plot" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/plot.json" --benchmark_out_format=json >/dev/null
python3 bench/tabella.py "$out/engine.json" "$out/plot.json"

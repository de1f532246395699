#!/usr/bin/env bash
# Branch coverage of engine/ by the engine's own tests: a throw-away build at
# -O0 with --coverage in build/coverage (NDEBUG, as the program is built, so
# that assertions are no branches), one run of engine_tests, and gcov's
# counts of every engine file summed over all the objects that hold a copy
# of it (inline functions live in the tests' objects too). Prints the figure
# with and without the edges by which an exception leaves a call, then each
# branch never taken that is no such edge.
#   bash scripts/coverage.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev python3

build=build/coverage
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUNZIONI_GUI=OFF -DFUNZIONI_TESTS_PACCHETTO=OFF \
  "-DCMAKE_CXX_FLAGS=-O0 --coverage -fprofile-update=atomic -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$build" --target engine_tests
find "$build" -name '*.gcda' -delete
"$build/tests/engine/engine_tests" >/dev/null

json=$(mktemp -d)
trap 'rm -rf "$json"' EXIT
(cd "$json" && gcov --json-format -b -p "$OLDPWD/$build"/engine/CMakeFiles/FCALCD.dir/*.o \
   "$OLDPWD/$build"/tests/engine/CMakeFiles/engine_tests.dir/*.o >/dev/null 2>&1)
python3 - "$json" "$PWD/engine/" <<'EOF'
import collections, glob, gzip, json, sys
rami = collections.defaultdict(lambda: [0, False])  # (file, line, branch) -> [count, exception edge]
for percorso in glob.glob(sys.argv[1] + "/*.json.gz"):
    for f in json.load(gzip.open(percorso))["files"]:
        if not f["file"].startswith(sys.argv[2]):
            continue
        for riga in f["lines"]:
            for k, ramo in enumerate(riga["branches"]):
                r = rami[(f["file"][len(sys.argv[2]):], riga["line_number"], k)]
                r[0] += ramo["count"]
                r[1] = ramo["throw"]
def cifra(scelti):
    presi = sum(1 for r in scelti if r[0] > 0)
    return f"{presi}/{len(scelti)} ({100 * presi / len(scelti):.2f}%)"
print("engine/ branches taken:", cifra(list(rami.values())))
print("without the exception edges of calls:", cifra([r for r in rami.values() if not r[1]]))
for (nome, riga, k), r in sorted(rami.items()):
    if r[0] == 0 and not r[1]:
        print(f"  never taken: engine/{nome}:{riga}, branch {k}")
EOF

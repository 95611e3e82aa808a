#!/usr/bin/env bash
# Builds the benchmarks and, once per build directory, the large database; then measures
# each target against its floor in the same run and prints every ratio on its own line,
# and runs the soak. Exits non-zero when a target or the soak is missed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
cmake --build build --target store_bench cold_start_bench soak large_database || exit 1
database=build/bench-data/Tomevia.tmv
status=0
build/bin/store_bench --database="$database" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true || status=1
build/bin/cold_start_bench --database="$database" || status=1
build/bin/soak --database="$database" 10000 || status=1
exit "$status"

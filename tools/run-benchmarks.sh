#!/usr/bin/env bash
# Builds the benchmarks and, once per build directory, the large database; then measures
# each target against its floor in the same run and prints every ratio on its own line,
# runs the soak, and times both readers on a crafted oversized page. Exits non-zero when a
# target or the soak is missed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
cmake --build build --target store_bench cold_start_bench soak large_database oversized_page || exit 1
database=build/bench-data/Tomevia.tmv
status=0
# The store's figures come from a copy on a memory file system where there is room for one:
# waits for the disk would blur every ratio of file work to its floor.
store_database="$database"
if [ -d /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $(( $(stat -c %s "$database") / 1024 * 2 )) ]; then
  shm="$(mktemp -d /dev/shm/folivane-bench-XXXXXX)"
  trap 'rm -rf "$shm"' EXIT
  cp "$database" "$shm/Tomevia.tmv"
  store_database="$shm/Tomevia.tmv"
fi
build/bin/store_bench --database="$store_database" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || status=1
build/bin/cold_start_bench --database="$database" || status=1
build/bin/soak --database="$database" 10000 || status=1
# A crafted page that decodes to 512 MiB: time to idle and peak memory after one press.
for program in TomeviaL TomeviaW; do
  [ -x "build/bin/oversized_page_$program" ] || continue
  build/bin/oversized_page "$program" zeros || status=1
  build/bin/oversized_page "$program" letters || status=1
done
exit "$status"

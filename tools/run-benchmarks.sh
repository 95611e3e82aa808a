#!/usr/bin/env bash
# Builds the benchmarks and, once per build directory, the large database; then measures
# each target against its floor in the same run and prints every ratio on its own line (the
# store's once per file system, each run headed by the file system it ran on), runs the
# soak, and times both readers on a crafted oversized page. Exits non-zero when a target or
# the soak is missed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
cmake --build build --target store_bench cold_start_bench soak large_database oversized_page || exit 1
database=build/bench-data/Tomevia.tmv
status=0
# The store's figures, each against its floor on the same file system: once on a copy on a
# memory file system where there is room for one, where no wait for the disk blurs a ratio of
# file work to its floor, and once on the file system of the build folder, a disk as a user
# has one.
store_bench() {
  echo "== store benchmarks on $1"
  build/bin/store_bench --database="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || status=1
}
file_system() { df -PT "$1" | awk 'NR == 2 { print $2 }'; }
if [ -d /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt $(( $(stat -c %s "$database") / 1024 * 2 )) ]; then
  shm="$(mktemp -d /dev/shm/folivane-bench-XXXXXX)"
  trap 'rm -rf "$shm"' EXIT
  cp "$database" "$shm/Tomevia.tmv"
  store_bench "the memory file system ($(file_system "$shm"), $shm)" "$shm/Tomevia.tmv"
  rm -rf "$shm"
fi
store_bench "the build folder's file system ($(file_system "$(dirname "$database")"), $(dirname "$database"))" "$database"
build/bin/cold_start_bench --database="$database" || status=1
build/bin/soak --database="$database" 10000 || status=1
# A crafted page that decodes to 512 MiB: time to idle and peak memory after one press.
for program in TomeviaL TomeviaW; do
  [ -x "build/bin/oversized_page_$program" ] || continue
  build/bin/oversized_page "$program" zeros || status=1
  build/bin/oversized_page "$program" letters || status=1
done
exit "$status"

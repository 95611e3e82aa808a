#!/usr/bin/env bash
# Builds the store fuzzer (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer),
# runs every case of the seed corpus once, then fuzzes for the given number of seconds
# (60 unless told). New inputs go to a scratch copy; the committed corpus stays as it is.
# A crash is saved as crash-* in the project folder: add it to tests/fuzz/corpus/.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DFOLIVANE_READERS=OFF -DFOLIVANE_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
cmake --build build-fuzz --target store_fuzzer make_fuzz_corpus
ctest --test-dir build-fuzz -R store_fuzzer_corpus --output-on-failure

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus"
cp tests/fuzz/corpus/* "$scratch/corpus/"
status=0
# The fuzzer works in a program folder of its own: its crashes are saved here all the same.
build-fuzz/bin/store_fuzzer -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$PWD/" \
  "$scratch/corpus" > "$scratch/fuzz.log" 2>&1 || status=$?
grep -E "DONE|stat::number_of_executed_units|ERROR|SUMMARY|^artifact_prefix|Test unit written" "$scratch/fuzz.log" || true
exit "$status"

#!/usr/bin/env bash
# Builds everything and runs all tests: the g++ build with the flags of the
# main job's release build and warnings as errors, then the non-UI targets
# under AddressSanitizer and UndefinedBehaviorSanitizer with clang, and every
# fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
fuzz_seconds=${YQ_FUZZ_SECONDS:-20}

bash scripts/setup.sh
# Services the tests need (started here, stopped when the run ends).
source scripts/services.sh
trap yq_services_stop EXIT
yq_services_start

# The release build's flags (those of scripts/run.sh), so that a warning that
# only its optimisation draws stops the tests too.
echo "== build (g++, release flags, warnings are errors)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DYQ_WERROR=ON
cmake --build build/test -j "$jobs"
echo "== tests"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 600

echo "== build (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)"
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DYQ_WITH_UI=OFF -DYQ_SANITIZE=ON -DYQ_FUZZ=ON -DYQ_BUILD_BENCH=OFF
cmake --build build/asan -j "$jobs"
echo "== tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 900

echo "== fuzzing (${fuzz_seconds} s per target)"
mkdir -p build/asan/fuzz-runs
fail=0
pids=()
while read -r target; do
  [ -n "$target" ] || continue
  mkdir -p "build/asan/fuzz-runs/$target" "build/asan/fuzz-seeds/$target"
  (
    cd build/asan/fuzz-runs
    "$root/build/asan/bin/$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$target" "$root/build/asan/fuzz-seeds/$target" > "$target.log" 2>&1
  ) &
  pids+=("$!:$target")
  # Keep the machine's cores busy, not oversubscribed.
  while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
done < build/asan/fuzz-targets.txt
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; target=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $target: $(grep -E 'stat::number_of_executed_units' "build/asan/fuzz-runs/$target.log" | awk '{print $2}') runs, no failure"
  else
    echo "fuzz $target: FAILED"; tail -n 60 "build/asan/fuzz-runs/$target.log"; fail=1
  fi
done
exit $fail

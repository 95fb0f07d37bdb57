#!/usr/bin/env bash
# Builds corvAsm and its tests, then runs every test twice: in the optimised
# build (build/, the compiler CXX names, default c++) and in an
# AddressSanitizer + UndefinedBehaviorSanitizer build compiled by clang++
# (build-asan/; SANITIZE_CXX names another), so that every change is built
# by two compilers.
#
# The two builds run side by side, and then the two suites: the end of each
# (its longest files, its link, its slowest tests) leaves cores idle that
# the other one fills. Each writes to its own log, printed when it ends.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"
tools/setup.sh test
# The tests are asked for by name: "./run.sh" builds the same folder without them.
tools/configure.sh build -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=ON
# Each process of the sanitizer build starts slowly, so its suite runs as a
# few processes of many tests each.
CXX="${SANITIZE_CXX:-clang++}" tools/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORV_SANITIZE=ON \
  -DCORV_TEST_SHARDS=16

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Runs the commands of each step side by side, one log each; prints every
# log in order and fails when any command failed.
side_by_side() {  # step name, then "command" words per job, jobs separated by ";;"
  local step="$1"; shift
  local pids=() names=() current=() n=0
  run_job() {
    local log="$logs/$step.$n"
    names+=("$log")
    ("${current[@]}") >"$log" 2>&1 &
    pids+=($!)
    n=$((n + 1))
    current=()
  }
  for word in "$@"; do
    if [ "$word" = ";;" ]; then run_job; else current+=("$word"); fi
  done
  [ ${#current[@]} -gt 0 ] && run_job
  local failed=0 i
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
  done
  for i in "${!names[@]}"; do cat "${names[$i]}"; done
  return "$failed"
}

side_by_side build cmake --build build -j "$jobs" ";;" cmake --build build-asan -j "$jobs"
side_by_side test \
  bash -c "cd build && ctest --output-on-failure -j $jobs" ";;" \
  bash -c "cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $jobs"

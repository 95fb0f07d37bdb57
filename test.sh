#!/usr/bin/env bash
# Builds corvAsm and its tests, then runs every test twice: in the optimised
# build (build/, the compiler CXX names, default c++) and in an
# AddressSanitizer + UndefinedBehaviorSanitizer build compiled by clang++
# (build-asan/; SANITIZE_CXX names another), so that every change is built
# by two compilers.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"
# Each suite runs as a few processes per core, each one shard of the tests:
# a process per test would spend more time starting than testing.
shards=$((4 * jobs))
tools/setup.sh test
# The tests are asked for by name: "./run.sh" builds the same folder without them.
tools/configure.sh build -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=ON -DCORV_TEST_SHARDS="$shards"
cmake --build build -j "$jobs"
# The release suite runs while the sanitizer build compiles: each fills the
# cores the other leaves idle (a suite's last shards, a build's last units
# and links). Its report is printed once the build is done.
release_log="build/release-suite.log"
ctest --test-dir build --output-on-failure -j "$jobs" >"$release_log" 2>&1 &
release_suite=$!
trap 'kill "$release_suite" 2>/dev/null || true' EXIT
CXX="${SANITIZE_CXX:-clang++}" tools/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORV_SANITIZE=ON \
  -DCORV_TEST_SHARDS="$shards" -DCORV_BENCH=OFF
cmake --build build-asan -j "$jobs"
release_status=0
wait "$release_suite" || release_status=$?
trap - EXIT
cat "$release_log"
[ "$release_status" -eq 0 ] || { echo "test.sh: the release suite failed" >&2; exit "$release_status"; }
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")

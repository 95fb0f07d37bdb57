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
(cd build && ctest --output-on-failure -j "$jobs")
# The two builds run one after the other: side by side they took longer
# (bench/README.md).
CXX="${SANITIZE_CXX:-clang++}" tools/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORV_SANITIZE=ON \
  -DCORV_TEST_SHARDS="$shards" -DCORV_BENCH=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")

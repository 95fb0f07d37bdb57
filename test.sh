#!/usr/bin/env bash
# Builds corvAsm and its tests, then runs every test twice: in the optimised
# build and in an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"
# The tests are asked for by name: "./run.sh" builds the same folder without them.
tools/setup.sh --profiled build -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=ON
(cd build && ctest --output-on-failure -j "$jobs")
# Each process of the sanitizer build starts slowly, so its suite runs as a
# few processes of many tests each.
tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORV_SANITIZE=ON -DCORV_TEST_SHARDS=8
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")

#!/usr/bin/env bash
# Usage: fuzz/run.sh SECONDS
# Builds the libFuzzer target (clang, address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs it for SECONDS on the seed corpus.
# Environment: FUZZ_JOBS (parallel workers, default 1; more than one runs in
# fork mode and keeps going after a crash), FUZZ_MAX_LEN (default 8192),
# FUZZ_ARGS (options given before every input, such as "-cv:cv6752 -g"; each
# set of options keeps a corpus and artifacts folder of its own).
# Findings are written to build-fuzz/artifacts/; copy each into
# tests/regressions/ once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: fuzz/run.sh SECONDS}"
jobs="${FUZZ_JOBS:-1}"
max_len="${FUZZ_MAX_LEN:-8192}"
build=build-fuzz

# The newest clang on the machine (FUZZ_CXX overrides): libFuzzer comes with
# its compiler-rt package.
compiler="${FUZZ_CXX:-}"
if [ -z "$compiler" ]; then
  for candidate in clang++-18 clang++-17 clang++-16 clang++-15 clang++; do
    if command -v "$candidate" >/dev/null; then compiler="$candidate"; break; fi
  done
fi
if [ -z "$compiler" ]; then
  echo "fuzz/run.sh: clang is needed (apt-get install clang-16 libclang-rt-16-dev)" >&2
  exit 1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_CXX_FLAGS="-O1 -g" -DCORV_FUZZ=ON -DCORV_TESTS=OFF -DCORV_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target fuzz_pipeline corvAsm

# The working corpus grows across runs; the seeds are copied in each time.
suffix=$(printf '%s' "${FUZZ_ARGS:-}" | tr -c 'A-Za-z0-9.-' '_')
suffix="${suffix:+_$suffix}"
corpus="$build/corpus$suffix"
artifacts="$build/artifacts$suffix"
mkdir -p "$corpus" "$artifacts"
for seed in fuzz/corpus/*.s tests/encodings/*.s examples/*.s tests/regressions/*.s; do
  [ -f "$seed" ] && cp -f "$seed" "$corpus/seed_$(basename "$seed")"
done

options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len"
         -dict=fuzz/corvasm.dict -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  options+=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/fuzz_pipeline" "${options[@]}" "$corpus"

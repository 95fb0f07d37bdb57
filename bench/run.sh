#!/usr/bin/env bash
# Usage: bench/run.sh [RUNS]
# Builds the release configuration (-O2, no sanitizers) into build-bench/,
# generates sources of 100,000 and 1,000,000 lines and times corvAsm on each
# with "-a" (analyzer off), with the analyzer on, and with "-g", RUNS times
# each (default 5), on one core (BENCH_CORE, default 0). Prints the median source lines per second,
# the peak memory and the growth from the small to the large source, and
# checks them against the targets:
#   "-a" >= 2,000,000 lines/s, analyzer on >= 1,000,000 lines/s,
#   peak memory < 300 bytes per source line, large/small time <= 11.
# Then the same for a generation-B source on cv6752 (see its section below).
# Exit status 0 when every target is met, 1 otherwise.
set -euo pipefail
export LC_ALL=C  # a decimal point in $EPOCHREALTIME
cd "$(dirname "$0")/.."
runs="${1:-5}"
build=build-bench
sizes=(100000 1000000)

if [ ! -x /usr/bin/time ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y time >/dev/null
  else
    echo "bench/run.sh: /usr/bin/time is needed (apt-get install time)" >&2
    exit 1
  fi
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF -DCORV_SANITIZE=OFF \
  -DCORV_FUZZ=OFF -DCORV_BENCH=ON >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target corvAsm gensource >/dev/null

work="$build/bench-work"
mkdir -p "$work"
for size in "${sizes[@]}"; do
  [ -f "$work/src_$size.s" ] || "$build/gensource" "$size" --seed 7 --out "$work/src_$size.s"
done

# The shell pins itself to one core once, so that every run inherits the core
# and no pinning or timing program starts inside the timed interval.
if command -v taskset >/dev/null; then taskset -cp "${BENCH_CORE:-0}" $$ >/dev/null; fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

fail_run() {
  echo "bench/run.sh: corvAsm failed on $1:" >&2
  tail -5 "$work/log" >&2
  exit 1
}

# One timed run of corvAsm itself: prints its wall time in seconds.
timed_run() {
  local source="$1"; shift
  local start end
  start=$EPOCHREALTIME
  "$build/corvAsm" "$@" -o:"$work/out.o" "$source" >"$work/log" || fail_run "$source ($*)"
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# One run under /usr/bin/time: prints the peak resident memory in kilobytes.
peak_kilobytes() {
  local source="$1"; shift
  /usr/bin/time -f "%M" -o "$work/mem" "$build/corvAsm" "$@" -o:"$work/out.o" "$source" >"$work/log" ||
    fail_run "$source ($*)"
  tail -1 "$work/mem"
}

declare -A seconds memory
modes=("-a" "analyzer" "-g")
printf "%-10s %-9s %10s %14s %10s %12s\n" lines mode median_s lines_per_s peak_MB bytes_per_line
for size in "${sizes[@]}"; do
  for mode in "${modes[@]}"; do
    flags=()
    [ "$mode" = "analyzer" ] || flags=("$mode")
    : >"$work/times"
    for _ in $(seq "$runs"); do
      timed_run "$work/src_$size.s" "${flags[@]}" >>"$work/times"
    done
    seconds[$size$mode]=$(median <"$work/times")
    memory[$size$mode]=$(peak_kilobytes "$work/src_$size.s" "${flags[@]}")
    awk -v n="$size" -v m="$mode" -v s="${seconds[$size$mode]}" -v kb="${memory[$size$mode]}" \
      'BEGIN { printf "%-10d %-9s %10.3f %14.0f %10.1f %12.1f\n", n, m, s, n / s, kb / 1024, kb * 1024 / n }'
  done
done

failed=0
check() {  # description, awk condition over the variables given
  local description="$1" condition="$2"; shift 2
  if awk "$@" "BEGIN { exit !($condition) }"; then
    echo "PASS  $description"
  else
    echo "FAIL  $description"
    failed=1
  fi
}
small=${sizes[0]}
large=${sizes[1]}
echo
for size in "${sizes[@]}"; do
  check "$size lines, -a: >= 2,000,000 lines/s" "n / s >= 2000000" -v n="$size" -v s="${seconds[${size}-a]}"
  check "$size lines, analyzer: >= 1,000,000 lines/s" "n / s >= 1000000" -v n="$size" -v s="${seconds[${size}analyzer]}"
  for mode in "${modes[@]}"; do
    check "$size lines, $mode: peak memory < 300 bytes/line" "kb * 1024 / n < 300" -v n="$size" \
      -v kb="${memory[$size$mode]}"
  done
done
for mode in "${modes[@]}"; do
  check "$mode: time($large) / time($small) <= 11" "l / s <= 11" -v l="${seconds[$large$mode]}" \
    -v s="${seconds[$small$mode]}"
  awk -v l="${seconds[$large$mode]}" -v s="${seconds[$small$mode]}" -v m="$mode" \
    'BEGIN { printf "      %s growth: %.2fx\n", m, l / s }'
done

# ---- Generation B -----------------------------------------------------------
# The same kind of source written in generation-B mnemonics and operand forms
# (gensource --chip), timed on a generation-B chip with "-a" and with the
# analyzer on, beside the default chip's figures above. Targets: generation B
# no slower per line than the default chip in either mode, and its analyzer
# figure within 10 % of the default chip's.
gen_b_chip=cv6752
gen_b_modes=("-a" "analyzer")

gen_b_sources() {
  local size
  for size in "${sizes[@]}"; do
    [ -f "$work/src_b_$size.s" ] ||
      "$build/gensource" "$size" --seed 7 --chip "$gen_b_chip" --out "$work/src_b_$size.s"
  done
}

gen_b_measure() {
  local size mode
  echo
  echo "generation B, -cv:$gen_b_chip:"
  printf "%-10s %-9s %10s %14s %10s %12s\n" lines mode median_s lines_per_s peak_MB bytes_per_line
  for size in "${sizes[@]}"; do
    for mode in "${gen_b_modes[@]}"; do
      local flags=("-cv:$gen_b_chip")
      [ "$mode" = "analyzer" ] || flags+=("$mode")
      : >"$work/times"
      for _ in $(seq "$runs"); do
        timed_run "$work/src_b_$size.s" "${flags[@]}" >>"$work/times"
      done
      seconds[b$size$mode]=$(median <"$work/times")
      memory[b$size$mode]=$(peak_kilobytes "$work/src_b_$size.s" "${flags[@]}")
      awk -v n="$size" -v m="$mode" -v s="${seconds[b$size$mode]}" -v kb="${memory[b$size$mode]}" \
        'BEGIN { printf "%-10d %-9s %10.3f %14.0f %10.1f %12.1f\n", n, m, s, n / s, kb / 1024, kb * 1024 / n }'
    done
  done
}

gen_b_checks() {
  local size mode
  for size in "${sizes[@]}"; do
    for mode in "${gen_b_modes[@]}"; do
      check "$size lines, $mode: generation B no slower per line than the default chip" "b <= a" \
        -v a="${seconds[$size$mode]}" -v b="${seconds[b$size$mode]}"
      check "$size lines, $mode, generation B: peak memory < 300 bytes/line" "kb * 1024 / n < 300" \
        -v n="$size" -v kb="${memory[b$size$mode]}"
    done
    check "$size lines, analyzer: generation B within 10 % of the default chip" "b <= a * 1.1" \
      -v a="${seconds[${size}analyzer]}" -v b="${seconds[b${size}analyzer]}"
  done
}

gen_b_sources
gen_b_measure
echo
gen_b_checks
# ---- end of generation B ----------------------------------------------------

exit "$failed"

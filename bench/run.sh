#!/usr/bin/env bash
# Usage: bench/run.sh [RUNS]
#        bench/run.sh --scaling [RUNS]
# With --scaling, builds as below and runs only the scaling sweep and its
# targets against the system assembler (bench/scaling.sh, RUNS default 3).
# Builds the release configuration as ./run.sh does (-O2, link-time
# optimisation, no sanitizers) into build-bench/ and times corvAsm beside the
# system assembler (AS, default "as", x86-64) at equal instructions: the
# generated sources of 200,000 and 1,000,000 lines and 64 generated files of
# 50,000 lines in one invocation, each against a file of as many
# "addl %eax, %ebx" instructions, with "-a" (analyzer off), with the analyzer
# on, and with "-g" (beside "as -g"). Runs are interleaved (corvAsm, as,
# corvAsm, ...), RUNS of each (default 5), on one core (BENCH_CORE, default
# 0); times are medians, peak memory the median of RUNS more runs under
# /usr/bin/time. Targets:
#   time against the system assembler: "-a" at most 1.0x, the analyzer and
#     "-g" at most 1.5x, at both sizes and for the 64 files;
#   peak memory at 1,000,000 lines at most 100 bytes per source line, in
#     each mode;
#   the 64 files in one invocation: peak memory at most the largest of them
#     alone + 20 % (a file of 50,000 lines peaks at about 7.4 MB, and where
#     the kernel places huge pages moves a peak by up to a megabyte).
# Shown without a target: the same kind of source written for generation B
# (cv6752), each run in turn with a default-chip run, and a uniform source
# of one instruction a line beside the system assembler. Any run that
# reports an error fails the bench. Last, the bench's tables of "Today's
# figures" in bench/README.md, as they stand there.
# Exit status 0 when every target is met, 1 otherwise.
set -euo pipefail
export LC_ALL=C  # a decimal point in $EPOCHREALTIME
cd "$(dirname "$0")/.."
scaling=0
if [ "${1:-}" = "--scaling" ]; then scaling=1; shift; fi
runs="${1:-$([ "$scaling" = 1 ] && echo 3 || echo 5)}"
build=build-bench
system_as="${AS:-as}"
sizes=(200000 1000000)
modes=("-a" "analyzer" "-g")
multi_count=64
multi_lines=50000

if [ ! -x /usr/bin/time ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y time >/dev/null
  else
    echo "bench/run.sh: /usr/bin/time is needed (apt-get install time)" >&2
    exit 1
  fi
fi
if ! command -v "$system_as" >/dev/null; then
  echo "bench/run.sh: the system assembler ($system_as) is needed for the targets (apt-get install binutils)" >&2
  exit 1
fi

# The release build as ./run.sh makes it.
tools/configure.sh "$build" -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF -DCORV_SANITIZE=OFF \
  -DCORV_FUZZ=OFF -DCORV_BENCH=ON
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target corvAsm gensource >/dev/null

work="$build/bench-work"
mkdir -p "$work"

# The shell pins itself to one core once, so that every run inherits the core
# and no pinning or timing program starts inside the timed interval.
if command -v taskset >/dev/null; then taskset -cp "${BENCH_CORE:-0}" $$ >/dev/null; fi

if [ "$scaling" = 1 ]; then exec bench/scaling.sh "$build/corvAsm" "$work/scaling" "$runs" "$system_as"; fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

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

# A file of its first line, then one statement repeated `count` times with a
# label every 50 lines.
repeated_source() {  # count, file, first line, statement, label prefix
  [ -f "$2" ] || awk -v n="$1" -v head="$3" -v line="$4" -v p="$5" 'BEGIN {
      print head
      for (i = 1; n > 0; i++) { if (i % 50 == 0) printf "%s%d:\n", p, i; else { print line; n-- } } }' >"$2"
}

# The labels take a prefix, so that files given to one "as" run (which
# reads them as one source) define each label once.
x86_source() {  # instructions, file[, label prefix]
  repeated_source "$1" "$2" ".text" "addl %eax, %ebx" "${3:-L}"
}

# The instructions a corvAsm source assembles: each "||"-joined part of a
# statement, a macro's use counting the instructions of its body.
instruction_count() {  # source
  awk '
    /^[ \t]*\.macro[ \t]/ { name = $2; sub(/,.*/, "", name); inbody = 1; body[name] = 0; next }
    /^[ \t]*\.endm/ { inbody = 0; next }
    /^[ \t]*($|\/\/|\.)/ || /:[ \t]*$/ { next }
    {
      n = gsub(/\|\|/, "&") + 1
      if (inbody) { body[name] += n; next }
      if ($1 in body) n = body[$1]
      total += n
    }
    END { print total + 0 }' "$1"
}

# The same shape in corvAsm's own terms. The generated source varies its
# units, pipes, operands and directives from line to line as a program does,
# and the processor predicts that less well than a line repeated; this row
# shows how much of the ratio that is.
uniform_source() {  # lines, file
  repeated_source "$1" "$2" ".code .text" "IAU.ADD I11, I15, I14" "L"
}

# An error line of corvAsm ("corvAsm: ERROR: ...") or of the system
# assembler ("file:line: Error: ..."); summaries that count no errors pass.
reports_error() {  # log
  grep -qE "ERROR|Error:" "$1"
}

# Runs a command and fails the bench when it reports an error; corvAsm's
# messages go to the log, whose error lines count as well as the status.
checked_run() {  # log, command...
  local log="$1"; shift
  "$@" >"$log" 2>&1 || { echo "bench/run.sh: failed: $*" >&2; tail -5 "$log" >&2; exit 1; }
  if reports_error "$log"; then echo "bench/run.sh: errors reported: $*" >&2; tail -5 "$log" >&2; exit 1; fi
}

wall_seconds() {  # command...
  local start end
  start=$EPOCHREALTIME
  checked_run "$work/runlog" "$@"
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# "peak_kilobytes minor_faults", each the median of RUNS runs under
# /usr/bin/time: where the kernel places the heap's huge pages moves one
# run's peak by up to a megabyte either way.
memory_and_faults() {  # command...
  : >"$work/mems"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%M %R" -o "$work/mem" "$@" >"$work/runlog" 2>&1 ||
      { echo "bench/run.sh: failed: $*" >&2; tail -5 "$work/runlog" >&2; exit 1; }
    if reports_error "$work/runlog"; then echo "bench/run.sh: errors reported: $*" >&2; exit 1; fi
    tail -1 "$work/mem" >>"$work/mems"
  done
  echo "$(awk '{ print $1 }' "$work/mems" | median) $(awk '{ print $2 }' "$work/mems" | median)"
}

corv_flags() {  # mode
  case "$1" in analyzer) ;; *) echo "$1" ;; esac
}
as_flags() {  # mode
  case "$1" in -g) echo "-g" ;; *) ;; esac
}

# ---- Against the system assembler -------------------------------------------
declare -A as_ratio as_corv_bytes as_sys_bytes as_corv_kb
compare_one() {  # key, lines, instructions, mode, corvAsm inputs..., --, as inputs...
  local key="$1" lines="$2" instructions="$3" mode="$4"; shift 4
  local corv_inputs=() as_inputs=()
  while [ "$1" != "--" ]; do corv_inputs+=("$1"); shift; done
  shift
  as_inputs=("$@")
  local as_lines
  as_lines=$(cat "${as_inputs[@]}" | wc -l)
  local corv=("$build/corvAsm" $(corv_flags "$mode") "${corv_inputs[@]}")
  local sys=("$system_as" $(as_flags "$mode") -o "$work/as_out.o" "${as_inputs[@]}")
  : >"$work/corv_times"; : >"$work/as_times"
  for _ in $(seq "$runs"); do
    wall_seconds "${corv[@]}" >>"$work/corv_times"
    wall_seconds "${sys[@]}" >>"$work/as_times"
  done
  local corv_s as_s corv_mem sys_mem
  corv_s=$(median <"$work/corv_times")
  as_s=$(median <"$work/as_times")
  corv_mem=$(memory_and_faults "${corv[@]}")
  sys_mem=$(memory_and_faults "${sys[@]}")
  as_ratio[$key]=$(awk -v c="$corv_s" -v a="$as_s" 'BEGIN { printf "%.2f", c / a }')
  as_corv_kb[$key]=${corv_mem% *}
  as_corv_bytes[$key]=$(awk -v kb="${corv_mem% *}" -v n="$lines" 'BEGIN { printf "%.1f", kb * 1024 / n }')
  as_sys_bytes[$key]=$(awk -v kb="${sys_mem% *}" -v n="$as_lines" 'BEGIN { printf "%.1f", kb * 1024 / n }')
  printf "%-17s %-9s %9s %8.3f %8.3f %7s %11s %11s %10s %10s\n" "$key" "$mode" "$instructions" "$corv_s" "$as_s" \
    "${as_ratio[$key]}" "${as_corv_bytes[$key]}" "${as_sys_bytes[$key]}" "${corv_mem#* }" "${sys_mem#* }"
}

declare -A instructions
for size in "${sizes[@]}"; do
  [ -f "$work/src_$size.s" ] || "$build/gensource" "$size" --seed 7 --out "$work/src_$size.s"
  instructions[$size]=$(instruction_count "$work/src_$size.s")
  x86_source "${instructions[$size]}" "$work/x86_i${instructions[$size]}.s"
done
mkdir -p "$work/multi"
corv_files=()
as_files=()
multi_instructions=0
for i in $(seq "$multi_count"); do
  [ -f "$work/multi/src_$i.s" ] || "$build/gensource" "$multi_lines" --seed "$i" --out "$work/multi/src_$i.s"
  n=$(instruction_count "$work/multi/src_$i.s")
  multi_instructions=$((multi_instructions + n))
  x86_source "$n" "$work/multi/x86_${i}_i$n.s" "F${i}_"
  corv_files+=("$work/multi/src_$i.s")
  as_files+=("$work/multi/x86_${i}_i$n.s")
done
# The largest of the files, for the memory of one file alone.
largest=$(ls -S "${corv_files[@]}" | head -1)
largest_x86=${as_files[$(( $(basename "$largest" .s | cut -d_ -f2) - 1 ))]}

echo "Against the system assembler ($system_as), medians of $runs interleaved runs:"
printf "%-17s %-9s %9s %8s %8s %7s %11s %11s %10s %10s\n" lines mode instrs corv_s as_s ratio corv_B/line \
  as_B/line corv_faults as_faults
for size in "${sizes[@]}"; do
  for mode in "${modes[@]}"; do
    compare_one "$size$mode" "$size" "${instructions[$size]}" "$mode" -o:"$work/out.o" "$work/src_$size.s" -- \
      "$work/x86_i${instructions[$size]}.s"
  done
done
total_lines=$((multi_count * multi_lines))
n=$(instruction_count "$largest")
for mode in "${modes[@]}"; do
  compare_one "${multi_count}x$mode" "$total_lines" "$multi_instructions" "$mode" "${corv_files[@]}" -- "${as_files[@]}"
  compare_one "1x$mode" "$multi_lines" "$n" "$mode" "$largest" -- "$largest_x86"
done
# Shown, not checked: one instruction on each of its lines but the labels,
# so the same count of statements makes equal instructions.
uniform_count="${sizes[-1]}"
uniform_source "$uniform_count" "$work/uniform_i$uniform_count.s"
x86_source "$uniform_count" "$work/x86_i$uniform_count.s"
n=$(wc -l <"$work/uniform_i$uniform_count.s")
for mode in "${modes[@]}"; do
  compare_one "${uniform_count}u$mode" "$n" "$uniform_count" "$mode" -o:"$work/out.o" \
    "$work/uniform_i$uniform_count.s" -- "$work/x86_i$uniform_count.s"
done

# ---- Generation B, shown ------------------------------------------------------
# The same kind of source written in generation-B mnemonics and operand forms
# (gensource --chip), timed on a generation-B chip, each run in turn with a
# default-chip run of the same size and mode, so that a machine whose speed
# drifts does not decide the comparison.
gen_b_chip=cv6752
echo
echo "Generation B, -cv:$gen_b_chip, runs interleaved with the default chip's (shown, not checked):"
printf "%-10s %-9s %10s %10s %7s %12s\n" lines mode default_s gen_b_s ratio bytes_per_line
for size in "${sizes[@]}"; do
  [ -f "$work/src_b_$size.s" ] ||
    "$build/gensource" "$size" --seed 7 --chip "$gen_b_chip" --out "$work/src_b_$size.s"
  for mode in "-a" "analyzer"; do
    default_cmd=("$build/corvAsm" $(corv_flags "$mode") -o:"$work/out.o" "$work/src_$size.s")
    gen_b_cmd=("$build/corvAsm" "-cv:$gen_b_chip" $(corv_flags "$mode") -o:"$work/out.o" "$work/src_b_$size.s")
    : >"$work/default_times"; : >"$work/gen_b_times"
    for _ in $(seq "$runs"); do
      wall_seconds "${default_cmd[@]}" >>"$work/default_times"
      wall_seconds "${gen_b_cmd[@]}" >>"$work/gen_b_times"
    done
    gen_b_mem=$(memory_and_faults "${gen_b_cmd[@]}")
    awk -v n="$size" -v m="$mode" -v a="$(median <"$work/default_times")" -v s="$(median <"$work/gen_b_times")" \
      -v kb="${gen_b_mem% *}" 'BEGIN { printf "%-10d %-9s %10.3f %10.3f %7.2f %12.1f\n", n, m, a, s, s / a, kb * 1024 / n }'
  done
done

# ---- Targets --------------------------------------------------------------------
echo
for key in "${sizes[@]}" "${multi_count}x"; do
  for mode in "${modes[@]}"; do
    case "$mode" in -a) limit=1.0 ;; *) limit=1.5 ;; esac
    label="$key lines"
    [ "$key" = "${multi_count}x" ] && label="$multi_count files"
    check "$label, $mode: at most ${limit}x the time of $system_as" "r <= l" -v r="${as_ratio[$key$mode]}" -v l="$limit"
  done
done
for mode in "${modes[@]}"; do
  check "${sizes[-1]} lines, $mode: peak memory at most 100 bytes/line (${as_corv_bytes[${sizes[-1]}$mode]})" \
    "b <= 100" -v b="${as_corv_bytes[${sizes[-1]}$mode]}"
done
for mode in "${modes[@]}"; do
  check "$multi_count files, $mode: peak memory at most the largest file alone + 20% (${as_corv_kb[${multi_count}x$mode]} against ${as_corv_kb[1x$mode]} KB)" "m <= 1.2 * o" \
    -v m="${as_corv_kb[${multi_count}x$mode]}" -v o="${as_corv_kb[1x$mode]}"
done

# ---- The tables of bench/README.md ------------------------------------------------
grouped() {  # number: thousands grouped with commas
  echo "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta'
}
echo
echo "For bench/README.md:"
echo
echo '| source | `-a` | analyzer | `-g` |'
echo "|---|---|---|---|"
for key in "${sizes[@]}" "${multi_count}x"; do
  label="$(grouped "$key") lines"
  [ "$key" = "${multi_count}x" ] && label="$multi_count files of $(grouped "$multi_lines") lines"
  echo "| $label | ${as_ratio[$key-a]} | ${as_ratio[${key}analyzer]} | ${as_ratio[$key-g]} |"
done
echo
echo '| peak memory | `-a` | analyzer | `-g` |'
echo "|---|---|---|---|"
big="${sizes[-1]}"
echo "| bytes per line, $(grouped "$big") lines (system assembler) | ${as_corv_bytes[$big-a]} (${as_sys_bytes[$big-a]})" \
  "| ${as_corv_bytes[${big}analyzer]} (${as_sys_bytes[${big}analyzer]}) | ${as_corv_bytes[$big-g]} (${as_sys_bytes[$big-g]}) |"
echo "| KB, $multi_count files in one run (the largest alone) | $(grouped "${as_corv_kb[${multi_count}x-a]}")" \
  "($(grouped "${as_corv_kb[1x-a]}")) | $(grouped "${as_corv_kb[${multi_count}xanalyzer]}")" \
  "($(grouped "${as_corv_kb[1xanalyzer]}")) | $(grouped "${as_corv_kb[${multi_count}x-g]}") ($(grouped "${as_corv_kb[1x-g]}")) |"

exit "$failed"

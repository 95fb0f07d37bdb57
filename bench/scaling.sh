#!/usr/bin/env bash
# Usage: bench/scaling.sh CORVASM WORK_DIR [RUNS] [SYSTEM_AS]
# (bench/run.sh --scaling builds the release binary and runs this.)
#
# The scaling sweep: for each kind of item a file can hold many of, times
# corvAsm on sources of n, 4n and 16n items (the least processor seconds of
# RUNS runs, default 3: the run the machine's other work disturbed least)
# and flags any step of 4 times the items whose time grows more than 5
# times, timed again (RUNS more runs of each size) before it is flagged:
# nothing may grow with the square of a file's sections, symbols or
# lines, nor of a run's inputs (one-line files, each with its own "-o:", a
# listing and a dump, whose outputs the driver checks against one
# another). Then the targets, timed side by side with the system assembler
# (SYSTEM_AS, default "as") in runs interleaved RUNS times (median processor
# seconds): 65,000 sections, 320,000 functions with ".Lfunc_begin" and
# 200,000 ".file" entries each within 1.5 times its time, 80,000 includes of
# one header within 2 times (an include costs its file's system calls, on
# both sides). corvAsm runs with its defaults (the analyzer on).
#
# Every timed run lasts a tenth of a second or more, so that a loaded
# machine does not decide a step or a target: a source whose run is shorter
# is run several times in a row (see timed below).
#
# The tables are printed as they stand in bench/README.md.
# Exit status 0 when no step is flagged and every target is met.
set -euo pipefail
export LC_ALL=C
corv="$(realpath "$1")"
work="$2"
runs="${3:-3}"
system_as="${4:-as}"
mkdir -p "$work"
cd "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Processor seconds (user + system) of a run: the machine may be shared,
# and a run's wall time then says more of the others than of it. perf's
# task clock counts them to the microsecond where it may be read; the
# fallback, /usr/bin/time, to the hundredth. The error and warning sources
# end with a non-zero status by design; every other source must assemble
# cleanly.
if perf stat -x, -e task-clock -o cpu true 2>/dev/null && grep -q task-clock cpu; then
  clock=perf
else
  clock=time
fi
# A timed run is as many runs of the command in a row as last a tenth of a
# second together (at most 100), and its figure their time divided by their
# count: a run of a few hundredths of a second alone would be decided by
# what else the machine does at that moment.
timed() {  # expect_clean, command...
  local clean="$1"; shift
  local status
  : >batch
  until awk '{ total += $1 } END { exit !(total >= 0.1 || NR >= 100) }' batch; do
    status=0
    if [ "$clock" = perf ]; then
      perf stat -x, -e task-clock -o cpu "$@" >run.log 2>&1 || status=$?
    else
      /usr/bin/time -f "%U %S" -o cpu "$@" >run.log 2>&1 || status=$?
    fi
    if [ "$clean" = 1 ] && { [ "$status" != 0 ] || grep -qE "ERROR|Error:" run.log; }; then
      echo "bench/scaling.sh: failed: $*" >&2; tail -3 run.log >&2; exit 1
    fi
    if [ "$clock" = perf ]; then
      awk -F, '$3 ~ /^task-clock/ { print $1 / 1000 }' cpu >>batch
    else
      tail -1 cpu | awk '{ print $1 + $2 }' >>batch
    fi
  done
  awk '{ total += $1 } END { printf "%.4f\n", total / NR }' batch
}

# Thousands grouped with commas, as the README writes counts.
grouped() {  # number
  echo "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta'
}

# The README's name of each kind.
label_of() {  # kind
  case "$1" in
    local_labels) echo "local labels" ;;
    external_refs) echo "external references" ;;
    label_differences) echo "label differences" ;;
    set_symbols) echo '`.set` symbols' ;;
    includes) echo '`.include` of one header' ;;
    file_entries) echo '`.file` entries' ;;
    inputs) echo 'inputs of one run, each with `-o:`, `-debug` and `-pp`' ;;
    *) echo "$1" ;;
  esac
}

instruction="IAU.ADD I11, I15, I14"
echo "$instruction" >header.inc
echo "addl %eax, %ebx" >header_x86.inc

# One corvAsm source of `count` items of a kind.
source_of() {  # kind, count, file
  [ -f "$3" ] && return
  awk -v kind="$1" -v n="$2" -v ins="$instruction" 'BEGIN {
    if (kind == "lines") { print ".code .text"; for (i = 0; i < n; i++) print ins }
    else if (kind == "labels") { print ".code .text"; for (i = 0; i < n; i++) printf "L%d:\n%s\n", i, ins }
    else if (kind == "local_labels") { print ".code .text"; for (i = 0; i < n; i++) printf ".L%d:\n%s\n", i, ins }
    else if (kind == "globals") { print ".code .text"; for (i = 0; i < n; i++) printf ".global g%d\ng%d:\n%s\n", i, i, ins }
    else if (kind == "external_refs") { print ".data"; for (i = 0; i < n; i++) printf ".word e%d\n", i }
    else if (kind == "label_differences") {
      print ".data"; print "D0:"; for (i = 1; i <= n; i++) printf "D%d:\n.word D%d-D0\n", i, i }
    else if (kind == "set_symbols") { print ".data"; for (i = 0; i < n; i++) printf ".set S%d %d\n.word S%d\n", i, i, i }
    else if (kind == "macros") {
      print ".code .text"; for (i = 0; i < n; i++) printf ".macro M%d\n%s\n.endm\nM%d\n", i, ins, i }
    else if (kind == "includes") { print ".code .text"; for (i = 0; i < n; i++) print ".include \"header.inc\"" }
    else if (kind == "file_entries") {
      print ".code .text"; for (i = 0; i < n; i++) printf ".file %d \"src%d/f%d.c\"\n", i + 1, i % 100, i; print ins }
    else if (kind == "functions") {
      print ".code .text"
      for (i = 0; i < n; i++) printf ".Lfunc_begin%d:\nf%d:\n%s\n.Lfunc_end%d:\n", i, i, ins, i }
    else if (kind == "sections") { for (i = 0; i < n; i++) printf ".data s%d\n.word 1\n", i }
    else if (kind == "errors") { print ".code .text"; for (i = 0; i < n; i++) print ".word 1" }
    else if (kind == "warnings") { print ".code .text"; for (i = 0; i < n; i++) print ".nowarnend" }
  }' >"$3"
}

# A folder of `count` one-line sources, for the inputs of one run.
inputs_of() {  # count, folder
  [ -d "$2" ] && return
  mkdir -p "$2"
  awk -v n="$1" -v d="$2" -v ins="$instruction" 'BEGIN {
    for (i = 0; i < n; i++) { f = d "/in" i ".s"; print ".code .text\n" ins >f; close(f) } }'
}

# The arguments of corvAsm's run over `count` items of a kind, in `run_args`.
set_run_args() {  # kind, count
  if [ "$1" = inputs ]; then
    inputs_of "$2" "inputs_$2"
    run_args=(-debug -pp)
    for ((i = 0; i < $2; i++)); do run_args+=("-o:inputs_$2/in$i.o" "inputs_$2/in$i.s"); done
  else
    source_of "$1" "$2" "$1_$2.s"
    run_args=(-o:out.o "$1_$2.s")
  fi
}

# The same items for the system assembler, for the targets.
x86_source_of() {  # kind, count, file
  [ -f "$3" ] && return
  awk -v kind="$1" -v n="$2" 'BEGIN {
    if (kind == "includes") { print ".text"; for (i = 0; i < n; i++) print ".include \"header_x86.inc\"" }
    else if (kind == "file_entries") {
      print ".text"; for (i = 0; i < n; i++) printf ".file %d \"src%d/f%d.c\"\n", i + 1, i % 100, i; print "addl %eax, %ebx" }
    else if (kind == "functions") {
      print ".text"
      for (i = 0; i < n; i++) printf ".Lfunc_begin%d:\nf%d:\naddl %%eax, %%ebx\n.Lfunc_end%d:\n", i, i, i }
    else if (kind == "sections") { for (i = 0; i < n; i++) printf ".section .data.s%d,\"aw\"\n.long 1\n", i }
  }' >"$3"
}

# kind and n; the largest source is 16n (the sections' stays below the
# ELF32 limit of 65,280 sections).
sweep=(lines:80000 labels:20000 local_labels:20000 globals:20000 external_refs:20000 label_differences:20000
  set_symbols:20000 macros:10000 includes:5000 file_entries:10000 functions:10000 sections:4000 errors:20000
  warnings:20000 inputs:1000)

failed=0
flagged=()
echo "Scaling sweep ($clock): least processor seconds of $runs runs at n, 4n and 16n items; a step flagged when its time grows more than 5 times, and again when timed anew"
echo
echo "| items | n | n items, s | 4n items, s | 16n items, s | 4n / n | 16n / 4n |"
echo "|---|---|---|---|---|---|---|"
for entry in "${sweep[@]}"; do
  IFS=: read -r kind n <<<"$entry"
  clean=1
  case "$kind" in errors | warnings) clean=0 ;; esac
  # A step above 5 times is timed again, RUNS more runs of each size, each
  # size's least time kept over all its runs: a cost that grows with the
  # square is slow on every run, a run the machine disturbed only on some.
  for factor in 1 4 16; do : >"times_$factor"; done
  for _round in 1 2; do
    times=()
    for factor in 1 4 16; do
      count=$((n * factor))
      set_run_args "$kind" "$count"
      for _ in $(seq "$runs"); do timed "$clean" "$corv" "${run_args[@]}" >>"times_$factor"; done
      times+=("$(sort -n "times_$factor" | head -1)")
    done
    steps=$(awk -v a="${times[0]}" -v b="${times[1]}" -v c="${times[2]}" 'BEGIN { printf "%.2f %.2f", b / a, c / b }')
    awk -v s="$steps" 'BEGIN { split(s, r, " "); exit !(r[1] > 5 || r[2] > 5) }' || break
  done
  awk -v k="$(label_of "$kind")" -v n="$(grouped "$n")" -v a="${times[0]}" -v b="${times[1]}" -v c="${times[2]}" \
    -v s="$steps" 'BEGIN { split(s, r, " "); printf "| %s | %s | %.3f | %.3f | %.3f | %s | %s |\n", k, n, a, b, c, r[1], r[2] }'
  if awk -v s="$steps" 'BEGIN { split(s, r, " "); exit !(r[1] > 5 || r[2] > 5) }'; then
    flagged+=("$(label_of "$kind") ($steps)")
  fi
done
echo
if [ "${#flagged[@]}" = 0 ]; then
  echo "No step is flagged."
else
  failed=1
  printf "FLAGGED: %s\n" "${flagged[@]}"
fi

echo
echo "Targets against the system assembler ($system_as, $clock), median processor seconds of $runs interleaved runs:"
echo
echo "| items | corvAsm, s | system assembler, s | ratio | limit | result |"
echo "|---|---|---|---|---|---|"
# kind:count:limit, at counts where a single run of either assembler lasts a
# tenth of a second or more on an idle machine (the sections' count is near
# the ELF32 limit; corvAsm's run of them is about that long).
targets=(sections:65000:1.5 functions:320000:1.5 file_entries:200000:1.5 includes:80000:2)
for entry in "${targets[@]}"; do
  IFS=: read -r kind count limit <<<"$entry"
  source_of "$kind" "$count" "${kind}_$count.s"
  x86_source_of "$kind" "$count" "x86_${kind}_$count.s"
  : >corv_times; : >as_times
  for _ in $(seq "$runs"); do
    timed 1 "$corv" -o:out.o "${kind}_$count.s" >>corv_times
    timed 1 "$system_as" -o as_out.o "x86_${kind}_$count.s" >>as_times
  done
  line=$(awk -v k="$(grouped "$count") $(label_of "$kind")" -v c="$(median <corv_times)" -v a="$(median <as_times)" \
    -v l="$limit" 'BEGIN {
    r = c / a
    printf "| %s | %.3f | %.3f | %.2f | %.1f | %s |", k, c, a, r, l, (r <= l ? "PASS" : "FAIL") }')
  echo "$line"
  case "$line" in *FAIL*) failed=1 ;; esac
done
exit "$failed"

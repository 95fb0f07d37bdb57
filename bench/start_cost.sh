#!/bin/bash
# Instructions executed by a run whose source is small, where the start of
# the run weighs most: a one-instruction file, and a source of 3,000
# instructions (two to a line, a label every 50 lines) against the system
# assembler on 3,000 lines of x86 "addl %eax, %ebx" (a label every 50 lines).
# Counts come from callgrind (total Ir), the analyzer on.
#
#   bench/start_cost.sh CORVASM [CHIP ...]      (default chips: cv6392 cv6712 cv6752 cv6752-nn)
#
# CORVASM is a path, relative to the folder the script is started from.
# Exit status 2, before anything is measured, when it cannot run or valgrind
# or the system assembler is missing; 2 too when a run fails.
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: bench/start_cost.sh CORVASM [CHIP ...]" >&2
    exit 2
fi
corvasm=$1
shift
if [ ! -f "$corvasm" ] || [ ! -x "$corvasm" ]; then
    echo "start_cost.sh: cannot run $corvasm: not an executable file" >&2
    exit 2
fi
# A bare name would be looked up on PATH, not in this folder.
[[ $corvasm == */* ]] || corvasm=./$corvasm
for tool in valgrind as; do
    command -v "$tool" >/dev/null || { echo "start_cost.sh: $tool is not installed" >&2; exit 2; }
done
chips=("$@")
[ ${#chips[@]} -eq 0 ] && chips=(cv6392 cv6712 cv6752 cv6752-nn)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '.code\nIAU.ADD I1, I2, I3\n' > "$work/one.s"
{
    printf '.code\n'
    for ((line = 0; line < 1500; ++line)); do
        if ((line % 50 == 0)); then printf 'L%d:\n' "$line"; fi
        if ((line % 2 == 0)); then
            printf 'IAU.ADD I1, I2, I3 || SAU.ADD.I32 I4, I5, I6\n'
        else
            printf 'IAU.SUB I7, I8, I9 || LSU0.LD.32 I10, I11\n'
        fi
    done
} > "$work/many.s"
{
    printf '.text\n'
    for ((line = 0; line < 3000; ++line)); do
        if ((line % 50 == 0)); then printf 'L%d:\n' "$line"; fi
        printf 'addl %%eax, %%ebx\n'
    done
} > "$work/x86.s"

# A run that fails or is not counted stops the script with what it printed.
instructions() {
    local log count=""
    if log=$(valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$@" 2>&1 >/dev/null); then
        count=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$log")
    fi
    if [ -z "$count" ]; then
        printf 'start_cost.sh: could not count the instructions of: %s\n%s\n' "$*" "$log" >&2
        exit 2
    fi
    echo "$count"
}

system=$(instructions as "$work/x86.s" -o "$work/x86.o")
echo "system assembler, 3,000 x86 lines: $system"
for chip in "${chips[@]}"; do
    one=$(instructions "$corvasm" -cv:"$chip" "$work/one.s" -o:"$work/one.o")
    many=$(instructions "$corvasm" -cv:"$chip" "$work/many.s" -o:"$work/many.o")
    ratio=$(awk -v a="$many" -v b="$system" 'BEGIN { printf "%.2f", a / b }')
    echo "$chip: one instruction $one, 3,000 instructions $many ($ratio x the system assembler)"
done

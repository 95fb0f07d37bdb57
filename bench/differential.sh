#!/usr/bin/env bash
# Usage: bench/differential.sh OLD_CORVASM NEW_CORVASM [WORK_DIR]
# Runs two builds of corvAsm over the same sources with the same option sets
# and compares, run by run, the exit status, everything printed, the object
# and the listing. Sources: the encoding case files, the regression inputs,
# the examples, the fuzz corpus (and any extra files named in
# DIFF_EXTRA_SOURCES), plus generated sources of both generations written by
# the bench's generator (GENSOURCE, default build/gensource; DIFF_GENERATED
# of each, default 20). Prints one line per differing run and a count;
# exit status 0 when every run is the same.
set -uo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
old="$(realpath "$1")"; new="$(realpath "$2")"
work="${3:-$(mktemp -d)}"
mkdir -p "$work"
work="$(realpath "$work")"
gensource="${GENSOURCE:-build/gensource}"
generated="${DIFF_GENERATED:-20}"

sources=()
for f in tests/encodings/*.s tests/regressions/* examples/*.s fuzz/corpus/* ${DIFF_EXTRA_SOURCES:-}; do
  [ -f "$f" ] && sources+=("$(realpath "$f")")
done
if [ -x "$gensource" ] && [ "$generated" -gt 0 ]; then
  mkdir -p "$work/generated"
  for seed in $(seq "$generated"); do
    for chip in cv6392 cv6752; do
      out="$work/generated/${chip}_$seed.s"
      [ -f "$out" ] || "$gensource" $((seed * 150)) --seed "$seed" --chip "$chip" --out "$out" >/dev/null
      sources+=("$out")
    done
  done
fi

option_sets=("-a" "" "-g -debug" "-cv:cv6752" "-cv:cv6712 -a" "-cv:cv6752-nn" "-cv:cv6752 -g -debug")

# One run: the source's folder as the working folder (includes are found
# there), the outputs in a folder of their own; prints a digest of everything.
run_one() {
  local bin="$1" src="$2" opts="$3" dir="$4"
  rm -rf "$dir"; mkdir -p "$dir"
  # shellcheck disable=SC2086
  (cd "$(dirname "$src")" && timeout 60 "$bin" $opts "$src" -o:"$dir/out.o" >"$dir/stdout" 2>"$dir/stderr" </dev/null; echo "$?" >"$dir/status")
  # The run's own folder names appear in messages and in DWARF: name them alike.
  sed -i "s#$dir#OUT#g" "$dir/stdout" "$dir/stderr"
  for f in status stdout stderr out.o out.log; do
    if [ -f "$dir/$f" ]; then printf '%s %s\n' "$f" "$(sed "s#$dir#OUT#g" "$dir/$f" | md5sum | cut -d' ' -f1)"; fi
  done
}

export old new work
export -f run_one
# One pair of runs per source and option set, as many at once as there are cores.
compare_one() {
  local src="$1" opts="$2" slot
  slot="$work/run_$BASHPID"
  local a b
  a="$(run_one "$old" "$src" "$opts" "$slot/a")"
  b="$(run_one "$new" "$src" "$opts" "$slot/b")"
  if [ "$a" != "$b" ]; then
    echo "differs: $src [$opts]"
    diff <(echo "$a") <(echo "$b") | sed 's/^/    /'
  fi
  echo "ran"
}
export -f compare_one
for src in "${sources[@]}"; do
  for opts in "${option_sets[@]}"; do printf '%s\0%s\0' "$src" "$opts"; done
done | xargs -0 -n 2 -P "$(nproc)" bash -c 'compare_one "$1" "$2"' _ >"$work/report"
grep -v '^ran$' "$work/report"
runs=$(grep -c '^ran$' "$work/report")
differing=$(grep -c '^differs:' "$work/report")
echo "differential: $runs runs, $differing differing"
[ "$differing" -eq 0 ]

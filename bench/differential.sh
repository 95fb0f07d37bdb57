#!/usr/bin/env bash
# Usage: bench/differential.sh OLD_CORVASM NEW_CORVASM [WORK_DIR]
# Runs two builds of corvAsm over the same sources with the same option sets
# and compares, run by run, the exit status, everything printed, the object
# and the listing. Sources: the encoding case files, the regression inputs,
# the tests' inline-expectation sources, the examples, the fuzz corpus (and any extra files named in
# DIFF_EXTRA_SOURCES), generated sources of both generations written by the
# bench's generator (GENSOURCE, default build/gensource, built when missing;
# DIFF_GENERATED of each, default 20, 0 to go without them), and two sets
# the script writes itself: loops whose label lies past section switches in
# their delay slots, and number spellings in every place that reads a
# number. Prints how many sources each set gave, one line per differing run
# and a count; exit status 0 when every run is the same, 1 when a run
# differs, 2 when the comparison cannot be made as asked.
# Paths are taken from the folder the script is started in. A work folder
# the script makes itself is removed when it ends, however it ends; one
# named on the command line is kept.
set -uo pipefail
export LC_ALL=C

refuse() {
  echo "differential: $*" >&2
  exit 2
}

if [ $# -lt 2 ] || [ $# -gt 3 ]; then refuse "usage: bench/differential.sh OLD_CORVASM NEW_CORVASM [WORK_DIR]"; fi
program() {  # path; prints it whole when it is a program
  local path
  path="$(realpath -e -- "$1" 2>/dev/null)" && [ -f "$path" ] && [ -x "$path" ] && printf '%s\n' "$path"
}
old="$(program "$1")" || refuse "no program $1"
new="$(program "$2")" || refuse "no program $2"
gensource="${GENSOURCE:+$(realpath -m -- "$GENSOURCE")}"
extra=()
for f in ${DIFF_EXTRA_SOURCES:-}; do
  [ -f "$f" ] || refuse "DIFF_EXTRA_SOURCES names $f, which is no file"
  extra+=("$(realpath -- "$f")")
done
generated="${DIFF_GENERATED:-20}"
[[ "$generated" =~ ^[0-9]+$ ]] || refuse "DIFF_GENERATED must be a count, not '$generated'"

# The runs of both builds go on in a job of their own, so that an
# interrupted comparison can end all of them before its folder goes.
runs_job=""
made_work=""
cleanup() {
  if [ -n "$runs_job" ]; then
    kill -TERM -- "-$runs_job" 2>/dev/null
    wait "$runs_job" 2>/dev/null
  fi
  [ -z "$made_work" ] || rm -rf -- "$made_work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ $# -eq 3 ]; then
  mkdir -p -- "$3" || refuse "cannot make the work folder $3"
  work="$(realpath -- "$3")"
else
  work="$(mktemp -d)" || refuse "cannot make a work folder"
  made_work="$work"
fi
cd "$(dirname "$0")/.." || refuse "cannot enter the repository"

# The generator of the default road is built when missing, in build/ as it
# is configured, or else configured as ./run.sh configures it. A step that
# fails shows the end of what it printed: the work folder may not outlive it.
build_step() {  # what, command...
  local what="$1" log="$work/gensource-build.log"; shift
  "$@" >>"$log" 2>&1 && return
  tail -n 20 "$log" >&2
  refuse "$what failed"
}
ensure_gensource() {
  if [ -n "$gensource" ]; then
    [ -x "$gensource" ] || refuse "GENSOURCE names $gensource, which is no program (DIFF_GENERATED=0 goes without generated sources)"
    return
  fi
  gensource="$PWD/build/gensource"
  [ -x "$gensource" ] && return
  echo "differential: no build/gensource: building it"
  if [ ! -f build/CMakeCache.txt ]; then
    build_step "configuring build/ (tools/setup.sh run installs what it needs)" \
      tools/configure.sh build -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF
  fi
  build_step "building build/gensource (a build/ configured with -DCORV_BENCH=OFF has none)" \
    cmake --build build --target gensource
  [ -x "$gensource" ] || refuse "the build made no build/gensource"
}

set_names=()
set_counts=()
sources=()
add_set() {  # name, files...
  local name="$1"; shift
  set_names+=("$name")
  set_counts+=("$#")
  sources+=("$@")
}
# A set of the tree's own files: none at all means the tree is not whole.
add_tree_set() {  # name, the files its pattern matched...
  local name="$1" f files=(); shift
  for f in "$@"; do [ -f "$f" ] && files+=("$(realpath -- "$f")"); done
  [ "${#files[@]}" -gt 0 ] || refuse "no $name in $PWD"
  add_set "$name" "${files[@]}"
}

# A set the script writes: one source per template and value, the value in
# place of the template's mark, as <template>_<value>.s in its folder.
write_set() {  # name, folder under the work folder, mark, templates array, values array
  local name="$1" folder="$work/$2" mark="$3" t v files=()
  local -n templates="$4" values="$5"
  mkdir -p "$folder"
  for t in "${!templates[@]}"; do
    for v in "${!values[@]}"; do
      printf '%s' "${templates[$t]//"$mark"/"${values[$v]}"}" >"$folder/${t}_$v.s"
      files+=("$folder/${t}_$v.s")
    done
  done
  add_set "$name" "${files[@]}"
}

add_tree_set "encoding cases" tests/encodings/*.s
add_tree_set "regression inputs" tests/regressions/*
add_tree_set "inline-expectation sources" tests/e2e/symbol_expressions/*.s
add_tree_set "examples" examples/*.s
add_tree_set "fuzz corpus" fuzz/corpus/*
add_set "extra sources" "${extra[@]}"

if [ "$generated" -eq 0 ]; then
  echo "differential: DIFF_GENERATED=0: the generated sources are left out"
  add_set "generated"
else
  ensure_gensource
  mkdir -p "$work/generated"
  files=()
  for seed in $(seq "$generated"); do
    for chip in cv6392 cv6752; do
      out="$work/generated/${chip}_$seed.s"
      if [ ! -f "$out" ]; then
        "$gensource" $((seed * 150)) --seed "$seed" --chip "$chip" --out "$out" >/dev/null ||
          { rm -f "$out"; refuse "$gensource failed on seed $seed, chip $chip"; }
      fi
      files+=("$out")
    done
  done
  add_set "generated" "${files[@]}"
fi

# Loops whose label lies past one or more section switches in the delay
# slots: in the loop's section after leaving it and coming back, in another
# section, nowhere, in data, past .abort or before it, and among NOPs of
# several cycles that a switch splits. Each is written with RPL and RPS and
# each switch; the option sets run them on both generations.
loop_lines=("BRU.RPL I1, I2, L" "BRU.RPS I1, 5, L")
# shellcheck disable=SC2034  # read by write_set, by name
loop_switches=(
  $'.data\n.word 0x11223344\n.code .text'
  $'.code .other\nIAU.ADD I1, I2, I3\nNOP 6\n.code .text'
  $'.section .mine\n.code .text'
  $'.section .mine, "ax", @progbits\nIAU.ADD I4, I5, I6\n.code .text'
  $'.code .text'
  $'.data\n.byte 1\n.code .other\nNOP 6\n.section .mine\n.data\n.short 2\n.code .text'
)
loop_bodies=(
  $'.code .text\nIAU.ADD I4, I5, I6\n{loop}\nIAU.ADD I1, I2, I3\n{switch}\nNOP 2\nL:\nNOP\n{switch}\nIAU.ADD I1, I2, I3\nNOP 2\n{switch}\nIAU.ADD I1, I2, I3 || LSU0.LDIL I7, 0x1234\nNOP 6\n'
  $'.code .text\n{loop}\nNOP 2\n{switch}\nNOP 4\n.code .second\nNOP\nL:\nNOP\n{switch}\nIAU.ADD I1, I2, I3\nNOP 6\n'
  $'.code .text\n{loop}\n{switch}\nNOP 6\n'
  $'.code .text\n{loop}\n{switch}\nNOP 6\n.data\nL:\n.word 1\n'
  $'.code .text\n{loop}\n{switch}\nNOP 6\n.abort\nL:\nNOP\nNOP 6\n'
  $'.code .text\n{loop}\nNOP 3\nL:\nNOP\n{switch}\nIAU.ADD I1, I2, I3\n.abort\nNOP 6\n'
  $'.code .text\n{loop}\nNOP 2\n{switch}\nNOP 3\nL:\nNOP 2\n{switch}\nNOP 3\n{switch}\nNOP 6\n'
  $'.code .second\nL:\nNOP\n{switch}\nIAU.ADD I1, I2, I3\nNOP 5\n.code .text\n{loop}\nNOP 6\n'
)
loop_sources=()
for body in "${loop_bodies[@]}"; do
  for line in "${loop_lines[@]}"; do loop_sources+=("${body//"{loop}"/"$line"}"); done
done
write_set "loop labels" loops "{switch}" loop_sources loop_switches

# Every spelling of a number in every place that reads one.
# shellcheck disable=SC2034  # read by write_set, by name
number_spellings=(5 -5 -0x5 +0x5 -0b101 +0b101 0b-101 0b+101 -0b-1 0b- 0x 0b 12x -5x 0x1G 4294967295 4294967296
  0xFFFFFFFF -0x80000000 -2147483648 -0b10000000000000000000000000000000 0b11111111111111111111111111111111 1.5 1e5 -0)
# shellcheck disable=SC2034  # read by write_set, by name
number_places=(
  $'.data\n.byte {N}\n'
  $'.data\n.short {N}\n'
  $'.data\n.word {N}\n'
  $'.data\n.longlong {N}\n'
  $'.data\n.fill 2, 4, {N}\n'
  $'.set V {N}\n.data\n.word V\n'
  $'.code\nLSU0.LDIL I1, {N}\nNOP 6\n'
  $'.code\nIAU.ADD I1, I2, {N}\nNOP 6\n'
  $'.code\nBRU.RPIM {N}\nNOP 6\n'
  $'.data\n.byte 1\n.align {N}\n.byte 2\n'
  $'.code\nNOP {N}\n'
  $'.file 1 "a.c"\n.code\n.loc 1 {N} 3\nNOP\n'
  $'.file 1 "a.c"\n.code\n.loc {N} 12 3\nNOP\n'
  $'.code\nf:\nNOP 6\n.size f, {N}\n'
)
write_set "number spellings" numbers "{N}" number_places number_spellings

option_sets=("-a" "" "-g -debug" "-cv:cv6752" "-cv:cv6712 -a" "-cv:cv6752-nn" "-cv:cv6752 -g -debug")

for i in "${!set_names[@]}"; do printf 'differential: %5d sources: %s\n' "${set_counts[$i]}" "${set_names[$i]}"; done
printf 'differential: %5d sources in all, %d option sets, %d runs of each build\n' "${#sources[@]}" \
  "${#option_sets[@]}" $((${#sources[@]} * ${#option_sets[@]}))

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
  # Written at once: the runs at work side by side share the report, and
  # lines written one by one would mix with those of another run.
  local said="ran"
  if [ "$a" != "$b" ]; then
    said="differs: $src [$opts]
$(diff <(echo "$a") <(echo "$b") | sed 's/^/    /')
ran"
  fi
  printf '%s\n' "$said"
}
export -f compare_one
set -m
(
  for src in "${sources[@]}"; do
    for opts in "${option_sets[@]}"; do printf '%s\0%s\0' "$src" "$opts"; done
  done | xargs -0 -n 2 -P "$(nproc)" bash -c 'compare_one "$1" "$2"' _ >"$work/report"
) &
runs_job=$!
set +m
wait "$runs_job"
runs_job=""
grep -v '^ran$' "$work/report"
runs=$(grep -c '^ran$' "$work/report")
differing=$(grep -c '^differs:' "$work/report")
echo "differential: $runs runs, $differing differing"
[ "$differing" -eq 0 ]

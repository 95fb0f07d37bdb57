#!/usr/bin/env bash
# Usage: tools/hot_text.sh
# Rewrites tools/hot_text.ld, the linker script that places the code that
# runs of the assembler side by side (see hot_text.py). Run it after changes
# that move much work into new functions: code missing from the script still
# runs, only from the rest of the text. Needs valgrind and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in valgrind python3; do
  command -v "$tool" >/dev/null || { echo "tools/hot_text.sh: $tool is needed" >&2; exit 1; }
done

build=build-hot
work="$build/hot-work"
mkdir -p "$work"
map="$(pwd)/$work/corvAsm.map"
# Built as the release build is, from the training's counts: the functions
# and their clones are those the release build has.
profile=$(tools/train_profile.sh)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF -DCORV_SANITIZE=OFF \
  -DCORV_FUZZ=OFF -DCORV_BENCH=ON -DCORV_HOT_TEXT=OFF -DCORV_PROFILE_USE="$profile" -DCORV_PROFILE_GENERATE= \
  "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-Map,$map" >/dev/null
cmake --build "$build" -j "$(nproc)" --target corvAsm gensource >/dev/null

# Large enough to be read a piece at a time, to prepare the heap's growth
# and to draw a few warnings, as the large files of a build do.
"$build/gensource" 200000 --seed 7 --out "$work/a.s"
"$build/gensource" 3000 --seed 7 --chip cv6752 --out "$work/b.s"
# A build also hands several files to one run.
for seed in 1 2 3; do
  "$build/gensource" 3000 --seed "$seed" --out "$work/f$seed.s"
done
: >"$work/empty.s"

# The modes a build uses, on both generations; messages and status do not
# matter here.
# Several files in one run take no "-o:" (each object is named for its file).
out="-o:$work/out.o"
several="$work/f1.s $work/f2.s $work/f3.s"
runs=(
  "$out -a $work/a.s" "$out $work/a.s" "$out -g $work/a.s"
  "$out -a -cv:cv6752 $work/b.s" "$out -cv:cv6752 $work/b.s" "$out -g -cv:cv6712 $work/b.s"
  "-a $several" "$several" "-g $several"
  "$out $work/empty.s"
)
profiles=()
for i in "${!runs[@]}"; do
  profile="$work/run$i.callgrind"
  # shellcheck disable=SC2086 # each entry is a list of arguments
  valgrind --tool=callgrind --dump-instr=yes --callgrind-out-file="$profile" \
    "$build/corvAsm" ${runs[$i]} >/dev/null 2>&1 || true
  profiles+=("$profile")
done
python3 tools/hot_text.py "$map" "${profiles[@]}" >tools/hot_text.ld
head -2 tools/hot_text.ld

#!/usr/bin/env bash
# Usage: tools/train_profile.sh
# Writes the counts that the release build is optimised from (CMake's
# CORV_PROFILE_USE) into build-train/profile and prints that folder: builds
# corvAsm instrumented into build-train/, then assembles generated sources
# of the default chip and of generation B with the analyzer off, on and with
# "-g", one file a run and several. The counts are written again only when
# the instrumented build or this script changed since they were last written.
set -euo pipefail
cd "$(dirname "$0")/.."
train=build-train
profile="$PWD/$train/profile"

cmake -S . -B "$train" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF -DCORV_SANITIZE=OFF -DCORV_FUZZ=OFF \
  -DCORV_BENCH=ON -DCORV_PROFILE_USE= -DCORV_PROFILE_GENERATE="$profile" >/dev/null
cmake --build "$train" -j "$(nproc)" --target corvAsm gensource >&2

if [ ! -f "$profile/trained" ] || [ "$train/corvAsm" -nt "$profile/trained" ] ||
  [ tools/train_profile.sh -nt "$profile/trained" ]; then
  # Counts add up over runs: a new training starts from none.
  rm -rf "$profile"
  mkdir -p "$profile" "$train/work"
  lines=50000
  "$train/gensource" "$lines" --seed 3 --out "$train/work/default.s"
  "$train/gensource" "$lines" --seed 3 --chip cv6752 --out "$train/work/gen_b.s"
  assemble() {  # options...
    "$train/corvAsm" "$@" -o:"$train/work/out.o" >/dev/null ||
      { echo "tools/train_profile.sh: corvAsm failed: $*" >&2; exit 1; }
  }
  for mode in -a -g ""; do
    assemble $mode "$train/work/default.s"
  done
  for mode in -a ""; do
    assemble $mode -cv:cv6752 "$train/work/gen_b.s"
  done
  # A build also hands several files to one run.
  for seed in 1 2 3; do
    "$train/gensource" 5000 --seed "$seed" --out "$train/work/file$seed.s"
  done
  for mode in -a -g ""; do
    "$train/corvAsm" $mode "$train/work/file1.s" "$train/work/file2.s" "$train/work/file3.s" >/dev/null ||
      { echo "tools/train_profile.sh: corvAsm failed on several files ($mode)" >&2; exit 1; }
  done
  touch "$profile/trained"
fi
echo "$profile"

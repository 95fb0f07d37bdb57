#!/usr/bin/env bash
# Usage: tools/configure.sh <build folder> [CMake arguments...]
# Configures the build folder (Ninja) with the compiler CXX names; without
# CXX a new folder takes the system's c++ and an existing one keeps its own.
# A folder configured before with another compiler is configured afresh
# (its objects are rebuilt, since their commands changed); one configured
# with the same compiler is kept, whatever name CXX gives it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: tools/configure.sh <build folder> [CMake arguments...]}"
shift

# Prints each path a program's name passes through, link by link, up to the
# file it names; folders are resolved, the last part is kept as written.
link_chain() {
  local path="$1" folder target hops=0
  while :; do
    folder="$(cd "$(dirname "$path")" 2>/dev/null && pwd -P)" || return 0
    path="$folder/$(basename "$path")"
    printf '%s\n' "$path"
    [ -L "$path" ] && [ $((hops += 1)) -le 40 ] || return 0
    target="$(readlink "$path")"
    case "$target" in
      /*) path="$target" ;;
      *) path="$(dirname "$path")/$target" ;;
    esac
  done
}

# Whether two compiler paths are one compiler: one leads to the other through
# its links (c++ -> g++ -> g++-12). Two links to one file are not enough: a
# program that tells what to be from the name it was called by (a compiler
# cache's links, clang and clang++) is another compiler under each name.
same_compiler() {
  [ "$1" = "$2" ] && return 0
  local first second
  first="$(link_chain "$1")"
  second="$(link_chain "$2")"
  grep -qxF -- "$(head -n 1 <<<"$first")" <<<"$second" ||
    grep -qxF -- "$(head -n 1 <<<"$second")" <<<"$first"
}

compiler_args=()
if [ -n "${CXX:-}" ]; then
  compiler="$(command -v "$CXX")" || { echo "tools/configure.sh: no compiler $CXX" >&2; exit 1; }
  # CMake wants a full path, or a bare name that it looks up on PATH.
  [[ $compiler == /* ]] || compiler="$PWD/$compiler"
  cache="$build/CMakeCache.txt"
  # CMake stores the compiler as FILEPATH, STRING or, once given again on the
  # command line, UNINITIALIZED: the value counts, not its type.
  stored=""
  [ -f "$cache" ] && stored="$(sed -n '/^CMAKE_CXX_COMPILER:[A-Z]*=/{s///p;q}' "$cache")"
  case "$stored" in
    "" | /*) ;;
    *) stored="$(command -v "$stored")" || stored="" ;;
  esac
  if [ -n "$stored" ] && same_compiler "$stored" "$compiler"; then
    # Named again as the folder has it, so that CMake sees no change.
    compiler="$stored"
  elif [ -f "$cache" ]; then
    rm -rf "$cache" "$build/CMakeFiles"
  fi
  compiler_args=(-DCMAKE_CXX_COMPILER="$compiler")
fi
cmake -S "$root" -B "$build" -G Ninja "${compiler_args[@]}" "$@" >/dev/null

#!/usr/bin/env bash
# Usage: tools/configure.sh <build folder> [CMake arguments...]
# Configures the build folder (Ninja) with the compiler CXX names; without
# CXX a new folder takes the system's c++ and an existing one keeps its own.
# A folder configured before with another compiler is configured afresh
# (its objects are rebuilt, since their commands changed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: tools/configure.sh <build folder> [CMake arguments...]}"
shift
compiler_args=()
if [ -n "${CXX:-}" ]; then
  compiler="$(command -v "$CXX")" || { echo "tools/configure.sh: no compiler $CXX" >&2; exit 1; }
  cache="$build/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -qxF "CMAKE_CXX_COMPILER:FILEPATH=$compiler" "$cache" &&
    ! grep -qxF "CMAKE_CXX_COMPILER:STRING=$compiler" "$cache"; then
    rm -rf "$cache" "$build/CMakeFiles"
  fi
  compiler_args=(-DCMAKE_CXX_COMPILER="$compiler")
fi
cmake -S "$root" -B "$build" -G Ninja "${compiler_args[@]}" "$@" >/dev/null

#!/usr/bin/env bash
# Usage: ./run.sh <file.s> [options]  -- builds corvAsm and assembles the file.
# CXX chooses the compiler (default c++); the build goes to build/.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh <file.s> [options]" >&2
  exit 1
fi
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/setup.sh" run
"$root/tools/configure.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF >&2
cmake --build "$root/build" -j "$(nproc)" --target corvAsm >&2
exec "$root/build/corvAsm" "$@"

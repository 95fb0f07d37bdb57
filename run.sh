#!/usr/bin/env bash
# Usage: ./run.sh <file.s> [options]  -- builds corvAsm and assembles the file.
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh <file.s> [options]" >&2
  exit 1
fi
tools/setup.sh --profiled build -DCMAKE_BUILD_TYPE=Release -DCORV_TESTS=OFF >&2
exec build/corvAsm "$@"

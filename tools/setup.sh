#!/usr/bin/env bash
# Usage: tools/setup.sh run|test
# Installs, through apt-get, what ./run.sh ("run") or ./test.sh ("test")
# needs and the machine lacks. When nothing is missing it does nothing (and
# needs no root).
#   run:  cmake, ninja, a C++ compiler ($CXX, default c++), Boost's headers
#   test: the same, and GoogleTest, binutils (readelf), llvm (llvm-dwarfdump)
#         and clang++ with its sanitizer run-time and lld (the sanitizer
#         build, whose large test program lld links quickly)
set -euo pipefail
what="${1:-}"
case "$what" in
  run | test) ;;
  *) echo "usage: tools/setup.sh run|test" >&2; exit 2 ;;
esac

missing=()
need() {  # package, test command...
  local package="$1"; shift
  "$@" >/dev/null 2>&1 || missing+=("$package")
}
have() { command -v "$1"; }
# A header the compiler finds: where the packages put it, or else wherever
# the compiler looks.
compiler_finds() {  # compiler, header
  [ -f "/usr/include/$2" ] && return 0
  command -v "$1" && echo "#include <$2>" | "$1" -E -x c++ - -o /dev/null
}
clang_sanitizer_runtime() {
  compgen -G "$(clang++ -print-runtime-dir)/libclang_rt.asan*" ||
    compgen -G "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.asan*"
}

cxx="${CXX:-c++}"
case "$cxx" in
  *clang*) cxx_package=clang ;;
  *) cxx_package=g++ ;;
esac
need cmake have cmake
need ninja-build have ninja
need "$cxx_package" have "$cxx"
# Without a compiler yet, the header is looked for where the package puts it.
if have "$cxx" >/dev/null 2>&1; then
  need libboost-dev compiler_finds "$cxx" boost/format.hpp
else
  need libboost-dev test -f /usr/include/boost/format.hpp
fi
if [ "$what" = test ]; then
  need binutils have readelf
  need llvm have llvm-dwarfdump
  need clang have clang++
  need lld have ld.lld
  if have "$cxx" >/dev/null 2>&1; then
    need libgtest-dev compiler_finds "$cxx" gtest/gtest.h
  else
    need libgtest-dev test -f /usr/include/gtest/gtest.h
  fi
  if have clang++ >/dev/null 2>&1 && ! clang_sanitizer_runtime >/dev/null 2>&1; then
    missing+=("libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev")
  fi
fi
[ ${#missing[@]} -eq 0 ] && exit 0

# A package named twice (clang as the compiler and for the sanitizers) is
# installed once.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "tools/setup.sh: missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
if ! command -v apt-get >/dev/null; then
  echo "tools/setup.sh: missing packages: ${missing[*]} (install them with the system's package tool)" >&2
  exit 1
fi
echo "tools/setup.sh: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >&2
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2

#!/usr/bin/env bash
# Usage: tools/setup.sh [--profiled] <build folder> [CMake arguments...]
# Installs what the build needs (when missing) and builds into the folder
# with the extra CMake arguments. "--profiled" optimises the build from the
# counts of tools/train_profile.sh (trained first when they are missing or
# older than the code).
set -euo pipefail
cd "$(dirname "$0")/.."

need_packages=()
command -v cmake >/dev/null || need_packages+=(cmake)
command -v ninja >/dev/null || need_packages+=(ninja-build)
command -v g++ >/dev/null || need_packages+=(g++)
command -v readelf >/dev/null || need_packages+=(binutils)
command -v llvm-dwarfdump >/dev/null || need_packages+=(llvm)
[ -f /usr/include/boost/format.hpp ] || need_packages+=(libboost-dev)
[ -f /usr/include/gtest/gtest.h ] || need_packages+=(libgtest-dev)
if [ ${#need_packages[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${need_packages[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need_packages[@]}" >/dev/null
fi

profile_args=(-DCORV_PROFILE_USE= -DCORV_PROFILE_GENERATE=)
if [ "${1:-}" = "--profiled" ]; then
  shift
  profile_args=(-DCORV_PROFILE_USE="$(tools/train_profile.sh)" -DCORV_PROFILE_GENERATE=)
fi
build_dir="$1"; shift
cmake -S . -B "$build_dir" -G Ninja "${profile_args[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

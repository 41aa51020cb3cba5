#!/usr/bin/env bash
# Configures and builds the cross build (build/win) and, with "native", the sanitizer build of the
# portable core (build/native).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cmake -S "$top" -B "$top/build/win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/win" -j "$jobs"
if [ "${1:-}" = "native" ]; then
  cmake -S "$top" -B "$top/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$top/build/native" -j "$jobs"
fi

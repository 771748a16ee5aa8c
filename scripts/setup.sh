#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
# Usage: scripts/setup.sh release|test|fuzz
# TOLLAMIR_JOBS sets the number of build jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
packages=(build-essential cmake ninja-build pkg-config googletest libgtest-dev
          liblua5.1-0-dev libboost-dev libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-mixer-dev
          libsdl2-ttf-dev zlib1g-dev fonts-dejavu-core librsvg2-dev)
# The fuzz targets need clang and its sanitizer and libFuzzer runtimes.
[ "$kind" = fuzz ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "$kind" in
  release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=Release -DTOLLAMIR_SANITIZE=OFF -DTOLLAMIR_TESTS=OFF) ;;
  test)    dir=build/test;    flags=(-DCMAKE_BUILD_TYPE=Debug -DTOLLAMIR_SANITIZE=ON -DTOLLAMIR_TESTS=ON
                                     -DTOLLAMIR_SHARED_LIBS=ON -DTOLLAMIR_WERROR=ON) ;;
  fuzz)    dir=build/fuzz;    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang
                                     -DCMAKE_CXX_COMPILER=clang++ -DTOLLAMIR_FUZZ=ON -DTOLLAMIR_TESTS=OFF) ;;
  *) echo "usage: $0 release|test|fuzz" >&2; exit 2 ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
jobs=${TOLLAMIR_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --build "$dir" -j "$jobs"

#!/usr/bin/env bash
# Shared by scripts/play and scripts/test: install what is missing, then configure and
# build a tree. Sourced, not run: the caller sets BUILD_DIR and CMAKE_EXTRA first.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
CMAKE_EXTRA="${CMAKE_EXTRA:-}"

# Debian packages the build and the tests need (clang and its runtimes: the fuzzing run; SDL2
# with its image, font and mixer libraries and the DejaVu fonts: the game's window; httplib,
# SQLite and OpenSSL: the mission-sharing service).
PACKAGES=(
  cmake g++ ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libboost-dev
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libcpp-httplib-dev libsqlite3-dev libssl-dev openssl
  libcurl4-openssl-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

JOBS="${JOBS:-$(nproc)}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja $CMAKE_EXTRA
fi
cmake --build "$BUILD_DIR" -j "$JOBS"

#!/usr/bin/env bash
# Shared by scripts/play and scripts/test: install what is missing, then configure and
# build a tree. Sourced, not run: the caller sets BUILD_DIR and CMAKE_EXTRA first.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
CMAKE_EXTRA="${CMAKE_EXTRA:-}"

# Debian packages the build and the tests need (clang and its runtimes: the clang build and the
# fuzzing run; clang-format: the format check; SDL2 with its image, font and mixer libraries and
# the DejaVu fonts: the game's window; httplib, SQLite and OpenSSL: the mission-sharing service).
PACKAGES=(
  cmake g++ ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libboost-dev
  clang libclang-rt-14-dev clang-format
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
# Warnings stop the build here (a plain cmake configure leaves them warnings); CMAKE_EXTRA
# comes last, so it can turn that off again.
OPTIONS="-G Ninja -DIRONSTRAIT_WERROR=ON $CMAKE_EXTRA"
# The options a tree was configured with are kept beside it. A tree configured with other
# options (or by hand) is configured afresh with these, so an option dropped from CMAKE_EXTRA
# does not linger in its cache; the objects stay and are rebuilt only where the flags differ.
STAMP="$BUILD_DIR/.ironstrait-options"
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ "$(cat "$STAMP" 2>/dev/null)" != "$OPTIONS" ]; then
  if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
    echo "Configuring $BUILD_DIR afresh: its options were \"$(cat "$STAMP" 2>/dev/null || echo unknown)\", now \"$OPTIONS\""
  fi
  rm -f "$STAMP"
  # shellcheck disable=SC2086
  cmake --fresh -S "$ROOT" -B "$BUILD_DIR" $OPTIONS
  echo "$OPTIONS" >"$STAMP"
fi
cmake --build "$BUILD_DIR" -j "$JOBS"

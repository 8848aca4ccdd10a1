#!/usr/bin/env bash
# Installs the Debian packages the game needs (when any is missing) and builds it
# into build/. Sourced by play.sh and test.sh.
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUENMIRE_BUILD_DIR:-$REPO/build}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  libcairo2-dev
  libvorbis-dev libsdl2-mixer-dev sox
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick openbox x11-utils
  desktop-file-utils appstream lintian gettext
  clang libclang-rt-14-dev clang-format
)

# The game's faces, each from its package, as their table names them.
mapfile -t FACE_PACKAGES < <(grep -o '"fonts-[a-z0-9-]*"' "$REPO/src/platform/FontFaces.h" | tr -d '"' | sort -u)
PACKAGES+=("${FACE_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

EXTRA=()
# Warnings are errors where CI asks for it.
if [ "${QUENMIRE_WERROR:-OFF}" = ON ]; then EXTRA+=(-DQUENMIRE_WERROR=ON); fi
if command -v ccache >/dev/null; then EXTRA+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "${EXTRA[@]}"
cmake --build "$BUILD"

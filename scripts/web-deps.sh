#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (with FreeType), SDL2_mixer and zlib for
# WebAssembly from Debian's source packages, as static libraries under
# $DEPS/prefix. Done once: a stamp names the source versions, the compiler and
# this script, and the build runs again only when one of them changes.
# Usage: web-deps.sh DEPS_FOLDER   (emcc on the PATH, a deb-src entry in apt's sources)
set -euo pipefail

DEPS="$(mkdir -p "$1" && cd "$1" && pwd)"
SRC="$DEPS/src"
PREFIX="$DEPS/prefix"
JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib)
LIBM_FILES=(s_sin s_tan e_atan2 branred sincostab)  # glibc's, see below

# The versions apt would fetch now: the .dsc file of each source package.
dscs=()
for p in "${PACKAGES[@]}"; do
  dsc="$(apt-get source --print-uris -qq "$p" | awk '$2 ~ /\.dsc$/ {print $2; exit}')"
  if [ -z "$dsc" ]; then
    echo "web-deps: apt knows no source package $p (is a deb-src entry in the apt sources?)" >&2
    exit 1
  fi
  dscs+=("$dsc")
done
glibc_dsc="$(apt-get source --print-uris -qq glibc | awk '$2 ~ /\.dsc$/ {print $2; exit}')"
[ -n "$glibc_dsc" ] || { echo "web-deps: apt knows no source package glibc" >&2; exit 1; }
key="$(printf '%s\n' "${dscs[@]}" "$glibc_dsc"; cat "$(dirname "${BASH_SOURCE[0]}")"/web-libm/* | sha256sum; emcc --version | head -1; sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
if [ -f "$PREFIX/.built" ] && [ "$(cat "$PREFIX/.built")" = "$key" ]; then
  echo "web-deps: the libraries are built for ${dscs[*]}"
  exit 0
fi
echo "web-deps: building ${dscs[*]} for WebAssembly into $PREFIX"

# Each source package fetched and unpacked (with Debian's patches) once per version.
mkdir -p "$SRC"
tree_of() {  # the folder dpkg-source unpacks a .dsc into: NAME-UPSTREAMVERSION
  local base="${1%.dsc}" name ver
  name="${base%%_*}"; ver="${base#*_}"; ver="${ver%-*}"
  echo "$SRC/$name-$ver"
}
for i in "${!PACKAGES[@]}"; do
  if [ ! -d "$(tree_of "${dscs[$i]}")" ]; then
    (cd "$SRC" && apt-get source -qq "${PACKAGES[$i]}" 2>&1 | grep -v -e '^dpkg-source: info' -e 'unsandboxed as root' || true)
  fi
  [ -d "$(tree_of "${dscs[$i]}")" ] || { echo "web-deps: ${dscs[$i]} did not unpack" >&2; exit 1; }
done
sdl="$(tree_of "${dscs[0]}")"; image="$(tree_of "${dscs[1]}")"; ttf="$(tree_of "${dscs[2]}")"
mixer="$(tree_of "${dscs[3]}")"; freetype="$(tree_of "${dscs[4]}")"; zlib="$(tree_of "${dscs[5]}")"

rm -rf "$PREFIX" "$DEPS/obj"
mkdir -p "$PREFIX/lib" "$PREFIX/include"
COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
build() {  # NAME SOURCE cmake-options...
  local name="$1" source="$2"; shift 2
  echo "web-deps: $name"
  emcmake cmake -S "$source" -B "$DEPS/obj/$name" "${COMMON[@]}" "$@" >"$DEPS/obj-$name.log" 2>&1 ||
    { tail -30 "$DEPS/obj-$name.log"; exit 1; }
  cmake --build "$DEPS/obj/$name" -j "$JOBS" >>"$DEPS/obj-$name.log" 2>&1 || { tail -30 "$DEPS/obj-$name.log"; exit 1; }
  cmake --install "$DEPS/obj/$name" >>"$DEPS/obj-$name.log" 2>&1 || { tail -30 "$DEPS/obj-$name.log"; exit 1; }
}

# zlib (the game checks its images' CRCs with it): its sources compiled as they stand.
echo "web-deps: zlib"
mkdir -p "$DEPS/obj/zlib"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$zlib/$c.c" -o "$DEPS/obj/zlib/$c.o"
done
emar rcs "$PREFIX/lib/libz.a" "$DEPS"/obj/zlib/*.o
cp "$zlib/zlib.h" "$zlib/zconf.h" "$PREFIX/include/"

# glibc's sin, cos, tan and atan2, in place of the C library's own: the battle's rules
# use them, and the native game's come from glibc, whose results differ from musl's in
# the last bit for some arguments (atan2 for a sixth of them). Built as x86-64 glibc
# builds them for processors with FMA, which GCC fuses: here clang marks the same
# multiply-adds (-ffp-contract=on) and each is made a true fused one (llvm.fma), so the
# browser's battle is the native one, bit for bit (tests/web checks it on the stored
# replays). Only the orig tarball's math folder is unpacked; Debian patches none of it.
echo "web-deps: glibc's sin, cos, tan, atan2"
glibc_tree="$SRC/glibc-math-${glibc_dsc%.dsc}"
if [ ! -d "$glibc_tree" ]; then
  (cd "$SRC" && apt-get source --download-only -qq glibc 2>&1 | grep -v 'unsandboxed as root' || true)
  orig="$(ls "$SRC"/glibc_*.orig.tar.* | head -1)"
  mkdir -p "$glibc_tree.part"
  tar xf "$orig" -C "$glibc_tree.part" --strip-components=1 --wildcards '*/sysdeps/ieee754/dbl-64/*'
  mv "$glibc_tree.part" "$glibc_tree"
fi
dbl="$glibc_tree/sysdeps/ieee754/dbl-64"
mkdir -p "$DEPS/obj/libm"
for c in "${LIBM_FILES[@]}"; do
  emcc -O2 -std=gnu11 -ffp-contract=on -I "$(dirname "${BASH_SOURCE[0]}")/web-libm" -I "$dbl" \
    -D__sin=sin -D__cos=cos -D__tan=tan -D__ieee754_atan2=atan2 \
    -D__sincostab=quenmire_sincostab -D__branred=quenmire_branred \
    -S -emit-llvm -c "$dbl/$c.c" -o "$DEPS/obj/libm/$c.ll"
  sed -i 's/@llvm\.fmuladd\.f64/@llvm.fma.f64/g' "$DEPS/obj/libm/$c.ll"
  emcc -O2 -c "$DEPS/obj/libm/$c.ll" -o "$DEPS/obj/libm/$c.o"
done
emar rcs "$PREFIX/lib/libglibc_trig.a" "$DEPS"/obj/libm/*.o

build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON  # our zlib, not a second copy of its own
# PNG through stb_image, which the source carries; nothing else is loaded.
build sdl2_image "$image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build sdl2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# WAV effects and Ogg Vorbis music, the latter through stb_vorbis, which the source carries.
build sdl2_mixer "$mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF

rm -rf "$DEPS/obj"
printf '%s\n' "$key" >"$PREFIX/.built"
echo "web-deps: done"

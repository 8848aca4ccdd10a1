#!/usr/bin/env bash
# Builds Quenmire for the browser into build-web/ and serves it on this machine.
#   scripts/web.sh [--port N] [--build-only] [--test]
# Installs Debian's emscripten and the tools, builds the native game (its build makes
# the art, sounds and catalogues the page carries), fetches SDL2 and its libraries as
# Debian source packages and builds them for WebAssembly once (build-web/deps, again only
# when a version changes), builds the game and packs the page. Then it serves build-web/
# on 127.0.0.1 and prints the address (--build-only stops before; --test runs the web
# tests instead: the same digests under Node.js as natively, and the browser walk).
# Nothing is downloaded but Debian's packages (and, for --test, playwright-core from npm).
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB="${QUENMIRE_WEB_DIR:-$REPO/build-web}"
PORT=8080
MODE=serve
while (($#)); do
  case "$1" in
    --port) PORT="$2"; shift 2 ;;
    --build-only) MODE=build; shift ;;
    --test) MODE=test; shift ;;
    *) echo "usage: scripts/web.sh [--port N] [--build-only] [--test]" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
WEB_PACKAGES=(emscripten dpkg-dev python3 python3-fonttools ninja-build cmake)
# The tests drive Debian's Chromium from Node.js; a Node.js from elsewhere (npm inside it) will do.
if [ "$MODE" = test ]; then
  WEB_PACKAGES+=(chromium)
  if ! command -v npm >/dev/null; then WEB_PACKAGES+=(nodejs npm); fi
fi
missing=()
for p in "${WEB_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
if ((${#missing[@]})); then
  echo "web: installing ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

# The native build first: the page carries the data it makes.
source "$REPO/scripts/setup.sh"

# Source packages need a deb-src entry for the archive the system already uses.
if [ "$($SUDO "$REPO/scripts/web-sources.sh")" = added ]; then $SUDO apt-get update; fi

# Emscripten's cache in the build folder: Debian's prebuilt system libraries, read only.
# Nothing may be added to it (its ports download, and Debian's emscripten forbids
# building into its cache): the check after the build says so if anything was.
EMSCRIPTEN_CACHE=/usr/share/emscripten/cache
export EM_CACHE="$WEB/emcache"
mkdir -p "$EM_CACHE"
ln -sfn "$EMSCRIPTEN_CACHE/sysroot" "$EM_CACHE/sysroot"
cp "$EMSCRIPTEN_CACHE/sysroot_install.stamp" "$EM_CACHE/"
export EM_FROZEN_CACHE=1
export NODE_PATH=/usr/share/nodejs  # Debian's acorn, for emcc's JavaScript optimiser

"$REPO/scripts/web-deps.sh" "$WEB/deps"

emcmake cmake -S "$REPO" -B "$WEB/obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUENMIRE_WEB_DEPS="$WEB/deps/prefix" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >"$WEB/obj-configure.log" || { cat "$WEB/obj-configure.log"; exit 1; }
cmake --build "$WEB/obj" --target quenmire quenmire-sim

unexpected="$(find "$EM_CACHE" -mindepth 1 -maxdepth 1 ! -name sysroot ! -name sysroot_install.stamp ! -name cache.lock)"
if [ -n "$unexpected" ]; then
  echo "web: the build added to emscripten's cache (a port?): $unexpected" >&2
  exit 1
fi

"$REPO/scripts/web-pack.py" "$BUILD/run" "$WEB/obj" "$REPO" "$WEB"

case "$MODE" in
  build) echo "web: built into $WEB" ;;
  test) exec "$REPO/tests/web/run.sh" "$BUILD" "$WEB" ;;
  serve)
    echo "web: Quenmire is at http://127.0.0.1:$PORT/ (Ctrl+C ends the server)"
    exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$WEB" ;;
esac

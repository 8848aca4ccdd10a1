#!/usr/bin/env bash
# Validates what the install ships (desktop entry, AppStream metadata, manual
# page), builds the Debian package and runs lintian on it.
# check_package.sh SOURCE_DIR BUILD_DIR. Exit 0 passed, 1 failed, 77 skipped.
set -uo pipefail
SRC=$1
BUILD=$2
for tool in desktop-file-validate appstreamcli lintian dpkg-deb man cpack objdump; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

status=0
check() {
  local what=$1
  shift
  local out
  if ! out=$("$@" 2>&1); then
    echo "FAIL: $what"
    echo "$out"
    status=1
  else
    echo "ok: $what"
  fi
}

# The manual page renders without a warning from groff.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$BUILD/packaging/quenmire.6" 2>&1 >/dev/null)
if [ -n "$manual" ]; then echo "FAIL: manual page"; echo "$manual"; status=1; else echo "ok: manual page"; fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  echo "FAIL: cpack"
  cat "$out/cpack.log"
  exit 1
fi
deb=$(ls "$out"/quenmire_*.deb)
listing=$(dpkg-deb -c "$deb")
for file in ./usr/games/quenmire ./usr/share/quenmire/r/title.png ./usr/share/quenmire/azuki.ttf \
    ./usr/share/quenmire/r/azuki.ttf ./usr/share/applications/quenmire.desktop \
    ./usr/share/metainfo/org.quenmire.quenmire.metainfo.xml ./usr/share/man/man6/quenmire.6.gz \
    ./usr/share/doc/quenmire/copyright ./usr/share/doc/quenmire/changelog.gz; do
  if ! grep -q " $file\( ->\|$\)" <<<"$listing"; then echo "FAIL: the package lacks $file"; status=1; fi
done

# The desktop entry and the AppStream metadata as the package installs them:
# valid, and translated into each language of the catalogues.
root="$out/root"
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/quenmire.desktop
metainfo=$root/usr/share/metainfo/org.quenmire.quenmire.metainfo.xml
check "desktop entry" desktop-file-validate "$desktop"
check "AppStream metadata" appstreamcli validate --no-net --pedantic "$metainfo"
for lang in $(grep -v '^#' "$SRC/po/desktop/LINGUAS"); do
  for key in Name GenericName Comment; do
    if ! grep -q "^$key\[$lang\]=." "$desktop"; then echo "FAIL: the desktop entry lacks $key[$lang]"; status=1; fi
  done
  for element in summary p; do
    if ! grep -q "<$element xml:lang=\"$lang\">" "$metainfo"; then
      echo "FAIL: the AppStream metadata lacks <$element> in $lang"
      status=1
    fi
  done
done

depends=$(dpkg-deb -f "$deb" Depends)
# SDL2_mixer is loaded when the sound opens, so no tool sees it in the executable.
# The faces are read as files too: every package their table names.
mapfile -t faces < <(grep -o '"fonts-[a-z0-9-]*"' "$SRC/src/platform/FontFaces.h" | tr -d '"' | sort -u)
needed=(libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 "${faces[@]}")
for package in "${needed[@]}"; do
  if ! grep -q "$package" <<<"$depends"; then echo "FAIL: Depends lacks $package: $depends"; status=1; fi
done
check "lintian" lintian --fail-on error,warning "$deb"
exit $status

#!/usr/bin/env bash
# Follows the README's steps for a new language on a scratch copy of the sources, as
# a translator would: its msginit command, a row in the table the README names, then
# the build's catalogue and the catalogue's checks. Usage: readme_new_language.sh SRC
set -euo pipefail
SRC=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

git -C "$SRC" rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIP: $SRC is not a git checkout"; exit 77; }
mkdir "$WORK/src"
# the sources as the checkout has them, files not yet committed too
git -C "$SRC" ls-files -z --cached --others --exclude-standard | tar -C "$SRC" --null -T - -cf - | tar -C "$WORK/src" -xf -
cd "$WORK/src"

# 1. The catalogue, made by the README's own command, every sentence "translated".
step1=$(grep -o '`msginit [^`]*`' README.md | head -1 | tr -d '`')
[ -n "$step1" ] || fail "README.md has no msginit step"
code=$(sed -n 's/.*-o po\/\([A-Za-z_]*\)\.po.*/\1/p' <<<"$step1")
[ -n "$code" ] || fail "the msginit step names no po/<code>.po: $step1"
eval "$step1" >/dev/null 2>&1 || fail "the README's step failed: $step1"
msgen --no-wrap -o "po/$code.po" "po/$code.po"
# a letter of Latin Extended in a translation, for the glyph check
sed -i '0,/^msgstr "Music"$/s//msgstr "Muziko ĉiam"/' "po/$code.po"

# 2. Its row in the table the README names, before the table's end.
grep -q 'to `LANGUAGES` in `src/text/Languages.h`' README.md || fail "README.md no longer names LANGUAGES in src/text/Languages.h"
row="    {\"$code\",      \"Esperanto\",            \"Esperanto\",              \"\"},"
awk -v row="$row" '/^inline constexpr LanguageRow LANGUAGES/ {inside = 1}
  inside && /^};/ {print row; inside = 0} {print}' src/text/Languages.h >Languages.h.new
mv Languages.h.new src/text/Languages.h
grep -q "{\"$code\"," src/text/Languages.h || fail "the row did not go into LANGUAGES"

# 3. The build compiles its catalogue and checks it; nothing else was edited.
cmake -S . -B "$WORK/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$WORK/configure.log" 2>&1 ||
  { cat "$WORK/configure.log"; fail "the copy does not configure"; }
cmake --build "$WORK/build" --target catalogues >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log"; fail "no catalogue built"; }
[ -s "$WORK/build/run/locale/$code/LC_MESSAGES/quenmire.mo" ] || fail "no locale/$code/LC_MESSAGES/quenmire.mo"
listed=$(ctest --test-dir "$WORK/build" -N -R "^po_(check|complete)_$code\$" | grep -c "po_" || true)
[ "$listed" -eq 2 ] || fail "the checks of po/$code.po are not among the tests"
ctest --test-dir "$WORK/build" -R "^(po_check_$code|po_complete_$code|pot_is_current)\$" --output-on-failure >"$WORK/ctest.log" 2>&1 ||
  { cat "$WORK/ctest.log"; fail "the new catalogue's checks fail"; }
echo "PASS: po/$code.po and one row of LANGUAGES made a language the build compiles and checks"

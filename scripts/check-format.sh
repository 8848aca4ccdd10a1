#!/usr/bin/env bash
# Checks that every tracked C++ file under src, tools, tests and bench is laid out
# as .clang-format says. Exits 0 when all are; 1, naming the files, when some are
# not; 2 when it cannot check (no clang-format, no git checkout, no files).
# Fix a file with `clang-format -i FILE`; `clang-format --dry-run FILE` shows where.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "check-format: $CLANG_FORMAT not found (Debian: apt install clang-format)" >&2
  exit 2
fi
# Each release of clang-format lays some things out differently: the layout is
# checked with the one Debian 12 ships.
version="$("$CLANG_FORMAT" --version)"
if [[ ! "$version" =~ version\ 14\. ]]; then
  echo "check-format: note: the layout is kept with clang-format 14; this is: $version" >&2
fi

if ! listed="$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' \
    'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')"; then
  echo "check-format: not a git checkout: cannot list the tracked files" >&2
  exit 2
fi
mapfile -t files <<<"$listed"
# A check that finds nothing to check has not passed.
if [ -z "$listed" ]; then
  echo "check-format: no C++ files found under src, tools, tests or bench" >&2
  exit 2
fi

status=0
report="$("$CLANG_FORMAT" --style=file --dry-run --Werror "${files[@]}" 2>&1)" || status=$?
if [ "$status" -eq 0 ]; then
  echo "check-format: ${#files[@]} files laid out as .clang-format says"
  exit 0
fi
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ "${#bad[@]}" -eq 0 ]; then
  # clang-format failed for another reason (a broken .clang-format, an unreadable file).
  head -n 20 <<<"$report" >&2
  echo "check-format: clang-format failed (status $status) before it could check" >&2
  exit 2
fi
printf '%s\n' "${bad[@]}"
echo "check-format: ${#bad[@]} of ${#files[@]} files differ from .clang-format (clang-format -i FILE lays one out)" >&2
exit 1

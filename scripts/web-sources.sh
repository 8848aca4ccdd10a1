#!/usr/bin/env bash
# Adds a deb-src entry for each Debian archive the apt sources already use, when
# none is there: the web build fetches SDL2 and its libraries as Debian source packages.
# Prints whether it changed anything ("added" or "present").
set -euo pipefail

LISTS=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
SOURCES=(/etc/apt/sources.list.d/*.sources)
OUT=/etc/apt/sources.list.d/quenmire-deb-src

has_src() {
  local f
  for f in "${LISTS[@]}"; do [ -f "$f" ] && grep -Eq '^[[:space:]]*deb-src[[:space:]]' "$f" && return 0; done
  for f in "${SOURCES[@]}"; do
    [ -f "$f" ] && [ "$f" != "$OUT.sources" ] && grep -Eiq '^Types:.*deb-src' "$f" && return 0
  done
  return 1
}

if has_src; then echo present; exit 0; fi

# One-line sources: every "deb [options] URI suite components" again as deb-src.
lines=""
for f in "${LISTS[@]}"; do
  [ -f "$f" ] || continue
  lines+="$(sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f")"$'\n'
done
# deb822 sources: each stanza whose types hold "deb" again with "Types: deb-src"
# (URIs, suites, components and key kept; comments and other fields dropped).
stanzas=""
for f in "${SOURCES[@]}"; do
  [ -f "$f" ] || continue
  stanzas+="$(awk '
    function flush() { if (types ~ /(^|[ \t])deb([ \t]|$)/ && body != "") printf "Types: deb-src\n%s\n", body; types = ""; body = "" }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types); next }
    /^(URIs|Suites|Components|Signed-By|Architectures|Enabled):/ { body = body $0 "\n"; next }
    END { flush() }' "$f")"$'\n'
done
if [ -n "$(tr -d '[:space:]' <<<"$lines")" ]; then printf '%s' "$lines" | sed '/^$/d' >"$OUT.list"; fi
if [ -n "$(tr -d '[:space:]' <<<"$stanzas")" ]; then printf '%s' "$stanzas" | cat -s >"$OUT.sources"; fi
if [ ! -f "$OUT.list" ] && [ ! -f "$OUT.sources" ]; then
  echo "no Debian archive in the apt sources to take source packages from" >&2
  exit 1
fi
echo added

#!/usr/bin/env bash
# Builds Quenmire and opens it. The game reads its art from the build tree and keeps
# progress in ${XDG_DATA_HOME:-~/.local/share}/quenmire/savedata, which survives
# rebuilds. Options are passed on (see --help). `./play.sh --web` builds the browser's
# version instead and serves it on this machine (scripts/web.sh).
set -euo pipefail
if [ "${1:-}" = --web ]; then shift; exec "$(dirname "${BASH_SOURCE[0]}")/scripts/web.sh" "$@"; fi
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$BUILD/src/quenmire" "$@"

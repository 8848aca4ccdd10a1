#!/usr/bin/env bash
# Builds Quenmire and opens it. The game reads its art from the build tree and keeps
# progress in ${XDG_DATA_HOME:-~/.local/share}/quenmire/savedata, which survives
# rebuilds. Options are passed on (see --help).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$BUILD/src/quenmire" "$@"

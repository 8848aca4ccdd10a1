#!/usr/bin/env bash
# Builds Quenmire and opens it. Progress is kept in the run folder:
# ${XDG_DATA_HOME:-~/.local/share}/quenmire (its "savedata" survives rebuilds).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

RUN_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/quenmire"
mkdir -p "$RUN_DIR"
# Refresh the game's files; never touch savedata.
cp -r "$BUILD/run/r" "$RUN_DIR/"
cp "$BUILD/run/azuki.ttf" "$RUN_DIR/azuki.ttf"
cd "$RUN_DIR"
exec "$BUILD/quenmire"

#!/usr/bin/env bash
# Builds Quenmire and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
ctest --test-dir "$BUILD" --output-on-failure -j2

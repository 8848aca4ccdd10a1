#!/usr/bin/env bash
# The browser build's tests (scripts/web.sh --test runs them once it has built):
#   1. the same battles: the stored replays verify under Node.js, checkpoint by checkpoint,
#      and seeded greedy battles of the simulator report the same, natively and in WebAssembly;
#   2. the page in Debian's Chromium, driven by playwright-core (tests/web/browser_test.mjs).
# Usage: tests/web/run.sh NATIVE_BUILD WEB_BUILD. Ends with "N passed, N failed".
set -uo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
NATIVE="$1"
WEB="$2"
SHOTS="$WEB/test-shots"
passed=0
failed=0
check() {  # NAME COMMAND...
  local name="$1"; shift
  if "$@"; then echo "web test $name: passed"; passed=$((passed + 1)); else echo "web test $name: FAILED"; failed=$((failed + 1)); fi
}

# Node.js 20 would fetch the .wasm through its own fetch, which reads no files.
SIM=(node --no-experimental-fetch "$WEB/obj/tools/sim/quenmire-sim.js")

same_replays() {
  "${SIM[@]}" --verify-replay "$REPO"/tests/data/replays/*.qmr
}

# The report without its timings, which differ from run to run.
battle_report() { "$@" | sed -E 's/,"(wallMs|updatesPerSecond)":[^,}]*//g'; }

same_greedy_battles() {
  local stage seed args native web
  for stage in 1 3 5; do
    for seed in 1 7; do
      args=(--stage "$stage" --seed "$seed" --player greedy --difficulty 1 --levels 12,12,12,12,12,12 --speed 2)
      native="$(battle_report "$NATIVE/tools/sim/quenmire-sim" "${args[@]}")" || return 1
      web="$(battle_report "${SIM[@]}" "${args[@]}")" || return 1
      if [ "$native" != "$web" ]; then
        printf 'stage %s seed %s differs:\n native %s\n web    %s\n' "$stage" "$seed" "$native" "$web"
        return 1
      fi
    done
  done
  echo "greedy battles (stages 1, 3, 5; seeds 1, 7) report alike: ${native:0:160}..."
}

# The header of the game's own stages, made by the stage reader built for the browser
# (under Node.js, with its own reading of decimals), as the native build makes it.
same_stage_header() {
  local header=generated/stages/GameStageData.h
  [ -f "$NATIVE/$header" ] || { echo "no $header in the native build: nothing to compare"; return 0; }
  cmp "$NATIVE/$header" "$WEB/obj/$header"
}

# playwright-core from npm, without the browser it would otherwise fetch; it drives
# Debian's chromium.
browser_walk() {
  rm -rf "$SHOTS"  # only this run's pictures
  local tools="$WEB/node-tools"
  if [ ! -d "$tools/node_modules/playwright-core" ]; then
    mkdir -p "$tools"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$tools" --no-audit --no-fund --silent \
      "playwright-core@$(cat "$REPO/tests/web/playwright-version")" || return 1
  fi
  local port
  port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$WEB" >"$WEB/test-server.log" 2>&1 &
  local server=$!
  local status=0
  NODE_PATH="$tools/node_modules" node "$REPO/tests/web/browser_test.mjs" \
    --url "http://127.0.0.1:$port/" --layout "$NATIVE/run/layout.json" \
    --replay "$REPO/tests/data/replays/stage1-d0-seed1-won.qmr" --shots "$SHOTS" || status=1
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  return $status
}

check same_replays same_replays
check same_greedy_battles same_greedy_battles
check same_stage_header same_stage_header
check browser_walk browser_walk
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

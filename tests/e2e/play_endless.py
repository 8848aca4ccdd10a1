#!/usr/bin/env python3
"""The endless battle in the real game: a save whose first chapter is won, the
stage select turned back to the Endless page, the field changed once and the
battle started; a few summons on its first wave, then SIGTERM. The unfinished
replay it leaves names the endless battle and plays back with quenmire-sim
--verify-replay. Screenshots of every step go to --shots.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ANYWHERE, ENDLESS_FIELD, ENDLESS_START, FIRST_CARD, STAGES_PREVIOUS, fail, virtual_desktop  # noqa: E402
import game_run  # noqa: E402
from game_run import Game, player_folder, save_path, walk_arguments  # noqa: E402


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify"))
    sim = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.game))), "tools", "sim", "quenmire-sim")
    with virtual_desktop(args.shots) as desk, player_folder(candy=10) as run:
        record = list(game_run.read_save(save_path(run)))
        record[game_run.FIRST_CHAPTER_WON] = 1
        game_run.write_record(save_path(run), record)
        with Game(args.game, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            time.sleep(0.3)
            desk.click(ANYWHERE)
            desk.click(STAGES_PREVIOUS)  # round to the last page, the player's own stages
            desk.click(STAGES_PREVIOUS)  # and one before it: Endless
            desk.click(ENDLESS_FIELD)
            desk.xdotool("mousemove", "--window", desk.window, *ENDLESS_START)
            time.sleep(1.3)  # the field's preview slides in and rests
            desk.screenshot("endless_page")
            desk.click(ENDLESS_START)
            time.sleep(2.5)
            desk.screenshot("endless_battle")
            for _ in range(8):
                desk.click(FIRST_CARD)
                time.sleep(0.6)
            desk.screenshot("endless_battle_later")
            game.check_still_running()
            status = game.end(signal.SIGTERM, timeout=20)
            if status != 0:
                fail("the game returned %d" % status)
        replays = os.path.join(os.path.dirname(save_path(run)), "replays")
        kept = sorted(os.listdir(replays)) if os.path.isdir(replays) else []
        if len(kept) != 1:
            fail("the endless battle left %s in the replays folder, not one replay" % kept)
        check = subprocess.run([sim, "--run-dir", args.art, "--verify-replay", os.path.join(replays, kept[0])],
                               capture_output=True, text=True)
        if check.returncode != 0:
            fail("the endless battle's replay does not verify: " + (check.stderr or check.stdout).strip())
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A player's own stage in the real game: two stage files in the stages folder
beside the save (one that reads, one with a fault), the stage select turned to
its last page, the Custom page, where the good file stands on its plate with its
name and the broken one's error is shown; its preview, then its battle, ended
with SIGTERM. The unfinished replay it leaves carries the stage file and plays
back with quenmire-sim --verify-replay. Screenshots of every step go to --shots.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ANYWHERE, FIRST_CARD, STAGE_1, STAGES_PREVIOUS, fail, virtual_desktop  # noqa: E402
from game_run import Game, player_folder, save_path, walk_arguments  # noqa: E402

STAGE = """# A player's stage: rain of fuzzballs over the crags, then gorm.
name "Fuzzball Rain"
story "Fuzzballs fall like rain on the crags. Hold the line until gorm comes!"
background stage3
music stage2
boss-music stage2_boss

every 40 before 900
  spawn kedama1|kedama2 1400 100..500

at 300 big
  line kedama3 6 1800 150 0 80

at 1200
  spawn gorm 2048 400 boss
"""

BROKEN = """name "Broken"
background stage1
music stage1
boss-music stage1_boss
at 100
  spawn kedama7 2048 400 boss
"""


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify"))
    sim = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.game))), "tools", "sim", "quenmire-sim")
    with virtual_desktop(args.shots) as desk, player_folder(candy=10) as run:
        stages = os.path.join(os.path.dirname(save_path(run)), "stages")
        os.makedirs(stages)
        with open(os.path.join(stages, "fuzzball-rain.stage"), "w") as f:
            f.write(STAGE)
        with open(os.path.join(stages, "broken.stage"), "w") as f:
            f.write(BROKEN)
        with Game(args.game, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            time.sleep(0.3)
            desk.click(ANYWHERE)
            desk.screenshot("custom_stage_select")
            desk.click(STAGES_PREVIOUS)  # from the first page back round to the last: the Custom page
            desk.xdotool("mousemove", "--window", desk.window, *STAGE_1)
            time.sleep(1.3)  # the preview slides in and rests
            desk.screenshot("custom_page")
            desk.click(STAGE_1)
            time.sleep(2.0)
            desk.screenshot("custom_battle")
            for _ in range(8):
                desk.click(FIRST_CARD)
                time.sleep(0.6)
            desk.screenshot("custom_battle_later")
            game.check_still_running()
            status = game.end(signal.SIGTERM, timeout=20)
            if status != 0:
                fail("the game returned %d" % status)
        replays = os.path.join(os.path.dirname(save_path(run)), "replays")
        kept = sorted(os.listdir(replays)) if os.path.isdir(replays) else []
        if len(kept) != 1:
            fail("the battle on the player's stage left %s in the replays folder, not one replay" % kept)
        # Played back from the replay alone: the stage file is gone by then.
        os.remove(os.path.join(stages, "fuzzball-rain.stage"))
        check = subprocess.run([sim, "--run-dir", args.art, "--verify-replay", os.path.join(replays, kept[0])],
                               capture_output=True, text=True)
        if check.returncode != 0:
            fail("the player's stage's replay does not verify: " + (check.stderr or check.stdout).strip())
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

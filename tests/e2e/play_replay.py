#!/usr/bin/env python3
"""Records a battle in the real game and plays it back there.

Starts Xvfb on a display of its own and the game with a fresh player's folder,
plays stage 1 with a summon, pauses it and grabs the window: the battle's last
screen. SIGTERM then ends the game mid-battle, which keeps the battle as an
unfinished replay. The project's stored replays join it, older. A second run opens the replays page from the title page,
plays that replay at x4 to its end and grabs the window again: outside the
playback's own controls, the two screens must be the same pixels. It plays a
stored replay at x4 for a while, then loses a battle and opens the statistics on the game-over page. Screenshots of
every step go to --shots.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ANYWHERE, FIRST_CARD, PAUSE, STAGE_1, fail, virtual_desktop  # noqa: E402
from game_run import Game, player_folder, save_path, walk_arguments  # noqa: E402

# Middles of the replays' buttons, in game pixels (src/app/GameReplays.cpp,
# src/scenes/ReplaysScene.cpp, PlaybackScene.cpp, ResultPanel.cpp).
REPLAYS = (109, 52)  # on the title page
FIRST_ROW = (430, 132)
SECOND_ROW = (430, 182)
STORED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "replays")
PLAY_X4 = (804, 728)
PLAYBACK_BACK = (963, 728)
PAGE_BACK = (955, 640)
STATISTICS = (134, 700)
WATCH_REPLAY = (134, 638)
NEUTRAL = (520, 330)  # over the field, on no button
# What the playback draws over the battle: its progress line and controls.
PLAYBACK_OWN = ["636,658,1024,768"]


def masked(desk, src, name):
    """The screenshot with the playback's own strip painted over."""
    out = os.path.join(desk.shots, name)
    draw = []
    for box in PLAYBACK_OWN:
        x0, y0, x1, y1 = box.split(",")
        draw += ["-draw", "rectangle %s,%s %d,%d" % (x0, y0, int(x1) - 1, int(y1) - 1)]
    subprocess.run(["convert", src, "-fill", "black", *draw, out], check=True)
    return out


def differing_pixels(a, b):
    done = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(done.stderr.split()[0]))


def replays_folder(run):
    return os.path.join(os.path.dirname(save_path(run)), "replays")


def shelve_stored_replays(run):
    """The project's stored replays, older than the one just recorded; the oldest kept."""
    folder = replays_folder(run)
    for n, path in enumerate(sorted(glob.glob(os.path.join(STORED, "*.qmr")))):
        ending = ".keep.qmrp" if n == 0 else ".qmrp"
        shutil.copy(path, os.path.join(folder, "20260101-1200%02d-00%s" % (n, ending)))


# A page's first frames take no click (the click that opened it must not press
# something on it): each click that changes the page waits them out.
PAGE_SETTLES = 0.5


def watch_stored_at_x4(desk):
    desk.click(PLAYBACK_BACK)
    time.sleep(PAGE_SETTLES)
    desk.click(SECOND_ROW)
    time.sleep(PAGE_SETTLES)
    desk.click(PLAY_X4)
    time.sleep(1.5)  # mid-battle: a stored replay lasts 9 s or more, under 3 s at x4
    desk.screenshot("stored_playback_x4")


def record_battle(desk, game):
    desk.click(ANYWHERE)
    time.sleep(0.5)
    desk.click(STAGE_1)
    time.sleep(3.0)  # the fade, then the battle
    desk.click(FIRST_CARD)
    time.sleep(3.0)
    desk.screenshot("battle")
    desk.click(PAUSE)
    desk.xdotool("mousemove", "--window", desk.window, *NEUTRAL)
    time.sleep(0.6)
    game.check_still_running()
    return desk.grab_window(os.path.join(desk.shots, "battle_paused.png"))


def play_back(desk):
    time.sleep(0.3 + 2 * PAGE_SETTLES)  # the title's first frames, slow while the game starts
    desk.screenshot("title_with_replays")
    desk.click(REPLAYS)
    time.sleep(0.3 + PAGE_SETTLES)
    desk.screenshot("replays_page")
    desk.click(FIRST_ROW)
    time.sleep(PAGE_SETTLES)
    desk.click(PLAY_X4)
    time.sleep(0.4)
    desk.screenshot("playback_x4")
    time.sleep(5.0)  # a few seconds of battle at x4 end well within this
    desk.xdotool("mousemove", "--window", desk.window, *NEUTRAL)
    time.sleep(0.3)
    return desk.grab_window(os.path.join(desk.shots, "playback_end.png"))


def lose_and_show_statistics(desk):
    desk.click(PLAYBACK_BACK)
    time.sleep(PAGE_SETTLES)
    desk.click(PAGE_BACK)
    time.sleep(PAGE_SETTLES)
    desk.click(ANYWHERE)
    time.sleep(PAGE_SETTLES)
    desk.click(STAGE_1)
    time.sleep(45)  # stage 1 falls after about ten seconds without allies (longer on a busy machine)
    desk.screenshot("game_over")
    desk.click(STATISTICS)
    time.sleep(0.3)
    desk.screenshot("statistics")


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "convert", "compare"), needed=("r/title.png", "r/replays.png"))
    with virtual_desktop(args.shots) as desk, player_folder(candy=0) as run:
        env = dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)
        with Game(args.game, run, env) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            battle = record_battle(desk, game)
            if game.end(signal.SIGTERM, timeout=20) != 0:
                fail("the game did not end cleanly")
            desk.wait_window_gone(timeout=10)
        kept = os.listdir(replays_folder(run))
        if len(kept) != 1:
            fail("quitting mid-battle left %s in the replays folder, not one replay" % kept)
        shelve_stored_replays(run)
        with Game(args.game, run, env) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            played = play_back(desk)
            differ = differing_pixels(masked(desk, battle, "battle_masked.png"),
                                      masked(desk, played, "playback_masked.png"))
            if differ != 0:
                fail("the playback's last screen differs from the battle's in %d pixels" % differ)
            watch_stored_at_x4(desk)
            lose_and_show_statistics(desk)
            game.check_still_running()
            game.end(signal.SIGTERM, timeout=20)
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays Quenmire with the cards on A S D F G H (as settings.ini keeps them after
the controls page): in stage 1 the old key 1 summons nothing, the new key A
summons Tavi (her card goes under its cooldown cover and darkens). On the way
it opens the options page and its controls tab with the keys and keeps
screenshots of both: in a 1024 x 768 window, or full screen (F11, under openbox)
on a handheld's 1280 x 800 screen.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE]
from desktop import ANYWHERE, STAGE_1, fail, virtual_desktop, window_manager  # noqa: E402
from game_run import Game, player_folder, read_settings, save_path, walk_arguments  # noqa: E402
from window_sizes import Desk  # noqa: E402

REBOUND = {"key_card%d" % (i + 1): key for i, key in enumerate("ASDFGH")}
CARD = (2, 606, 96, 90)  # the first card, in game pixels: x, y, w, h


def screen_size():
    """The screen the window opens on: 1024x768 (the window fills it) or a handheld's 1280x800."""
    size = os.environ.get("QUENMIRE_E2E_SCREEN", "1024x768")
    w, h = (int(n) for n in size.split("x"))
    return w, h


def mean_of(desk, box):
    """Mean brightness of a box of the game's picture, wherever the window shows it."""
    path = desk.grab_window(os.path.join(desk.shots, "probe_%dx%d.png" % screen_size()))
    ww, wh = (int(n) for n in subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                                              check=True).stdout.split())
    s = min(ww / 1024, wh / 768)
    ox, oy = (ww - 1024 * s) / 2, (wh - 768 * s) / 2
    crop = "%dx%d+%d+%d" % (box[2] * s, box[3] * s, ox + box[0] * s, oy + box[1] * s)
    out = subprocess.run(["convert", path, "-crop", crop, "+repage", "-format", "%[fx:mean]",
                          "info:"], capture_output=True, text=True, check=True).stdout
    os.remove(path)
    return float(out)


def key(desk, name, wait=0.35):
    desk.xdotool("key", name)
    time.sleep(wait)


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "convert", "identify", "openbox"))
    w, h = screen_size()
    full = (w, h) != (1024, 768)
    with virtual_desktop(args.shots, screen="%dx%dx24" % (w, h), kind=Desk) as desk, \
            player_folder(candy=100) as run, window_manager(desk):
        with open(os.path.join(os.path.dirname(save_path(run)), "settings.ini"), "w") as f:
            f.write("".join("%s=%s\n" % item for item in REBOUND.items()))
        env = dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)
        with Game(args.game, run, env) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            desk.xdotool("windowfocus", "--sync", desk.window, check=False)
            if full:
                key(desk, "F11", 1.5)
                if desk.size() != (w, h):
                    fail("F11 gave a window of %s, not the screen" % (desk.size(),))
            key(desk, "o", 1.0)
            desk.screenshot("options_%dx%d" % (w, h))
            key(desk, "Up")
            key(desk, "Up")
            key(desk, "Return", 1.0)
            desk.screenshot("controls_%dx%d" % (w, h))
            key(desk, "Escape", 1.0)
            desk.press(ANYWHERE)
            time.sleep(0.8)
            desk.press(STAGE_1)
            # The card lights up once magic pays for it.
            deadline = time.time() + 40
            while mean_of(desk, CARD) < 0.5:
                if time.time() > deadline:
                    fail("the first card never became affordable")
                time.sleep(0.5)
            before = mean_of(desk, CARD)
            for _ in range(3):
                key(desk, "1", 0.3)
            after_old = mean_of(desk, CARD)
            key(desk, "a", 0.5)
            after_new = mean_of(desk, CARD)
            desk.screenshot("summoned_with_a_%dx%d" % (w, h))
            print("first card: %.3f at first, %.3f after 1, %.3f after A" % (before, after_old, after_new))
            if after_old < 0.5:
                fail("the old key 1 summoned from the first card")
            if after_old - after_new < 0.3:
                fail("the key A did not summon from the first card")
            game.check_still_running()
            game.end(signal.SIGTERM, timeout=20)
        kept = read_settings(run)
        if kept.get("fullscreen") != ("1" if full else "0"):
            fail("settings.ini does not keep full screen as it was: %r" % kept.get("fullscreen"))
        for name, value in REBOUND.items():
            if kept.get(name) != value:
                fail("settings.ini lost %s=%s (has %r)" % (name, value, kept.get(name)))
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

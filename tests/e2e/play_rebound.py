#!/usr/bin/env python3
"""Plays Quenmire with the cards on A S D F G H (as settings.ini keeps them after
the controls page): in stage 1 the old key 1 summons nothing, the new key A
summons Tavi (her card's price rises). Each step waits for what the screen
shows, not for a time, so a busy machine only makes it slower. On the way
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
from desktop import ANYWHERE, STAGE_1, fail, mean_brightness, virtual_desktop, window_manager  # noqa: E402
from game_run import Game, player_folder, read_settings, walk_arguments, write_settings  # noqa: E402
from window_sizes import Desk, fit  # noqa: E402

REBOUND = {"key_card%d" % (i + 1): key for i, key in enumerate("ASDFGH")}
CARD = (2, 606, 96, 90)  # the first card, in game pixels: x, y, w, h
PRICE = (54, 606, 44, 28)  # its price: it goes up with each summon
CHANGED = 20  # pixels of the price that differ once its digits do
LOCKED = (400, 620, 200, 90)  # two locked card slots: dark only in a battle (the menu and the fade are light)


def screen_size():
    """The screen the window opens on: 1024x768 (the window fills it) or a handheld's 1280x800."""
    size = os.environ.get("QUENMIRE_E2E_SCREEN", "1024x768")
    w, h = (int(n) for n in size.split("x"))
    return w, h


def crop_of(desk, box, name):
    """A box of the game's picture, wherever the window shows it, as a PNG in the shots folder."""
    path = desk.grab_window(os.path.join(desk.shots, "probe_%dx%d.png" % screen_size()))
    ww, wh = (int(n) for n in subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                                              check=True).stdout.split())
    ox, oy, pw, _ = fit(ww, wh)
    s = pw / 1024
    crop = "%dx%d+%d+%d" % (box[2] * s, box[3] * s, ox + box[0] * s, oy + box[1] * s)
    out = os.path.join(desk.shots, "%s_%dx%d.png" % ((name,) + screen_size()))
    subprocess.run(["convert", path, "-crop", crop, "+repage", out], capture_output=True, check=True)
    os.remove(path)
    return out


def mean_of(desk, box):
    """Mean brightness of a box of the game's picture."""
    path = crop_of(desk, box, "probe_box")
    mean = mean_brightness(path)
    os.remove(path)
    return mean


def differing_pixels(a, b):
    """How many pixels of two crops differ by more than a tenth."""
    said = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", a, b, "null:"], capture_output=True,
                          text=True).stderr.split()
    return int(float(said[0])) if said else -1


def key(desk, name, wait=0.35):
    desk.xdotool("key", name)
    time.sleep(wait)


def wait_for(desk, what, done, timeout, poll=0.2):
    """Polls `done` until it holds; a busy machine takes its time, but not forever.
    On failure the screen is kept."""
    deadline = time.time() + timeout
    while not done():
        if time.time() > deadline:
            fail("%s within %d s; the screen is in %s" % (what, timeout, desk.screenshot("failed")))
        time.sleep(poll)


def start_stage_1(desk):
    """Clicks stage 1 until the battle shows: a click that came while the stage
    select was still sliding in is asked again, one in the fade changes nothing."""
    for _ in range(3):
        desk.press(STAGE_1)
        deadline = time.time() + 8
        while time.time() < deadline:
            if mean_of(desk, LOCKED) < 0.5:
                return
            time.sleep(0.2)
    fail("stage 1 did not start after three clicks; the screen is in " + desk.screenshot("failed"))


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "convert", "identify", "openbox", "xprop"))
    w, h = screen_size()
    full = (w, h) != (1024, 768)
    with virtual_desktop(args.shots, screen="%dx%dx24" % (w, h), kind=Desk) as desk, \
            player_folder(candy=100) as run, window_manager(desk):
        write_settings(run, REBOUND)
        env = dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)
        with Game(args.game, run, env) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            desk.xdotool("windowfocus", "--sync", desk.window, check=False)
            if full:
                key(desk, "F11", 0)
                wait_for(desk, "F11 did not give the window the screen", lambda: desk.size() == (w, h), timeout=15)
                time.sleep(0.5)  # a few frames at the new size
            key(desk, "o", 1.0)
            desk.screenshot("options_%dx%d" % (w, h))
            key(desk, "Up")
            key(desk, "Up")
            key(desk, "Return", 1.0)
            desk.screenshot("controls_%dx%d" % (w, h))
            key(desk, "Escape", 1.0)
            desk.press(ANYWHERE)
            time.sleep(0.8)
            start_stage_1(desk)
            # The card lights up once magic pays for it (the white fade before the
            # battle, light too, is over by now).
            wait_for(desk, "the first card never became affordable", lambda: mean_of(desk, CARD) >= 0.5, timeout=40,
                     poll=0.5)
            # A summon shows in the price, which rises; the card darkens only
            # when the magic left is short of the new price, which a slow run
            # that filled more magic first does not see.
            before = crop_of(desk, PRICE, "price_before")
            for _ in range(3):
                key(desk, "1", 0.3)
            after_old = crop_of(desk, PRICE, "price_after_1")
            if differing_pixels(before, after_old) > CHANGED:
                fail("the old key 1 summoned from the first card (its price changed)")
            key(desk, "a", 0)
            wait_for(desk, "the key A did not summon from the first card (its price stayed)",
                     lambda: differing_pixels(after_old, crop_of(desk, PRICE, "price_after_a")) > CHANGED,
                     timeout=10)
            desk.screenshot("summoned_with_a_%dx%d" % (w, h))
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

#!/usr/bin/env python3
"""The game's window stays where the player left it, and its picture follows
its size.

  1. Under openbox, which frames windows: ten starts in a row with a place kept
     in settings.ini. Each time the window's client area must stand at the kept
     place (xwininfo), and the place kept at the end must not have moved.
  2. Without a window manager and under openbox: ten F11 presses at once, then a
     resize (xdotool). The window's picture must be the one a fresh game draws in
     a window of that size.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import contextlib
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import fail, virtual_desktop, window_manager  # noqa: E402
from game_run import Game, player_folder, read_settings, walk_arguments, write_settings  # noqa: E402

SCREEN = "1600x1200x24"
KEPT = {"window_x": "200", "window_y": "150", "window_w": "800", "window_h": "600"}
STARTS = 10


def started(desk, exe, run):
    game = Game(exe, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run))
    desk.find_window(game, timeout=30)
    desk.wait_first_frame(game, timeout=30, window=desk.window)
    return game


def check_place(exe, art_args):
    with virtual_desktop(art_args.shots, screen=SCREEN) as desk, window_manager(desk), player_folder(candy=10) as run:
        write_settings(run, KEPT)
        wanted = tuple(int(KEPT[k]) for k in ("window_x", "window_y", "window_w", "window_h"))
        for start in range(STARTS):
            with started(desk, exe, run) as game:
                deadline = time.time() + 5
                while desk.client_area() != wanted and time.time() < deadline:
                    time.sleep(0.1)
                if desk.client_area() != wanted:
                    fail("start %d: the client area is at %s, not %s" % (start + 1, desk.client_area(), wanted))
                if game.end(signal.SIGTERM, timeout=20) != 0:
                    fail("start %d: the game did not end well" % (start + 1))
            kept = {k: v for k, v in read_settings(run).items() if k in KEPT}
            if kept != KEPT:
                fail("start %d: settings.ini keeps %s, not %s" % (start + 1, kept, KEPT))
    print("ok: %d starts under openbox, the window where it was left each time" % STARTS, flush=True)


def toggled_then_resized(desk, exe, run, shot):
    """Ten F11 at once and a resize; the window's size and its grab."""
    with started(desk, exe, run) as game:
        desk.xdotool("windowfocus", "--sync", desk.window, check=False)
        for _ in range(10):
            desk.xdotool("key", "--window", desk.window, "F11")
        desk.xdotool("windowsize", desk.window, 700, 500)
        time.sleep(2.0)
        size = desk.client_area()[2:]
        desk.grab_window(shot)
        game.end(signal.SIGTERM, timeout=20)
    return size


def fresh_at(desk, exe, run, size, shot):
    """A fresh game in a window of `size`, grabbed."""
    write_settings(run, {"window_w": size[0], "window_h": size[1]})
    with started(desk, exe, run) as game:
        if desk.client_area()[2:] != size:
            desk.xdotool("windowsize", desk.window, *size)
            time.sleep(1.0)
        desk.grab_window(shot)
        game.end(signal.SIGTERM, timeout=20)


def check_toggles(exe, args):
    for manager in ("none", "openbox"):
        with virtual_desktop(args.shots, screen="1920x1080x24") as desk, player_folder(candy=10) as run, \
                (window_manager(desk) if manager == "openbox" else contextlib.nullcontext()):
            toggled = os.path.join(args.shots, "toggled_%s.png" % manager)
            fresh = os.path.join(args.shots, "fresh_%s.png" % manager)
            size = toggled_then_resized(desk, exe, run, toggled)
            fresh_at(desk, exe, run, size, fresh)
            differ = subprocess.run(["compare", "-metric", "AE", toggled, fresh, "null:"], capture_output=True,
                                    text=True).stderr.strip()
            if differ != "0":
                fail("window manager %s: after ten F11 and a resize to %s the picture is not a fresh game's "
                     "(%s pixels differ; see %s and %s)" % (manager, size, differ, toggled, fresh))
            print("ok: ten F11 then a resize, window manager %s: the picture fits %dx%d" % ((manager,) + size),
                  flush=True)


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "compare", "openbox", "xprop", "xwininfo"))
    check_place(args.game, args)
    check_toggles(args.game, args)
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays Quenmire in windows of other sizes and in full screen, with real clicks.

Starts Xvfb with a 1920 x 1080 screen, openbox (full screen is the window
manager's to give) and the game in a fresh run folder, then:
resizes the window to 1600 x 900 (xdotool) and clicks the title page, the candy
button, an ally to recruit and the back button at their scaled places; resizes
it to 800 x 600 and clicks stage 1 and a card; pauses with the pause button (the
picture must darken), toggles full screen with F11 and pauses and resumes again
by clicking. It ends the game with SIGTERM and checks the save (the recruit was
paid) and the settings file (size 800 x 600 and full screen kept). Screenshots
of every size go to --shots.

Then on a laptop's 1366 x 768 screen under openbox: the window with its frame
and title bar must lie on the screen when it opens and after the options page's
1x size is chosen.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (ANYWHERE, BACK, CANDY_PAGE, FIRST_CARD, ORIEL_PORTRAIT, PAUSE, STAGE_1,  # noqa: E402
                     Desktop, fail, mean_brightness, virtual_desktop, window_manager)
from game_run import (CANDY, ORIEL, Game, player_folder, read_save, read_settings, save_path,  # noqa: E402
                      walk_arguments)

GAME_W, GAME_H = 1024, 768
SCREEN = (1920, 1080)
LAPTOP = (1366, 768)
SIZE_1X_PLATE = (470, 405)  # the options page's first size, in game pixels


def fit(window_w, window_h):
    """Where the game puts its picture in a window: as in src/platform/WindowFit.cpp."""
    scale = min(window_w / GAME_W, window_h / GAME_H)
    whole = int(scale)
    if whole >= 1 and whole >= 0.9 * scale:
        w, h = GAME_W * whole, GAME_H * whole
    else:
        w, h = min(window_w, round(GAME_W * scale)), min(window_h, round(GAME_H * scale))
    return (window_w - w) // 2, (window_h - h) // 2, w, h


class Desk(Desktop):
    def size(self):
        out = self.xdotool("getwindowgeometry", self.window)
        for line in out.splitlines():
            if "Geometry:" in line:
                w, h = line.split(":")[1].strip().split("x")
                return int(w), int(h)
        fail("no window geometry")

    def resize(self, w, h):
        self.xdotool("windowsize", self.window, w, h)
        deadline = time.time() + 5
        while self.size() != (w, h):
            if time.time() > deadline:
                fail("the window did not take the size %dx%d (it is %s)" % (w, h, self.size()))
            time.sleep(0.1)
        time.sleep(0.5)

    def at(self, point):
        """A game pixel to the window pixel that shows it now."""
        x0, y0, w, h = fit(*self.size())
        return x0 + (point[0] * w + w // 2) // GAME_W, y0 + (point[1] * h + h // 2) // GAME_H

    def press(self, point):
        self.click(self.at(point))

    def outer_box(self):
        """The window with the frame the window manager gives it: left, top, right, bottom."""
        x, y, w, h = self.client_area()
        extents = subprocess.run(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"], env=self.env,
                                 capture_output=True, text=True).stdout
        if "=" not in extents:
            fail("openbox gave the window no frame extents: " + extents.strip())
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        return x - left, y - top, x + w + right, y + h + bottom


def check_laptop_screen(args):
    with virtual_desktop(args.shots, screen="%dx%dx24" % LAPTOP, kind=Desk) as desk, \
            player_folder(candy=10) as run, window_manager(desk), \
            Game(args.game, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)) as game:
        desk.find_window(game, timeout=20)
        desk.wait_first_frame(game, timeout=30, window=desk.window)

        def on_screen(when):
            deadline = time.time() + 5
            while True:
                box = desk.outer_box()
                if box[0] >= 0 and box[1] >= 0 and box[2] <= LAPTOP[0] and box[3] <= LAPTOP[1]:
                    return
                if time.time() > deadline:
                    fail("%s, the window with its frame spans %s on a %dx%d screen" % ((when, box) + LAPTOP))
                time.sleep(0.2)

        time.sleep(1.0)  # openbox frames the window, the game fits it to the screen
        on_screen("as it opens")
        desk.press(ANYWHERE)  # the first click only reaches the title page
        desk.xdotool("key", "--window", desk.window, "o")
        time.sleep(1.0)
        desk.grab_window(os.path.join(args.shots, "1366x768_options.png"))
        desk.press(SIZE_1X_PLATE)
        time.sleep(1.0)
        desk.grab_window(os.path.join(args.shots, "1366x768_options_1x.png"))
        on_screen("after the 1x size")
        if game.end(signal.SIGTERM, timeout=20) != 0:
            fail("the game did not end well on the laptop's screen")
    print("ok: on a 1366x768 screen the window and its frame stay on the screen", flush=True)


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify", "openbox", "xprop", "xwininfo"))
    check_laptop_screen(args)

    with virtual_desktop(args.shots, screen="%dx%dx24" % SCREEN, kind=Desk) as desk, \
            player_folder(candy=100) as run, window_manager(desk), \
            Game(args.game, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)) as game:
        desk.find_window(game, timeout=20)
        desk.wait_first_frame(game, timeout=30, window=desk.window)
        if desk.size() != (GAME_W, GAME_H):
            fail("the first window is %s, not 1024x768" % (desk.size(),))
        desk.grab_window(os.path.join(args.shots, "1024x768_title.png"))

        desk.resize(1600, 900)
        desk.grab_window(os.path.join(args.shots, "1600x900_title.png"))
        desk.press(ANYWHERE)
        desk.press(CANDY_PAGE)
        desk.press(ORIEL_PORTRAIT)  # recruits for 10 candy
        desk.grab_window(os.path.join(args.shots, "1600x900_candy.png"))
        desk.press(BACK)
        desk.grab_window(os.path.join(args.shots, "1600x900_stages.png"))

        desk.resize(800, 600)
        desk.press(STAGE_1)
        time.sleep(2.0)  # the fade, then the battle's opening flash
        desk.press(FIRST_CARD)
        time.sleep(0.5)
        lit = mean_brightness(desk.grab_window(os.path.join(args.shots, "800x600_battle.png")))
        desk.press(PAUSE)
        dim = mean_brightness(desk.grab_window(os.path.join(args.shots, "800x600_paused.png")))
        if not dim < lit * 0.75:
            fail("the pause button at 800x600 did not pause (brightness %.3f then %.3f)" % (lit, dim))

        desk.xdotool("key", "F11")
        time.sleep(1.0)
        if desk.size() != SCREEN:
            fail("F11 gave a window of %s, not the screen" % (desk.size(),))
        paused_full = mean_brightness(desk.grab_window(os.path.join(args.shots, "1920x1080_paused.png")))
        desk.press(PAUSE)  # resume
        time.sleep(0.3)
        running_full = mean_brightness(desk.grab_window(os.path.join(args.shots, "1920x1080_battle.png")))
        if not running_full > paused_full * 1.2:
            fail("the pause button in full screen did not resume (brightness %.3f then %.3f)"
                 % (paused_full, running_full))
        desk.press(PAUSE)  # paused again, so the hut stands until the end

        status = game.end(signal.SIGTERM, timeout=20)
        if status != 0:
            fail("the game returned %d" % status)
        record = read_save(save_path(run))
        if record[ORIEL] != 1 or record[CANDY] != 90:
            fail("the recruit at 1600x900 did not reach the save (oriel %d, candy %d)"
                 % (record[ORIEL], record[CANDY]))
        settings = read_settings(run)
        if (settings.get("window_w"), settings.get("window_h"), settings.get("fullscreen")) != ("800", "600", "1"):
            fail("settings.ini does not keep the window: %s" % settings)
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

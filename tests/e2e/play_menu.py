#!/usr/bin/env python3
"""Plays Quenmire in a real X server with real mouse clicks.

Starts Xvfb on a free display, runs the game with a fresh player's folder that
holds a save with 100 candy, and walks through the title page, the stage select and the
candy page (recruit oriel, buy a level of tavi, choose NORMAL), back to the
stage select, into stage 1 and some summons, and checks the window's icon.
Then it ends the game with SIGTERM, which the game treats like closing its
window, and checks the bytes of the save file. Screenshots of every step go to --shots.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
SAVE_INTS = 122
CANDY, DIFFICULTY = 120, 121
TAVI, BRISA, ORIEL = 0, 3, 15
# Larger than the window: the game never opens a window bigger than the screen.
SCREEN_SIZE = "1280x1024x24"

# Middles of the buttons the walk clicks, in window pixels.
ANYWHERE = (512, 384)
CANDY_PAGE = (926, 60)
BACK = (955, 60)
STAGE_1 = (170, 245)
TAVI_PORTRAIT = (80, 300)
ORIEL_PORTRAIT = (80, 470)
NORMAL = (700, 435)
SUMMON_CARDS = [(48, 650)]  # the first card of the battle panel


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def start_xvfb():
    """Xvfb picks a free display itself and writes its number to a pipe."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN_SIZE, "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        fail("Xvfb did not report a display")
    return server, ":" + number.decode().strip()


class Desktop:
    def __init__(self, display, shots):
        self.env = dict(os.environ, DISPLAY=display)
        self.display = display
        self.shots = shots
        self.window = None
        self.step = 0

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def find_window(self, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", "^Quenmire$"], env=self.env,
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
                return
            time.sleep(0.2)
        fail("the game's window did not appear")

    def click(self, point, hold=0.12):
        """Press and release a few frames apart, so the game sees both edges."""
        self.xdotool("mousemove", "--window", self.window, *point)
        time.sleep(0.08)
        self.xdotool("mousedown", 1)
        time.sleep(hold)
        self.xdotool("mouseup", 1)
        time.sleep(0.15)

    def grab(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env, check=True,
                       capture_output=True)
        return path

    def screenshot(self, name):
        self.step += 1
        return self.grab(os.path.join(self.shots, "%02d_%s.png" % (self.step, name)))


def check_window_icon(desk):
    """The window wears the game's 64-pixel icon (SDL sets _NET_WM_ICON from it)."""
    shown = subprocess.run(["xprop", "-id", desk.window, "_NET_WM_ICON"], env=desk.env, capture_output=True,
                           text=True).stdout
    if "Icon (64 x 64)" not in shown:
        fail("the window has no 64 x 64 icon: " + shown.strip()[:120])


def mean_brightness(path):
    return float(subprocess.run(["identify", "-format", "%[fx:mean]", path], check=True, capture_output=True,
                                text=True).stdout.strip())


def pixels_signature(path):
    return subprocess.run(["identify", "-format", "%#", path], check=True, capture_output=True,
                          text=True).stdout.strip()


def write_save(path, candy):
    record = [0] * SAVE_INTS
    record[TAVI] = record[BRISA] = 1
    record[CANDY] = candy
    with open(path, "wb") as f:
        f.write(struct.pack("<%di" % SAVE_INTS, *record))


def read_save(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != SAVE_INTS * 4:
        fail("savedata holds %d bytes, not %d" % (len(data), SAVE_INTS * 4))
    return struct.unpack("<%di" % SAVE_INTS, data)


def make_run_folder():
    """A fresh XDG_DATA_HOME whose quenmire folder holds a save with 100 candy. The
    game starts in it and finds its art by itself."""
    run = tempfile.mkdtemp(prefix="quenmire-e2e-")
    os.makedirs(os.path.join(run, "quenmire"))
    write_save(save_path(run), candy=100)
    return run


def save_path(run):
    return os.path.join(run, "quenmire", "savedata")


def walk(desk, shots_seen):
    def shot(name):
        path = desk.screenshot(name)
        shots_seen.append((name, pixels_signature(path)))

    # The first frame comes once every image is loaded; until then the screen is black.
    deadline = time.time() + 20
    probe = os.path.join(desk.shots, "first_frame.png")
    while mean_brightness(desk.grab(probe)) == 0.0:
        if time.time() > deadline:
            fail("the window stayed black")
        time.sleep(0.3)
    os.remove(probe)
    time.sleep(0.3)
    shot("title")
    desk.click(ANYWHERE)
    shot("stage_select")
    desk.xdotool("mousemove", "--window", desk.window, *STAGE_1)
    time.sleep(1.2)  # the preview slides in and rests
    shot("stage_preview")
    desk.click(CANDY_PAGE)
    shot("candy_page")
    desk.click(ORIEL_PORTRAIT)  # recruit: 10 candy
    desk.click(TAVI_PORTRAIT)   # tavi 1 -> 2: 3 candy
    desk.click(NORMAL)
    shot("candy_spent")
    desk.click(BACK)
    shot("stage_select_again")
    desk.click(STAGE_1)
    time.sleep(0.4)
    shot("fade")
    time.sleep(1.2)
    shot("battle")
    # Stage 1 falls after about ten seconds without allies; stay well inside that,
    # so the battle is still on when the game ends and nothing is paid.
    for _ in range(6):
        for card in SUMMON_CARDS:
            desk.click(card)
        time.sleep(0.5)
    shot("battle_later")


def check_pages_differ(shots_seen):
    signatures = dict(shots_seen)
    for a, b in [("title", "stage_select"), ("stage_select", "stage_preview"), ("stage_select", "candy_page"),
                 ("candy_page", "candy_spent"), ("stage_select_again", "battle")]:
        if signatures[a] == signatures[b]:
            fail("the screens '%s' and '%s' are identical" % (a, b))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the quenmire executable")
    parser.add_argument("--art", required=True, help="the build's staged data (the test skips without art)")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool", "import", "identify", "xprop"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    if not os.path.exists(os.path.join(args.art, "r", "title.png")):
        print("SKIP: no generated art in " + args.art)
        return SKIP
    os.makedirs(args.shots, exist_ok=True)

    server, display = start_xvfb()
    run = make_run_folder()
    game = None
    try:
        desk = Desktop(display, args.shots)
        game = subprocess.Popen([os.path.abspath(args.game)], cwd=run,
                                env=dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run))
        desk.find_window(timeout=20)
        shots_seen = []
        walk(desk, shots_seen)
        check_window_icon(desk)
        if game.poll() is not None:
            fail("the game ended by itself with status %d" % game.returncode)
        game.send_signal(signal.SIGTERM)
        try:
            status = game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the game did not end after SIGTERM")
        if status != 0:
            fail("the game returned %d" % status)
        check_pages_differ(shots_seen)

        record = read_save(save_path(run))
        expected = {TAVI: 2, BRISA: 1, ORIEL: 1, CANDY: 100 - 10 - 3, DIFFICULTY: 1}
        for index, value in expected.items():
            if record[index] != value:
                fail("savedata[%d] is %d, expected %d" % (index, record[index], value))
        others = [i for i in range(100) if i not in (TAVI, BRISA, ORIEL) and record[i] != 0]
        if others or any(record[100:120]):
            fail("savedata changed levels or cleared marks it should not have")
        print("PASS: screenshots in " + args.shots)
        return 0
    finally:
        if game and game.poll() is None:
            game.kill()
        server.terminate()
        server.wait()
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

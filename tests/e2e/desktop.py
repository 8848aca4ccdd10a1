"""The virtual desktop the tests of the real game play on: an Xvfb server, the
game's window found and clicked with xdotool, and the screen grabbed with
ImageMagick.

A failure ends the script with status 1 after a line "FAIL: ..."; a test that
cannot run on this machine ends with SKIP.
"""
import contextlib
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Larger than the window: the game never opens a window bigger than the screen.
SCREEN_SIZE = "1280x1024x24"



def _button_layout():
    """Middles of the buttons the tests click, in game pixels, as the build wrote
    them from the game's own layers (quenmire-sim --layout-json) into the run
    folder: QUENMIRE_LAYOUT names the file, or it is layout.json in --art."""
    path = os.environ.get("QUENMIRE_LAYOUT")
    if not path and "--art" in sys.argv[:-1]:
        path = os.path.join(sys.argv[sys.argv.index("--art") + 1], "layout.json")
    if not path or not os.path.isfile(path):
        print("FAIL: no layout.json from the build (%s): build the layout target" % path, flush=True)
        sys.exit(1)
    with open(path) as f:
        return {name: tuple(place) for name, place in json.load(f).items()}


_LAYOUT_NAMES = ("ANYWHERE", "CANDY_PAGE", "BACK", "PAUSE", "STAGE_1", "STAGES_PREVIOUS", "STAGES_NEXT", "TAVI_PORTRAIT", "ORIEL_PORTRAIT", "NORMAL",
                 "FIRST_CARD", "TAVI_SKILL", "ACHIEVEMENTS", "ENDLESS_FIELD", "ENDLESS_START",
                 "SAVE_INTS", "SAVE_CANDY", "SAVE_DIFFICULTY", "SAVE_FIRST_CHAPTER_WON")
_layout = None


def __getattr__(name):
    """The buttons' places are read when a script first asks for one, so scripts
    that click nothing (the measuring ones) need no layout."""
    global _layout
    if name not in _LAYOUT_NAMES:
        raise AttributeError(name)
    if _layout is None:
        _layout = _button_layout()
    return _layout[name]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def skip_without(tools, art, needed=("r/title.png",)):
    """Ends the script with SKIP when the test cannot run here: a tool not
    installed, or a generated file not in the build's data folder `art`."""
    whys = ["%s is not installed" % tool for tool in tools if not shutil.which(tool)]
    whys += ["no generated %s in %s" % (path, art) for path in needed if not os.path.exists(os.path.join(art, path))]
    if whys:
        print("SKIP: " + whys[0], flush=True)
        sys.exit(SKIP)


def mean_brightness(path):
    return float(subprocess.run(["identify", "-format", "%[fx:mean]", path], check=True, capture_output=True,
                                text=True).stdout.strip())


def start_xvfb(screen):
    """Xvfb on a display drawn far above the numbers other X servers take: an
    Xvfb -displayfd elsewhere on the machine tries displays from 0 up and, on
    every one in use, replaces the server's socket file, after which the game
    cannot connect."""
    draw = random.SystemRandom()
    for _ in range(5):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", ":%d" % draw.randrange(1000, 30000), "-displayfd", str(write_end), "-screen", "0", screen,
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = reported_line(read_end, timeout=20)
        if number:
            return server, ":" + number
        server.kill()  # that display was taken after all: draw another
        server.wait()
    fail("Xvfb did not report a display")


def reported_line(read_end, timeout):
    """The line Xvfb writes to the pipe once it accepts clients; "" if it ends or
    stays silent for `timeout` seconds. Closes the pipe."""
    line = b""
    deadline = time.time() + timeout
    try:
        while not line.endswith(b"\n"):
            if not select.select([read_end], [], [], max(0.0, deadline - time.time()))[0]:
                return ""
            chunk = os.read(read_end, 16)
            if not chunk:
                return ""
            line += chunk
    finally:
        os.close(read_end)
    return line.decode().strip()


@contextlib.contextmanager
def virtual_desktop(shots=None, screen=SCREEN_SIZE, kind=None):
    """A Desktop (or one of `kind`, a subclass) on a fresh Xvfb server, stopped
    when the block ends."""
    server, display = start_xvfb(screen)
    try:
        yield (kind or Desktop)(display, server, shots)
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def window_manager(desk):
    """openbox on the desktop: it frames windows, and full screen is the window
    manager's to give."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=desk.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        # Up once it names itself on the root window; a window mapped before that
        # is not managed, and full screen then never comes.
        deadline = time.time() + 20
        while "window id #" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=desk.env,
                                                  capture_output=True, text=True).stdout:
            if manager.poll() is not None or time.time() > deadline:
                fail("openbox did not start on %s" % desk.display)
            time.sleep(0.1)
        yield
    finally:
        if manager.poll() is None:
            manager.terminate()
            manager.wait()


class Desktop:
    """One display, its game window and a folder for screenshots (`shots`, may be None)."""

    def __init__(self, display, server, shots):
        self.display = display
        self.server = server
        self.env = dict(os.environ, DISPLAY=display)
        self.shots = shots
        self.window = None
        self.step = 0

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=check, capture_output=True,
                              text=True).stdout

    def client_area(self):
        """The window's client area: x, y, width, height on the screen (xwininfo)."""
        out = subprocess.run(["xwininfo", "-id", self.window], env=self.env, capture_output=True, text=True,
                             check=True).stdout
        field = {key.strip(): value.strip() for key, _, value in (line.partition(":") for line in out.splitlines())}
        return (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]), int(field["Width"]),
                int(field["Height"]))

    def find_window(self, game, timeout, poll=0.2, ended_ok=False):
        """Waits for the window of `game` (a game_run.Game); one that has ended shows
        none, which fails the test, or with `ended_ok` gives None."""
        started = time.time()
        while time.time() < started + timeout:
            found = self.xdotool("search", "--name", "^Quenmire$", check=False).split()
            if found:
                self.window = found[0]
                return self.window
            if not game.running():
                if ended_ok:
                    return None
                break
            time.sleep(poll)
        fail("the game's window did not appear after %.0f s\n%s" % (time.time() - started, self.diagnosis(game)))

    def wait_window_gone(self, timeout):
        """After a kill: the X server tears the dead game's connection down a
        moment later, and a game started before that may be refused the display."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.xdotool("search", "--name", "^Quenmire$", check=False).split():
                return
            time.sleep(0.05)
        fail("the killed game's window stayed %.0f s" % timeout)

    def diagnosis(self, game):
        """What tells a window that never came or stayed black apart: the game's
        state and stderr, and the X server's."""
        server = "Xvfb %s is running" % self.display if self.server.poll() is None else \
            "Xvfb %s has ended with status %d" % (self.display, self.server.returncode)
        return game.diagnosis() + "\n" + server

    def click(self, point, hold=0.12):
        """Press and release a few frames apart, so the game sees both edges."""
        self.xdotool("mousemove", "--window", self.window, *point)
        time.sleep(0.08)
        self.xdotool("mousedown", 1)
        time.sleep(hold)
        self.xdotool("mouseup", 1)
        time.sleep(0.15)

    def tap(self, point):
        """A click with no hold: press and release reach the game together."""
        self.xdotool("mousemove", "--window", self.window, *point, check=False)
        self.xdotool("click", 1, check=False)

    def grab(self, path, window="root"):
        subprocess.run(["import", "-display", self.display, "-window", window, path], env=self.env, check=True,
                       capture_output=True)
        return path

    def grab_window(self, path):
        return self.grab(path, self.window)

    def screenshot(self, name):
        self.step += 1
        return self.grab(os.path.join(self.shots, "%02d_%s.png" % (self.step, name)))

    def wait_first_frame(self, game, timeout, window="root", poll=0.3):
        """The first frame comes once every image is loaded; until then the window
        is black. A grab that fails meanwhile counts as black."""
        # A file of its own: runs that share a shots folder run side by side.
        handle, probe = tempfile.mkstemp(prefix="first_frame", suffix=".png", dir=self.shots)
        os.close(handle)
        deadline = time.time() + timeout
        try:
            while not self._shows_something(probe, window):
                if time.time() > deadline:
                    kept = ""
                    if self.shots:
                        kept = "; the screen is in " + self.grab(os.path.join(self.shots, "root_black.png"))
                    fail("the window stayed black for %d s%s\n%s" % (timeout, kept, self.diagnosis(game)))
                time.sleep(poll)
        finally:
            if os.path.exists(probe):
                os.remove(probe)

    def _shows_something(self, probe, window):
        if subprocess.run(["import", "-display", self.display, "-window", window, probe], env=self.env,
                          capture_output=True).returncode != 0:
            return False
        mean = subprocess.run(["identify", "-format", "%[fx:mean]", probe], capture_output=True,
                              text=True).stdout.strip()
        return float(mean or 0) > 0

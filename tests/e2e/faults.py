#!/usr/bin/env python3
"""The real game under faults: nothing the player did may be lost.

  --check clicks  under Xvfb, `xdotool click 1` (no hold) on a candy portrait
                  buys one level per click
  --check kills   under Xvfb, SIGKILL at random moments around a purchase: the
                  save is always a whole 488-byte file, the old one or the new
                  one, and a purchase the game has made is never lost
  --check exits   no display needed: SIGHUP and SIGQUIT save like SIGTERM, a save
                  that fails at exit gives status 1, a FIFO left where the
                  temporary file goes cannot hang the exit, damaged values are
                  brought into range, and missing art is named and ends start-up

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_menu import (SKIP, SAVE_INTS, CANDY, DIFFICULTY, TAVI, BRISA, ANYWHERE, CANDY_PAGE, TAVI_PORTRAIT,  # noqa: E402
                       fail, start_xvfb, write_save, read_save)
import struct  # noqa: E402

SAVE_BYTES = SAVE_INTS * 4


def record_of(path):
    """The save as a tuple, or None while it is not a whole file."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    if len(data) != SAVE_BYTES:
        fail("savedata holds %d bytes" % len(data))
    return struct.unpack("<%di" % SAVE_INTS, data)


def wait_for(predicate, timeout, what):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def make_run_folder(art):
    """A fresh folder for the save (and the game's stderr); the data stays in `art`
    unless a case copies it into run/data."""
    run = tempfile.mkdtemp(prefix="quenmire-faults-")
    os.symlink(art, os.path.join(run, "data"))
    return run


class Game:
    """One run of the game: its save in `run`, its data in run/data."""

    def __init__(self, exe, run, env):
        self.run = run
        self.err_path = os.path.join(run, "stderr.txt")
        self.err = open(self.err_path, "w")
        self.proc = subprocess.Popen([exe, "--data-dir", os.path.join(run, "data"), "--save-dir", run], cwd=run,
                                     env=env, stderr=self.err)

    def end(self, sig, timeout=90):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
        try:
            status = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            fail("the game did not end within %d s of signal %d" % (timeout, sig))
        self.err.close()
        return status

    def stderr(self):
        with open(self.err_path) as f:
            return f.read()


class Screen:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True).stdout

    def window(self, timeout=90):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.xdotool("search", "--name", "^Quenmire$").split()
            if found:
                return found[0]
            time.sleep(0.1)
        fail("the game's window did not appear")

    def shown(self, window, timeout=30):
        """Waits for the first frame: until then the window is black."""
        deadline = time.time() + timeout
        probe = tempfile.mktemp(suffix=".png")
        try:
            while time.time() < deadline:
                grabbed = subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root", probe],
                                         env=self.env, capture_output=True).returncode == 0
                if grabbed and float(subprocess.run(["identify", "-format", "%[fx:mean]", probe], capture_output=True,
                                                    text=True).stdout.strip() or 0) > 0:
                    return
                time.sleep(0.1)
        finally:
            if os.path.exists(probe):
                os.remove(probe)
        fail("the window stayed black")

    def click(self, window, point):
        """A click with no hold: press and release reach the game together."""
        self.xdotool("mousemove", "--window", window, *point)
        self.xdotool("click", 1)


def open_candy_page(screen, window):
    screen.shown(window)
    screen.click(window, ANYWHERE)
    time.sleep(0.15)
    screen.click(window, CANDY_PAGE)
    time.sleep(0.3)


def check_clicks(exe, art, screen):
    run = make_run_folder(art)
    save = os.path.join(run, "savedata")
    write_save(save, candy=10000)
    game = Game(exe, run, screen.env)
    try:
        window = screen.window()
        open_candy_page(screen, window)
        clicks = 12
        for _ in range(clicks):
            screen.click(window, TAVI_PORTRAIT)
            time.sleep(0.2)
        time.sleep(0.5)
        status = game.end(signal.SIGTERM)
        if status != 0:
            fail("the game returned %d: %s" % (status, game.stderr()))
        record = read_save(save)
        if record[TAVI] != 1 + clicks:
            fail("%d clicks bought %d levels" % (clicks, record[TAVI] - 1))
        print("PASS clicks: %d short clicks bought %d levels" % (clicks, clicks))
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
        shutil.rmtree(run, ignore_errors=True)


KEPT_AFTER = 0.5  # seconds: a purchase this old has been made and written


def check_kills(exe, art, screen, runs, seed, budget):
    rng = random.Random(seed)
    kept = 0
    started = time.time()
    done = 0
    for attempt in range(runs):
        # Bounded in time as well: starting the game is slow on a busy machine.
        if attempt >= 3 and time.time() - started > budget:
            break
        done += 1
        run = make_run_folder(art)
        save = os.path.join(run, "savedata")
        write_save(save, candy=10000)
        game = Game(exe, run, screen.env)
        try:
            window = screen.window()
            open_candy_page(screen, window)
            # A first purchase, made and on disk.
            screen.click(window, TAVI_PORTRAIT)
            wait_for(lambda: (record_of(save) or (0,))[TAVI] == 2, 10, "the first purchase on disk")
            # A second one, and the kill at a random moment around it.
            screen.click(window, TAVI_PORTRAIT)
            delay = rng.uniform(0.0, 0.8)
            time.sleep(delay)
            game.proc.send_signal(signal.SIGKILL)
            game.proc.wait()
            record = record_of(save)
            if record is None:
                fail("run %d: the save file is gone" % attempt)
            if record[TAVI] not in (2, 3):
                fail("run %d: tavi is at level %d, neither the old 2 nor the new 3" % (attempt, record[TAVI]))
            price = {2: 3, 3: 3 + 6}[record[TAVI]]
            if record[CANDY] != 10000 - price or record[BRISA] != 1:
                fail("run %d: the save is not the one of level %d" % (attempt, record[TAVI]))
            if delay > KEPT_AFTER and record[TAVI] != 3:
                fail("run %d: killed %.2f s after the purchase, which is lost" % (attempt, delay))
            kept += record[TAVI] == 3
            leftovers = [n for n in os.listdir(run) if n not in ("data", "savedata", "savedata.tmp", "stderr.txt")]
            if leftovers:
                fail("run %d: unexpected files %s" % (attempt, leftovers))
        finally:
            if game.proc.poll() is None:
                game.proc.kill()
                game.proc.wait()
            shutil.rmtree(run, ignore_errors=True)
    print("PASS kills: %d kills, the save whole every time, the second purchase on disk in %d" % (done, kept))


def check_exits(exe, art):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)

    def no_save(run):
        os.remove(os.path.join(run, "savedata"))

    def damage(run):
        record = [-2147483648] * SAVE_INTS
        record[CANDY] = -5
        record[DIFFICULTY] = 2
        with open(os.path.join(run, "savedata"), "wb") as f:
            f.write(struct.pack("<%di" % SAVE_INTS, *record))

    def without_art(name):
        def prepare(run):
            os.remove(os.path.join(run, "data"))
            shutil.copytree(art, os.path.join(run, "data"), symlinks=True)
            os.remove(os.path.join(run, "data", "r", name))
        return prepare

    def saved(game):
        return record_of(os.path.join(game.run, "savedata"))

    def new_game_saved(game, status):
        record = saved(game)
        return status == 0 and record is not None and record[CANDY] == 10 and record[TAVI] == 1

    def damage_repaired(game, status):
        record = saved(game)
        said = [line for line in game.stderr().splitlines() if "no game can reach" in line]
        return (status == 0 and len(said) == 1 and min(record[:100]) == 0 and record[CANDY] == 0 and
                set(record[100:120]) == {1})

    # name, preparation of the run folder, signal (None: the game must end by itself), verdict
    cases = [
        ("SIGHUP saves", no_save, signal.SIGHUP, new_game_saved),
        ("SIGQUIT saves", no_save, signal.SIGQUIT, new_game_saved),
        ("SIGTERM saves", no_save, signal.SIGTERM, new_game_saved),
        ("a failed save at exit gives status 1", lambda run: os.mkdir(os.path.join(run, "savedata.tmp")),
         signal.SIGTERM, lambda game, status: status == 1 and "could not save" in game.stderr()),
        ("a FIFO as savedata.tmp cannot hang the exit", lambda run: os.mkfifo(os.path.join(run, "savedata.tmp")),
         signal.SIGTERM, lambda game, status: status == 0 and saved(game)[CANDY] == 77),
        ("damaged values are brought into range and said once", damage, signal.SIGTERM, damage_repaired),
        ("a missing image is named", without_art("menu_stage4.png"), signal.SIGTERM,
         lambda game, status: status == 0 and "r/menu_stage4.png" in game.stderr() and
         "incomplete" in game.stderr()),
        ("without the title image the game does not start", without_art("title.png"), None,
         lambda game, status: status == 1 and "r/title.png" in game.stderr()),
    ]
    # Every case runs at once: each is a game of its own in its own folder.
    games = []
    for name, prepare, sig, verdict in cases:
        run = make_run_folder(art)
        write_save(os.path.join(run, "savedata"), candy=77)
        prepare(run)
        games.append(Game(exe, run, env))
    time.sleep(2.0)
    try:
        for (name, prepare, sig, verdict), game in zip(cases, games):
            if sig is None:
                try:
                    status = game.proc.wait(timeout=90)
                except subprocess.TimeoutExpired:
                    fail(name + ": the game kept running")
            else:
                status = game.end(sig)
            if not verdict(game, status):
                fail("%s: status %d, stderr %r" % (name, status, game.stderr()))
            print("ok: " + name)
    finally:
        for game in games:
            if game.proc.poll() is None:
                game.proc.kill()
                game.proc.wait()
            shutil.rmtree(game.run, ignore_errors=True)
    print("PASS exits")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--art", required=True, help="the build's run folder, holding r/")
    parser.add_argument("--check", required=True, choices=["clicks", "kills", "exits"])
    parser.add_argument("--runs", type=int, default=20, help="kills: how many")
    parser.add_argument("--budget", type=float, default=90, help="kills: seconds after which no new run starts")
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()

    if not os.path.exists(os.path.join(args.art, "r", "title.png")):
        print("SKIP: no generated art in " + args.art)
        return SKIP
    exe = os.path.abspath(args.game)
    args.art = os.path.abspath(args.art)
    if args.check == "exits":
        check_exits(exe, args.art)
        return 0
    for tool in ("Xvfb", "xdotool", "import", "identify"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    server, display = start_xvfb()
    try:
        screen = Screen(display)
        if args.check == "clicks":
            check_clicks(exe, args.art, screen)
        else:
            print("kills: seed %d" % args.seed)
            check_kills(exe, args.art, screen, args.runs, args.seed, args.budget)
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real game under faults: nothing the player did may be lost.

  --check clicks  under Xvfb, `xdotool click 1` (no hold) on a candy portrait
                  buys one level per click
  --check kills   under Xvfb, SIGKILL at random moments around a purchase: the
                  save is always a whole 488-byte file, the old one or the new
                  one, and a purchase the game has made is never lost
  --check boxes   under Xvfb, while a message box is up: SIGTERM, SIGINT and SIGHUP
                  end the game as they would without the box, and no process of
                  the game outlives it, even after SIGKILL
  --check display under Xvfb, the X server killed under the game: it keeps the
                  progress and ends within seconds
  --check win     under Xvfb, a strong player wins stage 1 and the game is killed
                  (SIGKILL) the moment its records of the win are on disk: the
                  save already holds the cleared mark and the candy
  --check exits   no display needed: SIGHUP, SIGQUIT and the other terminating
                  signals that can be caught save like SIGTERM, a save
                  that fails at exit gives status 1, a FIFO left where a
                  temporary file goes cannot hang the exit, damaged values are
                  brought into range, missing, damaged or undecodable art is named
                  and ends the game when too much is unusable, and
                  a save or settings file the game cannot read is left as it is
                  (status 1), a save that does not read whole is kept aside and
                  said (status 1), a link at savedata is refused, a lock file
                  that cannot be one stops the game, and a second copy on the
                  same save folder ends at once, also with the lock file deleted

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import argparse
import contextlib
import os
import random
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (ANYWHERE, CANDY_PAGE, FIRST_CARD, STAGE_1, TAVI_PORTRAIT, fail, skip_without,  # noqa: E402
                     virtual_desktop)
from game_run import (SAVE_INTS, CANDY, DIFFICULTY, TAVI, BRISA, Game, read_save, write_record,  # noqa: E402
                      write_save)


def saved(run):
    """The save in `run`, or None while there is none."""
    return read_save(os.path.join(run, "savedata"), may_be_absent=True)


def wait_for(predicate, timeout, what):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    fail("timed out waiting for " + what)


@contextlib.contextmanager
def run_folder(art):
    """A fresh folder for the save (and the game's stderr); the data stays in `art`
    unless a case copies it into run/data."""
    run = tempfile.mkdtemp(prefix="quenmire-faults-")
    try:
        os.symlink(art, os.path.join(run, "data"))
        yield run
    finally:
        shutil.rmtree(run, ignore_errors=True)


def start_game(exe, run, env, runner=()):
    """The game with its save in `run`, its data in run/data and its stderr in
    run/stderr.txt; `runner` is a command the game runs under (setpriv)."""
    return Game(exe, run, env, args=["--data-dir", os.path.join(run, "data"), "--save-dir", run],
                stderr_file="stderr.txt", runner=runner)


NOBODY = 65534


def as_player_without_permission(run, name):
    """Makes `name` in `run` a file the game's player may not read, in a folder
    the player may write; returns the command the game runs under. Root reads
    anything, so as root the game runs as nobody."""
    path = os.path.join(run, name)
    if os.geteuid() != 0:
        os.chmod(path, 0)
        return ()
    os.chmod(path, 0o600)
    os.chown(run, NOBODY, NOBODY)
    return ("setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups")


X_REFUSED = "cannot open a window on the display"


def shown_game(exe, run, desk):
    """The game, started until its window shows. Right after a game is killed,
    Xvfb now and then closes the next client's connection before its greeting;
    that game ends at once, unable to open the display, and is started again a
    moment later (on a busy machine it has taken three tries)."""
    env = dict(desk.env, SDL_AUDIODRIVER="dummy")
    attempts = 5
    for attempt in range(attempts):
        game = start_game(exe, run, env)
        if desk.find_window(game, timeout=90, poll=0.1, ended_ok=True):
            return game
        game.kill()
        if X_REFUSED not in game.stderr() or attempt == attempts - 1:
            desk.find_window(game, timeout=0)  # fails, saying why
        print("note: the X server turned the game away; starting it again", flush=True)
        time.sleep(0.5 * (attempt + 1))


@contextlib.contextmanager
def on_candy_page(exe, art, desk, candy):
    """A game whose save holds `candy`, shown on its candy page; yields its run
    folder and the game."""
    with run_folder(art) as run:
        write_save(os.path.join(run, "savedata"), candy)
        with shown_game(exe, run, desk) as game:
            desk.wait_first_frame(game, timeout=30, poll=0.1)
            desk.tap(ANYWHERE)
            time.sleep(0.15)
            desk.tap(CANDY_PAGE)
            time.sleep(0.3)
            yield run, game


def check_clicks(exe, art, desk):
    with on_candy_page(exe, art, desk, candy=10000) as (run, game):
        clicks = 12
        for _ in range(clicks):
            desk.tap(TAVI_PORTRAIT)
            time.sleep(0.2)
        time.sleep(0.5)
        status = game.end(signal.SIGTERM, timeout=90)
        if status != 0:
            fail("the game returned %d: %s" % (status, game.stderr()))
        record = read_save(os.path.join(run, "savedata"))
        if record[TAVI] != 1 + clicks:
            fail("%d clicks bought %d levels" % (clicks, record[TAVI] - 1))
    print("PASS clicks: %d short clicks bought %d levels" % (clicks, clicks))


KEPT_AFTER = 0.5  # seconds: a purchase this old has been made and written


def check_kills(exe, art, desk, runs, seed, budget):
    rng = random.Random(seed)
    kept = 0
    started = time.time()
    done = 0
    for attempt in range(runs):
        # Bounded in time as well: starting the game is slow on a busy machine.
        if attempt >= 3 and time.time() - started > budget:
            break
        done += 1
        with on_candy_page(exe, art, desk, candy=10000) as (run, game):
            # A first purchase, made and on disk.
            desk.tap(TAVI_PORTRAIT)
            wait_for(lambda: (saved(run) or (0,))[TAVI] == 2, 10, "the first purchase on disk")
            # A second one, and the kill at a random moment around it.
            desk.tap(TAVI_PORTRAIT)
            delay = rng.uniform(0.0, 0.8)
            time.sleep(delay)
            game.kill()
            desk.wait_window_gone(timeout=30)
            record = saved(run)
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
            # (10000 candy wins an achievement, kept in a file of its own)
            expected = ("data", "savedata", "savedata.tmp", "quenmire.lock", "stderr.txt", "achievements.txt",
                        "achievements.txt.tmp")
            leftovers = [n for n in os.listdir(run) if n not in expected]
            if leftovers:
                fail("run %d: unexpected files %s" % (attempt, leftovers))
    print("PASS kills: %d kills, the save whole every time, the second purchase on disk in %d" % (done, kept))


def children_of(pid):
    """The pids of the processes whose parent is `pid`, as /proc lists them."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid and fields[0] != "Z":
            found.append(int(name))
    return found


def alive(pid):
    """Running, neither gone nor a zombie waiting to be reaped."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def copy_of_art(art, run):
    """run/data becomes a copy of the art that a case may damage."""
    os.remove(os.path.join(run, "data"))
    shutil.copytree(art, os.path.join(run, "data"), symlinks=True)


def copy_of_art_without(art, run, name):
    copy_of_art(art, run)
    os.remove(os.path.join(run, "data", "r", name))


def cut_after_header(path):
    with open(path, "rb") as f:
        head = f.read(33)
    with open(path, "wb") as f:
        f.write(head)


def undecodable(path):
    """The PNG with its pixel data made nonsense and every CRC made to match: whole to
    the eye of a structure check, and no decoder takes it."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = 8
    while at + 12 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            data[at + 8:at + 8 + length] = b"\xff" * length
            data[at + 8 + length:at + 12 + length] = struct.pack(">I", zlib.crc32(data[at + 4:at + 8 + length]))
        at += 12 + length
    with open(path, "wb") as f:
        f.write(data)


def check_boxes(exe, art, desk):
    """A message box is up (SDL shows it from a process of its own): a quit signal
    ends the game as it would without the box, and no process of the game
    outlives it, even after SIGKILL."""
    env = dict(desk.env, SDL_AUDIODRIVER="dummy")

    def incomplete_data(run):
        copy_of_art_without(art, run, "menu_stage4.png")

    def unreadable_save(run):
        os.remove(os.path.join(run, "savedata"))
        os.mkfifo(os.path.join(run, "savedata"))

    # which box, how it is made, the signal, the status the game ends with (None: killed)
    cases = [
        ("incomplete data", incomplete_data, signal.SIGTERM, 0),
        ("incomplete data", incomplete_data, signal.SIGINT, 0),
        ("incomplete data", incomplete_data, signal.SIGHUP, 0),
        ("unreadable save", unreadable_save, signal.SIGTERM, 1),
        ("incomplete data", incomplete_data, signal.SIGKILL, None),
    ]
    for box, prepare, sig, expected in cases:
        name = "%s box, %s" % (box, signal.Signals(sig).name)
        with run_folder(art) as run:
            write_save(os.path.join(run, "savedata"), candy=77)
            prepare(run)
            with start_game(exe, run, env) as game:
                deadline = time.time() + 60
                while not children_of(game.proc.pid):
                    if time.time() > deadline or not game.running():
                        fail("%s: no box came up\n%s" % (name, game.diagnosis()))
                    time.sleep(0.1)
                boxes = children_of(game.proc.pid)
                time.sleep(0.5)  # the box is on screen
                status = game.end(sig, timeout=10)
                deadline = time.time() + 5
                while any(alive(pid) for pid in boxes) and time.time() < deadline:
                    time.sleep(0.05)
                left = [pid for pid in boxes if alive(pid)]
                for pid in left:
                    os.kill(pid, signal.SIGKILL)
                if left:
                    fail("%s: the box's process %s outlived the game" % (name, left))
                if expected is not None and status != expected:
                    fail("%s: status %d, not %d\n%s" % (name, status, expected, game.diagnosis()))
                if expected == 0 and saved(run)[CANDY] != 77:
                    fail("%s: the progress was not saved" % name)
            print("ok: " + name, flush=True)
    print("PASS boxes")


def check_display_lost(exe, art):
    """The X server goes away under the game (the session closed): the game keeps
    the progress and ends within seconds, spinning on nothing."""
    with run_folder(art) as run:  # a new game: its save at the end shows the progress was kept
        with virtual_desktop() as desk:
            with shown_game(exe, run, desk) as game:
                desk.wait_first_frame(game, timeout=30, poll=0.1)
                desk.server.kill()
                desk.server.wait()
                try:
                    status = game.proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    fail("the game kept running 10 s after its display went away\n" + game.diagnosis())
                record = saved(run)
                if status != 0 or record is None or record[CANDY] != 10 or "display went away" not in game.stderr():
                    fail("the display went away: status %d, save %s\n%s" %
                         (status, None if record is None else record[CANDY], game.diagnosis()))
    print("PASS display: the game kept the progress and ended when its display went away")


def check_exits(exe, art, only=""):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)

    def no_save(run):
        os.remove(os.path.join(run, "savedata"))

    def damage(run):
        record = [-2147483648] * SAVE_INTS
        record[CANDY] = -5
        record[DIFFICULTY] = 2
        write_record(os.path.join(run, "savedata"), record)  # damaged_values, below

    def without_art(name):
        return lambda run: copy_of_art_without(art, run, name)

    def fifos_among_sounds(run):
        copy_of_art(art, run)
        for name in ("music_title.ogg", "ui_click.wav"):
            os.remove(os.path.join(run, "data", "r", "sound", name))
            os.mkfifo(os.path.join(run, "data", "r", "sound", name))

    def damaged_art(how, *names):
        def prepare(run):
            copy_of_art(art, run)
            for name in names or os.listdir(os.path.join(run, "data", "r")):
                if name.endswith(".png"):
                    how(os.path.join(run, "data", "r", name))
        return prepare

    progress = [0] * SAVE_INTS
    progress[TAVI], progress[BRISA], progress[CANDY] = 42, 1, 777

    def unreadable_save(run):
        write_record(os.path.join(run, "savedata"), progress)
        return as_player_without_permission(run, "savedata")

    def save_left_alone(game, status):
        os.chmod(os.path.join(game.run, "savedata"), 0o600)
        return (status == 1 and "cannot read your progress" in game.stderr() and
                read_save(os.path.join(game.run, "savedata")) == tuple(progress))

    def settings_fifo(run):
        os.mkfifo(os.path.join(run, "settings.ini"))

    def settings_left_alone(game, status):
        return (status == 1 and "cannot read the settings" in game.stderr() and
                stat.S_ISFIFO(os.lstat(os.path.join(game.run, "settings.ini")).st_mode))

    def new_game_saved(game, status):
        record = saved(game.run)
        return status == 0 and record is not None and record[CANDY] == 10 and record[TAVI] == 1

    def kept_aside(game, name, original):
        """The one copy of `name` kept aside holds the file as the game found it."""
        aside = [n for n in os.listdir(game.run) if n.startswith(name + ".damaged-")]
        if len(aside) != 1:
            return False
        with open(os.path.join(game.run, aside[0]), "rb") as f:
            return f.read() == original

    damaged = [-2147483648] * SAVE_INTS
    damaged[CANDY], damaged[DIFFICULTY] = -5, 2
    damaged_values = struct.pack("<%di" % SAVE_INTS, *damaged)

    def damage_repaired(game, status):
        record = saved(game.run)
        said = [line for line in game.stderr().splitlines() if "does not read whole" in line]
        return (status == 1 and len(said) == 1 and "no game can reach" in said[0] and min(record[:100]) == 0 and
                record[CANDY] == 0 and set(record[100:120]) == {1} and kept_aside(game, "savedata", damaged_values))

    def with_check(body):
        return body + struct.pack("<I", zlib.crc32(body)) + b"QMck"

    progress_bytes = struct.pack("<%di" % SAVE_INTS, *progress)
    flipped = bytearray(with_check(progress_bytes))
    flipped[3] ^= 0x10  # tavi's level 42 would read 268435498
    flipped = bytes(flipped)
    later_tail = struct.pack("<4i", 1, 0, 1, 1)  # a later version's marks, unknown here

    def write_bytes(name, data):
        def prepare(run):
            with open(os.path.join(run, name), "wb") as f:
                f.write(data)
        return prepare

    def cut_save_kept(game, status):
        record = saved(game.run)
        said = [line for line in game.stderr().splitlines() if "does not read whole" in line]
        return (status == 1 and len(said) == 1 and "cut short: 300 of 488" in said[0] and record[TAVI] == 42 and
                record[CANDY] == 10 and kept_aside(game, "savedata", progress_bytes[:300]))

    def flip_found(game, status):
        record = saved(game.run)
        return (status == 1 and "check does not match" in game.stderr() and record[TAVI] == 42 + (1 << 28) and
                kept_aside(game, "savedata", flipped))

    def tail_kept(game, status):
        with open(os.path.join(game.run, "savedata"), "rb") as f:
            data = f.read()
        return status == 0 and data == with_check(progress_bytes + later_tail)

    def save_link(run):
        elsewhere = os.path.join(run, "elsewhere")
        with open(elsewhere, "wb") as f:
            f.write(progress_bytes)
        os.remove(os.path.join(run, "savedata"))
        os.symlink(elsewhere, os.path.join(run, "savedata"))

    def link_refused(game, status):
        link = os.path.join(game.run, "savedata")
        with open(os.path.join(game.run, "elsewhere"), "rb") as f:
            untouched = f.read() == progress_bytes
        return status == 1 and "a link" in game.stderr() and os.path.islink(link) and untouched

    bad_records = b"# records\n1 0 1892 14\n1 0 1892 14\n"

    def lock_as(make):
        def prepare(run):
            make(os.path.join(run, "quenmire.lock"))
        return prepare

    def lock_refused(game, status):
        return (status == 1 and "this copy ends" in game.stderr() and "quenmire.lock" in game.stderr() and
                saved(game.run)[CANDY] == 77 and os.path.getsize(os.path.join(game.run, "savedata")) == SAVE_INTS * 4)

    def records_kept(game, status):
        return (status == 1 and "personal records not read" in game.stderr() and
                kept_aside(game, "records.txt", bad_records) and
                not os.path.exists(os.path.join(game.run, "records.txt.tmp")))

    # name, preparation of the run folder (it may return a command to run the game
    # under), signal (None: the game must end by itself), verdict
    cases = [
        ("a save the player may not read is left as it is", unreadable_save, signal.SIGTERM, save_left_alone),
        ("a FIFO as settings.ini neither hangs the start nor is replaced", settings_fifo, signal.SIGTERM,
         settings_left_alone),
        ("SIGHUP saves", no_save, signal.SIGHUP, new_game_saved),
        ("SIGQUIT saves", no_save, signal.SIGQUIT, new_game_saved),
        ("SIGTERM saves", no_save, signal.SIGTERM, new_game_saved),
        ("SIGUSR1 saves", no_save, signal.SIGUSR1, new_game_saved),
        ("SIGALRM saves", no_save, signal.SIGALRM, new_game_saved),
        ("SIGPIPE saves", no_save, signal.SIGPIPE, new_game_saved),
        ("SIGXCPU saves", no_save, signal.SIGXCPU, new_game_saved),
        ("a failed save at exit gives status 1", lambda run: os.mkdir(os.path.join(run, "savedata.tmp")),
         signal.SIGTERM, lambda game, status: status == 1 and "could not save" in game.stderr()),
        ("a FIFO as savedata.tmp cannot hang the exit", lambda run: os.mkfifo(os.path.join(run, "savedata.tmp")),
         signal.SIGTERM, lambda game, status: status == 0 and saved(game.run)[CANDY] == 77),
        ("a FIFO as settings.ini.tmp cannot hang the exit",
         lambda run: os.mkfifo(os.path.join(run, "settings.ini.tmp")), signal.SIGTERM,
         lambda game, status: status == 0 and stat.S_ISREG(os.lstat(os.path.join(game.run, "settings.ini")).st_mode)),
        ("damaged values are brought into range, said once and kept aside", damage, signal.SIGTERM,
         damage_repaired),
        ("a cut save is kept aside and the game goes on with what it held", write_bytes("savedata", progress_bytes[:300]),
         signal.SIGTERM, cut_save_kept),
        ("a flipped bit is found by the check", write_bytes("savedata", flipped), signal.SIGTERM, flip_found),
        ("a later version's longer save keeps its tail", write_bytes("savedata", with_check(progress_bytes + later_tail)),
         signal.SIGTERM, tail_kept),
        ("a link at savedata is refused and left", save_link, signal.SIGTERM, link_refused),
        ("records that cannot be read are kept aside", write_bytes("records.txt", bad_records), signal.SIGTERM,
         records_kept),
        ("a FIFO as quenmire.lock stops the game, touching nothing", lock_as(os.mkfifo), None, lock_refused),
        ("a link to /dev/null as quenmire.lock stops the game", lock_as(lambda p: os.symlink("/dev/null", p)), None,
         lock_refused),
        ("a folder as quenmire.lock stops the game", lock_as(os.mkdir), None, lock_refused),
        ("FIFOs among the sounds hold neither the music nor the exit", fifos_among_sounds, signal.SIGTERM,
         lambda game, status: status == 0 and "sound effects are missing" in game.stderr()),
        ("a missing image is named", without_art("menu_stage4.png"), signal.SIGTERM,
         lambda game, status: status == 0 and "r/menu_stage4.png" in game.stderr() and
         "incomplete" in game.stderr()),
        ("without the title image the game does not start", without_art("title.png"), None,
         lambda game, status: status == 1 and "r/title.png" in game.stderr()),
        ("an image cut after its header is named", damaged_art(cut_after_header, "menu_stage4.png"),
         signal.SIGTERM, lambda game, status: status == 0 and "r/menu_stage4.png: cut short" in game.stderr()),
        ("with every image cut after its header the game does not start", damaged_art(cut_after_header), None,
         lambda game, status: status == 1 and "r/title.png: cut short" in game.stderr()),
        ("four images that do not decode are named and end the game",
         damaged_art(undecodable, "ice.png", "hit.png", "heal.png", "bullet_blue.png"), None,
         lambda game, status: status == 1 and game.stderr().count(": does not decode") == 4),
    ]
    # Every case runs at once: each is a game of its own in its own folder.
    with contextlib.ExitStack() as stack:
        games = []
        cases = [case for case in cases if only in case[0]]
        for name, prepare, sig, verdict in cases:
            run = stack.enter_context(run_folder(art))
            write_save(os.path.join(run, "savedata"), candy=77)
            runner = prepare(run) or ()
            games.append(stack.enter_context(start_game(exe, run, env, runner)))
        time.sleep(2.0)
        for (name, prepare, sig, verdict), game in zip(cases, games):
            if sig is None:
                try:
                    status = game.proc.wait(timeout=90)
                except subprocess.TimeoutExpired:
                    fail(name + ": the game kept running")
            else:
                status = game.end(sig, timeout=90)
            if not verdict(game, status):
                fail("%s: status %d, stderr %r" % (name, status, game.stderr()))
            print("ok: " + name)
    if only in "a second copy":
        check_second_copy(exe, art, env)
    print("PASS exits")


def check_second_copy(exe, art, env):
    """A second copy of the game on the same save folder says the game is already
    running and ends with status 1, touching nothing, also after the lock file was
    deleted under the first; the first plays on."""
    for deleted in (False, True):
        name = "a second copy" + (" after the lock file was deleted" if deleted else "")
        with run_folder(art) as run:
            write_save(os.path.join(run, "savedata"), candy=77)
            with start_game(exe, run, env) as first:
                time.sleep(2.0)
                first.check_still_running()
                if deleted:
                    os.remove(os.path.join(run, "quenmire.lock"))
                before = sorted(os.listdir(run)), saved(run)
                second = Game(exe, run, env, args=["--data-dir", os.path.join(run, "data"), "--save-dir", run],
                              stderr_file="second.txt")
                try:
                    status = second.proc.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    second.kill()
                    fail(name + ": it kept running")
                second.kill()  # closes its stderr file
                said = second.stderr()
                after = sorted(n for n in os.listdir(run) if n != "second.txt"), saved(run)
                if status != 1 or "already running" not in said or after != before:
                    fail("%s: status %d, stderr %r, folder %s then %s" % (name, status, said, before, after))
                first.check_still_running()
                if first.end(signal.SIGTERM, timeout=90) != 0:
                    fail("the first copy did not end well: %s" % first.stderr())
        print("ok: %s on the same folder ends at once and touches nothing" % name)


def check_win(exe, art, desk):
    """The reward of a win is on disk before anything else of the battle: killed
    the moment records.txt (written after the battle ends) appears, the save
    holds the win. The game used to pay it a frame later, on the result page."""
    strong = 60  # tavi and brisa win stage 1 at this level in well under a minute
    cleared = 100  # the save's cleared mark of stage 1 at EASY
    with run_folder(art) as run:
        record = [0] * SAVE_INTS
        record[TAVI] = record[BRISA] = strong
        record[CANDY] = 100
        write_record(os.path.join(run, "savedata"), record)
        with open(os.path.join(run, "settings.ini"), "w") as f:
            f.write("hints=0\n")
        records = os.path.join(run, "records.txt")
        with shown_game(exe, run, desk) as game:
            desk.wait_first_frame(game, timeout=30, poll=0.1)
            desk.click(ANYWHERE)
            desk.click(STAGE_1)
            time.sleep(2.6)  # the fade
            desk.xdotool("key", "--window", desk.window, "Tab")  # double speed
            # Cards are pressed on a thread of their own, so that the watch below
            # kills within a millisecond or two of the records' arrival.
            won = threading.Event()

            def summon():
                while not won.is_set():
                    desk.tap(FIRST_CARD)
                    won.wait(0.3)
            presser = threading.Thread(target=summon, daemon=True)
            presser.start()
            deadline = time.time() + 120
            while not os.path.exists(records):
                if time.time() > deadline or not game.running():
                    won.set()
                    fail("stage 1 was not won within 120 s\n" + game.diagnosis())
                time.sleep(0.001)
            game.kill()
            won.set()
            presser.join()
        after = read_save(os.path.join(run, "savedata"))
        if after[cleared] != 1 or after[CANDY] <= 100:
            fail("killed as the win's records reached the disk: cleared mark %d, candy %d" %
                 (after[cleared], after[CANDY]))
    print("PASS win: killed as the records of the win reached the disk, the save held the win")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--art", required=True, help="the build's run folder, holding r/")
    parser.add_argument("--check", required=True, choices=["clicks", "kills", "exits", "boxes", "display", "win"])
    parser.add_argument("--runs", type=int, default=20, help="kills: how many")
    parser.add_argument("--budget", type=float, default=90, help="kills: seconds after which no new run starts")
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--only", default="", help="exits: only the cases whose name holds this")
    args = parser.parse_args()

    args.art = os.path.abspath(args.art)
    skip_without(() if args.check == "exits" else ("Xvfb", "xdotool", "import", "identify"), args.art)
    if args.check == "exits":
        check_exits(args.game, args.art, args.only)
        return 0
    if args.check == "display":
        check_display_lost(args.game, args.art)
        return 0
    with virtual_desktop() as desk:
        if args.check == "clicks":
            check_clicks(args.game, args.art, desk)
        elif args.check == "boxes":
            check_boxes(args.game, args.art, desk)
        elif args.check == "win":
            check_win(args.game, args.art, desk)
        else:
            print("kills: seed %d" % args.seed)
            check_kills(args.game, args.art, desk, args.runs, args.seed, args.budget)
    return 0


if __name__ == "__main__":
    sys.exit(main())

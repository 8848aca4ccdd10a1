"""The real game as the end-to-end tests run it: a process in a folder of its own,
the player's save record and settings in that folder, and the command line the
menu walks share.
"""
import argparse
import contextlib
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import zlib

from desktop import fail, skip_without

# The save record: little-endian ints, levels first, then cleared marks, candy
# and difficulty (the later stages' marks after them); the game writes a check
# after them (the CRC-32 of the bytes before it, then the mark), which a file of
# earlier versions lacks. Its length and places are the build's (layout.json):
# SAVE_INTS, CANDY and DIFFICULTY are read from there when first asked for.
SAVE_MARK = b"QMck"
TAVI, BRISA, ORIEL = 0, 3, 15
_SAVE_PLACES = {"SAVE_INTS": "SAVE_INTS", "CANDY": "SAVE_CANDY", "DIFFICULTY": "SAVE_DIFFICULTY",
                "FIRST_CHAPTER_WON": "SAVE_FIRST_CHAPTER_WON"}


def __getattr__(name):
    if name not in _SAVE_PLACES:
        raise AttributeError(name)
    import desktop
    return getattr(desktop, _SAVE_PLACES[name])[0]


def _save_ints():
    return __getattr__("SAVE_INTS")


def walk_arguments(tools, needed=("r/title.png",)):
    """The command line of the tests that walk the menus and keep screenshots;
    they skip without `tools` or the generated files `needed`."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the quenmire executable")
    parser.add_argument("--art", required=True, help="the build's staged data (the test skips without it)")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    skip_without(tools, os.path.abspath(args.art), needed)
    os.makedirs(args.shots, exist_ok=True)
    return args


def write_record(path, record):
    with open(path, "wb") as f:
        f.write(struct.pack("<%di" % _save_ints(), *record))


def write_save(path, candy):
    """A new player's save (tavi and brisa at level 1) holding `candy`."""
    record = [0] * _save_ints()
    record[TAVI] = record[BRISA] = 1
    record[__getattr__("CANDY")] = candy
    write_record(path, record)


def read_save(path, may_be_absent=False):
    """The save as a tuple; None when it may be absent and is. A file that is not
    one whole record fails the test."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        if may_be_absent:
            return None
        raise
    ints = _save_ints()
    if len(data) == ints * 4:  # as a test wrote it
        return struct.unpack("<%di" % ints, data)
    if len(data) != ints * 4 + 8 or data[-4:] != SAVE_MARK:
        fail("savedata holds %d bytes, not a checked record of %d" % (len(data), ints * 4 + 8))
    body, (check,) = data[:-8], struct.unpack("<I", data[-8:-4])
    if zlib.crc32(body) != check:
        fail("savedata's check does not match its values")
    return struct.unpack("<%di" % ints, body)


@contextlib.contextmanager
def player_folder(candy):
    """A fresh XDG_DATA_HOME whose quenmire folder holds a save with `candy`. The
    game starts in it and finds its art by itself."""
    run = tempfile.mkdtemp(prefix="quenmire-e2e-")
    try:
        os.makedirs(os.path.join(run, "quenmire"))
        write_save(save_path(run), candy)
        yield run
    finally:
        shutil.rmtree(run, ignore_errors=True)


def save_path(run):
    return os.path.join(run, "quenmire", "savedata")


def read_settings(run):
    """settings.ini beside the save in a player folder, as a dict."""
    with open(os.path.join(os.path.dirname(save_path(run)), "settings.ini")) as f:
        return dict(line.strip().split("=", 1) for line in f if "=" in line)


def write_settings(run, values):
    """settings.ini beside the save in a player folder, from a dict."""
    with open(os.path.join(os.path.dirname(save_path(run)), "settings.ini"), "w") as f:
        f.writelines("%s=%s\n" % item for item in values.items())


class Game:
    """One run of the game, started in `run` (under the command `runner`, if any).
    With `stderr_file` its stderr goes to that file in `run` (and into the test's
    failure messages); without, to the test's own stderr. Leaving the block kills
    it if it still runs."""

    def __init__(self, exe, run, env, args=(), stderr_file=None, runner=()):
        self.run = run
        self.err_path = os.path.join(run, stderr_file) if stderr_file else None
        self.err = open(self.err_path, "w") if stderr_file else None
        self.proc = subprocess.Popen([*runner, os.path.abspath(exe), *args], cwd=run, env=env, stderr=self.err)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()

    def running(self):
        return self.proc.poll() is None

    def kill(self):
        if self.running():
            self.proc.kill()
            self.proc.wait()
        if self.err:
            self.err.close()

    def end(self, sig, timeout):
        """Sends `sig` (unless the game has ended) and returns the game's status."""
        if self.running():
            self.proc.send_signal(sig)
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            fail("the game did not end within %d s of %s" % (timeout, signal.Signals(sig).name))

    def check_still_running(self):
        if not self.running():
            fail("the game ended by itself with status %d\n%s" % (self.proc.returncode, self.diagnosis()))

    def stderr(self):
        if not self.err_path:
            return ""
        with open(self.err_path) as f:
            return f.read()

    def diagnosis(self):
        """The game's state, and its stderr so far where it is kept."""
        status = self.proc.poll()
        if status is None:
            lines = ["the game (pid %d) is still running" % self.proc.pid]
        elif status < 0:
            lines = ["the game was killed by %s" % signal.Signals(-status).name]
        else:
            lines = ["the game has ended with status %d" % status]
        if self.err_path:
            said = self.stderr().rstrip()
            lines.append("its stderr so far:\n" + said if said else "its stderr so far is empty")
        else:
            lines.append("its stderr is in the test's output above")
        return "\n".join(lines)

#!/usr/bin/env python3
"""Hears Quenmire: plays it in a virtual X server with SDL's disk audio driver,
which writes the mixed sound to a file as it plays, and measures that file
with sox.

The walk: title page, stage select, stage 1, some summons and a skill; the
sound written meanwhile must not be silence. Then the M key: the sound
written after it must be silence, and settings.ini must keep the choice.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools, no sox, or no
generated art or sound).
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_menu import (SKIP, ANYWHERE, STAGE_1, SUMMON_CARDS, Desktop, fail, make_run_folder,  # noqa: E402
                       mean_brightness, save_path, start_xvfb)

BYTES_PER_SECOND = 44100 * 2 * 2  # S16 stereo, as the game opens the device
TAVI_SKILL = (50, 733)
SOUND_FLOOR = 0.001  # RMS amplitude: about -60 dBFS


def panel_shows(desk):
    """The battle's dark panel fills the bottom left; no menu page is that dark there."""
    path = desk.grab(os.path.join(desk.shots, "probe.png"))
    out = subprocess.run(["convert", path, "-crop", "560x160+0+608", "+repage", "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    os.remove(path)
    return float(out) < 0.35


def open_stage_1(desk):
    """Title page, then stage 1; a click lost on a slow machine is made again."""
    desk.click(ANYWHERE)
    time.sleep(0.5)
    deadline = time.time() + 60
    last_click = 0.0
    while not panel_shows(desk):
        if time.time() > deadline:
            fail("the battle did not open")
        if time.time() - last_click > 6:
            desk.click(STAGE_1)
            last_click = time.time()
        time.sleep(0.5)


def audio_bytes(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def measure(path, start, end):
    """sox's stat of the raw audio between two byte offsets."""
    begin, length = start / BYTES_PER_SECOND, (end - start) / BYTES_PER_SECOND
    out = subprocess.run(["sox", "-t", "raw", "-e", "signed", "-b", "16", "-c", "2", "-r", "44100", path, "-n",
                          "trim", "%.3f" % begin, "%.3f" % length, "stat"],
                         capture_output=True, text=True, check=True).stderr
    values = {}
    for line in out.splitlines():
        m = re.match(r"\s*([A-Za-z .()]+?):\s+(-?[0-9.e+-]+)\s*$", line)
        if m:
            values[m.group(1).strip()] = float(m.group(2))
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the quenmire executable")
    parser.add_argument("--art", required=True, help="the build's staged data (the test skips without it)")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool", "import", "identify", "convert", "sox"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    art = os.path.abspath(args.art)
    for needed in ("r/title.png", "r/sound/music_stage1.ogg"):
        if not os.path.exists(os.path.join(art, needed)):
            print("SKIP: no generated %s in %s" % (needed, art))
            return SKIP
    os.makedirs(args.shots, exist_ok=True)

    server, display = start_xvfb()
    run = make_run_folder()
    audio = os.path.join(run, "audio.raw")
    game = None
    try:
        desk = Desktop(display, args.shots)
        env = dict(desk.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio, XDG_DATA_HOME=run)
        game = subprocess.Popen([os.path.abspath(args.game)], cwd=run, env=env)
        desk.find_window(timeout=20)
        deadline = time.time() + 20
        probe = os.path.join(args.shots, "first_frame.png")
        while mean_brightness(desk.grab(probe)) == 0.0:
            if time.time() > deadline:
                fail("the window stayed black")
            time.sleep(0.3)
        os.remove(probe)

        open_stage_1(desk)
        desk.screenshot("battle")
        battle_start = audio_bytes(audio)
        for _ in range(4):
            for card in SUMMON_CARDS:
                desk.click(card)
            time.sleep(0.4)
        desk.click(TAVI_SKILL)
        time.sleep(1.0)
        desk.screenshot("battle_skill")
        battle_end = audio_bytes(audio)

        desk.xdotool("windowfocus", "--sync", desk.window)
        desk.xdotool("key", "m")
        time.sleep(0.6)  # the device's buffer drains what was mixed before
        muted_start = audio_bytes(audio)
        time.sleep(2.0)
        muted_end = audio_bytes(audio)
        desk.screenshot("battle_muted")

        if game.poll() is not None:
            fail("the game ended by itself with status %d" % game.returncode)
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the game did not end after SIGTERM")

        if battle_end - battle_start < BYTES_PER_SECOND or muted_end - muted_start < BYTES_PER_SECOND:
            fail("the disk audio driver wrote too little: %d and %d bytes" % (battle_end - battle_start,
                                                                            muted_end - muted_start))
        battle = measure(audio, battle_start, battle_end)
        muted = measure(audio, muted_start, muted_end)
        print("battle: RMS %.4f, peak %.4f over %.1f s" % (battle["RMS     amplitude"], battle["Maximum amplitude"],
                                                            (battle_end - battle_start) / BYTES_PER_SECOND))
        print("muted:  RMS %.4f, peak %.4f over %.1f s" % (muted["RMS     amplitude"], muted["Maximum amplitude"],
                                                            (muted_end - muted_start) / BYTES_PER_SECOND))
        if battle["RMS     amplitude"] < SOUND_FLOOR:
            fail("the battle was silent")
        if muted["Maximum amplitude"] > 0.0 or muted["Minimum amplitude"] < 0.0:
            fail("sound went on after M")
        with open(os.path.join(os.path.dirname(save_path(run)), "settings.ini")) as f:
            if "muted=1" not in f.read().split():
                fail("settings.ini does not keep the mute")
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

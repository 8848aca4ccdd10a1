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
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "..", "tools", "soundgen")]
from desktop import ANYWHERE, FIRST_CARD, STAGE_1, TAVI_SKILL, fail, virtual_desktop  # noqa: E402
from game_run import Game, player_folder, read_settings, walk_arguments  # noqa: E402
from sox_stat import sox_stat  # noqa: E402

BYTES_PER_SECOND = 44100 * 2 * 4  # 32-bit float stereo, as the game opens the device
SOUND_FLOOR = 0.001  # RMS amplitude: about -60 dBFS


def panel_shows(desk):
    """The battle's dark panel fills the bottom left; no menu page is that dark there.
    The crop is in the window's pixels: the screen is larger and the window sits
    in its middle."""
    path = desk.grab_window(os.path.join(desk.shots, "probe.png"))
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
    return sox_stat(["-t", "raw", "-e", "floating-point", "-b", "32", "-c", "2", "-r", "44100", path],
                    ["trim", "%.3f" % begin, "%.3f" % length])


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify", "convert", "sox"),
                          needed=("r/title.png", "r/sound/music_stage1.ogg"))

    with virtual_desktop(args.shots) as desk, player_folder(candy=100) as run:
        audio = os.path.join(run, "audio.raw")
        env = dict(desk.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio, XDG_DATA_HOME=run)
        with Game(args.game, run, env) as game:
            desk.find_window(game, timeout=20)
            desk.wait_first_frame(game, timeout=20)
            heard = walk(desk, audio)
            game.check_still_running()
            game.end(signal.SIGTERM, timeout=20)
        check_heard(audio, *heard)
        if read_settings(run).get("muted") != "1":
            fail("settings.ini does not keep the mute")
    print("PASS: screenshots in " + args.shots)
    return 0


def walk(desk, audio):
    """Stage 1, summons and a skill, then M; the byte offsets in `audio` where the
    battle's sound begins and ends and where the muted stretch begins and ends."""
    open_stage_1(desk)
    desk.screenshot("battle")
    battle_start = audio_bytes(audio)
    for _ in range(4):
        desk.click(FIRST_CARD)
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
    return battle_start, battle_end, muted_start, muted_end


def check_heard(audio, battle_start, battle_end, muted_start, muted_end):
    """The battle was heard and the muted stretch was silence."""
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


if __name__ == "__main__":
    sys.exit(main())

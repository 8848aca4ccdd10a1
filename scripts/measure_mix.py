#!/usr/bin/env python3
"""How loud the game's mix gets in its heaviest moments: plays a stage in Xvfb with
SDL's disk audio driver (the mixed sound written to a file as it plays), summoning
every ally over and over at double speed, and reports the peak and the samples at
full scale, overall and in the loudest second.

  measure_mix.py --stage 4 [--seconds 60] [--difficulty 0] [--level 10] [--watch]
                 [--game build/src/quenmire] [--format f32|s16]

--watch summons nothing: the stage's enemies walk up to the hut and hit it.

--format is what the game opens the device with: f32 today (older builds: s16).
"""
import argparse
import array
import math
import os
import signal
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
from desktop import ANYWHERE, virtual_desktop  # noqa: E402
from game_run import CANDY, DIFFICULTY, SAVE_INTS, Game, save_path, write_record  # noqa: E402

RATE, CHANNELS = 44100, 2
ALLY_TYPES = (0, 3, 6, 9, 12, 15)  # tavi, brisa, pimma, dessa, kova, oriel: their levels' places
STAGE_BUTTON = lambda stage: (170, 245 + 110 * (stage - 1))  # noqa: E731


def samples(path, fmt):
    data = array.array("f" if fmt == "f32" else "h")
    with open(path, "rb") as f:
        raw = f.read()
    raw = raw[:len(raw) - len(raw) % data.itemsize]
    data.frombytes(raw)
    full = 1.0 if fmt == "f32" else 32767.0
    return [abs(x) / full for x in data]


def report(levels, label):
    per_second = RATE * CHANNELS
    seconds = [levels[i:i + per_second] for i in range(0, len(levels), per_second)]
    clipped = [sum(1 for x in s if x >= 1.0) for s in seconds]
    peaks = [max(s) if s else 0.0 for s in seconds]
    worst = max(range(len(seconds)), key=lambda i: (clipped[i], peaks[i]))
    peak = max(peaks)
    db = 20 * math.log10(peak) if peak > 0 else float("-inf")
    print("%s: %.1f s heard; peak %.4f (%.2f dBFS); samples at full scale %d; loudest second %d: "
          "%d at full scale, peak %.4f" % (label, len(levels) / per_second, peak, db, sum(clipped), worst,
                                          clipped[worst], peaks[worst]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stage", type=int, required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--difficulty", type=int, default=0)
    parser.add_argument("--level", type=int, default=10)
    parser.add_argument("--game", default=os.path.join(REPO, "build", "src", "quenmire"))
    parser.add_argument("--format", choices=["f32", "s16"], default="f32")
    parser.add_argument("--watch", action="store_true", help="summon nothing")
    args = parser.parse_args()

    import tempfile
    import shutil
    run = tempfile.mkdtemp(prefix="quenmire-mix-")
    try:
        os.makedirs(os.path.join(run, "quenmire"))
        record = [0] * SAVE_INTS
        for ally in ALLY_TYPES:
            record[ally] = args.level
        record[CANDY], record[DIFFICULTY] = 100, args.difficulty
        write_record(save_path(run), record)
        audio = os.path.join(run, "mix.raw")
        with virtual_desktop() as desk:
            env = dict(desk.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio, XDG_DATA_HOME=run)
            with Game(args.game, run, env) as game:
                desk.find_window(game, timeout=60)
                desk.wait_first_frame(game, timeout=60)
                desk.click(ANYWHERE)
                time.sleep(1.0)
                desk.click(STAGE_BUTTON(args.stage))
                time.sleep(3.0)  # the fade and the opening flash
                desk.xdotool("windowfocus", "--sync", desk.window, check=False)
                desk.xdotool("key", "Tab")  # double speed
                start = os.path.getsize(audio) if os.path.exists(audio) else 0
                end_at = time.time() + args.seconds
                keys = "123456qwerty"
                n = 0
                while time.time() < end_at and game.running():
                    if not args.watch:
                        desk.xdotool("key", keys[n % len(keys)], check=False)
                    n += 1
                    time.sleep(0.25)
                game.end(signal.SIGTERM, timeout=30)
        levels = samples(audio, args.format)
        first = start // (4 if args.format == "f32" else 2)
        report(levels[first:], "stage %d, difficulty %d, allies at level %d%s, %s" %
               (args.stage, args.difficulty, args.level, ", summoning nothing" if args.watch else "", args.game))
    finally:
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""How loud the game's mix gets in its heaviest moments: plays a stage in Xvfb with
SDL's disk audio driver (the mixed sound written to a file as it plays), summoning
every ally over and over at double speed, and reports the peak and the samples at
full scale, overall and in the loudest second.

  measure_mix.py --stage 4 [--seconds 60] [--difficulty 0] [--level 10] [--watch]
                 [--game build/src/quenmire] [--format f32|s16]

--watch summons nothing: the stage's enemies walk up to the hut and hit it.

--music-volume and --effects-volume (0 to 100) set the options' sliders for the
run (by default the game's own defaults): 0 on one of them hears the other alone.

--keep-audio FILE keeps what was heard as a WAV file (for sox's spectrogram, or
the ears).

At level 10 a stage is won in about 17 s of the run (double speed); what
follows is the clear page. --seconds 16 hears the battle alone.

--format is what the game opens the device with: f32 today (older builds: s16).

Besides the peaks it reports what a player hears of single hits above 4 kHz (sox's
high-pass, then the level of every 10 ms): the median level, the onset contrast
(the 95th percentile's level over the median's, in dB: a continuous wash has
little, distinct shots and hits have much) and the onsets (10 ms steps up by
6 dB or more over the 50 ms before); and how often the limiter works at its
ceiling (-1 dBFS): the samples there and the separate times it was reached.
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
from game_run import CANDY, DIFFICULTY, SAVE_INTS, Game, save_path, write_record, write_settings  # noqa: E402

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


CEILING = 0.891  # the limiter's, src/platform/PeakLimiter.h


def ceiling_times(levels):
    """Samples at the limiter's ceiling, and the separate times it was reached
    (runs of them at least 50 ms apart)."""
    at, times, last = 0, 0, -RATE
    for i in range(0, len(levels), CHANNELS):
        if max(levels[i:i + CHANNELS]) >= CEILING * 0.999:
            at += 1
            if i // CHANNELS - last > RATE // 20:
                times += 1
            last = i // CHANNELS
    return at, times


def high_band(raw_path, fmt, skip_bytes):
    """The mix above 4 kHz, mono, as 16-bit samples read back from sox."""
    import subprocess
    import tempfile
    encoding = ["-e", "floating-point", "-b", "32"] if fmt == "f32" else ["-e", "signed", "-b", "16"]
    with tempfile.NamedTemporaryFile(suffix=".raw") as cut, tempfile.NamedTemporaryFile(suffix=".raw") as out:
        with open(raw_path, "rb") as f:
            f.seek(skip_bytes)
            cut.write(f.read())
            cut.flush()
        subprocess.run(["sox", "-t", "raw", *encoding, "-c", str(CHANNELS), "-r", str(RATE), cut.name,
                        "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", out.name, "sinc", "4000"], check=True)
        data = array.array("h")
        raw = open(out.name, "rb").read()
        data.frombytes(raw[:len(raw) - len(raw) % 2])
    return data


def keep(raw_path, fmt, skip_bytes, wav_path):
    """What was heard from `skip_bytes` on, as a WAV file."""
    import subprocess
    encoding = ["-e", "floating-point", "-b", "32"] if fmt == "f32" else ["-e", "signed", "-b", "16"]
    with open(raw_path, "rb") as f:
        f.seek(skip_bytes)
        subprocess.run(["sox", "-t", "raw", *encoding, "-c", str(CHANNELS), "-r", str(RATE), "-", "-b", "16",
                        wav_path], stdin=f, check=True)


def onsets(band):
    """Median level, onset contrast and onsets per second of the high band."""
    window = RATE // 100
    levels = []
    for i in range(0, len(band) - window, window):
        chunk = band[i:i + window]
        rms = math.sqrt(sum(x * x for x in chunk) / window) / 32767.0
        levels.append(20 * math.log10(max(rms, 1e-6)))
    if not levels:
        return float("nan"), float("nan"), 0.0
    ordered = sorted(levels)
    median, p95 = ordered[len(ordered) // 2], ordered[int(len(ordered) * 0.95)]
    rises = sum(1 for i in range(5, len(levels)) if levels[i] - max(levels[i - 5:i]) >= 6.0)
    return median, p95 - median, rises / (len(levels) / 100.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stage", type=int, required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--difficulty", type=int, default=0)
    parser.add_argument("--level", type=int, default=10)
    parser.add_argument("--game", default=os.path.join(REPO, "build", "src", "quenmire"))
    parser.add_argument("--format", choices=["f32", "s16"], default="f32")
    parser.add_argument("--watch", action="store_true", help="summon nothing")
    parser.add_argument("--music-volume", type=int)
    parser.add_argument("--effects-volume", type=int)
    parser.add_argument("--keep-audio", metavar="FILE")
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
        volumes = {"music_volume": args.music_volume, "effects_volume": args.effects_volume}
        volumes = {key: value for key, value in volumes.items() if value is not None}
        if volumes:
            write_settings(run, volumes)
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
        heard = levels[first:]
        report(heard, "stage %d, difficulty %d, allies at level %d%s, %s" %
               (args.stage, args.difficulty, args.level, ", summoning nothing" if args.watch else "", args.game))
        at, times = ceiling_times(heard)
        print("limiter: %d samples at its ceiling, reached %d times (%.1f a minute)" %
              (at, times, times * 60.0 * RATE * CHANNELS / max(len(heard), 1)))
        if args.keep_audio:
            keep(audio, args.format, start, args.keep_audio)
        median, contrast, per_second = onsets(high_band(audio, args.format, start))
        print("above 4 kHz: median %.1f dB, onset contrast (p95 - median) %.1f dB, %.2f onsets a second" %
              (median, contrast, per_second))
    finally:
        shutil.rmtree(run, ignore_errors=True)


if __name__ == "__main__":
    main()

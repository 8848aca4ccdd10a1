#!/usr/bin/env python3
"""Measures the generated music the way a player hears it, decoded by sox:
peak under 0 dBFS, every track within 3 dB RMS of the others, themes at least
60 s long, and no click where each loop wraps to its start.

    check_music.py <game dir>     exit 0 when all hold, 1 if not, 77 without sox
"""
import array
import math
import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sox_stat import sox_stat  # noqa: E402

RMS_SPREAD_DB = 3.0
MIN_THEME_SECONDS = 60.0
RATE = 44100
SEAM_LIMIT = 1.5  # a seam no sharper than its neighbourhood is inaudible


def decode(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "2", "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    return samples[0::2], samples[1::2]


def seam_ratio(channel):
    """How sharp the wrap from the last sample to the first is, against the
    sharpest moment of the 50 ms either side (second differences, which
    stand out at a click). A loop made to wrap is no sharper at its seam
    than anywhere else."""
    n = len(channel)
    def d2(i):
        return abs(channel[(i - 1) % n] - 2 * channel[i % n] + channel[(i + 1) % n])
    seam = max(d2(i) for i in (-1, 0))
    window = RATE // 20
    around = max(max(d2(i) for i in range(-window, -2)), max(d2(i) for i in range(2, window)))
    return seam / max(around, 1)


def main():
    if shutil.which("sox") is None:
        print("sox is missing: skipped")
        return 77
    folder = pathlib.Path(sys.argv[1]) / "r" / "sound"
    tracks = sorted(folder.glob("music_*.ogg"))
    if not tracks:
        print(f"no music in {folder}")
        return 1
    ok = True
    rows = []
    for path in tracks:
        s = sox_stat([path])
        peak = max(s["Maximum amplitude"], -s["Minimum amplitude"])
        peak_db = 20 * math.log10(peak) if peak > 0 else -math.inf
        rms_db = 20 * math.log10(s["RMS     amplitude"]) if "RMS     amplitude" in s else 20 * math.log10(s["RMS amplitude"])
        seconds = s["Length (seconds)"]
        left, right = decode(path)
        seam = max(seam_ratio(left), seam_ratio(right))
        rows.append((path.name, seconds, peak_db, rms_db, seam))
        if peak_db >= 0.0:
            print(f"{path.name}: peak {peak_db:.2f} dBFS clips")
            ok = False
        if "_boss" not in path.name and seconds < MIN_THEME_SECONDS:
            print(f"{path.name}: loops after {seconds:.1f} s")
            ok = False
        if seam > SEAM_LIMIT:
            print(f"{path.name}: the loop\'s seam is {seam:.2f} times sharper than the music around it")
            ok = False
    spread = max(r[3] for r in rows) - min(r[3] for r in rows)
    if spread > RMS_SPREAD_DB:
        print(f"RMS levels spread over {spread:.2f} dB")
        ok = False
    print(f"{'track':28} {'seconds':>8} {'peak dBFS':>10} {'RMS dBFS':>9} {'seam':>6}")
    for name, seconds, peak_db, rms_db, seam in rows:
        print(f"{name:28} {seconds:8.2f} {peak_db:10.2f} {rms_db:9.2f} {seam:6.2f}")
    print(f"RMS spread {spread:.2f} dB")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

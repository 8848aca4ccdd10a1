#!/usr/bin/env python3
"""Checks the generated battle cues named in BrightTails.h: above 4 kHz, what
follows an effect's bright part (from 0.2 s after it) sits at least 25 dB under
the bright part itself, so the cue's sparkle does not cover the field's hits.

    check_bright_tails.py <game dir>     exit 0 when all hold, 1 if not, 77 without sox
"""
import math
import pathlib
import re
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sox_stat import sox_stat  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
SOUND_TABLE = HERE.parent.parent / "src" / "audio" / "SoundTable.h"
TAILS = HERE / "BrightTails.h"
AFTER = 0.2  # seconds past the bright part: the fade's time to work
UNDER_DB = 25.0


def rms_db(path, effects):
    stat = sox_stat([path], ["sinc", "4000", *effects])
    rms = next(value for key, value in stat.items() if key.startswith("RMS") and key.endswith("amplitude"))
    return 20 * math.log10(max(rms, 1e-9))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("sox"):
        print("check_bright_tails: no sox; skipped")
        return 77
    game = pathlib.Path(sys.argv[1])
    files = dict(re.findall(r'\{SoundId::(\w+),\s*"([^"]+)"', SOUND_TABLE.read_text()))
    tails = re.findall(r"\{SoundId::(\w+),\s*([0-9.]+)\}", TAILS.read_text())
    if not tails:
        print("check_bright_tails: no rows found in %s" % TAILS)
        return 1
    failed = 0
    for name, bright in tails:
        path = game / files[name]
        bright_db = rms_db(path, ["trim", "0", bright])
        after_db = rms_db(path, ["trim", str(float(bright) + AFTER)])
        ok = after_db <= bright_db - UNDER_DB
        failed += not ok
        print("%-14s above 4 kHz: bright part %6.1f dB, after it %6.1f dB%s" %
              (name, bright_db, after_db, "" if ok else "  <- less than %.0f dB under" % UNDER_DB))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

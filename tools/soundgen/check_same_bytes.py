#!/usr/bin/env python3
"""Runs soundgen into a fresh folder and compares every file it writes with
the ones the build made: the generator must give the same bytes every run.

    check_same_bytes.py <soundgen> <game dir>    exit 0 when all are equal
"""
import filecmp
import pathlib
import subprocess
import sys
import tempfile


def main():
    soundgen, built = sys.argv[1], pathlib.Path(sys.argv[2]) / "r" / "sound"
    with tempfile.TemporaryDirectory(prefix="soundgen-") as fresh:
        subprocess.run([soundgen, fresh], check=True)
        made = sorted(p.name for p in (pathlib.Path(fresh) / "r" / "sound").iterdir())
        if not made:
            print("soundgen wrote nothing")
            return 1
        fresh_dir = pathlib.Path(fresh) / "r" / "sound"
        differ = [name for name in made
                  if not (built / name).exists() or not filecmp.cmp(built / name, fresh_dir / name, shallow=False)]
        for name in differ:
            print("differs from the build's copy: " + name)
        print("%d files, %d differ" % (len(made), len(differ)))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

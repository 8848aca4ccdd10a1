"""sox's `stat` of a sound, as a dict of its figures ("RMS     amplitude",
"Maximum amplitude", "Length (seconds)", ...), for the scripts that measure
what the game plays.
"""
import re
import subprocess


def sox_stat(source, effects=()):
    """`source`: sox's arguments naming the input (its format options, then the
    file); `effects`: what sox does to it before measuring, such as a trim."""
    out = subprocess.run(["sox", *map(str, source), "-n", *effects, "stat"], capture_output=True, text=True,
                         check=True).stderr
    values = {}
    for line in out.splitlines():
        m = re.match(r"\s*([A-Za-z .()]+?):\s+(-?[0-9.e+-]+)\s*$", line)
        if m:
            values[m.group(1).strip()] = float(m.group(2))
    return values

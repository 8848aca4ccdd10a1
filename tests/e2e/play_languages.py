#!/usr/bin/env python3
"""The real game in English and in Japanese (or in the languages --languages names,
codes of the language table), chosen by the system's LANG alone.

For LANG=en_GB.UTF-8 and then LANG=ja_JP.UTF-8 (neither locale need be installed:
the game reads the name, not the locale), starts the game under Xvfb with a player
whose tavi and brisa are strong enough to win stage 1 quickly, and takes a
screenshot of the title page, the options page, a stage's story on the stage select,
the candy page with a skill's tip, a skill's cut-in in battle and the clear page.
Each screen must differ between the first two languages, the game must say nothing
about its catalogues, and a language that came from the system is not written into
settings.ini. Screenshots go to --shots, named by language.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import ANYWHERE, BACK, CANDY_PAGE, FIRST_CARD, STAGE_1, TAVI_PORTRAIT, TAVI_SKILL, fail, virtual_desktop  # noqa: E402
from game_run import (BRISA, SAVE_INTS, TAVI, Game, player_folder, read_save, read_settings, save_path,  # noqa: E402
                      walk_arguments, write_record, write_settings)

LANGUAGES = (("en", "en_GB.UTF-8"), ("ja", "ja_JP.UTF-8"))
OPTIONS_KEY = "o"
STRONG = 60                   # tavi and brisa win stage 1 at this level in well under a minute
CLEARED_STAGE_1_EASY = 100    # the save's cleared mark of stage 1 at EASY
SCREENS = ("title", "options", "story", "candy", "cut_in", "clear")


def signature(path):
    return subprocess.run(["identify", "-format", "%#", path], check=True, capture_output=True,
                          text=True).stdout.strip()


def strong_player(run):
    record = [0] * SAVE_INTS
    record[TAVI] = record[BRISA] = STRONG
    record[120] = 100  # candy
    write_record(save_path(run), record)
    # no first-battle hints over the cut-in
    write_settings(run, {"hints": 0})


def play(desk, game, run, code):
    def shot(name):
        path = desk.grab(os.path.join(desk.shots, "%s_%s.png" % (code, name)))
        return signature(path)

    seen = {}
    time.sleep(0.3)
    seen["title"] = shot("title")
    desk.xdotool("key", "--window", desk.window, OPTIONS_KEY)
    time.sleep(0.5)
    seen["options"] = shot("options")
    desk.xdotool("key", "--window", desk.window, "Escape")
    time.sleep(0.5)
    desk.click(ANYWHERE)
    desk.xdotool("mousemove", "--window", desk.window, *STAGE_1)
    time.sleep(1.3)  # the preview slides in and rests, its story under it
    seen["story"] = shot("story")
    desk.click(CANDY_PAGE)
    desk.xdotool("mousemove", "--window", desk.window, *TAVI_PORTRAIT)  # its row shows its skill
    time.sleep(0.4)
    seen["candy"] = shot("candy")
    desk.click(BACK)
    desk.click(STAGE_1)
    time.sleep(2.6)  # the fade, the opening flash, magic past 100
    desk.click(TAVI_SKILL, hold=0.05)
    time.sleep(0.3)  # the name has slid in; the cut-in lasts a second
    seen["cut_in"] = shot("cut_in")
    desk.xdotool("key", "--window", desk.window, "Tab")  # double speed
    deadline = time.time() + 90
    while read_save(save_path(run))[CLEARED_STAGE_1_EASY] == 0:
        game.check_still_running()
        if time.time() > deadline:
            shot("not_won")
            fail("%s: stage 1 was not won within 90 s" % code)
        desk.click(FIRST_CARD, hold=0.05)
        time.sleep(0.3)
    time.sleep(4.0)  # every level line shown
    seen["clear"] = shot("clear")
    return seen


def languages():
    """--languages fr,ru,... (each played with LANG=<code>.UTF-8), else English and Japanese."""
    if "--languages" not in sys.argv:
        return LANGUAGES
    at = sys.argv.index("--languages")
    codes = sys.argv[at + 1].split(",")
    del sys.argv[at:at + 2]
    return tuple((code, code + ".UTF-8") for code in codes)


def main():
    played = languages()
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify"))
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    print("installed locales: " + " ".join(installed))
    seen = {}
    for code, lang in played:
        with virtual_desktop(args.shots) as desk, player_folder(candy=100) as run:
            strong_player(run)
            env = {k: v for k, v in desk.env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env.update(SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run, LANG=lang)
            with Game(args.game, run, env, stderr_file="stderr.txt") as game:
                desk.find_window(game, timeout=20)
                desk.wait_first_frame(game, timeout=20)
                seen[code] = play(desk, game, run, code)
                status = game.end(signal.SIGTERM, timeout=20)
                said = game.stderr()
            if status != 0:
                fail("%s: the game returned %d\n%s" % (code, status, said))
            if "text" in said and "cannot be read" in said:
                fail("%s: the game could not read its catalogue:\n%s" % (code, said))
            if "language" in read_settings(run):
                fail("%s: the system's language was written into settings.ini" % code)
    first, second = played[0][0], played[1][0] if len(played) > 1 else None
    for screen in SCREENS:
        if second and seen[first][screen] == seen[second][screen]:
            fail("the %s screen is the same in %s and %s" % (screen, first, second))
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

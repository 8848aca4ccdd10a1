#!/usr/bin/env python3
"""Plays Quenmire in a real X server with real mouse clicks.

Starts Xvfb on a free display, runs the game with a fresh player's folder that
holds a save with 100 candy, and walks through the title page, the stage select and the
candy page (recruit oriel, buy a level of tavi, choose NORMAL), back to the
stage select, the achievements page and back (three allies won one), into stage 1 and some summons, and checks the window's icon.
Then it ends the game with SIGTERM, which the game treats like closing its
window, and checks the bytes of the save file. Screenshots of every step go to --shots.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools or no generated art).
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (ACHIEVEMENTS, ANYWHERE, BACK, CANDY_PAGE, FIRST_CARD, NORMAL, ORIEL_PORTRAIT, STAGE_1,  # noqa: E402
                     TAVI_PORTRAIT, fail, virtual_desktop)
from game_run import (BRISA, CANDY, DIFFICULTY, ORIEL, TAVI, Game, player_folder, read_save, save_path,  # noqa: E402
                      walk_arguments)

SUMMON_CARDS = [FIRST_CARD]


def check_window_icon(desk):
    """The window wears the game's 64-pixel icon (SDL sets _NET_WM_ICON from it)."""
    shown = subprocess.run(["xprop", "-id", desk.window, "_NET_WM_ICON"], env=desk.env, capture_output=True,
                           text=True).stdout
    if "Icon (64 x 64)" not in shown:
        fail("the window has no 64 x 64 icon: " + shown.strip()[:120])


def pixels_signature(path):
    return subprocess.run(["identify", "-format", "%#", path], check=True, capture_output=True,
                          text=True).stdout.strip()


def walk(desk, shots_seen):
    def shot(name):
        path = desk.screenshot(name)
        shots_seen.append((name, pixels_signature(path)))

    time.sleep(0.3)
    shot("title")
    desk.click(ANYWHERE)
    shot("stage_select")
    desk.xdotool("mousemove", "--window", desk.window, *STAGE_1)
    time.sleep(1.2)  # the preview slides in and rests
    shot("stage_preview")
    desk.click(CANDY_PAGE)
    shot("candy_page")
    desk.click(ORIEL_PORTRAIT)  # recruit: 10 candy
    desk.click(TAVI_PORTRAIT)   # tavi 1 -> 2: 3 candy
    desk.click(NORMAL)
    shot("candy_spent")
    desk.click(BACK)
    shot("stage_select_again")
    # Recruiting oriel made three allies: an achievement, on its page with today's date.
    desk.click(ACHIEVEMENTS)
    shot("achievements")
    desk.xdotool("key", "--window", desk.window, "Escape")
    time.sleep(0.4)
    shot("stage_select_after_achievements")
    desk.click(STAGE_1)
    time.sleep(0.4)
    shot("fade")
    time.sleep(1.2)
    shot("battle")
    # Stage 1 falls after about ten seconds without allies; stay well inside that,
    # so the battle is still on when the game ends and nothing is paid.
    for _ in range(6):
        for card in SUMMON_CARDS:
            desk.click(card)
        time.sleep(0.5)
    shot("battle_later")


def check_pages_differ(shots_seen):
    signatures = dict(shots_seen)
    for a, b in [("title", "stage_select"), ("stage_select", "stage_preview"), ("stage_select", "candy_page"),
                 ("candy_page", "candy_spent"), ("stage_select_again", "battle"),
                 ("stage_select_again", "achievements")]:
        if signatures[a] == signatures[b]:
            fail("the screens '%s' and '%s' are identical" % (a, b))


def main():
    args = walk_arguments(("Xvfb", "xdotool", "import", "identify", "xprop"))

    with virtual_desktop(args.shots) as desk, player_folder(candy=100) as run, \
            Game(args.game, run, dict(desk.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=run)) as game:
        desk.find_window(game, timeout=20)
        desk.wait_first_frame(game, timeout=20)
        shots_seen = []
        walk(desk, shots_seen)
        check_window_icon(desk)
        game.check_still_running()
        status = game.end(signal.SIGTERM, timeout=20)
        if status != 0:
            fail("the game returned %d" % status)
        check_pages_differ(shots_seen)

        record = read_save(save_path(run))
        expected = {TAVI: 2, BRISA: 1, ORIEL: 1, CANDY: 100 - 10 - 3, DIFFICULTY: 1}
        for index, value in expected.items():
            if record[index] != value:
                fail("savedata[%d] is %d, expected %d" % (index, record[index], value))
        achievements = os.path.join(os.path.dirname(save_path(run)), "achievements.txt")
        won = open(achievements).read() if os.path.isfile(achievements) else ""
        today = time.strftime("%Y-%m-%d", time.gmtime())
        if "three_allies " + today not in won:
            fail("achievements.txt holds no three_allies won today (%s): %r" % (today, won[-200:]))
        others = [i for i in range(100) if i not in (TAVI, BRISA, ORIEL) and record[i] != 0]
        if others or any(record[100:120]):
            fail("savedata changed levels or cleared marks it should not have")
    print("PASS: screenshots in " + args.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

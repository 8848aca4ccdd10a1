#!/usr/bin/python3
"""Packs the native build's run folder for the browser.

Every file the game reads goes into two packs, each gzip-compressed: game.pack (images,
fonts, catalogues and whatever else the run folder holds), which the page loads before
the game starts, and sound.pack (r/sound), which it loads once the title page shows.
Every font is cut down to the characters the game can draw: those of the catalogues
(po/*.po, whichever languages there are now), the sources' own and printable ASCII and
Latin-1. The page's files (web/), the game's script and its WebAssembly (compressed too)
go beside them, with site.json naming each file the page fetches and its size.

A pack is a 4-byte little-endian length, that many bytes of JSON listing
[path, size] pairs, then the files' bytes in that order.

Usage: web-pack.py RUN_DIR GAME_BUILD_DIR REPO OUT_DIR
"""
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

FONT_EXTENSIONS = (".ttf", ".otf", ".ttc")  # of a collection, its first face is kept
SOUND_FOLDER = "r/sound/"
LEFT_OUT = {"layout.json", "azuki.ttf"}  # the tests' button places; a copy of r/azuki.ttf
SOURCE_EXTENSIONS = (".cpp", ".h")


def characters(repo):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    po = os.path.join(repo, "po")
    for name in sorted(os.listdir(po)):
        if name.endswith((".po", ".pot")):
            with open(os.path.join(po, name), encoding="utf-8") as f:
                chars |= set(f.read())
    for root, _, files in os.walk(os.path.join(repo, "src")):
        for name in files:
            if name.endswith(SOURCE_EXTENSIONS):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    chars |= {c for c in f.read() if ord(c) > 0x7F}
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def subset_font(path, text, work):
    text_file = os.path.join(work, "chars.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text)
    out = os.path.join(work, os.path.basename(path))
    subprocess.run([sys.executable, "-m", "fontTools.subset", path, "--text-file=" + text_file, "--output-file=" + out,
                    "--layout-features=*", "--name-IDs=*", "--name-languages=*", "--notdef-outline", "--font-number=0"],
                   check=True)
    with open(out, "rb") as f:
        return f.read()


def pack(entries, out_path):
    index = json.dumps([[path, len(data)] for path, data in entries]).encode()
    with gzip.open(out_path, "wb", compresslevel=9) as f:
        f.write(struct.pack("<I", len(index)))
        f.write(index)
        for _, data in entries:
            f.write(data)
    return os.path.getsize(out_path), sum(len(d) for _, d in entries)


def gzip_file(src, dst):
    with open(src, "rb") as f, gzip.open(dst, "wb", compresslevel=9) as g:
        shutil.copyfileobj(f, g)


def main():
    run, game_build, repo, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    text = characters(repo)
    game, sound = [], []
    with tempfile.TemporaryDirectory() as work:
        for root, dirs, files in os.walk(run):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(root, name)
                path = os.path.relpath(full, run)
                if path in LEFT_OUT:
                    continue
                if name.lower().endswith(FONT_EXTENSIONS):
                    data = subset_font(full, text, work)
                else:
                    with open(full, "rb") as f:
                        data = f.read()
                (sound if path.startswith(SOUND_FOLDER) else game).append((path, data))
    files = []
    for name, entries, when in (("game.pack.gz", game, "start"), ("sound.pack.gz", sound, "title")):
        size, unpacked = pack(entries, os.path.join(out, name))
        files.append({"name": name, "bytes": size, "unpacked": unpacked, "when": when})
    for name in ("quenmire.wasm", "quenmire.js"):
        gzip_file(os.path.join(game_build, "src", name), os.path.join(out, name + ".gz"))
        files.append({"name": name + ".gz", "bytes": os.path.getsize(os.path.join(out, name + ".gz")), "when": "start"})
    shutil.copy(os.path.join(run, "r", "icon", "icon_64.png"), os.path.join(out, "favicon.png"))
    for name in os.listdir(os.path.join(repo, "web")):
        shutil.copy(os.path.join(repo, "web", name), out)
    with open(os.path.join(out, "site.json"), "w") as f:
        json.dump({"files": files, "characters": len(text)}, f, indent=1)
    for entry in files:
        print("web-pack: %-18s %9d bytes (%s)" % (entry["name"], entry["bytes"], entry["when"]))


if __name__ == "__main__":
    main()

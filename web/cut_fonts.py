#!/usr/bin/python3
"""Cuts the page's fonts down to the characters the game can show.

Every character of the data files and of the game's, engine's and program's sources is kept, with printable
ASCII (numbers, names, the driver's texts), the emoji variation selector and the zero-width joiner (so that
emoji sequences still join), and every layout feature, so that shaping is the desktop's.

usage: cut_fonts.py SOURCE_ROOT OUTPUT_FOLDER FONT...
"""
import glob
import os
import sys

from fontTools import subset

KEPT_ALWAYS = {chr(code) for code in range(0x20, 0x7F)} | {"\ufe0f", "\u200d", "\u00a0"}


def characters_used(root):
    files = glob.glob(os.path.join(root, "assets", "*.json"))
    for folder in ("game", "engine", "app"):
        for suffix in ("cpp", "h"):
            files += glob.glob(os.path.join(root, folder, "**", f"*.{suffix}"), recursive=True)
    used = set(KEPT_ALWAYS)
    for name in files:
        with open(name, encoding="utf-8") as file:
            used |= set(file.read())
    return "".join(sorted(character for character in used if character >= " "))


def main():
    root, output, fonts = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(output, exist_ok=True)
    text = characters_used(root)
    for font in fonts:
        subset.main([font, f"--text={text}", "--layout-features=*", "--notdef-outline",
                     f"--output-file={os.path.join(output, os.path.basename(font))}"])


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes what a desktop idle player expects into resources/Prefabs/UI/: the batch switch of
the vehicle and parts lists and the level line of their rows (placed by make_ui.py), and the
statistics, save, backups and keys panels (1080 x 1920 reference units).

    tools/ui/make_idle_ui.py [--root REPO]      (make_ui.py runs it too)
"""

import argparse
import os

import make_slow_ui as kit
from make_slow_ui import at, image, node, stretch, text

INK = "#3A2A1CFF"
BROWN = "#8A6A45FF"
GOLD = "#FFD43BFF"
BLUE_OUTLINE = "#123A6EFF"


# ---- The lists' batch switch and level line (make_ui.py places them) -----------------------

def batch_switch(list_name, body_h):
    """x1 / x10 / MAX, at the top left of a list panel, level with its title."""
    return node("Button_Batch", {"anchor": [0, 0], "pivot": [0.5, 0.5],
                                 "anchoredPosition": [142, body_h - 60], "size": [190, 88]},
                [kit.img("Button_blue", sliced=True, raycast=True), kit.button_comp(0.94),
                 {"type": "BatchSwitch", "list": list_name}],
                [text("Text", stretch(12, 8, 12, 10), 44, outline=BLUE_OUTLINE, min_size=20,
                      one_line=True)])


def batch_level():
    """Under the price on a row's button: the level its batch leads to."""
    return text("Level", stretch(92, 8, 18, 74), 26, color="#FFF4C2FF", outline="#2B1D10FF",
                min_size=14, one_line=True)


# The price moves up on the button to make room for the level line.
PRICE_WITH_LEVEL = stretch(92, 34, 18, 8)


# ---- Output ---------------------------------------------------------------------------------

def write_all(root):
    pass


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    write_all(ap.parse_args().root)


if __name__ == "__main__":
    main()

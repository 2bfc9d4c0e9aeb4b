#!/usr/bin/env python3
"""Writes what a desktop idle player expects into resources/Prefabs/UI/: the batch switch of
the vehicle and parts lists and the level line of their rows (placed by make_ui.py), and the
key list panel (1080 x 1920 reference units).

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


# ---- The key list --------------------------------------------------------------------------

KEY_LINES = 6


def key_line(i, y):
    """One key and what it does: the key in gold on the reading side, its use beside it."""
    return node("Line%d" % i, at(0, y, 820, 112), children=[
        image("Back", stretch(), "ListCell", sliced=True),
        text("Key", at(-270, 0, 240, 92), 44, color=GOLD, outline="#2B1D10FF", min_size=20,
             one_line=True),
        text("What", at(130, 0, 520, 92), 38, color=INK, min_size=18, align="MiddleLeft",
             bold=False),
    ])


def key_list_panel():
    w, h = 920, 1320
    lines = node("Lines", at(0, 110, 820, 6 * 124), children=[
        key_line(i, 310 - i * 124) for i in range(KEY_LINES)])
    close = node("Button_Close", at(0, -h / 2 + 110, 360, 130), children=[
        image("Image", stretch(), "Button_blue", sliced=True, raycast=True,
              more=[kit.button_comp(), kit.anim("Press")],
              children=[text("Text", stretch(24, 14, 24, 20), 50, outline=BLUE_OUTLINE,
                             min_size=20)]),
    ])
    panel = image("Panel", at(0, 0, w, h), "PanelBack", sliced=True, raycast=True,
                  more=[kit.anim("PanelOpen")], children=[
        *kit.ribbon(h / 2 - 20),
        lines,
        text("State", at(0, -h / 2 + 290, 740, 120), 34, color=BROWN, min_size=16, bold=False),
        close,
    ])
    return node("UI_HotkeyList", stretch(), [{"type": "UIHotkeyList"}], [kit.backdrop(), panel])


# ---- Output ---------------------------------------------------------------------------------

def write_all(root):
    kit.write(root, "Prefabs/UI/UI_HotkeyList", key_list_panel())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    write_all(ap.parse_args().root)


if __name__ == "__main__":
    main()

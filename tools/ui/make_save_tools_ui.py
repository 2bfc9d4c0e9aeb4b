#!/usr/bin/env python3
"""Writes the templates of the statistics page, the save-code panel and the backups list into
resources/Prefabs/UI/ (make_ui.py asks for them).

    tools/ui/make_save_tools_ui.py [--root REPO]

They share the luck panel's card, ribbon and buttons (make_luck_ui.py). The statistics page
and the backups list are fixed rows that the panels fill and hide: a figure or a backup a row.
Run it again after changing anything below and commit its output.
"""

import argparse
import os

from make_gather_ui import at, node, stretch, text, write
from make_luck_ui import backdrop, card, close_cross, press_button

INK = "#3A2A1CFF"
SOFT_INK = "#6B5540FF"
STAT_ROWS = 20
BACKUP_ROWS = 10


def name_value_row(name, y, w, row_h, value_w):
    """A label at the start and its figure at the end of one line of the card."""
    label_w = w - value_w - 20
    return node(name, at(0, y, w, row_h), children=[
        text("Name", at(-(w - label_w) / 2, 0, label_w, row_h), 30, color=INK, min_size=16,
             alignment="MiddleLeft"),
        text("Value", at((w - value_w) / 2, 0, value_w, row_h), 30, color=INK, min_size=16,
             alignment="MiddleRight"),
    ])


def statistics_panel():
    w, h = 960, 1600
    row_h, inner = 58, 820
    top = h / 2 - 190
    rows = [name_value_row("Row_%d" % i, top - i * (row_h + 4), inner, row_h, 330)
            for i in range(STAT_ROWS)]
    children = rows + [close_cross(w, h)]
    return node("UI_Statistics", stretch(), [{"type": "UIStatistics"}],
                [backdrop(), card("Panel_Statistics", w, h, 0, children)])


def save_code_panel():
    w, h = 920, 1240
    children = [
        text("Text", at(0, 330, 790, 260), 36, color=INK, min_size=18),
        press_button("Button_Export", "Button_green", at(0, 90, 640, 140), "#1E5A12FF"),
        press_button("Button_ImportClipboard", "Button_blue", at(0, -80, 640, 140), "#153E78FF"),
        press_button("Button_ImportFile", "Button_blue", at(0, -250, 640, 140), "#153E78FF"),
        text("Status", at(0, -450, 800, 200), 32, color=SOFT_INK, min_size=16),
        close_cross(w, h),
    ]
    return node("UI_SaveCode", stretch(), [{"type": "UISaveCode"}],
                [backdrop(), card("Panel_SaveCode", w, h, 0, children)])


def backups_panel():
    w, h = 960, 1560
    inner, row_h = 820, 96
    top = h / 2 - 330
    rows = []
    for i in range(BACKUP_ROWS):
        rows.append(node("Row_%d" % i, at(0, top - i * (row_h + 8), inner, row_h), children=[
            text("Name", at(-130, 0, 560, row_h), 30, color=INK, min_size=15,
                 alignment="MiddleLeft"),
            press_button("Button_Restore", "Button_yellow", at(300, 0, 230, 88), "#7A4A00FF"),
        ]))
    children = [text("Text", at(0, h / 2 - 210, 800, 140), 32, color=INK, min_size=16)] + rows + [
        text("Status", at(0, -h / 2 + 130, 800, 140), 30, color=SOFT_INK, min_size=15),
        close_cross(w, h),
    ]
    return node("UI_Backups", stretch(), [{"type": "UIBackups"}],
                [backdrop(), card("Panel_Backups", w, h, 0, children)])


def write_all(root):
    write(root, "Prefabs/UI/UI_Statistics", statistics_panel())
    write(root, "Prefabs/UI/UI_SaveCode", save_code_panel())
    write(root, "Prefabs/UI/UI_Backups", backups_panel())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(here, "..", ".."))
    write_all(parser.parse_args().root)


if __name__ == "__main__":
    main()

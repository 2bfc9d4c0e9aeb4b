#!/usr/bin/env python3
"""Writes the rows of the boost and shop lists, the dashboard panel and the level-up panel into
resources/Prefabs/UI/, with their clips under resources/Animations/UI/Lists/ (portrait,
1080 x 1920 reference units).

    tools/ui/make_lists_ui.py [--root REPO]

The rows are the main screen's purchase row (make_ui.row), so every list reads alike; the
panels follow the gather panel: a card on a darkened factory, a ribbon title, glossy buttons
whose caption and icon sit under "com". make_ui.py runs this too.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui  # noqa: E402  (the shared building blocks of the main screen)

ATLAS = "TexturesOnLoad/UIMianTexture:"
CARS = "TexturesOnLoad/WorldCarTexGroup:"
CLIPS = "Animations/UI/Lists/"

WHITE = "#FFFFFFFF"
INK = "#3A2A1CFF"
GOLD = "#FFD43BFF"
GREEN_TIME = "#1FA83AFF"

node = make_ui.node


def at(x, y, w, h):
    """Centred at (x, y) from the parent's centre, y up."""
    return {"anchor": [0.5, 0.5], "anchoredPosition": [x, y], "size": [w, h]}


def stretch(left=0, bottom=0, right=0, top=0):
    return {"stretch": [left, bottom, right, top]}


def image(name, rect, sprite=None, color=WHITE, sliced=False, raycast=False, more=None,
          children=None, atlas=ATLAS, **extra):
    img = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        img["sprite"] = atlas + sprite
    if sliced:
        img["imageType"] = "Sliced"
    img.update(extra)
    return node(name, rect, [img] + (more or []), children)


def text(name, rect, size, value="", color=WHITE, outline=None, outline_width=0, min_size=None,
         alignment="MiddleCenter", shadow=None):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": True, "color": color,
         "alignment": alignment, "raycastTarget": False, "bestFit": True, "maxSize": size,
         "minSize": min_size or max(16, size // 2)}
    if outline:
        t["outlineColor"] = outline
        t["outlineWidth"] = outline_width or max(2, round(size * 0.07))
    if shadow:
        t["shadowColor"], t["shadowOffset"] = shadow
    return node(name, rect, [t])


def glossy_button(name, rect, face, caption_rect, outline, icon=None, icon_sprite="ICON_ADS",
                  caption=""):
    """A button with its caption "com/Text" and, if given, its icon "com/Image"."""
    com = []
    if icon:
        com.append(image("Image", icon, icon_sprite))
    com.append(text("Text", caption_rect, 54, caption, outline=outline, outline_width=3,
                    min_size=22, shadow=("#0000004D", [0, -4])))
    return image(name, rect, face, sliced=True, raycast=True,
                 more=[{"type": "Button", "pressedScale": 0.95, "disabledColor": WHITE},
                       {"type": "Animation", "clips": [CLIPS + "Press"]}],
                 children=[node("com", stretch(), children=com)])


def close_button(x, y):
    return image("CloseButton", at(x, y, 120, 120), "CloseButton", raycast=True,
                 more=[{"type": "Button", "pressedScale": 0.9, "disabledColor": WHITE},
                       {"type": "Animation", "clips": [CLIPS + "Press"]}])


def backdrop():
    # Darkens the factory and catches the taps meant for what lies beneath.
    return image("Mask", stretch(), color="#0B0A1AA6", raycast=True)


def card(name, w, h, y, children):
    return image(name, at(0, y, w, h), "PanelBack", sliced=True, raycast=True,
                 more=[{"type": "Animation", "clips": [CLIPS + "PanelOpen"]}],
                 children=children)


def ribbon(h, title_name="Title"):
    return [image("Ribbon", at(0, h / 2 - 20, 760, 160), "RibbonTitle", sliced=True),
            text(title_name, at(0, h / 2 - 10, 580, 96), 56, outline="#6E0E12FF",
                 outline_width=4, min_size=24)]


# ---- List rows -------------------------------------------------------------------------------

def boost_row():
    # The picture is drawn at 160 and shown at 0.8 of it by the row: it fills the icon well.
    return make_ui.row("BoostItemCell", "UIBoostOptionItem", 1.0)


def shop_row():
    return make_ui.row("ShopItemCell", "UIShopOptionItem", 1.0)


# ---- The dashboard ---------------------------------------------------------------------------

# The needle's angle for each of the five steps, over the dial's five bands.
NEEDLE_ANGLES = [78, 42.5, 0, -42.5, -78]


def dashboard():
    w, h = 880, 1080
    dial = image("Dial", at(0, 85, 480, 368), "DashboardDial")
    # The needle turns on the dial's hub (a quarter of the way up the dial), near its own foot.
    hub = {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5],
           "anchoredPosition": [0, 85 - 368 / 2 + 368 * 0.26], "size": [0, 0]}
    foot = {"anchor": [0.5, 0.5], "pivot": [0.5, 0.14], "anchoredPosition": [0, 0],
            "size": [70, 240]}
    needle_parent = node("NeedleParent", hub, None, [
        image("Needle", foot, "Needle",
              more=[{"type": "Animation", "clips": ["Animations/UI/ui_Needle",
                                                    "Animations/UI/Needle"],
                     "playAutomatically": False}]),
    ])
    panel = card("Panel", w, h, 30, ribbon(h) + [
        text("Descript", at(0, 345, 720, 130), 40, color=INK, min_size=24),
        dial,
        needle_parent,
        text("Multiple", at(0, -150, 400, 90), 72, color=GOLD, outline="#5A3200FF",
             outline_width=5, min_size=36, shadow=("#00000059", [0, -5])),
        image("TimeBack", at(0, -250, 380, 84), "CashPanel", sliced=True),
        text("TimeText", at(0, -250, 340, 76), 50, color="#5BFF7AFF", min_size=24),
        glossy_button("Button", at(0, -395, 500, 150), "Button_red", at(50, 4, 330, 100),
                      "#6E0E12FF", icon=at(-170, 4, 90, 90)),
        close_button(w / 2 - 40, h / 2 - 20),
    ])
    return node("UIDashboard", stretch(),
                [{"type": "UIDashboard", "angleArrays": NEEDLE_ANGLES}],
                [backdrop(), panel])


# ---- The level-up panel ----------------------------------------------------------------------

def car_card(name, x, y, size):
    """A vehicle's picture with its worth under it in "Text"."""
    children = [text("Text", at(0, -size / 2 - 40, size + 120, 76), 52, color=GOLD,
                     outline="#5A3200FF", outline_width=4, min_size=24)]
    return image(name, at(x, y, size, size), "Car1", atlas=CARS, preserveAspect=True,
                 children=children)


def level_upgrade():
    w, h = 900, 940
    select = card("Panel_Select", w, h, 30, ribbon(h) + [
        text("Descript", at(0, 300, 760, 110), 40, color=INK, min_size=22),
        image("CommonBack", at(-215, 80, 300, 300), "IconWell"),
        image("StrongerBack", at(215, 80, 300, 300), "IconWell"),
        image("StrongerGlow", at(215, 80, 420, 420), "GlowRing", color="#FFF2B0CC"),
        car_card("CommonImage", -215, 80, 240),
        car_card("StrongerImage", 215, 80, 240),
        # Up, not towards the right: the arrow reads the same in every writing direction.
        image("Arrow", at(0, 80, 110, 110), "LvUp"),
        text("Levels", at(0, -10, 200, 80), 56, "+10", color="#5BFF7AFF",
             outline="#0F4A1AFF", outline_width=4, min_size=28),
        glossy_button("ADSButton", at(-205, -310, 380, 150), "Button_red",
                      at(44, 4, 236, 100), "#6E0E12FF", icon=at(-120, 4, 86, 86)),
        glossy_button("DiamondButton", at(205, -310, 380, 150), "Button_blue",
                      at(34, 4, 240, 100), "#0E3A6EFF", icon=at(-116, 4, 90, 90),
                      icon_sprite="gem", caption="10"),
        close_button(w / 2 - 40, h / 2 - 20),
    ])
    result = image("StrongerLevelUp", at(0, 60, 560, 560), "Car1", atlas=CARS,
                   preserveAspect=True, children=[
                       image("Glow", at(0, 0, 760, 760), "GlowRing", color="#FFF2B0CC",
                             more=[{"type": "Animation", "clips": [CLIPS + "Spin"],
                                    "playAutomatically": True}]),
                       text("Title", at(0, 340, 800, 110), 76, color=WHITE,
                            outline="#5A3200FF", outline_width=6, min_size=32,
                            shadow=("#00000059", [0, -6])),
                       text("Text", at(0, -330, 800, 120), 96, color=GOLD, outline="#5A3200FF",
                            outline_width=6, min_size=40, shadow=("#00000059", [0, -6])),
                   ])
    result["active"] = False
    return node("UI_LevelUpgrade", stretch(), [{"type": "UILevelUpgrade"}],
                [backdrop(), select, result])


# ---- Clips -----------------------------------------------------------------------------------

def clip(name, length, curves, loop=False):
    return {"name": name, "length": length, "loop": loop, "curves": curves}


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def scale(path, keys):
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def clips():
    return {
        "PanelOpen": clip("PanelOpen", 0.26, scale("", [[0, 0.55], [0.16, 1.05], [0.26, 1]])),
        "Press": clip("Press", 0.28, scale("", [[0, 1], [0.07, 0.9], [0.18, 1.05], [0.28, 1]])),
        "Spin": clip("Spin", 8.0, [curve("", "rotation.z",
                                         [[0, 0, -45, -45], [8, -360, -45, -45]])], loop=True),
    }


# ---- Output ----------------------------------------------------------------------------------

def write(root, rel, data):
    path = os.path.join(root, "resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def generate(root):
    write(root, "Prefabs/UI/UIMainFactorySon/Boost/BoostItemCell", boost_row())
    write(root, "Prefabs/UI/UIMainFactorySon/Shop/ShopItemCell", shop_row())
    write(root, "Prefabs/UI/UIDashboard", dashboard())
    write(root, "Prefabs/UI/UI_LevelUpgrade", level_upgrade())
    for name, c in clips().items():
        write(root, CLIPS + name, c)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    generate(ap.parse_args().root)


if __name__ == "__main__":
    main()

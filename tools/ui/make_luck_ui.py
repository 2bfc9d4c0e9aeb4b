#!/usr/bin/env python3
"""Writes the templates of the luck panel, the special-event panel and the level-mode question
into resources/Prefabs/UI/, their clips into resources/Animations/UI/Luck/, and gives the main
screen's top bar its level-mode button (make_ui.py asks for it).

    tools/ui/make_luck_ui.py [--root REPO]

The panels share the gather panel's card, ribbon and buttons (make_gather_ui.py), so every
reward offer looks of one family; each offer is told apart by its picture and title. Run it
again after changing anything below and commit its output.
"""

import argparse
import os

from make_gather_ui import at, clip, curve, image, node, pulse, stretch, text, write

ANIM = "Animations/UI/Luck/"
INK = "#3A2A1CFF"       # dark text on the cream card
GOLD = "#FFD43BFF"
CAPTION = 54


def anchored_bottom(x, y, w, h):
    """A rectangle whose top edge stands `y` above the card's bottom edge: the luck panel
    moves its video button to (0, 300) in that frame when it is the only choice."""
    return {"anchor": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [x, y], "size": [w, h]}


def press_button(name, face, rect, outline, icon=None, caption=None, press="Luck_Press"):
    """A glossy button with its caption (and video icon) under "com", as the gather panel's."""
    com = []
    if icon:
        com.append(image("Image", icon, "ICON_ADS"))
    com.append(text("Text", caption or stretch(26, 18, 26, 24), CAPTION, outline=outline,
                    outline_width=3, min_size=22, shadow=("#0000004D", [0, -4])))
    return image(
        name, rect, face, sliced=True, raycast=True,
        more=[{"type": "Button", "pressedScale": 0.95, "disabledColor": "#FFFFFFFF"},
              {"type": "Animation", "clips": [ANIM + press]}],
        children=[node("com", stretch(), children=com)])


def close_cross(card_w, card_h):
    return image("Button_Close", at(card_w / 2 - 46, card_h / 2 - 46, 110, 110), "CloseButton",
                 raycast=True,
                 more=[{"type": "Button", "pressedScale": 0.9, "disabledColor": "#FFFFFFFF"},
                       {"type": "Animation", "clips": [ANIM + "Luck_Press"]}])


def card(name, w, h, y, children):
    """The panel's card with its red ribbon and title on top and a slowly turning glow."""
    head = [
        image("Ribbon", at(0, h / 2 - 20, 800, 160), "RibbonTitle", sliced=True),
        text("Title", at(0, h / 2 - 10, 600, 96), 58, outline="#6E0E12FF", outline_width=4,
             min_size=26),
    ]
    return image(name, at(0, y, w, h), "PanelBack", sliced=True, raycast=True,
                 more=[{"type": "Animation", "clips": [ANIM + "Luck_Open"]}],
                 children=head + children)


def glow(y, size=460):
    return image("Glow", at(0, y, size, size), "GlowRing", color="#FFF2B0CC",
                 more=[{"type": "Animation", "clips": [ANIM + "Luck_Glow"],
                        "playAutomatically": True}])


def backdrop():
    # Darkens the factory and catches taps meant for what lies beneath.
    return image("Mask", stretch(), color="#0B0A1AA6", raycast=True)


# ---- The luck panel -------------------------------------------------------------------------

def luck_panel():
    w, h = 920, 1180
    pic_y = 250
    row_y = 300  # the buttons' top edge above the card's bottom
    free_money = node("FreeMoney", stretch(), children=[
        # The free-money event has no picture of its own in "Image": the sack stands there.
        image("Bag", at(0, pic_y, 330, 330), "LuckCashBag"),
        press_button("Button", "Button_green", anchored_bottom(-215, row_y, 390, 150),
                     "#1E5A12FF"),
        press_button("ADSButton", "Button_red", anchored_bottom(215, row_y, 390, 150),
                     "#6E0E12FF", icon=at(-128, 4, 86, 86), caption=at(44, 4, 236, 100),
                     press="Luck_PressVideo"),
    ])
    diamonds = image(
        "ButtonNo", anchored_bottom(-215, row_y, 390, 150), "Button_blue", sliced=True,
        raycast=True,
        more=[{"type": "Button", "pressedScale": 0.95, "disabledColor": "#FFFFFFFF"},
              {"type": "Animation", "clips": [ANIM + "Luck_Press"]}],
        children=[
            image("Image", at(-130, 4, 80, 80), "gem"),
            text("Text (1)", at(36, 22, 270, 64), 40, outline="#153E78FF", outline_width=3,
                 min_size=20),
            text("Text", at(36, -32, 270, 52), 36, color=GOLD, outline="#153E78FF",
                 outline_width=3, min_size=18),
        ], active=False)
    picture = image("Image", at(0, pic_y, 300, 300), "ICON_Multi_2")
    picture["components"][0]["preserveAspect"] = True  # whatever the event's sprite measures
    children = [
        glow(pic_y),
        image("Sparkle_0", at(-190, pic_y + 150, 80, 80), "Sparkle"),
        image("Sparkle_1", at(180, pic_y + 120, 56, 56), "Sparkle"),
        picture,
        text("MoneyText", at(0, 0, 800, 150), 120, color=GOLD, outline="#5A3200FF",
             outline_width=6, min_size=56, shadow=("#00000059", [0, -6])),
        text("Text", at(0, -150, 760, 150), 40, color=INK, min_size=22),
        diamonds,
        press_button("Button", "Button_red", anchored_bottom(0, row_y, 470, 150), "#6E0E12FF",
                     icon=at(-160, 4, 86, 86), caption=at(40, 4, 320, 100),
                     press="Luck_PressVideo"),
        free_money,
        close_cross(w, h),
    ]
    return node("UI_Luck", stretch(), [{"type": "UILuck"}],
                [backdrop(), card("Panel_Luck", w, h, 30, children)])


# ---- The special-event panel ----------------------------------------------------------------

def special_event_panel():
    w, h = 920, 1120
    pic_y = 215
    children = [
        glow(pic_y),
        image("Sparkle_0", at(-185, pic_y + 140, 80, 80), "Sparkle"),
        image("Sparkle_1", at(175, pic_y + 110, 56, 56), "Sparkle"),
        image("BuffBack", at(0, pic_y, 330, 330), "BuffBack"),
        image("BuffImage", at(0, pic_y, 270, 270), "Buff03"),
        text("ContentText", at(0, -105, 780, 230), 44, color=INK, min_size=22),
        # The caption sits right of the video icon; a free offer centres it (0, 0).
        press_button("Button", "Button_green", at(0, -380, 500, 150), "#1E5A12FF",
                     icon=at(-170, 4, 86, 86), caption=at(44, 4, 330, 100)),
    ]
    close = close_cross(w, h)
    close["name"] = "CloseButton"
    children.append(close)
    return node("UI_RandomEventSP", stretch(), [{"type": "UIRandomEventSP"}],
                [backdrop(), card("Panel_Luck", w, h, 30, children)])


# ---- The level-mode question ----------------------------------------------------------------

def level_mode_confirm():
    w, h = 920, 1000
    children = [
        glow(190, 380),
        image("Icon", at(0, 190, 220, 220), "LvUp"),
        text("Text", at(0, -90, 790, 330), 42, color=INK, min_size=20),
        press_button("Button_No", "Button_blue", at(-215, -345, 390, 150), "#153E78FF"),
        press_button("Button_Yes", "Button_green", at(215, -345, 390, 150), "#1E5A12FF"),
        close_cross(w, h),
    ]
    return node("UI_LevelModeConfirm", stretch(), [{"type": "UILevelModeConfirm"}],
                [backdrop(), card("Panel_Confirm", w, h, 30, children)])


# ---- The main screen's level-mode button ----------------------------------------------------

def level_mode_button():
    """The top bar's level-mode button, between the alarm and the collect button (make_ui.py's
    top_bar places it). It is hidden until the tutorial is over and again in level mode; it
    breathes gently so that a player notices it."""
    rect = {"anchor": [0, 1], "pivot": [0.5, 0.5], "anchoredPosition": [236, -208],
            "size": [150, 116]}
    return node("ButtonLevelMode", rect, [
        {"type": "Image", "color": "#FFFFFFFF", "raycastTarget": True, "imageType": "Sliced",
         "sprite": "TexturesOnLoad/UIMianTexture:Button_blue"},
        {"type": "Button", "pressedScale": 0.94, "normalColor": "#FFFFFFFF",
         "highlightedColor": "#FFFFFFFF", "pressedColor": "#E8E8E8FF",
         "disabledColor": "#FFFFFFFF"},
        {"type": "Animation", "clips": ["Animations/UI/Pulse"], "playAutomatically": True},
    ], [
        node("Icon", at(0, 18, 64, 64), [
            {"type": "Image", "color": "#FFFFFFFF", "raycastTarget": False,
             "sprite": "TexturesOnLoad/UIMianTexture:LvUp"}]),
        node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                      "anchoredPosition": [0, 10], "sizeDelta": [-16, 40]}, [
            {"type": "Text", "text": "Level mode", "fontSize": 24, "bold": True,
             "color": "#FFFFFFFF", "alignment": "MiddleCenter", "raycastTarget": False,
             "outlineColor": "#153E78FF", "outlineWidth": 2, "bestFit": True, "minSize": 12,
             "maxSize": 24}]),
    ], active=False)


# ---- Clips ----------------------------------------------------------------------------------

def panel_clips():
    pop = [[0, 0.55], [0.16, 1.05], [0.26, 1]]
    turn = -360 / 8.0
    return {
        "Luck_Open": clip("Luck_Open", 0.26,
                          [curve("", "scale.x", pop), curve("", "scale.y", pop)]),
        "Luck_Glow": clip("Luck_Glow", 8.0,
                          [curve("", "rotation.z", [[0, 0, turn, turn], [8, -360, turn, turn]])],
                          loop=True),
        "Luck_Press": clip("Luck_Press", 0.28, pulse("", 0.9, 1.05)),
        "Luck_PressVideo": clip("Luck_PressVideo", 0.28,
                                pulse("", 0.9, 1.05) + pulse("com/Text", 1.0, 1.12)),
    }


def write_all(root):
    write(root, "Prefabs/UI/UI_Luck", luck_panel())
    write(root, "Prefabs/UI/UI_RandomEventSP", special_event_panel())
    write(root, "Prefabs/UI/UI_LevelModeConfirm", level_mode_confirm())
    for name, c in panel_clips().items():
        write(root, ANIM + name, c)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    write_all(ap.parse_args().root)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the templates of the main factory screen, its list rows and the tutorial's mask into
resources/Prefabs/UI/, and the interface clips into resources/Animations/UI/.

The layout is in the canvas's reference units (1080 x 1920). Positions below are given as on
a picture of the screen: x from the left edge, y down from the top edge of the parent (or up
from the bottom edge for the tab panels), as the mock-up of the screen draws them.

Run from the repository root:  python3 tools/ui/make_ui.py
"""
import json
import os

import make_idle_ui  # the batch switch, statistics, save, backups and keys panels
import make_luck_ui

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
UI = "TexturesOnLoad/UIMianTexture:"

WHITE = "#FFFFFFFF"
INK = "#3A2A1CFF"          # dark text on light panels
OUTLINE = "#2B1D10FF"      # outline of white interface text
GOLD = "#FFE27AFF"
BROWN = "#8A6A45FF"
CLEAR = "#FFFFFF00"
GREEN_TIME = "#06F338FF"


# ---- Building blocks ---------------------------------------------------------------------

def node(name, rect, components=None, children=None, active=True):
    n = {"name": name, "rect": rect}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def top_left(x, y, w, h):
    """A rectangle placed from the parent's top-left corner, as on a picture (y down)."""
    return {"anchor": [0, 1], "pivot": [0.5, 0.5], "anchoredPosition": [x + w / 2, -(y + h / 2)],
            "size": [w, h]}


def top_right(x_from_right, y, w, h):
    return {"anchor": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [-(x_from_right + w / 2), -(y + h / 2)], "size": [w, h]}


def centred(cx, cy, w, h):
    """Centred at (cx, cy) from the parent's top-left corner (y down)."""
    return top_left(cx - w / 2, cy - h / 2, w, h)


# The main screen's status widgets and buttons stand in the band between the crusher and the
# tab bar: on every window shape the game supports the crusher's lowest tooth stays more than
# 600 units above the bottom edge and the tab bar takes the lowest 156, so whatever stands
# between 170 and 600 units up covers neither machine. They are anchored to the bottom-left
# corner, so that in a landscape window they stay in the interface's column beside the line.
BAND_LOW = 170
BAND_HIGH = 600


def on_band(cx, cy, w, h):
    """Centred at (cx, cy) from the parent's bottom-left corner (y up), inside the band."""
    assert BAND_LOW <= cy - h / 2 and cy + h / 2 <= BAND_HIGH, (cx, cy, w, h)
    return {"anchor": [0, 0], "pivot": [0.5, 0.5], "anchoredPosition": [cx, cy], "size": [w, h]}


def local(x, y, w, h, pivot=(0.5, 0.5)):
    """Centred at (x, y) from the parent's centre, y up."""
    return {"anchor": [0.5, 0.5], "pivot": list(pivot), "anchoredPosition": [x, y], "size": [w, h]}


def stretch(left=0, top=0, right=0, bottom=0):
    return {"stretch": [left, bottom, right, top]}


def image(sprite=None, color=WHITE, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = UI + sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size, color=WHITE, align="MiddleCenter", outline=True, bold=True, fit=True):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "bold": bold}
    if outline:
        c["outlineColor"] = OUTLINE
        c["outlineWidth"] = max(2, round(size * 0.09))
    if fit:
        # Long translations shrink to fit instead of running out of their box.
        c.update({"bestFit": True, "minSize": max(12, round(size * 0.5)), "maxSize": size})
    return c


def button(pressed_scale=0.94):
    return {"type": "Button", "pressedScale": pressed_scale, "normalColor": WHITE,
            "highlightedColor": WHITE, "pressedColor": "#E8E8E8FF", "disabledColor": WHITE}


def punch():
    return {"type": "Animation", "clips": ["Animations/UI/ButtonPunch"], "playAutomatically": False}


def label(name, rect, value, size, **kw):
    return node(name, rect, [text(value, size, **kw)])


# ---- Clips -----------------------------------------------------------------------------------

def clips():
    def scale_keys(keys):
        return [{"path": "", "property": "scale.x", "keys": keys},
                {"path": "", "property": "scale.y", "keys": keys}]
    return {
        "ButtonPunch": {"name": "ButtonPunch", "length": 0.2, "loop": False,
                        "curves": scale_keys([[0, 1], [0.07, 0.88], [0.2, 1]])},
        "ClickPop": {"name": "ClickPop", "length": 0.6, "loop": False,
                     "curves": [{"path": "", "property": "anchoredPosition.y",
                                 "keys": [[0, 60], [0.6, 200]]},
                                {"path": "", "property": "alpha",
                                 "keys": [[0, 1], [0.4, 1], [0.6, 0]]}]},
        # The gauge's needle trembles a little at rest and hard while the boost runs.
        "ui_Needle": {"name": "ui_Needle", "length": 1.6, "loop": True,
                      "curves": [{"path": "", "property": "rotation.z",
                                  "keys": [[0, 0], [0.8, 3], [1.6, 0]]}]},
        "Needle": {"name": "Needle", "length": 0.24, "loop": True,
                   "curves": [{"path": "", "property": "rotation.z",
                               "keys": [[0, -4], [0.12, 4], [0.24, -4]]}]},
        # The tutorial's finger taps.
        "FingerTap": {"name": "FingerTap", "length": 0.9, "loop": True,
                      "curves": scale_keys([[0, 1], [0.3, 0.85], [0.5, 1], [0.9, 1]])},
        "Pulse": {"name": "Pulse", "length": 1.2, "loop": True,
                  "curves": scale_keys([[0, 1], [0.6, 1.08], [1.2, 1]])},
    }


# ---- Main screen -----------------------------------------------------------------------------

def gem_count(prefix_x, y):
    return node("GemCount", top_left(prefix_x, y, 250, 84), [image("CashPanel", sliced=True)], [
        node("Panel_Count", stretch(), None, [
            node("ICON_Gem", local(-119, 0, 88, 88), [image("gem")]),
            label("Text_Count", stretch(40, 0, 10, 0), "0", 50),
        ]),
    ])


def top_bar():
    top_panle = node("TopPanle", stretch(), None, [
        node("BG", top_left(-4, -2, 1088, 300), [image("TopBar", sliced=True)]),
        node("CashBack", top_left(96, 44, 390, 84), [image("CashPanel", sliced=True)]),
        node("ICON_Note", centred(96, 84, 117, 94), [image("ICON_Note")]),
        label("Text_CurrentMoney", top_left(150, 44, 330, 84), "0", 50),
        gem_count(560, 44),
        # From the right edge: in a landscape window they go to its corner, away from the
        # press beside the interface's column.
        node("Button_Setting", top_right(128, 34, 104, 104),
             [image("ICON_Setting", raycast=True), punch()]),
        node("Button_Sound", top_right(18, 34, 104, 104), [image(color=CLEAR, raycast=True)], [
            node("Icon", stretch(), [image("ICON_SoundOn")]),
            node("Icon_1", stretch(), [image("ICON_SoundOff")], active=False),
        ]),
        node("ICON_Alarm", centred(100, 200, 120, 140), None, [
            node("Image", local(0, 0, 180, 180), [image("AlarmGlow", color=CLEAR)]),
            node("Beacon", stretch(), [image("Alarm")]),
        ]),
        node("Button_Collect", top_left(320, 148, 440, 120),
             [image("Button_green", sliced=True, raycast=True), button(), punch()], [
                 label("Text_Money", {"anchorMin": [0, 0.38], "anchorMax": [1, 1],
                                      "sizeDelta": [-40, 0], "anchoredPosition": [0, -4]},
                       "$0", 46),
                 label("Text_Collet", {"anchorMin": [0, 0], "anchorMax": [1, 0.42],
                                       "sizeDelta": [-40, 0], "anchoredPosition": [0, 8]},
                       "GATHER", 28, color=GOLD),
             ]),
        label("CollectTipsText", top_left(770, 166, 250, 80), "", 40, color=GOLD),
    ])
    level_up = node("UILevelUp", stretch(), None, [
        node("BG", top_left(-4, -2, 1088, 300), [image("TopBar", sliced=True)]),
        node("CashBack", top_left(96, 44, 390, 84), [image("CashPanel", sliced=True)]),
        label("Text_CurrentMoney", top_left(120, 44, 360, 84), "$0", 50),
        gem_count(560, 44),
        label("Text_CurrentLevel", top_left(60, 170, 260, 70), "LEVEL 1", 40),
        node("Slider", top_left(330, 180, 400, 56), [image("ProgressBack", sliced=True)], [
            node("Forward", stretch(), [image("ProgressFill", imageType="Filled",
                                              fillMethod="Horizontal", fillAmount=0)]),
        ]),
        node("LevelUpbtn", top_left(760, 158, 280, 100),
             [image("Button_yellow", sliced=True, raycast=True), button(), punch()], [
                 label("Text", stretch(20, 0, 20, 0), "LEVEL UP", 34),
             ]),
    ], active=False)
    # Shown by the screen once the tutorial is over (tools/ui/make_luck_ui.py).
    level_mode = make_luck_ui.level_mode_button()
    return node("UITop", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "anchoredPosition": [0, 0], "sizeDelta": [0, 296]},
                None, [top_panle, level_up, level_mode])


def left_widgets():
    achievements = node("Achievements", on_band(90, 520, 120, 120),
                        [image(color=CLEAR, raycast=True), punch()], [
                            node("Window", stretch(), None, [
                                node("status0", stretch(), [image("ICON_Achievement")]),
                                node("status1", stretch(), [image("ICON_Achievement_Has")],
                                     active=False),
                            ]),
                        ])
    dashboard = node("Dashboard", on_band(260, 495, 180, 200),
                     [image(color=CLEAR, raycast=True), punch()], [
                         node("BG", local(0, 30, 180, 138), [image("DashboardDial")], [
                             node("NeedleParent", {"anchor": [0.5, 0.26], "pivot": [0.5, 0.5],
                                                   "anchoredPosition": [0, 0], "size": [0, 0]},
                                  None, [
                                      node("Needle", local(0, 0, 26, 90, pivot=(0.5, 0.14)),
                                           [image("Needle"),
                                            {"type": "Animation",
                                             "clips": ["Animations/UI/ui_Needle",
                                                       "Animations/UI/Needle"],
                                             "playAutomatically": True}]),
                                  ]),
                         ]),
                         node("Window1", local(0, -70, 150, 58),
                              [image("CashPanel", sliced=True)], [
                                  label("Text", stretch(8, 0, 8, 0), "PRICE", 26, color=GOLD,
                                        outline=False),
                              ]),
                         node("Window2", local(0, -70, 170, 58),
                              [image("CashPanel", sliced=True)], [
                                  label("Text", stretch(8, 0, 8, 0), "PRICE x2", 24, color=GOLD,
                                        outline=False),
                                  node("status0", local(0, -50, 170, 40), None, [
                                      label("Text", stretch(), "", 26, color=GREEN_TIME),
                                  ]),
                              ], active=False),
                     ])
    truck = node("TruckButton", on_band(95, 300, 160, 150), [image(color=CLEAR, raycast=True)], [
        node("Window", stretch(), None, [
            node("statusOriginBG", local(0, 20, 158, 108), [image("ICON_Truck")]),
            node("status0", local(0, 20, 158, 108), [image("GreenCar_1")], active=False),
            node("Bar", local(0, -52, 152, 36), [image("ProgressBack", sliced=True)]),
            node("statusBG", local(0, -52, 152, 36),
                 [image("ProgressFill", imageType="Filled", fillMethod="Horizontal",
                        fillAmount=0)], active=False),
            label("Text", local(0, -96, 200, 44), "TRUCK", 28, color="#FEB102FF"),
        ]),
    ])
    special = node("RandomEventSP", on_band(265, 295, 130, 130),
                   [image("GlowRing", raycast=True),
                    {"type": "Animation", "clips": ["Animations/UI/Pulse"],
                     "playAutomatically": True}], [
                       node("Back", local(0, 0, 110, 110), [image("BuffBack")]),
                       node("ImageFor", local(0, 0, 110, 110),
                            [image("BuffFill", imageType="Filled", fillMethod="Radial360",
                                   fillAmount=1)]),
                       node("itemImage", local(0, 0, 80, 80), [image("Buff03")]),
                   ], active=False)
    return [achievements, dashboard, truck, special]


def buff_view(i, cx, cy):
    return node("BuffView%d" % i, on_band(cx, cy, 120, 120), [{"type": "UI_BuffView"}], [
        node("Back", stretch(), [image("BuffBack")]),
        node("ImageFill", stretch(), [image("BuffFill", imageType="Filled",
                                            fillMethod="Radial360", fillAmount=1)]),
        node("Item", local(0, 0, 86, 86), [image("Buff03")], active=False),
        label("MultipleText", stretch(10, 10, 10, 10), "", 40, color=GOLD),
        label("Time", local(0, -76, 170, 40), "", 26),
    ], active=False)


def speed_up():
    pops = [node("Pop%d" % k, local(0, 60, 160, 70),
                 [text("+", 56, color=GOLD),
                  {"type": "Animation", "clips": ["Animations/UI/ClickPop"],
                   "playAutomatically": False}]) for k in range(3)]
    # Low on the right, beside the scrap chute.
    return node("QuckClickBtn", on_band(975, 410, 190, 190), None, [
        node("ClickBtn", stretch(), [image("ClickBtn", raycast=True), button(0.92), punch()],
             [label("Text", local(0, -70, 220, 56), "BOOST", 34)] + pops),
    ])


TABS = [
    ("Settings", "ICON_Setting", "Settings", "SettingsCustonScrollCtrl"),
    ("Shop", "ICON_Shop", "Shop", "ShopCustonScrollCtrl"),
    ("Boost", "ICON_Boost", "Boost", "BoostCustonScrollCtrl"),
    ("Upgrades", "ICON_Upgrades", "Upgrades", "PatrsCustonScrollCtrl"),
    ("Vehicle", "ICON_Vehicle", "Vehicle", "CustonScrollCtrl"),
]
BODY_H = 790      # the panel body that slides up
TAB_H = 156       # the tab button on top of it


def tab_panel(i, name, icon, title, list_type):
    list_components = [
        {"type": "RectMask2D"},
        {"type": "ScrollRect",
         "content": "UIRL/CommodityPanelGroup/%s/Panel_Settings/Content" % name,
         "horizontal": False,
         "vertical": True, "movementType": "Elastic", "inertia": True,
         "decelerationRate": 0.135},
        image(color=CLEAR, raycast=True),
    ]
    if list_type:
        list_components.append({"type": list_type, "scrollDirection": "Vertical",
                                "defaultCellSize": 190, "spacing": 18,
                                "contentPadding": [0, 0, 6, 20], "activePadding": 40})
    tab_x = 14 + i * 213
    children = [
        node("Body", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                      "anchoredPosition": [0, 0], "sizeDelta": [-48, BODY_H]},
             [image("TabPanel", sliced=True, raycast=True)]),
        node("Panel_Settings", {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                "anchoredPosition": [0, 36], "size": [980, BODY_H - 150]},
             list_components, [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                "pivot": [0.5, 1], "sizeDelta": [0, 0]})]),
        node("Mask", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                      "anchoredPosition": [0, 0], "sizeDelta": [0, BODY_H]},
             [image(color=CLEAR, raycast=True)]),
        label("Title", {"anchor": [0.5, 0], "pivot": [0.5, 0.5],
                        "anchoredPosition": [0, BODY_H - 60], "size": [700, 70]},
              title.upper(), 44, color=INK, outline=False),
        node("Button_TurnBack", {"anchor": [1, 0], "pivot": [0.5, 0.5],
                                 "anchoredPosition": [-92, BODY_H - 60], "size": [100, 88]},
             [image("Button_blue", sliced=True, raycast=True), button()], [
                 node("Icon", local(0, 2, 60, 60), [image("ICON_Back", directional=True)]),
             ]),
        node("Button_Settings", {"anchor": [0, 0], "pivot": [0.5, 0.5],
                                 "anchoredPosition": [tab_x + 100, BODY_H + TAB_H / 2],
                                 "size": [200, TAB_H]},
             [image("TabButton", sliced=True, raycast=True), button(0.96)], [
                 node("Icon", local(0, 18, 88, 88), [image(icon)]),
                 label("Text_Title", local(0, -46, 190, 44), title, 28),
             ]),
    ]
    if name in ("Upgrades", "Vehicle"):
        children.append(make_idle_ui.batch_switch("Parts" if name == "Upgrades" else "Vehicles",
                                                  BODY_H))
        children.append(node("ICON_Exclamation",
                             {"anchor": [0, 0], "pivot": [0.5, 0.5],
                              "anchoredPosition": [tab_x + 176, BODY_H + TAB_H - 20],
                              "size": [52, 52]},
                             [image("ICON_Exclamation")], active=False))
    return node(name, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                       "anchoredPosition": [0, -BODY_H], "sizeDelta": [0, BODY_H + TAB_H]},
                # Out, the body stands on the tab bar (the other tabs stay in reach) and the
                # tab rides on top of it as its handle.
                [{"type": "LumTweenRectTranPosition", "Form": [0, -BODY_H, 0], "To": [0, TAB_H, 0],
                  "MoveTime": 0.25, "IsStartRun": False, "easeStyle": "OutQuad"}],
                children)


def main_screen():
    drop = node("DropImage", stretch(), [
        image(color=CLEAR, raycast=False),
        {"type": "ScrollRect", "content": "DropImage/DropContent", "horizontal": False,
         "vertical": True, "movementType": "Clamped", "inertia": True, "decelerationRate": 0.1},
        {"type": "DropCameraScroll"},
    ], [
        # The drag surface: pressing empty screen selects it, which is how a tap on a vehicle
        # is told from a tap on a button.
        # As tall as the view plus the scroll range, whatever the window's shape: at rest (at
        # the bottom of its range) the camera stands at the foot of the line on every screen.
        node("DropContent", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, 13876], "sizeDelta": [0, 13876]},
             [image(color=CLEAR, raycast=True), button(1.0)]),
    ])
    multiple = node("MultipleList", stretch(), None,
                    [buff_view(k, cx, cy) for k, (cx, cy) in
                     enumerate([(720, 520), (850, 520), (720, 310), (850, 310)])])
    tabs = node("UIRL", stretch(), None, [
        node("CommodityPanelGroup", stretch(), None,
             [tab_panel(i, *t) for i, t in enumerate(TABS)]),
    ])
    return node("UIMainFactory", stretch(), [{"type": "UIMainFactory"}, {"type": "Hotkeys"}], [
        drop,
        *left_widgets(),
        multiple,
        speed_up(),
        # The money flights: a template of their own (tools/ui/make_gather_ui.py).
        {"name": "CoinAnimation", "prefab": "Prefabs/UI/UIMainFactorySon/CoinAnimation"},
        node("PoolManager", stretch()),
        tabs,
        top_bar(),
        # The tutorial's sentence while the finger points at its vehicle, under the top bar,
        # above the press where the vehicle waits.
        node("GuidanceCaption", {"anchor": [0.5, 1], "pivot": [0.5, 1],
                                 "anchoredPosition": [0, -320], "size": [960, 150]},
             [text("", 54), {"type": "GuidanceTapCaption"}]),
    ])


# ---- List rows -----------------------------------------------------------------------------

def row(name, cell_type, icon_scale, batch=False):
    """A purchase row. The row sizes its picture from the sprite (vehicles at 0.8 of their
    drawing, parts at their own size); `icon_scale` fits either kind into the icon well. A
    `batch` row shows the level its batch leads to under the price."""
    return node(name, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                       "sizeDelta": [0, 190]},
                [{"type": cell_type}, image("ListCell", sliced=True)], [
        node("IconWell", {"anchor": [0, 0.5], "pivot": [0.5, 0.5],
                          "anchoredPosition": [110, 0], "size": [156, 156]},
             [image("IconWell")]),
        {**node("ICON", {"anchor": [0, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [110, 0],
                         "size": [130, 130], "scale": [icon_scale, icon_scale, 1]},
                [image(preserveAspect=True)])},
        label("Lebel", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5],
                        "anchoredPosition": [214, 30], "sizeDelta": [-560, 60]},
              "", 40, color=INK, align="MiddleLeft", outline=False),
        label("LebelScend", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5],
                             "anchoredPosition": [214, -30], "sizeDelta": [-560, 50]},
              "", 32, color=BROWN, align="MiddleLeft", outline=False),
        node("Button_Buy", {"anchor": [1, 0.5], "pivot": [0.5, 0.5],
                            "anchoredPosition": [-175, 0], "size": [290, 116]},
             [image(color=CLEAR, raycast=True), button(), punch()], [
                 node("ImageBtn", stretch(), [image("Button_green", sliced=True)]),
                 node("Image", local(-92, 4, 62, 62), [image("LvUp")]),
                 label("Text", make_idle_ui.PRICE_WITH_LEVEL if batch else stretch(92, 10, 18, 14),
                       "", 40),
             ] + ([make_idle_ui.batch_level()] if batch else [])),
    ])


# ---- Tutorial mask ---------------------------------------------------------------------------

def guidance_mask():
    return node("UIGuidanceMask", stretch(),
                [image(color="#000000B4", raycast=True), {"type": "CircleGuidanceController"}], [
                    # What to do at this step; the mask places it clear of the hole and finger.
                    label("Caption", local(0, 0, 960, 170), "", 54),
                    node("Finger", local(0, 0, 170, 210, pivot=(0.3, 0.96)),
                         # Right to left the hand points the other way, its tip still on
                         # the target (the pivot mirrors with it).
                         [image("Finger", directional=True),
                          {"type": "Animation", "clips": ["Animations/UI/FingerTap"],
                           "playAutomatically": True}]),
                ])


# ---- Output ---------------------------------------------------------------------------------

def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("Prefabs/UI/UIMainFactory.json", main_screen())
    write("Prefabs/UI/UIMainFactorySon/Vehicle/ItemCell.json",
          row("ItemCell", "UIOptionItem", 1.5, batch=True))
    write("Prefabs/UI/UIMainFactorySon/Upgrades/PartItemCel.json",
          row("PartItemCel", "UIPartsOptionItem", 0.85, batch=True))
    write("Prefabs/UI/UIGuidanceMask.json", guidance_mask())
    for name, clip in clips().items():
        write("Animations/UI/%s.json" % name, clip)
    make_luck_ui.write_all(os.path.join(ROOT, ".."))
    # The boost and shop rows and the dashboard and level-up panels.
    import make_lists_ui
    make_lists_ui.generate(os.path.join(ROOT, ".."))
    import make_slow_ui  # the truck, achievements, settings, rating and agreement panels
    make_slow_ui.write_all(os.path.join(ROOT, ".."))
    make_idle_ui.write_all(os.path.join(ROOT, ".."))
    import make_save_tools_ui  # the statistics page, the save-code panel, the backups list
    make_save_tools_ui.write_all(os.path.join(ROOT, ".."))


if __name__ == "__main__":
    main()

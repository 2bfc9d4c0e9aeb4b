#!/usr/bin/env python3
"""Writes the templates of the truck, achievements, settings, rating and agreement panels, the
achievement and settings list rows and the web-address notice into resources/Prefabs/UI/, and
their clips into resources/Animations/UI/ (portrait, 1080 x 1920 reference units).

    tools/ui/make_slow_ui.py [--root REPO]      (make_ui.py runs it too)

Positions are from the parent's centre, y up, unless a helper says otherwise.
"""

import argparse
import json
import os

ATLAS = "TexturesOnLoad/UIMianTexture:"
EFFECTS = "TexturesOnLoad/EffectTexGroup:"
ANIM = "Animations/UI/SlowTracks/"

WHITE = "#FFFFFFFF"
CLEAR = "#FFFFFF00"
INK = "#3A2A1CFF"
BROWN = "#8A6A45FF"
GOLD = "#FFD43BFF"
BACKDROP = "#0B0A1AA6"


# ---- Building blocks -----------------------------------------------------------------------

def node(name, rect, components=None, children=None, active=True, **extra):
    n = {"name": name, "rect": rect}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    n.update(extra)
    return n


def at(x, y, w, h, pivot=None, scale=None):
    r = {"anchor": [0.5, 0.5], "anchoredPosition": [x, y], "size": [w, h]}
    if pivot:
        r["pivot"] = list(pivot)
    if scale is not None:
        r["scale"] = [scale, scale, 1]
    return r


def stretch(left=0, bottom=0, right=0, top_=0):
    return {"stretch": [left, bottom, right, top_]}


def img(sprite=None, color=WHITE, sliced=False, raycast=False, atlas=ATLAS, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = atlas + sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def image(name, rect, sprite=None, children=None, more=None, active=True, **kw):
    return node(name, rect, [img(sprite, **kw)] + (more or []), children, active)


def txt(size, color=WHITE, outline=None, outline_width=3, align="MiddleCenter", min_size=None,
        value="", bold=True, line_spacing=None, one_line=False):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "color": color,
         "alignment": align, "raycastTarget": False, "bestFit": True, "maxSize": size,
         "minSize": min_size or max(16, size // 2)}
    if outline:
        t["outlineColor"] = outline
        t["outlineWidth"] = outline_width
    if line_spacing:
        t["lineSpacing"] = line_spacing
    if one_line:
        # A caption shrinks to fit on its one line rather than breaking a word.
        t["horizontalOverflow"] = "Overflow"
    return t


def text(name, rect, size, **kw):
    return node(name, rect, [txt(size, **kw)])


def button_comp(scale=0.95):
    return {"type": "Button", "pressedScale": scale, "disabledColor": WHITE}


def anim(*clips, auto=False):
    return {"type": "Animation", "clips": [c if "/" in c else ANIM + c for c in clips],
            "playAutomatically": auto}


def caption_button(name, rect, face, outline, size=50, icon=None, caption=None, clip="Press",
                   children_extra=None):
    """A button of the panels: face sprite, a "com" group holding the caption "Text" and,
    for a video offer, the icon "Image" to its left."""
    com = []
    if icon:
        com.append(image("Image", icon, "ICON_ADS"))
    com.append(text("Text", caption or stretch(24, 14, 24, 20), size, outline=outline,
                    outline_width=3, min_size=20, one_line=True))
    return image(name, rect, face, sliced=True, raycast=True,
                 more=[button_comp(), anim(clip)],
                 children=[node("com", stretch(), children=com)] + (children_extra or []))


def card(name, w, h, y, children, sprite="PanelBack", open_clip="PanelOpen"):
    return image(name, at(0, y, w, h), sprite, sliced=True, raycast=True,
                 more=[anim(open_clip)], children=children)


def ribbon(y, name="Title", size=58, width=780):
    """The red ribbon at a card's top with its title text on it."""
    return [image("Ribbon", at(0, y, width, 150), "RibbonTitle", sliced=True),
            text(name, at(0, y + 10, width - 200, 90), size, outline="#6E0E12FF",
                 outline_width=4, min_size=26)]


def close_cross(name, x, y):
    """The round red cross at a card's corner; the button is its child "Image"."""
    cross = image("Image", stretch(), "CloseButton", raycast=True, more=[button_comp(0.9),
                                                                          anim("Press")])
    return node(name, at(x, y, 120, 120), children=[cross])


def backdrop():
    # Darkens the factory and catches taps meant for what lies beneath.
    return image("Mask", stretch(), color=BACKDROP, raycast=True)


# ---- Clips ------------------------------------------------------------------------------

def clip(name, length, curves, loop=False):
    return {"name": name, "length": length, "loop": loop, "curves": curves}


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def scale_curves(path, keys):
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def clips():
    pop = [[0, 0.55], [0.16, 1.05], [0.26, 1]]
    press = [[0, 1], [0.07, 0.9], [0.18, 1.05], [0.28, 1]]
    bob = [[0, 0], [0.18, 5], [0.36, 0], [0.54, 3], [0.72, 0]]
    tilt = [[0, 0], [0.36, -0.8], [0.72, 0]]
    return {
        "PanelOpen": clip("PanelOpen", 0.26, scale_curves("", pop)),
        "Press": clip("Press", 0.28, scale_curves("", press)),
        # The truck rolls along: its body bobs over the bumps, the road runs by beneath it.
        "TruckDrive": clip("TruckDrive", 0.72,
                           [curve("Body", "anchoredPosition.y", bob),
                            curve("Body", "rotation.z", tilt),
                            curve("Road/Dashes", "anchoredPosition.x", [[0, 0], [0.72, -150]])],
                           loop=True),
        "AchievementsOpen": clip("AchievementsOpen", 0.26,
                                 scale_curves("Panel", pop) + scale_curves("Scroll View", pop)),
        "RewardInfOpen": clip("RewardInfOpen", 0.16,
                              scale_curves("DescriptBg", [[0, 0.2], [0.1, 1.08], [0.16, 1]])
                              + [curve("DescriptBg", "active", [[0, 1], [0.16, 1]])]),
        "RewardInfClose": clip("RewardInfClose", 0.12,
                               scale_curves("DescriptBg", [[0, 1], [0.12, 0.2]])
                               + [curve("DescriptBg", "active", [[0, 1], [0.11, 1],
                                                                  [0.12, 0]])]),
    }


# ---- Truck panel ---------------------------------------------------------------------------

TRUCK_ICONS = ["ICON_Note", "gem", "ICON_Multi_4", "ICON_Coin", "gem1"]


def award_item(i, x):
    tip = image("DescriptBg", at(0, 190, 300, 150, scale=0.2), "TooltipBack", sliced=True,
                children=[text("Text", stretch(18, 16, 18, 16), 30, color=WHITE, min_size=16)],
                active=False)
    return node("AwardItem%d" % i, at(x, 0, 160, 210),
                [{"type": "TruckAwardItem"}, anim("RewardInfOpen", "RewardInfClose")], [
                    image("BG", at(0, 16, 156, 156), "IconWell", raycast=True,
                          more=[{"type": "EventTrigger"}]),
                    image("Icon", at(0, 18, 112, 112), TRUCK_ICONS[i], preserveAspect=True),
                    text("Num", at(-56, 78, 50, 50), 32, outline="#2B1D10FF", value=str(i + 1)),
                    text("AwardText", at(0, -84, 170, 50), 40, color=GOLD, outline="#5A3200FF"),
                    image("Mask", at(0, 16, 156, 156), "IconWell", color="#1A1A1AB0",
                          children=[image("Check", at(40, -40, 80, 80), "ICON_Check")],
                          active=False),
                    tip,
                ])


def smoke(name, x, y, direction, rate, size, colour, life=(0.7, 1.3), speed=(0.5, 1.1)):
    return {"name": name, "rect": at(x, y, 10, 10), "components": [{
        "type": "ParticleSystem", "sprite": EFFECTS + "Smoke", "looping": True,
        "playOnAwake": False, "duration": 1, "burstCount": 0, "rateOverTime": rate,
        "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
        "startColor": colour, "endAlpha": 0, "endSize": 2.2, "direction": direction,
        "spreadAngle": 28, "shapeRadius": 0.04, "gravityModifier": -0.05,
        "sortingLayer": "UIObj", "sortingOrder": 30, "maxParticles": 60}]}


def pickup_truck():
    # The truck drawn at three times the button's size; a load picture per load lies over the
    # empty truck, each showing one cube more, so the last one shown is the truck's load.
    w, h = 660, 450
    loads = [image("Load_%d" % i, stretch(), "GreenCar_%d" % (i + 1), active=False)
             for i in range(5)]
    dashes = node("Dashes", at(0, 0, 1200, 12), children=[
        image("Dash%d" % k, at(-600 + 75 + 150 * k, 0, 80, 10), color="#FFE27ACC")
        for k in range(9)])
    road = image("Road", at(0, -212, 820, 56), "ProgressBack", sliced=True,
                 more=[{"type": "RectMask2D"}], children=[dashes])
    body = node("Body", at(0, 0, w, h), children=[image("Truck", stretch(), "ICON_Truck")] + loads)
    return node("pickuptruck", at(0, 330, w, h), [anim("TruckDrive")], [
        road, body,
        # Exhaust at the back (the truck faces right), dust from the rear wheel.
        smoke("cat_smoke", -300, -110, 170, 10, (0.22, 0.36), "#D8D2C8C0"),
        smoke("cat_smoke1", -300, -100, 150, 6, (0.16, 0.28), "#B8B2A8A0"),
        smoke("cat_trail", -190, -200, 180, 22, (0.10, 0.20), "#C9A77ACC", life=(0.35, 0.6),
              speed=(1.4, 2.4)),
    ])


def truck_panel():
    w, h = 940, 1330
    items = [award_item(i, -344 + 172 * i) for i in range(5)]
    panel = card("Panel_Truck", w, h, 20, [
        *ribbon(h / 2 - 20),
        close_cross("CloseButton", w / 2 - 50, h / 2 - 50),
        pickup_truck(),
        text("TimeText", at(0, 40, 800, 80), 56, color=GOLD, outline="#5A3200FF",
             outline_width=4),
        node("AwardList", at(0, -140, 860, 210), children=items),
        text("Tips", at(0, -330, 820, 110), 34, color=INK, min_size=18),
        caption_button("TruckButton", at(0, -520, 500, 160), "Button_red", "#6E0E12FF", 54,
                       icon=at(-170, 4, 96, 96), caption=at(40, 4, 300, 110)),
    ])
    return node("UITruckPanel", stretch(), [{"type": "UITruckPanel"}], [backdrop(), panel])


# ---- Achievements panel --------------------------------------------------------------------

ROW_H = 236


def achievement_row():
    def row_button(name, face, y, icon=False):
        children = [image("Image", stretch(), face, sliced=True)]
        if icon:
            children.append(image("Image (1)", at(-88, 2, 70, 70), "ICON_ADS"))
        children.append(text("Text", stretch(86 if icon else 20, 10, 18, 14), 36,
                             outline="#2B1D10FF", min_size=16))
        return node(name, {"anchor": [1, 0.5], "anchoredPosition": [-158, y], "size": [270, 92]},
                    [img(color=CLEAR, raycast=True), button_comp(), anim("Press")], children)

    left = {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5]}
    return node("UIAchievementsItem", {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                       "pivot": [0.5, 1], "sizeDelta": [0, ROW_H]},
                [{"type": "UIAchievementsOptionItem"}, img("ListCell", sliced=True)], [
        node("Panel", stretch(), children=[
            image("IconWell", {"anchor": [0, 0.5], "anchoredPosition": [100, 0],
                               "size": [150, 150]}, "IconWell"),
            image("Trophy", {"anchor": [0, 0.5], "anchoredPosition": [100, 4],
                             "size": [118, 118]}, "ICON_Achievement"),
            text("Text_Title", dict(left, anchoredPosition=[196, 62], sizeDelta=[-520, 62]),
                 40, color=INK, align="MiddleLeft"),
            text("Text_Achieve", dict(left, anchoredPosition=[196, 2], sizeDelta=[-520, 54]),
                 34, color=BROWN, align="MiddleLeft", bold=False),
            node("Reward", dict(left, anchoredPosition=[196, -60], sizeDelta=[-520, 60]),
                 children=[
                     image("Image", {"anchor": [0, 0.5], "anchoredPosition": [30, 0],
                                     "size": [60, 60]}, "gem"),
                     text("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                   "anchoredPosition": [70, 0], "sizeDelta": [-70, 0]},
                          40, color="#3FA7F5FF", outline="#10355AFF", align="MiddleLeft"),
                 ]),
        ]),
        row_button("Button_Gather", "Button_green", 52),
        row_button("Button_Double", "Button_red", -52, icon=True),
    ])


def achievements_panel():
    w, h = 960, 1560
    list_rect = at(0, 10, 880, 1180)
    scroll = node("Scroll View", list_rect, [
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Scroll View/Content", "horizontal": False,
         "vertical": True, "movementType": "Elastic", "inertia": True,
         "decelerationRate": 0.135},
        img(color=CLEAR, raycast=True),
        {"type": "AchivementsCustonScrollCtrl", "scrollDirection": "Vertical",
         "defaultCellSize": ROW_H, "spacing": 16, "contentPadding": [0, 0, 8, 16],
         "activePadding": 40},
    ], [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "sizeDelta": [0, 0]})])
    close = node("Button_Close", at(0, -h / 2 + 110, 360, 130), children=[
        image("Image", stretch(), "Button_blue", sliced=True, raycast=True,
              more=[button_comp(), anim("Press")],
              children=[text("Text", stretch(24, 14, 24, 20), 50, outline="#123A6EFF",
                             min_size=20)]),
    ])
    panel = image("Panel", at(0, 0, w, h), "PanelBack", sliced=True, raycast=True, children=[
        *ribbon(h / 2 - 20, name="Text"),
        close,
    ])
    return node("UI_Achievements", stretch(), [{"type": "UIAchievements"},
                                              anim("AchievementsOpen")],
                [backdrop(), panel, scroll])


# ---- Settings panel ------------------------------------------------------------------------

LANGUAGES = [("EN", "English"), ("CN", "中文"), ("FR", "Français"), ("JP", "日本語"),
             ("DE", "Deutsch"), ("KR", "한국어"), ("NED", "Nederlands"), ("AR", "العربية"),
             ("RU", "Русский")]
SETTINGS_W, SETTINGS_H = 880, 1240


def setting_row(name, y, icon, extra=None):
    """A wide button of the settings page: an icon on the left, its caption "Text"."""
    icon_rect = {"anchor": [0, 0.5], "anchoredPosition": [90, 0], "size": [100, 100]}
    children = [image("Icon", icon_rect, icon, preserveAspect=True)] if icon else []
    children += extra or []
    children.append(text("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                  "anchoredPosition": [170, 0], "sizeDelta": [-200, -24]},
                         46, outline="#123A6EFF", align="MiddleLeft", min_size=20,
                         one_line=True))
    return image(name, at(0, y, 700, 140), "Button_blue", sliced=True, raycast=True,
                 more=[button_comp(0.96), anim("Press")], children=children)


def settings_page():
    icon_rect = {"anchor": [0, 0.5], "anchoredPosition": [90, 0], "size": [100, 100]}
    sound_icons = [image("Icon", icon_rect, "ICON_SoundOn", preserveAspect=True),
                   image("Icon_1", icon_rect, "ICON_SoundOff", preserveAspect=True,
                         active=False)]
    current = text("Value", {"anchor": [1, 0.5], "pivot": [1, 0.5],
                             "anchoredPosition": [-34, 0], "size": [250, 90]},
                   36, color=GOLD, outline="#123A6EFF", align="MiddleRight", min_size=16)
    ys = [300, 140, -20, -180, -340]
    return image("Panel_Setting", at(0, 0, SETTINGS_W, SETTINGS_H), "PanelBack", sliced=True,
                 raycast=True, more=[anim("PanelOpen")], children=[
                     *ribbon(SETTINGS_H / 2 - 20),
                     setting_row("Button_Sound", ys[0], None, sound_icons),
                     setting_row("Button_Language", ys[1], "ICON_Language", [current]),
                     setting_row("Button_Privacy", ys[2], "ICON_Private"),
                     setting_row("Button_Evaluate", ys[3], "StarFull"),
                     setting_row("Button_FaceBook", ys[4], "Finger"),
                 ])


def language_page():
    toggles = []
    for i, (code, own) in enumerate(LANGUAGES):
        col, rowi = i % 3, i // 3
        x, y = -250 + 250 * col, 200 - 190 * rowi
        path = "Panel_Language/SelectArea/" + code
        toggles.append(node(code, at(x, y, 230, 160), [
            img(color=CLEAR, raycast=True),
            {"type": "Toggle", "graphic": path + "/Check", "group": "Panel_Language/SelectArea",
             "pressedScale": 0.95, "disabledColor": WHITE},
        ], [
            image("Back", stretch(), "Button_grey", sliced=True),
            image("Check", stretch(), "Button_green", sliced=True, active=False),
            text("Label", stretch(14, 12, 14, 16), 44, outline="#2B1D10FF", value=own,
                 min_size=16, one_line=True),
        ]))
    back = image("Button_Back", at(-SETTINGS_W / 2 + 110, -SETTINGS_H / 2 + 100, 130, 110),
                 "Button_blue", sliced=True, raycast=True,
                 more=[button_comp(0.92), anim("Press")],
                 children=[image("Icon", dict(at(0, 2, 70, 70), rotation=-90), "ICON_Back")])
    return image("Panel_Language", at(0, 0, SETTINGS_W, SETTINGS_H), "PanelBack", sliced=True,
                 raycast=True, active=False, children=[
                     *ribbon(SETTINGS_H / 2 - 20),
                     node("SelectArea", at(0, 40, 780, 600),
                          [{"type": "ToggleGroup", "allowSwitchOff": False}], toggles),
                     back,
                 ])


def settings_panel():
    close = image("Button_Close", at(SETTINGS_W / 2 - 50, SETTINGS_H / 2 - 50, 120, 120),
                  "CloseButton", raycast=True, more=[button_comp(0.9), anim("Press")])
    return node("UI_Setting", stretch(), [{"type": "UI_SettingPlane"}],
                [backdrop(), settings_page(), language_page(), close])


# ---- Rating panel ---------------------------------------------------------------------------

def star(k):
    x = -240 + 120 * k
    return node("stars (%d)" % k, at(x, 40, 112, 112), children=[
        image("starB", stretch(), "StarEmpty", raycast=True, more=[{"type": "EventTrigger"}]),
        image("starF", stretch(), "StarFull", active=False),
    ])


def pair_of_buttons(name, left_face, right_face, tips_colour=INK):
    return node(name, stretch(), children=[
        node("TextTips", at(0, -80, 760, 90), children=[
            text("Text", stretch(), 40, color=tips_colour, min_size=18)]),
        caption_button("Button_nexttime", at(-190, -235, 340, 120), left_face, "#123A6EFF", 42),
        caption_button("Button_Suggest", at(190, -235, 340, 120), right_face, "#1E5A12FF", 42),
    ], active=False)


def rating_panel():
    w, h = 900, 820
    card = image("BG", at(0, 0, w, h), "PanelBack", sliced=True, raycast=True,
                 more=[anim("PanelOpen")], children=[
                     image("Ribbon", at(0, h / 2 - 20, 780, 150), "RibbonTitle", sliced=True),
                     image("Button_Close", at(w / 2 - 50, h / 2 - 50, 120, 120), "CloseButton",
                           raycast=True, more=[button_comp(0.9), anim("Press")]),
                 ])
    scores = node("Panel_Scores", stretch(), children=[
        text("Text", at(0, 190, 760, 90), 44, color=INK, min_size=20),
        node("StarsList", stretch(), children=[star(k) for k in range(5)]),
        pair_of_buttons("Star4lest", "Button_blue", "Button_green"),
        pair_of_buttons("Star4More", "Button_blue", "Button_green"),
    ])
    send = node("Panel_Send", stretch(), children=[
        text("Text", at(0, 200, 760, 80), 42, color=INK, min_size=20),
        image("ImageBg", at(0, 10, 740, 260), "InputBack", sliced=True, children=[
            node("InputField", stretch(24, 20, 24, 20), [
                img(color=CLEAR, raycast=True),
                {"type": "InputField", "textComponent": "Panel_Send/ImageBg/InputField/Text",
                 "placeholder": "Panel_Send/ImageBg/InputField/Placeholder",
                 "characterLimit": 300},
            ], [
                node("Placeholder", stretch(), [txt(36, color="#9A8A78FF", align="UpperLeft",
                                                    bold=False, min_size=18)]),
                node("Text", stretch(), [txt(36, color=INK, align="UpperLeft", bold=False,
                                             min_size=18)]),
            ]),
        ]),
        caption_button("Button_Send", at(0, -210, 380, 120), "Button_green", "#1E5A12FF", 46),
    ], active=False)
    title = text("Title", at(0, h / 2 - 10, 580, 90), 56, outline="#6E0E12FF", outline_width=4,
                 min_size=26)
    hand = image("shouzhi", at(252, 34, 150, 186, pivot=(0.3, 0.96)), "Finger",
                 more=[anim("Animations/UI/FingerTap", auto=True)])
    return node("UIGuidedScore", stretch(), [{"type": "UIGuidedScore"}],
                [backdrop(), card, title, scores, send, hand])


# ---- Agreement panel ----------------------------------------------------------------------

def link(name, y):
    return node(name, at(0, y, 640, 80), [img(color=CLEAR, raycast=True), button_comp(0.96)],
                [text("Text", stretch(), 42, color="#1F6FD1FF", min_size=20)])


def plain_button(name, rect, face, outline):
    return image(name, rect, face, sliced=True, raycast=True,
                 more=[button_comp(), anim("Press")],
                 children=[text("Text", stretch(24, 14, 24, 20), 46, outline=outline,
                                min_size=18, one_line=True)])


def agreement_panel():
    w, h = 900, 1180
    first = image("Background_0", at(0, 0, w, h), "PanelBack", sliced=True, raycast=True,
                  more=[anim("PanelOpen")], children=[
                      *ribbon(h / 2 - 20),
                      node("Message_1", at(0, 60, 780, 760), children=[
                          text("Text", at(0, 130, 760, 460), 38, color=INK, min_size=18,
                               bold=False, line_spacing=1.15),
                          link("TextPrivacy", -170),
                          link("TextService", -270),
                      ]),
                      plain_button("ContinueButton", at(190, -h / 2 + 120, 360, 130),
                                   "Button_green", "#1E5A12FF"),
                      plain_button("CloseButton", at(-190, -h / 2 + 120, 360, 130),
                                   "Button_grey", "#3A3A3AFF"),
                  ])
    second = image("Background_1", at(0, 0, w, 820), "PanelBack", sliced=True, raycast=True,
                   more=[anim("PanelOpen")], active=False, children=[
                       *ribbon(820 / 2 - 20),
                       text("Message", at(0, 40, 760, 400), 40, color=INK, min_size=18,
                            bold=False, line_spacing=1.15),
                       plain_button("AgreeBut", at(190, -820 / 2 + 120, 360, 130),
                                    "Button_green", "#1E5A12FF"),
                       plain_button("ExitBut", at(-190, -820 / 2 + 120, 360, 130), "Button_red",
                                    "#6E0E12FF"),
                   ])
    # Darker than the other panels' backdrop: nothing is played before it is answered.
    return node("EUAgreement", stretch(), [{"type": "EUAgreement"}],
                [image("Mask", stretch(), color="#0B0A1AE0", raycast=True), first, second])


# ---- Web-address notice ---------------------------------------------------------------------

def web_address_notice():
    w, h = 860, 560
    panel = image("Panel", at(0, 120, w, h), "TooltipBack", sliced=True, raycast=True, children=[
        text("Title", at(0, 170, 780, 120), 40, min_size=18),
        text("Address", at(0, 30, 780, 130), 40, color=GOLD, min_size=16, bold=False),
        text("Copied", at(0, -80, 780, 70), 32, color="#CFE8FFFF", min_size=16, bold=False),
        plain_button("Button_Close", at(0, -190, 320, 110), "Button_blue", "#123A6EFF"),
    ])
    return node("UIWebAddress", stretch(), [{"type": "WebAddressNotice"}],
                [image("Mask", stretch(), color="#0B0A1A80", raycast=True), panel])


# ---- Output ---------------------------------------------------------------------------------

def write(root, rel, data):
    path = os.path.join(root, "resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_all(root):
    write(root, "Prefabs/UI/UITruckPanel", truck_panel())
    write(root, "Prefabs/UI/UI_Achievements", achievements_panel())
    write(root, "Prefabs/UI/UIMainFactorySon/Achievements/UIAchievementsItem", achievement_row())
    write(root, "Prefabs/UI/UI_Setting", settings_panel())
    write(root, "Prefabs/UI/UIGuidedScore", rating_panel())
    write(root, "Prefabs/UI/EUAgreement", agreement_panel())
    write(root, "Prefabs/UI/UIWebAddress", web_address_notice())
    from make_ui import row  # the rows of the main screen's lists
    write(root, "Prefabs/UI/UIMainFactorySon/Settings/SettingsItemCell",
          row("SettingsItemCell", "UISettingsOptionItem", 1.0))
    for name, c in clips().items():
        write(root, ANIM + name, c)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    write_all(ap.parse_args().root)


if __name__ == "__main__":
    main()

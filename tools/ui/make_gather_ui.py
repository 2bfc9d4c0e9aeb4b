#!/usr/bin/env python3
"""Writes the gather panel's template, the main screen's coin-flight template and their
animation clips into resources/ (portrait, 1080 x 1920 reference units).

    tools/ui/make_gather_ui.py [--root REPO]

The layout lives here rather than in the JSON so that sizes stay consistent and the coin
scatter is reproducible. Run it again after changing anything below and commit its output.
"""

import argparse
import json
import math
import os
import random

ATLAS = "TexturesOnLoad/UIMianTexture:"
PANEL_ANIM = "Animations/UI/Gather/"
COIN_ANIM = "Animations/UI/CoinAnimation/"

WHITE = "#FFFFFFFF"


def sprite(name):
    return ATLAS + name


def node(name, rect, components=None, children=None, **extra):
    n = {"name": name, "rect": rect}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    n.update(extra)
    return n


def image(name, rect, sprite_name=None, color=WHITE, sliced=False, raycast=False, more=None,
          children=None, **extra):
    img = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite_name:
        img["sprite"] = sprite(sprite_name)
    if sliced:
        img["imageType"] = "Sliced"
    comps = [img] + (more or [])
    return node(name, rect, comps, children, **extra)


def text(name, rect, size, color=WHITE, outline="#00000000", outline_width=0, min_size=None,
         alignment="MiddleCenter", shadow=None):
    t = {
        "type": "Text",
        "text": "",
        "fontSize": size,
        "bold": True,
        "color": color,
        "alignment": alignment,
        "raycastTarget": False,
        "bestFit": True,
        "maxSize": size,
        "minSize": min_size or max(16, size // 2),
    }
    if outline_width:
        t["outlineColor"] = outline
        t["outlineWidth"] = outline_width
    if shadow:
        t["shadowColor"] = shadow[0]
        t["shadowOffset"] = shadow[1]
    return node(name, rect, [t])


def at(x, y, w, h):
    return {"anchor": [0.5, 0.5], "anchoredPosition": [x, y], "size": [w, h]}


def stretch(left=0, bottom=0, right=0, top=0):
    return {"stretch": [left, bottom, right, top]}


def button(name, face, x, y, w, h, caption_rect, outline, icon=None, clip="UIGather_Press"):
    com_children = []
    if icon:
        com_children.append(image("Image", icon, "ICON_ADS"))
    com_children.append(
        text("Text", caption_rect, 54, outline=outline, outline_width=3, min_size=22,
             shadow=("#0000004D", [0, -4])))
    return image(
        name, at(x, y, w, h), face, sliced=True, raycast=True,
        more=[
            {"type": "Button", "pressedScale": 0.95, "disabledColor": WHITE},
            {"type": "Animation", "clips": [PANEL_ANIM + clip]},
        ],
        children=[node("com", stretch(), children=com_children)])


def gather_panel():
    # The card, centred a little above the middle, leaves the top bar and the bottom tabs of
    # the main screen visible around it.
    card_w, card_h, card_y = 920, 1060, 40
    btn_y, btn_w, btn_h = -365, 390, 150
    panel = image(
        "Panel_Gather", at(0, card_y, card_w, card_h), "PanelBack", sliced=True, raycast=True,
        more=[{"type": "Animation", "clips": [PANEL_ANIM + "UIGather_Open"]}],
        children=[
            image("Ribbon", at(0, card_h / 2 - 20, 800, 160), "RibbonTitle", sliced=True),
            text("Text", at(0, card_h / 2 - 10, 600, 96), 58, outline="#6E0E12FF",
                 outline_width=4, min_size=26),
            image("Glow", at(0, 170, 420, 420), "GlowRing", color="#FFF2B0CC",
                  more=[{"type": "Animation", "clips": [PANEL_ANIM + "UIGather_Glow"],
                         "playAutomatically": True}]),
            image("Icon_Note", at(-40, 185, 300, 240), "ICON_Note"),
            image("Icon_Coin", at(105, 120, 150, 150), "ICON_Coin"),
            image("Sparkle_0", at(-175, 315, 80, 80), "Sparkle"),
            image("Sparkle_1", at(165, 285, 56, 56), "Sparkle"),
            text("Money", at(0, -95, 800, 170), 124, color="#FFD43BFF", outline="#5A3200FF",
                 outline_width=6, min_size=56, shadow=("#00000059", [0, -6])),
            button("Button_Gather", "Button_green", -215, btn_y, btn_w, btn_h,
                   stretch(26, 18, 26, 24), "#1E5A12FF"),
            button("Button_Double", "Button_red", 215, btn_y, btn_w, btn_h,
                   at(44, 4, 236, 100), "#6E0E12FF", icon=at(-128, 4, 86, 86),
                   clip="UIGather_PressDouble"),
            button("Button_GatherFastOnly", "Button_yellow", 0, btn_y, 470, btn_h,
                   stretch(30, 18, 30, 24), "#6A4300FF", clip="UIGather_PressDone"),
        ])
    # The backdrop darkens the factory and catches taps meant for what lies beneath.
    backdrop = image("Mask", stretch(), color="#0B0A1AA6", raycast=True)
    return node("UI_Gather", stretch(), [{"type": "UIGather"}], [backdrop, panel])


def clip(name, length, curves, events=None, loop=False):
    c = {"name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = [{"time": t, "function": f} for t, f in events]
    return c


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def pulse(path, low, high):
    keys = [[0, 1], [0.07, low], [0.18, high], [0.28, 1]]
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def panel_clips():
    pop = [[0, 0.55], [0.16, 1.05], [0.26, 1]]
    turn = -360 / 8.0  # degrees a second, evenly
    return {
        "UIGather_Open": clip("UIGather_Open", 0.26,
                              [curve("", "scale.x", pop), curve("", "scale.y", pop)]),
        "UIGather_Glow": clip("UIGather_Glow", 8.0,
                              [curve("", "rotation.z", [key(0, 0, turn, turn), key(8, -360, turn, turn)])],
                              loop=True),
        "UIGather_Press": clip("UIGather_Press", 0.28, pulse("", 0.9, 1.05)),
        "UIGather_PressDone": clip("UIGather_PressDone", 0.28, pulse("", 0.9, 1.05)),
        "UIGather_PressDouble": clip("UIGather_PressDouble", 0.28,
                                     pulse("", 0.9, 1.05) + pulse("com/Text", 1.0, 1.12)),
    }


# ---- The coin flight ------------------------------------------------------------------------

COIN_GROUPS = [3, 3, 1, 2, 3]  # sprites per group, twelve in flight order
SPRING = 0.32                   # seconds a sprite takes to spring up
GROUP_DELAY = 0.06              # each group springs a little after the one before
HOLD = 0.14                     # and waits this long before its first coin flies
GROUP_GAP = 0.12                # between the flights of two groups
DIAMONDS = 8


def key(t, v, tin=0.0, tout=0.0):
    """A key with explicit tangents (a curve's keys all have them, or none has)."""
    return [round(t, 3), round(v, 3), round(tin, 3), round(tout, 3)]


def hold_then(start, keys):
    """Keys that stay at 0 until `start`, then follow `keys`."""
    head = [key(0, 0)] if start > 0 else []
    return head + keys


def spring_curves(path, start, target, angle, scale=1.0):
    """A sprite popping out of the spring point at `start`: it shoots towards `target`,
    overshoots a little upwards, swells and settles, turned by `angle` degrees."""
    x, y = target
    s = scale
    end = start + SPRING
    up = start + SPRING * 0.7
    swell = start + SPRING * 0.6
    fast = 1.8 / SPRING  # the outgoing slope, as a fraction of the distance per second
    return [
        curve(path, "anchoredPosition.x", hold_then(start, [key(start, 0, 0, x * fast),
                                                            key(end, x)])),
        curve(path, "anchoredPosition.y", hold_then(start, [key(start, 0, 0, y * fast),
                                                            key(up, y * 1.08), key(end, y)])),
        curve(path, "scale.x", hold_then(start, [key(start, 0, 0, s * fast),
                                                 key(swell, s * 1.15), key(end, s)])),
        curve(path, "scale.y", hold_then(start, [key(start, 0, 0, s * fast),
                                                 key(swell, s * 1.15), key(end, s)])),
        curve(path, "rotation.z", hold_then(start, [key(start, 0, 0, angle * fast),
                                                    key(end, angle)])),
    ]


def coin_animation():
    rnd = random.Random(20240611)
    groups, clips, coin_paths = [], {}, []
    n = 0
    for g, count in enumerate(COIN_GROUPS):
        start = g * GROUP_DELAY
        length = round(start + SPRING + HOLD + g * GROUP_GAP, 3)
        name = "bankonte_ani" if g == 0 else "bankonte_ani_%d" % g
        curves, coins = [], []
        for _ in range(count):
            # A fan of notes and coins above the spring point, wider towards the top.
            a = math.radians(rnd.uniform(35, 145))
            r = rnd.uniform(150, 330)
            target = [round(math.cos(a) * r * 1.25), round(math.sin(a) * r + 60)]
            note = n % 3 != 2
            w, h = (140, 112) if note else (104, 104)
            hidden = dict(at(0, 0, w, h), scale=[0, 0, 1])  # until its clip springs it up
            coins.append(image("Coin%d" % n, hidden, "ICON_Note" if note else "ICON_Coin"))
            curves += spring_curves("Coin%d" % n, start, target, rnd.uniform(-28, 28))
            coin_paths.append("CoinGroups/coin_%d/Coin%d" % (g, n))
            n += 1
        clips[name] = clip(name, length, curves, [(length, "AnimationCoinCallBack%d" % (g + 1))])
        groups.append(node("coin_%d" % g, at(0, 0, 10, 10),
                           [{"type": "Animation", "clips": [COIN_ANIM + name]},
                            {"type": "AnimationManager"}], coins))

    gems, curves = [], []
    for i in range(DIAMONDS):
        a = math.radians(90 + 360.0 * i / DIAMONDS)
        r = 150 + 40 * (i % 2)
        target = [round(math.cos(a) * r), round(math.sin(a) * r + 190)]
        gems.append(image("gem_%d" % i, dict(at(0, 0, 104, 104), scale=[0, 0, 1]), "gem"))
        curves += spring_curves("gem_%d" % i, 0.02 * i, target, 0)
    diamond_len = round(0.02 * (DIAMONDS - 1) + SPRING + 0.12, 3)
    clips["diamond_ani"] = clip("diamond_ani", diamond_len, curves,
                                [(diamond_len, "AnimationCallBack")])
    flash = {
        "name": "flash",
        "transform": {"position": [0, 190, 0]},
        "components": [{
            "type": "ParticleSystem", "sprite": sprite("Sparkle"), "burstCount": 18,
            "duration": 0.35, "startLifetime": [0.35, 0.7], "startSpeed": [1.2, 3.2],
            "startSize": [0.25, 0.55], "startColor": "#FFF6C8FF", "endAlpha": 0, "endSize": 0.3,
            "shapeRadius": 0.3, "sortingLayer": "UIObj", "sortingOrder": 20, "maxParticles": 40,
        }],
    }
    diamond = node("diamond_ani", at(0, 0, 10, 10),
                   [{"type": "Animation", "clips": [COIN_ANIM + "diamond_ani"]},
                    {"type": "AnimationManager"}], gems + [flash])
    root = node(
        "CoinAnimation", stretch(),
        [{"type": "GatherAnimationController",
          "coinCopy": ["CoinGroups/coin_%d" % g for g in range(len(COIN_GROUPS))],
          "coinCopyObj": coin_paths}],
        [node("CoinGroups", at(0, 0, 10, 10), children=groups), diamond])
    return root, clips


def write(root, rel, data):
    path = os.path.join(root, "resources", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                    help="the repository (resources/ is written below it)")
    args = ap.parse_args()
    write(args.root, "Prefabs/UI/UI_Gather", gather_panel())
    for name, c in panel_clips().items():
        write(args.root, PANEL_ANIM + name, c)
    coins, clips = coin_animation()
    write(args.root, "Prefabs/UI/UIMainFactorySon/CoinAnimation", coins)
    for name, c in clips.items():
        write(args.root, COIN_ANIM + name, c)


if __name__ == "__main__":
    main()

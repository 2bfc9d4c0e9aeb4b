#!/usr/bin/env python3
"""Writes the factory's scene and the templates of the line (vehicles, pieces, teeth, effects).

The factory is a tall shaft: fifteen spawn points up the walls, each over a short steel shelf
that tips its vehicles into the open middle of the shaft, down which they fall into the press
(around y 4.6). The shelves stop short of the middle, so nothing up the shaft narrows it and
the only place vehicles can pile up is the press funnel, where the flow watch looks; the pieces fall through a funnel into the crusher (around y 1), and the scrap
falls out at the bottom (paid at -2.74, lost below -5). The spawn heights match the heights
the view scrolls to when a kind is bought.

Run from the repository root:  python3 tools/scenes/make_factory.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")

CAR_ATLAS = "TexturesOnLoad/WorldCarTexGroup"
MACHINE = "TexturesOnLoad/FactoryTexGroup"
EFFECT = "TexturesOnLoad/EffectTexGroup"

LAYER_CRUSH = 14   # whole vehicles and the press plates: the contact test of the press
LAYER_PIECE = 15
LAYER_LINE = 16
LAYER_TOOTH = 17
LAYER_SPECIAL = 18
LAYER_VEHICLE_STOP = 19  # meets whole vehicles only (see MapRoot's layer set-up)

# The camera heights the view scrolls to for kinds 0..11 (content heights 12290, 11950, ...),
# and three more above; a kind's spawn point sits at its height.
SCROLL = [12290, 11950, 11350, 10731, 10080, 9366, 8611, 7741, 6810, 5689, 4324, 2200]


def camera_height(content):
    a = content / 13876.0
    return 1.75 + 62.75 * (1 - a * a)


SPAWN_Y = [round(camera_height(c) + 0.4, 2) for c in SCROLL] + [64.6, 66.2, 67.8]
# Inside |x| = 3: the line pushes anything beyond that back in as a stray, so no vehicle
# resting against a wall may ever reach it.
WALL_X = 2.95


def sprite(path, layer, order=0, color=None, size=None, name="Sprite", pos=None, scale=None,
           rotation=None, extra=None, active=True):
    comp = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order}
    if color:
        comp["color"] = color
    if size:
        comp["size"] = size
    node = {"name": name, "components": [comp]}
    tr = {}
    if pos is not None:
        tr["position"] = pos
    if scale is not None:
        tr["scale"] = scale
    if rotation is not None:
        tr["rotation"] = rotation
    if tr:
        node["transform"] = tr
    if extra:
        node["components"] += extra
    if not active:
        node["active"] = False
    return node


def edge(name, a, b, layer=LAYER_LINE, friction=0.25):
    return {"name": name, "layer": layer,
            "components": [{"type": "EdgeCollider2D", "points": [a, b], "friction": friction}]}


SHELF_TIP_X = 1.25
# The press funnel's mouth is as wide as the open press: narrower, three vehicles lying across
# it hold up all the others.
PRESS_MOUTH_X = 2.0


def ramp(name, y, towards_right):
    """A shelf under a spawn point: from the spawn's wall down to short of the middle. Steep
    and slippery, so a vehicle at rest on it still slides off."""
    hi_x, lo_x = (-WALL_X, -SHELF_TIP_X) if towards_right else (WALL_X, SHELF_TIP_X)
    return {"name": name,
            "children": plank("Edge", [hi_x, y - 0.45], [lo_x, y - 1.6], 0.4, friction=0.08,
                              art_name="Art")}


def spawn_points():
    points, ramps, hatches = [], [], []
    for k, y in enumerate(SPAWN_Y):
        left = k % 2 == 0
        x = -2.3 if left else 2.3
        points.append({"name": "OutPut%d" % k, "transform": {"position": [x, y, 0]}})
        ramps.append(ramp("Ramp%d" % k, y, left))
        hatches.append(sprite(MACHINE + ":Hatch", "Machine", 3, name="Hatch%d" % k,
                              pos=[x + (-0.55 if left else 0.55), y + 0.55, 0],
                              scale=[1 if left else -1, 1, 1]))
    return points, ramps, hatches


def press():
    def plate(name, glow_color):
        return {
            "name": name,
            "layer": LAYER_CRUSH,
            # The right plate is the left one mirrored, so both faces point inwards.
            "transform": {"position": [4.6, 0, 0], "scale": [1 if name == "ClipPlane" else -1, 1, 1]},
            "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "size": [2.6, 1.1], "offset": [1.3, 0], "friction": 0.2},
            ],
            "children": [
                {"name": "Sprite",
                 "components": [{"type": "SpriteRenderer", "sprite": MACHINE + ":PressPlate",
                                 "sortingLayer": "Machine", "sortingOrder": 5}],
                 "children": [sprite(MACHINE + ":PressGlow", "Machine", 6, color=glow_color,
                                     name="GlowSprite")]},
                sprite(MACHINE + ":PressPiston", "Machine", 4, name="Piston",
                       pos=[0.55, 1.45, 0]),
            ] + ([{"name": "ClipPoint", "transform": {"position": [2.6, 0.5, 0]}}]
                 if name == "ClipPlane" else []),
        }
    return {
        "name": "MotionClip",
        "transform": {"position": [0, 4.6, 0]},
        "components": [{"type": "MotionClip",
                        # Open at the start of a stroke, shut (the push) at its end.
                        "curves": [[0, 1, 0, 0], [0.5, 0.5, -1.6, -1.6], [1, 0, 0, 0]]}],
        "children": [plate("ClipPlane", "#FFFFFF00"), plate("ClipPlane (1)", "#FFFFFF00")],
    }


SAW_ART = 0.9 / 0.94


def saw_plate(name, is_right):
    node = {
        "name": name,
        "transform": {"position": [-0.95 if is_right else 0.95, 0, 0],
                      "rotation": [0, 0 if is_right else 180, 0]},
        "components": [{"type": "SawPlate", "isRight": is_right, "radio": 0.9,
                        "tooth": "Prefabs/SawPlate/Tooth"}],
        # The crusher scales "BlackPlace" by 1.1 and "ludai" by 1.5 per 0.9 of radius; the art
        # wants Radio / 0.94 for its chain to run under the teeth, so each drawing sits on a child
        # that takes out the difference.
        "children": [
            {"name": "BlackPlace",
             "children": [sprite(MACHINE + ":SawBack", "Machine", 1, name="Art",
                                 scale=[SAW_ART / 1.1] * 3)]},
            {"name": "ludai",
             "children": [sprite(MACHINE + ":SawTrack", "Machine", 2, name="Art",
                                 scale=[SAW_ART / 1.5] * 3)]},
        ],
    }
    return node


def crusher():
    return {
        "name": "DPlateing",
        "transform": {"position": [0, 1.0, 0]},
        "components": [{"type": "DPlateing", "Radio": 0.9, "Speed": 0.04, "teethNum": 6,
                        "teethSize": 0.2, "divisionPoint": 0.5}],
        "children": [saw_plate("SawPlateL", True), saw_plate("SawPlateR", False)],
    }


def warning_lines():
    def line(name, y, check_y, sprite_name):
        fade = {"type": "LumTweenSpriteAlpha", "StartAlpha": 0, "EndAlpha": 1, "durtion": 0.25,
                "IsStartRun": False}
        return {
            "name": name,
            "transform": {"position": [0, y, 0]},
            "children": [
                {"name": "CheckPoint", "transform": {"position": [0, check_y - y, 0]}},
                sprite(MACHINE + ":WarningLine", "Effect", 20, color="#FFFFFF00",
                       size=[6.2, 0.24], name=sprite_name, extra=[fade]),
            ],
        }
    return {"name": "WarningLines", "components": [{"type": "WarningLines"}],
            "children": [line("LineUp", 6.7, 6.6, "SpriteUp"),
                         line("LineDown", 2.9, 2.45, "SpriteDown")]}


def plank(name, a, b, thickness, friction=0.25, art_name=None):
    """A steel plank drawn along the edge from a to b, its top face on the edge."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    if angle > 90:
        angle -= 180
    if angle < -90:
        angle += 180
    # The drawing's centre sits a little below the edge.
    nx, ny = -math.sin(math.radians(angle)), math.cos(math.radians(angle))
    cx = (a[0] + b[0]) / 2 - nx * thickness * 0.3
    cy = (a[1] + b[1]) / 2 - ny * thickness * 0.3
    return [edge(name, a, b, friction=friction),
            sprite(MACHINE + ":Ramp", "Machine", 2, name=art_name or name + "Art",
                   size=[round(length, 3), thickness], pos=[round(cx, 3), round(cy, 3), 0],
                   rotation=round(angle, 2))]


def funnels():
    return {
        "name": "Funnels",
        # Shakes a heap that has settled asleep over the press loose while the line is jammed.
        "components": [{"type": "PressFunnelRattle", "jamSeconds": 4, "kick": 1.5}],
        "children":
            # Into the press: the vehicles come out in the middle.
            plank("PressL", [-WALL_X, 7.6], [-PRESS_MOUTH_X, 6.0], 0.36) +
            plank("PressR", [WALL_X, 7.6], [PRESS_MOUTH_X, 6.0], 0.36) +
            # Into the crusher: pieces pass one or two at a time (the mouth is wider than two
            # of them, so they do not wedge), and pile up when it is slow.
            plank("CrushL", [-WALL_X, 3.55], [-0.8, 2.15], 0.34) +
            plank("CrushR", [WALL_X, 3.55], [0.8, 2.15], 0.34) + [
            # Whole vehicles split above this line; only the tutorial's vehicle, which waits
            # for its tap, ever comes down to it, and it rests here instead of falling through.
            edge("VehicleStop", [-0.85, 2.2], [0.85, 2.2], layer=LAYER_VEHICLE_STOP),
        ],
    }


def walls():
    top, bottom = 70.0, -5.5
    # Slick walls: a vehicle pressed against one slides down it instead of bridging the gap
    # under a ramp's end together with its neighbours.
    nodes = [edge("WallL", [-WALL_X, bottom], [-WALL_X, top], friction=0.0),
             edge("WallR", [WALL_X, bottom], [WALL_X, top], friction=0.0)]
    y = bottom
    i = 0
    while y < top:
        nodes.append(sprite(MACHINE + ":Wall", "Machine", 8, name="WallArtL%d" % i,
                            pos=[-WALL_X - 0.12, y + 1.28, 0]))
        nodes.append(sprite(MACHINE + ":Wall", "Machine", 8, name="WallArtR%d" % i,
                            pos=[WALL_X + 0.12, y + 1.28, 0], scale=[-1, 1, 1]))
        y += 2.56
        i += 1
    return {"name": "Walls", "children": nodes}


def background():
    tiles = []
    for k in range(8):
        tiles.append(sprite("Textures/Factory/FactoryBack%d" % k, "Background", 0,
                            name="Back%d" % k, pos=[0, -5 + 10.24 * k + 5.12, 0]))
    return {"name": "Background", "children": tiles}


def factory_scene():
    points, ramps, hatches = spawn_points()
    map_root = {
        "name": "MapRoot",
        "components": [{"type": "MapRoot"}],
        "children": [
            press(),
            crusher(),
            warning_lines(),
            {"name": "ProjectOutPosList", "components": [{"type": "ProjectOutPosList"}],
             "children": points},
            {"name": "Ramps", "components": [{"type": "TrackController"}], "children": ramps},
            {"name": "Hatches", "children": hatches},
            funnels(),
            walls(),
            {"name": "GarbageCollect", "layer": LAYER_LINE,
             "transform": {"position": [0, -4.2, 0]},
             "components": [{"type": "BallsCollector"},
                            {"type": "BoxCollider2D", "size": [6.4, 0.6], "isTrigger": True}],
             "children": [sprite(MACHINE + ":Collector", "Machine", 3, name="Bin",
                                 pos=[0, 1.05, 0])]},
            {"name": "WorldBallList", "children": [{
                "name": "BigProjectSpecific", "layer": LAYER_SPECIAL,
                "transform": {"position": [-30, 30, 0]},
                "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                               {"type": "CircleCollider2D", "radius": 0.42},
                               {"type": "ProjectSpecific"}],
                "children": [sprite(MACHINE + ":Special", "Vehicle", 20, name="Sprite")]}]},
            # The tutorial's finger, pointing at the vehicle to tap.
            {"name": "shouzhi", "active": False,
             "components": [{"type": "Animation", "clips": ["Animations/UI/FingerTap"],
                             "playAutomatically": True}],
             "children": [sprite("TexturesOnLoad/UIMianTexture:Finger", "Effect", 40,
                                 name="Sprite", scale=[0.8, 0.8, 1])]},
        ],
    }
    camera = {
        "name": "Main Camera", "tag": "MainCamera",
        "transform": {"position": [0.23, 1.75, -10]},
        "components": [{"type": "Camera", "orthographicSize": 5.2, "backgroundColor": "#2E2840"},
                       {"type": "ShakeCamera"}],
    }
    controller = {
        "name": "GameController",
        # The atlas cache lives on the services object of the loading scene, which the
        # tables need at 60 % of loading, before this scene exists.
        "components": [{"type": "MSoundManager"}, {"type": "WebRequestMonitor"},
                       {"type": "GameController", "mapRoot": "MapRoot"}],
    }
    return {"name": "Game", "objects": [camera, background(), map_root, controller]}


def vehicle_templates():
    big = {
        "name": "BigProject", "layer": LAYER_CRUSH,
        # Stepped discretely: continuous stepping of every vehicle costs more than the rest of
        # the line together once they pile up, and Box2D keeps even the fastest faller (a drop
        # from the top of the shaft) from passing through the static plates and funnels.
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "angularDrag": 0.5},
                       {"type": "ProductsBall", "size": "Bingger", "radio": 0.28}],
        "children": [
            {"name": "Collider", "layer": LAYER_CRUSH,
             "components": [{"type": "BoxCollider2D", "size": [1.12, 0.5], "friction": 0.12,
                             "edgeRadius": 0.04}]},
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sortingLayer": "Vehicle",
                                               "sortingOrder": 0}]},
        ],
    }
    normal = {
        "name": "NormalProject", "layer": LAYER_PIECE,
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "angularDrag": 0.5},
                       {"type": "NorProductsBall", "size": "Normal"}],
        "children": [
            {"name": "Collider", "layer": LAYER_PIECE,
             "components": [{"type": "CircleCollider2D", "radius": 0.3, "friction": 0.3}]},
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sortingLayer": "Vehicle",
                                               "sortingOrder": 1}]},
            sprite(MACHINE + ":Buff04", "Vehicle", 2, name="Buff04", active=False),
        ],
    }
    small = {
        "name": "SmallProject", "layer": LAYER_PIECE,
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "angularDrag": 0.5},
                       {"type": "ProductsBall", "size": "Smaller"}],
        "children": [
            {"name": "Collider", "layer": LAYER_PIECE,
             "components": [{"type": "CircleCollider2D", "radius": 0.13, "friction": 0.3}]},
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sortingLayer": "Vehicle",
                                               "sortingOrder": 2}]},
            sprite(MACHINE + ":Buff04", "Vehicle", 3, name="Buff04", scale=[0.55, 0.55, 1],
                   active=False),
        ],
    }
    tooth = {
        "name": "Tooth", "layer": LAYER_TOOTH,
        "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "PolygonCollider2D", "points": [[-0.45, 0], [0.45, 0], [0, 0.9]]},
                       {"type": "TrianglesObj"},
                       {"type": "SpriteRenderer", "sprite": MACHINE + ":SawTooth",
                        "sortingLayer": "Machine", "sortingOrder": 3}],
        "children": [sprite(MACHINE + ":SawToothGlow", "Machine", 4, color="#FFFFFF00",
                            name="GlowSprite")],
    }
    boom = {
        "name": "Boom",
        "components": [{"type": "DivisionEffect", "kind": 0}],
        "children": [{"name": "Particles", "components": [{
            "type": "ParticleSystem", "sprite": EFFECT + ":Spark", "burstCount": 16,
            "duration": 0.4, "startLifetime": [0.35, 0.8], "startSpeed": [2.5, 6],
            "startSize": [0.12, 0.3], "gravityModifier": 0.6, "endAlpha": 0, "endSize": 0.4,
            "sortingLayer": "Effect", "sortingOrder": 5, "maxParticles": 40}]}],
    }
    money = {
        "name": "BoomAnimation",
        "rect": {"size": [120, 66]},
        "components": [{"type": "Image", "sprite": EFFECT + ":MoneyNote", "raycastTarget": False},
                       {"type": "DivisionEffect", "kind": 1}],
    }
    return {"SawPlate/BigProject": big, "SawPlate/NormalProject": normal,
            "SawPlate/SmallProject": small, "SawPlate/Tooth": tooth,
            "Effect/Boom/Boom": boom, "Effect/Boom/BoomAnimation": money}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("Scenes/Game.json", factory_scene())
    for name, data in vehicle_templates().items():
        write("Prefabs/%s.json" % name, data)


if __name__ == "__main__":
    main()

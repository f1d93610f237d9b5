#!/usr/bin/env python3
"""Writes the battle replay's scene, data/ui/replay_scene.json: the objects under the replay
object (the effect templates, the camera, the terrain backdrops, the set pieces, the ship
slots, the audio sources), the director's numbers and clips, and the figure kinds the code
makes a template of for each aircraft and ship picture and each ground figure slot.

The replay's code computes in single precision; the positions worked out here are rounded
to single precision after every step, in the same order, so the file holds the very values
the scene always had."""
import json
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def num(x):
    """The shortest decimal that reads back as the same single-precision value."""
    v = f32(x)
    if v == int(v):
        return -0.0 if v == 0 and math.copysign(1, v) < 0 else int(v)
    for digits in range(1, 10):
        s = "%.*g" % (digits, v)
        if f32(float(s)) == v:
            return float(s)
    return v


def mul(a, b):
    return f32(f32(a) * f32(b))


def add(a, b):
    return f32(f32(a) + f32(b))


# One palette for the whole replay: the map's navy and sand, warm fire, pale smoke.
FIRE = [1.0, 0.62, 0.22, 1]
SMOKE = [0.32, 0.31, 0.30, 0.8]
PALE_SMOKE = [0.78, 0.76, 0.72, 0.6]
WATER = [0.88, 0.95, 1.0, 0.9]
CLEAR = [1, 1, 1, 0]
FLAK_START = [0.25, 0.25, 0.25, 0.9]
FLAK_END = [0.5, 0.5, 0.5, 0]
SEA = [0.09, 0.23, 0.36, 1]


def node(name, *, at=None, scale=None, active=None, children=None, **parts):
    """An object: its name, place, scale, whether it starts shown, its parts (sprite, mask,
    particles, sink, camera, audio, expires, figure, instance) and its children."""
    n = {"name": name}
    if at is not None:
        n["at"] = [num(v) for v in at]
    if scale is not None:
        n["scale"] = [num(v) for v in scale]
    if active is not None:
        n["active"] = active
    n.update(parts)
    if children:
        n["children"] = children
    return n


def sprite(picture, size, order, colour=None):
    s = {"picture": picture, "size": [num(v) for v in size], "order": order}
    if colour is not None:
        s["colour"] = colour
    return s


def particles(**look):
    """A particle effect; the fields left out keep the reader's defaults (a looping soft dot,
    emitting 10 a second, in world space, from its start)."""
    return look


MIRRORED = [-1, 1, 1]


# --- effect templates ---

def bomb_effect():
    return node("BombEffect", children=[
        node("Bombs", particles=particles(
            sprite="replay/fx/bomb", rate=14, duration=0.15, life=0.9, speed=0.2, size=0.09,
            angle=270, spread=10, looping=False, gravity=[0, -2.2, 0], start=[1, 1, 1, 1],
            end=[1, 1, 1, 1])),
        # Where the bombs land: the target lies about four figure heights below.
        node("Blasts", at=[0.8, -2.4, 0], particles=particles(
            sprite="replay/fx/explosion", rate=6, duration=1.0, life=0.7, speed=0.05, size=0.16,
            radius=0.25, looping=False, gravity=[0, 0, 0], start=[1, 1, 1, 1], end=CLEAR,
            endSize=1.8, order=12)),
    ])


def fire_effect(name, life, speed, size, smoke_life, smoke_speed, smoke_size):
    return node(name, particles=particles(
        rate=30, life=life, speed=speed, size=size, angle=100, spread=25, start=FIRE,
        end=[0.3, 0.3, 0.3, 0], endSize=2.2, order=14), children=[
        node("Smoke", particles=particles(
            rate=16, life=smoke_life, speed=smoke_speed, size=smoke_size, angle=95, spread=30,
            start=SMOKE, end=CLEAR, endSize=3, order=13)),
    ])


def tracer(name, size, speed):
    return node(name, at=[0.4, 0, 0], particles=particles(
        sprite="replay/fx/tracer", rate=30, duration=0.5, life=0.35, speed=speed, size=size,
        angle=0, spread=4, looping=False, start=[1, 0.92, 0.6, 1], end=[1, 0.6, 0.2, 0],
        order=15, world=False))


def explode_effect():
    return node("ExplodeEffect", particles=particles(
        sprite="replay/fx/explosion", rate=0, duration=0.2, life=0.6, speed=0.3, size=0.22,
        spread=180, burst=6, looping=False, end=CLEAR, endSize=1.8, order=16), expires=3,
        children=[
            node("Smoke", particles=particles(
                rate=0, duration=0.2, life=2.0, speed=0.2, size=0.4, spread=180, burst=8,
                looping=False, start=SMOKE, end=CLEAR, endSize=2.5, order=15)),
        ])


def rocket_effect():
    def side(name, y):
        return node(name, at=[0, y, 0], particles=particles(
            sprite="replay/fx/rocket", rate=8, duration=0.5, life=0.6, speed=2.2, size=0.1,
            angle=180, spread=5, looping=False, start=[1, 0.95, 0.8, 1], end=[1, 0.7, 0.3, 0.3],
            order=15, world=False))
    return node("RocketEffect", children=[side("Left", 0.05), side("Right", -0.05)])


def nuclear_effect():
    return node("NuclearBombEffect", particles=particles(
        rate=0, duration=0.2, life=1.2, speed=0, size=3.5, burst=1, looping=False,
        start=[1, 1, 0.9, 1], end=CLEAR, endSize=2, order=30), children=[
        node("Cloud", at=[0, -0.6, 0], particles=particles(
            sprite="replay/fx/mushroom", rate=0, duration=0.2, life=8, speed=0.1, size=1.5,
            spread=5, burst=1, looping=False, start=[1, 0.85, 0.7, 1], end=[0.6, 0.55, 0.5, 0],
            endSize=1.8, order=29)),
    ])


def guns(name, angle, speed):
    return node(name, particles=particles(
        rate=6, duration=2.5, life=0.15, speed=0.02, size=0.09, radius=0.3, looping=False,
        start=[1, 0.9, 0.6, 1], end=CLEAR, order=15), children=[
        node("Shells", particles=particles(
            sprite="replay/fx/tracer", rate=5, duration=2.5, life=0.9, speed=speed, size=0.06,
            angle=angle, spread=8, looping=False, start=[1, 0.85, 0.5, 1],
            end=[1, 0.6, 0.3, 0.5], order=15)),
    ])


def flak(name, at, rate, life, size, radius):
    return node(name, at=at, particles=particles(
        rate=rate, life=life, speed=0.05, size=size, radius=radius, start=FLAK_START, end=FLAK_END, endSize=1.8, order=12))


def templates():
    return node("Templates", active=False, children=[
        bomb_effect(),
        fire_effect("FireEffect", 0.5, 0.3, 0.22, 2.2, 0.25, 0.25),
        fire_effect("ZoomFireEffect", 0.4, 0.15, 0.11, 1.6, 0.12, 0.12),
        tracer("StrafeEffect", 0.16, 6),
        tracer("ZoomStrafeEffect", 0.08, 3),
        explode_effect(),
        node("ParatrooperEffect", particles=particles(
            sprite="replay/fx/parachute", rate=8, duration=1.2, life=3.5, speed=0.15, size=0.14,
            angle=270, spread=25, looping=False, gravity=[0, -0.05, 0], start=[1, 1, 1, 1],
            end=[1, 1, 1, 0.6], order=11)),
        rocket_effect(),
        nuclear_effect(),
        node("MineEffect", particles=particles(
            sprite="replay/fx/mine", rate=5, duration=0.8, life=1.2, speed=0.3, size=0.08,
            angle=270, spread=15, looping=False, gravity=[0, -0.8, 0], end=[1, 1, 1, 0.5],
            order=11)),
        node("TorpedoEffect", particles=particles(
            sprite="replay/fx/torpedo", rate=0, duration=0.2, life=1.8, speed=0.5, size=0.14,
            angle=300, spread=2, burst=1, looping=False, gravity=[0, -0.25, 0],
            end=[1, 1, 1, 0.4], order=11), children=[
            node("Splash", at=[0.5, -0.9, 0], particles=particles(
                sprite="replay/fx/splash", rate=10, duration=0.3, life=0.8, speed=0.4, size=0.12,
                spread=25, looping=False, gravity=[0, -0.6, 0], start=WATER, end=CLEAR,
                order=12)),
        ]),
        # Ships.
        node("ShipExplosion", particles=particles(
            sprite="replay/fx/explosion", rate=0, duration=0.2, life=0.9, speed=0.25, size=0.24,
            spread=70, burst=7, looping=False, end=CLEAR, endSize=2, order=16)),
        node("SinkEffect", particles=particles(
            rate=12, life=3, speed=0.2, size=0.3, angle=95, spread=20, start=SMOKE, end=CLEAR,
            endSize=3, order=13), children=[
            node("Fire", particles=particles(
                rate=14, life=0.5, speed=0.1, size=0.14, radius=0.15, start=FIRE, end=CLEAR,
                order=14)),
        ]),
        flak("FlakEffect", [0, 0.7, 0], 7, 1.1, 0.16, 0.9),
        node("MineHitEffect", particles=particles(
            sprite="replay/fx/splash", rate=0, duration=0.2, life=1.4, speed=0.9, size=0.3,
            spread=12, burst=12, looping=False, gravity=[0, -1.0, 0], start=WATER, end=CLEAR,
            endSize=1.6, order=15)),
        # The Axis line lies below the Allied one, so each side fires across; bombardments go
        # towards the land on the right.
        guns("JapaneseAttackEffect", 100, 5.0),
        guns("AlliedAttackEffect", 280, 5.0),
        guns("JapaneseBombardEffect", 35, 5.5),
        guns("AlliedBombardEffect", 325, 5.5),
        # Ground.
        node("GroundDeath", particles=particles(
            sprite="replay/fx/explosion", rate=0, duration=0.2, life=0.5, speed=0.2, size=0.2,
            spread=60, burst=3, looping=False, end=CLEAR, endSize=1.6, order=16), children=[
            node("Smoke", particles=particles(
                rate=6, life=2.5, speed=0.15, size=0.18, angle=95, spread=15, start=SMOKE,
                end=CLEAR, endSize=3, order=13)),
        ]),
        node("GroundFire", particles=particles(
            rate=3, life=0.12, speed=0, size=0.12, radius=0.05, start=[1, 0.9, 0.55, 1],
            end=CLEAR, order=9, world=False)),
        node("Dust", particles=particles(
            rate=5, life=1.2, speed=0.05, size=0.12, radius=0.05, start=PALE_SMOKE, end=CLEAR,
            endSize=2.5, order=4)),
        flak("Flak", [0.2, 1.2, 0], 3, 1.0, 0.12, 0.5),
    ])


# --- the replay object's other children ---

# A backdrop per family and set; the damaged sets add craters, the snowy ones a pale cover
# and a cold tint. The sets in the order the director's tables take them.
FAMILIES = ["tropical", "temperate", "dry", "city", "ocean", "northern"]
TERRAIN_SETS = [("TerrainRegular", ""), ("TerrainDamaged", "_damaged"),
                ("TerrainSnow", "_snow"), ("TerrainSnowDamaged", "_snow_damaged")]
# The scenes are framed on the backdrop's middle 20.4 x 11.8; the pictures carry on for a
# margin left and right, and each wraps round from its top edge to its bottom one
# (tools/make_replay_art.py), so a copy above and one below continue it with no seam. The
# landscape layout's wider view then meets more sea and land rather than the camera's
# background. The copies draw the same picture at the same size, so they share its raster;
# they overlap the backdrop by a hair, so no line of background shows between them.
BACKDROP = [22.44, 11.8]
SNOW_COVER_AT, SNOW_COVER = 5.61, [11.22, 11.8]
SEAM_OVERLAP = 0.02


def terrains():
    out = []
    for _, suffix in TERRAIN_SETS:
        snow = "snow" in suffix
        damaged = "damaged" in suffix
        for family in FAMILIES:
            def picture():
                return sprite("replay/terrain/" + family, BACKDROP, -100,
                              [0.86, 0.9, 0.98, 1] if snow else None)

            def snow_cover():
                return node("SnowCover", at=[SNOW_COVER_AT, 0, 0],
                            sprite=sprite("replay/terrain/snow_cover", SNOW_COVER, -99))
            extra = []
            if snow:
                extra.append(snow_cover())
            if damaged:
                extra.append(node("Craters", at=[3.8, 0, 0],
                                  sprite=sprite("replay/terrain/craters", [6, 3.4], -98)))
            for name, side in (("Above", 1), ("Below", -1)):
                extra.append(node(name, at=[0, mul(side, BACKDROP[1] - SEAM_OVERLAP), 0],
                                  children=[snow_cover()] if snow else None, sprite=picture()))
            out.append(node(family + suffix, active=False, children=extra, sprite=picture()))
    return node("Terrains", children=out)


def convoy(name, picture, at, count, axis):
    vessels = []
    for k in range(count):
        x = add(mul(k % 3, 0.75), -0.75)
        y = mul(k // 3, -0.3 if axis else 0.3)
        vessels.append(node("Vessel", at=[x, y, 0], scale=MIRRORED if axis else None,
                            sprite=sprite(picture, [0.7, 0.24], 7)))
    return node(name, at=at, active=False, children=vessels)


def set_pieces():
    return node("SetPieces", children=[
        node("GroundFX", at=[3.9, -0.5, 0], particles=particles(
            rate=5, life=4, speed=0.06, size=0.5, angle=80, spread=20, radius=1.2,
            start=[0.45, 0.43, 0.4, 0.45], end=CLEAR, endSize=2.5, order=3), children=[
            node("Shells", particles=particles(
                sprite="replay/fx/explosion", rate=3, life=0.45, speed=0.02, size=0.12,
                radius=1.3, end=CLEAR, endSize=1.5, order=7)),
        ]),
        node("RainFX", at=[0, 5.5, 0], particles=particles(
            sprite="replay/fx/rain", rate=220, life=1.4, speed=8, size=0.12, angle=255, spread=2,
            radius=9, start=[0.8, 0.86, 0.95, 0.5], end=[0.8, 0.86, 0.95, 0.3], order=40)),
        node("SnowFX", at=[0, 5.5, 0], particles=particles(
            sprite="replay/fx/snow", rate=120, life=7, speed=1.4, size=0.07, angle=260,
            spread=15, radius=9, start=[1, 1, 1, 0.9], end=[1, 1, 1, 0.5], order=40)),
        convoy("JapaneseLanding", "replay/ships/landing_craft", [-2.2, -2.9, 0], 5, True),
        convoy("AlliedLanding", "replay/ships/landing_craft", [-5.0, 2.9, 0], 5, False),
        convoy("JapaneseShipping", "replay/ships/merchant", [-1.4, -3.5, 0], 3, True),
        convoy("AlliedShipping", "replay/ships/merchant", [-6.0, 3.6, 0], 3, False),
    ])


def ship_slots():
    """A line abreast per side, heaviest in the middle, then rows behind."""
    columns = [2, 1, 3, 0, 4]
    japanese, allied = [], []
    for k in range(16):
        row, col = k // 5, columns[k % 5]
        across = mul(col - 2, 1.0)
        behind = mul(row, 0.45)
        japanese.append(node("Slot%d" % k, at=[add(-3.6, add(across, behind)),
                                               add(-1.2, mul(-row, 0.42)), 0]))
        allied.append(node("Slot%d" % k, at=[add(-3.6, f32(across - behind)),
                                             add(1.2, mul(row, 0.42)), 0]))
    return [node("JapaneseShipPositions", children=japanese),
            node("AlliedShipPositions", children=allied)]


def objects():
    return [
        templates(),
        # The whole screen, over the map, drawing the replay's objects only.
        node("ReplayCamera", camera={"depth": 50, "background": SEA}),
        terrains(),
        set_pieces(),
        *ship_slots(),
        node("TemporaryEffects"),
        node("TempFX"),
        # An engine pool, an effect pool and the ground battle's three loops.
        node("AircraftAudio", audio={"count": 6}),
        node("FXAudio", audio={"count": 16}),
        node("GroundCombatAudio", audio={"clip": "ground_battle", "loop": True, "volume": 0.7}),
        node("HeavyGunsAudio", audio={"clip": "heavy_guns", "loop": True, "volume": 0.6}),
        node("TankAudio", audio={"clip": "tanks", "loop": True, "volume": 0.5}),
    ]


def director():
    # The Axis lie below and the Allies above: Axis aircraft come in high from the left and
    # their bombs fall on the upper side, Allied aircraft come in low from the right onto the
    # lower side. Air battle over everything; the Allied fleet; the Axis fleet; both fleets;
    # the ground battle. The replay draws where the interface stands: the bottom 40 % of a
    # portrait screen, or the right half of a landscape one, which is narrower and taller, so
    # there the view is widened and raised.
    return {
        "cameraPositions": [[0, 0.4, -10], [-4.1, 1.2, -10], [-3.1, 0.6, -10], [-3.6, 0, -10],
                            [3.9, 0.2, -10]],
        "cameraSizes": [4.6, 2.4, 3.0, 3.4, 2.8],
        "landscapeCameraSizeFactor": 1.8,
        "landscapeCameraOffset": [0, 0.45, 0],
        "axisForcePosition": [3.4, -1.7, 0],
        "alliedForcePosition": [4.4, 0.7, 0],
        "combatAxis": [0.385, 0.923, 0],
        "bombSounds": ["bomb_1", "bomb_2", "bomb_3"],
        "rocketSounds": ["rocket_1", "rocket_2"],
        "kamikazeSound": "crash",
        "nuclearSound": "nuclear",
        "terrainFamilies": FAMILIES,
        "terrainSets": {table: suffix for table, suffix in TERRAIN_SETS},
    }


# --- figures: "$picture" stands for the picture of the catalogue row or slot ---

AIRCRAFT_EFFECTS = {k: k for k in [
    "BombEffect", "FireEffect", "ZoomFireEffect", "StrafeEffect", "ZoomStrafeEffect",
    "ExplodeEffect", "ParatrooperEffect", "RocketEffect", "NuclearBombEffect", "MineEffect",
    "TorpedoEffect"]}


def aircraft(match, size, engine):
    return {"match": match, "figure": node("$picture", children=[
        node("TopRight", sprite=sprite("$picture", size, 20)),
        # the same drawing, flying the other way
        node("BottomLeft", scale=MIRRORED, sprite=sprite("$picture", size, 20)),
    ], figure={"kind": "aircraft", "effects": AIRCRAFT_EFFECTS,
               "sounds": {"EngineSound": engine, "StrafeSound": "guns"}})}


SHIP_EFFECTS = {
    "ExplosionEffect": "ShipExplosion", "SinkEffect": "SinkEffect", "FlakEffect": "FlakEffect",
    "MineHitEffect": "MineHitEffect", "AlliedBombardEffect": "AlliedBombardEffect",
    "JapaneseBombardEffect": "JapaneseBombardEffect", "AlliedAttackEffect": "AlliedAttackEffect",
    "JapaneseAttackEffect": "JapaneseAttackEffect"}


def ship(match, size):
    w, h = size
    return {"match": match, "figure": node("$picture", children=[
        node("Sprites", children=[
            # The Axis line steams down and to the left, the Allied line up and to the right.
            node("Hull", sink={"masks": ["replay/fx/sink_mask"]}, children=[
                node("TopRight", scale=MIRRORED, sprite=sprite("$picture", size, 8)),
                node("BottomLeft", sprite=sprite("$picture", size, 8)),
            ]),
            # the sinking switches it on
            node("Mask", mask={"picture": "replay/fx/sink_mask",
                               "size": [num(mul(w, 1.3)), num(mul(h, 1.6))],
                               "cutoff": 1.0, "enabled": False}),
        ]),
        node("Wake", at=[0, mul(-h, 0.35), 0], particles=particles(
            rate=12, life=1.4, speed=0.02, size=0.07, radius=num(mul(w, 0.3)),
            start=[1, 1, 1, 0.55], end=CLEAR, endSize=2.5, order=6, playOnAwake=False)),
    ], figure={"kind": "ship", "effects": SHIP_EFFECTS,
               "sounds": {"AttackSound": "naval_guns", "BombardSound": "naval_guns",
                          "DeathSound": "ship_explosion"}})}


def ground(size, speed, immobile, wreck):
    """A ground figure: its first child fires, its second raises dust; flak and the
    entrenchment's sandbags are found by name."""
    bags = [node("Sandbags", at=[mul(f32(k - 1.5), 0.1), add(-0.1, mul(k % 2, 0.015)), 0],
                 active=False, sprite=sprite("replay/ground/sandbags", [0.2, 0.08], 6))
            for k in range(4)]
    return {"figure": node("$picture", sprite=sprite("$picture", size, 5), children=[
        node("Fire", at=[0.17, 0.04, 0], instance="GroundFire"),
        node("Tracks", at=[0, -0.09, 0], instance="Dust"),
        node("Flak", at=[0.2, 1.2, 0], active=False, instance="Flak"),
        node("Entrenchment", children=bags),
    ], figure={"kind": "unit", "effects": {"DestroyedFX": "GroundDeath"}, "speed": speed,
               "immobile": immobile, "wreck": wreck})}


def ground_kind(slot):
    if slot <= 1 or slot >= 30:
        return "infantry"
    if slot in (2, 3):
        return "gun"
    if 26 <= slot <= 29:
        return "soft"
    return "vehicle"


def figures():
    # Axis figures face the Allied side, down and to the right; the Allies face back.
    axis = {0, 2, 27, 29}
    return {
        "aircraft": [aircraft(["heavy_bomber", "flying_boat"], [1.6, 0.8], "engine_heavy"),
                     aircraft(["bomber", "transport", "twin"], [1.25, 0.62], "engine"),
                     aircraft([], [0.95, 0.48], "engine")],
        "ships": [ship(["carrier", "battleship"], [1.05, 0.32]),
                  ship(["cruiser", "auxiliary"], [0.85, 0.27]),
                  ship([], [0.6, 0.2])],
        "groundKinds": {
            "infantry": ground([0.45, 0.3], 3, False, "replay/ground/infantry_fallen"),
            "gun": ground([0.45, 0.3], 1, True, "replay/ground/wreck"),
            "soft": ground([0.48, 0.32], 4, False, "replay/ground/wreck"),
            "vehicle": ground([0.5, 0.33], 5, False, "replay/ground/wreck"),
        },
        "ground": [{"slot": s, "name": "Ground%d" % s, "kind": ground_kind(s),
                    "mirrored": s not in axis}
                   for s in range(37)],
    }


def scene():
    return {"objects": objects(), "director": director(), "figures": figures()}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "ui",
                                                              "replay_scene.json")
    with open(path + ".tmp", "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
        f.flush()
        os.fsync(f.fileno())
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()

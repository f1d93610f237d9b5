#!/usr/bin/env python3
"""Draws the battle replay's pictures into data/art/replay/: aircraft, ships and ground
figures by family, terrain backdrops, and the effects (explosions, smoke, fire, flak, splashes,
bombs, torpedoes, rockets, tracers, parachutes, mines, rain and snow, the sinking mask).

One flat style with the map's palette: dark rims (#1f2a36), muted olive and steel bodies, warm
fire colours. Side views face right; the game mirrors them for the other side. Run it again
after a change; it rewrites every file."""
import math
import os

RIM = "#1f2a36"
STEEL = "#8d98a3"
STEEL_DARK = "#5c6873"
DECK = "#b59b6a"
OLIVE = "#6f7548"
OLIVE_LIGHT = "#8c915e"
GLASS = "#bcd7e6"
SEA = "#2c6b8f"
SEA_DEEP = "#1d4f6e"
SAND = "#d8c58e"


def svg(w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <!-- {note} -->\n{body}</svg>\n')


def p(d, fill, rim=RIM, width=2, extra=""):
    return f'  <path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="{width}" stroke-linejoin="round"{extra}/>\n'


def e(cx, cy, rx, ry, fill, rim=RIM, width=2, extra=""):
    stroke = f' stroke="{rim}" stroke-width="{width}"' if rim else ""
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{stroke}{extra}/>\n'


def r(x, y, w, h, fill, rim=RIM, width=2, rx=0):
    stroke = f' stroke="{rim}" stroke-width="{width}"' if rim else ""
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{stroke}/>\n'


# --- aircraft: 128 x 64, nose to the right ---

def aircraft(kind):
    b = ""
    body = STEEL if kind in ("jet", "flying_boat", "heavy_bomber", "transport") else OLIVE_LIGHT
    if kind == "biplane":
        b += p("M30 22 L104 22", "none", width=3)
        b += p("M22 31 C40 24 90 24 106 30 L106 36 C90 40 40 40 22 35 Z", body)
        b += p("M14 26 L24 16 L30 31 Z", body)
        b += r(38, 18, 52, 5, OLIVE, rx=2)
        b += r(40, 38, 50, 5, OLIVE, rx=2)
        b += p("M50 23 L48 38 M80 23 L82 38", "none", width=2)
        b += e(86, 27, 6, 3, GLASS)
        b += e(110, 33, 3, 12, "#2a2f33", rim=None, extra=' fill-opacity="0.45"')
        return svg(128, 64, b, "A biplane, side on.")
    if kind == "jet":
        b += p("M12 30 C40 24 96 24 118 32 C96 40 40 40 12 36 Z", body)
        b += p("M12 30 L22 14 L34 29 Z", body)
        b += p("M44 34 L78 34 L64 44 L48 44 Z", STEEL_DARK)
        b += e(92, 28, 9, 4, GLASS)
        b += e(118, 32, 3, 2, "#2a2f33", rim=None)
        return svg(128, 64, b, "A jet, side on.")
    if kind == "flying_boat":
        b += p("M10 30 C30 24 96 20 118 30 C112 40 96 46 70 46 C44 46 20 42 10 36 Z", body)
        b += p("M10 30 L18 10 L30 28 Z", body)
        b += r(30, 14, 70, 5, STEEL_DARK, rx=2)
        b += e(50, 19, 9, 4, STEEL_DARK)
        b += e(78, 19, 9, 4, STEEL_DARK)
        b += e(100, 27, 6, 3, GLASS)
        b += p("M40 44 L40 52 M96 40 L96 50", "none", width=2)
        return svg(128, 64, b, "A flying boat: a deep hull under a high wing.")
    if kind == "floatplane":
        b += p("M18 28 C40 22 94 22 110 28 L110 34 C94 38 40 38 18 33 Z", body)
        b += p("M12 24 L22 12 L30 29 Z", body)
        b += r(40, 30, 50, 5, OLIVE, rx=2)
        b += e(86, 26, 7, 3, GLASS)
        b += p("M46 36 L44 46 M82 36 L84 46", "none", width=2)
        b += p("M34 46 L100 46 C96 52 40 52 34 48 Z", STEEL)
        b += e(112, 31, 3, 12, "#2a2f33", rim=None, extra=' fill-opacity="0.45"')
        return svg(128, 64, b, "A float plane on its main float.")
    heavy = kind == "heavy_bomber"
    twin = kind in ("bomber", "twin_fighter", "transport") or heavy
    length = 104 if twin else 92
    b += p(f"M12 28 C36 {21 if twin else 23} {length - 12} {21 if twin else 23} {length + 10} 30 "
           f"C{length - 12} 39 36 39 12 35 Z", body)
    b += p("M10 28 L20 8 L34 28 Z" if twin else "M14 27 L24 13 L34 28 Z", body)
    b += p("M18 33 L38 33 L30 39 Z", body, width=1.5)
    b += p(f"M{length * 0.42:.0f} 33 L{length * 0.72:.0f} 33 L{length * 0.62:.0f} 43 "
           f"L{length * 0.46:.0f} 43 Z", OLIVE if body == OLIVE_LIGHT else STEEL_DARK)
    if twin:
        for x in ([50, 78] if not heavy else [44, 62, 80]):
            b += e(x, 34, 8, 4, STEEL_DARK)
    b += e(length - 6, 27, 8 if twin else 6, 3.5, GLASS)
    if kind == "torpedo_bomber":
        b += r(44, 42, 26, 4, STEEL_DARK, rx=2)
    if kind == "dive_bomber":
        b += p("M52 41 L58 47 M66 41 L72 47", "none", width=2)
    if kind == "attack":
        b += r(38, 24, 26, 8, STEEL_DARK, rx=2)
    if not twin or kind == "twin_fighter":
        b += e(length + 12, 31, 3, 12, "#2a2f33", rim=None, extra=' fill-opacity="0.45"')
    notes = {"fighter": "A single-engined fighter.", "dive_bomber": "A dive bomber with its brakes.",
             "torpedo_bomber": "A torpedo bomber, its torpedo slung under.",
             "bomber": "A twin-engined bomber.", "heavy_bomber": "A four-engined bomber.",
             "transport": "A twin-engined transport.", "twin_fighter": "A twin-engined fighter.",
             "attack": "An armoured ground-attack aircraft."}
    return svg(128, 64, b, notes[kind])


# --- ships: 256 x 64, bow to the right ---

def ship(kind):
    b = ""
    hull = STEEL
    if kind == "submarine":
        b += p("M20 40 C40 34 200 34 236 40 C210 48 40 48 20 44 Z", STEEL_DARK)
        b += p("M110 36 L116 22 L140 22 L144 36 Z", STEEL_DARK)
        return svg(256, 64, b, "A submarine on the surface.")
    if kind in ("merchant", "auxiliary"):
        b += p("M14 36 L236 36 L224 52 L26 52 Z", "#6b5a48" if kind == "merchant" else hull)
        b += r(40, 26, 40, 10, "#d9d2c0")
        b += r(150, 22, 46, 14, "#d9d2c0")
        b += r(168, 10, 10, 12, "#3b3f44")
        b += p("M100 36 L100 14 M128 36 L128 16", "none", width=2)
        return svg(256, 64, b, "A merchant steamer." if kind == "merchant" else "An oiler or tender.")
    if kind == "landing_craft":
        b += p("M30 38 L220 38 L230 30 L236 30 L226 52 L36 52 Z", OLIVE)
        b += r(44, 30, 24, 8, OLIVE_LIGHT)
        for x in range(90, 200, 18):
            b += e(x, 34, 4, 4, "#6d6a4d", width=1.5)
        return svg(256, 64, b, "A landing craft with its troops.")
    if kind == "carrier":
        b += p("M10 38 L246 38 L226 54 L34 54 Z", hull)
        b += r(6, 30, 244, 8, DECK)
        b += r(150, 14, 22, 16, STEEL_DARK)
        b += r(156, 6, 8, 8, "#3b3f44")
        return svg(256, 64, b, "An aircraft carrier: flight deck and island.")
    big = kind == "battleship"
    top = 30 if big else 34
    b += p(f"M8 {top} L248 {top - 4} L232 54 L30 54 Z", hull)
    if big:
        b += r(100, 14, 56, 16, STEEL_DARK)
        b += r(118, 2, 14, 12, STEEL_DARK)
        b += r(140, 6, 10, 10, "#3b3f44")
        for x, w in ((180, 26), (210, 22), (46, 26), (72, 22)):
            b += r(x, 22, w, 8, STEEL, rx=3)
        b += p("M206 24 L240 22 M234 24 L250 22 M46 24 L14 22", "none", width=3)
    elif kind == "cruiser":
        b += r(104, 20, 44, 14, STEEL_DARK)
        b += r(150, 12, 9, 10, "#3b3f44")
        b += r(118, 10, 10, 10, STEEL_DARK)
        for x in (176, 200, 56, 80):
            b += r(x, 26, 18, 8, STEEL, rx=3)
        b += p("M194 28 L222 26 M56 28 L30 26", "none", width=2.5)
    elif kind == "destroyer":
        b += r(150, 24, 26, 10, STEEL_DARK)
        b += r(112, 18, 10, 16, "#3b3f44")
        b += r(90, 20, 10, 14, "#3b3f44")
        b += r(190, 28, 14, 6, STEEL, rx=2)
        b += r(50, 28, 14, 6, STEEL, rx=2)
    else:  # escorts, minesweepers, patrol boats, gunboats
        b += r(130, 22, 30, 12, STEEL_DARK)
        b += r(116, 14, 10, 12, "#3b3f44")
        b += r(186, 28, 14, 6, STEEL, rx=2)
    notes = {"battleship": "A battleship with its turrets fore and aft.",
             "cruiser": "A cruiser.", "destroyer": "A destroyer: two funnels and light guns.",
             "escort": "A small escort, sweeper or patrol boat."}
    return svg(256, 64, b, notes[kind])


# --- ground figures: 96 x 64, facing right ---

def soldiers(uniform, helmet, hat=None):
    b = ""
    for k, (x, y) in enumerate(((22, 30), (48, 24), (72, 32))):
        b += p(f"M{x} {y + 10} L{x + 24} {y + 2}", "none", rim="#3b2f22", width=2.5)  # rifle
        b += r(x - 6, y + 4, 12, 18, uniform, rx=4)
        b += r(x - 6, y + 20, 5, 10, uniform, rx=2)
        b += r(x + 1, y + 20, 5, 10, uniform, rx=2)
        b += e(x, y, 6, 6, "#d8b48a", width=1.5)
        if hat == "flat":
            b += e(x, y - 4, 10, 3, helmet, width=1.5)
        elif hat == "slouch":
            b += e(x, y - 4, 10, 3, helmet, width=1.5)
            b += p(f"M{x - 10} {y - 4} L{x - 6} {y - 10}", "none", width=2)
        elif hat == "cap":
            b += p(f"M{x - 6} {y - 2} L{x - 6} {y - 8} L{x + 6} {y - 8} L{x + 9} {y - 2} Z", helmet, width=1.5)
        else:
            b += p(f"M{x - 7} {y - 1} C{x - 7} {y - 10} {x + 7} {y - 10} {x + 7} {y - 1} Z", helmet, width=1.5)
    return b


def ground(kind):
    if kind.startswith("infantry_") and kind != "infantry_fallen":
        looks = {"axis": ("#9a8a52", "#7b6f40", None), "allied": ("#66703e", "#505a30", None),
                 "british": ("#8a7650", "#6c6040", "flat"), "chinese": ("#6f7d8c", "#56636f", "cap"),
                 "australian": ("#8d6f46", "#74603c", "slouch")}
        u, h, hat = looks[kind[9:]]
        return svg(96, 64, soldiers(u, h, hat), f"An infantry squad ({kind[9:]}).")
    b = ""
    if kind == "infantry_fallen":
        for x, y in ((20, 50), (50, 54), (74, 48)):
            b += r(x - 12, y - 4, 24, 8, "#5a5a48", rx=4)
            b += e(x + 14, y, 5, 4, "#8c7a64", width=1.5)
        return svg(96, 64, b, "The fallen of a squad.")
    if kind in ("gun_axis", "gun_allied"):
        body = "#7b6f40" if kind == "gun_axis" else "#505a30"
        b += p("M20 44 L50 30 L90 22 L90 28 L52 38 L28 50 Z", body)
        b += p("M30 40 L8 56", "none", width=4)
        b += e(40, 48, 11, 11, "#3b3f44")
        b += e(40, 48, 4, 4, STEEL)
        return svg(96, 64, b, "A field gun.")
    if kind == "truck":
        b += r(6, 22, 54, 26, "#6d7242", rx=3)
        b += p("M60 30 L78 30 L88 40 L88 48 L60 48 Z", "#5b6038")
        b += r(66, 33, 10, 7, GLASS)
        for x in (20, 44, 76):
            b += e(x, 50, 8, 8, "#2a2f33")
        return svg(96, 64, b, "A lorry.")
    if kind == "horse":
        b += p("M50 26 C60 22 76 22 80 26 L90 18 L94 24 L84 32 L80 40 L76 54 L72 54 L72 42 L58 42 L56 54 L52 54 L52 40 Z", "#7a5538")
        b += r(6, 30, 36, 14, "#8a7650", rx=3)
        b += e(18, 48, 8, 8, "#4a3a2a")
        b += p("M42 36 L54 34", "none", width=2)
        return svg(96, 64, b, "A horse-drawn column's wagon.")
    if kind == "wreck":
        b += p("M8 46 L20 34 L66 32 L86 42 L80 54 L14 54 Z", "#3a3633")
        b += p("M40 32 L46 22 L58 24 L54 32 Z", "#2e2a27")
        b += p("M58 26 L80 14", "none", rim="#2e2a27", width=4)
        return svg(96, 64, b, "A burnt-out vehicle.")
    if kind == "sandbags":
        b = ""
        for k in range(5):
            b += e(10 + k * 19, 26, 10, 6, "#b39d6b", width=1.5)
        for k in range(4):
            b += e(19 + k * 19, 16, 10, 6, "#c4ae7c", width=1.5)
        return svg(96, 36, b, "A low wall of sandbags.")
    # Armour.
    body = {"light_tank": OLIVE, "medium_tank": "#616b40", "heavy_tank": "#55603a",
            "armoured_car": "#6d7242", "amphibious": "#5e6c52"}[kind]
    if kind == "armoured_car":
        b += p("M8 40 L16 26 L80 26 L90 40 Z", body)
        b += r(34, 16, 26, 10, body, rx=3)
        b += p("M60 20 L84 20", "none", width=3)
        for x in (22, 72):
            b += e(x, 46, 9, 9, "#2a2f33")
        return svg(96, 64, b, "An armoured car.")
    hull_top = 30 if kind != "heavy_tank" else 26
    if kind == "amphibious":
        b += p("M4 30 L92 30 L84 46 L10 46 Z", body)
    b += r(8, 40, 80, 16, "#3b3f44", rx=8)
    for x in range(16, 84, 12):
        b += e(x, 48, 5, 5, "#6d747a", width=1.5)
    b += p(f"M10 40 L16 {hull_top} L80 {hull_top} L88 40 Z", body)
    tw = {"light_tank": 22, "medium_tank": 30, "heavy_tank": 36, "amphibious": 22}[kind]
    b += r(40 - tw / 2 + 8, hull_top - 12, tw, 12, body, rx=4)
    gun = {"light_tank": 22, "medium_tank": 34, "heavy_tank": 42, "amphibious": 20}[kind]
    b += p(f"M{48 + tw / 2} {hull_top - 7} L{48 + tw / 2 + gun} {hull_top - 7}", "none", width=4)
    notes = {"light_tank": "A light tank or tankette.", "medium_tank": "A medium tank.",
             "heavy_tank": "A heavy tank.", "amphibious": "An amphibious tank or tractor."}
    return svg(96, 64, b, notes[kind])


# --- terrain: the scenes are framed on 1800 x 1040, sea on the left, the coast near x = 950 ---
#
# The landscape layout widens the replay's view past that frame, most above and below it in
# the air battle. Each backdrop's top edge runs on into its bottom edge (the coast, the beach
# and the scatter of waves, woods, fields and houses wrap round; the snow keeps clear of both
# edges), so the replay lays the same picture again above and below it with no seam; and a
# narrow margin left and right carries the sea and the land on for wide screens.

TERRAIN_W, TERRAIN_H = 1800, 1040
TERRAIN_MX = 90


def framed_svg(x0, y0, w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x0} {y0} {w} {h}">\n  <!-- {note} -->\n{body}</svg>\n')


def continued(items, period, sideways, frame):
    """The items (each a box (x0, y0, x1, y1) and a function drawing it moved by dx, dy) as
    they are, with copies moved sideways by whole periods (i in `sideways`) that reach into
    the margins left or right of the frame (x0 to x1); then every item that crosses the top or
    the bottom edge again on the other side, so the picture wraps round from top to bottom."""
    x0, x1, mx0, mx1 = frame
    placed = [(box, draw, 0) for box, draw in items]
    for i in sideways:
        dx = i * period
        for (a, b, c, d), draw in items:
            if c + dx < mx0 or a + dx > mx1 or (a + dx >= x0 and c + dx <= x1):
                continue
            placed.append(((a + dx, b, c + dx, d), draw, dx))
    out = ""
    for (a, b, c, d), draw, dx in placed:
        out += draw(dx, 0)
        if b < 0:
            out += draw(dx, TERRAIN_H)
        if d > TERRAIN_H:
            out += draw(dx, -TERRAIN_H)
    return out


def terrain_frame():
    return (0, TERRAIN_W, -TERRAIN_MX, TERRAIN_W + TERRAIN_MX)


def wave(x, y):
    return ((x, y - 8, x + 48, y + 8),
            lambda dx, dy: f'  <path d="M{x + dx} {y + dy} q12 -8 24 0 q12 8 24 0" fill="none" '
                           f'stroke="#4f8db0" stroke-width="3" stroke-linecap="round"/>\n')


# The coast from the top edge to the bottom one; it leaves the bottom heading as it enters the
# top, at the same x, so the picture below carries it on. The beach lies 20 to its left.
COAST = ("950 0 C900 160 1010 300 940 460 C892 572 952.8 696.8 948.3 885.6 "
         "C946.6 956.4 967.5 984 950 1040")


def shore(dx, right):
    """The shore's outline, dx to the right of the coast: in along the coast's heading from
    above the picture, down the coast, out below it and round outside the picture."""
    def shifted(token):
        lead = "C" if token.startswith("C") else ""
        return lead + f"{float(token[len(lead):]) + dx:g}"
    moved = " ".join(shifted(v) if k % 2 == 0 else v for k, v in enumerate(COAST.split()))
    top, bottom = -20, TERRAIN_H + 20
    return (f"M{956.25 + dx:g} {top} L{moved} L{943.75 + dx:g} {bottom} "
            f"L{right} {bottom} L{right} {top} Z")


def terrain(kind):
    w, h, mx = TERRAIN_W, TERRAIN_H, TERRAIN_MX
    frame = terrain_frame()
    # The sea runs a little past the picture's edges, so its border pixels are whole.
    b = f'  <rect x="{-mx - 10}" y="-10" width="{w + 2 * mx + 20}" height="{h + 20}" fill="{SEA}"/>\n'
    b += continued([wave((k * 173) % 900 + 20, (k * 97) % 1000 + 20) for k in range(40)],
                   900, (-1,), frame)
    if kind == "ocean":
        b += f'  <rect x="{-mx - 10}" y="-10" width="{w + 2 * mx + 20}" height="{h + 20}" fill="{SEA_DEEP}" fill-opacity="0.25"/>\n'
        b += continued([wave((k * 211) % 880 + 900, (k * 131) % 1000 + 20) for k in range(30)],
                       880, (1,), frame)
        return framed_svg(-mx, 0, w + 2 * mx, h, b, "Open ocean.")
    land = {"tropical": "#6f9a4a", "temperate": "#8ea35c", "dry": "#c9b074", "city": "#9c9a7c",
            "northern": "#7e9168"}[kind]
    # The land's outline runs round outside the picture, so its rim draws along the coast only.
    right = w + mx + 10
    b += p(shore(-20, right), SAND, rim="none", width=0)
    b += p(shore(0, right), land, rim="#5b6b3e", width=3)
    items, period = [], None
    if kind == "tropical":
        def tree(x, y):
            return ((x - 34, y - 26, x + 42, y + 28),
                    lambda dx, dy: e(x + dx, y + dy, 34, 26, "#4d7a36", rim="#3c5f2a", width=2)
                    + e(x + dx + 18, y + dy + 10, 24, 18, "#5b8a3e", rim=None))
        items = [tree(1040 + (k * 149) % 720, 60 + (k * 83) % 920) for k in range(26)]
        period = 720
    elif kind == "temperate":
        def field(x, y, colour):
            return ((x - 1, y - 1, x + 211, y + 281),
                    lambda dx, dy: r(x + dx, y + dy, 210, 280, colour, rim="#6d7d46", width=2))

        def wood(x, y):
            return ((x - 22, y - 22, x + 22, y + 22),
                    lambda dx, dy: e(x + dx, y + dy, 22, 22, "#557a38", rim=None))
        b += continued([field(1000 + (k % 3) * 250, 60 + (k // 3) * 330,
                              ["#9bb066", "#a7a85e", "#86a057"][k % 3]) for k in range(9)],
                       750, (1,), frame)
        items = [wood(1100 + (k * 137) % 650, 120 + (k * 211) % 800) for k in range(10)]
        period = 650
    elif kind == "dry":
        def dune(x, y):
            return ((x - 60, y - 18, x + 60, y + 48),
                    lambda dx, dy: e(x + dx, y + dy, 60, 18, "#b89a5e", rim=None)
                    + e(x + dx + 40, y + dy + 40, 8, 8, "#7c8a4a", rim=None))
        items = [dune(1020 + (k * 173) % 740, 70 + (k * 113) % 900) for k in range(14)]
        period = 740
    elif kind == "city":
        def house(x, y, colour):
            return ((x - 1, y - 1, x + 97, y + 141),
                    lambda dx, dy: r(x + dx, y + dy, 96, 140, colour, rim="#6e6450", width=2)
                    + r(x + dx + 12, y + dy + 12, 72, 20, "#8a5a44", rim=None))
        items = [house(1010 + (k % 6) * 128, 40 + (k // 6) * 200,
                       ["#b9a98a", "#a89a7e", "#c4b292"][k % 3]) for k in range(30)]
        period = 768
    elif kind == "northern":
        def pine(x, y):
            return ((x - 19, y - 31, x + 19, y + 15),
                    lambda dx, dy: p(f"M{x + dx} {y + dy - 30} L{x + dx + 18} {y + dy + 14} "
                                     f"L{x + dx - 18} {y + dy + 14} Z", "#3f6448", rim="#2f4a36",
                                     width=2))
        items = [pine(1030 + (k * 131) % 740, 60 + (k * 89) % 920) for k in range(30)]
        period = 740
    b += continued(items, period, (1,), frame)
    notes = {"tropical": "A tropical coast: jungle behind the beach.",
             "temperate": "A temperate coast with fields and woods.",
             "dry": "A dry coast: scrub and dunes.", "city": "A coastal town.",
             "northern": "A northern coast with pines."}
    return framed_svg(-mx, 0, w + 2 * mx, h, b, notes[kind])


def craters():
    b = ""
    for k in range(16):
        x = 40 + (k * 137) % 520
        y = 30 + (k * 89) % 280
        rad = 14 + (k * 7) % 16
        b += e(x, y, rad, rad * 0.7, "#4a4034", rim="#2f2a22", width=2, extra=' fill-opacity="0.8"')
        b += e(x - 3, y - 2, rad * 0.5, rad * 0.35, "#2f2a22", rim=None, extra=' fill-opacity="0.7"')
    return svg(600, 340, b, "Shell and bomb craters over a battered place.")


def snow_cover():
    """Snow over the backdrop's land half and its margin on the right. The drifts keep clear
    of the top and bottom edges: the cover is laid again above and below, overlapping by a
    hair, and snow there would show twice as a bright line."""
    half, mx = TERRAIN_W // 2, TERRAIN_MX

    def drift(x, y):
        y = min(max(y, 52), TERRAIN_H - 52)
        return ((x - 90, y - 50, x + 90, y + 50),
                lambda dx, dy: e(x + dx, y + dy, 90, 50, "#ffffff", rim=None,
                                 extra=' fill-opacity="0.55"'))
    b = continued([drift(40 + (k * 157) % 820, 40 + (k * 113) % 960) for k in range(22)],
                  820, (1,), (0, half, 0, half + mx))
    return framed_svg(0, 0, half + mx, TERRAIN_H, b, "Drifts of snow over the land.")


# --- effects ---

def fx(kind):
    if kind == "explosion":
        pts = []
        for k in range(16):
            a = k * math.pi / 8
            rad = 30 if k % 2 == 0 else 16
            pts.append(f"{32 + rad * math.cos(a):.1f} {32 + rad * math.sin(a):.1f}")
        b = p("M" + " L".join(pts) + " Z", "#f29a38", rim="#b8501f", width=2)
        b += e(32, 32, 12, 12, "#ffe07a", rim=None)
        return svg(64, 64, b, "A burst of flame.")
    if kind == "splash":
        b = p("M32 60 C20 40 22 20 32 4 C42 20 44 40 32 60 Z", "#ffffff", rim="#cfe3ee", width=2)
        b += p("M12 60 C8 48 10 38 16 30 C20 40 20 50 18 60 Z", "#ffffff", rim="#cfe3ee", width=1.5)
        b += p("M52 60 C56 48 54 38 48 30 C44 40 44 50 46 60 Z", "#ffffff", rim="#cfe3ee", width=1.5)
        return svg(64, 64, b, "A column of spray.")
    if kind == "bomb":
        b = p("M32 6 C42 14 42 40 32 52 C22 40 22 14 32 6 Z", "#3b3f44")
        b += p("M24 52 L40 52 L36 60 L28 60 Z", "#5c6873")
        return svg(64, 64, b, "A falling bomb.")
    if kind == "torpedo":
        b = p("M4 28 L52 28 C60 28 62 36 52 36 L4 36 Z", "#5c6873")
        b += p("M4 24 L10 32 L4 40 Z", "#3b3f44")
        return svg(64, 64, b, "A torpedo.")
    if kind == "rocket":
        b = p("M4 28 L50 28 L60 32 L50 36 L4 36 Z", "#6d747a")
        b += p("M4 26 L12 32 L4 38 Z", "#ffb347", rim="#d06a1f")
        return svg(64, 64, b, "A rocket with its flame.")
    if kind == "tracer":
        b = ('  <defs><linearGradient id="t" x1="0" y1="0" x2="64" y2="0" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#ffffff" stop-opacity="1"/></linearGradient></defs>\n'
             '  <rect x="0" y="29" width="64" height="6" rx="3" fill="url(#t)"/>\n')
        return svg(64, 64, b, "A tracer streak, white so the effect tints it.")
    if kind == "parachute":
        b = p("M8 26 C8 6 56 6 56 26 C48 22 40 22 32 26 C24 22 16 22 8 26 Z", "#e6e1d0")
        b += p("M8 26 L30 50 M56 26 L34 50 M32 26 L32 50", "none", width=1.5)
        b += r(28, 48, 8, 12, "#66703e", width=1.5, rx=3)
        return svg(64, 64, b, "A paratrooper under his canopy.")
    if kind == "mine":
        b = ""
        for a in range(0, 360, 45):
            x = 32 + 24 * math.cos(math.radians(a))
            y = 32 + 24 * math.sin(math.radians(a))
            b += p(f"M32 32 L{x:.1f} {y:.1f}", "none", width=3)
        b += e(32, 32, 16, 16, "#3b3f44")
        return svg(64, 64, b, "A sea mine.")
    if kind == "rain":
        b = '  <path d="M40 4 L24 60" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>\n'
        return svg(64, 64, b, "A streak of rain.")
    if kind == "snow":
        b = e(32, 32, 22, 22, "#ffffff", rim=None)
        return svg(64, 64, b, "A snowflake.")
    if kind == "sink_mask":
        # Alpha falls from 1 at the keel to 0.75 at the mast head: as the cut-off falls the
        # mask rises over the hull from the waterline up.
        b = ('  <defs><linearGradient id="m" x1="0" y1="64" x2="0" y2="0" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
             '<stop offset="1" stop-color="#ffffff" stop-opacity="0.75"/></linearGradient></defs>\n'
             '  <rect width="256" height="64" fill="url(#m)"/>\n')
        return svg(256, 64, b, "The sinking mask: a gradient of cover, keel to mast.")
    if kind == "mushroom":
        b = p("M26 60 L28 30 L36 30 L38 60 Z", "#d8c4a8", rim="#9a8468")
        b += e(32, 22, 26, 16, "#e8d6bc", rim="#9a8468")
        b += e(32, 22, 14, 8, "#fff1d6", rim=None)
        return svg(64, 64, b, "The cloud of a nuclear bomb.")
    raise KeyError(kind)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "art", "replay")
    pictures = {}
    for k in ("fighter", "jet", "biplane", "twin_fighter", "dive_bomber", "torpedo_bomber",
              "bomber", "heavy_bomber", "transport", "flying_boat", "floatplane", "attack"):
        pictures[f"aircraft/{k}"] = aircraft(k)
    for k in ("carrier", "battleship", "cruiser", "destroyer", "escort", "submarine",
              "auxiliary", "merchant", "landing_craft"):
        pictures[f"ships/{k}"] = ship(k)
    for k in ("infantry_axis", "infantry_allied", "infantry_british", "infantry_chinese",
              "infantry_australian", "infantry_fallen", "gun_axis", "gun_allied", "truck",
              "horse", "light_tank", "medium_tank", "heavy_tank", "armoured_car", "amphibious",
              "wreck", "sandbags"):
        pictures[f"ground/{k}"] = ground(k)
    for k in ("tropical", "temperate", "dry", "city", "ocean", "northern"):
        pictures[f"terrain/{k}"] = terrain(k)
    pictures["terrain/craters"] = craters()
    pictures["terrain/snow_cover"] = snow_cover()
    # Smoke, fire, flak, dust and flashes are the renderer's own soft dots, tinted.
    for k in ("explosion", "splash", "bomb", "torpedo", "rocket", "tracer", "parachute", "mine",
              "rain", "snow", "sink_mask", "mushroom"):
        pictures[f"fx/{k}"] = fx(k)
    for name, text in pictures.items():
        path = os.path.join(out, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".tmp", "w") as f:
            f.write(text)
        os.replace(path + ".tmp", path)
    print(f"{len(pictures)} pictures in {os.path.normpath(out)}")


if __name__ == "__main__":
    main()

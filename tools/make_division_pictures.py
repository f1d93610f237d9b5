#!/usr/bin/env python3
"""Writes one picture per division picture number into data/art/units/divisions/
(division_N.svg), the pictures of the unit details window's division panel.

Each picture is built from parts: the nation's look (uniform colour, headgear, skin, the
colours of its pennant) and the branch (riflemen, tanks, horsemen, guns, engineers, AA guns,
a fortification, paratroops, naval infantry, guerrillas, garrison, militia). The size of the
formation shows as the number of figures and as the echelon bars and crosses above them.
The style is that of the other details pictures (details_*.svg): the pale sky over a sand
band, the ink colour for rims, the team's colour for the echelon marks.

The table below lists every picture number the division catalogue uses
(src/catalogues/air_ground/division_dictionary.cpp), with the look and branch of the types
that use it. A number several nations share takes the look of its main user. Run it again
after changing a drawing or the table; it rewrites every file."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The shapes the details pictures share, and their palette.
from make_unit_pictures import INK, LAND, PAPER, SKY, TEAMS, circle, ellipse, poly, rect  # noqa: E402

LAND_DARK = "#B3A57A"
W, H = 480, 240

SKIN = {"light": "#E3B48C", "mid": "#C98E5E", "dark": "#8A5A38"}
WOOD = "#7A5533"
STEEL = "#6E767C"
CONCRETE = "#A7A394"
CANVAS = "#F1ECDC"
LEAF = "#4F6B3A"
LEAF_DARK = "#3B5229"

# Nation looks: uniform, headgear, skin, pennant colours, team.
LOOKS = {
    "japan": ("#8C8150", "japanese", "light", ("#FFFFFF", "#BC2A2A"), "axis"),
    "japan_navy": ("#5E6B4A", "japanese_navy", "light", ("#FFFFFF", "#BC2A2A"), "axis"),
    "japan_volunteer": ("#6B6557", "hachimaki", "light", ("#FFFFFF", "#BC2A2A"), "axis"),
    "manchukuo": ("#7E6A45", "cap", "light", ("#D9B93B", "#3A6B3A"), "axis"),
    "mengjiang": ("#6F5E45", "fur", "light", ("#D9B93B", "#2F5F9A"), "axis"),
    "thailand": ("#7D7A50", "cap", "mid", ("#2E3D8C", "#C62F35"), "axis"),
    "azad_hind": ("#9A8658", "turban", "mid", ("#E2892A", "#2F7A3A"), "axis"),
    "rgc": ("#86805F", "cap", "light", ("#D9B93B", "#1F3F7A"), "axis"),
    "peta": ("#7F7A55", "cap", "mid", ("#C62F35", "#FFFFFF"), "axis"),
    "burma_axis": ("#857752", "cap", "mid", ("#D9B93B", "#2F7A3A"), "axis"),
    "philippines_axis": ("#8A7E55", "cap", "mid", ("#2F4A9A", "#C62F35"), "axis"),
    "germany": ("#646B5F", "german", "light", ("#1F1F1F", "#C62F35"), "axis"),
    "vichy": ("#A89866", "adrian", "light", ("#2F4A9A", "#C62F35"), "axis"),
    "britain": ("#9A8A5E", "brodie", "light", ("#22366E", "#C62F35"), "allied"),
    "india": ("#A08A5A", "turban", "mid", ("#22366E", "#C62F35"), "allied"),
    "gurkha": ("#8F8258", "terai", "mid", ("#22366E", "#2F7A3A"), "allied"),
    "burma_rifles": ("#948459", "terai", "mid", ("#22366E", "#D9B93B"), "allied"),
    "malay": ("#9C8C5F", "songkok", "mid", ("#22366E", "#D9B93B"), "allied"),
    "africa": ("#A28E5E", "fez", "dark", ("#22366E", "#C62F35"), "allied"),
    "commando": ("#7F7A55", "beret", "light", ("#22366E", "#C62F35"), "allied"),
    "australia": ("#8E7F55", "slouch", "light", ("#22366E", "#D9B93B"), "allied"),
    "papua": ("#8E7F55", "bare", "dark", ("#22366E", "#D9B93B"), "allied"),
    "new_zealand": ("#8A7B52", "lemon_squeezer", "light", ("#1F2F66", "#C62F35"), "allied"),
    "canada": ("#7F7449", "brodie", "light", ("#C62F35", "#FFFFFF"), "allied"),
    "us": ("#6B6F44", "m1", "light", ("#2F4A9A", "#FFFFFF"), "allied"),
    "us_marine": ("#556245", "m1_cover", "light", ("#B8302F", "#D9B93B"), "allied"),
    "dutch": ("#6F7A62", "dutch", "light", ("#E2892A", "#2F4A9A"), "allied"),
    "china": ("#6D7B86", "german", "light", ("#1F3F7A", "#C62F35"), "allied"),
    "china_cap": ("#6D7B86", "cap", "light", ("#1F3F7A", "#C62F35"), "allied"),
    "china_communist": ("#7A8568", "star_cap", "light", ("#C62F35", "#D9B93B"), "allied"),
    "philippines": ("#A39469", "brodie", "mid", ("#2F4A9A", "#C62F35"), "allied"),
    "philippine_guerrilla": ("#6E6A4E", "bare", "mid", ("#2F4A9A", "#C62F35"), "allied"),
    "mongolia": ("#7B6B4A", "fur", "light", ("#C62F35", "#2F4A9A"), "allied"),
    "ussr": ("#7B7448", "soviet", "light", ("#C62F35", "#D9B93B"), "allied"),
    "france": ("#A89866", "adrian", "light", ("#2F4A9A", "#FFFFFF"), "allied"),
    "free_thai": ("#6F6C4E", "cap", "mid", ("#2E3D8C", "#FFFFFF"), "allied"),
    "viet_minh": ("#6C6A52", "pith", "mid", ("#C62F35", "#D9B93B"), "allied"),
    "korea": ("#6F6A52", "cap", "light", ("#FFFFFF", "#2F4A9A"), "allied"),
    "mexico": ("#8D8A64", "cap", "mid", ("#2F7A3A", "#C62F35"), "allied"),
    "aus_militia": ("#8E7F55", "slouch", "light", ("#22366E", "#D9B93B"), "allied"),
}

# Echelons: the marks above the figures and how many figures stand for the formation.
ECHELONS = {"corps": ("XXX", 3), "division": ("XX", 3), "brigade": ("X", 2),
            "regiment": ("III", 2), "battalion": ("II", 1)}

# picture number: (look, branch, echelon, what it shows)
TABLE = {
    0: ("japan", "rifle", "division", "Japanese infantry division"),
    1: ("japan", "rifle", "brigade", "Japanese independent mixed brigade"),
    2: ("japan", "tank", "regiment", "Japanese tank regiment"),
    3: ("britain", "rifle", "division", "British infantry"),
    4: ("india", "rifle", "division", "Indian infantry division"),
    5: ("britain", "tank", "brigade", "British armoured brigade"),
    6: ("australia", "rifle", "division", "Australian infantry"),
    7: ("india", "rifle", "brigade", "Indian infantry brigade"),
    8: ("australia", "tank", "regiment", "Australian and New Zealand armour"),
    9: ("dutch", "rifle", "division", "Dutch (KNIL) infantry"),
    10: ("new_zealand", "rifle", "division", "New Zealand infantry"),
    11: ("us", "rifle", "division", "US infantry"),
    12: ("us_marine", "naval", "division", "US Marines"),
    13: ("us", "tank", "battalion", "US armoured battalion"),
    14: ("japan_volunteer", "militia", "corps", "Japanese Volunteer Fighting Corps"),
    15: ("china_cap", "rifle", "division", "Chinese Nationalist infantry"),
    16: ("china_communist", "rifle", "division", "Chinese Communist infantry"),
    17: ("philippines", "rifle", "division", "Philippine Army infantry"),
    19: ("canada", "rifle", "division", "Canadian infantry"),
    20: ("manchukuo", "rifle", "division", "Manchukuo infantry"),
    21: ("thailand", "rifle", "division", "Thai infantry"),
    22: ("azad_hind", "rifle", "division", "Indian National Army infantry"),
    23: ("mengjiang", "cavalry", "division", "Mengjiang cavalry"),
    24: ("mongolia", "cavalry", "division", "Mongolian cavalry"),
    25: ("ussr", "rifle", "division", "Soviet rifle troops"),
    26: ("ussr", "tank", "division", "Soviet tank troops"),
    27: ("japan_navy", "naval", "brigade", "Japanese naval landing forces (SNLF)"),
    28: ("us", "engineer", "brigade", "US naval construction (Seabees)"),
    29: ("japan", "engineer", "brigade", "Japanese engineers"),
    30: ("britain", "engineer", "battalion", "Commonwealth and Soviet engineers"),
    31: ("china", "engineer", "brigade", "Chinese construction troops"),
    32: ("japan", "aa", "regiment", "Japanese anti-aircraft"),
    33: ("japan", "garrison", "brigade", "Japanese garrison"),
    34: ("britain", "garrison", "brigade", "Allied garrison"),
    35: ("japan", "fortress", "brigade", "Fortress troops"),
    36: ("china", "rifle", "corps", "Chinese Nationalist corps"),
    37: ("gurkha", "rifle", "brigade", "Gurkha brigade"),
    38: ("australia", "cavalry", "brigade", "Allied cavalry"),
    39: ("ussr", "cavalry", "division", "Soviet cavalry"),
    40: ("japan", "cavalry", "brigade", "Japanese and Thai cavalry"),
    53: ("japan", "gun", "regiment", "Japanese artillery"),
    55: ("india", "gun", "regiment", "Indian mountain guns"),
    56: ("us", "gun", "regiment", "US field artillery"),
    57: ("britain", "rifle", "battalion", "Commonwealth battalion"),
    58: ("malay", "rifle", "battalion", "Malay Regiment"),
    59: ("britain", "aa", "regiment", "British anti-aircraft"),
    60: ("thailand", "tank", "battalion", "Thai tank battalion"),
    61: ("india", "rifle", "battalion", "Indian battalion"),
    62: ("australia", "gun", "regiment", "Australian field artillery"),
    63: ("ussr", "gun", "regiment", "Soviet artillery"),
    64: ("france", "rifle", "brigade", "French colonial brigade"),
    65: ("france", "rifle", "battalion", "French colonial battalion"),
    66: ("france", "gun", "regiment", "French artillery"),
    67: ("us_marine", "naval", "battalion", "US Marine Raiders"),
    68: ("germany", "rifle", "brigade", "German infantry"),
    70: ("germany", "tank", "brigade", "German panzer brigade"),
    71: ("papua", "rifle", "battalion", "Papuan Infantry Battalion"),
    72: ("peta", "rifle", "battalion", "PETA volunteers"),
    73: ("burma_rifles", "rifle", "battalion", "Burma Rifles"),
    74: ("china", "tank", "brigade", "Chinese Nationalist tanks"),
    75: ("china", "gun", "regiment", "Chinese Nationalist artillery"),
    76: ("free_thai", "guerrilla", "brigade", "Free Thai"),
    77: ("philippine_guerrilla", "guerrilla", "brigade", "Philippine guerrillas"),
    78: ("aus_militia", "militia", "brigade", "Australian militia"),
    79: ("viet_minh", "guerrilla", "brigade", "Viet Minh"),
    80: ("japan", "guerrilla", "brigade", "Japanese stay-behind guerrillas"),
    81: ("korea", "rifle", "brigade", "Korean brigade"),
    82: ("china", "rifle", "division", "Chinese Nationalist German-trained division"),
    83: ("mexico", "rifle", "brigade", "Mexican brigade"),
    84: ("mexico", "cavalry", "brigade", "Mexican cavalry"),
    85: ("burma_axis", "rifle", "brigade", "Burma National Army brigade"),
    86: ("burma_axis", "rifle", "battalion", "Burma National Army battalion"),
    87: ("ussr", "tank", "corps", "Soviet guards tank corps"),
    88: ("philippines_axis", "rifle", "brigade", "Philippine collaborationist brigade"),
    89: ("philippines_axis", "rifle", "battalion", "Philippine collaborationist battalion"),
    90: ("india", "para", "brigade", "Indian parachute brigade"),
    91: ("africa", "rifle", "brigade", "King's African Rifles"),
    92: ("rgc", "rifle", "division", "Nanjing government guards"),
    93: ("france", "tank", "battalion", "French tank battalion"),
    94: ("canada", "tank", "brigade", "Canadian tank brigade"),
    95: ("manchukuo", "rifle", "division", "Manchukuo guards"),
    96: ("commando", "para", "battalion", "British commandos"),
}


# --- primitives ---

def rim(width=3):
    return ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (INK, width)


def path(d, fill, extra=""):
    return '  <path d="%s" fill="%s"%s/>\n' % (d, fill, extra)


def line(x0, y0, x1, y1, colour, width):
    return '  <path d="M%g %gL%g %g" fill="none" stroke="%s" stroke-width="%g" ' \
           'stroke-linecap="round"/>\n' % (x0, y0, x1, y1, colour, width)


def shade(colour, f):
    """The colour darkened (f < 1) or lightened (f > 1)."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    if f < 1:
        c = [int(v * f) for v in c]
    else:
        c = [int(v + (255 - v) * (f - 1)) for v in c]
    return "#%02X%02X%02X" % tuple(max(0, min(255, v)) for v in c)


def backdrop():
    return rect(0, 0, W, H, SKY, 24) + rect(0, 176, W, 64, LAND) + rect(0, 214, W, 26, LAND, 24)


# --- nation parts ---

def headgear(kind, x, y, s, uniform, skin, accent):
    """Headgear over a head of radius 18s centred at (x, y)."""
    r = 18 * s
    helmet = shade(uniform, 0.85)
    out = ""
    if kind == "japanese":
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r * 1.12, y - r * 0.15, r * 1.12,
                                                   r * 1.1, r * 2.24), helmet, rim(2.5))
        out += poly([(x, y - r * 0.95), (x + r * 0.22, y - r * 0.62), (x, y - r * 0.45),
                     (x - r * 0.22, y - r * 0.62)], "#D9B93B")
    elif kind == "japanese_navy":
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r * 1.12, y - r * 0.15, r * 1.12,
                                                   r * 1.1, r * 2.24), helmet, rim(2.5))
        out += path("M%g %g l%g %g l%g %g" % (x - r * 0.4, y - r * 0.75, r * 0.4, r * 0.3,
                                              r * 0.4, -r * 0.3), "none",
                    ' stroke="#D9B93B" stroke-width="%g"' % (2.2 * s))
    elif kind == "hachimaki":
        out += rect(x - r * 1.02, y - r * 0.55, r * 2.04, r * 0.42, "#FFFFFF", r * 0.1, rim(2))
        out += circle(x, y - r * 0.34, r * 0.16, "#BC2A2A")
    elif kind == "brodie":
        out += ellipse(x, y - r * 0.55, r * 1.75, r * 0.32, helmet, rim(2.5))
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r * 0.85, y - r * 0.6, r * 0.85,
                                                   r * 0.75, r * 1.7), helmet, rim(2.5))
    elif kind == "m1" or kind == "m1_cover":
        out += path("M%g %g a%g %g 0 0 1 %g 0 l%g %g l%g 0 Z" % (
            x - r * 1.12, y - r * 0.05, r * 1.12, r * 1.25, r * 2.24, r * 0.18, r * 0.12,
            -r * 2.6), helmet, rim(2.5))
        if kind == "m1_cover":
            for dx, dy, c in ((-0.5, -0.6, "#7D8A55"), (0.3, -0.8, "#3F4A30"),
                              (0.55, -0.3, "#8C7A4E"), (-0.2, -0.25, "#3F4A30")):
                out += circle(x + dx * r, y + dy * r, r * 0.22, c)
    elif kind == "soviet":
        out += path("M%g %g a%g %g 0 0 1 %g 0 l%g %g l%g 0 Z" % (
            x - r * 1.08, y - r * 0.1, r * 1.08, r * 1.2, r * 2.16, r * 0.1, r * 0.32,
            -r * 2.36), helmet, rim(2.5))
        out += star(x, y - r * 0.65, r * 0.3, "#C62F35")
    elif kind == "german":
        out += path("M%g %g a%g %g 0 0 1 %g 0 l%g %g l%g %g l%g 0 Z" % (
            x - r * 1.05, y - r * 0.2, r * 1.05, r * 1.05, r * 2.1, r * 0.2, r * 0.3,
            -r * 0.1, r * 0.12, -r * 2.3), helmet, rim(2.5))
    elif kind == "dutch":
        out += ellipse(x, y - r * 0.45, r * 1.45, r * 0.35, helmet, rim(2.5))
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r, y - r * 0.5, r, r * 1.05, r * 2),
                    helmet, rim(2.5))
    elif kind == "adrian":
        out += ellipse(x, y - r * 0.45, r * 1.45, r * 0.3, helmet, rim(2.5))
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r, y - r * 0.5, r, r * 0.95, r * 2),
                    helmet, rim(2.5))
        out += path("M%g %g q%g %g %g 0" % (x - r * 0.7, y - r * 1.0, r * 0.7, -r * 0.9,
                                            r * 1.4), "none",
                    ' stroke="%s" stroke-width="%g"' % (INK, 3 * s))
    elif kind == "slouch":
        out += ellipse(x, y - r * 0.55, r * 1.8, r * 0.3, helmet, rim(2.5))
        # the brim pinned up on the left
        out += poly([(x - r * 1.8, y - r * 0.55), (x - r * 1.35, y - r * 1.55),
                     (x - r * 0.75, y - r * 1.3), (x - r * 0.7, y - r * 0.6)], helmet, rim(2.5))
        out += rect(x - r * 0.85, y - r * 1.45, r * 1.7, r * 0.9, helmet, r * 0.35, rim(2.5))
        out += rect(x - r * 0.85, y - r * 0.85, r * 1.7, r * 0.22, accent[1])
    elif kind == "terai":
        out += ellipse(x, y - r * 0.55, r * 1.8, r * 0.3, helmet, rim(2.5))
        out += rect(x - r * 0.8, y - r * 1.45, r * 1.6, r * 0.95, helmet, r * 0.3, rim(2.5))
        out += rect(x - r * 0.8, y - r * 0.85, r * 1.6, r * 0.22, accent[1])
    elif kind == "lemon_squeezer":
        out += ellipse(x, y - r * 0.55, r * 1.8, r * 0.3, helmet, rim(2.5))
        out += poly([(x - r * 0.9, y - r * 0.6), (x, y - r * 1.9), (x + r * 0.9, y - r * 0.6)],
                    helmet, rim(2.5))
        out += rect(x - r * 0.75, y - r * 0.9, r * 1.5, r * 0.25, accent[1])
    elif kind == "turban":
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r * 1.1, y - r * 0.3, r * 1.1,
                                                   r * 1.2, r * 2.2), "#E4DCC4", rim(2.5))
        out += path("M%g %g q%g %g %g %g" % (x - r * 0.9, y - r * 0.5, r * 0.8, -r * 0.8,
                                              r * 1.7, -r * 0.7), "none",
                    ' stroke="%s" stroke-width="%g"' % (shade("#E4DCC4", 0.75), 2.5 * s))
        out += circle(x, y - r * 1.2, r * 0.2, accent[1])
    elif kind == "cap":
        out += rect(x - r * 0.95, y - r * 1.25, r * 1.9, r * 0.75, helmet, r * 0.2, rim(2.5))
        out += ellipse(x + r * 0.5, y - r * 0.45, r * 0.75, r * 0.2, INK)
        out += circle(x, y - r * 0.9, r * 0.2, accent[0])
    elif kind == "star_cap":
        out += rect(x - r * 0.95, y - r * 1.25, r * 1.9, r * 0.75, helmet, r * 0.3, rim(2.5))
        out += ellipse(x + r * 0.5, y - r * 0.45, r * 0.7, r * 0.18, INK)
        out += star(x, y - r * 0.88, r * 0.32, "#C62F35")
    elif kind == "fur":
        out += rect(x - r * 1.15, y - r * 1.35, r * 2.3, r * 0.9, "#5B4330", r * 0.45, rim(2.5))
        out += rect(x - r * 1.25, y - r * 0.75, r * 0.45, r * 1.1, "#5B4330", r * 0.2, rim(2))
        out += rect(x + r * 0.8, y - r * 0.75, r * 0.45, r * 1.1, "#5B4330", r * 0.2, rim(2))
        out += circle(x, y - r * 1.0, r * 0.22, accent[0])
    elif kind == "pith":
        out += ellipse(x, y - r * 0.5, r * 1.6, r * 0.35, "#7D7A5A", rim(2.5))
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r * 0.9, y - r * 0.55, r * 0.9, r * 1.0,
                                                   r * 1.8), "#7D7A5A", rim(2.5))
        out += star(x, y - r * 1.0, r * 0.28, "#C62F35")
    elif kind == "fez":
        out += poly([(x - r * 0.7, y - r * 0.55), (x - r * 0.55, y - r * 1.7),
                     (x + r * 0.55, y - r * 1.7), (x + r * 0.7, y - r * 0.55)], "#B8302F",
                    rim(2.5))
        out += line(x + r * 0.3, y - r * 1.7, x + r * 0.9, y - r * 1.0, INK, 2 * s)
    elif kind == "songkok":
        out += rect(x - r * 0.95, y - r * 1.35, r * 1.9, r * 0.85, "#2B2B2B", r * 0.15, rim(2.5))
    elif kind == "beret":
        out += ellipse(x + r * 0.25, y - r * 0.75, r * 1.2, r * 0.45, "#2F6B4A", rim(2.5))
    elif kind == "bare":
        out += path("M%g %g a%g %g 0 0 1 %g 0 Z" % (x - r, y - r * 0.3, r, r * 0.9, r * 2),
                    "#2B2420")
    return out


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill)


def head(x, y, s, look):
    uniform, gear, skin, accent, _ = LOOKS[look]
    return circle(x, y, 18 * s, SKIN[skin], rim(2.5)) + headgear(gear, x, y, s, uniform,
                                                                 SKIN[skin], accent)


def soldier(x, feet, s, look, carry="rifle"):
    """A standing figure facing the viewer, 116s tall, with what it carries."""
    uniform = LOOKS[look][0]
    skin = SKIN[LOOKS[look][2]]
    out = ""
    top = feet - 116 * s
    legs = shade(uniform, 0.8)
    out += rect(x - 14 * s, feet - 46 * s, 12 * s, 46 * s, legs, 3 * s, rim(2.5))
    out += rect(x + 2 * s, feet - 46 * s, 12 * s, 46 * s, legs, 3 * s, rim(2.5))
    out += rect(x - 16 * s, feet - 6 * s, 14 * s, 6 * s, INK, 2 * s)
    out += rect(x + 2 * s, feet - 6 * s, 14 * s, 6 * s, INK, 2 * s)
    out += rect(x - 18 * s, top + 30 * s, 36 * s, 44 * s, uniform, 7 * s, rim(2.5))
    out += rect(x - 18 * s, top + 62 * s, 36 * s, 6 * s, INK)
    # arms down the sides
    out += rect(x - 26 * s, top + 32 * s, 10 * s, 36 * s, uniform, 5 * s, rim(2.5))
    out += rect(x + 16 * s, top + 32 * s, 10 * s, 36 * s, uniform, 5 * s, rim(2.5))
    out += circle(x - 21 * s, top + 70 * s, 5 * s, skin)
    out += circle(x + 21 * s, top + 70 * s, 5 * s, skin)
    if carry == "rifle":
        out += line(x + 26 * s, top + 96 * s, x + 26 * s, top + 8 * s, WOOD, 6 * s)
        out += line(x + 26 * s, top + 10 * s, x + 26 * s, top - 6 * s, STEEL, 3 * s)
    elif carry == "spear":
        out += line(x + 26 * s, top + 110 * s, x + 26 * s, top - 4 * s, "#B59B6A", 5 * s)
        out += poly([(x + 26 * s, top - 22 * s), (x + 31 * s, top - 4 * s),
                     (x + 21 * s, top - 4 * s)], STEEL)
    elif carry == "shovel":
        out += line(x + 26 * s, top + 80 * s, x + 26 * s, top + 6 * s, WOOD, 5 * s)
        out += path("M%g %g l%g 0 l0 %g q%g %g %g 0 Z" % (
            x + 18 * s, top + 80 * s, 16 * s, 16 * s, -8 * s, 12 * s, -16 * s), STEEL, rim(2))
    elif carry == "machete":
        out += line(x - 26 * s, top + 70 * s, x - 40 * s, top + 100 * s, STEEL, 5 * s)
        out += line(x + 26 * s, top + 96 * s, x + 26 * s, top + 8 * s, WOOD, 6 * s)
    out += rect(x - 6 * s, top + 22 * s, 12 * s, 10 * s, SKIN[LOOKS[look][2]])
    out += head(x, top + 12 * s, s, look)
    return out


def pennant(look):
    """A pennant in the nation's colours at the top left."""
    accent = LOOKS[look][3]
    out = line(40, 22, 40, 92, INK, 4)
    out += poly([(42, 24), (104, 38), (42, 52)], accent[0], rim(2))
    out += poly([(42, 38), (104, 38), (42, 52)], accent[1])
    out += poly([(42, 24), (104, 38), (42, 52)], "none", rim(2))
    return out


def echelon_marks(echelon, team):
    """The formation's size over the picture: crosses for divisions and brigades, bars for
    regiments and battalions, in the team's colour."""
    marks, _ = ECHELONS[echelon]
    c = TEAMS[team]
    out = ""
    n = len(marks)
    step = 30
    x0 = W - 40 - step * n
    for i, m in enumerate(marks):
        x = x0 + i * step + step / 2
        if m == "X":
            out += line(x - 10, 20, x + 10, 44, c, 6) + line(x + 10, 20, x - 10, 44, c, 6)
        else:
            out += line(x, 20, x, 44, c, 6)
    return out


# --- branches ---

def figures(look, count, carry="rifle", s=None, centre=240, feet=216):
    if s is None:
        s = {1: 1.55, 2: 1.45, 3: 1.35}[count]
    spots = {1: [0], 2: [-64, 64], 3: [-110, 0, 110]}[count]
    out = ""
    # the flank figures stand a little back and smaller
    for i, dx in enumerate(spots):
        back = count == 3 and dx != 0
        fs = s * (0.88 if back else 1.0)
        out += soldier(centre + dx, feet - (6 if back else 0), fs, look, carry)
    return out


def tank(look, x, y, s, turret_offset=0):
    uniform = LOOKS[look][0]
    hullc = shade(uniform, 0.92)
    out = ""
    out += rect(x - 120 * s, y - 34 * s, 240 * s, 36 * s, INK, 18 * s)
    for i in range(7):
        out += circle(x - 100 * s + i * 33 * s, y - 16 * s, 11 * s, "#8D98A3")
    out += poly([(x - 112 * s, y - 34 * s), (x - 92 * s, y - 64 * s), (x + 104 * s, y - 64 * s),
                 (x + 122 * s, y - 34 * s)], hullc, rim(3))
    tx = x + turret_offset * s
    out += rect(tx - 48 * s, y - 98 * s, 96 * s, 36 * s, uniform, 8 * s, rim(3))
    out += rect(tx + 46 * s, y - 86 * s, 100 * s, 9 * s, hullc, 2 * s, rim(2.5))
    out += circle(tx - 70 * s, y - 50 * s, 0.1, INK)
    return out


def branch_tank(look, count):
    out = ""
    accent = LOOKS[look][3]
    if count >= 2:
        out += tank(look, 170, 168, 0.62)
        out += head(170 + 0, 168 - 66, 0.62 * 1.1, look)
    x, y = (290, 206) if count >= 2 else (240, 206)
    # commander in the hatch, then the tank over his legs
    out += head(x - 10, y - 108, 1.0, look)
    out += tank(look, x, y, 0.9)
    out += circle(x - 40, y - 47, 10, accent[0], rim(2)) + circle(x - 40, y - 47, 4.5, accent[1])
    return out


def horse(x, feet, s, coat="#7A5533"):
    out = ""
    dark = shade(coat, 0.7)
    for lx in (-52, -36, 34, 50):
        out += rect(x + lx * s, feet - 52 * s, 10 * s, 52 * s, dark, 3 * s, rim(2))
    out += ellipse(x, feet - 66 * s, 66 * s, 26 * s, coat, rim(3))
    out += poly([(x + 44 * s, feet - 80 * s), (x + 70 * s, feet - 126 * s),
                 (x + 86 * s, feet - 120 * s), (x + 66 * s, feet - 66 * s)], coat, rim(3))
    out += ellipse(x + 86 * s, feet - 118 * s, 22 * s, 11 * s, coat, rim(3))
    out += path("M%g %g q%g %g %g %g" % (x - 64 * s, feet - 76 * s, -22 * s, 10 * s, -18 * s,
                                          44 * s), "none",
                ' stroke="%s" stroke-width="%g" stroke-linecap="round"' % (INK, 7 * s))
    return out


def rider(look, x, feet, s):
    uniform = LOOKS[look][0]
    top = feet - 150 * s
    out = rect(x - 16 * s, top + 30 * s, 32 * s, 44 * s, uniform, 7 * s, rim(2.5))
    out += rect(x - 4 * s, top + 66 * s, 12 * s, 40 * s, shade(uniform, 0.8), 4 * s, rim(2.5))
    out += line(x + 10 * s, top + 40 * s, x + 44 * s, top - 6 * s, WOOD, 5 * s)
    out += head(x, top + 16 * s, s, look)
    return out


def branch_cavalry(look, count):
    out = ""
    spots = [(240, 206, 1.0)] if count == 1 else [(150, 196, 0.8), (300, 206, 1.0)]
    if count == 3:
        spots = [(120, 194, 0.75), (250, 200, 0.85), (370, 208, 0.9)]
    for x, feet, s in spots:
        out += horse(x, feet, s) + rider(look, x - 6 * s, feet, s)
    return out


def field_gun(look, x, feet, s):
    body = shade(LOOKS[look][0], 0.9)
    out = line(x - 20 * s, feet - 36 * s, x - 110 * s, feet - 4 * s, body, 10 * s)
    out += line(x, feet - 44 * s, x + 120 * s, feet - 84 * s, INK, 12 * s)
    out += rect(x - 22 * s, feet - 70 * s, 40 * s, 44 * s, body, 4 * s, rim(3))
    out += circle(x, feet - 26 * s, 26 * s, WOOD, rim(3)) + circle(x, feet - 26 * s, 7 * s, INK)
    return out


def branch_gun(look, count):
    out = field_gun(look, 250, 206, 1.0)
    out += soldier(100, 210, 1.15, look, "none")
    if count >= 2:
        out += soldier(400, 208, 1.0, look, "none")
    return out


def branch_aa(look, count):
    body = shade(LOOKS[look][0], 0.9)
    out = ""
    for bx, by in ((330, 56), (390, 88), (290, 100)):
        out += circle(bx, by, 12, "#4A4F55", ' fill-opacity="0.75"')
    out += rect(190, 184, 120, 20, body, 4, rim(3))
    out += line(250, 170, 356, 76, INK, 12)
    out += line(262, 178, 368, 84, INK, 8)
    out += rect(226, 150, 52, 36, body, 6, rim(3))
    out += soldier(110, 210, 1.15, look, "none")
    if count >= 2:
        out += soldier(410, 208, 1.0, look, "none")
    return out


def branch_engineer(look, count):
    out = ""
    # a timber trestle behind the figures
    for x in (90, 200, 310, 420):
        out += rect(x - 6, 100, 12, 80, WOOD, 2, rim(2))
    out += rect(60, 92, 390, 14, shade(WOOD, 1.25), 2, rim(2.5))
    out += line(90, 106, 200, 176, WOOD, 5) + line(310, 106, 420, 176, WOOD, 5)
    out += figures(look, count, "shovel")
    # crossed pick and shovel badge
    out += line(400, 120, 440, 160, INK, 5) + line(440, 120, 400, 160, INK, 5)
    out += path("M392 116 q8 -8 16 0 l-8 10 Z", STEEL, rim(2))
    out += rect(432, 112, 14, 12, STEEL, 2, rim(2))
    return out


def branch_fortress(look, count):
    uniform = LOOKS[look][0]
    out = poly([(110, 204), (140, 112), (340, 112), (370, 204)], CONCRETE, rim(3))
    out += rect(130, 100, 220, 18, shade(CONCRETE, 0.85), 4, rim(3))
    out += rect(170, 140, 140, 24, INK, 6)
    out += line(300, 152, 420, 152, INK, 11)
    out += head(210, 150, 0.85, look)
    out += rect(196, 158, 28, 8, uniform)
    return out


def branch_garrison(look, count):
    out = figures(look, count, "rifle", centre=240, feet=200)
    for row, y in enumerate((186, 170)):
        for i in range(8 - row):
            x = 128 + i * 32 + row * 16
            out += rect(x, y, 30, 16, "#B59B6A", 7, rim(2.5))
    return out


def parachute(look, x, y, s):
    out = path("M%g %g a%g %g 0 0 1 %g 0 q%g %g %g 0 q%g %g %g 0 q%g %g %g 0 Z" % (
        x - 60 * s, y, 60 * s, 40 * s, 120 * s, -20 * s, -10 * s, -40 * s, -20 * s, -10 * s,
        -40 * s, -20 * s, -10 * s, -40 * s), CANVAS, rim(3))
    for dx in (-60, -20, 20, 60):
        out += line(x + dx * s, y, x, y + 64 * s, INK, 1.5)
    out += soldier(x, y + 64 * s + 116 * s * 0.55, 0.55 * s, look, "none")
    return out


def branch_para(look, count):
    out = parachute(look, 180, 44, 1.0)
    if count >= 2:
        out += parachute(look, 290, 40, 0.75)
    out += soldier(390, 210, 1.25, look, "rifle")
    return out


def branch_naval(look, count):
    out = ""
    # a landing craft on the shore behind the figures
    out += poly([(250, 176), (270, 120), (450, 120), (450, 176)], "#7E8A8F", rim(3))
    out += rect(258, 112, 36, 64, shade("#7E8A8F", 0.8), 4, rim(3))
    out += path("M0 176 q40 -10 80 0 t80 0 t80 0 t80 0 t80 0 t80 0 L480 186 L0 186 Z",
                "#7FA2B3")
    out += figures(look, min(count, 2), "rifle", centre=170)
    # anchor badge on the craft
    out += circle(380, 138, 6, "none", ' stroke="%s" stroke-width="4"' % INK)
    out += line(380, 144, 380, 166, INK, 4) + line(368, 152, 392, 152, INK, 4)
    out += path("M366 160 q14 14 28 0", "none", ' stroke="%s" stroke-width="4"' % INK)
    return out


def palm(x, feet, s):
    out = path("M%g %g q%g %g %g %g" % (x, feet, 10 * s, -60 * s, -4 * s, -120 * s), "none",
               ' stroke="%s" stroke-width="%g" stroke-linecap="round"' % (WOOD, 9 * s))
    tx, ty = x - 4 * s, feet - 120 * s
    for dx, dy in ((-60, 10), (-40, -26), (0, -40), (44, -24), (62, 14)):
        out += path("M%g %g q%g %g %g %g" % (tx, ty, dx * s * 0.5, (dy - 30) * s * 0.5,
                                              dx * s, dy * s), "none",
                    ' stroke="%s" stroke-width="%g" stroke-linecap="round"' % (LEAF, 10 * s))
    return out


def branch_guerrilla(look, count):
    out = palm(60, 190, 0.8) + palm(420, 194, 0.8)
    out += ellipse(240, 190, 190, 24, LEAF_DARK)
    out += figures(look, count, "machete")
    return out


def branch_militia(look, count):
    out = ""
    # a village hut behind the figures
    out += rect(340, 120, 110, 70, "#B59B6A", 2, rim(3))
    out += poly([(326, 124), (395, 72), (464, 124)], "#8C7A4E", rim(3))
    out += rect(382, 148, 24, 42, INK, 2)
    carry = "spear" if LOOKS[look][1] == "hachimaki" else "rifle"
    out += figures(look, count, carry, centre=222)
    return out


def branch_rifle(look, count):
    return figures(look, count, "rifle")


BRANCHES = {"rifle": branch_rifle, "tank": branch_tank, "cavalry": branch_cavalry,
            "gun": branch_gun, "aa": branch_aa, "engineer": branch_engineer,
            "fortress": branch_fortress, "garrison": branch_garrison, "para": branch_para,
            "naval": branch_naval, "guerrilla": branch_guerrilla, "militia": branch_militia}


def picture(index):
    look, branch, echelon, what = TABLE[index]
    team = LOOKS[look][4]
    body = backdrop() + rect(0, 176, W, 3, LAND_DARK)
    body += BRANCHES[branch](look, ECHELONS[echelon][1])
    body += pennant(look) + echelon_marks(echelon, team)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '\n  <!-- %s: %s, %s. -->\n%s</svg>\n' % (W, H, W, H, what, branch, echelon, body))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "art", "units", "divisions")
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.startswith("division_") and name.endswith(".svg"):
            os.remove(os.path.join(out, name))
    for index in sorted(TABLE):
        with open(os.path.join(out, "division_%d.svg" % index), "w") as f:
            f.write(picture(index))


if __name__ == "__main__":
    main()

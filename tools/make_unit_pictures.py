#!/usr/bin/env python3
"""Writes the unit pictures of the details window and the encyclopedia into data/art/units/:
aircraft in plan view, ships and the tank in profile, ground units as large unit symbols.
One style: flat shapes in the ink colour on a pale sky or sea band, the team's colour for
markings (Axis red-brown, Allied blue). Run it again after changing a drawing."""
import os

INK = "#1F2A36"
PAPER = "#E9E1CC"
SKY = "#D7E2E6"
SEA = "#9FB8C4"
LAND = "#C9BC93"
TEAMS = {"axis": "#A8432F", "allied": "#2E4A62"}
W, H = 480, 240


def svg(comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n%s</svg>\n' % (W, H, W, H, comment, body))


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>\n' % (
        x, y, w, h, rx, fill, extra)


def poly(points, fill, extra=""):
    pts = " ".join("%g,%g" % p for p in points)
    return '  <polygon points="%s" fill="%s"%s/>\n' % (pts, fill, extra)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '  <ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s/>\n' % (cx, cy, rx, ry, fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '  <circle cx="%g" cy="%g" r="%g" fill="%s"%s/>\n' % (cx, cy, r, fill, extra)


def backdrop(kind):
    if kind == "sky":
        return rect(0, 0, W, H, SKY, 24)
    if kind == "sea":
        return rect(0, 0, W, H, SKY, 24) + rect(0, 150, W, 90, SEA, 0) + \
            rect(0, 216, W, 24, SEA, 24)
    return rect(0, 0, W, H, SKY, 24) + rect(0, 170, W, 70, LAND, 0) + rect(0, 216, W, 24, LAND, 24)


def marking(team, cx, cy, r):
    c = TEAMS[team]
    if team == "axis":
        return circle(cx, cy, r, c)
    return circle(cx, cy, r, c) + circle(cx, cy, r * 0.45, PAPER)


# --- aircraft, nose to the right ---

def aircraft(team, span, length, engines, floats=False, bomb=False):
    cx, cy = 240, 120
    out = backdrop("sky")
    # wings: a tapered bar across the fuselage a little ahead of the middle
    wx = cx + length * 0.08
    out += poly([(wx - 34, cy - span / 2), (wx + 14, cy - span / 2), (wx + 30, cy + span / 2),
                 (wx - 34, cy + span / 2)], INK)
    # tailplane
    tx = cx - length * 0.42
    out += poly([(tx - 14, cy - span * 0.2), (tx + 12, cy - span * 0.2), (tx + 20, cy + span * 0.2),
                 (tx - 14, cy + span * 0.2)], INK)
    out += ellipse(cx, cy, length / 2, 15 if engines == 1 else 18, INK)
    for i in range(engines if engines > 1 else 0):
        off = span * (0.22 if i % 2 == 0 else -0.22) * (1 + i // 2)
        out += ellipse(wx + 28, cy + off, 26, 10, INK)
        out += rect(wx + 52, cy + off - 18, 4, 36, INK)
    if engines == 1:
        out += rect(cx + length / 2 - 2, cy - 26, 5, 52, INK)
    if floats:
        out += ellipse(wx + 20, cy - span * 0.28, 60, 8, INK, ' fill-opacity="0.7"')
        out += ellipse(wx + 20, cy + span * 0.28, 60, 8, INK, ' fill-opacity="0.7"')
    if bomb:
        out += ellipse(cx + 10, cy, 26, 6, TEAMS[team])
    out += marking(team, wx - 6, cy - span * 0.36, 12) + marking(team, wx - 2, cy + span * 0.36, 12)
    return out


# --- ships, bow to the right ---

def hull(x0, x1, deck, keel, bow=40):
    return poly([(x0, deck), (x1, deck - 6), (x1 - bow * 0.3, keel), (x0 + 12, keel)], INK)


def turret(x, y, facing=1):
    return rect(x - 14, y - 12, 28, 12, INK, 3) + rect(x + (14 if facing > 0 else -44), y - 9, 30, 4, INK)


def ship(kind, team):
    out = backdrop("sea")
    if kind == "carrier":
        out += hull(40, 450, 130, 170)
        out += rect(30, 116, 430, 14, INK)
        out += rect(300, 84, 36, 32, INK, 3) + rect(318, 64, 6, 22, INK)
        out += rect(150, 122, 60, 4, TEAMS[team])
    elif kind == "battleship":
        out += hull(40, 450, 134, 172)
        out += rect(200, 96, 70, 38, INK, 4) + rect(222, 60, 24, 38, INK, 3) + rect(230, 40, 8, 22, INK)
        out += rect(280, 104, 22, 30, INK, 3)
        for x, f in ((100, -1), (150, -1), (330, 1), (380, 1)):
            out += turret(x, 134, f)
    elif kind == "cruiser":
        out += hull(60, 440, 138, 170)
        out += rect(210, 106, 56, 32, INK, 4) + rect(226, 76, 20, 32, INK, 3)
        out += rect(276, 112, 16, 26, INK, 3)
        for x, f in ((120, -1), (330, 1), (372, 1)):
            out += turret(x, 138, f)
    elif kind == "submarine":
        out += ellipse(240, 158, 180, 14, INK)
        out += rect(210, 126, 44, 26, INK, 6) + rect(230, 106, 4, 22, INK)
        out += rect(180, 150, 120, 4, TEAMS[team])
        return svg("A submarine running on the surface.", out)
    else:
        out += hull(90, 410, 140, 168)
        out += rect(250, 114, 40, 26, INK, 4) + rect(200, 110, 18, 30, INK, 3)
        for x, f in ((140, -1), (340, 1)):
            out += turret(x, 140, f)
    out += rect(110 if kind != "destroyer" else 150, 120 if kind != "carrier" else 108, 18, 10,
                TEAMS[team])
    return out


# --- ground units ---

def symbol(kind, team):
    out = backdrop("land")
    c = TEAMS[team]
    out += rect(150, 50, 180, 120, PAPER, 6, ' stroke="%s" stroke-width="10"' % INK)
    if kind in ("infantry", "airborne"):
        out += '  <path d="M155 55L325 165M325 55L155 165" stroke="%s" stroke-width="10"/>\n' % c
    if kind == "armour":
        out += ellipse(240, 110, 58, 30, "none", ' stroke="%s" stroke-width="10"' % c)
    if kind == "airborne":
        out += '  <path d="M200 150a20 14 0 0 1 40 0a20 14 0 0 1 40 0" fill="none" ' \
               'stroke="%s" stroke-width="8"/>\n' % INK
    return out


def tank():
    out = backdrop("land")
    out += rect(110, 150, 260, 36, INK, 18)
    for x in range(132, 360, 34):
        out += circle(x, 168, 11, PAPER)
    out += poly([(120, 150), (140, 118), (350, 118), (370, 150)], INK)
    out += rect(190, 84, 110, 36, INK, 8) + rect(296, 96, 110, 8, INK)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "art", "units")
    os.makedirs(out, exist_ok=True)
    pictures = {}
    for team in TEAMS:
        pictures["fighter_" + team] = ("A single-engined fighter seen from above.",
                                       aircraft(team, 190, 150, 1))
        pictures["light_bomber_" + team] = ("A single-engined dive or torpedo bomber with its "
                                            "bomb.", aircraft(team, 210, 180, 1, bomb=True))
        pictures["bomber_" + team] = ("A twin-engined bomber seen from above.",
                                      aircraft(team, 230, 210, 2))
        pictures["seaplane_" + team] = ("A float plane seen from above.",
                                        aircraft(team, 200, 170, 1, floats=True))
        for kind, what in (("carrier", "An aircraft carrier with its island."),
                           ("battleship", "A battleship with four turrets."),
                           ("cruiser", "A cruiser with three turrets."),
                           ("destroyer", "A destroyer."),
                           ("submarine", "A submarine running on the surface.")):
            pictures[kind + "_" + team] = (what, ship(kind, team))
        for kind, what in (("infantry", "The infantry symbol, a crossed frame."),
                           ("armour", "The armour symbol, a track in a frame."),
                           ("airborne", "The airborne symbol, crossed with a canopy.")):
            pictures[kind + "_" + team] = (what, symbol(kind, team))
    pictures["tank"] = ("A light tank in profile.", tank())
    for name, (comment, body) in pictures.items():
        text = body if body.startswith("<svg") else svg(comment, body)
        with open(os.path.join(out, "details_%s.svg" % name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the theatre to a PNG: the land, every place of the theatre file, the land routes
and sea lanes, and the places of one campaign coloured by the side that holds them at its
start (red the Axis, blue the Allies, open squares the open-sea areas, grey the places the
campaign leaves out). Only the standard library is needed.

    python3 tools/map_picture/draw_theatre.py [--key Dravenmoor2] [--out docs/theatre.png]
"""
import argparse
import json
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SEA, LAND, COAST = (196, 215, 235), (232, 224, 200), (150, 140, 115)
AXIS, ALLIES, OCEAN, LEFT_OUT = (205, 35, 35), (30, 75, 200), (0, 110, 150), (150, 150, 150)
LAND_ROUTE, SEA_LANE = (125, 100, 70), (150, 178, 210)


class Canvas:
    def __init__(self, lon0, lon1, lat0, lat1, scale):
        self.lon0, self.lat1, self.scale = lon0, lat1, scale
        self.k = math.cos(math.radians(20))  # the game's projection is true at 20 N
        self.w = int((lon1 - lon0) * self.k * scale)
        self.h = int((lat1 - lat0) * scale)
        self.px = [bytearray(SEA * self.w) for _ in range(self.h)]

    def xy(self, lat, lon):
        slon = lon + 360 if lon < -30 else lon
        return (slon - self.lon0) * self.k * self.scale, (self.lat1 - lat) * self.scale

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][3 * x:3 * x + 3] = bytes(c)

    def polygons(self, rings, colour):
        rows = {}
        for ring in rings:
            # The land file's longitudes are already shifted past the date line.
            pts = [((ring[i] / 10.0 - self.lon0) * self.k * self.scale, (self.lat1 - ring[i + 1] / 10.0) * self.scale)
                   for i in range(0, len(ring), 2)]
            for i in range(len(pts)):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
                if y1 == y2:
                    continue
                if y1 > y2:
                    x1, y1, x2, y2 = x2, y2, x1, y1
                for y in range(max(0, math.ceil(y1 - 0.5)), min(self.h - 1, math.floor(y2 - 0.5)) + 1):
                    yc = y + 0.5
                    if y1 <= yc < y2:
                        rows.setdefault(y, []).append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        for y, xs in rows.items():
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, math.ceil(xs[i] - 0.5)), min(self.w - 1, math.floor(xs[i + 1] - 0.5)) + 1):
                    self.px[y][3 * x:3 * x + 3] = bytes(colour)

    def line(self, a, b, colour):
        (x0, y0), (x1, y1) = a, b
        if abs(x1 - x0) > self.w / 2:
            return  # a lane drawn the long way round the world
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.set(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), colour)

    def dot(self, p, r, colour, hollow=False):
        cx, cy = p
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if hollow:
                    if max(abs(dx), abs(dy)) == r:
                        self.set(int(cx + dx), int(cy + dy), colour)
                elif dx * dx + dy * dy <= r * r:
                    self.set(int(cx + dx), int(cy + dy), colour)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--key", default="Dravenmoor2")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "theatre.png"))
    ap.add_argument("--scale", type=float, default=6.0, help="pixels per degree of latitude")
    args = ap.parse_args()

    land = json.load(open(os.path.join(ROOT, "data", "land", "theatre_land.json")))
    theatre = json.load(open(os.path.join(ROOT, "data", "maps", "pacific_theatre.json"), encoding="utf-8"))
    key = json.load(open(os.path.join(ROOT, "data", "maps", args.key + ".json"), encoding="utf-8"))
    places = {p["name"]: p for p in theatre["locations"]}
    teams = {}
    for entry in key["locations"]:
        name = entry if isinstance(entry, str) else entry["name"]
        teams[name] = places[name]["team"] if isinstance(entry, str) else entry.get("team", places[name]["team"])

    c = Canvas(60, 300, -50, 66, args.scale)
    c.polygons(land["rings"], LAND)
    for p in places.values():
        a = c.xy(p["latitude"], p["longitude"])
        for other in p["seaRoutes"]:
            q = places[other]
            c.line(a, c.xy(q["latitude"], q["longitude"]), SEA_LANE)
    for p in places.values():
        a = c.xy(p["latitude"], p["longitude"])
        for other in p["landRoutes"]:
            q = places[other]
            c.line(a, c.xy(q["latitude"], q["longitude"]), LAND_ROUTE)
    for name, p in places.items():
        at = c.xy(p["latitude"], p["longitude"])
        if p["ocean"]:
            c.dot(at, 4, OCEAN if name in teams else LEFT_OUT, hollow=True)
        elif name not in teams:
            c.dot(at, 2, LEFT_OUT)
        else:
            c.dot(at, 3, AXIS if teams[name] == 0 else ALLIES)
    c.png(args.out)
    print(f"{args.out}: {c.w} x {c.h}, {len(teams)} places of {args.key}")


if __name__ == "__main__":
    main()

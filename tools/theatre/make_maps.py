#!/usr/bin/env python3
"""Writes the theatre file and every campaign's key file under data/maps/.

The places come from places.py; the campaigns' settings from campaigns.py; the place
names each order of battle uses from data/oob/<key>.txt. Land and sea routes are made
here: land routes join neighbouring places of one landmass (a relative neighbourhood
network that keeps to land), sea lanes join coastal places and open-sea areas along
courses that do not cross land (checked on the Natural Earth land mask). The committed
JSON files are the source of truth; run this only to rebuild them:

    python3 tools/theatre/make_maps.py
"""
import json
import math
import os
import re
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import places  # noqa: E402
import campaigns  # noqa: E402

NATIONS = {"JP": 0, "US": 1, "AU": 2, "GB": 3, "NL": 4, "NZ": 5, "CN": 6, "CC": 7, "PH": 8, "CA": 9,
           "MK": 10, "TH": 11, "MN": 13, "SU": 14, "MJ": 15, "FR": 17, "VF": 18, "KR": 23, "MX": 24}
NATION_NAMES = ["JAPAN", "US", "AUSTRALIA", "BRITAIN", "DUTCH", "NEW_ZEALAND", "REPUBLIC_OF_CHINA",
                "COMMUNIST_CHINA", "PHILIPPINES", "CANADA", "MANCHUKUO", "THAILAND", "AZAD_HIND", "MONGOLIA",
                "USSR", "MENGJIANG", "RGC", "FRANCE", "VICHY_FRANCE", "GERMANY", "PETA", "FREE_THAI",
                "VIET_MINH", "KOREA", "MEXICO", "BURMA_AXIS", "PHILIPPINES_AXIS"]
AXIS_NATIONS = {0, 10, 11, 12, 15, 16, 18, 19, 20, 25, 26}
TERRAIN = {"J": 0, "F": 1, "S": 2, "T": 3, "t": 4, "i": 5, "A": 6, "U": 7, "D": 8, "W": 9, "O": 10, "E": 11}
ASIAN_NATIONS = {0, 6, 7, 10, 11, 13, 14, 15, 16, 18, 23}
R = 6371.0


def team_of(nation):
    return 0 if nation in AXIS_NATIONS else 1


def shifted_lon(lon):
    return lon + 360 if lon < -30 else lon


def great_circle(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a["lat"], a["lon"], b["lat"], b["lon"]))
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * R * math.asin(min(1.0, math.sqrt(h)))


def parse_date(text):
    parts = [int(p) for p in text.split("/")]
    if len(parts) == 2:
        return (parts[1], parts[0], 15)
    return (parts[2], parts[1], parts[0])


# --- places ------------------------------------------------------------------------------
def load_places():
    result = []
    for line in places.PLACES.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        f = [x.strip() for x in line.split("|")]
        extras = dict(kv.split("=", 1) for kv in f[10].split()) if len(f) > 10 and f[10] else {}
        p = {"name": f[0], "lat": float(f[1]), "lon": float(f[2]), "nation": NATIONS[f[3]], "region": int(f[4]),
             "terrain": f[5], "kind": f[6], "size": int(f[7]), "infra": float(f[8]), "mass": f[9], "x": extras}
        p["slon"] = shifted_lon(p["lon"])
        changes = []
        for item in extras.get("own", "").split(","):
            if item:
                side, date = item.split(":")
                changes.append((parse_date(date), 0 if side == "A" else 1))
        p["changes"] = changes
        p["base_team"] = int(extras["team"]) if "team" in extras else team_of(p["nation"])
        result.append(p)
    return result


def team_at(p, date):
    team = p["base_team"]
    for when, side in sorted(p["changes"]):
        if when <= date:
            team = side
    return team


def weather(p):
    lat = abs(p["lat"])
    continental = p["kind"] == "l"
    if "t" in p["x"]:
        mean, spread = (float(v) for v in p["x"]["t"].split("/"))
    else:
        mean = 27.5 - 0.62 * max(0.0, lat - 18) - (1.5 if continental and lat > 25 else 0)
        spread = 1.5 + 0.42 * max(0.0, lat - 12) + (3 if continental and lat > 25 else 0)
    if "w" in p["x"]:
        quality = float(p["x"]["w"])
    elif p["kind"] == "o":
        quality = 50
    elif lat < 12:
        quality = 45
    elif lat < 30:
        quality = 55
    else:
        quality = 55
    return round(mean, 1), round(spread, 1), quality


def terrain_image(p):
    t, lat, coast = p["terrain"], abs(p["lat"]), p["kind"] == "c"
    asian = p["nation"] in ASIAN_NATIONS
    if t == "O":
        return "Ocean"
    if t == "U":
        return "TemperateCity" if p["region"] in (1, 2, 3) else "AsianCity"
    if p["name"] in ("Iwo Jima", "Chichi Jima", "Hawaii Island", "Attu", "Aleutian Islands", "Rabaul"):
        return "VolcanicIsland"
    if coast:
        if t in ("D", "S") and p["region"] in (1, 2, 9, 10):
            return "DryCoast"
        if lat >= 50 or t == "T":
            return "NorthernCoast"
        if lat < 23.5:
            return "TropicalCoast"
        if lat < 35:
            return "SubTropicalCoast"
        return "TemperateRuralCoast"
    if t == "E":
        return "Steppe"
    if t in ("D", "S"):
        return "DryInland"
    if t == "J":
        return "JungleTown" if p["size"] >= 10 else "Jungle"
    if p["region"] == 10:
        return "IndianTownInland"
    if asian and p["size"] >= 10:
        return "AsianTownInland"
    if lat < 23.5:
        return "InlandTropical"
    return "InlandRural"


# --- land mask ---------------------------------------------------------------------------
class LandMask:
    STEP = 0.1
    LON0, LON1, LAT0, LAT1 = 30.0, 320.0, -56.0, 75.0

    def __init__(self, path):
        data = json.load(open(path))
        self.w = int(round((self.LON1 - self.LON0) / self.STEP))
        self.h = int(round((self.LAT1 - self.LAT0) / self.STEP))
        self.cells = bytearray(self.w * self.h)
        crossings = defaultdict(list)
        for ring in data["rings"]:
            pts = [(ring[i] / 10.0, ring[i + 1] / 10.0) for i in range(0, len(ring), 2)]
            n = len(pts)
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if y1 == y2:
                    continue
                if y1 > y2:
                    x1, y1, x2, y2 = x2, y2, x1, y1
                r0 = max(0, int(math.ceil((y1 - self.LAT0) / self.STEP - 0.5)))
                r1 = min(self.h - 1, int(math.floor((y2 - self.LAT0) / self.STEP - 0.5)))
                for r in range(r0, r1 + 1):
                    yc = self.LAT0 + (r + 0.5) * self.STEP
                    if y1 <= yc < y2:
                        crossings[r].append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        for r, xs in crossings.items():
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                c0 = max(0, int(math.ceil((xs[i] - self.LON0) / self.STEP - 0.5)))
                c1 = min(self.w - 1, int(math.floor((xs[i + 1] - self.LON0) / self.STEP - 0.5)))
                if c1 >= c0:
                    self.cells[r * self.w + c0:r * self.w + c1 + 1] = b"\x01" * (c1 - c0 + 1)

    def land(self, lat, slon):
        c = int((slon - self.LON0) / self.STEP)
        r = int((lat - self.LAT0) / self.STEP)
        if 0 <= c < self.w and 0 <= r < self.h:
            return self.cells[r * self.w + c] == 1
        return False

    def land_fraction(self, a, b, margin_km):
        """Share of the course from a to b (ends within margin_km left out) over land."""
        d = great_circle(a, b)
        steps = max(2, int(d / 15))
        total = land = 0
        for i in range(1, steps):
            f = i / steps
            if f * d < margin_km or (1 - f) * d < margin_km:
                continue
            lat = a["lat"] + (b["lat"] - a["lat"]) * f
            lon = a["slon"] + (b["slon"] - a["slon"]) * f
            total += 1
            land += self.land(lat, lon)
        return land / total if total else 0.0


# --- routes --------------------------------------------------------------------------------
def relative_neighbourhood(nodes, dist):
    """Pairs with no third place closer to both of them than they are to each other."""
    n = len(nodes)
    d = [[dist(a, b) for b in nodes] for a in nodes]
    edges = []
    for i in range(n):
        di = d[i]
        for j in range(i + 1, n):
            dij = di[j]
            dj = d[j]
            if all(max(di[k], dj[k]) >= dij for k in range(n) if k != i and k != j):
                edges.append((nodes[i], nodes[j], dij))
    return edges


def components(names, adjacency):
    seen, comps = set(), []
    for n in names:
        if n in seen:
            continue
        stack, comp = [n], []
        seen.add(n)
        while stack:
            c = stack.pop()
            comp.append(c)
            for m in adjacency.get(c, ()):
                if m in names and m not in seen:
                    seen.add(m)
                    stack.append(m)
        comps.append(comp)
    return comps


def join_components(names, adjacency, by_name, cost):
    """Adds the cheapest links until the places in `names` form one network."""
    added = []
    while True:
        comps = components(names, adjacency)
        if len(comps) <= 1:
            return added
        first = set(comps[0])
        best = None
        for a in comps[0]:
            for comp in comps[1:]:
                for b in comp:
                    c = cost(by_name[a], by_name[b])
                    if best is None or c < best[0]:
                        best = (c, a, b)
        _, a, b = best
        adjacency[a].add(b)
        adjacency[b].add(a)
        added.append((a, b))
        del first


def build_land_routes(all_places, mask, quiet=False):
    by_mass = defaultdict(list)
    for p in all_places:
        if p["kind"] != "o" and p["mass"] != "-":
            by_mass[p["mass"]].append(p)
    banned = {frozenset(e) for e in places.NO_LAND_ROUTES}
    adjacency = defaultdict(set)
    for mass, nodes in by_mass.items():
        for a, b, d in relative_neighbourhood(nodes, great_circle):
            if frozenset((a["name"], b["name"])) in banned:
                continue
            if d > 1600 or mask.land_fraction(a, b, 30) < 0.7:
                continue
            adjacency[a["name"]].add(b["name"])
            adjacency[b["name"]].add(a["name"])
    present = {p["name"] for p in all_places}
    for a, b in places.EXTRA_LAND_ROUTES:
        if a not in present or b not in present:
            continue
        adjacency[a].add(b)
        adjacency[b].add(a)
    by_name = {p["name"]: p for p in all_places}
    for mass, nodes in by_mass.items():
        names = {p["name"] for p in nodes}
        for a, b in join_components(names, adjacency, by_name,
                                    lambda x, y: great_circle(x, y) * (1 + 4 * (1 - mask.land_fraction(x, y, 30)))):
            quiet or print(f"land: joined {mass} with {a} - {b}")
    return adjacency


def build_sea_routes(all_places, mask, quiet=False):
    sea = [p for p in all_places if p["kind"] in ("c", "o")]
    by_name = {p["name"]: p for p in all_places}
    candidates = defaultdict(list)
    # A map without open-sea areas joins its coasts directly, over longer courses.
    has_oceans = any(p["kind"] == "o" for p in sea)
    coast_limit, coast_keep = (700, 2) if has_oceans else (3500, 3)
    for i, a in enumerate(sea):
        for b in sea[i + 1:]:
            d = great_circle(a, b)
            both_ocean = a["kind"] == "o" and b["kind"] == "o"
            one_ocean = a["kind"] == "o" or b["kind"] == "o"
            limit = 3200 if both_ocean else (2000 if one_ocean else coast_limit)
            if d > limit:
                continue
            margin = 0 if both_ocean else 60
            if mask.land_fraction(a, b, margin) > 0.08:
                continue
            candidates[a["name"]].append((d, b["name"]))
            candidates[b["name"]].append((d, a["name"]))
    adjacency = defaultdict(set)
    for p in sea:
        cand = sorted(candidates[p["name"]])
        oceans = [c for c in cand if by_name[c[1]]["kind"] == "o"]
        coasts = [c for c in cand if by_name[c[1]]["kind"] == "c"]
        keep = oceans[:2 if p["kind"] == "c" else 5] + coasts[:coast_keep]
        for _, other in keep:
            adjacency[p["name"]].add(other)
            adjacency[other].add(p["name"])
    present = {p["name"] for p in all_places}
    for a, b in places.EXTRA_SEA_ROUTES:
        if a not in present or b not in present:
            continue
        adjacency[a].add(b)
        adjacency[b].add(a)
    for p in sea:
        if not adjacency[p["name"]]:
            others = [q for q in sea if q["kind"] == "o"] or [q for q in sea if q is not p]
            if not others:
                continue
            nearest = min(others, key=lambda q: great_circle(p, q))
            quiet or print(f"sea: {p['name']} has no clear course; linked to {nearest['name']}")
            adjacency[p["name"]].add(nearest["name"])
            adjacency[nearest["name"]].add(p["name"])
    names = {p["name"] for p in sea}
    for a, b in join_components(names, adjacency, by_name, great_circle):
        quiet or print(f"sea: joined {a} - {b}")
    return adjacency


def sea_regions(all_places, sea_adjacency):
    by_name = {p["name"]: p for p in all_places}
    oceans = [p for p in all_places if p["kind"] == "o"]
    result = {}
    for p in all_places:
        if p["kind"] == "o":
            result[p["name"]] = [int(p["x"]["rg"])]
        elif p["kind"] == "c":
            regions = sorted({int(by_name[n]["x"]["rg"]) for n in sea_adjacency[p["name"]] if by_name[n]["kind"] == "o"})
            if not regions:
                nearest = min(oceans, key=lambda q: great_circle(p, q))
                regions = [int(nearest["x"]["rg"])]
            result[p["name"]] = regions
    return result


# --- orders of battle ----------------------------------------------------------------------
def oob_usage(key):
    """Place names of an order of battle and the teams of the units that start there."""
    path = os.path.join(ROOT, "data", "oob", key + ".txt")
    names, start_teams = [], defaultdict(set)
    section = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("Ground units") or line.startswith("Air units") or line.startswith("Naval units"):
            section = line.split()[0]
            continue
        if line.startswith("Group "):
            section = "Group"
            m = re.match(r"Group \d+ — arrives \d+/\d+(?: at (.+))?", line)
            continue
        m = re.match(r"- (.+?) · ([A-Z_]+) —", line)
        if not m:
            continue
        name, nation = m.group(1), m.group(2)
        if name not in names:
            names.append(name)
        if section in ("Ground", "Air"):
            start_teams[name].add(team_of(NATION_NAMES.index(nation)))
    return names, start_teams


def reinforcement_dates(key):
    path = os.path.join(ROOT, "data", "oob", key + ".txt")
    dates = []
    for line in open(path, encoding="utf-8"):
        m = re.match(r"Group \d+ — arrives (\d+)/(\d+)", line)
        if m:
            dates.append((int(m.group(2)), int(m.group(1))))
    return dates


# --- writing ---------------------------------------------------------------------------------
def location_object(p, land, sea, regions):
    mean, spread, quality = weather(p)
    ocean = p["kind"] == "o"
    supply = int(p["x"].get("sup", 1 if p["kind"] == "c" and p["infra"] >= 50 else 0))
    area = float(p["x"].get("area", 0 if ocean else 50000))
    mt = [float(v) for v in p["x"].get("mt", "0/0" if ocean else "10/10").split("/")]
    obj = {
        "name": p["name"], "latitude": p["lat"], "longitude": p["lon"],
        "team": 1 if ocean else p["base_team"], "nationality": p["nation"],
        "size": p["size"], "strategicValue": int(p["x"].get("sv", 0)),
        "merchantTraffic": mt, "infrastructure": p["infra"], "region": p["region"],
        "averageTemperature": mean, "temperatureRange": spread, "averageWeatherQuality": quality,
        "landArea": area, "landLocked": p["kind"] == "l", "ocean": ocean,
        "seaRegions": regions.get(p["name"], []), "homeTerritory": p["x"].get("home") == "1",
        "landRoutes": land, "seaRoutes": sea, "terrain": TERRAIN[p["terrain"]],
        "terrainImage": terrain_image(p), "supplyType": supply,
    }
    return obj


def dump(obj, path):
    text = json.dumps(obj, ensure_ascii=False, indent=1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    all_places = load_places()
    by_name = {p["name"]: p for p in all_places}
    global MASK
    mask = MASK = LandMask(os.path.join(ROOT, "data", "land", "theatre_land.json"))
    land = build_land_routes(all_places, mask)
    sea = build_sea_routes(all_places, mask)
    regions = sea_regions(all_places, sea)
    order = [p["name"] for p in all_places]
    index = {n: i for i, n in enumerate(order)}

    # Each route is written once, on the earlier place; the registry makes it two-way.
    theatre = {"name": "Pacific", "locations": []}
    for p in all_places:
        n = p["name"]
        lr = sorted((m for m in land[n] if index[m] > index[n]), key=index.get)
        sr = sorted((m for m in sea[n] if index[m] > index[n]), key=index.get)
        theatre["locations"].append(location_object(p, lr, sr, regions))
    out_dir = os.path.join(ROOT, "data", "maps")
    os.makedirs(out_dir, exist_ok=True)
    dump(theatre, os.path.join(out_dir, "pacific_theatre.json"))

    masses = defaultdict(list)
    for p in all_places:
        if p["kind"] != "o" and p["mass"] != "-":
            masses[p["mass"]].append(p["name"])
    dump({"landmasses": dict(sorted(masses.items()))}, os.path.join(out_dir, "landmasses.json"))

    for key, cfg in campaigns.CAMPAIGNS.items():
        write_key(key, cfg, all_places, by_name, land, sea, order, index, out_dir)


def select_places(key, cfg, all_places, by_name, oob_names):
    chosen = set(oob_names) | set(cfg.get("include", []))
    mode = cfg.get("map", "box")
    if mode == "all":
        chosen |= set(by_name)
    elif mode == "box":
        pts = [by_name[n] for n in chosen]
        lat0, lat1 = min(p["lat"] for p in pts), max(p["lat"] for p in pts)
        lon0, lon1 = min(p["slon"] for p in pts), max(p["slon"] for p in pts)
        if "box" in cfg:
            lat0, lat1, lon0, lon1 = cfg["box"]
        else:
            lat0, lat1, lon0, lon1 = lat0 - 2, lat1 + 2, lon0 - 2, lon1 + 2
        for p in all_places:
            if lat0 <= p["lat"] <= lat1 and lon0 <= p["slon"] <= lon1:
                chosen.add(p["name"])
    chosen -= set(cfg.get("exclude", [])) - set(oob_names)
    if "count" in cfg:
        # Pad (or trim) to the stated number of places: the largest missing places first.
        rest = sorted((p for p in all_places if p["name"] not in chosen), key=lambda p: (-p["size"], p["name"]))
        while len(chosen) < cfg["count"] and rest:
            chosen.add(rest.pop(0)["name"])
        if len(chosen) > cfg["count"]:
            removable = sorted((by_name[n] for n in chosen if n not in oob_names and by_name[n]["kind"] != "o"),
                               key=lambda p: (p["size"], p["name"]))
            while len(chosen) > cfg["count"] and removable:
                chosen.discard(removable.pop(0)["name"])
    return chosen


MASK = None


def write_key(key, cfg, all_places, by_name, land, sea, order, index, out_dir):
    oob_key = cfg.get("oob", key)
    if oob_key:
        oob_names, start_teams = oob_usage(oob_key)
    else:
        oob_names, start_teams = [], {}
    chosen = select_places(key, cfg, all_places, by_name, oob_names)
    y, m, d = cfg["start"]
    date = (y, m, d)
    for ry, rm in reinforcement_dates(oob_key) if oob_key else []:
        assert (ry, rm) > (y, m), f"{key}: a reinforcement group arrives {rm}/{ry}, not after the start"

    # The key's own networks, made over its own places only (a campaign's map has none of
    # the places it leaves out); a place whose routes differ from the theatre file's
    # carries its whole list for this campaign.
    subset = [p for p in all_places if p["name"] in chosen]
    key_land = build_land_routes(subset, MASK, quiet=True)
    key_sea = build_sea_routes(subset, MASK, quiet=True)
    entries = []
    owners = {}
    for n in sorted(chosen, key=index.get):
        p = by_name[n]
        entry = {"name": n}
        if p["kind"] != "o":
            team = team_at(p, date)
            teams = start_teams.get(n, set())
            if len(teams) == 1:
                team = next(iter(teams))
            owners[n] = team
            if team != p["base_team"]:
                entry["team"] = team
            nat = cfg.get("nationality", {}).get(n)
            if nat is None and p["nation"] == 18 and date < (1940, 9, 22):
                nat = 17  # French Indochina before the Japanese move into Tonkin
            if nat is not None and nat != p["nation"]:
                entry["nationality"] = nat
        theatre_land = {x for x in land[n] if x in chosen}
        theatre_sea = {x for x in sea[n] if x in chosen}
        if key_land[n] != theatre_land:
            entry["landRoutes"] = sorted(key_land[n], key=index.get)
        if key_sea[n] != theatre_sea:
            entry["seaRoutes"] = sorted(key_sea[n], key=index.get)
        entries.append(entry if len(entry) > 1 else n)

    victory = campaigns.victory_settings(key, cfg, owners, [by_name[n] for n in chosen])
    doc = {"key": key, "theatre": "pacific_theatre.json", "locations": entries, "victory": victory}
    dump(doc, os.path.join(out_dir, key + ".json"))
    print(f"{key}: {len(entries)} places, start {d}/{m}/{y}")


if __name__ == "__main__":
    main()

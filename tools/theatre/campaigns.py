"""Each campaign map key: its start date, the extent of its map and its settings.

start: (year, month, day); turn: days per turn; map: "oob" (exactly the places the order
of battle names, as each campaign was designed), "box" (every place within the box
(lat0, lat1, lon0, lon1), longitudes west of 30 W counted past 180) or "all".
Objectives are place names; timeout is (month, year).
"""

JP, US, AU, GB, NL, NZ, CN, CC, PH, CA, MK, TH, AH, MN, SU, MJ, RG, FR, VF, DE, PETA, FT, VM, KR, MX, BA, PA = range(27)


def date_int(month, year):
    return month + 12 * year - 22800


def diplomacy(date):
    """Who is at war on a date (1 at war, 0 neutral), from the war's history."""
    y, m, d = date
    at = lambda yy, mm, dd=1: (y, m, d) >= (yy, mm, dd)  # noqa: E731
    war = [0] * 27
    china_war = at(1937, 7, 7)
    pacific_war = at(1941, 12, 7)
    war[JP] = 1
    war[MK] = 1
    war[MJ] = 1 if china_war else 0
    war[CN] = war[CC] = 1 if china_war else 0
    war[RG] = 1 if at(1940, 3, 30) else 0
    for n in (US, AU, GB, NL, NZ, PH, CA, TH, DE, FR):
        war[n] = 1 if pacific_war else 0
    war[AH] = 1 if at(1943, 10, 21) else 0
    war[PETA] = 1 if at(1943, 10, 3) else 0
    war[BA] = 1 if at(1943, 8, 1) else 0
    war[PA] = 1 if at(1944, 9, 23) else 0
    war[MX] = 1 if at(1942, 5, 22) else 0
    war[FT] = 1 if at(1944, 7, 1) else 0
    soviet = at(1945, 8, 8)
    war[SU] = war[MN] = war[KR] = 1 if soviet else 0
    war[VF] = 0
    war[VM] = 0
    return war


def industry(date):
    """Starting industry of each side: Japan's peaks in 1943, America's keeps growing."""
    y, m, _ = date
    t = y + (m - 1) / 12.0
    axis = 300 if t < 1942 else (340 if t < 1944 else (260 if t < 1945 else 180))
    allied = 300 if t < 1941 else (420 if t < 1942.5 else (700 if t < 1944 else (1000 if t < 1945 else 1300)))
    if t < 1940:
        axis, allied = 220, 160
    return axis, allied


def aggression(date):
    y, m, _ = date
    if (y, m) < (1942, 7):
        return [140, 80]
    if (y, m) < (1943, 6):
        return [110, 110]
    return [80, 140]


CAMPAIGNS = {
    "Philippines": dict(start=(1944, 9, 15), turn=2, map="oob",
                        allied_m=["Leyte", "Luzon"], allied_o=["Mindanao", "Manila", "Davao"],
                        axis_m=["Mariana Islands"], timeout=(6, 1945), timeout_team=JP),
    "Aleutians": dict(start=(1942, 6, 3), turn=2, map="oob",
                      axis_m=["Dutch Harbour", "Attu", "Aleutian Islands"], axis_o=["Kodiak", "Cold Bay"],
                      allied_m=["Attu", "Aleutian Islands"], allied_o=["Hokkaido"], timeout=(12, 1943), timeout_team=US),
    "EntirePacific": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                          axis_m=["Pearl Harbor", "Sydney", "Calcutta"], axis_o=["Midway", "Port Moresby", "Ceylon", "Fiji"], axis_req=2,
                          allied_m=["Tokyo"], allied_o=["Okinawa", "Iwo Jima", "Nagasaki", "Hokkaido"], timeout=(1, 1947), timeout_team=JP),
    "CoralSea": dict(start=(1942, 4, 25), turn=2, map="oob",
                     axis_m=["Port Moresby"], axis_o=["Milne Bay", "New Caledonia", "Fiji", "Cairns"],
                     allied_m=["Rabaul"], allied_o=["Lae", "Gasmata", "Bougainville"], timeout=(12, 1942), timeout_team=US),
    "CoralSea2": dict(start=(1942, 4, 25), turn=2, map="oob",
                      axis_m=["Port Moresby"], axis_o=["Milne Bay", "Horn Island", "New Caledonia", "Cairns"],
                      allied_m=["Rabaul"], allied_o=["Lae", "Salamua", "Kavieng"], timeout=(12, 1942), timeout_team=US),
    "Downfall": dict(start=(1945, 4, 1), turn=3, map="oob", nuclear=True, alt=True,
                     allied_m=["Tokyo", "Osaka"], allied_o=["Sendai", "Nagasaki", "Hokkaido"],
                     axis_m=["Okinawa", "Iwo Jima", "Mariana Islands"], timeout=(6, 1946), timeout_team=JP),
    "Downfall3": dict(start=(1945, 4, 1), turn=3, map="oob", nuclear=True, alt=True,
                      allied_m=["Tokyo", "Osaka"], allied_o=["Nagoya", "Hiroshima", "Sendai", "Nagasaki", "Fukuoka"], allied_req=2,
                      axis_m=["Okinawa", "Iwo Jima", "Saipan"], timeout=(6, 1946), timeout_team=JP),
    "CentralPacific": dict(start=(1943, 11, 20), turn=3, map="oob",
                           allied_m=["Saipan", "Guam"], allied_o=["Tarawa", "Kwajalein", "Eniwetok", "Truk"],
                           axis_m=["Pearl Harbor"], axis_o=["Midway"], timeout=(12, 1944), timeout_team=JP),
    "CentralPacific2": dict(start=(1943, 11, 20), turn=3, map="oob",
                            allied_m=["Saipan", "Guam"], allied_o=["Tarawa", "Kwajalein", "Eniwetok", "Truk", "Peleliu"],
                            axis_m=["Pearl Harbor"], axis_o=["Midway", "Johnston Island"], timeout=(12, 1944), timeout_team=JP,
                            team_names=[JP, US]),
    "ABDACOM": dict(start=(1941, 12, 7), turn=3, map="oob", surprise=JP,
                    axis_m=["Singapore", "Batavia", "Surabaya", "Palembang"], axis_o=["Balikpapan", "Tarakan", "Timor", "Ambon"],
                    allied_m=["Taipei", "Saigon"], timeout=(6, 1942), timeout_team=GB),
    "RisingSun": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                      axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Pearl Harbor", "Port Moresby", "Rangoon", "Midway"], axis_req=2,
                      allied_m=["Tokyo"], allied_o=["Osaka", "Okinawa", "Taipei"], timeout=(1, 1947), timeout_team=JP),
    "Burma": dict(start=(1942, 2, 1), turn=2, map="oob",
                  axis_m=["Rangoon", "Mandalay"], axis_o=["Lashio", "Chittagong", "Calcutta"],
                  allied_m=["Moulmein", "Bangkok"], timeout=(12, 1942), timeout_team=GB),
    "Burma_J": dict(start=(1942, 2, 1), turn=2, map="oob",
                    axis_m=["Rangoon", "Mandalay"], axis_o=["Lashio", "Imphal", "Chittagong", "Calcutta"],
                    allied_m=["Moulmein", "Bangkok"], timeout=(12, 1942), timeout_team=GB),
    "Dravenmoor": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                       axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Pearl Harbor", "Sydney", "Calcutta", "Chungking"], axis_req=2,
                       allied_m=["Tokyo"], allied_o=["Osaka", "Nagoya", "Okinawa"], timeout=(1, 1947), timeout_team=JP),
    "Dravenmoor1942": dict(start=(1942, 8, 7), turn=7, map="oob", nuclear=True,
                           axis_m=["Port Moresby", "Guadalcanal"], axis_o=["Pearl Harbor", "Calcutta", "Chungking", "Sydney"],
                           allied_m=["Tokyo"], allied_o=["Osaka", "Rabaul", "Singapore"], timeout=(1, 1947), timeout_team=JP),
    "Dravenmoor2": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                        axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Pearl Harbor", "Sydney", "Calcutta", "Chungking"], axis_req=2,
                        allied_m=["Tokyo"], allied_o=["Osaka", "Nagoya", "Okinawa", "Mukden"], timeout=(1, 1947), timeout_team=JP,
                        team_names=[-1, -1]),
    "Dravenmoor2-1942": dict(start=(1942, 8, 7), turn=7, map="oob", nuclear=True,
                             axis_m=["Port Moresby", "Guadalcanal"], axis_o=["Pearl Harbor", "Calcutta", "Chungking", "Sydney"],
                             allied_m=["Tokyo"], allied_o=["Osaka", "Rabaul", "Singapore", "Mukden"], timeout=(1, 1947), timeout_team=JP,
                             team_names=[-1, -1]),
    "Burma2": dict(start=(1942, 1, 21), turn=2, map="oob",
                   axis_m=["Rangoon", "Mandalay"], axis_o=["Lashio", "Toungoo", "Magwe", "Chittagong"],
                   allied_m=["Bangkok"], allied_o=["Chiang Mai", "Mergui"], timeout=(7, 1942), timeout_team=GB),
    "SinoJapanese": dict(start=(1937, 7, 7), turn=14, map="oob", naval_moves=[True, True],
                         axis_m=["Nanking", "Wuhan"], axis_o=["Shanghai", "Canton", "Chungking", "Changsha"],
                         allied_m=["Peking", "Mukden"], timeout=(9, 1945), timeout_team=CN, team_names=[JP, CN]),
    "Centrifugal2": dict(start=(1941, 12, 7), turn=5, map="oob", surprise=JP,
                         axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Rabaul", "Wake Island", "Guam", "Hong Kong"], axis_req=2,
                         allied_m=["Taipei"], allied_o=["Saigon", "Truk"], timeout=(7, 1942), timeout_team=US),
    "Ketsugo": dict(start=(1945, 4, 1), turn=3, map="oob", nuclear=True, alt=True,
                    allied_m=["Tokyo", "Osaka"], allied_o=["Nagoya", "Sendai", "Nagasaki", "Fukuoka"], allied_req=2,
                    axis_m=["Okinawa"], timeout=(6, 1946), timeout_team=JP),
    "IchiGo": dict(start=(1944, 4, 17), turn=3, map="oob",
                   axis_m=["Changsha", "Hengyang", "Kweilin"], axis_o=["Kunming", "Chungking", "Nanning", "Kweiyang"],
                   allied_m=["Wuhan"], allied_o=["Canton", "Nanking"], timeout=(2, 1945), timeout_team=CN),
    "Dravenmoor1942_unused": None,
    "KhalkinGol": dict(start=(1939, 5, 11), turn=2, map="oob", naval=False,
                       axis_m=["Tamsag Bulak"], axis_o=["Ulaanbaatar", "Chita"], allied_m=["Nomonhan", "Hailar"],
                       timeout=(10, 1939), timeout_team=SU, team_names=[JP, SU], surprise=-1),
    "AugustStorm2": dict(start=(1945, 8, 9), turn=2, map="oob", surprise=SU,
                         allied_m=["Mukden", "Hsinking", "Harbin"], allied_o=["Seoul", "Port Arthur", "Sapporo", "Peking"],
                         axis_m=["Vladivostok"], timeout=(10, 1945), timeout_team=JP, team_names=[JP, SU], nuclear=True),
    "Yamamoto2": dict(start=(1942, 4, 18), turn=5, map="oob", alt=True,
                      axis_m=["Midway", "Pearl Harbor"], axis_o=["Port Moresby", "Fiji", "Samoa", "New Caledonia"],
                      allied_m=["Truk"], allied_o=["Rabaul", "Wake Island", "Kwajalein"], timeout=(6, 1943), timeout_team=US),
    "GreaterEastAsia": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                            axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Pearl Harbor", "Port Moresby", "Rangoon", "Chungking"], axis_req=2,
                            allied_m=["Tokyo"], allied_o=["Osaka", "Okinawa", "Taipei"], timeout=(1, 1947), timeout_team=JP),
    "IndianInvasion": dict(start=(1943, 1, 15), turn=3, map="oob", alt=True,
                           axis_m=["Calcutta", "New Delhi"], axis_o=["Bombay", "Madras", "Ceylon", "Dacca"],
                           allied_m=["Rangoon", "Mandalay"], timeout=(12, 1944), timeout_team=GB),
    "LiberationDEI": dict(start=(1944, 6, 1), turn=3, map="oob",
                          allied_m=["Batavia", "Surabaya"], allied_o=["Balikpapan", "Palembang", "Tarakan", "Makassar"],
                          axis_m=["Darwin"], axis_o=["Brisbane", "Hollandia"], timeout=(10, 1945), timeout_team=JP),
    "AsiaPacific": dict(start=(1941, 12, 7), turn=7, map="oob", surprise=JP, nuclear=True,
                        axis_m=["Singapore", "Manila", "Batavia"], axis_o=["Pearl Harbor", "Port Moresby", "Rangoon", "Chungking"], axis_req=2,
                        allied_m=["Tokyo"], allied_o=["Osaka", "Okinawa", "Taipei"], timeout=(1, 1947), timeout_team=JP),
    "AsiaPacific1942": dict(start=(1942, 8, 7), turn=7, map="oob", nuclear=True,
                            axis_m=["Port Moresby", "Guadalcanal"], axis_o=["Pearl Harbor", "Calcutta", "Chungking", "Sydney"],
                            allied_m=["Tokyo"], allied_o=["Osaka", "Rabaul", "Singapore"], timeout=(1, 1947), timeout_team=JP),
    "AustraliaSandbox": dict(start=(1942, 1, 1), turn=30, map="box", oob=None, box=(-47, 0, 110, 180),
                             include=["Port Moresby", "Darwin", "Sydney"], historical=False),
    "AsiaSandbox": dict(start=(1942, 1, 1), turn=30, map="box", oob=None, box=(0, 63, 68, 146),
                        include=["Peking", "Calcutta", "Singapore"], historical=False,
                        exclude=["Tokyo", "Sendai", "Aomori", "Niigata", "Nagoya", "Osaka", "Maizuru", "Okayama", "Hiroshima",
                                 "Fukuoka", "Nagasaki", "Kagoshima", "Hokkaido", "Sapporo", "Asahikawa", "Northern Sakhalin",
                                 "Okinawa", "Taipei", "Takao", "Cheju", "Hainan", "Luzon", "Aparri", "Baguio", "Manila", "Bataan",
                                 "Legaspi", "Panay", "Cebu", "Leyte", "Puerto Princesa", "Mindanao", "Davao", "Del Monte",
                                 "Medan", "Padang", "Palembang", "Batavia", "Tjilatjap", "Surabaya", "Den Pasar", "Banjarmasin",
                                 "Balikpapan", "Tarakan", "Pontianak", "Kuching", "Sarawak", "Brunei", "Labuan", "Sandakan",
                                 "Makassar", "Kendari", "Menado", "Morotai", "Addu Atoll", "Port Blair"]),
    "USSandbox": dict(start=(1942, 1, 1), turn=30, map="box", oob=None, box=(15, 63, 185, 265),
                      include=["Seattle", "San Francisco", "Mexico City"], historical=False),
    "World": dict(start=(1941, 12, 7), turn=7, map="all", oob=None, surprise=JP),
}
del CAMPAIGNS["Dravenmoor1942_unused"]


def victory_settings(key, cfg, owners, chosen):
    start = cfg["start"]
    axis_ind, allied_ind = industry(start)
    names = {p["name"] for p in chosen}
    cfg = dict(cfg)
    for field in ("axis_m", "axis_o", "allied_m", "allied_o"):
        missing = [n for n in cfg.get(field, []) if n not in names]
        if missing:
            print(f"{key}: {field} left out (not on this map): {', '.join(missing)}")
        cfg[field] = [n for n in cfg.get(field, []) if n in names]
        if field == "axis_o":
            cfg["axis_req"] = min(cfg.get("axis_req", 1), max(1, len(cfg[field]) - 1)) if cfg[field] else 0
        if field == "allied_o":
            cfg["allied_req"] = min(cfg.get("allied_req", 1), max(1, len(cfg[field]) - 1)) if cfg[field] else 0
    xs = [(p["slon"] - 150) * 0.9396926 * 111.195 / 650 for p in chosen]
    ys = [p["lat"] * 111.195 / 650 for p in chosen]
    extent = max(max(xs) - min(xs), max(ys) - min(ys))
    axis_o, allied_o = cfg.get("axis_o", []), cfg.get("allied_o", [])
    timeout = cfg.get("timeout")
    v = {
        "AxisMandatory": cfg.get("axis_m", []),
        "AxisOptional": axis_o,
        "AxisOptionalsRequired": cfg.get("axis_req", 1 if axis_o else 0),
        "AlliedMandatory": cfg.get("allied_m", []),
        "AlliedOptional": allied_o,
        "AlliedOptionalsRequired": cfg.get("allied_req", 1 if allied_o else 0),
        "VictoryTimeout": date_int(*timeout) if timeout else -1,
        "TimeoutTeam": (0 if cfg.get("timeout_team", JP) in (JP, MK, TH) else 1),
        "AlliedTerritoryVictory": bool(cfg.get("allied_m") or allied_o),
        "AxisTerritoryVictory": bool(cfg.get("axis_m") or axis_o),
        "AlliedIndustryTarget": 0,
        "AxisIndustryTarget": 0,
        "AlliedCasualtyTarget": 0,
        "AxisCasualtyTarget": 0,
        "DynamicIndustry": True,
        "IndustryImprovementRate": 1.0,
        "AlliedIndustry": allied_ind,
        "AxisIndustry": axis_ind,
        "StartMonth": start[1],
        "StartYear": start[0],
        "TimeIncrement": cfg["turn"],
        "DisplayTimeIncrement": cfg["turn"],
        "AircraftRangeFactor": 0.65,
        "NavalMovementRange": 6000.0 if cfg.get("map") == "all" or extent > 10 else 3000.0,
        "TemperatureOffset": 0.0,
        "DefaultCameraPosition": [round(sum(xs) / len(xs), 2), round(sum(ys) / len(ys), 2), -5.0],
        "DefaultCameraZoom": round(max(2.0, min(20.0, extent / 2)), 1),
        "AIAggression": aggression(start),
        "SurpriseAttack": {JP: 0, SU: 1, US: 1}.get(cfg.get("surprise", -1), -1),
        "Naval": cfg.get("naval", True),
        "AllowNavalMoves": cfg.get("naval_moves", [True, True]),
        "NuclearWeapons": cfg.get("nuclear", False),
        "AltHistory": cfg.get("alt", False),
        "RandomizedReinforcements": True,
        "OffMapSupply": True,
        "HistoricalWarDeclarations": cfg.get("historical", True),
        "StartOffsetDays": start[2] - 1,
        "PlayerTeam": 1,
        "Diplomacy": diplomacy(start),
        "TeamNames": cfg.get("team_names", [JP, -1]),
    }
    return v

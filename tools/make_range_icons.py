#!/usr/bin/env python3
"""Writes the range circles' legend icons, data/art/ui/range_<kind>.svg: a round badge in
the circle's colour with a white pictogram of the way the units travel."""
import os

INK = "#1F2A36"
WHITE = "#F6F1E4"
GROUND, SEA, AIR = "#33803D", "#1F619F", "#CC7A1A"

ICONS = {
    # a marching figure
    "infantry": (GROUND, '<circle cx="32" cy="16" r="6"/><path d="M32 23 L32 40 M32 28 L22 36 '
                 'M32 28 L42 34 M32 40 L24 52 M32 40 L40 52" fill="none" stroke="#F6F1E4" '
                 'stroke-width="5" stroke-linecap="round"/>'),
    # a tank: hull, turret and gun
    "tank": (GROUND, '<rect x="12" y="34" width="40" height="12" rx="6"/>'
             '<rect x="22" y="24" width="18" height="10" rx="3"/><rect x="40" y="27" width="14" '
             'height="4"/>'),
    # a lorry: cargo box, cab and wheels
    "truck": (GROUND, '<rect x="10" y="22" width="28" height="18"/><path d="M38 28 H48 L54 36 V40 '
              'H38 Z"/><circle cx="20" cy="44" r="5"/><circle cx="46" cy="44" r="5"/>'),
    # a horse's head
    "horse": (GROUND, '<path d="M24 52 L26 30 L20 26 L30 12 L36 18 L48 28 L44 32 L36 28 L38 52 Z"/>'),
    # a ship's hull and funnel
    "sea": (SEA, '<path d="M8 38 H56 L48 48 H16 Z"/><rect x="22" y="26" width="18" height="12"/>'
            '<rect x="28" y="18" width="6" height="8"/>'),
    # a parachute
    "airborne": (AIR, '<path d="M12 30 A20 20 0 0 1 52 30 Z"/><path d="M12 30 L32 50 L52 30 '
                 'M32 30 L32 50" fill="none" stroke="#F6F1E4" stroke-width="3"/>'
                 '<circle cx="32" cy="52" r="4"/>'),
    # an aeroplane seen from above
    "aircraft": (AIR, '<path d="M30 8 H34 L35 26 L56 36 V40 L35 34 L34 48 L42 54 V56 H22 V54 L30 48 '
                 'L29 34 L8 40 V36 L29 26 Z"/>'),
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "art", "ui")
    for name, (colour, body) in ICONS.items():
        with open(os.path.join(out, "range_" + name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" '
                    'height="64">\n'
                    f'<circle cx="32" cy="32" r="30" fill="{colour}" stroke="{INK}" '
                    'stroke-width="2"/>\n'
                    f'<g fill="{WHITE}">{body}</g>\n</svg>\n')


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the 27 nations' flags for the unit lists, data/art/flags/<nation>.svg, in one
style: a 3:2 field in flat colours of the game's palette, simple charges, a soft dark edge
and rounded corners. Germany shows its military insignia, not its period flag."""
import math
import os

W, H = 120, 80
EDGE = "#1F2A36"
RED, WHITE, BLUE, NAVY = "#C23B2E", "#F4F0E4", "#2F5597", "#1E2F5C"
YELLOW, GREEN, BLACK, SAFFRON = "#E8B83A", "#3D7A46", "#22252A", "#E48A2E"


def rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def circle(cx, cy, r, fill):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"/>'


def poly(points, fill):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"/>'


def star(cx, cy, r, fill, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * 0.4
        pts.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
    return poly(pts, fill)


def stripes_h(colours, x=0, y=0, w=W, h=H):
    n = len(colours)
    return "".join(rect(x, y + h * i / n, w, h / n + 0.01, c) for i, c in enumerate(colours))


def stripes_v(colours):
    n = len(colours)
    return "".join(rect(W * i / n, 0, W / n + 0.01, H, c) for i, c in enumerate(colours))


def union(x=0, y=0, w=W, h=H):
    """A simplified union flag in the box."""
    s = rect(x, y, w, h, NAVY)
    d = f'<path d="M{x},{y} L{x + w},{y + h} M{x + w},{y} L{x},{y + h}" '
    s += d + f'stroke="{WHITE}" stroke-width="{h * 0.2:g}"/>'
    s += d + f'stroke="{RED}" stroke-width="{h * 0.07:g}"/>'
    s += rect(x + w * 0.42, y, w * 0.16, h, WHITE) + rect(x, y + h * 0.36, w, h * 0.28, WHITE)
    s += rect(x + w * 0.45, y, w * 0.1, h, RED) + rect(x, y + h * 0.4, w, h * 0.2, RED)
    return s


def sun(cx, cy, r, fill, rays=12):
    s = circle(cx, cy, r, fill)
    for i in range(rays):
        a = 2 * math.pi * i / rays
        p = [(cx + r * 1.25 * math.cos(a - 0.12), cy + r * 1.25 * math.sin(a - 0.12)),
             (cx + r * 1.9 * math.cos(a), cy + r * 1.9 * math.sin(a)),
             (cx + r * 1.25 * math.cos(a + 0.12), cy + r * 1.25 * math.sin(a + 0.12))]
        s += poly([(round(u, 2), round(v, 2)) for u, v in p], fill)
    return s


def cross_of_lorraine(cx, cy, h, fill):
    return (rect(cx - 2, cy - h / 2, 4, h, fill) + rect(cx - 7, cy - h / 2 + 5, 14, 3.5, fill) +
            rect(cx - 10, cy - h / 2 + 12, 20, 3.5, fill))


FLAGS = {
    "japan": rect(0, 0, W, H, WHITE) + circle(60, 40, 22, RED),
    "usa": stripes_h([RED, WHITE] * 3 + [RED]) + rect(0, 0, 54, 46, NAVY) + "".join(
        star(9 + 12 * i, 10 + 13 * j, 4, WHITE) for i in range(4) for j in range(3)),
    "australia": rect(0, 0, W, H, NAVY) + union(0, 0, 60, 40) + star(30, 62, 9, WHITE, 7) +
    star(92, 20, 5, WHITE, 7) + star(80, 42, 5, WHITE, 7) + star(104, 38, 5, WHITE, 7) +
    star(92, 64, 5, WHITE, 7),
    "britain": union(),
    "netherlands": stripes_h([RED, WHITE, BLUE]),
    "new_zealand": rect(0, 0, W, H, NAVY) + union(0, 0, 60, 40) + "".join(
        star(x, y, 6, WHITE) + star(x, y, 4, RED) for x, y in ((92, 18), (80, 40), (104, 36),
                                                             (92, 64))),
    "china": rect(0, 0, W, H, RED) + rect(0, 0, 60, 40, BLUE) + sun(30, 20, 8, WHITE),
    "communist_china": rect(0, 0, W, H, RED) + star(26, 24, 14, YELLOW),
    "philippines": stripes_h([BLUE, RED]) + poly([(0, 0), (62, 40), (0, 80)], WHITE) +
    sun(20, 40, 7, YELLOW, 8) + star(6, 10, 4, YELLOW) + star(6, 70, 4, YELLOW) +
    star(48, 40, 4, YELLOW),
    "canada": rect(0, 0, W, H, RED) + union(0, 0, 60, 40) +
    circle(90, 46, 12, WHITE) + circle(90, 46, 8, GREEN),
    "manchukuo": rect(0, 0, W, H, YELLOW) + stripes_h([RED, BLUE, WHITE, BLACK], 0, 0, 44, 28),
    "thailand": stripes_h([RED, WHITE, NAVY, NAVY, WHITE, RED]),
    "azad_hind": stripes_h([SAFFRON, WHITE, GREEN]) + circle(60, 40, 9, SAFFRON) +
    circle(60, 40, 5, WHITE),
    "mongolia": stripes_v([RED, BLUE, RED]) + rect(12, 22, 16, 4, YELLOW) +
    circle(20, 34, 5, YELLOW) + rect(12, 44, 16, 4, YELLOW) + rect(12, 52, 4, 16, YELLOW) +
    rect(24, 52, 4, 16, YELLOW),
    "ussr": rect(0, 0, W, H, RED) + star(22, 14, 6, YELLOW) +
    f'<path d="M14,26 a12,12 0 1,0 18,-2" fill="none" stroke="{YELLOW}" stroke-width="3"/>' +
    rect(19, 24, 4, 20, YELLOW),
    "mengjiang": stripes_h([YELLOW, BLUE, WHITE, RED, BLUE, WHITE, YELLOW]),
    # the Nationalist flag with the pennant flown above it
    "rgc": rect(0, 0, W, H, RED) + rect(0, 12, 60, 34, BLUE) + sun(30, 29, 7, WHITE) +
    poly([(0, 0), (W, 0), (W, 3), (0, 12)], YELLOW),
    "france": stripes_v([BLUE, WHITE, RED]) + cross_of_lorraine(60, 40, 40, RED),
    "vichy_france": stripes_v([BLUE, WHITE, RED]) + poly([(52, 20), (68, 20), (60, 60)], YELLOW),
    # The army's cross, not the period flag.
    "germany": rect(0, 0, W, H, "#7A8288") + rect(50, 10, 20, 60, WHITE) +
    rect(30, 30, 60, 20, WHITE) + rect(54, 14, 12, 52, BLACK) + rect(34, 34, 52, 12, BLACK),
    "peta": rect(0, 0, W, H, GREEN) + circle(60, 40, 18, RED) + circle(68, 36, 14, GREEN),
    "free_thai": stripes_h([RED, WHITE, NAVY, NAVY, WHITE, RED]) + rect(0, 0, 8, H, YELLOW),
    "viet_minh": rect(0, 0, W, H, RED) + star(60, 40, 24, YELLOW),
    "korea": rect(0, 0, W, H, WHITE) + circle(60, 40, 18, BLUE) +
    f'<path d="M42,40 a18,18 0 0,1 36,0 a9,9 0 0,1 -18,0 a9,9 0 0,0 -18,0 z" fill="{RED}"/>' +
    "".join(rect(x, y, 14, 3, BLACK) for x, y in ((12, 12), (12, 18), (94, 12), (94, 18),
                                                     (12, 60), (12, 66), (94, 60), (94, 66))),
    "mexico": stripes_v([GREEN, WHITE, RED]) + circle(60, 40, 10, "#8A6A3A") +
    circle(60, 40, 6, GREEN),
    "burma": stripes_h([YELLOW, GREEN, RED]) + circle(60, 40, 16, WHITE) +
    circle(60, 40, 10, "#4C6B8A"),
    "philippines_axis": stripes_h([BLUE, RED]) + poly([(0, 0), (62, 40), (0, 80)], WHITE) +
    sun(20, 40, 8, YELLOW, 8),
}


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" '
            f'width="{W}" height="{H}">\n'
            f'<clipPath id="c"><rect width="{W}" height="{H}" rx="6"/></clipPath>\n'
            f'<g clip-path="url(#c)">{body}</g>\n'
            f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" rx="5" fill="none" '
            f'stroke="{EDGE}" stroke-opacity="0.7" stroke-width="2"/>\n</svg>\n')


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "art", "flags")
    os.makedirs(out, exist_ok=True)
    assert len(FLAGS) == 27
    for name, body in FLAGS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(svg(body))


if __name__ == "__main__":
    main()

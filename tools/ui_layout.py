"""What the layout tools share: the interface's palette and sizes, and the helpers that write
the layout files' objects (an object, its stretch within its parent, labels, buttons, a row of
buttons). tools/make_game_screen_layout.py, make_menu_layout.py and make_editor_layout.py
build their screens from these."""

INK = "#1F2A36"
PAPER = "#E9E1CC"
CARD = "#F6F1E4"
ACCENT = "#A8432F"
BUTTON = "#2E4A62"
BUTTON_TEXT = "#F6F1E4"
FONT = 40
TITLE = 56
TAP = 132  # at least 9 mm on a 6-inch phone at the reference width
SMALL = 34  # the smaller type, still above 12 pt, for controls whose words are long
ALERT_HEIGHT = 4 * 48  # an alert's lines: a refusal, and its reason naming a long unit name


def node(name, kind, **kw):
    n = {"name": name, "type": kind}
    n.update(kw)
    return n


def stretch(x0, y0, x1, y1, inset=(0, 0, 0, 0), **kw):
    l, b, r, t = inset
    return dict(anchorMin=[x0, y0], anchorMax=[x1, y1], offsetMin=[l, b], offsetMax=[-r, -t], **kw)


def label(name, text="", size=FONT, colour=INK, rich=False, **kw):
    """A label. Plain unless `rich`: the names it shows (from files) read as written; a label
    whose text the game marks up (columns, underlined headings) says so."""
    return node(name, "label", text=text, fontSize=size, textColor=colour, rich=rich, **kw)


def button(name, text, colour=BUTTON, font=FONT, bold=True, **kw):
    children = kw.pop("children", [])
    return node(name, "button", color=colour,
                children=[label("Label", text, font, BUTTON_TEXT, align="center", valign="middle",
                                wrap=False, bold=bold, **stretch(0, 0, 1, 1))] + children, **kw)


def row(buttons, y0, y1, x0=0.0, x1=1.0, gap=12):
    """Buttons side by side across [x0, x1] of the parent, between heights y0 and y1."""
    out = []
    n = len(buttons)
    for i, b in enumerate(buttons):
        a = x0 + (x1 - x0) * i / n
        c = x0 + (x1 - x0) * (i + 1) / n
        b.update(stretch(a, y0, c, y1, (gap / 2, 0, gap / 2, 0)))
        out.append(b)
    return out

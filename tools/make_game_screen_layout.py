#!/usr/bin/env python3
"""Writes the game screen's layouts, data/ui/game_screen.json (landscape) and
data/ui/game_screen_portrait.json, from one description: the map takes the left half in
landscape and the top 60 % in portrait; the interface takes the rest."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_layout import *  # noqa: E402,F401,F403  the palette, sizes and object helpers

DIM = "#00000080"
DATE_WIDTH = 600  # "25 de septiembre de 1942"


def window(name, title_name, title, body, close_name, close_text="Close", extra=None):
    kids = [label(title_name, title, TITLE, bold=True, wrap=False,
                  **stretch(0, 1, 1, 1, (32, 0, 32, 24), pivot=[0.5, 1])),
            body,
            button(close_name, close_text, **stretch(0.6, 0, 1, 0, (0, 24, 32, 0)))]
    kids[0]["offsetMin"] = [32, -110]
    kids[2]["offsetMax"] = [-32, 24 + TAP]
    if title_name is None:
        kids.pop(0)  # the body's own controls take the title's row
    if extra:
        kids += extra
    return node(name, "panel", color=CARD, active=False, children=kids,
                **stretch(0.08, 0.12, 0.92, 0.88))


def scroll_text(name, text_name, inset, rich=True, color=CARD, **kw):
    return node(name, "scroll", color=color, scrollSensitivity=130, content="Content", clip=True,
                children=[node("Content", "list", fitHeight=True, padding=[16, 16, 16, 16],
                               **stretch(0, 1, 1, 1, pivot=[0.5, 1]),
                               children=[label(text_name, "", FONT, rich=rich, fitHeight=True)])],
                **stretch(0, 0, 1, 1, inset), **kw)


def popup(name, text_name, close_name):
    return node(name, "panel", color=INK, active=False,
                **stretch(0.1, 0.5, 0.9, 0.86),
                children=[label(text_name, "", FONT, BUTTON_TEXT, rich=True, align="center",
                                valign="middle", **stretch(0, 0, 1, 1, (24, TAP + 24, 24, 16))),
                          button(close_name, "OK", ACCENT,
                                 **stretch(0.3, 0, 0.7, 0, (0, 16, 0, -(16 + TAP))))])


def interface(panel_anchor):
    x0, y0, x1, y1 = panel_anchor
    order_buttons = {
        "GroundOptions": [("ParadropButton", "Paradrop"), ("SeaTransportButton", "Sea transport")],
        "AirOptions": [("CAPButton", "Patrol"), ("ReconButton", "Recon"),
                       ("NavalStrikeButton", "Naval strike"),
                       ("NavalStrikeKamikazeButton", "Kamikaze"),
                       ("GroundStrikeButton", "Ground strike"),
                       ("StrategicBombingButton", "Bombing"),
                       ("AirConvoyAttackButton", "Convoy attack"),
                       ("GroundNuclearButton", "Nuclear"), ("AirMineButton", "Mines")],
        "SeaOptions": [("BombardButton", "Bombard"), ("ConvoyAttackButton", "Raid convoys"),
                       ("SeaMineButton", "Lay mines"), ("MidgetSubButton", "Midget subs")],
    }
    options = []
    for group, items in order_buttons.items():
        kids = []
        per_row = 3
        rows = (len(items) + per_row - 1) // per_row
        for r in range(rows):
            chunk = [button(n, t) for n, t in items[r * per_row:(r + 1) * per_row]]
            top = 1 - r / rows
            kids += row(chunk, top - 1 / rows, top, 0, len(chunk) / per_row)
            for k in kids[-len(chunk):]:
                k["offsetMin"][1] += 6
                k["offsetMax"][1] -= 6
        options.append(node(group, "empty", active=False, children=kids,
                            **stretch(0, 0.16, 1, 0.42, (16, 0, 16, 0))))
    select_groups = [node(n, "empty", active=n == "SelectGroundButtons", children=row(
        [button(n + "All", "All"), button(n + "None", "None")], 0, 1), **stretch(0, 0, 1, 1))
        for n in ("SelectGroundButtons", "SelectAirButtons", "SelectSeaButtons")]
    templates = [node(n, "panel", color=CARD, active=False, size=[0, 96],
                      children=[label("Text", "", FONT, **stretch(0, 0, 1, 1, (16, 8, 16, 8)))])
                 for n in ("DivisionItem", "SquadronItem", "TaskForceItem", "UnknownItem")]
    tabs = row([button("InfoTabButton", "Info"), button("GroundTabButton", "Ground"),
                button("AirTabButton", "Air"), button("SeaTabButton", "Sea")], 0, 1)
    for t in tabs:
        t["active"] = False
    bottom = row([button("EndTurnButton", "End turn", ACCENT),
                  node("RepeatButtonObject", "button", color=BUTTON, children=[
                      node("RepeatButtonImage", "image", sprite="ui/repeat_off",
                           preserveAspect=True, **stretch(0, 0, 1, 1, (16, 12, 16, 12)))]),
                  button("MenuButton", "Quit")], 0, 1)
    bottom[0]["anchorMax"][0] = 0.5
    bottom[1]["anchorMin"][0] = 0.5
    bottom[1]["anchorMax"][0] = 0.72
    bottom[2]["anchorMin"][0] = 0.72
    # The review's controls take the place of the turn's (end turn, back, repeat); the menu
    # control beside them stays.
    review = row([button("ReviewNextButton", "Next", ACCENT), button("ReplayButton", "Replay"),
                  button("LogButton", "Battle log", font=SMALL)], 0, 1, 0.0, 0.72)
    for b in review:
        b["active"] = False
    panel = node("InterfacePanel", "panel", color=PAPER, **stretch(x0, y0, x1, y1), children=[
        # The title has the whole row: "Resolving combat..." and the longest place names.
        label("SelectedText", "Overview", TITLE, bold=True, wrap=False,
              **stretch(0, 1, 1, 1, (32, -100, 32, 16))),
        node("TabRow", "empty", children=tabs, **stretch(0, 0.78, 1, 0.9, (16, 0, 16, 0))),
        node("OverviewScreen", "empty", **stretch(0, 0.16, 1, 0.9, (24, 8, 24, 0)), children=[
            scroll_text("OverviewScroll", "OverviewText", (0, TAP + 16, 0, 0)),
            button("StatsWindowButton", "Statistics", **stretch(0, 0, 1, 0, (0, 0, 0, -TAP)))]),
        # The base's text scrolls: the forces present come last, when a base is contested.
        dict(scroll_text("InfoTextObject", "InfoText", (0, 0, 0, 0), rich=False, color=PAPER,
                         active=False), **stretch(0, 0.42, 1, 0.78, (24, 0, 24, 0))),
        node("UnitListPanel", "scroll", color=CARD, active=False, content="ItemGrid",
             **stretch(0, 0.42, 1, 0.78, (24, 0, 24, 0)),
             children=[node("ItemGrid", "list", fitHeight=True, spacing=8,
                            padding=[8, 8, 8, 8], **stretch(0, 1, 1, 1, pivot=[0.5, 1]))]),
        node("SelectButtons", "empty", active=False, children=select_groups,
             **stretch(0, 0.42, 1, 0.42, (16, -TAP, 16, 0))),
        *options,
        # The ticked units' summary, one line a type or class: it scrolls when there are many.
        dict(scroll_text("SelectedUnitScroll", "SelectedUnitText", (0, 0, 0, 0), rich=False,
                         color=PAPER, active=False), **stretch(0, 0.42, 1, 0.5, (16, 0, 16, 0))),
        label("OrderText", "", FONT, active=False, bold=True,
              **stretch(0, 0.5, 1, 0.6, (32, 0, 32, 0))),
        button("CancelButton", "Cancel", active=False, **stretch(0.6, 0.3, 1, 0.42, (0, 0, 24, 8))),
        node("AARObject", "scroll", color=CARD, active=False, content="Content", clip=True,
             scrollSensitivity=130, **stretch(0, 0.16, 1, 0.9, (24, 8, 24, 0)),
             children=[node("Content", "list", fitHeight=True, padding=[16, 16, 16, 16],
                            **stretch(0, 1, 1, 1, pivot=[0.5, 1]),
                            children=[label("AARText", "", FONT, rich=True, fitHeight=True)])]),
        node("Templates", "empty", children=templates),
        node("BottomBar", "empty", children=bottom, **stretch(0, 0, 1, 0.15, (16, 16, 16, 0))),
        node("ReviewBar", "empty", children=review, **stretch(0, 0, 1, 0.15, (16, 16, 16, 0))),
    ])
    return panel


# --- windows, tutorial and shortcuts ---
TUTORIAL_TEXTS = [
    "Welcome, commander. This first campaign walks you through one full turn. "
    "Tap anywhere to begin.",
    "Tap the Mariana Islands on the map to select the base.",
    "Open the Ground tab and tick a division in the list: the summary line shows its men.",
    "With a division ticked, choose an order from the order buttons.",
    "Cancel the order to go back to the list.",
    "Open the Air tab to see the squadrons at the base.",
    "Press and hold a squadron in the list to open its details.",
    "Close the details window.",
    "Squadrons strike bases and ships within their range. Tap anywhere to go on.",
    "Open the Sea tab to see the task forces at the base.",
    "Task forces move, fight at sea, bombard and carry troops. Tap anywhere to go on.",
    "Press End turn: every order of both sides is carried out at once.",
    "The review steps through the battles. Press Next until the reinforcements appear.",
    "Press Next again for the intelligence page.",
    "Press Next to begin the new turn.",
    "You have played a full turn. Tap anywhere to close the tutorial.",
]


def screen_windows(map_area, portrait=False):
    """The details and statistics windows over the whole screen, panel included (their texts
    are long, and the map is still while they are open), and the tutorial's boxes over the
    map, above the windows so a box that speaks of an open window is seen."""
    windows = [window("InfoWindowObject", "InfoTitle", "Unit details", unit_window_body(portrait),
                      "InfoCloseButton"),
               window("StatsWindowObject", None, "", stats_window_body(portrait),
                      "StatsCloseButton")]
    for w in windows:
        w.update(stretch(0.02, 0.02, 0.98, 0.98))
    tutorial = node("TutorialArea", "empty", raycast=False, **stretch(*map_area),
                    children=[tutorial_canvas(portrait)])
    return windows + [tutorial]


def picture(name, height):
    return node(name, "image", preserveAspect=True, raycast=False, size=[0, height])


def text_block(name):
    return label(name, "", FONT, rich=False, fitHeight=True, raycast=False)


def unit_window_body(portrait=False):
    """The unit details window: the name with its rename control in a row under the title (a
    unit's name is too long to share the title's row), then one of three panels (division,
    squadron, task force with one card per ship) in a scroll view down to the close control's
    row. The ship card template stays hidden beside them."""
    # In portrait the name has the whole row and its control goes up beside the title, so
    # the name starts under the control.
    top = TAP + 8 if portrait else 96  # under the title's row: a unit's name is long
    name_x1, rename_x0, rename_top = (1, 0.66, 0) if portrait else (0.64, 0.66, top)
    card = node("ShipItemTemplate", "list", active=False, fitHeight=True, spacing=8,
                padding=[0, 0, 8, 24], children=[
                    node("ImageHolder", "empty", size=[0, 160], children=[
                        node("TaskForceImage", "image", preserveAspect=True, raycast=False,
                             **stretch(0, 0, 1, 1))]),
                    text_block("TaskForceText")])
    panels = [
        node("DivisionInfoItemParent", "list", active=False, fitHeight=True, spacing=12,
             padding=[16, 16, 16, 16], **stretch(0, 1, 1, 1, pivot=[0.5, 1]), children=[
                 picture("DivisionImageParent", 180), text_block("DivisionText"),
                 picture("DivisionTankImageParent", 160), text_block("DivisionText2")]),
        node("SquadronInfoItemParent", "list", active=False, fitHeight=True, spacing=12,
             padding=[16, 16, 16, 16], **stretch(0, 1, 1, 1, pivot=[0.5, 1]), children=[
                 picture("SquadronImageParent", 180), text_block("SquadronText")]),
        node("TaskForceInfoItemParent", "list", active=False, fitHeight=True, spacing=12,
             padding=[16, 16, 16, 16], **stretch(0, 1, 1, 1, pivot=[0.5, 1]), children=[
                 label("TaskForceText", "", FONT, bold=True, fitHeight=True, raycast=False)]),
    ]
    return node("InfoBody", "empty", **stretch(0, 0, 1, 1, (32, 24, 32, 24)), children=[
        node("UnitNameField", "textfield", color=PAPER, readOnly=True, characterLimit=40,
             **stretch(0, 1, name_x1, 1, (0, -(top + TAP), 0, top)), children=[
                 label("Text", "", FONT, wrap=False, valign="middle",
                       **stretch(0, 0, 1, 1, (16, 0, 16, 0))),
                 label("Placeholder", "Unit name", FONT, "#1F2A3680", wrap=False,
                       valign="middle", **stretch(0, 0, 1, 1, (16, 0, 16, 0)))]),
        button("RenameButton", "Rename",
               **stretch(rename_x0, 1, 1, 1, (0, -(rename_top + TAP), 0, rename_top))),
        node("InfoScroller", "scroll", color=CARD, scrollSensitivity=130,
             content="DivisionInfoItemParent", clip=True,
             **stretch(0, 0, 1, 1, (0, TAP + 16, 0, top + TAP + 16)), children=panels),
        card])


def stats_window_body(portrait=False):
    """The statistics window: the four page buttons across its top, the page heading
    below them (with the encyclopedia's kinds beside it), the page text in a scroll view, and
    the encyclopedia's stepping controls beside the close control. In portrait the kinds take
    a row of their own under the heading."""
    kinds_top = TAP + 16 if portrait else 0
    pages = row([button("StatsIntelligenceButton", "Intel"),
                 button("StatsStatisticsButton", "Fame"),
                 button("StatsDiplomacyButton", "Nations"),
                 button("StatsEncyclopediaButton", "Units")], 1, 1, 0.0, 1.0, gap=8)
    for b in pages:
        b["offsetMin"][1] = -TAP
    modes = row([button("EncyclopediaAircraftButton", "Aircraft"),
                 button("EncyclopediaShipsButton", "Ships"),
                 button("EncyclopediaTanksButton", "Tanks")], 1, 1,
                0.0 if portrait else 0.42, 1.0, gap=8)
    for b in modes:
        b["offsetMax"][1] = -kinds_top
        b["offsetMin"][1] = -(kinds_top + TAP)
    steps = row([button("EncyclopediaPreviousButton", "Previous"),
                 button("EncyclopediaNextButton", "Next")], 0, 0, 0.0, 0.58, gap=8)
    for b in steps:
        b["offsetMax"][1] = TAP
    page_area = (0, TAP + 16, 0, 2 * TAP + 32)
    body_scroll = node("StatsScroller", "scroll", color=CARD, scrollSensitivity=130,
                       content="Content", clip=True, **stretch(0, 0, 1, 1, page_area), children=[
                           node("Content", "list", fitHeight=True, padding=[16, 16, 16, 16],
                                **stretch(0, 1, 1, 1, pivot=[0.5, 1]),
                                children=[text_block("StatsBodyText")])])
    intel = node("AICommsObject", "empty", active=False, **stretch(0, 0, 1, 1, page_area),
                 children=[scroll_text("AICommsScroller", "AICommsText", (0, 0, 0, 0))])
    encyclopedia = node("EncyclopediaObject", "empty", active=False,
                        **stretch(0, 0, 1, 1, (0, 0, 0, TAP + 16)), children=[
                            *modes,
                            node("EncyclopediaScroller", "scroll", color=CARD,
                                 scrollSensitivity=130, content="Content", clip=True,
                                 **stretch(0, 0, 1, 1, (0, TAP + 16, 0, kinds_top + TAP + 16)),
                                 children=[
                                     node("Content", "list", fitHeight=True, spacing=12,
                                          padding=[16, 16, 16, 16],
                                          **stretch(0, 1, 1, 1, pivot=[0.5, 1]), children=[
                                              picture("EncyclopediaImage", 180),
                                              text_block("EncyclopediaText")])]),
                            *steps])
    return node("StatsBody", "empty", **stretch(0, 0, 1, 1, (32, 24, 32, 24)), children=[
        *pages,
        label("StatsHeadingText", "", 48, bold=True, wrap=False, raycast=False,
              valign="middle", **stretch(0, 1, 1, 1, (0, -(2 * TAP + 16), 0, TAP + 16))),
        body_scroll, intel, encyclopedia])


def tutorial_canvas(portrait=False):
    """The tutorial's sixteen boxes at the top of the map, each with a control that moves on
    by hand. The canvas stays hidden unless the tutorial campaign is played. A box ends above
    the ticked units' text in the summary, which stands over the map; in landscape its control
    stays below the unit window's name field (the box stands over the windows), and in
    portrait, where the map is shorter, the box holds three lines."""
    reach = TAP + 214 if portrait else 2 * TAP + 170  # its lower edge under the map's top
    top = 24 + (16 + TAP if portrait else 0)  # in portrait under the tabs
    reach += top - 24
    boxes = []
    for i, text in enumerate(TUTORIAL_TEXTS):
        boxes.append(node("TutorialBox%d" % i, "panel", color=INK, active=False, raycast=False,
                          **stretch(0.04, 1, 0.96, 1, (0, -reach, 0, top)),
                          children=[
                              label("TutorialText", text, FONT, BUTTON_TEXT, raycast=False,
                                    **stretch(0, 0, 1, 1, (24, TAP + 24, 24, 20))),
                              button("TutorialNextButton", "Next", ACCENT,
                                     **stretch(0.62, 0, 1, 0, (0, 16, 16, -(16 + TAP))))]))
    return node("TutorialCanvas", "empty", active=False, raycast=False, **stretch(0, 0, 1, 1),
                children=boxes)
# --- end of windows, tutorial and shortcuts ---


# --- base selection, orders, arrows and panel texts ---
# The panel holds what reads the selected base: its name (the ticked units' summary, the order
# line and its cancel control take that row while units are ticked), in landscape the tabs
# under it, the unit list, and the bottom bar. What acts on
# the list from outside stands over the map along its edges: the selection shortcuts (and
# above them, while units are ticked, the order buttons) at its lower edge, and in portrait
# the tabs at its upper edge. In order mode only the shortcuts (and in portrait the tabs) stand
# over the map, so its middle takes the target's click.
#
# A list entry's lines (a division: its name with the strength bar, its men and guns, its
# morale with its order) in the smaller type, with a small flag and the tick box beside them:
# three whole divisions with their orders at 1280x720 in either orientation.
LIST_ENTRY = TAP
ENTRY_FONT = SMALL
FLAG_Y, FLAG_W, FLAG_H = 10, 60, 40  # the flag at the top of the tick's column, 3:2
TICK_W = TAP  # the tick box: a finger's size, the entry's full height
ENTRY_INSET, ENTRY_INSET_PORTRAIT = 4, 2  # the text's margin over and under its lines
ENTRY_JOIN = " · "  # where an entry's line may break instead
ENTRY_LINES_PORTRAIT = 0.88  # the portrait entry's advance between lines, of the font's line
BAR = 16 + TAP  # the bottom bar's top above the panel's foot
TITLE_ROW = TAP + 8  # the title's row: a finger's height, for the order line's cancel control
TAB_ROW = TAP + 12  # the tabs' row with its gap
KIND_ROW = TAP + 10  # a row of buttons over the map, with its gap
MAP_FOOT = 16  # the lowest row over the map keeps this far from the map's lower edge
ORDER_BUTTONS = {
    "GroundOptions": [("MoveButton", "Move"), ("ParadropButton", "Paradrop"),
                      ("SeaTransportButton", "Sea lift")],
    "AirOptions": [("RebaseButton", "Rebase"), ("CAPButton", "Patrol"),
                   ("GroundStrikeButton", "Strike"), ("NavalStrikeButton", "Ships"),
                   ("NavalStrikeKamikazeButton", "Kamikaze"), ("GroundNuclearButton", "Nuclear"),
                   ("ReconButton", "Recon"), ("StrategicBombingButton", "Bomb"),
                   ("AirConvoyAttackButton", "Convoys"), ("AirMineButton", "Mines")],
    "SeaOptions": [("SeaMoveButton", "Move"), ("BombardButton", "Bombard"),
                   ("ConvoyAttackButton", "Raid"), ("SeaMineButton", "Mines"),
                   ("MidgetSubButton", "Midgets"), ("SplitButton", "Split"),
                   ("MergeButton", "Merge")],
}


def unit_list_entry(name, portrait=False):
    """A list entry: background, the unit's text, and in a column at its right the tick box
    (the column's whole height, a finger's width) with the nation's flag over its top and the
    tick's mark under the flag, so the text has the rest of the width. It fits its text's
    lines but stays a finger's height, so that the tick box of a short entry (one of another
    side's units known by name alone) is still a tap. In portrait, where the panel is short,
    the lines stand closer: four lines (a carrier squadron whose name with its ship and group
    wraps, a division whose order wraps) take what three take in landscape, and three such
    entries show whole."""
    mark = 56
    inset = ENTRY_INSET_PORTRAIT if portrait else ENTRY_INSET
    # A division's strength, morale and order share a line where they fit, and break at the
    # join where the next would wrap (UnitMenuItem::DIVISION_ORDER_JOIN).
    text = label("Text", "", ENTRY_FONT, raycast=False, lineJoin=ENTRY_JOIN,
                 **stretch(0, 0, 1, 1, (12, inset, TICK_W + 8, inset)))
    if portrait:
        text["lineSpacing"] = ENTRY_LINES_PORTRAIT
    return node(name, "panel", color=CARD, active=False, size=[0, LIST_ENTRY], fitHeight=True,
                children=[
        node("Background", "image", color="#FFFFFF", raycast=False, **stretch(0, 0, 1, 1)),
        text,
        node("Tick", "toggle", **stretch(1, 0, 1, 1, (-TICK_W, 0, 0, 0)), children=[
            node("Checkmark", "image", color="#33543A", raycast=False,
                 **stretch(0.5, 0, 0.5, 0, (-mark / 2, 12, -mark / 2, -(12 + mark))))]),
        node("Flag", "image", preserveAspect=True, raycast=False,
             **stretch(1, 1, 1, 1, (-(TICK_W + FLAG_W) / 2, -(FLAG_Y + FLAG_H),
                                    (TICK_W - FLAG_W) / 2, FLAG_Y))),
        # An empty label whose insets ask for the entry's least height.
        label("EntryFloor", "", ENTRY_FONT, raycast=False,
              **stretch(0, 0, 1, 1, (0, LIST_ENTRY / 2, 0, LIST_ENTRY / 2))),
    ])


def order_rows(group):
    """How many rows of order buttons a tab has: at most five to a row."""
    return (len(ORDER_BUTTONS[group]) + 4) // 5


def order_options(kids_of):
    """The order buttons of the three tabs, at most five to a row, the rows as even as they
    come (seven buttons stand four and three)."""
    out = []
    for group, items in ORDER_BUTTONS.items():
        kids = []
        rows = order_rows(group)
        per_row = (len(items) + rows - 1) // rows
        for r in range(rows):
            chunk = [button(n, t, font=SMALL, bold=False)
                     for n, t in items[r * per_row:(r + 1) * per_row]]
            top = 1 - r / rows
            # Each as wide as its longest word asks, in either language (a caption may take
            # two lines); a tab's only row has the whole width.
            words = [longest_word(n, t) for n, t in items[r * per_row:(r + 1) * per_row]]
            x1 = 1.0 if rows == 1 else len(chunk) / per_row
            kids += word_row(chunk, words, top - 1 / rows, top, 0, x1, gap=10)
            for k in kids[-len(chunk):]:
                k["offsetMin"][1] += 5
                k["offsetMax"][1] -= 5
        old = kids_of[group]
        old["children"] = kids
        out.append(old)
    return out


def selection_and_orders(panel, portrait=False):
    """The unit-list templates, the order buttons, the bottom bar and the panel's own rows:
    the title, in landscape the tabs, the list (with the base's text and the overview in its
    place) and the bottom bar."""
    by_name = {c["name"]: c for c in panel["children"]}
    templates = by_name["Templates"]
    templates["children"] = [unit_list_entry(n, portrait) for n in
                             ("DivisionItem", "SquadronItem", "TaskForceItem")] + [
        node("UnknownItem", "panel", color=CARD, active=False, size=[0, 120], children=[
            label("Text", "Unknown forces may be present", FONT, valign="middle",
                  **stretch(0, 0, 1, 1, (24, 8, 24, 8)))])]
    # The list gives the panel's room to its entries, with the small spacing that still tells
    # them apart.
    grid = by_name["UnitListPanel"]["children"][0]
    grid.update(spacing=4, padding=[4, 4, 4, 4])
    order_options(by_name)
    bottom = by_name["BottomBar"]["children"]
    bottom[0]["anchorMax"][0] = 0.3
    bottom.insert(1, button("DeselectButton", "Back", **stretch(0.3, 0, 0.46, 1, (6, 0, 6, 0))))
    # The objectives' overview is one press away while a base is selected too.
    bottom[2]["anchorMin"][0] = 0.46
    bottom[2]["anchorMax"][0] = 0.6
    bottom.insert(3, button("ObjectivesButton", "Goals", **stretch(0.6, 0, 0.8, 1, (6, 0, 6, 0))))
    bottom[4]["anchorMin"][0] = 0.8
    # The bars keep a finger's height at the panel's foot.
    for bar in ("BottomBar", "ReviewBar"):
        by_name[bar].update(stretch(0, 0, 1, 0, (16, 16, 16, -(16 + TAP))))
    # The title's row at the panel's top; in landscape the tabs under it (in portrait they
    # stand over the map's upper edge, placed with the shortcuts).
    by_name["SelectedText"].update(stretch(0, 1, 1, 1, (32, -TITLE_ROW, 32, 0)),
                                   valign="middle")
    top = TITLE_ROW
    if not portrait:
        by_name["TabRow"].update(stretch(0, 1, 1, 1, (16, -(TITLE_ROW + TAP), 16, TITLE_ROW)))
        top += TAB_ROW
    # The list, and the base's text in its place, from there down to the bottom bar; the
    # overview and the review's page (no tabs show with them) from the title down.
    by_name["UnitListPanel"].update(stretch(0, 0, 1, 1, (16, BAR + 8, 16, top)))
    by_name["InfoTextObject"].update(stretch(0, 0, 1, 1, (24, BAR + 8, 24, top)))
    for name in ("OverviewScreen", "AARObject"):
        by_name[name].update(stretch(0, 0, 1, 1, (24, BAR + 8, 24, TITLE_ROW)))
    # While units are ticked their summary takes the title's row (the selected base shows
    # on the map by its highlight), and in order mode the order line stands over it, with the
    # cancel control beside them: one view, so it holds both and scrolls past the lines the
    # row holds, and hides nothing of the map or of the controls. The screen ends the view
    # under its last whole line, so no fade dims that line; the bar tells of the rest.
    summary = by_name["SelectedUnitScroll"]
    summary.update(stretch(0, 1, 0.66, 1, (16, -TITLE_ROW, 0, 0)), color=PAPER, hintFade=0)
    content = summary["children"][0]
    content["padding"] = [16, 12, 8, 6]
    prompt = dict(by_name["OrderText"], active=True, fitHeight=True, valign="top")
    for k in ("anchorMin", "anchorMax", "offsetMin", "offsetMax"):
        prompt.pop(k, None)
    text = content["children"][0]
    text.update(fontSize=SMALL)
    content["children"] = [prompt, text]
    panel["children"].remove(by_name["OrderText"])
    cancel = by_name["CancelButton"]
    cancel.update(stretch(0.66, 1, 1, 1, (8, -(TITLE_ROW - 4), 16, 4)))
    # Drawn over the title, and taking its presses while they show.
    for n in ("SelectedUnitScroll", "CancelButton"):
        panel["children"].remove(by_name[n])
    panel["children"] += [summary, cancel]
    return panel
# --- end of base selection, orders, arrows and panel texts ---


# --- selection shortcuts, split and merge ---
# Each tab's selection group in rows over the map's lower edge, at full touch size: the
# ground's five in one row, the air's and the sea's in two (All and None first). The order
# buttons stand above them while units are ticked.
SELECT_ROWS = {
    "SelectGroundButtons": ([("All", "All"), ("None", "None"), ("Infantry", "Infantry"),
                             ("Armour", "Armour"), ("Airborne", "Airborne")],),
    "SelectAirButtons": ([("All", "All"), ("None", "None"), ("Fighters", "Fighters"),
                          ("Recon", "Recon")],
                         [("LightBombers", "Light bombers"), ("Bombers", "Bombers")]),
    "SelectSeaButtons": ([("All", "All"), ("None", "None"), ("Submarines", "Subs"),
                          ("Carriers", "Carriers"), ("Surface", "Surface")],
                         [("Battleships", "Battleships"), ("Minelayers", "Minelayers"),
                          ("Minesweepers", "Sweepers")]),
}
OPTIONS_OF = {"SelectGroundButtons": "GroundOptions", "SelectAirButtons": "AirOptions",
              "SelectSeaButtons": "SeaOptions"}


def select_button(group, key, text):
    name = group + key if key in ("All", "None") else "Select" + key + "Button"
    return button(name, text, font=SMALL)


def fitted_row(buttons, texts, y0, y1, x0=0.0, x1=1.0, gap=12):
    """Buttons side by side across [x0, x1], each as wide as its text asks, so a long one
    ("Light bombers") reads whole beside short ones ("All"), and a short one keeps a
    finger's width."""
    return weighted_row(buttons, [max(len(t), 5) + 4 for t in texts], y0, y1, x0, x1, gap)


def weighted_row(buttons, weights, y0, y1, x0, x1, gap):
    """Buttons side by side across [x0, x1], each of a width in proportion to its weight."""
    total = float(sum(weights))
    out, a = [], x0
    for b, w in zip(buttons, weights):
        c = a + (x1 - x0) * w / total
        b.update(stretch(round(a, 4), y0, round(c, 4), y1, (gap / 2, 0, gap / 2, 0)))
        out.append(b)
        a = c
    return out


def selection_shortcuts(panel, map_parent, portrait=False):
    """The selection groups over the map's lower edge, each tab's order buttons above its
    group, in portrait the tabs over the map's upper edge, and the alert line above the
    highest of the order buttons."""
    by_name = {c["name"]: c for c in panel["children"]}
    select = by_name["SelectButtons"]
    # Over the map, in the panel's units: the map's lower edge is the panel's upper edge in
    # portrait, its left edge's foot in landscape.
    x0, x1, y = (0, 1, 1) if portrait else (-1, 0, 0)
    select.update(stretch(x0, y, x1, y, (0, 0, 0, 0)))
    groups, highest = [], 0
    for group, rows in SELECT_ROWS.items():
        kids = []
        height = len(rows) * KIND_ROW - 10
        for r, items in enumerate(rows):
            bottom = MAP_FOOT + (len(rows) - 1 - r) * KIND_ROW
            bs = [select_button(group, k, t) for k, t in items]
            for b in fitted_row(bs, [t for _, t in items], 0, 0):
                b["offsetMin"][1] = bottom
                b["offsetMax"][1] = bottom + TAP
                kids.append(b)
        groups.append(node(group, "empty", active=group == "SelectGroundButtons",
                           children=kids, **stretch(0, 0, 1, 1, (10, 0, 10, 0))))
        # The tab's order buttons right above its shortcuts.
        base = MAP_FOOT + height + 10
        options = by_name[OPTIONS_OF[group]]
        top = base + order_rows(OPTIONS_OF[group]) * KIND_ROW
        options.update(stretch(x0, y, x1, y, (16, base, 16, -top)))
        highest = max(highest, top)
    select["children"] = groups
    if portrait:
        # The tabs stand over the map's upper edge, the date under them.
        map_top = 2.5  # the screen's top, in the panel's heights (the panel is 40 %)
        by_name["TabRow"].update(stretch(0, map_top, 1, map_top, (16, -(16 + TAP), 16, 16)))
        date = next(c for c in map_parent["children"] if c["name"] == "DateBand")
        date["offsetMax"][1] -= 16 + TAP
        date["offsetMin"][1] -= 16 + TAP
    # The alert line stands above the highest order buttons, so what a shortcut found reads
    # while they show. It belongs to the map, whose foot is the panel's upper edge in
    # portrait.
    alert = next(c for c in map_parent["children"] if c["name"] == "AlertText")
    lift = highest + 8
    alert.update(stretch(0, 0, 1, 0, (24, lift, 24, -(lift + ALERT_HEIGHT))))
    return panel
# --- end of selection shortcuts, split and merge ---


# --- the interface texts ---
# The controls and labels that show one of the game's interface texts, by the text's id in
# the game's table, with its English text (which the layout shows until the game writes the
# selected language's) and its Spanish one (for the controls' widths). The game rewrites them when the language changes; a caption may
# take two lines, as the Spanish texts are longer.
TEXT_IDS = {
    "EndTurnButton": (1, "End Turn", "Fin del turno"),
    "ConfirmEndTurnButton": (1, "End Turn", "Fin del turno"),
    "MenuButton": (3, "Exit to Menu", "Salir al menú"),
    "VictoryMenuButton": (3, "Exit to Menu", "Salir al menú"),
    "InfoTabButton": (4, "Info", "Info"),
    "GroundTabButton": (5, "Ground", "Tierra"),
    "AirTabButton": (6, "Air", "Aire"),
    "SeaTabButton": (7, "Sea", "Mar"),
    "MoveButton": (24, "Move", "Traslado"),
    "CAPButton": (25, "CAP", "Patrulla Aérea"),
    "GroundStrikeButton": (26, "Land Strike", "Ataque terrestre"),
    "NavalStrikeButton": (27, "Naval Strike", "Ataque naval"),
    "ReconButton": (28, "Recon", "Recon"),
    "SelectReconButton": (28, "Recon", "Recon"),
    "StrategicBombingButton": (29, "Strategic Bombing", "Bombardeo estratégico"),
    "RebaseButton": (30, "Rebase", "Cambio de base"),
    "BombardButton": (31, "Bombard", "Bombardear"),
    "SplitButton": (32, "Split", "Dividir"),
    "MergeButton": (33, "Merge", "Unir"),
    "SeaMoveButton": (34, "Move", "Traslado"),
    "ParadropButton": (35, "Paradrop", "Lanzamiento paracaidista"),
    "SeaTransportButton": (36, "Sea Transport", "Transporte marítimo"),
    "CancelButton": (83, "Cancel", "Cancelar"),
    "CancelEndTurnButton": (84, "Cancel", "Cancelar"),
    "ConfirmText": (85, "End turn?", "¿Fin del turno?"),
    "ConvoyAttackButton": (113, "Convoy Attack", "Ataque a convoyes"),
    "AirConvoyAttackButton": (113, "Convoy Attack", "Ataque a convoyes"),
}


def longest_word(name, text):
    """The longest word of a control's caption, in English or (for an interface text) in
    Spanish."""
    texts = [text] + list(TEXT_IDS.get(name, (0, text, text))[1:])
    return max((w for t in texts for w in t.split()), key=len)


def word_row(buttons, words, y0, y1, x0, x1, gap):
    """Buttons side by side across [x0, x1], each as wide as its longest word asks beside a
    caption's insets."""
    weights = [max(len(w), 6) + 2 for w in words]  # never narrower than a finger
    return weighted_row(buttons, weights, y0, y1, x0, x1, gap)


def localise(n):
    """Gives every object of TEXT_IDS under `n` its text id: a label its own, a button its
    caption's."""
    if n.get("name") in TEXT_IDS:
        text_id, text, _ = TEXT_IDS[n["name"]]
        target = n
        if n["type"] == "button":
            target = next(c for c in n["children"] if c["name"] == "Label")
            target["wrap"] = True
        target["textId"] = text_id
        target["text"] = text
    for c in n.get("children", []):
        localise(c)
# --- end of the interface texts ---


def layout(portrait):
    map_area = (0, 0.4, 1, 1) if portrait else (0, 0, 0.5, 1)
    panel_area = (0, 0, 1, 0.4) if portrait else (0.5, 0, 1, 1)
    mx0, my0, mx1, my1 = map_area
    over_map = [
        # The date in a band at the map's upper right corner; the alert's lines (a refusal
        # and its reason) at its lower edge, placed with the shortcuts over it.
        node("DateBand", "panel", color=INK + "B0", raycast=False,
             **stretch(1, 1, 1, 1, (-(DATE_WIDTH + 24), -(24 + 60), 24, 24)), children=[
                 label("DateText", "", FONT, BUTTON_TEXT, align="right", valign="middle",
                       wrap=False, **stretch(0, 0, 1, 1, (16, 0, 16, 0)))]),
        label("AlertText", "", FONT, "#FFFFFF", active=False, bold=True, align="center",
              valign="bottom"),
        popup("NewsPopupObject", "NewsPopupText", "NewsPopupClose"),
        popup("HotseatPopupObject", "HotseatPopupText", "HotseatPopupClose"),
        node("EndTurnConfirmation", "panel", color=INK, active=False,
             **stretch(0.1, 0.64, 0.9, 0.86), children=[
                 label("ConfirmText", "End this turn?", TITLE, BUTTON_TEXT, align="center",
                       bold=True, **stretch(0, 0.5, 1, 1, (16, 0, 16, 16))),
                 *row([button("ConfirmEndTurnButton", "End turn", ACCENT),
                       button("CancelEndTurnButton", "Keep playing")], 0.08, 0.48, 0.04, 0.96)]),
        node("VictoryPanel", "panel", color=INK, active=False,
             **stretch(0.08, 0.3, 0.92, 0.7), children=[
                 label("VictoryText", "", 80, "#E8C468", align="center", valign="middle",
                       bold=True, wrap=False, **stretch(0, 0.45, 1, 1)),
                 *row([button("ContinueButton", "Keep playing", ACCENT),
                       button("VictoryMenuButton", "Quit")], 0.06, 0.4, 0.04, 0.96)]),
    ]
    # The battle log over the whole screen, as the other windows: its lines and title are long.
    log = window("LogWindowObject", "LogTitle", "",
                 scroll_text("LogScroller", "LogText", (32, 180, 32, 130)), "LogCloseButton")
    log.update(stretch(0.02, 0.02, 0.98, 0.98))
    # The interface's backdrop reaches past the screen's edge, and the panel in landscape
    # leaves a strip at the top, as the orientation templates place them.
    backdrop = (0, -300, 0, 0) if portrait else (0, 0, -300, 0)
    map_node = node("MapArea", "empty", **stretch(*map_area), children=over_map)
    panel = selection_and_orders(interface(panel_area), portrait)
    if not portrait:
        panel.update(stretch(*panel_area, (0, 0, 0, 50)))
    outline = (stretch(0, 0.4, 1, 0.4, (-30, 1, -30, -3)) if portrait else
               stretch(0.5, 0, 0.5, 1, (0, -30, -3, -30)))
    ui = node("UICanvas", "empty", **stretch(0, 0, 1, 1), children=[
        node("InterfaceImage", "image", color=PAPER, raycast=False,
             **stretch(*panel_area, backdrop)),
        # The panel before what stands over the map: its order buttons and shortcuts reach
        # over the map's lower edge, and the popups there (the end-turn question) must stay
        # above them, within reach.
        selection_shortcuts(panel, map_node, portrait),
        map_node,
        node("OutlineOverlay", "image", color=INK, raycast=False, **outline),
        node("UA", "empty"),
        node("Highlight", "empty", active=False),
        node("MissionEditorObject", "empty", active=False),
        node("OrderArrowObject", "empty", active=False),
        node("MapOverlays", "empty", children=[node(n, "empty", active=False) for n in (
            "RangeCircle", "SeaRangeCircle", "AirRangeCircle", "InfantryRangeImage",
            "TankRangeImage", "TruckRangeImage", "HorseRangeImage", "SeaRangeImage",
            "AirborneRangeImage", "AircraftRangeImage")]),
        log,
        *screen_windows(map_area, portrait),  # windows, tutorial and shortcuts
    ])
    # The replay's title and skip control stand over the replay, which draws where the
    # interface stands while the map beside it shows the place.
    skip = button("AARSkipButton", "Skip", ACCENT, active=False,
                  **stretch(0.6, 0, 1, 0, (0, 24, 24, 0)))
    skip["offsetMax"][1] = 24 + TAP
    overlay = node("ActionDisplayOverlay", "empty", raycast=False, children=[
        label("ActionDisplayTitle", "", TITLE, BUTTON_TEXT, active=False, align="center",
              **stretch(0, 1, 1, 1, (24, -120, 24, 24))),
        skip], **(stretch(*panel_area) if portrait else
                   stretch(*panel_area, (0, 0, 0, 50))))
    root = node("GameCanvas", "empty", children=[ui, overlay])
    localise(root)
    size = [1080, 1920] if portrait else [1920, 1080]
    # The interface grows with the window, so that a finger's target keeps its size on a phone
    # whatever its resolution.
    return {"canvas": {"referenceResolution": size, "match": 0 if portrait else 1}, "root": root}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "ui")
    for name, portrait in (("game_screen.json", False), ("game_screen_portrait.json", True)):
        with open(os.path.join(out, name), "w") as f:
            json.dump(layout(portrait), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the mission editor's layouts, data/ui/editor.json (landscape) and
data/ui/editor_portrait.json, from one description: the map takes the left half in
landscape and the top 60 % in portrait; the editor's panel takes the rest. The style follows
the game screen's (tools/make_game_screen_layout.py)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_layout import *  # noqa: E402,F401,F403  the palette, sizes and object helpers

FIELD = "#FBF8F0"
ROW = TAP + 16
CAPTION = 48  # a caption over its control
HINT = 120  # the unit list's hint: two lines of small text
# The panel's fixed bands, in interface units so that every button keeps its 9 mm in both
# orientations: the title, the tab row below it, and the bottom bar.
TITLE_BAND = 100
BAR_TOP = 16 + TAP + 12  # content above the bottom bar ends this far from the bottom
LIST_BOTTOM = 8 + TAP + 4  # the unit list comes closer: its entries show whole to its edge
# In landscape the base's title reaches up into the strip above the panel (where the notice
# of a base left out of the mission shows), so that the tabs, the new-unit line and a list of
# three whole entries fit below it.
UNIT_TITLE = (-68, 0)  # the title's bottom and top, from the panel's top
UNIT_TABS_TOP = 72
NEW_UNIT_TOP = UNIT_TABS_TOP + TAP + 6
LIST_TOP = NEW_UNIT_TOP + TAP + 6
NOTICE = 44  # one line of the smaller type
# The new-unit line: the nation to the left of this fraction, the type up to the next, Add.
NATION_SPLIT = 0.4
ADD_SPLIT = 0.845
# In portrait the panel holds the title, the list and the bottom bar; the base's tabs stand on
# the map's lower edge, the new-unit line above them, the notice above that.
PORTRAIT_TITLE_BAND = 78
NEW_UNIT_FOOT = 8 + TAP + 8  # the new-unit line starts this far above the panel
OVER_MAP_FOOT = NEW_UNIT_FOOT + TAP + 8  # what stands over the map above those lines

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
SIDES = ["Axis", "Allies"]
AGGRESSION = ["Passive", "Cautious", "Steady", "Bold", "Aggressive", "Reckless"]
INDUSTRY = ["None", "Very low", "Low", "Moderate", "High", "Very high", "Huge"]
ALLOWED = ["Allowed", "Not allowed"]
ON_OFF = ["On", "Off"]
GUERRILLA = ["None", "Low (20)", "Medium (40)", "High (60)", "Very high (80)"]
OBJECTIVE = ["None", "Optional", "Mandatory"]


def dropdown(name, options, value=0, **kw):
    # The smaller type: nation, type and class names read whole, on two lines when long.
    return node(name, "dropdown", color=FIELD, fontSize=SMALL, itemHeight=TAP, options=options,
                value=value, **kw)


def setting(name, caption, control, label_name=None, split=0.46):
    """One line of a settings list: the caption on the left, the control on the right of
    `split`."""
    # A slider is a thinner bar than a field; its whole line still takes the press.
    inset = 44 if control["type"] == "slider" else 8
    control.update(stretch(split, 0, 1, 1, (0, inset, 0, inset)))
    return node(name, "empty", size=[0, ROW], children=[
        label(label_name or name + "Label", caption, FONT, valign="middle",
              **stretch(0, 0, split, 1, (0, 0, 12, 0))),
        control])


def name_setting(name, caption, field):
    """A line for a name (a mission's, a unit's): the caption over the field, which takes the
    whole width in the smaller type, as names are long."""
    field["fontSize"] = SMALL
    field.update(stretch(0, 0, 1, 1, (0, 8, 0, CAPTION)))
    return node(name, "empty", size=[0, ROW + CAPTION], children=[
        label(name + "Label", caption, SMALL, valign="bottom", wrap=False,
              **stretch(0, 1, 1, 1, (0, -CAPTION, 0, 0))),
        field])


def buttons_line(name, items):
    return node(name, "empty", size=[0, ROW],
                children=row([button(n, t, font=SMALL) for n, t in items], 0, 1, gap=12))


def heading(name, text):
    n = label(name, text, FONT, bold=True, valign="bottom", wrap=False)
    n["size"] = [0, 84]
    return n


def settings_scroll(name, lines, **kw):
    return node(name, "scroll", color=CARD, content="Content", clip=True, scrollSensitivity=130,
                children=[node("Content", "list", fitHeight=True, spacing=4,
                               padding=[24, 24, 16, 24], **stretch(0, 1, 1, 1, pivot=[0.5, 1]),
                               children=lines)], **kw)


def text_field(name, placeholder, limit=40):
    return node(name, "textfield", color=FIELD, fontSize=FONT, placeholder=placeholder,
                characterLimit=limit)


def info_tab():
    """The base information and the selected base's settings."""
    lines = [
        label("InfoText", "", FONT, rich=False),
        heading("BaseSettingsHeading", "Base settings"),
        setting("BaseIncludedLine", "In the mission",
                dropdown("BaseIncludedDropdown", ["Included", "Excluded"])),
        setting("BaseSideLine", "Side", dropdown("BaseSideDropdown", SIDES),
                "BaseSideDropdownLabel"),
        setting("BaseNationLine", "Nation", dropdown("BaseNationDropdown", []),
                "BaseNationDropdownLabel"),
        setting("BaseSupplyLine", "Supply", dropdown("BaseSupplyDropdown",
                                                     ["None", "Port", "Source"]),
                "BaseSupplyDropdownLabel"),
        setting("BaseAlliedObjLine", "Allied objective",
                dropdown("BaseAlliedObjDropdown", OBJECTIVE), "BaseAlliedObjDropdownLabel"),
        setting("BaseAxisObjLine", "Axis objective",
                dropdown("BaseAxisObjDropdown", OBJECTIVE), "BaseAxisObjDropdownLabel"),
        setting("AlliedGuerrillaLine", "Allied guerrillas",
                dropdown("AlliedGuerrillaDropdown", GUERRILLA), "AlliedGuerrillaDropdownLabel"),
        setting("AxisGuerrillaLine", "Axis guerrillas",
                dropdown("AxisGuerrillaDropdown", GUERRILLA), "AxisGuerrillaDropdownLabel"),
    ]
    # The text takes the height of its lines.
    lines[0]["fitHeight"] = True
    return settings_scroll("InfoTextObject", lines, active=False)


def objectives_tab():
    """The mission overview: name, dates, time-out, objectives and victory targets."""
    year_caption = node("YearLabel", "button", color="#00000000", children=[
        label("Label", "Start year", FONT, valign="middle", wrap=False, **stretch(0, 0, 1, 1))])
    year_line = setting("YearLine", "", dropdown("YearDropdown", []))
    year_line["children"][0] = dict(year_caption, **stretch(0, 0, 0.46, 1, (0, 0, 12, 0)))
    # The tab's title reads "Objectives", so the objectives come first; the mission's name
    # and start follow close enough to show with them on a landscape screen, then how the
    # mission ends: the time-out and the victory targets.
    where = label("ObjectivesHint", "Each base's Info tab marks it as an objective of either side.",
                  34, rich=False)
    where["fitHeight"] = True
    lines = [
        where,
        heading("RequiredHeading", "Optional objectives to hold"),
        # Empty, and so dimmed, until a base is marked as an optional objective.
        setting("AlliedRequiredLine", "Allies",
                dropdown("AlliedOptionalsRequiredDropdown", [], interactable=False)),
        setting("AxisRequiredLine", "Axis",
                dropdown("AxisOptionalsRequiredDropdown", [], interactable=False)),
        heading("MissionHeading", "Mission"),
        # Names and descriptions are long: their fields take more of the line.
        name_setting("MissionNameLine", "Name", text_field("MissionNameField", "Mission name")),
        setting("MissionDescriptionLine", "Description",
                text_field("MissionDescriptionField", "What is at stake", 400), split=0.32),
        year_line,
        setting("MonthLine", "Start month", dropdown("MonthDropdown", MONTHS)),
        heading("TimeoutHeading", "Time-out"),
        setting("VictoryYearLine", "Time-out year", dropdown("VictoryYearDropdown", [])),
        setting("VictoryMonthLine", "Time-out month", dropdown("VictoryMonthDropdown", MONTHS)),
        setting("DefendingTeamLine", "Wins at time-out",
                dropdown("DefendingTeamDropdown", SIDES, 1)),
        heading("TargetsHeading", "Victory targets"),
        setting("AlliedCasualtyLine", "Allied casualties",
                text_field("AlliedCasualtyTargetText", "0", 9)),
        setting("AxisCasualtyLine", "Axis casualties",
                text_field("AxisCasualtyTargetText", "0", 9)),
        setting("AlliedIndustryTargetLine", "Allied industry",
                text_field("AlliedIndustryTargetText", "0", 9)),
        setting("AxisIndustryTargetLine", "Axis industry",
                text_field("AxisIndustryTargetText", "0", 9)),
    ]
    return settings_scroll("OverviewScreen", lines)


def map_tab():
    """The map's extent, occupation, diplomacy and the mission-wide rules."""
    radius = node("MapRadiusSlider", "slider", min=100, max=4000, value=1000, wholeNumbers=True,
                  color=FIELD)
    turn = node("TurnLengthSlider", "slider", min=1, max=31, value=7, wholeNumbers=True,
                color=FIELD)
    turn_line = setting("TurnLengthLine", "Turn length", turn)
    turn["anchorMax"] = [0.8, 1]
    turn_line["children"].append(label("TurnLengthText", "7 days", FONT, align="right",
                                       valign="middle", wrap=False,
                                       **stretch(0.8, 0, 1, 1)))
    lines = [
        heading("ExtentHeading", "Map extent"),
        setting("MapRadiusLine", "Map size", radius),
        buttons_line("MapCentreLine", [("MapCentreButton", "Choose centre")]),
        heading("OccupationHeading", "Occupation"),
        setting("BulkNationLine", "Nation", dropdown("BulkSetNationDropdown", [])),
        buttons_line("BulkLine", [("BulkAlliedButton", "To the Allies"),
                                  ("BulkAxisButton", "To the Axis")]),
        buttons_line("PresetLine", [("Occupations1941Button", "December 1941"),
                                    ("Occupations1942Button", "Mid 1942")]),
        buttons_line("DiplomacyLine", [("DiplomacyButton", "Diplomacy")]),
        heading("RulesHeading", "Rules"),
        turn_line,
        setting("AlliedAggressionLine", "Allied aggression",
                dropdown("AlliedAggressionDropdown", AGGRESSION, 2)),
        setting("AxisAggressionLine", "Axis aggression",
                dropdown("AxisAggressionDropdown", AGGRESSION, 2)),
        setting("AlliedIndustryLine", "Allied industry",
                dropdown("AlliedIndustryDropdown", INDUSTRY, 3)),
        setting("AxisIndustryLine", "Axis industry",
                dropdown("AxisIndustryDropdown", INDUSTRY, 3)),
        setting("AlliedNavalLine", "Allied moves by sea", dropdown("AlliedNavalDropdown", ALLOWED)),
        setting("AxisNavalLine", "Axis moves by sea", dropdown("AxisNavalDropdown", ALLOWED)),
        setting("RandomReinforcementsLine", "Random reinforcements",
                dropdown("RandomReinforcementsDropdown", ON_OFF)),
        setting("NuclearWeaponsLine", "Nuclear weapons", dropdown("NuclearWeaponsDropdown", ON_OFF)),
        setting("HistoricalEventsLine", "Historical events",
                dropdown("HistoricalEventsDropdown", ON_OFF)),
    ]
    return settings_scroll("MapOptionsObject", lines, active=False)


def unit_tabs(portrait):
    """The unit list of the selected base, the new-unit controls and the order buttons.

    Landscape: the new-unit controls take one line of the panel between the tabs and the list,
    and nothing of them stands over the map. Portrait: the panel holds the title, the list and
    the bottom bar; the base's tabs stand on the map's lower edge, the new-unit line above
    them. In both the move, copy and delete buttons, shown while units are ticked, stand on the
    map's upper edge (`over_map_controls`), so that the list keeps its height."""
    templates = [node(n, "panel", color=CARD, active=False, size=[0, 112], fitHeight=True,
                      children=[label("Text", "", FONT, **stretch(0, 0, 1, 1, (16, 8, 140, 8))),
                                node("Toggle", "toggle", color=FIELD,
                                     **stretch(1, 0.5, 1, 0.5, pivot=[1, 0.5]),
                                     size=[TAP, TAP], anchoredPosition=[-8, 0])])
                 for n in ("DivisionItem", "SquadronItem", "TaskForceItem")]
    # One line, no captions: the nation, the type (the longer names) and the add button; both
    # dropdowns use the smaller type and read on two lines when long. The nation dropdown sits
    # directly in the new-unit group, which the editor shows and hides as the object holding it.
    controls = [dropdown("NationDropdown", [], **stretch(0, 0, NATION_SPLIT, 1, (0, 0, 4, 0))),
                dropdown("UnitTypeDropdown", [],
                         **stretch(NATION_SPLIT, 0, ADD_SPLIT, 1, (4, 0, 4, 0)))]
    for c in controls:
        # The caption keeps clear of the arrow only, so that the longest word of a nation
        # ("Collaborationist") and of a type ("Cruiser-Destroyer") fit on the one line.
        c["children"] = [label("Label", "", SMALL, valign="middle",
                               **stretch(0, 0, 1, 1, (12, 0, 66, 0)))]
    if portrait:
        new_unit = node("NewUnitControls", "empty", active=False,
                        **stretch(0, 1, 1, 1, (22, NEW_UNIT_FOOT, 22,
                                               -(NEW_UNIT_FOOT + TAP))),
                        children=controls)
    else:
        new_unit = node("NewUnitControls", "empty", active=False,
                        **stretch(0, 1, 1, 1, (22, -(NEW_UNIT_TOP + TAP), 22, NEW_UNIT_TOP)),
                        children=controls)
    list_top = PORTRAIT_TITLE_BAND + 2 if portrait else LIST_TOP
    return [
        node("UnitListPanel", "scroll", color=CARD, active=False, content="ItemGrid", clip=True,
             **stretch(0, 0, 1, 1, (16, LIST_BOTTOM, 16, list_top)),
             children=[node("ItemGrid", "list", fitHeight=True, spacing=3,
                            padding=[4, 4, 2, 2], **stretch(0, 1, 1, 1, pivot=[0.5, 1])),
                       # Why the list is empty; the list's entries start below it while it
                       # shows (there are none then).
                       node("UnitListHint", "panel", color=CARD, active=False,
                            anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, HINT],
                            children=[label("UnitListHintText", "", 34, rich=False,
                                            valign="middle",
                                            **stretch(0, 0, 1, 1, (16, 4, 24, 4)))])]),
        new_unit,
        node("Templates", "empty", children=templates),
    ]


def excluded_notice(portrait):
    """That the selected base is left out of the mission: one line that takes no room of the
    list, in landscape in the strip above the title, in portrait over the map above the new-unit
    line. It takes no clicks."""
    text = label("ExcludedNoticeText", "", SMALL, ACCENT, bold=True, rich=False, wrap=False,
                 valign="middle", raycast=False, **stretch(0, 0, 1, 1, (16, 0, 16, 0)))
    if portrait:
        bottom = NEW_UNIT_FOOT + TAP + 8
        place = stretch(0, 1, 1, 1, (16, bottom, 16, -(bottom + NOTICE)))
    else:
        place = stretch(0, 1, 1, 1, (16, 4, 16, -(4 + NOTICE)))
    return node("ExcludedNotice", "panel", color=CARD, active=False, raycast=False,
                children=[text], **place)


def over_map_controls(portrait):
    """The move, copy and delete buttons on the map's upper edge, below the order prompt's
    line (the prompt shows only once they are gone)."""
    return node("OnScreenButtons", "empty", active=False,
                **stretch(0, 1, 1, 1, (16, -(16 + TAP), 16, 16)),
                children=row([button("MoveButton", "Move"), button("DuplicateButton", "Copy"),
                              button("DeleteButton", "Delete", ACCENT)], 0, 1))


def details_panel():
    arrival = node("ArrivalDateSlider", "slider", min=504, max=505, value=504, wholeNumbers=True,
                   color=FIELD)
    return node("UnitDetailsPanel", "panel", color=CARD, active=False,
                **stretch(0, 0, 1, 1), children=[
                    label("UnitDetailsTitle", "Unit", TITLE, bold=True, wrap=False,
                          **stretch(0, 1, 1, 1, (32, -110, 32, 24))),
                    node("UnitDetailsBody", "empty", **stretch(0, 0, 1, 1, (32, TAP + 40, 32, 130)),
                         children=[setting("ArrivalLine", "Arrives", arrival)]),
                    button("UnitDetailsCloseButton", "Close",
                           **stretch(0.6, 0, 1, 0, (0, 24, 32, -(24 + TAP))))])


def panel(area, portrait):
    x0, y0, x1, y1 = area
    tabs = row([button("InfoTabButton", "Info"),
                button("GroundTabButton", "Ground",
                       children=[]), button("AirTabButton", "Air"), button("SeaTabButton", "Sea")],
               0, 1)
    # The unit tabs' labels carry the " *" mark; the code finds them by these names.
    for t, name in zip(tabs[1:], ("GroundTabText", "AirTabText", "SeaTabText")):
        t["children"][0]["name"] = name
    top = row([button("MapTabButton", "Map"), button("ObjectivesTabButton", "Mission"),
               button("SaveButton", "Save", ACCENT), button("EditorMenuButton", "Menu")], 0, 1)
    return node("EditorPanel", "panel", color=PAPER, **stretch(x0, y0, x1, y1), children=[
        label("SelectedText", "Objectives", TITLE, bold=True, wrap=False, valign="middle",
              **stretch(0, 1, 1, 1, (32, -PORTRAIT_TITLE_BAND, 32, 4) if portrait else
                        (32, UNIT_TITLE[0], 32, -UNIT_TITLE[1]))),
        # The base's tabs show while a base is selected; the editor opens on the mission's.
        node("TabRow", "empty", children=tabs, active=False,
             **stretch(0, 1, 1, 1, (16, 8, 16, -(8 + TAP)) if portrait else
                       (16, -(UNIT_TABS_TOP + TAP), 16, UNIT_TABS_TOP))),
        excluded_notice(portrait),
        info_tab(),
        dict(objectives_tab(), **stretch(0, 0, 1, 1, (24, BAR_TOP, 24, TITLE_BAND + 8))),
        dict(map_tab(), **stretch(0, 0, 1, 1, (24, BAR_TOP, 24, TITLE_BAND + 8))),
        *unit_tabs(portrait),
        node("TopBar", "empty", children=top, **stretch(0, 0, 1, 0, (16, 8, 16, -(8 + TAP)))),
        details_panel(),
    ])


# --- units, details and ships ---
def units_details_and_ships(p, portrait):
    """The add and random-unit buttons, and the unit-details panel's fields and ship rows,
    laid into the panel `p` built above."""
    def find(n, name):
        if n.get("name") == name:
            return n
        for c in n.get("children", []):
            hit = find(c, name)
            if hit:
                return hit
        return None

    # Each list entry opens its unit's details from a button at its left, which carries the
    # unit's nation flag; the tick box stands at its right end. Both are placed by size
    # (offsets would override the size) and keep one tap, so the text between them is wide
    # enough for a strength line and a name with its bar on one line each.
    for name in ("DivisionItem", "SquadronItem", "TaskForceItem"):
        item = find(p, name)
        item["size"] = [0, TAP + 8]  # at least the buttons' height; it grows with its lines
        details = button("DetailsButton", "...", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                         pivot=[0, 0.5], size=[TAP, TAP], anchoredPosition=[4, 0])
        caption = details["children"][0]
        caption.update(stretch(0, 0, 1, 0, (0, 4, 0, -56)))
        caption["valign"] = "bottom"
        details["children"].append(node("Flag", "image", preserveAspect=True, raycast=False,
                                        **stretch(0, 1, 1, 1, (22, -68, 22, 16))))
        item["children"].append(details)
        for c in item["children"]:
            if c["name"] == "Toggle":
                for k in ("offsetMin", "offsetMax", "color"):
                    c.pop(k, None)  # the game screen's tick box: a light box, its tick dark
                c["anchoredPosition"] = [-4, 0]
        item["children"][0].update(stretch(0, 0, 1, 1, (TAP + 16, 4, TAP + 14, 4)))
        item["children"][0]["fontSize"] = SMALL
        item["children"][0]["lineJoin"] = " · "  # as on the game screen's entries
        # The entry fits its text's lines but stays a tap and a margin tall, so that the
        # buttons of a short entry keep apart from the next entry's: an empty label whose
        # insets ask for that height.
        floor = (TAP + 12) / 2
        item["children"].append(label("EntryFloor", "", SMALL,
                                      **stretch(0, 0, 1, 1, (0, floor, 0, floor))))
    # The add button at the new-unit line's right end.
    new_unit = find(p, "NewUnitControls")
    new_unit["children"].append(button("AddUnitButton", "Add",
                                       **stretch(ADD_SPLIT, 0, 1, 1, (4, 0, 0, 0))))
    # Random forces for the whole included map, on the map tab.
    find(p, "MapOptionsObject")["children"][0]["children"].append(
        buttons_line("RandomUnitsLine", [("RandomLandButton", "Random land"),
                                         ("RandomAirButton", "Random air"),
                                         ("RandomSeaButton", "Random sea")]))

    def slider(name, lo, hi):
        return node(name, "slider", min=lo, max=hi, value=lo, wholeNumbers=True, color=FIELD)

    def valued(name, caption, control):
        # A slider with its value shown at the right end of the caption.
        line = setting(name, caption, control)
        line["children"].append(label(control["name"].replace("Slider", "Label"), "", FONT,
                                      align="right", valign="middle", wrap=False,
                                      **stretch(0.3, 0, 0.42, 1)))
        return line

    body = find(p, "UnitDetailsBody")
    arrival = body["children"][0]
    # The arrival month takes the caption's place: "Arrives" would leave it no room.
    arrival["children"][0]["text"] = ""
    arrival["children"].append(label("ArrivalDateLabel", "", FONT, valign="middle",
                                     **stretch(0, 0, 0.44, 1)))
    first = [
        name_setting("UnitNameLine", "Name", text_field("UnitNameField", "Unit name")),
        setting("UnitNationLine", "Nation", dropdown("UnitDetailsNationDropdown", [])),
    ]
    rest = [
        valued("UnitXPLine", "Experience", slider("UnitXPSlider", 0, 100)),
        arrival,
        setting("ArrivalMessageLine", "Arrival news", text_field("ArrivalMessageTextbox",
                                                                 "None", 120)),
    ]
    division = node("UnitDetailsDivisionPanel", "list", fitHeight=True, spacing=4, active=False,
                    size=[0, 7 * ROW], children=[
                        setting("DvnTypeLine", "Type", dropdown("DvnTypeDropdown", [])),
                        setting("MenLine", "Men", text_field("DivisionMenField", "0", 7)),
                        setting("VehiclesLine", "Vehicles", text_field("DivisionVehiclesField", "0", 6)),
                        setting("GunsLine", "Guns", text_field("DivisionGunsField", "0", 6)),
                        valued("EntrenchmentLine", "Dug in",
                               slider("DivisionEntrenchmentSlider", 0, 100)),
                        valued("MoraleLine", "Morale", slider("DivisionMoraleSlider", 0, 100)),
                        setting("AIStaticLine", "Holds position",
                                node("DivisionAIStaticToggle", "toggle", color=FIELD)),
                    ])
    squadron = node("UnitDetailsSquadronPanel", "list", fitHeight=True, spacing=4, active=False,
                    size=[0, 2 * ROW], children=[
                        setting("SqnTypeLine", "Aircraft", dropdown("SqnAcTypeDropdown", [])),
                        valued("SqnStrengthLine", "Aircraft count",
                               slider("SquadronStrengthSlider", 1, 100)),
                    ])
    # The remove button keeps a square of one tap; names and classes share the rest in a
    # smaller type, so that a ship's name and class read whole.
    # A ship's name over its class, each across the row in the smaller type (both are long);
    # the remove button keeps a square of one tap at the right of the name.
    ship_row = node("ShipRowTemplate", "empty", active=False, size=[0, 2 * ROW], children=[
        text_field("ShipNameField", "Ship name", 40) | stretch(0, 0.5, 1, 1, (0, 8, TAP + 16, 8))
        | {"fontSize": SMALL},
        dropdown("ShipClassDropdown", []) | stretch(0, 0, 1, 0.5, (0, 8, 0, 8)),
        button("RemoveShipButton", "\u2715", ACCENT, **stretch(1, 0.5, 1, 1, (-TAP, 8, 0, 8))),
    ])
    add_row = node("AddShipRowTemplate", "empty", active=False, size=[0, ROW], children=[
        button("AddShipButton", "Add ship", **stretch(0.6, 0, 1, 1, (0, 8, 0, 8)))])
    taskforce = node("UnitDetailsTaskforcePanel", "list", fitHeight=True, spacing=4,
                     active=False, children=[node("ShipItemParent", "list", fitHeight=True,
                                                  spacing=4)])
    body["children"] = [settings_scroll("UnitDetailsScroll", first + [division, squadron,
                                                                       taskforce] + rest,
                                        **stretch(0, 0, 1, 1)),
                        node("ShipTemplates", "empty", active=False,
                             children=[ship_row, add_row])]
# --- end of units, details and ships ---


def layout(portrait):
    # Over the map's lower edge, in portrait above what stands there.
    alert_bottom = (OVER_MAP_FOOT + NOTICE + 8) if portrait else 24
    map_area = (0, 0.4, 1, 1) if portrait else (0, 0, 0.5, 1)
    panel_area = (0, 0, 1, 0.4) if portrait else (0.5, 0, 1, 1)
    p = panel(panel_area, portrait)
    units_details_and_ships(p, portrait)
    # The info tab shares the unit list's place.
    for c in p["children"]:
        if c["name"] == "InfoTextObject":
            c.update(stretch(0, 0, 1, 1, (24, BAR_TOP, 24, PORTRAIT_TITLE_BAND + 4 if portrait
                                          else NEW_UNIT_TOP)))
    diplomacy = node("DiplomacyPopup", "panel", color=CARD, active=False,
                     **stretch(0.06, 0.08, 0.94, 0.92), children=[
                         label("DiplomacyTitle", "Diplomacy", TITLE, bold=True, wrap=False,
                               **stretch(0, 1, 1, 1, (32, -110, 32, 24))),
                         node("DiplomacyControls", "empty",
                              **stretch(0, 1, 1, 1, (32, -(110 + 2 * ROW), 32, 110)), children=[
                                  dict(setting("DiplomacyNationLine", "Nation",
                                               dropdown("DiplomacyNationDropdown", [])),
                                       **stretch(0, 0.5, 1, 1)),
                                  dict(setting("DiplomacyStatusLine", "Status",
                                               dropdown("DiplomacyStatusDropdown",
                                                        ["Neutral", "At war"])),
                                       **stretch(0, 0, 1, 0.5))]),
                         settings_scroll("DiplomacyScroll", [label("DiplomacyList", "", FONT,
                                                                   rich=False, fitHeight=True)],
                                         **stretch(0, 0, 1, 1,
                                                   (32, TAP + 48, 32, 110 + 2 * ROW + 16))),
                         button("DiplomacyCloseButton", "Close",
                                **stretch(0.6, 0, 1, 0, (0, 24, 32, -(24 + TAP))))])
    for c in diplomacy["children"][1]["children"]:
        del c["size"]
    over_map = [
        label("OrderText", "", FONT, "#FFFFFF", active=False, bold=True, align="center",
              wrap=False, **stretch(0, 1, 1, 1, (24, -(24 + 64), 24, 24))),
        # Several lines: a refusal names its mission or unit, and says what to do.
        label("AlertText", "", FONT, "#FFFFFF", active=False, bold=True, align="center",
              valign="bottom", **stretch(0, 0, 1, 0, (24, alert_bottom, 24,
                                                      -(alert_bottom + ALERT_HEIGHT)))),
        over_map_controls(portrait),
    ]
    # As on the game screen, the orientation templates place the panel's backdrop (reaching
    # past the screen's edge), the panel (leaving a strip at the top in landscape), the map's
    # area and the line between map and panel; the file holds the same places.
    backdrop = (0, -300, 0, 0) if portrait else (0, 0, -300, 0)
    if not portrait:
        p.update(stretch(*panel_area, (0, 0, 0, 50)))
    outline = (stretch(0, 0.4, 1, 0.4, (-30, 1, -30, -3)) if portrait else
               stretch(0.5, 0, 0.5, 1, (0, -30, -3, -30)))
    root = node("EditorCanvas", "empty", children=[
        node("InterfaceImage", "image", color=PAPER, raycast=False,
             **stretch(*panel_area, backdrop)),
        node("MapArea", "empty", **stretch(*map_area), children=over_map),
        p,
        node("OutlineOverlay", "image", color=INK, raycast=False, **outline),
        dict(diplomacy, **stretch(*panel_area)),
        node("TutorialCanvas", "empty", active=False),
    ])
    size = [1080, 1920] if portrait else [1920, 1080]
    return {"canvas": {"referenceResolution": size, "match": 0 if portrait else 1}, "root": root}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "ui")
    for name, portrait in (("editor.json", False), ("editor_portrait.json", True)):
        with open(os.path.join(out, name), "w") as f:
            json.dump(layout(portrait), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the menu's layouts, data/ui/menu.json (landscape) and data/ui/menu_portrait.json,
from one description: a title band, then one card in the middle that holds whichever panel
is shown (the main menu, the campaign choice, the sandbox set-up, the options, the manual,
the save slots), with the picture tutorial and the loading overlay over everything.
The dropdowns' entries come from the menu's code; the layout only places them."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_layout import *  # noqa: E402,F401,F403  the palette, sizes and object helpers

SEA = "#3E6A86"
FIELD = "#DED4BA"
DIM = "#1F2A36E6"
SMALL = 36

CAMPAIGNS = [
    ("Philippines (Tutorial)", "Learn the game in the Philippines, September 1944. The "
     "Americans return from the Marianas: take Leyte, Luzon and Mindanao from the Japanese "
     "by June 1945."),
    ("ABDACOM", "The American, British, Dutch and Australian command tries to hold the Malay "
     "barrier against the Japanese drive on the oil of the East Indies."),
    ("Centrifugal Offensive", "The first months of the war: Japan strikes at Malaya, the "
     "Philippines, the East Indies and the Pacific islands all at once."),
    ("Coral Sea", "Spring 1942. Japan reaches for Port Moresby, by sea and over the Kokoda "
     "track; the carriers of both navies meet for the first time."),
    ("Defence of Burma", "January 1942. The British and Chinese must hold Rangoon, Mandalay "
     "and the road to China against the Japanese advance from Thailand until July."),
    ("Yamamoto's Gambit", "April 1942. The Combined Fleet goes for Midway and Pearl Harbor, "
     "seeking the decisive battle with the American carriers."),
    ("Aleutian Islands Campaign", "June 1942, fog and cold at the top of the Pacific: Japan "
     "holds Attu and strikes at Dutch Harbour; the Americans hold Alaska until the end of 1943, "
     "or carry the war back to Attu and Hokkaido."),
    ("Central Pacific", "The American drive across the atolls: the Gilberts, the Marshalls and "
     "the Marianas."),
    ("East Indies Liberation", "The Allies return to the oil islands of the East Indies."),
    ("August Storm", "August 1945: the Soviet armies pour into Manchuria from three sides."),
    ("Khalkin Gol", "1939 on the Mongolian border: the Kwantung Army tests the Red Army."),
    ("War of Resistance", "China fights on alone against the Japanese invasion."),
    ("Operation Ichi-Go", "1944: Japan's last great offensive in China, aimed at the American "
     "airfields."),
    ("Invasion of India", "January 1943. From Imphal and Chittagong the Japanese march on "
     "Calcutta and New Delhi."),
    ("Operation Downfall", "The invasion of the Japanese home islands."),
    ("Pacific War (extra simplified)", "The whole Pacific war on a small map, quick to play."),
    ("Dravenmoor", "The whole war in Asia and the Pacific from December 1941, every nation "
     "and front."),
    ("Turning Tide", "The whole war from the summer of 1942, as the balance begins to turn."),
]

MANUAL = (
    "<u>Playing Ironstrait</u>\n\n"
    "Each turn you give orders to your divisions, squadrons and task forces, then end the "
    "turn. Every order is carried out at once: air strikes first, then the movement of every "
    "unit with naval battles, then the fighting on land.\n\n"
    "<u>Selecting</u>\nTap a base to see what is there. The tabs list its ground, air and sea "
    "units; tick the ones you want, then tap a destination and pick an order.\n\n"
    "<u>Supply</u>\nUnits cut off from supply weaken each turn. Keep a line of bases and "
    "ports back to your industry.\n\n"
    "<u>Winning</u>\nEach campaign names its objectives. Hold them when the time runs out, or "
    "take enough of the enemy's.\n\n"
    "<u>Saving</u>\nThe game saves itself to its slot at the end of every turn; continue it "
    "from the main menu.")


def dropdown(name, **kw):
    return node(name, "dropdown", color=FIELD,
                # Clear of the arrow and of the caption across the top; a long entry (a
                # campaign's, a nation's name) on two lines in a smaller type.
                children=[label("Label", "", 34, INK, valign="middle",
                                **stretch(0, 0, 1, 1, (24, 6, 80, 52)))], **kw)


def rows(items, top, height, gap, x0=0.0, x1=1.0, inset=32):
    """Items one under another from `top` (units below the parent's top), each `height` tall."""
    out = []
    y = top
    for it in items:
        it.update(stretch(x0, 1, x1, 1, (inset, 0, inset, 0)))
        it["offsetMax"][1] = -y
        it["offsetMin"][1] = -(y + height)
        out.append(it)
        y += height + gap
    return out


def captioned(caption_name, caption, control):
    """A control with its caption written across its top: one cell of a grid."""
    return node(caption_name + "Block", "empty", children=[
        control, label(caption_name, caption, 32, ACCENT, wrap=False, bold=True)])


CELL = 150  # a captioned control; taller than a touch target


def grid(blocks, columns, top, gap=12, inset=20, wide=()):
    """Captioned controls in a grid of `columns`, filled row by row from `top`; the blocks
    named in `wide` take two cells of their row (their entries are long names)."""
    out = []
    per = CELL + gap
    cell = 0
    for b in blocks:
        span = 2 if b["name"] in wide and columns > 1 else 1
        if cell % columns + span > columns:
            cell += columns - cell % columns
        r, c = divmod(cell, columns)
        cell += span
        b.update(stretch(c / columns, 1, (c + span) / columns, 1, (inset, 0, inset, 0)))
        b["offsetMax"][1] = -(top + r * per)
        b["offsetMin"][1] = -(top + r * per + CELL)
        ctl, cap = b["children"]
        ctl.update(stretch(0, 0, 1, 1))
        cap.update(stretch(0, 1, 1, 1, (24, 0, 24, 8)))
        cap["offsetMin"] = [24, -52]
        out.append(b)
    return out


def back_bar(names_texts):
    """The row of buttons along a panel's bottom edge."""
    kids = []
    n = len(names_texts)
    for i, (name, text, colour) in enumerate(names_texts):
        kids.append(button(name, text, colour, **stretch(i / n, 0, (i + 1) / n, 0, (12, 0, 12, 0))))
        kids[-1]["offsetMax"][1] = TAP
    return node("ButtonBar", "empty", children=kids, **stretch(0, 0, 1, 0, (20, 20, 20, 0)),
                ) | {"offsetMax": [-20, 20 + TAP]}


def panel(name, title, children, active=False):
    return node(name, "panel", color=CARD, active=active, children=[
        label(name + "Title", title, TITLE, bold=True, wrap=False, align="center",
              **stretch(0, 1, 1, 1, (32, 0, 32, 16)) | {"offsetMin": [32, -96]}),
        *children], **stretch(0, 0, 1, 1))


def main_menu(portrait):
    entries = [("CampaignButton", "Campaigns", ACCENT), ("ContinueButton", "Continue", BUTTON),
               ("SandboxButton", "Sandbox", BUTTON), ("CustomMissionsButton", "Custom missions",
                                                      BUTTON),
               ("MissionEditorButton", "Mission editor", BUTTON),
               ("TutorialButton", "Picture tutorial", BUTTON), ("ManualButton", "Manual", BUTTON),
               ("OptionsButton", "Options", BUTTON), ("ChatButton", "Players' chat", SEA),
               ("QuitButton", "Quit", INK)]
    kids = []
    columns = 2
    per_column = (len(entries) + columns - 1) // columns
    h = 170 if portrait else TAP
    for i, (n, t, c) in enumerate(entries):
        col, r = divmod(i, per_column)
        b = button(n, t, c, **stretch(col / columns, 1, (col + 1) / columns, 1, (24, 0, 24, 0)))
        top = (150 if portrait else 110) + r * (h + (28 if portrait else 14))
        b["offsetMax"][1] = -top
        b["offsetMin"][1] = -(top + h)
        kids.append(b)
    return panel("MenuPanel", "Main menu", kids, active=True)


def intro_panel(portrait):
    blocks = [captioned("CampaignCaption", "Campaign", dropdown("CampaignSelectDropdown")),
              captioned("TeamCaption", "Command", dropdown("TeamSelectDropdown")),
              captioned("DifficultyCaption", "Difficulty", dropdown("CampaignDifficultyDropdown"))]
    if portrait:
        controls = grid(blocks, 1, 110)
        text_top = 110 + 3 * (CELL + 12) + 12
    else:
        controls = grid(blocks, 3, 110)
        text_top = 110 + (CELL + 12) + 12
    descriptions = [node(name, "empty", active=False, children=[
        label("Text", text, FONT, **stretch(0, 0, 1, 1))], **stretch(0, 0, 1, 1))
        for name, text in CAMPAIGNS]
    body = node("DescriptionArea", "empty", children=[
        label("SelectedNationDescription", "", FONT, bold=True,
              **stretch(0, 1, 1, 1) | {"offsetMin": [0, -150]}),  # three lines
        node("CampaignDescriptions", "empty", children=descriptions,
             **stretch(0, 0, 1, 1) | {"offsetMax": [0, -170]})],
        **stretch(0, 0, 1, 1, (40, 28 + TAP + 24, 40, text_top)))
    return panel("IntroPanel", "Campaigns", controls + [body, back_bar(
        [("IntroBackButton", "Back", INK), ("StartCampaignButton", "Start", ACCENT)])])


# The command first: its entries (a nation's forces) take a row's two cells, and the rest
# fill the rows under it without a gap.
SANDBOX = [("SandboxTeamCaption", "Command", "SandboxTeamSelectDropdown"),
           ("SandboxMapCaption", "Map", "SandboxSelectDropdown"),
           ("SandboxDifficultyCaption", "Difficulty", "SandboxDifficultyDropdown"),
           ("SandboxMonthCaption", "Start month", "SandboxMonthSelectDropdown"),
           ("SandboxYearCaption", "Start year", "SandboxYearSelectDropdown"),
           ("SandboxOwnershipCaption", "Base ownership", "SandboxBaseOwnershipDropdown"),
           ("AxisIndustryCaption", "Axis industry", "AxisIndustryDropdown"),
           ("AlliedIndustryCaption", "Allied industry", "AlliedIndustryDropdown"),
           ("SandboxInfrastructureCaption", "Airfields and ports", "SandboxInfrastructureDropdown"),
           ("AxisArmyCaption", "Axis armies", "AxisArmyDropdown"),
           ("AlliedArmyCaption", "Allied armies", "AlliedArmyDropdown"),
           ("AxisAirCaption", "Axis air forces", "AxisAirDropdown"),
           ("AlliedAirCaption", "Allied air forces", "AlliedAirDropdown"),
           ("AxisSeaCaption", "Axis fleets", "AxisSeaDropdown"),
           ("AlliedSeaCaption", "Allied fleets", "AlliedSeaDropdown")]


def sandbox_panel(portrait):
    blocks = [captioned(c, t, dropdown(d)) for c, t, d in SANDBOX]
    return panel("SandboxPanel", "Sandbox", grid(blocks, 2 if portrait else 4, 100,
                                                  wide=("SandboxTeamCaptionBlock",)) +
                 [back_bar([("SandboxBackButton", "Back", INK),
                            ("StartSandboxButton", "Start", ACCENT)])])


OPTIONS = [("CutsceneCaption", "Battle replays", "CutsceneDropdown"),
           ("MusicCaption", "Music and sound", "MusicDropdown"),
           ("MapStyleCaption", "Map style", "MapStyleDropdown"),
           ("EndTurnConfirmCaption", "Ending a turn", "EndTurnConfirmDropdown"),
           ("ShowLabelCaption", "Base names", "ShowLabelDropdown"),
           ("ShowAIBattleReportsCaption", "Battle reports", "ShowAIBattleReportsDropdown"),
           ("DisplayUnitCaption", "Units", "DisplayUnitType"),
           # Last, so that where the platform fixes the rotation its hidden cell leaves no hole.
           ("ScreenRotationOptionLabel", "Screen rotation", "ScreenRotationDropdown")]


def options_panel(portrait):
    blocks = [captioned(c, t, dropdown(d)) for c, t, d in OPTIONS]
    # Options that could not be kept say so in the title's place, on an alert's plate (the
    # menu hides the title meanwhile): the first line the player reads on the panel.
    alert = label("OptionsAlert", "", SMALL, "#FFFFFF", bold=True, align="center",
                  valign="middle", active=False,
                  **stretch(0, 1, 1, 1, (32, 0, 32, 16)) | {"offsetMin": [32, -96]})
    return panel("OptionsPanel", "Options", grid(blocks, 1 if portrait else 2, 110) +
                 [alert, back_bar([("OptionsBackButton", "Back", INK)])])


def manual_panel():
    scroller = node("ManualScroller", "scroll", color=PAPER, scrollSensitivity=130,
                    content="Content", clip=True,
                    children=[node("Content", "list", fitHeight=True, padding=[24, 24, 24, 24],
                                   **stretch(0, 1, 1, 1, pivot=[0.5, 1]),
                                   children=[label("ManualText", MANUAL, FONT, rich=True, fitHeight=True)])],
                    **stretch(0, 0, 1, 1, (32, 28 + TAP + 24, 32, 130)))
    return panel("ManualPanel", "Manual", [scroller,
                                           back_bar([("ManualBackButton", "Back", INK)])])


def save_slot_panel(portrait, slots=6):
    columns = 1 if portrait else 2
    per_column = (slots + columns - 1) // columns
    kids = []
    h = 150
    for i in range(slots):
        col, r = divmod(i, per_column)
        b = node("SaveSlot%d" % i, "button", color=PAPER, children=[
            label("Label", "Empty", SMALL, INK, valign="middle", **stretch(0, 0, 1, 1, (24, 0, 24, 0)))],
            **stretch(col / columns, 1, (col + 1) / columns, 1, (32, 0, 32, 0)))
        top = 200 + r * (h + 20)
        b["offsetMax"][1] = -top
        b["offsetMin"][1] = -(top + h)
        kids.append(b)
    warning = label("OverwriteWarning", "Starting a game in a slot replaces the game saved "
                    "there.", SMALL, ACCENT, active=False, align="center",
                    **stretch(0, 1, 1, 1, (32, 0, 32, 0)) | {"offsetMin": [32, -198],
                                                             "offsetMax": [-32, -111]})
    confirm = node("OverwritePopup", "panel", color=INK, active=False,
                   **stretch(0.06, 0.3, 0.94, 0.7), children=[
                       label("OverwriteQuestion", "This slot holds a saved game. Replace it?",
                             FONT, BUTTON_TEXT, align="center", valign="middle", bold=True,
                             **stretch(0, 0.45, 1, 1, (24, 0, 24, 16))),
                       button("OverwriteYesButton", "Replace", ACCENT,
                              **stretch(0.04, 0.08, 0.48, 0.42)),
                       button("OverwriteNoButton", "Keep it", BUTTON,
                              **stretch(0.52, 0.08, 0.96, 0.42))])
    return node("SaveSlotPanel", "panel", color=CARD, active=False, children=[
        label("SaveSlotHeading", "Select Save Slot", TITLE, bold=True, wrap=False, align="center",
              **stretch(0, 1, 1, 1, (32, 0, 32, 24)) | {"offsetMin": [32, -110]}),
        warning, *kids, back_bar([("SaveSlotBackButton", "Back", INK)]), confirm],
        **stretch(0, 0, 1, 1))


def slot_panel(name, title):
    """A panel another part of the menu fills (custom missions, the editor's mission list)."""
    return panel(name, title, [node(name + "Content", "empty",
                                    **stretch(0, 0, 1, 1, (32, 28 + TAP + 24, 32, 130))),
                               back_bar([(name + "BackButton", "Back", INK)])])


def layout(portrait):
    card = (0.03, 0.02, 0.97, 0.86) if portrait else (0.02, 0.02, 0.98, 0.86)
    # The tutorial lives on the main panel (so hiding the panels hides it) but covers the
    # whole screen: its anchors reach from the card out to the canvas's edges.
    x0, y0, x1, y1 = card
    w, h = x1 - x0, y1 - y0
    full = dict(anchorMin=[round(-x0 / w, 5), round(-y0 / h, 5)],
                anchorMax=[round((1 - x0) / w, 5), round((1 - y0) / h, 5)],
                offsetMin=[-4, -4], offsetMax=[4, 4])
    tutorial = node("TutorialObject", "panel", color=INK, active=False, **full,
                    children=[node("TutorialImage", "image", sprite="menu/tutorial_1",
                                   preserveAspect=True, **stretch(0, 0, 1, 1, (24, 90, 24, 24))),
                              label("TutorialHint", "Tap to go on", SMALL, BUTTON_TEXT,
                                    align="center", wrap=False,
                                    **stretch(0, 0, 1, 0) | {"offsetMax": [-24, 80],
                                                             "offsetMin": [24, 20]})])
    menu = main_menu(portrait)
    menu["children"].append(tutorial)
    root = node("MenuCanvas", "panel", color=PAPER, children=[
        node("TitleBand", "panel", color=INK, **stretch(0, 0.875, 1, 1),
             children=[
                 node("TitleEmblem", "image", sprite="menu/emblem", preserveAspect=True,
                      **stretch(0, 0, 0, 1, (24, 16, 0, 16)) | {"offsetMax": [24 + 200, -16]}),
                 label("TitleText", "Ironstrait", 100 if portrait else 84, BUTTON_TEXT, bold=True,
                       wrap=False, valign="middle",
                       # In portrait the name runs across to the version's corner: above it.
                       **stretch(0, 0, 1, 1, (250, 50 if portrait else 0, 24, 0))),
                 label("VersionText", "", SMALL, "#C9C2B0", wrap=False, align="right",
                       valign="bottom", **stretch(0.5, 0, 1, 1, (0, 16, 32, 0)))]),
        node("Card", "empty", **stretch(*card), children=[
            menu, intro_panel(portrait), sandbox_panel(portrait), options_panel(portrait),
            manual_panel(), save_slot_panel(portrait),
            slot_panel("CustomMissionPanel", "Custom missions"),
            slot_panel("MissionEditorPanel", "Mission editor"),
            node("DownloadPopup", "panel", color=CARD, active=False, **stretch(0, 0, 1, 1))]),
        node("LoadingOverlay", "panel", color=DIM, active=False, **stretch(0, 0, 1, 1),
             children=[label("LoadingText", "Loading...", TITLE, BUTTON_TEXT, bold=True,
                             align="center", valign="middle", **stretch(0, 0, 1, 1))]),
        node("MenuAudio", "empty"),
    ], **stretch(0, 0, 1, 1))
    add_mission_widgets(root, portrait)  # custom missions and sharing
    size = [1080, 1920] if portrait else [1920, 1080]
    return {"canvas": {"referenceResolution": size, "match": 0 if portrait else 1}, "root": root}


# --- custom missions and sharing ---
def _find(tree, name):
    if tree.get("name") == name:
        return tree
    for child in tree.get("children", []):
        found = _find(child, name)
        if found:
            return found
    return None


def _column(items, x0, x1, top=0, gap=16):
    """Items of given heights one under another in a column of the content area."""
    out = []
    y = top
    for item, height in items:
        item.update(stretch(x0, 1, x1, 1, (12, 0, 12, 0)))
        item["offsetMax"][1] = -y
        item["offsetMin"][1] = -(y + height)
        out.append(item)
        y += height + gap
    return out


def _captioned_dropdown(caption_name, caption, name):
    block = captioned(caption_name, caption, dropdown(name))
    ctl, cap = block["children"]
    ctl.update(stretch(0, 0, 1, 1))
    cap.update(stretch(0, 1, 1, 1, (24, 0, 24, 8)))
    cap["offsetMin"] = [24, -52]
    return block


def _custom_mission_content(portrait):
    choices = [(_captioned_dropdown("CustomMissionCaption", "Mission", "CustomMissionDropdown"),
                CELL),
               (_captioned_dropdown("CustomMissionSideCaption", "Side",
                                    "CustomMissionTeamSelectDropdown"), CELL),
               (_captioned_dropdown("CustomMissionDifficultyCaption", "Difficulty",
                                    "CustomMissionDifficultyDropdown"), CELL)]
    # The date's line takes two lines' room: a damaged mission says so in two, as a damaged
    # save's slot does.
    date = label("CustomMissionDate", "", FONT, ACCENT, bold=True, wrap=False)
    text = label("CustomMissionDescription", "", SMALL, INK)
    play = button("PlayCustomMissionButton", "Play", ACCENT)
    if portrait:
        kids = _column(choices + [(date, 96), (text, 444)], 0, 1)
    else:
        kids = _column(choices, 0, 0.45) + _column([(date, 96), (text, 350)], 0.45, 1)
    play.update(stretch(0.55 if not portrait else 0.25, 0, 1 if not portrait else 0.75, 0,
                        (12, 0, 12, 0)))
    play["offsetMax"][1] = TAP
    return kids + [play]


def _mission_editor_content(portrait):
    choice = (_captioned_dropdown("MissionEditorCaption", "Mission", "MissionEditorDropdown"), CELL)
    # Four lines: the file, and its dates or, for a damaged one, that it is damaged (in two
    # lines) and why.
    details_height = 260
    details = (label("SelectedMissionDetails", "", SMALL, INK), details_height)
    upload = (label("UploadText", "", SMALL, SEA, bold=True), 170)
    actions = [("EditMissionButton", "Open in editor", ACCENT),
               ("DeleteMissionButton", "Delete", BUTTON),
               ("UploadMissionButton", "Upload", BUTTON),
               ("ShowDownloadPopupButton", "Download by code", BUTTON)]
    buttons = [button(n, t, c) for n, t, c in actions]
    if portrait:
        kids = _column([choice, details], 0, 1)
        top = CELL + details_height + 32
        for i, b in enumerate(buttons):
            r, c = divmod(i, 2)
            b.update(stretch(c / 2, 1, (c + 1) / 2, 1, (12, 0, 12, 0)))
            b["offsetMax"][1] = -(top + r * (TAP + 16))
            b["offsetMin"][1] = -(top + r * (TAP + 16) + TAP)
        kids += buttons + _column([upload], 0, 1, top + 2 * (TAP + 16) + 16)
    else:
        kids = _column([choice, details, upload], 0, 0.6)
        kids += _column([(b, TAP) for b in buttons], 0.6, 1)
    return kids


def _delete_popup():
    card = node("DeleteMissionCard", "panel", color=CARD, **stretch(0.1, 0.25, 0.9, 0.75), children=[
        label("DeleteMissionQuestion", "", FONT, INK, align="center", valign="middle",
              **stretch(0, 0, 1, 1, (32, TAP + 48, 32, 32))),
        button("DeleteMissionNoButton", "Keep it", BUTTON,
               **stretch(0, 0, 0.5, 0, (24, 24, 12, 0)) | {"offsetMax": [-12, 24 + TAP]}),
        button("DeleteMissionYesButton", "Delete", ACCENT,
               **stretch(0.5, 0, 1, 0, (12, 24, 24, 0)) | {"offsetMax": [-24, 24 + TAP]})])
    return node("DeleteMissionPopup", "panel", color=DIM, active=False, **stretch(0, 0, 1, 1),
                children=[card])


def _download_popup_children(portrait):
    field = node("DownloadCode", "textfield", color=FIELD, fontSize=FONT, placeholder="ABCDE",
                 characterLimit=5)
    code = captioned("DownloadCodeCaption", "Share code (five letters or digits)", field)
    ctl, cap = code["children"]
    ctl.update(stretch(0, 0, 1, 1, (0, 0, 0, 0)))
    cap.update(stretch(0, 1, 1, 1, (24, 0, 24, 8)))
    cap["offsetMin"] = [24, -52]
    x0, x1 = (0.05, 0.95) if portrait else (0.2, 0.8)
    kids = _column([(code, CELL + 40)], x0, x1, 130)
    # One control in the place: "Play it" takes the place of "Download" once a mission came.
    for name, text in (("DownloadButton", "Download"), ("PlayDownloadedButton", "Play it")):
        b = button(name, text, ACCENT, active=name == "DownloadButton")
        kids += _column([(b, TAP)], x0, x1, 130 + CELL + 40 + 24)
    kids.append(label("DownloadResult", "", FONT, INK, align="center",
                      **stretch(0, 0, 1, 1, (48, 28 + TAP + 24, 48, 130 + CELL + 40 + 24 + TAP + 24))))
    return [label("DownloadPopupTitle", "Download a mission", TITLE, bold=True, wrap=False,
                  align="center", **stretch(0, 1, 1, 1, (32, 0, 32, 16)) | {"offsetMin": [32, -96]}),
            *kids, back_bar([("DownloadCloseButton", "Close", INK)])]


def add_mission_widgets(root, portrait):
    """Fills the custom-mission panel, the editor's mission list and the download popup."""
    _find(root, "CustomMissionPanelContent")["children"] = _custom_mission_content(portrait)
    _find(root, "MissionEditorPanelContent")["children"] = _mission_editor_content(portrait)
    _find(root, "MissionEditorPanel")["children"].append(_delete_popup())
    _find(root, "DownloadPopup")["children"] = _download_popup_children(portrait)
# --- end of custom missions and sharing ---


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "ui")
    for name, portrait in (("menu.json", False), ("menu_portrait.json", True)):
        with open(os.path.join(out, name), "w") as f:
            json.dump(layout(portrait), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

// The mission panels of the menu screen played with injected mouse clicks under SDL's
// offscreen driver: a custom mission chosen, given a side and started through the slot
// panel; the editor list opening, deleting (after the question) and uploading the file it
// shows; the download popup's states against the real sharing service on 127.0.0.1; and the
// panels' controls inside the screen in both orientations, pictured in docs/missions_*.png
// when IRONSTRAIT_DOCS_PICTURES is set.
#include "frontend/mission_panels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/game_logic.h"
#include "frontend/screen_rotation.h"
#include "menu_window_fixture.h"
#include "platform/sdl/sdl_window.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "share_service.h"
#include "support/unreadable_dates.h"

namespace ironstrait::testing {
namespace {

// The text of a small mission file: two locations, of nationality 0 and 1, and nothing set beyond
// the fields below. The same arguments give the same text, so a test can call it again for the
// text it expects back.
std::string MissionText(const std::string& name, const std::string& description) {
  SaveFile f;
  f.CustomMission = true;
  f.CustomMissionName = name;
  f.CustomMissionDescription = description;
  f.CampaignName = "Philippines";
  // Month first: the custom panel shows this as 8 December 1941, not 12 August.
  f.Date = "12/08/1941 00:00:00";
  f.DateModified = "12/24/2026 18:30:00";
  LocationSave japan, usa;
  japan.Nationality = 0;
  usa.Nationality = 1;
  f.Locations = std::vector<LocationSave>{japan, usa};
  return SaveFileToText(f);
}

// Adds the mission panels to the menu and catches what they would send outside it (clipboard text,
// scene loads, text for the editor) in the fields below, where the tests read it.
class MissionPanelsTest : public MenuWindowTest {
 protected:
  // May be called again within a test: the old menu and window go first, while the files in the
  // folder stay, so the lists are built anew from what is there now. The caught values are not
  // reset; `loads` and `clipboard` carry over.
  void OpenMenu(bool portrait = false) {
    ReopenWindow(portrait);
    LoadMenu(portrait);
    // Only after LoadMenu, which runs CloseMenu and so clears `panels`; and before StartMenu, so
    // that start-up and the first frame already find the panels and the callbacks in place.
    panels = layout->Root()->AddComponent<MissionPanels>();
    panels->Attach(*screen, *layout);
    panels->Sharing->SetClipboard = [this](const std::string& t) {
      clipboard = t;
      return true;
    };
    screen->FixedRotationMode =
        portrait ? SRM::SCREENROTATIONMODE_PORTRAIT : SRM::SCREENROTATIONMODE_LANDSCAPE;
    screen->LoadGameScene = [this] { loads++; };
    // A call with `enabled` false leaves the last text caught as it was.
    screen->SetMissionEditorStart = [this](bool enabled, const std::string& text) {
      if (enabled) editorText = text;
    };
    StartMenu();
  }
  // The base lets go of the layout and scene that the component lives in, so the pointer is
  // cleared with them. The fixture's TearDown, ReopenWindow and LoadMenu all reach this override.
  void CloseMenu() override {
    MenuWindowTest::CloseMenu();
    panels = nullptr;
  }
  // The texts of a dropdown's entries in order; a text's index is the number `Choose` takes. The
  // name must be that of a dropdown in the layout, as neither look-up is tested for null.
  std::vector<std::string> Entries(const std::string& dropdown) {
    std::vector<std::string> out;
    for (const auto& o : Object(dropdown)->GetComponent<Dropdown>()->options) out.push_back(o.text);
    return out;
  }
  // Frames until the request under way is answered, bounded in time.
  void FramesUntilAnswered() {
    // A steady clock, so a change of the system's time neither shortens nor stretches the 20
    // seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (panels->Sharing->Busy() && std::chrono::steady_clock::now() < until) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_FALSE(panels->Sharing->Busy());
    // One more whole frame after the answer, before a test reads the labels.
    Frame();
  }
  MissionPanels* panels = nullptr;
  std::string clipboard;
  // Tells an editor that was not opened from one opened with an empty text.
  std::string editorText = "<not opened>";
  int loads = 0;
};

TEST_F(MissionPanelsTest, ACustomMissionIsChosenAndStartedThroughTheSlots) {
  Write("Attu.dvm", MissionText("Attu", "Retake the island."));
  Write("Wake.dvm", MissionText("Wake Island", "Hold the atoll\nuntil relieved."));
  OpenMenu();
  Click("CustomMissionsButton");
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  EXPECT_FALSE(Shown("MenuPanel"));
  // Entry 0 is the prompt, so missions count from 1. They are listed by the name inside the file,
  // "Wake Island", not by the file's name, Wake.dvm.
  EXPECT_EQ(Entries("CustomMissionDropdown"),
            (std::vector<std::string>{"< Select a mission >", "Attu", "Wake Island"}));
  Choose("CustomMissionDropdown", 2);
  EXPECT_EQ(Text("CustomMissionDate"), "8 December 1941");
  EXPECT_EQ(Text("CustomMissionDescription"), "Hold the atoll\nuntil relieved.");
  // Three general sides, then one entry for each nationality in the mission's locations: USA is
  // entry 4.
  EXPECT_EQ(Entries("CustomMissionTeamSelectDropdown"),
            (std::vector<std::string>{"Axis", "Allies", "Both sides [hotseat]", "Japan", "USA"}));
  // Chosen through the widgets' own change events.
  Object("CustomMissionTeamSelectDropdown")->GetComponent<Dropdown>()->SetValue(4);
  Object("CustomMissionDifficultyDropdown")->GetComponent<Dropdown>()->SetValue(0);
  Click("PlayCustomMissionButton");
  EXPECT_TRUE(Shown("SaveSlotPanel"));
  EXPECT_FALSE(Shown("CustomMissionPanel"));
  EXPECT_EQ(Text("SaveSlotHeading"), "Select Save Slot");
  EXPECT_FALSE(Shown("OverwriteWarning"));
  Click("SaveSlot1");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameLogic::LoadFile, Folder() + "/Wake.dvm");
  // Entry 4 arrives as nationality 1, the value MissionText gave the second location, not as its
  // place in the list.
  EXPECT_EQ(GameLogic::PlayerNation[0], 1);
  EXPECT_EQ(GameLogic::Difficulty, 0);
}

// A listed mission whose whole file does not read: the panel's labels say it is damaged and
// why in the player's words, Play shows as not available and stays on the panel.
TEST_F(MissionPanelsTest, AChosenDamagedMissionSaysSoOnThePanel) {
  std::string damaged = MissionText("Midway", "Hold the atoll.");
  const std::string date = "\"Date\":\"12/08/1941 00:00:00\"";
  // Without this, a date written in another form would make `replace` throw on npos instead of
  // failing with a plain message.
  ASSERT_NE(damaged.find(date), std::string::npos);
  // Only the value changes and its quotes stay, so the file is still well-formed JSON and its name
  // can still be listed.
  damaged.replace(damaged.find(date), date.size(), "\"Date\":\"yesterday\"");
  Write("Midway.dvm", damaged);
  OpenMenu();
  Click("CustomMissionsButton");
  ASSERT_EQ(Entries("CustomMissionDropdown"),
            (std::vector<std::string>{"< Select a mission >", "Midway"}));
  Choose("CustomMissionDropdown", 1);
  EXPECT_EQ(Text("CustomMissionDate"), DAMAGED_MISSION);
  EXPECT_EQ(Text("CustomMissionDescription"),
            "This mission file is damaged: its start date does not read.");
  EXPECT_FALSE(Object("PlayCustomMissionButton")->GetComponent<Button>()->interactable);
  // `Click` asks only that the button is shown, so the press really lands on the disabled button
  // and must do nothing.
  Click("PlayCustomMissionButton");
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  EXPECT_FALSE(Shown("SaveSlotPanel"));
  EXPECT_EQ(loads, 0);
  // Back at the prompt Play is available again: the block belongs to the damaged entry, not to the
  // panel.
  Choose("CustomMissionDropdown", 0);
  EXPECT_TRUE(Object("PlayCustomMissionButton")->GetComponent<Button>()->interactable);

  // The editor's list keeps it, as any mission, and opens it: its date is mended there.
  OpenMenu();
  Click("MissionEditorButton");
  ASSERT_EQ(Entries("MissionEditorDropdown"),
            (std::vector<std::string>{"Create New Campaign", "Midway"}));
  Choose("MissionEditorDropdown", 1);
  // `rfind` from position 0 gives 0 only when the text starts with this; whatever follows
  // "Created: " is not compared.
  EXPECT_EQ(Text("SelectedMissionDetails").rfind("File: Midway.dvm\nCreated: ", 0), 0u);
  EXPECT_TRUE(Object("EditMissionButton")->GetComponent<Button>()->interactable);
  Click("EditMissionButton");
  // The editor is handed the file's text unchanged, bad date included.
  EXPECT_EQ(editorText, damaged);

  // One that does not read at all can be neither opened nor shared there.
  std::string notMission = damaged;
  // The 12 characters are `"Locations":` with its quotes and colon. The result reads
  // `"Locations":5,"Spare":[...]`: still well-formed JSON, but with a number where the list of
  // locations belongs.
  notMission.replace(notMission.find("\"Locations\":"), 12, "\"Locations\":5,\"Spare\":");
  Write("Midway.dvm", notMission);
  // Opened again so that the list is built from the rewritten file.
  OpenMenu();
  Click("MissionEditorButton");
  Choose("MissionEditorDropdown", 1);
  EXPECT_EQ(Text("SelectedMissionDetails"),
            "File: Midway.dvm\nUnknown mission file\n[corrupt]\nIt is not a mission file.");
  EXPECT_FALSE(Object("EditMissionButton")->GetComponent<Button>()->interactable);
  EXPECT_FALSE(Object("UploadMissionButton")->GetComponent<Button>()->interactable);
}

TEST_F(MissionPanelsTest, TheEditorListOpensAndDeletesTheFileItShows) {
  Write("Attu.dvm", MissionText("Attu", ""));
  Write("Wake.dvm", MissionText("Wake Island", ""));
  OpenMenu();
  Click("MissionEditorButton");
  EXPECT_TRUE(Shown("MissionEditorPanel"));
  Choose("MissionEditorDropdown", 2);
  EXPECT_EQ(Text("SelectedMissionDetails").rfind("File: Wake.dvm\nCreated: ", 0), 0u);
  Click("EditMissionButton");
  EXPECT_EQ(editorText, MissionText("Wake Island", ""));

  OpenMenu();
  Click("MissionEditorButton");
  Choose("MissionEditorDropdown", 1);
  // This only asks; the file goes when Yes is pressed, as the two answers below show.
  Click("DeleteMissionButton");
  EXPECT_TRUE(Shown("DeleteMissionPopup"));
  EXPECT_EQ(Text("DeleteMissionQuestion"), "Delete the mission \"Attu\"? This cannot be undone.");
  Click("DeleteMissionNoButton");
  EXPECT_FALSE(Shown("DeleteMissionPopup"));
  EXPECT_TRUE(Files::Exists(Folder() + "/Attu.dvm"));
  Click("DeleteMissionButton");
  Click("DeleteMissionYesButton");
  EXPECT_FALSE(Files::Exists(Folder() + "/Attu.dvm"));
  EXPECT_EQ(Entries("MissionEditorDropdown"),
            (std::vector<std::string>{"Create New Campaign", "Wake Island"}));
  // With its mission gone, the panel no longer shows details of any file.
  EXPECT_EQ(Text("SelectedMissionDetails"), "");
}

TEST_F(MissionPanelsTest, UploadAndTheDownloadPopupAgainstTheService) {
  const std::string text =
      PlayableMission("Wake Island", "Hold the atoll.", Date{2026, 12, 24, 18, 30, 0});
  Write("Wake.dvm", text);
  share::ServiceSettings settings;
  // Port 0 lets the system pick a free port, which `service.Port()` gives once the service has
  // started.
  settings.Port = 0;
  settings.StorePath = ":memory:";
  share::ShareService service(settings);
  service.LogSink = [](const std::string&) {};
  ASSERT_TRUE(service.Start()) << service.Error();
  OpenMenu();
  // Set after OpenMenu, which makes new panels, and before the first request.
  panels->Sharing->BaseAddress = "http://127.0.0.1:" + std::to_string(service.Port()) + "/";

  Click("MissionEditorButton");
  Choose("MissionEditorDropdown", 1);
  Click("UploadMissionButton");
  EXPECT_EQ(Text("UploadText"), "Uploading...");
  EXPECT_FALSE(Object("UploadMissionButton")->GetComponent<Button>()->interactable);
  FramesUntilAnswered();
  // The later steps need a real code, so the test stops here without one.
  ASSERT_TRUE(IsValidShareCode(clipboard)) << Text("UploadText");
  EXPECT_EQ(Text("UploadText"),
            "Mission uploaded. Share code: " + clipboard + "\n(copied to clipboard)");
  EXPECT_TRUE(Object("UploadMissionButton")->GetComponent<Button>()->interactable);

  Click("ShowDownloadPopupButton");
  EXPECT_TRUE(Shown("DownloadPopup"));
  EXPECT_TRUE(Shown("DownloadButton"));
  EXPECT_FALSE(Shown("PlayDownloadedButton"));
  TextField* field = Object("DownloadCode")->GetComponent<TextField>();
  // Four letters where a code has five: refused at once with nothing sent, so there is no answer
  // to wait for.
  field->SetText("ABCD");
  Click("DownloadButton");
  EXPECT_EQ(Text("DownloadResult"), "Invalid code");
  field->SetText(clipboard);
  Click("DownloadButton");
  FramesUntilAnswered();
  EXPECT_EQ(Text("DownloadResult"), "Successfully downloaded Wake Island");
  EXPECT_FALSE(Shown("DownloadButton"));
  EXPECT_TRUE(Shown("PlayDownloadedButton"));
  // Saved under a name made from the code, with the very bytes that were uploaded.
  EXPECT_EQ(Read("download_" + clipboard + ".dvm"), text);

  Click("PlayDownloadedButton");
  EXPECT_FALSE(Shown("DownloadPopup"));
  EXPECT_TRUE(Shown("CustomMissionPanel"));
  // Two files now hold a mission named Wake Island: Wake.dvm is entry 1 and the download entry 2.
  // Play must choose the later one.
  EXPECT_EQ(Object("CustomMissionDropdown")->GetComponent<Dropdown>()->value(), 2);
  EXPECT_EQ(Text("CustomMissionDescription"), "Hold the atoll.");
}

TEST_F(MissionPanelsTest, PanelsFitTheScreenInBothOrientations) {
  Write("Wake.dvm", MissionText("Wake Island",
                                "Hold the atoll against the landing force until the relief "
                                "task force arrives from Pearl Harbor."));
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    OpenMenu(portrait);
    struct Panel {
      const char* name;
      std::function<void()> show;
    };
    // The order matters: "delete" asks about the mission that "editor" chose, and "download" first
    // takes that question back. Nothing is confirmed, so Wake.dvm is still there for the portrait
    // turn. The steps read `panels` when they run, as each turn makes new ones.
    const Panel shown[] = {
        {"custom",
         [this] {
           screen->ShowCustomMissions();
           panels->Missions->ChooseCustomMission(1);
           panels->Refresh();
         }},
        {"editor",
         [this] {
           screen->ShowMissionEditorPanel();
           panels->Missions->ChooseMissionEditorMission(1);
           // Written by hand in the two-line form of a real upload, so the panel is measured with
           // its full text and no service is needed.
           panels->Sharing->UploadText =
               "Mission uploaded. Share code: K7W2Q\n(copied to clipboard)";
           panels->Refresh();
         }},
        {"delete",
         [this] {
           panels->Missions->DeleteSelectedCustomMission();
           panels->Refresh();
         }},
        {"download",
         [this] {
           panels->Missions->CancelDeleteMission();
           panels->Sharing->ShowDownloadPopup();
           panels->Sharing->DownloadResult = "Successfully downloaded Wake Island";
           // The state after a successful download: Play stands in for Download, and the fit check
           // passes over hidden controls.
           panels->Sharing->DownloadButtonVisible = false;
           panels->Sharing->PlayDownloadedButtonVisible = true;
           panels->Refresh();
           Object("DownloadCode")->GetComponent<TextField>()->SetText("K7W2Q");
         }},
    };
    for (const Panel& p : shown) {
      SCOPED_TRACE(p.name);
      p.show();
      // Laid out by frames before the check reads the controls' rectangles.
      Frame();
      Frame();
      ExpectControlsFitTheScreen();
      Frame();
      // One picture for each orientation and panel, such as missions_portrait_editor.png.
      Draw(std::string("missions_") + (portrait ? "portrait_" : "landscape_") + p.name + ".png");
    }
  }
}

}  // namespace
}  // namespace ironstrait::testing

/*
 * Connects the menu's widgets to a MenuManager, which holds the state and makes the decisions.
 * Bind looks the widgets up by name and hangs listeners on them, and has to run before Startup,
 * which loads the options through the targets wired there. A click or a new choice changes the
 * manager's fields, and Refresh then copies those fields back to the widgets, so state flows one
 * way and code that changes it must call Refresh to be seen. Which panel is visible is decided
 * here, by hiding them all and showing one. A game starts through the manager's slot choice, while
 * the mission editor is started directly from this screen.
 */
#include "frontend/menu_screen.h"

#include "engine/save_file.h"
#include "frontend/music_manager.h"
#include "frontend/screen_rotation.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {

namespace {

using Handler = void (MenuManager::*)();

// One row ties a layout name to a field and its handler through member pointers, which are applied
// to the screen's own manager when they are used. A new dropdown needs its field and a row here,
// and nothing more in Bind or Refresh.
struct DropdownBinding {
  const char* name;
  MenuDropdown MenuManager::*field;
  Handler onChange;  // null: the choice is only read when a game starts
};

// Every dropdown of the menu: the layout's object of that name mirrors the field of the
// same name, and a change by the player runs the handler.
const DropdownBinding kDropdowns[] = {
    {"CampaignSelectDropdown", &MenuManager::CampaignSelectDropdown,
     &MenuManager::UpdateCampaignDescription},
    {"CampaignDifficultyDropdown", &MenuManager::CampaignDifficultyDropdown, nullptr},
    {"TeamSelectDropdown", &MenuManager::TeamSelectDropdown, &MenuManager::SelectTeamForCampaign},
    {"MusicDropdown", &MenuManager::MusicDropdown, &MenuManager::SetAudioOnOff},
    {"MapStyleDropdown", &MenuManager::MapStyleDropdown, &MenuManager::SetMapStyle},
    {"CutsceneDropdown", &MenuManager::CutsceneDropdown, &MenuManager::SetCutscenesOnOff},
    {"EndTurnConfirmDropdown", &MenuManager::EndTurnConfirmDropdown,
     &MenuManager::SetEndTurnConfirmation},
    {"ShowLabelDropdown", &MenuManager::ShowLabelDropdown, &MenuManager::SetLabels},
    {"ScreenRotationDropdown", &MenuManager::ScreenRotationDropdown,
     &MenuManager::SetScreenRotation},
    {"ShowAIBattleReportsDropdown", &MenuManager::ShowAIBattleReportsDropdown,
     &MenuManager::SetAIBattleReports},
    {"DisplayUnitType", &MenuManager::DisplayUnitType, &MenuManager::SetDisplayUnits},
    {"SandboxSelectDropdown", &MenuManager::SandboxSelectDropdown, nullptr},
    {"SandboxTeamSelectDropdown", &MenuManager::SandboxTeamSelectDropdown,
     &MenuManager::SelectTeamForSandbox},
    {"SandboxMonthSelectDropdown", &MenuManager::SandboxMonthSelectDropdown, nullptr},
    {"SandboxYearSelectDropdown", &MenuManager::SandboxYearSelectDropdown, nullptr},
    {"AxisIndustryDropdown", &MenuManager::AxisIndustryDropdown, nullptr},
    {"AlliedIndustryDropdown", &MenuManager::AlliedIndustryDropdown, nullptr},
    {"AxisArmyDropdown", &MenuManager::AxisArmyDropdown, nullptr},
    {"AlliedArmyDropdown", &MenuManager::AlliedArmyDropdown, nullptr},
    {"AxisAirDropdown", &MenuManager::AxisAirDropdown, nullptr},
    {"AlliedAirDropdown", &MenuManager::AlliedAirDropdown, nullptr},
    {"AxisSeaDropdown", &MenuManager::AxisSeaDropdown, nullptr},
    {"AlliedSeaDropdown", &MenuManager::AlliedSeaDropdown, nullptr},
    {"SandboxDifficultyDropdown", &MenuManager::SandboxDifficultyDropdown, nullptr},
    {"SandboxBaseOwnershipDropdown", &MenuManager::SandboxBaseOwnershipDropdown, nullptr},
    {"SandboxInfrastructureDropdown", &MenuManager::SandboxInfrastructureDropdown, nullptr},
};

// A file name from the mission list, only when it names a file directly in the data folder.
bool PlainFileName(const std::string& name) {
  // StartMissionEditor joins the name to the data folder with a slash, so a name such as "a/b" or
  // ".." would lead elsewhere. Both kinds of slash are refused on every platform.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

}  // namespace

void MenuScreen::Bind(const Layout& layout) {
  MenuCanvas = layout.Root();
  ContinueButton = layout.FindObject("ContinueButton");
  MenuPanel = layout.FindObject("MenuPanel");
  IntroPanel = layout.FindObject("IntroPanel");
  ManualPanel = layout.FindObject("ManualPanel");
  OptionsPanel = layout.FindObject("OptionsPanel");
  // The campaign's team choice sits on the campaign panel itself in our layouts.
  CampaignTeamPanel = layout.Root() ? layout.Root()->FindDescendant("CampaignTeamPanel") : nullptr;
  SandboxPanel = layout.FindObject("SandboxPanel");
  SaveSlotPanel = layout.FindObject("SaveSlotPanel");
  CustomMissionPanel = layout.FindObject("CustomMissionPanel");
  MissionEditorPanel = layout.FindObject("MissionEditorPanel");
  DownloadPopup = layout.FindObject("DownloadPopup");
  CampaignDescriptions = layout.FindObject("CampaignDescriptions");
  OverwriteWarning = layout.FindObject("OverwriteWarning");
  OverwritePopup = layout.FindObject("OverwritePopup");
  LoadingOverlay = layout.FindObject("LoadingOverlay");
  ScreenRotationOptionLabel = layout.FindObject("ScreenRotationOptionLabel");
  TutorialObject = layout.FindObject("TutorialObject");
  VersionText = layout.Find<Label>("VersionText");
  SaveSlotHeading = layout.Find<Label>("SaveSlotHeading");
  SelectedNationDescription = layout.Find<Label>("SelectedNationDescription");
  OptionsAlert = layout.Find<Label>("OptionsAlert");
  // On its plate, as the game screen's alerts are, so it reads over the panel's controls.
  if (OptionsAlert) OptionsAlert->backing = ALERT_BACKING;
  ManualScroller = layout.Find<ScrollView>("ManualScroller");

  // The names come from the layout's children, and Refresh later compares the same names with
  // ShownCampaignDescription. The list is cleared first so that binding again does not double it.
  mm.CampaignDescriptions.clear();
  if (CampaignDescriptions)
    for (const auto& child : CampaignDescriptions->Children())
      mm.CampaignDescriptions.push_back(child->Name);

  // Music and button sounds get a source each, so pausing the music leaves the clicks audible.
  if (SceneObject* audio = layout.FindObject("MenuAudio")) {
    MusicPlayer = audio->AddComponent<AudioSource>();
    MusicPlayer->loop = true;
    UA = audio->AddComponent<UIAudio>();
    UA->a = audio->AddComponent<AudioSource>();
    UA->LoadSounds();
  }
  if (TutorialObject) {
    Tutorial = TutorialObject->AddComponent<TutorialManager>();
    Tutorial->TutorialImage = TutorialPictures;
    if (SceneObject* picture = TutorialObject->FindDescendant("TutorialImage"))
      Tutorial->CurrentImage = picture->GetComponent<Image>();
    // This callback and the listeners below keep a pointer to this screen, so it must stay at its
    // address for as long as they can be called.
    Tutorial->ShowMenu = [this] { ShowMenu(); };
  }

  dropdowns_.clear();
  for (const DropdownBinding& b : kDropdowns) {
    Dropdown* d = layout.Find<Dropdown>(b.name);
    // A layout may leave a dropdown out: the field then keeps its value and still counts when a
    // game starts, but nothing shows it.
    if (!d) continue;
    dropdowns_.push_back({d, b.field});
    MenuDropdown MenuManager::*field = b.field;
    const Handler onChange = b.onChange;
    // The field is written before the handler runs, because the handlers take no argument and find
    // the choice in the manager. Refresh comes last, to show whatever else the handler changed,
    // such as another dropdown's entries.
    d->onValueChanged.AddListener([this, field, onChange](int v) {
      (mm.*field).value = v;
      if (onChange) (mm.*onChange)();
      // A new campaign keeps the team entry; its description names the new list's nation.
      if (field == &MenuManager::CampaignSelectDropdown) mm.SelectTeamForCampaign();
      Refresh();
    });
  }

  // Wires one button by name and does nothing if the layout lacks it. The layout is held by
  // reference, which is fine because this helper is used only while Bind runs; the action itself
  // is moved into the listener.
  auto bind = [&layout, this](const char* name, std::function<void()> action) {
    Button* b = layout.Find<Button>(name);
    if (!b) return;
    b->onClick.AddListener([this, action = std::move(action)] {
      // Played before the action, which may leave the menu.
      if (UA) UA->PlayButtonSound();
      action();
    });
  };
  bind("CampaignButton", [this] { ShowCampaignSelect(); });
  bind("ContinueButton", [this] { ContinueGame(); });
  bind("SandboxButton", [this] { ShowSandboxSetup(); });
  bind("CustomMissionsButton", [this] { ShowCustomMissions(); });
  bind("MissionEditorButton", [this] { ShowMissionEditorPanel(); });
  bind("TutorialButton", [this] { StartTutorial(); });
  bind("ManualButton", [this] { ShowManual(); });
  bind("OptionsButton", [this] { ShowOptions(); });
  bind("ChatButton", [this] { Chat.Open(); });
  bind("QuitButton", [this] { QuitGame(); });
  for (const char* back :
       {"IntroBackButton", "SandboxBackButton", "OptionsBackButton", "ManualBackButton",
        "SaveSlotBackButton", "CustomMissionPanelBackButton", "MissionEditorPanelBackButton"})
    bind(back, [this] { ShowMenu(); });
  bind("StartCampaignButton", [this] { StartCampaign(); });
  bind("StartSandboxButton", [this] { StartSandbox(); });
  bind("OverwriteYesButton", [this] { ConfirmOverwrite(); });
  bind("OverwriteNoButton", [this] { CancelOverwrite(); });

  // Filled with null first, so a slot without a caption leaves a gap and the others keep their
  // index; Refresh skips the gaps.
  SaveSlotLabel.assign(mm.SaveSlotLabel.size(), nullptr);
  // The buttons are named SaveSlot0, SaveSlot1 and so on, one for each label the manager holds:
  // with six slots the last is SaveSlot5.
  for (int i = 0; i < static_cast<int>(mm.SaveSlotLabel.size()); ++i) {
    const std::string name = "SaveSlot" + std::to_string(i);
    bind(name.c_str(), [this, i] { StartGame(i); });
    if (SceneObject* slot = layout.FindObject(name))
      if (SceneObject* caption = slot->FindChild("Label"))
        SaveSlotLabel[i] = caption->GetComponent<Label>();
  }

  // Where the platform fixes the rotation, the option never reaches the device: a desktop
  // window asked for the other shape would turn over and back while the options load.
  mm.Targets.SetScreenRotationMode = [this](int mode) {
    // A fixed mode of 0 or more wins over the option: with 1 fixed, a stored 0 still sets 1. A
    // negative value lets the option through.
    ScreenRotationManager::SetScreenRotationMode(FixedRotationMode >= 0 ? FixedRotationMode : mode);
  };
  mm.Targets.PlayMenuMusic = [this](bool play) { PlayMenuMusic(play); };
  // Runs at the end of the manager's LoadGameScreen. It withdraws any editor start, so that an
  // ordinary game does not open in the editor, and refreshes to show the loading overlay before
  // the program's own callback takes over.
  mm.LoadGameScene = [this] {
    if (SetMissionEditorStart) SetMissionEditorStart(false, "");
    Refresh();
    if (LoadGameScene) LoadGameScene();
  };
}

void MenuScreen::Startup() {
  DeviceServices::Current().targetFrameRate = 30;
  if (VersionText) VersionText->text = "Dravenmoor " + DeviceServices::ApplicationVersion();
  Show(ContinueButton, true);
  // Set before mm.Start, because the music switch wired in Bind ends in PlayMenuMusic, which does
  // nothing without a clip.
  if (MusicPlayer) MusicPlayer->clip = MenuMusic;
  // Options, then every slot's label and validity.
  mm.Start();
  // Applied here as well as in the target, since with no options file yet mm.Start sets no switch
  // and the target would not be called. The manager's mode is overwritten after the load, so it
  // agrees with the device, and the option is hidden because it could change nothing.
  if (FixedRotationMode >= 0) {
    ScreenRotationManager::SetScreenRotationMode(FixedRotationMode);
    mm.ScreenRotationMode = FixedRotationMode;
    mm.ScreenRotationDropdown.visible = false;
    Show(ScreenRotationOptionLabel, false);
  }
  ShowMenu();
  // The options may have started the music already; PlayMenuMusic leaves a playing track alone, so
  // it does not begin again.
  if (MusicManager::MusicEnabled) PlayMenuMusic(true);
  if (SetMissionEditorStart) SetMissionEditorStart(false, "");
  mm.LoadingOverlay = false;
  Refresh();
}

// --- panels ---

void MenuScreen::HideAllPanels() {
  // The overwrite popup and the loading overlay are not in this list: Refresh shows or hides them
  // by the manager's state.
  for (SceneObject* p : {MenuPanel, ManualPanel, SaveSlotPanel, IntroPanel, CustomMissionPanel,
                         MissionEditorPanel, OptionsPanel, SandboxPanel})
    Show(p, false);
  // The tutorial lives on the main panel; it is shown only while it runs.
  Show(TutorialObject, false);
}

void MenuScreen::ShowMenu() {
  HideAllPanels();
  Show(MenuPanel, true);
}

void MenuScreen::ShowCampaignSelect() {
  HideAllPanels();
  Show(IntroPanel, true);
  mm.ShowCampaignSelect();
  // The entry chosen when the panel opens is described at once, not only after a change.
  mm.SelectTeamForCampaign();
  // The two calls above work on the manager's fields; this is what brings the new entries and
  // description onto the panel.
  Refresh();
}

void MenuScreen::ShowSandboxSetup() {
  HideAllPanels();
  Show(SandboxPanel, true);
}

void MenuScreen::ShowManual() {
  HideAllPanels();
  Show(ManualPanel, true);
  // The panel is shown first and its layout forced, so that the scroll position is set against the
  // text's real height and not a stale one. The scroller's object must have a RectTransform, which
  // is used here without a check.
  if (ManualScroller) {
    if (Canvas* c = ManualScroller->Owner()->GetComponent<RectTransform>()->GetCanvas())
      c->ForceUpdateLayout();
    ManualScroller->SetVerticalNormalizedPosition(1);
  }
}

void MenuScreen::ShowOptions() {
  HideAllPanels();
  Show(OptionsPanel, true);
}

void MenuScreen::ShowCustomMissions() {
  HideAllPanels();
  Show(CustomMissionPanel, true);
  // The panel is already visible when the hook runs, and the hook gets this screen to work on.
  // Without a hook the panel opens as it stands.
  if (OnShowCustomMissions) OnShowCustomMissions(*this);
}

void MenuScreen::ShowMissionEditorPanel() {
  HideAllPanels();
  Show(MissionEditorPanel, true);
  if (OnShowMissionEditorPanel) OnShowMissionEditorPanel(*this);
}

// Shows the campaign panel again without refilling it, so the choices made there stand.
void MenuScreen::SelectCampaignTeam() {
  HideAllPanels();
  Show(IntroPanel, true);
}

void MenuScreen::ShowCampaignTeamSelect() { HideAllPanels(); }

void MenuScreen::StartTutorial() {
  HideAllPanels();
  // The tutorial sits on the main panel, so that panel has to be visible for the tutorial to be
  // seen.
  Show(MenuPanel, true);
  Show(TutorialObject, true);
  if (Tutorial) Tutorial->StartTutorial();
}

// --- starts ---

void MenuScreen::StartCampaign() {
  // Nothing is loaded yet: the manager notes the choices and sets the slot panel's heading and
  // warning, and the game starts when a slot button calls StartGame. The sandbox and continue
  // starts below take the same path.
  mm.StartCampaign();
  HideAllPanels();
  Show(SaveSlotPanel, true);
  Refresh();
}

void MenuScreen::StartSandbox() {
  mm.StartSandbox();
  HideAllPanels();
  Show(SaveSlotPanel, true);
  Refresh();
}

void MenuScreen::ContinueGame() {
  mm.ContinueGame();
  HideAllPanels();
  Show(SaveSlotPanel, true);
  Refresh();
}

bool MenuScreen::StartGame(int SaveSlot) {
  const bool started = mm.StartGame(SaveSlot);
  // Needed on false too, since that may mean the overwrite question now waits to be shown. After a
  // start this runs once LoadGameScene has returned, so that callback must not destroy this
  // screen.
  Refresh();
  return started;
}

void MenuScreen::ConfirmOverwrite() {
  // The result is not needed: with no slot pending nothing starts, and the refresh merely closes
  // the popup.
  mm.ConfirmOverwrite();
  Refresh();
}

void MenuScreen::CancelOverwrite() {
  mm.CancelOverwrite();
  Refresh();
}

// Entry 0, or a choice outside the list, starts the editor with an empty text, which means a new
// mission. The choice is counted from 1, so entry 1 opens MissionEditorFiles[0]. On any failure
// the method returns before touching the editor start or the overlay, and the menu stays as it
// was.
void MenuScreen::StartMissionEditor() {
  std::string text;
  if (MissionEditorChoice > 0 &&
      MissionEditorChoice <= static_cast<int>(MissionEditorFiles.size())) {
    const std::string& name = MissionEditorFiles[MissionEditorChoice - 1];
    if (!PlainFileName(name)) {
      Log::Error("Not a mission file name: " + name);
      return;
    }
    const std::string path = Files::DataFolder() + "/" + name;
    Log::Info("Reading mission " + path);
    // A mission that no longer reads or parses opens nothing: not even a new one in its place.
    std::string why;
    // The size limit keeps an oversized file from being taken into memory whole; such a file is
    // reported like one that cannot be read.
    std::optional<std::string> read = Files::ReadAllText(path, MAX_SAVE_TEXT_BYTES, &why);
    if (!read) {
      Log::Warning("Cannot read mission " + path + ": " + why);
      return;
    }
    // Parsed only as a check: the result is dropped and the file's own text is handed on.
    if (const SaveFileReadResult parsed = SaveFileFromText(*read); !parsed.Ok) {
      Log::Warning("Cannot parse mission " + path + ": " + parsed.Error);
      return;
    }
    text = std::move(*read);
  }
  if (SetMissionEditorStart) SetMissionEditorStart(true, text);
  mm.LoadingOverlay = true;
  Refresh();
  // Calls the screen's callback directly and not mm.LoadGameScene, whose wrapper from Bind would
  // withdraw the editor start set just above.
  if (LoadGameScene) LoadGameScene();
}

void MenuScreen::QuitGame() {
  Log::Info("Quitting application...");
  DeviceServices& device = DeviceServices::Current();
  // On Android the app only goes to the background, and LeaveApplication is not called.
  if (device.Platform() == "Android") {
    device.MoveToBackground();
    return;
  }
  // On the desktop quitting leaves the main loop.
  if (LeaveApplication) LeaveApplication();
}

void MenuScreen::PlayMenuMusic(bool play) {
  // Without a player or a clip there is nothing to do, so callers need not check whether the
  // layout has music.
  if (!MusicPlayer || !MusicPlayer->clip) return;
  if (!play) {
    MusicPlayer->Pause();
  } else if (MusicPlayer->isPaused()) {
    // A paused track goes on from where it stopped; only one that is neither paused nor playing is
    // started afresh.
    MusicPlayer->UnPause();
  } else if (!MusicPlayer->isPlaying()) {
    MusicPlayer->Play();
  }
}

// --- the widgets follow the state ---

void MenuScreen::Refresh() {
  for (const BoundDropdown& b : dropdowns_) {
    const MenuDropdown& state = mm.*(b.field);
    Dropdown& d = *b.widget;
    // The entries are rebuilt only when their number or a text differs, so a refresh after a mere
    // change of choice leaves the widget's list alone.
    bool same = d.options.size() == state.options.size();
    for (size_t i = 0; same && i < state.options.size(); ++i)
      same = d.options[i].text == state.options[i];
    if (!same) {
      d.ClearOptions();
      d.AddOptions(state.options);
    }
    // Set after the entries, so the index refers to the new list, and without notifying, because
    // the listener from Bind calls Refresh and would lead straight back here.
    d.SetValueWithoutNotify(state.value);
    d.RefreshShownValue();
    d.interactable = state.interactable;
    if (d.Owner()) d.Owner()->SetActive(state.visible);
  }
  // At most the panel whose name matches is active. The test for an empty name keeps a child
  // without a name from matching when no description is to be shown.
  if (CampaignDescriptions)
    for (const auto& child : CampaignDescriptions->Children())
      child->SetActive(!mm.ShownCampaignDescription.empty() &&
                       child->Name == mm.ShownCampaignDescription);
  if (SelectedNationDescription) SelectedNationDescription->text = mm.SelectedNationDescription;
  if (OptionsAlert) {
    // The line takes the panel title's place while it shows.
    const bool told = !mm.OptionsAlert.empty();
    OptionsAlert->text = mm.OptionsAlert;
    Show(OptionsAlert->Owner(), told);
    if (OptionsPanel) Show(OptionsPanel->FindChild("OptionsPanelTitle"), !told);
  }
  // Bounded by both lists, since the labels were collected in Bind and the manager's list could
  // differ in length by now.
  for (size_t i = 0; i < SaveSlotLabel.size() && i < mm.SaveSlotLabel.size(); ++i)
    if (SaveSlotLabel[i]) SaveSlotLabel[i]->text = mm.SaveSlotLabel[i];
  if (SaveSlotHeading) SaveSlotHeading->text = mm.SaveSlotHeading;
  Show(OverwriteWarning, mm.OverwriteWarning);
  // Slot 0 is a real slot, so the test is against 0 and not for a nonzero value; -1 means no
  // question is open.
  Show(OverwritePopup, mm.PendingOverwriteSlot >= 0);
  Show(LoadingOverlay, mm.LoadingOverlay);
}

}  // namespace ironstrait

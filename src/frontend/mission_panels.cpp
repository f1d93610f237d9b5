// The mission panels' widgets, bound to the menu's mission lists and to mission sharing.
#include "frontend/mission_panels.h"

namespace ironstrait {

namespace {

// Brings a widget in line with its state. The option list is rebuilt only when its size or a text
// differs; the value and the interactable flag are written every time. A null widget, one the
// layout lacks, is skipped.
void Fill(Dropdown* d, const MenuDropdown& state) {
  if (!d) return;
  bool same = d->options.size() == state.options.size();
  for (size_t i = 0; same && i < state.options.size(); ++i)
    same = d->options[i].text == state.options[i];
  if (!same) {
    d->ClearOptions();
    d->AddOptions(state.options);
  }
  // The change listeners set in Attach call Refresh, which comes back here, so a notifying write
  // would re-enter them.
  d->SetValueWithoutNotify(state.value);
  d->RefreshShownValue();
  d->interactable = state.interactable;
}

void SetText(Label* l, const std::string& text) {
  if (l) l->text = text;
}

void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Makes the state, looks up the widgets, then wires hooks and listeners, and ends with a Refresh
// so that the widgets start from the state. The hooks and listeners capture this, so the component
// has to stay at its address while they can still fire.
void MissionPanels::Attach(MenuScreen& screen, const Layout& layout,
                           HttpClient::Options clientOptions) {
  Screen = &screen;
  Missions = std::make_shared<CustomMissions>(screen.mm);
  // Sharing keeps a reference to the object Missions points to, so Missions is made first and has
  // to outlive it.
  Sharing = std::make_shared<MissionSharing>(*Missions, std::move(clientOptions));

  CustomMissionDropdown = layout.Find<Dropdown>("CustomMissionDropdown");
  CustomMissionTeamSelectDropdown = layout.Find<Dropdown>("CustomMissionTeamSelectDropdown");
  CustomMissionDifficultyDropdown = layout.Find<Dropdown>("CustomMissionDifficultyDropdown");
  MissionEditorDropdown = layout.Find<Dropdown>("MissionEditorDropdown");
  CustomMissionDate = layout.Find<Label>("CustomMissionDate");
  CustomMissionDescription = layout.Find<Label>("CustomMissionDescription");
  SelectedMissionDetails = layout.Find<Label>("SelectedMissionDetails");
  UploadText = layout.Find<Label>("UploadText");
  DownloadResult = layout.Find<Label>("DownloadResult");
  // Both show what the service sent or a mission file holds: their text is shown as it
  // stands, never read as markup.
  for (Label* shown : {UploadText, DownloadResult})
    if (shown) shown->richText = false;
  DeleteMissionQuestion = layout.Find<Label>("DeleteMissionQuestion");
  DownloadCode = layout.Find<TextField>("DownloadCode");
  DeleteMissionPopup = layout.FindObject("DeleteMissionPopup");
  DownloadButton = layout.FindObject("DownloadButton");
  PlayDownloadedButton = layout.FindObject("PlayDownloadedButton");
  UploadMissionButton = layout.Find<Button>("UploadMissionButton");
  // The same layout name as the object above: the object is shown or hidden, the widget is enabled
  // or disabled.
  DownloadButtonWidget = layout.Find<Button>("DownloadButton");
  PlayCustomMissionButton = layout.Find<Button>("PlayCustomMissionButton");
  EditMissionButton = layout.Find<Button>("EditMissionButton");

  screen.OnShowCustomMissions = [this](MenuScreen&) {
    Missions->ShowCustomMissions();
    Refresh();
  };
  screen.OnShowMissionEditorPanel = [this](MenuScreen&) {
    Missions->ShowMissionEditorPanel();
    Refresh();
  };

  if (CustomMissionDropdown)
    CustomMissionDropdown->onValueChanged.AddListener([this](int v) {
      Missions->ChooseCustomMission(v);
      Refresh();
    });
  // The choice has to be stored back in the state, because the next Refresh writes the state's
  // value over the widget's.
  if (CustomMissionTeamSelectDropdown)
    CustomMissionTeamSelectDropdown->onValueChanged.AddListener(
        [this](int v) { Missions->CustomMissionTeamSelectDropdown.value = v; });
  if (CustomMissionDifficultyDropdown)
    CustomMissionDifficultyDropdown->onValueChanged.AddListener(
        [this](int v) { Missions->CustomMissionDifficultyDropdown.value = v; });
  if (MissionEditorDropdown)
    MissionEditorDropdown->onValueChanged.AddListener([this](int v) {
      Missions->ChooseMissionEditorMission(v);
      Refresh();
    });
  if (DownloadCode) {
    // Share codes are five characters long; MissionSharing checks the code again before sending.
    DownloadCode->characterLimit = 5;
    DownloadCode->onValueChanged.AddListener(
        [this](const std::string& t) { Sharing->DownloadCode = t; });
  }

  // Wires one button by name and skips a missing one. Each press plays the sound, runs the action
  // and then refreshes, so an action only changes state and leaves the widgets to Refresh. The
  // layout is used only during this call; the click listener does not hold it.
  auto bind = [&layout, this](const char* name, std::function<void()> action) {
    Button* b = layout.Find<Button>(name);
    if (!b) return;
    b->onClick.AddListener([this, action = std::move(action)] {
      if (Screen && Screen->UA) Screen->UA->PlayButtonSound();
      action();
      Refresh();
    });
  };
  bind("PlayCustomMissionButton", [this] {
    // Cleared first, so that a true afterwards comes from this press and not from an earlier
    // start; otherwise a start that did not go through could still open the slot panel.
    Screen->mm.CustomMissionSelected = false;
    Missions->StartCustomMission();
    if (Screen->mm.CustomMissionSelected) ShowSlotPanel();
  });
  // Relies on the choice and file names that the last Refresh copied to the screen.
  bind("EditMissionButton", [this] { Screen->StartMissionEditor(); });
  bind("DeleteMissionButton", [this] { Missions->DeleteSelectedCustomMission(); });
  bind("DeleteMissionYesButton", [this] { Missions->ConfirmDeleteMission(); });
  bind("DeleteMissionNoButton", [this] { Missions->CancelDeleteMission(); });
  bind("UploadMissionButton", [this] { Sharing->UploadMission(); });
  bind("ShowDownloadPopupButton", [this] { Sharing->ShowDownloadPopup(); });
  bind("DownloadButton", [this] {
    if (DownloadCode) Sharing->DownloadCode = DownloadCode->text();
    Sharing->DownloadMission();
  });
  bind("PlayDownloadedButton", [this] {
    // This call rebuilds the mission list and selects the download by name. The panel is then
    // shown directly, because going through the screen's hook would run ShowCustomMissions again
    // after that selection.
    Sharing->PlayDownloadedMission();
    Screen->HideAllPanels();
    Show(Screen->CustomMissionPanel, true);
  });
  bind("DownloadCloseButton", [this] { Sharing->HideDownloadPopup(); });
  Refresh();
}

void MissionPanels::ShowSlotPanel() {
  Screen->HideAllPanels();
  Show(Screen->SaveSlotPanel, true);
  Screen->Refresh();
}

// Index and names are copied together so that they keep matching: with value 2 the editor opens
// MissionEditorFiles[1], and 0 means a new mission.
void MissionPanels::SyncEditorChoice() {
  // The editor opens the file the editor list shows, from this list's own names.
  Screen->MissionEditorFiles = Missions->MissionEditorFilenames;
  Screen->MissionEditorChoice = Missions->MissionEditorDropdown.value;
}

// Copies one way, from state to widgets, and does nothing before Attach has made the state. Code
// that changes Missions or Sharing outside the listeners has to call it for the change to show.
void MissionPanels::Refresh() {
  if (!Missions || !Sharing) return;
  SyncEditorChoice();
  Fill(CustomMissionDropdown, Missions->CustomMissionDropdown);
  Fill(CustomMissionTeamSelectDropdown, Missions->CustomMissionTeamSelectDropdown);
  Fill(CustomMissionDifficultyDropdown, Missions->CustomMissionDifficultyDropdown);
  Fill(MissionEditorDropdown, Missions->MissionEditorDropdown);
  SetText(CustomMissionDate, Missions->CustomMissionDate);
  SetText(CustomMissionDescription, Missions->CustomMissionDescription);
  SetText(SelectedMissionDetails, Missions->SelectedMissionDetails);
  SetText(DeleteMissionQuestion, Missions->DeleteConfirmText);
  Show(DeleteMissionPopup, Missions->DeleteConfirmVisible);
  SetText(UploadText, Sharing->UploadText);
  SetText(DownloadResult, Sharing->DownloadResult);
  Show(Screen ? Screen->DownloadPopup : nullptr, Sharing->DownloadPopupVisible);
  Show(DownloadButton, Sharing->DownloadButtonVisible);
  Show(PlayDownloadedButton, Sharing->PlayDownloadedButtonVisible);
  // A damaged mission shows its controls as not available: it can be neither played nor
  // opened nor shared (only deleted).
  if (PlayCustomMissionButton)
    PlayCustomMissionButton->interactable = Missions->CustomMissionPlayable;
  if (EditMissionButton) EditMissionButton->interactable = Missions->EditorMissionUsable;
  // Two separate conditions: a running request turns the button off for any mission, and when the
  // request ends it stays off if the chosen mission is unusable.
  if (UploadMissionButton)
    UploadMissionButton->interactable =
        Sharing->UploadButtonInteractable && Missions->EditorMissionUsable;
  if (DownloadButtonWidget)
    DownloadButtonWidget->interactable = Sharing->DownloadButtonInteractable;
}

// Polls only while a request is running. The press that started it has already shown the waiting
// text, so the widgets are refreshed just once more, in the frame where Sharing stops being busy
// and its result texts and button flags are set.
void MissionPanels::Update() {
  if (!Sharing || !Sharing->Busy()) return;
  Sharing->Update();
  if (!Sharing->Busy()) Refresh();
}

}  // namespace ironstrait

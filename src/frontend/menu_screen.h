#pragma once
// The menu screen: the menu's state (MenuManager) bound to its layout (data/ui/menu*.json).
// Panels are shown and hidden here, every dropdown of the layout mirrors its field of the
// menu's state, and the buttons run the start operations. The menu never starts a game
// itself: it writes the game-start settings and asks for the game screen.
//
// Hooks left for the parts of the menu built elsewhere: the custom-mission panel
// (CustomMissionPanel, with its content object CustomMissionPanelContent) is filled by
// whoever sets OnShowCustomMissions, and the editor's mission list (MissionEditorPanel) by
// OnShowMissionEditorPanel; the editor's own start settings go through
// SetMissionEditorStart.
#include <functional>
#include <string>
#include <vector>

#include "frontend/menu_manager.h"
#include "frontend/menu_tutorial.h"
#include "frontend/ui_audio.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"

namespace ironstrait {

class MenuScreen : public Component {
 public:
  MenuManager mm;

  // --- screen objects, bound by name from the layout ---
  SceneObject* MenuCanvas = nullptr;
  SceneObject* ContinueButton = nullptr;
  SceneObject* MenuPanel = nullptr;
  SceneObject* IntroPanel = nullptr;
  SceneObject* ManualPanel = nullptr;
  SceneObject* OptionsPanel = nullptr;
  SceneObject* CampaignTeamPanel = nullptr;  // optional
  SceneObject* SandboxPanel = nullptr;
  SceneObject* SaveSlotPanel = nullptr;
  SceneObject* CustomMissionPanel = nullptr;
  SceneObject* MissionEditorPanel = nullptr;
  SceneObject* DownloadPopup = nullptr;
  SceneObject* CampaignDescriptions = nullptr;
  SceneObject* OverwriteWarning = nullptr;
  SceneObject* OverwritePopup = nullptr;
  SceneObject* LoadingOverlay = nullptr;
  SceneObject* ScreenRotationOptionLabel = nullptr;
  SceneObject* TutorialObject = nullptr;
  Label* VersionText = nullptr;
  Label* SaveSlotHeading = nullptr;
  Label* SelectedNationDescription = nullptr;
  // On the options panel: that the options could not be kept, and why (shown only then).
  Label* OptionsAlert = nullptr;
  ScrollView* ManualScroller = nullptr;
  std::vector<Label*> SaveSlotLabel;  // the caption of each slot's button
  AudioSource* MusicPlayer = nullptr;
  UIAudio* UA = nullptr;
  TutorialManager* Tutorial = nullptr;
  DiscordLink Chat;

  // --- what the program sets ---
  // Loads the game screen (the scene "Game"), which reads the hand-over.
  std::function<void()> LoadGameScene;
  // Leaves the main loop (the desktop's quit).
  std::function<void()> LeaveApplication;
  // The rotation the platform fixes (the desktop's landscape; portrait for tests), which
  // also hides the rotation option; -1 leaves the choice to the player.
  int FixedRotationMode = -1;
  // The menu's music clip, looped while music is on.
  std::shared_ptr<AudioClip> MenuMusic;
  // The pictures of the tutorial, in order.
  std::vector<std::string> TutorialPictures{"menu/tutorial_1", "menu/tutorial_2", "menu/tutorial_3",
                                            "menu/tutorial_4"};

  // --- hooks for the custom missions and the editor ---
  std::function<void(MenuScreen&)> OnShowCustomMissions;
  std::function<void(MenuScreen&)> OnShowMissionEditorPanel;
  // The editor's start: whether the game screen opens the editor, and the mission text it
  // edits ("" for a new one). The menu calls it with (false, "") on every game start.
  std::function<void(bool enabled, const std::string& missionText)> SetMissionEditorStart;
  // The editor's mission list: entry 0 creates a new mission, entry i > 0 edits the file
  // MissionEditorFiles[i - 1] of the data folder.
  int MissionEditorChoice = 0;
  std::vector<std::string> MissionEditorFiles;

  // Binds the layout's objects and wires its controls. Missing objects are logged by the
  // layout and left null; the menu works without them.
  void Bind(const Layout& layout);
  // The menu's start-up: version line, options, rotation, main panel, music, save slots.
  void Startup();

  // Panels.
  void HideAllPanels();
  void ShowMenu();
  void ShowCampaignSelect();
  void ShowSandboxSetup();
  void ShowManual();
  void ShowOptions();
  void ShowCustomMissions();
  void ShowMissionEditorPanel();
  void SelectCampaignTeam();
  void ShowCampaignTeamSelect();
  void StartTutorial();

  // Starts.
  void StartCampaign();
  void StartSandbox();
  void ContinueGame();
  bool StartGame(int SaveSlot);
  void ConfirmOverwrite();
  void CancelOverwrite();
  void StartMissionEditor();
  void QuitGame();

  // Copies the menu's state into the widgets (choices, entries, texts, what is shown).
  void Refresh();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<MenuScreen>(*this); }

 private:
  struct BoundDropdown {
    Dropdown* widget = nullptr;
    MenuDropdown MenuManager::*field = nullptr;
  };
  std::vector<BoundDropdown> dropdowns_;
  void PlayMenuMusic(bool play);
  void Show(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
  }
};

}  // namespace ironstrait

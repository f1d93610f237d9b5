#pragma once
// The menu's custom-mission panel, the mission-editor panel's list and the download popup:
// the layout's widgets bound to CustomMissions and MissionSharing, and the sharing requests
// advanced once a frame. Attach it to the menu screen's object after the screen is bound.
#include <memory>

#include "frontend/custom_missions.h"
#include "frontend/menu_screen.h"
#include "frontend/mission_sharing.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class MissionPanels : public Component {
 public:
  MenuScreen* Screen = nullptr;
  std::shared_ptr<CustomMissions> Missions;
  std::shared_ptr<MissionSharing> Sharing;

  // --- screen objects, bound by name ---
  Dropdown* CustomMissionDropdown = nullptr;
  Dropdown* CustomMissionTeamSelectDropdown = nullptr;
  Dropdown* CustomMissionDifficultyDropdown = nullptr;
  Dropdown* MissionEditorDropdown = nullptr;
  Label* CustomMissionDate = nullptr;
  Label* CustomMissionDescription = nullptr;
  Label* SelectedMissionDetails = nullptr;
  Label* UploadText = nullptr;
  Label* DownloadResult = nullptr;
  Label* DeleteMissionQuestion = nullptr;
  TextField* DownloadCode = nullptr;
  SceneObject* DeleteMissionPopup = nullptr;
  SceneObject* DownloadButton = nullptr;
  SceneObject* PlayDownloadedButton = nullptr;
  Button* UploadMissionButton = nullptr;
  Button* DownloadButtonWidget = nullptr;
  Button* PlayCustomMissionButton = nullptr;
  Button* EditMissionButton = nullptr;

  // Makes the state, binds the layout's widgets and takes the menu's two panel hooks.
  void Attach(MenuScreen& screen, const Layout& layout,
              HttpClient::Options clientOptions = MissionSharing::DefaultClientOptions());
  // Copies the state into the widgets.
  void Refresh();
  void Update() override;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<MissionPanels>(*this);
  }

 private:
  void ShowSlotPanel();
  void SyncEditorChoice();
};

}  // namespace ironstrait

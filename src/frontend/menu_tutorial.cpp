/*
 * Keeps the index of the shown picture in CurrentScreen, which StartTutorial resets and Update
 * advances by one per pointer press until the pictures run out and the ShowMenu callback takes
 * over.
 */
#include "frontend/menu_tutorial.h"

#include "platform/device/device.h"

namespace ironstrait {

void TutorialManager::StartTutorial() {
  CurrentScreen = 0;
  if (CurrentImage && !TutorialImage.empty()) CurrentImage->sprite = TutorialImage[0];
}

void TutorialManager::Update() {
  if (!FrameInput || !FrameInput->PrimaryPointerPressedThisFrame()) return;
  CurrentScreen += 1;
  if (CurrentScreen < static_cast<int>(TutorialImage.size())) {
    if (CurrentImage) CurrentImage->sprite = TutorialImage[CurrentScreen];
    return;
  }
  // With four pictures, the fourth press lands here.
  CurrentScreen = 0;
  if (ShowMenu) ShowMenu();
}

bool DiscordLink::Open() const { return DeviceServices::Current().OpenUrl(INVITATION); }

}  // namespace ironstrait

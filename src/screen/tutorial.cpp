/*
 * Runs the tutorial as a small state machine: TutorialIndex names the box on show, Step asks
 * StepDone whether its condition holds in the UIManager, and Advance moves on and restarts the
 * timer. Bind has to come before the first box is shown, since it fills the list that
 * ShowTutorialBox indexes.
 */
#include "screen/tutorial.h"

#include "platform/input/input.h"
#include "platform/ui/widgets.h"
#include "screen/ui_manager.h"
#include "world/location.h"

namespace ironstrait {

void LiveTutorialManager::Bind(UIManager* controller, SceneObject* canvas) {
  ui = controller;
  TutorialCanvas = canvas;
  TutorialBox.clear();
  if (canvas)
    for (const auto& c : canvas->Children()) TutorialBox.push_back(c.get());
}

void LiveTutorialManager::HideTutorialBoxes() {
  for (SceneObject* b : TutorialBox)
    if (b) b->SetActive(false);
}

// An index outside the list only hides the boxes, which is how the tutorial ends after the last
// one.
void LiveTutorialManager::ShowTutorialBox(int index) {
  HideTutorialBoxes();
  if (index >= 0 && index < static_cast<int>(TutorialBox.size()) && TutorialBox[index])
    TutorialBox[static_cast<size_t>(index)]->SetActive(true);
}

void LiveTutorialManager::Advance() {
  ProgressionTimer = 1;
  TutorialIndex++;
  ShowTutorialBox(TutorialIndex);
}

// Obeys the same timer as Step, so a press that Step has already taken as a tap does not skip a
// second box.
void LiveTutorialManager::ShowNextTutorialBox() {
  if (ProgressionTimer < 0) Advance();
}

bool LiveTutorialManager::StepDone(int index, bool tapped) const {
  if (!ui) return false;
  const bool base = ui->SelectedBase && ui->SelectedBase->Name == TUTORIAL_BASE;
  const bool ground = base && ui->tab == UIManager::TAB_GROUND;
  const bool air = base && ui->tab == UIManager::TAB_AIR;
  const bool windowOpen = ui->InfoWindowObject && ui->InfoWindowObject->ActiveSelf();
  switch (index) {
    case 0:
    case 8:
    case 10:
    case 15:
      // These boxes ask for nothing on the screen, so a tap anywhere is enough.
      return tapped;
    case 1:
      return base;
    case 2:
      // Only ticked divisions put a number of men into the text; a lone man reads "1 man".
      return ground && ui->SelectedUnitText &&
             ui->SelectedUnitText->text.find("men") != std::string::npos;
    case 3:
      return ground && ui->mode == UIManager::MODE_ORDER;
    case 4:
      return ground && ui->mode == UIManager::MODE_DEFAULT;
    case 5:
      return air;
    case 6:
      return air && windowOpen;
    case 7:
      return air && !windowOpen;
    case 9:
      return base && ui->tab == UIManager::TAB_SEA;
    case 11:
      return ui->mode == UIManager::MODE_REVIEW;
    case 12:
      return ui->ReviewIndex == UIManager::REVIEW_REINFORCEMENTS;
    case 13:
      return ui->ReviewIndex == UIManager::REVIEW_INTELLIGENCE;
    case 14:
      return ui->mode == UIManager::MODE_DEFAULT;
    default:
      return false;
  }
}

void LiveTutorialManager::Step() {
  ProgressionTimer -= Scene::FrameDeltaTime();
  const Input* input = FrameInput ? FrameInput : ui ? ui->FrameInput : nullptr;
  const bool tapped = input && input->PrimaryPointerPressedThisFrame();
  // Advance sets the timer back to 1, so the test fails for the rest of the loop and a frame moves
  // on by one box at most.
  for (int step = 0; step < BOX_COUNT; step++)
    if (TutorialIndex == step && ProgressionTimer < 0 && StepDone(step, tapped)) Advance();
}

}  // namespace ironstrait

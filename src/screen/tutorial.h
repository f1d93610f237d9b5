#pragma once
// The in-game tutorial of the first campaign: sixteen instruction boxes that walk a new
// player through one turn. Each box stays until the screen's state shows the player did
// what it asks; the check runs every frame, and two advances are at least a second apart so
// a quick player still reads every box.
#include <memory>
#include <vector>

#include "platform/scene.h"

namespace ironstrait {

class Input;
class UIManager;

class LiveTutorialManager : public Component {
 public:
  static constexpr int BOX_COUNT = 16;
  // The base the tutorial's steps are played at.
  static constexpr const char* TUTORIAL_BASE = "Mariana Islands";

  UIManager* ui = nullptr;
  SceneObject* TutorialCanvas = nullptr;
  std::vector<SceneObject*> TutorialBox;
  int TutorialIndex = 0;
  float ProgressionTimer = 1;
  // The frame's pointer input; a tap is a press of the primary pointer in this frame.
  const Input* FrameInput = nullptr;

  // Takes the boxes from the canvas's children, in child order.
  void Bind(UIManager* controller, SceneObject* canvas);
  void ShowTutorialBox(int index);
  void HideTutorialBoxes();
  void ShowNextTutorialBox();
  // Whether the step shown at `index` has been done.
  bool StepDone(int index, bool tapped) const;

  void Start() override { ShowTutorialBox(0); }
  // The frame's check. The screen's controller runs it first thing in its own frame, so the
  // tutorial sees what the player's press left (a cancelled order's default mode) before the
  // controller's per-frame rules move on from it.
  void Step();
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LiveTutorialManager>(*this);
  }

 private:
  void Advance();
};

}  // namespace ironstrait

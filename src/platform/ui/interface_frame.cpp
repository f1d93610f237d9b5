/*
 * Keeps borrowed canvas pointers and an event system in step: adding or removing a canvas changes
 * both lists. Update lays out the active canvases before it routes input, so pointer hits are
 * tested against this frame's rectangles, and Draw paints a sorted copy of the list.
 */
#include "platform/ui/interface_frame.h"

#include <algorithm>

#include "platform/ui/widgets.h"

namespace ironstrait {

InterfaceFrame::InterfaceFrame(RenderBackend* fonts) {
  if (fonts != nullptr) {
    measure_ = std::make_unique<BackendTextMeasure>(*fonts);
    SetUiTextMeasure(measure_.get());
  }
}

InterfaceFrame::~InterfaceFrame() {
  // Clears the shared text measure if it is still this object's own; one installed later by
  // another owner stays.
  if (measure_ && &UiTextMeasure() == measure_.get()) SetUiTextMeasure(nullptr);
}

void InterfaceFrame::AddCanvas(Canvas* canvas) {
  if (canvas == nullptr || std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end())
    return;
  canvases_.push_back(canvas);
  events_.AddCanvas(canvas->Owner());
}

void InterfaceFrame::RemoveCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
  if (canvas) events_.RemoveCanvas(canvas->Owner());
}

void InterfaceFrame::Update(const Input& input, float dt, Vector2i screen) {
  for (Canvas* c : canvases_) {
    c->SetScreenSize(static_cast<float>(screen.x), static_cast<float>(screen.y));
    if (c->Owner() && c->Owner()->ActiveInHierarchy()) c->ForceUpdateLayout();
  }
  events_.Process(input, dt);
}

void InterfaceFrame::Draw(ScreenPainter& painter, RenderBackend& backend) {
  std::vector<Canvas*> order = canvases_;
  // Stable, so canvases with equal sortingOrder are painted in the order they were added.
  std::stable_sort(order.begin(), order.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  ScreenUiPainter ui(painter, backend);
  for (Canvas* c : order)
    if (c->Owner() && c->Owner()->ActiveInHierarchy()) DrawCanvas(*c, ui);
}

}  // namespace ironstrait

/*
 * Each frame, copies the visible lines and icons of the UI screen onto child objects of this
 * component's owner, placed on the map layer. The copies live in three pools that grow on demand
 * and never shrink. A frame fills slots from 0 upward and then deactivates the rest, so a slot
 * belongs to no particular arrow, circle or icon from one frame to the next.
 */
#include "order_overlay.h"

#include "game_driver.h"
#include "platform/render/layers.h"
#include "screen/ui_manager.h"

namespace ironstrait {

namespace {

// Every field here is overwritten because the target slot may have mirrored a different line last
// frame.
void CopyLine(const LineRenderer& from, LineRenderer& to) {
  to.Positions = from.Positions;
  to.UseWorldSpace = from.UseWorldSpace;
  to.Loop = from.Loop;
  to.Width = from.Width;
  to.WidthMultiplier = from.WidthMultiplier;
  to.StartColor = from.StartColor;
  to.EndColor = from.EndColor;
  to.SortingOrder = from.SortingOrder;
  to.Enabled = from.Enabled;
}

}  // namespace

// Grows the pool until slot i exists, then reactivates it, since an earlier frame may have hidden
// it.
LineRenderer* OrderOverlay::Mirror(std::vector<SceneObject*>& pool, size_t i, const char* name) {
  while (pool.size() <= i) {
    SceneObject* o = Owner()->AddChild(name);
    o->Layer = Layers::MAP;
    o->AddComponent<LineRenderer>();
    pool.push_back(o);
  }
  pool[i]->SetActive(true);
  return pool[i]->GetComponent<LineRenderer>();
}

SpriteRenderer* OrderOverlay::Icon(size_t i) {
  while (icons_.size() <= i) {
    SceneObject* o = Owner()->AddChild("RangeIcon");
    o->Layer = Layers::MAP;
    auto* s = o->AddComponent<SpriteRenderer>();
    s->Size = {ICON_SIZE, ICON_SIZE};
    s->SortingOrder = 25;
    icons_.push_back(o);
  }
  icons_[i]->SetActive(true);
  return icons_[i]->GetComponent<SpriteRenderer>();
}

void OrderOverlay::LateUpdate() {
  // A set driver wins outright: if its screen is null, Screen is not tried.
  UIManager* ui = Driver ? Driver->Screen() : Screen;
  if (!ui || !Owner()) return;
  size_t shown = 0;
  for (const auto& a : ui->OrderArrow) {
    if (a->Inactive || !a->gObj || !a->gObj->ActiveSelf()) continue;
    const LineRenderer* lr = a->gObj->GetComponent<LineRenderer>();
    if (!lr || !lr->Enabled) continue;
    CopyLine(*lr, *Mirror(arrows_, shown++, "OrderArrowView"));
  }
  // With three pooled arrows and one shown, this hides slots 1 and 2.
  for (size_t i = shown; i < arrows_.size(); i++) arrows_[i]->SetActive(false);

  size_t circles = 0;
  for (SceneObject* c : {ui->RangeCircle, ui->SeaRangeCircle, ui->AirRangeCircle}) {
    if (!c || !c->ActiveSelf()) continue;
    const LineRenderer* lr = c->GetComponent<LineRenderer>();
    if (!lr) continue;
    // Unlike arrows, a circle whose line is disabled still takes a slot; the copied Enabled flag
    // carries that over.
    CopyLine(*lr, *Mirror(circles_, circles++, "RangeCircleView"));
  }
  for (size_t i = circles; i < circles_.size(); i++) circles_[i]->SetActive(false);

  const std::pair<SceneObject*, const char*> icons[] = {
      {ui->InfantryRangeImage, "ui/range_infantry"}, {ui->TankRangeImage, "ui/range_tank"},
      {ui->TruckRangeImage, "ui/range_truck"},       {ui->HorseRangeImage, "ui/range_horse"},
      {ui->SeaRangeImage, "ui/range_sea"},           {ui->AirborneRangeImage, "ui/range_airborne"},
      {ui->AircraftRangeImage, "ui/range_aircraft"},
  };
  size_t n = 0;
  for (const auto& [o, sprite] : icons) {
    if (!o || !o->ActiveSelf()) continue;
    // Icon(n) must run before icons_[n] is indexed, as it may create that slot.
    SpriteRenderer* s = Icon(n);
    s->Sprite = sprite;
    icons_[n]->LocalPosition = Vector3{o->LocalPosition.x, o->LocalPosition.y, -1};
    n++;
  }
  for (size_t i = n; i < icons_.size(); i++) icons_[i]->SetActive(false);
}

}  // namespace ironstrait

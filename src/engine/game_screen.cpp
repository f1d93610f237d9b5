/*
 * Keeps the screen state the turn engine writes to: a pool of order arrows, a list of alerts and a
 * clamped zoom. CreateArrowPool has to run before DrawArrow can hand anything out. DrawArrow marks
 * the entry it returns as taken, and that entry counts as free again once its Inactive flag is
 * set. The pool owns its arrows, so rebuilding it ends every pointer returned earlier.
 */
#include "engine/game_screen.h"

#include <algorithm>

#include "world/location.h"

namespace ironstrait {

namespace {

Vector3 MapPosition(const Location* l) {
  if (!l) return {};
  if (const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner())
    return o->WorldPosition();
  return {};
}

}  // namespace

void MapCameraController::SetZoomLevel(float z) { ZoomLevel = std::clamp(z, MIN_ZOOM, MAX_ZOOM); }

void GameScreen::CreateArrowPool(Scene& scene, SceneObject* parent, int count) {
  arrowParent_ = scene.Create("OrderArrows", parent);
  OrderArrow.clear();
  // A negative count would become a huge size_t, so it reserves nothing, and the loop below then
  // makes no arrows either.
  OrderArrow.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; i++) {
    SceneObject* g = arrowParent_->AddChild("OrderArrow");
    g->AddComponent<ArrowAnimator>();
    g->SetActive(false);
    OrderArrow.push_back(std::make_unique<OrderArrowEntity>(g));
  }
}

OrderArrowEntity* GameScreen::DrawArrow(const Location* a, const Location* b, int team,
                                        bool FriendlyAIOrder, int queue) {
  for (auto& arrow : OrderArrow) {
    if (!arrow->Inactive) continue;
    arrow->Inactive = false;
    if (arrow->gObj) arrow->gObj->SetActive(true);
    if (ArrowAnimator* anim = arrow->ArrowAnimator) {
      anim->ColourIndex = team + (FriendlyAIOrder ? 2 : 0);
      anim->Origin = MapPosition(a);
      anim->Target = MapPosition(b);
      // One unit nearer the viewer than the map, so the arrow draws over the markers.
      anim->Origin.z -= 1;
      anim->Target.z -= 1;
      anim->Queue = queue;
      anim->Restarts++;
    }
    return arrow.get();
  }
  return nullptr;
}

void GameScreen::PostAlert(const std::string& Message) { Alerts.push_back(Message); }

int GameScreen::FreeArrowCount() const {
  return static_cast<int>(std::count_if(OrderArrow.begin(), OrderArrow.end(),
                                        [](const auto& a) { return a->Inactive; }));
}

}  // namespace ironstrait

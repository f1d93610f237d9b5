/*
 * Holds the screen's state for the turn engine without drawing: it lends order arrows from a fixed
 * pool, grows each arrow over time and works out a home view for the map camera from the
 * locations. CreateArrowPool has to run first, since DrawArrow finds nothing in an empty pool.
 * DrawArrow stores new end points and raises Restarts, but the growth itself begins when
 * ResetArrow copies those points, and Grow then advances it frame by frame.
 */
#include "session/game_screen.h"

#include <algorithm>

#include "world/location.h"
#include "world/location_manager.h"

namespace ironstrait {

namespace {

// A null location, or one without any scene object, yields a default position instead of failing,
// and the callers count it like any other place.
Vector3 MapPosition(const Location* l) {
  if (!l) return {};
  if (const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner())
    return o->WorldPosition();
  return {};
}

Vector3 HomePosition(const LocationManager& lman) {
  if (lman.location.empty()) return {0, 0, -5};
  float x = 0, y = 0;
  for (const Location* l : lman.location) {
    const Vector3 p = MapPosition(l);
    x += p.x;
    y += p.y;
  }
  // Places without a scene object count in the divisor too. Two places at x 2 and 6 give a home x
  // of 4.
  const float n = static_cast<float>(lman.location.size());
  return {x / n, y / n, -5};
}

float HomeZoom(const LocationManager& lman) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Location* l : lman.location) {
    const Vector3 p = MapPosition(l);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The cast drops the fraction: a span of 34 gives 6.8 and so zoom 6, while a span of 9 gives 1
  // and is returned as 1.0, which GoHome's clamp then raises to MIN_ZOOM.
  const int zoom = static_cast<int>(0.2f * std::max(maxX - minX, maxY - minY));
  return zoom < 2 ? 1.0f : static_cast<float>(zoom);
}

}  // namespace

OrderArrowEntity::OrderArrowEntity(SceneObject* g)
    : gObj(g), ArrowAnimator(g ? g->GetComponent<ironstrait::ArrowAnimator>() : nullptr) {}

void ArrowAnimator::ResetArrow() {
  StartPos = Origin;
  EndPos = Target;
  ArrowVector = Vector3{EndPos.x - StartPos.x, EndPos.y - StartPos.y, EndPos.z - StartPos.z};
  Lerp = 0;
}

bool ArrowAnimator::Grow(float dt, Vector3* tip) {
  if (Lerp == ANIMATION_DONE) {
    *tip = EndPos;
    return true;
  }
  // At the base speed of 2, a frame of 0.1 seconds adds 0.2, so a full growth takes half a second.
  // A negative value climbs the same way, which is how a waiting arrow comes due.
  Lerp += LerpSpeed * dt;
  if (Lerp > 1) {
    Lerp = ANIMATION_DONE;
    *tip = EndPos;
    return true;
  }
  if (Lerp >= 0) {
    *tip = Vector3{StartPos.x + ArrowVector.x * Lerp, StartPos.y + ArrowVector.y * Lerp,
                   StartPos.z + ArrowVector.z * Lerp};
    return true;
  }
  *tip = StartPos;
  return false;
}

void MapCameraHome::SetZoomLevel(float z) { ZoomLevel = std::clamp(z, MIN_ZOOM, MAX_ZOOM); }

void MapCameraHome::GoHome(const LocationManager& lman) {
  DefaultPosition = HomePosition(lman);
  DefaultZoomLevel = HomeZoom(lman);
  Position = DefaultPosition;
  SetZoomLevel(DefaultZoomLevel);
}

void GameScreen::CreateArrowPool(Scene& scene, SceneObject* parent, int count) {
  arrowParent_ = scene.Create("OrderArrows", parent);
  OrderArrow.clear();
  // A negative count would turn into a huge size_t, so it is raised to 0 first.
  OrderArrow.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; i++) {
    SceneObject* g = arrowParent_->AddChild("OrderArrow");
    g->AddComponent<ArrowAnimator>();
    g->SetActive(false);
    // The entities are held by pointer, so those DrawArrow hands out stay valid until the pool is
    // built again.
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

// Accepts the null that DrawArrow returns when the pool is exhausted.
void GameScreen::ReleaseArrow(OrderArrowEntity* arrow) {
  if (!arrow) return;
  arrow->Inactive = true;
  if (arrow->gObj) arrow->gObj->SetActive(false);
}

void GameScreen::ReleaseAllArrows() {
  for (auto& a : OrderArrow) a->Inactive = true;
}

void GameScreen::PostAlert(const std::string& Message) { Alerts.push_back(Message); }

void GameScreen::PlaceMapCamera(const LocationManager& places) { MapCamera.GoHome(places); }

int GameScreen::FreeArrowCount() const {
  return static_cast<int>(std::count_if(OrderArrow.begin(), OrderArrow.end(),
                                        [](const auto& a) { return a->Inactive; }));
}

}  // namespace ironstrait

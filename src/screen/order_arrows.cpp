// Order arrows and range circles: the pool's arrows lent to orders, growing leg after leg
// from origin to target, and the rings around the selected base that show how far the
// ticked units reach.
#include "screen/order_arrows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "engine/game_logic.h"
#include "screen/shown.h"
#include "screen/ui_manager.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/order.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Clamping t keeps the point on the segment: t = -0.1 gives a and t = 1.2 gives b.
Vector3 Along(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Vector3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// Rebuilds the whole line from ArrowOrigin and ArrowTarget, so callers set those first and call
// this after each change. The renderer is looked up once and kept; Clone clears it so that a copy
// finds its own object's renderer instead of drawing on the template's.
void LineRendererArrow::UpdateArrow() {
  if (!cachedLineRenderer && Owner()) cachedLineRenderer = Owner()->GetComponent<LineRenderer>();
  const float dx = ArrowTarget.x - ArrowOrigin.x;
  const float dy = ArrowTarget.y - ArrowOrigin.y;
  const float dz = ArrowTarget.z - ArrowOrigin.z;
  const float L = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The head keeps its length; on an arrow shorter than one unit it takes 40 % of it.
  PercentHead = L > 1 ? HEAD_LENGTH / L : 0.4f;
  LineRenderer* lr = cachedLineRenderer;
  if (!lr) return;
  // Width keys and points use the same fractions, which puts each change of width on a vertex.
  // With L = 4 the head share is 0.1: the shaft runs to 0.899, the width jumps to full at 0.9 and
  // tapers to zero at the tip. The 0.001 gap makes the step look square.
  lr->Width.Keys = {
      {0, SHAFT_WIDTH}, {0.999f - PercentHead, SHAFT_WIDTH}, {1 - PercentHead, 1}, {1, 0}};
  lr->SetPositions({ArrowOrigin, Along(ArrowOrigin, ArrowTarget, 0.999f - PercentHead),
                    Along(ArrowOrigin, ArrowTarget, 1 - PercentHead), ArrowTarget});
}

// Writes segments + 1 points anticlockwise from the rightmost one, at a fixed z of -1 whatever the
// centre's z is. Does nothing without a line renderer or with no segments, which may leave the
// renderer's positions empty.
void RangeCircleRenderer::SetupCircle(Vector3 CentrePos) {
  if (!lr && Owner()) lr = Owner()->GetComponent<LineRenderer>();
  if (!lr || segments <= 0) return;
  const float r = radius / Utilities::Units2KM;
  std::vector<Vector3> p;
  p.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i < segments; i++) {
    const float theta =
        static_cast<float>(i) / static_cast<float>(segments) * 2.0f * std::numbers::pi_v<float>;
    p.push_back(Vector3{CentrePos.x + r * std::cos(theta), CentrePos.y + r * std::sin(theta), -1});
  }
  // Repeating the first point closes the ring; the early return on segments guarantees there is
  // one.
  p.push_back(p.front());
  lr->SetPositions(std::move(p));
}

OrderArrowEntity* UIManager::DrawArrow(const Location* a, const Location* b, int team,
                                       bool FriendlyAIOrder, int queue) {
  OrderArrowEntity* e = GameScreen::DrawArrow(a, b, team, FriendlyAIOrder, queue);
  if (!e || !e->gObj) return e;
  ArrowAnimator* anim = e->ArrowAnimator;
  auto* lra = e->gObj->GetComponent<LineRendererArrow>();
  auto* lr = e->gObj->GetComponent<LineRenderer>();
  // Orders of a friendly AI use the second pair of colours: team 1 gives 1 for the player and 3
  // for the AI.
  const int index = std::clamp(team + (FriendlyAIOrder ? 2 : 0), 0, 3);
  if (lr) {
    lr->Enabled = true;
    lr->StartColor = TeamColour[static_cast<size_t>(index)];
    lr->EndColor = TeamColour[static_cast<size_t>(index)];
  }
  if (anim) {
    if (lra) {
      lra->ArrowOrigin = anim->Origin;
      lra->ArrowTarget = anim->Target;
    }
    anim->ResetArrow();
    // A negative Lerp is the waiting time of a later leg: queue 2 starts at -2, and the line stays
    // off while the value is below zero.
    anim->Lerp = -static_cast<float>(queue);
    // Every draw starts from the base speed: only the later legs of one path grow faster,
    // so a reused arrow never speeds up.
    anim->LerpSpeed = ArrowAnimator::BASE_SPEED * (queue > 0 ? 1.5f : 1.0f);
    // Marks the arrow as already seen; otherwise LateUpdate would take it for one shown again and
    // reset Lerp to 0, losing the wait of a queued leg.
    anim->WasShown = true;
    // An arrow listed twice would be advanced twice in each frame, so a reused one that is still
    // growing is not added again.
    if (std::find(growingArrows_.begin(), growingArrows_.end(), e) == growingArrows_.end())
      growingArrows_.push_back(e);
  }
  if (lra) {
    // The tip starts at the tail; a waiting leg stays unseen.
    lra->ArrowTarget = anim ? anim->StartPos : lra->ArrowTarget;
    lra->UpdateArrow();
  }
  if (lr && anim && anim->Lerp < 0) lr->Enabled = false;
  return e;
}

void UIManager::LateUpdate() {
  // An arrow shown again (the review brings an order's arrows back) grows afresh.
  for (const auto& e : OrderArrow) {
    ArrowAnimator* anim = e->ArrowAnimator;
    if (!anim || !e->gObj) continue;
    const bool shown = !e->Inactive && e->gObj->ActiveSelf();
    if (shown && !anim->WasShown) {
      // Starting from 0 drops any queue wait, so legs brought back together grow at the same time,
      // each at the LerpSpeed it already has.
      anim->Lerp = 0;
      if (std::find(growingArrows_.begin(), growingArrows_.end(), e.get()) == growingArrows_.end())
        growingArrows_.push_back(e.get());
    }
    anim->WasShown = shown;
  }
  const float dt = Scene::FrameDeltaTime();
  std::vector<OrderArrowEntity*> still;
  for (OrderArrowEntity* e : growingArrows_) {
    ArrowAnimator* anim = e->ArrowAnimator;
    // Hidden arrows simply leave the list; the loop above puts them back when they are next shown.
    if (e->Inactive || !anim || !e->gObj->ActiveSelf()) continue;
    auto* lra = e->gObj->GetComponent<LineRendererArrow>();
    auto* lr = e->gObj->GetComponent<LineRenderer>();
    Vector3 tip;
    const bool visible = anim->Grow(dt, &tip);
    if (lr) lr->Enabled = visible;
    if (lra) {
      // The tip is used only when Grow reports the arrow visible; until then the previous target
      // stands.
      if (visible) lra->ArrowTarget = tip;
      lra->UpdateArrow();
    }
    if (!anim->Done()) still.push_back(e);
  }
  growingArrows_.swap(still);
}

Vector3 UIManager::BasePosition(const Location* l) const {
  if (!l) return {};
  const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner();
  return o ? o->WorldPosition() : Vector3{};
}

// PlaceRangeCircle only ever shows things, so rings and icons of an earlier selection stay up
// until this hides them. The sea and air rings are shared between unit kinds, which makes the
// reset matter when the selection changes.
void UIManager::ResetRangeCircles() {
  for (SceneObject* o :
       {RangeCircle, SeaRangeCircle, AirRangeCircle, InfantryRangeImage, TankRangeImage,
        TruckRangeImage, HorseRangeImage, SeaRangeImage, AirborneRangeImage, AircraftRangeImage})
    Hide(o);
}

// Centres the ring on the selected base, then hangs the optional icon just inside its top.
// SetupCircle must run first, since it finds ring->lr and fills the positions read below.
void UIManager::PlaceRangeCircle(SceneObject* circle, float radiusKm, SceneObject* icon) {
  if (!circle) return;
  Show(circle);
  auto* ring = circle->GetComponent<RangeCircleRenderer>();
  if (!ring) return;
  ring->radius = radiusKm;
  ring->SetupCircle(BasePosition(SelectedBase));
  if (!icon || !ring->lr || ring->lr->Positions.empty()) return;
  // A quarter of the way round is the top of the ring: with 64 segments, point 16 lies at 90
  // degrees.
  const Vector3 p = ring->lr->GetPosition(ring->segments / 4);
  icon->LocalPosition = Vector3{p.x, p.y - 0.1f, p.z};
  Show(icon);
}

// Toggle i belongs to division i. The land ring takes the shortest radius among the ticked
// divisions, so all of them can reach what it encloses: 300 and 200 give 200, with the icon of the
// slower one's movement type. A value of -1 means no division set that range, and its ring is not
// placed.
void UIManager::SetRangeCircleIfGroundUnitSelected() {
  if (!UnitMan) return;
  float g = -1, s = -1, p = -1;
  int kind = DivisionType::MOVEMENT_FOOT;
  for (size_t i = 0; i < ItemToggle.size() && i < UnitMan->dvn.size(); i++) {
    const Division* d = UnitMan->dvn[i];
    if (!ItemToggle[i] || !ItemToggle[i]->isOn() || !d || !d->Type) continue;
    if (g < 0 || d->Type->MovementRadius < g) {
      g = d->Type->MovementRadius;
      kind = d->Type->MovementType;
    }
    const Location* at = d->Location;
    // A division at sea brings the land ring down to nothing, and no later division can raise it
    // again, as only smaller radii replace g.
    if (at && at->Ocean) g = 0;
    if (at && !at->LandLocked) {
      s = Division::SEA_TRANSPORT_RANGE;
      // The bonus is flat: one oiler of the division's team adds as much as five.
      if (at->OilersPresentThisTurn[static_cast<size_t>(d->Team)] > 0) s += 1500;
    }
    if (d->Type->Airborne) {
      p = Division::AIRBORNE_TRANSPORT_RANGE;
      Show(AirborneRangeImage);
    }
  }
  if (g >= 0) {
    SceneObject* icon = nullptr;
    if (kind == DivisionType::MOVEMENT_FOOT) icon = InfantryRangeImage;
    if (kind == DivisionType::MOVEMENT_TANK) icon = TankRangeImage;
    if (kind == DivisionType::MOVEMENT_TRUCK) icon = TruckRangeImage;
    if (kind == DivisionType::MOVEMENT_HORSE) icon = HorseRangeImage;
    PlaceRangeCircle(RangeCircle, g, icon);
  }
  if (s >= 0) PlaceRangeCircle(SeaRangeCircle, s, SeaRangeImage);
  if (p >= 0) PlaceRangeCircle(AirRangeCircle, p, AirborneRangeImage);
}

// Draws the ring for the shortest reach and returns the ticked strength per aircraft type, indexed
// by row of AcType. ModeOrder uses those rows to judge whether an order is possible; without a
// unit manager every count is 0.
std::vector<int> UIManager::SetRangeCircleIfAircraftSelected() {
  std::vector<int> counts(static_cast<size_t>(AircraftDictionary::AcType.size()), 0);
  if (!UnitMan) return counts;
  float r = -1;
  for (size_t i = 0; i < ItemToggle.size() && i < UnitMan->sqn.size(); i++) {
    const Squadron* q = UnitMan->sqn[i];
    if (!ItemToggle[i] || !ItemToggle[i]->isOn() || !q || !q->Type) continue;
    if (!Utilities::IsPlayerControlled(q->Nationality, ActivePlayer)) continue;
    SelectedUnits += 1;
    const int row = q->Type->DictionaryIndex;
    if (row >= 0 && row < static_cast<int>(counts.size()))
      GameLimits::Sum(counts[static_cast<size_t>(row)], q->Strength);
    float reach = q->Type->Range * GameLogic::RANGE_FACTOR;
    if (q->Carrier) reach += AircraftType::CARRIER_TRAVEL_RANGE;
    // Doubling comes after the carrier's share, so that share is doubled too. The order must
    // therefore be set before this runs, as ModeOrder does.
    if (order == Order::ORDER_KAMIKAZE) reach *= 2;
    if (r < 0 || reach < r) r = reach;
  }
  if (r >= 0) PlaceRangeCircle(AirRangeCircle, r, AircraftRangeImage);
  return counts;
}

void UIManager::SetRangeCircleIfNavalUnitSelected() {
  if (!UnitMan) return;
  float r = -1;
  for (size_t i = 0; i < ItemToggle.size() && i < UnitMan->tf.size(); i++) {
    const TaskForce* t = UnitMan->tf[i];
    if (!ItemToggle[i] || !ItemToggle[i]->isOn() || !t) continue;
    // A task force without a location counts no oilers.
    const int oilers =
        t->Location ? t->Location->OilersPresentThisTurn[static_cast<size_t>(t->Team)] : 0;
    const float reach = t->Range(oilers);
    if (r < 0 || reach < r) r = reach;
  }
  if (r >= 0) PlaceRangeCircle(SeaRangeCircle, r, SeaRangeImage);
}

}  // namespace ironstrait

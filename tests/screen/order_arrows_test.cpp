// Order arrows and range circles: arrows come from the fixed pool in the side's colour and
// grow leg after leg, every draw starting from the base speed however often the arrow was
// used before; the shape keeps a head of fixed length; the circles around the selected base
// show the reach of the ticked units.
#include "screen/order_arrows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_logic.h"
#include "platform/render/components.h"
#include "selection_fixture.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

class OrderArrows : public SelectionTest {
 protected:
  std::pair<Location*, Location*> TwoPlaces() {
    return {locations().location[0], locations().location[1]};
  }
  static LineRenderer* Line(const OrderArrowEntity* e) {
    return e->gObj->GetComponent<LineRenderer>();
  }
  void Frames(int n, float dt) {
    s->scene.DeltaTime = dt;
    for (int i = 0; i < n; i++) s->Frame();
  }
  float Radius(const char* circle) {
    SceneObject* o = s->layout->FindObject(circle);
    if (!o || !o->ActiveSelf()) return -1;
    return o->GetComponent<RangeCircleRenderer>()->radius;
  }
};

TEST_F(OrderArrows, LegsOfAPathWaitTheirTurnAndGrow) {
  Play();
  auto [a, b] = TwoPlaces();
  OrderArrowEntity* legs[3];
  for (int k = 0; k < 3; k++) legs[k] = ui().DrawArrow(a, b, Teams::ALLIED, false, k);
  const float lerps[] = {0, -1, -2};
  const float speeds[] = {2, 3, 3};
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(k);
    ASSERT_NE(legs[k], nullptr);
    EXPECT_FALSE(legs[k]->Inactive);
    EXPECT_EQ(legs[k]->ArrowAnimator->Lerp, lerps[k]);
    EXPECT_EQ(legs[k]->ArrowAnimator->LerpSpeed, speeds[k]);
    EXPECT_EQ(Line(legs[k])->Enabled, k == 0);  // later legs wait unseen
  }
  // 0.2 s: the first leg is 40 % grown; the others still wait.
  Frames(2, 0.1f);
  EXPECT_NEAR(legs[0]->ArrowAnimator->Lerp, 0.4f, 1e-5f);
  EXPECT_FALSE(Line(legs[1])->Enabled);
  // 0.4 s: the second leg has begun (it waits 1/3 s), the third not.
  Frames(2, 0.1f);
  EXPECT_TRUE(Line(legs[1])->Enabled);
  EXPECT_FALSE(Line(legs[2])->Enabled);
  // 1.1 s: all three have finished, their tips at the full length.
  Frames(7, 0.1f);
  for (OrderArrowEntity* e : legs) {
    EXPECT_EQ(e->ArrowAnimator->Lerp, ArrowAnimator::ANIMATION_DONE);
    EXPECT_TRUE(Line(e)->Enabled);
    EXPECT_EQ(e->gObj->GetComponent<LineRendererArrow>()->ArrowTarget, e->ArrowAnimator->EndPos);
  }
}

TEST_F(OrderArrows, AReusedArrowStartsFromTheBaseSpeed) {
  Play();
  auto [a, b] = TwoPlaces();
  for (int round = 0; round < 5; round++) {
    SCOPED_TRACE(round);
    OrderArrowEntity* later = ui().DrawArrow(a, b, Teams::ALLIED, false, 2);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->ArrowAnimator->LerpSpeed, 3);
    ui().ReleaseArrow(later);
    OrderArrowEntity* first = ui().DrawArrow(a, b, Teams::ALLIED, false, 0);
    EXPECT_EQ(first, later);  // the lowest free entry is the same one
    EXPECT_EQ(first->ArrowAnimator->LerpSpeed, 2);
    ui().ReleaseArrow(first);
  }
}

TEST_F(OrderArrows, ColoursFollowTheSideAndTheComputerAllies) {
  Play();
  auto [a, b] = TwoPlaces();
  struct Case {
    int team;
    bool friendlyAI;
    int colour;
  };
  const Case cases[] = {{0, false, 0}, {1, false, 1}, {0, true, 2}, {1, true, 3}};
  for (const Case& c : cases) {
    OrderArrowEntity* e = ui().DrawArrow(a, b, c.team, c.friendlyAI, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Line(e)->StartColor, ui().TeamColour[static_cast<size_t>(c.colour)]);
    EXPECT_EQ(Line(e)->EndColor, ui().TeamColour[static_cast<size_t>(c.colour)]);
  }
  // The four colours differ from each other.
  for (int i = 0; i < 4; i++)
    for (int j = i + 1; j < 4; j++)
      EXPECT_NE(ui().TeamColour[static_cast<size_t>(i)], ui().TeamColour[static_cast<size_t>(j)]);
}

TEST(ArrowShape, TheHeadKeepsItsLengthOnLongArrowsAndTakesFortyPercentOfShortOnes) {
  struct Case {
    float length;
    float percentHead;
  };
  const Case cases[] = {{4, 0.1f}, {2, 0.2f}, {1, 0.4f}, {0.5f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    SceneObject o("Arrow");
    auto* lr = o.AddComponent<LineRenderer>();
    auto* arrow = o.AddComponent<LineRendererArrow>();
    arrow->ArrowOrigin = {1, 1, -1};
    arrow->ArrowTarget = {1 + c.length, 1, -1};
    arrow->UpdateArrow();
    EXPECT_FLOAT_EQ(arrow->PercentHead, c.percentHead);
    ASSERT_EQ(lr->Width.Keys.size(), 4u);
    const float ph = c.percentHead;
    const float times[] = {0, 0.999f - ph, 1 - ph, 1};
    const float widths[] = {0.4f, 0.4f, 1, 0};
    for (int i = 0; i < 4; i++) {
      EXPECT_FLOAT_EQ(lr->Width.Keys[static_cast<size_t>(i)].time, times[i]);
      EXPECT_FLOAT_EQ(lr->Width.Keys[static_cast<size_t>(i)].value, widths[i]);
    }
    ASSERT_EQ(lr->PositionCount(), 4);
    EXPECT_FLOAT_EQ(lr->GetPosition(0).x, 1);
    EXPECT_FLOAT_EQ(lr->GetPosition(1).x, 1 + c.length * (0.999f - ph));
    EXPECT_FLOAT_EQ(lr->GetPosition(2).x, 1 + c.length * (1 - ph));
    EXPECT_FLOAT_EQ(lr->GetPosition(3).x, 1 + c.length);
  }
}

TEST_F(OrderArrows, AFullPoolStoresTheOrderWithoutAnArrow) {
  Play();
  auto [a, b] = TwoPlaces();
  while (ui().FreeArrowCount() > 0) ASSERT_NE(ui().DrawArrow(a, b, 1, false, 0), nullptr);
  EXPECT_EQ(ui().DrawArrow(a, b, 1, false, 0), nullptr);
  Location* base = QuietBase(Teams::ALLIED, true, true);
  Division* d = AddDivision(base, Nations::US, 9000);
  ui().TabGround();
  ui().SelectBase(base);
  Tick(d);
  Press("MoveButton");
  ui().SelectBase(Neighbour(base));
  ASSERT_NE(d->Order, nullptr);
  EXPECT_TRUE(d->Order->UIArrow.empty());
}

TEST_F(OrderArrows, AnArrowShownAgainGrowsAfresh) {
  Play();
  auto [a, b] = TwoPlaces();
  OrderArrowEntity* e = ui().DrawArrow(a, b, 1, false, 0);
  Frames(10, 0.1f);
  ASSERT_TRUE(e->ArrowAnimator->Done());
  e->gObj->SetActive(false);
  s->Frame();
  e->gObj->SetActive(true);  // the review brings the order's arrow back
  Frames(1, 0.1f);
  EXPECT_NEAR(e->ArrowAnimator->Lerp, 0.2f, 1e-5f);
}

TEST(RangeRing, SegmentsMakeTheRingAndCloseIt) {
  SceneObject o("Circle");
  auto* lr = o.AddComponent<LineRenderer>();
  auto* ring = o.AddComponent<RangeCircleRenderer>();
  ring->radius = 1300;  // two scene units
  ring->segments = 4;
  ring->SetupCircle({10, 20, 7});
  ASSERT_EQ(lr->PositionCount(), 5);
  const Vector3 square[] = {{12, 20, -1}, {10, 22, -1}, {8, 20, -1}, {10, 18, -1}, {12, 20, -1}};
  for (int i = 0; i < 5; i++) {
    EXPECT_NEAR(lr->GetPosition(i).x, square[i].x, 1e-5f);
    EXPECT_NEAR(lr->GetPosition(i).y, square[i].y, 1e-5f);
    EXPECT_EQ(lr->GetPosition(i).z, -1);
  }
  ring->segments = 64;
  ring->SetupCircle({0, 0, 0});
  ASSERT_EQ(lr->PositionCount(), 65);
  EXPECT_NEAR(lr->GetPosition(16).x, 0, 1e-5f);  // the top of the ring, where icons go
  EXPECT_NEAR(lr->GetPosition(16).y, 2, 1e-5f);
}

TEST_F(OrderArrows, GroundCirclesShowMovementSeaLiftAndParadrop) {
  Play();
  Location* coast = QuietBase(Teams::ALLIED, true);
  const DivisionType* foot = GroundType(Nations::US, DivisionType::MOVEMENT_FOOT);
  const DivisionType* paras = GroundType(Nations::US, -1, true);
  ASSERT_TRUE(foot && paras);
  Division* infantry = AddDivision(coast, Nations::US, 9000, foot);
  Division* airborne = AddDivision(coast, Nations::US, 6000, paras);
  ui().TabGround();
  ui().SelectBase(coast);
  Tick(infantry);
  Tick(airborne);
  EXPECT_FLOAT_EQ(Radius("RangeCircle"), std::min(foot->MovementRadius, paras->MovementRadius));
  EXPECT_FLOAT_EQ(Radius("SeaRangeCircle"), Division::SEA_TRANSPORT_RANGE);
  EXPECT_FLOAT_EQ(Radius("AirRangeCircle"), Division::AIRBORNE_TRANSPORT_RANGE);
  EXPECT_TRUE(shown("SeaRangeImage"));
  EXPECT_TRUE(shown("AirborneRangeImage"));
  // Oilers at the base carry the sea lift 1500 km farther.
  coast->OilersPresentThisTurn[Teams::ALLIED] = 1;
  ui().UpdateSelected();
  EXPECT_FLOAT_EQ(Radius("SeaRangeCircle"), Division::SEA_TRANSPORT_RANGE + 1500);

  // Inland there is no sea lift; at sea the ground circle shrinks to nothing.
  Location* inland = QuietBase(Teams::ALLIED, true);
  inland->LandLocked = true;
  Division* d = AddDivision(inland, Nations::US, 9000, foot);
  ui().SelectBase(inland);
  Tick(d);
  EXPECT_FLOAT_EQ(Radius("RangeCircle"), foot->MovementRadius);
  EXPECT_TRUE(shown("InfantryRangeImage"));
  EXPECT_EQ(Radius("SeaRangeCircle"), -1);
  inland->LandLocked = false;
  inland->Ocean = true;
  ui().SelectBase(inland);
  Tick(d);
  EXPECT_EQ(Radius("RangeCircle"), 0);
}

TEST_F(OrderArrows, AirCircleIsTheShortestReachDoubledForKamikazes) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const AircraftType* fighter = AirType(Teams::ALLIED, AircraftType::FIGHTER);
  Squadron* q = AddSquadron(base, Nations::US, fighter, 12);
  ui().TabAir();
  ui().SelectBase(base);
  Tick(q);
  const float reach = fighter->Range * GameLogic::RANGE_FACTOR;
  EXPECT_FLOAT_EQ(Radius("AirRangeCircle"), reach);
  EXPECT_TRUE(shown("AircraftRangeImage"));
  // Aboard a carrier the reach grows by the carrier's travel; a kamikaze doubles all of it.
  WarshipType* carrierType = ShipType(Nations::US, WarshipType::CARRIER);
  Ship* carrier = UnitManager::New<Ship>(carrierType, nullptr, "Lexington", 20.0f);
  q->Carrier = carrier;
  ui().UpdateSelected();
  EXPECT_FLOAT_EQ(Radius("AirRangeCircle"), reach + AircraftType::CARRIER_TRAVEL_RANGE);
  ui().order = Order::ORDER_KAMIKAZE;
  ui().UpdateSelected();
  EXPECT_FLOAT_EQ(Radius("AirRangeCircle"), 2 * (reach + AircraftType::CARRIER_TRAVEL_RANGE));
  // A rebase order shows no circle while its target is chosen.
  ui().ModeOrder(Order::ORDER_REBASE);
  EXPECT_EQ(Radius("AirRangeCircle"), -1);
}

TEST_F(OrderArrows, SeaCircleIsTheTaskForceRange) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  WarshipType* destroyer = ShipType(Nations::US, WarshipType::DESTROYER);
  TaskForce* t = AddTaskForce(base, Nations::US, destroyer, 2);
  ui().TabSea();
  ui().SelectBase(base);
  Tick(t);
  EXPECT_FLOAT_EQ(Radius("SeaRangeCircle"), t->Range(0));
  Tick(t, false);
  EXPECT_EQ(Radius("SeaRangeCircle"), -1);
}

}  // namespace
}  // namespace ironstrait::testing

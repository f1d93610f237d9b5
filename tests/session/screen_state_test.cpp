// The screen state the game session owns: the order arrows taken and given back, and the side
// colours the screen pushes into the map, also into places readied after it pushed them.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "session/game_screen.h"
#include "support/fixture_map.h"
#include "world/map_manager.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

TEST(ScreenState, ArrowsAreTakenInOrderAndGivenBack) {
  FixtureMap map;
  Location* a = map.Add("A", 0, 0);
  Location* b = map.Add("B", 650, 0);
  map.Initialise();
  GameScreen screen;
  screen.CreateArrowPool(map.scene, nullptr, 2);
  ASSERT_EQ(screen.FreeArrowCount(), 2);

  OrderArrowEntity* first = screen.DrawArrow(a, b, 1, false, 0);
  OrderArrowEntity* second = screen.DrawArrow(b, a, 0, true, 3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(screen.DrawArrow(a, b, 1, false, 0), nullptr);  // the pool is used up
  EXPECT_TRUE(first->gObj->ActiveSelf());
  EXPECT_EQ(first->ArrowAnimator->ColourIndex, 1);
  EXPECT_EQ(second->ArrowAnimator->ColourIndex, 2);  // the friendly computer's colour
  EXPECT_EQ(second->ArrowAnimator->Queue, 3);
  // One unit nearer the viewer than the map.
  EXPECT_FLOAT_EQ(first->ArrowAnimator->Origin.z, a->TransformCached->WorldPosition().z - 1);
  EXPECT_FLOAT_EQ(first->ArrowAnimator->Target.x, b->TransformCached->WorldPosition().x);

  screen.ReleaseArrow(first);
  EXPECT_EQ(screen.FreeArrowCount(), 1);
  EXPECT_FALSE(first->gObj->ActiveSelf());
  screen.ReleaseArrow(nullptr);
  EXPECT_EQ(screen.DrawArrow(a, b, 1, false, 0), first);  // the freed arrow comes back first
  EXPECT_EQ(first->ArrowAnimator->Restarts, 2);
  screen.ReleaseAllArrows();
  EXPECT_EQ(screen.FreeArrowCount(), 2);
}

TEST(ScreenState, TheScreenPushesTheSideColoursIntoEveryPlace) {
  FixtureMap map;
  map.Add("A", 0, 0);
  map.Add("Sea", 650, 0, 1, true);
  map.Initialise();
  const Colour before = map["A"]->AxisPlayerColor;
  const std::array<Colour, 4> colours{Colour{1, 0, 0, 1}, Colour{0, 0, 1, 1}, Colour{1, 0.5f, 0, 1},
                                      Colour{0, 0.5f, 1, 1}};
  map.lman->SetTeamColours(colours);
  for (const std::string name : {"A", "Sea"}) {
    const Location* l = map[name];
    EXPECT_EQ(l->AxisPlayerColor, colours[0]) << name;
    EXPECT_EQ(l->AlliedPlayerColor, colours[1]) << name;
    EXPECT_EQ(l->AxisAIColor, colours[2]) << name;
    EXPECT_EQ(l->AlliedAIColor, colours[3]) << name;
  }
  EXPECT_FALSE(before == colours[0]);
}

// A saved game makes its places as it loads, after the screen gave its colours: the places
// readied then take them too, or every force symbol of a continued game is drawn white.
TEST(ScreenState, PlacesReadiedAfterTheColoursTakeThemToo) {
  FixtureMap map;
  map.Add("A", 0, 0);
  map.Initialise();
  const std::array<Colour, 4> colours{Colour{1, 0, 0, 1}, Colour{0, 0, 1, 1}, Colour{1, 0.5f, 0, 1},
                                      Colour{0, 0.5f, 1, 1}};
  map.lman->SetTeamColours(colours);
  map.Add("Loaded", 650, 0);
  map.Add("Loaded sea", 1300, 0, 1, true);
  map.Initialise();
  for (const std::string name : {"A", "Loaded", "Loaded sea"}) {
    const Location* l = map[name];
    EXPECT_EQ(l->AxisPlayerColor, colours[0]) << name;
    EXPECT_EQ(l->AlliedPlayerColor, colours[1]) << name;
    EXPECT_EQ(l->AxisAIColor, colours[2]) << name;
    EXPECT_EQ(l->AlliedAIColor, colours[3]) << name;
  }
}

}  // namespace
}  // namespace ironstrait

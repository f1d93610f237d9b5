// A location's set-up at the start of a campaign: its name, terrain picture and record,
// the raise of the infrastructure, the marker and its display operations.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_components.h"
#include "support/fixture_map.h"
#include "world/map_manager.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

TEST(LocationInitialise, NameComesFromTheObjectOrWarnsWhenItDiffers) {
  FixtureMap map;
  Location* unnamed = map.Add("Lae", 0, 0);
  Location* renamed = map.Add("Salamaua", 50, 0);
  renamed->Name = "Salamaua Isthmus";
  LogCapture log;
  // All tests of this group pass null, so Initialise has to work without that argument.
  unnamed->Initialise(nullptr);
  renamed->Initialise(nullptr);
  EXPECT_EQ(unnamed->Name, "Lae");
  EXPECT_EQ(renamed->Name, "Salamaua Isthmus");
  EXPECT_EQ(log.Count("Incorrect name: Salamaua Isthmus, Salamaua"), 1);
  // Counting by prefix shows that the place without a name of its own took the object's name
  // without a warning.
  EXPECT_EQ(log.CountPrefix("Incorrect name: "), 1);
}

TEST(LocationInitialise, TerrainPictureNumber) {
  struct Case {
    const char* picture;
    int presetIndex;
    int index;
    const char* error;
  };
  // An index of -1 means that none is set yet, so the picture's name decides. An unknown picture
  // ends at 0, the same number as "TropicalCoast", so only the log tells the two apart. A missing
  // picture is reported even though its preset number 4 is kept.
  const Case cases[] = {{"JungleTown", -1, 16, nullptr},
                        {"TropicalCoast", -1, 0, nullptr},
                        {"Ocean", 7, 7, nullptr},  // a preset number stays
                        {"Moonscape", -1, 0, "Wau has unrecognisable terrain image"},
                        {"", 4, 4, "Wau has null terrain image"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    FixtureMap map;
    Location* l = map.Add("Wau", 0, 0);
    l->TerrainImage = c.picture;
    l->TerrainImageIndex = c.presetIndex;
    LogCapture log;
    l->Initialise(nullptr);
    EXPECT_EQ(l->TerrainImageIndex, c.index);
    if (c.error) {
      EXPECT_EQ(log.Count(c.error), 1);
    }
    EXPECT_EQ(log.CountPrefix("Wau has "), c.error ? 1 : 0);
  }
}

// The raise is the integer draw 1..5; the level never leaves 0..100.
TEST(LocationInitialise, InfrastructureRaise) {
  struct Case {
    float level;
    double draw;
    float after;
    int capacity;
  };
  // The capacity is worked out from the raised level and jumps at 80: 78 + 1 = 79 gives 8, while
  // 78 + 2 = 80 gives 20. A raise past the top is cut, so 98 + 5 ends at 100. A place at level 0
  // is not raised at all.
  const Case cases[] = {{0, 5, 0, 0},    {78, 1, 79, 8},   {78, 2, 80, 20},
                        {78, 5, 83, 20}, {98, 5, 100, 20}, {100, 3, 100, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    FixtureMap map;
    Location* l = map.Add("Rabaul", 0, 0);
    l->InfrastructureLevel = c.level;
    Random::Script({c.draw});
    l->Initialise(nullptr);
    EXPECT_FLOAT_EQ(l->InfrastructureLevel, c.after);
    EXPECT_EQ(l->GetAirbaseCapacity(), c.capacity);
    // A level of 0 takes no draw.
    EXPECT_EQ(Random::ScriptedRemaining(), c.level > 0 ? 0u : 1u);
    // The row with level 0 leaves its draw unused, and it must not be taken by whatever draws
    // next.
    Random::ClearScript();
  }
}

TEST(LocationInitialise, UnknownTerrainIdFallsBackToADefinedRow) {
  FixtureMap map;
  Location* land = map.Add("Buna", 0, 0);
  Location* sea = map.Add("Solomon Sea", 100, 0, 1, true);
  // The two ids lie beyond either end of the terrain table. Which row replaces them depends on the
  // kind of place: Jungle on land and Ocean at sea.
  land->TerrainTypeID = static_cast<TerrainDictionary::TerrainID>(12);
  sea->TerrainTypeID = static_cast<TerrainDictionary::TerrainID>(-1);
  LogCapture log;
  land->Initialise(nullptr);
  sea->Initialise(nullptr);
  ASSERT_NE(land->Terrain, nullptr);
  ASSERT_NE(sea->Terrain, nullptr);
  EXPECT_EQ(land->Terrain->Name, "Jungle");
  EXPECT_EQ(sea->Terrain->Name, "Ocean");
  // The mobility factor shows that the replacement row is really used in calculations and not just
  // named in the log.
  EXPECT_FLOAT_EQ(land->GetMobilityFactor(), 0.5f);
  EXPECT_EQ(log.Count("Buna has unknown terrain type 12, using Jungle"), 1);
  EXPECT_EQ(log.Count("Solomon Sea has unknown terrain type -1, using Ocean"), 1);
}

TEST(LocationInitialise, FreshSupplyStateAndRoadQuality) {
  FixtureMap map;
  Location* l = map.Add("Kokoda", 0, 0);
  // The place is filled with leftovers first, even a supply line that contains itself, to show
  // that set-up clears this state and does not rely on it being new.
  l->SupplyThroughput = {5, 6};
  l->InterdictionPower = {1, 2};
  l->SupplyLineStr = {"a", "b"};
  l->SupplyLine[0].push_back(l);
  l->Initialise(nullptr);
  EXPECT_EQ(l->SupplyThroughput, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(l->InterdictionPower, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(l->SupplyLineStr, (std::array<std::string, 2>{"", ""}));
  EXPECT_TRUE(l->SupplyLine[0].empty());
  EXPECT_FLOAT_EQ(l->RoadQuality, 60.0f);
  EXPECT_EQ(l->TransformCached, l->Owner());
}

TEST(LocationInitialise, MarkerShowsTheTeamIconAndLabel) {
  FixtureMap map;
  Location* axis = map.Add("Rabaul", 0, 0, Teams::AXIS);
  Location* ocean = map.Add("Bismarck Sea", 100, 0, Teams::AXIS, true);
  axis->Size = 100;
  axis->Initialise(nullptr);
  ocean->Initialise(nullptr);

  ASSERT_NE(axis->ForceIconObject, nullptr);
  EXPECT_EQ(axis->ForceIconObject->Parent(), axis->Owner());
  // The three icons are indexed: 0 for the Axis, 1 for the Allies and 2 for the ocean. One of them
  // is active at a time.
  ASSERT_EQ(axis->icon.size(), 3u);
  EXPECT_TRUE(axis->icon[0]->ActiveSelf());
  EXPECT_FALSE(axis->icon[1]->ActiveSelf());
  EXPECT_FALSE(axis->icon[2]->ActiveSelf());
  ASSERT_NE(axis->LabelText, nullptr);
  EXPECT_EQ(axis->LabelText->Text, "Rabaul");
  EXPECT_FALSE(axis->AlliedObjectiveObject->ActiveSelf());
  EXPECT_FALSE(axis->JapaneseObjectiveObject->ActiveSelf());
  // With a Size of 100 the team icon is scaled to 0.18, and the objective marks to ten times as
  // much.
  EXPECT_NEAR(axis->icon[0]->LocalScale.x, 0.18f, 1e-6f);
  EXPECT_NEAR(axis->AlliedObjectiveObject->LocalScale.x, 1.8f, 1e-5f);
  EXPECT_NE(axis->AlliedArmySpriteRenderer, nullptr);
  EXPECT_NE(axis->AxisStrengthText, nullptr);

  // The ocean shows its own icon and keeps its team.
  EXPECT_TRUE(ocean->icon[2]->ActiveSelf());
  EXPECT_FALSE(ocean->icon[0]->ActiveSelf());
  EXPECT_EQ(ocean->Team, Teams::AXIS);
  // On an ocean this call changes neither the icon nor the team. On land, as below, it also sets
  // Team, so it is a change of ownership and not just of the picture.
  ocean->SetTeamIcon(Teams::ALLIED);
  EXPECT_EQ(ocean->Team, Teams::AXIS);
  EXPECT_NEAR(ocean->icon[0]->LocalScale.x, 0.14f, 1e-6f);

  axis->SetTeamIcon(Teams::ALLIED);
  EXPECT_EQ(axis->Team, Teams::ALLIED);
  EXPECT_TRUE(axis->icon[1]->ActiveSelf());
  EXPECT_FALSE(axis->icon[0]->ActiveSelf());
}

TEST(LocationInitialise, HiddenLabelsWhenSwitchedOff) {
  FixtureMap map;
  MapManager::SHOW_LABELS = false;
  Location* l = map.Add("Lae", 0, 0);
  l->Initialise(nullptr);
  // The label's object still exists but is inactive, and LabelText stays null. Code that writes to
  // the label has to check for that.
  EXPECT_EQ(l->LabelText, nullptr);
  EXPECT_FALSE(l->ForceIconObject->FindChild("Label")->ActiveSelf());
}

// A marker with fewer than the three indexed icons is reported and never read past its end.
TEST(LocationInitialise, ShortMarkerIsReportedAndSkipped) {
  for (int icons : {0, 1, 2}) {
    SCOPED_TRACE(icons);
    FixtureMap map;
    // The shorter marker must be in place before the places are initialised, since set-up builds
    // their icons from it. With 0 icons the group is there but empty.
    map.marker = std::make_unique<SceneObject>("LocationMarker");
    SceneObject* group = map.marker->AddChild("Icon");
    for (int i = 0; i < icons; i++)
      group->AddChild("Icon" + std::to_string(i))->AddComponent<SpriteRenderer>();
    Location* land = map.Add("Wau", 0, 0, Teams::ALLIED);
    Location* ocean = map.Add("Coral Sea", 100, 0, Teams::ALLIED, true);
    LogCapture log;
    land->Initialise(nullptr);
    ocean->Initialise(nullptr);
    EXPECT_EQ(log.Count("No location icons for Wau"), 1);
    EXPECT_EQ(log.Count("No location icons for Coral Sea"), 1);
    land->SetTeamIcon(Teams::AXIS);
    // The team still changes on land when there is no icon to show it, so the state of the game
    // does not depend on the marker. The ocean keeps its team here too.
    EXPECT_EQ(land->Team, Teams::AXIS);
    ocean->SetTeamIcon(Teams::AXIS);
    EXPECT_EQ(ocean->Team, Teams::ALLIED);
  }
}

TEST(LocationInitialise, SupplySymbolFollowsTheSupplyType) {
  struct Case {
    int supply;
    const char* sprite;
  };
  const Case cases[] = {{Location::SUPPLY_NONE, ""},
                        {Location::SUPPLY_PORT, "port"},
                        {Location::SUPPLY_SOURCE, "source"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supply);
    FixtureMap map;
    Location* l = map.Add("Port Moresby", 0, 0);
    l->PortSprite = "port";
    l->SourceSprite = "source";
    l->SupplyType = c.supply;
    l->Initialise(nullptr);
    ASSERT_NE(l->PortSymbol, nullptr);
    // A place without supply gets the symbol as well, with an empty sprite, so other code finds
    // the object in each case.
    EXPECT_EQ(l->PortSymbol, l->Owner()->FindChild("PortSymbol"));
    auto* r = l->PortSymbol->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SortingOrder, 20000);
    EXPECT_EQ(r->Sprite, c.sprite);
    // A second set-up reuses the symbol instead of adding another.
    l->Initialise(nullptr);
    int symbols = 0;
    for (const auto& child : l->Owner()->Children()) symbols += child->Name == "PortSymbol";
    EXPECT_EQ(symbols, 1);
  }
}

// Five pictures: the damage picks the nearest, halves to even.
TEST(LocationInitialise, DamageSymbolPicksTheNearestPicture) {
  struct Case {
    float damage;
    int style;
    const char* sprite;
    float alpha;
  };
  // Five pictures make four steps of 25 points. A damage of 12.5 is step 0.5 and goes to d0, while
  // 37.5 is step 1.5 and goes to d2, since halves go to the even number. Values of 150 and -20 are
  // held to the last and the first picture. Map styles 1 and 3 draw the picture at half opacity, 0
  // and 2 at full.
  const Case cases[] = {{0, 0, "d0", 1},     {12.5f, 0, "d0", 1},  {37.5f, 0, "d2", 1},
                        {50, 1, "d2", 0.5f}, {100, 3, "d4", 0.5f}, {150, 2, "d4", 1},
                        {-20, 0, "d0", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    FixtureMap map;
    MapManager::MAP_STYLE = c.style;
    Location* l = map.Add("Lae", 0, 0);
    l->DamageSprites = {"d0", "d1", "d2", "d3", "d4"};
    l->Damage = c.damage;
    l->Initialise(nullptr);
    ASSERT_NE(l->DamageSpriteRenderer, nullptr);
    EXPECT_EQ(l->DamageSpriteRenderer->Sprite, c.sprite);
    EXPECT_FLOAT_EQ(l->DamageSpriteRenderer->Color.a, c.alpha);
  }
}

}  // namespace
}  // namespace ironstrait

// The location markers: the strength marks and damage pictures at their edges, what a
// marker's children show of a fixed game after a refresh (golden states), the fog of war,
// supply overlays, the colours of computer allies' forces, objectives in a sandbox, and the
// tap that selects a base.
#include "screen/map_markers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/game_logic.h"
#include "platform/scene_components.h"
#include "screen/ui_manager.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {
namespace {

using testing::FixtureMap;

// Four distinct colours, so that a marker's colour alone tells which slot of SetTeamColours it
// came from: the Axis and Allied players' first, then their computer allies' in the same order.
constexpr Colour AXIS_PLAYER{1, 0, 0, 1}, ALLIED_PLAYER{0, 0, 1, 1}, AXIS_AI{1, 0.5f, 0, 1},
    ALLIED_AI{0, 1, 1, 1};

// Reads the object's own switch, not its parents'. A missing object counts as off, so an
// expectation of "off" also holds when the child is not there at all.
bool On(const SceneObject* o) { return o && o->ActiveSelf(); }

std::string Sprite(const SpriteRenderer* r) { return r ? r->Sprite : "<none>"; }

// A small game: a few places of a fixed map, a unit registry and a screen controller that
// is never shown, only refreshed.
struct MarkerGame {
  // Tests add places first, then call Ready(), then add units: um is null until Ready() has run,
  // and Dvn, Sqn and Tf all go through it. Nothing reaches the markers' children from the units
  // until Refresh().
  FixtureMap map;
  GameLogic game;
  UnitManager* um = nullptr;
  Scene uiScene;
  UIManager* ui = nullptr;
  VictoryCondition victory;

  MarkerGame() {
    // The template hangs under an inactive holder, so it is never active in the hierarchy itself.
    SceneObject* holder = uiScene.Create("Templates");
    holder->SetActive(false);
    markerTemplate = BuildMarkerTemplate(uiScene, holder);
    // The hook captures this, so a MarkerGame must stay where it was built for as long as the map
    // may call it.
    map.lman->PrepareMarker = [this](Location& l) { PrepareMarker(l, markerTemplate); };
    ui = uiScene.Create("UI")->AddComponent<UIManager>();
    // Every pair of nations starts at war, which is why the golden states all read "at war".
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  }
  Location* Add(const std::string& name, float x, float y, int team, int nationality,
                bool ocean = false) {
    Location* l = map.Add(name, x, y, team, ocean);
    l->Nationality = nationality;
    // One level per viewing side, Axis first. Full knowledge for both means that nothing is hidden
    // unless a test lowers a level.
    l->IntelLevel = {100, 100};
    return l;
  }
  // A place added after this call needs another map.Initialise(), as UnknownLocationHidesTheEnemy
  // does.
  void Ready() {
    map.Initialise();
    map.lman->SetTeamColours({AXIS_PLAYER, ALLIED_PLAYER, AXIS_AI, ALLIED_AI});
    um = map.AddUnitManager(game);
    ui->LocMan = map.lman;
    ui->UnitMan = um;
    ui->Game = &game;
    ui->Team = Teams::ALLIED;
    ui->ActivePlayer = 0;
    // The game keeps the address, so objectives a test lists in victory after Ready() still count
    // at the next refresh.
    game.victory = &victory;
  }
  // The default supply lies far above 2000, where the low-supply overlay ends, so only a division
  // given a smaller figure brings an overlay up.
  Division* Dvn(Location* l, int nationality, int men, float supply = 10000) {
    // The registry hands a held base's own nationality; the test wants the one it names.
    Division* d = um->AddDivision(l, nationality);
    d->Nationality = nationality;
    // The team follows the nationality just forced: a Japanese division at Lae, whose own
    // nationality is Australian, counts as Axis.
    d->Team = Nations::GetTeam(nationality);
    d->Strength = men;
    d->Supply = supply;
    return d;
  }
  // Puts the unit in the first empty slot and makes Index match it: with slots 0 and 1 taken, the
  // unit gets Index 2. The table is never grown, so it must already hold null slots.
  template <class T>
  T* Place(std::vector<T*>& table, T* u) {
    u->Team = Nations::GetTeam(u->Nationality);
    for (size_t i = 0; i < table.size(); i++)
      if (!table[i]) {
        table[i] = u;
        u->Index = static_cast<int>(i);
        return u;
      }
    // The failure is recorded without stopping the test, and the unit is still returned so that
    // callers need no null check, though it stands in no table.
    ADD_FAILURE() << "no free slot";
    return u;
  }
  Squadron* Sqn(Location* l, int nationality) {
    return Place(um->sqn, UnitManager::New<Squadron>("Squadron", l, nationality,
                                                     static_cast<const AircraftType*>(nullptr), 12,
                                                     0.0f, false));
  }
  TaskForce* Tf(Location* l, int nationality) {
    // The force has no ships, yet the Coral Sea's golden state shows one for each side: the marker
    // goes by the force being there, not by its ship count.
    return Place(um->tf,
                 UnitManager::New<TaskForce>("Force", l, nationality, std::vector<Ship*>{}));
  }
  void Refresh() { RefreshMapMarkers(*ui); }

  // This null is set before the constructor's body runs, so it does not wipe out the template
  // stored there.
  SceneObject* markerTemplate = nullptr;
};

// "icon | Allied land, air, sea | Axis land, air, sea | overlays | neutral | flags".
std::string Describe(const Location& l) {
  // Builds one line per marker so that a golden state can be compared as a whole and a mismatch
  // shows every field at once.
  std::string s;
  // Stays -1 when no icon is on; with several on, the highest index is reported.
  int shown = -1;
  for (size_t i = 0; i < l.icon.size(); i++)
    if (On(l.icon[i])) shown = static_cast<int>(i);
  s += "icon " + std::to_string(shown) + " | A ";
  // The picture is given only while the army object is on, but the strength text is given
  // regardless. A side with no army must therefore also have its text emptied to read "-,,".
  s += On(l.AlliedArmyObject) ? Sprite(l.AlliedArmySpriteRenderer) + "," : "-,";
  s += (l.AlliedStrengthText ? l.AlliedStrengthText->Text : "?") + ",";
  s += On(l.AlliedAirObject) ? "air," : "-,";
  s += On(l.AlliedNavyObject) ? "ship" : "-";
  s += " | J ";
  s += On(l.JapaneseArmyObject) ? Sprite(l.AxisArmySpriteRenderer) + "," : "-,";
  s += (l.AxisStrengthText ? l.AxisStrengthText->Text : "?") + ",";
  s += On(l.JapaneseAirObject) ? "air," : "-,";
  s += On(l.JapaneseNavyObject) ? "ship" : "-";
  // Both overlays are given by picture alone, Allied first, so "supply ," means that neither side
  // has one.
  s += " | supply " + Sprite(l.AlliedSupplyOverlaySpriteRenderer) + "," +
       Sprite(l.AxisSupplyOverlaySpriteRenderer);
  s += std::string(" | ") + (On(l.NeutralObject) ? "neutral" : "at war");
  s += std::string(" | flags ") + (On(l.AlliedObjectiveObject) ? "A" : "-") +
       (On(l.JapaneseObjectiveObject) ? "J" : "-");
  return s;
}

// Each band includes its upper bound: 5000 men still give X and 5001 give XX, and likewise at
// 20000, 50000 and 100000. Zero and negative counts give no mark.
TEST(MapMarkers, StrengthMarksFollowTheBands) {
  const std::pair<int, const char*> cases[] = {{-5, ""},         {0, ""},          {1, "X"},
                                               {5000, "X"},      {5001, "XX"},     {20000, "XX"},
                                               {20001, "XXX"},   {50000, "XXX"},   {50001, "XXXX"},
                                               {100000, "XXXX"}, {100001, "XXXXX"}};
  for (const auto& [qty, marks] : cases) {
    SCOPED_TRACE(qty);
    EXPECT_EQ(Location::NatoStrengthMarkings(qty), marks);
  }
}

TEST(MapMarkers, DamagePictureRoundsHalvesToEven) {
  MarkerGame g;
  Location* l = g.Add("Base", 0, 0, 1, Nations::US);
  Location* sea = g.Add("Sea", 650, 0, 1, Nations::US, true);
  g.Ready();
  // One picture per 25 points of damage. 12.5 is 0.5 steps and goes to 0, 37.5 is 1.5 and goes to
  // 2, 62.5 is 2.5 and goes back to 2; rounding halves up would give 1 and 3 for the first and
  // last. 250 would be step 10 and is held at 4.
  const std::pair<float, const char*> cases[] = {
      {0, "markers/damage_0"},     {12.5f, "markers/damage_0"}, {37.5f, "markers/damage_2"},
      {62.5f, "markers/damage_2"}, {100, "markers/damage_4"},   {250, "markers/damage_4"}};
  for (const auto& [damage, picture] : cases) {
    SCOPED_TRACE(damage);
    l->Damage = damage;
    l->SetupDamageIcon();
    EXPECT_EQ(l->DamageSpriteRenderer->Sprite, picture);
  }
  // An ocean area keeps its picture whatever its damage.
  const std::string before = sea->DamageSpriteRenderer->Sprite;
  sea->Damage = 100;
  sea->SetupDamageIcon();
  EXPECT_EQ(sea->DamageSpriteRenderer->Sprite, before);
}

TEST(MapMarkers, DamageIsHalfTransparentInStylesOneAndThree) {
  for (int style : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(style);
    MarkerGame g;
    // The style is chosen before Ready(), since the test makes no later call that would colour the
    // picture again.
    MapManager::MAP_STYLE = style;
    Location* l = g.Add("Base", 0, 0, 1, Nations::US);
    g.Ready();
    EXPECT_FLOAT_EQ(l->DamageSpriteRenderer->Color.a, style == 1 || style == 3 ? 0.5f : 1.0f);
  }
}

TEST(MapMarkers, TeamIconAndSizeOfLandAndOcean) {
  MarkerGame g;
  Location* land = g.Add("Base", 0, 0, 1, Nations::US);
  land->Size = 50;
  Location* sea = g.Add("Sea", 650, 0, 1, Nations::US, true);
  g.Ready();
  // Size 50 gives 0.07 + 0.055 = 0.125, and the objective flag is ten times that, 1.25.
  EXPECT_FLOAT_EQ(land->icon[0]->LocalScale.x, 0.07f + 0.0011f * 50);
  EXPECT_FLOAT_EQ(land->AlliedObjectiveObject->LocalScale.x, (0.07f + 0.0011f * 50) * 10);
  // Icon 0 is the Axis one, 1 the Allied and 2 the ocean's. The call changes the place's Team as
  // well as its picture.
  land->SetTeamIcon(0);
  EXPECT_TRUE(On(land->icon[0]));
  EXPECT_FALSE(On(land->icon[1]));
  EXPECT_EQ(land->Team, 0);
  // The ocean keeps its team and always shows its own icon at its fixed scale.
  sea->SetTeamIcon(0);
  EXPECT_EQ(sea->Team, 1);
  EXPECT_TRUE(On(sea->icon[2]));
  EXPECT_FALSE(On(sea->icon[0]));
  EXPECT_FLOAT_EQ(sea->icon[2]->LocalScale.x, 0.14f);
}

// The golden states of a fixed game seen by the Allied player commanding the whole team.
TEST(MapMarkers, RefreshShowsWhatEachLocationHolds) {
  MarkerGame g;
  Location* moresby = g.Add("Port Moresby", 0, 0, 1, Nations::AUSTRALIA);
  Location* rabaul = g.Add("Rabaul", 650, 650, 0, Nations::JAPAN);
  Location* lae = g.Add("Lae", 0, 650, 0, Nations::AUSTRALIA);  // occupied by the Axis
  Location* coral = g.Add("Coral Sea", 650, 0, 1, Nations::US, true);
  Location* empty = g.Add("Milne Bay", 1300, 0, 1, Nations::AUSTRALIA);
  g.Ready();
  // With -1 as the nation, player 0 commands every nation of the team;
  // AlliesForcesTakeTheAlliesColourUntilThePlayerHasOne names one nation instead.
  GameSettings::PlayerNation = {-1, -1};
  GameSettings::PlayerTeam = {Teams::ALLIED, -1};
  g.Dvn(moresby, Nations::AUSTRALIA, 12000);
  // The mark is for the sum: 12000 and 9000 men would each be XX, but together 21000 give XXX.
  // This one division's 1500 supply is enough to mark the whole stack as low.
  g.Dvn(moresby, Nations::US, 9000, 1500);  // low supply
  g.Dvn(rabaul, Nations::JAPAN, 60000);
  g.Dvn(lae, Nations::JAPAN, 4000, 0);  // no supply
  g.Sqn(moresby, Nations::US);
  g.Sqn(rabaul, Nations::JAPAN);
  g.Tf(coral, Nations::US);
  g.Tf(coral, Nations::JAPAN);
  // A flag belongs to the side that wants the place, not the one that holds it, so Axis-held
  // Rabaul shows "A". Moresby's "J" shows that optional objectives are flagged like mandatory
  // ones.
  g.victory.AlliedMandatory = {rabaul};
  g.victory.AxisOptional = {moresby};
  g.Refresh();

  const std::map<std::string, std::string> golden = {
      {"Port Moresby",
       "icon 1 | A units/army,XXX,air,- | J -,,-,- | supply markers/supply_low, | at war | "
       "flags -J"},
      {"Rabaul", "icon 0 | A -,,-,- | J units/army,XXXX,air,- | supply , | at war | flags A-"},
      {"Lae",
       "icon 0 | A -,,-,- | J units/army,X,-,- | supply ,markers/supply_none | at war | flags --"},
      {"Coral Sea", "icon 2 | A -,,-,ship | J -,,-,ship | supply , | at war | flags --"},
      {"Milne Bay", "icon 1 | A -,,-,- | J -,,-,- | supply , | at war | flags --"},
  };
  for (const Location* l : {moresby, rabaul, lae, coral, empty}) {
    // at() throws for a name without a golden state, so a place added to this loop needs an entry
    // above.
    SCOPED_TRACE(l->Name);
    EXPECT_EQ(Describe(*l), golden.at(l->Name));
  }
  // The whole team's forces are drawn in the players' colours.
  EXPECT_EQ(moresby->AlliedArmySpriteRenderer->Color, ALLIED_PLAYER);
  // The Axis force takes its player's colour even though PlayerTeam names no Axis player.
  EXPECT_EQ(rabaul->AxisArmySpriteRenderer->Color, AXIS_PLAYER);
}

TEST(MapMarkers, UnknownLocationHidesTheEnemy) {
  MarkerGame g;
  Location* rabaul = g.Add("Rabaul", 0, 0, 0, Nations::JAPAN);
  g.Ready();
  // Unhidden, this division would show XXX and the no-supply overlay. The golden state has
  // neither, nor the squadron, so nothing leaks past the unknown icon.
  g.Dvn(rabaul, Nations::JAPAN, 30000, 0);
  g.Sqn(rabaul, Nations::JAPAN);
  // The second level is the Allied viewer's, and the screen's team is Allied.
  rabaul->IntelLevel = {100, 0};
  g.Refresh();
  // Even with no enemy there the unknown icon would show; here it hides the real forces.
  EXPECT_EQ(Describe(*rabaul),
            "icon 0 | A -,,-,- | J units/unknown_axis,,-,- | supply , | at war | flags --");

  // Seen by the Axis, an unknown Allied base shows the Allied question mark with nobody there.
  Location* empty = g.Add("Empty", 650, 0, 1, Nations::AUSTRALIA);
  g.map.Initialise();
  empty->IntelLevel = {0, 100};
  g.ui->Team = Teams::AXIS;
  g.Refresh();
  EXPECT_TRUE(On(empty->AlliedArmyObject));
  EXPECT_EQ(empty->AlliedArmySpriteRenderer->Sprite, "units/unknown_allied");
}

TEST(MapMarkers, SupplyOverlayTakesTheWorstDivision) {
  struct Case {
    std::vector<float> supplies;
    const char* overlay;
  };
  // The first two cases hold the same supplies in both orders, so neither the first nor the last
  // division decides. 1999 and 2000 pin the limit: low means strictly below 2000.
  const Case cases[] = {{{0, 1500}, "markers/supply_none"},
                        {{1500, 0}, "markers/supply_none"},
                        {{1999, 5000}, "markers/supply_low"},
                        {{2000}, ""},
                        {{}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supplies.size());
    MarkerGame g;
    Location* l = g.Add("Base", 0, 0, 1, Nations::US);
    g.Ready();
    for (float s : c.supplies) g.Dvn(l, Nations::US, 5000, s);
    g.Refresh();
    EXPECT_EQ(l->AlliedSupplyOverlaySpriteRenderer->Sprite, c.overlay);
  }
}

TEST(MapMarkers, AlliesForcesTakeTheAlliesColourUntilThePlayerHasOne) {
  MarkerGame g;
  Location* base = g.Add("Base", 0, 0, 1, Nations::AUSTRALIA);
  g.Ready();
  // The player commands the United States only; Australia is a computer ally.
  GameSettings::PlayerNation = {Nations::US, -1};
  GameSettings::PlayerTeam = {Teams::ALLIED, -1};
  g.Dvn(base, Nations::AUSTRALIA, 8000);
  g.Refresh();
  // The only troops here are Australian, so the stack is drawn as a computer ally's; one American
  // division joining it is enough to turn the whole stack to the player's colour.
  EXPECT_EQ(base->AlliedArmySpriteRenderer->Color, ALLIED_AI);
  g.Dvn(base, Nations::US, 8000);
  g.Refresh();
  EXPECT_EQ(base->AlliedArmySpriteRenderer->Color, ALLIED_PLAYER);
}

TEST(MapMarkers, SandboxShowsNoObjectives) {
  MarkerGame g;
  Location* base = g.Add("Base", 0, 0, 1, Nations::US);
  g.Ready();
  // Listed for both sides, the base would carry both flags outside a sandbox.
  g.victory.AlliedMandatory = {base};
  g.victory.AxisMandatory = {base};
  SandboxManager::SandboxEnabled = true;
  g.Refresh();
  EXPECT_FALSE(On(base->AlliedObjectiveObject));
  EXPECT_FALSE(On(base->JapaneseObjectiveObject));
}

TEST(MapMarkers, MissingArmyChildIsLoggedNotACrash) {
  MarkerGame g;
  Location* base = g.Add("Base", 0, 0, 1, Nations::US);
  g.Ready();
  base->AlliedArmyObject = nullptr;
  base->AlliedArmySpriteRenderer = nullptr;
  // The log switch is global and other tests turn it off, so it is set here before the capture
  // counts anything.
  Log::Enabled = true;
  LogCapture log;
  base->SetLandForcesPresent(100, 0, -1);
  // Object and renderer are both missing, yet one call must log a single line.
  EXPECT_EQ(log.Count("Error at Base"), 1);
}

TEST(MapMarkers, TapGoesToTheScreenBeforeTheEditor) {
  MarkerGame g;
  Location* base = g.Add("Base", 0, 0, 1, Nations::US);
  g.Ready();
  auto* marker = base->ForceIconObject->GetComponent<LocationMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->OwnerLocation(), base);
  Location* edited = nullptr;
  marker->missionEditor = [&](Location* l) { edited = l; };
  marker->Tap();  // no screen: the editor takes it
  EXPECT_EQ(edited, base);
  // Cleared so that a null after the second tap proves the editor was not called as well as the
  // screen.
  edited = nullptr;
  marker->ui = g.ui;
  marker->Tap();
  EXPECT_EQ(g.ui->SelectedBase, base);
  EXPECT_EQ(edited, nullptr);
}

}  // namespace
}  // namespace ironstrait

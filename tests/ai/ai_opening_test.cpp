// The opening of 7 December 1941, for the Axis only: the aircraft off Midway go for Pearl
// Harbor (fighters on patrol, the rest on a naval strike), the aircraft in Thailand and
// Indochina for Singapore, and the carriers turn for Tokyo, Iwo Jima or Saipan, whichever the
// turn engine takes first, unless their midget submarines can attack Pearl Harbor. On the
// campaign maps that open that day the orders land where they should.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai_game.h"
#include "engine/order.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "world/localisation_manager.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

using testing::AIGame;
using testing::TestAI;

struct Target {
  std::string place;  // "" for no order
  int code = 0;
};

Target OrderOf(const Unit* u) {
  if (!u->Order) return {};
  return {u->Order->Location ? u->Order->Location->Name : "<none>", u->Order->Type};
}

// A map with the places the opening names, on 7 December 1941.
struct OpeningMap {
  AIGame g;
  TestAI& ai = g.opponent;
  Location *midway, *pearl, *tokyo, *iwo, *saipan, *singapore, *saigon, *bangkok, *phnomPenh;
  AircraftType* Plane(int cls) {
    AircraftType* t = g.Aircraft("Plane " + std::to_string(cls), 5000);
    t->Class = cls;
    return t;
  }
  // A carrier group: one ship, with the given range and midget submarines.
  TaskForce* Carriers(float range, int midgets) {
    WarshipType* c = g.Class(WarshipType::CRUISER, range);
    c->MidgetSubmarines = midgets;
    return g.AddTaskForce("Kido Butai", midway, 0, {c});
  }
  void Build(const std::string& iwoName = "Iwo Jima", bool saipanExists = true) {
    midway = g.Sea("Midway", 0, 0);
    pearl = g.Land("Pearl Harbor", 2000, 0, 1);
    tokyo = g.Land("Tokyo", -1000, 0, 0);
    iwo = g.Land(iwoName, -800, 400, 0);
    saipan = g.Land(saipanExists ? "Saipan" : "Guam", -600, 800, 0);
    singapore = g.Land("Singapore", 0, 4000, 1);
    saigon = g.Land("Saigon", 0, 3500, 0);
    bangkok = g.Land("Bangkok", 400, 3500, 0);
    phnomPenh = g.Land("Phnom Penh", -400, 3500, 0);
    for (Location* l : {pearl, tokyo, iwo, saipan}) g.map.Sea(midway, l);
    g.Initialise();
    g.game.date = Date::Make(1941, 12, 7);
    GameLogic::DateStatic = Utilities::DateInt(12, 1941);
  }
};

class AIOpening : public ::testing::Test, public OpeningMap {};

TEST_F(AIOpening, AircraftStrikePearlHarborAndSingapore) {
  Build();
  struct Case {
    const char* what;
    Location* at;
    int team;
    int cls;
    Target expected;
  };
  const std::vector<Case> cases = {
      {"a fighter at Midway", midway, 0, AircraftType::FIGHTER, {"Pearl Harbor", Order::ORDER_CAP}},
      {"a dive bomber at Midway",
       midway,
       0,
       AircraftType::DIVE_BOMBER,
       {"Pearl Harbor", Order::ORDER_NAVALSTRIKE}},
      {"a level bomber at Saigon",
       saigon,
       0,
       AircraftType::LEVEL_BOMBER,
       {"Singapore", Order::ORDER_NAVALSTRIKE}},
      {"a torpedo bomber at Phnom Penh",
       phnomPenh,
       0,
       AircraftType::TORPEDO_BOMBER,
       {"Singapore", Order::ORDER_NAVALSTRIKE}},
      {"a fighter at Bangkok", bangkok, 0, AircraftType::FIGHTER, {"Singapore", Order::ORDER_CAP}},
      {"an Allied fighter at Midway", midway, 1, AircraftType::FIGHTER, {}},
      {"a bomber at Tokyo", tokyo, 0, AircraftType::LEVEL_BOMBER, {}},
  };
  std::vector<Squadron*> squadrons;
  for (const Case& c : cases)
    squadrons.push_back(g.AddSquadron(c.what, c.at, c.team, Plane(c.cls)));
  LogCapture log;
  ai.December1941Attacks();
  EXPECT_EQ(log.Count("AI: December 1941 attacks!"), 1);
  for (size_t i = 0; i < cases.size(); i++) {
    SCOPED_TRACE(cases[i].what);
    const Target got = OrderOf(squadrons[i]);
    EXPECT_EQ(got.place, cases[i].expected.place);
    EXPECT_EQ(got.code, cases[i].expected.code);
  }
  EXPECT_EQ(ai.LastRunOrders.Accepted, 5);
}

// The carriers sail for the first home port the turn engine accepts; a midget attack on Pearl
// Harbor that it accepts takes the move's place.
TEST(AIOpeningFleet, TurnsForHomeOrSendsTheMidgetsIn) {
  struct Case {
    const char* what;
    bool tokyoLandlocked;
    const char* iwoName;
    bool saipanExists;
    float range;
    int midgets;
    Target expected;
  };
  const Case cases[] = {
      {"home to Tokyo", false, "Iwo Jima", true, 2500, 0, {"Tokyo", Order::ORDER_MOVE_SEA}},
      {"Tokyo refused", true, "Iwo Jima", true, 2500, 0, {"Iwo Jima", Order::ORDER_MOVE_SEA}},
      {"no Iwo Jima", true, "Iwo To", true, 2500, 0, {"Saipan", Order::ORDER_MOVE_SEA}},
      {"nowhere to go", true, "Iwo To", false, 2500, 0, {}},
      {"midgets in reach",
       false,
       "Iwo Jima",
       true,
       2500,
       2,
       {"Pearl Harbor", Order::ORDER_MIDGET_SUB_ATTACK}},
      {"midgets out of reach", false, "Iwo Jima", true, 1500, 2, {"Tokyo", Order::ORDER_MOVE_SEA}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpeningMap m;
    m.Build(c.iwoName, c.saipanExists);
    m.tokyo->LandLocked = c.tokyoLandlocked;
    TaskForce* t = m.Carriers(c.range, c.midgets);
    m.ai.December1941Attacks();
    const Target got = OrderOf(t);
    EXPECT_EQ(got.place, c.expected.place);
    EXPECT_EQ(got.code, c.expected.code);
  }
}

TEST_F(AIOpening, NothingOnAnotherDayOrForTheAllies) {
  Build();
  Squadron* s = g.AddSquadron("Zeros", midway, 0, Plane(AircraftType::FIGHTER));
  TaskForce* t = Carriers(2500, 2);
  g.game.date = Date::Make(1941, 12, 8);
  ai.December1941Attacks();
  g.game.date = Date::Make(1941, 12, 7);
  ai.team = Teams::ALLIED;
  ai.OtherTeam = Teams::AXIS;
  s->Team = t->Team = Teams::ALLIED;
  ai.December1941Attacks();
  EXPECT_EQ(s->Order, nullptr);
  EXPECT_EQ(t->Order, nullptr);
  EXPECT_EQ(ai.LastRunOrders.Given, 0);
}

// When the human player commands Japan and the computer the rest of the Axis, the player's
// own aircraft and ships are left for the player to order.
TEST_F(AIOpening, LeavesThePlayersOwnUnitsAlone) {
  Build();
  GameLogic::PlayerTeam = {Teams::AXIS, -1};
  GameLogic::PlayerNation = {Nations::JAPAN, -1};
  Squadron* japanese = g.AddSquadron("Zeros", midway, 0, Plane(AircraftType::FIGHTER));
  Squadron* thai = g.AddSquadron("Thai", bangkok, 0, Plane(AircraftType::FIGHTER));
  thai->Nationality = Nations::THAILAND;
  TaskForce* t = Carriers(2500, 2);
  g.friendly.team = Teams::AXIS;
  g.friendly.December1941Attacks();
  EXPECT_EQ(japanese->Order, nullptr);
  EXPECT_EQ(t->Order, nullptr);
  EXPECT_EQ(OrderOf(thai).place, "Singapore");
}

// Both computer players plan in turn, as the turn engine runs them: the opponent's opening
// orders and the human player's own order survive the friendly computer's run, which clears
// only the orders of its own side's computer-commanded units.
TEST_F(AIOpening, OrdersSurviveTheFriendlyRun) {
  Build();
  GameLogic::PlayerTeam = {Teams::ALLIED, -1};
  GameLogic::PlayerNation = {Nations::US, -1};
  Squadron* zeros = g.AddSquadron("Zeros", midway, 0, Plane(AircraftType::FIGHTER));
  Squadron* american = g.AddSquadron("Wildcats", pearl, 1, Plane(AircraftType::FIGHTER));
  Squadron* british = g.AddSquadron("Buffalos", singapore, 1, Plane(AircraftType::FIGHTER));
  british->Nationality = Nations::BRITAIN;
  ASSERT_TRUE(g.game.AddOrder(american, midway, Order::ORDER_CAP).Success);
  ASSERT_TRUE(g.game.AddOrder(british, saigon, Order::ORDER_CAP).Success);  // last turn's
  const Order* stale = british->Order;
  ai.CalculateAIOrders();
  ASSERT_EQ(OrderOf(zeros).place, "Pearl Harbor");
  g.friendly.CalculateAIOrders();
  EXPECT_EQ(OrderOf(zeros).place, "Pearl Harbor");
  EXPECT_EQ(OrderOf(american).place, "Midway");
  EXPECT_NE(british->Order, stale);
}

// The campaigns that open on 7 December 1941 with an order of battle, set up as a new game
// against the Allied player.
class AIOpeningCampaign : public ::testing::TestWithParam<const char*> {};

TEST_P(AIOpeningCampaign, OrdersLandOnTheirTargets) {
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  Log::Enabled = false;
  Random::Seed(5);
  auto h = std::make_unique<GameSession>();
  TestAI opening;
  opening.Game = &h->game;
  h->game.ai = &opening;
  ASSERT_TRUE(h->game.SetCampaign(GetParam(), nullptr).Ok);
  h->uman->StartUnits();
  ASSERT_EQ(h->game.date.Day, 7);
  ASSERT_EQ(opening.team, Teams::AXIS);
  opening.December1941Attacks();

  const LocationManager& lm = *h->lman;
  const Location* midway = lm.GetLocation("Midway");
  const Location* singapore = lm.GetLocation("Singapore");
  int ordered = 0;
  for (const Squadron* s : h->uman->sqn) {
    if (!s || !s->Order) continue;
    ordered++;
    EXPECT_EQ(s->Team, Teams::AXIS);
    const bool fighter = s->Type->Class == AircraftType::FIGHTER;
    EXPECT_EQ(s->Order->Type, fighter ? Order::ORDER_CAP : Order::ORDER_NAVALSTRIKE) << s->Name;
    if (s->Location == midway)
      EXPECT_EQ(s->Order->Location->Name, "Pearl Harbor") << s->Name;
    else
      EXPECT_EQ(s->Order->Location, singapore) << s->Name;
  }
  for (const TaskForce* t : h->uman->tf) {
    if (!t || !t->Order) continue;
    ordered++;
    EXPECT_EQ(t->Location, midway);
    const std::string target = t->Order->Location->Name;
    if (t->Order->Type == Order::ORDER_MIDGET_SUB_ATTACK)
      EXPECT_EQ(target, "Pearl Harbor");
    else
      EXPECT_TRUE(target == "Tokyo" || target == "Iwo Jima" || target == "Saipan") << target;
  }
  // Every order in the table is one the opening placed through the turn engine.
  EXPECT_EQ(ordered, h->game.OrderTableCount());
  for (const Order* o : h->game.order)
    if (o) {
      EXPECT_EQ(opening.LastRunOrders.Placed.count(o), 1u);
    }
  // The forces of every one of these campaigns wait at Midway and in Indochina.
  EXPECT_GT(ordered, 0);
  h->game.ai = &h->ai;
}

INSTANTIATE_TEST_SUITE_P(December1941, AIOpeningCampaign,
                         ::testing::Values("ABDACOM", "AsiaPacific", "Centrifugal2", "Dravenmoor",
                                           "Dravenmoor2", "EntirePacific", "GreaterEastAsia",
                                           "RisingSun"));

}  // namespace
}  // namespace ironstrait

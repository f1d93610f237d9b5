// The production step: refills are charged at the nation's rate with halves to even, engineers
// build airfields, bases mend a point a turn, morale and experience rise, scheduled groups
// arrive where their side holds the ground (a refused arrival leaves no trace), purchases
// are priced and gated, and guerrillas form only where the rate and the ruler's war allow.
#include <gtest/gtest.h>

#include "catalogues/air_ground/division_dictionary.h"
#include "engine/production_step.h"
#include "support/between_turns_game.h"
#include "world/reinforcement_group.h"

namespace ironstrait::testing {
namespace {

TEST(ReplenishmentCost, RefillCostOverTheRateRoundsHalvesToEven) {
  // Republic of China refills cost r / 4 and American ones r / 1.3. The rows for 6 and 10 belong
  // together: 1.5 and 2.5 must both give 2, whereas plain rounding up of halves would turn 2.5
  // into 3.
  struct Case {
    int r;
    int nation;
    int cost;
  };
  const Case cases[] = {
      {5, Nations::REPUBLIC_OF_CHINA, 1},   // 1.25
      {6, Nations::REPUBLIC_OF_CHINA, 2},   // 1.5 goes up to the even 2
      {10, Nations::REPUBLIC_OF_CHINA, 2},  // 2.5 goes down to the even 2
      {14, Nations::COMMUNIST_CHINA, 4},    // 3.5 goes up to 4
      {13, Nations::US, 10},                // 13 / 1.3
      {0, Nations::JAPAN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(ReplenishmentCost(c.r, c.nation), c.cost);
  }
  // Both prices fit 4000 over the same national rates: 4000 / 1.3 = 3076.9, which the cast cuts to
  // 3076, and 4000 / 4 = 1000.
  EXPECT_EQ(static_cast<int>(DivisionPrice(Nations::US)), 3076);
  EXPECT_EQ(static_cast<int>(DivisionPrice(Nations::REPUBLIC_OF_CHINA)), 1000);
}

class ProductionStep : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* base = nullptr;
  Location* neighbour = nullptr;
  Location* enemy = nullptr;
  Location* distant = nullptr;

  void SetUp() override {
    // The order of these calls is the registry order, which the squadron test depends on: the
    // enemy place comes first and base is the first friendly one.
    enemy = g.LandOf("Enemy", Nations::JAPAN, Teams::AXIS);
    base = g.LandOf("Base", Nations::US, Teams::ALLIED);
    neighbour = g.LandOf("Neighbour", Nations::US, Teams::ALLIED);
    distant = g.LandOf("Distant", Nations::US, Teams::ALLIED);
    // This is the only land link, so from the enemy place the one place next door is neighbour,
    // while base and distant can only be found through the registry.
    FixtureMap::Land(enemy, neighbour);
    g.Initialise();
    g.Reports();
    // Fixed scores of zero give neither side an income, so a purse holds only what a test puts
    // there.
    g.game.DynamicIndustry = false;
    g.game.IndustryScore = {0, 0};
  }
};

TEST_F(ProductionStep, RepairConstructionMoraleAndExperience) {
  base->Damage = 0.4f;
  // Repair is one point for the whole turn, not per day: over 30 days 7 becomes 6, and 0.4 stops
  // at 0 instead of falling to -0.6.
  neighbour->Damage = 7;
  g.game.TimeIncrement = 30;
  DivisionType* engineers = g.Type("Construction Battalion", 300);
  engineers->Construction = 1;
  // The limit equals the strength of both engineer divisions, so they need no refill that could
  // disturb the purse.
  engineers->MaxStrength = 10000;
  Division* builders = g.Dvn(base, Teams::ALLIED, Nations::US, 10000, engineers);
  base->InfrastructureLevel = 50;
  g.Dvn(distant, Teams::ALLIED, Nations::US, 10000, engineers);
  // The same 20 points would bring this airfield to 110, so it shows the cap at 100.
  distant->InfrastructureLevel = 90;
  Nations::DiplomaticStatus[Nations::MEXICO] = Nations::DIPLOMACY_NEUTRAL;
  Division* neutral = g.Dvn(base, Teams::ALLIED, Nations::MEXICO, 3000);
  Division* occupied = g.Dvn(enemy, Teams::ALLIED, Nations::US, 3000);
  for (Division* d : {builders, neutral, occupied}) {
    d->Morale = 50;
    d->Experience = 10;
  }

  g.game.AddReinforcements();
  EXPECT_EQ(base->Damage, 0);
  EXPECT_FLOAT_EQ(neighbour->Damage, 6);
  EXPECT_FLOAT_EQ(base->InfrastructureLevel, 70);  // 10,000 men x 30 days / 15,000
  EXPECT_FLOAT_EQ(distant->InfrastructureLevel, 100);
  // Every division gains the turn's morale; only those of nations at war gain experience.
  EXPECT_EQ(neutral->Strength, 3000);
  // 50 plus 30 for a turn of 30 days. Experience, by contrast, rises by a single point over the
  // same turn.
  EXPECT_FLOAT_EQ(neutral->Morale, 80);
  EXPECT_EQ(neutral->Experience, 10);
  EXPECT_EQ(builders->Experience, 11);
  EXPECT_EQ(occupied->Strength, 3000);  // no refill on ground the enemy holds
  EXPECT_EQ(g.game.SavedIndustryPoints[Teams::ALLIED], 0);
}

// A group of one division, one squadron or one task force due this turn.
class ScheduledGroups : public ProductionStep {
 protected:
  // The reference points into the manager's own list, so whatever a test stores in the group is
  // what the production step finds.
  ReinforcementGroup& Due() {
    if (!g.uman->Reinforcements) g.uman->Reinforcements.emplace();
    g.uman->Reinforcements->emplace_back();
    ReinforcementGroup& group = g.uman->Reinforcements->back();
    group.ArrivalDate = BetweenTurnsGame::JUNE_1943;
    g.game.date = Date::Make(1943, 6, 1);
    return group;
  }
  // Builds a division that is not yet in play: it is in no slot of the manager's list and its
  // Index stays -1 until it arrives. The team is set by hand for that reason, as g.Dvn is not used
  // here.
  Division* Planned(Location* at, const char* message) {
    Division* d = UnitManager::New<Division>("1st Marine", at, Nations::US, g.Type("Marines", 300),
                                             12000, 0, 0, false, 30.0f);
    d->Team = Teams::ALLIED;
    d->ArrivalMessage = message;
    return d;
  }
};

TEST_F(ScheduledGroups, DivisionsArriveOnFriendlyGroundAndTheirNewsIsTold) {
  Division* arrives = Planned(base, "The Marines land.");
  Division* blocked = Planned(enemy, "Blocked news.");
  Division* quiet = Planned(base, " ");
  Due().dvn = std::vector<Division*>{arrives, blocked, quiet};

  g.game.AddReinforcements();
  // Index must be the division's own slot in the list. The check for a negative value comes first
  // because -1 cast to size_t would read far outside the vector.
  EXPECT_TRUE(arrives->Index >= 0 && g.uman->dvn[static_cast<size_t>(arrives->Index)] == arrives);
  EXPECT_EQ(blocked->Index, -1);
  // In an arrivals report the loss fields count men coming in, here at least 2 x 12,000.
  EXPECT_GE(g.Arrivals(base).InfantryLosses[Teams::ALLIED], 24000);  // both arrivals
  // News does not depend on the landing when the ground is enemy-held: the blocked division's
  // message is still told, in group order. A message of one space queues nothing.
  ASSERT_EQ(g.screen.NewsQueue.size(), 2u);
  EXPECT_EQ(g.screen.NewsQueue[0].Message, "The Marines land.");
  EXPECT_EQ(g.screen.NewsQueue[1].Message, "Blocked news.");
}

TEST_F(ScheduledGroups, ARefusedArrivalLeavesNoTrace) {
  // With a list of one slot, the next division fills it. The step must then refuse the arrival
  // rather than grow the list, and must do so before it queues news or counts men.
  g.uman->dvn.assign(1, nullptr);
  g.Dvn(distant, Teams::ALLIED, Nations::US, 5000);  // takes the only slot
  Division* refused = Planned(base, "Should not be told.");
  Due().dvn = std::vector<Division*>{refused};
  g.game.AddReinforcements();
  EXPECT_EQ(refused->Index, -1);
  EXPECT_TRUE(g.screen.NewsQueue.empty());
  EXPECT_EQ(g.Arrivals(base).InfantryLosses[Teams::ALLIED], 0);
  EXPECT_TRUE(g.Arrivals(base).InvolvedDivision.empty());
}

TEST_F(ScheduledGroups, ASquadronBarredFromItsBaseLandsNextDoorOrFirstInTheRegistry) {
  const AircraftType* p38 = g.Aircraft("P-38", 1500);
  auto planned = [&](const char* name) {
    // The squadrons are planned for the enemy's place, so their own base is closed to them from
    // the start.
    Squadron* s = UnitManager::New<Squadron>(name, enemy, Nations::US, p38, 20, 10.0f, true);
    s->Team = Teams::ALLIED;
    return s;
  };
  Squadron* first = planned("475th");
  Due().sqn = std::vector<Squadron*>{first};  // a group without divisions or ships
  g.game.AddReinforcements();
  // Base stands earlier in the registry, so landing at neighbour shows that places next door are
  // tried before the registry is searched.
  EXPECT_EQ(first->Location, neighbour);
  EXPECT_EQ(g.uman->sqn[static_cast<size_t>(first->Index)], first);

  // Losing neighbour removes the only friendly place next door and forces the registry search.
  neighbour->Team = Teams::AXIS;
  Squadron* second = planned("49th");
  // Emptying the list leaves the second squadron's group as the only one due.
  g.uman->Reinforcements->clear();
  Due().sqn = std::vector<Squadron*>{second};
  g.game.date = Date::Make(1943, 6, 1);
  g.game.AddReinforcements();
  EXPECT_EQ(second->Location, base);  // the first friendly land place in registry order
}

TEST(Purchases, PricesAndGates) {
  BetweenTurnsGame g;
  Location* chongqing = g.LandOf("Chongqing", Nations::REPUBLIC_OF_CHINA, Teams::ALLIED);
  g.Initialise();
  g.Reports();
  chongqing->Size = 200;
  chongqing->Damage = 0;
  ProductionState state;

  // Both sides under 2000: no pass runs, so nothing is drawn.
  g.game.SavedIndustryPoints = {1999, 1999};
  Random::Script({0, 0, 0});
  RandomPurchases(g.game, state);
  // All three scripted values are left, which proves that no random draw was made.
  EXPECT_EQ(Random::ScriptedRemaining(), 3u);
  Random::ClearScript();

  // With the other side rich, 1500 points buy a Chinese division (1000) but never a squadron.
  g.game.SavedIndustryPoints = {5000, 1500};
  int divisions = 0;
  // Purchases here use real draws, so one call may buy nothing. The loop stops once the purse
  // falls below the price of 1000, and the limit of 20 keeps a failure from running forever.
  for (int i = 0; i < 20 && g.game.SavedIndustryPoints[Teams::ALLIED] >= 1000; i++) {
    RandomPurchases(g.game, state);
    divisions = 0;
    // The list holds both sides' divisions and null for free slots, so the final count of 1 covers
    // Axis purchases too.
    for (const Division* d : g.uman->dvn)
      if (d) divisions++;
  }
  EXPECT_EQ(g.game.SavedIndustryPoints[Teams::ALLIED], 500);
  EXPECT_EQ(divisions, 1);
  for (const Squadron* s : g.uman->sqn) EXPECT_EQ(s, nullptr);
}

TEST(Guerrillas, FormByRateWhereTheRulerIsAtWar) {
  struct Case {
    const char* name;
    float rate;
    int rulerStatus;
    std::vector<double> draws;
    bool forms;
  };
  // A division forms when the draw is strictly below the rate: 79 < 80 does, 80 does not. The last
  // two rows draw 0, the most favourable value, so only the rate or the ruler's status can prevent
  // it.
  const Case cases[] = {
      {"rate 80, draw 79", 80, Nations::DIPLOMACY_AT_WAR, {79}, true},
      {"rate 80, draw 80", 80, Nations::DIPLOMACY_AT_WAR, {80}, false},
      {"rate 0 never", 0, Nations::DIPLOMACY_AT_WAR, {0}, false},
      {"neutral ruler never", 80, Nations::DIPLOMACY_NEUTRAL, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BetweenTurnsGame g;
    // Manila under Japanese occupation: the Philippines resist.
    Location* manila = g.LandOf("Manila", Nations::PHILIPPINES, Teams::AXIS);
    g.Initialise();
    g.Reports();
    manila->GuerrillaSpawnRate = {0, c.rate};
    // The ruler is asked for because it can differ from the place's own nationality. Its status is
    // set in each case, so none relies on what an earlier one left.
    const int ruler = manila->EffectiveNationality();
    Nations::DiplomaticStatus[static_cast<size_t>(ruler)] = c.rulerStatus;
    Random::Script(c.draws);
    RaiseGuerrillas(g.game);
    Random::ClearScript();
    // Each case starts a new game without divisions, so a guerrilla division takes the first slot.
    const Division* d = g.uman->dvn[0];
    EXPECT_EQ(d != nullptr, c.forms);
    if (d) {
      EXPECT_EQ(d->Nationality, Nations::PHILIPPINES);
      EXPECT_EQ(d->Type, DivisionDictionary::DvnType[111]);
      EXPECT_EQ(manila->IntelLevel[Teams::AXIS], 30);
      EXPECT_NE(g.Report(manila).GetLog().find("Guerrillas: " + d->Name + " forms in Manila."),
                std::string::npos);
    }
  }
}

TEST(Guerrillas, ChineseResistanceIsMostlyCommunistUnderTheHistoricalRules) {
  for (const auto& [draw, nation] :
       {std::pair{79.0, Nations::COMMUNIST_CHINA}, std::pair{80.0, Nations::REPUBLIC_OF_CHINA}}) {
    BetweenTurnsGame g;
    g.victory.HistoricalWarDeclarations = true;
    Location* city = g.LandOf("Nanjing", Nations::REPUBLIC_OF_CHINA, Teams::AXIS);
    g.Initialise();
    g.Reports();
    // 149 is above both first draws, so a division forms in both runs and only its nation differs:
    // 79 gives Communist China and 80 the Republic.
    city->GuerrillaSpawnRate = {0, 149};
    Random::Script({draw, 0});
    RaiseGuerrillas(g.game);
    Random::ClearScript();
    ASSERT_NE(g.uman->dvn[0], nullptr);
    EXPECT_EQ(g.uman->dvn[0]->Nationality, nation);
  }
}

TEST(Guerrillas, PartisanTypesByNation) {
  BetweenTurnsGame g;
  struct Case {
    int nation;
    int row;
  };
  // Rows are positions in DvnType, so inserting or moving dictionary entries changes which unit
  // these numbers mean.
  const Case cases[] = {{Nations::AUSTRALIA, 113}, {Nations::NEW_ZEALAND, 113},
                        {Nations::VIET_MINH, 115}, {Nations::COMMUNIST_CHINA, 121},
                        {Nations::US, 111},        {Nations::JAPAN, 112}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    EXPECT_EQ(g.game.GetPartisanUnit(c.nation), DivisionDictionary::DvnType[c.row]);
  }
  // No nation gives null rather than a default row, so a caller that may pass NONE has to check
  // the result.
  EXPECT_EQ(g.game.GetPartisanUnit(Nations::NONE), nullptr);
}

}  // namespace
}  // namespace ironstrait::testing

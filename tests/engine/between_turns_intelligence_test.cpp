// The intelligence report: at most 500 draws and ten distinct lines, sources by the player's
// side, none outside a single-player game, slot draws that stop below the registry's counts
// and draw nothing over an empty range, and the lines at their edges (no single aircraft, a
// garrison under 200 men "at least 0", invasions of at least 100 men).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/order.h"
#include "support/between_turns_game.h"

namespace ironstrait::testing {
namespace {

class Intelligence : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* rabaul = nullptr;
  Location* lae = nullptr;
  Location* sea = nullptr;

  void SetUp() override {
    rabaul = g.LandOf("Rabaul", Nations::JAPAN, Teams::AXIS);
    lae = g.LandOf("Lae", Nations::AUSTRALIA, Teams::ALLIED);
    sea = g.Sea("Bismarck Sea", 900, 900);
    g.Initialise();
    sea->Team = Teams::AXIS;
    g.ai.team = Teams::AXIS;
    GameLogic::PlayerTeam = {Teams::ALLIED, -1};
  }

  std::string Report() {
    std::string all;
    for (const std::string& l : g.game.IntelLines) all += l + "|";
    return all;
  }
  int Lines() const {
    int n = 0;
    for (const std::string& l : g.game.IntelLines)
      if (!l.empty()) n++;
    return n;
  }
};

TEST_F(Intelligence, FiveHundredDrawsAtMost) {
  // Kind 2 chooses nothing: 500 of them spend the whole report.
  Random::Script(std::vector<double>(501, 2.0));
  g.game.GenerateIntelligence();
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  Random::ClearScript();
  EXPECT_EQ(Lines(), 0);
  EXPECT_EQ(*g.game.GetIntelligenceString(), std::string(20, '\n'));
}

TEST_F(Intelligence, DuplicatesAddNothingAndAFullReportTakesNoMore) {
  EXPECT_EQ(g.game.AddIntelLine("Spies report that Rabaul is undefended."), 1);
  EXPECT_EQ(g.game.AddIntelLine("Spies report that Rabaul is undefended."), 0);
  for (int i = 1; i < GameLogic::INTEL_LINE_COUNT; i++)
    EXPECT_EQ(g.game.AddIntelLine("Line " + std::to_string(i)), 1);
  EXPECT_EQ(g.game.AddIntelLine("One too many"), 0);
}

TEST_F(Intelligence, SourcesFollowThePlayersSide) {
  struct Case {
    int team;
    int draw;
    const char* source;
  };
  const Case cases[] = {{Teams::ALLIED, 0, "Codebreakers report that "},
                        {Teams::ALLIED, 5, "Prisoners of war claim that "},
                        {Teams::AXIS, 0, "Prisoners of war claim that "},
                        {Teams::AXIS, 2, "Army intelligence believes "},
                        {Teams::AXIS, 4, "Captured documents indicate that "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    GameLogic::PlayerTeam[0] = c.team;
    Random::Script({static_cast<double>(c.draw)});
    EXPECT_EQ(g.game.GetRandomIntelSource(), c.source);
  }
  Random::ClearScript();
}

TEST_F(Intelligence, OnlyASinglePlayerGameAgainstTheComputerGetsAReport) {
  g.game.IntelLines[0] = "Kept";
  GameLogic::PlayerCount = 2;
  g.game.GenerateIntelligence();
  EXPECT_EQ(g.game.IntelLines[0], "Kept");
  EXPECT_FALSE(g.game.GetIntelligenceString().has_value());
  GameLogic::PlayerCount = 1;
  g.game.AIEnabled = false;
  EXPECT_FALSE(g.game.GetIntelligenceString().has_value());
}

// A line that draws its source and a number draws them in the order they are written, source
// first, whatever order the compiler would give the operands of one expression.
TEST_F(Intelligence, SourceIsDrawnBeforeTheNumberOfItsLine) {
  g.victory.Naval = true;
  WarshipType* carrier = g.Class(WarshipType::CARRIER, 5000);
  g.AddTaskForce("Kido Butai", rabaul, Teams::AXIS, {carrier, carrier, carrier});
  const double at = rabaul->LocationManagerIndex;
  struct Case {
    const char* kind;
    std::vector<double> draws;
    std::string line;
  };
  // Source draw 1 is "Spies report that "; draw 2 would be "US military intelligence ...".
  const Case cases[] = {
      // Fleet size: gate, class, source, a count from 1 to 3.
      {"fleet size",
       {4, 50, WarshipType::CARRIER, 1, 2},
       "Spies report that the Axis have at least 2 carriers."},
      // Warships present: the place, the form, source, a count from 1 to 2.
      {"warships present",
       {10, at, 0, 1, 2},
       "Spies report that at least 2 warships are located at Rabaul."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Random::Script(c.draws);
    g.game.GenerateIntelligence();
    Random::ClearScript();
    EXPECT_EQ(g.game.IntelLines[0], c.line);
  }
}

// The squadron, task-force and order slots are drawn from 0 to the count - 1: units of E in
// the slot each count names are never reported by those kinds, and one slot more reaches them.
TEST_F(Intelligence, SlotDrawsStopBelowTheCounts) {
  g.victory.Naval = true;
  const AircraftType* type = g.Aircraft("Ki-46", 2000);
  g.AddSquadron("Allied", lae, Teams::ALLIED, type);
  g.AddSquadron("Top", rabaul, Teams::AXIS, type);
  WarshipType* cruiser = g.Class(WarshipType::CRUISER, 5000);
  g.AddTaskForce("Allied TF", lae, Teams::ALLIED, {cruiser});
  g.AddTaskForce("Axis TF", rabaul, Teams::AXIS, {cruiser});
  Division* ally = g.Dvn(lae, Teams::ALLIED, Nations::AUSTRALIA, 5000);
  Division* raiders = g.Dvn(rabaul, Teams::AXIS, Nations::JAPAN, 5000);
  Order stay(ally, lae, Order::ORDER_MOVE_GROUND);
  Order move(raiders, lae, Order::ORDER_MOVE_GROUND);
  g.game.order[0] = &stay;
  g.game.order[1] = &move;
  const char* unreachable[] = {"spotted near", "a squadron of", "an attack on Lae",
                               "planning an invasion of Lae"};
  for (int count : {1, 2}) {
    SCOPED_TRACE(count);
    g.uman->SqnCount = g.uman->TfCount = Order::OrderCount = count;
    std::vector<bool> seen(std::size(unreachable), false);
    for (uint64_t seed = 1; seed <= 30; seed++) {
      Random::Seed(seed);
      g.game.GenerateIntelligence();
      const std::string report = Report();
      for (size_t i = 0; i < std::size(unreachable); i++)
        if (report.find(unreachable[i]) != std::string::npos) seen[i] = true;
    }
    for (size_t i = 0; i < std::size(unreachable); i++)
      EXPECT_EQ(seen[i], count == 2) << unreachable[i];
  }
  g.game.order[0] = g.game.order[1] = nullptr;
}

// With nothing below the counts, the squadron and intention kinds give up without a draw: the
// 500 kind draws are all the report takes.
TEST_F(Intelligence, EmptySlotRangesDrawNothing) {
  g.AddSquadron("Lone", rabaul, Teams::AXIS, g.Aircraft("Ki-46", 2000));
  ASSERT_EQ(g.uman->SqnCount, 0);
  ASSERT_EQ(Order::OrderCount, 0);
  std::vector<double> kinds(501, 2.0);
  kinds[0] = 0;  // squadron sighting
  kinds[1] = 3;  // intentions
  Random::Script(kinds);
  g.game.GenerateIntelligence();
  EXPECT_EQ(Random::ScriptedRemaining(), 1u);
  Random::ClearScript();
  EXPECT_EQ(Lines(), 0);
}

// A garrison under 200 men reports the figure the rule gives, 0 for 150 men, with its source:
// the figure's draw comes first, then the source's.
TEST_F(Intelligence, SmallGarrisonReportsAtLeastZero) {
  g.Dvn(rabaul, Teams::AXIS, Nations::JAPAN, 100);
  g.Dvn(rabaul, Teams::AXIS, Nations::JAPAN, 50);
  Random::Script({9, static_cast<double>(rabaul->LocationManagerIndex), 0, 1});
  g.game.GenerateIntelligence();
  Random::ClearScript();
  const std::string& line = g.game.IntelLines[0];
  EXPECT_EQ(line.rfind("Spies report that Rabaul is defended by at least 0 ", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 8), " troops.") << line;
}

TEST_F(Intelligence, SeededReportsStayHonestAtTheEdges) {
  // One plane in a slot below the squadron count, a garrison of 140 men in all, 40 of them an
  // invasion on its way to Lae.
  g.AddSquadron("Lone", rabaul, Teams::AXIS, g.Aircraft("Ki-46", 2000))->Strength = 1;
  g.uman->SqnCount = 1;
  g.Dvn(rabaul, Teams::AXIS, Nations::JAPAN, 100);
  Division* raiders = g.Dvn(rabaul, Teams::AXIS, Nations::JAPAN, 40);
  Order move(raiders, lae, Order::ORDER_MOVE_GROUND);
  g.game.order[0] = &move;
  bool invasionSeen = false, undefendedSea = false;
  for (uint64_t seed = 1; seed <= 40; seed++) {
    Random::Seed(seed);
    g.game.GenerateIntelligence();
    const std::string report = Report();
    SCOPED_TRACE(report);
    EXPECT_EQ(report.find("a squadron of"), std::string::npos);
    EXPECT_EQ(report.find("spotted near"), std::string::npos);
    if (report.find("planning to invade Lae with ") != std::string::npos) {
      EXPECT_TRUE(report.find("with 100 men") != std::string::npos ||
                  report.find("with 1 units") != std::string::npos);
      invasionSeen = true;
    }
    if (report.find("Bismarck Sea is undefended.") != std::string::npos) undefendedSea = true;
  }
  g.game.order[0] = nullptr;
  EXPECT_TRUE(invasionSeen);
  EXPECT_TRUE(undefendedSea);  // morale lines may pick an ocean place
}

}  // namespace
}  // namespace ironstrait::testing

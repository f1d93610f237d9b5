// The intelligence report: at most 500 draws and ten distinct lines, sources by the player's
// side, none outside a single-player game, and lines that stay honest at the edges (no
// single aircraft, no garrison of "at least 0", invasions of at least 100 men).
#include <gtest/gtest.h>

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

TEST_F(Intelligence, SeededReportsStayHonestAtTheEdges) {
  // One plane, a garrison of 140 men in all, 40 of them an invasion on its way to Lae.
  g.AddSquadron("Lone", rabaul, Teams::AXIS, g.Aircraft("Ki-46", 2000))->Strength = 1;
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
    EXPECT_EQ(report.find("at least 0 "), std::string::npos);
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

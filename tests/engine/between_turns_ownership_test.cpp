// Bases change hands only when the holder is down to a remnant and the attacker is
// stronger; a capture marks the place, writes its report lines, sends the loser's
// land-based squadrons to a refuge or destroys them (not counted as losses), and,
// under the historical rules, raises mobilisation news.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/between_turns_game.h"
#include "world/localisation_manager.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

TEST(BaseOwnership, CaptureNeedsARemnantHolderAndAStrongerAttacker) {
  struct Case {
    int holder;
    int axisMen;
    int alliedMen;
    int expected;
  };
  const Case cases[] = {
      {Teams::AXIS, 0, 1, Teams::ALLIED},     // an empty base falls to one man
      {Teams::AXIS, 0, 0, Teams::AXIS},       // nobody there
      {Teams::AXIS, 21, 90000, Teams::AXIS},  // 21 men hold against anything
      {Teams::AXIS, 15, 10, Teams::AXIS},    {Teams::AXIS, 10, 15, Teams::ALLIED},
      {Teams::AXIS, 20, 20, Teams::AXIS},  // a tie keeps it
      {Teams::ALLIED, 15, 10, Teams::AXIS},  {Teams::ALLIED, 10, 15, Teams::ALLIED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.holder << " " << c.axisMen << " " << c.alliedMen);
    BetweenTurnsGame g;
    Location* l = g.LandOf("Base", Nations::JAPAN, c.holder);
    g.Initialise();
    g.Reports();
    if (c.axisMen) g.Dvn(l, Teams::AXIS, Nations::JAPAN, c.axisMen);
    if (c.alliedMen) g.Dvn(l, Teams::ALLIED, Nations::US, c.alliedMen);
    g.game.UpdateBaseOwnership();
    EXPECT_EQ(l->Team, c.expected);
    EXPECT_EQ(l->CapturedThisTurn, c.expected != c.holder);
  }
}

TEST(BaseOwnership, ACaptureIsRecordedAndTheLosersDivisionsStay) {
  BetweenTurnsGame g;
  Location* l = g.LandOf("Lae", Nations::AUSTRALIA, Teams::AXIS);
  g.Initialise();
  g.Reports();
  Division* attacker = g.Dvn(l, Teams::ALLIED, Nations::AUSTRALIA, 8000);
  Division* remnant = g.Dvn(l, Teams::AXIS, Nations::JAPAN, 12);
  g.game.UpdateBaseOwnership();

  AAR& r = g.Report(l);
  EXPECT_TRUE(r.Interesting);
  ASSERT_EQ(r.HistoryString.size(), 1u);
  EXPECT_EQ(r.HistoryString[0],
            Teams::GetName(Teams::ALLIED) + " " +
                LocalisationManager::GetString(LocalisationManager::TEXT_CAPTURE) + " Lae");
  EXPECT_NE(r.GetLog().find(Teams::GetName(Teams::ALLIED) + " capture Lae."), std::string::npos);
  ASSERT_EQ(r.InvolvedDivision.size(), 1u);
  EXPECT_EQ(r.InvolvedDivision[0]->Index, attacker->Index);
  EXPECT_TRUE(remnant->Exists);  // the next removal takes it
}

class SquadronsAtACapture : public ::testing::Test {
 protected:
  BetweenTurnsGame g;
  Location* captured = nullptr;
  Location* nearA = nullptr;
  Location* nearB = nullptr;
  Location* far = nullptr;

  void SetUp() override {
    captured = g.LandOf("Captured", Nations::JAPAN, Teams::AXIS);
    nearA = g.LandOf("Near A", Nations::JAPAN, Teams::AXIS);
    nearB = g.LandOf("Near B", Nations::JAPAN, Teams::AXIS);
    far = g.LandOf("Far", Nations::JAPAN, Teams::AXIS);
    g.Initialise();
    BetweenTurnsGame::SetDistance(captured, nearA, 500);
    BetweenTurnsGame::SetDistance(captured, nearB, 600);
    BetweenTurnsGame::SetDistance(captured, far, 5000);
    g.Reports();
    g.Dvn(captured, Teams::ALLIED, Nations::US, 5000);
  }
};

TEST_F(SquadronsAtACapture, TheLastRefugeThatPassesItsDrawWins) {
  Squadron* s = g.AddSquadron("Sentai", captured, Teams::AXIS, g.Aircraft("Ki-43", 1000));
  // Search (below 60), then one draw per friendly land base: Near A, Near B, Far all pass.
  Random::Script({10, 0, 0, 0});
  g.game.UpdateBaseOwnership();
  Random::ClearScript();
  EXPECT_EQ(s->Location, nearB);  // Far is out of range
  EXPECT_TRUE(s->Exists);
  EXPECT_NE(g.Report(captured).GetLog().find("Sentai rebases to Near B to escape"),
            std::string::npos);
}

TEST_F(SquadronsAtACapture, WithoutARefugeItIsDestroyedOnTheGroundUncounted) {
  Squadron* s = g.AddSquadron("Sentai", captured, Teams::AXIS, g.Aircraft("Ki-43", 1000));
  Squadron* aboard = g.AddSquadron("Kokutai", captured, Teams::AXIS, g.Aircraft("A6M", 1000));
  TaskForce* t = g.AddTaskForce("Kido Butai", captured, Teams::AXIS, {g.Carrier(2)});
  aboard->Carrier = t->Ships[0];
  const uint64_t drawn = Random::DrawCount();
  Random::Script({60});  // the 40 % without a search
  g.game.UpdateBaseOwnership();
  EXPECT_EQ(Random::ScriptedRemaining(), 0u);
  Random::ClearScript();
  // The one scripted draw was all: no crew losses are drawn for the aircraft.
  EXPECT_EQ(Random::DrawCount(), drawn);
  EXPECT_FALSE(s->Exists);
  EXPECT_EQ(g.uman->sqn[static_cast<size_t>(s->Index)], nullptr);
  // Neither the casualty totals nor the report's losses count them.
  for (const auto* totals : {&g.game.AircraftCasualties, &g.game.AircrewCasualties,
                             &g.game.TotalCasualties, &g.Report(captured).TotalAircraftLosses})
    EXPECT_EQ((*totals)[Teams::AXIS], 0);
  EXPECT_EQ(g.Report(captured).UnitsDestroyed[Teams::AXIS], "\tSentai\n");
  EXPECT_NE(g.Report(captured).GetLog().find("Sentai(20x Ki-43) destroyed on ground by"),
            std::string::npos);
  // Squadrons aboard ships stay with them.
  EXPECT_TRUE(aboard->Exists);
  EXPECT_EQ(aboard->Location, captured);
}

TEST(Mobilisation, HomeCountriesAnswerTheLossOfACity) {
  struct Case {
    int nation;
    bool home;
    int size;
    int capturer;
    std::vector<double> draws;
    bool news;
  };
  const Case cases[] = {
      {Nations::JAPAN, true, 41, Teams::ALLIED, {}, true},    // large: always
      {Nations::JAPAN, true, 40, Teams::ALLIED, {49}, true},  // small: half the time
      {Nations::JAPAN, true, 40, Teams::ALLIED, {50}, false},
      {Nations::JAPAN, false, 90, Teams::ALLIED, {}, false},  // not home territory
      {Nations::CANADA, true, 5, Teams::AXIS, {}, true},
      {Nations::AZAD_HIND, false, 5, Teams::AXIS, {39}, true},  // four times in ten
      {Nations::AZAD_HIND, false, 5, Teams::AXIS, {40}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.nation << " size " << c.size);
    BetweenTurnsGame g;
    g.victory.HistoricalWarDeclarations = true;
    const int holder = Utilities::OtherTeam(c.capturer);
    Location* l = g.LandOf("City", c.nation, holder);
    g.Initialise();
    l->HomeTerritory = c.home;
    l->Size = c.size;
    g.Reports();
    g.Dvn(l, c.capturer, c.capturer == Teams::ALLIED ? Nations::US : Nations::JAPAN, 100);
    Random::Script(c.draws);
    g.game.UpdateBaseOwnership();
    Random::ClearScript();
    EXPECT_EQ(g.screen.NewsQueue.size(), c.news ? 1u : 0u);
  }
}

TEST(Mobilisation, NewsWithoutASpanishTextFallsBackToEnglish) {
  BetweenTurnsGame g;
  g.victory.HistoricalWarDeclarations = true;
  Location* l = g.LandOf("Imphal", Nations::AZAD_HIND, Teams::ALLIED);
  g.Initialise();
  g.Reports();
  g.Dvn(l, Teams::AXIS, Nations::JAPAN, 100);
  LocalisationManager::SELECTED_LANGUAGE = LocalisationManager::LANGUAGE_SPANISH;
  Random::Script({0});
  g.game.UpdateBaseOwnership();
  Random::ClearScript();
  ASSERT_EQ(g.screen.NewsQueue.size(), 1u);
  EXPECT_EQ(g.screen.NewsQueue[0].Message,
            "Imphal falls to the Axis; British Indian reinforcements mobilise to defend remaining "
            "territory.");
}

}  // namespace
}  // namespace ironstrait::testing

// The review's later pages and its replays as the player meets them: whose arrivals the
// reinforcements page lists (a whole team, one nation and its partners, both teams in a
// hot-seat game), that an emptied slot is left out and the turn's upgrades close the page;
// when the intelligence page comes; the replay control playing a battle while replays are
// off; a battle of a nation outside the player's coalition shown as text only; and the
// hot-seat hand-over after a victory and with repeated orders.
#include <gtest/gtest.h>

#include "combat/aar.h"
#include "engine/order.h"
#include "replay/action_display.h"
#include "screen_fixture.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

class ReviewPages : public ScreenTest {
 protected:
  // A resolved first turn with empty reports and no arrivals, so that each test chooses them.
  void OpenResolvedTurn() {
    Open();
    s->Frame();
    button("EndTurnButton")->onClick.Invoke();
    if (GameLogic::PlayerCount == 2) {
      button("HotseatPopupClose")->onClick.Invoke();
      button("EndTurnButton")->onClick.Invoke();
    }
    ASSERT_EQ(FramesUntilReview(), 2);
    // The real turn's first page may have started a replay: end it, as its skip control does.
    if (ui().ReplayDirector) ui().ReplayDirector->SkipActionDisplay();
    s->Frame();
    for (size_t i = 0; i < s->game.LocationAAR.size(); i++) {
      s->game.LocationAAR[i] = std::make_unique<AAR>(s->lman->location[i]);
      s->game.LocationReinforcementAAR[i] = std::make_unique<AAR>(s->lman->location[i]);
    }
    s->game.UpgradeString.clear();
    ui().ReviewIndex = -1;
  }
  AAR& Arrivals(const Unit* u) {
    return *s->game
                .LocationReinforcementAAR[static_cast<size_t>(u->Location->LocationManagerIndex)];
  }
  // The first existing unit of a table that `pick` accepts.
  template <class T, class Pick>
  T* First(const std::vector<T*>& table, Pick pick) {
    for (T* u : table)
      if (u && u->Exists && u->Location && pick(u)) return u;
    return nullptr;
  }
  std::string Line(const Division* d) { return "\t" + d->Name + " in " + d->Location->Name + "\n"; }
  std::string Line(const Squadron* q) {
    return "\t" + q->Name + " (" + q->Type->Name + ") in " + q->Location->Name + "\n";
  }
  std::string Line(const TaskForce* f) {
    return "\t" + f->Name + " in " + f->Location->Name + "\n";
  }
  // The page's unit lists: from after the new types up to the arrivals by location.
  std::string UnitLists() {
    const std::string& t = ui().AARText->text;
    const size_t types = t.find("\nNew units available:\n");
    const size_t from = t.find("\n\n", types + 1);
    const size_t to = t.find("\n\nReinforcements:\n", from + 2);
    if (types == std::string::npos || from == std::string::npos || to == std::string::npos)
      return "(page without its sections)";
    return t.substr(from + 2, to - from - 2);
  }
};

// One Allied arrival of each kind, one Allied division of another nation, one Axis division and
// a record whose slot was emptied; each is listed once in its pass (divisions, squadrons, task
// forces) for the players who command it.
TEST_F(ReviewPages, ReinforcementsListTheArrivalsOfWhoeverCommandsThem) {
  OpenResolvedTurn();
  // The nation whose arrivals of every kind are listed: that of the first Allied task force.
  TaskForce* fleet =
      First(s->uman->tf, [](const TaskForce* f) { return f->Team == Teams::ALLIED; });
  ASSERT_NE(fleet, nullptr);
  const int nation = fleet->Nationality;
  Division* own = First(s->uman->dvn, [&](const Division* d) {
    return d->Team == Teams::ALLIED && d->Nationality == nation;
  });
  Division* partner = First(s->uman->dvn, [&](const Division* d) {
    return d->Team == Teams::ALLIED && !Utilities::NationInCoalition(d->Nationality, nation);
  });
  Division* enemy = First(s->uman->dvn, [](const Division* d) { return d->Team == Teams::AXIS; });
  Squadron* wing = First(s->uman->sqn, [&](const Squadron* q) {
    return q->Team == Teams::ALLIED && q->Nationality == nation && q->Type;
  });
  ASSERT_TRUE(own && partner && enemy && wing) << "Coral Sea no longer has the forces this needs";
  Division* gone = First(s->uman->dvn, [&](const Division* d) {
    return d->Team == Teams::ALLIED && d != own && d != partner;
  });
  ASSERT_NE(gone, nullptr);

  // The task force is recorded first and at a place of its own: the passes still list it last.
  Arrivals(fleet).AddInvolvedTaskForce(fleet, fleet->Index, false, false, false, false, nullptr);
  Arrivals(wing).AddInvolvedSquadron(wing, wing->Index, 0, 0, wing->Location, false);
  Arrivals(own).AddInvolvedDivision(own, 0);
  Arrivals(partner).AddInvolvedDivision(partner, 0);
  Arrivals(enemy).AddInvolvedDivision(enemy, 0);
  Arrivals(gone).AddInvolvedDivision(gone, 0);
  gone->Exists = false;
  s->game.UpgradeString = "\nAircraft upgraded this turn.\n";

  // Divisions come in registry order of their places, then the squadron, then the task force.
  auto divisions = [&](std::vector<Division*> ds) {
    std::sort(ds.begin(), ds.end(), [](const Division* a, const Division* b) {
      return a->Location->LocationManagerIndex < b->Location->LocationManagerIndex;
    });
    std::string t;
    for (const Division* d : ds) t += Line(d);
    return t;
  };
  const std::string ownKinds = Line(wing) + Line(fleet);
  struct Case {
    const char* game;
    int players;
    int playerNation;
    std::string lists;
  };
  const Case cases[] = {
      {"a whole team", 1, -1, "New units:\n" + divisions({own, partner}) + ownKinds},
      {"one nation", 1, nation,
       "New " + Nations::GetNationality(nation) + " units:\n" + Line(own) + ownKinds +
           "\nOther new units:\n" + Line(partner)},
      {"hot seat", 2, -1, "New units:\n" + divisions({own, partner, enemy}) + ownKinds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    GameLogic::PlayerCount = c.players;
    GameLogic::PlayerNation[0] = c.playerNation;
    ui().Team = Teams::ALLIED;
    ui().ShowReinforcements();
    EXPECT_EQ(UnitLists(), c.lists);
    const std::string& page = ui().AARText->text;
    EXPECT_EQ(page.substr(page.size() - s->game.UpgradeString.size()), s->game.UpgradeString);
    EXPECT_EQ(page.find(gone->Name + " in "), std::string::npos);
  }
}

// The arrivals by place: a single player sees the places of the own team only, a hot-seat
// game every place where something arrived.
TEST_F(ReviewPages, ArrivalsByPlaceFollowTheOwnTeamUnlessTwoPlay) {
  OpenResolvedTurn();
  Division* allied = First(s->uman->dvn, [](const Division* d) {
    return d->Team == Teams::ALLIED && d->Location->Team == Teams::ALLIED;
  });
  Division* axis = First(s->uman->dvn, [](const Division* d) {
    return d->Team == Teams::AXIS && d->Location->Team == Teams::AXIS;
  });
  ASSERT_TRUE(allied && axis);
  for (Division* d : {allied, axis}) {
    Arrivals(d).AddInvolvedDivision(d, 0);
    Arrivals(d).AddLoss(d->Team, 9000, 0, 0, 0);
  }
  for (const int players : {1, 2}) {
    SCOPED_TRACE(players);
    GameLogic::PlayerCount = players;
    ui().Team = Teams::ALLIED;
    ui().ShowReinforcements();
    const std::string& t = ui().AARText->text;
    const std::string byPlace = t.substr(t.find("\n\nReinforcements:\n"));
    EXPECT_NE(byPlace.find(allied->Location->Name + ":\n"), std::string::npos);
    EXPECT_EQ(byPlace.find(axis->Location->Name + ":\n") != std::string::npos, players == 2);
  }
}

// The intelligence page closes the review of a single player's game while nobody has won; a
// hot-seat game, a victory and a game played on after one go from the reinforcements
// straight to the next turn.
TEST_F(ReviewPages, IntelligencePageOnlyForASinglePlayerWithoutAVictor) {
  struct Case {
    const char* game;
    int players;
    int victor;
    bool page;
  };
  const Case cases[] = {
      {"single player", 1, -1, true},
      {"hot seat", 2, -1, false},
      {"after a victory", 1, Teams::AXIS, false},
      {"played on after a victory", 1, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    SetUp();
    GameLogic::PlayerCount = c.players;
    if (c.players == 2) GameLogic::PlayerTeam = {1, 0};
    OpenResolvedTurn();
    s->game.victor = c.victor;
    ui().ReviewNext();
    ASSERT_EQ(ui().ReviewIndex, UIManager::REVIEW_REINFORCEMENTS);
    button("ReviewNextButton")->onClick.Invoke();
    if (!c.page) {
      EXPECT_NE(ui().mode, UIManager::MODE_REVIEW);
      continue;
    }
    EXPECT_EQ(ui().ReviewIndex, UIManager::REVIEW_INTELLIGENCE);
    EXPECT_EQ(ui().SelectedText->text, "Intelligence");
    const std::string& t = ui().AARText->text;
    EXPECT_GT(t.size(), 1u);
    EXPECT_EQ(t.back(), '\n');
    s->Frame();
    EXPECT_FALSE(shown("ReplayButton"));
    EXPECT_FALSE(shown("LogButton"));
    EXPECT_TRUE(shown("ReviewNextButton"));
    button("ReviewNextButton")->onClick.Invoke();
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  }
}

class ReviewReplays : public ReviewPages {
 protected:
  // Location 3 holds a ground battle that `nation` fought for the Allies.
  void OpenBattleOf(int nation) {
    OpenResolvedTurn();
    AAR& r = *s->game.LocationAAR[3];
    r.Interesting = true;
    r.NationInvolved[static_cast<size_t>(nation)] = true;
    r.InvolvedDivision.push_back(std::make_unique<ActionDisplayDivision>(
        6000, 0, 0, ActionDisplayDivision::ROLE_DEFENDING, Teams::AXIS, 1, nullptr, 10.0f, 0));
    r.InvolvedDivision.push_back(
        std::make_unique<ActionDisplayDivision>(6000, 0, 0, ActionDisplayDivision::ROLE_ATTACKING,
                                                Teams::ALLIED, 2, nullptr, 0.0f, nation));
  }
  bool Playing() { return ui().ReplayDirector && ui().ReplayDirector->Timer > 0; }
};

// With replays off the page shows its report alone, and the replay control still plays the
// battle of the reviewed place.
TEST_F(ReviewReplays, TheReplayControlPlaysABattleWhileReplaysAreOff) {
  UIManager::SHOW_ACTION_DISPLAY = false;
  OpenBattleOf(Nations::COALITIONS[1][0]);
  ui().ReviewNext();
  ASSERT_EQ(ui().ReviewIndex, 3);
  EXPECT_FALSE(Playing());
  s->Frame();
  ASSERT_TRUE(shown("ReplayButton"));
  button("ReplayButton")->onClick.Invoke();
  EXPECT_TRUE(Playing());
  EXPECT_EQ(ui().ReplayDirector->Location, s->lman->location[3]);
  EXPECT_EQ(ui().ActionDisplayTitle->text, s->lman->location[3]->Name);
  s->Frame();
  EXPECT_FALSE(ui().UICanvas->ActiveSelf());
  UIManager::SHOW_ACTION_DISPLAY = true;
}

// A player commanding a coalition sees, with AI battle reports on, a battle of a nation
// outside it as text: no replay starts even with replays on; the coalition's own battle plays.
TEST_F(ReviewReplays, ABattleOutsideThePlayersCoalitionIsTextOnly) {
  UIManager::SHOW_ACTION_DISPLAY = true;
  UIManager::SHOW_AI_BATTLE_REPORTS = true;
  struct Case {
    int nation;
    bool replay;
  };
  const Case cases[] = {{Nations::COALITIONS[2][0], false}, {Nations::COALITIONS[1][0], true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    SetUp();
    UIManager::SHOW_AI_BATTLE_REPORTS = true;
    GameLogic::PlayerNation[0] = Nations::CoalitionCode(1);
    OpenBattleOf(c.nation);
    ui().ReviewNext();
    ASSERT_EQ(ui().ReviewIndex, 3);
    EXPECT_EQ(Playing(), c.replay);
    EXPECT_EQ(ui().SelectedText->text, s->lman->location[3]->Name);
  }
  UIManager::SHOW_AI_BATTLE_REPORTS = false;
}

class HotSeat : public ReviewPages {
 protected:
  void SetUp() override {
    ReviewPages::SetUp();
    GameLogic::PlayerCount = 2;
    GameLogic::PlayerTeam = {1, 0};
  }
};

// After a victory the device is not passed on: the first player's team stays, no popup shows
// and ending the turn resolves it at once.
TEST_F(HotSeat, AfterAVictoryTheTeamsAreNotSwitched) {
  for (const int victor : {Teams::AXIS, Teams::ALLIED}) {
    SCOPED_TRACE(victor);
    SetUp();
    Open();
    s->Frame();
    button("HotseatPopupClose")->onClick.Invoke();
    s->game.victor = victor;
    ui().ActivePlayer = -1;
    ui().PassToNextPlayer();
    EXPECT_EQ(ui().ActivePlayer, 0);
    EXPECT_EQ(ui().Team, 1);
    EXPECT_FALSE(shown("HotseatPopupObject"));
    ui().PassToNextPlayer();
    EXPECT_EQ(ui().ActivePlayer, 1);
    EXPECT_EQ(ui().Team, 1);
    EXPECT_FALSE(shown("HotseatPopupObject"));
    EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
  }
}

// With orders repeated, the first player's standing orders come back at the next turn without
// arrows; the hand-over to the second player still happens, and only the own team's arrows
// show to each.
TEST_F(HotSeat, RepeatedOrdersWithoutArrowsDoNotStopTheHandOver) {
  Open();
  s->Frame();
  button("HotseatPopupClose")->onClick.Invoke();
  ui().RepeatOrders = true;
  // A patrol over another own base is a standing order that is given again.
  Squadron* wing = nullptr;
  for (Squadron* q : s->uman->sqn) {
    if (!q || !q->Exists || q->Team != 1 || !q->Location) continue;
    for (Location* to : s->lman->location)
      if (to != q->Location && to->Team == 1 && s->game.AddOrder(q, to, Order::ORDER_CAP).Success) {
        wing = q;
        break;
      }
    if (wing) break;
  }
  ASSERT_NE(wing, nullptr);
  button("EndTurnButton")->onClick.Invoke();
  button("HotseatPopupClose")->onClick.Invoke();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  PagesUntilNextTurn();
  ASSERT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  ASSERT_NE(wing->Order, nullptr) << "the patrol was not given again";
  EXPECT_EQ(ui().ActivePlayer, 0);
  EXPECT_EQ(ui().Team, 1);
  EXPECT_TRUE(shown("HotseatPopupObject"));
  button("HotseatPopupClose")->onClick.Invoke();
  button("EndTurnButton")->onClick.Invoke();
  EXPECT_EQ(ui().ActivePlayer, 1);
  EXPECT_EQ(ui().Team, 0);
  EXPECT_TRUE(shown("HotseatPopupObject"));
  EXPECT_EQ(ui().HotseatPopup->Text->text, Teams::GetDescriptor(0) + " player's turn");
  for (const OrderArrowEntity* a : wing->Order->UIArrow) EXPECT_FALSE(a->gObj->ActiveSelf());
}

}  // namespace
}  // namespace ironstrait::testing

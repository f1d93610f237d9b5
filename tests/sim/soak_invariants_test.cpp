// The invariant check finds each kind of broken state it promises to find, names the unit,
// ship, order slot or place, and stays silent on a sound game, including the states the rules
// allow: an order left in the table by a unit that let go of it, a division below zero
// experience, a midget submarine out of its carrier's list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "harness/invariants.h"
#include "harness/random_orders.h"
#include "support/soak_game.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::SoakGame;

// Runs the invariant check on sound games and on deliberately broken ones and compares the lines
// it returns. The broken states come from a table of lambdas, each run on its own SoakGame, which
// alter a unit, ship, place or order slot directly. They mostly choose their target with FirstIn,
// which returns the first filled slot that passes an optional filter. AnyLineHas then looks for
// the expected fragment among the lines. In that table test the game is checked once before the
// damage, so a line found afterwards comes from the damage.
template <class T>
T* FirstIn(const std::vector<T*>& table, const std::function<bool(const T&)>& fits = nullptr) {
  for (T* u : table)
    if (u && (!fits || fits(*u))) return u;
  return nullptr;
}

// Matches a fragment anywhere in a line, so the cases need not spell out the unit names and other
// details around it.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(SoakInvariants, ASoundGameKeepsEveryRuleThroughItsTurns) {
  SoakGame g;
  EXPECT_EQ(Invariants::Check(g.logic()), std::vector<std::string>{});
  // The check runs after the orders and again after the turn, so a failure shows which of the two
  // steps broke the rule.
  for (int turn = 0; turn < 3; turn++) {
    RandomOrders::Give(g.logic());
    EXPECT_EQ(Invariants::Check(g.logic()), std::vector<std::string>{})
        << "orders of turn " << turn;
    g.game->PlayTurn();
    EXPECT_EQ(Invariants::Check(g.logic()), std::vector<std::string>{}) << "turn " << turn;
  }
}

// Each case breaks one rule in a fresh game; "" marks a state the rules allow.
TEST(SoakInvariants, FindsEachBrokenRule) {
  struct Case {
    const char* name;
    std::function<void(SoakGame&)> breakIt;
    std::string expected;
  };
  // Orders made outside the table live until the end of the test.
  std::vector<std::unique_ptr<Order>> strays;
  const std::vector<Case> cases = {
      {"slot and Index disagree", [](SoakGame& g) { FirstIn(g.units().dvn)->Index += 1; },
       "division slot 0 ("},
      {"unit out of play in its slot", [](SoakGame& g) { FirstIn(g.units().sqn)->Exists = false; },
       "out of play but still in its slot"},
      {"unit nowhere", [](SoakGame& g) { FirstIn(g.units().tf)->Location = nullptr; },
       "stands nowhere"},
      {"negative strength", [](SoakGame& g) { FirstIn(g.units().dvn)->Strength = -1; },
       "strength is negative (-1)"},
      {"negative guns", [](SoakGame& g) { FirstIn(g.units().dvn)->Guns = -34; },
       "guns is negative (-34)"},
      {"supply not a number",
       [](SoakGame& g) {
         // NaN compares false with every number, so a plain test for a value below zero would let
         // it through.
         FirstIn(g.units().dvn)->Supply = std::numeric_limits<float>::quiet_NaN();
       },
       "supply is not a number"},
      {"negative squadron strength", [](SoakGame& g) { FirstIn(g.units().sqn)->Strength = -2; },
       "strength is negative (-2)"},
      {"squadron experience below zero",
       [](SoakGame& g) { FirstIn(g.units().sqn)->Experience = -0.5f; }, "experience is negative"},
      {"division experience below zero is allowed",
       [](SoakGame& g) { FirstIn(g.units().dvn)->Experience = -1; }, ""},
      {"ship experience infinite",
       [](SoakGame& g) {
         // Infinity is above zero and is still expected to be reported with the same words as NaN.
         FirstIn(g.units().tf)->Ships.front()->Experience = std::numeric_limits<float>::infinity();
       },
       "experience is not a number"},
      {"sunk ship still listed",
       [](SoakGame& g) {
         Ship* s = FirstIn(g.units().tf)->Ships.front();
         // One point above the effective hit points makes the ship count as sunk, while nothing
         // here takes it out of its force's list.
         s->Damage = s->EffectiveHP() + 1;
       },
       "sunk but still listed"},
      {"ship in two task forces",
       [](SoakGame& g) {
         TaskForce* a = FirstIn(g.units().tf);
         // The filter compares addresses to get a force other than the first. The template
         // argument is spelled out because this lambda needs a captured pointer and the filter
         // parameter is written in terms of T.
         TaskForce* b =
             FirstIn<TaskForce>(g.units().tf, [a](const TaskForce& t) { return &t != a; });
         b->Ships.push_back(a->Ships.front());
       },
       "also listed by"},
      {"afloat ship missing from its task force",
       [](SoakGame& g) {
         // A force with at least two ships is chosen so that the erase does not leave it empty.
         TaskForce* t = FirstIn<TaskForce>(g.units().tf,
                                           [](const TaskForce& x) { return x.Ships.size() > 1; });
         t->Ships.erase(t->Ships.begin());
       },
       "afloat, but missing from the list of"},
      {"ship list out of order", [](SoakGame&) { UnitManager::Ships.back()->Index = -5; },
       "Index is -5"},
      {"place held by no team", [](SoakGame& g) { g.logic().lman->location.back()->Team = 2; },
       "held by team 2"},
      {"unit holds an order outside the table",
       [&strays](SoakGame& g) {
         Division* d = FirstIn(g.units().dvn);
         // Building an Order for a unit also makes the unit hold it; only AddOrder would put it in
         // the table.
         strays.push_back(std::make_unique<Order>(d, d->Location, Order::ORDER_MOVE_GROUND));
       },
       "holds an order that is in no slot of the table"},
      {"unit with two orders in the table",
       [&strays](SoakGame& g) {
         Squadron* s = FirstIn(g.units().sqn);
         // A failed ASSERT here returns from the lambda alone; the case loop carries on with its
         // check.
         ASSERT_TRUE(g.logic().AddOrder(s, s->Location, Order::ORDER_CAP).Success);
         Order* kept = s->Order;
         strays.push_back(std::make_unique<Order>(s, s->Location, Order::ORDER_CAP));
         // The second order took the squadron's pointer when it was built. Putting the first one
         // back leaves two table slots naming the squadron, of which it holds only the first.
         s->Order = kept;
         g.logic().order.back() = strays.back().get();
       },
       "also has the order in slot"},
      {"order left behind by a unit that let go of it is allowed",
       [](SoakGame& g) {
         Squadron* s = FirstIn(g.units().sqn);
         ASSERT_TRUE(g.logic().AddOrder(s, s->Location, Order::ORDER_CAP).Success);
         s->Order = nullptr;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoakGame g;
    // A game that is unsound before the damage ends the whole test, since no later result could be
    // pinned on its case.
    ASSERT_EQ(Invariants::Check(g.logic()), std::vector<std::string>{});
    c.breakIt(g);
    const std::vector<std::string> lines = Invariants::Check(g.logic());
    // An allowed state must give no lines at all. A broken one needs just one matching line,
    // because a single change may upset several rules.
    if (c.expected.empty()) {
      EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
      EXPECT_TRUE(AnyLineHas(lines, c.expected)) << ::testing::PrintToString(lines);
    }
  }
}

TEST(SoakInvariants, StopsAtTheLimit) {
  SoakGame g;
  for (Division* d : g.units().dvn)
    if (d) d->Strength = -1;
  // Every division is broken so that there is plenty to report, and the exact count shows that the
  // check stops at 3.
  EXPECT_EQ(Invariants::Check(g.logic(), 3).size(), 3u);
}

}  // namespace
}  // namespace ironstrait

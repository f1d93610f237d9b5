// Ten seeded turns of every campaign key keep the state the steps between turns promise:
// no negative strength, supply within its bounds, every base held by one of the two sides,
// and no unit out of play left in a slot, each unit's index equal to its slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

std::vector<std::string> MapKeys() {
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::directory_iterator(GameLogic::MapFolder))
    if (entry.path().extension() == ".json") keys.push_back(entry.path().stem().string());
  std::sort(keys.begin(), keys.end());
  return keys;
}

template <class T>
void ExpectSlotsInPlay(const std::vector<T*>& table, const char* kind) {
  for (size_t i = 0; i < table.size(); i++) {
    const T* u = table[i];
    if (!u) continue;
    EXPECT_TRUE(u->Exists) << kind << " " << u->Name << " out of play in slot " << i;
    EXPECT_EQ(u->Index, static_cast<int>(i)) << kind << " " << u->Name;
  }
}

void ExpectInvariants(const GameSession& g) {
  for (const Location* l : g.lman->location) {
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Team == 0 || l->Team == 1) << l->Name << " held by " << l->Team;
    for (float t : l->SupplyThroughput) EXPECT_TRUE(t >= 0 && t <= 1) << l->Name;
  }
  for (const Division* d : g.uman->dvn) {
    if (!d) continue;
    EXPECT_GE(d->Strength, 0) << d->Name;
    EXPECT_GE(d->Armour, 0) << d->Name;
    EXPECT_GE(d->Guns, 0) << d->Name;
    EXPECT_TRUE(d->Supply >= 0 && d->Supply <= GameLogic::MAX_SUPPLY) << d->Name;
    EXPECT_TRUE(d->Morale >= 0 && d->Morale <= 100) << d->Name;
  }
  for (const Squadron* s : g.uman->sqn) {
    if (s) {
      EXPECT_GE(s->Strength, 0) << s->Name;
    }
  }
  ExpectSlotsInPlay(g.uman->dvn, "division");
  ExpectSlotsInPlay(g.uman->sqn, "squadron");
  ExpectSlotsInPlay(g.uman->tf, "task force");
}

TEST(BetweenTurnsInvariants, TenTurnsOfEveryMapKey) {
  int played = 0;
  for (const std::string& key : MapKeys()) {
    SCOPED_TRACE(key);
    ResetAllStatics();
    LocalisationManager texts;
    texts.SetLanguage();
    Log::Enabled = false;
    Random::Seed(1941);
    GameSession g;
    if (!g.StartCampaign(key).Ok) continue;  // a shared theatre file, not a campaign
    g.StepUntilOrders();
    played++;
    for (int turn = 0; turn < 10; turn++) {
      SCOPED_TRACE(turn);
      g.PlayTurn();
      ExpectInvariants(g);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(played, 20);
}

}  // namespace
}  // namespace ironstrait

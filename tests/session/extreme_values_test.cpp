// A game at the bounds the files allow: its counters stop at their bounds as it plays, every
// slot it writes loads again, and a value past a bound is never written, the slot's last good
// save kept in its place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "harness/extreme_mission.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/game_limits.h"
#include "world/localisation_manager.h"
#include "world/squadron.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;
using L = GameLimits;

class ExtremeValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ironstrait-extreme-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    ResetAllStatics();
    texts_.SetLanguage();
    Log::Enabled = false;
    Files::SetDataFolder(folder_.string());
    Random::Seed(8);
  }
  void TearDown() override {
    ResetAllStatics();
    fs::remove_all(folder_);
  }
  // The campaign as a mission with every value at its bound.
  static std::string Extreme(const std::string& key) {
    GameSession g;
    EXPECT_TRUE(g.StartCampaign(key).Ok);
    return SaveFileToText(ExtremeMission(BuildSaveFile(g.game, Date::Make(2000, 1, 1))));
  }

  fs::path folder_;
  LocalisationManager texts_;
};

TEST(GameCounters, StopAtTheirBoundsInsteadOfOverflowing) {
  const struct {
    int value;
    int64_t add;
    int expected;
  } cases[] = {
      {0, 5, 5},
      {L::MAX_COUNT - 1, 1, L::MAX_COUNT},
      {L::MAX_COUNT, 1, L::MAX_COUNT},
      {L::MAX_COUNT, INT_MAX, L::MAX_COUNT},
      {L::MAX_COUNT, -1, L::MAX_COUNT - 1},
      {-L::MAX_COUNT, -1, -L::MAX_COUNT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " + " + std::to_string(c.add));
    int counter = c.value;
    L::Count(counter, c.add);
    EXPECT_EQ(counter, c.expected);
  }
  // Sums of int strengths held inside an int.
  EXPECT_EQ(L::SaturatingAdd(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(L::SaturatingAdd(INT_MIN + 1, -INT_MAX, INT_MAX), -INT_MAX);
  float tonnage = static_cast<float>(L::MAX_COUNT);
  L::Count(tonnage, 1e9f);
  EXPECT_EQ(tonnage, static_cast<float>(L::MAX_COUNT));
}

// The bound that once let a slot be written and then refused: every slot a game at the bounds
// writes, turn after turn, is one the loader takes.
TEST_F(ExtremeValuesTest, AGameAtTheBoundsWritesSlotsThatLoad) {
  const std::string text = Extreme("Philippines");
  ASSERT_TRUE(CheckSharedMission(text).Ok) << CheckSharedMission(text).Error;
  GameSession g;
  const LoadResult loaded = g.StartSaveText(text);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  g.StepUntilOrders();
  GameLogic::SaveSlot = 3;
  for (int turn = 0; turn < 3; turn++) {
    SCOPED_TRACE(turn);
    g.PlayTurn();
    const SaveResult saved = SaveGameToSlot(g.game);
    ASSERT_TRUE(saved.Ok) << saved.Error;
    const std::optional<std::string> slot = Files::ReadAllText(saved.Path, MAX_SAVE_TEXT_BYTES);
    ASSERT_TRUE(slot.has_value());
    const SaveFileReadResult read = SaveFileFromText(*slot);
    ASSERT_TRUE(read.Ok) << read.Error;
    EXPECT_EQ(SaveFileLimitsProblem(read.File), "");
    for (const SquadronSave& s : read.File.Squadrons) EXPECT_LE(s.TotalKills, L::MAX_COUNT);
    EXPECT_EQ(read.File.CasualtiesTotal[0], L::MAX_COUNT);
  }
}

// A value past its bound (set by hand: the rules never go there) is refused by the writer,
// naming the key, and the slot keeps the save it had.
TEST_F(ExtremeValuesTest, AValuePastItsBoundIsNeverWritten) {
  GameSession g;
  ASSERT_TRUE(g.StartCampaign("Philippines").Ok);
  g.StepUntilOrders();
  GameLogic::SaveSlot = 2;
  const SaveResult first = SaveGameToSlot(g.game);
  ASSERT_TRUE(first.Ok) << first.Error;
  const std::optional<std::string> before = Files::ReadAllText(first.Path);
  ASSERT_TRUE(before.has_value());

  ASSERT_NE(g.game.uman, nullptr);
  ASSERT_FALSE(g.game.uman->sqn.empty());
  for (Squadron* s : g.game.uman->sqn)
    if (s) s->TypeKills[0] = INT_MAX;
  const SaveResult refused = SaveGameToSlot(g.game);
  EXPECT_FALSE(refused.Ok);
  EXPECT_NE(refused.Error.find("TypeKills[0]: 2147483647 is outside"), std::string::npos)
      << refused.Error;
  EXPECT_EQ(Files::ReadAllText(first.Path), before);
}

}  // namespace
}  // namespace ironstrait

// The headless runner plays a mission at the unit registry's bound (every division slot
// taken, the last one too) from --load, and the slot it writes after its turns loads again.
// The mission is made here, not kept as a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/save_file.h"
#include "platform/files.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "support/sim_process.h"
#include "support/unreadable_dates.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/localisation_manager.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

class SimEdgeMission : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("ironstrait_sim_edge_" + std::to_string(getpid()));
    fs::create_directories(data_);
    ResetAllStatics();
    texts_.SetLanguage();
    Log::Enabled = false;
    Files::SetDataFolder(data_.string());
  }
  void TearDown() override {
    ResetAllStatics();
    fs::remove_all(data_);
  }
  fs::path data_;
  LocalisationManager texts_;
};

// KhalkinGol as a mission with `count` divisions present from the start in slots 0 to
// count - 1: both sides' opening divisions taken in turn, each at its own side's places.
std::string DivisionsMission(int count) {
  GameSession g;
  EXPECT_TRUE(g.StartCampaign("KhalkinGol").Ok);
  SaveFile f = BuildSaveFile(g.game, Date::Make(2000, 1, 1));
  f.CustomMission = true;
  f.CustomMissionName = "Every Slot";
  std::vector<DivisionSave> models;
  for (const DivisionSave& d : f.Divisions)
    if (d.ArrivalDate == 0) models.push_back(d);
  EXPECT_FALSE(models.empty());
  f.Divisions.clear();
  for (int i = 0; i < count && !models.empty(); i++) {
    DivisionSave d = models[static_cast<size_t>(i) % models.size()];
    d.ID = i;
    d.Name = "Edge Division " + std::to_string(i);
    f.Divisions.push_back(d);
  }
  return SaveFileToText(f);
}

TEST_F(SimEdgeMission, AMissionFillingEveryDivisionSlotPlaysAndItsSlotLoadsAgain) {
  constexpr int SLOTS = GameLimits::UNIT_SLOTS;
  const std::string mission = DivisionsMission(SLOTS);
  ASSERT_TRUE(CheckSharedMission(mission).Ok) << CheckSharedMission(mission).Error;
  const std::string file = (data_ / "edge.dvm").string();
  ASSERT_TRUE(Files::WriteAllText(file, mission));

  // Random orders for every unit: divisions are lost below the last slot, which stays taken.
  const testing::RunResult r = testing::Execute({"--load", file, "--turns", "3", "--seed", "5",
                                                 "--orders", "random", "--data", data_.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("digest="), std::string::npos) << r.out;

  const std::optional<std::string> slot =
      Files::ReadAllText((data_ / "DRV_savefile0.txt").string(), MAX_SAVE_TEXT_BYTES);
  ASSERT_TRUE(slot);
  ResetAllStatics();
  texts_.SetLanguage();
  Log::Enabled = false;
  GameSession again;
  const LoadResult loaded = again.StartSaveText(*slot);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  EXPECT_EQ(again.uman->dvn.size(), static_cast<size_t>(SLOTS));
  // Every division of the slot is back in the slot it names.
  const SaveFileReadResult read = SaveFileFromText(*slot);
  ASSERT_TRUE(read.Ok) << read.Error;
  int present = 0;
  for (const DivisionSave& d : read.File.Divisions) {
    if (d.ArrivalDate != 0) continue;
    present++;
    ASSERT_NE(again.uman->dvn[static_cast<size_t>(d.ID)], nullptr) << d.ID;
    EXPECT_EQ(again.uman->dvn[static_cast<size_t>(d.ID)]->Name, d.Name);
  }
  EXPECT_GT(present, 0);
  EXPECT_LT(present, SLOTS) << "the turns were to lose divisions";
}

// One division more than the registry holds: the runner refuses the mission with the reason,
// as the loader and the sharing service do.
TEST_F(SimEdgeMission, AMissionBeyondTheRegistryIsRefused) {
  const std::string file = (data_ / "beyond.dvm").string();
  ASSERT_TRUE(Files::WriteAllText(file, DivisionsMission(4100)));
  const testing::RunResult r =
      testing::Execute({"--load", file, "--turns", "1", "--seed", "5", "--data", data_.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Divisions: 4100 present from the start, the game holds 4000"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(data_ / "DRV_savefile0.txt"));
}

// A mission whose Date does not read is refused with one line naming Date and the text, before
// a turn is played or a slot written.
TEST_F(SimEdgeMission, AMissionWhoseDateDoesNotReadIsRefused) {
  SaveFileReadResult mission = SaveFileFromText(DivisionsMission(10));
  ASSERT_TRUE(mission.Ok) << mission.Error;
  const std::string file = (data_ / "undated.dvm").string();
  for (const char* date : testing::UNREADABLE_DATES) {
    SCOPED_TRACE(date);
    mission.File.Date = date;
    ASSERT_TRUE(Files::WriteAllText(file, SaveFileToText(mission.File)));
    const testing::RunResult r =
        testing::Execute({"--load", file, "--turns", "1", "--seed", "5", "--data", data_.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "ironstrait-sim: " + file + ": " + testing::DateRefusal(date) + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(data_ / "DRV_savefile0.txt"));
  }
}

}  // namespace
}  // namespace ironstrait

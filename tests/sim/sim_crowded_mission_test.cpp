// The mission the sharing service takes that once overflowed the first turn's ground combat:
// 2,148 divisions of the largest strength, armour and guns at one place, against those who
// hold it, in a mission with every other value at its bound too. The runner plays it (the
// sanitizer build stops at any overflow) and every slot it writes loads again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/save_file.h"
#include "harness/extreme_mission.h"
#include "platform/files.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "support/sim_process.h"
#include "world/game_limits.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;
using L = GameLimits;
using testing::Execute;
using testing::RunResult;

// One more division than an int's worth of men at the largest strength.
constexpr int CROWD = 2148;

// The campaign as a mission at the bounds, with CROWD copies of an Axis division at the
// first land place the Allies hold with a division of their own.
std::string CrowdedMission(const std::string& key) {
  ResetAllStatics();
  LocalisationManager texts;
  texts.SetLanguage();
  Log::Enabled = false;
  GameSession g;
  EXPECT_TRUE(g.StartCampaign(key).Ok);
  SaveFile f = ExtremeMission(BuildSaveFile(g.game, Date::Make(2000, 1, 1)));
  const std::vector<Location*>& places = g.game.lman->location;
  const DivisionSave* attacker = nullptr;
  int place = -1;
  int next = 0;
  for (const DivisionSave& d : f.Divisions) {
    next = std::max(next, d.ID + 1);
    if (d.ID < 0 || d.ArrivalDate != 0) continue;
    const int team = Nations::GetTeam(d.Nationality);
    if (team == Teams::AXIS && !attacker) attacker = &d;
    const bool land = d.LocationIndex >= 0 &&
                      static_cast<size_t>(d.LocationIndex) < places.size() &&
                      !places[static_cast<size_t>(d.LocationIndex)]->Ocean &&
                      places[static_cast<size_t>(d.LocationIndex)]->Team == Teams::ALLIED;
    if (team == Teams::ALLIED && land && place < 0) place = d.LocationIndex;
  }
  EXPECT_NE(attacker, nullptr);
  EXPECT_GE(place, 0);
  if (!attacker || place < 0) return "";
  const DivisionSave model = *attacker;
  for (int i = 0; i < CROWD; i++) {
    DivisionSave d = model;
    d.ID = next++;
    d.LocationIndex = place;
    d.Name = "Crowd " + std::to_string(i);
    f.Divisions.push_back(d);
  }
  ResetAllStatics();
  return SaveFileToText(f);
}

class CrowdedMissionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("ironstrait_crowded_" + std::to_string(getpid()));
    fs::create_directories(data_);
  }
  void TearDown() override { fs::remove_all(data_); }
  fs::path data_;
};

TEST_F(CrowdedMissionRun, PlaysCleanlyAndEverySlotItWritesLoadsAgain) {
  const std::string text = CrowdedMission("Philippines");
  ASSERT_FALSE(text.empty());
  const LoadResult shared = CheckSharedMission(text);
  ASSERT_TRUE(shared.Ok) << shared.Error;  // the sharing service would take it
  const fs::path mission = data_ / "crowded.dvm";
  ASSERT_TRUE(Files::WriteAllText(mission.string(), text));
  const fs::path saves = data_ / "saves";
  fs::create_directories(saves);

  const RunResult played = Execute(
      {"--load", mission.string(), "--turns", "2", "--seed", "1", "--data", saves.string()});
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(played.err, "");
  EXPECT_NE(played.out.find("\ndigest="), std::string::npos) << played.out;

  int slots = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(saves)) {
    if (!e.path().filename().string().starts_with("DRV_savefile")) continue;
    slots++;
    SCOPED_TRACE(e.path().string());
    const RunResult again = Execute({"--load", e.path().string(), "--turns", "1", "--seed", "1",
                                     "--data", (data_ / "again").string()});
    EXPECT_EQ(again.status, 0) << again.err;
  }
  EXPECT_GE(slots, 1);
}

}  // namespace
}  // namespace ironstrait

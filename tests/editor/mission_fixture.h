/*
 * Gives each test a fresh world and clears it away afterwards. SetUp resets the shared state,
 * prepares an empty folder, loads the map and fills the mission content from it, so a location's
 * position in that content is the index by which Include later enables it. The catalogue look-ups
 * scan static tables and return the first matching row, or null when nothing matches. TearDown
 * lets background writes finish before it deletes the folder and resets the statics.
 */
#pragma once
// The tests of the editor's units and mission file: the world map every custom mission uses, a
// mission content over it with every location excluded, a data folder of the test's own, and quick
// look-ups of catalogue rows by nation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "editor/mission_editor.h"
#include "editor/mission_file.h"
#include "engine/game_logic.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {

inline const Date kWrittenAt = Date{2024, 3, 5, 14, 7, 9};

class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    // The process id keeps test processes running side by side out of each other's folders, and
    // the test name separates tests within one process.
    folder_ = std::filesystem::temp_directory_path() /
              ("ironstrait-editor-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Files::SetDataFolder(folder_.string());
    Random::Seed(7);
    const MapLoadResult r =
        map.LoadKeyFrom(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps", "World");
    // A failure here leaves SetUp at once with the content unfilled; GoogleTest then skips the
    // test body but still runs TearDown.
    ASSERT_TRUE(r.Ok) << r.Error;
    content.location = r.Locations;
    // Include relies on this index matching the position in locationEnabled, so the two vectors
    // below must keep the same length and order as the locations.
    for (size_t i = 0; i < content.location.size(); i++)
      content.location[i]->LocationManagerIndex = static_cast<int>(i);
    content.locationEnabled.assign(content.location.size(), false);
    content.locationIndexInCampaign.assign(content.location.size(), -1);
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
    GameInProgress::DateStatic = content.Settings.DateInt;
  }
  void TearDown() override {
    // A write still queued could otherwise touch the folder during or after its removal.
    BackgroundWriter::WaitAll();
    std::filesystem::remove_all(folder_);
    MissionEditor::ResetStatics();
    ResetAllStatics();
  }

  std::string Folder() const { return folder_.string(); }

  // An unknown name fails the test without stopping it, since ASSERT macros cannot be used in a
  // function that returns a value; callers must still cope with null.
  Location* Place(const std::string& name) {
    Location* l = map[name];
    EXPECT_NE(l, nullptr) << name;
    return l;
  }
  // Includes the named location in the mission.
  Location* Include(const std::string& name) {
    Location* l = Place(name);
    if (l) content.locationEnabled[static_cast<size_t>(l->LocationManagerIndex)] = true;
    return l;
  }
  // The first location of the map that is land or ocean, as asked, and not landlocked.
  Location* First(bool ocean) {
    for (Location* l : content.location)
      if (l->Ocean == ocean && !l->LandLocked) return l;
    return nullptr;
  }

  static const DivisionType* DivisionTypeOf(int nation) {
    for (const DivisionType* t : DivisionDictionary::DvnType)
      if (t && t->Nationality == nation && !t->Hidden) return t;
    return nullptr;
  }
  // Both ends of the service period count: a type with IntroDate 500 and OutroDate 520 matches
  // dates 500 and 520, but not 521. The row with index 0 is never returned.
  static const AircraftType* AircraftOf(int nation, int date) {
    for (const AircraftType* t : AircraftDictionary::AcType)
      if (t && t->Nationality == nation && t->IntroDate <= date && t->OutroDate >= date &&
          t->DictionaryIndex > 0)
        return t;
    return nullptr;
  }
  // The pointer is not const, so a change made through it alters the shared catalogue row itself.
  static WarshipType* ShipClassOf(int nation, int shipClass) {
    for (WarshipType* t : ShipDictionary::ShType)
      if (t && t->Nationality == nation && t->Class == shipClass) return t;
    return nullptr;
  }

  FixtureMap map;
  MissionContent content;

 private:
  std::filesystem::path folder_;
};

}  // namespace ironstrait::testing

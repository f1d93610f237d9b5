// The unit registry's slots are the one count that the loader, the game save and the sharing
// check keep to: a file with more units of a kind present from the start than the registry
// holds, or one in a slot past its tables, is refused on load and on upload with the reason;
// a game with its last slot taken and units lost below it writes a slot that loads again; and a
// game holding a unit past the slots is never written, its slot keeping the last good save.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/save_limits.h"
#include "support/save_fixture.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/unit_manager.h"

namespace ironstrait {
namespace {

using testing::SaveTest;

constexpr int SLOTS = GameLimits::UNIT_SLOTS;

class SaveSlotBound : public SaveTest {
 protected:
  // A campaign's opening as a record with every kind of unit, the lists emptied for a test to
  // fill from the first unit of each kind.
  struct Models {
    SaveFile file;
    DivisionSave division;
    SquadronSave squadron;
    TaskforceSave taskForce;
    ShipSave ship;
  };
  Models Opening() {
    Models m;
    m.file = Record(NewGame("CoralSea"));
    EXPECT_FALSE(m.file.Divisions.empty());
    EXPECT_FALSE(m.file.Squadrons.empty());
    EXPECT_FALSE(m.file.Taskforces.empty());
    m.division = m.file.Divisions.at(0);
    m.squadron = m.file.Squadrons.at(0);
    m.squadron.CarrierIndex = -1;
    m.taskForce = m.file.Taskforces.at(0);
    m.ship = m.file.Ships.at(0);
    m.division.ArrivalDate = m.squadron.ArrivalDate = m.taskForce.ArrivalDate = 0;
    m.file.Divisions.clear();
    m.file.Squadrons.clear();
    m.file.Taskforces.clear();
    m.file.Ships.clear();
    return m;
  }
  // `count` copies of `model` in slots 0 to count - 1, each named after its slot.
  template <class Record>
  static std::vector<Record> Copies(Record model, int count) {
    std::vector<Record> list;
    for (int i = 0; i < count; i++) {
      model.ID = i;
      model.Name = "Unit " + std::to_string(i);
      list.push_back(model);
    }
    return list;
  }
};

// More units present from the start than the registry's slots, or one past them: the loader
// leaves the game as it was and the sharing check refuses the mission, both with the reason.
// Units still to come wait outside the slots and may be more.
TEST_F(SaveSlotBound, UnitsBeyondTheRegistryAreRefusedOnLoadAndUpload) {
  Log::Enabled = false;
  const Models m = Opening();
  struct Case {
    const char* name;
    std::function<void(SaveFile&)> change;
    const char* error;  // empty: accepted
  };
  const Case cases[] = {
      {"divisions filling every slot",
       [&](SaveFile& f) { f.Divisions = Copies(m.division, SLOTS); }, ""},
      {"one division more than the slots",
       [&](SaveFile& f) { f.Divisions = Copies(m.division, SLOTS + 1); },
       "Divisions: 4001 present from the start, the game holds 4000"},
      {"4100 divisions, the mission the service took",
       [&](SaveFile& f) { f.Divisions = Copies(m.division, 4100); },
       "Divisions: 4100 present from the start, the game holds 4000"},
      {"one squadron more than the slots",
       [&](SaveFile& f) { f.Squadrons = Copies(m.squadron, SLOTS + 1); },
       "Squadrons: 4001 present from the start, the game holds 4000"},
      {"one task force more than the slots",
       [&](SaveFile& f) { f.Taskforces = Copies(m.taskForce, SLOTS + 1); },
       "Taskforces: 4001 present from the start, the game holds 4000"},
      {"a squadron in the slot past the last",
       [&](SaveFile& f) {
         f.Squadrons = Copies(m.squadron, 1);
         f.Squadrons[0].ID = SLOTS;
       },
       "Squadrons[0].ID: slot 4000 is outside 0 to 3999"},
      {"a ship naming the task-force slot past the last",
       [&](SaveFile& f) {
         f.Taskforces = Copies(m.taskForce, 1);
         f.Ships = {m.ship};
         f.Ships[0].TaskforceIndex = SLOTS;
       },
       "Ships[0].TaskforceIndex: 4000 is beyond the 4000 task-force slots"},
      {"the slots full and more divisions still to come",
       [&](SaveFile& f) {
         f.Divisions = Copies(m.division, SLOTS + 100);
         for (size_t i = SLOTS; i < f.Divisions.size(); i++) {
           f.Divisions[i].ID = DivisionSave::SCHEDULED_INVASION_ID;
           f.Divisions[i].ArrivalDate = GameLogic::DateStatic + 1;
         }
       },
       ""},
  };
  GameSession& target = Loaded(m.file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveFile f = m.file;
    c.change(f);
    f.CustomMission = true;
    const std::string mission = SaveFileToText(f);
    const LoadResult shared = CheckSharedMission(mission);
    if (*c.error == '\0') {
      EXPECT_TRUE(shared.Ok) << shared.Error;
      GameSession& g = Fresh();
      const LoadResult loaded = g.StartSaveText(mission);
      ASSERT_TRUE(loaded.Ok) << loaded.Error;
      EXPECT_EQ(g.uman->dvn.size(), static_cast<size_t>(SLOTS));
      continue;
    }
    EXPECT_FALSE(shared.Ok);
    EXPECT_EQ(shared.Error, c.error);
    const uint64_t digest = GameDigest(target.game);
    const LoadResult loaded = LoadSaveText(target.game, mission);
    EXPECT_FALSE(loaded.Ok);
    EXPECT_EQ(loaded.Error, c.error);
    EXPECT_EQ(GameDigest(target.game), digest);
    EXPECT_EQ(target.uman->dvn.size(), static_cast<size_t>(SLOTS));
    EXPECT_EQ(UnitManager::MAX_DVNS, SLOTS);
  }
}

// A game with every division slot taken, some then lost: the end of turn's save keeps the
// last slot's division where it was and loads again, as the slot a synchronous save writes.
TEST_F(SaveSlotBound, ASlotWrittenAtTheBoundLoadsAgain) {
  Log::Enabled = false;
  Models m = Opening();
  m.file.Divisions = Copies(m.division, SLOTS);
  GameSession& g = Loaded(m.file);
  ASSERT_NE(g.uman->dvn[SLOTS - 1], nullptr);
  for (int i = 0; i < 5; i++) g.uman->RemoveDivision(g.uman->dvn[static_cast<size_t>(i)]);

  GameLogic::SaveSlot = 2;
  g.game.SaveGame();
  g.game.FinishSaves();
  EXPECT_TRUE(g.screen.Alerts.empty()) << g.screen.Alerts.front();
  const std::string slot = Folder() + "/DRV_savefile2.txt";
  const std::optional<std::string> written = Files::ReadAllText(slot, MAX_SAVE_TEXT_BYTES);
  ASSERT_TRUE(written);
  GameSession& again = Loaded(*written);
  ASSERT_NE(again.uman->dvn[SLOTS - 1], nullptr);
  EXPECT_EQ(again.uman->dvn[SLOTS - 1]->Name, "Unit 3999");
  EXPECT_EQ(again.uman->dvn[0], nullptr);

  const SaveResult direct = SaveGameToSlot(again.game);
  ASSERT_TRUE(direct.Ok) << direct.Error;
  const std::optional<std::string> second = Files::ReadAllText(slot, MAX_SAVE_TEXT_BYTES);
  ASSERT_TRUE(second);
  EXPECT_EQ(LoadSaveText(Fresh().game, *second).Error, "");
}

// A unit past the registry's slots (put there by hand: the registry's tables never grow) is
// refused by both writers, naming the slot; the slot keeps its last good save and the player
// is told, at once by the synchronous save and when the end of turn's save is waited for.
TEST_F(SaveSlotBound, AUnitPastTheSlotsIsNeverWritten) {
  Log::Enabled = false;
  GameSession& g = NewGame("CoralSea");
  GameLogic::SaveSlot = 3;
  const SaveResult first = SaveGameToSlot(g.game);
  ASSERT_TRUE(first.Ok) << first.Error;
  const std::optional<std::string> before = Files::ReadAllText(first.Path);
  ASSERT_TRUE(before);

  Division* stray = nullptr;
  for (Division* d : g.uman->dvn)
    if (d) stray = d;
  ASSERT_NE(stray, nullptr);
  g.uman->dvn[static_cast<size_t>(stray->Index)] = nullptr;
  g.uman->dvn.resize(SLOTS + 1, nullptr);
  g.uman->dvn[SLOTS] = stray;
  stray->Index = SLOTS;

  const SaveResult refused = SaveGameToSlot(g.game);
  EXPECT_FALSE(refused.Ok);
  EXPECT_NE(refused.Error.find("ID: slot 4000 is outside 0 to 3999"), std::string::npos)
      << refused.Error;
  EXPECT_EQ(refused.Fault, SaveFault::BadValue);
  ASSERT_EQ(g.screen.Alerts.size(), 1u);
  EXPECT_EQ(g.screen.Alerts[0], "Game not saved: a value is out of range");
  EXPECT_EQ(Files::ReadAllText(first.Path), before);

  g.screen.Alerts.clear();
  g.game.SaveGame();
  const std::vector<GameLogic::SaveOutcome> failed = g.game.FinishSaves();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Error, refused.Error);
  ASSERT_EQ(g.screen.Alerts.size(), 1u);
  EXPECT_EQ(g.screen.Alerts[0], "Game not saved: a value is out of range");
  EXPECT_EQ(Files::ReadAllText(first.Path), before);
}

}  // namespace
}  // namespace ironstrait

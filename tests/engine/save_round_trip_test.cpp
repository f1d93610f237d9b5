// Saving and loading real campaigns: a game saved, loaded and saved again gives the same
// text, at the start and after turns of play; and what the loader restores from a record,
// with the values a naive reload would lose (the naval flag, friendly reinforcement groups,
// task-force templates, spent midget submarines).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "support/save_fixture.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/task_force_type.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using testing::SaveTest;

class SaveRoundTrip : public SaveTest {};

// What the game save writes of the live game: one player is one player, groups already due
// are not written, and each save numbers the scheduled task forces afresh from -101.
TEST_F(SaveRoundTrip, GameSaveSelectsAndNumbers) {
  Log::Enabled = false;
  GameSession& g = NewGame("KhalkinGol");
  GameLogic::PlayerTeam = {1, 0};
  GameLogic::PlayerCount = 1;
  EXPECT_EQ(Record(g).PlayerTeam2, -1);
  GameLogic::PlayerCount = 2;
  EXPECT_EQ(Record(g).PlayerTeam2, 0);

  Location* here = g.lman->location[0];
  auto taskForce = [&](const std::string& name) {
    TaskForce* t = UnitManager::New<TaskForce>(here, Nations::JAPAN);
    t->Name = name;
    Ship* s = UnitManager::New<Ship>(ShipDictionary::ShType[1], t, name + " ship", 20.0f);
    t->Ships.push_back(s);
    UnitManager::AddShip(s);
    return t;
  };
  TaskForce* a = taskForce("A");
  TaskForce* b = taskForce("B");
  const int now = GameLogic::DateStatic;
  auto group = [](int date, TaskForce* t) {
    ReinforcementGroup r;
    r.ArrivalDate = date;
    r.tf = std::vector<TaskForce*>{t};
    return r;
  };
  g.uman->Reinforcements = std::vector<ReinforcementGroup>{};
  g.uman->Reinforcements->push_back(group(now, taskForce("due")));
  g.uman->Reinforcements->push_back(group(now + 1, a));
  g.uman->Reinforcements->push_back(group(now + 2, b));
  const SaveFile f = Record(g);
  ASSERT_EQ(f.Taskforces.size(), 2u);
  EXPECT_EQ(f.Taskforces[0].ID, -101);
  EXPECT_EQ(f.Taskforces[0].ArrivalDate, now + 1);
  EXPECT_EQ(f.Taskforces[1].ID, -102);
  EXPECT_EQ(a->Index, -101);
  EXPECT_EQ(b->Index, -102);
  EXPECT_EQ(f.Ships[static_cast<size_t>(a->Ships[0]->Index)].TaskforceIndex, -101);
  EXPECT_EQ(f.Ships[static_cast<size_t>(b->Ships[0]->Index)].TaskforceIndex, -102);

  // One more scheduled task force ahead of them: numbered afresh.
  g.uman->Reinforcements->insert(g.uman->Reinforcements->begin() + 1,
                                 group(now + 1, taskForce("C")));
  Record(g);
  EXPECT_EQ(a->Index, -102);
  EXPECT_EQ(b->Index, -103);
}

// The end of a turn writes the slot; a write that cannot be made is told, not hidden.
TEST_F(SaveRoundTrip, SlotWritesAndFailedWritesAreReported) {
  Log::Enabled = false;
  GameSession& g = NewGame("KhalkinGol");
  GameLogic::SaveSlot = 4;
  const SaveResult ok = SaveGameToSlot(g.game);
  ASSERT_TRUE(ok.Ok) << ok.Error;
  EXPECT_EQ(ok.Path, Folder() + "/DRV_savefile4.txt");
  EXPECT_TRUE(Files::Exists(ok.Path));

  // The slot's place is taken by a folder: nothing can be written there.
  GameLogic::SaveSlot = 5;
  std::filesystem::create_directories(Folder() + "/DRV_savefile5.txt/keep");
  const SaveResult failed = SaveGameToSlot(g.game);
  EXPECT_FALSE(failed.Ok);
  EXPECT_NE(failed.Error.find("DRV_savefile5.txt"), std::string::npos);
  EXPECT_EQ(failed.Fault, SaveFault::FolderInTheWay);
  ASSERT_FALSE(g.screen.Alerts.empty());
  EXPECT_EQ(g.screen.Alerts.back(), "Game not saved: a folder is in the way");
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/DRV_savefile5.txt/keep"));
}

// The end of turn writes its slot in the background: the turn returns before the disk is done,
// a read of the slot gets the turn's save, and what became of each save is the game's own,
// kept in order until taken (the screen takes them on their turns; FinishSaves tells them).
TEST_F(SaveRoundTrip, EndOfTurnSaveLandsAndItsFailureIsTold) {
  Log::Enabled = false;
  GameSession& g = NewGame("KhalkinGol");
  GameLogic::SaveSlot = 4;
  g.game.EndTurn();
  const std::optional<std::string> slot = Files::ReadAllText(Folder() + "/DRV_savefile4.txt");
  ASSERT_TRUE(slot);
  EXPECT_EQ(Loaded(*slot).game.date, g.game.date);
  EXPECT_EQ(g.game.TakeSaveOutcomes(true), (std::vector<GameLogic::SaveOutcome>{{true, ""}}));

  GameLogic::SaveSlot = 5;
  std::filesystem::create_directories(Folder() + "/DRV_savefile5.txt/keep");
  g.screen.Alerts.clear();
  g.game.SaveGame();
  g.game.SaveGame();  // the first is finished first, and kept for its own turn
  EXPECT_TRUE(g.screen.Alerts.empty());
  const std::vector<GameLogic::SaveOutcome> outcomes = g.game.TakeSaveOutcomes(true);
  ASSERT_EQ(outcomes.size(), 2u);
  for (const GameLogic::SaveOutcome& o : outcomes) {
    EXPECT_FALSE(o.Ok);
    EXPECT_NE(o.Error.find("DRV_savefile5.txt: a folder is in the way"), std::string::npos)
        << o.Error;
    EXPECT_EQ(o.Fault, SaveFault::FolderInTheWay);
  }
  EXPECT_FALSE(g.game.SaveUntold());
  // FinishSaves tells the player in a line of their own, and gives the whole story back.
  g.game.SaveGame();
  const std::vector<GameLogic::SaveOutcome> finished = g.game.FinishSaves();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_NE(finished[0].Error.find("DRV_savefile5.txt: a folder is in the way"), std::string::npos);
  ASSERT_EQ(g.screen.Alerts.size(), 1u);
  EXPECT_EQ(g.screen.Alerts.back(), "Game not saved: a folder is in the way");
  EXPECT_FALSE(g.game.SaveUntold());
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/DRV_savefile5.txt/keep"));
  // A game the loader would refuse is refused on the writer's thread: told like a failed
  // write, and the slot keeps the turn's earlier file.
  GameLogic::SaveSlot = 4;
  g.screen.Alerts.clear();
  g.game.MissionName = std::string(MAX_SAVE_TEXT_BYTES, 'm');
  g.game.SaveGame();
  const std::vector<GameLogic::SaveOutcome> refused = g.game.FinishSaves();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Error.rfind("The game is too large to save (", 0), 0u) << refused[0].Error;
  ASSERT_EQ(g.screen.Alerts.size(), 1u);
  EXPECT_EQ(g.screen.Alerts[0], "Game not saved: too large to save");
  EXPECT_EQ(Files::ReadAllText(Folder() + "/DRV_savefile4.txt"), slot);
  g.game.MissionName.clear();
}

// The turn hands the writer a copy of the game: what the game does once the save has returned
// never reaches the slot being written, however the writer's thread runs.
TEST_F(SaveRoundTrip, TheSlotHoldsTheGameAsTheTurnLeftIt) {
  Log::Enabled = false;
  GameSession& g = NewGame("KhalkinGol");
  GameLogic::SaveSlot = 4;
  Division* d = nullptr;
  for (Division* x : g.uman->dvn)
    if (x && !d) d = x;
  ASSERT_NE(d, nullptr);
  const std::string name = d->Name;
  const int strength = d->Strength;
  g.game.SaveGame();
  d->Name = "Renamed after the save";
  d->Strength = strength + 1;
  g.game.FinishSaves();
  EXPECT_TRUE(g.screen.Alerts.empty());
  const std::optional<std::string> slot = Files::ReadAllText(Folder() + "/DRV_savefile4.txt");
  ASSERT_TRUE(slot);
  const SaveFileReadResult read = SaveFileFromText(*slot);
  ASSERT_TRUE(read.Ok) << read.Error;
  bool found = false;
  for (const DivisionSave& r : read.File.Divisions)
    if (r.ID == d->Index && r.ArrivalDate == 0) {
      found = true;
      EXPECT_EQ(r.Name, name);
      EXPECT_EQ(r.Strength, strength);
    }
  EXPECT_TRUE(found);
}

// Every way a disk can refuse a save is told: the result and the log say it whole, with the
// path and the system's reason, the player in one line of their own with no path; the slot
// keeps the previous turn's file, and no temporary file is left beside it. A game the loader
// would refuse to read back is not written at all.
TEST_F(SaveRoundTrip, FailedSavesSayWhy) {
  Log::Enabled = false;
  GameSession& g = NewGame("KhalkinGol");
  GameLogic::SaveSlot = 1;
  ASSERT_TRUE(SaveGameToSlot(g.game).Ok);
  const std::string slot = Folder() + "/DRV_savefile1.txt";
  const std::optional<std::string> previous = Files::ReadAllText(slot);
  const std::string aFile = Folder() + "/plain-file";
  ASSERT_TRUE(Files::WriteAllText(aFile, "x"));
  rlimit unlimited{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);

  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* reason;  // in the log's line
    const char* told;    // the player's line
  };
  const Case cases[] = {
      {"the data folder is a file", [&] { Files::SetDataFolder(aFile); }, "not a folder",
       "Game not saved: its folder is missing"},
      {"the data folder cannot be made under a file",
       [&] { Files::SetDataFolder(aFile + "/inner"); }, "folder",
       "Game not saved: its folder is missing"},
      {"the game is larger than a loader reads",
       [&] { g.game.MissionName = std::string(MAX_SAVE_TEXT_BYTES, 'm'); }, "too large to save",
       "Game not saved: too large to save"},
      {"a file-size limit below the save",
       [&] {
         rlimit small = unlimited;
         small.rlim_cur = 4096;
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
       },
       "File too large", "Game not saved: too large to save"},
  };
  Log::Enabled = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files::SetDataFolder(Folder());
    g.game.MissionName.clear();
    g.screen.Alerts.clear();
    c.arrange();
    LogCapture log;
    const SaveResult r = SaveGameToSlot(g.game);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find(c.reason), std::string::npos) << r.Error;
    ASSERT_EQ(g.screen.Alerts.size(), 1u);
    EXPECT_EQ(g.screen.Alerts[0], c.told);
    EXPECT_EQ(log.Count("The game could not be saved: " + r.Error), 1);
    Files::SetDataFolder(Folder());
    EXPECT_EQ(Files::ReadAllText(slot), previous);
    for (const std::string& name : Files::List(Folder()))
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
  std::signal(SIGXFSZ, handler);
  // The log's line is written while the game screen keeps the log switched off.
  Log::Enabled = false;
  {
    LogCapture log;
    std::filesystem::create_directories(Folder() + "/DRV_savefile2.txt");
    GameLogic::SaveSlot = 2;
    g.game.MissionName.clear();
    EXPECT_FALSE(SaveGameToSlot(g.game).Ok);
    EXPECT_EQ(log.CountPrefix("The game could not be saved: Could not write the save file " +
                              Folder() + "/DRV_savefile2.txt: a folder is in the way"),
              1);
  }
  // What the writer refuses for its size the loader refuses too.
  g.game.MissionName = std::string(MAX_SAVE_TEXT_BYTES, 'm');
  EXPECT_NE(SaveFileFromText(Text(g)).Error.find("larger than"), std::string::npos);
}

// New game, save, load, save: the same text. Campaigns with ships, carriers and groups still
// to come, the largest among them, at the start and after two turns.
TEST_F(SaveRoundTrip, SaveLoadSaveGivesTheSameText) {
  struct Case {
    const char* key;
    int turns;
  };
  const Case cases[] = {{"CoralSea", 0},  {"CoralSea", 2},    {"AsiaPacific", 0},
                        {"Downfall3", 1}, {"Dravenmoor2", 0}, {"KhalkinGol", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " after " + std::to_string(c.turns) + " turns");
    Log::Enabled = false;
    GameSession& original = NewGame(c.key, c.turns);
    const std::string first = Text(original);
    // The ship list and each class's count of ships built come back as they were.
    std::vector<int> built;
    for (const WarshipType* t : ShipDictionary::ShType) built.push_back(t->ExistingShips);
    const size_t ships = UnitManager::Ships.size();
    GameSession& loaded = Loaded(first);
    const std::string second = Text(loaded);
    EXPECT_EQ(first, second);
    EXPECT_EQ(UnitManager::Ships.size(), ships);
    std::vector<int> rebuilt;
    for (const WarshipType* t : ShipDictionary::ShType) rebuilt.push_back(t->ExistingShips);
    EXPECT_EQ(rebuilt, built);
    // Write, read and write again.
    EXPECT_EQ(SaveFileToText(SaveFileFromText(first).File), first);
    // The game itself came back: same forces, same dates.
    EXPECT_EQ(loaded.game.date, original.game.date);
    EXPECT_EQ(GameLogic::DateStatic, original.game.CalculateDateInt(0));
  }
}

// A loaded game plays on: its turns run and its next save reads back as well.
TEST_F(SaveRoundTrip, LoadedGamePlaysOnAndSavesToItsSlot) {
  Log::Enabled = false;
  GameSession& original = NewGame("CoralSea", 1);
  GameSession& loaded = Loaded(Text(original));
  loaded.StepUntilOrders();
  loaded.PlayTurn();
  const std::optional<std::string> slot = Files::ReadAllText(Folder() + "/DRV_savefile0.txt");
  ASSERT_TRUE(slot);
  GameSession& again = Loaded(*slot);
  EXPECT_EQ(again.game.date, loaded.game.date);
}

TEST_F(SaveRoundTrip, PlayersDifficultyAndMissionFlagsFollowTheFileOrTheMenu) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("CoralSea"));

  f.PlayerTeam = 0;
  f.PlayerTeam2 = 1;
  f.Difficulty = 0;
  GameLogic::Difficulty = 2;
  GameSession& two = Loaded(f);
  EXPECT_EQ(GameLogic::PlayerCount, 2);
  EXPECT_EQ(GameLogic::PlayerTeam, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(GameLogic::Difficulty, 0);
  EXPECT_EQ(Record(two).Difficulty, 0);

  f.PlayerTeam2 = -1;
  Loaded(f);
  EXPECT_EQ(GameLogic::PlayerCount, 1);

  // A mission is played with the sides the menu chose, whatever the file holds.
  SaveFile mission = f;
  mission.CustomMission = true;
  mission.CustomMissionName = "Tulagi";
  mission.PlayerTeam = 0;
  GameLogic::PlayerTeam = {1, -1};
  GameLogic::Difficulty = 2;
  GameSession& m = Loaded(mission);
  EXPECT_EQ(GameLogic::PlayerTeam[0], 1);
  EXPECT_EQ(GameLogic::Difficulty, 2);
  EXPECT_TRUE(m.game.isCustomMission);
  // Its game save carries the name but is no mission any more.
  const SaveFile saved = Record(m);
  EXPECT_EQ(saved.CustomMissionName, "Tulagi");
  EXPECT_FALSE(saved.CustomMission);
}

// The naval flag of a saved game survives; a mission's follows its naval-move switches.
TEST_F(SaveRoundTrip, NavalFlag) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("CoralSea"));
  struct Case {
    bool mission, naval, axisMoves, alliedMoves, expected;
  };
  const Case cases[] = {{false, false, true, true, false},
                        {false, true, true, false, true},
                        {true, true, false, false, false},
                        {true, false, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mission << c.naval << c.axisMoves << c.alliedMoves);
    f.CustomMission = c.mission;
    f.Naval = c.naval;
    f.AxisNavalMoves = c.axisMoves;
    f.AlliedNavalMoves = c.alliedMoves;
    GameSession& g = Loaded(f);
    EXPECT_EQ(g.game.victory->Naval, c.expected);
    if (!c.mission) {
      EXPECT_EQ(Record(g).Naval, c.naval);
    }
  }
}

// Units go back to the slots the file names, gaps staying gaps; units still to come become
// groups of their own; one due this month or earlier is gone.
TEST_F(SaveRoundTrip, SlotsAndScheduledUnits) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("CoralSea"));
  const int now = GameLogic::DateStatic;
  ASSERT_GE(f.Divisions.size(), 2u);
  ASSERT_GE(f.Squadrons.size(), 3u);
  f.Divisions.resize(2);
  f.Divisions[0].ID = 57;
  f.Divisions[1].ArrivalDate = now + 1;
  f.Divisions[1].ID = DivisionSave::SCHEDULED_FRIENDLY_ID;
  f.Squadrons[1].ArrivalDate = now;
  f.Squadrons[1].CarrierIndex = -1;
  f.Squadrons[2].ArrivalDate = now + 1;
  f.Squadrons[2].CarrierIndex = -1;
  GameSession& g = Loaded(f);
  for (int i = 0; i < 57; i++) EXPECT_EQ(g.uman->dvn[static_cast<size_t>(i)], nullptr);
  ASSERT_NE(g.uman->dvn[57], nullptr);
  EXPECT_EQ(g.uman->dvn[57]->Index, 57);
  EXPECT_EQ(g.uman->dvn[57]->Name, f.Divisions[0].Name);

  ASSERT_TRUE(g.uman->Reinforcements);
  const std::vector<ReinforcementGroup>& groups = *g.uman->Reinforcements;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].ArrivalDate, now + 1);
  ASSERT_TRUE(groups[0].dvn);
  EXPECT_EQ((*groups[0].dvn)[0]->Name, f.Divisions[1].Name);
  EXPECT_FALSE(groups[0].InvasionForce) << "a friendly group stays friendly";
  ASSERT_TRUE(groups[1].sqn);
  EXPECT_EQ((*groups[1].sqn)[0]->Name, f.Squadrons[2].Name);
  for (const Squadron* s : g.uman->sqn)
    if (s) {
      EXPECT_NE(s->Name, f.Squadrons[1].Name);
    }

  // Friendly and invasion groups each keep their flag through another save.
  const SaveFile again = Record(g);
  EXPECT_EQ(again.Divisions.back().ID, DivisionSave::SCHEDULED_FRIENDLY_ID);
  f.Divisions[1].ID = -1;
  GameSession& invasion = Loaded(f);
  EXPECT_TRUE((*invasion.uman->Reinforcements)[0].InvasionForce);
  EXPECT_EQ(Record(invasion).Divisions.back().ID, DivisionSave::SCHEDULED_INVASION_ID);
}

// Ships find their task forces by number: scheduled ones by their negative number, others by
// ID and, failing that, by position in the file. Sunk ships stay only in the global list.
TEST_F(SaveRoundTrip, ShipsFindTheirTaskForces) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("CoralSea"));
  ASSERT_GE(f.Taskforces.size(), 6u);
  ASSERT_GE(f.Ships.size(), 4u);
  for (SquadronSave& s : f.Squadrons) s.CarrierIndex = -1;
  const int now = GameLogic::DateStatic;
  // A scheduled task force carrying two ships.
  for (ShipSave& s : f.Ships)
    if (s.TaskforceIndex == f.Taskforces[0].ID || s.TaskforceIndex == 0) s.TaskforceIndex = -1;
  f.Taskforces[0].ID = -101;
  f.Taskforces[0].ArrivalDate = now + 2;
  f.Ships[0].TaskforceIndex = -101;
  f.Ships[1].TaskforceIndex = -101;
  // The sixth task force, named by a number no task force bears.
  f.Taskforces[5].ID = 3000;
  for (size_t i = 0; i < f.Taskforces.size(); i++)
    if (i != 5 && f.Taskforces[i].ID == 5) f.Taskforces[i].ID = 3001;
  f.Ships[2].TaskforceIndex = 5;
  // A sunk ship.
  WarshipType* cls = ShipDictionary::ShType[f.Ships[3].TypeIndex];
  f.Ships[3].Damage = cls->Hitpoints + 1;

  GameSession& g = Loaded(f);
  ASSERT_EQ(UnitManager::Ships.size(), f.Ships.size());
  const TaskForce* scheduled = nullptr;
  for (const ReinforcementGroup& r : *g.uman->Reinforcements)
    if (r.tf) scheduled = (*r.tf)[0];
  ASSERT_NE(scheduled, nullptr);
  EXPECT_EQ(scheduled->Index, -101);
  ASSERT_EQ(scheduled->Ships.size(), 2u);
  EXPECT_EQ(scheduled->Ships[0], UnitManager::Ships[0]);
  EXPECT_EQ(UnitManager::Ships[2]->TaskForce, g.uman->tf[3000]);
  const Ship* sunk = UnitManager::Ships[3];
  EXPECT_TRUE(sunk->IsSunk());
  for (const TaskForce* t : g.uman->tf)
    if (t) {
      EXPECT_EQ(std::count(t->Ships.begin(), t->Ships.end(), sunk), 0);
    }
  for (size_t i = 0; i < UnitManager::Ships.size(); i++)
    EXPECT_EQ(UnitManager::Ships[i]->Index, static_cast<int>(i));
}

// A squadron goes back aboard its carrier, found by ShipIndex; one whose carrier belongs to
// no task force leaves the game, and only its own slot is emptied.
TEST_F(SaveRoundTrip, CarriersByShipIndex) {
  Log::Enabled = false;
  GameSession& original = NewGame("CoralSea");
  SaveFile f = Record(original);
  size_t aboard = f.Squadrons.size();
  for (size_t i = 0; i < f.Squadrons.size(); i++)
    if (f.Squadrons[i].CarrierIndex >= 0) aboard = i;
  ASSERT_LT(aboard, f.Squadrons.size()) << "CoralSea has carriers";
  const int host = f.Squadrons[aboard].CarrierIndex;

  // Renumber the ships so that ShipIndex and position differ.
  for (ShipSave& s : f.Ships) s.ShipIndex += 1000;
  for (SquadronSave& s : f.Squadrons)
    if (s.CarrierIndex >= 0) s.CarrierIndex += 1000;
  GameSession& g = Loaded(f);
  const Squadron* s = g.uman->sqn[static_cast<size_t>(f.Squadrons[aboard].ID)];
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Carrier, UnitManager::Ships[static_cast<size_t>(host)]);

  // The host put in no task force: the squadron is gone, every other one stays.
  f.Ships[static_cast<size_t>(host)].TaskforceIndex = -1;
  GameSession& ashore = Loaded(f);
  EXPECT_EQ(ashore.uman->sqn[static_cast<size_t>(f.Squadrons[aboard].ID)], nullptr);
  int present = 0;
  for (const Squadron* q : ashore.uman->sqn) present += q != nullptr;
  int aboardHost = 0;
  for (const SquadronSave& q : f.Squadrons) aboardHost += q.CarrierIndex == host + 1000;
  EXPECT_EQ(present, static_cast<int>(f.Squadrons.size()) - aboardHost);
}

// A midget submarine spent from its group stays out of it after a reload.
TEST_F(SaveRoundTrip, ShipsThatLeftTheirTaskForceDoNotRejoinIt) {
  Log::Enabled = false;
  GameSession& g = NewGame("CoralSea");
  TaskForce* t = nullptr;
  for (TaskForce* x : g.uman->tf)
    if (x && x->Ships.size() >= 2) t = x;
  ASSERT_NE(t, nullptr);
  Ship* gone = t->Ships.back();
  t->Ships.pop_back();
  const SaveFile f = Record(g);
  EXPECT_EQ(f.Ships[static_cast<size_t>(gone->Index)].TaskforceIndex, -1);
  GameSession& loaded = Loaded(f);
  EXPECT_EQ(loaded.uman->tf[static_cast<size_t>(t->Index)]->Ships.size(), t->Ships.size());
}

TEST_F(SaveRoundTrip, TaskForceTemplatesComeBackByName) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("CoralSea"));
  f.Taskforces[0].Type = TaskForceDictionary::TFType[3]->Name;
  f.Taskforces[1].Type = "NULL";
  f.Taskforces[2].Type = "No Such Template";
  GameSession& g = Loaded(f);
  EXPECT_EQ(g.uman->tf[static_cast<size_t>(f.Taskforces[0].ID)]->Type,
            TaskForceType::GetTaskForceTypeByName(f.Taskforces[0].Type));
  EXPECT_EQ(g.uman->tf[static_cast<size_t>(f.Taskforces[1].ID)]->Type, nullptr);
  EXPECT_EQ(g.uman->tf[static_cast<size_t>(f.Taskforces[2].ID)]->Type, nullptr);
}

// Each file location lands on the campaign's location of the same name, so a name the
// campaign lacks shifts nothing; objectives of unknown names are dropped.
TEST_F(SaveRoundTrip, LocationsMatchByName) {
  Log::Enabled = true;
  SaveFile f = Record(NewGame("KhalkinGol"));
  std::vector<LocationSave>& places = *f.Locations;
  ASSERT_GE(places.size(), 3u);
  LocationSave stranger = places[0];
  stranger.Name = "Atlantis";
  stranger.Team = 0;
  places.insert(places.begin(), stranger);
  for (DivisionSave& d : f.Divisions) d.LocationIndex += 1;
  for (SquadronSave& s : f.Squadrons) s.LocationIndex += 1;
  places[2].Damage = 42.5f;
  places[2].GuerillaSpawnRate = std::vector<float>{0.25f};
  f.AxisMandatory = {"Atlantis", places[2].Name};

  // A file written without the key at all.
  Json j = ParseJson(SaveFileToText(f)).Value;
  j["Locations"][3].erase("GuerillaSpawnRate");
  LogCapture log;
  GameSession& g = Loaded(DumpJson(j));
  const Location* l = g.lman->GetLocation(places[2].Name);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Damage, 42.5f);
  EXPECT_EQ(log.Count(places[2].Name + " has GuerrillaSpawnRate array of length 1"), 1);
  EXPECT_EQ(log.Count(places[3].Name + " has no GuerrillaSpawnRate array"), 1);
  EXPECT_EQ(log.Count("Location not found: Atlantis"), 1);
  ASSERT_EQ(g.game.victory->AxisMandatory.size(), 1u);
  EXPECT_EQ(g.game.victory->AxisMandatory[0], l);
  EXPECT_EQ(g.lman->location.size(), places.size() - 1);
  for (const Division* d : g.uman->dvn)
    if (d) {
      EXPECT_NE(d->Location, nullptr);
    }
}

// A later version is loaded with a warning; the date is the file's own. (A date that does not
// read is refused: save_bad_files_test.)
TEST_F(SaveRoundTrip, VersionAlertAndTheFilesDate) {
  Log::Enabled = true;
  SaveFile f = Record(NewGame("KhalkinGol"));
  f.Version = 3;
  f.Date = "05/11/1939 00:00:00";
  for (DivisionSave& d : f.Divisions) d.ArrivalDate = 0;
  GameSession& g = Loaded(f);
  ASSERT_EQ(g.screen.Alerts.size(), 1u);
  EXPECT_EQ(g.screen.Alerts[0],
            "This mission was created using a later version of the game and may not work "
            "reliably. Please update your game to the latest version.");
  EXPECT_EQ(g.game.date, Date::Make(1939, 5, 11));
  EXPECT_EQ(GameLogic::DateStatic, 473);

  f.Version = 2;
  f.Date = "12/07/1941 00:00:00";
  GameSession& quiet = Loaded(f);
  EXPECT_TRUE(quiet.screen.Alerts.empty());
  EXPECT_EQ(GameLogic::DateStatic, 504);
}

// The totals come back when the file has them and start afresh when it has not.
TEST_F(SaveRoundTrip, TotalsAndDiplomacy) {
  Log::Enabled = false;
  SaveFile f = Record(NewGame("KhalkinGol"));
  f.CasualtiesTotal = {7, 8};
  f.CasualtiesPOWs = {1, 2};
  f.IntelLines = {"one", "two"};
  f.Diplomacy = {1, 0, 1};
  f.SandboxIndustry.clear();
  f.IndustryScore = {1, 2, 3};
  GameSession& g = Loaded(f);
  EXPECT_EQ(g.game.TotalCasualties, (std::array<int, 2>{7, 8}));
  EXPECT_EQ(g.game.PoWCasualties, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(g.game.IntelLines[1], "two");
  EXPECT_EQ(g.game.IntelLines[2], "");
  EXPECT_EQ(Nations::DiplomaticStatus[0], 1);
  EXPECT_EQ(Nations::DiplomaticStatus[1], 0);
  EXPECT_EQ(g.game.IndustryScore, (std::array<int, 2>{500, 500}));
  EXPECT_EQ(SandboxManager::AxisIndustry, 500);

  f.CasualtiesTotal.clear();
  GameSession& fresh = Loaded(f);
  EXPECT_EQ(fresh.game.PoWCasualties, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace ironstrait

// Saving the game in progress to its slot at the end of a turn: the settings, every
// location, the units in their slots and those still to come, the whole ship list and the
// totals, written as one record.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "engine/screen_port.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

std::vector<std::string> Names(const std::vector<Location*>& places) {
  std::vector<std::string> names;
  for (const Location* l : places)
    if (l) names.push_back(l->Name);
  return names;
}

std::vector<int> Pair(const std::array<int, 2>& a) { return {a[0], a[1]}; }

// The registry position of a unit's location; -1 when it stands nowhere in the registry.
int LocationIndexOf(const GameLogic& game, const Location* l) {
  if (!l || !game.lman) return -1;
  const int i = l->LocationManagerIndex;
  if (i < 0 || i >= static_cast<int>(game.lman->location.size())) return -1;
  return game.lman->location[static_cast<size_t>(i)] == l ? i : -1;
}

// A unit whose location is not on the map could never be loaded again; it is left out with
// an error rather than making the whole slot unreadable.
bool Placeable(const GameLogic& game, const Unit& u) {
  if (LocationIndexOf(game, u.Location) >= 0) return true;
  Log::Error("Not saved: " + u.Name + " stands at no location of the map");
  return false;
}

DivisionSave DivisionRecord(const GameLogic& game, const Division& d) {
  DivisionSave r;
  r.ID = d.Index;
  r.Name = d.Name;
  r.LocationIndex = LocationIndexOf(game, d.Location);
  r.Nationality = d.Nationality;
  r.TypeIndex = d.Type ? d.Type->Index : 0;
  r.Strength = d.Strength;
  r.Armour = d.Armour;
  r.Guns = d.Guns;
  r.Experience = d.Experience;
  r.Entrenchment = d.Entrenchment;
  r.TotalCasualties = d.TotalCasualties;
  r.AIStatic = d.AIStatic;
  r.Morale = d.Morale;
  r.Supply = d.Supply;
  r.ArrivalMessage = d.ArrivalMessage.value_or("");
  return r;
}

// The carrier's place in the global ship list; -1 ashore, or for a host that is not in the
// list (it could not be found again).
int CarrierIndexOf(const Squadron& s) {
  if (!s.Carrier) return -1;
  const int i = s.Carrier->Index;
  if (i < 0 || i >= static_cast<int>(UnitManager::Ships.size())) return -1;
  return UnitManager::Ships[static_cast<size_t>(i)] == s.Carrier ? i : -1;
}

SquadronSave ScheduledSquadronRecord(const GameLogic& game, const Squadron& s, int date) {
  SquadronSave r;
  r.ID = s.Index;
  r.Name = s.Name;
  r.LocationIndex = LocationIndexOf(game, s.Location);
  r.Nationality = s.Nationality;
  r.TypeIndex = s.Type ? s.Type->DictionaryIndex : 0;
  r.Strength = s.Strength;
  r.CarrierIndex = CarrierIndexOf(s);
  r.Experience = s.Experience;
  r.ArrivalDate = date;
  r.ArrivalMessage = s.ArrivalMessage.value_or("");
  return r;
}

TaskforceSave TaskForceRecord(const GameLogic& game, const TaskForce& t, int date) {
  TaskforceSave r;
  r.ID = t.Index;
  r.Name = t.Name;
  r.LocationIndex = LocationIndexOf(game, t.Location);
  r.Nationality = t.Nationality;
  r.Type = t.Type ? t.Type->Name : "NULL";
  r.ArrivalDate = date;
  r.ArrivalMessage = t.ArrivalMessage.value_or("");
  return r;
}

// The groups still to come: due after the current month, in their order.
std::vector<const ReinforcementGroup*> GroupsToCome(const GameLogic& game) {
  std::vector<const ReinforcementGroup*> groups;
  if (!game.uman || !game.uman->Reinforcements) return groups;
  for (const ReinforcementGroup& g : *game.uman->Reinforcements)
    if (g.ArrivalDate > GameLogic::DateStatic) groups.push_back(&g);
  return groups;
}

}  // namespace

SaveFile BuildSaveFile(GameLogic& game, const Date& modified) {
  SaveFile f;
  f.Version = SaveFile::VERSION;
  f.Sandbox = SandboxManager::SandboxEnabled;
  f.CampaignName = GameLogic::Campaign;
  f.CustomMissionName = game.MissionName;
  f.Difficulty = GameLogic::Difficulty;
  f.PlayerTeam = GameLogic::PlayerTeam[0];
  f.PlayerNation = GameLogic::PlayerNation[0];
  f.PlayerTeam2 = GameLogic::PlayerTeam[1];
  f.PlayerNation2 = GameLogic::PlayerNation[1];

  if (const VictoryCondition* v = game.victory) {
    f.Naval = v->Naval;
    f.RandomizedReinforcements = v->RandomizedReinforcements;
    f.NuclearWeapons = v->NuclearWeapons;
    f.AxisAIAggression = v->AIAggression[0];
    f.AlliedAIAggression = v->AIAggression[1];
    f.HistoricalEvents = v->HistoricalWarDeclarations;
    f.VictoryTimeout = v->VictoryTimeout;
    f.TimeoutTeam = v->TimeoutTeam;
    f.AxisTerritoryVictory = v->AxisTerritoryVictory;
    f.AlliedTerritoryVictory = v->AlliedTerritoryVictory;
    f.AlliedCasualtyTarget = v->AlliedCasualtyTarget;
    f.AxisCasualtyTarget = v->AxisCasualtyTarget;
    f.AlliedIndustryTarget = v->AlliedIndustryTarget;
    f.AxisIndustryTarget = v->AxisIndustryTarget;
    f.AlliedMandatory = Names(v->AlliedMandatory);
    f.AxisMandatory = Names(v->AxisMandatory);
    f.AlliedOptional = Names(v->AlliedOptional);
    f.AxisOptional = Names(v->AxisOptional);
    f.AlliedOptionalsRequired = v->AlliedOptionalsRequired;
    f.AxisOptionalsRequired = v->AxisOptionalsRequired;
    f.AxisBaseIndustry = v->AxisIndustry;
    f.AlliedBaseIndustry = v->AlliedIndustry;
    f.AxisNavalMoves = v->AllowNavalMoves[Teams::AXIS];
    f.AlliedNavalMoves = v->AllowNavalMoves[Teams::ALLIED];
  }
  f.DisplayTimeIncrement = game.DisplayTimeIncrement;
  f.TimeIncrement = game.TimeIncrement;
  // A second player's entry may be left over from an earlier game: one player is one player.
  if (GameLogic::PlayerCount == 1) f.PlayerTeam2 = -1;

  f.Date = SaveDateText(game.date);
  f.DateModified = SaveDateText(modified);

  std::vector<LocationSave> places;
  if (game.lman) {
    const std::vector<Location*>& registry = game.lman->location;
    for (size_t i = 0; i < registry.size(); i++) {
      const Location* l = registry[i];
      if (!l) continue;
      LocationSave r;
      r.Name = l->Name;
      r.Team = l->Team;
      r.IntelLevel0 = l->IntelLevel[0];
      r.IntelLevel1 = l->IntelLevel[1];
      r.Nationality = l->Nationality;
      r.Damage = l->Damage;
      r.Infrastructure = l->InfrastructureLevel;
      r.SupplyType = l->SupplyType;
      r.MinesPresent = {l->MinesPresent[0], l->MinesPresent[1]};
      r.MineThreat = {l->MineThreat[0], l->MineThreat[1]};
      r.GuerillaSpawnRate = std::vector<float>{l->GuerrillaSpawnRate[0], l->GuerrillaSpawnRate[1]};
      r.Index = static_cast<int>(i);
      places.push_back(std::move(r));
    }
  }
  f.Locations = std::move(places);

  const std::vector<const ReinforcementGroup*> toCome = GroupsToCome(game);
  UnitManager* uman = game.uman;

  // Divisions: the slots in order, then those still to come.
  if (uman) {
    for (const Division* d : uman->dvn)
      if (d && Placeable(game, *d)) f.Divisions.push_back(DivisionRecord(game, *d));
  }
  for (const ReinforcementGroup* g : toCome) {
    if (!g->dvn) continue;
    for (const Division* d : *g->dvn) {
      if (!d || !Placeable(game, *d)) continue;
      DivisionSave r = DivisionRecord(game, *d);
      r.ID = g->InvasionForce ? DivisionSave::SCHEDULED_INVASION_ID
                              : DivisionSave::SCHEDULED_FRIENDLY_ID;
      r.ArrivalDate = g->ArrivalDate;
      f.Divisions.push_back(std::move(r));
    }
  }

  if (uman) {
    for (const Squadron* s : uman->sqn) {
      if (!s || !Placeable(game, *s)) continue;
      SquadronSave r = ScheduledSquadronRecord(game, *s, 0);
      r.TotalKills = s->TotalKills;
      r.TotalShipKills = s->TotalShipKills;
      r.BombTonnage = s->BombTonnage;
      r.MerchantKills = s->MerchantKills;
      r.MerchantTonnage = s->MerchantTonnage;
      r.TypeKills = EncodeKillList(s->TypeKills.data(), AircraftType::AIRCRAFT_TYPE_COUNT);
      r.ShipKills = EncodeKillList(s->ShipKills.data(), WarshipType::CLASS_COUNT);
      f.Squadrons.push_back(std::move(r));
    }
  }
  for (const ReinforcementGroup* g : toCome) {
    if (!g->sqn) continue;
    for (const Squadron* s : *g->sqn)
      if (s && Placeable(game, *s))
        f.Squadrons.push_back(ScheduledSquadronRecord(game, *s, g->ArrivalDate));
  }

  // Task forces; those still to come are numbered from -101 down, and take that number as
  // their Index so that their ships can name them.
  std::set<const TaskForce*> written;
  if (uman) {
    for (const TaskForce* t : uman->tf) {
      if (!t || !Placeable(game, *t)) continue;
      f.Taskforces.push_back(TaskForceRecord(game, *t, 0));
      written.insert(t);
    }
  }
  int scheduled = TaskforceSave::FIRST_SCHEDULED_ID + 1;
  for (const ReinforcementGroup* g : toCome) {
    if (!g->tf) continue;
    for (TaskForce* t : *g->tf) {
      if (!t || !Placeable(game, *t)) continue;
      scheduled--;
      t->Index = scheduled;
      f.Taskforces.push_back(TaskForceRecord(game, *t, g->ArrivalDate));
      written.insert(t);
    }
  }

  // Every ship of the global list at its own position, sunk ones too. A ship names its task
  // force only when that task force is in this file and the ship still sails in it (or went
  // down with it): a midget submarine spent from its group must not rejoin it on loading.
  // Which ship sails in which written task force, gathered once: a search of the task force's
  // list for every ship made saving a fleet of thousands of ships take seconds.
  std::set<std::pair<const TaskForce*, const Ship*>> sailing;
  for (const TaskForce* t : written)
    for (const Ship* s : t->Ships) sailing.emplace(t, s);
  const std::vector<Ship*>& ships = UnitManager::Ships;
  for (size_t i = 0; i < ships.size(); i++) {
    const Ship* s = ships[i];
    ShipSave r;
    r.ShipIndex = static_cast<int>(i);
    if (s) {
      r.TypeIndex = s->Type ? s->Type->DictionaryIndex : 0;
      r.Name = s->Name;
      const TaskForce* t = s->TaskForce;
      const bool aboard = t && written.count(t) && (s->IsSunk() || sailing.count({t, s}));
      r.TaskforceIndex = aboard ? t->Index : -1;
      r.Damage = s->Damage;
      r.Experience = s->Experience;
      r.SupplyLevel = s->SupplyLevel;
      r.FlakKills = s->FlakKills;
      r.MerchantKills = s->MerchantKills;
      r.MerchantTonnage = s->MerchantTonnage;
      r.ShipKills = EncodeKillList(s->ShipKills.data(), WarshipType::CLASS_COUNT);
    } else {
      r.TaskforceIndex = -1;
      r.ShipKills = EncodeKillList(std::array<int32_t, WarshipType::CLASS_COUNT>{}.data(),
                                   WarshipType::CLASS_COUNT);
    }
    f.Ships.push_back(std::move(r));
  }

  f.IndustryScore = Pair(game.IndustryScore);
  f.SavedIndustryPoints = Pair(game.SavedIndustryPoints);
  f.IndustryDamageTotal = Pair(game.IndustryDamageTotal);
  f.SandboxIndustry = {SandboxManager::AxisIndustry, SandboxManager::AlliedIndustry};
  f.CasualtiesTotal = Pair(game.TotalCasualties);
  f.CasualtiesGround = Pair(game.GroundCasualties);
  f.CasualtiesTanks = Pair(game.TankCasualties);
  f.CasualtiesAircrew = Pair(game.AircrewCasualties);
  f.CasualtiesAircraft = Pair(game.AircraftCasualties);
  f.CasualtiesSailor = Pair(game.SailorCasualties);
  f.CasualtiesShips = Pair(game.ShipCasualties);
  f.CasualtiesPOWs = Pair(game.PoWCasualties);
  f.IntelLines.assign(game.IntelLines.begin(), game.IntelLines.end());
  f.Diplomacy.assign(Nations::DiplomaticStatus.begin(), Nations::DiplomaticStatus.end());
  return f;
}

namespace {

// The refusals of a record the loader would not take back, for the log.
constexpr std::string_view TOO_LARGE_REFUSAL = "The game is too large to save (";
constexpr std::string_view BAD_VALUE_REFUSAL = "The game holds a value a save cannot keep (";

// The whole story goes to the log (even while the game screen keeps it switched off), the
// player's line to the screen.
void LogSaveFailure(const std::string& error) {
  Log::ToldError("The game could not be saved: " + error);
}

void ReportSaveFailure(GameLogic& game, const std::string& error, SaveFault fault) {
  // The slot keeps the previous turn's file; the player is told the turn was not saved.
  LogSaveFailure(error);
  if (game.ui) game.ui->PostAlert(SaveFailedAlert(fault));
}

// How a failed write of the slot reads in the log, and what the player is told of it.
std::string WriteFailure(const BackgroundWriter::Failure& f) {
  return f.refused ? f.reason : "Could not write the save file " + f.path + ": " + f.reason;
}
// A refused text's fault is the one its maker gave; a failed write's, the system's code's.
SaveFault FaultOf(const BackgroundWriter::Failure& f, SaveFault refusal) {
  return f.refused ? refusal : WriteFault(f.error);
}

// A game's record as its slot holds it, or nullopt with why not and its fault: the loader
// would refuse a text too large, a value outside its range or a unit outside the registry's
// slots, and the previous turn's file is better than one that never loads. Reads only
// `record`, so the writer's thread runs it.
std::optional<std::string> SlotText(const SaveFile& record, std::string& why, SaveFault& fault) {
  std::string text = SaveFileToText(record);
  if (const std::string over = SaveFileOverLimits(record, text.size()); !over.empty()) {
    why = std::string(TOO_LARGE_REFUSAL) + over + ")";
    fault = SaveFault::TooLarge;
    return std::nullopt;
  }
  if (const std::string out = SaveFileLimitsProblem(record); !out.empty()) {
    why = std::string(BAD_VALUE_REFUSAL) + out + ")";
    fault = SaveFault::BadValue;
    return std::nullopt;
  }
  return text;
}

}  // namespace

SaveFault WriteFault(int errorNumber) {
  static constexpr std::pair<int, SaveFault> FAULTS[] = {
      {EISDIR, SaveFault::FolderInTheWay}, {ENOTDIR, SaveFault::FolderMissing},
      {ENOENT, SaveFault::FolderMissing},  {EACCES, SaveFault::NotWritable},
      {EPERM, SaveFault::NotWritable},     {EROFS, SaveFault::NotWritable},
      {ENOSPC, SaveFault::DiskFull},       {EDQUOT, SaveFault::DiskFull},
      {EFBIG, SaveFault::TooLarge}};
  for (const auto& [code, fault] : FAULTS)
    if (code == errorNumber) return fault;
  return SaveFault::Other;
}

std::string_view SaveFaultWords(SaveFault fault) {
  // Each fits the map's width in one line, after the longest of the alerts' starts.
  static constexpr std::pair<SaveFault, std::string_view> WORDS[] = {
      {SaveFault::NoSlot, "no such slot"},
      {SaveFault::FolderInTheWay, "a folder is in the way"},
      {SaveFault::FolderMissing, "its folder is missing"},
      {SaveFault::NotWritable, "its folder is read-only"},
      {SaveFault::DiskFull, "the disk is full"},
      {SaveFault::TooLarge, "too large to save"},
      {SaveFault::BadValue, "a value is out of range"}};
  for (const auto& [f, words] : WORDS)
    if (f == fault) return words;
  return "the disk refused it";
}

std::string SaveFailedAlert(SaveFault fault) {
  return std::string(SAVE_FAILED_ALERT) + std::string(SaveFaultWords(fault));
}

std::string MissionNotSavedAlert(SaveFault fault) {
  return std::string(MISSION_NOT_SAVED_ALERT) + std::string(SaveFaultWords(fault));
}

SaveResult SaveGameToSlot(GameLogic& game) {
  SaveResult result;
  const std::optional<std::string> path = SaveSlotPath(GameLogic::SaveSlot);
  if (!path) {
    result.Error = "No save slot " + std::to_string(GameLogic::SaveSlot);
    result.Fault = SaveFault::NoSlot;
  } else {
    result.Path = *path;
    std::string why;
    int error = 0;
    SaveFault refusal = SaveFault::None;
    if (const std::optional<std::string> text =
            SlotText(BuildSaveFile(game, LocalNow()), why, refusal);
        !text) {
      result.Error = why;
      result.Fault = refusal;
    } else if (Files::WriteAllText(*path, *text, &why, &error)) {
      result.Ok = true;
    } else {
      result.Error = "Could not write the save file " + *path + ": " + why;
      result.Fault = WriteFault(error);
    }
  }
  if (!result.Ok) ReportSaveFailure(game, result.Error, result.Fault);
  return result;
}

std::string GameLogic::SaveOutcome::Alert() const {
  if (Ok) return LocalisationManager::GetString(LocalisationManager::TEXT_GAME_SAVED);
  return SaveFailedAlert(Fault);
}

void GameLogic::SettlePendingSave(bool wait) {
  if (!pendingSave_) return;
  if (!pendingSave_->Done()) {
    if (!wait) return;
    BackgroundWriter::Wait(pendingSavePath_);
  }
  SaveOutcome o;
  o.Ok = pendingSave_->Ok();
  if (!o.Ok) {
    o.Error = WriteFailure(pendingSave_->Failed());
    o.Fault = FaultOf(pendingSave_->Failed(),
                      pendingRefusal_ ? pendingRefusal_->load() : SaveFault::Other);
    LogSaveFailure(o.Error);
  }
  saveOutcomes_.push_back(std::move(o));
  pendingSave_.reset();
  pendingRefusal_.reset();
}

std::vector<GameLogic::SaveOutcome> GameLogic::TakeSaveOutcomes(bool wait) {
  SettlePendingSave(wait);
  return std::exchange(saveOutcomes_, {});
}

void GameLogic::SaveGame() {
  // The previous save was handed over a turn ago and has long finished: waiting for it costs
  // nothing, and its outcome stays with the others until taken.
  SettlePendingSave(true);
  const std::optional<std::string> path = SaveSlotPath(GameLogic::SaveSlot);
  if (!path) {
    SaveOutcome o{false, "No save slot " + std::to_string(GameLogic::SaveSlot), SaveFault::NoSlot};
    LogSaveFailure(o.Error);
    saveOutcomes_.push_back(std::move(o));
    return;
  }
  // Only the copy of the game's state is taken on the turn, as the turn ends: the record is
  // the writer's own from here, and its text, its checks and the disk work are done on the
  // writer's thread. A refusal there is told like a failed write.
  auto record = std::make_shared<const SaveFile>(BuildSaveFile(*this, LocalNow()));
  // The writer's thread says here why it refused the text, if it did.
  auto refusal = std::make_shared<std::atomic<SaveFault>>(SaveFault::None);
  pendingSavePath_ = *path;
  pendingRefusal_ = refusal;
  pendingSave_ = BackgroundWriter::WriteMade(*path, [record, refusal](std::string& why) {
    SaveFault fault = SaveFault::None;
    std::optional<std::string> text = SlotText(*record, why, fault);
    refusal->store(fault);
    return text;
  });
}

std::vector<GameLogic::SaveOutcome> GameLogic::FinishSaves() {
  std::vector<SaveOutcome> failed;
  for (SaveOutcome& o : TakeSaveOutcomes(true)) {
    if (o.Ok) continue;
    if (ui) ui->PostAlert(o.Alert());
    failed.push_back(std::move(o));
  }
  return failed;
}

}  // namespace ironstrait

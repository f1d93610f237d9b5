// Loading a saved game or a mission into a running game. Files come from other devices and
// from the mission-sharing service, so the whole record is checked first: every index into
// the file's own lists, the catalogues and the slot tables, every team, nation, length and
// kill list, and every location name against the campaign's map. Only a record that passes
// touches the game; it then sets the campaign up with the file's locations, lays the file's
// settings over it, restores each location by name, rebuilds every unit and ship and turns
// the units still to come into reinforcement groups.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/campaign_object.h"
#include "engine/computer_player.h"
#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "engine/save_record_checks.h"
#include "engine/screen_port.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/task_force_type.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

constexpr const char* NEWER_VERSION_ALERT =
    "This mission was created using a later version of the game and may not work reliably. "
    "Please update your game to the latest version.";

bool IsNation(int n) { return n >= 0 && n < Nations::NATION_COUNT; }
// A player's choice: the whole team (-1), one nation, or a coalition; no nation at all in a
// game the computer plays on both sides (the headless runner's), which saves as it plays.
bool IsPlayerNation(int n) {
  return n == -1 || n == Nations::NONE || IsNation(n) ||
         (n >= Nations::CoalitionCode(0) && n < Nations::CoalitionCode(Nations::COALITION_COUNT));
}

std::string At(const char* list, size_t i, const char* key) {
  return std::string(list) + "[" + std::to_string(i) + "]." + key;
}

// What the check of a record found out, for the steps that follow it.
struct Checked {
  std::vector<std::string> names;  // every location name of the file, in file order
  // The campaign's name of each file location, or "" for a name the campaign lacks.
  std::vector<std::string> known;
  int tfTable = 0;        // the task-force slots the units go into
  bool ownFault = false;  // a campaign map the record names could not be read
  Date date;              // the record's Date, read (a record whose date does not read is refused)
};

// The location names of a campaign's map: from the campaign object when this game already
// has it, else read from the map. An unknown key is refused here, before the game changes.
bool CampaignNames(const SceneObject* campaignParent, const std::string& key,
                   std::vector<std::string>& names, std::string& error, bool& ownFault) {
  Scene scratch;
  const SceneObject* places = nullptr;
  if (campaignParent)
    if (const SceneObject* o = campaignParent->FindChild(key))
      if (o->GetComponent<CampaignObject>()) places = o->FindChild("Locations");
  if (!places) {
    SceneObject* parent = scratch.Create("Locations");
    const MapLoadResult map =
        MapFile::LoadByKey(GameLogic::MapFolder, key, scratch, parent, nullptr);
    if (!map.Ok) {
      ownFault = map.DataFault;
      error = (ownFault ? "CampaignName: the map of " + Excerpt(key) + " cannot be used: "
                        : "CampaignName: unknown campaign " + Excerpt(key) + ": ") +
              map.Error;
      return false;
    }
    places = parent;
  }
  for (const auto& child : places->Children())
    if (const Location* l = child->GetComponent<Location>())
      names.push_back(!l->Name.empty() ? l->Name : child->Name);
  return true;
}

// Every value that the loader uses as an index, a team, a nation or a length, checked
// before anything is built.
bool CheckRecord(const SceneObject* campaignParent, const SaveFile& f, const UnitSlots& slots,
                 Checked& c, std::string& error) {
  // Every number within its range and every text within its length, by the one table the
  // writers and the sharing service use too; the units present from the start in slots of
  // the registry they go into, each once.
  error = SaveFileRecordProblem(f);
  if (error.empty()) error = SlotsProblem(f, slots);
  if (!error.empty()) return false;
  c.date = *Date::ParseInvariant(f.Date);  // the check above read it
  if (!f.CustomMission && (!IsPlayerNation(f.PlayerNation) || !IsPlayerNation(f.PlayerNation2))) {
    error = std::string(IsPlayerNation(f.PlayerNation) ? "PlayerNation2" : "PlayerNation") +
            ": must be -2, -1, a nation number or a coalition code";
    return false;
  }
  if (!CheckDiplomacy(f.Diplomacy, error)) return false;
  if (f.IntelLines.size() > static_cast<size_t>(GameLogic::INTEL_LINE_COUNT)) {
    error = "IntelLines: has more than " + std::to_string(GameLogic::INTEL_LINE_COUNT) + " lines";
    return false;
  }
  if (f.CasualtiesTotal.size() == 2) {
    const std::pair<const char*, const std::vector<int>*> pairs[] = {
        {"CasualtiesGround", &f.CasualtiesGround},   {"CasualtiesTanks", &f.CasualtiesTanks},
        {"CasualtiesAircrew", &f.CasualtiesAircrew}, {"CasualtiesAircraft", &f.CasualtiesAircraft},
        {"CasualtiesSailor", &f.CasualtiesSailor},   {"CasualtiesShips", &f.CasualtiesShips},
        {"CasualtiesPOWs", &f.CasualtiesPOWs}};
    for (const auto& [key, v] : pairs)
      if (v->size() != 2) {
        error = std::string(key) + ": must have 2 entries, as CasualtiesTotal has";
        return false;
      }
  }

  if (!f.Locations) {
    error = "Locations: missing";
    return false;
  }
  std::vector<std::string> campaignNames;
  if (!CampaignNames(campaignParent, f.CampaignName, campaignNames, error, c.ownFault))
    return false;
  const std::set<std::string> campaign(campaignNames.begin(), campaignNames.end());
  std::set<std::string> seen;
  const std::vector<LocationSave>& places = *f.Locations;
  for (size_t i = 0; i < places.size(); i++) {
    const LocationSave& l = places[i];
    if (!seen.insert(l.Name).second) {
      error = At("Locations", i, "Name") + ": " + Excerpt(l.Name) + " is listed twice";
      return false;
    }
    if (!CheckLocationRecord(l, "Locations[" + std::to_string(i) + "]", error)) return false;
    c.names.push_back(l.Name);
    c.known.push_back(campaign.count(l.Name) ? l.Name : "");
  }

  // A unit must stand at a location of the file that the campaign has.
  auto checkPlace = [&](const char* list, size_t i, int index) {
    if (index < 0 || index >= static_cast<int>(places.size())) {
      error = At(list, i, "LocationIndex") + ": " + std::to_string(index) +
              " is not a position of Locations (" + std::to_string(places.size()) + " entries)";
      return false;
    }
    if (c.known[static_cast<size_t>(index)].empty()) {
      error = At(list, i, "LocationIndex") + ": the campaign " + Excerpt(f.CampaignName) +
              " has no location " + Excerpt(places[static_cast<size_t>(index)].Name);
      return false;
    }
    return true;
  };
  c.tfTable = slots.TaskForces;

  for (size_t i = 0; i < f.Divisions.size(); i++) {
    const DivisionSave& d = f.Divisions[i];
    if (!checkPlace("Divisions", i, d.LocationIndex) ||
        !CheckDivisionRecord(d, "Divisions[" + std::to_string(i) + "]", error))
      return false;
  }

  std::unordered_map<int, size_t> byShipIndex;
  for (size_t i = 0; i < f.Ships.size(); i++) {
    const ShipSave& s = f.Ships[i];
    if (!CheckShipRecord(s, "Ships[" + std::to_string(i) + "]", error)) return false;
    if (s.ShipIndex >= 0 && !byShipIndex.emplace(s.ShipIndex, i).second) {
      error = At("Ships", i, "ShipIndex") + ": " + std::to_string(s.ShipIndex) + " is used twice";
      return false;
    }
  }

  for (size_t i = 0; i < f.Squadrons.size(); i++) {
    const SquadronSave& s = f.Squadrons[i];
    if (!checkPlace("Squadrons", i, s.LocationIndex) ||
        !CheckSquadronRecord(s, "Squadrons[" + std::to_string(i) + "]", error))
      return false;
    if (s.ID >= 0 && s.CarrierIndex >= 0 && !byShipIndex.count(s.CarrierIndex) &&
        s.CarrierIndex >= static_cast<int>(f.Ships.size())) {
      error = At("Squadrons", i, "CarrierIndex") + ": no ship " + std::to_string(s.CarrierIndex);
      return false;
    }
  }

  for (size_t i = 0; i < f.Taskforces.size(); i++) {
    const TaskforceSave& t = f.Taskforces[i];
    if (!checkPlace("Taskforces", i, t.LocationIndex) ||
        !CheckTaskforceRecord(t, "Taskforces[" + std::to_string(i) + "]", error))
      return false;
  }
  return true;
}

// A group of one unit still to come; only the unit's own kind is set.
template <class U>
ReinforcementGroup OneUnitGroup(int date, std::optional<std::vector<U*>> ReinforcementGroup::*kind,
                                U* unit, bool invasion) {
  ReinforcementGroup g;
  g.ArrivalDate = date;
  g.*kind = std::vector<U*>{unit};
  g.InvasionForce = invasion;
  return g;
}

template <class T>
std::vector<T> PairOr(const std::vector<T>& v, std::array<T, 2> fallback) {
  return v.size() == 2 ? v : std::vector<T>{fallback[0], fallback[1]};
}

// What the unit steps of a load build and hand on to one another.
struct Loading {
  GameLogic& game;
  const SaveFile& f;
  const Checked& c;
  // The game's location for each file location; null for a name the campaign lacks.
  std::vector<Location*> place;
  // One group per unit still to come, in the order the units are read.
  std::vector<ReinforcementGroup> groups;
  // Every squadron and task force made, in file order, whatever its date.
  std::vector<Squadron*> squadrons;
  std::vector<TaskForce*> taskForces;
  // The task forces present from the start, by their ID.
  std::vector<TaskForce*> byId;

  Location* At(int index) const { return place[static_cast<size_t>(index)]; }
};

// The version alert, and for a saved game (not a mission) the sides, difficulty and sandbox
// switch it was played with.
void ApplyGameStart(GameLogic& game, const SaveFile& f) {
  if (f.Version > SaveFile::VERSION && game.ui) game.ui->PostAlert(NEWER_VERSION_ALERT);
  if (game.TutorialCanvas) game.TutorialCanvas->SetActive(false);

  if (!f.CustomMission) {
    SandboxManager::SandboxEnabled = f.Sandbox;
    GameLogic::Difficulty = f.Difficulty;
    SandboxManager::Difficulty = f.Difficulty;
    GameLogic::PlayerTeam = {f.PlayerTeam, f.PlayerTeam2};
    GameLogic::PlayerNation = {f.PlayerNation, f.PlayerNation2};
    GameLogic::PlayerCount = f.PlayerTeam2 < 0 ? 1 : 2;
    SandboxManager::PlayerTeam = GameLogic::PlayerTeam;
  }
  game.isCustomMission = f.CustomMission;
  game.MissionName = f.CustomMissionName;
}

// The campaign set up on the file's own locations, without its order of battle.
LoadResult SetUpCampaign(GameLogic& game, const SaveFile& f, const Checked& c) {
  Log::Info("Creating LocationsInCampaign array");
  // The units come from the file, not from the campaign's order of battle.
  GameLogic::NewGame = false;
  const CampaignSetupResult setup = game.SetCampaign(f.CampaignName, &c.names);
  if (!setup.Ok) return {false, setup.Error};
  if (game.TutorialCanvas) game.TutorialCanvas->SetActive(false);
  return {true, ""};
}

void ApplyDate(GameLogic& game, const SaveFile& f, const Checked& c) {
  Log::Info("Setting up date: " + f.Date);
  game.date = c.date;
  Log::Info("Parsing success, " + game.date.ToInvariantString());
  GameLogic::DateStatic = game.CalculateDateInt(0);
  Log::Info("Set date to " + std::to_string(GameLogic::DateStatic) + " (" +
            Utilities::DateIntToText(GameLogic::DateStatic) + ")");
}

// The file's campaign settings laid over the campaign's, the AI players' share of them, and
// the objectives found by name.
void ApplyCampaignSettings(GameLogic& game, const SaveFile& f) {
  VictoryCondition& v = *game.victory;
  v.RandomizedReinforcements = f.RandomizedReinforcements;
  // A saved game keeps its own flag (it may forbid hostile landings while fleets still move);
  // a mission's flag follows its naval-move switches.
  v.Naval = f.CustomMission ? (f.AxisNavalMoves || f.AlliedNavalMoves) : f.Naval;
  v.NuclearWeapons = f.NuclearWeapons;
  v.HistoricalWarDeclarations = f.HistoricalEvents;
  v.DisplayTimeIncrement = f.DisplayTimeIncrement;
  v.TimeIncrement = f.TimeIncrement;
  game.DisplayTimeIncrement = f.DisplayTimeIncrement;
  game.TimeIncrement = f.TimeIncrement;
  v.VictoryTimeout = f.VictoryTimeout;
  v.TimeoutTeam = f.TimeoutTeam;
  v.AxisTerritoryVictory = f.AxisTerritoryVictory;
  v.AlliedTerritoryVictory = f.AlliedTerritoryVictory;
  v.AlliedIndustryTarget = f.AlliedIndustryTarget;
  v.AxisIndustryTarget = f.AxisIndustryTarget;
  v.AlliedCasualtyTarget = f.AlliedCasualtyTarget;
  v.AxisCasualtyTarget = f.AxisCasualtyTarget;
  v.AIAggression = {f.AxisAIAggression, f.AlliedAIAggression};
  v.AllowNavalMoves = {f.AxisNavalMoves, f.AlliedNavalMoves};
  v.AxisIndustry = f.AxisBaseIndustry;
  v.AlliedIndustry = f.AlliedBaseIndustry;

  if (game.ai) {
    game.ai->SetScenarioAggression(game.ai->team == Teams::AXIS ? v.AIAggression[Teams::AXIS]
                                                                : v.AIAggression[Teams::ALLIED]);
    game.ai->Historical = v.HistoricalWarDeclarations;
  }
  if (game.fai) {
    game.fai->SetScenarioAggression(game.ai && game.ai->team == Teams::AXIS
                                        ? v.AIAggression[Teams::ALLIED]
                                        : v.AIAggression[Teams::AXIS]);
    game.fai->Historical = v.HistoricalWarDeclarations;
  }

  LocationManager& lman = *game.lman;
  auto objectives = [&lman](const std::vector<std::string>& names) {
    std::vector<Location*> found;
    for (const std::string& n : names)
      if (Location* l = lman.GetLocation(n)) found.push_back(l);
    return found;
  };
  v.AlliedMandatory = objectives(f.AlliedMandatory);
  v.AxisMandatory = objectives(f.AxisMandatory);
  v.AlliedOptional = objectives(f.AlliedOptional);
  v.AxisOptional = objectives(f.AxisOptional);
  v.AlliedOptionalsRequired = f.AlliedOptionalsRequired;
  v.AxisOptionalsRequired = f.AxisOptionalsRequired;
}

// Each file location's state onto the campaign's location of the same name; the game's
// location for each file position.
std::vector<Location*> RestoreLocations(GameLogic& game, const SaveFile& f, const Checked& c) {
  LocationManager& lman = *game.lman;
  // By name, so a name the campaign lacks does not shift every later one.
  std::unordered_map<std::string, Location*> byName;
  for (Location* l : lman.location)
    if (l) byName.emplace(l->Name, l);
  std::vector<Location*> place(c.names.size(), nullptr);
  for (size_t i = 0; i < c.names.size(); i++) {
    const auto it = c.known[i].empty() ? byName.end() : byName.find(c.known[i]);
    if (it == byName.end()) {
      Log::Warning("Location not in campaign " + Excerpt(f.CampaignName) + ": " +
                   Excerpt(c.names[i]));
      continue;
    }
    place[i] = it->second;
    Location& l = *it->second;
    const LocationSave& s = (*f.Locations)[i];
    l.Team = s.Team;
    l.SetTeamIcon(s.Team);
    l.IntelLevel = {s.IntelLevel0, s.IntelLevel1};
    l.Nationality = s.Nationality;
    l.Damage = s.Damage;
    l.InfrastructureLevel = s.Infrastructure;
    l.MinesPresent = {s.MinesPresent[0], s.MinesPresent[1]};
    l.MineThreat = {s.MineThreat[0], s.MineThreat[1]};
    if (!s.GuerillaSpawnRate)
      Log::Error(l.Name + " has no GuerrillaSpawnRate array");
    else if (s.GuerillaSpawnRate->size() != 2)
      Log::Error(l.Name + " has GuerrillaSpawnRate array of length " +
                 std::to_string(s.GuerillaSpawnRate->size()));
    else
      l.GuerrillaSpawnRate = {(*s.GuerillaSpawnRate)[0], (*s.GuerillaSpawnRate)[1]};
    if (s.SupplyType != -1) {
      l.SupplyType = s.SupplyType;
      l.SetupSupplyIcon();
    }
    l.SetupDamageIcon();
  }
  return place;
}

void RebuildDivisions(Loading& load) {
  UnitManager& uman = *load.game.uman;
  for (const DivisionSave& s : load.f.Divisions) {
    Division* d = UnitManager::New<Division>(s.Name, load.At(s.LocationIndex), s.Nationality,
                                             DivisionDictionary::DvnType[s.TypeIndex], s.Strength,
                                             s.Armour, s.Guns, false, -1.0f);
    d->Experience = s.Experience;
    d->Entrenchment = s.Entrenchment;
    d->TotalCasualties = s.TotalCasualties;
    d->AIStatic = s.AIStatic;
    d->Morale = s.Morale;
    d->Supply = s.Supply;
    d->ArrivalMessage = s.ArrivalMessage;
    d->Team = Nations::GetTeam(s.Nationality);
    if (s.ArrivalDate == 0) {
      d->Index = s.ID;
      uman.dvn[static_cast<size_t>(s.ID)] = d;
    } else if (s.ArrivalDate > GameLogic::DateStatic) {
      const bool invasion = s.ID != DivisionSave::SCHEDULED_FRIENDLY_ID;
      load.groups.push_back(OneUnitGroup(s.ArrivalDate, &ReinforcementGroup::dvn, d, invasion));
      Log::Info("Added Reinforcement Group for date " + std::to_string(s.ArrivalDate) + " with " +
                d->Name);
    }
  }
}

void RebuildSquadrons(Loading& load) {
  UnitManager& uman = *load.game.uman;
  for (size_t i = 0; i < load.f.Squadrons.size(); i++) {
    const SquadronSave& s = load.f.Squadrons[i];
    Squadron* q = UnitManager::New<Squadron>(s.Name, load.At(s.LocationIndex), s.Nationality,
                                             AircraftDictionary::AcType[s.TypeIndex], s.Strength,
                                             -1.0f, true);
    q->Experience = s.Experience;
    q->Team = Nations::GetTeam(s.Nationality);
    q->TotalKills = s.TotalKills;
    q->TotalShipKills = s.TotalShipKills;
    q->BombTonnage = s.BombTonnage;
    std::string ignored;  // both lists were checked
    DecodeKillList(s.TypeKills, q->TypeKills.data(), AircraftType::AIRCRAFT_TYPE_COUNT, ignored);
    DecodeKillList(s.ShipKills, q->ShipKills.data(), WarshipType::CLASS_COUNT, ignored);
    q->MerchantKills = s.MerchantKills;
    q->MerchantTonnage = s.MerchantTonnage;
    q->ArrivalMessage = s.ArrivalMessage;
    Log::Info(q->Name +
              " loaded, SaveData.Squadrons[i].ArrivalDate: " + std::to_string(s.ArrivalDate));
    if (s.ArrivalDate == 0) {
      q->Index = s.ID;
      uman.sqn[static_cast<size_t>(s.ID)] = q;
    } else if (s.ArrivalDate > GameLogic::DateStatic) {
      load.groups.push_back(OneUnitGroup(s.ArrivalDate, &ReinforcementGroup::sqn, q, true));
    }
    load.squadrons.push_back(q);
  }
}

void RebuildTaskForces(Loading& load) {
  UnitManager& uman = *load.game.uman;
  load.byId.assign(static_cast<size_t>(load.c.tfTable), nullptr);
  for (const TaskforceSave& s : load.f.Taskforces) {
    Location* l = load.At(s.LocationIndex);
    TaskForce* t = UnitManager::New<TaskForce>(l, s.Nationality);
    t->Name = s.Name;
    t->Ships.clear();
    t->Team = Nations::GetTeam(s.Nationality);
    t->ArrivalMessage = s.ArrivalMessage;
    // The template comes back by name, so a second save writes the same record.
    t->Type = s.Type == "NULL" ? nullptr : TaskForceType::GetTaskForceTypeByName(s.Type);
    Log::Info(t->Name +
              " loaded, SaveData.Taskforces[i].ArrivalDate: " + std::to_string(s.ArrivalDate));
    Log::Info(t->Name + " ID is " + std::to_string(s.ID));
    if (s.ArrivalDate == 0) {
      t->Index = s.ID;
      uman.tf[static_cast<size_t>(s.ID)] = t;
      load.byId[static_cast<size_t>(s.ID)] = t;
    } else if (s.ArrivalDate > GameLogic::DateStatic) {
      load.groups.push_back(OneUnitGroup(s.ArrivalDate, &ReinforcementGroup::tf, t, true));
      t->Index = s.ID;
      Log::Info("Added Reinforcement Group for date " + std::to_string(s.ArrivalDate) + " with " +
                t->Name + " index " + std::to_string(t->Index) + " at " + l->Name);
    }
    load.taskForces.push_back(t);
  }
}

void RebuildShips(Loading& load) {
  // The first group's task force for each scheduled number, found once rather than by a walk
  // of every group for every ship.
  std::unordered_map<int, TaskForce*> scheduled;
  for (const ReinforcementGroup& g : load.groups)
    if (g.tf && !g.tf->empty() && (*g.tf)[0]) scheduled.try_emplace((*g.tf)[0]->Index, (*g.tf)[0]);
  for (const ShipSave& s : load.f.Ships) {
    TaskForce* t = nullptr;
    if (s.TaskforceIndex < 0) {
      if (const auto it = scheduled.find(s.TaskforceIndex); it != scheduled.end()) {
        t = it->second;
        Log::Info(s.Name + " is in reinforcement taskforce " + t->Name);
      }
    } else {
      const size_t i = static_cast<size_t>(s.TaskforceIndex);
      t = load.byId[i] ? load.byId[i] : (i < load.taskForces.size() ? load.taskForces[i] : nullptr);
    }
    WarshipType* type = ShipDictionary::ShType[s.TypeIndex];
    Ship* ship = UnitManager::New<Ship>(type, t, s.Name, 0.0f);
    ship->Damage = s.Damage;
    ship->Experience = s.Experience;
    ship->SupplyLevel = s.SupplyLevel;
    std::string ignored;
    DecodeKillList(s.ShipKills, ship->ShipKills.data(), WarshipType::CLASS_COUNT, ignored);
    ship->FlakKills = s.FlakKills;
    ship->MerchantKills = s.MerchantKills;
    ship->MerchantTonnage = s.MerchantTonnage;
    if (t && !ship->IsSunk()) {
      t->Ships.push_back(ship);
      Log::Info("Added " + ship->Name + " to " + t->Name);
      if (Nations::GetTeam(type->Nationality) != t->Team)
        Log::Error(ship->Name + " is on the wrong team (" + t->Name + " at " +
                   (t->Location ? t->Location->Name : std::string()) + ")");
    }
    UnitManager::AddShip(ship);
  }
}

// A squadron aboard a ship of a task force takes it as its carrier; one aboard a ship of none
// leaves the game.
void BoardCarriers(Loading& load) {
  UnitManager& uman = *load.game.uman;
  std::unordered_map<int, size_t> position;
  for (size_t i = 0; i < load.f.Ships.size(); i++)
    if (load.f.Ships[i].ShipIndex >= 0) position.emplace(load.f.Ships[i].ShipIndex, i);
  for (size_t i = 0; i < load.f.Squadrons.size(); i++) {
    const SquadronSave& s = load.f.Squadrons[i];
    if (s.CarrierIndex < 0 || s.ID < 0) continue;
    const auto it = position.find(s.CarrierIndex);
    const size_t p = it != position.end() ? it->second : static_cast<size_t>(s.CarrierIndex);
    Ship* host = UnitManager::Ships[p];
    if (host->TaskForce) {
      load.squadrons[i]->Carrier = host;
    } else if (s.ID < static_cast<int>(uman.sqn.size()) &&
               uman.sqn[static_cast<size_t>(s.ID)] == load.squadrons[i]) {
      // A squadron aboard a ship of no task force leaves the game. Only its own slot is
      // emptied: a squadron still to come may carry the number of another's slot.
      uman.sqn[static_cast<size_t>(s.ID)] = nullptr;
    }
  }
}

void RestoreTotals(GameLogic& game, const SaveFile& f) {
  const std::vector<int> industry = PairOr(f.IndustryScore, {500, 500});
  game.IndustryScore = {industry[0], industry[1]};
  const std::vector<int> saved = PairOr(f.SavedIndustryPoints, {0, 0});
  game.SavedIndustryPoints = {saved[0], saved[1]};
  if (f.IndustryDamageTotal.size() == 2)
    game.IndustryDamageTotal = {f.IndustryDamageTotal[0], f.IndustryDamageTotal[1]};
  const std::vector<int> sandbox = PairOr(f.SandboxIndustry, {500, 500});
  SandboxManager::AxisIndustry = sandbox[0];
  SandboxManager::AlliedIndustry = sandbox[1];
  auto pair = [&f](const std::vector<int>& v) {
    return f.CasualtiesTotal.size() == 2 ? std::array<int, 2>{v[0], v[1]}
                                         : std::array<int, 2>{0, 0};
  };
  game.TotalCasualties = pair(f.CasualtiesTotal);
  game.GroundCasualties = pair(f.CasualtiesGround);
  game.TankCasualties = pair(f.CasualtiesTanks);
  game.AircrewCasualties = pair(f.CasualtiesAircrew);
  game.AircraftCasualties = pair(f.CasualtiesAircraft);
  game.SailorCasualties = pair(f.CasualtiesSailor);
  game.ShipCasualties = pair(f.CasualtiesShips);
  game.PoWCasualties = pair(f.CasualtiesPOWs);
  game.IntelLines.fill("");
  std::copy(f.IntelLines.begin(), f.IntelLines.end(), game.IntelLines.begin());
  for (size_t n = 0; n < f.Diplomacy.size(); n++) Nations::DiplomaticStatus[n] = f.Diplomacy[n];
}

// Lays a checked record onto the game, in the order a loaded game is built.
LoadResult Apply(GameLogic& game, const SaveFile& f, const Checked& c) {
  ApplyGameStart(game, f);
  if (const LoadResult setup = SetUpCampaign(game, f, c); !setup.Ok) return setup;
  ApplyDate(game, f, c);
  ApplyCampaignSettings(game, f);

  Loading load{game, f, c, RestoreLocations(game, f, c), {}, {}, {}, {}};
  UnitManager& uman = *game.uman;
  uman.PrepareLoadedTables();
  RebuildDivisions(load);
  RebuildSquadrons(load);
  UnitManager::ResetWarships();
  RebuildTaskForces(load);
  RebuildShips(load);
  BoardCarriers(load);
  uman.Reinforcements = std::move(load.groups);
  uman.RecountAfterLoad();

  RestoreTotals(game, f);
  return {true, ""};
}

}  // namespace

RecordProblem SaveFileRecordFault(const SaveFile& f) {
  if (RecordProblem problem = SaveFileLimitsFault(f); !problem.Ok()) return problem;
  // A date that does not read would start the game on some other day, its time-out and its
  // arrivals with it.
  if (!Date::ParseInvariant(f.Date))
    return {RecordFault::BadDate, "Date",
            "Date: \"" + Excerpt(f.Date) + "\" is not a date (month/day/year hh:mm:ss)"};
  return {};
}

std::string SaveFileRecordProblem(const SaveFile& f) { return SaveFileRecordFault(f).Message; }

LoadResult LoadSaveText(GameLogic& game, std::string_view text) {
  if (!game.lman || !game.uman) return {false, "No registries to load the game into"};
  const SaveFileReadResult read = SaveFileFromText(text);
  if (!read.Ok) return {false, read.Error};
  Checked checked;
  std::string error;
  // The tables the units go into are the registry's own.
  const UnitSlots slots{UnitManager::MAX_DVNS, UnitManager::MAX_SQNS, UnitManager::MAX_TFS};
  if (!CheckRecord(game.CampaignParent, read.File, slots, checked, error)) return {false, error};
  return Apply(game, read.File, checked);
}

LoadResult CheckSaveText(std::string_view text) {
  const SaveFileReadResult read = SaveFileFromText(text);
  if (!read.Ok) return {false, read.Error};
  Checked checked;
  std::string error;
  if (!CheckRecord(nullptr, read.File, UnitSlots{}, checked, error))
    return {false, error, checked.ownFault};
  return {true, ""};
}

LoadResult CheckSharedMission(std::string_view text, SaveFile* record) {
  SaveFileReadResult read = SaveFileFromText(text, JsonLimits{MaxSharedMissionValues(text.size())});
  if (!read.Ok) return {false, read.Error};
  if (!read.File.CustomMission) return {false, "it is a saved game, not a mission"};
  Checked checked;
  std::string error;
  if (!CheckRecord(nullptr, read.File, UnitSlots{}, checked, error))
    return {false, error, checked.ownFault};
  if (record) *record = std::move(read.File);
  return {true, ""};
}

LoadResult GameLogic::LoadEncodedFile() {
  std::string why;
  const std::optional<std::string> text = Files::ReadAllText(LoadFile, MAX_SAVE_TEXT_BYTES, &why);
  LoadResult r = text ? LoadSaveText(*this, *text) : LoadResult{false, Files::ReadFailure(why)};
  if (!r.Ok) {
    r.Error = LoadFile + ": " + r.Error;
    Log::Error("Not loaded: " + r.Error);
  }
  return r;
}

}  // namespace ironstrait

/*
 * Takes one save record, overwrites its quantities with the limits from GameLimits and fills its
 * texts out to the lengths from SaveLimits, then returns the result. Mission settings and side
 * totals come first, then locations, divisions, squadrons, task forces and ships. The two helpers
 * supply the text padding and the encoded kill lists. Existing entries are edited in place, so the
 * number of units and places stays what it was.
 */
#include "harness/extreme_mission.h"

#include "engine/save_limits.h"
#include "world/aircraft_type.h"
#include "world/game_limits.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

using L = GameLimits;
using S = SaveLimits;

// A name made as long as its field takes, keeping its start so the units stay told apart.
void Longest(std::string& name, size_t bytes) {
  // Cutting comes first, so resize has only padding left to do: with a limit of 8, "Yamato"
  // becomes "YamatoWW" and a 12-byte name loses its last 4 bytes.
  name = name.substr(0, bytes);
  name.resize(bytes, 'W');
}

// Builds one counter per class, each at MAX_COUNT, and encodes them; `classes` must be the size of
// the table the list counts by, aircraft types or ship classes.
std::string FullKillList(int classes) {
  std::vector<int32_t> counts(static_cast<size_t>(classes), L::MAX_COUNT);
  return EncodeKillList(counts.data(), classes);
}

}  // namespace

SaveFile ExtremeMission(SaveFile f) {
  f.CustomMission = true;
  f.Version = SaveFile::VERSION;
  Longest(f.CustomMissionName, S::MAX_MISSION_NAME);
  Longest(f.CustomMissionDescription, S::MAX_MISSION_DESCRIPTION);
  f.AlliedAIAggression = f.AxisAIAggression = L::MAX_AGGRESSION;
  f.AxisBaseIndustry = f.AlliedBaseIndustry = L::MAX_BASE_INDUSTRY;
  // Nobody wins: the totals start at their bounds, so any target would be met at once, and a
  // game played to show the bounds hold must go on for as many turns as it is asked.
  f.AlliedCasualtyTarget = f.AxisCasualtyTarget = 0;
  f.AlliedIndustryTarget = f.AxisIndustryTarget = 0;
  f.AxisTerritoryVictory = f.AlliedTerritoryVictory = false;
  f.VictoryTimeout = L::LAST_MONTH;
  f.IndustryScore = {L::MAX_INDUSTRY_SCORE, L::MAX_INDUSTRY_SCORE};
  f.SavedIndustryPoints = {L::MAX_INDUSTRY_POINTS, L::MAX_INDUSTRY_POINTS};
  f.SandboxIndustry = {L::MAX_BASE_INDUSTRY, L::MAX_BASE_INDUSTRY};
  f.IndustryDamageTotal = {L::MAX_INDUSTRY_DAMAGE, L::MAX_INDUSTRY_DAMAGE};
  // The list holds addresses, so each assignment replaces the vector inside `f`, whatever its
  // length was, with two entries.
  for (std::vector<int>* pair :
       {&f.CasualtiesTotal, &f.CasualtiesGround, &f.CasualtiesTanks, &f.CasualtiesAircrew,
        &f.CasualtiesAircraft, &f.CasualtiesSailor, &f.CasualtiesShips, &f.CasualtiesPOWs})
    *pair = {L::MAX_COUNT, L::MAX_COUNT};
  // An empty line stays empty, so the padding adds no intelligence message that the game did not
  // have.
  for (std::string& line : f.IntelLines)
    if (!line.empty()) Longest(line, S::MAX_INTEL_LINE);

  if (f.Locations)
    for (LocationSave& l : *f.Locations) {
      l.IntelLevel0 = l.IntelLevel1 = L::MAX_INTEL;
      l.Infrastructure = L::MAX_PERCENT;
      l.GuerillaSpawnRate = std::vector<float>{L::MAX_PERCENT, L::MAX_PERCENT};
      l.MinesPresent = {L::MAX_MINES, L::MAX_MINES};
      l.MineThreat = {L::MAX_MINE_THREAT, L::MAX_MINE_THREAT};
    }
  for (DivisionSave& d : f.Divisions) {
    Longest(d.Name, S::MAX_UNIT_NAME);
    d.Strength = L::MAX_DIVISION_STRENGTH;
    d.Armour = L::MAX_DIVISION_ARMOUR;
    d.Guns = L::MAX_DIVISION_GUNS;
    d.Experience = L::MAX_EXPERIENCE;
    d.Entrenchment = d.Morale = L::MAX_RATING;
    d.Supply = L::MAX_DIVISION_SUPPLY;
    d.TotalCasualties = L::MAX_COUNT;
    // Padded even when empty, unlike the intel lines: a division without a message comes out with
    // one of full length.
    Longest(d.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
  }
  for (SquadronSave& s : f.Squadrons) {
    Longest(s.Name, S::MAX_UNIT_NAME);
    s.Strength = L::MAX_SQUADRON_STRENGTH;
    s.Experience = L::MAX_EXPERIENCE;
    s.TotalKills = s.TotalShipKills = s.MerchantKills = s.MerchantTonnage = L::MAX_COUNT;
    s.BombTonnage = static_cast<float>(L::MAX_COUNT);
    s.TypeKills = FullKillList(AircraftType::AIRCRAFT_TYPE_COUNT);
    s.ShipKills = FullKillList(WarshipType::CLASS_COUNT);
    Longest(s.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
  }
  for (TaskforceSave& t : f.Taskforces) {
    Longest(t.Name, S::MAX_UNIT_NAME);
    Longest(t.ArrivalMessage, S::MAX_ARRIVAL_MESSAGE);
  }
  for (ShipSave& s : f.Ships) {
    Longest(s.Name, S::MAX_UNIT_NAME);
    s.Experience = L::MAX_SHIP_EXPERIENCE;
    s.SupplyLevel = L::MAX_PERCENT;
    s.FlakKills = s.MerchantKills = s.MerchantTonnage = L::MAX_COUNT;
    s.ShipKills = FullKillList(WarshipType::CLASS_COUNT);
  }
  return f;
}

}  // namespace ironstrait

/*
 * Turns the editor's mission content into a save record written to disk, and reads such a record
 * back into the editor. Writing goes from settings through included locations to divisions, task
 * forces, ships and squadrons, because each later group refers to earlier ones by number. Reading
 * makes its refusals first, then works entry by entry, so a bad entry costs a skip line rather
 * than the whole mission. Both directions also use state outside the mission content: the ships
 * held by UnitManager and the diplomacy table in Nations. Settings and unit tables are built aside
 * and handed over at the end of a read, while map locations are changed in place.
 */
#include "editor/mission_file.h"

#include <cmath>
#include <unordered_map>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/save_limits.h"
#include "engine/save_record_checks.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/task_force_type.h"
#include "world/teams.h"
#include "world/unit_manager.h"

namespace ironstrait {

namespace {

// Months count from 1 for January 1900, so the subtraction keeps December in its own year: 12
// gives 1900, 13 gives 1901. Read does the reverse with 12 * (year - 1900) + month; January 1950
// is 601, and (601 - 1) / 12 + 1900 is 1950 again.
int YearOf(int dateInt) { return (dateInt - 1) / 12 + 1900; }
// The remainder runs from 0 to 11 and the added 1 makes it a calendar month: 612 gives 611 % 12 +
// 1 = 12, December.
int MonthOf(int dateInt) { return (dateInt - 1) % 12 + 1; }

// A unit's arrival month as written: 0 for one present at the start.
int ArrivalAsWritten(int arrival, int start) { return arrival > start ? arrival : 0; }

// Null entries are passed over, so the result can be shorter than the list and positions in the
// two need not match.
std::vector<std::string> Names(const std::vector<Location*>& list) {
  std::vector<std::string> names;
  for (const Location* l : list)
    if (l) names.push_back(l->Name);
  return names;
}

// Names an entry by its place in the file, for instance Where("Ships", 3) gives "Ships[3]", so
// that a skip line can be matched to the text.
std::string Where(const char* list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// Collects the skip lines of a read: each is logged as it happens.
struct Skips {
  // Refers to the list inside the ReadResult, so lines reach the caller as they are added; a Skips
  // must not outlive that result.
  std::vector<std::string>& lines;
  void Add(const std::string& why) {
    const std::string line = "Mission file: skipped " + why;
    Log::Warning(line);
    lines.push_back(line);
  }
};

// The list under `key` taken out of the whole record, so that one bad entry cannot refuse
// the rest: each entry is then read on its own.
Json TakeList(Json& record, const char* key) {
  // A missing key is not added to the record; the caller simply gets an empty list.
  if (!record.contains(key)) return Json::array();
  Json list = std::move(record[key]);
  // Leaves an empty array in place of the entries, so the later read of the whole record still
  // meets a list under this key.
  record[key] = Json::array();
  // A value of another kind, such as a number or text, counts as an empty list and leaves no skip
  // line.
  return list.is_array() ? list : Json::array();
}

// Pairs each record that reads with its index in the file. Entries that fail leave gaps in those
// indexes, so with entry 1 bad the result holds 0 and 2; later steps use the index for messages
// and to match squadrons to their records.
template <class Record>
std::vector<std::pair<size_t, Record>> ReadEntries(const Json& list, const char* key, size_t limit,
                                                   Skips& skips) {
  std::vector<std::pair<size_t, Record>> out;
  // A list over the limit is dropped whole with one skip line, before any entry is converted; a
  // list of exactly the limit is read.
  if (list.size() > limit) {
    skips.Add(std::string(key) + ": " + std::to_string(list.size()) + " entries, more than " +
              std::to_string(limit));
    return out;
  }
  for (size_t i = 0; i < list.size(); i++) {
    Record r;
    std::string error;
    if (from_json(list[i], r, error))
      out.emplace_back(i, std::move(r));
    else
      skips.Add(Where(key, i) + ": " + error);
  }
  return out;
}

// Keeps the order of the names and drops those the map does not know, without a skip line.
std::vector<Location*> FindAll(const std::vector<std::string>& names,
                               const std::unordered_map<std::string, Location*>& byName) {
  std::vector<Location*> out;
  for (const std::string& n : names)
    if (auto it = byName.find(n); it != byName.end()) out.push_back(it->second);
  return out;
}

// Both ends are allowed. A refused value leaves a skip line, and callers assign only on true, so
// the setting keeps what it had before the read.
template <class T>
bool InRange(const char* key, T value, T lo, T hi, Skips& skips) {
  if (value >= lo && value <= hi) return true;
  skips.Add(std::string(key) + ": " + std::to_string(value) + " is outside " + std::to_string(lo) +
            " to " + std::to_string(hi));
  return false;
}

}  // namespace

// An empty name falls back to one made from the date. The file path and the name inside the record
// both come through here, so they agree as long as the same date is passed.
std::string MissionFile::GetMissionName(const MissionSettings& s, const Date& now) {
  return s.Name.empty() ? DefaultMissionName(now) : s.Name;
}

std::string MissionFile::GetFileName(const MissionSettings& s, const Date& now) {
  return MissionFilePath(GetMissionName(s, now));
}

// Takes the content by non-const reference because it changes it: the required-optionals counts
// may be set to 0 and locationIndexInCampaign is rebuilt. Units come from the tables, but ships
// come from UnitManager::Ships.
SaveFile MissionFile::Build(MissionContent& m, const Date& now) {
  MissionSettings& s = m.Settings;
  const EditorUnitTables& u = m.Units;
  SaveFile f;
  f.CustomMissionName = GetMissionName(s, now);
  f.CustomMissionDescription = s.Description;
  f.CustomMission = true;
  f.Version = VERSION;
  f.Sandbox = false;
  f.CampaignName = s.CampaignName;
  f.Difficulty = 1;
  f.VictoryState = 0;
  f.Naval = true;
  f.RandomizedReinforcements = s.RandomizedReinforcements;
  f.NuclearWeapons = s.NuclearWeapons;
  f.HistoricalEvents = s.HistoricalEvents;
  f.AlliedAIAggression = s.AlliedAIAggression;
  f.AxisAIAggression = s.AxisAIAggression;
  f.DisplayTimeIncrement = s.TurnLength;
  f.TimeIncrement = s.TurnLength;
  f.VictoryTimeout = s.VictoryTimeout;
  f.TimeoutTeam = s.TimeoutTeam;
  f.AxisBaseIndustry = s.AxisBaseIndustry;
  f.AlliedBaseIndustry = s.AlliedBaseIndustry;
  f.AxisTerritoryVictory = !s.AxisMandatory.empty() || !s.AxisOptional.empty();
  f.AlliedTerritoryVictory = !s.AlliedMandatory.empty() || !s.AlliedOptional.empty();
  f.AxisMandatory = Names(s.AxisMandatory);
  f.AxisOptional = Names(s.AxisOptional);
  f.AlliedMandatory = Names(s.AlliedMandatory);
  f.AlliedOptional = Names(s.AlliedOptional);
  // With no optional locations, a required count above 0 could not be met. The zero goes into the
  // editor's settings as well as the record.
  if (s.AxisOptional.empty()) s.AxisOptionalsRequired = 0;
  if (s.AlliedOptional.empty()) s.AlliedOptionalsRequired = 0;
  f.AxisOptionalsRequired = s.AxisOptionalsRequired;
  f.AlliedOptionalsRequired = s.AlliedOptionalsRequired;
  f.AlliedCasualtyTarget = s.AlliedCasualtyTarget;
  f.AxisCasualtyTarget = s.AxisCasualtyTarget;
  f.AlliedIndustryTarget = s.AlliedIndustryTarget;
  f.AxisIndustryTarget = s.AxisIndustryTarget;
  f.AxisNavalMoves = s.AllowNavalMoves[Teams::AXIS];
  f.AlliedNavalMoves = s.AllowNavalMoves[Teams::ALLIED];
  Log::Info("DateInt: " + std::to_string(s.DateInt));
  Log::Info("Date: " + std::to_string(YearOf(s.DateInt)) + " " +
            std::to_string(MonthOf(s.DateInt)));
  // The start is kept to the month, so the day is always written as 1; Read takes only the year
  // and month from it.
  f.Date = SaveDateText(Date::Make(YearOf(s.DateInt), MonthOf(s.DateInt), 1));
  f.DateModified = SaveDateText(now);
  f.LocationCount = 0;
  f.IndustryScore = {s.AxisBaseIndustry, s.AlliedBaseIndustry};
  f.Diplomacy.assign(Nations::DiplomaticStatus.begin(), Nations::DiplomaticStatus.end());

  // Locations: numbered among the included ones, in map order.
  std::unordered_map<const Location*, int> number;
  // Every location starts at -1, meaning not in the mission, and only included ones get a number
  // below. With three locations and the middle one switched off, the result is 0, -1, 1.
  m.locationIndexInCampaign.assign(m.location.size(), -1);
  std::vector<LocationSave> places;
  for (size_t i = 0; i < m.location.size(); i++) {
    Location* l = m.location[i];
    if (!l || i >= m.locationEnabled.size() || !m.locationEnabled[i]) continue;
    const int n = static_cast<int>(places.size());
    m.locationIndexInCampaign[i] = n;
    number.emplace(l, n);
    LocationSave r;
    r.Name = l->Name;
    r.Team = l->Team;
    r.Index = n;
    // The owning side starts with 500 and the other with 0; a location whose team is neither gets
    // 0 for both.
    r.IntelLevel0 = l->Team == Teams::AXIS ? 500.0f : 0.0f;
    r.IntelLevel1 = l->Team == Teams::ALLIED ? 500.0f : 0.0f;
    r.GuerillaSpawnRate = std::vector<float>{l->GuerrillaSpawnRate[0], l->GuerrillaSpawnRate[1]};
    r.Nationality = l->Nationality;
    r.Damage = l->Damage;
    r.Infrastructure = 50;
    r.SupplyType = l->SupplyType;
    places.push_back(std::move(r));
  }
  f.Locations = std::move(places);
  // Gives -1 for a null location as well as for one left out, since neither is ever put in the
  // map. The unit loops use this single test to drop units that have no place in the mission.
  auto numberOf = [&](const Location* l) {
    const auto it = number.find(l);
    return it == number.end() ? -1 : it->second;
  };

  for (size_t i = 0; i < u.dvn.size(); i++) {
    const Division* d = u.dvn[i];
    if (!d || numberOf(d->Location) < 0) continue;
    DivisionSave r;
    // The ID is the slot in the editor's table, not the position in the written list, so empty
    // slots leave gaps in the IDs and Read can put each division back in the same slot.
    r.ID = static_cast<int>(i);
    r.Name = d->Name;
    r.LocationIndex = numberOf(d->Location);
    r.Nationality = d->Nationality;
    r.TypeIndex = d->Type ? d->Type->Index : 0;
    r.Strength = d->Strength;
    r.Armour = d->Armour;
    r.Guns = d->Guns;
    r.Experience = d->Experience;
    r.Entrenchment = d->Entrenchment;
    r.TotalCasualties = d->TotalCasualties;
    r.AIStatic = d->AIStatic;
    r.Morale = d->Morale;
    r.Supply = d->Supply;
    // The arrival tables run parallel to the unit tables and share the slot number. With a start
    // month of 601, an arrival of 601 or earlier is written as 0 and 604 is written as 604.
    r.ArrivalDate = ArrivalAsWritten(u.DivisionArrivalDate[i], s.DateInt);
    r.ArrivalMessage = d->ArrivalMessage.value_or("");
    Log::Info("Saving division " + d->Name + " of type " + std::to_string(r.TypeIndex) + " (" +
              (d->Type ? d->Type->Name : std::string("none")) + ")");
    f.Divisions.push_back(std::move(r));
  }

  // Task forces before the squadrons: the ships written are numbered by their place among the
  // written ships, never by their place in the editor's ship list, where removals leave gaps
  // and a later ship can reuse a number. So each carrier number names one ship.
  std::unordered_map<const TaskForce*, int> writtenTaskForce;
  for (size_t i = 0; i < u.tf.size(); i++) {
    const TaskForce* t = u.tf[i];
    if (!t || numberOf(t->Location) < 0) continue;
    TaskforceSave r;
    r.ID = static_cast<int>(i);
    r.Name = t->Name;
    r.LocationIndex = numberOf(t->Location);
    r.Nationality = t->Nationality;
    // The text "NULL" stands for a task force without a type; Read turns the same text back into a
    // null pointer.
    r.Type = t->Type ? t->Type->Name : "NULL";
    r.ArrivalDate = ArrivalAsWritten(u.TaskForceArrivalDate[i], s.DateInt);
    r.ArrivalMessage = t->ArrivalMessage.value_or("");
    // Keeps the slot number, which is also the ID written above, so a ship's TaskforceIndex names
    // an ID. If slots 0 and 3 are written, ships of the second carry 3, not 1.
    writtenTaskForce.emplace(t, static_cast<int>(i));
    f.Taskforces.push_back(std::move(r));
  }
  std::unordered_map<const Ship*, int> shipNumber;
  for (const Ship* sh : UnitManager::Ships) {
    // A ship is written only if it has a type and belongs to a task force written above; the rest
    // are passed over without a message.
    if (!sh || !sh->Type || !sh->TaskForce) continue;
    const auto it = writtenTaskForce.find(sh->TaskForce);
    if (it == writtenTaskForce.end()) continue;
    // A mismatch between the ship's nation and its task force's team is only logged; the ship is
    // still written.
    if (Nations::GetTeam(sh->Type->Nationality) != sh->TaskForce->Team)
      Log::Error(sh->Name + " is in invalid taskforce " + std::to_string(it->second));
    ShipSave r;
    r.TypeIndex = sh->Type->DictionaryIndex;
    r.Name = sh->Name;
    r.TaskforceIndex = it->second;
    r.Damage = sh->Damage;
    r.Experience = sh->Experience;
    r.ShipKills = EncodeKillList(sh->ShipKills.data(), WarshipType::CLASS_COUNT);
    r.FlakKills = sh->FlakKills;
    r.MerchantKills = sh->MerchantKills;
    r.MerchantTonnage = sh->MerchantTonnage;
    // Taken before the push, so the first ship written gets 0 and the number equals its position
    // in f.Ships. The squadron loop looks it up through shipNumber.
    r.ShipIndex = static_cast<int>(f.Ships.size());
    shipNumber.emplace(sh, r.ShipIndex);
    Log::Info("Saving ship " + sh->Name);
    f.Ships.push_back(std::move(r));
  }

  for (size_t i = 0; i < u.sqn.size(); i++) {
    const Squadron* q = u.sqn[i];
    if (!q || numberOf(q->Location) < 0) continue;
    SquadronSave r;
    r.ID = static_cast<int>(i);
    r.Name = q->Name;
    r.LocationIndex = numberOf(q->Location);
    r.Nationality = q->Nationality;
    r.TypeIndex = q->Type ? q->Type->DictionaryIndex : 0;
    r.Strength = q->Strength;
    r.CarrierIndex = -1;
    int arrival = u.SquadronArrivalDate[i];
    // A squadron aboard ship arrives with its carrier's task force, whatever its own table entry
    // says: with a start of 601, a squadron entry of 0 and a task force entry of 605, it is
    // written as 605. If the task force's index lies outside the table, the squadron's own month
    // is used.
    if (q->Carrier) {
      const auto ship = shipNumber.find(q->Carrier);
      if (ship == shipNumber.end()) {
        // Its carrier is not in the file: written ashore at sea it would fly from nowhere.
        Log::Warning("Squadron " + q->Name + " left out: its carrier is not written");
        continue;
      }
      r.CarrierIndex = ship->second;
      if (q->Carrier->TaskForce && q->Carrier->TaskForce->Index >= 0 &&
          q->Carrier->TaskForce->Index < static_cast<int>(u.TaskForceArrivalDate.size()))
        arrival = u.TaskForceArrivalDate[static_cast<size_t>(q->Carrier->TaskForce->Index)];
    }
    r.Experience = q->Experience;
    r.TotalKills = q->TotalKills;
    r.TypeKills = EncodeKillList(q->TypeKills.data(), AircraftType::AIRCRAFT_TYPE_COUNT);
    r.TotalShipKills = q->TotalShipKills;
    r.ShipKills = EncodeKillList(q->ShipKills.data(), WarshipType::CLASS_COUNT);
    r.MerchantKills = q->MerchantKills;
    r.MerchantTonnage = q->MerchantTonnage;
    r.BombTonnage = q->BombTonnage;
    r.ArrivalDate = ArrivalAsWritten(arrival, s.DateInt);
    r.ArrivalMessage = q->ArrivalMessage.value_or("");
    f.Squadrons.push_back(std::move(r));
  }
  return f;
}

// Gives one of three outcomes: the file exists and may not be replaced, the file was written, or a
// fault with its message. The record is checked for size and for values before the disk is
// touched, so a mission that fails either check leaves an existing file as it was.
MissionFile::WriteResult MissionFile::Write(MissionContent& m, const Date& now,
                                            bool replaceExisting) {
  WriteResult result;
  result.Path = GetFileName(m.Settings, now);
  std::string shipList = "SHIPLIST: ";
  for (const Ship* sh : UnitManager::Ships)
    if (sh) shipList += sh->Name + ", ";
  Log::Info(shipList);
  // Comes before Build, so a refusal here leaves the editor's content unchanged and sets neither
  // an error text nor a fault; the caller can ask and call again with replaceExisting true.
  if (!replaceExisting && Files::Exists(result.Path)) {
    result.status = WriteResult::Status::Exists;
    return result;
  }
  const SaveFile record = Build(m, now);
  const std::string text = SaveFileToText(record);
  std::string why;
  int error = 0;
  // The size is measured on the finished text, which is why the record is turned into text before
  // any check.
  if (const std::string over = SaveFileOverLimits(record, text.size()); !over.empty()) {
    result.Error = "The mission is too large to save (" + over + ")";
    result.Fault = SaveFault::TooLarge;
  } else if (const std::string out = SaveFileLimitsProblem(record); !out.empty()) {
    result.Error = "The mission holds a value a mission file cannot keep (" + out + ")";
    result.Fault = SaveFault::BadValue;
  } else if (!Files::WriteAllText(result.Path, text, &why, &error)) {
    result.Error = "Could not write the mission file " + result.Path + ": " + why;
    result.Fault = WriteFault(error);
  } else {
    Log::Info("Saving to " + result.Path);
    result.status = WriteResult::Status::Written;
    return result;
  }
  // The player is told in a line of their own words; the whole of it, the path and the
  // system's reason, is in the log even while the screen keeps it switched off.
  Log::ToldError("The mission could not be saved: " + result.Error);
  return result;
}

// Every refusal of the whole file comes before the first change to the mission, so a result
// without Ok leaves m as it was. Past that point nothing stops the read: bad values and entries
// become skip lines and the result is Ok.
MissionFile::ReadResult MissionFile::Read(std::string_view text, MissionContent& m) {
  ReadResult result;
  // Tested before parsing, so that no work or memory is spent on an oversized text.
  if (text.size() > MAX_SAVE_TEXT_BYTES) {
    result.Error =
        "The mission file is larger than " + std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes";
    return result;
  }
  JsonParseResult parsed = ParseJson(text);
  // Text that does not parse reports the parser's own message; text that parses but holds
  // something other than an object, such as a bare list, gets the fixed one.
  if (!parsed.Ok || !parsed.Value.is_object()) {
    result.Error = parsed.Ok ? "The mission file is not a record" : parsed.Error;
    return result;
  }
  Json& whole = parsed.Value;
  // The five lists must be taken out before from_json reads the rest below, or one bad unit would
  // refuse the whole mission.
  const Json locationList = TakeList(whole, "Locations");
  const Json divisionList = TakeList(whole, "Divisions");
  const Json squadronList = TakeList(whole, "Squadrons");
  const Json taskforceList = TakeList(whole, "Taskforces");
  const Json shipList = TakeList(whole, "Ships");
  SaveFile f;
  if (std::string error; !from_json(whole, f, error)) {
    result.Error = "The mission file cannot be read: " + error;
    return result;
  }

  Skips skips{result.Skipped};
  // Work goes on in a copy of the present settings, so a value refused below keeps its present
  // setting.
  MissionSettings s = m.Settings;
  s.Name = f.CustomMissionName;
  s.Description = f.CustomMissionDescription;
  s.CampaignName = f.CampaignName;
  if (f.Version > VERSION) result.Alerts.push_back(NEWER_VERSION_ALERT);

  // Time-out, and with it the years the lists offer.
  using L = GameLimits;
  // The earliest month allowed is January of MinYear; for a MinYear of 1939 that is 12 * 39 + 1 =
  // 469.
  const int firstMonth = 12 * (s.MinYear - 1900) + 1;
  if (InRange("VictoryTimeout", f.VictoryTimeout, firstMonth, L::LAST_MONTH, skips)) {
    s.VictoryTimeout = f.VictoryTimeout;
    // Only a quotient above 45 moves MaxYear: 565, January 1947, gives 47 and so 1947, while 540
    // gives 45 and leaves it alone. This has to happen before the start date is checked against
    // MaxYear further down.
    if (f.VictoryTimeout / 12 > 45) s.MaxYear = f.VictoryTimeout / 12 + 1900;
  }
  s.RandomizedReinforcements = f.RandomizedReinforcements;
  if (InRange("TimeoutTeam", f.TimeoutTeam, 0, 1, skips)) s.TimeoutTeam = f.TimeoutTeam;
  if (InRange("TimeIncrement", f.TimeIncrement, 1, 366, skips)) s.TurnLength = f.TimeIncrement;

  // Locations by name; each found one is included and numbered in file order.
  std::unordered_map<std::string, Location*> byName;
  // If two map locations share a name, emplace keeps the first.
  for (Location* l : m.location)
    if (l) byName.emplace(l->Name, l);
  // Starts with everything switched off, so a map location that the file does not name is out of
  // the mission after the read.
  std::vector<bool> enabled(m.location.size(), false);
  std::vector<int> numbers(m.location.size(), -1);
  // The location each number stands for; null for a record skipped as bad, so that the units
  // placed there are left out rather than moved to the next location.
  std::vector<Location*> numbered;
  for (const auto& [i, r] :
       ReadEntries<LocationSave>(locationList, "Locations", MAX_FILE_LOCATIONS, skips)) {
    const auto it = byName.find(r.Name);
    if (it == byName.end()) continue;
    std::string error;
    if (!CheckLocationRecord(r, Where("Locations", i), error)) {
      skips.Add(error);
      numbered.push_back(nullptr);
      continue;
    }
    Location* l = it->second;
    l->Team = r.Team;
    l->Nationality = r.Nationality;
    l->Damage = r.Damage;
    // A supply type of -1 leaves the location's present supply type and icons alone.
    if (r.SupplyType != -1) {
      l->SupplyType = r.SupplyType;
      l->SetupSupplyIcon();
      l->SetupDamageIcon();
    }
    // The two rates are taken together or not at all: one value outside the range keeps both old
    // ones. A missing list, or one without exactly two values, is passed over without a skip line.
    if (r.GuerillaSpawnRate && r.GuerillaSpawnRate->size() == 2) {
      const float axis = (*r.GuerillaSpawnRate)[0], allied = (*r.GuerillaSpawnRate)[1];
      if (axis >= L::MIN_PERCENT && axis <= L::MAX_PERCENT && allied >= L::MIN_PERCENT &&
          allied <= L::MAX_PERCENT)
        l->GuerrillaSpawnRate = {axis, allied};
      else
        skips.Add(Where("Locations", i) + ".GuerillaSpawnRate: outside 0 to 100");
    }
    const size_t at = static_cast<size_t>(l->LocationManagerIndex);
    // The index is trusted only if that position of the map list really holds this location; a
    // negative index becomes a huge size_t and fails the first test.
    if (at < enabled.size() && m.location[at] == l) {
      enabled[at] = true;
      numbers[at] = static_cast<int>(numbered.size());
    }
    numbered.push_back(l);
  }
  // Null covers both a number outside the list and a location whose record was refused, so callers
  // need one test for either.
  auto placeOf = [&](int number) -> Location* {
    if (number < 0 || number >= static_cast<int>(numbered.size())) return nullptr;
    return numbered[static_cast<size_t>(number)];
  };

  s.AxisMandatory = FindAll(f.AxisMandatory, byName);
  s.AxisOptional = FindAll(f.AxisOptional, byName);
  s.AlliedMandatory = FindAll(f.AlliedMandatory, byName);
  s.AlliedOptional = FindAll(f.AlliedOptional, byName);
  if (InRange("AxisOptionalsRequired", f.AxisOptionalsRequired, 0, L::MAX_OPTIONALS_REQUIRED,
              skips))
    s.AxisOptionalsRequired = f.AxisOptionalsRequired;
  if (InRange("AlliedOptionalsRequired", f.AlliedOptionalsRequired, 0, L::MAX_OPTIONALS_REQUIRED,
              skips))
    s.AlliedOptionalsRequired = f.AlliedOptionalsRequired;
  Log::Info("Optionals " + std::to_string(s.AxisOptionalsRequired) + " " +
            std::to_string(s.AlliedOptionalsRequired));

  // Each row ties a key to the value read and to the setting it fills. The pointers lead into the
  // local s, so the loop must finish before s is moved into the mission.
  const std::pair<const char*, std::pair<int, int*>> targets[] = {
      {"AlliedCasualtyTarget", {f.AlliedCasualtyTarget, &s.AlliedCasualtyTarget}},
      {"AxisCasualtyTarget", {f.AxisCasualtyTarget, &s.AxisCasualtyTarget}},
      {"AlliedIndustryTarget", {f.AlliedIndustryTarget, &s.AlliedIndustryTarget}},
      {"AxisIndustryTarget", {f.AxisIndustryTarget, &s.AxisIndustryTarget}},
      {"AxisBaseIndustry", {f.AxisBaseIndustry, &s.AxisBaseIndustry}},
      {"AlliedBaseIndustry", {f.AlliedBaseIndustry, &s.AlliedBaseIndustry}},
  };
  for (const auto& [key, value] : targets) {
    // The limit is picked by the key's text: a key containing "Base" gets the base industry limit
    // and the others the target limit. Renaming a key can therefore change its limit as well as
    // its message.
    const int hi = std::string_view(key).find("Base") != std::string_view::npos
                       ? L::MAX_BASE_INDUSTRY
                       : L::MAX_TARGET;
    if (InRange(key, value.first, 0, hi, skips)) *value.second = value.first;
  }
  // The order matters: Build takes these out again by Teams::AXIS and Teams::ALLIED.
  s.AllowNavalMoves = {f.AxisNavalMoves, f.AlliedNavalMoves};
  s.NuclearWeapons = f.NuclearWeapons;
  s.HistoricalEvents = f.HistoricalEvents;
  // An infinite or not-a-number value stops at the first test, so it keeps the old setting without
  // a skip line; a finite one outside the range gets a line.
  if (std::isfinite(f.AxisAIAggression) &&
      InRange("AxisAIAggression", f.AxisAIAggression, 0.0f, L::MAX_AGGRESSION, skips))
    s.AxisAIAggression = f.AxisAIAggression;
  if (std::isfinite(f.AlliedAIAggression) &&
      InRange("AlliedAIAggression", f.AlliedAIAggression, 0.0f, L::MAX_AGGRESSION, skips))
    s.AlliedAIAggression = f.AlliedAIAggression;

  // Start month: its year must be one the start-year list offers.
  std::optional<Date> date = Date::ParseInvariant(f.Date);
  // An unreadable date becomes January 1950 and then passes through the same year check, so it
  // sets the start month to 601 only if 1950 lies between MinYear and MaxYear.
  if (!date) {
    Log::Warning("Bad date format");
    date = Date::Make(1950, 1, 1);
  }
  if (date->Year < s.MinYear || date->Year > s.MaxYear) {
    skips.Add("Date: the year " + std::to_string(date->Year) + " is outside " +
              std::to_string(s.MinYear) + " to " + std::to_string(s.MaxYear) +
              "; the start month stays");
  } else {
    s.DateInt = 12 * (date->Year - 1900) + date->Month;
  }
  Log::Info("DateInt is " + std::to_string(s.DateInt) + ", date: " + f.Date);

  // Units into new tables, each record in the slot it names.
  const auto divisions =
      ReadEntries<DivisionSave>(divisionList, "Divisions", MAX_FILE_UNITS, skips);
  const auto squadrons =
      ReadEntries<SquadronSave>(squadronList, "Squadrons", MAX_FILE_UNITS, skips);
  const auto taskforces =
      ReadEntries<TaskforceSave>(taskforceList, "Taskforces", MAX_FILE_UNITS, skips);
  const auto ships = ReadEntries<ShipSave>(shipList, "Ships", MAX_FILE_SHIPS, skips);
  // Filled apart from the mission's own tables, which stay in use until the end. The sizes after
  // Reset decide which IDs are accepted.
  EditorUnitTables u;
  u.Reset();

  // The checks every unit record shares: a slot inside the table not taken yet, a place,
  // an arrival month.
  auto placeFor = [&](const std::string& where, int id, int location, int arrival, size_t table,
                      auto& slots) -> Location* {
    // The range test must come first, because the next one indexes the slots with this ID. Each
    // failure adds one skip line and returns null, so callers just move on.
    if (id < 0 || static_cast<size_t>(id) >= table) {
      skips.Add(where + ".ID: slot " + std::to_string(id) + " is outside 0 to " +
                std::to_string(table - 1));
      return nullptr;
    }
    // The first record to claim a slot keeps it; a later one with the same ID is skipped.
    if (slots[static_cast<size_t>(id)]) {
      skips.Add(where + ".ID: slot " + std::to_string(id) + " is taken twice");
      return nullptr;
    }
    if (arrival < 0 || arrival > L::LAST_MONTH) {
      skips.Add(where + ".ArrivalDate: " + std::to_string(arrival) + " is outside 0 to " +
                std::to_string(L::LAST_MONTH));
      return nullptr;
    }
    Location* l = placeOf(location);
    if (!l)
      skips.Add(where + ".LocationIndex: " + std::to_string(location) +
                " is no location of the mission");
    return l;
  };

  for (const auto& [i, r] : divisions) {
    const std::string where = Where("Divisions", i);
    std::string error;
    // Runs before the record's TypeIndex is used to pick an entry from the type table.
    if (!CheckDivisionRecord(r, where, error)) {
      skips.Add(error);
      continue;
    }
    Location* l = placeFor(where, r.ID, r.LocationIndex, r.ArrivalDate, u.dvn.size(), u.dvn);
    if (!l) continue;
    Division* d = UnitManager::New<Division>(r.Name, l, r.Nationality,
                                             DivisionDictionary::DvnType[r.TypeIndex], r.Strength,
                                             r.Armour, r.Guns, r.AIStatic, r.Entrenchment);
    d->Experience = r.Experience;
    d->Entrenchment = r.Entrenchment;
    d->TotalCasualties = r.TotalCasualties;
    d->AIStatic = r.AIStatic;
    d->Morale = r.Morale;
    d->Supply = r.Supply;
    d->ArrivalMessage = r.ArrivalMessage;
    // The index is the slot number, which keeps the unit and its place in the table and in the
    // arrival list in step.
    d->Index = r.ID;
    d->Team = Nations::GetTeam(r.Nationality);
    u.dvn[static_cast<size_t>(r.ID)] = d;
    u.DivisionArrivalDate[static_cast<size_t>(r.ID)] = r.ArrivalDate;
  }

  // Keyed by position in the file, not by ID. If records 4 and 7 both claim ID 2, record 7 is
  // skipped, and this key stops its carrier number from being applied to the squadron made from
  // record 4.
  std::unordered_map<size_t, Squadron*> loadedSquadron;  // by record
  for (const auto& [i, r] : squadrons) {
    const std::string where = Where("Squadrons", i);
    std::string error;
    if (!CheckSquadronRecord(r, where, error)) {
      skips.Add(error);
      continue;
    }
    Location* l = placeFor(where, r.ID, r.LocationIndex, r.ArrivalDate, u.sqn.size(), u.sqn);
    if (!l) continue;
    Squadron* q = UnitManager::New<Squadron>(r.Name, l, r.Nationality,
                                             AircraftDictionary::AcType[r.TypeIndex], r.Strength,
                                             r.Experience, true);
    q->Experience = r.Experience;
    q->Team = Nations::GetTeam(r.Nationality);
    q->TotalKills = r.TotalKills;
    q->TotalShipKills = r.TotalShipKills;
    q->BombTonnage = r.BombTonnage;
    q->MerchantKills = r.MerchantKills;
    q->MerchantTonnage = r.MerchantTonnage;
    q->ArrivalMessage = r.ArrivalMessage;
    // Cleared first, so that the counts come from the file's list alone and nothing set at
    // construction stays.
    q->TypeKills.fill(0);
    q->ShipKills.fill(0);
    DecodeKillList(r.TypeKills, q->TypeKills.data(), AircraftType::AIRCRAFT_TYPE_COUNT, error);
    DecodeKillList(r.ShipKills, q->ShipKills.data(), WarshipType::CLASS_COUNT, error);
    q->Index = r.ID;
    loadedSquadron.emplace(i, q);
    u.sqn[static_cast<size_t>(r.ID)] = q;
    u.SquadronArrivalDate[static_cast<size_t>(r.ID)] = r.ArrivalDate;
  }

  // Holds the task forces in the order they were made, as a second way for ships to find theirs.
  std::vector<TaskForce*> loadedTaskForces;
  for (const auto& [i, r] : taskforces) {
    const std::string where = Where("Taskforces", i);
    std::string error;
    if (!CheckTaskforceRecord(r, where, error)) {
      skips.Add(error);
      continue;
    }
    Location* l = placeFor(where, r.ID, r.LocationIndex, r.ArrivalDate, u.tf.size(), u.tf);
    if (!l) continue;
    TaskForce* t = UnitManager::New<TaskForce>(l, r.Nationality);
    t->Name = r.Name;
    t->Index = r.ID;
    t->Team = Nations::GetTeam(r.Nationality);
    t->ArrivalMessage = r.ArrivalMessage;
    t->Type = r.Type == "NULL" ? nullptr : UnitManager::GetTaskForceType(r.Type);
    u.tf[static_cast<size_t>(r.ID)] = t;
    u.TaskForceArrivalDate[static_cast<size_t>(r.ID)] = r.ArrivalDate;
    loadedTaskForces.push_back(t);
  }

  // Ships: each file ship that reads keeps its file number, for the carriers below.
  UnitManager::ResetWarships();
  std::vector<std::pair<int, Ship*>> shipByNumber;
  for (const auto& [i, r] : ships) {
    std::string error;
    if (!CheckShipRecord(r, Where("Ships", i), error)) {
      skips.Add(error);
      continue;
    }
    TaskForce* t = nullptr;
    if (r.TaskforceIndex >= 0) {
      const size_t at = static_cast<size_t>(r.TaskforceIndex);
      // The number is taken first as a slot, which is what Build writes, and only if that slot is
      // empty as a position among the loaded task forces. With task forces in slots 2 and 5,
      // number 5 finds the second by slot, and number 1 finds the same one by position.
      if (at < u.tf.size() && u.tf[at])
        t = u.tf[at];
      else if (at < loadedTaskForces.size())
        t = loadedTaskForces[at];
    }
    Ship* sh = UnitManager::New<Ship>(ShipDictionary::ShType[r.TypeIndex], t, r.Name,
                                      std::max(0.0f, r.Experience));
    // Only logged: the ship is still created and added, but the carrier step below will not accept
    // it.
    if (!t) Log::Error(r.Name + " has no taskforce");
    sh->Damage = r.Damage;
    DecodeKillList(r.ShipKills, sh->ShipKills.data(), WarshipType::CLASS_COUNT, error);
    sh->FlakKills = r.FlakKills;
    sh->MerchantKills = r.MerchantKills;
    sh->MerchantTonnage = r.MerchantTonnage;
    shipByNumber.emplace_back(r.ShipIndex, sh);
    Log::Info("Loaded " + sh->Name + " in taskforce #" + std::to_string(r.TaskforceIndex));
    // A sunk ship does not join the task force's list here, yet it is still numbered and added to
    // UnitManager.
    if (t && !sh->IsSunk()) {
      t->Ships.push_back(sh);
      if (Nations::GetTeam(sh->Type->Nationality) != t->Team)
        Log::Error(sh->Name + " is on the wrong team (" + t->Name + " at " +
                   (t->Location ? t->Location->Name : std::string()) + ")");
    }
    UnitManager::AddShip(sh);
  }

  // Carriers by ship number; a squadron whose carrier has no task force leaves the mission.
  for (const auto& [i, r] : squadrons) {
    if (r.CarrierIndex < 0 || r.ID < 0) continue;
    const auto found = loadedSquadron.find(i);
    if (found == loadedSquadron.end()) continue;
    Squadron* q = found->second;
    Log::Info("Squadron ID " + q->Name + " is aboard carrier " + std::to_string(r.CarrierIndex));
    Ship* carrier = nullptr;
    // Compares the number written in the file rather than the position in this list, so a skipped
    // ship does not shift the others. If two ships carry the same number, the first one is taken.
    for (size_t k = 0; k < shipByNumber.size() && !carrier; k++)
      if (shipByNumber[k].first == r.CarrierIndex) {
        carrier = shipByNumber[k].second;
        Log::Info("Found OldIndex " + std::to_string(r.CarrierIndex) + " on ship " +
                  std::to_string(k));
      }
    if (carrier && carrier->TaskForce) {
      q->Carrier = carrier;
    } else {
      skips.Add(Where("Squadrons", i) + ".CarrierIndex: no ship " + std::to_string(r.CarrierIndex) +
                " of a task force");
      // Empties the slot, which takes the squadron out of the mission's table; its arrival month
      // stays in the parallel list.
      u.sqn[static_cast<size_t>(r.ID)] = nullptr;
    }
  }

  // The list is checked as a whole before the first value is copied, so a refused one leaves the
  // shared table entirely as it was rather than half changed.
  if (std::string error; CheckDiplomacy(f.Diplomacy, error)) {
    for (size_t n = 0; n < f.Diplomacy.size(); n++) Nations::DiplomaticStatus[n] = f.Diplomacy[n];
  } else {
    skips.Add(error + "; the diplomacy stays");
  }

  // The handover comes last, after every step that reads the old settings or changes the new
  // tables; s, enabled, numbers and u must not be used after these moves.
  m.Settings = std::move(s);
  m.locationEnabled = std::move(enabled);
  m.locationIndexInCampaign = std::move(numbers);
  m.Units = std::move(u);
  result.Ok = true;
  return result;
}

}  // namespace ironstrait

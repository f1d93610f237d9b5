// The text form of saved games and mission files: writing every key in field order, reading
// with a type check on every value, kill lists, dates, the file names of slots, missions and
// downloads, and the two things the front end reads of a file (the slot label, a download).
#include "engine/save_file.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"
#include "world/localisation_manager.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

// The shortest decimal that reads back to the same float, so files stay small and
// readable ("0.1" rather than "0.10000000149011612"). A value that does not survive the
// detour through double is written exactly instead. A value that is not finite cannot be
// written as JSON at all; 0 keeps the file readable.
double FloatValue(float f) {
  if (!std::isfinite(f)) return 0.0;
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec == std::errc()) {
    double d = 0;
    const auto [e2, ec2] = std::from_chars(buf, end, d);
    if (ec2 == std::errc() && e2 == end && static_cast<float>(d) == f) return d;
  }
  return static_cast<double>(f);
}

Json FloatJson(float f) { return FloatValue(f); }

Json FloatArray(const std::vector<float>& v) {
  Json a = Json::array();
  for (float f : v) a.push_back(FloatJson(f));
  return a;
}

// --- reading ---

// Reads the keys of one object, each checked against the type of its field. The first fault
// is kept with its key; a member record's fault also names its list and place
// ("Divisions[3].TypeIndex: ...").
class Reader {
 public:
  Reader(const Json& j, std::string& error) : j_(j), error_(error) {
    if (!j_.is_object()) Fail("", "must be an object");
  }

  bool Ok() const { return ok_; }

  void Field(const char* key, int& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!ReadInt(*v, out)) Fail(key, "must be a whole number within 32 bits");
  }
  void Field(const char* key, float& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!ReadFloat(*v, out)) Fail(key, "must be a finite number");
  }
  void Field(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail(key, "must be true or false");
    out = v->get<bool>();
  }
  void Field(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Fail(key, "must be a string");
    out = v->get<std::string>();
  }
  void Field(const char* key, std::vector<int>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array");
    std::vector<int> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      int x = 0;
      if (!ReadInt(e, x)) return Fail(key, "must hold only whole numbers within 32 bits");
      r.push_back(x);
    }
    out = std::move(r);
  }
  void Field(const char* key, std::vector<float>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array");
    std::vector<float> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      float x = 0;
      if (!ReadFloat(e, x)) return Fail(key, "must hold only finite numbers");
      r.push_back(x);
    }
    out = std::move(r);
  }
  void Field(const char* key, std::optional<std::vector<float>>& out) {
    if (!Find(key)) return;
    std::vector<float> r;
    Field(key, r);
    if (ok_) out = std::move(r);
  }
  void Field(const char* key, std::vector<std::string>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array");
    std::vector<std::string> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      if (!e.is_string()) return Fail(key, "must hold only strings");
      r.push_back(e.get<std::string>());
    }
    out = std::move(r);
  }
  template <class Record>
  void Records(const char* key, std::vector<Record>& out, size_t maxCount) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array");
    if (v->size() > maxCount)
      return Fail(key, "holds more than " + std::to_string(maxCount) + " records");
    std::vector<Record> r(v->size());
    for (size_t i = 0; i < v->size(); i++) {
      std::string inner;
      if (!from_json((*v)[i], r[i], inner)) {
        ok_ = false;
        error_ = std::string(key) + "[" + std::to_string(i) + "]" +
                 (inner.starts_with(":") ? inner : "." + inner);
        return;
      }
    }
    out = std::move(r);
  }
  template <class Record>
  void Records(const char* key, std::optional<std::vector<Record>>& out, size_t maxCount) {
    if (!Find(key)) return;
    std::vector<Record> r;
    Records(key, r, maxCount);
    if (ok_) out = std::move(r);
  }

 private:
  const Json* Find(const char* key) const {
    if (!ok_) return nullptr;
    const auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  static bool ReadInt(const Json& v, int& out) {
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  static bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
  }
  void Fail(const char* key, const std::string& what) {
    if (!ok_) return;
    ok_ = false;
    const std::string k = key;
    error_ = k.empty() ? ": " + what : k + ": " + what;
  }

  const Json& j_;
  std::string& error_;
  bool ok_ = true;
};

}  // namespace

// --- writing: every key, in field order ---

void to_json(Json& j, const LocationSave& s) {
  j = Json::object();
  j["Name"] = s.Name;
  j["Team"] = s.Team;
  j["Index"] = s.Index;
  j["IntelLevel0"] = FloatJson(s.IntelLevel0);
  j["IntelLevel1"] = FloatJson(s.IntelLevel1);
  j["GuerillaSpawnRate"] = FloatArray(s.GuerillaSpawnRate.value_or(std::vector<float>{}));
  j["Nationality"] = s.Nationality;
  j["Damage"] = FloatJson(s.Damage);
  j["Infrastructure"] = FloatJson(s.Infrastructure);
  j["SupplyType"] = s.SupplyType;
  j["MinesPresent"] = s.MinesPresent;
  j["MineThreat"] = FloatArray(s.MineThreat);
}

void to_json(Json& j, const DivisionSave& s) {
  j = Json::object();
  j["ID"] = s.ID;
  j["Name"] = s.Name;
  j["LocationIndex"] = s.LocationIndex;
  j["Nationality"] = s.Nationality;
  j["TypeIndex"] = s.TypeIndex;
  j["Strength"] = s.Strength;
  j["Armour"] = s.Armour;
  j["Guns"] = s.Guns;
  j["Experience"] = FloatJson(s.Experience);
  j["Entrenchment"] = FloatJson(s.Entrenchment);
  j["TotalCasualties"] = s.TotalCasualties;
  j["AIStatic"] = s.AIStatic;
  j["Morale"] = FloatJson(s.Morale);
  j["Supply"] = FloatJson(s.Supply);
  j["ArrivalDate"] = s.ArrivalDate;
  j["ArrivalMessage"] = s.ArrivalMessage;
}

void to_json(Json& j, const SquadronSave& s) {
  j = Json::object();
  j["ID"] = s.ID;
  j["Name"] = s.Name;
  j["LocationIndex"] = s.LocationIndex;
  j["Nationality"] = s.Nationality;
  j["TypeIndex"] = s.TypeIndex;
  j["Strength"] = s.Strength;
  j["CarrierIndex"] = s.CarrierIndex;
  j["Experience"] = FloatJson(s.Experience);
  j["AircraftTypeCount"] = s.AircraftTypeCount;
  j["TotalKills"] = s.TotalKills;
  j["TypeKills"] = s.TypeKills;
  j["ShipTypeCount"] = s.ShipTypeCount;
  j["TotalShipKills"] = s.TotalShipKills;
  j["ShipKills"] = s.ShipKills;
  j["MerchantKills"] = s.MerchantKills;
  j["MerchantTonnage"] = s.MerchantTonnage;
  j["BombTonnage"] = FloatJson(s.BombTonnage);
  j["ArrivalDate"] = s.ArrivalDate;
  j["ArrivalMessage"] = s.ArrivalMessage;
}

void to_json(Json& j, const TaskforceSave& s) {
  j = Json::object();
  j["ID"] = s.ID;
  j["Name"] = s.Name;
  j["LocationIndex"] = s.LocationIndex;
  j["Nationality"] = s.Nationality;
  j["Type"] = s.Type;
  j["ArrivalDate"] = s.ArrivalDate;
  j["ArrivalMessage"] = s.ArrivalMessage;
}

void to_json(Json& j, const ShipSave& s) {
  j = Json::object();
  j["TypeIndex"] = s.TypeIndex;
  j["Name"] = s.Name;
  j["TaskforceIndex"] = s.TaskforceIndex;
  j["Damage"] = FloatJson(s.Damage);
  j["Experience"] = FloatJson(s.Experience);
  j["SupplyLevel"] = FloatJson(s.SupplyLevel);
  j["ShipTypeCount"] = s.ShipTypeCount;
  j["ShipKills"] = s.ShipKills;
  j["FlakKills"] = s.FlakKills;
  j["MerchantKills"] = s.MerchantKills;
  j["MerchantTonnage"] = s.MerchantTonnage;
  j["ShipIndex"] = s.ShipIndex;
}

namespace {

template <class Record>
Json RecordArray(const std::vector<Record>& v) {
  Json a = Json::array();
  for (const Record& r : v) {
    Json e;
    to_json(e, r);
    a.push_back(std::move(e));
  }
  return a;
}

}  // namespace

void to_json(Json& j, const SaveFile& s) {
  j = Json::object();
  j["CustomMissionName"] = s.CustomMissionName;
  j["CustomMissionDescription"] = s.CustomMissionDescription;
  j["CustomMission"] = s.CustomMission;
  j["Game"] = s.Game;
  j["Version"] = s.Version;
  j["Sandbox"] = s.Sandbox;
  j["CampaignName"] = s.CampaignName;
  j["Difficulty"] = s.Difficulty;
  j["PlayerTeam"] = s.PlayerTeam;
  j["PlayerNation"] = s.PlayerNation;
  j["PlayerTeam2"] = s.PlayerTeam2;
  j["PlayerNation2"] = s.PlayerNation2;
  j["VictoryState"] = s.VictoryState;
  j["Naval"] = s.Naval;
  j["RandomizedReinforcements"] = s.RandomizedReinforcements;
  j["NuclearWeapons"] = s.NuclearWeapons;
  j["HistoricalEvents"] = s.HistoricalEvents;
  j["AlliedAIAggression"] = FloatJson(s.AlliedAIAggression);
  j["AxisAIAggression"] = FloatJson(s.AxisAIAggression);
  j["DisplayTimeIncrement"] = s.DisplayTimeIncrement;
  j["TimeIncrement"] = s.TimeIncrement;
  j["VictoryTimeout"] = s.VictoryTimeout;
  j["TimeoutTeam"] = s.TimeoutTeam;
  j["AxisBaseIndustry"] = s.AxisBaseIndustry;
  j["AlliedBaseIndustry"] = s.AlliedBaseIndustry;
  j["AxisTerritoryVictory"] = s.AxisTerritoryVictory;
  j["AlliedTerritoryVictory"] = s.AlliedTerritoryVictory;
  j["AxisMandatory"] = s.AxisMandatory;
  j["AxisOptional"] = s.AxisOptional;
  j["AxisOptionalsRequired"] = s.AxisOptionalsRequired;
  j["AlliedMandatory"] = s.AlliedMandatory;
  j["AlliedOptional"] = s.AlliedOptional;
  j["AlliedOptionalsRequired"] = s.AlliedOptionalsRequired;
  j["AlliedCasualtyTarget"] = s.AlliedCasualtyTarget;
  j["AxisCasualtyTarget"] = s.AxisCasualtyTarget;
  j["AlliedIndustryTarget"] = s.AlliedIndustryTarget;
  j["AxisIndustryTarget"] = s.AxisIndustryTarget;
  j["AxisNavalMoves"] = s.AxisNavalMoves;
  j["AlliedNavalMoves"] = s.AlliedNavalMoves;
  j["Date"] = s.Date;
  j["DateModified"] = s.DateModified;
  j["LocationCount"] = s.LocationCount;
  j["Locations"] = RecordArray(s.Locations.value_or(std::vector<LocationSave>{}));
  j["Divisions"] = RecordArray(s.Divisions);
  j["Squadrons"] = RecordArray(s.Squadrons);
  j["Taskforces"] = RecordArray(s.Taskforces);
  j["Ships"] = RecordArray(s.Ships);
  j["IndustryScore"] = s.IndustryScore;
  j["SavedIndustryPoints"] = s.SavedIndustryPoints;
  j["SandboxIndustry"] = s.SandboxIndustry;
  j["IndustryDamageTotal"] = s.IndustryDamageTotal;
  j["CasualtiesTotal"] = s.CasualtiesTotal;
  j["CasualtiesGround"] = s.CasualtiesGround;
  j["CasualtiesTanks"] = s.CasualtiesTanks;
  j["CasualtiesAircrew"] = s.CasualtiesAircrew;
  j["CasualtiesAircraft"] = s.CasualtiesAircraft;
  j["CasualtiesSailor"] = s.CasualtiesSailor;
  j["CasualtiesShips"] = s.CasualtiesShips;
  j["CasualtiesPOWs"] = s.CasualtiesPOWs;
  j["IntelLines"] = s.IntelLines;
  j["Diplomacy"] = s.Diplomacy;
}

// --- reading ---

bool from_json(const Json& j, LocationSave& out, std::string& error) {
  Reader r(j, error);
  r.Field("Name", out.Name);
  r.Field("Team", out.Team);
  r.Field("Index", out.Index);
  r.Field("IntelLevel0", out.IntelLevel0);
  r.Field("IntelLevel1", out.IntelLevel1);
  r.Field("GuerillaSpawnRate", out.GuerillaSpawnRate);
  r.Field("Nationality", out.Nationality);
  r.Field("Damage", out.Damage);
  r.Field("Infrastructure", out.Infrastructure);
  r.Field("SupplyType", out.SupplyType);
  r.Field("MinesPresent", out.MinesPresent);
  r.Field("MineThreat", out.MineThreat);
  return r.Ok();
}

bool from_json(const Json& j, DivisionSave& out, std::string& error) {
  Reader r(j, error);
  r.Field("ID", out.ID);
  r.Field("Name", out.Name);
  r.Field("LocationIndex", out.LocationIndex);
  r.Field("Nationality", out.Nationality);
  r.Field("TypeIndex", out.TypeIndex);
  r.Field("Strength", out.Strength);
  r.Field("Armour", out.Armour);
  r.Field("Guns", out.Guns);
  r.Field("Experience", out.Experience);
  r.Field("Entrenchment", out.Entrenchment);
  r.Field("TotalCasualties", out.TotalCasualties);
  r.Field("AIStatic", out.AIStatic);
  r.Field("Morale", out.Morale);
  r.Field("Supply", out.Supply);
  r.Field("ArrivalDate", out.ArrivalDate);
  r.Field("ArrivalMessage", out.ArrivalMessage);
  return r.Ok();
}

bool from_json(const Json& j, SquadronSave& out, std::string& error) {
  Reader r(j, error);
  r.Field("ID", out.ID);
  r.Field("Name", out.Name);
  r.Field("LocationIndex", out.LocationIndex);
  r.Field("Nationality", out.Nationality);
  r.Field("TypeIndex", out.TypeIndex);
  r.Field("Strength", out.Strength);
  r.Field("CarrierIndex", out.CarrierIndex);
  r.Field("Experience", out.Experience);
  r.Field("AircraftTypeCount", out.AircraftTypeCount);
  r.Field("TotalKills", out.TotalKills);
  r.Field("TypeKills", out.TypeKills);
  r.Field("ShipTypeCount", out.ShipTypeCount);
  r.Field("TotalShipKills", out.TotalShipKills);
  r.Field("ShipKills", out.ShipKills);
  r.Field("MerchantKills", out.MerchantKills);
  r.Field("MerchantTonnage", out.MerchantTonnage);
  r.Field("BombTonnage", out.BombTonnage);
  r.Field("ArrivalDate", out.ArrivalDate);
  r.Field("ArrivalMessage", out.ArrivalMessage);
  return r.Ok();
}

bool from_json(const Json& j, TaskforceSave& out, std::string& error) {
  Reader r(j, error);
  r.Field("ID", out.ID);
  r.Field("Name", out.Name);
  r.Field("LocationIndex", out.LocationIndex);
  r.Field("Nationality", out.Nationality);
  r.Field("Type", out.Type);
  r.Field("ArrivalDate", out.ArrivalDate);
  r.Field("ArrivalMessage", out.ArrivalMessage);
  return r.Ok();
}

bool from_json(const Json& j, ShipSave& out, std::string& error) {
  Reader r(j, error);
  r.Field("TypeIndex", out.TypeIndex);
  r.Field("Name", out.Name);
  r.Field("TaskforceIndex", out.TaskforceIndex);
  r.Field("Damage", out.Damage);
  r.Field("Experience", out.Experience);
  r.Field("SupplyLevel", out.SupplyLevel);
  r.Field("ShipTypeCount", out.ShipTypeCount);
  r.Field("ShipKills", out.ShipKills);
  r.Field("FlakKills", out.FlakKills);
  r.Field("MerchantKills", out.MerchantKills);
  r.Field("MerchantTonnage", out.MerchantTonnage);
  r.Field("ShipIndex", out.ShipIndex);
  return r.Ok();
}

bool from_json(const Json& j, SaveFile& out, std::string& error) {
  Reader r(j, error);
  r.Field("CustomMissionName", out.CustomMissionName);
  r.Field("CustomMissionDescription", out.CustomMissionDescription);
  r.Field("CustomMission", out.CustomMission);
  r.Field("Game", out.Game);
  r.Field("Version", out.Version);
  r.Field("Sandbox", out.Sandbox);
  r.Field("CampaignName", out.CampaignName);
  r.Field("Difficulty", out.Difficulty);
  r.Field("PlayerTeam", out.PlayerTeam);
  r.Field("PlayerNation", out.PlayerNation);
  r.Field("PlayerTeam2", out.PlayerTeam2);
  r.Field("PlayerNation2", out.PlayerNation2);
  r.Field("VictoryState", out.VictoryState);
  r.Field("Naval", out.Naval);
  r.Field("RandomizedReinforcements", out.RandomizedReinforcements);
  r.Field("NuclearWeapons", out.NuclearWeapons);
  r.Field("HistoricalEvents", out.HistoricalEvents);
  r.Field("AlliedAIAggression", out.AlliedAIAggression);
  r.Field("AxisAIAggression", out.AxisAIAggression);
  r.Field("DisplayTimeIncrement", out.DisplayTimeIncrement);
  r.Field("TimeIncrement", out.TimeIncrement);
  r.Field("VictoryTimeout", out.VictoryTimeout);
  r.Field("TimeoutTeam", out.TimeoutTeam);
  r.Field("AxisBaseIndustry", out.AxisBaseIndustry);
  r.Field("AlliedBaseIndustry", out.AlliedBaseIndustry);
  r.Field("AxisTerritoryVictory", out.AxisTerritoryVictory);
  r.Field("AlliedTerritoryVictory", out.AlliedTerritoryVictory);
  r.Field("AxisMandatory", out.AxisMandatory);
  r.Field("AxisOptional", out.AxisOptional);
  r.Field("AxisOptionalsRequired", out.AxisOptionalsRequired);
  r.Field("AlliedMandatory", out.AlliedMandatory);
  r.Field("AlliedOptional", out.AlliedOptional);
  r.Field("AlliedOptionalsRequired", out.AlliedOptionalsRequired);
  r.Field("AlliedCasualtyTarget", out.AlliedCasualtyTarget);
  r.Field("AxisCasualtyTarget", out.AxisCasualtyTarget);
  r.Field("AlliedIndustryTarget", out.AlliedIndustryTarget);
  r.Field("AxisIndustryTarget", out.AxisIndustryTarget);
  r.Field("AxisNavalMoves", out.AxisNavalMoves);
  r.Field("AlliedNavalMoves", out.AlliedNavalMoves);
  r.Field("Date", out.Date);
  r.Field("DateModified", out.DateModified);
  r.Field("LocationCount", out.LocationCount);
  r.Records("Locations", out.Locations, MAX_FILE_LOCATIONS);
  r.Records("Divisions", out.Divisions, MAX_FILE_UNITS);
  r.Records("Squadrons", out.Squadrons, MAX_FILE_UNITS);
  r.Records("Taskforces", out.Taskforces, MAX_FILE_UNITS);
  r.Records("Ships", out.Ships, MAX_FILE_SHIPS);
  r.Field("IndustryScore", out.IndustryScore);
  r.Field("SavedIndustryPoints", out.SavedIndustryPoints);
  r.Field("SandboxIndustry", out.SandboxIndustry);
  r.Field("IndustryDamageTotal", out.IndustryDamageTotal);
  r.Field("CasualtiesTotal", out.CasualtiesTotal);
  r.Field("CasualtiesGround", out.CasualtiesGround);
  r.Field("CasualtiesTanks", out.CasualtiesTanks);
  r.Field("CasualtiesAircrew", out.CasualtiesAircrew);
  r.Field("CasualtiesAircraft", out.CasualtiesAircraft);
  r.Field("CasualtiesSailor", out.CasualtiesSailor);
  r.Field("CasualtiesShips", out.CasualtiesShips);
  r.Field("CasualtiesPOWs", out.CasualtiesPOWs);
  r.Field("IntelLines", out.IntelLines);
  r.Field("Diplomacy", out.Diplomacy);
  return r.Ok();
}

namespace {

// Writes a save straight to text, key for key and byte for byte what dumping the to_json
// tree gives, without building the tree: saving a full game is mostly this.
class TextWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}

  void Open() {
    out_ += '{';
    first_ = true;
  }
  void Close() {
    out_ += '}';
    first_ = false;
  }
  // The keys are the record's own field names, plain ASCII, so they need no escaping.
  void Key(std::string_view key) {
    if (first_)
      out_ += '"';
    else
      out_.append(",\"", 2);
    first_ = false;
    out_.append(key);
    out_.append("\":", 2);
  }

  void Int(int v) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, ec == std::errc() ? end : buf);
  }
  void Bool(bool v) { out_ += v ? "true" : "false"; }
  // As FloatJson stores it, in the shortest form that reads back.
  void Float(float f) {
    const double d = FloatValue(f);
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, end);
  }
  void String(std::string_view v) {
    // Plain printable ASCII is written as it stands; anything else (escapes, UTF-8 and bytes
    // that are not UTF-8) goes through the JSON library so it comes out exactly alike.
    bool plain = true;
    for (const char ch : v) {
      const unsigned char c = static_cast<unsigned char>(ch);
      plain &= c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    }
    if (!plain) {
      out_ += DumpJson(Json(std::string(v)));
      return;
    }
    const size_t at = out_.size();
    out_.resize(at + v.size() + 2);
    char* p = out_.data() + at;
    *p = '"';
    std::copy(v.begin(), v.end(), p + 1);
    p[v.size() + 1] = '"';
  }

  void Field(std::string_view key, int v) { Key(key), Int(v); }
  void Field(std::string_view key, bool v) { Key(key), Bool(v); }
  void Field(std::string_view key, const std::string& v) { Key(key), String(v); }
  void FloatField(std::string_view key, float v) { Key(key), Float(v); }
  void Field(std::string_view key, const std::vector<int>& v) {
    Key(key);
    List(v, [this](int x) { Int(x); });
  }
  void Field(std::string_view key, const std::vector<float>& v) {
    Key(key);
    List(v, [this](float x) { Float(x); });
  }
  void Field(std::string_view key, const std::vector<std::string>& v) {
    Key(key);
    List(v, [this](const std::string& x) { String(x); });
  }
  template <class Record>
  void Records(std::string_view key, const std::vector<Record>& v) {
    Key(key);
    List(v, [this](const Record& r) { Write(*this, r); });
  }

 private:
  template <class T, class Each>
  void List(const std::vector<T>& v, const Each& each) {
    out_ += '[';
    for (size_t i = 0; i < v.size(); i++) {
      if (i > 0) out_ += ',';
      each(v[i]);
    }
    out_ += ']';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

void Write(TextWriter& w, const LocationSave& s) {
  w.Open();
  w.Field("Name", s.Name);
  w.Field("Team", s.Team);
  w.Field("Index", s.Index);
  w.FloatField("IntelLevel0", s.IntelLevel0);
  w.FloatField("IntelLevel1", s.IntelLevel1);
  w.Field("GuerillaSpawnRate", s.GuerillaSpawnRate.value_or(std::vector<float>{}));
  w.Field("Nationality", s.Nationality);
  w.FloatField("Damage", s.Damage);
  w.FloatField("Infrastructure", s.Infrastructure);
  w.Field("SupplyType", s.SupplyType);
  w.Field("MinesPresent", s.MinesPresent);
  w.Field("MineThreat", s.MineThreat);
  w.Close();
}

void Write(TextWriter& w, const DivisionSave& s) {
  w.Open();
  w.Field("ID", s.ID);
  w.Field("Name", s.Name);
  w.Field("LocationIndex", s.LocationIndex);
  w.Field("Nationality", s.Nationality);
  w.Field("TypeIndex", s.TypeIndex);
  w.Field("Strength", s.Strength);
  w.Field("Armour", s.Armour);
  w.Field("Guns", s.Guns);
  w.FloatField("Experience", s.Experience);
  w.FloatField("Entrenchment", s.Entrenchment);
  w.Field("TotalCasualties", s.TotalCasualties);
  w.Field("AIStatic", s.AIStatic);
  w.FloatField("Morale", s.Morale);
  w.FloatField("Supply", s.Supply);
  w.Field("ArrivalDate", s.ArrivalDate);
  w.Field("ArrivalMessage", s.ArrivalMessage);
  w.Close();
}

void Write(TextWriter& w, const SquadronSave& s) {
  w.Open();
  w.Field("ID", s.ID);
  w.Field("Name", s.Name);
  w.Field("LocationIndex", s.LocationIndex);
  w.Field("Nationality", s.Nationality);
  w.Field("TypeIndex", s.TypeIndex);
  w.Field("Strength", s.Strength);
  w.Field("CarrierIndex", s.CarrierIndex);
  w.FloatField("Experience", s.Experience);
  w.Field("AircraftTypeCount", s.AircraftTypeCount);
  w.Field("TotalKills", s.TotalKills);
  w.Field("TypeKills", s.TypeKills);
  w.Field("ShipTypeCount", s.ShipTypeCount);
  w.Field("TotalShipKills", s.TotalShipKills);
  w.Field("ShipKills", s.ShipKills);
  w.Field("MerchantKills", s.MerchantKills);
  w.Field("MerchantTonnage", s.MerchantTonnage);
  w.FloatField("BombTonnage", s.BombTonnage);
  w.Field("ArrivalDate", s.ArrivalDate);
  w.Field("ArrivalMessage", s.ArrivalMessage);
  w.Close();
}

void Write(TextWriter& w, const TaskforceSave& s) {
  w.Open();
  w.Field("ID", s.ID);
  w.Field("Name", s.Name);
  w.Field("LocationIndex", s.LocationIndex);
  w.Field("Nationality", s.Nationality);
  w.Field("Type", s.Type);
  w.Field("ArrivalDate", s.ArrivalDate);
  w.Field("ArrivalMessage", s.ArrivalMessage);
  w.Close();
}

void Write(TextWriter& w, const ShipSave& s) {
  w.Open();
  w.Field("TypeIndex", s.TypeIndex);
  w.Field("Name", s.Name);
  w.Field("TaskforceIndex", s.TaskforceIndex);
  w.FloatField("Damage", s.Damage);
  w.FloatField("Experience", s.Experience);
  w.FloatField("SupplyLevel", s.SupplyLevel);
  w.Field("ShipTypeCount", s.ShipTypeCount);
  w.Field("ShipKills", s.ShipKills);
  w.Field("FlakKills", s.FlakKills);
  w.Field("MerchantKills", s.MerchantKills);
  w.Field("MerchantTonnage", s.MerchantTonnage);
  w.Field("ShipIndex", s.ShipIndex);
  w.Close();
}

}  // namespace

std::string SaveFileToText(const SaveFile& s) {
  std::string out;
  // Roughly what a record takes, so the text grows in few steps.
  out.reserve(4096 + 400 * (s.Locations ? s.Locations->size() : 0) + 330 * s.Divisions.size() +
              380 * s.Squadrons.size() + 150 * s.Taskforces.size() + 250 * s.Ships.size());
  TextWriter w(out);
  w.Open();
  w.Field("CustomMissionName", s.CustomMissionName);
  w.Field("CustomMissionDescription", s.CustomMissionDescription);
  w.Field("CustomMission", s.CustomMission);
  w.Field("Game", s.Game);
  w.Field("Version", s.Version);
  w.Field("Sandbox", s.Sandbox);
  w.Field("CampaignName", s.CampaignName);
  w.Field("Difficulty", s.Difficulty);
  w.Field("PlayerTeam", s.PlayerTeam);
  w.Field("PlayerNation", s.PlayerNation);
  w.Field("PlayerTeam2", s.PlayerTeam2);
  w.Field("PlayerNation2", s.PlayerNation2);
  w.Field("VictoryState", s.VictoryState);
  w.Field("Naval", s.Naval);
  w.Field("RandomizedReinforcements", s.RandomizedReinforcements);
  w.Field("NuclearWeapons", s.NuclearWeapons);
  w.Field("HistoricalEvents", s.HistoricalEvents);
  w.FloatField("AlliedAIAggression", s.AlliedAIAggression);
  w.FloatField("AxisAIAggression", s.AxisAIAggression);
  w.Field("DisplayTimeIncrement", s.DisplayTimeIncrement);
  w.Field("TimeIncrement", s.TimeIncrement);
  w.Field("VictoryTimeout", s.VictoryTimeout);
  w.Field("TimeoutTeam", s.TimeoutTeam);
  w.Field("AxisBaseIndustry", s.AxisBaseIndustry);
  w.Field("AlliedBaseIndustry", s.AlliedBaseIndustry);
  w.Field("AxisTerritoryVictory", s.AxisTerritoryVictory);
  w.Field("AlliedTerritoryVictory", s.AlliedTerritoryVictory);
  w.Field("AxisMandatory", s.AxisMandatory);
  w.Field("AxisOptional", s.AxisOptional);
  w.Field("AxisOptionalsRequired", s.AxisOptionalsRequired);
  w.Field("AlliedMandatory", s.AlliedMandatory);
  w.Field("AlliedOptional", s.AlliedOptional);
  w.Field("AlliedOptionalsRequired", s.AlliedOptionalsRequired);
  w.Field("AlliedCasualtyTarget", s.AlliedCasualtyTarget);
  w.Field("AxisCasualtyTarget", s.AxisCasualtyTarget);
  w.Field("AlliedIndustryTarget", s.AlliedIndustryTarget);
  w.Field("AxisIndustryTarget", s.AxisIndustryTarget);
  w.Field("AxisNavalMoves", s.AxisNavalMoves);
  w.Field("AlliedNavalMoves", s.AlliedNavalMoves);
  w.Field("Date", s.Date);
  w.Field("DateModified", s.DateModified);
  w.Field("LocationCount", s.LocationCount);
  w.Records("Locations", s.Locations.value_or(std::vector<LocationSave>{}));
  w.Records("Divisions", s.Divisions);
  w.Records("Squadrons", s.Squadrons);
  w.Records("Taskforces", s.Taskforces);
  w.Records("Ships", s.Ships);
  w.Field("IndustryScore", s.IndustryScore);
  w.Field("SavedIndustryPoints", s.SavedIndustryPoints);
  w.Field("SandboxIndustry", s.SandboxIndustry);
  w.Field("IndustryDamageTotal", s.IndustryDamageTotal);
  w.Field("CasualtiesTotal", s.CasualtiesTotal);
  w.Field("CasualtiesGround", s.CasualtiesGround);
  w.Field("CasualtiesTanks", s.CasualtiesTanks);
  w.Field("CasualtiesAircrew", s.CasualtiesAircrew);
  w.Field("CasualtiesAircraft", s.CasualtiesAircraft);
  w.Field("CasualtiesSailor", s.CasualtiesSailor);
  w.Field("CasualtiesShips", s.CasualtiesShips);
  w.Field("CasualtiesPOWs", s.CasualtiesPOWs);
  w.Field("IntelLines", s.IntelLines);
  w.Field("Diplomacy", s.Diplomacy);
  w.Close();
  return out;
}

SaveFileReadResult SaveFileFromText(std::string_view text) {
  SaveFileReadResult r;
  if (text.size() > MAX_SAVE_TEXT_BYTES) {
    r.Error = "the file is larger than " + std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes";
    return r;
  }
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.Ok) {
    r.Error = "not JSON: " + parsed.Error;
    return r;
  }
  if (!parsed.Value.is_object()) {
    r.Error = "the file must hold one JSON object";
    return r;
  }
  std::string error;
  if (!from_json(parsed.Value, r.File, error)) {
    r.Error = error;
    r.File = SaveFile{};
    return r;
  }
  r.Ok = true;
  return r;
}

// --- kill lists ---

std::string EncodeKillList(const int32_t* counts, int classCount) {
  std::string s;
  s.reserve(static_cast<size_t>(std::max(classCount, 0)) * 2);
  char buf[16];
  for (int i = 0; i < classCount; i++) {
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, counts[i]);
    *end = ',';
    s.append(buf, end + 1);
  }
  return s;
}

bool DecodeKillList(std::string_view text, int32_t* counts, int classCount, std::string& error) {
  for (int i = 0; i < classCount; i++) counts[i] = 0;
  if (text.empty()) return true;
  if (text.back() != ',') {
    error = "must end with a comma";
    return false;
  }
  int n = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma - start);
    if (n >= classCount) {
      error = "has more than " + std::to_string(classCount) + " counts";
      return false;
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || value < 0) {
      error = "count " + std::to_string(n) + " is not a whole number of 0 or more";
      return false;
    }
    counts[n++] = value;
    start = comma + 1;
  }
  return true;
}

// --- dates and clocks ---

std::string SaveDateText(const Date& d) { return d.ToInvariantString(); }

Date LocalNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string DefaultMissionName(const Date& now) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "New Mission %04d-%02d-%02d %02d:%02d:%02d", now.Year, now.Month,
                now.Day, now.Hour, now.Minute, now.Second);
  return buf;
}

// --- file names ---

std::optional<std::string> SaveSlotPath(int slot) {
  if (slot < 0) return std::nullopt;
  return Files::DataFolder() + "/DRV_savefile" + std::to_string(slot) + ".txt";
}

std::string SafeMissionFileName(std::string_view missionName) {
  std::string name;
  for (const char ch : missionName) {
    if (name.size() >= MAX_MISSION_FILE_NAME) break;
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_' || c == '(' || c == ')' || c == ',' ||
                       c == '.' || c == '\'';
    name += plain ? static_cast<char>(c) : '_';
  }
  // A leading dot would hide the file or name the folder itself or its parent; trailing
  // dots and blanks are dropped by some file systems, so two names could meet.
  if (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.front() = '_';
  if (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.back() = '_';
  if (name.empty()) name = "_";
  return name;
}

std::string MissionFilePath(std::string_view missionName) {
  return Files::DataFolder() + "/" + SafeMissionFileName(missionName) + ".dvm";
}

bool IsValidShareCode(std::string_view code) {
  if (code.size() != 5) return false;
  for (const char ch : code) {
    const bool ok =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> DownloadFilePath(std::string_view code) {
  if (!IsValidShareCode(code)) return std::nullopt;
  return Files::DataFolder() + "/download_" + std::string(code) + ".dvm";
}

// --- the front end's readers ---

std::string SaveSlotLabel(int slot,
                          const std::function<std::string(const std::string&)>& campaignTitle) {
  const std::optional<std::string> path = SaveSlotPath(slot);
  if (!path || !Files::Exists(*path)) return "Empty";
  const std::optional<std::string> text = Files::ReadAllText(*path);
  if (!text) return "Unknown save file\n[corrupt]";
  if (text->empty() || (*text)[0] != '{') return "Unknown save file\n[outdated]";
  const SaveFileReadResult read = SaveFileFromText(*text);
  if (!read.Ok) return "Unknown save file\n[corrupt]";
  const SaveFile& f = read.File;
  if (!f.Locations) return "Unknown save file\n[outdated]";

  std::string label = !f.CustomMissionName.empty()
                          ? f.CustomMissionName
                          : (campaignTitle ? campaignTitle(f.CampaignName) : f.CampaignName);
  label += " ";
  if (f.Sandbox) label += "(Sandbox)";

  Date date = Date::Make(1950, 1, 1);
  if (const std::optional<Date> parsed = Date::ParseInvariant(f.Date))
    date = *parsed;
  else
    Log::Warning("Bad date format " + f.Date);
  const Culture culture = LocalisationManager::culture.value_or(Culture::English);
  const std::string monthYear =
      Calendar::MonthName(date.Month, culture) + " " + std::to_string(date.Year);

  if (f.PlayerTeam2 == -1) {
    std::string side;
    if (f.PlayerNation != -1)
      side = Nations::GetName(f.PlayerNation);
    else
      side = f.PlayerTeam == Teams::ALLIED ? "Allies" : "Axis";
    label += "\n" + side + " - " + monthYear;
  } else {
    label += "\nHotseat - " + monthYear;
  }
  return label;
}

DownloadResult StoreDownloadedMission(std::string_view code, const std::string& text) {
  const std::optional<std::string> path = DownloadFilePath(code);
  if (!path) return {false, "Error: Unable to read file"};
  const SaveFileReadResult read = SaveFileFromText(text);
  if (!read.Ok) return {false, "Error: Unable to read file"};
  if (!Files::WriteAllText(*path, text)) {
    Log::Error("Could not write the downloaded mission " + *path);
    return {false, "Error: Unable to save file"};
  }
  return {true, "Successfully downloaded " + read.File.CustomMissionName};
}

}  // namespace ironstrait

// The text form of saved games and mission files: writing every key in field order, reading
// with a type check on every value, kill lists, dates, the file names of slots, missions and
// downloads, and the two things the front end reads of a file (the slot label, a download).
#include "engine/save_file.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <tuple>
#include <type_traits>

#include "engine/save_limits.h"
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
  // Past this line f is finite, which the number conversion in TextWriter::Float needs.
  if (!std::isfinite(f)) return 0.0;
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec == std::errc()) {
    double d = 0;
    const auto [e2, ec2] = std::from_chars(buf, end, d);
    // Rounding first to double and then to float can land on a neighbouring float, so the short
    // form is taken only when the cast gives back exactly f.
    if (ec2 == std::errc() && e2 == end && static_cast<float>(d) == f) return d;
  }
  return static_cast<double>(f);
}

Json FloatJson(float f) { return FloatValue(f); }

Json FloatArray(const std::vector<float>& v) {
  // Starts as an array so that an empty list is written as []; a default Json would be null, which
  // the Reader refuses.
  Json a = Json::array();
  for (float f : v) a.push_back(FloatJson(f));
  return a;
}

// --- reading ---

template <class Record>
bool ReadRecordOf(const Json& j, Record& out, RecordProblem& problem);

// Reads the keys of one object, each checked against the type of its field. The first fault
// is kept with its key; a member record's fault also names its list and place
// ("Divisions[3].TypeIndex: ...").
class Reader {
 public:
  // If j is not an object, ok_ is false from here on and Find answers null for each key. The
  // visitor can then still run through the whole field list without j_ being searched.
  Reader(const Json& j, RecordProblem& problem) : j_(j), problem_(problem) {
    if (!j_.is_object()) Fail("", "must be an object", WRONG_KIND);
  }

  bool Ok() const { return ok_; }

  // A missing key leaves the field at the value it had, and keys the record does not know are
  // never looked up, so files with fewer or more keys still read. A key that is present but null
  // fails the type check.
  void Field(const char* key, int& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!ReadInt(*v, out)) Fail(key, "must be a whole number within 32 bits", OUT_OF_RANGE);
  }
  void Field(const char* key, float& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!ReadFloat(*v, out)) Fail(key, "must be a finite number", OUT_OF_RANGE);
  }
  void Field(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail(key, "must be true or false", WRONG_KIND);
    out = v->get<bool>();
  }
  void Field(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Fail(key, "must be a string", WRONG_KIND);
    out = v->get<std::string>();
  }
  void Field(const char* key, std::vector<int>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array", WRONG_KIND);
    // Collected aside and moved over only once each element has passed, so a bad element leaves
    // the field as it was.
    std::vector<int> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      int x = 0;
      if (!ReadInt(e, x))
        return Fail(key, "must hold only whole numbers within 32 bits", OUT_OF_RANGE);
      r.push_back(x);
    }
    out = std::move(r);
  }
  void Field(const char* key, std::vector<float>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array", WRONG_KIND);
    std::vector<float> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      float x = 0;
      if (!ReadFloat(e, x)) return Fail(key, "must hold only finite numbers", OUT_OF_RANGE);
      r.push_back(x);
    }
    out = std::move(r);
  }
  // Absent and empty are kept apart: without the key the optional is left alone, while [] sets it
  // to an empty list.
  void Field(const char* key, std::optional<std::vector<float>>& out) {
    if (!Find(key)) return;
    std::vector<float> r;
    // Goes to the plain list overload, whose failure shows only in ok_; hence the test before out
    // is set.
    Field(key, r);
    if (ok_) out = std::move(r);
  }
  void Field(const char* key, std::vector<std::string>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array", WRONG_KIND);
    std::vector<std::string> r;
    r.reserve(v->size());
    for (const Json& e : *v) {
      if (!e.is_string()) return Fail(key, "must hold only strings", WRONG_KIND);
      r.push_back(e.get<std::string>());
    }
    out = std::move(r);
  }
  template <class Record>
  void Records(const char* key, std::vector<Record>& out, size_t maxCount) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail(key, "must be an array", WRONG_KIND);
    // Tested before the records are allocated, so an overlong list does not cost a vector of that
    // many records.
    if (v->size() > maxCount)
      return Fail(key, "holds more than " + std::to_string(maxCount) + " records", OUT_OF_RANGE);
    std::vector<Record> r(v->size());
    for (size_t i = 0; i < v->size(); i++) {
      // Each element gets a fresh problem, because its field name must be joined to the list name
      // and place before it is passed up.
      RecordProblem inner;
      if (!ReadRecordOf((*v)[i], r[i], inner)) {
        ok_ = false;
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        problem_.Kind = inner.Kind;
        problem_.Field = inner.Field.empty() ? at : at + "." + inner.Field;
        // An element that is no object has a message starting with a colon, giving "Divisions[3]:
        // must be an object". A faulty key inside it is joined with a dot instead, giving
        // "Divisions[3].TypeIndex: must be a whole number within 32 bits".
        problem_.Message =
            at + (inner.Message.starts_with(":") ? inner.Message : "." + inner.Message);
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
  // Null means either that the key is absent or that a fault was already found. The rest of the
  // fields are then skipped, so the fault reported is the first in field order, not the first in
  // the file.
  const Json* Find(const char* key) const {
    if (!ok_) return nullptr;
    const auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  static bool ReadInt(const Json& v, int& out) {
    // The JSON library keeps parsed non-negative numbers as unsigned. They are compared as
    // unsigned, since a value past the 64-bit signed range would wrap if read as signed.
    // 2147483647 passes, 2147483648 does not.
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    // A number written with a decimal point, such as 3.0, is a floating-point value to the library
    // and is refused, though its value is whole.
    if (!v.is_number_integer()) return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  static bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    // Narrowed before the test, because 1e300 is finite as a double but infinite as a float.
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
  }
  // A number that does not fit its field is out of range; a value of another type altogether
  // (a list where a name goes) makes the file one of another kind.
  static constexpr RecordFault OUT_OF_RANGE = RecordFault::OutOfRange;
  static constexpr RecordFault WRONG_KIND = RecordFault::NotRecord;
  // Keeps only the first fault. An empty key stands for the record itself and yields a message
  // beginning with a colon, the sign Records looks for when it adds the list name and place.
  void Fail(const char* key, const std::string& what, RecordFault kind) {
    if (!ok_) return;
    ok_ = false;
    const std::string k = key;
    problem_.Kind = kind;
    problem_.Field = k;
    problem_.Message = k.empty() ? ": " + what : k + ": " + what;
  }

  // Both are borrowed and must outlive the Reader, which lives only for one ReadRecordOf call.
  const Json& j_;
  RecordProblem& problem_;
  bool ok_ = true;
};

// --- the one list of every record's fields, in the order they are written ---
//
// Each visitor (the tree writer, the text writer and the reader) takes every field through
// `Field(key, value)` and every list of records through `Records(key, list, longest)`, so the
// three can never disagree on a key, its type or its place.

template <class S>
concept LocationRecord = std::same_as<std::remove_const_t<S>, LocationSave>;
// Dropping const lets one field list serve both ways: the writers pass a const record, the reader
// one it fills.
template <class S>
concept DivisionRecord = std::same_as<std::remove_const_t<S>, DivisionSave>;
template <class S>
concept SquadronRecord = std::same_as<std::remove_const_t<S>, SquadronSave>;
template <class S>
concept TaskforceRecord = std::same_as<std::remove_const_t<S>, TaskforceSave>;
template <class S>
concept ShipRecord = std::same_as<std::remove_const_t<S>, ShipSave>;
template <class S>
concept FileRecord = std::same_as<std::remove_const_t<S>, SaveFile>;

// A field added to a record needs a line in its list, and the place of that line is the place of
// the key in the file. Changing a key string makes the reader pass over the old key in existing
// files and leave the field at its default.
template <class V, LocationRecord S>
void VisitFields(V& v, S& s) {
  v.Field("Name", s.Name);
  v.Field("Team", s.Team);
  v.Field("Index", s.Index);
  v.Field("IntelLevel0", s.IntelLevel0);
  v.Field("IntelLevel1", s.IntelLevel1);
  v.Field("GuerillaSpawnRate", s.GuerillaSpawnRate);
  v.Field("Nationality", s.Nationality);
  v.Field("Damage", s.Damage);
  v.Field("Infrastructure", s.Infrastructure);
  v.Field("SupplyType", s.SupplyType);
  v.Field("MinesPresent", s.MinesPresent);
  v.Field("MineThreat", s.MineThreat);
}

// Reading through this list checks form only. LocationIndex or TypeIndex may come back as any
// 32-bit number, negative ones included, so whoever uses one as an index must test it first.
template <class V, DivisionRecord S>
void VisitFields(V& v, S& s) {
  v.Field("ID", s.ID);
  v.Field("Name", s.Name);
  v.Field("LocationIndex", s.LocationIndex);
  v.Field("Nationality", s.Nationality);
  v.Field("TypeIndex", s.TypeIndex);
  v.Field("Strength", s.Strength);
  v.Field("Armour", s.Armour);
  v.Field("Guns", s.Guns);
  v.Field("Experience", s.Experience);
  v.Field("Entrenchment", s.Entrenchment);
  v.Field("TotalCasualties", s.TotalCasualties);
  v.Field("AIStatic", s.AIStatic);
  v.Field("Morale", s.Morale);
  v.Field("Supply", s.Supply);
  v.Field("ArrivalDate", s.ArrivalDate);
  v.Field("ArrivalMessage", s.ArrivalMessage);
}

// Key names shared with other records, such as ID or Name, do not clash, because each record is an
// object of its own.
template <class V, SquadronRecord S>
void VisitFields(V& v, S& s) {
  v.Field("ID", s.ID);
  v.Field("Name", s.Name);
  v.Field("LocationIndex", s.LocationIndex);
  v.Field("Nationality", s.Nationality);
  v.Field("TypeIndex", s.TypeIndex);
  v.Field("Strength", s.Strength);
  v.Field("CarrierIndex", s.CarrierIndex);
  v.Field("Experience", s.Experience);
  v.Field("AircraftTypeCount", s.AircraftTypeCount);
  v.Field("TotalKills", s.TotalKills);
  v.Field("TypeKills", s.TypeKills);
  v.Field("ShipTypeCount", s.ShipTypeCount);
  v.Field("TotalShipKills", s.TotalShipKills);
  v.Field("ShipKills", s.ShipKills);
  v.Field("MerchantKills", s.MerchantKills);
  v.Field("MerchantTonnage", s.MerchantTonnage);
  v.Field("BombTonnage", s.BombTonnage);
  v.Field("ArrivalDate", s.ArrivalDate);
  v.Field("ArrivalMessage", s.ArrivalMessage);
}

template <class V, TaskforceRecord S>
void VisitFields(V& v, S& s) {
  v.Field("ID", s.ID);
  v.Field("Name", s.Name);
  v.Field("LocationIndex", s.LocationIndex);
  v.Field("Nationality", s.Nationality);
  v.Field("Type", s.Type);
  v.Field("ArrivalDate", s.ArrivalDate);
  v.Field("ArrivalMessage", s.ArrivalMessage);
}

template <class V, ShipRecord S>
void VisitFields(V& v, S& s) {
  v.Field("TypeIndex", s.TypeIndex);
  v.Field("Name", s.Name);
  v.Field("TaskforceIndex", s.TaskforceIndex);
  v.Field("Damage", s.Damage);
  v.Field("Experience", s.Experience);
  v.Field("SupplyLevel", s.SupplyLevel);
  v.Field("ShipTypeCount", s.ShipTypeCount);
  v.Field("ShipKills", s.ShipKills);
  v.Field("FlakKills", s.FlakKills);
  v.Field("MerchantKills", s.MerchantKills);
  v.Field("MerchantTonnage", s.MerchantTonnage);
  v.Field("ShipIndex", s.ShipIndex);
}

// The top-level record. Its lists of records descend into the field lists above, and the longest
// count given with each is enforced by the Reader alone; both writers ignore it.
template <class V, FileRecord S>
void VisitFields(V& v, S& s) {
  v.Field("CustomMissionName", s.CustomMissionName);
  v.Field("CustomMissionDescription", s.CustomMissionDescription);
  v.Field("CustomMission", s.CustomMission);
  v.Field("Game", s.Game);
  v.Field("Version", s.Version);
  v.Field("Sandbox", s.Sandbox);
  v.Field("CampaignName", s.CampaignName);
  v.Field("Difficulty", s.Difficulty);
  v.Field("PlayerTeam", s.PlayerTeam);
  v.Field("PlayerNation", s.PlayerNation);
  v.Field("PlayerTeam2", s.PlayerTeam2);
  v.Field("PlayerNation2", s.PlayerNation2);
  v.Field("VictoryState", s.VictoryState);
  v.Field("Naval", s.Naval);
  v.Field("RandomizedReinforcements", s.RandomizedReinforcements);
  v.Field("NuclearWeapons", s.NuclearWeapons);
  v.Field("HistoricalEvents", s.HistoricalEvents);
  v.Field("AlliedAIAggression", s.AlliedAIAggression);
  v.Field("AxisAIAggression", s.AxisAIAggression);
  v.Field("DisplayTimeIncrement", s.DisplayTimeIncrement);
  v.Field("TimeIncrement", s.TimeIncrement);
  v.Field("VictoryTimeout", s.VictoryTimeout);
  v.Field("TimeoutTeam", s.TimeoutTeam);
  v.Field("AxisBaseIndustry", s.AxisBaseIndustry);
  v.Field("AlliedBaseIndustry", s.AlliedBaseIndustry);
  v.Field("AxisTerritoryVictory", s.AxisTerritoryVictory);
  v.Field("AlliedTerritoryVictory", s.AlliedTerritoryVictory);
  v.Field("AxisMandatory", s.AxisMandatory);
  v.Field("AxisOptional", s.AxisOptional);
  v.Field("AxisOptionalsRequired", s.AxisOptionalsRequired);
  v.Field("AlliedMandatory", s.AlliedMandatory);
  v.Field("AlliedOptional", s.AlliedOptional);
  v.Field("AlliedOptionalsRequired", s.AlliedOptionalsRequired);
  v.Field("AlliedCasualtyTarget", s.AlliedCasualtyTarget);
  v.Field("AxisCasualtyTarget", s.AxisCasualtyTarget);
  v.Field("AlliedIndustryTarget", s.AlliedIndustryTarget);
  v.Field("AxisIndustryTarget", s.AxisIndustryTarget);
  v.Field("AxisNavalMoves", s.AxisNavalMoves);
  v.Field("AlliedNavalMoves", s.AlliedNavalMoves);
  v.Field("Date", s.Date);
  v.Field("DateModified", s.DateModified);
  v.Field("LocationCount", s.LocationCount);
  // An absent list is remembered as absent on reading, and ReadSaveSlot shows such a file as
  // outdated. The writers turn it into [], so once written again the file counts as having the
  // list.
  v.Records("Locations", s.Locations, MAX_FILE_LOCATIONS);
  v.Records("Divisions", s.Divisions, MAX_FILE_UNITS);
  v.Records("Squadrons", s.Squadrons, MAX_FILE_UNITS);
  v.Records("Taskforces", s.Taskforces, MAX_FILE_UNITS);
  v.Records("Ships", s.Ships, MAX_FILE_SHIPS);
  v.Field("IndustryScore", s.IndustryScore);
  v.Field("SavedIndustryPoints", s.SavedIndustryPoints);
  v.Field("SandboxIndustry", s.SandboxIndustry);
  v.Field("IndustryDamageTotal", s.IndustryDamageTotal);
  v.Field("CasualtiesTotal", s.CasualtiesTotal);
  v.Field("CasualtiesGround", s.CasualtiesGround);
  v.Field("CasualtiesTanks", s.CasualtiesTanks);
  v.Field("CasualtiesAircrew", s.CasualtiesAircrew);
  v.Field("CasualtiesAircraft", s.CasualtiesAircraft);
  v.Field("CasualtiesSailor", s.CasualtiesSailor);
  v.Field("CasualtiesShips", s.CasualtiesShips);
  v.Field("CasualtiesPOWs", s.CasualtiesPOWs);
  v.Field("IntelLines", s.IntelLines);
  v.Field("Diplomacy", s.Diplomacy);
}

// Builds the JSON tree of a record, every key in field order.
class TreeWriter {
 public:
  // Whatever j held before is dropped, so a tree can be built into a used value.
  explicit TreeWriter(Json& j) : j_(j) { j_ = Json::object(); }

  void Field(const char* key, int v) { j_[key] = v; }
  void Field(const char* key, bool v) { j_[key] = v; }
  // Goes through FloatJson rather than a plain assignment, which would widen the float and write
  // 0.1 with all its double digits, unlike the text writer.
  void Field(const char* key, float v) { j_[key] = FloatJson(v); }
  void Field(const char* key, const std::string& v) { j_[key] = v; }
  void Field(const char* key, const std::vector<int>& v) { j_[key] = v; }
  void Field(const char* key, const std::vector<float>& v) { j_[key] = FloatArray(v); }
  // An absent list is written as [], so the key is present in the output and reads back as an
  // empty list, not as none.
  void Field(const char* key, const std::optional<std::vector<float>>& v) {
    Field(key, v.value_or(std::vector<float>{}));
  }
  void Field(const char* key, const std::vector<std::string>& v) { j_[key] = v; }
  template <class Record>
  void Records(const char* key, const std::vector<Record>& v, size_t /*longest*/) {
    Json a = Json::array();
    for (const Record& r : v) {
      Json e;
      // Each element is built by its own to_json, which runs another TreeWriter over e; the
      // finished element is moved into the array, not copied.
      to_json(e, r);
      a.push_back(std::move(e));
    }
    j_[key] = std::move(a);
  }
  template <class Record>
  void Records(const char* key, const std::optional<std::vector<Record>>& v, size_t longest) {
    Records(key, v.value_or(std::vector<Record>{}), longest);
  }

 private:
  Json& j_;
};

}  // namespace

// --- the tree ---

void to_json(Json& j, const LocationSave& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}
void to_json(Json& j, const DivisionSave& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}
void to_json(Json& j, const SquadronSave& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}
void to_json(Json& j, const TaskforceSave& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}
void to_json(Json& j, const ShipSave& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}
void to_json(Json& j, const SaveFile& s) {
  TreeWriter w(j);
  VisitFields(w, s);
}

// --- reading ---

namespace {

// Reader::Records calls this and this runs a Reader, which is how lists of records are descended
// into; that is why it is declared above the class and defined only after the field lists. On
// failure out keeps the fields read before the fault.
template <class Record>
bool ReadRecordOf(const Json& j, Record& out, RecordProblem& problem) {
  Reader r(j, problem);
  VisitFields(r, out);
  return r.Ok();
}

// Passes on the message alone, for callers that need neither the kind of fault nor the field. On
// success error is left untouched.
template <class Record>
bool ReadRecord(const Json& j, Record& out, std::string& error) {
  RecordProblem problem;
  if (ReadRecordOf(j, out, problem)) return true;
  error = problem.Message;
  return false;
}

}  // namespace

// When this or one of its siblings returns false, out may be partly filled and should be thrown
// away.
bool from_json(const Json& j, LocationSave& out, std::string& error) {
  return ReadRecord(j, out, error);
}
bool from_json(const Json& j, DivisionSave& out, std::string& error) {
  return ReadRecord(j, out, error);
}
bool from_json(const Json& j, SquadronSave& out, std::string& error) {
  return ReadRecord(j, out, error);
}
bool from_json(const Json& j, TaskforceSave& out, std::string& error) {
  return ReadRecord(j, out, error);
}
bool from_json(const Json& j, ShipSave& out, std::string& error) {
  return ReadRecord(j, out, error);
}
bool from_json(const Json& j, SaveFile& out, std::string& error) {
  return ReadRecord(j, out, error);
}

namespace {

// Writes a save straight to text, key for key and byte for byte what dumping the to_json
// tree gives, without building the tree: saving a full game is mostly this.
class TextWriter {
 public:
  // Appends to the caller's string, which must outlive the writer; nothing already in it is
  // cleared.
  explicit TextWriter(std::string& out) : out_(out) {}

  // first_ tells Key whether a comma is due. Open sets it for the new object and Close clears it,
  // so the next key of the enclosing object gets its comma, as before C in {"A":[{"B":1}],"C":2}.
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
    // The longest int, -2147483648, takes 11 characters, so the conversion always fits.
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, ec == std::errc() ? end : buf);
  }
  void Bool(bool v) { out_ += v ? "true" : "false"; }
  // As FloatJson stores it, in the shortest form that reads back.
  void Float(float f) {
    const double d = FloatValue(f);
    char buf[64];
    // The library's own dump uses this same routine, so 1 comes out as 1.0 in both forms;
    // std::to_chars would write 1 and break the match with the tree.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, end);
  }
  void String(std::string_view v) {
    // Plain printable ASCII is written as it stands; anything else (escapes, UTF-8 and bytes
    // that are not UTF-8) goes through the JSON library so it comes out exactly alike.
    bool plain = true;
    for (const char ch : v) {
      // Taken as unsigned because char may be signed, and bytes from 0x80 up would then compare as
      // negative.
      const unsigned char c = static_cast<unsigned char>(ch);
      plain &= c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    }
    if (!plain) {
      out_ += DumpJson(Json(std::string(v)));
      return;
    }
    // The text and both quotes get their room in one resize: Axis grows the string by 6. The
    // pointer is taken only afterwards, since the resize may move the buffer.
    const size_t at = out_.size();
    out_.resize(at + v.size() + 2);
    char* p = out_.data() + at;
    *p = '"';
    std::copy(v.begin(), v.end(), p + 1);
    p[v.size() + 1] = '"';
  }

  // The comma operator runs its left side first, so the key is in the text before its value.
  void Field(std::string_view key, int v) { Key(key), Int(v); }
  void Field(std::string_view key, bool v) { Key(key), Bool(v); }
  void Field(std::string_view key, float v) { Key(key), Float(v); }
  void Field(std::string_view key, const std::string& v) { Key(key), String(v); }
  void Field(std::string_view key, const std::vector<int>& v) {
    Key(key);
    List(v, [this](int x) { Int(x); });
  }
  void Field(std::string_view key, const std::vector<float>& v) {
    Key(key);
    List(v, [this](float x) { Float(x); });
  }
  void Field(std::string_view key, const std::optional<std::vector<float>>& v) {
    Field(key, v.value_or(std::vector<float>{}));
  }
  void Field(std::string_view key, const std::vector<std::string>& v) {
    Key(key);
    List(v, [this](const std::string& x) { String(x); });
  }
  // The elements go straight through VisitFields with this same writer, so Open and Close must
  // surround each one to keep the commas right.
  template <class Record>
  void Records(std::string_view key, const std::vector<Record>& v, size_t /*longest*/) {
    Key(key);
    List(v, [this](const Record& r) {
      Open();
      VisitFields(*this, r);
      Close();
    });
  }
  template <class Record>
  void Records(std::string_view key, const std::optional<std::vector<Record>>& v, size_t longest) {
    Records(key, v.value_or(std::vector<Record>{}), longest);
  }

 private:
  template <class T, class Each>
  void List(const std::vector<T>& v, const Each& each) {
    out_ += '[';
    for (size_t i = 0; i < v.size(); i++) {
      // Commas between elements go by position, not by first_, which belongs to the keys of an
      // object.
      if (i > 0) out_ += ',';
      each(v[i]);
    }
    out_ += ']';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace

// Length limits are not tested here; SaveFileOverLimits does that and needs the size of the text
// this returns.
std::string SaveFileToText(const SaveFile& s) {
  std::string out;
  // Roughly what a record takes, so the text grows in few steps.
  out.reserve(4096 + 400 * (s.Locations ? s.Locations->size() : 0) + 330 * s.Divisions.size() +
              380 * s.Squadrons.size() + 150 * s.Taskforces.size() + 250 * s.Ships.size());
  TextWriter w(out);
  w.Open();
  VisitFields(w, s);
  w.Close();
  return out;
}

// The writers take lists of any length, but the reader refuses those past these limits, so this
// tells beforehand whether a written save could be read back. An empty result means it fits, and a
// count or size exactly at its limit still does.
std::string SaveFileOverLimits(const SaveFile& s, size_t textBytes) {
  const std::tuple<const char*, size_t, size_t> lists[] = {
      {"Locations", s.Locations ? s.Locations->size() : 0, MAX_FILE_LOCATIONS},
      {"Divisions", s.Divisions.size(), MAX_FILE_UNITS},
      {"Squadrons", s.Squadrons.size(), MAX_FILE_UNITS},
      {"Taskforces", s.Taskforces.size(), MAX_FILE_UNITS},
      {"Ships", s.Ships.size(), MAX_FILE_SHIPS},
  };
  for (const auto& [key, count, limit] : lists)
    if (count > limit)
      return std::string(key) + " holds " + std::to_string(count) + " records, at most " +
             std::to_string(limit);
  if (textBytes > MAX_SAVE_TEXT_BYTES)
    return std::to_string(textBytes) + " bytes, at most " + std::to_string(MAX_SAVE_TEXT_BYTES);
  return "";
}

SaveFileReadResult SaveFileFromText(std::string_view text) {
  return SaveFileFromText(text, JsonLimits{});
}

SaveFileReadResult SaveFileFromText(std::string_view text, const JsonLimits& limits) {
  SaveFileReadResult r;
  // Fills in the fault and hands back the result in one step; r.Field has to be set before the
  // call, as the record fault below does.
  auto fail = [&r](RecordFault kind, std::string error) {
    r.Fault = kind;
    r.Error = std::move(error);
    return r;
  };
  // Tested before parsing, so an oversized text costs no parse.
  if (text.size() > MAX_SAVE_TEXT_BYTES)
    return fail(RecordFault::TooLarge,
                "the file is larger than " + std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes");
  JsonParseResult parsed = ParseJson(text, limits);
  // A text that merely stops too early is told apart from one that is not JSON, so the caller can
  // say which it was.
  if (!parsed.Ok)
    return fail(
        parsed.Fault == JsonFault::CutShort ? RecordFault::CutShort : RecordFault::NotRecord,
        "not JSON: " + parsed.Error);
  if (!parsed.Value.is_object())
    return fail(RecordFault::NotRecord, "the file must hold one JSON object");
  RecordProblem problem;
  if (!ReadRecordOf(parsed.Value, r.File, problem)) {
    // The record is filled field by field up to the fault, so it is emptied here; a caller never
    // sees half a game.
    r.File = SaveFile{};
    r.Field = problem.Field;
    return fail(problem.Kind, problem.Message);
  }
  r.Ok = true;
  return r;
}

// --- kill lists ---

std::string EncodeKillList(const int32_t* counts, int classCount) {
  // Each count is followed by a comma, the last one too: 3, 0 and 12 become "3,0,12,". A class
  // count of zero or less gives an empty string, which DecodeKillList reads as all zeros.
  std::string s;
  s.reserve(static_cast<size_t>(std::max(classCount, 0)) * 2);
  char buf[16];
  for (int i = 0; i < classCount; i++) {
    // One byte of the buffer is held back for the comma written after the digits.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, counts[i]);
    *end = ',';
    s.append(buf, end + 1);
  }
  return s;
}

bool DecodeKillList(std::string_view text, int32_t* counts, int classCount, std::string& error) {
  // Zeroed before anything can fail, so a list shorter than classCount leaves the remaining
  // classes at 0: "3,0,12," read for five classes gives 3, 0, 12, 0, 0. After an error the counts
  // read so far are still in place.
  for (int i = 0; i < classCount; i++) counts[i] = 0;
  if (text.empty()) return true;
  // With a comma at the end, the search in the loop below always finds one; without this test it
  // could return npos and the step to the next piece would go wrong.
  if (text.back() != ',') {
    error = "must end with a comma";
    return false;
  }
  int n = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma - start);
    // Checked before the store, which keeps n within the array: for two classes, "1,2,3," fails at
    // the third count.
    if (n >= classCount) {
      error = "has more than " + std::to_string(classCount) + " counts";
      return false;
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be digits. from_chars stops at the first other character, so "5x" is
    // caught by the end test, "+5" and " 5" by the error code, and a value past 32 bits by that
    // code too.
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
  // The C library counts years from 1900 and months from 0, while Date takes the full year and
  // months from 1, so a tm_mon of 0 becomes month 1.
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The fields are padded with zeros to a fixed width, so names made later sort after earlier ones.
// SafeMissionFileName turns the colons into underscores when the name becomes a file name.
std::string DefaultMissionName(const Date& now) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "New Mission %04d-%02d-%02d %02d:%02d:%02d", now.Year, now.Month,
                now.Day, now.Hour, now.Minute, now.Second);
  return buf;
}

// --- file names ---

std::optional<std::string> SaveSlotPath(int slot) {
  // Only negative slots are refused; slot 3 gives DRV_savefile3.txt in the data folder, whether or
  // not that file exists.
  if (slot < 0) return std::nullopt;
  return Files::DataFolder() + "/DRV_savefile" + std::to_string(slot) + ".txt";
}

// Works byte by byte, so a letter that takes two bytes in UTF-8 becomes two underscores. Different
// names can end up the same: A:B and A/B both give A_B and so share one file.
std::string SafeMissionFileName(std::string_view missionName) {
  std::string name;
  for (const char ch : missionName) {
    // The limit counts bytes of the result. The cut can leave a dot or blank at the end, which is
    // why the ends are repaired only after the loop.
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
  // An empty name would leave a file called just .dvm, which is hidden on Unix-like systems.
  if (name.empty()) name = "_";
  return name;
}

std::string MissionFilePath(std::string_view missionName) {
  return Files::DataFolder() + "/" + SafeMissionFileName(missionName) + ".dvm";
}

// The code becomes part of a file name, so only five ASCII letters or digits pass; a slash or a
// dot could make the path point outside the data folder. Case matters: both cases are kept as
// given.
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

SaveSlotDetails ReadSaveSlot(int slot,
                             const std::function<std::string(const std::string&)>& campaignTitle) {
  // The checks run from cheap to costly, and the label depends on which fails first. Only a slot
  // that passes them all comes back with true.
  const std::optional<std::string> path = SaveSlotPath(slot);
  if (!path || !Files::Exists(*path)) return {"Empty", false};
  const std::optional<std::string> text = Files::ReadAllText(*path, MAX_SAVE_TEXT_BYTES);
  if (!text) return {"Unknown save file\n[corrupt]", false};
  // Looks at the first byte alone, so even a blank before the brace counts as an outdated file
  // rather than a corrupt one.
  if (text->empty() || (*text)[0] != '{') return {"Unknown save file\n[outdated]", false};
  const SaveFileReadResult read = SaveFileFromText(*text);
  if (!read.Ok) return {"Unknown save file\n[corrupt]", false};
  const SaveFile& f = read.File;
  // A name or number no game of ours writes: not shown, and not to be continued.
  if (!SaveFileLimitsProblem(f).empty()) return {"Unknown save file\n[corrupt]", false};
  // Comes after the read and the limits, so a damaged file is called corrupt even if it also lacks
  // its locations.
  if (!f.Locations) return {"Unknown save file\n[outdated]", false};
  // A date that does not read: the loader refuses the save, so it is listed as what it is.
  const std::optional<Date> date = Date::ParseInvariant(f.Date);
  if (!date) {
    // Only an excerpt is logged, since the date is whatever string the file holds.
    Log::Warning("Bad date format " + Excerpt(f.Date));
    return {"Unknown save file\n[corrupt]", false};
  }

  // A custom mission shows its own name. Otherwise the campaign's title is asked for, and a caller
  // that passes no title function gets the name as stored.
  std::string label = !f.CustomMissionName.empty()
                          ? f.CustomMissionName
                          : (campaignTitle ? campaignTitle(f.CampaignName) : f.CampaignName);
  label += " ";
  if (f.Sandbox) label += "(Sandbox)";

  const Culture culture = LocalisationManager::culture.value_or(Culture::English);
  const std::string monthYear =
      Calendar::MonthName(date->Month, culture) + " " + std::to_string(date->Year);

  // A second player's team of -1 means a single player, whose nation is shown, or the side if the
  // nation is -1 too. Any other value is listed as hotseat without naming a side.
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
  return {label, true};
}

std::string SaveSlotLabel(int slot,
                          const std::function<std::string(const std::string&)>& campaignTitle) {
  // Costs as much as ReadSaveSlot itself: the file is read and parsed in full for the label alone.
  return ReadSaveSlot(slot, campaignTitle).Label;
}

// Nothing is written until both the code and the text have passed, so a failed check leaves an
// earlier download under the same code as it was.
DownloadResult StoreDownloadedMission(std::string_view code, const std::string& text) {
  const std::optional<std::string> path = DownloadFilePath(code);
  if (!path) return {false, "Error: Unable to read file"};
  const SaveFileReadResult read = SaveFileFromText(text);
  if (!read.Ok) return {false, "Error: Unable to read file"};
  // The text is stored exactly as received, not written anew from the record, so keys this reader
  // does not know are kept in the file.
  if (!Files::WriteAllText(*path, text)) {
    Log::Error("Could not write the downloaded mission " + *path);
    return {false, "Error: Unable to save file"};
  }
  return {true, "Successfully downloaded " + read.File.CustomMissionName};
}

}  // namespace ironstrait

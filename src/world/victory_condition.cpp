/*
 * Reads a campaign's settings from JSON, all or nothing. ReadVictoryCondition works on a copy of
 * the caller's settings and looks each key up in a table of small functions, which call the Reader
 * to check type and range and write into the copy. The Reader remembers the first failure; the
 * loop checks for it before each key, and the copy replaces the caller's settings only if none
 * occurred.
 */
#include "world/victory_condition.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/json.h"
#include "world/game_limits.h"
#include "world/location_manager.h"

namespace ironstrait {

namespace {

// Checks single values and holds the error text for one read. A method that finds a bad value
// records the failure and leaves its output as it was, so callers may go on to further values and
// test Failed() once at the end.
class Reader {
 public:
  Reader(const std::string& fileName, const LocationManager* lman) : file_(fileName), lman_(lman) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Only the first failure is kept, so later ones cannot hide the cause. The text reads like:
  // name.json: victory: field "StartMonth": 13 is out of range 1..12.
  void Fail(const std::string& field, const std::string& why) {
    if (error_.empty()) error_ = file_ + ": victory: field \"" + field + "\": " + why;
  }

  bool Number(const std::string& field, const Json& v, double lo, double hi, double& out) {
    if (!v.is_number()) {
      Fail(field, "must be a number");
      return false;
    }
    const double d = v.get<double>();
    // Both limits are allowed values. The finite test is needed because NaN compares false with lo
    // and hi alike and would pass the range test.
    if (!std::isfinite(d) || d < lo || d > hi) {
      Fail(field, Text(d) + " is out of range " + Text(lo) + ".." + Text(hi));
      return false;
    }
    out = d;
    return true;
  }

  void Float(const std::string& field, const Json& v, double lo, double hi, float& out) {
    double d = 0;
    if (Number(field, v, lo, hi, d)) out = static_cast<float>(d);
  }

  // The type test comes first so that 1.5 is refused instead of being cut to 1. Going through
  // double loses nothing, as a double holds every 32-bit int exactly, and the range check in
  // Number comes before the cast, so the cast cannot overflow.
  void Int(const std::string& field, const Json& v, int lo, int hi, int& out) {
    if (!v.is_number_integer()) {
      Fail(field, "must be a whole number");
      return;
    }
    double d = 0;
    if (Number(field, v, lo, hi, d)) out = static_cast<int>(d);
  }

  void Bool(const std::string& field, const Json& v, bool& out) {
    if (!v.is_boolean()) {
      Fail(field, "must be true or false");
      return;
    }
    out = v.get<bool>();
  }

  // The length must match exactly. Callers index the list straight after a true result and must
  // return on false, since the entries they would read may not exist.
  bool Array(const std::string& field, const Json& v, size_t length) {
    if (!v.is_array()) {
      Fail(field, "must be a list");
      return false;
    }
    if (v.size() != length) {
      Fail(field,
           "must hold " + std::to_string(length) + " entries, not " + std::to_string(v.size()));
      return false;
    }
    return true;
  }

  // Resolves names to places through the location manager. A list replaces the earlier one and is
  // not added to it; an empty list is accepted and clears the objectives, and a repeated name is
  // kept twice.
  void Places(const std::string& field, const Json& v, std::vector<Location*>& out) {
    if (!v.is_array()) {
      Fail(field, "must be a list of place names");
      return;
    }
    // Names are gathered here first, so a bad name halfway through leaves out untouched.
    std::vector<Location*> found;
    for (const Json& name : v) {
      if (!name.is_string()) {
        Fail(field, "must be a list of place names");
        return;
      }
      // Without a location manager no name resolves, so the first name in a list fails, while an
      // empty list still passes.
      Location* l = lman_ ? lman_->GetLocation(name.get<std::string>()) : nullptr;
      if (!l) {
        Fail(field, "\"" + Excerpt(name.get<std::string>()) + "\" is no place of this map");
        return;
      }
      found.push_back(l);
    }
    out = std::move(found);
  }

 private:
  static std::string Text(double d) {
    // Whole numbers print without a decimal point, so a limit reads 366. The 1e15 bound keeps the
    // cast within long long; infinities fail it and go to std::to_string. Other values lose their
    // trailing zeros: 0.500000 becomes 0.5.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    std::string s = std::to_string(d);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  }

  std::string file_;
  // Borrowed from the caller and may be null; Places tests it before use.
  const LocationManager* lman_;
  std::string error_;
};

// The same bounds the save loader checks, so a game saved from any campaign loads again.
constexpr int LAST_MONTH = GameLimits::LAST_MONTH;
constexpr int MAX_INDUSTRY = GameLimits::MAX_BASE_INDUSTRY;
constexpr int MAX_TARGET = GameLimits::MAX_TARGET;
constexpr int MAX_OPTIONALS = GameLimits::MAX_OPTIONALS_REQUIRED;

}  // namespace

VictoryReadResult ReadVictoryCondition(const Json& victory, const std::string& fileName,
                                       const LocationManager* lman, VictoryCondition& out) {
  VictoryReadResult result;
  if (!victory.is_object()) {
    result.Error = fileName + ": victory: must be an object";
    return result;
  }
  Reader r(fileName, lman);
  VictoryCondition v = out;  // nothing changes unless the whole object is good

  using Field = std::function<void(const std::string&, const Json&)>;
  // Keys must match these names exactly, including case. The functions capture r and v by
  // reference, so the table is only valid inside this call. Each passes its key on as the field
  // name for error texts. Where -1 stands for none, as in VictoryTimeout, the lower limit is -1 so
  // that a file can state it outright.
  const std::map<std::string, Field> fields = {
      {"AxisMandatory", [&](auto& f, auto& j) { r.Places(f, j, v.AxisMandatory); }},
      {"AxisOptional", [&](auto& f, auto& j) { r.Places(f, j, v.AxisOptional); }},
      {"AxisOptionalsRequired",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_OPTIONALS, v.AxisOptionalsRequired); }},
      {"AlliedMandatory", [&](auto& f, auto& j) { r.Places(f, j, v.AlliedMandatory); }},
      {"AlliedOptional", [&](auto& f, auto& j) { r.Places(f, j, v.AlliedOptional); }},
      {"AlliedOptionalsRequired",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_OPTIONALS, v.AlliedOptionalsRequired); }},
      {"VictoryTimeout", [&](auto& f, auto& j) { r.Int(f, j, -1, LAST_MONTH, v.VictoryTimeout); }},
      {"TimeoutTeam",
       [&](auto& f, auto& j) { r.Int(f, j, Teams::AXIS, Teams::ALLIED, v.TimeoutTeam); }},
      {"AlliedTerritoryVictory", [&](auto& f, auto& j) { r.Bool(f, j, v.AlliedTerritoryVictory); }},
      {"AxisTerritoryVictory", [&](auto& f, auto& j) { r.Bool(f, j, v.AxisTerritoryVictory); }},
      {"AlliedIndustryTarget",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_TARGET, v.AlliedIndustryTarget); }},
      {"AxisIndustryTarget",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_TARGET, v.AxisIndustryTarget); }},
      {"AlliedCasualtyTarget",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_TARGET, v.AlliedCasualtyTarget); }},
      {"AxisCasualtyTarget",
       [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_TARGET, v.AxisCasualtyTarget); }},
      {"DynamicIndustry", [&](auto& f, auto& j) { r.Bool(f, j, v.DynamicIndustry); }},
      {"IndustryImprovementRate",
       [&](auto& f, auto& j) { r.Float(f, j, 0, 100, v.IndustryImprovementRate); }},
      {"AlliedIndustry", [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_INDUSTRY, v.AlliedIndustry); }},
      {"AxisIndustry", [&](auto& f, auto& j) { r.Int(f, j, 0, MAX_INDUSTRY, v.AxisIndustry); }},
      {"StartMonth", [&](auto& f, auto& j) { r.Int(f, j, 1, 12, v.StartMonth); }},
      {"StartYear", [&](auto& f, auto& j) { r.Int(f, j, 1900, 2100, v.StartYear); }},
      // A turn of no days would never move the calendar on.
      {"TimeIncrement", [&](auto& f, auto& j) { r.Int(f, j, 1, 366, v.TimeIncrement); }},
      {"DisplayTimeIncrement",
       [&](auto& f, auto& j) { r.Int(f, j, 1, 366, v.DisplayTimeIncrement); }},
      {"AircraftRangeFactor",
       [&](auto& f, auto& j) { r.Float(f, j, 0, 10, v.AircraftRangeFactor); }},
      {"NavalMovementRange",
       [&](auto& f, auto& j) { r.Float(f, j, 0, 100000, v.NavalMovementRange); }},
      {"TemperatureOffset", [&](auto& f, auto& j) { r.Float(f, j, -60, 60, v.TemperatureOffset); }},
      {"DefaultCameraPosition",
       [&](auto& f, auto& j) {
         if (!r.Array(f, j, 3)) return;
         // The three parts are read into a local point. If one fails, p keeps its initial value
         // there and still reaches v, which does no harm because a failed read discards v.
         Vector3 p;
         r.Float(f, j[0], -1e6, 1e6, p.x);
         r.Float(f, j[1], -1e6, 1e6, p.y);
         r.Float(f, j[2], -1e6, 1e6, p.z);
         v.DefaultCameraPosition = p;
       }},
      {"DefaultCameraZoom", [&](auto& f, auto& j) { r.Float(f, j, 0, 1000, v.DefaultCameraZoom); }},
      {"AIAggression",
       [&](auto& f, auto& j) {
         if (!r.Array(f, j, 2)) return;
         for (int t = 0; t < 2; ++t)
           r.Float(f, j[t], 0, GameLimits::MAX_AGGRESSION, v.AIAggression[t]);
       }},
      {"SurpriseAttack",
       [&](auto& f, auto& j) { r.Int(f, j, -1, Teams::ALLIED, v.SurpriseAttack); }},
      {"Naval", [&](auto& f, auto& j) { r.Bool(f, j, v.Naval); }},
      {"AllowNavalMoves",
       [&](auto& f, auto& j) {
         if (!r.Array(f, j, 2)) return;
         for (int t = 0; t < 2; ++t) r.Bool(f, j[t], v.AllowNavalMoves[t]);
       }},
      {"NuclearWeapons", [&](auto& f, auto& j) { r.Bool(f, j, v.NuclearWeapons); }},
      {"AltHistory", [&](auto& f, auto& j) { r.Bool(f, j, v.AltHistory); }},
      {"RandomizedReinforcements",
       [&](auto& f, auto& j) { r.Bool(f, j, v.RandomizedReinforcements); }},
      {"OffMapSupply", [&](auto& f, auto& j) { r.Bool(f, j, v.OffMapSupply); }},
      {"HistoricalWarDeclarations",
       [&](auto& f, auto& j) { r.Bool(f, j, v.HistoricalWarDeclarations); }},
      {"StartOffsetDays", [&](auto& f, auto& j) { r.Int(f, j, 0, 366, v.StartOffsetDays); }},
      {"PlayerTeam",
       [&](auto& f, auto& j) { r.Int(f, j, Teams::AXIS, Teams::ALLIED, v.PlayerTeam); }},
      {"Diplomacy",
       [&](auto& f, auto& j) {
         // The list needs one status for each nation, in nation number order, so a change to
         // NATION_COUNT makes key files with the old length fail here.
         if (!r.Array(f, j, Nations::NATION_COUNT)) return;
         for (int n = 0; n < Nations::NATION_COUNT; ++n)
           r.Int(f, j[n], 0, Nations::DIPLOMACY_STATUS_COUNT - 1, v.Diplomacy[n]);
       }},
      {"TeamNames",
       [&](auto& f, auto& j) {
         if (!r.Array(f, j, 2)) return;
         for (int t = 0; t < 2; ++t)
           r.Int(f, j[t], Nations::NONE, Nations::NATION_COUNT - 1, v.TeamNames[t]);
       }},
  };

  // The failure test runs before each key, so reading stops after the first bad field and the
  // remaining keys are not looked at.
  for (auto it = victory.begin(); it != victory.end() && !r.Failed(); ++it) {
    const auto field = fields.find(it.key());
    // An unknown key rejects the whole object. A misspelt "Startyear" therefore gives an error
    // instead of quietly leaving StartYear at its earlier value.
    if (field == fields.end()) {
      r.Fail(Excerpt(it.key()), "is not a setting of a campaign");
      break;
    }
    field->second(it.key(), it.value());
  }
  if (r.Failed()) {
    result.Error = r.Error();
    return result;
  }
  v.Game = out.Game;
  // This is the only write to the caller's settings, reached when every key has passed. Since v
  // began as a copy of out, fields absent from the JSON keep their values, and so does News, which
  // has no entry in the table.
  out = std::move(v);
  result.Ok = true;
  return result;
}

}  // namespace ironstrait

/*
 * Turns map text into Location components in two stages: the JSON is checked field by field
 * against one table, and the scene is touched only once no check has failed. A theatre document
 * goes from ParseTheatre straight to Build. A key document first gets its theatre through
 * TheatreOf, lays its own fields over copies of the theatre's entries and drops routes to places
 * it leaves out, then takes the same Build. Problems travel as strings, empty meaning success,
 * until Fail wraps them in a result. The theatre last parsed is the one state shared between
 * calls.
 */
#include "world/map_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/files.h"
#include "platform/scene_components.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/terrain_dictionary.h"

namespace ironstrait {

namespace {

// The shapes a value may take. A Picture is a text that must also resolve to a picture number.
// StringArray and NameArray pass the same check; whether a route names a known place is settled by
// CheckRoutes, which goes by key and not by kind.
enum class Kind {
  Int,
  Number,
  Bool,
  String,
  Picture,
  IntArray,
  NumberPair,
  StringArray,
  NameArray
};

// The bounds are inclusive and count for the numeric kinds only; for IntArray and NumberPair they
// bound each element, not the length. The other kinds leave them at 0 and CheckValue does not look
// at them.
struct FieldSpec {
  const char* key;
  Kind kind;
  double min = 0;
  double max = 0;
};

// Every key a location may carry, with its type and allowed range.
const FieldSpec kFields[] = {
    {"name", Kind::String},
    {"latitude", Kind::Number, -90, 90},
    {"longitude", Kind::Number, -180, 180},
    {"team", Kind::Int, 0, 1},
    {"nationality", Kind::Int, 0, Nations::NATION_COUNT - 1},
    {"size", Kind::Int, 0, 1000},
    {"strategicValue", Kind::Int, 0, 1000},
    {"merchantTraffic", Kind::NumberPair, 0, 100},
    {"infrastructure", Kind::Number, GameLimits::MIN_PERCENT, GameLimits::MAX_PERCENT},
    {"region", Kind::Int, Location::REGION_ANY, Location::REGION_INDOCHINA},
    {"averageTemperature", Kind::Number, -60, 60},
    {"temperatureRange", Kind::Number, 0, 60},
    {"averageWeatherQuality", Kind::Number, 0, 100},
    {"landArea", Kind::Number, 0, 100000000},
    {"landLocked", Kind::Bool},
    {"ocean", Kind::Bool},
    {"seaRegions", Kind::IntArray, SeaRegion::REGION_ANY, SeaRegion::REGION_CORAL_SEA},
    {"homeTerritory", Kind::Bool},
    {"guerrillaSpawnRate", Kind::NumberPair, 0, 1000},
    {"landRoutes", Kind::NameArray},
    {"extraLandRoutes", Kind::NameArray},
    {"seaRoutes", Kind::NameArray},
    {"terrain", Kind::Int, 0, static_cast<double>(TerrainDictionary::TerrainID::Steppe)},
    {"terrainImage", Kind::Picture},
    {"terrainImageIndex", Kind::Int, -1, 16},
    {"terrainImageSnow", Kind::String},
    {"terrainOverlay", Kind::String},
    {"airfields", Kind::StringArray},
    {"supplyType", Kind::Int, Location::SUPPLY_NONE, Location::SUPPLY_SOURCE},
};

// Matches the key exactly, case included. Null means the key is not in the table, which
// CheckLocation reports as an unknown field.
const FieldSpec* FindField(const std::string& key) {
  for (const FieldSpec& f : kFields)
    if (key == f.key) return &f;
  return nullptr;
}

// Writes the bounds for a message without trailing zeros: -90 and 90 give "-90..90", and 0.5 is
// written "0.5".
std::string Range(const FieldSpec& f) {
  auto text = [](double v) {
    std::string s = std::to_string(v);
    // std::to_string writes six decimals, so the point stops the stripping: 100 goes from
    // "100.000000" to "100." and then to "100", never to "1".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return text(f.min) + ".." + text(f.max);
}

// Accepts 3.0 as well as 3, but not 3.5. The finite test matters because infinity equals its own
// floor and would otherwise pass.
bool IsWhole(const Json& v) {
  if (v.is_number_integer()) return true;
  return v.is_number_float() && std::isfinite(v.get<double>()) &&
         std::floor(v.get<double>()) == v.get<double>();
}

// Checks one value against its field; an empty result means it is fine.
std::string CheckValue(const FieldSpec& f, const Json& v) {
  // Compares as double, so a huge integer is judged at its real size before anything narrows it to
  // int. Each case tests the type first, because the conversion expects a number.
  auto inRange = [&](const Json& x) {
    const double d = x.get<double>();
    return d >= f.min && d <= f.max;
  };
  switch (f.kind) {
    case Kind::Int:
      if (!IsWhole(v)) return ExcerptJson(v) + " is not a whole number";
      if (!inRange(v)) return ExcerptJson(v) + " is out of range " + Range(f);
      return "";
    case Kind::Number:
      if (!v.is_number()) return ExcerptJson(v) + " is not a number";
      if (!inRange(v)) return ExcerptJson(v) + " is out of range " + Range(f);
      return "";
    case Kind::Bool:
      return v.is_boolean() ? "" : ExcerptJson(v) + " is not true or false";
    case Kind::String:
      return v.is_string() ? "" : ExcerptJson(v) + " is not a text";
    case Kind::Picture:
      if (!v.is_string()) return ExcerptJson(v) + " is not a text";
      // A negative number means the name matches no picture, so a wrong name is refused while
      // loading and not found out when the map is drawn.
      if (Location::TerrainImageNumber(v.get<std::string>()) < 0)
        return ExcerptJson(v) + " is not a terrain picture";
      return "";
    case Kind::IntArray:
      if (!v.is_array()) return ExcerptJson(v) + " is not a list";
      for (const Json& x : v) {
        if (!IsWhole(x)) return ExcerptJson(x) + " is not a whole number";
        if (!inRange(x)) return ExcerptJson(x) + " is out of range " + Range(f);
      }
      return "";
    case Kind::NumberPair:
      // ReadPair later takes elements 0 and 1 without looking at the length, so exactly two must
      // be ensured here.
      if (!v.is_array() || v.size() != 2)
        return ExcerptJson(v) + " is not a list of two numbers [Axis, Allies]";
      for (const Json& x : v) {
        if (!x.is_number()) return ExcerptJson(x) + " is not a number";
        if (!inRange(x)) return ExcerptJson(x) + " is out of range " + Range(f);
      }
      return "";
    case Kind::StringArray:
    case Kind::NameArray:
      if (!v.is_array()) return ExcerptJson(v) + " is not a list";
      // CheckRoutes and Names read each element as a string with no test of their own and depend
      // on this one.
      for (const Json& x : v)
        if (!x.is_string()) return ExcerptJson(x) + " is not a text";
      return "";
  }
  return "";
}

// Builds the opening of a message, such as: burma.json: location "Rangoon": field "team". An empty
// field name leaves the last part out.
std::string Where(const std::string& file, const std::string& location, const std::string& field) {
  std::string s = file + ": location \"" + Excerpt(location) + "\"";
  if (!field.empty()) s += ": field \"" + Excerpt(field) + "\"";
  return s;
}

// A location object of a file: its name, the JSON of its fields, and where it came from.
struct Entry {
  // The same text as the "name" inside `fields`, kept apart so that lookups and messages need not
  // go through the JSON.
  std::string name;
  // The whole checked object. For a key file it is the theatre's object with the campaign's
  // overrides laid over it.
  Json fields;
};

// A theatre file as read: its text and its checked places.
struct ReadTheatre {
  std::string path;
  // Kept in full so that TheatreOf can tell whether a file read again still says the same.
  std::string text;
  std::vector<Entry> entries;
  // Maps a name to its index in `entries`.
  std::map<std::string, size_t> byName;
};

// Checks every field of one location object (types, ranges, unknown keys). Route names
// are checked later, against the whole file.
std::string CheckLocation(const Json& obj, const std::string& file, size_t index,
                          std::string& name) {
  // Until the name has been read, messages can only count places, and they count from one: index 0
  // is reported as location #1.
  if (!obj.is_object())
    return file + ": location #" + std::to_string(index + 1) + " is not an object";
  // The name is settled before the other fields because Where quotes it in their messages. `name`
  // is left as it was when this test fails.
  auto nameIt = obj.find("name");
  if (nameIt == obj.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
    return file + ": location #" + std::to_string(index + 1) +
           ": field \"name\" is missing or empty";
  name = nameIt->get<std::string>();
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const FieldSpec* f = FindField(it.key());
    // An unknown key is an error, so a misspelt field is reported instead of silently leaving a
    // default in force.
    if (!f) return Where(file, name, it.key()) + ": unknown field";
    const std::string problem = CheckValue(*f, it.value());
    if (!problem.empty()) return Where(file, name, it.key()) + ": " + problem;
  }
  return "";
}

// `known` decides what counts as a place. ParseTheatre passes the names of its own file; the
// key-file loader passes the theatre's, so a campaign may still name a place it leaves out. The
// lists must have passed CheckValue already.
std::string CheckRoutes(const Entry& e, const std::string& file,
                        const std::map<std::string, size_t>& known) {
  for (const char* key : {"landRoutes", "extraLandRoutes", "seaRoutes"}) {
    auto it = e.fields.find(key);
    if (it == e.fields.end()) continue;
    for (const Json& target : *it) {
      const std::string t = target.get<std::string>();
      if (t == e.name) return Where(file, e.name, key) + ": route to itself";
      if (!known.count(t))
        return Where(file, e.name, key) + ": route to \"" + Excerpt(t) +
               "\", which is not a place of the map";
    }
  }
  return "";
}

// Stops at the first problem. By then `entries` and `byName` may be partly filled, so a caller has
// to discard them when the result is not empty.
std::string ParseTheatre(const Json& doc, const std::string& file, std::vector<Entry>& entries,
                         std::map<std::string, size_t>& byName) {
  if (!doc.is_object()) return file + ": the map is not a JSON object";
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "name" && it.key() != "locations")
      return file + ": unknown field \"" + Excerpt(it.key()) + "\"";
  if (doc.contains("name") && !doc["name"].is_string())
    return file + ": field \"name\" is not a text";
  auto locs = doc.find("locations");
  if (locs == doc.end() || !locs->is_array() || locs->empty())
    return file + ": field \"locations\" is missing or not a non-empty list";
  if (locs->size() > static_cast<size_t>(GameLimits::MAX_LOCATIONS))
    return file + ": field \"locations\": more than " + std::to_string(GameLimits::MAX_LOCATIONS) +
           " places";
  for (size_t i = 0; i < locs->size(); i++) {
    const Json& obj = (*locs)[i];
    std::string name;
    const std::string problem = CheckLocation(obj, file, i, name);
    if (!problem.empty()) return problem;
    // The position is demanded here and not in CheckLocation, because key files share that check
    // and may not give a position at all.
    if (!obj.contains("latitude")) return Where(file, name, "latitude") + ": missing";
    if (!obj.contains("longitude")) return Where(file, name, "longitude") + ": missing";
    // Tested before the insertion: writing the name again would point the index at the second
    // place and leave the first unreachable by name.
    if (byName.count(name)) return Where(file, name, "name") + ": duplicate name";
    // The size before the push is the index the new entry will get, so the first place is stored
    // as 0.
    byName[name] = entries.size();
    entries.push_back({name, obj});
  }
  // Routes need a pass of their own, since a place may name one that stands further down the list.
  for (const Entry& e : entries) {
    const std::string problem = CheckRoutes(e, file, byName);
    if (!problem.empty()) return problem;
  }
  return "";
}

// The theatre file at `path` whose text is `text`, checked: the one last read when the text is
// the same, else parsed afresh and kept in its place (null, with the problem, when it fails).
// The sharing service checks uploads on several threads at once, so the last theatre read is
// kept behind a lock and handed out whole and unchanging: a thread that replaces it leaves the
// one another thread is reading alive until that thread lets it go.
std::shared_ptr<const ReadTheatre> TheatreOf(const std::string& path, const std::string& text,
                                             std::string& problem) {
  static std::mutex lock;
  static std::shared_ptr<const ReadTheatre> last;
  {
    std::lock_guard hold(lock);
    // Path and whole text must both match. A file edited in place is therefore parsed anew, even
    // though its path is the same.
    if (last && last->path == path && last->text == text) return last;
  }
  // Parsed outside the lock: a check of another theatre waits for nobody.
  const JsonParseResult parsed = ParseJson(text);
  if (!parsed.Ok) {
    problem = path + ": not valid JSON: " + parsed.Error;
    return nullptr;
  }
  // A key file points to a theatre itself. Refusing one here keeps the lookup one step deep, so a
  // key file cannot name itself or another key file.
  if (parsed.Value.is_object() && parsed.Value.contains("theatre")) {
    problem = path + ": a key file cannot serve as a theatre file";
    return nullptr;
  }
  auto read = std::make_shared<ReadTheatre>();
  problem = ParseTheatre(parsed.Value, path, read->entries, read->byName);
  // A failed parse returns before `last` is touched, so the good theatre read earlier stays
  // available.
  if (!problem.empty()) return nullptr;
  // Both are set before the object is published below; once other threads can reach it, nothing
  // may write to it.
  read->path = path;
  read->text = text;
  // Two threads may have parsed the same theatre meanwhile. The later one replaces the stored
  // copy, and each returns the copy it made itself.
  std::lock_guard hold(lock);
  last = read;
  return read;
}

// Longest file name the loaders accept: what file systems take, and short enough to quote.
constexpr size_t MAX_FILE_NAME = 255;

// Accepts a name only if it stays within its folder. Both kinds of slash are refused, and so is
// ".." anywhere, even in "a..b.json". Blanks pass, which LoadByKey needs for its keys.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name.size() > MAX_FILE_NAME || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos)
    return false;
  // front() needs a non-empty name, which the first test has ensured.
  if (name.find("..") != std::string::npos || name.front() == '.') return false;
  // Where char is signed, the bytes of a UTF-8 letter are negative and would count as control
  // characters without the cast.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// "maps/burma.json" gives "burma.json"; a path without a slash comes back whole.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A missing key leaves `out` alone, so the default the Location was made with stands. The value's
// type must have been checked beforehand.
template <class T>
void Read(const Json& obj, const char* key, T& out) {
  if (auto it = obj.find(key); it != obj.end()) out = it->get<T>();
}

// The first number is for the Axis and the second for the Allies, the order CheckValue names in
// its message.
void ReadPair(const Json& obj, const char* key, std::array<float, 2>& out) {
  if (auto it = obj.find(key); it != obj.end())
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Fills the layout fields of a location from a checked object.
void Fill(Location& l, const Json& obj) {
  Read(obj, "name", l.Name);
  Read(obj, "team", l.Team);
  Read(obj, "nationality", l.Nationality);
  Read(obj, "size", l.Size);
  Read(obj, "strategicValue", l.StrategicValue);
  ReadPair(obj, "merchantTraffic", l.MerchantTraffic);
  Read(obj, "infrastructure", l.InfrastructureLevel);
  Read(obj, "region", l.Region);
  Read(obj, "averageTemperature", l.AverageTemperature);
  Read(obj, "temperatureRange", l.TemperatureRange);
  Read(obj, "averageWeatherQuality", l.AverageWeatherQuality);
  Read(obj, "landArea", l.LandArea);
  Read(obj, "landLocked", l.LandLocked);
  Read(obj, "ocean", l.Ocean);
  Read(obj, "seaRegions", l.SeaRegion);
  Read(obj, "homeTerritory", l.HomeTerritory);
  ReadPair(obj, "guerrillaSpawnRate", l.GuerrillaSpawnRate);
  // These stay names, while "landRoutes" and "seaRoutes" are not read here at all: they become
  // pointers, which Build can set only when all locations exist.
  Read(obj, "extraLandRoutes", l.ExtraLandRoutes);
  // The enum passes through an int that starts at the current value, so a missing "terrain" writes
  // the same type back.
  int terrain = static_cast<int>(l.TerrainTypeID);
  Read(obj, "terrain", terrain);
  l.TerrainTypeID = static_cast<TerrainDictionary::TerrainID>(terrain);
  Read(obj, "terrainImage", l.TerrainImage);
  Read(obj, "terrainImageIndex", l.TerrainImageIndex);
  Read(obj, "terrainImageSnow", l.TerrainImageSnow);
  Read(obj, "terrainOverlay", l.TerrainOverlay);
  Read(obj, "airfields", l.Airfields);
  Read(obj, "supplyType", l.SupplyType);
}

// A missing key gives an empty list, so a place without routes needs no special case in Build.
std::vector<std::string> Names(const Json& obj, const char* key) {
  std::vector<std::string> out;
  if (auto it = obj.find(key); it != obj.end())
    for (const Json& n : *it) out.push_back(n.get<std::string>());
  return out;
}

MapLoadResult Fail(std::string message) {
  MapLoadResult r;
  r.Error = std::move(message);
  return r;
}

// Expects entries that have passed every check, since it reads their fields without testing. It
// keeps their order, so Locations[i] belongs to entries[i]. A null parent puts the objects
// directly in the scene.
MapLoadResult Build(const std::vector<Entry>& entries, Scene& scene, SceneObject* parent,
                    const SceneObject* markerTemplate) {
  MapLoadResult result;
  std::map<std::string, Location*> byName;
  std::vector<double> longitudes;
  // The middle must be known before the first place can be projected, hence a loop of its own. It
  // covers only the entries given, so one theatre place can lie at different positions in two
  // campaigns.
  for (const Entry& e : entries) longitudes.push_back(e.fields["longitude"].get<double>());
  result.CentralLongitude = MapFile::CentralLongitude(longitudes);
  for (const Entry& e : entries) {
    SceneObject* obj = parent ? parent->AddChild(e.name) : scene.Create(e.name);
    obj->LocalPosition =
        MapFile::Project(e.fields["latitude"].get<double>(), e.fields["longitude"].get<double>(),
                         result.CentralLongitude);
    // The fields are filled on a local object first, so that AddComponent is given a location with
    // its data already in place.
    Location staged;
    Fill(staged, e.fields);
    Location* l = obj->AddComponent<Location>(staged);
    l->MarkerScene = &scene;
    l->ForceIconTemplate = markerTemplate;
    byName[e.name] = l;
    result.Locations.push_back(l);
  }
  // Only places of this map are linked; the loader has dropped or refused the others.
  for (size_t i = 0; i < entries.size(); i++) {
    // Links wait for this second loop because a route may lead to a place created later in the
    // first one.
    Location* l = result.Locations[i];
    for (const std::string& n : Names(entries[i].fields, "landRoutes"))
      if (auto it = byName.find(n); it != byName.end()) l->LandRoute.push_back(it->second);
    for (const std::string& n : Names(entries[i].fields, "seaRoutes"))
      if (auto it = byName.find(n); it != byName.end()) l->TempSeaRoutes.push_back(it->second);
  }
  result.Ok = true;
  return result;
}

}  // namespace

// The radius is 6371 / 650, about 9.8 units. A place on the equator at the central meridian lands
// on the origin; one 90 degrees further east lands at about x = 9.8, y = 0, z = 9.8.
Vector3 MapFile::Project(double latitude, double longitude, double centralLongitude) {
  // Places sit on a globe of the Earth's radius, turned so that the map's central meridian
  // faces the camera on the equator. Straight-line distances between positions are then
  // true chords, within 2% of the great-circle distance up to 4000 km at any latitude, and
  // y is the sine of the latitude, so everything south of the equator has negative y.
  constexpr double kEarthRadiusKm = 6371.0;
  constexpr double kUnitKm = 650.0;
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and one
  // correction is enough. For longitude -170 and centre 150 the difference is -320, which becomes
  // 40 degrees east.
  double dlon = std::fmod(longitude - centralLongitude, 360.0);
  if (dlon < -180.0) dlon += 360.0;
  if (dlon >= 180.0) dlon -= 360.0;
  const double phi = latitude * kDegree;
  const double lambda = dlon * kDegree;
  const double r = kEarthRadiusKm / kUnitKm;
  const double x = r * std::cos(phi) * std::sin(lambda);
  const double y = r * std::sin(phi);
  // Measured from the point nearest the camera, so z is 0 there and grows as the globe curves
  // away.
  const double z = r - r * std::cos(phi) * std::cos(lambda);
  return Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Takes the middle between the two outermost places, not the average, so a cluster of places on
// one side does not pull it over.
double MapFile::CentralLongitude(const std::vector<double>& longitudes) {
  if (longitudes.empty()) return kDefaultCentralLongitude;
  // The seam of this reckoning lies in the mid-Atlantic, so a Pacific map that crosses the
  // date line gets its middle in the Pacific, not in Africa.
  double lo = 1e9, hi = -1e9;
  for (double lon : longitudes) {
    // Longitudes west of -30 move up a full turn. Places at 140 and -160 are reckoned as 140 and
    // 200, with their middle at 170; without the shift it would come out as -10.
    const double shifted = lon < -30.0 ? lon + 360.0 : lon;
    lo = std::min(lo, shifted);
    hi = std::max(hi, shifted);
  }
  const double mid = (lo + hi) / 2;
  // Brings the middle back to the usual range: -170 and -150 are reckoned as 190 and 210, and
  // their middle 200 is returned as -160.
  return mid > 180.0 ? mid - 360.0 : mid;
}

MapLoadResult MapFile::Load(const std::string& path, Scene& scene, SceneObject* parent,
                            const SceneObject* markerTemplate) {
  std::string why;
  const std::optional<std::string> text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &why);
  if (!text) return Fail(path + ": " + Files::ReadFailure(why));
  const size_t slash = path.find_last_of('/');
  // A key file's theatre is looked for beside it: "maps/burma.json" gives "maps", and a bare file
  // name means the current directory.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  return LoadText(*text, path, folder, scene, parent, markerTemplate);
}

MapLoadResult MapFile::LoadByKey(const std::string& folder, const std::string& key, Scene& scene,
                                 SceneObject* parent, const SceneObject* markerTemplate) {
  // The key comes from menus and saved games: it may name a file of this folder only.
  if (!PlainFileName(key)) return Fail("Map key \"" + Excerpt(key) + "\" is not a plain name");
  // Keys may hold blanks ("Burma J"); their files write them as underscores.
  std::string file = key;
  std::replace(file.begin(), file.end(), ' ', '_');
  const std::string path = Files::Join(folder, file + ".json");
  MapLoadResult result = Load(path, scene, parent, markerTemplate);
  // LoadText took the key from the file, where it has to match the file name, underscores
  // included. The caller gets back the key it asked for, so "Burma J" stays "Burma J".
  if (result.Ok) result.Key = key;
  // With an error code the file test returns false instead of throwing. A key that has no file is
  // thus the caller's mistake and leaves DataFault false.
  std::error_code ec;
  if (!result.Ok && std::filesystem::is_regular_file(path, ec)) result.DataFault = true;
  return result;
}

MapLoadResult MapFile::LoadText(const std::string& text, const std::string& fileName,
                                const std::string& folder, Scene& scene, SceneObject* parent,
                                const SceneObject* markerTemplate) {
  const JsonParseResult parsed = ParseJson(text);
  if (!parsed.Ok) return Fail(fileName + ": not valid JSON: " + parsed.Error);
  const Json& doc = parsed.Value;

  // The "theatre" entry alone tells the two formats apart. A document that is no object also goes
  // this way, so that ParseTheatre reports it. Key and Victory stay empty for a theatre file.
  if (!doc.is_object() || !doc.contains("theatre")) {
    std::vector<Entry> entries;
    std::map<std::string, size_t> byName;
    const std::string problem = ParseTheatre(doc, fileName, entries, byName);
    if (!problem.empty()) return Fail(problem);
    return Build(entries, scene, parent, markerTemplate);
  }

  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "key" && it.key() != "theatre" && it.key() != "locations" &&
        it.key() != "victory")
      return Fail(fileName + ": unknown field \"" + Excerpt(it.key()) + "\"");
  std::string key;
  if (doc.contains("key")) {
    if (!doc["key"].is_string()) return Fail(fileName + ": field \"key\" is not a text");
    key = doc["key"].get<std::string>();
    const std::string base = BaseName(fileName);
    // Only names ending in ".json" with something before it are compared: burma.json must carry
    // the key "burma". Text loaded under another kind of name may hold any key.
    if (base.size() > 5 && base.ends_with(".json") && base.substr(0, base.size() - 5) != key)
      return Fail(fileName + ": field \"key\": \"" + Excerpt(key) +
                  "\" does not match the file name");
  }
  if (!doc["theatre"].is_string()) return Fail(fileName + ": field \"theatre\" is not a text");
  const std::string theatreName = doc["theatre"].get<std::string>();
  if (!PlainFileName(theatreName) || !theatreName.ends_with(".json"))
    return Fail(fileName + ": field \"theatre\": \"" + Excerpt(theatreName) +
                "\" is not a plain .json file name of the same folder");
  // Only the shape is tested; the contents are passed on as they stand in the result.
  if (doc.contains("victory") && !doc["victory"].is_object())
    return Fail(fileName + ": field \"victory\" is not an object");

  const std::string theatrePath = Files::Join(folder, theatreName);
  std::string theatreWhy;
  const std::optional<std::string> theatreText =
      Files::ReadAllText(theatrePath, Files::MAX_READ_BYTES, &theatreWhy);
  if (!theatreText)
    return Fail(fileName + ": field \"theatre\": " + theatrePath + " " +
                Files::ReadFailure(theatreWhy));
  // Campaigns share their theatres, and loading a game reads its map twice (to check the
  // file, then to set the campaign up): a theatre whose text is the one last read is not
  // parsed again.
  std::string problem;
  // `theatre` and `theatreByName` below refer into this object, so the pointer has to be held
  // until the last entry is copied; another thread may replace the stored theatre at any moment.
  const std::shared_ptr<const ReadTheatre> read = TheatreOf(theatrePath, *theatreText, problem);
  if (!read) return Fail(problem);
  const std::vector<Entry>& theatre = read->entries;
  const std::map<std::string, size_t>& theatreByName = read->byName;

  auto locs = doc.find("locations");
  if (locs == doc.end() || !locs->is_array() || locs->empty())
    return Fail(fileName + ": field \"locations\" is missing or not a non-empty list");
  if (locs->size() > static_cast<size_t>(GameLimits::MAX_LOCATIONS))
    return Fail(fileName + ": field \"locations\": more than " +
                std::to_string(GameLimits::MAX_LOCATIONS) + " places");
  std::vector<Entry> campaign;
  std::map<std::string, size_t> campaignByName;
  for (size_t i = 0; i < locs->size(); i++) {
    const Json& item = (*locs)[i];
    Json overrides = Json::object();
    std::string name;
    // A bare text takes the place as the theatre describes it; an object names the place and
    // carries what differs.
    if (item.is_string()) {
      name = item.get<std::string>();
      if (name.empty())
        return Fail(fileName + ": location #" + std::to_string(i + 1) + ": empty name");
    } else {
      if (std::string problem = CheckLocation(item, fileName, i, name); !problem.empty())
        return Fail(problem);
      for (const char* fixed : {"latitude", "longitude"})
        if (item.contains(fixed))
          return Fail(Where(fileName, name, fixed) + ": a place's position cannot be overridden");
      overrides = item;
    }
    auto t = theatreByName.find(name);
    if (t == theatreByName.end())
      return Fail(Where(fileName, name, "name") + ": not a place of " + theatreName);
    if (campaignByName.count(name)) return Fail(Where(fileName, name, "name") + ": listed twice");
    // A copy, because the theatre's entry is shared with other loads and must not take on this
    // campaign's overrides.
    Entry e = theatre[t->second];
    // Each override replaces the theatre's value whole: a "landRoutes" list given here stands
    // instead of the theatre's list and is not added to it.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) e.fields[it.key()] = it.value();
    // Tested against the theatre's names, not the campaign's: the campaign list is still growing
    // here, and routes to places it leaves out are allowed and dropped below.
    if (std::string problem = CheckRoutes(e, fileName, theatreByName); !problem.empty())
      return Fail(problem);
    campaignByName[name] = campaign.size();
    campaign.push_back(std::move(e));
  }
  // Routes to theatre places this campaign leaves out lead nowhere on its map.
  for (Entry& e : campaign) {
    // Extra routes must be pruned here because Build copies them as names. The other two lists it
    // would filter itself while linking.
    for (const char* routes : {"landRoutes", "extraLandRoutes", "seaRoutes"}) {
      auto it = e.fields.find(routes);
      if (it == e.fields.end()) continue;
      Json kept = Json::array();
      for (const Json& n : *it)
        if (campaignByName.count(n.get<std::string>())) kept.push_back(n);
      *it = kept;
    }
  }

  // The first step that touches the scene; each refusal above has returned by now.
  MapLoadResult result = Build(campaign, scene, parent, markerTemplate);
  result.Key = key;
  if (doc.contains("victory")) result.Victory = doc["victory"];
  return result;
}

// Build puts a bare pointer to the template into each location, so the owner of the returned
// object must keep it for as long as they may use it.
std::unique_ptr<SceneObject> MapFile::MakeMarkerTemplate() {
  auto marker = std::make_unique<SceneObject>("LocationMarker");
  marker->AddChild("Label")->AddComponent<TextLabel>();
  SceneObject* icons = marker->AddChild("Icon");
  for (const char* name : {"AxisIcon", "AlliedIcon", "OceanIcon"})
    icons->AddChild(name)->AddComponent<SpriteRenderer>();
  for (const char* name : {"Damage", "AlliedObjective", "AxisObjective", "AlliedArmy",
                           "JapaneseArmy", "AlliedAir", "JapaneseAir", "AlliedShip", "JapaneseShip",
                           "Neutral", "AlliedSupplyOverlay", "JapaneseSupplyOverlay"})
    marker->AddChild(name)->AddComponent<SpriteRenderer>();
  for (const char* name : {"AlliedForceStrength", "AxisForceStrength"})
    marker->AddChild(name)->AddComponent<TextLabel>();
  return marker;
}

// Works on the table's own locations: kept ones have their route lists cut in place, and left-out
// ones are neither changed nor deleted. The order follows the table, whatever the order of
// `names`.
std::vector<Location*> MapFile::SelectLocations(const std::vector<Location*>& table,
                                                const std::vector<std::string>& names) {
  const std::set<std::string> wanted(names.begin(), names.end());
  std::vector<Location*> kept;
  std::set<const Location*> keptSet;
  std::set<std::string> droppedNames;
  for (Location* l : table) {
    if (!l) continue;
    // Before set-up a location may have no name of its own yet: its object's name is the one it
    // will take.
    const std::string name = !l->Name.empty() || !l->Owner() ? l->Name : l->Owner()->Name;
    if (wanted.count(name)) {
      kept.push_back(l);
      keptSet.insert(l);
    } else {
      droppedNames.insert(name);
    }
  }
  // Links are matched by identity: a left-out place keeps no entry that could later be
  // read through a stale registry number.
  auto dropped = [&](const Location* r) { return !keptSet.count(r); };
  for (Location* l : kept) {
    std::erase_if(l->LandRoute, dropped);
    std::erase_if(l->TempSeaRoutes, dropped);
    std::erase_if(l->SeaRoute, dropped);
    // Extra routes are names, so they are matched by name. One that belongs to no place of the
    // table stays in the list.
    std::erase_if(l->ExtraLandRoutes,
                  [&](const std::string& n) { return droppedNames.count(n) && !wanted.count(n); });
  }
  return kept;
}

}  // namespace ironstrait

/*
 * Parses the scene file's JSON text into plain data, checking types, ranges and names before
 * anything is built. Parse reads the objects, then the director, then the figures; the readers
 * wrap a JSON object in a Fields, which adds faults to one shared list and remembers whether its
 * own object is still whole. Faults in the top level or the director reject the file, while a
 * faulty object, child, kind or ground slot is left out and the rest is kept. A result can
 * therefore hold both data and errors.
 */
#include "replay/replay_scene_file.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/json.h"

namespace ironstrait {

namespace {

using Kind = ReplayFigureLook::Kind;

// Bounds that keep every value sensible for a scene a few dozen units across.
constexpr float kFar = 10000;   // positions, scales, gravity
constexpr float kBig = 1000;    // sizes, radii, lifetimes, durations, speeds
constexpr float kTurn = 3600;   // angles in degrees
constexpr int kOrder = 100000;  // sorting orders
constexpr int kBurst = 10000;   // particles at once
constexpr size_t kText = 200;   // names, pictures and clips
constexpr size_t kList = 1000;  // entries of any list
// Counted from 0 at the outermost object, so depth 32 is still read and 33 is refused. ReadNode
// calls itself for each level, and this bounds its recursion.
constexpr int kDepth = 32;      // objects within objects

// A picture or clip name: plain segments of letters, digits, '_' and '-' joined by '/' (a
// clip: one segment), so that no name reaches outside the art or sound folder.
bool PlainName(std::string_view s, bool folders) {
  // An empty segment is a fault wherever it stands: "/a" and "a//b" fail at the slash, "a/" at the
  // final test. A dot is not an allowed character, so ".." and file extensions fail too. For a
  // clip the slash falls through to the character test and fails there.
  if (s.empty()) return false;
  size_t segment = 0;
  for (char c : s) {
    if (c == '/' && folders) {
      if (segment == 0) return false;
      segment = 0;
      continue;
    }
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
    segment++;
  }
  return segment > 0;
}

constexpr std::string_view kPicture = "$picture";

// The fields of one JSON object: each getter checks the value's type and range, leaves the
// target alone when the key is absent, and records a fault (the object is then not Ok).
class Fields {
 public:
  // `v` and `errors` are kept by reference and must outlive this object; `keys` is used here only,
  // so callers may pass a braced list. If the value is not an object, one fault is recorded and
  // the later getters and Require stay quiet, so the same mistake is not told again for each
  // field.
  Fields(const Json& v, std::string where, std::vector<std::string>& errors,
         std::initializer_list<std::string_view> keys)
      : v_(v), where_(std::move(where)), errors_(errors) {
    if (!v.is_object()) {
      Fail(where_, "expected an object, found " + ExcerptJson(v));
      return;
    }
    for (const auto& [key, value] : v.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        Fail(where_, "unknown field \"" + Excerpt(key) + "\"");
    }
  }

  bool Ok() const { return ok_; }
  std::string At(std::string_view key) const { return where_ + "." + std::string(key); }
  const Json* Get(const char* key) const {
    if (!v_.is_object()) return nullptr;
    auto it = v_.find(key);
    return it == v_.end() ? nullptr : &*it;
  }
  bool Has(const char* key) const { return Get(key) != nullptr; }
  void Fail(const std::string& where, const std::string& what) {
    errors_.push_back(where + ": " + what);
    ok_ = false;
  }
  // The fault is already told (by the fields of a part).
  void Spoil() { ok_ = false; }
  void Require(const char* key) {
    if (v_.is_object() && !Has(key)) Fail(where_, "no field \"" + std::string(key) + "\"");
  }

  // The value stays a double until it has passed, so a number too large for a float is refused
  // before it is narrowed. isfinite stands ahead of the comparisons because NaN would pass both.
  // `out` changes only on success, which lets callers preset a default.
  bool ReadNumber(const Json& j, const std::string& where, float lo, float hi, float& out) {
    if (!j.is_number()) return Bad(where, "expected a number", j);
    const double d = j.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
      return Bad(where, "expected a number from " + Num(lo) + " to " + Num(hi), j);
    out = static_cast<float>(d);
    return true;
  }
  void Number(const char* key, float& out, float lo, float hi) {
    if (const Json* j = Get(key)) ReadNumber(*j, At(key), lo, hi, out);
  }
  void Number(const char* key, std::optional<float>& out, float lo, float hi) {
    float v = 0;
    if (const Json* j = Get(key); j && ReadNumber(*j, At(key), lo, hi, v)) out = v;
  }
  void Integer(const char* key, int& out, int lo, int hi) {
    const Json* j = Get(key);
    if (!j) return;
    if (!j->is_number_integer()) {
      Bad(At(key), "expected a whole number", *j);
      return;
    }
    // Held as long long until the bounds are checked, so a value beyond int is refused with a
    // message, not cut down to an int that happens to fit.
    const auto n = j->get<long long>();
    if (n < lo || n > hi) {
      Bad(At(key),
          "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi), *j);
      return;
    }
    out = static_cast<int>(n);
  }
  void Flag(const char* key, bool& out) {
    const Json* j = Get(key);
    if (!j) return;
    if (!j->is_boolean()) {
      Bad(At(key), "expected true or false", *j);
      return;
    }
    out = j->get<bool>();
  }
  bool ReadText(const Json& j, const std::string& where, std::string& out) {
    if (!j.is_string()) return Bad(where, "expected a text", j);
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() > kText) return Bad(where, "a text longer than " + std::to_string(kText), j);
    out = s;
    return true;
  }
  void Text(const char* key, std::string& out) {
    if (const Json* j = Get(key)) ReadText(*j, At(key), out);
  }
  // A picture (folders allowed; "$picture" too when `stand_in`) or a clip name.
  bool CheckName(const std::string& where, const std::string& s, bool picture, bool stand_in) {
    if ((stand_in && s == kPicture) || PlainName(s, picture)) return true;
    Fail(where, (picture ? "not a picture name: \"" : "not a clip name: \"") + Excerpt(s) + "\"");
    return false;
  }
  void Picture(const char* key, std::string& out, bool stand_in) {
    std::string s;
    if (const Json* j = Get(key);
        j && ReadText(*j, At(key), s) && CheckName(At(key), s, true, stand_in))
      out = s;
  }
  void Clip(const char* key, std::string& out) {
    std::string s;
    if (const Json* j = Get(key);
        j && ReadText(*j, At(key), s) && CheckName(At(key), s, false, false))
      out = s;
  }
  // A list of clip names, or of picture names when `pictures`.
  void Names(const char* key, std::vector<std::string>& out, bool pictures) {
    const Json* j = Get(key);
    if (!j || !List(*j, At(key))) return;
    std::vector<std::string> got;
    for (size_t i = 0; i < j->size(); i++) {
      const std::string where = At(key) + "[" + std::to_string(i) + "]";
      std::string s;
      // Faulty entries are dropped from the list, yet each one marks the whole object as faulty,
      // so a caller that tests Ok() does not go on to use the shortened list.
      if (ReadText((*j)[i], where, s) && CheckName(where, s, pictures, false)) got.push_back(s);
    }
    out = got;
  }
  void Texts(const char* key, std::vector<std::string>& out) {
    const Json* j = Get(key);
    if (!j || !List(*j, At(key))) return;
    std::vector<std::string> got(j->size());
    for (size_t i = 0; i < j->size(); i++)
      ReadText((*j)[i], At(key) + "[" + std::to_string(i) + "]", got[i]);
    out = got;
  }
  bool ReadVector(const Json& j, const std::string& where, size_t least, size_t most, float lo,
                  float hi, float* out) {
    if (!j.is_array() || j.size() < least || j.size() > most)
      return Bad(where,
                 "expected a list of " + std::to_string(least) +
                     (least == most ? "" : " or " + std::to_string(most)) + " numbers",
                 j);
    // The starting values are the defaults for what a short list leaves out: 0 for a third
    // coordinate, 1 for a colour's alpha. [3, 4] read as a Vector3 gives (3, 4, 0), and [1, 0.5,
    // 0] read as a colour gives (1, 0.5, 0, 1). `most` may be 4 at the highest, and `out` needs
    // room for `most` floats, since that many are copied whatever the list's length.
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); i++)
      if (!ReadNumber(j[i], where + "[" + std::to_string(i) + "]", lo, hi, v[i])) return false;
    std::copy(v, v + most, out);
    return true;
  }
  bool ReadVector3(const Json& j, const std::string& where, Vector3& out) {
    float v[3];
    if (!ReadVector(j, where, 2, 3, -kFar, kFar, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
  void Vector(const char* key, Vector3& out) {
    if (const Json* j = Get(key)) ReadVector3(*j, At(key), out);
  }
  void Vector(const char* key, std::optional<Vector3>& out) {
    Vector3 v;
    if (const Json* j = Get(key); j && ReadVector3(*j, At(key), v)) out = v;
  }
  void Size(const char* key, Vector2& out) {
    float v[2];
    if (const Json* j = Get(key); j && ReadVector(*j, At(key), 2, 2, 0, kBig, v))
      out = {v[0], v[1]};
  }
  void Colours(const char* key, Colour& out) {
    float v[4];
    if (const Json* j = Get(key); j && ReadVector(*j, At(key), 3, 4, 0, 1, v))
      out = {v[0], v[1], v[2], v[3]};
  }
  bool List(const Json& j, const std::string& where) {
    if (!j.is_array()) return Bad(where, "expected a list", j);
    if (j.size() > kList) return Bad(where, "a list longer than " + std::to_string(kList), j);
    return true;
  }

 private:
  static std::string Num(float v) {
    std::string s = std::to_string(v);
    // Trims to_string's six decimals for messages: 0.01 comes as "0.010000" and leaves as "0.01";
    // 1000 comes as "1000.000000", becomes "1000." and then loses the dot. The zeros of 1000
    // itself are kept because the dot stops the search.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  bool Bad(const std::string& where, const std::string& what, const Json& found) {
    Fail(where, what + ", found " + ExcerptJson(found));
    return false;
  }

  const Json& v_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

// A part of an object (its sprite, particles...): `read` fills the look from the part's fields;
// a faulty part makes a faulty object.
template <class Look, class Read>
void ReadPart(Fields& f, const char* key, std::vector<std::string>& errors,
              std::initializer_list<std::string_view> keys, std::optional<Look>& out, Read read) {
  const Json* j = f.Get(key);
  if (!j) return;
  // The part has its own Fields, so its faults land in the shared list but do not mark `f`; Spoil
  // passes the failure up without a second message. An absent key leaves `out` empty and is no
  // fault. The look starts from its defaults and is stored only if the part has no fault.
  Fields g(*j, f.At(key), errors, keys);
  Look l{};
  read(g, l);
  if (g.Ok())
    out = l;
  else
    f.Spoil();
}

void ReadParticles(Fields& f, ReplayParticleLook& l) {
  f.Picture("sprite", l.sprite, false);
  f.Number("rate", l.rate, 0, kBurst);
  f.Number("duration", l.duration, 0, kBig);
  f.Number("life", l.life, 0, kBig);
  f.Number("speed", l.speed, 0, kBig);
  f.Number("size", l.size, 0, kBig);
  f.Number("angle", l.angle, -kTurn, kTurn);
  f.Number("spread", l.spread, 0, kTurn);
  f.Number("radius", l.radius, 0, kBig);
  f.Integer("burst", l.burst, 0, kBurst);
  f.Flag("looping", l.looping);
  f.Vector("gravity", l.gravity);
  f.Colours("start", l.start);
  f.Colours("end", l.end);
  f.Number("endSize", l.endSize, 0, kBig);
  f.Integer("order", l.order, -kOrder, kOrder);
  f.Flag("world", l.world);
  f.Flag("playOnAwake", l.playOnAwake);
}

// The named fields of a figure component: an object of field name -> template or clip name.
void ReadFieldMap(Fields& f, const char* key, const std::vector<std::string>& allowed, bool clips,
                  std::vector<std::pair<std::string, std::string>>& out) {
  // Bad entries are skipped so that the others are still checked, but any one of them makes the
  // figure faulty. Clip names must have the plain form, while a template name must only be
  // non-empty; whether the template exists shows during the build, which warns if it does not.
  const Json* j = f.Get(key);
  if (!j) return;
  if (!j->is_object()) {
    f.Fail(f.At(key), "expected an object, found " + ExcerptJson(*j));
    return;
  }
  for (const auto& [field, value] : j->items()) {
    const std::string where = f.At(key) + "." + Excerpt(field);
    if (std::find(allowed.begin(), allowed.end(), field) == allowed.end()) {
      f.Fail(f.At(key), "no field \"" + Excerpt(field) + "\" on this figure");
      continue;
    }
    std::string name;
    if (!f.ReadText(value, where, name)) continue;
    if (clips && !f.CheckName(where, name, false, false)) continue;
    if (!clips && name.empty()) {
      f.Fail(where, "an empty template name");
      continue;
    }
    out.emplace_back(field, name);
  }
}

std::optional<ReplayFigureLook> ReadFigure(const Json& j, const std::string& where,
                                           std::vector<std::string>& errors) {
  Fields f(j, where, errors, {"kind", "effects", "sounds", "speed", "immobile", "wreck"});
  f.Require("kind");
  ReplayFigureLook l;
  std::string kind;
  f.Text("kind", kind);
  // The kind is settled first because it decides which effect, sound and other fields are allowed,
  // so without a known kind reading stops here. A missing kind was already told by Require, and
  // only one that is present gets the message below.
  if (kind == "aircraft") {
    l.kind = Kind::Aircraft;
  } else if (kind == "ship") {
    l.kind = Kind::Ship;
  } else if (kind == "unit") {
    l.kind = Kind::Unit;
  } else {
    if (f.Has("kind")) f.Fail(f.At("kind"), "expected \"aircraft\", \"ship\" or \"unit\"");
    return std::nullopt;
  }
  ReadFieldMap(f, "effects", ReplaySceneFile::EffectFields(l.kind), false, l.effects);
  ReadFieldMap(f, "sounds", ReplaySceneFile::SoundFields(l.kind), true, l.sounds);
  if (l.kind == Kind::Unit) {
    f.Number("speed", l.speed, 0, kBig);
    f.Flag("immobile", l.immobile);
    f.Picture("wreck", l.wreck, false);
  } else {
    // Refused instead of ignored, since the builder hands these three to ground units only and a
    // value here would have no effect.
    for (const char* key : {"speed", "immobile", "wreck"})
      if (f.Has(key)) f.Fail(f.At(key), "only ground figures have it");
  }
  if (!f.Ok()) return std::nullopt;
  return l;
}

// One object and its children; nullopt (with its faults in `errors`) when it has a fault. A
// child with a fault is left out on its own.
std::optional<ReplaySceneNode> ReadNode(const Json& j, const std::string& where,
                                        std::vector<std::string>& errors, bool stand_in,
                                        int depth) {
  Fields f(j, where, errors,
           {"name", "instance", "at", "scale", "active", "sprite", "mask", "particles", "sink",
            "camera", "audio", "expires", "figure", "children"});
  // An unknown field, or a value that is not an object, ends the reading here, so other faults in
  // the same object show up only once this one is gone.
  if (!f.Ok()) return std::nullopt;
  if (depth > kDepth) {
    f.Fail(where, "objects nested deeper than " + std::to_string(kDepth));
    return std::nullopt;
  }
  ReplaySceneNode n;
  f.Require("name");
  f.Text("name", n.name);
  if (f.Has("name") && n.name.empty()) f.Fail(f.At("name"), "an empty name");
  f.Text("instance", n.instance);
  f.Vector("at", n.at);
  f.Vector("scale", n.scale);
  f.Flag("active", n.active);
  ReadPart(f, "sprite", errors, {"picture", "size", "order", "colour"}, n.sprite,
           [&](Fields& g, ReplaySpriteLook& l) {
             g.Require("picture");
             g.Picture("picture", l.picture, stand_in);
             g.Size("size", l.size);
             g.Integer("order", l.order, -kOrder, kOrder);
             g.Colours("colour", l.colour);
           });
  ReadPart(f, "mask", errors, {"picture", "size", "cutoff", "enabled"}, n.mask,
           [&](Fields& g, ReplayMaskLook& l) {
             g.Require("picture");
             g.Picture("picture", l.picture, stand_in);
             g.Size("size", l.size);
             g.Number("cutoff", l.cutoff, 0, 1);
             g.Flag("enabled", l.enabled);
           });
  ReadPart(
      f, "particles", errors,
      {"sprite", "rate", "duration", "life", "speed", "size", "angle", "spread", "radius", "burst",
       "looping", "gravity", "start", "end", "endSize", "order", "world", "playOnAwake"},
      n.particles, ReadParticles);
  ReadPart(f, "sink", errors, {"masks"}, n.sinkMasks,
           [](Fields& g, std::vector<std::string>& masks) { g.Names("masks", masks, true); });
  ReadPart(f, "camera", errors, {"depth", "background"}, n.camera,
           [](Fields& g, ReplayCameraLook& l) {
             g.Number("depth", l.depth, -kBig, kBig);
             g.Colours("background", l.background);
           });
  ReadPart(f, "audio", errors, {"count", "clip", "loop", "volume"}, n.audio,
           [](Fields& g, ReplayAudioLook& l) {
             g.Integer("count", l.count, 1, ReplaySceneFile::MAX_AUDIO_SOURCES);
             g.Clip("clip", l.clip);
             g.Flag("loop", l.loop);
             g.Number("volume", l.volume, 0, 1);
           });
  f.Number("expires", n.expires, 0, kBig);
  // ReadFigure keeps its own Fields and tells its faults itself, so only the mark has to be passed
  // on. A faulty figure makes the whole object faulty; the object is not kept with its figure
  // missing.
  if (const Json* s = f.Get("figure")) {
    n.figure = ReadFigure(*s, f.At("figure"), errors);
    if (!n.figure) f.Spoil();
  }
  if (const Json* c = f.Get("children"); c && f.List(*c, f.At("children"))) {
    for (size_t i = 0; i < c->size(); i++) {
      const std::string at = f.At("children") + "[" + std::to_string(i) + "]";
      // A faulty child is written to `errors` directly and not through `f`, so this object stays
      // whole and keeps its other children. If "children" is not a list at all, List does mark `f`
      // and the object goes.
      if (auto child = ReadNode((*c)[i], at, errors, stand_in, depth + 1))
        n.children.push_back(std::move(*child));
      else
        errors.push_back(at + ": left out");
    }
  }
  if (!f.Ok()) return std::nullopt;
  return n;
}

// A figure kind: the pictures it serves and its object, which must carry the figure
// component of `kind`. A kind with a faulty object stays in the list (so that the pictures it
// would serve get no figure rather than another kind's) without an object.
std::optional<ReplayFigureKind> ReadKind(const Json& j, const std::string& where,
                                         std::vector<std::string>& errors, Kind kind,
                                         bool matches) {
  // A fault in the kind's own fields, or no figure at all, gives nullopt. The kind is then left
  // out, and its pictures pass to a later kind that matches them. Only a fault in the figure
  // object itself leads to a kind with `usable` false.
  Fields f(j, where, errors, {"match", "figure"});
  if (!f.Ok()) return std::nullopt;
  ReplayFigureKind k;
  if (matches) {
    f.Texts("match", k.match);
  } else if (f.Has("match")) {
    f.Fail(f.At("match"), "ground figures go by slot");
  }
  for (const auto& m : k.match)
    if (m.empty()) f.Fail(f.At("match"), "an empty match would take every picture");
  if (!f.Ok()) return std::nullopt;
  f.Require("figure");
  const Json* fig = f.Get("figure");
  if (!fig) return std::nullopt;
  // "$picture" is allowed from here down, because a figure object is built anew for each picture
  // or slot it serves. The component of the right kind has to sit on the outermost object; one on
  // a child does not count.
  auto node = ReadNode(*fig, f.At("figure"), errors, true, 0);
  if (node && (!node->figure || node->figure->kind != kind)) {
    errors.push_back(f.At("figure") + ": no figure component of this kind");
    node.reset();
  }
  if (node)
    k.figure = std::move(*node);
  else
    errors.push_back(f.At("figure") + ": this kind makes no figures");
  k.usable = node.has_value();
  return k;
}

std::vector<ReplayFigureKind> ReadKinds(Fields& f, const char* key,
                                        std::vector<std::string>& errors, Kind kind) {
  std::vector<ReplayFigureKind> out;
  const Json* j = f.Get(key);
  if (!j || !f.List(*j, f.At(key))) return out;
  for (size_t i = 0; i < j->size(); i++) {
    const std::string at = f.At(key) + "[" + std::to_string(i) + "]";
    if (auto k = ReadKind((*j)[i], at, errors, kind, true))
      out.push_back(std::move(*k));
    else
      errors.push_back(at + ": left out");
  }
  return out;
}

bool ReadDirector(const Json& j, const std::string& where, std::vector<std::string>& errors,
                  ReplaySceneData& d) {
  Fields f(j, where, errors,
           {"cameraPositions", "cameraSizes", "landscapeCameraSizeFactor", "landscapeCameraOffset",
            "axisForcePosition", "alliedForcePosition", "combatAxis", "bombSounds", "rocketSounds",
            "kamikazeSound", "nuclearSound", "terrainFamilies", "terrainSets"});
  if (!f.Ok()) return false;
  // From here on a fault no longer ends the reading: the remaining fields are still checked so
  // that one run tells more of the faults, though any of them rejects the file.
  f.Require("cameraPositions");
  f.Require("cameraSizes");
  if (const Json* p = f.Get("cameraPositions"); p && f.List(*p, f.At("cameraPositions"))) {
    for (size_t i = 0; i < p->size(); i++) {
      Vector3 v;
      if (f.ReadVector3((*p)[i], f.At("cameraPositions") + "[" + std::to_string(i) + "]", v))
        d.cameraPositions.push_back(v);
    }
  }
  if (const Json* p = f.Get("cameraSizes"); p && f.List(*p, f.At("cameraSizes"))) {
    for (size_t i = 0; i < p->size(); i++) {
      float v = 1;
      if (f.ReadNumber((*p)[i], f.At("cameraSizes") + "[" + std::to_string(i) + "]", 0.01f, kBig,
                       v))
        d.cameraSizes.push_back(v);
    }
  }
  // Both tests wait for Ok(): a bad entry was skipped above, and comparing the shortened lists
  // would add a misleading message about their lengths.
  if (f.Ok() && d.cameraPositions.size() != d.cameraSizes.size())
    f.Fail(where, "as many camera sizes as camera positions wanted");
  if (f.Ok() && d.cameraPositions.empty()) f.Fail(f.At("cameraPositions"), "no camera position");
  f.Number("landscapeCameraSizeFactor", d.landscapeCameraSizeFactor, 0.01f, kBig);
  f.Vector("landscapeCameraOffset", d.landscapeCameraOffset);
  f.Vector("axisForcePosition", d.axisForcePosition);
  f.Vector("alliedForcePosition", d.alliedForcePosition);
  f.Vector("combatAxis", d.combatAxis);
  f.Names("bombSounds", d.bombSounds, false);
  f.Names("rocketSounds", d.rocketSounds, false);
  f.Clip("kamikazeSound", d.kamikazeSound);
  f.Clip("nuclearSound", d.nuclearSound);
  f.Texts("terrainFamilies", d.terrainFamilies);
  if (const Json* s = f.Get("terrainSets")) {
    const auto& tables = ReplaySceneFile::TerrainTables();
    if (!s->is_object()) {
      f.Fail(f.At("terrainSets"), "expected an object, found " + ExcerptJson(*s));
    } else {
      for (const auto& [table, suffix] : s->items()) {
        std::string text;
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
          f.Fail(f.At("terrainSets"), "no terrain table \"" + Excerpt(table) + "\"");
        else if (f.ReadText(suffix, f.At("terrainSets") + "." + table, text))
          d.terrainSets.emplace_back(table, text);
      }
    }
  }
  return f.Ok();
}

void ReadFigures(const Json& j, const std::string& where, std::vector<std::string>& errors,
                 ReplaySceneData& d) {
  Fields f(j, where, errors, {"aircraft", "ships", "groundKinds", "ground"});
  // Nothing is returned: faults in the figures are told but do not reject the file, and the scene
  // is built with the figures that remain.
  d.aircraft = ReadKinds(f, "aircraft", errors, Kind::Aircraft);
  d.ships = ReadKinds(f, "ships", errors, Kind::Ship);
  // Ground kinds are read before the ground slots, since a slot's kind is looked up among them.
  if (const Json* g = f.Get("groundKinds")) {
    if (!g->is_object()) {
      f.Fail(f.At("groundKinds"), "expected an object, found " + ExcerptJson(*g));
    } else {
      for (const auto& [name, kind] : g->items()) {
        const std::string at = f.At("groundKinds") + "." + Excerpt(name);
        if (auto k = ReadKind(kind, at, errors, Kind::Unit, false))
          d.groundKinds.emplace_back(name, std::move(*k));
        else
          errors.push_back(at + ": left out");
      }
    }
  }
  if (const Json* g = f.Get("ground"); g && f.List(*g, f.At("ground"))) {
    for (size_t i = 0; i < g->size(); i++) {
      const std::string at = f.At("ground") + "[" + std::to_string(i) + "]";
      Fields s((*g)[i], at, errors, {"slot", "name", "kind", "mirrored"});
      s.Require("slot");
      s.Require("name");
      s.Require("kind");
      ReplayGroundSlot slot;
      s.Integer("slot", slot.slot, 0, ReplaySceneFile::MAX_GROUND_SLOT);
      s.Text("name", slot.name);
      s.Text("kind", slot.kind);
      s.Flag("mirrored", slot.mirrored);
      // Asking Ok() ahead of each test keeps a first fault from causing others: an entry without a
      // kind is told once, not also as an unknown kind.
      if (s.Ok() && slot.name.empty()) s.Fail(s.At("name"), "an empty name");
      // An unusable kind is in the list and passes; Build then leaves the slot without a figure
      // and warns.
      if (s.Ok() && std::none_of(d.groundKinds.begin(), d.groundKinds.end(),
                                 [&](const auto& k) { return k.first == slot.kind; }))
        s.Fail(s.At("kind"), "no ground kind \"" + Excerpt(slot.kind) + "\"");
      // Compares with accepted entries only. Of two good entries for slot 5 the first stays, while
      // a faulty first one does not block the second.
      if (s.Ok() && std::any_of(d.ground.begin(), d.ground.end(),
                                [&](const auto& o) { return o.slot == slot.slot; }))
        s.Fail(s.At("slot"), "slot " + std::to_string(slot.slot) + " given twice");
      if (s.Ok())
        d.ground.push_back(slot);
      else
        errors.push_back(at + ": left out");
    }
  }
}

bool HoldsCamera(const std::vector<ReplaySceneNode>& nodes) {
  // Looks through children at any depth and stops at the first camera. Parse passes in the file's
  // objects only, so a camera inside a figure kind does not count.
  return std::any_of(nodes.begin(), nodes.end(), [](const ReplaySceneNode& n) {
    return n.camera.has_value() || HoldsCamera(n.children);
  });
}

}  // namespace

const std::vector<std::string>& ReplaySceneFile::TerrainTables() {
  // TerrainTable in replay_scene.cpp must know every name here, as it turns the name into a member
  // of the director. A name added to this list needs its branch there.
  static const std::vector<std::string> tables = {"TerrainRegular", "TerrainDamaged", "TerrainSnow",
                                                  "TerrainSnowDamaged"};
  return tables;
}

ReplaySceneFile ReplaySceneFile::Parse(std::string_view text, std::string_view name) {
  ReplaySceneFile out;
  const std::string file(name);
  auto parsed = ParseJson(text);
  if (!parsed.Ok) {
    out.Errors.push_back(file + ": " + parsed.Error);
    return out;
  }
  std::vector<std::string> errors;
  Fields top(parsed.Value, file, errors, {"objects", "director", "figures"});
  top.Require("objects");
  top.Require("director");
  ReplaySceneData d;
  // Set from the top level, then replaced by the director's result, so the figures are read only
  // if both are whole. A faulty entry of "objects" does not touch it, but "objects" not being a
  // list marks `top`, which is asked again at the end.
  bool ok = top.Ok();
  if (const Json* o = top.Get("objects"); ok && o && top.List(*o, top.At("objects"))) {
    for (size_t i = 0; i < o->size(); i++) {
      const std::string at = top.At("objects") + "[" + std::to_string(i) + "]";
      if (auto n = ReadNode((*o)[i], at, errors, false, 0))
        d.objects.push_back(std::move(*n));
      else
        errors.push_back(at + ": left out");
    }
  }
  if (const Json* dir = top.Get("director"); ok && dir)
    ok = ReadDirector(*dir, top.At("director"), errors, d);
  if (const Json* fig = top.Get("figures"); ok && fig)
    ReadFigures(*fig, top.At("figures"), errors, d);
  // What a battle draws from: without it the pane stays black, or its figures or backdrops
  // are missing. Each is told; the rest of the scene still plays.
  if (ok && top.Ok()) {
    // These are told as errors but leave `ok` alone. They run only on a file that is otherwise
    // accepted, where an empty list means that the section is absent, empty or had its entries
    // left out. The camera test needs a non-empty object list, so a file with no objects gets one
    // message about them, not two.
    const std::pair<bool, const char*> lists[] = {
        {d.objects.empty(), "objects: no object"},
        {!d.objects.empty() && !HoldsCamera(d.objects), "objects: no object holds the camera"},
        {d.aircraft.empty(), "figures.aircraft: no aircraft kind"},
        {d.ships.empty(), "figures.ships: no ship kind"},
        {d.groundKinds.empty(), "figures.groundKinds: no ground kind"},
        {d.ground.empty(), "figures.ground: no ground slot"},
        {d.terrainFamilies.empty(), "director.terrainFamilies: no terrain family"}};
    for (const auto& [empty, what] : lists)
      if (empty) errors.push_back(file + ": " + what);
  }
  ok = ok && top.Ok();
  // Errors go out in either case, Data only if the file is accepted. `top` still refers to
  // `errors`, so a fault reported through it after the move would not reach the result.
  out.Errors = std::move(errors);
  if (ok) out.Data = std::move(d);
  return out;
}

}  // namespace ironstrait

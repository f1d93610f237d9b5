/*
 * Turns parsed scene data into a tree of scene objects under a hidden root and wires the
 * ActionDisplay director to it. Build makes the file's objects first, then Bind looks them up and
 * loads the director's numbers, clips and backdrops, and then the figure templates are made from
 * the figure kinds, the picture table and the catalogues. That order matters, because both later
 * steps search the tree that the first one made. Missing objects, clips and templates are logged
 * and left null, and the build goes on. AssetsProblem walks the same data without building and
 * reports the first asset that fails.
 */
#include "replay/replay_scene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "platform/render/layers.h"
#include "platform/render/pictures.h"
#include "replay/action_display.h"
#include "replay/replay_effects.h"
#include "replay/replay_figures.h"
#include "replay/replay_pictures.h"
#include "world/aircraft_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

using Kind = ReplayFigureLook::Kind;

// The locations' terrain picture numbers, 0 to 16, and the ground figure slots, 0 to 36.
constexpr int kTerrainPictures = 17;
constexpr int kGroundSlots = 37;
constexpr std::string_view kPicture = "$picture";
constexpr std::string_view kTerrainFolder = "replay/terrain/";

// The figure components' fields a scene file may fill, by name.
template <class Figure>
struct FigureFields {
  // Pairs a field's name in the file with a pointer to the member it fills. Effects point at
  // template objects in the scene tree, sounds are shared clips. The same tables supply the names
  // the parser allows, so an entry added to one is at once accepted and filled.
  std::vector<std::pair<std::string, const SceneObject * Figure::*>> effects;
  std::vector<std::pair<std::string, std::shared_ptr<AudioClip> Figure::*>> sounds;
};

const FigureFields<ActionDisplayAircraft>& AircraftFields() {
  using A = ActionDisplayAircraft;
  static const FigureFields<A> f{
      {{"BombEffect", &A::BombEffect},
       {"FireEffect", &A::FireEffect},
       {"ZoomFireEffect", &A::ZoomFireEffect},
       {"StrafeEffect", &A::StrafeEffect},
       {"ZoomStrafeEffect", &A::ZoomStrafeEffect},
       {"ExplodeEffect", &A::ExplodeEffect},
       {"ParatrooperEffect", &A::ParatrooperEffect},
       {"RocketEffect", &A::RocketEffect},
       {"NuclearBombEffect", &A::NuclearBombEffect},
       {"MineEffect", &A::MineEffect},
       {"TorpedoEffect", &A::TorpedoEffect}},
      {{"EngineSound", &A::EngineSound}, {"StrafeSound", &A::StrafeSound}}};
  return f;
}

const FigureFields<ActionDisplayShip>& ShipFields() {
  using S = ActionDisplayShip;
  static const FigureFields<S> f{{{"ExplosionEffect", &S::ExplosionEffect},
                                  {"SinkEffect", &S::SinkEffect},
                                  {"FlakEffect", &S::FlakEffect},
                                  {"MineHitEffect", &S::MineHitEffect},
                                  {"AlliedBombardEffect", &S::AlliedBombardEffect},
                                  {"JapaneseBombardEffect", &S::JapaneseBombardEffect},
                                  {"AlliedAttackEffect", &S::AlliedAttackEffect},
                                  {"JapaneseAttackEffect", &S::JapaneseAttackEffect}},
                                 {{"AttackSound", &S::AttackSound},
                                  {"BombardSound", &S::BombardSound},
                                  {"DeathSound", &S::DeathSound}}};
  return f;
}

const FigureFields<ActionDisplayUnit>& UnitFields() {
  static const FigureFields<ActionDisplayUnit> f{{{"DestroyedFX", &ActionDisplayUnit::DestroyedFX}},
                                                 {}};
  return f;
}

std::vector<std::string> Names(const auto& table) {
  std::vector<std::string> out;
  for (const auto& [name, field] : table) out.push_back(name);
  return out;
}

// The director's objects, found by their path under the replay object.
const std::vector<std::pair<const char*, SceneObject * ActionDisplay::*>>& DirectorObjects() {
  using D = ActionDisplay;
  static const std::vector<std::pair<const char*, SceneObject* D::*>> table = {
      {"SetPieces/GroundFX", &D::GroundFX},
      {"SetPieces/RainFX", &D::RainFX},
      {"SetPieces/SnowFX", &D::SnowFX},
      {"SetPieces/JapaneseLanding", &D::JapaneseLanding},
      {"SetPieces/AlliedLanding", &D::AlliedLanding},
      {"SetPieces/JapaneseShipping", &D::JapaneseShipping},
      {"SetPieces/AlliedShipping", &D::AlliedShipping},
      {"JapaneseShipPositions", &D::RootJapaneseShipPosition},
      {"AlliedShipPositions", &D::RootAlliedShipPosition},
      {"TempFX", &D::TempFX},
      {"AircraftAudio", &D::AircraftAudioObj},
      {"FXAudio", &D::FXAudioObj},
      {"GroundCombatAudio", &D::GroundCombatAudioObj},
      {"HeavyGunsAudio", &D::HeavyGunsAudioObj},
      {"TankAudio", &D::TankAudioObj}};
  return table;
}

// Maps a table name from the file to one of the director's lists. Bind applies the result
// directly, so the names here must cover everything ReplaySceneFile::TerrainTables() lists; the
// parser turns away other names.
std::vector<SceneObject*> ActionDisplay::*TerrainTable(const std::string& name) {
  if (name == "TerrainRegular") return &ActionDisplay::TerrainRegular;
  if (name == "TerrainDamaged") return &ActionDisplay::TerrainDamaged;
  if (name == "TerrainSnow") return &ActionDisplay::TerrainSnow;
  if (name == "TerrainSnowDamaged") return &ActionDisplay::TerrainSnowDamaged;
  return nullptr;
}

// Goes down one path segment per turn: "SetPieces/GroundFX" finds SetPieces in the first turn and
// GroundFX under it in the second. With no slash left, substr(0, npos) takes the whole rest. A
// segment that is not found makes `from` null, which ends the loop and is the result.
SceneObject* FindPath(SceneObject* from, std::string_view path) {
  while (from && !path.empty()) {
    const size_t slash = path.find('/');
    from = from->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return from;
}

void SetLayer(SceneObject* o, int layer) {
  o->Layer = layer;
  for (const auto& c : o->Children()) SetLayer(c.get(), layer);
}

// The replay's clips live in their own folder under the sound folder; each is read once and
// kept under the name "replay_" + its file name. A missing or broken file is logged and
// leaves the clip out (its source stays silent).
std::string ClipPath(const std::string& name) {
  return Files::Join(Files::Join(Audio::Folder(), "replay"), name + ".wav");
}

// Asks the audio registry before the disk, so sources that name the same clip share one. Only a
// clip that was read gets registered, so a name that failed is tried and logged again at the next
// request.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
  const std::string key = "replay_" + name;
  if (auto known = Audio::Known(key)) return known;
  std::string error;
  auto clip = ReadWavFile(key, ClipPath(name), &error);
  if (!clip) {
    Log::Warning("Action display: " + error);
    return nullptr;
  }
  Audio::RegisterClip(clip);
  return clip;
}

class Builder {
 public:
  Builder(Scene& scene, SceneObject* root) : scene_(scene), root_(root) {}

  // An object and its children under `parent`; "$picture" in names and pictures becomes
  // `picture`. Null (logged) when it copies a template that does not exist.
  SceneObject* Node(const ReplaySceneNode& n, SceneObject* parent,
                    const std::string& picture = "") {
    auto sub = [&](const std::string& s) { return s == kPicture ? picture : s; };
    SceneObject* o = nullptr;
    if (!n.instance.empty()) {
      // The template has to exist by now, so in the file it must come before the first object that
      // copies it. Objects are built in list order and children right after their parent, which
      // lets one template copy an earlier one.
      const SceneObject* t = Template(n.instance);
      if (!t) {
        Log::Warning("Replay scene: " + n.name + ": no template " + n.instance);
        return nullptr;
      }
      o = scene_.Instantiate(*t, parent);
      o->Name = sub(n.name);
    } else {
      o = scene_.Create(sub(n.name), parent);
    }
    if (n.at) o->LocalPosition = *n.at;
    if (n.scale) o->LocalScale = *n.scale;
    o->SetActive(n.active);
    if (n.sprite) {
      auto* s = o->AddComponent<SpriteRenderer>();
      s->Sprite = sub(n.sprite->picture);
      s->Size = n.sprite->size;
      s->SortingOrder = n.sprite->order;
      s->Color = n.sprite->colour;
    }
    if (n.mask) {
      auto* m = o->AddComponent<SpriteMask>();
      m->Sprite = sub(n.mask->picture);
      m->Size = n.mask->size;
      m->AlphaCutoff = n.mask->cutoff;
      m->Enabled = n.mask->enabled;
    }
    if (n.particles) Particles(o, *n.particles);
    if (n.sinkMasks) o->AddComponent<SinkEffect>()->SinkEffectMask = *n.sinkMasks;
    if (n.camera) {
      auto* cam = o->AddComponent<Camera>();
      cam->Depth = n.camera->depth;
      cam->CullingMask = Layers::Bit(Layers::REPLAY);  // the replay's objects only
      cam->BackgroundColor = n.camera->background;
    }
    if (n.audio) {
      // Makes `count` separate sources on the one object, with the same clip, loop flag and
      // volume. With a count of 3 a good clip is read once, and the second and third source get it
      // from the registry.
      for (int k = 0; k < n.audio->count; k++) {
        auto* a = o->AddComponent<AudioSource>();
        if (!n.audio->clip.empty()) a->clip = Clip(n.audio->clip);
        a->loop = n.audio->loop;
        if (n.audio->volume) a->SetVolume(*n.audio->volume);
      }
    }
    if (n.expires) {
      auto* d = o->AddComponent<SelfDestruct>();
      d->TimeToLive = *n.expires;
      d->World = &scene_;
    }
    // The picture is passed down, so "$picture" works at any depth of a figure. The figure
    // component is added last, once the object's parts are in place.
    for (const auto& c : n.children) Node(c, o, picture);
    if (n.figure) Figure(o, *n.figure);
    return o;
  }

  // The inactive parent of every template, made when the file has none.
  SceneObject* Templates() {
    if (!templates_) templates_ = root_->FindChild("Templates");
    if (!templates_) {
      Log::Warning("Replay scene: no Templates object; figures go under a new one");
      templates_ = scene_.Create("Templates", root_);
    }
    templates_->SetActive(false);
    return templates_;
  }

 private:
  const SceneObject* Template(const std::string& name) {
    SceneObject* t = root_->FindChild("Templates");
    return t ? t->FindChild(name) : nullptr;
  }

  void Particles(SceneObject* o, const ReplayParticleLook& l) {
    auto* p = o->AddComponent<ParticleSystem>();
    p->Sprite = l.sprite;
    p->EmissionRate = l.rate;
    p->Duration = l.duration;
    p->Looping = l.looping;
    p->PlayOnAwake = l.playOnAwake;
    p->BurstCount = l.burst;
    // The file gives the upper end of each range, and the lower end is a fixed share of it. A life
    // of 2, a speed of 10 and a size of 1 give particles that live 1.4 to 2, start at 6 to 10 and
    // measure 0.7 to 1.
    p->StartLifetimeMin = l.life * 0.7f;
    p->StartLifetimeMax = l.life;
    p->StartSpeedMin = l.speed * 0.6f;
    p->StartSpeedMax = l.speed;
    p->StartSizeMin = l.size * 0.7f;
    p->StartSizeMax = l.size;
    p->AngleDegrees = l.angle;
    p->SpreadDegrees = l.spread;
    p->ShapeRadius = l.radius;
    p->Gravity = l.gravity;
    p->StartColor = l.start;
    p->EndColor = l.end;
    // Only the soft dots swell: a picture shown at a new size is drawn again from its SVG, so
    // pictured particles keep the size they start with.
    p->EndSizeFactor = l.sprite.empty() ? l.endSize : 1.0f;
    p->SortingOrder = l.order;
    p->SimulateInWorldSpace = l.world;
  }

  template <class F>
  void Fill(F* figure, const ReplayFigureLook& l, const FigureFields<F>& fields,
            const std::string& owner) {
    // Matches the file's field names against the component's table and writes through the member
    // pointer. The parser has already refused names outside the table, so the inner test just
    // picks the entry. A template that is not there leaves the member null, with a warning that
    // names the owner.
    for (const auto& [field, name] : l.effects) {
      for (const auto& [known, member] : fields.effects) {
        if (known != field) continue;
        figure->*member = Template(name);
        if (!(figure->*member))
          Log::Warning("Replay scene: " + owner + ": no effect template " + name + " for " + field);
      }
    }
    for (const auto& [field, name] : l.sounds)
      for (const auto& [known, member] : fields.sounds)
        if (known == field) figure->*member = Clip(name);
  }

  void Figure(SceneObject* o, const ReplayFigureLook& l) {
    switch (l.kind) {
      case Kind::Aircraft:
        Fill(o->AddComponent<ActionDisplayAircraft>(), l, AircraftFields(), o->Name);
        break;
      case Kind::Ship:
        Fill(o->AddComponent<ActionDisplayShip>(), l, ShipFields(), o->Name);
        break;
      case Kind::Unit: {
        auto* u = o->AddComponent<ActionDisplayUnit>();
        u->DestroyedSprite = l.wreck;
        u->Speed = l.speed;
        u->Immobile = l.immobile;
        Fill(u, l, UnitFields(), o->Name);
        break;
      }
    }
  }

  Scene& scene_;
  SceneObject* root_;
  SceneObject* templates_ = nullptr;
};

// The director's objects, numbers and clips.
void Bind(ActionDisplay* d, SceneObject* root, const ReplaySceneData& data) {
  // The object must carry this very name. The parser checks only that some object holds a camera,
  // so a camera on an object with another name passes there and is warned about here.
  if (SceneObject* cam = root->FindChild("ReplayCamera"))
    d->ActionCamera = cam->GetComponent<Camera>();
  if (!d->ActionCamera) Log::Warning("Replay scene: no camera on ReplayCamera");
  for (const auto& [path, field] : DirectorObjects()) {
    d->*field = FindPath(root, path);
    if (!(d->*field)) Log::Warning(std::string("Replay scene: no object ") + path);
  }
  if (!root->FindChild("TemporaryEffects"))
    Log::Warning("Replay scene: no object TemporaryEffects");

  d->CameraPosition = data.cameraPositions;
  d->CameraPositionSize = data.cameraSizes;
  d->LandscapeCameraSizeFactor = data.landscapeCameraSizeFactor;
  d->LandscapeCameraOffset = data.landscapeCameraOffset;
  d->AxisForcePosition = data.axisForcePosition;
  d->AlliedForcePosition = data.alliedForcePosition;
  d->CombatAxis = data.combatAxis;
  // A clip that cannot be read goes in as null, so the list keeps the length and order the file
  // gives. Code that draws from BombSound or RocketSound has to allow for null entries.
  for (const auto& c : data.bombSounds) d->BombSound.push_back(Clip(c));
  for (const auto& c : data.rocketSounds) d->RocketSound.push_back(Clip(c));
  if (!data.kamikazeSound.empty()) d->KamikazeSound = Clip(data.kamikazeSound);
  if (!data.nuclearSound.empty()) d->NuclearSound = Clip(data.nuclearSound);

  // Each terrain picture number shows its family's backdrop of each set.
  SceneObject* terrains = root->FindChild("Terrains");
  for (const auto& [table, suffix] : data.terrainSets) {
    std::vector<SceneObject*>& to = d->*TerrainTable(table);
    // The index in each table is the location's terrain picture number, so something is pushed for
    // all 17 numbers, null included; skipping a missing backdrop would shift those after it. The
    // object looked for is named by the family followed by the set's suffix.
    for (int i = 0; i < kTerrainPictures; i++) {
      std::string family = ReplayPictures::Terrain(i);
      // The picture table's names can carry the folder while the file's families go without it, so
      // the prefix is cut before the search: "replay/terrain/x" becomes "x".
      if (family.starts_with(kTerrainFolder)) family.erase(0, kTerrainFolder.size());
      auto known = std::find(data.terrainFamilies.begin(), data.terrainFamilies.end(), family);
      // A family the file does not list falls back to the first one listed. With an empty list
      // `known` is still end(), which the next test catches before it is dereferenced.
      if (known == data.terrainFamilies.end()) known = data.terrainFamilies.begin();
      SceneObject* o = nullptr;
      if (known != data.terrainFamilies.end() && terrains) o = terrains->FindChild(*known + suffix);
      if (!o)
        Log::Warning("Replay scene: no backdrop for terrain " + std::to_string(i) + " in " + table);
      to.push_back(o);
    }
  }
}

// The kind that serves a picture: the first whose match names a part of it, or that
// matches anything.
const ReplayFigureKind* KindFor(const std::vector<ReplayFigureKind>& kinds,
                                const std::string& picture) {
  // File order decides. A kind without match strings takes any picture, so kinds listed after it
  // are never reached. An unusable kind is returned like the others, which keeps its pictures from
  // falling through to a later kind.
  for (const auto& k : kinds) {
    if (k.match.empty()) return &k;
    for (const auto& m : k.match)
      if (picture.find(m) != std::string::npos) return &k;
  }
  return nullptr;
}

// One template a picture, shared by every catalogue row drawn with it.
template <class Row, class PictureOf>
void MakeFigures(Builder& b, const std::vector<ReplayFigureKind>& kinds, const Row& rows,
                 PictureOf pictureOf, std::vector<const SceneObject*>& out, const char* what) {
  std::vector<std::pair<std::string, const SceneObject*>> made;
  for (const auto* type : rows) {
    // `out` runs parallel to the catalogue: an empty row pushes null so that later rows keep their
    // index.
    if (!type) {
      out.push_back(nullptr);
      continue;
    }
    const std::string picture = pictureOf(*type);
    auto known =
        std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == picture; });
    // A null result is stored too, so a picture without a figure is tried and warned about once,
    // however many rows use it. If three rows share a picture, the first builds the template and
    // the other two take the pointer from `made`.
    if (known == made.end()) {
      const ReplayFigureKind* k = KindFor(kinds, picture);
      const SceneObject* t = k && k->usable ? b.Node(k->figure, b.Templates(), picture) : nullptr;
      if (!t) Log::Warning(std::string("Replay scene: no ") + what + " figure for " + picture);
      known = made.insert(made.end(), {picture, t});
    }
    out.push_back(known->second);
  }
}

}  // namespace

const std::vector<std::string>& ReplaySceneFile::EffectFields(ReplayFigureLook::Kind kind) {
  static const std::vector<std::string> aircraft = Names(AircraftFields().effects);
  static const std::vector<std::string> ship = Names(ShipFields().effects);
  static const std::vector<std::string> unit = Names(UnitFields().effects);
  return kind == Kind::Aircraft ? aircraft : kind == Kind::Ship ? ship : unit;
}

const std::vector<std::string>& ReplaySceneFile::SoundFields(ReplayFigureLook::Kind kind) {
  static const std::vector<std::string> aircraft = Names(AircraftFields().sounds);
  static const std::vector<std::string> ship = Names(ShipFields().sounds);
  static const std::vector<std::string> unit = Names(UnitFields().sounds);
  return kind == Kind::Aircraft ? aircraft : kind == Kind::Ship ? ship : unit;
}

ReplaySceneFile ReplayScene::Load(const std::string& path) {
  std::string why;
  // A file that cannot be read yields no Data, just as one the parser rejects does. Errors alone
  // do not mean rejection: the parser can leave out a faulty object and still return Data, which
  // is why the two are tested apart.
  const auto text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &why);
  ReplaySceneFile file;
  if (!text) {
    file.Errors.push_back(path + ": " + Files::ReadFailure(why));
  } else {
    file = ReplaySceneFile::Parse(*text, path);
  }
  for (const auto& e : file.Errors) Log::Warning("Replay scene: " + e);
  if (!file.Data) Log::Error("Replay scene: " + path + " rejected; the replay shows nothing");
  return file;
}

namespace {

// Every clip and fixed picture an object and its children name ("$picture" stands for a
// figure's own, which the picture table names).
void CollectAssets(const ReplaySceneNode& n, std::vector<std::string>& clips,
                   std::vector<std::string>& pictures) {
  auto picture = [&pictures](const std::string& name) {
    if (!name.empty() && name.find(kPicture) == std::string::npos) pictures.push_back(name);
  };
  if (n.sprite) picture(n.sprite->picture);
  if (n.mask) picture(n.mask->picture);
  if (n.particles) picture(n.particles->sprite);
  if (n.audio && !n.audio->clip.empty()) clips.push_back(n.audio->clip);
  if (n.figure)
    for (const auto& [field, clip] : n.figure->sounds) clips.push_back(clip);
  for (const ReplaySceneNode& c : n.children) CollectAssets(c, clips, pictures);
}

}  // namespace

std::string ReplayScene::AssetsProblem(const ReplaySceneData& data) {
  std::vector<std::string> clips, pictures;
  // Names are gathered first and checked afterwards, clips before pictures, stopping at the first
  // fault. The lists may hold a name more than once, which costs another check but does not change
  // the result.
  for (const ReplaySceneNode& n : data.objects) CollectAssets(n, clips, pictures);
  for (const auto* kinds : {&data.aircraft, &data.ships})
    for (const ReplayFigureKind& k : *kinds) CollectAssets(k.figure, clips, pictures);
  for (const auto& [name, kind] : data.groundKinds) CollectAssets(kind.figure, clips, pictures);
  clips.insert(clips.end(), data.bombSounds.begin(), data.bombSounds.end());
  clips.insert(clips.end(), data.rocketSounds.begin(), data.rocketSounds.end());
  for (const std::string* c : {&data.kamikazeSound, &data.nuclearSound})
    if (!c->empty()) clips.push_back(*c);
  int count = 0;
  const char* const* all = ReplayPictures::All(&count);
  pictures.insert(pictures.end(), all, all + count);
  for (const AircraftType* a : AircraftDictionary::AcType)
    pictures.push_back(ReplayPictures::Aircraft(*a));
  for (const WarshipType* w : ShipDictionary::ShType) pictures.push_back(ReplayPictures::Ship(*w));

  // Reads the file directly instead of through Clip, so the check puts nothing in the audio
  // registry.
  for (const std::string& name : clips)
    if (std::string error; !ReadWavFile(name, ClipPath(name), &error)) return error;
  for (const std::string& name : pictures)
    if (std::string problem = PictureCatalogue::NamedProblem(name); !problem.empty())
      return problem;
  return "";
}

ActionDisplay* ReplayScene::Build(Scene& scene, SceneObject* parent) {
  // A rejected file leads to empty scene data, not to a null director: the caller still gets a
  // root object and a director, whose figure entries are null.
  const ReplaySceneFile file = Load(DataRoot::Path(FILE));
  return Build(scene, file.Data ? *file.Data : ReplaySceneData{}, parent);
}

ActionDisplay* ReplayScene::Build(Scene& scene, const ReplaySceneData& data, SceneObject* parent) {
  SceneObject* root = scene.Create("AARActionDisplay", parent);
  root->LocalPosition = ORIGIN;
  auto* d = root->AddComponent<ActionDisplay>();
  d->World = &scene;
  Builder b(scene, root);
  // The file's objects come first, since Bind finds the director's parts among them and the
  // figures take their effect templates from them.
  for (const auto& n : data.objects) b.Node(n, root);
  Bind(d, root, data);

  MakeFigures(
      b, data.aircraft, AircraftDictionary::AcType,
      [](const AircraftType& t) { return ReplayPictures::Aircraft(t); }, d->AircraftType,
      "aircraft");
  MakeFigures(
      b, data.ships, ShipDictionary::ShType,
      [](const WarshipType& t) { return ReplayPictures::Ship(t); }, d->ShipType, "ship");
  d->LandUnitType.assign(kGroundSlots, nullptr);
  for (const auto& slot : data.ground) {
    // The bound is tested before the picture table is asked. Slot 37 gives an empty string and is
    // skipped like a slot no figure uses, which also keeps the indexing below inside the 37
    // entries. The parser refuses slots under 0.
    const std::string picture =
        slot.slot < kGroundSlots ? ReplayPictures::Ground(slot.slot) : std::string();
    if (picture.empty()) {
      Log::Warning("Replay scene: ground slot " + std::to_string(slot.slot) + " has no picture");
      continue;
    }
    for (const auto& [name, kind] : data.groundKinds) {
      if (name != slot.kind) continue;
      if (!kind.usable) break;
      // Made per slot, not shared by picture as aircraft and ships are, because the name and the
      // mirroring belong to the slot. Two slots of one kind thus get two templates.
      SceneObject* t = b.Node(kind.figure, b.Templates(), picture);
      if (!t) break;
      t->Name = slot.name;
      if (slot.mirrored) t->LocalScale = {-1, 1, 1};  // facing the other way
      d->LandUnitType[static_cast<size_t>(slot.slot)] = t;
    }
    if (!d->LandUnitType[static_cast<size_t>(slot.slot)])
      Log::Warning("Replay scene: no ground figure for slot " + std::to_string(slot.slot));
  }

  // Done last so that it reaches the templates as well as the placed objects; a camera made by
  // Node draws this layer only.
  SetLayer(root, Layers::REPLAY);
  root->SetActive(false);
  return d;
}

}  // namespace ironstrait

// The replay's scene file: the shipped one holds every object, template and figure the
// director and the figures bind by name, and a faulty file is rejected, or the faulty object
// left out, with a log line each time; a replay played over what remains never crashes.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/render/components.h"
#include "platform/render/geometry.h"
#include "replay/replay_effects.h"
#include "replay/replay_figures.h"
#include "replay/replay_pictures.h"
#include "replay_fixture.h"

namespace ironstrait::testing {
namespace {

using AD = ActionDisplay;

// An unreadable file gives an empty text instead of an error here, so the failure shows up later,
// where the text is parsed.
std::string ShippedText() {
  const auto text = Files::ReadAllText(DataRoot::Path(ReplayScene::FILE));
  return text ? *text : std::string();
}

// Each call reads and parses the file again, so a fault put into one tree cannot carry over into
// the next.
Json Shipped() { return ParseJson(ShippedText()).Value; }

// The object at a path of names ("Templates/FireEffect") among the file's objects.
Json& Object(Json& file, std::string_view path) {
  // Walks down one name per round. For "Templates/FireEffect" the first round finds "Templates"
  // among the top objects, moves on to its children and leaves "FireEffect"; the second finds no
  // slash, empties the path and ends the loop.
  Json* list = &file["objects"];
  Json* found = nullptr;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = nullptr;
    // The search does not stop at the first match, so among siblings of the same name the last one
    // is taken.
    for (Json& o : *list)
      if (o["name"] == name) found = &o;
    // A name the shipped file no longer holds ends the test here with that name, before a fault
    // could be written to the wrong place.
    if (!found) throw std::runtime_error("no object " + std::string(name));
    list = &(*found)["children"];
    // The last name has no slash, and npos + 1 would wrap to 0 and hand the same path back, so
    // that case is given an empty path to end the loop.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // The path must hold at least one name, since found is set only inside the loop. The reference
  // points into the caller's tree: writing through it changes `file` itself.
  return *found;
}

// Looks for a plain substring, so callers can name just the telling part of a line and leave out
// the prefix and the position.
bool AnyLineHas(const std::vector<std::string>& lines, std::string_view part) {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// Faults can surface at two stages, and both must stay silent: parsing collects them in Errors,
// while building the objects writes them to the log.
TEST(ReplaySceneFile, ShippedFileLoadsWithoutFault) {
  const ReplaySceneFile file = ReplaySceneFile::Parse(ShippedText(), "replay_scene.json");
  ASSERT_TRUE(file.Data.has_value());
  // The streamed front() is evaluated only when the expectation fails, which is when the list has
  // a first element.
  EXPECT_TRUE(file.Errors.empty()) << file.Errors.front();
  // Scenes pick their camera by index, so the file must give one position for each scene, no more
  // and no fewer.
  EXPECT_EQ(file.Data->cameraPositions.size(), static_cast<size_t>(AD::SCENE_COUNT));
  ResetAllStatics();
  // Capturing starts after the reset, so only lines written from the build onwards are counted.
  LogCapture log;
  Scene scene;
  ReplayScene::Build(scene, *file.Data);
  EXPECT_EQ(log.CountPrefix("Replay scene: "), 0) << log.Lines().front().text;
}

// Comparing names as well as testing for null catches a pointer bound to the wrong object, such as
// the snow effect in the place of the rain.
TEST_F(ReplayTest, EveryObjectTheDirectorBindsExists) {
  // The camera is held as a component, so its owner is looked up; the null test is needed because
  // this list is filled before any assertion has run.
  const std::vector<std::pair<const char*, const SceneObject*>> objects = {
      {"ReplayCamera", d->ActionCamera ? d->ActionCamera->Owner() : nullptr},
      {"GroundFX", d->GroundFX},
      {"RainFX", d->RainFX},
      {"SnowFX", d->SnowFX},
      {"JapaneseLanding", d->JapaneseLanding},
      {"AlliedLanding", d->AlliedLanding},
      {"JapaneseShipping", d->JapaneseShipping},
      {"AlliedShipping", d->AlliedShipping},
      {"JapaneseShipPositions", d->RootJapaneseShipPosition},
      {"AlliedShipPositions", d->RootAlliedShipPosition},
      {"TempFX", d->TempFX},
      {"TemporaryEffects", d->Owner()->FindChild("TemporaryEffects")},
      {"AircraftAudio", d->AircraftAudioObj},
      {"FXAudio", d->FXAudioObj},
      {"GroundCombatAudio", d->GroundCombatAudioObj},
      {"HeavyGunsAudio", d->HeavyGunsAudioObj},
      {"TankAudio", d->TankAudioObj},
  };
  for (const auto& [name, o] : objects) {
    // Has to be an ASSERT: the next line reads the object's name and must not be reached with a
    // null pointer.
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->Name, name);
  }
  // Sizes and positions are parallel lists, one entry of each per camera stop.
  EXPECT_EQ(d->CameraPositionSize.size(), d->CameraPosition.size());
  EXPECT_EQ(d->JapaneseShipPosition.size(), d->AlliedShipPosition.size());
  EXPECT_FALSE(d->AlliedShipPosition.empty());
  // The four tables are indexed by the same terrain number, so each needs all 17 rows filled; a
  // gap would leave one terrain without a backdrop in one state of weather or damage.
  for (const auto* table :
       {&d->TerrainRegular, &d->TerrainDamaged, &d->TerrainSnow, &d->TerrainSnowDamaged}) {
    ASSERT_EQ(table->size(), 17u);
    for (const SceneObject* o : *table) EXPECT_NE(o, nullptr);
  }
  // The snowy damaged backdrop of the first terrain carries its cover and its craters.
  ASSERT_NE(d->TerrainSnowDamaged[0]->FindChild("SnowCover"), nullptr);
  EXPECT_NE(d->TerrainSnowDamaged[0]->FindChild("Craters"), nullptr);
  // The counterpart of the check above: craters belong to the damaged backdrop and must not show
  // on the undamaged one.
  EXPECT_EQ(d->TerrainRegular[0]->FindChild("Craters"), nullptr);
}

// The world rectangles a backdrop's picture covers: its own and those of the children that
// carry the same picture on (the copies laid above and below it).
std::vector<RectF> BackdropPieces(const SceneObject& backdrop) {
  std::vector<RectF> out;
  const auto* own = backdrop.GetComponent<SpriteRenderer>();
  // Without a sprite of its own the backdrop has no pieces, so every sampled point counts as bare
  // and the view test fails for it.
  if (!own) return out;
  // Turns a sprite of the given size, centred on its object, into a world rectangle. Two opposite
  // corners are enough as long as the backdrop is not tilted.
  auto add = [&out](const SceneObject& o, Vector2 size) {
    const Affine2D t = WorldTransform(o);
    const Vector2 a = t.Apply({-size.x / 2, -size.y / 2}), b = t.Apply({size.x / 2, size.y / 2});
    // A mirrored object swaps its corners, so the smaller coordinate is taken as the origin and
    // the extents are made positive.
    out.push_back(RectF{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                        std::fabs(b.y - a.y)});
  };
  add(backdrop, own->Size);
  // Children with another picture, such as a snow cover or craters, are passed over, as they do
  // not stand in for the backdrop itself.
  for (const auto& c : backdrop.Children())
    if (const auto* s = c->GetComponent<SpriteRenderer>(); s && s->Sprite == own->Sprite)
      add(*c, s->Size);
  return out;
}

// The edges count as inside, so a point exactly on the seam between two copies is covered. Each
// point needs only one piece; the pieces need not cover the view singly.
bool Covered(const std::vector<RectF>& pieces, Vector2 p) {
  for (const RectF& r : pieces)
    if (p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h) return true;
  return false;
}

// Wherever the camera looks during a replay of all five scenes, and during the moves between
// them, every backdrop lies behind the whole view: in landscape, with its wider and raised
// camera, as in portrait, on narrow and on wide screens. Nowhere does the camera's own
// background show.
TEST_F(ReplayTest, EveryBackdropFillsTheViewOfEveryScene) {
  struct Case {
    const char* name;
    Vector2i screen;
    bool landscape;
  };
  const Case cases[] = {
      {"16:9 landscape", {1920, 1080}, true}, {"20:9 landscape", {2400, 1080}, true},
      {"21:9 landscape", {2560, 1080}, true}, {"4:3 landscape", {1024, 768}, true},
      {"9:16 portrait", {1080, 1920}, false}, {"9:20 portrait", {1080, 2400}, false},
      {"3:4 portrait", {768, 1024}, false},
  };
  // Pins the number of backdrops, so that the loop over them below cannot pass by having few or
  // none to look at.
  ASSERT_EQ(d->TerrainImage.size(), 24u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where the game screen's layout puts the replay: the right half, or the bottom 40 %.
    d->ActionCamera->Rect = c.landscape ? RectF{0.5f, 0, 0.5f, 1} : RectF{0, 0, 1, 0.4f};
    d->LandscapeLayout = c.landscape;
    // The cases share one replay object, so the run of the case before is ended before the next
    // one starts.
    d->EndActionDisplay();
    d->Play();
    // No records: every scene is marked by hand, the first one current.
    d->ShowScene.fill(true);
    d->CurrentScene = 0;
    std::vector<RectF> views;
    // Stops after 1200 frames, 40 seconds at 30 a second, so a timer that never runs out cannot
    // hang the test.
    for (int frame = 0; frame < 30 * 40 && d->Timer > 0; frame++) {
      Frame();
      const float upp = d->ActionCamera->WorldUnitsPerPixel(c.screen);
      const RectF px = d->ActionCamera->PixelRect(c.screen);
      const Vector3 at = d->ActionCamera->Owner()->WorldPosition();
      // Half the pane's size in world units. On a 1920 by 1080 landscape screen the right half is
      // 960 by 1080 pixels, so hw is 480 and hh 540 times the units per pixel.
      const float hw = px.w * upp / 2, hh = px.h * upp / 2;
      views.push_back(RectF{at.x - hw, at.y - hh, 2 * hw, 2 * hh});
    }
    // Five scenes of three seconds are 450 frames; asking for more than 360 leaves some slack, yet
    // rules out a replay that ended early and left few views to check.
    ASSERT_GT(views.size(), 30u * 12);  // five scenes of three seconds, with the moves
    // The views are recorded once per screen and then held against all the backdrops, including
    // those this run did not show, which spares a replay for each terrain.
    for (const SceneObject* backdrop : d->TerrainImage) {
      const std::vector<RectF> pieces = BackdropPieces(*backdrop);
      int bare = 0;
      // Samples a 9 by 9 grid, 81 points per view. Index 0 and index 8 lie on the edges of the
      // view, where a gap would show first.
      for (const RectF& v : views)
        for (int i = 0; i <= 8; i++)
          for (int j = 0; j <= 8; j++)
            bare += !Covered(pieces, {v.x + v.w * i / 8, v.y + v.h * j / 8});
      EXPECT_EQ(bare, 0) << backdrop->Name;
    }
  }
}

// Figures reach their effects and sounds through pointers filled while the scene is built, and
// some of their children by position, so both the pointers and the order of children are checked.
TEST_F(ReplayTest, EveryFigureAndEffectTheFiguresBindExists) {
  // The figure templates run parallel to the dictionary: row i of one belongs to row i of the
  // other, so the lengths must agree.
  ASSERT_EQ(d->AircraftType.size(), AircraftDictionary::AcType.size());
  for (const SceneObject* t : d->AircraftType) {
    ASSERT_NE(t, nullptr);
    const auto* a = t->GetComponent<ActionDisplayAircraft>();
    ASSERT_NE(a, nullptr) << t->Name;
    const std::vector<std::pair<const char*, const SceneObject*>> effects = {
        {"BombEffect", a->BombEffect},
        {"FireEffect", a->FireEffect},
        {"ZoomFireEffect", a->ZoomFireEffect},
        {"StrafeEffect", a->StrafeEffect},
        {"ZoomStrafeEffect", a->ZoomStrafeEffect},
        {"ExplodeEffect", a->ExplodeEffect},
        {"ParatrooperEffect", a->ParatrooperEffect},
        {"RocketEffect", a->RocketEffect},
        {"NuclearBombEffect", a->NuclearBombEffect},
        {"MineEffect", a->MineEffect},
        {"TorpedoEffect", a->TorpedoEffect}};
    // As with the director's objects, the name is compared too, so that two effects bound the
    // wrong way round are noticed.
    for (const auto& [name, e] : effects) {
      ASSERT_NE(e, nullptr) << t->Name << " " << name;
      EXPECT_EQ(e->Name, name);
    }
    EXPECT_NE(a->EngineSound, nullptr);
    EXPECT_NE(a->StrafeSound, nullptr);
    // The shadow is a copy of the first active child: the figure's drawing.
    ASSERT_FALSE(t->Children().empty());
    EXPECT_NE(t->Children()[0]->GetComponent<SpriteRenderer>(), nullptr);
  }
  const auto* bomb = d->AircraftType[0]->GetComponent<ActionDisplayAircraft>()->BombEffect;
  EXPECT_NE(bomb->FindChild("Bombs"), nullptr);
  const auto* rockets = d->AircraftType[0]->GetComponent<ActionDisplayAircraft>()->RocketEffect;
  ASSERT_EQ(rockets->Children().size(), 2u);
  for (const auto& c : rockets->Children()) EXPECT_NE(c->GetComponent<ParticleSystem>(), nullptr);

  ASSERT_EQ(d->ShipType.size(), ShipDictionary::ShType.size());
  for (const SceneObject* t : d->ShipType) {
    ASSERT_NE(t, nullptr);
    const auto* s = t->GetComponent<ActionDisplayShip>();
    ASSERT_NE(s, nullptr) << t->Name;
    // This list carries no effect names, so a failure tells which ship figure lacks an effect but
    // not which effect it is.
    for (const SceneObject* e : {s->ExplosionEffect, s->SinkEffect, s->FlakEffect, s->MineHitEffect,
                                 s->AlliedBombardEffect, s->JapaneseBombardEffect,
                                 s->AlliedAttackEffect, s->JapaneseAttackEffect})
      EXPECT_NE(e, nullptr) << t->Name;
    EXPECT_NE(s->DeathSound, nullptr);
    // The sinking runs on a sprite child of the first child, beside its mask; the wake stops.
    ASSERT_FALSE(t->Children().empty());
    // One sinking child is enough, and its place among the siblings does not matter.
    bool sinks = false;
    for (const auto& c : t->Children()[0]->Children())
      sinks |= c->GetComponent<SinkEffect>() != nullptr;
    EXPECT_TRUE(sinks) << t->Name;
    EXPECT_NE(t->FindDescendant("Mask")->GetComponent<SpriteMask>(), nullptr);
    EXPECT_NE(t->FindChild("Wake"), nullptr);
  }

  ASSERT_EQ(d->LandUnitType.size(), 37u);
  for (int slot = 0; slot < 37; slot++) {
    const SceneObject* t = d->LandUnitType[static_cast<size_t>(slot)];
    // A slot has a figure exactly when it has a ground picture. Slots without a picture must stay
    // null, so the table keeps its 37 places and the slot numbers do not shift.
    ASSERT_EQ(t != nullptr, !ReplayPictures::Ground(slot).empty()) << slot;
    if (!t) continue;
    EXPECT_EQ(t->Name, "Ground" + std::to_string(slot));
    const auto* u = t->GetComponent<ActionDisplayUnit>();
    ASSERT_NE(u, nullptr);
    EXPECT_NE(u->DestroyedFX, nullptr);
    // First child fires, second raises dust; flak and the sandbags go by name.
    ASSERT_GE(t->Children().size(), 2u);
    EXPECT_EQ(t->Children()[0]->Name, "Fire");
    EXPECT_EQ(t->Children()[1]->Name, "Tracks");
    EXPECT_NE(t->FindChild("Flak"), nullptr);
    EXPECT_NE(t->FindChild("Entrenchment"), nullptr);
  }
}

// A fault put into the shipped file, and what must come of it.
struct Fault {
  // Shown in the trace of a failure, so that the case can be told apart from the others in the
  // table.
  const char* what;
  // Edits the parsed tree in place; the test hands it a fresh copy of the shipped file each time.
  std::function<void(Json&)> change;
  // True when parsing must give no data at all; false when the file still loads and just the
  // faulty part is dropped.
  bool rejected;
  const char* logged;  // a part of an error line
};

const std::vector<Fault>& Faults() {
  // Built on the first call and kept. The cases that reject the whole file come first; from the
  // negative emission rate on, the file loads without the faulty part.
  static const std::vector<Fault> faults = {
      {"a text that is not JSON", [](Json& j) { j = "not an object"; }, true, "expected an object"},
      {"no objects", [](Json& j) { j.erase("objects"); }, true, "no field \"objects\""},
      {"camera sizes of the wrong type", [](Json& j) { j["director"]["cameraSizes"] = "wide"; },
       true, "director.cameraSizes"},
      {"fewer camera sizes than positions", [](Json& j) { j["director"]["cameraSizes"].erase(0); },
       true, "as many camera sizes"},
      {"an unknown director field", [](Json& j) { j["director"]["zoom"] = 2; }, true,
       "unknown field \"zoom\""},
      {"a negative emission rate",
       [](Json& j) { Object(j, "Templates/FireEffect")["particles"]["rate"] = -5; }, false,
       "objects[0].children[1].particles.rate"},
      {"a number too large",
       [](Json& j) { Object(j, "Templates/FireEffect")["particles"]["size"] = 1e39; }, false,
       "particles.size: expected a number"},
      {"a sorting order given as text",
       [](Json& j) { Object(j, "Terrains/tropical")["sprite"]["order"] = "back"; }, false,
       "sprite.order: expected a whole number"},
      {"a burst of half a particle",
       [](Json& j) { Object(j, "Templates/ExplodeEffect")["particles"]["burst"] = 2.5; }, false,
       "burst: expected a whole number"},
      {"a misspelt field",
       [](Json& j) { Object(j, "Templates/ZoomFireEffect")["particles"]["rat"] = 3; }, false,
       "unknown field \"rat\""},
      {"a picture reaching out of the art folder",
       [](Json& j) { Object(j, "Terrains/tropical")["sprite"]["picture"] = "../../../etc/x"; },
       false, "not a picture name"},
      {"a clip reaching out of the sound folder",
       [](Json& j) { Object(j, "GroundCombatAudio")["audio"]["clip"] = "../guns"; }, false,
       "not a clip name"},
      {"a colour beyond white",
       [](Json& j) {
         // Just the first channel is out of range, which is enough for the whole colour to be
         // refused.
         Object(j, "ReplayCamera")["camera"]["background"] = Json::array({2, 0, 0});
       },
       false, "background"},
      {"the effect templates missing",
       [](Json& j) {
         Json& objects = j["objects"];
         // The size is read anew each round, so erasing inside the loop stays in bounds. The entry
         // that slides into the gap is not looked at, which does no harm for a name that occurs
         // once.
         for (size_t i = 0; i < objects.size(); i++)
           if (objects[i]["name"] == "Templates") objects.erase(i);
       },
       false, "no effect template"},
      {"an effect named that no template has",
       [](Json& j) {
         // The outer "figure" is the object to be copied, the inner one the component on it that
         // holds the effect fields.
         j["figures"]["aircraft"][0]["figure"]["figure"]["effects"]["BombEffect"] = "Fireworks";
       },
       false, "no effect template Fireworks"},
      {"a figure field that no figure has",
       [](Json& j) {
         // The value is the name of an effect that aircraft use; what must be refused is the
         // field, which ships do not have.
         j["figures"]["ships"][0]["figure"]["figure"]["effects"]["BombEffect"] = "BombEffect";
       },
       false, "no field \"BombEffect\" on this figure"},
      {"a ship kind with an aircraft's component",
       [](Json& j) { j["figures"]["ships"][1]["figure"]["figure"]["kind"] = "aircraft"; }, false,
       "this kind makes no figures"},
      {"a ship kind without its component",
       [](Json& j) { j["figures"]["ships"][2]["figure"].erase("figure"); }, false,
       "no figure component of this kind"},
      {"a ground figure copying no template",
       [](Json& j) {
         j["figures"]["groundKinds"]["infantry"]["figure"]["children"][0]["instance"] = "Nothing";
       },
       false, "no template Nothing"},
      {"a ground slot of no kind", [](Json& j) { j["figures"]["ground"][0]["kind"] = "cavalry"; },
       false, "no ground kind \"cavalry\""},
      {"a ground slot given twice",
       [](Json& j) { j["figures"]["ground"].push_back(j["figures"]["ground"][1]); }, false,
       "given twice"},
      {"a ground slot out of range", [](Json& j) { j["figures"]["ground"][1]["slot"] = 100000; },
       false, "slot: expected a whole number"},
      {"objects nested too deep",
       [](Json& j) {
         // Built from the inside out: each round wraps the object so far as the only child of a
         // new one, so 40 rounds give 41 levels.
         Json deep = {{"name", "Deep"}};
         for (int k = 0; k < 40; k++) deep = {{"name", "Deep"}, {"children", {deep}}};
         j["objects"].push_back(deep);
       },
       false, "nested deeper"},
      // A list a battle draws from, emptied: the pane stayed black, or figures or backdrops
      // were missing, without a word.
      {"no object", [](Json& j) { j["objects"] = Json::array(); }, false, "objects: no object"},
      {"no camera",
       [](Json& j) {
         Json& objects = j["objects"];
         for (size_t i = 0; i < objects.size(); i++)
           if (objects[i]["name"] == "ReplayCamera") objects.erase(i);
       },
       false, "objects: no object holds the camera"},
      {"no aircraft kind", [](Json& j) { j["figures"]["aircraft"] = Json::array(); }, false,
       "figures.aircraft: no aircraft kind"},
      {"no ship kind", [](Json& j) { j["figures"]["ships"] = Json::array(); }, false,
       "figures.ships: no ship kind"},
      {"no ground kind",
       [](Json& j) {
         // The slots are emptied together with the kinds, since a slot left behind would name a
         // kind that is gone and add faults of its own.
         j["figures"]["groundKinds"] = Json::object();
         j["figures"]["ground"] = Json::array();
       },
       false, "figures.groundKinds: no ground kind"},
      {"no ground slot", [](Json& j) { j["figures"]["ground"] = Json::array(); }, false,
       "figures.ground: no ground slot"},
      {"no terrain family", [](Json& j) { j["director"]["terrainFamilies"] = Json::array(); },
       false, "director.terrainFamilies: no terrain family"},
  };
  return faults;
}

class ReplaySceneFaults : public ReplayTest {
 protected:
  // Replaces the fixture's replay object by one built from `data`.
  void Rebuild(const ReplaySceneData& data) {
    // The fixture's replay is switched off first, because the new one is built into the same scene
    // and the two must not play side by side.
    d->Owner()->SetActive(false);
    d = ReplayScene::Build(scene, data);
    d->Owner()->SetActive(true);
    // The new object starts without the battle's settings, so those of the base fixture are given
    // again, with Setup() last as it is there.
    d->Location = &land;
    d->Temperature = 25;
    d->Weather = 80;
    d->AttackingTeam = Teams::ALLIED;
    d->DateInt = 194206;
    d->Setup();
  }
  // A battle with something of every kind: strikes, a loss, a kamikaze, a sunk ship that hit
  // a mine, fighting divisions.
  void PlayEverything() {
    AddSqn(FirstAircraftOfClass(AircraftType::DIVE_BOMBER), Sqn::ROLE_NAVALSTRIKE, Teams::AXIS);
    AddSqn(FirstAircraftOfClass(AircraftType::LEVEL_BOMBER), Sqn::ROLE_STRIKE, Teams::AXIS);
    AddSqn(FirstAircraftOfClass(AircraftType::FIGHTER), Sqn::ROLE_CAP, Teams::ALLIED,
           Sqn::FATE_LOSS);
    AddSqn(FirstAircraftOfClass(AircraftType::FIGHTER), Sqn::ROLE_KAMIKAZE, Teams::AXIS);
    ActionDisplay::TaskForceCopy tf;
    tf.Team = Teams::ALLIED;
    tf.Attack = true;
    // The copy holds bare pointers to the fixture's ship and type, so both must outlive the replay
    // that shows them.
    const ActionDisplay::ShipCopy copy{ship.get(), type.get(), "Target", "Target"};
    tf.ShipLosses.push_back(copy);
    // The same ship goes into both lists, so one figure has to pass through the mine hit and the
    // sinking.
    tf.ShipsThatHitMines.push_back(copy);
    // Assigns the whole list instead of appending, so each battle has exactly one task force
    // however often this is called.
    d->DisplayTf = {tf};
    AddDvn(5000, Teams::AXIS);
    // Losses equal to the 5000 men wipe the division out, which brings in the destruction effect
    // as well as the fighting.
    d->DisplayDvn.back().Losses_Men = 5000;
    // The nation -1 lets AddDvn choose by team, here Nations::US; 40 and 20 are the armour and the
    // guns.
    AddDvn(5000, Teams::ALLIED, Dvn::ROLE_ATTACKING, -1, 40, 20);
    d->Play();
    // Gives up after 60 seconds of replay time, so a stuck timer shows in the caller's check on
    // Timer and does not hang the run.
    RunToEnd();
  }
  void SetUp() override {
    // The base goes first, since it resets the statics, and the ship type is copied from the
    // dictionary after that.
    ReplayTest::SetUp();
    type = std::make_unique<WarshipType>(*ShipDictionary::ShType[0]);
    ship = std::make_unique<Ship>(type.get(), nullptr, "Target", 20.0f);
  }
  // Declared before the ship so that it is destroyed after it: the ship points to this type.
  std::unique_ptr<WarshipType> type;
  std::unique_ptr<Ship> ship;
};

TEST_F(ReplaySceneFaults, FaultyFileIsRejectedOrTheFaultyPartLeftOutAndTheReplayStillPlays) {
  // All faults run through one fixture, so a state left behind by one broken scene would also be
  // met by the next.
  for (const Fault& f : Faults()) {
    SCOPED_TRACE(f.what);
    Json j = Shipped();
    f.change(j);
    LogCapture log;
    // The changed tree is written back to text, so that it takes the same way through the parser
    // as a file from disk.
    const ReplaySceneFile file = ReplaySceneFile::Parse(DumpJson(j), "replay_scene.json");
    EXPECT_EQ(!file.Data, f.rejected);
    // The expected line may come from parsing or from building, so the lines of both are gathered
    // in one list.
    std::vector<std::string> lines = file.Errors;
    // A rejected file is replaced by empty data, and the replay then has to run with no camera,
    // figures or backdrops.
    Rebuild(file.Data ? *file.Data : ReplaySceneData{});
    // Copied before the battle is played, so a line logged during the replay cannot pass for the
    // report of the fault.
    for (const auto& l : log.Lines()) lines.push_back(l.text);
    EXPECT_TRUE(AnyLineHas(lines, f.logged)) << (lines.empty() ? "no line" : lines.front());
    PlayEverything();
    EXPECT_LE(d->Timer, 0);
    d->EndActionDisplay();
  }
}

TEST_F(ReplaySceneFaults, FaultyPartsAreLeftOutOnTheirOwn) {
  Json j = Shipped();
  // The fire template is faulty; the other templates and every aircraft figure stay.
  Object(j, "Templates/FireEffect")["particles"]["rate"] = -5;
  // One backdrop is faulty; its neighbours stay.
  Object(j, "Terrains/tropical")["sprite"]["order"] = "back";
  // The heaviest ships' kind is faulty: those rows get no figure, the rest keep theirs (not
  // the next kind's).
  j["figures"]["ships"][0]["figure"]["figure"]["kind"] = "boat";
  // Three faults in separate sections of one file must not add up to a rejection, and none may
  // take its neighbours along.
  const ReplaySceneFile file = ReplaySceneFile::Parse(DumpJson(j), "replay_scene.json");
  ASSERT_TRUE(file.Data.has_value());
  LogCapture log;
  Rebuild(*file.Data);
  const SceneObject* templates = d->Owner()->FindChild("Templates");
  ASSERT_NE(templates, nullptr);
  EXPECT_EQ(templates->FindChild("FireEffect"), nullptr);
  EXPECT_NE(templates->FindChild("ZoomFireEffect"), nullptr);
  const auto* a = d->AircraftType[0]->GetComponent<ActionDisplayAircraft>();
  // The aircraft figure itself survives; just the pointer to the dropped template stays null, and
  // the figure has to play without that effect.
  EXPECT_EQ(a->FireEffect, nullptr);
  EXPECT_NE(a->ZoomFireEffect, nullptr);
  EXPECT_GT(log.CountPrefix("Replay scene: "), 0);

  EXPECT_EQ(d->TerrainRegular[0], nullptr);  // terrain 0 is tropical, the first backdrop
  EXPECT_NE(d->TerrainRegular[1], nullptr);

  int none = 0, some = 0;
  for (size_t row = 0; row < d->ShipType.size(); row++) {
    // The rows of the broken kind are recognised by their picture: any name with "carrier" or
    // "battleship" in it counts as heavy.
    const std::string picture = ReplayPictures::Ship(*ShipDictionary::ShType[row]);
    const bool heavy = picture.find("carrier") != std::string::npos ||
                       picture.find("battleship") != std::string::npos;
    // Checks both directions at once: a heavy row must have no figure, and any other row must have
    // one.
    EXPECT_EQ(d->ShipType[row] == nullptr, heavy) << picture;
    (heavy ? none : some) += 1;
  }
  // Both counts must be above zero, or the check of the rows would have proved only one of its two
  // directions.
  EXPECT_GT(none, 0);
  EXPECT_GT(some, 0);
  // No expectation follows: the battle merely has to run to its end without a crash while these
  // parts are missing.
  PlayEverything();
}

// Takes the way of an installation without the scene file: loading reports it, and the replay is
// then built from empty data.
TEST(ReplaySceneFile, MissingFileLeavesAnEmptyReplayThatStillRuns) {
  ResetAllStatics();
  LogCapture log;
  const ReplaySceneFile file = ReplayScene::Load("no/such/replay_scene.json");
  EXPECT_FALSE(file.Data.has_value());
  // Load writes its error to the log itself, and exactly once, with the path it was given.
  EXPECT_EQ(log.CountPrefix("Replay scene: no/such/replay_scene.json: cannot be read"), 1);
  Scene scene;
  ActionDisplay* d = ReplayScene::Build(scene, ReplaySceneData{});
  d->Owner()->SetActive(true);
  Location land;
  d->Location = &land;
  d->Setup();
  d->Play();
  // At most 600 steps, so a timer that does not run out fails the check below and does not hang
  // the test.
  for (int k = 0; k < 30 * 20 && d->Timer > 0; k++) scene.Step();
  EXPECT_LE(d->Timer, 0);
}

}  // namespace
}  // namespace ironstrait::testing

// The replay's shipped pictures and sounds: every picture its objects name is a file of
// ours, every catalogue row maps to one, and every clip loads from the sound folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/audio/audio.h"
#include "platform/render/components.h"
#include "replay/action_display.h"
#include "replay/replay_pictures.h"
#include "replay/replay_scene.h"
#include "session/reset_all_statics.h"

namespace ironstrait::testing {
namespace {

// Names are relative to data/art and carry no extension: "shapes/square" is looked up as
// data/art/shapes/square.svg under the source directory, whatever the working directory is.
bool PictureExists(const std::string& name) {
  return std::filesystem::exists(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/art/" + name + ".svg");
}

// Walks the object and all its descendants depth first; the set merges a picture used by several
// objects into one entry.
void CollectPictures(const SceneObject& o, std::set<std::string>& out) {
  for (const auto& c : o.Components()) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) out.insert(s->Sprite);
    // A particle system may go without a picture, so an empty name is skipped here. An empty name
    // on a sprite or mask is kept, and the test then looks for a file called ".svg".
    if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
      if (!p->Sprite.empty()) out.insert(p->Sprite);
    if (auto* m = dynamic_cast<const SpriteMask*>(c.get())) out.insert(m->Sprite);
  }
  for (const auto& child : o.Children()) CollectPictures(*child, out);
}

TEST(ReplayAssets, EveryPictureNamedIsOurs) {
  ResetAllStatics();
  Scene scene;
  ActionDisplay* d = ReplayScene::Build(scene);
  std::set<std::string> named;
  // Starts at the display's owner, so only pictures in that object's subtree are gathered; the
  // lists below add names that no built object need carry.
  CollectPictures(*d->Owner(), named);
  int count = 0;
  const char* const* all = ReplayPictures::All(&count);
  for (int i = 0; i < count; i++) named.insert(all[i]);
  for (const ironstrait::AircraftType* a : AircraftDictionary::AcType)
    named.insert(ReplayPictures::Aircraft(*a));
  for (const WarshipType* s : ShipDictionary::ShType) named.insert(ReplayPictures::Ship(*s));
  for (const std::string& name : named) EXPECT_TRUE(PictureExists(name)) << name;
  // Keeps the loop above from passing on an empty or shrunken set: at least 51 distinct names are
  // needed.
  EXPECT_GT(named.size(), 50u);
}

TEST(ReplayAssets, ShippedClipsLoad) {
  ResetAllStatics();
  Audio::ResetStatics();  // the sound folder of the data folder the tests found
  Scene scene;
  ActionDisplay* d = ReplayScene::Build(scene);
  d->Setup();
  // Fatal on a wrong count, because BombSound[0] is read further down.
  ASSERT_EQ(d->BombSound.size(), 3u);
  for (const auto& c : d->BombSound) ASSERT_NE(c, nullptr);
  for (const auto& c : d->RocketSound) ASSERT_NE(c, nullptr);
  ASSERT_NE(d->KamikazeSound, nullptr);
  ASSERT_NE(d->NuclearSound, nullptr);
  // The source, then its clip, must be non-null before length() is called through both.
  ASSERT_NE(d->GroundCombatAudio, nullptr);
  ASSERT_NE(d->GroundCombatAudio->clip, nullptr);
  EXPECT_GT(d->GroundCombatAudio->clip->length(), 1.0f);
  EXPECT_EQ(d->BombSound[0]->name, "replay_bomb_1");
  auto* engine = d->AircraftType[0]->GetComponent<ActionDisplayAircraft>();
  ASSERT_NE(engine->EngineSound, nullptr);
  EXPECT_EQ(d->AircraftAudio.size(), 6u);
  EXPECT_EQ(d->FXAudio.size(), 16u);
}

}  // namespace
}  // namespace ironstrait::testing

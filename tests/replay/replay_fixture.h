#pragma once
// A replay object built as the game builds it, in a scene of its own, shown, with a plain
// land location and the headless audio backend; helpers make records in a line each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "combat/action_display.h"
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "replay/action_display.h"
#include "replay/replay_scene.h"
#include "session/reset_all_statics.h"
#include "world/aircraft_type.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/teams.h"
#include "world/warship_type.h"

namespace ironstrait::testing {

using Sqn = ActionDisplaySquadron;
using Dvn = ActionDisplayDivision;

inline const AircraftType* FirstAircraftOfClass(int c) {
  for (const AircraftType* a : AircraftDictionary::AcType)
    if (a->Class == c) return a;
  return AircraftDictionary::AcType[0];
}

inline const WarshipType* FirstShipOfClass(int c) {
  for (const WarshipType* s : ShipDictionary::ShType)
    if (s->Class == c) return s;
  return ShipDictionary::ShType[0];
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    PresentationRandom::Seed(11);
    Audio::SetBackend(std::make_unique<HeadlessAudioBackend>());
    // Short tones in place of the clips, so the tests do not lean on the sound files.
    for (const char* name : {"engine", "engine_heavy", "guns", "naval_guns", "ship_explosion",
                             "ground_battle", "heavy_guns", "tanks", "bomb_1", "bomb_2", "bomb_3",
                             "rocket_1", "rocket_2", "crash", "nuclear"})
      Audio::RegisterClip(MakeTone(std::string("replay_") + name, 440, 0.8f));
    d = ReplayScene::Build(scene);
    d->Owner()->SetActive(true);
    land.Name = "Testland";
    land.TerrainImageIndex = 0;
    d->Location = &land;
    d->Temperature = 25;
    d->Weather = 80;
    d->AttackingTeam = Teams::ALLIED;
    d->DateInt = 194206;
    d->Setup();
  }

  HeadlessAudioBackend& audio() { return static_cast<HeadlessAudioBackend&>(Audio::Backend()); }
  // The clips of every play request so far, in order.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& r : audio().Log())
      if (r.action == "play") out.push_back(r.clip);
    return out;
  }

  void AddSqn(const AircraftType* type, int role, int team, int fate = Sqn::FATE_SUCCESS,
              bool merchant = false) {
    const int index = static_cast<int>(d->DisplaySqn.size());
    d->DisplaySqn.emplace_back(type, index, 12, role, team, fate, nullptr, nullptr, merchant);
  }
  void AddDvn(int men, int team, int role = Dvn::ROLE_DEFENDING, int nation = -1, int armour = 0,
              int guns = 0, const DivisionType* type = nullptr) {
    if (!type) type = DivisionDictionary::DvnType[0];
    const int n = nation >= 0 ? nation : (team == Teams::AXIS ? Nations::JAPAN : Nations::US);
    const int index = static_cast<int>(d->DisplayDvn.size());
    d->DisplayDvn.emplace_back(men, armour, guns, role, team, index, type, 0.0f, n);
  }

  // One frame of the scene (start-up of new figures, then the director's step).
  void Frame(float dt = 1.0f / 30) {
    scene.DeltaTime = dt;
    scene.Step();
    Audio::Update(dt);
  }
  // Frames until the replay's timer runs out; the seconds it took.
  float RunToEnd(float limit = 60) {
    float t = 0;
    const float dt = 1.0f / 30;
    while (d->Timer > 0 && t < limit) {
      Frame(dt);
      t += dt;
    }
    return t;
  }
  int LandFigures() const {
    int n = 0;
    for (auto* u : d->DisplayLandUnit) n += u != nullptr;
    return n;
  }
  int ShipFigures() const {
    int n = 0;
    for (auto* s : d->DisplayShSh) n += s != nullptr;
    return n;
  }

  Scene scene;
  ActionDisplay* d = nullptr;
  Location land;
};

}  // namespace ironstrait::testing

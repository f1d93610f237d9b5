// replay-frames OUT_PREFIX [--size WxH] [--software] [--at SECONDS] [--landscape | --portrait]
//
// Plays a crafted battle that shows all five scenes of the replay (air battle, strikes on
// each fleet, the surface action with a landing, the ground battle) and writes one frame of
// each scene, SECONDS into it (default 1.9), as OUT_PREFIX<scene name>.png. The replay fills
// the window, or with --landscape or --portrait draws where the game screen's layout of that
// orientation puts it (the right half, or the bottom 40 %), its camera corrected as there.
//   SDL_VIDEODRIVER=offscreen build/tools/replay_frames/replay-frames docs/replay_
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "frontend/screen_rotation.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/random.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "replay/action_display.h"
#include "replay/replay_scene.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/teams.h"
#include "world/warship_type.h"

using namespace ironstrait;

namespace {

using Sqn = ActionDisplaySquadron;
using Dvn = ActionDisplayDivision;

// Sets up a battle by hand, plays it in fixed time steps without waiting for real time, and saves
// one picture for each of five scenes. OfClass and Fleet pick aircraft and ships from the
// catalogues; main puts them, with divisions and a location, into the ActionDisplay that
// ReplayScene::Build returns. Once the data is complete, main calls Play and steps the scene,
// drawing a frame only when a scene has run long enough. The display holds raw pointers to the
// ships and the location, so both must stay alive during the loop.
const ironstrait::AircraftType* OfClass(int c, int team, int skip = 0) {
  for (const ironstrait::AircraftType* a : AircraftDictionary::AcType)
    if (a->Class == c && a->Team == team && skip-- == 0) return a;
  // With too few matches the first catalogue entry stands in, whatever its class or team, so
  // callers still get an aircraft.
  return AircraftDictionary::AcType[0];
}

// Owns the ships and their types. Holding them through unique_ptr keeps their addresses fixed when
// the vectors grow, which matters because Add hands out raw pointers to them.
struct Fleet {
  std::vector<std::unique_ptr<WarshipType>> classes;
  std::vector<std::unique_ptr<Ship>> ships;
  // Takes the first catalogue type that fits the class and team and gives the new ship a private
  // copy of it, while the returned ShipCopy points at the catalogue's own entry. Without a match
  // it stores nothing and returns an empty ShipCopy.
  ActionDisplay::ShipCopy Add(int hullClass, int team, const std::string& name) {
    for (const WarshipType* t : ShipDictionary::ShType) {
      if (t->Class != hullClass || t->Team != team) continue;
      classes.push_back(std::make_unique<WarshipType>(*t));
      ships.push_back(std::make_unique<Ship>(classes.back().get(), nullptr, name, 20.0f));
      return ActionDisplay::ShipCopy{ships.back().get(), t, name, name};
    }
    return {};
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: replay-frames OUT_PREFIX [--size WxH] [--software] [--at S]\n");
    // Exit code 2 means bad usage or no data folder; 1 means the window failed or not all frames
    // were written.
    return 2;
  }
  const std::string prefix = argv[1];
  WindowSettings settings;
  settings.Width = 1280;
  settings.Height = 720;
  settings.Visible = false;
  settings.HighDpi = false;
  float at = 1.9f;
  int layout = -1;  // the whole window
  // Unknown options are ignored, and so are --size and --at when no value follows. The ++i
  // consumes the value so that it is not read as an option. If both orientations are given, the
  // last one wins.
  for (int i = 2; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--software") settings.Software = true;
    if (a == "--size" && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &settings.Width, &settings.Height);
    if (a == "--at" && i + 1 < argc) at = static_cast<float>(std::atof(argv[++i]));
    if (a == "--landscape") layout = ScreenRotationManager::ORIENTATION_LANDSCAPE;
    if (a == "--portrait") layout = ScreenRotationManager::ORIENTATION_PORTRAIT;
  }
  if (!DataRoot::Find().Found()) {
    std::fprintf(stderr, "replay-frames: no data folder\n");
    return 2;
  }
  Audio::ResetStatics();
  // A fixed seed makes the presentation's random draws start the same way in each run.
  PresentationRandom::Seed(1942);
  SdlWindow window(settings);
  if (!window.Ok()) {
    std::fprintf(stderr, "replay-frames: %s\n", window.Error().c_str());
    return 1;
  }

  Scene scene;
  ActionDisplay* d = ReplayScene::Build(scene);
  d->Owner()->SetActive(true);
  // The test for layout >= 0 also keeps the -1 default from being cast to a huge array index.
  if (layout >= 0 && d->ActionCamera) {
    const ScreenRotationManager templates;
    d->ActionCamera->Rect = ScreenRotationManager::ClipToScreen(
        templates.ActionCameraTransformTempate[static_cast<size_t>(layout)]);
    d->LandscapeLayout = layout == ScreenRotationManager::ORIENTATION_LANDSCAPE;
  }
  Location land;
  land.Name = "Guadalcanal";
  land.TerrainImageIndex = 0;
  d->Location = &land;
  d->Temperature = 27;
  d->Weather = 70;
  d->AttackingTeam = Teams::ALLIED;
  d->DateInt = 194208;

  auto sqn = [&](const ironstrait::AircraftType* t, int role, int team, int fate) {
    // The current list size serves as the squadron's number, so squadrons are numbered from 0 in
    // the order of these calls.
    d->DisplaySqn.emplace_back(t, static_cast<int>(d->DisplaySqn.size()), 12, role, team, fate,
                               nullptr, nullptr, false);
  };
  const int AX = Teams::AXIS, AL = Teams::ALLIED;
  // Passing k as the skip gives each side up to four different fighter types. The Axis loses its
  // second squadron and the Allies their third.
  for (int k = 0; k < 4; k++) {
    sqn(OfClass(AircraftType::FIGHTER, AX, k), Sqn::ROLE_CAP, AX,
        k == 1 ? Sqn::FATE_LOSS : Sqn::FATE_SUCCESS);
    sqn(OfClass(AircraftType::FIGHTER, AL, k), Sqn::ROLE_CAP, AL,
        k == 2 ? Sqn::FATE_LOSS : Sqn::FATE_SUCCESS);
  }
  // Both sides send naval strikes and both send interceptors against them, which supplies the
  // strike scenes for either fleet.
  sqn(OfClass(AircraftType::DIVE_BOMBER, AX), Sqn::ROLE_NAVALSTRIKE, AX, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::TORPEDO_BOMBER, AX), Sqn::ROLE_NAVALSTRIKE, AX, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::FIGHTER, AX), Sqn::ROLE_KAMIKAZE, AX, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::FIGHTER, AL), Sqn::ROLE_INTERCEPT_NAVALSTRIKE, AL, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::DIVE_BOMBER, AL), Sqn::ROLE_NAVALSTRIKE, AL, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::TORPEDO_BOMBER, AL), Sqn::ROLE_NAVALSTRIKE, AL, Sqn::FATE_LOSS);
  sqn(OfClass(AircraftType::FIGHTER, AX), Sqn::ROLE_INTERCEPT_NAVALSTRIKE, AX, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::LEVEL_BOMBER, AL), Sqn::ROLE_STRIKE, AL, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::FIGHTER_BOMBER, AL), Sqn::ROLE_STRIKE, AL, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::TRANSPORT, AL), Sqn::ROLE_PARADROP, AL, Sqn::FATE_SUCCESS);
  sqn(OfClass(AircraftType::FIGHTER, AX), Sqn::ROLE_INTERCEPT_STRIKE, AX, Sqn::FATE_SUCCESS);

  Fleet fleet;
  ActionDisplay::TaskForceCopy axis, allied;
  axis.Team = AX;
  axis.Attack = true;
  axis.Name = "Eighth Fleet";
  axis.Ships = {fleet.Add(WarshipType::BATTLESHIP, AX, "Kirishima"),
                fleet.Add(WarshipType::CRUISER, AX, "Chokai"),
                fleet.Add(WarshipType::LIGHT_CRUISER, AX, "Tenryu"),
                fleet.Add(WarshipType::DESTROYER, AX, "Yudachi"),
                fleet.Add(WarshipType::DESTROYER, AX, "Murasame")};
  axis.ShipLosses = {fleet.Add(WarshipType::DESTROYER, AX, "Akatsuki")};
  allied.Team = AL;
  allied.Bombard = true;
  allied.Attack = true;
  allied.Name = "TF 64";
  allied.Ships = {fleet.Add(WarshipType::CARRIER, AL, "Wasp"),
                  fleet.Add(WarshipType::CRUISER, AL, "San Francisco"),
                  fleet.Add(WarshipType::DESTROYER, AL, "Laffey"),
                  fleet.Add(WarshipType::DESTROYER, AL, "Sterett")};
  // Added once and reused, so that the loss list and the mine list refer to the same ship; a
  // second Add would create another one.
  const ActionDisplay::ShipCopy mined = fleet.Add(WarshipType::DESTROYER, AL, "Barton");
  allied.ShipLosses = {mined};
  allied.ShipsThatHitMines = {mined};
  d->DisplayTf = {axis, allied};

  const DivisionType* infantry = DivisionDictionary::DvnType[0];
  auto dvn = [&](int men, int armour, int guns, int role, int team, int nation, int lost) {
    d->DisplayDvn.emplace_back(men, armour, guns, role, team,
                               static_cast<int>(d->DisplayDvn.size()), infantry,
                               team == AX ? 60.0f : 0.0f, nation);
    d->DisplayDvn.back().Losses_Men = lost;
    // Integer division rounds down: the Japanese division with 30 armour and 40 guns loses 7 and
    // 13, and one without armour loses none.
    d->DisplayDvn.back().Losses_Armour = armour / 4;
    d->DisplayDvn.back().Losses_Guns = guns / 3;
  };
  dvn(24000, 30, 40, Dvn::ROLE_DEFENDING, AX, Nations::JAPAN, 9000);
  dvn(16000, 60, 30, Dvn::ROLE_ATTACKING, AL, Nations::US, 2000);
  dvn(8000, 0, 10, Dvn::ROLE_ATTACKING, AL, Nations::AUSTRALIA, 1000);
  dvn(6000, 0, 0, Dvn::ROLE_LANDING, AL, Nations::US, 0);
  d->Play();

  // Indexed by the display's CurrentScene, so the order must follow its scene numbers.
  const char* names[] = {"air_battle", "strike_allied_ships", "strike_axis_ships", "surface_action",
                         "ground_battle"};
  auto& backend = static_cast<SdlBackend&>(window.Backend());
  backend.SetKeepFrames(true);
  int scene_ = -1;
  float since = 0;
  std::vector<bool> taken(5, false);
  const float dt = 1.0f / 30;
  int written = 0;
  // Ends when the replay's timer runs out, or after 1200 steps, which is 40 seconds of replay
  // time, so a stuck timer cannot hang the tool.
  for (int frame = 0; frame < 30 * 40 && d->Timer > 0; frame++) {
    scene.DeltaTime = dt;
    scene.Step();
    Audio::Update(dt);
    // The clock restarts with each new scene. At 1/30 second a step, the default of 1.9 seconds is
    // reached after about 57 steps.
    if (d->CurrentScene != scene_) {
      scene_ = d->CurrentScene;
      since = 0;
    }
    since += dt;
    // The range check protects both arrays from scene numbers outside 0 to 4, and taken limits
    // each scene to one picture.
    if (scene_ >= 0 && scene_ < 5 && !taken[scene_] && since >= at) {
      taken[scene_] = true;
      DrawList list;
      SceneRenderer::Build(scene, backend.OutputSize(), list);
      backend.Render(list);
      const std::string path = prefix + names[scene_] + ".png";
      if (!backend.SaveScreenshot(path)) {
        std::fprintf(stderr, "replay-frames: could not write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s\n", path.c_str());
      written++;
    }
  }
  // A scene that ends before the requested time leaves no picture, and the tool then reports
  // failure even though the other files exist.
  return written == 5 ? 0 : 1;
}

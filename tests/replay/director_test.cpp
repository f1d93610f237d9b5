// The replay's per-frame director: how long a replay lasts, when each scene's aircraft
// appear, what each figure does and when, the sounds it asks for, the engine and effect
// pools, the landscape camera, the views the camera will rest at, and the skip.
#include <algorithm>
#include <cmath>

#include "replay_fixture.h"

namespace ironstrait::testing {
namespace {

using AD = ActionDisplay;

int CountOf(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST_F(ReplayTest, EachShownSceneLastsOneSceneTime) {
  struct Case {
    std::vector<int> roles;  // one Axis squadron per role
    float seconds;
  };
  const Case cases[] = {
      {{}, 3},                  // nothing marked: the terrain for one scene
      {{Sqn::ROLE_STRIKE}, 3},  // the ground scene alone
      {{Sqn::ROLE_CAP, Sqn::ROLE_NAVALSTRIKE, Sqn::ROLE_STRIKE}, 9},
  };
  const AircraftType* type = FirstAircraftOfClass(AircraftType::DIVE_BOMBER);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    d->EndActionDisplay();
    for (int role : c.roles) AddSqn(type, role, Teams::AXIS);
    d->Play();
    // Each scene change waits for the frame whose step takes the clock below 0.
    EXPECT_NEAR(RunToEnd(), c.seconds, 0.15f);
    EXPECT_FALSE(d->Playing);
    Frame();
  }
}

TEST_F(ReplayTest, FirstSceneAircraftComeAtOnceLaterOnesAfterTheCameraMove) {
  const AircraftType* type = FirstAircraftOfClass(AircraftType::FIGHTER);
  AddSqn(type, Sqn::ROLE_CAP, Teams::AXIS);
  AddSqn(type, Sqn::ROLE_STRIKE, Teams::ALLIED);
  d->Play();
  Frame();
  EXPECT_NE(d->DisplaySqnObj[0], nullptr);
  EXPECT_EQ(d->DisplaySqnObj[1], nullptr);
  // The first scene ends after 3 seconds; the ground scene's aircraft follow half a second on.
  float t = 1.0f / 30;
  while (d->CurrentScene == AD::SCENE_AIRCOMBAT) {
    Frame();
    t += 1.0f / 30;
  }
  EXPECT_NEAR(t, 3, 0.05f);
  float wait = 0;
  while (!d->DisplaySqnObj[1] && wait < 2) {
    Frame();
    wait += 1.0f / 30;
  }
  EXPECT_NEAR(wait, 0.5f, 0.05f);
  // During the move the camera passes between the two scenes' positions.
  EXPECT_NEAR(d->ActionCamera->OrthographicSize, d->CameraPositionSize[AD::SCENE_LANDCOMBAT], 1e-4);
}

TEST_F(ReplayTest, SkipEndsTheReplayOnTheNextFrame) {
  const AircraftType* type = FirstAircraftOfClass(AircraftType::FIGHTER);
  AddSqn(type, Sqn::ROLE_CAP, Teams::AXIS);
  AddSqn(type, Sqn::ROLE_NAVALSTRIKE, Teams::AXIS);
  AddSqn(type, Sqn::ROLE_STRIKE, Teams::AXIS);
  d->Play();
  for (int k = 0; k < 20; k++) Frame();
  d->SkipActionDisplay();
  Frame();
  // Whether the screen looks before or after the director's step, the replay is over.
  EXPECT_FALSE(d->Playing);
  EXPECT_LE(d->Timer, 0);
  EXPECT_EQ(d->CurrentScene, AD::SCENE_AIRCOMBAT);
  for (int k = 0; k < 10; k++) Frame();
  EXPECT_LE(d->Timer, 0);
}

TEST_F(ReplayTest, StrikeDropsItsBombsWithOneSoundEach) {
  // A type with 1,000 kg drops 3 bombs, so three bomb sounds 0.1 seconds apart.
  ironstrait::AircraftType bomber = *FirstAircraftOfClass(AircraftType::LEVEL_BOMBER);
  bomber.BombLoad = 1000;
  bomber.Rockets = 0;
  AddSqn(&bomber, Sqn::ROLE_STRIKE, Teams::AXIS);
  d->Play();
  RunToEnd();
  const std::vector<std::string> played = Played();
  const int bombs = CountOf(played, "replay_bomb_1") + CountOf(played, "replay_bomb_2") +
                    CountOf(played, "replay_bomb_3");
  EXPECT_EQ(bombs, 3);
  EXPECT_FALSE(d->DisplaySqnAc[0]->BombsLoaded);
  std::vector<double> times;
  for (const auto& r : audio().Log())
    if (r.action == "play" && r.clip.rfind("replay_bomb", 0) == 0) times.push_back(r.time);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[2] - times[0], 0.2, 0.04);
  EXPECT_EQ(CountOf(played, "replay_engine_heavy") + CountOf(played, "replay_engine"), 1);
}

TEST_F(ReplayTest, StrikeWithGunsOnlyStrafesAndRocketsComeOnTop) {
  struct Case {
    float bombs, guns;
    int rockets;
    int gunSounds, rocketSounds;
  };
  const Case cases[] = {{0, 4, 0, 1, 0}, {0, 0, 0, 0, 0}, {0, 4, 8, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rockets);
    d->EndActionDisplay();
    audio().ClearLog();
    ironstrait::AircraftType type = *FirstAircraftOfClass(AircraftType::FIGHTER_BOMBER);
    type.BombLoad = c.bombs;
    type.Armament = c.guns;
    type.Rockets = c.rockets;
    AddSqn(&type, Sqn::ROLE_STRIKE, Teams::ALLIED);
    d->Play();
    RunToEnd();
    const std::vector<std::string> played = Played();
    EXPECT_EQ(CountOf(played, "replay_guns"), c.gunSounds);
    EXPECT_EQ(CountOf(played, "replay_rocket_1") + CountOf(played, "replay_rocket_2"),
              c.rocketSounds);
  }
}

TEST_F(ReplayTest, FightersFireOnlyWithTheEnemyInTheirSceneAndOnce) {
  const AircraftType* fighter = FirstAircraftOfClass(AircraftType::FIGHTER);
  AddSqn(fighter, Sqn::ROLE_CAP, Teams::AXIS);
  d->Play();
  RunToEnd();
  EXPECT_EQ(CountOf(Played(), "replay_guns"), 0);
  EXPECT_TRUE(d->DisplaySqnAc[0]->GunsLoaded);

  d->EndActionDisplay();
  audio().ClearLog();
  AddSqn(fighter, Sqn::ROLE_CAP, Teams::AXIS);
  AddSqn(fighter, Sqn::ROLE_CAP, Teams::ALLIED);
  d->Play();
  RunToEnd();
  EXPECT_EQ(CountOf(Played(), "replay_guns"), 2);
}

TEST_F(ReplayTest, ShotDownAircraftTurnFallAndExplode) {
  const AircraftType* fighter = FirstAircraftOfClass(AircraftType::FIGHTER);
  AddSqn(fighter, Sqn::ROLE_CAP, Teams::AXIS, Sqn::FATE_LOSS);
  AddSqn(fighter, Sqn::ROLE_CAP, Teams::ALLIED, Sqn::FATE_LOSS);
  d->DisplayTimePerScene = 8;  // time for the whole fall from 3
  d->Play();
  Frame();
  ActionDisplayAircraft* axis = d->DisplaySqnAc[0];
  ActionDisplayAircraft* allied = d->DisplaySqnAc[1];
  float axisHitAt = 99, alliedHitAt = 99;
  float minRotation = 0, maxRotation = 0;
  for (int k = 0; k < 200; k++) {
    Frame();
    if (!d->DisplaySqnAc[0] || !d->DisplaySqnAc[1]) break;
    if (axis->State == ActionDisplayAircraft::STATE_DEAD && axisHitAt == 99)
      axisHitAt = axis->Progress;
    if (allied->State == ActionDisplayAircraft::STATE_DEAD && alliedHitAt == 99)
      alliedHitAt = allied->Progress;
    minRotation = std::min(minRotation, axis->Owner()->LocalRotation);
    maxRotation = std::max(maxRotation, allied->Owner()->LocalRotation);
  }
  EXPECT_LE(axisHitAt, -0.51f + 0.2f);
  EXPECT_LE(alliedHitAt, -0.51f + 0.2f);
  // The Axis turn down to -60 degrees, the Allies up to 40, then hold.
  EXPECT_NEAR(minRotation, -60, 1);
  EXPECT_NEAR(maxRotation, 40, 1);
  // Falling from 3 at 0.75 a second: gone four seconds after the hit, with a crash each.
  RunToEnd();
  EXPECT_EQ(d->DisplaySqnAc[0], nullptr);
  EXPECT_EQ(d->DisplaySqnAc[1], nullptr);
  EXPECT_EQ(CountOf(Played(), "replay_crash"), 2);
}

TEST_F(ReplayTest, KamikazeDivesOntoItsAimPointOrDriftsDownWhenItFails) {
  const AircraftType* plane = FirstAircraftOfClass(AircraftType::FIGHTER);
  AddSqn(plane, Sqn::ROLE_KAMIKAZE, Teams::AXIS, Sqn::FATE_SUCCESS);
  AddSqn(plane, Sqn::ROLE_KAMIKAZE, Teams::AXIS, Sqn::FATE_ABORT);
  d->DisplayTimePerScene = 6;  // long enough for the failed one to come all the way down
  d->Play();
  Frame();
  Frame();  // the figures' start-up has drawn their seeds
  ActionDisplayAircraft* failed = d->DisplaySqnAc[1];
  ASSERT_NE(d->DisplaySqnAc[0], nullptr);
  const float aim = d->DisplaySqnAc[0]->RandomSeed * 0.01f;
  while (d->DisplaySqnAc[0] && d->Timer > 0) {
    ActionDisplayAircraft* a = d->DisplaySqnAc[0];
    Frame();
    if (d->DisplaySqnAc[0]) {
      EXPECT_NEAR(a->Altitude, (aim - a->Progress) * 0.6f, 1e-3);
    }
  }
  EXPECT_EQ(d->DisplaySqnAc[0], nullptr);  // exploded on reaching the aim point
  EXPECT_EQ(CountOf(Played(), "replay_crash"), 1);
  RunToEnd();
  ASSERT_NE(d->DisplaySqnAc[1], nullptr);
  EXPECT_FLOAT_EQ(failed->Altitude, 0.05f);
}

class ReplayShipScenes : public ReplayTest {
 protected:
  void SetUp() override {
    ReplayTest::SetUp();
    type = std::make_unique<WarshipType>(*ShipDictionary::ShType[0]);
    ship = std::make_unique<Ship>(type.get(), nullptr, "Target", 20.0f);
  }
  void AlliedTaskForce(bool attack, bool sunk, bool mined) {
    ActionDisplay::TaskForceCopy tf;
    tf.Team = Teams::ALLIED;
    tf.Attack = attack;
    const ActionDisplay::ShipCopy copy{ship.get(), type.get(), "Target", "Target"};
    (sunk ? tf.ShipLosses : tf.Ships).push_back(copy);
    if (mined) tf.ShipsThatHitMines.push_back(copy);
    d->DisplayTf = {tf};
  }
  // The scene in which the ship figure explodes; -1 when it never does.
  int SceneOfDeath() {
    while (d->Timer > 0) {
      Frame();
      if (d->DisplayShSh[0] && d->DisplayShSh[0]->State == ActionDisplayShip::STATE_DEAD)
        return d->CurrentScene;
    }
    return -1;
  }
  std::unique_ptr<WarshipType> type;
  std::unique_ptr<Ship> ship;
};

TEST_F(ReplayShipScenes, SunkShipsGoDownInTheSceneThatConcernsThem) {
  struct Case {
    bool strike, attack;
    int scene;
  };
  const Case cases[] = {
      {true, false, AD::SCENE_NAVALSTRIKE_ALLIEDSHIPS},  // bombed in the strike on its side
      {false, false, -1},                                // nothing shows its loss
      {true, true, AD::SCENE_NAVALCOMBAT},               // its gunfire keeps it for the surface
      {false, true, AD::SCENE_NAVALCOMBAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.strike << c.attack);
    d->EndActionDisplay();
    AlliedTaskForce(c.attack, true, false);
    if (c.strike)
      AddSqn(FirstAircraftOfClass(AircraftType::DIVE_BOMBER), Sqn::ROLE_NAVALSTRIKE, Teams::AXIS);
    d->Play();
    EXPECT_EQ(SceneOfDeath(), c.scene);
    RunToEnd();
  }
}

TEST_F(ReplayShipScenes, MineStrikeComesAtTheStartOfTheSceneAndSinkingWithinASecond) {
  AlliedTaskForce(false, true, true);
  LogCapture log;
  d->Play();
  Frame();
  Frame();
  EXPECT_FALSE(d->DisplayShSh[0]->HitsMine);
  int mineLines = 0;
  for (const LogLine& line : log.Lines()) mineLines += line.text.ends_with(" hits mine!!") ? 1 : 0;
  EXPECT_EQ(mineLines, 1);
  float t = 0;
  while (d->DisplayShSh[0]->State != ActionDisplayShip::STATE_DEAD && t < 3) {
    Frame();
    t += 1.0f / 30;
  }
  EXPECT_LE(t, 1.0f);
  EXPECT_EQ(CountOf(Played(), "replay_ship_explosion"), 2);
  // Flak is off outside the strike scenes, and a dead ship stops.
  const Vector3 at = d->DisplayShObj[0]->LocalPosition;
  Frame();
  EXPECT_EQ(d->DisplayShObj[0]->LocalPosition, at);
}

TEST_F(ReplayShipScenes, FlakComesOnForTheShipsUnderAttack) {
  AlliedTaskForce(false, false, false);
  AddSqn(FirstAircraftOfClass(AircraftType::DIVE_BOMBER), Sqn::ROLE_NAVALSTRIKE, Teams::AXIS);
  d->Play();
  Frame();
  ASSERT_NE(d->DisplayShSh[0]->FlakEffectObject, nullptr);
  Frame();
  EXPECT_TRUE(d->DisplayShSh[0]->FlakEffectObject->ActiveSelf());
}

TEST_F(ReplayTest, EnginePoolGivesUpAfterFourBusySources) {
  // Five fighters start together: the first three find a free source, after that four
  // busy sources have been met and only a free first source would do.
  const AircraftType* fighter = FirstAircraftOfClass(AircraftType::FIGHTER);
  for (int k = 0; k < 5; k++) AddSqn(fighter, Sqn::ROLE_CAP, Teams::AXIS);
  LogCapture log;
  d->Play();
  Frame();
  EXPECT_EQ(CountOf(Played(), "replay_engine"), 3);
  EXPECT_EQ(
      log.Count("Playing source 0") + log.Count("Playing source 1") + log.Count("Playing source 2"),
      3);
}

TEST_F(ReplayTest, EffectPoolDropsOrdinarySoundsWhenFullAndPriorityTakesOver) {
  auto loud = MakeTone("long", 200, 10);
  for (int k = 0; k < 13; k++) d->PlayFXAudio(loud, 0, false);
  EXPECT_EQ(CountOf(Played(), "long"), 13);
  // Three sources lie beyond the thirteen looked at; an ordinary sound still finds none.
  d->PlayFXAudio(d->BombSound[0], 0, false);
  EXPECT_EQ(CountOf(Played(), "replay_bomb_1"), 0);
  d->PlayFXAudio(d->NuclearSound, 0, true);
  EXPECT_EQ(CountOf(Played(), "replay_nuclear"), 1);
}

TEST_F(ReplayTest, LandscapeLayoutWidensAndShiftsTheCamera) {
  d->LandscapeLayout = true;
  d->LandscapeCameraSizeFactor = 1.8f;
  d->LandscapeCameraOffset = Vector3{0, 0.45f, 0};
  AddSqn(FirstAircraftOfClass(AircraftType::FIGHTER), Sqn::ROLE_STRIKE, Teams::AXIS);
  d->Play();
  Frame();
  const Vector3 base = d->CameraPosition[AD::SCENE_LANDCOMBAT];
  EXPECT_NEAR(d->ActionCamera->OrthographicSize, d->CameraPositionSize[AD::SCENE_LANDCOMBAT] * 1.8f,
              1e-4);
  EXPECT_NEAR(d->ActionCamera->Owner()->LocalPosition.y, base.y + 0.45f, 1e-4);
}

// Play tells the replay camera where it will rest in each shown scene, in the layout in
// force, so that the pictures of every scene are rasterised before the camera arrives.
TEST_F(ReplayTest, PlayAnnouncesTheCameraRestingViewOfEachShownScene) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    d->EndActionDisplay();
    d->LandscapeLayout = landscape;
    d->LandscapeCameraSizeFactor = 1.8f;
    d->LandscapeCameraOffset = Vector3{0, 0.45f, 0};
    const AircraftType* type = FirstAircraftOfClass(AircraftType::FIGHTER);
    AddSqn(type, Sqn::ROLE_CAP, Teams::AXIS);
    AddSqn(type, Sqn::ROLE_STRIKE, Teams::ALLIED);
    d->Play();
    const std::vector<Camera::View>& views = d->ActionCamera->UpcomingViews;
    ASSERT_EQ(views.size(), 2u);
    const int shown[] = {AD::SCENE_AIRCOMBAT, AD::SCENE_LANDCOMBAT};
    for (size_t i = 0; i < 2; i++) {
      const Vector3 p = d->CameraPosition[static_cast<size_t>(shown[i])];
      const float size = d->CameraPositionSize[static_cast<size_t>(shown[i])];
      EXPECT_NEAR(views[i].OrthographicSize, landscape ? size * 1.8f : size, 1e-5);
      EXPECT_NEAR(views[i].LocalPosition.x, p.x, 1e-5);
      EXPECT_NEAR(views[i].LocalPosition.y, landscape ? p.y + 0.45f : p.y, 1e-5);
    }
  }
}

TEST_F(ReplayTest, DoomedGroundFiguresDieInTheGroundScene) {
  AddDvn(5000, Teams::AXIS);
  d->DisplayDvn.back().Losses_Men = 5000;
  AddDvn(5000, Teams::ALLIED, Dvn::ROLE_ATTACKING);
  d->Play();
  EXPECT_EQ(d->CurrentScene, AD::SCENE_LANDCOMBAT);
  std::vector<Vector3> start;
  for (auto* o : d->DisplayLandUnitObj)
    if (o) start.push_back(o->LocalPosition);
  RunToEnd();
  int dead = 0, moved = 0;
  for (size_t i = 0; i < start.size(); i++) {
    ActionDisplayUnit* u = d->DisplayLandUnit[i];
    dead += u->State == ActionDisplayUnit::STATE_DESTROYED;
    if (u->Team == Teams::ALLIED) moved += !(d->DisplayLandUnitObj[i]->LocalPosition == start[i]);
  }
  EXPECT_EQ(dead, 3);   // every Axis squad
  EXPECT_EQ(moved, 3);  // the attackers advance
  EXPECT_TRUE(d->GroundFX->ActiveSelf());
  const std::vector<std::string> played = Played();
  EXPECT_EQ(CountOf(played, "replay_ground_battle"), 1);
  EXPECT_EQ(CountOf(played, "replay_tanks"), 0);  // no vehicle figures
}

}  // namespace
}  // namespace ironstrait::testing

// Watching the replays of a resolved turn changes nothing in the game: the digest of the
// whole game state and the simulation's random draws are the same before and after, and
// the replay still plays when the reports it was handed are gone.
#include <gtest/gtest.h>

#include "combat/aar.h"
#include "harness/game_digest.h"
#include "platform/audio/audio.h"
#include "platform/random.h"
#include "replay/action_display.h"
#include "replay/replay_scene.h"
#include "support/soak_game.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

TEST(ReplayBetweenTurns, WatchingEveryBattleLeavesTheGameAsItWas) {
  SoakGame g("Philippines", 5);
  g.game->HoldReview = true;
  g.game->EndTurn();
  for (int k = 0; k < 8 && g.game->CurrentPhase() != GameSession::Phase::Review; k++)
    g.game->scene.Step();
  ASSERT_EQ(g.game->CurrentPhase(), GameSession::Phase::Review);

  const uint64_t before = GameDigest(g.logic());
  const uint64_t draws = Random::DrawCount();
  Scene replayScene;
  ActionDisplay* d = ReplayScene::Build(replayScene);
  d->Owner()->SetActive(true);
  int watched = 0;
  for (size_t i = 0; i < g.logic().LocationAAR.size(); i++) {
    // Each battle gets a copy of its report; the copy is dropped before the replay plays,
    // as the next end of turn drops the reports while a replay may still be on screen.
    const AAR& live = *g.logic().LocationAAR[i];
    if (live.InvolvedSquadron.empty() && live.InvolvedDivision.empty() &&
        live.InvolvedTaskForce.empty())
      continue;
    d->EndActionDisplay();
    {
      auto report = std::make_unique<AAR>(nullptr);
      for (const auto& r : live.InvolvedSquadron)
        report->InvolvedSquadron.push_back(std::make_unique<ActionDisplaySquadron>(*r));
      for (const auto& r : live.InvolvedDivision)
        report->InvolvedDivision.push_back(std::make_unique<ActionDisplayDivision>(*r));
      for (const auto& r : live.InvolvedTaskForce)
        report->InvolvedTaskForce.push_back(std::make_unique<ActionDisplayTaskForce>(*r));
      d->SetRecords(report->InvolvedSquadron, report->InvolvedTaskForce, report->InvolvedDivision);
    }
    d->Location = g.game->lman->location[i];
    d->Temperature = live.Temperature;
    d->Weather = live.Weather;
    d->AttackingTeam = Utilities::OtherTeam(live.DefendingTeam);
    d->DateInt = GameLogic::DateStatic;
    d->Play();
    for (int f = 0; f < 30 * 16 && d->Timer > 0; f++) {
      replayScene.Step();
      Audio::Update(1.0f / 30);
    }
    EXPECT_LE(d->Timer, 0);
    watched++;
  }
  EXPECT_GT(watched, 0);
  EXPECT_EQ(GameDigest(g.logic()), before);
  EXPECT_EQ(Random::DrawCount(), draws);
  // The game goes on as it would have.
  g.game->FinishReview();
  EXPECT_GT(g.game->StepUntilOrders(), 0);
}

}  // namespace
}  // namespace ironstrait::testing

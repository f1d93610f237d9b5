#pragma once
// A game screen in miniature for the computer opponent: the turn engine's small fixture game
// (a map laid out in kilometres, the registry, the screen with its arrow pool) with every
// static reset first and two opponents whose run state a test may read. Draws are forced
// with Random::Script where a test depends on them.
#include <string>
#include <vector>

#include "ai/ai.h"
#include "session/reset_all_statics.h"
#include "support/engine_game.h"
#include "world/nations.h"

namespace ironstrait::testing {

// The opponent with its run state and its phases in reach of the tests.
class TestAI : public AI {
 public:
  using AI::CalculateStrength;
  using AI::December1941Attacks;
  using AI::RemoveOwnOrders;
  using AI::Run;
  using AI::UpdateAggressionFactor;
};

struct ResetFirst {
  ResetFirst() { ResetAllStatics(); }
};

class AIGame : private ResetFirst, public EngineGame {
 public:
  AIGame() {
    game.ai = &opponent;
    game.fai = &friendly;
    opponent.Game = &game;
    friendly.Game = &game;
    opponent.team = 0;
    opponent.OtherTeam = 1;
    friendly.team = 1;
    friendly.OtherTeam = 0;
    // Everyone at war unless a test says otherwise.
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  }

  TestAI opponent;  // plays the Axis against the player's Allies
  TestAI friendly;  // the player's computer-controlled allies
};

// The names of the ranked locations in rank order.
inline std::vector<std::string> RankedNames(const AI& ai) { return NamesOf(ai.RankedLocation); }

}  // namespace ironstrait::testing

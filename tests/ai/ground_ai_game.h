#pragma once
// A miniature game for the computer's ground phases (see ai_test_game.h), with the ground
// figures set by hand: excess, ratings, distance to the front, division types.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai_test_game.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {

// The opponent with its run state and its ground phases in reach of the tests.
class GroundTestAI : public AI {
 public:
  using AI::JoinBattles;
  using AI::MoveTowardFrontline;
  using AI::PlanInvasions;
  using AI::RedistributeConstructionTroops;
  using AI::RedistributeSurplusDivisions;
  using AI::ReinforceFrontline;
  using AI::RetreatWeakDivisions;
  using AI::Run;
  using AI::SailTowardFrontline;
  using AI::SendConstructionTroops;
  using AI::SendParatroops;
};

class GroundAIGame : public AITestGame<GroundTestAI> {
 public:
  explicit GroundAIGame(int aiTeam = Teams::AXIS) : AITestGame(aiTeam) {}

  static void Road(Location* a, Location* b) { FixtureMap::Land(a, b); }

  // Numbers the places, computes this turn's land reach, puts every nation at war and lays
  // out the per-turn figures: the table order is the rank order, every value, excess and
  // distance starts at 0.
  void Begin() { BeginTables(); }

  void Excess(const Location* l, float v) { ai.ExcessStrength[R(l)] = v; }
  float ExcessOf(const Location* l) const { return ai.ExcessStrength[R(l)]; }
  void Front(const Location* l, int steps) {
    ai.DistanceFromFrontline[l->LocationManagerIndex] = steps;
  }

  // Overrides the straight distance both ways, for tests at an exact range.
  static void SetDistance(const Location* a, const Location* b, float km) {
    FixtureMap::SetDistance(a, b, km);
  }

  // Every road is cut after this turn's reach was worked out: the reach table still shows the
  // moves, the turn engine's route search finds none.
  void CutRoads() {
    for (Location* l : map.lman->location) l->LandRoute.clear();
    std::fill(map.lman->LandRouteExists.begin(), map.lman->LandRouteExists.end(), 0);
  }

  // The road between a and b stays on the map and in this turn's reach table, so the computer
  // still sees the move, but the turn engine refuses it: the two no longer count as next door
  // and lie farther apart than any division marches.
  void BlockRoadForTheEngine(const Location* a, const Location* b) {
    LocationManager* lm = map.lman;
    const size_t n = static_cast<size_t>(lm->AccessCount);
    const size_t i = static_cast<size_t>(a->LocationManagerIndex);
    const size_t j = static_cast<size_t>(b->LocationManagerIndex);
    lm->LandRouteExists[i * n + j] = 0;
    lm->LandRouteExists[j * n + i] = 0;
    SetDistance(a, b, 1000000);
  }

  // The road between a and b is held against every move this turn: neither the reach table
  // nor the route table shows it, though both places still list each other as neighbours.
  void CloseReach(const Location* a, const Location* b) {
    LocationManager* lm = map.lman;
    const size_t n = static_cast<size_t>(lm->AccessCount);
    const size_t i = static_cast<size_t>(a->LocationManagerIndex);
    const size_t j = static_cast<size_t>(b->LocationManagerIndex);
    for (size_t t = 0; t < 2; t++) {
      lm->BaseAccessible[(i * n + j) * 2 + t] = -1;
      lm->BaseAccessible[(j * n + i) * 2 + t] = -1;
    }
    lm->LandRouteExists[i * n + j] = 0;
    lm->LandRouteExists[j * n + i] = 0;
  }

  // A division type of its own, kept for the whole test.
  DivisionType* Type(const std::string& name, float movementRadius = 2000, bool airborne = false,
                     float construction = 0) {
    auto t = std::make_unique<DivisionType>();
    t->Name = name;
    t->MovementRadius = movementRadius;
    t->Airborne = airborne;
    t->Construction = construction;
    types_.push_back(std::move(t));
    return types_.back().get();
  }

  // A division in the next free slot with the rating the strength phase would give it.
  Division* Add(const std::string& name, Location* at, int nationality, const DivisionType* type,
                float rating, int men = 10000) {
    Division* d = UnitManager::New<Division>(name, at, nationality, type, men, 0, 0, false, 30.0f);
    d->Team = Nations::GetTeam(nationality);
    d->Nationality = nationality;
    d->Morale = 80;
    uman->AddDivision(d);
    ai.Run.DivisionRating[static_cast<size_t>(d->Index)] = rating;
    return d;
  }

  static int OrderTypeOf(const Division* d) { return d->Order ? d->Order->Type : 0; }

 private:
  std::vector<std::unique_ptr<DivisionType>> types_;
};

}  // namespace ironstrait::testing

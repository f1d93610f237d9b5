#pragma once
// What the computer player's miniature games share: a small map laid out in kilometres, the
// unit registry and game wired together, one computer player of the test's own class (its
// phases in reach), and the per-turn tables the rankings and strength ratings would leave,
// laid out with the table order as the rank order and every figure at 0, so that each test
// states only the numbers its phase reads.
#include <string>
#include <vector>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "support/fixture_map.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {

template <class TestAI>
class AITestGame {
 public:
  static constexpr int JUNE_1943 = 12 * 43 + 6;

  // The computer plays `aiTeam`; the human player the other side.
  explicit AITestGame(int aiTeam) {
    Random::Seed(5);
    uman = map.AddUnitManager(game);
    game.victory = &victory;
    game.ai = &ai;
    game.date = Date::Make(1943, 6, 1);
    GameLogic::DateStatic = JUNE_1943;
    GameLogic::PlayerTeam = {Utilities::OtherTeam(aiTeam), -1};
    GameLogic::PlayerNation = {-1, -1};
    ai.team = aiTeam;
    ai.OtherTeam = Utilities::OtherTeam(aiTeam);
    ai.Game = &game;
    victory.Naval = false;
    victory.AllowNavalMoves = {true, true};
    Division::SEA_TRANSPORT_RANGE = 3500;
  }

  FixtureMap map;
  UnitManager* uman = nullptr;
  GameLogic game;
  VictoryCondition victory;
  TestAI ai;

  Location* Land(const std::string& name, float xKm, float yKm, int team, int nationality) {
    Location* l = Place(map.Add(name, xKm, yKm, team), name, nationality);
    l->OriginalTeam = team;
    return l;
  }
  Location* Sea(const std::string& name, float xKm, float yKm) {
    return Place(map.Add(name, xKm, yKm, Teams::ALLIED, true), name, Nations::NONE);
  }

  // Per-rank figures of a place, by the place.
  static size_t R(const Location* l) { return static_cast<size_t>(l->RankedIndex); }
  void Value(const Location* l, float v) { ai.RankedLocationValue[R(l)] = v; }

  static const Location* TargetOf(const Unit* u) { return u->Order ? u->Order->Location : nullptr; }

 protected:
  // Numbers the places, works out this turn's reach, puts every nation at war and lays out the
  // tables every phase reads: the table order is the rank order, every figure starts at 0 and
  // the own land places and the oceans are in the friendly list.
  void BeginTables() {
    map.Initialise();
    for (Location* l : map.lman->location) l->uman = uman;
    map.lman->CalculateAccessibility();
    for (int n = 0; n < Nations::NATION_COUNT; n++)
      Nations::DiplomaticStatus[static_cast<size_t>(n)] = Nations::DIPLOMACY_AT_WAR;
    const std::vector<Location*>& all = map.lman->location;
    const size_t n = all.size();
    ai.RankedLocation = all;
    ai.RankedLocationValue.assign(n, 0.0f);
    ai.LocationValue.assign(n, 0.0f);
    ai.DistanceFromFrontline.assign(n, 0);
    ai.InNavalRange.assign(n, false);
    ai.DistanceToNearestEnemyBase.assign(n, 9999.0f);
    ai.ExcessStrength.assign(n, 0.0f);
    ai.Run.FriendlyGroundStrength.assign(n, 0.0f);
    ai.Run.GroundStrength[0].assign(n, 0);
    ai.Run.GroundStrength[1].assign(n, 0);
    ai.Run.EnemyNavalPower.assign(n, 0.0f);
    ai.Run.AttackCount.assign(n, 0);
    ai.Run.InvasionAllocation.assign(n, 0.0f);
    ai.Run.DivisionRating.assign(static_cast<size_t>(UnitManager::MAX_DVNS), 0.0f);
    ai.FriendlyOrOceanLocationIndex.clear();
    for (size_t r = 0; r < n; r++) {
      all[r]->RankedIndex = static_cast<int>(r);
      if (all[r]->Ocean || all[r]->Team == ai.team)
        ai.FriendlyOrOceanLocationIndex.push_back(static_cast<int>(r));
    }
  }

  // Every place the test laid out, in order.
  std::vector<Location*> placed_;

 private:
  Location* Place(Location* l, const std::string& name, int nationality) {
    l->Name = name;
    l->Nationality = nationality;
    l->uman = uman;
    placed_.push_back(l);
    return l;
  }
};

}  // namespace ironstrait::testing

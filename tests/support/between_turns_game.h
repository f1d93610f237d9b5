#pragma once
// The engine's miniature game with what the steps between turns need on top: this turn's
// reports for every location, hand-made catalogue-free units of any nation, and a carrier
// class. Every place starts at war with both teams' nations.
#include <memory>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "support/engine_game.h"
#include "world/nations.h"

namespace ironstrait::testing {

class BetweenTurnsGame : public EngineGame {
 public:
  BetweenTurnsGame() {
    for (int& status : Nations::DiplomaticStatus) status = Nations::DIPLOMACY_AT_WAR;
    victory.HistoricalWarDeclarations = false;
    victory.RandomizedReinforcements = false;
  }

  // A land place of a nation; Initialise() must follow the last one.
  Location* LandOf(const std::string& name, int nationality, int team, float xKm = 0) {
    Location* l = Land(name, xKm == 0 ? next_ : xKm, 0, team);
    next_ += 100;
    l->Nationality = nationality;
    l->OriginalTeam = team;
    return l;
  }

  // Fresh reports for every location, as each end of turn makes them.
  void Reports() {
    game.LocationAAR.clear();
    game.LocationReinforcementAAR.clear();
    for (Location* l : map.lman->location) {
      game.LocationAAR.push_back(std::make_unique<AAR>(l));
      game.LocationReinforcementAAR.push_back(std::make_unique<AAR>(l));
    }
  }
  AAR& Report(const Location* l) { return *game.LocationAAR[l->LocationManagerIndex]; }
  AAR& Arrivals(const Location* l) {
    return *game.LocationReinforcementAAR[l->LocationManagerIndex];
  }

  Division* Dvn(Location* l, int team, int nationality, int men,
                const DivisionType* type = nullptr) {
    if (!type) type = Type("Infantry", 300);
    Division* d = UnitManager::New<Division>("Div " + std::to_string(++units_), l, nationality,
                                             type, men, 0, 0, false, 30.0f);
    d->Team = team;
    d->Nationality = nationality;
    uman->AddDivision(d);
    return d;
  }

  WarshipType* Carrier(int capacity) {
    WarshipType* c = Class(WarshipType::CARRIER, 10000);
    c->SquadronCapacity = capacity;
    return c;
  }

 private:
  float next_ = 100;
  int units_ = 0;
};

}  // namespace ironstrait::testing

// Units that appear between turns without a schedule: divisions and squadrons bought with
// saved industry at random bases, task forces at busy ports, and guerrillas of the
// resisting nation where the local rate allows it.
#include <cstdint>

#include "catalogues/air_ground/division_dictionary.h"
#include "combat/aar.h"
#include "combat/action_display.h"
#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

constexpr float DIVISION_PRICE = 4000.0f;  // before the nation's reinforcement rate
constexpr int SQUADRON_PRICE = 2000;
// Neither side buys anything while both hold less than this.
constexpr int PURCHASE_FLOOR = 2000;
// Smallest effective base size at which a squadron may be bought; divisions have no such minimum.
constexpr int MIN_AIRBASE_SIZE = 20;

// Nothing is charged when no division could be added. The reports are optional: a location without
// one still gets its division, and the side still pays.
void BuyDivision(GameLogic& game, Location* l, int buyer) {
  Division* d = game.uman->AddDivision(l, -1);
  if (!d) return;
  if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
    arrivals->AddLoss(d->Team, d->Strength, d->Armour, d->Guns, 0);
    arrivals->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ATTACKING);
  }
  if (AAR* report = ReportAt(game.LocationAAR, l))
    report->AddLogLine("Reinforcements: " + d->Name + " arrives in " + l->Name,
                       AAR::CATEGORY_ENDTURN);
  // The price is truncated only here, while RandomPurchases compares it whole. At a rate of 1.5 it
  // is 2666.67, so 2667 points are needed, 2666 are taken and the balance cannot fall below zero.
  game.SavedIndustryPoints[static_cast<size_t>(buyer)] -=
      static_cast<int>(DivisionPrice(l->Nationality));
}

void BuySquadron(GameLogic& game, Location* l, int buyer) {
  Squadron* s = game.uman->AddSquadron(l, -1);
  if (!s) return;
  if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
    arrivals->AddLoss(s->Team, s->Type, s->Strength, false);
    arrivals->AddInvolvedSquadron(s, s->Index, ActionDisplaySquadron::ROLE_CAP,
                                  ActionDisplaySquadron::FATE_SUCCESS, nullptr, false);
  }
  if (AAR* report = ReportAt(game.LocationAAR, l))
    report->AddLogLine("Reinforcements: " + s->Name + " arrives in " + l->Name,
                       AAR::CATEGORY_ENDTURN);
  game.SavedIndustryPoints[static_cast<size_t>(buyer)] -= SQUADRON_PRICE;
}

}  // namespace

// A higher rate makes divisions cheaper: 2 brings the price to 2000, 0.5 raises it to 8000.
float DivisionPrice(int nationality) {
  const float rate = Nations::ReinforcementRate(nationality);
  // A nation without a positive rate pays the plain price rather than an infinite one.
  return rate > 0 ? DIVISION_PRICE / rate : DIVISION_PRICE;
}

// Makes as many draws as there are locations, but with repeats, so one location may buy several
// times in a step and another not be drawn at all.
void RandomPurchases(GameLogic& game, const ProductionState& /*state*/) {
  if (!game.lman || !game.uman) return;
  const std::vector<Location*>& locations = game.lman->location;
  const int count = static_cast<int>(locations.size());
  for (int pass = 0; pass < count; pass++) {
    if (game.SavedIndustryPoints[0] < PURCHASE_FLOOR &&
        game.SavedIndustryPoints[1] < PURCHASE_FLOOR)
      return;
    Location* l = locations[static_cast<size_t>(Random::Range(0, count))];
    if (!l || !IsSide(l->Team)) continue;
    const int buyer = l->Team;
    // A reference, so the squadron test below sees what the division left. With 5000 points and a
    // division at 4000, 1000 remain and no squadron follows.
    const int& points = game.SavedIndustryPoints[static_cast<size_t>(buyer)];
    if (!Nations::InWar(l->Nationality)) continue;
    // The chance grows with the base: at an effective size of 50, the 50 values from 0 to 49 pass,
    // about one draw in four. Nothing is drawn when the side cannot pay.
    if (DivisionPrice(l->Nationality) <= static_cast<float>(points) &&
        Random::Range(0, 200) < l->EffectiveBaseSize())
      BuyDivision(game, l, buyer);
    if (points >= SQUADRON_PRICE && l->EffectiveBaseSize() >= MIN_AIRBASE_SIZE &&
        l->GetFreeAirbaseCapacity() >= 1 && Random::Range(0, 200) < l->EffectiveBaseSize())
      BuySquadron(game, l, buyer);
  }
}

// Unlike the purchases, these fleets cost no saved points; the side's net industry only raises the
// odds.
void RandomTaskForces(GameLogic& game, const ProductionState& state) {
  if (!game.lman || !game.uman) return;
  for (Location* l : game.lman->location) {
    if (!l || !IsSide(l->Team) || l->EffectiveBaseSize() <= 10 || l->LandLocked) continue;
    const int i = l->LocationManagerIndex;
    // A location with no entry in GroundStrength skips the enemy troops test and may still raise a
    // fleet.
    if (i >= 0 && i < static_cast<int>(state.GroundStrength.size())) {
      const std::array<int, 2>& men = state.GroundStrength[static_cast<size_t>(i)];
      // No new fleet at a port the enemy's troops hold alone.
      if (men[static_cast<size_t>(Utilities::OtherTeam(l->Team))] > 0 &&
          men[static_cast<size_t>(l->Team)] == 0)
        continue;
    }
    const int g = Random::Range(0, 40000);
    const int64_t size = l->EffectiveBaseSize();
    const int64_t offer = size * size * state.NetIndustry[static_cast<size_t>(l->Team)] / 100;
    // With size 50, industry 200 and TimeIncrement 30, the offer is 5000 and the divisor 0.9, so g
    // must be below 4500, about 11 percent. Should TimeIncrement be 0, the quotient is infinite or
    // not a number, and the negated test skips the port either way.
    if (!(static_cast<float>(g) / (static_cast<float>(game.TimeIncrement) * 0.03f) <
          static_cast<float>(offer)))
      continue;
    TaskForce* t = game.uman->AddTaskForce(l, -1);
    if (!t) continue;
    if (AAR* report = ReportAt(game.LocationAAR, l))
      report->AddLogLine("Reinforcements: " + t->Name + " arrives in " + l->Name,
                         AAR::CATEGORY_ENDTURN);
    if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
      for (Ship* ship : t->Ships) arrivals->AddLoss(ship);
      arrivals->AddInvolvedTaskForce(t, t->Index, false, false, false, false, nullptr);
    }
  }
}

void RaiseGuerrillas(GameLogic& game) {
  if (!game.lman || !game.uman) return;
  const bool historical = game.victory && game.victory->HistoricalWarDeclarations;
  for (Location* l : game.lman->location) {
    if (!l) continue;
    int nation = l->Nationality;
    // Where the location's own side holds it, the fighters come from the nationality recorded as
    // occupied; elsewhere they come from the location's own nation.
    if (l->Team == Nations::GetTeam(nation)) nation = Nations::GetOccupiedNationality(nation);
    // The values 0 to 79 pass, so four times in five the Communists rise instead.
    if (historical && nation == Nations::REPUBLIC_OF_CHINA && Random::Range(0, 100) <= 79)
      nation = Nations::COMMUNIST_CHINA;
    // Must come before GetTeam(nation) is used as an array index below.
    if (nation == Nations::NONE) continue;
    const int f = Random::Range(0, 150);
    const int ruler = l->EffectiveNationality();
    const bool rulerAtWar =
        ruler >= 0 && ruler < Nations::NATION_COUNT &&
        Nations::DiplomaticStatus[static_cast<size_t>(ruler)] == Nations::DIPLOMACY_AT_WAR;
    // The rate is that of the guerrillas' team, not the holder's. A rate of 30 beats draws of 0 to
    // 29, one in five, and a rate of 0 never succeeds. The ruling nation must also be at war.
    if (!(l->GuerrillaSpawnRate[static_cast<size_t>(Nations::GetTeam(nation))] > f) || !rulerAtWar)
      continue;
    const DivisionType* type = game.GetPartisanUnit(nation);
    if (!type) continue;
    Division* d = UnitManager::New<Division>(l, nation, type, -1.0f);
    if (!game.uman->AddDivision(d)) continue;
    if (AAR* arrivals = ReportAt(game.LocationReinforcementAAR, l)) {
      arrivals->AddLoss(d->Team, d->Strength, d->Armour, d->Guns, 0);
      arrivals->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ATTACKING);
    }
    Utilities::Log("Added guerrilla unit " + d->Name + " to LocationReinforcementAAR for " +
                   l->Name);
    if (AAR* report = ReportAt(game.LocationAAR, l))
      report->AddLogLine("Guerrillas: " + d->Name + " forms in " + l->Name, AAR::CATEGORY_ENDTURN);
    // The team that holds the location gains the intelligence, and each rising adds to it.
    if (IsSide(l->Team)) l->IntelLevel[static_cast<size_t>(l->Team)] += 30;
  }
}

// The nations with a type of their own are tested before the split by team, which would otherwise
// give them the general one. Null for NONE, and RaiseGuerrillas then raises nothing.
const DivisionType* GameLogic::GetPartisanUnit(int n) const {
  if (n == Nations::NONE) return nullptr;
  if (n == Nations::AUSTRALIA || n == Nations::NEW_ZEALAND) return DivisionDictionary::DvnType[113];
  if (n == Nations::VIET_MINH) return DivisionDictionary::DvnType[115];
  if (n == Nations::COMMUNIST_CHINA) return DivisionDictionary::DvnType[121];
  if (Nations::GetTeam(n) == Teams::ALLIED) return DivisionDictionary::DvnType[111];
  return DivisionDictionary::DvnType[112];
}

}  // namespace ironstrait

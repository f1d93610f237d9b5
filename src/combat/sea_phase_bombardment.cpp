// Warships shell the enemy divisions, installations and parked aircraft of a land location,
// and attack enemy divisions carried through an ocean location. Both draw on one budget per
// division, so warships take at most half of its men, tanks and guns in a turn.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

std::string Desc(int team) { return Teams::GetDescriptor(team); }

// The division slots standing at each registry place, in slot order. Nothing in the steps that
// use it moves a division or fills a slot, so a place's list names every division there.
class DivisionsByPlace {
 public:
  explicit DivisionsByPlace(const std::vector<Division*>& table) : table_(table) {
    for (size_t i = 0; i < table.size(); i++) {
      const Division* d = table[i];
      if (!d || !d->Location || d->Location->LocationManagerIndex < 0) continue;
      const size_t place = static_cast<size_t>(d->Location->LocationManagerIndex);
      if (byPlace_.size() <= place) byPlace_.resize(place + 1);
      byPlace_[place].push_back(i);
    }
  }
  // Calls each(division) for every division that may stand at L, in slot order; the caller
  // still checks each one as it would in a scan of the whole table.
  template <class Each>
  void ForEachAt(const Location* L, const Each& each) const {
    if (L->LocationManagerIndex < 0) {
      for (Division* d : table_) each(d);
      return;
    }
    const size_t place = static_cast<size_t>(L->LocationManagerIndex);
    if (place >= byPlace_.size()) return;
    for (const size_t i : byPlace_[place]) each(table_[i]);
  }

 private:
  const std::vector<Division*>& table_;
  std::vector<std::vector<size_t>> byPlace_;
};

// Losses from warships' guns laid on one division: its report entries, the budget it still
// has this turn and the report line that starts with `attack` and names the division.
void ApplyShipfireLosses(GameLogic& game, AAR* R, Division* d, SeaPhase::NavalLossBudget& b,
                         int men, int tanks, int guns, const std::string& attack) {
  const std::string morale = MoraleFigure(d, men);
  game.AddGroundLosses(d, men, tanks, guns, 0);
  R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_DEFENDING);
  R->AddInvolvedDivisionLosses(d, men, tanks, guns);
  b.men = std::max(b.men - men, 0);
  b.tanks = std::max(b.tanks - tanks, 0);
  b.guns = std::max(b.guns - guns, 0);
  R->AddLoss(d->Team, men, tanks, guns, 0);
  R->AddLogLine(attack + d->Name + "; casualties: " + Utilities::GroundStr(men, tanks, guns, 100) +
                    " (morale loss: " + morale + "%)",
                AAR::CATEGORY_BOMBARD);
}

float GunSum(const TaskForce* t) {
  float f = 0;
  for (const Ship* s : t->Ships)
    if (s && s->Type) f += s->Type->GunPower * s->ExperienceModifier() * s->GetSupplyModifier();
  return f;
}

// The same guns, as damage to the location and its airfields.
float InstallationSum(const TaskForce* t) {
  float d = 0;
  for (const Ship* s : t->Ships)
    if (s && s->Type)
      d += s->Type->GunPower * s->GetSupplyModifier() * s->ExperienceModifier() / 1000;
  return d;
}

}  // namespace

void SeaPhase::TakeNavalLossBudget() {
  Budget.assign(game_.uman->dvn.size(), NavalLossBudget{});
  for (size_t i = 0; i < game_.uman->dvn.size(); i++) {
    const Division* d = game_.uman->dvn[i];
    if (!d) continue;
    Budget[i] = {static_cast<int>(std::floor(d->Strength * 0.5f)),
                 static_cast<int>(std::floor(d->Armour * 0.5f)),
                 static_cast<int>(std::floor(d->Guns * 0.5f))};
  }
  budgetTaken_ = true;
}

SeaPhase::NavalLossBudget* SeaPhase::BudgetOf(const Division* d) {
  if (!budgetTaken_) TakeNavalLossBudget();
  if (d->Index < 0 || static_cast<size_t>(d->Index) >= Budget.size()) return nullptr;
  return &Budget[static_cast<size_t>(d->Index)];
}

void SeaPhase::Bombard() {
  if (!budgetTaken_) TakeNavalLossBudget();
  const float TI = static_cast<float>(game_.TimeIncrement);
  const DivisionsByPlace divisions(game_.uman->dvn);
  const std::vector<TaskForce*>& forces = game_.uman->tf;
  for (size_t slot = 0; slot < forces.size(); slot++) {
    TaskForce* t = forces[slot];
    if (!t || !t->Exists || !t->Order || t->Order->Type != Order::ORDER_BOMBARD || t->Ships.empty())
      continue;
    Location* L = t->Location;
    if (!L || L->Ocean) continue;
    AAR* R = SeaReport(game_, L);
    if (!R) continue;
    const int team = TeamIndex(t->Team);
    const float F = GunSum(t);

    bool shelled = false;
    divisions.ForEachAt(L, [&](Division* d) {
      if (!d || !d->Exists || !d->Location ||
          d->Location->LocationManagerIndex != L->LocationManagerIndex || d->Team == t->Team)
        return;
      NavalLossBudget* b = BudgetOf(d);
      if (!b) return;
      shelled = true;
      const float r1 = Random::Range(0.5f, 1.0f);
      const float r2 = Random::Range(0.5f, 1.0f);
      const float r3 = Random::Range(0.5f, 1.0f);
      const int men =
          std::min({WholeLoss(r1 * F * TI * 0.006f), WholeLoss(d->Strength * 0.8f), b->men});
      const int tanks = std::min(WholeLoss(r2 * F * TI * 0.0024f / 100), b->tanks);
      const int guns = std::min(WholeLoss(r3 * F * TI * 0.0024f / 40), b->guns);
      ApplyShipfireLosses(game_, R, d, *b, men, tanks, guns, t->Name + " bombards ");
    });

    const float D = InstallationSum(t);
    if (shelled) {
      L->AddDamage(D);
      for (Ship* s : t->Ships) s->AddExperience(Random::Range(0.0f, 2.0f));
      R->AddInvolvedTaskForce(t, static_cast<int>(slot), false, true, false, false, nullptr);
      R->HistoryString.push_back(Desc(team) + " fleet bombards " +
                                 Desc(Utilities::OtherTeam(team)) + " ground forces");
    }

    if (TeamIndex(L->Team) == team) continue;
    const float A = D;
    std::vector<int> tally(static_cast<size_t>(AircraftDictionary::AcType.size()), 0);
    for (Squadron* q : game_.uman->sqn) {
      if (!q || !q->Exists || q->Location != L || q->Carrier || q->Team == t->Team) continue;
      const int e = A > 0 ? WholeLoss(A * (Random::Range(0.5f, 1.0f) * 6)) : 0;
      // A squadron is never wiped out on the ground by guns: one aircraft always survives.
      const int lost = std::max(std::min(e, q->Strength - 1), 0);
      game_.AddAirLosses(q, lost);
      R->AddLoss(q->Team, q->Type, lost, false);
      const int row = q->Type ? q->Type->DictionaryIndex : -1;
      if (row >= 0 && static_cast<size_t>(row) < tally.size())
        tally[static_cast<size_t>(row)] += lost;
      R->HistoryString.push_back(Desc(team) + " warships bombard " + Desc(q->Team) + " airfields");
    }
    std::string list;
    for (size_t row = 0; row < tally.size(); row++)
      if (tally[row] > 0)
        list += "\n\t" + TextFormat::N0(tally[row]) + "x " +
                AircraftDictionary::AcType[static_cast<int>(row)]->Name;
    if (list.empty()) continue;
    const std::string target = L->Airfields.empty()
                                   ? Desc(Utilities::OtherTeam(team)) + " airfields in " + L->Name
                                   : L->Airfields[static_cast<size_t>(
                                         Random::Range(0, static_cast<int>(L->Airfields.size())))];
    R->AddLogLine(t->Name + " bombards " + target + " - losses: " + list, AAR::CATEGORY_STRIKE);
  }
}

void SeaPhase::AttackDivisionsAtSea() {
  if (!budgetTaken_) TakeNavalLossBudget();
  const DivisionsByPlace divisions(game_.uman->dvn);
  for (TaskForce* t : game_.uman->tf) {
    if (!t || !t->Exists || t->Ships.empty() || !t->Location || !t->Location->Ocean) continue;
    Location* L = t->Location;
    AAR* R = SeaReport(game_, L);
    if (!R) continue;
    float S = 0;
    for (const Ship* s : t->Ships)
      if (s && s->Type)
        S += (2 * s->Type->GunPower + 80 * s->Type->Torpedo) * s->ExperienceModifier() *
             s->GetSupplyModifier();
    divisions.ForEachAt(L, [&](Division* d) {
      if (!d || !d->Exists || d->Location != L || d->Team == t->Team) return;
      NavalLossBudget* b = BudgetOf(d);
      if (!b) return;
      const float r1 = Random::Range(0.5f, 1.0f);
      const float r2 = Random::Range(0.5f, 1.0f);
      const float r3 = Random::Range(0.5f, 1.0f);
      const int men = std::min({WholeLoss(S * 0.2f * r1), WholeLoss(d->Strength * 0.8f), b->men});
      // The budget was taken before the troop moves, which may already have sunk the tanks and
      // guns of this division: it never loses more than it still has.
      const int tanks =
          std::min({WholeLoss(S * 0.08f * r2 / 100), b->tanks, std::max(d->Armour, 0)});
      const int guns = std::min({WholeLoss(S * 0.08f * r3 / 40), b->guns, std::max(d->Guns, 0)});
      ApplyShipfireLosses(game_, R, d, *b, men, tanks, guns,
                          t->Name + " attacks transport ships carrying ");
    });
  }
}

}  // namespace ironstrait

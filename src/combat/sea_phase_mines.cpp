// Minefields: task forces and troopships strike enemy mines where they arrive or leave,
// minelayers sow new fields, the holder's merchant shipping runs into enemy mines, and
// sweepers clear them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

std::string Desc(int team) { return Teams::GetDescriptor(team); }

// One draw against a minefield: the chance is per hundred, against a whole number 0-99.
bool MineStrikes(float chance) { return chance * 100 > static_cast<float>(Random::Range(0, 100)); }

// A float count turned whole, truncated, kept within the range of an int.
int WholeCount(double v) {
  // The negated test also turns away NaN, along with zero and negative counts.
  if (!(v > 0)) return 0;
  // Converting a double beyond the range of an int is undefined behaviour, so the limit is tested
  // before the cast.
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

// MoveTaskForce calls this once the force stands at its destination, so t->Location must already
// be the new place. Each ship takes up to two draws, each hit uses up one mine of the other side,
// and the run ends when the field is empty. Without a report nothing is struck and no mine is
// spent.
void GameLogic::SimulateMineHits(TaskForce* t) {
  if (!t || !t->Location) return;
  Location* L = t->Location;
  const int team = TeamIndex(t->Team);
  const size_t other = static_cast<size_t>(Utilities::OtherTeam(team));
  int m = L->MinesPresent[other];
  if (m <= 0) return;
  AAR* R = SeaReport(*this, L);
  if (!R) return;
  // Read once, so mines used up during the run do not change the odds for later ships.
  const float chance = L->MineImpactChance(team);
  if (!t->Ships.empty()) R->AddInvolvedTaskForce(t, t->Index, false, false, false, false, nullptr);

  // A ship that sinks leaves the list, and the one that takes its place is visited next.
  size_t i = 0;
  while (i < t->Ships.size() && m > 0) {
    Ship* s = t->Ships[i];
    bool hit = false, sunk = false;
    // With one mine left, a hit on the first draw brings m to 0 and ends both loops. A sunken ship
    // gets no second draw.
    for (int draw = 0; draw < 2 && m > 0 && !sunk; draw++) {
      if (!MineStrikes(chance)) continue;
      hit = true;
      R->HistoryString.push_back(Desc(team) + " ships run into minefield");
      R->AddLogLine(s->FullName() + " hits sea mine", AAR::CATEGORY_NAVALCOMBAT);
      R->Interesting = true;
      Utilities::Log(s->FullName() + " hits sea mine near " + L->Name);
      sunk = s->ApplyDamage(static_cast<float>(Random::Range(600, 4000)));
      L->MinesPresent[other] -= 1;
      L->MineThreat[static_cast<size_t>(team)] += 10;
      m -= 1;
      if (sunk) {
        Utilities::Log(s->FullName() + " sinks from mine damage");
        R->AddLogLine("    " + s->FullName() + " sinks from damage!", AAR::CATEGORY_NAVALCOMBAT);
        RecordShipSunk(*R, s, t->Index);
        AddSeaLoss(t, s);
      }
    }
    // s is still passed on here after AddSeaLoss, so that call must not destroy the ship.
    if (hit) {
      const std::vector<Ship*> struck{s};
      R->AddInvolvedTaskForce(t, t->Index, false, false, false, false, &struck);
    }
    if (!sunk) i++;
  }
}

// Troopships are not objects here: the division's strength sets the number of draws, one per ship,
// and the losses come out of the division. With 1700 men there are 3 draws.
void GameLogic::SimulateLandUnitMineHits(Division* d, Location* l) {
  if (!d || !l) return;
  const int team = TeamIndex(d->Team);
  const size_t other = static_cast<size_t>(Utilities::OtherTeam(team));
  int m = l->MinesPresent[other];
  // A strength below 500 would make s zero, and s divides the tanks and guns further down.
  if (m <= 0 || d->Strength < 500) return;
  AAR* R = SeaReport(*this, l);
  if (!R) return;
  const float chance = l->MineImpactChance(team);
  // One troopship per 500 men; each hit takes less than one ship's share of tanks and guns.
  const int s = d->Strength / 500;
  for (int draw = 0; draw < s && m > 0; draw++) {
    R->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_LEAVING);
    if (!MineStrikes(chance)) continue;
    const int men = Random::Range(50, 500);
    // s keeps its starting value through the loop. With Armour of 90 and 3 ships, a hit costs 0 to
    // 29 tanks.
    const int tanks = Random::Range(0, d->Armour / s);
    const int guns = Random::Range(0, d->Guns / s);
    R->HistoryString.push_back(Desc(team) + " troopships run into minefield");
    R->AddLogLine("Transport ship carrying " + d->Name +
                      " hits sea mine. Losses: " + Utilities::GroundStr(men, tanks, guns, 100),
                  AAR::CATEGORY_NAVALINTERCEPT);
    R->Interesting = true;
    Utilities::Log("Troopship hits sea mine near " + l->Name);
    AddGroundLosses(d, men, tanks, guns, 0);
    R->AddInvolvedDivisionLosses(d, men, tanks, guns);
    R->AddLoss(d->Team, men, tanks, guns, 0);
    l->MinesPresent[other] -= 1;
    l->MineThreat[static_cast<size_t>(team)] += 10;
    m -= 1;
  }
}

// t must be non-null and have a location, as neither is tested. Mines are stored under the layer's
// own side, which is why the hit and sweep code reads the other side's entry. The field is laid
// before the report is fetched, so a null report costs only the text.
void SeaPhase::LayMines(TaskForce* t, int slot) {
  Location* L = t->Location;
  int c = 0;
  for (Ship* s : t->Ships) {
    if (!s || !s->Type) continue;
    // A ship with Mines of 30 adds 1 to 10, one with 12 adds -5 to 4. c is a running sum, so a low
    // draw takes away from what earlier ships added.
    c += s->Type->Mines / 3 - Random::Range(0, 10);
    // Crews learn from a field that is really laid; the usual cap does not apply here.
    if (c >= 1) s->Experience = std::min(s->Experience + 1, GameLimits::MAX_SHIP_EXPERIENCE);
  }
  if (c < 1) return;
  const int team = TeamIndex(t->Team);
  L->MinesPresent[static_cast<size_t>(team)] =
      std::min(L->MinesPresent[static_cast<size_t>(team)] + c, GameLimits::MAX_MINES);
  AAR* R = SeaReport(game_, L);
  if (!R) return;
  if (MineWorkInteresting(L, team)) R->Interesting = true;
  R->AddInvolvedTaskForce(t, slot, false, false, false, false, nullptr);
  R->HistoryString.push_back(Desc(team) + " ships lay minefield");
  R->AddLogLine(t->Name + " lays " + TextFormat::N0(c) + " mines near " + L->Name,
                AAR::CATEGORY_BOMBARD);
}

// Merchant ships are not objects but a number of draws, one each, against the mines of the side
// that does not hold the place. The tonnage lost is summed per location and turned into industry
// damage for the holder.
void SeaPhase::SinkMerchantsOnMines() {
  for (Location* L : game_.lman->location) {
    if (!L || L->Ocean || L->LandLocked) continue;
    const int h = TeamIndex(L->Team);
    const size_t other = static_cast<size_t>(Utilities::OtherTeam(h));
    int m = L->MinesPresent[other];
    if (m == 0) continue;
    const float chance = L->MineImpactChance(h);
    // MerchantsRemaining of 100 gives 5.6, so 5 ships are drawn for.
    const int ships = WholeCount(static_cast<double>(L->MerchantsRemaining * 168 / 3000));
    Utilities::Log(L->Name + " has " + std::to_string(ships) + " merchant ships, " +
                   std::to_string(m) + " enemy mines");
    AAR* R = SeaReport(game_, L);
    if (!R) continue;
    int count = 0;
    int64_t total = 0;
    for (int draw = 0; draw < ships && m > 0; draw++) {
      if (!MineStrikes(chance)) continue;
      m -= 1;
      L->MinesPresent[other] -= 1;
      const int v = 10 * Random::Range(100, 400);
      count += 1;
      total += v;
      L->MineThreat[static_cast<size_t>(h)] += 10;
      R->HistoryString.push_back(Desc(h) + " merchant ships run into minefield");
      R->AddLogLine("Merchant ship (" + TextFormat::N0(v) + ") hits sea mine. ",
                    AAR::CATEGORY_NAVALINTERCEPT);
      Utilities::Log("Merchant ship (" + std::to_string(v) + " tons) hits sea mine near " +
                     L->Name);
      R->Interesting = true;
      R->AddMerchantLoss(h, 1, v);
    }
    // The division truncates, yet one ship of the smallest size, 1000 tons, still gives 5, so a
    // single hit is enough to reach the total line and the industry damage.
    const int64_t damage = total / 168;
    if (damage > 0) {
      R->AddLogLine("Total sunk: " + TextFormat::N0(count) + " merchant ships (" +
                        TextFormat::N0(static_cast<double>(total)) + " tons). " + Desc(h) +
                        " industry score this turn is reduced by " +
                        TextFormat::N0(static_cast<double>(damage)),
                    AAR::CATEGORY_NAVALINTERCEPT);
      GameLimits::Sum(game_.IndustryDamage[static_cast<size_t>(h)], damage);
    }
  }
}

// Forces sweep in table order, and each reads the field as the one before left it. A force that
// clears nothing gets no report entry, though its sweeping ships have already gained experience.
void SeaPhase::SweepMines() {
  const std::vector<TaskForce*>& table = game_.uman->tf;
  for (size_t slot = 0; slot < table.size(); slot++) {
    TaskForce* t = table[slot];
    if (!t || !t->Exists || t->Ships.empty() || IsWithdrawn(static_cast<int>(slot)) || !t->Location)
      continue;
    Location* L = t->Location;
    const int team = TeamIndex(t->Team);
    const int enemy = Utilities::OtherTeam(team);
    const int V = L->MinesPresent[static_cast<size_t>(enemy)];
    if (V < 1) continue;
    int64_t removed = 0;
    for (Ship* s : t->Ships) {
      if (removed >= V) break;
      if (!s || !s->Type) continue;
      if (s->Type->Class != WarshipType::MINESWEEPER && s->Type->Class != WarshipType::CORVETTE)
        continue;
      // Each ship rolls against V, the field as the force found it, not against what is left. With
      // a modifier of 1 and V of 40, a roll of 50 removes 20 and a roll of 200 gives 80.
      removed += static_cast<int64_t>(std::floor(s->ExperienceModifier() * static_cast<float>(V) *
                                                 Random::Range(50.0f, 200.0f))) /
                 100;
      // Sweeping experience is not capped like battle experience.
      s->Experience = std::min(s->Experience + 1, GameLimits::MAX_SHIP_EXPERIENCE);
    }
    // Cuts the sum back to the field, so 80 against 40 mines clears 40 and the stored count cannot
    // go negative. The 64-bit sum fits an int again because V does.
    const int cleared = static_cast<int>(std::min<int64_t>(removed, V));
    if (cleared < 1) continue;
    L->MinesPresent[static_cast<size_t>(enemy)] -= cleared;
    AAR* R = SeaReport(game_, L);
    if (!R) continue;
    if (MineWorkInteresting(L, team)) R->Interesting = true;
    R->AddInvolvedTaskForce(t, static_cast<int>(slot), false, false, false, false, nullptr);
    R->HistoryString.push_back(Desc(team) + " ships sweep for mines");
    R->AddLogLine(t->Name + " removes " + TextFormat::N0(cleared) + " " + Desc(enemy) +
                      " mines near " + L->Name,
                  AAR::CATEGORY_BOMBARD);
  }
}

}  // namespace ironstrait

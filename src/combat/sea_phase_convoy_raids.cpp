// Raiders sink the enemy's merchant shipping where they stand after the battles, each
// sinking credited to one of their ships, and cut the enemy's industry for the turn. The
// same pass over the task forces lays the sea minefields.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Sinkings one raid may score, however much tonnage remains to sink.
constexpr int MAX_SINKINGS = 1000;

std::string Desc(int team) { return Teams::GetDescriptor(team); }

std::string N0(int64_t v) { return TextFormat::N0(static_cast<double>(v)); }

}  // namespace

// Forces act in slot order, and each raid lowers the traffic at its location, so a later slot
// raiding the same waters finds less. A force has one order and therefore does one of the two
// jobs.
void SeaPhase::RaidConvoysAndLayMines() {
  const std::vector<TaskForce*>& forces = game_.uman->tf;
  for (size_t slot = 0; slot < forces.size(); slot++) {
    TaskForce* t = forces[slot];
    if (!t || !t->Exists || !t->Order || t->Ships.empty() || !t->Location ||
        IsWithdrawn(static_cast<int>(slot)))
      continue;
    if (t->Order->Type == Order::ORDER_CONVOYATTACK) RaidConvoys(t, static_cast<int>(slot));
    if (t->Order->Type == Order::ORDER_LAY_MINES_SEA) LayMines(t, static_cast<int>(slot));
  }
}

void SeaPhase::RaidConvoys(TaskForce* t, int slot) {
  Location* L = t->Location;
  AAR* R = SeaReport(game_, L);
  // Repeated here because the method can be called on its own, and the draw of a ship to credit
  // needs at least one.
  if (!R || t->Ships.empty()) return;
  const int team = TeamIndex(t->Team);
  const int enemy = Utilities::OtherTeam(team);
  // A force at a land location of its own side finds no enemy shipping. Its own ocean waters do
  // not stop a raid.
  if (L->Team == t->Team && !L->Ocean) {
    R->AddLogLine(
        t->Name + " fails to locate any " + Desc(enemy) + " merchant ships near " + L->Name,
        AAR::CATEGORY_BOMBARD);
    return;
  }

  const float MR = L->MerchantsRemaining;
  // U is the traffic removed, and it scales with what is left. With 100 remaining, torpedoes 50
  // and guns 80, U is 15 + 9.6 = 24.6, which gives a tonnage allowance B of 6888.
  const float U = MR * t->TotalTorpedo() * 0.003f + MR * t->TotalGunPower() * 0.0012f;
  // Wide enough for any traffic a loaded file may hold; the sinking cap bounds the loop.
  double B = std::floor(static_cast<double>(U * 280));

  const size_t n = t->Ships.size();
  std::vector<int> count(n, 0);
  std::vector<int64_t> tonnage(n, 0);
  int totalCount = 0;
  int64_t totalTonnage = 0;
  // Sinking goes on while any allowance is left, so the last ship may overshoot it. From 6888,
  // ships of 5000 and 4000 tons end the raid at 2 sinkings and 9000 tons.
  for (int i = 0; B > 0 && i < MAX_SINKINGS; i++) {
    // The upper bound is left out, as the next draw relies on for its index, so a merchant has
    // 3000 to 12900 tons in steps of 100.
    const int v = 100 * Random::Range(30, 130);
    const size_t credited = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
    count[credited] += 1;
    tonnage[credited] += v;
    totalCount += 1;
    totalTonnage += v;
    B -= v;
  }
  // Reached when U x 280 is below 1, for instance with no traffic left. Such a raid leaves no
  // report line and changes nothing.
  if (totalTonnage == 0) return;

  const double damageF = std::floor(static_cast<double>(U));
  // Limited before the cast, as the float may exceed an int. The 24.6 of the example gives 24.
  const int damage = damageF >= static_cast<double>(std::numeric_limits<int>::max())
                         ? std::numeric_limits<int>::max()
                         : static_cast<int>(damageF);
  R->AddInvolvedTaskForce(t, slot, true, false, true, false, nullptr);
  R->AddMerchantLoss(
      enemy, totalCount,
      static_cast<int>(std::min<int64_t>(totalTonnage, std::numeric_limits<int>::max())));
  R->HistoryString.push_back(Desc(team) + " submarines attack " + Desc(enemy) +
                             " merchant convoys");
  R->AddLogLine(t->Name + " searches for " + Desc(enemy) + " merchant convoys near " + L->Name,
                AAR::CATEGORY_BOMBARD);
  // Every ship gets a line, even one credited with no sinking.
  for (size_t i = 0; i < n; i++) {
    Ship* s = t->Ships[i];
    R->AddLogLine("    " + s->Name + " sinks " + N0(count[i]) + " " +
                      (count[i] == 1 ? "ship" : "ships") + " (" + N0(tonnage[i]) + " tons)",
                  AAR::CATEGORY_BOMBARD);
    GameLimits::Count(s->MerchantKills, count[i]);
    s->AddExperience(static_cast<float>(2 * count[i]));
    GameLimits::Count(s->MerchantTonnage, static_cast<int64_t>(tonnage[i]));
  }
  R->AddLogLine("Total: " + N0(totalCount) + " merchant ships (" + N0(totalTonnage) + " tons). " +
                    Desc(enemy) + " industry score this turn is reduced by " + N0(damage),
                AAR::CATEGORY_BOMBARD);
  GameLimits::Sum(game_.IndustryDamage[static_cast<size_t>(enemy)], damage);
  // Traffic falls by U and not by the tonnage sunk: 100 becomes 75.4 in the example. It stops at
  // zero, so the next raid cannot start from a negative figure.
  L->MerchantsRemaining = std::max(MR - U, 0.0f);
}

}  // namespace ironstrait

#include <string>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/log.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"

namespace ironstrait {

// The surprise attacks of 7 December 1941: the carrier aircraft off Midway strike Pearl
// Harbor, the aircraft in Thailand and Indochina strike Singapore, and the carriers turn for
// home while their midget submarines go in. Some orders go straight to the turn engine.
void AI::December1941Attacks() {
  const Date& d = Game->date;
  if (d.Year != 1941 || d.Month != 12 || d.Day != 7 || team != Teams::AXIS) return;
  const UnitManager* um = units();
  const LocationManager* lm = locations();
  if (!um || !lm) return;
  Log::Info("AI: December 1941 attacks!");

  Location* midway = lm->GetLocation("Midway");
  Location* pearl = lm->GetLocation("Pearl Harbor");
  Location* singapore = lm->GetLocation("Singapore");
  const Location* bangkok = lm->GetLocation("Bangkok");
  const Location* saigon = lm->GetLocation("Saigon");
  const Location* phnomPenh = lm->GetLocation("Phnom Penh");
  auto inIndochina = [&](const Location* l) {
    return l && (l == bangkok || l == saigon || l == phnomPenh);
  };

  for (Squadron* s : um->sqn) {
    // The human player's own squadrons are never the computer's to send.
    if (!s || IsPlayerControlled(s->Nationality)) continue;
    const bool fighter = s->Type && s->Type->Class == AircraftType::FIGHTER;
    const int mission = fighter ? Order::ORDER_CAP : Order::ORDER_NAVALSTRIKE;
    if (midway && s->Team == team && s->Location == midway) GiveOrder(s, pearl, mission);
    if (singapore && s->Team == team && inIndochina(s->Location)) GiveOrder(s, singapore, mission);
  }

  Location* tokyo = lm->GetLocation("Tokyo");
  Location* iwoJima = lm->GetLocation("Iwo Jima");
  Location* saipan = lm->GetLocation("Saipan");
  for (TaskForce* t : um->tf) {
    if (!t || t->Team != team || !midway || t->Location != midway) continue;
    if (IsPlayerControlled(t->Nationality)) continue;
    if (!AddOrderIfPossible(t, tokyo, Order::ORDER_MOVE_SEA) &&
        !AddOrderIfPossible(t, iwoJima, Order::ORDER_MOVE_SEA) && saipan)
      GiveOrder(t, saipan, Order::ORDER_MOVE_SEA);
    // Accepted, it takes the place of the move: a unit holds one order.
    if (t->MidgetSubsCarried() > 0) GiveOrder(t, pearl, Order::ORDER_MIDGET_SUB_ATTACK);
  }
}

}  // namespace ironstrait

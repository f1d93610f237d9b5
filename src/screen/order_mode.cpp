// Order mode: an order button names the order, the next tapped base is its target, and every
// ticked unit the active player commands is handed to the turn engine's order check.
#include "catalogues/air_ground/aircraft_dictionary.h"
#include "engine/game_logic.h"
#include "screen/shown.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit.h"
#include "world/utilities.h"

namespace ironstrait {

// All three conditions must hold, and both comparisons are strict: equal industry scores or a date
// exactly at the limit still refuse.
bool UIManager::KamikazesAllowed() const {
  if (!Game) return false;
  return GameLogic::PlayerTeam[static_cast<size_t>(ActivePlayer)] == Teams::AXIS &&
         Game->IndustryScore[Teams::AXIS] < Game->IndustryScore[Teams::ALLIED] &&
         GameLogic::DateStatic > Utilities::DateInt(12, 1942);
}

void UIManager::ModeOrder(int OrderCode) {
  // Set before anything else because the aircraft range below depends on the current order.
  order = OrderCode;
  mode = MODE_ORDER;
  bool refuse = false;
  if (tab == TAB_AIR) {
    const std::vector<int> counts = SetRangeCircleIfAircraftSelected();
    bool capable = false;
    // One capable type with ticked strength is enough to accept the order; GiveOrders later passes
    // over the squadrons that cannot fly it. Ground and sea orders are not tested here.
    for (size_t i = 0; i < counts.size(); i++) {
      if (counts[i] <= 0) continue;
      const AircraftType* a = AircraftDictionary::AcType[static_cast<int>(i)];
      if (a && a->CapableOfMission(order)) capable = true;
    }
    refuse = !capable || (order == Order::ORDER_KAMIKAZE && !KamikazesAllowed());
  } else if (tab == TAB_INFO) {
    refuse = true;
  }
  if (refuse) {
    PostAlert("Selected units are not capable of " + Order::GetDescription(order) + " mission");
    ModeCancel();
  }
  if (OrderCode == Order::ORDER_REBASE)
    ResetRangeCircles();  // no circle while a rebase target is chosen
  else if (tab == TAB_AIR)
    SetRangeCircleIfAircraftSelected();
}

void UIManager::ModeCancel() {
  mode = MODE_DEFAULT;
  if (OrderText) OrderText->text = "";
  for (SceneObject* o : {CancelButton, GroundOptions, AirOptions, SeaOptions}) Hide(o);
  // Clearing comes before the redraw below, which would otherwise be hidden again. With no base
  // selected the circles stay off.
  ResetRangeCircles();
  if (!SelectedBase) return;
  // The ticks stay, so their circles come back and the next frame returns to selection.
  if (tab == TAB_AIR) SetRangeCircleIfAircraftSelected();
  if (tab == TAB_GROUND) SetRangeCircleIfGroundUnitSelected();
  if (tab == TAB_SEA) SetRangeCircleIfNavalUnitSelected();
}

// The open tab decides which of the entry's unit pointers is used; on other tabs u stays null and
// the entry is skipped. Units the player does not command are passed over and keep their ticks.
// Order mode ends after the loop, even if no order was accepted.
void UIManager::GiveOrders(Location* NewBase) {
  if (UIAudio* s = Sounds()) s->PlayClickSound();
  for (SceneObject* entry : ListEntries()) {
    auto* item = entry->GetComponent<UnitMenuItem>();
    Toggle* tick = item ? item->Tick() : nullptr;
    if (!tick || !tick->isOn()) continue;
    Unit* u = nullptr;
    if (tab == TAB_GROUND) u = item->dvn;
    if (tab == TAB_AIR) u = item->sqn;
    if (tab == TAB_SEA) u = item->tf;
    if (!u || !Utilities::IsPlayerControlled(u->Nationality, ActivePlayer)) continue;
    // item->sqn is known to be set here, since u was taken from it on this tab.
    if (tab == TAB_AIR && !(item->sqn->Type && item->sqn->Type->CapableOfMission(order))) continue;
    GiveOrder(u, NewBase, tick);
  }
  ModeCancel();
}

// The tick is cleared whether or not the engine accepts the order, and its message is shown in
// both cases. Only an accepted order goes on to the war warning.
void UIManager::GiveOrder(Unit* u, Location* NewBase, Toggle* tick) {
  if (!Game || !NewBase) return;
  const AddOrderResult result = Game->AddOrder(u, NewBase, order);
  tick->SetIsOn(false);  // its listener recounts the selection at once
  if (!result.Message.empty()) PostAlert(result.Message);
  if (!result.Success) return;
  const int target = NewBase->EffectiveNationality();
  const int after =
      Nations::GetDiplomacyStateAfterOrder(target, u->Nationality, order, false, *NewBase);
  // A higher state counts as an escalation against either side: if the order leads to 2, a present
  // status of 1 for the target or the unit's nation is enough. Ocean targets and bases of the
  // unit's own team give no warning.
  const bool escalates = after > Nations::GetDiplomaticStatus(target) ||
                         after > Nations::GetDiplomaticStatus(u->Nationality);
  if (escalates && NewBase->Team != u->Team && !NewBase->Ocean)
    PostAlert("This action will trigger war with " + Nations::GetName(target));
}

}  // namespace ironstrait

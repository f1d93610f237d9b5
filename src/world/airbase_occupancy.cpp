// How full a location's airfield is: squadrons present, arriving and departing by rebase.
#include "platform/log.h"
#include "platform/text_format.h"
#include "world/location.h"
#include "world/order.h"
#include "world/squadron.h"
#include "world/unit_manager.h"

namespace ironstrait {

namespace {

struct Occupancy {
  int present = 0;
  int arriving = 0;
  int departing = 0;
};

// Locations match by table index, not by address, and a null on either side never matches, so a
// squadron with no location is not counted as present.
bool Same(const Location* a, const Location* b) {
  return a && b && a->LocationManagerIndex == b->LocationManagerIndex;
}

Occupancy Count(const Location& here, const UnitManager* uman) {
  Occupancy o;
  if (!uman) return o;
  for (const Squadron* s : uman->sqn) {
    if (!s) continue;
    // Seaplanes and embarked squadrons take no airfield place, but their rebases still count.
    if (Same(s->Location, &here) && !(s->Type && s->Type->Seaplane) && s->Carrier == nullptr)
      ++o.present;
    if (s->Order && s->Order->Type == Order::ORDER_REBASE) {
      // The destination is tested first, so a rebase to the field the squadron already stands on
      // counts as arriving and not also as departing.
      if (Same(s->Order->Location, &here))
        ++o.arriving;
      else if (Same(s->Location, &here))
        ++o.departing;
    }
  }
  return o;
}

}  // namespace

int Location::GetFreeAirbaseCapacity() const {
  if (!uman) {
    Log::Warning("Location has null reference to uman");
    return GetAirbaseCapacity();
  }
  const Occupancy o = Count(*this, uman);
  // A land squadron about to leave is still in present, so departures are added back: capacity 10
  // with 4 present, 2 arriving and 1 departing leaves 5. The result is not clamped and goes
  // negative on an overfull field.
  return GetAirbaseCapacity() + o.departing - o.arriving - o.present;
}

std::string Location::GetAirbaseCapacityDescription() const {
  const Occupancy o = Count(*this, uman);
  const int used = o.present + o.arriving - o.departing;
  std::string s = TextFormat::N0(used) + "/" + TextFormat::N0(GetAirbaseCapacity());
  if (o.arriving > 0 || o.departing > 0) {
    s += " (" + std::to_string(o.present) + " present, ";
    if (o.arriving > 0) s += std::to_string(o.arriving) + " arriving, ";
    if (o.departing > 0) s += std::to_string(o.departing) + " departing, ";
    // Each part ends in a comma and a space, so the last two characters go before the bracket
    // closes.
    s.resize(s.size() - 2);
    s += ")";
  }
  return s;
}

}  // namespace ironstrait

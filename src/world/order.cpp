/*
 * Creates orders and supplies the words used to describe them. Construction links order and unit
 * in both directions and records where the unit stood. The two text functions depend only on the
 * order code and are meant to be joined: the description, then the joining word, then a place
 * name.
 */
#include "world/order.h"

#include "world/unit.h"

namespace ironstrait {

// Origin is a snapshot: it keeps the starting place if the unit's location changes later. With a
// null unit it is null and nothing is linked.
Order::Order(ironstrait::Unit* u, ironstrait::Location* b, int type)
    : Unit(u), Location(b), Origin(u ? u->Location : nullptr), Type(type) {
  // The unit keeps this object's address, so a copy of the order is not what the unit points to.
  if (u) u->Order = this;
}

std::string Order::GetDescription(int OrderCode) {
  switch (OrderCode) {
    case ORDER_MOVE_GROUND:
      return "Move to";
    case ORDER_PARADROP:
      return "Paradrop";
    case ORDER_MOVE_SEATRANSPORT:
      return "Sea transport";
    case ORDER_REBASE:
      return "Rebase to";
    case ORDER_CAP:
      return "Combat air patrol";
    case ORDER_STRIKE:
      return "Ground strike";
    case ORDER_NAVALSTRIKE:
      return "Naval strike";
    case ORDER_KAMIKAZE:
      return "Kamikaze strike";
    case ORDER_NUCLEARSTRIKE:
      return "Nuclear strike";
    case ORDER_RECON:
      return "Recon";
    case ORDER_STRATEGICBOMBING:
      return "Strategic bombing";
    case ORDER_MERCHANTSTRIKE:
      return "Convoy attack";
    case ORDER_LAY_MINES_AIR:
      return "Lay minefield";
    case ORDER_MOVE_SEA:
      return "Move to";
    case ORDER_BOMBARD:
      return "Bombard";
    case ORDER_CONVOYATTACK:
      return "Convoy attack";
    case ORDER_LAY_MINES_SEA:
      return "Lay minefield";
    case ORDER_MIDGET_SUB_ATTACK:
      return "Midget submarine attack";
    default:
      return "INVALID ORDER CODE";
  }
}

// Each word carries its own spaces, as in "Paradrop" + " into ". Descriptions ending in "to" need
// just a single space.
std::string Order::GetJoiningWord(int OrderCode) {
  switch (OrderCode) {
    case ORDER_MOVE_GROUND:
      return " ";
    case ORDER_PARADROP:
      return " into ";
    case ORDER_MOVE_SEATRANSPORT:
      return " to ";
    case ORDER_REBASE:
      return " ";
    case ORDER_CAP:
      return " over ";
    case ORDER_STRIKE:
    case ORDER_NAVALSTRIKE:
    case ORDER_KAMIKAZE:
    case ORDER_NUCLEARSTRIKE:
    case ORDER_STRATEGICBOMBING:
    case ORDER_MIDGET_SUB_ATTACK:
      return " at ";
    case ORDER_RECON:
      return " ";
    case ORDER_MERCHANTSTRIKE:
    case ORDER_LAY_MINES_AIR:
    case ORDER_CONVOYATTACK:
    case ORDER_LAY_MINES_SEA:
      return " near ";
    case ORDER_MOVE_SEA:
    case ORDER_BOMBARD:
      return " ";
    default:
      return "INVALID ORDER CODE";
  }
}

}  // namespace ironstrait

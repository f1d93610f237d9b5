#pragma once
// One order of one unit for the coming turn: what to do (the code) and where (the target),
// with the path it follows and the arrows the screen drew for it. Orders enter the table
// only through GameLogic::AddOrder.
#include <string>
#include <vector>

namespace ironstrait {

class Location;
class Unit;
class OrderArrowEntity;

class Order {
 public:
  // Ground codes are 1 to 3, air codes 100 to 109, sea codes 200 to 204; every code above
  // 99 is an air or sea order.
  static constexpr int ORDER_MOVE_GROUND = 1;
  static constexpr int ORDER_PARADROP = 2;
  static constexpr int ORDER_MOVE_SEATRANSPORT = 3;
  static constexpr int ORDER_REBASE = 100;
  static constexpr int ORDER_CAP = 101;
  static constexpr int ORDER_STRIKE = 102;
  static constexpr int ORDER_NAVALSTRIKE = 103;
  static constexpr int ORDER_KAMIKAZE = 104;
  static constexpr int ORDER_NUCLEARSTRIKE = 105;
  static constexpr int ORDER_RECON = 106;
  static constexpr int ORDER_STRATEGICBOMBING = 107;
  static constexpr int ORDER_MERCHANTSTRIKE = 108;
  static constexpr int ORDER_LAY_MINES_AIR = 109;
  static constexpr int ORDER_MOVE_SEA = 200;
  static constexpr int ORDER_BOMBARD = 201;
  static constexpr int ORDER_CONVOYATTACK = 202;
  static constexpr int ORDER_LAY_MINES_SEA = 203;
  static constexpr int ORDER_MIDGET_SUB_ATTACK = 204;

  ironstrait::Unit* Unit = nullptr;
  ironstrait::Location* Location = nullptr;  // the target
  ironstrait::Location* Origin = nullptr;    // the unit's location when the order was made
  // The location before the target on the order's path; the review draws its arrow from here.
  ironstrait::Location* Penultimate = nullptr;
  // Where the sea phase stopped a move short; null: the move ends at its target.
  ironstrait::Location* Termination = nullptr;
  int Type = 0;
  std::vector<OrderArrowEntity*> UIArrow;
  std::vector<ironstrait::Location*> Path;

  // Highest slot of the order table that has held an order since the program started.
  static inline int OrderCount = 0;

  Order() = default;
  // Also makes the new order the unit's order; removing an earlier one is the caller's duty.
  Order(ironstrait::Unit* u, ironstrait::Location* b, int type);

  static std::string GetDescription(int OrderCode);
  static std::string GetJoiningWord(int OrderCode);

  static void ResetStatics() { OrderCount = 0; }
};

}  // namespace ironstrait

#pragma once
// One order of one unit.
namespace ironstrait {

class Location;

class Order {
 public:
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

  int Type = 0;
  ironstrait::Location* Location = nullptr;
};

}  // namespace ironstrait

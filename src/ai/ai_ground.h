#pragma once
// Small rules the computer's ground phases share: which divisions are free to take an order,
// how a division would get somewhere, and the order that takes it there.
#include <cstddef>
#include <string>

#include "engine/order.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/utilities.h"

namespace ironstrait::ai_ground {

// The answer of the computer's movement test: below 0 the move is allowed (by land, or by
// sea transport), above 0 it is refused.
struct Movement {
  int code = Utilities::ERROR_OTHER;

  Movement() = default;
  explicit Movement(int c) : code(c) {}

  bool Allowed() const { return code < 0; }
  bool BySea() const { return code == Utilities::MOVEMENT_SEA; }
  int OrderType() const {
    return BySea() ? Order::ORDER_MOVE_SEATRANSPORT : Order::ORDER_MOVE_GROUND;
  }
};

// " (SeaMove: True)" or " (SeaMove: False)", the tail of every move line in the log.
inline std::string SeaMoveTail(bool sea) { return " (SeaMove: " + TextFormat::Bool(sea) + ")"; }

// A rank this run's tables hold: a place no ranking reached, or one outside the map's table,
// has none.
inline bool ValidRank(int r, size_t ranks) { return r >= 0 && static_cast<size_t>(r) < ranks; }

inline bool IsConstruction(const Division* d) { return d->Type && d->Type->Construction > 0; }
inline bool IsFighting(const Division* d) { return d->Type && d->Type->Construction == 0; }

}  // namespace ironstrait::ai_ground

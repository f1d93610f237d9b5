#pragma once
// The answer to an attempt to give an order. The order itself is the model's
// (world/order.h); its arrows are the screen's (session/game_screen.h).
#include <string>
#include <utility>

#include "world/order.h"

namespace ironstrait {

struct AddOrderResult {
  bool Success = false;
  std::string Message;  // the refusal shown to the player; "" on success

  AddOrderResult() = default;
  AddOrderResult(bool success, std::string message)
      : Success(success), Message(std::move(message)) {}
};

}  // namespace ironstrait

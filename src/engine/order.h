#pragma once
// The order arrows of the map (the animation and the pooled arrow) and the answer to an
// attempt to give an order. The order itself is the model's (world/order.h).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "world/order.h"

namespace ironstrait {

class Location;
class Unit;
class OrderArrowEntity;

// The animation of one order arrow: where it runs, its colour and when it starts.
class ArrowAnimator : public Component {
 public:
  Vector3 Origin;
  Vector3 Target;
  int ColourIndex = 0;  // entry of the screen's four side colours
  int Queue = 0;        // a later leg of a path starts its animation later
  int Restarts = 0;     // how often the animation was started

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ArrowAnimator>(*this);
  }
};

// One arrow of the game screen's fixed pool.
class OrderArrowEntity {
 public:
  SceneObject* gObj = nullptr;
  ironstrait::ArrowAnimator* ArrowAnimator = nullptr;
  bool Inactive = true;  // free for the screen to take

  OrderArrowEntity() = default;
  explicit OrderArrowEntity(SceneObject* g);
};

struct AddOrderResult {
  bool Success = false;
  std::string Message;  // the refusal shown to the player; "" on success

  AddOrderResult() = default;
  AddOrderResult(bool success, std::string message)
      : Success(success), Message(std::move(message)) {}
};

}  // namespace ironstrait

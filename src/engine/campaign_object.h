#pragma once
// A campaign's object in the game screen's scene: named after its key, with a child
// "Locations" holding the campaign's places, and the campaign's settings.
#include <memory>
#include <string>

#include "platform/scene.h"
#include "world/victory_condition.h"

namespace ironstrait {

class CampaignObject : public Component {
 public:
  VictoryCondition Settings;
  std::string FileName;
  // Whether the settings have come into being (the first activation).
  bool Awake = false;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<CampaignObject>(*this);
  }
};

}  // namespace ironstrait

#pragma once
// The game screen's order arrows and range circles drawn over the map: each frame the map
// scene gets a copy of every arrow and circle the screen shows, with the range icons.
#include <memory>
#include <vector>

#include "platform/render/components.h"
#include "platform/scene.h"
#include "platform/scene_components.h"

namespace ironstrait {

class GameDriver;
class UIManager;

class OrderOverlay : public Component {
 public:
  static constexpr float ICON_SIZE = 0.5f;  // world units
  std::shared_ptr<GameDriver> Driver;
  UIManager* Screen = nullptr;  // used when no driver is set

  void LateUpdate() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<OrderOverlay>(); }

 private:
  LineRenderer* Mirror(std::vector<SceneObject*>& pool, size_t i, const char* name);
  SpriteRenderer* Icon(size_t i);
  std::vector<SceneObject*> arrows_;
  std::vector<SceneObject*> circles_;
  std::vector<SceneObject*> icons_;
};

}  // namespace ironstrait

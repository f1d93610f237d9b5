#pragma once
// The small effect components of the replay: a ship sinking behind its mask, a short-lived
// effect that removes itself, and a camera shake.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/components.h"
#include "platform/scene.h"

namespace ironstrait {

// On a ship's sprite group: once Sinking, the group settles and turns for two seconds while
// the mask's cut-off keeps falling, so the hull slips away below the waterline.
class SinkEffect : public Component {
 public:
  bool Sinking = false;
  float MaxRotation = 0;
  float SinkTimer = 0;
  SpriteMask* SinkMask = nullptr;
  SceneObject* ShipTransform = nullptr;
  std::vector<std::string> SinkEffectMask;  // pictures one of which the mask takes
  bool ControlAlphaCutoff = true;

  void Start() override;
  void Update() override;
  // One frame's worth of sinking (Update with the scene's frame time).
  void Advance(float dt);

  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<SinkEffect>(*this);
    c->SinkMask = nullptr;
    c->ShipTransform = nullptr;
    c->masked_ = false;
    return c;
  }

 private:
  // The hull meets its mask only once it sinks: a mask cuts every masked sprite in view, and
  // cutting is done picture by picture on the processor.
  void StartMasking();
  bool masked_ = false;
};

// On short-lived effects: the object goes once its time to live has run out.
class SelfDestruct : public Component {
 public:
  float TimeToLive = 1;
  Scene* World = nullptr;  // the scene the object lives in; without one it stays

  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<SelfDestruct>(*this);
  }
};

// Shakes its object along the diagonal about where it started.
class CameraShake : public Component {
 public:
  float amplitude = 1;
  float frequency = 1;
  SceneObject* t = nullptr;
  Vector3 startpos;
  const Scene* World = nullptr;  // the clock; without one the time is 0

  void Start() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<CameraShake>(*this);
    c->t = nullptr;
    return c;
  }
};

}  // namespace ironstrait

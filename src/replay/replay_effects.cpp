/*
 * Moves and ages the replay's small effects frame by frame. A sinking hull finds its mask among
 * its siblings in Start, waits until its Sinking flag is raised from outside, then turns masking
 * on once and advances by the frame time. The other two work straight from Update: one counts down
 * and has the scene remove its object, the other displaces its object from a remembered resting
 * place.
 */
#include "replay/replay_effects.h"

#include <cmath>
#include <sstream>

#include "platform/log.h"
#include "platform/random.h"

namespace ironstrait {

void SinkEffect::Start() {
  ShipTransform = Owner();
  MaxRotation = PresentationRandom::Range(-5.0f, 5.0f);
  SinkMask = nullptr;
  if (SceneObject* parent = Owner()->Parent()) {
    for (const auto& child : parent->Children()) {
      if (auto* mask = child->GetComponent<SpriteMask>()) {
        SinkMask = mask;
        break;
      }
    }
  }
  if (SinkMask && !SinkEffectMask.empty()) {
    const int pick = PresentationRandom::Range(0, static_cast<int>(SinkEffectMask.size()));
    SinkMask->Sprite = SinkEffectMask[static_cast<size_t>(pick)];
  }
}

void SinkEffect::Update() { Advance(Scene::FrameDeltaTime()); }

void SinkEffect::StartMasking() {
  masked_ = true;
  if (SinkMask) SinkMask->Enabled = true;
  if (!ShipTransform) return;
  auto cut = [](SceneObject* o, auto& self) -> void {
    if (auto* sprite = o->GetComponent<SpriteRenderer>())
      sprite->Mask = MaskInteraction::VisibleOutsideMask;
    for (const auto& child : o->Children()) self(child.get(), self);
  };
  cut(ShipTransform, cut);
}

void SinkEffect::Advance(float dt) {
  if (!Sinking) return;
  if (!masked_) StartMasking();
  SinkTimer += dt;
  if (ControlAlphaCutoff && SinkMask) SinkMask->AlphaCutoff -= 0.06f * dt;
  // The hull settles for two seconds; the mask keeps eating it after that.
  if (SinkTimer < 2 && ShipTransform) {
    ShipTransform->LocalPosition.y -= 0.02f * dt;
    // Half of MaxRotation a second for two seconds adds up to the whole of it: with 4 drawn, the
    // hull ends about 4 degrees over.
    ShipTransform->LocalRotation += MaxRotation * 0.5f * dt;
  }
}

void SelfDestruct::Update() {
  TimeToLive -= Scene::FrameDeltaTime();
  if (TimeToLive < 0 && World && !Owner()->IsDestroyed()) World->Destroy(Owner());
}

void CameraShake::Start() {
  t = Owner();
  startpos = t->LocalPosition;
}

void CameraShake::Update() {
  if (!t) return;
  const float T = World ? static_cast<float>(World->Time()) : 0.0f;
  const float offset = amplitude * std::sin(frequency * T);
  // Reckoned from startpos, not from the current place, so the offsets never add up to a drift.
  t->LocalPosition = Vector3{startpos.x + offset, startpos.y + offset, startpos.z};
  std::ostringstream line;
  line << "Camera pos: (" << t->LocalPosition.x << ", " << t->LocalPosition.y << ", "
       << t->LocalPosition.z << ")";
  Log::Warning(line.str());
}

}  // namespace ironstrait

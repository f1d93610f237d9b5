#pragma once
// The replay object with its scene data: terrain backdrops and set pieces, the ship slots,
// the replay camera, the audio sources and clips, and the templates every figure and effect
// is made from. The game screen builds it once; tests and the bench build it the same way.
#include "platform/scene.h"

namespace ironstrait {

class ActionDisplay;

struct ReplayScene {
  // Where the replay's world lies, well away from the map's.
  static constexpr Vector3 ORIGIN{0, -2000, 0};

  // Builds the replay object under `parent` (the scene's root when null), hidden, and
  // returns its director. The object is named "AARActionDisplay".
  static ActionDisplay* Build(Scene& scene, SceneObject* parent = nullptr);
};

}  // namespace ironstrait

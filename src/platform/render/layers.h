#pragma once
// Object sets. Every scene object carries one `Layer`; a camera draws the objects whose
// layer is in its `CullingMask`. The map and the replay keep separate sets so that each
// camera shows only its own; the interface is drawn last, over every camera.
#include <cstdint>

namespace ironstrait {

struct Layers {
  static constexpr int DEFAULT = 0;
  static constexpr int MAP = 1;
  static constexpr int REPLAY = 2;
  static constexpr int UI = 5;

  static constexpr uint32_t Bit(int layer) { return uint32_t{1} << layer; }
  static constexpr uint32_t EVERYTHING = 0xffffffffu;
};

}  // namespace ironstrait

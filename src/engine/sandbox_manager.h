#pragma once
// The settings of a sandbox game, chosen in the sandbox menu before the game screen loads.
namespace ironstrait {

class SandboxManager {
 public:
  static inline bool SandboxEnabled = false;
  // Force levels per side; 0 = none.
  static inline int AxisArmy = 1;
  static inline int AlliedArmy = 2;
  static inline int AxisAir = 1;
  static inline int AlliedAir = 1;
  static inline int AxisSea = 1;
  static inline int AlliedSea = 1;

  static void ResetStatics() {
    SandboxEnabled = false;
    AxisArmy = 1;
    AlliedArmy = 2;
    AxisAir = 1;
    AlliedAir = 1;
    AxisSea = 1;
    AlliedSea = 1;
  }
};

}  // namespace ironstrait

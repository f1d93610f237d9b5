#pragma once
// The settings of a sandbox game, chosen in the sandbox menu before the game screen loads.
#include <array>

#include "world/nations.h"

namespace ironstrait {

class SandboxManager {
 public:
  static inline bool SandboxEnabled = false;
  // Values of BaseOwnership; 0 keeps the map's owners.
  static constexpr int RANDOM_FRONTLINES = 1;
  static constexpr int RANDOM_NATIONS = 2;
  static constexpr int RANDOM_BASE_TEAMS = 3;
  static constexpr int RANDOM_FULL = 4;
  static inline int AxisIndustry = 500;
  static inline int AlliedIndustry = 500;
  // Force levels per side; 0 = none.
  static inline int AxisArmy = 1;
  static inline int AlliedArmy = 2;
  static inline int AxisAir = 1;
  static inline int AlliedAir = 1;
  static inline int AxisSea = 1;
  static inline int AlliedSea = 1;
  static inline std::array<int, 2> PlayerTeam{1, 0};
  static inline int StartMonth = 1;
  static inline int StartYear = 1942;
  static inline int Difficulty = 2;
  // 0 removes every airfield and port, 2 keeps the map's, 4 makes every place 100.
  static inline float InfrastructureLevel = 2.0f;
  static inline int BaseOwnership = 0;
  static inline int DiplomacyLevel = Nations::DIPLOMACY_AT_WAR;
  static inline int PartisanLevel = 0;

  static void ResetStatics() {
    SandboxEnabled = false;
    AxisIndustry = 500;
    AlliedIndustry = 500;
    AxisArmy = 1;
    AlliedArmy = 2;
    AxisAir = 1;
    AlliedAir = 1;
    AxisSea = 1;
    AlliedSea = 1;
    PlayerTeam = {1, 0};
    StartMonth = 1;
    StartYear = 1942;
    Difficulty = 2;
    InfrastructureLevel = 2.0f;
    BaseOwnership = 0;
    DiplomacyLevel = Nations::DIPLOMACY_AT_WAR;
    PartisanLevel = 0;
  }
};

}  // namespace ironstrait

#pragma once
// The campaign's historical forces. CampaignUnits::Setup reads the order of battle of
// GameSettings::Campaign from its file and builds it, entry by entry in file order, into the
// registry's start lists and reinforcement groups; the turn engine calls it through
// GameLogic::CampaignUnitSetup, which the game session wires. Besides: where the files are,
// and the tally of what one build made.
#include <string>

namespace ironstrait {

class UnitManager;

// What one build left in a registry, by kind.
struct CampaignUnitCounts {
  int divisions = 0;
  int squadrons = 0;
  int taskforces = 0;
  // Ships of the ship-by-ship task forces (those built from no template), the groups'
  // included.
  int ships = 0;
  int groups = 0;
};

class CampaignUnits {
 public:
  // The folder of the order-of-battle files: oob/ in the data folder (platform/data_root.h)
  // once ResetStatics has run.
  static inline std::string DataFolder = "data/oob";

  // Fills the start lists (and, for some campaigns, the reinforcement groups) of `registry`;
  // with ReinforcementsOnly, as for a loaded game, the ship list and class counts are left
  // as they were.
  static void Setup(UnitManager& registry, bool ReinforcementsOnly);

  // Start lists by kind, the ships written one by one, and the reinforcement groups.
  static CampaignUnitCounts Count(const UnitManager& registry);

  static void ResetStatics();
};

}  // namespace ironstrait

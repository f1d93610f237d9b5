/*
 * Maps the region codes to the English names shown for them, with one case per named sea and no
 * stored state.
 */
#include "world/sea_region.h"

namespace ironstrait {

std::string SeaRegion::GetName(int r) {
  switch (r) {
    case REGION_MEDITERRANEAN:
      return "Mediterranean Sea";
    case REGION_BALTIC:
      return "Baltic Sea";
    case REGION_BLACKSEA:
      return "Black Sea";
    case REGION_ATLANTIC:
      return "Atlantic Ocean";
    case REGION_INDIAN:
      return "Indian Ocean";
    case REGION_RED_SEA:
      return "Red Sea";
    case REGION_SUEZ:
      return "Suez Canal";
    case REGION_PACIFIC:
      return "Pacific Ocean";
    case REGION_SEA_OF_JAPAN:
      return "Sea of Japan";
    case REGION_SOUTH_CHINA_SEA:
      return "South China Sea";
    case REGION_JAVA_SEA:
      return "Java Sea";
    case REGION_CORAL_SEA:
      return "Coral Sea";
    // REGION_ANY has no case of its own, so code 0 shares this branch with unknown codes.
    default:
      return "Any region";
  }
}

}  // namespace ironstrait

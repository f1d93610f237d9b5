#pragma once
// The named seas and oceans. A location lists the regions of the waters it touches;
// moving between regions is never restricted.
#include <string>

namespace ironstrait {

class SeaRegion {
 public:
  static constexpr int REGION_ANY = 0;
  static constexpr int REGION_MEDITERRANEAN = 1;
  static constexpr int REGION_BALTIC = 2;
  static constexpr int REGION_BLACKSEA = 3;
  static constexpr int REGION_ATLANTIC = 4;
  static constexpr int REGION_INDIAN = 5;
  static constexpr int REGION_RED_SEA = 6;
  static constexpr int REGION_SUEZ = 7;
  static constexpr int REGION_PACIFIC = 8;
  static constexpr int REGION_SEA_OF_JAPAN = 9;
  static constexpr int REGION_SOUTH_CHINA_SEA = 10;
  static constexpr int REGION_JAVA_SEA = 11;
  static constexpr int REGION_CORAL_SEA = 12;

  SeaRegion() = default;

  // English name of a region code; any unknown code reads "Any region".
  static std::string GetName(int r);
};

}  // namespace ironstrait

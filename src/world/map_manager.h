#pragma once
// The map display's switches, set by the front end from the options.
namespace ironstrait {

class MapManager {
 public:
  // Whether location markers show their name label.
  static inline bool SHOW_LABELS = true;
  // The map style; styles above 2 show the front-line shading.
  static inline int MAP_STYLE = 0;

  static void ResetStatics() {
    SHOW_LABELS = true;
    MAP_STYLE = 0;
  }
};

}  // namespace ironstrait

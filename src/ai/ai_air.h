#pragma once
// Small rules the computer's air passes share: the draws they make, how far a squadron
// reaches, and which squadrons and ranks they may work with.
#include <cstddef>

#include "engine/game_logic.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"

namespace ironstrait::ai_air {

// A whole number from 0 to 99, and from 0 to n - 1.
inline int D100() { return Random::Range(0, 100); }
inline int D(int n) { return Random::Range(0, n); }

// A squadron the passes can plan for: it flies a type and stands somewhere.
inline bool Flies(const Squadron* s) { return s && s->Type && s->Location; }

inline int ClassOf(const Squadron* s) { return s->Type->Class; }

// The type's range at this campaign's factor, and the carrier's own travel on top.
inline float Reach(const Squadron* s) {
  float reach = s->Type->Range * GameLogic::RANGE_FACTOR;
  if (s->Carrier) reach += AircraftType::CARRIER_TRAVEL_RANGE;
  return reach;
}

inline bool WithinReach(const Squadron* s, const Location* l) {
  return LocationManager::DistanceBetween(s->Location, l) < Reach(s);
}

// A rank this run's tables hold.
inline bool ValidRank(int r, size_t ranks) { return r >= 0 && static_cast<size_t>(r) < ranks; }

}  // namespace ironstrait::ai_air

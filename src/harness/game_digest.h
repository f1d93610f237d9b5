#pragma once
// A fingerprint of the whole game state, and the forces and bases each side holds: what a
// headless run prints, so two runs of one campaign, seed and length can be compared.
#include <array>
#include <cstdint>
#include <string>

namespace ironstrait {

class GameLogic;

struct SideTally {
  int dvn = 0;
  int sqn = 0;
  int tf = 0;
  int ships = 0;  // afloat ships of the side's task forces in play
  int bases = 0;  // land locations held
};

// By team: entry 0 the Axis, entry 1 the Allies.
std::array<SideTally, 2> TallySides(const GameLogic& game);

// FNV-1a over the date and counters of the game, diplomacy, every location's state, every
// unit in a slot, the ship list, the order table and the random source's draw count. Floats
// enter by their bit pattern.
uint64_t GameDigest(const GameLogic& game);
std::string DigestHex(uint64_t digest);

}  // namespace ironstrait

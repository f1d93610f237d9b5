#pragma once
// What the model reads of the game. GameSettings: the game-start settings the menu hands
// over before the game screen loads (a sandbox's own are in SandboxManager); a new game
// reads them and leaves them as they are. GameInProgress: the few values of the game in
// progress that every part of the simulation shares, the registries and the campaign's
// settings; a new game resets them. The turn engine's GameLogic derives from both, so
// GameLogic::Campaign and GameSettings::Campaign name one field.
#include <array>
#include <string>

namespace ironstrait {

class LocationManager;
class UnitManager;
struct VictoryCondition;

class GameSettings {
 public:
  static inline bool NewGame = true;
  static inline std::string Campaign = "Downfall3";
  static inline std::array<int, 2> PlayerTeam{1, -1};
  static inline std::array<int, 2> PlayerNation{-1, -1};
  static inline int PlayerCount = 1;
  static inline int SaveSlot = 0;
  static inline int Difficulty = 2;
  static inline std::string LoadFile;

  // Back to the menu's defaults.
  static void ResetSettings();
};

class GameInProgress : public GameSettings {
 public:
  // Multiplier of an aircraft type's range for air orders; the campaign replaces it.
  static inline float RANGE_FACTOR = 0.5f;
  // The current date as a month number; -1 until a game has set it.
  static inline int DateStatic = -1;
  // The game screen's single game, whose registry's per-turn reach tables the movement
  // rules read; null outside a game.
  static inline GameInProgress* GameLogicStatic = nullptr;

  UnitManager* uman = nullptr;
  LocationManager* lman = nullptr;
  // The campaign's settings, once a campaign is set up or a game loaded.
  VictoryCondition* victory = nullptr;

  GameInProgress() = default;
  GameInProgress(const GameInProgress&) = delete;
  GameInProgress& operator=(const GameInProgress&) = delete;

  // The intelligence levels every location starts a game with: 500 on each side's own
  // land, 2 more on each neighbour and under each of its divisions and task forces.
  void ResetIntelLevels();

  // The game-wide values back to those before any game.
  static void ResetGameWide();

 protected:
  ~GameInProgress() = default;
};

}  // namespace ironstrait

#pragma once
// A campaign's settings, carried by its map: objectives, victory targets and time-out,
// start date and turn length, industry, the side with the surprise attack, range rules,
// rule switches, AI aggression, starting diplomacy and team names. Read from the
// "victory" object of the campaign's key file (data/maps/<key>.json).
#include <array>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene.h"
#include "world/nations.h"
#include "world/news_event.h"
#include "world/teams.h"

namespace ironstrait {

class GameInProgress;
class Location;
class LocationManager;

struct VictoryCondition {
  static constexpr int VICTORY_TERRITORY = 1;
  static constexpr int VICTORY_TIMEOUT = 2;
  static constexpr int VICTORY_BOTH = 3;

  std::vector<Location*> AxisMandatory;
  std::vector<Location*> AxisOptional;
  int AxisOptionalsRequired = 1;
  std::vector<Location*> AlliedMandatory;
  std::vector<Location*> AlliedOptional;
  int AlliedOptionalsRequired = 1;
  int VictoryTimeout = -1;  // a month number; -1 none
  int TimeoutTeam = Teams::AXIS;
  bool AlliedTerritoryVictory = true;
  bool AxisTerritoryVictory = true;
  int AlliedIndustryTarget = 0;
  int AxisIndustryTarget = 0;
  int AlliedCasualtyTarget = 0;
  int AxisCasualtyTarget = 0;
  bool DynamicIndustry = true;
  float IndustryImprovementRate = 1.0f;
  int AlliedIndustry = 500;
  int AxisIndustry = 500;
  int StartMonth = 12;
  int StartYear = 1941;
  int TimeIncrement = 2;         // days
  int DisplayTimeIncrement = 2;  // days
  float AircraftRangeFactor = 0.65f;
  float NavalMovementRange = 6000.0f;  // km
  float TemperatureOffset = 0.0f;
  Vector3 DefaultCameraPosition{-1, 0, -5};
  float DefaultCameraZoom = 8.0f;
  std::array<float, 2> AIAggression{100, 100};  // percent, by team
  int SurpriseAttack = -1;                      // team, or -1 none
  bool Naval = true;
  std::array<bool, 2> AllowNavalMoves{true, true};
  bool NuclearWeapons = false;
  bool AltHistory = false;
  bool RandomizedReinforcements = true;
  bool OffMapSupply = true;
  bool HistoricalWarDeclarations = true;
  int StartOffsetDays = 0;
  int PlayerTeam = Teams::ALLIED;
  std::array<int, Nations::NATION_COUNT> Diplomacy{};  // all neutral
  std::array<int, 2> TeamNames{-1, -1};
  // Scheduled campaign news; emptied when the campaign is first activated.
  std::vector<NewsEvent> News;
  GameInProgress* Game = nullptr;
};

struct VictoryReadResult {
  bool Ok = false;
  std::string Error;  // empty when Ok
};

// Reads a key file's "victory" object into `out`. Every field is optional (a missing one
// keeps the value `out` has); an unknown field, a value of the wrong type or out of range,
// or an objective that names no place of `lman` rejects the object whole, with a message
// naming `fileName` and the field, and leaves `out` unchanged. `lman` may be null only
// when the object names no objectives.
VictoryReadResult ReadVictoryCondition(const Json& victory, const std::string& fileName,
                                       const LocationManager* lman, VictoryCondition& out);

}  // namespace ironstrait

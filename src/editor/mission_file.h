#pragma once
// The mission file: the editor's mission written as a saved-game record marked as a custom
// mission, and read back into the editor. Writing numbers the included locations in map
// order, the units by their slots and the ships by their place among the ships written, so
// every link in the file (a unit's location, a ship's task force, a squadron's carrier) names
// exactly one record. Reading matches locations by name and, since a file may come from
// anywhere, checks every record and skips a bad one with a log line instead of trusting it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_unit_tables.h"
#include "engine/save_file.h"
#include "platform/calendar.h"

namespace ironstrait {

class Location;

// The mission-wide settings as the file holds them; the editor's controls show them.
struct MissionSettings {
  std::string Name;  // "" asks for the default name when writing
  std::string Description;
  std::string CampaignName = "World";  // the map every custom mission is played on
  bool RandomizedReinforcements = true;
  bool NuclearWeapons = true;
  bool HistoricalEvents = true;
  float AlliedAIAggression = 100.0f;
  float AxisAIAggression = 100.0f;
  int TurnLength = 14;  // days
  int VictoryTimeout = 12 * (1946 - 1900) + 1;
  int TimeoutTeam = 0;
  int AxisBaseIndustry = 0;
  int AlliedBaseIndustry = 0;
  std::vector<Location*> AxisMandatory, AxisOptional, AlliedMandatory, AlliedOptional;
  int AxisOptionalsRequired = 1;
  int AlliedOptionalsRequired = 1;
  int AlliedCasualtyTarget = 0, AxisCasualtyTarget = 0;
  int AlliedIndustryTarget = 0, AxisIndustryTarget = 0;
  std::array<bool, 2> AllowNavalMoves{true, true};  // by team
  int DateInt = 504;                                // start month, December 1941
  // The years the start-year list offers; reading a later time-out lengthens it.
  int MinYear = 1936;
  int MaxYear = 1945;
};

// Everything a mission file is made from.
struct MissionContent {
  MissionSettings Settings;
  // The world map's locations in map order, whether each is in the mission, and its number
  // among the included ones (-1 when excluded).
  std::vector<Location*> location;
  std::vector<bool> locationEnabled;
  std::vector<int> locationIndexInCampaign;
  EditorUnitTables Units;
};

class MissionFile {
 public:
  static constexpr int VERSION = 2;
  static constexpr const char* EXTENSION = ".dvm";
  static constexpr const char* NEWER_VERSION_ALERT =
      "This mission was created using a later version of the game and may not work reliably. "
      "Please update your game to the latest version.";

  // The name field's text, or "New Mission " and the local time on a 24-hour clock.
  static std::string GetMissionName(const MissionSettings& s, const Date& now);
  // The data folder's path for the mission's name, the name reduced to the safe characters
  // saves use.
  static std::string GetFileName(const MissionSettings& s, const Date& now);

  // The record as written. Numbers the included locations into `locationIndexInCampaign`, and
  // a side without optional objectives gets a required count of 0 in the file and the editor.
  static SaveFile Build(MissionContent& m, const Date& now);

  struct WriteResult {
    enum class Status {
      Written,
      // A mission of that name is there; nothing was written. Ask, then write again with
      // `replaceExisting`.
      Exists,
      Failed,  // nothing changed on disk; the editor and its work stay as they are
    };
    Status status = Status::Failed;
    std::string Path;
    std::string Error;  // for Failed: the whole story, the path included, for the log
    SaveFault Fault = SaveFault::None;  // for Failed: what the player is told
  };
  // Builds the record and writes it whole through a temporary file.
  static WriteResult Write(MissionContent& m, const Date& now, bool replaceExisting);

  struct ReadResult {
    bool Ok = false;
    std::string Error;                 // why nothing was read (not JSON, too large)
    std::vector<std::string> Alerts;   // for the player
    std::vector<std::string> Skipped;  // one line per record left out, as logged
  };
  // Reads a mission into `m`, whose `location` must hold the world map. On failure `m` is
  // unchanged.
  static ReadResult Read(std::string_view text, MissionContent& m);
};

}  // namespace ironstrait

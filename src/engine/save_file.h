#pragma once
// The one record of saved games and mission files, with its text form: one compact line of
// UTF-8 JSON, every key written in the order of the fields below. Mission files travel
// between devices and through the sharing service, so reading checks every value's type and
// never trusts a length; what the values mean to a game is checked by the loader.
//
// Threads: SaveFileFromText, SaveFileToText, CheckSaveText and CheckSharedMission may run on
// any number of threads at once (the sharing service checks uploads on a pool), beside one
// another and beside a game on its own thread. They read the text they are given, the
// catalogues (built once, on first use, under the language's guard), the log (locked) and the
// campaign's map files (the theatre last read is shared, locked and never changed), and build
// their scratch places in a scene of their own. GameLogic::MapFolder is set before such threads
// start and stays as it is while they run. BuildSaveFile, SaveGameToSlot and LoadSaveText read
// or change one game, and run on that game's thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_fault.h"
#include "engine/save_fault.h"
#include "platform/calendar.h"
#include "platform/json.h"
#include "world/game_limits.h"
#include "world/nations.h"

namespace ironstrait {

class GameLogic;

struct LocationSave {
  std::string Name;
  int Team = 0;
  int Index = 0;
  float IntelLevel0 = 0;
  float IntelLevel1 = 0;
  // Spelled with one r in files. Unset when the key is missing, which the loader reports
  // apart from a list of the wrong length.
  std::optional<std::vector<float>> GuerillaSpawnRate;
  int Nationality = 0;
  float Damage = 0;
  float Infrastructure = 0;
  int SupplyType = -1;  // -1 keeps the campaign's own
  std::vector<int> MinesPresent{0, 0};
  std::vector<float> MineThreat{0, 0};
};

struct DivisionSave {
  // A scheduled division's ID carries whether its group may land on hostile ground: the
  // loader gives that ID no other meaning, and files that never wrote -2 keep loading as
  // invasion forces.
  static constexpr int SCHEDULED_INVASION_ID = -1;
  static constexpr int SCHEDULED_FRIENDLY_ID = -2;

  int ID = 0;
  std::string Name;
  int LocationIndex = 0;
  int Nationality = 0;
  int TypeIndex = 0;
  int Strength = 0;
  int Armour = 0;
  int Guns = 0;
  float Experience = 0;
  float Entrenchment = 0;
  int TotalCasualties = 0;
  bool AIStatic = false;
  float Morale = 0;
  float Supply = 0;
  int ArrivalDate = 0;  // 0: present from the start
  std::string ArrivalMessage;
};

struct SquadronSave {
  int ID = 0;
  std::string Name;
  int LocationIndex = 0;
  int Nationality = 0;
  int TypeIndex = 0;
  int Strength = 0;
  int CarrierIndex = 0;  // ShipIndex of the host ship; -1 ashore
  float Experience = 0;
  int AircraftTypeCount = 0;
  int TotalKills = 0;
  std::string TypeKills;
  int ShipTypeCount = 0;
  int TotalShipKills = 0;
  std::string ShipKills;
  int MerchantKills = 0;
  int MerchantTonnage = 0;
  float BombTonnage = 0;
  int ArrivalDate = 0;
  std::string ArrivalMessage;
};

struct TaskforceSave {
  // First number given to the task forces of scheduled groups, counting down.
  static constexpr int FIRST_SCHEDULED_ID = -101;

  int ID = 0;
  std::string Name;
  int LocationIndex = 0;
  int Nationality = 0;
  std::string Type;  // the template's name, "NULL" for none
  int ArrivalDate = 0;
  std::string ArrivalMessage;
};

struct ShipSave {
  int TypeIndex = 0;
  std::string Name;
  int TaskforceIndex = 0;  // ID of its task force; -1 none
  float Damage = 0;
  float Experience = 0;
  float SupplyLevel = 100.0f;
  int ShipTypeCount = 0;
  std::string ShipKills;
  int FlakKills = 0;
  int MerchantKills = 0;
  int MerchantTonnage = 0;
  int ShipIndex = -1;  // position in the global ship list when written
};

struct SaveFile {
  static constexpr int VERSION = 2;

  std::string CustomMissionName;
  std::string CustomMissionDescription;
  bool CustomMission = false;
  std::string Game = "Dravenmoor";
  int Version = 0;
  bool Sandbox = false;
  std::string CampaignName;
  int Difficulty = 0;
  int PlayerTeam = 1;
  int PlayerNation = -1;
  int PlayerTeam2 = -1;
  int PlayerNation2 = -1;
  int VictoryState = 0;
  bool Naval = true;
  bool RandomizedReinforcements = true;
  bool NuclearWeapons = true;
  bool HistoricalEvents = true;
  float AlliedAIAggression = 100.0f;
  float AxisAIAggression = 100.0f;
  int DisplayTimeIncrement = 14;
  int TimeIncrement = 14;
  int VictoryTimeout = -1;
  int TimeoutTeam = 0;
  int AxisBaseIndustry = 0;
  int AlliedBaseIndustry = 0;
  bool AxisTerritoryVictory = true;
  bool AlliedTerritoryVictory = true;
  std::vector<std::string> AxisMandatory;
  std::vector<std::string> AxisOptional;
  int AxisOptionalsRequired = 1;
  std::vector<std::string> AlliedMandatory;
  std::vector<std::string> AlliedOptional;
  int AlliedOptionalsRequired = 1;
  int AlliedCasualtyTarget = 0;
  int AxisCasualtyTarget = 0;
  int AlliedIndustryTarget = 0;
  int AxisIndustryTarget = 0;
  bool AxisNavalMoves = true;
  bool AlliedNavalMoves = true;
  std::string Date;
  std::string DateModified;
  int LocationCount = 0;
  // Unset when the key is missing: the slot label tells such an old record apart.
  std::optional<std::vector<LocationSave>> Locations;
  std::vector<DivisionSave> Divisions;
  std::vector<SquadronSave> Squadrons;
  std::vector<TaskforceSave> Taskforces;
  std::vector<ShipSave> Ships;
  std::vector<int> IndustryScore;
  std::vector<int> SavedIndustryPoints;
  std::vector<int> SandboxIndustry;
  std::vector<int> IndustryDamageTotal;
  std::vector<int> CasualtiesTotal;
  std::vector<int> CasualtiesGround;
  std::vector<int> CasualtiesTanks;
  std::vector<int> CasualtiesAircrew;
  std::vector<int> CasualtiesAircraft;
  std::vector<int> CasualtiesSailor;
  std::vector<int> CasualtiesShips;
  std::vector<int> CasualtiesPOWs;
  std::vector<std::string> IntelLines;
  std::vector<int> Diplomacy = std::vector<int>(Nations::NATION_COUNT, 0);
};

// --- the JSON form, every key in field order ---

void to_json(Json& j, const LocationSave& s);
void to_json(Json& j, const DivisionSave& s);
void to_json(Json& j, const SquadronSave& s);
void to_json(Json& j, const TaskforceSave& s);
void to_json(Json& j, const ShipSave& s);
void to_json(Json& j, const SaveFile& s);

// Each reader takes the keys it finds into `out` (missing keys keep their defaults, unknown
// keys are ignored) and fails, with `error` naming the key, when a value has the wrong type
// or does not fit its field. On failure `out` may be half filled and must be thrown away.
bool from_json(const Json& j, LocationSave& out, std::string& error);
bool from_json(const Json& j, DivisionSave& out, std::string& error);
bool from_json(const Json& j, SquadronSave& out, std::string& error);
bool from_json(const Json& j, TaskforceSave& out, std::string& error);
bool from_json(const Json& j, ShipSave& out, std::string& error);
bool from_json(const Json& j, SaveFile& out, std::string& error);

// --- whole texts ---

// The largest text a reader takes: far beyond any real save, and a bound on what a shared
// mission can make the parser allocate.
constexpr size_t MAX_SAVE_TEXT_BYTES = 32u * 1024u * 1024u;
// Longest lists a reader takes, checked before anything is built from them. Units still to
// come may be many; those present from the start must fit the registry's slots (SlotsProblem).
constexpr size_t MAX_FILE_LOCATIONS = GameLimits::MAX_LOCATIONS;
constexpr size_t MAX_FILE_UNITS = 100000;  // per kind
constexpr size_t MAX_FILE_SHIPS = 400000;

std::string SaveFileToText(const SaveFile& s);
// Why SaveFileFromText would refuse this record written as `textBytes` bytes (a list or the
// whole text beyond the limits above); empty when it would read it. The writers check this
// and the table of save_limits.h, so no file is saved that cannot be loaded back.
std::string SaveFileOverLimits(const SaveFile& s, size_t textBytes);

struct SaveFileReadResult {
  bool Ok = false;
  SaveFile File;
  std::string Error;  // empty when Ok
  // What kind of fault Error tells, and the value it concerns ("Divisions[2].Strength").
  RecordFault Fault = RecordFault::None;
  std::string Field;
};
SaveFileReadResult SaveFileFromText(std::string_view text);
// The same, the parse building at most `limits.MaxElements` values.
SaveFileReadResult SaveFileFromText(std::string_view text, const JsonLimits& limits);
// The most values a shared mission of `textBytes` bytes may hold: one per 8 bytes, and a few
// thousand more. The game writes one per 16 bytes or more; a text of a few megabytes of empty
// strings or zeroes, which would take a hundred megabytes to hold, is refused as it is read.
constexpr size_t MaxSharedMissionValues(size_t textBytes) { return textBytes / 8 + 4096; }

// --- kill lists: one decimal count per class, each followed by a comma ---

std::string EncodeKillList(const int32_t* counts, int classCount);
// Fills `counts` (classCount entries, the rest left 0). Fails for a piece that is not a
// count of 0 or more, for more pieces than classes, or for text not ending in a comma.
bool DecodeKillList(std::string_view text, int32_t* counts, int classCount, std::string& error);

// --- dates: "MM/dd/yyyy HH:mm:ss" ---

std::string SaveDateText(const Date& d);

// --- file names in the data folder ---

// folder + "/DRV_savefile" + slot + ".txt"; nullopt for a negative slot.
std::optional<std::string> SaveSlotPath(int slot);
// A mission name reduced to letters, digits and a few plain marks, never starting with a
// dot, never empty and at most MAX_MISSION_FILE_NAME bytes, so it cannot name a hidden
// file or a place outside the data folder.
constexpr size_t MAX_MISSION_FILE_NAME = 100;
std::string SafeMissionFileName(std::string_view missionName);
// folder + "/" + the safe name + ".dvm".
std::string MissionFilePath(std::string_view missionName);
// Exactly five ASCII letters or digits.
bool IsValidShareCode(std::string_view code);
// folder + "/download_" + code + ".dvm"; nullopt for a code that is not valid.
std::optional<std::string> DownloadFilePath(std::string_view code);
// "New Mission yyyy-MM-dd HH:mm:ss", on a 24-hour clock.
std::string DefaultMissionName(const Date& now);
// The local clock, to the second.
Date LocalNow();

// --- what the front end reads ---

// The label of save slot n in the slot list. `campaignTitle` turns a campaign key into the
// name shown (the key itself when not given).
std::string SaveSlotLabel(int slot,
                          const std::function<std::string(const std::string&)>& campaignTitle = {});

// A slot's label with whether it holds a game that can be continued. Validity is decided by
// how the file read, never by the label's words, so a mission of any name stays playable.
struct SaveSlotDetails {
  std::string Label;
  bool Valid = false;
};
SaveSlotDetails ReadSaveSlot(
    int slot, const std::function<std::string(const std::string&)>& campaignTitle = {});

struct DownloadResult {
  bool Ok = false;
  std::string Message;  // shown to the player
};
// A downloaded mission: kept as download_<code>.dvm, unchanged, when it reads as a record.
DownloadResult StoreDownloadedMission(std::string_view code, const std::string& text);

// --- saving and loading a game ---

struct SaveResult {
  bool Ok = false;
  std::string Path;
  std::string Error;  // empty when Ok: the whole story, the path included, for the log
  SaveFault Fault = SaveFault::None;
};

// The record of the game in progress, as the end of a turn saves it; `modified` is the
// clock time written as DateModified. Gives every written task force of a scheduled group
// its number from -101 down as its Index, so its ships can name it.
SaveFile BuildSaveFile(GameLogic& game, const Date& modified);

// GameLogic::SaveGame with its outcome: the record written whole to the game's slot through
// a temporary file, so a failed write leaves the slot's previous file as it was.
SaveResult SaveGameToSlot(GameLogic& game);

struct LoadResult {
  bool Ok = false;
  std::string Error;  // empty when Ok
  // The failure was the reader's own, not the record's: a campaign map the record names
  // rightly could not be read (say, the process is short of descriptors). The record may be
  // good; the sharing service answers it as its own fault.
  bool OwnFault = false;
};

// What every reader of a game or mission refuses before the record goes near a game: a value
// outside its range or a text past its limit (SaveFileLimitsProblem), or a Date that does not
// read; "" when there is neither. Reads only `f`, so any thread may run it.
std::string SaveFileRecordProblem(const SaveFile& f);
// The same with its kind (BadDate for the date) and the value it concerns.
RecordProblem SaveFileRecordFault(const SaveFile& f);

// Loads a saved game or mission from its text into `game`. The whole record is checked
// first, against the catalogues and the campaign's own locations; a record that fails
// leaves the game as it was and says why.
LoadResult LoadSaveText(GameLogic& game, std::string_view text);
// Whether a text would load, checked exactly as LoadSaveText checks it (its campaign's map read
// from the map folder), with no game touched: how a record from outside is vetted before it is
// kept.
LoadResult CheckSaveText(std::string_view text);
// Whether a text may be shared as a mission: a mission record (not a saved game) that passes
// CheckSaveText. The game checks this before an upload and after a download, and the sharing
// service before it stores an upload, so all three give the same verdict. The record read is
// given back in `record` when the text passes. Its parse builds at most
// MaxSharedMissionValues(text.size()) values.
LoadResult CheckSharedMission(std::string_view text, SaveFile* record = nullptr);

}  // namespace ironstrait

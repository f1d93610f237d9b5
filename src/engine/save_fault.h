#pragma once
// Why a save was not made, in the words the player is told it. The log keeps the whole story
// (the path, the system's reason); the alert says only what a player can act on, in one line
// that fits the map's width.
#include <string>
#include <string_view>

namespace ironstrait {

enum class SaveFault {
  None,
  NoSlot,          // the slot number names no file
  FolderInTheWay,  // a folder stands where the slot file goes
  FolderMissing,   // the data folder is missing, or is not a folder
  NotWritable,     // the folder (or the disk) may not be written
  DiskFull,        // no space left, or the player's quota used up
  TooLarge,        // past the most a save holds, or past a file-size limit
  BadValue,        // the game holds a value a save cannot keep
  Other,           // the disk refused it some other way
};

// The fault of a failed write, from the system's code of it (Files::WriteAllText's).
SaveFault WriteFault(int errorNumber);

// The reason in the player's words: "the disk is full", "its folder is read-only". The game's
// save, the editor's and a download that cannot be kept all tell it in these words.
std::string_view SaveFaultWords(SaveFault fault);

// The start of the alert a failed save posts; the reason follows in the player's words.
inline constexpr std::string_view SAVE_FAILED_ALERT = "Game not saved: ";
// What the player is told of a failed save: "Game not saved: the disk is full".
std::string SaveFailedAlert(SaveFault fault);

// The mission editor's Save tells a mission it could not write the same way, in the words
// the editor's alert has room for beside the map: "Not saved: its folder is read-only".
inline constexpr std::string_view MISSION_NOT_SAVED_ALERT = "Not saved: ";
std::string MissionNotSavedAlert(SaveFault fault);

}  // namespace ironstrait

#pragma once
// What is wrong with a saved game or mission file, as the readers find it: a kind, the value it
// concerns, and the whole story for the log. What a player is told is chosen by the kind and
// the value alone (MissionFaultText), never by the message's words, so a message may be
// reworded, here or in the JSON library, without changing what a player reads.
#include <string>

namespace ironstrait {

enum class RecordFault {
  None,
  Unreadable,  // the file could not be read: missing, not a file, or the system refused
  TooLarge,    // larger than a file may be, or a text longer than its limit
  CutShort,    // the text stops before its end
  NotRecord,   // not JSON, not one object, or a value of the wrong kind: a file of another kind
  OutOfRange,  // a value outside its range, or one the game has no such thing for
  BadDate,     // the start date does not read
};

struct RecordProblem {
  RecordFault Kind = RecordFault::None;
  // The value it concerns as the message names it ("Divisions[2].Experience", "Date"); ""
  // when the fault is the whole file's.
  std::string Field;
  std::string Message;  // for the log: "Divisions[2].Experience: 250 is outside -20 to 200"
  bool Ok() const { return Kind == RecordFault::None; }
};

}  // namespace ironstrait

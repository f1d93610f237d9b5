/*
 * Stores a template's slots and finds templates by exact name, scanning the catalogue in row
 * order, so a later row with a repeated name cannot be reached this way.
 */
#include "world/task_force_type.h"

#include <utility>

#include "catalogues/naval/task_force_dictionary.h"

namespace ironstrait {

// Counts and classes arrive in pairs; the same index in both arrays must keep meaning one slot.
TaskForceType::TaskForceType(std::string Name, int Team, int Nationality, int ShipCount1,
                             int ShipClass1, int ShipCount2, int ShipClass2, int ShipCount3,
                             int ShipClass3, int IntroDate, int OutroDate)
    : Name(std::move(Name)),
      ShipCount{ShipCount1, ShipCount2, ShipCount3},
      ShipClass{ShipClass1, ShipClass2, ShipClass3},
      Team(Team),
      Nationality(Nationality),
      IntroDate(IntroDate),
      OutroDate(OutroDate) {}

const TaskForceType* TaskForceType::GetTaskForceTypeByName(std::string_view TypeName) {
  for (const TaskForceType* row : TaskForceDictionary::TFType) {
    if (row->Name == TypeName) return row;
  }
  return nullptr;
}

}  // namespace ironstrait

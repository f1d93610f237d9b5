#pragma once
// One task-force template: up to three slots of (count, hull class) for one nation
// within a span of months. Task forces built from it are saved with its name.
#include <array>
#include <string>
#include <string_view>

namespace ironstrait {

class TaskForceType {
 public:
  std::string Name;
  // Three slots always; a slot whose class is WarshipType::NONE has no ships.
  std::array<int, 3> ShipCount{0, 0, 0};
  std::array<int, 3> ShipClass{-1, -1, -1};
  int Team = 0;
  int Nationality = 0;
  // First month number in which the template may be drawn, and the first in which it
  // may no longer be.
  int IntroDate = 0;
  int OutroDate = 0;

  TaskForceType(std::string Name, int Team, int Nationality, int ShipCount1, int ShipClass1,
                int ShipCount2, int ShipClass2, int ShipCount3, int ShipClass3, int IntroDate,
                int OutroDate);

  // The first template of the catalogue whose name equals `TypeName`; null, silently,
  // when none does.
  static const TaskForceType* GetTaskForceTypeByName(std::string_view TypeName);
};

}  // namespace ironstrait

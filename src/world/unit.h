#pragma once
// The common part of every force on the map: divisions, squadrons and task forces. A plain
// object with public fields; the kinds add their own fields and override nothing.
#include <optional>
#include <string>
#include <vector>

namespace ironstrait {

class Location;
class Order;

class Unit {
 public:
  static constexpr int STATUS_NORMAL = 0;
  static constexpr int STATUS_SURRENDERED = 1;

  // Impact factors combat passes to Division::MoraleLossFromCasualties.
  static constexpr float MORALE_LOSS_COMBAT = 0.05f;
  static constexpr float MORALE_LOSS_BOMBARDMENT = 0.05f;
  static constexpr float MORALE_LOSS_AIRSTRIKE = 0.05f;

  std::string Name = "New Division";
  int Team = 0;
  int Nationality = 0;
  float Experience = 0;
  ironstrait::Location* Location = nullptr;  // owned by the location registry
  ironstrait::Order* Order = nullptr;        // owned by the turn engine's order table
  // Slot in the registry table of its kind; -1 while in no slot.
  int Index = -1;
  int Status = STATUS_NORMAL;
  bool Exists = true;
  // News published on arrival as a reinforcement; unset, "" or " " mean none.
  std::optional<std::string> ArrivalMessage;
  // The route of the current move as the path finder gave it; the unit owns the list.
  // Unset when the move needed no route search.
  std::optional<std::vector<ironstrait::Location*>> tempPath;

  Unit() = default;

  void SetIndex(int i) { Index = i; }

  // True when the arrival message is worth publishing: set, and neither "" nor " ".
  bool HasArrivalNews() const;
};

}  // namespace ironstrait

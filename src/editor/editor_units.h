#pragma once
// The editor's unit commands: storing new units in the editor's own tables, adding a unit of a
// chosen type, moving, deleting and duplicating the ticked units, and filling the included map
// with random forces. Ships also live in the global ship list, which the mission file reads.
#include <functional>
#include <string>
#include <vector>

#include "editor/mission_file.h"

namespace ironstrait {

class Division;
class Location;
class Ship;
class Squadron;
class TaskForce;
class TaskForceType;

class EditorUnits {
 public:
  // The editor's tabs that list units.
  static constexpr int TAB_GROUND = 1;
  static constexpr int TAB_AIR = 2;
  static constexpr int TAB_SEA = 3;

  EditorUnits(MissionContent& mission, std::function<void(const std::string&)> postAlert)
      : m(mission), PostAlert(std::move(postAlert)) {}

  // Each takes the first empty slot and returns the unit, or nullptr when refused or full.
  Division* AddDivision(Division* d);
  Squadron* AddSquadron(Squadron* s);
  TaskForce* AddTaskForce(Location* l, const TaskForceType* t, int Nationality);
  Squadron* AddCarrierSquadron(Ship* Host);
  // Random units of a fitting nation at a location (-1: the location decides).
  Division* AddDivision(Location* l, int Nationality);
  Squadron* AddSquadron(Location* l, int Nationality);
  TaskForce* AddTaskForce(Location* l, int Nationality);

  // The add button: a unit of the tab's kind at `base` for nation `n`, from the type entry's
  // text ("12. Infantry Division", an aircraft class name or "Any", a template name).
  void AddUnit(int tab, int n, const std::string& entry, Location* base);

  // The ticked units of a tab, by slot.
  void Move(int tab, const std::vector<int>& ticked, Location* to);
  void Delete(int tab, const std::vector<int>& ticked);
  void Duplicate(int tab, const std::vector<int>& ticked, Location* base);

  void AddRandomLandUnits();
  void AddRandomAirUnits();
  void AddRandomNavalUnits();

  void PrintShipList() const;

  // One entry of a tab's unit list: the unit's slot and its second line.
  struct ListEntry {
    int Slot = -1;
    int Team = 0;
    std::string ArrivalLine;  // "Arrives " and the month, or "Present at mission start"
  };
  // The units of the tab's kind at `base`, Allied ones first, each team in slot order.
  std::vector<ListEntry> ListAt(int tab, const Location* base) const;
  // The entries of the unit-type dropdown for the tab and nation; none on other tabs.
  std::vector<std::string> UnitTypeEntries(int tab, int nation) const;

 private:
  int Date() const { return m.Settings.DateInt; }
  std::vector<Location*> Included() const;
  // The nation a location form uses, or -1 when the location refuses one.
  static int NationFor(const Location* l, int Nationality);

  MissionContent& m;
  std::function<void(const std::string&)> PostAlert;
};

}  // namespace ironstrait

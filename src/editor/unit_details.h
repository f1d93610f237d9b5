#pragma once
// The editor's unit-details panel, headless: what the panel shows for one unit of the
// editor's tables, and every field edit written into the unit at once. A task force shows one
// row per ship (name, class, remove) and a row that adds a ship. Men, vehicles and guns are
// held within what a saved game may hold, so a written mission always loads.
#include <string>
#include <vector>

#include "editor/mission_file.h"

namespace ironstrait {

class AircraftType;
class Division;
class Squadron;
class TaskForce;
class Unit;
class WarshipType;

class UnitDetails {
 public:
  explicit UnitDetails(MissionContent& mission) : m(mission) {}

  struct ShipRow {
    std::string Name;
    int ClassEntry = 0;  // position in ClassEntries
  };
  // What the panel shows; refreshed by Open.
  struct Panel {
    std::string Name;
    float Experience = 0;
    std::string ArrivalMessage;
    float ArrivalSlider = 0;
    std::string ArrivalLabel;
    // Division.
    std::vector<std::string> DivisionTypeEntries;
    int DivisionTypeEntry = 0;
    std::string Men, Vehicles, Guns;
    // Squadron: the entries of SqnAcTypeDropdownList.
    std::vector<std::string> AircraftEntries;
    int AircraftEntry = 0;
    // Task force.
    std::vector<std::string> ClassEntries;
    std::vector<ShipRow> Ships;
  };

  Unit* SelectedUnit = nullptr;
  // The selected unit by kind; one of them is SelectedUnit, the others are null.
  Division* SelectedDivision = nullptr;
  Squadron* SelectedSquadron = nullptr;
  TaskForce* SelectedTaskForce = nullptr;
  std::vector<const AircraftType*> SqnAcTypeDropdownList;
  Panel panel;

  void OpenUnitDetails(Division* target);
  void OpenUnitDetails(Squadron* target);
  void OpenUnitDetails(TaskForce* target);
  void CloseUnitDetails();

  // Field setters; each returns the label text where the panel shows one.
  void SetUnitName(const std::string& text);
  std::string SetUnitXP(float value);
  void SetUnitNationality(int nation);
  void SetUnitArrivalDate(float value);
  void SetUnitArrivalMessage(const std::string& text);
  void SetDvnType(const std::string& entry);
  // Whole numbers only; other text changes nothing. Held at 0 or more, and at most what a
  // division may hold in a saved game.
  void SetUnitMen(const std::string& text);
  void SetUnitVehicles(const std::string& text);
  void SetUnitGuns(const std::string& text);
  std::string SetUnitMorale(float value);
  std::string SetUnitEntrenchment(float value);
  void SetUnitAIStatic(bool on);
  std::string SetSqnStrength(float value);
  void SetSqnAcType(int position);

  // Ship rows.
  void SetShipName(int index, const std::string& name);
  void SetShipType(int index, const std::string& entry);
  void RemoveShipFromTaskforce(int index);
  void AddShipToTaskforce();

  // "Name DD": a warship class's entry.
  static std::string ClassEntry(const WarshipType& w);

 private:
  int* ArrivalSlot();
  // The common part of opening: selects the unit and fills the shared fields.
  void Select(Unit* target, Division* d, Squadron* s, TaskForce* t);
  // Opens the selected unit again, as after a ship change.
  void Reopen();
  void ShowArrival();
  MissionContent& m;
};

}  // namespace ironstrait

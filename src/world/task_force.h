#pragma once
// The naval unit: a group of ships that moves, fights and takes orders as one. Built from
// explicit classes, from existing ships, or filled from a template by nation and date; the
// aggregates over its ships are walked afresh on every call.
#include <string>
#include <vector>

#include "world/task_force_type.h"
#include "world/unit.h"
#include "world/warship_type.h"

namespace ironstrait {

class Ship;

class TaskForce : public Unit {
 public:
  // Class draws per ship when filling a template slot; from draw RETIRED_CLASS_DRAW on a
  // retired class is taken too, so an old template still finds ships.
  static constexpr int CLASS_DRAWS = 600;
  static constexpr int RETIRED_CLASS_DRAW = 400;
  // Early draws for a further ship of a slot that may repeat the slot's last class.
  static constexpr int REPEAT_CLASS_DRAWS = 9;
  static constexpr int RANDOM_SHIP_DRAWS = 100;
  // Range of a task force without ships, and the reach an oiler adds.
  static constexpr float NO_SHIP_RANGE = 100000.0f;
  static constexpr float OILER_RANGE = 2500.0f;

  // The ships in the order they were added; a ship that sinks leaves the list. Ships live
  // in the registry's arena; the list only refers to them.
  std::vector<Ship*> Ships;
  // The template it was generated from; null for explicit classes, existing ships, merged
  // and split task forces.
  const TaskForceType* Type = nullptr;

  // An empty task force, named "New Division" until its maker names it.
  TaskForce(ironstrait::Location* loc, int Nationality);
  // Explicit classes with counts; no template.
  TaskForce(std::string Name, ironstrait::Location* loc, int Nationality, WarshipType* Type1,
            int Count1, WarshipType* Type2, int Count2, WarshipType* Type3, int Count3);
  // Explicit classes with counts, remembering the template they stand for.
  TaskForce(std::string Name, ironstrait::Location* loc, int Nationality, const TaskForceType* Type,
            WarshipType* Type1, int Count1, WarshipType* Type2, int Count2, WarshipType* Type3,
            int Count3);
  // Existing ships (the named ships of the orders of battle), registered in order.
  TaskForce(std::string Name, ironstrait::Location* loc, int Nationality,
            const std::vector<Ship*>& TFShips);
  // A random template of the nation at Date, at partial strength, named from its ships.
  TaskForce(ironstrait::Location* loc, int Nationality, int Date);
  // The template at full strength, named from its ships.
  TaskForce(ironstrait::Location* loc, int Nationality, int Date, const TaskForceType* Type);
  // The template at full strength, with the given name.
  TaskForce(std::string Name, ironstrait::Location* loc, int Nationality, const TaskForceType* Type,
            int Date);

  void SetTeam(int newTeam) { Team = newTeam; }
  // Adds num new ships of one class, each registered before the next is built.
  void AddShips(WarshipType* Type, int num);

  float AAStrength() const { return 0; }
  int TotalShipCount() const { return static_cast<int>(Ships.size()); }
  float TotalGunPower() const;
  float TotalAAPower() const;
  float TotalASWPower() const;
  float TotalTorpedo() const;
  float TotalTonnage() const;
  // The slowest ship's speed; 1000 without ships.
  float MaxSpeed() const;
  // The shortest ship range in km (100000 without ships), longer by 2500 with an oiler of
  // the team at the location.
  float Range(int OilersAvailable) const;
  int AirWingCapacity() const;
  // True when every ship is a submarine, and for a task force without ships.
  bool SubmarineGroup() const;
  bool HasOiler() const;
  bool HasMinelayer() const;
  bool HasMineSweeper() const;
  bool HasBattleship() const;
  int MidgetSubsCarried() const;
  // The lowest ship supply; 999 without ships.
  float MinimumSupplyLevel() const;
  // Name of a random ship (with ASW, an anti-submarine one); "unknown ship" when 100
  // draws find none, "none" when there is no ship to draw. Torpedo changes nothing.
  std::string GetRandomShip(bool ASW, bool Torpedo) const;
  // A random ship that carries aircraft; null after 100 misses or without ships.
  Ship* GetRandomCarrier() const;
  // Hitpoints left over hitpoints of the afloat ships: 1 undamaged; 0 with none afloat.
  float DamagePercentage() const;

  // --- generation and naming ---

  // A generic name by template ("Destroyer Division 42"); t may be null.
  void SetRandomName(const TaskForceType* t);
  // A name from the mix of the ships; one ship lends its own name.
  void GenerateNameFromShips();
  // Draws a template of the nation at Date and fills it at partial strength.
  void SetRandomTaskForceType(int Date);
  // Fills the task force from template t.
  void InitialiseTaskForce(const TaskForceType* t, int Date, bool FullStrength);
  // Whether template t can yield a ship at Date: some class fits one of its used slots.
  static bool IsTaskForceViable(const TaskForceType* t, int Date);

 private:
  // Whether class W may fill slot `slot` of template t at Date. With allowRetired the
  // class may have left service (the late draws of a slot take such classes).
  static bool ClassFits(const WarshipType& W, const TaskForceType& t, int slot, int Date,
                        bool allowRetired);
  void Place(ironstrait::Location* loc, int nationality);
  // Builds and registers num ships of one class; the placeholder class is reported only
  // when asked.
  void BuildShips(WarshipType* Type, int num, bool reportPlaceholder);
};

}  // namespace ironstrait

#pragma once
// The unit registry of the game screen: every division, squadron and task force in play
// sits in one slot of three fixed-length tables, and its slot number is its Index. The
// registry also holds the campaign's starting units until the screen starts, the
// scheduled reinforcements, the global list of every ship created, and the arena that
// keeps every unit and ship alive for the whole game.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "world/game_limits.h"
#include "world/reinforcement_group.h"

namespace ironstrait {

class Division;
class GameInProgress;
class Location;
class LocationManager;
class Ship;
class Squadron;
class TaskForce;
class TaskForceType;
class WarshipType;

class UnitManager : public Component {
 public:
  // Fields in declaration order.
  LocationManager* lman = nullptr;
  GameInProgress* game = nullptr;
  // Slot tables; nullptr is a free slot. Loops run to the table's size().
  std::vector<Division*> dvn;
  std::vector<Squadron*> sqn;
  std::vector<TaskForce*> tf;
  // Scheduled arrivals; unset after InitialiseUnits. The registry touches no field of them.
  std::optional<std::vector<ReinforcementGroup>> Reinforcements;
  // Every ship registered since the last ResetWarships, in registration order; a ship's
  // Index is its position. Sunk ships stay in it.
  static inline std::vector<Ship*> Ships;
  // Slot counts. They also size every per-slot table of the other subsystems, and a loaded
  // game gets tables of the same length: the loader refuses a file whose units present from
  // the start do not fit them (GameLimits::UNIT_SLOTS).
  static inline int MAX_DVNS = GameLimits::UNIT_SLOTS;
  static inline int MAX_SQNS = GameLimits::UNIT_SLOTS;
  static inline int MAX_TFS = GameLimits::UNIT_SLOTS;
  // What the last build of the campaign's order of battle could not read or build, one line
  // each, so that the player is told a force is missing.
  std::vector<std::string> ScenarioErrors;
  // The campaign's starting units, built but not in slots yet, in registration order.
  std::vector<Division*> StartDivision;
  std::vector<Squadron*> StartSquadron;
  std::vector<TaskForce*> StartTaskForce;
  // The highest slot an add operation has filled; they never fall while the registry
  // lives. A draw "below the count" must use the Random*Slot helpers, which include it.
  int DvnCount = 0;
  int SqnCount = 0;
  int TfCount = 0;
  SceneObject* MapObject = nullptr;

  // New empty slot tables of the current slot counts; counts at 0.
  UnitManager();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UnitManager>(*this); }

  // The screen-start step (the game session runs it once a new game is set up): registers the
  // opening forces (or fills a sandbox) and resets the intelligence levels.
  void StartUnits();

  // --- set-up and slots ---

  // Empties the slot tables (new tables of the slot counts), drops the reinforcements, clears
  // the ship list and the start lists. The counts keep their values.
  void InitialiseUnits();

  // The lowest free slot; each returns the unit, or nullptr when it is null or the table
  // is full (silently).
  Division* AddDivision(Division* d);
  // Refuses (silently) a squadron still of the placeholder aircraft type.
  Squadron* AddSquadron(Squadron* s);
  // Refuses a task force without ships; embarks its ships' air groups, then takes a slot.
  // A full task-force table refuses it before any air group is made.
  TaskForce* AddTaskForce(TaskForce* t);
  // One squadron of Host's air group, built by the air-group rule and placed in a slot.
  Squadron* AddCarrierSquadron(Ship* Host);

  // Random units of a fitting nation at a location (Nationality -1: the location decides).
  Division* AddDivision(Location* l, int Nationality);
  Squadron* AddSquadron(Location* l, int Nationality);
  TaskForce* AddTaskForce(Location* l, int Nationality);

  TaskForce* AddMidgetSubTaskForce(Location* l, int Nationality, int Quantity);
  // One task force per ship, each in a free slot; a ship that finds no free slot stays in t.
  void SplitTaskForce(TaskForce* t);

  // Taking a unit out of play: its slot is cleared, Exists becomes false and it loses its
  // order; its Index is kept. A unit found in no slot is still marked as out of play.
  void RemoveDivision(Division* d);
  void RemoveSquadron(Squadron* s);
  void RemoveTaskForce(TaskForce* t);

  // A load: new empty tables of the slot counts, which the loader has checked the file's
  // units present from the start fit.
  void PrepareLoadedTables();
  // After a load has written its units into the slots: each count becomes the highest
  // occupied slot of its table (0 for an empty table).
  void RecountAfterLoad();

  // A slot drawn uniformly from 0 to the count - 1, within the table. The highest filled
  // slot, which the count names, is left out. -1, with no draw made, when the range is empty
  // (a count of 0).
  int RandomDivisionSlot() const;
  int RandomSquadronSlot() const;
  int RandomTaskForceSlot() const;

  // --- look-ups ---

  // The first class row named exactly Name; an error line and nullptr when none is.
  WarshipType* GetShipType(const std::string& Name) const;
  static const TaskForceType* GetTaskForceType(const std::string& Name);

  // --- the global ship list ---

  // s->Index = the list's count; s is appended. A null ship is ignored.
  static void AddShip(Ship* s);
  // Every class's ship counter to 0, the list emptied, then "Cleared ship list. Count: 0".
  static void ResetWarships();

  // --- the arena ---

  // Units and ships are never freed during a game: whoever builds one hands it to the
  // arena, which keeps it until ResetStatics, and uses the plain pointer everywhere.
  template <class T, class... Args>
  static T* New(Args&&... args) {
    return Keep(std::make_unique<T>(std::forward<Args>(args)...));
  }
  static Division* Keep(std::unique_ptr<Division> d);
  static Squadron* Keep(std::unique_ptr<Squadron> s);
  static TaskForce* Keep(std::unique_ptr<TaskForce> t);
  static Ship* Keep(std::unique_ptr<Ship> s);

  // Program-start values: slot counts GameLimits::UNIT_SLOTS, ship list empty, arena freed.
  static void ResetStatics();

 private:
  void StartSandbox();
  void StartCampaign();
  void RegisterStartingUnits();
  void AddRandomGarrisons();
  void ApplyCampaignChanges();
  void StrikeCarriers1942();
  // Index of the lowest free slot of a table, or -1.
  template <class T>
  static int FreeSlot(const std::vector<T*>& table) {
    for (size_t i = 0; i < table.size(); i++)
      if (!table[i]) return static_cast<int>(i);
    return -1;
  }
  bool HasFreeTaskForceSlot() const;
  // Takes the lowest free task-force slot, with the "Not enough TF slots!" error when none.
  TaskForce* PlaceTaskForce(TaskForce* t);
  void EmbarkAirGroups(TaskForce* t);
};

}  // namespace ironstrait

#pragma once
// A sea theatre in miniature for the sea phase: the registry game with warship classes made
// to measure, fleets, troops and squadrons placed in their slots, orders written straight
// into the order table with the path they follow, and this turn's fresh reports.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/sea_phase.h"
#include "engine/order.h"
#include "registry_game.h"
#include "world/warship_type.h"

namespace ironstrait {

class Division;
class Ship;
class Squadron;
class TaskForce;

namespace testing {

// The fields of a warship class the sea phase reads; everything else comes from a
// catalogue row.
struct ShipClass {
  int Class = WarshipType::DESTROYER;
  int Nationality = 0;  // Nations::JAPAN
  float Tonnage = 2000;
  float GunPower = 0;
  float Torpedo = 0;
  float ASW = 0;
  float Hitpoints = 1000;
  float Speed = 30;
  bool Submarine = false;
  int Crew = 200;
  int Mines = 0;
  int MidgetSubmarines = 0;
  int IntroDate = 480;
  std::string Armament = "6x5\"";
};

class SeaGame : public RegistryGame {
 public:
  explicit SeaGame(int date = JUNE_1943, uint64_t seed = 7);

  // Numbers the places (Initialise) and makes this turn's reports.
  void Begin();
  void NewReports();
  AAR& Report(const Location* l);

  WarshipType* Class(const ShipClass& c);
  // A task force of one ship per class, in a registry slot; named "Force N" by default.
  TaskForce* Fleet(Location* l, int nationality, const std::vector<WarshipType*>& classes,
                   const std::string& name = "");
  Division* Troops(Location* l, int nationality, int men, int tanks = 0, int guns = 0,
                   const std::string& name = "");
  Squadron* Aircraft(Location* l, int nationality, int strength);

  // An order in the first free slot of the table; the unit takes it and the path.
  Order* Give(Unit* u, Location* target, int type, const std::vector<Location*>& path = {});

  SeaPhase& Phase();

 private:
  std::deque<WarshipType> classes_;
  std::vector<std::unique_ptr<Order>> orders_;
  std::unique_ptr<SeaPhase> phase_;
  int fleets_ = 0;
};

// The log split into its lines.
std::vector<std::string> LogLines(const AAR& R);
// Number of log lines of the report equal to `line`.
int CountLines(const AAR& R, const std::string& line);
bool HasHistory(const AAR& R, const std::string& line);

}  // namespace testing
}  // namespace ironstrait

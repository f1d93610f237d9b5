/*
 * Builds a small sea theatre on top of the registry game and hands tests pointers to its units,
 * orders and reports. Places must be numbered before reports are made or looked up, because a
 * report is found by its place's index. Fleets, troops and aircraft have their fields set first
 * and are then registered in their slots. Warship classes and orders stay owned by the fixture, so
 * the pointers handed out last as long as it does.
 */
#include "sea_game.h"

#include <algorithm>
#include <sstream>

#include "catalogues/naval/ship_dictionary.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"

namespace ironstrait::testing {

SeaGame::SeaGame(int date, uint64_t seed) : RegistryGame(date, seed) {
  // The English texts the reports use for the sides and landings.
  LocalisationManager texts;
  texts.texts.assign(LocalisationManager::TEXT_COUNT, nullptr);
  texts.SetLanguage();
}

void SeaGame::Begin() {
  Initialise();
  NewReports();
}

// Makes one report per place in the order of the location list, which is what lets Report index by
// LocationManagerIndex. Clearing the list destroys the old reports, so references taken from
// Report before this call dangle. The defending team is the holder at this moment; a place that
// changes hands later needs a new call.
void SeaGame::NewReports() {
  game.LocationAAR.clear();
  for (Location* l : map.lman->location) {
    auto R = std::make_unique<AAR>(l);
    R->DefendingTeam = l->Team;
    game.LocationAAR.push_back(std::move(R));
  }
}

AAR& SeaGame::Report(const Location* l) {
  return *game.LocationAAR[static_cast<size_t>(l->LocationManagerIndex)];
}

// The classes live in a deque because push_back there leaves earlier elements in place, so
// pointers already held by ships stay valid.
WarshipType* SeaGame::Class(const ShipClass& c) {
  // A copy of a real row keeps a valid catalogue position for the loss tables.
  classes_.push_back(*ShipDictionary::ShType[1]);
  WarshipType& w = classes_.back();
  w.Class = c.Class;
  w.Nationality = c.Nationality;
  w.Team = Nations::GetTeam(c.Nationality);
  w.Tonnage = c.Tonnage;
  w.GunPower = c.GunPower;
  w.Torpedo = c.Torpedo;
  w.ASW = c.ASW;
  w.Hitpoints = c.Hitpoints;
  w.Speed = c.Speed;
  w.Submarine = c.Submarine;
  // ShipClass has no such field, so the copied row's value would otherwise remain.
  w.SquadronCapacity = 0;
  w.Crew = c.Crew;
  w.Mines = c.Mines;
  w.MidgetSubmarines = c.MidgetSubmarines;
  w.IntroDate = c.IntroDate;
  w.ArmamentDescription = c.Armament;
  return &w;
}

TaskForce* SeaGame::Fleet(Location* l, int nationality, const std::vector<WarshipType*>& classes,
                          const std::string& name) {
  std::vector<std::pair<WarshipType*, std::string>> ships;
  for (size_t i = 0; i < classes.size(); i++)
    ships.push_back({classes[i], "Ship " + std::to_string(fleets_) + "." + std::to_string(i)});
  TaskForce* t = NewTaskForce(l, nationality, ships);
  t->Name = name.empty() ? "Force " + std::to_string(fleets_) : name;
  // Counts named forces too, which keeps ship names distinct: the first fleet has Ship 0.0 and
  // Ship 0.1, the next starts at Ship 1.0.
  fleets_++;
  if (t->Ships.empty()) {
    // The registry refuses an empty force; a test of one places it by hand.
    for (size_t i = 0; i < registry.tf.size(); i++)
      if (!registry.tf[i]) {
        registry.tf[i] = t;
        t->Index = static_cast<int>(i);
        break;
      }
    return t;
  }
  return registry.AddTaskForce(t);
}

Division* SeaGame::Troops(Location* l, int nationality, int men, int tanks, int guns,
                          const std::string& name) {
  Division* d = NewDivision(l, nationality, Nations::GetTeam(nationality));
  d->Strength = men;
  d->Armour = tanks;
  d->Guns = guns;
  d->Experience = 50;
  d->Morale = 80;
  if (!name.empty()) d->Name = name;
  return registry.AddDivision(d);
}

Squadron* SeaGame::Aircraft(Location* l, int nationality, int strength) {
  Squadron* s = NewSquadron(l, nationality, Nations::GetTeam(nationality));
  s->Strength = strength;
  return registry.AddSquadron(s);
}

Order* SeaGame::Give(Unit* u, Location* target, int type, const std::vector<Location*>& path) {
  orders_.push_back(std::make_unique<Order>(u, target, type));
  Order* o = orders_.back().get();
  if (path.empty())
    u->tempPath.reset();
  else
    u->tempPath = path;
  // The place before the last on the path: A, B, C gives B. A path of fewer than two places gives
  // the unit's own location.
  o->Penultimate = path.size() >= 2 ? path[path.size() - 2] : u->Location;
  auto slot = std::find(game.order.begin(), game.order.end(), nullptr);
  if (slot != game.order.end()) *slot = o;
  return o;
}

// Built on the first call and kept, so later calls continue with the same phase object.
SeaPhase& SeaGame::Phase() {
  if (!phase_) phase_ = std::make_unique<SeaPhase>(game);
  return *phase_;
}

// Blank lines inside the log are kept, but a final newline adds no empty line; an empty log gives
// no lines.
std::vector<std::string> LogLines(const AAR& R) {
  std::vector<std::string> lines;
  std::istringstream in(R.GetLog());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CountLines(const AAR& R, const std::string& line) {
  const std::vector<std::string> lines = LogLines(R);
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool HasHistory(const AAR& R, const std::string& line) {
  return std::find(R.HistoryString.begin(), R.HistoryString.end(), line) != R.HistoryString.end();
}

}  // namespace ironstrait::testing

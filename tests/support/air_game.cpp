/*
 * Sets up a small air-phase game whose places, units and reports all hang off one map and one game
 * object. Places are laid down first, then Initialise hands them to the map's registry and makes
 * one report for each. Report and LogCount look a report up by its place's registry number, so
 * they need Initialise to have run. Units are built by the registry's factory and then written
 * into its tables, where orders and combat find them.
 */
#include "air_game.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace ironstrait::testing {

AirGame::AirGame(uint64_t seed) {
  // The map has reset every static already.
  Random::Seed(seed);
  uman = map.AddUnitManager(game);
  game.victory = &victory;
  GameLogic::RANGE_FACTOR = 1.0f;
  GameLogic::PlayerTeam = {1, -1};
  GameLogic::PlayerCount = 1;
  game.date = Date::Make(1943, 6, 15);
  // The same month as game.date, counted as 12 * 43 + 6 = 522. A test that moves one of the two
  // dates has to move the other with it.
  GameLogic::DateStatic = 12 * 43 + 6;
  divisionType_ = std::make_unique<DivisionType>();
  divisionType_->Name = "Test Infantry";
  divisionType_->MovementRadius = 1000;
}

Location* AirGame::Land(const std::string& name, int team) {
  Location* l = map.Add(name, nextX_, 0, team);
  // Land and sea places share this counter, so three calls in a row give x = 0, 300 and 600 km.
  nextX_ += 300;
  l->Name = name;
  l->uman = uman;
  l->Temperature = 20;
  l->WeatherQuality = 70;
  return l;
}

Location* AirGame::Sea(const std::string& name) {
  Location* l = Land(name, 1);
  l->Ocean = true;
  return l;
}

void AirGame::Initialise() {
  map.Initialise();
  for (Location* l : map.lman->location) l->uman = uman;
  NewReports();
}

void AirGame::NewReports() {
  // Clearing destroys the old reports, so a reference obtained from Report does not outlive this
  // call. The new ones follow registry order, which is what lets Report index them by place
  // number.
  game.LocationAAR.clear();
  for (Location* l : map.lman->location) game.LocationAAR.push_back(std::make_unique<AAR>(l));
}

AircraftType* AirGame::Aircraft(const std::string& name, int cls) {
  auto t = std::make_unique<AircraftType>();
  t->Name = name;
  t->Class = cls;
  t->Speed = 0;
  // Far beyond the length of the line of places, so range does not limit a sortie unless the test
  // lowers it.
  t->Range = 100000;
  t->Maneuverability = 0;
  t->Armament = 0;
  t->BombLoad = 0;
  t->Fuel = 8;
  t->Crew = 2;
  t->MaxAltitude = 0;
  t->RequiredBaseLevel = 0;
  aircraft_.push_back(std::move(t));
  // The pointer stays valid when more types are added, because the vector moves only its owning
  // pointers and not the types themselves.
  return aircraft_.back().get();
}

WarshipType* AirGame::Class(int hullClass, float tonnage, float speed, float hitpoints) {
  classes_.push_back(std::make_unique<WarshipType>(
      900, "Test-Class", 0, 0, hullClass, speed, tonnage, 0, "1x5\"", 0, 0, 0,
      hullClass == WarshipType::SUBMARINE, 0, 0, 9999999, 100,
      std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta"}, WarshipType::AIRCRAFTTYPE_ANY,
      0, 0, 0));
  // Set after construction, so the test's number replaces whatever the constructor left there.
  classes_.back()->Hitpoints = hitpoints;
  return classes_.back().get();
}

namespace {
template <class T>
void Place(std::vector<T*>& table, T* u) {
  // Takes the lowest free slot: with 0 and 1 occupied and 2 null, the unit gets Index 2. The table
  // never grows here, so it needs its null slots beforehand, and with none free the unit stays
  // out.
  for (size_t i = 0; i < table.size(); i++)
    if (!table[i]) {
      table[i] = u;
      u->Index = static_cast<int>(i);
      return;
    }
}
}  // namespace

Squadron* AirGame::AddSquadron(const std::string& name, Location* l, int team,
                               const AircraftType* type, int strength, float experience) {
  Squadron* s =
      UnitManager::New<Squadron>(name, l, team == 0 ? 0 : 1, type, strength, experience, true);
  // The constructor was given a nation, 0 for team 0 and 1 for any other, so the caller's team is
  // written separately.
  s->Team = team;
  s->Experience = experience;
  Place(uman->sqn, s);
  return s;
}

Division* AirGame::AddDivision(const std::string& name, Location* l, int team, int men, int tanks,
                               int guns) {
  Division* d = UnitManager::New<Division>(name, l, team == 0 ? 0 : 1, divisionType_.get(), men,
                                           tanks, guns, false, 0.0f);
  d->Team = team;
  d->Morale = 100;
  d->Experience = 50;
  Place(uman->dvn, d);
  return d;
}

TaskForce* AirGame::AddTaskForce(const std::string& name, Location* l, int team,
                                 const std::vector<WarshipType*>& ships) {
  std::vector<Ship*> built;
  for (WarshipType* c : ships) built.push_back(UnitManager::New<Ship>(c, nullptr, "Ship", 20.0f));
  TaskForce* t = UnitManager::New<TaskForce>(name, l, team == 0 ? 0 : 1, built);
  t->Team = team;
  Place(uman->tf, t);
  return t;
}

void AirGame::Order(Unit* u, Location* target, int type) {
  const AddOrderResult r = game.AddOrder(u, target, type);
  // A fatal assertion returns from this method only. The calling test is marked failed but carries
  // on with its next statement.
  ASSERT_TRUE(r.Success) << r.Message;
}

AAR& AirGame::Report(const Location* l) {
  return *game.LocationAAR[static_cast<size_t>(l->LocationManagerIndex)];
}

int AirGame::LogCount(const Location* l, const std::string& text) {
  const std::string& log = Report(l).GetLog();
  int n = 0;
  // Counts matches that do not overlap, so two on one log line count as two. The search moves on
  // by the length of text, which therefore must not be empty.
  for (size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + text.size())) n++;
  return n;
}

}  // namespace ironstrait::testing

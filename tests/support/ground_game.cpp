/*
 * Stages land battles on top of the registry fixture. Places and roads come first, then Begin
 * numbers the places and makes their reports, and after it divisions are added, combat is resolved
 * and the reports are read. The terrain is one shared object, so a test that edits it changes
 * every place at once.
 */
#include "ground_game.h"

#include <memory>

#include "catalogues/air_ground/division_dictionary.h"
#include "combat/ground_combat.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {

// The immobile type is a copy of the catalogue row, so setting its radius to zero leaves the row
// itself unchanged for other divisions.
GroundGame::GroundGame(uint64_t seed)
    : world(RegistryGame::JUNE_1943, seed),
      immobile(*DivisionDictionary::DvnType[US_INFANTRY_ROW]) {
  // The screen's texts ("Axis", "Allied" and the rest), as the game screen loads them.
  LocalisationManager texts;
  texts.texts.assign(LocalisationManager::TEXT_COUNT, nullptr);
  texts.SetLanguage();
  terrain.Name = "Farmland";
  terrain.ID = TerrainDictionary::TerrainID::Farmland;
  immobile.MovementRadius = 0;
  game.TimeIncrement = 2;
  world.victory.TimeIncrement = 2;
}

Location* GroundGame::Place(const std::string& name, int team, int nationality, int size) {
  // Land takes nationality before team, the reverse of this method. Both are ints, so a swap would
  // compile unnoticed.
  Location* l = world.Land(name, nationality, team, size);
  l->LandArea = 400;
  l->Temperature = 20;
  l->WeatherQuality = 70;
  return l;
}

void GroundGame::Road(Location* a, Location* b) { FixtureMap::Land(a, b); }

void GroundGame::Begin() {
  world.Initialise();
  for (int n = 0; n < Nations::NATION_COUNT; n++)
    Nations::DiplomaticStatus[static_cast<size_t>(n)] = Nations::DIPLOMACY_AT_WAR;
  game.LocationAAR.clear();
  for (Location* l : world.map.lman->location) {
    l->Terrain = &terrain;
    auto report = std::make_unique<AAR>(l);
    // Team and weather are copied at this moment. A test that alters a place afterwards must
    // update its report too or call Begin again.
    report->DefendingTeam = l->Team;
    report->Temperature = l->Temperature;
    report->Weather = l->WeatherQuality;
    game.LocationAAR.push_back(std::move(report));
  }
}

Division* GroundGame::Add(Location* at, int nationality, int men, int tanks, int guns, int row,
                          const std::string& name) {
  // The row is independent of nationality: a Japanese division gets the US infantry type unless
  // the caller passes another row.
  const DivisionType* type = DivisionDictionary::DvnType[row];
  // The counter rises only for unnamed divisions, so the first of those is "Division 1" however
  // many named ones came before.
  Division* d =
      UnitManager::New<Division>(name.empty() ? "Division " + std::to_string(++named_) : name, at,
                                 nationality, type, men, tanks, guns, false, 0.0f);
  d->Morale = 80;
  d->Experience = 30;
  d->Entrenchment = 0;
  return world.registry.AddDivision(d);
}

AAR& GroundGame::Report(const Location* l) {
  return *game.LocationAAR[static_cast<size_t>(l->LocationManagerIndex)];
}

void GroundGame::Resolve() { GroundCombat::ResolveLand(game); }

}  // namespace ironstrait::testing

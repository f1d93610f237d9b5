#include "world/aircraft_type.h"

#include <utility>

#include "world/game_settings.h"
#include "world/order.h"

namespace ironstrait {

namespace {

// Only the catalogue row at this position carries the atomic bomb; a copy of its values at
// any other position does not.
constexpr int NUCLEAR_CAPABLE_INDEX = 35;

}  // namespace

AircraftType::AircraftType(int DictionaryIndex, std::string Name, int Nationality, int Team,
                           int Class, int Naval, float Speed, float Range, float Maneuverability,
                           float Armament, float DefensiveArmament, float BombLoad,
                           float TorpedoLoad, int IntroDate, int OutroDate, std::string ArmString,
                           std::string ArmDefString, int crew, bool Prototype, int DeploymentType,
                           int Rockets, int Mines, int Fuel, int MaxSquadronSize, float Rarity,
                           float MaxWeaponCalibre, float MaxAltitude, float RequiredBaseLevel,
                           bool Seaplane)
    : Nationality(Nationality),
      Team(Team),
      Class(Class),
      Naval(Naval),
      Speed(Speed),
      Range(Range),
      Maneuverability(Maneuverability),
      Armament(Armament),
      DefensiveArmament(DefensiveArmament),
      BombLoad(BombLoad),
      TorpedoLoad(TorpedoLoad),
      MaxWeaponCalibre(MaxWeaponCalibre),
      Rockets(Rockets),
      Mines(Mines),
      Fuel(Fuel),
      RequiredBaseLevel(RequiredBaseLevel),
      Seaplane(Seaplane),
      Crew(crew),
      MaxAltitude(MaxAltitude),
      Prototype(Prototype),
      Rarity(Rarity),
      DeploymentType(DeploymentType),
      MaxSquadronSize(MaxSquadronSize),
      IntroDate(IntroDate),
      OutroDate(OutroDate),
      Name(std::move(Name)),
      ArmString(std::move(ArmString)),
      ArmDefString(std::move(ArmDefString)),
      DictionaryIndex(DictionaryIndex) {}

std::string AircraftType::ClassName() const { return ClassName(Class); }

std::string AircraftType::ClassName(int c) {
  if (c == FIGHTER) return "Fighter";
  if (c == DIVE_BOMBER) return "Dive Bomber";
  if (c == TORPEDO_BOMBER) return "Torpedo Bomber";
  if (c == LEVEL_BOMBER) return "Level Bomber";
  if (c == FIGHTER_BOMBER) return "Fighter Bomber";
  if (c == RECON) return "Recon Aircraft";
  // Transports have no class word in lists and reports.
  return "";
}

bool AircraftType::CapableOfMission(int OrderCode) const {
  // Loads qualify only when strictly above zero.
  switch (OrderCode) {
    case Order::ORDER_CAP:
      return Class == FIGHTER || Class == FIGHTER_BOMBER;
    case Order::ORDER_STRIKE:
      return BombLoad > 0 || Armament > 0;
    case Order::ORDER_NAVALSTRIKE:
      return BombLoad > 0 || Armament > 0 || TorpedoLoad > 0;
    case Order::ORDER_STRATEGICBOMBING:
      // A fighter-bomber's bombs do not make it a strategic bomber.
      return Class == DIVE_BOMBER || Class == LEVEL_BOMBER || Class == TORPEDO_BOMBER;
    case Order::ORDER_MERCHANTSTRIKE:
      return Class == RECON;
    case Order::ORDER_KAMIKAZE:
      return true;
    case Order::ORDER_NUCLEARSTRIKE:
      return DictionaryIndex == NUCLEAR_CAPABLE_INDEX;
    case Order::ORDER_LAY_MINES_AIR:
      return Mines > 0;
    default:
      // Rebasing, reconnaissance and every other code are open to all types.
      return true;
  }
}

float AircraftType::ScaledRange() const { return Range * GameInProgress::RANGE_FACTOR; }

}  // namespace ironstrait

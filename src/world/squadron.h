#pragma once
// An air unit: aircraft of one type with their crews, based on a land airfield or embarked
// on a ship. Built at random for a base or a ship, or fully described by the orders of
// battle and loaders; reinforced, rated, named and tallied by the rules here.
#include <array>
#include <string>

#include "world/aircraft_type.h"
#include "world/unit.h"
#include "world/warship_type.h"

namespace ironstrait {

class Ship;
class TaskForce;

class Squadron : public Unit {
 public:
  // Roles of the random type draw.
  static constexpr int ANY_SQUADRON = 0;
  static constexpr int FIGHTER_SQUADRON = 1;
  static constexpr int ATTACKER_SQUADRON = 2;
  // Rejected rarity picks after which the draw takes the first candidate.
  static constexpr int RARITY_DRAW_TRIES = 100;

  int Strength = 20;
  int FuelRemaining = 20;
  const AircraftType* Type = nullptr;  // a catalogue row, never owned
  Ship* Carrier = nullptr;             // the host ship; null on land
  bool Grounded = false;
  bool Upgradeable = true;
  int TotalKills = 0;
  int TotalShipKills = 0;
  std::array<int, AircraftType::AIRCRAFT_TYPE_COUNT> TypeKills{};
  float BombTonnage = 0;
  std::array<int, WarshipType::CLASS_COUNT> ShipKills{};
  int MerchantKills = 0;
  int MerchantTonnage = 0;

  // A random squadron based on land at loc. Experience is accepted and not used: new crews
  // always get their nation's starting experience.
  Squadron(ironstrait::Location* loc, int Nationality, int Date, bool CanBeNaval,
           bool AllowPrototypes, float Experience);
  // A random squadron of the role embarked on Carrier, at its task force's location loc.
  Squadron(ironstrait::Location* loc, int Nationality, int Date, Ship* Carrier, int SquadronType,
           bool AllowPrototypes, float Experience);
  // A described squadron; a negative Experience asks for the starting experience.
  Squadron(std::string Name, ironstrait::Location* loc, int Nationality, const AircraftType* Type,
           int Strength, float Experience, bool Upgradeable);

  void SetRandomType(int Date, const Ship* HostShip, int SquadronType, bool CanBeNaval,
                     bool AllowPrototypes);
  void InitialiseSquadron(const AircraftType* t, bool CarrierBased);
  void SetRandomName(const AircraftType* t, bool CarrierBased);
  // Adds aircraft up to the size limit and dilutes the experience; returns the aircraft added.
  int Reinforce(int BaseSize, int TeamIndustryScore, float TimeIncrement);
  float AAStrength() const;
  bool InTaskForce(const TaskForce* t) const;
  std::string GetExperienceString() const { return GetExperienceString(Experience, true); }
  static std::string GetExperienceString(float e, bool show_raw);
  float GetExperienceModifier() const { return Experience / 200.0f + 0.9f; }
  float GetFlakModifier() const;
  void AddExperience(int e);
  void AddKill(const AircraftType& KillType);
  void AddKill(const WarshipType& KillType);
  void SetTeam(int newTeam) { Team = newTeam; }

 private:
  void Place(ironstrait::Location* loc, int nationality);
  // The size limit: the type's, and aboard a ship also the host class's.
  int SizeLimit() const;
};

}  // namespace ironstrait

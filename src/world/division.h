#pragma once
// A ground unit: men, tanks and guns of one division type standing at a location. Built at
// random for a nation and month, or fully described by the orders of battle and loaders;
// refilled, rated and described by the rules here.
#include <string>

#include "world/division_type.h"
#include "world/unit.h"

namespace ironstrait {

class Division : public Unit {
 public:
  static constexpr float SUPPLY_CAP = 2000.0f;
  // The campaign's reach of a sea-transport move; the campaign set-up overwrites it.
  static inline float SEA_TRANSPORT_RANGE = 3500.0f;
  static constexpr float AIRBORNE_TRANSPORT_RANGE = 1200.0f;
  // Rejected picks after which the random type draw gives up and takes the placeholder.
  static constexpr int TYPE_DRAW_TRIES = 100;

  int Strength = 10000;
  int Armour = 0;
  int Guns = 0;
  float Entrenchment = 0;
  float Morale = 100;
  bool AIStatic = false;
  float Supply = SUPPLY_CAP;
  bool AboardShips = false;
  int TotalCasualties = 0;
  const DivisionType* Type = nullptr;  // a catalogue row, never owned

  // A random division of the nation, with a type in service this month.
  Division(ironstrait::Location* loc, int Nationality, float Entrenchment);
  Division(ironstrait::Location* loc, int Nationality, const DivisionType* type,
           float Entrenchment);
  Division(std::string Name, ironstrait::Location* loc, int Nationality, const DivisionType* type,
           bool AIStatic, float Entrenchment, float Experience);
  Division(std::string Name, ironstrait::Location* loc, int Nationality, const DivisionType* Type,
           int Strength, int Armour, int Guns, bool AIStatic, float Entrenchment);
  Division(std::string Name, ironstrait::Location* loc, int Nationality, const DivisionType* Type,
           int Strength, int Armour, int Guns, float Experience, bool AIStatic, float Entrenchment);
  Division(std::string Name, ironstrait::Location* loc, int Nationality, const DivisionType* Type,
           int Strength, int Armour, int Guns, int Experience, float Entrenchment, bool AIStatic);

  void SetRandomDivisionType(int Date);
  void InitialiseDivision(const DivisionType* t);
  void SetRandomName(const DivisionType* t);
  void SetTeam(int newTeam) { Team = newTeam; }

  // Refills men, tanks and guns and lifts morale; returns the industry cost.
  int Reinforce(int BaseSize, int TeamIndustryScore, float TimeIncrement);
  void AddMorale(float m);
  void AddExperience(float RawExpValue);
  // Lowers morale after losses and returns the morale lost.
  float MoraleLossFromCasualties(int casualties, float impactfactor);
  void AddEntrenchment(int TimeIncrements);

  float ExperienceFactor() const;
  float EntrenchmentFactor() const;
  float MoraleFactor() const;
  float GetAV(int date) const;
  float GetNewAV() const;

  std::string GetExperienceString() const { return GetExperienceString(Experience, true); }
  static std::string GetExperienceString(float e, bool show_raw);
  std::string GetMoraleString() const { return GetMoraleString(Morale, true); }
  static std::string GetMoraleString(float m, bool show_raw);

  static void ResetStatics();

 private:
  void Place(ironstrait::Location* loc, int nationality);
  // Placed with a name, a type (or the placeholder) and the forces it is given.
  void PlaceWithForces(std::string name, ironstrait::Location* loc, int nationality,
                       const DivisionType* type, int strength, int armour, int guns, bool aiStatic);
  void ApplyEntrenchmentRule(float entrenchment);
  // A described type, or the placeholder row when a loaded record names none.
  static const DivisionType* TypeOrPlaceholder(const DivisionType* t);
};

}  // namespace ironstrait

/*
 * Builds the three kinds of replay record by storing the constructor arguments as given, with no
 * checks. Pointers to catalogue rows, squadrons, bases and ship lists stay references to objects
 * owned elsewhere; the list of ships that hit mines is copied instead.
 */
#include "combat/action_display.h"

namespace ironstrait {

ActionDisplaySquadron::ActionDisplaySquadron(const AircraftType* Type, int Index, int Strength,
                                             int Role, int Team, int Fate, Squadron* s,
                                             ironstrait::Location* Base, bool MerchantAttack)
    : Type(Type),
      Index(Index),
      Strength(Strength),
      Role(Role),
      Team(Team),
      Fate(Fate),
      s(s),
      Base(Base),
      MerchantAttack(MerchantAttack) {}

// The three loss counters are not parameters: they start at zero from their declarations.
ActionDisplayDivision::ActionDisplayDivision(int Strength, int Armour, int Guns, int Role, int Team,
                                             int Index, const DivisionType* Type,
                                             float Entrenchment, int Nationality)
    : Strength(Strength),
      Armour(Armour),
      Guns(Guns),
      Role(Role),
      Team(Team),
      Index(Index),
      Type(Type),
      Entrenchment(Entrenchment),
      Nationality(Nationality) {}

ActionDisplayTaskForce::ActionDisplayTaskForce(std::vector<Ship*>* ships, bool Attack, bool Bombard,
                                               int Team, int Index, bool MerchantAttack,
                                               const std::vector<Ship*>* ShipsThatHitMines)
    : Ships(ships),
      Attack(Attack),
      Bombard(Bombard),
      Team(Team),
      Index(Index),
      MerchantAttack(MerchantAttack) {
  // The parameter hides the member of the same name, so this-> is needed. With null the record's
  // list stays empty.
  if (ShipsThatHitMines) this->ShipsThatHitMines = *ShipsThatHitMines;
}

}  // namespace ironstrait

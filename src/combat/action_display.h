#pragma once
// The replay records of a location's battle: what each squadron (per role), division (per
// role) and task force did there this turn. The after-action report collects them as
// combat resolves; the battle replay and the turn review read them and write nothing back.
#include <vector>

namespace ironstrait {

class AircraftType;
class DivisionType;
class Location;
class Ship;
class Squadron;

class ActionDisplaySquadron {
 public:
  static constexpr int ROLE_CAP = 0;
  static constexpr int ROLE_NAVALSTRIKE = 1;
  static constexpr int ROLE_STRIKE = 2;
  static constexpr int ROLE_INTERCEPT_NAVALSTRIKE = 3;
  static constexpr int ROLE_INTERCEPT_STRIKE = 4;
  static constexpr int ROLE_INTERCEPT_LANDING = 5;
  static constexpr int ROLE_KAMIKAZE = 6;
  static constexpr int ROLE_NUCLEARSTRIKE = 7;
  static constexpr int ROLE_RECON = 8;
  static constexpr int ROLE_PARADROP = 9;
  static constexpr int ROLE_MINE_DROP = 10;

  static constexpr int FATE_LOSS = 0;
  static constexpr int FATE_ABORT = 1;
  static constexpr int FATE_SUCCESS = 2;

  const AircraftType* Type = nullptr;  // a catalogue row, never owned
  int Index = 0;                       // the squadron's slot; -1 for paratroop transports
  int Strength = 0;                    // aircraft when the record was made
  int Role = ROLE_CAP;
  int Team = 0;
  int Fate = FATE_SUCCESS;
  Squadron* s = nullptr;  // the live squadron; null for paratroop transports
  ironstrait::Location* Base = nullptr;
  bool MerchantAttack = false;

  ActionDisplaySquadron(const AircraftType* Type, int Index, int Strength, int Role, int Team,
                        int Fate, Squadron* s, ironstrait::Location* Base, bool MerchantAttack);
};

class ActionDisplayDivision {
 public:
  static constexpr int ROLE_DEFENDING = 0;
  static constexpr int ROLE_ATTACKING = 1;
  static constexpr int ROLE_LANDING = 2;
  static constexpr int ROLE_LEAVING = 3;
  static constexpr int ROLE_SKIRMISHING = 4;
  static constexpr int ROLE_ABOARD_SHIPS = 5;

  // A snapshot of the division when it was first recorded in this role.
  int Strength = 0;
  int Armour = 0;
  int Guns = 0;
  int Role = ROLE_DEFENDING;
  int Team = 0;
  int Index = 0;
  const DivisionType* Type = nullptr;  // a catalogue row, never owned
  float Entrenchment = 0;
  int Nationality = 0;
  // Raised by the report as the division loses men, tanks and guns at this location.
  int Losses_Men = 0;
  int Losses_Armour = 0;
  int Losses_Guns = 0;

  ActionDisplayDivision(int Strength, int Armour, int Guns, int Role, int Team, int Index,
                        const DivisionType* Type, float Entrenchment, int Nationality);
};

class ActionDisplayTaskForce {
 public:
  // The task force's own live ship list, not a copy: ships that sink and leave the task
  // force later also leave the record. Null for a record made without a task force.
  std::vector<Ship*>* Ships = nullptr;
  bool Attack = false;
  bool Bombard = false;
  int Team = 0;
  int Index = 0;
  bool MerchantAttack = false;
  // Ships sunk here, and ships that struck mines; both lists belong to the record.
  std::vector<Ship*> ShipLosses;
  std::vector<Ship*> ShipsThatHitMines;

  // ShipsThatHitMines may be null (no ship struck a mine); its ships are copied in order.
  ActionDisplayTaskForce(std::vector<Ship*>* ships, bool Attack, bool Bombard, int Team, int Index,
                         bool MerchantAttack, const std::vector<Ship*>* ShipsThatHitMines);
};

}  // namespace ironstrait

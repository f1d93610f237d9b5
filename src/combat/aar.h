#pragma once
// The after-action report of one location for one turn: each team's losses by kind and by
// catalogue row, the units destroyed, a log in paragraphs by category, short history lines,
// whether the review should stop here, and the replay records of the location's fighting.
// The turn engine makes a fresh report per location at every end of turn; the resolvers and
// the steps between turns write into it only through the operations below (Interesting,
// HistoryString and IndustryDamage are also written directly).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/action_display.h"
#include "platform/calendar.h"
#include "world/nations.h"
#include "world/teams.h"

namespace ironstrait {

class AircraftType;
class Division;
class Location;
class Ship;
class Squadron;
class TaskForce;

class AAR {
 public:
  // Log categories: a change of category starts a new paragraph.
  static constexpr int CATEGORY_INIT = -1;
  static constexpr int CATEGORY_CAP = 0;
  static constexpr int CATEGORY_INTERCEPT = 1;
  static constexpr int CATEGORY_STRIKE = 2;
  static constexpr int CATEGORY_NAVALCOMBAT = 3;
  static constexpr int CATEGORY_BOMBARD = 4;
  static constexpr int CATEGORY_LANDING = 5;
  static constexpr int CATEGORY_GROUNDCOMBAT = 6;
  static constexpr int CATEGORY_ENDTURN = 7;
  static constexpr int CATEGORY_NAVALINTERCEPT = 8;

  // Fields in declaration order; per-team entries are indexed by team number.
  std::array<int, 2> InfantryLosses{0, 0};  // prisoners included
  std::array<int, 2> ArmourLosses{0, 0};
  std::array<int, 2> GunLosses{0, 0};
  // By team and aircraft-catalogue row; as many columns as the catalogue has rows once the
  // team has a loss here, empty before.
  std::array<std::vector<int>, 2> AircraftLosses;
  std::array<int, 2> TotalAircraftLosses{0, 0};
  // By team and warship-catalogue row (the row's DictionaryIndex); empty until the team's
  // first ship lost here.
  std::array<std::vector<int>, 2> ShipTypeLosses;
  std::vector<Ship*> ShipLosses;  // every ship sunk here this turn, each once
  std::array<int, 2> TotalShipLosses{0, 0};
  std::array<int, 2> MerchantLosses{0, 0};
  std::array<int, 2> MerchantTonnageLosses{0, 0};
  std::array<int, 2> IndustryDamage{0, 0};
  std::array<int, 2> InfantryPOWs{0, 0};  // also counted in InfantryLosses
  std::array<bool, Nations::NATION_COUNT> NationInvolved{};
  // Per team, "\t" + name + "\n" for each destroyed unit.
  std::array<std::string, 2> UnitsDestroyed;
  std::string LogSB;
  int CurrentCategory = 0;
  // The replay records, owned here; a record stays where it is while later ones are added.
  std::vector<std::unique_ptr<ActionDisplaySquadron>> InvolvedSquadron;
  std::vector<std::unique_ptr<ActionDisplayDivision>> InvolvedDivision;
  std::vector<std::unique_ptr<ActionDisplayTaskForce>> InvolvedTaskForce;
  bool Interesting = false;  // only ever turns on
  int DefendingTeam = Teams::ALLIED;
  float Temperature = 0;
  float Weather = 0;
  std::vector<std::string> HistoryString;

  // An empty report whose log opens with the location's weather and air effectiveness. A
  // report made without a location has no opening lines.
  explicit AAR(const Location* l);

  // Appends one line; a line that does not end in "." or ":" gets its period here.
  void AddLogLine(const std::string& message, int LogCategory);
  // A line that carries the log's own markup (a table): the names in it are put in with
  // TextFormat::PlainInMarkup by the caller.
  void AddMarkedUpLogLine(const std::string& message, int LogCategory);

  // Ground losses; Infantry includes the prisoners.
  void AddLoss(int Team, int Infantry, int Armour, int Guns, int POWs);
  // Aircraft losses by catalogue row; a type outside the catalogue counts in the total only.
  void AddLoss(int Team, const AircraftType* Type, int Quantity, bool Uninteresting);
  // A sunk ship, counted once however often it is reported.
  void AddLoss(Ship* s);
  void AddMerchantLoss(int Team, int Ships, int Tonnage);
  void AddDestroyedUnit(const std::string& name, int team);

  const std::string& GetLog() const { return LogSB; }
  // The team's losses as tab-indented lines; "" when it lost nothing.
  std::string TeamLosses(int Team) const;
  std::string ToString() const;

  // --- replay records ---
  void AddInvolvedSquadron(Squadron* s, int index, int role, int fate, Location* SqnBase,
                           bool merchant_attack);
  // The transport aircraft of a paradrop; always a new record.
  void AddTransportSquadron(const Division* d, int fate, Location* SqnBase, const Date& date);
  void AddInvolvedDivision(const Division* d, int role);
  void AddInvolvedDivisionLosses(const Division* d, int men, int armour, int guns);
  // ShipsThatHitMines may be null; hits_minefield is not recorded.
  void AddInvolvedTaskForce(TaskForce* t, int index, bool attack, bool bombard,
                            bool merchant_attack, bool hits_minefield,
                            const std::vector<Ship*>* ShipsThatHitMines);
  void AddInvolvedTaskForceLosses(Ship* s, int index);

 private:
  void MarkNation(int nationality);
  ActionDisplayTaskForce* TaskForceRecord(int index);
};

}  // namespace ironstrait

// Task forces filled from templates: the random choice of a template for a nation and date,
// the class draws that fill each slot, the viability test the mission editor offers
// templates by, and the two ways a task force is named.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

TaskForce::TaskForce(ironstrait::Location* loc, int Nationality, int Date) {
  Place(loc, Nationality);
  SetRandomTaskForceType(Date);
  GenerateNameFromShips();
}

TaskForce::TaskForce(ironstrait::Location* loc, int Nationality, int Date,
                     const TaskForceType* Type) {
  Place(loc, Nationality);
  this->Type = Type;
  InitialiseTaskForce(Type, Date, true);
  GenerateNameFromShips();
}

TaskForce::TaskForce(std::string Name, ironstrait::Location* loc, int Nationality,
                     const TaskForceType* Type, int Date) {
  Place(loc, Nationality);
  this->Type = Type;
  InitialiseTaskForce(Type, Date, true);
  this->Name = std::move(Name);
}

void TaskForce::SetRandomName(const TaskForceType* t) {
  const int number = Random::Range(1, 90);
  // Only the first row of each name matches: a later row of the same name is a plain
  // "Task Force".
  struct Generic {
    const char* templateName;
    const char* prefix;
  };
  static constexpr Generic kGeneric[] = {
      {"Japanese Destroyer Group", "Destroyer Division "},
      {"Japanese Submarine Group", "Submarine Division "},
      {"US Destroyer Group", "Destroyer Division "},
      {"US Light Cruiser-Destroyer Group", "Destroyer Flotilla "},
      {"US Submarine Group", "Submarine Division "},
  };
  std::string prefix = "Task Force ";
  if (t != nullptr) {
    for (const Generic& g : kGeneric) {
      if (t == UnitManager::GetTaskForceType(g.templateName)) {
        prefix = g.prefix;
        break;
      }
    }
  }
  Name = prefix + std::to_string(number);
}

void TaskForce::GenerateNameFromShips() {
  const int n = static_cast<int>(Ships.size());
  if (n == 1) {
    Name = Ships.front()->Name;
    return;
  }
  std::array<int, WarshipType::CLASS_COUNT> c{};
  for (const Ship* s : Ships) {
    const int cls = s->Type->Class;
    if (cls >= 0 && cls < WarshipType::CLASS_COUNT) c[static_cast<size_t>(cls)]++;
  }
  using W = WarshipType;
  auto C = [&c](int cls) { return c[static_cast<size_t>(cls)]; };

  // Each sum equals n exactly when every ship is of the listed classes. The first rule
  // that holds names the task force; an empty one counts as destroyers.
  const char* prefix = nullptr;
  if (n == C(W::DESTROYER) || (n == C(W::DESTROYER) + C(W::DESTROYER_ESCORT) + C(W::TORPEDO_BOAT) &&
                               C(W::DESTROYER) >= 1)) {
    prefix = "Destroyer Division ";
  } else if (n == C(W::SUBMARINE) + C(W::MIDGET_SUBMARINE)) {
    prefix = "Submarine Division ";
  } else if (n == C(W::CRUISER) || n == C(W::LIGHT_CRUISER) ||
             n == C(W::CRUISER) + C(W::LIGHT_CRUISER)) {
    prefix = "Cruiser Division ";
  } else if (n == C(W::CARRIER) || n == C(W::ESCORT_CARRIER) ||
             n == C(W::CARRIER) + C(W::ESCORT_CARRIER) + C(W::SEAPLANE_TENDER)) {
    prefix = "Carrier Division ";
  } else if (n == C(W::BATTLESHIP)) {
    prefix = "Battleship Division ";
  } else if (n == C(W::CORVETTE)) {
    prefix = "Corvette Flotilla ";
  } else if (n == C(W::GUNBOAT)) {
    prefix = "Gunboat Division ";
  } else if (n == C(W::MINESWEEPER)) {
    prefix = "Minesweeper Division ";
  } else if (n == C(W::MINELAYER)) {
    prefix = "Minelayer Division ";
  } else if (n == C(W::MINELAYER) + C(W::MINESWEEPER)) {
    prefix = "Mine Warfare Division ";
  } else if (C(W::OILER) >= 1 && n == C(W::OILER) + C(W::DESTROYER) + C(W::DESTROYER_ESCORT)) {
    prefix = "Supply Division ";
  } else if (n == C(W::COMMERCE_RAIDER)) {
    prefix = "Raider Group ";
  } else if (n ==
             C(W::DESTROYER_ESCORT) + C(W::CORVETTE) + C(W::TORPEDO_BOAT) + C(W::MINESWEEPER)) {
    prefix = "Escort Division ";
  } else if (n > 50) {
    Name = Utilities::Int2Ordinal(Random::Range(1, 20)) + " Fleet";
    return;
  } else {
    prefix = "Task Force ";
  }
  Name = prefix + std::to_string(Random::Range(10, 99));
}

void TaskForce::SetRandomTaskForceType(int Date) {
  if (Date < 0) Date = 0;
  std::vector<const TaskForceType*> candidates;
  for (const TaskForceType* t : TaskForceDictionary::TFType) {
    // The template's team is not compared: the nation decides.
    if (t->Nationality == Nationality && t->IntroDate <= Date && Date < t->OutroDate) {
      candidates.push_back(t);
    }
  }
  if (candidates.empty()) {
    Log::Info("No valid taskforce types exist for " + Nations::GetNationality(Nationality) +
              " taskforce at date " + std::to_string(Date));
    return;
  }
  // Rows repeated under one name are separate candidates, so they come up more often.
  const int pick = Random::Range(0, static_cast<int>(candidates.size()));
  InitialiseTaskForce(candidates[static_cast<size_t>(pick)], Date, false);
}

bool TaskForce::ClassFits(const WarshipType& W, const TaskForceType& t, int slot, int Date,
                          bool allowRetired) {
  // The template's own nation and team decide, not the task force's.
  return W.Class == t.ShipClass[static_cast<size_t>(slot)] && W.Nationality == t.Nationality &&
         W.Team == t.Team && W.IntroDate <= Date && (allowRetired || Date < W.OutroDate) &&
         W.ExistingShips < static_cast<int>(W.ShipNames.size());
}

void TaskForce::InitialiseTaskForce(const TaskForceType* t, int Date, bool FullStrength) {
  if (t == nullptr) {
    Log::Error("Initialise newtf " + Name + " without a type");
    return;
  }
  SetRandomName(t);
  Type = t;
  Log::Info("Initialise newtf " + Name + " with type " + t->Name);

  const int rows = ShipDictionary::ShType.size();
  for (int i = 0; i < 3; ++i) {
    if (t->ShipClass[static_cast<size_t>(i)] == WarshipType::NONE) continue;
    int count = t->ShipCount[static_cast<size_t>(i)];
    if (!FullStrength) {
      // A slot that asks for no ships gets none; otherwise 1 up to one short of the
      // template's count (1 when the count is 1).
      count = count < 1 ? 0 : Random::Range(1, count);
    }
    int last = -1;
    for (int ship = 0; ship < count; ++ship) {
      for (int k = 0; k < CLASS_DRAWS; ++k) {
        int r = Random::Range(0, rows);
        if (last >= 0 && k < REPEAT_CLASS_DRAWS && Random::Range(0, 2) == 0) r = last;
        WarshipType* W = ShipDictionary::ShType[r];
        if (W != nullptr && ClassFits(*W, *t, i, Date, k >= RETIRED_CLASS_DRAW)) {
          AddShips(W, 1);
          last = r;
          break;
        }
      }
    }
  }
  if (Ships.size() == 1) Name = Ships.front()->Name;
}

bool TaskForce::IsTaskForceViable(const TaskForceType* t, int Date) {
  if (t == nullptr) return false;
  // Every row is looked at, so a template that can be filled is never hidden by an unlucky
  // run of draws. A retired class counts: the late draws of a slot would take it.
  for (int i = 0; i < 3; ++i) {
    if (t->ShipClass[static_cast<size_t>(i)] == WarshipType::NONE) continue;
    for (const WarshipType* W : ShipDictionary::ShType) {
      if (ClassFits(*W, *t, i, Date, true)) return true;
    }
  }
  return false;
}

}  // namespace ironstrait

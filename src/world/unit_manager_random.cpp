// Random units of a fitting nation at a location: garrisons, sandbox forces and the turn
// engine's purchases.
#include <string>

#include "platform/log.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// The location stands for its own nation's side.
bool HeldByOwnSide(const Location* l) { return Nations::GetTeam(l->Nationality) == l->Team; }

// A draw from 0 to 99 below the threshold.
bool Chance(int below) { return Random::Range(0, 100) < below; }

// August 1937, the start of the full war in China, and September 1943, when PETA formed.
constexpr int AUGUST_1937 = 452;
// Dates are month counts, 12 * (year - 1900) + month: 43 * 12 + 9 = 525 here, and 37 * 12 + 8 =
// 452 above.
constexpr int SEPTEMBER_1943 = 525;

}  // namespace

// Nationality counts only where the location is not held by its own side. The substitutions below
// run in order on the nation chosen so far, and a number is drawn only when the conditions before
// Chance hold, so reordering them changes the random sequence.
Division* UnitManager::AddDivision(Location* l, int Nationality) {
  if (!l || l->Ocean) return nullptr;
  int nat;
  if (HeldByOwnSide(l))
    nat = l->Nationality;
  else
    nat = Nationality != -1 ? Nationality : Nations::GetOccupiedNationality(l->Nationality);

  if (nat == Nations::REPUBLIC_OF_CHINA && GameInProgress::DateStatic > AUGUST_1937 && Chance(30))
    nat = Nations::COMMUNIST_CHINA;
  if (nat == Nations::PHILIPPINES && Chance(30)) nat = Nations::US;
  // This tests the location and not nat, so it can replace even a nation the caller asked for. The
  // month is inclusive here (525 passes), while the test for China above needs a month after 452.
  if (l->Nationality == Nations::DUTCH && l->Team == Teams::AXIS &&
      GameInProgress::DateStatic >= SEPTEMBER_1943 && Chance(80))
    nat = Nations::PETA;
  if (nat == Nations::MONGOLIA && Chance(30)) nat = Nations::USSR;
  if ((nat == Nations::AZAD_HIND || nat == Nations::MENGJIANG || nat == Nations::MANCHUKUO) &&
      Chance(30))
    nat = Nations::JAPAN;

  Division* d = New<Division>(l, nat, -1.0f);
  d->Team = l->Team;
  return AddDivision(d);
}

// Can return nullptr with free slots left: some nations are turned away here, and the slot step
// refuses a squadron of the placeholder type.
Squadron* UnitManager::AddSquadron(Location* l, int Nationality) {
  if (!l) return nullptr;
  int nat;
  if (HeldByOwnSide(l)) {
    nat = l->Nationality;
  } else if (Nationality != -1) {
    nat = Nationality;
  } else if (l->Team == Teams::AXIS) {
    nat = Nations::JAPAN;
  } else if (l->Nationality == Nations::AZAD_HIND || l->Nationality == Nations::THAILAND) {
    nat = Nations::BRITAIN;
  } else if (l->Nationality == Nations::MANCHUKUO || l->Nationality == Nations::MENGJIANG) {
    nat = Nations::REPUBLIC_OF_CHINA;
  } else {
    nat = Nations::US;
  }

  if (nat == Nations::COMMUNIST_CHINA) return nullptr;
  if (nat == Nations::REPUBLIC_OF_CHINA && Chance(30)) return nullptr;
  if (nat == Nations::PHILIPPINES && Chance(50)) nat = Nations::US;
  // Unlike divisions, which switch in 30 draws of 100, squadrons of these nations always fly as
  // Japan or the USSR.
  if (nat == Nations::MENGJIANG || nat == Nations::MANCHUKUO || nat == Nations::AZAD_HIND)
    nat = Nations::JAPAN;
  else if (nat == Nations::MONGOLIA)
    nat = Nations::USSR;

  // Without a campaign's settings the defaults of a campaign stand in.
  static const VictoryCondition kDefaults;
  const VictoryCondition& v = game && game->victory ? *game->victory : kDefaults;
  Squadron* s = New<Squadron>(l, nat, GameInProgress::DateStatic, v.Naval, v.AltHistory, 0.0f);
  s->Team = l->Team;
  return AddSquadron(s);
}

// A Nationality of 0 or more wins here even at a location held by its own side, the reverse of the
// other two. A location not held by its own side gets no task force at all.
TaskForce* UnitManager::AddTaskForce(Location* l, int Nationality) {
  if (!l || l->LandLocked) return nullptr;
  int nat = Nationality >= 0 ? Nationality : l->Nationality;
  switch (nat) {
    case Nations::COMMUNIST_CHINA:
    case Nations::CANADA:
    case Nations::MENGJIANG:
    case Nations::MONGOLIA:
    case Nations::AZAD_HIND:
    case Nations::RGC:
    case Nations::VIET_MINH:
    case Nations::FREE_THAI:
    case Nations::KOREA:
    case Nations::PETA:
      return nullptr;  // no navy
    default:
      break;
  }
  if (nat == Nations::PHILIPPINES) nat = Nations::US;
  if (!HeldByOwnSide(l)) return nullptr;
  // Refuse before the ships are built: they would stay in the ship list as ghosts.
  if (!HasFreeTaskForceSlot()) {
    Log::Error("Not enough TF slots!");
    return nullptr;
  }

  TaskForce* t = New<TaskForce>(l, nat, GameInProgress::DateStatic);
  Log::Info("Adding new TF " + t->Name + " at " + l->Name + " (Nat=" + std::to_string(Nationality) +
            ", TFNat=" + std::to_string(nat) + ")");
  if (t->Ships.empty()) {
    Log::Info("Aborting creating TF " + t->Name + " at " + l->Name + " - not enough ships");
    return nullptr;
  }
  t->Team = l->Team;
  // Team must be set before this step, because each carrier squadron copies it from the task
  // force.
  EmbarkAirGroups(t);
  // The AddTaskForce overload that takes a built task force would embark the air groups a second
  // time.
  return PlaceTaskForce(t);
}

}  // namespace ironstrait

// The registry's screen start: the opening forces of a campaign (its registered units,
// random garrisons and per-campaign changes) or the random forces of a sandbox, then the
// fresh intelligence levels.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

bool IsOneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (key == k) return true;
  return false;
}

// A garrison count: a fixed number when lo == hi (no draw), else drawn from lo to hi.
struct Spread {
  int lo = 0;
  int hi = 0;
  // Range excludes its upper bound, hence hi + 1: {1, 3} calls Range(1, 4) and gives 1, 2 or 3.
  int Draw() const { return lo == hi ? lo : Random::Range(lo, hi + 1); }
};

struct GarrisonSide {
  Spread divisions, squadrons, taskForces;
};

struct GarrisonRule {
  std::array<std::string_view, 2> keys;  // an empty second key is no key
  GarrisonSide axis;
  GarrisonSide allied;
  int minSize = 0;  // only locations at least this big get a garrison
};

constexpr GarrisonSide kNone{};

// Each row gives the Axis counts, then the Allied ones, as divisions, squadrons and task forces
// per location. For IchiGo an Axis location asks for 1 division and 1 to 3 squadrons, an Allied
// one for 7 divisions and 0 or 1 squadron. Rows without a last number keep minSize 0.
const GarrisonRule kGarrisons[] = {
    {{"EntirePacific", "RisingSun"}, {{1, 1}, {2, 3}, {0, 0}}, kNone},
    {{"CoralSea"}, {{1, 2}, {2, 3}, {0, 0}}, kNone},
    {{"Downfall", "Downfall3"}, {{5, 7}, {1, 2}, {0, 0}}, kNone},
    {{"Dravenmoor"}, {{0, 0}, {1, 3}, {1, 1}}, kNone},
    {{"Centrifugal2"}, {{1, 1}, {1, 1}, {1, 1}}, kNone},
    {{"Ketsugo"}, {{1, 2}, {1, 1}, {1, 1}}, {{3, 3}, {3, 3}, {2, 2}}},
    {{"Yamamoto"}, {{1, 1}, {0, 1}, {1, 4}}, {{0, 0}, {0, 1}, {1, 3}}},
    {{"SinoJapanese"}, {{2, 2}, {0, 0}, {0, 0}}, {{1, 5}, {0, 0}, {0, 0}}},
    {{"GreaterEastAsia"}, {{1, 2}, {1, 1}, {1, 1}}, kNone},
    {{"IchiGo"}, {{1, 1}, {1, 3}, {0, 0}}, {{7, 7}, {0, 1}, {0, 0}}},
    {{"Dravenmoor1942"}, {{1, 1}, {3, 3}, {2, 2}}, {{1, 1}, {1, 1}, {3, 3}}},
    {{"KhalkinGol"}, {{2, 2}, {2, 2}, {0, 0}}, {{1, 1}, {1, 1}, {0, 0}}},
    {{"IndianInvasion"}, {{2, 2}, {2, 2}, {2, 2}}, {{1, 2}, {1, 1}, {1, 1}}},
    {{"AugustStorm2"}, {{2, 2}, {1, 1}, {1, 1}}, {{6, 6}, {4, 4}, {4, 4}}},
    {{"AsiaPacific1942"}, {{1, 1}, {2, 2}, {2, 2}}, {{1, 1}, {1, 2}, {3, 3}}, 11},
};

// Matches whole keys exactly. nullptr means the campaign has no random garrisons, which the caller
// treats as normal.
const GarrisonRule* GarrisonFor(const std::string& key) {
  for (const GarrisonRule& r : kGarrisons)
    for (std::string_view k : r.keys)
      if (!k.empty() && key == k) return &r;
  return nullptr;
}

std::string MadeFailed(int made, int failed) {
  return "(" + std::to_string(made) + ", " + std::to_string(failed) + ")";
}

}  // namespace

// Neither branch empties the slot tables, so units already in slots stay there and new ones take
// the lowest free slots.
void UnitManager::StartUnits() {
  if (SandboxManager::SandboxEnabled)
    StartSandbox();
  else
    StartCampaign();
  if (game) game->ResetIntelLevels();
}

// Clearing the ship list first makes the new ships' indexes start from 0. Without a location
// manager nothing is built and the log line shows zeros.
void UnitManager::StartSandbox() {
  ResetWarships();
  int dMade = 0, dFailed = 0, sMade = 0, sFailed = 0, tMade = 0, tFailed = 0;
  if (lman) {
    for (Location* l : lman->location) {
      if (!l || l->Ocean) continue;
      int army, air, sea;
      if (l->Team == Teams::AXIS) {
        army = SandboxManager::AxisArmy;
        air = SandboxManager::AxisAir;
        sea = SandboxManager::AxisSea;
      } else if (l->Team == Teams::ALLIED) {
        army = SandboxManager::AlliedArmy;
        air = SandboxManager::AlliedAir;
        sea = SandboxManager::AlliedSea;
      } else {
        continue;
      }
      // The draws go divisions, squadrons, task forces, each only for a level above none.
      int divisions = 0, squadrons = 0, taskForces = 0;
      // The fraction is cut off before the draw of 0 or 1 is added: level 1 gives 1 or 2
      // divisions, level 2 gives 1 + 1 = 2 or 3, level 3 gives 1 + 3 = 4 or 5.
      if (army != 0)
        divisions = 1 + static_cast<int>(static_cast<float>(army - 1) * 1.5f) + Random::Range(0, 2);
      if (air != 0)
        squadrons = static_cast<int>(static_cast<float>(air - 1) * 1.5f) + Random::Range(0, 2);
      if (sea != 0) taskForces = (sea - 1) + Random::Range(0, 2);

      // A big base of a side with any air force gets one squadron more.
      if (l->Size > 50 && ((SandboxManager::AxisAir > 0 && l->Team == Teams::AXIS) ||
                           (SandboxManager::AlliedAir > 0 && l->Team == Teams::ALLIED)))
        squadrons++;
      // The cap comes after the big-base bonus, so the bonus never lifts the count above the
      // airbase capacity plus 2. Air groups embarked with the task forces below are not counted in
      // it.
      squadrons = std::min(squadrons, l->GetAirbaseCapacity() + 2);

      for (int k = 0; k < divisions; k++) (AddDivision(l, -1) ? dMade : dFailed)++;
      for (int k = 0; k < squadrons; k++) (AddSquadron(l, -1) ? sMade : sFailed)++;
      for (int k = 0; k < taskForces; k++) {
        TaskForce* t = AddTaskForce(l, -1);
        // The second try changes only the nation, which helps where the location's own nation has
        // no navy. A landlocked location, one not held by its own side or a full table refuses
        // again. Either way the pair counts as one made or one failed.
        if (!t) {
          const bool axis = l->Team == Teams::AXIS;
          Log::Info("Unable to create " + Nations::GetNationality(l->Nationality) +
                    " taskforce at " + l->Name +
                    (axis ? ", defaulting to Japanese" : ", defaulting to US"));
          t = AddTaskForce(l, axis ? Nations::JAPAN : Nations::US);
        }
        (t ? tMade : tFailed)++;
      }
    }
  }
  Log::Info("Created sandbox units - Divisions " + MadeFailed(dMade, dFailed) + ", Squadrons " +
            MadeFailed(sMade, sFailed) + ", Taskforces " + MadeFailed(tMade, tFailed));
}

// The order matters: the campaign changes walk the slot tables, so they reach only units already
// placed, random garrisons included.
void UnitManager::StartCampaign() {
  RegisterStartingUnits();
  AddRandomGarrisons();
  ApplyCampaignChanges();
}

void UnitManager::RegisterStartingUnits() {
  // The ship list is not cleared here: the campaign set-up did so before the orders of
  // battle built these task forces.
  for (Division* d : StartDivision) AddDivision(d);
  // Squadrons go in before task forces, whose air groups take squadron slots too; in the reverse
  // order a nearly full table could turn away the campaign's own squadrons instead.
  for (Squadron* s : StartSquadron) AddSquadron(s);
  for (TaskForce* t : StartTaskForce) AddTaskForce(t);
}

void UnitManager::AddRandomGarrisons() {
  const GarrisonRule* rule = GarrisonFor(GameSettings::Campaign);
  if (!rule || !lman) return;
  for (Location* l : lman->location) {
    if (!l || l->Ocean || l->Size < rule->minSize) continue;
    const GarrisonSide* side = nullptr;
    if (l->Team == Teams::AXIS)
      side = &rule->axis;
    else if (l->Team == Teams::ALLIED)
      side = &rule->allied;
    else
      continue;
    // All three counts are drawn before any unit is added, since adding units can draw random
    // numbers as well and mixing the two would change the sequence.
    const int divisions = side->divisions.Draw();
    const int squadrons = side->squadrons.Draw();
    const int taskForces = side->taskForces.Draw();
    // Results are ignored, so the counts are upper limits: a refused unit is not tried again.
    for (int k = 0; k < divisions; k++) AddDivision(l, -1);
    for (int k = 0; k < squadrons; k++) AddSquadron(l, -1);
    for (int k = 0; k < taskForces; k++) AddTaskForce(l, -1);
  }
}

// The blocks are not exclusive and run in order, so a campaign named in several gets the effects
// of each. LiberationDEI, for one, gets entrenched Axis divisions and, further down, 15 more
// experience for Allied squadrons.
void UnitManager::ApplyCampaignChanges() {
  const std::string& key = GameSettings::Campaign;
  // A look-up that finds nothing must never match a division without a location.
  auto at = [this](const Division* d, const char* name) {
    if (!lman) return false;
    const Location* l = lman->GetLocation(name);
    return l && d->Location == l;
  };

  if (IsOneOf(key, {"ABDACOM", "AsiaPacific", "GreaterEastAsia", "Centrifugal2", "EntirePacific",
                    "RisingSun", "Dravenmoor", "Dravenmoor2"})) {
    for (Division* d : dvn) {
      if (!d) continue;
      // Every name is looked up for every division, as the Malayan front is checked whole.
      const bool singapore = at(d, "Singapore");
      const bool kota_baharu = at(d, "Kota Baharu");
      const bool kuala_lumpur = at(d, "Kuala Lumpur");
      if (singapore || kota_baharu || kuala_lumpur) {
        // These are assigned, not added, and apply to a division of either side standing there.
        d->Entrenchment = 5;
        d->Morale = 50;
      }
      if (d->Nationality == Nations::JAPAN) d->Experience += 3;
    }
    for (Squadron* s : sqn)
      if (s && s->Team == Teams::AXIS) s->Experience += s->Carrier ? 30.0f : 5.0f;
  }

  if (IsOneOf(key, {"AsiaPacific", "GreaterEastAsia", "Centrifugal2", "Dravenmoor", "Dravenmoor2"}))
    for (Division* d : dvn)
      if (d && at(d, "Manila")) d->Entrenchment = 100;

  if (IsOneOf(key, {"Ketsugo", "Downfall", "Downfall3"})) {
    for (Division* d : dvn)
      if (d && d->Team == Teams::AXIS) d->Entrenchment = 100;
    for (Squadron* s : sqn)
      if (s && s->Team == Teams::ALLIED) s->Experience += 20;
  }

  if (key == "LiberationDEI")
    for (Division* d : dvn)
      if (d && d->Team == Teams::AXIS) d->Entrenchment = 100;

  if (key == "IndianInvasion")
    for (Division* d : dvn)
      if (d && d->Team == Teams::AXIS) d->Experience += 5;

  if (IsOneOf(key, {"Dravenmoor1942", "CoralSea", "Yamamoto"}))
    for (Squadron* s : sqn) {
      if (!s) continue;
      // Here the else takes in every squadron that is not Allied, land-based ones too, while the
      // last block gives such squadrons a bonus only aboard a carrier.
      if (s->Team == Teams::ALLIED)
        s->Experience += 5;
      else
        s->Experience += s->Carrier ? 30.0f : 10.0f;
    }

  if (IsOneOf(key, {"Dravenmoor1942", "Dravenmoor2-1942", "AsiaPacific1942"})) StrikeCarriers1942();

  if (IsOneOf(key, {"Phillipines", "CentralPacific", "CentralPacific2", "LiberationDEI"}))
    for (Squadron* s : sqn) {
      if (!s) continue;
      if (s->Team == Teams::ALLIED)
        s->Experience += 15;
      else if (s->Carrier)
        s->Experience += 10;
    }
}

void UnitManager::StrikeCarriers1942() {
  // The carriers lost at Midway, and Yorktown by name, are gone by the time these start.
  const WarshipType* akagi = WarshipType::GetShipTypeByName("Akagi-Class");
  const WarshipType* kaga = WarshipType::GetShipTypeByName("Kaga-Class");
  const WarshipType* hiryu = WarshipType::GetShipTypeByName("Hiryū-Class");
  const WarshipType* soryu = WarshipType::GetShipTypeByName("Soryū-Class");
  const WarshipType* yorktown = WarshipType::GetShipTypeByName("Yorktown-Class");

  // The list holds every registered ship, so carriers from random garrisons are struck along with
  // those of the campaign's own order of battle.
  for (size_t i = 0; i < Ships.size(); i++) {
    Ship* ship = Ships[i];
    if (!ship || !ship->Type) continue;
    const WarshipType* c = ship->Type;
    const bool struck = (akagi && c == akagi) || (kaga && c == kaga) || (hiryu && c == hiryu) ||
                        (soryu && c == soryu) ||
                        (yorktown && c == yorktown && ship->Name == "USS Yorktown");
    if (!struck) continue;

    // Removing only sets slots to nullptr and never resizes the table, so it can be done inside
    // this loop.
    for (Squadron* s : sqn)
      if (s && s->Carrier == ship) RemoveSquadron(s);
    // Read before the damage, so the check below has the group even if the damage changes the
    // ship's own pointer.
    TaskForce* group = ship->TaskForce;
    ship->ApplyDamage(99999);
    // Only the slot that really holds this task force is cleared: an unregistered group
    // has Index -1, and a slot may since hold another task force.
    if (group && group->Ships.empty()) {
      const int slot = group->Index;
      // The sign is tested before the cast, as -1 would turn into a huge size_t. RemoveTaskForce
      // would behave differently here: it marks even a group found in no slot as out of play.
      if (slot >= 0 && static_cast<size_t>(slot) < tf.size() &&
          tf[static_cast<size_t>(slot)] == group) {
        tf[static_cast<size_t>(slot)] = nullptr;
        group->Exists = false;
        group->Order = nullptr;
      }
    }
  }
}

}  // namespace ironstrait

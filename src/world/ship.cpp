#include "world/ship.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "catalogues/naval/ship_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/game_limits.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {

Ship::Ship(WarshipType* t, ironstrait::TaskForce* tf) {
  // A blank ship: no class, so nothing to count or name.
  if (t == nullptr) return;
  Type = t;
  TaskForce = tf;
  Nationality = t->Nationality;
  t->ExistingShips++;
  Experience = Random::Range(15.0f, 25.0f);
  DrawName();
}

Ship::Ship(WarshipType* t, ironstrait::TaskForce* tf, std::string name, float Experience) {
  if (t == nullptr) return;
  Type = t;
  TaskForce = tf;
  Nationality = t->Nationality;
  t->ExistingShips++;
  Name = std::move(name);
  this->Experience = Experience >= 0 ? Experience : Random::Range(15.0f, 25.0f);
}

bool Ship::NameInUse(const std::string& name) const {
  for (const Ship* s : UnitManager::Ships) {
    if (s == nullptr || s == this || s->Type == nullptr || s->Name != name) continue;
    // Classes that share a class name share one pool of used names.
    if (s->Type == Type || s->Type->Name == Type->Name) return true;
  }
  return false;
}

void Ship::DrawName() {
  const std::vector<std::string>& names = Type->ShipNames;
  // A class without names has nothing to draw from; the ship stays unnamed rather than
  // reading past the list.
  if (names.empty()) return;
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < NAME_DRAWS; ++i) {
    Name = names[static_cast<size_t>(Random::Range(0, count))];
    if (!NameInUse(Name)) return;
  }
  // Every draw was taken: the class has run out of names, so one repeats.
  Name = names[static_cast<size_t>(Random::Range(0, count))];
}

std::string Ship::FullName() const {
  return Name + " (" + WarshipType::ClassString(Type ? Type->Class : WarshipType::NONE) + ")";
}

float Ship::GetSupplyModifier() const { return 0.6f + 0.4f * SupplyLevel / 100.0f; }

float Ship::ExperienceModifier() const { return (Experience + 120.0f) / 140.0f; }

bool Ship::IsSunk() const { return Type != nullptr && Damage > Type->Hitpoints; }

float Ship::EffectiveHP() const { return Type ? Type->Hitpoints : 0.0f; }

float Ship::DamageRequiredBeforeSinking() const { return (Type ? Type->Hitpoints : 0.0f) - Damage; }

bool Ship::ApplyDamage(float d) {
  if (Type == nullptr || IsSunk()) return false;
  Damage = std::min(Damage + d, GameLimits::MAX_SHIP_DAMAGE);
  if (!IsSunk()) return false;
  if (TaskForce != nullptr) {
    std::vector<Ship*>& list = TaskForce->Ships;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
  }
  return true;
}

int Ship::TotalKills() const {
  int total = 0;
  for (int32_t k : ShipKills) total += k;
  return total;
}

std::string Ship::GetHitLocation() const {
  // The submarine test comes first: a submarine with a floatplane still has a conning tower.
  if (Type != nullptr && Type->Submarine) {
    const auto& table = WarshipType::SubmarineCriticalHitLocations;
    return table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
  }
  if (Type == nullptr || Type->SquadronCapacity <= 0) {
    const auto& table = WarshipType::CriticalHitLocations;
    return table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
  }
  const auto& table = WarshipType::CarrierCriticalHitLocations;
  return table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
}

void Ship::AddExperience(float e) { Experience = std::clamp(Experience + e, 0.0f, 100.0f); }

std::string Ship::GetSupplyString() const {
  if (SupplyLevel > 75) return "High ";
  const float p = (GetSupplyModifier() - 1.0f) * 100.0f;
  const std::string band = SupplyLevel > 25 ? "Medium" : "Low";
  return band + "\n(" + TextFormat::N0(p) + "% speed & rate of fire)";
}

// The global ship list lives on the registry; its two operations are the ship's own.

void UnitManager::AddShip(Ship* s) {
  if (s == nullptr) return;
  s->Index = static_cast<int32_t>(Ships.size());
  Ships.push_back(s);
}

void UnitManager::ResetWarships() {
  for (WarshipType* row : ShipDictionary::ShType) row->ExistingShips = 0;
  Ships.clear();
  Log::Info("Cleared ship list. Count: " + std::to_string(Ships.size()));
}

}  // namespace ironstrait

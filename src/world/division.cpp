/*
 * Builds ground units, refills them and turns their state into combat ratings and labels. Every
 * constructor first places the unit, which sets its nation and a placeholder type, then settles
 * type and forces, then entrenchment; the random type draw reads the nation, so placing has to
 * come first. Losses and refills move morale, experience softens the losses, and GetAV multiplies
 * the weight of men, guns and tanks by factors made from both.
 */
#include "world/division.h"

#include <algorithm>
#include <cmath>

#include "catalogues/air_ground/division_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Catalogue rows whose divisions carry names of their own.
constexpr int ROW_VOLUNTEER_FIGHTING_CORPS = 26;
constexpr int ROW_SNLF = 43;
constexpr int ROW_JAPANESE_ARTILLERY = 78;
constexpr int ROW_BRITISH_AA = 89;
constexpr int ROW_INDIAN_BATTALION = 90;
constexpr int ROW_AUSTRALIAN_FIELD_REGIMENT = 92;

// Gives -1, 0 or 1: the upper bound is exclusive, which Pick also relies on to stay inside its
// list.
int ExperienceDraw() { return Random::Range(-1, 2); }

std::string Pick(std::initializer_list<const char*> words) {
  const int i = Random::Range(0, static_cast<int>(words.size()));
  return *(words.begin() + i);
}

// The text and, when asked, the value truncated toward zero.
std::string WithRaw(const char* label, float value, bool show_raw) {
  std::string s = label;
  if (show_raw) s += " (" + std::to_string(static_cast<int>(value)) + ")";
  return s;
}

}  // namespace

void Division::Place(ironstrait::Location* loc, int nationality) {
  // Row 0 stands in until the real type is set; the rating and refill methods read Type without a
  // null check.
  Type = DivisionDictionary::DvnType[0];
  Location = loc;
  Nationality = nationality;
  Team = Nations::GetTeam(Nationality);
}

void Division::PlaceWithForces(std::string name, ironstrait::Location* loc, int nationality,
                               const DivisionType* type, int strength, int armour, int guns,
                               bool aiStatic) {
  Place(loc, nationality);
  Name = std::move(name);
  Type = TypeOrPlaceholder(type);
  Strength = strength;
  Armour = armour;
  Guns = guns;
  AIStatic = aiStatic;
}

void Division::ApplyEntrenchmentRule(float entrenchment) {
  // Exactly -1 asks for a draw between 25 and 35; other values, negative ones included, are stored
  // as given.
  Entrenchment = entrenchment == -1.0f ? Random::Range(25.0f, 35.0f) : entrenchment;
}

const DivisionType* Division::TypeOrPlaceholder(const DivisionType* t) {
  return t ? t : DivisionDictionary::DvnType[0];
}

Division::Division(ironstrait::Location* loc, int Nationality, float Entrenchment) {
  Place(loc, Nationality);
  SetRandomDivisionType(GameInProgress::DateStatic);
  ApplyEntrenchmentRule(Entrenchment);
  Log::Info("newdvn Created " + Nations::GetNationality(this->Nationality) + " unit with type " +
            Type->Name);
}

Division::Division(ironstrait::Location* loc, int Nationality, const DivisionType* type,
                   float Entrenchment) {
  Place(loc, Nationality);
  InitialiseDivision(type);
  ApplyEntrenchmentRule(Entrenchment);
}

Division::Division(std::string Name, ironstrait::Location* loc, int Nationality,
                   const DivisionType* type, bool AIStatic, float Entrenchment, float Experience) {
  Place(loc, Nationality);
  InitialiseDivision(type);
  ApplyEntrenchmentRule(Entrenchment);
  this->Experience = Experience == -1.0f
                         ? Type->StartExperience + static_cast<float>(ExperienceDraw())
                         : Experience;
  // Name and AIStatic are set after InitialiseDivision because it draws a random name and may turn
  // AIStatic on; the arguments must win over both.
  this->Name = std::move(Name);
  this->AIStatic = AIStatic;
}

Division::Division(std::string Name, ironstrait::Location* loc, int Nationality,
                   const DivisionType* Type, int Strength, int Armour, int Guns, bool AIStatic,
                   float Entrenchment) {
  PlaceWithForces(std::move(Name), loc, Nationality, Type, Strength, Armour, Guns, AIStatic);
  ApplyEntrenchmentRule(Entrenchment);
  // The parameter Type hides the member and may be null, so this-> is needed to reach the row that
  // PlaceWithForces settled on.
  Experience = this->Type->StartExperience + static_cast<float>(ExperienceDraw());
}

Division::Division(std::string Name, ironstrait::Location* loc, int Nationality,
                   const DivisionType* Type, int Strength, int Armour, int Guns, float Experience,
                   bool AIStatic, float Entrenchment) {
  PlaceWithForces(std::move(Name), loc, Nationality, Type, Strength, Armour, Guns, AIStatic);
  ApplyEntrenchmentRule(Entrenchment);
  this->Experience = Experience + static_cast<float>(ExperienceDraw());
}

// Differs from the previous overload only in an int Experience and the swapped last two arguments,
// so the argument types at the call decide which one runs.
Division::Division(std::string Name, ironstrait::Location* loc, int Nationality,
                   const DivisionType* Type, int Strength, int Armour, int Guns, int Experience,
                   float Entrenchment, bool AIStatic) {
  PlaceWithForces(std::move(Name), loc, Nationality, Type, Strength, Armour, Guns, AIStatic);
  this->Entrenchment = Entrenchment;  // -1 is kept as given here
  this->Experience = static_cast<float>(Experience) + static_cast<float>(ExperienceDraw());
}

void Division::SetRandomDivisionType(int Date) {
  if (Date < 0) Date = 0;
  std::vector<const DivisionType*> candidates;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    // The service window includes StartDate and excludes EndDate, so a type ending in the month
    // its successor starts never competes with it.
    if (t->Nationality == Nationality && t->StartDate <= Date && Date < t->EndDate)
      candidates.push_back(t);
  }
  // A nation whose types in service are all too rare would never be accepted: the tries are
  // capped, and running out counts as finding no type.
  if (!candidates.empty()) {
    for (int tries = 0; tries < TYPE_DRAW_TRIES; ++tries) {
      const DivisionType* t = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
      const float r = Random::Range(0.0f, 100.0f);
      // Rarity is the percentage of picks rejected: a row at 20 is kept about 80 times in 100, a
      // row at 100 never. Each rejection picks a candidate afresh, so common types win more often.
      if (r > t->Rarity) {
        InitialiseDivision(t);
        return;
      }
    }
  }
  Log::Error("Failed to find division type - date is " + std::to_string(Date) + ", nation is " +
             std::to_string(Nationality));
  InitialiseDivision(DivisionDictionary::DvnType[0]);
}

void Division::InitialiseDivision(const DivisionType* t) {
  Type = TypeOrPlaceholder(t);
  // Men and tanks start at 30 to 100 per cent of the establishment, guns at 40 to 100, rounded
  // down: a maximum of 10000 men gives about 3000 to 10000.
  Strength = static_cast<int>(std::floor(Random::Range(0.3f, 1.0f) * Type->MaxStrength));
  Armour = static_cast<int>(std::floor(Random::Range(0.3f, 1.0f) * Type->MaxArmour));
  Guns = static_cast<int>(std::floor(Random::Range(0.4f, 1.0f) * Type->MaxGuns));
  Experience = Type->StartExperience + static_cast<float>(ExperienceDraw());
  SetRandomName(Type);
  // Must follow SetRandomName, whose result it searches. It only switches the flag on; a unit
  // already static stays so under any name.
  if (Name.find("Garrison") != std::string::npos) AIStatic = true;
}

void Division::SetRandomName(const DivisionType* t) {
  t = TypeOrPlaceholder(t);
  const int n = Random::Range(1, 40);
  Name = Utilities::Int2Ordinal(n) + " " + t->Name;
  // The special names hang on the row's catalogue position, so moving one of these rows without
  // its constant gives the name pattern to the wrong type.
  switch (t->Index) {
    case ROW_VOLUNTEER_FIGHTING_CORPS:
      Name = t->Name;
      break;
    case ROW_SNLF: {
      const int k = Random::Range(1, 10);
      Name = Utilities::Int2Ordinal(k) + " " + Pick({"Maizuru", "Kure", "Sasebo", "Yokosuka"}) +
             " SNLF";
      break;
    }
    case ROW_JAPANESE_ARTILLERY:
      Name = Utilities::Int2Ordinal(n) + " " +
             Pick({"Heavy Artillery", "Medium Artillery", "Mortar", "Independent Mountain Gun"}) +
             " Regiment";
      break;
    case ROW_BRITISH_AA:
      Name = Utilities::Int2Ordinal(n) + " " +
             Pick({"Indian Light", "Light", "Heavy", "Indian Heavy"}) + " AA Regiment";
      break;
    case ROW_INDIAN_BATTALION: {
      const int a = Random::Range(1, 10);
      const int b = Random::Range(1, 20);
      // Repeating a word weights the draw: Punjab comes up three times in five.
      Name = std::to_string(a) + "/" + Utilities::Int2Ordinal(b) + " " +
             Pick({"Punjab", "Punjab", "Punjab", "Dogra", "Mahratta"}) + " Battalion";
      break;
    }
    case ROW_AUSTRALIAN_FIELD_REGIMENT: {
      const int b = Random::Range(1, 20);
      Name = "2/" + Utilities::Int2Ordinal(b) + " Field Regiment";
      break;
    }
    default:
      break;
  }
}

int Division::Reinforce(int BaseSize, int TeamIndustryScore, float TimeIncrement) {
  const float B = static_cast<float>(BaseSize);
  const float T = TimeIncrement;
  const float r = Nations::ReinforcementRate(Nationality);
  const float s = static_cast<float>(TeamIndustryScore) / 1200.0f;
  // Industry scales refills from 0.2 up to 1: a score of 600 gives 0.6, 1200 or more gives 1, and
  // a negative score still gives 0.2.
  const float f = s < 0 ? 0.2f : 0.2f + 0.8f * std::min(s, 1.0f);

  const float R1 = Random::Range(0.5f, 1.0f);
  // Men grow with the square of BaseSize, tanks and guns only in proportion to it. With f, r and T
  // at 1 and BaseSize 100 this yields roughly 180 to 360 men, while fractions of a tank or gun are
  // cut off.
  int men = static_cast<int>(f * (R1 * r * B * B * T * 1.2f * 0.03f));
  const float R2 = Random::Range(0.5f, 1.0f);
  int tanks = static_cast<int>(f * (R2 * r * B * 0.5f * T * 0.6f * 0.03f));
  const float R3 = Random::Range(0.5f, 1.0f);
  int guns = static_cast<int>(f * (R3 * r * B * T * 0.5f * 0.03f));

  // A division above its maximum keeps what it has and gains nothing.
  men = std::clamp(men, 0, std::max(0, Type->MaxStrength - Strength));
  tanks = std::clamp(tanks, 0, std::max(0, Type->MaxArmour - Armour));
  guns = std::clamp(guns, 0, std::max(0, Type->MaxGuns - Guns));
  Strength += men;
  Armour += tanks;
  Guns += guns;

  // Morale rises even when no men, tanks or guns were added, and does not depend on TimeIncrement:
  // BaseSize 10 adds 3.5.
  Morale = std::clamp(Morale + 0.35f * B, 0.0f, 100.0f);
  // Charges only what was really added after the limits, with the first 300 points free: 400 men,
  // 1 tank and 2 guns make 560, so the cost is 260 / 5 = 52.
  return std::max(0, (men + 100 * tanks + 30 * guns - 300) / 5);
}

void Division::AddMorale(float m) { Morale = std::clamp(Morale + m, 0.0f, 100.0f); }

void Division::AddExperience(float RawExpValue) {
  Experience = std::min(Experience + RawExpValue, 100.0f);
}

float Division::MoraleLossFromCasualties(int casualties, float impactfactor) {
  // Guards a unit with no men left: morale drops to zero and the reported loss is 0.
  if (Strength <= 0) {
    Morale = 0;
    return 0;
  }
  const float m = Location ? Location->GetMobilityFactor() : 1.0f;
  const float c = Nations::CasualtyModifier(Nationality);
  // The sum is negative, so it is added to morale. With 100 casualties, impact 0.01, strength
  // 8500, experience 75 and the other factors at 1, d is -1 x 0.5 = -0.5. Averaging mobility with
  // 1 halves its effect.
  float d = static_cast<float>(casualties) * impactfactor * -10000.0f /
            static_cast<float>(Strength + 1500) * (1.0f - Experience / 150.0f) *
            ((m + 1.0f) * 0.5f) / c;
  if (Nationality == Nations::JAPAN) d *= 0.8f;
  Morale = std::clamp(Morale + d, 0.0f, 100.0f);
  // This is the computed loss before the clamp, so it can exceed the morale the unit had left.
  return -d;
}

void Division::AddEntrenchment(int TimeIncrements) {
  for (int i = 0; i < TimeIncrements; ++i) Entrenchment += Random::Range(0.3f, 1.0f);
  if (Entrenchment > 100) Entrenchment = 100;
}

// Experience 30 is the neutral point with factor 1; 0 gives 0.4 and 100 gives 2.4.
float Division::ExperienceFactor() const { return (Experience + 20.0f) / 50.0f; }

float Division::EntrenchmentFactor() const { return (0.6f * Entrenchment + 100.0f) / 100.0f; }

float Division::MoraleFactor() const {
  // The 0.2 keeps the divisor above zero at no morale, where the formula gives -0.05 and the clamp
  // lifts it to 0.1. Morale 50 gives about 0.84, morale 100 about 0.99.
  return std::clamp(1.2f - 0.25f / (0.01f * Morale + 0.2f), 0.1f, 1.0f);
}

float Division::GetAV(int date) const {
  // An empty unit leaves here, before the vehicle lookup could log an error for it.
  if (2 * Strength + 200 * Guns + 400 * Armour == 0) return 0;
  const TerrainType* terrain = Location ? Location->TerrainOrFallback() : nullptr;
  const float inf = terrain ? terrain->InfantryEffectiveness : 1.0f;
  const float gun = terrain ? terrain->GunEffectiveness : 1.0f;
  const float arm = terrain ? terrain->ArmourEffectiveness : 1.0f;
  float v = 2.0f * static_cast<float>(Strength) * inf + 200.0f * static_cast<float>(Guns) * gun;
  const VehicleType* vehicle = Type->GetVehicle(date);
  if (vehicle) {
    v += vehicle->OLI * static_cast<float>(Armour) * arm;
  } else {
    // Without a vehicle the tanks add nothing, but men and guns are still rated.
    Log::Error("Failed to get OLI for vehicle of " + Type->Name + " (" +
               std::to_string(Type->Index) + ")");
  }
  return v * ExperienceFactor() * MoraleFactor() * Type->GetEquipmentFactor(date);
}

float Division::GetNewAV() const {
  float sum = 0;
  if (!Type->Equipment) return sum;
  for (const DivisionEquipment& e : *Type->Equipment) {
    if (!e.Weapon) continue;
    // Each share becomes whole men, halves going to the even number: 0.25 of 10 men is 2.5 and
    // counts as 2.
    const float n = static_cast<float>(TextFormat::RoundHalfEven(
        static_cast<double>(e.Proportion * static_cast<float>(Strength))));
    sum += n * e.Weapon->GetOLI();
  }
  return sum;
}

std::string Division::GetExperienceString(float e, bool show_raw) {
  // The limits are strict, so exactly 80 is still Veteran, while 80.5 reads "Elite (80)".
  const char* label = e > 80   ? "Elite"
                      : e > 60 ? "Veteran"
                      : e > 40 ? "Hardened"
                      : e > 20 ? "Regular"
                      : e > 8  ? "Militia"
                               : "Green";
  return WithRaw(label, e, show_raw);
}

std::string Division::GetMoraleString(float m, bool show_raw) {
  const char* label = m > 80   ? "Excellent"
                      : m > 60 ? "High"
                      : m > 45 ? "Average"
                      : m > 25 ? "Low"
                      : m > 8  ? "Very low"
                               : "Terrible";
  return WithRaw(label, m, show_raw);
}

// Repeats the initial value declared in the header; the two must stay equal for a reset to match a
// fresh start.
void Division::ResetStatics() { SEA_TRANSPORT_RANGE = 3500.0f; }

}  // namespace ironstrait

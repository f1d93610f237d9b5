/*
 * Builds air squadrons and keeps their strength, experience and kill tallies. A random squadron
 * first gets its place and nationality, then SetRandomType filters the aircraft catalogue by them,
 * and InitialiseSquadron sets type, strength and name. The constructors assign experience last,
 * because InitialiseSquadron resets it to zero. Reinforce later adds aircraft within the limit
 * that SizeLimit derives from the type and the host ship, and dilutes experience to match.
 */
#include "world/squadron.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/game_limits.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

bool CarrierCapable(int naval) {
  return naval == AircraftType::CARRIER_BASED || naval == AircraftType::CARRIER_OR_LAND_BASED;
}
bool TenderCapable(int naval) {
  return naval == AircraftType::TENDER_BASED || naval == AircraftType::TENDER_OR_LAND_BASED;
}

// The class of the host ship, or null on land or for a ship without a class.
const WarshipType* HostClass(const Ship* host) { return host ? host->Type : nullptr; }

// Whether the row may fly from this host, or from land when there is none.
bool BasingFits(const AircraftType& t, const Ship* host) {
  // On land, rows that need a carrier or a tender are refused, while the dual-basing rows pass
  // here and also aboard a fitting ship.
  if (!host) {
    return t.Naval == AircraftType::LAND_BASED || t.Naval == AircraftType::CARRIER_OR_LAND_BASED ||
           t.Naval == AircraftType::TENDER_OR_LAND_BASED;
  }
  const WarshipType* cls = HostClass(host);
  if (!cls) return false;
  if (CarrierCapable(t.Naval) &&
      (cls->Class == WarshipType::CARRIER || cls->Class == WarshipType::ESCORT_CARRIER))
    return true;
  return TenderCapable(t.Naval) && cls->Class == WarshipType::SEAPLANE_TENDER;
}

// Attacker means everything but a fighter, so reconnaissance and fighter-bomber rows qualify too.
// An unknown role accepts no row, which sends SetRandomType to its logged last resort unless the
// host ship fixes the type.
bool RoleFits(const AircraftType& t, int SquadronType) {
  switch (SquadronType) {
    case Squadron::ANY_SQUADRON:
      return true;
    case Squadron::FIGHTER_SQUADRON:
      return t.Class == AircraftType::FIGHTER;
    case Squadron::ATTACKER_SQUADRON:
      return t.Class != AircraftType::FIGHTER;
    default:
      return false;
  }
}

std::string Number(int n) { return std::to_string(n); }
std::string Ordinal(int n) { return Utilities::Int2Ordinal(n); }

// The order of the tests decides the prefix: a carrier-based fighter that is also a seaplane gets
// VF, not VP, because the class is tested first.
std::string UsName(const AircraftType& t, bool CarrierBased, int n) {
  if (CarrierBased) {
    if (t.Class == AircraftType::FIGHTER) return "VF-" + Number(n);
    if (t.Seaplane) return "VP-" + Number(n);
    if (t.Class == AircraftType::TORPEDO_BOMBER) return "VT-" + Number(n);
    if (t.Class == AircraftType::RECON) return "VO-" + Number(n);
    return (Random::Range(0, 100) < 30 ? "VS-" : "VB-") + Number(n);
  }
  const bool carrierOrLand = t.Naval == AircraftType::CARRIER_OR_LAND_BASED;
  if (t.Class == AircraftType::FIGHTER) {
    if (carrierOrLand) return "VMF-" + Number(n);
    // Pursuit squadrons were renamed fighter squadrons in 1942; this follows the game date.
    return Ordinal(n) + (GameInProgress::DateStatic < Utilities::DateInt(1, 1942) ? " PS" : " FS");
  }
  if (t.Class == AircraftType::TORPEDO_BOMBER) return "VMBT-" + Number(n);
  if (t.Class == AircraftType::RECON) {
    if (t.Seaplane) return (t.BombLoad < 500 ? "VMO-" : "VP-") + Number(n);
    return "VPB-" + Number(n);
  }
  if (carrierOrLand) {
    if (Random::Range(0, 100) < 10) return "VMS-" + Number(n);
    // This is a second, independent roll, so overall about 10% become VMS, 9% VMSB and 81% VMB.
    return (Random::Range(0, 100) < 10 ? "VMSB-" : "VMB-") + Number(n);
  }
  return Ordinal(n) + " BS";
}

}  // namespace

// Must run before SetRandomType, which reads Location and Nationality to filter the catalogue. Row
// 0 is a placeholder that keeps Type set until a real row is chosen.
void Squadron::Place(ironstrait::Location* loc, int nationality) {
  Type = AircraftDictionary::AcType[0];
  Location = loc;
  Nationality = nationality;
}

Squadron::Squadron(ironstrait::Location* loc, int Nationality, int Date, bool CanBeNaval,
                   bool AllowPrototypes, float /*Experience*/) {
  Place(loc, Nationality);
  SetRandomType(Date, nullptr, ANY_SQUADRON, CanBeNaval, AllowPrototypes);
  Team = Nations::GetTeam(Nationality);
  Experience = static_cast<float>(Nations::GetPilotStartingExperience(Nationality, Date));
}

Squadron::Squadron(ironstrait::Location* loc, int Nationality, int Date, Ship* Carrier,
                   int SquadronType, bool AllowPrototypes, float /*Experience*/) {
  Place(loc, Nationality);
  this->Carrier = Carrier;
  SetRandomType(Date, Carrier, SquadronType, true, AllowPrototypes);
  // The strength was drawn from the aircraft type alone, so it is cut to what the ship can hold.
  // Carrier and Type must both be set by now, since SizeLimit reads them: 15 aircraft drawn for a
  // ship limited to 12 become 12.
  Strength = SizeLimit() < Strength ? SizeLimit() : Strength;
  Team = Nations::GetTeam(Nationality);
  // Carrier aircrews start 8 points higher.
  Experience = static_cast<float>(Nations::GetPilotStartingExperience(Nationality, Date) +
                                  (Carrier ? 8 : 0));
}

// Nothing is drawn here: type and strength are stored as given, without applying SizeLimit, and
// the given type replaces the placeholder row even when it is null.
Squadron::Squadron(std::string Name, ironstrait::Location* loc, int Nationality,
                   const AircraftType* Type, int Strength, float Experience, bool Upgradeable) {
  Place(loc, Nationality);
  this->Name = std::move(Name);
  this->Upgradeable = Upgradeable;
  Team = Nations::GetTeam(Nationality);
  this->Type = Type;
  this->Strength = Strength;
  if (Experience >= 0) {
    this->Experience = Experience;
  } else if (GameInProgress::DateStatic < 0) {
    this->Experience = 25;  // no game date yet
  } else {
    this->Experience = static_cast<float>(
        Nations::GetPilotStartingExperience(Nationality, GameInProgress::DateStatic));
  }
}

int Squadron::SizeLimit() const {
  int limit = Type ? Type->MaxSquadronSize : 0;
  const WarshipType* cls = HostClass(Carrier);
  if (cls) limit = std::min(limit, cls->MaxSquadronSize);
  return limit;
}

void Squadron::SetRandomType(int Date, const Ship* HostShip, int SquadronType, bool CanBeNaval,
                             bool AllowPrototypes) {
  if (Date < 0) Date = 0;
  const WarshipType* hostClass = HostClass(HostShip);

  // A class that carries one fixed aircraft type gets exactly that row.
  if (hostClass && hostClass->AircraftType != WarshipType::AIRCRAFTTYPE_ANY) {
    // The fixed row skips the nationality, date, role and prototype filters below. Clearing
    // Upgradeable afterwards marks the squadron as bound to that type.
    const AircraftType* fixed = AircraftDictionary::AcType[hostClass->AircraftType];
    if (fixed) {
      InitialiseSquadron(fixed, true);
      Upgradeable = false;
      return;
    }
    // A class row naming no catalogue row falls through to the ordinary draw.
  }

  // A host ship admits naval rows whatever CanBeNaval says; the flag matters only for squadrons on
  // land.
  const bool navalAllowed = HostShip != nullptr || CanBeNaval;
  const bool landLocked = Location && Location->LandLocked;
  // Without a location both figures are zero, so on land only seaplanes can pass the airfield test
  // below.
  const float infrastructure = Location ? Location->InfrastructureLevel : 0.0f;
  const int freeCapacity = Location ? Location->GetFreeAirbaseCapacity() : 0;

  std::vector<const AircraftType*> candidates;
  for (const AircraftType* t : AircraftDictionary::AcType) {
    if (!navalAllowed && t->Naval != AircraftType::LAND_BASED) continue;
    if (t->Naval == AircraftType::SPECIAL) continue;
    if (!AllowPrototypes && t->Prototype) continue;
    if (t->Nationality != Nationality) continue;
    // Service is a half-open interval: a type can be drawn in its introduction month but no longer
    // in the month of its OutroDate.
    if (!(t->IntroDate <= Date && Date < t->OutroDate)) continue;
    if (!BasingFits(*t, HostShip)) continue;
    if (landLocked && t->Seaplane) continue;
    if (t->Class == AircraftType::TRANSPORT) continue;
    // Seaplanes and embarked aircraft need no airfield; other aircraft need a base of sufficient
    // level with a free slot.
    if (!(t->Seaplane || HostShip || (infrastructure >= t->RequiredBaseLevel && freeCapacity > 0)))
      continue;
    if (!RoleFits(*t, SquadronType)) continue;
    candidates.push_back(t);
  }

  const bool carrierBased = HostShip != nullptr;
  if (!candidates.empty()) {
    for (int tries = 0; tries < RARITY_DRAW_TRIES; ++tries) {
      const AircraftType* t = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
      const int roll = Random::Range(0, 100);
      // The roll runs from 0 to 99 and must exceed the rarity, so rarity 70 passes on 71 to 99, or
      // 29 times in 100. A refusal picks a new candidate as well as a new roll.
      if (t->Rarity < static_cast<float>(roll)) {
        InitialiseSquadron(t, carrierBased);
        return;
      }
    }
    // Rarities of 99 or more never pass the roll, so the bounded loop and this fallback guarantee
    // that the draw ends with a type.
    InitialiseSquadron(candidates.front(), carrierBased);
    return;
  }

  // Nothing in service fits: take the first row that ever fitted, ignoring capacity and
  // the end of service.
  for (const AircraftType* t : AircraftDictionary::AcType) {
    // Rarity plays no part in this pass: the earliest fitting row in catalogue order wins, so
    // reordering the catalogue changes the outcome.
    if (!navalAllowed && t->Naval != AircraftType::LAND_BASED) continue;
    if (!AllowPrototypes && t->Prototype) continue;
    if (t->Nationality != Nationality) continue;
    if (!BasingFits(*t, HostShip)) continue;
    if (t->IntroDate > Date) continue;
    const bool baseFits =
        t->Seaplane ? !landLocked : (HostShip != nullptr || infrastructure > t->RequiredBaseLevel);
    if (!baseFits) continue;
    if (!RoleFits(*t, SquadronType)) continue;
    InitialiseSquadron(t, carrierBased);
    return;
  }

  const std::string host = HostShip ? HostShip->FullName() : std::string("null");
  Log::Error("Error - no valid aircraft type found! Date=" + std::to_string(Date) +
             ", HostShip=" + host + ", SquadronType=" + std::to_string(SquadronType) +
             ", Nationality=" + std::to_string(Nationality) +
             ", Location=" + (Location ? Location->Name : std::string("null")));
  // Row 0 leaves the squadron with a type, strength and name even after a failed search.
  InitialiseSquadron(AircraftDictionary::AcType[0], false);
}

void Squadron::InitialiseSquadron(const AircraftType* t, bool CarrierBased) {
  if (!t) t = AircraftDictionary::AcType[0];
  Type = t;
  // The upper bound is exclusive: a maximum of 25 gives 12 to 24 aircraft.
  Strength =
      Random::Range(static_cast<int>(std::floor(t->MaxSquadronSize * 0.5f)), t->MaxSquadronSize);
  // Code that calls this directly or through SetRandomType must set the experience afterwards, or
  // the squadron keeps zero.
  Experience = 0;
  SetRandomName(t, CarrierBased);
}

void Squadron::SetRandomName(const AircraftType* t, bool CarrierBased) {
  if (!t) t = AircraftDictionary::AcType[0];
  // Mexico and the default case keep this number, 1 to 89; the other nations replace it with a
  // draw from their own range.
  int n = Random::Range(1, 90);
  switch (Nationality) {
    case Nations::JAPAN:
      n = Random::Range(1, 200);
      Name = Ordinal(n) + ((CarrierCapable(t->Naval) || t->Seaplane) ? " Kōkūtai" : " Sentai");
      return;
    case Nations::MANCHUKUO:
      n = Random::Range(1, 200);
      Name = Ordinal(n) + " Hikotai";
      return;
    case Nations::US:
    case Nations::PHILIPPINES:
      n = Random::Range(1, 400);
      Name = UsName(*t, CarrierBased, n);
      return;
    case Nations::BRITAIN:
      // Dual-basing types get a naval number, 800 to 898, even when they are based on land.
      if (CarrierBased || t->Naval == AircraftType::CARRIER_OR_LAND_BASED) {
        n = Random::Range(800, 899);
        Name = Number(n) + " Naval Air Squadron";
      } else {
        n = Random::Range(10, 300);
        Name = Number(n) + " Squadron";
      }
      return;
    case Nations::MEXICO:
      Name = "Escuadrón " + Number(n);
      return;
    case Nations::DUTCH:
      n = Random::Range(1, 30);
      Name = (t->Seaplane ? "GVT-" : "VkA-") + Number(n);
      return;
    case Nations::NEW_ZEALAND:
      n = Random::Range(1, 50);
      Name = Number(n) + " Squadron";
      return;
    case Nations::REPUBLIC_OF_CHINA:
      n = Random::Range(1, 90);
      Name = Ordinal(n) + " Squadron";
      return;
    case Nations::THAILAND:
      n = Random::Range(1, 40);
      Name = "Foong Bin " + Number(n);
      return;
    case Nations::USSR:
      n = Random::Range(1, 600);
      if (t->Class == AircraftType::FIGHTER) {
        Name = Ordinal(n) + " Fighter Aviation Regiment";
      } else if (t->Class == AircraftType::DIVE_BOMBER ||
                 t->Class == AircraftType::TORPEDO_BOMBER ||
                 t->Class == AircraftType::FIGHTER_BOMBER) {
        Name = Ordinal(n) + " Assault Aviation Regiment";
      } else {
        Name = Ordinal(n) + " Bomber Aviation Regiment";
      }
      return;
    default:  // Australia, Canada and every other nation: the first draw
      Name = Number(n) + " Squadron";
      return;
  }
}

// The gain scales with industry and a random factor, then loses its fraction: a BaseSize of 20 at
// industry 500 gives at most 1.5, so one aircraft or none. TimeIncrement has no influence.
int Squadron::Reinforce(int BaseSize, int TeamIndustryScore, float /*TimeIncrement*/) {
  const int S = Strength;
  const int limit = SizeLimit();
  const float f = Random::Range(0.5f, 1.0f);
  // A team in industrial debt builds nothing; it never takes aircraft away.
  const int industry = std::max(0, TeamIndustryScore);
  int added = static_cast<int>(static_cast<float>(BaseSize) * 0.14999999f *
                               static_cast<float>(industry) / 1000.0f * f);
  // Above the limit this turns negative: 20 aircraft with a limit of 12 give -8, which removes
  // eight and is also the return value.
  if (added > limit - S) added = limit - S;

  // New crews count half and come in at 22. The same rule runs backwards for a squadron cut
  // back to its limit (a above 1), moving it away from 22. Gaining nothing keeps the
  // experience as it is, also for a squadron with no aircraft.
  if (added != 0) {
    // The old crews' share of the mix: 10 aircraft gaining 10 give 10 / 15, so experience 60 falls
    // to about 47.3. An empty squadron gets a share of 0 and starts at 22.
    float a = static_cast<float>(S) / (static_cast<float>(added) * 0.5f + static_cast<float>(S));
    if (!(a >= 0.0f)) a = 0.0f;  // NaN or negative from a corrupt strength
    Experience = Experience * a + (1.0f - a) * 22.0f;
  }
  // NaN is tested first because std::clamp would let it through, and it would then persist in
  // every later mix.
  Experience = std::isnan(Experience) ? 0.0f : std::clamp(Experience, 0.0f, 100.0f);
  Strength = S + added;
  return added;
}

float Squadron::AAStrength() const {
  // Armament weighs ten times as much as maneuverability: ratings of 3 and 30 with 10 aircraft
  // give 600. Type must not be null.
  return (10.0f * Type->Armament + Type->Maneuverability) * static_cast<float>(Strength);
}

bool Squadron::InTaskForce(const TaskForce* t) const {
  // The Carrier test comes first so that a land squadron returns false, even when t is null.
  return Carrier != nullptr && Carrier->TaskForce == t;
}

std::string Squadron::GetExperienceString(float e, bool show_raw) {
  // Each threshold is exclusive, so exactly 80 is still Veteran. The raw figure drops its
  // fraction, so 80.6 reads Elite (80).
  const char* label = e > 80   ? "Elite"
                      : e > 60 ? "Veteran"
                      : e > 45 ? "Hardened"
                      : e > 25 ? "Trained"
                      : e > 8  ? "Inexperienced"
                               : "Green";
  std::string s = label;
  if (show_raw) s += " (" + std::to_string(static_cast<int>(e)) + ")";
  return s;
}

float Squadron::GetFlakModifier() const {
  // Lower ceilings raise the modifier: 10000 gives 1.5, while 15000 and above give the minimum of
  // 0.5. Level bombers then take half, so 1.5 becomes 0.75.
  float x = std::max((15000.0f - Type->MaxAltitude) / 5000.0f, 0.0f) + 0.5f;
  if (Type->Class == AircraftType::LEVEL_BOMBER) x *= 0.5f;
  Log::Info("FlakModifier for " + Type->Name + " is " + TextFormat::Float(x));
  return x;
}

void Squadron::AddExperience(int e) {
  Experience = std::clamp(Experience + static_cast<float>(e), 0.0f, 100.0f);
}

void Squadron::AddKill(const AircraftType& KillType) {
  GameLimits::Count(TotalKills, 1);
  // A class outside the tally (a corrupt row) still counts as a kill.
  if (KillType.Class >= 0 && KillType.Class < AircraftType::AIRCRAFT_TYPE_COUNT)
    GameLimits::Count(TypeKills[KillType.Class], 1);
}

void Squadron::AddKill(const WarshipType& KillType) {
  GameLimits::Count(TotalShipKills, 1);
  if (KillType.Class >= 0 && KillType.Class < WarshipType::CLASS_COUNT)
    GameLimits::Count(ShipKills[KillType.Class], 1);
}

}  // namespace ironstrait

// Strength texts by how much the viewer knows, and the location list text.
#include <algorithm>

#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Both bounds are exclusive: intel of exactly 50 gets the range text, and exactly 25 gets the
// unknown text.
constexpr float EXACT_ABOVE = 50;
constexpr float RANGE_ABOVE = 25;

// The words of one strength text: English for the plain form, the interface texts and the
// vehicle's name for a division.
struct Words {
  // man, tank, tanks and gun are read only in the exact band and tanksRange only in the range
  // band, so a caller may leave a word empty when its band cannot be reached.
  std::string man, men, tank, tanks, tanksRange, gun, guns;
};

std::string Count(int n, const std::string& one, const std::string& many) {
  return n == 1 ? "1 " + one : TextFormat::N0(n) + " " + many;
}

std::string Strength(int men, int armour, int guns, float intel, const Words& w) {
  if (intel > EXACT_ABOVE) {
    std::string s;
    if (men >= 1) s += Count(men, w.man, w.men);
    // Each part adds its separator only when something stands before it: 0 men, 3 tanks and 1 gun
    // give "3 tanks, 1 gun", and three zeros give an empty text.
    if (armour >= 1) {
      if (!s.empty()) s += ", ";
      s += Count(armour, w.tank, w.tanks);
    }
    if (guns >= 1) {
      if (!s.empty()) s += ", ";
      s += Count(guns, w.gun, w.guns);
    }
    return s;
  }
  if (intel > RANGE_ABOVE) {
    // Tested from the largest bound down, each one strict: 10000 men read "5,000+ " and 1000 read
    // "<1,000 ". Zero men take the last case too, so this band never returns an empty text.
    std::string s = men > 10000  ? "10,000+ "
                    : men > 5000 ? "5,000+ "
                    : men > 1000 ? "1,000+ "
                                 : "<1,000 ";
    s += w.men;
    // Ten or fewer are left out altogether; 11 gives "10+" and 50 still gives "20+".
    if (armour > 50)
      s += ", 50+ " + w.tanksRange;
    else if (armour > 20)
      s += ", 20+ " + w.tanksRange;
    else if (armour > 10)
      s += ", 10+ " + w.tanksRange;
    if (guns > 50)
      s += ", 50+ " + w.guns;
    else if (guns > 20)
      s += ", 20+ " + w.guns;
    else if (guns > 10)
      s += ", 10+ " + w.guns;
    return s;
  }
  // Only men are looked at here, so armour and guns alone give an empty text.
  return men > 0 ? "Unknown strength" : "";
}

}  // namespace

std::string Utilities::GroundStr(int men, int armour, int guns, float intel) {
  static const Words english{"man", "men", "tank", "tanks", "tanks", "gun", "guns"};
  return Strength(men, armour, guns, intel, english);
}

std::string Utilities::GroundStr(const Division* d, float intel) {
  if (!d) return "";
  using LM = LocalisationManager;
  // tank and tanks stay empty unless the exact band will print them; the condition below must
  // therefore cover every case in which Strength reads them.
  Words w;
  w.man = LM::GetString(LM::TEXT_MAN);
  w.men = LM::GetString(LM::TEXT_MEN);
  w.tanksRange = LM::GetString(LM::TEXT_TANKS);
  w.gun = LM::GetString(LM::TEXT_GUN);
  w.guns = LM::GetString(LM::TEXT_GUNS);
  // The exact band names the vehicle itself, unpluralised; only that band needs it.
  if (intel > EXACT_ABOVE && d->Armour >= 1) {
    const VehicleType* v = d->Type ? d->Type->GetVehicle(GameInProgress::DateStatic) : nullptr;
    w.tank = w.tanks = v ? v->Name : w.tanksRange;
  }
  return Strength(d->Strength, d->Armour, d->Guns, intel, w);
}

std::string Utilities::AirStr(int Strength, float intel) {
  if (Strength <= 0) return "";
  if (intel > EXACT_ABOVE) return TextFormat::N0(Strength) + " aircraft";
  if (intel > RANGE_ABOVE) {
    // Strict bounds put a shared end in the lower band: 20 reads "10-20", 10 reads "5-10" and 5
    // reads "1-5".
    if (Strength > 20) return "20+ aircraft";
    if (Strength > 10) return "10-20 aircraft";
    if (Strength > 5) return "5-10 aircraft";
    return "1-5 aircraft";
  }
  return "Unknown number of aircraft";
}

std::string Utilities::SeaStr(int Strength, float intel) {
  if (Strength <= 0) return "";
  if (intel > EXACT_ABOVE) return TextFormat::N0(Strength) + " ships";
  if (intel > RANGE_ABOVE) {
    if (Strength > 10) return "10+ ships";
    if (Strength > 5) return "5-10 ships";
    if (Strength > 2) return "3-5 ships";
    return "1-2 ships";
  }
  return "Unknown number of ships";
}

std::string Utilities::LocationListString(const std::vector<Location*>& l,
                                          const std::string& joiner) {
  // Duplicates are found by pointer and the first occurrence keeps its place, so two different
  // locations with the same name both appear.
  std::vector<const Location*> unique;
  for (const Location* loc : l) {
    if (std::find(unique.begin(), unique.end(), loc) == unique.end()) unique.push_back(loc);
  }
  auto name = [](const Location* loc) { return loc ? loc->Name : std::string(); };
  const size_t n = unique.size();
  if (n == 0) return "";
  if (n == 1) return name(unique[0]);
  if (n == 2) return name(unique[0]) + " " + joiner + " " + name(unique[1]);
  std::string s;
  // Stops before the last name, which follows the joiner: A, B and C with "and" give "A, B, and
  // C".
  for (size_t i = 0; i + 1 < n; ++i) s += name(unique[i]) + ", ";
  return s + joiner + " " + name(unique[n - 1]);
}

std::vector<Ship*>& Utilities::ShuffleShipList(std::vector<Ship*>& l) {
  const int n = static_cast<int>(l.size());
  for (int i = 0; i < n; ++i) {
    Ship* kept = l[i];
    // The upper bound is exclusive, so j is a valid index. Drawing from i on, not from 0, leaves
    // settled places alone and makes every order equally likely, given even draws.
    const int j = Random::Range(i, n);
    l[i] = l[j];
    l[j] = kept;
  }
  return l;
}

}  // namespace ironstrait

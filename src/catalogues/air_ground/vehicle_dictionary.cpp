/*
 * Holds the vehicle table, resolves each vehicle's weapon names to rows of the weapon table, and
 * finds vehicles by name. The first access of any kind builds everything through Built(), which
 * builds the weapon table on the way if needed. Readers go through a list of const pointers, while
 * Initialise and ResetStatics write to the same objects through the owning list, so a new OLI is
 * visible at once through pointers handed out earlier.
 */
#include "catalogues/air_ground/vehicle_dictionary.h"

#include <initializer_list>
#include <vector>

#include "catalogues/air_ground/weapon_dictionary.h"
#include "world/nations.h"

namespace ironstrait {

namespace {

// view holds the addresses of the elements in owned. Growing, shrinking or reordering owned after
// view is filled would leave those pointers dangling or on the wrong row.
struct Rows {
  std::vector<VehicleType> owned;
  std::vector<const VehicleType*> view;
};

// Each vehicle gets an armament list of its own; a name may repeat, one entry per weapon.
std::vector<const WeaponType*> Arm(std::initializer_list<const char*> names) {
  std::vector<const WeaponType*> weapons;
  // Order is kept, since the main gun must come first. A name without an exact match in the weapon
  // table would add a null entry.
  for (const char* n : names) weapons.push_back(WeaponDictionary::GetWeaponTypeByName(n));
  return weapons;
}

// The header declares the table with 30 rows, the number listed here, so the two have to change
// together.
std::vector<VehicleType> BuildVehicles() {
  constexpr const char* M1919 = "M1919 Browning";
  constexpr const char* M2HB = "Browning M2HB";
  constexpr const char* TYPE97 = "Type 97 machine gun";
  constexpr const char* BESA = "Besa machine gun";
  constexpr const char* DT = "DT machine gun";
  constexpr const char* MG34 = "MG34";
  // clang-format off
  // name, km/h, range km, tons, main-gun rounds, replay picture, weapons (main gun first), light
  return {
      {"M3 Stuart", 58, 160, 15.2f, 147, 9, Arm({"37mm gun M6", M1919, M1919, M1919}), false},
      {"Stuart I", 58, 160, 15.2f, 147, 9, Arm({"37mm gun M6", M1919, M1919, M1919}), false},
      {"Grant I", 42, 293, 27, 46, 19, Arm({"75mm gun M3", "37mm gun M6", M1919, M1919}), false},
      {"M3 Lee", 42, 293, 27, 46, 8, Arm({"75mm gun M3", "37mm gun M6", M1919, M1919}), false},
      {"M4 Sherman", 40, 180, 30.29f, 90, 4, Arm({"75mm gun M3", M2HB, M1919, M1919}), false},
      {"M4A2 Sherman", 40, 180, 30.52f, 90, 4, Arm({"75mm gun M3", M2HB, M1919, M1919}), false},
      {"Type 97 Chi-Ha", 38, 210, 15.8f, 120, 11, Arm({"Type 97 57mm gun", TYPE97, TYPE97}), false},
      {"Type 97 Shinhōtō Chi-Ha", 38, 210, 18, 120, 11, Arm({"Type 1 47mm gun", TYPE97, TYPE97}), false},
      {"Type 95 Ha-Go", 45, 209, 7.4f, 120, 10, Arm({"Type 94 37mm gun", TYPE97, TYPE97}), false},
      {"Type 4 Ke-Nu", 40, 240, 8.4f, 94, 35, Arm({"Type 97 57mm gun", TYPE97, TYPE97}), false},
      {"Valentine III", 24, 140, 16, 120, 6, Arm({"QF 2-Pounder", BESA}), false},
      {"Matilda II", 26, 257, 25, 93, 5, Arm({"QF 2-Pounder", BESA}), false},
      {"T-26", 31, 240, 9.6f, 122, 7, Arm({"45mm 20K", DT}), false},
      {"T-34", 53, 330, 26.5f, 76, 13, Arm({"76mm F-34", DT, DT}), false},
      {"T-34-85", 53, 300, 32, 60, 14, Arm({"85mm ZiS-S-53", DT, DT}), false},
      {"IS-2", 37, 240, 46, 93, 34, Arm({"122mm D25-T", "DShK", DT, DT, DT}), false},
      {"BT-5", 72, 200, 11.5f, 122, 15, Arm({"45mm 20K", DT}), false},
      {"Type 92 Armoured Car", 40, 200, 3.9f, 2000, 36, Arm({"Type 92 heavy machine gun", TYPE97}), true},
      {"Churchill IV", 24, 90, 40.7f, 84, 12, Arm({"QF 6-Pounder", BESA, BESA}), false},
      {"CV-35", 42, 110, 2.7f, 1200, 17, Arm({"Breda M37", "Breda M37"}), false},
      {"Type 2 Ka-Mi", 37, 170, 12.3f, 120, 16, Arm({"Type 94 37mm gun", TYPE97, TYPE97}), false},
      {"Type 3 Chi-Nu", 39, 210, 21, 125, 18, Arm({"Type 3 75mm gun", TYPE97}), false},
      {"Vickers Mark E", 35, 160, 7.3f, 50, 20, Arm({"QF 3-Pounder", "Vickers gun"}), false},
      {"FT-17", 7, 60, 6.5f, 120, 21, Arm({"37mm L/21 SA 18"}), false},
      {"FT-17 m.31", 7, 60, 6.8f, 120, 22, Arm({"37mm L/21 SA 18", "Reibel machine gun"}), false},
      {"LVT(A)-4", 32, 240, 15.6f, 46, 23, Arm({"75mm howitzer M3", M2HB}), false},
      {"Panzer III", 40, 165, 23, 120, 24, Arm({"5cm KwK 38", MG34, MG34}), false},
      {"Panzer IV", 42, 200, 22.3f, 87, 25, Arm({"7.5cm KwK 40", MG34, MG34}), false},
      {"Universal Carrier", 48, 240, 3.3f, 6000, 33, Arm({"Bren gun", "Vickers gun"}), false},
      {"Type 94 Tankette", 40, 200, 3.4f, 2000, 36, Arm({"Type 91 machine gun"}), true},
  };
  // clang-format on
}

// Not const, unlike the weapon table's counterpart, because the OLI values are rewritten after the
// build.
Rows& Built() {
  static Rows rows = [] {
    Rows r;
    r.owned = BuildVehicles();
    for (const VehicleType& v : r.owned) r.view.push_back(&v);
    // The result is built in place or moved, and moving a vector hands over its buffer, so the
    // addresses in view stay valid. A copy would leave view pointing into the discarded original.
    return r;
  }();
  return rows;
}

}  // namespace

const std::vector<const VehicleType*>& VehicleDictionary::TableRows::View() { return Built().view; }

const VehicleType* VehicleDictionary::GetVehicleTypeByName(std::string_view n) {
  for (const VehicleType* v : Type) {
    if (v->Name == n) return v;
  }
  return nullptr;
}

// Both defaults are found by spelling, not by position, so renaming either row in the table
// without changing it here would make this return nullptr.
const VehicleType* VehicleDictionary::GetDefaultVehicleForNation(int n) {
  if (n == Nations::JAPAN) return GetVehicleTypeByName("Type 95 Ha-Go");
  return GetVehicleTypeByName("M3 Stuart");
}

void VehicleDictionary::Initialise() {
  for (VehicleType& v : Built().owned) v.UpdateOLI();
}

// Clears OLI only; the rows and their addresses stay, so pointers held elsewhere remain valid.
void VehicleDictionary::ResetStatics() {
  for (VehicleType& v : Built().owned) v.OLI = 0;
}

}  // namespace ironstrait

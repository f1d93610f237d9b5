/*
 * Holds the weapon table and finds weapons by name for the vehicle armaments and the infantry
 * weapon mixes. The first access builds the rows once and then a parallel list of const pointers
 * to them; nothing here changes a row afterwards. Callers can therefore keep the pointers they get
 * for the rest of the run. Because vehicles and mixes look weapons up while they are being built
 * themselves, this table is complete before either of them is.
 */
#include "catalogues/air_ground/weapon_dictionary.h"

#include <vector>

namespace ironstrait {

namespace {

// The names are keys: vehicle armaments and weapon mixes spell them out as strings, so a name
// changed here must be changed there too. One name, "37mm L/21 SA 18", stands at positions 80 and
// 88 with identical values. A lookup returns the one at 80, so an edit to the later row alone
// would not reach the vehicles that find the gun by name.
std::vector<WeaponType> BuildWeapons() {
  // Targets per strike are derived from the calibre, so the table passes 1 for them.
  constexpr int RIFLE = WeaponType::RIFLE;
  // Pistol-calibre weapons, 9 or 11.43 mm, which share the lowest accuracy in the table, 0.5.
  constexpr int SMG = WeaponType::SMG;
  constexpr int LMG = WeaponType::LMG;
  // Also covers machine guns mounted in vehicles, such as the Besa and the DT, so a vehicle's
  // armament list mixes this kind with VEHICLE rows.
  constexpr int HMG = WeaponType::HMG;
  constexpr int MORTAR = WeaponType::MORTAR;
  // Some guns appear both here and as a vehicle weapon, under different names and with their own
  // figures: "QF 2-Pounder AT gun" is listed at 37 mm, the vehicle's "QF 2-Pounder" at 40 mm.
  // Picking the wrong name finds a valid row of the wrong kind, with no error.
  constexpr int AT_GUN = WeaponType::AT_GUN;
  // Rates of fire may be fractions: 0.66 rounds per minute for the 155 mm howitzer is about one
  // round every 91 seconds, so the rate must not be cut to a whole number.
  constexpr int FIELD_GUN = WeaponType::FIELD_GUN;
  // Marks guns listed for mounting in vehicles, but is no test for what a vehicle carries: the
  // Type 92 Armoured Car has an HMG row as its main gun, and the Universal Carrier lists the Bren
  // gun, an LMG row, first.
  constexpr int VEHICLE = WeaponType::VEHICLE_WEAPON;
  // clang-format off
  // name, kind, rounds per minute, targets per strike, incapacitating effect, calibre (mm),
  // muzzle velocity (m/s), accuracy, reliability
  return {
      {"Rifle", RIFLE, 24, 1, 1, 7.7f, 750, 0.9f, 0.8f},
      {"Type 99 Arisaka", RIFLE, 24, 1, 1, 7.7f, 730, 0.9f, 0.9f},
      {"Lee-Enfield SMLE Mk. III", RIFLE, 30, 1, 1, 7.7f, 744, 0.9f, 0.9f},
      {"M1903 Springfield", RIFLE, 24, 1, 1, 7.62f, 853, 0.9f, 0.9f},
      {"Hanyang 88", RIFLE, 10, 1, 1, 7.92f, 640, 0.8f, 0.8f},
      {"M1 Garand", RIFLE, 60, 1, 1, 7.62f, 853, 0.9f, 0.85f},
      {"M1 Carbine", RIFLE, 62, 1, 1, 7.62f, 607, 0.9f, 0.85f},
      {"Geweer M.95", RIFLE, 15, 1, 1, 6.5f, 740, 0.85f, 0.85f},
      {"M1A1 Thompson", SMG, 600, 1, 1, 11.43f, 285, 0.5f, 0.8f},
      {"Owen gun", SMG, 700, 1, 1, 9, 366, 0.5f, 0.95f},
      {"Austen Mk.I", SMG, 500, 1, 1, 9, 350, 0.5f, 0.85f},
      {"Sten Mk.II", SMG, 550, 1, 1, 9, 365, 0.5f, 0.8f},
      {"M1918 BAR", LMG, 500, 1, 1, 7.62f, 860, 0.75f, 0.8f},
      {"Lewis gun", LMG, 500, 1, 1, 7.7f, 745, 0.7f, 0.8f},
      {"Bren gun", LMG, 500, 1, 1, 7.7f, 743, 0.75f, 0.8f},
      {"Type 96", LMG, 450, 1, 1, 6.5f, 735, 0.75f, 0.8f},
      {"ZB-26", LMG, 500, 1, 1, 7.92f, 760, 0.75f, 0.8f},
      {"Type 91 machine gun", HMG, 450, 1, 1, 6.5f, 730, 0.8f, 0.8f},
      {"Type 92 machine gun", HMG, 450, 1, 1, 6.5f, 730, 0.8f, 0.8f},
      {"Type 92 heavy machine gun", HMG, 450, 1, 1, 13.2f, 800, 0.8f, 0.8f},
      {"Type 97 machine gun", HMG, 500, 1, 1, 7.7f, 724, 0.75f, 0.8f},
      {"M1917 Browning", HMG, 450, 1, 1, 7.62f, 853, 0.8f, 0.8f},
      {"M1919 Browning", HMG, 600, 1, 1, 7.62f, 850, 0.8f, 0.8f},
      {"Browning M2HB", HMG, 450, 1, 1, 12.7f, 890, 0.8f, 0.8f},
      {"Vickers gun", HMG, 450, 1, 1, 7.7f, 750, 0.8f, 0.75f},
      {"Besa machine gun", HMG, 550, 1, 1, 7.92f, 823, 0.8f, 0.75f},
      {"Ckm wz.30 machine gun", HMG, 600, 1, 1, 7.92f, 845, 0.8f, 0.8f},
      {"DT machine gun", HMG, 550, 1, 1, 7.62f, 850, 0.8f, 0.8f},
      {"DShK", HMG, 600, 1, 1, 12.7f, 850, 0.8f, 0.8f},
      {"MG34", HMG, 800, 1, 1, 7.92f, 765, 0.8f, 0.8f},
      {"Breda M37", HMG, 460, 1, 1, 8, 800, 0.8f, 0.8f},
      {"Reibel machine gun", HMG, 450, 1, 1, 7.5f, 830, 0.8f, 0.8f},
      {"ML 2-inch mortar", MORTAR, 8, 1, 1, 51, 70, 0.75f, 0.9f},
      {"Stokes mortar", MORTAR, 15, 1, 1, 81, 100, 0.7f, 0.8f},
      {"M2 mortar", MORTAR, 12, 1, 1, 60, 158, 0.8f, 0.9f},
      {"Type 89 'Knee mortar'", MORTAR, 18, 1, 1, 50, 50, 0.7f, 0.9f},
      {"Type 99 81mm mortar", MORTAR, 15, 1, 1, 81, 200, 0.75f, 0.85f},
      {"Type 11 80mm mortar", MORTAR, 2, 1, 1, 80, 120, 0.7f, 0.8f},
      {"QF 2-Pounder AT gun", AT_GUN, 22, 1, 1, 37, 792, 0.9f, 0.9f},
      {"M3A1 37mm AT gun", AT_GUN, 25, 1, 1, 37, 884, 0.9f, 0.9f},
      {"Type 94 AT gun", AT_GUN, 28, 1, 1, 37, 700, 0.9f, 0.9f},
      {"Type 30 AT gun", AT_GUN, 26, 1, 1, 37, 760, 0.9f, 0.9f},
      {"QF 25-Pounder", FIELD_GUN, 5, 1, 1, 87.6f, 532, 0.95f, 0.95f},
      {"QF 25-Pounder Short", FIELD_GUN, 4, 1, 1, 87.6f, 375, 0.9f, 0.9f},
      {"M1 75mm pack howitzer", FIELD_GUN, 3, 1, 1, 75, 381, 0.9f, 0.9f},
      {"M2A1 105mm howitzer", FIELD_GUN, 2, 1, 1, 105, 472, 0.9f, 0.9f},
      {"155mm howitzer 'Long Tom'", FIELD_GUN, 0.66f, 1, 1, 155, 853, 0.9f, 0.95f},
      {"Type 38 75mm gun", FIELD_GUN, 5, 1, 1, 75, 510, 0.8f, 0.9f},
      {"Type 91 10cm gun", FIELD_GUN, 2, 1, 1, 105, 540, 0.85f, 0.9f},
      {"37mm gun M6", VEHICLE, 25, 1, 1, 37, 450, 0.9f, 0.9f},
      {"75mm gun M3", VEHICLE, 20, 1, 1, 75, 619, 0.9f, 0.9f},
      {"75mm howitzer M3", VEHICLE, 6, 1, 1, 75, 381, 0.9f, 0.9f},
      {"76mm gun M1", VEHICLE, 12, 1, 1, 76.2f, 792, 0.9f, 0.9f},
      {"90mm gun M3", VEHICLE, 8, 1, 1, 90, 853, 0.9f, 0.9f},
      {"3-inch gun M7", VEHICLE, 12, 1, 1, 76.2f, 792, 0.9f, 0.9f},
      {"Type 97 57mm gun", VEHICLE, 18, 1, 1, 57, 355, 0.9f, 0.9f},
      {"Type 1 47mm gun", VEHICLE, 20, 1, 1, 47, 810, 0.9f, 0.9f},
      {"Type 3 75mm gun", VEHICLE, 10, 1, 1, 75, 680, 0.9f, 0.9f},
      {"Type 94 37mm gun", VEHICLE, 20, 1, 1, 37, 575, 0.9f, 0.9f},
      {"QF 2-Pounder", VEHICLE, 22, 1, 1, 40, 792, 0.9f, 0.9f},
      {"QF 3-Pounder", VEHICLE, 15, 1, 1, 47, 560, 0.9f, 0.9f},
      {"QF 6-Pounder", VEHICLE, 15, 1, 1, 57, 853, 0.9f, 0.9f},
      {"QF 75mm", VEHICLE, 15, 1, 1, 75, 620, 0.9f, 0.9f},
      {"QF 17-Pounder", VEHICLE, 10, 1, 1, 76.2f, 1200, 0.9f, 0.9f},
      {"45mm 20K", VEHICLE, 15, 1, 1, 45, 760, 0.9f, 0.9f},
      {"76mm F-34", VEHICLE, 9, 1, 1, 76, 680, 0.9f, 0.9f},
      {"76mm ZiS-5", VEHICLE, 8, 1, 1, 76.2f, 662, 0.9f, 0.9f},
      {"76mm ZiS-3", VEHICLE, 15, 1, 1, 76.2f, 680, 0.9f, 0.9f},
      {"85mm ZiS-S-53", VEHICLE, 10, 1, 1, 85, 792, 0.9f, 0.9f},
      {"122mm D25-T", VEHICLE, 4, 1, 1, 122, 806, 0.9f, 0.9f},
      {"2cm KwK 30", VEHICLE, 240, 1, 1, 20, 830, 0.9f, 0.9f},
      {"3.7cm KwK 36", VEHICLE, 15, 1, 1, 37, 745, 0.9f, 0.9f},
      {"5cm KwK 38", VEHICLE, 15, 1, 1, 50, 685, 0.9f, 0.9f},
      {"7.5cm KwK 37", VEHICLE, 12, 1, 1, 75, 450, 0.9f, 0.9f},
      {"7.5cm KwK 40", VEHICLE, 12, 1, 1, 75, 750, 0.9f, 0.9f},
      {"7.5cm KwK 42", VEHICLE, 10, 1, 1, 75, 935, 0.9f, 0.9f},
      {"8.8cm KwK 36", VEHICLE, 8, 1, 1, 88, 773, 0.9f, 0.9f},
      {"8.8cm KwK 43", VEHICLE, 8, 1, 1, 88, 1000, 0.9f, 0.9f},
      {"Cannone da 47/32", VEHICLE, 10, 1, 1, 47, 630, 0.9f, 0.9f},
      {"Breda M35", VEHICLE, 200, 1, 1, 20, 840, 0.9f, 0.9f},
      {"37mm L/21 SA 18", VEHICLE, 15, 1, 1, 37, 600, 0.9f, 0.9f},
      {"37mm L/40", VEHICLE, 15, 1, 1, 37, 701, 0.9f, 0.9f},
      {"45mm SA 35", VEHICLE, 15, 1, 1, 45, 660, 0.9f, 0.9f},
      {"75mm ABS SA 35", VEHICLE, 6, 1, 1, 75, 200, 0.9f, 0.9f},
      {"47mm Model 1931", VEHICLE, 15, 1, 1, 47, 575, 0.9f, 0.9f},
      {"Bofors wz.37", VEHICLE, 12, 1, 1, 37, 800, 0.9f, 0.9f},
      {"M-13 Rocket x24", VEHICLE, 2, 1, 1, 132, 355, 0.9f, 0.9f},
      {"75mm obice da 75/18", VEHICLE, 6, 1, 1, 75, 425, 0.9f, 0.9f},
      {"37mm L/21 SA 18", VEHICLE, 15, 1, 1, 37, 600, 0.9f, 0.9f},
  };
  // clang-format on
}

// owned keeps the weapons alive and view points at its elements, so owned must be complete before
// view is filled and must not be resized afterwards.
struct Rows {
  std::vector<WeaponType> owned;
  std::vector<const WeaponType*> view;
};

// The function-local static is initialised by the first caller, and the language makes other
// threads wait until that is done. Since its construction finishes before that of the vehicle rows
// and weapon mixes that call it, it is also destroyed after them at exit, so their weapon pointers
// do not outlive the rows.
const Rows& Built() {
  static const Rows rows = [] {
    Rows r;
    r.owned = BuildWeapons();
    // Binding by reference matters: a copy in the loop variable would put the address of a
    // temporary object into view.
    for (const WeaponType& w : r.owned) r.view.push_back(&w);
    // Elided or moved, never copied, so the elements of owned keep the addresses that view has
    // just recorded.
    return r;
  }();
  return rows;
}

}  // namespace

const std::vector<const WeaponType*>& WeaponDictionary::TableRows::View() { return Built().view; }

// Compares row by row from the start, and the match is on the whole string, including case and
// punctuation: "Type 92 machine gun" does not find "Type 92 heavy machine gun". A miss goes
// through all 89 rows and returns nullptr without a report, so a caller that stores the result
// also stores the null.
const WeaponType* WeaponDictionary::GetWeaponTypeByName(std::string_view n) {
  for (const WeaponType* w : Type) {
    if (w->Name == n) return w;
  }
  return nullptr;
}

}  // namespace ironstrait

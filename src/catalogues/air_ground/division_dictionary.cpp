/*
 * Builds the fixed table of division types, giving each one its strength, period of service,
 * vehicles, movement and special abilities. TableRows::View asks Built for the table, and the
 * first such call runs Build; later calls get the same table back. Build makes one heap object per
 * row, fetching vehicles by name and equipment mixes by number from two other dictionaries as it
 * goes, and then lists read-only pointers to those objects in the same order. Both dictionaries
 * must therefore be able to answer when the first reader arrives, and neither may read this table
 * while doing so. Once built, the table is constant, so readers can share it and keep its
 * pointers.
 */
#include "catalogues/air_ground/division_dictionary.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "catalogues/air_ground/division_equipment_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "world/nations.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Pairs the objects with the list that is lent out: entry i of one list belongs to entry i of the
// other. The unique_ptr list means the struct can be moved but not copied, which suits it, since a
// copied view would still point at the first set of objects. A move hands over the vectors'
// storage and leaves the division types where they are, so the pointers in view stay good.
struct Rows {
  // Sole owner of the division types. Each one has its own heap block, so its address does not
  // change when this vector grows or when the whole struct is moved.
  std::vector<std::unique_ptr<DivisionType>> owned;
  // Borrowed pointers in row order, const so that readers cannot change a type. They live as long
  // as owned does. Build fills this list in one pass after the last row, so a row added to owned
  // after that pass would not show up here.
  std::vector<const DivisionType*> view;
};

// Lets a row write a vehicle period as a plain braced triple. It holds just the name and is gone
// once the row's statement ends; V turns it into the lasting VehicleUsage, which carries the
// result of the lookup instead of the text. Both months are on the number scale that D returns.
struct Usage {
  const char* vehicle;
  int start;
  int end;
};

// A type's vehicles by period, each found by name; an empty list means the type names none.
std::vector<VehicleUsage> V(std::initializer_list<Usage> usages) {
  // Starts empty and stays so for V({}), where the loop does not run. Rows 24, 25 and 121 rely on
  // this: they get a list with no entries, so code that reads a type's vehicles has to cope with
  // an empty list.
  std::vector<VehicleUsage> list;
  // Keeps the periods in the order the row gives them. Nothing is sorted, merged or compared here,
  // so rows must list their vehicles from earliest to latest if readers are to see them that way.
  for (const Usage& u : usages) {
    // The lookup runs now, while the table is being built, and its result is stored, so later
    // reads of a division type need no search by name. The spelling in the row is the only link to
    // the vehicle: renaming one in the vehicle dictionary means changing every row here that uses
    // it, including marks such as those in "Type 97 Shinhōtō Chi-Ha".
    list.emplace_back(VehicleDictionary::GetVehicleTypeByName(u.vehicle), u.start, u.end);
  }
  return list;
}

// Fetches a mix by its position in the equipment table, with no range check here. Rows use
// positions 0 and 2, or pass nullptr instead of calling this when they name no mix. Putting a new
// mix in front of those positions would silently give the rows a different one, so the order of
// that table matters to this one.
DivisionEquipmentMix E(int mix) { return DivisionEquipmentDictionary::Equipment[mix]; }

// Short form that keeps the rows readable. The month comes first, so D(11, 1943) is November 1943;
// swapped arguments would still compile, as both are int. The result is a plain int too, which is
// why it can share a column with bare numbers such as 0 and 99999.
int D(int month, int year) { return Utilities::DateInt(month, year); }

// Makes a complete new set of objects on each call, with new addresses, so it must be reached
// through Built alone. Two tables would break any code that compares division types by pointer.
Rows Build() {
  using N = Nations;
  using T = DivisionType;
  Rows rows;
  // Sets aside room so that the vector of owners need not regrow while rows are added. It creates
  // no rows and checks no count: the size of the table comes from the Add calls below, and
  // Table::Length has to be kept in step with them by hand.
  rows.owned.reserve(DivisionDictionary::Table::Length);
  // Moves the temporary that a row builds into its own heap block and appends it, so the order of
  // the Add calls is the order of the table. T is an alias here, not a template parameter, so T&&
  // accepts temporaries only and a named object cannot be passed by mistake.
  auto Add = [&rows](T&& t) { rows.owned.push_back(std::make_unique<T>(std::move(t))); };
  // clang-format off
  // index, name, nation, men, tanks, guns, start experience, picture, first month, end month
  // (exclusive), weapon mix, vehicles (vehicle, first month, end month), movement radius (km),
  // movement, airborne, construction, rarity, deployment, hidden, breakthrough, infinite
  // supply, equipment offset
      Add(T(0, "Division", N::GENERIC, 10000, 0, 0, 20, 0, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 9999999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // The first argument repeats the row's position, and nothing here compares the two, so a row
      // inserted in the middle would put every later index out of step. The end month is not part
      // of the period: this type's last month is October 1943, and row 27, the later Japanese
      // division, begins in November 1943, so the two meet without overlapping.
      Add(T(1, "Infantry Division", N::JAPAN, 19190, 0, 110, 32, 0, D(1, 1901), D(11, 1943), E(0), V({{"Type 95 Ha-Go", 0, D(5, 1944)}, {"Type 4 Ke-Nu", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Has the same name and nation as row 1 but 15500 men and 90 guns against 19190 and 110, and
      // no end in 1943. Name and nation together therefore do not single out a row; the position
      // does.
      Add(T(2, "Infantry Division", N::JAPAN, 15500, 0, 90, 30, 0, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, D(5, 1944)}, {"Type 4 Ke-Nu", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(3, "Independent Mixed Brigade", N::JAPAN, 5500, 0, 30, 28, 1, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, D(6, 1942)}, {"Type 95 Ha-Go", D(6, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Shows how vehicle periods are chained. The Chi-Ha period ends at the July 1942 value and
      // the Shinhōtō Chi-Ha period starts at that same value, and July 1945 joins the second to
      // the Chi-Nu in the same way. Such a month appears twice, so moving a changeover means
      // editing both places, or the periods will overlap or leave a gap.
      Add(T(4, "Tank Regiment", N::JAPAN, 1100, 45, 6, 35, 2, D(1, 1901), D(1, 2001), E(0), V({{"Type 97 Chi-Ha", 0, D(7, 1942)}, {"Type 97 Shinhōtō Chi-Ha", D(7, 1942), D(7, 1945)}, {"Type 3 Chi-Nu", D(7, 1945), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(5, "Infantry Division", N::US, 14200, 20, 120, 35, 11, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Lee", 0, D(6, 1943)}, {"M4 Sherman", D(6, 1943), 999999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // The last column is signed. It runs from -0.2 in rows such as 26 to 0.1 in rows such as 12,
      // with 0 for no offset. The three US Marine types, rows 6, 17 and 101, share -0.08, so a
      // change meant for the Marines as a whole has to be made in all three.
      Add(T(6, "Marine Division", N::US, 19200, 46, 130, 45, 12, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, D(6, 1943)}, {"M4A2 Sherman", D(6, 1943), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, -0.08f));
      Add(T(7, "Armoured Battalion", N::US, 850, 53, 6, 35, 13, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, D(4, 1943)}, {"M4 Sherman", D(4, 1943), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(8, "Infantry Division", N::BRITAIN, 14300, 10, 175, 40, 3, D(1, 1901), D(1, 2001), nullptr, V({{"Grant I", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(9, "Indian Infantry Division", N::BRITAIN, 13800, 0, 120, 30, 4, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(2, 1942)}, {"Stuart I", D(2, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(10, "Infantry Brigade", N::BRITAIN, 2900, 0, 24, 35, 3, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(11, "Armoured Brigade", N::BRITAIN, 2800, 150, 24, 40, 5, D(1, 1901), D(1, 2001), nullptr, V({{"Stuart I", 0, D(6, 1942)}, {"Grant I", D(6, 1942), D(12, 1944)}, {"M4A2 Sherman", D(12, 1944), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(12, "Division", N::AUSTRALIA, 17000, 0, 144, 40, 6, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(6, 1942)}, {"Stuart I", D(6, 1942), D(2, 1943)}, {"Matilda II", D(2, 1943), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      Add(T(13, "Division", N::AUSTRALIA, 13500, 0, 72, 25, 6, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(2, 1943)}, {"Matilda II", D(2, 1943), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(14, "Infantry Brigade", N::AUSTRALIA, 3000, 0, 24, 38, 6, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(15, "Armoured Regiment", N::AUSTRALIA, 900, 52, 0, 38, 8, D(1, 1901), D(1, 2001), nullptr, V({{"Stuart I", 0, D(1, 1943)}, {"Matilda II", D(1, 1943), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(16, "Infantry Regiment", N::DUTCH, 3200, 0, 12, 22, 9, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(17, "Marine Regiment", N::US, 3300, 14, 18, 48, 12, D(1, 1901), D(1, 2001), E(2), V({{"M3 Stuart", 0, D(6, 1944)}, {"LVT(A)-4", D(6, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, -0.08f));
      Add(T(18, "Division", N::NEW_ZEALAND, 13000, 18, 72, 40, 10, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(6, 1942)}, {"Valentine III", D(6, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(19, "Infantry Brigade", N::NEW_ZEALAND, 3100, 0, 24, 42, 10, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(20, "Infantry Brigade", N::US, 3200, 0, 20, 40, 11, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Lee", 0, D(12, 1942)}, {"M4 Sherman", D(6, 1943), 999999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(21, "Indian Infantry Brigade", N::BRITAIN, 3270, 0, 25, 20, 7, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(22, "Infantry Brigade", N::REPUBLIC_OF_CHINA, 4500, 0, 8, 15, 15, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(23, "Division", N::REPUBLIC_OF_CHINA, 9500, 0, 24, 18, 15, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(12, 1942)}, {"M3 Stuart", D(12, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Names no vehicles at all, like the other two rows of this nation, 25 and 121. All three
      // also have 0 tanks, so no tank count is left without a vehicle to go with it.
      Add(T(24, "Infantry Battalion", N::COMMUNIST_CHINA, 950, 0, 2, 25, 16, D(1, 1901), D(1, 2001), nullptr, V({}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(25, "Division", N::COMMUNIST_CHINA, 8000, 0, 12, 28, 16, D(1, 1901), D(1, 2001), nullptr, V({}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Start experience is lowest here, at 3, and highest in row 67, at 62. The type begins in
      // June 1945 while its vehicle period begins at 0: the two periods are separate, and a
      // vehicle's may start long before the type does.
      Add(T(26, "Volunteer Fighting Corps", N::JAPAN, 15000, 0, 0, 3, 14, D(6, 1945), D(1, 2001), nullptr, V({{"Type 94 Tankette", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, -0.2f));
      // Repeats the vehicle list of row 4, although this type begins in November 1943. The Chi-Ha
      // period has already ended in July 1942 by then, so the type starts within the Shinhōtō
      // Chi-Ha period. Lists are not trimmed to the type's own months, which lets rows share the
      // same text.
      Add(T(27, "Division", N::JAPAN, 16000, 25, 96, 30, 0, D(11, 1943), D(1, 2001), E(0), V({{"Type 97 Chi-Ha", 0, D(7, 1942)}, {"Type 97 Shinhōtō Chi-Ha", D(7, 1942), D(7, 1945)}, {"Type 3 Chi-Nu", D(7, 1945), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Same name and nation as row 3, but with 12 tanks and 40 guns against 0 and 30. Both run
      // over the same months, so the date cannot tell them apart, and code that wants one of them
      // must use its position.
      Add(T(28, "Independent Mixed Brigade", N::JAPAN, 6200, 12, 40, 30, 1, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, D(5, 1944)}, {"Type 4 Ke-Nu", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(29, "Division", N::PHILIPPINES, 8500, 0, 24, 12, 17, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(30, "Division", N::CANADA, 15000, 0, 72, 35, 19, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(6, 1943)}, {"M4 Sherman", D(6, 1943), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(31, "Division", N::MANCHUKUO, 8000, 0, 24, 12, 20, D(1, 1901), D(1, 2001), E(0), V({{"Type 92 Armoured Car", 0, D(6, 1942)}, {"Type 95 Ha-Go", D(6, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(32, "Division", N::THAILAND, 9000, 16, 36, 20, 21, D(1, 1901), D(1, 2001), E(0), V({{"Vickers Mark E", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(33, "Division", N::AZAD_HIND, 10000, 0, 12, 18, 22, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 50, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(34, "Brigade", N::CANADA, 3200, 0, 35, 35, 19, D(1, 1901), D(1, 2001), nullptr, V({{"Valentine III", 0, D(6, 1943)}, {"M4 Sherman", D(6, 1943), 999999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(35, "Cavalry Division", N::MENGJIANG, 4500, 0, 8, 15, 23, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 800, T::MOVEMENT_HORSE, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(36, "Cavalry Division", N::MONGOLIA, 3500, 0, 12, 30, 24, D(1, 1901), D(1, 2001), E(0), V({{"BT-5", 0, 99999}}), 800, T::MOVEMENT_HORSE, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(37, "Rifle Division", N::USSR, 11700, 0, 120, 40, 25, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(6, 1942)}, {"T-34", D(6, 1942), D(2, 1944)}, {"T-34-85", D(2, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // A nation's vehicles are written out for each type, not taken from a shared list, so the
      // same change can come at different times: the T-34-85 starts in February 1944 here and in
      // row 37, but in April 1944 in rows 62 and 124.
      Add(T(38, "Tank Division", N::USSR, 10900, 170, 36, 42, 26, D(1, 1901), D(1, 2001), nullptr, V({{"BT-5", 0, D(1, 1942)}, {"T-34", D(1, 1942), D(2, 1944)}, {"T-34-85", D(2, 1944), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 60, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(39, "Regiment", N::MANCHUKUO, 2500, 0, 6, 12, 20, D(1, 1901), D(1, 2001), E(0), V({{"Type 92 Armoured Car", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(40, "Cavalry Brigade", N::MANCHUKUO, 3000, 0, 6, 15, 27, D(1, 1901), D(1, 2001), E(0), V({{"Type 92 Armoured Car", 0, 99999}}), 800, T::MOVEMENT_HORSE, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // The construction column holds a fraction or a multiple and not a yes or no. This row has
      // the highest value, 1.2; the others above 0 are rows 42, 47, 48, 49 and 87, from 0.3 to 1.
      // Rows that do no construction work pass 0.
      Add(T(41, "Naval Construction Brigade", N::US, 3300, 0, 0, 25, 28, D(1, 1901), D(1, 2001), E(2), V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 1.2f, 40, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(42, "Engineer Brigade", N::JAPAN, 3000, 0, 4, 25, 29, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0.75f, 50, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(43, "SNLF", N::JAPAN, 2400, 12, 15, 45, 27, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, D(2, 1942)}, {"Type 2 Ka-Mi", D(2, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 50, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      Add(T(44, "Parachute Infantry Regiment", N::US, 3200, 0, 20, 45, 25, D(1, 1943), D(1, 2001), nullptr, V({{"M3 Lee", 0, D(12, 1942)}, {"M4 Sherman", D(6, 1943), 999999}}), 500, T::MOVEMENT_FOOT, true, 0, 60, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      // Airborne, unlike the SNLF of row 43, and in service for ten months, June 1941 to March
      // 1942, as April 1942 is excluded. The vehicle change in February 1942 falls inside that
      // time: Ha-Go for the first eight months, then Ka-Mi for the last two.
      Add(T(45, "Yokosuka SNLF", N::JAPAN, 1500, 0, 6, 55, 27, D(6, 1941), D(4, 1942), E(0), V({{"Type 95 Ha-Go", 0, D(2, 1942)}, {"Type 2 Ka-Mi", D(2, 1942), 99999}}), 500, T::MOVEMENT_FOOT, true, 0, 60, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      // One of three rows named "Division" for this nation, set apart by their months. This one
      // ends with December 1937 and row 117 begins in January 1942, while row 23 runs throughout.
      // From 1938 to 1941 row 23 is thus the only one of the three in its period.
      Add(T(46, "Division", N::REPUBLIC_OF_CHINA, 11000, 6, 36, 35, 15, D(1, 1901), D(1, 1938), nullptr, V({{"CV-35", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      Add(T(47, "Engineer Regiment", N::AUSTRALIA, 1400, 0, 0, 30, 30, D(1, 1901), D(1, 2001), E(2), V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 1, 75, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(48, "Battalion, Royal Engineers", N::BRITAIN, 1000, 0, 0, 30, 30, D(1, 1901), D(1, 2001), E(2), V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 1, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(49, "Construction Unit", N::REPUBLIC_OF_CHINA, 3500, 0, 0, 10, 31, D(1, 1944), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0.3f, 60, T::DEPLOYMENT_ANY, false, false, false, -0.2f));
      Add(T(50, "Infantry Brigade", N::JAPAN, 5000, 0, 24, 28, 1, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, D(4, 1942)}, {"Type 95 Ha-Go", D(4, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(51, "Infantry Brigade", N::JAPAN, 5600, 10, 32, 30, 1, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, D(5, 1944)}, {"Type 4 Ke-Nu", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(52, "AA Regiment", N::JAPAN, 1200, 0, 36, 25, 32, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 45, T::DEPLOYMENT_ANY, false, false, false, -0.2f));
      Add(T(53, "Garrison Force", N::JAPAN, 3000, 0, 12, 20, 33, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Picture 34 is shared by the garrison rows of several nations, from this one to row 69,
      // while the Japanese garrison in row 53 has 33. A picture number therefore identifies
      // neither a row nor a nation, and changing one picture can change the look of many types.
      Add(T(54, "Garrison Force", N::BRITAIN, 2500, 0, 12, 20, 34, D(1, 1901), D(1, 2001), E(0), V({{"Universal Carrier", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(55, "Garrison Force", N::US, 2500, 0, 12, 22, 34, D(1, 1901), D(1, 2001), E(0), V({{"M3 Lee", 0, D(12, 1942)}, {"M4 Sherman", D(6, 1943), 999999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(56, "Infantry Division", N::RGC, 7000, 0, 12, 10, 35, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(57, "Infantry Brigade", N::RGC, 3000, 0, 6, 10, 35, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(58, "Garrison Force", N::DUTCH, 2000, 0, 8, 15, 34, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(59, "Garrison Force", N::AUSTRALIA, 2200, 0, 12, 22, 34, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(60, "Brigade", N::USSR, 4000, 0, 36, 35, 25, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(6, 1942)}, {"T-34", D(6, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(61, "Garrison Force", N::USSR, 3000, 0, 24, 28, 34, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(62, "Tank Brigade", N::USSR, 1300, 65, 4, 42, 26, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(2, 1942)}, {"T-34", D(2, 1942), D(4, 1944)}, {"T-34-85", D(4, 1944), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 60, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(63, "Tank Regiment", N::NEW_ZEALAND, 900, 50, 0, 40, 8, D(1, 1901), D(1, 2001), nullptr, V({{"Valentine III", 0, D(9, 1943)}, {"M4A2 Sherman", D(9, 1943), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 80, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(64, "Corps", N::REPUBLIC_OF_CHINA, 29550, 0, 48, 18, 36, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(4, 1943)}, {"M3 Stuart", D(4, 1943), D(5, 1944)}, {"M4 Sherman", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 45, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(65, "Garrison Force", N::REPUBLIC_OF_CHINA, 3000, 0, 4, 10, 34, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(66, "Brigade", N::MONGOLIA, 2500, 0, 8, 28, 24, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(67, "Gurkha Brigade", N::BRITAIN, 2700, 0, 12, 62, 37, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(68, "Brigade", N::PHILIPPINES, 3000, 0, 6, 15, 17, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(69, "Garrison Force", N::PHILIPPINES, 1800, 0, 4, 12, 34, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // The mounted types do not all end together. This row and rows 73, 74 and 75 have December
      // 1942 as their last month and row 72 has December 1941, while others, such as row 71, carry
      // on. The vehicle period runs past the end of the type, which does no harm because the
      // type's own end month limits its service.
      Add(T(70, "Cavalry Brigade", N::AUSTRALIA, 2500, 0, 12, 40, 38, D(1, 1901), D(1, 1943), nullptr, V({{"Universal Carrier", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(71, "Cavalry Corps", N::REPUBLIC_OF_CHINA, 8000, 0, 12, 15, 38, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(72, "Cavalry Brigade", N::US, 3500, 0, 12, 35, 38, D(1, 1901), D(1, 1942), nullptr, V({{"M3 Lee", 0, D(12, 1942)}, {"M4 Sherman", D(6, 1943), 999999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(73, "Cavalry Regiment", N::DUTCH, 1000, 0, 4, 20, 38, D(1, 1901), D(1, 1943), nullptr, V({{"M3 Stuart", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(74, "Cavalry Regiment", N::PHILIPPINES, 1500, 0, 4, 45, 38, D(1, 1901), D(1, 1943), nullptr, V({{"M3 Stuart", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(75, "Cavalry Division", N::USSR, 6000, 0, 30, 38, 39, D(1, 1901), D(1, 1943), nullptr, V({{"BT-5", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      // A movement radius of 0 km, shared only with the Japanese fortress in the next row. Both
      // still need a movement kind, as the column cannot be left out, so they pass MOVEMENT_FOOT.
      // Code that divides by the radius has to allow for this 0.
      Add(T(76, "Fortress", N::BRITAIN, 3450, 0, 44, 30, 35, D(1, 1901), D(1, 2001), E(0), V({{"Valentine III", 0, 99999}}), 0, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(77, "Fortress", N::JAPAN, 4000, 0, 60, 30, 35, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 0, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(78, "Artillery Regiment", N::JAPAN, 1420, 0, 45, 30, 53, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 45, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(79, "Cavalry Brigade", N::JAPAN, 3500, 0, 12, 32, 40, D(1, 1901), D(1, 2001), E(0), V({{"Type 92 Armoured Car", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(80, "Cavalry Brigade", N::THAILAND, 2000, 0, 4, 18, 40, D(1, 1901), D(1, 2001), E(0), V({{"Vickers Mark E", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 85, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(81, "Indian Mountain Gun Regiment", N::BRITAIN, 1120, 0, 33, 29, 55, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 85, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(82, "Field Artillery Regiment", N::US, 2000, 0, 48, 35, 56, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Lee", 0, D(12, 1942)}, {"M4 Sherman", D(6, 1943), 999999}}), 250, T::MOVEMENT_FOOT, false, 0, 75, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(83, "Battalion", N::NEW_ZEALAND, 900, 0, 4, 38, 57, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(84, "Battalion", N::AUSTRALIA, 900, 0, 4, 38, 57, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(85, "Battalion", N::BRITAIN, 900, 0, 4, 35, 57, D(1, 1901), D(1, 2001), E(0), V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(86, "Battalion", N::DUTCH, 900, 0, 2, 22, 57, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(87, "Engineer Brigade", N::USSR, 3000, 0, 0, 30, 30, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0.8f, 20, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(88, "Malay Battalion", N::BRITAIN, 850, 0, 2, 20, 58, 0, 0, E(0), V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 85, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(89, "AA Regiment", N::BRITAIN, 1040, 0, 36, 22, 59, D(1, 1901), D(1, 2001), E(0), V({{"Universal Carrier", 0, 99999}}), 250, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(90, "Indian Battalion", N::BRITAIN, 920, 0, 6, 20, 61, 0, D(1, 2001), E(0), V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(91, "Tank Battalion", N::THAILAND, 850, 30, 0, 18, 60, D(1, 1901), D(1, 2001), E(0), V({{"Vickers Mark E", 0, D(2, 1942)}, {"Type 95 Ha-Go", D(2, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(92, "Field Regiment", N::AUSTRALIA, 1150, 0, 32, 32, 62, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(93, "Artillery Regiment", N::USSR, 1600, 0, 48, 35, 63, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(94, "Brigade", N::THAILAND, 3000, 0, 8, 18, 21, D(1, 1901), D(1, 2001), E(0), V({{"Vickers Mark E", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(95, "Brigade", N::FRANCE, 3500, 0, 12, 30, 64, D(1, 1901), D(1, 2001), nullptr, V({{"FT-17", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(96, "Brigade", N::VICHY_FRANCE, 3500, 0, 12, 28, 64, D(1, 1901), D(1, 2001), E(0), V({{"FT-17 m.31", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(97, "Battalion", N::FRANCE, 900, 0, 2, 30, 65, D(1, 1901), D(1, 2001), nullptr, V({{"FT-17", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(98, "Battalion", N::VICHY_FRANCE, 900, 0, 2, 28, 65, D(1, 1901), D(1, 2001), E(0), V({{"FT-17 m.31", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(99, "Artillery Regiment", N::FRANCE, 1200, 0, 36, 30, 66, D(1, 1901), D(1, 2001), nullptr, V({{"FT-17", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(100, "Artillery Regiment", N::VICHY_FRANCE, 1200, 0, 36, 28, 66, D(1, 1901), D(1, 2001), E(0), V({{"FT-17 m.31", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(101, "Marine Raider Battalion", N::US, 900, 0, 4, 55, 67, D(7, 1942), D(1, 2001), E(2), V({{"M3 Stuart", 0, D(6, 1944)}, {"LVT(A)-4", D(6, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, -0.08f));
      // This row and the next give their first and end months as bare numbers, on the same scale
      // as D. They do not pass through DateInt, so a change to the way it counts months would
      // shift the other rows' dates and leave these two where they are.
      Add(T(102, "Infantry Brigade", N::GERMANY, 4000, 0, 24, 40, 68, 250, 9999999, nullptr, V({{"Panzer III", 0, D(12, 1942)}, {"Panzer IV", D(12, 1942), 9999999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // The three flags before the last column are hidden, breakthrough and infinite supply, in
      // that order. As all are bool, a swapped pair would compile unnoticed. This row sets
      // breakthrough alone, and its radius of 1000 km is the largest in the table.
      Add(T(103, "Panzer Brigade", N::GERMANY, 2890, 64, 16, 38, 70, 250, 9999999, nullptr, V({{"Panzer III", 0, D(12, 1942)}, {"Panzer IV", D(12, 1942), 9999999}}), 1000, T::MOVEMENT_TANK, false, 0, 50, T::DEPLOYMENT_ANY, false, true, false, 0));
      // Differs from row 105, which has the same name, nation and months, in having 58 tanks
      // against 52 and in its vehicles: it starts with the Grant and changes to the Matilda in
      // March 1943, while row 105 starts with the Stuart and reaches the Matilda in May 1943.
      Add(T(104, "Armoured Regiment", N::AUSTRALIA, 950, 58, 0, 35, 8, D(1, 1901), D(1, 2001), nullptr, V({{"Grant I", 0, D(3, 1943)}, {"Matilda II", D(3, 1943), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(105, "Armoured Regiment", N::AUSTRALIA, 950, 52, 0, 35, 8, D(1, 1901), D(1, 2001), nullptr, V({{"Stuart I", 0, D(12, 1942)}, {"Grant I", D(12, 1942), D(5, 1943)}, {"Matilda II", D(5, 1943), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(106, "Papuan Infantry Battalion", N::AUSTRALIA, 1000, 0, 0, 35, 71, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(107, "Battalion", N::PETA, 900, 0, 2, 10, 72, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(108, "Burma Rifles", N::BRITAIN, 900, 0, 2, 22, 73, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, false, false, -0.1f));
      Add(T(109, "Tank Brigade", N::REPUBLIC_OF_CHINA, 2400, 110, 12, 30, 74, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, D(4, 1943)}, {"M3 Stuart", D(4, 1943), D(5, 1944)}, {"M4 Sherman", D(5, 1944), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 85, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(110, "Artillery Regiment", N::REPUBLIC_OF_CHINA, 1500, 0, 36, 20, 75, D(1, 1901), D(1, 2001), nullptr, V({{"T-26", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Sets both breakthrough and infinite supply, as do rows 112, 113, 115 and 121. These five
      // irregular types also have 0 tanks and 0 guns, so their strength is in men alone.
      Add(T(111, "Guerrilla Force", N::PHILIPPINES, 2650, 0, 0, 24, 77, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, true, true, 0));
      Add(T(112, "Guerrilla Unit", N::JAPAN, 2230, 0, 0, 21, 80, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, true, true, 0));
      Add(T(113, "Militia Force", N::AUSTRALIA, 2150, 0, 0, 25, 78, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 100, T::DEPLOYMENT_ANY, false, true, true, 0));
      Add(T(114, "Brigade", N::FREE_THAI, 2000, 0, 4, 15, 76, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(115, "Brigade", N::VIET_MINH, 2750, 0, 0, 23, 79, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, true, true, 0));
      Add(T(116, "Brigade", N::KOREA, 3000, 0, 6, 15, 81, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(117, "Division", N::REPUBLIC_OF_CHINA, 12000, 0, 60, 35, 82, D(1, 1942), D(1, 2001), nullptr, V({{"M3 Stuart", 0, D(5, 1944)}, {"M4 Sherman", D(5, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 40, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      Add(T(118, "Brigade", N::AUSTRALIA, 3300, 0, 24, 40, 6, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, D(12, 1943)}, {"Matilda II", D(12, 1943), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0.1f));
      Add(T(119, "Brigade", N::MEXICO, 3000, 0, 12, 20, 83, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(120, "Cavalry Brigade", N::MEXICO, 2000, 0, 4, 20, 84, D(1, 1901), D(1, 2001), E(0), V({{"M3 Stuart", 0, 99999}}), 750, T::MOVEMENT_HORSE, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(121, "Brigade", N::COMMUNIST_CHINA, 2920, 0, 0, 15, 13, D(1, 1901), D(1, 2001), nullptr, V({}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, true, true, 0));
      Add(T(122, "Brigade", N::BURMA_AXIS, 2500, 0, 4, 12, 85, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(123, "Battalion", N::BURMA_AXIS, 900, 0, 2, 12, 86, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Begins in January 1944, so the T-34 covers only its first three months. The T-34-85
      // follows from April to November 1944, and the IS-2 takes over in December.
      Add(T(124, "Guards Tank Corps", N::USSR, 12000, 185, 60, 50, 87, D(1, 1944), D(1, 2001), nullptr, V({{"T-34", 0, D(4, 1944)}, {"T-34-85", D(4, 1944), D(12, 1944)}, {"IS-2", D(12, 1944), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 60, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(125, "Brigade", N::PHILIPPINES_AXIS, 2500, 0, 4, 10, 88, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(126, "Battalion", N::PHILIPPINES_AXIS, 850, 0, 2, 10, 89, D(1, 1901), D(1, 2001), nullptr, V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(127, "Brigade", N::AZAD_HIND, 3000, 0, 4, 20, 22, D(1, 1901), D(1, 2001), E(0), V({{"Type 95 Ha-Go", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 20, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(128, "Indian Parachute Brigade", N::BRITAIN, 2000, 0, 8, 45, 90, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, true, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(129, "King's African Rifles", N::BRITAIN, 2500, 0, 12, 30, 91, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(130, "Guards Division", N::RGC, 6000, 8, 18, 18, 92, D(1, 1901), D(1, 2001), E(0), V({{"Type 94 Tankette", 0, D(11, 1942)}, {"Type 95 Ha-Go", D(11, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(131, "Tank Battalion", N::FRANCE, 900, 40, 0, 30, 93, D(1, 1901), D(1, 2001), nullptr, V({{"FT-17", 0, 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(132, "Tank Battalion", N::VICHY_FRANCE, 900, 40, 0, 28, 93, D(1, 1901), D(1, 2001), E(0), V({{"FT-17", 0, D(4, 1941)}, {"FT-17 m.31", D(4, 1941), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 65, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(133, "Tank Brigade", N::CANADA, 3500, 175, 12, 35, 94, D(1, 1901), D(1, 2001), nullptr, V({{"Valentine III", 0, D(6, 1942)}, {"M4 Sherman", D(6, 1942), 99999}}), 800, T::MOVEMENT_TANK, false, 0, 70, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(134, "Guards Division", N::MANCHUKUO, 6000, 0, 18, 20, 95, D(1, 1901), D(1, 2001), E(0), V({{"Type 92 Armoured Car", 0, D(6, 1942)}, {"Type 95 Ha-Go", D(6, 1942), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 80, T::DEPLOYMENT_ANY, false, false, false, 0));
      Add(T(135, "Division", N::DUTCH, 12000, 0, 48, 25, 9, D(1, 1901), D(1, 2001), nullptr, V({{"M3 Stuart", 0, D(2, 1944)}, {"M4 Sherman", D(2, 1944), 99999}}), 500, T::MOVEMENT_FOOT, false, 0, 80, T::DEPLOYMENT_ANY, false, false, false, 0));
      // Sets infinite supply without breakthrough, the reverse of row 103, so the two flags must
      // be read separately. It is also one of four airborne types, with rows 44, 45 and 128. Being
      // at position 136, it makes 137 rows in all; a new type goes after it with index 137, which
      // leaves the existing positions as they are.
      Add(T(136, "Commando", N::BRITAIN, 980, 0, 12, 60, 96, D(1, 1901), D(1, 2001), nullptr, V({{"Universal Carrier", 0, 99999}}), 500, T::MOVEMENT_FOOT, true, 0, 80, T::DEPLOYMENT_ANY, false, false, true, 0));
  // clang-format on

  for (const auto& row : rows.owned) rows.view.push_back(row.get());
  // Leaves either built in place or by a move, never by a copy. In both cases the objects stay at
  // the addresses just stored in view.
  return rows;
}

// The one way to the table for the code here. It hands out a reference to const, so callers share
// a single set of rows and can neither add to it nor replace an entry.
const Rows& Built() {
  // A function static is initialised on the first call, and the language makes other threads wait
  // until that is done. If Build throws, the table counts as not built and the next call tries
  // again. Build must not lead back here through one of the dictionaries it reads, because
  // re-entering an initialisation that is still running is undefined behaviour. The rows are freed
  // when the program exits, so destructors that run later must not use them.
  static const Rows rows = Build();
  return rows;
}

}  // namespace

// Hands out the pointer list by reference, without copying it. The first call bears the cost of
// building every row, and later ones just return. The reference and the pointers in it stay valid
// until the program exits, so callers may keep them, but they must not delete what they point to.
const std::vector<const DivisionType*>& DivisionDictionary::TableRows::View() {
  return Built().view;
}

}  // namespace ironstrait

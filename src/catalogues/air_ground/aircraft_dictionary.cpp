/*
 * Builds the aircraft table once, on first use, as 239 constant rows and hands it out as a vector
 * of plain pointers. View asks Built, whose local static runs Build; Build calls the four block
 * functions in row order, and each of their rows goes through Add, which places it on the heap.
 * Rows holds the owners and the pointers together, so both last equally long. A row's place comes
 * only from the order of the calls, and the order-of-battle records name aircraft by that place,
 * so new rows belong at the end. An aircraft flown by several nations has a row for each, because
 * nation, team and service dates are columns.
 */
#include "catalogues/air_ground/aircraft_dictionary.h"

#include <utility>
#include <vector>

#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

using A = AircraftType;
using N = Nations;
using T = Teams;

// Short names for the airfield level column, taken from Location so that a changed value there
// reaches these rows without an edit here. Rows that use none of the three names write a plain 10,
// which is tied to no constant and has to be changed by hand.
constexpr float MEDIUM = Location::INFRASTRUCTURE_MEDIUM_AIRSTRIP;
// Used by the rows of the heavy B-17, B-24, Liberator and PB4Y-2 types.
constexpr float LARGE = Location::INFRASTRUCTURE_LARGE_AIRSTRIP;
// The level is independent of the basing column: the Sea Vampire and F9F-2 rows carry AIRPORT
// although their basing is CARRIER_BASED, so neither column can be worked out from the other.
constexpr float AIRPORT = Location::INFRASTRUCTURE_AIRPORT;

// The owners and the pointer list travel as one object, so the list cannot outlive the aircraft it
// points at. The unique_ptr member makes Rows movable but not copyable, which rules out a second
// owner by accident.
struct Rows {
  // Each aircraft has its own heap allocation, so its address stays the same when this vector
  // grows or is moved; the pointers in view depend on that. The const element type means a row
  // cannot be altered through its owner after it is added.
  std::vector<std::unique_ptr<const AircraftType>> owned;
  // The same rows as plain pointers, in row order, for indexing and scans.
  std::vector<const AircraftType*> view;
};

// Month comes first, then year; both are int, so swapped arguments would still compile. By the
// formula given at OobReader::DateInt, D(5, 1940) is 5 + 12 × 1940 − 22800 = 485, and consecutive
// months differ by one, which lets service dates be compared as plain numbers.
int D(int month, int year) { return Utilities::DateInt(month, year); }

// Appends one row and gives it the next free position. The index written as the row's first
// argument plays no part in that: the caller keeps the two equal by adding rows in order without
// gaps or repeats. The rvalue parameter accepts the temporaries the block functions build and
// turns away a named row unless it is moved explicitly.
void Add(Rows& rows, A&& row) { rows.owned.push_back(std::make_unique<const A>(std::move(row))); }

// One row per line, in row order. Columns: index, name, nation, team, class, basing,
// speed (kt), range (km), manoeuvrability, armament, defensive armament, bomb load (kg),
// torpedo load (kg), first month, first month out of service, guns, defensive guns, crew,
// prototype, deployment, rockets, mines, fuel, squadron size, rarity, heaviest gun (mm),
// ceiling (m), airfield level, seaplane.

// Rows 0 to 59.
void AddRows0To59(Rows& rows) {
  // clang-format off
  Add(rows, A(0, "GenericAircraft", N::GENERIC, 0, A::FIGHTER, 0, 250, 1000, 50, 4, 0, 100, 0, 0, 999999, "", "", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 11000, 10, false));
  // Read against the column list: 205 kt, 1473 km, manoeuvrability 70, armament 4, defence 2, 250
  // kg of bombs, no torpedo. It serves from May 1940 to November 1942, since the second date is
  // the first month out and not the last month in. After the gun texts come crew 2, no prototype,
  // then 0 for deployment, rockets and mines, fuel 8, 22 aircraft, rarity 20, a 7.7 mm heaviest
  // gun, 10500 m and level 10.
  Add(rows, A(1, "D3A1 Val", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 205, 1473, 70, 4, 2, 250, 0, D(5, 1940), D(12, 1942), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 22, 20, 7.7f, 10500, 10, false));
  // Defence 14 fits a weight of 6 for the 20 mm cannon and 2 for each 7.7 mm gun: 6 + 4 × 2. The
  // torpedo load does not follow from the class: this is a LEVEL_BOMBER row with 858 kg in that
  // column.
  Add(rows, A(2, "G4M1 Betty", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 230, 2852, 30, 0, 14, 1000, 858, D(8, 1940), D(12, 1943), "None", "1x 20mm cannon, 4x 7.7mm MGs", 7, false, 0, 0, 0, 8, 25, 20, 20, 8950, MEDIUM, false));
  // Armament 18 fits a weight of 3 per 12.7 mm gun, six times over. The same performance figures
  // return in rows 10, 62, 111 and 235 for other nations, so a correction to the P-40E has to be
  // made in all five.
  Add(rows, A(3, "P-40E Warhawk", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 314, 1100, 58, 18, 0, 450, 0, D(8, 1941), D(1, 1945), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, 10, false));
  Add(rows, A(4, "SBD Dauntless", N::US, T::ALLIED, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 222, 1795, 45, 6, 4, 1020, 0, D(12, 1940), D(1, 1946), "2x 12.7mm MGs", "2x 7.62mm MGs", 2, false, 0, 0, 0, 8, 18, 20, 12.7f, 7780, 10, false));
  // Both gun figures follow the weight of 3 per 12.7 mm gun: 4 × 3 = 12 forward and 9 × 3 = 27 for
  // defence.
  Add(rows, A(5, "B-25J Mitchell", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 237, 2170, 25, 12, 27, 1360, 0, D(3, 1944), D(1, 1948), "4x 12.7mm MGs", "9x 12.7mm MGs", 6, false, 0, 0, 0, 8, 25, 20, 12.7f, 7600, MEDIUM, false));
  // Stays until November 1943 although the Ki-43-II of row 173 arrives in November 1942, so for
  // thirteen months a date alone does not settle which of the two is meant.
  Add(rows, A(6, "Ki-43-Ic Oscar", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 265, 1760, 78, 6, 0, 60, 0, D(6, 1941), D(12, 1943), "2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 5, 12.7f, 11200, 10, false));
  // Overlaps its successor, the F4F-4 of row 47, in April, May and June 1942; from July 1942 only
  // the later row is in service. Windows of related rows may overlap, so a date can match several
  // of them.
  Add(rows, A(7, "F4F-3 Wildcat", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 286, 1360, 62, 12, 0, 80, 0, D(9, 1940), D(7, 1942), "4x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 12.7f, 12000, 10, false));
  // Armament 22 adds three calibres: 8 for the 37 mm cannon, 2 × 3 for the 12.7 mm guns and 4 × 2
  // for the 7.62 mm guns. The heaviest gun column then takes the cannon's 37.
  Add(rows, A(8, "P-39F Airacobra", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 319, 1050, 55, 22, 0, 230, 0, D(12, 1941), D(6, 1944), "1x 37mm cannon, 2x 12.7mm MGs, 4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 37, 9800, 10, false));
  // The same weights give 8 + 2 × 3 = 14 here, which bears out 8 for a 37 mm cannon.
  Add(rows, A(9, "Ki-45 Nick", N::JAPAN, T::AXIS, A::FIGHTER_BOMBER, A::LAND_BASED, 292, 2000, 45, 14, 2, 500, 0, D(8, 1942), D(1, 1946), "1x 37mm cannon, 2x 12.7mm MGs", "1x 7.92mm MG", 2, false, 0, 0, 0, 8, 25, 20, 37, 10000, MEDIUM, false));
  Add(rows, A(10, "P-40E Kittyhawk", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 314, 1100, 58, 18, 0, 450, 0, D(3, 1942), D(1, 1945), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, 10, false));
  Add(rows, A(11, "Hurricane Mk. II", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 296, 970, 60, 16, 0, 226, 0, D(9, 1940), D(1, 1945), "8x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 11000, 10, false));
  // Classed as a fighter, as is the CA-7 of row 139. The CA-16 of row 140 has the same speed,
  // range, guns and bomb load but is a DIVE_BOMBER, so the class is a choice made per row and not
  // something the figures decide.
  Add(rows, A(12, "CA-3 Wirraway", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 191, 1158, 45, 4, 2, 450, 0, D(7, 1939), D(1, 1944), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 7010, 10, false));
  // The lone 1 among the zeros after the prototype flag is the mines column: the three numbers
  // there are deployment, rockets and mines, in that order. Counting from the flag is the easiest
  // way to change the right one.
  Add(rows, A(13, "Beaufort Mk. V", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 230, 2600, 30, 4, 4, 680, 760, D(8, 1941), D(1, 1946), "2x 7.7mm MGs", "2x 7.7mm MGs", 4, false, 0, 0, 1, 8, 25, 20, 7.7f, 5030, MEDIUM, false));
  // Without forward guns the text is "None" and the armament 0; the text and the number are
  // separate columns and have to be changed together.
  Add(rows, A(14, "B5N2 Kate", N::JAPAN, T::AXIS, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 204, 1990, 45, 0, 2, 800, 800, D(12, 1939), D(6, 1944), "None", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 22, 20, 7.7f, 7640, 10, false));
  Add(rows, A(15, "Blenheim Mk. I", N::BRITAIN, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 230, 1810, 30, 2, 2, 450, 0, D(3, 1937), D(6, 1943), "1x 7.7mm MG", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 8310, MEDIUM, false));
  Add(rows, A(16, "CW-21B Demon", N::DUTCH, T::ALLIED, A::FIGHTER, A::LAND_BASED, 272, 1015, 78, 10, 0, 0, 0, D(10, 1940), D(6, 1942), "2x 12.7mm MGs, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 10670, 10, false));
  Add(rows, A(17, "B-339D Buffalo", N::DUTCH, T::ALLIED, A::FIGHTER, A::LAND_BASED, 275, 1540, 55, 10, 0, 0, 0, D(4, 1941), D(6, 1942), "2x 12.7mm MGs, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 10100, 10, false));
  // Range 4400 km with the same defensive guns as the G4M1, so the same defence of 6 + 4 × 2 = 14.
  Add(rows, A(18, "G3M2 Nell", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 202, 4400, 25, 0, 14, 800, 858, D(10, 1937), D(12, 1943), "None", "1x 20mm cannon, 4x 7.7mm MGs", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 9130, MEDIUM, false));
  Add(rows, A(19, "B-339E Buffalo", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 254, 1540, 50, 10, 0, 0, 0, D(4, 1941), D(6, 1942), "2x 12.7mm MGs, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9150, 10, false));
  // A flying boat is marked by the last column, not by its basing, which is LAND_BASED here. Its
  // airfield level is 10, as in every other row with the seaplane flag set. This US row has a crew
  // of 10, while the PBY-5A rows of the other nations have 9.
  Add(rows, A(20, "PBY-5A Catalina", N::US, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(10, 1936), D(3, 1947), "None", "5x 7.62mm MGs", 10, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  Add(rows, A(21, "PBY-5A Catalina", N::AUSTRALIA, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(4, 1941), D(1, 1950), "None", "5x 7.62mm MGs", 9, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  // Defence 20 is 6 × 3 for the 12.7 mm guns plus 2 for the single 7.62 mm gun. The B-17E of row
  // 145 joins it in November 1941, and both are in service until this row ends with November 1942.
  Add(rows, A(22, "B-17D Flying Fortress", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 280, 3200, 15, 0, 20, 2000, 0, D(4, 1941), D(12, 1942), "None", "6x 12.7mm MGs, 1x 7.62mm MG", 9, false, 0, 0, 0, 8, 25, 20, 7.7f, 11000, LARGE, false));
  // First of three P-38 rows. It leaves in June 1944, the month the P-38L of row 70 arrives, so
  // those two never overlap; the P-38J of row 69, from August 1943, bridges them.
  Add(rows, A(23, "P-38G Lightning", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 348, 3640, 45, 18, 0, 1450, 0, D(6, 1942), D(6, 1944), "1x 20mm cannon, 4x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11900, MEDIUM, false));
  // Armament 36 is 4 × 6 for the cannons and 6 × 2 for the machine guns. The bomb load is 0 while
  // the torpedo load is 800, so a bomb load of 0 does not mean that the aircraft carries nothing.
  Add(rows, A(24, "Beaufighter Mk. Ic", N::AUSTRALIA, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 269, 2414, 35, 36, 0, 0, 800, D(9, 1942), D(1, 1945), "4x 20mm cannons, 6x 7.7mm MGs", "None", 2, false, 0, 0, 0, 8, 25, 20, 20, 8800, MEDIUM, false));
  // The A6M5, A6M3 and A6M2 rows share one gun text, yet their armament is 16, 14 and 13. The
  // number is written by hand and not computed from the text, so editing the text alone changes no
  // strength.
  Add(rows, A(25, "A6M5 Zero", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 305, 1920, 72, 16, 0, 120, 0, D(8, 1943), D(1, 1948), "2x 20mm cannons, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 22, 5, 20, 11740, 10, false));
  // The 6 after the prototype flag is in the second place, rockets; the F6F-3 of row 71 has 0
  // there and half the bomb load, 450 against 900 kg.
  Add(rows, A(26, "F6F-5 Hellcat", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 330, 1520, 62, 18, 0, 900, 0, D(4, 1944), D(1, 1950), "6x 12.7mm MGs", "None", 1, false, 0, 6, 0, 8, 18, 10, 12.7f, 11370, 10, false));
  // Start of a chain of US Corsairs with overlapping windows: this row from February 1943, the
  // F4U-1A of row 199 from November 1943, the F4U-1D of row 200 from April 1944 and the F4U-4 of
  // row 60 from October 1944.
  Add(rows, A(27, "F4U-1 Corsair", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 362, 1633, 60, 18, 0, 450, 0, D(2, 1943), D(6, 1944), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 40, 12.7f, 11250, 10, false));
  Add(rows, A(28, "Boomerang Mk.I", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 263, 1500, 62, 20, 0, 0, 0, D(4, 1943), D(1, 1946), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10400, 10, false));
  Add(rows, A(29, "B-24D Liberator", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 263, 4600, 15, 9, 21, 3600, 0, D(3, 1942), D(6, 1945), "3x 12.7mm MGs", "7x 12.7mm MGs", 10, false, 0, 0, 1, 8, 25, 20, 12.7f, 8530, LARGE, false));
  // One forward 7.62 mm gun gives 2, and the 12.7 mm and 7.62 mm guns behind give 3 + 2 = 5. The
  // TBM of row 65 differs in its forward guns, two of 12.7 mm, and so has armament 6.
  Add(rows, A(30, "TBF Avenger", N::US, T::ALLIED, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 239, 1610, 35, 2, 5, 907, 900, D(6, 1942), D(1, 1945), "1x 7.62mm MG", "1x 12.7mm MG, 1x 7.62mm MG", 3, false, 0, 0, 1, 8, 18, 20, 7.7f, 9170, 10, false));
  // Four 20 mm cannons at 6 each give 24.
  Add(rows, A(31, "N1K1-J George", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 315, 1430, 70, 24, 0, 120, 0, D(3, 1944), D(1, 1948), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 22, 20, 20, 12500, 10, false));
  Add(rows, A(32, "Ki-61 Tony", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 314, 1800, 62, 18, 0, 250, 0, D(2, 1943), D(1, 1948), "2x 20mm cannons, 2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11600, 10, false));
  Add(rows, A(33, "Ki-84 Frank", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 340, 2168, 70, 18, 0, 500, 0, D(4, 1944), D(1, 1948), "2x 20mm cannons, 2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11826, 10, false));
  Add(rows, A(34, "P-51D Mustang", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 381, 2650, 65, 18, 0, 900, 0, D(6, 1944), D(1, 1955), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  // Holds the largest bomb load of the table, 9000 kg, and the largest mines figure, 12. Defence
  // 36 is 12 × 3, and with no forward guns the armament is 0.
  Add(rows, A(35, "B-29 Superfortress", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 310, 5230, 10, 0, 36, 9000, 0, D(4, 1944), D(6, 1960), "None", "12x 12.7mm MGs", 11, false, 0, 0, 12, 8, 25, 20, 7.7f, 9710, AIRPORT, false));
  Add(rows, A(36, "Spitfire Mk.Vc", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 322, 760, 70, 20, 0, 227, 0, D(1, 1943), D(1, 1945), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11300, 10, false));
  Add(rows, A(37, "D4Y1 Judy", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 297, 1785, 55, 4, 2, 500, 0, D(3, 1943), D(1, 1948), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 22, 20, 7.7f, 9900, 10, false));
  Add(rows, A(38, "P-40B Tomahawk", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 305, 1100, 60, 14, 0, 0, 0, D(3, 1941), D(9, 1942), "2x 12.7mm MGs, 4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9900, 10, false));
  Add(rows, A(39, "A6M3 Zero", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 293, 2380, 75, 14, 0, 120, 0, D(7, 1942), D(12, 1944), "2x 20mm cannons, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 22, 5, 20, 11050, 10, false));
  // Recon rows can carry weapons: this one has 1000 kg of bombs and a torpedo load of 1600, so the
  // RECON class must not be read as unarmed.
  Add(rows, A(40, "H6K4 Mavis", N::JAPAN, T::AXIS, A::RECON, A::LAND_BASED, 181, 6600, 15, 0, 14, 1000, 1600, D(1, 1938), D(12, 1944), "None", "1x 20mm cannon, 4x 7.7mm MGs", 9, false, 0, 0, 0, 8, 12, 20, 7.7f, 9610, 10, true));
  Add(rows, A(41, "H8K2 Emily", N::JAPAN, T::AXIS, A::RECON, A::LAND_BASED, 252, 7150, 18, 0, 30, 2000, 1600, D(6, 1943), D(1, 1948), "None", "5x 20mm cannons, 4x 7.7mm MGs", 10, false, 0, 0, 0, 8, 12, 20, 7.7f, 8760, 10, true));
  // Eight 12.7 mm guns at 3 give 24, the same armament as the four 20 mm cannons of the N1K1-J in
  // row 31. Equal numbers therefore do not mean equal guns; the heaviest gun column, 12.7 against
  // 20, keeps them apart.
  Add(rows, A(42, "P-47D Thunderbolt", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 372, 1600, 50, 24, 0, 1130, 0, D(6, 1943), D(1, 1950), "8x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  // Speed, range, loads and guns are the same in the B-25C and B-25D rows 74, 92 and 211 for the
  // Dutch, Australia and China, which differ in nation, dates and, for row 211, rarity.
  Add(rows, A(43, "B-25C Mitchell", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 247, 2200, 25, 2, 12, 1360, 0, D(1, 1942), D(6, 1944), "1x 7.62mm MG", "4x 12.7mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 7300, MEDIUM, false));
  Add(rows, A(44, "Hudson Mk. II", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 214, 3150, 30, 4, 6, 340, 0, D(1, 1940), D(1, 1945), "2x 7.7mm MGs", "3x 7.7mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 7470, MEDIUM, false));
  // One of the rows that ask for AIRPORT. It begins in December 1945, which is 552 by OobReader's
  // date formula, well after the 504 of December 1941.
  Add(rows, A(45, "P-80A Shooting Star", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 485, 1930, 55, 18, 0, 900, 0, D(12, 1945), D(1, 1955), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 13700, AIRPORT, false));
  Add(rows, A(46, "Ki-27b Nate", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 254, 1710, 80, 4, 0, 100, 0, D(12, 1937), D(12, 1943), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 12250, 10, false));
  // Six guns at 3 give 18 where the F4F-3 has four and 12; speed, range and manoeuvrability are
  // all lower than in row 7.
  Add(rows, A(47, "F4F-4 Wildcat", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 277, 1240, 60, 18, 0, 90, 0, D(4, 1942), D(1, 1946), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 12.7f, 12000, 10, false));
  Add(rows, A(48, "SB2C Helldiver", N::US, T::ALLIED, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 255, 1870, 35, 12, 4, 900, 0, D(11, 1943), D(1, 1950), "2x 20mm cannons", "2x 7.62mm MGs", 2, false, 0, 0, 0, 8, 18, 20, 20, 8870, 10, false));
  // The earliest A6M has the longest range, 3100 km against 2380 for the A6M3 and 1920 for the
  // A6M5, so a later row is not better in each column. It shares July 1942 to May 1943 with the
  // A6M3.
  Add(rows, A(49, "A6M2 Zero", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 287, 3100, 78, 13, 0, 120, 0, D(7, 1940), D(6, 1943), "2x 20mm cannons, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 22, 5, 20, 10000, 10, false));
  // Same figures as the British row 19, with nation and first month changed: May 1941 here, April
  // 1941 there. The name is identical too, so a look-up by name alone cannot tell the two apart.
  Add(rows, A(50, "B-339E Buffalo", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 254, 1540, 50, 10, 0, 0, 0, D(5, 1941), D(6, 1942), "2x 12.7mm MGs, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9150, 10, false));
  Add(rows, A(51, "Martin 139WH-3", N::DUTCH, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 200, 2000, 25, 2, 4, 1025, 0, D(3, 1938), D(6, 1942), "1x 7.7mm MG", "2x 7.7mm MGs", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 7680, MEDIUM, false));
  Add(rows, A(52, "Ki-51 Sonia", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::LAND_BASED, 230, 1060, 50, 4, 2, 200, 0, D(5, 1940), D(1, 1946), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8270, 10, false));
  Add(rows, A(53, "Ki-48 Lily", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 260, 2400, 35, 0, 6, 800, 0, D(7, 1940), D(12, 1944), "None", "3x 7.7mm MGs", 4, false, 0, 0, 0, 8, 25, 20, 7.7f, 10100, MEDIUM, false));
  // CARRIER_BASED, not CARRIER_OR_LAND_BASED as in the TBF row, so the basing column does not
  // offer this torpedo bomber a land base.
  Add(rows, A(54, "TBD Devastator", N::US, T::ALLIED, A::TORPEDO_BOMBER, A::CARRIER_BASED, 179, 1100, 30, 2, 2, 450, 900, D(8, 1937), D(9, 1942), "1x 7.62mm MG", "1x 7.62mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 6000, 10, false));
  Add(rows, A(55, "P-36 Hawk", N::DUTCH, T::ALLIED, A::FIGHTER, A::LAND_BASED, 270, 1000, 65, 8, 0, 0, 0, D(5, 1940), D(6, 1942), "4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 10000, 10, false));
  Add(rows, A(56, "P-40N Kittyhawk", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 300, 1230, 60, 18, 0, 700, 0, D(9, 1943), D(1, 1947), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11600, 10, false));
  // Differs from the Australian row 56 only in nation and first month, December 1943 instead of
  // September.
  Add(rows, A(57, "P-40N Kittyhawk", N::DUTCH, T::ALLIED, A::FIGHTER, A::LAND_BASED, 300, 1230, 60, 18, 0, 700, 0, D(12, 1943), D(1, 1947), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11600, 10, false));
  Add(rows, A(58, "P-51D Mustang", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 381, 2650, 65, 18, 0, 900, 0, D(4, 1945), D(1, 1955), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  Add(rows, A(59, "Spitfire Mk. VIII", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 353, 1060, 72, 20, 0, 454, 0, D(12, 1943), D(1, 1947), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 13000, 10, false));
  // clang-format on
}

// Rows 60 to 119.
void AddRows60To119(Rows& rows) {
  // clang-format off
  Add(rows, A(60, "F4U-4 Corsair", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 390, 1620, 62, 18, 0, 1800, 0, D(10, 1944), D(1, 1955), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 18, 20, 12.7f, 12600, 10, false));
  // The Australian Hudson of row 44 with New Zealand's own first month, January 1941, a year later
  // than there; both leave in January 1945.
  Add(rows, A(61, "Hudson Mk. II", N::NEW_ZEALAND, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 214, 3150, 30, 4, 6, 340, 0, D(1, 1941), D(1, 1945), "2x 7.7mm MGs", "3x 7.7mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 7470, MEDIUM, false));
  Add(rows, A(62, "P-40E Kittyhawk", N::NEW_ZEALAND, T::ALLIED, A::FIGHTER, A::LAND_BASED, 314, 1100, 58, 18, 0, 450, 0, D(3, 1942), D(1, 1945), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, 10, false));
  // A nation's row may differ in more than its dates: this F4U-1 is LAND_BASED, while the US one
  // in row 27 may also use carriers.
  Add(rows, A(63, "F4U-1 Corsair", N::NEW_ZEALAND, T::ALLIED, A::FIGHTER, A::LAND_BASED, 362, 1633, 60, 18, 0, 450, 0, D(5, 1944), D(1, 1947), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11250, 10, false));
  Add(rows, A(64, "P-51D Mustang", N::NEW_ZEALAND, T::ALLIED, A::FIGHTER, A::LAND_BASED, 381, 2650, 65, 18, 0, 900, 0, D(6, 1945), D(1, 1955), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  Add(rows, A(65, "TBM Avenger", N::US, T::ALLIED, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 239, 1610, 35, 6, 5, 907, 900, D(11, 1943), D(1, 1955), "2x 12.7mm MGs", "1x 12.7mm MG, 1x 7.62mm MG", 3, false, 0, 0, 1, 8, 18, 20, 12.7f, 9170, 10, false));
  // Same figures as the US row 29, but in service only from October 1944, thirty-one months after
  // March 1942.
  Add(rows, A(66, "B-24D Liberator", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 263, 4600, 15, 9, 21, 3600, 0, D(10, 1944), D(1, 1948), "3x 12.7mm MGs", "7x 12.7mm MGs", 10, false, 0, 0, 1, 8, 25, 20, 12.7f, 8530, LARGE, false));
  Add(rows, A(67, "P-39F Airacobra", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 319, 1050, 55, 22, 0, 230, 0, D(5, 1942), D(1, 1944), "1x 37mm cannon, 2x 12.7mm MGs, 4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 37, 9800, 10, false));
  // Armament is again 36, now from 4 × 6 for the cannons and 4 × 3 for the 12.7 mm guns, where the
  // Mk. Ic of row 24 reaches it with six 7.7 mm guns. The 8 is in the rockets column.
  Add(rows, A(68, "Beaufighter Mk. XXI", N::AUSTRALIA, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 277, 2816, 35, 36, 2, 454, 800, D(5, 1944), D(1, 1948), "4x 20mm cannons, 4x 12.7mm MGs", "1x 7.7mm MG", 2, false, 0, 8, 0, 8, 25, 20, 20, 5800, MEDIUM, false));
  Add(rows, A(69, "P-38J Lightning", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 360, 3640, 48, 18, 0, 1450, 0, D(8, 1943), D(1, 1946), "1x 20mm cannon, 4x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 13400, MEDIUM, false));
  // Differs from the P-38J above in range, 4180 against 3640 km, in its eight rockets and in its
  // dates.
  Add(rows, A(70, "P-38L Lightning", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 360, 4180, 48, 18, 0, 1450, 0, D(6, 1944), D(1, 1950), "1x 20mm cannon, 4x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 20, 13400, MEDIUM, false));
  Add(rows, A(71, "F6F-3 Hellcat", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 325, 1520, 60, 18, 0, 450, 0, D(8, 1943), D(6, 1945), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 10, 12.7f, 11430, 10, false));
  Add(rows, A(72, "Spitfire Mk.Vc", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 322, 760, 70, 20, 0, 227, 0, D(10, 1941), D(1, 1945), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11300, 10, false));
  // Figures of the US TBM in row 65, but LAND_BASED, with squadrons of 25 instead of 18 and 0 in
  // the mines column where the US row has 1.
  Add(rows, A(73, "TBM Avenger", N::NEW_ZEALAND, T::ALLIED, A::TORPEDO_BOMBER, A::LAND_BASED, 239, 1610, 35, 6, 5, 907, 900, D(7, 1943), D(1, 1947), "2x 12.7mm MGs", "1x 12.7mm MG, 1x 7.62mm MG", 3, false, 0, 0, 0, 8, 25, 20, 12.7f, 9170, 10, false));
  Add(rows, A(74, "B-25C Mitchell", N::DUTCH, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 247, 2200, 25, 2, 12, 1360, 0, D(4, 1942), D(1, 1947), "1x 7.62mm MG", "4x 12.7mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 7300, MEDIUM, false));
  Add(rows, A(75, "Spitfire Mk. VIII", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 353, 1060, 72, 20, 0, 454, 0, D(8, 1943), D(1, 1947), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 13000, 10, false));
  // Only the four cannons count forward, 4 × 6 = 24; the single 7.7 mm gun to the rear gives the
  // defence of 2.
  Add(rows, A(76, "Beaufighter Mk. X", N::BRITAIN, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 277, 2816, 35, 24, 2, 454, 800, D(6, 1943), D(1, 1947), "4x 20mm cannons", "1x 7.7mm MG", 2, false, 0, 8, 0, 8, 25, 20, 20, 5800, MEDIUM, false));
  Add(rows, A(77, "Corsair Mk. II", N::BRITAIN, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 362, 1633, 60, 18, 0, 450, 0, D(6, 1943), D(1, 1947), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 12.7f, 11250, 10, false));
  Add(rows, A(78, "Avenger Mk. I", N::BRITAIN, T::ALLIED, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 235, 1610, 35, 2, 5, 907, 800, D(1, 1943), D(1, 1947), "1x 7.62mm MG", "1x 12.7mm MG, 1x 7.62mm MG", 3, false, 0, 0, 0, 8, 18, 20, 7.7f, 9170, 10, false));
  // Eight 7.7 mm guns at 2 each give armament 16. A crew of 2 does not imply a rear gun: the
  // defence is 0 and the defensive text is "None".
  Add(rows, A(79, "Fulmar Mk. II", N::BRITAIN, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 236, 1255, 45, 16, 0, 113, 0, D(1, 1941), D(1, 1944), "8x 7.7mm MGs", "None", 2, false, 0, 0, 0, 8, 18, 20, 7.7f, 8300, 10, false));
  Add(rows, A(80, "Vildebeest Mk. III", N::BRITAIN, T::ALLIED, A::TORPEDO_BOMBER, A::LAND_BASED, 124, 2000, 35, 2, 2, 500, 800, D(3, 1933), D(6, 1942), "1x 7.7mm MG", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 5180, 10, false));
  Add(rows, A(81, "Vildebeest Mk. III", N::NEW_ZEALAND, T::ALLIED, A::TORPEDO_BOMBER, A::LAND_BASED, 124, 2000, 35, 2, 2, 500, 800, D(5, 1940), D(1, 1943), "1x 7.7mm MG", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 5180, 10, false));
  // Four cannons make 24 where the eight machine guns of the Mk. II in row 11 make 16.
  Add(rows, A(82, "Hurricane Mk. IIc", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 296, 740, 58, 24, 0, 454, 0, D(5, 1941), D(1, 1946), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10850, 10, false));
  Add(rows, A(83, "Wellington Mk. Ic", N::BRITAIN, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 204, 4100, 20, 4, 8, 2041, 800, D(4, 1940), D(1, 1945), "2x 7.7mm MGs", "4x 7.7mm MGs", 6, false, 0, 0, 1, 8, 25, 20, 7.7f, 5490, MEDIUM, false));
  Add(rows, A(84, "Ki-21 Sally", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 235, 2700, 25, 0, 10, 1000, 0, D(8, 1938), D(12, 1944), "None", "5x 7.7mm MGs", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 8600, MEDIUM, false));
  // Leaves service in January 1941 (493 by OobReader's formula), so it is already out for a
  // December 1941 date (504) and matters only to earlier ones.
  Add(rows, A(85, "Gladiator Mk. I", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 219, 660, 75, 8, 0, 0, 0, D(11, 1937), D(1, 1941), "4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 10000, 10, false));
  // Takes its figures from the P-40B of row 38 and ends in the same month, September 1942; it
  // starts in September 1941, six months later.
  Add(rows, A(86, "P-40C Tomahawk", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 305, 1100, 60, 14, 0, 0, 0, D(9, 1941), D(9, 1942), "2x 12.7mm MGs, 4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9900, 10, false));
  Add(rows, A(87, "A-29 Hudson", N::REPUBLIC_OF_CHINA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 220, 2500, 30, 4, 6, 725, 0, D(3, 1942), D(1, 1945), "2x 7.62mm MGs", "3x 7.62mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 8200, MEDIUM, false));
  // A fighter here, whereas the BF2C-1 of the US in row 228 is a carrier-based dive bomber. The
  // two rows have their own speeds, ranges and loads, so they are not copies to be kept alike.
  Add(rows, A(88, "BF2C Goshawk", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 195, 930, 68, 4, 0, 227, 0, D(3, 1936), D(1, 1941), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 7800, 10, false));
  Add(rows, A(89, "SB 2M-100", N::REPUBLIC_OF_CHINA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 229, 2100, 30, 4, 4, 600, 0, D(11, 1937), D(1, 1942), "2x 7.62mm MGs", "2x 7.62mm MGs", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 9400, MEDIUM, false));
  Add(rows, A(90, "A5M Claude", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 237, 1200, 80, 4, 0, 60, 0, D(2, 1937), D(6, 1942), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 22, 20, 7.7f, 9800, 10, false));
  Add(rows, A(91, "I-16 Type 10", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 240, 525, 72, 8, 0, 100, 0, D(11, 1937), D(1, 1942), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 8470, 10, false));
  Add(rows, A(92, "B-25D Mitchell", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 247, 2200, 25, 2, 12, 1360, 0, D(1, 1944), D(1, 1947), "1x 7.62mm MG", "4x 12.7mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 7.7f, 7300, MEDIUM, false));
  Add(rows, A(93, "P-40N Warhawk", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 300, 1230, 60, 18, 0, 700, 0, D(3, 1943), D(1, 1946), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11600, 10, false));
  Add(rows, A(94, "P-51D Mustang", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 381, 2650, 65, 18, 0, 900, 0, D(11, 1944), D(1, 1950), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  Add(rows, A(95, "J2M3 Jack", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 331, 1060, 60, 24, 0, 120, 0, D(12, 1943), D(1, 1948), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11700, 10, false));
  // Two defensive 20 mm cannons at 6 give 12; with no forward guns, the armament stays at 0.
  Add(rows, A(96, "P1Y Frances", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 295, 5370, 40, 0, 12, 1000, 858, D(3, 1944), D(1, 1948), "None", "2x 20mm cannons", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 9400, MEDIUM, false));
  Add(rows, A(97, "F2A-3 Buffalo", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 280, 1500, 55, 12, 0, 90, 0, D(7, 1941), D(9, 1942), "4x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 12.7f, 10100, 10, false));
  // The P-26A has three rows with equal performance but separate windows: China from January 1936,
  // this one from July 1941 and the US in row 157 from January 1934.
  Add(rows, A(98, "P-26A Peashooter", N::PHILIPPINES, T::ALLIED, A::FIGHTER, A::LAND_BASED, 203, 580, 70, 4, 0, 90, 0, D(7, 1941), D(5, 1942), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 8350, 10, false));
  Add(rows, A(99, "P-26A Peashooter", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 203, 580, 70, 4, 0, 90, 0, D(1, 1936), D(1, 1939), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 8350, 10, false));
  Add(rows, A(100, "B-26B Marauder", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 250, 1850, 25, 2, 18, 1800, 0, D(5, 1942), D(1, 1946), "1x 7.62mm MG", "6x 12.7mm MGs", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 6400, MEDIUM, false));
  // The US A-20G is a LEVEL_BOMBER that needs MEDIUM, with defence 3 × 3 = 9. The Australian one
  // in row 103 is a FIGHTER_BOMBER at level 10 with two rear guns and defence 6, so class,
  // airfield level and defence change together between them.
  Add(rows, A(101, "A-20G Havoc", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 276, 1740, 35, 30, 9, 1800, 0, D(1, 1944), D(1, 1946), "4x 20mm cannons, 2x 12.7mm MGs", "3x 12.7mm MGs", 3, false, 0, 0, 0, 8, 25, 20, 20, 7200, MEDIUM, false));
  Add(rows, A(102, "Boston Mk. III", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 265, 1600, 40, 8, 8, 900, 0, D(9, 1942), D(1, 1946), "4x 7.7mm MGs", "4x 7.7mm MGs", 3, false, 0, 0, 0, 8, 25, 50, 7.7f, 7470, MEDIUM, false));
  Add(rows, A(103, "A-20G Havoc", N::AUSTRALIA, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 276, 1740, 40, 30, 6, 1800, 0, D(1, 1944), D(1, 1947), "4x 20mm cannons, 2x 12.7mm MGs", "2x 12.7mm MGs", 3, false, 0, 0, 0, 8, 25, 50, 20, 7200, 10, false));
  // The 4 in the rockets place goes with a CARRIER_BASED fighter in squadrons of 25, so a carrier
  // basing does not always bring the smaller squadron size of 18.
  Add(rows, A(104, "F8F Bearcat", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 366, 1778, 75, 12, 0, 450, 0, D(5, 1945), D(1, 1953), "4x 12.7mm MGs", "None", 1, false, 0, 4, 0, 8, 25, 20, 12.7f, 11800, 10, false));
  Add(rows, A(105, "A7M2 Reppu", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 340, 1600, 72, 18, 0, 120, 0, D(10, 1945), D(12, 1950), "2x 20mm cannons, 2x 13mm MGs", "None", 1, false, 0, 0, 0, 8, 22, 20, 20, 10900, 10, false));
  Add(rows, A(106, "Ki-49 Helen", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 265, 2950, 25, 0, 16, 1000, 0, D(8, 1941), D(12, 1944), "None", "1x 20mm cannon, 5x 7.7mm MGs", 8, false, 0, 0, 0, 8, 25, 60, 7.7f, 9300, MEDIUM, false));
  // The name holds a letter outside ASCII, so this source has to keep an encoding the compiler
  // reads correctly, and a search for "Shusui" does not match it. Two 30 mm cannons give 16, a
  // weight of 8 each. The range of 130 km is the shortest in the table.
  Add(rows, A(107, "J8M Shūsui", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 485, 130, 40, 16, 0, 0, 0, D(7, 1945), D(12, 1950), "2x 30mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 30, 12000, MEDIUM, false));
  Add(rows, A(108, "Seafire F Mk.III", N::BRITAIN, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 311, 825, 70, 20, 0, 227, 0, D(11, 1943), D(1, 1950), "2x 20mm cannons, 4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 20, 10400, 10, false));
  // The Ki-27b of row 46 under its Thai name, with the same figures. Names are not shared between
  // nations, so a change to the Ki-27b also has to be made here and in row 197.
  Add(rows, A(109, "B.Kh12 Ota", N::THAILAND, T::AXIS, A::FIGHTER, A::LAND_BASED, 254, 1710, 80, 4, 0, 100, 0, D(2, 1942), D(1, 1946), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 12250, 10, false));
  // Speed, range, loads and guns are those of the Ki-43-Ic in row 6, but the rarity is 20 where
  // that row has 5.
  Add(rows, A(110, "B.Kh13 Hayabusa", N::THAILAND, T::AXIS, A::FIGHTER, A::LAND_BASED, 265, 1760, 78, 6, 0, 60, 0, D(10, 1943), D(1, 1946), "2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11200, 10, false));
  Add(rows, A(111, "P-40E Kittyhawk", N::CANADA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 314, 1100, 58, 18, 0, 450, 0, D(6, 1942), D(1, 1945), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, 10, false));
  // The PBY-5A figures once more, under another name and with Canada's dates.
  Add(rows, A(112, "PBY-5A Canso", N::CANADA, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(11, 1941), D(1, 1950), "None", "5x 7.62mm MGs", 9, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  Add(rows, A(113, "I-15bis", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 199, 520, 78, 8, 0, 150, 0, D(7, 1937), D(1, 1943), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9800, 10, false));
  Add(rows, A(114, "I-153", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 238, 470, 78, 8, 0, 200, 0, D(6, 1939), D(1, 1944), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 10700, 10, false));
  Add(rows, A(115, "I-16", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 265, 700, 72, 8, 0, 200, 0, D(6, 1939), D(1, 1944), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9700, 10, false));
  // Close to China's SB 2M-100 in row 89 but not a copy: 242 against 229 kt, 2300 against 2100 km
  // and a ceiling of 9300 against 9400 m.
  Add(rows, A(116, "SB 2M", N::USSR, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 242, 2300, 30, 4, 4, 600, 0, D(1, 1937), D(1, 1943), "2x 7.62mm MGs", "2x 7.62mm MGs", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 9300, MEDIUM, false));
  Add(rows, A(117, "Ki-30 Ann", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::LAND_BASED, 228, 1700, 50, 2, 2, 400, 0, D(3, 1938), D(6, 1943), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8570, 10, false));
  Add(rows, A(118, "Ki-30 Nagoya", N::THAILAND, T::AXIS, A::DIVE_BOMBER, A::LAND_BASED, 228, 1700, 50, 2, 2, 400, 0, D(7, 1940), D(1, 1946), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8570, 10, false));
  // One cannon and two 12.7 mm guns: 6 + 2 × 3 = 12.
  Add(rows, A(119, "Yak-7b", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 318, 820, 65, 12, 0, 200, 0, D(8, 1942), D(1, 1946), "1x 20mm cannon, 2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10200, 10, false));
  // clang-format on
}

// Rows 120 to 179.
void AddRows120To179(Rows& rows) {
  // clang-format off
  Add(rows, A(120, "Yak-9", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 324, 885, 68, 11, 0, 0, 0, D(10, 1942), D(1, 1947), "1x 37mm cannon, 1x 12.7mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 37, 11100, 10, false));
  // 6 + 3 = 9, while the Yak-9 of row 120 has a 37 mm cannon in place of the 20 mm one and so 8 +
  // 3 = 11.
  Add(rows, A(121, "Yak-9M", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 324, 950, 68, 9, 0, 0, 0, D(5, 1944), D(1, 1948), "1x 20mm cannon, 1x 12.7mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9500, 10, false));
  // Trades for range: 2285 km instead of the 950 of the Yak-9M, with speed down from 324 to 316 kt
  // and manoeuvrability from 68 to 62.
  Add(rows, A(122, "Yak-9DD", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 316, 2285, 62, 9, 0, 0, 0, D(8, 1944), D(1, 1948), "1x 20mm cannon, 1x 12.7mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9500, 10, false));
  Add(rows, A(123, "La-5FN", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 350, 765, 70, 12, 0, 200, 0, D(3, 1943), D(1, 1947), "2x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11000, 10, false));
  // The same pair of guns forward and behind, so both figures are 3 + 2 = 5.
  Add(rows, A(124, "Pe-2", N::USSR, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 292, 1160, 45, 5, 5, 1000, 0, D(6, 1941), D(1, 1950), "1x 12.7mm MG, 1x 7.62mm MG", "1x 12.7mm MG, 1x 7.62mm MG", 3, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, MEDIUM, false));
  Add(rows, A(125, "Tu-2", N::USSR, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 295, 2020, 40, 12, 9, 3000, 0, D(3, 1944), D(1, 1955), "2x 20mm cannons", "3x 12.7mm MGs", 4, false, 0, 0, 0, 8, 25, 20, 20, 9500, MEDIUM, false));
  // Armament 18 with two 7.62 mm guns worth 4 leaves 14 for the two 23 mm cannons, or 7 each,
  // between the 6 of a 20 mm and the 8 of a 30 mm cannon.
  Add(rows, A(126, "Il-2M3", N::USSR, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 225, 720, 35, 18, 3, 600, 0, D(10, 1942), D(1, 1950), "2x 23mm cannons, 2x 7.62mm MGs", "1x 12.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 20, 5500, 10, false));
  Add(rows, A(127, "La-7", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 356, 665, 72, 12, 0, 200, 0, D(9, 1944), D(1, 1950), "2x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10450, 10, false));
  Add(rows, A(128, "Yak-1", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 320, 700, 65, 9, 0, 0, 0, D(1, 1941), D(1, 1944), "1x 20mm cannon, 1x 12.7mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10000, 10, false));
  // Shares August 1942 to December 1943 with the Yak-1 of row 128. Manoeuvrability is 67 against
  // 65 and the ceiling 50 m higher; speed, range and guns are equal.
  Add(rows, A(129, "Yak-1b", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 320, 700, 67, 9, 0, 0, 0, D(8, 1942), D(1, 1945), "1x 20mm cannon, 1x 12.7mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10050, 10, false));
  Add(rows, A(130, "LaGG-3", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 310, 1000, 50, 10, 0, 200, 0, D(1, 1941), D(1, 1944), "1x 20mm cannon, 2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9700, 10, false));
  Add(rows, A(131, "La-5", N::USSR, T::ALLIED, A::FIGHTER, A::LAND_BASED, 315, 765, 66, 12, 0, 0, 0, D(7, 1942), D(1, 1945), "2x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9500, 10, false));
  // The single-seat version: crew 1, no rear gun and defence 0. The Il-2M3 of row 126 has a second
  // man, a 12.7 mm gun and so defence 3.
  Add(rows, A(132, "Il-2", N::USSR, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 222, 720, 35, 16, 0, 400, 0, D(5, 1941), D(1, 1944), "2x 20mm cannons, 2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 6000, 10, false));
  // Enters in October 1948, so scenarios with earlier dates do not meet it. A CARRIER_BASED row
  // still has to fill in an airfield level, here AIRPORT.
  Add(rows, A(133, "Sea Vampire F.20", N::BRITAIN, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 457, 1960, 55, 24, 0, 0, 0, D(10, 1948), D(1, 1957), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 18, 20, 20, 13000, AIRPORT, false));
  Add(rows, A(134, "F-84B Thunderjet", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 510, 2100, 45, 20, 0, 900, 0, D(12, 1947), D(1, 1956), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 12350, AIRPORT, false));
  // Squadrons of 3, as for the M6A1 and the J7W1. The size is a column like the others, so code
  // that scales by it cannot assume 18 or 25.
  Add(rows, A(135, "J9Y Kikka", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 377, 940, 40, 16, 0, 500, 0, D(9, 1945), D(12, 1950), "2x 30mm cannons", "None", 1, false, 0, 0, 0, 8, 3, 20, 30, 12000, AIRPORT, false));
  // SPECIAL basing is used by this row and the C-47 of row 164. The seaplane flag is set as well,
  // and the 13 mm rear gun gives a defence of 3, the weight also used for 12.7 mm.
  Add(rows, A(136, "M6A1 Seiran", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::SPECIAL, 256, 1188, 55, 0, 3, 500, 800, D(10, 1944), D(5, 1950), "None", "1x 13mm MG", 2, false, 0, 0, 0, 8, 3, 20, 13, 9900, 10, true));
  // The TENDER_OR_LAND_BASED rows all have the seaplane flag set, as do the two TENDER_BASED ones.
  // A new row with either basing should keep that pairing.
  Add(rows, A(137, "A6M2-N Rufe", N::JAPAN, T::AXIS, A::FIGHTER, A::TENDER_OR_LAND_BASED, 235, 1780, 60, 16, 0, 120, 0, D(7, 1942), D(12, 1944), "2x 20mm cannons, 2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 60, 20, 10000, 10, true));
  // TENDER_BASED leaves out the land option that the A6M2-N above and the F1M2 of row 153 have.
  Add(rows, A(138, "E13A Jake", N::JAPAN, T::AXIS, A::RECON, A::TENDER_BASED, 203, 2089, 50, 0, 2, 250, 0, D(1, 1941), D(5, 1950), "None", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 12, 50, 7.7f, 8730, 10, true));
  Add(rows, A(139, "CA-7 Wirraway", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 191, 1158, 45, 4, 2, 450, 0, D(6, 1940), D(1, 1946), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 7010, 10, false));
  Add(rows, A(140, "CA-16 Wirraway", N::AUSTRALIA, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 191, 1158, 45, 4, 2, 450, 0, D(1, 1942), D(1, 1946), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 60, 7.7f, 7010, 10, false));
  // Armament 22 less 2 × 6 for the 20 mm cannons leaves 10 for the 57 mm cannon. Its calibre is
  // also the highest value in the heaviest gun column.
  Add(rows, A(141, "Ki-102b Randy", N::JAPAN, T::AXIS, A::FIGHTER_BOMBER, A::LAND_BASED, 313, 2000, 45, 22, 3, 500, 0, D(10, 1944), D(1, 1948), "1x 57mm cannon, 2x 20mm cannons", "1x 12.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 57, 10000, MEDIUM, false));
  Add(rows, A(142, "Ki-44 Tojo", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 327, 1700, 55, 14, 0, 200, 0, D(9, 1942), D(1, 1948), "4x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11200, 10, false));
  Add(rows, A(143, "Mohawk IV", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 262, 1000, 65, 8, 0, 0, 0, D(12, 1941), D(1, 1944), "4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9860, 10, false));
  Add(rows, A(144, "B6N1 Jill", N::JAPAN, T::AXIS, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 251, 3000, 40, 0, 4, 800, 800, D(8, 1943), D(1, 1948), "None", "2x 7.7mm MGs", 3, false, 0, 0, 0, 8, 22, 20, 7.7f, 9000, 10, false));
  // Defence 24 is 8 × 3. Its window opens in November 1941, a month before the December 1941 that
  // counts as 504, so it is already available then beside the B-17D.
  Add(rows, A(145, "B-17E Flying Fortress", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 276, 3200, 15, 2, 24, 2700, 0, D(11, 1941), D(6, 1944), "1x 7.62mm MG", "8x 12.7mm MGs", 10, false, 0, 0, 0, 8, 25, 10, 7.7f, 11150, LARGE, false));
  // Defence rises from the 14 of the G4M1 to 4 × 6 + 2 = 26, and the range from 2852 to 6000 km.
  // Both models are in service from June to November 1943.
  Add(rows, A(146, "G4M2 Betty", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 236, 6000, 30, 0, 26, 1000, 858, D(6, 1943), D(1, 1948), "None", "4x 20mm cannons, 1x 7.7mm MG", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 8950, MEDIUM, false));
  Add(rows, A(147, "Do 24K", N::DUTCH, T::ALLIED, A::RECON, A::LAND_BASED, 184, 4700, 20, 0, 10, 1200, 1600, D(11, 1937), D(1, 1946), "None", "1x 20mm cannon, 2x 7.92mm MGs", 6, false, 0, 0, 0, 8, 12, 20, 7.7f, 5900, 10, true));
  // Starts in December 1941 itself. The first date is inclusive, so a scenario in that month finds
  // it available, while a row whose second date is December 1941 is already gone.
  Add(rows, A(148, "PBY-5A Catalina", N::DUTCH, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(12, 1941), D(1, 1950), "None", "5x 7.62mm MGs", 9, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  Add(rows, A(149, "Catalina Mk. I", N::BRITAIN, T::ALLIED, A::RECON, A::LAND_BASED, 170, 4000, 22, 0, 12, 1814, 1600, D(3, 1941), D(1, 1946), "None", "6x 7.7mm MGs", 9, false, 0, 0, 0, 8, 12, 20, 7.7f, 4480, 10, true));
  // Overlaps the D3A1 of row 1 in August, September, October and November 1942, as that row is out
  // from December. It is faster, 232 against 205 kt, but shorter in range.
  Add(rows, A(150, "D3A2 Val", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 232, 1350, 68, 4, 2, 250, 0, D(8, 1942), D(12, 1944), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 22, 20, 7.7f, 10500, 10, false));
  Add(rows, A(151, "Vengeance II", N::BRITAIN, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 239, 2250, 35, 8, 2, 454, 0, D(6, 1942), D(1, 1945), "4x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6800, 10, false));
  // Stronger than the Mk. II above: 6 × 3 = 18 forward and 3 behind, against 4 × 2 = 8 and 2, with
  // 907 instead of 454 kg of bombs.
  Add(rows, A(152, "Vengeance IV", N::AUSTRALIA, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 243, 2250, 35, 18, 3, 907, 0, D(6, 1943), D(1, 1946), "6x 12.7mm MGs", "1x 12.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 12.7f, 6800, 10, false));
  Add(rows, A(153, "F1M2 Pete", N::JAPAN, T::AXIS, A::RECON, A::TENDER_OR_LAND_BASED, 200, 1042, 60, 4, 2, 120, 0, D(1, 1936), D(9, 1943), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 12, 50, 7.7f, 9440, 10, true));
  // Shares manoeuvrability and guns with the SBD of row 4, but is LAND_BASED, carries 545 instead
  // of 1020 kg and comes in squadrons of 25.
  Add(rows, A(154, "A-24 Banshee", N::US, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 217, 1530, 45, 6, 4, 545, 0, D(11, 1941), D(6, 1944), "2x 12.7mm MGs", "2x 7.62mm MGs", 2, false, 0, 0, 0, 8, 25, 70, 12.7f, 7650, 10, false));
  Add(rows, A(155, "P-35A", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 252, 1530, 55, 10, 0, 160, 0, D(2, 1941), D(5, 1942), "2x 12.7mm MGs, 2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9570, 10, false));
  // In service for five months, December 1941 to April 1942, because May 1942 is the first month
  // out. The US row above ends at the same point but begins in February 1941.
  Add(rows, A(156, "P-35A", N::PHILIPPINES, T::ALLIED, A::FIGHTER, A::LAND_BASED, 252, 1530, 55, 10, 0, 160, 0, D(12, 1941), D(5, 1942), "2x 12.7mm MGs, 2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 9570, 10, false));
  // Ends with November 1941: its second date is December 1941, so a campaign that begins in that
  // month finds no US P-26A, though the Philippine row 98 runs on to April 1942.
  Add(rows, A(157, "P-26A Peashooter", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 203, 580, 70, 4, 0, 90, 0, D(1, 1934), D(12, 1941), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 8350, 10, false));
  Add(rows, A(158, "OS2U-3 Kingfisher", N::US, T::ALLIED, A::RECON, A::TENDER_OR_LAND_BASED, 149, 1461, 54, 2, 2, 295, 0, D(1, 1938), D(12, 1943), "1x 7.62mm MGs", "1x 7.62mm MGs", 2, false, 0, 0, 0, 8, 6, 80, 7.7f, 5500, 10, true));
  Add(rows, A(159, "J2F Duck", N::US, T::ALLIED, A::RECON, A::LAND_BASED, 164, 1250, 30, 2, 2, 295, 0, D(4, 1936), D(1, 1946), "1x 7.62mm MG", "1x 7.62mm MG", 2, false, 0, 0, 0, 8, 18, 70, 7.7f, 8200, 10, true));
  // Neither bombs nor torpedo, so its loads are 0; the one rear gun gives defence 2.
  Add(rows, A(160, "Ki-46 II Dinah", N::JAPAN, T::AXIS, A::RECON, A::LAND_BASED, 327, 2474, 40, 0, 2, 0, 0, D(7, 1941), D(1, 1948), "None", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 10720, MEDIUM, false));
  // A recon row built like a heavy bomber: 5800 kg of bombs, 8 in the mines column and LARGE as
  // its airfield level.
  Add(rows, A(161, "PB4Y-2 Privateer", N::US, T::ALLIED, A::RECON, A::LAND_BASED, 207, 4500, 15, 6, 32, 5800, 0, D(8, 1944), D(1, 1954), "2x 12.7mm MGs", "10x 12.7mm MGs", 11, false, 0, 0, 8, 8, 25, 20, 12.7f, 6300, LARGE, false));
  // Fully unarmed: both gun texts are "None" and armament, defence and both loads are 0. Code that
  // divides by any of these figures has to allow for that.
  Add(rows, A(162, "Mosquito PR Mk. XVI", N::BRITAIN, T::ALLIED, A::RECON, A::LAND_BASED, 361, 3960, 45, 0, 0, 0, 0, D(12, 1943), D(1, 1950), "None", "None", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 11900, MEDIUM, false));
  Add(rows, A(163, "D4Y3 Judy", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 309, 1520, 55, 4, 2, 500, 0, D(5, 1944), D(1, 1948), "2x 7.7mm MGs", "1x 7.92mm MG", 2, false, 0, 0, 0, 8, 22, 20, 7.7f, 10500, 10, false));
  // A transport with 0 for manoeuvrability, both gun figures and both loads, so such zeros are
  // valid values and not a sign of a row left blank.
  Add(rows, A(164, "C-47 Skytrain", N::US, T::ALLIED, A::TRANSPORT, A::SPECIAL, 195, 2600, 0, 0, 0, 0, 0, D(1, 1942), D(5, 1944), "None", "None", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8000, 10, false));
  Add(rows, A(165, "Swordfish Mk. I", N::BRITAIN, T::ALLIED, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 121, 840, 35, 2, 2, 700, 728, D(7, 1936), D(1, 1945), "1x 7.7mm MG", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 18, 20, 7.7f, 5870, 10, false));
  Add(rows, A(166, "L3Y Tina", N::JAPAN, T::AXIS, A::TRANSPORT, A::LAND_BASED, 202, 4400, 18, 0, 14, 0, 0, D(9, 1935), D(4, 1943), "None", "None", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 9200, 10, false));
  // The same four guns forward and behind: 2 × 3 + 2 × 2 = 10 in both columns.
  Add(rows, A(167, "PV-1 Ventura", N::NEW_ZEALAND, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 270, 2670, 30, 10, 10, 1360, 0, D(6, 1943), D(1, 1947), "2x 12.7mm MGs, 2x 7.62mm MGs", "2x 12.7mm MGs, 2x 7.62mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 12.7f, 8000, MEDIUM, false));
  Add(rows, A(168, "Ki-32 Mary", N::JAPAN, T::AXIS, A::DIVE_BOMBER, A::LAND_BASED, 228, 1960, 45, 2, 2, 450, 0, D(7, 1938), D(6, 1943), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8920, 10, false));
  Add(rows, A(169, "PBY-5A Catalina", N::NEW_ZEALAND, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(9, 1943), D(1, 1950), "None", "5x 7.62mm MGs", 9, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  Add(rows, A(170, "Singapore Mk. III", N::NEW_ZEALAND, T::ALLIED, A::RECON, A::LAND_BASED, 126, 1600, 15, 2, 4, 900, 0, D(6, 1935), D(1, 1943), "1x 7.7mm MG", "2x 7.7mm MGs", 6, false, 0, 0, 0, 8, 12, 20, 7.7f, 4570, 10, true));
  Add(rows, A(171, "Ki-67 Peggy", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 290, 3800, 40, 0, 20, 800, 800, D(6, 1944), D(1, 1948), "None", "1x 20mm cannon, 4x 12.7mm MGs", 6, false, 0, 0, 0, 8, 25, 20, 7.7f, 9470, MEDIUM, false));
  // Pairs CARRIER_BASED with AIRPORT, like the Sea Vampire of row 133. At 540 kt it is the fastest
  // row of the table.
  Add(rows, A(172, "F9F-2 Panther", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 540, 2100, 50, 24, 0, 900, 0, D(3, 1949), D(1, 1958), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 14300, AIRPORT, false));
  // Carries 500 kg where the Ki-43-Ic carries 60, and reaches 3200 instead of 1760 km, with the
  // same two guns and armament 6.
  Add(rows, A(173, "Ki-43-II Oscar", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 287, 3200, 76, 6, 0, 500, 0, D(11, 1942), D(1, 1948), "2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 25, 12.7f, 11215, 10, false));
  Add(rows, A(174, "Ki-43-IIIa Oscar", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 308, 3200, 74, 6, 0, 500, 0, D(12, 1944), D(1, 1948), "2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 25, 12.7f, 11400, 10, false));
  // Two machine guns leave armament 4, and the eight rockets sit in a column of their own; the
  // armament figure does not include them.
  Add(rows, A(175, "Hurricane Mk. IV", N::BRITAIN, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 285, 890, 50, 4, 0, 454, 0, D(4, 1943), D(1, 1946), "2x 7.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 7.7f, 9900, 10, false));
  Add(rows, A(176, "PBN-1 Nomad", N::USSR, T::ALLIED, A::RECON, A::LAND_BASED, 160, 4100, 20, 0, 12, 1814, 1600, D(6, 1944), D(1, 1955), "None", "2x 12.7mm MGs, 3x 7.62mm MGs", 9, false, 0, 0, 4, 8, 18, 20, 7.7f, 4600, 10, true));
  Add(rows, A(177, "Thunderbolt Mk. II", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 372, 1500, 50, 24, 0, 1130, 0, D(9, 1944), D(1, 1947), "8x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  // A separate entry beside the P-40B of row 38, with its own figures and a window of only six
  // months, November 1941 to April 1942. Its rarity of 110 is the highest in the table.
  Add(rows, A(178, "P-40B/C Tomahawk", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 305, 1300, 62, 16, 0, 200, 0, D(11, 1941), D(5, 1942), "4x 12.7mm MGs, 2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 110, 12.7f, 8900, 10, false));
  Add(rows, A(179, "OS2U-3 Kingfisher", N::AUSTRALIA, T::ALLIED, A::RECON, A::TENDER_OR_LAND_BASED, 149, 1461, 54, 2, 2, 295, 0, D(3, 1942), D(1, 1946), "1x 7.62mm MGs", "1x 7.62mm MGs", 2, false, 0, 0, 0, 8, 6, 80, 7.7f, 5500, 10, true));
  // clang-format on
}

// Rows 180 to 238.
void AddRows180To238(Rows& rows) {
  // clang-format off
  Add(rows, A(180, "Sunderland Mk. III", N::BRITAIN, T::ALLIED, A::RECON, A::LAND_BASED, 182, 2848, 15, 4, 16, 2250, 0, D(12, 1941), D(1, 1950), "2x 7.7mm MGs", "8x 7.7mm MGs", 11, false, 0, 0, 2, 8, 15, 75, 7.7f, 4600, 10, true));
  // The US SBD of row 4 recast for land use: LAND_BASED, squadrons of 25 instead of 18 and rarity
  // 50 instead of 20.
  Add(rows, A(181, "SBD Dauntless", N::NEW_ZEALAND, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 222, 1795, 45, 6, 4, 1020, 0, D(7, 1943), D(1, 1946), "2x 12.7mm MGs", "2x 7.62mm MGs", 2, false, 0, 0, 0, 8, 25, 50, 12.7f, 7780, 10, false));
  Add(rows, A(182, "B7A2 Grace", N::JAPAN, T::AXIS, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 309, 3040, 55, 12, 4, 800, 800, D(5, 1944), D(1, 1948), "2x 20mm cannons", "1x 13mm MG", 2, false, 0, 0, 0, 8, 22, 20, 20, 11250, 10, false));
  Add(rows, A(183, "T.IVa", N::DUTCH, T::ALLIED, A::RECON, A::TENDER_OR_LAND_BASED, 141, 1560, 30, 2, 2, 800, 0, D(1, 1936), D(6, 1942), "1x 7.92mm MG", "1x 7.92mm MG", 3, false, 0, 0, 0, 8, 4, 20, 7.7f, 4245, 10, true));
  Add(rows, A(184, "Audax Mk. I", N::BRITAIN, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 148, 600, 50, 2, 2, 227, 0, D(2, 1932), D(1, 1942), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6860, 10, false));
  Add(rows, A(185, "B-18A Bolo", N::US, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 188, 1930, 15, 2, 4, 2000, 0, D(6, 1937), D(6, 1942), "1x 7.62mm MG", "2x 7.62mm MGs", 6, false, 0, 0, 0, 8, 25, 20, 7.7f, 7285, MEDIUM, false));
  // Has no torpedo load, while the Soviet DB-3 of row 226 has 800; speed, range, bombs and guns
  // agree.
  Add(rows, A(186, "DB-3", N::REPUBLIC_OF_CHINA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 237, 3800, 30, 2, 4, 1000, 0, D(3, 1939), D(1, 1943), "1x 7.62mm MG", "2x 7.62mm MGs", 3, false, 0, 0, 0, 8, 25, 70, 7.7f, 9600, 10, false));
  Add(rows, A(187, "I-15bis", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 199, 520, 78, 8, 0, 150, 0, D(11, 1937), D(1, 1942), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9800, 10, false));
  Add(rows, A(188, "P-36A Hawk", N::US, T::ALLIED, A::FIGHTER, A::LAND_BASED, 271, 1003, 65, 5, 0, 0, 0, D(4, 1938), D(6, 1942), "1x 12.7mm MG, 1x 7.62mm MG", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 10000, 10, false));
  Add(rows, A(189, "SB2U Vindicator", N::US, T::ALLIED, A::DIVE_BOMBER, A::CARRIER_OR_LAND_BASED, 218, 1800, 35, 2, 2, 450, 0, D(12, 1937), D(9, 1943), "1x 7.62mm MG", "1x 7.62mm MG", 2, false, 0, 0, 0, 8, 18, 80, 7.7f, 7200, 10, false));
  Add(rows, A(190, "Potez 25", N::VICHY_FRANCE, T::AXIS, A::FIGHTER_BOMBER, A::LAND_BASED, 112, 600, 45, 2, 4, 200, 0, D(6, 1930), D(1, 1945), "1x 7.7mm MG", "2x 7.7mm MGs", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 7200, 10, false));
  // France and Vichy France are separate nations on opposite teams, so the M.S.406 needs two rows.
  // From July 1940 both are in service with identical figures, and only nation and team tell them
  // apart.
  Add(rows, A(191, "M.S.406", N::FRANCE, T::ALLIED, A::FIGHTER, A::LAND_BASED, 260, 800, 62, 10, 0, 0, 0, D(3, 1939), D(1, 1945), "1x 20mm cannon, 2x 7.5mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9400, 10, false));
  Add(rows, A(192, "M.S.406", N::VICHY_FRANCE, T::AXIS, A::FIGHTER, A::LAND_BASED, 260, 800, 62, 10, 0, 0, 0, D(7, 1940), D(1, 1945), "1x 20mm cannon, 2x 7.5mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 9400, 10, false));
  // Figures of China's BF2C in row 88 under another name, for a nation on the other team and with
  // a window from September 1935 to December 1943.
  Add(rows, A(193, "Hawk III", N::THAILAND, T::AXIS, A::FIGHTER, A::LAND_BASED, 195, 930, 68, 4, 0, 227, 0, D(9, 1935), D(1, 1944), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 7800, 10, false));
  Add(rows, A(194, "Ki-21 Sally", N::THAILAND, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 235, 2700, 25, 0, 10, 1000, 0, D(12, 1940), D(1, 1946), "None", "5x 7.7mm MGs", 7, false, 0, 0, 0, 8, 25, 20, 7.7f, 8600, MEDIUM, false));
  Add(rows, A(195, "Hawk 75N", N::THAILAND, T::AXIS, A::FIGHTER, A::LAND_BASED, 243, 880, 62, 8, 0, 200, 0, D(11, 1938), D(1, 1945), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9900, 10, false));
  Add(rows, A(196, "Martin 139WSM", N::THAILAND, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 200, 2000, 25, 2, 4, 1025, 0, D(4, 1937), D(1, 1944), "1x 7.62mm MG", "2x 7.62mm MGs", 4, false, 0, 0, 0, 8, 25, 20, 7.7f, 7680, MEDIUM, false));
  Add(rows, A(197, "Ki-27b Nate", N::MANCHUKUO, T::AXIS, A::FIGHTER, A::LAND_BASED, 254, 1710, 80, 4, 0, 100, 0, D(3, 1940), D(1, 1946), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 12250, 10, false));
  Add(rows, A(198, "P-43A Lancer", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 309, 1300, 55, 10, 0, 0, 0, D(5, 1942), D(1, 1944), "2x 12.7mm MGs, 2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11000, 10, false));
  Add(rows, A(199, "F4U-1A Corsair", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 362, 1633, 60, 18, 0, 900, 0, D(11, 1943), D(1, 1946), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 30, 12.7f, 11250, 10, false));
  // Doubles the 900 kg of the F4U-1A to 1800 and adds eight rockets, with squadrons of 18 instead
  // of 25.
  Add(rows, A(200, "F4U-1D Corsair", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 368, 1633, 60, 18, 0, 1800, 0, D(4, 1944), D(1, 1950), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 18, 30, 12.7f, 11250, 10, false));
  Add(rows, A(201, "V-11", N::REPUBLIC_OF_CHINA, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 198, 2000, 35, 8, 2, 680, 0, D(1, 1938), D(1, 1941), "4x 7.62mm MGs", "1x 7.62mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 6900, 10, false));
  // Succeeds the V-11 above with 222 against 198 kt and 900 against 680 kg; they share only the
  // year 1940.
  Add(rows, A(202, "V-12", N::REPUBLIC_OF_CHINA, T::ALLIED, A::DIVE_BOMBER, A::LAND_BASED, 222, 2000, 38, 8, 2, 900, 0, D(1, 1940), D(1, 1943), "4x 7.62mm MGs", "1x 7.62mm MG", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 8000, 10, false));
  Add(rows, A(203, "Ki-100 Goshikisen", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 313, 2200, 72, 18, 0, 500, 0, D(3, 1945), D(1, 1948), "2x 20mm cannons, 2x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 11000, 10, false));
  Add(rows, A(204, "Ki-10 Perry", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 216, 1100, 78, 4, 0, 0, 0, D(3, 1935), D(12, 1940), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 11500, 10, false));
  // The largest defence in the table: 6 × 6 for the cannons and 4 × 3 for the 13 mm guns make 48.
  Add(rows, A(205, "G8N1 Renzan", N::JAPAN, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 320, 7000, 15, 0, 48, 4000, 858, D(6, 1945), D(1, 1950), "None", "6x 20mm cannons, 4x 13mm MGs", 10, false, 0, 0, 0, 8, 25, 20, 7.7f, 10200, AIRPORT, false));
  Add(rows, A(206, "A4N1", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 190, 850, 75, 4, 0, 60, 0, D(1, 1936), D(12, 1940), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 7.7f, 7740, 10, false));
  Add(rows, A(207, "P-47D Thunderbolt", N::MEXICO, T::ALLIED, A::FIGHTER, A::LAND_BASED, 372, 1600, 50, 24, 0, 1130, 0, D(3, 1945), D(1, 1955), "8x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  // Its second date, April 1999, is the latest after the 999999 of row 0. By OobReader's formula
  // it is 1192, so code must not assume that service ends within a few years of the war.
  Add(rows, A(208, "PBY-5A Catalina", N::MEXICO, T::ALLIED, A::RECON, A::LAND_BASED, 169, 4030, 22, 0, 10, 1814, 1600, D(6, 1943), D(4, 1999), "None", "5x 7.62mm MGs", 9, false, 0, 0, 4, 8, 12, 20, 7.7f, 4800, 10, true));
  Add(rows, A(209, "Hawk 75M", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 243, 880, 62, 8, 0, 200, 0, D(6, 1938), D(1, 1942), "4x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 9900, 10, false));
  // 4 × 6 + 4 × 2 = 32 forward, and eight rockets on top in their own column.
  Add(rows, A(210, "Mosquito FB.40", N::AUSTRALIA, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 330, 2700, 45, 32, 0, 900, 0, D(6, 1944), D(1, 1950), "4x 20mm cannons, 4x 7.7mm MGs", "None", 2, false, 0, 8, 0, 8, 25, 20, 20, 10500, MEDIUM, false));
  Add(rows, A(211, "B-25D Mitchell", N::REPUBLIC_OF_CHINA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 247, 2200, 25, 2, 12, 1360, 0, D(6, 1943), D(1, 1947), "1x 7.62mm MG", "4x 12.7mm MGs", 5, false, 0, 0, 0, 8, 25, 40, 7.7f, 7300, MEDIUM, false));
  Add(rows, A(212, "Bf 109F-4", N::GERMANY, T::AXIS, A::FIGHTER, A::LAND_BASED, 340, 850, 72, 10, 0, 250, 0, D(6, 1941), D(1, 1944), "1x 20mm cannon, 2x 7.92mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 12000, 10, false));
  // 8 for the 30 mm cannon and 2 × 3 for the 13 mm guns give 14, against 6 + 2 × 2 = 10 for the Bf
  // 109F-4 above.
  Add(rows, A(213, "Bf 109K-4", N::GERMANY, T::AXIS, A::FIGHTER, A::LAND_BASED, 385, 880, 68, 14, 0, 250, 0, D(10, 1944), D(1, 1947), "1x 30mm cannon, 2x 13mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 30, 12500, 10, false));
  // 4 × 6 for the cannons and 2 × 2 for the 7.92 mm guns: 28.
  Add(rows, A(214, "Fw 190A-5", N::GERMANY, T::AXIS, A::FIGHTER, A::LAND_BASED, 355, 800, 70, 28, 0, 500, 0, D(4, 1943), D(1, 1946), "4x 20mm cannons, 2x 7.92mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10600, 10, false));
  Add(rows, A(215, "Fw 190G-8", N::GERMANY, T::AXIS, A::FIGHTER_BOMBER, A::LAND_BASED, 310, 1000, 55, 12, 0, 1800, 0, D(9, 1943), D(1, 1946), "2x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10000, 10, false));
  Add(rows, A(216, "He 111H-6", N::GERMANY, T::AXIS, A::LEVEL_BOMBER, A::LAND_BASED, 235, 2300, 20, 6, 12, 2500, 800, D(6, 1941), D(1, 1946), "1x 20mm cannon", "6x 7.92mm MGs", 5, false, 0, 0, 0, 8, 25, 20, 20, 6500, 10, false));
  // Carries ten 12.7 mm guns like the B-24D of row 29, but split two and eight instead of three
  // and seven: 6 and 24 here, 9 and 21 there.
  Add(rows, A(217, "Liberator B Mk. VI", N::BRITAIN, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 252, 3380, 15, 6, 24, 3600, 0, D(11, 1943), D(1, 1947), "2x 12.7mm MGs", "8x 12.7mm MGs", 10, false, 0, 0, 1, 8, 25, 20, 12.7f, 8530, LARGE, false));
  Add(rows, A(218, "Demon Mk. I", N::AUSTRALIA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 160, 760, 60, 4, 2, 100, 0, D(7, 1935), D(1, 1940), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8530, 10, false));
  Add(rows, A(219, "Demon Mk. I", N::BRITAIN, T::ALLIED, A::FIGHTER, A::LAND_BASED, 160, 760, 60, 4, 2, 100, 0, D(3, 1933), D(1, 1940), "2x 7.7mm MGs", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 8530, 10, false));
  // The earliest first month in the table, February 1929, or 350 by OobReader's formula. It is a
  // LEVEL_BOMBER that needs MEDIUM, while the Mk. IIA rows below are RECON at level 10 with the
  // same performance.
  Add(rows, A(220, "Wapiti Mk. IA", N::AUSTRALIA, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 122, 580, 35, 2, 2, 263, 0, D(2, 1929), D(6, 1940), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6280, MEDIUM, false));
  Add(rows, A(221, "Wapiti Mk. IIA", N::CANADA, T::ALLIED, A::RECON, A::LAND_BASED, 122, 580, 35, 2, 2, 263, 0, D(6, 1936), D(1, 1942), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6280, 10, false));
  Add(rows, A(222, "Wapiti Mk. IIA", N::BRITAIN, T::ALLIED, A::RECON, A::LAND_BASED, 122, 580, 35, 2, 2, 263, 0, D(9, 1931), D(1, 1942), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6280, 10, false));
  Add(rows, A(223, "P-6E Hawk", N::REPUBLIC_OF_CHINA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 172, 920, 70, 4, 0, 0, 0, D(1, 1933), D(1, 1939), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 7285, 10, false));
  Add(rows, A(224, "P-6D Hawk", N::DUTCH, T::ALLIED, A::FIGHTER, A::LAND_BASED, 170, 920, 70, 4, 0, 0, 0, D(3, 1930), D(12, 1937), "2x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 7300, 10, false));
  Add(rows, A(225, "Audax Mk. I", N::CANADA, T::ALLIED, A::FIGHTER_BOMBER, A::LAND_BASED, 148, 600, 50, 2, 2, 227, 0, D(3, 1935), D(1, 1942), "1x 7.7mm MG", "1x 7.7mm MG", 2, false, 0, 0, 0, 8, 25, 20, 7.7f, 6860, 10, false));
  // The Soviet original of the figures in row 186, with a torpedo load of 800 added and rarity 20
  // instead of 70.
  Add(rows, A(226, "DB-3", N::USSR, T::ALLIED, A::LEVEL_BOMBER, A::LAND_BASED, 237, 3800, 30, 2, 4, 1000, 800, D(6, 1937), D(1, 1944), "1x 7.62mm MG", "2x 7.62mm MGs", 3, false, 0, 0, 0, 8, 25, 20, 7.7f, 9600, 10, false));
  Add(rows, A(227, "B4Y1 Jean", N::JAPAN, T::AXIS, A::TORPEDO_BOMBER, A::CARRIER_OR_LAND_BASED, 150, 1570, 35, 2, 2, 500, 800, D(11, 1936), D(12, 1943), "None", "1x 7.7mm MG", 3, false, 0, 0, 0, 8, 22, 20, 7.7f, 6000, 10, false));
  Add(rows, A(228, "BF2C-1 Goshawk", N::US, T::ALLIED, A::DIVE_BOMBER, A::CARRIER_BASED, 196, 1200, 65, 4, 0, 215, 0, D(10, 1934), D(12, 1938), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 7.7f, 8230, 10, false));
  Add(rows, A(229, "BFC-2 Hawk", N::US, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 178, 1200, 68, 4, 0, 215, 0, D(3, 1933), D(12, 1938), "2x 7.62mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 7.7f, 7680, 10, false));
  Add(rows, A(230, "Sea Gladiator", N::BRITAIN, T::ALLIED, A::FIGHTER, A::CARRIER_BASED, 220, 670, 72, 8, 0, 0, 0, D(12, 1938), D(1, 1942), "4x 7.7mm MGs", "None", 1, false, 0, 0, 0, 8, 18, 20, 7.7f, 10000, 10, false));
  Add(rows, A(231, "Walrus Mk. I", N::BRITAIN, T::ALLIED, A::RECON, A::TENDER_BASED, 117, 970, 42, 2, 2, 220, 0, D(8, 1940), D(12, 1950), "1x 7.62mm MG", "1x 7.62mm MG", 2, false, 0, 0, 0, 8, 4, 100, 7.7f, 5600, 10, true));
  // Six cannons at 6 each give 36, twice the 2 × 6 + 2 × 3 = 18 of the A7M2 in row 105.
  Add(rows, A(232, "A7M3 Reppu", N::JAPAN, T::AXIS, A::FIGHTER, A::CARRIER_OR_LAND_BASED, 352, 1700, 70, 36, 0, 250, 0, D(3, 1946), D(1, 1952), "6x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 22, 20, 20, 11500, 10, false));
  Add(rows, A(233, "N1K2-J George", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 320, 1715, 72, 24, 0, 250, 0, D(1, 1945), D(1, 1948), "4x 20mm cannons", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10760, 10, false));
  // Four 30 mm cannons at 8 give 32.
  Add(rows, A(234, "J7W1 Shinden", N::JAPAN, T::AXIS, A::FIGHTER, A::LAND_BASED, 405, 850, 60, 32, 0, 120, 0, D(12, 1945), D(1, 1952), "4x 30mm cannons", "None", 1, false, 0, 0, 0, 8, 3, 20, 30, 12000, 10, false));
  Add(rows, A(235, "P-40E Warhawk", N::PHILIPPINES, T::ALLIED, A::FIGHTER, A::LAND_BASED, 314, 1100, 58, 18, 0, 450, 0, D(10, 1944), D(1, 1947), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 8800, 10, false));
  Add(rows, A(236, "P-40N Warhawk", N::PHILIPPINES, T::ALLIED, A::FIGHTER, A::LAND_BASED, 300, 1230, 60, 18, 0, 700, 0, D(12, 1944), D(1, 1948), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11600, 10, false));
  // Comes into service in July 1946, the last nation of the P-51D rows to receive it; the
  // performance figures are those of row 34.
  Add(rows, A(237, "P-51D Mustang", N::PHILIPPINES, T::ALLIED, A::FIGHTER, A::LAND_BASED, 381, 2650, 65, 18, 0, 900, 0, D(7, 1946), D(1, 1960), "6x 12.7mm MGs", "None", 1, false, 0, 8, 0, 8, 25, 20, 12.7f, 12800, 10, false));
  // The last row, with the figures of the P-40N. A new aircraft follows here with index 239, and
  // Table::Length and the range in this function's name and heading go with it.
  Add(rows, A(238, "Kittyhawk Mk. IV", N::CANADA, T::ALLIED, A::FIGHTER, A::LAND_BASED, 300, 1230, 60, 18, 0, 700, 0, D(9, 1943), D(1, 1946), "6x 12.7mm MGs", "None", 1, false, 0, 0, 0, 8, 25, 20, 12.7f, 11600, 10, false));
  // clang-format on
}

// Fills owned first and derives view from it afterwards, so the two have equal length and order.
// Returning the local by value keeps the pointers valid: it is either built in place or moved, and
// moving the owners leaves the aircraft at their heap addresses.
Rows Build() {
  Rows rows;
  // Saves repeated growth while the rows are added. It sets capacity and not size, so the vector
  // is still empty here and the first Add lands at position 0; it does not check the number of
  // rows either.
  rows.owned.reserve(AircraftDictionary::Table::Length);
  // These four calls must stay in ascending order. Swapping two of them would still compile, but
  // would move whole blocks of aircraft to other positions.
  AddRows0To59(rows);
  AddRows60To119(rows);
  AddRows120To179(rows);
  AddRows180To238(rows);
  // Runs after the last Add so that no row is missed. The pointers it copies do not own anything;
  // owned has to stay alive for as long as they are used.
  for (const auto& row : rows.owned) rows.view.push_back(row.get());
  return rows;
}

// The single way to the table. Building inside a function and not in a global lets other static
// initialisers ask for it at any time, without depending on the order in which source files are
// initialised.
const Rows& Built() {
  // Initialised when control first passes here; the language makes other threads wait until Build
  // has finished, so two calls at once still give one table. If Build throws, for example when
  // memory runs out, the next call tries again.
  static const Rows rows = Build();
  return rows;
}

}  // namespace

// Returns a reference to the same vector on each call, so callers may keep it, and the row
// pointers, until static objects are destroyed at program exit. The first call pays for building
// the table. Indexing is by row number from 0 to 238; a number read from a data file has to be
// checked against the length before it is used.
const std::vector<const AircraftType*>& AircraftDictionary::TableRows::View() {
  return Built().view;
}

}  // namespace ironstrait

// The unit details window: its rating words at their edges, the texts of a ship card, a
// squadron and a division against golden texts, the repair estimate (never at sea, at an
// enemy base or a base of size 0), the card order by hull class, and the window on the
// real screen: filling the panel of the unit's kind, the ship cards, renaming and refusing
// an enemy unit the player knows too little about; the division pictures by picture number
// and the tank pictures by replay figure slot, with their fallbacks.
#include "screen/unit_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "replay/replay_pictures.h"
#include "screen_fixture.h"
#include "support/fixture_map.h"
#include "support/ship_test_fixture.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/teams.h"
#include "world/terrain_dictionary.h"
#include "world/vehicle_type.h"

namespace ironstrait {
namespace {

using testing::LandLocation;
using testing::MakeClass;

// Shared ground for the text tests: one port, one language table and at most one destroyer in one
// task force. Members are destroyed in reverse order of declaration, so the ship goes before the
// task force, class and port it was built on.
class UnitWindowText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The date is written after the reset because it is a static as well; the other way round the
    // reset could undo it.
    ResetAllStatics();
    texts.SetLanguage();
    GameInProgress::DateStatic = 504;
    port.Team = Teams::AXIS;
    port.SupplyType = Location::SUPPLY_PORT;
    port.Size = 4;
  }
  // Static state outlives a test object, so the date set above must not carry over into whichever
  // test runs next.
  void TearDown() override { ResetAllStatics(); }

  // A destroyer class of 600 hitpoints and a ship of it in a task force at the port.
  Ship* DestroyerAt(Location* where, int team) {
    // Each call replaces the class, the task force and the ship held by the fixture, so a pointer
    // returned by an earlier call is dead after the next one. The caller borrows the ship and
    // never deletes it.
    testing::ClassSpec spec;
    spec.name = "Kagero";
    spec.speed = 35.5f;
    // The fraction is there on purpose: the card prints 2490.7 as "2,490 tons", cut off and not
    // rounded up to 2,491.
    spec.tonnage = 2490.7f;
    // The three ratings reach the card in different forms: torpedo 80 is printed as 8 tubes, while
    // aa 40 and asw 50 turn into the words Poor and Average.
    spec.torpedo = 80;
    spec.aa = 40;
    spec.asw = 50;
    destroyer = std::make_unique<WarshipType>(MakeClass(spec));
    destroyer->Hitpoints = 600;
    destroyer->ArmamentDescription = "6x5\"";
    tf = std::make_unique<TaskForce>(where, Nations::JAPAN);
    // The team is set apart from the nation, since the repair line compares sides: the task
    // force's team against that of the port.
    tf->Team = team;
    tf->Name = "Destroyer Division 4";
    ship = std::make_unique<Ship>(destroyer.get(), tf.get(), "Yukikaze", 22);
    // The list holds a plain pointer; the fixture's ship member remains the owner.
    tf->Ships.push_back(ship.get());
    return ship.get();
  }

  LocalisationManager texts;
  Location port = LandLocation("Truk", 50);
  std::unique_ptr<WarshipType> destroyer;
  std::unique_ptr<TaskForce> tf;
  std::unique_ptr<Ship> ship;
};

// Each column is a strict bound: the value on an edge takes the word below it.
TEST(UnitWindowRatings, WordsChangeJustAboveEachBound) {
  struct Case {
    // A plain function pointer lets one table drive all five rating functions, as they share the
    // signature float in, word out.
    std::string (*rate)(float);
    float value;
    const char* word;
  };
  // Pairs such as 70.01 and 70, or 201 and 200, pin a bound from both sides. Zero has a word of
  // its own, "No" for ASW and "None" for guns, so 0.5 ASW is still "Poor"; a negative defensive
  // value also reads "None".
  const Case cases[] = {
      {InfoWindowManager::GetManeuverRating, 70.01f, "Excellent"},
      {InfoWindowManager::GetManeuverRating, 70, "Good"},
      {InfoWindowManager::GetManeuverRating, 64, "Average"},
      {InfoWindowManager::GetManeuverRating, 55, "Poor"},
      {InfoWindowManager::GetManeuverRating, 40, "Very poor"},
      {InfoWindowManager::GetShipAARating, 201, "Excellent"},
      {InfoWindowManager::GetShipAARating, 200, "Good"},
      {InfoWindowManager::GetShipAARating, 30, "Very poor"},
      {InfoWindowManager::GetShipASWRating, 121, "Excellent"},
      {InfoWindowManager::GetShipASWRating, 0.5f, "Poor"},
      {InfoWindowManager::GetShipASWRating, 0, "No"},
      {InfoWindowManager::GetAircraftArmamentRating, 15.5f, "Excellent"},
      {InfoWindowManager::GetAircraftArmamentRating, 7, "Poor"},
      {InfoWindowManager::GetAircraftArmamentRating, 0, "None"},
      {InfoWindowManager::GetAircraftDefensiveArmamentRating, 26, "Excellent"},
      {InfoWindowManager::GetAircraftDefensiveArmamentRating, 16, "Average"},
      {InfoWindowManager::GetAircraftDefensiveArmamentRating, 5, "Poor"},
      {InfoWindowManager::GetAircraftDefensiveArmamentRating, -1, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.rate(c.value), c.word);
  }
}

TEST(UnitWindowNumbers, OneDecimalGroupsThousandsAndWholeNumbersDoNot) {
  EXPECT_EQ(FormatN1(35.5), "35.5");
  // 12345.25 is exact in binary, so this is a true tie between .2 and .3, and the expected text
  // fixes that it goes to .2.
  EXPECT_EQ(FormatN1(12345.25), "12,345.2");
  // A small negative that rounds to zero must lose its minus sign, or the window would show
  // "-0.0".
  EXPECT_EQ(FormatN1(-0.04), "0.0");
  EXPECT_EQ(FormatN1(-2.5), "-2.5");
  EXPECT_EQ(FormatF0(25.0), "25");
  EXPECT_EQ(FormatF0(12345.4), "12345");
}

// A damaged destroyer in a friendly port: 150 of 600 is 25 %, and 150 / (4 x 25) = 1.5
// gives one whole month plus the one under way.
TEST_F(UnitWindowText, ShipCardGolden) {
  Ship* s = DestroyerAt(&port, Teams::AXIS);
  s->Damage = 150;
  // The destroyers are entered before the cruiser, yet the card lists the cruiser first: kills
  // follow the hull class, not the order in which they were scored. A count of 1 keeps the
  // singular, 2 takes the plural.
  s->ShipKills[WarshipType::DESTROYER] = 2;
  s->ShipKills[WarshipType::CRUISER] = 1;
  s->MerchantKills = 3;
  s->MerchantTonnage = 12000;
  s->FlakKills = 4;
  // The whole card is compared, so line order, indents and even the space after "High" count. Any
  // change of wording in ShipCard has to be made here too.
  EXPECT_EQ(InfoWindowManager::ShipCard(*s, *tf),
            "Yukikaze\nKagero Destroyer\n"
            "Displacement: 2,490 tons\n"
            "Maximum speed: 35.5 knots\n"
            "6x5\" guns,\n   8 torpedo tubes\n"
            "Poor AA, Average ASW\n"
            "Condition: 25% damaged\nRepairs in progress,\n   2 months remaining\n"
            "Crew Experience: Inexperienced (22)\n"
            "Fuel & ammunition stores: High \n"
            "Kills: \n   1 Heavy Cruiser\n   2 Destroyers\n   3 Merchant Ships (12,000 tons)\n"
            "4 Aircraft\n");
  // The heading is built from nation and place; the task force's own name, "Destroyer Division 4",
  // does not appear in it.
  EXPECT_EQ(InfoWindowManager::TaskForceHeading(*tf), "Japanese naval group near Truk");
}

// The repair line needs a friendly base with supply and a yard of some size.
TEST_F(UnitWindowText, RepairLineOnlyAtAFriendlySuppliedBaseOfSomeSize) {
  struct Case {
    const char* what;
    int team;
    int supply;
    int size;
    bool repairs;
  };
  // Each row after the first changes just one condition of the friendly port, so a failure points
  // at the condition that was missed. Size 0 matters most: size is a factor of the divisor in the
  // estimate, and 150 / (0 x 25) has no answer.
  const Case cases[] = {
      {"friendly port", Teams::AXIS, Location::SUPPLY_PORT, 4, true},
      {"enemy-held port", Teams::ALLIED, Location::SUPPLY_PORT, 4, false},
      {"no supply (at sea)", Teams::AXIS, Location::SUPPLY_NONE, 4, false},
      {"base of size 0", Teams::AXIS, Location::SUPPLY_PORT, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three fields are written in every round, so nothing from the previous row lingers on the
    // shared port.
    port.Team = c.team;
    port.SupplyType = c.supply;
    port.Size = c.size;
    Ship* s = DestroyerAt(&port, Teams::AXIS);
    s->Damage = 150;
    const std::string card = InfoWindowManager::ShipCard(*s, *tf);
    // The damage line has to appear in every row; only the repair estimate below it depends on the
    // base.
    EXPECT_NE(card.find("Condition: 25% damaged"), std::string::npos);
    EXPECT_EQ(card.find("Repairs in progress") != std::string::npos, c.repairs) << card;
  }
  // The port still has size 0 from the last row, which does not matter to an undamaged ship. The
  // newline in the searched text proves that nothing follows the word on its line.
  Ship* s = DestroyerAt(&port, Teams::AXIS);
  s->Damage = 0;
  EXPECT_NE(InfoWindowManager::ShipCard(*s, *tf).find("Condition: Undamaged\n"), std::string::npos);
}

// Carrier (0), then the cruiser (5), then both destroyers (7) in their list order.
TEST_F(UnitWindowText, CardsFollowHullClassThenListOrder) {
  // Returns an owning pointer. The three classes are held in locals declared before the ships, so
  // they outlive the ships that point at them.
  auto make = [](const char* name, int hull) {
    testing::ClassSpec spec;
    spec.name = name;
    spec.hullClass = hull;
    return std::make_unique<WarshipType>(MakeClass(spec));
  };
  auto cv = make("Shokaku", WarshipType::CARRIER);
  auto dd = make("Kagero", WarshipType::DESTROYER);
  auto ca = make("Tone", WarshipType::CRUISER);
  TaskForce t(&port, Nations::JAPAN);
  Ship d1(dd.get(), &t, "Isokaze", 22), carrier(cv.get(), &t, "Zuikaku", 22),
      d2(dd.get(), &t, "Urakaze", 22), cruiser(ca.get(), &t, "Chikuma", 22);
  // The list is mixed on purpose: hull classes 7, 0, 7, 5 must come out as 0, 5, 7, 7, and the two
  // equal ones must keep their places relative to each other.
  t.Ships = {&d1, &carrier, &d2, &cruiser};
  std::vector<std::string> names;
  for (const Ship* s : InfoWindowManager::CardOrder(t)) names.push_back(s->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Zuikaku", "Chikuma", "Isokaze", "Urakaze"}));
}

// One fighter kill has no plural s; three destroyers do; each line is indented by four.
TEST_F(UnitWindowText, SquadronGolden) {
  // The arguments are positional, and many come back in the text below: 287 as knots, 3100 as the
  // range, 72.5 as "Excellent" because it is above 70, 120 as the bomb load and 10000 as the
  // altitude.
  AircraftType zero(0, "Zero", Nations::JAPAN, Teams::AXIS, AircraftType::FIGHTER,
                    AircraftType::LAND_BASED, 287, 3100, 72.5f, 12, 0, 120, 0, 400, 600,
                    "2x7.7mm, 2x20mm", "None", 1, false, 0, 0, 0, 8, 25, 20, 20, 10000, 10, false);
  // The squadron is given the type's address, which is why setting Seaplane on the type further
  // down changes this squadron's description.
  Squadron s("Tainan Kokutai", &port, Nations::JAPAN, &zero, 18, 50, true);
  // Totals and counts per type are separate fields, so they are filled by hand to agree: 1 and 1
  // for aircraft, 3 and 3 for ships.
  s.TotalKills = 1;
  s.TypeKills[AircraftType::FIGHTER] = 1;
  s.TotalShipKills = 3;
  s.ShipKills[WarshipType::DESTROYER] = 3;
  // The infrastructure wording is fetched from Location for level 10, so this text pins the level
  // and its place in the description but not the phrase itself.
  EXPECT_EQ(InfoWindowManager::SquadronDescription(s),
            "Japanese squadron based in Truk\n"
            "Experience: Hardened (50)\n\n"
            "Zero (x18)\nFighter\n"
            "Requires " +
                Location::GetInfrastructureLevelDescription(10) +
                "\n"
                "\nCrew: 1\nMaximum speed: 287 knots\nRange: 3,100 km\n"
                "Maximum altitude: 10,000 m\nManeuverability: Excellent (72.5)\n"
                "Guns: 2x7.7mm, 2x20mm\nPayload: 120 kg bombs\n\n"
                "Kills: \n    1 Fighter\n    3 Destroyers\n");

  // Aboard a carrier the heading and the basing name the ship; a seaplane needs no field.
  testing::ClassSpec spec;
  // Class and ship share a name, hence the odd-looking "Akagi Carrier Akagi" below: class name,
  // hull word, then the ship.
  spec.name = "Akagi";
  spec.hullClass = WarshipType::CARRIER;
  WarshipType carrierClass = MakeClass(spec);
  TaskForce kido(&port, Nations::JAPAN);
  kido.Name = "Kido Butai";
  Ship akagi(&carrierClass, &kido, "Akagi", 22);
  // The squadron still has its port, so this also shows that a carrier takes precedence over the
  // land base in both the heading and the basing line.
  s.Carrier = &akagi;
  s.BombTonnage = 1234.56f;
  const std::string aboard = InfoWindowManager::SquadronDescription(s);
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // "begins with".
  EXPECT_EQ(aboard.rfind("Japanese carrier squadron aboard Akagi, Kido Butai\n", 0), 0u);
  EXPECT_NE(aboard.find("\nBased on Akagi Carrier Akagi\n"), std::string::npos);
  EXPECT_NE(aboard.find("Total bombs dropped: 1,234.6 tons\n"), std::string::npos);
  zero.Seaplane = true;
  // Clearing the carrier brings back the land-based text. It also leaves no pointer to the ship,
  // which is destroyed before the squadron because it was declared later.
  s.Carrier = nullptr;
  EXPECT_NE(InfoWindowManager::SquadronDescription(s).find("Fighter (Seaplane)\nRequires no "
                                                           "infrastructure\n"),
            std::string::npos);
}

// Adds a source of division types to the port, date and texts of the base fixture. The caller owns
// the returned type and must keep it alive as long as any division built on it.
class DivisionWindowText : public UnitWindowText {
 protected:
  // A US type with the nation's equipment factor shifted to `factor` and M3 Stuarts.
  std::unique_ptr<DivisionType> TypeWithFactor(float factor) {
    // Works on a copy of a catalogue entry, so the shared catalogue stays as it was for later
    // tests.
    auto t = std::make_unique<DivisionType>(*DivisionDictionary::DvnType[0]);
    t->Nationality = Nations::US;
    t->InfiniteSupply = false;
    t->Construction = 0;
    // The offset is zeroed first so that the factor measured next is the bare one; the difference
    // then lands on the target. With a bare factor of 1.1 and a target of 0.85 the offset becomes
    // -0.25. Nation and date must be set before this, as the result holds for that date only.
    t->EquipmentOffset = 0;
    t->EquipmentOffset = factor - t->GetEquipmentFactor(GameInProgress::DateStatic);
    // With a single entry in the list, the tank model named in the expected texts is known
    // beforehand.
    t->Vehicle = {VehicleUsage(VehicleDictionary::GetVehicleTypeByName("M3 Stuart"), 0, 9999)};
    return t;
  }
};

TEST_F(DivisionWindowText, DivisionGolden) {
  port.Name = "Bataan";
  port.Team = Teams::ALLIED;
  // Supply lines are kept per team; the description must pick the entry of the division's own
  // side.
  port.SupplyLineStr[Teams::ALLIED] = "Manila (2 links)";
  auto type = TypeWithFactor(0.85f);
  // The last argument, 45.5, is the entrenchment, and the text shows it as 45%, cut off and not
  // rounded.
  Division d("31st Infantry", &port, Nations::US, type.get(), 12000, 40, 30, 30.0f, false, 45.5f);
  d.Experience = 30;
  d.Morale = 70;
  // 1000 sits exactly on the bound and still reads "Low"; "Normal" starts just above it.
  d.Supply = 1000;
  // The terrain name is read from the port, so the expected text does not depend on which terrain
  // the fixture falls back to.
  const std::string terrain = port.TerrainOrFallback()->Name;
  EXPECT_EQ(InfoWindowManager::DivisionDescription(d, 2),
            "\nUS ground forces in Bataan\nLocal terrain: " + terrain +
                "\n\n"
                "12,000 infantry\n40 tanks (M3 Stuart)\n30 heavy guns\n\n"
                "Experience: Regular (30)\nEntrenchment: 45%\nEquipment modifier: -15%\n"
                "Morale: High (70)\n\n"
                "Supply level: Low\nSupply line: Manila (2 links)\n\n\n");
  const VehicleType& stuart = *VehicleDictionary::GetVehicleTypeByName("M3 Stuart");
  const std::string tank = InfoWindowManager::TankDescription(d);
  EXPECT_EQ(tank.rfind("M3 Stuart\nSpeed: " + Utilities::DistanceString(stuart.Speed) +
                           "/h \nRange: " + Utilities::DistanceString(stuart.Range) +
                           "\nWeight: " + FormatN1(stuart.Weight) + " tons \nArmament:\n",
                       0),
            0u)
      << tank;
  // The next line indexes the first weapon, so an empty list has to stop the test here.
  ASSERT_FALSE(stuart.Weapons.empty());
  EXPECT_NE(tank.find("    " + stuart.Weapons[0]->Name + " ("), std::string::npos);
  EXPECT_EQ(tank.substr(tank.size() - 3), ")\n\n") << "a final blank line";
}

TEST_F(DivisionWindowText, SupplyWordsEquipmentSignAndNoTanks) {
  struct Case {
    float supply;
    float factor;
    const char* supplyWord;
    const char* modifier;
  };
  // The supply column covers the bound at 1000, a value just above it, and zero. The factor column
  // shows the sign: (0.85 - 1) is -15%, (1.2 - 1) is +20%, and an exact 1.0 still carries a plus
  // as "+0%".
  const Case cases[] = {
      {1000, 0.85f, "Supply level: Low\n", "Equipment modifier: -15%\n"},
      {1000.5f, 1.0f, "Supply level: Normal\n", "Equipment modifier: +0%\n"},
      {0, 1.2f, "Supply level: Out of supply\n", "Equipment modifier: +20%\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supply);
    auto type = TypeWithFactor(c.factor);
    // The type still lists the M3 Stuart, but the division has 0 tanks; the count alone decides
    // that no tank line and no tank description appear.
    Division d("1st", &port, Nations::US, type.get(), 100, 0, 0, 30.0f, false, 0);
    d.Supply = c.supply;
    const std::string text = InfoWindowManager::DivisionDescription(d, 2);
    EXPECT_NE(text.find(c.supplyWord), std::string::npos) << text;
    EXPECT_NE(text.find(c.modifier), std::string::npos) << text;
    EXPECT_EQ(text.find("tanks"), std::string::npos);
    EXPECT_EQ(InfoWindowManager::TankDescription(d), "");
  }
  // Troops that need no supply say so, and builders say what they build per turn:
  // 3 x (2 days x 10,000 men) / 15,000 = 4.0.
  auto type = TypeWithFactor(1);
  type->InfiniteSupply = true;
  type->Construction = 3;
  Division d("Seabees", &port, Nations::US, type.get(), 10000, 0, 0, 30.0f, false, 0);
  // The 2 is the length of a turn in days and goes straight into the builders' figure; with 1 it
  // would read 2.0.
  const std::string text = InfoWindowManager::DivisionDescription(d, 2);
  EXPECT_NE(text.find("\nThis unit does not require supply lines.\n\nIncreases local "
                      "infrastructure level by 4.0 per turn\n\n"),
            std::string::npos)
      << text;
}

// A file that cannot be opened gives an empty string and no error, so callers must check for
// emptiness themselves. Binary mode keeps the bytes as they are for the comparison of drawings.
std::string ReadArt(const std::string& name) {
  std::ifstream in(DataRoot::Path("art/" + name + ".svg"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every division type of the catalogue shows its own drawing, and types of different picture
// numbers show different drawings.
TEST(DivisionPictures, EveryCatalogueTypeHasADrawingOfItsNumber) {
  ResetAllStatics();
  const std::vector<std::string> table = DivisionPictureTable();
  Location base = LandLocation("Rabaul", 1.0f);
  // Keyed by picture number, so types that share a number count as one drawing and are not
  // reported as duplicates of each other.
  std::map<int, std::string> drawings;
  // Opened before the loop so that a fallback warning for any type in the catalogue is caught by
  // the check after it.
  LogCapture log;
  for (const DivisionType* t : DivisionDictionary::DvnType) {
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(t->Name + " #" + std::to_string(t->Index));
    Division d("Test", &base, t->Nationality, t, 1000, 0, 0, 30.0f, false, 0);
    const std::string picture = DivisionPicture(d, table);
    // The exact name is compared because a fallback picture exists as a file too, and the check
    // for existence alone would let it pass.
    EXPECT_EQ(picture, "units/divisions/division_" + std::to_string(t->ImageIndex));
    EXPECT_TRUE(std::filesystem::exists(DataRoot::Path("art/" + picture + ".svg")));
    drawings[t->ImageIndex] = ReadArt(picture);
  }
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  // No two picture numbers share a drawing.
  std::map<std::string, int> seen;
  for (const auto& [index, svg] : drawings) {
    // Two missing files would both read as empty and look like a shared drawing, so emptiness is
    // ruled out first.
    ASSERT_FALSE(svg.empty()) << index;
    // emplace leaves an existing entry alone: on a repeat, fresh is false and the iterator gives
    // the number that had the drawing first.
    const auto [at, fresh] = seen.emplace(svg, index);
    EXPECT_TRUE(fresh) << "picture " << index << " is the drawing of picture " << at->second;
  }
  // Guards against an empty or badly shortened catalogue, with which the loops above would pass
  // without checking much.
  EXPECT_GT(drawings.size(), 80u);
}

// A number the table cannot show falls back to the kind's symbol in the team's colour, with a
// log line; the screen keeps going.
TEST(DivisionPictures, ANumberWithoutADrawingFallsBackToTheKindPicture) {
  ResetAllStatics();
  struct Case {
    const char* what;
    int imageIndex;
    bool airborne;
    int movement;
    int team;
    std::vector<std::string> table;
    const char* expected;
  };
  const std::vector<std::string> real = DivisionPictureTable();
  // The size of the table is the first index beyond its end, which makes this the tightest case
  // for the bounds check.
  const int past = static_cast<int>(real.size());
  const Case cases[] = {
      {"negative", -1, false, DivisionType::MOVEMENT_FOOT, Teams::AXIS, real,
       "units/details_infantry_axis"},
      {"past the table", past, false, DivisionType::MOVEMENT_TANK, Teams::ALLIED, real,
       "units/details_armour_allied"},
      {"far past the table", 100000, true, DivisionType::MOVEMENT_FOOT, Teams::AXIS, real,
       "units/details_airborne_axis"},
      {"a number no type uses", 18, false, DivisionType::MOVEMENT_FOOT, Teams::ALLIED, real,
       "units/details_infantry_allied"},
      {"a name without a drawing",
       0,
       false,
       DivisionType::MOVEMENT_TANK,
       Teams::AXIS,
       {"units/divisions/no_such_drawing"},
       "units/details_armour_axis"},
      {"an empty table",
       0,
       true,
       DivisionType::MOVEMENT_FOOT,
       Teams::ALLIED,
       {},
       "units/details_airborne_allied"},
  };
  ASSERT_TRUE(real.at(18).empty()) << "the case of an unused number needs one";
  Location base = LandLocation("Rabaul", 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The entry is copied before its number, airborne flag and movement are changed, so the
    // catalogue itself is untouched.
    DivisionType type = *DivisionDictionary::DvnType[1];
    type.ImageIndex = c.imageIndex;
    type.Airborne = c.airborne;
    type.MovementType = c.movement;
    Division d("7th", &base, Nations::JAPAN, &type, 1000, 0, 0, 30.0f, false, 0);
    // The nation stays Japan in every row while the team varies, so the colour in the expected
    // name can only come from the team.
    d.Team = c.team;
    // A new capture for each row, so that exactly one warning per fallback can be required.
    LogCapture log;
    EXPECT_EQ(DivisionPicture(d, c.table), c.expected);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(std::to_string(c.imageIndex)), std::string::npos)
        << log.Lines()[0].text;
    // The fallback has to exist as a drawing itself, otherwise it would only replace one missing
    // picture with another.
    EXPECT_TRUE(std::filesystem::exists(DataRoot::Path(std::string("art/") + c.expected + ".svg")));
  }
}

// The tank picture is the replay's drawing of the vehicle's figure slot; a slot without one
// shows the plain tank.
TEST(TankPictures, FollowTheVehiclesReplaySlot) {
  ResetAllStatics();
  std::map<std::string, int> families;
  {
    // The inner block ends this capture before the second half of the test, which provokes
    // warnings deliberately and captures them itself.
    LogCapture log;
    for (const VehicleType* v : VehicleDictionary::Type) {
      ASSERT_NE(v, nullptr);
      SCOPED_TRACE(v->Name);
      const std::string picture = TankPicture(*v);
      EXPECT_EQ(picture, ReplayPictures::Ground(v->ActionDisplayIndex));
      EXPECT_TRUE(std::filesystem::exists(DataRoot::Path("art/" + picture + ".svg")));
      families[picture]++;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  }
  EXPECT_GT(families.size(), 2u) << "tank models differ by family, not one picture for all";

  VehicleType v = *VehicleDictionary::GetVehicleTypeByName("M3 Stuart");
  // Slots 12 and 7 have drawings. The others probe a negative number, one without a drawing and
  // one far too large, all of which must be caught without reading outside the table.
  const struct {
    int slot;
    const char* expected;
  } cases[] = {
      {12, "replay/ground/heavy_tank"}, {7, "replay/ground/light_tank"}, {-1, "units/details_tank"},
      {37, "units/details_tank"},       {1 << 30, "units/details_tank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    v.ActionDisplayIndex = c.slot;
    LogCapture log;
    EXPECT_EQ(TankPicture(v), c.expected);
    // The expected name also tells whether a warning is due: none for a real drawing, one for the
    // plain tank. The count is asserted because the first line is read right after it.
    const bool fallback = std::string(c.expected) == "units/details_tank";
    ASSERT_EQ(log.Lines().size(), fallback ? 1u : 0u);
    if (fallback) {
      EXPECT_NE(log.Lines()[0].text.find("M3 Stuart"), std::string::npos);
    }
  }
}

// The window on the real screen: the unit's own panel, cards and pictures, renaming.
class UnitWindowScreen : public testing::ScreenTest {
 protected:
  // The unit tables can hold null entries, which are skipped. Returns null if the player's side
  // has no unit of that kind, so callers assert the result before using it.
  template <class T>
  T* FirstOwn(const std::vector<T*>& table) {
    for (T* u : table)
      if (u && u->Team == ui().Team) return u;
    return nullptr;
  }
  // Dereferences without a check, so it may be used only once the screen is open and has its
  // window.
  InfoWindowManager& window() { return *ui().InfoWindow; }
};

TEST_F(UnitWindowScreen, EachKindFillsItsOwnPanel) {
  Open();
  s->Frame();
  ASSERT_NE(ui().InfoWindow, nullptr);
  Division* d = FirstOwn(s->uman->dvn);
  Squadron* q = FirstOwn(s->uman->sqn);
  TaskForce* t = FirstOwn(s->uman->tf);
  ASSERT_TRUE(d && q && t);

  ui().ShowInfo(d);
  EXPECT_TRUE(shown("InfoWindowObject"));
  EXPECT_FALSE(ui().MapCameraControlEnabled);
  EXPECT_TRUE(shown("DivisionInfoItemParent"));
  EXPECT_FALSE(shown("SquadronInfoItemParent"));
  // The expected text comes from the same function the window uses, with the game's own turn
  // length. This checks that the text reaches the right label; the wording is pinned by the golden
  // tests.
  EXPECT_EQ(window().DivisionText->text,
            InfoWindowManager::DivisionDescription(*d, s->game.TimeIncrement));
  EXPECT_EQ(window().UnitNameField->text(), d->Name);
  EXPECT_TRUE(window().UnitNameField->readOnly);
  EXPECT_EQ(window().DivisionImageParent->sprite,
            window().GroundImage[static_cast<size_t>(d->Type->ImageIndex)]);
  // With tanks the tank picture is the replay's drawing of the division's tank model.
  d->Armour = 12;
  // The panel is filled when it is shown, so the changed tank count needs a second ShowInfo before
  // the picture can follow.
  ui().ShowInfo(d);
  const VehicleType* v = d->Type->GetVehicle(GameInProgress::DateStatic);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(window().DivisionTankImageParent->sprite,
            ReplayPictures::Ground(v->ActionDisplayIndex));

  // The window is still open on the division, so this also checks that switching kinds hides the
  // previous panel.
  ui().ShowInfo(q);
  EXPECT_TRUE(shown("SquadronInfoItemParent"));
  EXPECT_FALSE(shown("DivisionInfoItemParent"));
  EXPECT_EQ(window().SquadronText->text, InfoWindowManager::SquadronDescription(*q));

  ui().ShowInfo(t);
  s->Frame();  // cards of earlier task forces go at the frame's end
  EXPECT_TRUE(shown("TaskForceInfoItemParent"));
  EXPECT_EQ(window().TaskForceText->text, InfoWindowManager::TaskForceHeading(*t));
  std::vector<std::string> cards;
  // The panel's own heading is a child beside the cards and is skipped by name; inside each card
  // the label with the same name holds the card's text. Children already marked as destroyed are
  // left out.
  for (const auto& c : window().TaskForceInfoItemParent->Children())
    if (c->Name != "TaskForceText" && !c->IsDestroyed())
      cards.push_back(c->FindDescendant("TaskForceText")->GetComponent<Label>()->text);
  std::vector<std::string> expected;
  for (const Ship* ship : InfoWindowManager::CardOrder(*t))
    expected.push_back(InfoWindowManager::ShipCard(*ship, *t));
  EXPECT_EQ(cards, expected);

  // Showing it again rebuilds rather than adds.
  ui().ShowInfo(t);
  s->Frame();
  int live = 0;
  for (const auto& c : window().TaskForceInfoItemParent->Children())
    if (c->Name != "TaskForceText" && !c->IsDestroyed()) live++;
  EXPECT_EQ(live, static_cast<int>(expected.size()));

  // Closing has to hand the map camera back, as ShowInfo switched it off.
  ui().HideInfo();
  EXPECT_FALSE(shown("InfoWindowObject"));
  EXPECT_TRUE(ui().MapCameraControlEnabled);
}

TEST_F(UnitWindowScreen, RenameOnlyAfterTheToggleAndRefusedForUnknownEnemies) {
  Open();
  s->Frame();
  Division* d = FirstOwn(s->uman->dvn);
  ASSERT_NE(d, nullptr);
  ui().ShowInfo(d);
  TextField& field = *window().UnitNameField;
  EXPECT_TRUE(field.readOnly);
  button("RenameButton")->onClick.Invoke();
  EXPECT_FALSE(field.readOnly);
  field.SetText("Raiders");
  // SetText stands for the typing and this call for the end of the edit, the event on which the
  // new name reaches the division.
  field.onEndEdit.Invoke(field.text());
  EXPECT_EQ(d->Name, "Raiders");

  ui().HideInfo();
  Division* enemy = nullptr;
  // Takes the last enemy division that has a location, since the intelligence level set below
  // belongs to the location and not to the unit.
  for (Division* e : s->uman->dvn)
    if (e && e->Team != ui().Team && e->Location) enemy = e;
  ASSERT_NE(enemy, nullptr);
  // The level is stored per watching team, so it is the player's entry that is lowered; 50 is too
  // little to open the window.
  enemy->Location->IntelLevel[static_cast<size_t>(ui().Team)] = 50;
  ui().ShowInfo(enemy);
  EXPECT_FALSE(shown("InfoWindowObject"));
  // HideInfo above closed the window but kept its selection, so the first division must still be
  // there after the refusal.
  EXPECT_EQ(window().SelectedUnit, d) << "a refused unit leaves the window as it was";
}

}  // namespace
}  // namespace ironstrait

// The committed orders of battle read back as the campaign tables say: per key the start-list
// sizes, the ships written one by one, the reinforcement groups and the set of location
// names, with no line of any file rejected.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaigns/oob_reader.h"
#include "oob_key_table.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using namespace oob_table;

// Reads the orders of battle with LoadKey and compares them with tables, moving from counts per
// key, through place names, to single entries and exact bytes. This first test ties the two lists
// of keys together: the count test walks KeyTable, while the tests that gather places from all
// files walk OobReader::CampaignKeys. Without it, a key added to the reader but not to the table
// would go uncounted and nothing would fail. Order is compared as well as content, so a new row
// belongs at the same position in both.
TEST(OobData, TableCoversEveryKeyInDispatchOrder) {
  // Fatal, because the loop indexes CampaignKeys by the table's length.
  ASSERT_EQ(KeyTable().size(), OobReader::CampaignKeys.size());
  for (size_t i = 0; i < KeyTable().size(); ++i) {
    EXPECT_EQ(KeyTable()[i].key, OobReader::CampaignKeys[i]);
  }
}

// Works on two levels. Inside the loop each key is compared with its own row; after it, the sums
// over all keys are compared with fixed totals.
TEST(OobData, EveryKeyMatchesItsCampaignTable) {
  // These count the start lists, except that ships also takes in those of the reinforcement
  // groups. The group_ counters below hold the groups' divisions, squadrons and task forces apart.
  int ground = 0, air = 0, naval = 0, ships = 0, groups = 0;
  int group_ground = 0, group_air = 0, group_naval = 0;
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.key);
    // Has to exist before LoadKey runs, or lines logged while reading would be missed. Being local
    // to the loop body, it starts afresh for each key, so a message is charged to the key that
    // caused it.
    LogCapture log;
    const OrderOfBattle oob = LoadKey(row.key);
    // Two separate signs of a clean read: the reader's own error count, and an empty log. A
    // complaint that reaches just one of them still fails the test.
    EXPECT_EQ(oob.ErrorCount, 0);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(static_cast<int>(oob.Divisions.size()), row.ground);
    EXPECT_EQ(static_cast<int>(oob.Squadrons.size()), row.air);
    EXPECT_EQ(static_cast<int>(oob.TaskForces.size()), row.naval);
    // Begins with the ships of the start task forces; the group loop adds its own, and the sum is
    // compared with the row after that loop.
    int listed = ListedShips(oob.TaskForces);
    // Fatal because oob.Groups and row.groups are indexed side by side below. For a row without
    // groups, the loop is simply skipped.
    ASSERT_EQ(oob.Groups.size(), row.groups.size());
    for (size_t g = 0; g < row.groups.size(); ++g) {
      // Nests inside the trace for the key, so a failure names both the key and the group number.
      SCOPED_TRACE("group " + std::to_string(g));
      const OobReinforcementGroup& group = oob.Groups[g];
      const GroupRow& expect = row.groups[g];
      EXPECT_EQ(group.ArrivalDate, expect.arrival);
      EXPECT_FALSE(group.CanArriveInHostileTerritory);
      EXPECT_EQ(Tally(group.Divisions), expect.divisions);
      EXPECT_EQ(Tally(group.Squadrons), expect.squadrons);
      EXPECT_EQ(Tally(group.TaskForces), expect.task_forces);
      // A group need not have all three lists. A missing list counts as zero ships, and the check
      // avoids dereferencing it.
      const int group_ships = group.TaskForces ? ListedShips(*group.TaskForces) : 0;
      EXPECT_EQ(group_ships, expect.ships);
      // Added only after the group's own figure has been checked, so listed_ships in the table
      // means start ships plus group ships.
      listed += group_ships;
      if (group.Squadrons) {
        for (const OobSquadronEntry& s : *group.Squadrons) {
          // Holds for every squadron in every group of every key: a group with another squadron
          // date needs this expectation changed too, because the date is not part of the table.
          EXPECT_EQ(s.Date, OobReader::DateInt(1, 1945));
        }
      }
      // The same rule for absent lists as above: they add nothing.
      group_ground += group.Divisions ? static_cast<int>(group.Divisions->size()) : 0;
      group_air += group.Squadrons ? static_cast<int>(group.Squadrons->size()) : 0;
      group_naval += group.TaskForces ? static_cast<int>(group.TaskForces->size()) : 0;
    }
    // Can be compared only here, once the ships of all groups have been added.
    EXPECT_EQ(listed, row.listed_ships);
    ground += static_cast<int>(oob.Divisions.size());
    air += static_cast<int>(oob.Squadrons.size());
    naval += static_cast<int>(oob.TaskForces.size());
    ships += listed;
    groups += static_cast<int>(oob.Groups.size());
  }
  // The totals over all keys.
  EXPECT_EQ(ground, 4569);
  EXPECT_EQ(air, 2100);
  EXPECT_EQ(naval, 1209);
  EXPECT_EQ(groups, 12);
  // Group units are not part of the totals above: the 4569 divisions are those of the start lists,
  // and these 52 come on top.
  EXPECT_EQ(group_ground, 52);
  EXPECT_EQ(group_air, 34);
  EXPECT_EQ(group_naval, 43);
  // Covers start lists and groups together, unlike the totals for divisions, squadrons and task
  // forces.
  EXPECT_EQ(ships, 1356);
}

// Every key whose campaign states its full set of location names.
TEST(OobData, EachKeyUsesExactlyItsStatedLocations) {
  // Sets are compared whole, so a missing place and an extra one both fail. Some keys differ by a
  // single name: RisingSun is EntirePacific plus "Bangkok", "Burma J" is Burma plus "Imphal", and
  // Ketsugo is Downfall without "Midway". Dravenmoor and GreaterEastAsia use the same set.
  // Spelling has to follow the files exactly, as with "Dutch Harbour". Order inside the braces is
  // free, since std::set sorts.
  const std::vector<std::pair<std::string, std::set<std::string>>> stated = {
      {"EntirePacific",
       {"Aleutian Islands",
        "Ambon",
        "Balikpapan",
        "Batavia",
        "Brisbane",
        "Broome",
        "Brunei",
        "Cairns",
        "Calcutta",
        "Ceylon",
        "Darwin",
        "Fiji",
        "Hokkaido",
        "Hong Kong",
        "Iwo Jima",
        "Lae",
        "Luzon",
        "Makassar",
        "Mariana Islands",
        "Marshall Islands",
        "Melbourne",
        "Midway",
        "Mindanao",
        "Nagasaki",
        "New Hebrides",
        "Okinawa",
        "Palau",
        "Pearl Harbor",
        "Perth",
        "Port Moresby",
        "Rabaul",
        "Rangoon",
        "Saigon",
        "San Diego",
        "San Francisco",
        "Seattle",
        "Singapore",
        "Surabaya",
        "Sydney",
        "Taipei",
        "Timor",
        "Tokyo",
        "Truk",
        "Wake Island",
        "Wellington"}},
      {"CoralSea",
       {"Bougainville", "Brisbane", "Cairns", "Fiji", "Gasmata", "Lae", "Milne Bay",
        "New Caledonia", "New Georgia", "New Hebrides", "Port Moresby", "Rabaul", "Townsville",
        "Truk", "Wellington"}},
      {"CoralSea2", {"Bougainville", "Brisbane",      "Cairns",
                     "Cloncurry",    "Fiji",          "Goodenough Island",
                     "Horn Island",  "Kavieng",       "Kokoda",
                     "Lae",          "Mackay",        "Milne Bay",
                     "New Britain",  "New Caledonia", "New Hebrides",
                     "Port Moresby", "Rabaul",        "Salamua",
                     "Townsville",   "Truk",          "Wellington"}},
      {"Downfall",
       {"Hokkaido", "Iwo Jima", "Mariana Islands", "Midway", "Nagasaki", "Okinawa", "Osaka",
        "Pearl Harbor", "Sendai", "Tokyo"}},
      {"Downfall3",
       {"Aomori",
        "Aparri",
        "Asahikawa",
        "Baguio",
        "Bataan",
        "Cheju",
        "East China Sea",
        "Fukuoka",
        "Guam",
        "Hiroshima",
        "Iwo Jima",
        "Kagoshima",
        "Legaspi",
        "Maizuru",
        "Manila",
        "Nagasaki",
        "Nagoya",
        "Niigata",
        "Northern Philippine Sea",
        "Okayama",
        "Okinawa",
        "Osaka",
        "Saipan",
        "Sapporo",
        "Sendai",
        "Tokyo",
        "Western Pacific Ocean"}},
      {"CentralPacific",
       {"Eniwetok", "Guam", "Kwajalein", "Leyte", "Manila", "Midway", "Mindanao", "Pearl Harbor",
        "Peleliu", "Saipan", "Tarawa", "Truk", "Wake Island"}},
      {"CentralPacific2",
       {"Davao", "Eniwetok", "Guam", "Johnston Island", "Kwajalein", "Leyte", "Manila", "Midway",
        "Palmyra", "Pearl Harbor", "Peleliu", "Saipan", "Tarawa", "Truk", "Wake Island"}},
      {"ABDACOM",
       {"Ambon",   "Balikpapan",  "Bangkok",      "Batavia",  "Broome",  "Brunei",    "Darwin",
        "Kendari", "Kota Baharu", "Kuala Lumpur", "Makassar", "Menado",  "Palembang", "Saigon",
        "Sarawak", "Singapore",   "Surabaya",     "Taipei",   "Tarakan", "Timor"}},
      {"RisingSun",
       {"Aleutian Islands", "Ambon",     "Balikpapan", "Bangkok",      "Batavia",
        "Brisbane",         "Broome",    "Brunei",     "Cairns",       "Calcutta",
        "Ceylon",           "Darwin",    "Fiji",       "Hokkaido",     "Hong Kong",
        "Iwo Jima",         "Lae",       "Luzon",      "Makassar",     "Mariana Islands",
        "Marshall Islands", "Melbourne", "Midway",     "Mindanao",     "Nagasaki",
        "New Hebrides",     "Okinawa",   "Palau",      "Pearl Harbor", "Perth",
        "Port Moresby",     "Rabaul",    "Rangoon",    "Saigon",       "San Diego",
        "San Francisco",    "Seattle",   "Singapore",  "Surabaya",     "Sydney",
        "Taipei",           "Timor",     "Tokyo",      "Truk",         "Wake Island",
        "Wellington"}},
      {"Burma",
       {"Bangkok", "Calcutta", "Chittagong", "Dimapur", "Kunming", "Lashio", "Mandalay", "Moulmein",
        "Rangoon"}},
      {"Dravenmoor",
       {"Ambon",         "Anchorage", "Aparri",       "Balikpapan",    "Bangkok",
        "Batavia",       "Brisbane",  "Broome",       "Brunei",        "Cairns",
        "Calcutta",      "Ceylon",    "Chittagong",   "Darwin",        "Dimapur",
        "Dutch Harbour", "Eniwetok",  "Fiji",         "Guam",          "Hainan",
        "Hokkaido",      "Hong Kong", "Iwo Jima",     "Kota Baharu",   "Kuala Lumpur",
        "Kunming",       "Kwajalein", "Lae",          "Lashio",        "Legaspi",
        "Leyte",         "Makassar",  "Mandalay",     "Manila",        "Melbourne",
        "Menado",        "Midway",    "Mindanao",     "Moulmein",      "Nagasaki",
        "New Hebrides",  "Okinawa",   "Osaka",        "Palembang",     "Pearl Harbor",
        "Peleliu",       "Perth",     "Port Moresby", "Prince Rupert", "Rabaul",
        "Rangoon",       "Saigon",    "Saipan",       "San Diego",     "San Francisco",
        "Sarawak",       "Seattle",   "Sendai",       "Singapore",     "Surabaya",
        "Sydney",        "Taipei",    "Tarakan",      "Timor",         "Tokyo",
        "Truk",          "Victoria",  "Wake Island",  "Wellington"}},
      {"Burma2",
       {"Bangkok", "Calcutta", "Chiang Mai", "Chittagong", "Dacca", "Lashio", "Magwe", "Mandalay",
        "Meiktila", "Mergui", "Moulmein", "Prachuap Khiri Khan", "Rangoon", "Shan States", "Tavoy",
        "Toungoo"}},
      {"SinoJapanese",
       {"Canton", "Chungking", "Kaifeng", "Kalgan", "Kunming", "Mukden", "Nagasaki", "Nanchang",
        "Nanking", "Peking", "Port Arthur", "Shanghai", "Taipei", "Tientsin", "Tsinan",
        "Tsingyuen"}},
      {"Centrifugal2",
       {"Ambon",    "Aparri",      "Balikpapan",   "Bangkok",   "Batavia",   "Broome",
        "Brunei",   "Darwin",      "Davao",        "Guam",      "Hainan",    "Hong Kong",
        "Iwo Jima", "Kota Baharu", "Kuala Lumpur", "Kuching",   "Lae",       "Legaspi",
        "Makassar", "Manila",      "Menado",       "Okinawa",   "Palembang", "Port Moresby",
        "Rabaul",   "Saigon",      "Saipan",       "Singapore", "Surabaya",  "Taipei",
        "Tarakan",  "Timor",       "Tokyo"}},
      {"Philippines", {"Leyte", "Luzon", "Mariana Islands", "Mindanao", "Taipei"}},
      {"Burma J",
       {"Bangkok", "Calcutta", "Chittagong", "Dimapur", "Imphal", "Kunming", "Lashio", "Mandalay",
        "Moulmein", "Rangoon"}},
      {"Ketsugo",
       {"Hokkaido", "Iwo Jima", "Mariana Islands", "Nagasaki", "Okinawa", "Osaka", "Pearl Harbor",
        "Sendai", "Tokyo"}},
      {"Yamamoto2", {"Adelaide",      "Anchorage",
                     "Aomori",        "Auckland",
                     "Ballarat",      "Bataan",
                     "Blenheim",      "Boise",
                     "Bougainville",  "Brisbane",
                     "Bundaberg",     "Cairns",
                     "Canberra",      "Central Pacific Ocean",
                     "Chichi Jima",   "Chihuahua",
                     "Christchurch",  "Davao",
                     "Del Monte",     "Del Norte",
                     "Dubbo",         "Dunedin",
                     "Dutch Harbour", "Eniwetok",
                     "Fiji",          "Fresno",
                     "Fukuoka",       "Guadalajara",
                     "Guadalcanal",   "Hawaii Island",
                     "Hiroshima",     "Hobart",
                     "Horn Island",   "Ipswitch",
                     "Iwo Jima",      "Johnston Island",
                     "Kagoshima",     "Kamloops",
                     "Kavieng",       "Kodiak",
                     "Kokoda",        "Kwajalein",
                     "Lae",           "Los Angeles",
                     "Mackay",        "Maizuru",
                     "Majuro",        "Maloelap",
                     "Manila",        "Mazatlan",
                     "Melbourne",     "Mexico City",
                     "Midway",        "Mildura",
                     "Milne Bay",     "Mount Gambier",
                     "Nagasaki",      "Nagoya",
                     "New Caledonia", "New Georgia",
                     "New Hebrides",  "Newcastle",
                     "Niigata",       "Okayama",
                     "Okinawa",       "Osaka",
                     "Palmyra",       "Panay",
                     "Pearl Harbor",  "Peleliu",
                     "Port Moresby",  "Portland",
                     "Prince Rupert", "Puerto Vallarta",
                     "Rabaul",        "Rockhampton",
                     "Sacramento",    "Saipan",
                     "Salamua",       "Samoa",
                     "San Diego",     "San Francisco",
                     "Seattle",       "Sendai",
                     "Sitka",         "Spokane",
                     "Sydney",        "Taipei",
                     "Takao",         "Tamworth",
                     "Tauranga",      "Tokyo",
                     "Townsville",    "Truk",
                     "Tulagi",        "Vancouver",
                     "Victoria",      "Wagga Wagga",
                     "Wake Island",   "Wellington",
                     "Whyalla",       "Wotje"}},
      {"GreaterEastAsia",
       {"Ambon",         "Anchorage", "Aparri",       "Balikpapan",    "Bangkok",
        "Batavia",       "Brisbane",  "Broome",       "Brunei",        "Cairns",
        "Calcutta",      "Ceylon",    "Chittagong",   "Darwin",        "Dimapur",
        "Dutch Harbour", "Eniwetok",  "Fiji",         "Guam",          "Hainan",
        "Hokkaido",      "Hong Kong", "Iwo Jima",     "Kota Baharu",   "Kuala Lumpur",
        "Kunming",       "Kwajalein", "Lae",          "Lashio",        "Legaspi",
        "Leyte",         "Makassar",  "Mandalay",     "Manila",        "Melbourne",
        "Menado",        "Midway",    "Mindanao",     "Moulmein",      "Nagasaki",
        "New Hebrides",  "Okinawa",   "Osaka",        "Palembang",     "Pearl Harbor",
        "Peleliu",       "Perth",     "Port Moresby", "Prince Rupert", "Rabaul",
        "Rangoon",       "Saigon",    "Saipan",       "San Diego",     "San Francisco",
        "Sarawak",       "Seattle",   "Sendai",       "Singapore",     "Surabaya",
        "Sydney",        "Taipei",    "Tarakan",      "Timor",         "Tokyo",
        "Truk",          "Victoria",  "Wake Island",  "Wellington"}},
      {"IchiGo",
       {"Canton", "Chungking", "Hengyang", "Kaifeng", "Kharagpur", "Kunming", "Kweiyang",
        "Nanchang", "Nanking", "Nanning", "Peking", "Shanghai", "Swatow", "Tsingtao", "Wuhan"}},
      {"Dravenmoor1942",
       {"Anchorage",     "Bangkok",      "Brisbane",      "Broome",        "Cairns",
        "Calcutta",      "Ceylon",       "Chittagong",    "Darwin",        "Dimapur",
        "Dutch Harbour", "Fiji",         "Hainan",        "Hokkaido",      "Imphal",
        "Iwo Jima",      "Kunming",      "Lae",           "Lashio",        "Mandalay",
        "Melbourne",     "Midway",       "Milne Bay",     "Nagasaki",      "New Caledonia",
        "New Hebrides",  "Okinawa",      "Osaka",         "Pearl Harbor",  "Peleliu",
        "Perth",         "Port Moresby", "Prince Rupert", "Rabaul",        "Rangoon",
        "Saigon",        "Saipan",       "San Diego",     "San Francisco", "Seattle",
        "Sendai",        "Singapore",    "Sydney",        "Taipei",        "Tokyo",
        "Townsville",    "Truk",         "Victoria",      "Wellington"}},
      {"Aleutians", {"Anchorage", "Attu", "Cold Bay", "Dutch Harbour", "Hokkaido", "Kodiak"}},
      {"KhalkinGol",
       {"Chita", "Hailar", "Irkutsk", "Kalgan", "Khabarovsk", "Mukden", "Sainshand", "Seoul",
        "Tamsag Bulak", "Tsitsihar", "Ulaanbaatar", "Vladivostok", "Yakutsk"}},
      {"IndianInvasion",
       {"Bangkok", "Bombay", "Calcutta", "Ceylon", "Chittagong", "Dacca", "Dimapur", "Hyderabad",
        "Imphal", "Madras", "Mandalay", "New Delhi", "Rangoon"}},
      {"AugustStorm2",
       {"Asahikawa", "Hailar", "Harbin", "Mukden", "Peking", "Sainshand", "Sapporo", "Seoul",
        "Tamsag Bulak", "Tsitsihar"}},
      {"LiberationDEI", {"Ambon",     "Balikpapan", "Batavia",      "Bougainville", "Brisbane",
                         "Brunei",    "Cairns",     "Darwin",       "Den Pasar",    "Guadalcanal",
                         "Hollandia", "Lae",        "Makassar",     "Menado",       "Milne Bay",
                         "Morotai",   "Palembang",  "Port Moresby", "Rabaul",       "Sarawak",
                         "Singapore", "Surabaya",   "Tarakan",      "Timor",        "Townsville"}},
      {"AsiaPacific", {"Ahmedabad",     "Ambon",         "Anchorage",
                       "Aomori",        "Aparri",        "Balikpapan",
                       "Bangkok",       "Batavia",       "Blagoveshchensk",
                       "Bombay",        "Brisbane",      "Broome",
                       "Brunei",        "Cairns",        "Calcutta",
                       "Ceylon",        "Chengdu",       "Chita",
                       "Chittagong",    "Darwin",        "Dimapur",
                       "Dutch Harbour", "Eniwetok",      "Fiji",
                       "Foochow",       "Guam",          "Hailar",
                       "Hainan",        "Harbin",        "Hengyang",
                       "Hiroshima",     "Hokkaido",      "Hong Kong",
                       "Hsian",         "Irkutsk",       "Iwo Jima",
                       "Jaipur",        "Jehol",         "Kaifeng",
                       "Khabarovsk",    "Kota Baharu",   "Kuala Lumpur",
                       "Kunming",       "Kwajalein",     "Kweiyang",
                       "Lae",           "Lashio",        "Legaspi",
                       "Leyte",         "Lucknow",       "Madras",
                       "Madurai",       "Makassar",      "Mandalay",
                       "Manila",        "Melbourne",     "Menado",
                       "Midway",        "Mindanao",      "Moulmein",
                       "Nagasaki",      "Nagpur",        "Nanchang",
                       "Nanking",       "Nanning",       "New Delhi",
                       "New Hebrides",  "Nomonhan",      "Okinawa",
                       "Osaka",         "Palembang",     "Pearl Harbor",
                       "Peking",        "Peleliu",       "Perth",
                       "Port Moresby",  "Prince Rupert", "Rabaul",
                       "Rangoon",       "Saigon",        "Sainshand",
                       "Saipan",        "San Diego",     "San Francisco",
                       "Sarawak",       "Seattle",       "Sendai",
                       "Seoul",         "Shanghai",      "Singapore",
                       "Skovorodino",   "Surabaya",      "Sydney",
                       "Taipei",        "Tamsag Bulak",  "Tarakan",
                       "Timor",         "Tokyo",         "Truk",
                       "Tsingtao",      "Tsitsihar",     "Victoria",
                       "Vizagapatam",   "Vladivostok",   "Wake Island",
                       "Wellington",    "Wuhan",         "Yakutsk",
                       "Yenan"}},
      {"AsiaPacific1942",
       {"Ahmedabad",   "Anchorage",     "Aomori",        "Bangkok",      "Blagoveshchensk",
        "Bombay",      "Bougainville",  "Brisbane",      "Broome",       "Cairns",
        "Calcutta",    "Ceylon",        "Chengdu",       "Chita",        "Chittagong",
        "Darwin",      "Dimapur",       "Dutch Harbour", "Fiji",         "Foochow",
        "Guam",        "Hailar",        "Hainan",        "Harbin",       "Hengyang",
        "Hiroshima",   "Hokkaido",      "Hsian",         "Imphal",       "Irkutsk",
        "Iwo Jima",    "Jaipur",        "Jehol",         "Kaifeng",      "Khabarovsk",
        "Kunming",     "Kweiyang",      "Lae",           "Lashio",       "Lucknow",
        "Madras",      "Madurai",       "Mandalay",      "Melbourne",    "Midway",
        "Milne Bay",   "Nagasaki",      "Nagpur",        "Nanchang",     "Nanking",
        "Nanning",     "New Caledonia", "New Delhi",     "New Hebrides", "Nomonhan",
        "Okinawa",     "Osaka",         "Pearl Harbor",  "Peking",       "Peleliu",
        "Perth",       "Port Moresby",  "Prince Rupert", "Rabaul",       "Rangoon",
        "Saigon",      "Sainshand",     "Saipan",        "San Diego",    "San Francisco",
        "Seattle",     "Sendai",        "Seoul",         "Shanghai",     "Singapore",
        "Skovorodino", "Sydney",        "Taipei",        "Tamsag Bulak", "Tokyo",
        "Townsville",  "Truk",          "Tsingtao",      "Tsitsihar",    "Victoria",
        "Vizagapatam", "Vladivostok",   "Wellington",    "Wuhan",        "Yakutsk",
        "Yenan"}},
  };
  // Guards the table: an entry lost while editing would otherwise just drop its check without any
  // failure.
  ASSERT_EQ(stated.size(), 28u);
  for (const auto& [key, names] : stated) {
    SCOPED_TRACE(key);
    // On failure both sets are printed whole, and the trace above tells which key they belong to.
    EXPECT_EQ(LocationNames(LoadKey(key)), names);
  }
}

// Collects the distinct places of the divisions from first to last, with last included: 0 and 389
// cover 390 entries. A range that runs past the end is cut short instead of failing, and an empty
// list gives an empty set.
std::set<std::string> DivisionLocations(const OrderOfBattle& oob, size_t first, size_t last) {
  std::set<std::string> names;
  for (size_t i = first; i <= last && i < oob.Divisions.size(); ++i) {
    names.insert(oob.Divisions[i].Location);
  }
  return names;
}

// The two largest keys give only counts and a few names, by stretch of their lists.
TEST(OobData, LargestKeysUseTheirStatedNumberOfLocations) {
  // The three stretches join without a gap: 0 to 389, 390 to 759, 760 to 1140. Their counts cannot
  // be added up to a total for the key, because a place may occur in more than one stretch.
  const OrderOfBattle d2 = LoadKey("Dravenmoor2");
  EXPECT_EQ(DivisionLocations(d2, 0, 389).size(), 70u);
  EXPECT_EQ(DivisionLocations(d2, 390, 759).size(), 112u);
  EXPECT_EQ(DivisionLocations(d2, 760, 1140).size(), 111u);
  EXPECT_TRUE(DivisionLocations(d2, 0, 389).count("Gulf of Siam"));
  std::set<std::string> naval;
  AddLocations(d2.TaskForces, naval);
  // Ships arriving later count towards the 48 places as well. The first group has to exist and
  // have task forces: at() throws if there is no group, while the star relies on the list being
  // present.
  AddLocations(*d2.Groups.at(0).TaskForces, naval);
  EXPECT_EQ(naval.size(), 48u);
  // All three stretches in one set, used below to show which places no division uses.
  const std::set<std::string> ground = DivisionLocations(d2, 0, 1140);
  std::set<std::string> air;
  // Takes the start squadrons alone; places used by the groups' squadrons are not added.
  AddLocations(d2.Squadrons, air);
  // Places with squadrons but no division. Nothing is said here about task forces, which may use
  // them too.
  for (const char* name : {"Dimapur", "Fukuoka", "Majuro", "Midway", "Yakutsk"}) {
    EXPECT_TRUE(air.count(name)) << name;
    EXPECT_FALSE(ground.count(name)) << name;
  }
  // Places that occur with task forces alone: neither a division nor a start squadron may stand
  // there.
  for (const char* name : {"Central Pacific Ocean", "Leyte", "Puerto Vallarta", "Sapporo"}) {
    EXPECT_TRUE(naval.count(name)) << name;
    EXPECT_FALSE(ground.count(name) || air.count(name)) << name;
  }

  const OrderOfBattle d42 = LoadKey("Dravenmoor2-1942");
  // Counts distinct places over the whole key, so a place shared by several lists counts once.
  EXPECT_EQ(LocationNames(d42).size(), 242u);
  // One sample place from each stretch of this key's list: 0 to 271, 272 to 650 and 651 to 1040.
  // The stretches are cut differently from those of the key above.
  EXPECT_TRUE(DivisionLocations(d42, 0, 271).count("Banjarmasin"));
  EXPECT_TRUE(DivisionLocations(d42, 272, 650).count("Mawlaik"));
  EXPECT_TRUE(DivisionLocations(d42, 651, 1040).count("Coral Sea"));
  std::set<std::string> naval42;
  AddLocations(d42.TaskForces, naval42);
  // The same place also occurs among the divisions, so the two lists have to be read separately to
  // see both uses.
  EXPECT_TRUE(naval42.count("Coral Sea"));
  EXPECT_TRUE(naval42.count("South Indian Ocean"));
  // Pins exact positions, which the set checks above cannot do. Index 330 is left out, so nothing
  // is claimed about it. Inserting or removing a division earlier in the list shifts these indexes
  // and fails here.
  for (size_t i : {328u, 329u, 331u}) EXPECT_EQ(d42.Divisions.at(i).Location, "Mawlaik");
  for (size_t i = 995; i <= 998; ++i) EXPECT_EQ(d42.Divisions.at(i).Location, "Coral Sea");
}

// Names that the campaigns say belong to one key alone.
TEST(OobData, LocationsUsedByOneKeyOnly) {
  // Listing a name here makes a claim about all keys: using one of these places in another
  // campaign's file means taking it out of this table.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Aleutians", {"Attu", "Cold Bay"}},
      {"CoralSea", {"Gasmata"}},
      {"Downfall3",
       {"Cheju", "East China Sea", "Northern Philippine Sea", "Western Pacific Ocean"}},
      {"Dravenmoor2",
       {"Port Blair", "Victoria Point", "Nauru", "Tjilatjap", "Alor Star", "Cebu",
        "Puerto Princesa", "Kushmandi"}},
      {"Dravenmoor2-1942", {"Banjarmasin", "Mawlaik", "Coral Sea", "South Indian Ocean"}},
      {"LiberationDEI", {"Morotai"}},
  };
  // Filled once for all keys before the cases are checked, so the files are not read again for
  // every name.
  std::map<std::string, std::set<std::string>> used;
  for (const std::string_view key : OobReader::CampaignKeys) {
    // The keys are string views, so a std::string is built explicitly both for the map, which
    // keeps its own copy, and for LoadKey.
    used[std::string(key)] = LocationNames(LoadKey(std::string(key)));
  }
  for (const auto& [key, names] : cases) {
    for (const std::string& name : names) {
      SCOPED_TRACE(key + " / " + name);
      for (const auto& [other, set] : used) {
        // Tests both directions at once: the name must be present under its own key and absent
        // under the rest. For "Attu", the key Aleutians gives true == true, and Burma gives false
        // == false. A name that vanished from its own file therefore fails too.
        EXPECT_EQ(set.count(name) == 1, other == key) << other;
      }
    }
  }
}

// The tutorial key in its written order: first and last of each list, and the ships of
// the task forces as they will be built.
TEST(OobData, PhilippinesEntriesKeepTheirOrderAndText) {
  // Looks at the entries as read, before units are made from them. The campaign test for this key
  // checks the units built from the same entries.
  const OrderOfBattle oob = LoadKey("Philippines");
  // Fatal, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(oob.Divisions.size(), 25u);
  EXPECT_EQ(oob.Divisions.front().Name, "28th Infantry Division");
  EXPECT_EQ(oob.Divisions.front().Location, "Taipei");
  // The same figures are expected on the finished division in the campaign test, so strength and
  // guns pass through unchanged.
  EXPECT_EQ(oob.Divisions.front().Strength, 30591);
  EXPECT_EQ(oob.Divisions.front().Guns, 205);
  EXPECT_EQ(oob.Divisions.back().Name, "41st Infantry Division");
  EXPECT_EQ(oob.Divisions.back().Location, "Mariana Islands");
  // Counts the entries that write an experience; -1 is what the field holds when the entry gives
  // none.
  int with_experience = 0;
  for (const OobDivisionEntry& d : oob.Divisions) {
    EXPECT_EQ(d.Form, D::FORM_NAMED_FULL);
    EXPECT_EQ(d.Entrenchment, -1);
    EXPECT_FALSE(d.AIStatic);
    // One direction only: an entry with experience has to be US and have 50, but a US entry
    // without experience is allowed.
    if (d.Experience != -1) {
      EXPECT_EQ(d.Experience, 50);
      EXPECT_EQ(d.Nationality, US);
      ++with_experience;
    }
  }
  // Matches the campaign test, where the divisions in slots 19 to 24 have their experience centred
  // on 50.
  EXPECT_EQ(with_experience, 6);

  ASSERT_EQ(oob.Squadrons.size(), 19u);
  // The first five entries have the random form: they fix place, date and the naval flag, and
  // leave the name open. This is why the campaign test checks those slots by place.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(oob.Squadrons[i].Form, S::FORM_RANDOM);
    EXPECT_EQ(oob.Squadrons[i].Date, 537);
    EXPECT_TRUE(oob.Squadrons[i].CanBeNaval);
    EXPECT_EQ(oob.Squadrons[i].Location, "Taipei");
  }
  EXPECT_EQ(oob.Squadrons.back().Name, "Escuadrón 201 'Aztec Eagles'");
  // The aircraft is held as a row number at this stage. The campaign test expects the squadron
  // built from this entry to fly the "P-47D Thunderbolt".
  EXPECT_EQ(oob.Squadrons.back().TypeRow, 42);
  EXPECT_EQ(oob.Squadrons.back().Strength, 25);

  ASSERT_EQ(oob.TaskForces.size(), 8u);
  EXPECT_EQ(oob.TaskForces.front().Name, "Northern Force");
  // The accent is in the class name but not in the ship's name, and both have to come through as
  // written.
  EXPECT_EQ(oob.TaskForces.front().Ships.at(1).Name, "Zuiho");
  EXPECT_EQ(oob.TaskForces.front().Ships.at(1).ClassName, "Zuihō-Class");
  // Covers the other way of writing a force: classes with a count instead of single ships, with a
  // template name beside them. The counts in the campaign test make this one 1 + 2 + 8 = 11 ships.
  const OobTaskForceEntry& center = oob.TaskForces[1];
  EXPECT_EQ(center.Form, T::FORM_CLASS_COUNT);
  EXPECT_EQ(center.TemplateName, "Japanese Battle Group");
  // Fatal because entries 0 and 2 are read by index below.
  ASSERT_EQ(center.ClassCounts.size(), 3u);
  EXPECT_EQ(center.ClassCounts[0].ClassName, "Yamato-Class");
  EXPECT_EQ(center.ClassCounts[0].Count, 1);
  EXPECT_EQ(center.ClassCounts[2].ClassName, "Yūgumo-Class");
  EXPECT_EQ(center.ClassCounts[2].Count, 8);
  const OobTaskForceEntry& tf77 = oob.TaskForces[4];
  EXPECT_EQ(tf77.Name, "Task Force 77");
  // Equals the sum of the runs for this force in the campaign test: 1 + 4 + 2 + 2 + 4 + 2 + 8 +
  // 10.
  ASSERT_EQ(tf77.Ships.size(), 33u);
  EXPECT_EQ(tf77.Ships[5].Name, "HMAS Australia");
  EXPECT_EQ(tf77.Ships[5].ClassName, "County-Class");
  // An unnamed ship still states its class, which is all that can be checked for it here.
  EXPECT_TRUE(tf77.Ships[1].Unnamed);
  EXPECT_EQ(tf77.Ships[1].ClassName, "Fletcher-Class");
  EXPECT_EQ(oob.TaskForces.back().Name, "Task Force 38");
  int unnamed = 0;
  for (const OobTaskForceEntry& t : oob.TaskForces) {
    for (const OobShipEntry& s : t.Ships) {
      // Adds a flag as 0 or 1, so the sum is the number of unnamed ships over all eight forces.
      unnamed += s.Unnamed;
      // In this key, ships give their class by name and no experience, so both fields keep -1.
      // Compare "HMS Tenedos" in the last test, which has a class row.
      EXPECT_EQ(s.ClassRow, -1);
      EXPECT_EQ(s.Experience, -1);
    }
  }
  EXPECT_EQ(unnamed, 72);
}

// The index of place names beside the files lists, sorted and once each, exactly the places
// the orders of battle of all keys use: a new or renamed place shows here first.
TEST(OobData, TheIndexOfPlaceNamesMatchesTheFiles) {
  const std::optional<std::string> text = Files::ReadAllText(DataFolder() + "/location_names.txt");
  // Fatal, because the text is dereferenced from here on; a file that cannot be read ends the test
  // with a clear failure.
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> listed;
  // Splits the text at line feeds. start moves past the line feed each time, so "A\nB\n" gives "A"
  // and "B" and then stops at start = 4, without an empty last entry.
  for (size_t start = 0, end; start < text->size(); start = end + 1) {
    end = text->find('\n', start);
    // Handles a last line with no line feed. For "A\nB", end becomes 3, "B" is taken, and start =
    // 4 ends the loop.
    if (end == std::string::npos) end = text->size();
    // The line is kept exactly as it stands. A blank line becomes an empty name, and a carriage
    // return or trailing blank stays part of the name; such lines fail the comparison unless a
    // file uses the very same text.
    listed.push_back(text->substr(start, end - start));
  }
  // A std::set gives the expected form directly: sorted by bytes and without duplicates.
  std::set<std::string> used;
  for (const std::string_view key : OobReader::CampaignKeys) {
    const std::set<std::string> names = LocationNames(LoadKey(std::string(key)));
    used.insert(names.begin(), names.end());
  }
  // Comparing as vectors checks order and repetition along with content. Turning the listed names
  // into a set first would hide a duplicate or a line out of place. Sorting is by byte value, so
  // capitals come before small letters and a blank before both.
  EXPECT_EQ(listed, std::vector<std::string>(used.begin(), used.end()));
}

// Names whose exact bytes matter: inner quotes, a trailing blank, a no-break space, a
// typographic apostrophe, a class taken by its row.
TEST(OobData, ExactNamesSurviveTheRoundTrip) {
  // The three helpers compare whole strings without trimming or folding, which is what makes the
  // checks below meaningful. They search the start lists and leave out reinforcement groups.
  auto find_squadron = [](const OrderOfBattle& oob, const std::string& name) {
    for (const OobSquadronEntry& s : oob.Squadrons) {
      if (s.Name == name) return true;
    }
    return false;
  };
  auto find_division = [](const OrderOfBattle& oob, const std::string& name) {
    for (const OobDivisionEntry& d : oob.Divisions) {
      if (d.Name == name) return true;
    }
    return false;
  };
  // Returns a pointer into the order of battle passed in, or null when no ship has the name. The
  // pointer is good only while that object lives, so callers keep the loaded key in a local
  // variable. With equal names, the first in file order wins.
  auto find_ship = [](const OrderOfBattle& oob, const std::string& name) -> const OobShipEntry* {
    for (const OobTaskForceEntry& t : oob.TaskForces) {
      for (const OobShipEntry& s : t.Ships) {
        if (s.Name == name) return &s;
      }
    }
    return nullptr;
  };
  const OrderOfBattle d2 = LoadKey("Dravenmoor2");
  // The quotation marks belong to the name itself; the backslashes exist only in this source.
  EXPECT_TRUE(find_squadron(d2, "AVG 1st Squadron \"Adam & Eves\""));
  EXPECT_TRUE(find_squadron(d2, "AVG 3rd Squadron \"Hell's Angels\""));
  EXPECT_TRUE(find_squadron(d2, "Y Squadron (OTU)"));
  // The blank before the closing quote is part of the name.
  EXPECT_TRUE(find_division(d2, "58th Corps "));
  EXPECT_TRUE(find_division(d2, "28th Corps "));
  // Completes the check above: if the reader trimmed names, this search would succeed.
  EXPECT_FALSE(find_division(d2, "58th Corps"));

  const OrderOfBattle dei = LoadKey("LiberationDEI");
  // The gap is a no-break space, which looks like a plain blank but has other bytes. Retyping the
  // name with the space bar would make the search fail.
  EXPECT_NE(find_ship(dei, "USS\u00a0Suwannee"), nullptr);
  // The apostrophe is U+2019, not the ASCII one. The escape takes exactly four hex digits, so the
  // "B" that follows stays a letter of the name although it is a hex digit as well.
  EXPECT_NE(find_ship(dei, "USS O\u2019Bannon"), nullptr);

  const OrderOfBattle abda = LoadKey("ABDACOM");
  const OobShipEntry* tenedos = find_ship(abda, "HMS Tenedos");
  // Fatal, because the pointer is used on the next lines; the same goes for the second ship below.
  ASSERT_NE(tenedos, nullptr);
  // This entry takes its class by row, and the class name is available beside the row number.
  EXPECT_EQ(tenedos->ClassRow, 72);
  EXPECT_EQ(tenedos->ClassName, "S-Class");
  const OobShipEntry* vampire = find_ship(abda, "HMAS Vampire");
  ASSERT_NE(vampire, nullptr);
  // The contrast within the same key: this ship has no class row, so the field stays at -1. Both
  // ways of giving a class can occur in one file.
  EXPECT_EQ(vampire->ClassRow, -1);
}

}  // namespace
}  // namespace ironstrait

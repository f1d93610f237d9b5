/*
 * Builds the catalogue of warship classes from a constant list of rows and serves one shared copy
 * of it to the whole program. A read of the table goes through TableRows::View() to Built(), whose
 * first call turns each ClassRow into a WarshipType, with MonthNumber() working out the two
 * service dates, and then lists the addresses of the finished objects. Later calls return those
 * same objects, so the ExistingShips count on a row is shared by all who read the table. Built()
 * also publishes the table's address in built_, which lets ResetStatics() clear the counts without
 * forcing a build. Row numbers, name arrays and list positions are tied together by order alone,
 * so rows must not be moved.
 */
#include "catalogues/naval/ship_dictionary.h"

#include <string>
#include <utility>

#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// A month written as month and year, or (two rows) as a raw month number.
struct MonthSpec {
  // Chooses how MonthNumber() reads the other two fields. When true, month is already the finished
  // number and year is ignored; when false, both go through Utilities::DateInt.
  bool raw;
  // With raw false this is a calendar month, 1 to 12 in the rows below. With raw true it holds the
  // month number itself and can be far outside that range: the rows use 0, 250 and 9999999.
  int month;
  // A full four-digit year, read only when raw is false. The rows run from 1900 (row 172) to 2024
  // (row 279), so date arithmetic applied to them must cope with years well outside the war.
  int year;
};
// Both arguments are plain ints with the month first, so swapping them compiles without complaint.
// Cal(5, 1935) gives {false, 5, 1935}; nothing is converted here, since MonthNumber() does that
// when the table is built.
constexpr MonthSpec Cal(int month, int year) { return {false, month, year}; }
// Bypasses the calendar: Raw(250) gives {true, 250, 0}, and MonthNumber() hands back 250
// unchanged. The zero only fills the year, which is not read in this case. A very large value such
// as 9999999 serves as an end that no ordinary date reaches.
constexpr MonthSpec Raw(int value) { return {true, value, 0}; }

// A view of a name array: pointer and length, with no ownership. It lets rows with pools of very
// different size, from one name to 250, share one struct type. The arrays it points to are
// constants at namespace scope, so they outlive any use of the view; an array local to a function
// would not.
struct NameList {
  // Points at the first name of the pool. The arrays have no null entry at the end, so a reader
  // must stop by count and not look for a terminator.
  const char* const* names;
  // Number of names in the pool. Built() adds it to the pointer to get the end of the range it
  // copies, so too large a value would read past the array.
  int count;
};
// Takes the array by reference so that the compiler deduces its length: Names(kNames003) yields
// {kNames003, 3}. Adding or removing a name therefore needs no count changed by hand, and passing
// a bare pointer fails to compile. Standard C++ has no arrays of length zero, so a pool made this
// way holds at least one name. N here is the template's own length parameter, unrelated to the
// alias N for Nations declared further down.
template <size_t N>
constexpr NameList Names(const char* const (&names)[N]) {
  // The length is a size_t and count an int; the longest pool, the 250 names of row 240, is far
  // inside the range of both.
  return {names, static_cast<int>(N)};
}

// One catalogue row, in the order of the WarshipType constructor.
struct ClassRow {
  // Written so that a reader can find a row by number; Built() does not read it and passes the
  // loop counter instead. Renumbering a row here changes nothing, while moving the row changes
  // which class its position means. Keep the two equal, as they are from 0 to 281, or the list
  // will mislead.
  int index;
  // The class label, which is not unique. "S-Class" names row 49 (US submarine), row 72 (British
  // destroyer) and row 140 (British submarine), and "Type C" names rows 80 and 169. A search by
  // label alone can therefore land on the wrong row; only the position is certain to tell rows
  // apart.
  const char* name;
  // AXIS or ALLIED, fixed per row. A class that served on both sides needs two rows:
  // Duguay-Trouin-Class is row 211 for Vichy France on the Axis side and row 259 for France on the
  // Allied side, with the same guns, speed and crew.
  int team;
  // A constant from Nations. It is independent of team, so the two must be chosen to agree when a
  // row is added. It can also differ between rows with the same label: Tribal-Class is Australian
  // in row 29 and British in row 53.
  int nationality;
  // One of the WarshipType constants aliased below. It describes the role and not the hull, so one
  // hull may fill several rows: the Clemson boats are DESTROYER in row 35, MINESWEEPER in row 249
  // and MINELAYER in row 254.
  int hullClass;
  // In knots. The rows run from 10.0 (rows 233 and 261) to 40.0 (row 204).
  float speed;
  // Holds the displacement in tons, so it spans a wide range: 46 for the midget submarine of row
  // 240 up to 73000 for row 22. Code that scales by it must cope with a factor of more than a
  // thousand between rows.
  float hullStrength;
  // For many rows this is the sum, over the guns listed in armament, of number times calibre in
  // inches squared. Row 2 has 12x6" and 4x3": 12 * 36 + 4 * 9 = 468. Millimetres are converted
  // first: 1x40mm is 1.575 inches, which gives 2.48 in row 276. Nothing computes it from the text,
  // so a change of armament needs this number changed by hand, and the number written here is the
  // one that counts.
  float gunPower;
  // Text only; nothing here parses it, and the fighting value lies in gunPower. Calibres are in
  // inches, with the inch mark escaped, or in millimetres. Row 240 has no gun and says "No", so a
  // reader must not assume the form "6x5\"".
  const char* armament;
  // Ten points per tube, so row 1 with 90 stands for nine tubes and row 107 with 400 for forty.
  // Zero means that the class carries none, as on the carriers' rows.
  float torpedo;
  // The rows run from 0 (row 240) to 392 (row 170), so a formula that divides by this value has to
  // allow for zero.
  float aa;
  // Zero in each submarine row and on the larger surface ships; the highest value is the 260 of
  // row 20. A zero here is ordinary data and not a sign of an unset field.
  float asw;
  // Repeats what hullClass already implies: it is true in the rows of class SUBMARINE and
  // MIDGET_SUBMARINE and false elsewhere. Nothing derives one from the other, so a new row has to
  // set both in agreement.
  bool submarine;
  // Number of squadrons and not of aircraft; the product with maxSquadronSize bounds the aircraft.
  // Row 23 carries 3 squadrons of at most 9, hence 27 aircraft. It is not kept to carriers:
  // battleships, cruisers, seaplane tenders and the submarine of row 133 have 1.
  int squadronCapacity;
  // The month in which the class enters service, itself included. Successive roles of the same
  // ships are set apart by these dates: Chitose and Chiyoda leave row 136 in January 1943 and
  // enter row 103 in November 1943, so neither row is in service in between.
  MonthSpec intro;
  // The first month in which the class is gone, so the service time excludes it. Row 92 runs from
  // Cal(11, 1944) to Cal(12, 1944) and is in service for November 1944 alone. Reading it as the
  // last month of service would make each class last a month too long.
  MonthSpec outro;
  // Complement of one ship, from 2 in row 240 to 2791 in row 45.
  int crew;
  // The pool written above under the same number: row 57 uses Names(kNames057). The link is made
  // by hand, and a wrong array number would still compile, giving the class another class's names.
  NameList shipNames;
  // Row number of the fixed aircraft, or -1 when no type is fixed. A -1 does not mean that the
  // ship carries no aircraft: row 8 has five squadrons and -1, while row 19 has one squadron and
  // 158. Code that uses it as an index must test for -1 first.
  int aircraftType;
  // Mines carried, from 0 to the 650 of row 216. Minelayers are not the only ones with a load:
  // rows 24, 42, 44 and 235 carry 40, 48, 16 and 50, so the load should be read from here and not
  // inferred from the hull class.
  int mines;
  // One in row 80 and eight in rows 103, 134 and 135; the other rows have 0. It counts the boats a
  // ship carries, while the boat itself is a class of its own in row 240.
  int midgetSubmarines;
  // The largest squadron that fits aboard, from 2 to 18. Rows without aircraft hold 18 as well, so
  // this value alone does not show that a ship carries any; squadronCapacity decides that.
  int maxSquadronSize;
};

using N = Nations;
using W = WarshipType;
// Short names that let a row be written on one line. The values are taken from Teams and never
// spelled out as numbers, so a change there reaches the rows by recompiling.
constexpr int AXIS = Teams::AXIS;
constexpr int ALLIED = Teams::ALLIED;
// These aliases do for the hull classes what AXIS and ALLIED do for the teams. They take their
// values from WarshipType, so a row cannot disagree with the rest of the program about what a
// class number means.
constexpr int CARRIER = W::CARRIER;
// Wider than its name: besides the slow conversions it takes in light fleet carriers such as Zuihō
// (row 10), Ryūjō (row 64) and Independence (row 112, 31.6 knots). Code that treats these rows as
// slow convoy escorts would misjudge them.
constexpr int ESCORT_CARRIER = W::ESCORT_CARRIER;
// Chosen by role and not by size. Row 275 is a BATTLESHIP of 3162 tons with two 9.2-inch guns,
// against 73000 tons in row 22, so no minimum strength may be assumed for this class.
constexpr int BATTLESHIP = W::BATTLESHIP;
// Used by rows 12 and 116 only. The Kongō ships of row 34, at 30 knots, are entered as BATTLESHIP,
// so a test for fast capital ships cannot rest on this constant.
constexpr int BATTLECRUISER = W::BATTLECRUISER;
// Each row of this class carries exactly one squadron, whatever the size of the ship: 950 tons in
// row 153 and 17000 tons in row 277 both have a capacity of 1.
constexpr int SEAPLANE_TENDER = W::SEAPLANE_TENDER;
// The rows divide by main gun and not by tonnage. CRUISER rows have 8-inch guns, or 7.1-inch in
// row 98, while LIGHT_CRUISER rows stop at the 6.1-inch guns of rows 106 and 211. That is why row
// 28, at 14131 tons, is a light cruiser and row 98, at 9436 tons, is not.
constexpr int CRUISER = W::CRUISER;
// Covers main guns from 5 inches (row 119) to 6.1 inches. The Ning Hai ships of row 173, at only
// 2526 tons, belong here too, so a light cruiser can be smaller than a big destroyer such as row
// 21 with 3700 tons.
constexpr int LIGHT_CRUISER = W::LIGHT_CRUISER;
// Spans 905 tons (row 72) to 3700 tons (row 21). Destroyers rebuilt for mine warfare are not
// counted here but have rows of their own as MINESWEEPER or MINELAYER, without torpedoes.
constexpr int DESTROYER = W::DESTROYER;
// The rows of this class have anti-submarine values from 60 to 150, and just two of them, 160 and
// 161, carry torpedoes. Code that plans a torpedo attack must look at the torpedo value and not at
// the class.
constexpr int DESTROYER_ESCORT = W::DESTROYER_ESCORT;
// Rows 156, 157, 246 and 263. Each has torpedoes, from two tubes in row 157 to six in the two Thai
// rows.
constexpr int TORPEDO_BOAT = W::TORPEDO_BOAT;
// One gun, no torpedoes and an anti-submarine value of 30 to 60 in each of its rows, which makes
// it the lightest ocean escort of the list.
constexpr int CORVETTE = W::CORVETTE;
// The most mixed class: from river boats of 270 tons (row 261) to row 207 with 6530 tons and two
// 11-inch guns. Gun power runs from 9.61 to 381.24, so an average over the class says little.
constexpr int GUNBOAT = W::GUNBOAT;
// A row with this class must also set the submarine flag; the two are separate fields, and nothing
// here checks one against the other.
constexpr int SUBMARINE = W::SUBMARINE;
// Rows 188 to 190 and 229 to 232. They have guns for defence, but zero for torpedoes and for
// anti-submarine work.
constexpr int OILER = W::OILER;
constexpr int PATROL_BOAT = W::PATROL_BOAT;
// Each row of this class has a mine load above zero, from 12 in row 228 to 650 in row 216. A new
// minelayer with mines left at 0 would break that pattern.
constexpr int MINELAYER = W::MINELAYER;
// Sweepers have a mine load of 0 throughout: the mines field counts mines to lay and says nothing
// about the ability to sweep them.
constexpr int MINESWEEPER = W::MINESWEEPER;
// Converted merchantmen, all on the Axis side: row 236 for Germany and rows 266 to 274 for Japan.
// Most have no torpedoes; rows 236 and 266 carry four tubes.
constexpr int COMMERCE_RAIDER = W::COMMERCE_RAIDER;
// Used by row 240 alone. Its boats also appear as cargo, in the midgetSubmarines field of the
// ships that carry them.
constexpr int MIDGET_SUBMARINE = W::MIDGET_SUBMARINE;

// The names each class's ships may bear, one array per row, in the style of each navy.
// Texts are exact to the byte: "USS O’Bannon" has a typographic apostrophe.
// clang-format off
// 0: The placeholder: no template has its nation, so it is never drawn; its range is the naval movement limit.
constexpr const char* kNames000[] = {"Default Ship"};
// The three digits of an array's name give the row that uses it, so this is the pool of row 1.
// Rows 1 and 56 agree in speed, tonnage, weapons, dates and crew and differ only in label and
// pool: nineteen ships here, four in the Akatsuki row. A change of balance to one of them should
// normally be made to both.
constexpr const char* kNames001[] = {"Akebono", "Amagiri", "Asagiri", "Ayanami", "Fubuki", "Hatsuyuki",
    "Isonami", "Murakumo", "Oboro", "Sagiri", "Sazanami", "Shikinami", "Shinonome", "Shirakumo", "Shirayuki",
    "Uranami", "Usugumo", "Ushio", "Yūgiri"};
constexpr const char* kNames002[] = {"USS Detroit", "USS Marblehead", "USS Raleigh", "USS Richmond",
    "USS Trenton", "USS Concord"};
// Seven 5.5-inch guns give 7 * 30.25 = 211.75. The Kuma and Nagara ships of rows 42 and 55 have
// the same guns and so the same number, as well as the same eight torpedo tubes.
constexpr const char* kNames003[] = {"Sendai", "Jintsū", "Naka"};
constexpr const char* kNames004[] = {"Mogami", "Mikuma", "Suzuya", "Kumano"};
// Cushing and Preston stand in the Fletcher pool of row 20 too, and both classes are in service
// from July 1942 to November 1945. Nothing in this table keeps two classes from offering the same
// name at the same time, so a ship's name does not identify its class.
constexpr const char* kNames005[] = {"USS Mahan", "USS Cummings", "USS Drayton", "USS Lamson", "USS Flusser",
    "USS Reid", "USS Case", "USS Conyngham", "USS Cassin", "USS Shaw", "USS Tucker", "USS Downes",
    "USS Cushing", "USS Perkins", "USS Smith", "USS Preston", "USS Dunlap"};
// A battleship's gun power is dominated by the big guns: 12 * 196 = 2352 for the 14-inch and 14 *
// 36 = 504 for the 6-inch, together 2856.
constexpr const char* kNames006[] = {"Fusō", "Yamashiro"};
// Nine 8-inch and eight 5-inch guns make 9 * 64 + 8 * 25 = 776. Rows 68, 117 and 118 have the same
// battery and the same figure, so the US heavy cruisers differ there in torpedoes, anti-aircraft
// value and aircraft.
constexpr const char* kNames007[] = {"USS New Orleans", "USS San Francisco", "USS Astoria", "USS Minneapolis",
    "USS Tuscaloosa", "USS Quincy", "USS Vincennes"};
// Yorktown and Hornet return in the Essex pool of row 37. This row ends with January 1943 as its
// first month out, and the Essex row begins in December 1942, so for that one month both pools are
// open.
constexpr const char* kNames008[] = {"USS Yorktown", "USS Enterprise", "USS Hornet"};
constexpr const char* kNames009[] = {"Shōkaku", "Zuikaku"};
constexpr const char* kNames010[] = {"Zuiho", "Shoho"};
constexpr const char* kNames011[] = {"HMS Prince of Wales", "HMS Howe", "HMS King George V",
    "HMS Duke of York", "HMS Anson"};
// Three calibres add up here: 6 * 225 + 20 * 16 + 2 * 9 = 1350 + 320 + 18 = 1688.
constexpr const char* kNames012[] = {"HMS Repulse", "HMS Renown"};
// Four 4.7-inch guns give 4 * 22.09 = 88.36, a figure that returns in many destroyer rows, such as
// 18, 44, 60, 88 and 122 to 125.
constexpr const char* kNames013[] = {"HMS Electra", "HMS Encounter", "HMS Express"};
constexpr const char* kNames014[] = {"HMS Paladin", "HMS Pathfinder", "HMS Penn", "HMS Petard", "HMS Panther",
    "HMS Partridge"};
// The label V-Class is used again by the British row 122, a newer and heavier design with twice
// the anti-submarine value. Label and nation together tell these two apart; the label alone does
// not.
constexpr const char* kNames015[] = {"HMAS Vampire", "HMAS Vendetta", "HMAS Voyager", "HMAS Waterhen"};
constexpr const char* kNames016[] = {"HMS London", "HMS Devonshire", "HMS Sussex", "HMS Cornwall",
    "HMS Dorsetshire", "HMS Norfolk"};
// Differs from the London ships of row 16 mainly in the second battery: 8 * 64 + 4 * 16 = 576 here
// against 8 * 64 + 8 * 16 = 640 there.
constexpr const char* kNames017[] = {"HMAS Australia", "HMAS Canberra", "HMAS Shropshire"};
constexpr const char* kNames018[] = {"HNLMS Kortenaer", "HNLMS Piet Hein", "HNLMS Evertsen",
    "HNLMS Witte de With", "HNLMS Banckert", "HNLMS Van Nes", "HNLMS Van Ghent"};
// Eight 16-inch guns count 8 * 256 = 2048 and twelve 5-inch guns 300, together 2348. That is less
// than the twelve 14-inch guns of row 40, which make 2702 with their secondary guns: the number of
// barrels weighs as much as the square of the calibre allows.
constexpr const char* kNames019[] = {"USS Colorado", "USS Maryland", "USS West Virginia"};
// 20: Stephen Potter and Melvin stand twice in the pool, so they come up more often.
constexpr const char* kNames020[] = {"USS O’Bannon", "USS Ringgold", "USS Fletcher", "USS Radford",
    "USS Jenkins", "USS La Vallette", "USS Nicholas", "USS Chevalier", "USS Saufley", "USS Waller",
    "USS Strong", "USS Taylor", "USS De Haven", "USS Bache", "USS Beale", "USS Guest", "USS Bennett",
    "USS Fullam", "USS Hudson", "USS Hutchins", "USS Pringle", "USS Stanly", "USS Stevens", "USS Halford",
    "USS Leutze", "USS Philip", "USS Renshaw", "USS Schroeder", "USS Sigsbee", "USS Conway", "USS Cony",
    "USS Converse", "USS Eaton", "USS Foote", "USS Spence", "USS Terry", "USS Thatcher", "USS Anthony",
    "USS Wadsworth", "USS Walker", "USS Brownson", "USS Daly", "USS Isherwood", "USS Kimberly", "USS Luce",
    "USS Abner Read", "USS Ammen", "USS Mullany", "USS Bush", "USS Trathen", "USS Hazelwood", "USS Heermann",
    "USS Hoel", "USS McCord", "USS Miller", "USS Owen", "USS The Sullivans", "USS Stephen Potter",
    "USS Tingey", "USS Twining", "USS Yarnall", "USS Boyd", "USS Bradford", "USS Brown", "USS Cowell",
    "USS Capps", "USS David W. Taylor", "USS Evans", "USS John D. Henley", "USS Franks", "USS Haggard",
    "USS Hailey", "USS Johnston", "USS Laws", "USS Longshaw", "USS Morrison", "USS Prichett", "USS Robinson",
    "USS Ross", "USS Rowe", "USS Smalley", "USS Stoddard", "USS Watts", "USS Wren", "USS Charrette",
    "USS Conner", "USS Hall", "USS Halligan", "USS Haraden", "USS Newcomb", "USS Bell", "USS Burns",
    "USS Izard", "USS Paul Hamilton", "USS Twiggs", "USS Howorth", "USS Killen", "USS Hart", "USS Metcalf",
    "USS Shields", "USS Wiley", "USS Abbot", "USS Braine", "USS Erben", "USS Hale", "USS Sigourney",
    "USS Stembel", "USS Albert W. Grant", "USS Caperton", "USS Cogswell", "USS Ingersoll", "USS Knapp",
    "USS Bearss", "USS John Hood", "USS Van Valkenburgh", "USS Charles J. Badger", "USS Colahan",
    "USS Dashiell", "USS Bullard", "USS Kidd", "USS Bennion", "USS Heywood L. Edwards", "USS Richard P. Leary",
    "USS Bryant", "USS Black", "USS Chauncey", "USS Clarence K. Bronson", "USS Cotten", "USS Dortch",
    "USS Gatling", "USS Healy", "USS Hickox", "USS Hunt", "USS Lewis Hancock", "USS Marshall", "USS McDermut",
    "USS McGowan", "USS McNair", "USS Melvin", "USS Hopewell", "USS Porterfield", "USS Stockham",
    "USS Wedderburn", "USS Picking", "USS Halsey Powell", "USS Uhlmann", "USS Remey", "USS Wadleigh",
    "USS Norman Scott", "USS Mertz", "USS Callaghan", "USS Cassin Young", "USS Irwin", "USS Preston",
    "USS Benham", "USS Cushing", "USS Monssen", "USS Jarvis", "USS Porter", "USS Colhoun", "USS Gregory",
    "USS Little", "USS Rooks", "USS Aulick", "USS Charles Ausburne", "USS Claxton", "USS Dyson",
    "USS Harrison", "USS John Rodgers", "USS McKee", "USS Murray", "USS Sproston", "USS Wickes",
    "USS William D. Porter", "USS Young", "USS Stephen Potter", "USS Melvin"};
// An anti-aircraft value of 150 against 12 to 40 in the other Japanese destroyer rows sets this
// class apart, while its guns count for little at sea: 8 * 15.21 = 121.68, below the 150 of the
// Fubuki row.
constexpr const char* kNames021[] = {"Akizuki", "Teruzuki", "Suzutsuki", "Hatsuzuki", "Niizuki", "Wakatsuki",
    "Shimotsuki", "Fuyutsuki", "Harutsuki", "Yoizuki", "Natsuzuki", "Hanazuki"};
// The heaviest row of the table, at 73000 tons. Shinano (row 92) comes next at 65800, but as a
// carrier with a gun power of only 400.
constexpr const char* kNames022[] = {"Yamato", "Musashi"};
// 23: Kasaan, Liscombe and Natoma Bay carry a no-break space before Bay; names compare byte for byte.
constexpr const char* kNames023[] = {"USS Kasaan\xC2\xA0" "Bay", "USS Liscombe\xC2\xA0" "Bay",
    "USS Casablanca", "USS Anzio", "USS Corregidor", "USS Mission Bay", "USS Guadalcanal", "USS Manila Bay",
    "USS Natoma\xC2\xA0" "Bay", "USS St. Lo", "USS Tripoli", "USS Wake Island", "USS Solomons",
    "USS Kalinin Bay", "USS Fanshaw Bay", "USS Kitkun Bay", "USS Tulagi", "USS Gambier Bay", "USS Nehenta Bay",
    "USS Hoggatt Bay", "USS Kadashan Bay", "USS Marcus Island", "USS Savo Island", "USS Ommaney Bay",
    "USS Petrof Bay", "USS Rudyerd Bay", "USS Saginaw Bay", "USS Sargent Bay", "USS Shamrock Bay",
    "USS Shipley Bay", "USS Sitkoh Bay", "USS Steamer Bay", "USS Cape Esperance", "USS Takanis Bay",
    "USS Thetis Bay", "USS Makassar Strait", "USS Windham Bay", "USS Makin Island", "USS Lunga Point",
    "USS Bismarck Sea", "USS Salamaua", "USS Hollandia", "USS Kwajalein", "USS Admiralty Islands",
    "USS Bougainville", "USS Matanikau", "USS Attu", "USS Roi"};
// 24: 77 Gato boats and the Manitowoc yard's next six, built to the same drawings.
constexpr const char* kNames024[] = {"USS Silversides", "USS Trigger", "USS Gato", "USS Greenling",
    "USS Grouper", "USS Growler", "USS Grunion", "USS Guardfish", "USS Albacore", "USS Amberjack", "USS Barb",
    "USS Blackfish", "USS Bluefish", "USS Bonefish", "USS Cod", "USS Cero", "USS Corvina", "USS Darter",
    "USS Drum", "USS Flying Fish", "USS Finback", "USS Haddock", "USS Halibut", "USS Herring", "USS Kingfish",
    "USS Shad", "USS Wahoo", "USS Whale", "USS Angler", "USS Bashaw", "USS Bluegill", "USS Bream",
    "USS Cavalla", "USS Cobia", "USS Croaker", "USS Dace", "USS Dorado", "USS Flasher", "USS Flier",
    "USS Flounder", "USS Gabilan", "USS Gunnel", "USS Gurnard", "USS Haddo", "USS Hake", "USS Harder",
    "USS Hoe", "USS Jack", "USS Lapon", "USS Mingo", "USS Muskallunge", "USS Paddle", "USS Pargo", "USS Peto",
    "USS Pogy", "USS Pompon", "USS Puffer", "USS Rasher", "USS Raton", "USS Ray", "USS Redfin", "USS Robalo",
    "USS Rock", "USS Runner", "USS Sawfish", "USS Scamp", "USS Scorpion", "USS Snook", "USS Steelhead",
    "USS Sunfish", "USS Tunny", "USS Tinosa", "USS Tullibee", "USS Golet", "USS Guavina", "USS Guitarro",
    "USS Hammerhead", "USS Hardhead", "USS Hawkbill", "USS Icefish", "USS Jallao", "USS Kete", "USS Kraken"};
// The I-numbers from 1 to 48 are spread over rows 25, 80, 143 and 144 without overlap: row 144 has
// 1 to 8, row 143 has 9 to 14, and this pool and row 80 share out the rest. When a number is added
// here, make sure that it is not already in one of those pools.
constexpr const char* kNames025[] = {"I-15", "I-17", "I-19", "I-21", "I-23", "I-25", "I-26", "I-27", "I-28",
    "I-29", "I-30", "I-31", "I-32", "I-33", "I-34", "I-35", "I-36", "I-37", "I-38", "I-39", "I-40", "I-41",
    "I-42", "I-43", "I-44", "I-45", "I-54", "I-56", "I-58"};
// Ten 8-inch and four 4.7-inch guns: 640 + 88.36 = 728.36.
constexpr const char* kNames026[] = {"Takao", "Atago", "Maya", "Chōkai"};
// 9 * 256 + 20 * 25 = 2804. The Iowa and North Carolina ships (rows 38 and 96) have the same
// battery and figure, so speed, tonnage and anti-aircraft value make the difference between the
// three.
constexpr const char* kNames027[] = {"USS South Dakota", "USS Indiana", "USS Massachusetts", "USS Alabama"};
// Several names were borne before by ships of other rows: Vincennes and Astoria are in row 7,
// Houston in row 68 and Atlanta in row 119. Those rows stay in service after June 1942, when this
// one begins, so both pools offer the name during the same months.
constexpr const char* kNames028[] = {"USS Cleveland", "USS Columbia", "USS Montpelier", "USS Denver",
    "USS Santa Fe", "USS Birmingham", "USS Mobile", "USS Vincennes", "USS Miami", "USS Houston", "USS Biloxi",
    "USS Astoria", "USS Oklahoma City", "USS Little Rock", "USS Pasadena", "USS Springfield", "USS Topeka",
    "USS Duluth", "USS Atlanta", "USS Dayton", "USS Wilkes-Barre", "USS Vicksburg"};
// Six 4.7-inch and two 4-inch guns give 132.54 + 32 = 164.54. The British row 53 has the same
// label and tonnage but eight 4.7-inch guns, hence 176.72, and less anti-aircraft value.
constexpr const char* kNames029[] = {"HMAS Arunta", "HMAS Warramunga", "HMAS Bataan"};
// 30: Nineteen were completed; Umigiri, the next hull ordered, completes the pool.
constexpr const char* kNames030[] = {"Yūgumo", "Makigumo", "Kazagumo", "Naganami", "Makinami", "Takanami",
    "Ōnami", "Kiyonami", "Tamanami", "Suzunami", "Fujinami", "Hayanami", "Hamanami", "Okinami", "Kishinami",
    "Asashimo", "Hayashimo", "Akishimo", "Kiyoshimo", "Umigiri"};
// 31: The Gleaves boats differ only in their machinery and share the pool.
constexpr const char* kNames031[] = {"USS Benson", "USS Mayo", "USS Madison", "USS Lansdale",
    "USS Hilary P. Jones", "USS Charles F. Hughes", "USS Laffey", "USS Woodworth", "USS Farenholt",
    "USS Bailey", "USS Bancroft", "USS Barton", "USS Boyle", "USS Champlin", "USS Meade", "USS Murphy",
    "USS Parker", "USS Caldwell", "USS Coghlan", "USS Frazier", "USS Gansevoort", "USS Gillespie", "USS Hobby",
    "USS Kalk", "USS Kendrick", "USS Laub", "USS MacKenzie", "USS McLanahan", "USS Nields", "USS Ordronaux",
    "USS Gleaves", "USS Niblack", "USS Livermore", "USS Eberle", "USS Plunkett", "USS Kearny", "USS Gwin",
    "USS Meredith", "USS Grayson", "USS Monssen", "USS Woolsey", "USS Ludlow", "USS Edison", "USS Ericsson",
    "USS Wilkes", "USS Nicholson", "USS Swanson", "USS Ingraham", "USS Aaron Ward", "USS Buchanan",
    "USS Duncan", "USS Bristol", "USS Lardner", "USS McCalla", "USS Maddox", "USS Beatty"};
// Matches the Leander ships of row 41 in speed, guns, torpedoes, anti-aircraft value and crew;
// only the tonnage differs, 8940 here and 9740 there. The separate rows exist because a row has a
// single nation.
constexpr const char* kNames032[] = {"HMAS Sydney", "HMAS Hobart"};
constexpr const char* kNames033[] = {"Kagerō", "Shiranui", "Kuroshio", "Oyashio", "Hatsukaze", "Natsushio",
    "Yukikaze", "Hayashio", "Amatsukaze", "Tokitsukaze", "Urakaze", "Isokaze", "Hamakaze", "Tanikaze",
    "Nowaki", "Arashi", "Hagikaze", "Maikaze", "Akigumo"};
// 8 * 196 + 14 * 36 = 1568 + 504 = 2072, the lowest gun power of the Japanese battleship rows,
// paired with their highest speed, 30 knots.
constexpr const char* kNames034[] = {"Kongō", "Hiei", "Kirishima", "Haruna"};
// 35: Flush-deckers of the Wickes design served in the same squadrons and share the pool.
constexpr const char* kNames035[] = {"USS Alden", "USS John D. Edwards", "USS Whipple", "USS John D. Ford",
    "USS Paul Jones", "USS Peary", "USS Pillsbury", "USS Pope", "USS Stewart", "USS Barker", "USS Bulmer",
    "USS Parrott", "USS Edsall", "USS Noa", "USS William B. Preston", "USS Breese", "USS Ramsay",
    "USS Montgomery", "USS Borie", "USS Putnam", "USS Little", "USS Clemson", "USS Colhoun", "USS Gregory",
    "USS Stansbury", "USS Hamilton", "USS Gamble", "USS McFarland", "USS Sands", "USS Kane", "USS Schenck",
    "USS Reuben James", "USS Sturtevant", "USS Chandler", "USS Southard", "USS Hovey", "USS Long",
    "USS Hopkins", "USS Zane", "USS Trever", "USS Wasmuth", "USS Perry", "USS Tracy", "USS Preble",
    "USS Dorsey", "USS Lamberton", "USS Boggs", "USS Elliot", "USS Palmer", "USS Hogan", "USS Howard"};
// 10 * 34.81 = 348.1. Like other Dutch rows this one ends in March 1942; of the Dutch classes,
// only the Tromp row (127) goes on after that month.
constexpr const char* kNames036[] = {"HNLMS Java", "HNLMS Sumatra"};
// Five names here belong to carriers of other rows as well: Yorktown and Hornet in row 8,
// Lexington in row 45, Wasp in row 129 and Princeton in row 112. The Lexington row lasts until
// August 1946, so its name is open in two pools for years. Code that looks up a carrier by ship
// name has to allow for two answers.
constexpr const char* kNames037[] = {"USS Essex", "USS Yorktown", "USS Intrepid", "USS Hornet", "USS Franklin",
    "USS Lexington", "USS Bunker Hill", "USS Wasp", "USS Hancock", "USS Ticonderoga", "USS Bennington",
    "USS Shangri-La", "USS Randolph", "USS Bon Homme Richard", "USS Princeton"};
constexpr const char* kNames038[] = {"USS Iowa", "USS New Jersey", "USS Missouri", "USS Wisconsin"};
constexpr const char* kNames039[] = {"HNLMS K VIII", "HNLMS K IX", "HNLMS K X", "HNLMS K XI", "HNLMS K XII",
    "HNLMS K XIII", "HNLMS K XIV"};
// 12 * 196 + 14 * 25 = 2352 + 350 = 2702. The Pennsylvania and New Mexico ships have two 5-inch
// guns fewer and so 2652.
constexpr const char* kNames040[] = {"USS Tennessee", "USS California"};
constexpr const char* kNames041[] = {"HMNZS Achilles", "HMNZS Leander"};
// Ōi and Kitakami have a row of their own, 107, with the same speed, tonnage and crew but forty
// tubes instead of eight, four guns instead of seven and no mines. Adding those two names here
// would offer the same ships in two forms at once.
constexpr const char* kNames042[] = {"Kuma", "Tama", "Kiso"};
// Sixteen 4.5-inch guns make 16 * 20.25 = 324, as in the Implacable row (128). A carrier's gun
// power is measured in the same way as a battleship's and says nothing about its aircraft.
constexpr const char* kNames043[] = {"HMS Illustrious", "HMS Victorious", "HMS Formidable", "HMS Indomitable"};
// One of the few destroyer rows with mines: it carries 16. The Kamikaze and Minekaze rows (60 and
// 88) have the same guns and tubes but no mines.
constexpr const char* kNames044[] = {"Mutsuki", "Kisaragi", "Yayoi", "Uzuki", "Satsuki", "Minazuki",
    "Fumizuki", "Nagatsuki", "Kikuzuki", "Mikazuki", "Mochizuki", "Yūzuki"};
// Four squadrons of up to 18 allow 72 aircraft, while the Essex row allows five, or 90.
constexpr const char* kNames045[] = {"USS Lexington", "USS Saratoga"};
// Six 8-inch and twelve 4.7-inch guns: 384 + 265.08 = 649.08. Together with Kaga (row 138, 640 +
// 400 = 1040) it has far more gun power than other Japanese carriers, so gun power is no guide to
// whether a ship is a carrier.
constexpr const char* kNames046[] = {"Akagi"};
constexpr const char* kNames047[] = {"Agano", "Noshiro", "Yahagi", "Sakawa"};
// The last six names, Hardhead to Kraken, also close the pool of row 24, and both rows are in
// service from February 1943. Perch and Shark are in row 85 and Sealion in row 87 too. A
// submarine's name can therefore belong to two classes, and a change to one of these names has to
// be made in both pools.
constexpr const char* kNames048[] = {"USS Balao", "USS Billfish", "USS Bowfin", "USS Cabrilla", "USS Capelin",
    "USS Cisco", "USS Crevalle", "USS Apogon", "USS Aspro", "USS Batfish", "USS Archerfish", "USS Burrfish",
    "USS Perch", "USS Shark", "USS Sealion", "USS Barbel", "USS Barbero", "USS Baya", "USS Becuna",
    "USS Bergall", "USS Besugo", "USS Blackfin", "USS Caiman", "USS Blenny", "USS Blower", "USS Blueback",
    "USS Boarfish", "USS Charr", "USS Chub", "USS Brill", "USS Bugara", "USS Bullhead", "USS Bumper",
    "USS Cabezon", "USS Dentuda", "USS Capitaine", "USS Carbonero", "USS Carp", "USS Catfish", "USS Entemedor",
    "USS Chivo", "USS Chopper", "USS Clamagore", "USS Cochino", "USS Corporal", "USS Cubera", "USS Cusk",
    "USS Diodon", "USS Dragonet", "USS Escolar", "USS Hackleback", "USS Lancetfish", "USS Ling",
    "USS Lionfish", "USS Manta", "USS Moray", "USS Roncador", "USS Sabalo", "USS Sablefish", "USS Seahorse",
    "USS Skate", "USS Tang", "USS Tilefish", "USS Pampanito", "USS Parche", "USS Bang", "USS Pilotfish",
    "USS Pintado", "USS Pipefish", "USS Piranha", "USS Plaice", "USS Pomfret", "USS Sterlet", "USS Queenfish",
    "USS Razorback", "USS Redfish", "USS Ronquil", "USS Scabbardfish", "USS Segundo", "USS Sea Devil",
    "USS Sea Dog", "USS Atule", "USS Spikefish", "USS Sea Owl", "USS Spadefish", "USS Trepang", "USS Spot",
    "USS Hardhead", "USS Hawkbill", "USS Icefish", "USS Jallao", "USS Kete", "USS Kraken"};
// The first of three rows labelled S-Class; the others are British, row 72 for destroyers and row
// 140 for submarines. The names here are numbers with the hyphen as part of the text, so "USS
// S-18" and "USS S18" would not be equal.
constexpr const char* kNames049[] = {"USS S-18", "USS S-23", "USS S-26", "USS S-27", "USS S-28", "USS S-30",
    "USS S-31", "USS S-32", "USS S-33", "USS S-34", "USS S-35", "USS S-37", "USS S-38", "USS S-39", "USS S-40",
    "USS S-41", "USS S-42", "USS S-43", "USS S-44", "USS S-45", "USS S-46", "USS S-47"};
// Ro-numbers are shared out between rows: 35 to 50, 55 and 56 here, 57 to 59 in row 146, 60 to 68
// in row 147 and 100 to 117 in row 142. No number is in two of these pools.
constexpr const char* kNames050[] = {"Ro-35", "Ro-36", "Ro-37", "Ro-38", "Ro-39", "Ro-40", "Ro-41", "Ro-42",
    "Ro-43", "Ro-44", "Ro-45", "Ro-46", "Ro-47", "Ro-48", "Ro-49", "Ro-50", "Ro-55", "Ro-56"};
constexpr const char* kNames051[] = {"Sōryū"};
// O’Brien is written with the typographic apostrophe, three bytes in UTF-8, as in the other US
// pools. Walke, O’Brien and Buck come back in the Sumner pool of row 75, which opens in May 1944
// while this row still runs.
constexpr const char* kNames052[] = {"USS Sims", "USS Hughes", "USS Anderson", "USS Hammann", "USS Mustin",
    "USS Russell", "USS O’Brien", "USS Walke", "USS Morris", "USS Roe", "USS Buck"};
constexpr const char* kNames053[] = {"HMS Eskimo", "HMS Nubian", "HMS Tartar"};
// 4 * 30.25 + 2 * 25 = 121 + 50 = 171. At 18 knots this is the slowest light cruiser of the table,
// so code must not take the class as proof of speed.
constexpr const char* kNames054[] = {"Katori", "Kashima", "Kashii"};
constexpr const char* kNames055[] = {"Nagara", "Isuzu", "Natori", "Yura", "Kinu", "Abukuma"};
constexpr const char* kNames056[] = {"Akatsuki", "Hibiki", "Ikazuchi", "Inazuma"};
constexpr const char* kNames057[] = {"Asashio", "Ōshio", "Michishio", "Arashio", "Asagumo", "Yamagumo",
    "Natsugumo", "Minegumo", "Arare", "Kasumi"};
constexpr const char* kNames058[] = {"Hatsuharu", "Nenohi", "Wakaba", "Hatsushimo", "Ariake", "Yūgure"};
constexpr const char* kNames059[] = {"Shiratsuyu", "Shigure", "Murasame", "Yūdachi", "Harusame", "Samidare",
    "Umikaze", "Yamakaze", "Kawakaze", "Suzukaze"};
constexpr const char* kNames060[] = {"Kamikaze", "Asakaze", "Harukaze", "Matsukaze", "Hatakaze", "Oite",
    "Hayate", "Asanagi", "Yūnagi"};
// Un'yō has the plain ASCII apostrophe, as do Jun'yō, Shin'yō and Dumont d'Urville, while the US
// names use the typographic one. Making them uniform would change the bytes and break comparisons
// with names stored elsewhere.
constexpr const char* kNames061[] = {"Taiyō", "Un'yō", "Chūyō"};
constexpr const char* kNames062[] = {"Kaiyō"};
constexpr const char* kNames063[] = {"Hiyō", "Jun'yō"};
constexpr const char* kNames064[] = {"Ryūjō"};
// 12 * 36 + 8 * 16 = 432 + 128 = 560. Row 281 holds the Canadian ship of this class with the same
// weapons, tonnage and crew; keep the two in step.
constexpr const char* kNames065[] = {"HMS Ceylon", "HMS Newfoundland", "HMS Kenya"};
// 6 * 64 + 4 * 16 = 384 + 64 = 448. The row ends in March 1942, the first month out of service, so
// February 1942 is the last month in which it counts.
constexpr const char* kNames066[] = {"HMS Exeter"};
constexpr const char* kNames067[] = {"HMAS Napier", "HMAS Nizam", "HMAS Nestor", "HMAS Norman", "HMAS Nepal"};
constexpr const char* kNames068[] = {"USS Northampton", "USS Chester", "USS Louisville", "USS Chicago",
    "USS Houston"};
constexpr const char* kNames069[] = {"USS Pennsylvania", "USS Arizona"};
constexpr const char* kNames070[] = {"USS Nevada", "USS Oklahoma"};
// Fifteen 6-inch and eight 5-inch guns: 540 + 200 = 740, the same as the St. Louis row (89). This
// row carries one squadron with a fixed aircraft row, and that one carries none.
constexpr const char* kNames071[] = {"USS Brooklyn", "USS Philadelphia", "USS Savannah", "USS Nashville",
    "USS Phoenix", "USS Boise", "USS Honolulu"};
// 72: Scout stands twice in the pool. The orders of battle take this row by position.
constexpr const char* kNames072[] = {"HMS Tenedos", "HMS Thanet", "HMS Scout", "HMS Thracian",
    "HMS Stronghold", "HMS Seawolf", "HMS Seraph", "HMS Scimitar", "HMS Splendid", "HMS Simoom", "HMS Sirdar",
    "HMS Scout", "HMS Sturdy"};
// 160 points for sixteen tubes, as in the Gridley and Benham rows, the most among the US
// destroyers. Their guns are one fewer than usual for it: 4 * 25 = 100 against 125 in the Mahan
// row.
constexpr const char* kNames073[] = {"USS Bagley", "USS Blue", "USS Helm", "USS Mugford", "USS Ralph Talbot",
    "USS Henley", "USS Patterson", "USS Jarvis"};
constexpr const char* kNames074[] = {"USS Gridley", "USS Craven", "USS McCall", "USS Maury"};
// Allen M. Sumner's pool reuses many names from older destroyer rows, among them Laffey, Meredith
// and Maddox of row 31, which stays in service until May 1950. For those names the class has to be
// known as well as the name.
constexpr const char* kNames075[] = {"USS Allen M. Sumner", "USS Moale", "USS Ingraham", "USS Cooper",
    "USS English", "USS Charles S. Sperry", "USS Ault", "USS Waldron", "USS Haynsworth", "USS John W. Weeks",
    "USS Hank", "USS Wallace L. Lind", "USS Borie", "USS Compton", "USS Gainard", "USS Soley",
    "USS Harlan R. Dickson", "USS Hugh Purvis", "USS Barton", "USS Walke", "USS Laffey", "USS O’Brien",
    "USS Meredith", "USS De Haven", "USS Mansfield", "USS Lyman K. Swenson", "USS Collett", "USS Maddox",
    "USS Hyman", "USS Mannert L. Abele", "USS Purdy", "USS Drexler", "USS Blue", "USS Brush", "USS Taussig",
    "USS Samuel N. Moore", "USS Harry E. Hubbard", "USS Alfred A. Cunningham", "USS John R. Pierce",
    "USS Frank E. Evans", "USS John A. Bole", "USS Beatty", "USS Putnam", "USS Strong", "USS Bristol",
    "USS John W. Thomason", "USS Buck"};
constexpr const char* kNames076[] = {"USS New Mexico", "USS Mississippi", "USS Idaho"};
// 6 * 64 + 4 * 22.09 = 472.36, which the Furutaka row shares. The two rows differ in tonnage,
// crew, dates and fixed aircraft.
constexpr const char* kNames077[] = {"Aoba", "Kinugasa"};
constexpr const char* kNames078[] = {"Furutaka", "Kako"};
constexpr const char* kNames079[] = {"Ashigara", "Haguro", "Myōkō", "Nachi"};
// The one submarine row that carries a midget submarine. Its label, Type C, is also that of the
// escorts of row 169, so the hull class is needed beside the label.
constexpr const char* kNames080[] = {"I-16", "I-18", "I-20", "I-22", "I-24", "I-46", "I-47", "I-48", "I-52",
    "I-53", "I-55"};
// Eight 8-inch guns, two fewer than in the Takao row, give 512 + 200 = 712, but the single
// squadron may be twice as large: 6 aircraft against 3.
constexpr const char* kNames081[] = {"Tone", "Chikuma"};
constexpr const char* kNames082[] = {"Ise", "Hyūga"};
// 8 * 256 + 18 * 30.25 = 2048 + 544.5 = 2592.5. A half or a hundredth in this column comes from a
// calibre that is not a whole number, which is why the field is a float.
constexpr const char* kNames083[] = {"Nagato", "Mutsu"};
constexpr const char* kNames084[] = {"Tenryū", "Tatsuta"};
constexpr const char* kNames085[] = {"USS Porpoise", "USS Pike", "USS Shark", "USS Tarpon", "USS Perch",
    "USS Pickerel", "USS Permit", "USS Plunger", "USS Pollack", "USS Pompano"};
// 86: Twelve Tambors; Mackerel, the small boat built beside them, takes the last place.
constexpr const char* kNames086[] = {"USS Tambor", "USS Tautog", "USS Thresher", "USS Triton", "USS Trout",
    "USS Tuna", "USS Gar", "USS Grampus", "USS Grayback", "USS Grayling", "USS Grenadier", "USS Gudgeon",
    "USS Mackerel"};
constexpr const char* kNames087[] = {"USS Sargo", "USS Saury", "USS Spearfish", "USS Sculpin", "USS Sailfish",
    "USS Swordfish", "USS Seadragon", "USS Sealion", "USS Searaven", "USS Seawolf"};
constexpr const char* kNames088[] = {"Minekaze", "Sawakaze", "Okikaze", "Yakaze", "Hakaze", "Shiokaze",
    "Akikaze", "Yūkaze", "Tachikaze", "Hokaze", "Nokaze", "Namikaze", "Numakaze"};
constexpr const char* kNames089[] = {"USS St. Louis", "USS Helena"};
constexpr const char* kNames090[] = {"USS Farragut", "USS Dewey", "USS Hull", "USS Macdonough", "USS Worden",
    "USS Dale", "USS Monaghan", "USS Aylwin"};
// Two later rows continue this design: 247, and 279 for hulls that come in only in September 1945.
// That is the month in which this row goes out, so rows 91 and 279 follow each other without a gap
// or an overlap.
constexpr const char* kNames091[] = {"Unryū", "Amagi", "Katsuragi"};
// The shortest service that the table can express: in from November 1944 and out from December
// 1944, which leaves a single month.
constexpr const char* kNames092[] = {"Shinano"};
constexpr const char* kNames093[] = {"USS Benham", "USS Ellet", "USS Lang", "USS Mayrant", "USS Trippe",
    "USS Rhind", "USS Rowan", "USS Stack", "USS Sterett", "USS Wilson"};
constexpr const char* kNames094[] = {"USS Pensacola", "USS Salt Lake City"};
// Quincy, Helena and Chicago are also in rows 7, 89 and 68. Canberra does not clash with row 17,
// since the prefix is part of the name: "USS Canberra" and "HMAS Canberra" are different texts.
constexpr const char* kNames095[] = {"USS Baltimore", "USS Boston", "USS Canberra", "USS Quincy",
    "USS Pittsburgh", "USS Helena", "USS Chicago"};
constexpr const char* kNames096[] = {"USS North Carolina", "USS Washington"};
// In service from March to June 1944, four months, since July is the first month out. The twelve
// 3.9-inch guns count 12 * 15.21 = 182.52.
constexpr const char* kNames097[] = {"Taihō"};
// 9 * 7.1 * 7.1 = 453.69. This is the only CRUISER row without 8-inch guns.
constexpr const char* kNames098[] = {"Kirov", "Voroshilov", "Maxim Gorky", "Molotov", "Kalinin",
    "Lazar Kaganovich"};
constexpr const char* kNames099[] = {"Gnevny", "Grozny", "Gromky", "Gremyashchy", "Sokrushitelny",
    "Stremitelny", "Rastoropny", "Razyashchy", "Rezky", "Reshitelny", "Retivy", "Revnostny"};
// The two guns are given in millimetres: 45 / 25.4 = 1.772 inches, squared 3.14, twice that 6.28.
// Squaring the millimetres directly would give 4050, more than a battleship.
constexpr const char* kNames100[] = {"Shch-101", "Shch-102", "Shch-103", "Shch-104", "Shch-105", "Shch-106",
    "Shch-107", "Shch-108", "Shch-109", "Shch-110", "Shch-111", "Shch-112", "Shch-113", "Shch-114", "Shch-115",
    "Shch-116", "Shch-117", "Shch-118", "Shch-119", "Shch-120", "Shch-121", "Shch-122", "Shch-123", "Shch-124",
    "Shch-125", "Shch-126", "Shch-127", "Shch-128", "Shch-129", "Shch-130", "Shch-131", "Shch-132", "Shch-133",
    "Shch-134", "Shch-135", "Shch-136", "Shch-137", "Shch-138", "Shch-139"};
constexpr const char* kNames101[] = {"Hōshō"};
constexpr const char* kNames102[] = {"Ryūhō"};
// The same two names form the pool of row 136, where the ships are seaplane tenders. The dates
// keep the two rows apart: that one is over in January 1943, this one starts in November 1943.
// Moving either date across the gap would put the same ships in service twice.
constexpr const char* kNames103[] = {"Chitose", "Chiyoda"};
constexpr const char* kNames104[] = {"Shin'yō"};
constexpr const char* kNames105[] = {"Yūbari"};
// Two calibres again: 6 * 37.21 + 8 * 15.21 = 223.26 + 121.68 = 344.94.
constexpr const char* kNames106[] = {"Ōyodo"};
// Forty torpedo tubes make 400, the highest torpedo value of the table and more than twice the
// next, the 160 of rows such as 26 and 73. Anything scaled to the greatest torpedo value is set by
// this row.
constexpr const char* kNames107[] = {"Ōi", "Kitakami"};
constexpr const char* kNames108[] = {"Matsu", "Momo", "Take", "Ume", "Kuwa", "Kiri", "Sugi", "Maki", "Momi",
    "Kashi", "Kaya", "Nara", "Sakura", "Yanagi", "Tsubaki", "Hinoki", "Kaede", "Keyaki"};
constexpr const char* kNames109[] = {"Tachibana", "Kaki", "Kaba", "Tsuta", "Hagi", "Sumire", "Kusunoki",
    "Hatsuzakura", "Nire", "Shii", "Enoki", "Odake", "Hatsuume", "Nashi"};
constexpr const char* kNames110[] = {"Wakatake", "Kuretake", "Sanae", "Asagao", "Fuyō", "Karukaya"};
constexpr const char* kNames111[] = {"Shimakaze"};
// The armament is light guns only: 26 barrels of 40 mm at 2.48 each come to 64.48. Princeton is
// also the last name in the Essex pool of row 37.
constexpr const char* kNames112[] = {"USS Independence", "USS Princeton", "USS Belleau Wood", "USS Cowpens",
    "USS Monterey", "USS Langley", "USS Cabot", "USS Bataan", "USS San Jacinto"};
constexpr const char* kNames113[] = {"USS Sangamon", "USS Suwannee", "USS Chenango", "USS Santee"};
constexpr const char* kNames114[] = {"USS New York", "USS Texas"};
// 12 * 144 + 6 * 25 = 1728 + 150 = 1878, the only US battleship row with 12-inch guns.
constexpr const char* kNames115[] = {"USS Arkansas"};
// Entered as BATTLECRUISER with 9 * 144 + 12 * 25 = 1596, less than the Wyoming row, but at 33
// knots instead of 21.
constexpr const char* kNames116[] = {"USS Alaska", "USS Guam"};
constexpr const char* kNames117[] = {"USS Wichita"};
constexpr const char* kNames118[] = {"USS Portland", "USS Indianapolis"};
// A light cruiser armed only with 5-inch guns: 16 * 25 = 400. Its strength lies in the
// anti-aircraft value of 200.
constexpr const char* kNames119[] = {"USS Atlanta", "USS Juneau", "USS San Diego", "USS San Juan",
    "USS Oakland", "USS Reno", "USS Flint", "USS Tucson"};
constexpr const char* kNames120[] = {"HMS Ruler", "HMS Arbiter", "HMS Slinger", "HMS Speaker", "HMS Striker"};
// Ten 5.25-inch guns give 275.625, written as 275.62; figures in this column are cut to two
// decimals, so compare them with a tolerance.
constexpr const char* kNames121[] = {"HMS Argonaut", "HMS Black Prince", "HMS Euryalus", "HMS Royalist",
    "HMS Phoebe"};
constexpr const char* kNames122[] = {"HMS Venus", "HMS Verulam", "HMS Vigilant", "HMS Virago", "HMS Volage"};
constexpr const char* kNames123[] = {"HMS Grenville", "HMS Ulster", "HMS Ulysses", "HMS Undaunted",
    "HMS Undine", "HMS Urania", "HMS Urchin", "HMS Ursa"};
constexpr const char* kNames124[] = {"HMS Quadrant", "HMS Quality", "HMS Queenborough", "HMS Quilliam"};
// The Australian share of the Q-Class. It has the figures of the British row 124 and differs in
// nation, pool and first month, July 1942 here and September 1942 there.
constexpr const char* kNames125[] = {"HMAS Quiberon", "HMAS Quickmatch"};
constexpr const char* kNames126[] = {"HNLMS De Ruyter"};
// The one Dutch row that is not closed in March 1942; it runs until May 1950. Anything that counts
// on the Dutch navy after the fall of Java finds only these two names.
constexpr const char* kNames127[] = {"HNLMS Tromp", "HNLMS Jacob van Heemskerck"};
constexpr const char* kNames128[] = {"HMS Implacable", "HMS Indefatigable"};
// Leaves service in October 1942, two months before the Essex row brings the name Wasp back in
// December, so this name is never open in both pools at once.
constexpr const char* kNames129[] = {"USS Wasp"};
// Same speed, tonnage, guns and crew as the Ning Hai ships of row 173, but on the other team and
// without torpedoes. The periods are far apart: that row ends in September 1937, this one begins
// in June 1944.
constexpr const char* kNames130[] = {"Ioshima", "Yasoshima"};
constexpr const char* kNames131[] = {"USS Long Island"};
constexpr const char* kNames132[] = {"HMS Hermes"};
// The only submarine row with a squadron: capacity 1 and a fixed aircraft row. Code that skips
// submarines when it deals with aircraft would pass over it.
constexpr const char* kNames133[] = {"I-400", "I-401", "I-402"};
constexpr const char* kNames134[] = {"Mizuho"};
constexpr const char* kNames135[] = {"Nisshin"};
// These ships appear again as carriers in row 103, under the same class label and nation. Here
// they carry one squadron and have 4x5" guns, there two squadrons and 8x5". The hull class is what
// separates the rows.
constexpr const char* kNames136[] = {"Chitose", "Chiyoda"};
constexpr const char* kNames137[] = {"Kamikawa Maru", "Kiyokawa Maru", "Kunikawa Maru", "Kimikawa Maru"};
constexpr const char* kNames138[] = {"Kaga"};
constexpr const char* kNames139[] = {"Hiryū"};
// Row 72 has the same label, S-Class, and the same nation, but holds destroyers. Six names are in
// both pools: Seawolf, Seraph, Splendid, Simoom, Sirdar and Sturdy. Until that row ends in January
// 1943, name, class label and nation together can still mean either ship, and only the hull class
// or the row position decides.
constexpr const char* kNames140[] = {"HMS Sahib", "HMS Saracen", "HMS Swordfish", "HMS Sturgeon",
    "HMS Seahorse", "HMS Starfish", "HMS Sealion", "HMS Shark", "HMS Snapper", "HMS Salmon", "HMS Spearfish",
    "HMS Sunfish", "HMS Seawolf", "HMS Sterlet", "HMS Safari", "HMS Satyr", "HMS Sceptre", "HMS Sea Dog",
    "HMS Sibyl", "HMS Sea Rover", "HMS Seraph", "HMS Shakespeare", "HMS Sea Nymph", "HMS Sickle", "HMS Simoom",
    "HMS Sirdar", "HMS Spiteful", "HMS Splendid", "HMS Sportsman", "HMS Stoic", "HMS Stonehenge", "HMS Storm",
    "HMS Stratagem", "HMS Strongbow", "HMS Spark", "HMS Stubborn", "HMS Stygian", "HMS Spirit", "HMS Syrtis",
    "HMS Statesman", "HMS Sturdy", "HMS Subtle", "HMS Supreme", "HMS Sea Scout", "HMS Selene", "HMS Seneschal",
    "HMS Sentinel", "HMS Scorcher", "HMS Scotsman", "HMS Scythian", "HMS Sidon", "HMS Sleuth", "HMS Solent",
    "HMS Sanguine", "HMS Springer", "HMS Spearhead", "HMS Saga", "HMS Sea Devil", "HMS Spur", "HMS Shalimar",
    "HMS Surf", "HMS P222"};
// Block Island is in the Commencement Bay pool of row 176 as well. That row opens in November 1944
// and this one closes in November 1946, so both offer the name for two years.
constexpr const char* kNames141[] = {"USS Copahee", "USS Nassau", "USS Altamaha", "USS Barnes", "USS Breton",
    "USS Prince William", "USS Bogue", "USS Block Island"};
constexpr const char* kNames142[] = {"Ro-100", "Ro-101", "Ro-102", "Ro-103", "Ro-104", "Ro-105", "Ro-106",
    "Ro-107", "Ro-108", "Ro-109", "Ro-110", "Ro-111", "Ro-112", "Ro-113", "Ro-114", "Ro-115", "Ro-116",
    "Ro-117"};
constexpr const char* kNames143[] = {"I-9", "I-10", "I-11", "I-12", "I-13", "I-14"};
constexpr const char* kNames144[] = {"I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8"};
constexpr const char* kNames145[] = {"I-201", "I-202", "I-203"};
constexpr const char* kNames146[] = {"Ro-57", "Ro-58", "Ro-59"};
constexpr const char* kNames147[] = {"Ro-60", "Ro-61", "Ro-62", "Ro-63", "Ro-64", "Ro-65", "Ro-66", "Ro-67",
    "Ro-68"};
// 148: The eight Kaidai III boats, with the one-off Kaidai I and II boats that served beside them.
constexpr const char* kNames148[] = {"I-153", "I-154", "I-155", "I-156", "I-157", "I-158", "I-159", "I-160",
    "I-152", "I-151"};
// 149: Kaidai V and the near-identical Kaidai IV boats.
constexpr const char* kNames149[] = {"I-165", "I-166", "I-67", "I-161", "I-162", "I-164"};
constexpr const char* kNames150[] = {"I-168", "I-169", "I-170", "I-171", "I-172", "I-173", "I-174", "I-175"};
constexpr const char* kNames151[] = {"I-176", "I-177", "I-178", "I-179", "I-180", "I-181", "I-182", "I-183",
    "I-184", "I-185"};
constexpr const char* kNames152[] = {"Sagara Maru", "Sanuki Maru", "Sanyō Maru"};
constexpr const char* kNames153[] = {"USS Avocet", "USS Heron", "USS Teal"};
// 8 * 225 + 12 * 36 = 1800 + 432 = 2232. The Queen Elizabeth row has the same main battery and
// twenty 4.5-inch guns, which gives 1800 + 405 = 2205.
constexpr const char* kNames154[] = {"HMS Royal Sovereign", "HMS Ramillies", "HMS Resolution", "HMS Revenge"};
// Row 174 lists the Indian ships of this class under N::BRITAIN with the same speed, guns and
// crew. Its service ends in May 1950, while this row runs on to June 1959.
constexpr const char* kNames155[] = {"HMAS Cootamundra", "HMAS Gladstone", "HMAS Ararat", "HMAS Armidale",
    "HMAS Ballarat", "HMAS Bathurst", "HMAS Benalla", "HMAS Bendigo", "HMAS Bowen", "HMAS Broome",
    "HMAS Bunbury", "HMAS Bundaberg", "HMAS Burnie", "HMAS Cairns", "HMAS Castlemaine", "HMAS Cessnock",
    "HMAS Colac", "HMAS Cowra", "HMAS Deloraine", "HMAS Dubbo", "HMAS Echuca", "HMAS Fremantle", "HMAS Gawler",
    "HMAS Geelong", "HMAS Geraldton", "HMAS Glenelg", "HMAS Goulburn", "HMAS Gympie", "HMAS Horsham",
    "HMAS Inverell", "HMAS Ipswich", "HMAS Kalgoorlie", "HMAS Kapunda", "HMAS Katoomba", "HMAS Kiama",
    "HMAS Latrobe", "HMAS Launceston", "HMAS Lismore", "HMAS Lithgow", "HMAS Mackay", "HMAS Maryborough",
    "HMAS Mildura", "HMAS Parkes", "HMAS Pirie", "HMAS Rockhampton", "HMAS Shepparton", "HMAS Stawell",
    "HMAS Strahan", "HMAS Tamworth", "HMAS Toowoomba", "HMAS Townsville", "HMAS Wagga", "HMAS Wallaroo",
    "HMAS Warrnambool", "HMAS Whyalla", "HMAS Wollongong"};
constexpr const char* kNames156[] = {"Ōtori", "Hiyodori", "Hato", "Kari", "Kasasagi", "Kiji", "Sagi",
    "Hayabusa"};
constexpr const char* kNames157[] = {"Chidori", "Manazuru", "Tomozuru", "Hatsukari"};
// 3 * 22.09 + 3.2 * 3.2 = 66.27 + 10.24 = 76.51. Rows with three 4.7-inch guns alone, such as 162,
// 177 and 278, stop at 66.27.
constexpr const char* kNames158[] = {"Mikura", "Miyake", "Awaji", "Nōmi", "Kurahashi", "Yashiro", "Chiburi",
    "Kusagaki"};
// 159: The orders of battle take this row by position.
constexpr const char* kNames159[] = {"CD-2", "CD-4", "CD-6", "CD-8", "CD-10", "CD-12", "CD-14", "CD-16",
    "CD-18", "CD-20", "CD-22", "CD-24", "CD-26", "CD-28", "CD-30", "CD-32", "CD-34", "CD-36", "CD-38", "CD-40",
    "CD-42", "CD-44", "CD-46", "CD-48", "CD-50", "CD-52", "CD-54", "CD-56", "CD-58", "CD-60", "CD-62", "CD-64",
    "CD-66", "CD-68", "CD-70", "CD-72", "CD-74", "CD-76", "CD-78", "CD-80", "CD-82", "CD-84", "CD-86", "CD-88",
    "CD-90", "CD-92", "CD-94", "CD-96", "CD-98", "CD-100", "CD-102", "CD-104", "CD-106", "CD-108", "CD-110",
    "CD-112", "CD-114", "CD-116", "CD-118", "CD-120", "CD-122", "CD-124", "CD-126", "CD-128", "CD-130",
    "CD-132", "CD-134", "CD-136", "CD-138", "CD-140", "CD-142"};
// 160: The first Rudderows were laid down as Butlers and come up in this pool too.
constexpr const char* kNames160[] = {"USS John C. Butler", "USS O’Flaherty", "USS Raymond",
    "USS Richard W. Suesens", "USS Abercrombie", "USS Oberrender", "USS Robert Brazier", "USS Edwin A. Howard",
    "USS Jesse Rutherford", "USS Key", "USS Gentry", "USS Traw", "USS Maurice J. Manuel", "USS Naifeh",
    "USS Doyle C. Barnes", "USS Kenneth M. Willett", "USS Jaccard", "USS Lloyd E. Acree",
    "USS George E. Davis", "USS Mack", "USS Woodson", "USS Johnnie Hutchins", "USS Walton", "USS Rolf",
    "USS Pratt", "USS Rombach", "USS McGinty", "USS Alvin C. Cockrell", "USS French", "USS Cecil J. Doyle",
    "USS Thaddeus Parker", "USS John L. Williamson", "USS Presley", "USS Williams", "USS Richard S. Bull",
    "USS Richard M. Rowell", "USS Eversole", "USS Dennis", "USS Edmonds", "USS Shelton", "USS Straus",
    "USS La Prade", "USS Jack Miller", "USS Stafford", "USS Walter C. Wann", "USS Samuel B. Roberts",
    "USS Le Ray Wilson", "USS Lawrence C. Taylor", "USS Melvin R. Nawman", "USS Oliver Mitchell",
    "USS Tabberer", "USS Robert F. Keller", "USS Leland E. Thomas", "USS Chester T. O’Brien",
    "USS Douglas A. Munro", "USS Dufilho", "USS Haas", "USS Corbesier", "USS Conklin", "USS McCoy Reynolds",
    "USS William Seiverling", "USS Ulvert M. Moore", "USS Kendall C. Campbell", "USS Goss", "USS Grady",
    "USS Charles E. Brannon", "USS Albert T. Harris", "USS Cross", "USS Hanna", "USS Joseph E. Connolly",
    "USS Gilligan", "USS Formoe", "USS Heyliger", "USS Edward H. Allen", "USS Tweedy", "USS Howard F. Clark",
    "USS Osberg", "USS Wagner", "USS Riley", "USS Leslie L. B. Knox", "USS McNulty", "USS Metivier"};
constexpr const char* kNames161[] = {"USS Rudderow", "USS Day", "USS Chaffee", "USS Hodges", "USS Riley",
    "USS Leslie L. B. Knox", "USS McNulty", "USS Metivier", "USS George A. Johnson", "USS Charles J. Kimmel",
    "USS Daniel A. Joy", "USS Lough", "USS Thomas F. Nickel", "USS Peiffer", "USS Tinsman", "USS DeLong",
    "USS Coates", "USS Eugene E. Elmore", "USS Holt", "USS Jobb"};
// 162: The Ukuru boats and the Hiburi boats built to the same simplified design.
constexpr const char* kNames162[] = {"Ukuru", "Okinawa", "Amami", "Aguni", "Shinnan", "Yaku", "Kume", "Ikuna",
    "Shiga", "Iō", "Habushi", "Mokuto", "Inagi", "Uku", "Chikubu", "Kozu", "Sakito", "Habuto", "Oga", "Hiburi",
    "Daitō", "Shōnan", "Hodaka", "Shisaka", "Kanawa", "Takane", "Ikara", "Otsu", "Tomoshiri"};
constexpr const char* kNames163[] = {"HMS Hollyhock", "HMS Freesia"};
// The same figures as the British Flower row (163), with later dates: in from November 1944, and
// still in service after that row ends in June 1946.
constexpr const char* kNames164[] = {"HMNZS Arabis", "HMNZS Arbutus"};
constexpr const char* kNames165[] = {"HMNZS Kiwi", "HMNZS Moa", "HMNZS Tui"};
constexpr const char* kNames166[] = {"USS Barnegat", "USS Biscayne", "USS Casco", "USS Mackinac",
    "USS Humboldt", "USS Matagorda", "USS Absecon", "USS Chincoteague", "USS Coos Bay", "USS Half Moon",
    "USS Mobjack", "USS Oyster Bay", "USS Rockaway", "USS San Pablo", "USS Unimak", "USS Yakutat",
    "USS Barataria", "USS Bering Strait", "USS Castle Rock", "USS Cook Inlet", "USS Corson", "USS Duxbury Bay",
    "USS Gardiners Bay", "USS Floyds Bay", "USS Greenwich Bay", "USS Onslow", "USS Orca"};
constexpr const char* kNames167[] = {"USS Charleston"};
// 168: Merchantmen armed as gunboats for the China coast, the rivers and the southern islands.
constexpr const char* kNames168[] = {"Aso Maru", "Hakkai Maru", "Hōzan Maru", "Kōshō Maru", "Shinkyō Maru",
    "Tomitsu Maru", "Seikai Maru", "Nikkai Maru", "Heijō Maru", "Kinshū Maru", "Hōkō Maru", "Manyō Maru",
    "Eifuku Maru", "Kōtoku Maru", "Kantō Maru", "Kōan Maru", "Tama Maru", "Chōsa Maru", "Fukuei Maru",
    "Peking Maru", "Shōkō Maru", "Hirotama Maru", "Busho Maru", "Hong Kong Maru", "Kaikō Maru", "Kazan Maru",
    "Taikō Maru", "Shinkō Maru", "Nankō Maru", "Kiso Maru", "Chōkō Maru", "Daigen Maru", "Delhi Maru",
    "Edo Maru", "Eiko Maru", "Fukuyama Maru", "Ganjitsu Maru", "Hakusan Maru", "Hino Maru", "Hōei Maru",
    "Ikuta Maru", "Kazuura Maru", "Keijin Maru", "Kenzan Maru", "Kiji Maru", "Kimishima Maru", "Kiyo Maru",
    "Kōei Maru", "Kōgyo Maru", "Manshū Maru", "Matsue Maru", "Meiji Maru", "Myōken Maru", "Nagata Maru",
    "Nampō Maru", "Nichiran Maru", "Nissho Maru", "Okitsu Maru", "Ōsaka Maru", "Rozan Maru", "Saiko Maru",
    "Seikyō Maru", "Shōei Maru", "Shōkei Maru", "Taian Maru", "Taizan Maru", "Takunan Maru", "Teiryū Maru",
    "Tenzan Maru", "Tokuyama Maru", "Tōyō Maru", "Tsingtao Maru", "Ume Maru", "Unkai Maru", "Wakatake Maru",
    "Yamabiko Maru", "Yōzan Maru", "Zuikō Maru", "Chōhakusan Maru", "Ebisu Maru", "Fuji Maru"};
// 169: Row 80 bears the same name; the orders of battle take this row by position.
constexpr const char* kNames169[] = {"CD-1", "CD-3", "CD-5", "CD-7", "CD-9", "CD-11", "CD-13", "CD-15",
    "CD-17", "CD-19", "CD-21", "CD-23", "CD-25", "CD-27", "CD-29", "CD-31", "CD-33", "CD-35", "CD-37", "CD-39",
    "CD-41", "CD-43", "CD-45", "CD-47", "CD-49", "CD-51", "CD-53", "CD-55", "CD-57", "CD-59", "CD-61", "CD-63",
    "CD-65", "CD-67", "CD-69", "CD-71", "CD-73", "CD-75", "CD-77", "CD-79", "CD-81", "CD-83", "CD-85", "CD-87",
    "CD-89", "CD-91", "CD-93", "CD-95", "CD-97", "CD-99", "CD-101", "CD-103", "CD-105", "CD-107", "CD-109"};
// The largest air group of the table: six squadrons of up to 18, or 108 aircraft. The row opens in
// September 1945 and closes in 1991, so a game that runs on past the war can still use it.
constexpr const char* kNames170[] = {"USS Midway", "USS Franklin D. Roosevelt", "USS Coral Sea"};
constexpr const char* kNames171[] = {"HMAS Yarra", "HMAS Swan", "HMAS Warrego"};
// 172: Asama was commissioned in 1899, before the first month counted here.
constexpr const char* kNames172[] = {"Asama", "Tokiwa"};
// The only Chinese row. It is out of service from September 1937, so a campaign that begins later
// has no warship class for that nation in this table.
constexpr const char* kNames173[] = {"Ning Hai", "Ping Hai"};
// Ships with the HMIS prefix are entered under N::BRITAIN here and in row 175, so a list by nation
// puts them with the Royal Navy. The prefix is just part of the text and has no effect on the
// nation.
constexpr const char* kNames174[] = {"HMIS Bengal", "HMIS Bombay", "HMIS Madras", "HMIS Punjab"};
constexpr const char* kNames175[] = {"HMIS Sutlej", "HMIS Jumna", "HMIS Cauvery", "HMIS Narbada"};
constexpr const char* kNames176[] = {"USS Commencement Bay", "USS Block Island", "USS Gilbert Islands",
    "USS Kula Gulf", "USS Cape Gloucester", "USS Salerno Bay", "USS Vella Gulf", "USS Siboney",
    "USS Puget Sound", "USS Rendova", "USS Bairoko", "USS Badoeng Strait", "USS Saidor", "USS Sicily"};
constexpr const char* kNames177[] = {"Shimushu", "Kunashiri", "Hachijō", "Ishigaki"};
constexpr const char* kNames178[] = {"USS Somers", "USS Warrington", "USS Sampson", "USS Davis", "USS Jouett"};
constexpr const char* kNames179[] = {"USS Porter", "USS Selfridge", "USS McDougal", "USS Winslow",
    "USS Phelps", "USS Clark", "USS Moffett", "USS Balch"};
constexpr const char* kNames180[] = {"Akitsu Maru", "Nigitsu Maru"};
constexpr const char* kNames181[] = {"HMS Nelson"};
constexpr const char* kNames182[] = {"HMS Queen Elizabeth", "HMS Valiant"};
// A gunboat with four 8-inch guns: 4 * 64 + 4 * 9 = 292. That is above many light cruisers, so a
// rule that takes gunboats as weak would fail for this row.
constexpr const char* kNames183[] = {"HTMS Sri Ayudhya", "HTMS Thonburi"};
constexpr const char* kNames184[] = {"HTMS Tachin", "HTMS Maeklong"};
constexpr const char* kNames185[] = {"Hai Wei"};
constexpr const char* kNames186[] = {"HTMS Rattanakosindra", "HTMS Sukhothai"};
constexpr const char* kNames187[] = {"HTMS Phra Ruang"};
constexpr const char* kNames188[] = {"USS Cimarron", "USS Neosho", "USS Platte", "USS Sabine", "USS Salamonie",
    "USS Kaskaskia", "USS Guadalupe", "USS Chikaskia", "USS Aucilla", "USS Marias", "USS Manatee",
    "USS Mississinewa", "USS Taluga", "USS Chipola", "USS Tolovana", "USS Ashtabula", "USS Caliente",
    "USS Cacapon", "USS Caney", "USS Chicopee", "USS Housatonic", "USS Kankakee", "USS Kennebec",
    "USS Merrimack", "USS Winooski", "USS Mattaponi", "USS Monongahela", "USS Tappahannock", "USS Patuxent",
    "USS Neches"};
constexpr const char* kNames189[] = {"Kyokutō Maru", "Shinkoku Maru", "Kokuyō Maru", "Kenyō Maru", "Tōhō Maru",
    "Nippon Maru", "Akebono Maru", "Teiyō Maru", "Nichiei Maru", "Kyokuyō Maru", "Hōyō Maru", "Kōkyō Maru",
    "Genyō Maru", "Nisshin Maru", "Ryōei Maru", "Azusa Maru", "Ōmurosan Maru", "Tatekawa Maru", "Hishi Maru"};
// The Ondo ships of row 229 have the same speed, tonnage, guns, dates and crew as this row; only
// label and pool differ. A change to one is normally wanted in both.
constexpr const char* kNames190[] = {"Notoro", "Shiretoko", "Erimo", "Sata", "Tsurumi", "Shiriya", "Iro"};
constexpr const char* kNames191[] = {"HMS Flying Fox", "HMS Sir Bevis", "HMS Sir Hugo"};
constexpr const char* kNames192[] = {"HMAS Moresby"};
// 193: Raw month numbers: in service from month 250 on, with no end.
constexpr const char* kNames193[] = {"U-511", "U-200", "U-168", "U-181", "U-183", "U-188", "U-196", "U-198",
    "U-532", "U-533", "U-537", "U-862", "U-863", "U-843", "U-861", "U-859", "U-860", "U-848", "U-849", "U-850",
    "U-510", "U-516", "U-506", "U-509", "U-514", "U-177", "U-178", "U-179", "U-180", "U-182", "U-195", "U-197",
    "U-219", "U-1062", "U-871", "U-866", "U-864", "U-845", "U-847", "U-852"};
// Row 198 has the same label, team, nation and hull class as this row, No. 1-Class patrol boats of
// Japan. Tonnage and dates differ, 1290 tons here and 1800 there, but among the identifying fields
// nothing does, so the two can be told apart only by position.
constexpr const char* kNames194[] = {"Patrol Boat No. 1", "Patrol Boat No. 2"};
constexpr const char* kNames195[] = {"Patrol Boat No. 31", "Patrol Boat No. 32", "Patrol Boat No. 33",
    "Patrol Boat No. 34", "Patrol Boat No. 35", "Patrol Boat No. 36", "Patrol Boat No. 37",
    "Patrol Boat No. 38", "Patrol Boat No. 39", "Patrol Boat No. 46"};
constexpr const char* kNames196[] = {"Shirataka"};
// The guns are 2x40mm, which count only 4.96, yet the ship carries 360 mines. Judged by gun power
// alone this row would look almost worthless.
constexpr const char* kNames197[] = {"Hatsutaka", "Aotaka", "Wakataka"};
// 198: The fast transports, numbered one to twenty-one.
constexpr const char* kNames198[] = {"T-1", "T-2", "T-3", "T-4", "T-5", "T-6", "T-7", "T-8", "T-9", "T-10",
    "T-11", "T-12", "T-13", "T-14", "T-15", "T-16", "T-17", "T-18", "T-19", "T-20", "T-21"};
constexpr const char* kNames199[] = {"W-1", "W-2", "W-3", "W-4", "W-5", "W-6"};
constexpr const char* kNames200[] = {"W-13", "W-14", "W-15", "W-16", "W-17", "W-18"};
constexpr const char* kNames201[] = {"W-7", "W-8", "W-9", "W-10", "W-11", "W-12"};
constexpr const char* kNames202[] = {"W-19", "W-20", "W-21", "W-22", "W-23", "W-24", "W-25", "W-26", "W-27",
    "W-28", "W-29", "W-30", "W-33", "W-34", "W-38", "W-39", "W-41"};
constexpr const char* kNames203[] = {"Yakumo"};
constexpr const char* kNames204[] = {"Leningrad", "Moskva", "Kharkov", "Minsk", "Baku", "Tbilisi"};
// 205: " L-8" keeps its leading space.
constexpr const char* kNames205[] = {"L-7", " L-8", "L-9", "L-10", "L-11", "L-12", "L-13", "L-14", "L-15",
    "L-16", "L-17", "L-18", "L-19"};
// 4 * 64 + 14 * 36 = 256 + 504 = 760, as in the Asama row (172). These old ships top some modern
// heavy cruisers in this figure because it ignores age and speed; 20.75 knots tells the other
// half.
constexpr const char* kNames206[] = {"Izumo", "Iwate"};
// 2 * 121 + 4 * 34.81 = 242 + 139.24 = 381.24, the highest gun power of any gunboat row.
constexpr const char* kNames207[] = {"HNLMS Soerabaja"};
// Marne is on both sides: here under Vichy France for the Axis, and in row 256 under France for
// the Allies. The two rows overlap in time until April 1945, so the name and even the class label
// do not tell the team; that must come from the row.
constexpr const char* kNames208[] = {"Marne"};
constexpr const char* kNames209[] = {"Tahure"};
// The pool of row 258 holds the same two names for the Allied side. A change to the spelling here
// has to be repeated there, or the same ship gets two names.
constexpr const char* kNames210[] = {"Amiral Charner", "Dumont d'Urville"};
// 8 * 37.21 = 297.68. The Axis row starts in September 1940 and its Allied twin, row 259, in July
// 1943, each with a different ship.
constexpr const char* kNames211[] = {"Lamotte-Picquet"};
constexpr const char* kNames212[] = {"Eijō Maru", "Tenyō Maru"};
constexpr const char* kNames213[] = {"Itsukushima"};
// 214: The three Natsushima boats and the later island-named boats built to their lines.
constexpr const char* kNames214[] = {"Natsushima", "Nasami", "Sarushima", "Tsurushima", "Yurishima",
    "Kurokamishima", "Ōshima", "Nuwashima", "Tateishi", "Yoshima"};
constexpr const char* kNames215[] = {"Sokuten", "Shirakami", "Naryū", "Ukishima", "Kyōsai", "Entō", "Kurokami",
    "Ashizaki", "Washizaki", "Hōkizaki", "Katashima", "Ninoshima", "Kuroshima", "Enoshima"};
constexpr const char* kNames216[] = {"Tatsumiya Maru", "Tatsuharu Maru"};
// The names of rows 217 to 222 are written without the USS prefix of the other US pools. Built()
// copies names as they stand and adds no prefix, so "Salmon" is the full name, and a comparison
// has to use it in that form.
constexpr const char* kNames217[] = {"Salmon", "Seal", "Skipjack", "Snapper", "Stingray", "Sturgeon"};
constexpr const char* kNames218[] = {"Barracuda", "Bass", "Bonita"};
// 219: "Argonaut " keeps its trailing space.
constexpr const char* kNames219[] = {"Argonaut "};
// Two 6-inch guns count 2 * 36 = 72, the most of any US submarine row together with Argonaut's,
// against 9 for the usual single 3-inch gun.
constexpr const char* kNames220[] = {"Narwhal", "Nautilus"};
constexpr const char* kNames221[] = {"Dolphin"};
constexpr const char* kNames222[] = {"Cachalot", "Cuttlefish"};
constexpr const char* kNames223[] = {"Hashima", "Tsuwa", "Kuwashima", "Iwashima"};
constexpr const char* kNames224[] = {"Kamishima"};
constexpr const char* kNames225[] = {"Hirashima", "Ōtate", "Kyōnan", "Nuwajima", "Maeshima", "Tokiwajima",
    "Yuri", "Shirashima", "Ōkino"};
constexpr const char* kNames226[] = {"Ajiro"};
constexpr const char* kNames227[] = {"Tsubame", "Kamome"};
// 228: Netlayers and small minelayers of the coastal defence districts.
constexpr const char* kNames228[] = {"Toshima", "Tsurumi Maru", "Kōri", "Kishima", "Mutsure Maru", "Ōnagi",
    "Hōsei", "Kōkō", "Hamanaka", "Ōkuno", "Kanjima"};
constexpr const char* kNames229[] = {"Ondo", "Hayatomo", "Naruto"};
constexpr const char* kNames230[] = {"Kazahaya"};
constexpr const char* kNames231[] = {"Hario"};
constexpr const char* kNames232[] = {"Tōa Maru", "Tōei Maru"};
constexpr const char* kNames233[] = {"Wa-1", "Wa-2", "Wa-3", "Wa-4", "Wa-5", "Wa-6", "Wa-7", "Wa-8", "Wa-9",
    "Wa-10", "Wa-11", "Wa-12", "Wa-13", "Wa-14", "Wa-15", "Wa-16", "Wa-17", "Wa-18", "Wa-19", "Wa-20", "Wa-21",
    "Wa-22"};
constexpr const char* kNames234[] = {"USS Auk", "USS Broadbill", "USS Chickadee", "USS Nuthatch",
    "USS Pheasant", "USS Sheldrake", "USS Skylark", "USS Starling", "USS Swallow", "USS Heed", "USS Herald",
    "USS Motive", "USS Oracle", "USS Pilot", "USS Pioneer", "USS Portent", "USS Prevail", "USS Pursuit",
    "USS Requisite", "USS Revenge", "USS Sage", "USS Seer", "USS Sentry", "USS Spear", "USS Staff",
    "USS Steady", "USS Sustain", "USS Sway", "USS Swerve", "USS Swift", "USS Symbol", "USS Threat", "USS Tide"};
// 235: Raw month numbers: in service from month 0 on, with no end.
constexpr const char* kNames235[] = {"Le Triomphant"};
// 236: Row 168 bears the same name; the orders of battle take this row by position.
constexpr const char* kNames236[] = {"Thor", "Michel"};
// 2 * 16 + 9 = 41. The load of 423 mines is the largest on the Allied side; only the Japanese rows
// 213 and 216 carry more.
constexpr const char* kNames237[] = {"HMAS Bungaree"};
constexpr const char* kNames238[] = {"Krakatau"};
constexpr const char* kNames239[] = {"Prins van Oranje", "Gouden Leeuw"};
// The longest pool of the table, 250 numbered boats. They are written out as literals like the
// other names, so that this pool has the same form as the rest and needs no special case in
// Built().
constexpr const char* kNames240[] = {"No. 1", "No. 2", "No. 3", "No. 4", "No. 5", "No. 6", "No. 7", "No. 8",
    "No. 9", "No. 10", "No. 11", "No. 12", "No. 13", "No. 14", "No. 15", "No. 16", "No. 17", "No. 18",
    "No. 19", "No. 20", "No. 21", "No. 22", "No. 23", "No. 24", "No. 25", "No. 26", "No. 27", "No. 28",
    "No. 29", "No. 30", "No. 31", "No. 32", "No. 33", "No. 34", "No. 35", "No. 36", "No. 37", "No. 38",
    "No. 39", "No. 40", "No. 41", "No. 42", "No. 43", "No. 44", "No. 45", "No. 46", "No. 47", "No. 48",
    "No. 49", "No. 50", "No. 51", "No. 52", "No. 53", "No. 54", "No. 55", "No. 56", "No. 57", "No. 58",
    "No. 59", "No. 60", "No. 61", "No. 62", "No. 63", "No. 64", "No. 65", "No. 66", "No. 67", "No. 68",
    "No. 69", "No. 70", "No. 71", "No. 72", "No. 73", "No. 74", "No. 75", "No. 76", "No. 77", "No. 78",
    "No. 79", "No. 80", "No. 81", "No. 82", "No. 83", "No. 84", "No. 85", "No. 86", "No. 87", "No. 88",
    "No. 89", "No. 90", "No. 91", "No. 92", "No. 93", "No. 94", "No. 95", "No. 96", "No. 97", "No. 98",
    "No. 99", "No. 100", "No. 101", "No. 102", "No. 103", "No. 104", "No. 105", "No. 106", "No. 107",
    "No. 108", "No. 109", "No. 110", "No. 111", "No. 112", "No. 113", "No. 114", "No. 115", "No. 116",
    "No. 117", "No. 118", "No. 119", "No. 120", "No. 121", "No. 122", "No. 123", "No. 124", "No. 125",
    "No. 126", "No. 127", "No. 128", "No. 129", "No. 130", "No. 131", "No. 132", "No. 133", "No. 134",
    "No. 135", "No. 136", "No. 137", "No. 138", "No. 139", "No. 140", "No. 141", "No. 142", "No. 143",
    "No. 144", "No. 145", "No. 146", "No. 147", "No. 148", "No. 149", "No. 150", "No. 151", "No. 152",
    "No. 153", "No. 154", "No. 155", "No. 156", "No. 157", "No. 158", "No. 159", "No. 160", "No. 161",
    "No. 162", "No. 163", "No. 164", "No. 165", "No. 166", "No. 167", "No. 168", "No. 169", "No. 170",
    "No. 171", "No. 172", "No. 173", "No. 174", "No. 175", "No. 176", "No. 177", "No. 178", "No. 179",
    "No. 180", "No. 181", "No. 182", "No. 183", "No. 184", "No. 185", "No. 186", "No. 187", "No. 188",
    "No. 189", "No. 190", "No. 191", "No. 192", "No. 193", "No. 194", "No. 195", "No. 196", "No. 197",
    "No. 198", "No. 199", "No. 200", "No. 201", "No. 202", "No. 203", "No. 204", "No. 205", "No. 206",
    "No. 207", "No. 208", "No. 209", "No. 210", "No. 211", "No. 212", "No. 213", "No. 214", "No. 215",
    "No. 216", "No. 217", "No. 218", "No. 219", "No. 220", "No. 221", "No. 222", "No. 223", "No. 224",
    "No. 225", "No. 226", "No. 227", "No. 228", "No. 229", "No. 230", "No. 231", "No. 232", "No. 233",
    "No. 234", "No. 235", "No. 236", "No. 237", "No. 238", "No. 239", "No. 240", "No. 241", "No. 242",
    "No. 243", "No. 244", "No. 245", "No. 246", "No. 247", "No. 248", "No. 249", "No. 250"};
constexpr const char* kNames241[] = {"HMAS Adelaide"};
constexpr const char* kNames242[] = {"ARM Guanajuato", "ARM Potosí", "ARM Querétaro"};
constexpr const char* kNames243[] = {"ARM Durango"};
constexpr const char* kNames244[] = {"HTMS Matchanu", "HTMS Wilun", "HTMS Sinsamut", "HTMS Phlai Chumphon"};
constexpr const char* kNames245[] = {"HTMS Tiew Uthok"};
// The Kantang ships of row 263 have the same speed, tonnage, guns, tubes, dates and crew. The
// classes differ in label and pool only, so keep their figures in step.
constexpr const char* kNames246[] = {"HTMS Trad", "HTMS Phuket", "HTMS Pattani", "HTMS Surasdra",
    "HTMS Chandhaburi", "HTMS Rayong", "HTMS Chumphon", "HTMS Chonburi", "HTMS Songkhla"};
// 247: Its first month comes after its last, so it is never in service by the date test.
constexpr const char* kNames247[] = {"Ikoma", "Kurama"};
// 248: The conversion was never finished; its figures are those of the design.
constexpr const char* kNames248[] = {"Ibuki"};
// These nine ships are also in the pool of row 35. The figures are those of that row except for
// the torpedoes, 0 instead of 120, and the role. The rows overlap from November 1940, so the same
// name can stand for a destroyer or a minesweeper.
constexpr const char* kNames249[] = {"USS Chandler", "USS Southard", "USS Hovey", "USS Long", "USS Hopkins",
    "USS Zane", "USS Trever", "USS Wasmuth", "USS Perry"};
// Again nine names from the pool of row 35, here with the Wickes tonnage of 1247 instead of 1308.
// As minesweepers they have no torpedoes but keep the anti-submarine value of 80.
constexpr const char* kNames250[] = {"USS Dorsey", "USS Lamberton", "USS Boggs", "USS Elliot", "USS Palmer",
    "USS Hogan", "USS Howard", "USS Stansbury", "USS Hamilton"};
// Has the six 5-inch guns of the Sumner row (75), hence 150, with 80 mines in place of the
// torpedoes. Gwin and Aaron Ward are names of row 31 as well.
constexpr const char* kNames251[] = {"USS Robert H. Smith", "USS Thomas E. Fraser", "USS Shannon",
    "USS Harry F. Bauer", "USS Adams", "USS Tolman", "USS Henry A. Wiley", "USS Shea", "USS J. William Ditter",
    "USS Lindsey", "USS Gwin", "USS Aaron Ward"};
// Sixteen 25 mm guns: 25 / 25.4 squared is 0.969, and 16 times that is 15.5. The row lasts from
// January to February 1945, two months.
constexpr const char* kNames252[] = {"Yamashio Maru"};
constexpr const char* kNames253[] = {"Kumano Maru"};
// Both ships are also destroyers in row 35. As minelayers they trade the twelve torpedo tubes for
// 80 mines, and the anti-submarine value drops from 80 to 40.
constexpr const char* kNames254[] = {"USS Tracy", "USS Preble"};
constexpr const char* kNames255[] = {"USS Gamble", "USS Breese", "USS Ramsay", "USS Montgomery"};
constexpr const char* kNames256[] = {"Marne"};
constexpr const char* kNames257[] = {"Amiens"};
constexpr const char* kNames258[] = {"Amiral Charner", "Dumont d'Urville"};
constexpr const char* kNames259[] = {"Duguay-Trouin"};
constexpr const char* kNames260[] = {"Shun Tien", "Yang Min"};
constexpr const char* kNames261[] = {"Chin Yen", "Li Sui"};
constexpr const char* kNames262[] = {"Hai Feng", "Hai Lung"};
constexpr const char* kNames263[] = {"HTMS Kantang", "HTMS Klongyai", "HTMS Takbai", "HTMS Khamronsin"};
constexpr const char* kNames264[] = {"HTMS Bangrachan", "HTMS Nongsarai"};
constexpr const char* kNames265[] = {"Shimane Maru", "Ōtakisan Maru"};
constexpr const char* kNames266[] = {"Aikoku Maru", "Hōkoku Maru", "Gokoku Maru"};
// Four 5.9-inch guns make 4 * 34.81 = 139.24. The raiders of rows 269 to 273 have the same guns
// and value and differ in speed, tonnage or dates.
constexpr const char* kNames267[] = {"Akagi Maru", "Asaka Maru", "Awata Maru"};
constexpr const char* kNames268[] = {"Bangkok Maru", "Saigon Maru"};
constexpr const char* kNames269[] = {"Kinjosan Maru"};
constexpr const char* kNames270[] = {"Kiyosumi Maru"};
constexpr const char* kNames271[] = {"Kongō Maru"};
constexpr const char* kNames272[] = {"Noshiro Maru"};
constexpr const char* kNames273[] = {"Kinryū Maru"};
constexpr const char* kNames274[] = {"Ukishima Maru"};
// 2 * 84.64 + 4 * 22.09 = 169.28 + 88.36 = 257.64, about a tenth of a modern battleship's figure
// although the hull class is the same. The row closes in January 1938, so it plays no part in a
// later start.
constexpr const char* kNames275[] = {"ARM Anáhuac"};
constexpr const char* kNames276[] = {"G20", "G21", "G22", "G23", "G24", "G25", "G26", "G27", "G28", "G29"};
constexpr const char* kNames277[] = {"Kamoi"};
constexpr const char* kNames278[] = {"Etorofu", "Matsuwa", "Sado", "Oki", "Mutsure", "Iki", "Tsushima",
    "Wakamiya", "Hirado", "Fukae", "Amakusa", "Manju", "Kanju", "Kasado"};
// 279: Hulls never finished; in service only from the end of the war.
constexpr const char* kNames279[] = {"Kasagi", "Aso"};
// 280: Hulls left unfinished at the surrender; values of the Tachibana boats that were finished (row 109).
constexpr const char* kNames280[] = {"Yaezakura", "Yadake", "Kuzu", "Azusa", "Tochi", "Sakaki", "Kigiku",
    "Hatsugiku", "Akane"};
// The only row of Canada. Its figures are those of the British Fiji row (65) apart from the speed,
// 32.0 knots against 32.25, and it enters service in March 1945.
constexpr const char* kNames281[] = {"HMCS Uganda"};

// Index, name, team, nation, class, speed (knots), displacement (tons), gun power,
// armament, torpedo (10 per tube), AA, ASW, submarine, squadrons carried, first month in
// service, first month out of service, crew, ship names, fixed aircraft row, mines,
// midget submarines, largest squadron aboard. The order is the save-file identity.
constexpr ClassRow kRows[ShipDictionary::Table::Length] = {
    {0, "GenericShip", AXIS, N::GENERIC, DESTROYER, 20.0f, 1200.0f, 32.0f, "2x4\"", 0.0f, 10.0f, 100.0f, false, 0, Cal(5, 1901), Cal(1, 2001), 100, Names(kNames000), -1, 0, 0, 18},
    {1, "Fubuki-Class", AXIS, N::JAPAN, DESTROYER, 38.0f, 2090.0f, 150.0f, "6x5\"", 90.0f, 12.0f, 90.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 219, Names(kNames001), -1, 0, 0, 18},
    {2, "Omaha-Class", ALLIED, N::US, LIGHT_CRUISER, 35.0f, 7050.0f, 468.0f, "12x6\", 4x3\"", 60.0f, 40.0f, 0.0f, false, 0, Cal(5, 1935), Cal(7, 1942), 458, Names(kNames002), -1, 0, 0, 18},
    {3, "Sendai-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 35.3f, 7100.0f, 211.75f, "7x5.5\"", 80.0f, 20.0f, 20.0f, false, 0, Cal(4, 1924), Cal(3, 1944), 452, Names(kNames003), -1, 0, 0, 18},
    {4, "Mogami-Class", AXIS, N::JAPAN, CRUISER, 37.0f, 13660.0f, 860.0f, "10x8\", 8x5\", 4x40mm", 120.0f, 60.0f, 0.0f, false, 1, Cal(5, 1935), Cal(11, 1944), 850, Names(kNames004), 138, 0, 0, 3},
    {5, "Mahan-Class", ALLIED, N::US, DESTROYER, 36.5f, 2103.0f, 125.0f, "5x5\"", 120.0f, 30.0f, 150.0f, false, 0, Cal(9, 1936), Cal(12, 1945), 158, Names(kNames005), -1, 0, 0, 18},
    {6, "Fusō-Class", AXIS, N::JAPAN, BATTLESHIP, 24.7f, 39154.0f, 2856.0f, "12x14\", 14x6\"", 0.0f, 60.0f, 0.0f, false, 1, Cal(11, 1915), Cal(11, 1944), 1396, Names(kNames006), 153, 0, 0, 3},
    {7, "New Orleans-Class", ALLIED, N::US, CRUISER, 32.7f, 10110.0f, 776.0f, "9x8\", 8x5\"", 0.0f, 80.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 708, Names(kNames007), 158, 0, 0, 4},
    {8, "Yorktown-Class", ALLIED, N::US, CARRIER, 32.5f, 20100.0f, 200.0f, "8x5\"", 0.0f, 150.0f, 0.0f, false, 5, Cal(5, 1935), Cal(1, 1943), 2217, Names(kNames008), -1, 0, 0, 18},
    {9, "Shōkaku-Class", AXIS, N::JAPAN, CARRIER, 34.2f, 29800.0f, 100.0f, "4x5\"", 0.0f, 208.0f, 0.0f, false, 4, Cal(5, 1935), Cal(10, 1944), 1660, Names(kNames009), -1, 0, 0, 18},
    {10, "Zuihō-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 28.0f, 11443.0f, 100.0f, "4x5\"", 0.0f, 112.0f, 0.0f, false, 2, Cal(5, 1935), Cal(10, 1944), 785, Names(kNames010), -1, 0, 0, 15},
    {11, "King George V-Class", ALLIED, N::BRITAIN, BATTLESHIP, 28.3f, 43786.0f, 2433.0f, "10x14\", 16x5.25\"", 0.0f, 256.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 1422, Names(kNames011), 231, 0, 0, 18},
    {12, "Renown-Class", ALLIED, N::BRITAIN, BATTLECRUISER, 31.5f, 36660.0f, 1688.0f, "6x15\", 20x4\", 2x3\"", 20.0f, 80.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 953, Names(kNames012), -1, 0, 0, 18},
    {13, "E-Class", ALLIED, N::BRITAIN, DESTROYER, 35.5f, 1940.0f, 88.36f, "4x4.7\"", 80.0f, 10.0f, 60.0f, false, 0, Cal(5, 1935), Cal(3, 1942), 145, Names(kNames013), -1, 0, 0, 18},
    {14, "P-Class", ALLIED, N::BRITAIN, DESTROYER, 36.75f, 2250.0f, 80.0f, "5x4\"", 40.0f, 30.0f, 120.0f, false, 0, Cal(10, 1941), Cal(5, 1950), 176, Names(kNames014), -1, 0, 0, 18},
    {15, "V-Class", ALLIED, N::AUSTRALIA, DESTROYER, 34.0f, 1490.0f, 64.0f, "4x4\"", 60.0f, 8.0f, 60.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 127, Names(kNames015), -1, 0, 0, 18},
    {16, "London-Class", ALLIED, N::BRITAIN, CRUISER, 32.0f, 13540.0f, 640.0f, "8x8\", 8x4\"", 80.0f, 40.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 784, Names(kNames016), -1, 0, 0, 18},
    {17, "County-Class", ALLIED, N::AUSTRALIA, CRUISER, 31.5f, 13630.0f, 576.0f, "8x8\", 4x4\"", 80.0f, 36.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 710, Names(kNames017), -1, 0, 0, 18},
    {18, "Admiralen-Class", ALLIED, N::DUTCH, DESTROYER, 36.0f, 1640.0f, 88.36f, "4x4.7\"", 60.0f, 10.0f, 50.0f, false, 0, Cal(5, 1935), Cal(3, 1942), 129, Names(kNames018), -1, 0, 0, 18},
    {19, "Colorado-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 32600.0f, 2348.0f, "8x16\", 12x5\"", 0.0f, 120.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 1080, Names(kNames019), 158, 0, 0, 3},
    {20, "Fletcher-Class", ALLIED, N::US, DESTROYER, 36.5f, 2050.0f, 173.0f, "5x5\", 6x40mm, 7x20mm", 100.0f, 90.0f, 260.0f, false, 0, Cal(7, 1942), Cal(5, 1950), 329, Names(kNames020), -1, 0, 0, 18},
    {21, "Akizuki-Class", AXIS, N::JAPAN, DESTROYER, 33.0f, 3700.0f, 121.68f, "8x3.9\"", 40.0f, 150.0f, 100.0f, false, 0, Cal(6, 1942), Cal(9, 1945), 300, Names(kNames021), -1, 0, 0, 18},
    {22, "Yamato-Class", AXIS, N::JAPAN, BATTLESHIP, 27.5f, 73000.0f, 3696.0f, "9x18\", 12x6\", 12x5\"", 0.0f, 210.0f, 0.0f, false, 1, Cal(1, 1942), Cal(5, 1950), 2767, Names(kNames022), 153, 0, 0, 6},
    {23, "Casablanca-Class", ALLIED, N::US, ESCORT_CARRIER, 20.0f, 8319.0f, 105.0f, "1x5\", 16x40mm", 0.0f, 128.0f, 0.0f, false, 3, Cal(6, 1943), Cal(5, 1950), 916, Names(kNames023), -1, 0, 0, 9},
    {24, "Gato-Class", ALLIED, N::US, SUBMARINE, 21.0f, 1525.0f, 9.0f, "1x3\"", 100.0f, 15.0f, 0.0f, true, 0, Cal(12, 1941), Cal(5, 1950), 60, Names(kNames024), -1, 40, 0, 18},
    {25, "Type B", AXIS, N::JAPAN, SUBMARINE, 23.6f, 3654.0f, 30.25f, "1x5.5\"", 60.0f, 10.0f, 0.0f, true, 0, Cal(9, 1940), Cal(9, 1945), 94, Names(kNames025), -1, 0, 0, 18},
    {26, "Takao-Class", AXIS, N::JAPAN, CRUISER, 35.5f, 15781.0f, 728.36f, "10x8\", 4x4.7\"", 160.0f, 60.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 773, Names(kNames026), 138, 0, 0, 3},
    {27, "South Dakota-Class", ALLIED, N::US, BATTLESHIP, 27.5f, 44519.0f, 2804.0f, "9x16\", 20x5\"", 0.0f, 300.0f, 0.0f, false, 1, Cal(3, 1942), Cal(1, 1947), 1793, Names(kNames027), 158, 0, 0, 3},
    {28, "Cleveland-Class", ALLIED, N::US, LIGHT_CRUISER, 32.5f, 14131.0f, 732.0f, "12x6\", 12x5\"", 0.0f, 200.0f, 0.0f, false, 0, Cal(6, 1942), Cal(5, 1950), 1255, Names(kNames028), -1, 0, 0, 18},
    {29, "Tribal-Class", ALLIED, N::AUSTRALIA, DESTROYER, 36.0f, 2519.0f, 164.54f, "6x4.7\", 2x4\"", 40.0f, 30.0f, 120.0f, false, 0, Cal(3, 1942), Cal(5, 1950), 250, Names(kNames029), -1, 0, 0, 18},
    {30, "Yūgumo-Class", AXIS, N::JAPAN, DESTROYER, 35.0f, 2520.0f, 150.0f, "6x5\"", 80.0f, 20.0f, 90.0f, false, 0, Cal(12, 1941), Cal(1, 1945), 228, Names(kNames030), -1, 0, 0, 18},
    {31, "Benson-Class", ALLIED, N::US, DESTROYER, 37.5f, 2395.0f, 125.0f, "5x5\"", 100.0f, 40.0f, 180.0f, false, 0, Cal(7, 1940), Cal(5, 1950), 208, Names(kNames031), -1, 0, 0, 18},
    {32, "Sydney-Class", ALLIED, N::AUSTRALIA, LIGHT_CRUISER, 32.5f, 8940.0f, 352.0f, "8x6\", 4x4\"", 80.0f, 30.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 570, Names(kNames032), -1, 0, 0, 18},
    {33, "Kagerō-Class", AXIS, N::JAPAN, DESTROYER, 35.0f, 2490.0f, 150.0f, "6x5\"", 80.0f, 16.0f, 90.0f, false, 0, Cal(1, 1939), Cal(9, 1945), 240, Names(kNames033), -1, 0, 0, 18},
    {34, "Kongō-Class", AXIS, N::JAPAN, BATTLESHIP, 30.0f, 36600.0f, 2072.0f, "8x14\", 14x6\"", 0.0f, 90.0f, 0.0f, false, 1, Cal(8, 1913), Cal(8, 1945), 1360, Names(kNames034), 153, 0, 0, 3},
    {35, "Clemson-Class", ALLIED, N::US, DESTROYER, 35.0f, 1308.0f, 64.0f, "4x4\"", 120.0f, 10.0f, 80.0f, false, 0, Cal(5, 1935), Cal(12, 1945), 122, Names(kNames035), -1, 0, 0, 18},
    {36, "Java-Class", ALLIED, N::DUTCH, LIGHT_CRUISER, 31.0f, 8087.0f, 348.1f, "10x5.9\"", 0.0f, 20.0f, 0.0f, false, 0, Cal(5, 1925), Cal(3, 1942), 526, Names(kNames036), -1, 0, 0, 18},
    {37, "Essex-Class", ALLIED, N::US, CARRIER, 33.0f, 36380.0f, 300.0f, "12x5\"", 0.0f, 300.0f, 0.0f, false, 5, Cal(12, 1942), Cal(5, 1950), 2600, Names(kNames037), -1, 0, 0, 18},
    {38, "Iowa-Class", ALLIED, N::US, BATTLESHIP, 33.0f, 57540.0f, 2804.0f, "9x16\", 20x5\"", 0.0f, 340.0f, 0.0f, false, 1, Cal(2, 1943), Cal(5, 1950), 2788, Names(kNames038), 158, 0, 0, 3},
    {39, "K VIII-Class", ALLIED, N::DUTCH, SUBMARINE, 15.0f, 810.0f, 12.25f, "1x3.5\"", 40.0f, 2.0f, 0.0f, true, 0, Cal(3, 1922), Cal(3, 1942), 31, Names(kNames039), -1, 0, 0, 18},
    {40, "Tennessee-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 32300.0f, 2702.0f, "12x14\", 14x5\"", 0.0f, 100.0f, 0.0f, false, 1, Cal(6, 1920), Cal(2, 1947), 1083, Names(kNames040), 158, 0, 0, 3},
    {41, "Leander-Class", ALLIED, N::NEW_ZEALAND, LIGHT_CRUISER, 32.5f, 9740.0f, 352.0f, "8x6\", 4x4\"", 80.0f, 30.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 570, Names(kNames041), -1, 0, 0, 18},
    {42, "Kuma-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 36.0f, 5870.0f, 211.75f, "7x5.5\"", 80.0f, 20.0f, 20.0f, false, 0, Cal(8, 1920), Cal(11, 1944), 450, Names(kNames042), -1, 48, 0, 18},
    {43, "Illustrious-Class", ALLIED, N::BRITAIN, CARRIER, 30.5f, 28600.0f, 324.0f, "16x4.5\"", 0.0f, 200.0f, 0.0f, false, 3, Cal(5, 1940), Cal(5, 1950), 1229, Names(kNames043), -1, 0, 0, 18},
    {44, "Mutsuki-Class", AXIS, N::JAPAN, DESTROYER, 37.25f, 1800.0f, 88.36f, "4x4.7\"", 60.0f, 10.0f, 60.0f, false, 0, Cal(3, 1926), Cal(1, 1945), 150, Names(kNames044), -1, 16, 0, 18},
    {45, "Lexington-Class", ALLIED, N::US, CARRIER, 33.25f, 43054.0f, 300.0f, "12x5\"", 0.0f, 180.0f, 0.0f, false, 4, Cal(12, 1927), Cal(8, 1946), 2791, Names(kNames045), -1, 0, 0, 18},
    {46, "Akagi-Class", AXIS, N::JAPAN, CARRIER, 31.5f, 41300.0f, 649.08f, "6x8\", 12x4.7\"", 0.0f, 80.0f, 0.0f, false, 4, Cal(3, 1927), Cal(7, 1942), 2000, Names(kNames046), -1, 0, 0, 18},
    {47, "Agano-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 35.0f, 8534.0f, 208.86f, "6x5.9\"", 80.0f, 60.0f, 40.0f, false, 0, Cal(10, 1942), Cal(9, 1945), 730, Names(kNames047), -1, 0, 0, 18},
    {48, "Balao-Class", ALLIED, N::US, SUBMARINE, 20.25f, 2424.0f, 25.0f, "1x5\"", 100.0f, 20.0f, 0.0f, true, 0, Cal(2, 1943), Cal(5, 1950), 80, Names(kNames048), -1, 0, 0, 18},
    {49, "S-Class", ALLIED, N::US, SUBMARINE, 14.5f, 1062.0f, 16.0f, "1x4\"", 40.0f, 2.0f, 0.0f, true, 0, Cal(1, 1923), Cal(12, 1945), 42, Names(kNames049), -1, 0, 0, 18},
    {50, "Kaichū VII-Class", AXIS, N::JAPAN, SUBMARINE, 19.8f, 1447.0f, 9.0f, "1x3\"", 40.0f, 10.0f, 0.0f, true, 0, Cal(3, 1943), Cal(9, 1945), 61, Names(kNames050), -1, 0, 0, 18},
    {51, "Soryū-Class", AXIS, N::JAPAN, CARRIER, 34.5f, 19800.0f, 300.0f, "12x5\"", 0.0f, 100.0f, 0.0f, false, 3, Cal(1, 1937), Cal(7, 1942), 1100, Names(kNames051), -1, 0, 0, 18},
    {52, "Sims-Class", ALLIED, N::US, DESTROYER, 35.0f, 2313.0f, 125.0f, "5x5\"", 80.0f, 25.0f, 150.0f, false, 0, Cal(8, 1939), Cal(10, 1946), 192, Names(kNames052), -1, 0, 0, 18},
    {53, "Tribal-Class", ALLIED, N::BRITAIN, DESTROYER, 36.0f, 2519.0f, 176.72f, "8x4.7\"", 40.0f, 20.0f, 120.0f, false, 0, Cal(5, 1938), Cal(5, 1950), 219, Names(kNames053), -1, 0, 0, 18},
    {54, "Katori-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 18.0f, 6180.0f, 171.0f, "4x5.5\", 2x5\"", 40.0f, 20.0f, 30.0f, false, 0, Cal(4, 1940), Cal(9, 1945), 315, Names(kNames054), -1, 0, 0, 18},
    {55, "Nagara-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 36.0f, 5570.0f, 211.75f, "7x5.5\"", 80.0f, 20.0f, 30.0f, false, 0, Cal(4, 1922), Cal(5, 1945), 450, Names(kNames055), -1, 0, 0, 18},
    {56, "Akatsuki-Class", AXIS, N::JAPAN, DESTROYER, 38.0f, 2090.0f, 150.0f, "6x5\"", 90.0f, 12.0f, 90.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 219, Names(kNames056), -1, 0, 0, 18},
    {57, "Asashio-Class", AXIS, N::JAPAN, DESTROYER, 35.0f, 2370.0f, 150.0f, "6x5\"", 80.0f, 12.0f, 90.0f, false, 0, Cal(6, 1937), Cal(5, 1945), 230, Names(kNames057), -1, 0, 0, 18},
    {58, "Hatsuharu-Class", AXIS, N::JAPAN, DESTROYER, 33.3f, 1802.0f, 125.0f, "5x5\"", 60.0f, 10.0f, 80.0f, false, 0, Cal(5, 1935), Cal(8, 1945), 200, Names(kNames058), -1, 0, 0, 18},
    {59, "Shiratsuyu-Class", AXIS, N::JAPAN, DESTROYER, 34.0f, 1980.0f, 125.0f, "5x5\"", 80.0f, 10.0f, 80.0f, false, 0, Cal(8, 1936), Cal(2, 1945), 226, Names(kNames059), -1, 0, 0, 18},
    {60, "Kamikaze-Class", AXIS, N::JAPAN, DESTROYER, 37.25f, 1720.0f, 88.36f, "4x4.7\"", 60.0f, 8.0f, 60.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 148, Names(kNames060), -1, 0, 0, 18},
    {61, "Taiyo-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 21.0f, 17830.0f, 132.54f, "6x4.7\"", 0.0f, 40.0f, 0.0f, false, 2, Cal(9, 1941), Cal(12, 1944), 747, Names(kNames061), -1, 0, 0, 9},
    {62, "Kaiyō-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 23.0f, 13600.0f, 200.0f, "8x5\"", 0.0f, 60.0f, 0.0f, false, 2, Cal(11, 1943), Cal(8, 1945), 829, Names(kNames062), -1, 0, 0, 12},
    {63, "Hiyō-Class", AXIS, N::JAPAN, CARRIER, 25.5f, 24150.0f, 300.0f, "12x5\"", 0.0f, 90.0f, 0.0f, false, 3, Cal(5, 1942), Cal(9, 1945), 1224, Names(kNames063), -1, 0, 0, 18},
    {64, "Ryujo-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 29.0f, 10600.0f, 200.0f, "8x5\"", 0.0f, 48.0f, 0.0f, false, 2, Cal(5, 1933), Cal(9, 1942), 924, Names(kNames064), -1, 0, 0, 12},
    {65, "Fiji-Class", ALLIED, N::BRITAIN, LIGHT_CRUISER, 32.25f, 8530.0f, 560.0f, "12x6\", 8x4\"", 60.0f, 55.0f, 0.0f, false, 0, Cal(5, 1940), Cal(5, 1950), 733, Names(kNames065), -1, 0, 0, 18},
    {66, "Exeter-Class", ALLIED, N::BRITAIN, CRUISER, 32.0f, 8390.0f, 448.0f, "6x8\", 4x4\"", 60.0f, 20.0f, 0.0f, false, 0, Cal(7, 1931), Cal(3, 1942), 630, Names(kNames066), -1, 0, 0, 18},
    {67, "Napier-Class", ALLIED, N::AUSTRALIA, DESTROYER, 36.0f, 2330.0f, 148.54f, "6x4.7\", 1x4\"", 50.0f, 20.0f, 100.0f, false, 0, Cal(11, 1940), Cal(5, 1950), 183, Names(kNames067), -1, 0, 0, 18},
    {68, "Northampton-Class", ALLIED, N::US, CRUISER, 32.7f, 9050.0f, 776.0f, "9x8\", 8x5\"", 60.0f, 60.0f, 0.0f, false, 1, Cal(5, 1930), Cal(6, 1946), 1100, Names(kNames068), 158, 0, 0, 4},
    {69, "Pennsylvania-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 33100.0f, 2652.0f, "12x14\", 12x5\"", 0.0f, 80.0f, 0.0f, false, 0, Cal(6, 1916), Cal(8, 1946), 1358, Names(kNames069), -1, 0, 0, 18},
    {70, "Nevada-Class", ALLIED, N::US, BATTLESHIP, 20.5f, 27500.0f, 2260.0f, "10x14\", 12x5\"", 0.0f, 70.0f, 0.0f, false, 0, Cal(3, 1916), Cal(8, 1946), 1398, Names(kNames070), -1, 0, 0, 18},
    {71, "Brooklyn-Class", ALLIED, N::US, LIGHT_CRUISER, 32.5f, 12207.0f, 740.0f, "15x6\", 8x5\"", 0.0f, 90.0f, 0.0f, false, 1, Cal(5, 1937), Cal(2, 1947), 868, Names(kNames071), 158, 0, 0, 4},
    {72, "S-Class", ALLIED, N::BRITAIN, DESTROYER, 33.0f, 905.0f, 100.0f, "4x5\"", 40.0f, 20.0f, 20.0f, false, 0, Cal(5, 1935), Cal(1, 1943), 109, Names(kNames072), -1, 0, 0, 18},
    {73, "Bagley-Class", ALLIED, N::US, DESTROYER, 36.8f, 2245.0f, 100.0f, "4x5\"", 160.0f, 20.0f, 150.0f, false, 0, Cal(6, 1937), Cal(7, 1946), 158, Names(kNames073), -1, 0, 0, 18},
    {74, "Gridley-Class", ALLIED, N::US, DESTROYER, 38.5f, 2219.0f, 100.0f, "4x5\"", 160.0f, 20.0f, 150.0f, false, 0, Cal(6, 1937), Cal(11, 1945), 158, Names(kNames074), -1, 0, 0, 18},
    {75, "Allen M. Sumner-Class", ALLIED, N::US, DESTROYER, 34.0f, 3218.0f, 150.0f, "6x5\"", 100.0f, 120.0f, 200.0f, false, 0, Cal(5, 1944), Cal(5, 1950), 336, Names(kNames075), -1, 0, 0, 18},
    {76, "New Mexico-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 32000.0f, 2652.0f, "12x14\", 12x5\"", 0.0f, 100.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 1084, Names(kNames076), -1, 0, 0, 18},
    {77, "Aoba-Class", AXIS, N::JAPAN, CRUISER, 33.4f, 9000.0f, 472.36f, "6x8\", 4x4.7\"", 80.0f, 20.0f, 0.0f, false, 1, Cal(9, 1927), Cal(8, 1945), 657, Names(kNames077), 138, 0, 0, 2},
    {78, "Furutaka-Class", AXIS, N::JAPAN, CRUISER, 33.0f, 8700.0f, 472.36f, "6x8\", 4x4.7\"", 80.0f, 20.0f, 0.0f, false, 1, Cal(3, 1926), Cal(11, 1942), 639, Names(kNames078), 153, 0, 0, 2},
    {79, "Myōkō-Class", AXIS, N::JAPAN, CRUISER, 33.7f, 13500.0f, 860.0f, "10x8\", 8x5\"", 120.0f, 60.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 773, Names(kNames079), 138, 0, 0, 2},
    {80, "Type C", AXIS, N::JAPAN, SUBMARINE, 23.5f, 2181.0f, 25.0f, "1x5\"", 80.0f, 10.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 101, Names(kNames080), -1, 0, 1, 18},
    {81, "Tone-Class", AXIS, N::JAPAN, CRUISER, 35.0f, 15443.0f, 712.0f, "8x8\", 8x5\"", 120.0f, 60.0f, 0.0f, false, 1, Cal(11, 1938), Cal(8, 1945), 874, Names(kNames081), 138, 0, 0, 6},
    {82, "Ise-Class", AXIS, N::JAPAN, BATTLESHIP, 25.3f, 40169.0f, 2836.0f, "12x14\", 16x5.5\"", 0.0f, 100.0f, 0.0f, false, 1, Cal(12, 1917), Cal(8, 1945), 1376, Names(kNames082), 153, 0, 0, 3},
    {83, "Nagato-Class", AXIS, N::JAPAN, BATTLESHIP, 25.0f, 39130.0f, 2592.5f, "8x16\", 18x5.5\"", 0.0f, 98.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 1368, Names(kNames083), 153, 0, 0, 3},
    {84, "Tenryu-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 33.0f, 4350.0f, 121.0f, "4x5.5\"", 60.0f, 10.0f, 20.0f, false, 0, Cal(11, 1919), Cal(3, 1944), 327, Names(kNames084), -1, 0, 0, 18},
    {85, "Porpoise-Class", ALLIED, N::US, SUBMARINE, 19.0f, 1934.0f, 9.0f, "1x3\"", 60.0f, 4.0f, 0.0f, true, 0, Cal(8, 1935), Cal(11, 1945), 50, Names(kNames085), -1, 0, 0, 18},
    {86, "Tambor-Class", ALLIED, N::US, SUBMARINE, 20.0f, 2370.0f, 9.0f, "1x3\"", 100.0f, 4.0f, 0.0f, true, 0, Cal(6, 1940), Cal(12, 1945), 60, Names(kNames086), -1, 0, 0, 18},
    {87, "Sargo-Class", ALLIED, N::US, SUBMARINE, 21.0f, 2350.0f, 9.0f, "1x3\"", 80.0f, 4.0f, 0.0f, true, 0, Cal(2, 1939), Cal(6, 1946), 59, Names(kNames087), -1, 0, 0, 18},
    {88, "Minekaze-Class", AXIS, N::JAPAN, DESTROYER, 39.0f, 1650.0f, 88.36f, "4x4.7\"", 60.0f, 8.0f, 60.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 148, Names(kNames088), -1, 0, 0, 18},
    {89, "St. Louis-Class", ALLIED, N::US, LIGHT_CRUISER, 32.5f, 13327.0f, 740.0f, "15x6\", 8x5\"", 0.0f, 100.0f, 0.0f, false, 0, Cal(5, 1939), Cal(2, 1947), 888, Names(kNames089), -1, 0, 0, 18},
    {90, "Farragut-Class", ALLIED, N::US, DESTROYER, 36.5f, 1726.0f, 125.0f, "5x5\"", 80.0f, 15.0f, 150.0f, false, 0, Cal(6, 1934), Cal(10, 1945), 160, Names(kNames090), -1, 0, 0, 18},
    {91, "Unryū-Class", AXIS, N::JAPAN, CARRIER, 34.0f, 17480.0f, 300.0f, "12x5\"", 0.0f, 141.0f, 20.0f, false, 3, Cal(8, 1944), Cal(9, 1945), 1500, Names(kNames091), -1, 0, 0, 18},
    {92, "Shinano-Class", AXIS, N::JAPAN, CARRIER, 27.0f, 65800.0f, 400.0f, "16x5\"", 0.0f, 300.0f, 0.0f, false, 3, Cal(11, 1944), Cal(12, 1944), 2400, Names(kNames092), -1, 0, 0, 18},
    {93, "Benham-Class", ALLIED, N::US, DESTROYER, 38.5f, 2250.0f, 100.0f, "4x5\"", 160.0f, 20.0f, 150.0f, false, 0, Cal(2, 1939), Cal(10, 1946), 184, Names(kNames093), -1, 0, 0, 18},
    {94, "Pensacola-Class", ALLIED, N::US, CRUISER, 32.5f, 11512.0f, 840.0f, "10x8\", 8x5\"", 60.0f, 60.0f, 0.0f, false, 1, Cal(2, 1930), Cal(8, 1946), 1054, Names(kNames094), 158, 0, 0, 4},
    {95, "Baltimore-Class", ALLIED, N::US, CRUISER, 33.0f, 17031.0f, 876.0f, "9x8\", 12x5\"", 0.0f, 250.0f, 0.0f, false, 1, Cal(4, 1943), Cal(5, 1950), 1142, Names(kNames095), 158, 0, 0, 4},
    {96, "North Carolina-Class", ALLIED, N::US, BATTLESHIP, 28.0f, 44800.0f, 2804.0f, "9x16\", 20x5\"", 0.0f, 260.0f, 0.0f, false, 1, Cal(4, 1941), Cal(6, 1947), 2339, Names(kNames096), 158, 0, 0, 3},
    {97, "Taihō-Class", AXIS, N::JAPAN, CARRIER, 33.3f, 37270.0f, 182.52f, "12x3.9\"", 0.0f, 200.0f, 0.0f, false, 4, Cal(3, 1944), Cal(7, 1944), 2150, Names(kNames097), -1, 0, 0, 18},
    {98, "Kirov-Class", ALLIED, N::USSR, CRUISER, 35.0f, 9436.0f, 453.69f, "9x7.1\"", 60.0f, 30.0f, 0.0f, false, 0, Cal(9, 1938), Cal(5, 1950), 872, Names(kNames098), -1, 0, 0, 18},
    {99, "Gnevny-Class", ALLIED, N::USSR, DESTROYER, 38.0f, 2039.0f, 104.04f, "4x5.1\"", 60.0f, 15.0f, 40.0f, false, 0, Cal(11, 1938), Cal(5, 1950), 197, Names(kNames099), -1, 0, 0, 18},
    {100, "Shchuka-Class", ALLIED, N::USSR, SUBMARINE, 12.5f, 700.0f, 6.28f, "2x45mm", 60.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 38, Names(kNames100), -1, 0, 0, 18},
    {101, "Hōshō-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 25.0f, 10000.0f, 121.0f, "4x5.5\"", 0.0f, 20.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 550, Names(kNames101), -1, 0, 0, 9},
    {102, "Ryūhō-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 26.5f, 16700.0f, 200.0f, "8x5\"", 0.0f, 60.0f, 0.0f, false, 2, Cal(11, 1942), Cal(9, 1945), 989, Names(kNames102), -1, 0, 0, 12},
    {103, "Chitose-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 28.9f, 11370.0f, 200.0f, "8x5\"", 0.0f, 66.0f, 0.0f, false, 2, Cal(11, 1943), Cal(5, 1950), 800, Names(kNames103), -1, 0, 8, 14},
    {104, "Shin'yō-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 22.0f, 20900.0f, 200.0f, "8x5\"", 0.0f, 50.0f, 0.0f, false, 2, Cal(12, 1943), Cal(12, 1944), 942, Names(kNames104), -1, 0, 0, 12},
    {105, "Yūbari-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 35.5f, 3387.0f, 181.5f, "6x5.5\"", 40.0f, 10.0f, 20.0f, false, 0, Cal(7, 1923), Cal(5, 1944), 328, Names(kNames105), -1, 0, 0, 18},
    {106, "Ōyodo-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 35.0f, 11433.0f, 344.94f, "6x6.1\", 8x3.9\"", 0.0f, 90.0f, 0.0f, false, 0, Cal(2, 1943), Cal(8, 1945), 800, Names(kNames106), -1, 0, 0, 18},
    {107, "Modified Kuma-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 36.0f, 5870.0f, 121.0f, "4x5.5\"", 400.0f, 20.0f, 20.0f, false, 0, Cal(9, 1941), Cal(9, 1945), 450, Names(kNames107), -1, 0, 0, 18},
    {108, "Matsu-Class", AXIS, N::JAPAN, DESTROYER, 27.8f, 1530.0f, 75.0f, "3x5\"", 40.0f, 40.0f, 120.0f, false, 0, Cal(4, 1944), Cal(9, 1945), 211, Names(kNames108), -1, 0, 0, 18},
    {109, "Tachibana-Class", AXIS, N::JAPAN, DESTROYER, 27.3f, 1580.0f, 75.0f, "3x5\"", 40.0f, 40.0f, 120.0f, false, 0, Cal(1, 1945), Cal(9, 1945), 211, Names(kNames109), -1, 0, 0, 18},
    {110, "Wakatake-Class", AXIS, N::JAPAN, DESTROYER, 35.5f, 1100.0f, 66.27f, "3x4.7\"", 40.0f, 8.0f, 50.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 110, Names(kNames110), -1, 0, 0, 18},
    {111, "Shimakaze-Class", AXIS, N::JAPAN, DESTROYER, 39.0f, 3048.0f, 150.0f, "6x5\"", 150.0f, 30.0f, 90.0f, false, 0, Cal(5, 1943), Cal(12, 1944), 267, Names(kNames111), -1, 0, 0, 18},
    {112, "Independence-Class", ALLIED, N::US, ESCORT_CARRIER, 31.6f, 15100.0f, 64.48f, "26x40mm", 0.0f, 200.0f, 0.0f, false, 3, Cal(2, 1943), Cal(5, 1950), 1569, Names(kNames112), -1, 0, 0, 18},
    {113, "Sangamon-Class", ALLIED, N::US, ESCORT_CARRIER, 18.0f, 24275.0f, 50.0f, "2x5\"", 0.0f, 80.0f, 0.0f, false, 3, Cal(9, 1942), Cal(10, 1946), 1080, Names(kNames113), -1, 0, 0, 12},
    {114, "New York-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 27000.0f, 2110.0f, "10x14\", 6x5\"", 0.0f, 80.0f, 0.0f, false, 0, Cal(4, 1914), Cal(8, 1946), 1042, Names(kNames114), -1, 0, 0, 18},
    {115, "Wyoming-Class", ALLIED, N::US, BATTLESHIP, 21.0f, 26000.0f, 1878.0f, "12x12\", 6x5\"", 0.0f, 60.0f, 0.0f, false, 0, Cal(9, 1912), Cal(8, 1946), 1063, Names(kNames115), -1, 0, 0, 18},
    {116, "Alaska-Class", ALLIED, N::US, BATTLECRUISER, 33.0f, 34253.0f, 1596.0f, "9x12\", 12x5\"", 0.0f, 220.0f, 0.0f, false, 1, Cal(6, 1944), Cal(5, 1950), 1517, Names(kNames116), 158, 0, 0, 4},
    {117, "Wichita-Class", ALLIED, N::US, CRUISER, 33.0f, 13015.0f, 776.0f, "9x8\", 8x5\"", 0.0f, 80.0f, 0.0f, false, 0, Cal(2, 1939), Cal(2, 1947), 929, Names(kNames117), -1, 0, 0, 18},
    {118, "Portland-Class", ALLIED, N::US, CRUISER, 32.7f, 12755.0f, 776.0f, "9x8\", 8x5\"", 0.0f, 70.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1950), 1269, Names(kNames118), 158, 0, 0, 4},
    {119, "Atlanta-Class", ALLIED, N::US, LIGHT_CRUISER, 32.5f, 7400.0f, 400.0f, "16x5\"", 80.0f, 200.0f, 40.0f, false, 0, Cal(12, 1941), Cal(5, 1950), 673, Names(kNames119), -1, 0, 0, 18},
    {120, "Ruler-Class", ALLIED, N::BRITAIN, ESCORT_CARRIER, 18.0f, 15160.0f, 32.0f, "2x4\"", 0.0f, 60.0f, 0.0f, false, 2, Cal(1, 1944), Cal(5, 1950), 646, Names(kNames120), -1, 0, 0, 12},
    {121, "Dido-Class", ALLIED, N::BRITAIN, LIGHT_CRUISER, 32.25f, 7100.0f, 275.62f, "10x5.25\"", 60.0f, 150.0f, 0.0f, false, 0, Cal(5, 1940), Cal(5, 1950), 530, Names(kNames121), -1, 0, 0, 18},
    {122, "V-Class", ALLIED, N::BRITAIN, DESTROYER, 36.75f, 2530.0f, 88.36f, "4x4.7\"", 80.0f, 40.0f, 120.0f, false, 0, Cal(1, 1944), Cal(5, 1950), 180, Names(kNames122), -1, 0, 0, 18},
    {123, "U-Class", ALLIED, N::BRITAIN, DESTROYER, 36.75f, 2530.0f, 88.36f, "4x4.7\"", 80.0f, 40.0f, 120.0f, false, 0, Cal(3, 1943), Cal(5, 1950), 180, Names(kNames123), -1, 0, 0, 18},
    {124, "Q-Class", ALLIED, N::BRITAIN, DESTROYER, 36.0f, 2022.0f, 88.36f, "4x4.7\"", 80.0f, 30.0f, 120.0f, false, 0, Cal(9, 1942), Cal(5, 1950), 176, Names(kNames124), -1, 0, 0, 18},
    {125, "Q-Class", ALLIED, N::AUSTRALIA, DESTROYER, 36.0f, 2022.0f, 88.36f, "4x4.7\"", 80.0f, 30.0f, 120.0f, false, 0, Cal(7, 1942), Cal(5, 1950), 176, Names(kNames125), -1, 0, 0, 18},
    {126, "De Ruyter-Class", ALLIED, N::DUTCH, LIGHT_CRUISER, 32.0f, 6442.0f, 243.67f, "7x5.9\"", 0.0f, 20.0f, 0.0f, false, 0, Cal(10, 1936), Cal(3, 1942), 435, Names(kNames126), -1, 0, 0, 18},
    {127, "Tromp-Class", ALLIED, N::DUTCH, LIGHT_CRUISER, 32.5f, 4860.0f, 208.86f, "6x5.9\"", 60.0f, 20.0f, 20.0f, false, 0, Cal(8, 1938), Cal(5, 1950), 309, Names(kNames127), -1, 0, 0, 18},
    {128, "Implacable-Class", ALLIED, N::BRITAIN, CARRIER, 32.0f, 32110.0f, 324.0f, "16x4.5\"", 0.0f, 220.0f, 0.0f, false, 3, Cal(5, 1944), Cal(5, 1950), 2300, Names(kNames128), -1, 0, 0, 18},
    {129, "Wasp-Class", ALLIED, N::US, CARRIER, 29.5f, 19116.0f, 200.0f, "8x5\"", 0.0f, 100.0f, 0.0f, false, 5, Cal(4, 1940), Cal(10, 1942), 2167, Names(kNames129), -1, 0, 0, 18},
    {130, "Ioshima-Class", AXIS, N::JAPAN, LIGHT_CRUISER, 23.0f, 2526.0f, 181.5f, "6x5.5\"", 0.0f, 10.0f, 20.0f, false, 0, Cal(6, 1944), Cal(12, 1944), 361, Names(kNames130), -1, 0, 0, 18},
    {131, "Long Island-Class", ALLIED, N::US, ESCORT_CARRIER, 16.5f, 14055.0f, 43.0f, "1x5\", 2x3\"", 0.0f, 40.0f, 0.0f, false, 2, Cal(6, 1941), Cal(3, 1946), 970, Names(kNames131), -1, 0, 0, 16},
    {132, "Hermes-Class", ALLIED, N::BRITAIN, CARRIER, 25.0f, 13700.0f, 229.5f, "6x5.5\", 3x4\"", 0.0f, 30.0f, 0.0f, false, 2, Cal(2, 1924), Cal(5, 1942), 664, Names(kNames132), -1, 0, 0, 18},
    {133, "I-400-Class", AXIS, N::JAPAN, SUBMARINE, 18.7f, 6670.0f, 25.0f, "1x5\"", 80.0f, 35.0f, 0.0f, true, 1, Cal(12, 1944), Cal(5, 1950), 94, Names(kNames133), 136, 0, 0, 18},
    {134, "Mizuho-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 22.0f, 10930.0f, 150.0f, "6x5\"", 0.0f, 30.0f, 0.0f, false, 1, Cal(11, 1939), Cal(5, 1950), 634, Names(kNames134), -1, 0, 8, 18},
    {135, "Nisshin-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 28.0f, 12500.0f, 181.5f, "6x5.5\"", 0.0f, 40.0f, 0.0f, false, 1, Cal(2, 1942), Cal(8, 1943), 700, Names(kNames135), -1, 0, 8, 18},
    {136, "Chitose-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 29.0f, 11023.0f, 100.0f, "4x5\"", 0.0f, 40.0f, 0.0f, false, 1, Cal(7, 1938), Cal(1, 1943), 800, Names(kNames136), -1, 0, 0, 18},
    {137, "Kamikawa Maru-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 19.5f, 6853.0f, 69.62f, "2x5.9\"", 0.0f, 10.0f, 0.0f, false, 1, Cal(9, 1937), Cal(11, 1944), 400, Names(kNames137), -1, 0, 0, 18},
    {138, "Kaga-Class", AXIS, N::JAPAN, CARRIER, 28.3f, 42541.0f, 1040.0f, "10x8\", 16x5\"", 0.0f, 90.0f, 0.0f, false, 4, Cal(3, 1928), Cal(7, 1942), 1708, Names(kNames138), -1, 0, 0, 18},
    {139, "Hiryū-Class", AXIS, N::JAPAN, CARRIER, 34.3f, 20570.0f, 300.0f, "12x5\"", 0.0f, 100.0f, 0.0f, false, 3, Cal(7, 1939), Cal(7, 1942), 1100, Names(kNames139), -1, 0, 0, 18},
    {140, "S-Class", ALLIED, N::BRITAIN, SUBMARINE, 14.75f, 990.0f, 9.0f, "1x3\"", 70.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 48, Names(kNames140), -1, 0, 0, 18},
    {141, "Bogue-Class", ALLIED, N::US, ESCORT_CARRIER, 18.0f, 13890.0f, 50.0f, "2x5\"", 0.0f, 60.0f, 0.0f, false, 3, Cal(9, 1942), Cal(11, 1946), 890, Names(kNames141), -1, 0, 0, 12},
    {142, "Ro-100-Class", AXIS, N::JAPAN, SUBMARINE, 14.2f, 795.0f, 9.0f, "1x3\"", 40.0f, 8.0f, 0.0f, true, 0, Cal(9, 1942), Cal(5, 1945), 38, Names(kNames142), -1, 0, 0, 18},
    {143, "Type A", AXIS, N::JAPAN, SUBMARINE, 23.5f, 3583.0f, 30.25f, "1x5.5\"", 60.0f, 10.0f, 0.0f, true, 0, Cal(2, 1941), Cal(9, 1945), 114, Names(kNames143), -1, 0, 0, 18},
    {144, "Junsen-Class", AXIS, N::JAPAN, SUBMARINE, 18.8f, 2791.0f, 60.5f, "2x5.5\"", 60.0f, 5.0f, 0.0f, true, 0, Cal(5, 1935), Cal(4, 1945), 68, Names(kNames144), -1, 0, 0, 18},
    {145, "I-201-Class", AXIS, N::JAPAN, SUBMARINE, 15.8f, 1450.0f, 1.94f, "2x25mm", 40.0f, 10.0f, 0.0f, true, 0, Cal(2, 1945), Cal(9, 1945), 31, Names(kNames145), -1, 0, 0, 18},
    {146, "Type L3", AXIS, N::JAPAN, SUBMARINE, 17.1f, 1082.0f, 9.0f, "1x3\"", 60.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 46, Names(kNames146), -1, 0, 0, 18},
    {147, "Type L4", AXIS, N::JAPAN, SUBMARINE, 15.7f, 1320.0f, 9.0f, "1x3\"", 60.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 60, Names(kNames147), -1, 0, 0, 18},
    {148, "Kaidai III-Class", AXIS, N::JAPAN, SUBMARINE, 20.0f, 2300.0f, 22.09f, "1x4.7\"", 80.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 60, Names(kNames148), -1, 0, 0, 18},
    {149, "Kaidai V-Class", AXIS, N::JAPAN, SUBMARINE, 20.0f, 2330.0f, 15.21f, "1x3.9\"", 60.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 75, Names(kNames149), -1, 0, 0, 18},
    {150, "Kaidai VI-Class", AXIS, N::JAPAN, SUBMARINE, 23.0f, 2440.0f, 15.21f, "1x3.9\"", 60.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1944), 70, Names(kNames150), -1, 0, 0, 18},
    {151, "Kaidai VII-Class", AXIS, N::JAPAN, SUBMARINE, 23.0f, 2602.0f, 22.09f, "1x4.7\"", 60.0f, 8.0f, 0.0f, true, 0, Cal(8, 1942), Cal(11, 1944), 86, Names(kNames151), -1, 0, 0, 18},
    {152, "Sagara Maru-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 18.0f, 7189.0f, 69.62f, "2x5.9\"", 0.0f, 6.0f, 0.0f, false, 1, Cal(9, 1937), Cal(6, 1944), 300, Names(kNames152), -1, 0, 0, 18},
    {153, "Lapwing-Class", ALLIED, N::US, SEAPLANE_TENDER, 14.0f, 950.0f, 18.0f, "2x3\"", 0.0f, 4.0f, 0.0f, false, 1, Cal(12, 1940), Cal(12, 1942), 72, Names(kNames153), 158, 0, 0, 18},
    {154, "Revenge-Class", ALLIED, N::BRITAIN, BATTLESHIP, 21.0f, 33500.0f, 2232.0f, "8x15\", 12x6\"", 0.0f, 60.0f, 0.0f, false, 0, Cal(2, 1916), Cal(2, 1948), 1240, Names(kNames154), -1, 0, 0, 18},
    {155, "Bathurst-Class", ALLIED, N::AUSTRALIA, CORVETTE, 15.0f, 1025.0f, 9.0f, "1x3\"", 0.0f, 7.0f, 30.0f, false, 0, Cal(12, 1940), Cal(6, 1959), 85, Names(kNames155), -1, 0, 0, 18},
    {156, "Ōtori-Class", AXIS, N::JAPAN, TORPEDO_BOAT, 30.5f, 1043.0f, 44.18f, "2x4.7\"", 30.0f, 11.0f, 40.0f, false, 0, Cal(10, 1936), Cal(5, 1950), 129, Names(kNames156), -1, 0, 0, 18},
    {157, "Chidori-Class", AXIS, N::JAPAN, TORPEDO_BOAT, 30.0f, 737.0f, 75.0f, "3x5\"", 20.0f, 6.0f, 40.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 113, Names(kNames157), -1, 0, 0, 18},
    {158, "Mikura-Class", AXIS, N::JAPAN, DESTROYER_ESCORT, 19.5f, 970.0f, 76.51f, "3x4.7\", 1x3.2\"", 0.0f, 28.0f, 60.0f, false, 0, Cal(10, 1943), Cal(5, 1950), 150, Names(kNames158), -1, 0, 0, 18},
    {159, "Type D", AXIS, N::JAPAN, DESTROYER_ESCORT, 17.6f, 752.0f, 54.42f, "2x4.7\", 1x3.2\"", 0.0f, 20.0f, 90.0f, false, 0, Cal(2, 1944), Cal(1, 1960), 160, Names(kNames159), -1, 0, 0, 18},
    {160, "John C. Butler-Class", ALLIED, N::US, DESTROYER_ESCORT, 24.0f, 1745.0f, 50.0f, "2x5\"", 30.0f, 40.0f, 150.0f, false, 0, Cal(4, 1944), Cal(5, 1950), 222, Names(kNames160), -1, 0, 0, 18},
    {161, "Rudderow-Class", ALLIED, N::US, DESTROYER_ESCORT, 24.0f, 1811.0f, 50.0f, "2x5\"", 30.0f, 40.0f, 150.0f, false, 0, Cal(5, 1944), Cal(5, 1950), 221, Names(kNames161), -1, 0, 0, 18},
    {162, "Ukuru-Class", AXIS, N::JAPAN, DESTROYER_ESCORT, 19.5f, 940.0f, 66.27f, "3x4.7\"", 0.0f, 30.0f, 80.0f, false, 0, Cal(6, 1944), Cal(9, 1945), 150, Names(kNames162), -1, 0, 0, 18},
    {163, "Flower-Class", ALLIED, N::BRITAIN, CORVETTE, 16.0f, 1170.0f, 16.0f, "1x4\"", 0.0f, 6.0f, 60.0f, false, 0, Cal(5, 1940), Cal(6, 1946), 85, Names(kNames163), -1, 0, 0, 18},
    {164, "Flower-Class", ALLIED, N::NEW_ZEALAND, CORVETTE, 16.0f, 1170.0f, 16.0f, "1x4\"", 0.0f, 6.0f, 60.0f, false, 0, Cal(11, 1944), Cal(5, 1950), 85, Names(kNames164), -1, 0, 0, 18},
    {165, "Kiwi-Class", ALLIED, N::NEW_ZEALAND, CORVETTE, 13.5f, 923.0f, 16.0f, "1x4\"", 0.0f, 6.0f, 50.0f, false, 0, Cal(6, 1941), Cal(5, 1950), 70, Names(kNames165), -1, 0, 0, 18},
    {166, "Barnegat-Class", ALLIED, N::US, SEAPLANE_TENDER, 18.2f, 2592.0f, 50.0f, "2x5\"", 0.0f, 30.0f, 20.0f, false, 1, Cal(7, 1941), Cal(5, 1950), 215, Names(kNames166), -1, 0, 0, 18},
    {167, "Erie-Class", ALLIED, N::US, GUNBOAT, 20.0f, 2875.0f, 144.0f, "4x6\"", 0.0f, 70.0f, 20.0f, false, 0, Cal(2, 1936), Cal(12, 1945), 243, Names(kNames167), -1, 0, 0, 18},
    {168, "Auxiliary", AXIS, N::JAPAN, GUNBOAT, 14.0f, 3000.0f, 44.18f, "2x4.7\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(8, 1937), Cal(9, 1945), 120, Names(kNames168), -1, 0, 0, 18},
    {169, "Type C", AXIS, N::JAPAN, DESTROYER_ESCORT, 16.5f, 757.0f, 44.1f, "2x4.7\"", 0.0f, 12.0f, 90.0f, false, 0, Cal(2, 1944), Cal(1, 1960), 160, Names(kNames169), -1, 0, 0, 18},
    {170, "Midway-Class", ALLIED, N::US, CARRIER, 33.0f, 45000.0f, 450.0f, "18x5\"", 0.0f, 392.0f, 0.0f, false, 6, Cal(9, 1945), Cal(5, 1991), 2540, Names(kNames170), -1, 0, 0, 18},
    {171, "Grimsby-Class", ALLIED, N::AUSTRALIA, DESTROYER_ESCORT, 16.5f, 1060.0f, 48.0f, "3x4\"", 0.0f, 10.0f, 60.0f, false, 0, Cal(5, 1936), Cal(5, 1950), 151, Names(kNames171), -1, 0, 0, 18},
    {172, "Asama-Class", AXIS, N::JAPAN, CRUISER, 21.5f, 9700.0f, 760.0f, "4x8\", 14x6\"", 0.0f, 8.0f, 0.0f, false, 0, Cal(1, 1900), Cal(9, 1945), 676, Names(kNames172), -1, 0, 0, 18},
    {173, "Ning Hai-Class", ALLIED, N::REPUBLIC_OF_CHINA, LIGHT_CRUISER, 23.0f, 2526.0f, 181.5f, "6x5.5\"", 40.0f, 10.0f, 0.0f, false, 0, Cal(10, 1931), Cal(9, 1937), 361, Names(kNames173), -1, 0, 0, 18},
    {174, "Bathurst-Class", ALLIED, N::BRITAIN, CORVETTE, 15.0f, 1025.0f, 9.0f, "1x3\"", 0.0f, 7.0f, 30.0f, false, 0, Cal(8, 1942), Cal(5, 1950), 85, Names(kNames174), -1, 0, 0, 18},
    {175, "Black Swan-Class", ALLIED, N::BRITAIN, DESTROYER_ESCORT, 19.75f, 1300.0f, 96.0f, "6x4\"", 0.0f, 30.0f, 80.0f, false, 0, Cal(4, 1941), Cal(5, 1950), 180, Names(kNames175), -1, 0, 0, 18},
    {176, "Commencement Bay-Class", ALLIED, N::US, ESCORT_CARRIER, 19.0f, 21397.0f, 50.0f, "2x5\"", 0.0f, 120.0f, 0.0f, false, 3, Cal(11, 1944), Cal(5, 1950), 1066, Names(kNames176), -1, 0, 0, 18},
    {177, "Shimushu-Class", AXIS, N::JAPAN, DESTROYER_ESCORT, 19.7f, 1020.0f, 66.27f, "3x4.7\"", 0.0f, 8.0f, 60.0f, false, 0, Cal(6, 1940), Cal(9, 1945), 150, Names(kNames177), -1, 0, 0, 18},
    {178, "Somers-Class", ALLIED, N::US, DESTROYER, 37.0f, 2767.0f, 200.0f, "8x5\"", 120.0f, 20.0f, 150.0f, false, 0, Cal(12, 1937), Cal(10, 1945), 294, Names(kNames178), -1, 0, 0, 18},
    {179, "Porter-Class", ALLIED, N::US, DESTROYER, 37.0f, 2597.0f, 200.0f, "8x5\"", 80.0f, 20.0f, 150.0f, false, 0, Cal(8, 1936), Cal(11, 1945), 194, Names(kNames179), -1, 0, 0, 18},
    {180, "Akitsu Maru-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 20.0f, 11800.0f, 72.0f, "8x3\"", 0.0f, 30.0f, 20.0f, false, 1, Cal(1, 1942), Cal(12, 1944), 600, Names(kNames180), -1, 0, 0, 8},
    {181, "Nelson-Class", ALLIED, N::BRITAIN, BATTLESHIP, 23.0f, 38000.0f, 2736.0f, "9x16\", 12x6\"", 0.0f, 100.0f, 0.0f, false, 0, Cal(9, 1927), Cal(2, 1948), 1361, Names(kNames181), -1, 0, 0, 18},
    {182, "Queen Elizabeth-Class", ALLIED, N::BRITAIN, BATTLESHIP, 24.0f, 36500.0f, 2205.0f, "8x15\", 20x4.5\"", 0.0f, 160.0f, 0.0f, false, 0, Cal(1, 1915), Cal(2, 1948), 1297, Names(kNames182), -1, 0, 0, 18},
    {183, "Sri Ayudhya-Class", AXIS, N::THAILAND, GUNBOAT, 12.0f, 2265.0f, 292.0f, "4x8\", 4x3\"", 0.0f, 8.0f, 0.0f, false, 0, Cal(8, 1938), Cal(5, 1950), 155, Names(kNames183), -1, 0, 0, 18},
    {184, "Tachin-Class", AXIS, N::THAILAND, GUNBOAT, 17.0f, 1400.0f, 88.36f, "4x4.7\"", 40.0f, 6.0f, 20.0f, false, 0, Cal(5, 1937), Cal(5, 1950), 155, Names(kNames184), -1, 0, 0, 18},
    {185, "Momo-Class", AXIS, N::MANCHUKUO, DESTROYER, 31.5f, 1080.0f, 66.27f, "3x4.7\"", 60.0f, 4.0f, 20.0f, false, 0, Cal(5, 1937), Cal(9, 1945), 110, Names(kNames185), -1, 0, 0, 18},
    {186, "Rattanakosindra-Class", AXIS, N::THAILAND, GUNBOAT, 12.0f, 1000.0f, 108.0f, "2x6\", 4x3\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 125, Names(kNames186), -1, 0, 0, 18},
    {187, "R-Class", AXIS, N::THAILAND, DESTROYER, 36.0f, 1035.0f, 48.0f, "3x4\"", 40.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 90, Names(kNames187), -1, 0, 0, 18},
    {188, "Cimarron-Class", ALLIED, N::US, OILER, 18.0f, 7470.0f, 100.0f, "4x5\"", 0.0f, 40.0f, 0.0f, false, 0, Cal(3, 1939), Cal(9, 1970), 304, Names(kNames188), -1, 0, 0, 18},
    {189, "Kawasaki-Class", AXIS, N::JAPAN, OILER, 19.5f, 10000.0f, 44.18f, "2x4.7\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(5, 1935), Cal(1, 1945), 100, Names(kNames189), -1, 0, 0, 18},
    {190, "Notoro-Class", AXIS, N::JAPAN, OILER, 12.0f, 15450.0f, 60.5f, "2x5.5\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 150, Names(kNames190), -1, 0, 0, 18},
    {191, "24-Class", ALLIED, N::BRITAIN, GUNBOAT, 17.0f, 1320.0f, 32.0f, "2x4\"", 0.0f, 4.0f, 30.0f, false, 0, Cal(5, 1935), Cal(12, 1945), 82, Names(kNames191), -1, 0, 0, 18},
    {192, "24-Class", ALLIED, N::AUSTRALIA, GUNBOAT, 17.0f, 1320.0f, 32.0f, "2x4\"", 0.0f, 4.0f, 30.0f, false, 0, Cal(5, 1935), Cal(12, 1946), 82, Names(kNames192), -1, 0, 0, 18},
    {193, "Type IX", AXIS, N::GERMANY, SUBMARINE, 18.0f, 1178.0f, 16.0f, "1x105mm", 60.0f, 16.0f, 0.0f, true, 0, Raw(250), Raw(9999999), 48, Names(kNames193), -1, 0, 0, 18},
    {194, "No. 1-Class", AXIS, N::JAPAN, PATROL_BOAT, 22.0f, 1290.0f, 44.18f, "2x4.7\"", 0.0f, 12.0f, 20.0f, false, 0, Cal(3, 1940), Cal(9, 1945), 148, Names(kNames194), -1, 0, 0, 18},
    {195, "No. 31-Class", AXIS, N::JAPAN, PATROL_BOAT, 18.0f, 935.0f, 44.18f, "2x4.7\"", 0.0f, 6.0f, 30.0f, false, 0, Cal(4, 1940), Cal(9, 1945), 100, Names(kNames195), -1, 0, 0, 18},
    {196, "Shirataka-Class", AXIS, N::JAPAN, MINELAYER, 16.0f, 1345.0f, 66.27f, "3x4.7\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(9, 1944), 148, Names(kNames196), -1, 100, 0, 18},
    {197, "Hatsutaka-Class", AXIS, N::JAPAN, MINELAYER, 16.0f, 1608.0f, 4.96f, "2x40mm", 0.0f, 20.0f, 20.0f, false, 0, Cal(2, 1940), Cal(9, 1945), 160, Names(kNames197), -1, 360, 0, 18},
    {198, "No. 1-Class", AXIS, N::JAPAN, PATROL_BOAT, 22.0f, 1800.0f, 50.0f, "2x5\"", 0.0f, 15.0f, 30.0f, false, 0, Cal(5, 1944), Cal(9, 1945), 148, Names(kNames198), -1, 0, 0, 18},
    {199, "W-1-Class", AXIS, N::JAPAN, MINESWEEPER, 20.0f, 610.0f, 53.18f, "2x4.7\", 1x3\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(6, 1923), Cal(9, 1945), 97, Names(kNames199), -1, 0, 0, 18},
    {200, "W-13-Class", AXIS, N::JAPAN, MINESWEEPER, 20.0f, 720.0f, 66.27f, "3x4.7\"", 0.0f, 6.0f, 30.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 91, Names(kNames200), -1, 0, 0, 18},
    {201, "W-7-Class", AXIS, N::JAPAN, MINESWEEPER, 20.0f, 648.0f, 66.27f, "3x4.7\"", 0.0f, 4.0f, 30.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 88, Names(kNames201), -1, 0, 0, 18},
    {202, "W-19-Class", AXIS, N::JAPAN, MINESWEEPER, 20.0f, 755.0f, 66.27f, "3x4.7\"", 0.0f, 8.0f, 40.0f, false, 0, Cal(7, 1939), Cal(9, 1945), 88, Names(kNames202), -1, 0, 0, 18},
    {203, "Yakumo-Class", AXIS, N::JAPAN, CRUISER, 20.0f, 9695.0f, 688.0f, "4x8\", 12x6\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 648, Names(kNames203), -1, 0, 0, 18},
    {204, "Leningrad-Class", ALLIED, N::USSR, DESTROYER, 40.0f, 2582.0f, 130.05f, "5x5.1\"", 80.0f, 15.0f, 40.0f, false, 0, Cal(12, 1936), Cal(5, 1950), 250, Names(kNames204), -1, 0, 0, 18},
    {205, "Leninets-Class", ALLIED, N::USSR, SUBMARINE, 14.0f, 1400.0f, 15.21f, "1x3.9\"", 80.0f, 4.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 55, Names(kNames205), -1, 0, 0, 18},
    {206, "Izumo-Class", AXIS, N::JAPAN, CRUISER, 20.75f, 9750.0f, 760.0f, "4x8\", 14x6\"", 0.0f, 8.0f, 0.0f, false, 0, Cal(5, 1935), Cal(8, 1945), 672, Names(kNames206), -1, 0, 0, 18},
    {207, "De Zeven Provinciën-Class", ALLIED, N::DUTCH, GUNBOAT, 16.0f, 6530.0f, 381.24f, "2x11\", 4x5.9\"", 0.0f, 8.0f, 0.0f, false, 0, Cal(5, 1935), Cal(3, 1942), 450, Names(kNames207), -1, 0, 0, 18},
    {208, "Marne-Class", AXIS, N::VICHY_FRANCE, PATROL_BOAT, 21.0f, 600.0f, 60.84f, "4x3.9\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(4, 1945), 103, Names(kNames208), -1, 0, 0, 18},
    {209, "Arras-Class", AXIS, N::VICHY_FRANCE, PATROL_BOAT, 20.0f, 850.0f, 60.5f, "2x5.5\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(4, 1945), 103, Names(kNames209), -1, 0, 0, 18},
    {210, "Bougainville-Class", AXIS, N::VICHY_FRANCE, PATROL_BOAT, 15.5f, 2156.0f, 90.75f, "3x5.5\"", 0.0f, 8.0f, 20.0f, false, 0, Cal(5, 1935), Cal(4, 1945), 135, Names(kNames210), -1, 0, 0, 18},
    {211, "Duguay-Trouin-Class", AXIS, N::VICHY_FRANCE, LIGHT_CRUISER, 33.0f, 9350.0f, 297.68f, "8x6.1\"", 120.0f, 12.0f, 0.0f, false, 0, Cal(9, 1940), Cal(4, 1945), 578, Names(kNames211), -1, 0, 0, 18},
    {212, "Eijo-Class", AXIS, N::JAPAN, MINELAYER, 14.0f, 3000.0f, 44.18f, "2x4.7\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1937), Cal(9, 1945), 100, Names(kNames212), -1, 300, 0, 18},
    {213, "Itsukushima-Class", AXIS, N::JAPAN, MINELAYER, 17.0f, 2000.0f, 90.75f, "3x5.5\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(5, 1935), Cal(11, 1944), 235, Names(kNames213), -1, 500, 0, 18},
    {214, "Natsushima-Class", AXIS, N::JAPAN, MINELAYER, 19.0f, 443.0f, 18.0f, "2x3\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 75, Names(kNames214), -1, 120, 0, 18},
    {215, "Sokuten-Class", AXIS, N::JAPAN, MINELAYER, 20.0f, 720.0f, 9.0f, "1x3\"", 0.0f, 6.0f, 20.0f, false, 0, Cal(3, 1938), Cal(9, 1945), 80, Names(kNames215), -1, 120, 0, 18},
    {216, "Tatsumiya Maru-Class", AXIS, N::JAPAN, MINELAYER, 16.5f, 6345.0f, 100.0f, "4x5\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(2, 1938), Cal(1, 1950), 98, Names(kNames216), -1, 650, 0, 18},
    {217, "Salmon-Class", ALLIED, N::US, SUBMARINE, 21.0f, 2198.0f, 9.0f, "1x3\"", 80.0f, 4.0f, 0.0f, true, 0, Cal(5, 1937), Cal(10, 1945), 59, Names(kNames217), -1, 0, 0, 18},
    {218, "Barracuda-Class", ALLIED, N::US, SUBMARINE, 18.0f, 2620.0f, 9.0f, "1x3\"", 60.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(3, 1945), 80, Names(kNames218), -1, 0, 0, 18},
    {219, "Argonaut-Class", ALLIED, N::US, SUBMARINE, 15.0f, 4080.0f, 72.0f, "2x6\"", 40.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(2, 1943), 86, Names(kNames219), -1, 0, 0, 18},
    {220, "Narwhal-Class", ALLIED, N::US, SUBMARINE, 17.0f, 4050.0f, 72.0f, "2x6\"", 60.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1945), 90, Names(kNames220), -1, 0, 0, 18},
    {221, "Dolphin-Class", ALLIED, N::US, SUBMARINE, 17.0f, 2215.0f, 16.0f, "1x4\"", 60.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(11, 1945), 63, Names(kNames221), -1, 0, 0, 18},
    {222, "Cachalot-Class", ALLIED, N::US, SUBMARINE, 17.0f, 1650.0f, 9.0f, "1x3\"", 60.0f, 2.0f, 0.0f, true, 0, Cal(5, 1935), Cal(7, 1945), 51, Names(kNames222), -1, 0, 0, 18},
    {223, "Hashima-Class", AXIS, N::JAPAN, MINELAYER, 11.0f, 1000.0f, 9.0f, "1x3\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 70, Names(kNames223), -1, 60, 0, 18},
    {224, "Kamishima-Class", AXIS, N::JAPAN, MINELAYER, 16.0f, 766.0f, 9.0f, "1x3\"", 0.0f, 8.0f, 20.0f, false, 0, Cal(7, 1945), Cal(9, 1945), 80, Names(kNames224), -1, 100, 0, 18},
    {225, "Hirashima-Class", AXIS, N::JAPAN, MINELAYER, 20.0f, 720.0f, 9.0f, "1x3\"", 0.0f, 8.0f, 20.0f, false, 0, Cal(3, 1942), Cal(9, 1945), 80, Names(kNames225), -1, 120, 0, 18},
    {226, "Ajiro-Class", AXIS, N::JAPAN, MINELAYER, 20.0f, 1200.0f, 19.22f, "2x3.1\"", 0.0f, 8.0f, 20.0f, false, 0, Cal(11, 1944), Cal(9, 1945), 100, Names(kNames226), -1, 100, 0, 18},
    {227, "Tsubame-Class", AXIS, N::JAPAN, MINELAYER, 19.0f, 450.0f, 9.61f, "1x3.1\"", 0.0f, 4.0f, 10.0f, false, 0, Cal(7, 1929), Cal(9, 1945), 63, Names(kNames227), -1, 18, 0, 18},
    {228, "Toshima-Class", AXIS, N::JAPAN, MINELAYER, 12.0f, 400.0f, 9.0f, "1x3\"", 0.0f, 4.0f, 10.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 45, Names(kNames228), -1, 12, 0, 18},
    {229, "Ondo-Class", AXIS, N::JAPAN, OILER, 12.0f, 15450.0f, 60.5f, "2x5.5\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 150, Names(kNames229), -1, 0, 0, 18},
    {230, "Kazahaya-Class", AXIS, N::JAPAN, OILER, 16.5f, 18300.0f, 44.18f, "2x4.7\"", 0.0f, 20.0f, 0.0f, false, 0, Cal(1, 1943), Cal(11, 1943), 190, Names(kNames230), -1, 0, 0, 18},
    {231, "Hario-Class", AXIS, N::JAPAN, OILER, 16.0f, 15000.0f, 44.18f, "2x4.7\"", 0.0f, 20.0f, 0.0f, false, 0, Cal(12, 1944), Cal(9, 1945), 160, Names(kNames231), -1, 0, 0, 18},
    {232, "Toa Maru-Class", AXIS, N::JAPAN, OILER, 19.0f, 10050.0f, 44.18f, "2x4.7\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(5, 1935), Cal(12, 1944), 100, Names(kNames232), -1, 0, 0, 18},
    {233, "Wa-1-Class", AXIS, N::JAPAN, MINESWEEPER, 10.0f, 215.0f, 9.0f, "1x3\"", 0.0f, 2.0f, 10.0f, false, 0, Cal(1, 1942), Cal(9, 1945), 40, Names(kNames233), -1, 0, 0, 18},
    {234, "Auk-Class", ALLIED, N::US, MINESWEEPER, 18.0f, 1250.0f, 9.0f, "1x3\"", 0.0f, 20.0f, 60.0f, false, 0, Cal(3, 1942), Cal(5, 1950), 105, Names(kNames234), -1, 0, 0, 18},
    {235, "Le Fantasque-Class", ALLIED, N::FRANCE, DESTROYER, 37.0f, 2569.0f, 151.0f, "5x5.5\"", 90.0f, 24.0f, 40.0f, false, 0, Raw(0), Raw(9999999), 266, Names(kNames235), -1, 50, 0, 18},
    {236, "Auxiliary", AXIS, N::GERMANY, COMMERCE_RAIDER, 17.0f, 9200.0f, 216.0f, "6x6\"", 40.0f, 40.0f, 0.0f, false, 0, Cal(9, 1937), Cal(12, 1943), 349, Names(kNames236), -1, 0, 0, 18},
    {237, "Bungaree-Class", ALLIED, N::AUSTRALIA, MINELAYER, 11.0f, 3155.0f, 41.0f, "2x4\", 1x3\"", 0.0f, 10.0f, 0.0f, false, 0, Cal(6, 1941), Cal(8, 1946), 175, Names(kNames237), -1, 423, 0, 18},
    {238, "Krakatau-Class", ALLIED, N::DUTCH, MINELAYER, 14.0f, 985.0f, 18.0f, "2x3\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(3, 1942), 120, Names(kNames238), -1, 150, 0, 18},
    {239, "Prinz Van Oranje-Class", ALLIED, N::DUTCH, MINELAYER, 15.0f, 1291.0f, 18.0f, "2x3\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1935), Cal(3, 1942), 121, Names(kNames239), -1, 150, 0, 18},
    {240, "Type A Kō-hyōteki-Class", AXIS, N::JAPAN, MIDGET_SUBMARINE, 23.0f, 46.0f, 9.0f, "No", 20.0f, 0.0f, 0.0f, true, 0, Cal(5, 1935), Cal(5, 1950), 2, Names(kNames240), -1, 0, 0, 18},
    {241, "Town-Class", ALLIED, N::AUSTRALIA, LIGHT_CRUISER, 25.5f, 5100.0f, 288.0f, "8x6\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(5, 1935), Cal(5, 1946), 470, Names(kNames241), -1, 0, 0, 18},
    {242, "Guanajuato-Class", ALLIED, N::MEXICO, GUNBOAT, 20.0f, 1300.0f, 48.0f, "3x4\"", 0.0f, 4.0f, 10.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 140, Names(kNames242), -1, 0, 0, 18},
    {243, "Durango-Class", ALLIED, N::MEXICO, GUNBOAT, 20.0f, 1600.0f, 32.0f, "2x4\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(5, 1936), Cal(5, 1950), 160, Names(kNames243), -1, 0, 0, 18},
    {244, "Matchanu-Class", AXIS, N::THAILAND, SUBMARINE, 14.0f, 430.0f, 9.0f, "1x3\"", 50.0f, 1.0f, 0.0f, true, 0, Cal(9, 1938), Cal(5, 1950), 33, Names(kNames244), -1, 0, 0, 18},
    {245, "Aberdare-Class", AXIS, N::THAILAND, PATROL_BOAT, 15.0f, 500.0f, 18.0f, "2x3\"", 0.0f, 2.0f, 10.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 60, Names(kNames245), -1, 0, 0, 18},
    {246, "Trad-Class", AXIS, N::THAILAND, TORPEDO_BOAT, 31.0f, 470.0f, 27.0f, "3x3\"", 60.0f, 4.0f, 10.0f, false, 0, Cal(9, 1937), Cal(5, 1950), 70, Names(kNames246), -1, 0, 0, 18},
    {247, "Ikoma-Class", AXIS, N::JAPAN, CARRIER, 34.0f, 17760.0f, 300.0f, "12x5\"", 0.0f, 141.0f, 20.0f, false, 4, Cal(10, 1945), Cal(9, 1945), 1595, Names(kNames247), -1, 0, 0, 18},
    {248, "Ibuki-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 29.0f, 14800.0f, 36.0f, "4x3\"", 0.0f, 80.0f, 0.0f, false, 2, Cal(6, 1945), Cal(5, 1950), 1015, Names(kNames248), -1, 0, 0, 12},
    {249, "Clemson-Class", ALLIED, N::US, MINESWEEPER, 35.0f, 1308.0f, 64.0f, "4x4\"", 0.0f, 10.0f, 80.0f, false, 0, Cal(11, 1940), Cal(12, 1945), 122, Names(kNames249), -1, 0, 0, 18},
    {250, "Wickes-Class", ALLIED, N::US, MINESWEEPER, 35.0f, 1247.0f, 64.0f, "4x4\"", 0.0f, 10.0f, 80.0f, false, 0, Cal(11, 1940), Cal(12, 1945), 122, Names(kNames250), -1, 0, 0, 18},
    {251, "Robert H. Smith-Class", ALLIED, N::US, MINELAYER, 34.0f, 3375.0f, 150.0f, "6x5\"", 0.0f, 100.0f, 80.0f, false, 0, Cal(8, 1944), Cal(5, 1950), 363, Names(kNames251), -1, 80, 0, 18},
    {252, "Yamashio Maru-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 15.0f, 16119.0f, 15.5f, "16x25mm", 0.0f, 40.0f, 20.0f, false, 1, Cal(1, 1945), Cal(3, 1945), 200, Names(kNames252), -1, 0, 0, 8},
    {253, "Kumano Maru-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 19.0f, 9502.0f, 72.0f, "8x3\"", 0.0f, 30.0f, 20.0f, false, 1, Cal(3, 1945), Cal(9, 1945), 200, Names(kNames253), -1, 0, 0, 8},
    {254, "Clemson-Class", ALLIED, N::US, MINELAYER, 35.0f, 1308.0f, 64.0f, "4x4\"", 0.0f, 10.0f, 40.0f, false, 0, Cal(5, 1935), Cal(12, 1945), 122, Names(kNames254), -1, 80, 0, 18},
    {255, "Wickes-Class", ALLIED, N::US, MINELAYER, 35.0f, 1247.0f, 64.0f, "4x4\"", 0.0f, 10.0f, 40.0f, false, 0, Cal(5, 1935), Cal(12, 1945), 122, Names(kNames255), -1, 80, 0, 18},
    {256, "Marne-Class", ALLIED, N::FRANCE, PATROL_BOAT, 21.0f, 600.0f, 60.84f, "4x3.9\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 103, Names(kNames256), -1, 0, 0, 18},
    {257, "Arras-Class", ALLIED, N::FRANCE, PATROL_BOAT, 20.0f, 850.0f, 60.5f, "2x5.5\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 103, Names(kNames257), -1, 0, 0, 18},
    {258, "Bougainville-Class", ALLIED, N::FRANCE, PATROL_BOAT, 15.5f, 2156.0f, 90.75f, "3x5.5\"", 0.0f, 8.0f, 20.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 135, Names(kNames258), -1, 0, 0, 18},
    {259, "Duguay-Trouin-Class", ALLIED, N::FRANCE, LIGHT_CRUISER, 33.0f, 9350.0f, 297.68f, "8x6.1\"", 120.0f, 12.0f, 0.0f, false, 0, Cal(7, 1943), Cal(5, 1950), 578, Names(kNames259), -1, 0, 0, 18},
    {260, "Shun Tien-Class", AXIS, N::MANCHUKUO, GUNBOAT, 12.0f, 290.0f, 9.61f, "1x3.1\"", 0.0f, 2.0f, 0.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 40, Names(kNames260), -1, 0, 0, 18},
    {261, "Chin Yen-Class", AXIS, N::MANCHUKUO, GUNBOAT, 10.0f, 270.0f, 9.61f, "1x3.1\"", 0.0f, 2.0f, 0.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 40, Names(kNames261), -1, 0, 0, 18},
    {262, "Hai Feng-Class", AXIS, N::MANCHUKUO, GUNBOAT, 14.0f, 400.0f, 19.22f, "2x3.1\"", 0.0f, 4.0f, 10.0f, false, 0, Cal(5, 1935), Cal(9, 1945), 50, Names(kNames262), -1, 0, 0, 18},
    {263, "Kantang-Class", AXIS, N::THAILAND, TORPEDO_BOAT, 31.0f, 470.0f, 27.0f, "3x3\"", 60.0f, 4.0f, 10.0f, false, 0, Cal(9, 1937), Cal(5, 1950), 70, Names(kNames263), -1, 0, 0, 18},
    {264, "Bangrachan-Class", AXIS, N::THAILAND, MINELAYER, 12.0f, 368.0f, 18.0f, "2x3\"", 0.0f, 2.0f, 0.0f, false, 0, Cal(5, 1937), Cal(5, 1950), 50, Names(kNames264), -1, 142, 0, 18},
    {265, "Shimane Maru-Class", AXIS, N::JAPAN, ESCORT_CARRIER, 18.5f, 11800.0f, 44.18f, "2x4.7\"", 0.0f, 40.0f, 20.0f, false, 1, Cal(2, 1945), Cal(8, 1945), 300, Names(kNames265), -1, 0, 0, 8},
    {266, "Aikoku Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 21.0f, 10438.0f, 242.0f, "8x5.5\"", 40.0f, 10.0f, 0.0f, false, 0, Cal(8, 1941), Cal(2, 1944), 350, Names(kNames266), -1, 0, 0, 18},
    {267, "Akagi Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 18.0f, 7389.0f, 139.24f, "4x5.9\"", 0.0f, 6.0f, 0.0f, false, 0, Cal(9, 1941), Cal(3, 1944), 300, Names(kNames267), -1, 0, 0, 18},
    {268, "Bangkok Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 17.0f, 5350.0f, 88.36f, "4x4.7\"", 0.0f, 4.0f, 20.0f, false, 0, Cal(9, 1941), Cal(7, 1944), 250, Names(kNames268), -1, 0, 0, 18},
    {269, "Kinjosan Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 17.0f, 7300.0f, 139.24f, "4x5.9\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(1, 1944), 250, Names(kNames269), -1, 0, 0, 18},
    {270, "Kiyosumi Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 18.0f, 8614.0f, 139.24f, "4x5.9\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(2, 1944), 300, Names(kNames270), -1, 0, 0, 18},
    {271, "Kongō Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 18.0f, 8624.0f, 139.24f, "4x5.9\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(3, 1942), 300, Names(kNames271), -1, 0, 0, 18},
    {272, "Noshiro Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 17.0f, 7184.0f, 139.24f, "4x5.9\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(12, 1942), 300, Names(kNames272), -1, 0, 0, 18},
    {273, "Kinryu Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 18.0f, 9309.0f, 139.24f, "4x5.9\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(9, 1942), 300, Names(kNames273), -1, 0, 0, 18},
    {274, "Ukishima Maru-Class", AXIS, N::JAPAN, COMMERCE_RAIDER, 17.0f, 4730.0f, 88.36f, "4x4.7\"", 0.0f, 4.0f, 0.0f, false, 0, Cal(9, 1941), Cal(11, 1943), 250, Names(kNames274), -1, 0, 0, 18},
    {275, "Anáhuac-Class", ALLIED, N::MEXICO, BATTLESHIP, 14.0f, 3162.0f, 257.64f, "2x9.2\", 4x4.7\"", 0.0f, 2.0f, 0.0f, false, 0, Cal(5, 1935), Cal(1, 1938), 200, Names(kNames275), -1, 0, 0, 18},
    {276, "G-Class", ALLIED, N::MEXICO, PATROL_BOAT, 14.0f, 130.0f, 2.48f, "1x40mm", 0.0f, 4.0f, 10.0f, false, 0, Cal(5, 1935), Cal(5, 1950), 20, Names(kNames276), -1, 0, 0, 18},
    {277, "Kamoi-Class", AXIS, N::JAPAN, SEAPLANE_TENDER, 15.0f, 17000.0f, 60.5f, "2x5.5\"", 0.0f, 10.0f, 0.0f, false, 1, Cal(5, 1935), Cal(5, 1945), 400, Names(kNames277), -1, 0, 0, 18},
    {278, "Etorofu-Class", AXIS, N::JAPAN, DESTROYER_ESCORT, 19.7f, 1020.0f, 66.27f, "3x4.7\"", 0.0f, 15.0f, 70.0f, false, 0, Cal(3, 1943), Cal(9, 1945), 150, Names(kNames278), -1, 0, 0, 18},
    {279, "Unryū-Class", AXIS, N::JAPAN, CARRIER, 34.0f, 17425.0f, 300.0f, "12x5\"", 0.0f, 141.0f, 20.0f, false, 3, Cal(9, 1945), Cal(9, 2024), 1500, Names(kNames279), -1, 0, 0, 18},
    {280, "Tachibana-Class", AXIS, N::JAPAN, DESTROYER, 27.3f, 1580.0f, 75.0f, "3x5\"", 40.0f, 40.0f, 120.0f, false, 0, Cal(9, 1945), Cal(5, 1950), 211, Names(kNames280), -1, 0, 0, 18},
    {281, "Fiji-Class", ALLIED, N::CANADA, LIGHT_CRUISER, 32.0f, 8530.0f, 560.0f, "12x6\", 8x4\"", 60.0f, 55.0f, 0.0f, false, 0, Cal(3, 1945), Cal(5, 1950), 733, Names(kNames281), -1, 0, 0, 18},
};
// clang-format on

int MonthNumber(const MonthSpec& m) {
  // Raw(250) comes back as 250, while Cal(12, 1941) goes to Utilities::DateInt as month 12 and
  // year 1941. Both results have to be on the same scale, since the finished rows keep only the
  // number and no longer know which way it was made.
  return m.raw ? m.month : Utilities::DateInt(m.month, m.year);
}

}  // namespace

// Returns the one table of the program, making it on the first call. The objects sit in owned, and
// view lists their addresses in the same order, so position i means the same class in both. Since
// the result is a plain reference to shared, changeable rows, a change made by one caller is seen
// by the others.
ShipDictionary::Rows& ShipDictionary::Built() {
  // The initialiser of a function-local static runs once, and other threads that arrive meanwhile
  // wait for it to finish, so no reader sees a half-filled table. Nothing called from here may ask
  // for this table, because entering the same initialisation again from within is undefined
  // behaviour. If the build throws, the static stays uninitialised and the next call tries again.
  static Rows rows = [] {
    Rows r;
    // Room for the whole table at once, so the objects are constructed in place and not moved to a
    // larger buffer as the vector grows.
    r.owned.reserve(Table::Length);
    // Walks kRows in order, which makes the vector position, the constructor's first argument and
    // the save-file identity the same number. A row more than Length does not compile. A row fewer
    // does: the end of the array is then zero-filled, with null text pointers and an empty pool,
    // so Length and the list have to be changed together.
    for (int i = 0; i < Table::Length; ++i) {
      // A reference, since the row is read-only constant data and a copy would serve no purpose.
      const ClassRow& c = kRows[i];
      // Two pointers, first name and one past the last, form the range; each C string is copied
      // into a std::string of its own. Row 3 gives {"Sendai", "Jintsū", "Naka"}. Order and
      // repeated names are kept, so a name that stands twice in a pool still counts twice. The
      // vector is then moved into the new object, which spares a second copy.
      std::vector<std::string> names(c.shipNames.names, c.shipNames.names + c.shipNames.count);
      // The row's position is its identity, whatever the table says.
      r.owned.emplace_back(i, c.name, c.team, c.nationality, c.hullClass, c.speed, c.hullStrength,
                           c.gunPower, c.armament, c.torpedo, c.aa, c.asw, c.submarine,
                           c.squadronCapacity, MonthNumber(c.intro), MonthNumber(c.outro), c.crew,
                           std::move(names), c.aircraftType, c.mines, c.midgetSubmarines,
                           c.maxSquadronSize);
    }
    // Done only after the last object is in place, because growth of the vector would make earlier
    // addresses invalid. The loop variable has to be a reference: with a copy, each pointer would
    // refer to a temporary that is gone at the end of the pass. For the same reason nothing may be
    // added to or removed from owned later on.
    for (WarshipType& t : r.owned) r.view.push_back(&t);
    // The result is built directly in the static or moved into it. A moved vector keeps its heap
    // buffer, so the addresses in view still point at the objects in owned. Copying a Rows would
    // break this: the copied view would go on pointing into the vector it was copied from.
    return r;
  }();
  // Noted once, under the guard of the table's own first build: checks on other threads read
  // the table at the same time.
  static const bool noted = (built_.store(&rows), true);
  (void)noted;
  // The static lives until the program ends, so pointers to its rows may be kept for the whole
  // run.
  return rows;
}

// The hook through which CatalogueTable reaches the rows: indexing, begin() and end() all come
// here, and the first of them to run builds the table. The list itself is const, but its elements
// are pointers to changeable rows, which is how a count such as ExistingShips can be updated
// through it.
const std::vector<WarshipType*>& ShipDictionary::TableRows::View() { return Built().view; }

// Prepares the table for a fresh start by setting the ship count of each row back to zero. It
// reads built_ and not Built(), so a reset before first use costs nothing. The rows themselves are
// kept, not rebuilt, and pointers taken from the table before the reset remain valid after it.
void ShipDictionary::ResetStatics() {
  // Leaves an unbuilt table unbuilt.
  Rows* const rows = built_.load();
  // A null pointer means that no build has been published yet, so there are no counts to clear.
  // Without this test the loop would go through a null pointer on a reset made before the first
  // lookup.
  if (rows == nullptr) return;
  // Touches this one field only; figures, dates and name pools are catalogue data and stay as
  // built. The reference matters, since a loop over copies would reset the copies and leave the
  // table as it was. The writes take no lock here, so no other thread should be changing the
  // counts during a reset.
  for (WarshipType& row : rows->owned) row.ExistingShips = 0;
}

}  // namespace ironstrait

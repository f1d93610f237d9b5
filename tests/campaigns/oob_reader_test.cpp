// The order-of-battle notation: every entry form becomes the record its constructor needs,
// repeats expand in place, groups keep "none" apart from empty lists, and a malformed
// line is reported with its file and line and skipped without disturbing the others.
#include "campaigns/oob_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_root.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

using D = OobDivisionEntry;
using S = OobSquadronEntry;
using T = OobTaskForceEntry;

OrderOfBattle Parse(const std::string& text) { return OobReader::ParseText(text, "test.txt"); }

// Parses one entry line under the given list header and expects it to be accepted.
OrderOfBattle ParseOne(const std::string& header, const std::string& line) {
  LogCapture log;
  OrderOfBattle oob = Parse(header + "\n" + line + "\n");
  EXPECT_EQ(oob.ErrorCount, 0) << line;
  // A log line of any level fails the test and shows its text. The parsed result is still
  // returned, which is why callers assert the list size before they index into it.
  for (const LogLine& l : log.Lines()) ADD_FAILURE() << l.text;
  return oob;
}

// Five entries share one line, split at "; ". The place and nation at its head apply to each of
// them.
TEST(OobNotation, GroundEntryForms) {
  const OrderOfBattle oob = ParseOne(
      "Ground units:",
      "- Luzon · PHILIPPINES — random type; Division [29]; \"Philippine Army\" (Division "
      "[29]); \"Bataan Force\" (Infantry Division [5], 10500/12/60, entrenchment 60, "
      "experience 28, static); \"Manila Garrison\" (Garrison Force [69], static, entrenchment "
      "0)");
  // An assertion rather than an expectation, because the fixed indices below would run past a
  // shorter list.
  ASSERT_EQ(oob.Divisions.size(), 5u);
  for (const OobDivisionEntry& d : oob.Divisions) {
    EXPECT_EQ(d.Location, "Luzon");
    EXPECT_EQ(d.Nationality, 8);
    EXPECT_EQ(d.Line, 2);
  }
  EXPECT_EQ(oob.Divisions[0].Form, D::FORM_RANDOM_TYPE);
  // A row of -1 means that no type was given.
  EXPECT_EQ(oob.Divisions[0].TypeRow, -1);

  EXPECT_EQ(oob.Divisions[1].Form, D::FORM_TYPE);
  EXPECT_EQ(oob.Divisions[1].TypeRow, 29);
  EXPECT_EQ(oob.Divisions[1].TypeName, "Division");
  EXPECT_EQ(oob.Divisions[1].Name, "");

  const OobDivisionEntry& named = oob.Divisions[2];
  EXPECT_EQ(named.Form, D::FORM_NAMED);
  EXPECT_EQ(named.Name, "Philippine Army");
  EXPECT_EQ(named.TypeRow, 29);
  // Options left out keep the mark -1, or false for the static flag, so that a written 0 can still
  // be told apart.
  EXPECT_EQ(named.Experience, -1);
  EXPECT_EQ(named.Entrenchment, -1);
  EXPECT_FALSE(named.AIStatic);

  const OobDivisionEntry& full = oob.Divisions[3];
  // The strength/armour/guns triple is what makes this the full form. The garrison below has
  // options but no triple, and stays FORM_NAMED.
  EXPECT_EQ(full.Form, D::FORM_NAMED_FULL);
  EXPECT_EQ(full.TypeRow, 5);
  EXPECT_EQ(full.Strength, 10500);
  EXPECT_EQ(full.Armour, 12);
  EXPECT_EQ(full.Guns, 60);
  EXPECT_EQ(full.Entrenchment, 60);
  EXPECT_EQ(full.Experience, 28);
  EXPECT_TRUE(full.AIStatic);

  // Options in any order; an explicit entrenchment of 0 is not "absent".
  const OobDivisionEntry& garrison = oob.Divisions[4];
  EXPECT_EQ(garrison.Form, D::FORM_NAMED);
  EXPECT_TRUE(garrison.AIStatic);
  EXPECT_EQ(garrison.Entrenchment, 0);
  EXPECT_EQ(garrison.Experience, -1);
}

// Covers random aircraft with and without options, and named squadrons. An option in brackets
// belongs to its own entry and does not carry over to the next one.
TEST(OobNotation, AirEntryForms) {
  const OrderOfBattle oob = ParseOne(
      "Air units:",
      "- Toungoo · US — random aircraft for 12/1941 (naval allowed, experience 25); random "
      "aircraft for 6/1944 (experience 25); random aircraft for 1/1945; random aircraft for "
      "4/1942 (prototypes allowed); \"AVG 1st Squadron \\\"Adam & Eves\\\"\" (P-40B/C "
      "Tomahawk [178] ×24, experience 44); \"VP-11\" (PBY-5A Catalina [20] ×12, not "
      "upgradeable)");
  ASSERT_EQ(oob.Squadrons.size(), 6u);
  const OobSquadronEntry& naval = oob.Squadrons[0];
  EXPECT_EQ(naval.Form, S::FORM_RANDOM);
  // 12 × 1941 + 12 − 22800 = 504.
  EXPECT_EQ(naval.Date, 504);
  EXPECT_TRUE(naval.CanBeNaval);
  EXPECT_FALSE(naval.AllowPrototypes);
  EXPECT_EQ(naval.Experience, 25);
  EXPECT_EQ(oob.Squadrons[1].Date, OobReader::DateInt(6, 1944));
  // The entry before this one allows naval aircraft; the flag must be back at false here.
  EXPECT_FALSE(oob.Squadrons[1].CanBeNaval);
  EXPECT_EQ(oob.Squadrons[2].Experience, -1);
  // 12 × 1945 + 1 − 22800 = 541.
  EXPECT_EQ(oob.Squadrons[2].Date, 541);
  EXPECT_TRUE(oob.Squadrons[3].AllowPrototypes);

  const OobSquadronEntry& avg = oob.Squadrons[4];
  EXPECT_EQ(avg.Form, S::FORM_NAMED);
  // In the notation a quote inside a name is written with a backslash, which the reader removes.
  // The C++ literal escapes both characters once more.
  EXPECT_EQ(avg.Name, "AVG 1st Squadron \"Adam & Eves\"");
  // The type name runs up to its bracketed row and keeps its slash. The number after × becomes the
  // strength.
  EXPECT_EQ(avg.TypeName, "P-40B/C Tomahawk");
  EXPECT_EQ(avg.TypeRow, 178);
  EXPECT_EQ(avg.Strength, 24);
  EXPECT_EQ(avg.Experience, 44);
  // Squadrons are upgradeable unless the entry says "not upgradeable", as the last one does.
  EXPECT_TRUE(avg.Upgradeable);
  EXPECT_EQ(oob.Squadrons[5].Experience, -1);
  EXPECT_FALSE(oob.Squadrons[5].Upgradeable);
}

// For a named force the bracket text decides the form: a template and a date give
// FORM_NAMED_TEMPLATE, a template and "1 × class" give FORM_CLASS_COUNT, and classes followed by a
// colon and ships give FORM_SHIP_BY_SHIP.
TEST(OobNotation, NavalEntryForms) {
  const OrderOfBattle oob = ParseOne(
      "Naval units:",
      "- Singapore · BRITAIN — empty task force; random task force for 12/1941; British "
      "Gunboat for 12/1941; \"Force G\" (British Destroyer Group, 2/1942); \"HMS Exeter\" "
      "(British Single Cruiser, 1 × Exeter-Class); \"Force Z\" (King George V-Class: \"HMS "
      "Prince of Wales\"; S-Class [72]: \"HMS Tenedos\", unnamed; V-Class: unnamed "
      "(experience 30), \"HMAS Vampire\" (experience 12.5))");
  ASSERT_EQ(oob.TaskForces.size(), 6u);
  EXPECT_EQ(oob.TaskForces[0].Form, T::FORM_EMPTY);
  EXPECT_EQ(oob.TaskForces[1].Form, T::FORM_RANDOM);
  EXPECT_EQ(oob.TaskForces[1].Date, 504);

  EXPECT_EQ(oob.TaskForces[2].Form, T::FORM_TEMPLATE);
  // The text before " for " is the template name. Name stays empty because nothing was quoted.
  EXPECT_EQ(oob.TaskForces[2].TemplateName, "British Gunboat");
  EXPECT_EQ(oob.TaskForces[2].Name, "");

  EXPECT_EQ(oob.TaskForces[3].Form, T::FORM_NAMED_TEMPLATE);
  EXPECT_EQ(oob.TaskForces[3].Name, "Force G");
  EXPECT_EQ(oob.TaskForces[3].TemplateName, "British Destroyer Group");
  // 12 × 1942 + 2 − 22800 = 506.
  EXPECT_EQ(oob.TaskForces[3].Date, 506);

  const OobTaskForceEntry& exeter = oob.TaskForces[4];
  EXPECT_EQ(exeter.Form, T::FORM_CLASS_COUNT);
  EXPECT_EQ(exeter.TemplateName, "British Single Cruiser");
  ASSERT_EQ(exeter.ClassCounts.size(), 1u);
  EXPECT_EQ(exeter.ClassCounts[0].ClassName, "Exeter-Class");
  EXPECT_EQ(exeter.ClassCounts[0].Count, 1);

  const OobTaskForceEntry& z = oob.TaskForces[5];
  EXPECT_EQ(z.Form, T::FORM_SHIP_BY_SHIP);
  // A force written ship by ship names no template.
  EXPECT_EQ(z.TemplateName, "");
  // Inside the brackets "; " starts a new class and ", " adds a ship to the current one: 1 King
  // George V-Class, 2 S-Class and 2 V-Class make 5.
  ASSERT_EQ(z.Ships.size(), 5u);
  EXPECT_EQ(z.Ships[0].ClassName, "King George V-Class");
  EXPECT_EQ(z.Ships[0].Name, "HMS Prince of Wales");
  EXPECT_EQ(z.Ships[1].ClassName, "S-Class");
  EXPECT_EQ(z.Ships[1].ClassRow, 72);
  // The row applies to every ship after it up to the next class.
  EXPECT_TRUE(z.Ships[2].Unnamed);
  EXPECT_EQ(z.Ships[2].ClassRow, 72);
  // V-Class has no row in brackets, so the row returns to -1 instead of staying at the 72 of the
  // class before.
  EXPECT_EQ(z.Ships[3].ClassRow, -1);
  EXPECT_TRUE(z.Ships[3].Unnamed);
  // Experience belongs to the single ship it follows: 30 for the unnamed one, 12.5 for the next.
  // 12.5 has an exact float value, so the plain comparison below holds.
  EXPECT_EQ(z.Ships[3].Experience, 30);
  EXPECT_EQ(z.Ships[4].Name, "HMAS Vampire");
  EXPECT_EQ(z.Ships[4].Experience, 12.5f);
}

// Separators inside quotes belong to the name: "; ", ", ", ":", brackets and "×".
TEST(OobNotation, NamesHoldSeparatorsAndBrackets) {
  const OrderOfBattle oob =
      ParseOne("Naval units:",
               "- Darwin · AUSTRALIA — \"Group (A; B), 2 × C\" (Bathurst-Class: \"HMAS \\\"X\\\": "
               "one, two\", \"Trailing \"); \"Y Squadron (OTU)\" (Australian Gunboat, 3/1942)");
  // A split at the "; " inside "Group (A; B)" would give more than two entries or an error.
  ASSERT_EQ(oob.TaskForces.size(), 2u);
  EXPECT_EQ(oob.TaskForces[0].Name, "Group (A; B), 2 × C");
  ASSERT_EQ(oob.TaskForces[0].Ships.size(), 2u);
  // The ": " and ", " in this name must start neither a class nor another ship, and its escaped
  // quotes must not end it.
  EXPECT_EQ(oob.TaskForces[0].Ships[0].Name, "HMAS \"X\": one, two");
  // Blanks inside quotes are kept, even at the end of a name.
  EXPECT_EQ(oob.TaskForces[0].Ships[1].Name, "Trailing ");
  EXPECT_EQ(oob.TaskForces[1].Name, "Y Squadron (OTU)");
  // The quoted "(OTU)" is part of the name; the brackets after the closing quote describe the
  // force.
  EXPECT_EQ(oob.TaskForces[1].Form, T::FORM_NAMED_TEMPLATE);
}

// A count turns into that many separate records, placed where the entry stood: index 0 is the
// named unit, 1 to 3 the brigades, 4 and 5 the random types. 1 + 3 + 2 = 6.
TEST(OobNotation, RepeatsExpandInPlace) {
  const OrderOfBattle oob = ParseOne(
      "Ground units:",
      "- Hokkaido · JAPAN — \"A\" (SNLF [43]); 3 × Engineer Brigade [42]; 2 × random type");
  ASSERT_EQ(oob.Divisions.size(), 6u);
  EXPECT_EQ(oob.Divisions[0].Name, "A");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(oob.Divisions[i].Form, D::FORM_TYPE);
    EXPECT_EQ(oob.Divisions[i].TypeRow, 42);
  }
  EXPECT_EQ(oob.Divisions[4].Form, D::FORM_RANDOM_TYPE);
  EXPECT_EQ(oob.Divisions[5].Form, D::FORM_RANDOM_TYPE);
}

// Dates are 12 × year + month − 22800, across year ends and at both ends of the months.
TEST(OobNotation, DatesAreMonthCounts) {
  struct Case {
    const char* date;
    int expected;
  };
  // 22800 is 12 × 1900, so January 1900 would be 1. December 1941 gives 23292 + 12 − 22800 = 504
  // and January 1942 gives 23304 + 1 − 22800 = 505, so neighbouring months differ by 1 across the
  // year end.
  const Case cases[] = {{"12/1941", 504}, {"1/1942", 505}, {"9/1944", 537},
                        {"8/1945", 548},  {"7/1945", 547}, {"12/1939", 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const OrderOfBattle oob =
        ParseOne("Naval units:", std::string("- Truk · JAPAN — random task force for ") + c.date);
    ASSERT_EQ(oob.TaskForces.size(), 1u);
    EXPECT_EQ(oob.TaskForces[0].Date, c.expected);
  }
}

// Also: comments, blank lines, a byte-order mark and CRLF line ends are not entries.
TEST(OobNotation, GroupsKeepNoneApartFromEmptyLists) {
  LogCapture log;
  // The mark stands right before the '#', so it must be removed before the line can be seen as a
  // comment. The second group header ends in CRLF; a carriage return left on it would spoil the
  // match of its last option.
  const OrderOfBattle oob = Parse(
      "\xEF\xBB\xBF# a byte-order mark first, then a comment\n"
      "Ground units:\n"
      "\n"
      "Air units:\n"
      "Naval units:\n"
      "- Truk · JAPAN — empty task force\n"
      "Group 0 — arrives 8/1945\n"
      "Ground units:\n"
      "- Saipan · BRITAIN — \"6th\" (Infantry Division [8], 11450/31/117, experience 50)\n"
      "Air units: none\n"
      "Naval units:\n"
      "Group 1 — arrives 7/1945, may arrive in hostile territory\r\n"
      "Naval units:\n"
      "- Guam · US — 3 × random task force for 6/1945\n");
  EXPECT_EQ(oob.ErrorCount, 0);
  // No message of any level is expected, so the comment and the blank line must pass without a
  // warning too.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(oob.Divisions.empty());
  EXPECT_TRUE(oob.Squadrons.empty());
  ASSERT_EQ(oob.TaskForces.size(), 1u);
  ASSERT_EQ(oob.Groups.size(), 2u);

  // The first group arrives in 8/1945 and the second in 7/1945. Groups keep their written order
  // and are not sorted by date.
  const OobReinforcementGroup& first = oob.Groups[0];
  EXPECT_EQ(first.ArrivalDate, 548);
  EXPECT_FALSE(first.CanArriveInHostileTerritory);
  ASSERT_TRUE(first.Divisions.has_value());
  ASSERT_EQ(first.Divisions->size(), 1u);
  EXPECT_EQ((*first.Divisions)[0].Experience, 50);
  // "none" leaves the optional without a value, while a header with no entries under it, as for
  // the naval list below, gives a list of size 0.
  EXPECT_FALSE(first.Squadrons.has_value());
  ASSERT_TRUE(first.TaskForces.has_value());
  EXPECT_TRUE(first.TaskForces->empty());

  // Lists a group does not mention are absent too.
  const OobReinforcementGroup& second = oob.Groups[1];
  EXPECT_EQ(second.ArrivalDate, 547);
  EXPECT_TRUE(second.CanArriveInHostileTerritory);
  EXPECT_FALSE(second.Divisions.has_value());
  EXPECT_FALSE(second.Squadrons.has_value());
  ASSERT_TRUE(second.TaskForces.has_value());
  // Repeats expand inside groups just as they do in the start lists.
  EXPECT_EQ(second.TaskForces->size(), 3u);
}

// Each bad line is reported once, naming the file and its line, and nothing of it is kept;
// the good lines around it are read as usual.
TEST(OobNotation, MalformedLinesAreReportedAndSkipped) {
  // The reason is a part of the message that must appear. An empty one accepts any text, because
  // an empty string is found in every string.
  struct Case {
    const char* header;
    const char* line;
    const char* reason;
  };
  // The lines cover the shared frame first, then options, repeat counts, dates and the forms of
  // each list. Some sit just past a limit: 4001 repeats, month 13, month 0, 101 ships of a class,
  // four classes. 99999999999 does not fit a 32-bit int. Others are valid in a different list,
  // such as "random type" under the air header.
  const Case cases[] = {
      {"Ground units:", "- Truk JAPAN — random type", "an entry line reads"},
      {"Ground units:", "- Truk · JAPAN random type", "an entry line reads"},
      {"Ground units:", "-  · JAPAN — random type", ""},
      {"Ground units:", "- Truk · NIPPON — random type", "unknown nation 'NIPPON'"},
      {"Ground units:", "- Truk · JAPAN — random typ", "not a ground entry"},
      {"Ground units:", "- Truk · JAPAN — \"A (SNLF [43])", "a quoted name is not closed"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43]", "a '(' is not closed"},
      {"Ground units:", "- Truk · JAPAN — \"A\" SNLF [43])", "a ')' has no '('"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF)", "division type must be written"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [x])", "division type must be written"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], 100/0)", "strength/armour/guns"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], -5/0/0)", "strength/armour/guns"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], 99999999999/0/0)",
       "strength/armour/guns"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], static, static)",
       "'static' is written twice"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], experience 5, experience 6)",
       "'experience' is written twice"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], experience high)", "bad value"},
      {"Ground units:", "- Truk · JAPAN — \"A\" (SNLF [43], veteran)", "unknown division option"},
      {"Ground units:", "- Truk · JAPAN — random type; ; random type", "entry 2: empty entry"},
      {"Ground units:", "- Truk · JAPAN — 0 × random type", "repeat count must be"},
      {"Ground units:", "- Truk · JAPAN — 4001 × random type", "repeat count must be"},
      {"Ground units:", "- Truk · JAPAN — 2 × \"A\" (SNLF [43])", "cannot carry a name"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 13/1942", "bad date"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 0/1942", "bad date"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 4/42", "bad date"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 4/1942 (naval)", "unknown or repeated"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 4/1942 (naval allowed",
       "a '(' is not closed"},
      {"Air units:", "- Truk · JAPAN — random aircraft for 4/1942 (naval allowed) soon",
       "must close"},
      {"Air units:", "- Truk · JAPAN — \"A\" (A6M2 Zero [49])", "aircraft must be written"},
      {"Air units:", "- Truk · JAPAN — \"A\" (A6M2 Zero ×20)", "aircraft must be written"},
      {"Air units:", "- Truk · JAPAN — \"A\" (A6M2 Zero [49] ×20, upgradeable)",
       "unknown or repeated"},
      {"Air units:", "- Truk · JAPAN — random type", "not an air entry"},
      {"Naval units:", "- Truk · JAPAN — random task force for 12/19411", "bad date"},
      {"Naval units:", "- Truk · JAPAN — Japanese Destroyer Group", "not a naval entry"},
      {"Naval units:", "- Truk · JAPAN — \"A\"", "bracketed description"},
      {"Naval units:", "- Truk · JAPAN — \"A\" ()", "brackets after the name are empty"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Japanese Destroyer Group)",
       "needs a type and a date"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Japanese Destroyer Group, soon)",
       "bad date 'soon'"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Japanese Destroyer Group, 2 Yamato-Class, 1 × B)",
       "ship classes must be written"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Japanese Battle Group, 101 × Yamato-Class)",
       "count at most 100"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Japanese Battle Group, 1 × A, 1 × B, 1 × C, 1 × D)",
       "at most three ship classes"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Kagerō-Class: Kagerō)",
       "a ship must be a quoted name or 'unnamed'"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Kagerō-Class:\"Kagerō\")", "ships must be listed"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Kagerō-Class [x]: \"Kagerō\")",
       "bad ship class row"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Kagerō-Class: \"Kagerō\" (damaged))",
       "unexpected text after a ship"},
      {"Naval units:", "- Truk · JAPAN — \"A\" (Kagerō-Class: \"Kagerō\"; Mutsuki-Class)",
       "ships must be listed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture log;
    const std::string text = std::string(c.header) + "\n- Truk · JAPAN — " +
                             (std::string(c.header) == "Naval units:" ? "empty task force"
                              : std::string(c.header) == "Air units:" ? "random aircraft for 4/1942"
                                                                      : "random type") +
                             "\n" + c.line + "\n- Truk · US — " +
                             (std::string(c.header) == "Naval units:" ? "empty task force"
                              : std::string(c.header) == "Air units:" ? "random aircraft for 4/1942"
                                                                      : "random type") +
                             "\n";
    const OrderOfBattle oob = Parse(text);
    // One error for the whole line, even where several of its entries or options could be faulted.
    EXPECT_EQ(oob.ErrorCount, 1);
    // Stops the case here if nothing was logged, since the next checks read the first message.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    const std::string& message = log.Lines()[0].text;
    // rfind with position 0 can match only at the start of the message, so this is a prefix test.
    EXPECT_EQ(message.rfind("Order of battle test.txt line 3: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("; line skipped")) << message;
    const size_t kept = oob.Divisions.size() + oob.Squadrons.size() + oob.TaskForces.size();
    // These are the good lines before and after. In the case "random type; ; random type" the two
    // sound entries must go as well, or the sum would be 4.
    EXPECT_EQ(kept, 2u);
  }
}

// Headers that cannot be used are reported, and the entry lines under them are refused
// rather than filed into the list before.
TEST(OobNotation, MisplacedHeadersShutTheirList) {
  // The errors field counts refused headers and refused entries together; divisions and groups
  // tell what must survive.
  struct Case {
    const char* text;
    int errors;
    size_t divisions;
    size_t groups;
  };
  // In the first case the header and the entry under it are both refused, which makes 2. "Group 1"
  // as the first group costs 3: the group header, its list header and the entry. In the last case
  // the division read before the group stays, so 1 division and 1 group remain beside 1 error.
  const Case cases[] = {
      // A start list cannot be "none", nor be written twice.
      {"Ground units: none\n- Truk · JAPAN — random type\n", 2, 0, 0},
      {"Ground units:\n- Truk · JAPAN — random type\nGround units:\n- Truk · JAPAN — random "
       "type\n",
       2, 1, 0},
      // An unknown header, and entries before any header.
      {"- Truk · JAPAN — random type\nGround forces:\n", 2, 0, 0},
      // Groups must be numbered in order and dated M/YYYY; the lists of a refused group
      // are refused with it.
      {"Group 1 — arrives 1/1942\nGround units:\n- Truk · JAPAN — random type\n", 3, 0, 0},
      {"Group 0 — arrives 1942\nNaval units:\n", 2, 0, 0},
      {"Group zero — arrives 1/1942\n", 1, 0, 0},
      {"Group 0 — arrives 1/1942, may land anywhere\n", 1, 0, 0},
      // A list written twice in one group, and entries after "none".
      {"Group 0 — arrives 1/1942\nGround units: none\n- Truk · JAPAN — random type\nGround "
       "units:\n",
       2, 0, 1},
      // Entries right after a group header belong to no list yet.
      {"Ground units:\n- Truk · JAPAN — random type\nGroup 0 — arrives 1/1942\n- Truk · "
       "JAPAN — random type\n",
       1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    const OrderOfBattle oob = Parse(c.text);
    EXPECT_EQ(oob.ErrorCount, c.errors);
    // The counter and the log must agree: one message for each counted error.
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.errors);
    EXPECT_EQ(oob.Divisions.size(), c.divisions);
    EXPECT_EQ(oob.Groups.size(), c.groups);
    for (const OobReinforcementGroup& g : oob.Groups) {
      // A list that a group does have must be empty, which shows that no refused entry slipped
      // into it.
      EXPECT_FALSE(g.Divisions.has_value() && !g.Divisions->empty());
    }
  }
}

// No list outgrows the registry's 4000 slots, however its lines are split.
TEST(OobNotation, ListsStopAtTheSlotLimit) {
  LogCapture log;
  const OrderOfBattle oob = Parse(
      "Ground units:\n- Truk · JAPAN — 3000 × random type\n- Truk · JAPAN — 999 × random "
      "type\n- Truk · JAPAN — 2 × random type\n- Truk · JAPAN — random type\n");
  EXPECT_EQ(oob.ErrorCount, 1);
  EXPECT_EQ(log.CountPrefix("Order of battle test.txt line 4: "), 1);
  EXPECT_EQ(oob.Divisions.size(), 4000u);
}

TEST(OobNotation, UnreadableFileIsReportedAndEmpty) {
  LogCapture log;
  const OrderOfBattle oob = OobReader::LoadFile("/nonexistent/oob/None.txt");
  // A failed read comes back as an ordinary result with empty lists, so a caller has to look at
  // ErrorCount to tell it from a file without forces.
  EXPECT_EQ(oob.ErrorCount, 1);
  EXPECT_EQ(log.Count("Unable to read order of battle /nonexistent/oob/None.txt: there is no such "
                      "file"),
            1);
  EXPECT_EQ(oob.Errors.size(), 1u);
  EXPECT_TRUE(oob.Divisions.empty());
  EXPECT_TRUE(oob.Groups.empty());
}

// Keys match exactly: case and blanks count, and keys without forces have no file.
TEST(OobNotation, KeysMatchExactly) {
  // The blank in the key becomes an underscore in the file name, and the folder is put in front as
  // given.
  EXPECT_EQ(OobReader::FileForKey("Burma J", "data/oob"), "data/oob/Burma_J.txt");
  EXPECT_EQ(OobReader::FileForKey("Dravenmoor2-1942", "d"), "d/Dravenmoor2-1942.txt");
  // With no folder given, the oob/ of the data folder the test program found.
  EXPECT_EQ(OobReader::FileForKey("Philippines"), DataRoot::Path("oob") + "/Philippines.txt");
  // The answer for an unknown key is an empty path. "Burma_J" is the stem of a file name and not a
  // key, and "Yamamoto" is merely the beginning of the key "Yamamoto2".
  for (const char* unknown :
       {"BurmaJ", "burma J", "Burma_J", "Burma J ", "AustraliaSandbox", "Yamamoto", ""}) {
    EXPECT_EQ(OobReader::FileForKey(unknown), "") << unknown;
  }
}

TEST(OobNotation, NationNames) {
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {
      {"JAPAN", 0},    {"US", 1},      {"NEW_ZEALAND", 5}, {"RGC", 16},
      {"GERMANY", 19}, {"MEXICO", 24}, {"BURMA_AXIS", 25}, {"PHILIPPINES_AXIS", 26}};
  // The result is an optional. One without a value is unequal to any number, so an unknown name
  // fails here without being dereferenced.
  for (const Case& c : cases) EXPECT_EQ(OobReader::NationNumber(c.name), c.number) << c.name;
  // Unknown names must give no value rather than 0, because 0 is JAPAN. Case and trailing blanks
  // count here too.
  for (const char* bad : {"Japan", "JAPAN ", "", "GENERIC"}) {
    EXPECT_FALSE(OobReader::NationNumber(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace ironstrait

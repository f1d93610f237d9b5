/*
 * Turns the text of an order of battle into an OrderOfBattle of plain entries, ready for the
 * builder to make units from. LoadFile reads the file, ParseText cuts it into lines, and
 * Parser::Line sends each line to a group header, list header or entry handler. The Parser
 * remembers which list and group are open, so lines must arrive in file order and a header must
 * come before its entries. Entry text is split by ParseEntries and read by one parser per kind of
 * unit. A line that fails is logged, counted and dropped, and reading goes on. Places, types and
 * rows are not looked up here.
 */
#include "campaigns/oob_reader.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "world/nations.h"

namespace ironstrait {

// FileForKey accepts these keys and no others, compared letter for letter, and makes the file name
// out of the key itself. A changed spelling here therefore also changes which file is opened.
const std::array<std::string_view, OobReader::KEY_COUNT> OobReader::CampaignKeys = {
    "EntirePacific",   "CoralSea",        "CoralSea2",        "Downfall",    "Downfall3",
    "CentralPacific",  "CentralPacific2", "ABDACOM",          "RisingSun",   "Burma",
    "Dravenmoor",      "Dravenmoor2",     "Dravenmoor2-1942", "Burma2",      "SinoJapanese",
    "Centrifugal2",    "Philippines",     "Burma J",          "Ketsugo",     "Yamamoto2",
    "GreaterEastAsia", "IchiGo",          "Dravenmoor1942",   "Aleutians",   "KhalkinGol",
    "IndianInvasion",  "AugustStorm2",    "LiberationDEI",    "AsiaPacific", "AsiaPacific1942"};

namespace {

// These signs take more than one byte in UTF-8: "×" is two bytes, and " · " with its blanks is
// four. Positions after them must be computed with size(), not by counting visible characters.
constexpr std::string_view kLocationSeparator = " · ";
constexpr std::string_view kNationSeparator = " — ";
constexpr std::string_view kTimes = "×";

// The constant names the files write for the nations, each standing for the world's own
// number of that nation.
constexpr std::array<std::pair<std::string_view, int>, Nations::NATION_COUNT> kNations = {{
    {"JAPAN", Nations::JAPAN},
    {"US", Nations::US},
    {"AUSTRALIA", Nations::AUSTRALIA},
    {"BRITAIN", Nations::BRITAIN},
    {"DUTCH", Nations::DUTCH},
    {"NEW_ZEALAND", Nations::NEW_ZEALAND},
    {"REPUBLIC_OF_CHINA", Nations::REPUBLIC_OF_CHINA},
    {"COMMUNIST_CHINA", Nations::COMMUNIST_CHINA},
    {"PHILIPPINES", Nations::PHILIPPINES},
    {"CANADA", Nations::CANADA},
    {"MANCHUKUO", Nations::MANCHUKUO},
    {"THAILAND", Nations::THAILAND},
    {"AZAD_HIND", Nations::AZAD_HIND},
    {"MONGOLIA", Nations::MONGOLIA},
    {"USSR", Nations::USSR},
    {"MENGJIANG", Nations::MENGJIANG},
    {"RGC", Nations::RGC},
    {"FRANCE", Nations::FRANCE},
    {"VICHY_FRANCE", Nations::VICHY_FRANCE},
    {"GERMANY", Nations::GERMANY},
    {"PETA", Nations::PETA},
    {"FREE_THAI", Nations::FREE_THAI},
    {"VIET_MINH", Nations::VIET_MINH},
    {"KOREA", Nations::KOREA},
    {"MEXICO", Nations::MEXICO},
    {"BURMA_AXIS", Nations::BURMA_AXIS},
    {"PHILIPPINES_AXIS", Nations::PHILIPPINES_AXIS},
}};

// The largest number any count, strength or catalogue row may be written with; far above
// every real value, and low enough that nothing built from it can overflow an int.
constexpr int kMaxNumber = 100000000;

// substr shortens the count when s is shorter than the prefix, so a short text simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The length test has to come first: without it the subtraction would wrap for a text shorter than
// the suffix, and substr would throw.
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// A run of decimal digits no larger than `max`; nothing else, not even a sign or blank.
bool ParseInt(std::string_view s, int max, int& out) {
  // Ten digits fit easily in a long long, so the loop cannot overflow before the comparison with
  // max. Leading zeros count towards the ten. On any failure out keeps its old value.
  if (s.empty() || s.size() > 10) return false;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > max) return false;
  out = static_cast<int>(value);
  return true;
}

// Digits with an optional fraction ("44", "12.5"); experience and entrenchment values.
bool ParseNumber(std::string_view s, float& out) {
  // With the character loop below, this narrows what from_chars would take: no sign, exponent,
  // "inf" or "nan", and no "5." or ".5". A written value is thus never negative, which matters
  // because the builder reads a negative experience as one that was not written.
  if (s.empty() || s.size() > 16 || s.front() == '.' || s.back() == '.') return false;
  int dots = 0;
  for (char c : s) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  if (dots > 1) return false;
  float value = 0;
  // from_chars ignores the locale, so the decimal sign is a point on every machine. The check of
  // ptr makes sure that the whole text was used.
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
  out = value;
  return true;
}

// "M/YYYY" as a DateInt.
bool ParseDate(std::string_view s, int& out) {
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return false;
  int month = 0;
  int year = 0;
  if (!ParseInt(s.substr(0, slash), 12, month) || month < 1) return false;
  // The year must be exactly four characters from 1900 to 2200, while the month may have one or
  // two digits or more leading zeros. For "5/1942" the slash is at 1 and 6 - 1 - 1 = 4 characters
  // remain. The length test stands before ParseInt because ParseInt alone would also take "01942".
  if (s.size() - slash - 1 != 4 || !ParseInt(s.substr(slash + 1), 2200, year) || year < 1900) {
    return false;
  }
  out = OobReader::DateInt(month, year);
  return true;
}

// Where the quoted text starting at s[open] ends (the index of its closing quote), with
// \" standing for a quote inside the text; npos when it never ends.
size_t QuoteEnd(std::string_view s, size_t open) {
  for (size_t i = open + 1; i < s.size(); ++i) {
    // Stepping over the escaped quote keeps it from ending the name. A backslash before anything
    // else is ordinary text, and a name cannot end in a backslash, since that would escape its
    // closing quote.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '"') {
      ++i;
    } else if (s[i] == '"') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Undoes exactly the pair that QuoteEnd steps over: the backslash before a quote is dropped and
// every other backslash stays. The two must change together, or names would end in one place and
// be read in another.
std::string Unescape(std::string_view quoted_body) {
  std::string out;
  out.reserve(quoted_body.size());
  for (size_t i = 0; i < quoted_body.size(); ++i) {
    if (quoted_body[i] == '\\' && i + 1 < quoted_body.size() && quoted_body[i + 1] == '"') {
      ++i;
    }
    out += quoted_body[i];
  }
  return out;
}

// Splits at every `sep` that lies outside quotes and brackets. Fails on a quote that
// never closes or brackets that do not pair up.
bool SplitTop(std::string_view s, std::string_view sep, std::vector<std::string_view>& parts,
              std::string& error) {
  // Splitting "A (b, c), D" at ", " gives "A (b, c)" and "D", because the first comma is met at
  // depth 1. The parts are views into s and live no longer than the text behind it.
  parts.clear();
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '"') {
      const size_t end = QuoteEnd(s, i);
      if (end == std::string_view::npos) {
        error = "a quoted name is not closed";
        return false;
      }
      // Jumping past the closing quote hides separators and brackets inside a name from the tests
      // below.
      i = end + 1;
      continue;
    }
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) {
        error = "a ')' has no '('";
        return false;
      }
    } else if (depth == 0 && s.compare(i, sep.size(), sep) == 0) {
      parts.push_back(s.substr(start, i - start));
      i += sep.size();
      start = i;
      continue;
    }
    ++i;
  }
  if (depth != 0) {
    error = "a '(' is not closed";
    return false;
  }
  // The last part is added even when it is empty, so a successful split yields at least one part.
  // Callers rely on this when they read parts[0] without a check.
  parts.push_back(s.substr(start));
  return true;
}

// Finds the first ':' outside quotes, npos when there is none.
size_t TopLevelColon(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') {
      const size_t end = QuoteEnd(s, i);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end;
    } else if (s[i] == ':') {
      return i;
    }
  }
  return std::string_view::npos;
}

// `"<name>" (<body>)`: the unescaped name and the text between the brackets, which must
// close at the very end.
bool SplitNamed(std::string_view entry, std::string& name, std::string_view& body,
                std::string& error) {
  // The entry must start with a quote, which the callers test first. An empty name, written as two
  // quotes, is accepted.
  const size_t close = QuoteEnd(entry, 0);
  if (close == std::string_view::npos) {
    error = "a quoted name is not closed";
    return false;
  }
  name = Unescape(entry.substr(1, close - 1));
  const std::string_view rest = entry.substr(close + 1);
  if (!StartsWith(rest, " (") || !EndsWith(rest, ")")) {
    error = "a name must be followed by a bracketed description";
    return false;
  }
  // The text is " (" + body + ")", so three characters are framing. The two tests above guarantee
  // at least those three, which keeps the subtraction from wrapping.
  body = rest.substr(2, rest.size() - 3);
  if (body.empty()) {
    error = "the brackets after the name are empty";
    return false;
  }
  return true;
}

// `<name> [i]`: a catalogue row by position, with its name as a reading aid.
bool ParseRowRef(std::string_view s, std::string& name, int& row) {
  if (!EndsWith(s, "]")) return false;
  // The last " [" is taken, so the name may itself contain one. For "Type A [12]" open is 6 and
  // the length is 11, so 11 - 6 - 3 = 2 digits are read from position 8. Whether row 12 exists is
  // checked by the builder against its catalogue.
  const size_t open = s.rfind(" [");
  if (open == std::string_view::npos || open == 0) return false;
  if (!ParseInt(s.substr(open + 2, s.size() - open - 3), kMaxNumber, row)) return false;
  name = std::string(s.substr(0, open));
  return true;
}

// `experience X` style options: the value after a fixed word.
bool ParseValueOption(std::string_view part, std::string_view word, float& value, bool& seen,
                      std::string& error) {
  // The result says whether the part is this option, not whether its value is good. A bad or
  // repeated value still returns true and leaves its reason in error, so callers must test error
  // after a true result, and error must be empty on entry.
  if (!StartsWith(part, word)) return false;
  if (seen) {
    error = "'" + std::string(word.substr(0, word.size() - 1)) + "' is written twice";
    return true;
  }
  seen = true;
  if (!ParseNumber(part.substr(word.size()), value)) {
    error = "bad value in '" + std::string(part) + "'";
  }
  return true;
}

// Reads three shapes: "random type", a bare "<type> [row]", and a quoted name with a bracketed
// body. In the body the type comes first, then optionally the three strengths, then options in any
// order, each at most once.
bool ParseDivision(std::string_view entry, OobDivisionEntry& d, std::string& error) {
  if (entry == "random type") {
    d.Form = OobDivisionEntry::FORM_RANDOM_TYPE;
    return true;
  }
  if (!StartsWith(entry, "\"")) {
    if (!ParseRowRef(entry, d.TypeName, d.TypeRow)) {
      error = "not a ground entry: '" + std::string(entry) + "'";
      return false;
    }
    d.Form = OobDivisionEntry::FORM_TYPE;
    return true;
  }
  std::string_view body;
  if (!SplitNamed(entry, d.Name, body, error)) return false;
  std::vector<std::string_view> parts;
  if (!SplitTop(body, ", ", parts, error)) return false;
  if (!ParseRowRef(parts[0], d.TypeName, d.TypeRow)) {
    error = "division type must be written '<type> [row]': '" + std::string(parts[0]) + "'";
    return false;
  }
  d.Form = OobDivisionEntry::FORM_NAMED;
  size_t next = 1;
  // A slash in the second part marks the full form, as none of the options contains one. In "Type
  // A [4], 12000/40/36, static" the numbers become strength, armour and guns, and the options
  // start at part 2; without them they start at part 1.
  if (parts.size() > 1 && parts[1].find('/') != std::string_view::npos) {
    std::vector<std::string_view> numbers;
    if (!SplitTop(parts[1], "/", numbers, error) || numbers.size() != 3 ||
        !ParseInt(numbers[0], kMaxNumber, d.Strength) ||
        !ParseInt(numbers[1], kMaxNumber, d.Armour) || !ParseInt(numbers[2], kMaxNumber, d.Guns)) {
      error = "strength/armour/guns must be three numbers: '" + std::string(parts[1]) + "'";
      return false;
    }
    d.Form = OobDivisionEntry::FORM_NAMED_FULL;
    next = 2;
  }
  bool seen_experience = false;
  bool seen_entrenchment = false;
  bool seen_static = false;
  for (size_t i = next; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    if (part == "static") {
      if (seen_static) {
        error = "'static' is written twice";
        return false;
      }
      seen_static = true;
      d.AIStatic = true;
    } else if (ParseValueOption(part, "experience ", d.Experience, seen_experience, error) ||
               ParseValueOption(part, "entrenchment ", d.Entrenchment, seen_entrenchment, error)) {
      if (!error.empty()) return false;
    } else {
      error = "unknown division option '" + std::string(part) + "'";
      return false;
    }
  }
  return true;
}

// Reads either "random aircraft for M/YYYY" with optional bracketed options, or a quoted name
// whose body starts with the aircraft type and count.
bool ParseSquadron(std::string_view entry, OobSquadronEntry& s, std::string& error) {
  constexpr std::string_view kRandom = "random aircraft for ";
  if (StartsWith(entry, kRandom)) {
    s.Form = OobSquadronEntry::FORM_RANDOM;
    std::string_view rest = entry.substr(kRandom.size());
    std::string_view options;
    const size_t open = rest.find(" (");
    if (open != std::string_view::npos) {
      if (!EndsWith(rest, ")")) {
        error = "the options of a random squadron must close with ')'";
        return false;
      }
      // The options must be cut out before rest is shortened to the date on the next line. In
      // "5/1942 (naval allowed)" open is 6 and 22 - 6 - 3 = 13 characters are the options. Empty
      // brackets give one empty option, which the loop refuses.
      options = rest.substr(open + 2, rest.size() - open - 3);
      rest = rest.substr(0, open);
    }
    if (!ParseDate(rest, s.Date)) {
      error = "bad date '" + std::string(rest) + "' (M/YYYY)";
      return false;
    }
    if (open == std::string_view::npos) return true;
    std::vector<std::string_view> parts;
    if (!SplitTop(options, ", ", parts, error)) return false;
    bool seen_experience = false;
    bool seen_naval = false;
    bool seen_prototypes = false;
    for (const std::string_view part : parts) {
      // A second "naval allowed" fails this test, matches none of the branches below and ends in
      // the final error, so the flag also catches repeats.
      if (part == "naval allowed" && !seen_naval) {
        seen_naval = s.CanBeNaval = true;
      } else if (part == "prototypes allowed" && !seen_prototypes) {
        seen_prototypes = s.AllowPrototypes = true;
      } else if (ParseValueOption(part, "experience ", s.Experience, seen_experience, error)) {
        if (!error.empty()) return false;
      } else {
        error = "unknown or repeated squadron option '" + std::string(part) + "'";
        return false;
      }
    }
    return true;
  }
  if (!StartsWith(entry, "\"")) {
    error = "not an air entry: '" + std::string(entry) + "'";
    return false;
  }
  s.Form = OobSquadronEntry::FORM_NAMED;
  std::string_view body;
  if (!SplitNamed(entry, s.Name, body, error)) return false;
  std::vector<std::string_view> parts;
  if (!SplitTop(body, ", ", parts, error)) return false;
  const std::string_view type = parts[0];
  // The last " ×" is the one before the count, so an earlier one may belong to the type name. In
  // "Type B [7] ×24" it is at 10; the count starts after the blank and the two-byte sign, at 13,
  // and what stands before 10 is the row reference.
  const size_t times = type.rfind(std::string(" ") + std::string(kTimes));
  if (times == std::string_view::npos ||
      !ParseInt(type.substr(times + 1 + kTimes.size()), kMaxNumber, s.Strength) ||
      !ParseRowRef(type.substr(0, times), s.TypeName, s.TypeRow)) {
    error = "aircraft must be written '<type> [row] ×<count>': '" + std::string(type) + "'";
    return false;
  }
  bool seen_experience = false;
  bool seen_upgradeable = false;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    if (part == "not upgradeable" && !seen_upgradeable) {
      seen_upgradeable = true;
      s.Upgradeable = false;
    } else if (ParseValueOption(part, "experience ", s.Experience, seen_experience, error)) {
      if (!error.empty()) return false;
    } else {
      error = "unknown or repeated squadron option '" + std::string(part) + "'";
      return false;
    }
  }
  return true;
}

// `"<ship>"` or `unnamed`, each optionally followed by ` (experience X)`.
bool ParseShip(std::string_view item, OobShipEntry& ship, std::string& error) {
  // The caller has already filled in the ship's class; this adds the name, or the unnamed mark,
  // and the optional experience. Text glued to the word, as in "unnamedX", stays in rest and is
  // refused below.
  std::string_view rest;
  if (StartsWith(item, "\"")) {
    const size_t close = QuoteEnd(item, 0);
    if (close == std::string_view::npos) {
      error = "a ship name is not closed";
      return false;
    }
    ship.Name = Unescape(item.substr(1, close - 1));
    rest = item.substr(close + 1);
  } else if (StartsWith(item, "unnamed")) {
    ship.Unnamed = true;
    rest = item.substr(7);
  } else {
    error = "a ship must be a quoted name or 'unnamed': '" + std::string(item) + "'";
    return false;
  }
  if (rest.empty()) return true;
  constexpr std::string_view kExperience = " (experience ";
  if (!StartsWith(rest, kExperience) || !EndsWith(rest, ")") ||
      !ParseNumber(rest.substr(kExperience.size(), rest.size() - kExperience.size() - 1),
                   ship.Experience)) {
    error = "unexpected text after a ship: '" + std::string(item) + "'";
    return false;
  }
  return true;
}

// ParseEntries also splits at "; ", but there this list is still inside brackets and stays whole.
// With the brackets gone, the same separator now parts the ship classes. Ships are added in
// written order, which the builder keeps when it makes them.
bool ParseShipList(std::string_view body, std::vector<OobShipEntry>& ships, std::string& error) {
  std::vector<std::string_view> segments;
  if (!SplitTop(body, "; ", segments, error)) return false;
  std::vector<std::string_view> items;
  for (const std::string_view segment : segments) {
    const size_t colon = TopLevelColon(segment);
    if (colon == std::string_view::npos || colon == 0 || segment.compare(colon, 2, ": ") != 0) {
      error = "ships must be listed as '<class>: <ship>, ...': '" + std::string(segment) + "'";
      return false;
    }
    const std::string_view class_text = segment.substr(0, colon);
    // The model carries the class of the segment and is copied for each ship, so "C: "X", "Y""
    // gives two ships of class C. A class text ending in "]" must be a valid row reference; it is
    // not tried as a plain name.
    OobShipEntry model;
    if (EndsWith(class_text, "]")) {
      if (!ParseRowRef(class_text, model.ClassName, model.ClassRow)) {
        error = "bad ship class row '" + std::string(class_text) + "'";
        return false;
      }
    } else {
      model.ClassName = std::string(class_text);
    }
    if (!SplitTop(segment.substr(colon + 2), ", ", items, error)) return false;
    for (const std::string_view item : items) {
      OobShipEntry ship = model;
      if (!ParseShip(item, ship, error)) return false;
      ships.push_back(std::move(ship));
    }
  }
  return true;
}

bool ParseTaskForce(std::string_view entry, OobTaskForceEntry& t, std::string& error) {
  if (entry == "empty task force") {
    t.Form = OobTaskForceEntry::FORM_EMPTY;
    return true;
  }
  constexpr std::string_view kRandom = "random task force for ";
  // This must be tested before the template form below, which would otherwise read "random task
  // force for 5/1942" as a template called "random task force".
  if (StartsWith(entry, kRandom)) {
    t.Form = OobTaskForceEntry::FORM_RANDOM;
    if (!ParseDate(entry.substr(kRandom.size()), t.Date)) {
      error = "bad date in '" + std::string(entry) + "' (M/YYYY)";
      return false;
    }
    return true;
  }
  if (!StartsWith(entry, "\"")) {
    // The last " for " is used, so a template name may contain the word. The date starts five
    // characters on, after the word and its two blanks.
    const size_t at = entry.rfind(" for ");
    if (at == std::string_view::npos || at == 0 || !ParseDate(entry.substr(at + 5), t.Date)) {
      error = "not a naval entry: '" + std::string(entry) + "'";
      return false;
    }
    t.Form = OobTaskForceEntry::FORM_TEMPLATE;
    t.TemplateName = std::string(entry.substr(0, at));
    return true;
  }
  std::string_view body;
  if (!SplitNamed(entry, t.Name, body, error)) return false;
  // A colon outside quotes marks a ship list. It is looked for before the body is split at commas,
  // because a ship list has to be split by class first.
  if (TopLevelColon(body) != std::string_view::npos) {
    t.Form = OobTaskForceEntry::FORM_SHIP_BY_SHIP;
    return ParseShipList(body, t.Ships, error);
  }
  std::vector<std::string_view> parts;
  if (!SplitTop(body, ", ", parts, error)) return false;
  if (parts.size() < 2 || parts[0].empty()) {
    error =
        "a named task force needs a type and a date or ship classes: '" + std::string(body) + "'";
    return false;
  }
  t.TemplateName = std::string(parts[0]);
  // Two parts can mean a template with a date or with one ship class, and the "×" decides: "T,
  // 5/1942" is a date, "T, 2 × C" a class count.
  if (parts.size() == 2 && parts[1].find(kTimes) == std::string_view::npos) {
    t.Form = OobTaskForceEntry::FORM_NAMED_TEMPLATE;
    if (!ParseDate(parts[1], t.Date)) {
      error = "bad date '" + std::string(parts[1]) + "' (M/YYYY)";
      return false;
    }
    return true;
  }
  // The constructor takes three class slots.
  if (parts.size() > 4) {
    error = "a task force takes at most three ship classes";
    return false;
  }
  t.Form = OobTaskForceEntry::FORM_CLASS_COUNT;
  const std::string pair_separator = std::string(" ") + std::string(kTimes) + " ";
  for (size_t i = 1; i < parts.size(); ++i) {
    // In "2 × C" the separator is at 1 and four bytes long, so the class name starts at 5. The
    // last condition below refuses a count with no class name behind it.
    const size_t at = parts[i].find(pair_separator);
    OobClassCount pair;
    if (at == std::string_view::npos ||
        !ParseInt(parts[i].substr(0, at), OobReader::MAX_SHIPS_PER_CLASS, pair.Count) ||
        at + pair_separator.size() >= parts[i].size()) {
      error = "ship classes must be written '<count> × <class>' (count at most " +
              std::to_string(OobReader::MAX_SHIPS_PER_CLASS) + "): '" + std::string(parts[i]) + "'";
      return false;
    }
    pair.ClassName = std::string(parts[i].substr(at + pair_separator.size()));
    t.ClassCounts.push_back(std::move(pair));
  }
  return true;
}

// The type of a function that fills one kind of entry, which lets ParseEntries and Append serve
// all three kinds with the same code.
template <typename Entry>
using EntryParser = bool (*)(std::string_view, Entry&, std::string&);

// Parses every entry of one line into `out`; on failure `out` may hold part of the line
// and the caller drops it.
template <typename Entry>
bool ParseEntries(std::string_view entries, const std::string& location, int nationality, int line,
                  int room, EntryParser<Entry> parse, std::vector<Entry>& out, std::string& error) {
  std::vector<std::string_view> parts;
  if (!SplitTop(entries, "; ", parts, error)) return false;
  const std::string times = std::string(" ") + std::string(kTimes) + " ";
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view text = parts[i];
    const std::string where = parts.size() > 1 ? "entry " + std::to_string(i + 1) + ": " : "";
    int repeat = 1;
    const size_t at = text.find(times);
    // Only a prefix made wholly of digits is a repeat count, so "3 × random type" gives three
    // entries while a "×" further inside an entry is left to its parser.
    if (at != std::string_view::npos && at > 0 && !StartsWith(text, "\"") &&
        text.substr(0, at).find_first_not_of("0123456789") == std::string_view::npos) {
      if (!ParseInt(text.substr(0, at), OobReader::MAX_ENTRIES_PER_LIST, repeat) || repeat < 1) {
        error =
            where + "repeat count must be 1 to " + std::to_string(OobReader::MAX_ENTRIES_PER_LIST);
        return false;
      }
      text = text.substr(at + times.size());
      if (StartsWith(text, "\"")) {
        error = where + "a repeated entry cannot carry a name";
        return false;
      }
    }
    // Catches both a doubled or trailing "; " and a repeat count with nothing after it.
    if (text.empty()) {
      error = where + "empty entry";
      return false;
    }
    // Place, nation and line are set here, as the parsers see just the entry's own text. The
    // builder later names this line in its messages.
    Entry entry;
    entry.Location = location;
    entry.Nationality = nationality;
    entry.Line = line;
    if (!parse(text, entry, error)) {
      error = where + error;
      return false;
    }
    // room is what earlier lines left free in the list, and out holds this line's entries so far.
    // With 5 places free, "3 × random type; 3 × random type" passes at 0 + 3 and fails at 3 + 3.
    // Testing before the insert keeps the list within its limit.
    if (static_cast<int>(out.size()) + repeat > room) {
      error = "the list would hold more than " + std::to_string(OobReader::MAX_ENTRIES_PER_LIST) +
              " units";
      return false;
    }
    out.insert(out.end(), repeat, entry);
  }
  return true;
}

// Keeps the reading position between lines. kind_ names the open list, or NO_LIST when entries are
// refused; the open group is the last in oob_.Groups, and while there is none, lists are start
// lists. Once a group is accepted there is no way back to the start lists. Take ends the parser's
// use, as it moves the result out.
class Parser {
 public:
  explicit Parser(std::string_view file) : file_(file) {}

  void Line(std::string_view text, int number) {
    number_ = number;
    // Lines are cut at the newline alone, so a file with Windows line ends leaves a carriage
    // return here that would spoil the comparisons with fixed texts.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find_first_not_of(" \t") == std::string_view::npos || StartsWith(text, "#")) {
      return;
    }
    // The marks count only at the very start of a line. An indented entry falls through to
    // ListHeader, which refuses it and closes the open list, so the entries under it are refused
    // as well.
    if (StartsWith(text, "- ")) {
      EntryLine(text.substr(2));
    } else if (StartsWith(text, "Group ")) {
      GroupHeader(text);
    } else {
      ListHeader(text);
    }
  }

  OrderOfBattle Take() {
    static constexpr std::array<std::string_view, KIND_COUNT> kHeaders = {
        "Ground units:", "Air units:", "Naval units:"};
    // Notes just the first missing header, start lists before groups, since each loop stops once
    // MissingList is filled. A group without units of some kind must still say so with "none".
    // This does not raise ErrorCount.
    for (int k = 0; k < KIND_COUNT && oob_.MissingList.empty(); ++k)
      if (!start_seen_[k])
        oob_.MissingList = "'" + std::string(kHeaders[k]) + "' of the start lists";
    for (size_t g = 0; g < group_written_.size() && oob_.MissingList.empty(); ++g)
      for (int k = 0; k < KIND_COUNT && oob_.MissingList.empty(); ++k)
        if (!group_written_[g][k])
          oob_.MissingList = "'" + std::string(kHeaders[k]) + "' of group " + std::to_string(g);
    return std::move(oob_);
  }

 private:
  static constexpr int NO_LIST = -1;
  static constexpr int KIND_COUNT = 3;

  void Fail(const std::string& reason) {
    ++oob_.ErrorCount;
    // The reason may quote the line, which in a damaged or binary file can be anything.
    oob_.Errors.push_back("Order of battle " + Excerpt(file_, 200) + " line " +
                          std::to_string(number_) + ": " + Excerpt(reason, 200) + "; line skipped");
    Log::Error(oob_.Errors.back());
  }

  // A header that cannot be used also shuts the current list, so that the lines under it
  // are not filed into the wrong list.
  void FailHeader(const std::string& reason) {
    kind_ = NO_LIST;
    Fail(reason);
  }

  // A group whose header is refused takes its list headers down with it, so that its
  // units land neither in the start lists nor in the group before.
  void FailGroup(const std::string& reason) {
    skipping_group_ = true;
    FailHeader(reason);
  }

  void GroupHeader(std::string_view text) {
    constexpr std::string_view kArrives = " — arrives ";
    constexpr std::string_view kHostile = ", may arrive in hostile territory";
    const size_t at = text.find(kArrives);
    int number = 0;
    // Six is the length of "Group ". With no number, as in "Group — arrives 5/1943", at is 5 and
    // at - 6 wraps, so substr returns the rest of the line, which ParseInt refuses.
    if (at == std::string_view::npos || !ParseInt(text.substr(6, at - 6), kMaxNumber, number)) {
      FailGroup("a group header reads 'Group <n> — arrives M/YYYY'");
      return;
    }
    std::string_view date = text.substr(at + kArrives.size());
    OobReinforcementGroup group;
    if (EndsWith(date, kHostile)) {
      group.CanArriveInHostileTerritory = true;
      date.remove_suffix(kHostile.size());
    }
    if (!ParseDate(date, group.ArrivalDate)) {
      FailGroup("bad arrival date '" + std::string(date) + "' (M/YYYY)");
      return;
    }
    // Groups are numbered from 0 without gaps. A refused group is not added, so if group 1 is
    // refused, a following group 2 is refused too, because the next number expected is still 1.
    if (number != static_cast<int>(oob_.Groups.size())) {
      FailGroup("group " + std::to_string(number) + " stands where group " +
                std::to_string(oob_.Groups.size()) + " belongs");
      return;
    }
    group.Line = number_;
    skipping_group_ = false;
    // Groups and group_written_ grow together, so an index means the same group in both. The list
    // is closed as well, so that entries must wait for a list header of the new group.
    oob_.Groups.push_back(std::move(group));
    group_written_.push_back({false, false, false});
    group_seen_ = {false, false, false};
    kind_ = NO_LIST;
  }

  void ListHeader(std::string_view text) {
    static constexpr std::array<std::string_view, KIND_COUNT> kHeaders = {
        "Ground units:", "Air units:", "Naval units:"};
    // The number of a list is its position in kHeaders: 0 ground, 1 air, 2 naval. EntryLine, the
    // emplace calls below and the written flags all depend on this order.
    int kind = NO_LIST;
    for (int k = 0; k < KIND_COUNT; ++k) {
      if (StartsWith(text, kHeaders[k])) kind = k;
    }
    const std::string_view rest = kind == NO_LIST ? text : text.substr(kHeaders[kind].size());
    if (kind == NO_LIST || (!rest.empty() && rest != " none")) {
      FailHeader("not an entry line, list header or group header: '" + std::string(text) + "'");
      return;
    }
    const bool none = !rest.empty();
    if (skipping_group_) {
      FailHeader("this list belongs to a group that was skipped");
      return;
    }
    if (oob_.Groups.empty()) {
      // Start lists always exist; an empty one is just a header with no entries.
      if (none) {
        FailHeader("a start list cannot be 'none'");
      } else if (start_seen_[kind]) {
        FailHeader("'" + std::string(kHeaders[kind]) + "' is written twice");
      } else {
        start_seen_[kind] = true;
        kind_ = kind;
      }
      return;
    }
    if (group_seen_[kind]) {
      FailHeader("'" + std::string(kHeaders[kind]) + "' is written twice in one group");
      return;
    }
    group_seen_[kind] = true;
    group_written_.back()[kind] = true;
    OobReinforcementGroup& group = oob_.Groups.back();
    // "none" leaves the group's optional list unset, while a header with no entries sets an empty
    // one, and the builder passes that difference on to the reinforcement group. The list is
    // closed first, so entries under "none" are refused.
    kind_ = NO_LIST;
    if (none) return;
    // The list must exist before kind_ is set, because EntryLine dereferences the optional without
    // testing it.
    if (kind == 0) group.Divisions.emplace();
    if (kind == 1) group.Squadrons.emplace();
    if (kind == 2) group.TaskForces.emplace();
    kind_ = kind;
  }

  void EntryLine(std::string_view text) {
    if (kind_ == NO_LIST) {
      Fail("an entry line stands outside any list");
      return;
    }
    // The first " · " ends the location, and the nation's separator is searched for only after it.
    // "Town · US — random type" gives "Town", "US" and "random type". Blanks are not trimmed, so
    // extra ones become part of the location or make the nation unknown.
    const size_t location_end = text.find(kLocationSeparator);
    if (location_end == std::string_view::npos || location_end == 0) {
      Fail("an entry line reads '- <location> · <NATION> — <entries>'");
      return;
    }
    const size_t nation_start = location_end + kLocationSeparator.size();
    const size_t nation_end = text.find(kNationSeparator, nation_start);
    if (nation_end == std::string_view::npos) {
      Fail("an entry line reads '- <location> · <NATION> — <entries>'");
      return;
    }
    const std::string_view nation_text = text.substr(nation_start, nation_end - nation_start);
    const std::optional<int> nation = OobReader::NationNumber(nation_text);
    if (!nation) {
      Fail("unknown nation '" + std::string(nation_text) + "'");
      return;
    }
    const std::string location(text.substr(0, location_end));
    const std::string_view entries = text.substr(nation_end + kNationSeparator.size());
    std::string error;
    bool ok = false;
    // Looked up afresh for each line, since adding a group can move the others in memory.
    OobReinforcementGroup* group = oob_.Groups.empty() ? nullptr : &oob_.Groups.back();
    if (kind_ == 0) {
      ok = Append(entries, location, *nation, &ParseDivision,
                  group ? *group->Divisions : oob_.Divisions, error);
    } else if (kind_ == 1) {
      ok = Append(entries, location, *nation, &ParseSquadron,
                  group ? *group->Squadrons : oob_.Squadrons, error);
    } else {
      ok = Append(entries, location, *nation, &ParseTaskForce,
                  group ? *group->TaskForces : oob_.TaskForces, error);
    }
    if (!ok) Fail(error);
  }

  // All of a line or nothing of it.
  template <typename Entry>
  bool Append(std::string_view entries, const std::string& location, int nation,
              EntryParser<Entry> parse, std::vector<Entry>& list, std::string& error) {
    // Entries are gathered apart from the list and moved over once the whole line has been read,
    // so a mistake in the third entry also drops the first two.
    std::vector<Entry> parsed;
    const int room = OobReader::MAX_ENTRIES_PER_LIST - static_cast<int>(list.size());
    if (!ParseEntries(entries, location, nation, number_, room, parse, parsed, error)) {
      return false;
    }
    list.insert(list.end(), std::make_move_iterator(parsed.begin()),
                std::make_move_iterator(parsed.end()));
    return true;
  }

  // A view, so the caller's file name must outlive the parser.
  std::string_view file_;
  OrderOfBattle oob_;
  int number_ = 0;
  int kind_ = NO_LIST;
  // Stays set until a later group header is accepted, so every list header in between is refused.
  bool skipping_group_ = false;
  std::array<bool, KIND_COUNT> start_seen_{};
  std::array<bool, KIND_COUNT> group_seen_{};
  // Which headers each group wrote, in group order.
  std::vector<std::array<bool, KIND_COUNT>> group_written_;
};

}  // namespace

// Returns an empty string for an unlisted key, which Setup takes as a campaign with no order of
// battle. Blanks become underscores: "Burma J" gives "Burma_J.txt" in the folder.
std::string OobReader::FileForKey(std::string_view key, const std::string& folder) {
  for (const std::string_view known : CampaignKeys) {
    if (known != key) continue;
    std::string name(key);
    for (char& c : name) {
      if (c == ' ') c = '_';
    }
    return Files::Join(folder, name + ".txt");
  }
  return "";
}

OrderOfBattle OobReader::LoadFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &error);
  if (!text) {
    OrderOfBattle empty;
    empty.ErrorCount = 1;
    std::error_code ec;
    // The folder test comes first because a folder also exists and would otherwise be reported as
    // too large or unreadable. The forms taking ec report trouble through it instead of throwing.
    const std::string why = std::filesystem::is_directory(path, ec) ? "it is a folder, not a file"
                            : !std::filesystem::exists(path, ec)    ? "there is no such file"
                            : Files::TooLarge(error)                ? "it is " + error
                                                                    : "it cannot be read";
    empty.Errors.push_back("Unable to read order of battle " + Excerpt(path, 200) + ": " + why);
    Log::Error(empty.Errors.back());
    return empty;
  }
  return ParseText(*text, path);
}

OrderOfBattle OobReader::ParseText(std::string_view text, std::string_view file) {
  Parser parser(file);
  int number = 0;
  size_t start = 0;
  // Some editors open a UTF-8 file with a byte-order mark; it is not part of the text.
  if (StartsWith(text, "\xEF\xBB\xBF")) start = 3;
  // With "<=" a last line without a newline is still read, and a text ending in a newline yields
  // one more empty line, which Line ignores. For "a\nb" the starts are 0 and 2, then 4, which is
  // past the size of 3 and ends the loop. Blank lines are counted, so the numbers match an
  // editor's.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    parser.Line(text.substr(start, end - start), ++number);
    start = end + 1;
  }
  return parser.Take();
}

// The name must match exactly, capitals and underscores included; an empty result makes EntryLine
// refuse the line.
std::optional<int> OobReader::NationNumber(std::string_view name) {
  for (const auto& [constant, number] : kNations) {
    if (constant == name) return number;
  }
  return std::nullopt;
}

}  // namespace ironstrait

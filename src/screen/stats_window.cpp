/*
 * Builds the statistics pages as text from the game's current tables and writes them into the
 * window's labels. A page opener first hides both page objects through DeactivateAll and then sets
 * the heading and body, so a page that uses its own text object passes an empty body to clear the
 * shared label. The encyclopedia keeps its place in DisplayMode and DisplayIndex: Step moves the
 * index through one catalogue until InUse accepts an entry, and UpdateDisplay then draws it. The
 * widgets are tested for null where they are used, so a layout may lack some of them.
 */
#include "screen/stats_window.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "screen/ui_manager.h"
#include "screen/unit_window.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/vehicle_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// A unit can be without a location, so the page texts come through here instead of reading the
// name directly.
std::string LocationName(const Unit& u) { return u.Location ? u.Location->Name : "unknown"; }

// Bounds a scan by both the table's real size and the given cap: 10 entries with a cap of 8 scan
// 8, and 5 entries scan 5. A negative cap counts as 0, because casting it straight to size_t would
// give a huge bound.
template <class T>
size_t Slots(const std::vector<T*>& table, int max) {
  return std::min(table.size(), static_cast<size_t>(std::max(max, 0)));
}

// Needs s.Type, which is dereferenced at once; StatisticsText passes only ships whose type it has
// tested. The task force may be null, and then the nationality and the force's name are blank and
// the place reads "unknown".
std::string DescribeShip(const Ship& s) {
  const WarshipType& w = *s.Type;
  const TaskForce* t = s.TaskForce;
  std::string out = s.Name + " (" + w.Name + " " + WarshipType::ClassString(w.Class) + ")\n";
  out += (t ? Nations::GetNationality(t->Nationality) : std::string()) + " " +
         WarshipType::FullClassString(w.Class) + " in " + (t ? t->Name : std::string()) + " near " +
         (t ? LocationName(*t) : std::string("unknown")) +
         "\nExperience: " + Squadron::GetExperienceString(s.Experience, true);
  return out;
}

}  // namespace

// Leaves the heading and body as they are, so the page openers follow it with SetHeading.
void StatisticsWindowManager::DeactivateAll() {
  if (EncyclopediaObject) EncyclopediaObject->SetActive(false);
  if (AICommsObject) AICommsObject->SetActive(false);
}

void StatisticsWindowManager::SetHeading(const std::string& h, const std::string& body) {
  if (HeadingText) HeadingText->text = h;
  if (BodyText) BodyText->text = body;
}

// --- intelligence ---

std::string StatisticsWindowManager::IntelligenceText() const {
  // A first line of no more than one character counts as no report, even if later lines hold text.
  if (!Game || Game->IntelLines.empty() || Game->IntelLines[0].size() <= 1) return "";
  std::string addressee;
  if (GameLogic::PlayerCount <= 1) {
    // A nation of -1 means that the single player commands a whole side, so the team is addressed
    // instead.
    addressee = GameLogic::PlayerNation[0] == -1
                    ? Teams::GetDescriptor(GameLogic::PlayerTeam[0])
                    : Nations::GetNationality(GameLogic::PlayerNation[0]);
  } else {
    // The clamp keeps the lookup to the first two entries of PlayerTeam, and a window without a
    // controller addresses player 0.
    const int player = ui ? std::clamp(ui->ActivePlayer, 0, 1) : 0;
    addressee = Teams::GetDescriptor(GameLogic::PlayerTeam[static_cast<size_t>(player)]);
  }
  // A culture that has been set wins; without one the date follows the selected language, Spanish
  // or else English.
  const Culture culture = LocalisationManager::culture.value_or(
      LocalisationManager::SELECTED_LANGUAGE == LocalisationManager::LANGUAGE_SPANISH
          ? Culture::Spanish
          : Culture::English);
  std::string out = Game->date.ToLongString(culture) + "\nAttention: Commander of " + addressee +
                    " forces\n\n\n             <u>INTELLIGENCE REPORTS</u>\n\n";
  // The page carries markup of its own, such as the underlined title, so each report line is made
  // plain first; otherwise a name in it could be read as a tag.
  for (const std::string& line : Game->IntelLines) out += TextFormat::PlainInMarkup(line) + "\n\n";
  return out;
}

void StatisticsWindowManager::ShowIntelligence() {
  DeactivateAll();
  // The text is built once and its emptiness picks the layout: a report goes to the comms text,
  // while an empty one leaves that object hidden and puts a message in the body.
  const std::string report = IntelligenceText();
  if (!report.empty()) {
    SetHeading("Intelligence Reports", "");
    if (AICommsObject) AICommsObject->SetActive(true);
    if (AICommsText) AICommsText->text = report;
  } else {
    SetHeading("Intelligence Reports", "No intelligence reports available.");
  }
}

// --- the hall of fame ---

std::string StatisticsWindowManager::StatisticsText() const {
  // Scans divisions, squadrons and ships once each and keeps a pointer to the best so far in each
  // category. The comparisons are strict, so on a tie the unit found first keeps its place.
  if (!uman) return "";
  const int date = GameInProgress::DateStatic;
  const Division* experienced = nullptr;
  const Division* powerful = nullptr;
  float bestPower = 0;
  for (size_t i = 0; i < Slots(uman->dvn, UnitManager::MAX_DVNS); i++) {
    const Division* d = uman->dvn[i];
    if (!d) continue;
    if (!experienced || d->Experience > experienced->Experience) experienced = d;
    // A division without a type competes with a neutral factor of 1 instead of being left out.
    const float equipment = d->Type ? d->Type->GetEquipmentFactor(date) : 1.0f;
    // Each arm is scaled by its own divisor before the sum. With all factors at 1, a strength of
    // 8000, armour of 60 and 75 guns give (1 + 1 + 0.5) * 0.5 = 1.25.
    const float power =
        d->MoraleFactor() *
        (static_cast<float>(d->Strength) / 8000.0f + static_cast<float>(d->Armour) / 60.0f +
         static_cast<float>(d->Guns) / 150.0f) *
        d->ExperienceFactor() * equipment * 0.5f;
    // The null test lets the first division in even when its power is 0, which bestPower's
    // starting value alone would refuse.
    if (!powerful || power > bestPower) {
      powerful = d;
      bestPower = power;
    }
  }
  const Squadron *airKills = nullptr, *seaKills = nullptr, *bombs = nullptr;
  for (size_t i = 0; i < Slots(uman->sqn, UnitManager::MAX_SQNS); i++) {
    const Squadron* s = uman->sqn[i];
    // Squadrons without a type do not compete, and the tests against 0 below keep a category empty
    // until somebody has scored in it.
    if (!s || !s->Type) continue;
    if (s->TotalKills > 0 && (!airKills || s->TotalKills > airKills->TotalKills)) airKills = s;
    if (s->TotalShipKills > 0 && (!seaKills || s->TotalShipKills > seaKills->TotalShipKills))
      seaKills = s;
    if (s->BombTonnage > 0 && (!bombs || s->BombTonnage > bombs->BombTonnage)) bombs = s;
  }
  const Ship *veteran = nullptr, *shipKills = nullptr, *flak = nullptr, *merchants = nullptr;
  for (const Ship* s : UnitManager::Ships) {
    // Sunk ships are passed over, so a record leaves the page together with the ship that held it.
    if (!s || !s->Type || s->IsSunk()) continue;
    if (!veteran || s->Experience > veteran->Experience) veteran = s;
    if (s->TotalKills() > 0 && (!shipKills || s->TotalKills() > shipKills->TotalKills()))
      shipKills = s;
    if (s->FlakKills > 0 && (!flak || s->FlakKills > flak->FlakKills)) flak = s;
    // Equal counts are settled by tonnage: 3 ships of 12000 tons beat 3 of 9000, but 4 ships beat
    // both whatever their tonnage.
    if (s->MerchantKills > 0 && (!merchants || s->MerchantKills > merchants->MerchantKills ||
                                 (s->MerchantKills == merchants->MerchantKills &&
                                  s->MerchantTonnage > merchants->MerchantTonnage)))
      merchants = s;
  }

  // A paragraph is written only for a category that found a unit, so no heading stands without a
  // name.
  std::string out;
  if (experienced)
    out += "Most experienced land unit:\n" + experienced->Name + " (" +
           Nations::GetName(experienced->Nationality) + ") at " + LocationName(*experienced) +
           "\nExperience: " + Division::GetExperienceString(experienced->Experience, true) + "\n\n";
  if (powerful)
    out += "Most powerful land unit:\n" + powerful->Name + " (" +
           Nations::GetName(powerful->Nationality) + ") at " + LocationName(*powerful) + "\n" +
           Utilities::GroundStr(powerful, 100) +
           "\nExperience: " + Division::GetExperienceString(powerful->Experience, true) +
           "\nMorale: " + Division::GetMoraleString(powerful->Morale, true) + "\n\n";
  if (airKills)
    out += "Most air-air kills:\n" + DescribeSqn(*airKills) +
           "\nTotal kills: " + std::to_string(airKills->TotalKills) + "\n\n";
  if (seaKills)
    out += "Most air-sea kills:\n" + DescribeSqn(*seaKills) +
           "\nWarships sunk: " + std::to_string(seaKills->TotalShipKills) + "\n\n";
  if (bombs)
    out += "Most bombs dropped:\n" + DescribeSqn(*bombs) +
           "\nBombs dropped: " + FormatN1(bombs->BombTonnage) + " tons\n\n";
  if (veteran) out += "Most experienced warship:\n" + DescribeShip(*veteran) + "\n\n";
  if (shipKills)
    out += "Most sea-sea kills:\n" + DescribeShip(*shipKills) +
           "\nShip kills: " + std::to_string(shipKills->TotalKills()) + "\n\n";
  if (flak)
    out += "Most sea-air kills:\n" + DescribeShip(*flak) +
           "\nFlak kills: " + std::to_string(flak->FlakKills) + "\n\n";
  if (merchants)
    out += "Most merchant ships sunk:\n" + DescribeShip(*merchants) +
           "\nMerchant ships sunk: " + std::to_string(merchants->MerchantKills) +
           "\nMerchant tonnage sunk: " + TextFormat::N0(merchants->MerchantTonnage) + "\n\n";
  return out;
}

void StatisticsWindowManager::ShowStatistics() {
  DeactivateAll();
  SetHeading("Statistics", StatisticsText());
}

// A carrier adds the ship's name, but the place is still read from the squadron itself.
std::string StatisticsWindowManager::DescribeSqnLocation(const Squadron& s) {
  if (s.Carrier) return "aboard " + s.Carrier->Name + " at " + LocationName(s);
  return "at " + LocationName(s);
}

std::string StatisticsWindowManager::DescribeSqn(const Squadron& s) {
  return s.Name + " (" + DescribeSqnLocation(s) + ")\n" + Nations::GetNationality(s.Nationality) +
         " " + (s.Type ? s.Type->Name : std::string()) + " squadron";
}

// --- diplomacy ---

std::string StatisticsWindowManager::DiplomacyText() const {
  // The set removes duplicates and sorts by nation number, so the page lists nations in the same
  // order however they were found.
  std::set<int> taking;
  auto add = [&](int n) {
    // Keeps out values such as -1, since the numbers collected here index the status table below.
    if (n >= 0 && n < Nations::NATION_COUNT) taking.insert(n);
  };
  // A nation takes part if it holds land or has a unit; ocean locations are skipped so that they
  // bring nobody in.
  if (lman)
    for (const Location* l : lman->location)
      if (l && !l->Ocean) add(l->Nationality);
  if (uman) {
    for (const Division* d : uman->dvn)
      if (d) add(d->Nationality);
    for (const Squadron* s : uman->sqn)
      if (s) add(s->Nationality);
    for (const TaskForce* t : uman->tf)
      if (t) add(t->Nationality);
  }
  std::string out;
  for (int status = 0; status < Nations::DIPLOMACY_STATUS_COUNT; status++) {
    std::string lines;
    for (int n : taking)
      if (Nations::DiplomaticStatus[static_cast<size_t>(n)] == status)
        lines += "    " + Nations::GetName(n) + "\n";
    // A status that no nation has prints no heading.
    if (lines.empty()) continue;
    out += std::string(status == 0 ? "Neutral\n" : "At War\n") + lines + "\n";
  }
  return out;
}

void StatisticsWindowManager::ShowDiplomacy() {
  DeactivateAll();
  SetHeading("Diplomacy", DiplomacyText());
}

// --- the encyclopedia ---

bool StatisticsWindowManager::AircraftInUse(const AircraftType& a) const {
  // Compares catalogue indices rather than pointers, so it does not matter which object the
  // squadron's type points to.
  if (!uman) return false;
  for (size_t i = 0; i < Slots(uman->sqn, UnitManager::MAX_SQNS); i++) {
    const Squadron* s = uman->sqn[i];
    if (s && s->Type && s->Type->DictionaryIndex == a.DictionaryIndex) return true;
  }
  return false;
}

// Sunk ships count here, unlike in the hall of fame, so a class keeps its entry after a loss for
// as long as the ship stays in the list.
bool StatisticsWindowManager::ShipInUse(const WarshipType& w) const {
  for (const Ship* s : UnitManager::Ships)
    if (s && s->Type && s->Type->DictionaryIndex == w.DictionaryIndex) return true;
  return false;
}

// The vehicle must be the one the division's type fields at the current date, so a model can leave
// the encyclopedia as time passes. The match is by address: v has to be the same object that
// GetVehicle returns, not a copy.
bool StatisticsWindowManager::TankInUse(const VehicleType& v) const {
  if (!uman) return false;
  for (size_t i = 0; i < Slots(uman->dvn, UnitManager::MAX_DVNS); i++) {
    const Division* d = uman->dvn[i];
    if (!d || !d->Type) continue;
    if ((d->Armour > 0 || d->Type->MaxArmour > 0) &&
        d->Type->GetVehicle(GameInProgress::DateStatic) == &v)
      return true;
  }
  return false;
}

// Any mode other than aircraft and ships falls through to the vehicles, here and in InUse. The two
// must agree, or an index checked against one table would be used on another.
int StatisticsWindowManager::CatalogueLength(int mode) const {
  if (mode == ENCYCLOPEDIA_AIRCRAFT)
    return static_cast<int>(AircraftDictionary::AcType.end() - AircraftDictionary::AcType.begin());
  if (mode == ENCYCLOPEDIA_SHIPS)
    return static_cast<int>(ShipDictionary::ShType.end() - ShipDictionary::ShType.begin());
  return static_cast<int>(VehicleDictionary::Type.end() - VehicleDictionary::Type.begin());
}

// Expects an index below CatalogueLength of the same mode, since the tables are read without a
// range check. An empty slot counts as not in use.
bool StatisticsWindowManager::InUse(int mode, int index) const {
  if (mode == ENCYCLOPEDIA_AIRCRAFT) {
    const AircraftType* a = AircraftDictionary::AcType[index];
    return a && AircraftInUse(*a);
  }
  if (mode == ENCYCLOPEDIA_SHIPS) {
    const WarshipType* w = ShipDictionary::ShType[index];
    return w && ShipInUse(*w);
  }
  const VehicleType* v = VehicleDictionary::Type[index];
  return v && TankInUse(*v);
}

// Moves one entry at a time and wraps at both ends until an entry in use turns up. With 5 entries,
// going on from 4 gives 5, which wraps to 0, and going back from 0 gives -1, which wraps to 4. A
// full lap can come back to the starting entry, which is then drawn again.
void StatisticsWindowManager::Step(int direction, const char* failure) {
  const int length = CatalogueLength(DisplayMode);
  if (length > 0) {
    // The limit ends the search when nothing is in use; with the wrapping alone it would never
    // stop.
    for (int step = 0; step < SEARCH_STEPS; step++) {
      DisplayIndex += direction;
      if (DisplayIndex >= length) DisplayIndex = 0;
      if (DisplayIndex < 0) DisplayIndex = length - 1;
      if (InUse(DisplayMode, DisplayIndex)) {
        UpdateDisplay();
        return;
      }
    }
  }
  // Reached when the catalogue is empty or the search found nothing.
  Log::Info(failure);
  ShowNullEncyclopedia();
}

void StatisticsWindowManager::EncyclopediaNext() {
  Step(1, "Failed to find next unit! Showing unit 1");
}

void StatisticsWindowManager::EncyclopediaPrevious() {
  Step(-1, "Failed to find previous unit! Showing unit 1");
}

void StatisticsWindowManager::SetEncyclopediaMode(int m) {
  DisplayMode = m;
  // From -1 the first step forward lands on entry 0, so the search includes it.
  DisplayIndex = -1;
  EncyclopediaNext();
}

// Opening the page starts again with the aircraft, whatever mode and entry were left before.
void StatisticsWindowManager::ShowEncyclopedia() {
  DeactivateAll();
  SetHeading("Encyclopedia", "");
  if (EncyclopediaObject) EncyclopediaObject->SetActive(true);
  SetEncyclopediaMode(ENCYCLOPEDIA_AIRCRAFT);
}

// The picture is disabled so that the last entry's sprite does not stay beside the message;
// UpdateDisplay enables it again. An unknown mode leaves the text unchanged.
void StatisticsWindowManager::ShowNullEncyclopedia() {
  if (EncyclopediaImage) EncyclopediaImage->enabled = false;
  const char* text = DisplayMode == ENCYCLOPEDIA_AIRCRAFT ? "No aircraft present in this campaign"
                     : DisplayMode == ENCYCLOPEDIA_SHIPS  ? "No warships present in this campaign"
                     : DisplayMode == ENCYCLOPEDIA_TANKS  ? "No tanks present in this campaign"
                                                          : nullptr;
  if (text && EncyclopediaText) EncyclopediaText->text = text;
}

std::string StatisticsWindowManager::AircraftEntryText(const AircraftType& a) const {
  std::string out =
      a.Name + " - " + Nations::GetNationality(a.Nationality) + " " + a.ClassName() + "\n";
  if (a.Seaplane) {
    out += "Seaplane (requires no infrastructure)\n";
  } else {
    // The last branch takes every remaining value, so anything unlisted reads as land-based.
    const char* basing = a.Naval == AircraftType::CARRIER_BASED           ? "Carrier-based"
                         : a.Naval == AircraftType::CARRIER_OR_LAND_BASED ? "Carrier- or land-based"
                         : a.Naval == AircraftType::TENDER_OR_LAND_BASED
                             ? "Seaplane tender- or land-based"
                             : "Land-based";
    out += std::string(basing) + ", requires " +
           Location::GetInfrastructureLevelDescription(a.RequiredBaseLevel) + "\n";
  }
  return out + InfoWindowManager::AircraftPerformance(a);
}

std::string StatisticsWindowManager::ShipEntryText(const WarshipType& w) const {
  std::string out = w.Name + " - " + Nations::GetNationality(w.Nationality) + " " +
                    WarshipType::FullClassString(w.Class) + "\n";
  // The fraction is cut off before formatting, so 1999.9 counts as 1999 and not 2000.
  out += "Displacement: " + TextFormat::N0(std::trunc(w.Tonnage)) + " tons\n";
  out += "Maximum speed: " + FormatN1(w.Speed) + " knots\n";
  out += w.ArmamentDescription + " guns";
  // The number of tubes is a tenth of the rating, cut to a whole number: 85 gives 8.
  if (w.Torpedo > 0)
    out += ", " + std::to_string(static_cast<long long>(std::trunc(w.Torpedo / 10))) +
           " torpedo tubes";
  out += "\n";
  out += InfoWindowManager::GetShipAARating(w.AA) + " AA, " +
         InfoWindowManager::GetShipASWRating(w.ASW) + " ASW\n";
  const int n = w.SquadronCapacity;
  if (n > 0) {
    // The marker for any aircraft is tested before the lookup because it is not a catalogue index.
    // An empty slot also gives null and falls back to the wording without a type.
    const AircraftType* fixed = w.AircraftType == WarshipType::AIRCRAFTTYPE_ANY
                                    ? nullptr
                                    : AircraftDictionary::AcType[w.AircraftType];
    if (!fixed)
      out += "Air group capacity: " + std::to_string(n) + (n == 1 ? " squadron\n" : " squadrons\n");
    else
      out += "Air group capacity: " + std::to_string(n) +
             (n == 1 ? " squadron of " : " squadrons of ") + fixed->Name + "s\n";
  }
  if (w.Mines > 0) out += "Sea mines: " + TextFormat::N0(w.Mines) + "\n";
  if (w.Class == WarshipType::OILER)
    out +=
        "This oiler will automatically resupply ships located at the same base. Naval "
        "movement range is also increased by " +
        Utilities::DistanceString(2500) + ".\n";
  if (w.Class == WarshipType::MINESWEEPER)
    out +=
        "This minesweeper will automatically remove enemy sea mines located at the same "
        "base.\n";
  // Sunk ships count in both numbers, so the losses can never exceed the ships built.
  int built = 0, lost = 0;
  for (const Ship* s : UnitManager::Ships) {
    if (!s || !s->Type || s->Type->DictionaryIndex != w.DictionaryIndex) continue;
    built++;
    if (s->IsSunk()) lost++;
  }
  // Takes the larger of the ships present and the names listed: 12 names with 9 ships gives 12,
  // and 12 names with 14 ships gives 14.
  const int inClass = std::max(built, static_cast<int>(w.ShipNames.size()));
  out += TextFormat::N0(inClass) + " ships in class, of which " + TextFormat::N0(lost) +
         " have been lost in action.\n";
  return out;
}

std::string StatisticsWindowManager::TankEntryText(const VehicleType& v) const {
  // Applies the same test as TankInUse, so a model that Step accepts has at least one user here;
  // change the two together. A nation is added once, in the order of its first matching division.
  std::vector<int> users;
  if (uman) {
    for (size_t i = 0; i < Slots(uman->dvn, UnitManager::MAX_DVNS); i++) {
      const Division* d = uman->dvn[i];
      if (!d || !d->Type) continue;
      if ((d->Armour > 0 || d->Type->MaxArmour > 0) &&
          d->Type->GetVehicle(GameInProgress::DateStatic) == &v &&
          std::find(users.begin(), users.end(), d->Nationality) == users.end())
        users.push_back(d->Nationality);
    }
  }
  std::string names;
  for (size_t i = 0; i < users.size(); i++) names += (i ? ", " : "") + Nations::GetName(users[i]);
  return v.Name + " - used by " + names + "\n" + InfoWindowManager::VehicleDetails(v).substr(1) +
         "\n";
}

// Relies on Step for a valid DisplayIndex, as the catalogues are read without a range check. Text
// and picture are gathered first and written at the end, so an empty slot or unknown mode returns
// with the old text and sprite in place.
void StatisticsWindowManager::UpdateDisplay() {
  if (EncyclopediaImage) {
    EncyclopediaImage->enabled = true;
    EncyclopediaImage->preserveAspect = true;
  }
  std::string text;
  std::string picture;
  // Set afresh for every entry because the scale stays on the shared image object: without it, a
  // tank shown after a ship would be mirrored too.
  float scaleX = 1;
  if (DisplayMode == ENCYCLOPEDIA_AIRCRAFT) {
    const AircraftType* a = AircraftDictionary::AcType[DisplayIndex];
    if (!a) return;
    Log::Info("Displaying AcType " + std::to_string(DisplayIndex) + " - " + a->Name);
    // The picture's name ends in the side, and any team other than the Axis takes the allied
    // ending.
    picture = AircraftPicture(*a) + (a->Team == Teams::AXIS ? "_axis" : "_allied");
    text = AircraftEntryText(*a);
  } else if (DisplayMode == ENCYCLOPEDIA_SHIPS) {
    const WarshipType* w = ShipDictionary::ShType[DisplayIndex];
    if (!w) return;
    picture = ShipPicture(*w) + (w->Team == Teams::AXIS ? "_axis" : "_allied");
    // Ships face the other way on this page than in the replay.
    scaleX = -1;
    text = ShipEntryText(*w);
  } else if (DisplayMode == ENCYCLOPEDIA_TANKS) {
    const VehicleType* v = VehicleDictionary::Type[DisplayIndex];
    if (!v) return;
    picture = TankPicture(*v);
    text = TankEntryText(*v);
  } else {
    return;
  }
  if (EncyclopediaImage) {
    EncyclopediaImage->sprite = picture;
    if (EncyclopediaImage->Owner()) EncyclopediaImage->Owner()->LocalScale = {scaleX, 1, 1};
  }
  if (EncyclopediaText) EncyclopediaText->text = text;
}

}  // namespace ironstrait

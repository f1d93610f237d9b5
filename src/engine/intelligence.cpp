// The intelligence report of a single-player game: up to ten short lines about the
// computer's side, partly true and partly vague, drawn at each end of turn.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/computer_player.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// Bounds the work of one report. Draws often give nothing or repeat a line, so a side with little
// to tell would otherwise keep GenerateIntelligence looping without end.
constexpr int MAX_INTEL_DRAWS = 500;
constexpr int INTENTION_TRIES = 30;
constexpr int LOCATION_TRIES = 10;
// The fleet-size line counts the classes from carriers to destroyers.
constexpr int FLEET_CLASSES = 8;

std::string Lower(std::string s) {
  // std::tolower takes only unsigned char values and EOF, so a negative char has to be converted
  // first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Number(long long n) { return TextFormat::N0(static_cast<double>(n)); }

// Builds the lines of one report about side E.
class IntelReport {
 public:
  // Keeps a reference to the game and reads its location and unit registries without checking
  // them, so both must be set before a report is built.
  IntelReport(GameLogic& game, int enemy) : game_(game), E(enemy) {}

  // One draw of kind k: the line it makes, or "" when the kind gives up.
  std::string Draw(int k) {
    // Kind 2 has no case and gives an empty line, as does any number outside 0 to 10; the caller
    // simply draws again.
    switch (k) {
      case 0:
        return SquadronSighting();
      case 1:
        return ShipSighting();
      case 3:
        return Intentions();
      case 4:
        return FleetSize();
      case 5:
        return NewEquipment();
      case 6:
        return InvasionForce();
      case 7:
        return Morale();
      case 8:
        return Defences();
      case 9:
        return Garrison();
      case 10:
        return WarshipsPresent();
      default:
        return "";
    }
  }

 private:
  GameLogic& game_;
  const int E;

  std::string Source() { return game_.GetRandomIntelSource(); }
  bool Coin() { return Random::Range(0, 2) == 1; }
  const std::vector<Location*>& Locations() const { return game_.lman->location; }

  std::string SquadronSighting() {
    const int slot = game_.uman->RandomSquadronSlot();
    if (slot < 0) return "";
    const Squadron* s = game_.uman->sqn[static_cast<size_t>(slot)];
    // A squadron of the other side, one with fewer than two aircraft, or one without a type or a
    // place ends this draw with no line. No second squadron is tried here.
    if (!s || s->Team != E || s->Strength < 2 || !s->Type || !s->Location) return "";
    if (Coin())
      return Source() + "a squadron of " + s->Type->Name + " is at " + s->Location->Name + ".";
    return Teams::GetDescriptor(E) + " " + Lower(AircraftType::ClassName(s->Type->Class)) +
           "s spotted near " + s->Location->Name + ".";
  }

  std::string ShipSighting() {
    // Without a victory condition marked Naval the draw ends before a task force is picked.
    if (!game_.victory || !game_.victory->Naval) return "";
    const int slot = game_.uman->RandomTaskForceSlot();
    if (slot < 0) return "";
    const TaskForce* t = game_.uman->tf[static_cast<size_t>(slot)];
    // A task force without ships has no ship to draw.
    if (!t || t->Ships.empty()) return "";
    const Ship* ship = t->Ships[static_cast<size_t>(Random::Range(0, t->TotalShipCount()))];
    if (t->Team != E || !ship || !ship->Type || !t->Location) return "";
    const std::string cls = WarshipType::FullClassString(ship->Type->Class);
    const std::string what = Coin() ? "Unidentified " + cls : ship->Name + " (" + cls + ")";
    return what + " spotted near " + t->Location->Name + ".";
  }

  const Order* OrderAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(game_.order.size())) return nullptr;
    return game_.order[static_cast<size_t>(slot)];
  }

  // The order readers below depend on this test: once it holds, the order, its unit and its
  // location can all be dereferenced.
  bool OfE(const Order* o) const { return o && o->Unit && o->Location && o->Unit->Team == E; }

  std::string Intentions() {
    // Slots from 0 to the order count - 1; with none, no try is drawn.
    const int slots = std::min(Order::OrderCount, static_cast<int>(game_.order.size()));
    if (slots <= 0) return "";
    const Order* found = nullptr;
    // Tries are independent, so a slot may come up twice and free slots use up tries. If 10 of 300
    // slots hold a fitting order, each try succeeds 1 time in 30 and the 30 tries together about
    // 64 times in 100. The line therefore grows likelier as more such orders stand.
    for (int i = 0; i < INTENTION_TRIES && !found; i++) {
      const Order* o = OrderAt(Random::Range(0, slots));
      if (OfE(o) && (o->Type == Order::ORDER_MOVE_GROUND ||
                     o->Type == Order::ORDER_MOVE_SEATRANSPORT || o->Type == Order::ORDER_BOMBARD))
        found = o;
    }
    if (!found) return "";
    const Location& T = *found->Location;
    if (found->Type == Order::ORDER_BOMBARD) {
      // A bombardment order for a place E itself holds skips the coin toss and is told as a task
      // force heading there, not as an attack.
      if (T.Team != E && Coin())
        return Source() + "a naval attack on " + T.Name + " may be imminent.";
      return Source() + Teams::GetIndefinite(E) + " task force is heading towards " + T.Name + ".";
    }
    if (T.Team == E)
      return Source() + Teams::GetDescriptor(E) + " reinforcements are moving to " + T.Name + ".";
    if (Coin()) return Source() + "an attack on " + T.Name + " may be imminent.";
    return Source() + Teams::GetPresentTense(E) + " planning an invasion of " + T.Name + ".";
  }

  std::string FleetSize() {
    if (!game_.victory || !game_.victory->Naval) return "";
    // Gives up on 0 to 39, so 40 draws in 100 end here even in a naval game.
    if (Random::Range(0, 100) < 40) return "";
    const int c = Random::Range(0, FLEET_CLASSES);
    int n = 0;
    for (const Ship* s : UnitManager::Ships)
      if (s && s->TaskForce && s->TaskForce->Exists && s->TaskForce->Team == E && !s->IsSunk() &&
          s->Type && s->Type->Class == c)
        n++;
    const std::string cls = Lower(WarshipType::FullClassString(c)) + "s.";
    // Drawn in a statement of its own, so the source takes its random number before the count
    // does; inside one + expression the order of the two calls would not be fixed.
    const std::string source = Source();
    if (n > 0) {
      // The upper bound is exclusive, so n + 1 lets the true count come up. With n = 3 the line
      // claims 1, 2 or 3, never more than were counted.
      const int atLeast = Random::Range(1, n + 1);
      return source + Teams::GetPastTense(E) + " at least " + Number(atLeast) + " " + cls;
    }
    return source + Teams::GetPastTense(E) + " no " + cls;
  }

  // Enters service after this month but within the coming turn.
  bool EntersServiceSoon(int introDate) const {
    return introDate > GameLogic::DateStatic &&
           static_cast<float>(introDate) <= static_cast<float>(GameLogic::DateStatic) +
                                                static_cast<float>(game_.TimeIncrement) / 30.0f;
  }

  std::string NewEquipment() {
    if (!game_.victory || !game_.victory->Naval) return "";
    if (Coin()) {
      for (int i = 1; i < ShipDictionary::ShType.size(); i++) {
        const WarshipType* w = ShipDictionary::ShType[i];
        // The coin comes last, so only a fitting type uses one up. The first fitting type is named
        // half the time, the second a quarter, and so on; if each loses its toss, there is no
        // line.
        if (!w || !EntersServiceSoon(w->IntroDate) || w->Team != E || Coin()) continue;
        return Source() + w->Name + " " + WarshipType::FullClassString(w->Class) +
               "s will soon enter service.";
      }
      return "";
    }
    for (int i = 1; i < AircraftDictionary::AcType.size(); i++) {
      const AircraftType* a = AircraftDictionary::AcType[i];
      if (!a || !EntersServiceSoon(a->IntroDate) || a->Team != E || Coin()) continue;
      return Source() + "the " + a->Name + " (" + a->ClassName() + ") will soon enter service.";
    }
    return "";
  }

  std::string InvasionForce() {
    const Location* chosen = nullptr;
    // Each fitting order has one chance in ten, and a later winner replaces an earlier one, so
    // orders further down the table are favoured. One order alone gives a target 10 times in 100,
    // twenty give one about 88 times in 100.
    for (const Order* o : game_.order)
      if (OfE(o) && o->Type == Order::ORDER_MOVE_GROUND && o->Location->Team != E &&
          Random::Range(0, 10) == 0)
        chosen = o->Location;
    if (!chosen) return "";
    int units = 0;
    long long men = 0;
    // The second pass adds up everything E sends to the chosen place. Paradrops count here
    // although they cannot choose the target in the first pass.
    for (const Order* o : game_.order) {
      if (!OfE(o) || o->Location != chosen ||
          (o->Type != Order::ORDER_MOVE_GROUND && o->Type != Order::ORDER_PARADROP))
        continue;
      units++;
      // Ground moves and paradrops are only ever given to divisions.
      men += static_cast<const Division*>(o->Unit)->Strength;
    }
    std::string force;
    if (Random::Range(0, 100) < 80) {
      long long figure =
          static_cast<long long>(static_cast<float>(men) * Random::Range(0.8f, 1.3f));
      // Cuts the figure down to whole hundreds but never below 100. With 12,345 men and a factor
      // of 1.1, 13,579 becomes 13,500; 60 men are told as 100.
      figure = std::max(figure / 100 * 100, 100LL);
      force = Number(figure) + " men";
    } else {
      force = Number(units) + " units";
    }
    return Source() + Teams::GetPresentTense(E) + " planning to invade " + chosen->Name + " with " +
           force;
  }

  // Up to ten draws of a location; the first of E that `fits` ends the search.
  template <class Fits>
  const Location* DrawLocation(Fits fits) {
    const int count = static_cast<int>(Locations().size());
    if (count == 0) return nullptr;
    for (int i = 0; i < LOCATION_TRIES; i++) {
      const Location* l = Locations()[static_cast<size_t>(Random::Range(0, count))];
      // The test `fits` runs only on locations of E, and the search stops at its first success.
      // Whatever the test last stored therefore belongs to the location returned, which
      // WarshipsPresent relies on.
      if (l && l->Team == E && fits(*l)) return l;
    }
    return nullptr;
  }

  // The strength-weighted mean of a field over E's divisions at l; total men in `men`.
  template <class Field>
  float WeightedMean(const Location& l, Field field, long long& men) const {
    float sum = 0;
    men = 0;
    for (const Division* d : game_.uman->dvn) {
      if (!d || d->Location != &l || d->Team != E) continue;
      men += d->Strength;
      sum += static_cast<float>(d->Strength) * field(*d);
    }
    // 1,000 men at 60 and 3,000 men at 20 give 120,000 / 4,000 = 30. With no men the result is 0,
    // which could also be a real mean, so callers must look at `men` first.
    return men > 0 ? sum / static_cast<float>(men) : 0.0f;
  }

  std::string Undefended(const Location& l) { return Source() + l.Name + " is undefended."; }

  std::string Morale() {
    if (Random::Range(0, 100) < 70) return "";
    // Ocean locations are accepted here, unlike in Defences and Garrison.
    const Location* l = DrawLocation([](const Location&) { return true; });
    if (!l) return "";
    long long men = 0;
    const float m = WeightedMean(
        *l, [](const Division& d) { return d.Morale; }, men);
    if (men <= 0) return Undefended(*l);
    return Source() + Teams::GetDescriptor(E) + " forces in " + l->Name + " have " +
           Lower(Division::GetMoraleString(m, false)) + " morale.";
  }

  std::string Defences() {
    const Location* l = DrawLocation([](const Location& x) { return !x.Ocean; });
    if (!l) return "";
    long long men = 0;
    const float m = WeightedMean(
        *l, [](const Division& d) { return d.Entrenchment; }, men);
    if (men <= 0) return Undefended(*l);
    std::string works = "have not yet constructed defensive positions.";
    // Limits are exclusive and tested from the highest down: 81 reads as extensive, exactly 80 as
    // significant, and 15 or less keeps the text set above.
    if (m > 80)
      works = "are entrenched in extensive, fortified defense positions.";
    else if (m > 40)
      works = "have constructed significant defenses.";
    else if (m > 15)
      works = "have constructed a few defensive positions.";
    return Source() + Teams::GetDescriptor(E) + " forces in " + l->Name + " " + works;
  }

  std::string Garrison() {
    const Location* l = DrawLocation([](const Location& x) { return !x.Ocean; });
    if (!l) return "";
    long long S = 0;
    const float e = WeightedMean(
        *l, [](const Division& d) { return d.Experience; }, S);
    if (S <= 0) return Undefended(*l);
    // Counts hundreds of men between half and all of the true strength. With 5,000 men, lo is 25
    // and hi is 50, so the draw gives 25 to 49 and the line claims 2,500 to 4,900. Under 100 men
    // both are 0, and the draw is skipped because its range would be empty.
    const int lo = static_cast<int>(S / 200), hi = static_cast<int>(S / 100);
    // Below 200 men the figure is 0, and the line still claims it.
    const long long n = 100LL * (lo == hi ? lo : Random::Range(lo, hi));
    return Source() + l->Name + " is defended by at least " + Number(n) + " " +
           Lower(Division::GetExperienceString(e, false)) + " troops.";
  }

  std::string WarshipsPresent() {
    std::vector<const Ship*> ships;
    auto gather = [&](const Location& l) {
      // The search may run this on several locations, so ships of a rejected one must go first.
      // Ships without a type are left out because the count by class below reads the type
      // unchecked.
      ships.clear();
      for (const TaskForce* t : game_.uman->tf)
        if (t && t->Location == &l && t->Team == E)
          for (const Ship* s : t->Ships)
            if (s && s->Type) ships.push_back(s);
      return !ships.empty();
    };
    const Location* l = DrawLocation(gather);
    if (!l) return "";
    const int T = static_cast<int>(ships.size());
    if (Random::Range(0, 100) < 50) {
      const std::string source = Source();
      // Seven ships give 3 to 6, which keeps the claim below the total. A single ship would draw
      // 0, so the floor of 1 applies.
      const int atLeast = std::max(1, Random::Range(T / 2, T));
      return source + "at least " + Number(atLeast) + " warships are located at " + l->Name + ".";
    }
    std::string line = Source();
    for (int c = 0; c < WarshipType::CLASS_COUNT; c++) {
      const int t = static_cast<int>(std::count_if(
          ships.begin(), ships.end(), [c](const Ship* s) { return s->Type->Class == c; }));
      // Unlike the total above, a class figure can exceed the truth by one: four ships give 2 to
      // 5, and a single ship gives 1 or 2. Classes with no ship are left out of the line.
      if (t > 0)
        line += Number(std::max(1, Random::Range(t / 2, t + 2))) + "x " +
                WarshipType::ClassString(c) + " ";
    }
    return line + "are located at " + l->Name + ".";
  }
};

}  // namespace

std::string GameLogic::GetRandomIntelSource() const {
  // The phrases suit the player's side, not the side reported on. Each ends in a space because the
  // callers append the rest of the sentence directly. The draw's bound must match the length of
  // its list, or phrases are missed or read past the end.
  if (PlayerTeam[0] == Teams::ALLIED) {
    static const char* const allied[] = {
        "Codebreakers report that ",          "Spies report that ",
        "US military intelligence believes ", "British military intelligence believes ",
        "Captured documents indicate that ",  "Prisoners of war claim that "};
    return allied[Random::Range(0, 6)];
  }
  static const char* const axis[] = {"Prisoners of war claim that ", "Spies report that ",
                                     "Army intelligence believes ", "Navy intelligence believes ",
                                     "Captured documents indicate that "};
  return axis[Random::Range(0, 5)];
}

int GameLogic::AddIntelLine(const std::string& l) {
  // Unused entries are empty strings, so an empty text is never added: it matches a free entry
  // here or meets a full report below.
  if (std::find(IntelLines.begin(), IntelLines.end(), l) != IntelLines.end()) return 0;
  const auto empty = std::find(IntelLines.begin(), IntelLines.end(), std::string());
  // A full report takes no more lines.
  if (empty == IntelLines.end()) return 0;
  *empty = l;
  return 1;
}

std::optional<std::string> GameLogic::GetIntelligenceString() const {
  if (!AIEnabled || PlayerCount != 1) return std::nullopt;
  std::string text;
  // Unused entries still add their two line breaks, so the text has the same number of line breaks
  // however few lines were found, provided the lines hold none themselves.
  for (const std::string& line : IntelLines) text += line + "\n\n";
  return text;
}

void GameLogic::GenerateIntelligence() {
  if (!AIEnabled || PlayerCount != 1) return;
  // Cleared before the registries are checked, so last turn's lines do not linger when either is
  // absent. Outside a single-player game against the computer the method has already returned and
  // the lines stay as they were.
  IntelLines.fill("");
  if (!lman || !uman) return;
  // The report is about the computer's side; without an opponent object, the player's enemy.
  const int enemy = ai ? ai->team : Utilities::OtherTeam(PlayerTeam[0]);
  IntelReport report(*this, enemy);
  int added = 0;
  // Stops at ten lines or when the draws run out, so a report may be shorter. A repeated line adds
  // 0 and costs a draw without counting towards the ten.
  for (int draw = 0; draw < MAX_INTEL_DRAWS && added < INTEL_LINE_COUNT; draw++) {
    const std::string line = report.Draw(Random::Range(0, 11));
    if (!line.empty()) added += AddIntelLine(line);
  }
}

}  // namespace ironstrait

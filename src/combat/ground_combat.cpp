/*
 * Resolves the land fighting of a turn: it sums the divisions by place, fights a skirmish or a
 * battle where opponents meet, then writes the history lines and lets divisions dig in. The tables
 * come first, because the choice of fight, the battle header and the retreat rules read them, and
 * they keep the strengths from the start of the phase. A battle goes day by day: the daily model
 * writes losses into tables by division Index, a breaking division may raise its own entries, and
 * only then does AddGroundLosses take them from the division and add them to the game's casualty
 * totals, as it also does for air strikes.
 */
#include "combat/ground_combat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/qjm.h"
#include "world/teams.h"
#include "world/unit.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// A day's loss computed as a fraction becomes a whole count, halves to even. A figure that
// is not a finite number counts as no loss rather than reaching the integer conversion.
int ToCount(float x) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Values beyond an int stop at
  // its limits, since converting them directly is undefined in C++.
  const double r = TextFormat::RoundHalfEven(static_cast<double>(x));
  if (!std::isfinite(r)) return 0;
  if (r >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

std::string Percent(float x) { return Utilities::PercentChangeStr(x); }
std::string Ground(int men, int tanks, int guns) {
  return Utilities::GroundStr(men, tanks, guns, 100);
}
std::string Descriptor(int team) { return Teams::GetDescriptor(team); }

// The working state of one land phase.
class LandPhase {
 public:
  explicit LandPhase(GameLogic& game) : game_(game) {}

  void Run();

 private:
  // Sums over a whole battle, by team. They feed the closing lines and the damage to the place;
  // the divisions lose what the day tables say.
  struct SideTally {
    std::array<int, 2> men{0, 0};
    std::array<int, 2> tanks{0, 0};
    std::array<int, 2> guns{0, 0};
    std::array<int, 2> prisoners{0, 0};
  };

  // A division in a slot that can take part: placed, typed, on a side, with an Index that
  // fits the day-loss tables.
  bool Takes(const Division* d) const {
    // The bound is the size of dayMen_, so Run has to size the day tables before it tests a
    // division. Later code indexes them by Index without checking again.
    return d && d->Location && d->Type && Teams::IsTeam(d->Team) && d->Index >= 0 &&
           d->Index < static_cast<int>(dayMen_.size());
  }
  int LocationIndex(const Location* l) const {
    if (!l) return -1;
    const int k = l->LocationManagerIndex;
    // A stale index would put the division's men at another place.
    if (k < 0 || k >= count_ || game_.lman->location[static_cast<size_t>(k)] != l) return -1;
    return k;
  }
  AAR& Report(int k);
  // Rows 0 and 1 are the Axis and Allied strengths. Rows 2 and 3 hold the Republic of China and
  // Communist China, whose men are counted in their team's row as well.
  int Forces(int row, int k) const {
    return game_.ForcesPresent[static_cast<size_t>(row)][static_cast<size_t>(k)];
  }

  void BuildTables();
  void Skirmish(int k);
  void Battle(int k);
  void RetreatOrSurrender(Division* d, int k, int holder, int j, SideTally& tally);
  void HistoryLines(int k);
  void DigIn();

  GameLogic& game_;
  std::vector<Division*> slots_;  // the slots that take part, below the slot count
  int count_ = 0;                 // locations
  std::array<std::vector<int>, 2> armour_, guns_, retreats_;
  // Sums weighted by strength, by team and place, not averages; Battle divides them by the side's
  // strength.
  std::array<std::vector<float>, 2> morale_, experience_, entrenchment_, equipment_;
  // The divisions at each place when the tables were built. A division that retreats stays in its
  // old list and is not added to another.
  std::vector<std::vector<Division*>> at_;
  // One day's losses by division Index, used again for each day and each battle.
  std::vector<int> dayMen_, dayTanks_, dayGuns_, dayPrisoners_;
};

AAR& LandPhase::Report(int k) {
  std::vector<std::unique_ptr<AAR>>& reports = game_.LocationAAR;
  // Growing the vector moves the pointers but not the reports they own, so a reference that a
  // caller already holds stays valid.
  if (reports.size() < static_cast<size_t>(count_)) reports.resize(static_cast<size_t>(count_));
  std::unique_ptr<AAR>& r = reports[static_cast<size_t>(k)];
  if (!r) {
    // The end of turn makes every report before the resolvers run; one that is missing is
    // made here so the battle is still written down.
    const Location* l = game_.lman->location[static_cast<size_t>(k)];
    r = std::make_unique<AAR>(l);
    if (l) {
      r->DefendingTeam = l->Team;
      r->Temperature = l->Temperature;
      r->Weather = l->WeatherQuality;
    }
  }
  return *r;
}

void LandPhase::Run() {
  if (!game_.lman || !game_.uman) {
    Log::Warning("Ground combat: no location or unit registry, nothing to resolve");
    return;
  }
  count_ = static_cast<int>(game_.lman->location.size());
  const size_t L = static_cast<size_t>(count_);
  game_.ForcesPresent.assign(4, std::vector<int>(L, 0));
  for (int t = 0; t < 2; t++) {
    armour_[t].assign(L, 0);
    guns_[t].assign(L, 0);
    retreats_[t].assign(L, 0);
    morale_[t].assign(L, 0);
    experience_[t].assign(L, 0);
    entrenchment_[t].assign(L, 0);
    equipment_[t].assign(L, 0);
  }
  at_.assign(L, {});
  // The same limit sizes the day tables and bounds the slots read below, so the two must stay in
  // step.
  const size_t maxDvns = static_cast<size_t>(std::max(UnitManager::MAX_DVNS, 0));
  dayMen_.assign(maxDvns, 0);
  dayTanks_.assign(maxDvns, 0);
  dayGuns_.assign(maxDvns, 0);
  dayPrisoners_.assign(maxDvns, 0);

  const size_t slots = std::min(game_.uman->dvn.size(), maxDvns);
  for (size_t i = 0; i < slots; i++) {
    Division* d = game_.uman->dvn[i];
    if (!d) continue;
    if (!Takes(d)) {
      Log::Warning("Ground combat: division " + d->Name + " in slot " + std::to_string(i) +
                   " has no location, type, side or slot it can fight with; left out");
      continue;
    }
    slots_.push_back(d);
  }

  // Presence: every division tells its side about the place it stands, at sea too.
  for (Division* d : slots_) d->Location->IntelLevel[static_cast<size_t>(d->Team)] += 30;

  BuildTables();

  for (int k = 0; k < count_; k++) {
    // Chinese forces skirmish with each other only where no Axis strength stands. Where there is
    // some, they fight it together in an ordinary battle, and a place sees at most one of the two
    // kinds.
    if (Forces(0, k) == 0 && Forces(2, k) >= 1 && Forces(3, k) >= 1)
      Skirmish(k);
    else if (Forces(0, k) >= 1 && Forces(1, k) >= 1)
      Battle(k);
  }
  for (int k = 0; k < count_; k++) HistoryLines(k);
  DigIn();
}

void LandPhase::BuildTables() {
  const int date = GameLogic::DateStatic;
  for (Division* d : slots_) {
    // An order costs a division its entrenchment before the sums are taken, so it enters the fight
    // with none. This comes before the sea test and so holds for divisions at sea too.
    if (d->Order) d->Entrenchment = 0;
    if (d->Location->Ocean) continue;
    const int k = LocationIndex(d->Location);
    if (k < 0) {
      Log::Warning("Ground combat: division " + d->Name +
                   " stands at a location outside the registry; left out");
      continue;
    }
    const size_t t = static_cast<size_t>(d->Team);
    const size_t kk = static_cast<size_t>(k);
    const float s = static_cast<float>(d->Strength);
    // Thousands of divisions at one place pass what an int holds: the sums stop at the bound.
    GameLimits::Sum(game_.ForcesPresent[t][kk], d->Strength);
    GameLimits::Sum(armour_[t][kk], d->Armour);
    GameLimits::Sum(guns_[t][kk], d->Guns);
    // The weight keeps a small unit from swaying the average: 10,000 men at morale 80 and 5,000 at
    // 50 come out at 70, not 65.
    morale_[t][kk] += d->Morale * s;
    experience_[t][kk] += d->Experience * s;
    entrenchment_[t][kk] += d->Entrenchment * s;
    equipment_[t][kk] += d->Type->GetEquipmentFactor(date) * s;
    at_[kk].push_back(d);
    if (d->Nationality == Nations::REPUBLIC_OF_CHINA)
      GameLimits::Sum(game_.ForcesPresent[2][kk], d->Strength);
    if (d->Nationality == Nations::COMMUNIST_CHINA)
      GameLimits::Sum(game_.ForcesPresent[3][kk], d->Strength);
  }
}

void LandPhase::Skirmish(int k) {
  Location* loc = game_.lman->location[static_cast<size_t>(k)];
  AAR& report = Report(k);
  // Every slot at the place, not only the list of the tables; both are in slot order.
  for (Division* d : slots_) {
    // Location is read live, so a division that retreated here from a place earlier in the loop
    // takes part as well.
    if (d->Location != loc) continue;
    float r = 0;
    int enemy = 0;
    const char* text = nullptr;
    if (d->Nationality == Nations::REPUBLIC_OF_CHINA) {
      r = Random::Range(0.01f, 0.12f);
      enemy = Forces(3, k);
      text = " men in skirmishes with Communist troops";
    } else if (d->Nationality == Nations::COMMUNIST_CHINA) {
      r = Random::Range(0.01f, 0.09f);
      enemy = Forces(2, k);
      text = " men in skirmishes with Nationalist troops";
    } else {
      continue;
    }
    // Each division draws its own rate against the whole opposing strength from the tables: 5% of
    // 10,000 is 500 men. The next line stops the loss at half the division, so a unit of 800 loses
    // 400 at most.
    int n = ToCount(r * static_cast<float>(enemy));
    n = std::min(n, static_cast<int>(static_cast<float>(d->Strength) * 0.5f));
    report.AddLogLine(d->Name + " loses " + std::to_string(n) + text, AAR::CATEGORY_GROUNDCOMBAT);
    game_.AddGroundLosses(d, n, 0, 0, 0);
    d->MoraleLossFromCasualties(n, Unit::MORALE_LOSS_COMBAT);
    // No Axis strength is present in a skirmish, so the losses of both Chinese sides are booked as
    // Allied.
    report.AddLoss(Teams::ALLIED, n, 0, 0, 0);
    report.AddInvolvedDivision(d, ActionDisplayDivision::ROLE_SKIRMISHING);
  }
}

void LandPhase::Battle(int k) {
  Location* loc = game_.lman->location[static_cast<size_t>(k)];
  // The side that holds the place defends and the other attacks, whichever of them moved this
  // turn. Without a holder the roles cannot be given out.
  const int h = loc->Team;
  if (!Teams::IsTeam(h)) {
    Log::Warning("Ground combat: " + loc->Name + " is held by no side; no battle fought");
    return;
  }
  const int a = Utilities::OtherTeam(h);
  const size_t kk = static_cast<size_t>(k);
  AAR& report = Report(k);
  auto line = [&report](const std::string& s) { report.AddLogLine(s, AAR::CATEGORY_GROUNDCOMBAT); };

  // The header: the terrain, the room to fight in and each side's figures. The figures are
  // shown only; the day's losses come from the daily model.
  const TerrainType* terrain = loc->TerrainOrFallback();
  line("Ground combat in " + loc->Name + ": " + Descriptor(a) + " assault");
  line("Terrain type: " + terrain->Name + (loc->SnowCovered ? " (snow covered)" : ""));
  const bool snow = loc->SnowCovered;
  line("Terrain modifiers: \n\tInfantry: " +
       Percent(snow ? terrain->InfantryEffectiveness_Snow : terrain->InfantryEffectiveness) +
       "\n\tArmour: " +
       Percent(snow ? terrain->ArmourEffectiveness_Snow : terrain->ArmourEffectiveness) +
       "\n\tArtillery: " +
       Percent(snow ? terrain->GunEffectiveness_Snow : terrain->GunEffectiveness) +
       "\n\tDefences: " + Percent(snow ? terrain->Defence_Snow : terrain->Defence));
  line("Land area: " + loc->DescribeLandArea());
  const float T = loc->GetOvercrowdingThreshold();
  line("\tOvercrowding threshold: " + TextFormat::N0(T));
  for (int x = 0; x < 2; x++) {
    const size_t xx = static_cast<size_t>(x);
    // Run starts a battle only when both strengths are at least 1, so the averages below do not
    // divide by zero.
    const int S = Forces(x, k);
    const float s = static_cast<float>(S);
    const float M = QJM::MoraleFactor(morale_[xx][kk] / s);
    const float E = QJM::ExperienceFactor(experience_[xx][kk] / s);
    const float N = QJM::EntrenchmentFactor(entrenchment_[xx][kk] / s);
    const float Q = equipment_[xx][kk] / s;
    const float B = x == h ? 1.8f : 1.0f;
    line(Descriptor(x) + " forces: " + Ground(S, armour_[xx][kk], guns_[xx][kk]));
    line(Descriptor(x) + " combat effectiveness:");
    line("\tMorale: " + Percent(M));
    line("\tExperience: " + Percent(E));
    line("\tEntrenchment: " + Percent(N));
    line("\tEquipment: " + Percent(Q));
    line(std::string("\t") + (x == h ? "Defender: +80%" : "Attacker: +0%"));
    line("    Overall: " + Percent(M * E * N * Q * B));
  }
  for (int x = 0; x < 2; x++) {
    if (T < static_cast<float>(Forces(x, k)))
      line(Descriptor(x) + " forces are overcrowded; casualty rate increased by " +
           Percent(QJM::OvercrowdingFactor(Forces(x, k), T)));
  }
  line(Descriptor(a) + " forces begin the attack...");

  // A retreat changes the division's Location but not this list, so the loops can go on over it
  // while divisions leave.
  const std::vector<Division*>& list = at_[kk];
  SideTally tally;
  for (int j = 0; j < game_.TimeIncrement; j++) {
    for (const Division* d : list) {
      const size_t i = static_cast<size_t>(d->Index);
      // The daily model adds to these entries, so yesterday's losses must go first. Divisions that
      // have left are cleared too.
      dayMen_[i] = dayTanks_[i] = dayGuns_[i] = dayPrisoners_[i] = 0;
    }
    // When this is true no losses were written for the day. The pass over the divisions still runs
    // once more, so they may gain experience or break before the battle closes.
    const bool over =
        GroundCombat::Simulate1DayGroundCombat(list, loc, dayMen_, dayTanks_, dayGuns_);
    for (Division* d : list) {
      if (d->Location != loc) continue;  // retreated on an earlier day
      const size_t i = static_cast<size_t>(d->Index);
      const size_t t = static_cast<size_t>(d->Team);
      // Mind the letters: g holds the tanks lost and u the guns.
      const int m = dayMen_[i], g = dayTanks_[i], u = dayGuns_[i];
      GameLimits::Sum(tally.men[t], m);
      GameLimits::Sum(tally.tanks[t], g);
      GameLimits::Sum(tally.guns[t], u);
      // A division destroyed or captured on an earlier day stays in the list with no men, and is
      // passed over here.
      if (d->Strength <= 0) continue;
      // Values 0 to 29 out of 0 to 99 pass, a 30% chance per day of fighting.
      if (Random::Range(0, 100) <= 29) d->AddExperience(1);
      const bool holds = d->Team == loc->Team;
      const int role =
          holds ? ActionDisplayDivision::ROLE_DEFENDING : ActionDisplayDivision::ROLE_ATTACKING;
      report.AddInvolvedDivision(d, role);
      if (m >= d->Strength)
        line(d->Name + (holds ? " is overrun after " : " is wiped out after ") + std::to_string(j) +
             " days");
      report.AddInvolvedDivisionLosses(d, m, g, u);
      if (m < d->Strength) {
        d->MoraleLossFromCasualties(m, Unit::MORALE_LOSS_COMBAT);
        // A division only breaks once it has fought a full day before this one.
        if (j >= 1 && d->Morale < 25) {
          // The draw runs from -5 to 24. At morale 10 the division breaks on 11 to 24, 14 cases
          // out of 30; the lower the morale, the likelier it is.
          const int r = Random::Range(-5, 25);
          if (d->Morale < static_cast<float>(r)) RetreatOrSurrender(d, k, h, j, tally);
        }
      }
      // The tables are read again instead of m, g and u, because RetreatOrSurrender may have
      // raised them to the whole division. One that retreats still pays the day's losses.
      game_.AddGroundLosses(d, dayMen_[i], dayTanks_[i], dayGuns_[i], dayPrisoners_[i]);
      report.AddLoss(d->Team, dayMen_[i], dayTanks_[i], dayGuns_[i], dayPrisoners_[i]);
    }
    if (over) {
      line("The battle concludes.");
      break;
    }
  }

  const char* names[2] = {"Axis losses in combat: ", "Allied losses in combat: "};
  for (size_t x = 0; x < 2; x++) {
    // A side that lost nothing in combat says so, rather than leaving the line blank.
    std::string text = Ground(tally.men[x], tally.tanks[x], tally.guns[x]);
    if (tally.prisoners[x] >= 1) {
      const std::string p = TextFormat::N0(tally.prisoners[x]) + " men taken prisoner.";
      text = text.empty() ? p : text + ". " + p;
    } else if (text.empty()) {
      text = "None";
    }
    line(names[x] + text);
  }

  // 2400 men lost on both sides together make one point of damage, so 7200 make 3. The sum is
  // taken in 64 bits because each tally may already stand near the limit of an int.
  const float d = static_cast<float>(static_cast<int64_t>(tally.men[1]) + tally.men[0]) / 2400.0f;
  loc->AddDamage(d);
  line("Combat damage to " + loc->Name + ": " + TextFormat::N0(d) + "%");
}

// Decides what becomes of a division whose morale broke: it retreats, surrenders, is destroyed, or
// stays and fights on. The caller passes only divisions with men left after the day's losses and
// applies the day tables afterwards, so this method changes those entries and leaves Strength
// alone.
void LandPhase::RetreatOrSurrender(Division* d, int k, int holder, int j, SideTally& tally) {
  Location* loc = game_.lman->location[static_cast<size_t>(k)];
  AAR& report = Report(k);
  const int team = d->Team;
  const int other = Utilities::OtherTeam(team);
  const size_t i = static_cast<size_t>(d->Index);
  const int m = dayMen_[i];

  Location* fallback = nullptr;
  Location* choice = nullptr;
  for (Location* n : loc->LandRoute) {
    const int nk = LocationIndex(n);
    if (nk < 0) continue;
    // A refuge must belong to the division's own side, have had no enemy strength when the tables
    // were built, and be of a nation in the war. A division of the holding side then refuses each
    // such place with a 40% chance.
    if (n->Team != team || Forces(other, nk) != 0 || !Nations::InWar(n->Nationality)) continue;
    // A holder gives ground only grudgingly; an attacker falls back wherever it can.
    if (team == holder && Random::Range(0, 100) > 59) continue;
    if (!fallback) fallback = n;
    // A later success replaces an earlier one, so places late in LandRoute are favoured. With
    // three open to an attacker, the third is taken half the time and the second a quarter; the
    // first gets the last quarter, half of it as the fallback when no draw succeeds.
    if (Random::Range(0, 100) <= 49) choice = n;
  }
  Location* target = choice ? choice : fallback;

  if (target && d->Type->MovementRadius > 0) {
    report.AddLogLine(d->Name + " retreats to " + target->Name, AAR::CATEGORY_GROUNDCOMBAT);
    // The move takes effect at once: from the next day both the daily model and the battle loop
    // leave the division out, because its Location no longer matches.
    d->Location = target;
    retreats_[static_cast<size_t>(team)][static_cast<size_t>(k)] += 1;
    return;
  }
  // A division that cannot retreat surrenders at once, except a Japanese one, which does so in one
  // case out of 100.
  if (d->Nationality != Nations::JAPAN || Random::Range(0, 100) == 0) {
    const int p = d->Strength - m;
    // The prisoners are part of the men lost: a division of 3000 that lost 200 today gets 3000
    // here and 2800 in dayPrisoners_, so the caller brings it to zero. In the tally the two stay
    // apart, as the 200 are already counted there.
    dayMen_[i] = d->Strength;
    dayPrisoners_[i] = p;
    GameLimits::Sum(tally.prisoners[static_cast<size_t>(team)], p);
    dayTanks_[i] = d->Armour;
    dayGuns_[i] = d->Guns;
    report.AddLogLine(d->Name + " surrenders after " + std::to_string(j) + " days; " +
                          TextFormat::N0(p) + " men taken prisoner",
                      AAR::CATEGORY_GROUNDCOMBAT);
    return;
  }
  // Reached by Japanese divisions that did not surrender. In 30% of cases the rest of the division
  // is lost; otherwise nothing changes and it fights on with its broken morale.
  if (Random::Range(0, 100) <= 29) {
    const int r = d->Strength - m;
    // Only the remainder is added, because the day's own losses went into the tally before this
    // call.
    GameLimits::Sum(tally.men[static_cast<size_t>(team)], r);
    dayMen_[i] = d->Strength;
    Utilities::Log(d->Name + " quietly destroyed at " + loc->Name + ", " + std::to_string(r) +
                   " men lost");
  }
}

void LandPhase::HistoryLines(int k) {
  const Location* loc = game_.lman->location[static_cast<size_t>(k)];
  if (!loc) return;
  // Read from the tables of the start of the phase, so a fight is told even when one side was
  // destroyed or driven off in it.
  const bool both = Forces(0, k) >= 1 && Forces(1, k) >= 1;
  const bool chinese = Forces(0, k) == 0 && Forces(2, k) >= 1 && Forces(3, k) >= 1;
  const int axisRetreats = retreats_[0][static_cast<size_t>(k)];
  const int alliedRetreats = retreats_[1][static_cast<size_t>(k)];
  if (!both && !chinese && axisRetreats == 0 && alliedRetreats == 0) return;

  std::vector<std::string>& history = Report(k).HistoryString;
  if (loc->Team == Teams::AXIS && both)
    history.push_back(Descriptor(Teams::ALLIED) + " troops attack " + Descriptor(Teams::AXIS) +
                      " forces");
  else if (loc->Team == Teams::ALLIED && both)
    history.push_back(Descriptor(Teams::AXIS) + " troops attack " + Descriptor(Teams::ALLIED) +
                      " forces");
  else if (chinese)
    history.push_back("Nationalist and Communist troops skirmish over territory");
  for (int team = 0; team < 2; team++) {
    // Retreats are counted at the place that was left, not where the division went.
    const int n = retreats_[static_cast<size_t>(team)][static_cast<size_t>(k)];
    if (n >= 2)
      history.push_back(std::to_string(n) + " " + Descriptor(team) + " units retreat");
    else if (n == 1)
      history.push_back("1 " + Descriptor(team) + " unit retreats");
  }
}

void LandPhase::DigIn() {
  // The campaign's turn length, not the game's days of fighting.
  int days = 0;
  // Without campaign settings days stays 0, but the loop still runs, so divisions that may not be
  // dug in lose their entrenchment all the same.
  if (game_.victory)
    days = game_.victory->TimeIncrement;
  else
    Log::Warning("Ground combat: no campaign settings; divisions do not dig in");
  for (Division* d : slots_) {
    // Only a division without orders on land its own side holds digs in. Locations are read after
    // the battles, so one that retreated is judged by its new place.
    if (d->Location->Ocean || d->Order || d->Location->Team != d->Team)
      d->Entrenchment = 0;
    else
      d->AddEntrenchment(days);
  }
}

}  // namespace

void GroundCombat::ResolveLand(GameLogic& game) { LandPhase(game).Run(); }

// Works out one day of fighting without changing the divisions. True means there is no fight to be
// had, and the spans are untouched; false means losses were added to them, at each division's
// Index, for the caller to apply.
bool GroundCombat::Simulate1DayGroundCombat(const std::vector<Division*>& DivisionsAtLocation,
                                            Location* loc, std::span<int> InfantryLosses,
                                            std::span<int> ArmourLosses, std::span<int> GunLosses) {
  if (!loc) return true;
  const int date = GameLogic::DateStatic;
  // Both loops use this test, so the totals and the losses cover the same divisions. It drops
  // those that have left the place and those whose Index does not fit all three spans.
  auto counted = [&](const Division* d) {
    return d && d->Location == loc && d->Type && Teams::IsTeam(d->Team) && d->Index >= 0 &&
           static_cast<size_t>(d->Index) < InfantryLosses.size() &&
           static_cast<size_t>(d->Index) < ArmourLosses.size() &&
           static_cast<size_t>(d->Index) < GunLosses.size();
  };

  std::array<float, 2> N{0, 0}, AV{0, 0}, En{0, 0};
  for (const Division* d : DivisionsAtLocation) {
    if (!counted(d)) continue;
    const size_t t = static_cast<size_t>(d->Team);
    N[t] += static_cast<float>(d->Strength);
    AV[t] += d->GetAV(date);
    En[t] += d->Entrenchment * static_cast<float>(d->Strength);
  }
  if (N[0] <= 0 || N[1] <= 0) return true;
  // A side with no attack value cannot fight; it must end the battle here, before the
  // vulnerability divides by it.
  if (!(AV[0] > 0) || !(AV[1] > 0)) return true;

  const TerrainType* terrain = loc->TerrainOrFallback();
  std::array<float, 2> EF{}, VF{}, CP{};
  for (size_t t = 0; t < 2; t++) {
    En[t] = En[t] / N[t];
    EF[t] = QJM::EntrenchmentFactor(En[t]);
  }
  const std::array<float, 2> R = loc->GetReconFactor();
  for (size_t t = 0; t < 2; t++) {
    const size_t o = 1 - t;
    // Each side's vulnerability sets the enemy's attack value against its own, hence the swapped
    // AV[o] and AV[t].
    VF[t] = QJM::CalculateVulnerabilityFactor(N[t], EF[t], terrain->Defence, AV[o], AV[t], 1);
    CP[t] = AV[t] * VF[t] * EF[t] * R[t];
  }
  // Written as a negated comparison so that NaN ends the battle too, before it can spread into the
  // ratios below.
  if (!(CP[0] > 0) || !(CP[1] > 0)) return true;
  // The two ratios are reciprocal: powers of 3000 and 1500 give 2 for the stronger side and 0.5
  // for the weaker.
  const std::array<float, 2> P{CP[0] / CP[1], CP[1] / CP[0]};

  const float mobility = loc->GetMobilityFactor();
  const float threshold = loc->GetOvercrowdingThreshold();
  for (const Division* d : DivisionsAtLocation) {
    if (!counted(d)) continue;
    const size_t t = static_cast<size_t>(d->Team);
    const size_t i = static_cast<size_t>(d->Index);
    // The rate depends on the whole side's strength and power ratio as well as on the division,
    // and crowding is measured by the side's total at the place.
    const float c = QJM::CalculateCasualtyRate(*d, N[t], P[t]) * mobility *
                    QJM::OvercrowdingFactor(GameLimits::WholeSum(N[t]), threshold);
    // At c = 0.02 with no entrenchment effect (EF of 1), 10,000 men, 100 tanks and 200 guns lose
    // 200, 2 and 1. Entrenchment shields the guns a second time through the division by EF, and
    // small holdings can round to no loss.
    const int men = ToCount(c * static_cast<float>(d->Strength));
    const int tanks = ToCount(c * (static_cast<float>(d->Armour) * 0.2f * 5.4f));
    const int guns = ToCount(c * (static_cast<float>(d->Guns) * 0.3f) / EF[t]);
    GameLimits::Sum(InfantryLosses[i], men);
    GameLimits::Sum(ArmourLosses[i], tanks);
    GameLimits::Sum(GunLosses[i], guns);
    // A remnant facing an enemy twice as strong is lost whole.
    if (static_cast<int64_t>(d->Strength) - men <= 100 && P[t] < 0.5f)
      InfantryLosses[i] = d->Strength;
    // AddGroundLosses subtracts without a check, so the limit is set here. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    InfantryLosses[i] = std::clamp(InfantryLosses[i], 0, std::max(d->Strength, 0));
    ArmourLosses[i] = std::clamp(ArmourLosses[i], 0, std::max(d->Armour, 0));
    GunLosses[i] = std::clamp(GunLosses[i], 0, std::max(d->Guns, 0));
  }
  return false;
}

void GameLogic::AddGroundLosses(Division* dvn, int inf, int armour, int guns, int PoWs) {
  if (!dvn) return;
  // Nothing is clamped here: callers must pass no more than the division has, or its figures go
  // negative.
  dvn->Strength -= inf;
  dvn->Armour -= armour;
  dvn->Guns -= guns;
  // A division of no side has lost its men by now; only the totals, which are indexed by team,
  // leave it out.
  if (!Teams::IsTeam(dvn->Team)) {
    Log::Warning("Ground losses of " + dvn->Name + ", of no side, left out of the totals");
    return;
  }
  const size_t t = static_cast<size_t>(dvn->Team);
  // A tank weighs as much as three men and a gun as one: 100 men, 5 tanks and 10 guns count 125.
  // Prisoners are left out of the sum because a surrender already includes them in inf.
  const int64_t sum = static_cast<int64_t>(inf) + 3 * static_cast<int64_t>(armour) + guns;
  GameLimits::Count(TotalCasualties[t], sum);
  GameLimits::Count(GroundCasualties[t], sum);
  GameLimits::Count(TankCasualties[t], armour);
  GameLimits::Count(PoWCasualties[t], PoWs);
}

}  // namespace ironstrait

// Fleets that meet fight: ship by ship in a shuffled order, round after round, with depth
// charges, guns and torpedoes, until a side dives, withdraws or retreats, or the battle
// runs out of rounds or of targets.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "combat/aar.h"
#include "combat/sea_phase.h"
#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Both values index the two-element arrays below, so they and the results of TeamIndex must be 0
// or 1.
constexpr int AXIS = Teams::AXIS;
constexpr int ALLIED = Teams::ALLIED;

// A battle ends at the next round after this many failed target searches...
constexpr int MAX_FAILED_SEARCHES = 500;
// ...or after this many rounds.
constexpr int MAX_ROUNDS = 1000;
constexpr int TARGET_DRAWS = 20;
// A submarine looks only for big ships during its first draws.
constexpr int BIG_SHIP_DRAWS = 5;
constexpr float BIG_SHIP_TONNAGE = 8000;

const std::vector<std::string> kDepthChargeEndings = {" pressure hull collapses", " breaks apart",
                                                      " sinks due to uncontrollable flooding",
                                                      " suffers internal explosion"};
const std::vector<std::string> kGunEndings = {
    " sinks from battle damage", " magazine explodes", " floods rapidly and capsizes",
    " abandoned due to heavy damage", " abandoned due to uncontrollable fires"};
const std::vector<std::string> kTorpedoEndings = {" sinks from battle damage", " magazine explodes",
                                                  " begins flooding rapidly and capsizes",
                                                  " abandoned due to heavy damage"};

// A ship without a task force counts for the side of its type. Type must be set, which SetUp
// ensures by listing no ship without one.
int ShipTeam(const Ship* s) { return TeamIndex(s->TaskForce ? s->TaskForce->Team : s->Type->Team); }

std::string Desc(int team) { return Teams::GetDescriptor(team); }

// The calibre a salvo is fired with: the first gun piece's text after its "x" ("10x14\""
// gives 14").
std::string ShellOf(const WarshipType& w) {
  const std::string& a = w.ArmamentDescription;
  const std::string first = a.substr(0, a.find(','));
  const size_t x = first.find('x');
  return x == std::string::npos ? first : first.substr(x + 1);
}

// One object fights one battle: SetUp appends to list_, so Fight must run only once. threshold_
// and losses_ last the whole battle, asw_ and onlySubs_ are rebuilt each round, and mark_ ends the
// battle after the round in which a side leaves. The referenced objects must outlive this one.
class NavalBattle {
 public:
  NavalBattle(GameLogic& game, SeaPhase& phase, Location* L, AAR& R)
      : game_(game), phase_(phase), L_(L), R_(R) {}

  void Fight() {
    SetUp();
    int n = 0;
    // n grows by one for each ship that finds no target. With 25 ships of one side left and no
    // enemy, 21 rounds bring it to 525 and the loop stops.
    for (int k = 0; !(n > MAX_FAILED_SEARCHES || k == MAX_ROUNDS);) {
      list_.erase(std::remove_if(list_.begin(), list_.end(), [](Ship* s) { return s->IsSunk(); }),
                  list_.end());
      // Counted before the empty test, so that a battle with no ships left still runs out of
      // rounds.
      k++;
      if (list_.empty()) continue;
      // Taken afresh from the ships still afloat. A side with none keeps these starting values: no
      // ASW, and submarines only.
      asw_ = {0, 0};
      onlySubs_ = {true, true};
      for (const Ship* s : list_) {
        const size_t t = static_cast<size_t>(ShipTeam(s));
        asw_[t] += s->Type->ASW;
        if (!s->Type->Submarine) onlySubs_[t] = false;
      }
      mark_ = false;
      // Ships sunk this round stay in the list until the next one, as rejected targets.
      for (size_t i = 0; i < list_.size(); i++) TakeTurn(list_[i], n);
      if (mark_) break;
    }
  }

 private:
  GameLogic& game_;
  SeaPhase& phase_;
  Location* L_;
  AAR& R_;
  std::vector<Ship*> list_;
  std::array<float, 2> threshold_{0, 0};
  // Sums the damage of the blows that sank ships, not the tonnage of those ships.
  std::array<float, 2> losses_{0, 0};
  std::array<float, 2> asw_{0, 0};
  std::array<bool, 2> onlySubs_{true, true};
  bool mark_ = false;

  void Line(const std::string& s) { R_.AddLogLine(s, AAR::CATEGORY_NAVALCOMBAT); }

  void SetUp() {
    std::array<float, 2> tonnage{0, 0};
    const std::vector<TaskForce*>& table = game_.uman->tf;
    for (size_t slot = 0; slot < table.size(); slot++) {
      TaskForce* t = table[slot];
      if (!t || !t->Exists || t->Location != L_) continue;
      R_.AddInvolvedTaskForce(t, static_cast<int>(slot), true, false, false, false, nullptr);
      if (!t->Ships.empty()) tonnage[static_cast<size_t>(TeamIndex(t->Team))] += t->TotalTonnage();
      for (Ship* s : t->Ships)
        if (s && s->Type) list_.push_back(s);
    }
    // This turn order holds for the whole battle, since removing sunk ships keeps the rest in
    // sequence.
    IListExtensions::Shuffle(list_);

    Line("\nNaval combat in " + Utilities::DateIntToText(GameLogic::DateStatic));
    Line("Weather: " + L_->GetWeatherQualityDescription());
    std::vector<const Ship*> left, right;
    for (const Ship* s : list_) (ShipTeam(s) == AXIS ? right : left).push_back(s);
    std::string rows;
    // The shorter side gets empty cells so that the columns stay paired. The left cell ends in a
    // break of zero height, which puts the right cell on the same line.
    for (size_t i = 0; i < std::max(left.size(), right.size()); i++) {
      rows += i < left.size()
                  ? "<align=left><indent=0%>" + TextFormat::PlainInMarkup(left[i]->FullName()) +
                        "  <line-height=0>\n"
                  : "<align=left><indent=0%><line-height=0>\n";
      rows += i < right.size()
                  ? "<align=right><indent=10%>" + TextFormat::PlainInMarkup(right[i]->FullName()) +
                        "  <line-height=1em>\n"
                  : "<align=right><indent=10%><line-height=1em>\n";
    }
    R_.AddMarkedUpLogLine("Ships present:\n" + rows + "<indent=0%><align=left><line-height=1em>\n",
                          AAR::CATEGORY_NAVALCOMBAT);

    // A side that starts with 90000 tons gets a threshold of 30000.
    for (size_t t = 0; t < 2; t++) threshold_[t] = tonnage[t] / 3;
    losses_ = {0, 0};

    R_.Interesting = true;
    std::array<bool, 2> subsOnly{true, true};
    for (const Ship* s : list_)
      if (!s->Type->Submarine) subsOnly[static_cast<size_t>(ShipTeam(s))] = false;
    if (subsOnly[AXIS] && subsOnly[ALLIED]) return;
    if (subsOnly[AXIS])
      R_.HistoryString.push_back(Desc(AXIS) + " submarines engage " + Desc(ALLIED) + " fleet");
    else if (subsOnly[ALLIED])
      R_.HistoryString.push_back(Desc(ALLIED) + " submarines engage " + Desc(AXIS) + " fleet");
    else if (L_->Team == ALLIED)
      R_.HistoryString.push_back(Desc(AXIS) + " fleet engages " + Desc(ALLIED) + " fleet");
    else
      R_.HistoryString.push_back(Desc(ALLIED) + " fleet engages " + Desc(AXIS) + " fleet");
  }

  // Draws are made with replacement, so a search can fail while enemies remain: one enemy among 20
  // ships is missed by all 20 draws about 36 times in 100. Null therefore costs only this turn,
  // and Fight tolerates many of them. list_ must not be empty.
  Ship* FindTarget(const Ship* a) {
    const int team = ShipTeam(a);
    const int count = static_cast<int>(list_.size());
    for (int draw = 0; draw < TARGET_DRAWS; draw++) {
      Ship* c = list_[static_cast<size_t>(Random::Range(0, count))];
      if (ShipTeam(c) == team) continue;
      if (c->Type->Submarine && !(a->Type->ASW > 0)) continue;
      if (c->IsSunk()) continue;
      if (draw < BIG_SHIP_DRAWS && a->Type->Submarine && !(c->Type->Tonnage > BIG_SHIP_TONNAGE))
        continue;
      return c;
    }
    return nullptr;
  }

  // The target decides the weapon, and a submarine attacking a surface ship uses torpedoes alone.
  // Withdrawal is tested after each attack, so a side can leave in the middle of a round.
  void TakeTurn(Ship* a, int& n) {
    if (a->IsSunk() || phase_.IsWithdrawn(a->TaskForce ? a->TaskForce->Index : -1)) return;
    Ship* target = FindTarget(a);
    if (!target) {
      n++;
      return;
    }
    if (target->Type->Submarine) {
      DepthCharges(a, target);
    } else {
      if (!a->Type->Submarine) Guns(a, target);
      Torpedoes(a, target);
    }
    WithdrawalTests();
  }

  void DepthCharges(Ship* a, Ship* target) {
    // An IntroDate of 500 adds 50, so the draw must be 101 to 199, a chance of 99 in 200. Later
    // types attack more often.
    if (!(Random::Range(0, 200) + a->Type->IntroDate / 10 > 150)) return;
    // With ASW of 20 and both modifiers at 1, the damage is 120 to 200, or 360 to 600 when the
    // charges fall directly over the target.
    float damage = a->GetSupplyModifier() * a->ExperienceModifier() *
                   (Random::Range(0.6f, 1.0f) * a->Type->ASW * 10);
    if (Random::Range(0, 100) < 8) {
      Line(a->FullName() + " drops depth charges directly over " + target->FullName());
      damage *= 3;
    } else {
      Line(a->FullName() + " drops depth charges near " + target->FullName());
    }
    if (target->ApplyDamage(damage)) {
      Sinking(a, target, damage, kDepthChargeEndings);
      const int c = target->Type->Class;
      // Sinking has already added this kill, so the number includes it. Class is checked first
      // because it indexes ShipKills.
      const int kills =
          c >= 0 && c < WarshipType::CLASS_COUNT ? a->ShipKills[static_cast<size_t>(c)] : 0;
      Log::Info(a->Name + " now has " + std::to_string(kills) + " " +
                WarshipType::FullClassString(c) + " kills");
    }
    if (damage > 1000) a->AddExperience(1);
  }

  void Guns(Ship* a, Ship* target) {
    float damage = Random::Range(0.5f, 1.0f) * a->Type->GunPower * a->ExperienceModifier() *
                   a->GetSupplyModifier();
    if (Random::Range(0, 100) <= 24) {
      // The hit location is drawn for its place in the sequence; the text is not shown.
      (void)target->GetHitLocation();
      damage *= 3;
    }
    const std::string salvo = target->FullName() + " hit by salvo of " + ShellOf(*a->Type) +
                              " shells" + " from " + a->FullName();
    // A hit of 200 or less that does not sink the target is still applied but gets no line.
    if (target->ApplyDamage(damage)) {
      Line(salvo);
      Sinking(a, target, damage, kGunEndings);
    } else if (damage > 200) {
      Line(salvo);
    }
    a->AddExperience(0.5f);
  }

  void Torpedoes(Ship* a, Ship* target) {
    // Guns may have sunk the target earlier in the same turn, so that is tested again here.
    if (!(a->Type->Torpedo > 0) || a->TorpsRemainingThisTurn < 1 || target->IsSunk()) return;
    // A submarine that fails the first draw gets a second at 60 in 100, which makes 66 in 100
    // overall, against 15 for a surface ship.
    if (!(Random::Range(0, 100) < 15 || (a->Type->Submarine && Random::Range(0, 100) <= 59)))
      return;

    const int tubes = static_cast<int>(std::floor(a->Type->Torpedo / 10));
    // Torpedo of 40 gives 4 tubes, so 1 to 4 are fired, cut to what is left of the turn's
    // allowance.
    const int s = std::min(Random::Range(0, tubes) + 1, a->TorpsRemainingThisTurn);
    a->TorpsRemainingThisTurn -= s;
    Line(s >= 2 ? a->FullName() + " fires salvo of " + std::to_string(s) + " torpedoes at " +
                      target->FullName()
                : a->FullName() + " fires torpedo at " + target->FullName());

    // American torpedoes ran deep and failed to explode until their fixes of mid-1943.
    const bool faultyTorpedoes =
        a->Type->Nationality == Nations::US && GameLogic::DateStatic < Utilities::DateInt(6, 1943);
    int criticals = 0, hits = 0, duds = 0, misses = 0;
    for (int i = 0; i < s; i++) {
      // Against speed 20 the first test passes 60 times in 100, and with experience of 20 the
      // second passes 50 times in 100, so about 30 in 100 run true.
      const bool runsTrue = target->Type->Speed < Random::Range(0.0f, 50.0f) &&
                            Random::Range(0, 100) < static_cast<int>(a->Experience * 0.25f + 45);
      if (!runsTrue) {
        misses++;
        continue;
      }
      float damage = Random::Range(1500.0f, 3000.0f);
      // With the fault, 52.5 in 100 are duds: half fail the first draw, and 5 in 100 of the rest
      // fail the second. Without it the figure is 5.
      if ((faultyTorpedoes && Random::Range(0, 100) < 50) || Random::Range(0, 100) < 5) {
        duds++;
        continue;
      }
      if (Random::Range(0, 100) < 30) {
        damage *= 3;
        criticals++;
      } else {
        hits++;
      }
      if (target->ApplyDamage(damage)) Sinking(a, target, damage, kTorpedoEndings);
    }

    // Only a salvo that misses entirely returns early; one made up of duds still earns experience.
    if (misses == s) {
      Line("\tAll torpedoes miss");
      return;
    }
    a->AddExperience(0.2f);
    std::string summary;
    for (const std::string& part :
         {Utilities::CountStr(criticals, "critical hit"), Utilities::CountStr(hits, "hit"),
          Utilities::CountStr(duds, "dud"), Utilities::CountStr(misses, "miss")}) {
      if (part.empty()) continue;
      if (!summary.empty()) summary += ", ";
      summary += part;
    }
    Line("\t" + summary);
  }

  // Kills by all three weapons are settled here. A target of 30000 tons earns the attacker 30
  // experience. The ship stays in list_ and is still queried until the next round, so AddSeaLoss
  // must leave the object alive.
  void Sinking(Ship* a, Ship* target, float blow, const std::vector<std::string>& endings) {
    a->AddExperience(target->Type->Tonnage / 1000);
    const int c = target->Type->Class;
    if (c >= 0 && c < WarshipType::CLASS_COUNT) a->ShipKills[static_cast<size_t>(c)] += 1;
    losses_[static_cast<size_t>(ShipTeam(target))] += blow;
    Line(target->FullName() +
         endings[static_cast<size_t>(Random::Range(0, static_cast<int>(endings.size())))]);
    TaskForce* owner = target->TaskForce;
    RecordShipSunk(R_, target, owner ? owner->Index : -1);
    game_.AddSeaLoss(owner, target);
  }

  void Withdraw(int team) {
    const std::vector<TaskForce*>& table = game_.uman->tf;
    for (size_t slot = 0; slot < table.size(); slot++) {
      TaskForce* t = table[slot];
      if (!t || t->Location != L_ || TeamIndex(t->Team) != team) continue;
      // The order stays in the table for the review; the force simply no longer acts on it.
      t->Order = nullptr;
      // The table can grow while forces sail, as when a midget-submarine group is launched, so
      // slot is checked against the size of Withdrawn.
      if (slot < phase_.Withdrawn.size()) phase_.Withdrawn[slot] = true;
    }
    mark_ = true;
  }

  // Runs after each attack until mark_ is set, so small chances add up: 1 in 10 tested ten times
  // comes to about 65 in 100. The first four tests do not exclude one another, so both sides can
  // leave in one call.
  void WithdrawalTests() {
    if (mark_) return;
    if (losses_[AXIS] > 0 && onlySubs_[AXIS] && Random::Range(0, 10) == 0) {
      Line(Desc(AXIS) + " submarines dive to escape combat");
      Withdraw(AXIS);
    }
    if (losses_[ALLIED] > 0 && onlySubs_[ALLIED] && Random::Range(0, 10) == 0) {
      Line(Desc(ALLIED) + " submarines dive to escape combat");
      Withdraw(ALLIED);
    }
    if (asw_[AXIS] == 0 && onlySubs_[ALLIED] && Random::Range(0, 100) <= 9) {
      Line(Desc(AXIS) + " fleet withdraws due to lack of anti-submarine weapons");
      Withdraw(AXIS);
    }
    if (asw_[ALLIED] == 0 && onlySubs_[AXIS] && Random::Range(0, 100) <= 14) {
      Line("Allied fleet withdraws due to lack of anti-submarine weapons");
      Withdraw(ALLIED);
    }
    // When both sides are past their thresholds they leave at once. One side alone leaves 1 time
    // in 3 per test, or at once if it has only submarines.
    if (losses_[AXIS] > threshold_[AXIS]) {
      if (losses_[ALLIED] > threshold_[ALLIED]) {
        Line("Both fleets withdraw from battle");
        Withdraw(AXIS);
        Withdraw(ALLIED);
        return;
      }
      if (Random::Range(0, 3) == 0 || onlySubs_[AXIS]) {
        Line(Desc(AXIS) + " fleet retreats from battle");
        Withdraw(AXIS);
      }
    }
    // If Allied losses are over the threshold here, those of the Axis are not, since the double
    // case has already returned.
    if (losses_[ALLIED] > threshold_[ALLIED] && (Random::Range(0, 3) == 0 || onlySubs_[ALLIED])) {
      Line(Desc(ALLIED) + " fleet retreats from battle");
      Withdraw(ALLIED);
    }
  }
};

}  // namespace

// Torpedoes only takes from this allowance and never refills it, so it has to be set before the
// battles of a turn. Torpedo of 40 gives 8, 14 gives 2, and anything below 5 gives none.
void SeaPhase::SetTorpedoAllowance() {
  for (TaskForce* t : game_.uman->tf) {
    if (!t || !t->Exists) continue;
    for (Ship* s : t->Ships)
      if (s && s->Type) s->TorpsRemainingThisTurn = static_cast<int>(s->Type->Torpedo * 0.2f);
  }
}

void SeaPhase::FightNavalBattles() {
  // Battles change only the ships and orders of their own location, so the forces can be
  // sorted by location once.
  std::vector<std::vector<TaskForce*>> at(game_.lman->location.size());
  for (TaskForce* t : game_.uman->tf) {
    if (!t || !t->Exists || !t->Location || t->Ships.empty()) continue;
    // A force is sorted in only if its index leads back to its own location; otherwise it takes no
    // part in deciding where battles start.
    const int i = t->Location->LocationManagerIndex;
    if (i >= 0 && static_cast<size_t>(i) < at.size() &&
        game_.lman->location[static_cast<size_t>(i)] == t->Location)
      at[static_cast<size_t>(i)].push_back(t);
  }
  for (size_t i = 0; i < at.size(); i++) {
    std::array<int, 2> ships{0, 0};
    for (const TaskForce* t : at[i])
      ships[static_cast<size_t>(TeamIndex(t->Team))] += t->TotalShipCount();
    if (ships[0] >= 1 && ships[1] >= 1) FightNavalBattle(game_.lman->location[i]);
  }
}

// Without a report no battle is fought, since NavalBattle holds a reference to one throughout.
void SeaPhase::FightNavalBattle(Location* L) {
  AAR* R = SeaReport(game_, L);
  if (!R) return;
  NavalBattle battle(game_, *this, L, *R);
  battle.Fight();
}

}  // namespace ironstrait

// The panel's composed texts: the overview's victory conditions and casualty tallies, the
// selected base's information, the unit tabs' labels, and the four tab switches.
#include <array>
#include <utility>

#include "engine/game_logic.h"
#include "platform/calendar.h"
#include "platform/text_format.h"
#include "screen/shown.h"
#include "screen/ui_manager.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/terrain_dictionary.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

std::string N0(double v) { return TextFormat::N0(v); }
std::string Word(int id) { return LocalisationManager::GetString(id); }

// One side's sentence of the victory conditions, after its opening words.
struct Side {
  bool territory;
  // References into the VictoryCondition's own lists, so a Side must not outlive it; both are
  // locals of GetVictoryConditionText.
  const std::vector<Location*>& mandatory;
  const std::vector<Location*>& optional;
  // The total that must be held, not the number still to take; Sentence subtracts those already
  // owned.
  int optionalsRequired;
  int team;
  // Progress is what the opponent has suffered: the Allied side's industryDone is the Axis
  // industry damage. The casualty pair below works the same way.
  int industryTarget, industryDone;
  int industryWord;
  int casualtyTarget, casualtiesDone;
  int casualtyWord;
  bool timeoutWins;  // the time-out date is this side's deadline, not its survival
};

// The two counts run in opposite directions: a territory win needs missing to fall to zero and
// owned to rise to optionalsRequired.
struct Territory {
  int missing = 0;
  int owned = 0;
};

// Tallies a side's territory goal against the current owners. Either name list may be null:
// Sentence wants the names, the win check only the numbers.
Territory Count(const Side& s, std::vector<std::string>* missingNames,
                std::vector<std::string>* optionalNames) {
  Territory t;
  // A side without a territory goal returns zero missing, which looks the same as a finished goal.
  // Callers must therefore test the territory flag as well, as GetVictoryConditionText does.
  if (!s.territory) return t;
  for (const Location* l : s.mandatory) {
    // A null entry is passed over and so can never hold up a win.
    if (!l || l->Team == s.team) continue;
    t.missing++;
    if (missingNames) missingNames->push_back(l->Name);
  }
  for (const Location* l : s.optional) {
    if (!l) continue;
    // Held optionals are only counted; those not held are named, because they are what the side
    // can still choose from.
    if (l->Team == s.team)
      t.owned++;
    else if (optionalNames)
      optionalNames->push_back(l->Name);
  }
  return t;
}

// Builds the sentence clause by clause: territory, industry, casualties, then the date. Each
// joining word depends on whether an earlier goal exists, so a new clause must extend the tests of
// those after it.
std::string Sentence(const Side& s, int timeout) {
  std::string t;
  std::vector<std::string> missingNames, optionalNames;
  const Territory c = Count(s, &missingNames, &optionalNames);
  if (s.territory) {
    t += "capture " + UIManager::CreateListString(missingNames, "and");
    // With 3 optionals required and 1 owned this gives "at least 2 of" followed by the optionals
    // not yet held. Once enough are owned the clause drops out.
    if (c.owned < s.optionalsRequired) {
      // The joining word is needed only when mandatory names stand before it.
      if (c.missing > 0) t += " plus ";
      t += "at least " + std::to_string(s.optionalsRequired - c.owned) + " of " +
           UIManager::CreateListString(optionalNames, "or");
    }
  }
  if (s.industryTarget > 0) {
    if (s.territory) t += " " + Word(LocalisationManager::TEXT_OR) + " ";
    // A target of 500 with 120 done reads as 380 more. A finished industry goal never shows a zero
    // or negative figure here, since GetVictoryConditionText then replaces both sentences with a
    // victory message.
    t += Word(LocalisationManager::TEXT_CAUSE) + " " + N0(s.industryTarget - s.industryDone) + " " +
         Word(LocalisationManager::TEXT_MORE) + " " + Word(s.industryWord);
  }
  if (s.casualtyTarget > 0) {
    if (s.territory || s.industryTarget > 0) t += " " + Word(LocalisationManager::TEXT_OR) + " ";
    t += Word(LocalisationManager::TEXT_CAUSE) + " " + N0(s.casualtyTarget - s.casualtiesDone) +
         " " + Word(LocalisationManager::TEXT_MORE) + " " + Word(s.casualtyWord);
  }
  // A time-out of zero or less adds no date to the sentence.
  if (timeout > 0) {
    const std::string date = Utilities::DateIntToText(timeout);
    if (s.timeoutWins) {
      // A deadline limits the goals before it, so it follows without "or". Survival is a goal of
      // its own and needs "or" whenever another goal comes first.
      t += " by " + date;
    } else {
      if (s.territory || s.industryTarget > 0 || s.casualtyTarget > 0) t += " or ";
      t += "survive until " + date;
    }
  }
  return t;
}

}  // namespace

// The month names of the date helpers are English in every language; only the game date on
// screen follows the selected language.
std::string UIManager::MonthNumberToText(int m) {
  if (m < 1 || m > 12) return "";
  return Calendar::MonthName(m, Culture::English);
}

void UIManager::UpdateOverviewText() {
  // The conditions name places (from files): shown as written, before the marked-up figures.
  if (OverviewText)
    OverviewText->text =
        TextFormat::PlainInMarkup(GetVictoryConditionText()) + "\n\n" + GetStatisticsText();
}

// Works in layers, each replacing the text before it: first the sandbox line or both sides'
// sentences, then a condition already met, and last a surrender after a nuclear attack.
std::string UIManager::GetVictoryConditionText() const {
  std::string t;
  if (SandboxManager::SandboxEnabled) {
    t = "Sandbox mode - capture all hostile bases to win.";
  } else if (Game && Game->victory) {
    const VictoryCondition& v = *Game->victory;
    // Everything but the goals themselves is read from the other side: damage and casualties are
    // indexed by AXIS, and a TimeoutTeam of AXIS means the Axis wins by holding out, which makes
    // the date the Allies' deadline. The initialiser is positional, so its order must match the
    // fields of Side.
    const Side allied{v.AlliedTerritoryVictory,
                      v.AlliedMandatory,
                      v.AlliedOptional,
                      v.AlliedOptionalsRequired,
                      Teams::ALLIED,
                      v.AlliedIndustryTarget,
                      Game->IndustryDamageTotal[Teams::AXIS],
                      LocalisationManager::TEXT_DAMAGE_AXIS_INDUSTRY,
                      v.AlliedCasualtyTarget,
                      Game->TotalCasualties[Teams::AXIS],
                      LocalisationManager::TEXT_AXIS_CASUALTIES,
                      v.TimeoutTeam == Teams::AXIS};
    // The mirror image of the Allied side; a change to one initialiser needs the same change here
    // with the teams swapped.
    const Side axis{v.AxisTerritoryVictory,
                    v.AxisMandatory,
                    v.AxisOptional,
                    v.AxisOptionalsRequired,
                    Teams::AXIS,
                    v.AxisIndustryTarget,
                    Game->IndustryDamageTotal[Teams::ALLIED],
                    LocalisationManager::TEXT_DAMAGE_ALLIED_INDUSTRY,
                    v.AxisCasualtyTarget,
                    Game->TotalCasualties[Teams::ALLIED],
                    LocalisationManager::TEXT_ALLIED_CASUALTIES,
                    v.TimeoutTeam == Teams::ALLIED};
    t = "Allies need to " + Sentence(allied, v.VictoryTimeout);
    t += "\n\nJapan needs to " + Sentence(axis, v.VictoryTimeout);

    // Counts again without names, for the win checks. The first check that holds supplies the
    // text: territory before industry before time-out, and Allies before Axis within the first
    // two.
    const Territory a = Count(allied, nullptr, nullptr);
    const Territory x = Count(axis, nullptr, nullptr);
    if (a.missing == 0 && a.owned >= v.AlliedOptionalsRequired && v.AlliedTerritoryVictory) {
      t = Teams::GetName(Teams::ALLIED) +
          " have achieved all victory conditions (all required territory captured)";
    } else if (x.missing == 0 && x.owned >= v.AxisOptionalsRequired && v.AxisTerritoryVictory) {
      t = Teams::GetName(Teams::AXIS) +
          " have achieved all victory conditions (all required territory captured)";
    } else if (v.AlliedIndustryTarget > 0 &&
               Game->IndustryDamageTotal[Teams::AXIS] >= v.AlliedIndustryTarget) {
      t = Teams::GetName(Teams::ALLIED) + " have achieved all victory conditions (" +
          Teams::GetDescriptor(Teams::AXIS) + " industrial capacity destroyed)";
    } else if (v.AxisIndustryTarget > 0 &&
               Game->IndustryDamageTotal[Teams::ALLIED] >= v.AxisIndustryTarget) {
      t = Teams::GetName(Teams::AXIS) + " have achieved all victory conditions (" +
          Teams::GetDescriptor(Teams::ALLIED) + " industrial capacity destroyed)";
    } else if (v.VictoryTimeout != -1 && GameLogic::DateStatic >= v.VictoryTimeout) {
      // Reaching the date is a win for TimeoutTeam. The test against -1 is needed because any
      // ordinary date would be past a limit of -1.
      t = v.TimeoutTeam == Teams::AXIS ? "Japan has survived until time limit."
                                       : "Allies have survived until time limit.";
    }
  }
  if (Game && Game->victor >= 0) {
    // A negative victor means nobody has won yet, and it must not reach the arithmetic or the
    // array index below. This step stands outside the sandbox branch, so it applies in both kinds
    // of game.
    const int victor = Game->victor;
    // Gives the other of the two teams: 0 becomes 1, and 1 becomes 0.
    const int loser = (victor + 1) % 2;
    if (Game->NuclearWeaponsUsed[static_cast<size_t>(loser)] >= 1)
      return Teams::GetName(loser) + " surrenders following " + Teams::GetDescriptor(victor) +
             " nuclear attack.";
  }
  return t;
}

// Returns marked-up text: two headline totals, then one block for each side. Without a game it is
// empty, and the overview shows the conditions alone.
std::string UIManager::GetStatisticsText() const {
  if (!Game) return "";
  const GameLogic& g = *Game;
  // The indent tag starts the figure at a fixed column, so both totals line up although their
  // captions differ in length.
  std::string t = "Total Japanese casualties: <indent=14em>" + N0(g.TotalCasualties[Teams::AXIS]) +
                  "</indent>\n";
  t += "Total Allied casualties: <indent=14em>" + N0(g.TotalCasualties[Teams::ALLIED]) +
       "</indent>\n";
  t += "\n";
  // The losses after the soldiers, in the order the block lists them.
  using Tally = std::array<int, 2> GameLogic::*;
  // Each entry pairs a member pointer with its label, so a further loss needs one entry here and
  // no change to the block. The field must be an array of two ints indexed by team, and the label
  // starts with a space because it follows the number directly.
  static constexpr std::pair<Tally, const char*> kLosses[] = {
      {&GameLogic::TankCasualties, " tanks"},       {&GameLogic::AircraftCasualties, " aircraft"},
      {&GameLogic::AircrewCasualties, " air crew"}, {&GameLogic::ShipCasualties, " warships"},
      {&GameLogic::SailorCasualties, " sailors"},
  };
  auto block = [&](int team, const char* title) {
    const size_t i = static_cast<size_t>(team);
    std::string b = title;
    // Prisoners are mentioned only when there are some: 900 casualties with 300 prisoners read
    // "900 soldiers (300 captured)".
    if (g.PoWCasualties[i] < 1)
      b += "\t" + N0(g.GroundCasualties[i]) + " soldiers\n";
    else
      b += "\t" + N0(g.GroundCasualties[i]) + " soldiers (" + N0(g.PoWCasualties[i]) +
           " captured)\n";
    // Applies the member pointer to the current game and then picks this team's figure.
    for (const auto& [field, label] : kLosses) b += "\t" + N0((g.*field)[i]) + label + "\n";
    b += "Total losses: " + N0(g.TotalCasualties[i]) + " men\n";
    return b;
  };
  t += block(Teams::AXIS, "Axis casualties and losses:\n") + "\n";
  t += block(Teams::ALLIED, "Allied casualties and losses:\n");
  return t;
}

// Fills the tab labels and the information text for a base. It makes one pass over each unit table
// to gather counts and strengths by side, then writes the text from top to bottom. A null base
// resets the tabs to plain words and empties the text.
void UIManager::SetupTabText(Location* b) {
  if (!b) {
    if (GroundTabText) GroundTabText->text = Word(LocalisationManager::TEXT_GROUND);
    if (AirTabText) AirTabText->text = Word(LocalisationManager::TEXT_AIR);
    if (SeaTabText) SeaTabText->text = Word(LocalisationManager::TEXT_SEA);
    if (InfoText) InfoText->text = "";
    return;
  }
  // These members keep their values between calls, so they must be cleared before counting or each
  // refresh would add to the last.
  DivisionsAtSelectedLocation = {0, 0};
  SquadronsAtSelectedLocation = {0, 0};
  TaskForcesAtSelectedLocation = {0, 0};
  std::array<int, 2> men{}, tanks{}, guns{}, aircraft{}, ships{};
  // Turns a unit's team into an index for the two-element arrays; every tally below goes through
  // it.
  auto side = [](const Unit* u) { return static_cast<size_t>(Teams::Slot(u->Team)); };
  if (UnitMan) {
    for (const Division* d : UnitMan->dvn) {
      // Units that no longer exist can still sit in the table, so they are skipped here and in the
      // two loops below.
      if (!d || !d->Exists || d->Location != b) continue;
      DivisionsAtSelectedLocation[side(d)]++;
      GameLimits::Sum(men[side(d)], d->Strength);
      GameLimits::Sum(tanks[side(d)], d->Armour);
      GameLimits::Sum(guns[side(d)], d->Guns);
    }
    for (const Squadron* s : UnitMan->sqn) {
      if (!s || !s->Exists || s->Location != b) continue;
      SquadronsAtSelectedLocation[side(s)]++;
      GameLimits::Sum(aircraft[side(s)], s->Strength);
    }
    for (const TaskForce* f : UnitMan->tf) {
      if (!f || !f->Exists || f->Location != b) continue;
      TaskForcesAtSelectedLocation[side(f)]++;
      GameLimits::Sum(ships[side(f)], f->TotalShipCount());
    }
  }
  // The tabs' words follow the selected language; the mark of units present does not.
  auto label = [](Label* l, int word, const std::array<int, 2>& n) {
    // The star appears when either side has a unit here, so counts of 0 and 2 mark the tab just as
    // 2 and 0 do.
    if (l) l->text = Word(word) + (n[0] + n[1] >= 1 ? " *" : "");
  };
  label(GroundTabText, LocalisationManager::TEXT_GROUND, DivisionsAtSelectedLocation);
  label(AirTabText, LocalisationManager::TEXT_AIR, SquadronsAtSelectedLocation);
  label(SeaTabText, LocalisationManager::TEXT_SEA, TaskForcesAtSelectedLocation);

  std::string t = "Base Size " + std::to_string(b->Size) + " - " +
                  (b->Team == Teams::AXIS ? "Controlled by Japan" : "Controlled by Allies");
  if (b->Damage > 0) t += " (" + N0(b->Damage) + "% damaged)";
  t += "\n";
  t += "Infrastructure: " + b->GetInfrastructureDescription() + " (" + N0(b->InfrastructureLevel) +
       ")\n";
  // Capacity is listed only when the active player's team holds the base.
  if (b->Team == GameLogic::PlayerTeam[static_cast<size_t>(ActivePlayer)])
    t += "Airbase capacity: " + b->GetAirbaseCapacityDescription() + "\n";
  // A location without terrain gives an empty name and the line still appears.
  const std::string terrain = b->Terrain ? b->Terrain->Name : "";
  if (b->Ocean)
    t += "Local terrain: " + terrain + "\n";
  else
    t += "Land area: " + b->DescribeLandArea() + ", terrain: " + terrain + "\n";
  t += "Weather: " + b->GetWeatherQualityDescription() + ", " +
       Utilities::TemperatureString(b->Temperature) + "\n";
  if (!b->LandRoute.empty())
    t += "Road connections: " + Utilities::LocationListString(b->LandRoute, "and") + "\n";
  if (!b->Ocean) t += "Nationality: " + Nations::GetNationality(b->Nationality) + "\n";
  // A landlocked base has neither convoys nor mines to report, so both lines are left out.
  if (!b->LandLocked) {
    auto convoy = [&](int team) {
      const float n = b->MerchantTraffic[static_cast<size_t>(Teams::Slot(team))];
      return Location::ConvoyFrequencyDescription(n) + " (" + TextFormat::Float(n) + ")\n";
    };
    // Traffic of both sides is listed at an ocean location, while a land base lists only that of
    // the side holding it.
    if (b->Ocean) {
      t += "Allied merchant convoy frequency: " + convoy(Teams::ALLIED);
      t += "Axis merchant convoy frequency: " + convoy(Teams::AXIS);
    } else {
      t += Teams::GetDescriptor(b->Team) + " merchant convoy frequency: " + convoy(b->Team);
    }
    // Only the viewer's own mines are known.
    t += "Allied mines: " +
         (Team == Teams::ALLIED ? N0(b->MinesPresent[Teams::ALLIED]) : std::string("Unknown")) +
         ", Axis mines: " +
         (Team == Teams::AXIS ? N0(b->MinesPresent[Teams::AXIS]) : std::string("Unknown")) + "\n";
  }
  t += "\n";
  // The viewing team's intelligence on this base, handed to the describing helpers along with the
  // real figures.
  const float seen = b->IntelLevel[static_cast<size_t>(Teams::Slot(Team))];
  // Appends to t directly. Every part that is present ends in a comma and a space, and the last
  // two characters are cut off at the end.
  auto forces = [&](int team, const char* title) {
    const size_t i = static_cast<size_t>(team);
    t += title;
    t += Utilities::GroundStr(men[i], tanks[i], guns[i], Team == team ? 100.0f : seen);
    if (men[i] > 0) t += ", ";
    t += Utilities::AirStr(aircraft[i], seen);
    if (aircraft[i] > 0) t += ", ";
    t += Utilities::SeaStr(ships[i], seen);
    if (ships[i] > 0) t += ", ";
    // The two trailing spaces are deliberate padding: the cut below removes two characters, which
    // would otherwise leave "No".
    if (men[i] == 0 && aircraft[i] == 0 && ships[i] == 0) t += "None  ";
    t.erase(t.size() >= 2 ? t.size() - 2 : 0);
  };
  // Looks at the number of units, not their strength. A side whose units here are all at zero
  // strength still gets its heading, followed by "None".
  auto present = [&](int team) {
    const size_t i = static_cast<size_t>(team);
    return DivisionsAtSelectedLocation[i] + SquadronsAtSelectedLocation[i] +
               TaskForcesAtSelectedLocation[i] >=
           1;
  };
  if (present(Teams::AXIS)) {
    forces(Teams::AXIS, "Axis forces present:\n");
    // Separates the Axis block from an Allied one after it.
    t += "\n\n";
  }
  if (present(Teams::ALLIED)) forces(Teams::ALLIED, "Allied forces present:\n");
  if (InfoText) InfoText->text = t;
}

// Like ShowUnitTab, it returns to the default mode and clears SelectedUnits, so nothing chosen on
// the previous tab carries over.
void UIManager::TabInfo() {
  mode = MODE_DEFAULT;
  SelectedUnits = 0;
  tab = TAB_INFO;
  TintTabs(0);
  Hide(UnitListPanel);
  Hide(SelectButtons);
  Show(InfoTextObject);
}

// The shared part of the three unit tabs. It sets tab before the caller refreshes its list, and
// SelectOfKind later compares against that value. The conditional calls pick Show or Hide, so only
// the button group of the chosen tab is visible.
void UIManager::ShowUnitTab(int unitTab) {
  mode = MODE_DEFAULT;
  SelectedUnits = 0;
  tab = unitTab;
  TintTabs(unitTab);
  Show(UnitListPanel);
  Show(SelectButtons);
  (unitTab == TAB_GROUND ? Show : Hide)(SelectGroundButtons);
  (unitTab == TAB_AIR ? Show : Hide)(SelectAirButtons);
  (unitTab == TAB_SEA ? Show : Hide)(SelectSeaButtons);
  Hide(InfoTextObject);
}

void UIManager::TabGround() {
  ShowUnitTab(TAB_GROUND);
  RefreshDivisionList();
  ResetRangeCircles();
}

// Leaves the range circles as they are, unlike the ground and sea tabs.
void UIManager::TabAir() {
  ShowUnitTab(TAB_AIR);
  RefreshSquadronList();
}

void UIManager::TabSea() {
  ShowUnitTab(TAB_SEA);
  RefreshTaskForceList();
  ResetRangeCircles();
}

}  // namespace ironstrait

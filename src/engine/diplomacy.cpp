// Diplomacy between turns: neutral nations are drawn into the war by hostile orders, by
// attacks on their territory or ships, and by captures; statuses only ever rise, and each
// nation that enters the war is announced in the news.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/game_logic.h"
#include "engine/order.h"
#include "engine/screen_port.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/news_event.h"
#include "world/task_force.h"
#include "world/unit.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

using Levels = std::array<int, Nations::NATION_COUNT>;

// Levels only rise: the reason is logged before the level takes the higher value. The
// reason is worded only when it is logged, as most orders raise nothing.
template <typename Reason>
void Raise(Levels& levels, int nation, int level, const Reason& reason) {
  // IsNation goes first because the cast would turn a negative nation into a huge index. An equal
  // level counts as no rise, so repeated causes in one turn log only the first.
  if (!Nations::IsNation(nation) || level <= levels[static_cast<size_t>(nation)]) return;
  Utilities::Log(reason());
  levels[static_cast<size_t>(nation)] = level;
}

// The one text fills both language entries of the news item. Without a screen nothing is queued.
void PostNews(GameLogic& game, const std::string& text) {
  if (game.ui)
    game.ui->NewsQueue.emplace_back(GameLogic::DateStatic, std::vector<std::string>{text, text});
}

// Works through the orders in table order and raises only the caller's working levels, so a later
// order is measured against what earlier ones already raised. One proposed level per order serves
// three parties: the ordering unit's nation, the nation ruling the target, and the nations of
// opposing task forces there.
void OrderEffects(const GameLogic& game, Levels& levels) {
  const std::string prefix = "Diplomacy " + std::to_string(game.TurnNumber) + ": ";
  // The task forces at each place, in registry order, so an order looks only at its target's.
  std::unordered_map<const Location*, std::vector<const TaskForce*>> fleetsAt;
  // A task force without a location would be filed under null, a key the lookup below never asks
  // for, as it uses the address of a real place.
  if (game.uman)
    for (const TaskForce* t : game.uman->tf)
      if (t) fleetsAt[t->Location].push_back(t);
  for (const Order* o : game.order) {
    if (!o || !o->Unit || !o->Location) continue;
    const Unit& u = *o->Unit;
    const Location& l = *o->Location;
    // True when at least one land neighbour of the target began the turn on the unit's side.
    // Routes may hold null entries where a campaign left a place out.
    bool frontline = false;
    for (const Location* n : l.LandRoute)
      if (n && n->OriginalTeam == u.Team) frontline = true;
    // The nation that ruled the target when the turn began.
    const int target = l.OriginalTeam == Nations::GetTeam(l.Nationality)
                           ? l.Nationality
                           : Nations::GetOccupiedNationality(l.Nationality);
    // Skips the whole order, so neither the ordering nation nor the fleets at the place are raised
    // by it.
    if (target == Nations::NONE || l.Ocean) continue;
    const int proposed =
        Nations::GetDiplomacyStateAfterOrder(target, u.Nationality, o->Type, frontline, l);
    // These are lambdas so that their strings are built only if Raise logs a reason.
    const auto level = [proposed] { return std::to_string(proposed); };
    const auto description = [o] { return Order::GetDescription(o->Type); };
    const auto initiator = [&u] { return Nations::GetName(u.Nationality); };

    Raise(levels, u.Nationality, proposed, [&] {
      return prefix + initiator() + " escalates to " + level() + " because its troops (" + u.Name +
             ") " + description() + " " + l.Name;
    });
    // A place the unit's own side held at the start of the turn draws nobody in. The level test
    // repeats the one in Raise so that the extra team line is logged only with a real rise; it has
    // to come before Raise changes the level.
    if (l.OriginalTeam != u.Team && Nations::IsNation(target) &&
        proposed > levels[static_cast<size_t>(target)]) {
      Raise(levels, target, proposed, [&] {
        return prefix + Nations::GetName(target) + " escalates to " + level() + " because a " +
               initiator() + " unit " + description() + " " + l.Name;
      });
      Utilities::Log("OriginalTeam: " + std::to_string(l.OriginalTeam) +
                     " Team: " + std::to_string(l.Team));
    }
    if (!game.uman) continue;
    const auto fleets = fleetsAt.find(&l);
    if (fleets == fleetsAt.end()) continue;
    for (const TaskForce* t : fleets->second) {
      if (t->Team == u.Team) continue;
      Raise(levels, t->Nationality, proposed, [&] {
        // t->Location is l here, because the task force was found under that key, so it needs no
        // null check.
        return prefix + Nations::GetName(t->Nationality) + " escalates to " + level() +
               " because " + t->Name + " at " + t->Location->Name + " was targeted by " +
               initiator() + " " + description() + " at " + l.Name;
      });
    }
  }
}

// Relies on the caller having checked lman. Unlike the order pass it judges by the present Team,
// which the capture has already changed.
void CaptureEffects(const GameLogic& game, Levels& levels) {
  const std::string prefix = "Diplomacy " + std::to_string(game.TurnNumber) + ": ";
  for (const Location* l : game.lman->location) {
    if (!l || !l->CapturedThisTurn || l->Ocean) continue;
    Utilities::Log(l->Name + " was recently captured");
    // The nation that lost it, or, when its own side took it back, the occupier.
    const int drawnIn = Nations::GetTeam(l->Nationality) != l->Team
                            ? l->Nationality
                            : Nations::GetOccupiedNationality(l->Nationality);
    if (drawnIn == Nations::NONE) continue;
    if (Nations::IsNation(drawnIn)) {
      const size_t n = static_cast<size_t>(drawnIn);
      levels[n] = Nations::DIPLOMACY_AT_WAR;
      // Compared with the status before this turn's changes, not with the working level, so the
      // line is logged even if an order has already raised the nation to war.
      if (levels[n] > Nations::DiplomaticStatus[n])
        Utilities::Log(prefix + Nations::GetName(drawnIn) + " joins war since " + l->Name +
                       " was recently captured");
    }
    if (!game.uman) continue;
    for (const Division* d : game.uman->dvn) {
      if (!d || d->Location != l || !Nations::IsNation(d->Nationality)) continue;
      // Several divisions of one nation log a single line, since the second finds the level
      // already at war.
      Raise(levels, d->Nationality, Nations::DIPLOMACY_AT_WAR, [&] {
        return "Diplomacy: " + Nations::GetName(d->Nationality) + " escalates to WAR because " +
               d->Name + " participated in capture of " + l->Name;
      });
    }
  }
}

}  // namespace

// Collects all rises in a copy, writes them back in one pass, then announces new belligerents. The
// historical events must run before the copy is taken, or the write-back would undo a status they
// set.
void GameLogic::UpdateDiplomacy() {
  if (victory && victory->HistoricalWarDeclarations) RunHistoricalEvents();

  Levels levels = Nations::DiplomaticStatus;
  OrderEffects(*this, levels);
  if (lman) CaptureEffects(*this, levels);

  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    const size_t i = static_cast<size_t>(n);
    // Saved for each nation, changed or not, so the news loop sees this call's changes alone. A
    // nation raised from neutral to war is announced now; in the next call its old status is
    // already at war and it stays silent.
    Nations::OldDiplomaticStatus[i] = Nations::DiplomaticStatus[i];
    if (levels[i] != Nations::DiplomaticStatus[i]) SetDiplomacyLevel(n, levels[i]);
  }
  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    const size_t i = static_cast<size_t>(n);
    if (Nations::DiplomaticStatus[i] == Nations::DIPLOMACY_AT_WAR &&
        Nations::OldDiplomaticStatus[i] != Nations::DIPLOMACY_AT_WAR)
      PostNews(*this, Nations::GetName(n) + " enters the war.\n");
  }
}

// Returns true only when the status really changed. Unlike Raise it also accepts a lower level;
// the rule that statuses only rise is kept by the callers' working levels.
bool GameLogic::SetDiplomacyLevel(int nation, int level) {
  if (!Nations::IsNation(nation)) return false;
  int& status = Nations::DiplomaticStatus[static_cast<size_t>(nation)];
  if (status == level) return false;
  Utilities::Log("Diplomacy status for " + Nations::GetName(nation) + " set to " +
                 std::to_string(level));
  status = level;
  return true;
}

// Acts only on a neutral ally. An involved nation without a player joins at once, while a player's
// nation just gets the request as news and keeps its status. Request follows "to" directly and
// must bring its own leading space: " join the war" ends the sentence as "to join the war.".
// AIAction needs none.
void GameLogic::RequestAllyToJoin(int Requestor, int Ally, const std::string& Request,
                                  const std::string& AIAction) {
  if (!Nations::IsNation(Ally) ||
      Nations::DiplomaticStatus[static_cast<size_t>(Ally)] != Nations::DIPLOMACY_NEUTRAL)
    return;
  const bool playerControlled = Utilities::IsPlayerControlled(Ally, 0);
  if (IsNationInvolved(Ally) && !playerControlled) {
    const std::string text = Nations::GetName(Ally) + " " + AIAction + ".";
    Utilities::Log(text);
    PostNews(*this, text);
    // This entry has its own news item. UpdateDiplomacy does not announce it again, because it
    // copies the current status into the old one before comparing.
    SetDiplomacyLevel(Ally, Nations::DIPLOMACY_AT_WAR);
  } else if (playerControlled) {
    const std::string text =
        Nations::GetName(Requestor) + " requests " + Nations::GetName(Ally) + " to" + Request + ".";
    Utilities::Log(text);
    PostNews(*this, text);
  }
}

// Campaigns with historical declarations call this each turn; no event is scheduled.
void GameLogic::RunHistoricalEvents() {}

}  // namespace ironstrait

// The victory test at the end of each turn: a sandbox is won by holding every land
// location, a campaign by its objectives, industrial-damage and casualty targets, its
// time-out, or a nuclear strike on a critical city. Scheduled campaign news is queued here.
#include <vector>

#include "engine/game_logic.h"
#include "engine/screen_port.h"
#include "platform/random.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// Every mandatory objective and enough optional ones are held by `team`.
bool HoldsObjectives(const std::vector<Location*>& mandatory,
                     const std::vector<Location*>& optional, int required, int team) {
  for (const Location* l : mandatory)
    if (!l || l->Team != team) return false;
  int held = 0;
  for (const Location* l : optional)
    if (l && l->Team == team) held++;
  return held >= required;
}

// The first campaign test that holds names the winner; -1 when none does.
int CampaignWinner(const GameLogic& game, const VictoryCondition& v) {
  if (v.AxisTerritoryVictory &&
      HoldsObjectives(v.AxisMandatory, v.AxisOptional, v.AxisOptionalsRequired, Teams::AXIS))
    return Teams::AXIS;
  if (v.AlliedTerritoryVictory && HoldsObjectives(v.AlliedMandatory, v.AlliedOptional,
                                                  v.AlliedOptionalsRequired, Teams::ALLIED))
    return Teams::ALLIED;
  // A target of 0 or less is switched off.
  if (v.AlliedIndustryTarget >= 1 &&
      game.IndustryDamageTotal[Teams::AXIS] >= v.AlliedIndustryTarget)
    return Teams::ALLIED;
  if (v.AxisIndustryTarget >= 1 && game.IndustryDamageTotal[Teams::ALLIED] >= v.AxisIndustryTarget)
    return Teams::AXIS;
  if (v.AlliedCasualtyTarget >= 1 && game.TotalCasualties[Teams::AXIS] >= v.AlliedCasualtyTarget)
    return Teams::ALLIED;
  if (v.AxisCasualtyTarget >= 1 && game.TotalCasualties[Teams::ALLIED] >= v.AxisCasualtyTarget)
    return Teams::AXIS;
  if (v.VictoryTimeout != -1 && GameLogic::DateStatic >= v.VictoryTimeout) return v.TimeoutTeam;
  return -1;
}

}  // namespace

void GameLogic::CheckVictoryConditions() {
  if (victor == -1) {
    // The totals grow every turn of a game that never ends: they stop at their limit.
    for (const int t : {Teams::AXIS, Teams::ALLIED})
      IndustryDamageTotal[t] = GameLimits::SaturatingAdd(IndustryDamageTotal[t], IndustryDamage[t],
                                                         GameLimits::MAX_INDUSTRY_DAMAGE);
    if (SandboxManager::SandboxEnabled) {
      bool axisHolds = false, alliesHold = false;
      if (lman)
        for (const Location* l : lman->location) {
          if (!l || l->Ocean) continue;
          axisHolds = axisHolds || l->Team == Teams::AXIS;
          alliesHold = alliesHold || l->Team == Teams::ALLIED;
        }
      if (!axisHolds) {
        victor = Teams::ALLIED;
        SetFullIntel();
      } else if (!alliesHold) {
        victor = Teams::AXIS;
        SetFullIntel();
      }
    } else if (victory) {
      if (const int winner = CampaignWinner(*this, *victory); winner != -1) {
        victor = winner;
        SetFullIntel();
      }
      // Each strike on a critical city may end the war; a later success overrides.
      if (victory->NuclearWeapons) {
        for (const auto& [struck, winner] :
             {std::pair{Teams::AXIS, Teams::ALLIED}, std::pair{Teams::ALLIED, Teams::AXIS}}) {
          for (int i = 0; i < NuclearWeaponsUsed[static_cast<size_t>(struck)]; i++) {
            if (Random::Range(0, 100) < 50) {
              victor = winner;
              SetFullIntel();
            }
          }
        }
      }
    }
  }

  if (!victory || !ui) return;
  for (const NewsEvent& news : victory->News)
    if (Utilities::DateIntInLastTurn(news.Date, date, victory->DisplayTimeIncrement))
      ui->NewsQueue.push_back(news);
}

}  // namespace ironstrait

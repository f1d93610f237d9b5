// Where the computer may send a nation's units when it plays by the history books: a short
// table of rules tried in order, the first with an opinion decides.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "ai/ai.h"
#include "engine/game_logic.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// What one rule looks at.
struct ReinforceQuery {
  int nation;
  const Location& l;
  int kind;
  int date;
};

// True or false decides; no value passes the question to the next rule.
using Verdict = std::optional<bool>;
using Rule = Verdict (*)(const ReinforceQuery&);

constexpr std::array kLandlockedNations = {Nations::COMMUNIST_CHINA, Nations::REPUBLIC_OF_CHINA,
                                           Nations::MANCHUKUO,       Nations::MENGJIANG,
                                           Nations::MONGOLIA,        Nations::RGC};
constexpr std::array kHomeOnlyNations = {
    Nations::CANADA, Nations::VICHY_FRANCE, Nations::FRANCE, Nations::FREE_THAI,
    Nations::KOREA,  Nations::VIET_MINH,    Nations::MEXICO};
constexpr std::array kChineseNations = {Nations::COMMUNIST_CHINA, Nations::REPUBLIC_OF_CHINA,
                                        Nations::MENGJIANG,       Nations::MONGOLIA,
                                        Nations::MANCHUKUO,       Nations::RGC};
constexpr std::array kChineseSoil = {Nations::COMMUNIST_CHINA, Nations::MANCHUKUO,
                                     Nations::MENGJIANG,       Nations::REPUBLIC_OF_CHINA,
                                     Nations::MONGOLIA,        Nations::RGC};

bool OneOf(std::span<const int> nations, int n) {
  return std::find(nations.begin(), nations.end(), n) != nations.end();
}

bool Neutral(int n) { return Nations::GetDiplomaticStatus(n) == Nations::DIPLOMACY_NEUTRAL; }

// The Chinese armies and their neighbours never go to sea.
Verdict OceanRule(const ReinforceQuery& q) {
  if (!q.l.Ocean) return std::nullopt;
  return !OneOf(kLandlockedNations, q.nation);
}

// A nation at peace stays at home.
Verdict NeutralRule(const ReinforceQuery& q) {
  if (Neutral(q.nation) && q.l.Nationality != q.nation) return false;
  return std::nullopt;
}

// A fleet of a nation at peace does not sail into anyone else's waters.
Verdict NeutralFleetRule(const ReinforceQuery& q) {
  if (q.kind != AI::TYPE_SEA) return std::nullopt;
  const int holder = q.l.EffectiveNationality();
  if (holder != Nations::NONE &&
      Nations::GetDiplomaticStatus(q.nation) < Nations::DIPLOMACY_AT_WAR && holder != q.nation)
    return false;
  return std::nullopt;
}

Verdict OwnSoilRule(const ReinforceQuery& q) {
  if (q.l.Nationality == q.nation) return true;
  return std::nullopt;
}

Verdict HomeOnlyRule(const ReinforceQuery& q) {
  if (OneOf(kHomeOnlyNations, q.nation)) return false;
  return std::nullopt;
}

// Before January 1942 the Americans fight only in the Philippines.
Verdict EarlyAmericansRule(const ReinforceQuery& q) {
  if (q.nation == Nations::US && q.l.Nationality != Nations::PHILIPPINES &&
      q.date < Utilities::DateInt(1, 1942))
    return false;
  return std::nullopt;
}

// The Japanese home islands are off limits to the Allies until August 1945, the outlying
// islands excepted.
Verdict JapaneseHomeIslandsRule(const ReinforceQuery& q) {
  if (Nations::GetTeam(q.nation) == Teams::ALLIED && q.l.Nationality == Nations::JAPAN &&
      q.l.HomeTerritory && q.l.Name != "Okinawa" && q.l.Name != "Iwo Jima" &&
      q.date < Utilities::DateInt(8, 1945))
    return false;
  return std::nullopt;
}

Verdict RegionRule(const ReinforceQuery& q) {
  if (!Nations::AllowedInLocation(q.nation, q.l)) return false;
  return std::nullopt;
}

// Within the own team's ground: the Soviets, Filipinos and Thais stay out of their allies'
// territory; Chinese aircraft need Chinese airfields.
Verdict OwnTeamRule(const ReinforceQuery& q) {
  if (q.l.Team != Nations::GetTeam(q.nation)) return std::nullopt;
  if (q.nation == Nations::USSR || q.nation == Nations::PHILIPPINES ||
      q.nation == Nations::THAILAND)
    return false;
  if (q.nation == Nations::REPUBLIC_OF_CHINA && q.kind == AI::TYPE_AIR) return std::nullopt;
  return true;
}

// Into the enemy's ground: the Filipinos never attack, the Chinese armies only in China.
Verdict EnemyGroundRule(const ReinforceQuery& q) {
  if (q.l.Team == Nations::GetTeam(q.nation)) return std::nullopt;
  if (q.nation == Nations::PHILIPPINES) return false;
  if (!OneOf(kChineseNations, q.nation)) return true;
  return std::nullopt;
}

Verdict ChineseSoilRule(const ReinforceQuery& q) { return OneOf(kChineseSoil, q.l.Nationality); }

constexpr std::array<Rule, 11> kRules = {
    OceanRule,    NeutralRule,        NeutralFleetRule,        OwnSoilRule,
    HomeOnlyRule, EarlyAmericansRule, JapaneseHomeIslandsRule, RegionRule,
    OwnTeamRule,  EnemyGroundRule,    ChineseSoilRule};

}  // namespace

bool AI::NationCanReinforce(int UnitNationality, const Location* l, int UnitType) const {
  if (!Historical) return true;
  if (!l) return false;
  const ReinforceQuery q{UnitNationality, *l, UnitType, GameLogic::DateStatic};
  for (Rule rule : kRules)
    if (const Verdict v = rule(q)) return *v;
  return false;  // the last rule always decides
}

}  // namespace ironstrait

// The frame of the air phase and its first steps: set-up, patrol duels, interception, the
// strike caps and the dispatch of the missions. The missions and the closing steps live in
// their own files.
#include "combat/air_phase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "combat/aar.h"
#include "combat/action_display.h"
#include "engine/game_logic.h"
#include "engine/order.h"
#include "platform/random.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/squadron.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// An order decides when there is one, so a fighter sent on a strike does not patrol, while any
// type ordered to patrol does. Without an order, fighters patrol.
bool Patrols(const Squadron* s) {
  return s->Order ? s->Order->Type == Order::ORDER_CAP : IsFighter(s);
}

// The orders that send a squadron to its target for the whole phase.
bool FliesToTarget(int type) {
  // Rebasing is not in the list, so SetUp leaves such a squadron at its present base.
  switch (type) {
    case Order::ORDER_CAP:
    case Order::ORDER_STRIKE:
    case Order::ORDER_NAVALSTRIKE:
    case Order::ORDER_KAMIKAZE:
    case Order::ORDER_NUCLEARSTRIKE:
    case Order::ORDER_RECON:
    case Order::ORDER_STRATEGICBOMBING:
    case Order::ORDER_MERCHANTSTRIKE:
    case Order::ORDER_LAY_MINES_AIR:
      return true;
    default:
      return false;
  }
}

// The role of a mission's own replay record when interception ends it.
int MissionRole(int type) {
  switch (type) {
    case Order::ORDER_NAVALSTRIKE:
    case Order::ORDER_MERCHANTSTRIKE:
      return ActionDisplaySquadron::ROLE_NAVALSTRIKE;
    case Order::ORDER_KAMIKAZE:
      return ActionDisplaySquadron::ROLE_KAMIKAZE;
    case Order::ORDER_RECON:
      return ActionDisplaySquadron::ROLE_RECON;
    case Order::ORDER_LAY_MINES_AIR:
      return ActionDisplaySquadron::ROLE_MINE_DROP;
    // Ground strikes, strategic bombing and nuclear strikes all share this role.
    default:
      return ActionDisplaySquadron::ROLE_STRIKE;
  }
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Finds the location's report or makes it on first use. Null comes back just for a missing
// location or a negative index. The table holds owning pointers, so growing it moves the pointers
// but not the reports, and an AAR* kept by a caller stays good.
AAR* AirReport(GameLogic& game, const Location* l) {
  if (!l || l->LocationManagerIndex < 0) return nullptr;
  const size_t i = static_cast<size_t>(l->LocationManagerIndex);
  if (game.LocationAAR.size() <= i) game.LocationAAR.resize(i + 1);
  if (!game.LocationAAR[i]) game.LocationAAR[i] = std::make_unique<AAR>(l);
  return game.LocationAAR[i].get();
}

// Places are compared by index, not by address. Two null locations do not count as the same place.
bool SamePlace(const Location* a, const Location* b) {
  return a && b && a->LocationManagerIndex == b->LocationManagerIndex;
}

bool IsFighter(const Squadron* s) {
  return s && s->Type &&
         (s->Type->Class == AircraftType::FIGHTER ||
          s->Type->Class == AircraftType::FIGHTER_BOMBER);
}

// The phase object and its per-slot tables live for this one call.
void GameLogic::ResolveAir() {
  AirPhase phase(*this);
  phase.Run();
}

// The tables are sized once, to the squadron slots present now. A squadron with a slot beyond them
// has 0 aircraft on hand, so it cannot fly in this phase.
AirPhase::AirPhase(GameLogic& game) : game_(game) {
  const size_t n = game.uman ? game.uman->sqn.size() : 0;
  HomeBase.assign(n, nullptr);
  AirLosses.assign(n, 0);
}

// The order matters. SetUp must fill the home bases and fuel that the later steps read; patrol
// duels come before interception, so interceptors arrive with the losses of their duels; the
// strike caps are taken before the first mission strikes; and losses are applied before empty
// units are removed.
void AirPhase::Run() {
  if (!game_.uman) return;
  SetUp();
  FlyCombatAirPatrols();
  InterceptMissions();
  BuildStrikeCaps();
  FlyMissions();
  InterceptParadrops();
  LandParatroopers();
  StrikeMovingTroops();
  ApplyLossesAndReturnToBase();
  game_.RemoveEmptyUnits();
}

// --- the per-slot tables ---

Squadron* AirPhase::Active(size_t slot) const {
  // Returns the slot's squadron if it can take part, otherwise null. Callers rely on the tests
  // here: they use Type and Location unchecked and expect a report from AirReport.
  if (!game_.uman || slot >= game_.uman->sqn.size()) return nullptr;
  Squadron* s = game_.uman->sqn[slot];
  if (!s || !s->Exists || !s->Type || !s->Location || s->Location->LocationManagerIndex < 0)
    return nullptr;
  return s;
}

// Groups the active slots by location index, in ascending slot order within each place. It is a
// picture of the moment, so it has to be built after SetUp has moved the squadrons.
std::vector<std::vector<size_t>> AirPhase::SlotsByPlace() const {
  std::vector<std::vector<size_t>> byPlace;
  for (size_t i = 0; i < AirLosses.size(); i++) {
    const Squadron* s = Active(i);
    if (!s) continue;
    const size_t place = static_cast<size_t>(s->Location->LocationManagerIndex);
    if (byPlace.size() <= place) byPlace.resize(place + 1);
    byPlace[place].push_back(i);
  }
  return byPlace;
}

// The result is a view into byPlace, valid while that table lives and is not changed. A place
// beyond its end gives an empty view.
std::span<const size_t> AirPhase::SlotsAt(const std::vector<std::vector<size_t>>& byPlace,
                                          const Location* l) {
  if (!l || l->LocationManagerIndex < 0) return {};
  const size_t place = static_cast<size_t>(l->LocationManagerIndex);
  if (place >= byPlace.size()) return {};
  return byPlace[place];
}

// Slots of the other team at a place, worked out once per place and team and then taken from the
// cache. Later losses, grounding or cleared orders do not update a list, so callers test each
// squadron again.
const std::vector<size_t>& AirPhase::OpponentsAt(const std::vector<std::vector<size_t>>& byPlace,
                                                 OpponentSlots& cache, const Location* l,
                                                 int team) const {
  // try_emplace leaves an existing list alone and reports whether the entry is new, so the scan
  // below runs just the first time.
  const auto [it, fresh] =
      cache.try_emplace({l ? l->LocationManagerIndex : -1, team}, std::vector<size_t>{});
  if (fresh)
    for (const size_t j : SlotsAt(byPlace, l))
      if (const Squadron* s = Active(j); s && s->Team != team) it->second.push_back(j);
  return it->second;
}

// Units of other kinds can carry the same index: squadron 5 and division 5 both have Index 5.
// Finding this very pointer in the division table proves that the unit is a division still in
// play.
Division* AirPhase::LiveDivision(Unit* u) const {
  if (!u || !u->Exists || !game_.uman || u->Index < 0) return nullptr;
  const size_t i = static_cast<size_t>(u->Index);
  if (i >= game_.uman->dvn.size() || game_.uman->dvn[i] != u) return nullptr;
  Division* d = game_.uman->dvn[i];
  return d->Location ? d : nullptr;
}

// Gives the division that order j moves, provided the order is of the wanted type and has a usable
// destination. The caller keeps j inside the order table. On a null result *target is left
// unwritten.
Division* AirPhase::OrderedDivision(size_t j, int code, Location** target) const {
  const Order* o = game_.order[j];
  if (!o || o->Type != code || !o->Location || o->Location->LocationManagerIndex < 0)
    return nullptr;
  // An order left behind by a division taken out of play does not act.
  Division* d = LiveDivision(o->Unit);
  // The division must still hold this very order; one it has since dropped or replaced may remain
  // in the table.
  if (!d || d->Order != o) return nullptr;
  *target = o->Location;
  return d;
}

// Aircraft lost in the air so far this phase, which Strength still includes.
int AirPhase::LossesOf(const Squadron* s) const {
  if (!s || s->Index < 0 || static_cast<size_t>(s->Index) >= AirLosses.size()) return 0;
  return AirLosses[static_cast<size_t>(s->Index)];
}

void AirPhase::AddLosses(const Squadron* s, int n) {
  if (!s || s->Index < 0 || static_cast<size_t>(s->Index) >= AirLosses.size()) return;
  AirLosses[static_cast<size_t>(s->Index)] += n;
}

Location* AirPhase::HomeOf(const Squadron* s) const {
  if (!s || s->Index < 0 || static_cast<size_t>(s->Index) >= HomeBase.size()) return nullptr;
  return HomeBase[static_cast<size_t>(s->Index)];
}

// Strength 12 with 4 losses gives 8. The slot is tested here as well because LossesOf answers 0
// for an unknown slot, which would make the squadron look to be at full strength.
int AirPhase::OnHand(const Squadron* s) const {
  if (!s || s->Index < 0 || static_cast<size_t>(s->Index) >= AirLosses.size()) return 0;
  return s->Strength - LossesOf(s);
}

bool AirPhase::CanFly(const Squadron* s) const { return s && OnHand(s) >= 1 && !s->Grounded; }

// A loss means that more than three quarters of the squadron went down: of 12 aircraft, 9 lost
// still give the other fate, 10 give FATE_LOSS.
int AirPhase::LossFate(const Squadron* s, int otherwise) const {
  return static_cast<float>(s->Strength) * 0.75f < static_cast<float>(LossesOf(s))
             ? ActionDisplaySquadron::FATE_LOSS
             : otherwise;
}

void AirPhase::Record(Squadron* s, AAR* r, int role, int fate, bool merchant) {
  if (r) r->AddInvolvedSquadron(s, s->Index, role, fate, HomeOf(s), merchant);
}

void AirPhase::History(AAR* r, const std::string& line) {
  if (r) r->HistoryString.push_back(line);
}

// --- 1. set-up ---

void AirPhase::SetUp() {
  for (size_t i = 0; i < AirLosses.size(); i++) {
    Squadron* s = Active(i);
    if (!s) continue;
    // Saved before Location is overwritten below; afterwards this table is where the phase finds
    // the base.
    HomeBase[i] = s->Location;
    AirLosses[i] = 0;
    s->FuelRemaining = s->Type->Fuel;
    // From here until the return to base a squadron on a mission is over its target.
    if (s->Order && FliesToTarget(s->Order->Type) && s->Order->Location &&
        s->Order->Location->LocationManagerIndex >= 0)
      s->Location = s->Order->Location;
    // A refused patrol is ignored: the fighter still patrols in the duels.
    if (!s->Order && IsFighter(s)) game_.AddOrder(s, s->Location, Order::ORDER_CAP);
    // Clears the mark left by an earlier turn; without this a squadron once grounded would stay
    // out of each later phase.
    s->Grounded = false;

    const size_t team = Teams::Slot(s->Team);
    // Location is already the target here, so a squadron on a mission adds intelligence there and
    // not at its base. Ten aircraft at a modifier of 1 add 10; on a reconnaissance order 15 more,
    // making 25; and a reconnaissance type another 50, making 75.
    s->Location->IntelLevel[team] += static_cast<float>(s->Strength);
    if (s->Order && s->Order->Type == Order::ORDER_RECON) {
      s->Location->IntelLevel[team] +=
          s->GetExperienceModifier() * static_cast<float>(s->Strength) + 5;
      if (s->Type->Class == AircraftType::RECON)
        s->Location->IntelLevel[team] +=
            s->GetExperienceModifier() * static_cast<float>(s->Strength) * 5;
    }
  }
}

// --- 2. combat air patrol duels ---

void AirPhase::FlyCombatAirPatrols() {
  const std::vector<std::vector<size_t>> byPlace = SlotsByPlace();
  OpponentSlots opponents;
  // Each patrol in turn takes the attacker's part against the enemy patrols over the same place. A
  // pair that survives its first duel ungrounded therefore meets again, with the parts exchanged,
  // when the loop reaches the other squadron.
  for (size_t i = 0; i < AirLosses.size(); i++) {
    Squadron* P = Active(i);
    if (!P || P->Grounded || !Patrols(P)) continue;
    AAR* rP = AirReport(game_, P->Location);
    rP->AddLogLine(
        P->Name + " (" + P->Type->Name + ") conducts combat air patrol over " + P->Location->Name,
        AAR::CATEGORY_CAP);
    for (const size_t j : OpponentsAt(byPlace, opponents, P->Location, P->Team)) {
      // A patrol with nothing left on hand meets no one else.
      if (OnHand(P) < 1) break;
      Squadron* Q = Active(j);
      // The cached list knows just place and team, so grounding and losses from earlier duels are
      // checked here.
      if (!Q || !SamePlace(Q->Location, P->Location) || Q->Team == P->Team || Q->Grounded ||
          OnHand(Q) < 1 || !Patrols(Q))
        continue;
      // P may have been grounded by a duel earlier in this loop. The attack line is then left out
      // and AirCombat returns no losses.
      if (CanFly(P) && CanFly(Q))
        rP->AddLogLine(P->Name + " attacks " + Q->Name, AAR::CATEGORY_CAP);
      // The share of aircraft on hand that each side will lose before it thinks of leaving: for 10
      // aircraft, between 3 and 6.
      const float attackerThreshold = Random::Range(0.3f, 0.6f);
      const float defenderThreshold = Random::Range(0.3f, 0.6f);
      const std::array<int, 2> r =
          game_.AirCombat(P, OnHand(P), 1.0f, attackerThreshold, Q, OnHand(Q), 1.0f,
                          defenderThreshold, 0, AAR::CATEGORY_CAP);
      // Entered at once, so that OnHand is right for the next duel and for the fate recorded
      // below.
      AddLosses(P, r[0]);
      AddLosses(Q, r[1]);
      Record(Q, AirReport(game_, Q->Location), ActionDisplaySquadron::ROLE_CAP,
             LossFate(Q, ActionDisplaySquadron::FATE_SUCCESS));
    }
    History(rP, Teams::GetDescriptor(P->Team) + " aircraft conduct combat air patrol");
    Record(P, rP, ActionDisplaySquadron::ROLE_CAP,
           LossFate(P, ActionDisplaySquadron::FATE_SUCCESS));
  }
}

// --- 3. interception ---

void AirPhase::InterceptMissions() {
  const std::vector<std::vector<size_t>> byPlace = SlotsByPlace();
  OpponentSlots opponents;
  for (size_t i = 0; i < AirLosses.size(); i++) {
    Squadron* M = Active(i);
    if (!M || !M->Order || M->Grounded || OnHand(M) < 1) continue;
    // Copied because AirCombat clears M->Order when the mission aborts, and the type is still
    // needed for the roles below.
    const int mission = M->Order->Type;
    if (mission == Order::ORDER_CAP || mission == Order::ORDER_REBASE) continue;
    AAR* rM = AirReport(game_, M->Location);
    rM->AddLogLine(M->Name + " (" + M->Type->Name + ") approaches " + M->Location->Name + " on " +
                       Lower(Order::GetDescription(mission)) + " mission",
                   AAR::CATEGORY_STRIKE);
    bool intercepted = false;
    for (const size_t j : OpponentsAt(byPlace, opponents, M->Location, M->Team)) {
      if (OnHand(M) < 1) break;
      Squadron* I = Active(j);
      // Interceptors must hold a patrol order, which a squadron driven off in a duel has lost. An
      // idle fighter has one if SetUp's AddOrder accepted it.
      if (!I || !I->Order || !SamePlace(I->Location, M->Location) || I->Team == M->Team ||
          !IsFighter(I) || I->Grounded || OnHand(I) < 1 || I->Order->Type != Order::ORDER_CAP)
        continue;
      intercepted = true;
      rM->AddLogLine(M->Name + " intercepted by " + I->Name, AAR::CATEGORY_INTERCEPT);
      float defenderThreshold = Random::Range(0.3f, 0.6f);
      float escape = 0;
      if (mission == Order::ORDER_KAMIKAZE) {
        // Kamikaze pilots press on whatever they lose, but may slip past.
        escape = 30;
        // A threshold of 1.0 rules out an abort over losses.
        defenderThreshold = 1.0f;
      } else if (mission == Order::ORDER_RECON || M->Type->Class == AircraftType::RECON) {
        // Reconnaissance turns back early: 20 aircraft think of leaving after 4 losses.
        defenderThreshold = 0.2f;
      }
      const float attackerThreshold = 0.75f + Random::Range(-0.1f, 0.1f);
      // The interceptor takes the attacker's part and so fires first in each round. The handicap
      // of 0.8 lowers the mission's dogfight rating, from 1000 to 800 for example.
      const std::array<int, 2> r =
          game_.AirCombat(I, OnHand(I), 1.0f, attackerThreshold, M, OnHand(M), 0.8f,
                          defenderThreshold, escape, AAR::CATEGORY_INTERCEPT);
      AddLosses(I, r[0]);
      AddLosses(M, r[1]);
      // Kamikaze, merchant strike and minelaying missions count as naval strikes for the
      // interceptor's role.
      const bool naval = mission == Order::ORDER_NAVALSTRIKE || mission == Order::ORDER_KAMIKAZE ||
                         mission == Order::ORDER_MERCHANTSTRIKE ||
                         mission == Order::ORDER_LAY_MINES_AIR;
      Record(I, AirReport(game_, I->Location),
             naval ? ActionDisplaySquadron::ROLE_INTERCEPT_NAVALSTRIKE
                   : ActionDisplaySquadron::ROLE_INTERCEPT_STRIKE,
             LossFate(I, ActionDisplaySquadron::FATE_SUCCESS));
    }
    if (!intercepted) continue;
    History(rM, Teams::GetDescriptor(Utilities::OtherTeam(M->Team)) + " fighters intercept " +
                    Teams::GetDescriptor(M->Team) + " aircraft");
    // A mission that goes on writes its record when it strikes.
    if (!M->Order || OnHand(M) < 1)
      Record(M, rM, MissionRole(mission), LossFate(M, ActionDisplaySquadron::FATE_ABORT));
  }
}

// --- 4. strike caps ---

void AirPhase::BuildStrikeCaps() {
  // Half of each division's men, tanks and guns, rounded down: 9,001 men give 4,500. All are taken
  // before any mission flies, so the figures do not depend on which squadron strikes first. Empty
  // slots keep a default entry, so the table lines up with the division slots.
  const size_t n = game_.uman ? game_.uman->dvn.size() : 0;
  Cap.assign(n, StrikeCap{});
  for (size_t i = 0; i < n; i++) {
    const Division* d = game_.uman->dvn[i];
    if (!d) continue;
    Cap[i] = StrikeCap{static_cast<int>(std::floor(0.5 * d->Strength)),
                       static_cast<int>(std::floor(0.5 * d->Armour)),
                       static_cast<int>(std::floor(0.5 * d->Guns))};
  }
}

// --- 5. missions ---

void AirPhase::FlyMissions() {
  for (size_t i = 0; i < AirLosses.size(); i++) {
    Squadron* s = Active(i);
    // Tested just before each flight, since a nuclear strike from an earlier slot can take the
    // last aircraft of a later squadron.
    if (s && s->Order && CanFly(s)) FlyMission(s);
  }
}

// Expects a squadron with an order, as FlyMissions checks. The type is read once, before the
// mission runs.
void AirPhase::FlyMission(Squadron* s) {
  switch (s->Order->Type) {
    case Order::ORDER_RECON:
      FlyReconnaissance(s);
      break;
    case Order::ORDER_STRATEGICBOMBING:
      FlyStrategicBombing(s);
      break;
    case Order::ORDER_STRIKE:
      FlyGroundStrike(s);
      break;
    case Order::ORDER_KAMIKAZE:
      FlyKamikaze(s);
      break;
    case Order::ORDER_NAVALSTRIKE:
      FlyNavalStrike(s);
      break;
    case Order::ORDER_MERCHANTSTRIKE:
      FlyMerchantStrike(s);
      break;
    case Order::ORDER_LAY_MINES_AIR:
      LayMines(s);
      break;
    case Order::ORDER_NUCLEARSTRIKE:
      DropNuclearBomb(s);
      break;
    default:
      // Patrols and rebasing do nothing here.
      break;
  }
}

}  // namespace ironstrait

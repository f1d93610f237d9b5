// Who holds each location, from the ground forces standing there, and what follows a
// capture: the report and history lines, the capture mark diplomacy reads, the escape or
// loss of the loser's land-based squadrons, and a home country's mobilisation news.
#include <string>
#include <vector>

#include "catalogues/air_ground/division_dictionary.h"
#include "combat/aar.h"
#include "combat/action_display.h"
#include "engine/game_logic.h"
#include "engine/production_step.h"
#include "engine/screen_port.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/news_event.h"
#include "world/squadron.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

namespace {

// A holder with more men than this never loses the location.
constexpr int CAPTURE_THRESHOLD = 20;

// The militia rows of the division catalogue that mobilisation raises.
constexpr int ROW_VOLUNTEER_FIGHTING_CORPS = 26;
constexpr int ROW_US_INFANTRY_BRIGADE = 20;
constexpr int ROW_CANADIAN_BRIGADE = 34;
constexpr int ROW_INDIAN_MOUNTAIN_GUN_REGIMENT = 81;
constexpr int ROW_INDIAN_BATTALION = 90;
constexpr int ROW_INDIAN_INFANTRY_BRIGADE = 21;

// The side that takes the location, or -1 when it stays with its holder.
int Capturer(const Location& l, const std::array<int, 2>& men) {
  for (int holder : {Teams::AXIS, Teams::ALLIED}) {
    const int other = Utilities::OtherTeam(holder);
    if (l.Team == holder && men[static_cast<size_t>(other)] >= 1 &&
        men[static_cast<size_t>(holder)] <= CAPTURE_THRESHOLD &&
        men[static_cast<size_t>(other)] > men[static_cast<size_t>(holder)])
      return other;
  }
  return -1;
}

// The last friendly land location at war, within the aircraft's reach, that passes its
// coin; null when none does.
Location* FindRefuge(const GameLogic& game, const Squadron& s, const Location& captured) {
  Location* refuge = nullptr;
  for (Location* r : game.lman->location) {
    if (!r || r->Team != s.Team || !Nations::InWar(r->Nationality) || r->Ocean) continue;
    if (Random::Range(0, 100) > 49) continue;
    if (!s.Type || !(LocationManager::DistanceBetween(r, &captured) < s.Type->Range)) continue;
    if (s.Type->Seaplane && r->LandLocked) continue;
    refuge = r;
  }
  return refuge;
}

void LoseSquadrons(GameLogic& game, Location& l, int capturer, AAR* report) {
  const std::string descriptor = Teams::GetDescriptor(capturer);
  const int loser = Utilities::OtherTeam(capturer);
  for (Squadron* s : game.uman->sqn) {
    if (!s || s->Location != &l || s->Team != loser || s->Carrier) continue;
    Location* refuge = Random::Range(0, 100) < 60 ? FindRefuge(game, *s, l) : nullptr;
    if (refuge) {
      s->Location = refuge;
      if (report)
        report->AddLogLine(
            s->Name + " rebases to " + refuge->Name + " to escape " + descriptor + " forces",
            AAR::CATEGORY_ENDTURN);
      continue;
    }
    if (report) {
      if (capturer == Teams::ALLIED)
        report->AddLogLine(s->Name + "(" + std::to_string(s->Strength) + "x " +
                               (s->Type ? s->Type->Name : "") + ") destroyed on ground by " +
                               descriptor + " forces",
                           AAR::CATEGORY_ENDTURN);
      else
        report->AddLogLine(s->Name + " destroyed on ground by " + descriptor + " forces",
                           AAR::CATEGORY_ENDTURN);
      report->AddDestroyedUnit(s->Name, s->Team);
    }
    // Caught on the ground by a capture, the squadron simply leaves play: its aircraft and
    // crews enter neither the casualty totals nor the report's losses, and draw nothing.
    game.uman->RemoveSquadron(s);
  }
}

void PostNews(GameLogic& game, std::vector<std::string> texts) {
  if (game.ui) game.ui->NewsQueue.emplace_back(GameLogic::DateStatic, texts);
}

void Mobilise(GameLogic& game, Location* at, int nation, const DivisionType* type) {
  Division* d = UnitManager::New<Division>(at, nation, type, -1.0f);
  game.uman->AddDivision(d);
}

// Every home location of `nation` still held by `holder` raises 0 to 2 militia divisions.
void MobiliseHomeland(GameLogic& game, int nation, int holder, int row) {
  const DivisionType* type = DivisionDictionary::DvnType[row];
  for (Location* m : game.lman->location) {
    if (!m || m->Nationality != nation || !m->HomeTerritory || m->Team != holder) continue;
    const int count = Random::Range(0, 3);
    for (int i = 0; i < count; i++) Mobilise(game, m, nation, type);
  }
}

void MobiliseIndia(GameLogic& game) {
  for (Location* m : game.lman->location) {
    if (!m || m->Nationality != Nations::AZAD_HIND || m->Team != Teams::ALLIED) continue;
    const int count = Random::Range(0, 2);
    for (int i = 0; i < count; i++) {
      int row = ROW_INDIAN_INFANTRY_BRIGADE;
      if (Random::Range(0, 100) < 20)
        row = ROW_INDIAN_MOUNTAIN_GUN_REGIMENT;
      else if (Random::Range(0, 100) < 20)
        row = ROW_INDIAN_BATTALION;
      Mobilise(game, m, Nations::BRITAIN, DivisionDictionary::DvnType[row]);
    }
  }
}

// A home country answers the loss of one of its cities with news and new militia.
void MobilisationAfterCapture(GameLogic& game, Location& l, int capturer) {
  const std::string& name = l.Name;
  if (capturer == Teams::ALLIED) {
    if (l.Nationality != Nations::JAPAN || !l.HomeTerritory) return;
    if (!(l.Size > 40 || Random::Range(0, 100) <= 49)) return;
    const std::string en =
        name +
        " falls to the Allies; citizen militia mobilise to defend remaining Japanese territory.";
    PostNews(game, {en, en});
    MobiliseHomeland(game, Nations::JAPAN, Teams::AXIS, ROW_VOLUNTEER_FIGHTING_CORPS);
    return;
  }
  if (l.Nationality == Nations::US && l.HomeTerritory) {
    if (!(l.Size > 40 || Random::Range(0, 100) <= 49)) return;
    PostNews(game, {name + " falls to the Axis; National Guard units mobilise to defend "
                           "remaining US territory.",
                    name + " cae en manos del Eje; Los batallones de la Guardia Nacional se "
                           "movilizan para defender el territorio estadounidense restante. "});
    MobiliseHomeland(game, Nations::US, Teams::ALLIED, ROW_US_INFANTRY_BRIGADE);
  } else if (l.Nationality == Nations::CANADA && l.HomeTerritory) {
    PostNews(game, {name + " falls to the Axis; Canada mobilises additional forces to defend "
                           "remaining territory.",
                    name + " cae en manos del Eje; Canadá moviliza fuerzas adicionales para "
                           "defender el territorio restante."});
    MobiliseHomeland(game, Nations::CANADA, Teams::ALLIED, ROW_CANADIAN_BRIGADE);
  } else if (l.Nationality == Nations::AZAD_HIND) {
    if (Random::Range(0, 100) > 39) return;
    // No Spanish text of its own: Spanish readers get the English one.
    PostNews(game, {name + " falls to the Axis; British Indian reinforcements mobilise to "
                           "defend remaining territory."});
    MobiliseIndia(game);
  }
}

}  // namespace

void GameLogic::UpdateBaseOwnership() {
  if (!lman || !uman) return;
  const std::vector<std::array<int, 2>> men = BuildGroundStrength(*this);
  for (size_t g = 0; g < lman->location.size() && g < men.size(); g++) {
    Location* l = lman->location[g];
    if (!l) continue;
    const int capturer = Capturer(*l, men[g]);
    if (capturer < 0) continue;
    l->Team = capturer;
    if (l->Ocean) continue;
    l->SetTeamIcon(capturer);

    AAR* report = ReportAt(LocationAAR, l);
    if (report) {
      report->HistoryString.push_back(
          Teams::GetName(capturer) + " " +
          LocalisationManager::GetString(LocalisationManager::TEXT_CAPTURE) + " " + l->Name);
      report->AddLogLine(Teams::GetName(capturer) + " capture " + l->Name, AAR::CATEGORY_ENDTURN);
      report->Interesting = true;
    }
    l->CapturedThisTurn = true;
    if (report)
      for (Division* d : uman->dvn)
        if (d && d->Location == l && d->Team == capturer)
          report->AddInvolvedDivision(d, ActionDisplayDivision::ROLE_ATTACKING);
    LoseSquadrons(*this, *l, capturer, report);
    if (victory && victory->HistoricalWarDeclarations)
      MobilisationAfterCapture(*this, *l, capturer);
  }
}

}  // namespace ironstrait

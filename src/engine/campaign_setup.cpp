// Setting a campaign or a sandbox up: the campaign's object and places, its settings,
// the game state they start (date, industry, turn lengths, diplomacy, range rules, the AI
// players, the weather), and for a sandbox the randomised map.
#include <algorithm>
#include <cmath>

#include "catalogues/air_ground/vehicle_dictionary.h"
#include "engine/campaign_object.h"
#include "engine/computer_player.h"
#include "engine/game_logic.h"
#include "engine/screen_port.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

Vector3 MapPosition(const Location* l) {
  if (l->TransformCached) return l->TransformCached->WorldPosition();
  if (l->Owner()) return l->Owner()->WorldPosition();
  return {};
}

}  // namespace

CampaignSetupResult GameLogic::SetCampaign(const std::string& CampaignName,
                                           const std::vector<std::string>* LocationsInCampaign) {
  if (!lman) return {false, "No location registry to set the campaign up in", {}};
  if (!scene) {
    ownScene_ = std::make_unique<Scene>();
    scene = ownScene_.get();
  }
  if (!CampaignParent) CampaignParent = scene->Create("Campaigns");

  // The campaign's object, read from its map the first time the key is asked for. A key
  // without a map is refused before anything of the current game changes.
  SceneObject* chosen = CampaignParent->FindChild(CampaignName);
  if (!chosen) {
    SceneObject* object = CampaignParent->AddChild(CampaignName);
    SceneObject* places = object->AddChild("Locations");
    MapLoadResult map = MapFile::LoadByKey(MapFolder, CampaignName, *scene, places, nullptr);
    std::string error;
    if (!map.Ok)
      error = "Unknown campaign " + Excerpt(CampaignName) + ": " + map.Error;
    else if (!map.Victory.is_null() && !map.Victory.is_object())
      error = MapFolder + "/" + Excerpt(CampaignName) + ".json: victory: must be an object";
    if (!error.empty()) {
      scene->Destroy(object);
      Log::Error(error);
      return {false, error, {}};
    }
    // The settings are checked now, against the campaign's own places, so that a key whose
    // settings do not read is refused before anything of the current game changes.
    const std::string fileName = MapFolder + "/" + CampaignName + ".json";
    LocationManager lookup;
    lookup.location = map.Locations;
    VictoryCondition settings;
    const VictoryReadResult read = ReadVictoryCondition(
        map.Victory.is_null() ? Json::object() : map.Victory, fileName, &lookup, settings);
    if (!read.Ok) {
      scene->Destroy(object);
      Log::Error(read.Error);
      return {false, read.Error, {}};
    }
    CampaignObject* c = object->AddComponent<CampaignObject>();
    c->Settings = settings;
    c->FileName = fileName;
    object->SetActive(false);
    chosen = object;
  }
  CampaignObject* campaign = chosen->GetComponent<CampaignObject>();
  SceneObject* places = chosen->FindChild("Locations");
  if (!campaign || !places) return {false, "Campaign " + CampaignName + " has no map", {}};

  Campaign = CampaignName;
  UnitManager::ResetWarships();
  for (const auto& child : CampaignParent->Children()) child->SetActive(child.get() == chosen);

  lman->LocationParent = places;
  Log::Info("SetCampaign() " + std::to_string(places->Children().size()) + " locations available");

  std::vector<Location*> all;
  for (const auto& child : places->Children())
    if (Location* l = child->GetComponent<Location>()) all.push_back(l);
  if (!LocationsInCampaign) {
    lman->location = all;
  } else {
    Log::Info("SetCampaign() " + std::to_string(LocationsInCampaign->size()) +
              " locations in campaign");
    // The kept places stay in the map's order, and no route leads to a place left out.
    lman->location = MapFile::SelectLocations(all, *LocationsInCampaign);
    for (Location* l : all) {
      if (std::find(lman->location.begin(), lman->location.end(), l) != lman->location.end())
        continue;
      Log::Info("SetCampaign() Location " + l->Name + " is not in campaign");
      for (Location* other : all)
        for (Location*& r : other->LandRoute)
          if (r == l) r = nullptr;
      if (l->Owner()) l->Owner()->SetActive(false);
    }
  }

  lman->Initialise();
  VehicleDictionary::Initialise();

  // The settings come into being with the campaign's first activation. Its scheduled news
  // is kept: each item is told in the turn that reaches its date.
  if (!campaign->Awake) {
    campaign->Settings.Game = this;
    campaign->Awake = true;
  }
  victory = &campaign->Settings;
  Teams::AxisTeamNation = victory->TeamNames[0];
  Teams::AlliedTeamNation = victory->TeamNames[1];
  // The camera's home is worked out over the places just set up, never over the ones before.
  if (ui) ui->PlaceMapCamera(*lman);

  if (SandboxManager::SandboxEnabled) {
    SetupSandbox();
  } else {
    date = Date::Make(victory->StartYear, victory->StartMonth, 1).AddDays(victory->StartOffsetDays);
    IndustryScore[Teams::AXIS] = victory->AxisIndustry;
    IndustryScore[Teams::ALLIED] = victory->AlliedIndustry;
    TimeIncrement = victory->TimeIncrement;
    DisplayTimeIncrement = victory->DisplayTimeIncrement;
    DynamicIndustry = victory->DynamicIndustry;
    if (PlayerCount == 1 && ai)
      ai->SetScenarioAggression(victory->AIAggression[static_cast<size_t>(
          Teams::Slot(Utilities::OtherTeam(Teams::Slot(PlayerTeam[0]))))]);
    const size_t n = std::min(Nations::DiplomaticStatus.size(), victory->Diplomacy.size());
    for (size_t i = 0; i < n; i++) Nations::DiplomaticStatus[i] = victory->Diplomacy[i];
  }

  RANGE_FACTOR = victory->AircraftRangeFactor;
  Division::SEA_TRANSPORT_RANGE = victory->NavalMovementRange;
  DateStatic = CalculateDateInt(0);

  std::vector<std::string> scenarioErrors;
  if (uman) {
    uman->InitialiseUnits();
    if (!SandboxManager::SandboxEnabled && NewGame && CampaignUnitSetup) {
      CampaignUnitSetup(*uman, false);
      scenarioErrors = uman->ScenarioErrors;
    }
  }
  if (ai) ai->SetDifficulty(Difficulty);

  if (PlayerCount == 1 && PlayerNation[0] != -1) {
    FriendlyAI = true;
    if (fai)
      fai->SetScenarioAggression(
          victory->AIAggression[static_cast<size_t>(Teams::Slot(PlayerTeam[0]))]);
  }
  if (ui) {
    ui->Team = PlayerTeam[0];
    ui->OtherTeam = Utilities::OtherTeam(ui->Team);
  }
  if (PlayerCount == 1) {
    if (ai) {
      ai->team = PlayerTeam[0] == Teams::ALLIED ? Teams::AXIS : Teams::ALLIED;
      ai->OtherTeam = Utilities::OtherTeam(ai->team);
    }
  } else {
    AIEnabled = false;
    FriendlyAI = false;
  }
  if (fai && ai) {
    fai->team = ai->OtherTeam;
    fai->OtherTeam = ai->team;
  }

  UpdateWeather();
  Nations::OldDiplomaticStatus = Nations::DiplomaticStatus;
  if (TutorialCanvas) TutorialCanvas->SetActive(CampaignName == "Philippines");
  // A campaign missing forces still starts, but never in silence.
  if (ui && !scenarioErrors.empty())
    ui->PostAlert("The scenario has " + std::to_string(scenarioErrors.size()) +
                  " errors; some forces are missing. " + scenarioErrors.front());
  return {true, "", std::move(scenarioErrors)};
}

void GameLogic::SetupSandbox() {
  date = Date::Make(SandboxManager::StartYear, SandboxManager::StartMonth, 1);
  IndustryScore[Teams::AXIS] = SandboxManager::AxisIndustry;
  IndustryScore[Teams::ALLIED] = SandboxManager::AlliedIndustry;
  TimeIncrement = 30;
  DisplayTimeIncrement = 30;
  if (victory) {
    victory->Naval = true;
    victory->AllowNavalMoves = {true, true};
    victory->HistoricalWarDeclarations = false;
  }

  std::vector<Location*> map;
  if (lman)
    for (Location* l : lman->location)
      if (l) map.push_back(l);
  const int n = static_cast<int>(map.size());
  const int mode = SandboxManager::BaseOwnership;

  if (mode == SandboxManager::RANDOM_FRONTLINES) {
    // Later places see the changes of earlier ones, so a front can move several steps.
    for (Location* l : map)
      for (Location* r : l->LandRoute)
        if (r && Random::Range(0, 100) < 20) r->Team = l->Team;
  } else if (mode >= SandboxManager::RANDOM_NATIONS && mode <= SandboxManager::RANDOM_FULL) {
    // Balanced sides: each pick goes to the side holding less, by base size.
    for (Location* l : map) l->Team = -1;
    for (int pick = 0; pick < 2000 && n > 0; pick++) {
      int axis = 0, allied = 0;
      for (const Location* l : map) {
        if (l->Team == Teams::AXIS) axis += l->Size;
        if (l->Team == Teams::ALLIED) allied += l->Size;
      }
      map[static_cast<size_t>(Random::Range(0, n))]->Team =
          allied > axis ? Teams::AXIS : Teams::ALLIED;
      if (std::none_of(map.begin(), map.end(), [](const Location* l) { return l->Team == -1; }))
        break;
    }
    for (Location* l : map)
      if (l->Team == -1) l->Team = Random::Range(0, 2);

    if (mode == SandboxManager::RANDOM_NATIONS || mode == SandboxManager::RANDOM_FULL) {
      for (Location* l : map) {
        for (int attempt = 0; attempt < 10; attempt++) {
          int nation = Random::Range(0, Nations::NATION_COUNT);
          // The Chinese factions and Japan are kept for their own territory.
          for (int redraw = 0; nation == Nations::JAPAN || nation == Nations::COMMUNIST_CHINA ||
                               nation == Nations::REPUBLIC_OF_CHINA;
               redraw++) {
            if (redraw == 100) {
              nation = Nations::JAPAN;
              break;
            }
            nation = Random::Range(0, Nations::NATION_COUNT);
          }
          if (l->Team == Teams::AXIS && Random::Range(0, 4) == 0) nation = Nations::JAPAN;
          l->Nationality = nation;
          if (Nations::GetTeam(l->Nationality) == l->Team) break;
        }
      }
    }

    if (mode == SandboxManager::RANDOM_NATIONS) {
      for (int pass = 0; pass < 2; pass++) {
        for (Location* l : map) {
          for (Location* r : l->LandRoute) {
            if (r && Random::Range(0, 2) == 0) {
              r->Team = l->Team;
              r->Nationality = l->Nationality;
            }
          }
          if (l->LandRoute.empty()) continue;
          const bool shared =
              std::any_of(l->LandRoute.begin(), l->LandRoute.end(),
                          [l](const Location* r) { return r && r->Team == l->Team; });
          if (!shared && l->LandRoute[0]) {
            l->Team = l->LandRoute[0]->Team;
            l->Nationality = l->LandRoute[0]->Nationality;
          }
        }
      }
    }
  }

  PlayerTeam = SandboxManager::PlayerTeam;
  DynamicIndustry = true;
  if (ai) ai->ScenarioAggression = 140;
  Difficulty = SandboxManager::Difficulty;
  if (victory) victory->NuclearWeapons = true;

  const float setting = SandboxManager::InfrastructureLevel;
  for (Location* l : map) {
    l->StrategicValue = Random::Range(0, 50);
    const float t = ((setting - 2) * 0.5f + 1) * l->InfrastructureLevel;
    l->InfrastructureLevel = t < 0 ? 0 : std::min(t, 100.0f);
    if (setting == 4) l->InfrastructureLevel = 100;
  }
  Nations::DiplomaticStatus.fill(SandboxManager::DiplomacyLevel);
}

void GameLogic::UpdateWeather() {
  if (!lman) return;
  constexpr float PI = 3.14159265358979f;
  const float d = static_cast<float>(date.DayOfYear()) / 365.0f;
  const float b = Random::Range(-3.0f, 3.0f);
  // +1 at the start of August, -1 at the end of January.
  const float c = std::cos((12 * d - 7) * PI / 6);
  for (Location* l : lman->location) {
    if (!l) continue;
    const float r = Random::Range(-2.0f, 2.0f);
    // South of the line the seasons are reversed.
    if (MapPosition(l).y > -0.8f) {
      l->Temperature = b + (c * l->TemperatureRange + l->AverageTemperature + r);
      const float w = Random::Range(-35.0f, 35.0f);
      l->WeatherQuality = c * 10 + l->AverageWeatherQuality + w;
    } else {
      l->Temperature = b + (l->AverageTemperature - c * l->TemperatureRange + r);
      const float w = Random::Range(-35.0f, 35.0f);
      l->WeatherQuality = l->AverageWeatherQuality - c * 10 + w;
    }
    l->SnowCovered = l->Temperature < 0.5f;
  }
}

void GameLogic::ClearOtherCampaigns() {
  CampaignsCleared = true;
  if (!CampaignParent || !scene) return;
  std::vector<SceneObject*> inactive;
  for (const auto& child : CampaignParent->Children())
    if (!child->ActiveSelf()) inactive.push_back(child.get());
  for (SceneObject* o : inactive) scene->Destroy(o);
}

}  // namespace ironstrait

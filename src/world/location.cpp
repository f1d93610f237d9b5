/*
 * Holds one place of the map: its marker on the screen and the figures the rules derive from its
 * size, damage, weather, terrain and owner. Initialise comes first, because it builds the marker,
 * finds its parts and settles the terrain record that later calls use. The setters then change a
 * value and the marker together, while the calculations read the current fields and store nothing.
 * Damage is the exception: adding it changes the numbers only, and the picture follows when the
 * damage icon is set up again. Marker parts may be missing, so the drawing code tests them for
 * null.
 */
#include "world/location.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_components.h"
#include "platform/text_format.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/qjm.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

struct TerrainPicture {
  const char* name;
  int index;
};

// Each index is written out, so the order of entries is free, but a picture's number must stay the
// same wherever it is used.
constexpr TerrainPicture kTerrainPictures[] = {
    {"TropicalCoast", 0},    {"TemperateRuralCoast", 1},
    {"SubTropicalCoast", 2}, {"TemperateCity", 3},
    {"DryCoast", 4},         {"Jungle", 5},
    {"InlandRural", 6},      {"VolcanicIsland", 7},
    {"InlandTropical", 8},   {"Steppe", 9},
    {"AsianCity", 10},       {"DryInland", 11},
    {"Ocean", 12},           {"NorthernCoast", 13},
    {"AsianTownInland", 14}, {"IndianTownInland", 15},
    {"JungleTown", 16},
};

SpriteRenderer* RendererOf(SceneObject* o) {
  return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

// Marker parts are found anywhere below the marker, so a template may group them.
SceneObject* Child(SceneObject* parent, std::string_view name) {
  return parent ? parent->FindDescendant(name) : nullptr;
}

void ScaleUniformly(SceneObject* o, float s) {
  if (o) o->LocalScale = Vector3{s, s, s};
}

}  // namespace

// Matches the whole name, case included. The -1 for an unknown name is also the value Initialise
// takes as "not looked up yet", so Initialise replaces it with 0.
int Location::TerrainImageNumber(const std::string& pictureName) {
  for (const TerrainPicture& p : kTerrainPictures)
    if (pictureName == p.name) return p.index;
  return -1;
}

// The order of steps matters: the marker is created before its parts are searched for, and the
// icons are collected before the team, size and damage are drawn on them. It is meant for one run
// per place, since each run adds another random raise to the infrastructure and creates another
// marker.
void Location::Initialise(UnitManager* unitManager) {
  SceneObject* self = Owner();
  const std::string objectName = self ? self->Name : std::string();
  if (Name.empty()) Name = objectName;
  if (Name != objectName) Log::Warning("Incorrect name: " + Name + ", " + objectName);

  TransformCached = self;

  if (TerrainImage.empty()) {
    Log::Error(Name + " has null terrain image");
  } else if (TerrainImageIndex == -1) {
    // Looked up only while the index is -1, so an index that was set beforehand is kept.
    TerrainImageIndex = TerrainImageNumber(TerrainImage);
    if (TerrainImageIndex < 0) {
      Log::Error(Name + " has unrecognisable terrain image");
      TerrainImageIndex = 0;
    }
  }

  // A place without infrastructure stays at 0 and makes no draw, so the number of developed places
  // decides how far the random sequence moves.
  if (InfrastructureLevel > 0) {
    InfrastructureLevel += static_cast<float>(Random::Range(1, 6));
    // The raise must not lift a well-equipped base past the scale's top.
    InfrastructureLevel = std::min(InfrastructureLevel, 100.0f);
  }

  SupplyThroughput = {0, 0};
  InterdictionPower = {0, 0};
  SupplyLineStr = {"", ""};
  SupplyLine = {std::vector<Location*>(), std::vector<Location*>()};

  // The two lists are filled in step, so one index names an icon and its renderer. They are
  // emptied first because the loop below only appends.
  icon.clear();
  iconRenderer.clear();
  ForceIconObject = nullptr;
  if (ForceIconTemplate && MarkerScene && self)
    ForceIconObject = MarkerScene->Instantiate(*ForceIconTemplate, self);
  SceneObject* label = Child(ForceIconObject, "Label");
  SceneObject* icons = Child(ForceIconObject, "Icon");
  DamageSpriteRenderer = RendererOf(Child(ForceIconObject, "Damage"));
  if (icons) {
    for (const auto& c : icons->Children()) {
      icon.push_back(c.get());
      iconRenderer.push_back(c->GetComponent<SpriteRenderer>());
    }
  }
  // The team icons and the ocean icon are all indexed, so a marker needs all three.
  if (icon.size() < 3) Log::Error("No location icons for " + Name);

  SetTeamIcon(Team);
  uman = unitManager;
  SetupSupplyIcon();

  Terrain = TerrainDictionary::GetTerrainType(static_cast<int>(TerrainTypeID));
  if (!Terrain) {
    // Every ground rule reads the terrain record, so an unknown id takes a defined row.
    const auto fallback =
        Ocean ? TerrainDictionary::TerrainID::Ocean : TerrainDictionary::TerrainID::Jungle;
    Log::Error(Name + " has unknown terrain type " +
               std::to_string(static_cast<int>(TerrainTypeID)) + ", using " +
               TerrainDictionary::GetTerrainType(static_cast<int>(fallback))->Name);
    TerrainTypeID = fallback;
    Terrain = TerrainDictionary::GetTerrainType(static_cast<int>(fallback));
  }

  if (MapManager::SHOW_LABELS) {
    LabelText = label ? label->GetComponent<TextLabel>() : nullptr;
    if (LabelText) {
      LabelText->Text = Name;
      LabelText->Color = Colour{1, 1, 1, 1};
    }
  } else if (label) {
    label->SetActive(false);
  }

  // SetSize scales the objective markers as well, so they have to be found before it is called.
  AlliedObjectiveObject = Child(ForceIconObject, "AlliedObjective");
  JapaneseObjectiveObject = Child(ForceIconObject, "AxisObjective");
  SetSize(Size);

  RoadQuality = 60;

  AlliedArmyObject = Child(ForceIconObject, "AlliedArmy");
  JapaneseArmyObject = Child(ForceIconObject, "JapaneseArmy");
  AlliedAirObject = Child(ForceIconObject, "AlliedAir");
  JapaneseAirObject = Child(ForceIconObject, "JapaneseAir");
  AlliedNavyObject = Child(ForceIconObject, "AlliedShip");
  JapaneseNavyObject = Child(ForceIconObject, "JapaneseShip");
  SceneObject* alliedStrength = Child(ForceIconObject, "AlliedForceStrength");
  SceneObject* axisStrength = Child(ForceIconObject, "AxisForceStrength");
  AlliedStrengthText = alliedStrength ? alliedStrength->GetComponent<TextLabel>() : nullptr;
  AxisStrengthText = axisStrength ? axisStrength->GetComponent<TextLabel>() : nullptr;
  NeutralObject = Child(ForceIconObject, "Neutral");
  AlliedSupplyOverlayObject = Child(ForceIconObject, "AlliedSupplyOverlay");
  JapaneseSupplyOverlayObject = Child(ForceIconObject, "JapaneseSupplyOverlay");
  AlliedObjectiveObject = Child(ForceIconObject, "AlliedObjective");
  JapaneseObjectiveObject = Child(ForceIconObject, "AxisObjective");
  if (AlliedObjectiveObject) AlliedObjectiveObject->SetActive(false);
  if (JapaneseObjectiveObject) JapaneseObjectiveObject->SetActive(false);
  AlliedArmySpriteRenderer = RendererOf(AlliedArmyObject);
  AxisArmySpriteRenderer = RendererOf(JapaneseArmyObject);
  AlliedAirSpriteRenderer = RendererOf(AlliedAirObject);
  AxisAirSpriteRenderer = RendererOf(JapaneseAirObject);
  AlliedNavySpriteRenderer = RendererOf(AlliedNavyObject);
  AxisNavySpriteRenderer = RendererOf(JapaneseNavyObject);
  AlliedSupplyOverlaySpriteRenderer = RendererOf(AlliedSupplyOverlayObject);
  AxisSupplyOverlaySpriteRenderer = RendererOf(JapaneseSupplyOverlayObject);

  SetupDamageIcon();
}

// A place held by its own nation's team keeps its nationality; under another team it takes the one
// Nations gives for an occupied place.
int Location::EffectiveNationality() const {
  if (Team == Nations::GetTeam(Nationality)) return Nationality;
  return Nations::GetOccupiedNationality(Nationality);
}

// Damage takes its percentage off the size and the fraction is dropped: size 50 at 25 damage gives
// 37.5, so 37.
int Location::EffectiveBaseSize() const {
  return static_cast<int>(static_cast<float>(Size) * (1.0f - 0.01f * Damage));
}

// A level exactly on a threshold belongs to the higher band.
int Location::GetAirbaseCapacity() const {
  const float x = InfrastructureLevel;
  if (x < INFRASTRUCTURE_ROUGH_AIRSTRIP) return 0;
  if (x < INFRASTRUCTURE_MEDIUM_AIRSTRIP) return 2;
  if (x < INFRASTRUCTURE_LARGE_AIRSTRIP) return 4;
  if (x < INFRASTRUCTURE_AIRPORT) return 8;
  return 20;
}

// Turns raw damage into percentage points that shrink as the base grows. With d = 5 and size 9, dd
// is 5 * 100 / 10 = 50: damage goes from 20 to 70, and infrastructure of 80 loses a tenth and
// becomes 72. The result is dd before clamping, so a base at 90 damage still returns 50 although
// only 10 points fitted.
float Location::AddDamage(float d) {
  // A size below zero would divide by zero or flip the sign; such a base counts as size 0.
  const int divisor = std::max(Size + 1, 1);
  const float dd = d * 100.0f / static_cast<float>(divisor);
  Damage = std::clamp(Damage + dd, 0.0f, 100.0f);
  InfrastructureLevel = std::clamp(InfrastructureLevel * (1.0f - 0.002f * dd), 0.0f, 100.0f);
  return dd;
}

// The risk to `team` comes from the other side's mines. It is 0 without mines, 0.7 - 350 / 1000 =
// 0.35 with 500, and approaches 0.7 without reaching it as the field grows.
float Location::MineImpactChance(int team) const {
  const int other = Teams::Slot(Utilities::OtherTeam(Teams::Slot(team)));
  // A negative count (a corrupt save) would reach a zero divisor at -500; no mines is no risk.
  const int mines = std::max(MinesPresent[other], 0);
  return 0.7f - 350.0f / static_cast<float>(mines + 500);
}

// Grows with the square root of the land area: 16 gives 2000 + 500 * 4 = 4000, unless the QJM cap
// is lower. A negative area counts as 0, since its root would not be a number.
float Location::GetOvercrowdingThreshold() const {
  const float area = std::max(LandArea, 0.0f);
  return std::min(2000.0f + 500.0f * std::sqrt(area),
                  static_cast<float>(QJM::OVERCROWDING_THRESHOLD));
}

// Serves callers that ask before Initialise has stored the record: it looks up the id and, if that
// is unknown, takes row 0. GetMobilityFactor uses the result without a null test, so row 0 must
// exist.
const TerrainType* Location::TerrainOrFallback() const {
  if (Terrain) return Terrain;
  const TerrainType* t = TerrainDictionary::GetTerrainType(static_cast<int>(TerrainTypeID));
  return t ? t : TerrainDictionary::GetTerrainType(0);
}

float Location::GetMobilityFactor() const {
  const TerrainType* t = TerrainOrFallback();
  return SnowCovered ? t->Mobility_Snow : t->Mobility;
}

// The holder has the full 1.3. The other side earns it through intelligence: a level of 100 gives
// 1.15, and 200 or more gives 1.3.
std::array<float, 2> Location::GetReconFactor() const {
  std::array<float, 2> r{};
  const int holder = Teams::Slot(Team);
  const int other = 1 - holder;
  r[holder] = 1.3f;
  r[other] = std::clamp(1.0f + 0.3f * IntelLevel[other] / 200.0f, 1.0f, 1.3f);
  return r;
}

// Falls with each degree away from 20 and rises with weather quality up to 70. At 20 degrees and
// quality 100 it is (170 - 0 + 84 - 45) / 220 = 0.95. The inner max keeps the product of
// temperature and quality from turning into a bonus in hard frost.
float Location::GetAirUnitEffectiveness() const {
  const float T = Temperature;
  const float W = WeatherQuality;
  const float e = (170.0f - 3.0f * std::fabs(T - 20.0f) + 1.2f * std::min(W, 70.0f) -
                   std::max(0.01f * T * W + 25.0f, 0.0f)) /
                  220.0f;
  // Extreme cold or heat grounds aircraft; it never makes them count against their side.
  return std::max(e, 0.0f);
}

// The floor of 1 absorbs temperatures within about 11.7 degrees of 17; bad weather is added after
// it and so counts at any temperature. At -13 degrees and quality 0 the rate is 1.55 + 0.3 = 1.85.
float Location::GetWeatherCasualtyRate() const {
  const float T = Temperature;
  const float W = WeatherQuality;
  return std::max(1.0f + 0.03f * std::fabs(T - 17.0f) - 0.35f, 1.0f) + 0.003f * (100.0f - W);
}

// An area of 400 allows 50, and from 1600 upwards the full 100.
float Location::GetMaxInfrastructure() const {
  return std::min(2.5f * std::sqrt(std::max(LandArea, 0.0f)), 100.0f);
}

// Snow cover changes the wording only below quality 30, where rain or a storm becomes snow or a
// blizzard.
std::string Location::GetWeatherQualityDescription() const {
  const float W = WeatherQuality;
  if (W >= 70) return "Clear";
  if (W >= 50) return "Scattered clouds";
  if (W >= 40) return "Broken clouds";
  if (W >= 30) return "Overcast";
  if (SnowCovered) return W >= 10 ? "Snowing" : "Blizzard";
  return W >= 10 ? "Raining" : "Thunderstorm";
}

std::string Location::ConvoyFrequencyDescription(float n) {
  if (n >= 80) return "Very high";
  if (n >= 60) return "High";
  if (n >= 40) return "Moderate";
  if (n >= 20) return "Low";
  if (n > 0) return "Very low";
  return "None";
}

std::string Location::GetInfrastructureDescription() const {
  const float x = InfrastructureLevel;
  if (x >= INFRASTRUCTURE_AIRPORT)
    return std::string("Multiple runways (1800m)") + (LandLocked ? "" : ", large port facility");
  if (x >= INFRASTRUCTURE_LARGE_AIRSTRIP)
    return std::string("Large airstrip (1500m)") + (LandLocked ? "" : ", large pier");
  if (x >= INFRASTRUCTURE_MEDIUM_AIRSTRIP)
    return std::string("Airstrip (900m)") + (LandLocked ? "" : ", small pier");
  if (x >= INFRASTRUCTURE_ROUGH_AIRSTRIP) return "Rough airstrip (550m)";
  return "No airfield or port";
}

std::string Location::GetInfrastructureLevelDescription(float l) {
  if (l >= INFRASTRUCTURE_AIRPORT) return "a 1600m runway";
  if (l >= INFRASTRUCTURE_LARGE_AIRSTRIP) return "a 1400m runway";
  if (l >= INFRASTRUCTURE_MEDIUM_AIRSTRIP) return "an 800m airstrip";
  if (l >= INFRASTRUCTURE_ROUGH_AIRSTRIP) return "a 500m airstrip";
  return "None";
}

// LandArea is in square kilometres and is converted for display only: 100 reads as "39 sq. miles".
// Each unit has its own cut-off for the open-ended text.
std::string Location::DescribeLandArea() const {
  if (!Utilities::USE_IMPERIAL) {
    if (LandArea >= 10000) return "10,000+ km²";
    return TextFormat::N0(LandArea) + " km²";
  }
  const float m = LandArea * 0.386f;
  if (m >= 4000) return "4,000+ sq. miles";
  return TextFormat::N0(m) + " sq. miles";
}

// Changes the owner as well as the picture. An ocean shows icon 2 and keeps its Team whatever is
// passed. On land a team without an icon, such as -1, hides them all but is still stored.
void Location::SetTeamIcon(int newTeam) {
  for (SceneObject* o : icon)
    if (o) o->SetActive(false);
  // Only an index the marker has is shown; a short marker shows nothing rather than read past its
  // end.
  const int shown = Ocean ? 2 : newTeam;
  if (shown >= 0 && shown < static_cast<int>(icon.size()) && icon[shown])
    icon[shown]->SetActive(true);
  if (!Ocean) Team = newTeam;
}

// Reuses a "PortSymbol" child that is already there, so a repeated call only refreshes the picture
// to match SupplyType.
void Location::SetupSupplyIcon() {
  SceneObject* self = Owner();
  if (!self) return;
  SceneObject* existing = self->FindChild("PortSymbol");
  if (!existing) {
    existing = self->AddChild("PortSymbol");
    existing->LocalPosition = Vector3{0, 0, 0};
    existing->AddComponent<SpriteRenderer>()->SortingOrder = 20000;
  }
  PortSymbol = existing;
  SpriteRenderer* r = PortSymbol->GetComponent<SpriteRenderer>();
  if (!r) return;
  if (SupplyType == SUPPLY_PORT)
    r->Sprite = PortSprite;
  else if (SupplyType == SUPPLY_SOURCE)
    r->Sprite = SourceSprite;
  else
    r->Sprite.clear();
}

// An ocean has a fixed icon scale and ignores the size passed, leaving Size as it was. On land,
// size 100 gives 0.07 + 0.11 = 0.18 for the icons and 1.8 for the objective markers.
void Location::SetSize(int s) {
  if (Ocean) {
    for (SceneObject* o : icon) ScaleUniformly(o, 0.14f);
    return;
  }
  Size = s;
  const float scale = 0.07f + 0.0011f * static_cast<float>(s);
  for (SceneObject* o : icon) ScaleUniformly(o, scale);
  if (DamageSpriteRenderer) ScaleUniformly(DamageSpriteRenderer->Owner(), scale);
  ScaleUniformly(AlliedObjectiveObject, scale * 10.0f);
  ScaleUniformly(JapaneseObjectiveObject, scale * 10.0f);
}

// Spreads 0 to 100 damage evenly over the pictures and rounds a half to the even index. With five
// pictures, 50 damage gives 2, and 62.5 gives 2.5, which also becomes 2.
void Location::SetupDamageIcon() {
  if (Ocean || !DamageSpriteRenderer || DamageSprites.empty()) return;
  const int last = static_cast<int>(DamageSprites.size()) - 1;
  double k =
      TextFormat::RoundHalfEven(static_cast<double>(Damage * static_cast<float>(last) / 100.0f));
  // The clamp would let a value that is not a number through, and converting that to int is
  // undefined.
  if (std::isnan(k)) k = 0;
  // Damage read from a save may lie outside 0..100; the picture index must stay on the list.
  const int index = static_cast<int>(std::clamp(k, 0.0, static_cast<double>(last)));
  DamageSpriteRenderer->Sprite = DamageSprites[index];
  if (MapManager::MAP_STYLE == 1 || MapManager::MAP_STYLE == 3)
    DamageSpriteRenderer->Color = Colour{1, 1, 1, 0.5f};
}

}  // namespace ironstrait

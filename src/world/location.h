#pragma once
// One place of the map: a base, a city, an island or an area of ocean. The scenario's
// layout gives most fields; the turn engine and combat change the per-turn state; the
// rules here derive the game values (airfield capacity, damage, weather factors, texts).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "world/terrain_dictionary.h"

namespace ironstrait {

class UnitManager;
class SpriteRenderer;
class TextLabel;

class Location : public Component {
 public:
  static constexpr int REGION_ANY = 0;
  static constexpr int REGION_NORTH_AMERICA = 1;
  static constexpr int REGION_AUSTRALIA = 2;
  static constexpr int REGION_PACIFIC = 3;
  static constexpr int REGION_INDONESIA = 4;
  static constexpr int REGION_CHINA = 5;
  static constexpr int REGION_JAPAN = 6;
  static constexpr int REGION_MALAYA = 7;
  static constexpr int REGION_NEWGUINEA = 8;
  static constexpr int REGION_BURMA = 9;
  static constexpr int REGION_INDIA = 10;
  static constexpr int REGION_MANCHURIA = 11;
  static constexpr int REGION_ALEUTIANS = 12;
  static constexpr int REGION_PHILIPPINES = 13;
  static constexpr int REGION_INDOCHINA = 14;

  static constexpr int SUPPLY_NONE = 0;
  static constexpr int SUPPLY_PORT = 1;
  static constexpr int SUPPLY_SOURCE = 2;

  // The highest code is the worst state.
  static constexpr int SUPPLYLEVEL_NONE = 2;
  static constexpr int SUPPLYLEVEL_LOW = 1;
  static constexpr int SUPPLYLEVEL_OK = 0;

  // Lower bounds of the infrastructure bands; the last band is open above.
  static constexpr float INFRASTRUCTURE_NONE = 0;
  static constexpr float INFRASTRUCTURE_ROUGH_AIRSTRIP = 10;
  static constexpr float INFRASTRUCTURE_MEDIUM_AIRSTRIP = 30;
  static constexpr float INFRASTRUCTURE_LARGE_AIRSTRIP = 50;
  static constexpr float INFRASTRUCTURE_AIRPORT = 80;

  int Team = 1;
  int Nationality = 0;  // Nations::JAPAN
  int Size = 50;
  int StrategicValue = 0;
  std::array<float, 2> MerchantTraffic{30, 30};
  float InfrastructureLevel = 50;
  int Region = REGION_ANY;
  float AverageTemperature = 12;
  float TemperatureRange = 10;
  float AverageWeatherQuality = 50;
  float RoadQuality = 70;
  float Damage = 0;
  float LandArea = 100000;
  float Temperature = 12;
  bool SnowCovered = false;
  float WeatherQuality = 50;
  float MerchantsRemaining = 0;
  bool CapturedThisTurn = false;
  bool LandLocked = false;
  bool Ocean = false;
  std::vector<int> SeaRegion;
  bool HomeTerritory = false;
  std::string Name;
  int LocationManagerIndex = 0;
  std::array<float, 2> IntelLevel{0, 0};
  std::array<float, 2> GuerrillaSpawnRate{0, 0};
  std::vector<Location*> LandRoute;
  std::vector<std::string> ExtraLandRoutes;
  std::vector<Location*> TempSeaRoutes;
  std::vector<Location*> SeaRoute;

  // The marker's team icons: index = team, entry 2 = the ocean icon.
  std::vector<SceneObject*> icon;
  std::vector<SpriteRenderer*> iconRenderer;

  // Pictures are named by their asset name; an empty name is a missing picture.
  std::string TerrainImage;
  std::string TerrainImageSnow;
  std::string TerrainOverlay;
  int TerrainImageIndex = -1;
  const TerrainType* Terrain = nullptr;
  TerrainDictionary::TerrainID TerrainTypeID = TerrainDictionary::TerrainID::Jungle;

  UnitManager* uman = nullptr;

  std::vector<std::string> Airfields;
  int SupplyType = SUPPLY_NONE;

  std::string LowSupplySprite;
  std::string NoSupplySprite;
  std::string ArmySprite;
  std::string AlliedUnknownSprite;
  std::string AxisUnknownSprite;

  Colour AlliedPlayerColor;
  Colour AxisPlayerColor;
  Colour AlliedAIColor;
  Colour AxisAIColor;

  std::string PortSprite;
  SceneObject* PortSymbol = nullptr;
  std::string SourceSprite;
  SpriteRenderer* DamageSpriteRenderer = nullptr;
  std::vector<std::string> DamageSprites;

  float f = 0;
  int RankedIndex = -1;
  std::array<float, 2> SupplyThroughput{0, 0};
  std::array<std::string, 2> SupplyLineStr;
  std::array<std::vector<Location*>, 2> SupplyLine;
  std::array<float, 2> InterdictionPower{0, 0};
  int LandNetworkID = -1;

  // The template the marker is made from, and the scene that makes it: without a scene
  // (a location built outside any screen) no marker is made.
  const SceneObject* ForceIconTemplate = nullptr;
  Scene* MarkerScene = nullptr;
  SceneObject* ForceIconObject = nullptr;
  const SceneObject* LabelTemplate = nullptr;
  TextLabel* LabelText = nullptr;
  // The location's own object; its world position gives the distances.
  SceneObject* TransformCached = nullptr;

  int OriginalTeam = 1;
  std::array<int, 2> TroopsAtBaseThisTurn{0, 0};
  std::array<int, 2> OilersPresentThisTurn{0, 0};
  std::array<int, 2> MinesPresent{0, 0};
  std::array<float, 2> MineThreat{0, 0};

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Location>(*this); }

  // Readies the location at the start of a campaign: marker, terrain record, the raise
  // of the infrastructure and fresh per-team supply state.
  void Initialise(UnitManager* unitManager);

  int EffectiveNationality() const;
  int EffectiveBaseSize() const;
  int GetAirbaseCapacity() const;
  // Squadrons the airfield can still take, counting rebase orders given; may be below 0.
  int GetFreeAirbaseCapacity() const;
  // "4/4 (3 present, 1 arriving)": used and total places, with the movements.
  std::string GetAirbaseCapacityDescription() const;
  float AddDamage(float d);
  float MineImpactChance(int team) const;
  float GetOvercrowdingThreshold() const;
  float GetMobilityFactor() const;
  std::array<float, 2> GetReconFactor() const;
  float GetAirUnitEffectiveness() const;
  float GetWeatherCasualtyRate() const;
  float GetMaxInfrastructure() const;

  std::string GetWeatherQualityDescription() const;
  static std::string ConvoyFrequencyDescription(float n);
  std::string GetInfrastructureDescription() const;
  static std::string GetInfrastructureLevelDescription(float l);
  std::string DescribeLandArea() const;

  // Marker operations of the map display.
  void SetTeamIcon(int newTeam);
  void SetupSupplyIcon();
  void SetSize(int s);
  void SetupDamageIcon();
  // --- the marker's force icons, objectives and colours ---
  void SetAlliedObjective(bool isObjective);
  void SetAxisObjective(bool isObjective);
  void SetLandForcesPresent(int AlliedArmy, int JapaneseArmy, int FriendlyAI);
  void SetAirForcesPresent(bool AlliedAir, bool JapaneseAir, int FriendlyAI);
  void SetNavalForcesPresent(bool AlliedNavy, bool JapaneseNavy, int FriendlyAI);
  void SetupForceIconType(int AlliedSupply, int JapaneseSupply, bool Unknown, int PlayerTeam,
                          bool InWar);
  void SetIconColour(Colour c);
  // NATO-style size marks for `qty` men: "" for none, "X" up to 5000 ... "XXXXX" above 100000.
  static std::string NatoStrengthMarkings(int qty);

  // The number of a terrain picture by its name; -1 for a name outside the table.
  static int TerrainImageNumber(const std::string& pictureName);

  // The force icons, overlays and texts found in the marker (null when the template
  // lacks them).
  SceneObject* AlliedArmyObject = nullptr;
  SceneObject* JapaneseArmyObject = nullptr;
  SceneObject* AlliedAirObject = nullptr;
  SceneObject* JapaneseAirObject = nullptr;
  SceneObject* AlliedNavyObject = nullptr;
  SceneObject* JapaneseNavyObject = nullptr;
  SceneObject* AlliedSupplyOverlayObject = nullptr;
  SceneObject* JapaneseSupplyOverlayObject = nullptr;
  SceneObject* NeutralObject = nullptr;
  TextLabel* AlliedStrengthText = nullptr;
  TextLabel* AxisStrengthText = nullptr;
  SceneObject* AlliedObjectiveObject = nullptr;
  SceneObject* JapaneseObjectiveObject = nullptr;
  SpriteRenderer* AlliedArmySpriteRenderer = nullptr;
  SpriteRenderer* AxisArmySpriteRenderer = nullptr;
  SpriteRenderer* AlliedAirSpriteRenderer = nullptr;
  SpriteRenderer* AxisAirSpriteRenderer = nullptr;
  SpriteRenderer* AlliedNavySpriteRenderer = nullptr;
  SpriteRenderer* AxisNavySpriteRenderer = nullptr;
  SpriteRenderer* AlliedSupplyOverlaySpriteRenderer = nullptr;
  SpriteRenderer* AxisSupplyOverlaySpriteRenderer = nullptr;

  // The terrain record, or the table's record for the terrain id when none is linked.
  const TerrainType* TerrainOrFallback() const;
};

}  // namespace ironstrait

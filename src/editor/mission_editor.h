#pragma once
// The mission editor: a mode of the game screen in which a player builds a custom mission on
// the world map. One controller on the object "MissionEditor": its state (the world map's
// locations and which of them the mission includes, the objectives, its own unit tables and
// their arrival months), its references to the controls of its layout, the tabs, base
// selection with the base information text, the alert line, the mission-wide settings, the
// map extent, base settings, occupation presets and diplomacy. The unit commands and the
// mission file build on this class; where the shell's steps call into them, it goes through
// the hooks below, so the shell runs on its own.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/mission_file.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class AircraftType;
class Division;
class Location;
class Squadron;
class TaskForce;
class Unit;

class MissionEditor : public Component {
 public:
  // Set by the menu before the game screen loads.
  static inline bool MissionEditorEnabled = false;
  static inline std::string MissionSaveFileString;
  static void ResetStatics() {
    MissionEditorEnabled = false;
    MissionSaveFileString.clear();
  }

  static constexpr int MISSIONEDITOR_MOVE = 100;
  static constexpr int MISSIONEDITOR_DELETE = 101;
  static constexpr int MISSIONEDITOR_SELECTMAPCENTRE = 102;
  static constexpr int MISSIONEDITOR_DUPLICATE = 103;
  static constexpr int TAB_INFO = 0;
  static constexpr int TAB_GROUND = 1;
  static constexpr int TAB_AIR = 2;
  static constexpr int TAB_SEA = 3;
  static constexpr int TAB_MAP = 4;
  static constexpr int TAB_OBJECTIVES = 5;
  static constexpr int EITHER_TEAM = -1;
  static constexpr float ALERT_SECONDS = 2.5f;
  static constexpr int TABLE_SLOTS = 4000;

  // Computer aggression (percent) and base industry by dropdown entry.
  static constexpr std::array<int, 6> AGGRESSION_LOOKUP{20, 80, 160, 300, 500, 1500};
  static constexpr std::array<int, 7> INDUSTRY_LOOKUP{0, 100, 250, 500, 800, 1200, 2000};

  // --- state ---
  int DateInt = 600;
  int MinYear = 1936;
  int MaxYear = 1945;
  std::vector<Location*> location;
  std::vector<bool> locationEnabled;
  std::vector<int> locationIndexInCampaign;
  Location* MapCentre = nullptr;
  int mode = 0;  // UIManager::MODE_DEFAULT
  int tab = TAB_INFO;
  int currentOrder = MISSIONEDITOR_MOVE;
  Location* SelectedBase = nullptr;
  int SelectedUnits = 0;
  std::vector<Toggle*> ItemToggle = std::vector<Toggle*>(TABLE_SLOTS, nullptr);
  // The editor's own unit tables; an empty slot is null and a unit's Index is its slot.
  // The units live in the registry's arena like every unit, so the ships and carriers that
  // point at one never dangle when its slot is emptied.
  std::vector<Division*> dvn;
  std::vector<Squadron*> sqn;
  std::vector<TaskForce*> tf;
  // Arrival month of each slot's unit; not later than DateInt means present at the start.
  // The month belongs to the slot, not to the unit in it.
  std::vector<int> DivisionArrivalDate = std::vector<int>(TABLE_SLOTS, 0);
  std::vector<int> SquadronArrivalDate = std::vector<int>(TABLE_SLOTS, 0);
  std::vector<int> TaskForceArrivalDate = std::vector<int>(TABLE_SLOTS, 0);
  std::array<int, 2> DivisionsAtSelectedLocation{};
  std::array<int, 2> SquadronsAtSelectedLocation{};
  std::array<int, 2> TaskForcesAtSelectedLocation{};
  std::vector<Location*> AxisMandatory;
  std::vector<Location*> AxisOptional;
  std::vector<Location*> AlliedMandatory;
  std::vector<Location*> AlliedOptional;
  int AxisOptionalsRequired = 1;
  int AlliedOptionalsRequired = 1;
  std::array<bool, 2> AllowNavalMoves{true, true};
  Unit* SelectedUnit = nullptr;
  std::vector<const AircraftType*> SqnAcTypeDropdownList;
  float AlertTransparency = 0;
  // Axis player, Allied player, Axis computer, Allied computer.
  std::array<Colour, 4> TeamColour{Colour{0.78f, 0.21f, 0.18f, 1}, Colour{0.18f, 0.37f, 0.70f, 1},
                                   Colour{0.62f, 0.30f, 0.26f, 1}, Colour{0.32f, 0.44f, 0.62f, 1}};
  int YearClicks = 0;
  // The flag picture of each nation, by nation number, for the nation dropdowns' entries
  // (taken from the unit-list entry template); a nation past its end shows no flag.
  std::vector<std::string> FlagSprites;
  std::string NationFlagSprite(int n) const {
    return n >= 0 && n < static_cast<int>(FlagSprites.size()) ? FlagSprites[size_t(n)] : "";
  }

  // What the markers show of each location, as the last UpdateLocations left it: the
  // division counts and whether squadrons and task forces of each side stand there.
  struct MarkerForces {
    bool Included = false;
    std::array<int, 2> Divisions{};
    std::array<bool, 2> Air{};
    std::array<bool, 2> Naval{};
  };
  std::vector<MarkerForces> Markers;

  // --- the screen's elements, bound from the layout ---
  std::vector<SceneObject*> disabledObjects;
  SceneObject* WorldMapCampaignTransform = nullptr;
  std::vector<SceneObject*> CampaignMapObjects;
  SceneObject* TutorialCanvas = nullptr;
  Label* SelectedText = nullptr;
  Label* GroundTabText = nullptr;
  Label* AirTabText = nullptr;
  Label* SeaTabText = nullptr;
  Label* InfoText = nullptr;
  SceneObject* InfoTextObject = nullptr;
  SceneObject* OverviewScreen = nullptr;
  SceneObject* MapOptionsObject = nullptr;
  SceneObject* UnitListPanel = nullptr;
  SceneObject* OnScreenButtons = nullptr;
  Label* OrderText = nullptr;
  Label* AlertText = nullptr;
  SceneObject* DivisionItem = nullptr;
  SceneObject* SquadronItem = nullptr;
  SceneObject* TaskForceItem = nullptr;
  Dropdown* NationDropdown = nullptr;
  Slider* MapRadiusSlider = nullptr;
  Dropdown* BaseNationDropdown = nullptr;
  Dropdown* YearDropdown = nullptr;
  Dropdown* MonthDropdown = nullptr;
  SceneObject* UnitDetailsPanel = nullptr;
  TextField* MissionNameField = nullptr;
  SceneObject* UnitListItemGridTransform = nullptr;
  SceneObject* NewUnitParent = nullptr;
  SceneObject* TabButtonParent = nullptr;
  SceneObject* LocationParent = nullptr;

  // Mission settings.
  Dropdown* VictoryYearDropdown = nullptr;
  Dropdown* VictoryMonthDropdown = nullptr;
  Dropdown* DefendingTeamDropdown = nullptr;
  Slider* TurnLengthSlider = nullptr;
  Label* TurnLengthText = nullptr;
  Dropdown* AlliedAggressionDropdown = nullptr;
  Dropdown* AxisAggressionDropdown = nullptr;
  Dropdown* AlliedIndustryDropdown = nullptr;
  Dropdown* AxisIndustryDropdown = nullptr;
  Dropdown* AlliedNavalDropdown = nullptr;
  Dropdown* AxisNavalDropdown = nullptr;
  Dropdown* RandomReinforcementsDropdown = nullptr;
  Dropdown* NuclearWeaponsDropdown = nullptr;
  Dropdown* HistoricalEventsDropdown = nullptr;
  TextField* AlliedCasualtyTargetText = nullptr;
  TextField* AxisCasualtyTargetText = nullptr;
  TextField* AlliedIndustryTargetText = nullptr;
  TextField* AxisIndustryTargetText = nullptr;
  TextField* MissionDescriptionField = nullptr;
  Slider* ArrivalDateSlider = nullptr;

  // Base settings, objectives and diplomacy.
  Dropdown* BaseIncludedDropdown = nullptr;
  Dropdown* BaseSideDropdown = nullptr;
  Dropdown* BaseSupplyDropdown = nullptr;
  Dropdown* BaseAlliedObjDropdown = nullptr;
  Dropdown* BaseAxisObjDropdown = nullptr;
  Dropdown* AlliedGuerrillaDropdown = nullptr;
  Dropdown* AxisGuerrillaDropdown = nullptr;
  // Each base control's label, shown and hidden with it.
  SceneObject* BaseSideDropdownLabel = nullptr;
  SceneObject* BaseSupplyDropdownLabel = nullptr;
  SceneObject* BaseNationDropdownLabel = nullptr;
  SceneObject* BaseAlliedObjDropdownLabel = nullptr;
  SceneObject* BaseAxisObjDropdownLabel = nullptr;
  SceneObject* AlliedGuerrillaDropdownLabel = nullptr;
  SceneObject* AxisGuerrillaDropdownLabel = nullptr;
  Dropdown* AlliedOptionalsRequiredDropdown = nullptr;
  Dropdown* AxisOptionalsRequiredDropdown = nullptr;
  Dropdown* BulkSetNationDropdown = nullptr;
  SceneObject* DiplomacyPopup = nullptr;
  Label* DiplomacyList = nullptr;
  Dropdown* DiplomacyNationDropdown = nullptr;
  Dropdown* DiplomacyStatusDropdown = nullptr;

  // What the program around the editor gives it.
  struct Links {
    Scene* scene = nullptr;
    // The world map's object, with its child "Locations" holding every place.
    SceneObject* worldMap = nullptr;
    // The campaign maps of the scene, hidden while the editor runs.
    std::vector<SceneObject*> campaignMaps;
    // Objects of the game screen the editor hides.
    std::vector<SceneObject*> disabled;
    SceneObject* tutorialCanvas = nullptr;
  };
  // What leaving does (the program loads the menu).
  std::function<void()> OnReturnToMenu;

  // Hooks into the unit commands and the mission file; unset ones are skipped.
  std::function<void()> SetupUnitDropdownHook;
  std::function<void()> SetupUnitListHook;
  std::function<void(Location*)> MoveTickedUnitsHook;
  std::function<void(const std::string&)> LoadMissionHook;

  // Binds the layout's controls and does the creation-time set-up; false when the editor is
  // not enabled (its object is then hidden). Missing references are logged and listed.
  bool Create(const Links& links, const Layout& layout);
  // Binds every object of the layout the editor uses, as Create and BindUnitControls bind them,
  // without the creation-time set-up: what the layout lacks is then in the layout's Misses.
  void BindLayout(Scene& scene, const Layout& layout);
  void Start() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MissionEditor>(); }
  ~MissionEditor() override;
  MissionEditor();
  const std::vector<std::string>& MissingReferences() const { return missing_; }

  // --- the shell ---
  void TabInfo();
  void TabGround();
  void TabAir();
  void TabSea();
  void TabMap();
  void TabObjectives();
  void SelectBase(Location* NewBase);
  void SetupTabText(Location* base);
  void PostAlert(const std::string& Message);
  static std::string GenerateRandomMissionName();
  void ReturnToMenu();
  // The step of the frame: the alert's fade.
  void AlertStep(float dt);
  // Calls into the unit commands and the mission file.
  void SetupUnitDropdown();
  void SetupUnitList();
  void LoadMission(const std::string& text);

  // --- mission settings ---
  void UpdateDate();
  void SetTurnLength();
  void SetAllowNavalMoves();
  void ClickYear();
  void SetupYearOptions(int minYear, int maxYear);
  void UpdateWeather();
  static int GetMonthDropdownValueFromDateInt(int d, int itemCount);
  static int GetYearDropdownValueFromDateInt(int d, int minYear, int itemCount);
  void SetupNationDropdown(Dropdown* dropdown, bool Land, bool Air, bool Sea, bool Base,
                           int AllowedTeams);
  static int GetNationIndexInDropdown(const Dropdown* dropdown, int nationality);
  static int GetSelectedDropdownNation(const Dropdown* dropdown);
  int GetSelectedNation() const { return GetSelectedDropdownNation(NationDropdown); }

  // --- map extent, base settings, objectives, occupation and diplomacy ---
  void UpdateMapBounds();
  void UpdateLocations();
  void UpdateBaseOwnership();
  void SetupOptionalObjectiveDropdowns();
  void SetOptionalsRequired();
  void BulkSetAlliedOccupied();
  void BulkSetAxisOccupied();
  void Set1941Occupations();
  void Set1942Occupations();
  void ShowDiplomacyPopup();
  void HideDiplomacyPopup();
  void SelectNationToEditDiplomacy();
  void SetDiplomacyLevel();
  void SetupDiplomacyList();
  static std::string GetDiplomacyDescription(int j);
  static int GuerrillaRateToDropdownValue(float r);
  static int DropdownValueToGuerrillaRate(int v);
  Location* GetLocationByName(const std::string& name) const;
  // The 48 places the Axis holds in the 1942 preset, in the order they are applied.
  static const std::vector<std::string>& Axis1942Places();

  // --- units, details and ships ---
  // The mission as the file holds it, from the editor's state and controls; and a read
  // mission put back into them.
  MissionContent Content() const;
  void TakeContent(MissionContent&& m);
  // Wires the shell's hooks to the unit commands and the mission file.
  void UseUnitCommands();
  Dropdown* UnitDropdown = nullptr;
  // The add button, the order buttons and the random fills.
  void AddUnit();
  void AddOrder(int order);
  void AddRandomLandUnits();
  void AddRandomAirUnits();
  void AddRandomNavalUnits();
  // The ticked slots of the current tab's list.
  std::vector<int> TickedSlots() const;
  // The save button. A mission of the same name is replaced only when the button is pressed
  // again after the question; a failed write keeps the editor open with its work.
  MissionFile::WriteResult SaveGame();
  // The path the player was asked about.
  std::string PendingOverwrite;
  // Binds the unit list, the add, order, random and save buttons and the unit-details panel
  // from the layout; entries and ship rows are made in `scene`.
  void BindUnitControls(Scene& scene, const Layout& layout);
  // Rebuilds the current tab's unit list (the list hook).
  void RefreshUnitList();
  void ShowUnitListHint(const std::string& text);
  void ShowExcludedNotice(const std::string& text);
  void UpdateSelected();
  // The unit-details panel.
  void OpenUnitDetails(Unit* target);
  void CloseUnitDetails();
  // Escape: closes the unit-details panel, else leaves order mode (the ticks stay).
  void Back();
  TextField* UnitNameField = nullptr;
  Slider* UnitXPSlider = nullptr;
  Label* UnitXPLabel = nullptr;
  Dropdown* UnitDetailsNationDropdown = nullptr;
  Label* ArrivalDateLabel = nullptr;
  TextField* ArrivalMessageTextbox = nullptr;
  SceneObject* UnitDetailsDivisionPanel = nullptr;
  Dropdown* DvnTypeDropdown = nullptr;
  TextField* DivisionMenField = nullptr;
  TextField* DivisionVehiclesField = nullptr;
  TextField* DivisionGunsField = nullptr;
  Slider* DivisionEntrenchmentSlider = nullptr;
  Label* DivisionEntrenchmentLabel = nullptr;
  Slider* DivisionMoraleSlider = nullptr;
  Label* DivisionMoraleLabel = nullptr;
  Toggle* DivisionAIStaticToggle = nullptr;
  SceneObject* UnitDetailsSquadronPanel = nullptr;
  Dropdown* SqnAcTypeDropdown = nullptr;
  Slider* SquadronStrengthSlider = nullptr;
  Label* SqnStrengthLabel = nullptr;
  SceneObject* UnitDetailsTaskforcePanel = nullptr;
  SceneObject* ShipItemParent = nullptr;
  SceneObject* ShipRowTemplate = nullptr;
  SceneObject* AddShipRowTemplate = nullptr;
  Scene* UnitScene = nullptr;
  // The line in the empty unit list that says why it is empty.
  SceneObject* UnitListHint = nullptr;
  Label* UnitListHintText = nullptr;
  // The hint for the list of `tab` at `base` with `entries` listed, "" for none.
  static std::string UnitListHintFor(int tab, const Location* base, int entries);
  // The line beside the unit list (not in it, so that the entries keep the list's room) that
  // says the selected base is left out of the mission, whose file keeps no units of an
  // excluded base.
  static constexpr const char* EXCLUDED_NOTICE = "Not in the mission: its units are left out";
  SceneObject* ExcludedNotice = nullptr;
  Label* ExcludedNoticeText = nullptr;
  // The notice on the unit tab `tab` at `base`, "" for none.
  static std::string ExcludedNoticeFor(int tab, const Location* base, bool included);

  // --- end of units, details and ships ---

 private:
  void BindControls(const Layout& layout);
  void SetupBaseControls(Location* base);
  void BulkSetOccupied(int team);
  void SetupUnitTab(int newTab, bool land, bool air, bool sea);
  void ApplyTabPanels(bool tabButtons, bool overview, bool unitList, bool infoText, bool newUnit,
                      bool mapOptions);
  std::string ForcesBlock(int team, int men, int tanks, int guns, int aircraft, int ships) const;

  Links links_;
  std::vector<std::string> missing_;
  float gridPaddingTop_ = -1;  // the unit list's own top padding (read at first use)
  bool created_ = false;
};

}  // namespace ironstrait

/*
 * Runs the mission editor's screen: it ties the layout's controls to operations, prepares the
 * world map and empty unit tables, switches tabs, and shows the selected base's settings and
 * forces. Create has to succeed before Start and Update do anything. Much of the control flow
 * meets in SelectBase, which the tabs call to refresh the screen and which also carries out a
 * pending order. SelectedBase, tab, mode and currentOrder are the state these steps share, while
 * location, locationEnabled, locationIndexInCampaign and Markers run parallel by index. Controls
 * are mostly filled silently, because their listeners write back to the mission.
 */
#include "editor/mission_editor.h"

#include <algorithm>

#include "engine/campaign_object.h"
#include "frontend/screen_rotation.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/division.h"
#include "world/game_limits.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// This and the helpers below let null through, since any control the layout lacks is a null field.
void Show(SceneObject* o) {
  if (o) o->SetActive(true);
}
void Hide(SceneObject* o) {
  if (o) o->SetActive(false);
}
void SetShown(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Passing null on allows calls such as Hide(ObjectOf(OrderText)) when the control was not found.
SceneObject* ObjectOf(Component* c) { return c ? c->Owner() : nullptr; }
std::string Text(int key) { return LocalisationManager::GetString(key); }

// GenerateRandomMissionName repeats the sizes 30 and 40 as plain numbers, so a change in the
// length of either list has to be made there as well.
const char* const ADJECTIVES[30] = {
    "Cold",   "Swift",    "Fast",     "Iron",     "Bronze",   "Titanium", "Steel",   "Lead",
    "Broken", "Decisive", "Powerful", "Hot",      "Red",      "Blue",     "Green",   "Black",
    "Wild",   "Western",  "Eastern",  "Southern", "Northern", "Close",    "Distant", "Agile",
    "Strong", "Nimble",   "Prime",    "Fierce",   "Mighty",   "Active"};
const char* const NOUNS[40] = {
    "Fire",      "Hand",    "Wing",      "Tiger",  "Sea",     "Ocean",   "Jungle",  "Mountain",
    "Blaze",     "Force",   "Lion",      "Jaguar", "Snake",   "Eagle",   "Sword",   "Axe",
    "Shield",    "Blade",   "Armor",     "Fleet",  "Saviour", "Archer",  "Claw",    "Hawk",
    "Swordsman", "Bayonet", "Spirit",    "Canyon", "Wind",    "Warrior", "Oak",     "Cedar",
    "Wave",      "Storm",   "Lightning", "Smoke",  "Ashes",   "Jackal",  "Vulture", "Shark"};

}  // namespace

// The tables start at full length with empty slots, which is why each loop over them tests the
// slot before using it.
MissionEditor::MissionEditor()
    : dvn(static_cast<size_t>(TABLE_SLOTS)),
      sqn(static_cast<size_t>(TABLE_SLOTS)),
      tf(static_cast<size_t>(TABLE_SLOTS)) {}

MissionEditor::~MissionEditor() = default;

// Looks up each control by name and attaches the listeners. A name the layout lacks leaves its
// field null and is logged, and the editor carries on without that control; this is why fields are
// tested before use throughout.
void MissionEditor::BindControls(const Layout& layout) {
  // Cleared first, so that binding another layout reports only what that one lacks.
  missing_.clear();
  auto object = [&](SceneObject*& field, const char* name) {
    field = layout.FindObject(name);
    if (!field) missing_.push_back(name);
  };
  // The component type is taken from the field's own declaration, so a Slider pointer looks for a
  // Slider under that name.
  auto find = [&](auto*& field, const char* name) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
    field = layout.Find<T>(name);
    if (!field) missing_.push_back(name);
  };
  find(SelectedText, "SelectedText");
  find(GroundTabText, "GroundTabText");
  find(AirTabText, "AirTabText");
  find(SeaTabText, "SeaTabText");
  find(InfoText, "InfoText");
  object(InfoTextObject, "InfoTextObject");
  object(OverviewScreen, "OverviewScreen");
  object(MapOptionsObject, "MapOptionsObject");
  object(UnitListPanel, "UnitListPanel");
  object(OnScreenButtons, "OnScreenButtons");
  find(OrderText, "OrderText");
  find(AlertText, "AlertText");
  if (AlertText) AlertText->backing = ALERT_BACKING;  // it reads over any part of the map
  object(DivisionItem, "DivisionItem");
  object(SquadronItem, "SquadronItem");
  object(TaskForceItem, "TaskForceItem");
  find(NationDropdown, "NationDropdown");
  find(MapRadiusSlider, "MapRadiusSlider");
  find(BaseNationDropdown, "BaseNationDropdown");
  find(YearDropdown, "YearDropdown");
  find(MonthDropdown, "MonthDropdown");
  object(UnitDetailsPanel, "UnitDetailsPanel");
  find(MissionNameField, "MissionNameField");

  find(VictoryYearDropdown, "VictoryYearDropdown");
  find(VictoryMonthDropdown, "VictoryMonthDropdown");
  find(DefendingTeamDropdown, "DefendingTeamDropdown");
  find(TurnLengthSlider, "TurnLengthSlider");
  find(TurnLengthText, "TurnLengthText");
  find(AlliedAggressionDropdown, "AlliedAggressionDropdown");
  find(AxisAggressionDropdown, "AxisAggressionDropdown");
  find(AlliedIndustryDropdown, "AlliedIndustryDropdown");
  find(AxisIndustryDropdown, "AxisIndustryDropdown");
  find(AlliedNavalDropdown, "AlliedNavalDropdown");
  find(AxisNavalDropdown, "AxisNavalDropdown");
  find(RandomReinforcementsDropdown, "RandomReinforcementsDropdown");
  find(NuclearWeaponsDropdown, "NuclearWeaponsDropdown");
  find(HistoricalEventsDropdown, "HistoricalEventsDropdown");
  find(AlliedCasualtyTargetText, "AlliedCasualtyTargetText");
  find(AxisCasualtyTargetText, "AxisCasualtyTargetText");
  find(AlliedIndustryTargetText, "AlliedIndustryTargetText");
  find(AxisIndustryTargetText, "AxisIndustryTargetText");
  find(MissionDescriptionField, "MissionDescriptionField");
  find(ArrivalDateSlider, "ArrivalDateSlider");

  find(BaseIncludedDropdown, "BaseIncludedDropdown");
  find(BaseSideDropdown, "BaseSideDropdown");
  find(BaseSupplyDropdown, "BaseSupplyDropdown");
  find(BaseAlliedObjDropdown, "BaseAlliedObjDropdown");
  find(BaseAxisObjDropdown, "BaseAxisObjDropdown");
  find(AlliedGuerrillaDropdown, "AlliedGuerrillaDropdown");
  find(AxisGuerrillaDropdown, "AxisGuerrillaDropdown");
  object(BaseSideDropdownLabel, "BaseSideDropdownLabel");
  object(BaseSupplyDropdownLabel, "BaseSupplyDropdownLabel");
  object(BaseNationDropdownLabel, "BaseNationDropdownLabel");
  object(BaseAlliedObjDropdownLabel, "BaseAlliedObjDropdownLabel");
  object(BaseAxisObjDropdownLabel, "BaseAxisObjDropdownLabel");
  object(AlliedGuerrillaDropdownLabel, "AlliedGuerrillaDropdownLabel");
  object(AxisGuerrillaDropdownLabel, "AxisGuerrillaDropdownLabel");
  find(AlliedOptionalsRequiredDropdown, "AlliedOptionalsRequiredDropdown");
  find(AxisOptionalsRequiredDropdown, "AxisOptionalsRequiredDropdown");
  find(BulkSetNationDropdown, "BulkSetNationDropdown");
  object(DiplomacyPopup, "DiplomacyPopup");
  find(DiplomacyList, "DiplomacyList");
  find(DiplomacyNationDropdown, "DiplomacyNationDropdown");
  find(DiplomacyStatusDropdown, "DiplomacyStatusDropdown");
  for (const std::string& m : missing_)
    Log::Warning("Layout " + layout.File() + ": the mission editor has no \"" + m + "\"");

  // The controls. Which control calls which operation is the layout's business; these are
  // the editor's own.
  auto click = [&](const char* name, std::function<void()> f) {
    // Unlike the fields above, a button that is absent is skipped without being recorded in
    // missing_.
    if (SceneObject* o = layout.FindObject(name))
      if (Button* b = o->GetComponent<Button>()) b->onClick.AddListener(std::move(f));
  };
  click("InfoTabButton", [this] { TabInfo(); });
  click("GroundTabButton", [this] { TabGround(); });
  click("AirTabButton", [this] { TabAir(); });
  click("SeaTabButton", [this] { TabSea(); });
  click("MapTabButton", [this] { TabMap(); });
  click("ObjectivesTabButton", [this] { TabObjectives(); });
  click("EditorMenuButton", [this] { ReturnToMenu(); });
  click("MapCentreButton", [this] {
    // The map-centre order waits for the next base clicked.
    currentOrder = MISSIONEDITOR_SELECTMAPCENTRE;
    mode = UIManager::MODE_ORDER;
    if (OrderText) {
      OrderText->text = "Select a base...";
      Show(OrderText->Owner());
    }
  });
  click("BulkAlliedButton", [this] { BulkSetAlliedOccupied(); });
  click("BulkAxisButton", [this] { BulkSetAxisOccupied(); });
  click("Occupations1941Button", [this] { Set1941Occupations(); });
  click("Occupations1942Button", [this] { Set1942Occupations(); });
  click("DiplomacyButton", [this] { ShowDiplomacyPopup(); });
  click("DiplomacyCloseButton", [this] { HideDiplomacyPopup(); });
  click("YearLabel", [this] { ClickYear(); });
  // The new value passed by the control is dropped; the operation reads the controls again itself.
  // That lets several controls share one operation.
  auto changed = [&](Dropdown* d, std::function<void()> f) {
    if (d) d->onValueChanged.AddListener([f = std::move(f)](int) { f(); });
  };
  for (Dropdown* d : {YearDropdown, MonthDropdown, VictoryYearDropdown, VictoryMonthDropdown})
    changed(d, [this] { UpdateDate(); });
  for (Dropdown* d : {AlliedNavalDropdown, AxisNavalDropdown})
    changed(d, [this] { SetAllowNavalMoves(); });
  // These controls share one operation because UpdateBaseOwnership stores all of the base's
  // settings together.
  for (Dropdown* d :
       {BaseIncludedDropdown, BaseSideDropdown, BaseSupplyDropdown, BaseNationDropdown,
        BaseAlliedObjDropdown, BaseAxisObjDropdown, AlliedGuerrillaDropdown, AxisGuerrillaDropdown})
    changed(d, [this] { UpdateBaseOwnership(); });
  for (Dropdown* d : {AlliedOptionalsRequiredDropdown, AxisOptionalsRequiredDropdown})
    changed(d, [this] { SetOptionalsRequired(); });
  changed(DiplomacyNationDropdown, [this] { SelectNationToEditDiplomacy(); });
  changed(DiplomacyStatusDropdown, [this] { SetDiplomacyLevel(); });
  if (MapRadiusSlider)
    MapRadiusSlider->onValueChanged.AddListener([this](float) { UpdateMapBounds(); });
  if (TurnLengthSlider)
    TurnLengthSlider->onValueChanged.AddListener([this](float) { SetTurnLength(); });
}

// Binds the general controls and then the unit ones. Create calls BindControls alone.
void MissionEditor::BindLayout(Scene& scene, const Layout& layout) {
  BindControls(layout);
  BindUnitControls(scene, layout);
}

// Prepares the editor in a fixed order: controls first, then tables, map and places, and the date
// last. Returns false when the editor is switched off; its own object is then hidden and the rest
// of the setup is skipped.
bool MissionEditor::Create(const Links& links, const Layout& layout) {
  links_ = links;
  if (!MissionEditorEnabled) {
    Hide(Owner());
    return false;
  }
  BindControls(layout);
  disabledObjects = links.disabled;
  TutorialCanvas = links.tutorialCanvas;
  WorldMapCampaignTransform = links.worldMap;
  CampaignMapObjects = links.campaignMaps;
  for (SceneObject* o : disabledObjects) Hide(o);
  Hide(TutorialCanvas);

  // Clearing before resizing matters on a repeated call: resizing alone would keep units from the
  // previous session in their slots.
  dvn.clear();
  sqn.clear();
  tf.clear();
  dvn.resize(static_cast<size_t>(TABLE_SLOTS));
  sqn.resize(static_cast<size_t>(TABLE_SLOTS));
  tf.resize(static_cast<size_t>(TABLE_SLOTS));

  // The flags are the game's own, as its list entries show them: the division entry's
  // template carries them when the layout gives it some, else the game's set.
  FlagSprites = UnitMenuItem::NationFlags();
  if (const UnitMenuItem* templ =
          DivisionItem ? DivisionItem->GetComponent<UnitMenuItem>() : nullptr;
      templ && !templ->Background.empty())
    FlagSprites = templ->Background;

  UnitListItemGridTransform = UnitListPanel ? UnitListPanel->FindDescendant("ItemGrid") : nullptr;
  // The panel around the nation dropdown is kept, so ApplyTabPanels can show or hide all the
  // new-unit controls together.
  NewUnitParent = NationDropdown ? NationDropdown->Owner()->Parent() : nullptr;
  TabButtonParent = nullptr;
  // The row of tabs is found two levels above the ground tab's text. A layout that nests this text
  // differently would make ApplyTabPanels switch the wrong object.
  if (SceneObject* t = ObjectOf(GroundTabText))
    if (SceneObject* p = t->Parent()) TabButtonParent = p->Parent();

  if (MissionNameField) MissionNameField->SetTextWithoutNotify(GenerateRandomMissionName());

  for (SceneObject* o : CampaignMapObjects) Hide(o);
  if (links.scene)
    for (const auto& o : links.scene->Root().Children())
      if (o->GetComponent<CampaignObject>()) Hide(o.get());
  // Shown only after the campaign maps have been hidden, so the world map ends up visible even if
  // it was among them.
  Show(WorldMapCampaignTransform);

  LocationParent =
      WorldMapCampaignTransform ? WorldMapCampaignTransform->FindChild("Locations") : nullptr;
  // Only direct children that carry a Location are taken, and their order in the scene sets the
  // index used from here on.
  location.clear();
  if (LocationParent)
    for (const auto& child : LocationParent->Children())
      if (Location* l = child->GetComponent<Location>()) location.push_back(l);
  // The parallel arrays must have their full length before UpdateMapBounds below, which writes
  // locationEnabled by index.
  locationEnabled.assign(location.size(), true);
  locationIndexInCampaign.assign(location.size(), -1);
  Markers.assign(location.size(), MarkerForces{});
  for (size_t i = 0; i < location.size(); i++) {
    Location* l = location[i];
    // No game-screen controller and no unit registry: the editor keeps its own units.
    l->Initialise(nullptr);
    l->AxisPlayerColor = TeamColour[0];
    l->AlliedPlayerColor = TeamColour[1];
    l->AxisAIColor = TeamColour[2];
    l->AlliedAIColor = TeamColour[3];
    // The index must equal the position in location. UpdateLocations and UpdateBaseOwnership check
    // both, and ignore a place for which they disagree.
    l->LocationManagerIndex = static_cast<int>(i);
  }

  // The first place serves as centre until the map-centre order picks another one.
  MapCentre = location.empty() ? nullptr : location.front();
  if (MapRadiusSlider) {
    // UpdateMapBounds squares these values into the radius. The starting value is set silently
    // because that method is called just below anyway.
    MapRadiusSlider->SetBounds(100, 4000);
    MapRadiusSlider->SetValueWithoutNotify(1000);
  }
  UpdateMapBounds();
  SetupNationDropdown(BaseNationDropdown, true, true, true, true, EITHER_TEAM);
  // Resets the shared table, so changes to diplomacy from an earlier session do not carry over.
  Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
  // The year options must exist before an entry can be chosen. The 5 and 11 that follow are
  // positions in the lists, not a year or a month number.
  SetupYearOptions(MinYear, MaxYear);
  if (YearDropdown) YearDropdown->SetValue(5);
  if (MonthDropdown) MonthDropdown->SetValue(11);
  // The dropdowns' listeners run UpdateDate; without them (no layout) it runs here.
  UpdateDate();
  SetTurnLength();
  // Set only once everything above is in place, because Start and Update take it as leave to run.
  created_ = true;
  return true;
}

// Brings the screen into its opening state, then loads a mission if one was handed over as text.
// Does nothing if Create returned false beforehand.
void MissionEditor::Start() {
  if (!created_) return;
  TabInfo();
  SelectBase(nullptr);
  // The layout of the orientation in force, from the manager on the editor's own object.
  if (Owner())
    if (auto* rotation = Owner()->GetComponent<ScreenRotationManager>())
      rotation->ChangeOrientation();
  Hide(UnitDetailsPanel);
  UnitManager::ResetWarships();
  // Loading can change inclusion, units and dates, so the place numbering and the date are worked
  // out again afterwards. An empty string means a new mission.
  if (!MissionSaveFileString.empty()) {
    LoadMission(MissionSaveFileString);
    UpdateLocations();
    UpdateDate();
  }
  // Comes last, so the objectives screen is what the user first sees, whatever the steps above
  // displayed.
  TabObjectives();
}

void MissionEditor::Update() {
  if (!created_) return;
  AlertStep(Scene::FrameDeltaTime());
}

// This and the next two methods only pass the call on to a hook. With no hook set nothing happens,
// so the hooks must be in place before a tab is opened or a mission loaded.
void MissionEditor::SetupUnitDropdown() {
  if (SetupUnitDropdownHook) SetupUnitDropdownHook();
}
void MissionEditor::SetupUnitList() {
  if (SetupUnitListHook) SetupUnitListHook();
}
void MissionEditor::LoadMission(const std::string& text) {
  if (LoadMissionHook) LoadMissionHook(text);
}

// --- tabs ---

void MissionEditor::ApplyTabPanels(bool tabButtons, bool overview, bool unitList, bool infoText,
                                   bool newUnit, bool mapOptions) {
  // Each call settles all six panels, so nothing from the previous tab stays open.
  SetShown(TabButtonParent, tabButtons);
  SetShown(OverviewScreen, overview);
  SetShown(UnitListPanel, unitList);
  SetShown(InfoTextObject, infoText);
  SetShown(NewUnitParent, newUnit);
  SetShown(MapOptionsObject, mapOptions);
}

// Selects the same base again purely to refresh the screen. The tab must be set first: SelectBase
// calls TabInfo while the map or objectives tab is current, and the two would otherwise call each
// other without end.
void MissionEditor::TabInfo() {
  tab = TAB_INFO;
  ApplyTabPanels(true, false, false, true, false, false);
  SelectBase(SelectedBase);
}

// Shared by the three unit tabs; the flags choose which nations the dropdown offers.
void MissionEditor::SetupUnitTab(int newTab, bool land, bool air, bool sea) {
  tab = newTab;
  ApplyTabPanels(true, false, true, false, true, false);
  SetupNationDropdown(NationDropdown, land, air, sea, false, EITHER_TEAM);
  // Without a base the nation chosen stays as it was.
  if (SelectedBase && NationDropdown)
    NationDropdown->SetValueWithoutNotify(
        GetNationIndexInDropdown(NationDropdown, SelectedBase->Nationality));
  // Needed here because SelectBase below is given the base already selected, sees no change of
  // nation and so does not refresh the unit dropdown itself.
  SetupUnitDropdown();
  SelectBase(SelectedBase);
}

void MissionEditor::TabGround() { SetupUnitTab(TAB_GROUND, true, false, false); }
void MissionEditor::TabAir() { SetupUnitTab(TAB_AIR, false, true, false); }
void MissionEditor::TabSea() { SetupUnitTab(TAB_SEA, false, false, true); }

// Drops the selection, as this tab concerns the whole map. It also hides the tab buttons; picking
// a base leads back to the information tab through SelectBase.
void MissionEditor::TabMap() {
  tab = TAB_MAP;
  ApplyTabPanels(false, false, false, false, false, true);
  SelectBase(nullptr);
  if (SelectedText) SelectedText->text = "Map Setup";
  SetupNationDropdown(BulkSetNationDropdown, false, false, false, true, EITHER_TEAM);
}

void MissionEditor::TabObjectives() {
  tab = TAB_OBJECTIVES;
  ApplyTabPanels(false, false, false, false, false, false);
  SelectBase(nullptr);
  if (SelectedText) SelectedText->text = "Objectives";
  // SelectBase hides the overview even when nothing is selected, so it has to be shown after that
  // call; asking for it in ApplyTabPanels would have no lasting effect.
  Show(OverviewScreen);
}

// --- base selection ---

void MissionEditor::SelectBase(Location* NewBase) {
  // Compared before SelectedBase is overwritten. It counts as a change when either base is null,
  // so the first base picked after none sets the nation dropdown too.
  const bool nationChanged =
      !(SelectedBase && NewBase && SelectedBase->Nationality == NewBase->Nationality);
  SelectedBase = NewBase;
  if (NewBase) {
    if (SelectedText) SelectedText->text = NewBase->Name;
    Hide(OverviewScreen);
    // A pending order takes the newly selected base as its target. Selecting nothing drops the
    // order, because mode is reset further down in both cases; currentOrder keeps its old value
    // and counts only while mode is MODE_ORDER.
    if (mode == UIManager::MODE_ORDER) {
      if (currentOrder == MISSIONEDITOR_MOVE) {
        if (MoveTickedUnitsHook) MoveTickedUnitsHook(NewBase);
      } else if (currentOrder == MISSIONEDITOR_SELECTMAPCENTRE) {
        // The new centre must be stored before the bounds are worked out. Doing so decides afresh
        // which places are included.
        MapCentre = NewBase;
        UpdateMapBounds();
      }
    }
    // This runs SelectBase a second time, one level deeper, with the base already stored above.
    // The nested call finishes before this one continues, and it stops there because the tab is by
    // then TAB_INFO.
    if (tab == TAB_MAP || tab == TAB_OBJECTIVES) TabInfo();
  } else {
    Hide(OverviewScreen);
    Hide(OnScreenButtons);
  }
  SetupTabText(NewBase);
  mode = UIManager::MODE_DEFAULT;
  Hide(ObjectOf(OrderText));
  if (NewBase) SetupBaseControls(NewBase);
  SetupUnitList();
  // Between two bases of the same nationality the nation dropdown is left alone, so a nation the
  // user picked by hand survives the move.
  if (nationChanged && NewBase) {
    if (NationDropdown)
      NationDropdown->SetValue(GetNationIndexInDropdown(NationDropdown, NewBase->Nationality));
    SetupUnitDropdown();
  }
  // Run at the end so that the markers also reflect units that a move order has just shifted.
  UpdateLocations();
}

// The counterpart of UpdateBaseOwnership: it copies the base's settings into the controls. Every
// value is set silently, since one notification would make that method store the half-filled
// controls, still showing the previous base in part, into the new one.
void MissionEditor::SetupBaseControls(Location* base) {
  if (BaseSideDropdown) BaseSideDropdown->SetValueWithoutNotify(base->Team);
  const int i = base->LocationManagerIndex;
  const bool included =
      i >= 0 && i < static_cast<int>(locationEnabled.size()) && locationEnabled[size_t(i)];
  // Entry 0 means included and 1 excluded, the reading UpdateBaseOwnership relies on.
  if (BaseIncludedDropdown) BaseIncludedDropdown->SetValueWithoutNotify(included ? 0 : 1);
  if (BaseSupplyDropdown) BaseSupplyDropdown->SetValueWithoutNotify(base->SupplyType);
  const bool land = !base->Ocean;
  if (land && BaseNationDropdown)
    BaseNationDropdown->SetValueWithoutNotify(
        GetNationIndexInDropdown(BaseNationDropdown, base->Nationality));
  // An ocean area keeps only the inclusion control visible. The hidden ones other than nation are
  // still filled, because changing the inclusion makes UpdateBaseOwnership read them all.
  for (Component* c : std::initializer_list<Component*>{
           BaseNationDropdown, BaseSupplyDropdown, BaseSideDropdown, AlliedGuerrillaDropdown,
           AxisGuerrillaDropdown, BaseAlliedObjDropdown, BaseAxisObjDropdown})
    SetShown(ObjectOf(c), land);
  for (SceneObject* o : {BaseNationDropdownLabel, BaseSupplyDropdownLabel, BaseSideDropdownLabel,
                         AlliedGuerrillaDropdownLabel, AxisGuerrillaDropdownLabel,
                         BaseAlliedObjDropdownLabel, BaseAxisObjDropdownLabel})
    SetShown(o, land);
  // Turns membership of a side's lists into the dropdown entry: 1 optional, 2 mandatory, 0
  // neither.
  auto objective = [base](const std::vector<Location*>& mandatory,
                          const std::vector<Location*>& optional) {
    auto in = [base](const std::vector<Location*>& v) {
      return std::find(v.begin(), v.end(), base) != v.end();
    };
    // Optional wins when a base is in both lists.
    if (in(optional)) return 1;
    if (in(mandatory)) return 2;
    return 0;
  };
  if (BaseAlliedObjDropdown)
    BaseAlliedObjDropdown->SetValueWithoutNotify(objective(AlliedMandatory, AlliedOptional));
  if (BaseAxisObjDropdown)
    BaseAxisObjDropdown->SetValueWithoutNotify(objective(AxisMandatory, AxisOptional));
  // A rate between two steps shows as the higher one, so 25 appears as entry 2, which stands for
  // 40.
  if (AlliedGuerrillaDropdown)
    AlliedGuerrillaDropdown->SetValueWithoutNotify(
        GuerrillaRateToDropdownValue(base->GuerrillaSpawnRate[Teams::ALLIED]));
  if (AxisGuerrillaDropdown)
    AxisGuerrillaDropdown->SetValueWithoutNotify(
        GuerrillaRateToDropdownValue(base->GuerrillaSpawnRate[Teams::AXIS]));
}

// --- the information text ---

std::string MissionEditor::ForcesBlock(int team, int men, int tanks, int guns, int aircraft,
                                       int ships) const {
  // Builds one side's paragraph from parts that each end in a two-character separator, and cuts
  // the last separator off at the end.
  std::string s =
      Teams::GetName(team) + " " + Text(LocalisationManager::TEXT_FORCES_PRESENT) + ":\n";
  s += Utilities::GroundStr(men, tanks, guns, 100);
  if (men > 0) s += ", ";
  if (aircraft > 0) s += Utilities::AirStr(aircraft, 100) + ", ";
  if (ships > 0) s += Utilities::SeaStr(ships, 100) + ", ";
  // Units can be present with no strength left, and then this word appears instead of numbers. Its
  // two spaces take the place of the separator, so the cut below removes them and not letters of
  // the word.
  if (men == 0 && aircraft == 0 && ships == 0) s += Text(LocalisationManager::TEXT_NONE) + "  ";
  s.erase(s.size() - 2);
  return s;
}

void MissionEditor::SetupTabText(Location* base) {
  using LM = LocalisationManager;
  // With no base the tab labels return to their plain form, without the star, and the information
  // text is emptied.
  if (!base) {
    if (GroundTabText) GroundTabText->text = Text(LM::TEXT_GROUND);
    if (AirTabText) AirTabText->text = Text(LM::TEXT_AIR);
    if (SeaTabText) SeaTabText->text = Text(LM::TEXT_SEA);
    if (InfoText) InfoText->text = "";
    return;
  }
  std::array<int, 2> men{}, tanks{}, guns{}, aircraft{}, ships{};
  // These counts are members rather than locals, so they outlive this call and must be zeroed
  // before counting or the previous base's units would be added in.
  DivisionsAtSelectedLocation = {0, 0};
  SquadronsAtSelectedLocation = {0, 0};
  TaskForcesAtSelectedLocation = {0, 0};
  // Every slot counts, whatever its arrival month.
  for (const auto& d : dvn) {
    if (!d || d->Location != base) continue;
    const size_t t = size_t(Teams::Slot(d->Team));
    DivisionsAtSelectedLocation[t]++;
    GameLimits::Sum(men[t], d->Strength);
    GameLimits::Sum(tanks[t], d->Armour);
    GameLimits::Sum(guns[t], d->Guns);
  }
  for (const auto& s : sqn) {
    if (!s || s->Location != base) continue;
    const size_t t = size_t(Teams::Slot(s->Team));
    SquadronsAtSelectedLocation[t]++;
    GameLimits::Sum(aircraft[t], s->Strength);
  }
  for (const auto& f : tf) {
    if (!f || f->Location != base) continue;
    const size_t t = size_t(Teams::Slot(f->Team));
    TaskForcesAtSelectedLocation[t]++;
    GameLimits::Sum(ships[t], f->TotalShipCount());
  }
  // The star marks a tab when either side has at least one unit of that kind at the base, even one
  // with no strength.
  auto mark = [](const std::array<int, 2>& n) { return n[0] + n[1] > 0 ? " *" : ""; };
  if (GroundTabText)
    GroundTabText->text = Text(LM::TEXT_GROUND) + mark(DivisionsAtSelectedLocation);
  if (AirTabText) AirTabText->text = Text(LM::TEXT_AIR) + mark(SquadronsAtSelectedLocation);
  if (SeaTabText) SeaTabText->text = Text(LM::TEXT_SEA) + mark(TaskForcesAtSelectedLocation);

  std::string s;
  // Size, damage and owner are given for land bases only; terrain and weather follow for ocean
  // areas as well.
  const bool land = !base->Ocean;
  if (land) {
    s += Text(LM::TEXT_BASE_SIZE) + " " + std::to_string(base->Size);
    if (base->Damage > 0)
      s += " (" + TextFormat::N0(base->Damage) + "% " + Text(LM::TEXT_DAMAGED) + ")";
    s += " - ";
    s += Text(LM::TEXT_CONTROLLED_BY) + " " + Teams::GetName(base->Team);
    s += "\n";
  }
  s += Text(LM::TEXT_LOCAL_TERRAIN) + ": " + base->TerrainOrFallback()->Name;
  if (land && base->SnowCovered) s += " (" + Text(LM::TEXT_SNOW_COVERED) + ")";
  s += "; ";
  s += Text(LM::TEXT_WEATHER) + ": " + base->GetWeatherQualityDescription() + ", " +
       TextFormat::N0(base->Temperature) + "\u00B0C\n";
  s += "\n";
  for (const int team : {Teams::AXIS, Teams::ALLIED}) {
    // The team constant indexes the two-element arrays directly here, while the counting above
    // went through Teams::Slot, so AXIS and ALLIED must be 0 and 1 in some order.
    const size_t t = size_t(team);
    const int units = DivisionsAtSelectedLocation[t] + SquadronsAtSelectedLocation[t] +
                      TaskForcesAtSelectedLocation[t];
    // The test is on the number of units, not their strength, so a side whose units are all empty
    // still gets its paragraph.
    if (units == 0) continue;
    s += ForcesBlock(team, men[t], tanks[t], guns[t], aircraft[t], ships[t]);
    // Two line breaks set the Allied paragraph apart, which works because the loop takes the Axis
    // first.
    if (team == Teams::AXIS) s += "\n\n";
  }
  if (InfoText) InfoText->text = s;
}

// --- the alert line ---

void MissionEditor::PostAlert(const std::string& Message) {
  if (AlertText) {
    AlertText->text = Message;
    Show(AlertText->Owner());
  }
  // Despite its name this holds the seconds left, not an opacity. A new alert replaces the text of
  // the old one and starts the time again.
  AlertTransparency = ALERT_SECONDS;
}

// Counts the alert down and fades it over its last second: with 2.5 seconds left the opacity is 1,
// with 0.4 left it is 0.4.
void MissionEditor::AlertStep(float dt) {
  AlertTransparency -= dt;
  // Held at zero, so idle frames do not build up a negative time. The line is hidden again on each
  // idle frame, which changes nothing.
  if (AlertTransparency < 0) {
    AlertTransparency = 0;
    Hide(ObjectOf(AlertText));
  }
  if (AlertText) AlertText->color = Colour{1, 1, 1, std::min(AlertTransparency, 1.0f)};
}

// --- names and leaving ---

std::string MissionEditor::GenerateRandomMissionName() {
  // The figure is 1200 pairs of words and leaves out the optional number.
  Log::Info(std::to_string(30 * 40) + " mission names available");
  // The draws index the two lists directly, so Random::Range must exclude its upper bound.
  const int adjective = Random::Range(0, 30);
  const int noun = Random::Range(0, 40);
  const int chance = Random::Range(0, 100);
  std::string name = std::string("Operation ") + ADJECTIVES[adjective] + " " + NOUNS[noun];
  // The values 0 to 29 out of 100 pass, so about three names in ten get a number, as in "Operation
  // Iron Tiger 57". The number is drawn only then, so a name uses three or four random draws.
  if (chance <= 29) {
    const int number = Random::Range(0, 200);
    name += " " + std::to_string(number);
  }
  return name;
}

// Leaving is entirely the work of the callback; with none set the menu button has no effect.
void MissionEditor::ReturnToMenu() {
  // Whatever was not saved goes with the screen.
  if (OnReturnToMenu) OnReturnToMenu();
}

}  // namespace ironstrait

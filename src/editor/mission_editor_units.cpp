// The editor's unit commands and mission file as its controls call them: the state and
// controls gathered into the mission content the commands work on, and put back after.
#include <algorithm>
#include <charconv>

#include "editor/editor_units.h"
#include "editor/mission_editor.h"
#include "editor/mission_file.h"
#include "editor/unit_details.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "screen/shortcuts.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// A control the layout lacks reads as entry 0, so Content still gives a complete mission without
// it. For the on/off settings, where entry 0 means on, a missing dropdown therefore counts as on.
int Entry(const Dropdown* d) { return d ? d->value() : 0; }
int EntryCount(const Dropdown* d) { return d ? static_cast<int>(d->options.size()) : 0; }

// A target field's number; text that is not a whole number counts as 0.
int FieldNumber(const TextField* f) {
  if (!f) return 0;
  const std::string& t = f->text();
  int v = 0;
  // from_chars takes no leading space or plus sign, and the whole text has to be used up: "12a"
  // stops at the a and gives 0, empty text fails and gives 0, and a number too large for an int
  // gives 0. A minus sign is accepted, so "-5" gives -5.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// The table value for the dropdown's entry, with the entry clamped to the table. In
// AGGRESSION_LOOKUP entry 3 gives 300, an entry of 9 gives the last value, 1500, and a missing
// dropdown gives the first, 20.
template <size_t N>
int Lookup(const std::array<int, N>& table, const Dropdown* d) {
  return table[static_cast<size_t>(std::clamp(Entry(d), 0, static_cast<int>(N) - 1))];
}

// Sets the dropdown to the entry whose value equals `v`; a value in no entry leaves it.
template <size_t N>
void SetByValue(const std::array<int, N>& table, Dropdown* d, float v) {
  if (!d) return;
  // The inverse of Lookup: 300 in AGGRESSION_LOOKUP selects entry 3, while 310 matches nothing.
  // Exact comparison of floats works here because the tables hold small whole numbers, which a
  // float represents exactly.
  for (size_t i = 0; i < N; i++)
    if (static_cast<float>(table[i]) == v) d->SetValueWithoutNotify(static_cast<int>(i));
}

void SetShown(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Set without notifying, so that showing a text is not taken for an edit by the player and written
// back into the open unit.
void SetField(TextField* f, const std::string& text) {
  if (f) f->SetTextWithoutNotify(text);
}

}  // namespace

// The first half of the pattern each command here follows: gather the state, let the command work
// on the result, then hand it back through TakeContent. The vectors are copied but their elements
// are pointers, so the copy's tables name the same units as the editor's; emptying a slot in the
// copy changes nothing in the editor until TakeContent, whereas a change inside a unit shows at
// once.
MissionContent MissionEditor::Content() const {
  MissionContent m;
  MissionSettings& s = m.Settings;
  s.Name = MissionNameField ? MissionNameField->text() : "";
  s.Description = MissionDescriptionField ? MissionDescriptionField->text() : "";
  // The campaign's name is kept as the name of the map object itself; loading a mission renames
  // that object so that the next save finds it here.
  if (WorldMapCampaignTransform) s.CampaignName = WorldMapCampaignTransform->Name;
  // Entry 0 is on and entry 1 is off in these three dropdowns. Loading sets them by the same rule,
  // so both places have to change together.
  s.RandomizedReinforcements = Entry(RandomReinforcementsDropdown) == 0;
  s.NuclearWeapons = Entry(NuclearWeaponsDropdown) == 0;
  s.HistoricalEvents = Entry(HistoricalEventsDropdown) == 0;
  s.AlliedAIAggression = static_cast<float>(Lookup(AGGRESSION_LOOKUP, AlliedAggressionDropdown));
  s.AxisAIAggression = static_cast<float>(Lookup(AGGRESSION_LOOKUP, AxisAggressionDropdown));
  if (TurnLengthSlider) s.TurnLength = static_cast<int>(TurnLengthSlider->value());
  // A month count in which 1 is January 1900. With MinYear 1936, year entry 2 and month entry 5
  // give 12 * (2 + 36) + 5 + 1 = 462, June 1938. The added 1 is why decoding such a number has to
  // subtract 1 before dividing by 12.
  s.VictoryTimeout =
      12 * (Entry(VictoryYearDropdown) + MinYear - 1900) + Entry(VictoryMonthDropdown) + 1;
  s.TimeoutTeam = Entry(DefendingTeamDropdown);
  s.AxisBaseIndustry = Lookup(INDUSTRY_LOOKUP, AxisIndustryDropdown);
  s.AlliedBaseIndustry = Lookup(INDUSTRY_LOOKUP, AlliedIndustryDropdown);
  s.AxisMandatory = AxisMandatory;
  s.AxisOptional = AxisOptional;
  s.AlliedMandatory = AlliedMandatory;
  s.AlliedOptional = AlliedOptional;
  s.AxisOptionalsRequired = AxisOptionalsRequired;
  s.AlliedOptionalsRequired = AlliedOptionalsRequired;
  s.AlliedCasualtyTarget = FieldNumber(AlliedCasualtyTargetText);
  s.AxisCasualtyTarget = FieldNumber(AxisCasualtyTargetText);
  s.AlliedIndustryTarget = FieldNumber(AlliedIndustryTargetText);
  s.AxisIndustryTarget = FieldNumber(AxisIndustryTargetText);
  // Taken from the member, not from the two naval dropdowns, so a change made only to a dropdown's
  // shown entry does not reach the mission.
  s.AllowNavalMoves = AllowNavalMoves;
  s.DateInt = DateInt;
  s.MinYear = MinYear;
  s.MaxYear = MaxYear;
  m.location = location;
  m.locationEnabled = locationEnabled;
  m.locationIndexInCampaign = locationIndexInCampaign;
  // The tables are copied whole, with their empty slots, so a slot number means the same unit in
  // the content as in the editor. Tick boxes and arrival months both depend on that.
  m.Units.dvn = dvn;
  m.Units.sqn = sqn;
  m.Units.tf = tf;
  m.Units.DivisionArrivalDate = DivisionArrivalDate;
  m.Units.SquadronArrivalDate = SquadronArrivalDate;
  m.Units.TaskForceArrivalDate = TaskForceArrivalDate;
  return m;
}

// Puts back only what the editor holds as members. Name, texts, victory date, aggression, industry
// and targets live in the controls, and DateInt and the year range are left as they are, so a
// caller that changed those has to set them itself. The tables are moved out, so `m` must not be
// used for them afterwards.
void MissionEditor::TakeContent(MissionContent&& m) {
  // The unit tables and their arrival months go back together, because a month belongs to a slot
  // and would otherwise end up beside another unit.
  dvn = std::move(m.Units.dvn);
  sqn = std::move(m.Units.sqn);
  tf = std::move(m.Units.tf);
  DivisionArrivalDate = std::move(m.Units.DivisionArrivalDate);
  SquadronArrivalDate = std::move(m.Units.SquadronArrivalDate);
  TaskForceArrivalDate = std::move(m.Units.TaskForceArrivalDate);
  locationEnabled = std::move(m.locationEnabled);
  locationIndexInCampaign = std::move(m.locationIndexInCampaign);
  AxisMandatory = m.Settings.AxisMandatory;
  AxisOptional = m.Settings.AxisOptional;
  AlliedMandatory = m.Settings.AlliedMandatory;
  AlliedOptional = m.Settings.AlliedOptional;
  AxisOptionalsRequired = m.Settings.AxisOptionalsRequired;
  AlliedOptionalsRequired = m.Settings.AlliedOptionalsRequired;
  AllowNavalMoves = m.Settings.AllowNavalMoves;
}

// The position in ItemToggle is the unit's slot, so the result can go straight to the commands, in
// ascending order. Null positions are slots with no entry in the list now shown.
std::vector<int> MissionEditor::TickedSlots() const {
  std::vector<int> slots;
  for (size_t i = 0; i < ItemToggle.size(); i++)
    if (ItemToggle[i] && ItemToggle[i]->isOn()) slots.push_back(static_cast<int>(i));
  return slots;
}

// Adds one unit of the chosen nation and type at the selected base; without a base it does
// nothing. The type is passed as the dropdown's caption text, not as its position.
void MissionEditor::AddUnit() {
  if (!SelectedBase) return;
  MissionContent m = Content();
  EditorUnits units(m, [this](const std::string& a) { PostAlert(a); });
  const std::string entry = UnitDropdown ? UnitDropdown->CaptionText() : "";
  units.AddUnit(tab, GetSelectedNation(), entry, SelectedBase);
  TakeContent(std::move(m));
  // Selecting the same base again comes after TakeContent, so that what is shown is built from the
  // changed tables.
  SelectBase(SelectedBase);
}

// Two kinds of order come through here. Move and the choice of the map centre need a place, so
// they only set currentOrder and order mode and wait for the player to pick a base. Delete and
// duplicate have all they need and run at once on the ticked units. Another number only hides the
// buttons.
void MissionEditor::AddOrder(int order) {
  SetShown(OnScreenButtons, false);
  if (order == MISSIONEDITOR_MOVE || order == MISSIONEDITOR_SELECTMAPCENTRE) {
    currentOrder = order;
    mode = UIManager::MODE_ORDER;
    if (OrderText) {
      OrderText->text = order == MISSIONEDITOR_MOVE ? "Move units..." : "Select a base...";
      SetShown(OrderText->Owner(), true);
    }
    return;
  }
  if (order != MISSIONEDITOR_DELETE && order != MISSIONEDITOR_DUPLICATE) return;
  MissionContent m = Content();
  EditorUnits units(m, [this](const std::string& a) { PostAlert(a); });
  if (order == MISSIONEDITOR_DELETE)
    units.Delete(tab, TickedSlots());
  else
    units.Duplicate(tab, TickedSlots(), SelectedBase);
  // Until this line the editor's own tables still hold the old slots; the command changed the copy
  // alone.
  TakeContent(std::move(m));
  SelectBase(SelectedBase);
}

// The three random fills need neither a selected base nor ticks, as they are not about one place.
// They refresh the map's markers through UpdateLocations instead of selecting a base again.
void MissionEditor::AddRandomLandUnits() {
  MissionContent m = Content();
  // The command object lives only to the end of this statement, while `m` outlives it and carries
  // the result on to TakeContent.
  EditorUnits(m, [this](const std::string& a) { PostAlert(a); }).AddRandomLandUnits();
  TakeContent(std::move(m));
  UpdateLocations();
}

void MissionEditor::AddRandomAirUnits() {
  MissionContent m = Content();
  EditorUnits(m, [this](const std::string& a) { PostAlert(a); }).AddRandomAirUnits();
  TakeContent(std::move(m));
  UpdateLocations();
}

void MissionEditor::AddRandomNavalUnits() {
  MissionContent m = Content();
  EditorUnits(m, [this](const std::string& a) { PostAlert(a); }).AddRandomNavalUnits();
  TakeContent(std::move(m));
  UpdateLocations();
}

// Saving leaves the editor only on success. The first press on an existing name stores its path
// and asks; a second press with the same path replaces the file. If the player renames the mission
// in between, the paths differ, so the new name is checked afresh and may raise its own question.
MissionFile::WriteResult MissionEditor::SaveGame() {
  MissionContent m = Content();
  // The time is read once and shared by the path, the write and the question, so that all three
  // speak of the same name even if the clock moves on during the save.
  const Date now = LocalNow();
  const std::string path = MissionFile::GetFileName(m.Settings, now);
  // The second press after the question replaces the mission asked about.
  const bool replace = !PendingOverwrite.empty() && PendingOverwrite == path;
  MissionFile::WriteResult r = MissionFile::Write(m, now, replace);
  using Status = MissionFile::WriteResult::Status;
  if (r.status == Status::Exists) {
    PendingOverwrite = path;
    PostAlert("A mission called " + MissionFile::GetMissionName(m.Settings, now) +
              " already exists. Save again to replace it.");
    return r;
  }
  // Any outcome but Exists ends the question. After a failed write the next press asks again
  // before it replaces a file.
  PendingOverwrite.clear();
  if (r.status == Status::Failed) {
    PostAlert(MissionNotSavedAlert(r.Fault));
    return r;
  }
  // The content goes back into the editor before ReturnToMenu, which comes last because it ends
  // the editing.
  TakeContent(std::move(m));
  ReturnToMenu();
  return r;
}

// Sets the move, type-list and load hooks. The list hook is not set here but in BindUnitControls,
// since the list also needs a scene and entry templates; with this method alone the commands work
// and the list step is skipped.
void MissionEditor::UseUnitCommands() {
  MoveTickedUnitsHook = [this](Location* to) {
    MissionContent m = Content();
    // Tab and ticks are read when the hook runs, not when it is set, so the move concerns the list
    // the player sees at that moment.
    EditorUnits(m, [this](const std::string& a) { PostAlert(a); }).Move(tab, TickedSlots(), to);
    TakeContent(std::move(m));
  };
  SetupUnitDropdownHook = [this] {
    if (!UnitDropdown) return;
    MissionContent m = Content();
    // Listing the types changes nothing in the mission, so the content is not taken back, and
    // alerts are dropped rather than shown each time the nation changes.
    const EditorUnits units(m, [](const std::string&) {});
    UnitDropdown->ClearOptions();
    UnitDropdown->AddOptions(units.UnitTypeEntries(tab, GetSelectedNation()));
    // The entries differ by tab and nation, so an old position could name another type or none;
    // the choice starts again at the first entry.
    UnitDropdown->SetValueWithoutNotify(0);
    UnitDropdown->RefreshShownValue();
  };
  LoadMissionHook = [this](const std::string& text) {
    MissionContent m = Content();
    // The file is read into a copy. On failure the hook returns before a control is set or
    // TakeContent is called, so the editor keeps its tables, lists and settings.
    const MissionFile::ReadResult r = MissionFile::Read(text, m);
    if (!r.Ok) {
      PostAlert("The mission could not be read: " + r.Error);
      return;
    }
    for (const std::string& a : r.Alerts) PostAlert(a);
    const MissionSettings& s = m.Settings;
    // Content reads the campaign's name from this object, so the loaded name has to be stored here
    // to survive the next save.
    if (WorldMapCampaignTransform) WorldMapCampaignTransform->Name = s.CampaignName;
    SetField(MissionNameField, s.Name);
    SetField(MissionDescriptionField, s.Description);
    // The year list has to be long enough before an entry is chosen in it. A timeout of 565,
    // January 1947, gives 565 / 12 = 47, which is above 45, so the list is rebuilt to reach 1947
    // and the lookup below can find that year.
    if (s.VictoryTimeout / 12 > 45) SetupYearOptions(MinYear, s.VictoryTimeout / 12 + 1900);
    if (VictoryMonthDropdown)
      VictoryMonthDropdown->SetValueWithoutNotify(
          GetMonthDropdownValueFromDateInt(s.VictoryTimeout, EntryCount(VictoryMonthDropdown)));
    if (VictoryYearDropdown)
      VictoryYearDropdown->SetValueWithoutNotify(GetYearDropdownValueFromDateInt(
          s.VictoryTimeout, MinYear, EntryCount(VictoryYearDropdown)));
    if (RandomReinforcementsDropdown)
      RandomReinforcementsDropdown->SetValueWithoutNotify(s.RandomizedReinforcements ? 0 : 1);
    if (DefendingTeamDropdown) DefendingTeamDropdown->SetValueWithoutNotify(s.TimeoutTeam);
    // The slider is set with notification, unlike the dropdowns around it, so whatever listens to
    // it follows the loaded value.
    if (TurnLengthSlider) TurnLengthSlider->SetValue(static_cast<float>(s.TurnLength));
    // A target of 0 is shown as an empty field, and FieldNumber reads an empty field back as 0, so
    // the value survives loading and saving.
    auto target = [](int v) { return v == 0 ? std::string() : std::to_string(v); };
    SetField(AlliedCasualtyTargetText, target(s.AlliedCasualtyTarget));
    SetField(AxisCasualtyTargetText, target(s.AxisCasualtyTarget));
    SetField(AlliedIndustryTargetText, target(s.AlliedIndustryTarget));
    SetField(AxisIndustryTargetText, target(s.AxisIndustryTarget));
    // These two dropdowns only show the setting; the value that Content saves is the
    // AllowNavalMoves member, which TakeContent sets below.
    if (AlliedNavalDropdown)
      AlliedNavalDropdown->SetValueWithoutNotify(s.AllowNavalMoves[Teams::ALLIED] ? 0 : 1);
    if (AxisNavalDropdown)
      AxisNavalDropdown->SetValueWithoutNotify(s.AllowNavalMoves[Teams::AXIS] ? 0 : 1);
    if (NuclearWeaponsDropdown)
      NuclearWeaponsDropdown->SetValueWithoutNotify(s.NuclearWeapons ? 0 : 1);
    if (HistoricalEventsDropdown)
      HistoricalEventsDropdown->SetValueWithoutNotify(s.HistoricalEvents ? 0 : 1);
    SetByValue(AGGRESSION_LOOKUP, AlliedAggressionDropdown, s.AlliedAIAggression);
    SetByValue(AGGRESSION_LOOKUP, AxisAggressionDropdown, s.AxisAIAggression);
    SetByValue(INDUSTRY_LOOKUP, AxisIndustryDropdown, static_cast<float>(s.AxisBaseIndustry));
    SetByValue(INDUSTRY_LOOKUP, AlliedIndustryDropdown, static_cast<float>(s.AlliedBaseIndustry));
    // The read checked the start year against the years the list offers.
    const int year = (s.DateInt - 1) / 12 + 1900;
    if (YearDropdown) YearDropdown->SetValueWithoutNotify(year - MinYear);
    if (MonthDropdown) MonthDropdown->SetValueWithoutNotify((s.DateInt - 1) % 12);
    // The objective lists have to be in the editor before their dropdowns are set up from them.
    // TakeContent does not carry DateInt, so UpdateDate follows once the year and month entries
    // stand at the loaded date.
    TakeContent(std::move(m));
    SetupOptionalObjectiveDropdowns();
    UpdateDate();
    Log::Info("DateInt is " + std::to_string(DateInt));
  };
}

}  // namespace ironstrait

// --- the controls ---

namespace ironstrait {

namespace {

// The unit in the panel opened again over a fresh view of the mission.
void OpenIn(UnitDetails& d, const MissionContent& m, const Unit* u) {
  // The unit is found by identity, not by slot, so it is still found after its slot has changed.
  // The loop's own type picks the overload for a division, squadron or task force. If the unit is
  // in no table, nothing is opened, which OpenUnitDetails detects by the empty SelectedUnit.
  for (Division* x : m.Units.dvn)
    if (x && x == u) return d.OpenUnitDetails(x);
  for (Squadron* x : m.Units.sqn)
    if (x && x == u) return d.OpenUnitDetails(x);
  for (TaskForce* x : m.Units.tf)
    if (x && x == u) return d.OpenUnitDetails(x);
}

// Null when the parent, the named descendant or its component is missing, so a template without
// that control just goes without the function it would offer.
template <class T>
T* ComponentOf(SceneObject* parent, const char* name) {
  SceneObject* o = parent ? parent->FindDescendant(name) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

std::vector<std::string> Texts(const std::vector<std::string>& entries) { return entries; }

// The options have to be in place before the value is set, since the value is a position among
// them. Setting it silently keeps a fill from reaching the edit listeners as a choice by the
// player.
void Fill(Dropdown* d, const std::vector<std::string>& entries, int value) {
  if (!d) return;
  d->ClearOptions();
  d->AddOptions(Texts(entries));
  d->SetValueWithoutNotify(value);
  d->RefreshShownValue();
}

void SetLabel(Label* l, const std::string& text) {
  if (l) l->text = text;
}

}  // namespace

// Recounts the ticks and derives the mode from them. As it assigns the mode in both branches,
// changing a tick during order mode also leaves that mode.
void MissionEditor::UpdateSelected() {
  SelectedUnits = 0;
  for (const Toggle* t : ItemToggle)
    if (t && t->isOn()) SelectedUnits++;
  if (SelectedUnits > 0) {
    mode = UIManager::MODE_SELECT;
    SetShown(OnScreenButtons, true);
  } else {
    mode = UIManager::MODE_DEFAULT;
    if (OrderText) SetShown(OrderText->Owner(), false);
    SetShown(OnScreenButtons, false);
  }
}

// One step back per press: an open details panel is closed first, and only the next press leaves
// order mode.
void MissionEditor::Back() {
  if (UnitDetailsPanel && UnitDetailsPanel->ActiveInHierarchy()) {
    CloseUnitDetails();
  } else if (mode == UIManager::MODE_ORDER) {
    // The order line is hidden here because UpdateSelected hides it only when nothing is ticked.
    // With ticks left, it returns to select mode and shows the order buttons again.
    if (OrderText) SetShown(OrderText->Owner(), false);
    UpdateSelected();
  }
}

// Rebuilds the list from nothing: forget the tick boxes, destroy the old entries, then make one
// entry for each unit of the tab's kind at the selected base. The other tabs have no template and
// end with an empty list and no notices.
void MissionEditor::RefreshUnitList() {
  // The old tick boxes belong to the entries destroyed below, so their pointers go first;
  // TickedSlots and UpdateSelected would otherwise read dead objects. It also restores the table's
  // full size.
  ItemToggle.assign(static_cast<size_t>(TABLE_SLOTS), nullptr);
  if (!UnitScene || !UnitListItemGridTransform) return;
  // The children are collected first, so that the loop that destroys them does not walk the very
  // list it is changing.
  std::vector<SceneObject*> old;
  for (const auto& c : UnitListItemGridTransform->Children()) old.push_back(c.get());
  for (SceneObject* o : old) UnitScene->Destroy(o);
  SceneObject* templ = tab == TAB_GROUND ? DivisionItem
                       : tab == TAB_AIR  ? SquadronItem
                       : tab == TAB_SEA  ? TaskForceItem
                                         : nullptr;
  ShowUnitListHint("");
  ShowExcludedNotice("");
  if (!templ || !SelectedBase) return;
  MissionContent m = Content();
  const EditorUnits units(m, [](const std::string&) {});
  const auto entries = units.ListAt(tab, SelectedBase);
  // A negative index becomes a huge number in this cast and fails the size test, so a base outside
  // the table counts as not included.
  const size_t at = static_cast<size_t>(SelectedBase->LocationManagerIndex);
  ShowExcludedNotice(
      ExcludedNoticeFor(tab, SelectedBase, at < locationEnabled.size() && locationEnabled[at]));
  ShowUnitListHint(UnitListHintFor(tab, SelectedBase, static_cast<int>(entries.size())));
  for (const EditorUnits::ListEntry& e : entries) {
    const size_t slot = static_cast<size_t>(e.Slot);
    SceneObject* entry = UnitScene->Instantiate(*templ, UnitListItemGridTransform);
    entry->SetActive(true);
    // The game screen's list entry, with everything known: the editor sees its own units.
    UnitMenuItem* item = entry->GetComponent<UnitMenuItem>();
    // The template may come without this component, so it is added when absent; the same holds for
    // the hold detector below.
    if (!item) item = entry->AddComponent<UnitMenuItem>();
    item->Background = FlagSprites;  // the nation's flag beside each unit
    item->Initialise(nullptr);
    Unit* unit = nullptr;
    if (tab == TAB_GROUND)
      unit = dvn[slot], item->SetDivision(dvn[slot], 999, e.Team, e.ArrivalLine);
    if (tab == TAB_AIR) unit = sqn[slot], item->SetSquadron(sqn[slot], 999, e.Team, e.ArrivalLine);
    if (tab == TAB_SEA) unit = tf[slot], item->SetTaskForce(tf[slot], 999, e.Team, e.ArrivalLine);
    // Slots beyond the tick-box table (a loaded file with more units) are listed unticked.
    if (Toggle* t = ComponentOf<Toggle>(entry, "Toggle"); t && slot < ItemToggle.size()) {
      // Stored under the unit's slot, not its row in the list. If the base's units are in slots 3
      // and 17, the second row's box goes to position 17, which is what TickedSlots hands to the
      // commands.
      ItemToggle[slot] = t;
      t->onValueChanged.AddListener([this](bool) { UpdateSelected(); });
    }
    // A long press on the entry opens its unit's details; the button beside the tick box
    // does the same for a mouse, which has no natural long press.
    auto* hold = entry->GetComponent<MouseHoldDetector>();
    if (!hold) hold = entry->AddComponent<MouseHoldDetector>();
    hold->Bind(*UnitScene);
    hold->missionEditor = [this](Unit* u) { OpenUnitDetails(u); };
    if (Button* b = ComponentOf<Button>(entry, "DetailsButton"))
      b->onClick.AddListener([this, unit] { OpenUnitDetails(unit); });
  }
  // A rebuilt list is laid out at once and shown from its top.
  if (auto* rt = UnitListPanel ? UnitListPanel->GetComponent<RectTransform>() : nullptr)
    if (Canvas* canvas = rt->GetCanvas()) canvas->ForceUpdateLayout();
  UIManager::ResetScrollRectPosition(UnitListPanel);
}

std::string MissionEditor::ExcludedNoticeFor(int tab, const Location* base, bool included) {
  if (!base || included || (tab != TAB_GROUND && tab != TAB_AIR && tab != TAB_SEA)) return "";
  return EXCLUDED_NOTICE;
}

std::string MissionEditor::UnitListHintFor(int tab, const Location* base, int entries) {
  if (!base || (tab != TAB_GROUND && tab != TAB_AIR && tab != TAB_SEA)) return "";
  if (entries > 0) return "";
  // The two special cases come before the general hint, because its advice to choose a type and
  // press Add does not help at sea on the air tab or at a landlocked base on the sea tab.
  if (tab == TAB_AIR && base->Ocean)
    return "No squadrons here. At sea they fly only from carriers: add a task force on the "
           "Sea tab.";
  if (tab == TAB_SEA && base->LandLocked) return "A landlocked base takes no task forces.";
  const char* kind = tab == TAB_GROUND ? "divisions" : tab == TAB_AIR ? "squadrons" : "task forces";
  return std::string("No ") + kind + " here yet: choose a type and press Add.";
}

void MissionEditor::ShowExcludedNotice(const std::string& text) {
  if (ExcludedNoticeText) ExcludedNoticeText->text = text;
  SetShown(ExcludedNotice, !text.empty());
}

void MissionEditor::ShowUnitListHint(const std::string& text) {
  if (UnitListHintText) UnitListHintText->text = text;
  SetShown(UnitListHint, !text.empty());
  // The entries start below the hint while it shows.
  VerticalList* grid =
      UnitListItemGridTransform ? UnitListItemGridTransform->GetComponent<VerticalList>() : nullptr;
  const RectTransform* hint = UnitListHint ? UnitListHint->GetComponent<RectTransform>() : nullptr;
  // The grid's own padding is read once, before it is first changed, and the sum below starts from
  // it each time. With a padding of 4 and a hint 30 high the list starts at 34, again at 34 on a
  // second call, and at 4 once the hint is gone. Negative means not read yet, so the layout's
  // padding has to be 0 or more.
  if (grid && gridPaddingTop_ < 0) gridPaddingTop_ = grid->paddingTop;
  if (grid) grid->paddingTop = gridPaddingTop_ + (!text.empty() && hint ? hint->sizeDelta.y : 0);
}

// Fills the panel from a fresh view of the unit and makes it the one that edits go to. It is also
// called again after a ship is added or removed, to rebuild the rows. A null unit, or one in no
// table, leaves the panel as it was.
void MissionEditor::OpenUnitDetails(Unit* target) {
  if (!target) return;
  MissionContent m = Content();
  UnitDetails d(m);
  OpenIn(d, m, target);
  if (!d.SelectedUnit) return;
  // From here on the edit listeners act on this unit, so the controls below are filled with the
  // silent setters; a notifying one would write a half-filled panel back into the unit.
  SelectedUnit = target;
  SqnAcTypeDropdownList = d.SqnAcTypeDropdownList;
  const UnitDetails::Panel& p = d.panel;
  SetShown(UnitDetailsPanel, true);
  SetField(UnitNameField, p.Name);
  if (UnitXPSlider) UnitXPSlider->SetValueWithoutNotify(p.Experience);
  SetLabel(UnitXPLabel, TextFormat::N0(p.Experience));
  SetField(ArrivalMessageTextbox, p.ArrivalMessage);
  if (UnitDetailsNationDropdown) {
    // The list offers only nations allowed for the unit's team, so it is filled before the
    // nation's position in it is looked up.
    SetupNationDropdown(UnitDetailsNationDropdown, true, true, true, true, target->Team);
    UnitDetailsNationDropdown->SetValueWithoutNotify(
        GetNationIndexInDropdown(UnitDetailsNationDropdown, target->Nationality));
  }
  SetShown(UnitDetailsDivisionPanel, d.SelectedDivision != nullptr);
  SetShown(UnitDetailsSquadronPanel, d.SelectedSquadron != nullptr);
  SetShown(UnitDetailsTaskforcePanel, d.SelectedTaskForce != nullptr);
  if (const Division* dv = d.SelectedDivision) {
    Fill(DvnTypeDropdown, p.DivisionTypeEntries, p.DivisionTypeEntry);
    SetField(DivisionMenField, p.Men);
    SetField(DivisionVehiclesField, p.Vehicles);
    SetField(DivisionGunsField, p.Guns);
    if (DivisionEntrenchmentSlider)
      DivisionEntrenchmentSlider->SetValueWithoutNotify(dv->Entrenchment);
    SetLabel(DivisionEntrenchmentLabel, TextFormat::N0(dv->Entrenchment));
    if (DivisionMoraleSlider) DivisionMoraleSlider->SetValueWithoutNotify(dv->Morale);
    SetLabel(DivisionMoraleLabel, TextFormat::N0(dv->Morale));
    if (DivisionAIStaticToggle) DivisionAIStaticToggle->SetIsOnWithoutNotify(dv->AIStatic);
  }
  if (const Squadron* sq = d.SelectedSquadron) {
    Fill(SqnAcTypeDropdown, p.AircraftEntries, p.AircraftEntry);
    if (SquadronStrengthSlider)
      SquadronStrengthSlider->SetValueWithoutNotify(static_cast<float>(sq->Strength));
    SetLabel(SqnStrengthLabel, std::to_string(sq->Strength));
  }
  if (d.SelectedTaskForce && ShipItemParent && UnitScene) {
    std::vector<SceneObject*> old;
    for (const auto& c : ShipItemParent->Children()) old.push_back(c.get());
    for (SceneObject* o : old) UnitScene->Destroy(o);
    for (size_t i = 0; ShipRowTemplate && i < p.Ships.size(); i++) {
      // Each row's listeners keep their own copy of the position, as `i` is gone by the time they
      // run. That position is right only as long as the ships keep their order.
      const int index = static_cast<int>(i);
      SceneObject* row = UnitScene->Instantiate(*ShipRowTemplate, ShipItemParent);
      row->SetActive(true);
      if (TextField* name = ComponentOf<TextField>(row, "ShipNameField")) {
        name->SetTextWithoutNotify(p.Ships[i].Name);
        name->onEndEdit.AddListener([this, index](const std::string& text) {
          MissionContent c = Content();
          UnitDetails u(c);
          OpenIn(u, c, SelectedUnit);
          u.SetShipName(index, text);
        });
      }
      // The row's class is shown first and only then connected, so showing it changes nothing.
      if (Dropdown* cls = ComponentOf<Dropdown>(row, "ShipClassDropdown")) {
        Fill(cls, p.ClassEntries, p.Ships[i].ClassEntry);
        cls->onValueChanged.AddListener([this, index, cls](int v) {
          MissionContent c = Content();
          UnitDetails u(c);
          OpenIn(u, c, SelectedUnit);
          u.SetShipType(index, cls->OptionText(v));
        });
      }
      if (Button* remove = ComponentOf<Button>(row, "RemoveShipButton"))
        remove->onClick.AddListener([this, index] {
          MissionContent c = Content();
          UnitDetails u(c);
          OpenIn(u, c, SelectedUnit);
          u.RemoveShipFromTaskforce(index);
          TakeContent(std::move(c));
          // Removing a ship shifts those after it: with ships 0, 1 and 2, removing 1 turns the old
          // 2 into 1. Opening the unit again rebuilds the rows with the new positions.
          OpenUnitDetails(SelectedUnit);
        });
    }
    if (AddShipRowTemplate) {
      SceneObject* row = UnitScene->Instantiate(*AddShipRowTemplate, ShipItemParent);
      row->SetActive(true);
      if (Button* add = ComponentOf<Button>(row, "AddShipButton"))
        add->onClick.AddListener([this] {
          MissionContent c = Content();
          UnitDetails u(c);
          OpenIn(u, c, SelectedUnit);
          u.AddShipToTaskforce();
          TakeContent(std::move(c));
          // The new ship has no row until the panel is rebuilt.
          OpenUnitDetails(SelectedUnit);
        });
    }
  }
  if (ArrivalDateSlider) ArrivalDateSlider->SetValueWithoutNotify(p.ArrivalSlider);
  // The slider may hold the month at its nearer bound; the label shows what it holds.
  SetLabel(ArrivalDateLabel, ArrivalDateSlider ? Utilities::DateIntToText(
                                                     static_cast<int>(ArrivalDateSlider->value()))
                                               : p.ArrivalLabel);
}

void MissionEditor::CloseUnitDetails() {
  // Cleared first, so that a control event arriving after this finds no unit and is ignored by the
  // edit listeners.
  SelectedUnit = nullptr;
  SetShown(UnitDetailsPanel, false);
  SelectBase(SelectedBase);
}

// Looks up the unit controls by their layout names, then connects them. A missing control is
// logged and its pointer left null, which is why the code using them tests for null.
// NationDropdown and ArrivalDateSlider are not looked up here: they have to be bound before this
// runs, or they get no listener.
void MissionEditor::BindUnitControls(Scene& scene, const Layout& layout) {
  UnitScene = &scene;
  auto find = [&](auto*& field, const char* name) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
    field = layout.Find<T>(name);
    if (!field)
      Log::Warning("Layout " + layout.File() + ": the mission editor has no \"" + name + "\"");
  };
  auto object = [&](SceneObject*& field, const char* name) {
    field = layout.FindObject(name);
    if (!field)
      Log::Warning("Layout " + layout.File() + ": the mission editor has no \"" + name + "\"");
  };
  // The layout's name differs from the field's here, as it does for SqnStrengthLabel below.
  find(UnitDropdown, "UnitTypeDropdown");
  object(UnitListHint, "UnitListHint");
  find(UnitListHintText, "UnitListHintText");
  object(ExcludedNotice, "ExcludedNotice");
  find(ExcludedNoticeText, "ExcludedNoticeText");
  find(UnitNameField, "UnitNameField");
  find(UnitXPSlider, "UnitXPSlider");
  find(UnitXPLabel, "UnitXPLabel");
  find(UnitDetailsNationDropdown, "UnitDetailsNationDropdown");
  find(ArrivalDateLabel, "ArrivalDateLabel");
  find(ArrivalMessageTextbox, "ArrivalMessageTextbox");
  object(UnitDetailsDivisionPanel, "UnitDetailsDivisionPanel");
  find(DvnTypeDropdown, "DvnTypeDropdown");
  find(DivisionMenField, "DivisionMenField");
  find(DivisionVehiclesField, "DivisionVehiclesField");
  find(DivisionGunsField, "DivisionGunsField");
  find(DivisionEntrenchmentSlider, "DivisionEntrenchmentSlider");
  find(DivisionEntrenchmentLabel, "DivisionEntrenchmentLabel");
  find(DivisionMoraleSlider, "DivisionMoraleSlider");
  find(DivisionMoraleLabel, "DivisionMoraleLabel");
  find(DivisionAIStaticToggle, "DivisionAIStaticToggle");
  object(UnitDetailsSquadronPanel, "UnitDetailsSquadronPanel");
  find(SqnAcTypeDropdown, "SqnAcTypeDropdown");
  find(SquadronStrengthSlider, "SquadronStrengthSlider");
  find(SqnStrengthLabel, "SquadronStrengthLabel");
  object(UnitDetailsTaskforcePanel, "UnitDetailsTaskforcePanel");
  object(ShipItemParent, "ShipItemParent");
  object(ShipRowTemplate, "ShipRowTemplate");
  object(AddShipRowTemplate, "AddShipRowTemplate");

  UseUnitCommands();
  // Set after the templates and the scene are bound, since RefreshUnitList needs both to make
  // entries.
  SetupUnitListHook = [this] { RefreshUnitList(); };

  auto click = [&](const char* name, std::function<void()> f) {
    if (Button* b = layout.Find<Button>(name)) b->onClick.AddListener(std::move(f));
  };
  click("AddUnitButton", [this] { AddUnit(); });
  click("MoveButton", [this] { AddOrder(MISSIONEDITOR_MOVE); });
  click("DeleteButton", [this] { AddOrder(MISSIONEDITOR_DELETE); });
  click("DuplicateButton", [this] { AddOrder(MISSIONEDITOR_DUPLICATE); });
  click("RandomLandButton", [this] { AddRandomLandUnits(); });
  click("RandomAirButton", [this] { AddRandomAirUnits(); });
  click("RandomSeaButton", [this] { AddRandomNavalUnits(); });
  click("SaveButton", [this] { SaveGame(); });
  click("UnitDetailsCloseButton", [this] { CloseUnitDetails(); });
  // The types on offer depend on the nation, so a new nation refills the type list.
  if (NationDropdown)
    NationDropdown->onValueChanged.AddListener([this](int) { SetupUnitDropdown(); });

  // Each field edit goes into the unit at once.
  auto edit = [this](std::function<void(UnitDetails&)> f) {
    if (!SelectedUnit) return;
    MissionContent c = Content();
    UnitDetails u(c);
    OpenIn(u, c, SelectedUnit);
    f(u);
    TakeContent(std::move(c));
  };
  auto ended = [](TextField* f, std::function<void(const std::string&)> g) {
    if (f) f->onEndEdit.AddListener(std::move(g));
  };
  auto slid = [](Slider* s, std::function<void(float)> g) {
    if (s) s->onValueChanged.AddListener(std::move(g));
  };
  ended(UnitNameField,
        [edit](const std::string& t) { edit([&](UnitDetails& u) { u.SetUnitName(t); }); });
  ended(ArrivalMessageTextbox, [edit](const std::string& t) {
    edit([&](UnitDetails& u) { u.SetUnitArrivalMessage(t); });
  });
  ended(DivisionMenField,
        [edit](const std::string& t) { edit([&](UnitDetails& u) { u.SetUnitMen(t); }); });
  ended(DivisionVehiclesField,
        [edit](const std::string& t) { edit([&](UnitDetails& u) { u.SetUnitVehicles(t); }); });
  ended(DivisionGunsField,
        [edit](const std::string& t) { edit([&](UnitDetails& u) { u.SetUnitGuns(t); }); });
  slid(UnitXPSlider, [this, edit](float v) {
    // The label takes the text the setter returns, so it shows the setter's answer and not the
    // slider's raw position. The morale, entrenchment and strength sliders work the same way.
    edit([&](UnitDetails& u) { SetLabel(UnitXPLabel, u.SetUnitXP(v)); });
  });
  slid(ArrivalDateSlider, [this, edit](float v) {
    edit([&](UnitDetails& u) {
      // The month is set first, and the label is then read from the panel's updated text.
      u.SetUnitArrivalDate(v);
      SetLabel(ArrivalDateLabel, u.panel.ArrivalLabel);
    });
  });
  slid(DivisionMoraleSlider, [this, edit](float v) {
    edit([&](UnitDetails& u) { SetLabel(DivisionMoraleLabel, u.SetUnitMorale(v)); });
  });
  slid(DivisionEntrenchmentSlider, [this, edit](float v) {
    edit([&](UnitDetails& u) { SetLabel(DivisionEntrenchmentLabel, u.SetUnitEntrenchment(v)); });
  });
  slid(SquadronStrengthSlider, [this, edit](float v) {
    edit([&](UnitDetails& u) { SetLabel(SqnStrengthLabel, u.SetSqnStrength(v)); });
  });
  if (DivisionAIStaticToggle)
    DivisionAIStaticToggle->onValueChanged.AddListener(
        [edit](bool on) { edit([&](UnitDetails& u) { u.SetUnitAIStatic(on); }); });
  if (UnitDetailsNationDropdown)
    UnitDetailsNationDropdown->onValueChanged.AddListener([this, edit](int) {
      // The list holds only part of the nations, so the entry's position is not a nation number;
      // it is translated before it goes to the unit.
      const int nation = GetSelectedDropdownNation(UnitDetailsNationDropdown);
      edit([&](UnitDetails& u) { u.SetUnitNationality(nation); });
    });
  if (DvnTypeDropdown)
    DvnTypeDropdown->onValueChanged.AddListener([this, edit](int v) {
      // The division type is passed by its text, the aircraft type below by its position, so the
      // aircraft dropdown has to keep the order in which OpenUnitDetails filled it.
      const std::string entry = DvnTypeDropdown->OptionText(v);
      edit([&](UnitDetails& u) { u.SetDvnType(entry); });
    });
  if (SqnAcTypeDropdown)
    SqnAcTypeDropdown->onValueChanged.AddListener(
        [edit](int v) { edit([&](UnitDetails& u) { u.SetSqnAcType(v); }); });
}

}  // namespace ironstrait

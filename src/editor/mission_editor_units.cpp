// The editor's unit commands and mission file as its controls call them: the state and
// controls gathered into the mission content the commands work on, and put back after.
#include <algorithm>
#include <charconv>

#include "editor/editor_units.h"
#include "editor/mission_editor.h"
#include "editor/mission_file.h"
#include "platform/log.h"
#include "platform/ui/widgets.h"
#include "screen/ui_manager.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

int Entry(const Dropdown* d) { return d ? d->value() : 0; }
int EntryCount(const Dropdown* d) { return d ? static_cast<int>(d->options.size()) : 0; }

// A target field's number; text that is not a whole number counts as 0.
int FieldNumber(const TextField* f) {
  if (!f) return 0;
  const std::string& t = f->text();
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

template <size_t N>
int Lookup(const std::array<int, N>& table, const Dropdown* d) {
  return table[static_cast<size_t>(std::clamp(Entry(d), 0, static_cast<int>(N) - 1))];
}

// Sets the dropdown to the entry whose value equals `v`; a value in no entry leaves it.
template <size_t N>
void SetByValue(const std::array<int, N>& table, Dropdown* d, float v) {
  if (!d) return;
  for (size_t i = 0; i < N; i++)
    if (static_cast<float>(table[i]) == v) d->SetValueWithoutNotify(static_cast<int>(i));
}

void SetShown(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetField(TextField* f, const std::string& text) {
  if (f) f->SetTextWithoutNotify(text);
}

}  // namespace

MissionContent MissionEditor::Content() const {
  MissionContent m;
  MissionSettings& s = m.Settings;
  s.Name = MissionNameField ? MissionNameField->text() : "";
  s.Description = MissionDescriptionField ? MissionDescriptionField->text() : "";
  if (WorldMapCampaignTransform) s.CampaignName = WorldMapCampaignTransform->Name;
  s.RandomizedReinforcements = Entry(RandomReinforcementsDropdown) == 0;
  s.NuclearWeapons = Entry(NuclearWeaponsDropdown) == 0;
  s.HistoricalEvents = Entry(HistoricalEventsDropdown) == 0;
  s.AlliedAIAggression = static_cast<float>(Lookup(AGGRESSION_LOOKUP, AlliedAggressionDropdown));
  s.AxisAIAggression = static_cast<float>(Lookup(AGGRESSION_LOOKUP, AxisAggressionDropdown));
  if (TurnLengthSlider) s.TurnLength = static_cast<int>(TurnLengthSlider->value());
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
  s.AllowNavalMoves = AllowNavalMoves;
  s.DateInt = DateInt;
  s.MinYear = MinYear;
  s.MaxYear = MaxYear;
  m.location = location;
  m.locationEnabled = locationEnabled;
  m.locationIndexInCampaign = locationIndexInCampaign;
  m.Units.dvn = dvn;
  m.Units.sqn = sqn;
  m.Units.tf = tf;
  m.Units.DivisionArrivalDate = DivisionArrivalDate;
  m.Units.SquadronArrivalDate = SquadronArrivalDate;
  m.Units.TaskForceArrivalDate = TaskForceArrivalDate;
  return m;
}

void MissionEditor::TakeContent(MissionContent&& m) {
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

std::vector<int> MissionEditor::TickedSlots() const {
  std::vector<int> slots;
  for (size_t i = 0; i < ItemToggle.size(); i++)
    if (ItemToggle[i] && ItemToggle[i]->isOn()) slots.push_back(static_cast<int>(i));
  return slots;
}

void MissionEditor::AddUnit() {
  if (!SelectedBase) return;
  MissionContent m = Content();
  EditorUnits units(m, [this](const std::string& a) { PostAlert(a); });
  const std::string entry = UnitDropdown ? UnitDropdown->CaptionText() : "";
  units.AddUnit(tab, GetSelectedNation(), entry, SelectedBase);
  TakeContent(std::move(m));
  SelectBase(SelectedBase);
}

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
  TakeContent(std::move(m));
  SelectBase(SelectedBase);
}

void MissionEditor::AddRandomLandUnits() {
  MissionContent m = Content();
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

MissionFile::WriteResult MissionEditor::SaveGame() {
  MissionContent m = Content();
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
  PendingOverwrite.clear();
  if (r.status == Status::Failed) {
    PostAlert("The mission could not be saved: " + r.Error);
    return r;
  }
  TakeContent(std::move(m));
  ReturnToMenu();
  return r;
}

void MissionEditor::UseUnitCommands() {
  MoveTickedUnitsHook = [this](Location* to) {
    MissionContent m = Content();
    EditorUnits(m, [this](const std::string& a) { PostAlert(a); }).Move(tab, TickedSlots(), to);
    TakeContent(std::move(m));
  };
  SetupUnitDropdownHook = [this] {
    if (!UnitDropdown) return;
    MissionContent m = Content();
    const EditorUnits units(m, [](const std::string&) {});
    UnitDropdown->ClearOptions();
    UnitDropdown->AddOptions(units.UnitTypeEntries(tab, GetSelectedNation()));
    UnitDropdown->SetValueWithoutNotify(0);
    UnitDropdown->RefreshShownValue();
  };
  LoadMissionHook = [this](const std::string& text) {
    MissionContent m = Content();
    const MissionFile::ReadResult r = MissionFile::Read(text, m);
    if (!r.Ok) {
      PostAlert("The mission could not be read: " + r.Error);
      return;
    }
    for (const std::string& a : r.Alerts) PostAlert(a);
    const MissionSettings& s = m.Settings;
    if (WorldMapCampaignTransform) WorldMapCampaignTransform->Name = s.CampaignName;
    SetField(MissionNameField, s.Name);
    SetField(MissionDescriptionField, s.Description);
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
    if (TurnLengthSlider) TurnLengthSlider->SetValue(static_cast<float>(s.TurnLength));
    auto target = [](int v) { return v == 0 ? std::string() : std::to_string(v); };
    SetField(AlliedCasualtyTargetText, target(s.AlliedCasualtyTarget));
    SetField(AxisCasualtyTargetText, target(s.AxisCasualtyTarget));
    SetField(AlliedIndustryTargetText, target(s.AlliedIndustryTarget));
    SetField(AxisIndustryTargetText, target(s.AxisIndustryTarget));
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
    TakeContent(std::move(m));
    SetupOptionalObjectiveDropdowns();
    UpdateDate();
    Log::Info("DateInt is " + std::to_string(DateInt));
  };
}

}  // namespace ironstrait

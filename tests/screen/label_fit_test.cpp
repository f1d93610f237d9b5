// Every label of every layout (the game screen with its windows, the menu and the editor), in
// landscape and portrait at small, middling and large screens, filled with the longest text
// it can show (an interface text in English and in Spanish), measured by the fonts the game draws
// with: a one-line label holds its text without an ellipsis, a wrapped label holds all its lines
// and breaks no word (unless it stands in a scroll view that measures it, where it scrolls), no
// label lies off the screen, and no text or control that shows with another overlaps it. A label
// the code fills and this table does not know fails too, so a new one is given its texts here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/air_ground/vehicle_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "catalogues/naval/task_force_dictionary.h"
#include "editor/mission_editor.h"
#include "engine/save_fault.h"
#include "frontend/custom_missions.h"
#include "frontend/menu_manager.h"
#include "frontend/mission_sharing.h"
#include "platform/calendar.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_render.h"
#include "platform/ui/widgets.h"
#include "screen/unit_menu_item.h"
#include "support/offscreen_window.h"
#include "world/aircraft_type.h"
#include "world/localisation_manager.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/teams.h"
#include "world/vehicle_type.h"
#include "world/warship_type.h"

namespace ironstrait {
namespace {

using Texts = std::vector<std::string>;

// The `n` longest of `all` (by characters; the check measures them all).
Texts Longest(std::set<std::string> all, size_t n = 4) {
  Texts v(all.begin(), all.end());
  std::stable_sort(v.begin(), v.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  if (v.size() > n) v.resize(n);
  return v;
}

Texts PlaceNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DataRoot::Path("maps"))) {
    const auto text = Files::ReadAllText(entry.path().string());
    if (!text) continue;
    const Json doc = Json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("locations") || !doc["locations"].is_array()) continue;
    for (const Json& p : doc["locations"])
      if (p.is_object() && p.contains("name") && p["name"].is_string())
        names.insert(p["name"].get<std::string>());
  }
  return Longest(names);
}

// Division, squadron and task-force names of the orders of battle, and the ships' names.
Texts UnitNames() {
  std::set<std::string> names;
  // A name stands in quotes after "— " or "; " on the orders of battle's lines.
  for (const auto& entry : std::filesystem::directory_iterator(DataRoot::Path("oob"))) {
    const auto text = Files::ReadAllText(entry.path().string());
    if (!text) continue;
    for (const std::string lead : {"— \"", "; \""}) {
      for (size_t at = text->find(lead); at != std::string::npos; at = text->find(lead, at)) {
        at += lead.size();
        const size_t end = text->find('"', at);
        if (end == std::string::npos) break;
        if (end > at) names.insert(text->substr(at, end - at));
        at = end + 1;
      }
    }
  }
  for (const WarshipType* w : ShipDictionary::ShType)
    for (const std::string& s : w->ShipNames) names.insert(s);
  return Longest(names, 6);
}

Texts ShipNames() {
  std::set<std::string> names;
  for (const WarshipType* w : ShipDictionary::ShType)
    for (const std::string& s : w->ShipNames) names.insert(s);
  return Longest(names);
}

Texts AircraftNames() {
  std::set<std::string> names;
  for (const AircraftType* a : AircraftDictionary::AcType) names.insert(a->Name);
  return Longest(names);
}

Texts ClassNames() {
  std::set<std::string> names;
  for (const WarshipType* w : ShipDictionary::ShType)
    names.insert(w->Name + " " + WarshipType::FullClassString(w->Class));
  return Longest(names);
}

Texts VehicleNames() {
  std::set<std::string> names;
  for (const VehicleType* v : VehicleDictionary::Type) names.insert(v->Name);
  return Longest(names, 2);
}

// A division's strength and morale lines, as its entry shows them, in both languages: the
// exact band naming the longest vehicles, and the longest morale word.
Texts GroundLines() {
  using LM = LocalisationManager;
  Texts out;
  for (int language : {LM::LANGUAGE_ENGLISH, LM::LANGUAGE_SPANISH}) {
    const auto word = [&](int id) { return LM::Texts()[static_cast<size_t>(id)][language]; };
    for (const std::string& vehicle : VehicleNames())
      out.push_back("\n12,345 " + word(LM::TEXT_MEN) + ", 1,234 " + vehicle + ", 1,234 " +
                    word(LM::TEXT_GUNS) + "\nexcellent " + word(LM::TEXT_MORALE_LC));
  }
  return out;
}

Texts NationNames() {
  std::set<std::string> names;
  for (int n = 0; n < Nations::NATION_COUNT; n++) names.insert(Nations::GetName(n));
  return Longest(names, 3);
}

Texts OrderWords() {
  std::set<std::string> words;
  for (int code :
       {1, 2, 3, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 200, 201, 202, 203, 204})
    words.insert(Order::GetDescription(code));
  return Longest(words, 3);
}

// Every date of the game's years, long form, in both languages: the widest of each.
Texts LongDates() {
  std::set<std::string> dates;
  for (const Culture c : {Culture::English, Culture::Spanish})
    for (int y = 1936; y <= 1946; y++)
      for (int m = 1; m <= 12; m++)
        for (int d = 1; d <= Date::DaysInMonth(y, m); d++)
          dates.insert(Date{y, m, d}.ToLongString(c));
  return Longest(dates, 8);
}

Texts MissionNames() {
  // The random names at their longest, and one as long as the editor's name field takes.
  std::set<std::string> names = {
      "Operation Titanium Swordsman 199", "Operation Powerful Lightning 199",
      "Operation Southern Swordsman 188", "Operation Northern Lightning Warrior 199"};
  return Longest(names);
}

// Each text of `a` followed by each of `b`.
Texts Join(const Texts& a, const std::string& mid, const Texts& b, const std::string& end = "") {
  Texts out;
  for (const std::string& x : a)
    for (const std::string& y : b) out.push_back(x + mid + y + end);
  return out;
}
Texts Plus(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The longest texts of the labels the code fills, by the label's name or its parent's name and
// its own ("DivisionItem/Text").
std::map<std::string, Texts> CodeTexts() {
  const Texts places = PlaceNames(), units = UnitNames(), aircraft = AircraftNames();
  const Texts nations = NationNames(), orders = OrderWords(), dates = LongDates();
  const Texts missions = MissionNames(), classes = ClassNames();
  const std::string bar = " \u25A0\u25A0\u25A0\u25A0\u25A0\u25A0\u25A0";
  const Texts ground = GroundLines();
  std::map<std::string, Texts> t;
  t["SelectedText"] = Plus({"Overview", "General", "Resolving combat...", "Reinforcements",
                            "Intelligence", "Map Setup", "Objectives"},
                           places);
  t["DateText"] = dates;
  t["LogTitle"] = places;
  t["ActionDisplayTitle"] = places;
  t["VictoryText"] = {"Axis Victory", "Allied Victory"};
  t["HotseatPopupText"] = {Teams::GetDescriptor(Teams::AXIS) + " player's turn",
                           Teams::GetDescriptor(Teams::ALLIED) + " player's turn"};
  t["NewsPopupText"] = Join(nations, " has declared war on ", nations, "!");
  t["OrderText"] = Plus(Join(orders, "", {"..."}), {"Move units...", "Select a base..."});
  t["GameScreen/AlertText"] =
      Plus(Plus(Join({"Out of range!\n"}, "", aircraft, " has a maximum range of 1,158 km"),
                Join({"Out of range!\n"}, "", units, " can only move 500 km by road.")),
           Plus({"Not enough intel to show details about this unit", "Auto-repeat orders OFF"},
                Plus(Join({"This action will trigger war with "}, "", nations),
                     Join({"Selected units are not capable of "}, "", orders, " mission"))));
  for (const SaveFault f : {SaveFault::NoSlot, SaveFault::FolderInTheWay, SaveFault::FolderMissing,
                            SaveFault::NotWritable, SaveFault::DiskFull, SaveFault::TooLarge,
                            SaveFault::BadValue, SaveFault::Other})
    t["GameScreen/AlertText"].push_back(SaveFailedAlert(f));
  t["Editor/AlertText"] =
      Plus(Join({"A mission called "}, "", missions, " already exists. Save again to replace it."),
           {"Cannot create taskforce at landlocked base", "No valid aircraft types available"});
  for (const SaveFault f :
       {SaveFault::FolderInTheWay, SaveFault::FolderMissing, SaveFault::NotWritable,
        SaveFault::DiskFull, SaveFault::TooLarge, SaveFault::BadValue, SaveFault::Other})
    t["Editor/AlertText"].push_back(MissionNotSavedAlert(f));
  t["SelectedUnitText"] = {"123,456 men, 1,234 tanks, 1,234 guns",
                           "24x " + aircraft[0] + "\n24x " + aircraft[1] + "\n24x " + aircraft[2] +
                               "\n24x " + aircraft[3] + "\n",
                           "2x " + classes[0] + "\n2x " + classes[1] + "\n2x " + classes[2] + "\n"};
  const Texts orderLines = Join({"\nSea transport to "}, "", places);
  // A division's order shares its morale's line.
  t["DivisionItem/Text"] =
      Join(Join(units, bar, ground), "",
           Join({UnitMenuItem::DIVISION_ORDER_JOIN}, "", Join({"Sea transport to "}, "", places)));
  t["SquadronItem/Text"] = Join(Join(units, " (aboard " + units[1] + ", " + units[2] + ")\n24x ",
                                     aircraft, " (Carrier Torpedo Bomber)"),
                                "", Join({"\nNaval strike at "}, "", places));
  t["TaskForceItem/Text"] =
      Join(units,
           "\n2x Battleship 2x Heavy Cruiser 2x Light Cruiser 2x Destroyer 2x Submarine  (heavily "
           "damaged, low fuel)",
           orderLines);
  t["UnitNameField/Text"] = units;
  t["StatsHeadingText"] = {"Intelligence Reports", "Statistics", "Diplomacy", "Encyclopedia"};
  // The editor.
  t["UnitListHintText"] = {
      "No squadrons here. At sea they fly only from carriers: add a task force on the Sea tab.",
      "No task forces here yet: choose a type and press Add."};
  t["ExcludedNoticeText"] = {MissionEditor::EXCLUDED_NOTICE};
  t["EntryFloor"] = {""};  // empty: it only keeps a short entry a tap tall
  t["DivisionEntrenchmentLabel"] = {"100"};
  t["DivisionMoraleLabel"] = {"100"};
  t["SquadronStrengthLabel"] = {"100"};
  t["UnitXPLabel"] = {"100"};
  t["ArrivalLineLabel"] = {"Arrives"};
  t["ArrivalDateLabel"] = Plus(dates, {"Present at mission start"});
  t["Editor/DivisionItem/Text"] =
      Join(Join(units, bar, ground), "", {"\nPresent at mission start"});
  t["Editor/SquadronItem/Text"] = Join(Join(units, "\n24x ", aircraft, " (Carrier Torpedo Bomber)"),
                                       "", {"\nArrives December 1945"});
  t["Editor/TaskForceItem/Text"] =
      Join(units, "\n2x Battleship 2x Heavy Cruiser 2x Light Cruiser 2x Destroyer ",
           {"\nPresent at mission start"});
  t["UnitDetailsPanel/UnitNameField/Text"] = units;
  t["ShipNameField/Text"] = ShipNames();
  t["MissionNameField/Text"] = missions;
  for (const char* n : {"AlliedCasualtyTargetText/Text", "AxisCasualtyTargetText/Text",
                        "AlliedIndustryTargetText/Text", "AxisIndustryTargetText/Text"})
    t[n] = {"999999999"};
  t["DivisionMenField/Text"] = {"9999999"};
  t["DivisionVehiclesField/Text"] = {"999999"};
  t["DivisionGunsField/Text"] = {"999999"};
  // The menu.
  t["CustomMissionDate"] = Plus(dates, {DAMAGED_MISSION});
  t["VersionText"] = {"Version 1.0.0"};
  for (const SaveFault f :
       {SaveFault::FolderInTheWay, SaveFault::FolderMissing, SaveFault::NotWritable,
        SaveFault::DiskFull, SaveFault::TooLarge, SaveFault::Other})
    t["OptionsAlert"].push_back(std::string(MenuManager::OPTIONS_NOT_SAVED) +
                                std::string(SaveFaultWords(f)));
  t["SelectedNationDescription"] = {"You will control all Allied nations.",
                                    MenuManager::HOTSEAT_DESCRIPTION,
                                    "You will control the forces of " + nations[0] +
                                        ". Other Allies nations will be "
                                        "controlled by the AI."};
  // A mission's description at its longest (the editor's field takes 400 characters).
  std::string description;
  while (description.size() < 390) description += "What is at stake in this mission. ";
  // A damaged mission's longest fault, in the player's words.
  const std::string damaged =
      DamagedMissionText({RecordFault::OutOfRange, "Taskforces[3].ArrivalDate",
                          "Taskforces[3].ArrivalDate: 9999 is outside 0 to 1200"});
  t["CustomMissionDescription"] = {description.substr(0, 400), damaged};
  t["SelectedMissionDetails"] =
      Join(missions, "", {""}, ".mission\nCreated: " + dates[0] + "\nLast Modified: " + dates[0]);
  for (std::string& d : t["SelectedMissionDetails"]) d = "File: " + d;
  t["SelectedMissionDetails"].push_back("File: " + missions[0] + ".mission\n" + DAMAGED_MISSION +
                                        "\nA task force's ArrivalDate is out of range.");
  t["UploadText"] = {
      "Uploading...",
      "Share code ABCDE" + MissionSharing::COPIED_LINE,
      "Share code ABCDE" + MissionSharing::NO_CODE_LINE,
      "The sharing service could not be reached.",
      std::string(MissionSharing::UNSHAREABLE) + "its start date does not read.",
      std::string(MissionSharing::UNSHAREABLE) + "a task force's ArrivalDate is out of range."};
  t["DownloadResult"] =
      Plus(Join({"Successfully downloaded "}, "", missions),
           {MissionSharing::INVALID_CODE, MissionSharing::UNREADABLE_DOWNLOAD, "Downloading..."});
  for (const SaveFault f :
       {SaveFault::FolderInTheWay, SaveFault::FolderMissing, SaveFault::NotWritable,
        SaveFault::DiskFull, SaveFault::TooLarge, SaveFault::Other})
    t["DownloadResult"].push_back(std::string(MissionSharing::UNKEPT_DOWNLOAD) +
                                  std::string(SaveFaultWords(f)));
  t["DeleteMissionQuestion"] = Join({"Delete "}, "", missions, "?");
  t["DownloadCode/Text"] = {"WWWWW"};
  return t;
}

// The longest option of a dropdown the code fills, by the dropdown's name.
std::map<std::string, Texts> DropdownTexts() {
  std::set<std::string> divisions, taskForces;
  for (const auto* d : DivisionDictionary::DvnType)
    divisions.insert(std::to_string(d->Index) + ". " + d->Name);
  for (const auto* tf : TaskForceDictionary::TFType) taskForces.insert(tf->Name);
  std::map<std::string, Texts> t;
  const Texts nations = NationNames(), missions = MissionNames();
  for (const char* n :
       {"NationDropdown", "BaseNationDropdown", "BulkSetNationDropdown",
        "CustomMissionTeamSelectDropdown", "TeamSelectDropdown", "SandboxTeamSelectDropdown"})
    t[n] = Plus(nations, {Nations::GetCoalitionName(0)});
  t["UnitTypeDropdown"] = Plus(Longest(divisions, 3), Longest(taskForces, 3));
  t["SqnAcTypeDropdown"] = AircraftNames();
  t["ShipClassDropdown"] = ClassNames();
  t["CustomMissionDropdown"] = Plus(missions, {CustomMissions::SELECT_MISSION_ENTRY});
  t["MissionEditorDropdown"] = Plus(missions, {CustomMissions::CREATE_NEW_ENTRY});
  for (const char* n : {"DiplomacyNationDropdown", "UnitDetailsNationDropdown"}) t[n] = nations;
  t["DvnTypeDropdown"] = Longest(divisions, 3);
  t["YearDropdown"] = {"1945"};
  t["VictoryYearDropdown"] = {"1946"};
  t["AlliedOptionalsRequiredDropdown"] = {"99"};
  t["AxisOptionalsRequiredDropdown"] = {"99"};
  // The menu's entries as its controller holds them.
  const MenuManager menu;
  const std::pair<const char*, const MenuDropdown*> entries[] = {
      {"CampaignDifficultyDropdown", &menu.CampaignDifficultyDropdown},
      {"CustomMissionDifficultyDropdown", &menu.CampaignDifficultyDropdown},
      {"CutsceneDropdown", &menu.CutsceneDropdown},
      {"MusicDropdown", &menu.MusicDropdown},
      {"MapStyleDropdown", &menu.MapStyleDropdown},
      {"EndTurnConfirmDropdown", &menu.EndTurnConfirmDropdown},
      {"ShowLabelDropdown", &menu.ShowLabelDropdown},
      {"ScreenRotationDropdown", &menu.ScreenRotationDropdown},
      {"ShowAIBattleReportsDropdown", &menu.ShowAIBattleReportsDropdown},
      {"DisplayUnitType", &menu.DisplayUnitType},
      {"SandboxSelectDropdown", &menu.SandboxSelectDropdown},
      {"SandboxTeamSelectDropdown", &menu.SandboxTeamSelectDropdown},
      {"SandboxMonthSelectDropdown", &menu.SandboxMonthSelectDropdown},
      {"SandboxYearSelectDropdown", &menu.SandboxYearSelectDropdown},
      {"AxisIndustryDropdown", &menu.AxisIndustryDropdown},
      {"AlliedIndustryDropdown", &menu.AlliedIndustryDropdown},
      {"AxisArmyDropdown", &menu.AxisArmyDropdown},
      {"AlliedArmyDropdown", &menu.AlliedArmyDropdown},
      {"AxisAirDropdown", &menu.AxisAirDropdown},
      {"AlliedAirDropdown", &menu.AlliedAirDropdown},
      {"AxisSeaDropdown", &menu.AxisSeaDropdown},
      {"AlliedSeaDropdown", &menu.AlliedSeaDropdown},
      {"SandboxDifficultyDropdown", &menu.SandboxDifficultyDropdown},
      {"SandboxBaseOwnershipDropdown", &menu.SandboxBaseOwnershipDropdown},
      {"SandboxInfrastructureDropdown", &menu.SandboxInfrastructureDropdown}};
  for (const auto& [name, d] : entries) t[name] = d->options;
  std::set<std::string> campaigns;
  for (const auto& row : MenuManager::CampaignDictionary)
    campaigns.insert(row[MenuManager::COLUMN_DISPLAY_NAME]);
  t["CampaignSelectDropdown"] = Longest(campaigns, 4);
  t["TeamSelectDropdown"] = Plus(t["TeamSelectDropdown"], {MenuManager::HOTSEAT_ENTRY});
  t["SandboxTeamSelectDropdown"] = Plus(t["SandboxTeamSelectDropdown"], nations);
  return t;
}

struct Fault {
  std::string where, what;
};

// The layout's templates, which the code copies into these lists.
const std::map<std::string, std::string> kTemplateLists = {
    {"DivisionItem", "ItemGrid"},
    {"SquadronItem", "ItemGrid"},
    {"TaskForceItem", "ItemGrid"},
    {"UnknownItem", "ItemGrid"},
    {"ShipItemTemplate", "TaskForceInfoItemParent"},
    {"ShipRowTemplate", "ShipItemParent"},
    {"AddShipRowTemplate", "ShipItemParent"}};

void ShowAll(SceneObject& o) {
  o.SetActive(true);
  for (const auto& c : o.Children()) ShowAll(*c);
}

bool InScrollView(const SceneObject& o) {
  for (const SceneObject* p = o.Parent(); p != nullptr; p = p->Parent())
    if (p->GetComponent<ScrollView>()) return true;
  return false;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  for (const char c : StripMarkup(text) + " ") {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return out;
}

class LabelFit {
 public:
  LabelFit(const TextMeasure& measure, std::vector<Fault>& faults)
      : measure_(measure), faults_(faults), code_(CodeTexts()), dropdowns_(DropdownTexts()) {}

  void Check(const std::string& file, const std::string& screen, int w, int h) {
    Scene scene;
    std::string error;
    auto layout = Layout::Load(scene, DataRoot::Path("ui/" + file), &error);
    ASSERT_TRUE(layout) << error;
    // Each template copied once into its list, as the code does; the originals stay hidden.
    std::vector<SceneObject*> templates;
    for (const auto& [name, list] : kTemplateLists) {
      SceneObject* t = layout->Root()->FindDescendant(name);
      SceneObject* l = layout->Root()->FindDescendant(list);
      if (t && l) templates.push_back(t), scene.Instantiate(*t, l);
    }
    // What the layout hides the code shows in turn (tabs, panels, windows); what it shows
    // stands together.
    std::set<const SceneObject*> switched;
    MarkSwitched(*layout->Root(), switched);
    ShowAll(*layout->Root());
    for (SceneObject* t : templates) t->SetActive(false);
    std::vector<std::pair<Label*, Texts>> labels;
    Collect(*layout->Root(), screen, labels);
    Canvas* canvas = layout->GetCanvas();
    canvas->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    const std::string where = file + " at " + std::to_string(w) + "x" + std::to_string(h);
    // Each label takes each of its texts in turn, all labels at once, so the lists and
    // scroll views measure the texts they hold.
    size_t most = 1;
    for (const auto& [label, texts] : labels) most = std::max(most, texts.size());
    for (size_t k = 0; k < most; k++) {
      for (auto& [label, texts] : labels)
        if (!texts.empty()) label->text = texts[std::min(k, texts.size() - 1)];
      canvas->ForceUpdateLayout();
      const Vector2 size = canvas->Size();
      for (auto& [label, texts] : labels)
        if (!texts.empty() && k < texts.size()) Fits(*label, size, where);
      Apart(*layout->Root(), switched, screen, where);
    }
  }

 private:
  void Collect(SceneObject& o, const std::string& screen,
               std::vector<std::pair<Label*, Texts>>& out) {
    if (!o.ActiveSelf()) return;  // a template's original
    if (Label* l = o.GetComponent<Label>()) {
      const std::string parent = o.Parent() ? o.Parent()->Name : "";
      Texts texts;
      for (const std::string& key : {screen + "/" + parent + "/" + o.Name, parent + "/" + o.Name,
                                     screen + "/" + o.Name, o.Name})
        if (auto it = code_.find(key); it != code_.end() && texts.empty()) texts = it->second;
      if (const Dropdown* d = o.Parent() ? o.Parent()->GetComponent<Dropdown>() : nullptr) {
        if (o.Name == "Label") {
          for (const auto& option : d->options) texts.push_back(option.text);
          if (auto it = dropdowns_.find(parent); it != dropdowns_.end())
            texts = Plus(texts, it->second);
        }
      }
      // A label that shows one of the interface texts holds it in every language; a tab's
      // carries the mark of units present too.
      if (l->textId >= 0 && l->textId < LocalisationManager::TEXT_COUNT) {
        const bool tab = o.Parent() && o.Parent()->Name.ends_with("TabButton");
        for (const std::string& word : LocalisationManager::Texts()[l->textId]) {
          texts.push_back(word);
          if (tab) texts.push_back(word + " *");
        }
      }
      if (texts.empty() && !l->text.empty()) texts.push_back(l->text);
      // A field for free text (a description, a news line) follows its caret while edited.
      if (const TextField* f = o.Parent() ? o.Parent()->GetComponent<TextField>() : nullptr;
          f && o.Name == "Text" && (f->characterLimit == 0 || f->characterLimit > 40) &&
          texts.empty())
        return;
      const bool measuredList =
          l->Owner()->GetComponent<RectTransform>()->fitHeight && InScrollView(o);
      // Long texts of the scroll views (reports, manual, lists) scroll; they need no table.
      if (texts.empty() && !measuredList) {
        if (o.Parent() && (o.Parent()->GetComponent<TextField>() && o.Name == "Placeholder"))
          return;
        faults_.push_back({screen + ": " + parent + "/" + o.Name,
                           "filled by the code, but no longest text is known for it"});
      }
      out.push_back({l, texts});
    }
    for (const auto& c : o.Children()) Collect(*c, screen, out);
  }

  static void MarkSwitched(const SceneObject& o, std::set<const SceneObject*>& out) {
    if (!o.ActiveSelf()) out.insert(&o);
    for (const auto& c : o.Children()) MarkSwitched(*c, out);
  }

  // The texts and controls that show together lie apart: no label or control's box overlaps
  // another's, but for one inside the other (a button's caption) or alternatives the code
  // switches between (two tabs' contents, a window over the screen). What lies in a scroll
  // view counts as far as its view shows it.
  void Apart(const SceneObject& root, const std::set<const SceneObject*>& switched,
             const std::string& screen, const std::string& where) {
    struct Item {
      const SceneObject* o;
      Rect box;
    };
    std::vector<Item> items;
    std::function<void(const SceneObject&, Rect)> gather = [&](const SceneObject& o, Rect view) {
      if (!o.ActiveSelf()) return;
      const auto* rt = o.GetComponent<RectTransform>();
      if (rt) {
        Rect r = rt->WorldRect();
        const Label* label = o.GetComponent<Label>();
        // A text field's placeholder shows only while its text is empty.
        const bool placeholder = o.Name == "Placeholder" && o.Parent() &&
                                 o.Parent()->GetComponent<TextField>() != nullptr;
        const bool shown = o.GetComponent<Selectable>() != nullptr ||
                           (label && !label->text.empty() && !placeholder);
        if (label) r = Inked(*label, r);
        const float x0 = std::max(r.x, view.x), y0 = std::max(r.y, view.y);
        const float x1 = std::min(r.xMax(), view.xMax()), y1 = std::min(r.yMax(), view.yMax());
        if (shown && x1 - x0 > 1 && y1 - y0 > 1) items.push_back({&o, {x0, y0, x1 - x0, y1 - y0}});
        if (o.GetComponent<ScrollView>()) view = Rect{x0, y0, x1 - x0, y1 - y0};
      }
      for (const auto& c : o.Children()) gather(*c, view);
    };
    gather(root, Rect{-1e6f, -1e6f, 2e6f, 2e6f});
    auto path = [](const SceneObject* o) {
      std::vector<const SceneObject*> p;
      for (; o; o = o->Parent()) p.insert(p.begin(), o);
      return p;
    };
    for (size_t i = 0; i < items.size(); i++) {
      const auto a = path(items[i].o);
      for (size_t j = i + 1; j < items.size(); j++) {
        const Rect& p = items[i].box;
        const Rect& q = items[j].box;
        constexpr float slack = 1.0f;
        if (p.x + slack >= q.xMax() || q.x + slack >= p.xMax() || p.y + slack >= q.yMax() ||
            q.y + slack >= p.yMax())
          continue;
        const auto b = path(items[j].o);
        size_t common = 0;
        while (common < a.size() && common < b.size() && a[common] == b[common]) common++;
        if (common == a.size() || common == b.size()) continue;  // one holds the other
        if (Covers(screen, a, b) || Covers(screen, b, a)) continue;
        std::set<std::string> shownApart;
        for (const auto* side : {&a, &b})
          for (size_t k = common; k < side->size(); k++)
            if (switched.count((*side)[k]) || ShownFirst(screen, (*side)[k]->Name))
              shownApart.insert((*side)[k]->Name);
        if (!shownApart.empty() && !ShownTogether(screen, shownApart)) continue;
        // A caption written on a control's face (a dropdown's, clear of its entry).
        const bool iLabel = items[i].o->GetComponent<Selectable>() == nullptr;
        const bool jLabel = items[j].o->GetComponent<Selectable>() == nullptr;
        if (iLabel != jLabel && Inside(iLabel ? p : q, iLabel ? q : p)) continue;
        faults_.push_back(
            {where + ": " + Name(*items[i].o) + " and " + Name(*items[j].o), "overlap"});
      }
    }
  }

  // What the layout shows at first and the code hides for another: the overview for a base's
  // tabs, the ground tab's shortcuts for another tab's.
  static bool ShownFirst(const std::string& screen, const std::string& name) {
    return ((screen == "GameScreen" || screen == "Editor") && name == "OverviewScreen") ||
           (screen == "GameScreen" && name == "SelectGroundButtons");
  }

  // Whether `over` stands in an opaque view drawn over the row `under` stands in, which it
  // hides while it shows: the game screen's ticked units' summary over the title.
  static bool Covers(const std::string& screen, const std::vector<const SceneObject*>& over,
                     const std::vector<const SceneObject*>& under) {
    static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> kCovers = {
        {"GameScreen", {{"SelectedUnitScroll", "SelectedText"}}}};
    const auto it = kCovers.find(screen);
    if (it == kCovers.end()) return false;
    auto holds = [](const std::vector<const SceneObject*>& path, const std::string& name) {
      return std::any_of(path.begin(), path.end(),
                         [&](const SceneObject* o) { return o->Name == name; });
    };
    for (const auto& [cover, row] : it->second)
      if (holds(over, cover) && holds(under, row)) return true;
    return false;
  }

  // Whether the code shows all these hidden objects at once: a tab's list with its ticked
  // units' summary, shortcuts and order buttons, and the alert over the map beside them.
  static bool ShownTogether(const std::string& screen, const std::set<std::string>& names) {
    static const std::map<std::string, std::vector<std::set<std::string>>> kTogether = {
        {"GameScreen",
         {{"UnitListPanel", "DivisionItem", "SelectedUnitScroll", "SelectButtons",
           "SelectGroundButtons", "GroundOptions", "AlertText"},
          {"UnitListPanel", "SquadronItem", "SelectedUnitScroll", "SelectButtons",
           "SelectAirButtons", "AirOptions", "AlertText"},
          {"UnitListPanel", "TaskForceItem", "SelectedUnitScroll", "SelectButtons",
           "SelectSeaButtons", "SeaOptions", "AlertText"}}},
        {"Editor",
         {{"TabRow", "UnitListPanel", "DivisionItem", "SquadronItem", "TaskForceItem",
           "NewUnitControls", "AlertText", "ExcludedNotice", "OnScreenButtons"},
          {"TabRow", "InfoTextObject", "AlertText"}}}};
    const auto it = kTogether.find(screen);
    if (it == kTogether.end()) return false;
    for (const auto& group : it->second)
      if (std::includes(group.begin(), group.end(), names.begin(), names.end())) return true;
    return false;
  }

  static bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.xMax() <= out.xMax() + 0.5f &&
           in.yMax() <= out.yMax() + 0.5f;
  }

  // Where the label's lines stand in its box (y up), as its alignment places them.
  Rect Inked(const Label& label, const Rect& box) const {
    const TextLayout& l = label.Layout(measure_, box.width);
    const float w = std::min(l.width, box.width), h = std::min(l.height, box.height);
    const float x = label.align == TextAlign::Left     ? box.x
                    : label.align == TextAlign::Center ? box.x + (box.width - w) / 2
                                                       : box.xMax() - w;
    const float y = label.vAlign == TextVAlign::Top      ? box.yMax() - h
                    : label.vAlign == TextVAlign::Middle ? box.y + (box.height - h) / 2
                                                         : box.y;
    return {x, y, w, h};
  }

  static std::string Name(const SceneObject& o) {
    std::string n = o.Name;
    if (o.Parent()) n = o.Parent()->Name + "/" + n;
    if (const Label* l = o.GetComponent<Label>()) n += " \"" + l->text.substr(0, 40) + "\"";
    std::replace(n.begin(), n.end(), '\n', ' ');
    return n;
  }

  void Fits(const Label& label, Vector2 canvas, const std::string& where) {
    const SceneObject& o = *label.Owner();
    const Rect r = o.GetComponent<RectTransform>()->WorldRect();
    const std::string name = where + ": " + (o.Parent() ? o.Parent()->Name + "/" : "") + o.Name +
                             " \"" + label.text.substr(0, 60) + "\"";
    const TextLayout& l = label.Layout(measure_, r.width);
    constexpr float slack = 0.5f;
    auto fault = [&](const std::string& what) { faults_.push_back({name, what}); };
    const bool scrolls = o.GetComponent<RectTransform>()->fitHeight && InScrollView(o);
    if (!label.wordWrap && l.width > r.width + slack)
      fault("cut: " + std::to_string(static_cast<int>(l.width)) + " wide in " +
            std::to_string(static_cast<int>(r.width)));
    if (!scrolls && l.height > r.height + slack)
      fault("spills: " + std::to_string(static_cast<int>(l.height)) + " high in " +
            std::to_string(static_cast<int>(r.height)));
    if (label.wordWrap) {
      for (const std::string& word : Words(label.text))
        if (measure_.Width(word, label.fontSize, label.bold) > r.width + slack) {
          fault("breaks the word \"" + word + "\" (" + std::to_string(static_cast<int>(r.width)) +
                " wide)");
          break;
        }
    }
    if (!InScrollView(o) && (r.x < -slack || r.y < -slack || r.xMax() > canvas.x + slack ||
                             r.yMax() > canvas.y + slack))
      fault("lies off the screen");
  }

  const TextMeasure& measure_;
  std::vector<Fault>& faults_;
  std::map<std::string, Texts> code_;
  std::map<std::string, Texts> dropdowns_;
};

TEST(LabelFit, EveryLabelHoldsItsLongestTextOnEveryScreenSize) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SdlWindow window(testing::OffscreenWindowSettings(64, 64));
  ASSERT_TRUE(window.Ok()) << window.Error();
  BackendTextMeasure measure(window.Backend());
  SetUiTextMeasure(&measure);
  std::vector<Fault> faults;
  LabelFit fit(measure, faults);
  struct Screen {
    const char* file;
    const char* screen;
    bool portrait;
  };
  for (const Screen& s :
       {Screen{"game_screen.json", "GameScreen", false},
        Screen{"game_screen_portrait.json", "GameScreen", true}, Screen{"menu.json", "Menu", false},
        Screen{"menu_portrait.json", "Menu", true}, Screen{"editor.json", "Editor", false},
        Screen{"editor_portrait.json", "Editor", true}})
    for (const auto& [w, h] : {std::pair{1024, 600}, {1280, 720}, {2560, 1440}})
      fit.Check(s.file, s.screen, s.portrait ? h : w, s.portrait ? w : h);
  SetUiTextMeasure(nullptr);
  std::set<std::string> seen;
  int shown = 0;
  for (const Fault& f : faults)
    if (seen.insert(f.where + f.what).second && shown++ < 5000)
      ADD_FAILURE() << f.where << ": " << f.what;
}

}  // namespace
}  // namespace ironstrait

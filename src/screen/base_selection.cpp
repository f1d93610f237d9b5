// The selected base and its unit lists: what a tap on a marker shows, the entries of the
// ground, air and sea lists in their display order, and the tally of the ticked units that
// decides which order buttons are offered.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "engine/game_logic.h"
#include "platform/scene_components.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen/order_arrows.h"
#include "screen/shown.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/game_limits.h"
#include "world/location.h"
#include "world/order.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

SceneObject* ObjectOf(Label* l) { return l ? l->Owner() : nullptr; }

// Narrows the half-open range [a, b) from both ends, so a text of nothing but spaces ends with a
// == b and gives an empty string. The casts matter: std::isspace is undefined for a negative char,
// which a byte of an accented UTF-8 letter can be.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) a++;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) b--;
  return s.substr(a, b - a);
}

// The null test comes first, so a list builder may dereference whatever passes. Units that no
// longer exist, or that stand elsewhere, get no entry.
bool Listed(const Unit* u, const Location* at) { return u && u->Exists && u->Location == at; }

}  // namespace

void UIManager::DeselectBase() { SelectBase(nullptr); }

// This is a full selection and not just a redraw. In default or select mode it clears the tally
// and plays the click sound, and with no base selected it runs the deselecting branch of
// SelectBase.
void UIManager::RefreshBase() { SelectBase(SelectedBase); }

// The mode decides what a base means here: in default or select mode it becomes the selection, in
// order mode it is the target of the pending order, and in review mode the call does nothing. A
// null base deselects.
void UIManager::SelectBase(Location* NewBase) {
  if (mode == MODE_REVIEW) return;
  Show(ObjectOf(SelectedText));
  if (NewBase == nullptr) {
    ModeCancel();
    UpdateSelected();  // still sees the old base, so its circles and buttons are cleared
    for (SceneObject* o : {UnitListPanel, SelectButtons, InfoTextObject, InfoTabButton,
                           GroundTabButton, AirTabButton, SeaTabButton})
      Hide(o);
    Show(OverviewScreen);
    if (SelectedText)
      SelectedText->text = LocalisationManager::GetString(LocalisationManager::TEXT_OVERVIEW);
    SelectedBase = nullptr;
    SelectedUnits = 0;
    SetupTabText(nullptr);
    Hide(Highlight);
    return;
  }
  for (SceneObject* o : {InfoTabButton, GroundTabButton, AirTabButton, SeaTabButton}) Show(o);
  Hide(OverviewScreen);
  if (tab == TAB_INFO) {
    Show(InfoTextObject);
  } else {
    Show(UnitListPanel);
    Show(SelectButtons);
  }
  if (mode == MODE_DEFAULT || mode == MODE_SELECT) {
    // A new selection starts with nothing ticked, so the tally and its text are cleared and the
    // mode falls back to default, also when it was select mode before.
    SelectedBase = NewBase;
    if (SelectedText) SelectedText->text = NewBase->Name;
    SetupTabText(SelectedBase);
    if (SelectedUnitText) SelectedUnitText->text = "";
    SelectedUnits = 0;
    mode = MODE_DEFAULT;
    ResetRangeCircles();
    if (Highlight) {
      Show(Highlight);
      if (auto* h = Highlight->GetComponent<LocationHighlight>()) {
        h->SetLocation(NewBase);
      } else {
        const Vector3 p = BasePosition(NewBase);
        // Without a LocationHighlight the ring is moved by hand. Only x and y follow the base; z
        // stays as it was, so the ring keeps its depth.
        Highlight->LocalPosition = Vector3{p.x, p.y, Highlight->LocalPosition.z};
      }
    }
    if (UIAudio* s = Sounds()) s->PlayClickSound();
  } else if (mode == MODE_ORDER) {
    // The tapped base is the target of the pending order; the selection stays.
    GiveOrders(NewBase);
  }
  // The list is rebuilt from SelectedBase and not from NewBase, because in order mode the two can
  // differ.
  RefreshCurrentList();
}

// Each rebuild makes new entries, so ticks set in the old list are gone afterwards. The info tab
// has no list and falls through all three tests.
void UIManager::RefreshCurrentList() {
  if (!SelectedBase) return;
  if (tab == TAB_GROUND) RefreshDivisionList();
  if (tab == TAB_AIR) RefreshSquadronList();
  if (tab == TAB_SEA) RefreshTaskForceList();
}

// Children already marked destroyed can still hang under the grid, so they are left out. The
// pointers are borrowed from the grid: do not keep them across a rebuild of the list.
std::vector<SceneObject*> UIManager::ListEntries() const {
  std::vector<SceneObject*> out;
  if (!UnitListItemGridTransform) return out;
  for (const auto& c : UnitListItemGridTransform->Children())
    if (!c->IsDestroyed()) out.push_back(c.get());
  return out;
}

namespace {

// The common frame of the three list builders: a fresh tick table as long as the registry
// table, the old entries removed.
struct ListBuild {
  UIManager& ui;
  Scene* scene;
  // A reference to the manager's flag table, which Add copies into each entry's Background. The
  // whole struct lives only for one refresh.
  std::vector<std::string>& flags;
  UIAudio* sound;

  // The tick table is reset even when there is no grid to fill, so no toggle of an earlier list
  // can be counted by UpdateSelected.
  void Begin(size_t tableSize) {
    // Sized by the table, not by the usual capacity: a loaded game may hold more units.
    ui.ItemToggle.assign(tableSize, nullptr);
    if (!ui.UnitListItemGridTransform) return;
    // The children are copied out first, so that destroying them cannot disturb the container
    // being walked.
    std::vector<SceneObject*> old;
    for (const auto& c : ui.UnitListItemGridTransform->Children()) old.push_back(c.get());
    for (SceneObject* o : old)
      if (scene && !o->IsDestroyed()) scene->Destroy(o);
  }
  // Returns null when the template, the scene or the grid is missing; the builders then skip that
  // unit. The copy is switched on explicitly, since a template may itself be inactive, and it gets
  // a UnitMenuItem if the template has none.
  UnitMenuItem* Add(SceneObject* templ) {
    if (!templ || !scene || !ui.UnitListItemGridTransform) return nullptr;
    SceneObject* e = scene->Instantiate(*templ, ui.UnitListItemGridTransform);
    e->SetActive(true);
    auto* item = e->GetComponent<UnitMenuItem>();
    if (!item) item = e->AddComponent<UnitMenuItem>();
    item->Background = flags;
    item->Initialise(sound);
    return item;
  }
  // Toggles are stored by the unit's Index and not by its row on the screen: a division with Index
  // 12 shown first sits in ItemToggle[12]. UpdateSelected relies on this when it pairs
  // ItemToggle[i] with entry i of the registry table, so Index must equal the unit's position
  // there.
  void Register(UnitMenuItem* item, const Unit* u) {
    if (!item || !u) return;
    Toggle* t = item->Tick();
    if (!t || u->Index < 0 || u->Index >= static_cast<int>(ui.ItemToggle.size())) return;
    ui.ItemToggle[static_cast<size_t>(u->Index)] = t;
    // The listener captures the manager and not this ListBuild, which is a local of the refresh
    // and is gone by the time a tick changes.
    t->onValueChanged.AddListener([this_ui = &ui](bool) { this_ui->UpdateSelected(); });
  }
  // The entry for unknown forces goes in last, below the known units. The layout is updated before
  // the scroll position is reset, so that the reset works on the new entries and not on the old
  // content.
  void End(SceneObject* unknownTemplate, bool addUnknown, Canvas* canvas) {
    if (addUnknown && unknownTemplate && scene && ui.UnitListItemGridTransform) {
      SceneObject* e = scene->Instantiate(*unknownTemplate, ui.UnitListItemGridTransform);
      e->SetActive(true);
    }
    if (canvas) canvas->ForceUpdateLayout();
    UIManager::ResetScrollRectPosition(ui.UnitListPanel);
  }
};

}  // namespace

// Unlike the air and sea lists, this one sorts by strength and registers the enemy's entries as
// well; UpdateSelected then counts only divisions the player controls. The display order stays
// available in OrderedDvns.
void UIManager::RefreshDivisionList() {
  if (!SelectedBase || !UnitMan) return;
  ListBuild b{*this, links_.scene, flagSprites_, Sounds()};
  b.Begin(UnitMan->dvn.size());
  const float intel = SelectedBase->IntelLevel[static_cast<size_t>(Team)];
  // Own divisions first, then (when anything is known) the enemy's, each by falling
  // strength; the lower slot wins a tie.
  OrderedDvns.clear();
  std::vector<Division*> own, enemy;
  for (Division* d : UnitMan->dvn) {
    if (!Listed(d, SelectedBase)) continue;
    (d->Team == Team ? own : enemy).push_back(d);
  }
  // The index breaks ties, which makes the order the same at every refresh. Strengths 9000 (Index
  // 4), 12000 (Index 7) and 9000 (Index 2) come out as Index 7, 2, 4.
  auto stronger = [](const Division* a, const Division* c) {
    if (a->Strength != c->Strength) return a->Strength > c->Strength;
    return a->Index < c->Index;
  };
  std::stable_sort(own.begin(), own.end(), stronger);
  std::stable_sort(enemy.begin(), enemy.end(), stronger);
  OrderedDvns = own;
  if (intel > 0) OrderedDvns.insert(OrderedDvns.end(), enemy.begin(), enemy.end());
  for (Division* d : OrderedDvns) {
    // Own divisions show at INTEL_OWN. The enemy's show at the intel the player's team has on this
    // base, until the end of the game replaces it with a fixed high level.
    float level = intel;
    if (d->Team == Team)
      level = UnitMenuItem::INTEL_OWN;
    else if (GameOver)
      level = 99999;
    UnitMenuItem* item = b.Add(DivisionItem);
    if (!item) continue;
    item->SetDivision(d, level, Team, "");
    b.Register(item, d);
  }
  // The unknown entry depends on the intel alone and not on whether enemy divisions are present,
  // so it gives nothing away. It never stands beside enemy entries, which need intel above zero.
  b.End(UnknownItem, intel == 0, canvas_);
}

// The display order comes from repeated passes over the squadron table, one for each group of
// classes: fighters, then the light bombers, then level bombers, then reconnaissance. Within a
// group the table's order holds. A squadron without a type, or of a class no pass accepts, gets no
// entry.
void UIManager::RefreshSquadronList() {
  if (!SelectedBase || !UnitMan) return;
  ListBuild b{*this, links_.scene, flagSprites_, Sounds()};
  b.Begin(UnitMan->sqn.size());
  const float intel = SelectedBase->IntelLevel[static_cast<size_t>(Team)];
  auto pass = [&](int team, bool ticks, auto classTest) {
    for (Squadron* q : UnitMan->sqn) {
      if (!Listed(q, SelectedBase) || q->Team != team || !q->Type) continue;
      if (!classTest(q->Type->Class)) continue;
      UnitMenuItem* item = b.Add(SquadronItem);
      if (!item) continue;
      item->SetSquadron(q, team == Team ? UnitMenuItem::INTEL_OWN : intel, Team, "");
      // Enemy entries are shown but not registered, so their slot in ItemToggle stays null and
      // they never enter the tally.
      if (ticks) b.Register(item, q);
    }
  };
  auto passes = [&](int team, bool ticks) {
    pass(team, ticks, [](int c) { return c == AircraftType::FIGHTER; });
    pass(team, ticks, [](int c) {
      return c == AircraftType::FIGHTER_BOMBER || c == AircraftType::DIVE_BOMBER ||
             c == AircraftType::TORPEDO_BOMBER;
    });
    pass(team, ticks, [](int c) { return c == AircraftType::LEVEL_BOMBER; });
    pass(team, ticks, [](int c) { return c == AircraftType::RECON; });
  };
  // Own squadrons go through all the passes before the first enemy one, so the two sides do not
  // mix.
  passes(Team, true);
  if (intel > 0) passes(OtherTeam, false);
  b.End(UnknownItem, !(intel > 0), canvas_);
}

void UIManager::RefreshTaskForceList() {
  if (!SelectedBase || !UnitMan) return;
  ListBuild b{*this, links_.scene, flagSprites_, Sounds()};
  b.Begin(UnitMan->tf.size());
  const float intel = SelectedBase->IntelLevel[static_cast<size_t>(Team)];
  // One pass takes either the task forces with room for an air wing or those without. Running it
  // twice for each side puts the carriers first and leaves the rest in table order.
  auto pass = [&](int team, bool ticks, bool carriers) {
    for (TaskForce* t : UnitMan->tf) {
      if (!Listed(t, SelectedBase) || t->Team != team) continue;
      if ((t->AirWingCapacity() > 0) != carriers) continue;
      UnitMenuItem* item = b.Add(TaskForceItem);
      if (!item) continue;
      item->SetTaskForce(t, team == Team ? UnitMenuItem::INTEL_OWN : intel, Team, "");
      if (ticks) b.Register(item, t);
    }
  };
  pass(Team, true, true);
  pass(Team, true, false);
  if (intel > 0) {
    pass(OtherTeam, false, true);
    pass(OtherTeam, false, false);
  }
  b.End(UnknownItem, !(intel > 0), canvas_);
}

// Recounts from nothing at each change of a tick instead of adjusting the old tally. Text, count
// and range circles are cleared before the early return, so nothing stale remains when no base is
// selected. Only the buttons of the current tab are set.
void UIManager::UpdateSelected() {
  SelectedUnits = 0;
  if (SelectedUnitText) SelectedUnitText->text = "";
  ResetRangeCircles();
  if (!SelectedBase || !UnitMan) return;
  std::string text;
  // A slot is null when its unit has no registered entry in the list, which is the case for units
  // at other bases.
  auto ticked = [&](size_t i) { return ItemToggle[i] && ItemToggle[i]->isOn(); };

  if (tab == TAB_GROUND) {
    SetRangeCircleIfGroundUnitSelected();
    int men = 0, tanks = 0, guns = 0;
    // Cleared by the first ticked division that is not airborne, or that has no type. With nothing
    // ticked it stays true.
    bool allAirborne = true;
    // Both sizes bound the loop, because ItemToggle was sized when the list was built and the
    // registry table may have changed its length since.
    for (size_t i = 0; i < ItemToggle.size() && i < UnitMan->dvn.size(); i++) {
      const Division* d = UnitMan->dvn[i];
      if (!ticked(i) || !d || !Utilities::IsPlayerControlled(d->Nationality, ActivePlayer))
        continue;
      SelectedUnits++;
      GameLimits::Sum(men, d->Strength);
      GameLimits::Sum(tanks, d->Armour);
      GameLimits::Sum(guns, d->Guns);
      allAirborne = allAirborne && d->Type && d->Type->Airborne;
    }
    text = Utilities::GroundStr(men, tanks, guns, 100);
    SetActiveIf(ParadropButton, allAirborne);
    // Sea transport needs both the scenario's leave for this team to move by sea and a base with
    // access to the sea.
    const bool naval =
        Game && Game->victory && Game->victory->AllowNavalMoves[static_cast<size_t>(Team)];
    SetActiveIf(SeaTransportButton, naval && !SelectedBase->LandLocked);
  } else if (tab == TAB_AIR) {
    // The counts are per row of the aircraft dictionary, and the call also sets the range circles.
    // The loop below stops at the shorter of the two tables.
    const std::vector<int> counts = SetRangeCircleIfAircraftSelected();
    bool cap = false, strike = false, naval = false, strategic = false, merchant = false,
         mines = false, recon = false;
    int last = -1;
    const size_t rows =
        std::min(counts.size(), static_cast<size_t>(AircraftDictionary::AcType.size()));
    for (size_t i = 0; i < rows; i++) {
      if (counts[i] <= 0) continue;
      const AircraftType* a = AircraftDictionary::AcType[static_cast<int>(i)];
      if (!a) continue;
      text += std::to_string(counts[i]) + "x " + a->Name + "\n";
      // Each button is offered as soon as one ticked type can fly its mission; the others need not
      // be able to.
      cap = cap || a->CapableOfMission(Order::ORDER_CAP);
      strike = strike || a->CapableOfMission(Order::ORDER_STRIKE);
      naval = naval || a->CapableOfMission(Order::ORDER_NAVALSTRIKE);
      strategic = strategic || a->CapableOfMission(Order::ORDER_STRATEGICBOMBING);
      merchant = merchant || a->CapableOfMission(Order::ORDER_MERCHANTSTRIKE);
      mines = mines || a->CapableOfMission(Order::ORDER_LAY_MINES_AIR);
      recon = recon || a->CapableOfMission(Order::ORDER_RECON);
      // Rows run upwards, so this ends as the highest row with a count. Rows 12 and 35 leave 35;
      // rows 35 and 40 leave 40, which fails the test for the bomb below.
      last = static_cast<int>(i);
    }
    SetActiveIf(CAPButton, cap);
    SetActiveIf(GroundStrikeButton, strike);
    SetActiveIf(NavalStrikeButton, naval);
    SetActiveIf(StrategicBombingButton, strategic);
    SetActiveIf(AirConvoyAttackButton, merchant);
    SetActiveIf(AirMineButton, mines);
    SetActiveIf(ReconButton, recon);
    SetActiveIf(NavalStrikeKamikazeButton, KamikazesAllowed());
    // Only the last ticked row counts for the bomb: a higher row hides it, a lower one not.
    constexpr int NUCLEAR_ROW = 35;
    const AircraftType* bomber = AircraftDictionary::AcType[NUCLEAR_ROW];
    // The test of last must stay in front: it is 35 only if the loop reached that row, which
    // proves that counts[NUCLEAR_ROW] exists. Beyond the aircraft, the order needs an Allied
    // player, a scenario with nuclear weapons and a date no earlier than the start date.
    const bool nuclear =
        last == NUCLEAR_ROW && bomber && bomber->CapableOfMission(Order::ORDER_NUCLEARSTRIKE) &&
        counts[NUCLEAR_ROW] > 0 && Game && Game->victory &&
        Game->victory->PlayerTeam == Teams::ALLIED && Game->victory->NuclearWeapons &&
        GameLogic::DateStatic >= GameLogic::NUCLEAR_START_DATE;
    SetActiveIf(GroundNuclearButton, nuclear);
  } else if (tab == TAB_SEA) {
    SetRangeCircleIfNavalUnitSelected();
    std::vector<int> counts(static_cast<size_t>(ShipDictionary::ShType.size()), 0);
    // raidersOnly starts true and only a surface ship of another class clears it; submarines leave
    // it alone. A submarine with a commerce raider keeps it true, and adding a destroyer makes it
    // false.
    bool raidersOnly = true, mines = false, midgets = false;
    for (size_t i = 0; i < ItemToggle.size() && i < UnitMan->tf.size(); i++) {
      const TaskForce* t = UnitMan->tf[i];
      if (!ticked(i) || !t || !Utilities::IsPlayerControlled(t->Nationality, ActivePlayer))
        continue;
      SelectedUnits++;
      for (const Ship* s : t->Ships) {
        if (!s || !s->Type) continue;
        const int row = s->Type->DictionaryIndex;
        // A ship whose type has no valid dictionary row is left out of the text, but still counts
        // for the buttons below.
        if (row >= 0 && row < static_cast<int>(counts.size())) counts[static_cast<size_t>(row)]++;
        if (!s->Type->Submarine)
          raidersOnly = raidersOnly && s->Type->Class == WarshipType::COMMERCE_RAIDER;
        mines = mines || s->Type->Mines > 0;
        midgets = midgets || s->Type->MidgetSubmarines > 0;
      }
    }
    for (size_t i = 0; i < counts.size(); i++) {
      if (counts[i] <= 0) continue;
      const WarshipType* w = ShipDictionary::ShType[static_cast<int>(i)];
      if (!w) continue;
      text += std::to_string(counts[i]) + "x " + w->Name + " " +
              WarshipType::FullClassString(w->Class) + "\n";
    }
    // Bombardment and convoy attack share one flag with opposite signs, so exactly one of them is
    // offered at a time.
    SetActiveIf(BombardButton, !raidersOnly);
    SetActiveIf(ConvoyAttackButton, raidersOnly);
    SetActiveIf(SeaMineButton, mines);
    SetActiveIf(MidgetSubButton, midgets);
  }
  if (SelectedUnitText) SelectedUnitText->text = text;
}

// Moves the map only when a covered edge has grown since the last call, for example when a panel
// opens over the base. At other times the player can pan the base out of view without being pulled
// back.
void UIManager::KeepSelectedBaseInSight() {
  if (!MapCameraControl) return;
  // Far enough inside the open part that the base's marker and its ring stand clear (they
  // grow with the zoom) and its name under them (which does not), and no farther: the places
  // round it stay in the view.
  constexpr float MARKER_MARGIN = 0.3f;  // world units
  constexpr float NAME_MARGIN = 40;      // pixels
  const std::array<float, 4> now = MapCameraControl->CoveredEdges;
  bool grew = false;
  for (size_t i = 0; i < now.size(); i++) grew = grew || now[i] > coveredBefore_[i] + 0.5f;
  // Stored on every call, before the early return, so growth is measured from the previous call.
  // An edge going from 100 to 100.4 does not count, nor does one that creeps by 0.4 at each call.
  coveredBefore_ = now;
  if (!grew || !SelectedBase || mode == MODE_REVIEW) return;
  const Vector3 p = BasePosition(SelectedBase);
  const Camera* camera = MapCameraControl->thisCamera;
  const float upp = camera ? camera->WorldUnitsPerPixel(MapCameraControl->ScreenSize) : 0;
  // The name's margin is in pixels and is converted to world units. At 0.01 units per pixel it is
  // 0.4 and wins over 0.3; at 0.005 it is 0.2 and the marker's margin holds. Without a camera only
  // the marker's margin counts.
  MapCameraControl->BringIntoOpen({p.x, p.y}, std::max(MARKER_MARGIN, NAME_MARGIN * upp));
}

void UIManager::FitSummaryToWholeLines() {
  if (!SelectedUnitText || !OrderText) return;
  SceneObject* view = SelectedUnitText->Owner();
  while (view && !view->GetComponent<ScrollView>()) view = view->Parent();
  RectTransform* vrt = view ? view->GetComponent<RectTransform>() : nullptr;
  SceneObject* content = view ? view->GetComponent<ScrollView>()->content() : nullptr;
  const VerticalList* list = content ? content->GetComponent<VerticalList>() : nullptr;
  if (!vrt || !list || vrt->anchorMin.y != vrt->anchorMax.y) return;
  // The order line is the content's first line in order mode only; empty, it would take a
  // line of the row for nothing.
  if (OrderText->Owner()->Parent() == content) OrderText->Owner()->SetActive(mode == MODE_ORDER);
  // The full height of the row is taken once, while the field is still negative. Reading it again
  // later would take the already shortened view for the row, and it could never grow back.
  if (summaryRow_ < 0) summaryRow_ = vrt->sizeDelta.y;
  const Canvas* canvas = vrt->GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // Written as a negation so that a NaN also returns here. The scale is a divisor further down.
  if (!(scale > 0)) return;
  SetUiTextScale(scale);
  const auto widthOf = [](const Label* l) {
    const RectTransform* rt = l->Owner()->GetComponent<RectTransform>();
    return rt ? rt->WorldRect().width : 0.0f;
  };
  // The height used up before the summary's first line: the padding, plus the order line and its
  // spacing when that line is shown.
  float above = list->paddingTop;
  if (OrderText->Owner()->ActiveSelf() && OrderText->Owner()->Parent() == content)
    above += OrderText->PreferredHeight(widthOf(OrderText)) + list->spacing;
  // The summary's lines as laid out, one type or class a line, each as tall as the next.
  const TextLayout& text = SelectedUnitText->Layout(UiTextMeasure(), widthOf(SelectedUnitText));
  const float line = text.lineCount > 0 ? text.height / static_cast<float>(text.lineCount) : 0;
  if (!(line > 0)) return;
  // As many whole lines as the row holds below the order line (one at least), and the view
  // ends under the last of them, a pixel short of the next: its clip is rounded out to whole
  // pixels, and the next line's dots and accents would peep over its edge.
  const float lines = std::max(1.0f, std::floor((summaryRow_ - above) / line + 1e-3f));
  // With a row of 100, 10 above and lines of 20, 4.5 lines fit, so 4 are shown and the height is
  // 10 + 80 - 1 = 89 at scale 1. The 1e-3 in the line count keeps an exact fit, such as a row of
  // 90, from losing a line to rounding.
  const float height = std::min(summaryRow_, above + lines * line - 1 / scale);
  if (std::fabs(vrt->sizeDelta.y - height) < 0.01f) return;
  // The top edge stays and only the bottom edge moves, so the view does not shift within its row.
  const Vector2 top = vrt->offsetMax();
  vrt->SetOffsetMin({vrt->offsetMin().x, top.y - height});
}

void UIManager::ResetScrollRectPosition(SceneObject* t) {
  if (!t) return;
  if (auto* scroll = t->GetComponent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
}

// The conjunction is passed without spaces. With "and", one name gives "A", two give "A and B",
// three give "A, B, and C"; an empty list gives an empty string.
std::string UIManager::CreateListString(const std::vector<std::string>& l,
                                        const std::string& conjunction) {
  std::string out;
  const size_t n = l.size();
  for (size_t k = 0; k < n; k++) {
    if (k > 0) out += n > 2 ? ", " : " ";
    if (k + 1 == n && n > 1) out += conjunction + " ";
    out += Trim(l[k]);
  }
  return out;
}

}  // namespace ironstrait

namespace ironstrait {

// Works from the colours stored by BindSelectionControls and not from the current ones, so
// repeated calls do not darken a tab further. `chosen` follows the order of the array; an index
// outside 0 to 3 dims all four. Dimming halves red, green and blue (0.8 becomes 0.4) and keeps the
// alpha.
void UIManager::TintTabs(int chosen) {
  SceneObject* tabs[] = {InfoTabButton, GroundTabButton, AirTabButton, SeaTabButton};
  for (int i = 0; i < 4; i++) {
    if (!tabs[i]) continue;
    auto* img = tabs[i]->GetComponent<Image>();
    if (!img) continue;
    const Colour base = tabColours_[static_cast<size_t>(i)];
    const float k = i == chosen ? 1.0f : 0.5f;
    img->color = Colour{base.r * k, base.g * k, base.b * k, base.a};
  }
}

// Meant to run once for a layout: listeners add up, so a second call would make each button act
// twice. The listeners hold `this`, so the manager must outlive the presses.
void UIManager::BindSelectionControls(const Layout& layout) {
  canvas_ = layout.GetCanvas();
  flagSprites_ = UnitMenuItem::NationFlags();

  // The order must match the array in TintTabs, and the colours must be read before the first
  // tint, or a dimmed colour would be taken as the base.
  SceneObject* tabs[] = {InfoTabButton, GroundTabButton, AirTabButton, SeaTabButton};
  for (int i = 0; i < 4; i++)
    if (tabs[i])
      if (auto* img = tabs[i]->GetComponent<Image>())
        tabColours_[static_cast<size_t>(i)] = img->color;
  // A control the layout does not have is passed over, so a misspelt name here shows up only as a
  // button that does nothing.
  auto bind = [&](const char* name, std::function<void()> f) {
    if (Button* b = layout.Find<Button>(name)) b->onClick.AddListener(std::move(f));
  };
  bind("InfoTabButton", [this] { TabInfo(); });
  bind("GroundTabButton", [this] { TabGround(); });
  bind("AirTabButton", [this] { TabAir(); });
  bind("SeaTabButton", [this] { TabSea(); });
  bind("CancelButton", [this] { ModeCancel(); });
  bind("DeselectButton", [this] { DeselectBase(); });
  DeselectButton_ = layout.FindObject("DeselectButton");
  // Each tab's "All" and "None" tick or clear every entry of the list shown.
  for (const char* kind : {"SelectGroundButtons", "SelectAirButtons", "SelectSeaButtons"}) {
    // The names are put together from group and suffix, as in "SelectGroundButtonsAll". The
    // temporary string lives until bind returns, which is long enough because the name is used
    // only for the lookup.
    bind((std::string(kind) + "All").c_str(), [this] { SelectAll(); });
    bind((std::string(kind) + "None").c_str(), [this] { DeselectAll(); });
  }
  // The kinds of each tab's group, and split and merge beside the sea tab's orders.
  const std::pair<const char*, void (UIManager::*)()> shortcuts[] = {
      {"SelectInfantryButton", &UIManager::SelectInfantry},
      {"SelectArmourButton", &UIManager::SelectArmour},
      {"SelectAirborneButton", &UIManager::SelectAirborne},
      {"SelectFightersButton", &UIManager::SelectFighters},
      {"SelectLightBombersButton", &UIManager::SelectLightBombers},
      {"SelectBombersButton", &UIManager::SelectBombers},
      {"SelectReconButton", &UIManager::SelectRecon},
      {"SelectCarriersButton", &UIManager::SelectCarriers},
      {"SelectBattleshipsButton", &UIManager::SelectBattleships},
      {"SelectMinelayersButton", &UIManager::SelectMinelayers},
      {"SelectMinesweepersButton", &UIManager::SelectMinesweepers},
      {"SelectSubmarinesButton", &UIManager::SelectSubmarines},
      {"SelectSurfaceButton", &UIManager::SelectSurface},
      {"SplitButton", &UIManager::SplitSelected},
      {"MergeButton", &UIManager::MergeSelected},
  };
  for (const auto& [name, op] : shortcuts) bind(name, [this, op = op] { (this->*op)(); });
  const std::pair<const char*, int> orders[] = {
      {"MoveButton", Order::ORDER_MOVE_GROUND},
      {"ParadropButton", Order::ORDER_PARADROP},
      {"SeaTransportButton", Order::ORDER_MOVE_SEATRANSPORT},
      {"RebaseButton", Order::ORDER_REBASE},
      {"CAPButton", Order::ORDER_CAP},
      {"GroundStrikeButton", Order::ORDER_STRIKE},
      {"NavalStrikeButton", Order::ORDER_NAVALSTRIKE},
      {"NavalStrikeKamikazeButton", Order::ORDER_KAMIKAZE},
      {"GroundNuclearButton", Order::ORDER_NUCLEARSTRIKE},
      {"ReconButton", Order::ORDER_RECON},
      {"StrategicBombingButton", Order::ORDER_STRATEGICBOMBING},
      {"AirConvoyAttackButton", Order::ORDER_MERCHANTSTRIKE},
      {"AirMineButton", Order::ORDER_LAY_MINES_AIR},
      {"SeaMoveButton", Order::ORDER_MOVE_SEA},
      {"BombardButton", Order::ORDER_BOMBARD},
      {"ConvoyAttackButton", Order::ORDER_CONVOYATTACK},
      {"SeaMineButton", Order::ORDER_LAY_MINES_SEA},
      {"MidgetSubButton", Order::ORDER_MIDGET_SUB_ATTACK},
  };
  // A press only hands the order's code to ModeOrder. The target comes later, when SelectBase gets
  // a base while the mode is MODE_ORDER.
  for (const auto& [name, code] : orders) bind(name, [this, code = code] { ModeOrder(code); });

  // The four side colours, unless something set them already: Axis red, Allied blue, and
  // paler shades for the computer's allies.
  const bool unset = std::all_of(TeamColour.begin(), TeamColour.end(),
                                 [](const Colour& c) { return c == Colour{}; });
  // A single colour that is already set keeps all four as they are, so the defaults never mix with
  // colours chosen elsewhere.
  if (unset)
    TeamColour = {Colour{0.78f, 0.20f, 0.16f, 1}, Colour{0.16f, 0.36f, 0.72f, 1},
                  Colour{0.93f, 0.55f, 0.45f, 1}, Colour{0.52f, 0.70f, 0.92f, 1}};

  for (const auto& a : OrderArrow) {
    if (!a->gObj) continue;
    // Here and below a component is added only where it is missing, so an object that already has
    // one keeps its own settings.
    if (!a->gObj->GetComponent<LineRenderer>()) {
      auto* lr = a->gObj->AddComponent<LineRenderer>();
      lr->WidthMultiplier = 0.16f;
      lr->SortingOrder = 20;
    }
    if (!a->gObj->GetComponent<LineRendererArrow>()) a->gObj->AddComponent<LineRendererArrow>();
  }
  const std::pair<SceneObject*, Colour> circles[] = {
      {RangeCircle, Colour{0.20f, 0.50f, 0.24f, 0.9f}},
      {SeaRangeCircle, Colour{0.12f, 0.38f, 0.66f, 0.9f}},
      {AirRangeCircle, Colour{0.80f, 0.48f, 0.10f, 0.9f}},
  };
  for (const auto& [o, colour] : circles) {
    if (!o) continue;
    if (!o->GetComponent<LineRenderer>()) {
      auto* lr = o->AddComponent<LineRenderer>();
      lr->WidthMultiplier = 0.035f;
      lr->StartColor = colour;
      lr->EndColor = colour;
      lr->SortingOrder = 15;
    }
    if (!o->GetComponent<RangeCircleRenderer>()) {
      auto* ring = o->AddComponent<RangeCircleRenderer>();
      ring->segments = 64;
      // The ring draws through the line renderer of its own object, so that one has to be added
      // first, as is done just above.
      ring->lr = o->GetComponent<LineRenderer>();
    }
    if (!o->GetComponent<CircleRenderer>()) o->AddComponent<CircleRenderer>();
  }
  // The legend icons are drawn on the map beside their circle.
  const auto& names = MarkerArt::RANGE_ICONS;
  // The sprite names are matched by position, so the order of MarkerArt::RANGE_ICONS and of this
  // table must change together.
  const std::pair<SceneObject*, const char*> icons[] = {
      {InfantryRangeImage, names[0]}, {TankRangeImage, names[1]}, {TruckRangeImage, names[2]},
      {HorseRangeImage, names[3]},    {SeaRangeImage, names[4]},  {AirborneRangeImage, names[5]},
      {AircraftRangeImage, names[6]},
  };
  for (const auto& [o, sprite] : icons) {
    if (!o || o->GetComponent<SpriteRenderer>()) continue;
    auto* s = o->AddComponent<SpriteRenderer>();
    s->Sprite = sprite;
    s->Size = {0.35f, 0.35f};
    // Circles use 15 and order arrows 20, so 25 puts the icons in front of both.
    s->SortingOrder = 25;
  }
}

}  // namespace ironstrait

namespace ironstrait {

// Gives null when there is no audio object or it has no UIAudio; callers test the result before
// playing anything.
UIAudio* UIManager::Sounds() const { return UA ? UA->GetComponent<UIAudio>() : nullptr; }

// Every control of the screen sounds when pressed: ending the turn with the end sound (or
// the button sound when a question comes first), the rest with the button sound.
void UIManager::BindInterfaceSounds(const Layout& layout) {
  // An explicit stack walks the whole tree under the root, inactive objects included, so buttons
  // on hidden panels get their sound too. Buttons added to the tree later, such as those in list
  // entries, are not reached by this walk.
  std::vector<SceneObject*> stack;
  if (layout.Root()) stack.push_back(layout.Root());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (const auto& child : o->Children()) stack.push_back(child.get());
    Button* b = o->GetComponent<Button>();
    if (!b) continue;
    const bool endsTurn = o->Name == "EndTurnButton" || o->Name == "ConfirmEndTurnButton";
    const bool asks = o->Name == "EndTurnButton";
    // The confirmation setting and the audio object are read at the press and not at binding, so a
    // changed setting works at once. With the confirmation on, "EndTurnButton" plays the button
    // sound and "ConfirmEndTurnButton" the end sound; with it off, "EndTurnButton" plays the end
    // sound itself.
    b->onClick.AddListener([this, endsTurn, asks] {
      UIAudio* s = Sounds();
      if (!s) return;
      if (endsTurn && !(asks && END_TURN_CONFIRMATION))
        s->PlayEndSound();
      else
        s->PlayButtonSound();
    });
  }
}

}  // namespace ironstrait

/*
 * Carries out the game screen's shortcuts: ticking units by kind, splitting and merging task
 * forces, stepping between bases, handling keys and opening unit information on a long press.
 * HotkeyLinker loads key bindings, and its handlers call the same UIManager methods that do the
 * work. Selection relies on a shared numbering: a tick box's index in ItemToggle is also its
 * unit's slot in the UnitMan table of the tab shown, so the tab must be switched before a kind is
 * selected. MouseHoldDetector works on its own, timing a press on a list entry and passing drags
 * on to the scroll view.
 */
#include "screen/shortcuts.h"

#include <cmath>

#include "engine/game_logic.h"
#include "platform/log.h"
#include "platform/ui/widgets.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen/stats_window.h"
#include "screen/ui_manager.h"
#include "screen/unit_menu_item.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// A null location, or one without a cached transform, counts as lying at the origin instead of
// failing.
Vector3 ScenePosition(const Location* l) {
  return l && l->TransformCached ? l->TransformCached->WorldPosition() : Vector3{};
}

}  // namespace

// --- selection shortcuts: the tick boxes of the list shown ---

void UIManager::SelectAll() {
  // Acts on whatever list is shown, whichever tab that is. Entries can be null, so each is tested.
  for (Toggle* t : ItemToggle)
    if (t) t->SetIsOn(true);
}

void UIManager::DeselectAll() {
  for (Toggle* t : ItemToggle)
    if (t) t->SetIsOn(false);
}

void UIManager::SelectOfKind(int kindTab, const std::function<bool(int slot)>& matches,
                             const char* none, const char* words) {
  // A shortcut reads the registry table of its own kind at the tick boxes' slots, so it may
  // only act on the list of that kind.
  if (tab != kindTab) return;
  // The shortcut replaces the selection and does not add to it: fighters followed by recon leaves
  // only recon ticked.
  DeselectAll();
  int count = 0;
  for (size_t slot = 0; slot < ItemToggle.size(); slot++) {
    Toggle* t = ItemToggle[slot];
    // A slot whose unit is missing or of another kind simply stays unticked; the matchers do their
    // own null checks.
    if (!t || !matches(static_cast<int>(slot))) continue;
    t->SetIsOn(true);
    count++;
  }
  // The words begin with a space because they follow the number directly: a count of 3 gives
  // "Selected 3 recon squadrons".
  PostAlert(count == 0 ? std::string(none) : "Selected " + std::to_string(count) + words);
}

namespace {
// Reads a registry table at a tick box's slot. The box list and the table are separate vectors
// whose lengths may differ, so a slot outside the table gives null.
template <class T>
const T* At(const std::vector<T*>& table, int slot) {
  return slot >= 0 && slot < static_cast<int>(table.size()) ? table[static_cast<size_t>(slot)]
                                                            : nullptr;
}
}  // namespace

// Matches either of two classes; a caller interested in one class passes it twice.
void UIManager::SelectSquadronsOfClass(int a, int b, const char* none, const char* words) {
  // Capturing by reference is sound because SelectOfKind calls the matcher before it returns and
  // does not keep it. The same holds for the two helpers below.
  SelectOfKind(
      TAB_AIR,
      [&](int slot) {
        // Without a unit manager nothing matches, and the player gets the "none" message.
        const Squadron* s = UnitMan ? At(UnitMan->sqn, slot) : nullptr;
        return s && s->Type && (s->Type->Class == a || s->Type->Class == b);
      },
      none, words);
}

void UIManager::SelectTaskForces(const std::function<bool(const TaskForce&)>& matches,
                                 const char* none, const char* words) {
  SelectOfKind(
      TAB_SEA,
      [&](int slot) {
        const TaskForce* t = UnitMan ? At(UnitMan->tf, slot) : nullptr;
        return t && matches(*t);
      },
      none, words);
}

void UIManager::SelectDivisions(const std::function<bool(const DivisionType&)>& matches,
                                const char* none, const char* words) {
  SelectOfKind(
      TAB_GROUND,
      [&](int slot) {
        const Division* d = UnitMan ? At(UnitMan->dvn, slot) : nullptr;
        // A division without a type matches no shortcut, since the test needs the type to look at.
        return d && d->Type && matches(*d->Type);
      },
      none, words);
}

void UIManager::SelectFighters() {
  SelectSquadronsOfClass(AircraftType::FIGHTER, AircraftType::FIGHTER_BOMBER,
                         "No fighter squadrons present", " fighter squadrons");
}
void UIManager::SelectLightBombers() {
  SelectSquadronsOfClass(AircraftType::DIVE_BOMBER, AircraftType::TORPEDO_BOMBER,
                         "No light bomber squadrons present", " light bomber squadrons");
}
void UIManager::SelectBombers() {
  SelectSquadronsOfClass(AircraftType::LEVEL_BOMBER, AircraftType::LEVEL_BOMBER,
                         "No level bomber squadrons present", " level bomber squadrons");
}
void UIManager::SelectRecon() {
  SelectSquadronsOfClass(AircraftType::RECON, AircraftType::RECON, "No recon squadrons present",
                         " recon squadrons");
}
void UIManager::SelectCarriers() {
  // Any air wing capacity makes a carrier group, whatever other ships sail in it.
  SelectTaskForces([](const TaskForce& t) { return t.AirWingCapacity() > 0; },
                   "No carrier groups present", " carrier groups");
}
void UIManager::SelectBattleships() {
  SelectTaskForces([](const TaskForce& t) { return t.HasBattleship(); },
                   "No battleship groups present", " battleship groups");
}
void UIManager::SelectMinelayers() {
  SelectTaskForces([](const TaskForce& t) { return t.HasMinelayer(); },
                   "No minelayer groups present", " minelayer groups");
}
void UIManager::SelectMinesweepers() {
  SelectTaskForces([](const TaskForce& t) { return t.HasMineSweeper(); },
                   "No minesweeper groups present", " minesweeper groups");
}
void UIManager::SelectSubmarines() {
  SelectTaskForces([](const TaskForce& t) { return t.SubmarineGroup(); },
                   "No submarine groups present", " submarine groups");
}
void UIManager::SelectSurface() {
  // Defined by exclusion: neither a submarine group nor able to carry aircraft. It overlaps other
  // shortcuts, so a battleship group without air capacity is ticked both here and by
  // SelectBattleships.
  SelectTaskForces(
      [](const TaskForce& t) { return !t.SubmarineGroup() && t.AirWingCapacity() == 0; },
      "No warship groups present", " warship groups");
}
void UIManager::SelectAirborne() {
  SelectDivisions([](const DivisionType& t) { return t.Airborne; }, "No airborne units present",
                  " airborne units");
}
void UIManager::SelectArmour() {
  SelectDivisions(
      [](const DivisionType& t) { return t.MovementType == DivisionType::MOVEMENT_TANK; },
      "No armour units present", " armoured units");
}
void UIManager::SelectInfantry() {
  SelectDivisions(
      [](const DivisionType& t) {
        // Infantry is whatever the other two ground shortcuts leave over, so every typed division
        // is reached by at least one of the three.
        return t.MovementType != DivisionType::MOVEMENT_TANK && !t.Airborne;
      },
      "No infantry units present", " infantry units");
}

// --- split and merge ---

void UIManager::SplitSelected() {
  if (!UnitMan) return;
  // The new single-ship task forces take slots without tick boxes, so none splits twice.
  const std::vector<Toggle*> ticks = ItemToggle;
  // The table is measured afresh on each pass because splitting can lengthen it, while the copied
  // ticks keep the loop to the slots that had boxes at the start.
  for (size_t slot = 0; slot < ticks.size() && slot < UnitMan->tf.size(); slot++)
    if (ticks[slot] && ticks[slot]->isOn() && UnitMan->tf[slot])
      UnitMan->SplitTaskForce(UnitMan->tf[slot]);
  // The list is rebuilt first, so that the selection is worked out from the new rows.
  RefreshTaskForceList();
  UpdateSelected();
}

// Joins the ticked task forces into the one in the lowest slot. Ships move first, then the emptied
// groups go, and finally the keeper is brought up to date with its new ships.
void UIManager::MergeSelected() {
  if (!UnitMan) return;
  std::vector<TaskForce*> ticked;
  for (size_t slot = 0; slot < ItemToggle.size() && slot < UnitMan->tf.size(); slot++) {
    TaskForce* t = UnitMan->tf[slot];
    // Only the player's own task forces merge; an enemy's listed group is never absorbed.
    if (ItemToggle[slot] && ItemToggle[slot]->isOn() && t &&
        Utilities::IsPlayerControlled(t->Nationality, ActivePlayer))
      ticked.push_back(t);
  }
  // A merge needs two groups; with fewer, nothing changes and the list is not rebuilt.
  if (ticked.size() < 2) return;
  // Ticks are gathered in slot order, so with slots 2, 5 and 9 ticked the group in slot 2 stays
  // and takes the ships of the other two.
  TaskForce* keeper = ticked.front();
  for (size_t i = 1; i < ticked.size(); i++) {
    TaskForce* absorbed = ticked[i];
    for (Ship* s : absorbed->Ships) keeper->Ships.push_back(s);
    // The ships now belong to the keeper's list. Emptying this one means the group is removed
    // without any ships in it.
    absorbed->Ships.clear();
    // Its order goes with it: a task force out of play must leave no order behind.
    if (Game && absorbed->Order) Game->DeleteOrder(absorbed->Order);
    UnitMan->RemoveTaskForce(absorbed);
  }
  keeper->Type = nullptr;
  // The moved ships still point to their former groups, which have left play. Every ship must be
  // pointed at the keeper before anything follows that link.
  for (Ship* s : keeper->Ships)
    if (s) s->TaskForce = keeper;
  // Must come after the ships have moved, as the name is made from the full list.
  keeper->GenerateNameFromShips();
  RefreshTaskForceList();
  UpdateSelected();
}

// --- stepping from base to base ---

void UIManager::MoveCameraTo(const Location* l) {
  if (!l) return;
  Vector3 destination = ScenePosition(l);
  // Stops the camera short of the location along z, so it looks at the base from 5 units away.
  destination.z -= 5;
  if (MapCameraControl) MapCameraControl->MoveCameraSmooth(destination, 2);
}

// Moves the selection by one place in the location list, wrapping at both ends. The direction is 1
// or -1.
void UIManager::StepBase(int direction) {
  if (!LocMan || LocMan->location.empty()) return;
  const int n = static_cast<int>(LocMan->location.size());
  if (!SelectedBase) SelectBase(LocMan->location[direction > 0 ? 0 : static_cast<size_t>(n - 1)]);
  // In review the selection cannot change; with none kept, stepping stops here.
  if (!SelectedBase) return;
  // Relies on LocationManagerIndex being the base's position in this same list. With 10 locations,
  // 9 plus 1 gives 10 and wraps to 0, while 0 minus 1 gives -1 and wraps to 9.
  int index = SelectedBase->LocationManagerIndex + direction;
  if (index >= n) index = 0;
  if (index < 0) index = n - 1;
  Location* next = LocMan->location[static_cast<size_t>(index)];
  SelectBase(next);
  MoveCameraTo(next);
}

void UIManager::SelectNextBase() { StepBase(1); }

void UIManager::SelectPreviousBase() {
  if (!LocMan || LocMan->location.empty()) return;
  // From no selection the step lands on the last location itself.
  if (!SelectedBase) {
    Location* last = LocMan->location.back();
    SelectBase(last);
    // The selection may be refused, as in review; the camera then stays where it is.
    if (SelectedBase) MoveCameraTo(last);
    return;
  }
  StepBase(-1);
}

// Finds the nearest base whose heading from the selected one lies within 60 degrees of the wanted
// direction. If there is none, both selection and camera stay put.
void UIManager::SelectNextBaseInDirection(float direction) {
  if (!LocMan || LocMan->location.empty()) return;
  if (!SelectedBase) SelectBase(LocMan->location[0]);
  if (!SelectedBase) return;
  const Vector3 from = ScenePosition(SelectedBase);
  // Also the limit of the search: a base 9999 units away or more is never found.
  float best = 9999;
  Location* found = nullptr;
  for (Location* l : LocMan->location) {
    // The base itself is at distance zero and would otherwise be a candidate for nearest.
    if (!l || l->LocationManagerIndex == SelectedBase->LocationManagerIndex) continue;
    const Vector3 to = ScenePosition(l);
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Only a strictly nearer base goes on to the heading test, so of two at equal distance the
    // earlier in the list wins.
    if (d >= best) continue;
    const float h = Utilities::CalculateHeading(Vector3{dx, dy, dz});
    // The second test handles the wrap at north: for direction 0 and heading 350 the first
    // difference is 350, but adding 360 brings it to 10. Each direction covers 120 degrees, so
    // neighbours overlap, and a base at heading 45 can be reached by both north and east.
    if (std::fabs(direction - h) < 60 || std::fabs(direction - h + 360) < 60) {
      best = d;
      found = l;
    }
  }
  if (!found) return;
  SelectBase(found);
  MoveCameraTo(found);
}

// --- keyboard shortcuts ---

bool HotkeyLinker::Bind(UIManager* controller, const std::string& bindingsFile) {
  // Stored before the file is read, so the controller stays set even when loading fails and no
  // action gets bound.
  ui = controller;
  const InputActions::LoadResult r = Actions.LoadFile(bindingsFile);
  if (!r.Ok) {
    Log::Warning(r.Error);
    return false;
  }
  using C = const ActionContext&;
  // The handlers capture this linker's address, so it must stay in place for as long as the
  // actions can fire.
  BindShortcut("SelectNextBase", [this](C c) { SelectNextBase(c); });
  BindShortcut("SelectPreviousBase", [this](C c) { SelectPreviousBase(c); });
  BindShortcut("SelectNextBaseNorth", [this](C c) { SelectNextBaseInDirection(c, 0); });
  BindShortcut("SelectNextBaseEast", [this](C c) { SelectNextBaseInDirection(c, 90); });
  BindShortcut("SelectNextBaseSouth", [this](C c) { SelectNextBaseInDirection(c, 180); });
  BindShortcut("SelectNextBaseWest", [this](C c) { SelectNextBaseInDirection(c, 270); });
  BindShortcut("EndTurn", [this](C c) { EndTurn(c); });
  BindShortcut("SelectAll", [this](C c) { SelectAll(c); });
  // Short local names that the handlers copy. They need copies because they run long after this
  // method has returned.
  const int G = UIManager::TAB_GROUND, A = UIManager::TAB_AIR, S = UIManager::TAB_SEA;
  BindShortcut("SelectInfantry", [=, this](C c) { SelectKind(c, G, &UIManager::SelectInfantry); });
  BindShortcut("SelectArmour", [=, this](C c) { SelectKind(c, G, &UIManager::SelectArmour); });
  BindShortcut("SelectParatroopers",
               [=, this](C c) { SelectKind(c, G, &UIManager::SelectAirborne); });
  BindShortcut("SelectFighters", [=, this](C c) { SelectKind(c, A, &UIManager::SelectFighters); });
  BindShortcut("SelectLightBombers",
               [=, this](C c) { SelectKind(c, A, &UIManager::SelectLightBombers); });
  BindShortcut("SelectLevelBombers",
               [=, this](C c) { SelectKind(c, A, &UIManager::SelectBombers); });
  BindShortcut("SelectRecon", [=, this](C c) { SelectKind(c, A, &UIManager::SelectRecon); });
  BindShortcut("SelectSurface", [=, this](C c) { SelectKind(c, S, &UIManager::SelectSurface); });
  BindShortcut("SelectSubmarines",
               [=, this](C c) { SelectKind(c, S, &UIManager::SelectSubmarines); });
  BindShortcut("SelectCarriers", [=, this](C c) { SelectKind(c, S, &UIManager::SelectCarriers); });
  BindShortcut("SelectBattleships",
               [=, this](C c) { SelectKind(c, S, &UIManager::SelectBattleships); });
  BindShortcut("LandTab", [=, this](C c) { OnTab(c, G); });
  BindShortcut("AirTab", [=, this](C c) { OnTab(c, A); });
  BindShortcut("SeaTab", [=, this](C c) { OnTab(c, S); });
  BindShortcut("InfoTab", [=, this](C c) { OnTab(c, UIManager::TAB_INFO); });
  // Each handler copies its own n; a reference would point to a loop variable that no longer
  // exists when the key is pressed.
  for (int n = 1; n <= 9; n++)
    BindShortcut("Order" + std::to_string(n), [n, this](C c) { Order(c, n); });
  // This action and "Back" may be absent from a bindings file, so each is bound only if the file
  // has it.
  if (Actions.Has("SwitchLanguage"))
    BindShortcut("SwitchLanguage", [this](C c) { SwitchLanguage(c); });
  // Escape closes what is open, also while a window or popup keeps every other key.
  if (Actions.Has("Back")) Actions.Bind("Back", [this](C c) { Back(c); });
  return true;
}

// Wraps a handler so that it is muted while a window is open. The flag is read when the key fires,
// not when it is bound, so binding once is enough.
void HotkeyLinker::BindShortcut(const std::string& action, InputActions::Handler handler) {
  Actions.Bind(action, [this, handler = std::move(handler)](const ActionContext& c) {
    if (!windowOpen_) handler(c);
  });
}

void HotkeyLinker::Step(const Input& input, bool keyboardTaken, bool windowOpen) {
  // A text field being edited keeps every key; an open window or popup lets through only
  // the key that closes it.
  Actions.Enabled = !keyboardTaken;
  // Must be set before Actions.Update, which runs the handlers that read it. A window opened by
  // one of those handlers mutes the shortcuts only from the next step.
  windowOpen_ = windowOpen;
  Actions.Update(input);
}

void HotkeyLinker::Update() {
  // Does nothing until a controller is bound and has input for the frame.
  if (ui && ui->FrameInput) Step(*ui->FrameInput, ui->EditingText, ui->OpenModal() != nullptr);
}

void HotkeyLinker::Back(const ActionContext& c) {
  if (c.started() && ui) ui->Back();
}

void HotkeyLinker::SelectNextBase(const ActionContext& c) {
  // Reacts only to the started phase, so one key press moves one base and the action's other
  // phases do not repeat it. The other handlers test the same.
  if (c.started() && ui) ui->SelectNextBase();
}
void HotkeyLinker::SelectPreviousBase(const ActionContext& c) {
  if (c.started() && ui) ui->SelectPreviousBase();
}
void HotkeyLinker::SelectNextBaseInDirection(const ActionContext& c, float direction) {
  if (c.started() && ui) ui->SelectNextBaseInDirection(direction);
}
void HotkeyLinker::EndTurn(const ActionContext& c) {
  // The key stands for the end-turn control: where that is not shown (a victory, the
  // review, a turn being resolved) the key does nothing either.
  if (c.started() && ui && ui->EndTurnButton && ui->EndTurnButton->ActiveInHierarchy())
    ui->ConfirmEndTurn();
}
void HotkeyLinker::SelectAll(const ActionContext& c) {
  if (c.started() && ui) ui->SelectAll();
}

void HotkeyLinker::OnTab(const ActionContext& c, int tab) {
  // The tabs describe the selected base, so without one the key has no effect.
  if (!c.started() || !ui || !ui->SelectedBase) return;
  if (tab == UIManager::TAB_GROUND) ui->TabGround();
  if (tab == UIManager::TAB_AIR) ui->TabAir();
  if (tab == UIManager::TAB_SEA) ui->TabSea();
  if (tab == UIManager::TAB_INFO) ui->TabInfo();
}

// Switches to the tab of the wanted kind and then runs its selection, so the key works from any
// tab.
void HotkeyLinker::SelectKind(const ActionContext& c, int tab, void (UIManager::*select)()) {
  if (!c.started() || !ui || !ui->SelectedBase) return;
  // The order matters: SelectOfKind gives up if another tab is shown, and the tick boxes it reads
  // must first be rebuilt for this kind.
  OnTab(c, tab);
  (ui->*select)();
}

// Turns a number key into an order code, with a separate range for each tab, and only while the
// screen is in select mode.
void HotkeyLinker::Order(const ActionContext& c, int n) {
  if (!c.started() || !ui || ui->mode != UIManager::MODE_SELECT) return;
  // Keys past the last order of a tab name no order; they must not start order mode.
  if (ui->tab == UIManager::TAB_AIR) {
    // Keys 1 to 9 become orders 100 to 108.
    ui->ModeOrder(99 + n);
  } else if (ui->tab == UIManager::TAB_SEA) {
    // Keys 1 to 5 become orders 200 to 204; higher keys are ignored.
    if (n <= 5) ui->ModeOrder(199 + n);
  } else if (n <= 3) {
    // Outside the air and sea tabs, keys 1 to 3 are the order codes themselves.
    ui->ModeOrder(n);
  }
}

void HotkeyLinker::SwitchLanguage(const ActionContext& c) {
  if (!c.started() || !ui) return;
  // The screen's own manager rewrites the labels it holds; without one (a screen built
  // without its layout) a manager without labels still rebuilds the static table.
  if (ui->Texts) {
    ui->Texts->SwitchToRandomLanguage();
  } else {
    LocalisationManager texts;
    texts.SwitchToRandomLanguage();
  }
  ui->ShowLanguage();
  // What else is on screen in the old language: the date, the overview, an open
  // intelligence report and the selected base's texts.
  ShowGameDate(*ui);
  ui->UpdateOverviewText();
  if (ui->StatsWindow && ui->StatsWindow->AICommsObject &&
      ui->StatsWindow->AICommsObject->ActiveInHierarchy())
    ui->StatsWindow->ShowIntelligence();
  if (ui->SelectedBase && ui->mode != UIManager::MODE_REVIEW) ui->RefreshBase();
}

// --- the long press ---

void MouseHoldDetector::Bind(Scene& scene) {
  // Cleared first, so that binding to a scene without an active "UI" object does not keep the
  // controller of an earlier one.
  ui = nullptr;
  if (SceneObject* o = scene.Find("UI")) {
    UIManager* found = o->GetComponent<UIManager>();
    if (found && o->ActiveSelf()) ui = found;
  }
  FindScrollView();
}

// Looks exactly two levels up, so the entry must be a grandchild of the object holding the scroll
// view. In any other arrangement drags are dropped.
void MouseHoldDetector::FindScrollView() {
  ScrollRectParent = nullptr;
  if (Owner() && Owner()->Parent() && Owner()->Parent()->Parent())
    ScrollRectParent = Owner()->Parent()->Parent()->GetComponent<ScrollView>();
}

// Drag events are claimed too, because this component has to receive them before it can pass them
// on to the list.
bool MouseHoldDetector::Handles(PointerEvent e) const {
  return e == PointerEvent::Down || e == PointerEvent::Up || e == PointerEvent::Exit ||
         e == PointerEvent::BeginDrag || e == PointerEvent::Drag || e == PointerEvent::EndDrag;
}

void MouseHoldDetector::OnPointerDown(PointerEventData&) {
  hold = true;
  // Each new press may open one window again.
  windowOpened = false;
}

void MouseHoldDetector::Release() {
  hold = false;
  // Must be cleared here, as a new press does not reset it; otherwise short presses would add up
  // to a long one.
  holdTime = 0;
}

void MouseHoldDetector::OnPointerUp(PointerEventData&) { Release(); }
void MouseHoldDetector::OnPointerExit(PointerEventData&) { Release(); }

// A drag that starts on an entry scrolls the list.
void MouseHoldDetector::OnBeginDrag(PointerEventData& d) {
  if (ScrollRectParent) ScrollRectParent->OnBeginDrag(d);
}
void MouseHoldDetector::OnDrag(PointerEventData& d) {
  if (ScrollRectParent) ScrollRectParent->OnDrag(d);
}
void MouseHoldDetector::OnEndDrag(PointerEventData& d) {
  if (ScrollRectParent) ScrollRectParent->OnEndDrag(d);
}

// Adds up the time of the current press and, once it passes the threshold, shows the entry's unit.
void MouseHoldDetector::Tick(float dt) {
  if (!hold) return;
  holdTime += dt;
  if (holdTime <= holdThreshold || windowOpened || !Owner()) return;
  const UnitMenuItem* item = Owner()->GetComponent<UnitMenuItem>();
  if (!item) return;
  // Set before the unit is looked up, so a press gets one attempt, even when the entry turns out
  // to hold no unit.
  windowOpened = true;
  // Takes the first pointer that is set: division, then squadron, then task force. The casts give
  // the three branches one common type, and with none set the result is null.
  Unit* unit = item->dvn   ? static_cast<Unit*>(item->dvn)
               : item->sqn ? static_cast<Unit*>(item->sqn)
                           : static_cast<Unit*>(item->tf);
  if (!unit) return;
  // With a game screen bound, its information window opens; otherwise the unit goes to the mission
  // editor's callback, if one is set.
  if (ui)
    ui->ShowInfo(unit);
  else if (missionEditor)
    missionEditor(unit);
}

}  // namespace ironstrait

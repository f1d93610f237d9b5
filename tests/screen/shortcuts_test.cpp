// The game screen's quicker ways: selection by kind (what each shortcut ticks and counts,
// and that it acts only on its own kind's list), task-force split and merge (the keeper, the
// ship order, the emptied slots, no ghost order, only the player's own groups), stepping from
// base to base in registry order and by compass direction within 60 degrees, every keyboard
// action from the bindings file (number keys that name no order do nothing), and the long
// press on a list entry.
#include "screen/shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/data_root.h"
#include "platform/input/input.h"
#include "screen/map_camera.h"
#include "screen/unit_menu_item.h"
#include "screen_fixture.h"
#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

const AircraftType* AircraftOfClass(int c) {
  for (const AircraftType* a : AircraftDictionary::AcType)
    if (a->Class == c && a->Team == Teams::ALLIED) return a;
  ADD_FAILURE() << "no Allied aircraft of class " << c;
  return nullptr;
}

// An Allied class of the hull that is only what it says: aircraft only on carriers, mines
// only on minelayers, so each group matches exactly one kind.
WarshipType* ClassOf(int hull) {
  for (WarshipType* w : ShipDictionary::ShType) {
    if (w->Class != hull || w->Team != Teams::ALLIED) continue;
    if ((w->SquadronCapacity > 0) != (hull == WarshipType::CARRIER)) continue;
    if (w->Mines > 0 && hull != WarshipType::MINELAYER) continue;
    return w;
  }
  ADD_FAILURE() << "no plain Allied class of hull " << hull;
  return nullptr;
}

const DivisionType* DivisionOf(bool airborne, bool tank) {
  for (const DivisionType* t : DivisionDictionary::DvnType)
    if (t->Airborne == airborne && (t->MovementType == DivisionType::MOVEMENT_TANK) == tank)
      return t;
  ADD_FAILURE() << "no division type";
  return nullptr;
}

// A screen whose registry holds only the units a test places, at one Allied base.
class ShortcutTest : public testing::ScreenTest {
 protected:
  void OpenEmpty(const std::string& layout = testing::ScreenLayout()) {
    base = nullptr;
    Open(
        [&](GameScreenScene& g) {
          for (auto* table : {&g.uman->dvn}) std::fill(table->begin(), table->end(), nullptr);
          std::fill(g.uman->sqn.begin(), g.uman->sqn.end(), nullptr);
          std::fill(g.uman->tf.begin(), g.uman->tf.end(), nullptr);
          for (Location* l : g.lman->location)
            if (l && !l->Ocean && l->Team == Teams::ALLIED && !base) base = l;
        },
        layout);
    ASSERT_NE(base, nullptr);
    s->Frame();
    ui().FrameInput = &input;
  }
  template <class T>
  T* Place(std::vector<T*>& table, int slot, T* u, int team = Teams::ALLIED) {
    u->Team = team;
    u->Index = slot;
    u->Location = base;
    table[static_cast<size_t>(slot)] = u;
    return u;
  }
  Squadron* Sqn(int slot, int aircraftClass) {
    return Place(s->uman->sqn, slot,
                 UnitManager::New<Squadron>("Sqn " + std::to_string(slot), base, Nations::US,
                                            AircraftOfClass(aircraftClass), 12, 20.0f, true));
  }
  TaskForce* Tf(int slot, const std::vector<int>& hulls, int nation = Nations::US) {
    std::vector<Ship*> ships;
    for (size_t i = 0; i < hulls.size(); i++)
      ships.push_back(
          UnitManager::New<Ship>(ClassOf(hulls[i]), nullptr,
                                 "Ship " + std::to_string(slot) + "." + std::to_string(i), 20.0f));
    TaskForce* t = UnitManager::New<TaskForce>("TF " + std::to_string(slot), base, nation, ships);
    return Place(s->uman->tf, slot, t);
  }
  Division* Dvn(int slot, bool airborne, bool tank, int team = Teams::ALLIED) {
    const int nation = team == Teams::ALLIED ? Nations::US : Nations::JAPAN;
    return Place(s->uman->dvn, slot,
                 UnitManager::New<Division>("Dvn " + std::to_string(slot), base, nation,
                                            DivisionOf(airborne, tank), false, 0.0f, 20.0f),
                 team);
  }
  std::vector<int> Ticked() const {
    std::vector<int> out;
    for (size_t i = 0; i < s->ui->ItemToggle.size(); i++)
      if (s->ui->ItemToggle[i] && s->ui->ItemToggle[i]->isOn()) out.push_back(static_cast<int>(i));
    return out;
  }
  std::string LastAlert() const { return s->ui->Alerts.empty() ? "" : s->ui->Alerts.back(); }
  void Key(const std::string& key, bool ctrl = false) {
    input.BeginFrame();
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = key;
    down.ctrl = ctrl;
    input.Feed(down);
    s->Frame();
    input.BeginFrame();
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    input.Feed(up);
    s->Frame();
  }

  Location* base = nullptr;
  Input input;
};

TEST_F(ShortcutTest, SelectionByKindTicksAndCountsItsMatches) {
  OpenEmpty();
  Sqn(1, AircraftType::FIGHTER);
  Sqn(2, AircraftType::FIGHTER_BOMBER);
  Sqn(3, AircraftType::DIVE_BOMBER);
  Sqn(4, AircraftType::TORPEDO_BOMBER);
  Sqn(5, AircraftType::LEVEL_BOMBER);
  Tf(1, {WarshipType::CARRIER});
  Tf(2, {WarshipType::BATTLESHIP, WarshipType::DESTROYER});
  Tf(3, {WarshipType::MINELAYER});
  Tf(4, {WarshipType::SUBMARINE});
  Tf(5, {WarshipType::DESTROYER});
  Place(s->uman->tf, 6, UnitManager::New<TaskForce>(base, Nations::US));  // no ships
  Dvn(1, false, false);
  Dvn(2, false, true);
  Dvn(3, true, false);
  Dvn(4, false, false, Teams::AXIS);  // an enemy listed at the base
  base->IntelLevel[Teams::ALLIED] = 100;
  ui().SelectBase(base);

  struct Case {
    const char* what;
    void (UIManager::*tab)();
    void (UIManager::*select)();
    std::vector<int> slots;
    const char* alert;
  };
  const Case cases[] = {
      {"fighters",
       &UIManager::TabAir,
       &UIManager::SelectFighters,
       {1, 2},
       "Selected 2 fighter squadrons"},
      {"light bombers",
       &UIManager::TabAir,
       &UIManager::SelectLightBombers,
       {3, 4},
       "Selected 2 light bomber squadrons"},
      {"level bombers",
       &UIManager::TabAir,
       &UIManager::SelectBombers,
       {5},
       "Selected 1 level bomber squadrons"},
      {"recon", &UIManager::TabAir, &UIManager::SelectRecon, {}, "No recon squadrons present"},
      {"carriers",
       &UIManager::TabSea,
       &UIManager::SelectCarriers,
       {1},
       "Selected 1 carrier groups"},
      {"battleships",
       &UIManager::TabSea,
       &UIManager::SelectBattleships,
       {2},
       "Selected 1 battleship groups"},
      {"minelayers",
       &UIManager::TabSea,
       &UIManager::SelectMinelayers,
       {3},
       "Selected 1 minelayer groups"},
      {"minesweepers",
       &UIManager::TabSea,
       &UIManager::SelectMinesweepers,
       {},
       "No minesweeper groups present"},
      // An empty task force counts as a submarine group, and so is no warship group.
      {"submarines",
       &UIManager::TabSea,
       &UIManager::SelectSubmarines,
       {4, 6},
       "Selected 2 submarine groups"},
      {"surface",
       &UIManager::TabSea,
       &UIManager::SelectSurface,
       {2, 3, 5},
       "Selected 3 warship groups"},
      // The enemy's listed infantry is ticked and counted too.
      {"infantry",
       &UIManager::TabGround,
       &UIManager::SelectInfantry,
       {1, 4},
       "Selected 2 infantry units"},
      {"armour", &UIManager::TabGround, &UIManager::SelectArmour, {2}, "Selected 1 armoured units"},
      {"airborne",
       &UIManager::TabGround,
       &UIManager::SelectAirborne,
       {3},
       "Selected 1 airborne units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (ui().*c.tab)();
    ui().SelectAll();
    (ui().*c.select)();
    EXPECT_EQ(Ticked(), c.slots);
    EXPECT_EQ(LastAlert(), c.alert);
  }
  // Only the controlled ticked units reach the summary.
  ui().TabGround();
  ui().SelectInfantry();
  EXPECT_EQ(ui().SelectedUnits, 1);

  ui().TabAir();
  ui().SelectAll();
  EXPECT_EQ(Ticked(), (std::vector<int>{1, 2, 3, 4, 5}));
  ui().DeselectAll();
  EXPECT_TRUE(Ticked().empty());
  EXPECT_EQ(ui().SelectedUnits, 0);
}

// Every button of every tab's selection group, pressed where the player sees it in either
// layout (its tab open, everything ticked first): each ticks what its kind's rule says and
// posts its count, All and None tick and clear the list and say nothing. A button of a group
// that this table does not know fails, so a new one is given its case here.
TEST_F(ShortcutTest, EverySelectionButtonTicksItsKindAndSaysHowMany) {
  struct Case {
    const char* button;
    std::vector<int> slots;
    const char* alert;  // "" for none
  };
  struct Tab {
    const char* group;
    void (UIManager::*open)();
    std::vector<Case> cases;
  };
  const Tab tabs[] = {
      {"SelectGroundButtons",
       &UIManager::TabGround,
       {{"SelectGroundButtonsAll", {1, 2, 3, 4}, ""},
        {"SelectGroundButtonsNone", {}, ""},
        // The enemy's listed infantry is ticked and counted too.
        {"SelectInfantryButton", {1, 4}, "Selected 2 infantry units"},
        {"SelectArmourButton", {2}, "Selected 1 armoured units"},
        {"SelectAirborneButton", {3}, "Selected 1 airborne units"}}},
      {"SelectAirButtons",
       &UIManager::TabAir,
       {{"SelectAirButtonsAll", {1, 2, 3, 4, 5, 6}, ""},
        {"SelectAirButtonsNone", {}, ""},
        {"SelectFightersButton", {1, 2}, "Selected 2 fighter squadrons"},
        {"SelectLightBombersButton", {3, 4}, "Selected 2 light bomber squadrons"},
        {"SelectBombersButton", {5}, "Selected 1 level bomber squadrons"},
        {"SelectReconButton", {6}, "Selected 1 recon squadrons"}}},
      {"SelectSeaButtons",
       &UIManager::TabSea,
       {{"SelectSeaButtonsAll", {1, 2, 3, 4, 5, 6, 7}, ""},
        {"SelectSeaButtonsNone", {}, ""},
        {"SelectCarriersButton", {1}, "Selected 1 carrier groups"},
        {"SelectBattleshipsButton", {2}, "Selected 1 battleship groups"},
        {"SelectMinelayersButton", {3}, "Selected 1 minelayer groups"},
        {"SelectMinesweepersButton", {6}, "Selected 1 minesweeper groups"},
        // An empty task force counts as a submarine group.
        {"SelectSubmarinesButton", {4, 7}, "Selected 2 submarine groups"},
        {"SelectSurfaceButton", {2, 3, 5, 6}, "Selected 4 warship groups"}}},
  };
  for (const std::string& layout :
       {testing::ScreenLayout(), DataRoot::Path("ui/game_screen_portrait.json")}) {
    SCOPED_TRACE(layout);
    OpenEmpty(layout);
    Sqn(1, AircraftType::FIGHTER);
    Sqn(2, AircraftType::FIGHTER_BOMBER);
    Sqn(3, AircraftType::DIVE_BOMBER);
    Sqn(4, AircraftType::TORPEDO_BOMBER);
    Sqn(5, AircraftType::LEVEL_BOMBER);
    Sqn(6, AircraftType::RECON);
    Tf(1, {WarshipType::CARRIER});
    Tf(2, {WarshipType::BATTLESHIP, WarshipType::DESTROYER});
    Tf(3, {WarshipType::MINELAYER});
    Tf(4, {WarshipType::SUBMARINE});
    Tf(5, {WarshipType::DESTROYER});
    Tf(6, {WarshipType::MINESWEEPER});
    Place(s->uman->tf, 7, UnitManager::New<TaskForce>(base, Nations::US));  // no ships
    Dvn(1, false, false);
    Dvn(2, false, true);
    Dvn(3, true, false);
    Dvn(4, false, false, Teams::AXIS);  // an enemy listed at the base
    base->IntelLevel[Teams::ALLIED] = 100;
    ui().SelectBase(base);
    PointerEventData click{};
    const auto press = [&](const std::string& name) {
      SceneObject* o = s->layout->FindObject(name);
      Button* b = o ? o->GetComponent<Button>() : nullptr;
      ASSERT_NE(b, nullptr) << name;
      ASSERT_TRUE(o->ActiveInHierarchy()) << name << " is hidden";
      b->OnPointerClick(click);
    };
    for (const Tab& tab : tabs) {
      SCOPED_TRACE(tab.group);
      (ui().*tab.open)();
      s->Frame();
      std::vector<std::string> known, found;
      for (const Case& c : tab.cases) known.push_back(c.button);
      SceneObject* group = s->layout->FindObject(tab.group);
      ASSERT_NE(group, nullptr);
      std::vector<SceneObject*> stack{group};
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->GetComponent<Button>()) found.push_back(o->Name);
        for (const auto& c : o->Children()) stack.push_back(c.get());
      }
      std::sort(known.begin(), known.end());
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, known);
      for (const Case& c : tab.cases) {
        SCOPED_TRACE(c.button);
        press(tab.cases[0].button);  // All
        const size_t alerts = ui().Alerts.size();
        press(c.button);
        EXPECT_EQ(Ticked(), c.slots);
        if (*c.alert) {
          ASSERT_EQ(ui().Alerts.size(), alerts + 1);
          EXPECT_EQ(LastAlert(), c.alert);
        } else {
          EXPECT_EQ(ui().Alerts.size(), alerts);
        }
      }
    }
  }
}

// A shortcut of another kind than the list shown would read its own table at the slots of
// the other kind's tick boxes; it does nothing instead.
TEST_F(ShortcutTest, SelectionActsOnlyOnItsOwnKindsList) {
  OpenEmpty();
  Sqn(1, AircraftType::FIGHTER);
  Dvn(1, false, false);
  ui().SelectBase(base);
  ui().TabGround();
  const size_t alerts = ui().Alerts.size();
  ui().SelectFighters();
  EXPECT_TRUE(Ticked().empty());
  EXPECT_EQ(ui().Alerts.size(), alerts);
}

// Slots 7 (2 ships), 3 (3 ships) and 12 (1 ship): the keeper is slot 3, its own ships first,
// then slot 7's, then slot 12's; the others leave the registry with their orders.
TEST_F(ShortcutTest, MergeKeepsTheFirstSlotAndLeavesNoGhostOrder) {
  OpenEmpty();
  TaskForce* seven = Tf(7, {WarshipType::DESTROYER, WarshipType::DESTROYER});
  TaskForce* three = Tf(3, {WarshipType::CRUISER, WarshipType::DESTROYER, WarshipType::DESTROYER});
  TaskForce* twelve = Tf(12, {WarshipType::CARRIER});
  std::vector<Ship*> expected = three->Ships;
  expected.insert(expected.end(), seven->Ships.begin(), seven->Ships.end());
  expected.push_back(twelve->Ships[0]);
  // Slot 7 holds an order to some reachable place.
  Order* ghost = nullptr;
  for (Location* l : s->lman->location) {
    if (l == base) continue;
    if (s->game.AddOrder(seven, l, Order::ORDER_MOVE_SEA).Success) {
      ghost = seven->Order;
      break;
    }
  }
  ASSERT_NE(ghost, nullptr);
  const int orders = s->game.OrderTableCount();

  ui().SelectBase(base);
  ui().TabSea();
  for (int slot : {7, 3, 12}) ui().ItemToggle[static_cast<size_t>(slot)]->SetIsOn(true);
  ui().MergeSelected();

  EXPECT_EQ(s->uman->tf[3], three);
  EXPECT_EQ(s->uman->tf[7], nullptr);
  EXPECT_EQ(s->uman->tf[12], nullptr);
  EXPECT_EQ(three->Ships, expected);
  for (Ship* sh : three->Ships) EXPECT_EQ(sh->TaskForce, three);
  EXPECT_TRUE(seven->Ships.empty());
  EXPECT_EQ(three->Type, nullptr);
  // Named after the new mix (the number in the name is drawn).
  TaskForce named(base, Nations::US);
  named.Ships = expected;
  named.GenerateNameFromShips();
  auto words = [](std::string n) {
    n.erase(std::remove_if(n.begin(), n.end(), [](char ch) { return ch >= '0' && ch <= '9'; }),
            n.end());
    return n;
  };
  EXPECT_NE(three->Name, "TF 3");
  EXPECT_EQ(words(three->Name), words(named.Name));
  EXPECT_EQ(s->game.OrderTableCount(), orders - 1) << "the absorbed group's order is gone";
  for (const Order* o : s->game.order) EXPECT_NE(o ? o->Unit : nullptr, seven);
}

TEST_F(ShortcutTest, MergeNeedsTwoOfThePlayersOwnGroups) {
  OpenEmpty();
  GameLogic::PlayerNation[0] = Nations::US;  // the player commands the Americans only
  TaskForce* us = Tf(2, {WarshipType::DESTROYER});
  TaskForce* ally = Tf(4, {WarshipType::DESTROYER}, Nations::AUSTRALIA);
  ui().SelectBase(base);
  ui().TabSea();
  ui().ItemToggle[2]->SetIsOn(true);
  ui().MergeSelected();
  EXPECT_EQ(us->Ships.size(), 1u) << "one ticked group: nothing happens";
  ASSERT_NE(ui().ItemToggle[4], nullptr) << "the ally's group is listed with a tick box";
  ui().ItemToggle[4]->SetIsOn(true);
  ui().MergeSelected();
  EXPECT_EQ(s->uman->tf[4], ally) << "an ally's group is not the player's to absorb";
  EXPECT_EQ(us->Ships.size(), 1u);
}

TEST_F(ShortcutTest, SplitMakesOneGroupPerShip) {
  OpenEmpty();
  TaskForce* t = Tf(2, {WarshipType::CRUISER, WarshipType::DESTROYER});
  const std::vector<Ship*> ships = t->Ships;
  ui().SelectBase(base);
  ui().TabSea();
  ui().ItemToggle[2]->SetIsOn(true);
  ui().SplitSelected();
  EXPECT_EQ(s->uman->tf[2], nullptr);
  std::vector<Ship*> alone;
  for (TaskForce* f : s->uman->tf)
    if (f) {
      EXPECT_EQ(f->Ships.size(), 1u);
      alone.push_back(f->Ships[0]);
    }
  EXPECT_EQ(alone, ships);
  EXPECT_TRUE(Ticked().empty()) << "the list is rebuilt unticked";
}

TEST_F(ShortcutTest, BaseSteppingWrapsAndTheCameraFollows) {
  OpenEmpty();
  std::vector<Location*>& all = s->lman->location;
  const int n = static_cast<int>(all.size());
  ui().SelectBase(nullptr);
  ui().SelectNextBase();
  EXPECT_EQ(ui().SelectedBase, all[1]) << "from no selection: location 0, then one on";
  ASSERT_NE(ui().MapCameraControl, nullptr);
  const Vector3 p = all[1]->TransformCached->WorldPosition();
  EXPECT_EQ(ui().MapCameraControl->CameraNewPosition, (Vector3{p.x, p.y, p.z - 5}));
  EXPECT_EQ(ui().MapCameraControl->NewZoomLevel, 2);
  ui().SelectBase(all[static_cast<size_t>(n - 1)]);
  ui().SelectNextBase();
  EXPECT_EQ(ui().SelectedBase, all[0]);
  ui().SelectPreviousBase();
  EXPECT_EQ(ui().SelectedBase, all[static_cast<size_t>(n - 1)]);
  ui().SelectBase(nullptr);
  ui().SelectPreviousBase();
  EXPECT_EQ(ui().SelectedBase, all[static_cast<size_t>(n - 1)]);
}

// The 60-degree window on each side, 60 itself outside; the nearest place within it wins.
TEST_F(ShortcutTest, DirectionSteppingLooksWithinSixtyDegrees) {
  OpenEmpty();
  std::vector<Location*>& all = s->lman->location;
  ASSERT_GE(all.size(), 4u);
  Location* from = all[0];
  Location* p = all[1];
  Location* q = all[2];
  // Places at (bearing, distance) from the first one; every other place far out of reach.
  auto arrange = [&](std::vector<std::pair<Location*, std::pair<float, float>>> placed) {
    const Vector3 o = from->TransformCached->LocalPosition;
    for (size_t i = 1; i < all.size(); i++)
      all[i]->TransformCached->LocalPosition = {o.x, o.y - 50000, o.z};
    for (auto& [l, at] : placed) {
      const double r = at.first * 3.14159265358979 / 180.0;
      l->TransformCached->LocalPosition = {o.x + static_cast<float>(at.second * std::sin(r)),
                                           o.y + static_cast<float>(at.second * std::cos(r)), o.z};
    }
  };
  auto step = [&](float direction) {
    ui().SelectBase(from);
    ui().SelectNextBaseInDirection(direction);
    return ui().SelectedBase == from ? nullptr : ui().SelectedBase;
  };
  arrange({{p, {0, 10}}});
  struct Case {
    float direction;
    bool found;
  };
  for (const Case c :
       {Case{0, true}, Case{59.5f, true}, Case{60, false}, Case{300, false}, Case{180, false}}) {
    SCOPED_TRACE(c.direction);
    EXPECT_EQ(step(c.direction), c.found ? p : nullptr);
  }
  // North with a place at bearing 350: |0 - 350 + 360| = 10.
  arrange({{p, {350, 10}}});
  const Vector3 d = p->TransformCached->WorldPosition();
  const Vector3 o = from->TransformCached->WorldPosition();
  ASSERT_NEAR(Utilities::CalculateHeading(Vector3{d.x - o.x, d.y - o.y, 0}), 350, 0.01);
  EXPECT_EQ(step(0), p);
  // The nearest place within the window, not the one nearest the bearing.
  arrange({{p, {0, 5}}, {q, {40, 20}}});
  EXPECT_EQ(step(40), p);
  EXPECT_EQ(step(80), q);
}

TEST_F(ShortcutTest, EveryKeyActionDoesItsJob) {
  OpenEmpty();
  Sqn(1, AircraftType::FIGHTER);
  Sqn(2, AircraftType::LEVEL_BOMBER);
  Tf(1, {WarshipType::SUBMARINE});
  Tf(2, {WarshipType::CARRIER});
  Dvn(1, false, false);
  Dvn(2, false, true);
  Dvn(3, true, false);
  std::vector<Location*>& all = s->lman->location;

  // Without a base the unit keys do nothing.
  ui().SelectBase(nullptr);
  Key("g");
  EXPECT_EQ(ui().SelectedBase, nullptr);
  Key("tab");
  EXPECT_EQ(ui().SelectedBase, all[1]);
  Key(",");
  EXPECT_EQ(ui().SelectedBase, all[0]);
  Key(".");
  EXPECT_EQ(ui().SelectedBase, all[1]);

  ui().SelectBase(base);
  struct Case {
    const char* key;
    int tab;
    std::vector<int> ticked;
  };
  const Case cases[] = {
      {"g", UIManager::TAB_GROUND, {}},  {"i", UIManager::TAB_GROUND, {1}},
      {"t", UIManager::TAB_GROUND, {2}}, {"p", UIManager::TAB_GROUND, {3}},
      {"a", UIManager::TAB_AIR, {}},     {"f", UIManager::TAB_AIR, {1}},
      {"b", UIManager::TAB_AIR, {2}},    {"l", UIManager::TAB_AIR, {}},
      {"r", UIManager::TAB_AIR, {}},     {"n", UIManager::TAB_SEA, {}},
      {"u", UIManager::TAB_SEA, {1}},    {"c", UIManager::TAB_SEA, {2}},
      {"h", UIManager::TAB_SEA, {}},     {"s", UIManager::TAB_SEA, {}},
      {"o", UIManager::TAB_INFO, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Key(c.key);
    EXPECT_EQ(ui().tab, c.tab);
    EXPECT_EQ(Ticked(), c.ticked);
  }
  ui().TabAir();
  Key("a", true);
  EXPECT_EQ(Ticked(), (std::vector<int>{1, 2}));

  // Number keys: the order codes of the tab in their order; keys past a tab's last order
  // name no order and leave the screen as it was.
  struct OrderKey {
    void (UIManager::*tab)();
    const char* key;
    int order;  // 0: ignored
  };
  const OrderKey keys[] = {
      {&UIManager::TabGround, "1", 1}, {&UIManager::TabGround, "3", 3},
      {&UIManager::TabGround, "4", 0}, {&UIManager::TabGround, "9", 0},
      {&UIManager::TabAir, "1", 100},  {&UIManager::TabSea, "1", 200},
      {&UIManager::TabSea, "5", 204},  {&UIManager::TabSea, "6", 0},
      {&UIManager::TabSea, "9", 0},
  };
  for (const OrderKey& k : keys) {
    SCOPED_TRACE(k.key);
    ui().ModeCancel();
    ui().SelectBase(base);
    (ui().*k.tab)();
    ui().SelectAll();
    s->Frame();
    ASSERT_EQ(ui().mode, UIManager::MODE_SELECT);
    Key(k.key);
    if (k.order) {
      EXPECT_EQ(ui().mode, UIManager::MODE_ORDER);
      EXPECT_EQ(ui().order, k.order);
    } else {
      EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
    }
  }
  ui().ModeCancel();

  // An arrow steps by direction (north of the base, or nowhere), the return key ends the turn.
  // Each arrow is one of the four bearings.
  struct Arrow {
    const char* key;
    float bearing;
  };
  for (const Arrow a :
       {Arrow{"up", 0}, Arrow{"right", 90}, Arrow{"down", 180}, Arrow{"left", 270}}) {
    SCOPED_TRACE(a.key);
    ui().SelectBase(base);
    ui().SelectNextBaseInDirection(a.bearing);
    Location* expected = ui().SelectedBase;
    ui().SelectBase(base);
    Key(a.key);
    EXPECT_EQ(ui().SelectedBase, expected);
  }
  // The return key stands for the end-turn control: while the control is hidden (after a
  // victory, during the review) it ends nothing.
  ui().SelectBase(base);
  ui().EndTurnButton->SetActive(false);
  Key("return");
  EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
  ui().EndTurnButton->SetActive(true);
  Key("return");
  EXPECT_NE(ui().EndTurnRoutineStep(), 0);
}

// The V key draws either language; the texts, the labels that show them, the overview and the
// game date on screen follow it at once, and the game's own random sequence is left as it was.
TEST_F(ShortcutTest, TheLanguageKeySwitchesTheTextsAndTheDate) {
  OpenEmpty();
  ui().Game->date = Date::Make(1941, 12, 7);
  ui().UpdateUnitIcons();
  ASSERT_NE(ui().DateText, nullptr);
  EXPECT_EQ(ui().DateText->text, "7 December 1941");
  const uint64_t gameDraws = Random::DrawCount();
  bool spanish = false, english = false;
  for (int i = 0; i < 40 && !(spanish && english); i++) {
    Key("v");
    const bool es = LocalisationManager::SELECTED_LANGUAGE == LocalisationManager::LANGUAGE_SPANISH;
    (es ? spanish : english) = true;
    EXPECT_EQ(LocalisationManager::GetString(LocalisationManager::TEXT_MORALE),
              es ? "Moral" : "Morale");
    EXPECT_EQ(ui().DateText->text, es ? "7 diciembre 1941" : "7 December 1941");
    // Every label of the layout that names an interface text shows it in the language drawn
    // (the tabs, end turn, exit, the order buttons, cancel, the end-turn question), and so
    // does the title of the overview.
    int bound = 0;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
      if (const Label* l = o.GetComponent<Label>(); l && l->textId >= 0) {
        bound++;
        ASSERT_LT(l->textId, LocalisationManager::TEXT_COUNT);
        EXPECT_EQ(l->text, LocalisationManager::Texts()[l->textId][es ? 1 : 0])
            << (o.Parent() ? o.Parent()->Name : o.Name);
      }
      for (const auto& c : o.Children()) walk(*c);
    };
    walk(*s->layout->Root());
    EXPECT_GE(bound, 25);
    EXPECT_EQ(ui().SelectedText->text, es ? "General" : "Overview");
    EXPECT_EQ(ui().GroundTabText->text, es ? "Tierra" : "Ground");
  }
  EXPECT_TRUE(spanish && english) << "the key draws either language";
  EXPECT_EQ(Random::DrawCount(), gameDraws);

  // An intelligence report open in the statistics window is written again under its new date.
  ui().Game->IntelLines[0] = "Tokyo Rose says hello.";
  ui().ShowStats();
  ASSERT_NE(ui().StatsWindow, nullptr);
  ui().StatsWindow->ShowIntelligence();
  ASSERT_NE(ui().StatsWindow->AICommsText, nullptr);
  for (int i = 0; i < 40; i++) {
    Key("v");
    const bool es = LocalisationManager::SELECTED_LANGUAGE == LocalisationManager::LANGUAGE_SPANISH;
    const std::string date = es ? "7 diciembre 1941\n" : "7 December 1941\n";
    EXPECT_EQ(ui().StatsWindow->AICommsText->text.rfind(date, 0), 0u) << date;
  }
}

// A press of exactly the threshold does not open; a longer one opens once; a new press
// opens again; the details open on the entry's unit.
TEST_F(ShortcutTest, LongPressOpensTheDetailsOncePerPress) {
  OpenEmpty();
  Squadron* q = Sqn(1, AircraftType::FIGHTER);
  ui().SelectBase(base);
  ui().TabAir();
  SceneObject* entry = nullptr;
  for (SceneObject* e : ui().ListEntries())
    if (auto* item = e->GetComponent<UnitMenuItem>(); item && item->sqn == q) entry = e;
  ASSERT_NE(entry, nullptr);
  MouseHoldDetector* hold = entry->GetComponent<MouseHoldDetector>();
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->ui, &ui());
  EXPECT_FLOAT_EQ(hold->holdThreshold, 0.3f);

  PointerEventData d;
  hold->OnPointerDown(d);
  hold->Tick(0.3f);
  EXPECT_FALSE(shown("InfoWindowObject"));
  hold->Tick(0.05f);
  EXPECT_TRUE(shown("InfoWindowObject"));
  EXPECT_EQ(ui().InfoWindow->SelectedUnit, q);
  ui().HideInfo();
  hold->Tick(1.0f);
  EXPECT_FALSE(shown("InfoWindowObject")) << "one press opens once";
  hold->OnPointerUp(d);
  EXPECT_EQ(hold->holdTime, 0);
  hold->OnPointerDown(d);
  hold->Tick(0.35f);
  EXPECT_TRUE(shown("InfoWindowObject")) << "a new press opens again";
  ui().HideInfo();
  hold->OnPointerExit(d);
  hold->Tick(1.0f);
  EXPECT_FALSE(shown("InfoWindowObject")) << "leaving the entry ends the press";

  // Without the screen's controller the press goes to the editor's details.
  Unit* edited = nullptr;
  hold->ui = nullptr;
  hold->missionEditor = [&](Unit* u) { edited = u; };
  hold->OnPointerDown(d);
  hold->Tick(0.35f);
  EXPECT_EQ(edited, q);

  // A drag that starts on the entry scrolls the list around it.
  for (int slot = 2; slot < 14; slot++) Sqn(slot, AircraftType::LEVEL_BOMBER);
  ui().RefreshBase();
  s->Frame();
  SceneObject* first = ui().ListEntries().front();
  MouseHoldDetector* drag = first->GetComponent<MouseHoldDetector>();
  ASSERT_NE(drag->ScrollRectParent, nullptr);
  EXPECT_EQ(drag->ScrollRectParent->Owner(), first->Parent()->Parent());
  if (Canvas* canvas = s->layout->GetCanvas()) canvas->ForceUpdateLayout();
  ASSERT_GT(drag->ScrollRectParent->ScrollRange(), 0);
  const float top = drag->ScrollRectParent->verticalNormalizedPosition();
  PointerEventData move;
  move.delta = {0, 200};
  drag->OnBeginDrag(move);
  drag->OnDrag(move);
  drag->OnEndDrag(move);
  EXPECT_LT(drag->ScrollRectParent->verticalNormalizedPosition(), top);
}

}  // namespace
}  // namespace ironstrait

namespace ironstrait {
namespace {

// While a window or popup is open only Escape acts, and it closes what is open; with none
// open it leaves order mode; while the interface has the keyboard no key is a shortcut.
TEST_F(ShortcutTest, EscapeClosesWhatIsOpenAndAnOpenWindowKeepsTheOtherKeys) {
  OpenEmpty();
  Division* d = Dvn(1, false, false);
  struct Case {
    const char* what;
    std::function<void()> open;
    SceneObject* UIManager::*object;
  };
  const Case cases[] = {
      {"unit details", [&] { ui().ShowInfo(d); }, &UIManager::InfoWindowObject},
      {"statistics", [&] { ui().ShowStats(); }, &UIManager::StatsWindowObject},
      {"end-turn confirmation", [&] { ui().EndTurnConfirmation->SetActive(true); },
       &UIManager::EndTurnConfirmation},
      {"news popup", [&] { ui().NewsPopupObject->SetActive(true); }, &UIManager::NewsPopupObject},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui().SelectBase(base);
    ui().TabInfo();
    c.open();
    SceneObject* open = ui().*c.object;
    ASSERT_TRUE(open->ActiveInHierarchy());
    EXPECT_EQ(ui().OpenModal(), open);
    Key("g");  // the ground tab, were the window not open
    Key("return");
    EXPECT_EQ(ui().tab, UIManager::TAB_INFO);
    EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
    Key("escape");
    EXPECT_FALSE(open->ActiveInHierarchy());
    EXPECT_EQ(ui().OpenModal(), nullptr);
    EXPECT_EQ(ui().SelectedBase, base);
  }

  // Order mode: Escape leaves it as the Cancel control does (the ticks stay).
  ui().TabGround();
  ui().SelectAll();
  s->Frame();
  ui().ModeOrder(Order::ORDER_MOVE_GROUND);
  s->Frame();
  ASSERT_EQ(ui().mode, UIManager::MODE_ORDER);
  Key("escape");
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
  EXPECT_FALSE(ui().CancelButton->ActiveInHierarchy());
  EXPECT_FALSE(Ticked().empty());
  // Nothing open: Escape does nothing at all.
  Key("escape");
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
  EXPECT_EQ(ui().SelectedBase, base);

  // A text field being edited keeps every key, Escape included.
  ui().EditingText = true;
  Key("o");  // the info tab, were the keyboard not the field's
  Key("return");
  EXPECT_EQ(ui().tab, UIManager::TAB_GROUND);
  EXPECT_EQ(ui().EndTurnRoutineStep(), 0);
  ui().ShowStats();
  Key("escape");
  EXPECT_TRUE(ui().StatsWindowObject->ActiveInHierarchy());
  ui().EditingText = false;
  Key("escape");
  EXPECT_FALSE(ui().StatsWindowObject->ActiveInHierarchy());
}

}  // namespace
}  // namespace ironstrait

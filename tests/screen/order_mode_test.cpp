// Order mode: ticked units, an order button and a tapped target give every ticked unit that
// the player commands (and, in the air, that can fly the mission) its order through the turn
// engine, with one arrow per leg in the side's colour; refusals show their alert and change
// nothing, and an order that draws a neutral nation into the war is warned of.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/game_logic.h"
#include "game_driver.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/rect_transform.h"
#include "selection_fixture.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "world/location_manager.h"
#include "world/order.h"
#include "world/utilities.h"

namespace ironstrait::testing {
namespace {

// Each case builds its own game with Play, puts fresh units on a chosen base and reads the outcome
// from the units' Order pointers, the screen's mode and its alert list.
class OrderMode : public SelectionTest {
 protected:
  // The nearest land base of the other side within `km` of `from`.
  Location* EnemyBaseWithin(Location* from, float km) {
    // Stays null when nothing lies nearer than `km`, so callers assert on the result before they
    // use it. The limit is strict, and of two equally near bases the first in the list wins.
    Location* best = nullptr;
    for (Location* l : locations().location) {
      if (l->Ocean || l->Team == from->Team) continue;
      const float d = LocationManager::DistanceBetween(from, l);
      if (d < km && (!best || d < LocationManager::DistanceBetween(from, best))) best = l;
    }
    return best;
  }
  // An empty alert list gives an empty string instead of calling back() on it, so a missing alert
  // shows up as a failed comparison.
  std::string LastAlert() { return ui().Alerts.empty() ? "" : ui().Alerts.back(); }
};

TEST_F(OrderMode, TickPressTapOrdersEveryTickedUnitWithItsArrow) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true, true);
  ASSERT_NE(base, nullptr);
  Location* next = Neighbour(base);
  Division* a = AddDivision(base, Nations::US, 9000);
  // Two nations of one side, so that the order and the side's arrow colour are checked for both
  // alike.
  Division* b = AddDivision(base, Nations::AUSTRALIA, 6000);
  ui().TabGround();
  ui().SelectBase(base);
  Tick(a);
  Tick(b);
  // The mode follows the ticks when a frame runs; the ticked list is then seen as MODE_SELECT.
  s->Frame();
  ASSERT_EQ(ui().mode, UIManager::MODE_SELECT);
  Press("MoveButton");
  EXPECT_EQ(ui().mode, UIManager::MODE_ORDER);
  s->Frame();
  EXPECT_EQ(ui().OrderText->text, "Move to...");
  EXPECT_TRUE(shown("CancelButton"));
  EXPECT_FALSE(shown("GroundOptions"));

  // The count is compared, not the list expected empty, so alerts raised before the tap do not
  // matter.
  const size_t alerts = ui().Alerts.size();
  // In order mode SelectBase takes the base as the order's target. The selection does not move to
  // it, which the check on SelectedBase below holds fast.
  ui().SelectBase(next);  // the tap on the target's marker
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  EXPECT_EQ(ui().SelectedBase, base);  // the ordered units' base stays selected
  EXPECT_EQ(ui().Alerts.size(), alerts);
  for (Division* d : {a, b}) {
    SCOPED_TRACE(d->Name);
    ASSERT_NE(d->Order, nullptr);
    EXPECT_EQ(d->Order->Type, Order::ORDER_MOVE_GROUND);
    EXPECT_EQ(d->Order->Location, next);
    // A move to a neighbour is one leg and so one arrow. The assertion also guards front() against
    // an empty list.
    ASSERT_EQ(d->Order->UIArrow.size(), 1u);
    const OrderArrowEntity* arrow = d->Order->UIArrow.front();
    EXPECT_TRUE(arrow->gObj->ActiveSelf());
    const LineRenderer* lr = arrow->gObj->GetComponent<LineRenderer>();
    ASSERT_NE(lr, nullptr);
    // The plain side colour is expected here; the arrow of a computer ally takes another entry of
    // TeamColour.
    EXPECT_EQ(lr->StartColor, ui().TeamColour[Teams::ALLIED]);
    EXPECT_EQ(lr->EndColor, ui().TeamColour[Teams::ALLIED]);
  }
  // The rebuilt list shows the new orders, greyed, with every tick cleared.
  for (const std::string& t : EntryTexts())
    EXPECT_NE(t.find(UnitMenuItem::DIVISION_ORDER_JOIN + ("Move to " + next->Name)),
              std::string::npos)
        << t;
  for (SceneObject* e : ui().ListEntries()) {
    auto* item = e->GetComponent<UnitMenuItem>();
    EXPECT_EQ(item->BackgroundImage->color, (Colour{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(item->Tick()->isOn());
  }
  // The counter has to fall back to zero together with the toggles, or the next order would start
  // from a stale selection.
  EXPECT_EQ(ui().SelectedUnits, 0);

  // Moving them to their own base again deletes the orders, silently.
  Tick(a);
  Press("MoveButton");
  // A unit's own base as target means "stay here": the order is removed, not replaced. Only `a`
  // was ticked, so `b` keeps its order, and entry 0 of the list, which is a's, reads "No orders".
  ui().SelectBase(base);
  EXPECT_EQ(a->Order, nullptr);
  EXPECT_NE(b->Order, nullptr);
  EXPECT_EQ(ui().Alerts.size(), alerts);
  EXPECT_NE(EntryTexts()[0].find(std::string(UnitMenuItem::DIVISION_ORDER_JOIN) + "No orders"),
            std::string::npos);
}

TEST_F(OrderMode, ModeOrderRefusesWhatTheTickedUnitsCannotDo) {
  struct Case {
    const char* what;
    int tab;
    bool tickFighter;
    int code;
    const char* alert;
  };
  // Each row fails for a different reason: the wrong type of aircraft, no unit at all, the wrong
  // side, and a tab that offers no missions. The alert names the mission asked for, so the text
  // differs from row to row.
  const Case cases[] = {
      {"fighters cannot bomb cities", UIManager::TAB_AIR, true, Order::ORDER_STRATEGICBOMBING,
       "Selected units are not capable of Strategic bombing mission"},
      {"nothing ticked", UIManager::TAB_AIR, false, Order::ORDER_CAP,
       "Selected units are not capable of Combat air patrol mission"},
      {"no kamikazes for the Allies", UIManager::TAB_AIR, true, Order::ORDER_KAMIKAZE,
       "Selected units are not capable of Kamikaze strike mission"},
      {"no orders from the info tab", UIManager::TAB_INFO, false, Order::ORDER_MOVE_GROUND,
       "Selected units are not capable of Move to mission"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The test framework has already run SetUp once; running it again gives each row a new game,
    // so no unit, tick or alert carries over. Pointers from an earlier row must not be used after
    // this.
    SetUp();
    Play();
    Location* base = QuietBase(Teams::ALLIED, true);
    Squadron* f = AddSquadron(base, Nations::US, AirType(Teams::ALLIED, AircraftType::FIGHTER), 12);
    // Only the air tab is opened here; the TAB_INFO row stays on the tab the new screen starts
    // with.
    if (c.tab == UIManager::TAB_AIR) ui().TabAir();
    ui().SelectBase(base);
    if (c.tickFighter) Tick(f);
    const int ordersBefore = OrdersOfTeam(Teams::ALLIED);
    // ModeOrder is called directly, so no row depends on a button being visible for a mission that
    // is refused.
    ui().ModeOrder(c.code);
    EXPECT_EQ(LastAlert(), c.alert);
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    EXPECT_EQ(ui().order, c.code);  // the refused code is kept
    // The tap that would have named the target. With the mode back at default it must only select,
    // although `order` still holds the refused code. A base without a neighbour is tapped itself.
    ui().SelectBase(Neighbour(base) ? Neighbour(base) : base);
    EXPECT_EQ(OrdersOfTeam(Teams::ALLIED), ordersBefore);
    EXPECT_EQ(f->Order, nullptr);
  }
}

TEST_F(OrderMode, OnlyTheSquadronsThatCanFlyTheMissionAreOrdered) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const AircraftType* bomberType = AirType(Teams::ALLIED, AircraftType::LEVEL_BOMBER);
  Squadron* fighter =
      AddSquadron(base, Nations::US, AirType(Teams::ALLIED, AircraftType::FIGHTER), 12);
  Squadron* bomber = AddSquadron(base, Nations::US, bomberType, 9);
  // The reach is type range times RANGE_FACTOR. A target inside it makes sure that the bomber is
  // not turned down for distance, so the mission alone separates the two squadrons.
  Location* target = EnemyBaseWithin(base, bomberType->Range * GameLogic::RANGE_FACTOR);
  ASSERT_NE(target, nullptr);
  ui().TabAir();
  ui().SelectBase(base);
  Tick(fighter);
  Tick(bomber);
  Press("StrategicBombingButton");
  // One capable squadron among the ticked ones is enough to enter order mode; a fighter alone is
  // refused this same mission.
  ASSERT_EQ(ui().mode, UIManager::MODE_ORDER);
  ui().SelectBase(target);
  ASSERT_NE(bomber->Order, nullptr);
  EXPECT_EQ(bomber->Order->Type, Order::ORDER_STRATEGICBOMBING);
  EXPECT_EQ(fighter->Order, nullptr);
  // The ticks go from the whole list, including the fighter that received no order. Slots of
  // ItemToggle can be null and are passed over.
  for (Toggle* t : ui().ItemToggle) EXPECT_TRUE(t == nullptr || !t->isOn());
}

TEST_F(OrderMode, ARefusalShowsTheEngineMessageAndKeepsTheOldOrder) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true, true);
  Location* next = Neighbour(base);
  const AircraftType* fighterType = AirType(Teams::ALLIED, AircraftType::FIGHTER);
  Squadron* f = AddSquadron(base, Nations::US, fighterType, 12);
  ui().TabAir();
  ui().SelectBase(base);
  Tick(f);
  Press("CAPButton");
  ui().SelectBase(next);
  ASSERT_NE(f->Order, nullptr);
  // Kept as a pointer, so the later comparison demands the very same order object and not an equal
  // new one.
  Order* before = f->Order;
  // The farthest place on the map is out of any fighter's reach.
  Location* far = nullptr;
  // The `!far` test comes first, so DistanceBetween is not called with a null place on the first
  // pass.
  for (Location* l : locations().location)
    if (!far ||
        LocationManager::DistanceBetween(base, l) > LocationManager::DistanceBetween(base, far))
      far = l;
  // Without this the second order might be accepted on a small map and the refusal never be
  // exercised.
  ASSERT_GT(LocationManager::DistanceBetween(base, far),
            fighterType->Range * GameLogic::RANGE_FACTOR);
  const size_t alerts = ui().Alerts.size();
  // Giving the first order cleared the tick, so the fighter has to be ticked again.
  Tick(f);
  Press("CAPButton");
  ui().SelectBase(far);
  EXPECT_EQ(f->Order, before);
  EXPECT_EQ(f->Order->Location, next);
  // Exactly one alert is added for the refused squadron, and the text on the screen must be that
  // newest entry.
  ASSERT_EQ(ui().Alerts.size(), alerts + 1);
  EXPECT_NE(LastAlert(), "");
  EXPECT_EQ(ui().AlertText->text, LastAlert());
  EXPECT_TRUE(ui().AlertText->Owner()->ActiveSelf());
}

TEST_F(OrderMode, AnOrderAgainstANeutralWarnsOfWar) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const AircraftType* bomberType = AirType(Teams::ALLIED, AircraftType::LEVEL_BOMBER);
  Squadron* bomber = AddSquadron(base, Nations::US, bomberType, 9);
  Location* target = EnemyBaseWithin(base, bomberType->Range * GameLogic::RANGE_FACTOR);
  ASSERT_NE(target, nullptr);
  const int nation = target->EffectiveNationality();
  // The nation becomes an array index below; a negative value cast to size_t would land far
  // outside DiplomaticStatus.
  ASSERT_GE(nation, 0);
  Nations::DiplomaticStatus[static_cast<size_t>(nation)] = Nations::DIPLOMACY_NEUTRAL;
  ui().TabAir();
  ui().SelectBase(base);
  Tick(bomber);
  Press("GroundStrikeButton");
  ui().SelectBase(target);
  // The warning does not hold the order back: both the order and the alert must be there.
  ASSERT_NE(bomber->Order, nullptr) << (ui().Alerts.empty() ? "" : ui().Alerts.back());
  EXPECT_EQ(LastAlert(), "This action will trigger war with " + Nations::GetName(nation));

  // At war already: no warning.
  Nations::DiplomaticStatus[static_cast<size_t>(nation)] = Nations::DIPLOMACY_AT_WAR;
  const size_t alerts = ui().Alerts.size();
  // The same order is given once more with only the diplomatic status changed, so an unchanged
  // alert count is due to that status.
  Tick(bomber);
  Press("GroundStrikeButton");
  ui().SelectBase(target);
  EXPECT_EQ(ui().Alerts.size(), alerts);
}

// No war warning for an order over an ocean area or over a base of the unit's own team, even
// when the nation that holds it is neutral. Ocean areas are held by the Allies, so a Japanese
// bomber scouts one of a neutral United States (Coral Sea has no ocean areas; Downfall has).
TEST_F(OrderMode, NoWarWarningOverTheSeaOrAnOwnBase) {
  struct Case {
    const char* campaign;
    int team;
    int nation;
    bool ocean;
  };
  const Case cases[] = {{"Downfall3", Teams::AXIS, Nations::JAPAN, true},
                        {"CoralSea", Teams::ALLIED, Nations::US, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.campaign);
    SetUp();
    // Campaign and team are set between SetUp and Play, so that the game Play opens uses them.
    GameLogic::Campaign = c.campaign;
    GameLogic::PlayerTeam[0] = c.team;
    Play();
    Location* base = QuietBase(c.team, true);
    const AircraftType* bomberType = AirType(c.team, AircraftType::LEVEL_BOMBER);
    ASSERT_TRUE(base && bomberType);
    Squadron* bomber = AddSquadron(base, c.nation, bomberType, 9);
    const float reach = bomberType->Range * GameLogic::RANGE_FACTOR;
    Location* target = nullptr;
    for (Location* l : locations().location) {
      if (l == base || LocationManager::DistanceBetween(base, l) >= reach) continue;
      const int holder = l->EffectiveNationality();
      // In the second row the holder must differ from the bomber's nation; otherwise making the
      // holder neutral would make the bomber's own nation neutral too.
      const bool fits = c.ocean
                            ? l->Ocean && l->Team != c.team && holder >= 0
                            : !l->Ocean && l->Team == c.team && holder >= 0 && holder != c.nation;
      if (fits) {
        target = l;
        break;
      }
    }
    ASSERT_NE(target, nullptr);
    // Every nation is put at war first and then just the target's holder made neutral, so a
    // warning could come only from that holder.
    Nations::DiplomaticStatus.fill(Nations::DIPLOMACY_AT_WAR);
    Nations::DiplomaticStatus[static_cast<size_t>(target->EffectiveNationality())] =
        Nations::DIPLOMACY_NEUTRAL;
    ui().TabAir();
    ui().SelectBase(base);
    Tick(bomber);
    Press("ReconButton");
    ui().SelectBase(target);
    // An order must exist before the missing warning means anything; a refused order would raise
    // no war warning either.
    ASSERT_NE(bomber->Order, nullptr) << LastAlert();
    EXPECT_EQ(LastAlert().find("This action will trigger war"), std::string::npos) << LastAlert();
  }
}

TEST_F(OrderMode, CancelLeavesOrderModeAndKeepsTheTicks) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  Division* d = AddDivision(base, Nations::US, 9000);
  ui().TabGround();
  ui().SelectBase(base);
  Tick(d);
  Press("MoveButton");
  ASSERT_EQ(ui().mode, UIManager::MODE_ORDER);
  Press("CancelButton");
  // Cancelling goes to the default mode at once; the next frame finds the tick still set and turns
  // it into MODE_SELECT, as checked at the end.
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  EXPECT_EQ(ui().OrderText->text, "");
  EXPECT_TRUE(ui().ItemToggle[static_cast<size_t>(d->Index)]->isOn());
  EXPECT_TRUE(shown("RangeCircle"));  // the ticked division's reach comes back
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
}

TEST_F(OrderMode, KamikazesNeedAnAxisPlayerBehindInIndustryFrom1943) {
  struct Case {
    int team;
    int axisIndustry, alliedIndustry;
    int month, year;
    bool allowed;
  };
  // All three conditions must hold. Rows one and two differ by a single month, December 1942
  // against January 1943; row three shows that equal industry, 200 to 200, is not "behind"; row
  // four meets the date and the scores but has the wrong side.
  const Case cases[] = {
      {Teams::AXIS, 100, 200, 12, 1942, false},
      {Teams::AXIS, 100, 200, 1, 1943, true},
      {Teams::AXIS, 200, 200, 1, 1943, false},
      {Teams::ALLIED, 100, 200, 6, 1945, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.team) + " " + std::to_string(c.year));
    SetUp();
    GameLogic::PlayerTeam[0] = c.team;
    Play();
    s->game.IndustryScore = {c.axisIndustry, c.alliedIndustry};
    // The date and the scores are written straight into the running game, so no campaign has to be
    // played up to 1943.
    GameLogic::DateStatic = Utilities::DateInt(c.month, c.year);
    EXPECT_EQ(ui().KamikazesAllowed(), c.allowed);
  }
}

// The same two taps through the real program under SDL's offscreen driver: mouse clicks on
// the ground tab, an entry's tick box and the move button, then the target base (what its
// marker calls).
class OrderModeClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    UIManager::ResetStatics();
    LocalisationManager texts;
    texts.SetLanguage();
    const WindowSettings settings = ironstrait::testing::OffscreenWindowSettings(1280, 720);
    window = std::make_unique<SdlWindow>(settings);
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    // Drops whatever events creating the window queued, so the first frame sees only the injected
    // clicks.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    GameDriver::FrameInput = &input;
    driver = std::make_unique<GameDriver>();
    ASSERT_TRUE(driver->StartCampaign("CoralSea", *window).Ok);
  }
  // Released in reverse order of creation, because the feed was built on the window. FrameInput is
  // cleared since it points at a member of this fixture, which ends with the test.
  void TearDown() override {
    driver.reset();
    feed.reset();
    window.reset();
    GameDriver::FrameInput = nullptr;
    Log::Enabled = true;
  }
  void Frame() {
    // The input frame is opened before the events are pumped into it, and the game reads it last,
    // so a click counts in the frame that delivers it.
    input.BeginFrame();
    window->PumpEvents();
    driver->Frame();
  }
  void Click(SceneObject* o) {
    // A failed assertion here leaves only Click, not the test that called it.
    ASSERT_NE(o, nullptr);
    Frame();  // lays out what was shown since the last frame
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name << " is hidden";
    ClickCentre(o->GetComponent<RectTransform>()->ScreenRect(), [this] { Frame(); });
  }
  UIManager& ui() { return *driver->Screen(); }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<GameDriver> driver;
};

TEST_F(OrderModeClicks, ClickedTickAndButtonThenTheTargetGiveTheOrder) {
  Frame();
  Location* base = nullptr;
  for (Location* l : driver->Locations())
    if (l->Name == "Port Moresby") base = l;
  ASSERT_NE(base, nullptr);
  // The target is taken with front() further down, which needs at least one land route.
  ASSERT_FALSE(base->LandRoute.empty());
  ui().SelectBase(base);
  Click(ui().GroundTabButton);
  ASSERT_EQ(ui().tab, UIManager::TAB_GROUND);
  const std::vector<SceneObject*> entries = ui().ListEntries();
  ASSERT_FALSE(entries.empty());
  auto* item = entries.front()->GetComponent<UnitMenuItem>();
  ASSERT_TRUE(item && item->dvn);
  Click(item->Tick()->Owner());
  EXPECT_TRUE(item->Tick()->isOn());
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
  Click(ui().GroundOptions->FindDescendant("MoveButton"));
  EXPECT_EQ(ui().mode, UIManager::MODE_ORDER);
  // Taken before the tap on the target, because giving an order rebuilds the list and `item`
  // belongs to the old entries.
  Division* d = item->dvn;
  Location* target = base->LandRoute.front();
  ui().SelectBase(target);
  ASSERT_NE(d->Order, nullptr);
  EXPECT_EQ(d->Order->Location, target);
  ASSERT_EQ(d->Order->UIArrow.size(), 1u);
  EXPECT_EQ(d->Order->UIArrow.front()->gObj->GetComponent<LineRenderer>()->StartColor,
            ui().TeamColour[Teams::ALLIED]);
}

}  // namespace
}  // namespace ironstrait::testing

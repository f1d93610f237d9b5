// Selecting a base shows its units: own units first, the enemy's only as far as intelligence
// reaches, each list in its fixed order; tick boxes are indexed by registry slot over the
// whole table (however long a loaded game made it), and the ticked units that the active
// player commands make the summary line and decide which order buttons show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/game_logic.h"
#include "frontend/ui_audio.h"
#include "platform/data_root.h"
#include "selection_fixture.h"
#include "session/reset_all_statics.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait::testing {
namespace {

using BaseSelection = SelectionTest;

TEST_F(BaseSelection, ATapOnABaseShowsItsGroundListOwnUnitsFirst) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  ASSERT_NE(base, nullptr);
  Division* weak = AddDivision(base, Nations::US, 3000);
  Division* strong = AddDivision(base, Nations::US, 9000);
  Division* tieLater = AddDivision(base, Nations::AUSTRALIA, 3000);
  Division* enemy = AddDivision(base, Nations::JAPAN, 12000);
  ui().TabGround();

  struct Case {
    float intel;
    std::vector<Unit*> listed;
    bool unknownEntry;
  };
  const Case cases[] = {
      {0, {strong, weak, tieLater}, true},
      {30, {strong, weak, tieLater, enemy}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intel);
    base->IntelLevel[Teams::ALLIED] = c.intel;
    ui().SelectBase(base);
    EXPECT_EQ(ui().SelectedBase, base);
    EXPECT_EQ(ui().SelectedText->text, base->Name);
    EXPECT_TRUE(shown("UnitListPanel"));
    EXPECT_FALSE(shown("OverviewScreen"));
    std::vector<Unit*> units = EntryUnits();
    if (c.unknownEntry) {
      ASSERT_FALSE(units.empty());
      EXPECT_EQ(units.back(), nullptr);  // the unknown-forces entry
      EXPECT_EQ(EntryTexts().back(), "Unknown forces may be present");
      units.pop_back();
    }
    EXPECT_EQ(units, c.listed);
    EXPECT_EQ(ui().OrderedDvns.size(), c.listed.size());
    // Every listed division has its tick box registered at its slot, the enemy's too.
    for (Unit* u : c.listed) EXPECT_NE(ui().ItemToggle[static_cast<size_t>(u->Index)], nullptr);
  }
}

// While the victory panel stands the enemy's divisions at a base are shown in full, as at full
// intelligence; its squadrons keep what the base's intelligence lets the player see.
TEST_F(BaseSelection, AfterAVictoryEnemyDivisionsShowInFull) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  Division* enemy = AddDivision(base, Nations::JAPAN, 12000);
  Squadron* wing =
      AddSquadron(base, Nations::JAPAN, AirType(Teams::AXIS, AircraftType::FIGHTER), 17);
  auto shownText = [&](Unit* u) {
    const std::vector<Unit*> units = EntryUnits();
    const std::vector<std::string> texts = EntryTexts();
    for (size_t i = 0; i < units.size(); i++)
      if (units[i] == u) return texts[i];
    return std::string("(not listed)");
  };
  auto seen = [&](float intel, bool gameOver, Unit* u, bool air) {
    base->IntelLevel[Teams::ALLIED] = intel;
    ui().GameOver = gameOver;
    if (air)
      ui().TabAir();
    else
      ui().TabGround();
    ui().SelectBase(base);
    return shownText(u);
  };
  const std::string rough = seen(30, false, enemy, false);
  const std::string full = seen(100, false, enemy, false);
  ASSERT_NE(rough, full) << "the fixture needs intelligence to change what is shown";
  EXPECT_EQ(seen(30, true, enemy, false), full);

  const std::string roughWing = seen(30, false, wing, true);
  ASSERT_NE(roughWing, seen(100, false, wing, true));
  EXPECT_EQ(seen(30, true, wing, true), roughWing);
  ui().GameOver = false;
}

// A division's entry reads its name and bar, then its strength, morale and order as the parts
// of one line, which the entry's label breaks at their joins where the next part would wrap;
// an enemy division has no order line, so no line is left empty for it.
TEST_F(BaseSelection, DivisionEntriesShareTheMoraleLineWithTheOrder) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  Division* own = AddDivision(base, Nations::US, 9000);
  Division* enemy = AddDivision(base, Nations::JAPAN, 3000);
  ui().TabGround();
  struct Case {
    float intel;
    std::string enemyText;
  };
  const Case cases[] = {
      {100, UnitMenuItem::DivisionText(*enemy, 100)},
      {30, UnitMenuItem::DivisionText(*enemy, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intel);
    base->IntelLevel[Teams::ALLIED] = c.intel;
    ui().SelectBase(base);
    const std::vector<std::string> texts = EntryTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], UnitMenuItem::DivisionText(*own, UnitMenuItem::INTEL_OWN) + " · No orders");
    // Strength, morale and order are parts of one line, which the label breaks at their joins.
    EXPECT_EQ(std::count(texts[0].begin(), texts[0].end(), '\n'), 1);
    const Label* label = ui().ListEntries()[0]->FindDescendant("Text")->GetComponent<Label>();
    EXPECT_EQ(label->lineJoin, UnitMenuItem::DIVISION_ORDER_JOIN);
    EXPECT_EQ(texts[1], c.enemyText);
  }
}

// An entry fits its lines but never comes out shorter than a tap, so that the tick box of a
// short entry (another side's division known by name alone: one line) stays a finger's size;
// a long entry grows past it. Both orientations' layouts, with their own line spacing.
TEST_F(BaseSelection, AnEntryOfFewLinesIsStillATapTall) {
  constexpr float TAP = 132;  // 9 mm on a 6-inch phone, in units of the layouts' reference
  for (const char* layout : {"ui/game_screen.json", "ui/game_screen_portrait.json"}) {
    SCOPED_TRACE(layout);
    ResetAllStatics();
    UIManager::ResetStatics();
    FillTexts();
    Open({}, DataRoot::Path(layout));
    s->Frame();
    Location* base = QuietBase(Teams::ALLIED, true);
    ASSERT_NE(base, nullptr);
    Division* own = AddDivision(base, Nations::US, 9000);
    Division* hidden = AddDivision(base, Nations::JAPAN, 3000);
    Division* named =
        AddDivision(base, Nations::US, 2000, nullptr, std::string(120, 'W') + " Division");
    base->IntelLevel[Teams::ALLIED] = UnitMenuItem::INTEL_NAME;  // the enemy's names unknown
    ui().TabGround();
    ui().SelectBase(base);
    const std::vector<SceneObject*> entries = ui().ListEntries();
    ASSERT_EQ(EntryUnits(), (std::vector<Unit*>{own, named, hidden}));
    ASSERT_EQ(EntryTexts()[2], "Unknown unit");
    std::vector<float> heights;
    for (SceneObject* e : entries) {
      const float h = e->GetComponent<RectTransform>()->WorldRect().height;
      heights.push_back(h);
      EXPECT_GE(h, TAP - 0.5f) << e->GetComponent<UnitMenuItem>()->ShownUnit()->Name;
      const Toggle* tick = e->GetComponent<UnitMenuItem>()->Tick();
      ASSERT_NE(tick, nullptr);
      EXPECT_GE(tick->Owner()->GetComponent<RectTransform>()->WorldRect().height, TAP - 0.5f);
    }
    // "Unknown unit" alone keeps the floor; a name that wraps over several lines is taller.
    EXPECT_NEAR(heights[2], TAP, 0.5f);
    EXPECT_GT(heights[1], heights[0]);
    s.reset();
  }
}

TEST_F(BaseSelection, TickBoxesCoverTheWholeLoadedTable) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  // A loaded game's division in the last slot of the table.
  units().PrepareLoadedTables();
  const size_t last = units().dvn.size() - 1;
  Division* d = UnitManager::New<Division>("Far Slot Division", base, Nations::US,
                                           GroundType(Nations::US), 5000, 0, 0, false, 0.0f);
  d->Team = Teams::ALLIED;
  d->Index = static_cast<int>(last);
  units().dvn[last] = d;
  ui().TabGround();
  ui().SelectBase(base);
  ASSERT_EQ(ui().ItemToggle.size(), last + 1);
  ASSERT_NE(ui().ItemToggle[last], nullptr);
  Tick(d);
  EXPECT_EQ(ui().SelectedUnits, 1);
  EXPECT_EQ(ui().SelectedUnitText->text, "5,000 men");
}

TEST_F(BaseSelection, AirListRunsByClassAndLeavesTransportsOut) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const AircraftType* bomber = AirType(Teams::ALLIED, AircraftType::LEVEL_BOMBER);
  const AircraftType* fighter = AirType(Teams::ALLIED, AircraftType::FIGHTER);
  const AircraftType* recon = AirType(Teams::ALLIED, AircraftType::RECON);
  const AircraftType* dive = AirType(Teams::ALLIED, AircraftType::DIVE_BOMBER);
  const AircraftType* transport = AirType(Teams::ALLIED, AircraftType::TRANSPORT);
  const AircraftType* enemyFighter = AirType(Teams::AXIS, AircraftType::FIGHTER);
  ASSERT_TRUE(bomber && fighter && recon && dive && transport && enemyFighter);
  Squadron* r = AddSquadron(base, Nations::US, recon, 6);
  Squadron* b = AddSquadron(base, Nations::US, bomber, 12);
  AddSquadron(base, Nations::US, transport, 10);
  Squadron* f = AddSquadron(base, Nations::US, fighter, 20);
  Squadron* dv = AddSquadron(base, Nations::US, dive, 15);
  Squadron* e = AddSquadron(base, Nations::JAPAN, enemyFighter, 18);
  base->IntelLevel[Teams::ALLIED] = 40;
  ui().TabAir();
  ui().SelectBase(base);
  EXPECT_EQ(EntryUnits(), (std::vector<Unit*>{f, dv, b, r, e}));
  // Only our own squadrons get tick boxes.
  EXPECT_NE(ui().ItemToggle[static_cast<size_t>(f->Index)], nullptr);
  EXPECT_EQ(ui().ItemToggle[static_cast<size_t>(e->Index)], nullptr);
  // With nothing known the enemy gives way to the unknown-forces entry.
  base->IntelLevel[Teams::ALLIED] = 0;
  ui().RefreshBase();
  EXPECT_EQ(EntryUnits(), (std::vector<Unit*>{f, dv, b, r, nullptr}));
}

TEST_F(BaseSelection, SeaListPutsCarrierGroupsFirst) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  WarshipType* destroyer = ShipType(Nations::US, WarshipType::DESTROYER);
  WarshipType* carrier = ShipType(Nations::US, WarshipType::CARRIER);
  ASSERT_TRUE(destroyer && carrier);
  TaskForce* escorts = AddTaskForce(base, Nations::US, destroyer, 3);
  TaskForce* carriers = AddTaskForce(base, Nations::US, carrier, 1, destroyer, 2);
  ASSERT_TRUE(escorts && carriers);
  base->IntelLevel[Teams::ALLIED] = 0;
  ui().TabSea();
  ui().SelectBase(base);
  EXPECT_EQ(EntryUnits(), (std::vector<Unit*>{carriers, escorts, nullptr}));
}

TEST_F(BaseSelection, TickedUnitsMakeTheSummaryAndTheButtons) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const DivisionType* paras = GroundType(Nations::US, -1, true);
  ASSERT_NE(paras, nullptr);
  Division* a = AddDivision(base, Nations::US, 8000, paras);
  Division* b = AddDivision(base, Nations::US, 4000);
  Division* enemy = AddDivision(base, Nations::JAPAN, 6000);
  base->IntelLevel[Teams::ALLIED] = 80;
  ui().TabGround();
  ui().SelectBase(base);

  Tick(a);
  EXPECT_EQ(ui().SelectedUnits, 1);
  EXPECT_EQ(ui().SelectedUnitText->text, "8,000 men");
  EXPECT_TRUE(shown("ParadropButton"));  // every counted division is airborne
  EXPECT_TRUE(shown("SeaTransportButton"));
  Tick(b);
  EXPECT_EQ(ui().SelectedUnits, 2);
  EXPECT_EQ(ui().SelectedUnitText->text, "12,000 men");
  EXPECT_FALSE(shown("ParadropButton"));
  // An enemy division can be ticked but is never counted.
  Tick(enemy);
  EXPECT_EQ(ui().SelectedUnits, 2);
  // The frame rule turns a counted tick into selection mode.
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_SELECT);
  EXPECT_TRUE(shown("GroundOptions"));

  // Selecting the same base again rebuilds the list with every tick cleared.
  ui().SelectBase(base);
  EXPECT_EQ(ui().SelectedUnits, 0);
  for (Toggle* t : ui().ItemToggle) EXPECT_TRUE(t == nullptr || !t->isOn());
  s->Frame();
  EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
}

TEST_F(BaseSelection, UnitsOfAnAllyWeDoNotCommandAreListedButNotCounted) {
  GameLogic::PlayerNation[0] = Nations::US;
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  Division* aussies = AddDivision(base, Nations::AUSTRALIA, 7000);
  ui().TabGround();
  ui().SelectBase(base);
  ASSERT_NE(ui().ItemToggle[static_cast<size_t>(aussies->Index)], nullptr);
  EXPECT_NE(EntryTexts().front().find("No orders"), std::string::npos);
  Tick(aussies);
  EXPECT_EQ(ui().SelectedUnits, 0);
}

TEST_F(BaseSelection, DeselectingReturnsToTheOverviewAndTheReviewIgnoresTaps) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  ui().SelectBase(base);
  EXPECT_TRUE(shown("InfoTabButton"));
  Press("DeselectButton");
  EXPECT_EQ(ui().SelectedBase, nullptr);
  EXPECT_EQ(ui().SelectedText->text, "Overview");
  EXPECT_TRUE(shown("OverviewScreen"));
  for (const char* n :
       {"InfoTabButton", "GroundTabButton", "UnitListPanel", "InfoTextObject", "Highlight"})
    EXPECT_FALSE(shown(n)) << n;
  ui().mode = UIManager::MODE_REVIEW;
  ui().SelectBase(base);
  EXPECT_EQ(ui().SelectedBase, nullptr);
}

TEST_F(BaseSelection, AirSummaryAndMissionButtonsFollowTheTickedTypes) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  const AircraftType* fighter = AirType(Teams::ALLIED, AircraftType::FIGHTER);
  const AircraftType* bomber = AirType(Teams::ALLIED, AircraftType::LEVEL_BOMBER);
  Squadron* f = AddSquadron(base, Nations::US, fighter, 20);
  Squadron* b = AddSquadron(base, Nations::US, bomber, 9);
  ui().TabAir();
  ui().SelectBase(base);
  Tick(f);
  EXPECT_EQ(ui().SelectedUnitText->text, "20x " + fighter->Name + "\n");
  EXPECT_EQ(shown("CAPButton"), fighter->CapableOfMission(Order::ORDER_CAP));
  EXPECT_EQ(shown("StrategicBombingButton"),
            fighter->CapableOfMission(Order::ORDER_STRATEGICBOMBING));
  Tick(b);
  const std::string both = fighter->DictionaryIndex < bomber->DictionaryIndex
                               ? "20x " + fighter->Name + "\n9x " + bomber->Name + "\n"
                               : "9x " + bomber->Name + "\n20x " + fighter->Name + "\n";
  EXPECT_EQ(ui().SelectedUnitText->text, both);
  EXPECT_TRUE(shown("StrategicBombingButton"));
  EXPECT_FALSE(shown("NavalStrikeKamikazeButton"));  // an Allied player never has them
  EXPECT_FALSE(shown("GroundNuclearButton"));
}

TEST_F(BaseSelection, NuclearButtonNeedsTheBomberAsTheHighestTickedRow) {
  const AircraftType* bomb = AircraftDictionary::AcType[35];
  ASSERT_NE(bomb, nullptr);
  ASSERT_TRUE(bomb->CapableOfMission(Order::ORDER_NUCLEARSTRIKE));
  // Allied rows on either side of the bomber's.
  const AircraftType* lower = nullptr;
  const AircraftType* higher = nullptr;
  for (int i = 1; i < AircraftDictionary::AcType.size(); i++) {
    const AircraftType* a = AircraftDictionary::AcType[i];
    if (!a || a->Team != Teams::ALLIED || a->Nationality != Nations::US) continue;
    if (i < 35 && !lower) lower = a;
    if (i > 35 && !higher) higher = a;
  }
  ASSERT_TRUE(lower && higher);
  struct Case {
    const AircraftType* other;
    bool shows;
  };
  const Case cases[] = {{nullptr, true}, {lower, true}, {higher, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other ? c.other->Name : "alone");
    SetUp();
    Play();
    s->game.victory->NuclearWeapons = true;
    s->game.victory->PlayerTeam = Teams::ALLIED;
    GameLogic::DateStatic = GameLogic::NUCLEAR_START_DATE;
    Location* base = QuietBase(Teams::ALLIED, true);
    Squadron* b = AddSquadron(base, Nations::US, bomb, 3);
    Squadron* o = c.other ? AddSquadron(base, Nations::US, c.other, 5) : nullptr;
    ui().TabAir();
    ui().SelectBase(base);
    Tick(b);
    if (o) Tick(o);
    EXPECT_EQ(shown("GroundNuclearButton"), c.shows);
  }
}

TEST_F(BaseSelection, SeaButtonsFollowTheTickedShips) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  WarshipType* cruiser = ShipType(Nations::US, WarshipType::CRUISER);
  WarshipType* sub = ShipType(Nations::US, WarshipType::SUBMARINE);
  ASSERT_TRUE(cruiser && sub);
  TaskForce* surface = AddTaskForce(base, Nations::US, cruiser, 2);
  TaskForce* subs = AddTaskForce(base, Nations::US, sub, 1);
  ui().TabSea();
  ui().SelectBase(base);
  // Nothing ticked counts as raiders only: convoy attack instead of bombardment.
  ui().UpdateSelected();
  EXPECT_TRUE(shown("ConvoyAttackButton"));
  EXPECT_FALSE(shown("BombardButton"));
  Tick(subs);
  EXPECT_TRUE(shown("ConvoyAttackButton"));
  EXPECT_EQ(ui().SelectedUnitText->text,
            "1x " + sub->Name + " " + WarshipType::FullClassString(sub->Class) + "\n");
  Tick(surface);
  EXPECT_TRUE(shown("BombardButton"));
  EXPECT_FALSE(shown("ConvoyAttackButton"));
  EXPECT_EQ(ui().SelectedUnits, 2);
}

TEST_F(BaseSelection, EveryNationShowsItsOwnFlag) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true);
  std::vector<Division*> all;
  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    Division* d = AddDivision(base, n, 1000 + n, GroundType(Nations::US));
    d->Team = Teams::ALLIED;  // listed as our own, whoever fields it
    all.push_back(d);
  }
  base->IntelLevel[Teams::ALLIED] = 100;
  ui().TabGround();
  ui().SelectBase(base);
  std::set<std::string> seen;
  for (SceneObject* e : ui().ListEntries()) {
    auto* item = e->GetComponent<UnitMenuItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->FlagImage, nullptr);
    const std::string sprite = item->FlagImage->sprite;
    EXPECT_EQ(sprite, item->Background[static_cast<size_t>(item->dvn->Nationality)]);
    EXPECT_TRUE(std::filesystem::exists(DataRoot::Path("art/" + sprite + ".svg"))) << sprite;
    seen.insert(sprite);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(Nations::NATION_COUNT));
}

// The entry texts at each intelligence band; each threshold belongs to the band below it.
TEST(UnitEntryText, SquadronsByIntelligenceAndSize) {
  ResetAllStatics();
  FillTexts();
  const AircraftType* fighter = SelectionTest::AirType(Teams::AXIS, AircraftType::FIGHTER);
  ASSERT_NE(fighter, nullptr);
  Squadron q("Tainan Kokutai", nullptr, Nations::JAPAN, fighter, 12, 30, false);
  struct Case {
    float intel;
    int strength;
    std::string text;
  };
  const std::string full =
      "Tainan Kokutai\n12x " + fighter->Name + " (" + fighter->ClassName() + ")";
  const Case cases[] = {
      {500, 12, full},
      {50.5f, 12, full},
      {50, 12, "Tainan Kokutai\n10+ fighters"},
      {26, 4, "Tainan Kokutai\n1-5 fighters"},
      {26, 5, "Tainan Kokutai\n5+ fighters"},
      {26, 9, "Tainan Kokutai\n5+ fighters"},
      {26, 10, "Tainan Kokutai\n10+ fighters"},
      {26, 19, "Tainan Kokutai\n10+ fighters"},
      {26, 20, "Tainan Kokutai\n20+ fighters"},
      {25, 12, "Tainan Kokutai\nUnknown strength"},
      {5.5f, 12, "Tainan Kokutai\nUnknown strength"},
      {5, 12, "Unknown unit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.intel) + " " + std::to_string(c.strength));
    q.Strength = c.strength;
    EXPECT_EQ(UnitMenuItem::SquadronText(q, c.intel), c.text);
  }
}

TEST(UnitEntryText, TaskForceDamageAndFuel) {
  ResetAllStatics();
  FillTexts();
  WarshipType* destroyer = SelectionTest::ShipType(Nations::US, WarshipType::DESTROYER);
  WarshipType* cruiser = SelectionTest::ShipType(Nations::US, WarshipType::CRUISER);
  ASSERT_TRUE(destroyer && cruiser);
  struct Case {
    const char* what;
    float damageShare;  // of the ships' effective hit points
    float supply;       // every ship's fuel, 0 to 100
    const char* tail;
  };
  const Case cases[] = {
      {"sound", 0, 100, ""},
      {"scratched", 0.1f, 100, ""},
      {"lightly", 0.2f, 100, " (lightly damaged)"},
      {"exactly a half", 0.5f, 100, " (moderately damaged)"},
      {"heavily", 0.6f, 100, " (heavily damaged)"},
      {"half full of fuel", 0, 50, " (low fuel)"},
      {"just above half", 0, 51, ""},
      {"damaged and dry", 0.6f, 0.5f, " (heavily damaged, low fuel)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ship* a = UnitManager::New<Ship>(destroyer, nullptr, "Anderson", 20.0f);
    Ship* b = UnitManager::New<Ship>(destroyer, nullptr, "Benham", 20.0f);
    TaskForce t("Task Force 17", nullptr, Nations::US, std::vector<Ship*>{a, b});
    for (Ship* s : t.Ships) {
      s->Damage = c.damageShare * s->EffectiveHP();
      s->SupplyLevel = c.supply;
    }
    EXPECT_EQ(UnitMenuItem::TaskForceText(t, 500), "Task Force 17\n2x " + destroyer->Name + " " +
                                                       WarshipType::ClassString(destroyer->Class) +
                                                       c.tail);
  }
  // Mixed types list counts by class, each followed by a blank.
  Ship* c1 = UnitManager::New<Ship>(cruiser, nullptr, "Astoria", 20.0f);
  Ship* d1 = UnitManager::New<Ship>(destroyer, nullptr, "Hammann", 20.0f);
  Ship* d2 = UnitManager::New<Ship>(destroyer, nullptr, "Hughes", 20.0f);
  TaskForce mixed("Task Force 11", nullptr, Nations::US, std::vector<Ship*>{d1, c1, d2});
  EXPECT_EQ(UnitMenuItem::TaskForceText(mixed, 500),
            "Task Force 11\n1x " + WarshipType::ClassString(cruiser->Class) + " 2x " +
                WarshipType::ClassString(destroyer->Class) + " ");
  struct Band {
    float intel;
    const char* text;
  };
  const Band bands[] = {
      {50, "Task Force 11\n3 ships"}, {25, "Unknown unit\n3+ ships"}, {5, "Unknown unit"}};
  for (const Band& b : bands) EXPECT_EQ(UnitMenuItem::TaskForceText(mixed, b.intel), b.text);
  TaskForce two("Pair", nullptr, Nations::US,
                std::vector<Ship*>{UnitManager::New<Ship>(destroyer, nullptr, "A", 20.0f),
                                   UnitManager::New<Ship>(destroyer, nullptr, "B", 20.0f)});
  EXPECT_EQ(UnitMenuItem::TaskForceText(two, 20), "Unknown unit\n1-2 ships");
}

TEST(UnitEntryText, DivisionsShowTheBarAndMoraleOnlyInFull) {
  ResetAllStatics();
  FillTexts();
  const DivisionType* type = SelectionTest::GroundType(Nations::JAPAN);
  Division d("5th Division", nullptr, Nations::JAPAN, type, 16000, 0, 0, false, 0.0f);
  d.Morale = 90;
  const std::string full = UnitMenuItem::DivisionText(d, 500);
  EXPECT_EQ(full.rfind("5th Division " + UnitMenuItem::StrengthBar(d) + "\n", 0), 0u);
  EXPECT_NE(full.find("■"), std::string::npos);
  const std::string morale = std::string(UnitMenuItem::DIVISION_ORDER_JOIN) + "excellent morale";
  EXPECT_EQ(full.substr(full.size() - morale.size()), morale);
  EXPECT_EQ(UnitMenuItem::DivisionText(d, 50), "5th Division \n" + Utilities::GroundStr(&d, 50));
  EXPECT_EQ(UnitMenuItem::DivisionText(d, 5), "Unknown unit");
}

TEST(UnitEntryText, StrengthBarFollowsTheCombatValue) {
  ResetAllStatics();
  FillTexts();
  const DivisionType* type = SelectionTest::GroundType(Nations::JAPAN);
  Division d("Bar", nullptr, Nations::JAPAN, type, 0, 0, 0, false, 0.0f);
  d.Experience = 30;  // experience factor 1
  d.Morale = 100;     // morale factor 1
  size_t last = 0;
  for (int men : {0, 500, 2000, 5000, 10000, 20000, 40000, 80000}) {
    d.Strength = men;
    const std::string bar = UnitMenuItem::StrengthBar(d);
    EXPECT_GE(bar.size(), last) << men;  // never shorter for more men
    last = bar.size();
  }
  d.Strength = 0;
  EXPECT_EQ(UnitMenuItem::StrengthBar(d), "■");
  d.Strength = 10000000;
  EXPECT_EQ(UnitMenuItem::StrengthBar(d), "■■■■■■■");
}

TEST(CreateListString, JoinsTrimmedNamesWithTheConjunction) {
  struct Case {
    std::vector<std::string> items;
    const char* joined;
  };
  const Case cases[] = {
      {{}, ""},
      {{" Rabaul "}, "Rabaul"},
      {{"Rabaul", "Lae"}, "Rabaul and Lae"},
      {{"Rabaul", " Lae", "Buna "}, "Rabaul, Lae, and Buna"},
      {{"A", "B", "C", "D"}, "A, B, C, and D"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIManager::CreateListString(c.items, "and"), c.joined);
}

}  // namespace
// The interface sounds: a tap on a base clicks, ticking a unit sounds and unticking is
// silent, the tap that gives an order clicks, the controls sound, and ending the turn plays
// the end sound (the button sound when the question comes first).
TEST_F(BaseSelection, TapsTicksAndControlsSound) {
  Play();
  Location* base = QuietBase(Teams::ALLIED, true, true);
  ASSERT_NE(base, nullptr);
  Location* next = Neighbour(base);
  Division* a = AddDivision(base, Nations::US, 9000);
  ASSERT_NE(ui().UA, nullptr);
  // The program puts the sounds on UA after the layout is bound.
  auto* sounds = ui().UA->AddComponent<UIAudio>();
  sounds->Button = MakeTone("button", 440, 0.05f);
  sounds->Click = MakeTone("click", 660, 0.05f);
  sounds->Select = MakeTone("select", 880, 0.05f);
  sounds->End = MakeTone("end", 220, 0.05f);
  sounds->Awake();
  AudioSource* source = ui().UA->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  const auto played = [&] {
    std::string name = source->clip ? source->clip->name : "";
    source->clip = nullptr;
    return name;
  };
  ui().TabGround();
  played();
  ui().SelectBase(base);
  EXPECT_EQ(played(), "click");
  Tick(a);
  EXPECT_EQ(played(), "select");
  Tick(a, false);
  EXPECT_EQ(played(), "");
  Tick(a);
  played();
  s->Frame();
  Press("MoveButton");
  EXPECT_EQ(played(), "button");
  ui().SelectBase(next);  // the order's target
  EXPECT_EQ(played(), "click");
  ASSERT_NE(a->Order, nullptr);

  UIManager::END_TURN_CONFIRMATION = true;
  Press("EndTurnButton");
  EXPECT_EQ(played(), "button");
  EXPECT_TRUE(shown("EndTurnConfirmation"));
  Press("CancelEndTurnButton");
  EXPECT_EQ(played(), "button");
  UIManager::END_TURN_CONFIRMATION = false;
  Press("EndTurnButton");
  EXPECT_EQ(played(), "end");
}

}  // namespace ironstrait::testing

// Layout files: a file builds its tree with the widgets each node names, rejects a bad
// file with a message naming the file and the node (leaving nothing half built), logs a
// name the code needs and the file lacks, and its anchors follow the window in portrait
// and landscape under the canvas scaler.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::UiHarness;

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
  EXPECT_NEAR(got.width, want.width, 0.5f);
  EXPECT_NEAR(got.height, want.height, 0.5f);
}

TEST(LayoutFile, BuildsItsTreeWithTheWidgetsNamed) {
  UiHarness ui;
  ASSERT_TRUE(ui.layout);
  const Layout& l = *ui.layout;
  EXPECT_EQ(l.Root()->Name, "UI");
  EXPECT_NE(l.GetCanvas(), nullptr);
  EXPECT_NE(l.Find<Button>("EndTurnButton"), nullptr);
  EXPECT_NE(l.Find<Toggle>("RepeatToggle"), nullptr);
  EXPECT_NE(l.Find<ScrollView>("UnitList"), nullptr);
  EXPECT_NE(l.Find<VerticalList>("ItemGrid"), nullptr);
  EXPECT_NE(l.Find<Slider>("RadiusSlider"), nullptr);
  EXPECT_NE(l.Find<TextField>("NameField"), nullptr);
  EXPECT_EQ(l.Find<Label>("Title")->text, "Overview");
  // A button with a text gets its label child; a dropdown its caption.
  EXPECT_EQ(l.FindObject("EndTurnButton")->FindChild("Label")->GetComponent<Label>()->text,
            "End turn");
  Dropdown* months = l.Find<Dropdown>("MonthDropdown");
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->options.size(), 12u);
  EXPECT_EQ(months->CaptionText(), "January");
  // Templates are built hidden and are still found by name.
  SceneObject* item = l.FindObject("UnitItem");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->ActiveInHierarchy());
  EXPECT_NE(item->FindChild("Tick")->GetComponent<Toggle>(), nullptr);
}

TEST(LayoutFile, NamesTheCodeNeedsAndTheFileLacksAreLoggedWithTheFile) {
  UiHarness ui;
  LogCapture log;
  EXPECT_EQ(ui.layout->Find<Button>("NoSuchButton"), nullptr);
  EXPECT_EQ(ui.layout->Find<Button>("Title"), nullptr);  // there, but a label
  const std::string file = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/ui/toolkit_sample.json";
  EXPECT_EQ(log.Count("Layout " + file + ": no object named \"NoSuchButton\""), 1);
  EXPECT_EQ(log.Count("Layout " + file + ": \"Title\" is not a button"), 1);
}

// A control looked up for a press that no press can reach is told: one with no size at the
// reference resolution, one that does not take the pointer, a name several objects share. A
// control in a hidden panel or a list's entry is placed as it will be once shown.
TEST(LayoutFile, ControlsBoundForAPressThatTakeNoneAreTold) {
  Scene scene;
  std::string error;
  const std::unique_ptr<Layout> l = Layout::FromText(scene, R"({
    "canvas": {"referenceResolution": [1000, 800]},
    "root": {"name": "UI", "type": "panel", "children": [
      {"name": "Hidden", "type": "panel", "active": false, "anchorMin": [0.5, 0],
       "anchorMax": [1, 0.5], "offsetMin": [0, 0], "offsetMax": [0, 0], "children": [
        {"name": "Good", "type": "button", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
         "offsetMin": [10, 10], "offsetMax": [-10, -10]}]},
      {"name": "List", "type": "list", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
       "offsetMin": [0, 0], "offsetMax": [0, 0], "children": [
        {"name": "Entry", "type": "toggle", "size": [0, 60]}]},
      {"name": "Flat", "type": "button", "size": [200, 0]},
      {"name": "Deaf", "type": "dropdown", "raycast": false},
      {"name": "Twice", "type": "button", "size": [0, 0]},
      {"name": "Twice", "type": "button"},
      {"name": "Shared", "type": "button"},
      {"name": "Shared", "type": "button"}]}})",
                                                     "press.json", &error);
  ASSERT_TRUE(l) << error;
  EXPECT_NE(l->Find<Button>("Good"), nullptr);
  EXPECT_NE(l->Find<Toggle>("Entry"), nullptr);
  EXPECT_NE(l->Find<Button>("Flat"), nullptr);
  EXPECT_NE(l->Find<Dropdown>("Deaf"), nullptr);
  EXPECT_NE(l->Find<Button>("Twice"), nullptr);
  EXPECT_NE(l->Find<Button>("Shared"), nullptr);
  EXPECT_NE(l->Find<Button>("Good"), nullptr);  // a name asked for twice is told once
  EXPECT_EQ(l->PressFaults(),
            (std::vector<std::string>{
                "\"Flat\" has no size: no press can reach it",
                "\"Deaf\" does not take presses (\"raycast\" is false)",
                "\"Twice\" (the first of 2 objects of that name) has no size: no press can "
                "reach it",
                "\"Shared\" names 2 objects: a press on any but the first does nothing"}));
  ExpectRect(PlacedRect(*l->FindObject("Good"), {1000, 800}), {510, 10, 230, 380});
  ExpectRect(PlacedRect(*l->FindObject("Entry"), {1000, 800}), {0, 740, 500, 60});
  // A shown object is placed where a layout pass puts it.
  l->GetCanvas()->SetScreenSize(1000, 800);
  l->GetCanvas()->ForceUpdateLayout();
  SceneObject* flat = l->FindObject("Flat");
  ExpectRect(PlacedRect(*flat, {1000, 800}), flat->GetComponent<RectTransform>()->WorldRect());
}

TEST(LayoutFile, BadFilesAreRejectedNamingTheFileAndNode) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"[1]", "f.json: expected an object with a \"root\""},
      {R"({"root": {"type": "panel"}})", "f.json: : \"name\" must be a non-empty string"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "type": "wheel"}]}})",
       "f.json: UI/A: unknown type \"wheel\""},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "anchorMin": [0]}]}})",
       "f.json: UI/A: \"anchorMin\" must be two numbers"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "size": [1e30, 0]}]}})",
       "f.json: UI/A: a number is out of range"},
      {R"({"root": {"name": "UI", "color": "red"}})",
       "f.json: UI: \"color\" must be #RRGGBB or #RRGGBBAA"},
      {R"({"root": {"name": "S", "type": "slider", "min": 5, "max": 1}})",
       "f.json: S: \"max\" is below \"min\""},
      {R"({"root": {"name": "D", "type": "dropdown", "options": [3]}})",
       "f.json: D: an option must be a text or {\"text\", \"image\"}"},
      {R"({"canvas": {"match": 2}, "root": {"name": "UI"}})",
       "f.json: canvas: \"match\" must be a number from 0 to 1"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "fontSize": -3, "type": "label"}]}})",
       "f.json: UI/A: \"fontSize\" is out of range"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "type": "label", "textId": 1.5}]}})",
       "f.json: UI/A: \"textId\" must be a whole number"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "type": "label", "textId": -1}]}})",
       "f.json: UI/A: \"textId\" is out of range"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "type": "label", "textId": "5"}]}})",
       "f.json: UI/A: \"textId\" must be a whole number"},
      {R"({"root": {"name": "S", "type": "scroll", "hintFade": -1}})",
       "f.json: S: \"hintFade\" is out of range"},
      {R"({"root": {"name": "UI", "children": [{"name": "A", "type": "label", "lineSpacing": 0}]}})",
       "f.json: UI/A: \"lineSpacing\" is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Scene scene;
    std::string error;
    EXPECT_EQ(Layout::FromText(scene, c.text, "f.json", &error), nullptr);
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(scene.Root().Children().empty());  // nothing half built
  }
  // Deep nesting is refused rather than followed.
  std::string deep;
  for (int i = 0; i < 60; ++i) deep += R"({"name": "N", "children": [)";
  deep += R"({"name": "Leaf"})";
  for (int i = 0; i < 60; ++i) deep += "]}";
  Scene scene;
  std::string error;
  EXPECT_EQ(Layout::FromText(scene, R"({"root": )" + deep + "}", "f.json", &error), nullptr);
  EXPECT_NE(error.find("nested more than 48 deep"), std::string::npos) << error;
}

// A scroll view one line tall fades less of its cut edge than the default, so that its one
// line reads.
TEST(LayoutFile, AScrollViewTakesItsFadeDepth) {
  for (const auto& [text, depth] :
       {std::pair{R"({"root": {"name": "S", "type": "scroll", "hintFade": 12}})", 12.0f},
        {R"({"root": {"name": "S", "type": "scroll"}})", 48.0f}}) {
    SCOPED_TRACE(text);
    Scene scene;
    std::string error;
    const auto layout = Layout::FromText(scene, text, "f.json", &error);
    ASSERT_NE(layout, nullptr) << error;
    ASSERT_NE(layout->Find<ScrollView>("S"), nullptr);
    EXPECT_EQ(layout->Find<ScrollView>("S")->hintFade, depth);
  }
}

// A label names the interface text it shows; a button's text id goes to its caption.
TEST(LayoutFile, TextIdsReachTheLabelsThatShowThem) {
  Scene scene;
  std::string error;
  auto l = Layout::FromText(scene, R"({"root": {"name": "UI", "children": [
      {"name": "Title", "type": "label", "text": "Ground", "textId": 5},
      {"name": "End", "type": "button", "text": "End Turn", "textId": 1},
      {"name": "Plain", "type": "label", "text": "Mine"}]}})",
                            "f.json", &error);
  ASSERT_NE(l, nullptr) << error;
  EXPECT_EQ(l->Find<Label>("Title")->textId, 5);
  EXPECT_EQ(l->FindObject("End")->FindChild("Label")->GetComponent<Label>()->textId, 1);
  EXPECT_EQ(l->Find<Label>("Plain")->textId, -1);
}

// A label's line spacing comes from its file (the font's own line when the file says none),
// and a label laid out once lays out again when its spacing changes.
TEST(LayoutFile, ALabelTakesItsLineSpacing) {
  Scene scene;
  std::string error;
  auto l = Layout::FromText(scene, R"({"root": {"name": "UI", "children": [
      {"name": "Close", "type": "label", "text": "a\nb", "fontSize": 10, "lineSpacing": 0.75},
      {"name": "Plain", "type": "label", "text": "a\nb", "fontSize": 10}]}})",
                            "f.json", &error);
  ASSERT_NE(l, nullptr) << error;
  Label* close = l->Find<Label>("Close");
  const EstimatedTextMeasure measure;
  EXPECT_FLOAT_EQ(close->lineSpacing, 0.75f);
  EXPECT_FLOAT_EQ(close->Layout(measure, 100).height, 9 + 12);
  EXPECT_FLOAT_EQ(l->Find<Label>("Plain")->lineSpacing, 1);
  EXPECT_FLOAT_EQ(l->Find<Label>("Plain")->Layout(measure, 100).height, 24);
  close->lineSpacing = 1;
  EXPECT_FLOAT_EQ(close->Layout(measure, 100).height, 24);
}

TEST(CanvasScaler, ScalesFromTheReferenceByWidthHeightOrBoth) {
  struct Case {
    float w, h, match, scale;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1},       {540, 960, 0, 0.5f},          {1920, 1080, 0, 1920.f / 1080},
      {1920, 1080, 1, 0.5625f}, {2160, 1920, 0.5f, 1.41421f},  // sqrt(2 * 1)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    canvas.SetScreenSize(c.w, c.h);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
  }
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
  RectTransform rt;
  rt.pivot = {0.25f, 0.75f};
  rt.SetAnchorsAndOffsets({0, 0}, {1, 1}, {10, 20}, {-30, -40});
  rt.Place({0, 0, 200, 100});
  ExpectRect(rt.WorldRect(), {10, 20, 160, 40});
  rt.SetOffsetMin({0, 0});
  rt.Place({0, 0, 200, 100});
  ExpectRect(rt.WorldRect(), {0, 0, 170, 60});
  EXPECT_NEAR(rt.offsetMax().x, -30, 1e-4f);
  EXPECT_NEAR(rt.offsetMax().y, -40, 1e-4f);
}

// The game screen's two layouts: in portrait the panel takes the bottom 40 %, in landscape
// the right half less a strip at the top; widgets anchored to the panel's corner follow.
TEST(LayoutAnchors, FollowTheWindowInPortraitAndLandscape) {
  UiHarness ui;
  RectTransform* panel = ui.layout->Find<RectTransform>("Panel");
  RectTransform* map = ui.layout->Find<RectTransform>("MapArea");
  Canvas* canvas = ui.layout->GetCanvas();

  ui.Frame();
  ExpectRect(ui.ScreenRect("Panel"), {0, 1152, 1080, 768});
  ExpectRect(ui.ScreenRect("MapArea"), {0, 0, 1080, 1152});
  ExpectRect(ui.ScreenRect("EndTurnButton"), {1080 - 24 - 180, 1920 - 24 - 140, 180, 140});
  // A stretched child keeps its margins.
  ExpectRect(ui.ScreenRect("UnitList"), {24, 1152 + 120, 0.62f * 1080 - 24, 768 - 144});

  // The same phone turned: the layout's templates for landscape, the scaler matching height.
  panel->SetAnchorsAndOffsets({0.5f, 0}, {1, 1}, {0, 0}, {0, -50});
  map->SetAnchorsAndOffsets({0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  canvas->matchWidthOrHeight = 1;
  ui.Resize(1920, 1080);
  ui.Frame();
  const float s = 1080.0f / 1920;  // interface units to pixels
  ExpectRect(ui.ScreenRect("Panel"), {960, 50 * s, 960, 1080 - 50 * s});
  ExpectRect(ui.ScreenRect("MapArea"), {0, 0, 960, 1080});
  ExpectRect(ui.ScreenRect("EndTurnButton"),
             {1920 - (24 + 180) * s, 1080 - (24 + 140) * s, 180 * s, 140 * s});

  // A tablet in landscape matching width: everything scales up.
  canvas->matchWidthOrHeight = 0;
  ui.Resize(2560, 1600);
  ui.Frame();
  const float t = 2560.0f / 1080;
  ExpectRect(ui.ScreenRect("Panel"), {1280, 50 * t, 1280, 1600 - 50 * t});
}

TEST(VerticalList, StacksEntriesAndFitsItsHeightToThem) {
  UiHarness ui;
  SceneObject* grid = ui.layout->FindObject("ItemGrid");
  for (int i = 0; i < 3; ++i)
    testing::AddFromTemplate(ui, "UnitItem", grid, "Item " + std::to_string(i));
  ui.layout->GetCanvas()->ForceUpdateLayout();
  const Rect g = ui.ScreenRect("ItemGrid");
  EXPECT_NEAR(g.height, 8 + 3 * 130 + 2 * 8 + 8, 0.5f);
  const Rect first = ui.ScreenRect("Item 0"), second = ui.ScreenRect("Item 1");
  EXPECT_NEAR(first.y, g.y + 8, 0.5f);
  EXPECT_NEAR(second.y, first.y + 130 + 8, 0.5f);
  EXPECT_NEAR(first.width, g.width - 16, 0.5f);
  // A hidden entry takes no room.
  grid->FindChild("Item 1")->SetActive(false);
  ui.layout->GetCanvas()->ForceUpdateLayout();
  EXPECT_NEAR(ui.ScreenRect("ItemGrid").height, 8 + 2 * 130 + 8 + 8, 0.5f);
  EXPECT_NEAR(ui.ScreenRect("Item 2").y, first.y + 130 + 8, 0.5f);
}

}  // namespace
}  // namespace ironstrait

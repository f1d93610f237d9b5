// The sample layout drawn through the SDL renderer under the offscreen driver, in portrait
// and in landscape, with a filled list, a ticked entry, a chosen month and a field being
// edited. Pictures go to the test's own folder (removed after it), and to docs/ when
// IRONSTRAIT_DOCS_PICTURES is set; the pixels that matter (a button's face, the clipped list's
// edge) are checked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/pictures.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/interface_frame.h"
#include "support/scratch_folder.h"
#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::AddFromTemplate;
using testing::UiHarness;

Rgba8 Expected(const char* hex) {
  Colour c;
  EXPECT_TRUE(ParseColour(hex, c));
  return ToRgba8(c);
}
bool Near(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) < 6 && std::abs(a.g - b.g) < 6 && std::abs(a.b - b.b) < 6;
}

void Shoot(UiHarness& ui, const std::string& name) {
  auto* backend = dynamic_cast<SdlBackend*>(&ui.window->Backend());
  ASSERT_NE(backend, nullptr);
  backend->SetKeepFrames(true);
  InterfaceFrame frame(backend);
  frame.AddCanvas(ui.layout->GetCanvas());
  const Vector2i size = backend->OutputSize();
  frame.Update(ui.input, 0, size);
  DrawList list;
  list.push_back(ClearCommand({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)},
                              {58, 84, 104, 255}));  // the sea where the map would be
  ScreenPainter painter(list, *backend);
  frame.Draw(painter, *backend);
  backend->Render(list);
  const testing::ScratchFolder folder("ironstrait-toolkit");
  EXPECT_TRUE(backend->SaveScreenshot(folder.File(name)));
  if (std::getenv("IRONSTRAIT_DOCS_PICTURES")) {
    EXPECT_TRUE(backend->SaveScreenshot(std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/" + name));
  }
  // The end-turn button's face, away from its label.
  const Rect b = ui.ScreenRect("EndTurnButton");
  EXPECT_TRUE(Near(backend->LastFramePixel(static_cast<int>(b.x + 6), static_cast<int>(b.y + 6)),
                   Expected("#C9B98F")));
  // Entries scrolled under the list's top edge are clipped: the panel shows above it.
  const Rect l = ui.ScreenRect("UnitList");
  EXPECT_TRUE(Near(backend->LastFramePixel(static_cast<int>(l.x + 40), static_cast<int>(l.y - 4)),
                   Expected("#E9E1CC")));
}

void Fill(UiHarness& ui) {
  PictureCatalogue::SetFolder(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/art");
  const char* units[] = {"1st Marine Division",     "164th Infantry Regiment",
                         "2nd Raider Battalion",    "Americal Division",
                         "6th Field Artillery",     "Seabees, 6th Battalion",
                         "1st Parachute Battalion", "3rd Defense Battalion"};
  SceneObject* grid = ui.layout->FindObject("ItemGrid");
  int i = 0;
  for (const char* u : units) {
    SceneObject* item = AddFromTemplate(ui, "UnitItem", grid, "Item " + std::to_string(i++));
    item->FindChild("Text")->GetComponent<Label>()->text = u;
    item->FindChild("Flag")->GetComponent<Image>()->sprite = "markers/base";
    item->FindChild("Flag")->GetComponent<Image>()->preserveAspect = true;
  }
  grid->FindChild("Item 1")->FindChild("Tick")->GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
  ui.layout->Find<Dropdown>("MonthDropdown")->SetValueWithoutNotify(11);
  ui.layout->Find<Label>("Title")->text = "Guadalcanal";
  ui.layout->Find<Toggle>("RepeatToggle")->SetIsOnWithoutNotify(true);
  ui.Frame();
  ui.layout->Find<ScrollView>("UnitList")->SetVerticalNormalizedPosition(0.6f);
  ui.Tap(ui.Centre("NameField"));
  ui.PushText("Operation Watchtower");
  ui.Frame();
}

TEST(ToolkitPicture, PortraitPhone) {
  UiHarness ui;
  Fill(ui);
  Shoot(ui, "ui_toolkit_portrait.png");
}

TEST(ToolkitPicture, LandscapePhone) {
  UiHarness ui("data/ui/toolkit_sample.json", 1920, 1080);
  ui.layout->Find<RectTransform>("Panel")->SetAnchorsAndOffsets({0.5f, 0}, {1, 1}, {0, 0},
                                                                {0, -50});
  ui.layout->Find<RectTransform>("MapArea")->SetAnchorsAndOffsets({0, 0}, {0.5f, 1}, {0, 0},
                                                                  {0, 0});
  // Between width and height: a phone turned keeps its text the size it was upright.
  ui.layout->GetCanvas()->matchWidthOrHeight = 0.5f;
  Fill(ui);
  Shoot(ui, "ui_toolkit_landscape.png");
}

}  // namespace
}  // namespace ironstrait

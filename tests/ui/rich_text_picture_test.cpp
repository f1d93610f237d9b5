// A label with each rich-text tag, laid out and drawn with the real fonts through the SDL
// renderer under the offscreen driver. The picture is written to the test's own folder (removed
// after it), and to docs/ui_rich_text.png when IRONSTRAIT_DOCS_PICTURES is set; the pixels that
// matter (the underline, the right-aligned column's end) are checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/screen_painter.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_render.h"
#include "support/scratch_folder.h"

namespace ironstrait {
namespace {

bool Dark(Rgba8 p) { return p.r < 110 && p.g < 110 && p.b < 110; }

TEST(RichTextPicture, EachTagDrawsAsTheTextsNeed) {
  WindowSettings settings;
  settings.Width = 1080;
  settings.Height = 1240;
  settings.Software = true;
  settings.Visible = false;
  settings.HighDpi = false;
  SdlWindow window(settings);
  ASSERT_TRUE(window.Ok()) << window.Error();
  auto* backend = dynamic_cast<SdlBackend*>(&window.Backend());
  ASSERT_NE(backend, nullptr);
  backend->SetKeepFrames(true);
  BackendTextMeasure measure(*backend);
  SetUiTextMeasure(&measure);

  Scene scene;
  std::string error;
  auto layout = Layout::Load(
      scene, std::string(IRONSTRAIT_SOURCE_DIR) + "/data/ui/rich_text_sample.json", &error);
  ASSERT_TRUE(layout) << error;
  Canvas* canvas = layout->GetCanvas();
  canvas->SetScreenSize(1080, 1240);
  canvas->ForceUpdateLayout();

  DrawList list;
  ScreenPainter painter(list, *backend);
  ScreenUiPainter ui(painter, *backend);
  DrawCanvas(*canvas, ui);
  backend->Render(list);

  const testing::ScratchFolder folder("ironstrait-rich-text");
  EXPECT_TRUE(backend->SaveScreenshot(folder.File("ui_rich_text.png")));
  if (std::getenv("IRONSTRAIT_DOCS_PICTURES")) {
    EXPECT_TRUE(
        backend->SaveScreenshot(std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/ui_rich_text.png"));
  }

  // Where the label put its runs, in pixels.
  const Label* report = layout->Find<Label>("Report");
  const Rect px = layout->FindObject("Report")->GetComponent<RectTransform>()->ScreenRect();
  const TextLayout& text = report->Layout(measure, px.width);
  const TextRun* underlined = nullptr;
  const TextRun* akagi = nullptr;
  const TextRun* enterprise = nullptr;
  for (const TextRun& r : text.runs) {
    if (r.underline) underlined = &r;
    if (r.text == "IJN Akagi") akagi = &r;
    if (r.text == "USS Enterprise") enterprise = &r;
  }
  ASSERT_TRUE(underlined && akagi && enterprise);
  EXPECT_FLOAT_EQ(akagi->top, enterprise->top);
  // The underline: a dark line across the middle of the heading, just under its letters.
  const int ux = static_cast<int>(px.x + underlined->x + underlined->width / 2);
  int darkRows = 0;
  for (int y = static_cast<int>(px.y + 44); y < static_cast<int>(px.y + 58); ++y)
    if (Dark(backend->LastFramePixel(ux, y))) ++darkRows;
  EXPECT_GE(darkRows, 2);
  // The right column ends at the label's right edge: ink just inside it, none beyond.
  const int row = static_cast<int>(px.y + akagi->top + 24);
  bool inkNearEdge = false;
  for (int x = static_cast<int>(px.x + px.width) - 40; x < static_cast<int>(px.x + px.width); ++x)
    for (int y = row - 12; y < row + 12; ++y)
      inkNearEdge = inkNearEdge || Dark(backend->LastFramePixel(x, y));
  EXPECT_TRUE(inkNearEdge);
  for (int x = static_cast<int>(px.x + px.width) + 4; x < 1080; ++x)
    EXPECT_FALSE(Dark(backend->LastFramePixel(x, row)));
  SetUiTextMeasure(nullptr);
}

}  // namespace
}  // namespace ironstrait

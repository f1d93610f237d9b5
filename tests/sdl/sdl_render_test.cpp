// The SDL backend under the offscreen video driver: the sample scene painted through a real
// SDL renderer, read back pixel by pixel: a sprite's tint at its place, a line's width at its
// middle, the pixel texture's colours, a mask cutting a sprite, a camera's viewport offset,
// text in DejaVu with the game's letters, SVG pictures rasterised crisp at the size shown,
// missing pictures and glyphs logged and skipped, pictures at new sizes drawn from the rasters
// at hand while theirs are made off the frame, thin lines painted as points where their
// triangles would paint, and screenshots written as PNG.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_painter.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "render/sample_scene.h"
#include "support/scratch_folder.h"

// Built with AddressSanitizer (GCC says so one way, clang another).
#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED_BUILD 1
#endif
#endif

namespace ironstrait {
namespace {

class SdlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    PictureCatalogue::ResetStatics();
  }

  std::unique_ptr<SdlWindow> Open(int w, int h, bool software = true) {
    WindowSettings settings;
    settings.Width = w;
    settings.Height = h;
    settings.Visible = false;
    settings.HighDpi = false;
    settings.Software = software;
    auto window = std::make_unique<SdlWindow>(settings);
    EXPECT_TRUE(window->Ok()) << window->Error();
    return window;
  }

  // Paints the scene (and whatever `more` adds after it) and keeps the frame.
  SdlBackend& Paint(SdlWindow& window, Scene& scene,
                    const std::function<void(ScreenPainter&)>& more = nullptr) {
    auto& backend = static_cast<SdlBackend&>(window.Backend());
    backend.SetKeepFrames(true);
    DrawList list;
    SceneRenderer::Build(scene, backend.OutputSize(), list);
    if (more) {
      ScreenPainter painter(list, backend);
      more(painter);
    }
    backend.Render(list);
    return backend;
  }
};

::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 8) {
  auto off = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}); };
  if (off(got.r, want.r) <= tolerance && off(got.g, want.g) <= tolerance &&
      off(got.b, want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int{got.r} << ", " << int{got.g} << ", " << int{got.b} << "), want ("
         << int{want.r} << ", " << int{want.g} << ", " << int{want.b} << ")";
}

constexpr Rgba8 OCEAN = testing::SampleScene::OCEAN;

TEST_F(SdlRender, SampleSceneShowsEachKindAtItsPlace) {
  auto window = Open(testing::SampleScene::WIDTH, testing::SampleScene::HEIGHT);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  SdlBackend& b = Paint(*window, s.scene);
  ASSERT_EQ(b.LastFrameSize(), (Vector2i{200, 100}));
  struct Case {
    const char* what;
    int x, y;
    Rgba8 colour;
  };
  const Case cases[] = {
      {"the ocean behind everything", 5, 5, OCEAN},
      {"the sprite's red tint at its place", 40, 30, {255, 0, 0, 255}},
      {"the sprite's corner", 32, 22, {255, 0, 0, 255}},
      {"just beside the sprite", 28, 30, OCEAN},
      {"the line at its middle", 60, 80, {0, 255, 0, 255}},
      {"the texture's left half", 130, 30, {255, 255, 0, 255}},
      {"the texture's right half", 150, 30, {0, 255, 255, 255}},
      {"the masked sprite inside its mask", 135, 80, {255, 255, 255, 255}},
      {"the masked sprite cut away by its mask", 145, 80, OCEAN},
      {"the replay's object, not in the map camera's set", 100, 50, OCEAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near(b.LastFramePixel(c.x, c.y), c.colour));
  }
  // The particles' soft white dots, brightest at their centres, and the label's letters.
  EXPECT_GT(b.LastFramePixel(180, 10).b, 150);
  EXPECT_GT(b.LastFramePixel(185, 10).b, 150);
  EXPECT_LT(b.LastFramePixel(180, 14).b, OCEAN.b + 10);
  int lit = 0;
  for (int y = 3; y < 17; y++)
    for (int x = 70; x < 130; x++)
      if (b.LastFramePixel(x, y).r > 200) lit++;
  EXPECT_GT(lit, 20);
}

TEST_F(SdlRender, LineIsAsWideAsItsWidthAtItsMiddle) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  SdlBackend& b = Paint(*window, s.scene);
  // One unit is ten pixels: count the column's green pixels, half-covered rim pixels as half.
  float covered = 0;
  for (int y = 60; y < 100; y++) {
    const Rgba8 p = b.LastFramePixel(60, y);
    covered += static_cast<float>(p.g - OCEAN.g) / static_cast<float>(255 - OCEAN.g);
  }
  EXPECT_NEAR(covered, 10, 1.0);
  EXPECT_TRUE(Near(b.LastFramePixel(60, 73), OCEAN));
  EXPECT_TRUE(Near(b.LastFramePixel(60, 87), OCEAN));
}

TEST_F(SdlRender, ViewportOffsetMovesTheViewAndLeavesTheRestUntouched) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  // A quarter of the screen to the right, running past the right edge.
  s.camera->Rect = {0.25f, 0, 1, 1};
  SdlBackend& b = Paint(*window, s.scene);
  EXPECT_TRUE(Near(b.LastFramePixel(90, 30), {255, 0, 0, 255}));  // the sprite, 50 px on
  EXPECT_TRUE(Near(b.LastFramePixel(40, 30), {0, 0, 0, 255}));    // outside every viewport
  EXPECT_TRUE(Near(b.LastFramePixel(60, 30), OCEAN));
}

TEST_F(SdlRender, TextIsSetInDejaVuWithEveryLetterTheGameUses) {
  auto window = Open(400, 100);
  ASSERT_TRUE(window->Ok());
  LogCapture log;
  Scene scene;
  auto* cam = scene.Create("Camera")->AddComponent<Camera>();
  cam->BackgroundColor = ToColour(OCEAN);
  SdlBackend& b = Paint(*window, scene, [](ScreenPainter& p) {
    p.Text("Año ñáéíóúü ¿¡ ■ 45° ÁÉÍÓÚÑ", {10, 10}, 24, Colour{1, 1, 1, 1});
  });
  EXPECT_EQ(log.CountPrefix("Glyph not found"), 0);
  EXPECT_EQ(log.CountPrefix("Font not found"), 0);
  int lit = 0;
  for (int y = 5; y < 45; y++)
    for (int x = 5; x < 395; x++)
      if (b.LastFramePixel(x, y).r > 200) lit++;
  EXPECT_GT(lit, 300);
  // Measured text matches what was drawn: nothing lit beyond its measured width.
  const Vector2 size = b.MeasureText("Año ñáéíóúü ¿¡ ■ 45° ÁÉÍÓÚÑ", 24, false);
  EXPECT_GT(size.x, 200);
  for (int y = 5; y < 45; y++)
    for (int x = static_cast<int>(10 + size.x) + 2; x < 400; x++)
      ASSERT_LT(b.LastFramePixel(x, y).r, 100) << x << "," << y;
}

// A text is set once at each pixel size and kept: the frames count what they set.
TEST_F(SdlRender, TextIsSetOnceForEachSize) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  auto text = [](float px) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.Text = "Rabaul";
    c.Centre = {100, 50};
    c.PixelSize = px;
    c.Color = {255, 255, 255, 255};
    return DrawList{c};
  };
  const std::pair<float, int> frames[] = {{24, 1}, {24, 0}, {25, 1}, {24, 0}};
  for (const auto& [px, set] : frames) {
    b.Render(text(px));
    EXPECT_EQ(b.LastFrameWork().TextsRasterised, set) << px;
  }
}

TEST_F(SdlRender, LineBreaksStartNewLinesAsMeasured) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  Scene scene;
  scene.Create("Camera")->AddComponent<Camera>()->BackgroundColor = Colour{0, 0, 0, 1};
  SdlBackend& b = Paint(*window, scene, [](ScreenPainter& p) {
    p.Text("II\nII", {10, 10}, 20, Colour{1, 1, 1, 1});
  });
  const Vector2 one = b.MeasureText("II", 20, false), two = b.MeasureText("II\nII", 20, false);
  EXPECT_NEAR(two.x, one.x, 1);
  EXPECT_GT(two.y, one.y * 1.8f);
  // Letters on both lines, nothing to the right of the short lines' width.
  auto litRows = [&b](int from, int to) {
    int lit = 0;
    for (int y = from; y < to; y++)
      for (int x = 10; x < 10 + static_cast<int>(20); x++)
        if (b.LastFramePixel(x, y).r > 128) lit++;
    return lit;
  };
  EXPECT_GT(litRows(10, 10 + static_cast<int>(one.y)), 20);
  EXPECT_GT(litRows(10 + static_cast<int>(one.y), 10 + static_cast<int>(two.y)), 20);
  for (int y = 10; y < 60; y++)
    for (int x = 12 + static_cast<int>(one.x); x < 200; x++)
      ASSERT_LT(b.LastFramePixel(x, y).r, 60) << x << "," << y;
}

TEST_F(SdlRender, MissingPicturesAndGlyphsAreLoggedByNameAndDrawNothing) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  LogCapture log;
  Scene scene;
  auto* cam = scene.Create("Camera")->AddComponent<Camera>();
  cam->BackgroundColor = ToColour(OCEAN);
  for (int frame = 0; frame < 2; frame++) {
    SdlBackend& b = Paint(*window, scene, [](ScreenPainter& p) {
      p.Picture("markers/not_drawn_yet", {0, 0, 100, 100});
      p.Picture("../../etc/passwd", {100, 0, 100, 100});
      // A CJK character DejaVu lacks, between letters it has.
      p.Text("A\u4E2DB", {120, 40}, 30, Colour{1, 1, 1, 1});
    });
    EXPECT_TRUE(Near(b.LastFramePixel(50, 50), OCEAN));
    EXPECT_TRUE(Near(b.LastFramePixel(150, 10), OCEAN));
  }
  EXPECT_EQ(log.Count("Picture not found: markers/not_drawn_yet"), 1);
  EXPECT_EQ(log.Count("Picture name refused: ../../etc/passwd"), 1);
  EXPECT_EQ(log.CountPrefix("Glyph not found: U+4E2D"), 1);
}

TEST_F(SdlRender, SvgIsRasterisedAtTheSizeShown) {
  auto window = Open(256, 256);
  ASSERT_TRUE(window->Ok());
  Scene scene;
  auto* cam = scene.Create("Camera")->AddComponent<Camera>();
  cam->BackgroundColor = Colour{0, 0, 0, 1};
  // The 64-pixel circle drawn 240 pixels across: scaled up from its own size it would blur
  // its rim over several pixels; rasterised at the size shown the rim is a pixel or two.
  SdlBackend& b = Paint(*window, scene, [](ScreenPainter& p) {
    p.Picture("shapes/circle", {8, 8, 240, 240}, Colour{1, 1, 1, 1});
  });
  EXPECT_TRUE(Near(b.LastFramePixel(128, 128), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(b.LastFramePixel(12, 128), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(b.LastFramePixel(4, 128), {0, 0, 0, 255}));
  int blurred = 0;
  for (int x = 0; x < 40; x++) {
    const uint8_t v = b.LastFramePixel(x, 128).r;
    if (v > 20 && v < 235) blurred++;
  }
  EXPECT_LE(blurred, 2);
}

// A picture command drawn alone on a black frame.
DrawList PictureFrame(const std::string& name, Vector2 centre, Vector2 size, float angle = 0,
                      bool flipX = false, bool flipY = false) {
  DrawList list;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Picture;
  c.Picture = name;
  c.Centre = centre;
  c.Size = size;
  c.Angle = angle;
  c.FlipX = flipX;
  c.FlipY = flipY;
  c.Color = {255, 255, 255, 255};
  list.push_back(std::move(c));
  return list;
}

// The number of pixels of two frames further apart than `tolerance` in any channel.
int Differing(const SdlBackend& a, const SdlBackend& b, int tolerance) {
  if (a.LastFrameSize() != b.LastFrameSize()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.LastFramePixels().size(); i++) {
    const Rgba8 p = a.LastFramePixels()[i], q = b.LastFramePixels()[i];
    if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
        std::abs(p.b - q.b) > tolerance)
      n++;
  }
  return n;
}

// The selected base's ring is a ring however large it is drawn: nothing at its middle or in
// its corners, its dashes on its rim. (Drawn as a dash pattern on a circle it came out as a
// pale filled square at some sizes: 88 to 91 pixels, and from about 300 up.)
TEST_F(SdlRender, SelectionRingIsARingAtEverySize) {
  auto window = Open(640, 640);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  b.SetKeepFrames(true);
  b.SetExactPictures(true);
  for (const int size : {24, 60, 88, 90, 160, 300, 420, 600}) {
    SCOPED_TRACE(size);
    const float half = static_cast<float>(size) / 2;
    b.Render(PictureFrame("markers/selection", {320, 320}, {half * 2, half * 2}));
    const int lo = 320 - size / 2 + 1, hi = 320 + size / 2 - 2;
    for (const auto& [x, y] : {std::pair{320, 320}, std::pair{lo, lo}, std::pair{hi, lo},
                               std::pair{lo, hi}, std::pair{hi, hi}})
      EXPECT_TRUE(Near(b.LastFramePixel(x, y), {0, 0, 0, 255})) << x << ", " << y;
    // Along the rim's middle circle, more lit than dark: the dashes are longer than the gaps.
    int lit = 0, all = 0;
    for (int k = 0; k < 360; k++) {
      const float a = static_cast<float>(k) * 3.14159265f / 180;
      const float r = half * 27 / 32;
      const int x = static_cast<int>(std::lround(320 + r * std::cos(a)));
      const int y = static_cast<int>(std::lround(320 + r * std::sin(a)));
      all++;
      lit += b.LastFramePixel(x, y).r > 128;
    }
    EXPECT_GT(lit, all / 2);
    EXPECT_LT(lit, all);
  }
}

// A picture with not a pixel to show (an undamaged base's damage marker) leaves what is under
// it as it was, in frames kept or not; a damaged base's marker shows.
TEST_F(SdlRender, EmptyPictureLeavesWhatIsUnderIt) {
  auto window = Open(200, 120);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  const Rgba8 land{200, 160, 90, 255};
  for (bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "frames kept" : "frames not kept");
    b.SetKeepFrames(true);
    b.SetExactPictures(kept);
    for (const char* name : {"markers/damage_0", "markers/damage_4"}) {
      DrawList list{FillRectCommand({0, 0, 200, 120}, land)};
      const DrawList picture = PictureFrame(name, {100, 60}, {100, 100});
      list.insert(list.end(), picture.begin(), picture.end());
      for (int frame = 0; frame < 3; frame++) {  // time for its raster at this size
        b.Render(list);
        b.FinishRasters();
      }
      int changed = 0;
      for (const Rgba8& p : b.LastFramePixels()) changed += !Near(p, land, 2);
      if (std::string(name) == "markers/damage_0")
        EXPECT_EQ(changed, 0) << name;
      else
        EXPECT_GT(changed, 200) << name;
    }
  }
}

// While a picture's size moves it is drawn from the raster it has, its new sizes rasterised
// away from the frame; once it holds a size and the rasters are done it is drawn exactly as a
// backend that rasterises every size at once draws it.
TEST_F(SdlRender, PictureAtANewSizeIsScaledFromItsRasterUntilItsOwnIsReady) {
  auto window = Open(200, 120);
  auto exact = Open(200, 120);
  ASSERT_TRUE(window->Ok() && exact->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  auto& e = static_cast<SdlBackend&>(exact->Backend());
  b.SetKeepFrames(true);
  b.SetExactPictures(false);
  e.SetKeepFrames(true);
  const std::string name = "replay/aircraft/fighter";
  const Vector2 at{100, 60}, small{60, 36}, large{150, 90};

  b.Render(PictureFrame(name, at, small));
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 1);  // met for the first time: at once

  b.Render(PictureFrame(name, at, large));  // growing: the small raster, scaled
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
  EXPECT_EQ(b.LastFrameWork().PicturesScaled, 1);
  EXPECT_GE(b.LastFrameWork().RastersRequested, 1);
  b.Render(PictureFrame(name, at, large));  // held there: still scaled, its own asked for
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
  EXPECT_EQ(b.LastFrameWork().PicturesScaled, 1);

  b.FinishRasters();
  b.Render(PictureFrame(name, at, large));
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
  EXPECT_EQ(b.LastFrameWork().PicturesScaled, 0);
  EXPECT_EQ(b.LastFrameWork().RastersTaken, 0);  // taken when finished, before this frame
  e.Render(PictureFrame(name, at, large));
  EXPECT_EQ(e.LastFrameWork().PicturesRasterised, 1);
  EXPECT_EQ(e.LastFrameWork().PicturesScaled, 0);
  EXPECT_EQ(Differing(b, e, 0), 0);
}

// A picture whose size keeps moving is drawn from the raster at hand while that is near
// enough; a raster of the size step it passes is asked for only once the one at hand would
// be scaled more than half as large again, and its exact size once it is held two frames.
TEST_F(SdlRender, MovingPictureAsksForASizeStepOnlyWhenItsRasterIsFarOff) {
  auto window = Open(200, 120);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  b.SetExactPictures(false);
  const std::string name = "replay/aircraft/fighter";
  struct Step {
    Vector2 size;
    int rasterised, scaled, requested;
  };
  const Step steps[] = {
      {{60, 36}, 1, 0, 0},   // met for the first time: at once
      {{66, 40}, 0, 1, 0},   // a tenth larger: the raster at hand stands in
      {{100, 60}, 0, 1, 1},  // two thirds larger: the step it passes is asked for
      {{100, 60}, 0, 1, 1},  // held there: its own size
  };
  for (size_t i = 0; i < std::size(steps); i++) {
    SCOPED_TRACE(i);
    b.Render(PictureFrame(name, {100, 60}, steps[i].size));
    EXPECT_EQ(b.LastFrameWork().PicturesRasterised, steps[i].rasterised);
    EXPECT_EQ(b.LastFrameWork().PicturesScaled, steps[i].scaled);
    EXPECT_EQ(b.LastFrameWork().RastersRequested, steps[i].requested);
  }
}

// A large picture met for the first time shows a small preview while it is rasterised; its
// raster goes up in strips of rows (whole when it is shown turned), which draw what one
// texture draws, mirrored or turned alike.
TEST_F(SdlRender, LargePictureShowsAPreviewThenItsRasterInStrips) {
  struct Case {
    float angle;
    bool flipX, flipY;
  };
  const Case cases[] = {
      {0, false, false}, {0, true, false}, {0, false, true}, {30, false, false}, {-75, true, true}};
  auto exact = Open(320, 240);
  ASSERT_TRUE(exact->Ok());
  auto& e = static_cast<SdlBackend&>(exact->Backend());
  e.SetKeepFrames(true);
  // 700 x 420 pixels: larger than the frame rasterises at once, and two strips high.
  const std::string name = "replay/terrain/tropical";
  const Vector2 at{160, 120}, size{700, 420};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " " << c.flipX << " " << c.flipY);
    auto window = Open(320, 240);
    ASSERT_TRUE(window->Ok());
    auto& b = static_cast<SdlBackend&>(window->Backend());
    b.SetKeepFrames(true);
    b.SetExactPictures(false);
    b.Render(PictureFrame(name, at, size, c.angle, c.flipX, c.flipY));
    EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 1);  // the preview
    EXPECT_EQ(b.LastFrameWork().RastersRequested, 1);
    b.FinishRasters();
    b.Render(PictureFrame(name, at, size, c.angle, c.flipX, c.flipY));
    EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
    EXPECT_EQ(b.LastFrameWork().PicturesScaled, 0);
    e.Render(PictureFrame(name, at, size, c.angle, c.flipX, c.flipY));
    // Where the strips meet, smooth scaling may round a channel by one.
    EXPECT_EQ(Differing(b, e, 1), 0);
  }
}

// A picture a coming frame will show is rasterised ahead, off the frame; asking paints
// nothing.
TEST_F(SdlRender, PreparedPictureIsReadyWhenShown) {
  auto window = Open(200, 120);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  b.SetKeepFrames(true);
  b.SetExactPictures(false);
  DrawList ahead = PictureFrame("replay/ships/carrier", {100, 60}, {180, 60});
  ahead[0].kind = DrawCommand::Kind::Prepare;
  b.Render(ahead);
  EXPECT_EQ(b.LastFrameWork().RastersRequested, 1);
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
  EXPECT_TRUE(Near(b.LastFramePixel(100, 60), {0, 0, 0, 255}));
  b.Render(ahead);  // asked once: already on its way
  EXPECT_EQ(b.LastFrameWork().RastersRequested, 0);
  b.FinishRasters();
  b.Render(PictureFrame("replay/ships/carrier", {100, 60}, {180, 60}));
  EXPECT_EQ(b.LastFrameWork().PicturesRasterised, 0);
  EXPECT_EQ(b.LastFrameWork().PicturesScaled, 0);
}

// Under the software renderer triangles off the clip are left out and a run of meshes in one
// colour paints its opaque triangles first, without blending. The frame is the one the meshes
// paint as they come: a translucent piece over an opaque one of its colour, drawn after it
// now, shifts it by the blend's rounding at most, and every other pixel is the same.
TEST_F(SdlRender, MeshesSparedBlendingPaintTheSameFrame) {
  // A quad from a to b, `width` pixels across, from one colour to another.
  auto quad = [](Vector2 a, Vector2 b, float width, Rgba8 from, Rgba8 to) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Mesh;
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const Vector2 n{-(b.y - a.y) / len * width / 2, (b.x - a.x) / len * width / 2};
    c.Vertices = {{{a.x + n.x, a.y + n.y}, from},
                  {{b.x + n.x, b.y + n.y}, to},
                  {{b.x - n.x, b.y - n.y}, to},
                  {{a.x - n.x, a.y - n.y}, from}};
    c.Indices = {0, 1, 2, 0, 2, 3};
    return c;
  };
  const Rgba8 red{200, 60, 60, 255}, faintRed{200, 60, 60, 110};
  DrawList list;
  DrawCommand clip;
  clip.kind = DrawCommand::Kind::Clip;
  clip.Rect = {10, 5, 300, 190};
  list.push_back(clip);
  list.push_back(quad({2, 3}, {317, 196}, 5, {255, 40, 40, 128}, {40, 255, 90, 200}));
  list.push_back(quad({310, 8}, {15, 180}, 4, {255, 255, 255, 255}, {90, 90, 255, 90}));
  // One colour: translucent, opaque over it, translucent again across both.
  list.push_back(quad({20, 60}, {300, 150}, 9, faintRed, faintRed));
  list.push_back(quad({20, 100}, {300, 104}, 8, red, red));
  list.push_back(quad({150, 10}, {170, 190}, 7, faintRed, faintRed));
  list.push_back(quad({-400, -300}, {-20, -30}, 4, {255, 255, 255, 255}, {255, 255, 255, 255}));
  auto whole = Open(320, 200);
  auto cut = Open(320, 200);
  ASSERT_TRUE(whole->Ok() && cut->Ok());
  auto& w = static_cast<SdlBackend&>(whole->Backend());
  auto& c = static_cast<SdlBackend&>(cut->Backend());
  w.SetKeepFrames(true);
  c.SetKeepFrames(true);
  w.SetSpareMeshes(false);
  c.SetSpareMeshes(true);
  w.Render(list);
  c.Render(list);
  auto close = [](Rgba8 p, Rgba8 q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
  };
  int lit = 0;
  for (const Rgba8& p : w.LastFramePixels()) lit += p.r + p.g + p.b > 0;
  EXPECT_GT(lit, 3000);  // the shapes are there to compare
  EXPECT_EQ(Differing(w, c, 3), 0);
  EXPECT_TRUE(close(w.LastFramePixel(5, 2), {0, 0, 0, 255}, 0));  // outside the clip
  EXPECT_TRUE(close(c.LastFramePixel(5, 2), {0, 0, 0, 255}, 0));
}

// Under the software renderer a thin straight line in one colour is painted pixel by pixel
// rather than as triangles. It must cover what the triangles cover, give or take the pixel the
// triangles' corners are snapped by, carry as much colour, and run unbroken from end to end.
TEST_F(SdlRender, ThinLinesPaintWhatTheirTrianglesWould) {
  const Rgba8 sea{20, 40, 80, 255}, lane{235, 235, 255, 150};
  struct Case {
    const char* what;
    Vector2 a, b;
    float width;
  };
  const Case cases[] = {
      {"shallow, a pixel wide", {12, 30}, {300, 95}, 1.0f},
      {"shallow, right to left, a pixel and a half", {305, 170}, {8, 120}, 1.5f},
      {"steep, two and a half pixels", {40, 8}, {95, 190}, 2.5f},
      {"steep, upwards, three pixels", {250, 195}, {215, 6}, 3.0f},
      {"diagonal, thinner than a pixel", {10, 10}, {190, 190}, 0.6f},
      {"level, four pixels", {20, 100.3f}, {300, 100.3f}, 4.0f},
      {"upright, off a pixel's centre", {160.7f, 5}, {160.7f, 195}, 1.2f},
      {"from far off the screen", {-5000, -2500}, {300, 150}, 2.0f},
  };
  auto triangles = Open(320, 200);
  auto lines = Open(320, 200);
  ASSERT_TRUE(triangles->Ok() && lines->Ok());
  auto& t = static_cast<SdlBackend&>(triangles->Backend());
  auto& l = static_cast<SdlBackend&>(lines->Backend());
  t.SetKeepFrames(true);
  l.SetKeepFrames(true);
  t.SetSpareMeshes(false);
  l.SetSpareMeshes(true);
  // How far a pixel is from the sea, its three channels together.
  auto ink = [&](const SdlBackend& b, int x, int y) {
    const Rgba8 p = b.LastFramePixel(x, y);
    return std::abs(p.r - sea.r) + std::abs(p.g - sea.g) + std::abs(p.b - sea.b);
  };
  // Whether `b` has a pixel of at least `least` ink within a pixel of (x, y).
  auto near = [&](const SdlBackend& b, int x, int y, int least) {
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if (ink(b, x + dx, y + dy) >= least) return true;
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list{ClearCommand({0, 0, 320, 200}, sea),
                  LineCommand({c.a, c.b}, {c.width}, lane, lane, false)};
    t.Render(list);
    l.Render(list);
    long inkT = 0, inkL = 0;
    int strayT = 0, strayL = 0;
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 320; x++) {
        inkT += ink(t, x, y);
        inkL += ink(l, x, y);
        if (ink(t, x, y) >= 60 && !near(l, x, y, 15)) strayT++;
        if (ink(l, x, y) >= 60 && !near(t, x, y, 15)) strayL++;
      }
    EXPECT_GT(inkT, 10000);  // the line is there to compare
    EXPECT_EQ(strayT, 0) << "pixels of the triangles with no line's pixel by them";
    EXPECT_EQ(strayL, 0) << "pixels of the line with no triangles' pixel by them";
    // As much colour as the line's width asks for: its core, and half its rim, at its
    // alpha, along the length on the screen. (The triangles' snapped corners make them a
    // third heavier or lighter than that, line by line; the map's lanes together come out
    // the same.)
    const float half = c.width / 2, core = std::max(half - 0.5f, 0.0f);
    const float peak = static_cast<float>(lane.a) * std::min(c.width, 1.0f) / 255;
    const int samples = 10000;
    int inside = 0;
    for (int i = 0; i < samples; i++) {
      const float s = (static_cast<float>(i) + 0.5f) / samples;
      const float x = c.a.x + (c.b.x - c.a.x) * s, y = c.a.y + (c.b.y - c.a.y) * s;
      inside += x >= 0 && x < 320 && y >= 0 && y < 200;
    }
    const float shown = std::hypot(c.b.x - c.a.x, c.b.y - c.a.y) * static_cast<float>(inside) /
                        static_cast<float>(samples);
    const int full = std::abs(lane.r - sea.r) + std::abs(lane.g - sea.g) + std::abs(lane.b - sea.b);
    const double asked = shown * (core + half + 0.5f) * peak * static_cast<float>(full);
    EXPECT_NEAR(static_cast<double>(inkL), asked, 0.08 * asked);
    // Unbroken: every step along its longer axis, its ends aside, meets a pixel of it.
    const bool steep = std::fabs(c.b.y - c.a.y) > std::fabs(c.b.x - c.a.x);
    const float from =
        steep ? std::max(std::min(c.a.y, c.b.y), 0.0f) : std::max(std::min(c.a.x, c.b.x), 0.0f);
    const float to =
        steep ? std::min(std::max(c.a.y, c.b.y), 199.0f) : std::min(std::max(c.a.x, c.b.x), 319.0f);
    int gaps = 0;
    for (int k = static_cast<int>(from) + 2; k <= static_cast<int>(to) - 2; k++) {
      int most = 0;
      for (int j = 0; j < (steep ? 320 : 200); j++)
        most = std::max(most, steep ? ink(l, j, k) : ink(l, k, j));
      if (most < 60) gaps++;
    }
    EXPECT_EQ(gaps, 0) << "steps along the line with no pixel of it";
  }
}

// The thin lines keep their place among the other meshes and stay within the clip.
TEST_F(SdlRender, ThinLinesKeepTheirOrderAndTheClip) {
  const Rgba8 sea{20, 40, 80, 255}, lane{235, 235, 255, 150}, land{200, 160, 90, 255};
  auto window = Open(320, 200);
  ASSERT_TRUE(window->Ok());
  auto& b = static_cast<SdlBackend&>(window->Backend());
  b.SetKeepFrames(true);
  DrawList list{ClearCommand({0, 0, 320, 200}, sea), ClipCommand({0, 0, 200, 200}),
                LineCommand({{10, 50}, {310, 50}}, {3}, lane, lane, false),
                FillRectCommand({100, 40, 40, 20}, land),
                LineCommand({{120, 10}, {120, 190}}, {3}, lane, lane, false)};
  b.Render(list);
  const Rgba8 laneOverSea = b.LastFramePixel(60, 50);
  EXPECT_GT(laneOverSea.r, 120);
  EXPECT_TRUE(Near(b.LastFramePixel(110, 50), land, 0));  // the land drawn over the first lane
  EXPECT_GT(b.LastFramePixel(120, 45).b, land.b + 40);    // the second lane over the land
  EXPECT_TRUE(Near(b.LastFramePixel(120, 100), laneOverSea, 2));
  EXPECT_TRUE(Near(b.LastFramePixel(250, 50), sea, 0));  // beyond the clip
}

// On a GPU renderer a line of one width is one strip over a texture of its cross-section
// instead of three strips of vertex colours. It paints what the three strips paint: coasts,
// bends, hairlines, a colour running along the line, in its place among the other meshes.
TEST_F(SdlRender, ProfiledLinesPaintWhatTheirStripsWould) {
#ifdef SANITIZED_BUILD
  GTEST_SKIP() << "the system's GL driver leaves what it allocated behind when it is unloaded, "
                  "which the leak checker reports; the sanitizer build paints in software only";
#endif
  const Rgba8 sea{20, 40, 80, 255}, coast{60, 50, 40, 255}, lane{235, 235, 255, 150},
      land{200, 160, 90, 255};
  std::vector<Vector2> island;  // a ragged ring, points a few pixels apart
  for (int i = 0; i < 90; i++) {
    const float a = 6.2831853f * static_cast<float>(i) / 90;
    const float r = 40 + 6 * std::sin(7 * a) + 2 * std::cos(23 * a);
    island.push_back({90 + r * std::cos(a), 100 + r * std::sin(a)});
  }
  struct Case {
    const char* what;
    DrawList list;
  };
  const Case cases[] = {
      {"a ragged island's coast", {LineCommand(island, {1.85f}, coast, coast, true)}},
      {"a thick coast", {LineCommand(island, {4.5f}, coast, coast, true)}},
      {"a zigzag",
       {LineCommand({{10, 20}, {60, 180}, {110, 30}, {160, 170}, {300, 60}}, {3}, lane, lane,
                    false)}},
      {"a hairline", {LineCommand({{5, 190}, {315, 10}}, {0.6f}, lane, lane, false)}},
      {"a colour along it",
       {LineCommand({{20, 100}, {150, 40}, {300, 150}}, {2.5f}, {255, 60, 60, 255},
                    {60, 60, 255, 200}, false)}},
      {"between meshes",
       {FillRectCommand({100, 60, 60, 60}, land), LineCommand(island, {2}, coast, coast, true),
        FillRectCommand({40, 90, 40, 20}, land)}},
  };
  auto strips = Open(320, 200, false);
  auto profiled = Open(320, 200, false);
  ASSERT_TRUE(strips->Ok() && profiled->Ok());
  // SDL's software renderer samples a texture on triangles without filtering and takes one
  // colour for a textured triangle: it keeps the three strips, and is no judge here.
  if (strips->RendererName() == "software") GTEST_SKIP() << "no GPU renderer on this machine";
  auto& s = static_cast<SdlBackend&>(strips->Backend());
  auto& p = static_cast<SdlBackend&>(profiled->Backend());
  for (SdlBackend* b : {&s, &p}) {
    b->SetKeepFrames(true);
    b->SetSpareMeshes(false);
  }
  s.SetProfiledLines(false);
  p.SetProfiledLines(true);
  auto ink = [&](const SdlBackend& b, size_t i) {
    const Rgba8 q = b.LastFramePixels()[i];
    return std::abs(q.r - sea.r) + std::abs(q.g - sea.g) + std::abs(q.b - sea.b);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list{ClearCommand({0, 0, 320, 200}, sea)};
    list.insert(list.end(), c.list.begin(), c.list.end());
    s.Render(list);
    p.Render(list);
    long inkS = 0, inkP = 0;
    int inked = 0;
    for (size_t i = 0; i < s.LastFramePixels().size(); i++) {
      inkS += ink(s, i);
      inkP += ink(p, i);
      inked += ink(s, i) > 30;
    }
    EXPECT_GT(inked, 150);  // there is a line to compare
    EXPECT_NEAR(static_cast<double>(inkP), static_cast<double>(inkS), 0.01 * inkS);
    const int off = Differing(s, p, 8);
    EXPECT_LE(off, inked / 50) << "pixels painted otherwise";
  }
}

TEST_F(SdlRender, MaskCutOffAndOutsideInteractionDecideWhatShows) {
  // The ship's mask fades from opaque at its left edge to clear at its right; the sprite is
  // 20 pixels wide at x 130..150, so its middle column meets a mask alpha of about one half.
  struct Case {
    const char* what;
    float cutoff;
    MaskInteraction interaction;
    bool leftShown, middleShown, rightShown;
  };
  const Case cases[] = {
      {"low cut-off lets most through", 0.25f, MaskInteraction::VisibleInsideMask, true, true,
       false},
      {"high cut-off lets little through", 0.75f, MaskInteraction::VisibleInsideMask, true, false,
       false},
      {"outside the mask is the rest", 0.25f, MaskInteraction::VisibleOutsideMask, false, false,
       true},
      {"sprites that ignore masks are whole", 0.25f, MaskInteraction::None, true, true, true},
  };
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SampleScene s;
    s.mask->Sprite = "shapes/fade_right";
    s.mask->AlphaCutoff = c.cutoff;
    s.masked->Mask = c.interaction;
    SdlBackend& b = Paint(*window, s.scene);
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_EQ(Near(b.LastFramePixel(132, 80), c.leftShown ? white : OCEAN), true);
    EXPECT_EQ(Near(b.LastFramePixel(140, 80), c.middleShown ? white : OCEAN), true);
    EXPECT_EQ(Near(b.LastFramePixel(148, 80), c.rightShown ? white : OCEAN), true);
  }
}

TEST_F(SdlRender, PixelTextureUploadsAgainOnlyAfterApply) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  Paint(*window, s.scene);
  s.texture->Texture->Fill({255, 0, 255, 255});
  EXPECT_TRUE(Near(Paint(*window, s.scene).LastFramePixel(130, 30), {255, 255, 0, 255}));
  s.texture->Texture->Apply();
  EXPECT_TRUE(Near(Paint(*window, s.scene).LastFramePixel(130, 30), {255, 0, 255, 255}));
}

// A drawing cut short is refused whole, where the image loader drew the half it could read.
TEST_F(SdlRender, APictureCutShortIsNotDrawnInPart) {
  auto window = Open(100, 100);
  ASSERT_TRUE(window->Ok());
  const testing::ScratchFolder folder("ironstrait-cut");
  const std::filesystem::path& dir = folder.Path();
  const std::string whole = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect x="0" y="0" width="10" height="5" fill="#ff0000"/>)"
                            R"(<rect x="0" y="5" width="10" height="5" fill="#00ff00"/></svg>)";
  for (const char* name : {"whole", "cut"}) {
    std::FILE* f = std::fopen((dir / (std::string(name) + ".svg")).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string text =
        std::string(name) == "cut" ? whole.substr(0, whole.find("<rect x=\"0\" y=\"5\"")) : whole;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  PictureCatalogue::SetFolder(dir.string());
  LogCapture log;
  Scene scene;
  scene.Create("Camera")->AddComponent<Camera>()->BackgroundColor = Colour{0, 0, 0, 1};
  SdlBackend& b = Paint(*window, scene, [](ScreenPainter& p) {
    p.Picture("whole", {0, 0, 50, 100}, Colour{1, 1, 1, 1});
    p.Picture("cut", {50, 0, 50, 100}, Colour{1, 1, 1, 1});
  });
  EXPECT_TRUE(Near(b.LastFramePixel(25, 25), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(b.LastFramePixel(25, 75), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(b.LastFramePixel(75, 25), {0, 0, 0, 255}));
  EXPECT_EQ(log.Count("Picture could not be read (cut short: <svg> is never closed): cut"), 1);
  PictureCatalogue::ResetStatics();
}

TEST_F(SdlRender, ScreenshotIsAPngOfTheLastFrame) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  SdlBackend& b = Paint(*window, s.scene);
  const testing::ScratchFolder folder("ironstrait-shot");
  const std::filesystem::path& dir = folder.Path();
  const std::string file = folder.File("shot.png");
  ASSERT_TRUE(b.SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
  const auto size = PictureCatalogue::NaturalSize({file, PictureCatalogue::Format::Png});
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, (Vector2{200, 100}));
  // A PNG in the art folder is a picture like any other, scaled to the size shown: the shot
  // drawn at half size shows the sprite's red where it was, halved.
  PictureCatalogue::SetFolder(dir.string());
  Scene scene;
  scene.Create("Camera")->AddComponent<Camera>()->BackgroundColor = Colour{0, 0, 0, 1};
  SdlBackend& again = Paint(*window, scene, [](ScreenPainter& p) {
    p.Picture("shot", {0, 0, 100, 50}, Colour{1, 1, 1, 1});
  });
  EXPECT_TRUE(Near(again.LastFramePixel(20, 15), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(again.LastFramePixel(2, 2), OCEAN));
  EXPECT_TRUE(Near(again.LastFramePixel(150, 70), {0, 0, 0, 255}));
  PictureCatalogue::ResetStatics();
  // A folder that does not exist: refused, nothing left behind.
  LogCapture log;
  EXPECT_FALSE(b.SaveScreenshot((dir / "no" / "such" / "shot.png").string()));
  EXPECT_EQ(log.CountPrefix("Screenshot: could not write"), 1);
}

// A screenshot that cannot be written whole (past a file-size limit, a folder in its place,
// no folder) fails and says why, keeps the picture that was there byte for byte and leaves no
// part of itself behind, where a limit used to leave a PNG cut at the limit reported written.
TEST_F(SdlRender, AScreenshotThatCannotBeWrittenKeepsThePictureThere) {
  auto window = Open(200, 100);
  ASSERT_TRUE(window->Ok());
  testing::SampleScene s;
  SdlBackend& b = Paint(*window, s.scene);
  namespace fs = std::filesystem;
  const testing::ScratchFolder folder("ironstrait-shot-kept");
  const fs::path& dir = folder.Path();
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  auto leftovers = [&] {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().filename().string().find(".tmp") != std::string::npos) n++;
    return n;
  };
  const fs::path kept = dir / "kept.png";
  ASSERT_TRUE(b.SaveScreenshot(kept.string()));
  const std::string before = bytes(kept);
  ASSERT_GT(before.size(), 200u);

  // Past a file-size limit, as a shell's `ulimit -f` sets one (the program ignores SIGXFSZ).
  {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    const bool written = b.SaveScreenshot(kept.string(), &why);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(why, "File too large");
    const std::string after = bytes(kept);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "the picture there was changed";
    EXPECT_EQ(leftovers(), 0);
  }
  // What stands in the picture's way.
  fs::create_directories(dir / "taken.png");
  const struct {
    fs::path file;
    const char* why;
  } cases[] = {{dir / "taken.png", "a folder is in the way"},
               {dir / "none" / "shot.png", "its folder does not exist"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    LogCapture log;
    std::string why;
    EXPECT_FALSE(b.SaveScreenshot(c.file.string(), &why));
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(log.Count("Screenshot: could not write " + c.file.string() + ": " + c.why), 1);
    EXPECT_EQ(leftovers(), 0);
  }
  EXPECT_TRUE(fs::is_directory(dir / "taken.png"));
}

}  // namespace
}  // namespace ironstrait

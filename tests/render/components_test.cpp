// The drawable components' own behaviour: width curves and the line mesh (width across the
// middle, mitred joins, closed loops, repeated points), the pixel image (bounds, uploads by
// revision, copies that share nothing), particles (lifetimes read and rewritten, emission,
// their own random stream), picture names and sizes, and the interface's clip stack; lines
// thinned to what shows and cut to the stretches near the view.
#include "platform/render/components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/headless_backend.h"
#include "platform/render/pictures.h"
#include "platform/render/screen_painter.h"
#include "support/scratch_folder.h"

namespace ironstrait {
namespace {

TEST(WidthCurve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
  const WidthCurve arrow{{{0, 0.2f}, {0.5f, 1}, {1, 0}}};
  struct Case {
    float t, value;
  };
  const Case cases[] = {{-1, 0.2f},    {0, 0.2f}, {0.25f, 0.6f}, {0.5f, 1},
                        {0.75f, 0.5f}, {1, 0},    {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(arrow.Evaluate(c.t), c.value, 1e-6);
  }
  EXPECT_EQ(WidthCurve{}.Evaluate(0.3f), 1);
}

// The extent of a mesh's opaque core across x = at (vertices with full alpha).
float CoreWidthAt(const DrawCommand& mesh, float at) {
  float lo = 1e9f, hi = -1e9f;
  for (const Vertex& v : mesh.Vertices)
    if (std::fabs(v.Position.x - at) < 1e-3f && v.Color.a == 255) {
      lo = std::min(lo, v.Position.y);
      hi = std::max(hi, v.Position.y);
    }
  return hi - lo;
}

TEST(LineMesh, StraightLineHasItsWidthWithASoftRim) {
  const DrawCommand c =
      LineCommand({{0, 10}, {50, 10}, {100, 10}}, {8}, {255, 0, 0, 255}, {0, 0, 255, 255}, false);
  ASSERT_EQ(c.Vertices.size(), 12u);
  EXPECT_EQ(c.Indices.size(), 36u);  // three strips of two triangles per segment
  // The core is a pixel narrower than the width, the faded rim a pixel wider.
  EXPECT_NEAR(CoreWidthAt(c, 50), 7, 1e-4);
  EXPECT_EQ(c.Vertices[4].Color.a, 0);
  EXPECT_NEAR(std::fabs(c.Vertices[4].Position.y - c.Vertices[7].Position.y), 9, 1e-4);
  // The colour runs from start to end by distance.
  EXPECT_EQ(c.Vertices[1].Color, (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(c.Vertices[5].Color, (Rgba8{128, 0, 128, 255}));
  EXPECT_EQ(c.Vertices[9].Color, (Rgba8{0, 0, 255, 255}));
}

TEST(LineMesh, JoinsAreMitredSoTheWidthHoldsRoundACorner) {
  // A right angle at (50, 0): the mitre point is sqrt(2) half-widths from the corner.
  const DrawCommand c = LineCommand({{0, 0}, {50, 0}, {50, 50}}, {10}, {255, 255, 255, 255},
                                    {255, 255, 255, 255}, false);
  const Vector2 corner{50, 0};
  const float reach = (c.Vertices[5].Position - corner).Length();
  EXPECT_NEAR(reach, 4.5f * std::sqrt(2.0f), 1e-3);
}

TEST(LineMesh, LoopsCloseAndRepeatedPointsAreDropped) {
  const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const DrawCommand c = LineCommand(square, {2}, {}, {}, true);
  EXPECT_EQ(c.Path.size(), 4u);           // the repeat and the closing copy go
  EXPECT_EQ(c.Vertices.size(), 5u * 4u);  // four corners and the closing point again
  EXPECT_EQ(c.Indices.size(), 4u * 18u);
  // A single point or none makes no line.
  EXPECT_TRUE(LineCommand({{1, 1}}, {2}, {}, {}, false).Indices.empty());
  EXPECT_TRUE(LineCommand({}, {2}, {}, {}, false).Indices.empty());
}

TEST(LineMesh, AnArrowsStepToItsHeadTakesNoStripOfItsOwn) {
  // Shaft to x = 79.9, head from x = 80 at full width to a point at x = 100.
  const DrawCommand c = LineCommand({{0, 0}, {79.9f, 0}, {80, 0}, {100, 0}}, {4, 4, 10, 0},
                                    {255, 255, 255, 255}, {255, 255, 255, 255}, false);
  EXPECT_EQ(c.Vertices.size(), 16u);
  EXPECT_EQ(c.Indices.size(), 2u * 18u);  // the shaft's strip and the head's
  EXPECT_NEAR(CoreWidthAt(c, 80), 9, 1e-4);
  EXPECT_NEAR(CoreWidthAt(c, 79.9f), 3, 1e-4);
}

TEST(LineMesh, HairlinesFadeInsteadOfVanishing) {
  const DrawCommand c =
      LineCommand({{0, 0}, {10, 0}}, {0.5f}, {255, 255, 255, 255}, {255, 255, 255, 255}, false);
  EXPECT_EQ(c.Vertices[1].Color.a, 128);
}

// Thinning keeps the ends and every point that stands out of the line by more than the
// tolerance, and no stretch it draws straight passes farther than that from a point it left.
TEST(LineThinning, KeepsWhatShowsAtTheTolerance) {
  // The distance from p to the segment a-b.
  auto away = [](Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 d = b - a, v = p - a;
    const float len2 = d.x * d.x + d.y * d.y;
    const float t = len2 > 0 ? std::clamp((v.x * d.x + v.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (v - d * t).Length();
  };
  std::vector<Vector2> wiggle;  // a coast seen from afar: points 3 pixels apart, 0.1 off
  for (int i = 0; i <= 40; i++)
    wiggle.push_back({3.0f * static_cast<float>(i), i % 2 ? 0.1f : -0.1f});
  std::vector<Vector2> bay;  // a half circle 20 pixels across
  for (int i = 0; i <= 30; i++) {
    const float a = 3.14159265f * static_cast<float>(i) / 30;
    bay.push_back({10 * std::cos(a), 10 * std::sin(a)});
  }
  struct Case {
    const char* what;
    std::vector<Vector2> in;
    size_t most;   // at most this many points kept
    size_t least;  // at least this many
  };
  const Case cases[] = {
      {"a straight row of points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 2, 2},
      {"two points", {{0, 0}, {5, 5}}, 2, 2},
      {"a spike out and back", {{0, 0}, {10, 0}, {10.5f, 6}, {11, 0}, {20, 0}}, 5, 5},
      {"a wiggle within the tolerance", wiggle, 5, 2},
      {"a curve", bay, 30, 8},
      {"a step of a pixel", {{0, 0}, {10, 0}, {10, 1}, {20, 1}}, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Vector2> out;
    ThinLine(c.in, 0.25f, out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_LE(out.size(), c.most);
    EXPECT_GE(out.size(), c.least);
    EXPECT_EQ(out.front(), c.in.front());
    EXPECT_EQ(out.back(), c.in.back());
    // Each point left out lies within the tolerance of the kept segment that spans it.
    size_t from = 0;
    for (size_t k = 0; k + 1 < out.size(); k++) {
      size_t to = from + 1;
      while (to < c.in.size() && !(c.in[to] == out[k + 1])) to++;
      ASSERT_LT(to, c.in.size());
      for (size_t j = from + 1; j < to; j++)
        EXPECT_LE(away(c.in[j], out[k], out[k + 1]), 0.25f + 1e-4f) << "point " << j;
      from = to;
    }
  }
}

// A line is drawn as its stretches near the view: far segments drop out, a ring wholly near
// stays closed, and a ring cut by the view's edge is not split where it closes.
TEST(LineThinning, OnlyTheStretchesNearTheViewAreDrawn) {
  const RectF near{0, 0, 100, 100};
  struct Drawn {
    std::vector<Vector2> points;
    bool closed;
  };
  auto stretches = [&](const std::vector<Vector2>& pts, bool loop) {
    std::vector<Drawn> out;
    ForEachStretchNear(pts, loop, near, [&](const std::vector<Vector2>& s, bool closed) {
      out.push_back({s, closed});
    });
    return out;
  };
  // An open line leaving the view and coming back.
  const auto open =
      stretches({{10, 10}, {50, 10}, {500, 10}, {900, 10}, {900, 50}, {50, 50}}, false);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].points, (std::vector<Vector2>{{10, 10}, {50, 10}, {500, 10}}));
  EXPECT_EQ(open[1].points, (std::vector<Vector2>{{900, 50}, {50, 50}}));
  EXPECT_FALSE(open[0].closed);
  // A ring inside the view.
  const std::vector<Vector2> square{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  const auto inside = stretches(square, true);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_TRUE(inside[0].closed);
  EXPECT_EQ(inside[0].points, square);
  // A ring whose far side is off the view, starting and ending inside it: one stretch,
  // running on through its closing point.
  const auto cut = stretches({{50, 50}, {90, 50}, {400, 300}, {300, 400}, {50, 90}}, true);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_FALSE(cut[0].closed);
  EXPECT_EQ(cut[0].points,
            (std::vector<Vector2>{{300, 400}, {50, 90}, {50, 50}, {90, 50}, {400, 300}}));
  // Nothing near: nothing drawn.
  EXPECT_TRUE(stretches({{500, 500}, {600, 600}, {500, 600}}, true).empty());
}

TEST(LineRenderer, PositionsOutOfRangeAreRefused) {
  LogCapture log;
  LineRenderer l;
  l.Positions = {{0, 0, 0}, {1, 1, 0}};
  l.SetPosition(1, {5, 5, 0});
  l.SetPosition(2, {9, 9, 0});
  l.SetPosition(-1, {9, 9, 0});
  EXPECT_EQ(l.GetPosition(1), (Vector3{5, 5, 0}));
  EXPECT_EQ(l.GetPosition(2), (Vector3{}));
  EXPECT_EQ(l.PositionCount(), 2);
  EXPECT_EQ(log.CountPrefix("LineRenderer: no position"), 2);
}

TEST(PixelImage, WritesInBoundsAndCountsUploads) {
  TextureRenderer r;
  PixelImage& img = *r.Texture;
  EXPECT_EQ(img.Width(), 256);
  EXPECT_EQ(img.Height(), 256);
  EXPECT_EQ(img.GetPixel(3, 4), (Rgba8{0, 0, 0, 0}));
  img.SetPixel(3, 4, {1, 2, 3, 4});
  img.SetPixel(-1, 0, {9, 9, 9, 9});
  img.SetPixel(256, 0, {9, 9, 9, 9});
  img.SetPixel(0, 256, {9, 9, 9, 9});
  EXPECT_EQ(img.GetPixel(3, 4), (Rgba8{1, 2, 3, 4}));
  EXPECT_EQ(img.GetPixel(256, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(std::count(img.Pixels().begin(), img.Pixels().end(), Rgba8{9, 9, 9, 9}), 0);
  const uint64_t before = img.Revision();
  img.Apply();
  EXPECT_EQ(img.Revision(), before + 1);
  // A copy of the component (a template instantiated) paints its own picture.
  auto copy = r.Clone();
  auto* c = dynamic_cast<TextureRenderer*>(copy.get());
  ASSERT_NE(c, nullptr);
  c->Texture->SetPixel(3, 4, {7, 7, 7, 7});
  EXPECT_EQ(img.GetPixel(3, 4), (Rgba8{1, 2, 3, 4}));
}

TEST(Particles, LifetimesCanBeReadAndRewritten) {
  ParticleSystem ps;
  ps.PlayOnAwake = false;
  ps.StartLifetimeMin = ps.StartLifetimeMax = 2;
  ps.Emit(4);
  ASSERT_EQ(ps.ParticleCount(), 4);
  ps.Simulate(0.5f);
  std::vector<Particle> live = ps.GetParticles();
  for (const Particle& p : live) EXPECT_NEAR(p.RemainingLifetime, 1.5f, 1e-6);
  // Cut two short, lengthen one: the short ones die on the next step, the long one outlives
  // the rest.
  live[0].RemainingLifetime = 0;
  live[1].RemainingLifetime = 0.01f;
  live[2].RemainingLifetime = 5;
  ps.SetParticles(live);
  ps.Simulate(0.1f);
  EXPECT_EQ(ps.ParticleCount(), 2);
  ps.Simulate(1.5f);
  ASSERT_EQ(ps.ParticleCount(), 1);
  EXPECT_NEAR(ps.GetParticles()[0].RemainingLifetime, 3.4f, 1e-5);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
}

TEST(Particles, EmitAtTheirRateUpToTheCapAndMoveUnderGravity) {
  ParticleSystem ps;
  ps.PlayOnAwake = false;
  ps.EmissionRate = 30;
  ps.StartLifetimeMin = ps.StartLifetimeMax = 10;
  ps.StartSpeedMin = ps.StartSpeedMax = 0;
  ps.Gravity = {0, -10, 0};
  ps.Duration = 1;
  ps.Looping = false;
  ps.Play();
  for (int i = 0; i < 15; i++) ps.Simulate(1.0f / 30.0f);
  EXPECT_EQ(ps.ParticleCount(), 15);
  EXPECT_LT(ps.GetParticles()[0].Position.y, 0);
  for (int i = 0; i < 30; i++) ps.Simulate(1.0f / 30.0f);
  EXPECT_FALSE(ps.IsPlaying());  // a one-second effect that does not loop stops emitting
  EXPECT_EQ(ps.ParticleCount(), 30);
  ParticleSystem capped;
  capped.PlayOnAwake = false;
  capped.MaxParticles = 5;
  capped.Emit(20);
  EXPECT_EQ(capped.ParticleCount(), 5);
}

TEST(Particles, DrawFromTheirOwnStreamNotTheGames) {
  Random::Seed(77);
  const uint64_t expected = [] {
    Random::Seed(77);
    return Random::NextRaw();
  }();
  Random::Seed(77);
  ParticleSystem ps;
  ps.PlayOnAwake = false;
  ps.StartSpeedMin = 0;
  ps.StartSpeedMax = 5;
  ps.Emit(50);
  EXPECT_EQ(Random::NextRaw(), expected);
  // The same seed gives the same effect.
  ParticleSystem a, b;
  a.Seed(5);
  b.Seed(5);
  a.Emit(3);
  b.Emit(3);
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(a.GetParticles()[static_cast<size_t>(i)].Velocity,
              b.GetParticles()[static_cast<size_t>(i)].Velocity);
}

TEST(Pictures, NamesAreCheckedBeforeTheyReachTheFileSystem) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"markers/base", true}, {"shapes/square", true}, {"flag_17", true},      {"", false},
      {"../secret", false},   {"a//b", false},         {"/etc/passwd", false}, {"a/./b", false},
      {"a b", false},         {"markers\\base", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureCatalogue::IsValidName(c.name), c.ok);
  }
}

TEST(Pictures, MissingOnesAreLoggedOnceByNameAndSizesComeFromTheFile) {
  PictureCatalogue::ResetStatics();
  LogCapture log;
  HeadlessBackend backend;
  EXPECT_FALSE(backend.PictureSize("markers/no_such_marker").has_value());
  EXPECT_FALSE(backend.PictureSize("markers/no_such_marker").has_value());
  EXPECT_FALSE(backend.PictureSize("../x").has_value());
  EXPECT_EQ(log.Count("Picture not found: markers/no_such_marker"), 1);
  EXPECT_EQ(log.Count("Picture name refused: ../x"), 1);
  const auto size = backend.PictureSize("markers/base");
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, (Vector2{64, 64}));
  PictureCatalogue::ResetStatics();
}

TEST(Pictures, NaturalSizeReadsTheSvgElementOnly) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<Vector2> size;
  };
  const Case cases[] = {
      {"width and height", R"(<svg xmlns="x" width="40" height="20" viewBox="0 0 4 2">)",
       Vector2{40, 20}},
      {"view box alone", R"(<?xml version="1.0"?><svg viewBox="0,0 30 10">)", Vector2{30, 10}},
      {"attributes on their own lines", "<svg\nwidth=\"8\"\nheight=\"6\">", Vector2{8, 6}},
      {"sizes of inner shapes do not count", R"(<svg><rect width="9" height="9"/></svg>)",
       std::nullopt},
      {"no svg element", "<html width=\"3\" height=\"3\">", std::nullopt},
      {"nonsense numbers", R"(<svg width="-4" height="wide">)", std::nullopt},
      // Any XML spacing and either quote, as the whole file's check takes them.
      {"tabs and single quotes", "<svg\txmlns='x'\twidth='12'\theight='7'>", Vector2{12, 7}},
      {"spaces around the equals sign", "<svg width = \"5\"\r\n height =\t'4'>", Vector2{5, 4}},
      {"a view box in single quotes", "<svg\tviewBox='0\t0\t9\t3'>", Vector2{9, 3}},
      {"a size in a comment before the root",
       R"(<!-- <svg width="1" height="1"> --><svg )"
       R"(width="3" height="2">)",
       Vector2{3, 2}},
  };
  const testing::ScratchFolder folder("ironstrait-natural-size");
  const std::string file = folder.File("natural_size.svg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file) << c.text;
    EXPECT_EQ(PictureCatalogue::NaturalSize({file, PictureCatalogue::Format::Svg}), c.size);
  }
}

// A picture is drawn only when its file reads whole: an SVG head followed by garbage, or a
// drawing cut in half, used to pass on its size alone and be drawn in part or not at all.
TEST(Pictures, ContentIsCheckedWhole) {
  const std::string good =
      R"(<?xml version="1.0"?><!-- a marker --><svg xmlns="x" width="8" height="8">)"
      R"(<g id='a'><rect x="1" y="1" width="6" height="6"/></g><![CDATA[ < ]]></svg>)"
      "\n<!-- done -->\n";
  struct Case {
    const char* name;
    std::string text;
    std::string fault;  // "" when it reads
  };
  const Case cases[] = {
      {"a whole drawing", good, ""},
      {"a byte-order mark first", "\xEF\xBB\xBF" + good, ""},
      {"cut in half", good.substr(0, good.size() / 2), "cut"},
      {"cut inside a tag", good.substr(0, good.find("<rect") + 6), "the tag <rect> cut"},
      {"cut after the last inner element", good.substr(0, good.find("</svg>")),
       "cut short: <svg> is never closed"},
      {"a head followed by garbage", R"(<svg width="8" height="8">)" + std::string("\x01\x02zz"),
       "cut short: <svg> is never closed"},
      {"garbage after the drawing", good + "junk", "text after the closing </svg>"},
      {"a second root", good + "<svg/>", "an element after the closing </svg>"},
      {"tags closed out of order", R"(<svg width="8" height="8"><g><a></g></a></svg>)",
       "</g> closes <a>"},
      {"an attribute without quotes", R"(<svg width=8 height="8"></svg>)",
       "an attribute value without quotes"},
      {"an attribute without a value", R"(<svg width="8" height="8" hidden></svg>)",
       "an attribute without a value"},
      {"a comment never closed", R"(<svg width="8" height="8"><!-- </svg>)",
       "a comment never closed"},
      {"another root element", R"(<html width="8" height="8"></html>)",
       "the root element is not <svg>"},
      {"a drawing without a size", "<svg></svg>", "not a picture of a size"},
      {"tabs and single quotes",
       "<svg\txmlns='x'\twidth='8'\theight='8'>\t<rect\twidth='1'/></svg>", ""},
      {"a view box in single quotes", "<svg\tviewBox='0\t0\t8\t8'></svg>", ""},
      {"only an inner shape's size", R"(<svg><rect width="9" height="9"/></svg>)",
       "not a picture of a size"},
      {"empty", "", "no <svg> element"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem =
        PictureCatalogue::ContentProblem(PictureCatalogue::Format::Svg, c.text);
    if (c.fault.empty())
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
  }
  // Deep nesting stops at a bound rather than keeping every open name.
  std::string deep = R"(<svg width="8" height="8">)";
  for (int i = 0; i < 1000; i++) deep += "<g>";
  EXPECT_NE(PictureCatalogue::ContentProblem(PictureCatalogue::Format::Svg, deep)
                .find("elements nested too deep"),
            std::string::npos);

  // A PNG: signature, header chunk first, every chunk whole, an end chunk.
  auto chunk = [](const std::string& type, const std::string& body) {
    std::string c;
    for (int shift : {24, 16, 8, 0}) c += static_cast<char>((body.size() >> shift) & 0xFF);
    return c + type + body + std::string(4, '\0');  // the checksum is not checked
  };
  const std::string signature = "\x89PNG\r\n\x1a\n";
  const std::string header =
      chunk("IHDR", std::string("\0\0\0\x08\0\0\0\x04", 8) + std::string("\x08\x06\0\0\0", 5));
  const std::string png = signature + header + chunk("IDAT", "xyz") + chunk("IEND", "");
  const Case pngs[] = {
      {"a whole PNG", png, ""},
      {"cut before its end chunk", png.substr(0, png.size() - 12), "cut short: no end chunk"},
      {"a chunk cut", png.substr(0, png.size() - 15), "a chunk runs past the end of the file"},
      {"no header first", signature + chunk("IDAT", "xyz") + chunk("IEND", ""),
       "no header chunk first"},
      {"not a PNG", "GIF89a", "not a PNG picture"},
  };
  for (const Case& c : pngs) {
    SCOPED_TRACE(c.name);
    const std::string problem =
        PictureCatalogue::ContentProblem(PictureCatalogue::Format::Png, c.text);
    if (c.fault.empty())
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
  }
}

TEST(ScreenPainter, ClipsNestAndRestore) {
  HeadlessBackend backend({100, 100});
  DrawList list;
  ScreenPainter paint(list, backend);
  paint.PushClip({10, 10, 50, 50});
  paint.PushClip({40, 0, 50, 30});
  paint.FillRect({0, 0, 100, 100}, Colour{1, 0, 0, 1}, "Panel");
  paint.PopClip();
  paint.PopClip();
  paint.PopClip();  // one too many changes nothing
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].Rect, (RectF{10, 10, 50, 50}));
  EXPECT_EQ(list[1].Rect, (RectF{40, 10, 20, 20}));
  EXPECT_EQ(list[2].Source, "Panel");
  EXPECT_EQ(list[3].Rect, (RectF{10, 10, 50, 50}));
  EXPECT_TRUE(list[4].Rect.Empty());
  // Clips that do not meet hide everything rather than lifting the clip.
  paint.PushClip({0, 0, 10, 10});
  paint.PushClip({50, 50, 10, 10});
  EXPECT_FALSE(list.back().Rect.Empty());
  EXPECT_FALSE(list.back().Rect.Intersect({0, 0, 100, 100}).w > 0);
}

TEST(HeadlessBackend, MeasuresCharactersNotBytes) {
  HeadlessBackend backend;
  EXPECT_EQ(backend.MeasureText("Año", 10, false), (Vector2{18, 12}));
  EXPECT_EQ(backend.MeasureText("ab\nabcd", 10, false), (Vector2{24, 24}));
}

}  // namespace
}  // namespace ironstrait

// Voronoi cells: each point gets the part of the rectangle nearest to it, returned in
// the points' order, counter-clockwise and clipped to the rectangle.
#include "platform/voronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ironstrait {
namespace {

using Polygon = std::vector<VoronoiPoint>;

// Rotates a polygon to start at its lowest-left vertex, so that polygons compare whatever
// vertex they were built from.
Polygon Normalised(Polygon p) {
  if (p.empty()) return p;
  auto first = std::min_element(p.begin(), p.end(), [](const auto& a, const auto& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  std::rotate(p.begin(), first, p.end());
  return p;
}

double SignedArea(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a / 2;
}

const VoronoiBounds SQUARE{0, 0, 10, 10};

TEST(Voronoi, TwoPointsSplitTheSquare) {
  const VoronoiDiagram d = Voronoi::Build({{7.5f, 5}, {2.5f, 5}}, SQUARE);
  ASSERT_EQ(d.Cells.size(), 2u);
  EXPECT_EQ(d.Cells[0].Site, (VoronoiPoint{7.5f, 5}));
  EXPECT_EQ(Normalised(d.Cells[0].Polygon), (Polygon{{5, 0}, {10, 0}, {10, 10}, {5, 10}}));
  EXPECT_EQ(Normalised(d.Cells[1].Polygon), (Polygon{{0, 0}, {5, 0}, {5, 10}, {0, 10}}));
  EXPECT_EQ(d.EdgeCount, 1u);
}

TEST(Voronoi, FourPointsMakeFourQuarters) {
  const VoronoiDiagram d =
      Voronoi::Build({{2.5f, 2.5f}, {7.5f, 2.5f}, {7.5f, 7.5f}, {2.5f, 7.5f}}, SQUARE);
  ASSERT_EQ(d.Cells.size(), 4u);
  EXPECT_EQ(Normalised(d.Cells[0].Polygon), (Polygon{{0, 0}, {5, 0}, {5, 5}, {0, 5}}));
  EXPECT_EQ(Normalised(d.Cells[1].Polygon), (Polygon{{5, 0}, {10, 0}, {10, 5}, {5, 5}}));
  EXPECT_EQ(Normalised(d.Cells[2].Polygon), (Polygon{{5, 5}, {10, 5}, {10, 10}, {5, 10}}));
  EXPECT_EQ(Normalised(d.Cells[3].Polygon), (Polygon{{0, 5}, {5, 5}, {5, 10}, {0, 10}}));
  for (const auto& c : d.Cells) EXPECT_GT(SignedArea(c.Polygon), 0);  // counter-clockwise
}

TEST(Voronoi, DegenerateInputs) {
  EXPECT_TRUE(Voronoi::Build({}, SQUARE).Cells.empty());

  // One point owns the whole rectangle.
  const auto one = Voronoi::Build({{3, 3}}, SQUARE);
  ASSERT_EQ(one.Cells.size(), 1u);
  EXPECT_EQ(Normalised(one.Cells[0].Polygon), (Polygon{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));

  // Coinciding points share a cell; a point that is not finite gets none.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto twins = Voronoi::Build({{2.5f, 5}, {7.5f, 5}, {2.5f, 5}, {nan, 1}}, SQUARE);
  ASSERT_EQ(twins.Cells.size(), 4u);
  EXPECT_EQ(twins.Cells[0].Polygon, twins.Cells[2].Polygon);
  EXPECT_EQ(Normalised(twins.Cells[0].Polygon), (Polygon{{0, 0}, {5, 0}, {5, 10}, {0, 10}}));
  EXPECT_TRUE(twins.Cells[3].Polygon.empty());

  // Points on one line give parallel strips.
  const auto line = Voronoi::Build({{1, 5}, {5, 5}, {9, 5}}, SQUARE);
  EXPECT_EQ(Normalised(line.Cells[1].Polygon), (Polygon{{3, 0}, {7, 0}, {7, 10}, {3, 10}}));
}

// Every point of the rectangle belongs to its nearest site: the cells tile the rectangle,
// each holds its own site, and each vertex is no nearer to another site.
TEST(Voronoi, CellsTileTheRectangleByNearestSite) {
  const VoronoiBounds box{-20, -5, 30, 40};
  const std::vector<VoronoiPoint> sites = {{-10, 0},  {0, 35},  {25, 30}, {12, 12}, {3, 3},
                                           {-15, 20}, {28, -2}, {18, 1},  {5, 25},  {13, 13}};
  const VoronoiDiagram d = Voronoi::Build(sites, box);
  double area = 0;
  for (size_t i = 0; i < sites.size(); ++i) {
    SCOPED_TRACE(i);
    const Polygon& poly = d.Cells[i].Polygon;
    ASSERT_GE(poly.size(), 3u);
    area += SignedArea(poly);
    for (const auto& v : poly) {
      EXPECT_GE(v.x, box.Left - 1e-4f);
      EXPECT_LE(v.x, box.Right + 1e-4f);
      const double own = std::hypot(v.x - sites[i].x, v.y - sites[i].y);
      for (const auto& s : sites) EXPECT_LE(own, std::hypot(v.x - s.x, v.y - s.y) + 1e-3);
    }
  }
  EXPECT_NEAR(area, 50.0 * 45.0, 1e-2);
}

}  // namespace
}  // namespace ironstrait

/*
 * Finds which points are Voronoi neighbours with Boost's builder on an integer grid, then cuts
 * each site's cell out of the bounds rectangle, one half-plane per neighbour, in the original
 * coordinates. Points that round to the same grid position are merged into one site first and
 * share its polygon at the end. The grid thus settles adjacency and merging, while vertices come
 * from the clipping.
 */
#include "platform/voronoi.h"

#include <algorithm>
#include <boost/polygon/voronoi.hpp>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace ironstrait {

namespace {

struct IntPoint {
  int32_t x, y;
};

struct Vec {
  double x, y;
};

// Keeps the part of a convex polygon that is at least as near to `site` as to `other`.
std::vector<Vec> ClipNearer(const std::vector<Vec>& polygon, Vec site, Vec other) {
  // `normal` points from site to other and `mid` lies on their bisector, so side() is negative on
  // the site's side. For site (0,0) and other (4,0), the point (1,5) gives -4 and stays, while
  // (3,0) gives 4 and goes.
  const Vec normal{other.x - site.x, other.y - site.y};
  const Vec mid{(site.x + other.x) / 2, (site.y + other.y) / 2};
  auto side = [&](const Vec& p) { return (p.x - mid.x) * normal.x + (p.y - mid.y) * normal.y; };
  std::vector<Vec> out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec& a = polygon[i];
    const Vec& b = polygon[(i + 1) % n];
    const double da = side(a);
    const double db = side(b);
    if (da <= 0) out.push_back(a);
    // The edge crosses the bisector, so the crossing point is added. With da = -4 and db = 4, t is
    // 0.5, the middle of the edge.
    if ((da <= 0) != (db <= 0) && da != db) {
      const double t = da / (da - db);
      out.push_back(Vec{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  // Drop vertices repeated where the cut passed through a corner.
  std::vector<Vec> unique;
  for (const Vec& p : out)
    if (unique.empty() || p.x != unique.back().x || p.y != unique.back().y) unique.push_back(p);
  // The polygon is a closed ring, so its last vertex can repeat the first as well.
  while (unique.size() > 1 && unique.front().x == unique.back().x &&
         unique.front().y == unique.back().y)
    unique.pop_back();
  return unique;
}

}  // namespace

}  // namespace ironstrait

// Boost looks these traits up in its own namespace, which is why ironstrait is closed here and
// opened again below.
template <>
struct boost::polygon::geometry_concept<ironstrait::IntPoint> {
  typedef point_concept type;
};

template <>
struct boost::polygon::point_traits<ironstrait::IntPoint> {
  typedef int32_t coordinate_type;
  static coordinate_type get(const ironstrait::IntPoint& p, orientation_2d o) {
    return o == HORIZONTAL ? p.x : p.y;
  }
};

namespace ironstrait {

VoronoiDiagram Voronoi::Build(const std::vector<VoronoiPoint>& points,
                              const VoronoiBounds& bounds) {
  VoronoiDiagram diagram;
  diagram.Cells.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) diagram.Cells[i].Site = points[i];

  // Bounds given the wrong way round are put in order, which keeps the rectangle
  // counter-clockwise.
  const double left = std::min(bounds.Left, bounds.Right);
  const double right = std::max(bounds.Left, bounds.Right);
  const double bottom = std::min(bounds.Bottom, bounds.Top);
  const double top = std::max(bounds.Bottom, bounds.Top);
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) ||
      !std::isfinite(top))
    return diagram;

  // The diagram is built on a fine integer grid over the points' extent (the builder
  // works in whole numbers); the cells themselves are cut from the exact coordinates.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (const VoronoiPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
    }
    minX = std::min<double>(minX, p.x);
    maxX = std::max<double>(maxX, p.x);
    minY = std::min<double>(minY, p.y);
    maxY = std::max<double>(maxY, p.y);
  }
  if (!any) return diagram;
  const double extent = std::max(maxX - minX, maxY - minY);
  // The larger extent maps to 2^26 = 67108864, which fits int32_t. An extent of 1000 gives steps
  // of about 0.000015. With no extent the scale is 1 and the points become one site.
  constexpr double GRID = static_cast<double>(1 << 26);
  const double scale = extent > 0 ? GRID / extent : 1.0;

  std::vector<IntPoint> sites;  // distinct grid points
  std::vector<size_t> siteOf(points.size(), SIZE_MAX);
  std::vector<size_t> firstInput;  // an input index for each distinct site
  std::map<std::pair<int32_t, int32_t>, size_t> seen;
  for (size_t i = 0; i < points.size(); ++i) {
    const VoronoiPoint& p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const IntPoint q{static_cast<int32_t>(std::llround((p.x - minX) * scale)),
                     static_cast<int32_t>(std::llround((p.y - minY) * scale))};
    // emplace keeps an existing entry, so a repeated grid point gets the index of the site already
    // stored.
    auto [it, inserted] = seen.emplace(std::make_pair(q.x, q.y), sites.size());
    if (inserted) {
      sites.push_back(q);
      firstInput.push_back(i);
    }
    siteOf[i] = it->second;
  }

  std::vector<std::set<size_t>> neighbours(sites.size());
  if (sites.size() > 1) {
    boost::polygon::voronoi_diagram<double> vd;
    boost::polygon::construct_voronoi(sites.begin(), sites.end(), &vd);
    // Boost stores two half-edges for each edge.
    diagram.EdgeCount = vd.edges().size() / 2;
    for (const auto& cell : vd.cells()) {
      const auto* start = cell.incident_edge();
      if (start == nullptr) continue;
      const auto* e = start;
      do {
        const size_t other = e->twin()->cell()->source_index();
        if (other < sites.size() && other != cell.source_index())
          neighbours[cell.source_index()].insert(other);
        e = e->next();
      } while (e != start);
    }
  }

  // A lone site has no neighbours and keeps this whole rectangle.
  const std::vector<Vec> rectangle = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  std::vector<std::vector<VoronoiPoint>> polygons(sites.size());
  for (size_t s = 0; s < sites.size(); ++s) {
    // Merged points are cut by the exact coordinates of the first of them.
    const VoronoiPoint& p = points[firstInput[s]];
    std::vector<Vec> poly = rectangle;
    for (size_t other : neighbours[s]) {
      const VoronoiPoint& q = points[firstInput[other]];
      poly = ClipNearer(poly, Vec{p.x, p.y}, Vec{q.x, q.y});
      if (poly.size() < 3) {
        poly.clear();
        break;
      }
    }
    for (const Vec& v : poly)
      polygons[s].push_back(VoronoiPoint{static_cast<float>(v.x), static_cast<float>(v.y)});
  }
  for (size_t i = 0; i < points.size(); ++i)
    if (siteOf[i] != SIZE_MAX) diagram.Cells[i].Polygon = polygons[siteOf[i]];
  return diagram;
}

}  // namespace ironstrait

/*
 * Builds a Voronoi diagram from the locations that are not ocean and rasterises each cell into a
 * transparent image. Initialise does the geometry: it gathers the points, pads their bounds,
 * derives the scale from world units to texture pixels and places the owner object, then has the
 * picture drawn. DisplayVoronoiDiagram reads the teams afresh, so it can be called alone after a
 * place changes hands, but not after locations move. NonOceanLocations, sites and
 * baseTexturePositions share one index order and have to be rebuilt together.
 */
#include "screen/front_line_shading.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/text_format.h"
#include "platform/voronoi.h"
#include "world/location.h"
#include "world/location_manager.h"

namespace ironstrait {

namespace {

// Prefers the cached transform, then the owner, and gives the origin when neither exists.
Vector2 WorldOf(const Location* l) {
  const SceneObject* o = l->TransformCached ? l->TransformCached : l->Owner();
  const Vector3 p = o ? o->WorldPosition() : Vector3{};
  return {p.x, p.y};
}

}  // namespace

Rgba8 VoronoiRegions::TeamColour(int team) {
  if (team == 0) return AXIS_COLOUR;
  if (team == 1) return ALLIED_COLOUR;
  return NO_COLOUR;
}

void VoronoiRegions::Initialise() {
  NonOceanLocations.clear();
  sites.clear();
  baseTexturePositions.clear();
  lbound = 999, rbound = -999, tbound = -999, bbound = 999;
  std::vector<VoronoiPoint> points;
  if (lman) {
    for (Location* l : lman->location) {
      if (!l || l->Ocean) continue;
      NonOceanLocations.push_back(l);
      const Vector2 p = WorldOf(l);
      points.push_back({p.x, p.y});
      lbound = std::min(lbound, p.x);
      rbound = std::max(rbound, p.x);
      tbound = std::max(tbound, p.y);
      bbound = std::min(bbound, p.y);
    }
  }
  // The padding keeps width and height above zero when there is one location or all lie in a line.
  // A single place at x = 5 gives bounds 4 to 6, width 2, and so 128 pixels per unit on a
  // 256-pixel texture.
  lbound -= 1;
  rbound += 1;
  tbound += 1;
  bbound -= 1;
  width = rbound - lbound;
  height = tbound - bbound;
  pixels_per_unit_w = static_cast<float>(TEXTURE_SIZE_X) / width;
  pixels_per_unit_h = static_cast<float>(TEXTURE_SIZE_Y) / height;

  const VoronoiDiagram diagram =
      points.empty() ? VoronoiDiagram{}
                     : Voronoi::Build(points, VoronoiBounds{lbound, bbound, rbound, tbound});
  // An incomplete diagram only logs a warning. Its sites are still listed, and one without a cell
  // is skipped later because FillPolygon needs three corners.
  edges = !points.empty() && diagram.Cells.size() == points.size();
  if (!edges) Log::Warning("voronoi.Edges was null");

  if (SceneObject* o = Owner()) {
    o->LocalPosition = Vector3{lbound + width / 2, bbound + height / 2, 0.2f};
    o->LocalScale = Vector3{width, height, 1};
  }
  for (size_t k = 0; k < points.size(); k++) {
    Site s;
    s.point = {points[k].x, points[k].y};
    s.LocationIndex = static_cast<int>(k);
    if (k < diagram.Cells.size())
      for (const VoronoiPoint& v : diagram.Cells[k].Polygon) s.cell.push_back({v.x, v.y});
    sites.push_back(std::move(s));
    baseTexturePositions.push_back(
        {(points[k].x - lbound) * pixels_per_unit_w, (points[k].y - bbound) * pixels_per_unit_h});
  }
  // Has to be set before the call below, which returns at once without it.
  Initialized = true;
  DisplayVoronoiDiagram();
}

void VoronoiRegions::DisplayVoronoiDiagram() {
  if (!Initialized) return;
  if (!edges) Log::Warning("voronoi.Edges is null");
  auto tx = std::make_shared<PixelImage>(std::max(TEXTURE_SIZE_X, 1), std::max(TEXTURE_SIZE_Y, 1));
  tx->Fill(Rgba8{0, 0, 0, 0});
  // Keeps a fade band at least one pixel wide; the raised value stays in the field.
  if (innerThreshold >= outerThreshold) outerThreshold = innerThreshold + 1;
  for (size_t k = 0; k < sites.size(); k++) {
    const Site& s = sites[k];
    std::vector<Vector2> polygon;
    polygon.reserve(s.cell.size());
    for (const Vector2& v : s.cell)
      polygon.push_back({(v.x - lbound) * pixels_per_unit_w, (v.y - bbound) * pixels_per_unit_h});
    const int i = s.LocationIndex;
    const Location* l =
        i >= 0 && i < static_cast<int>(NonOceanLocations.size()) ? NonOceanLocations[i] : nullptr;
    FillPolygon(*tx, polygon, TeamColour(l ? l->Team : -1), baseTexturePositions[k]);
  }
  tx->Apply();
  Texture = tx;
  if (SceneObject* o = Owner())
    if (auto* r = o->GetComponent<TextureRenderer>()) r->Texture = Texture;
}

void VoronoiRegions::FillPolygon(PixelImage& tx, const std::vector<Vector2>& polygon, Rgba8 color,
                                 Vector2 basePos) const {
  const size_t n = polygon.size();
  if (n < 3) return;
  float lo = polygon[0].y, hi = polygon[0].y;
  for (const Vector2& v : polygon) {
    lo = std::min(lo, v.y);
    hi = std::max(hi, v.y);
  }
  const int w = tx.Width(), h = tx.Height();
  const int first = std::max(0, static_cast<int>(std::floor(lo)));
  const int last = std::min(h - 1, static_cast<int>(std::ceil(hi)));
  std::vector<float> xs;
  for (int y = first; y <= last; y++) {
    const float fy = static_cast<float>(y);
    xs.clear();
    for (size_t j = 0; j < n; j++) {
      const Vector2 a = polygon[j], b = polygon[(j + 1) % n];
      // Counting one end of an edge but not the other makes a corner between two rising edges
      // cross once. Horizontal edges match neither test, so the division never meets a zero
      // height.
      if ((a.y <= fy && fy < b.y) || (b.y <= fy && fy < a.y))
        xs.push_back(a.x + (fy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit, which also handles polygons that are not convex.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int x0 = std::max(0, static_cast<int>(TextFormat::RoundHalfEven(xs[k])));
      const int x1 = std::min(w - 1, static_cast<int>(TextFormat::RoundHalfEven(xs[k + 1])));
      for (int x = x0; x <= x1; x++) {
        const float dy = fy - basePos.y, dx = static_cast<float>(x) - basePos.x;
        const float d = std::sqrt(dy * dy + dx * dx);
        if (d > outerThreshold) continue;
        Rgba8 c = color;
        if (d > innerThreshold) {
          // Alpha falls linearly: with thresholds 8 and 15, d = 11.5 and a tint alpha of 50, it is
          // 3.5 / 7 * 50 = 25.
          const float a = (outerThreshold - d) / (outerThreshold - innerThreshold) *
                          static_cast<float>(color.a);
          c.a = static_cast<uint8_t>(std::clamp(static_cast<int>(a), 0, 255));
        }
        tx.SetPixel(x, y, c);
      }
    }
  }
}

}  // namespace ironstrait

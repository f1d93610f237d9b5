/*
 * Divides the map into one Voronoi cell per land location. ShowFrontLine searches the scene's
 * active objects for the shading component and hides its object or rebuilds its cells, depending
 * on the map style.
 */
#include "session/voronoi_regions.h"

#include <algorithm>

#include "platform/voronoi.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_manager.h"

namespace ironstrait {

namespace {

VoronoiRegions* FindShading(SceneObject* object) {
  if (!object || !object->ActiveSelf()) return nullptr;
  if (auto* v = object->GetComponent<VoronoiRegions>()) return v;
  for (const auto& child : object->Children())
    if (VoronoiRegions* v = FindShading(child.get())) return v;
  return nullptr;
}

}  // namespace

void ShowFrontLine(Scene& scene) {
  VoronoiRegions* shading = FindShading(&scene.Root());
  if (!shading) return;
  if (MapManager::MAP_STYLE <= 2) {
    shading->Owner()->SetActive(false);
  } else {
    shading->Owner()->SetActive(true);
    shading->Initialise();
  }
}

void VoronoiRegions::Initialise() {
  // Emptied before the early returns, so a missing manager or a map without land leaves no old
  // cells behind.
  Cells.clear();
  if (!lman) return;
  std::vector<Location*> land;
  for (Location* l : lman->location)
    if (l && !l->Ocean) land.push_back(l);
  if (land.empty()) return;
  auto position = [](const Location* l) {
    return l->TransformCached ? l->TransformCached->WorldPosition() : Vector3{};
  };
  // Starting from a real place rather than 0 keeps the box from stretching to the map origin.
  MinX = MaxX = position(land.front()).x;
  MinY = MaxY = position(land.front()).y;
  for (const Location* l : land) {
    const Vector3 p = position(l);
    MinX = std::min(MinX, p.x);
    MaxX = std::max(MaxX, p.x);
    MinY = std::min(MinY, p.y);
    MaxY = std::max(MaxY, p.y);
  }
  // One map unit of margin on every side, so the outer cells reach past their bases.
  MinX -= 1;
  // The margin also gives a lone place an area: one at (3, 4) gets a box from (2, 3) to (4, 5).
  MinY -= 1;
  MaxX += 1;
  MaxY += 1;
  std::vector<VoronoiPoint> points;
  for (const Location* l : land) points.push_back({position(l).x, position(l).y});
  const VoronoiDiagram diagram = Voronoi::Build(points, VoronoiBounds{MinX, MinY, MaxX, MaxY});
  // Points were added in the order of land, so cell i belongs to land[i]. A place beyond the
  // diagram's cells keeps an empty polygon.
  for (size_t i = 0; i < land.size(); i++) {
    Cell cell{land[i], {}};
    if (i < diagram.Cells.size())
      for (const VoronoiPoint& p : diagram.Cells[i].Polygon)
        cell.polygon.push_back(Vector3{p.x, p.y, 0});
    Cells.push_back(std::move(cell));
  }
}

}  // namespace ironstrait

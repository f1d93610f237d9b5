#pragma once
// Voronoi cells of points in a rectangle, for the map's front-line shading: each point
// gets the part of the rectangle that is nearer to it than to any other point.
#include <cstddef>
#include <vector>

namespace ironstrait {

struct VoronoiPoint {
  float x = 0, y = 0;
  bool operator==(const VoronoiPoint&) const = default;
};

// The rectangle's edges; y grows upwards, so Top is the larger y.
struct VoronoiBounds {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct VoronoiCell {
  VoronoiPoint Site;
  // Counter-clockwise, clipped to the rectangle; empty for a point that is not finite.
  std::vector<VoronoiPoint> Polygon;
};

struct VoronoiDiagram {
  // One cell per input point, in the order the points were given. Points that coincide
  // share one cell (each gets a copy of its polygon).
  std::vector<VoronoiCell> Cells;
  // Number of edges between neighbouring cells in the whole (unclipped) diagram.
  size_t EdgeCount = 0;
};

class Voronoi {
 public:
  static VoronoiDiagram Build(const std::vector<VoronoiPoint>& points, const VoronoiBounds& bounds);
};

}  // namespace ironstrait

/*
 * Builds the map's scene objects and keeps them in step with the view: the land picture, coasts,
 * routes, marker visibility, taps and the chosen background. Prepare makes the marker template and
 * the camera, Place adds the other objects and hands them those pointers, and BuildLand comes
 * after both, since it hangs its tiles on the Map object's background children and sizes them by
 * the camera's MapSize. ReadLandOutlines turns a JSON file into shapes, FillLand paints them into
 * one picture, and BuildLand cuts that into tiles. Each frame the two cullers compare the camera's
 * world rectangle with tile bounds and marker positions, while MapTapControl turns a press and
 * release into a marker's tap. MapManager::MAP_STYLE is read throughout: its remainder by 3 picks
 * the background, and a value above 2 turns on the front-line shading.
 */
#include "screen/map_manager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/layers.h"
#include "screen/front_line_shading.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen/ui_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_file.h"

namespace ironstrait {

namespace {

constexpr int LAND_TEXELS = 2048;     // the land picture's longer side
constexpr int TILES = 8;              // the land picture in 8 x 8 tiles
constexpr float ISLET_TEXELS = 2.5f;  // radius of a base's own islet in the land picture
constexpr int TILE_RIM = 1;           // texels each land tile shares with its neighbours

// The index is the background's number. Place adds the Map object's children in this order, and
// UpdateMapStyle and BuildLand find a background's child by the same index, so the order here and
// there must stay equal.
const MapStylePalette STYLES[3] = {
    {"Sea chart",
     {0.70f, 0.80f, 0.89f, 1},
     {0.91f, 0.87f, 0.77f, 1},
     {0.62f, 0.55f, 0.42f, 1},
     {0.42f, 0.58f, 0.76f, 0.55f}},
    {"Relief",
     {0.16f, 0.33f, 0.45f, 1},
     {0.49f, 0.58f, 0.38f, 1},
     {0.27f, 0.33f, 0.2f, 1},
     {0.55f, 0.72f, 0.85f, 0.5f}},
    {"Paper",
     {0.86f, 0.84f, 0.76f, 1},
     {0.78f, 0.69f, 0.52f, 1},
     {0.45f, 0.35f, 0.22f, 1},
     {0.45f, 0.42f, 0.36f, 0.45f}},
};
constexpr Colour ROAD{0.45f, 0.28f, 0, 0.75f};

using Ring = std::vector<Vector2>;

// World position of a place: the cached transform if there is one, else the component's own
// object, else the origin.
Vector2 PositionOf(const Location& l) {
  const SceneObject* o = l.TransformCached ? l.TransformCached : l.Owner();
  const Vector3 p = o ? o->WorldPosition() : Vector3{};
  return {p.x, p.y};
}

// An empty ring comes out with a negative size at a far corner, which Overlaps reports as meeting
// nothing on the map.
RectF Bounds(const Ring& ring) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vector2& p : ring) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Even-odd scanline fill of the rings into `image` (white, coverage in alpha), which covers
// `area`; four samples a row smooth the coast's steps. Image rows count from the bottom, as
// the map's y does.
void FillLand(const std::vector<const Ring*>& rings, const RectF& area, PixelImage& image) {
  const int w = image.Width(), h = image.Height();
  struct Edge {
    float x0, y0, x1, y1;
  };
  // Edges are sorted into the rows they touch, so a row tests its own few edges and not the whole
  // world's coast.
  std::vector<std::vector<Edge>> byRow(static_cast<size_t>(h));
  const float sx = static_cast<float>(w) / area.w, sy = static_cast<float>(h) / area.h;
  for (const Ring* ring : rings) {
    for (size_t i = 0; i < ring->size(); i++) {
      // The remainder joins the last point back to the first, so a ring need not repeat its
      // starting point.
      const Vector2 a = (*ring)[i], b = (*ring)[(i + 1) % ring->size()];
      const Edge e{(a.x - area.x) * sx, (a.y - area.y) * sy, (b.x - area.x) * sx,
                   (b.y - area.y) * sy};
      // A level edge crosses no sample line, and its zero height would be the divisor in the
      // crossing below.
      if (e.y0 == e.y1) continue;
      // The row range is cut to the picture; an edge wholly above or below it gets r0 > r1 and is
      // dropped. Edges to the left or right are kept, because they still count towards the
      // even-odd pairing of the crossings.
      const int r0 = std::max(0, static_cast<int>(std::floor(std::min(e.y0, e.y1))));
      const int r1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(e.y0, e.y1))));
      for (int r = r0; r <= r1; r++) byRow[static_cast<size_t>(r)].push_back(e);
    }
  }
  image.Fill(Rgba8{255, 255, 255, 0});
  std::vector<float> coverage(static_cast<size_t>(w));
  std::vector<float> xs;
  constexpr int SAMPLES = 4;
  for (int row = 0; row < h; row++) {
    if (byRow[static_cast<size_t>(row)].empty()) continue;
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    for (int s = 0; s < SAMPLES; s++) {
      // The four sample lines lie at 0.125, 0.375, 0.625 and 0.875 of the row's height.
      const float y = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / SAMPLES;
      xs.clear();
      for (const Edge& e : byRow[static_cast<size_t>(row)]) {
        // An edge counts from its lower end up to, but not including, its upper end. With y = 5,
        // an edge from 3 to 5 is skipped and the next one from 5 to 8 is taken, so a corner on the
        // sample line is counted once and the crossings stay even in number.
        if ((y < e.y0) == (y < e.y1)) continue;
        xs.push_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
      }
      std::sort(xs.begin(), xs.end());
      // Sorted crossings pair up as entry and exit: 2, 5, 7, 9 fills 2 to 5 and 7 to 9. The rings
      // share one list, so a ring inside another cuts a hole in it.
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const float a = std::clamp(xs[k], 0.0f, static_cast<float>(w));
        const float b = std::clamp(xs[k + 1], 0.0f, static_cast<float>(w));
        for (int x = static_cast<int>(a); x < w && static_cast<float>(x) < b; x++) {
          // A texel gets the share of its width that the span covers, for a quarter of the row. A
          // span from 2.25 to 4.5 adds 0.75/4 to texel 2, 1/4 to texel 3 and 0.5/4 to texel 4.
          const float lo = std::max(a, static_cast<float>(x)),
                      hi = std::min(b, static_cast<float>(x + 1));
          coverage[static_cast<size_t>(x)] += std::max(0.0f, hi - lo) / SAMPLES;
        }
      }
    }
    for (int x = 0; x < w; x++) {
      const float c = std::min(1.0f, coverage[static_cast<size_t>(x)]);
      if (c <= 0) continue;
      image.SetPixel(x, row, Rgba8{255, 255, 255, static_cast<uint8_t>(std::lround(c * 255))});
    }
  }
  image.Apply();
}

}  // namespace

// Reads the outlines and projects them about centralLongitude. A file that cannot be read or
// parsed gives an empty list and a log entry; a malformed ring is skipped and the others still
// load. `problem` may be null; otherwise it ends up holding the first fault found, or stays empty.
std::vector<LandShape> ReadLandOutlines(const std::string& file, double centralLongitude,
                                        std::string* problem) {
  std::vector<LandShape> shapes;
  auto fault = [problem](std::string what) {
    if (problem && problem->empty()) *problem = std::move(what);
  };
  // Cleared first because fault() writes only into an empty string: text left from an earlier read
  // would hide this one's fault.
  if (problem) problem->clear();
  std::string error;
  const std::optional<std::string> text = Files::ReadAllText(file, Files::MAX_READ_BYTES, &error);
  if (!text) {
    Log::Error("Map: land outlines not read: " + file + ": " + error);
    fault(Files::ReadFailure(error));
    return shapes;
  }
  // The reader every other file goes through: its depth limit holds here too.
  const JsonParseResult parsed = ParseJson(*text);
  const Json& doc = parsed.Value;
  if (!parsed.Ok || !doc.is_object() || !doc.contains("rings") || !doc["rings"].is_array()) {
    Log::Error("Map: land outlines unreadable: " + file);
    fault(!parsed.Ok ? "not valid JSON: " + parsed.Error
                     : "expected an object with a \"rings\" list");
    return shapes;
  }
  if (doc["rings"].empty()) fault("\"rings\" holds no outline");
  // Counts skipped rings too, from 0, so the number in a message is the ring's index in the file.
  size_t ringNumber = 0;
  // The map is the globe seen from straight in front: what lies past its rim (more than a
  // quarter of the world from the map's meridian) is out of sight.
  constexpr float RIM = 6371.0f / 650.0f;
  std::vector<Vector3> points;
  for (const Json& r : doc["rings"]) {
    const size_t number = ringNumber++;
    if (!r.is_array() || r.size() < 6 || r.size() % 2 != 0) {
      fault("ring " + std::to_string(number) + ": not an even list of at least 6 numbers");
      continue;
    }
    points.clear();
    bool readable = true;
    // The numbers are stored as tenths, two to a point, and the pair's second number goes to
    // Project first: a stored 1234 is passed as 123.4. The first value that is not a number ends
    // the loop and costs the whole ring, as dropping one point would bend the coast.
    for (size_t i = 0; i + 1 < r.size() && readable; i += 2) {
      readable = r[i].is_number() && r[i + 1].is_number();
      if (readable)
        points.push_back(MapFile::Project(r[i + 1].get<double>() / 10.0, r[i].get<double>() / 10.0,
                                          centralLongitude));
    }
    if (!readable) {
      fault("ring " + std::to_string(number) + ": not an even list of at least 6 numbers");
      continue;
    }
    const size_t n = points.size();
    auto front = [&points](size_t i) { return points[i].z <= RIM; };
    // Holding n means that no point is past the rim; the test for a wholly visible ring below
    // relies on it.
    size_t behind = n;  // a point past the rim, if any
    bool anyFront = false;
    for (size_t i = 0; i < n; i++) {
      if (front(i))
        anyFront = true;
      else if (behind == n)
        behind = i;
    }
    // A ring wholly out of sight is ordinary on a globe, so it is left out without a fault.
    if (!anyFront) continue;
    LandShape shape;
    if (behind == n) {
      Ring ring;
      for (const Vector3& p : points) ring.push_back({p.x, p.y});
      // Copied before the next line moves the ring away: here the same points serve as both fill
      // and coast.
      shape.fill = ring;
      shape.coasts.push_back(std::move(ring));
      shapes.push_back(std::move(shape));
      continue;
    }
    // A continent that runs round the rim (Eurasia and the Americas on a Pacific map): the
    // stretches of coast in front of it are kept, and the land between them is closed along
    // the rim, so the part in sight is filled instead of the whole outline being lost.
    shape.closedCoast = false;
    // The point where the segment from a to b meets the rim, found by linear interpolation on z.
    // Exactly one of the two must be in front, which also keeps the divisor from being zero. With
    // z running from RIM - 1 to RIM + 3, t is 1/4.
    auto crossing = [&points](size_t a, size_t b) {
      const Vector3 p = points[a], q = points[b];
      const float t = (RIM - p.z) / (q.z - p.z);
      return Vector2{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
    };
    Ring piece;
    // The walk starts just after a hidden point, so no stretch of coast is split over the list's
    // end, and it finishes on that same point, which closes a stretch still open. With n = 5 and
    // behind = 2 the order is 3, 4, 0, 1, 2.
    for (size_t k = 1; k <= n; k++) {
      const size_t i = (behind + k) % n, prev = (behind + k - 1) % n;
      if (front(i)) {
        if (!front(prev)) piece.push_back(crossing(prev, i));
        piece.push_back({points[i].x, points[i].y});
      } else if (front(prev)) {
        piece.push_back(crossing(prev, i));
        shape.coasts.push_back(std::move(piece));
        piece.clear();
      }
    }
    // The fill: each stretch, then the rim the short way round to the next one.
    for (size_t k = 0; k < shape.coasts.size(); k++) {
      const Ring& here = shape.coasts[k];
      shape.fill.insert(shape.fill.end(), here.begin(), here.end());
      // With a single stretch the remainder leads back to itself, and the rim then joins its end
      // to its own start.
      const Vector2 from = here.back(), to = shape.coasts[(k + 1) % shape.coasts.size()].front();
      const float a0 = std::atan2(from.y, from.x);
      float turn = std::atan2(to.y, to.x) - a0;
      constexpr float PI = 3.14159265f;
      // Brings the turn within half a circle. From 3.0 to -3.0 radians the plain difference is
      // -6.0; adding a full turn makes it 0.283, the short way over the seam of atan2.
      if (turn > PI) turn -= 2 * PI;
      if (turn < -PI) turn += 2 * PI;
      // Points along the rim at most 0.03 radians apart. A turn of 0.283 gives 10 steps and so 9
      // points between, since both ends are already in the coasts.
      const int steps = static_cast<int>(std::ceil(std::fabs(turn) / 0.03f));
      for (int s = 1; s < steps; s++) {
        const float a = a0 + turn * static_cast<float>(s) / static_cast<float>(steps);
        shape.fill.push_back({RIM * std::cos(a), RIM * std::sin(a)});
      }
    }
    if (shape.fill.size() >= 3) shapes.push_back(std::move(shape));
  }
  return shapes;
}

// The index is held to the table's ends, not wrapped: 4 gives the last palette. A caller with a
// MAP_STYLE of 3 or more takes the remainder by 3 first.
const MapStylePalette& MapStyleColours(int background) {
  return STYLES[std::clamp(background, 0, 2)];
}

// --- MapManager ---------------------------------------------------------------------------

std::unique_ptr<Component> MapManager::Clone() const { return std::make_unique<MapManager>(*this); }

// MAP_STYLE carries two choices in one number: 1 is the second background without shading, 4 the
// same background with it.
void MapManager::Start() {
  UpdateMapStyle();
  if (FrontlineShading && FrontlineShading->Owner())
    FrontlineShading->Owner()->SetActive(MAP_STYLE > 2);
}

// Shows the chosen background, gives the camera its sea colour and recolours the roads. It works
// on what is in the tree at the time, so it has to run again once tiles and roads have been added,
// as BuildLand does at its end.
void MapManager::UpdateMapStyle() {
  SceneObject* self = Owner();
  if (!self) return;
  for (const auto& c : self->Children()) c->SetActive(false);
  // A negative style from a damaged options file takes the first background.
  const int shown = ((MAP_STYLE % 3) + 3) % 3;
  if (static_cast<size_t>(shown) < self->Children().size()) {
    SceneObject* child = self->Children()[static_cast<size_t>(shown)].get();
    child->SetActive(true);
    Log::Info("Enabled map " + child->Name);
    // The sea is the map camera's background.
    SceneObject* top = self;
    while (top->Parent()) top = top->Parent();
    if (SceneObject* cam = top->FindDescendant("MapCamera"))
      if (auto* c = cam->GetComponent<Camera>()) c->BackgroundColor = STYLES[shown].Ocean;
  }
  SceneObject* top = self;
  while (top->Parent()) top = top->Parent();
  // Roads are recognised by their tag anywhere under the topmost parent, not by name or by place
  // in the tree.
  std::vector<SceneObject*> roads;
  std::vector<SceneObject*> stack{top};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->Tag == "Road") roads.push_back(o);
    for (const auto& c : o->Children()) stack.push_back(c.get());
  }
  for (SceneObject* o : roads) {
    if (auto* s = o->GetComponent<SpriteRenderer>()) s->Color = ROAD;
    // Our roads are drawn as lines; they take the same colour.
    if (auto* l = o->GetComponent<LineRenderer>()) l->StartColor = l->EndColor = ROAD;
  }
}

// Switches each tile on or off by whether its bounds meet the camera's rectangle in the world.
// Those bounds include the coasts hung on the tile, so a long coast stays while part of its box is
// in view, even when the tile's own cell is not.
void MapTileCuller::LateUpdate() {
  if (!MapCamera || !CameraControl || !MapCamera->Owner()) return;
  const Vector2i screen = CameraControl->ScreenSize;
  const RectF px = MapCamera->PixelRect(screen);
  const Vector2 a = MapCamera->ScreenToWorldPoint({px.x, px.y + px.h}, screen);
  const Vector2 b = MapCamera->ScreenToWorldPoint({px.x + px.w, px.y}, screen);
  // Taking the smaller corner and absolute sizes gives a proper rectangle whichever way the
  // world's y runs against the pixels' y.
  const RectF view{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                   std::fabs(b.y - a.y)};
  for (const Tile& t : Tiles) t.object->SetActive(Overlaps(t.bounds, view));
}

// Hides the markers outside the view and remembers which ones it hid. Without that record it could
// not tell its own hidden markers from those the game switched off, and would either bring back
// the wrong ones or bring back none.
void MapMarkerCuller::LateUpdate() {
  if (!MapCamera || !CameraControl || !lman || !MapCamera->Owner()) return;
  const Vector2i screen = CameraControl->ScreenSize;
  const RectF px = MapCamera->PixelRect(screen);
  const Vector2 a = MapCamera->ScreenToWorldPoint({px.x, px.y + px.h}, screen);
  const Vector2 b = MapCamera->ScreenToWorldPoint({px.x + px.w, px.y}, screen);
  const float names = MapLabelLayout::LABEL_SCREEN_SHARE *
                      static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
  // The margin is a number of name heights turned into world units, so it covers the same stretch
  // of screen at every zoom and a marker just past the edge stays on.
  const float margin = MARGIN_NAME_HEIGHTS * names * MapCamera->WorldUnitsPerPixel(screen);
  const float x0 = std::min(a.x, b.x) - margin, x1 = std::max(a.x, b.x) + margin;
  const float y0 = std::min(a.y, b.y) - margin, y1 = std::max(a.y, b.y) + margin;
  std::vector<const SceneObject*> culled;
  for (const Location* l : lman->location) {
    SceneObject* m = l ? l->ForceIconObject : nullptr;
    if (!m) continue;
    // This asks about the previous frame's list: culled_ is replaced only after the loop, and has
    // to stay whole until then.
    const bool ours = Culled(m);
    // A marker the game switched off stays off.
    if (!m->ActiveSelf() && !ours) continue;
    const Vector2 p = PositionOf(*l);
    const bool seen = p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    if (seen != m->ActiveSelf()) m->SetActive(seen);
    if (!seen) culled.push_back(m);
  }
  // Sorted by address because Culled finds a marker by binary search.
  std::sort(culled.begin(), culled.end());
  culled_ = std::move(culled);
}

// Tells a marker hidden for being out of view from one switched off for another reason. It
// compares addresses and does not look into the marker.
bool MapMarkerCuller::Culled(const SceneObject* marker) const {
  return std::binary_search(culled_.begin(), culled_.end(), marker);
}

// --- taps ---------------------------------------------------------------------------------

Location* MapTapControl::MarkerAt(Vector2 pixel) const {
  if (!CameraControl || !lman) return nullptr;
  // Input counts y from the top, while the camera's functions count it from the bottom.
  const Vector2 p{pixel.x, static_cast<float>(CameraControl->ScreenSize.y) - pixel.y};
  if (!CameraControl->InMapArea(p)) return nullptr;
  const Vector2 w = CameraControl->ScreenToWorld(p);
  Location* best = nullptr;
  float bestD = 0;
  for (Location* l : lman->location) {
    if (!l || !l->ForceIconObject) continue;
    const auto* m = l->ForceIconObject->GetComponent<LocationMarker>();
    const float reach = m ? m->TapRadius : 0.16f;
    const Vector2 at = PositionOf(*l);
    const float d = std::hypot(at.x - w.x, at.y - w.y);
    // The nearest marker within its own reach wins, and at equal distance the earlier place in the
    // list. With two bases at 0.10 and 0.14 units and a reach of 0.16 each, the first is taken.
    if (d <= reach && (!best || d < bestD)) {
      best = l;
      bestD = d;
    }
  }
  return best;
}

// Follows one press from start to release. It counts as a tap if it stayed within TAP_SLOP of
// where it began, was not joined by a second finger and did not begin on the interface.
void MapTapControl::Update() {
  if (FrameInput) {
    const Input& in = *FrameInput;
    const bool touch = CameraControl && CameraControl->UseTouch;
    bool down = false, held = false;
    Vector2 at;
    long long pointer = PointerEventData::MOUSE_POINTER;
    if (touch) {
      if (in.TouchCount() == 1) {
        const Touch& t = in.GetTouch(0);
        pointer = t.fingerId;
        at = t.position;
        down = t.phase == TouchPhase::Began;
        held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      } else if (in.TouchCount() > 1) {
        // With two fingers `held` stays false, so this same frame ends the press below; setting
        // dragged_ first stops it being read as a tap. A finger left over after the pinch has no
        // Began phase and starts nothing.
        dragged_ = true;  // a pinch is no tap
      }
    } else {
      at = in.MousePosition();
      down = in.GetMouseButtonDown(Input::MOUSE_LEFT);
      held = in.GetMouseButton(Input::MOUSE_LEFT);
    }
    if (down) {
      pressed_ = true;
      dragged_ = false;
      pressAt_ = at;
      // Decided when the press lands and kept until release, so a press that began under an open
      // window stays refused even if the window closes meanwhile.
      onInterface_ = Interface && (Interface->PressTaken(pointer) || Interface->OpenModal());
    } else if (pressed_ && held) {
      // Once set, dragged_ lasts until the next press: moving back to the start does not make a
      // tap again.
      if (std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) > TAP_SLOP) dragged_ = true;
    } else if (pressed_ && !held) {
      pressed_ = false;
      // The marker is looked up where the press began. On release there may be no touch left to
      // read, and `at` would then still be its initial value.
      if (!dragged_ && !onInterface_)
        if (Location* l = MarkerAt(pressAt_))
          if (auto* m = l->ForceIconObject->GetComponent<LocationMarker>()) m->Tap();
    }
  }
  // The highlight follows the selected base.
  if (Highlight && ui) {
    const Location* selected = ui->SelectedBase;
    // The highlight is touched only when the selection changes, not on every frame.
    if (selected != shown_) {
      shown_ = selected;
      if (Highlight->Owner()) Highlight->Owner()->SetActive(selected != nullptr);
      if (selected) Highlight->SetLocation(selected);
    }
  }
}

// --- building the map ---------------------------------------------------------------------

void GameMap::SetInterface(const EventSystem* events) {
  // Taps and panning get the same event system, so both can refuse a press that the interface has
  // taken. With null, taps are not held back by any interface.
  if (Taps) Taps->Interface = events;
  if (CameraControl) CameraControl->Interface = events;
}

// Sets the camera's limits and opening view from the places in the registry, so their positions
// must be final by now. MapSize is a half extent: with an outermost x of -12 it becomes 13.5,
// while an outermost y of 4 gives 5.5 and is raised to the widest zoom, 8 by default.
void FitMapCamera(MapCameraController& camera, const LocationManager& lman) {
  // The map reaches a little past its outermost places in every direction, and never less
  // than the widest zoom: a narrower map would pin the zoomed-out view to one side.
  float ex = 1, ey = 1;
  for (const Location* l : lman.location) {
    if (!l) continue;
    const Vector2 p = PositionOf(*l);
    ex = std::max(ex, std::fabs(p.x));
    ey = std::max(ey, std::fabs(p.y));
  }
  camera.MapSize = {std::max(ex + 1.5f, camera.ZoomBounds[1]),
                    std::max(ey + 1.5f, camera.ZoomBounds[1])};
  const Vector3 home = lman.GetDefaultCameraPosition();
  const float zoom = static_cast<float>(lman.GetDefaultCameraZoom());
  if (SceneObject* o = camera.Owner()) o->LocalPosition = home;
  camera.SetZoomLevel(zoom);
  // Keeps the campaign's own number, even where SetZoomLevel held the view to its bounds: a
  // default zoom of 1 opens at 2 but is stored as 1.
  camera.DefaultZoomLevel = zoom;
  camera.DefaultPosition = home;
}

void GameMap::ReadyShading() {
  // The registry may report itself ready before Place has made the shading; there is then nothing
  // to draw yet.
  if (!Shading || !Shading->Owner()) return;
  Shading->Owner()->SetActive(MapManager::MAP_STYLE > 2);
  if (MapManager::MAP_STYLE > 2) Shading->Initialise();
}

void GameMap::Prepare(Scene& scene, LocationManager& lman) {
  scene_ = &scene;
  lman_ = &lman;
  SceneObject* templates = scene.Create("MapTemplates");
  // The parent is inactive, so the template beneath it is not itself shown as a marker on the map.
  templates->SetActive(false);
  MarkerTemplate = BuildMarkerTemplate(scene, templates);
  const SceneObject* t = MarkerTemplate;
  // This callback and the next hold bare pointers, to the template and to this GameMap. Both must
  // stay alive, and at the same address, for as long as the registry can call them.
  lman.PrepareMarker = [t](Location& l) { PrepareMarker(l, t); };
  // A registry set up again (a saved game as it loads) gets its front line drawn over its
  // own places.
  lman.RegistryReady = [this] { ReadyShading(); };

  CameraObject = scene.Create("MapCamera");
  CameraObject->LocalPosition = Vector3{-1, 0, -5};
  MapCamera = CameraObject->AddComponent<Camera>();
  MapCamera->CullingMask = Layers::EVERYTHING;
  MapCamera->BackgroundColor = STYLES[0].Ocean;
  CameraControl = CameraObject->AddComponent<MapCameraController>();
}

// Adds everything that needs the screen. Prepare must have run, as the camera pointers it made are
// handed on here; `ui` may be null, and the side colours are then left alone.
void GameMap::Place(Scene& scene, LocationManager& lman, UIManager* ui) {
  scene_ = &scene;
  lman_ = &lman;
  // The template learns the screen first, for the markers made from it later.
  if (MarkerTemplate)
    if (auto* m = MarkerTemplate->GetComponent<LocationMarker>()) m->ui = ui;
  // The markers made before the screen existed learn it now.
  for (Location* l : lman.location)
    if (l && l->ForceIconObject)
      if (auto* m = l->ForceIconObject->GetComponent<LocationMarker>()) m->ui = ui;

  // The side colours of the force icons, unless the layout gave its own: the Axis and
  // Allied players, then their computer allies in lighter shades.
  if (ui) {
    // White in every slot is taken to mean that the layout gave no colours. One slot of another
    // colour is enough to keep the whole set as it is.
    bool unset = true;
    for (const Colour& c : ui->TeamColour)
      if (!(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1)) unset = false;
    if (unset)
      ui->TeamColour = {Colour{0.86f, 0.24f, 0.2f, 1}, Colour{0.3f, 0.52f, 0.95f, 1},
                        Colour{0.97f, 0.62f, 0.22f, 1}, Colour{0.36f, 0.82f, 0.86f, 1}};
    lman.SetTeamColours(ui->TeamColour);
  }

  // The camera's view and the map's reach come from the campaign's set-up (FitMapCamera),
  // which for a saved game runs later, as it loads.

  SceneObject* shading = scene.Create("FrontLineShading");
  Shading = shading->AddComponent<VoronoiRegions>();
  Shading->lman = &lman;
  auto* tex = shading->AddComponent<TextureRenderer>();
  tex->Size = {1, 1};
  // Drawing order from the bottom: land -100, coasts -90, sea lanes -50, roads -40, this shading
  // -30, and the selection highlight at 15.
  tex->SortingOrder = -30;
  shading->SetActive(MapManager::MAP_STYLE > 2);

  SceneObject* map = scene.Create("Map");
  Manager = map->AddComponent<MapManager>();
  Manager->FrontlineShading = Shading;
  for (int i = 0; i < 3; i++) map->AddChild(STYLES[i].Name);

  SceneObject* h = scene.Create("LocationHighlight");
  auto* sprite = h->AddComponent<SpriteRenderer>();
  sprite->Sprite = MarkerArt::SELECTION;
  sprite->Size = {0.42f, 0.42f};
  sprite->SortingOrder = 15;
  Highlight = h->AddComponent<LocationHighlight>();
  h->SetActive(false);
  if (ui) ui->Highlight = h;

  Taps = scene.Create("MapTaps")->AddComponent<MapTapControl>();
  Taps->CameraControl = CameraControl;
  Taps->lman = &lman;
  Taps->ui = ui;
  Taps->Highlight = Highlight;

  MarkerCuller = scene.Create("MapMarkerCuller")->AddComponent<MapMarkerCuller>();
  MarkerCuller->MapCamera = MapCamera;
  MarkerCuller->CameraControl = CameraControl;
  MarkerCuller->lman = &lman;

  Labels = scene.Create("MapLabels")->AddComponent<MapLabelLayout>();
  Labels->Culler = MarkerCuller;
  Labels->lman = &lman;
  Labels->ui = ui;
  Labels->MapCamera = MapCamera;
  Labels->CameraControl = CameraControl;
}

// World size of one texel of the land picture, or zero before BuildLand has run.
Vector2 GameMap::LandTexel() const {
  if (landTileTexels_.x <= 0 || landTileTexels_.y <= 0) return {};
  return {LandArea.w / static_cast<float>(TILES * landTileTexels_.x),
          LandArea.h / static_cast<float>(TILES * landTileTexels_.y)};
}

// Land coverage from 0 to 1 at a world point, read from the same tiles that are drawn. Outside the
// land area, or before BuildLand, it is 0. With an area 16 units wide starting at x = -8, a point
// at x = 3 gives u = 5.5: tile 5, halfway across, so texel 50 of 100.
float GameMap::LandCoverageAt(Vector2 world) const {
  const RectF& a = LandArea;
  if (landTiles_.empty() || world.x < a.x || world.y < a.y || world.x >= a.x + a.w ||
      world.y >= a.y + a.h)
    return 0;
  const float u = (world.x - a.x) / a.w * TILES, v = (world.y - a.y) / a.h * TILES;
  // Held to the last tile, because rounding can bring a point just inside the far edge up to
  // exactly TILES.
  const int i = std::min(TILES - 1, static_cast<int>(u)),
            j = std::min(TILES - 1, static_cast<int>(v));
  const PixelImage* tile = landTiles_[static_cast<size_t>(j * TILES + i)].get();
  if (!tile) return 0;
  const int x = std::min(
      landTileTexels_.x - 1,
      static_cast<int>((u - static_cast<float>(i)) * static_cast<float>(landTileTexels_.x)));
  const int y = std::min(
      landTileTexels_.y - 1,
      static_cast<int>((v - static_cast<float>(j)) * static_cast<float>(landTileTexels_.y)));
  // The rim is skipped, as texel 0 of a stored tile belongs to its neighbour.
  return static_cast<float>(tile->GetPixel(x + TILE_RIM, y + TILE_RIM).a) / 255.0f;
}

void GameMap::SetScreen(Vector2i pixels, bool portrait, const Input* input, bool touch) {
  if (!CameraControl) return;
  CameraControl->ScreenSize = pixels;
  CameraControl->DisplayOrientation = portrait ? MapCameraController::ORIENTATION_PORTRAIT
                                               : MapCameraController::ORIENTATION_LANDSCAPE;
  CameraControl->FrameInput = input;
  CameraControl->UseTouch = touch;
  // The shorter side measured against 1080 pixels: 1080 x 1920 gives 1 and 720 x 1280 about 0.67.
  // The lower limit of one pixel keeps the factor above zero for a window without size.
  CameraControl->ScreenScaleFactor =
      std::max(1.0f, static_cast<float>(std::min(pixels.x, pixels.y))) / 1080.0f;
  // The map fills the part of the screen the interface leaves: the upper 60 % in portrait,
  // the left half in landscape.
  if (MapCamera && !ViewportFromLayout)
    MapCamera->Rect = portrait ? RectF{0, 0.4f, 1, 0.6f} : RectF{0, 0, 0.5f, 1};
  if (Taps) Taps->FrameInput = input;
}

// Paints and cuts the land, then adds tiles, coasts and routes to the scene. FitMapCamera should
// have set MapSize by now, because the picture's area is taken from it. The work is additive:
// nothing from an earlier call is removed.
void GameMap::BuildLand(const std::string& landFile, double centralLongitude, float pixelDensity) {
  if (!Manager || !lman_) return;
  SceneObject* map = Manager->Owner();
  const float mx = CameraControl->MapSize[0], my = CameraControl->MapSize[1];
  // One unit wider than the map on every side: a MapSize of 14 by 8.52 gives an area of 30 by
  // 19.04.
  const RectF area{-mx - 1, -my - 1, 2 * mx + 2, 2 * my + 2};
  LandArea = area;
  // If the file cannot be read the list is empty and the picture stays all sea; each base on land
  // inside it then gets an islet below.
  const std::vector<LandShape> shapes = ReadLandOutlines(landFile, centralLongitude);
  std::vector<const LandShape*> near;
  std::vector<const Ring*> fills;
  std::vector<RectF> nearBounds;
  for (const LandShape& s : shapes)
    if (Overlaps(Bounds(s.fill), area)) {
      near.push_back(&s);
      fills.push_back(&s.fill);
      nearBounds.push_back(Bounds(s.fill));
    }
  // One coverage picture of the land, drawn once; each background tints it. It is cut into
  // tiles so a frame draws only the tiles in view.
  // Whole tiles: each tile shows exactly its share of the picture, so the land meets the
  // coasts drawn over it.
  const float longer = std::max(area.w, area.h);
  // Rounds a side to a whole number of texels per tile. For 30 by 19.04 the longer side gets 2048
  // and the shorter 8 * 162 = 1296, where the exact share would be 1299.8; so the two directions
  // have slightly different scales, kept apart as sx and sy.
  const auto texels = [longer](float side) {
    return TILES * std::max(1, static_cast<int>(std::lround(LAND_TEXELS * side / longer / TILES)));
  };
  const int tw = texels(area.w), th = texels(area.h);
  PixelImage whole(tw, th);
  FillLand(fills, area, whole);
  // A base on an island too small for the outlines (an atoll), or folded in from just past
  // the globe's rim, stands on an islet of its own rather than in open water. A port on the
  // coast a pixel off the outline needs none.
  Islets.clear();
  std::vector<LandShape> islets;
  const float sx = static_cast<float>(tw) / area.w, sy = static_cast<float>(th) / area.h;
  // Looks at the texel and its eight neighbours, which is what lets a port just off the outline
  // count as standing on land.
  auto landNear = [&whole, tw, th](int x, int y) {
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && py >= 0 && px < tw && py < th && whole.GetPixel(px, py).a > 0) return true;
      }
    return false;
  };
  for (const Location* l : lman_->location) {
    if (!l || l->Ocean) continue;
    const Vector2 p = PositionOf(*l);
    const float fx = (p.x - area.x) * sx, fy = (p.y - area.y) * sy;
    const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
    if (x < 0 || y < 0 || x >= tw || y >= th || landNear(x, y)) continue;
    Islets.push_back(l);
    for (int dy = -4; dy <= 4; dy++)
      for (int dx = -4; dx <= 4; dx++) {
        const int px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= tw || py >= th) continue;
        const float d =
            std::hypot(static_cast<float>(px) + 0.5f - fx, static_cast<float>(py) + 0.5f - fy);
        // Full coverage up to 2 texels from the centre, none from 3 on, and a soft edge between:
        // at 2.6 it is 0.4. The loops of 4 texels each way therefore reach far enough.
        const float c = std::clamp(ISLET_TEXELS + 0.5f - d, 0.0f, 1.0f);
        if (c <= 0) continue;
        const uint8_t a = static_cast<uint8_t>(std::lround(c * 255));
        // Only ever raises the alpha, so an islet's soft edge cannot eat into land already painted
        // there.
        if (a > whole.GetPixel(px, py).a) whole.SetPixel(px, py, Rgba8{255, 255, 255, a});
      }
    LandShape islet;
    // The islet's coast is a twelve-sided ring at the same radius, with texels turned back into
    // world units on each axis.
    for (int k = 0; k < 12; k++) {
      const float a = static_cast<float>(k) * 3.14159265f / 6;
      islet.fill.push_back(
          {p.x + ISLET_TEXELS / sx * std::cos(a), p.y + ISLET_TEXELS / sy * std::sin(a)});
    }
    islet.coasts.push_back(islet.fill);
    islets.push_back(std::move(islet));
  }
  whole.Apply();
  // Pointers into islets are taken only now that it has stopped growing; taken in the loop above,
  // they would dangle when the vector moved its contents. near and nearBounds must grow together,
  // as one index serves both.
  for (const LandShape& s : islets) {
    near.push_back(&s);
    nearBounds.push_back(Bounds(s.fill));
  }
  const int cw = tw / TILES, ch = th / TILES;
  const float tileW = area.w / static_cast<float>(TILES),
              tileH = area.h / static_cast<float>(TILES);
  std::vector<std::shared_ptr<PixelImage>> images;
  for (int j = 0; j < TILES; j++)
    for (int i = 0; i < TILES; i++) {
      // Each tile carries a rim of its neighbours' texels and is drawn that much larger, so
      // that where two tiles meet the land is whole, without a faint seam of sea between.
      auto img = std::make_shared<PixelImage>(cw + 2 * TILE_RIM, ch + 2 * TILE_RIM);
      bool any = false;
      for (int y = 0; y < ch + 2 * TILE_RIM; y++)
        for (int x = 0; x < cw + 2 * TILE_RIM; x++) {
          // Column 0 of a tile is the last column of the tile to its left: with cw = 256, tile 1
          // starts at texel 255 of the whole picture. Beyond the picture's edge the rim is clear.
          const int wx = i * cw + x - TILE_RIM, wy = j * ch + y - TILE_RIM;
          const Rgba8 p = wx >= 0 && wy >= 0 && wx < tw && wy < th ? whole.GetPixel(wx, wy)
                                                                   : Rgba8{255, 255, 255, 0};
          img->SetPixel(x, y, p);
          any = any || p.a > 0;
        }
      img->Apply();
      // A tile of pure sea is stored as null, which both the drawing below and LandCoverageAt test
      // for.
      images.push_back(any ? img : nullptr);
    }
  landTiles_ = images;
  landTileTexels_ = {cw, ch};
  // Each coast goes with the tile that holds its middle.
  std::vector<std::vector<size_t>> coastsOf(images.size());
  for (size_t k = 0; k < near.size(); k++) {
    const RectF& b = nearBounds[k];
    // Clamped because a shape that only reaches into the area may have its middle outside it.
    const int i = std::clamp(static_cast<int>((b.x + b.w / 2 - area.x) / tileW), 0, TILES - 1);
    const int j = std::clamp(static_cast<int>((b.y + b.h / 2 - area.y) / tileH), 0, TILES - 1);
    coastsOf[static_cast<size_t>(j * TILES + i)].push_back(k);
  }

  SceneObject* cull = scene_->Create("MapCuller");
  Culler = cull->AddComponent<MapTileCuller>();
  Culler->MapCamera = MapCamera;
  Culler->CameraControl = CameraControl;
  // World units. Densities up to 2 give 0.012, and a density of 3 gives 0.018.
  const float coastWidth = 0.012f * std::max(1.0f, pixelDensity * 0.5f);
  for (int s = 0; s < 3; s++) {
    SceneObject* bg = map->Children()[static_cast<size_t>(s)].get();
    const MapStylePalette& pal = STYLES[s];
    for (int j = 0; j < TILES; j++)
      for (int i = 0; i < TILES; i++) {
        const size_t t = static_cast<size_t>(j * TILES + i);
        if (!images[t] && coastsOf[t].empty()) continue;
        SceneObject* tile = bg->AddChild("Land");
        const RectF cell{area.x + static_cast<float>(i) * tileW,
                         area.y + static_cast<float>(j) * tileH, tileW, tileH};
        tile->LocalPosition = {cell.x + cell.w / 2, cell.y + cell.h / 2, 0};
        RectF reach = cell;
        if (images[t]) {
          auto* land = tile->AddComponent<TextureRenderer>();
          land->Texture = images[t];
          // Enlarged in step with the extra texels, for example by 258/256, so that each texel
          // keeps its size and the rim lies over the neighbouring cells.
          land->Size = {cell.w * static_cast<float>(cw + 2 * TILE_RIM) / static_cast<float>(cw),
                        cell.h * static_cast<float>(ch + 2 * TILE_RIM) / static_cast<float>(ch)};
          land->Color = pal.Land;
          land->SortingOrder = -100;
        }
        for (size_t k : coastsOf[t]) {
          for (const Ring& coast : near[k]->coasts) {
            auto* line = tile->AddChild("Coast")->AddComponent<LineRenderer>();
            line->Loop = near[k]->closedCoast;
            line->WidthMultiplier = coastWidth;
            line->StartColor = line->EndColor = pal.Coast;
            line->SortingOrder = -90;
            line->Positions.reserve(coast.size());
            for (const Vector2& p : coast) line->Positions.push_back({p.x, p.y, 0});
          }
          const RectF& b = nearBounds[k];
          const float x0 = std::min(reach.x, b.x), y0 = std::min(reach.y, b.y);
          const float x1 = std::max(reach.x + reach.w, b.x + b.w),
                      y1 = std::max(reach.y + reach.h, b.y + b.h);
          // Grown to take in each coast, since the culler would otherwise hide a coast as soon as
          // its tile's cell left the view.
          reach = {x0, y0, x1 - x0, y1 - y0};
        }
        Culler->Tiles.push_back({tile, reach});
      }
  }

  // The routes: land routes are the roads, sea lanes fainter.
  SceneObject* routes = scene_->Create("Routes");
  std::set<std::pair<const Location*, const Location*>> drawn;
  auto add = [&](const Location* a, const Location* b, bool seaRoute) {
    if (!a || !b || a == b) return;
    // The two places are ordered by address, so A to B and B to A are one key and a route listed
    // at both ends is drawn once. The first to add a pair decides its kind; within one place, land
    // routes come before sea routes.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    if (!drawn.insert(key).second) return;
    SceneObject* o = routes->AddChild(seaRoute ? "SeaRoute" : "LandRoute");
    // The tag is what lets UpdateMapStyle find this line and give it the road colour in place of
    // the one set below.
    if (!seaRoute) o->Tag = "Road";
    auto* line = o->AddComponent<LineRenderer>();
    const Vector2 pa = PositionOf(*a), pb = PositionOf(*b);
    line->Positions = {{pa.x, pa.y, 0}, {pb.x, pb.y, 0}};
    line->WidthMultiplier = seaRoute ? 0.012f : 0.02f;
    line->StartColor = line->EndColor = STYLES[0].SeaRoute;
    line->SortingOrder = seaRoute ? -50 : -40;
  };
  // Routes leading to a place outside this registry are left out.
  std::set<const Location*> here(lman_->location.begin(), lman_->location.end());
  for (const Location* l : lman_->location) {
    if (!l) continue;
    for (const Location* r : l->LandRoute)
      if (here.count(r)) add(l, r, false);
    for (const Location* r : l->SeaRoute)
      if (here.count(r)) add(l, r, true);
    for (const Location* r : l->TempSeaRoutes)
      if (here.count(r)) add(l, r, true);
  }
  // Sea lanes take the current background's colour here, while roads get theirs in the call below.
  // A shaded style such as 4 is first reduced to its background, 1.
  for (const auto& c : routes->Children())
    if (c->Name == "SeaRoute")
      if (auto* line = c->GetComponent<LineRenderer>())
        line->StartColor = line->EndColor = MapStyleColours(MapManager::MAP_STYLE % 3).SeaRoute;
  // Comes last, because the roads it colours and the tiles beneath the chosen background have to
  // exist first.
  Manager->UpdateMapStyle();
}

}  // namespace ironstrait

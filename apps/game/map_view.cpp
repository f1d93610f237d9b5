/*
 * Builds the map as scene objects in slices, so that a caller can show progress between calls.
 * Each call of Step runs one stage: camera framing, land, routes, a batch of markers, or names.
 * Framing has to come first, because it creates the root object and works out the view, the world
 * size of a pixel and the marker size that the later stages read. Sizes are chosen in screen
 * pixels and turned into world units once, for the screen given to the constructor. What lies over
 * what is set by SortingOrder, from the land at -100 up to the names at 30.
 */
#include "map_view.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/layers.h"
#include "world/location.h"
#include "world/map_file.h"
#include "world/nations.h"

namespace ironstrait {

namespace {

// Bounds how many marker objects one Step creates: 130 places take three steps, of 60, 60 and 10.
constexpr size_t MARKERS_PER_STEP = 60;
constexpr int LAND_TEXELS = 2048;  // the land picture's longer side

// A ring of the land outlines in world units.
using Ring = std::vector<Vector2>;

// A ring is a flat array of longitude, latitude pairs in tenths of a degree, so 1234 reads as
// 123.4. A missing or malformed file is logged and gives no rings, which leaves a map without land
// rather than a failed build.
std::vector<Ring> ReadLand(const std::string& file, double centralLongitude) {
  std::vector<Ring> rings;
  const std::optional<std::string> text = Files::ReadAllText(file);
  if (!text) {
    Log::Error("Map: land outlines not found: " + file);
    return rings;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the is_object test
  // below rejects.
  const Json doc = Json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("rings") || !doc["rings"].is_array()) {
    Log::Error("Map: land outlines unreadable: " + file);
    return rings;
  }
  for (const Json& r : doc["rings"]) {
    // Fewer than three points enclose nothing, and an odd count leaves a longitude without its
    // latitude.
    if (!r.is_array() || r.size() < 6 || r.size() % 2 != 0) continue;
    Ring ring;
    // Set by a value that is not a number as well as by a point past the rim; either one drops the
    // whole ring, not just the point.
    bool behind = false;
    for (size_t i = 0; i + 1 < r.size(); i += 2) {
      if (!r[i].is_number() || !r[i + 1].is_number()) {
        behind = true;
        break;
      }
      const double lon = r[i].get<double>() / 10.0, lat = r[i + 1].get<double>() / 10.0;
      const Vector3 p = MapFile::Project(lat, lon, centralLongitude);
      // Beyond the globe's rim the projection folds back over the map: leave such rings out.
      if (p.z > 6371.0f / 650.0f) behind = true;
      ring.push_back({p.x, p.y});
    }
    if (!behind) rings.push_back(std::move(ring));
  }
  return rings;
}

// Expects at least one point, which ReadLand ensures. An empty ring would give a negative width
// and height.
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

// Strict comparisons: boxes that only share an edge do not overlap, so a box ending at x = 2 is
// clear of one starting there.
bool Overlaps(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Even-odd scanline fill of the rings into `image`, which covers `area`; four samples a
// row smooth the coast's steps.
void FillLand(const std::vector<const Ring*>& rings, const RectF& area, PixelImage& image,
              Rgba8 land) {
  const int w = image.Width(), h = image.Height();
  // End points in pixels of the image, with row 0 at the lowest y of the area.
  struct Edge {
    float x0, y0, x1, y1;
  };
  std::vector<std::vector<Edge>> byRow(static_cast<size_t>(h));
  const float sx = static_cast<float>(w) / area.w, sy = static_cast<float>(h) / area.h;
  for (const Ring* ring : rings) {
    for (size_t i = 0; i < ring->size(); i++) {
      // The modulo joins the last point to the first, so a ring need not repeat its start.
      const Vector2 a = (*ring)[i], b = (*ring)[(i + 1) % ring->size()];
      const Edge e{(a.x - area.x) * sx, (a.y - area.y) * sy, (b.x - area.x) * sx,
                   (b.y - area.y) * sy};
      // A level edge crosses no sample line, so the fill loses nothing without it.
      if (e.y0 == e.y1) continue;
      // An edge from y 2.3 to 5.6 is listed under rows 2 to 6; a row too many is harmless, as the
      // crossing test below rejects it. Edges left or right of the image must stay in, since the
      // even-odd pairing counts their crossings too.
      const int r0 = std::max(0, static_cast<int>(std::floor(std::min(e.y0, e.y1))));
      const int r1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(e.y0, e.y1))));
      for (int r = r0; r <= r1; r++) byRow[static_cast<size_t>(r)].push_back(e);
    }
  }
  std::vector<float> coverage(static_cast<size_t>(w));
  std::vector<float> xs;
  constexpr int SAMPLES = 4;
  for (int row = 0; row < h; row++) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    for (int s = 0; s < SAMPLES; s++) {
      // The samples of row 10 lie at 10.125, 10.375, 10.625 and 10.875.
      const float y = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / SAMPLES;
      xs.clear();
      for (const Edge& e : byRow[static_cast<size_t>(row)]) {
        // Half-open test: where a line passes exactly through a corner, only one of the two edges
        // meeting there counts. Counting both, or neither, would break the pairs and spill land
        // along the row.
        if ((y < e.y0) == (y < e.y1)) continue;
        xs.push_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
      }
      std::sort(xs.begin(), xs.end());
      // Land lies between the first and second crossing, the third and fourth, and so on.
      // Crossings of all rings share the list, so a ring inside another cuts a hole.
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const float a = std::clamp(xs[k], 0.0f, static_cast<float>(w));
        const float b = std::clamp(xs[k + 1], 0.0f, static_cast<float>(w));
        for (int x = static_cast<int>(a); x < w && static_cast<float>(x) < b; x++) {
          const float lo = std::max(a, static_cast<float>(x)),
                      hi = std::min(b, static_cast<float>(x + 1));
          // A span from 2.25 to 4.5 adds 0.1875 to pixel 2, 0.25 to pixel 3 and 0.125 to pixel 4.
          coverage[static_cast<size_t>(x)] += std::max(0.0f, hi - lo) / SAMPLES;
        }
      }
    }
    for (int x = 0; x < w; x++) {
      const float c = std::min(1.0f, coverage[static_cast<size_t>(x)]);
      if (c <= 0) continue;
      Rgba8 p = land;
      // Coverage goes into alpha alone: a half-covered pixel of opaque land gets 128. Pixels with
      // no coverage are not written.
      p.a = static_cast<uint8_t>(std::lround(c * static_cast<float>(land.a)));
      image.SetPixel(x, row, p);
    }
  }
  image.Apply();
}

// The order matters: ocean wins over nationality, and a neutral nation over its Team. Any team
// other than 0 gets the ALLIES colour.
Colour TeamColour(const Location& l) {
  if (l.Ocean) return MapPalette::OCEAN_AREA;
  if (Nations::GetDiplomaticStatus(l.Nationality) == Nations::DIPLOMACY_NEUTRAL)
    return MapPalette::NEUTRAL;
  return l.Team == 0 ? MapPalette::AXIS : MapPalette::ALLIES;
}

// A location without an owner counts as lying at the origin.
Vector2 PositionOf(const Location& l) {
  const Vector3 p = l.Owner() ? l.Owner()->WorldPosition() : Vector3{};
  return {p.x, p.y};
}

}  // namespace

MapViewBuilder::MapViewBuilder(Scene& scene, std::vector<Location*> places, double centralLongitude,
                               Vector2i screen, float pixelDensity, Measure measure,
                               std::string landFile)
    : scene_(scene),
      places_(std::move(places)),
      centralLongitude_(centralLongitude),
      screen_(screen),
      density_(std::max(1.0f, pixelDensity)),
      measure_(std::move(measure)),
      landFile_(std::move(landFile)) {
  // The stages dereference places without a check, so null entries must go here.
  std::erase(places_, nullptr);
}

// Returns the share done, reaching 1 with the names. With 130 places the total is 7: steps 0 to 2
// are framing, land and routes, 3 to 5 markers, 6 names. With no places the names follow the
// routes directly. Calls after the end build nothing and return 1 again.
float MapViewBuilder::Step() {
  const size_t markerSteps = (places_.size() + MARKERS_PER_STEP - 1) / MARKERS_PER_STEP;
  const int total = 4 + static_cast<int>(markerSteps);
  if (step_ == 0) {
    Frame();
  } else if (step_ == 1) {
    Land();
  } else if (step_ == 2) {
    Routes();
  } else if (step_ < 3 + static_cast<int>(markerSteps)) {
    const size_t from = markersDone_;
    markersDone_ = std::min(places_.size(), from + MARKERS_PER_STEP);
    Markers(from, markersDone_);
  } else if (step_ == total - 1) {
    Labels();
  }
  step_ = std::min(step_ + 1, total);
  return static_cast<float>(step_) / static_cast<float>(total);
}

void MapViewBuilder::Frame() {
  root_ = scene_.Create("Map");
  root_->Layer = Layers::MAP;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Location* l : places_) {
    const Vector2 p = PositionOf(*l);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Without places the bounds are still inside out; a 2 by 2 box round the origin stands in.
  if (places_.empty()) x0 = y0 = -1, x1 = y1 = 1;
  const float aspect =
      screen_.y > 0 ? static_cast<float>(screen_.x) / static_cast<float>(screen_.y) : 1;
  // Room round the places for their markers and names.
  const float w = std::max(x1 - x0, 0.5f), h = std::max(y1 - y0, 0.5f);
  // Half the view's height, from whichever side is tighter. Places 4 wide and 2 high on a 16:9
  // screen need max(1, 1.125), which the margin makes about 1.44.
  const float half = std::max(h / 2, w / 2 / aspect) * 1.15f + 0.15f;
  SceneObject* cam = scene_.Create("MapCamera");
  cam->LocalPosition = {(x0 + x1) / 2, (y0 + y1) / 2, 0};
  camera_ = cam->AddComponent<Camera>();
  camera_->OrthographicSize = half;
  camera_->BackgroundColor = MapPalette::OCEAN;
  // An object left on another layer is outside this mask, so the objects built below set their
  // Layer to MAP.
  camera_->CullingMask = Layers::Bit(Layers::MAP);
  view_ = {cam->LocalPosition.x - half * aspect, cam->LocalPosition.y - half, 2 * half * aspect,
           2 * half};
  unitsPerPixel_ = camera_->WorldUnitsPerPixel(screen_);
  // Markers about 4 mm across on a 160-dpi phone, scaled for dense screens.
  markerSize_ = 24.0f * density_ * unitsPerPixel_;
}

void MapViewBuilder::Land() {
  // The land covers more than the first view, so panning and resizing keep a coast.
  const RectF area{view_.x - view_.w * 0.5f, view_.y - view_.h * 0.5f, view_.w * 2, view_.h * 2};
  const std::vector<Ring> rings = ReadLand(landFile_, centralLongitude_);
  // Points into `rings`, which must stay unchanged until the coasts are made.
  std::vector<const Ring*> near;
  for (const Ring& r : rings)
    if (Overlaps(Bounds(r), area)) near.push_back(&r);

  SceneObject* land = root_->AddChild("Land");
  land->Layer = Layers::MAP;
  land->LocalPosition = {area.x + area.w / 2, area.y + area.h / 2, 0};
  auto* tex = land->AddComponent<TextureRenderer>();
  const float longer = std::max(area.w, area.h);
  // The picture keeps the shape of the area: 2048 by 1152 for a 16:9 view.
  const int tw = std::max(1, static_cast<int>(std::lround(LAND_TEXELS * area.w / longer)));
  const int th = std::max(1, static_cast<int>(std::lround(LAND_TEXELS * area.h / longer)));
  tex->Texture = std::make_shared<PixelImage>(tw, th);
  tex->Size = {area.w, area.h};
  tex->SortingOrder = -100;
  FillLand(near, area, *tex->Texture, ToRgba8(MapPalette::LAND));

  // Crisp coasts over the filled land, one line per ring in reach.
  const float coastWidth = 1.3f * density_ * unitsPerPixel_;
  for (size_t i = 0; i < near.size(); i++) {
    SceneObject* c = land->AddChild("Coast");
    c->Layer = Layers::MAP;
    auto* line = c->AddComponent<LineRenderer>();
    line->Loop = true;
    line->WidthMultiplier = coastWidth;
    line->StartColor = line->EndColor = MapPalette::COAST;
    line->SortingOrder = -90;
    line->Positions.reserve(near[i]->size());
    for (const Vector2& p : *near[i]) line->Positions.push_back({p.x, p.y, 0});
  }
}

void MapViewBuilder::Routes() {
  SceneObject* routes = root_->AddChild("Routes");
  routes->Layer = Layers::MAP;
  std::set<std::pair<const Location*, const Location*>> drawn;
  auto add = [&](const Location* a, const Location* b, bool sea) {
    if (!a || !b || a == b) return;
    // Ordering the pair by address makes A to B and B to A one key. The kind of route is not in
    // the key, so a pair joined by both land and sea gets the line met first.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    if (!drawn.insert(key).second) return;
    SceneObject* o = routes->AddChild(sea ? "SeaRoute" : "LandRoute");
    o->Layer = Layers::MAP;
    auto* line = o->AddComponent<LineRenderer>();
    const Vector2 pa = PositionOf(*a), pb = PositionOf(*b);
    line->Positions = {{pa.x, pa.y, 0}, {pb.x, pb.y, 0}};
    line->WidthMultiplier = (sea ? 1.4f : 2.2f) * density_ * unitsPerPixel_;
    line->StartColor = line->EndColor = sea ? MapPalette::SEA_ROUTE : MapPalette::LAND_ROUTE;
    line->SortingOrder = sea ? -50 : -40;
  };
  // Routes leading to a location that is not among the places are left out.
  std::set<const Location*> here(places_.begin(), places_.end());
  for (const Location* l : places_) {
    for (const Location* r : l->LandRoute)
      if (here.count(r)) add(l, r, false);
    for (const Location* r : l->SeaRoute)
      if (here.count(r)) add(l, r, true);
    for (const Location* r : l->TempSeaRoutes)
      if (here.count(r)) add(l, r, true);
  }
}

void MapViewBuilder::Markers(size_t from, size_t to) {
  for (size_t i = from; i < to; i++) {
    const Location& l = *places_[i];
    SceneObject* m = root_->AddChild(l.Name.empty() && l.Owner() ? l.Owner()->Name : l.Name);
    m->Layer = Layers::MAP;
    const Vector2 p = PositionOf(l);
    m->LocalPosition = {p.x, p.y, 0};
    auto* s = m->AddComponent<SpriteRenderer>();
    s->Sprite = l.Ocean                                 ? "markers/ocean"
                : l.SupplyType == Location::SUPPLY_PORT ? "markers/port"
                                                        : "markers/base";
    const float size = l.Ocean ? markerSize_ * 0.8f : markerSize_;
    s->Size = {size, size};
    s->Color = TeamColour(l);
    s->SortingOrder = l.Ocean ? 10 : 20;
  }
}

void MapViewBuilder::Labels() {
  // Names go below their marker, or above, right or left when that place is taken; the
  // first that overlaps no marker and no earlier name wins (the last resort: below).
  const float px = 16.0f * density_;
  // The marker reaches 0.5 of its size from the centre, so 0.55 keeps a name clear of its own
  // marker's box.
  const float gap = markerSize_ * 0.55f;
  // Starts with the boxes of all markers, so a name also avoids places that come later in the
  // list. Earlier places choose first.
  std::vector<RectF> taken;
  for (const Location* l : places_) {
    const Vector2 p = PositionOf(*l);
    const float r = markerSize_ / 2;
    taken.push_back({p.x - r, p.y - r, 2 * r, 2 * r});
  }
  for (const Location* l : places_) {
    const std::string name = l->Name.empty() && l->Owner() ? l->Owner()->Name : l->Name;
    if (name.empty()) continue;
    // The measured size is in pixels, while the boxes are in world units.
    const Vector2 size = measure_(name, px) * unitsPerPixel_;
    const Vector2 p = PositionOf(*l);
    struct Try {
      TextAnchor anchor;
      Vector2 at;
      RectF box;
    };
    // `at` is where the anchored side of the text goes, and `box` the area it then covers: a Top
    // anchor hangs the name below `at`. The order of the entries is the order of preference.
    const Try tries[] = {
        {TextAnchor::Top, {p.x, p.y - gap}, {p.x - size.x / 2, p.y - gap - size.y, size.x, size.y}},
        {TextAnchor::Bottom, {p.x, p.y + gap}, {p.x - size.x / 2, p.y + gap, size.x, size.y}},
        {TextAnchor::Left, {p.x + gap, p.y}, {p.x + gap, p.y - size.y / 2, size.x, size.y}},
        {TextAnchor::Right,
         {p.x - gap, p.y},
         {p.x - gap - size.x, p.y - size.y / 2, size.x, size.y}},
    };
    const Try* chosen = &tries[0];
    for (const Try& t : tries) {
      bool clear = true;
      for (const RectF& r : taken)
        if (Overlaps(r, t.box)) {
          clear = false;
          break;
        }
      if (clear) {
        chosen = &t;
        break;
      }
    }
    taken.push_back(chosen->box);
    SceneObject* o = root_->AddChild(name + " label");
    o->Layer = Layers::MAP;
    o->LocalPosition = {chosen->at.x, chosen->at.y, 0};
    auto* label = o->AddComponent<TextLabel>();
    label->Text = name;
    label->FontSize = px * unitsPerPixel_;
    label->Anchor = chosen->anchor;
    label->Color = MapPalette::LABEL;
    label->Outline = true;
    label->OutlineColor = MapPalette::LABEL_RIM;
    label->SortingOrder = 30;
  }
}

}  // namespace ironstrait

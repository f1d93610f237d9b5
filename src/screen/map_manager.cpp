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

constexpr int LAND_TEXELS = 2048;  // the land picture's longer side
constexpr int TILES = 8;           // the land picture in 8 x 8 tiles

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

Vector2 PositionOf(const Location& l) {
  const SceneObject* o = l.TransformCached ? l.TransformCached : l.Owner();
  const Vector3 p = o ? o->WorldPosition() : Vector3{};
  return {p.x, p.y};
}

std::vector<Ring> ReadLand(const std::string& file, double centralLongitude) {
  std::vector<Ring> rings;
  const std::optional<std::string> text = Files::ReadAllText(file);
  if (!text) {
    Log::Error("Map: land outlines not found: " + file);
    return rings;
  }
  const Json doc = Json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("rings") || !doc["rings"].is_array()) {
    Log::Error("Map: land outlines unreadable: " + file);
    return rings;
  }
  for (const Json& r : doc["rings"]) {
    if (!r.is_array() || r.size() < 6 || r.size() % 2 != 0) continue;
    Ring ring;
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
  std::vector<std::vector<Edge>> byRow(static_cast<size_t>(h));
  const float sx = static_cast<float>(w) / area.w, sy = static_cast<float>(h) / area.h;
  for (const Ring* ring : rings) {
    for (size_t i = 0; i < ring->size(); i++) {
      const Vector2 a = (*ring)[i], b = (*ring)[(i + 1) % ring->size()];
      const Edge e{(a.x - area.x) * sx, (a.y - area.y) * sy, (b.x - area.x) * sx,
                   (b.y - area.y) * sy};
      if (e.y0 == e.y1) continue;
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
      const float y = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / SAMPLES;
      xs.clear();
      for (const Edge& e : byRow[static_cast<size_t>(row)]) {
        if ((y < e.y0) == (y < e.y1)) continue;
        xs.push_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const float a = std::clamp(xs[k], 0.0f, static_cast<float>(w));
        const float b = std::clamp(xs[k + 1], 0.0f, static_cast<float>(w));
        for (int x = static_cast<int>(a); x < w && static_cast<float>(x) < b; x++) {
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

const MapStylePalette& MapStyleColours(int background) {
  return STYLES[std::clamp(background, 0, 2)];
}

// --- MapManager ---------------------------------------------------------------------------

std::unique_ptr<Component> MapManager::Clone() const { return std::make_unique<MapManager>(*this); }

void MapManager::Start() {
  UpdateMapStyle();
  if (FrontlineShading && FrontlineShading->Owner())
    FrontlineShading->Owner()->SetActive(MAP_STYLE > 2);
}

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

void MapTileCuller::LateUpdate() {
  if (!MapCamera || !CameraControl || !MapCamera->Owner()) return;
  const Vector2i screen = CameraControl->ScreenSize;
  const RectF px = MapCamera->PixelRect(screen);
  const Vector2 a = MapCamera->ScreenToWorldPoint({px.x, px.y + px.h}, screen);
  const Vector2 b = MapCamera->ScreenToWorldPoint({px.x + px.w, px.y}, screen);
  const RectF view{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                   std::fabs(b.y - a.y)};
  for (const Tile& t : Tiles) t.object->SetActive(Overlaps(t.bounds, view));
}

void MapMarkerCuller::LateUpdate() {
  if (!MapCamera || !CameraControl || !lman || !MapCamera->Owner()) return;
  const Vector2i screen = CameraControl->ScreenSize;
  const RectF px = MapCamera->PixelRect(screen);
  const Vector2 a = MapCamera->ScreenToWorldPoint({px.x, px.y + px.h}, screen);
  const Vector2 b = MapCamera->ScreenToWorldPoint({px.x + px.w, px.y}, screen);
  const float names = MapLabelLayout::LABEL_SCREEN_SHARE *
                      static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
  const float margin = MARGIN_NAME_HEIGHTS * names * MapCamera->WorldUnitsPerPixel(screen);
  const float x0 = std::min(a.x, b.x) - margin, x1 = std::max(a.x, b.x) + margin;
  const float y0 = std::min(a.y, b.y) - margin, y1 = std::max(a.y, b.y) + margin;
  std::vector<const SceneObject*> culled;
  for (const Location* l : lman->location) {
    SceneObject* m = l ? l->ForceIconObject : nullptr;
    if (!m) continue;
    const bool ours = Culled(m);
    // A marker the game switched off stays off.
    if (!m->ActiveSelf() && !ours) continue;
    const Vector2 p = PositionOf(*l);
    const bool seen = p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    if (seen != m->ActiveSelf()) m->SetActive(seen);
    if (!seen) culled.push_back(m);
  }
  std::sort(culled.begin(), culled.end());
  culled_ = std::move(culled);
}

bool MapMarkerCuller::Culled(const SceneObject* marker) const {
  return std::binary_search(culled_.begin(), culled_.end(), marker);
}

// --- taps ---------------------------------------------------------------------------------

Location* MapTapControl::MarkerAt(Vector2 pixel) const {
  if (!CameraControl || !lman) return nullptr;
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
    if (d <= reach && (!best || d < bestD)) {
      best = l;
      bestD = d;
    }
  }
  return best;
}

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
      onInterface_ = Interface && (Interface->PressTaken(pointer) || Interface->OpenModal());
    } else if (pressed_ && held) {
      if (std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) > TAP_SLOP) dragged_ = true;
    } else if (pressed_ && !held) {
      pressed_ = false;
      if (!dragged_ && !onInterface_)
        if (Location* l = MarkerAt(pressAt_))
          if (auto* m = l->ForceIconObject->GetComponent<LocationMarker>()) m->Tap();
    }
  }
  // The highlight follows the selected base.
  if (Highlight && ui) {
    const Location* selected = ui->SelectedBase;
    if (selected != shown_) {
      shown_ = selected;
      if (Highlight->Owner()) Highlight->Owner()->SetActive(selected != nullptr);
      if (selected) Highlight->SetLocation(selected);
    }
  }
}

// --- building the map ---------------------------------------------------------------------

void GameMap::SetInterface(const EventSystem* events) {
  if (Taps) Taps->Interface = events;
  if (CameraControl) CameraControl->Interface = events;
}

void GameMap::Prepare(Scene& scene, LocationManager& lman) {
  scene_ = &scene;
  lman_ = &lman;
  SceneObject* templates = scene.Create("MapTemplates");
  templates->SetActive(false);
  MarkerTemplate = BuildMarkerTemplate(scene, templates);
  const SceneObject* t = MarkerTemplate;
  lman.PrepareMarker = [t](Location& l) { PrepareMarker(l, t); };

  CameraObject = scene.Create("MapCamera");
  CameraObject->LocalPosition = Vector3{-1, 0, -5};
  MapCamera = CameraObject->AddComponent<Camera>();
  MapCamera->CullingMask = Layers::EVERYTHING;
  MapCamera->BackgroundColor = STYLES[0].Ocean;
  CameraControl = CameraObject->AddComponent<MapCameraController>();
}

void GameMap::Place(Scene& scene, LocationManager& lman, UIManager* ui) {
  scene_ = &scene;
  lman_ = &lman;
  if (MarkerTemplate)
    if (auto* m = MarkerTemplate->GetComponent<LocationMarker>()) m->ui = ui;
  // The markers made before the screen existed learn it now.
  for (Location* l : lman.location)
    if (l && l->ForceIconObject)
      if (auto* m = l->ForceIconObject->GetComponent<LocationMarker>()) m->ui = ui;
  for (Location* l : lman.location)
    if (l && l->PortSymbol)
      if (auto* s = l->PortSymbol->GetComponent<SpriteRenderer>())
        s->Size = {MarkerArt::PORT_SIZE, MarkerArt::PORT_SIZE};

  // The side colours of the force icons, unless the layout gave its own: the Axis and
  // Allied players, then their computer allies in lighter shades.
  if (ui) {
    bool unset = true;
    for (const Colour& c : ui->TeamColour)
      if (!(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1)) unset = false;
    if (unset)
      ui->TeamColour = {Colour{0.86f, 0.24f, 0.2f, 1}, Colour{0.3f, 0.52f, 0.95f, 1},
                        Colour{0.97f, 0.62f, 0.22f, 1}, Colour{0.36f, 0.82f, 0.86f, 1}};
    lman.SetTeamColours(ui->TeamColour);
  }

  // The map reaches a little past its outermost places in every direction.
  float ex = 1, ey = 1;
  for (const Location* l : lman.location) {
    if (!l) continue;
    const Vector2 p = PositionOf(*l);
    ex = std::max(ex, std::fabs(p.x));
    ey = std::max(ey, std::fabs(p.y));
  }
  CameraControl->MapSize = {ex + 1.5f, ey + 1.5f};
  const Vector3 home = lman.GetDefaultCameraPosition();
  const int zoom = lman.GetDefaultCameraZoom();
  CameraObject->LocalPosition = home;
  CameraControl->SetZoomLevel(static_cast<float>(zoom));
  CameraControl->DefaultZoomLevel = static_cast<float>(zoom);
  CameraControl->DefaultPosition = home;
  if (ui) {
    ui->MapCamera.DefaultPosition = home;
    ui->MapCamera.DefaultZoomLevel = static_cast<float>(zoom);
    ui->MapCamera.Position = home;
    ui->MapCamera.SetZoomLevel(static_cast<float>(zoom));
  }

  SceneObject* shading = scene.Create("FrontLineShading");
  Shading = shading->AddComponent<VoronoiRegions>();
  Shading->lman = &lman;
  auto* tex = shading->AddComponent<TextureRenderer>();
  tex->Size = {1, 1};
  tex->SortingOrder = -30;
  shading->SetActive(MapManager::MAP_STYLE > 2);

  SceneObject* map = scene.Create("Map");
  Manager = map->AddComponent<MapManager>();
  Manager->FrontlineShading = Shading;
  for (int i = 0; i < 3; i++) map->AddChild(STYLES[i].Name);

  SceneObject* h = scene.Create("LocationHighlight");
  auto* sprite = h->AddComponent<SpriteRenderer>();
  sprite->Sprite = "markers/selection";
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

void GameMap::SetScreen(Vector2i pixels, bool portrait, const Input* input, bool touch) {
  if (!CameraControl) return;
  CameraControl->ScreenSize = pixels;
  CameraControl->DisplayOrientation = portrait ? MapCameraController::ORIENTATION_PORTRAIT
                                               : MapCameraController::ORIENTATION_LANDSCAPE;
  CameraControl->FrameInput = input;
  CameraControl->UseTouch = touch;
  CameraControl->ScreenScaleFactor =
      std::max(1.0f, static_cast<float>(std::min(pixels.x, pixels.y))) / 1080.0f;
  // The map fills the part of the screen the interface leaves: the upper 60 % in portrait,
  // the left half in landscape.
  if (MapCamera && !ViewportFromLayout)
    MapCamera->Rect = portrait ? RectF{0, 0.4f, 1, 0.6f} : RectF{0, 0, 0.5f, 1};
  if (Taps) Taps->FrameInput = input;
}

void GameMap::BuildLand(const std::string& landFile, double centralLongitude, float pixelDensity) {
  if (!Manager || !lman_) return;
  SceneObject* map = Manager->Owner();
  const float mx = CameraControl->MapSize[0], my = CameraControl->MapSize[1];
  const RectF area{-mx - 1, -my - 1, 2 * mx + 2, 2 * my + 2};
  const std::vector<Ring> rings = ReadLand(landFile, centralLongitude);
  std::vector<const Ring*> near;
  std::vector<RectF> nearBounds;
  for (const Ring& r : rings)
    if (Overlaps(Bounds(r), area)) {
      near.push_back(&r);
      nearBounds.push_back(Bounds(r));
    }
  // One coverage picture of the land, drawn once; each background tints it. It is cut into
  // tiles so a frame draws only the tiles in view.
  const float longer = std::max(area.w, area.h);
  const int tw = std::max(TILES, static_cast<int>(std::lround(LAND_TEXELS * area.w / longer)));
  const int th = std::max(TILES, static_cast<int>(std::lround(LAND_TEXELS * area.h / longer)));
  PixelImage whole(tw, th);
  FillLand(near, area, whole);
  const int cw = tw / TILES, ch = th / TILES;
  const float tileW = area.w / static_cast<float>(TILES),
              tileH = area.h / static_cast<float>(TILES);
  std::vector<std::shared_ptr<PixelImage>> images;
  for (int j = 0; j < TILES; j++)
    for (int i = 0; i < TILES; i++) {
      auto img = std::make_shared<PixelImage>(cw, ch);
      bool any = false;
      for (int y = 0; y < ch; y++)
        for (int x = 0; x < cw; x++) {
          const Rgba8 p = whole.GetPixel(i * cw + x, j * ch + y);
          img->SetPixel(x, y, p);
          any = any || p.a > 0;
        }
      img->Apply();
      images.push_back(any ? img : nullptr);
    }
  // Each coast goes with the tile that holds its middle.
  std::vector<std::vector<size_t>> coastsOf(images.size());
  for (size_t k = 0; k < near.size(); k++) {
    const RectF& b = nearBounds[k];
    const int i = std::clamp(static_cast<int>((b.x + b.w / 2 - area.x) / tileW), 0, TILES - 1);
    const int j = std::clamp(static_cast<int>((b.y + b.h / 2 - area.y) / tileH), 0, TILES - 1);
    coastsOf[static_cast<size_t>(j * TILES + i)].push_back(k);
  }

  SceneObject* cull = scene_->Create("MapCuller");
  Culler = cull->AddComponent<MapTileCuller>();
  Culler->MapCamera = MapCamera;
  Culler->CameraControl = CameraControl;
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
          land->Size = {cell.w, cell.h};
          land->Color = pal.Land;
          land->SortingOrder = -100;
        }
        for (size_t k : coastsOf[t]) {
          auto* line = tile->AddChild("Coast")->AddComponent<LineRenderer>();
          line->Loop = true;
          line->WidthMultiplier = coastWidth;
          line->StartColor = line->EndColor = pal.Coast;
          line->SortingOrder = -90;
          line->Positions.reserve(near[k]->size());
          for (const Vector2& p : *near[k]) line->Positions.push_back({p.x, p.y, 0});
          const RectF& b = nearBounds[k];
          const float x0 = std::min(reach.x, b.x), y0 = std::min(reach.y, b.y);
          const float x1 = std::max(reach.x + reach.w, b.x + b.w),
                      y1 = std::max(reach.y + reach.h, b.y + b.h);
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
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    if (!drawn.insert(key).second) return;
    SceneObject* o = routes->AddChild(seaRoute ? "SeaRoute" : "LandRoute");
    if (!seaRoute) o->Tag = "Road";
    auto* line = o->AddComponent<LineRenderer>();
    const Vector2 pa = PositionOf(*a), pb = PositionOf(*b);
    line->Positions = {{pa.x, pa.y, 0}, {pb.x, pb.y, 0}};
    line->WidthMultiplier = seaRoute ? 0.012f : 0.02f;
    line->StartColor = line->EndColor = STYLES[0].SeaRoute;
    line->SortingOrder = seaRoute ? -50 : -40;
  };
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
  for (const auto& c : routes->Children())
    if (c->Name == "SeaRoute")
      if (auto* line = c->GetComponent<LineRenderer>())
        line->StartColor = line->EndColor = MapStyleColours(MapManager::MAP_STYLE % 3).SeaRoute;
  Manager->UpdateMapStyle();
}

}  // namespace ironstrait

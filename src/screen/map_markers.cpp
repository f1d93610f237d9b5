/*
 * Builds the map's location markers, refreshes what they show and decides which place names fit on
 * screen. BuildMarkerTemplate lays out the shared marker, and PrepareMarker hands it with its
 * pictures to one location. RefreshMapMarkers then tallies the units at each place and pushes the
 * results into the locations. Separately, MapLabelLayout checks in LateUpdate whether the zoom,
 * registry or label states have changed, places the names again if so, and fades each towards
 * shown or hidden. The name's template size must stay untouched, because the layout overwrites the
 * font size on the live labels.
 */
#include "screen/map_markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/game_logic.h"
#include "platform/render/components.h"
#include "platform/scene_components.h"
#include "platform/ui/widgets.h"
#include "screen/front_line_shading.h"
#include "screen/map_camera.h"
#include "screen/map_manager.h"
#include "screen/ui_manager.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

// --- the tap ------------------------------------------------------------------------------

Location* LocationMarker::OwnerLocation() const {
  // The marker must be a direct child of the object that carries the Location; a marker without a
  // parent, like one under another kind of object, yields null.
  SceneObject* o = Owner();
  return o && o->Parent() ? o->Parent()->GetComponent<Location>() : nullptr;
}

// With a UIManager set the tap selects the base there and missionEditor is never called; the
// callback serves only when ui is null. Either one may be handed a null location, so both have to
// cope with it.
void LocationMarker::Tap() {
  Location* l = OwnerLocation();
  if (ui)
    ui->SelectBase(l);
  else if (missionEditor)
    missionEditor(l);
}

// --- the template -------------------------------------------------------------------------

namespace {

constexpr float ICON = 1.5f;     // team icon picture, before the size scale of 0.07 .. 0.18
constexpr float FORCE = 0.095f;  // each side's army, air and ship icons
constexpr float COLUMN = 0.15f;  // the sides' icon columns left and right of the base
constexpr float ROW = 0.1f;

// Adds a square sprite as a child at a local offset. A higher order is drawn over a lower one,
// which is how the damage (21) ends up over the team icon (20).
SpriteRenderer* Sprite(SceneObject* parent, const std::string& name, const std::string& picture,
                       Vector2 at, float size, int order) {
  SceneObject* o = parent->AddChild(name);
  o->LocalPosition = Vector3{at.x, at.y, 0};
  auto* s = o->AddComponent<SpriteRenderer>();
  s->Sprite = picture;
  s->Size = {size, size};
  s->SortingOrder = order;
  return s;
}

TextLabel* Text(SceneObject* parent, const std::string& name, Vector2 at, float size,
                TextAnchor anchor, int order) {
  SceneObject* o = parent->AddChild(name);
  o->LocalPosition = Vector3{at.x, at.y, 0};
  auto* t = o->AddComponent<TextLabel>();
  t->FontSize = size;
  t->Anchor = anchor;
  t->Outline = true;
  t->OutlineColor = Colour{0.08f, 0.1f, 0.14f, 0.85f};
  t->Color = Colour{1, 1, 1, 1};
  t->SortingOrder = order;
  return t;
}

}  // namespace

// The child names matter: TemplateSize looks up "Label" to learn the name's intended size. With
// ROW 0.1 the army, air and ship icons sit at heights 0.05, -0.05 and -0.15. An army icon's top
// edge is at 0.05 + 0.095 / 2 = 0.0975, so the strength text, anchored by its bottom at 0.105,
// just clears it.
SceneObject* BuildMarkerTemplate(Scene& scene, SceneObject* parent) {
  SceneObject* m = scene.Create("LocationMarker", parent);
  m->AddComponent<LocationMarker>();
  // Under the base: its name; in the middle: the team icon with its damage over it; to the
  // left the Allied forces, to the right the Axis forces, each column topped by the land
  // forces' strength marks; the objective flags above.
  Text(m, "Label", {0, -0.13f}, 0.075f, TextAnchor::Top, 40)->Bold = true;
  SceneObject* icons = m->AddChild("Icon");
  Sprite(icons, "Axis", MarkerArt::AXIS_ICON, {}, ICON, 20);
  Sprite(icons, "Allied", MarkerArt::ALLIED_ICON, {}, ICON, 20);
  Sprite(icons, "Ocean", MarkerArt::OCEAN_ICON, {}, 1.0f, 10);
  Sprite(m, "Damage", "markers/damage_0", {}, ICON, 21);
  Sprite(m, "AlliedObjective", MarkerArt::ALLIED_OBJECTIVE, {-0.035f, 0.11f}, 0.075f, 27);
  Sprite(m, "AxisObjective", MarkerArt::AXIS_OBJECTIVE, {0.035f, 0.11f}, 0.075f, 27);
  Sprite(m, "AlliedArmy", MarkerArt::ARMY, {-COLUMN, ROW * 0.5f}, FORCE, 25);
  Sprite(m, "JapaneseArmy", MarkerArt::ARMY, {COLUMN, ROW * 0.5f}, FORCE, 25);
  Sprite(m, "AlliedAir", MarkerArt::AIR, {-COLUMN, -ROW * 0.5f}, FORCE, 25);
  Sprite(m, "JapaneseAir", MarkerArt::AIR, {COLUMN, -ROW * 0.5f}, FORCE, 25);
  Sprite(m, "AlliedShip", MarkerArt::SHIP, {-COLUMN, -ROW * 1.5f}, FORCE, 25);
  Sprite(m, "JapaneseShip", MarkerArt::SHIP, {COLUMN, -ROW * 1.5f}, FORCE, 25);
  Text(m, "AlliedForceStrength", {-COLUMN, ROW * 1.05f}, 0.06f, TextAnchor::Bottom, 41);
  Text(m, "AxisForceStrength", {COLUMN, ROW * 1.05f}, 0.06f, TextAnchor::Bottom, 41);
  Sprite(m, "Neutral", MarkerArt::NEUTRAL, {}, 0.26f, 19);
  // The supply overlays share the army icons' place and size, one sorting step higher, so they
  // cover the icon exactly; move one and the other must follow.
  Sprite(m, "AlliedSupplyOverlay", "", {-COLUMN, ROW * 0.5f}, FORCE, 26);
  Sprite(m, "JapaneseSupplyOverlay", "", {COLUMN, ROW * 0.5f}, FORCE, 26);
  return m;
}

// May be run again on the same location: the damage list is emptied first and an existing port
// symbol is reused. The location keeps a bare pointer to the template, which TemplateSize follows
// later, so the template must outlive that use.
void PrepareMarker(Location& l, const SceneObject* markerTemplate) {
  l.ForceIconTemplate = markerTemplate;
  l.ArmySprite = MarkerArt::ARMY;
  l.AlliedUnknownSprite = MarkerArt::ALLIED_UNKNOWN;
  l.AxisUnknownSprite = MarkerArt::AXIS_UNKNOWN;
  l.LowSupplySprite = MarkerArt::LOW_SUPPLY;
  l.NoSupplySprite = MarkerArt::NO_SUPPLY;
  l.PortSprite = MarkerArt::PORT;
  l.SourceSprite = MarkerArt::SOURCE;
  l.DamageSprites.clear();
  for (int i = 0; i < MarkerArt::DAMAGE_STAGES; i++)
    l.DamageSprites.push_back("markers/damage_" + std::to_string(i));
  // The port or source symbol, which the location makes on demand, is drawn at marker
  // scale from the start, however late the location is readied.
  if (SceneObject* self = l.Owner()) {
    SceneObject* port = self->FindChild("PortSymbol");
    if (!port) {
      port = self->AddChild("PortSymbol");
      port->LocalPosition = Vector3{0, 0, 0};
      port->AddComponent<SpriteRenderer>()->SortingOrder = 20000;
    }
    if (auto* s = port->GetComponent<SpriteRenderer>())
      s->Size = {MarkerArt::PORT_SIZE, MarkerArt::PORT_SIZE};
  }
}

// --- the names on the map ----------------------------------------------------------------

namespace {

// Glyph cells run a little taller than the font size; the outline adds a rim each side.
constexpr float LINE = 1.18f;
// Room kept clear round a name, as shares of its height, so neighbours never touch.
constexpr float GAP_X = 0.12f, GAP_Y = 0.03f;

// Smoothstep for t from 0 to 1: flat at both ends, with 0, 0.5 and 1 mapped to themselves. For
// example 0.25 gives 0.0625 * 2.5 = 0.156.
float Ease(float t) { return t * t * (3 - 2 * t); }

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x =
// 50 and another starting at 50 can both stay.
bool Overlap(const MapLabelLayout::Box& a, const MapLabelLayout::Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Asks for each flag's own switch and not its state in the hierarchy, so a marker switched off by
// the culler still counts as an objective and keeps its priority.
bool IsObjective(const Location& l) {
  return (l.AlliedObjectiveObject && l.AlliedObjectiveObject->ActiveSelf()) ||
         (l.JapaneseObjectiveObject && l.JapaneseObjectiveObject->ActiveSelf());
}

// The size the marker template gives its name: the label's own size is ours to change.
float TemplateSize(const Location& l, const TextLabel& label) {
  // Reading the live label instead would feed an enlarged size from an earlier placement back in,
  // and names would not shrink again on zooming in. The label's own size is only the fallback when
  // the template or its "Label" is absent.
  const SceneObject* m = l.ForceIconTemplate;
  const SceneObject* t = m ? m->FindChild("Label") : nullptr;
  const TextLabel* tl = t ? t->GetComponent<TextLabel>() : nullptr;
  return tl ? tl->FontSize : label.FontSize;
}

}  // namespace

// Tells whether a name takes part in the placement. Counting culled markers keeps names from
// reshuffling as places leave and enter the view during a pan. The caller must have checked that
// LabelText is not null.
bool MapLabelLayout::Present(const Location& l) const {
  const SceneObject* label = l.LabelText->Owner();
  if (!label) return false;
  if (label->ActiveInHierarchy()) return true;
  // Out of view, so switched off by the culler: it still holds its room.
  const SceneObject* marker = l.ForceIconObject;
  if (!Culler || !marker || !Culler->Culled(marker)) return false;
  // The marker itself is off because of the culler, so it is left out of the test: everything
  // below it must be switched on, and its parent must be active. Reaching the root without meeting
  // the marker means the label belongs elsewhere.
  for (const SceneObject* o = label; o != marker; o = o->Parent())
    if (!o || !o->ActiveSelf()) return false;
  return !marker->Parent() || marker->Parent()->ActiveInHierarchy();
}

// One byte per registry slot, holding all that can change the placement besides zoom and label
// size: 1 for a name present, 2 for an objective, 4 for a pinned name (selected or under review).
// A selected objective gives 7. Null slots push 0, so the index stays in step with the registry.
std::vector<unsigned char> MapLabelLayout::Signature() const {
  std::vector<unsigned char> sig;
  if (!lman) return sig;
  const Location* selected = ui ? ui->SelectedBase : nullptr;
  const Location* reviewed = nullptr;
  // ReviewIndex is checked against both ends of the registry, since it may be negative or lie past
  // the last place.
  if (ui && ui->mode == UIManager::MODE_REVIEW && ui->ReviewIndex >= 0 &&
      static_cast<size_t>(ui->ReviewIndex) < lman->location.size())
    reviewed = lman->location[static_cast<size_t>(ui->ReviewIndex)];
  sig.reserve(lman->location.size());
  for (const Location* l : lman->location) {
    unsigned char b = 0;
    if (l && l->LabelText && !l->LabelText->Text.empty() && Present(*l)) {
      b = 1;
      if (IsObjective(*l)) b |= 2;
      if (l == selected || l == reviewed) b |= 4;
    }
    sig.push_back(b);
  }
  return sig;
}

// Stores each name's width per unit of font size, so a zoom needs no new measuring. A width of 320
// at the probe size of 100 gives 3.2, which is 44.8 pixels at 14. Known widths are kept until
// UiTextMeasure returns a different object.
void MapLabelLayout::Measure() {
  const TextMeasure& measure = UiTextMeasure();
  const bool again = measuredWith_ != &measure;
  measuredWith_ = &measure;
  for (Entry& e : entries_) {
    if (!e.label || (e.em > 0 && !again)) continue;
    constexpr float PROBE = 100;
    e.em = measure.Width(e.label->Text, PROBE, e.label->Bold) / PROBE;
  }
}

// Greedy placement: names are taken in order of importance, and each is shown only if its box is
// clear of those already shown. Boxes are in pixels counted from the world origin and not from the
// camera, so panning leaves them valid and only a change of scale moves them. With snap the names
// take their final opacity at once instead of fading.
void MapLabelLayout::Layout(float pixelsPerUnit, float labelPixels, bool snap) {
  if (!lman || pixelsPerUnit <= 0) return;
  passes_++;
  lastPixelsPerUnit_ = pixelsPerUnit;
  lastLabelPixels_ = labelPixels;
  signature_ = Signature();
  const size_t n = lman->location.size();
  // Entries follow the registry; a place keeps its fade across placements.
  if (entries_.size() != n) entries_.assign(n, Entry{});
  for (size_t i = 0; i < n; i++) {
    Entry& e = entries_[i];
    Location* l = lman->location[i];
    TextLabel* label = l && (signature_[i] & 1) ? l->LabelText : nullptr;
    // A replaced label is dropped without being touched, as it may no longer exist. Resetting the
    // entry also clears its stored width, so Measure takes the new name's.
    if (e.location != l || e.label != label) {
      // A name new to the map fades in from nothing.
      e = Entry{};
      e.location = l;
      e.label = label;
      e.worldSize = label ? TemplateSize(*l, *label) : 0;
      if (label) label->Color.a = 0;
    }
    e.shown = false;
    e.box = Box{};
  }
  Measure();

  std::vector<size_t> order;
  for (size_t i = 0; i < n; i++)
    if (entries_[i].label) order.push_back(i);
  // Pinned first, then objectives, land before sea, bigger bases, higher value; the
  // registry's order settles the rest, so a placement never depends on the sort.
  std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    const Location& la = *entries_[a].location;
    const Location& lb = *entries_[b].location;
    const int pa = signature_[a] & 4, pb = signature_[b] & 4;
    if (pa != pb) return pa > pb;
    const int oa = signature_[a] & 2, ob = signature_[b] & 2;
    if (oa != ob) return oa > ob;
    if (la.Ocean != lb.Ocean) return !la.Ocean;
    if (la.Size != lb.Size) return la.Size > lb.Size;
    if (la.StrategicValue != lb.StrategicValue) return la.StrategicValue > lb.StrategicValue;
    return a < b;
  });

  // The names placed so far, by the cells of a screen grid their boxes touch.
  const float cell = std::max(8.0f, labelPixels * 4);
  std::unordered_map<long long, std::vector<size_t>> grid;
  auto cellsOf = [cell](const Box& b, auto&& visit) {
    const long long x0 = static_cast<long long>(std::floor(b.x0 / cell));
    const long long x1 = static_cast<long long>(std::floor(b.x1 / cell));
    const long long y0 = static_cast<long long>(std::floor(b.y0 / cell));
    const long long y1 = static_cast<long long>(std::floor(b.y1 / cell));
    // The key packs the row into the upper 32 bits and the column into the lower. Without the mask
    // a negative column would set the upper bits too and garble the row.
    for (long long y = y0; y <= y1; y++)
      for (long long x = x0; x <= x1; x++) visit((y << 32) ^ (x & 0xffffffffLL));
  };
  for (size_t i : order) {
    Entry& e = entries_[i];
    TextLabel& t = *e.label;
    // A name grows with the map but never falls below labelPixels. At 100 pixels per unit a world
    // size of 0.075 would be 7.5 pixels; with labelPixels at 14 it becomes 14, and the font size
    // is set to 0.14 world units.
    const float px = std::max(e.worldSize * pixelsPerUnit, labelPixels);
    t.FontSize = px / pixelsPerUnit;
    const Vector3 at = t.Owner()->WorldPosition();
    const float cx = at.x * pixelsPerUnit, cy = at.y * pixelsPerUnit;
    // The second term is room for the outline on both sides, at least one pixel each. A name of
    // width 3 at 14 pixels takes 42 + 2 = 44 by 16.52.
    const float w = e.em * px + 2 * std::max(1.0f, px / 14), h = LINE * px;
    // The anchor is the point of the text set at the label's position (screen terms: Top
    // hangs the text below it).
    float x0 = cx - w / 2, y1 = cy + h / 2;
    switch (t.Anchor) {
      case TextAnchor::TopLeft:
      case TextAnchor::Left:
      case TextAnchor::BottomLeft:
        x0 = cx;
        break;
      case TextAnchor::TopRight:
      case TextAnchor::Right:
      case TextAnchor::BottomRight:
        x0 = cx - w;
        break;
      default:
        break;
    }
    switch (t.Anchor) {
      case TextAnchor::TopLeft:
      case TextAnchor::Top:
      case TextAnchor::TopRight:
        y1 = cy;
        break;
      case TextAnchor::BottomLeft:
      case TextAnchor::Bottom:
      case TextAnchor::BottomRight:
        y1 = cy + h;
        break;
      default:
        break;
    }
    const float gx = GAP_X * px, gy = GAP_Y * px;
    e.box = Box{x0 - gx, y1 - h - gy, x0 + w + gx, y1 + gy};
    bool free = true;
    // Pinned names skip the test and are shown whatever they cover, even another pinned name.
    // Being first in the order, they make the rest give way.
    if (!(signature_[i] & 4)) {
      cellsOf(e.box, [&](long long key) {
        if (!free) return;
        auto it = grid.find(key);
        if (it == grid.end()) return;
        for (size_t other : it->second)
          if (Overlap(e.box, entries_[other].box)) {
            free = false;
            return;
          }
      });
    }
    // A hidden name is not entered in the grid, so it blocks nobody and a less important name may
    // still take the space. Its box and font size stay set.
    if (!free) continue;
    e.shown = true;
    cellsOf(e.box, [&](long long key) { grid[key].push_back(i); });
  }
  if (snap)
    for (Entry& e : entries_)
      if (e.label) {
        e.opacity = e.shown ? 1.0f : 0.0f;
        e.label->Color.a = e.opacity;
      }
}

// Runs every frame, but places names anew only when something they depend on has changed. The very
// first placement snaps, so the map does not open with all its names fading in.
void MapLabelLayout::LateUpdate() {
  if (!lman || !MapCamera || !CameraControl) return;
  const Vector2i screen = CameraControl->ScreenSize;
  const float upp = MapCamera->WorldUnitsPerPixel(screen);
  // Written as a negation so that a NaN scale is turned away along with zero and negative ones.
  if (!(upp > 0)) return;
  const float ppu = 1 / upp;
  const float labelPixels =
      LABEL_SCREEN_SHARE * static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
  const bool first = passes_ == 0;
  // This has to come before the fade below, which writes through the label pointers: Stale catches
  // a replaced label and Layout swaps the entry before it is used.
  if (first || ppu != lastPixelsPerUnit_ || labelPixels != lastLabelPixels_ || Stale() ||
      Signature() != signature_)
    Layout(ppu, labelPixels, first);
  // Names ease towards their state; a name already there costs nothing.
  const float step = Scene::FrameDeltaTime() / FADE_SECONDS;
  for (Entry& e : entries_) {
    if (!e.label) continue;
    const float target = e.shown ? 1.0f : 0.0f;
    if (e.opacity == target) continue;
    // Clamping lands the opacity exactly on 0 or 1, which the equality test above relies on to
    // leave finished names alone. The stored value moves linearly; only the colour gets the eased
    // one.
    e.opacity = e.shown ? std::min(1.0f, e.opacity + step) : std::max(0.0f, e.opacity - step);
    e.label->Color.a = Ease(e.opacity);
  }
}

bool MapLabelLayout::Stale() const {
  // A place added, removed or readied again (the editor does all three) brings a new
  // marker: the entries must never reach the old one.
  if (!lman || entries_.size() != lman->location.size()) return true;
  for (size_t i = 0; i < entries_.size(); i++) {
    const Location* l = lman->location[i];
    if (entries_[i].location != l) return true;
    // Entries without a label are not compared here; a name that appears later changes the
    // signature instead.
    if (entries_[i].label && (!l || l->LabelText != entries_[i].label)) return true;
  }
  return false;
}

// Null finds nothing, although an entry for an empty registry slot holds a null location too.
const MapLabelLayout::Entry* MapLabelLayout::Find(const Location* l) const {
  for (const Entry& e : entries_)
    if (e.location == l && l) return &e;
  return nullptr;
}

// Gives the outcome of the last placement, not what is visible yet: it is already true while the
// name is still fading in, and false while it fades out.
bool MapLabelLayout::Shown(const Location* l) const {
  const Entry* e = Find(l);
  return e && e->label && e->shown;
}

float MapLabelLayout::Opacity(const Location* l) const {
  const Entry* e = Find(l);
  return e && e->label ? Ease(e->opacity) : 0.0f;
}

// Hidden names have a box as well, including the clear room round the text, in the pixel units of
// the last placement. An empty box means the place has no name in the layout.
MapLabelLayout::Box MapLabelLayout::LabelBox(const Location* l) const {
  const Entry* e = Find(l);
  return e && e->label ? e->box : Box{};
}

// --- the refresh --------------------------------------------------------------------------

namespace {

// Climbs from the interface to the root of its tree and searches down from there for "Map", so the
// two must hang under the same root. Null when any link is absent.
VoronoiRegions* FindShading(const UIManager& ui) {
  SceneObject* top = ui.Owner();
  while (top && top->Parent()) top = top->Parent();
  if (!top) return nullptr;
  SceneObject* map = top->FindDescendant("Map");
  const MapManager* mm = map ? map->GetComponent<MapManager>() : nullptr;
  return mm ? mm->FrontlineShading : nullptr;
}

}  // namespace

// Recomputes every marker from scratch: one pass over the divisions, squadrons and task forces
// fills the tallies, and one pass over the places applies them. Nothing is carried over from the
// last refresh, so it can be run after any change. Does nothing without a LocationManager.
void RefreshMapMarkers(UIManager& ui) {
  if (!ui.LocMan) return;
  LocationManager& lman = *ui.LocMan;
  const size_t n = lman.location.size();
  // Tallies per team (0 Axis, 1 Allied) and location.
  std::array<std::vector<int>, 2> squadrons, taskForces, supply;
  std::array<std::vector<long long>, 2> strength;
  for (int t = 0; t < 2; t++) {
    squadrons[t].assign(n, 0);
    taskForces[t].assign(n, 0);
    supply[t].assign(n, Location::SUPPLYLEVEL_OK);
    strength[t].assign(n, 0);
  }
  std::vector<int> ownDivisions(n, 0), ownSquadrons(n, 0), ownTaskForces(n, 0);
  // Units whose location is not in the registry get -1 and are skipped, which keeps every tally
  // index within range.
  auto indexOf = [&lman](const Location* l) -> int {
    return lman.InTable(l) ? l->LocationManagerIndex : -1;
  };
  const int player = ui.ActivePlayer;
  if (UnitManager* um = ui.UnitMan) {
    for (const Division* d : um->dvn) {
      if (!d || !d->Exists) continue;
      const int i = indexOf(d->Location);
      if (i < 0) continue;
      const int t = Teams::Slot(d->Team);
      if (Utilities::IsPlayerControlled(d->Nationality, player)) ownDivisions[i]++;
      int& code = supply[t][i];
      // Zero supply sets the code outright, any other value below 2000 only raises it to at least
      // low, and 2000 or more leaves it as it was. One short division is thus enough to mark the
      // whole side at that place.
      if (d->Supply == 0)
        code = Location::SUPPLYLEVEL_NONE;
      else if (d->Supply < 2000)
        code = std::max(code, Location::SUPPLYLEVEL_LOW);
      strength[t][i] += d->Strength;
    }
    for (const Squadron* s : um->sqn) {
      if (!s || !s->Exists) continue;
      const int i = indexOf(s->Location);
      if (i < 0) continue;
      squadrons[Teams::Slot(s->Team)][i]++;
      if (Utilities::IsPlayerControlled(s->Nationality, player)) ownSquadrons[i]++;
    }
    for (const TaskForce* f : um->tf) {
      if (!f || !f->Exists) continue;
      const int i = indexOf(f->Location);
      if (i < 0) continue;
      taskForces[Teams::Slot(f->Team)][i]++;
      if (Utilities::IsPlayerControlled(f->Nationality, player)) ownTaskForces[i]++;
    }
  }
  // Player 1 uses slot 1 and any other value slot 0, so the lookups cannot leave the two-player
  // tables.
  const int p = player == 1 ? 1 : 0;
  const bool wholeTeam = GameLogic::PlayerNation[static_cast<size_t>(p)] == -1;
  const int playerTeam = GameLogic::PlayerTeam[static_cast<size_t>(p)];
  constexpr int AX = Teams::AXIS, AL = Teams::ALLIED;
  // Strengths are summed in 64 bits and capped before narrowing: a total of 2,500,000,000 would
  // not fit an int and becomes 2,000,000,000.
  auto clampStrength = [](long long v) {
    return static_cast<int>(std::min<long long>(v, 2000000000LL));
  };
  for (size_t k = 0; k < n; k++) {
    Location* l = lman.location[k];
    if (!l) continue;
    const int i = static_cast<int>(k);
    // The side's forces that are only a computer ally's are drawn in the ally's colour.
    const int land = wholeTeam || ownDivisions[i] > 0 ? -1 : playerTeam;
    const int air = wholeTeam || ownSquadrons[i] > 0 ? -1 : playerTeam;
    const int sea = wholeTeam || ownTaskForces[i] > 0 ? -1 : playerTeam;
    l->SetLandForcesPresent(clampStrength(strength[AL][k]), clampStrength(strength[AX][k]), land);
    l->SetAirForcesPresent(squadrons[AL][k] > 0, squadrons[AX][k] > 0, air);
    l->SetNavalForcesPresent(taskForces[AL][k] > 0, taskForces[AX][k] > 0, sea);
    // Where the holder's team differs from that of the place's nationality, the war state comes
    // from the occupied nationality instead, and a negative result counts as at war.
    bool inWar = Nations::InWar(l->Nationality);
    if (l->Team != Nations::GetTeam(l->Nationality)) {
      const int o = Nations::GetOccupiedNationality(l->Nationality);
      inWar = Nations::InWar(o) || o < 0;
    }
    const int viewer = Teams::Slot(ui.Team);
    const bool unknown = l->IntelLevel[static_cast<size_t>(viewer)] == 0;
    l->SetupForceIconType(supply[AL][k], supply[AX][k], unknown, ui.Team, inWar);
    l->SetTeamIcon(l->Team);
    // Both flags are cleared on every place before the victory lists below set them again, so a
    // place dropped from the lists loses its flag. Setting them inside this loop could have a
    // later pass wipe them.
    l->SetAlliedObjective(false);
    l->SetAxisObjective(false);
    l->SetupDamageIcon();
  }
  if (ui.Game && ui.Game->victory) {
    // Mandatory and optional objectives get the same flag, and a place listed for both sides shows
    // both. Null list entries are passed over.
    const VictoryCondition& v = *ui.Game->victory;
    for (const auto* list : {&v.AlliedMandatory, &v.AlliedOptional})
      for (Location* l : *list)
        if (l) l->SetAlliedObjective(true);
    for (const auto* list : {&v.AxisMandatory, &v.AxisOptional})
      for (Location* l : *list)
        if (l) l->SetAxisObjective(true);
  }
  if (MapManager::MAP_STYLE > 2)
    if (VoronoiRegions* shading = FindShading(ui)) shading->DisplayVoronoiDiagram();
  ShowGameDate(ui);
}

// Can be called by itself when only the date has moved on. Falls back to English while no culture
// is set, and does nothing without a date text or a game.
void ShowGameDate(UIManager& ui) {
  if (ui.DateText && ui.Game)
    ui.DateText->text =
        ui.Game->date.ToLongString(LocalisationManager::culture.value_or(Culture::English));
}

}  // namespace ironstrait

/*
 * Turns a scene into a flat list of draw commands in screen pixels. Build takes the enabled
 * cameras in rising Depth; for each one, Gather collects the components its culling mask admits
 * and sorts them by SortingOrder, and the Draw functions project them with the camera's matrix,
 * leave out what would not show and append commands. Each camera's drawing follows a clip to its
 * viewport and ends with an empty clip rectangle. CameraAt goes through the same camera list from
 * the top down, so the camera it finds is the one drawn last at that pixel. Scratch vectors and
 * the table of component types are kept per thread.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>

namespace ironstrait {

namespace {

// Visits the descendants depth first, each parent before its children, and skips the whole subtree
// of a destroyed or inactive object. The object passed in is not visited itself, so components on
// a scene's root are not seen. This order also settles ties in the stable sorts below.
template <class Visit>
void Walk(SceneObject& object, const Visit& visit) {
  for (const auto& child : object.Children()) {
    SceneObject& c = *child;
    if (c.IsDestroyed() || !c.ActiveSelf()) continue;
    visit(c);
    Walk(c, visit);
  }
}

// The camera's map from world to screen pixels.
Affine2D WorldToScreen(const Camera& camera, Vector2i screen) {
  const RectF r = camera.PixelRect(screen);
  const float upp = camera.WorldUnitsPerPixel(screen);
  // A camera without a usable scale gets k = 0. Everything then shrinks to a point, and the size
  // tests in the Draw functions drop it.
  const float k = upp > 0 ? 1.0f / upp : 0;
  const Vector3 c = camera.Owner() ? camera.Owner()->WorldPosition() : Vector3{};
  // The fourth term is negative because world y grows upwards and screen y downwards. With k = 2,
  // the camera at (10, 5) and an 800 x 600 viewport at the origin, the offsets are 380 and 310, so
  // world point (11, 5) lands at (402, 300).
  return Affine2D{k, 0, 0, -k, r.x + r.w / 2 - c.x * k, r.y + r.h / 2 + c.y * k};
}

// A rectangle in screen pixels. The angle is in degrees with y pointing down, and describes the
// shape after any left-to-right flip has been taken out.
struct Placed {
  Vector2 centre, size;
  float angle = 0;
  bool mirrored = false;
};

// Where a w x h rectangle centred on the object's origin lands on screen.
Placed Place(const Affine2D& full, Vector2 size) {
  Placed p;
  p.centre = full.Apply({0, 0});
  Vector2 ax = full.ApplyVector({size.x, 0});
  const Vector2 ay = full.ApplyVector({0, size.y});
  // The screen flips y, so an unmirrored object has a negative determinant here.
  const float det = full.a * full.d - full.b * full.c;
  p.mirrored = det > 0;
  // The flip is carried by `mirrored`, so it must leave the angle: an upright object scaled by -1
  // in x would otherwise read as turned by 180 degrees as well as flipped.
  if (p.mirrored) ax = ax * -1.0f;
  // Side lengths come from both transformed axes but the angle from x alone, so the result is
  // always a rectangle and shear is not kept.
  p.size = {ax.Length(), ay.Length()};
  p.angle = std::atan2(ax.y, ax.x) * 180.0f / 3.14159265358979f;
  // Rounding noise and negative zero both become plain 0, so an upright object carries one and the
  // same angle.
  if (std::fabs(p.angle) < 1e-4f) p.angle = 0;
  return p;
}

bool OffScreen(const Placed& p, const RectF& view) {
  // A corner lies half a diagonal from the centre, at most 0.71 of the longer side. For 100 x 40
  // that is about 54 against a reach of 100, so the test may keep a shape just outside but loses
  // none that shows.
  const float reach = std::max(p.size.x, p.size.y);  // enough for any rotation
  return p.centre.x + reach < view.x || p.centre.x - reach > view.x + view.w ||
         p.centre.y + reach < view.y || p.centre.y - reach > view.y + view.h;
}

enum class Drawable { None, Sprite, Line, Label, Texture, Particles, Mask, Camera };

// What a component draws as, found once per component type (a frame meets thousands of
// components of a handful of types; subclasses draw as their base).
Drawable KindOf(Component* c) {
  // Looked up by the type's identity: hashing a type's name for every component of a frame
  // cost more than drawing some of them. (A type met under two identities is just listed
  // twice.)
  static thread_local std::vector<std::pair<const std::type_info*, Drawable>> known;
  const std::type_info* type = &typeid(*c);
  for (const auto& [t, kind] : known)
    if (t == type) return kind;
  Drawable k = Drawable::None;
  // Gather, Build and Cameras use static_cast on the strength of this answer, so each branch must
  // test for the very type they cast to.
  if (dynamic_cast<SpriteRenderer*>(c))
    k = Drawable::Sprite;
  else if (dynamic_cast<LineRenderer*>(c))
    k = Drawable::Line;
  else if (dynamic_cast<TextLabel*>(c))
    k = Drawable::Label;
  else if (dynamic_cast<TextureRenderer*>(c))
    k = Drawable::Texture;
  else if (dynamic_cast<ParticleSystem*>(c))
    k = Drawable::Particles;
  else if (dynamic_cast<SpriteMask*>(c))
    k = Drawable::Mask;
  else if (dynamic_cast<Camera*>(c))
    k = Drawable::Camera;
  // None is stored as well, so a type that draws nothing goes through the chain of casts only once
  // per thread and identity.
  known.emplace_back(type, k);
  return k;
}

// One component to draw. The pointers are borrowed from the scene, so a list of items holds only
// while the scene's objects stay as they are; here it lasts for one camera or one coming view.
struct Item {
  int order;
  Drawable kind;
  Component* component;
  SceneObject* object;
};

void DrawSprite(const SpriteRenderer& s, SceneObject& o, const Affine2D& toScreen,
                const RectF& view, const std::vector<MaskShape>& masks, DrawList& out) {
  if (s.Sprite.empty() || s.Color.a <= 0) return;
  const Placed p = Place(toScreen * WorldTransform(o), s.Size);
  // Tested before the command is filled in, so a sprite thinner than half a pixel or out of view
  // costs no string copies.
  if (p.size.x < 0.5f || p.size.y < 0.5f || OffScreen(p, view)) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Picture;
  c.Source = o.Name;
  c.Picture = s.Sprite;
  c.Centre = p.centre;
  c.Size = p.size;
  c.Angle = p.angle;
  c.FlipX = p.mirrored;
  c.Color = ToRgba8(s.Color);
  // Every mask gathered for the camera is copied into the command. Gather has finished by the time
  // anything is drawn, so a sprite also gets masks that come after it in the tree.
  if (s.Mask != MaskInteraction::None) {
    c.Masking = s.Mask;
    c.Masks = masks;
  }
  out.push_back(std::move(c));
}

// How far (pixels) a point of a plain line may be from the segment that replaces it.
constexpr float LINE_TOLERANCE = 0.25f;

void DrawLine(const LineRenderer& l, SceneObject& o, const Affine2D& toScreen, float upp,
              const RectF& view, DrawList& out) {
  if (l.Positions.size() < 2 || upp <= 0) return;
  const Affine2D local = l.UseWorldSpace ? Affine2D{} : WorldTransform(o);
  // Scratch kept between lines: a frame may draw thousands.
  static thread_local std::vector<Vector2> world, pts;
  static thread_local std::vector<float> along, widths;
  world.clear();
  pts.clear();
  widths.clear();
  for (const Vector3& p : l.Positions) world.push_back(local.Apply({p.x, p.y}));
  // The width curve runs over the distance along the line (round the loop when closed).
  along.assign(world.size(), 0);
  for (size_t i = 1; i < world.size(); i++)
    along[i] = along[i - 1] + (world[i] - world[i - 1]).Length();
  const float total = along.back() + (l.Loop ? (world.front() - world.back()).Length() : 0);
  for (size_t i = 0; i < world.size(); i++) {
    pts.push_back(toScreen.Apply(world[i]));
    // Points at distances 0, 30 and 70 along an open line read the curve at 0, 0.43 and 1. Closed
    // by a last side of 50, the total is 120 and they read it at 0, 0.25 and 0.58. Points all in
    // one place have no length, and t stays 0 rather than dividing by it.
    const float t = total > 0 ? along[i] / total : 0;
    // Widths are in world units; dividing by world units per pixel turns them into pixels.
    widths.push_back(l.WidthMultiplier * l.Width.Evaluate(t) / upp);
  }
  // A line wholly outside the view (a route or coast far off the screen) is left out.
  float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0, reach = 0;
  for (size_t i = 0; i < pts.size(); i++) {
    x0 = std::min(x0, pts[i].x);
    y0 = std::min(y0, pts[i].y);
    x1 = std::max(x1, pts[i].x);
    y1 = std::max(y1, pts[i].y);
    reach = std::max(reach, std::fabs(widths[i]));
  }
  if (x1 + reach < view.x || x0 - reach > view.x + view.w || y1 + reach < view.y ||
      y0 - reach > view.y + view.h)
    return;
  const bool plain =
      l.StartColor == l.EndColor &&
      std::all_of(widths.begin(), widths.end(), [&](float w) { return w == widths.front(); });
  // A gradient or width curve belongs to the whole line, so such a line is not split: each piece
  // would start again at StartColor. With only two points there is nothing to thin.
  if (!plain || pts.size() < 3) {
    DrawCommand c = LineCommand(pts, widths, ToRgba8(l.StartColor), ToRgba8(l.EndColor), l.Loop);
    c.Source = o.Name;
    out.push_back(std::move(c));
    return;
  }
  // A line of one colour and width (a coast) is drawn as its stretches near the view, each
  // with only the points that show at the screen's resolution: a coast of the whole world
  // seen from afar has thousands of points a few pixels apart, and every one costs the
  // renderer its triangles.
  const float width = widths.front();
  const float margin = 4 * reach + 2;  // a mitre reaches at most four half-widths out
  const RectF near{view.x - margin, view.y - margin, view.w + 2 * margin, view.h + 2 * margin};
  ForEachStretchNear(pts, l.Loop, near, [&](const std::vector<Vector2>& stretch, bool closed) {
    static thread_local std::vector<Vector2> thinned;
    ThinLine(stretch, LINE_TOLERANCE, thinned);
    // Reuses the scratch vector that held the full line's widths, which is why the common width
    // was copied out before the first stretch.
    widths.assign(thinned.size(), width);
    DrawCommand c =
        LineCommand(thinned, widths, ToRgba8(l.StartColor), ToRgba8(l.EndColor), closed);
    c.Source = o.Name;
    out.push_back(std::move(c));
  });
}

void DrawLabel(const TextLabel& t, SceneObject& o, const Affine2D& toScreen, const RectF& view,
               DrawList& out) {
  if (t.Text.empty() || t.Color.a <= 0) return;
  const Affine2D full = toScreen * WorldTransform(o);
  // Only the length of the transformed up vector counts, so the object's scale resizes the text
  // while its rotation is not passed on. FontSize 2 at 10 pixels per unit gives 20 pixels.
  const float px = t.FontSize * full.ApplyVector({0, 1}).Length();
  if (px < 3) return;  // too small to read: drawn as nothing rather than as noise
  const Vector2 at = full.Apply({0, 0});
  // Allows one full height per byte, a generous guess at the width. It is applied on both sides
  // because the anchor may put the text to the left or right of the point.
  const float reach = px * static_cast<float>(t.Text.size());
  if (at.x + reach < view.x || at.x - reach > view.x + view.w || at.y + px * 2 < view.y ||
      at.y - px * 2 > view.y + view.h)
    return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.Source = o.Name;
  c.Text = t.Text;
  c.Centre = at;
  c.PixelSize = px;
  c.Color = ToRgba8(t.Color);
  c.Anchor = t.Anchor;
  c.Bold = t.Bold;
  c.Outline = t.Outline;
  c.OutlineColor = ToRgba8(t.OutlineColor);
  out.push_back(std::move(c));
}

void DrawTexture(const TextureRenderer& t, SceneObject& o, const Affine2D& toScreen,
                 const RectF& view, DrawList& out) {
  if (!t.Texture || t.Texture->Width() == 0 || t.Texture->Height() == 0) return;
  const Placed p = Place(toScreen * WorldTransform(o), t.Size);
  // The same limits as for sprites: half a pixel on either side, then the view.
  if (p.size.x < 0.5f || p.size.y < 0.5f || OffScreen(p, view)) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Texture;
  c.Source = o.Name;
  c.Image = t.Texture;
  c.Centre = p.centre;
  c.Size = p.size;
  c.Angle = p.angle;
  c.FlipX = p.mirrored;
  c.Color = ToRgba8(t.Color);
  c.Smooth = t.Smooth;
  out.push_back(std::move(c));
}

void DrawParticles(const ParticleSystem& ps, SceneObject& o, const Affine2D& toScreen, float upp,
                   DrawList& out) {
  if (ps.ParticleCount() == 0 || upp <= 0) return;
  const Affine2D local = ps.SimulateInWorldSpace ? Affine2D{} : WorldTransform(o);
  // Particles without a sprite share this one mesh, so a whole system costs a single command. With
  // a sprite it stays empty and is not pushed.
  DrawCommand dots;
  dots.kind = DrawCommand::Kind::Mesh;
  dots.Source = o.Name;
  for (const Particle& p : ps.GetParticles()) {
    // Runs from 0 at birth to 1 at the end: with a lifetime of 4 and 1 remaining it is 0.75. A
    // lifetime of zero counts as fully aged instead of being divided by.
    const float age =
        p.StartLifetime > 0 ? std::clamp(1 - p.RemainingLifetime / p.StartLifetime, 0.0f, 1.0f) : 1;
    const Colour col = Lerp(p.StartColor, ps.EndColor, age);
    // The factor moves from 1 to EndSizeFactor with age: at 0.75 with an EndSizeFactor of 0.5, the
    // particle has 0.625 of its starting size.
    const float size = p.StartSize * (1 + (ps.EndSizeFactor - 1) * age) / upp;
    const Vector2 at = toScreen.Apply(local.Apply({p.Position.x, p.Position.y}));
    if (!ps.Sprite.empty()) {
      DrawCommand c;
      c.kind = DrawCommand::Kind::Picture;
      c.Source = o.Name;
      c.Picture = ps.Sprite;
      c.Centre = at;
      c.Size = {size, size};
      c.Angle = p.Rotation;
      c.Color = ToRgba8(col);
      out.push_back(std::move(c));
      continue;
    }
    // A soft dot: an opaque centre fading to nothing at the rim, as a fan of eight.
    const int base = static_cast<int>(dots.Vertices.size());
    const Rgba8 inner = ToRgba8(col);
    // The rim keeps the centre's colour and loses only its alpha, so the dot fades without
    // shifting towards another colour.
    Rgba8 rim = inner;
    rim.a = 0;
    dots.Vertices.push_back({at, inner});
    for (int k = 0; k < 8; k++) {
      const float a = static_cast<float>(k) * 3.14159265358979f / 4.0f;
      dots.Vertices.push_back(
          {{at.x + std::cos(a) * size / 2, at.y + std::sin(a) * size / 2}, rim});
    }
    // Vertex base is the centre and base + 1 to base + 8 are the rim. The remainder closes the
    // fan: for k = 7 the triangle is base, base + 8, base + 1.
    for (int k = 0; k < 8; k++)
      dots.Indices.insert(dots.Indices.end(), {base, base + 1 + k, base + 1 + (k + 1) % 8});
  }
  if (!dots.Vertices.empty()) out.push_back(std::move(dots));
}

}  // namespace

std::vector<Camera*> SceneRenderer::Cameras(Scene& scene) {
  std::vector<Camera*> cams;
  Walk(scene.Root(), [&cams](SceneObject& o) {
    for (const auto& c : o.Components())
      if (KindOf(c.get()) == Drawable::Camera) {
        auto* cam = static_cast<Camera*>(c.get());
        if (cam->Enabled) cams.push_back(cam);
      }
  });
  // Cameras of equal Depth keep their order in the tree, so the later one draws on top and is also
  // the first that CameraAt tries.
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
  return cams;
}

Camera* SceneRenderer::CameraAt(Scene& scene, Vector2 pixel, Vector2i screen, uint32_t layers) {
  const std::vector<Camera*> cams = Cameras(scene);
  const RectF whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    // A camera qualifies when it draws at least one of the asked layers; one that draws none is
    // looked through to the camera beneath.
    if (((*it)->CullingMask & layers) == 0) continue;
    // Clipped to the screen just as Build clips it, so the part of a viewport beyond the edge
    // cannot be hit.
    if ((*it)->PixelRect(screen).Intersect(whole).Contains(pixel)) return *it;
  }
  return nullptr;
}

namespace {

// What a camera draws, in sorting order, and the masks in force.
void Gather(Scene& scene, const Camera& cam, const Affine2D& toScreen, std::vector<Item>& items,
            std::vector<MaskShape>& masks) {
  Walk(scene.Root(), [&](SceneObject& o) {
    // Hides this object only. Returning does not stop Walk, so children on a layer the camera
    // draws are still visited. Bit shifts a 32-bit one, so Layer must lie between 0 and 31.
    if ((cam.CullingMask & Layers::Bit(o.Layer)) == 0) return;
    for (const auto& comp : o.Components()) {
      Component* c = comp.get();
      const Drawable kind = KindOf(c);
      int order = 0;
      // Inside this switch, continue goes to the next component, while break leads on to the
      // push_back below. A mask is therefore kept in `masks` and never becomes an item.
      switch (kind) {
        case Drawable::Sprite: {
          auto* s = static_cast<SpriteRenderer*>(c);
          if (!s->Enabled) continue;
          order = s->SortingOrder;
          break;
        }
        case Drawable::Line: {
          auto* l = static_cast<LineRenderer*>(c);
          if (!l->Enabled) continue;
          order = l->SortingOrder;
          break;
        }
        case Drawable::Label: {
          auto* t = static_cast<TextLabel*>(c);
          if (!t->Enabled) continue;
          order = t->SortingOrder;
          break;
        }
        case Drawable::Texture: {
          auto* x = static_cast<TextureRenderer*>(c);
          if (!x->Enabled) continue;
          order = x->SortingOrder;
          break;
        }
        case Drawable::Particles: {
          auto* p = static_cast<ParticleSystem*>(c);
          if (!p->Enabled) continue;
          order = p->SortingOrder;
          break;
        }
        case Drawable::Mask: {
          auto* m = static_cast<SpriteMask*>(c);
          if (!m->Enabled || m->Sprite.empty()) continue;
          const Placed p = Place(toScreen * WorldTransform(o), m->Size);
          masks.push_back(MaskShape{m->Sprite, p.centre, p.size, p.angle, m->AlphaCutoff});
          continue;
        }
        default:
          continue;
      }
      items.push_back(Item{order, kind, c, &o});
    }
  });
  // Equal orders keep the order of the walk, so a child draws over its parent and a later
  // component over an earlier one on the same object.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
}

// The sprites a camera's coming views will show, as Prepare commands; the views are taken.
void PrepareUpcoming(Scene& scene, Camera& cam, Vector2i screen, const RectF& view, DrawList& out) {
  SceneObject* owner = cam.Owner();
  if (!owner) {
    cam.UpcomingViews.clear();
    return;
  }
  const std::vector<Camera::View> views = std::move(cam.UpcomingViews);
  // A moved-from vector is only promised to be in a valid state, so it is emptied outright; views
  // left in it would be prepared again next frame.
  cam.UpcomingViews.clear();
  const Vector3 position = owner->LocalPosition;
  const float size = cam.OrthographicSize;
  // One request per picture and whole-pixel size across all the views: widths of 63.6 and 64.2
  // both round to 64, and only the first is asked for.
  std::set<std::tuple<std::string, int, int>> asked;
  for (const Camera::View& v : views) {
    // The camera is put there for the reckoning only, and back before anything else runs.
    owner->LocalPosition = v.LocalPosition;
    cam.OrthographicSize = v.OrthographicSize;
    const Affine2D toScreen = WorldToScreen(cam, screen);
    std::vector<Item> items;
    std::vector<MaskShape> masks;
    Gather(scene, cam, toScreen, items, masks);
    // DrawSprite does the sizing and culling, so coming views follow the same rules as drawn ones.
    // Its commands go to a scratch list, without masks, because only picture, size and source are
    // passed on.
    DrawList shown;
    for (const Item& it : items)
      if (it.kind == Drawable::Sprite)
        DrawSprite(*static_cast<SpriteRenderer*>(it.component), *it.object, toScreen, view, {},
                   shown);
    for (DrawCommand& c : shown) {
      const auto key = std::make_tuple(c.Picture, static_cast<int>(std::lround(c.Size.x)),
                                       static_cast<int>(std::lround(c.Size.y)));
      if (!asked.insert(key).second) continue;
      DrawCommand p;
      p.kind = DrawCommand::Kind::Prepare;
      p.Source = std::move(c.Source);
      p.Picture = std::move(c.Picture);
      p.Size = c.Size;
      out.push_back(std::move(p));
    }
  }
  // Build projects the current frame from this same camera right after the call, so no way out may
  // be added between the first change and these two lines.
  owner->LocalPosition = position;
  cam.OrthographicSize = size;
}

}  // namespace

void SceneRenderer::Build(Scene& scene, Vector2i screen, DrawList& out) {
  const RectF whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
  for (Camera* cam : Cameras(scene)) {
    const RectF view = cam->PixelRect(screen).Intersect(whole);
    // A camera with nothing on screen keeps its UpcomingViews for a later frame, since they are
    // taken only below.
    if (view.Empty()) continue;
    if (!cam->UpcomingViews.empty()) PrepareUpcoming(scene, *cam, screen, view, out);
    out.push_back(ClipCommand(view));
    if (cam->ClearViewport) out.push_back(ClearCommand(view, ToRgba8(cam->BackgroundColor)));
    const Affine2D toScreen = WorldToScreen(*cam, screen);
    const float upp = cam->WorldUnitsPerPixel(screen);

    std::vector<Item> items;
    std::vector<MaskShape> masks;
    Gather(scene, *cam, toScreen, items, masks);
    out.reserve(out.size() + items.size());
    for (const Item& it : items) {
      switch (it.kind) {
        case Drawable::Sprite:
          DrawSprite(*static_cast<SpriteRenderer*>(it.component), *it.object, toScreen, view, masks,
                     out);
          break;
        case Drawable::Line:
          DrawLine(*static_cast<LineRenderer*>(it.component), *it.object, toScreen, upp, view, out);
          break;
        case Drawable::Label:
          DrawLabel(*static_cast<TextLabel*>(it.component), *it.object, toScreen, view, out);
          break;
        case Drawable::Texture:
          DrawTexture(*static_cast<TextureRenderer*>(it.component), *it.object, toScreen, view,
                      out);
          break;
        case Drawable::Particles:
          DrawParticles(*static_cast<ParticleSystem*>(it.component), *it.object, toScreen, upp,
                        out);
          break;
        default:
          break;
      }
    }
    out.push_back(ClipCommand(RectF{}));
  }
}

}  // namespace ironstrait

#pragma once
// The drawable components of the scene, beyond the sprite and the text label of
// platform/scene_components.h: cameras, line renderers, the pixel texture, sprite masks and
// particle effects. They hold what is shown; the scene renderer reads them every frame.
//
// Sizes are in world units. A sprite or mask covers `Size` (1 x 1 by default) centred on
// its object, stretched by the object's world scale and turned by its rotation; a picture
// is rasterised at the pixel size it covers on screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/layers.h"
#include "platform/scene_components.h"

namespace ironstrait {

// An orthographic camera looking down on the xy plane, centred on its object's position.
class Camera : public Component {
 public:
  // Half the height of the view, in world units; the width follows the viewport's aspect.
  float OrthographicSize = 5;
  // The part of the screen drawn, as fractions from the bottom-left corner. A rectangle
  // reaching beyond 0..1 keeps its projection: the view is offset, and only the part on
  // the screen is drawn.
  RectF Rect{0, 0, 1, 1};
  // Cameras draw in increasing depth; equal depths keep tree order.
  float Depth = 0;
  uint32_t CullingMask = Layers::EVERYTHING;
  // Whether the viewport is filled with BackgroundColor before the camera draws.
  bool ClearViewport = true;
  Colour BackgroundColor{0.05f, 0.16f, 0.28f, 1};
  bool Enabled = true;
  // Where the camera is going to be (its local position and size), for pictures to be made
  // ready before it gets there: the next draw list asks for what each of these views shows
  // (DrawCommand::Kind::Prepare) and clears the list.
  struct View {
    Vector3 LocalPosition;
    float OrthographicSize = 5;
  };
  std::vector<View> UpcomingViews;

  // The viewport in pixels (y-down) on a screen of this size; may reach off the screen.
  RectF PixelRect(Vector2i screen) const;
  // World point -> screen pixel (y-down), and back. The round trip is exact up to float.
  Vector2 WorldToScreenPoint(Vector2 world, Vector2i screen) const;
  Vector2 ScreenToWorldPoint(Vector2 pixel, Vector2i screen) const;
  // World units per pixel at this screen size (equal on both axes).
  float WorldUnitsPerPixel(Vector2i screen) const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }
};

// A piecewise-linear curve over 0..1 (the width along a line). An empty curve is 1.
struct WidthCurve {
  struct Key {
    float time = 0, value = 1;
  };
  std::vector<Key> Keys;
  static WidthCurve Constant(float v) { return WidthCurve{{{0, v}, {1, v}}}; }
  float Evaluate(float t) const;
};

// A thick polyline through world-space points, with mitred joins and soft edges.
class LineRenderer : public Component {
 public:
  std::vector<Vector3> Positions;
  // Whether the positions are world coordinates (else in the object's own axes).
  bool UseWorldSpace = true;
  // Whether the last point joins back to the first (circles).
  bool Loop = false;
  // The width is WidthMultiplier x Width.Evaluate(distance share along the line).
  WidthCurve Width;
  float WidthMultiplier = 0.1f;
  Colour StartColor;
  Colour EndColor;
  int SortingOrder = 0;
  bool Enabled = true;

  int PositionCount() const { return static_cast<int>(Positions.size()); }
  void SetPosition(int index, Vector3 p);  // out-of-range indices are logged and ignored
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { Positions = std::move(positions); }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LineRenderer>(*this);
  }
};

// An image written pixel by pixel. Writes land in memory; Apply marks it for upload, and
// the backend uploads it when it next draws it. Row 0 is the bottom row, as in the world.
class PixelImage {
 public:
  PixelImage(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetPixel(int x, int y, Rgba8 c);  // outside the image: ignored
  Rgba8 GetPixel(int x, int y) const;    // outside the image: transparent black
  void Fill(Rgba8 c);
  void Apply() { ++revision_; }
  // Counts Apply calls: a backend re-uploads when this differs from what it holds.
  uint64_t Revision() const { return revision_; }
  const std::vector<Rgba8>& Pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<Rgba8> pixels_;
  uint64_t revision_ = 1;
};

// A quad showing a pixel image, alpha-blended and tinted, scaled with its object.
class TextureRenderer : public Component {
 public:
  static constexpr int SIZE = 256;
  std::shared_ptr<PixelImage> Texture = std::make_shared<PixelImage>(SIZE, SIZE);
  Vector2 Size{1, 1};
  Colour Color;
  // Smooth (bilinear) or blocky (nearest) scaling.
  bool Smooth = true;
  int SortingOrder = 0;
  bool Enabled = true;

  // A copy shares nothing: it gets its own image with the same pixels.
  std::unique_ptr<Component> Clone() const override;
};

// A shape that cuts the sprites set to interact with masks: where its picture's alpha is
// above AlphaCutoff the mask covers. Every active mask seen by a camera counts.
class SpriteMask : public Component {
 public:
  std::string Sprite;
  Vector2 Size{1, 1};
  float AlphaCutoff = 0.2f;
  bool Enabled = true;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteMask>(*this); }
};

// Presentation's own random numbers (effects, never the game's stream): splitmix64.
class EffectRandom {
 public:
  explicit EffectRandom(uint64_t seed = 0x1e3779b97f4a7c15ull) : state_(seed) {}
  void Seed(uint64_t seed) { state_ = seed; }
  uint64_t Next();
  // A float in [lo, hi].
  float Range(float lo, float hi);

 private:
  uint64_t state_;
};

// One live particle. Position is in the world (or the object's axes when not simulated in
// world space).
struct Particle {
  Vector3 Position;
  Vector3 Velocity;
  float StartLifetime = 1;
  float RemainingLifetime = 1;  // the particle dies when this reaches 0
  float StartSize = 0.1f;
  Colour StartColor;
  float Rotation = 0;
};

// A particle effect: emits particles while playing, moves them under gravity and fades
// them over their life. Live particles can be read and written back (shortening or
// lengthening their remaining life). It draws from its own random stream, never the
// game's.
class ParticleSystem : public Component {
 public:
  // Settings.
  std::string Sprite;  // empty: a soft round dot
  float Duration = 1;  // seconds of one emission cycle
  bool Looping = true;
  bool PlayOnAwake = true;
  float EmissionRate = 10;  // particles per second while emitting
  int BurstCount = 0;       // particles emitted at once when the effect starts playing
  int MaxParticles = 1000;
  float StartLifetimeMin = 1, StartLifetimeMax = 1;
  float StartSpeedMin = 1, StartSpeedMax = 1;
  float StartSizeMin = 0.1f, StartSizeMax = 0.1f;
  // Direction of launch: around AngleDegrees (anticlockwise from +x), spread either way.
  float AngleDegrees = 90, SpreadDegrees = 30;
  // Emission shape: a circle of this radius around the object.
  float ShapeRadius = 0;
  Vector3 Gravity{0, 0, 0};  // world units per second squared
  Colour StartColor;
  Colour EndColor{1, 1, 1, 0};  // the colour at the end of a particle's life
  float EndSizeFactor = 1;      // size at the end of life as a share of the start size
  bool SimulateInWorldSpace = true;
  int SortingOrder = 0;
  bool Enabled = true;

  void Play();
  // Stops emitting; live particles play out (or are cleared at once).
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // The live particles (copies); write changed ones back with SetParticles. Particles set
  // with no remaining lifetime die on the next frame.
  std::vector<Particle> GetParticles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles);
  // Advances the effect by dt seconds (Update does this with the scene's DeltaTime).
  void Simulate(float dt);
  // Reseeds this effect's own stream (for tests and replays that must repeat).
  void Seed(uint64_t seed) { random_.Seed(seed); }

  void Awake() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ParticleSystem>(*this);
  }

 private:
  void EmitOne();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  EffectRandom random_;
};

}  // namespace ironstrait

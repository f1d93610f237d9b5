/*
 * Works out camera projections, line widths, pixel storage and particle motion for the drawable
 * components; nothing here paints. The camera methods all build on PixelRect, so that drawing and
 * pointer positions agree on one viewport. A particle effect runs from Awake, which may call Play,
 * through Update to Simulate, which moves and removes particles before emitting new ones through
 * Emit and EmitOne. Play, Stop and Simulate share the playing flag, the cycle time and the
 * fraction of a particle still owed.
 */
#include "platform/render/components.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace ironstrait {

Affine2D WorldTransform(const SceneObject& object) {
  Affine2D m = Affine2D::TRS({object.LocalPosition.x, object.LocalPosition.y}, object.LocalRotation,
                             {object.LocalScale.x, object.LocalScale.y});
  // Each parent goes on the left because composition reads right to left: a point passes through
  // the object's own transform first and the root's last.
  for (const SceneObject* p = object.Parent(); p != nullptr; p = p->Parent())
    m = Affine2D::TRS({p->LocalPosition.x, p->LocalPosition.y}, p->LocalRotation,
                      {p->LocalScale.x, p->LocalScale.y}) *
        m;
  return m;
}

// --- Camera -----------------------------------------------------------------------------

RectF Camera::PixelRect(Vector2i screen) const {
  // On an 800 x 600 screen, Rect {0, 0.5, 1, 0.5} gives h = 300 and y = 600 - (300 + 300) = 0, the
  // top half.
  const float w = Rect.w * static_cast<float>(screen.x);
  const float h = Rect.h * static_cast<float>(screen.y);
  const float x = Rect.x * static_cast<float>(screen.x);
  // Fractions count from the bottom; pixels from the top.
  const float y = static_cast<float>(screen.y) - (Rect.y * static_cast<float>(screen.y) + h);
  return RectF{x, y, w, h};
}

float Camera::WorldUnitsPerPixel(Vector2i screen) const {
  const RectF r = PixelRect(screen);
  // A viewport without height yields 0, which WorldToScreenPoint tests before dividing.
  return r.h > 0 ? (2 * OrthographicSize) / r.h : 0;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, Vector2i screen) const {
  const RectF r = PixelRect(screen);
  const float upp = WorldUnitsPerPixel(screen);
  if (upp <= 0) return {r.x, r.y};
  const Vector3 c = Owner() ? Owner()->WorldPosition() : Vector3{};
  return {r.x + r.w / 2 + (world.x - c.x) / upp, r.y + r.h / 2 - (world.y - c.y) / upp};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel, Vector2i screen) const {
  const RectF r = PixelRect(screen);
  const float upp = WorldUnitsPerPixel(screen);
  const Vector3 c = Owner() ? Owner()->WorldPosition() : Vector3{};
  // The y term is subtracted because pixels count down while the world counts up. At zero scale
  // every pixel maps to the camera's centre.
  return {c.x + (pixel.x - (r.x + r.w / 2)) * upp, c.y - (pixel.y - (r.y + r.h / 2)) * upp};
}

// --- Lines ------------------------------------------------------------------------------

float WidthCurve::Evaluate(float t) const {
  if (Keys.empty()) return 1;
  if (t <= Keys.front().time) return Keys.front().value;
  if (t >= Keys.back().time) return Keys.back().value;
  // Keys must be in ascending time, since the first key at or after t ends the span. Keys (0, 1)
  // and (0.5, 3) at t = 0.25 give 1 + 2 * 0.5 = 2.
  for (size_t i = 1; i < Keys.size(); i++) {
    const Key& a = Keys[i - 1];
    const Key& b = Keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0 ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
    }
  }
  return Keys.back().value;
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer: no position " + std::to_string(index) + " in a line of " +
               std::to_string(PositionCount()));
    return;
  }
  Positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return Positions[static_cast<size_t>(index)];
}

// --- Pixel images -----------------------------------------------------------------------

PixelImage::PixelImage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Rgba8{0, 0, 0, 0}) {}

void PixelImage::SetPixel(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Pixels are stored row by row: in an image 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

Rgba8 PixelImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba8{0, 0, 0, 0};
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void PixelImage::Fill(Rgba8 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

std::unique_ptr<Component> TextureRenderer::Clone() const {
  auto copy = std::make_unique<TextureRenderer>(*this);
  // The copy constructor shares the image pointer, so without this step writes to one object's
  // pixels would show on the other. A null image stays null.
  if (Texture) copy->Texture = std::make_shared<PixelImage>(*Texture);
  return copy;
}

// --- Particles --------------------------------------------------------------------------

uint64_t EffectRandom::Next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float EffectRandom::Range(float lo, float hi) {
  // The top 24 bits fit a float exactly, so u stays below 1.
  const float u = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
  return lo + (hi - lo) * u;
}

void ParticleSystem::Awake() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Update() {
  // While disabled, the effect freezes: particles neither move nor age.
  if (Enabled) Simulate(Scene::FrameDeltaTime());
}

void ParticleSystem::Play() {
  // Only a start from rest resets the cycle; a call while playing keeps its progress.
  if (!playing_) {
    cycleTime_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
  if (BurstCount > 0) Emit(BurstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < MaxParticles; i++) EmitOne();
}

void ParticleSystem::EmitOne() {
  Particle p;
  // The order of the random draws is part of a seed's result: moving or adding one changes every
  // later particle.
  const float a = random_.Range(AngleDegrees - SpreadDegrees, AngleDegrees + SpreadDegrees);
  const float speed = random_.Range(StartSpeedMin, StartSpeedMax);
  const float rad = a * 3.14159265358979f / 180.0f;
  const float ringAngle = random_.Range(0, 6.2831853f);
  // The square root spreads particles evenly over the disc's area; a plain draw would crowd the
  // centre. A draw of 0.25 lands at half the radius.
  const float ringRadius = ShapeRadius * std::sqrt(random_.Range(0, 1));
  Vector3 origin{ringRadius * std::cos(ringAngle), ringRadius * std::sin(ringAngle), 0};
  // In world space the object's position is fixed in at birth, so the particle does not follow
  // later moves.
  if (SimulateInWorldSpace && Owner()) {
    const Vector3 w = Owner()->WorldPosition();
    origin = Vector3{w.x + origin.x, w.y + origin.y, w.z};
  }
  p.Position = origin;
  p.Velocity = Vector3{speed * std::cos(rad), speed * std::sin(rad), 0};
  p.StartLifetime = random_.Range(StartLifetimeMin, StartLifetimeMax);
  p.RemainingLifetime = p.StartLifetime;
  p.StartSize = random_.Range(StartSizeMin, StartSizeMax);
  p.StartColor = StartColor;
  particles_.push_back(p);
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  // Over the limit, the first MaxParticles entries are kept; a negative limit keeps none.
  if (static_cast<int>(particles.size()) > MaxParticles)
    particles.resize(static_cast<size_t>(std::max(0, MaxParticles)));
  particles_ = std::move(particles);
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.RemainingLifetime -= dt;
    p.Velocity.x += Gravity.x * dt;
    p.Velocity.y += Gravity.y * dt;
    p.Position.x += p.Velocity.x * dt;
    p.Position.y += p.Velocity.y * dt;
  }
  // Removing the dead before emitting frees their places under MaxParticles. This also runs when
  // stopped, so live particles play out.
  std::erase_if(particles_, [](const Particle& p) { return p.RemainingLifetime <= 0; });
  if (!playing_) return;
  cycleTime_ += dt;
  emitDebt_ += EmissionRate * dt;
  // Only whole particles are emitted and the fraction carries over: a rate of 10 with dt 0.25 owes
  // 2.5, emits 2 and keeps 0.5.
  const int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  Emit(whole);
  if (cycleTime_ >= Duration) {
    if (Looping)
      cycleTime_ -= Duration;
    else
      playing_ = false;
  }
}

}  // namespace ironstrait

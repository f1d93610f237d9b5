/*
 * Plays the part of the player and the main loop for the UI tests. The Push methods queue SDL
 * events built by hand; Frame pumps them through the window into the input state, lays out the
 * canvas and lets the event system act on the result. A pushed event therefore has no effect until
 * the next Frame. Positions are given in window pixels, and the current size turns them into what
 * SDL expects, so Resize must keep window, canvas and size in step.
 */
#include "ui_harness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ironstrait::testing {

UiHarness::UiHarness(const std::string& layoutFile, float width, float height)
    : size{width, height} {
  // SDL picks its video driver when video starts, so this has to be set before the window is made.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The made-up events on both sides stay on, so the tests see that they are dropped.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  WindowSettings settings;
  settings.Width = static_cast<int>(width);
  settings.Height = static_cast<int>(height);
  settings.Software = true;
  settings.Visible = false;
  settings.HighDpi = false;
  window = std::make_unique<SdlWindow>(settings);
  if (!window->Ok()) ADD_FAILURE() << window->Error();
  sdlInput = std::make_unique<SdlInput>(*window, input);
  // Whatever creating the window queued is dropped, so the first Frame pumps only what the test
  // pushed.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  std::string error;
  layout = Layout::Load(scene, std::string(IRONSTRAIT_SOURCE_DIR) + "/" + layoutFile, &error);
  if (!layout) {
    ADD_FAILURE() << error;
    return;
  }
  events.AddCanvas(layout->Root());
  // Gives the first layout pass, so ScreenRect and Centre can be asked before any Frame.
  Resize(width, height);
}

UiHarness::~UiHarness() {
  // The input was built on the window, so it goes first.
  sdlInput.reset();
  window.reset();
}

void UiHarness::Resize(float width, float height) {
  size = {width, height};
  if (window) window->Resize(static_cast<int>(width), static_cast<int>(height));
  SDL_FlushEvents(SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  if (layout) {
    layout->GetCanvas()->SetScreenSize(width, height);
    layout->GetCanvas()->ForceUpdateLayout();
  }
}

void UiHarness::Frame(float dt) {
  input.BeginFrame();
  window->PumpEvents();
  // Runs before layout, and layout before the event system, so that presses are tested against
  // this frame's rectangles.
  scene.Step();
  if (!layout) return;
  layout->GetCanvas()->SetScreenSize(size.x, size.y);
  layout->GetCanvas()->ForceUpdateLayout();
  events.Process(input, dt);
}

Rect UiHarness::ScreenRect(const std::string& name) const {
  SceneObject* o = layout->Root()->FindDescendant(name);
  if (o == nullptr) {
    ADD_FAILURE() << "no object " << name;
    return {};
  }
  return o->GetComponent<RectTransform>()->ScreenRect();
}

Vector2 UiHarness::Centre(const std::string& name) const {
  const Rect r = ScreenRect(name);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void UiHarness::PushFinger(Uint32 type, long long finger, Vector2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  // SDL gives touch positions as fractions of the window: x 540 in a width of 1080 becomes 0.5.
  e.tfinger.x = p.x / size.x;
  e.tfinger.y = p.y / size.y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

void UiHarness::PushMouseButton(Uint32 type, Vector2 p, Uint8 button, bool fromTouch) {
  SDL_Event e{};
  e.type = type;
  e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(p.x);
  e.button.y = static_cast<Sint32>(p.y);
  SDL_PushEvent(&e);
}

void UiHarness::PushMouseMotion(Vector2 p, bool fromTouch) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.motion.x = static_cast<Sint32>(p.x);
  e.motion.y = static_cast<Sint32>(p.y);
  SDL_PushEvent(&e);
}

void UiHarness::PushWheel(float notches, bool fromTouch) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  // The whole-number field drops the fraction: half a notch gives 0 here and 0.5 in preciseY.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.preciseY = notches;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void UiHarness::PushKey(Uint32 type, SDL_Keycode key, bool repeat, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void UiHarness::PushText(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event was zeroed, so leaving the last byte alone keeps the text terminated; longer text is
  // cut to fit.
  std::strncpy(e.text.text, utf8.c_str(), sizeof(e.text.text) - 1);
  SDL_PushEvent(&e);
}

// Down and up get a frame each, under one finger id, so the release is matched to its press.
void UiHarness::Tap(Vector2 p) {
  PushFinger(SDL_FINGERDOWN, 7, p);
  Frame();
  PushFinger(SDL_FINGERUP, 7, p);
  Frame();
}

void UiHarness::Click(Vector2 p) {
  PushMouseMotion(p);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, p);
  Frame();
  PushMouseButton(SDL_MOUSEBUTTONUP, p);
  Frame();
}

// Returns null when the layout has no such template. The copy is switched on explicitly, since a
// template may itself be inactive.
SceneObject* AddFromTemplate(UiHarness& ui, const std::string& templ, SceneObject* parent,
                             const std::string& name) {
  SceneObject* t = ui.layout->FindObject(templ);
  if (t == nullptr) return nullptr;
  SceneObject* copy = ui.scene.Instantiate(*t, parent);
  copy->Name = name;
  copy->SetActive(true);
  return copy;
}

}  // namespace ironstrait::testing

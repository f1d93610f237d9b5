#pragma once
// Drives the toolkit as the game does: SDL events are pushed into SDL's queue under the
// offscreen driver, pumped into the input state, then a layout pass and the event system
// run for the frame.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace ironstrait::testing {

class UiHarness {
 public:
  explicit UiHarness(const std::string& layoutFile = "data/ui/toolkit_sample.json",
                     float width = 1080, float height = 1920);
  ~UiHarness();

  void Resize(float width, float height);
  // One frame of `dt` seconds with whatever events were pushed since the last one.
  void Frame(float dt = 1.0f / 30);

  // Window pixels of an object's centre.
  Vector2 Centre(const std::string& name) const;
  Rect ScreenRect(const std::string& name) const;

  void PushFinger(Uint32 type, long long finger, Vector2 pixels);
  void PushMouseButton(Uint32 type, Vector2 pixels, Uint8 button = SDL_BUTTON_LEFT,
                       bool fromTouch = false);
  void PushMouseMotion(Vector2 pixels, bool fromTouch = false);
  void PushWheel(float notches, bool fromTouch = false);
  void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false, Uint16 mod = 0);
  void PushText(const std::string& utf8);

  // A finger tap: down and up in the frames that follow.
  void Tap(Vector2 pixels);
  void Click(Vector2 pixels);

  Scene scene;
  std::unique_ptr<Layout> layout;
  Input input;
  EventSystem events;
  Vector2 size;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlInput> sdlInput;
};

// Children of `parent` made from the layout's template `templ`, named "Item 0" ...
SceneObject* AddFromTemplate(UiHarness& ui, const std::string& templ, SceneObject* parent,
                             const std::string& name);

}  // namespace ironstrait::testing

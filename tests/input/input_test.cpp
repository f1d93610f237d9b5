// Input from SDL's events under the offscreen driver: touches with their count, phase,
// position and finger; mouse buttons pressed this frame and held; the wheel in notches;
// the primary pointer's press; keys. The events SDL makes up (mouse from touch, touch
// from mouse) never arrive, so a tap is never also a mouse click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/key_names.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "support/offscreen_window.h"

namespace ironstrait {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const WindowSettings s = ironstrait::testing::OffscreenWindowSettings(800, 600);
    window = std::make_unique<SdlWindow>(s);
    ASSERT_TRUE(window->Ok()) << window->Error();
    sdl = std::make_unique<SdlInput>(*window, input);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    sdl.reset();
    window.reset();
  }
  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 800;
    e.tfinger.y = y / 600;
    SDL_PushEvent(&e);
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    SDL_PushEvent(&e);
  }
  void Key(Uint32 type, SDL_Keycode k, bool repeat = false, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlInput> sdl;
  Input input;
};

TEST_F(SdlInputTest, TouchesCarryCountPhasePositionAndFinger) {
  Finger(SDL_FINGERDOWN, 11, 100, 200);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 11);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_NEAR(input.GetTouch(0).position.x, 100, 0.01f);
  EXPECT_NEAR(input.GetTouch(0).position.y, 200, 0.01f);
  EXPECT_TRUE(input.PrimaryPointerPressedThisFrame());

  Finger(SDL_FINGERDOWN, 12, 400, 300);
  Finger(SDL_FINGERMOTION, 11, 130, 180);
  Frame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(input.GetTouch(0).deltaPosition.x, 30, 0.01f);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);

  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(input.PrimaryPointerPressedThisFrame());

  Finger(SDL_FINGERUP, 11, 130, 180);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 12);
  // Down and up within one frame still shows the press, as an ended touch.
  Finger(SDL_FINGERDOWN, 13, 10, 10);
  Finger(SDL_FINGERUP, 13, 10, 10);
  Frame();
  EXPECT_TRUE(input.PrimaryPointerPressedThisFrame());
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, MadeUpEventsNeverArrive) {
  // A tap as SDL reports it on a touchscreen: the finger and a mouse click made from it.
  Finger(SDL_FINGERDOWN, 1, 50, 60);
  Mouse(SDL_MOUSEMOTION, 50, 60, 0, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_FALSE(input.GetMouseButtonDown(Input::MOUSE_LEFT));
  EXPECT_FALSE(input.GetMouseButton(Input::MOUSE_LEFT));
  EXPECT_FALSE(input.MouseSeen());
  // A mouse click, with the touch SDL may make from it: only the mouse path.
  Finger(SDL_FINGERUP, 1, 50, 60);
  Frame();
  Frame();
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 310);
  Finger(SDL_FINGERDOWN, 0, 300, 310, SDL_MOUSE_TOUCHID);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(Input::MOUSE_LEFT));
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.PrimaryPointerPressedThisFrame());
}

TEST_F(SdlInputTest, MouseButtonsPositionAndWheel) {
  Mouse(SDL_MOUSEMOTION, 10, 20);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
  Frame();
  EXPECT_EQ(input.MousePosition(), (Vector2{10, 20}));
  EXPECT_TRUE(input.GetMouseButtonDown(Input::MOUSE_RIGHT));
  EXPECT_TRUE(input.GetMouseButton(Input::MOUSE_RIGHT));
  EXPECT_FALSE(input.PrimaryPointerPressedThisFrame());  // the right button is not primary
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(Input::MOUSE_RIGHT));
  EXPECT_TRUE(input.GetMouseButton(Input::MOUSE_RIGHT));
  Mouse(SDL_MOUSEBUTTONUP, 12, 22, SDL_BUTTON_RIGHT);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(Input::MOUSE_RIGHT));
  EXPECT_FALSE(input.GetMouseButton(Input::MOUSE_RIGHT));
  // One notch forward is +1; two events in a frame add up; a flipped wheel reads the same.
  Wheel(1);
  Wheel(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 1.5f);
  Wheel(-1, SDL_MOUSEWHEEL_FLIPPED);
  Frame();
  EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 1);
  Frame();
  EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 0);
}

TEST_F(SdlInputTest, KeysDownHeldAndUpWithoutRepeats) {
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Frame();
  EXPECT_TRUE(input.GetKeyDown("return"));
  EXPECT_TRUE(input.GetKey("return"));
  Key(SDL_KEYDOWN, SDLK_RETURN, true);  // held: the system repeats it
  Frame();
  EXPECT_FALSE(input.GetKeyDown("return"));
  EXPECT_TRUE(input.GetKey("return"));
  EXPECT_EQ(input.KeyEvents().size(), 1u);
  Key(SDL_KEYUP, SDLK_RETURN);
  Frame();
  EXPECT_TRUE(input.GetKeyUp("return"));
  EXPECT_FALSE(input.GetKey("return"));
  EXPECT_EQ(SdlKeyName(SDLK_KP_1), "keypad 1");
  EXPECT_EQ(SdlKeyName(SDLK_a), "a");
  EXPECT_EQ(SdlKeyName(SDLK_PERIOD), ".");
}

// The key names the bindings may use are the names SDL's key events arrive with: every key the
// keyboard can send has a name the input layer knows (a binding to it is taken), and a name no
// key has is refused, where it used to read and leave its shortcut dead.
TEST_F(SdlInputTest, EveryKeyAnEventCarriesHasANameTheBindingsMayUse) {
  int named = 0;
  for (int code = 0; code < SDL_NUM_SCANCODES; code++) {
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code));
    if (key == SDLK_UNKNOWN) continue;
    const std::string name = SdlKeyName(key);
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(KnownKeyName(name));
    named++;
  }
  EXPECT_GT(named, 100);
  // Other layouts' letters are one character too; a name with a capital is never sent.
  for (const char* name : {"a", "1", ".", "+", "return", "keypad enter", "f12", "left shift",
                           "space", "\xc3\xa9", "\xc3\xb6"})
    EXPECT_TRUE(KnownKeyName(name)) << name;
  for (const char* name : {"", "retrun", "Return", "A", "enter", "ctrl", "ctrl+a", " ", "\t",
                           "\xc3", "\xc3\xa9\xc3\xa9", "keypad", "f25"})
    EXPECT_FALSE(KnownKeyName(name)) << name;
}

}  // namespace
}  // namespace ironstrait

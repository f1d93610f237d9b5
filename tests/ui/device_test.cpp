// Screen and device services: orientation from the window's shape and an orientation asked
// for (a desktop window turns to it), rotation permissions, the platform's identity and the
// data folder, links opened only when they are web addresses, the clipboard, and quit.
#include "platform/device/device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_window.h"
#include "support/offscreen_window.h"

namespace ironstrait {
namespace {

TEST(DeviceServices, OrientationFollowsTheShapeAndRequestsAreKept) {
  HeadlessDevice d;
  EXPECT_EQ(d.Orientation(), ScreenOrientation::Portrait);
  d.screenSize = {1920, 1080};
  EXPECT_EQ(d.Orientation(), ScreenOrientation::LandscapeLeft);
  d.screenSize = {800, 800};
  EXPECT_EQ(d.Orientation(), ScreenOrientation::Unknown);
  d.orientation = ScreenOrientation::PortraitUpsideDown;  // a device that says so itself
  EXPECT_EQ(d.Orientation(), ScreenOrientation::PortraitUpsideDown);

  EXPECT_EQ(d.RequestedOrientation(), ScreenOrientation::AutoRotation);
  d.SetAutoRotation(true, true, false, false);
  d.RequestOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(d.RequestedOrientation(), ScreenOrientation::Portrait);
  EXPECT_TRUE(d.AutoRotationAllowed(ScreenOrientation::PortraitUpsideDown));
  EXPECT_FALSE(d.AutoRotationAllowed(ScreenOrientation::LandscapeRight));
  EXPECT_FALSE(d.IsWebPlayer());
  d.platform = "Emscripten";
  EXPECT_TRUE(d.IsWebPlayer());
  EXPECT_EQ(DeviceServices::DataFolder(), Files::DataFolder());
  EXPECT_FALSE(DeviceServices::ApplicationVersion().empty());
}

TEST(DeviceServices, OnlyWebAddressesAreOpened) {
  HeadlessDevice d;
  LogCapture log;
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://chat.example.org/invite/ironstrait", true},
      {"http://example.org/a?b=c&d=e", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\" && rm -rf ~", false},
      {"calc.exe", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(d.OpenUrl(c.url), c.opens);
  }
  EXPECT_EQ(d.opened.size(), 2u);
  EXPECT_EQ(log.CountPrefix("Device: not a web address, not opened: "), 7);
  EXPECT_TRUE(d.SetClipboard("A3K9Q"));
  EXPECT_EQ(d.Clipboard(), "A3K9Q");
}

TEST(SdlDeviceServices, WindowShapeRequestsAndQuit) {
  const WindowSettings s = ironstrait::testing::OffscreenWindowSettings(960, 540);
  SdlWindow window(s);
  ASSERT_TRUE(window.Ok()) << window.Error();
  SdlDevice d(window);
  EXPECT_EQ(d.ScreenSize(), (Vector2i{960, 540}));
  EXPECT_EQ(d.SafeArea(), (RectF{0, 0, 960, 540}));
  EXPECT_EQ(d.Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(d.Platform(), "Linux");
  // Asked for portrait, the desktop window turns: its width and height swap, scaled down
  // when the display is too short for it.
  d.RequestOrientation(ScreenOrientation::Portrait);
  window.PumpEvents();
  EXPECT_EQ(d.Orientation(), ScreenOrientation::Portrait);
  const Vector2i turned = d.ScreenSize();
  EXPECT_NEAR(static_cast<float>(turned.y) / turned.x, 960.0f / 540, 0.01f);
  d.SetAutoRotation(false, false, true, true);
  d.RequestOrientation(ScreenOrientation::AutoRotation);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
  EXPECT_FALSE(d.OpenUrl("file:///etc/passwd"));
  d.Quit();
  EXPECT_FALSE(window.PumpEvents());
}

}  // namespace
}  // namespace ironstrait

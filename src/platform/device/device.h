#pragma once
// Screen and device services: the screen's size and safe area, its orientation (from the
// device where it has one, else from the window's shape) with the rotations allowed and an
// orientation asked for, the platform's identity, the application's version and data
// folder, opening a link in the browser, the clipboard, and quitting. The game sets the SDL
// implementation; tests and the headless runner use the headless one.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/geometry.h"

namespace ironstrait {

enum class ScreenOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation  // only as a request: turn with the device among the allowed orientations
};

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  // The drawable size in pixels.
  virtual Vector2i ScreenSize() const = 0;
  // The part of the screen no notch or rounded corner covers, in pixels: x from the left,
  // y up from the bottom edge (as the layout's anchors count).
  virtual RectF SafeArea() const = 0;
  virtual ScreenOrientation Orientation() const = 0;

  // Which orientations automatic rotation may turn to.
  virtual void SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                               bool landscapeRight);
  // Asks for an orientation (or for automatic rotation again).
  virtual void RequestOrientation(ScreenOrientation orientation);
  ScreenOrientation RequestedOrientation() const { return requested_; }
  bool AutoRotationAllowed(ScreenOrientation o) const;

  virtual bool TouchSupported() const = 0;
  // "Linux", "Windows", "Mac OS X", "Android", "iOS", "Emscripten" (a web player).
  virtual std::string Platform() const = 0;
  bool IsWebPlayer() const { return Platform() == "Emscripten"; }
  bool IsMobile() const { return Platform() == "Android" || Platform() == "iOS"; }

  static std::string ApplicationVersion();
  // The folder saves, missions and options live in (the files service's).
  static std::string DataFolder();

  // Opens an http or https address in the browser; anything else is refused and logged
  // (a link from a file must never start a program).
  bool OpenUrl(const std::string& url);
  static bool IsWebAddress(const std::string& url);
  virtual std::string Clipboard() const = 0;
  virtual bool SetClipboard(const std::string& text) = 0;
  // Ends the program at the end of the frame.
  virtual void Quit() = 0;
  // Android's "home": the application goes to the background and keeps its state.
  virtual void MoveToBackground() {}

  // The frames per second the frame loop aims at.
  int targetFrameRate = 30;

  static DeviceServices& Current();
  static void SetCurrent(std::unique_ptr<DeviceServices> device);  // null: a headless one

 protected:
  virtual bool OpenWebAddress(const std::string& url) = 0;
  ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
  bool allowed_[4] = {true, true, true, true};
};

// The orientation a window of this shape shows: taller is portrait, wider landscape.
ScreenOrientation OrientationFromShape(Vector2i size);

class HeadlessDevice : public DeviceServices {
 public:
  Vector2i screenSize{1080, 1920};
  RectF safeArea{0, 0, 1080, 1920};
  ScreenOrientation orientation = ScreenOrientation::Unknown;  // Unknown: from the shape
  bool touch = true;
  std::string platform = "Linux";
  std::string clipboard;
  std::vector<std::string> opened;
  bool quitRequested = false;
  bool inBackground = false;

  Vector2i ScreenSize() const override { return screenSize; }
  RectF SafeArea() const override { return safeArea; }
  ScreenOrientation Orientation() const override {
    return orientation == ScreenOrientation::Unknown ? OrientationFromShape(screenSize)
                                                     : orientation;
  }
  bool TouchSupported() const override { return touch; }
  std::string Platform() const override { return platform; }
  std::string Clipboard() const override { return clipboard; }
  bool SetClipboard(const std::string& text) override {
    clipboard = text;
    return true;
  }
  void Quit() override { quitRequested = true; }
  void MoveToBackground() override { inBackground = true; }

 protected:
  bool OpenWebAddress(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace ironstrait

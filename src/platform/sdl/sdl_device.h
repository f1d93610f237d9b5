#pragma once
// Device services over SDL. On phones the orientation is the display's; on desktops it
// follows the window's shape, and asking for the other shape turns the window (its width
// and height swap, within the display). SDL 2 reports no safe area, so it is the whole
// window. Rotation permissions go to SDL's orientation hint, which phones read.
#include "platform/device/device.h"
#include "platform/sdl/sdl_window.h"

namespace ironstrait {

class SdlDevice : public DeviceServices {
 public:
  explicit SdlDevice(SdlWindow& window) : window_(window) {}

  Vector2i ScreenSize() const override;
  RectF SafeArea() const override;
  ScreenOrientation Orientation() const override;
  void SetAutoRotation(bool portrait, bool upsideDown, bool left, bool right) override;
  void RequestOrientation(ScreenOrientation orientation) override;
  bool TouchSupported() const override;
  std::string Platform() const override;
  std::string Clipboard() const override;
  bool SetClipboard(const std::string& text) override;
  void Quit() override;
  void MoveToBackground() override;

 protected:
  bool OpenWebAddress(const std::string& url) override;

 private:
  void ApplyHint();
  SdlWindow& window_;
};

}  // namespace ironstrait

/*
 * Holds the program's one current device and the rules that do not depend on the kind of device.
 * Callers reach it through Current, and SetCurrent replaces it. The rotation settings and the
 * requested orientation are only stored here. OpenUrl checks an address first and hands it to the
 * subclass's OpenWebAddress only when it passes.
 */
#include "platform/device/device.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/version.h"

namespace ironstrait {

namespace {
std::unique_ptr<DeviceServices>& Slot() {
  // Made on first use, so Current works before a device has been set.
  static std::unique_ptr<DeviceServices> device = std::make_unique<HeadlessDevice>();
  return device;
}
int AllowedIndex(ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::Portrait:
      return 0;
    case ScreenOrientation::PortraitUpsideDown:
      return 1;
    case ScreenOrientation::LandscapeLeft:
      return 2;
    case ScreenOrientation::LandscapeRight:
      return 3;
    default:
      // Unknown and AutoRotation have no slot in allowed_, so AutoRotationAllowed answers false
      // for them. The other numbers must match the order in which SetAutoRotation fills the array.
      return -1;
  }
}
}  // namespace

DeviceServices& DeviceServices::Current() { return *Slot(); }
void DeviceServices::SetCurrent(std::unique_ptr<DeviceServices> device) {
  // The old device is destroyed here, so a reference taken from Current before this must not be
  // used afterwards.
  Slot() = device ? std::move(device) : std::make_unique<HeadlessDevice>();
}

void DeviceServices::SetAutoRotation(bool portrait, bool upsideDown, bool left, bool right) {
  allowed_[0] = portrait;
  allowed_[1] = upsideDown;
  allowed_[2] = left;
  allowed_[3] = right;
}

void DeviceServices::RequestOrientation(ScreenOrientation o) {
  // Unknown is no request; the last one stands.
  if (o == ScreenOrientation::Unknown) return;
  requested_ = o;
}

bool DeviceServices::AutoRotationAllowed(ScreenOrientation o) const {
  const int i = AllowedIndex(o);
  return i >= 0 && allowed_[i];
}

// The project version the build names, the same the program's --version prints.
std::string DeviceServices::ApplicationVersion() { return GameVersion(); }
std::string DeviceServices::DataFolder() { return Files::DataFolder(); }

bool DeviceServices::IsWebAddress(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!scheme || url.size() > 2048) return false;
  const size_t host = url.find("://") + 3;
  if (host >= url.size() || url[host] == '/') return false;
  // Unsigned, so that bytes of 0x80 and above do not turn negative and fall under the 0x20 test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`')
      return false;
  return true;
}

bool DeviceServices::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Device: not a web address, not opened: " + url.substr(0, 200));
    return false;
  }
  return OpenWebAddress(url);
}

ScreenOrientation OrientationFromShape(Vector2i size) {
  if (size.y > size.x) return ScreenOrientation::Portrait;
  if (size.x > size.y) return ScreenOrientation::LandscapeLeft;
  // A square window favours neither, and so does an empty one.
  return ScreenOrientation::Unknown;
}

}  // namespace ironstrait

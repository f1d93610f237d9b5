#pragma once
// The SDL2 window and its renderer. This header keeps SDL out of its includers: events
// reach listeners as SDL_Event references, declared here but defined only in this folder.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/backend.h"

union SDL_Event;

namespace ironstrait {

// Code of this folder that wants the window's events (input, text input, device services)
// registers one of these; listeners see every event in arrival order.
class SdlEventListener {
 public:
  virtual ~SdlEventListener() = default;
  virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

struct WindowSettings {
  std::string Title = "Ironstrait";
  int Width = 1280;  // window points
  int Height = 720;
  bool Resizable = true;
  bool HighDpi = true;
  // Draw through the software renderer even when a GPU one exists (tests, screenshots).
  bool Software = false;
  // Whether the window is shown (off for screenshots and benches: nothing to look at).
  bool Visible = true;
  bool VSync = false;
};

class SdlBackend;

class SdlWindow : public Window {
 public:
  // Opens the window; Ok() says whether it worked (Error() says why when not).
  explicit SdlWindow(const WindowSettings& settings);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Ok() const;
  const std::string& Error() const { return error_; }

  Vector2i PixelSize() const override;
  float PixelDensity() const override;
  float DotsPerInch() const override;
  bool PumpEvents() override;
  RenderBackend& Backend() override;
  void Resize(int width, int height) override;
  void SetTitle(const std::string& title) override;

  void AddListener(SdlEventListener* listener);
  void RemoveListener(SdlEventListener* listener);
  // The SDL renderer drawing the window ("opengl", "software", ...).
  std::string RendererName() const;
  // The SDL_Window*, for code of this folder (text input, device services).
  void* NativeWindow() const { return window_; }

 private:
  std::string error_;
  void* window_ = nullptr;
  std::unique_ptr<SdlBackend> backend_;
  std::vector<SdlEventListener*> listeners_;
  bool closed_ = false;
};

}  // namespace ironstrait

/*
 * Opens the SDL window, gives it a renderer and hands SDL's events to the registered listeners.
 * The constructor does not throw when SDL fails: it fills error_ and leaves backend_ empty, so ask
 * Ok() before Backend(), which dereferences backend_. The SDL renderer is not kept in a member;
 * the destructor and RendererName get it back from the window. PumpEvents is the frame's entry
 * point and delivers everything queued before it returns.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/sdl_renderer.h"

namespace ironstrait {

SdlWindow::SdlWindow(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL could not start its video: ") + SDL_GetError();
    return;
  }
  // IMG_Init returns the formats that are ready, hence the mask. Missing PNG or font support is
  // logged and does not stop the window from opening.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    Log::Warning(std::string("SDL_image has no PNG support: ") + IMG_GetError());
  if (!TTF_WasInit() && TTF_Init() != 0)
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());

  Uint32 flags = 0;
  if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.HighDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.Visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  SDL_Window* w =
      SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, settings.Width), std::max(1, settings.Height), flags);
  if (!w) {
    error_ = std::string("SDL could not open a window: ") + SDL_GetError();
    return;
  }
  // Kept before the renderer is tried, so the destructor still closes the window when that step
  // fails.
  window_ = w;
  // Smooth scaling for pictures drawn larger or smaller than they were rasterised.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* r = nullptr;
  if (!settings.Software) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (settings.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r = SDL_CreateRenderer(w, -1, rflags);
  }
  // Reached both when software drawing was asked for and when the accelerated renderer could not
  // be made.
  if (!r) {
    // The software renderer paints the window's own surface: no GPU texture under it (which
    // would load, probe and unload the GL drivers for nothing).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    error_ = std::string("SDL could not make a renderer: ") + SDL_GetError();
    return;
  }
  backend_ = std::make_unique<SdlBackend>(r, w);
}

SdlWindow::~SdlWindow() {
  // Fetched while the window still exists, since the window is the way to find it.
  SDL_Renderer* r = window_ ? SDL_GetRenderer(static_cast<SDL_Window*>(window_)) : nullptr;
  backend_.reset();  // its textures go before the renderer
  if (r) SDL_DestroyRenderer(r);
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Ok() const { return backend_ != nullptr; }

Vector2i SdlWindow::PixelSize() const {
  if (backend_) return backend_->OutputSize();
  return {0, 0};
}

float SdlWindow::PixelDensity() const {
  if (!window_) return 1;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
  const int pw = backend_ ? backend_->OutputSize().x : 0;
  // 2560 pixels across a window 1280 points wide give 2. A width of zero on either side reads as
  // 1.
  return ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

float SdlWindow::DotsPerInch() const {
  float ddpi = 0, hdpi = 0, vdpi = 0;
  const int display = window_ ? SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_)) : 0;
  // A failed display lookup is negative and falls back to display 0.
  if (SDL_GetDisplayDPI(std::max(0, display), &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0) return hdpi;
  return 96.0f * PixelDensity();  // a desktop display when the system does not say
}

bool SdlWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Nothing sets closed_ back, so later calls keep returning false. The quit event still goes to
    // the listeners, as does the rest of the queue.
    if (e.type == SDL_QUIT) closed_ = true;
    // A listener may remove itself while handling: walk a copy.
    const std::vector<SdlEventListener*> listeners = listeners_;
    for (SdlEventListener* l : listeners) l->OnSdlEvent(e);
  }
  return !closed_;
}

std::string SdlWindow::RendererName() const {
  SDL_Renderer* r = window_ ? SDL_GetRenderer(static_cast<SDL_Window*>(window_)) : nullptr;
  SDL_RendererInfo info;
  if (!r || SDL_GetRendererInfo(r, &info) != 0) return "";
  return info.name ? info.name : "";
}

RenderBackend& SdlWindow::Backend() { return *backend_; }

void SdlWindow::Resize(int width, int height) {
  if (!window_) return;
  SDL_SetWindowSize(static_cast<SDL_Window*>(window_), std::max(1, width), std::max(1, height));
  // Lets SDL take in the size change now; listeners hear of it at the next PumpEvents.
  SDL_PumpEvents();
}

void SdlWindow::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str());
}

void SdlWindow::AddListener(SdlEventListener* listener) {
  // A listener added twice is kept once, so it does not get the same event twice.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void SdlWindow::RemoveListener(SdlEventListener* listener) { std::erase(listeners_, listener); }

}  // namespace ironstrait

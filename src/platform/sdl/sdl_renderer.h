#pragma once
// The SDL2 drawing backend: paints draw lists with an SDL renderer, rasterises SVG pictures
// at the pixel size they are shown, sets text in DejaVu through SDL2_ttf, and writes PNG
// screenshots. SDL stays out of this header; the renderer and window arrive as pointers.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/backend.h"

namespace ironstrait {

class SdlBackend : public RenderBackend {
 public:
  // `renderer` is an SDL_Renderer*, `window` its SDL_Window*; neither is owned.
  SdlBackend(void* renderer, void* window);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Vector2i OutputSize() const override;
  void Render(const DrawList& list) override;
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold,
                      float wrapWidth = 0) override;
  std::optional<Vector2> PictureSize(std::string_view name) override;
  // Needs KeepFrames: the pixels of the last frame are read before it is shown.
  using RenderBackend::SaveScreenshot;
  bool SaveScreenshot(const std::string& path, std::string* why) override;

  // Keep a copy of each painted frame's pixels (for screenshots and pixel tests). A backend
  // that keeps its frames also draws every picture from its exact raster (below), so that
  // what it keeps never depends on how fast the rasters came.
  void SetKeepFrames(bool keep) {
    keepFrames_ = keep;
    SetExactPictures(keep);
  }
  // Pictures are rasterised at the whole-pixel size they are shown. By default a picture
  // shown at a size it has no raster of is drawn scaled from its nearest raster while two
  // worker threads rasterise (pixels only, nothing of the game): the size itself once the
  // picture is shown at it two frames running, and while its size moves a step on the way
  // whenever the nearest raster is more than half as large again or smaller. A raster is
  // used from the frame after it is ready, so the picture is crisp once the motion stops.
  // Only a picture with no raster at all is rasterised in the frame, a large one first as a
  // small preview. With exact pictures every picture is drawn from its exact raster,
  // waiting for it when needed.
  void SetExactPictures(bool exact);
  // Triangles wholly outside the clip left out, and the opaque triangles of a run of meshes
  // in one colour drawn without blending: on by default under SDL's software renderer, which
  // draws every blended triangle through a scratch surface of its bounding box.
  void SetSpareMeshes(bool spare);
  // A line of one width drawn as one strip of triangles whose soft edge comes from a small
  // texture of its cross-section, rather than as three strips (rim, core, rim) of vertex
  // colours: on by default on the GPU renderers, where each triangle costs far more than the
  // few pixels a map's coast covers.
  void SetProfiledLines(bool profiled);
  // Waits until every raster asked for is ready; the next frame draws from them.
  void FinishRasters();

  // What the last painted frame did with pictures: rasterised in the frame (and the
  // milliseconds that took), drawn scaled from a raster of another size, and asked of the
  // workers.
  struct FrameWork {
    int PicturesRasterised = 0;
    double RasterMs = 0;
    int PicturesScaled = 0;
    int RastersRequested = 0;
    // Rasters the workers finished, taken as textures at the frame's start, and the
    // milliseconds that took.
    int RastersTaken = 0;
    double TakeMs = 0;
    // Texts set in the frame (those not cached at their size and colours), and how long.
    int TextsRasterised = 0;
    double TextMs = 0;
  };
  const FrameWork& LastFrameWork() const;
  // The last kept frame, top row first; empty when none was kept.
  const std::vector<Rgba8>& LastFramePixels() const { return lastFrame_; }
  Vector2i LastFrameSize() const { return lastFrameSize_; }
  Rgba8 LastFramePixel(int x, int y) const;

  // The folders searched for DejaVuSans.ttf and DejaVuSans-Bold.ttf, in order.
  static inline std::vector<std::string> FontFolders = {"data/fonts",
                                                        "/usr/share/fonts/truetype/dejavu"};
  // Cached rasters kept at most (pictures, texts), and the pixels the pictures' rasters
  // may take together (the least recently drawn go first).
  static constexpr size_t MAX_CACHED_PICTURES = 768;
  static constexpr size_t MAX_PICTURE_PIXELS = 64u << 20;
  static constexpr size_t MAX_CACHED_TEXTS = 2048;

 private:
  struct Impl;
  Vector2 MeasureUncached(std::string_view text, int px, bool bold, float wrapWidth);
  std::unique_ptr<Impl> impl_;
  bool keepFrames_ = false;
  std::vector<Rgba8> lastFrame_;
  Vector2i lastFrameSize_;
};

}  // namespace ironstrait

#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/components.h"
#include "platform/render/pictures.h"

namespace ironstrait {

namespace {

// A small least-recently-used cache of textures by key.
template <class Key>
class TextureCache {
 public:
  struct Value {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  explicit TextureCache(size_t cap) : cap_(cap) {}
  ~TextureCache() { Clear(); }
  Value* Get(const Key& k) {
    auto it = map_.find(k);
    if (it == map_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.second);
    return &it->second.first;
  }
  Value* Put(const Key& k, Value v) {
    if (map_.size() >= cap_ && !order_.empty()) {
      const Key old = order_.back();
      order_.pop_back();
      auto it = map_.find(old);
      if (it != map_.end()) {
        if (it->second.first.texture) SDL_DestroyTexture(it->second.first.texture);
        map_.erase(it);
      }
    }
    order_.push_front(k);
    auto [it, _] = map_.emplace(k, std::make_pair(v, order_.begin()));
    return &it->second.first;
  }
  void Clear() {
    for (auto& [k, v] : map_)
      if (v.first.texture) SDL_DestroyTexture(v.first.texture);
    map_.clear();
    order_.clear();
  }

 private:
  size_t cap_;
  std::list<Key> order_;
  std::map<Key, std::pair<Value, typename std::list<Key>::iterator>> map_;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> Decode(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      i++;
      continue;
    }
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; k++) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? static_cast<size_t>(len) : 1;
  }
  return out;
}

void Encode(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Replaces a surface of another size by its copy scaled to w x h (kept as it is when the copy
// cannot be made).
void ScaleTo(SurfacePtr& s, int w, int h, Uint32 format) {
  if (!s || (s->w == w && s->h == h)) return;
  SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  if (!scaled) return;
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  SDL_Rect dst{0, 0, w, h};
  SDL_BlitScaled(s.get(), nullptr, scaled.get(), &dst);
  s = std::move(scaled);
}

// A picture file's bytes when it reads whole and passes the catalogue's check of its content;
// nothing (with the reason) else. The image loader draws what it can of a file cut short or
// followed by garbage, so nothing reaches it unchecked.
std::optional<std::string> CheckedPicture(const std::string& path, PictureCatalogue::Format kind,
                                          std::string* error) {
  return PictureCatalogue::ReadWhole({path, kind}, error);
}

// An SVG file rasterised at w x h pixels in a 32-bit `format`; null (with the reason) when it
// cannot be read. Touches nothing but the file and the surfaces it makes, so worker threads
// may call it.
SurfacePtr RasteriseSvg(const std::string& path, int w, int h, Uint32 format, std::string* error) {
  const std::optional<std::string> bytes =
      CheckedPicture(path, PictureCatalogue::Format::Svg, error);
  if (!bytes) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!rw) {
    *error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!raw) {
    *error = IMG_GetError();
    return nullptr;
  }
  SurfacePtr s(SDL_ConvertSurfaceFormat(raw, format, 0));
  SDL_FreeSurface(raw);
  // An SVG that kept its own aspect is scaled to the size asked for.
  ScaleTo(s, w, h, format);
  if (!s) *error = SDL_GetError();
  return s;
}

// A picture's raster: (name, width, height) in pixels.
using PictureKey = std::tuple<std::string, int, int>;

// The pictures' textures by raster, least recently drawn dropped first once there are too
// many or they take too many pixels together.
class PictureStore {
 public:
  // A raster's textures: one, or for a large raster strips of rows, each with a row of its
  // neighbours' above and below so that smooth scaling blends across the joins.
  struct Strip {
    SDL_Texture* texture = nullptr;
    int first = 0, rows = 0;  // the raster's rows it shows
    int above = 0;            // rows of the texture above `first`
  };
  struct Raster {
    std::vector<Strip> strips;
    int w = 0, h = 0;
    std::list<PictureKey>::iterator lru;
    bool clear = false;  // not a pixel of it shows (an undamaged base's damage marker)
  };
  PictureStore(size_t maxCount, size_t maxPixels) : maxCount_(maxCount), maxPixels_(maxPixels) {}
  ~PictureStore() { Clear(); }
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  Raster* Get(const PictureKey& k) {
    auto it = map_.find(k);
    if (it == map_.end()) return nullptr;
    Touch(it->second);
    return &it->second;
  }
  bool Has(const PictureKey& k) const { return map_.count(k) != 0; }

  // The raster of `name` nearest to w x h by scale, a larger one before a smaller one as
  // far off (scaling down blurs less than scaling up); null when there is none.
  Raster* Nearest(const std::string& name, int w, int h) {
    Raster* best = nullptr;
    float bestOff = 0;
    for (auto it = map_.lower_bound(PictureKey{name, 0, 0});
         it != map_.end() && std::get<0>(it->first) == name; ++it) {
      const float sx = static_cast<float>(it->second.w) / static_cast<float>(w);
      const float sy = static_cast<float>(it->second.h) / static_cast<float>(h);
      float off = std::fabs(std::log(sx)) + std::fabs(std::log(sy));
      if (sx < 1 || sy < 1) off *= 1.5f;
      if (!best || off < bestOff) {
        best = &it->second;
        bestOff = off;
      }
    }
    if (best) Touch(*best);
    return best;
  }

  // Stores the texture (owned from now on) and returns its raster. Others may be dropped to
  // make room, so pointers from earlier calls are not to be used after this one.
  Raster* Put(const PictureKey& k, std::vector<Strip> strips, int w, int h, bool clear) {
    if (auto it = map_.find(k); it != map_.end()) {
      Destroy(strips);
      Touch(it->second);
      return &it->second;
    }
    const size_t px = static_cast<size_t>(w) * static_cast<size_t>(h);
    while (!lru_.empty() && (map_.size() >= maxCount_ || pixels_ + px > maxPixels_))
      Drop(lru_.back());
    lru_.push_front(k);
    auto [it, _] = map_.emplace(k, Raster{std::move(strips), w, h, lru_.begin(), clear});
    pixels_ += px;
    return &it->second;
  }

  void Clear() {
    for (auto& [k, r] : map_) Destroy(r.strips);
    map_.clear();
    lru_.clear();
    pixels_ = 0;
  }

  static void Destroy(const std::vector<Strip>& strips) {
    for (const Strip& s : strips)
      if (s.texture) SDL_DestroyTexture(s.texture);
  }

 private:
  void Touch(Raster& r) { lru_.splice(lru_.begin(), lru_, r.lru); }
  void Drop(const PictureKey& k) {
    auto it = map_.find(k);
    if (it == map_.end()) {
      lru_.pop_back();
      return;
    }
    Destroy(it->second.strips);
    pixels_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h);
    lru_.erase(it->second.lru);
    map_.erase(it);
  }

  size_t maxCount_, maxPixels_;
  size_t pixels_ = 0;
  std::list<PictureKey> lru_;
  std::map<PictureKey, Raster> map_;
};

// Worker threads that rasterise SVG pictures into surfaces, first asked first done. They
// know nothing of the game: a file, a size, pixels out. The frame thread takes the finished
// surfaces and makes them textures.
class RasterWorkers {
 public:
  struct Result {
    PictureKey key;
    SurfacePtr surface;
    std::string error;
  };

  explicit RasterWorkers(int threads) : threads_(threads) {}
  ~RasterWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : pool_) t.join();
  }
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  void Post(PictureKey key, std::string path, Uint32 format) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (pool_.empty())
        for (int i = 0; i < threads_; i++) pool_.emplace_back([this] { Run(); });
      queue_.push_back(Job{std::move(key), std::move(path), format});
      unfinished_++;
    }
    wake_.notify_one();
  }

  // The rasters finished since the last call.
  std::vector<Result> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> out;
    out.swap(done_);
    return out;
  }

  // Waits until `key` is no longer queued nor being rasterised.
  void WaitFor(const PictureKey& key) {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] {
      if (busy_.count(key)) return false;
      return std::none_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    });
  }

  // Waits until everything posted is finished.
  void WaitAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return unfinished_ == 0; });
  }

 private:
  struct Job {
    PictureKey key;
    std::string path;
    Uint32 format;
  };

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      Job job = std::move(queue_.front());
      queue_.pop_front();
      busy_.insert(job.key);
      lock.unlock();
      Result r;
      r.key = job.key;
      r.surface =
          RasteriseSvg(job.path, std::get<1>(job.key), std::get<2>(job.key), job.format, &r.error);
      lock.lock();
      busy_.erase(busy_.find(job.key));
      done_.push_back(std::move(r));
      unfinished_--;
      finished_.notify_all();
    }
  }

  int threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> queue_;
  std::multiset<PictureKey> busy_;
  std::vector<Result> done_;
  size_t unfinished_ = 0;
  bool stop_ = false;
  std::vector<std::thread> pool_;
};

SDL_Rect ToSdl(const RectF& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)),
            y1 = static_cast<int>(std::ceil(r.y + r.h));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

struct SdlBackend::Impl {
  SDL_Renderer* renderer;
  SDL_Window* window;

  // Pictures, rasterised at whole-pixel sizes.
  PictureStore pictures{MAX_CACHED_PICTURES, MAX_PICTURE_PIXELS};
  std::set<std::string, std::less<>> badPictures;
  // Raster surfaces of masks (and masked pictures), by the same key; few and small.
  std::map<PictureKey, SurfacePtr> surfaces;
  // Rasters asked of the workers and not taken yet, and the pictures' files.
  RasterWorkers workers{2};
  std::set<PictureKey> pending;
  // Rasters asked for while shown turned: they go up as one texture, as strips turned one by
  // one need not meet exactly (the software renderer places each turned copy on whole pixels).
  std::set<PictureKey> whole;
  std::map<std::string, std::optional<PictureCatalogue::Entry>, std::less<>> files;
  // The rasters drawn in the frame before and in this one: a picture shown at the same size
  // in two frames in a row is held there, and gets its exact raster.
  std::set<PictureKey> shownBefore, shownNow;
  bool exactPictures = false;
  FrameWork work;

  // Fonts by (pixel size, bold, outline).
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
  bool fontMissingLogged = false;
  std::set<uint32_t> glyphLogged;
  using TextKey = std::tuple<std::string, int, bool, int, uint32_t, uint32_t>;
  TextureCache<TextKey> texts{MAX_CACHED_TEXTS};

  // Pixel images by identity, re-uploaded when their revision moves on.
  struct Uploaded {
    std::weak_ptr<const PixelImage> image;
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;
  };
  std::unordered_map<const PixelImage*, Uploaded> images;

  using MeasureKey = std::tuple<std::string, int, bool, int>;
  std::map<MeasureKey, Vector2> measured;

  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  // Under the software renderer the opaque triangles of a run of meshes in one colour, drawn
  // without blending before the others: a blended triangle costs it a scratch surface the
  // size of the triangle's box, and drawing one colour over itself changes nothing, so the
  // order within such a run does not show.
  std::vector<int> opaque;
  std::optional<uint32_t> runColour;  // the run's one colour; none when mixed or empty

  // Lines of one width as single strips over a texture of their cross-section (GPU
  // renderers), gathered while they share a texture.
  static constexpr int PROFILE_TEXELS = 64;
  static constexpr float PROFILE_MAX_WIDTH = 16;  // pixels; wider lines keep their strips
  bool profiledLines = false;
  std::map<int, SDL_Texture*> profiles;  // by width in eighths of a pixel
  std::vector<SDL_Vertex> lineVerts;
  std::vector<int> lineIndices;
  SDL_Texture* lineProfile = nullptr;  // the gathered lines' texture; none when none gathered

  ~Impl() {
    for (auto& [w, t] : profiles)
      if (t) SDL_DestroyTexture(t);
    for (Upload& u : uploads) PictureStore::Destroy(u.strips);
    pictures.Clear();
    texts.Clear();
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    for (auto& [k, u] : images)
      if (u.texture) SDL_DestroyTexture(u.texture);
  }

  // --- pictures ---

  const std::optional<PictureCatalogue::Entry>& FileOf(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name, PictureCatalogue::Find(name)).first;
    return it->second;
  }

  SurfacePtr Rasterise(const std::string& name, int w, int h,
                       Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    if (badPictures.count(name)) return nullptr;
    const std::optional<PictureCatalogue::Entry>& entry = FileOf(name);
    if (!entry) {
      badPictures.insert(name);
      return nullptr;
    }
    std::string error;
    SurfacePtr s;
    if (entry->Kind == PictureCatalogue::Format::Svg) {
      s = RasteriseSvg(entry->Path, w, h, format, &error);
    } else {
      const std::optional<std::string> bytes =
          CheckedPicture(entry->Path, PictureCatalogue::Format::Png, &error);
      SDL_RWops* rw =
          bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
      if (SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr) {
        s = SurfacePtr(SDL_ConvertSurfaceFormat(raw, format, 0));
        SDL_FreeSurface(raw);
      } else if (bytes) {
        error = IMG_GetError();
      }
      ScaleTo(s, w, h, format);  // PNGs are scaled to the size asked for
    }
    if (!s) Refuse(name, error);
    return s;
  }

  void Refuse(const std::string& name, const std::string& error) {
    PictureCatalogue::LogMissing(name, "Picture could not be read (" + error + "): ");
    badPictures.insert(name);
  }

  static int PixelsFor(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 4096); }

  // Biggest raster made in the frame for a picture met for the first time, and the size of
  // the preview a bigger one starts with.
  static constexpr int FRAME_RASTER_PIXELS = 512 * 512;
  static constexpr int PREVIEW_PIXELS = 320 * 320;
  // How far a raster may be scaled, either way, to stand in for a moving picture.
  static constexpr float MOVING_SCALE = 1.5f;

  // The renderer's own texture format, so that a raster goes up without a conversion.
  Uint32 textureFormat = 0;
  Uint32 TextureFormat() {
    if (textureFormat == 0) {
      textureFormat = SDL_PIXELFORMAT_RGBA32;
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; i++) {
          const Uint32 f = info.texture_formats[i];
          if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) &&
              !SDL_ISPIXELFORMAT_FOURCC(f)) {
            textureFormat = f;
            break;
          }
        }
    }
    return textureFormat;
  }

  // Finished rasters on their way up as textures, a strip of rows at a time, so that no
  // frame makes and fills more than UPLOAD_PIXELS of them: a large texture made at once
  // costs a frame tens of milliseconds.
  struct Upload {
    PictureKey key;
    SurfacePtr surface;
    std::vector<PictureStore::Strip> strips;
    int rows = 0;  // rows sent up so far
  };
  std::deque<Upload> uploads;
  static constexpr int UPLOAD_PIXELS = 1 << 19;
  static constexpr int STRIP_PIXELS = 1 << 18;

  // Sends rows of the waiting rasters up, at least a strip and at most about `budget` pixels
  // (all with a negative budget); returns how many rasters were finished.
  int UploadSome(long long budget) {
    int finished = 0;
    long long sent = 0;
    while (!uploads.empty() && (budget < 0 || sent < budget)) {
      Upload& u = uploads.front();
      SDL_Surface* s = u.surface.get();
      if (u.rows < s->h) {
        const int rows = whole.count(u.key)
                             ? s->h
                             : std::clamp(STRIP_PIXELS / std::max(1, s->w), 1, s->h - u.rows);
        const int above = u.rows > 0 ? 1 : 0, below = u.rows + rows < s->h ? 1 : 0;
        SDL_Texture* t = SDL_CreateTexture(renderer, s->format->format, SDL_TEXTUREACCESS_STATIC,
                                           s->w, rows + above + below);
        if (!t) {
          PictureStore::Destroy(u.strips);
          pending.erase(u.key);
          whole.erase(u.key);
          uploads.pop_front();
          continue;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr,
                          static_cast<const uint8_t*>(s->pixels) + (u.rows - above) * s->pitch,
                          s->pitch);
        u.strips.push_back(PictureStore::Strip{t, u.rows, rows, above});
        u.rows += rows;
        sent += static_cast<long long>(rows + above + below) * s->w;
        continue;
      }
      pictures.Put(u.key, std::move(u.strips), s->w, s->h, Clear(s));
      pending.erase(u.key);
      whole.erase(u.key);
      uploads.pop_front();
      finished++;
    }
    return finished;
  }

  // Whether no pixel of a raster shows: every alpha is nought. Such a picture is drawn as
  // nothing, sparing the renderer its pixels (the World map has a damage marker on every
  // base, and an undamaged base's is empty).
  static bool Clear(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return false;
    const Uint32 alpha = s->format->Amask;
    for (int y = 0; y < s->h; y++) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < s->w; x++)
        if (row[x] & alpha) return false;
    }
    return true;
  }

  PictureStore::Raster* Keep(const PictureKey& key, SurfacePtr s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s.get());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return pictures.Put(key, {PictureStore::Strip{t, 0, s->h, 0}}, s->w, s->h, Clear(s.get()));
  }

  // Rasterised here and now, on the frame.
  PictureStore::Raster* RasteriseNow(const PictureKey& key) {
    const auto t0 = std::chrono::steady_clock::now();
    SurfacePtr s = Rasterise(std::get<0>(key), std::get<1>(key), std::get<2>(key), TextureFormat());
    work.PicturesRasterised++;
    work.RasterMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return Keep(key, std::move(s));
  }

  // Asks the workers for a raster (SVGs; a PNG is read when drawn).
  void Request(const PictureKey& key, bool turned = false) {
    const std::string& name = std::get<0>(key);
    if (pending.count(key) || pictures.Has(key) || badPictures.count(name)) return;
    const std::optional<PictureCatalogue::Entry>& entry = FileOf(name);
    if (!entry) {
      badPictures.insert(name);
      return;
    }
    if (entry->Kind != PictureCatalogue::Format::Svg) return;
    pending.insert(key);
    if (turned) whole.insert(key);
    workers.Post(key, entry->Path, TextureFormat());
    work.RastersRequested++;
  }

  // The workers' finished rasters become textures.
  // The workers' finished rasters join the uploads; `budget` as for UploadSome.
  int TakeFinished(long long budget = -1) {
    for (RasterWorkers::Result& r : workers.Take()) {
      if (!r.surface) {
        pending.erase(r.key);
        whole.erase(r.key);
        if (!badPictures.count(std::get<0>(r.key))) Refuse(std::get<0>(r.key), r.error);
        continue;
      }
      uploads.push_back(Upload{r.key, std::move(r.surface), {}, 0});
    }
    return UploadSome(budget);
  }

  // The raster step of a size on the way to another: each side is rounded to a quarter
  // power of two, so a picture growing or shrinking is rasterised every fifth of its size,
  // not every frame (the sides apart: a side held at the largest raster moves the other).
  static int StepOf(int v) {
    return PixelsFor(std::exp2(std::round(std::log2(static_cast<float>(v)) * 4) / 4));
  }
  static PictureKey StepOf(const std::string& name, int w, int h) {
    return PictureKey{name, StepOf(w), StepOf(h)};
  }

  PictureStore::Raster* Picture(const std::string& name, int w, int h, bool turned) {
    const PictureKey key{name, w, h};
    shownNow.insert(key);
    if (auto* r = pictures.Get(key)) return r;
    if (badPictures.count(name)) return nullptr;
    if (exactPictures) {
      if (pending.count(key)) {
        workers.WaitFor(key);
        TakeFinished();
        if (auto* r = pictures.Get(key)) return r;
        if (badPictures.count(name)) return nullptr;
      }
      return RasteriseNow(key);
    }
    PictureStore::Raster* near = pictures.Nearest(name, w, h);
    if (!near) {
      // Met for the first time: a small picture is rasterised at once; a large one shows a
      // preview until its raster is ready.
      if (w * h <= FRAME_RASTER_PIXELS || !FileOf(name) ||
          FileOf(name)->Kind != PictureCatalogue::Format::Svg)
        return RasteriseNow(key);
      Request(key, turned);
      const float k = std::sqrt(static_cast<float>(PREVIEW_PIXELS) / static_cast<float>(w * h));
      return RasteriseNow(PictureKey{name, PixelsFor(static_cast<float>(w) * k),
                                     PixelsFor(static_cast<float>(h) * k)});
    }
    work.PicturesScaled++;
    if (!pending.count(key)) {
      // Held at this size: its exact raster. On the way somewhere: the step it is passing,
      // once the nearest raster is too far off to stand in (a camera moving between two
      // views passes between their rasters).
      const float sx = static_cast<float>(near->w) / static_cast<float>(w);
      const float sy = static_cast<float>(near->h) / static_cast<float>(h);
      const float off = std::max({sx, 1 / sx, sy, 1 / sy});
      if (shownBefore.count(key))
        Request(key, turned);
      else if (off > MOVING_SCALE)
        Request(StepOf(name, w, h), turned);
    }
    return near;
  }

  // A picture a coming frame will show, asked for ahead.
  void Prepare(const DrawCommand& c) {
    if (c.Picture.empty()) return;
    Request(PictureKey{c.Picture, PixelsFor(c.Size.x), PixelsFor(c.Size.y)});
  }

  void FrameBegins() {
    work = FrameWork{};
    const auto t0 = std::chrono::steady_clock::now();
    work.RastersTaken = TakeFinished(exactPictures ? -1 : UPLOAD_PIXELS);
    work.TakeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    shownBefore.swap(shownNow);
    shownNow.clear();
  }

  SDL_Surface* SurfaceOf(const std::string& name, int w, int h) {
    const PictureKey key{name, w, h};
    auto it = surfaces.find(key);
    if (it != surfaces.end()) return it->second.get();
    SurfacePtr s = Rasterise(name, w, h);
    SDL_Surface* raw = s.get();
    if (s) surfaces.emplace(key, std::move(s));
    return raw;
  }

  static void Tint(SDL_Texture* t, Rgba8 c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
  }

  static int Flip(bool x, bool y) {
    return (x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0);
  }

  void Copy(SDL_Texture* t, Vector2 centre, Vector2 size, float angle, bool flipX, bool flipY) {
    const SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    if (angle == 0 && !flipX && !flipY)
      SDL_RenderCopyF(renderer, t, nullptr, &dst);
    else
      SDL_RenderCopyExF(renderer, t, nullptr, &dst, angle, nullptr,
                        static_cast<SDL_RendererFlip>(Flip(flipX, flipY)));
  }

  void DrawPicture(const DrawCommand& c) {
    const int w = PixelsFor(c.Size.x), h = PixelsFor(c.Size.y);
    if (c.Masking != MaskInteraction::None) {
      DrawMasked(c, w, h);
      return;
    }
    PictureStore::Raster* v = Picture(c.Picture, w, h, c.Angle != 0);
    if (!v || v->clear) return;
    if (v->strips.size() == 1) {
      Tint(v->strips[0].texture, c.Color);
      Copy(v->strips[0].texture, c.Centre, c.Size, c.Angle, c.FlipX, c.FlipY);
      return;
    }
    // Strip by strip, each turned about the whole picture's centre.
    const float perRow = c.Size.y / static_cast<float>(v->h);
    const int flip = Flip(c.FlipX, c.FlipY);
    for (const PictureStore::Strip& strip : v->strips) {
      const float height = static_cast<float>(strip.rows) * perRow;
      float top = static_cast<float>(strip.first) * perRow;
      if (c.FlipY) top = c.Size.y - top - height;
      const SDL_FRect dst{c.Centre.x - c.Size.x / 2, c.Centre.y - c.Size.y / 2 + top, c.Size.x,
                          height};
      const SDL_Rect src{0, strip.above, v->w, strip.rows};
      const SDL_FPoint pivot{c.Size.x / 2, c.Size.y / 2 - top};
      Tint(strip.texture, c.Color);
      SDL_RenderCopyExF(renderer, strip.texture, &src, &dst, c.Angle, &pivot,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }

  // Whether a screen point lies where a mask covers.
  bool Covered(const std::vector<std::pair<const MaskShape*, SDL_Surface*>>& masks, float sx,
               float sy) {
    for (const auto& [m, s] : masks) {
      const float rad = -m->Angle * 3.14159265358979f / 180.0f;
      const float dx = sx - m->Centre.x, dy = sy - m->Centre.y;
      // Into the mask's own axes: undo its clockwise screen turn.
      const float lx = dx * std::cos(rad) - dy * std::sin(rad);
      const float ly = dx * std::sin(rad) + dy * std::cos(rad);
      const int px = static_cast<int>(std::floor(lx + m->Size.x / 2));
      const int py = static_cast<int>(std::floor(ly + m->Size.y / 2));
      if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
      const auto* row = static_cast<const uint8_t*>(s->pixels) + py * s->pitch;
      const float alpha = row[px * 4 + 3] / 255.0f;
      if (alpha > m->AlphaCutoff) return true;
    }
    return false;
  }

  // A masked picture is cut on the processor: each of its pixels keeps its alpha where the
  // masks allow and loses it elsewhere, then the result is drawn like any picture.
  void DrawMasked(const DrawCommand& c, int w, int h) {
    // Rasters of sizes no longer shown pile up while things move: dropped now and then, but
    // never while this call holds any of them.
    if (surfaces.size() > 256) surfaces.clear();
    SDL_Surface* src = SurfaceOf(c.Picture, w, h);
    if (!src) return;
    std::vector<std::pair<const MaskShape*, SDL_Surface*>> masks;
    for (const MaskShape& m : c.Masks) {
      SDL_Surface* ms = SurfaceOf(m.Picture, PixelsFor(m.Size.x), PixelsFor(m.Size.y));
      if (ms) masks.emplace_back(&m, ms);
    }
    SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!cut) return;
    const bool inside = c.Masking == MaskInteraction::VisibleInsideMask;
    const float rad = c.Angle * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    for (int y = 0; y < h; y++) {
      const auto* in = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
      auto* out = static_cast<uint8_t*>(cut->pixels) + y * cut->pitch;
      for (int x = 0; x < w; x++) {
        // Where this texel lands on screen (mirroring first, then the turn).
        float lx =
            (static_cast<float>(x) + 0.5f) * (c.Size.x / static_cast<float>(w)) - c.Size.x / 2;
        float ly =
            (static_cast<float>(y) + 0.5f) * (c.Size.y / static_cast<float>(h)) - c.Size.y / 2;
        if (c.FlipX) lx = -lx;
        if (c.FlipY) ly = -ly;
        const float sx = c.Centre.x + lx * cs - ly * sn;
        const float sy = c.Centre.y + lx * sn + ly * cs;
        const bool keep = Covered(masks, sx, sy) == inside;
        std::copy(in + x * 4, in + x * 4 + 4, out + x * 4);
        if (!keep) out[x * 4 + 3] = 0;
      }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, cut.get());
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Tint(t, c.Color);
    Copy(t, c.Centre, c.Size, c.Angle, c.FlipX, c.FlipY);
    SDL_DestroyTexture(t);
  }

  // --- text ---

  TTF_Font* Font(int px, bool bold, int outline = 0) {
    const auto key = std::make_tuple(px, bold, outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const std::string& folder : FontFolders) {
      const std::string path = Files::Join(folder, file);
      if (!Files::Exists(path)) continue;
      f = TTF_OpenFont(path.c_str(), px);
      if (f) break;
    }
    if (!f && !fontMissingLogged) {
      fontMissingLogged = true;
      Log::Error(std::string("Font not found: ") + file);
    }
    if (f) {
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
      if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts.emplace(key, f);
    return f;
  }

  // The text with the characters the font lacks taken out (each logged once).
  std::string Printable(TTF_Font* f, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (uint32_t cp : Decode(text)) {
      if (cp == '\n' || TTF_GlyphIsProvided32(f, cp)) {
        Encode(cp, out);
        continue;
      }
      if (glyphLogged.insert(cp).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", cp);
        Log::Error(std::string("Glyph not found: ") + code + " in \"" + std::string(text) + "\"");
      }
    }
    return out;
  }

  static uint32_t Pack(Rgba8 c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
  }

  TextureCache<TextKey>::Value* Text(const DrawCommand& c) {
    const int px = std::clamp(static_cast<int>(std::lround(c.PixelSize)), 4, 512);
    const int wrap = static_cast<int>(c.WrapWidth);
    // Plain text is set in white and tinted when drawn; outlined text has two colours.
    // The glyphs' own alpha is applied when drawn, so a fading text keeps one raster.
    const Rgba8 solid{c.Color.r, c.Color.g, c.Color.b, 255};
    const uint32_t fg = c.Outline ? Pack(solid) : 0, rim = c.Outline ? Pack(c.OutlineColor) : 0;
    const TextKey key{c.Text, px, c.Bold, wrap, fg, rim};
    if (auto* v = texts.Get(key)) return v;
    const auto t0 = std::chrono::steady_clock::now();
    work.TextsRasterised++;
    auto* made = MakeText(c, key, px, wrap);
    work.TextMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return made;
  }

  TextureCache<TextKey>::Value* MakeText(const DrawCommand& c, const TextKey& key, int px,
                                         int wrap) {
    TTF_Font* font = Font(px, c.Bold);
    if (!font) return nullptr;
    const std::string text = Printable(font, c.Text);
    if (text.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color colour = c.Outline ? SDL_Color{c.Color.r, c.Color.g, c.Color.b, 255} : white;
    // Wrapped rendering also breaks at line breaks (a wrap length of 0 breaks only there); the
    // one-line call would draw them as boxes.
    const bool lines = wrap > 0 || text.find('\n') != std::string::npos;
    auto render = [&text, wrap, lines](TTF_Font* f, SDL_Color col) {
      return lines ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), col,
                                                    static_cast<Uint32>(std::max(0, wrap)))
                   : TTF_RenderUTF8_Blended(f, text.c_str(), col);
    };
    SurfacePtr s(render(font, colour));
    if (!s) return nullptr;
    if (c.Outline) {
      const int o = std::max(1, px / 14);
      TTF_Font* of = Font(px, c.Bold, o);
      const SDL_Color oc{c.OutlineColor.r, c.OutlineColor.g, c.OutlineColor.b, c.OutlineColor.a};
      SurfacePtr back(of ? render(of, oc) : nullptr);
      if (back) {
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect at{o, o, s->w, s->h};
        SDL_BlitSurface(s.get(), nullptr, back.get(), &at);
        s = std::move(back);
      }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s.get());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return texts.Put(key, {t, s->w, s->h});
  }

  void DrawText(const DrawCommand& c) {
    auto* v = Text(c);
    if (!v) return;
    const float w = static_cast<float>(v->w), h = static_cast<float>(v->h);
    float x = c.Centre.x, y = c.Centre.y;
    switch (c.Anchor) {
      case TextAnchor::TopLeft:
      case TextAnchor::Left:
      case TextAnchor::BottomLeft:
        break;
      case TextAnchor::Top:
      case TextAnchor::Centre:
      case TextAnchor::Bottom:
        x -= w / 2;
        break;
      default:
        x -= w;
        break;
    }
    switch (c.Anchor) {
      case TextAnchor::TopLeft:
      case TextAnchor::Top:
      case TextAnchor::TopRight:
        break;
      case TextAnchor::Left:
      case TextAnchor::Centre:
      case TextAnchor::Right:
        y -= h / 2;
        break;
      default:
        y -= h;
        break;
    }
    if (c.Outline)
      Tint(v->texture, Rgba8{255, 255, 255, c.Color.a});
    else
      Tint(v->texture, c.Color);
    // Whole pixels keep glyphs sharp.
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), v->w,
                       v->h};
    SDL_RenderCopy(renderer, v->texture, nullptr, &dst);
  }

  // --- pixel images ---

  void DrawImage(const DrawCommand& c) {
    const PixelImage* img = c.Image.get();
    if (!img || img->Width() == 0 || img->Height() == 0) return;
    Uploaded& u = images[img];
    if (u.texture && u.image.expired()) {
      SDL_DestroyTexture(u.texture);
      u = Uploaded{};
    }
    if (!u.texture) {
      u.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    img->Width(), img->Height());
      if (!u.texture) return;
      SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
      u.image = c.Image;
      u.revision = 0;
    }
    if (u.revision != img->Revision()) {
      // Row 0 of the image is its bottom row; the texture's first row is its top.
      std::vector<Rgba8> flipped(img->Pixels().size());
      const size_t w = static_cast<size_t>(img->Width()), h = static_cast<size_t>(img->Height());
      for (size_t y = 0; y < h; y++)
        std::copy_n(img->Pixels().begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w), w,
                    flipped.begin() + static_cast<std::ptrdiff_t>(y * w));
      SDL_UpdateTexture(u.texture, nullptr, flipped.data(), static_cast<int>(w * 4));
      u.revision = img->Revision();
    }
    SDL_SetTextureScaleMode(u.texture, c.Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Tint(u.texture, c.Color);
    if (c.Angle == 0 && !c.FlipX && !c.FlipY && CopyVisiblePart(u.texture, *img, c)) return;
    Copy(u.texture, c.Centre, c.Size, c.Angle, c.FlipX, c.FlipY);
  }

  // An upright image far larger than the clip (the map's land and shading when zoomed in)
  // is copied only for the texels that reach the clip, a texel's margin round them: the
  // software renderer scales the whole copy through a surface of its own size. False when
  // the image lies within the clip and a plain copy serves.
  bool CopyVisiblePart(SDL_Texture* t, const PixelImage& img, const DrawCommand& c) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (clip.w <= 0 || clip.h <= 0) {
      clip.x = clip.y = 0;
      SDL_GetRendererOutputSize(renderer, &clip.w, &clip.h);
    }
    const float x0 = c.Centre.x - c.Size.x / 2, y0 = c.Centre.y - c.Size.y / 2;
    if (c.Size.x <= 0 || c.Size.y <= 0) return true;
    const float cx0 = static_cast<float>(clip.x), cy0 = static_cast<float>(clip.y);
    const float cx1 = cx0 + static_cast<float>(clip.w), cy1 = cy0 + static_cast<float>(clip.h);
    if (x0 >= cx0 && y0 >= cy0 && x0 + c.Size.x <= cx1 && y0 + c.Size.y <= cy1) return false;
    const float sx = static_cast<float>(img.Width()) / c.Size.x;
    const float sy = static_cast<float>(img.Height()) / c.Size.y;
    const int u0 = std::max(0, static_cast<int>(std::floor((cx0 - x0) * sx)) - 1);
    const int v0 = std::max(0, static_cast<int>(std::floor((cy0 - y0) * sy)) - 1);
    const int u1 = std::min(img.Width(), static_cast<int>(std::ceil((cx1 - x0) * sx)) + 1);
    const int v1 = std::min(img.Height(), static_cast<int>(std::ceil((cy1 - y0) * sy)) + 1);
    if (u1 <= u0 || v1 <= v0) return true;  // wholly outside the clip
    const SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
    const SDL_FRect dst{x0 + static_cast<float>(u0) / sx, y0 + static_cast<float>(v0) / sy,
                        static_cast<float>(u1 - u0) / sx, static_cast<float>(v1 - v0) / sy};
    SDL_RenderCopyF(renderer, t, &src, &dst);
    return true;
  }

  void ForgetDeadImages() {
    for (auto it = images.begin(); it != images.end();) {
      if (it->second.image.expired()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = images.erase(it);
      } else {
        ++it;
      }
    }
  }

  // --- meshes, gathered so that runs of lines go to the renderer in one call ---

  // SDL's software renderer sets up every triangle, and draws a blended one through a scratch
  // surface the size of its bounding box. There triangles wholly outside the clip are left out
  // (a coast running off the screen has thousands), and the opaque triangles of a run of
  // meshes in one colour (the coasts) are drawn without blending.
  bool boxBound = false;
  SDL_FRect clip{0, 0, 0, 0};  // where the frame draws now

  void AddMesh(const DrawCommand& c) {
    if (boxBound && AddThinLine(c)) return;
    FlushThinLines();
    if (!boxBound && profiledLines && AddProfiledLine(c)) return;
    FlushProfiledLines();
    // A mesh in another colour than the run's, or in several, starts a run of its own.
    std::optional<uint32_t> colour;
    if (boxBound && !c.Vertices.empty()) {
      const Rgba8 k = c.Vertices.front().Color;
      colour = Pack(Rgba8{k.r, k.g, k.b, 0});
      for (const Vertex& v : c.Vertices)
        if (v.Color.r != k.r || v.Color.g != k.g || v.Color.b != k.b) colour.reset();
    }
    if (boxBound && colour != runColour && !(opaque.empty() && indices.empty())) FlushMeshes();
    if (boxBound) runColour = colour;
    const int base = static_cast<int>(verts.size());
    for (const Vertex& v : c.Vertices)
      verts.push_back(SDL_Vertex{SDL_FPoint{v.Position.x, v.Position.y},
                                 SDL_Color{v.Color.r, v.Color.g, v.Color.b, v.Color.a},
                                 SDL_FPoint{0, 0}});
    const size_t first = indices.size();
    for (int i : c.Indices)
      if (i >= 0 && i < static_cast<int>(c.Vertices.size())) indices.push_back(base + i);
    // A bad index in a hand-made mesh would shift every later triangle: keep whole ones.
    indices.resize(indices.size() - (indices.size() - first) % 3);
    if (!boxBound) return;
    const std::vector<int> mesh(indices.begin() + static_cast<std::ptrdiff_t>(first),
                                indices.end());
    indices.resize(first);
    for (size_t k = 0; k + 2 < mesh.size(); k += 3) AddTriangle(mesh[k], mesh[k + 1], mesh[k + 2]);
  }

  void SetClip(const SDL_Rect* r) {
    if (r) {
      clip = SDL_FRect{static_cast<float>(r->x), static_cast<float>(r->y), static_cast<float>(r->w),
                       static_cast<float>(r->h)};
      return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    clip = SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  }

  void AddTriangle(int a, int b, int c) {
    const SDL_FPoint pa = verts[static_cast<size_t>(a)].position,
                     pb = verts[static_cast<size_t>(b)].position,
                     pc = verts[static_cast<size_t>(c)].position;
    if (clip.w > 0 &&
        (std::max({pa.x, pb.x, pc.x}) < clip.x - 1 || std::max({pa.y, pb.y, pc.y}) < clip.y - 1 ||
         std::min({pa.x, pb.x, pc.x}) > clip.x + clip.w + 1 ||
         std::min({pa.y, pb.y, pc.y}) > clip.y + clip.h + 1))
      return;
    Keep(a, b, c);
  }

  // A triangle for the renderer: among the opaque ones of a run in one colour, or in order.
  void Keep(int a, int b, int c) {
    const bool solid = runColour && verts[static_cast<size_t>(a)].color.a == 255 &&
                       verts[static_cast<size_t>(b)].color.a == 255 &&
                       verts[static_cast<size_t>(c)].color.a == 255;
    (solid ? opaque : indices).insert((solid ? opaque : indices).end(), {a, b, c});
  }

  // --- thin straight lines, painted pixel by pixel under the software renderer ---

  // A straight line in one colour a few pixels wide (a sea lane across the screen) is six
  // long thin triangles, and SDL's software renderer visits every pixel of each one's box and
  // blends it through a scratch surface that size. Such a line is painted here instead: each
  // pixel whose centre it reaches gets the alpha its triangles give there (the core's, fading
  // to nothing across the one-pixel rim), and the pixels go to the renderer as points, one
  // call for each alpha. The points of a run of lines in one colour are gathered together:
  // blending one colour over itself, the order does not show (but for the blend's rounding).
  static constexpr float THIN_LINE_WIDTH = 4;  // pixels, the widest line painted so
  std::array<std::vector<SDL_Point>, 256> linePoints;
  std::optional<Rgba8> lineColour;  // the gathered points' colour; none when there are none

  // Paints (gathers) `c` as a thin line when it is one: the mesh of a straight line of one
  // width and one colour, as LineCommand makes it. False for any other mesh.
  bool AddThinLine(const DrawCommand& c) {
    if (c.Path.size() != 2 || c.Widths.size() != 2 || c.Widths[0] != c.Widths[1] ||
        c.Widths[0] > THIN_LINE_WIDTH || c.Vertices.size() != 8 || c.Indices.size() != 18)
      return false;
    const Rgba8 k = c.Vertices[1].Color;
    for (size_t i = 0; i < c.Vertices.size(); i++) {
      const Rgba8 v = c.Vertices[i].Color;
      const bool rim = i % 4 == 0 || i % 4 == 3;
      if (v.r != k.r || v.g != k.g || v.b != k.b || v.a != (rim ? 0 : k.a)) return false;
    }
    FlushTriangles();
    if (lineColour && (lineColour->r != k.r || lineColour->g != k.g || lineColour->b != k.b))
      FlushThinLines();
    lineColour = k;
    if (k.a > 0) GatherLine(c.Path[0], c.Path[1], c.Widths[0] / 2, k.a);
    return true;
  }

  // The pixels of the line from a to b, `half` its width either side, at most `peak` alpha,
  // within the clip. The same core and rim as LineCommand's.
  void GatherLine(Vector2 a, Vector2 b, float half, uint8_t peak) {
    const float core = std::max(half - 0.5f, 0.0f), outer = half + 0.5f;
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    if (!(len >= 0.5f) || !std::isfinite(len)) return;
    // Walked along its longer axis on screen: across it, each step meets a few pixels.
    const bool steep = std::fabs(b.y - a.y) > std::fabs(b.x - a.x);
    float lo0 = clip.x, hi0 = clip.x + clip.w, lo1 = clip.y, hi1 = clip.y + clip.h;
    if (clip.w <= 0 || clip.h <= 0) return;
    if (steep) {
      std::swap(a.x, a.y);
      std::swap(b.x, b.y);
      std::swap(lo0, lo1);
      std::swap(hi0, hi1);
    }
    const float ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;  // |ux| >= 0.7
    // Bounds are clamped to the clip before they become whole numbers: a line may reach far
    // off the screen.
    const int first = static_cast<int>(std::max(std::floor(std::min(a.x, b.x) - outer), lo0));
    const int last = static_cast<int>(std::min(std::ceil(std::max(a.x, b.x) + outer), hi0 - 1));
    const float fade = outer - core;
    for (int x = first; x <= last; x++) {
      const float px = static_cast<float>(x) + 0.5f - a.x;
      // Across: (p - a) . n with n = (-uy, ux), so the band is |py * ux - px * uy| < outer.
      const float mid = px * uy / ux, reach = outer / std::fabs(ux);
      const int y0 = static_cast<int>(std::max(std::ceil(a.y + mid - reach - 0.5f), lo1));
      const int y1 = static_cast<int>(std::min(std::floor(a.y + mid + reach - 0.5f), hi1 - 1));
      for (int y = y0; y <= y1; y++) {
        const float py = static_cast<float>(y) + 0.5f - a.y;
        const float along = px * ux + py * uy;
        if (along < 0 || along > len) continue;
        const float across = std::fabs(py * ux - px * uy);
        if (across >= outer) continue;
        const float share = across <= core ? 1.0f : (outer - across) / fade;
        const long alpha = std::lround(static_cast<float>(peak) * share);
        if (alpha <= 0) continue;
        linePoints[static_cast<size_t>(std::min(alpha, 255L))].push_back(steep ? SDL_Point{y, x}
                                                                               : SDL_Point{x, y});
      }
    }
  }

  void FlushThinLines() {
    if (!lineColour) return;
    for (size_t alpha = 1; alpha < linePoints.size(); alpha++) {
      std::vector<SDL_Point>& points = linePoints[alpha];
      if (points.empty()) continue;
      SDL_SetRenderDrawColor(renderer, lineColour->r, lineColour->g, lineColour->b,
                             static_cast<Uint8>(alpha));
      SDL_RenderDrawPoints(renderer, points.data(), static_cast<int>(points.size()));
      points.clear();
    }
    lineColour.reset();
  }

  void FlushMeshes() {
    FlushThinLines();
    FlushProfiledLines();
    FlushTriangles();
  }

  // --- lines of one width over a texture of their cross-section ---

  // The cross-section of a line `width` pixels wide as LineCommand's strips colour it, from
  // one outer edge to the other: opaque over the core, fading to nothing across the rim.
  SDL_Texture* ProfileFor(float width) {
    const int eighths = std::max(1, static_cast<int>(std::lround(width * 8)));
    if (auto it = profiles.find(eighths); it != profiles.end()) return it->second;
    const float half = static_cast<float>(eighths) / 16, core = std::max(half - 0.5f, 0.0f),
                outer = half + 0.5f;
    std::array<Rgba8, PROFILE_TEXELS> texels;
    for (int i = 0; i < PROFILE_TEXELS; i++) {
      const float d = std::fabs((static_cast<float>(i) + 0.5f) / PROFILE_TEXELS - 0.5f) * 2 * outer;
      const float a = d <= core ? 1.0f : std::max(0.0f, (outer - d) / (outer - core));
      texels[static_cast<size_t>(i)] = {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))};
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       PROFILE_TEXELS, 1);
    if (t) {
      SDL_UpdateTexture(t, nullptr, texels.data(), PROFILE_TEXELS * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    profiles.emplace(eighths, t);
    return t;
  }

  // Gathers `c` as one strip over its cross-section's texture when it is a line of one width
  // as LineCommand makes it (four vertices across at each point: rim, core, core, rim; 18
  // indices for each segment drawn). False for any other mesh.
  bool AddProfiledLine(const DrawCommand& c) {
    const size_t n = c.Path.size();
    if (n < 2 || c.Widths.size() != n || c.Vertices.empty() || c.Vertices.size() % 4 != 0 ||
        c.Indices.size() % 18 != 0)
      return false;
    const float width = c.Widths.front();
    if (!(width > 0) || width > PROFILE_MAX_WIDTH) return false;
    for (float w : c.Widths)
      if (w != width) return false;
    const int rows = static_cast<int>(c.Vertices.size() / 4);
    for (size_t g = 0; g < c.Indices.size(); g += 18) {
      const int a = c.Indices[g], b = c.Indices[g + 5];
      if (a < 0 || b < 0 || a % 4 != 0 || b % 4 != 0 || a / 4 >= rows || b / 4 >= rows)
        return false;
    }
    SDL_Texture* profile = ProfileFor(width);
    if (!profile) return false;
    FlushTriangles();
    if (lineProfile && lineProfile != profile) FlushProfiledLines();
    lineProfile = profile;
    const int base = static_cast<int>(lineVerts.size());
    for (int r = 0; r < rows; r++) {
      const size_t at = static_cast<size_t>(r) * 4;
      const Rgba8 k = c.Vertices[at + 1].Color;  // the core's colour and alpha at this point
      const SDL_Color colour{k.r, k.g, k.b, k.a};
      const Vector2 left = c.Vertices[at].Position, right = c.Vertices[at + 3].Position;
      lineVerts.push_back(SDL_Vertex{SDL_FPoint{left.x, left.y}, colour, SDL_FPoint{0, 0.5f}});
      lineVerts.push_back(SDL_Vertex{SDL_FPoint{right.x, right.y}, colour, SDL_FPoint{1, 0.5f}});
    }
    for (size_t g = 0; g < c.Indices.size(); g += 18) {
      const int a = base + c.Indices[g] / 2, b = base + c.Indices[g + 5] / 2;
      lineIndices.insert(lineIndices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return true;
  }

  void FlushProfiledLines() {
    if (lineProfile && !lineIndices.empty())
      SDL_RenderGeometry(renderer, lineProfile, lineVerts.data(),
                         static_cast<int>(lineVerts.size()), lineIndices.data(),
                         static_cast<int>(lineIndices.size()));
    lineVerts.clear();
    lineIndices.clear();
    lineProfile = nullptr;
  }

  void FlushTriangles() {
    if (!opaque.empty()) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                         opaque.data(), static_cast<int>(opaque.size()));
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    if (!indices.empty())
      SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                         indices.data(), static_cast<int>(indices.size()));
    verts.clear();
    indices.clear();
    opaque.clear();
    runColour.reset();
  }
};

SdlBackend::SdlBackend(void* renderer, void* window) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = static_cast<SDL_Renderer*>(renderer);
  SDL_RendererInfo info;
  impl_->boxBound =
      SDL_GetRendererInfo(impl_->renderer, &info) == 0 && std::string_view(info.name) == "software";
  impl_->window = static_cast<SDL_Window*>(window);
  impl_->profiledLines = !impl_->boxBound;
}

SdlBackend::~SdlBackend() = default;

Vector2i SdlBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return {w, h};
}

void SdlBackend::SetExactPictures(bool exact) { impl_->exactPictures = exact; }

void SdlBackend::SetSpareMeshes(bool spare) { impl_->boxBound = spare; }

void SdlBackend::SetProfiledLines(bool profiled) { impl_->profiledLines = profiled; }

void SdlBackend::FinishRasters() {
  impl_->workers.WaitAll();
  impl_->TakeFinished();
}

const SdlBackend::FrameWork& SdlBackend::LastFrameWork() const { return impl_->work; }

void SdlBackend::Render(const DrawList& list) {
  impl_->FrameBegins();
  SDL_Renderer* r = impl_->renderer;
  SDL_RenderSetClipRect(r, nullptr);
  impl_->SetClip(nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list) {
    if (c.kind == DrawCommand::Kind::Mesh) {
      impl_->AddMesh(c);
      continue;
    }
    impl_->FlushMeshes();
    switch (c.kind) {
      case DrawCommand::Kind::Clip:
        if (c.Rect.Empty()) {
          SDL_RenderSetClipRect(r, nullptr);
          impl_->SetClip(nullptr);
        } else {
          const SDL_Rect clip = ToSdl(c.Rect);
          SDL_RenderSetClipRect(r, &clip);
          impl_->SetClip(&clip);
        }
        break;
      case DrawCommand::Kind::Clear: {
        const SDL_Rect fill = ToSdl(c.Rect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, c.Color.r, c.Color.g, c.Color.b, c.Color.a);
        SDL_RenderFillRect(r, &fill);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        break;
      }
      case DrawCommand::Kind::Picture:
        impl_->DrawPicture(c);
        break;
      case DrawCommand::Kind::Text:
        impl_->DrawText(c);
        break;
      case DrawCommand::Kind::Texture:
        impl_->DrawImage(c);
        break;
      case DrawCommand::Kind::Prepare:
        impl_->Prepare(c);
        break;
      case DrawCommand::Kind::Mesh:
        break;
    }
  }
  impl_->FlushMeshes();
  impl_->ForgetDeadImages();
  SDL_RenderSetClipRect(r, nullptr);
  if (keepFrames_) {
    const Vector2i size = OutputSize();
    lastFrame_.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), Rgba8{});
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.data(), size.x * 4) ==
        0)
      lastFrameSize_ = size;
    else
      lastFrame_.clear();
  }
  SDL_RenderPresent(r);
}

Rgba8 SdlBackend::LastFramePixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= lastFrameSize_.x || y >= lastFrameSize_.y || lastFrame_.empty())
    return Rgba8{0, 0, 0, 0};
  return lastFrame_[static_cast<size_t>(y) * static_cast<size_t>(lastFrameSize_.x) +
                    static_cast<size_t>(x)];
}

Vector2 SdlBackend::MeasureText(std::string_view text, float pixelSize, bool bold,
                                float wrapWidth) {
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 512);
  if (text.empty()) return {0, 0};
  // Layouts measure the same texts every frame: remember the answers.
  const Impl::MeasureKey key{std::string(text), px, bold, static_cast<int>(wrapWidth)};
  if (auto it = impl_->measured.find(key); it != impl_->measured.end()) return it->second;
  if (impl_->measured.size() >= 8192) impl_->measured.clear();
  const Vector2 size = MeasureUncached(text, px, bold, wrapWidth);
  impl_->measured.emplace(key, size);
  return size;
}

Vector2 SdlBackend::MeasureUncached(std::string_view text, int px, bool bold, float wrapWidth) {
  TTF_Font* f = impl_->Font(px, bold);
  if (!f) return {0, 0};
  const std::string printable = impl_->Printable(f, text);
  if (wrapWidth > 0) {
    SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(f, printable.c_str(), SDL_Color{255, 255, 255, 255},
                                                static_cast<Uint32>(wrapWidth)));
    return s ? Vector2{static_cast<float>(s->w), static_cast<float>(s->h)} : Vector2{};
  }
  // Line by line: the widest line, and the font's line height for each.
  float widest = 0;
  int lines = 0;
  size_t start = 0;
  for (size_t i = 0; i <= printable.size(); i++) {
    if (i < printable.size() && printable[i] != '\n') continue;
    int w = 0, h = 0;
    const std::string line = printable.substr(start, i - start);
    if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
    widest = std::max(widest, static_cast<float>(w));
    lines++;
    start = i + 1;
  }
  return {widest, static_cast<float>(lines * TTF_FontLineSkip(f))};
}

std::optional<Vector2> SdlBackend::PictureSize(std::string_view name) {
  const std::optional<PictureCatalogue::Entry> entry = PictureCatalogue::Find(name);
  if (!entry) return std::nullopt;
  return PictureCatalogue::NaturalSize(*entry);
}

namespace {

// An SDL stream that appends what is written to a string: the PNG is encoded whole in memory,
// so the file is written by the one writer that checks every byte reached the disk.
SDL_RWops* StringSink(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only where the stream stands can be asked: the encoder writes straight through.
    const auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
    const auto end = static_cast<Sint64>(out->size());
    if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
    if (whence == RW_SEEK_SET && offset == end) return end;
    return SDL_SetError("the picture is written in one pass");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool SdlBackend::SaveScreenshot(const std::string& path, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  if (lastFrame_.empty()) {
    Log::Error("Screenshot: no frame was kept to write to " + path);
    return fail("no frame was kept");
  }
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(lastFrame_.data(), lastFrameSize_.x,
                                                  lastFrameSize_.y, 32, lastFrameSize_.x * 4,
                                                  SDL_PIXELFORMAT_RGBA32));
  if (!s) return fail(std::string("the frame could not be read: ") + SDL_GetError());
  // The frame is opaque; a PNG with stray alpha would show the viewer's background.
  std::string png;
  SDL_RWops* sink = StringSink(png);
  if (!sink || IMG_SavePNG_RW(s.get(), sink, 1) != 0 || png.empty()) {
    const std::string reason = std::string("the picture could not be encoded: ") + IMG_GetError();
    Log::Error("Screenshot: " + path + ": " + reason);
    return fail(reason);
  }
  // Written beside its place and renamed over it only when whole: a failed write (a full
  // disk, a file-size limit) keeps the picture that was there and leaves no part behind.
  std::string error;
  if (!Files::WriteAllText(path, png, &error)) {
    Log::Error("Screenshot: could not write " + path + ": " + error);
    return fail(error);
  }
  return true;
}

}  // namespace ironstrait

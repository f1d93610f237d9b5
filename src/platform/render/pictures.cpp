#include "platform/render/pictures.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {

void PictureCatalogue::SetFolder(std::string folder) { folder_ = std::move(folder); }

std::string PictureCatalogue::Folder() {
  return folder_.empty() ? std::string("data/art") : folder_;
}

bool PictureCatalogue::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  size_t partStart = 0;
  for (size_t i = 0; i <= name.size(); i++) {
    if (i == name.size() || name[i] == '/') {
      const std::string_view part = name.substr(partStart, i - partStart);
      if (part.empty() || part == "." || part == "..") return false;
      partStart = i + 1;
      continue;
    }
    const char c = name[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::optional<PictureCatalogue::Entry> PictureCatalogue::Find(std::string_view name) {
  if (!IsValidName(name)) {
    LogMissing(name, "Picture name refused: ");
    return std::nullopt;
  }
  const std::string base = Files::Join(Folder(), std::string(name));
  if (Files::Exists(base + ".svg")) return Entry{base + ".svg", Format::Svg};
  if (Files::Exists(base + ".png")) return Entry{base + ".png", Format::Png};
  LogMissing(name);
  return std::nullopt;
}

void PictureCatalogue::LogMissing(std::string_view name, std::string_view why) {
  if (logged_.count(name)) return;
  logged_.insert(std::string(name));
  Log::Error(std::string(why) + std::string(name));
}

// A picture's own size from its file: an SVG's width and height (or its view box), a PNG's
// header.
std::optional<Vector2> PictureCatalogue::NaturalSize(const Entry& entry) {
  std::ifstream in(entry.Path, std::ios::binary);
  if (!in) return std::nullopt;
  if (entry.Kind == Format::Png) {
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return std::nullopt;
    auto be = [&h](int at) {
      return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
             uint32_t{h[at + 3]};
    };
    if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return std::nullopt;
    return Vector2{static_cast<float>(be(16)), static_cast<float>(be(20))};
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  std::smatch m;
  static const std::regex viewBox(
      R"re(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))re");
  static const std::regex width(R"re(<svg[^>]*\swidth\s*=\s*"([\d.]+))re");
  static const std::regex height(R"re(<svg[^>]*\sheight\s*=\s*"([\d.]+))re");
  std::smatch w, h;
  if (std::regex_search(head, w, width) && std::regex_search(head, h, height))
    return Vector2{std::strtof(w[1].str().c_str(), nullptr),
                   std::strtof(h[1].str().c_str(), nullptr)};
  if (std::regex_search(head, m, viewBox))
    return Vector2{std::strtof(m[1].str().c_str(), nullptr),
                   std::strtof(m[2].str().c_str(), nullptr)};
  return std::nullopt;
}

void PictureCatalogue::ResetStatics() {
  folder_.clear();
  logged_.clear();
}

}  // namespace ironstrait

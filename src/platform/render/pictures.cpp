#include "platform/render/pictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {

void PictureCatalogue::SetFolder(std::string folder) { folder_ = std::move(folder); }

std::string PictureCatalogue::Folder() { return folder_.empty() ? DataRoot::Path("art") : folder_; }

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
  // Only the <svg> element's own attributes count.
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const size_t close = head.find('>', open);
  const std::string tag =
      head.substr(open, close == std::string::npos ? std::string::npos : close - open);
  auto attribute = [&tag](const char* name) -> std::optional<std::string> {
    const std::string key = std::string(" ") + name + "=\"";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
      at = tag.find(std::string("\n") + name + "=\"");
      if (at == std::string::npos) return std::nullopt;
    }
    const size_t from = at + key.size();
    const size_t to = tag.find('"', from);
    if (to == std::string::npos) return std::nullopt;
    return tag.substr(from, to - from);
  };
  auto number = [](const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end != text.c_str() && out > 0 && out < 100000;
  };
  const auto w = attribute("width"), h = attribute("height");
  float fw = 0, fh = 0;
  if (w && h && number(*w, fw) && number(*h, fh)) return Vector2{fw, fh};
  if (const auto box = attribute("viewBox")) {
    std::string text = *box;
    for (char& c : text)
      if (c == ',') c = ' ';
    float x = 0, y = 0;
    if (std::sscanf(text.c_str(), "%f %f %f %f", &x, &y, &fw, &fh) == 4 && fw > 0 && fh > 0)
      return Vector2{fw, fh};
  }
  return std::nullopt;
}

void PictureCatalogue::ResetStatics() {
  folder_.clear();
  logged_.clear();
}

}  // namespace ironstrait

/*
 * Answers layout questions by arithmetic instead of drawing: text size comes from the longest
 * line's character count, and a picture's size from its file through PictureCatalogue, so neither
 * a font nor a window is needed.
 */
#include "platform/render/headless_backend.h"

#include <algorithm>

namespace ironstrait {

namespace {

// Counts code points, not bytes: "Año" is three characters wide.
size_t CodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

}  // namespace

Vector2 HeadlessBackend::MeasureText(std::string_view text, float pixelSize, bool,
                                     float wrapWidth) {
  size_t longest = 0, lines = 0, start = 0;
  for (size_t i = 0; i <= text.size(); i++) {
    // The end of the text counts as one more newline, so empty text is one line high and a
    // trailing '\n' adds an empty line.
    if (i == text.size() || text[i] == '\n') {
      longest = std::max(longest, CodePoints(text.substr(start, i - start)));
      lines++;
      start = i + 1;
    }
  }
  float width = static_cast<float>(longest) * pixelSize * 0.6f;
  if (wrapWidth > 0 && width > wrapWidth) {
    lines += static_cast<size_t>(width / wrapWidth);
    width = wrapWidth;
  }
  return {width, static_cast<float>(lines) * pixelSize * 1.2f};
}

std::optional<Vector2> HeadlessBackend::PictureSize(std::string_view name) {
  const std::optional<PictureCatalogue::Entry> entry = PictureCatalogue::Find(name);
  if (!entry) return std::nullopt;
  return PictureCatalogue::NaturalSize(*entry);
}

}  // namespace ironstrait

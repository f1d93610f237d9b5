#pragma once
// Where pictures come from: a picture's name is its path under the art folder without the
// extension ("markers/base_axis" is data/art/markers/base_axis.svg, or .png when it is
// better as pixels). Names are checked before they touch the file system; a missing or
// refused name is logged once with the name and draws nothing.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/geometry.h"

namespace ironstrait {

class PictureCatalogue {
 public:
  enum class Format { Svg, Png };
  struct Entry {
    std::string Path;
    Format Kind = Format::Svg;
  };

  // The art folder; by default data/art under the data folder of platform/files.h.
  static void SetFolder(std::string folder);
  static std::string Folder();
  // Letters, digits, '_', '-', '.' and '/' between parts; no empty part, no "." or "..".
  static bool IsValidName(std::string_view name);
  // The file of a picture: SVG first, then PNG. Nothing (logged once) when it is missing.
  static std::optional<Entry> Find(std::string_view name);
  // A picture's own size from its file: an SVG's width and height (or its view box), a
  // PNG's header. Nothing when the file does not say.
  static std::optional<Vector2> NaturalSize(const Entry& entry);
  // Logs "Picture not found: NAME" (or another reason) once per name.
  static void LogMissing(std::string_view name, std::string_view why = "Picture not found: ");
  static void ResetStatics();

 private:
  static inline std::string folder_;
  static inline std::set<std::string, std::less<>> logged_;
};

}  // namespace ironstrait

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
  // Find without the log line: any thread may call it.
  static std::optional<Entry> Locate(std::string_view name);
  // A picture's own size from its file: an SVG's width and height (or its view box), a
  // PNG's header. Nothing when the file does not say.
  static std::optional<Vector2> NaturalSize(const Entry& entry);
  // The largest picture file read; our drawings are a few kilobytes.
  static constexpr size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;
  // What is wrong with a picture file's bytes, "" when nothing. An SVG must be well-formed
  // XML: one <svg> root that gives its size, every element closed in the order it was opened,
  // nothing but comments after the root. A PNG needs its signature, its header chunk first
  // and every chunk whole up to the end chunk. The renderer draws only what passes, so a file
  // cut short or followed by garbage is refused whole rather than drawn in part. Touches only
  // its arguments: any thread may call it.
  static std::string ContentProblem(Format kind, std::string_view bytes);
  // The picture's file read whole and checked: its bytes, or nothing with `problem` set to why
  // it is not drawn (what stands in its place, its size, its content's fault). Any thread may
  // call it.
  static std::optional<std::string> ReadWhole(const Entry& entry, std::string* problem);
  // ReadWhole's problem alone, "" when the file reads.
  static std::string FileProblem(const Entry& entry);
  // The named picture found and checked whole (only found, and a file, when not
  // `readWhole`: for a caller that has read the folder's files already): "" or
  // "<file>: <why>", the file being the .svg when there is neither ("missing (and no .png)")
  // or something else stands there. Logs nothing: any thread may call it.
  static std::string NamedProblem(std::string_view name, bool readWhole = true);
  // Logs "Picture not found: NAME" (or another reason) once per name.
  static void LogMissing(std::string_view name, std::string_view why = "Picture not found: ");
  static void ResetStatics();

 private:
  static inline std::string folder_;
  static inline std::set<std::string, std::less<>> logged_;
};

}  // namespace ironstrait

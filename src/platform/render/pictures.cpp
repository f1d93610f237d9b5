/*
 * Turns picture names into files under the art folder and judges what those files hold. A name is
 * checked, joined to the folder and tried as .svg, then as .png; the resulting Entry goes either
 * to NaturalSize, which reads only the first bytes, or to ReadWhole, which passes all the bytes to
 * ContentProblem. Both SVG paths share the scanner XmlProblem, so the root element is read by the
 * same rules. In the functions that return a problem, an empty string means none. The folder and
 * the set of logged names are static and held without a lock, so SetFolder and ResetStatics must
 * not overlap with lookups.
 */
#include "platform/render/pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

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
    // The end of the name closes a part just as '/' does, so a leading, doubled or trailing slash
    // shows up as an empty part: "a//b" is refused at its second slash and "a/" at its end. Dots
    // within a longer part, as in "a..b", are allowed.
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

std::optional<PictureCatalogue::Entry> PictureCatalogue::Locate(std::string_view name) {
  if (!IsValidName(name)) return std::nullopt;
  const std::string base = Files::Join(Folder(), std::string(name));
  if (Files::Exists(base + ".svg")) return Entry{base + ".svg", Format::Svg};
  if (Files::Exists(base + ".png")) return Entry{base + ".png", Format::Png};
  return std::nullopt;
}

std::optional<PictureCatalogue::Entry> PictureCatalogue::Find(std::string_view name) {
  std::optional<Entry> entry = Locate(name);
  // Locate returns the same nothing for a refused name and for a missing file, so the name is
  // checked again here to tell the two apart in the log.
  if (!entry)
    LogMissing(name, IsValidName(name) ? "Picture not found: " : "Picture name refused: ");
  return entry;
}

void PictureCatalogue::LogMissing(std::string_view name, std::string_view why) {
  // The name alone is the key: a second failure of the same name stays silent even when its reason
  // differs, until ResetStatics clears the set.
  if (logged_.count(name)) return;
  logged_.insert(std::string(name));
  Log::Error(std::string(why) + std::string(name));
}

namespace {

// In UTF-8 the bytes of a character outside ASCII are all 0x80 or above, so such names pass here
// without being decoded.
bool NameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An element's attributes as they stand in the text, by name and value (between the quotes).
using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// Whether the text is one well-formed XML document whose root is an <svg> element; "" or the
// first fault, with its byte offset. The root's attributes go to `root`; with `headOnly` the
// walk ends once the root's start tag is read, so a file's head is enough.
std::string XmlProblem(std::string_view t, Attributes* root = nullptr, bool headOnly = false) {
  // Deeper than any drawing needs; the bound keeps a hostile file's stack of names small.
  constexpr size_t MAX_DEPTH = 256;
  // i stays at the start of the construct being read while k runs ahead inside it, so `at` reports
  // where the construct begins. Branches that want to point at the exact spot move i to k first.
  size_t i = 0;
  const size_t n = t.size();
  auto at = [&i](const std::string& what) { return what + " at byte " + std::to_string(i); };
  if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  // Names of the elements opened and not yet closed, innermost last. They are views into t, as are
  // the attributes handed out through `root`, so the text must outlive both.
  std::vector<std::string_view> open;
  bool rootSeen = false, rootClosed = false;
  while (i < n) {
    if (t[i] != '<') {
      const size_t next = std::min(t.find('<', i), n);
      // Text is judged only outside the root, where nothing but white space may stand; inside an
      // element it is passed over.
      if (open.empty()) {
        for (size_t k = i; k < next; k++)
          if (!Space(t[k])) {
            i = k;
            return at(rootClosed ? "text after the closing </svg>" : "text before the <svg>");
          }
      }
      i = next;
      continue;
    }
    const std::string_view rest = t.substr(i);
    // Comments and character data also begin with "<!", so both must be tested before the general
    // declaration branch, which would otherwise swallow them.
    if (rest.starts_with("<!--")) {
      // The search starts past the four opening characters, so the opening's own dashes cannot
      // serve as part of the closing mark.
      const size_t end = t.find("-->", i + 4);
      if (end == std::string_view::npos) return at("a comment never closed");
      i = end + 3;
      continue;
    }
    if (rest.starts_with("<?")) {
      const size_t end = t.find("?>", i + 2);
      if (end == std::string_view::npos) return at("a processing instruction never closed");
      i = end + 2;
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      if (open.empty()) return at("character data outside the <svg>");
      const size_t end = t.find("]]>", i + 9);
      if (end == std::string_view::npos) return at("character data never closed");
      i = end + 3;
      continue;
    }
    if (rest.starts_with("<!")) {
      if (rootSeen) return at("a declaration inside the drawing");
      // A document type, with its internal subset in brackets.
      int brackets = 0;
      size_t k = i + 2;
      for (; k < n; k++) {
        if (t[k] == '[') brackets++;
        if (t[k] == ']') brackets--;
        // A '>' inside the brackets does not end the declaration: with one entity declared in the
        // subset, its '>' is met at depth one and passed over, and the one after the ']' is met at
        // depth zero and ends the scan.
        if (t[k] == '>' && brackets <= 0) break;
      }
      if (k >= n) return at("a declaration never closed");
      i = k + 1;
      continue;
    }
    const bool closing = rest.starts_with("</");
    size_t k = i + (closing ? 2 : 1);
    if (k >= n || !NameStart(t[k])) return at("a tag without a name");
    const size_t nameFrom = k;
    while (k < n && NameChar(t[k])) k++;
    const std::string_view name = t.substr(nameFrom, k - nameFrom);
    if (closing) {
      while (k < n && Space(t[k])) k++;
      if (k >= n || t[k] != '>') return at("the closing tag </" + std::string(name) + "> cut");
      if (open.empty() || open.back() != name)
        return at("</" + std::string(name) + "> closes " +
                  (open.empty() ? std::string("nothing") : "<" + std::string(open.back()) + ">"));
      open.pop_back();
      if (open.empty()) rootClosed = true;
      i = k + 1;
      continue;
    }
    if (rootClosed) return at("an element after the closing </svg>");
    if (!rootSeen && name != "svg") return at("the root element is not <svg>");
    // Attributes: name = "value" or 'value', each once spaced from the last.
    bool selfClosed = false;
    for (;;) {
      // Remembers where the last name or value ended. If k has not moved past white space since
      // then, the next attribute touches what precedes it and is refused, as the b is in
      // a="1"b="2".
      const size_t before = k;
      while (k < n && Space(t[k])) k++;
      if (k >= n) return at("the tag <" + std::string(name) + "> cut");
      if (t[k] == '>') break;
      if (t[k] == '/') {
        if (k + 1 >= n || t[k + 1] != '>') return at("a stray '/' in <" + std::string(name) + ">");
        selfClosed = true;
        // Steps from the '/' onto the '>', so both ways out of the loop leave k on the '>' and i =
        // k + 1 below lands just after the tag.
        k++;
        break;
      }
      if (k == before || !NameStart(t[k])) {
        i = k;
        return at("a broken attribute in <" + std::string(name) + ">");
      }
      const size_t attributeFrom = k;
      while (k < n && NameChar(t[k])) k++;
      const std::string_view attribute = t.substr(attributeFrom, k - attributeFrom);
      while (k < n && Space(t[k])) k++;
      if (k >= n || t[k] != '=') {
        i = k;
        return at("an attribute without a value in <" + std::string(name) + ">");
      }
      k++;
      while (k < n && Space(t[k])) k++;
      if (k >= n || (t[k] != '"' && t[k] != '\'')) {
        i = k;
        return at("an attribute value without quotes in <" + std::string(name) + ">");
      }
      const char quote = t[k];
      const size_t end = t.find(quote, k + 1);
      if (end == std::string_view::npos) return at("the tag <" + std::string(name) + "> cut");
      if (t.substr(k + 1, end - k - 1).find('<') != std::string_view::npos) {
        i = k;
        return at("a '<' inside an attribute of <" + std::string(name) + ">");
      }
      // rootSeen is still false while the root's own start tag is read, so attributes of inner
      // elements are never collected.
      if (!rootSeen && root) root->emplace_back(attribute, t.substr(k + 1, end - k - 1));
      k = end + 1;
    }
    if (!rootSeen && headOnly) return "";
    rootSeen = true;
    // A self-closed element never enters the stack and so does not count towards the depth; a
    // self-closed root ends the document at once.
    if (!selfClosed) {
      if (open.size() >= MAX_DEPTH) return at("elements nested too deep");
      open.push_back(name);
    } else if (open.empty()) {
      rootClosed = true;
    }
    i = k + 1;
  }
  if (!rootSeen) return "no <svg> element";
  if (!open.empty()) return "cut short: <" + std::string(open.back()) + "> is never closed";
  return "";
}

// The size an SVG's root element gives: its width and height, else its view box.
std::optional<Vector2> SvgSize(const Attributes& root) {
  auto attribute = [&root](std::string_view name) -> std::optional<std::string> {
    for (const auto& [key, value] : root)
      if (key == name) return std::string(value);
    return std::nullopt;
  };
  auto number = [](const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "120px" gives 120; an end still at the
    // start means there was no number. The range test also turns away what strtof accepts as NaN
    // or infinity.
    return end != text.c_str() && out > 0 && out < 100000;
  };
  const auto w = attribute("width"), h = attribute("height");
  float fw = 0, fh = 0;
  // Both must be usable: a width without a height falls through to the view box.
  if (w && h && number(*w, fw) && number(*h, fh)) return Vector2{fw, fh};
  if (const auto box = attribute("viewBox")) {
    std::string text = *box;
    // Commas become spaces because sscanf matches only white space between the numbers:
    // "0,0,64,32" reads as four values and gives 64 by 32. The first two are read only to get past
    // them.
    for (char& c : text)
      if (c == ',' || Space(c)) c = ' ';
    float x = 0, y = 0;
    if (std::sscanf(text.c_str(), "%f %f %f %f", &x, &y, &fw, &fh) == 4 && fw > 0 && fh > 0 &&
        fw < 100000 && fh < 100000)
      return Vector2{fw, fh};
  }
  return std::nullopt;
}

// The size an SVG's head gives, read as the whole file's check reads its root.
std::optional<Vector2> SvgHeadSize(std::string_view head) {
  Attributes root;
  // Any fault up to the end of the root's start tag gives no size. That includes a start tag, or a
  // comment before it, that runs past the end of the head.
  if (!XmlProblem(head, &root, true).empty()) return std::nullopt;
  return SvgSize(root);
}

// Reads four bytes, highest first, so 00 00 01 00 gives 256. The caller must make sure that at + 3
// lies inside b. The casts to unsigned char keep a byte of 0x80 or more from spreading its sign
// into the higher bits.
uint32_t BigEndian32(std::string_view b, size_t at) {
  return (uint32_t{static_cast<unsigned char>(b[at])} << 24) |
         (uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) |
         uint32_t{static_cast<unsigned char>(b[at + 3])};
}

std::string PngProblem(std::string_view b) {
  if (b.size() < 8 || b.substr(0, 8) != "\x89PNG\r\n\x1a\n") return "not a PNG picture";
  size_t at = 8;
  bool first = true;
  // Twelve bytes are the least a chunk takes: four each for its length, its type and its checksum.
  while (at + 12 <= b.size()) {
    const uint32_t length = BigEndian32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    // The loop condition keeps this subtraction from wrapping below zero. Adding length to at
    // instead could overflow where size_t has 32 bits.
    if (length > b.size() - at - 12) return "a chunk runs past the end of the file";
    if (first) {
      if (type != "IHDR" || length != 13) return "no header chunk first";
      // A chunk's data starts eight bytes in, and the header's data opens with width and height.
      // The two tests above guarantee that these bytes exist.
      const uint32_t w = BigEndian32(b, at + 8), h = BigEndian32(b, at + 12);
      if (w == 0 || h == 0 || w > 100000 || h > 100000) return "not a picture of a size";
      first = false;
    }
    if (type == "IEND") return "";
    // The 13-byte header chunk, for one, moves at from 8 to 33.
    at += 12 + length;
  }
  return first ? "not a PNG picture" : "cut short: no end chunk";
}

}  // namespace

// A picture's own size from its file: an SVG's width and height (or its view box), a PNG's
// header.
std::optional<Vector2> PictureCatalogue::NaturalSize(const Entry& entry) {
  std::ifstream in(entry.Path, std::ios::binary);
  if (!in) return std::nullopt;
  if (entry.Kind == Format::Png) {
    // 24 bytes reach just past the height: signature 8, chunk length 4, chunk type 4, then width
    // at 16 and height at 20.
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
  // A file shorter than the buffer makes the read fail, yet gcount still tells how many bytes
  // arrived. Trimming to that count keeps the zero filling out of the scan.
  head.resize(static_cast<size_t>(in.gcount()));
  return SvgHeadSize(head);
}

std::string PictureCatalogue::ContentProblem(Format kind, std::string_view bytes) {
  if (kind == Format::Png) return PngProblem(bytes);
  Attributes root;
  if (std::string problem = XmlProblem(bytes, &root); !problem.empty()) return problem;
  if (!SvgSize(root)) return "not a picture of a size";
  return "";
}

std::optional<std::string> PictureCatalogue::ReadWhole(const Entry& entry, std::string* problem) {
  std::string why;
  std::optional<std::string> bytes = Files::ReadAllText(entry.Path, MAX_FILE_BYTES, &why);
  if (!bytes)
    why = Files::ReadFailure(why);
  else
    why = ContentProblem(entry.Kind, *bytes);
  // Written on success too, so a caller's old text is replaced by an empty one. Bytes that were
  // read but failed the check are dropped below.
  if (problem) *problem = why;
  if (!why.empty()) return std::nullopt;
  return bytes;
}

std::string PictureCatalogue::FileProblem(const Entry& entry) {
  std::string problem;
  ReadWhole(entry, &problem);
  return problem;
}

std::string PictureCatalogue::NamedProblem(std::string_view name, bool readWhole) {
  // Built before the name is checked because the refusal message shows it; the file is looked for
  // only once the name has passed.
  const std::string base = Files::Join(Folder(), std::string(name));
  if (!IsValidName(name)) return base + ": not a picture name";
  const std::optional<Entry> entry = Locate(name);
  if (!entry) {
    const std::string there = Files::NotAFile(base + ".svg");
    return base + ".svg: " + (there == "no such file" ? "missing (and no .png)" : there);
  }
  std::string problem;
  if (readWhole) {
    problem = FileProblem(*entry);
  } else if (std::string there = Files::NotAFile(entry->Path); !there.empty()) {
    problem = Files::ReadFailure(there);
  }
  return problem.empty() ? "" : entry->Path + ": " + problem;
}

// Folder() falls back to the default art path after this, and names logged before can be logged
// again.
void PictureCatalogue::ResetStatics() {
  folder_.clear();
  logged_.clear();
}

}  // namespace ironstrait

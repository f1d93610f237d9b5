#include "platform/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace ironstrait {

namespace {

// Bytes of the UTF-8 sequence starting with `lead` (a stray continuation byte counts as 1).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

struct Length {
  enum class Unit { Units, Em, Percent } unit = Unit::Units;
  float value = 0;
  float Resolve(float fontSize, float boxWidth) const {
    switch (unit) {
      case Unit::Em:
        return value * fontSize;
      case Unit::Percent:
        return value * 0.01f * std::max(boxWidth, 0.0f);
      default:
        return value;
    }
  }
};

std::optional<Length> ParseLength(std::string_view v) {
  Length l;
  if (v.ends_with("em")) {
    l.unit = Length::Unit::Em;
    v.remove_suffix(2);
  } else if (v.ends_with("%")) {
    l.unit = Length::Unit::Percent;
    v.remove_suffix(1);
  } else if (v.ends_with("px")) {
    v.remove_suffix(2);
  }
  if (v.empty()) return std::nullopt;
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, l.value);
  if (ec != std::errc() || ptr != end || !std::isfinite(l.value)) return std::nullopt;
  return l;
}

struct Tag {
  enum class Kind {
    Indent,
    EndIndent,
    Underline,
    EndUnderline,
    Align,
    EndAlign,
    LineHeight,
    EndLineHeight
  } kind;
  Length length;
  TextAlign align = TextAlign::Left;
};

// Parses the tag text between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
  using K = Tag::Kind;
  if (body == "/indent") return Tag{K::EndIndent, {}, {}};
  if (body == "u") return Tag{K::Underline, {}, {}};
  if (body == "/u") return Tag{K::EndUnderline, {}, {}};
  if (body == "/align") return Tag{K::EndAlign, {}, {}};
  if (body == "/line-height") return Tag{K::EndLineHeight, {}, {}};
  const size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, eq);
  std::string_view value = body.substr(eq + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (name == "indent" || name == "line-height") {
    const auto l = ParseLength(value);
    if (!l) return std::nullopt;
    return Tag{name == "indent" ? K::Indent : K::LineHeight, *l, {}};
  }
  if (name == "align") {
    if (value == "left") return Tag{K::Align, {}, TextAlign::Left};
    if (value == "center") return Tag{K::Align, {}, TextAlign::Center};
    if (value == "right") return Tag{K::Align, {}, TextAlign::Right};
  }
  return std::nullopt;
}

enum class TokenKind { Word, Space, Tab, Newline, Tag };
struct Token {
  TokenKind kind;
  std::string text;
  Tag tag{};
};

// The longest tag this markup knows is far shorter: a '<' with no '>' this close is text.
constexpr size_t kMaxTagBody = 64;
constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kEndNoParse = "</noparse>";

// The tag that starts at text[i] (a '<'), with the index just past it; none when the '<'
// starts no tag this markup knows. Looks no further than the longest tag, so that scanning
// a text costs time in proportion to its length whatever it holds.
struct TagAt {
  std::optional<Tag> tag;
  bool noparse = false;  // "<noparse>": what follows, to "</noparse>", is text as written
  size_t end = 0;
};
TagAt FindTag(std::string_view text, size_t i) {
  const std::string_view ahead = text.substr(i + 1, kMaxTagBody + 1);
  const size_t close = ahead.find('>');
  if (close == std::string_view::npos) return {};
  const std::string_view body = ahead.substr(0, close);
  if (body == kNoParse) return {std::nullopt, true, i + close + 2};
  return {ParseTag(body), false, i + close + 2};
}

std::vector<Token> Tokenise(std::string_view text, bool rich) {
  std::vector<Token> out;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) out.push_back({TokenKind::Word, std::move(word), {}});
    word.clear();
  };
  bool noparse = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      flush();
      out.push_back({TokenKind::Newline, "", {}});
      ++i;
    } else if (c == '\r') {
      ++i;  // "\r\n" is one line break
    } else if (c == '\t') {
      flush();
      out.push_back({TokenKind::Tab, "", {}});
      ++i;
    } else if (c == ' ') {
      flush();
      out.push_back({TokenKind::Space, " ", {}});
      ++i;
    } else if (c == '<' && rich && noparse) {
      if (text.substr(i).starts_with(kEndNoParse)) {
        noparse = false;
        i += kEndNoParse.size();
      } else {
        word += c;
        ++i;
      }
    } else if (c == '<' && rich) {
      const TagAt at = FindTag(text, i);
      if (at.noparse) {
        noparse = true;
        i = at.end;
      } else if (at.tag) {
        flush();
        out.push_back({TokenKind::Tag, "", *at.tag});
        i = at.end;
      } else {
        word += c;
        ++i;
      }
    } else {
      const size_t n = std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
      word.append(text.substr(i, n));
      i += n;
    }
  }
  flush();
  return out;
}

size_t CharLength(std::string_view text, size_t i) {
  return std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
}

// The longest start of `text` (at least one character, when it has any) that fits in `room`:
// each character's advance is measured on its own and summed, and the piece is measured once
// more as a whole, losing characters at its end while that came out wider (kerning and
// rounding). So a text is cut in time in proportion to its length, not to its square.
size_t FittingPrefix(std::string_view text, float room, float fontSize, bool bold,
                     const TextMeasure& measure, float* width) {
  float sum = 0;
  size_t end = 0;
  while (end < text.size()) {
    const size_t n = CharLength(text, end);
    const float w = measure.Width(text.substr(end, n), fontSize, bold);
    if (end > 0 && sum + w > room) break;
    sum += w;
    end += n;
  }
  float whole = measure.Width(text.substr(0, end), fontSize, bold);
  while (whole > room && end > 0) {
    size_t cut = end - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) break;  // a single character stays, however wide
    end = cut;
    whole = measure.Width(text.substr(0, end), fontSize, bold);
  }
  *width = whole;
  return end;
}

struct Piece {
  std::string text;
  float x = 0, width = 0;
  bool underline = false;
  bool space = false;
};

struct Line {
  std::vector<Piece> pieces;
  bool hasText = false;  // a piece other than a space
  TextAlign align = TextAlign::Left;
  bool alignFixed = false;  // taken from the line's first word
  float advance = 0;        // to the next line's top
};

}  // namespace

float EstimatedTextMeasure::Width(std::string_view utf8, float fontSize, bool bold) const {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    w += (c == ' ') ? 0.3f : 0.55f;
    i += Utf8Length(c);
  }
  return w * fontSize * (bold ? 1.05f : 1.0f);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width,
                      const TextMeasure& measure) {
  TextLayout result;
  if (text.empty()) return result;
  const std::vector<Token> tokens = Tokenise(text, style.richText);
  const float fs = style.fontSize;
  // The last line keeps the font's whole line, so its descenders stay inside the height.
  const float lineBox = measure.LineHeight(fs);
  const float normalAdvance = lineBox * std::clamp(style.lineSpacing, 0.5f, 2.0f);
  const bool limited = width > 0;
  const bool wrap = style.wordWrap && limited;
  const float tabStop = 3 * fs;

  float indent = 0;
  bool underline = false;
  std::optional<TextAlign> alignOverride;
  bool lineHeightSet = false;
  float lineHeightValue = 0;

  std::vector<Line> lines(1);
  float x = 0;
  auto currentAlign = [&] { return alignOverride.value_or(style.align); };
  auto lineHasText = [&] { return lines.back().hasText; };
  auto newLine = [&] {
    if (!lines.back().alignFixed) lines.back().align = currentAlign();
    lines.back().advance = lineHeightSet ? lineHeightValue : normalAdvance;
    lines.emplace_back();
    x = indent;
  };
  auto place = [&](std::string s, float w, bool space) {
    // A line is aligned as its first word was: "<align=right>text</align>\n" is right.
    if (!space && !lines.back().alignFixed) {
      lines.back().align = currentAlign();
      lines.back().alignFixed = true;
    }
    lines.back().pieces.push_back({std::move(s), x, w, underline, space});
    if (!space) lines.back().hasText = true;
    x += w;
  };

  for (const Token& t : tokens) {
    switch (t.kind) {
      case TokenKind::Newline:
        newLine();
        break;
      case TokenKind::Space:
        // A wrapped line does not start with the space it broke at.
        if (wrap && !lineHasText() && !lines.back().pieces.empty() && x > indent) break;
        place(" ", measure.Width(" ", fs, style.bold), true);
        break;
      case TokenKind::Tab:
        x = (std::floor(x / tabStop + 1e-4f) + 1) * tabStop;
        break;
      case TokenKind::Tag:
        switch (t.tag.kind) {
          case Tag::Kind::Indent:
            indent = t.tag.length.Resolve(fs, width);
            // On a line with nothing on it yet the new indent is where it starts.
            x = lines.back().pieces.empty() ? indent : std::max(x, indent);
            break;
          case Tag::Kind::EndIndent:
            indent = 0;
            break;
          case Tag::Kind::Underline:
            underline = true;
            break;
          case Tag::Kind::EndUnderline:
            underline = false;
            break;
          case Tag::Kind::Align:
            alignOverride = t.tag.align;
            break;
          case Tag::Kind::EndAlign:
            alignOverride.reset();
            break;
          case Tag::Kind::LineHeight:
            lineHeightSet = true;
            lineHeightValue = t.tag.length.Resolve(fs, width);
            break;
          case Tag::Kind::EndLineHeight:
            lineHeightSet = false;
            break;
        }
        break;
      case TokenKind::Word: {
        float w = measure.Width(t.text, fs, style.bold);
        if (wrap && x + w > width && lineHasText()) {
          // Trailing spaces of the broken line hang past the edge unseen.
          newLine();
        }
        if (wrap && x + w > width) {
          // Longer than a whole line: break it between characters.
          std::string_view rest = t.text;
          while (!rest.empty()) {
            float pw = 0;
            const size_t n = FittingPrefix(rest, width - x, fs, style.bold, measure, &pw);
            // A line that already holds a piece of this word, or starts past its indent,
            // takes the next piece only when one character fits.
            if (lineHasText() && x + pw > width) {
              newLine();
              continue;
            }
            place(std::string(rest.substr(0, n)), pw, false);
            rest.remove_prefix(n);
            if (!rest.empty()) newLine();
          }
        } else {
          place(t.text, w, false);
        }
        break;
      }
    }
  }
  if (!lines.back().alignFixed) lines.back().align = currentAlign();
  lines.back().advance = normalAdvance;

  float top = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    Line& line = lines[li];
    // Alignment moves the line's visible text; spaces at its end do not count.
    float right = 0;
    for (const Piece& p : line.pieces)
      if (!p.space) right = std::max(right, p.x + p.width);
    float shift = 0;
    if (limited && line.align == TextAlign::Right) shift = width - right;
    if (limited && line.align == TextAlign::Center) shift = (width - right) / 2;
    for (const Piece& p : line.pieces) {
      // Neighbouring pieces of one style join into one run.
      if (!result.runs.empty()) {
        TextRun& last = result.runs.back();
        if (last.top == top && last.underline == p.underline &&
            std::fabs(last.x + last.width - (p.x + shift)) < 0.01f) {
          last.text += p.text;
          last.width += p.width;
          continue;
        }
      }
      result.runs.push_back({p.text, p.x + shift, top, p.width, p.underline});
    }
    result.height = std::max(result.height, top + lineBox);
    if (li + 1 < lines.size()) top += line.advance;
  }
  // Spaces were joined only where they sat between words: trim what a run ends with.
  for (TextRun& r : result.runs) {
    while (!r.text.empty() && r.text.back() == ' ' && !r.underline) {
      r.text.pop_back();
      r.width -= measure.Width(" ", fs, style.bold);
    }
  }
  std::erase_if(result.runs, [](const TextRun& r) { return r.text.empty(); });
  for (const TextRun& r : result.runs) result.width = std::max(result.width, r.x + r.width);
  result.lineCount = static_cast<int>(lines.size());
  return result;
}

TextLayout FitToWidth(const TextLayout& layout, float width, float fontSize, bool bold,
                      const TextMeasure& measure) {
  if (layout.lineCount != 1 || width <= 0 || layout.runs.empty()) return layout;
  float left = layout.runs.front().x, right = left;
  for (const TextRun& run : layout.runs) {
    left = std::min(left, run.x);
    right = std::max(right, run.x + run.width);
  }
  // Measured widths can differ from the laid-out ones by rounding; allow a hair.
  if (right - left <= width + 0.01f) return layout;
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  const float ellipsis = measure.Width(kEllipsis, fontSize, bold);
  TextLayout fitted = layout;
  fitted.runs.clear();
  for (TextRun run : layout.runs) {
    run.x -= left;
    if (run.x + run.width <= width - ellipsis) {
      fitted.runs.push_back(run);
      continue;
    }
    // Keep the characters that fit with the ellipsis after them.
    float kept = 0;
    std::string text = run.text;
    const float room = width - ellipsis - run.x;
    const size_t n = room > 0 ? FittingPrefix(text, room, fontSize, bold, measure, &kept) : 0;
    text.erase(kept <= room ? n : 0);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    run.text = text + std::string(kEllipsis);
    run.width = measure.Width(run.text, fontSize, bold);
    if (run.x < width) fitted.runs.push_back(run);
    break;
  }
  fitted.width = 0;
  for (const TextRun& run : fitted.runs) fitted.width = std::max(fitted.width, run.x + run.width);
  return fitted;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  bool noparse = false;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<' && noparse && text.substr(i).starts_with(kEndNoParse)) {
      noparse = false;
      i += kEndNoParse.size();
      continue;
    }
    if (text[i] == '<' && !noparse) {
      const TagAt at = FindTag(text, i);
      if (at.noparse || at.tag) {
        noparse = at.noparse;
        i = at.end;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace ironstrait

#pragma once
// Text layout for labels, with the markup the game's texts use:
//   <indent=V> ... </indent>   the text from here, and every line after it until closed,
//                              starts at V from the left edge (a text already past V goes
//                              on where it is, so nothing overlaps)
//   <u> ... </u>               underlined
//   <align=left|center|right> ... </align>   the alignment of the lines from here
//   <line-height=V> ... </line-height>       the distance from each line to the next;
//                              <line-height=0> before a line break puts the next line on
//                              the same row (two columns: one left, one right aligned)
//   \t                         to the next tab stop (every 3 em from the left edge)
//   <noparse> ... </noparse>   the text between shows as written, tags and all
//                              (TextFormat::PlainInMarkup puts a name from a file so)
// V is a number of interface units, "em" (font sizes) or "%" (of the label's width).
// Tags that are not these, or whose value does not parse, show as written.
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// Text measurement in interface units. The font code serves the real one; the estimate
// below serves headless layouts.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width(std::string_view utf8, float fontSize, bool bold) const = 0;
  // Baseline to baseline of two lines of this size.
  virtual float LineHeight(float fontSize) const = 0;
  // Pixels per interface unit of the canvas being laid out or drawn; a measure over real
  // fonts measures at font size times this, since hinted text does not scale linearly.
  float scale = 1;
};

// 0.55 em per character (0.3 em for a space), 1.2 em per line: close to DejaVu Sans.
class EstimatedTextMeasure : public TextMeasure {
 public:
  float Width(std::string_view utf8, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

struct TextStyle {
  float fontSize = 48;
  bool wordWrap = true;
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1;  // the advance between lines, a fraction of the font's line
  TextAlign align = TextAlign::Left;
};

// A run of text on one line: x from the label's left edge, top from the label's top
// (y down), in interface units.
struct TextRun {
  std::string text;
  float x = 0;
  float top = 0;
  float width = 0;
  bool underline = false;
};

struct TextLayout {
  std::vector<TextRun> runs;
  float height = 0;  // from the top of the first line to the bottom of the last
  float width = 0;   // the widest line
  int lineCount = 0;
};

// Lays `text` out in a box `width` wide (wrapping at spaces when asked; a word longer than
// the box breaks between characters). A width of 0 or less means no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width,
                      const TextMeasure& measure);

// A one-line layout cut to `width`: the runs past the edge go, and the run that crosses it
// loses characters until it fits with an ellipsis ("…") after them. A line too wide for its
// box starts at the box's left edge, whatever its alignment, so that its beginning shows.
// A layout that fits, or one of several lines, comes back as it is.
TextLayout FitToWidth(const TextLayout& layout, float width, float fontSize, bool bold,
                      const TextMeasure& measure);

// The text without its markup (the tags this layout knows), as a reader sees it.
std::string StripMarkup(std::string_view text);

}  // namespace ironstrait

// Rich-text layout of the markup the game's texts use, measured with the fixed estimate
// (at size 10: 5.5 per character, 3 per space, 12 per line): indents in em and percent,
// underline, left and right alignment, two columns on one row by a zero line height,
// tabs, wrapping, and tags that show as written.
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/text_format.h"

namespace ironstrait {
namespace {

TextLayout Lay(std::string_view text, float width, bool rich = true, bool wrap = true) {
  TextStyle style;
  style.fontSize = 10;
  style.richText = rich;
  style.wordWrap = wrap;
  static const EstimatedTextMeasure measure;
  return LayOutText(text, style, width, measure);
}

TEST(RichText, IndentStartsAColumnAndClosesAtItsEnd) {
  // The casualty lines of the overview: numbers in a column 14 em from the left.
  const TextLayout l =
      Lay("Axis: <indent=14em>120</indent>\nAllied casualties here: <indent=14em>7</indent>\nNext",
          400);
  ASSERT_EQ(l.runs.size(), 5u);
  EXPECT_EQ(l.runs[0].text, "Axis:");
  EXPECT_FLOAT_EQ(l.runs[1].x, 140);
  EXPECT_EQ(l.runs[1].text, "120");
  EXPECT_FLOAT_EQ(l.runs[3].x, 140);  // the same column on the next line
  EXPECT_FLOAT_EQ(l.runs[3].top, 12);
  EXPECT_FLOAT_EQ(l.runs[4].x, 0);  // closed: the third line starts at the edge
  // A text already past the indent goes on where it is rather than overlap.
  const TextLayout past = Lay("A very long label text: <indent=5em>9", 400);
  ASSERT_EQ(past.runs.size(), 1u);
  EXPECT_EQ(past.runs[0].text, "A very long label text: 9");
  EXPECT_FLOAT_EQ(past.width, 125);
  // Percent is of the label's width; an indent holds for wrapped lines too.
  const TextLayout pct = Lay("<indent=10%>one two three four", 100);
  EXPECT_FLOAT_EQ(pct.runs[0].x, 10);
  ASSERT_GE(pct.lineCount, 2);
  EXPECT_FLOAT_EQ(pct.runs.back().x, 10);
}

TEST(RichText, UnderlineMarksOnlyItsRun) {
  const TextLayout l = Lay("   <u>INTELLIGENCE REPORTS</u> end", 0);
  ASSERT_EQ(l.runs.size(), 2u);
  EXPECT_TRUE(l.runs[0].underline);
  EXPECT_EQ(l.runs[0].text, "INTELLIGENCE REPORTS");
  EXPECT_FLOAT_EQ(l.runs[0].x, 9);  // after the three leading spaces
  EXPECT_FALSE(l.runs[1].underline);
}

TEST(RichText, ZeroLineHeightPutsTwoAlignedColumnsOnOneRow) {
  // The ships-present table of a naval battle report.
  const std::string text =
      "Ships present:\n"
      "<align=left><indent=0%>USS Enterprise  <line-height=0>\n"
      "<align=right><indent=10%>IJN Akagi  <line-height=1em>\n"
      "<align=left><indent=0%><line-height=0>\n"
      "<align=right><indent=10%>IJN Kaga  <line-height=1em>\n"
      "<indent=0%><align=left><line-height=1em>\n";
  const TextLayout l = Lay(text, 300);
  ASSERT_EQ(l.runs.size(), 4u);
  EXPECT_EQ(l.runs[1].text, "USS Enterprise");
  EXPECT_FLOAT_EQ(l.runs[1].x, 0);
  EXPECT_EQ(l.runs[2].text, "IJN Akagi");
  EXPECT_FLOAT_EQ(l.runs[2].top, l.runs[1].top);        // the same row
  EXPECT_FLOAT_EQ(l.runs[2].x + l.runs[2].width, 300);  // flush right
  EXPECT_EQ(l.runs[3].text, "IJN Kaga");
  // The next row (1 em down, a little tighter than plain lines), its left cell empty.
  EXPECT_FLOAT_EQ(l.runs[3].top, l.runs[1].top + 10);
  EXPECT_FLOAT_EQ(l.runs[3].x + l.runs[3].width, 300);
}

TEST(RichText, ALineTakesTheAlignmentAndIndentItStartsWith) {
  // Closed before its line break, the alignment still holds for the line it began.
  const TextLayout l = Lay("<align=right>right</align>\nleft", 100);
  EXPECT_FLOAT_EQ(l.runs[0].x + l.runs[0].width, 100);
  EXPECT_FLOAT_EQ(l.runs[1].x, 0);
  // A line that starts under a 10 % indent and sets 0 % before any word starts at the edge.
  const TextLayout m = Lay("<indent=10%>a\n<indent=0%>b", 100);
  EXPECT_FLOAT_EQ(m.runs[0].x, 10);
  EXPECT_FLOAT_EQ(m.runs[1].x, 0);
}

TEST(RichText, TabsWrapAndPlainLabels) {
  // Tabs go to the next stop every 3 em.
  const TextLayout tabs = Lay("\t2x \tZero (Fighter)", 0);
  EXPECT_FLOAT_EQ(tabs.runs[0].x, 30);
  EXPECT_EQ(tabs.runs[0].text, "2x");
  EXPECT_FLOAT_EQ(tabs.runs[1].x, 60);
  // Word wrap breaks at spaces, and a word longer than the line between characters.
  const TextLayout wrapped = Lay("aaaa bbbb cccc", 40);
  EXPECT_EQ(wrapped.lineCount, 3);
  EXPECT_FLOAT_EQ(wrapped.height, 36);
  const TextLayout broken = Lay("abcdefghijklmnop", 30);
  for (const TextRun& r : broken.runs) EXPECT_LE(r.width, 30);
  EXPECT_EQ(broken.runs.size(), 4u);
  EXPECT_EQ(Lay("aaaa bbbb cccc", 40, true, false).lineCount, 1);
  // Tags the layout does not know, and every tag of a plain label, show as written.
  EXPECT_EQ(Lay("<b>bold</b>", 0).runs[0].text, "<b>bold</b>");
  EXPECT_EQ(Lay("<indent=x>", 0).runs[0].text, "<indent=x>");
  EXPECT_EQ(Lay("<u>a</u>", 0, false).runs[0].text, "<u>a</u>");
  EXPECT_EQ(StripMarkup("<u>Total</u>: <indent=14em>5</indent> <b>"), "Total: 5 <b>");
  EXPECT_EQ(Lay("", 100).height, 0);
}

// A closer line spacing moves each line up by its share of the font's line, the wrapped ones
// too, while the last line keeps the whole line's height; it is kept between a half and two.
TEST(RichText, LineSpacingSetsTheLinesCloserAndKeepsTheLastWhole) {
  const EstimatedTextMeasure measure;
  struct Case {
    float spacing;
    float advance;  // from one line's top to the next, at size 10 (a line is 12)
  };
  const Case cases[] = {{1, 12}, {0.75f, 9}, {1.5f, 18}, {0.1f, 6}, {5, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    TextStyle style;
    style.fontSize = 10;
    style.richText = false;
    style.lineSpacing = c.spacing;
    const TextLayout l = LayOutText("first\nsecond wraps", style, 40, measure);
    ASSERT_EQ(l.lineCount, 3);
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_FLOAT_EQ(l.runs[1].top, c.advance);
    EXPECT_FLOAT_EQ(l.runs[2].top, 2 * c.advance);
    EXPECT_FLOAT_EQ(l.height, 2 * c.advance + 12);
  }
}

TEST(RichText, OneLineTooLongEndsInAnEllipsisInsideItsBox) {
  static const EstimatedTextMeasure measure;
  const auto fit = [&](std::string_view text, float width, TextAlign align = TextAlign::Left) {
    TextStyle style;
    style.fontSize = 10;
    style.wordWrap = false;
    style.align = align;
    return FitToWidth(LayOutText(text, style, width, measure), width, 10, false, measure);
  };
  struct Case {
    std::string_view text;
    float width;
    std::string_view shown;
  };
  for (const Case& c : {Case{"December", 50, "December"}, Case{"December", 40, "Decemb\u2026"},
                        Case{"ab cd", 20, "ab\u2026"}, Case{"abc", 4, "\u2026"}}) {
    const TextLayout l = fit(c.text, c.width);
    ASSERT_EQ(l.runs.size(), 1u) << c.text;
    EXPECT_EQ(l.runs[0].text, c.shown) << c.text << " in " << c.width;
  }
  // The cut line starts at the left edge even when centred, and stays inside the box.
  const TextLayout centred = fit("164th Infantry", 40, TextAlign::Center);
  EXPECT_FLOAT_EQ(centred.runs[0].x, 0);
  EXPECT_LE(centred.width, 40);
  // Runs wholly past the edge go; a wrapped text of several lines is left to its box.
  TextStyle rich;
  rich.fontSize = 10;
  rich.wordWrap = false;
  const TextLayout two =
      FitToWidth(LayOutText("ab<u>cdefgh</u>", rich, 20, measure), 20, 10, false, measure);
  ASSERT_EQ(two.runs.size(), 2u);
  EXPECT_EQ(two.runs[0].text, "ab");
  EXPECT_EQ(two.runs[1].text, "\u2026");
  const TextLayout wrapped = Lay("aaaa bbbb cccc", 40);
  EXPECT_EQ(FitToWidth(wrapped, 40, 10, false, measure).runs.size(), wrapped.runs.size());
}

TEST(RichText, NamesMarkedAsPlainShowTheirTagsAsWritten) {
  // A place named with the markup's own tags, put into a rich text as a name from a file is.
  const std::string name = "<u>Rabaul</u><indent=50%><align=right><line-height=0><noparse>";
  const std::string text = "Move to " + TextFormat::PlainInMarkup(name) + "\nNext line";
  const TextLayout l = Lay(text, 0);
  ASSERT_EQ(l.runs.size(), 2u);
  EXPECT_EQ(l.runs[0].text, "Move to " + name);
  EXPECT_FALSE(l.runs[0].underline);
  EXPECT_FLOAT_EQ(l.runs[1].x, 0);     // no indent or alignment reached the next line
  EXPECT_FLOAT_EQ(l.runs[1].top, 12);  // nor a line height
  EXPECT_EQ(StripMarkup(text), "Move to " + name + "\nNext line");
  // The markup around the name still works, and a name ending in '<' closes nothing early.
  const TextLayout after = Lay("<u>" + TextFormat::PlainInMarkup("a<") + "</u> b", 0);
  ASSERT_EQ(after.runs.size(), 2u);
  EXPECT_EQ(after.runs[0].text, "a<");
  EXPECT_TRUE(after.runs[0].underline);
  EXPECT_FALSE(after.runs[1].underline);
  EXPECT_EQ(TextFormat::PlainInMarkup("Port Moresby"), "Port Moresby");
}

// A measure over the estimate that counts the bytes it was asked to measure.
class CountingMeasure : public EstimatedTextMeasure {
 public:
  float Width(std::string_view utf8, float fontSize, bool bold) const override {
    bytes += utf8.size();
    return EstimatedTextMeasure::Width(utf8, fontSize, bold);
  }
  mutable size_t bytes = 0;
};

TEST(RichText, LayingOutAndCuttingALongNameTakesTimeInProportionToItsLength) {
  // Names arrive in downloaded missions: a very long one must not freeze the screen. Each
  // kind of text measured at most a few times over: a quadratic layout measures it
  // thousands of times over (and takes seconds on real fonts).
  constexpr size_t n = 200000;
  const std::string word(n, 'W');
  std::string words;
  for (size_t i = 0; words.size() < n; ++i) words += "ab ";
  const std::string spaces = "a" + std::string(n, ' ') + "b";
  const std::string unclosed(n, '<');
  std::string tagLike;
  while (tagLike.size() < n) tagLike += "<indent=";
  struct Case {
    const char* what;
    const std::string& text;
    bool wrap;
  };
  for (const Case& c :
       {Case{"one long word, wrapped", word, true}, Case{"one long word on one line", word, false},
        Case{"many words on one line", words, false},
        Case{"a line of spaces, wrapped", spaces, true}, Case{"'<' without '>'", unclosed, true},
        Case{"tag openings without ends", tagLike, true}}) {
    CountingMeasure measure;
    TextStyle style;
    style.fontSize = 10;
    style.wordWrap = c.wrap;
    const auto start = std::chrono::steady_clock::now();
    const TextLayout l = LayOutText(c.text, style, 300, measure);
    const TextLayout cut = FitToWidth(l, 300, 10, false, measure);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(measure.bytes, 8 * c.text.size()) << c.what;
    EXPECT_LT(seconds, 2.0) << c.what;
    if (c.wrap) {
      if (&c.text != &spaces) {
        EXPECT_GT(l.lineCount, 100) << c.what;
      }
      for (const TextRun& r : l.runs) EXPECT_LE(r.width, 300.01f) << c.what;
    } else {
      ASSERT_FALSE(cut.runs.empty()) << c.what;
      EXPECT_LE(cut.width, 300.01f) << c.what;
      EXPECT_TRUE(cut.runs.back().text.ends_with("\u2026")) << c.what;
    }
  }
}

}  // namespace
}  // namespace ironstrait

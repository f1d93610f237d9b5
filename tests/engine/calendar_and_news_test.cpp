// The game's calendar and news: month numbers from the date, the turn's advance across
// month ends and leap years, the half-open date window, location look-up by identity, and
// news kept in the selected language with English as the fallback.
#include <gtest/gtest.h>

#include "support/engine_game.h"
#include "world/localisation_manager.h"
#include "world/news_event.h"

namespace ironstrait {
namespace {

// Checks the month count, the calendar advance, location look-up, news text and order wording
// against fixed expected values. The calendar cases set the date on a fixture game and read back
// both the instance result and the static month number, which have to agree after a turn. Language
// selection is static state as well, so the news case sets it before it builds each group of
// events.
TEST(GameCalendar, MonthNumbersAndAdvance) {
  testing::EngineGame g;
  struct Case {
    Date date;
    int month;
  };
  // Months count from January 1900 as 1: December 1941 is 41 * 12 + 12 = 504, and January 1940 is
  // 40 * 12 + 1 = 481.
  for (const Case& c : {Case{Date::Make(1941, 12, 15), 504}, Case{Date::Make(1940, 1, 1), 481},
                        Case{Date::Make(1945, 8, 31), 548}}) {
    g.game.date = c.date;
    EXPECT_EQ(g.game.CalculateDateInt(0), c.month) << c.date.ToIsoString();
  }
  g.game.date = Date::Make(1941, 11, 30);
  // November 1941 is 503, so an argument of 1 must carry the result into December.
  EXPECT_EQ(g.game.CalculateDateInt(1), 504);

  struct Advance {
    Date from;
    int days;
    Date to;
  };
  // Thirty days from 31 January use up February first: 28 days in 1943 leave two for March, 29 in
  // 1944 leave one.
  for (const Advance& c : {Advance{Date::Make(1943, 1, 31), 30, Date::Make(1943, 3, 2)},
                           Advance{Date::Make(1944, 1, 31), 30, Date::Make(1944, 3, 1)},
                           Advance{Date::Make(1941, 12, 31), 2, Date::Make(1942, 1, 2)}}) {
    g.game.date = c.from;
    g.game.DisplayTimeIncrement = c.days;
    g.game.AdvanceTime();
    EXPECT_EQ(g.game.date, c.to) << c.from.ToIsoString();
    // AdvanceTime must refresh the static month number too, or code reading DateStatic would stay
    // in the old month.
    EXPECT_EQ(GameLogic::DateStatic, g.game.CalculateDateInt(0));
    EXPECT_EQ(g.game.GetDateInt(), GameLogic::DateStatic);
  }
}

TEST(GameCalendar, WindowIsOpenAtItsStart) {
  // The start month is excluded and the end month included, so 5 to 10 covers months 6 to 10.
  EXPECT_FALSE(GameLogic::DateInWindow(5, 5, 10));
  EXPECT_TRUE(GameLogic::DateInWindow(6, 5, 10));
  EXPECT_TRUE(GameLogic::DateInWindow(10, 5, 10));
  EXPECT_FALSE(GameLogic::DateInWindow(11, 5, 10));
}

TEST(GameCalendar, LocationIndexByIdentity) {
  testing::EngineGame g;
  g.Land("A", 0, 0, 1);
  Location* b = g.Land("B", 100, 0, 1);
  g.Initialise();
  EXPECT_EQ(g.game.GetLocationIndex(b), 1);
  Location stranger;
  // Sharing a name with a listed place is not enough; the look-up compares the object itself.
  stranger.Name = "B";
  EXPECT_EQ(g.game.GetLocationIndex(&stranger), -1);
  EXPECT_EQ(g.game.GetLocationIndex(nullptr), -1);
}

TEST(News, KeepsTheSelectedLanguage) {
  testing::EngineGame g;
  LocalisationManager::SELECTED_LANGUAGE = LocalisationManager::LANGUAGE_SPANISH;
  // With no second entry for Spanish, the first, English text is used.
  EXPECT_EQ(NewsEvent(504, std::vector<std::string>{"War"}).Message, "War");
  const NewsEvent both(505, std::vector<std::string>{"War", "Guerra"});
  EXPECT_EQ(both.Message, "Guerra");
  EXPECT_EQ(both.Date, 505);
  LocalisationManager::SELECTED_LANGUAGE = LocalisationManager::LANGUAGE_ENGLISH;
  EXPECT_EQ(NewsEvent(504, std::vector<std::string>{"War", "Guerra"}).Message, "War");
  EXPECT_EQ(NewsEvent(504, "As given").Message, "As given");
  // An empty list gives an empty message, not a read past its end.
  EXPECT_EQ(NewsEvent(504, std::vector<std::string>{}).Message, "");
}

TEST(OrderCodes, DescriptionsAndJoiningWords) {
  struct Case {
    int code;
    const char* description;
    const char* joining;
  };
  // Wording may repeat across codes, as with 1 and 200, while unknown codes such as 0 and 110
  // return the invalid text from both functions.
  const Case cases[] = {{1, "Move to", " "},
                        {2, "Paradrop", " into "},
                        {3, "Sea transport", " to "},
                        {100, "Rebase to", " "},
                        {101, "Combat air patrol", " over "},
                        {102, "Ground strike", " at "},
                        {105, "Nuclear strike", " at "},
                        {106, "Recon", " "},
                        {108, "Convoy attack", " near "},
                        {109, "Lay minefield", " near "},
                        {200, "Move to", " "},
                        {201, "Bombard", " "},
                        {202, "Convoy attack", " near "},
                        {204, "Midget submarine attack", " at "},
                        {0, "INVALID ORDER CODE", "INVALID ORDER CODE"},
                        {110, "INVALID ORDER CODE", "INVALID ORDER CODE"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Order::GetDescription(c.code), c.description) << c.code;
    EXPECT_EQ(Order::GetJoiningWord(c.code), c.joining) << c.code;
  }
}

}  // namespace
}  // namespace ironstrait

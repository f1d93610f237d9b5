// A freshly built unit is in no slot, exists, has no order or route, and only a real
// arrival text counts as news.
#include "world/unit.h"

#include <gtest/gtest.h>

namespace ironstrait {
namespace {

TEST(Unit, StartsUnplacedAndInPlay) {
  Unit u;
  EXPECT_EQ(u.Name, "New Division");
  EXPECT_EQ(u.Index, -1);
  EXPECT_TRUE(u.Exists);
  EXPECT_EQ(u.Status, Unit::STATUS_NORMAL);
  EXPECT_EQ(u.Order, nullptr);
  EXPECT_EQ(u.Location, nullptr);
  EXPECT_FALSE(u.tempPath.has_value());
  EXPECT_FALSE(u.ArrivalMessage.has_value());
  u.SetIndex(17);
  EXPECT_EQ(u.Index, 17);
}

TEST(Unit, ArrivalNewsOnlyForRealText) {
  struct Case {
    std::optional<std::string> message;
    bool news;
  };
  const Case cases[] = {{std::nullopt, false},
                        {"", false},
                        {" ", false},
                        {"  ", true},
                        {"The 1st Marines land.", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.value_or("<unset>"));
    Unit u;
    u.ArrivalMessage = c.message;
    EXPECT_EQ(u.HasArrivalNews(), c.news);
  }
}

}  // namespace
}  // namespace ironstrait

// The save round trip names the first key at which two saves part, in document order, down
// through nested records and lists.
#include <gtest/gtest.h>

#include "harness/json_difference.h"
#include "platform/json.h"

namespace ironstrait {
namespace {

TEST(SoakJsonDifference, NamesTheFirstKeyThatDiffers) {
  struct Case {
    const char* a;
    const char* b;
    const char* key;
  };
  const Case cases[] = {
      {R"({"Date":"x","Divisions":[{"Supply":1}]})", R"({"Date":"x","Divisions":[{"Supply":1}]})",
       ""},
      {R"({"Date":"x","Divisions":[{"Name":"a","Supply":1}]})",
       R"({"Date":"x","Divisions":[{"Name":"a","Supply":2}]})", "Divisions[0].Supply"},
      {R"({"A":1,"B":2})", R"({"A":0,"B":0})", "A"},  // the first in document order
      {R"({"A":1,"B":2})", R"({"A":1})", "B"},        // a key lost
      {R"({"A":1})", R"({"A":1,"C":3})", "C"},        // a key gained
      {R"({"L":[1,2,3]})", R"({"L":[1,2]})", "L[2]"},
      {R"({"L":[[0],[1]]})", R"({"L":[[0],[2]]})", "L[1][0]"},
      {R"({"A":1})", R"({"A":"1"})", "A"},  // another type
      {R"({"A":1.5})", R"({"A":1.5})", ""},
      {R"([1])", R"({"A":1})", "(root)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const JsonParseResult a = ParseJson(c.a);
    const JsonParseResult b = ParseJson(c.b);
    ASSERT_TRUE(a.Ok && b.Ok);
    EXPECT_EQ(FirstDifferingKey(a.Value, b.Value), c.key);
  }
}

}  // namespace
}  // namespace ironstrait

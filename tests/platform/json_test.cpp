// JSON text: parsing reports bad input as an error instead of throwing, keys keep their
// order, and dumping gives one compact line that keeps UTF-8 and survives broken bytes.
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace ironstrait {
namespace {

TEST(Json, ParsesObjectsKeepingKeyOrder) {
  const auto r = ParseJson(R"({"Version": 3, "CampaignName": "Burma", "Locations": [1, 2]})");
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_TRUE(r.Error.empty());
  EXPECT_EQ(r.Value["Version"], 3);
  std::string keys;
  for (const auto& [key, value] : r.Value.items()) keys += key + ";";
  EXPECT_EQ(keys, "Version;CampaignName;Locations;");
  EXPECT_EQ(DumpJson(r.Value), R"({"Version":3,"CampaignName":"Burma","Locations":[1,2]})");
}

TEST(Json, BadTextFailsWithMessage) {
  const char* bad[] = {"",
                       "{",
                       "{\"a\":}",
                       "Unknown save file",
                       "{\"a\":1} trailing",
                       "[1,2,,3]",
                       "{\"a\":\"unterminated}"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    const auto r = ParseJson(text);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_TRUE(r.Value.is_null());
  }
}

TEST(Json, DumpKeepsUtf8AndReplacesInvalidBytes) {
  Json j;
  j["Name"] = "Tōkyō — Río";
  EXPECT_EQ(DumpJson(j), "{\"Name\":\"Tōkyō — Río\"}");
  j["Name"] = std::string("bad\xFF\xFEtail");
  EXPECT_EQ(DumpJson(j), "{\"Name\":\"bad\xEF\xBF\xBD\xEF\xBF\xBDtail\"}");
  // The text read back from a dump is the same value.
  const auto back = ParseJson(DumpJson(Json{{"a", {1, 2.5, "x"}}, {"b", nullptr}}));
  ASSERT_TRUE(back.Ok);
  EXPECT_EQ(back.Value, (Json{{"a", {1, 2.5, "x"}}, {"b", nullptr}}));
}

TEST(Json, DeepNestingDoesNotCrash) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const auto r = ParseJson(deep);
  // Either outcome is acceptable; what matters is a result instead of a crash.
  if (r.Ok) {
    EXPECT_TRUE(r.Value.is_array());
  } else {
    EXPECT_FALSE(r.Error.empty());
  }
}

}  // namespace
}  // namespace ironstrait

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

// Each refusal says what stopped it as a kind, decided by where the reader stopped and never
// by the library's words: a text that runs out before its value ends is cut short, wherever
// it ran out, and one with a fault before its end is not JSON.
TEST(Json, BadTextFailsWithMessageAndKind) {
  struct Case {
    const char* text;
    JsonFault fault;
  };
  const Case bad[] = {{"", JsonFault::CutShort},
                      {"   ", JsonFault::CutShort},
                      {"{", JsonFault::CutShort},
                      {"{\"a\":1,\"b\":[1,2", JsonFault::CutShort},
                      {"{\"a\":tru", JsonFault::CutShort},
                      {"{\"a\":\"unterminated}", JsonFault::CutShort},
                      {"{\"a\":}", JsonFault::Syntax},
                      {"Unknown save file", JsonFault::Syntax},
                      {"{\"a\":1} trailing", JsonFault::Syntax},
                      {"{\"a\":1}}", JsonFault::Syntax},
                      {"[1,2,,3]", JsonFault::Syntax},
                      {"{\"a\":1,\"a\":2}", JsonFault::RepeatedKey}};
  for (const Case& c : bad) {
    SCOPED_TRACE(c.text);
    const auto r = ParseJson(c.text);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_EQ(r.Fault, c.fault) << r.Error;
    EXPECT_TRUE(r.Value.is_null());
  }
  EXPECT_EQ(ParseJson("{\"a\":1}").Fault, JsonFault::None);
  EXPECT_EQ(ParseJson("[[[1]]]", JsonLimits{2}).Fault, JsonFault::TooManyValues);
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

// Nesting is bounded as the text is read: no value deeper than the bound is ever built, so no
// later walk over a value can run out of stack; brackets inside strings do not count.
TEST(Json, NestingIsBoundedWhileParsing) {
  struct Case {
    std::string text;
    bool ok;
  };
  auto arrays = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  auto objects = [](int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += "{\"a\":";
    return s + "1" + std::string(n, '}');
  };
  const Case cases[] = {
      {arrays(MAX_JSON_DEPTH), true},
      {arrays(MAX_JSON_DEPTH + 1), false},
      {objects(MAX_JSON_DEPTH), true},
      {objects(MAX_JSON_DEPTH + 1), false},
      {arrays(100000), false},
      {std::string(100000, '['), false},  // never closed
      {"[\"" + std::string(1000, '[') + "\"]", true},
      {"[\"\\\"" + std::string(1000, '{') + "\"]", true},  // an escaped quote inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const auto r = ParseJson(c.text);
    EXPECT_EQ(r.Ok, c.ok) << r.Error;
    if (!c.ok) {
      EXPECT_TRUE(r.Value.is_null());
      EXPECT_LE(r.Error.size(), 260u);
    }
  }
  EXPECT_EQ(ParseJson(arrays(70000)).Error, "nested deeper than 128 levels");
  EXPECT_EQ(ParseJson(arrays(70000)).Fault, JsonFault::TooDeep);
}

// A key named twice in one object is refused wherever it stands, since readers and writers
// would each keep a different one of the two; the same key in two objects is fine.
TEST(Json, RepeatedKeysAreRefused) {
  struct Case {
    std::string text;
    std::string error;  // empty: parses
  };
  const Case cases[] = {
      {R"({"CustomMissionName": "A", "CustomMissionName": "B"})",
       R"(repeated key "CustomMissionName")"},
      {R"({"Locations": [{"Name": 1}, {"Name": 2, "Name": 3}]})", R"(repeated key "Name")"},
      {R"({"a": {"b": 1}, "c": {"b": 2}})", ""},
      {R"({"a": 1, "\u0061": 2})", R"(repeated key "a")"},  // the same key once decoded
      {R"({"a": 1, "A": 2})", ""},
      {R"([{"x": 1}, {"x": 1}])", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = ParseJson(c.text);
    EXPECT_EQ(r.Ok, c.error.empty());
    EXPECT_EQ(r.Error, c.error);
    if (!r.Ok) {
      EXPECT_TRUE(r.Value.is_null());
    }
  }
  // Many keys in one object are checked without a search through the ones before.
  std::string many = "{";
  for (int i = 0; i < 200000; i++) many += "\"k" + std::to_string(i) + "\":0,";
  many += "\"k7\":1}";
  EXPECT_EQ(ParseJson(many).Error, R"(repeated key "k7")");
  many.replace(many.size() - 6, 2, "kend");
  const auto r = ParseJson(many);
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Value.size(), 200001u);
  EXPECT_EQ(r.Value.back(), 1);
  // Small objects are searched key by key and large ones through an index of the keys so far:
  // a key met again is found on either side of the change, whichever key it repeats.
  for (const int keys : {1, 63, 64, 65, 66, 130}) {
    std::string head = "{";
    for (int i = 0; i < keys; i++) head += "\"k" + std::to_string(i) + "\":0,";
    for (const int again : {0, keys / 2, keys - 1}) {
      SCOPED_TRACE(std::to_string(keys) + " keys, then k" + std::to_string(again));
      const std::string key = "k" + std::to_string(again);
      EXPECT_EQ(ParseJson(head + "\"" + key + "\":1}").Error, "repeated key \"" + key + "\"");
      EXPECT_EQ(ParseJson(head + "\"new\":1,\"" + key + "\":1}").Error,
                "repeated key \"" + key + "\"");
    }
    const auto fresh = ParseJson(head + "\"new\":1,\"newer\":2}");
    ASSERT_TRUE(fresh.Ok) << fresh.Error;
    EXPECT_EQ(fresh.Value.size(), static_cast<size_t>(keys) + 2);
    EXPECT_EQ(fresh.Value["newer"], 2);
  }
}

// A cap on the values a text may hold stops the parse once it is passed.
TEST(Json, ElementCapCountsEveryValue) {
  struct Case {
    std::string text;
    size_t cap;
    bool ok;
  };
  const Case cases[] = {
      {"[]", 1, true},
      {"[1]", 1, false},
      {"[1]", 2, true},
      {R"({"a": [1, 2], "b": null})", 5, true},
      {R"({"a": [1, 2], "b": null})", 4, false},
      {R"({"a": [1, 2], "b": null})", 0, true},  // no cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " cap " + std::to_string(c.cap));
    const auto r = ParseJson(c.text, JsonLimits{c.cap});
    EXPECT_EQ(r.Ok, c.ok) << r.Error;
    if (!c.ok) {
      EXPECT_EQ(r.Error, "more than " + std::to_string(c.cap) + " values");
    }
  }
  std::string empties = "[";
  for (int i = 0; i < 100000; i++) empties += "\"\",";
  empties += "\"\"]";
  EXPECT_FALSE(ParseJson(empties, JsonLimits{1000}).Ok);
  EXPECT_TRUE(ParseJson(empties).Ok);
}

// What a message quotes of a file: a short prefix cut at a character, with control bytes and
// broken UTF-8 spelled out.
TEST(Json, ExcerptsAreShortAndValidUtf8) {
  struct Case {
    std::string text;
    size_t max;
    std::string excerpt;
  };
  const Case cases[] = {
      {"Rabaul", 60, "Rabaul"},
      {std::string(100, 'x'), 10, std::string(10, 'x') + "..."},
      {"T\xC5\x8Dky\xC5\x8D", 60, "T\xC5\x8Dky\xC5\x8D"},
      {"T\xC5\x8Dky\xC5\x8D", 4, "T\xC5\x8Dk..."},
      {"ab\xC5", 60, "ab\\xC5"},                    // a sequence cut short
      {"a\xFF\xC0\x80z", 60, "a\\xFF\\xC0\\x80z"},  // bytes that are not UTF-8, an overlong form
      {"\xED\xA0\x80", 60, "\\xED\\xA0\\x80"},      // a surrogate
      {std::string("line\nbreak\x01", 11), 60, "line\\x0Abreak\\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.excerpt);
    EXPECT_EQ(Excerpt(c.text, c.max), c.excerpt);
  }
  EXPECT_EQ(ExcerptJson(Json(std::vector<int>(100000, 7)), 12), "[7,7,7,7,7,7...");
  EXPECT_EQ(ExcerptJson(Json(std::string(1 << 20, 'q')), 5), "\"qqqq...");
  EXPECT_EQ(ExcerptJson(Json{{"a", 1}}), "{\"a\":1}");
}

}  // namespace
}  // namespace ironstrait

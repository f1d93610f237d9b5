#pragma once
// JSON for saves, missions, maps and web replies. Keys keep the order of the fields;
// to_json/from_json are written by hand for each record. Parsing never throws into
// game code.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ironstrait {

using Json = nlohmann::ordered_json;

struct JsonParseResult {
  bool Ok = false;
  Json Value;
  std::string Error;  // empty when Ok
};

JsonParseResult ParseJson(std::string_view text);
// Compact one-line UTF-8 text; other characters are kept as they are, and bytes that are
// not valid UTF-8 become U+FFFD.
std::string DumpJson(const Json& value);

}  // namespace ironstrait

#include "platform/json.h"

namespace ironstrait {

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult result;
  try {
    result.Value = Json::parse(text.begin(), text.end());
    result.Ok = true;
  } catch (const Json::exception& e) {
    result.Value = Json();
    result.Error = e.what();
    if (result.Error.empty()) result.Error = "Unreadable JSON text";
  } catch (const std::exception& e) {
    // Running out of memory on a huge file is a failed parse too, not a crash.
    result.Value = Json();
    result.Error = e.what();
  }
  return result;
}

std::string DumpJson(const Json& value) {
  // Bytes that are not valid UTF-8 become U+FFFD instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ironstrait

#include "platform/json.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ironstrait {

namespace {

// The length of the valid UTF-8 sequence starting at `p`, 0 when it is not one.
size_t Utf8Length(std::string_view s, size_t p) {
  const unsigned char c = static_cast<unsigned char>(s[p]);
  size_t n = 0;
  unsigned min = 0;
  unsigned cp = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0)
    n = 2, min = 0x80, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0)
    n = 3, min = 0x800, cp = c & 0x0F;
  else if ((c & 0xF8) == 0xF0)
    n = 4, min = 0x10000, cp = c & 0x07;
  else
    return 0;
  if (p + n > s.size()) return 0;
  for (size_t i = 1; i < n; i++) {
    const unsigned char d = static_cast<unsigned char>(s[p + i]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

namespace {

// Builds the value as the library's own builder does, and refuses a repeated key, a value past
// the cap or one nested too deep on the way. A key is looked for among the keys its object already
// holds, as the library's own builder looks for it to overwrite it: a record's few dozen keys cost
// a few comparisons each, and nothing is kept beside the value. An object grown past SCANNED_KEYS
// (none of ours) gets an index of its keys' hashes, so an object of many keys costs no more than
// its size.
class CheckedBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  CheckedBuilder(Json& root, const JsonLimits& limits, size_t textBytes)
      : root_(root), limits_(limits), textBytes_(textBytes) {}

  bool null() { return Add(Json(nullptr)) != nullptr; }
  bool boolean(bool v) { return Add(Json(v)) != nullptr; }
  bool number_integer(number_integer_t v) { return Add(Json(v)) != nullptr; }
  bool number_unsigned(number_unsigned_t v) { return Add(Json(v)) != nullptr; }
  bool number_float(number_float_t v, const string_t&) { return Add(Json(v)) != nullptr; }
  // Strings and keys are copied out of the lexer's buffer, as the library's builder copies them:
  // taken, the buffer would grow again from nothing for every long string after.
  bool string(string_t& v) { return Add(Json(v)) != nullptr; }
  bool binary(binary_t& v) { return Add(Json::binary(std::move(v))) != nullptr; }

  bool start_object(std::size_t) {
    if (!Deeper()) return false;
    Json* object = Add(Json::object());
    if (object == nullptr) return false;
    open_.push_back({object, nullptr});
    return true;
  }
  bool key(string_t& k) {
    Open& open = open_.back();
    const auto& object = *open.value->get_ptr<const Json::object_t*>();
    auto nameAt = [&object](size_t at) -> const std::string& {
      return (object.begin() + static_cast<std::ptrdiff_t>(at))->first;
    };
    bool repeated = false;
    if (object.size() < SCANNED_KEYS) {
      for (const auto& entry : object)
        if (entry.first == k) {
          repeated = true;
          break;
        }
    } else {
      if (!open.index) {
        open.index = std::make_unique<std::unordered_multimap<size_t, size_t>>();
        for (size_t at = 0; at < object.size(); at++)
          open.index->emplace(std::hash<std::string>{}(nameAt(at)), at);
      }
      const size_t hash = std::hash<std::string>{}(k);
      const auto [from, to] = open.index->equal_range(hash);
      for (auto it = from; it != to && !repeated; ++it) repeated = nameAt(it->second) == k;
      // The key's value goes in next, at the object's end.
      if (!repeated) open.index->emplace(hash, object.size());
    }
    if (repeated) {
      error_ = "repeated key \"" + Excerpt(k) + "\"";
      fault_ = JsonFault::RepeatedKey;
      return false;
    }
    key_ = k;
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (!Deeper()) return false;
    Json* array = Add(Json::array());
    if (array == nullptr) return false;
    open_.push_back({array, nullptr});
    return true;
  }
  bool end_array() { return end_object(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    // The library's message quotes the token it stopped at, which may be a whole string of
    // the file.
    error_ = Excerpt(e.what(), 200);
    // The reader counts the end of the text as one character read past its last byte: an
    // error there is a text that stopped before its value did, whatever the message says.
    fault_ = position > textBytes_ ? JsonFault::CutShort : JsonFault::Syntax;
    return false;
  }

  const std::string& Error() const { return error_; }
  JsonFault Fault() const { return fault_; }

 private:
  // Objects of at most this many keys are searched key by key.
  static constexpr size_t SCANNED_KEYS = 64;

  struct Open {
    Json* value;
    // An object's keys by hash, to their places in it; made once it holds SCANNED_KEYS.
    std::unique_ptr<std::unordered_multimap<size_t, size_t>> index;
  };

  // Whether one more array or object may open: none is ever built deeper than MAX_JSON_DEPTH.
  bool Deeper() {
    if (open_.size() < static_cast<size_t>(MAX_JSON_DEPTH)) return true;
    error_ = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    fault_ = JsonFault::TooDeep;
    return false;
  }

  // Places `value` in the innermost open array or object (or as the whole text) and returns
  // where it now lives; null past the cap.
  Json* Add(Json value) {
    if (limits_.MaxElements > 0 && ++count_ > limits_.MaxElements) {
      error_ = "more than " + std::to_string(limits_.MaxElements) + " values";
      fault_ = JsonFault::TooManyValues;
      return nullptr;
    }
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json* parent = open_.back().value;
    if (parent->is_array()) {
      auto& array = *parent->get_ptr<Json::array_t*>();
      array.push_back(std::move(value));
      return &array.back();
    }
    // The key was checked as it came, so it is appended without a search.
    auto& object = *parent->get_ptr<Json::object_t*>();
    object.emplace_back(std::move(key_), std::move(value));
    return &object.back().second;
  }

  Json& root_;
  const JsonLimits& limits_;
  size_t textBytes_;
  size_t count_ = 0;
  std::vector<Open> open_;
  std::string key_;
  std::string error_;
  JsonFault fault_ = JsonFault::Syntax;
};

}  // namespace

JsonParseResult ParseJson(std::string_view text) { return ParseJson(text, JsonLimits{}); }

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
  JsonParseResult result;
  try {
    CheckedBuilder builder(result.Value, limits, text.size());
    result.Ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!result.Ok) {
      result.Error = builder.Error();
      result.Fault = builder.Fault();
      if (result.Error.empty()) result.Error = "Unreadable JSON text";
    }
  } catch (const std::exception& e) {
    // Running out of memory on a huge file is a failed parse too, not a crash.
    result.Ok = false;
    result.Error = Excerpt(e.what(), 200);
    result.Fault = JsonFault::NoMemory;
  }
  if (!result.Ok) result.Value = Json();
  return result;
}

std::string DumpJson(const Json& value) {
  // Bytes that are not valid UTF-8 become U+FFFD instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Excerpt(std::string_view text, size_t maxBytes) {
  std::string out;
  size_t p = 0;
  while (p < text.size()) {
    const size_t n = Utf8Length(text, p);
    const unsigned char c = static_cast<unsigned char>(text[p]);
    const bool escape = n == 0 || c < 0x20 || c == 0x7F;
    const size_t width = escape ? 4 : n;
    if (out.size() + width > maxBytes) break;
    if (escape) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
      p += 1;
    } else {
      out.append(text.substr(p, n));
      p += n;
    }
  }
  if (p < text.size()) out += "...";
  return out;
}

namespace {

// The JSON text of `value`, stopping soon after `budget` bytes: a list of a million entries is
// never printed whole just to be cut.
std::string BoundedDump(const Json& value, size_t budget) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    return DumpJson(Json(s.size() > budget ? s.substr(0, budget + 8) : s));
  }
  if (!value.is_structured()) return DumpJson(value);
  const bool array = value.is_array();
  std::string out = array ? "[" : "{";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (out.size() > budget) return out;
    if (!first) out += ',';
    first = false;
    if (!array) out += DumpJson(Json(it.key())) + ":";
    out += BoundedDump(it.value(), budget - std::min(budget, out.size()));
  }
  out += array ? "]" : "}";
  return out;
}

}  // namespace

std::string ExcerptJson(const Json& value, size_t maxBytes) {
  return Excerpt(BoundedDump(value, maxBytes + 8), maxBytes);
}

}  // namespace ironstrait

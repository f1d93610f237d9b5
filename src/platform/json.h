#pragma once
// JSON for saves, missions, maps and web replies. Keys keep the order of the fields;
// to_json/from_json are written by hand for each record. Parsing never throws into
// game code.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ironstrait {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a parsed text may have. Saves and maps need five
// levels and screen layouts, the deepest of our files, two per node; the bound keeps every
// later walk over a value (copying, printing, comparing) far from the end of the stack,
// whatever a shared file holds.
constexpr int MAX_JSON_DEPTH = 128;

// What stopped a parse, for a reader that must tell its kind rather than quote the message.
enum class JsonFault {
  None,
  CutShort,       // the text ends before its value does: a file cut off, or an empty one
  Syntax,         // something that is not JSON, before the end of the text
  TooDeep,        // nested deeper than MAX_JSON_DEPTH
  TooManyValues,  // past JsonLimits::MaxElements
  RepeatedKey,    // an object names a key twice
  NoMemory,       // the parse ran out of memory
};

struct JsonParseResult {
  bool Ok = false;
  Json Value;
  std::string Error;  // empty when Ok; a short line, never the whole offending text
  JsonFault Fault = JsonFault::None;
};

// What a parse may build. A text is refused once it holds more values than MaxElements (every
// scalar, array and object counts; 0: no cap), before the rest is built: a few megabytes of
// empty strings would otherwise take a hundred megabytes as values.
struct JsonLimits {
  size_t MaxElements = 0;
};

// Refuses text nested deeper than MAX_JSON_DEPTH as it reads it, never building a value deeper,
// and an object that names one key twice ("repeated key \"Name\""): a reader would take one of the
// two and a writer keep the other. Safe on any thread.
JsonParseResult ParseJson(std::string_view text);
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits);
// Compact one-line UTF-8 text; other characters are kept as they are, and bytes that are
// not valid UTF-8 become U+FFFD.
std::string DumpJson(const Json& value);

// For error lines that quote what a file holds: at most `maxBytes` of `text` (cut at a
// character boundary, with "..." after a cut), control characters and bytes that are not
// UTF-8 written as \xNN, so a hostile value can neither flood a message nor break its
// encoding.
constexpr size_t EXCERPT_BYTES = 60;
std::string Excerpt(std::string_view text, size_t maxBytes = EXCERPT_BYTES);
// The same for a value, quoted as JSON text.
std::string ExcerptJson(const Json& value, size_t maxBytes = EXCERPT_BYTES);

}  // namespace ironstrait

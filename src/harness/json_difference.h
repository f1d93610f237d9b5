#pragma once
// Where two JSON values part: the headless runner's save, load and save check names the first
// key whose value changed, so a loader that drops or alters a field is found at once.
#include <string>

#include "platform/json.h"

namespace ironstrait {

// The path of the first place, in document order, at which b differs from a: keys joined by
// ".", array entries as "[i]" ("Divisions[3].Supply"); a key present in only one of them counts
// as differing there, as does a value of another type. "" when they are equal; "(root)" when the
// two differ at the top.
std::string FirstDifferingKey(const Json& a, const Json& b);

}  // namespace ironstrait

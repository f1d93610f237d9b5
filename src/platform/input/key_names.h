#pragma once
// The names keys go by: SDL's key names in lower case ("a", "1", "return", "keypad enter",
// "f1", "left shift"), the names the platform's input gives its key events. A bindings file
// that names a key no keyboard has ("retrun") would leave its shortcut dead.
#include <string_view>

namespace ironstrait {

// Whether a key is called `name` (no modifiers: "a", not "ctrl+a").
bool KnownKeyName(std::string_view name);

}  // namespace ironstrait

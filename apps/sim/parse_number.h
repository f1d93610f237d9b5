#pragma once
// Whole-number arguments of the headless runner.
#include <charconv>
#include <optional>
#include <string_view>

namespace ironstrait {

// The number `text` spells out in full; nullopt for anything else (a blank, a sign the type
// cannot hold, trailing characters, a value out of range).
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace ironstrait

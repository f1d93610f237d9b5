/*
 * Walks two JSON values side by side, depth first, building the path as it descends and stopping
 * at the first mismatch; FirstDifferingKey turns the outcome into text.
 */
#include "harness/json_difference.h"

#include <algorithm>

namespace ironstrait {

namespace {

std::string Join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

// Returns true and sets `where` at the first difference below `path`.
bool Differ(const Json& a, const Json& b, const std::string& path, std::string& where) {
  if (a.type() != b.type()) {
    where = path;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      const auto other = b.find(it.key());
      if (other == b.end()) {
        where = Join(path, it.key());
        return true;
      }
      if (Differ(it.value(), *other, Join(path, it.key()), where)) return true;
    }
    // The loop above cannot see keys that only b has, so they are reported once a's own keys have
    // matched.
    for (auto it = b.begin(); it != b.end(); ++it) {
      if (!a.contains(it.key())) {
        where = Join(path, it.key());
        return true;
      }
    }
    return false;
  }
  if (a.is_array()) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
      if (Differ(a[i], b[i], path + "[" + std::to_string(i) + "]", where)) return true;
    }
    // When the shared entries agree, the first surplus index is named: [1, 2] against [1, 2, 5]
    // gives "[2]".
    if (a.size() != b.size()) {
      where = path + "[" + std::to_string(n) + "]";
      return true;
    }
    return false;
  }
  if (a == b) return false;
  where = path;
  return true;
}

}  // namespace

std::string FirstDifferingKey(const Json& a, const Json& b) {
  std::string where;
  if (!Differ(a, b, "", where)) return "";
  return where.empty() ? "(root)" : where;
}

}  // namespace ironstrait

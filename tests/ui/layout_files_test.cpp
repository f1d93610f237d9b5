// The game's own layouts: every text standing in a scroll view's list is measured by its
// content (or has a height of its own), so a text longer than the view scrolls instead of
// running out of it unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ironstrait {
namespace {

using nlohmann::ordered_json;

void CheckScrollTexts(const ordered_json& node, const std::string& where,
                      std::vector<std::string>& unmeasured) {
  const std::string name = node.value("name", "");
  if (node.value("type", "") == "scroll" && node.contains("children")) {
    const std::string content = node.value("content", "Content");
    for (const ordered_json& list : node["children"]) {
      if (list.value("name", "") != content || list.value("type", "") != "list" ||
          !list.contains("children"))
        continue;
      for (const ordered_json& item : list["children"]) {
        if (item.value("type", "") != "label") continue;
        const bool measured = item.value("fitHeight", false);
        const bool sized = item.contains("size") && item["size"].is_array() &&
                           item["size"].size() == 2 && item["size"][1].is_number() &&
                           item["size"][1].get<double>() > 0;
        if (!measured && !sized)
          unmeasured.push_back(where + "/" + name + "/" + item.value("name", ""));
      }
    }
  }
  if (node.contains("children"))
    for (const ordered_json& child : node["children"])
      CheckScrollTexts(child, where + "/" + name, unmeasured);
}

TEST(LayoutFiles, TextsInScrollViewsAreMeasuredByTheirContent) {
  const std::filesystem::path folder = std::filesystem::path(IRONSTRAIT_SOURCE_DIR) / "data/ui";
  int files = 0;
  std::vector<std::string> unmeasured;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const ordered_json doc = ordered_json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << entry.path();
    if (!doc.contains("root")) continue;  // not a screen layout
    files++;
    CheckScrollTexts(doc["root"], entry.path().filename().string(), unmeasured);
  }
  EXPECT_GE(files, 4);
  EXPECT_TRUE(unmeasured.empty()) << ::testing::PrintToString(unmeasured);
}

}  // namespace
}  // namespace ironstrait

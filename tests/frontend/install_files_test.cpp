// The install's own layouts and bindings are checked before the program opens a window: a
// broken one is named with its fault, where it used to give a bare menu or no shortcuts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game_scenes.h"
#include "platform/data_root.h"
#include "platform/json.h"
#include "platform/log.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

// A copy of the install's data folder: the layouts and bindings copied (to be broken), the
// rest linked.
class InstallFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Enabled = false;
    const fs::path source = fs::path(IRONSTRAIT_SOURCE_DIR) / "data";
    root_ = fs::temp_directory_path() / ("ironstrait-install-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const fs::directory_entry& e : fs::directory_iterator(source)) {
      const fs::path name = e.path().filename();
      if (name == "ui" || name == "input")
        fs::copy(e.path(), root_ / name, fs::copy_options::recursive);
      else
        fs::create_symlink(e.path(), root_ / name);
    }
    before_ = DataRoot::Folder();
    DataRoot::Use(root_.string());
  }
  void TearDown() override {
    DataRoot::Use(before_);
    fs::remove_all(root_);
    Log::Enabled = true;
  }
  std::string Path(const std::string& inside) const { return (root_ / inside).string(); }
  void Write(const std::string& inside, const std::string& text) {
    std::ofstream(root_ / inside, std::ios::binary | std::ios::trunc) << text;
  }

  fs::path root_;
  std::string before_;
};

// The install's menu layout with the object of this name taken out, children and all.
std::string MenuWithout(const std::string& name) {
  std::ifstream in(fs::path(IRONSTRAIT_SOURCE_DIR) / "data/ui/menu.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json menu = ParseJson(text).Value;
  std::function<void(Json&)> drop = [&](Json& node) {
    if (!node.is_object() || !node.contains("children")) return;
    Json& children = node["children"];
    Json kept = Json::array();
    for (Json& child : children)
      if (!(child.is_object() && child.value("name", "") == name)) {
        drop(child);
        kept.push_back(child);
      }
    children = kept;
  };
  drop(menu["root"]);
  return DumpJson(menu);
}

TEST_F(InstallFilesTest, ABrokenLayoutOrBindingsFileIsNamedWithItsFault) {
  EXPECT_EQ(InstallFilesProblem(), "");

  struct Case {
    const char* what;
    std::string file;
    std::string text;  // the file is removed when empty
    std::string fault;
  };
  const Case cases[] = {
      {"a menu cut short", "ui/menu.json", "{\"root\": {\"name\": ", "parse error"},
      {"a menu without its root", "ui/menu.json", "{\"canvas\": {}}",
       "expected an object with a \"root\""},
      {"a menu that is a list", "ui/menu.json", "[]", "expected an object with a \"root\""},
      {"a menu without its campaign button", "ui/menu.json", MenuWithout("CampaignButton"),
       "no object named \"CampaignButton\""},
      {"no portrait editor", "ui/editor_portrait.json", "", "cannot be read"},
      {"a game screen cut short", "ui/game_screen.json", "{", "parse error"},
      {"bindings cut short", "input/bindings.json", "{\"actions\": [", "parse error"},
      {"bindings without actions", "input/bindings.json", "{}",
       "expected an object with an \"actions\" array"},
      {"an action without keys", "input/bindings.json",
       "{\"actions\": [{\"name\": \"EndTurn\", \"keys\": []}]}",
       "action 0 (EndTurn): \"keys\" must list 1 to 8 keys"},
      {"a key with an unknown modifier", "input/bindings.json",
       "{\"actions\": [{\"name\": \"EndTurn\", \"keys\": [\"super+a\"]}]}",
       "action 0 (EndTurn): a key is not a key name"},
      {"no bindings", "input/bindings.json", "", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path original = fs::path(IRONSTRAIT_SOURCE_DIR) / "data" / c.file;
    if (c.text.empty())
      fs::remove(Path(c.file));
    else
      Write(c.file, c.text);
    const std::string problem = InstallFilesProblem();
    // One message: the file first, then what is wrong with it.
    EXPECT_EQ(problem.rfind(Path(c.file) + ": ", 0), 0u) << problem;
    EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    fs::copy_file(original, Path(c.file), fs::copy_options::overwrite_existing);
    EXPECT_EQ(InstallFilesProblem(), "");
  }
}

}  // namespace
}  // namespace ironstrait

// The main of every test program: finds the data folder as the other programs do
// (platform/data_root.h), so the tests read the real maps and orders of battle from whatever
// folder they are started in, then runs the tests. What a test writes to the player's data
// folder without naming one of its own (an end of turn's save in slot 0, the options) goes to
// a folder of the program's own under $TMPDIR, removed when the tests have run, never to the
// player's own saves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/data_root.h"

namespace {

// Names the data home a test program made, for a test program it starts in turn (a death
// test's child): that one keeps it, and the one that made it removes it.
constexpr const char* kMadeHome = "IRONSTRAIT_TESTS_DATA_HOME";

// The data home made for this program, empty if it was inherited; false if none could be made.
bool MakeDataHome(std::string& made) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* inherited = std::getenv(kMadeHome);
  if (xdg != nullptr && inherited != nullptr && std::strcmp(xdg, inherited) == 0) return true;
  std::error_code ec;
  std::string pattern =
      (std::filesystem::temp_directory_path(ec) / "ironstrait-tests-data-XXXXXX").string();
  if (ec || ::mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "could not make a data folder for the tests: %s\n", pattern.c_str());
    return false;
  }
  made = pattern;
  ::setenv("XDG_DATA_HOME", made.c_str(), 1);
  ::setenv(kMadeHome, made.c_str(), 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  using ironstrait::DataRoot;
  const ironstrait::DataRootOption option = DataRoot::TakeOption(argc, argv);
  if (!option.Error.empty()) {
    std::fprintf(stderr, "%s\n", option.Error.c_str());
    return 2;
  }
  const ironstrait::DataRootSearch found = DataRoot::Find(option.Folder);
  if (!found.Found()) {
    std::fprintf(stderr, "%s\n", found.Error().c_str());
    return 2;
  }
  std::string home;
  if (!MakeDataHome(home)) return 2;
  const int result = RUN_ALL_TESTS();
  if (!home.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
  return result;
}

// The main of every test program: finds the data folder as the other programs do
// (platform/data_root.h), so the tests read the real maps and orders of battle from whatever
// folder they are started in, then runs the tests.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/data_root.h"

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
  return RUN_ALL_TESTS();
}

// The data folder search: the order of the places, a folder named on purpose never replaced
// by another, what is said of each place tried, and the option taken out of the arguments.
#include "platform/data_root.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

// A folder of candidate places: ok/ and env/ hold maps/, nomaps/ does not, prog/data/maps is
// data beside a program in prog/, bin/../share/ironstrait/maps an installed copy beside a
// program in bin/, src/data/maps a source tree, inst/maps an install folder.
class DataRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ironstrait-root-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The expected messages are compared letter by letter, so a temporary folder spelled with a
    // doubled slash or a ".." must be brought to its plain form first.
    root_ = fs::path(pattern).lexically_normal().string();
    // bin and bare stay empty: a program placed there has no data/ beside it, which pushes the
    // search on to the later places.
    for (const char* dir : {"ok/maps", "env/maps", "nomaps/oob", "prog/data/maps", "bin",
                            "share/ironstrait/maps", "bare", "src/data/maps", "inst/maps"})
      fs::create_directories(fs::path(root_) / dir);
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a failed clean-up does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string At(const std::string& name) const { return root_ + "/" + name; }

  // Every place filled with a good folder except the program's, which the case picks.
  DataRoot::Places AllGood(const std::string& program) const {
    // Option and Environment stay unset, so a case that needs one adds it to its own copy.
    DataRoot::Places p;
    // An empty program folder stands for a program whose path could not be read.
    p.ProgramFolder = program.empty() ? "" : At(program);
    p.InstalledFromProgram = "../share/ironstrait";
    p.SourceTree = At("src/data");
    p.Installed = At("inst");
    return p;
  }

  std::string root_;
};

TEST_F(DataRootTest, PlacesAreTriedInOrder) {
  struct Case {
    const char* name;
    // A function and not a value, so that each row can start from the good places and spoil or add
    // just what it is about. The lambdas capture by reference and are called while the fixture and
    // the table are still alive.
    std::function<DataRoot::Places()> places;
    std::string folder;  // relative to the fixture; "" when nothing is found
    std::vector<std::string> tried;
  };
  const std::string R = root_;
  const std::vector<Case> cases = {
      {"option first",
       [&] {
         DataRoot::Places p = AllGood("prog");
         p.Option = At("ok");
         p.Environment = At("env");
         return p;
       },
       "ok",
       {"--data-root " + R + "/ok: used"}},
      {"a missing option folder is not replaced by a good one",
       [&] {
         DataRoot::Places p = AllGood("prog");
         // The environment and the default places are all good here, yet the search must end at
         // the missing option with a single line in Tried.
         p.Option = At("missing");
         p.Environment = At("env");
         return p;
       },
       "",
       {"--data-root " + R + "/missing: no such folder"}},
      {"an option folder without maps/",
       [&] {
         DataRoot::Places p = AllGood("prog");
         p.Option = At("nomaps");
         return p;
       },
       "",
       {"--data-root " + R + "/nomaps: holds no maps/ folder"}},
      {"environment when no option",
       [&] {
         DataRoot::Places p = AllGood("prog");
         p.Environment = At("env");
         return p;
       },
       "env",
       {"IRONSTRAIT_DATA_ROOT=" + R + "/env: used"}},
      {"a wrong environment folder is not replaced either",
       [&] {
         DataRoot::Places p = AllGood("prog");
         // The folder exists but lacks maps/, and the default places after it must not even be
         // listed.
         p.Environment = At("nomaps");
         return p;
       },
       "",
       {"IRONSTRAIT_DATA_ROOT=" + R + "/nomaps: holds no maps/ folder"}},
      {"data/ beside the program",
       [&] { return AllGood("prog"); },
       "prog/data",
       {R + "/prog/data (beside the program): used"}},
      {"an installed copy beside the program comes before the source tree",
       [&] { return AllGood("bin"); },
       "share/ironstrait",
       {R + "/bin/data (beside the program): no such folder",
        R + "/share/ironstrait (installed beside the program): used"}},
      {"the source tree before the install folder",
       [&] {
         // From bare/, "../nothing" leads to a folder that was not made, so both places reckoned
         // from the program fail and the source tree is next.
         DataRoot::Places p = AllGood("bare");
         p.InstalledFromProgram = "../nothing";
         return p;
       },
       "src/data",
       {R + "/bare/data (beside the program): no such folder",
        R + "/nothing (installed beside the program): no such folder",
        R + "/src/data (the source tree built from): used"}},
      {"the program's path unknown",
       [&] { return AllGood(""); },
       "src/data",
       {"beside the program: its own path could not be read",
        R + "/src/data (the source tree built from): used"}},
      {"the install folder last",
       [&] {
         DataRoot::Places p = AllGood("bare");
         p.InstalledFromProgram = "../nothing";
         // A default place without maps/ is noted and passed over, whereas the same folder named
         // by option or environment ends the search.
         p.SourceTree = At("nomaps");
         return p;
       },
       "inst",
       {R + "/bare/data (beside the program): no such folder",
        R + "/nothing (installed beside the program): no such folder",
        R + "/nomaps (the source tree built from): holds no maps/ folder",
        R + "/inst (the install folder): used"}},
      {"one place reached two ways is looked at once",
       [&] {
         // The installed copy, the source tree and the install folder all come to nomaps/ once
         // "..", and the closing slash, are resolved. Only the first is listed, under its own
         // label, so four places give two lines.
         DataRoot::Places p = AllGood("bare");
         p.InstalledFromProgram = "../nomaps";
         p.SourceTree = At("bare/../nomaps/");
         p.Installed = At("nomaps");
         return p;
       },
       "",
       {R + "/bare/data (beside the program): no such folder",
        R + "/nomaps (installed beside the program): holds no maps/ folder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DataRootSearch s = DataRoot::Search(c.places());
    EXPECT_EQ(s.Folder, c.folder.empty() ? "" : At(c.folder));
    EXPECT_EQ(s.Found(), !c.folder.empty());
    // The whole list is compared, so a place missing, added, reordered or worded differently fails
    // the case.
    EXPECT_EQ(s.Tried, c.tried);
  }
}

TEST_F(DataRootTest, NothingFoundNamesEveryPlaceAndHowToNameOne) {
  DataRoot::Places p;
  p.ProgramFolder = At("bare");
  p.InstalledFromProgram = "../gone";
  // src holds only data/, and inst/maps has no maps/ inside itself, so the two last places exist
  // and still fail, while the two before them do not exist. Both reasons thus appear in one
  // message.
  p.SourceTree = At("src");
  p.Installed = At("inst/maps");
  const DataRootSearch s = DataRoot::Search(p);
  ASSERT_FALSE(s.Found());
  EXPECT_EQ(s.Error(),
            "cannot find the game's data folder (the one that holds maps/); tried, in order:\n"
            "  " +
                At("bare/data") +
                " (beside the program): no such folder\n"
                "  " +
                At("gone") +
                " (installed beside the program): no such folder\n"
                "  " +
                At("src") +
                " (the source tree built from): holds no maps/ folder\n"
                "  " +
                At("inst/maps") +
                " (the install folder): holds no maps/ folder\n"
                "name it with --data-root DIR or IRONSTRAIT_DATA_ROOT=DIR");
}

// A relative folder is taken against the working folder and kept absolute, so a later change
// of the working folder does not lose it.
TEST_F(DataRootTest, RelativeFolderBecomesAbsolute) {
  DataRoot::Places p;
  // The closing slash is added on purpose: the folder kept must be absolute and also without it,
  // or the comparison with At("ok") fails.
  p.Option = fs::relative(At("ok"), fs::current_path()).string() + "/";
  const DataRootSearch s = DataRoot::Search(p);
  EXPECT_EQ(s.Folder, At("ok"));
}

TEST_F(DataRootTest, DefaultsReadTheEnvironmentAndTheProgramsFolder) {
  const char* before = std::getenv("IRONSTRAIT_DATA_ROOT");
  // The text is copied before setenv runs, as the pointer from getenv may no longer be good after
  // the variable changes. The optional also keeps a variable that was unset apart from one that
  // was empty, which the restoring below needs.
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;

  ::setenv("IRONSTRAIT_DATA_ROOT", At("env").c_str(), 1);
  DataRoot::Places p = DataRoot::Defaults(std::nullopt);
  EXPECT_EQ(p.Environment, At("env"));
  EXPECT_FALSE(p.Option.has_value());
  // The program's folder is expected to be that of the running executable, read from the Linux
  // /proc link, and not the working folder.
  EXPECT_EQ(p.ProgramFolder, fs::read_symlink("/proc/self/exe").parent_path().string());
  // These two depend on how the program was built, so the test asks only that they are filled in.
  EXPECT_FALSE(p.SourceTree.empty());
  EXPECT_FALSE(p.Installed.empty());

  // Set but empty counts as not set.
  ::setenv("IRONSTRAIT_DATA_ROOT", "", 1);
  EXPECT_FALSE(DataRoot::Defaults(At("ok")).Environment.has_value());
  EXPECT_EQ(DataRoot::Defaults(At("ok")).Option, At("ok"));

  // The environment belongs to the whole process, so it is put back for the tests that run after
  // this one. The checks above are EXPECTs, which do not return early, so a failed one still gets
  // here.
  if (saved)
    ::setenv("IRONSTRAIT_DATA_ROOT", saved->c_str(), 1);
  else
    ::unsetenv("IRONSTRAIT_DATA_ROOT");
}

TEST_F(DataRootTest, FindMakesTheFolderTheOneUsedAndFailureKeepsThePrevious) {
  // The folder in use is shared by the whole process; it is kept here and handed back by the last
  // line.
  const std::string before = DataRoot::Folder();
  ASSERT_TRUE(DataRoot::Find(At("ok")).Found());
  EXPECT_EQ(DataRoot::Folder(), At("ok"));
  EXPECT_EQ(DataRoot::Path("maps"), At("ok/maps"));

  // nomaps/ is named as the option, so no default place can stand in for it and the search fails
  // whatever the machine has installed. The folder found before must stay in use.
  EXPECT_FALSE(DataRoot::Find(At("nomaps")).Found());
  EXPECT_EQ(DataRoot::Folder(), At("ok"));

  // With no folder set, paths fall back to data/ relative to the working folder.
  DataRoot::Use("");
  EXPECT_EQ(DataRoot::Path("oob"), "data/oob");
  DataRoot::Use(before);
}

TEST(DataRootOptionTest, TakesTheOptionOutOfTheArguments) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> left;
    std::optional<std::string> folder;
    std::string error;
  };
  // The option must match as a whole word: "--data" with its value stays in place. When it is
  // given twice both pairs are taken out and the last folder, "/b", counts. A missing or empty
  // value gives an error and no folder, and the option is still removed.
  const std::vector<Case> cases = {
      {{"prog", "--campaign", "Burma", "--turns", "3"},
       {"prog", "--campaign", "Burma", "--turns", "3"},
       std::nullopt,
       ""},
      {{"prog", "--data-root", "/d", "--campaign", "Burma"},
       {"prog", "--campaign", "Burma"},
       "/d",
       ""},
      {{"prog", "--data", "/saves", "--data-root", "/d"}, {"prog", "--data", "/saves"}, "/d", ""},
      {{"prog", "--data-root", "/a", "--data-root", "/b"}, {"prog"}, "/b", ""},
      {{"prog", "--tables", "--data-root"},
       {"prog", "--tables"},
       std::nullopt,
       "--data-root needs a folder"},
      {{"prog", "--data-root", "", "--tables"},
       {"prog", "--tables"},
       std::nullopt,
       "--data-root needs a folder"},
      {{"prog"}, {"prog"}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // A copy that can be written to, since argv holds plain char pointers. It must not grow once
    // the pointers are taken, or they would dangle.
    std::vector<std::string> storage = c.args;
    std::vector<char*> argv;
    for (std::string& a : storage) argv.push_back(a.data());
    // Ends the array with a null as main's argv does; argc below does not count it.
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    const DataRootOption taken = DataRoot::TakeOption(argc, argv.data());
    // TakeOption lowers argc itself, so the first argc pointers are the arguments that are left.
    // For "prog --data-root /d --campaign Burma" it goes from 5 to 3.
    std::vector<std::string> left(argv.begin(), argv.begin() + argc);
    EXPECT_EQ(left, c.left) << c.args.size();
    // The closing null must move down with the arguments, for code that walks argv until null
    // instead of counting.
    EXPECT_EQ(argv[argc], nullptr);
    EXPECT_EQ(taken.Folder, c.folder);
    EXPECT_EQ(taken.Error, c.error);
  }
}

}  // namespace
}  // namespace ironstrait

#pragma once
// Where the game's content lives: the folder that the source tree calls data/ (maps/, oob/,
// and the screens' layouts, pictures and sounds), found the same way by every program —
// ironstrait-sim, the game, the benchmarks and the tests — wherever it is started from.
//
// The places are looked at in this order, and the first that holds a maps/ folder is used:
//   1. the --data-root DIR option, else the IRONSTRAIT_DATA_ROOT environment variable. Either
//      one, when given, is the only place looked at: a wrong folder named on purpose is an
//      error, never quietly replaced by another;
//   2. beside the program: data/ in the program's folder, then the folder an installed copy
//      keeps it in, relative to the program (bin/../share/ironstrait);
//   3. data/ in the source tree the program was built from;
//   4. the install prefix's data folder, as configured when the program was built.
//
// This is not the saves folder (Files::DataFolder, the runner's --data DIR).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

struct DataRootSearch {
  // The folder used; empty when none was found.
  std::string Folder;
  // Each place looked at, in order: "<place> (<what it is>): <why it was passed over>", or
  // "... : used" for the one taken.
  std::vector<std::string> Tried;

  bool Found() const { return !Folder.empty(); }
  // What a program prints when nothing was found: every place tried and how to name one.
  std::string Error() const;
};

// The command-line option taken out of a program's arguments.
struct DataRootOption {
  std::optional<std::string> Folder;
  // Set when the option was given without a folder.
  std::string Error;
};

class DataRoot {
 public:
  static constexpr std::string_view OPTION = "--data-root";
  static constexpr std::string_view ENVIRONMENT = "IRONSTRAIT_DATA_ROOT";

  // The places a search looks at. Defaults() fills them for the running program; tests
  // give their own.
  struct Places {
    std::optional<std::string> Option;       // --data-root
    std::optional<std::string> Environment;  // $IRONSTRAIT_DATA_ROOT
    std::string ProgramFolder;               // the running program's folder; "" when unknown
    std::string InstalledFromProgram;        // the install layout, relative to ProgramFolder
    std::string SourceTree;                  // data/ in the source tree built from
    std::string Installed;                   // the configured install folder
  };
  static Places Defaults(const std::optional<std::string>& option);

  // The search itself; it looks at the file system and changes nothing.
  static DataRootSearch Search(const Places& places);

  // The call every program makes at its start: searches the default places and, when a
  // folder is found, makes it the one Folder() and Path() answer with. ResetAllStatics
  // leaves that choice alone: it is where the program's files are, not game state.
  static DataRootSearch Find(const std::optional<std::string>& option = std::nullopt);

  // Takes "--data-root DIR" out of a program's arguments (argc and argv shrink), so that the
  // program's own parser never sees it. The last one given counts.
  static DataRootOption TakeOption(int& argc, char** argv);

  // The folder chosen by Find(); "data" (under the working folder) until one is chosen.
  static const std::string& Folder();
  // A file or folder inside it: Path("maps") is "<folder>/maps".
  static std::string Path(std::string_view inside);
  // Makes `folder` the chosen one without a search; "" restores "data".
  static void Use(const std::string& folder);

 private:
  static inline std::string folder_;
};

}  // namespace ironstrait

/*
 * Decides which folder the game's content is read from and remembers the choice for the whole
 * program. TakeOption removes the option from the arguments, Find gathers the default places and
 * has Search try them in turn, and a hit is stored through Use. Folder and Path then answer from
 * that stored name, so Find has to run before paths are built, or they start from the fallback.
 * Search itself stores nothing but its result, which also carries the list of tried places that
 * Error prints.
 */
#include "platform/data_root.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// The build names the source tree's data folder and the install folder (CMakeLists.txt).
#ifndef IRONSTRAIT_SOURCE_DATA
#error "IRONSTRAIT_SOURCE_DATA must name the source tree's data folder"
#endif
#ifndef IRONSTRAIT_INSTALLED_DATA
#error "IRONSTRAIT_INSTALLED_DATA must name the installed data folder"
#endif
#ifndef IRONSTRAIT_INSTALLED_DATA_FROM_PROGRAM
#error "IRONSTRAIT_INSTALLED_DATA_FROM_PROGRAM must name the data folder relative to the programs"
#endif

namespace ironstrait {

namespace fs = std::filesystem;

namespace {

// Absolute and without "." or ".." steps, so the folder still holds after a change of the
// working folder and two spellings of one place compare equal.
std::string Normal(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(folder), ec);
  // If no absolute form can be had, the name goes on as it was given.
  if (ec) p = fs::path(folder);
  // This works on the text alone and does not resolve symbolic links. A trailing slash survives
  // it, so "/a/b/../data/" becomes "/a/data/" and the loop below cuts it to "/a/data"; the root
  // "/" is kept.
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Why `folder` cannot be the data folder, or "" when it can.
std::string Unfit(const std::string& folder) {
  // The error code keeps these checks from throwing; a folder that cannot be examined counts as
  // not there.
  std::error_code ec;
  if (!fs::is_directory(fs::path(folder), ec)) return "no such folder";
  if (!fs::is_directory(fs::path(folder) / "maps", ec)) return "holds no maps/ folder";
  return "";
}

// Collects the outcome of one search in the caller's DataRootSearch, which it holds by reference
// and which must outlive it.
class Searcher {
 public:
  explicit Searcher(DataRootSearch& result) : result_(result) {}

  // Looks at one place, named in the list as `before` + the folder + `after`; true when it
  // was taken.
  bool Try(const std::string& folder, const std::string& before, const std::string& after) {
    const std::string normal = Normal(folder);
    // A place already looked at under another name is passed over without a second line in the
    // list.
    if (std::find(seen_.begin(), seen_.end(), normal) != seen_.end()) return false;
    seen_.push_back(normal);
    const std::string why = Unfit(normal);
    result_.Tried.push_back(before + normal + after + ": " + (why.empty() ? "used" : why));
    if (!why.empty()) return false;
    result_.Folder = normal;
    return true;
  }

  void Note(const std::string& line) { result_.Tried.push_back(line); }

 private:
  DataRootSearch& result_;
  std::vector<std::string> seen_;
};

std::string ProgramFolder() {
  std::error_code ec;
  // On Linux this link names the program's real file, even when it was started through a symbolic
  // link. Where it cannot be read, the empty result makes Search note that and go on to the later
  // places.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return "";
  return self.parent_path().string();
}

}  // namespace

std::string DataRootSearch::Error() const {
  std::string text =
      "cannot find the game's data folder (the one that holds maps/); tried, in order:";
  for (const std::string& line : Tried) text += "\n  " + line;
  text += "\nname it with " + std::string(DataRoot::OPTION) + " DIR or " +
          std::string(DataRoot::ENVIRONMENT) + "=DIR";
  return text;
}

DataRoot::Places DataRoot::Defaults(const std::optional<std::string>& option) {
  Places places;
  places.Option = option;
  // getenv needs a terminated string, which a string_view does not promise, hence the copy.
  const char* env = std::getenv(std::string(ENVIRONMENT).c_str());
  // A variable set to nothing counts as not set, so the other places are still searched.
  if (env != nullptr && env[0] != '\0') places.Environment = std::string(env);
  places.ProgramFolder = ProgramFolder();
  places.InstalledFromProgram = IRONSTRAIT_INSTALLED_DATA_FROM_PROGRAM;
  places.SourceTree = IRONSTRAIT_SOURCE_DATA;
  places.Installed = IRONSTRAIT_INSTALLED_DATA;
  return places;
}

DataRootSearch DataRoot::Search(const Places& places) {
  DataRootSearch result;
  Searcher searcher(result);
  // A folder named on purpose is the only one looked at.
  if (places.Option) {
    // The result goes back whether or not the folder fits; when it does not, Folder stays empty
    // and Tried holds the one reason.
    searcher.Try(*places.Option, std::string(OPTION) + " ", "");
    return result;
  }
  if (places.Environment) {
    searcher.Try(*places.Environment, std::string(ENVIRONMENT) + "=", "");
    return result;
  }
  if (places.ProgramFolder.empty()) {
    searcher.Note("beside the program: its own path could not be read");
  } else {
    const fs::path program(places.ProgramFolder);
    if (searcher.Try((program / "data").string(), "", " (beside the program)")) return result;
    // An empty relative path would name the program's own folder, so it is not tried.
    if (!places.InstalledFromProgram.empty() &&
        searcher.Try((program / places.InstalledFromProgram).string(), "",
                     " (installed beside the program)"))
      return result;
  }
  if (!places.SourceTree.empty() &&
      searcher.Try(places.SourceTree, "", " (the source tree built from)"))
    return result;
  if (!places.Installed.empty()) searcher.Try(places.Installed, "", " (the install folder)");
  return result;
}

DataRootSearch DataRoot::Find(const std::optional<std::string>& option) {
  DataRootSearch result = Search(Defaults(option));
  // After a failed search the folder chosen earlier, if there was one, stays in force.
  if (result.Found()) Use(result.Folder);
  return result;
}

DataRootOption DataRoot::TakeOption(int& argc, char** argv) {
  DataRootOption taken;
  // Slot 0, the program's name, stays in place. With "p --data-root /d -v" the pair is skipped,
  // "-v" moves to slot 1 and argc ends as 2.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != OPTION) {
      argv[kept++] = argv[i];
      continue;
    }
    // An empty folder would quietly mean the working folder.
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      taken.Error = std::string(OPTION) + " needs a folder";
      // The empty argument goes too, so that the program's own parser does not meet it.
      if (i + 1 < argc) ++i;
      continue;
    }
    taken.Folder = std::string(argv[++i]);
  }
  // Keeps the list ended by a null pointer, as argv is on entry. With argc 0 there is no slot to
  // write, and the min below keeps the count at 0.
  if (argc > 0) argv[kept] = nullptr;
  argc = std::min(argc, kept);
  return taken;
}

const std::string& DataRoot::Folder() {
  // Static because the function returns a reference, which must outlast the call.
  static const std::string fallback = "data";
  return folder_.empty() ? fallback : folder_;
}

std::string DataRoot::Path(std::string_view inside) { return Folder() + "/" + std::string(inside); }

void DataRoot::Use(const std::string& folder) { folder_ = folder; }

}  // namespace ironstrait

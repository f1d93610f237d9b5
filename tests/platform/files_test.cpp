// Whole-file access: text round trips, listing and look-ups, the data folder, and that a
// write which cannot complete returns false and leaves the previous file as it was.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ironstrait-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
    Files::ResetStatics();
  }
  std::string Path(const std::string& name) const { return Files::Join(dir_, name); }
  // Everything in the folder, so a stray temporary shows up.
  size_t EntryCount() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }

  std::string dir_;
};

TEST_F(FilesTest, WriteReadOverwriteAndDelete) {
  const std::string path = Path("DRV_savefile1.txt");
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_FALSE(Files::ReadAllText(path).has_value());

  ASSERT_TRUE(Files::WriteAllText(path, "{\"Version\":1}"));
  EXPECT_TRUE(Files::Exists(path));
  EXPECT_EQ(Files::ReadAllText(path), "{\"Version\":1}");

  const std::string binaryish = std::string("line\r\nnul\0byte \xE2\x80\x94", 18);
  ASSERT_TRUE(Files::WriteAllText(path, binaryish));
  EXPECT_EQ(Files::ReadAllText(path), binaryish);
  ASSERT_TRUE(Files::WriteAllText(path, ""));
  EXPECT_EQ(Files::ReadAllText(path), "");
  EXPECT_EQ(EntryCount(), 1u);  // no temporary left behind

  EXPECT_TRUE(Files::Delete(path));
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_FALSE(Files::Delete(path));
}

// A file that is not read says why, and a reader's message for one past its limit gives the
// limit: such a file could be read, it is only too large.
TEST_F(FilesTest, AFileNotReadSaysWhy) {
  const std::string big = Path("big.txt");
  ASSERT_TRUE(Files::WriteAllText(big, std::string(100, 'x')));
  const std::string huge = Path("huge.txt");
  std::ofstream(huge).close();
  fs::resize_file(huge, Files::MAX_READ_BYTES + 1);  // sparse: costs nothing
  // A FIFO would block a reader that opened it; it must be named, never opened.
  const std::string fifo = Path("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    size_t limit;
    std::string error, message;
  } cases[] = {
      {Path("missing.txt"), 1000, "no such file", "cannot be read: no such file"},
      {dir_, 1000, "is a folder", "cannot be read: is a folder"},
      {fifo, 1000, "is a named pipe", "cannot be read: is a named pipe"},
      {"/dev/null", 1000, "is a device", "cannot be read: is a device"},
      {big, 99, "larger than 99 bytes", "larger than 99 bytes"},
      {huge, Files::MAX_READ_BYTES, "larger than 67108864 bytes", "larger than 67108864 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(Files::ReadAllText(c.path, c.limit, &error).has_value());
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(Files::ReadFailure(error), c.message);
    EXPECT_EQ(Files::TooLarge(error), c.message.starts_with("larger"));
  }
  EXPECT_EQ(Files::ReadAllText(big, 100), std::string(100, 'x'));
  EXPECT_EQ(Files::ReadFailure(""), "cannot be read");
}

TEST_F(FilesTest, FailedWriteIntoMissingFolderCreatesNothing) {
  const std::string path = Files::Join(Path("no-such-folder"), "mission.dvm");
  EXPECT_FALSE(Files::WriteAllText(path, "text"));
  EXPECT_FALSE(fs::exists(Path("no-such-folder")));
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(FilesTest, FailedWriteOverFolderLeavesItAlone) {
  const std::string folder = Path("slot");
  fs::create_directory(folder);
  ASSERT_TRUE(Files::WriteAllText(Files::Join(folder, "inside.txt"), "kept"));
  EXPECT_FALSE(Files::WriteAllText(folder, "text"));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Files::ReadAllText(Files::Join(folder, "inside.txt")), "kept");
  EXPECT_EQ(EntryCount(), 1u);
  // A folder is neither a file to read nor one to delete.
  EXPECT_FALSE(Files::Exists(folder));
  EXPECT_FALSE(Files::ReadAllText(folder).has_value());
  EXPECT_FALSE(Files::Delete(folder));
}

// The write itself fails half way (the process may not grow a file past a few bytes):
// the save that was there must survive whole. This works even for root, whom folder
// permissions do not stop.
TEST_F(FilesTest, FailedWriteLeavesPreviousFileUnchanged) {
  const std::string path = Path("DRV_savefile2.txt");
  ASSERT_TRUE(Files::WriteAllText(path, "old save"));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  const bool written = Files::WriteAllText(path, std::string(4096, 'x'), nullptr, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Files::ReadAllText(path), "old save");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FilesTest, FailedWriteInReadOnlyFolderLeavesPreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  const std::string path = Path("options.txt");
  ASSERT_TRUE(Files::WriteAllText(path, "OPTIONS|0|"));
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Files::WriteAllText(path, "OPTIONS|1|"));
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Files::ReadAllText(path), "OPTIONS|0|");
}

// A write that cannot be made says why, and gives the system's code of it.
TEST_F(FilesTest, FailedWritesSayWhy) {
  ASSERT_TRUE(Files::WriteAllText(Path("plain"), "x"));
  fs::create_directory(Path("folder"));
  struct Case {
    std::string path;
    const char* why;
    int error;
  };
  const Case cases[] = {
      {"", "no file name", ENOENT},
      {Path("folder"), "a folder is in the way", EISDIR},
      {Path("plain/inside.txt"), "its folder is not a folder", ENOTDIR},
      {Path("missing/inside.txt"), "its folder does not exist", ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why;
    int error = 0;
    EXPECT_FALSE(Files::WriteAllText(c.path, "text", &why, &error));
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(error, c.error);
  }
}

// A killed save leaves its temporary beside the slot. The next write of that slot removes the
// ones whose writer is gone, whatever their number; another slot's, a live process's and
// anything that is not a plain file stay, and none of them stops the write.
TEST_F(FilesTest, StaleTemporariesAreClearedAndNeverBlock) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string slot = Path("DRV_savefile0.txt");
  const std::string prefix = Files::TemporaryPrefix(slot);
  EXPECT_EQ(prefix, slot + ".tmp-");
  const std::vector<std::string> stale = {
      prefix + std::to_string(gone) + "-0", prefix + std::to_string(gone) + "-17",
      prefix + std::to_string(::getpid()) + "-0", prefix + std::to_string(::getpid()) + "-1",
      prefix + "garbage"};
  const std::vector<std::string> kept = {
      Files::TemporaryPrefix(Path("DRV_savefile1.txt")) + std::to_string(gone) + "-0",
      prefix + "1-0"};  // the first process never ends
  for (const std::string& p : stale) ASSERT_TRUE(Files::WriteAllText(p, "half a save"));
  for (const std::string& p : kept) ASSERT_TRUE(Files::WriteAllText(p, "someone else's"));
  fs::create_directory(prefix + std::to_string(gone) + "-2");
  // Names of this process that no clean-up may remove: the write moves on past them.
  for (int n = 2; n < 302; n++)
    fs::create_directory(prefix + std::to_string(::getpid()) + "-" + std::to_string(n));

  for (int save = 0; save < 3; save++) {
    ASSERT_TRUE(Files::WriteAllText(slot, "turn " + std::to_string(save)));
    EXPECT_EQ(Files::ReadAllText(slot), "turn " + std::to_string(save));
  }
  for (const std::string& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  for (const std::string& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::is_directory(prefix + std::to_string(gone) + "-2"));
  EXPECT_EQ(EntryCount(), 1u + kept.size() + 1u + 300u);
}

// The data folder is made when it is first asked for; one that cannot be made is logged, and
// the writes into it then fail.
TEST_F(FilesTest, ADataFolderThatCannotBeMadeIsLogged) {
  ASSERT_TRUE(Files::WriteAllText(Path("plain"), "x"));
  for (const std::string& folder : {Path("plain"), Path("plain/data")}) {
    SCOPED_TRACE(folder);
    Files::SetDataFolder(folder);
    LogCapture log;
    EXPECT_EQ(Files::DataFolder(), folder);
    EXPECT_EQ(log.CountPrefix("Cannot create the data folder " + folder + ": "), 1);
    EXPECT_FALSE(Files::WriteAllText(Files::Join(Files::DataFolder(), "slot.txt"), "x"));
  }
  Files::SetDataFolder(Path("made/here"));
  LogCapture log;
  EXPECT_TRUE(fs::is_directory(Files::DataFolder()));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilesTest, ListGivesSortedRegularFileNames) {
  ASSERT_TRUE(Files::WriteAllText(Path("b.dvm"), "b"));
  ASSERT_TRUE(Files::WriteAllText(Path("a.dvm"), "a"));
  ASSERT_TRUE(Files::WriteAllText(Path("DRV_savefile3.txt"), "s"));
  fs::create_directory(Path("c-folder.dvm"));
  EXPECT_EQ(Files::List(dir_), (std::vector<std::string>{"DRV_savefile3.txt", "a.dvm", "b.dvm"}));
  EXPECT_TRUE(Files::List(Path("missing")).empty());
  EXPECT_TRUE(Files::List(Path("a.dvm")).empty());
}

TEST_F(FilesTest, CreationTime) {
  const std::string path = Path("stamp.txt");
  EXPECT_FALSE(Files::CreationTime(path).has_value());
  const auto before = static_cast<int64_t>(::time(nullptr));
  ASSERT_TRUE(Files::WriteAllText(path, "x"));
  const auto created = Files::CreationTime(path);
  ASSERT_TRUE(created.has_value());
  EXPECT_GE(*created, before - 2);
  EXPECT_LE(*created, static_cast<int64_t>(::time(nullptr)) + 2);
}

TEST_F(FilesTest, DataFolderFollowsEnvironmentAndOverride) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const std::string folder = Files::DataFolder();
  EXPECT_EQ(folder, Path("ironstrait"));
  EXPECT_TRUE(fs::is_directory(folder));  // created on first use

  Files::SetDataFolder(Path("custom"));
  EXPECT_EQ(Files::DataFolder(), Path("custom"));
  EXPECT_TRUE(fs::is_directory(Path("custom")));
  Files::SetDataFolder("");
  EXPECT_EQ(Files::DataFolder(), Path("ironstrait"));

  Files::SetDataFolder(Path("other"));
  Files::ResetStatics();
  EXPECT_EQ(Files::DataFolder(), Path("ironstrait"));
  if (oldXdg)
    ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

// A name typed by a player or sent by the sharing service can never reach another folder.
TEST(FilesNames, InvalidCharactersBecomeUnderscores) {
  struct Case {
    std::string name, safe;
  };
  const Case cases[] = {
      {"Battle of Midway", "Battle of Midway"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
      {std::string("tab\there\nnul\0x", 14), "tab_here_nul_x"},
      {"Río Tōkyō", "Río Tōkyō"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.safe);
    EXPECT_EQ(Files::ReplaceInvalidFileNameChars(c.name), c.safe);
  }
  EXPECT_NE(Files::InvalidFileNameChars().find('/'), std::string::npos);
  EXPECT_NE(Files::InvalidFileNameChars().find('\0'), std::string::npos);
}

TEST(FilesJoin, NoDoubledOrMissingSlash) {
  struct Case {
    const char *folder, *name, *joined;
  };
  const Case cases[] = {{"/data", "options.txt", "/data/options.txt"},
                        {"/data/", "options.txt", "/data/options.txt"},
                        {"/data", "/options.txt", "/data/options.txt"},
                        {"/data/", "/options.txt", "/data/options.txt"},
                        {"", "a.dvm", "a.dvm"},
                        {"/data", "", "/data"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined);
    EXPECT_EQ(Files::Join(c.folder, c.name), c.joined);
  }
}

}  // namespace
}  // namespace ironstrait

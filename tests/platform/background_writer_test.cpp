// Writes handed to the background writer: one path's writes land in order and a read waits
// for them, each write's outcome (a failure with its reason) is its caller's alone, the program
// waits at exit for a write still pending, and a process killed at any moment leaves the earlier
// file or the new one, whole.
#include "platform/background_writer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

class BackgroundWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ironstrait-writer-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    BackgroundWriter::WaitAll();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return Files::Join(dir_, name); }
  size_t EntryCount() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  // Runs `child` in a forked copy of this process and returns its wait status.
  template <class Child>
  static int InChild(const Child& child) {
    BackgroundWriter::WaitAll();  // the child starts with no writer thread of ours
    const pid_t pid = ::fork();
    if (pid == 0) {
      child();
      std::_Exit(3);  // not reached
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }
  std::string dir_;
};

// A large text, distinct for each n, so a torn or mixed file cannot pass for a whole one.
std::string Text(int n, size_t size = 4 << 20) {
  std::string t(size, static_cast<char>('a' + n % 26));
  t.replace(0, std::to_string(n).size(), std::to_string(n));
  return t;
}

TEST_F(BackgroundWriterTest, WritesOfOnePathLandInOrderAndReadsWaitForThem) {
  const std::string slot = Path("slot.txt");
  const std::string other = Path("other.txt");
  for (int n = 0; n < 6; n++) BackgroundWriter::Write(slot, Text(n, 256 << 10));
  BackgroundWriter::Write(other, "other");
  EXPECT_EQ(Files::ReadAllText(slot), Text(5, 256 << 10));
  EXPECT_EQ(BackgroundWriter::Wait(other), std::optional<bool>(true));
  EXPECT_EQ(BackgroundWriter::Wait(other), std::nullopt);  // nothing pending any more
  EXPECT_EQ(Files::ReadAllText(other), "other");
  // A plain write after a pending one is not overtaken by it.
  BackgroundWriter::Write(slot, Text(7));
  ASSERT_TRUE(Files::WriteAllText(slot, "last"));
  EXPECT_EQ(Files::ReadAllText(slot), "last");
  EXPECT_EQ(EntryCount(), 2u);  // no temporary left behind
}

TEST_F(BackgroundWriterTest, FailedWriteIsToldToItsCallerAlone) {
  // A folder stands where the file should go: nothing can be written there.
  const std::string blocked = Path("blocked.txt");
  fs::create_directories(fs::path(blocked) / "keep");
  const auto failed = BackgroundWriter::Write(blocked, "text");
  const auto fine = BackgroundWriter::Write(Path("fine.txt"), "text");
  EXPECT_EQ(BackgroundWriter::Wait(blocked), std::optional<bool>(false));
  BackgroundWriter::WaitAll();
  ASSERT_TRUE(failed->Done());
  EXPECT_FALSE(failed->Ok());
  EXPECT_EQ(failed->Failed(),
            (BackgroundWriter::Failure{blocked, "a folder is in the way", false, EISDIR}));
  ASSERT_TRUE(fine->Done());
  EXPECT_TRUE(fine->Ok());
  EXPECT_EQ(fine->Failed(), BackgroundWriter::Failure{});
  EXPECT_TRUE(fs::exists(fs::path(blocked) / "keep"));
}

// A text made on the writer's thread is written as a handed text is; when its maker refuses,
// the file keeps what it held and the refusal is kept with its reason, marked as one.
TEST_F(BackgroundWriterTest, MadeTextIsWrittenOrItsRefusalKept) {
  const std::string slot = Path("slot.txt");
  ASSERT_TRUE(Files::WriteAllText(slot, "previous"));
  std::thread::id maker;  // read after the write is joined
  const auto made = BackgroundWriter::WriteMade(slot, [&maker](std::string&) {
    maker = std::this_thread::get_id();
    return std::optional<std::string>("made");
  });
  EXPECT_EQ(BackgroundWriter::Wait(slot), std::optional<bool>(true));
  EXPECT_TRUE(made->Done() && made->Ok());
  EXPECT_NE(maker, std::this_thread::get_id());
  EXPECT_EQ(Files::ReadAllText(slot), "made");

  const auto refused =
      BackgroundWriter::WriteMade(slot, [](std::string& why) -> std::optional<std::string> {
        why = "the record is too large";
        return std::nullopt;
      });
  EXPECT_EQ(BackgroundWriter::Wait(slot), std::optional<bool>(false));
  EXPECT_EQ(Files::ReadAllText(slot), "made");
  EXPECT_EQ(EntryCount(), 1u);
  ASSERT_TRUE(refused->Done());
  EXPECT_FALSE(refused->Ok());
  EXPECT_EQ(refused->Failed(), (BackgroundWriter::Failure{slot, "the record is too large", true}));
}

// The program ends straight after handing over a write of megabytes: the file is there,
// whole, and no temporary is left.
TEST_F(BackgroundWriterTest, WriteStillPendingAtExitIsFinished) {
  const std::string slot = Path("slot.txt");
  const std::string text = Text(1, 32 << 20);
  const int status = InChild([&] {
    BackgroundWriter::Write(slot, text);
    std::exit(0);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Files::ReadAllText(slot), text);
  EXPECT_EQ(EntryCount(), 1u);
}

// Killed at moments from the hand-over to well after it: the slot holds the previous file or
// the new one, never a part of either.
TEST_F(BackgroundWriterTest, KillAtAnyMomentLeavesAWholeFile) {
  const std::string slot = Path("slot.txt");
  const std::string previous = Text(1, 8 << 20);
  const std::string next = Text(2, 8 << 20);
  for (const int microseconds : {0, 200, 1000, 5000, 20000, 200000}) {
    SCOPED_TRACE(std::to_string(microseconds) + " us after the hand-over");
    ASSERT_TRUE(Files::WriteAllText(slot, previous));
    const int status = InChild([&] {
      BackgroundWriter::Write(slot, next);
      if (microseconds > 0) ::usleep(static_cast<useconds_t>(microseconds));
      ::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::optional<std::string> left = Files::ReadAllText(slot);
    ASSERT_TRUE(left);
    EXPECT_TRUE(*left == previous || *left == next) << "a torn file of " << left->size();
    // A killed write may leave its temporary beside the slot, never in its place.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path() != fs::path(slot)) fs::remove(e.path());
  }
}

}  // namespace
}  // namespace ironstrait

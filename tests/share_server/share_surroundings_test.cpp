// The sharing service's program against its own surroundings: a reader of its log that is gone
// (a pipe into a program that ended) or stalled neither ends it nor holds up a client; and a
// crowd of uploads whose checks fail late, each of them parsing megabytes of values the game
// ignores, keeps the program's memory within its budget and a stated margin.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_client.h"
#include "server_process.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using testing::FirstReply;
using testing::GetBody;
using testing::HasReply;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::RawReply;
using testing::Replies;
using testing::ServerProcess;

using ShareSurroundingsTest = testing::ServiceTest;

// A field of /proc/PID/status, in KiB.
int64_t StatusKiB(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atoll(line.c_str() + field.size() + 1);
  return -1;
}

// Its log's reader gone, or stalled with the pipe full: two hundred addresses then make far
// more lines than the pipe holds, and the program still answers each of them and an honest
// client while the reader stays stalled or gone, is not ended by SIGPIPE, and stops cleanly.
TEST_F(ShareSurroundingsTest, ALogReaderGoneOrStalledNeitherEndsNorFreezesTheService) {
  for (const bool gone : {true, false}) {
    SCOPED_TRACE(gone ? "reader gone" : "reader stalled");
    ServerProcess server({"--store", (dir_ / (gone ? "gone.db" : "stalled.db")).string(),
                          "--requests-per-minute", "0"},
                         {});
    ASSERT_GT(server.Port(), 0) << server.Log();
    if (gone)
      server.CloseLog();
    else
      server.StallLog();
    std::string pipeline;
    for (int i = 0; i < 20; i++) pipeline += Post("/getMissionFile", GetBody("ZZZZZ"));
    for (int a = 0; a < 200; a++) {
      RawClient c(server.Port(), "127.0.50." + std::to_string(a + 1));
      ASSERT_TRUE(c.Send(pipeline));
      EXPECT_EQ(Replies(c.Read(testing::kPatience,
                               [](const std::string& t) { return Replies(t).size() >= 20; }))
                    .size(),
                20u)
          << a;
    }
    RawClient honest(server.Port(), "127.0.51.1");
    ASSERT_TRUE(honest.Send(Post("/submitMissionFile", MissionText("Beside a full log"))));
    EXPECT_EQ(FirstReply(honest).Status, 200);
    EXPECT_TRUE(server.Alive());
    const std::optional<int> status = server.Stop();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    if (WIFEXITED(*status)) {
      EXPECT_EQ(WEXITSTATUS(*status), 0);
    }
  }
}

// Forty uploads of 4 MiB at once from ten addresses, each of them megabytes of empty strings
// under a key the game ignores, and each failing only after its parse (a difficulty of 9), or
// at the cap on the values a mission may hold: every one is answered (400, or 503 when the
// budget is held), the program's peak memory grows by no more than its 128 MiB budget and a
// margin of 48 MiB (the maps its checks read, its threads' stacks and buffers), and it gives
// the memory back afterwards.
TEST_F(ShareSurroundingsTest, LateFailingParsesStayWithinTheBudget) {
  constexpr int64_t kBudget = 128 * 1024 * 1024;
  constexpr int64_t kMarginKiB = 48 * 1024;
  ServerProcess server({"--store", (dir_ / "missions.db").string(), "--requests-per-minute", "0",
                        "--memory-budget", std::to_string(kBudget)},
                       {});
  ASSERT_GT(server.Port(), 0) << server.Log();
  // A good upload first, so that the maps a check reads are in before the measure begins.
  {
    RawClient warm(server.Port(), "127.0.52.1");
    ASSERT_TRUE(warm.Send(Post("/submitMissionFile", MissionText("Warm"))));
    ASSERT_EQ(FirstReply(warm).Status, 200);
  }
  const int64_t before = StatusKiB(server.Pid(), "VmRSS");
  {
    std::ofstream reset("/proc/" + std::to_string(server.Pid()) + "/clear_refs");
    reset << "5";  // the peak starts again from here
  }
  auto padded = [](size_t values, int difficulty) {
    Json j = ParseJson(MissionText("Padded")).Value;
    j["Difficulty"] = difficulty;
    j["Ignored"] = Json::array();
    for (size_t i = 0; i < values; i++) j["Ignored"].push_back("");
    const size_t used = DumpJson(j).size();
    j["Filler"] = std::string(4 * 1024 * 1024 - 64 - used, 'f');
    return DumpJson(j);
  };
  const std::string late = padded(380 * 1000, 9);     // parsed whole, refused after
  const std::string capped = padded(1300 * 1000, 0);  // past the values a mission may hold
  ASSERT_LE(late.size(), 4u * 1024 * 1024);
  ASSERT_LE(capped.size(), 4u * 1024 * 1024);
  std::vector<std::jthread> clients;
  std::vector<int> status(40, 0);
  for (int i = 0; i < 40; i++)
    clients.emplace_back([&, i] {
      RawClient c(server.Port(), "127.0.53." + std::to_string(i % 10 + 1));
      if (c.Send(Post("/submitMissionFile", i % 2 ? late : capped), testing::kPatience))
        status[static_cast<size_t>(i)] = FirstReply(c).Status;
    });
  for (std::jthread& t : clients) t.join();
  int refused = 0, busy = 0;
  for (int s : status) {
    refused += s == 400;
    busy += s == 503;
  }
  EXPECT_EQ(refused + busy, 40);
  EXPECT_GT(refused, 0);
  const int64_t peak = StatusKiB(server.Pid(), "VmHWM");
  std::printf(
      "[ measured ] 40 late-failing 4 MiB uploads: peak %lld KiB over %lld KiB before "
      "(%d refused 400, %d busy 503)\n",
      static_cast<long long>(peak - before), static_cast<long long>(before), refused, busy);
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
  // (a sanitizer's allocator keeps memory of its own: the program's figures are not its own)
  GTEST_SKIP() << "memory is not measured under a sanitizer";
#endif
  EXPECT_LE(peak - before, kBudget / 1024 + kMarginKiB);
  // And the memory is given back once they are answered.
  const int64_t after = StatusKiB(server.Pid(), "VmRSS");
  EXPECT_LE(after - before, kMarginKiB);
}

}  // namespace
}  // namespace ironstrait::share

// The sharing service's program under the limits an operator's shell sets: with few
// descriptors, idle clients never leave a good mission refused as the mission's fault (no
// 4xx), since descriptors are kept back for the checks; under a file-size limit it is not
// killed, answers uploads 507 with the reason logged, loses nothing it acknowledged, and
// starts again on the same store; --help succeeds; SIGTERM stops it cleanly.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
using testing::GetBody;
using testing::HasReply;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::Replies;
using testing::ServerProcess;
namespace fs = std::filesystem;

using ShareProcessTest = testing::ServiceTest;

TEST(ShareProcess, HelpSucceedsAndAMistakeDoesNot) {
  const std::string program = IRONSTRAIT_SHARE_SERVER;
  const int help = std::system((program + " --help >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(help));
  EXPECT_EQ(WEXITSTATUS(help), 0);
  const int wrong = std::system((program + " --no-such-option >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(wrong));
  EXPECT_EQ(WEXITSTATUS(wrong), 2);
}

// 64 descriptors and sixty idle clients from as many addresses: the service holds only as
// many as leave its reserve, refuses the rest 503, and a good mission sent meanwhile is
// stored. A client refused for want of room is told so with a 5xx, never a 4xx.
TEST_F(ShareProcessTest, DescriptorsShortNeverTurnAGoodMissionAway) {
  ServerProcess server({"--store", (dir_ / "missions.db").string(), "--idle-timeout", "60",
                        "--requests-per-minute", "0"},
                       ServerProcess::Limits{64, std::nullopt});
  ASSERT_GT(server.Port(), 0) << server.Log();
  EXPECT_TRUE(server.Logged("- at most ")) << server.Log();
  RawClient good(server.Port(), "127.0.30.1");
  ASSERT_TRUE(good.Connected());
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 60; i++)
    idle.push_back(std::make_unique<RawClient>(server.Port(), "127.0.31." + std::to_string(i + 1)));
  ASSERT_TRUE(server.Logged("refused: the service holds its most connections")) << server.Log();

  const std::string mission = MissionText("Short of descriptors");
  ASSERT_TRUE(good.Send(Post("/submitMissionFile", mission)));
  const auto stored = Replies(good.Read(testing::kPatience, HasReply));
  ASSERT_EQ(stored.size(), 1u) << server.Log();
  EXPECT_EQ(stored[0].Status, 200) << stored[0].Body;

  RawClient late(server.Port(), "127.0.30.2");
  late.Send(Post("/submitMissionFile", mission));
  const auto answer = Replies(late.Read(testing::kPatience, HasReply));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_TRUE(answer[0].Status == 200 || answer[0].Status == 503) << answer[0].Status;
  for (auto& c : idle) {
    const auto r = Replies(c->Read(0ms));
    if (!r.empty()) {
      EXPECT_EQ(r[0].Status, 503);
    }
  }
  EXPECT_TRUE(server.Alive());
  const auto status = server.Stop();
  ASSERT_TRUE(status) << server.Log();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << server.Log();
}

// A file-size limit the store soon meets: the program is not killed by SIGXFSZ; uploads are
// answered 200 while the store can grow and 507 once it cannot, with the reason in the log;
// every mission acknowledged downloads whole, before and after a restart under the same limit.
TEST_F(ShareProcessTest, AFileSizeLimitIsAFullDisk) {
  const fs::path store = dir_ / "missions.db";
  const std::string kept = MissionText("Stored before the limit");
  std::string keptCode;
  {
    MissionStore s(store.string());
    ASSERT_TRUE(s.Ok()) << s.Error();
    keptCode = s.Add(kept).Code;
  }
  const std::vector<std::string> args = {"--store", store.string(),      "--requests-per-minute",
                                         "0",       "--uploads-per-day", "0"};
  const ServerProcess::Limits limits{std::nullopt, 40 * 1024};
  std::vector<std::pair<std::string, std::string>> acknowledged;
  {
    ServerProcess server(args, limits);
    ASSERT_GT(server.Port(), 0) << server.Log();
    httplib::Client c("127.0.0.1", server.Port());
    c.set_read_timeout(testing::kPatience);
    bool full = false;
    for (int i = 0; i < 40 && !full; i++) {
      const std::string mission = MissionText("Upload " + std::to_string(i));
      const auto r = c.Post("/submitMissionFile", mission, "application/json");
      ASSERT_TRUE(r) << i << " " << server.Log();
      if (r->status == 200) {
        acknowledged.emplace_back(r->body.substr(r->body.size() - 5), mission);
      } else {
        EXPECT_EQ(r->status, 507) << r->body;
        EXPECT_EQ(r->body, "The mission store is full: no new missions are taken for now\n");
        full = true;
      }
    }
    EXPECT_TRUE(full) << "the limit was never met";
    EXPECT_TRUE(server.Logged("the store's file cannot grow")) << server.Log();
    EXPECT_TRUE(server.Alive()) << "exit status " << server.ExitStatus();
    for (const auto& [code, text] : acknowledged) {
      const auto d = c.Post("/getMissionFile", GetBody(code), "application/json");
      ASSERT_TRUE(d);
      EXPECT_EQ(d->body, text) << code;
    }
    const auto status = server.Stop();
    ASSERT_TRUE(status) << server.Log();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << server.Log();
  }
  // Started again on the full store, it serves what it holds.
  ServerProcess again(args, limits);
  ASSERT_GT(again.Port(), 0) << again.Log();
  httplib::Client c("127.0.0.1", again.Port());
  c.set_read_timeout(testing::kPatience);
  acknowledged.emplace_back(keptCode, kept);
  for (const auto& [code, text] : acknowledged) {
    const auto d = c.Post("/getMissionFile", GetBody(code), "application/json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->status, 200) << code;
    EXPECT_EQ(d->body, text) << code;
  }
  const auto up =
      c.Post("/submitMissionFile", MissionText("After the restart"), "application/json");
  ASSERT_TRUE(up);
  EXPECT_TRUE(up->status == 507 || up->status == 200) << up->status << " " << up->body;
  EXPECT_TRUE(again.Stop());
}

}  // namespace
}  // namespace ironstrait::share

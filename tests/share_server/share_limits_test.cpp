// No client denies the sharing service to the others: a good client is answered at once while
// a hundred slow clients and two hundred silent ones hold connections; each request has a
// deadline for its headers and for the whole of it, and each address a cap on its
// connections; bodies meet their cap while they arrive, chunked ones too, and compressed ones
// are refused unread; pipelined requests are all answered, in order; every refusal and every
// aborted request is logged with the client's address.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_client.h"
#include "share_fixture.h"

namespace ironstrait::share {
namespace {

using namespace std::chrono_literals;
using testing::GetBody;
using testing::MissionText;
using testing::Post;
using testing::RawClient;
using testing::Replies;
using Clock = std::chrono::steady_clock;

class ShareLimitsTest : public testing::ServiceTest {
 protected:
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
};

// A good client is served beside 100 clients that send their request a byte at a time and 200
// that connect and say nothing, each from an address of its own, while they drip on (its time
// is printed, not judged: a loaded machine may take long). They are all still connected when
// the good client is done: it was not served by dropping them.
TEST_F(ShareLimitsTest, AGoodClientIsAnsweredBesideSlowAndIdleClients) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.IdleTimeout = 60s;  // longer than the test: the slow and idle clients hold on throughout
  s.RequestDeadline = 60s;
  Start(s);
  const std::string request = Post("/getMissionFile", GetBody("ZZZZZ"));
  std::vector<std::unique_ptr<RawClient>> slow, idle;
  for (int i = 0; i < 100; i++) {
    slow.push_back(
        std::make_unique<RawClient>(service_->Port(), "127.0.1." + std::to_string(i + 1)));
    ASSERT_TRUE(slow.back()->Connected()) << i;
  }
  for (int i = 0; i < 200; i++) {
    idle.push_back(std::make_unique<RawClient>(
        service_->Port(),
        "127.0." + std::to_string(2 + i / 100) + "." + std::to_string(i % 100 + 1)));
    ASSERT_TRUE(idle.back()->Connected()) << i;
  }
  size_t dripped = 0;
  auto drip = [&] {
    for (auto& c : slow) c->Send(request.substr(dripped % request.size(), 1));
    dripped++;
  };
  drip();

  // Uploads and downloads, each on a fresh connection, while the slow clients keep dripping.
  const std::string mission = MissionText("Beside the crowd");
  double worst = 0;
  for (int round = 0; round < 4; round++) {
    drip();
    httplib::Client c = Client();
    const auto t0 = Clock::now();
    const auto up = c.Post("/submitMissionFile", mission, "application/json");
    ASSERT_TRUE(up) << httplib::to_string(up.error());
    ASSERT_EQ(up->status, 200) << up->body;
    const auto down = c.Post("/getMissionFile", GetBody(up->body.substr(up->body.size() - 5)),
                             "application/json");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->body, mission);
    worst = std::max(worst, Seconds(Clock::now() - t0));
    std::this_thread::sleep_for(200ms);
  }
  std::printf(
      "[ measured ] the good client's slowest upload and download beside 100 slow and "
      "200 idle clients: %.3f s\n",
      worst);
  for (auto& c : slow) EXPECT_FALSE(c->Readable() && (c->Read(0ms), c->PeerClosed()));
  for (auto& c : idle) EXPECT_FALSE(c->Readable() && (c->Read(0ms), c->PeerClosed()));
}

// The deadlines, shortened: headers that never end, a body that never ends, and a connection
// that sends nothing are each closed, each for its own deadline as its log line says (the
// headers' and the silent one's at 1 s, before the body's whole request at 2 s), and each is
// logged with its address.
TEST_F(ShareLimitsTest, RequestsHaveADeadlineForTheWholeOfThem) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.IdleTimeout = 1000ms;
  s.RequestDeadline = 2000ms;
  Start(s);
  RawClient headers(service_->Port(), "127.0.3.1"), body(service_->Port(), "127.0.3.2"),
      silent(service_->Port(), "127.0.3.3");
  ASSERT_TRUE(headers.Connected() && body.Connected() && silent.Connected());
  const std::string head =
      "POST /getMissionFile HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n";
  ASSERT_TRUE(body.Send(head));
  const auto t0 = Clock::now();
  // A byte every 100 ms: each read alone is prompt, and the whole never arrives.
  for (int i = 0; !(headers.PeerClosed() && body.PeerClosed() && silent.PeerClosed()) &&
                  Clock::now() - t0 < testing::kPatience;
       i++) {
    if (!headers.PeerClosed()) headers.Send(head.substr(i % head.size(), 1));
    if (!body.PeerClosed()) body.Send("x");
    for (RawClient* c : {&headers, &body, &silent})
      if (!c->PeerClosed()) c->Read(100ms / 3);
  }
  EXPECT_TRUE(headers.PeerClosed());
  EXPECT_TRUE(body.PeerClosed());
  EXPECT_TRUE(silent.PeerClosed());
  EXPECT_TRUE(Logged("127.0.3.1 aborted: the request's headers were not in within 1 s"));
  EXPECT_TRUE(Logged("127.0.3.2 POST /getMissionFile aborted: the request was not in within 2 s"));
  EXPECT_TRUE(Logged("127.0.3.3 closed: sent nothing within 1 s"));
}

// One address holds at most its cap of connections; the next is told so and closed, while
// other addresses are served, and a slot given back can be taken again.
TEST_F(ShareLimitsTest, ConnectionsPerAddressAreCapped) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxConnectionsPerAddress = 4;
  s.IdleTimeout = 30s;
  Start(s);
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < 4; i++) {
    held.push_back(std::make_unique<RawClient>(service_->Port(), "127.0.4.1"));
    ASSERT_TRUE(held.back()->Connected());
  }
  // The cap is counted when the service accepts a connection: wait until all four are in.
  ASSERT_TRUE(held[0]->Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  ASSERT_EQ(Replies(held[0]->Read(testing::kPatience,
                                  [](const std::string& t) { return !Replies(t).empty(); }))
                .size(),
            1u);
  RawClient extra(service_->Port(), "127.0.4.1");
  ASSERT_TRUE(extra.Connected());
  const auto refused = Replies(extra.Read(testing::kPatience));
  ASSERT_EQ(refused.size(), 1u) << extra.Received();
  EXPECT_EQ(refused[0].Status, 503);
  EXPECT_TRUE(extra.PeerClosed());
  EXPECT_TRUE(Logged("127.0.4.1 refused: 4 connections already open from this address"));

  RawClient other(service_->Port(), "127.0.4.2");
  ASSERT_TRUE(other.Send(Post("/getMissionFile", GetBody("ZZZZZ"))));
  const auto answered = Replies(
      other.Read(testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].Status, 404);

  held.pop_back();
  bool servedAgain = false;
  for (int attempt = 0; attempt < 50 && !servedAgain; attempt++) {
    RawClient again(service_->Port(), "127.0.4.1");
    again.Send(Post("/getMissionFile", GetBody("ZZZZZ")));
    const auto r =
        Replies(again.Read(2s, [](const std::string& t) { return !Replies(t).empty(); }));
    servedAgain = !r.empty() && r[0].Status == 404;
    if (!servedAgain) std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(servedAgain);
}

// A body is held to its path's cap while it arrives: a chunked upload that never ends is
// refused once past the cap, long before it is all sent; a declared length past the cap and
// a compressed body are refused before any of the body is read.
TEST_F(ShareLimitsTest, BodiesMeetTheirCapWhileTheyArrive) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.MaxMissionBytes = 64 * 1024;
  Start(s);
  struct Case {
    const char* what;
    const char* path;
    int status;
    const char* reply;
  };
  const Case chunked[] = {
      {"upload", "/submitMissionFile", 413, "Mission file too large: the limit is 65536 bytes"},
      {"download request", "/getMissionFile", 413, "Request too large"},
  };
  for (const Case& c : chunked) {
    SCOPED_TRACE(c.what);
    RawClient client(service_->Port());
    ASSERT_TRUE(client.Send(std::string("POST ") + c.path +
                            " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
    const std::string chunk = "4000\r\n" + std::string(0x4000, '{') + "\r\n";
    size_t sent = 0;
    while (sent < 256u * 1024 * 1024 && !client.Readable() && client.Send(chunk, 2s))
      sent += chunk.size();
    const auto replies = Replies(
        client.Read(testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
    ASSERT_EQ(replies.size(), 1u) << client.Received().substr(0, 200);
    EXPECT_EQ(replies[0].Status, c.status);
    EXPECT_EQ(replies[0].Body.rfind(c.reply, 0), 0u) << replies[0].Body;
    // Cap and socket buffers, not the 256 MiB the client would have sent.
    EXPECT_LT(sent, 32u * 1024 * 1024);
  }

  const Case unread[] = {
      {"declared too long", "Content-Length: 65537\r\n", 413, "Mission file too large"},
      {"gzip", "Content-Encoding: gzip\r\nContent-Length: 100\r\n", 415,
       "Compressed request bodies are not accepted"},
      {"deflate, chunked", "Content-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n", 415,
       "Compressed request bodies are not accepted"},
      {"gzip transfer coding", "Transfer-Encoding: gzip, chunked\r\n", 415,
       "Compressed request bodies are not accepted"},
  };
  for (const Case& c : unread) {
    SCOPED_TRACE(c.what);
    RawClient client(service_->Port());
    ASSERT_TRUE(client.Send(std::string("POST /submitMissionFile HTTP/1.1\r\nHost: x\r\n") +
                            c.path + "\r\n"));
    const auto replies = Replies(
        client.Read(testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
    ASSERT_EQ(replies.size(), 1u) << client.Received();
    EXPECT_EQ(replies[0].Status, c.status);
    EXPECT_EQ(replies[0].Body.rfind(c.reply, 0), 0u) << replies[0].Body;
  }
  EXPECT_EQ(service_->StoredCount(), 0);
  EXPECT_TRUE(Logged("127.0.0.1 POST /submitMissionFile 413", 2));
  EXPECT_TRUE(Logged("127.0.0.1 POST /submitMissionFile 415", 3));
}

// Requests sent back to back on one connection, before any reply, are all answered, in the
// order sent, an upload checked on another thread among them; a last one that asks for the
// connection to close is answered before it closes.
TEST_F(ShareLimitsTest, PipelinedRequestsAreAnsweredInOrder) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  Start(s);
  const std::string mission = MissionText("Piped");
  RawClient client(service_->Port());
  ASSERT_TRUE(client.Send(Post("/getMissionFile", GetBody("ZZZZZ")) +
                          Post("/submitMissionFile", mission) + Post("/getMissionFile", "{}") +
                          Post("/nowhere", "") +
                          Post("/getMissionFile", GetBody("YYYYY"), "Connection: close\r\n")));
  const auto replies = Replies(client.Read(testing::kPatience));
  ASSERT_EQ(replies.size(), 5u) << client.Received();
  EXPECT_EQ(replies[0].Status, 404);
  EXPECT_EQ(replies[1].Status, 200);
  EXPECT_EQ(replies[1].Body.rfind("Mission uploaded. Share code: ", 0), 0u);
  EXPECT_EQ(replies[2].Status, 400);
  EXPECT_EQ(replies[3].Status, 404);
  EXPECT_EQ(replies[4].Status, 404);
  EXPECT_EQ(replies[4].Body, "No mission has the code YYYYY\n");
  EXPECT_TRUE(client.PeerClosed());
  EXPECT_EQ(service_->StoredCount(), 1);
}

// Past the rate limit, pipelined requests are refused one by one, the connection kept.
TEST_F(ShareLimitsTest, PipelinedRequestsPastTheRateAreRefusedNotDropped) {
  ServiceSettings s;
  s.RequestsPerMinute = 1;
  s.RequestBurst = 2;
  Start(s);
  RawClient client(service_->Port());
  std::string pipeline;
  for (int i = 0; i < 4; i++) pipeline += Post("/getMissionFile", GetBody("ZZZZZ"));
  pipeline += Post("/submitMissionFile", MissionText("Too late"));
  ASSERT_TRUE(client.Send(pipeline));
  const auto replies = Replies(
      client.Read(testing::kPatience, [](const std::string& t) { return Replies(t).size() >= 5; }));
  ASSERT_EQ(replies.size(), 5u) << client.Received();
  const int expected[] = {404, 404, 429, 429, 429};
  for (int i = 0; i < 5; i++) EXPECT_EQ(replies[i].Status, expected[i]) << i;
  EXPECT_FALSE(client.PeerClosed());
  EXPECT_EQ(service_->StoredCount(), 0);
}

// An upload's check holds no lock on the store: while one is held mid-check, downloads and
// other uploads are answered.
TEST_F(ShareLimitsTest, DownloadsGoOnWhileAnUploadIsChecked) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  const std::string mission = MissionText("Checked");
  const std::string code = StoreBeforeStart(mission);
  ASSERT_FALSE(code.empty());
  auto hold = std::make_shared<testing::CheckHold>();  // the first upload's check
  Start(s, [hold] { hold->Wait(); });
  const testing::AtExit letGo([hold] { hold->Release(); });
  RawClient slowUpload(service_->Port(), "127.0.6.1");
  ASSERT_TRUE(slowUpload.Send(Post("/submitMissionFile", mission)));
  ASSERT_TRUE(hold->Held());
  for (int i = 0; i < 3; i++) {
    RawClient down(service_->Port(), "127.0.6.2");
    ASSERT_TRUE(down.Send(Post("/getMissionFile", GetBody(code))));
    const auto r = Replies(
        down.Read(testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
    ASSERT_EQ(r.size(), 1u) << "a download waited for an upload's check";
    EXPECT_EQ(r[0].Body, mission);
  }
  RawClient otherUpload(service_->Port(), "127.0.6.3");
  ASSERT_TRUE(otherUpload.Send(Post("/submitMissionFile", mission)));
  const auto other = Replies(otherUpload.Read(
      testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
  ASSERT_EQ(other.size(), 1u) << "an upload waited for another's check";
  EXPECT_EQ(other[0].Status, 200);
  EXPECT_FALSE(slowUpload.Readable());
  hold->Release();
  const auto late = Replies(slowUpload.Read(
      testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].Status, 200);
  EXPECT_EQ(service_->StoredCount(), 3);
}

// The quota of one address and the cap on the whole store each answer with their own status
// and a message that says what happened; another address is not held by the first's quota. A
// full store makes room by the mission not downloaded for the longest time; one larger than the
// whole store is refused.
TEST_F(ShareLimitsTest, QuotaAndStoreCapAnswerClearly) {
  ServiceSettings s;
  s.RequestsPerMinute = 0;
  s.UploadsPerDay = 2;
  const std::string mission = MissionText("Quota");
  s.MaxStoreBytes = static_cast<int64_t>(mission.size()) * 3;
  s.KeepStoredSeconds = 0;  // (the oldest may make room at once)
  Start(s);
  auto upload = [&](const std::string& from) {
    RawClient c(service_->Port(), from);
    c.Send(Post("/submitMissionFile", mission));
    const auto r = Replies(
        c.Read(testing::kPatience, [](const std::string& t) { return !Replies(t).empty(); }));
    return r.empty() ? testing::RawReply{} : r[0];
  };
  EXPECT_EQ(upload("127.0.5.1").Status, 200);
  EXPECT_EQ(upload("127.0.5.1").Status, 200);
  const testing::RawReply quota = upload("127.0.5.1");
  EXPECT_EQ(quota.Status, 429);
  EXPECT_EQ(quota.Body,
            "Upload quota reached: one address may share 2 missions a day; try again tomorrow\n");
  EXPECT_EQ(upload("127.0.5.2").Status, 200);
  EXPECT_EQ(upload("127.0.5.3").Status, 200);
  EXPECT_EQ(service_->StoredCount(), 3);

  service_.reset();
  s.MaxStoreBytes = static_cast<int64_t>(mission.size()) - 1;
  Start(s);
  const testing::RawReply full = upload("127.0.5.4");
  EXPECT_EQ(full.Status, 507);
  EXPECT_EQ(full.Body, "The mission store is full: no new missions are taken for now\n");
  EXPECT_EQ(service_->StoredCount(), 3);
  // A failure of the service's own (a 5xx) has its reason in the log.
  ASSERT_TRUE(Logged("127.0.5.4 POST /submitMissionFile 507"));
  EXPECT_NE(LogLines("127.0.5.4 POST /submitMissionFile 507")[0].find("its cap is"),
            std::string::npos);
}

}  // namespace
}  // namespace ironstrait::share

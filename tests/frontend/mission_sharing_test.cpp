// Mission sharing against the real sharing service started on 127.0.0.1 for each test (and,
// for replies the service never gives, a small stand-in server): a mission written by the
// save writer goes up and comes back byte for byte, is listed, and starts as a game with the
// menu's side and difficulty; every bad code or reply gives its text and writes nothing; one
// request at a time; and the same over HTTPS with a certificate made for the test.
#include "frontend/mission_sharing.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/game_logic.h"
#include "menu_fixture.h"
#include "platform/background_writer.h"
#include "session/game_session.h"
#include "share_service.h"

namespace ironstrait::testing {
namespace {

namespace fs = std::filesystem;

// A loopback port that nothing listens on: bound, read back and closed again.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

constexpr const char* kMissionName = "Philippines Raid";

class MissionSharingTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    sharing_ = std::make_unique<MissionSharing>(missions, ClientOptions());
    sharing_->SetClipboard = [this](const std::string& text) {
      clipboard_ = text;
      return true;
    };
  }
  void TearDown() override {
    sharing_.reset();
    if (fake_) {
      fake_->stop();
      fakeThread_.join();
    }
    service_.reset();
    BackgroundWriter::WaitAll();
    fs::remove(Folder() + "-store.db");
    MenuTest::TearDown();
  }

  virtual HttpClient::Options ClientOptions() { return MissionSharing::DefaultClientOptions(); }

  // A mission as the editor saves one: a campaign's record marked as a mission, written by
  // the save writer.
  std::string WriteMission(const std::string& file) {
    const std::string text = PlayableMission(kMissionName, "Strike \"first\" — at dawn\nthen hold.",
                                             Date{2026, 12, 1, 10, 0, 0});
    BackgroundWriter::Write(Folder() + "/" + file, text);
    EXPECT_EQ(BackgroundWriter::Wait(Folder() + "/" + file), std::optional<bool>(true));
    return text;
  }

  share::ShareService& StartService(share::ServiceSettings s = {}) {
    s.Port = 0;
    s.StorePath = Folder() + "-store.db";
    service_ = std::make_unique<share::ShareService>(s);
    service_->LogSink = [this](const std::string&) { ++serviceRequests_; };
    EXPECT_TRUE(service_->Start()) << service_->Error();
    sharing_->BaseAddress = std::string(s.CertificateFile.empty() ? "http" : "https") +
                            "://127.0.0.1:" + std::to_string(service_->Port());
    return *service_;
  }

  // A server that gives whatever reply a test sets, and keeps the last request.
  void StartFake() {
    fake_ = std::make_unique<httplib::Server>();
    fake_->Post(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(fakeMutex_);
      lastPath_ = req.path;
      lastBody_ = req.body;
      lastContentType_ = req.get_header_value("Content-Type");
      res.status = fakeStatus_;
      res.set_content(fakeReply_, "text/plain");
    });
    const int port = fake_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    fakeThread_ = std::thread([this] { fake_->listen_after_bind(); });
    sharing_->BaseAddress = "http://127.0.0.1:" + std::to_string(port) + "/";
  }
  void FakeReply(int status, std::string body) {
    std::lock_guard lock(fakeMutex_);
    fakeStatus_ = status;
    fakeReply_ = std::move(body);
  }

  // Frames until the request under way is handled; bounded in time.
  void Pump() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sharing_->Busy() && std::chrono::steady_clock::now() < until) {
      sharing_->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(sharing_->Busy()) << "the request never completed";
  }

  std::string Upload(const std::string& file) {
    missions.ShowMissionEditorPanel();
    const auto& files = missions.MissionEditorFilenames;
    const auto it = std::find(files.begin(), files.end(), file);
    EXPECT_NE(it, files.end());
    missions.ChooseMissionEditorMission(static_cast<int>(it - files.begin()) + 1);
    clipboard_.clear();
    sharing_->UploadMission();
    Pump();
    return clipboard_;
  }

  void Download(const std::string& code) {
    sharing_->ShowDownloadPopup();
    sharing_->DownloadCode = code;
    sharing_->DownloadMission();
    Pump();
  }

  std::vector<std::string> FolderFiles() { return Files::List(Folder()); }

  // The service logs a request once its reply is out, which may be just after the client
  // has it: waits (briefly) for the count to reach `n`, then gives it.
  int RequestsSeen(int n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (serviceRequests_ < n && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return serviceRequests_;
  }

  CustomMissions missions{menu};
  std::unique_ptr<MissionSharing> sharing_;
  std::string clipboard_;
  std::unique_ptr<share::ShareService> service_;
  std::atomic<int> serviceRequests_{0};

  std::unique_ptr<httplib::Server> fake_;
  std::thread fakeThread_;
  std::mutex fakeMutex_;
  int fakeStatus_ = 200;
  std::string fakeReply_;
  std::string lastPath_, lastBody_, lastContentType_;
};

TEST_F(MissionSharingTest, UploadedMissionComesBackByItsCodeAndStartsAsAGame) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  share::ShareService& service = StartService();

  const std::string code = Upload("Philippines Raid.dvm");
  ASSERT_TRUE(IsValidShareCode(code)) << sharing_->UploadText;
  EXPECT_EQ(sharing_->UploadText,
            "Mission uploaded. Share code: " + code + "\n(copied to clipboard)");
  EXPECT_EQ(service.StoredCount(), 1);

  Download(code);
  EXPECT_EQ(sharing_->DownloadResult, std::string("Successfully downloaded ") + kMissionName);
  EXPECT_EQ(sharing_->LastDownloadedMission, kMissionName);
  EXPECT_EQ(Read("download_" + code + ".dvm"), text);  // byte for byte
  EXPECT_FALSE(sharing_->DownloadButtonVisible);
  EXPECT_TRUE(sharing_->PlayDownloadedButtonVisible);
  // The editor list was rebuilt with it.
  EXPECT_EQ(missions.MissionEditorFilenames,
            (std::vector<std::string>{"Philippines Raid.dvm", "download_" + code + ".dvm"}));

  // The same code again replaces the same file: the list shows the download once.
  Download(code);
  EXPECT_EQ(FolderFiles(),
            (std::vector<std::string>{"Philippines Raid.dvm", "download_" + code + ".dvm"}));
  EXPECT_EQ(missions.MissionEditorDropdown.options.size(), 3u);

  // Play: the custom list opens with the later of the two entries of that name chosen.
  sharing_->PlayDownloadedMission();
  EXPECT_FALSE(sharing_->DownloadPopupVisible);
  EXPECT_TRUE(missions.CustomMissionPanelVisible);
  EXPECT_EQ(missions.CustomMissionDropdown.value, 2);
  EXPECT_EQ(menu.SelectedCustomMissionFilename, Folder() + "/download_" + code + ".dvm");
  EXPECT_EQ(missions.CustomMissionTeamSelectDropdown.options.at(3), "Japan");

  // Japan, hard, in slot 2: the game opens the mission with those settings.
  missions.CustomMissionTeamSelectDropdown.value = 3;
  missions.CustomMissionDifficultyDropdown.value = 2;
  missions.StartCustomMission();
  GameSession game;
  LoadResult loaded{false, "not loaded"};
  menu.LoadGameScene = [&] { loaded = game.StartFile(GameLogic::LoadFile); };
  ASSERT_TRUE(menu.StartGame(2));
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  EXPECT_TRUE(game.game.isCustomMission);
  EXPECT_EQ(game.game.MissionName, kMissionName);
  EXPECT_EQ(GameLogic::Campaign, "Philippines");
  EXPECT_EQ(GameLogic::SaveSlot, 2);
  EXPECT_EQ(GameLogic::Difficulty, 2);
  EXPECT_EQ(GameLogic::PlayerCount, 1);
  EXPECT_EQ(GameLogic::PlayerTeam[0], 0);
  EXPECT_EQ(GameLogic::PlayerNation[0], 0);
  EXPECT_GT(game.StepUntilOrders(), 0);
  EXPECT_TRUE(game.AwaitingOrders());
}

TEST_F(MissionSharingTest, BadCodesAndFailedRequestsWriteNothing) {
  WriteMission("Philippines Raid.dvm");
  StartService();
  const std::vector<std::string> before = FolderFiles();
  struct Case {
    std::string code;
    std::string result;
    bool sent;
  };
  const std::vector<Case> cases{
      {"ZZZZ9", "HTTP error 404 Not Found", true},  // no mission has it
      {"ABCD", "Invalid code", false},
      {"ABCDEF", "Invalid code", false},
      {"AB/CD", "Invalid code", false},
      {"..\\AB", "Invalid code", false},
      {"ABC\xc3\x89", "Invalid code", false},  // five bytes, not five plain letters
      {"AB\"}x", "Invalid code", false},
      {"", "Invalid code", false},
  };
  for (const Case& c : cases) {
    const int requests = serviceRequests_;
    sharing_->ShowDownloadPopup();
    sharing_->DownloadCode = c.code;
    sharing_->DownloadMission();
    EXPECT_EQ(sharing_->Busy(), c.sent) << c.code;
    Pump();
    EXPECT_EQ(sharing_->DownloadResult, c.result) << c.code;
    EXPECT_EQ(RequestsSeen(requests + (c.sent ? 1 : 0)) - requests, c.sent ? 1 : 0) << c.code;
    // A failed request leaves the buttons as they were.
    EXPECT_TRUE(sharing_->DownloadButtonVisible) << c.code;
    EXPECT_FALSE(sharing_->PlayDownloadedButtonVisible) << c.code;
    EXPECT_EQ(FolderFiles(), before) << c.code;
  }

  // No service there at all: a port that was free a moment ago and listens to nobody.
  const int port = FreePort();
  ASSERT_GT(port, 0);
  sharing_->BaseAddress = "http://127.0.0.1:" + std::to_string(port) + "/";
  Download("ABCDE");
  EXPECT_EQ(sharing_->DownloadResult, HttpClient::ERROR_CONNECT);
  EXPECT_EQ(Upload("Philippines Raid.dvm"), "");
  EXPECT_EQ(sharing_->UploadText, HttpClient::ERROR_CONNECT);
  EXPECT_EQ(FolderFiles(), before);
}

TEST_F(MissionSharingTest, OneRequestAtATime) {
  WriteMission("Philippines Raid.dvm");
  share::ShareService& service = StartService();
  missions.ShowMissionEditorPanel();
  missions.ChooseMissionEditorMission(1);
  sharing_->UploadMission();
  ASSERT_TRUE(sharing_->Busy());
  EXPECT_FALSE(sharing_->UploadButtonInteractable);
  EXPECT_FALSE(sharing_->DownloadButtonInteractable);
  // Presses while it is under way start nothing.
  sharing_->UploadMission();
  sharing_->DownloadCode = "ABCDE";
  sharing_->DownloadMission();
  EXPECT_EQ(sharing_->DownloadResult, "");
  Pump();
  EXPECT_TRUE(sharing_->UploadButtonInteractable);
  EXPECT_TRUE(sharing_->DownloadButtonInteractable);
  EXPECT_EQ(service.StoredCount(), 1);
  EXPECT_EQ(RequestsSeen(1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(serviceRequests_, 1);
}

TEST_F(MissionSharingTest, RequestsAreSentAsTheServiceExpects) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  StartFake();
  FakeReply(200, "Thanks. Your code is QW3RT");
  EXPECT_EQ(Upload("Philippines Raid.dvm"), "QW3RT");
  EXPECT_EQ(sharing_->UploadText, "Thanks. Your code is QW3RT\n(copied to clipboard)");
  {
    std::lock_guard lock(fakeMutex_);
    EXPECT_EQ(lastPath_, "/submitMissionFile");
    EXPECT_EQ(lastBody_, text);
    EXPECT_EQ(lastContentType_, "application/json");
  }
  FakeReply(404, "no such code");
  Download("AB12Z");
  std::lock_guard lock(fakeMutex_);
  EXPECT_EQ(lastPath_, "/getMissionFile");
  EXPECT_EQ(lastBody_, "{ \"fileName\":\"AB12Z\",\"Game\":\"Dravenmoor\"}");
  EXPECT_EQ(lastContentType_, "application/json");
}

// The service keeps its codes in capitals; a player may type one in either case.
TEST_F(MissionSharingTest, CodesTypedInLowerCaseFindTheirMission) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  StartService();
  const std::string code = Upload("Philippines Raid.dvm");
  ASSERT_TRUE(IsValidShareCode(code)) << sharing_->UploadText;
  std::string typed = code;
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  typed[0] = code[0];  // mixed case too
  Download(typed);
  EXPECT_EQ(sharing_->DownloadResult, std::string("Successfully downloaded ") + kMissionName);
  EXPECT_EQ(Read("download_" + code + ".dvm"), text);
}

// An upload's reply is shown as its first line, cut short and escaped, whatever came back;
// the clipboard still takes the code at its end. The log tells the size and the code, never
// the mission's text.
TEST_F(MissionSharingTest, UploadRepliesAreShownAsOneShortEscapedLine) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  StartFake();
  const std::string copied = MissionSharing::COPIED_LINE;
  struct Case {
    const char* what;
    std::string reply, shown, code;
  };
  Log::Enabled = true;
  const std::vector<Case> cases{
      {"seven mebibytes", "Stored: " + std::string(7 << 20, 'x') + " code QW3RT",
       "Stored: " + std::string(MissionSharing::MAX_SHOWN_REPLY_BYTES - 8, 'x') + "..." + copied,
       "QW3RT"},
      {"lines after the first", "Stored.\r\nYour code:\nQW3RT", "Stored." + copied, "QW3RT"},
      {"terminal escapes", "\x1b[2J\x1b[31mStored\x1b[0m QW3RT",
       "\\x1B[2J\\x1B[31mStored\\x1B[0m QW3RT" + copied, "QW3RT"},
      {"bytes that are not UTF-8", "Stored \xff\xfe\xc3 QW3RT",
       "Stored \\xFF\\xFE\\xC3 QW3RT" + copied, "QW3RT"},
      {"a redirect", "Moved to QW3RT", "HTTP error 302 Found", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeReply(c.code.empty() ? 302 : 200, c.reply);
    LogCapture log;
    EXPECT_EQ(Upload("Philippines Raid.dvm"), c.code);
    EXPECT_EQ(sharing_->UploadText, c.shown);
    if (!c.code.empty()) {
      EXPECT_EQ(log.Count("Uploaded mission, share code " + c.code), 1);
    }
    EXPECT_EQ(log.Count("Uploading... (" + std::to_string(text.size()) + " bytes)"), 1);
    for (const LogLine& line : log.Lines())
      EXPECT_EQ(line.text.find("\"CustomMissionName\""), std::string::npos) << line.text;
  }
}

TEST_F(MissionSharingTest, UploadRepliesWithoutACodeCopyNothing) {
  WriteMission("Philippines Raid.dvm");
  StartFake();
  struct Case {
    int status;
    std::string reply, shown;
  };
  const std::vector<Case> cases{
      {200, "OK", "OK\n(the upload gave no share code)"},
      {200, "", "\n(the upload gave no share code)"},
      {200, "Stored!", "Stored!\n(the upload gave no share code)"},
      {500, "database down", "HTTP error 500 Internal Server Error"},
      {413, "too large", "HTTP error 413 Payload Too Large"},
  };
  for (const Case& c : cases) {
    FakeReply(c.status, c.reply);
    EXPECT_EQ(Upload("Philippines Raid.dvm"), "") << c.reply;
    EXPECT_EQ(sharing_->UploadText, c.shown);
  }
}

TEST_F(MissionSharingTest, DownloadRepliesThatAreNoMissionWriteNothing) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  StartFake();
  const std::vector<std::string> before = FolderFiles();

  SaveFileReadResult mission = SaveFileFromText(text);
  ASSERT_TRUE(mission.Ok);
  SaveFile savedGame = mission.File;
  savedGame.CustomMission = false;
  SaveFile unknownCampaign = mission.File;
  unknownCampaign.CampaignName = "NoSuchSea";
  SaveFile badUnit = mission.File;
  ASSERT_FALSE(badUnit.Divisions.empty());
  badUnit.Divisions[0].TypeIndex = 100000;
  SaveFile longName = mission.File;
  longName.CustomMissionName = std::string(100000, 'N');
  SaveFile veteran = mission.File;
  veteran.Divisions[0].Experience = 1e9f;

  struct Case {
    const char* what;
    std::string reply;
  };
  const std::vector<Case> cases{
      {"a short reply", "{}"},
      {"a cut reply", text.substr(0, text.size() / 2)},
      {"a web page", "<html><body>Service busy</body></html>"},
      {"a saved game", SaveFileToText(savedGame)},
      {"a mission of a campaign the game lacks", SaveFileToText(unknownCampaign)},
      {"a division of a type the game lacks", SaveFileToText(badUnit)},
      {"a name no player could type", SaveFileToText(longName)},
      {"experience beyond the rules", SaveFileToText(veteran)},
  };
  for (const Case& c : cases) {
    FakeReply(200, c.reply);
    Download("ABCDE");
    EXPECT_EQ(sharing_->DownloadResult, "Error: Unable to read file") << c.what;
    EXPECT_FALSE(sharing_->DownloadButtonVisible) << c.what;
    EXPECT_FALSE(sharing_->PlayDownloadedButtonVisible) << c.what;
    EXPECT_EQ(FolderFiles(), before) << c.what;
  }
  FakeReply(503, "busy");
  Download("ABCDE");
  EXPECT_EQ(sharing_->DownloadResult, "HTTP error 503 Service Unavailable");
  EXPECT_EQ(FolderFiles(), before);
  // A redirect is no reply to the request, whatever its body holds.
  FakeReply(302, text);
  Download("ABCDE");
  EXPECT_EQ(sharing_->DownloadResult, "HTTP error 302 Found");
  EXPECT_EQ(FolderFiles(), before);
}

// A good mission that cannot be written is never called unreadable: the player is told it
// could not be kept and why, in their words, and the log has the path and the system's
// reason. Nothing is left of the failed write.
TEST_F(MissionSharingTest, AGoodDownloadThatCannotBeKeptSaysWhy) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  StartFake();
  FakeReply(200, text);
  const std::string kept = Folder() + "/download_ABCDE.dvm";
  struct Case {
    const char* what;
    std::function<void()> block;
    std::string told;
    std::string path;
  };
  const std::string blocker = Folder() + "/blocker";
  const Case cases[] = {
      {"a folder in the file's place", [&] { fs::create_directories(kept); },
       "The mission could not be kept: a folder is in the way", kept},
      {"a data folder that is a file's child",
       [&] {
         ASSERT_TRUE(Files::WriteAllText(blocker, "x"));
         Files::SetDataFolder(blocker + "/inside");
       },
       "The mission could not be kept: its folder is missing",
       blocker + "/inside/download_ABCDE.dvm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.block();
    LogCapture log;
    Download("ABCDE");
    EXPECT_EQ(sharing_->DownloadResult, c.told);
    EXPECT_FALSE(sharing_->DownloadButtonVisible);
    EXPECT_FALSE(sharing_->PlayDownloadedButtonVisible);
    EXPECT_EQ(log.CountPrefix("Downloaded mission ABCDE could not be kept: cannot write " + c.path +
                              ": "),
              1);
    Files::SetDataFolder(Folder());
    for (const std::string& name : FolderFiles())
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
  EXPECT_TRUE(fs::is_directory(kept));
  fs::remove(kept);
  // Once it can be written, the same reply is kept.
  Download("ABCDE");
  EXPECT_EQ(sharing_->DownloadResult, std::string("Successfully downloaded ") + kMissionName);
  EXPECT_EQ(Files::ReadAllText(kept), text);
}

// A mission the editor's list keeps to be mended (its date alone does not read) is refused
// before anything is sent, in the words the panels use for a damaged mission.
TEST_F(MissionSharingTest, AnUploadOfAMissionWhoseDateDoesNotReadIsRefusedInWords) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  SaveFileReadResult read = SaveFileFromText(text);
  ASSERT_TRUE(read.Ok);
  read.File.Date = "31/12/1941 00:00:00";
  ASSERT_TRUE(Files::WriteAllText(Folder() + "/Philippines Raid.dvm", SaveFileToText(read.File)));
  missions.ShowMissionEditorPanel();
  ASSERT_EQ(missions.MissionEditorFilenames, std::vector<std::string>{"Philippines Raid.dvm"});
  missions.ChooseMissionEditorMission(1);
  sharing_->UploadMission();
  // No request under way: nothing was sent.
  EXPECT_FALSE(sharing_->Busy());
  EXPECT_EQ(sharing_->UploadText, "This mission cannot be shared: its start date does not read.");
}

class SmallReplyCapTest : public MissionSharingTest {
 protected:
  HttpClient::Options ClientOptions() override {
    HttpClient::Options o = MissionSharing::DefaultClientOptions();
    o.maxReplyBytes = 64 * 1024;
    return o;
  }
};

TEST_F(SmallReplyCapTest, AnOversizedReplyIsRefusedUnread) {
  const std::string text = WriteMission("Philippines Raid.dvm");
  ASSERT_GT(text.size(), 64u * 1024u) << "the mission must outgrow the test's cap";
  StartFake();
  const std::vector<std::string> before = FolderFiles();
  FakeReply(200, text);  // a real mission, but larger than the client takes
  Download("ABCDE");
  EXPECT_EQ(sharing_->DownloadResult, HttpClient::ERROR_TOO_LARGE);
  EXPECT_EQ(FolderFiles(), before);
}

TEST(MissionSharingAddress, DefaultAndOverride) {
  const char* name = MissionSharing::SERVICE_ADDRESS_VARIABLE;
  const char* old = std::getenv(name);
  const std::string kept = old ? old : "";
  ::unsetenv(name);
  EXPECT_EQ(MissionSharing::ServiceAddress(), "http://127.0.0.1:8631/");
  ::setenv(name, "", 1);
  EXPECT_EQ(MissionSharing::ServiceAddress(), "http://127.0.0.1:8631/");
  ::setenv(name, "https://missions.example.org/ironstrait", 1);
  EXPECT_EQ(MissionSharing::ServiceAddress(), "https://missions.example.org/ironstrait/");
  ::setenv(name, "http://127.0.0.1:9000/", 1);
  EXPECT_EQ(MissionSharing::ServiceAddress(), "http://127.0.0.1:9000/");
  if (old)
    ::setenv(name, kept.c_str(), 1);
  else
    ::unsetenv(name);
}

// The same round trip over HTTPS, trusting only a certificate made for the test.
class MissionSharingHttpsTest : public MissionSharingTest {
 protected:
  void SetUp() override {
    cert_ = fs::temp_directory_path() / ("ironstrait-share-cert-" + std::to_string(::getpid()));
    fs::create_directories(cert_);
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (cert_ / "key.pem").string() + "' -out '" + (cert_ / "cert.pem").string() +
        "' >/dev/null 2>&1";
    made_ = std::system(make.c_str()) == 0;
    MissionSharingTest::SetUp();
  }
  void TearDown() override {
    MissionSharingTest::TearDown();
    fs::remove_all(cert_);
  }
  HttpClient::Options ClientOptions() override {
    HttpClient::Options o = MissionSharing::DefaultClientOptions();
    o.caFile = (cert_ / "cert.pem").string();
    return o;
  }
  fs::path cert_;
  bool made_ = false;
};

TEST_F(MissionSharingHttpsTest, RoundTripOverHttps) {
  ASSERT_TRUE(made_) << "openssl could not make a test certificate";
  const std::string text = WriteMission("Philippines Raid.dvm");
  share::ServiceSettings s;
  s.CertificateFile = (cert_ / "cert.pem").string();
  s.KeyFile = (cert_ / "key.pem").string();
  StartService(s);
  ASSERT_EQ(sharing_->BaseAddress.rfind("https://", 0), 0u);
  const std::string code = Upload("Philippines Raid.dvm");
  ASSERT_TRUE(IsValidShareCode(code)) << sharing_->UploadText;
  Download(code);
  EXPECT_EQ(sharing_->DownloadResult, std::string("Successfully downloaded ") + kMissionName);
  EXPECT_EQ(Read("download_" + code + ".dvm"), text);
}

}  // namespace
}  // namespace ironstrait::testing

// The end of turn's save is told on its own turn as it went: "Game saved." only once the writer
// has written the slot, the failure in the player's words when it has not (a folder where the
// slot file goes; a game too large for a save), the slot keeping its last good save; in a
// hot-seat game once the hand-over's popup is closed. Leaving for the
// menu with a save still untold finishes it and shows it before the menu comes up, and nothing
// of one game's saves reaches the next.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/save_file.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/ui/widgets.h"
#include "screen_fixture.h"
#include "session/reset_all_statics.h"

namespace ironstrait::testing {
namespace {

class SaveAlert : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("ironstrait-save-alert-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Files::SetDataFolder(folder_.string());
    GameLogic::Campaign = "Philippines";
    GameLogic::SaveSlot = 4;
  }
  void TearDown() override {
    s.reset();
    std::filesystem::remove_all(folder_);
    ScreenTest::TearDown();
  }
  std::string Slot(int n = 4) const {
    return (folder_ / ("DRV_savefile" + std::to_string(n) + ".txt")).string();
  }

  // The turn ended from the screen and reviewed to the next turn's orders; the alerts posted
  // from the end of the turn on.
  std::vector<std::string> PlayTurn() {
    const size_t from = ui().Alerts.size();
    button("EndTurnButton")->onClick.Invoke();
    EXPECT_EQ(FramesUntilReview(), 2);
    PagesUntilNextTurn();
    EXPECT_EQ(ui().mode, UIManager::MODE_DEFAULT);
    FramesUntilSaveTold();
    return {ui().Alerts.begin() + static_cast<long>(from), ui().Alerts.end()};
  }
  // A mission of the campaign `bytes` long: its opening divisions and divisions scheduled long
  // after the game ends, their arrival messages long enough to fill it. It has no squadrons or
  // ships, whose losses in a turn would shrink the save: its save gains the turn's
  // intelligence lines and nothing is taken from it, so it outgrows the mission.
  std::string MissionOfSize(size_t bytes) {
    Open();
    s->Frame();
    SaveFile f = BuildSaveFile(s->game, Date::Make(1999, 12, 31));
    s.reset();
    ResetGameState();
    f.CustomMission = true;
    f.CustomMissionName = "Heavy";
    f.Squadrons.clear();
    f.Taskforces.clear();
    f.Ships.clear();
    f.IntelLines.clear();
    EXPECT_FALSE(f.Divisions.empty());
    DivisionSave late = f.Divisions.at(0);
    late.ID = DivisionSave::SCHEDULED_FRIENDLY_ID;
    late.ArrivalDate = 12 * (1948 - 1900) + 1;  // long after the game ends
    late.ArrivalMessage = std::string(400, 'm');
    const size_t base = SaveFileToText(f).size();
    f.Divisions.push_back(late);
    const size_t each = SaveFileToText(f).size() - base;
    const size_t overhead = each - late.ArrivalMessage.size();
    // Whole records, and two whose messages take up the rest byte for byte.
    const size_t whole = (bytes - base) / each - 1;
    f.Divisions.resize(f.Divisions.size() - 1 + whole, late);
    const size_t rest = bytes - base - whole * each - 2 * overhead;
    late.ArrivalMessage = std::string(std::min<size_t>(rest, 400), 'm');
    f.Divisions.push_back(late);
    late.ArrivalMessage = std::string(rest - std::min<size_t>(rest, 400), 'm');
    f.Divisions.push_back(late);
    std::string text = SaveFileToText(f);
    return text;
  }

  std::filesystem::path folder_;
};

// Two turns of each failure: every turn's alert says in one line of the player's words why the
// game was not saved (never "Game saved.", never the machine's path), and no slot file is
// written.
TEST_F(SaveAlert, AFailedSaveIsToldOnItsOwnTurnAndNeverCalledSaved) {
  Log::Enabled = false;
  struct Case {
    const char* what;
    const char* told;
  };
  const Case cases[] = {
      {"a folder where the slot file goes", "Game not saved: a folder is in the way"},
      {"a game just under the most a save holds", "Game not saved: too large to save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (std::string(c.told).find("folder") != std::string::npos) {
      std::filesystem::create_directories(Slot());
    } else {
      const std::string mission = (folder_ / "Heavy.dvm").string();
      const std::string text = MissionOfSize(MAX_SAVE_TEXT_BYTES - 207);
      ASSERT_EQ(text.size(), MAX_SAVE_TEXT_BYTES - 207);
      ASSERT_TRUE(Files::WriteAllText(mission, text));
      GameLogic::NewGame = false;
      GameLogic::LoadFile = mission;
    }
    Open();
    s->Frame();
    ASSERT_TRUE(shown("EndTurnButton"));
    for (int turn = 0; turn < 2; turn++) {
      SCOPED_TRACE(turn);
      const std::vector<std::string> alerts = PlayTurn();
      ASSERT_EQ(alerts.size(), 1u) << ::testing::PrintToString(alerts);
      EXPECT_EQ(alerts[0], c.told);
      EXPECT_EQ(ui().AlertText->text, alerts[0]);
      EXPECT_FALSE(std::filesystem::is_regular_file(Slot()));
    }
    TearDown();
  }
}

// The save's outcome belongs to the turn it opens: through the whole review of the turn whose
// end was saved, with the writer long finished, nothing is told; the turn's first frame
// tells it.
TEST_F(SaveAlert, NothingIsToldDuringTheReviewOfTheSavedTurn) {
  Open();
  s->Frame();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  ASSERT_TRUE(s->game.SaveUntold());
  BackgroundWriter::Wait(Slot());
  const size_t before = ui().Alerts.size();
  for (int i = 0; i < 10; i++) s->Frame();
  while (ui().mode == UIManager::MODE_REVIEW) {
    EXPECT_EQ(ui().Alerts.size(), before) << "page " << ui().ReviewIndex;
    button("ReviewNextButton")->onClick.Invoke();
    s->Frame();
  }
  ASSERT_EQ(ui().Alerts.size(), before + 1);
  EXPECT_EQ(ui().Alerts.back(), "Game saved.");
}

// In a hot-seat game the turn opens with the device being handed over: the save's alert waits
// under no popup, and shows once the popup is closed, for its whole time, on its plate.
TEST_F(SaveAlert, AHotSeatGameShowsTheSaveOnceThePopupIsClosed) {
  Log::Enabled = false;
  GameLogic::PlayerCount = 2;
  GameLogic::PlayerTeam = {1, 0};
  std::filesystem::create_directories(Slot());
  Open();
  s->Frame();
  button("HotseatPopupClose")->onClick.Invoke();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_TRUE(shown("HotseatPopupObject"));
  button("HotseatPopupClose")->onClick.Invoke();
  const size_t before = ui().Alerts.size();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  PagesUntilNextTurn();
  ASSERT_EQ(ui().mode, UIManager::MODE_DEFAULT);
  ASSERT_TRUE(shown("HotseatPopupObject"));
  BackgroundWriter::Wait(Slot());
  // Far longer than an alert lasts.
  const int frames = static_cast<int>(2 * UIManager::ALERT_SECONDS / Scene::FrameDeltaTime());
  for (int i = 0; i < frames; i++) s->Frame();
  EXPECT_EQ(ui().Alerts.size(), before);
  EXPECT_FALSE(shown("AlertText"));
  button("HotseatPopupClose")->onClick.Invoke();
  s->Frame();
  ASSERT_EQ(ui().Alerts.size(), before + 1);
  EXPECT_EQ(ui().Alerts.back(), "Game not saved: a folder is in the way");
  EXPECT_TRUE(shown("AlertText"));
  EXPECT_EQ(ui().AlertText->backing, ALERT_BACKING);
  // Shown for its whole time: there until its last frames, gone after.
  const int whole = static_cast<int>(UIManager::ALERT_SECONDS / Scene::FrameDeltaTime());
  for (int i = 0; i < whole - 3; i++) s->Frame();
  EXPECT_TRUE(shown("AlertText"));
  for (int i = 0; i < 6; i++) s->Frame();
  EXPECT_FALSE(shown("AlertText"));
}

// A good save is told once the writer has written it, and only then; its slot loads.
TEST_F(SaveAlert, GameSavedOnlyOnceTheSlotIsWritten) {
  Open();
  s->Frame();
  const std::vector<std::string> alerts = PlayTurn();
  EXPECT_EQ(alerts, std::vector<std::string>{"Game saved."});
  EXPECT_TRUE(std::filesystem::is_regular_file(Slot()));
  // A turn opened while the writer still works says nothing yet; the frame after it has
  // finished does.
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  const size_t before = ui().Alerts.size();
  PagesUntilNextTurn();
  if (s->game.SaveUntold()) {
    EXPECT_EQ(ui().Alerts.size(), before);
  }
  FramesUntilSaveTold();
  EXPECT_EQ(ui().Alerts.size(), before + 1);
  EXPECT_EQ(ui().Alerts.back(), "Game saved.");
}

// Leaving during the review, before the save is told: the save is finished and its outcome
// shown, and only then does the menu come up.
TEST_F(SaveAlert, LeavingWithASaveUntoldShowsItFirst) {
  Log::Enabled = false;
  std::filesystem::create_directories(Slot());
  Open();
  int left = 0;
  ui().OnReturnToMenu = [&left] { left++; };
  s->Frame();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  ASSERT_TRUE(s->game.SaveUntold());
  const size_t before = ui().Alerts.size();
  button("MenuButton")->onClick.Invoke();
  EXPECT_FALSE(s->game.SaveUntold());
  ASSERT_EQ(ui().Alerts.size(), before + 1);
  EXPECT_EQ(ui().Alerts.back(), "Game not saved: a folder is in the way");
  EXPECT_EQ(left, 0);
  const int frames =
      static_cast<int>(UIManager::LEAVE_AFTER_SAVE_SECONDS / Scene::FrameDeltaTime());
  for (int i = 0; i < frames - 2; i++) s->Frame();
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(shown("AlertText"));
  for (int i = 0; i < 4; i++) s->Frame();
  EXPECT_EQ(left, 1);

  // With nothing untold the menu comes up at once.
  left = 0;
  Open();
  ui().OnReturnToMenu = [&left] { left++; };
  s->Frame();
  button("MenuButton")->onClick.Invoke();
  EXPECT_EQ(left, 1);
}

// A game that ends with its save still being written or untold hands nothing to the next: the
// next game's first turn says only "Game saved.".
TEST_F(SaveAlert, NothingOfOneGamesSavesReachesTheNext) {
  Log::Enabled = false;
  std::filesystem::create_directories(Slot());
  Open();
  s->Frame();
  button("EndTurnButton")->onClick.Invoke();
  ASSERT_EQ(FramesUntilReview(), 2);
  s.reset();  // the screen ends mid-review, its failed save untold
  std::filesystem::remove(Slot());

  ResetGameState();
  Open();
  s->Frame();
  EXPECT_TRUE(ui().Alerts.empty()) << ui().Alerts.front();
  EXPECT_EQ(PlayTurn(), std::vector<std::string>{"Game saved."});
}

}  // namespace
}  // namespace ironstrait::testing

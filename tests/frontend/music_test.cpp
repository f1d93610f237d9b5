// The playlist: built in the tracks' order, never the same track twice running, silent when
// music is off or there is nothing to play.
#include <deque>
#include <set>

#include "frontend/music_manager.h"
#include "menu_fixture.h"
#include "platform/random.h"

namespace ironstrait {
namespace {

using testing::MenuTest;

class RecordingPlayer : public MusicPlayerPort {
 public:
  void Play(const std::string& track) override {
    played.push_back(track);
    playing = true;
  }
  bool IsPlaying() const override { return playing; }
  std::vector<std::string> played;
  bool playing = false;
};

class MusicTest : public MenuTest {
 protected:
  // Draws taken from a script, so each test says which indices come up.
  void Script(std::initializer_list<int> values) {
    draws.assign(values.begin(), values.end());
    music.Draw = [this](int lo, int hi) {
      ++drawn;
      if (draws.empty()) return lo;
      const int v = draws.front();
      draws.pop_front();
      EXPECT_GE(v, lo);
      EXPECT_LT(v, hi);
      return v;
    };
  }
  RecordingPlayer player;
  MusicManager music{&player};
  std::deque<int> draws;
  int drawn = 0;
};

TEST_F(MusicTest, PlaylistKeepsTheTracksOrderAndStartsOnADrawnTrack) {
  music.GameMusic = {"Harbour", "Convoy", "Atoll"};
  Script({2, 2, 2, 0});
  LogCapture log;
  music.Start();
  EXPECT_EQ(music.Playlist, music.GameMusic);
  EXPECT_EQ(log.Count("Music: Setting up playlist"), 1);
  EXPECT_EQ(log.Lines()[1].text, "Music: Adding Harbour to playlist");
  EXPECT_EQ(log.Lines()[3].text, "Music: Adding Atoll to playlist");
  EXPECT_EQ(log.Count("Music: First track is Atoll"), 1);
  EXPECT_EQ(player.played, std::vector<std::string>{"Atoll"});

  // The track ends: the repeats of the last track are drawn again.
  player.playing = false;
  music.Update();
  EXPECT_EQ(log.Count("Music: Finding next track (old one is track 2)"), 1);
  EXPECT_EQ(log.Count("Music: Checking track 2"), 1);
  EXPECT_EQ(log.Count("Music: Checking track 0"), 1);
  EXPECT_EQ(music.PlayIndex, 0);
  EXPECT_EQ(player.played, (std::vector<std::string>{"Atoll", "Harbour"}));

  // Still playing: nothing changes.
  music.Update();
  EXPECT_EQ(player.played.size(), 2u);
}

TEST_F(MusicTest, OneTrackGivesUpAfterAHundredRedrawsAndTwoAlternate) {
  music.GameMusic = {"Harbour"};
  Script({});
  music.Start();
  LogCapture log;
  player.playing = false;
  drawn = 0;
  music.Update();
  EXPECT_EQ(drawn, 1 + MusicManager::MAX_REDRAWS);
  EXPECT_EQ(log.Count("Music: Checking track 0"), MusicManager::MAX_REDRAWS);
  EXPECT_EQ(log.Count("Failed to find next track!"), 1);
  EXPECT_EQ(player.played, (std::vector<std::string>{"Harbour", "Harbour"}));

  // Two tracks, drawn from the music's own stream: strict alternation, and the game's
  // random stream is left alone.
  MusicManager two(&player);
  two.GameMusic = {"Harbour", "Convoy"};
  player.played.clear();
  const uint64_t gameDraws = Random::DrawCount();
  two.Start();
  for (int i = 0; i < 20; ++i) {
    player.playing = false;
    two.Update();
  }
  ASSERT_EQ(player.played.size(), 21u);
  for (size_t i = 1; i < player.played.size(); ++i)
    EXPECT_NE(player.played[i], player.played[i - 1]);
  EXPECT_EQ(Random::DrawCount(), gameDraws);
}

TEST_F(MusicTest, SkipRequestedAsATrackEndsPicksTwiceAndPlaysTheSecond) {
  music.GameMusic = {"Harbour", "Convoy", "Atoll"};
  Script({0, 1, 2});
  music.Start();
  music.SkipTrack = true;
  player.playing = false;
  music.Update();
  EXPECT_FALSE(music.SkipTrack);
  EXPECT_EQ(player.played, (std::vector<std::string>{"Harbour", "Convoy", "Atoll"}));
  EXPECT_EQ(music.PlayIndex, 2);
}

TEST_F(MusicTest, NothingPlaysWithMusicOffOrWithoutTracks) {
  MusicManager::MusicEnabled = false;
  music.GameMusic = {"Harbour"};
  Script({});
  music.Start();
  music.Update();
  EXPECT_TRUE(music.Playlist.empty());
  EXPECT_TRUE(player.played.empty());

  // An empty playlist with music on: no draw, no track, every frame.
  MusicManager::MusicEnabled = true;
  MusicManager empty(&player);
  int emptyDraws = 0;
  empty.Draw = [&](int lo, int) {
    ++emptyDraws;
    return lo;
  };
  LogCapture log;
  empty.Start();
  for (int i = 0; i < 3; ++i) empty.Update();
  empty.SkipTrack = true;
  empty.Update();
  empty.NextTrack();
  EXPECT_EQ(emptyDraws, 0);
  EXPECT_TRUE(player.played.empty());
  EXPECT_EQ(empty.PlayIndex, -1);
  EXPECT_EQ(log.Count("Music: No tracks to play"), 1);
}

}  // namespace
}  // namespace ironstrait

namespace ironstrait {
namespace {

// The first track follows the presentation stream's seed, which each run sets afresh; the
// game's own stream is not drawn from.
TEST(MusicSeed, TheFirstTrackFollowsThePresentationSeedAndLeavesTheGamesStream) {
  const std::vector<std::string> tracks = {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"};
  auto first = [&](uint64_t seed) {
    PresentationRandom::Seed(seed);
    RecordingPlayer player;
    MusicManager music{&player};
    music.GameMusic = tracks;
    music.Start();
    return player.played.empty() ? std::string() : player.played.front();
  };
  Random::Seed(7);
  const uint64_t draws = Random::DrawCount();
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 24; seed++) seen.insert(first(seed));
  EXPECT_GT(seen.size(), 3u) << "runs seeded differently start on different tracks";
  EXPECT_EQ(first(5), first(5)) << "the same seed, the same first track";
  EXPECT_EQ(Random::DrawCount(), draws);
  PresentationRandom::ResetStatics();
}

}  // namespace
}  // namespace ironstrait

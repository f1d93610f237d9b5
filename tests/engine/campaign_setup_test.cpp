// Setting a campaign up from its map: the start date with its offset, industry, turn
// lengths, range rules and diplomacy from the settings; which side each AI player takes and
// with what aggression; a loaded file's own places, renumbered, with no route to the rest;
// the tutorial for one campaign only; and an unknown key refused without a change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/campaign_object.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/engine_game.h"
#include "world/nations.h"
#include "world/utilities.h"

namespace ironstrait {
namespace {

namespace fs = std::filesystem;

// A maps folder of its own: the fixture theatre and key files written by the test.
class MapFolder {
 public:
  MapFolder()
      : path_(fs::temp_directory_path() / ("ironstrait_setup_" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
    fs::copy_file(testing::FixtureMapFolder() + "/fixture_theatre.json",
                  path_ / "fixture_theatre.json", fs::copy_options::overwrite_existing);
  }
  ~MapFolder() { fs::remove_all(path_); }
  void Key(const std::string& key, const std::string& victory) const {
    const std::string text = "{\"key\": \"" + key +
                             "\", \"theatre\": \"fixture_theatre.json\", \"locations\": ["
                             "\"Rabaul\", \"Lae\", \"Salamaua\", \"Nadzab\", \"Wau\", "
                             "\"Port Moresby\", \"Solomon Sea\"], \"victory\": " +
                             victory + "}";
    ASSERT_TRUE(Files::WriteAllText((path_ / (key + ".json")).string(), text));
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

const char* kSettings =
    "{\"StartMonth\": 12, \"StartYear\": 1941, \"StartOffsetDays\": 6, \"AxisIndustry\": 300, "
    "\"AlliedIndustry\": 900, \"TimeIncrement\": 3, \"DisplayTimeIncrement\": 4, "
    "\"DynamicIndustry\": false, \"AircraftRangeFactor\": 0.7, \"NavalMovementRange\": 2500, "
    "\"AIAggression\": [80, 140], \"TeamNames\": [0, 1], "
    "\"Diplomacy\": [1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]}";

class SetupTest : public ::testing::Test {
 protected:
  testing::EngineGame g;
  MapFolder maps;
  void SetUp() override {
    GameLogic::MapFolder = maps.Path();
    maps.Key("Test", kSettings);
    g.game.victory = nullptr;
    g.game.uman = nullptr;  // no order of battle for a hand-made key
  }
};

TEST_F(SetupTest, CampaignSettingsStartTheGame) {
  LogCapture log;
  const CampaignSetupResult r = g.game.SetCampaign("Test", nullptr);
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(GameLogic::Campaign, "Test");
  EXPECT_EQ(g.game.date, Date::Make(1941, 12, 7));
  EXPECT_EQ(GameLogic::DateStatic, 504);
  EXPECT_EQ(g.game.IndustryScore, (std::array<int, 2>{300, 900}));
  EXPECT_EQ(g.game.TimeIncrement, 3);
  EXPECT_EQ(g.game.DisplayTimeIncrement, 4);
  EXPECT_FALSE(g.game.DynamicIndustry);
  EXPECT_EQ(GameLogic::RANGE_FACTOR, 0.7f);
  EXPECT_EQ(Division::SEA_TRANSPORT_RANGE, 2500);
  EXPECT_EQ(Nations::DiplomaticStatus[9], 1);
  EXPECT_EQ(Nations::DiplomaticStatus[10], 0);
  EXPECT_EQ(Nations::OldDiplomaticStatus, Nations::DiplomaticStatus);
  EXPECT_EQ(Teams::AxisTeamNation, 0);
  EXPECT_EQ(Teams::AlliedTeamNation, 1);
  ASSERT_NE(g.game.victory, nullptr);
  EXPECT_EQ(g.game.victory->Game, &g.game);
  EXPECT_TRUE(g.game.victory->News.empty());
  ASSERT_EQ(g.map.lman->location.size(), 7u);
  for (size_t i = 0; i < 7; i++)
    EXPECT_EQ(g.map.lman->location[i]->LocationManagerIndex, static_cast<int>(i));
  EXPECT_EQ(g.map.lman->location[5]->Name, "Port Moresby");
  EXPECT_EQ(log.Count("SetCampaign() 7 locations available"), 1);
}

// Who the two AI players are, by the players' choices.
TEST_F(SetupTest, AIPlayersFollowThePlayers) {
  struct Case {
    int team, nation, count;
    int aiTeam;
    float aiAggression;
    bool friendly;
    float faiAggression;
    bool aiEnabled;
  };
  const Case cases[] = {
      {Teams::ALLIED, -1, 1, Teams::AXIS, 80, false, 100, true},
      {Teams::ALLIED, Nations::BRITAIN, 1, Teams::AXIS, 80, true, 140, true},
      {Teams::AXIS, -1, 1, Teams::ALLIED, 140, false, 100, true},
      {Teams::ALLIED, -1, 2, Teams::AXIS, 100, false, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.team) + " " + std::to_string(c.nation) + " " +
                 std::to_string(c.count));
    testing::EngineGame game;
    game.game.uman = nullptr;
    GameLogic::MapFolder = maps.Path();
    GameLogic::PlayerTeam = {c.team, c.count == 2 ? Utilities::OtherTeam(c.team) : -1};
    GameLogic::PlayerNation = {c.nation, -1};
    GameLogic::PlayerCount = c.count;
    ASSERT_TRUE(game.game.SetCampaign("Test", nullptr).Ok);
    if (c.count == 1) {
      EXPECT_EQ(game.ai.team, c.aiTeam);
      EXPECT_EQ(game.ai.OtherTeam, c.team);
    }
    EXPECT_EQ(game.ai.ScenarioAggression, c.aiAggression);
    EXPECT_EQ(game.game.FriendlyAI, c.friendly);
    EXPECT_EQ(game.fai.ScenarioAggression, c.faiAggression);
    EXPECT_EQ(game.fai.team, game.ai.OtherTeam);
    EXPECT_EQ(game.game.AIEnabled, c.aiEnabled);
    EXPECT_EQ(game.screen.Team, c.team);
    EXPECT_EQ(game.screen.OtherTeam, Utilities::OtherTeam(c.team));
    EXPECT_EQ(game.ai.Difficulty, 2);
    EXPECT_EQ(game.ai.MistakeChance, 0);
  }
}

// The difficulty reaches the opponent alone: the player's computer-controlled allies keep the
// hard level and make no mistakes, whatever the player chose.
TEST_F(SetupTest, TheFriendlyComputerMakesNoMistakes) {
  for (const int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    testing::EngineGame game;
    game.game.uman = nullptr;
    GameLogic::MapFolder = maps.Path();
    GameLogic::PlayerTeam = {Teams::ALLIED, -1};
    GameLogic::PlayerNation = {Nations::BRITAIN, -1};
    GameLogic::PlayerCount = 1;
    GameLogic::Difficulty = difficulty;
    ASSERT_TRUE(game.game.SetCampaign("Test", nullptr).Ok);
    ASSERT_TRUE(game.game.FriendlyAI);
    EXPECT_EQ(game.ai.Difficulty, difficulty);
    EXPECT_EQ(game.ai.MistakeChance, static_cast<float>((2 - difficulty) * 20));
    EXPECT_EQ(game.fai.Difficulty, 2);
    EXPECT_EQ(game.fai.MistakeChance, 0);
  }
}

// A loaded file names its own places: the rest leave play, the kept ones are numbered in
// map order, and no route leads out of the kept set.
TEST_F(SetupTest, LoadedFileKeepsOnlyItsPlaces) {
  const std::vector<std::string> names = {"Port Moresby", "Lae", "Salamaua"};
  LogCapture log;
  ASSERT_TRUE(g.game.SetCampaign("Test", &names).Ok);
  const auto& table = g.map.lman->location;
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0]->Name, "Lae");
  EXPECT_EQ(table[1]->Name, "Salamaua");
  EXPECT_EQ(table[2]->Name, "Port Moresby");
  for (const Location* l : table) {
    for (const Location* r : l->LandRoute)
      EXPECT_NE(std::find(table.begin(), table.end(), r), table.end());
    for (const Location* r : l->SeaRoute)
      EXPECT_NE(std::find(table.begin(), table.end(), r), table.end());
  }
  EXPECT_EQ(log.Count("SetCampaign() 3 locations in campaign"), 1);
  EXPECT_EQ(log.Count("SetCampaign() Location Nadzab is not in campaign"), 1);
}

// An unknown key, or settings that do not read, are refused and the game is left as it was.
TEST_F(SetupTest, UnknownKeyIsRefused) {
  maps.Key("Broken", "{\"StartMonth\": 13}");
  for (const std::string key : {"NoSuchCampaign", "Broken", "../Test"}) {
    SCOPED_TRACE(key);
    LogCapture log;
    const CampaignSetupResult r = g.game.SetCampaign(key, nullptr);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_EQ(GameLogic::Campaign, "Downfall3");
    EXPECT_TRUE(g.map.lman->location.empty());
  }
  ASSERT_TRUE(g.game.SetCampaign("Test", nullptr).Ok);
}

// The tutorial overlay is shown for the Philippines campaign only.
TEST(CampaignTutorial, ShownForThePhilippinesOnly) {
  for (const std::string key : {"Philippines", "Burma"}) {
    testing::EngineGame g;
    g.game.uman = nullptr;
    GameLogic::MapFolder = std::string(IRONSTRAIT_SOURCE_DIR) + "/data/maps";
    SceneObject* canvas = g.map.scene.Create("Tutorial");
    canvas->SetActive(key != "Philippines");
    g.game.TutorialCanvas = canvas;
    ASSERT_TRUE(g.game.SetCampaign(key, nullptr).Ok) << key;
    EXPECT_EQ(canvas->ActiveSelf(), key == "Philippines");
  }
}

}  // namespace
}  // namespace ironstrait

// Teams: generic team words follow the selected language where they are interface texts
// and stay English where they are phrases; a team nation of 0 or more replaces them.
#include "world/teams.h"

#include <gtest/gtest.h>

#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"

namespace ironstrait {
namespace {

// Checks the team words that Teams returns, in English and Spanish, with and without a team nation
// set. The tests drive static state: Select changes the language, while the nation tests write
// AxisTeamNation and AlliedTeamNation directly. ResetAllStatics therefore runs before and after
// each test, so one test's nation cannot replace the generic words that another expects.
class TeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    // The label list of the screen: 136 labels, none present.
    manager.texts.assign(LocalisationManager::TEXT_COUNT, nullptr);
    manager.SetLanguage();
  }
  void TearDown() override { ResetAllStatics(); }

  // Stores the language first, because SetLanguage takes no argument and has to pick the choice up
  // from the static.
  void Select(int language) {
    LocalisationManager::SELECTED_LANGUAGE = language;
    manager.SetLanguage();
  }

  LocalisationManager manager;
};

TEST_F(TeamsTest, GenericWordsInEachLanguage) {
  struct Case {
    int language;
    int team;
    const char* name;
    const char* descriptor;
  };
  // Teams 5 and -1 pin the fallback: a number that is neither team gets the Allied words. Spanish
  // shows why name and descriptor are separate: plural "Aliados" against singular "Aliado".
  const Case cases[] = {
      {LocalisationManager::LANGUAGE_ENGLISH, Teams::AXIS, "Axis", "Axis"},
      {LocalisationManager::LANGUAGE_ENGLISH, Teams::ALLIED, "Allies", "Allied"},
      {LocalisationManager::LANGUAGE_ENGLISH, 5, "Allies", "Allied"},
      {LocalisationManager::LANGUAGE_SPANISH, Teams::AXIS, "Eje", "Eje"},
      {LocalisationManager::LANGUAGE_SPANISH, Teams::ALLIED, "Aliados", "Aliado"},
      {LocalisationManager::LANGUAGE_SPANISH, -1, "Aliados", "Aliado"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " team " << c.team);
    Select(c.language);
    EXPECT_EQ(Teams::GetName(c.team), c.name);
    EXPECT_EQ(Teams::GetDescriptor(c.team), c.descriptor);
  }
}

TEST_F(TeamsTest, PhrasesStayEnglishInEveryLanguage) {
  for (int language :
       {LocalisationManager::LANGUAGE_ENGLISH, LocalisationManager::LANGUAGE_SPANISH}) {
    SCOPED_TRACE(language);
    Select(language);
    EXPECT_EQ(Teams::GetPresentTense(Teams::AXIS), "the Axis are");
    EXPECT_EQ(Teams::GetPresentTense(Teams::ALLIED), "the Allies are");
    EXPECT_EQ(Teams::GetPastTense(Teams::AXIS), "the Axis have");
    EXPECT_EQ(Teams::GetPastTense(Teams::ALLIED), "the Allies have");
    EXPECT_EQ(Teams::GetIndefinite(Teams::AXIS), "an Axis");
    EXPECT_EQ(Teams::GetIndefinite(Teams::ALLIED), "an Allied");
    EXPECT_EQ(Teams::GetPossessive(Teams::AXIS), "the Axis'");
    EXPECT_EQ(Teams::GetPossessive(Teams::ALLIED), "the Allies'");
  }
}

// Spanish is selected on purpose: "USA" must win over "Aliados", while the past tense, indefinite
// and possessive ignore the nation and keep their generic English.
TEST_F(TeamsTest, TeamNationReplacesNameDescriptorAndPresentTenseOnly) {
  Teams::AlliedTeamNation = Nations::US;
  Select(LocalisationManager::LANGUAGE_SPANISH);
  EXPECT_EQ(Teams::GetName(Teams::ALLIED), "USA");
  EXPECT_EQ(Teams::GetDescriptor(Teams::ALLIED), "US");
  EXPECT_EQ(Teams::GetPresentTense(Teams::ALLIED), "the US are");
  EXPECT_EQ(Teams::GetPastTense(Teams::ALLIED), "the Allies have");
  EXPECT_EQ(Teams::GetIndefinite(Teams::ALLIED), "an Allied");
  EXPECT_EQ(Teams::GetPossessive(Teams::ALLIED), "the Allies'");
  // The other team keeps its generic words.
  EXPECT_EQ(Teams::GetName(Teams::AXIS), "Eje");
}

TEST_F(TeamsTest, ZeroCountsAsASetTeamNationNegativesDoNot) {
  struct Case {
    int nation;
    const char* name;
    const char* present;
  };
  // GENERIC and NONE both leave the generic words in place. Select is not called here, so "Axis"
  // also relies on English being in force after SetUp.
  const Case cases[] = {{Nations::JAPAN, "Japan", "the Japanese are"},
                        {Nations::GENERIC, "Axis", "the Axis are"},
                        {Nations::NONE, "Axis", "the Axis are"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    Teams::AxisTeamNation = c.nation;
    EXPECT_EQ(Teams::GetName(Teams::AXIS), c.name);
    EXPECT_EQ(Teams::GetPresentTense(Teams::AXIS), c.present);
  }
}

TEST_F(TeamsTest, TeamNationsStartUnsetAndReset) {
  // SetUp has already reset the statics, so this pair checks the reset state. The pair after the
  // second reset proves that assigned nations are really cleared.
  EXPECT_EQ(Teams::AxisTeamNation, Nations::NONE);
  EXPECT_EQ(Teams::AlliedTeamNation, Nations::NONE);
  Teams::AxisTeamNation = Nations::JAPAN;
  Teams::AlliedTeamNation = Nations::US;
  ResetAllStatics();
  EXPECT_EQ(Teams::AxisTeamNation, Nations::NONE);
  EXPECT_EQ(Teams::AlliedTeamNation, Nations::NONE);
}

}  // namespace
}  // namespace ironstrait

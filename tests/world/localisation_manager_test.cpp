// Interface texts: look-ups in both languages, the table's size following the label list,
// failed look-ups, invalid selections, the label rewrite and the random language key.
#include "world/localisation_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "session/reset_all_statics.h"

namespace ironstrait {
namespace {

using LM = LocalisationManager;

// Selected language, culture and text table are static and shared by all managers. They are reset
// before each test and again after it, so that no Spanish table is left for other tests of the
// same program.
class LocalisationTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }

  // A manager whose label list has `count` entries, each a real label.
  LM& WithLabels(size_t count) {
    labels.clear();
    manager.texts.clear();
    for (size_t i = 0; i < count; ++i) {
      // The manager keeps raw pointers to the Text members. Each label is allocated on its own, so
      // those pointers stay valid when the vector grows; labels stored by value would move and
      // leave them dangling.
      labels.push_back(std::make_unique<TextLabel>());
      manager.texts.push_back(&labels.back()->Text);
    }
    return manager;
  }

  void Select(int language) {
    // The order matters: SetLanguage reads the static to fill the table and rewrite the labels.
    // Assigning the static alone leaves the labels in their old language.
    LM::SELECTED_LANGUAGE = language;
    manager.SetLanguage();
  }

  LM manager;
  std::vector<std::unique_ptr<TextLabel>> labels;
};

// Before any fill the table has blank rows up to 999, so an early look-up yields empty text
// without an error. Id 1000 is the first one past the end and is reported.
TEST_F(LocalisationTest, BeforeTheFirstSetLanguageEveryRowIsEmpty) {
  LogCapture capture;
  EXPECT_FALSE(LM::culture.has_value());
  EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "");
  EXPECT_EQ(LM::GetString(999), "");
  EXPECT_EQ(LM::GetString(1000), "???");
  EXPECT_EQ(capture.Count("Failed to get string 1000 in language 0"), 1);
}

TEST_F(LocalisationTest, EnglishThenSpanishWithTheLabelsRewritten) {
  WithLabels(LM::TEXT_COUNT);
  Select(LM::LANGUAGE_ENGLISH);
  EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "End Turn");
  EXPECT_EQ(labels[LM::TEXT_END_TURN]->Text, "End Turn");
  EXPECT_EQ(LM::culture, Culture::English);

  // The second selection works on the same labels, so the Spanish text has to replace what the
  // first one wrote.
  Select(LM::LANGUAGE_SPANISH);
  EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "Fin del turno");
  EXPECT_EQ(labels[LM::TEXT_END_TURN]->Text, "Fin del turno");
  EXPECT_EQ(labels[LM::TEXT_SOLDIERS]->Text, "soldados");
  EXPECT_EQ(LM::culture, Culture::Spanish);
}

TEST_F(LocalisationTest, TextsThatShareAWordOrReadUnexpectedly) {
  struct Case {
    int id;
    const char* english;
    const char* spanish;
  };
  // Ids that share an English word keep rows of their own, so each is checked even where the texts
  // agree. Comparison is exact, including capitals, accents and the opening question mark, so
  // changing the wording of one of these texts means changing it here too.
  const Case cases[] = {
      {LM::TEXT_MOVE, "Move", "Traslado"},
      {LM::TEXT_MOVE__SEA, "Move", "Traslado"},
      {LM::TEXT_CANCEL, "Cancel", "Cancelar"},
      {LM::TEXT_CANCEL_2, "Cancel", "Cancelar"},
      {LM::TEXT_AXIS, "Axis", "Eje"},
      {LM::TEXT_AXIS__ADJ, "Axis", "Eje"},
      {LM::TEXT_ALLIES__ADJ, "Allied", "Aliado"},
      {LM::TEXT_MODERATE, "medium", "medio"},
      {LM::TEXT_GUNS, "guns", "artillerías"},
      {LM::TEXT_ABOARD, "aboard", "a bordo del"},
      {LM::TEXT_UNITS_RETREAT, "units retreat", "unidades se retira"},
      {LM::TEXT_END_TURN_QUERY, "End turn?", "¿Fin del turno?"},
      {LM::TEXT_SANDOX_VICTORY_CONDITION, "Sandbox mode - capture all hostile bases to win.",
       "Modo Sandbox: captura todas las bases hostiles para ganar."},
      {LM::TEXT_AXIS_FLEET, "Axis fleet", "Flota del Eje"},
      {LM::TEXT_ALLIED_FLEET, "Allied fleet", "Flota de Aliados"},
      {LM::TEXT_JANUARY, "January", "enero"},
      {LM::TEXT_DECEMBER, "December", "diciembre"},
      {LM::TEXT_AIRCRAFT__C, "Aircraft", "Aviones"},
      {LM::TEXT_SOLDIERS, "soldiers", "soldados"},
  };
  WithLabels(LM::TEXT_COUNT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Both languages are selected afresh for each row, so the table is also refilled back and
    // forth many times over the same labels.
    Select(LM::LANGUAGE_ENGLISH);
    EXPECT_EQ(LM::GetString(c.id), c.english);
    Select(LM::LANGUAGE_SPANISH);
    EXPECT_EQ(LM::GetString(c.id), c.spanish);
  }
}

TEST_F(LocalisationTest, EveryIdHasBothLanguagesAndMonthsAreLowerCaseInSpanish) {
  WithLabels(LM::TEXT_COUNT);
  for (int language : {LM::LANGUAGE_ENGLISH, LM::LANGUAGE_SPANISH}) {
    Select(language);
    for (int id = 0; id < LM::TEXT_COUNT; ++id) {
      SCOPED_TRACE(testing::Message() << "language " << language << " id " << id);
      EXPECT_FALSE(LM::GetString(id).empty());
    }
  }
  // The loop above ends on Spanish, and this check relies on that order. It also relies on the
  // twelve month ids being consecutive. An empty text would fail as well, since its first
  // character is not a letter.
  for (int id = LM::TEXT_JANUARY; id <= LM::TEXT_DECEMBER; ++id) {
    const char first = LM::GetString(id)[0];
    EXPECT_TRUE(first >= 'a' && first <= 'z') << id;
  }
}

TEST_F(LocalisationTest, LookUpsPastTheTableOrBelowZero) {
  struct Case {
    size_t labels;
    int id;
    const char* text;
    int errors;
  };
  // There are 136 texts, with ids 0 to 135. A longer label list adds blank rows, so with 137
  // labels id 136 exists and is empty, while id 137 is missing. A negative id fails whatever the
  // number of labels.
  const Case cases[] = {
      {137, 136, "", 0},     // a label past the texts: present but empty
      {136, 136, "???", 1},  // no row 136 at all
      {136, 135, "soldiers", 0}, {137, 137, "???", 1}, {136, -1, "???", 1}, {200, -1, "???", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.labels << " labels, id " << c.id);
    WithLabels(c.labels);
    Select(LM::LANGUAGE_ENGLISH);
    LogCapture capture;
    EXPECT_EQ(LM::GetString(c.id), c.text);
    EXPECT_EQ(capture.Count("Failed to get string " + std::to_string(c.id) + " in language 0"),
              c.errors);
    // The total is compared too, so a look-up that succeeds must log nothing at all.
    EXPECT_EQ(capture.Lines().size(), static_cast<size_t>(c.errors));
  }
}

TEST_F(LocalisationTest, FailedLookUpNamesTheSelectedLanguage) {
  WithLabels(LM::TEXT_COUNT);
  Select(LM::LANGUAGE_SPANISH);
  LogCapture capture;
  // The replacement text is the same in both languages; the log line tells which one was selected,
  // by its number.
  EXPECT_EQ(LM::GetString(-1), "???");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[0].text, "Failed to get string -1 in language 1");
}

TEST_F(LocalisationTest, ASelectionSetWithoutSetLanguageFailsTheLookUpInsteadOfReadingPastTheRow) {
  WithLabels(LM::TEXT_COUNT);
  Select(LM::LANGUAGE_ENGLISH);
  // Going around Select means the fall-back in SetLanguage does not run. Each row has texts for
  // languages 0 and 1 only, so the look-up has to check the language as well as the id.
  LM::SELECTED_LANGUAGE = 2;
  LogCapture capture;
  EXPECT_EQ(LM::GetString(LM::TEXT_AIR), "???");
  EXPECT_EQ(capture.Count("Failed to get string 6 in language 2"), 1);
}

TEST_F(LocalisationTest, InvalidSelectionFallsBackToEnglish) {
  for (int selection : {2, 7, -1}) {
    SCOPED_TRACE(selection);
    // New labels in each round make sure that "End Turn" was written by this round and not left
    // over from the one before.
    WithLabels(LM::TEXT_COUNT);
    LogCapture capture;
    Select(selection);
    EXPECT_EQ(capture.Count("Invalid language selection"), 1);
    // The static itself is put back to English. If only the table were filled in English, later
    // look-ups would still use the invalid number and fail.
    EXPECT_EQ(LM::SELECTED_LANGUAGE, LM::LANGUAGE_ENGLISH);
    EXPECT_EQ(LM::culture, Culture::English);
    EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "End Turn");
    EXPECT_EQ(labels[LM::TEXT_END_TURN]->Text, "End Turn");
  }
}

TEST_F(LocalisationTest, MissingLabelsAreSkippedAndExtraLabelsGoBlank) {
  // With 140 labels against 136 texts, the last four rows are blank, and label 139 must lose its
  // old text instead of keeping it.
  WithLabels(140);
  labels[139]->Text = "stale";
  // A gap in the list stands for a label that was not assigned. It must not be written through,
  // and its row in the table is still filled.
  manager.texts[LM::TEXT_AIR] = nullptr;
  Select(LM::LANGUAGE_SPANISH);
  EXPECT_EQ(labels[LM::TEXT_SEA]->Text, "Mar");
  EXPECT_EQ(labels[LM::TEXT_AIR]->Text, "");  // not in the list, never written
  EXPECT_EQ(labels[139]->Text, "");
  EXPECT_EQ(LM::GetString(LM::TEXT_AIR), "Aire");
  EXPECT_EQ(LM::GetString(139), "");
}

TEST_F(LocalisationTest, AShortLabelListStillKeepsEveryText) {
  // The table has as many rows as the longer of the two, the label list or the texts. Three labels
  // therefore do not cut it to three rows, and the first missing id is still TEXT_COUNT.
  WithLabels(3);
  Select(LM::LANGUAGE_ENGLISH);
  EXPECT_EQ(labels[2]->Text, "Overview");
  EXPECT_EQ(LM::GetString(LM::TEXT_SOLDIERS), "soldiers");
  EXPECT_EQ(LM::GetString(LM::TEXT_COUNT), "???");
}

// The key draws either language from the presentation's stream, never from the game's, and
// rewrites every label each time, also when it draws the language already selected.
TEST_F(LocalisationTest, LanguageKeyDrawsEitherLanguageAndAlwaysRewritesTheLabels) {
  WithLabels(LM::TEXT_COUNT);
  Select(LM::LANGUAGE_ENGLISH);
  Random::Seed(7);
  PresentationRandom::Seed(7);
  // The game's draw count is noted here and compared at the end. A key that used the game's stream
  // would change the outcome of a seeded game.
  const uint64_t gameDraws = Random::DrawCount();
  bool seen[LM::LANGUAGE_COUNT] = {false, false};
  bool repeated = false;
  int previous = LM::SELECTED_LANGUAGE;
  for (int i = 0; i < 64; ++i) {
    // The mark is renewed in each round. Without it, a rewrite skipped because the same language
    // came up again would go unnoticed, as the label would already hold the right text.
    labels[LM::TEXT_OBJECTIVES]->Text = "stale";
    manager.SwitchToRandomLanguage();
    // These are asserted because the value is used as an index into seen on the next lines.
    ASSERT_GE(LM::SELECTED_LANGUAGE, 0);
    ASSERT_LT(LM::SELECTED_LANGUAGE, LM::LANGUAGE_COUNT);
    seen[LM::SELECTED_LANGUAGE] = true;
    // The comparison has to come before previous is updated, or each round would count as a
    // repeat.
    repeated = repeated || LM::SELECTED_LANGUAGE == previous;
    previous = LM::SELECTED_LANGUAGE;
    EXPECT_EQ(labels[LM::TEXT_OBJECTIVES]->Text,
              LM::SELECTED_LANGUAGE == LM::LANGUAGE_SPANISH ? "Objetivos" : "Objectives");
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_TRUE(repeated) << "a draw of the language already selected";
  EXPECT_EQ(Random::DrawCount(), gameDraws);
}

TEST_F(LocalisationTest, TheComponentFillsTheTableWhenItsSceneStarts) {
  Scene scene;
  SceneObject* ui = scene.Create("UI");
  auto* label = ui->AddChild("EndTurnLabel")->AddComponent<TextLabel>();
  auto* lm = ui->AddComponent<LM>();
  // The list can still be filled after AddComponent, because the component does its work when the
  // scene steps. Entries left null are skipped, so one real label is enough.
  lm->texts.assign(LM::TEXT_COUNT, nullptr);
  lm->texts[LM::TEXT_END_TURN] = &label->Text;
  LM::SELECTED_LANGUAGE = LM::LANGUAGE_SPANISH;
  scene.Step();
  EXPECT_EQ(label->Text, "Fin del turno");
  EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "Fin del turno");
}

TEST_F(LocalisationTest, ResetRestoresTheProgramStartTable) {
  WithLabels(LM::TEXT_COUNT);
  Select(LM::LANGUAGE_SPANISH);
  ResetAllStatics();
  EXPECT_EQ(LM::SELECTED_LANGUAGE, LM::LANGUAGE_ENGLISH);
  EXPECT_FALSE(LM::culture.has_value());
  // A reset goes further than blanking the 136 rows of the last fill: the table returns to its
  // starting size, so higher ids give empty text again instead of an error.
  EXPECT_EQ(LM::contents.size(), static_cast<size_t>(LM::INITIAL_ROWS));
  EXPECT_EQ(LM::GetString(LM::TEXT_END_TURN), "");
}

}  // namespace
}  // namespace ironstrait

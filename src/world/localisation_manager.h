#pragma once
// The 136 interface texts in English and Spanish, the selected language, and the labels of
// the game screen that show them. Everything but the label list is static, so GetString
// works from anywhere once the table is filled.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/scene_components.h"
#include "platform/text_format.h"

namespace ironstrait {

class LocalisationManager : public Component {
 public:
  static constexpr int LANGUAGE_COUNT = 2;
  static constexpr int LANGUAGE_ENGLISH = 0;
  static constexpr int LANGUAGE_SPANISH = 1;
  static inline int SELECTED_LANGUAGE = 0;

  static constexpr int TEXT_OBJECTIVES = 0;
  static constexpr int TEXT_END_TURN = 1;
  static constexpr int TEXT_OVERVIEW = 2;
  static constexpr int TEXT_EXIT_TO_MENU = 3;
  static constexpr int TEXT_INFO = 4;
  static constexpr int TEXT_GROUND = 5;
  static constexpr int TEXT_AIR = 6;
  static constexpr int TEXT_SEA = 7;
  static constexpr int TEXT_BASE_SIZE = 8;
  static constexpr int TEXT_DAMAGED = 9;
  static constexpr int TEXT_MEN = 10;
  static constexpr int TEXT_MAN = 11;
  static constexpr int TEXT_TANKS = 12;
  static constexpr int TEXT_TANK = 13;
  static constexpr int TEXT_GUN = 14;
  static constexpr int TEXT_GUNS = 15;
  static constexpr int TEXT_EXPERIENCE = 16;
  static constexpr int TEXT_ENTRENCHMENT = 17;
  static constexpr int TEXT_MORALE = 18;
  static constexpr int TEXT_MORALE_LC = 19;
  static constexpr int TEXT_CONTROLLED_BY = 20;
  static constexpr int TEXT_ABOARD = 21;
  static constexpr int TEXT_SHIPS = 22;
  static constexpr int TEXT_AIRCRAFT = 23;
  static constexpr int TEXT_MOVE = 24;
  static constexpr int TEXT_CAP = 25;
  static constexpr int TEXT_LAND_STRIKE = 26;
  static constexpr int TEXT_NAVAL_STRIKE = 27;
  static constexpr int TEXT_RECON = 28;
  static constexpr int TEXT_STRATEGIC_BOMBING = 29;
  static constexpr int TEXT_REBASE = 30;
  static constexpr int TEXT_BOMBARD = 31;
  static constexpr int TEXT_SPLIT = 32;
  static constexpr int TEXT_MERGE = 33;
  static constexpr int TEXT_MOVE__SEA = 34;
  static constexpr int TEXT_PARADROP = 35;
  static constexpr int TEXT_SEA_TRANSPORT = 36;
  static constexpr int TEXT_ALLIES = 37;
  static constexpr int TEXT_ALLIES__ADJ = 38;
  static constexpr int TEXT_AXIS = 39;
  static constexpr int TEXT_AXIS__ADJ = 40;
  static constexpr int TEXT_TOTAL_ALLIED_CASUALTIES = 41;
  static constexpr int TEXT_TOTAL_AXIS_CASUALTIES = 42;
  static constexpr int TEXT_ALLIED_CASUALTIES_AND_LOSSES = 43;
  static constexpr int TEXT_AXIS_CASUALTIES_AND_LOSSES = 44;
  static constexpr int TEXT_ALLIED_VICTORY = 45;
  static constexpr int TEXT_AXIS_VICTORY = 46;
  static constexpr int TEXT_ALLIES_NEED_TO = 47;
  static constexpr int TEXT_AXIS_NEED_TO = 48;
  static constexpr int TEXT_CAPTURE = 49;
  static constexpr int TEXT_AND = 50;
  static constexpr int TEXT_OR = 51;
  static constexpr int TEXT_PLUS = 52;
  static constexpr int TEXT_AT_LEAST = 53;
  static constexpr int TEXT_OF = 54;
  static constexpr int TEXT_SURVIVE_UNTIL = 55;
  static constexpr int TEXT_CAUSE = 56;
  static constexpr int TEXT_BY = 57;
  static constexpr int TEXT_CURRENT_INDUSTRIAL_CAPACITY = 58;
  static constexpr int TEXT_LOCAL_TERRAIN = 59;
  static constexpr int TEXT_SNOW_COVERED = 60;
  static constexpr int TEXT_WEATHER = 61;
  static constexpr int TEXT_CLEAR = 62;
  static constexpr int TEXT_SCATTERED_CLOUDS = 63;
  static constexpr int TEXT_BROKEN_CLOUDS = 64;
  static constexpr int TEXT_OVERCAST = 65;
  static constexpr int TEXT_RAINING = 66;
  static constexpr int TEXT_SNOWING = 67;
  static constexpr int TEXT_THUNDERSTORM = 68;
  static constexpr int TEXT_BLIZZARD = 69;
  static constexpr int TEXT_TERRIBLE = 70;
  static constexpr int TEXT_VERY_LOW = 71;
  static constexpr int TEXT_LOW = 72;
  static constexpr int TEXT_AVERAGE = 73;
  static constexpr int TEXT_HIGH = 74;
  static constexpr int TEXT_VERY_HIGH = 75;
  static constexpr int TEXT_EXCELLENT = 76;
  static constexpr int TEXT_MODERATE = 77;
  static constexpr int TEXT_MERCHANT_CONVOY_FREQUENCY = 78;
  static constexpr int TEXT_FORCES_PRESENT = 79;
  static constexpr int TEXT_NONE = 80;
  static constexpr int TEXT_GAME_SAVED = 81;
  static constexpr int TEXT_SANDOX_VICTORY_CONDITION = 82;
  static constexpr int TEXT_CANCEL = 83;
  static constexpr int TEXT_CANCEL_2 = 84;
  static constexpr int TEXT_END_TURN_QUERY = 85;
  static constexpr int TEXT_FIGHTER = 86;
  static constexpr int TEXT_FIGHTER_BOMBER = 87;
  static constexpr int TEXT_DIVE_BOMBER = 88;
  static constexpr int TEXT_TORPEDO_BOMBER = 89;
  static constexpr int TEXT_LEVEL_BOMBER = 90;
  static constexpr int TEXT_ALLIED_FORCES = 91;
  static constexpr int TEXT_AXIS_FORCES = 92;
  static constexpr int TEXT_CHINESE_SKIRMISH = 93;
  static constexpr int TEXT_ATTACK = 94;
  static constexpr int TEXT_UNIT_RETREATS = 95;
  static constexpr int TEXT_UNITS_RETREAT = 96;
  static constexpr int TEXT_ALLIED_FLEET = 97;
  static constexpr int TEXT_AXIS_FLEET = 98;
  static constexpr int TEXT_ENGAGES = 99;
  static constexpr int TEXT_ALLIED_SUBMARINES = 100;
  static constexpr int TEXT_AXIS_SUBMARINES = 101;
  static constexpr int TEXT_IN = 102;
  static constexpr int TEXT_BOMBARDS = 103;
  static constexpr int TEXT_ALLIED_MERCHANT_CONVOYS = 104;
  static constexpr int TEXT_AXIS_MERCHANT_CONVOYS = 105;
  static constexpr int TEXT_ALLIED_REINFORCEMENTS = 106;
  static constexpr int TEXT_AXIS_REINFORCEMENTS = 107;
  static constexpr int TEXT_ALLIED_AIRCRAFT = 108;
  static constexpr int TEXT_AXIS_AIRCRAFT = 109;
  static constexpr int TEXT_RETREATING = 110;
  static constexpr int TEXT_DEPARTING = 111;
  static constexpr int TEXT_MOVE_TO = 112;
  static constexpr int TEXT_CONVOY_ATTACK = 113;
  static constexpr int TEXT_JANUARY = 114;
  static constexpr int TEXT_FEBRUARY = 115;
  static constexpr int TEXT_MARCH = 116;
  static constexpr int TEXT_APRIL = 117;
  static constexpr int TEXT_MAY = 118;
  static constexpr int TEXT_JUNE = 119;
  static constexpr int TEXT_JULY = 120;
  static constexpr int TEXT_AUGUST = 121;
  static constexpr int TEXT_SEPTEMBER = 122;
  static constexpr int TEXT_OCTOBER = 123;
  static constexpr int TEXT_NOVEMBER = 124;
  static constexpr int TEXT_DECEMBER = 125;
  static constexpr int TEXT_MORE = 126;
  static constexpr int TEXT_ALLIED_CASUALTIES = 127;
  static constexpr int TEXT_AXIS_CASUALTIES = 128;
  static constexpr int TEXT_DAMAGE_ALLIED_INDUSTRY = 129;
  static constexpr int TEXT_DAMAGE_AXIS_INDUSTRY = 130;
  static constexpr int TEXT_AIRCRAFT__C = 131;
  static constexpr int TEXT_AIR_CREW = 132;
  static constexpr int TEXT_WARSHIPS = 133;
  static constexpr int TEXT_SAILORS = 134;
  static constexpr int TEXT_SOLDIERS = 135;

  // Number of text ids that carry a text.
  static constexpr int TEXT_COUNT = 136;
  // Rows of the table before the first SetLanguage.
  static constexpr int INITIAL_ROWS = 1000;

  using Row = std::array<std::string, LANGUAGE_COUNT>;

  // The culture of the selected language, set by SetLanguage; the game date is formatted
  // with it.
  static inline std::optional<Culture> culture;
  // contents[id][language].
  static inline std::vector<Row> contents = std::vector<Row>(INITIAL_ROWS);

  // The game screen's labels in text-id order, each given as the text it shows (a label of
  // the interface or of the map alike); entries may be null.
  std::vector<std::string*> texts;

  // The text of an id in the selected language; "???" with an error logged when the id or
  // the selection has no cell.
  static std::string GetString(int Type);

  // Rebuilds the table for the current selection and writes it into the labels.
  void SetLanguage();
  // The debug language key: a language drawn at random from the presentation's stream
  // (possibly the one already selected), then the table and labels rebuilt.
  void SwitchToRandomLanguage();

  void Start() override;
  std::unique_ptr<Component> Clone() const override;

  // The English and Spanish text of every id, in id order.
  static const std::array<Row, TEXT_COUNT>& Texts();

  static void ResetStatics();
};

}  // namespace ironstrait

#pragma once
// The game screen's controller, the component of the object "UI" in the game scene: the
// screen's state (mode, tab, selected base, review position, the active player of a hot-seat
// game), its references to every panel, button, label and window of the layout, and the
// per-frame work that opens the game, ends turns, steps through the review and fades the
// alert line. The turn engine talks to it through the screen state it derives from (the side
// whose turn it is, repeat orders, the news queue, the alerts and the arrow pool).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "screen/screen_windows.h"
#include "screen/shortcuts.h"
#include "screen/stats_window.h"
#include "screen/tutorial.h"
#include "screen/unit_window.h"
#include "session/game_screen.h"
#include "session/turn_flow.h"
#include "world/localisation_manager.h"

namespace ironstrait {

class GameLogic;
class Location;
class LocationManager;
class Unit;
class UnitManager;
class Division;
class AAR;
class MapCameraController;
class Input;
class TaskForce;
class DivisionType;

class ActionDisplay;
class Layout;
class UIAudio;

class UIManager : public Component, public GameScreen, public TurnFlowView {
 public:
  static constexpr int MODE_DEFAULT = 0;
  static constexpr int MODE_SELECT = 1;
  static constexpr int MODE_ORDER = 2;
  static constexpr int MODE_REVIEW = 3;
  static constexpr int TAB_INFO = 0;
  static constexpr int TAB_GROUND = 1;
  static constexpr int TAB_AIR = 2;
  static constexpr int TAB_SEA = 3;
  static constexpr int REVIEW_REINFORCEMENTS = -10;
  static constexpr int REVIEW_INTELLIGENCE = -20;
  static constexpr float ALERT_SECONDS = 2.5f;
  // How long the outcome of a save finished on the way to the menu shows before it leaves.
  static constexpr float LEAVE_AFTER_SAVE_SECONDS = 1.5f;

  // Option switches, set by the front end from the options file.
  static inline bool SHOW_ACTION_DISPLAY = true;
  static inline bool END_TURN_CONFIRMATION = false;
  static inline bool SHOW_AI_BATTLE_REPORTS = true;
  static void ResetStatics() {
    SHOW_ACTION_DISPLAY = true;
    END_TURN_CONFIRMATION = false;
    SHOW_AI_BATTLE_REPORTS = true;
  }

  // --- fields, in declaration order (Team, OtherTeam, RepeatOrders, NewsQueue, the alerts
  // and the arrow pool come with the screen state) ---
  UnitManager* UnitMan = nullptr;
  GameLogic* Game = nullptr;
  LocationManager* LocMan = nullptr;
  SceneObject* UA = nullptr;  // interface sounds
  int ActivePlayer = 0;
  SceneObject* MapCameraObject = nullptr;  // the map camera
  MapCameraController* MapCameraControl = nullptr;
  bool MapCameraControlEnabled = true;
  SceneObject* UICanvas = nullptr;
  SceneObject* RangeCircle = nullptr;
  SceneObject* SeaRangeCircle = nullptr;
  SceneObject* AirRangeCircle = nullptr;
  SceneObject* InfantryRangeImage = nullptr;
  SceneObject* TankRangeImage = nullptr;
  SceneObject* TruckRangeImage = nullptr;
  SceneObject* HorseRangeImage = nullptr;
  SceneObject* SeaRangeImage = nullptr;
  SceneObject* AirborneRangeImage = nullptr;
  SceneObject* AircraftRangeImage = nullptr;
  Label* SelectedText = nullptr;
  Label* OrderText = nullptr;
  Label* SelectedUnitText = nullptr;
  Label* DateText = nullptr;
  Label* AlertText = nullptr;
  float AlertTransparency = 0;
  Location* SelectedBase = nullptr;
  SceneObject* UnitListPanel = nullptr;
  SceneObject* UnitListItemGridTransform = nullptr;
  SceneObject* DivisionItem = nullptr;
  SceneObject* SquadronItem = nullptr;
  SceneObject* TaskForceItem = nullptr;
  SceneObject* UnknownItem = nullptr;
  std::vector<Toggle*> ItemToggle;
  SceneObject* SelectButtons = nullptr;
  SceneObject* SelectGroundButtons = nullptr;
  SceneObject* SelectAirButtons = nullptr;
  SceneObject* SelectSeaButtons = nullptr;
  SceneObject* OrderArrowObject = nullptr;
  SceneObject* ReviewNextButton = nullptr;
  SceneObject* ReplayButton = nullptr;
  SceneObject* LogButton = nullptr;
  SceneObject* EndTurnButton = nullptr;
  SceneObject* CancelButton = nullptr;
  SceneObject* GroundOptions = nullptr;
  SceneObject* AirOptions = nullptr;
  SceneObject* SeaOptions = nullptr;
  SceneObject* ParadropButton = nullptr;
  SceneObject* SeaTransportButton = nullptr;
  SceneObject* CAPButton = nullptr;
  SceneObject* ReconButton = nullptr;
  SceneObject* NavalStrikeButton = nullptr;
  SceneObject* NavalStrikeKamikazeButton = nullptr;
  SceneObject* GroundStrikeButton = nullptr;
  SceneObject* StrategicBombingButton = nullptr;
  SceneObject* AirConvoyAttackButton = nullptr;
  SceneObject* GroundNuclearButton = nullptr;
  SceneObject* AirMineButton = nullptr;
  SceneObject* BombardButton = nullptr;
  SceneObject* ConvoyAttackButton = nullptr;
  SceneObject* SeaMineButton = nullptr;
  SceneObject* MidgetSubButton = nullptr;
  SceneObject* InfoTabButton = nullptr;
  SceneObject* GroundTabButton = nullptr;
  SceneObject* AirTabButton = nullptr;
  SceneObject* SeaTabButton = nullptr;
  SceneObject* EndTurnConfirmation = nullptr;
  SceneObject* OverviewScreen = nullptr;
  Label* OverviewText = nullptr;
  SceneObject* ObjectivesButton = nullptr;
  SceneObject* StatsWindowButton = nullptr;
  SceneObject* VictoryPanel = nullptr;
  Label* VictoryText = nullptr;
  bool GameOver = false;
  Label* GroundTabText = nullptr;
  Label* AirTabText = nullptr;
  Label* SeaTabText = nullptr;
  Label* InfoText = nullptr;
  SceneObject* InfoTextObject = nullptr;
  SceneObject* AARObject = nullptr;
  Label* AARText = nullptr;
  SceneObject* AARActionDisplay = nullptr;  // the battle replay's object, when one exists
  Label* ActionDisplayTitle = nullptr;
  SceneObject* AARSkipButton = nullptr;
  SceneObject* InfoWindowObject = nullptr;
  SceneObject* StatsWindowObject = nullptr;
  SceneObject* LogWindowObject = nullptr;
  ironstrait::LogWindowManager* LogWindow = nullptr;
  SceneObject* NewsPopupObject = nullptr;
  ironstrait::NewsPopup* NewsPopup = nullptr;
  SceneObject* HotseatPopupObject = nullptr;
  ironstrait::NewsPopup* HotseatPopup = nullptr;
  SceneObject* Highlight = nullptr;
  std::array<int, 2> DivisionsAtSelectedLocation{};
  std::array<int, 2> SquadronsAtSelectedLocation{};
  std::array<int, 2> TaskForcesAtSelectedLocation{};
  std::vector<Division*> OrderedDvns;
  int mode = MODE_DEFAULT;
  int tab = TAB_INFO;
  int order = 0;
  int ReviewIndex = -1;
  int SelectedUnits = 0;
  bool AutoEndTurn = false;
  bool SkipReview = false;
  std::array<Colour, 4> TeamColour{};
  bool GameStarted = false;
  SceneObject* MissionEditorObject = nullptr;
  std::string RepeatSprite = "ui/repeat_on";
  std::string NoRepeatSprite = "ui/repeat_off";
  Image* RepeatButtonImage = nullptr;
  SceneObject* RepeatButtonObject = nullptr;

  // What the screen needs of the program around it: the scene it lives in, the game's
  // controllers, and what "return to the menu" does until the menu scene exists.
  struct Links {
    Scene* scene = nullptr;
    GameLogic* game = nullptr;
    UnitManager* units = nullptr;
    LocationManager* locations = nullptr;
  };
  std::function<void()> OnReturnToMenu;
  // The frame rate last asked of the platform.
  int RequestedFrameRate = 0;

  // Creation: binds every reference from the layout, wires the controls, fills the arrow pool
  // (`arrowCount` arrows; the full game uses GameLogic::MAX_ORDERS) and, for a new game,
  // sets the campaign up. False (with `error`) when the campaign could not be set up.
  bool Create(const Links& links, const Layout& layout, int arrowCount, std::string* error);

  // --- the interface texts ---
  // The layout's labels that carry a text id, in the selected language: the first label of
  // each id in `Texts->texts`, any further one of the same id in SharedTextLabels.
  LocalisationManager* Texts = nullptr;
  std::vector<Label*> SharedTextLabels;
  void BindTexts(const Layout& layout);
  // After the language changed: every bound label, and what code composes from the texts
  // (the title, the tabs, the date, the overview, the base's text).
  void ShowLanguage();
  void Start() override;
  void Update() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<UIManager>(); }
  // The diagnostic log is off while the screen lives.
  ~UIManager() override { Log::Enabled = true; }

  // --- the end of a turn, hot seat and the next turn ---
  void ConfirmEndTurn();
  void HideEndTurnConfirmation();
  void PassToNextPlayer();
  void EndTurn();
  void NewTurn(bool SkipAI, bool SkipFAI);
  void ContinuePlayingAfterVictory();
  void ReturnToMenu();
  void ToggleRepeatOrders();
  // The end-of-turn routine's step: 0 not started, 1 waiting for the next frame, -1 done.
  int EndTurnRoutineStep() const { return Flow.EndTurnRoutineStep(); }
  // The turn's steps over frames, as the headless session takes them; the screen holds the
  // review for its pages and waits for a drawn frame before resolving.
  TurnFlow Flow;

  // --- the review ---
  void ReviewNext();
  void StartActionDisplay();
  void ReplayAction();
  void ShowAARText();
  void ShowReinforcements();
  void ShowIntelligence();

  // --- alerts, popups and windows ---
  void PostAlert(const std::string& Message) override;
  void ShowInfo(Unit* u);
  void HideInfo();
  void ShowStats();
  void HideStats();
  void ShowLog();
  void HideLog();

  void UpdateUnitIcons() override;
  // The map camera over the places the campaign's set-up has just made.
  void PlaceMapCamera(const LocationManager& places) override;

  // --- base selection, orders, arrows and panel texts ---
  // Base selection and the unit lists (base_selection.cpp).
  void SelectBase(Location* NewBase);
  void DeselectBase();
  void RefreshBase();
  void RefreshDivisionList();
  void RefreshSquadronList();
  void RefreshTaskForceList();
  void UpdateSelected();
  static void ResetScrollRectPosition(SceneObject* t);
  static std::string CreateListString(const std::vector<std::string>& l,
                                      const std::string& conjunction);
  // The entries of the list shown, in display order (entries waiting for removal skipped).
  std::vector<SceneObject*> ListEntries() const;
  // Order mode (order_mode.cpp).
  void ModeOrder(int OrderCode);
  void ModeCancel();
  bool KamikazesAllowed() const;
  // Order arrows and range circles (order_arrows.cpp).
  OrderArrowEntity* DrawArrow(const Location* a, const Location* b, int team, bool FriendlyAIOrder,
                              int queue) override;
  void LateUpdate() override;
  void ResetRangeCircles();
  void SetRangeCircleIfGroundUnitSelected();
  std::vector<int> SetRangeCircleIfAircraftSelected();
  void SetRangeCircleIfNavalUnitSelected();
  // Panel texts and tabs (panel_texts.cpp).
  void UpdateOverviewText();
  std::string GetVictoryConditionText() const;
  std::string GetStatisticsText() const;
  void SetupTabText(Location* b);
  void TabInfo();
  void TabGround();
  void TabAir();
  void TabSea();
  static std::string MonthNumberToText(int m);

 private:
  // Wires the tab buttons, the order buttons, the cancel and deselect controls and gives
  // every arrow of the pool its line; called once the layout is bound.
  void BindSelectionControls(const Layout& layout);
  void GiveOrders(Location* NewBase);
  void GiveOrder(Unit* u, Location* NewBase, Toggle* tick);
  Vector3 BasePosition(const Location* l) const;
  void PlaceRangeCircle(SceneObject* circle, float radiusKm, SceneObject* icon);
  void RefreshCurrentList();
  // Opens a unit tab's panel: its list with the tab's own select buttons, the others hidden.
  void ShowUnitTab(int unitTab);
  // Arrows still growing; finished ones leave the list, so they cost nothing per frame.
  std::vector<OrderArrowEntity*> growingArrows_;
  // The flag picture of each nation, handed to every list entry.
  std::vector<std::string> flagSprites_;
  Canvas* canvas_ = nullptr;
  // The tab buttons' own colours; the chosen tab shows it, the others a darker tint.
  std::array<Colour, 4> tabColours_{};
  void TintTabs(int chosen);
  // The interface's sounds on UA; the program puts them there after the layout is bound, so
  // they are looked up when played.
  UIAudio* Sounds() const;
  SceneObject* DeselectButton_ =
      nullptr;  // "Back": hidden in the review, whose controls stand there
  void BindInterfaceSounds(const Layout& layout);

 public:
  // --- end of base selection, orders, arrows and panel texts ---

  // --- windows, tutorial and shortcuts ---
  ironstrait::InfoWindowManager* InfoWindow = nullptr;
  ironstrait::StatisticsWindowManager* StatsWindow = nullptr;
  ironstrait::LiveTutorialManager* Tutorial = nullptr;
  // The frame's pointer and keyboard input, when a window feeds the screen.
  const Input* FrameInput = nullptr;
  // Binds the details and statistics windows and the tutorial's boxes from the layout.
  void CreateWindows(const Layout& layout);
  // After a unit was renamed in the details window: the lists show the new name.
  void RefreshAfterRename();
  // Whether the interface has the keyboard this frame (a text field being edited, or Escape
  // spent on a dropdown's list): then no key is a shortcut.
  bool EditingText = false;
  // The windows and popups that, while one shows, take the pointer and the keys from the
  // rest of the screen, topmost first; and the one shown on top, or nullptr.
  std::vector<SceneObject*> ModalObjects() const;
  SceneObject* OpenModal() const;
  // Escape: closes the window or popup on top, else leaves order mode. Never more.
  void Back();
  // The objectives button: the overview of the objectives, as shown with no base selected.
  void ShowObjectives();
  ironstrait::HotkeyLinker* Hotkeys = nullptr;
  // Selection shortcuts over the tick boxes of the list shown.
  void SelectAll();
  void DeselectAll();
  void SelectFighters();
  void SelectLightBombers();
  void SelectBombers();
  void SelectRecon();
  void SelectCarriers();
  void SelectBattleships();
  void SelectMinelayers();
  void SelectMinesweepers();
  void SelectSubmarines();
  void SelectSurface();
  void SelectAirborne();
  void SelectArmour();
  void SelectInfantry();
  // Task forces of the sea list: one per ship, or all ticked ones into the first.
  void SplitSelected();
  void MergeSelected();
  // Stepping from base to base, the camera following.
  void SelectNextBase();
  void SelectPreviousBase();
  void SelectNextBaseInDirection(float direction);

 private:
  void SelectOfKind(int kindTab, const std::function<bool(int slot)>& matches, const char* none,
                    const char* words);
  void SelectSquadronsOfClass(int a, int b, const char* none, const char* words);
  void SelectTaskForces(const std::function<bool(const TaskForce&)>& matches, const char* none,
                        const char* words);
  void SelectDivisions(const std::function<bool(const DivisionType&)>& matches, const char* none,
                       const char* words);
  void StepBase(int direction);
  void MoveCameraTo(const Location* l);
  void CreateShortcuts();

 public:
  // --- end of windows, tutorial and shortcuts ---

  // --- battle replay ---
  // The replay's director on AARActionDisplay; made with the screen when it has a scene.
  ActionDisplay* ReplayDirector = nullptr;
  void SetupActionDisplay(Scene* scene, const Layout& layout);
  // --- end of battle replay ---

  // The references the layout lacked when the screen was created.
  const std::vector<std::string>& MissingReferences() const { return missing_; }

 private:
  // The screen's part of the turn's steps.
  void OnLoadFailed(const std::string& error) override;
  void OnResolving() override;
  void OnReview() override;
  void OnTurnOpened() override;
  void OnHandOver(int player) override;
  void OnGameStarted() override;
  void ShowAlert(const std::string& Message);
  // Tells what became of the game's saves once the writer has finished with them and the
  // turn they belong to has opened; never waits for the disk unless `wait` (leaving).
  void TellSaves(bool wait);
  void ApplyModeInterface();
  // Tells the map camera how far the controls standing over the map reach in from its
  // lower and upper edges, so a place under them can be dragged out.
  void CoverMapEdges();
  // When controls come up over the map (the tabs, the shortcuts, the order buttons), the
  // camera brings the selected base out from under them: the base that gives the orders
  // stays in sight. Only new cover moves it, never a drag of the player's.
  void KeepSelectedBaseInSight();
  std::array<float, 4> coveredBefore_{};
  // The ticked units' summary in the title's row shows whole lines only: its view ends
  // under the last line that fits in the row (the rest scrolls), and the order line above
  // the summary takes a line only in order mode.
  void FitSummaryToWholeLines();
  float summaryRow_ = -1;  // the row's height in interface units, as the layout gives it
  void NewsStep();
  void AlertStep(float dt);
  void ReplayStep();
  void ScrollReviewToTop();
  void DrawReviewArrows(int r);
  std::string UnitLine(int kind, int index) const;
  void SetActiveIf(SceneObject* o, bool on);

  Links links_;
  std::vector<std::string> missing_;
  size_t alertsSeen_ = 0;
  // The turn is open for orders: its save can be told.
  bool turnOpen_ = false;
  // Leaving for the menu once the last save's outcome has shown this long (-1: not leaving).
  float leaveIn_ = -1;
};

}  // namespace ironstrait

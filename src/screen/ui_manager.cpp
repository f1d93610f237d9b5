/*
 * Runs the game screen: Create binds the layout's named objects and attaches the turn flow, and
 * Update then keeps the controls in step with the mode, the tab and the selection. The flow's
 * stages arrive in the On... methods, which reset the selection, switch the mode and show or hide
 * the controls that belong to a stage. ReviewIndex carries the review: a location's index while
 * battles are paged through, and negative markers for the reinforcement and intelligence pages. A
 * bound object may be null, so showing and hiding go through helpers that accept null.
 */
#include "screen/ui_manager.h"

#include <algorithm>
#include <functional>
#include <set>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "combat/aar.h"
#include "engine/game_logic.h"
#include "engine/save_file.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "platform/ui/rect_transform.h"
// --- the map: markers, camera, shading ---
#include "replay/action_display.h"
#include "replay/replay_scene.h"
#include "screen/map_camera.h"
#include "screen/map_manager.h"
#include "screen/map_markers.h"
#include "world/division.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

std::string Bool(bool b) { return b ? "True" : "False"; }

// Whole number with thousands separators, as the reports print industry damage.
std::string Thousands(long long v) {
  const bool negative = v < 0;
  std::string digits = std::to_string(negative ? -v : v);
  // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4 and then
  // at 1, giving 1,234,567. The sign is taken off first, or -123 would become -,123.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

void Show(SceneObject* o) {
  if (o) o->SetActive(true);
}
void Hide(SceneObject* o) {
  if (o) o->SetActive(false);
}
// The object that shows a label: the scroll view that holds it, or its own.
SceneObject* ObjectOf(Label* l) {
  // The nearest parent with a scroll view is the one to switch, since hiding the label alone would
  // leave an empty view on the screen.
  if (!l) return nullptr;
  for (SceneObject* p = l->Owner()->Parent(); p != nullptr; p = p->Parent())
    if (p->GetComponent<ScrollView>()) return p;
  return l->Owner();
}
// Looks at the object's own switch, so an object counts as shown even inside a hidden parent;
// OpenModal asks the stricter question.
bool Shown(SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace

void UIManager::SetActiveIf(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Sets the screen up in a fixed order: links and named objects, texts and controls, windows,
// campaign, arrows and finally the flow. It returns false only when the campaign cannot be set,
// with the reason in `error` if that is given; the layout is already bound by then.
bool UIManager::Create(const Links& links, const Layout& layout, int arrowCount,
                       std::string* error) {
  links_ = links;
  Game = links.game;
  UnitMan = links.units;
  LocMan = links.locations;
  missing_.clear();

  // The result is stored even when it is null, so a repeated Create does not keep a pointer into
  // an earlier layout.
  auto object = [&](SceneObject*& field, const char* name) {
    field = layout.FindObject(name);
    if (!field) missing_.push_back(name);
  };
  auto label = [&](Label*& field, const char* name) {
    field = layout.Find<Label>(name);
    if (!field) missing_.push_back(name);
  };
  object(UA, "UA");
  object(UICanvas, "UICanvas");
  object(RangeCircle, "RangeCircle");
  object(SeaRangeCircle, "SeaRangeCircle");
  object(AirRangeCircle, "AirRangeCircle");
  object(InfantryRangeImage, "InfantryRangeImage");
  object(TankRangeImage, "TankRangeImage");
  object(TruckRangeImage, "TruckRangeImage");
  object(HorseRangeImage, "HorseRangeImage");
  object(SeaRangeImage, "SeaRangeImage");
  object(AirborneRangeImage, "AirborneRangeImage");
  object(AircraftRangeImage, "AircraftRangeImage");
  label(SelectedText, "SelectedText");
  label(OrderText, "OrderText");
  label(SelectedUnitText, "SelectedUnitText");
  label(DateText, "DateText");
  label(AlertText, "AlertText");
  // An alert reads over any part of the map on its plate.
  if (AlertText) AlertText->backing = ALERT_BACKING;
  object(UnitListPanel, "UnitListPanel");
  object(DivisionItem, "DivisionItem");
  object(SquadronItem, "SquadronItem");
  object(TaskForceItem, "TaskForceItem");
  object(UnknownItem, "UnknownItem");
  object(SelectButtons, "SelectButtons");
  object(SelectGroundButtons, "SelectGroundButtons");
  object(SelectAirButtons, "SelectAirButtons");
  object(SelectSeaButtons, "SelectSeaButtons");
  object(OrderArrowObject, "OrderArrowObject");
  object(ReviewNextButton, "ReviewNextButton");
  object(ReplayButton, "ReplayButton");
  object(LogButton, "LogButton");
  object(EndTurnButton, "EndTurnButton");
  object(CancelButton, "CancelButton");
  object(GroundOptions, "GroundOptions");
  object(AirOptions, "AirOptions");
  object(SeaOptions, "SeaOptions");
  object(ParadropButton, "ParadropButton");
  object(SeaTransportButton, "SeaTransportButton");
  object(CAPButton, "CAPButton");
  object(ReconButton, "ReconButton");
  object(NavalStrikeButton, "NavalStrikeButton");
  object(NavalStrikeKamikazeButton, "NavalStrikeKamikazeButton");
  object(GroundStrikeButton, "GroundStrikeButton");
  object(StrategicBombingButton, "StrategicBombingButton");
  object(AirConvoyAttackButton, "AirConvoyAttackButton");
  object(GroundNuclearButton, "GroundNuclearButton");
  object(AirMineButton, "AirMineButton");
  object(BombardButton, "BombardButton");
  object(ConvoyAttackButton, "ConvoyAttackButton");
  object(SeaMineButton, "SeaMineButton");
  object(MidgetSubButton, "MidgetSubButton");
  object(InfoTabButton, "InfoTabButton");
  object(GroundTabButton, "GroundTabButton");
  object(AirTabButton, "AirTabButton");
  object(SeaTabButton, "SeaTabButton");
  object(EndTurnConfirmation, "EndTurnConfirmation");
  object(OverviewScreen, "OverviewScreen");
  label(OverviewText, "OverviewText");
  object(ObjectivesButton, "ObjectivesButton");
  object(StatsWindowButton, "StatsWindowButton");
  object(VictoryPanel, "VictoryPanel");
  label(VictoryText, "VictoryText");
  label(InfoText, "InfoText");
  object(InfoTextObject, "InfoTextObject");
  object(AARObject, "AARObject");
  label(AARText, "AARText");
  label(ActionDisplayTitle, "ActionDisplayTitle");
  object(AARSkipButton, "AARSkipButton");
  object(InfoWindowObject, "InfoWindowObject");
  object(StatsWindowObject, "StatsWindowObject");
  object(LogWindowObject, "LogWindowObject");
  object(NewsPopupObject, "NewsPopupObject");
  object(HotseatPopupObject, "HotseatPopupObject");
  object(Highlight, "Highlight");
  object(MissionEditorObject, "MissionEditorObject");
  object(RepeatButtonObject, "RepeatButtonObject");
  RepeatButtonImage = layout.Find<Image>("RepeatButtonImage");
  if (!RepeatButtonImage) missing_.push_back("RepeatButtonImage");
  SetupActionDisplay(links.scene, layout);

  // The popups and the log window carry their small components, wired to their labels.
  auto popup = [&](SceneObject* o, const char* textName) -> ironstrait::NewsPopup* {
    if (!o) return nullptr;
    // A component already on the object is reused, so running this again does not add a second
    // one.
    auto* p = o->GetComponent<ironstrait::NewsPopup>();
    if (!p) p = o->AddComponent<ironstrait::NewsPopup>();
    if (SceneObject* t = o->FindDescendant(textName)) p->Text = t->GetComponent<Label>();
    if (!p->Text) missing_.push_back(textName);
    return p;
  };
  NewsPopup = popup(NewsPopupObject, "NewsPopupText");
  HotseatPopup = popup(HotseatPopupObject, "HotseatPopupText");
  if (LogWindowObject) {
    LogWindow = LogWindowObject->GetComponent<LogWindowManager>();
    if (!LogWindow) LogWindow = LogWindowObject->AddComponent<LogWindowManager>();
    LogWindow->LogTitle = layout.Find<Label>("LogTitle");
    LogWindow->LogText = layout.Find<Label>("LogText");
    LogWindow->Scroller = layout.Find<ScrollView>("LogScroller");
  }
  for (const std::string& m : missing_)
    Log::Warning("Layout " + layout.File() + ": the game screen has no \"" + m + "\"");
  BindTexts(layout);

  // The controls, each sounding first.
  BindInterfaceSounds(layout);
  auto bind = [&](const char* name, std::function<void()> f) {
    // A name without a button is passed over, so a layout may leave a control out.
    if (Button* b = layout.Find<Button>(name)) b->onClick.AddListener(std::move(f));
  };
  bind("EndTurnButton", [this] { ConfirmEndTurn(); });
  bind("ConfirmEndTurnButton", [this] { PassToNextPlayer(); });
  bind("CancelEndTurnButton", [this] { HideEndTurnConfirmation(); });
  bind("ReviewNextButton", [this] { ReviewNext(); });
  bind("ReplayButton", [this] { ReplayAction(); });
  bind("LogButton", [this] { ShowLog(); });
  bind("LogCloseButton", [this] { HideLog(); });
  bind("InfoCloseButton", [this] { HideInfo(); });
  bind("StatsWindowButton", [this] { ShowStats(); });
  bind("ObjectivesButton", [this] { ShowObjectives(); });
  bind("StatsCloseButton", [this] { HideStats(); });
  bind("RepeatButtonObject", [this] { ToggleRepeatOrders(); });
  bind("ContinueButton", [this] { ContinuePlayingAfterVictory(); });
  bind("MenuButton", [this] { ReturnToMenu(); });
  bind("VictoryMenuButton", [this] { ReturnToMenu(); });
  bind("NewsPopupClose", [this] {
    if (NewsPopup) NewsPopup->Hide();
  });
  bind("HotseatPopupClose", [this] {
    if (HotseatPopup) HotseatPopup->Hide();
  });

  // Has to come before the campaign is set and the flow begins: it gives the game its tutorial
  // canvas and switches that canvas off, which would undo an earlier showing.
  CreateWindows(layout);  // windows, tutorial and shortcuts

  // Creation proper.
  Log::Enabled = false;
  MapCameraObject = links.scene ? links.scene->Find("MapCamera") : nullptr;
  MapCameraControl =
      MapCameraObject ? MapCameraObject->GetComponent<MapCameraController>() : nullptr;
  RequestedFrameRate = 30;
  Hide(MissionEditorObject);
  // Only a new game sets its campaign here; a loaded one is left to the flow's first frame.
  if (GameLogic::NewGame && Game) {
    const CampaignSetupResult r = Game->SetCampaign(GameLogic::Campaign, nullptr);
    if (!r.Ok) {
      if (error) *error = r.Error;
      return false;
    }
    // The registry takes the campaign's opening forces, as the game session starts them.
    if (links.units) links.units->StartUnits();
  }
  SceneObject* parent = Owner();
  if (links.scene) CreateArrowPool(*links.scene, parent, arrowCount);
  BindSelectionControls(layout);  // base selection, orders, arrows and panel texts

  // The turn flow is the headless session's, played the screen's way: both openings of a
  // new game's first turn, a drawn frame before each resolution, the review held for its
  // pages. A saved game or mission is loaded on the first frame.
  Flow.options.SupersededOpening = true;
  Flow.options.WaitForDrawnFrame = true;
  Flow.options.HoldReview = true;
  // The flow receives the address of ActivePlayer and so works on the screen's own member, which
  // must stay where it is while the flow runs.
  Flow.Attach(Game, this, &ActivePlayer);
  if (Game) {
    if (GameLogic::NewGame)
      Flow.BeginNewGame();
    else
      Flow.BeginLoadOnFirstFrame();
  }
  return true;
}

// Connects each label that has a text number with the localisation table. The table keeps one
// string pointer per number, so the first label found takes the slot and later ones with the same
// number go to SharedTextLabels, which ShowLanguage fills. The slots point into the labels
// themselves, so the labels must outlive the table's use of them.
void UIManager::BindTexts(const Layout& layout) {
  SharedTextLabels.clear();
  SceneObject* self = Owner();
  Texts = self ? self->GetComponent<LocalisationManager>() : nullptr;
  if (!Texts && self) Texts = self->AddComponent<LocalisationManager>();
  if (!Texts) return;
  Texts->texts.assign(LocalisationManager::TEXT_COUNT, nullptr);
  // A std::function rather than `auto`, because the lambda calls itself by name.
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (Label* l = o.GetComponent<Label>(); l && l->textId >= 0) {
      const auto id = static_cast<size_t>(l->textId);
      // The range is tested before the table is read, since a number from TEXT_COUNT upwards has
      // no slot.
      if (l->textId >= LocalisationManager::TEXT_COUNT)
        Log::Warning("Layout " + layout.File() + ": " + (o.Parent() ? o.Parent()->Name : o.Name) +
                     " shows text " + std::to_string(l->textId) + ", which no text has");
      else if (!Texts->texts[id])
        Texts->texts[id] = &l->text;
      else
        SharedTextLabels.push_back(l);
    }
    for (const auto& c : o.Children()) walk(*c);
  };
  if (layout.Root()) walk(*layout.Root());
  Texts->SetLanguage();
  ShowLanguage();
}

// Covers what the table does not reach: labels that share a number, the title and the tab
// captions. The title is rewritten only with no base selected and outside the review, because
// otherwise it holds a place name or a review heading.
void UIManager::ShowLanguage() {
  for (Label* l : SharedTextLabels) l->text = LocalisationManager::GetString(l->textId);
  if (!SelectedBase && mode != MODE_REVIEW && SelectedText)
    SelectedText->text = LocalisationManager::GetString(LocalisationManager::TEXT_OVERVIEW);
  SetupTabText(SelectedBase);
}

// Needs the bindings made by Create. A tab's caption is taken from the first child of its button,
// so that child has to stay first in the layout.
void UIManager::Start() {
  UnitListItemGridTransform = UnitListPanel ? UnitListPanel->FindDescendant("ItemGrid") : nullptr;
  auto tabLabel = [](SceneObject* button) -> Label* {
    if (!button || button->Children().empty()) return nullptr;
    return button->Children().front()->GetComponent<Label>();
  };
  GroundTabText = tabLabel(GroundTabButton);
  AirTabText = tabLabel(AirTabButton);
  SeaTabText = tabLabel(SeaTabButton);
  tab = TAB_INFO;
  SelectBase(nullptr);
  UpdateOverviewText();
  Hide(InfoWindowObject);
  Hide(LogWindowObject);
  Hide(StatsWindowObject);
  UpdateUnitIcons();
}

// The order within the frame matters. The mode is settled after the flow has run and before
// ApplyModeInterface acts on it, the replay has its say after the interface so that it can hide
// the canvas, and the flow hears of the frame's end last.
void UIManager::Update() {
  // The tutorial watches the screen as the player's input left it (its boxes show only
  // while the canvas does).
  if (Tutorial && Tutorial->Owner() && Tutorial->Owner()->ActiveInHierarchy()) Tutorial->Step();
  // The first frame opens the game; a turn waiting for its resolution resolves once its
  // wait has been drawn.
  Flow.options.SkipReview = SkipReview;
  Flow.Step();

  // The selection drives the mode: ticked units turn default into select, and an empty selection
  // turns select or order back into default. The review is exempt, since with nothing selected it
  // would otherwise end on its first frame.
  if (mode == MODE_DEFAULT && SelectedUnits > 0)
    mode = MODE_SELECT;
  else if (mode != MODE_DEFAULT && SelectedUnits == 0 && mode != MODE_REVIEW)
    mode = MODE_DEFAULT;
  ApplyModeInterface();
  FitSummaryToWholeLines();
  CoverMapEdges();
  KeepSelectedBaseInSight();
  // The map camera follows the windows: off while one covers the map.
  if (MapCameraControl) MapCameraControl->Enabled = MapCameraControlEnabled;
  TellSaves(false);
  AlertStep(Scene::FrameDeltaTime());
  // A negative value means that no departure is pending. The countdown passes zero once and stays
  // negative afterwards, so the menu callback runs a single time.
  if (leaveIn_ >= 0) {
    leaveIn_ -= Scene::FrameDeltaTime();
    if (leaveIn_ < 0 && OnReturnToMenu) OnReturnToMenu();
  }
  ReplayStep();
  if (AutoEndTurn) PassToNextPlayer();
  Flow.FrameDone();
}

void UIManager::OnLoadFailed(const std::string& error) {
  // Nothing to play: say why and leave the screen rather than open an empty game.
  GameStarted = true;
  PostAlert(error);
  ReturnToMenu();
}

void UIManager::OnGameStarted() { GameStarted = true; }

// Sets the controls outright on each frame instead of reacting to a change of mode, so one left in
// the wrong state is put right by the next frame. A case touches only its own objects: the
// end-turn button, for one, is hidden by the review and brought back by OnTurnOpened, not by the
// default case.
void UIManager::ApplyModeInterface() {
  SetActiveIf(DeselectButton_, mode != MODE_REVIEW);
  switch (mode) {
    case MODE_DEFAULT:
      if (OrderText) OrderText->text = "";
      Hide(ObjectOf(OrderText));
      for (SceneObject* o : {CancelButton, GroundOptions, AirOptions, SeaOptions, ReviewNextButton,
                             ReplayButton, LogButton, ObjectOf(SelectedUnitText)})
        Hide(o);
      // News waits for this mode, so a new popup does not break into a selection, an order or the
      // review.
      NewsStep();
      break;
    case MODE_SELECT:
      SetActiveIf(GroundOptions, tab == TAB_GROUND);
      SetActiveIf(AirOptions, tab == TAB_AIR);
      SetActiveIf(SeaOptions, tab == TAB_SEA);
      Show(ObjectOf(SelectedUnitText));
      for (SceneObject* o : {ReviewNextButton, ReplayButton, LogButton}) Hide(o);
      break;
    case MODE_ORDER:
      if (OrderText) OrderText->text = Order::GetDescription(order) + "...";
      Show(ObjectOf(OrderText));
      Show(CancelButton);
      Show(ObjectOf(SelectedUnitText));
      for (SceneObject* o :
           {GroundOptions, AirOptions, SeaOptions, ReviewNextButton, ReplayButton, LogButton})
        Hide(o);
      break;
    case MODE_REVIEW:
      Show(ReviewNextButton);
      SetActiveIf(ReplayButton, ReviewIndex >= 0);
      SetActiveIf(LogButton, ReviewIndex >= 0);
      for (SceneObject* o :
           {ObjectOf(OrderText), CancelButton, GroundOptions, AirOptions, SeaOptions, InfoTabButton,
            GroundTabButton, AirTabButton, SeaTabButton, EndTurnButton, RepeatButtonObject,
            InfoTextObject, UnitListPanel, SelectButtons, ObjectOf(SelectedUnitText)})
        Hide(o);
      break;
    default:
      break;
  }
}

void UIManager::CoverMapEdges() {
  if (!MapCameraControl) return;
  // The controls that stand over the map: the shortcuts, the order buttons, the tabs and the
  // order's cancel.
  MapCameraControl->CoveredEdges = MapCoveredEdges(
      *MapCameraControl, {SelectButtons, GroundOptions, AirOptions, SeaOptions, InfoTabButton,
                          GroundTabButton, AirTabButton, SeaTabButton, CancelButton});
}

// Shows one message at a time and waits until the popup is closed before taking the next. With
// SkipReview on the popup stays hidden but the message is still removed, so the queue empties by
// one a frame instead of piling up.
void UIManager::NewsStep() {
  if (Shown(NewsPopupObject) || NewsQueue.empty()) return;
  if (NewsPopup) NewsPopup->SetText(TextFormat::PlainInMarkup(NewsQueue.front().Message));
  if (!SkipReview) Show(NewsPopupObject);
  NewsQueue.erase(NewsQueue.begin());
}

void UIManager::AlertStep(float dt) {
  // Alerts the turn engine posted reach the screen state directly; pick them up here.
  if (Alerts.size() > alertsSeen_) ShowAlert(Alerts.back());
  // The value is the time left in seconds and also serves as the opacity. At 2.5 it is capped to a
  // solid 1 and at 0.4 the text is 40 per cent opaque, so an alert fades during its last second.
  AlertTransparency -= dt;
  if (AlertTransparency < 0) {
    AlertTransparency = 0;
    Hide(ObjectOf(AlertText));
  }
  if (AlertText) AlertText->color = Colour{1, 1, 1, std::min(1.0f, AlertTransparency)};
}

// --- end of turn, hot seat, new turn ---

void UIManager::ConfirmEndTurn() {
  if (END_TURN_CONFIRMATION)
    Show(EndTurnConfirmation);
  else
    PassToNextPlayer();
}

void UIManager::HideEndTurnConfirmation() { Hide(EndTurnConfirmation); }

// Reached from the confirm button, from ConfirmEndTurn when no confirmation is wanted, and from
// the automatic end of turn, so hiding the dialog here serves all three. Whether another player
// follows or the turn ends is left to the flow.
void UIManager::PassToNextPlayer() {
  HideEndTurnConfirmation();
  Flow.PlayerDone();
}

void UIManager::OnHandOver(int player) {
  (void)player;  // the flow has set the side whose turn it is
  UpdateOverviewText();
  mode = MODE_DEFAULT;
  SelectBase(nullptr);
  UpdateUnitIcons();
  // A free arrow never shows: one left up by the last review would show the other side's
  // move to the player taking over.
  for (const auto& a : OrderArrow)
    if (a->Inactive && a->gObj) a->gObj->SetActive(false);
  if (Game) {
    for (Order* o : Game->order) {
      if (!o || o->UIArrow.empty()) continue;
      // An order without a unit counts as the other side's, so its arrows are hidden rather than
      // shown to the wrong player.
      const bool own = o->Unit && o->Unit->Team == Team;
      for (OrderArrowEntity* a : o->UIArrow)
        if (a && a->gObj) a->gObj->SetActive(own && !a->Inactive);
    }
  }
  if (HotseatPopup) HotseatPopup->SetText(Teams::GetDescriptor(Team) + " player's turn");
  Show(HotseatPopupObject);
}

void UIManager::EndTurn() { Flow.EndTurn(); }

void UIManager::OnResolving() {
  // Keeps TellSaves quiet during the resolution and the review; OnTurnOpened sets it again.
  turnOpen_ = false;
  HideEndTurnConfirmation();
  ModeCancel();
  if (SelectedText) SelectedText->text = "Resolving combat...";
  if (AARText) AARText->text = "";
  Show(AARObject);
  for (SceneObject* o :
       {EndTurnButton, RepeatButtonObject, OverviewScreen, ObjectivesButton, StatsWindowButton})
    Hide(o);
  ResetRangeCircles();
  for (SceneObject* o : {ReviewNextButton, ReplayButton, LogButton, ObjectOf(OrderText),
                         CancelButton, GroundOptions, AirOptions, SeaOptions, InfoTabButton,
                         GroundTabButton, AirTabButton, SeaTabButton, EndTurnButton, InfoTextObject,
                         UnitListPanel, SelectButtons, ObjectOf(SelectedUnitText), Highlight})
    Hide(o);
  // The flow waits for the next frame, so that the frame saying "Resolving combat..." is
  // drawn before the long resolution.
}

void UIManager::OnReview() {
  // From -1 the search in ReviewNext begins at location 0. Neither page marker may have this
  // value, or ReviewNext would take the start of the review for that page.
  ReviewIndex = -1;
  mode = MODE_REVIEW;
  ReviewNext();
}

void UIManager::NewTurn(bool SkipAI, bool SkipFAI) { Flow.OpenTurn(SkipAI, SkipFAI); }

void UIManager::OnTurnOpened() {
  UpdateOverviewText();
  mode = MODE_DEFAULT;
  const int victor = Game ? Game->victor : -1;
  if (victor == Teams::AXIS || victor == Teams::ALLIED) {
    Show(VictoryPanel);
    if (VictoryText) VictoryText->text = victor == Teams::AXIS ? "Axis Victory" : "Allied Victory";
    GameOver = true;
  } else if (!GameOver) {
    // GameOver outlasts the turn that set it, so these two buttons stay hidden on later turns
    // until the player chooses to play on.
    Show(EndTurnButton);
    Show(RepeatButtonObject);
  }
  Hide(AARObject);
  SelectBase(SelectedBase);
  SetupTabText(SelectedBase);
  Show(ObjectivesButton);
  Show(StatsWindowButton);
  HideEndTurnConfirmation();
  UpdateUnitIcons();
  // The turn opens on the overview, so the base carried over from the last turn is dropped, but
  // only after the panel and the tab captions have been refreshed with it.
  SelectBase(nullptr);
  // The turn just resolved was saved unless it had a victor: its outcome is told by this
  // frame's work if the writer has finished, else on the first frame after it has. (Not
  // here: the flow hands the turn to its first player next, whose popup may come first.)
  turnOpen_ = true;
}

// With `wait` set, as ReturnToMenu calls it, neither the open turn nor the hot-seat popup holds
// the message back; without it both do.
void UIManager::TellSaves(bool wait) {
  if (!Game || (!turnOpen_ && !wait) || !Game->SaveUntold()) return;
  // While the device is handed over nobody reads the map: the outcome waits for the popup to
  // be closed and is then shown for its whole time. (Leaving for the menu tells it at once.)
  if (!wait && Shown(HotseatPopupObject)) return;
  for (const GameLogic::SaveOutcome& o : Game->TakeSaveOutcomes(wait)) PostAlert(o.Alert());
}

void UIManager::ContinuePlayingAfterVictory() {
  Flow.ContinueAfterVictory();
  // Without this, OnTurnOpened would go on leaving the end-turn button hidden in the turns that
  // follow.
  GameOver = false;
  Hide(VictoryPanel);
  Show(EndTurnButton);
  Show(RepeatButtonObject);
}

void UIManager::ReturnToMenu() {
  if (leaveIn_ >= 0) return;  // already on the way
  // A save still being written, or not yet told, is finished here and its outcome shown a
  // moment before the menu comes up: a failed save must not go unsaid.
  if (Game && Game->SaveUntold()) {
    TellSaves(true);
    // Update takes over from here: it counts the time down and makes the callback, while the test
    // at the top ignores further calls.
    leaveIn_ = LEAVE_AFTER_SAVE_SECONDS;
    return;
  }
  if (OnReturnToMenu) OnReturnToMenu();
}

void UIManager::ToggleRepeatOrders() {
  if (RepeatOrders) {
    RepeatOrders = false;
    if (RepeatButtonImage) RepeatButtonImage->sprite = NoRepeatSprite;
    PostAlert("Auto-repeat orders OFF");
  } else {
    RepeatOrders = true;
    if (RepeatButtonImage) RepeatButtonImage->sprite = RepeatSprite;
    PostAlert("Auto-repeat orders ON");
  }
}

// --- review ---

void UIManager::ReviewNext() {
  // ReviewIndex decides the next page: battles in location order, then reinforcements, then
  // intelligence, then the new turn. The two page markers are tested first because they are
  // negative, and the max below would turn them into a search from location 0 again.
  if (!Game || !LocMan) return;
  if (ReviewIndex == REVIEW_REINFORCEMENTS) {
    ShowIntelligence();
    return;
  }
  if (ReviewIndex == REVIEW_INTELLIGENCE) {
    NewTurn(false, false);
    return;
  }
  const int count = static_cast<int>(LocMan->location.size());
  // Searching onward instead of recursing: a player's filter may skip many locations.
  for (int i = std::max(ReviewIndex + 1, 0);; i++) {
    // The battles are done. With 40 locations and the last report at 37, the search passes 38 and
    // 39 and ends here at 40.
    if (i >= count) {
      ShowReinforcements();
      UpdateUnitIcons();
      RequestedFrameRate = 30;
      return;
    }
    // The report list may be shorter than the location list, so an index beyond its end counts as
    // no report instead of being read.
    const AAR* report =
        i < static_cast<int>(Game->LocationAAR.size()) ? Game->LocationAAR[i].get() : nullptr;
    if (!report || !report->Interesting) continue;
    // Set before the replay starts, because StartActionDisplay picks its report by this index. If
    // the battle is then filtered out, the value does no harm: the loop runs on `i` and either
    // sets it again or ends in ShowReinforcements.
    ReviewIndex = i;
    const int nation = GameLogic::PlayerNation[0];
    if (GameLogic::PlayerCount == 1 && nation != -1) {
      bool involved = false;
      // Numbers from 100 upwards name a coalition: 103 is entry 3 of COALITIONS, and one member
      // taking part is enough. Smaller numbers are a single nation, checked against the range
      // before its flag is read.
      if (nation < 100) {
        involved = nation >= 0 && nation < Nations::NATION_COUNT &&
                   report->NationInvolved[static_cast<size_t>(nation)];
      } else if (nation - 100 < Nations::COALITION_COUNT) {
        for (int n : Nations::COALITIONS[static_cast<size_t>(nation - 100)])
          if (report->NationInvolved[static_cast<size_t>(n)]) involved = true;
      }
      // A battle without the player's units is shown only if the setting asks for it, and then as
      // a report without a replay.
      if (!involved && !SHOW_AI_BATTLE_REPORTS) continue;
      Log::Info(std::string("Player units involved? ") + Bool(involved));
      if (SHOW_ACTION_DISPLAY && involved) StartActionDisplay();
    } else if (SHOW_ACTION_DISPLAY) {
      // With two players, or one who commands a whole side, no battle is filtered out and each one
      // shown is also replayed.
      StartActionDisplay();
    }
    break;
  }
  ShowAARText();
  DrawReviewArrows(ReviewIndex);
  Location* here = LocMan->location[static_cast<size_t>(ReviewIndex)];
  // The cached object is preferred and the location's own is the fallback; with neither, the view
  // goes to the origin.
  const SceneObject* at = here->TransformCached ? here->TransformCached : here->Owner();
  const Vector3 pos = at ? at->WorldPosition() : Vector3{};
  MapCamera.Position = Vector3{pos.x, pos.y, pos.z - 5};
  MapCamera.SetZoomLevel(2);
  // The screen's camera record jumps to the place at once while the camera itself glides there; a
  // scene may have no such camera.
  if (MapCameraControl) MapCameraControl->MoveCameraSmooth(MapCamera.Position, 2);
  ScrollReviewToTop();
}

// Leaves on the map only the arrows that concern location r: orders that end there, and orders
// without a destination that were given there. An order that has no arrow yet gets one, which is
// kept in UIArrow so that a second visit shows it again instead of drawing another.
void UIManager::DrawReviewArrows(int r) {
  Location* here = LocMan->location[static_cast<size_t>(r)];
  for (Order* o : Game->order) {
    if (!o) continue;
    const bool concerns =
        (o->Termination == nullptr && o->Location == here) || o->Termination == here;
    if (!concerns) {
      for (OrderArrowEntity* a : o->UIArrow)
        if (a && a->gObj) a->gObj->SetActive(false);
      continue;
    }
    if (!o->UIArrow.empty()) {
      for (OrderArrowEntity* a : o->UIArrow)
        if (a && a->gObj && !a->Inactive) a->gObj->SetActive(true);
      continue;
    }
    if (!o->Unit) continue;
    // An order without a destination ends where it was given, which the test above has shown to be
    // the reviewed location.
    Location* end = o->Termination ? o->Termination : here;
    // Marks units on the player's side that the player does not command, such as those of a
    // partner nation. This applies only with a single player.
    const bool friendly = !Utilities::IsPlayerControlled(o->Unit->Nationality, 0) &&
                          o->Unit->Team == GameLogic::PlayerTeam[0] && GameLogic::PlayerCount == 1;
    // Drawing can yield null; nothing is stored then, and a later visit tries again.
    if (OrderArrowEntity* a = DrawArrow(o->Penultimate, end, o->Unit->Team, friendly, 0))
      o->UIArrow.push_back(a);
  }
}

void UIManager::ReplayAction() {
  RequestedFrameRate = 30;
  StartActionDisplay();
}

void UIManager::ShowAARText() {
  // Only the index is tested here and the report is dereferenced as it stands, so call this for a
  // location whose report ReviewNext has found.
  if (ReviewIndex < 0 || !Game || !LocMan) return;
  const AAR& r = *Game->LocationAAR[static_cast<size_t>(ReviewIndex)];
  if (SelectedText) SelectedText->text = LocMan->location[static_cast<size_t>(ReviewIndex)]->Name;
  std::string t;
  // A repeated line is printed once, where it first occurs; the set only remembers what was seen,
  // and the order comes from the history.
  std::set<std::string> seen;
  for (const std::string& line : r.HistoryString)
    if (seen.insert(line).second) t += line + "\n";
  t += "\n";
  const std::string axis = r.TeamLosses(Teams::AXIS), allied = r.TeamLosses(Teams::ALLIED);
  if (!axis.empty()) t += "Axis losses:\n" + axis + "\n\n";
  if (!allied.empty()) t += "Allied losses:\n" + allied + "\n\n";
  // Three characters or fewer count as no losses, so the heading does not stand above an empty
  // list.
  if (r.UnitsDestroyed[Teams::AXIS].size() > 3)
    t += "Axis units lost:\n" + r.UnitsDestroyed[Teams::AXIS] + "\n\n";
  if (r.UnitsDestroyed[Teams::ALLIED].size() > 3)
    t += "Allied units lost:\n" + r.UnitsDestroyed[Teams::ALLIED] + "\n\n";
  if (r.IndustryDamage[Teams::AXIS] > 0)
    t += "Axis industry damage: " + Thousands(r.IndustryDamage[Teams::AXIS]) + "\n";
  if (r.IndustryDamage[Teams::ALLIED] > 0)
    t += "Allied industry damage: " + Thousands(r.IndustryDamage[Teams::ALLIED]) + "\n";
  if (AARText) AARText->text = TextFormat::PlainInMarkup(t);  // names, shown as written
}

// kind: 0 division, 1 squadron, 2 task force. Empty when the slot holds no unit.
std::string UIManager::UnitLine(int kind, int index) const {
  if (!UnitMan || index < 0) return "";
  auto place = [](const Unit* u) { return u->Location ? u->Location->Name : std::string(); };
  if (kind == 0) {
    if (index >= static_cast<int>(UnitMan->dvn.size())) return "";
    const Division* d = UnitMan->dvn[static_cast<size_t>(index)];
    if (!d || !d->Exists) return "";
    return "\t" + d->Name + " in " + place(d) + "\n";
  }
  if (kind == 1) {
    if (index >= static_cast<int>(UnitMan->sqn.size())) return "";
    const Squadron* s = UnitMan->sqn[static_cast<size_t>(index)];
    if (!s || !s->Exists) return "";
    return "\t" + s->Name + " (" + (s->Type ? s->Type->Name : std::string()) + ") in " + place(s) +
           "\n";
  }
  // Any kind other than 0 and 1 ends up here and is read as a task force.
  if (index >= static_cast<int>(UnitMan->tf.size())) return "";
  const TaskForce* f = UnitMan->tf[static_cast<size_t>(index)];
  if (!f || !f->Exists) return "";
  return "\t" + f->Name + " in " + place(f) + "\n";
}

// Writes the page in this order: industry, new types, arriving units, reinforcements by location,
// upgrades. The marker it puts into ReviewIndex makes the next ReviewNext go on to the
// intelligence page.
void UIManager::ShowReinforcements() {
  if (!Game || !LocMan) return;
  MapCamera.Position = MapCamera.DefaultPosition;
  MapCamera.SetZoomLevel(MapCamera.DefaultZoomLevel);
  // Back to the view the map opened with, the player's own bases in it: a default zoom
  // below the camera's fixed bounds (places close together) opened within them.
  if (MapCameraControl) MapCameraControl->MoveCameraHome();
  ReviewIndex = REVIEW_REINFORCEMENTS;
  Hide(ReplayButton);
  Hide(LogButton);
  if (SelectedText) SelectedText->text = "Reinforcements";

  std::string t;
  const VictoryCondition* v = Game->victory;
  auto breakdown = [&](int team) {
    const int score = Game->IndustryScore[static_cast<size_t>(team)];
    // The damage shown is capped at the score: a score of 100 with damage of 130 prints "100
    // damage", which agrees with the capacity of 0 worked out below.
    const int damage = std::min(Game->IndustryDamage[static_cast<size_t>(team)], score);
    const std::string d = std::to_string(damage);
    if (SandboxManager::SandboxEnabled || !v)
      return " \n\t(" + std::to_string(score) + " from territory - " + d + " damage)";
    // The score already contains the off-map share, so the remainder is the difference: a score of
    // 120 with 50 off-map leaves 70, called "from territory" for the Axis and "accumulated" for
    // the Allies.
    const int offMap = team == Teams::AXIS ? v->AxisIndustry : v->AlliedIndustry;
    if (v->DynamicIndustry)
      return " \n\t(" + std::to_string(offMap) + " off-map + " + std::to_string(score - offMap) +
             (team == Teams::AXIS ? " from territory - " : " accumulated - ") + d + " damage)";
    return " \n\t(" + std::to_string(offMap) + " fixed - " + d + " damage)";
  };
  auto capacity = [&](int team) {
    return std::to_string(std::max(0, Game->IndustryScore[static_cast<size_t>(team)] -
                                          Game->IndustryDamage[static_cast<size_t>(team)]));
  };
  t += "Axis industrial capacity: " + capacity(Teams::AXIS) + breakdown(Teams::AXIS) +
       "\nAllied industrial capacity: " + capacity(Teams::ALLIED) + breakdown(Teams::ALLIED) + "\n";

  t += "\nNew units available:\n";
  // The catalogues can have empty slots, so the pointer is tested before the date is read.
  for (const AircraftType* a : AircraftDictionary::AcType)
    if (a && Utilities::DateIntInLastTurn(a->IntroDate, Game->date, Game->DisplayTimeIncrement))
      t += a->Name + " (" + Nations::GetName(a->Nationality) + ")\n";
  for (const WarshipType* s : ShipDictionary::ShType)
    if (s && Utilities::DateIntInLastTurn(s->IntroDate, Game->date, Game->DisplayTimeIncrement))
      t += s->Name + " " + WarshipType::ClassString(s->Class) + " (" +
           Nations::GetName(s->Nationality) + ")\n";
  t += "\n";

  // The arrivals in three passes: divisions, squadrons, task forces.
  struct Arrival {
    int kind, index, team;
  };
  std::vector<Arrival> arrivals;
  // The kind is the outer loop, so the list is sorted by kind first and by location only within a
  // kind. An arrival keeps just an index and a side; the unit itself is looked up when its line is
  // written.
  for (int kind = 0; kind < 3; kind++)
    for (const auto& r : Game->LocationReinforcementAAR) {
      if (!r) continue;
      if (kind == 0)
        for (const auto& d : r->InvolvedDivision) arrivals.push_back({0, d->Index, d->Team});
      if (kind == 1)
        for (const auto& s : r->InvolvedSquadron) arrivals.push_back({1, s->Index, s->Team});
      if (kind == 2)
        for (const auto& f : r->InvolvedTaskForce) arrivals.push_back({2, f->Index, f->Team});
    }
  // Returns -1 for an index past the table's end or an empty slot. A negative index is not tested
  // here, and neither is UnitMan, so the callers check both before they ask.
  auto nationality = [&](const Arrival& a) -> int {
    const Unit* u = nullptr;
    if (a.kind == 0 && a.index < static_cast<int>(UnitMan->dvn.size()))
      u = UnitMan->dvn[static_cast<size_t>(a.index)];
    if (a.kind == 1 && a.index < static_cast<int>(UnitMan->sqn.size()))
      u = UnitMan->sqn[static_cast<size_t>(a.index)];
    if (a.kind == 2 && a.index < static_cast<int>(UnitMan->tf.size()))
      u = UnitMan->tf[static_cast<size_t>(a.index)];
    return u ? u->Nationality : -1;
  };
  const int nation = GameLogic::PlayerNation[0];
  // A player who commands a whole side gets one list without a split by nation. With more than one
  // player it holds the arrivals of both sides, otherwise only those of Team.
  if (GameLogic::PlayerCount >= 1 && nation == -1) {
    t += "New units:\n";
    for (const Arrival& a : arrivals)
      if (a.team == Team || GameLogic::PlayerCount > 1) t += UnitLine(a.kind, a.index);
  } else {
    // With a nation or coalition chosen the arrivals are split in two: the player's own first,
    // then those of partners on the same team.
    t += "New " + Nations::GetNationality(nation) + " units:\n";
    for (const Arrival& a : arrivals)
      if (UnitMan && a.index >= 0 && Utilities::NationInCoalition(nationality(a), nation))
        t += UnitLine(a.kind, a.index);
    t += "\nOther new units:\n";
    for (const Arrival& a : arrivals)
      if (UnitMan && a.index >= 0 && !Utilities::NationInCoalition(nationality(a), nation) &&
          a.team == Team)
        t += UnitLine(a.kind, a.index);
  }

  t += "\n\nReinforcements:\n";
  // Locations and reports are paired by index, so the shorter list sets the limit.
  const size_t count = std::min(LocMan->location.size(), Game->LocationReinforcementAAR.size());
  for (size_t i = 0; i < count; i++) {
    const Location* l = LocMan->location[i];
    // A single player sees only the locations of the own side, so the enemy's reinforcements are
    // not given away; with two players both sides are listed.
    if (l->Team != Team && GameLogic::PlayerCount < 2) continue;
    const AAR* r = Game->LocationReinforcementAAR[i].get();
    if (!r || !r->Interesting) continue;
    t += l->Name + ":\n" + r->TeamLosses(Teams::ALLIED) + r->TeamLosses(Teams::AXIS) + "\n\n";
  }
  t += Game->UpgradeString;
  if (AARText) AARText->text = TextFormat::PlainInMarkup(t);  // names, shown as written
  ScrollReviewToTop();
}

void UIManager::ShowIntelligence() {
  // When no intelligence turn is due the page is left out and the next turn opens straight away.
  if (!Game || !Flow.IntelligenceTurnDue()) {
    NewTurn(false, false);
    return;
  }
  ReviewIndex = REVIEW_INTELLIGENCE;
  Hide(ReplayButton);
  Hide(LogButton);
  // The flow opens the intelligence turn before the game is asked for its text. If there is no
  // text, the page shows an empty line.
  Flow.OpenIntelligenceTurn();
  if (SelectedText) SelectedText->text = "Intelligence";
  if (AARText)
    AARText->text = TextFormat::PlainInMarkup(Game->GetIntelligenceString().value_or("") + "\n");
  ScrollReviewToTop();
}

void UIManager::ScrollReviewToTop() {
  if (!AARObject) return;
  // Position 1 is the top, so a new page starts at its first line even if the last one was
  // scrolled down.
  if (auto* scroll = AARObject->GetComponent<ScrollView>())
    scroll->SetVerticalNormalizedPosition(1);
}

// --- alerts, popups, windows ---

void UIManager::PostAlert(const std::string& Message) {
  // Keep the screen state's record (the headless runner and the tests read it) in step.
  GameScreen::PostAlert(Message);
  ShowAlert(Message);
}

// Marks all alerts so far as seen, so AlertStep does not show this one again on the next frame.
// For that reason PostAlert adds to the record before it calls here: the other way round the count
// would be one short and the alert would start afresh.
void UIManager::ShowAlert(const std::string& Message) {
  alertsSeen_ = Alerts.size();
  Show(ObjectOf(AlertText));
  if (AlertText) AlertText->text = Message;
  AlertTransparency = ALERT_SECONDS;
}

void UIManager::ShowInfo(Unit* u) {
  if (!u) return;
  const bool own = u->Team == Team;
  // The other side's unit needs an intelligence level above 50 at its location, so exactly 50 is
  // refused. A unit without a location counts as unknown.
  const bool known = u->Location && u->Location->IntelLevel[static_cast<size_t>(Team)] > 50;
  if (own || known) {
    Show(InfoWindowObject);
    // Update copies this flag to the camera on each frame. Every method that opens a window over
    // the map needs a counterpart that sets it again, or the map stays fixed after the window
    // closes.
    MapCameraControlEnabled = false;
    if (InfoWindow) InfoWindow->SetUnit(u);
  } else {
    PostAlert("Not enough intel to show details about this unit");
  }
}

void UIManager::HideInfo() {
  Hide(InfoWindowObject);
  MapCameraControlEnabled = true;
}

void UIManager::ShowStats() {
  Show(StatsWindowObject);
  MapCameraControlEnabled = false;
  // The window opens on this page each time, whichever page was showing when it was closed, and so
  // its text is rebuilt.
  if (StatsWindow) StatsWindow->ShowIntelligence();
}

void UIManager::HideStats() {
  Hide(StatsWindowObject);
  MapCameraControlEnabled = true;
}

void UIManager::ShowLog() {
  // Only a location page has a battle log; the reinforcement and intelligence pages have
  // negative review indices that must never index the reports.
  if (mode != MODE_REVIEW || !Game || !LocMan || ReviewIndex < 0 ||
      ReviewIndex >= static_cast<int>(LocMan->location.size()) ||
      ReviewIndex >= static_cast<int>(Game->LocationAAR.size()))
    return;
  Show(LogWindowObject);
  if (LogWindow) {
    LogWindow->SetLog(LocMan->location[static_cast<size_t>(ReviewIndex)]->Name,
                      Game->LocationAAR[static_cast<size_t>(ReviewIndex)]->GetLog());
    LogWindow->ResetPosition();
  }
  MapCameraControlEnabled = false;
}

void UIManager::HideLog() {
  if (LogWindow) LogWindow->SetLog("", "");
  Hide(LogWindowObject);
  MapCameraControlEnabled = true;
}

void UIManager::UpdateUnitIcons() { RefreshMapMarkers(*this); }

// The base class places the screen's own camera record; the scene's camera, if there is one, is
// then fitted to the same places.
void UIManager::PlaceMapCamera(const LocationManager& places) {
  GameScreen::PlaceMapCamera(places);
  if (MapCameraControl) FitMapCamera(*MapCameraControl, places);
}

// --- windows, tutorial and shortcuts ---

void UIManager::CreateWindows(const Layout& layout) {
  auto need = [&](const char* name) -> SceneObject* {
    SceneObject* o = layout.FindObject(name);
    if (!o) missing_.push_back(name);
    return o;
  };
  auto bind = [&](const char* name, std::function<void()> f) {
    if (Button* b = layout.Find<Button>(name)) b->onClick.AddListener(std::move(f));
  };
  if (InfoWindowObject) {
    InfoWindow = InfoWindowObject->GetComponent<InfoWindowManager>();
    if (!InfoWindow) InfoWindow = InfoWindowObject->AddComponent<InfoWindowManager>();
    InfoWindowManager& w = *InfoWindow;
    w.scene = links_.scene;
    w.uman = links_.units;
    w.game = links_.game;
    w.ui = this;
    w.TaskForceInfoItemParent = need("TaskForceInfoItemParent");
    w.SquadronInfoItemParent = need("SquadronInfoItemParent");
    w.DivisionInfoItemParent = need("DivisionInfoItemParent");
    w.ShipItemTemplate = need("ShipItemTemplate");
    // Looks among the panel's own children before searching the whole layout, so the label inside
    // the panel wins over another of the same name elsewhere.
    auto labelIn = [&](SceneObject* parent, const char* name) -> Label* {
      SceneObject* o = parent ? parent->FindChild(name) : nullptr;
      if (!o) o = layout.FindObject(name);
      if (!o) missing_.push_back(name);
      return o ? o->GetComponent<Label>() : nullptr;
    };
    w.TaskForceText = labelIn(w.TaskForceInfoItemParent, "TaskForceText");
    w.SquadronText = labelIn(w.SquadronInfoItemParent, "SquadronText");
    w.DivisionText = labelIn(w.DivisionInfoItemParent, "DivisionText");
    w.DivisionText2 = labelIn(w.DivisionInfoItemParent, "DivisionText2");
    auto image = [&](const char* name) -> Image* {
      SceneObject* o = need(name);
      return o ? o->GetComponent<Image>() : nullptr;
    };
    w.DivisionImageParent = image("DivisionImageParent");
    w.SquadronImageParent = image("SquadronImageParent");
    w.DivisionTankImageParent = image("DivisionTankImageParent");
    if (need("InfoScroller")) w.Scroller = layout.Find<ScrollView>("InfoScroller");
    if (need("UnitNameField")) w.UnitNameField = layout.Find<TextField>("UnitNameField");
    if (w.UnitNameField) {
      // The name starts locked. The rename button goes through ToggleNameFieldInteractable, and
      // the end of an edit calls SetUnitName.
      w.UnitNameField->readOnly = true;
      w.UnitNameField->onEndEdit.AddListener([this](const std::string&) {
        if (InfoWindow) InfoWindow->SetUnitName();
      });
    }
    bind("RenameButton", [this] {
      if (InfoWindow) InfoWindow->ToggleNameFieldInteractable();
    });
  }
  if (StatsWindowObject) {
    StatsWindow = StatsWindowObject->GetComponent<StatisticsWindowManager>();
    if (!StatsWindow) StatsWindow = StatsWindowObject->AddComponent<StatisticsWindowManager>();
    StatisticsWindowManager& w = *StatsWindow;
    w.Game = links_.game;
    w.ui = this;
    w.uman = links_.units;
    w.lman = links_.locations;
    auto text = [&](const char* name) -> Label* {
      SceneObject* o = need(name);
      return o ? o->GetComponent<Label>() : nullptr;
    };
    w.HeadingText = text("StatsHeadingText");
    w.BodyText = text("StatsBodyText");
    w.EncyclopediaObject = need("EncyclopediaObject");
    if (SceneObject* o = need("EncyclopediaImage")) w.EncyclopediaImage = o->GetComponent<Image>();
    w.EncyclopediaText = text("EncyclopediaText");
    w.AICommsObject = need("AICommsObject");
    w.AICommsText = text("AICommsText");
    w.DeactivateAll();
    // These handlers use StatsWindow without a test because they are bound only when the window
    // exists.
    bind("StatsIntelligenceButton", [this] { StatsWindow->ShowIntelligence(); });
    bind("StatsStatisticsButton", [this] { StatsWindow->ShowStatistics(); });
    bind("StatsDiplomacyButton", [this] { StatsWindow->ShowDiplomacy(); });
    bind("StatsEncyclopediaButton", [this] { StatsWindow->ShowEncyclopedia(); });
    bind("EncyclopediaAircraftButton", [this] {
      StatsWindow->SetEncyclopediaMode(StatisticsWindowManager::ENCYCLOPEDIA_AIRCRAFT);
    });
    bind("EncyclopediaShipsButton",
         [this] { StatsWindow->SetEncyclopediaMode(StatisticsWindowManager::ENCYCLOPEDIA_SHIPS); });
    bind("EncyclopediaTanksButton",
         [this] { StatsWindow->SetEncyclopediaMode(StatisticsWindowManager::ENCYCLOPEDIA_TANKS); });
    bind("EncyclopediaNextButton", [this] { StatsWindow->EncyclopediaNext(); });
    bind("EncyclopediaPreviousButton", [this] { StatsWindow->EncyclopediaPrevious(); });
  }
  CreateShortcuts();
  // The tutorial's boxes; the turn engine shows their canvas only for the tutorial campaign.
  if (SceneObject* canvas = need("TutorialCanvas")) {
    if (Game) Game->TutorialCanvas = canvas;
    canvas->SetActive(false);
    Tutorial = canvas->GetComponent<LiveTutorialManager>();
    if (!Tutorial) Tutorial = canvas->AddComponent<LiveTutorialManager>();
    Tutorial->Bind(this, canvas);
    // Each box may carry a next button of its own; a box without one is passed over and can still
    // advance through Step.
    for (SceneObject* box : Tutorial->TutorialBox)
      if (SceneObject* next = box->FindDescendant("TutorialNextButton"))
        if (Button* b = next->GetComponent<Button>())
          b->onClick.AddListener([this] { Tutorial->ShowNextTutorialBox(); });
  }
}

void UIManager::CreateShortcuts() {
  if (SceneObject* self = Owner()) {
    Hotkeys = self->GetComponent<HotkeyLinker>();
    if (!Hotkeys) Hotkeys = self->AddComponent<HotkeyLinker>();
    Hotkeys->Bind(this, DataRoot::Path("input/bindings.json"));
  }
  // Every list entry is a copy of its template, long-press detector included.
  for (SceneObject* t : {DivisionItem, SquadronItem, TaskForceItem}) {
    if (!t) continue;
    auto* hold = t->GetComponent<MouseHoldDetector>();
    if (!hold) hold = t->AddComponent<MouseHoldDetector>();
    // Set on the template because the detector's Clone copies its fields, so entries copied later
    // reach this screen too. An entry copied before this point would lack the pointer.
    hold->ui = this;
  }
}

// The order is a priority, since OpenModal returns the first active object: with the info window
// and the news popup both open, Escape closes the window first.
std::vector<SceneObject*> UIManager::ModalObjects() const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : {StatsWindowObject, InfoWindowObject, LogWindowObject, EndTurnConfirmation,
                         HotseatPopupObject, NewsPopupObject})
    if (o) out.push_back(o);
  return out;
}

// Asks whether the object is active together with its parents, so a popup inside a hidden canvas
// does not count as open.
SceneObject* UIManager::OpenModal() const {
  for (SceneObject* o : ModalObjects())
    if (o->ActiveInHierarchy()) return o;
  return nullptr;
}

// Needs a branch for every object in ModalObjects. One listed there but not handled here would be
// found open and nothing would close it, so Escape would have no effect until it was gone.
void UIManager::Back() {
  SceneObject* open = OpenModal();
  if (open == nullptr) {
    if (mode == MODE_ORDER) ModeCancel();
  } else if (open == StatsWindowObject) {
    HideStats();
  } else if (open == InfoWindowObject) {
    HideInfo();
  } else if (open == LogWindowObject) {
    HideLog();
  } else if (open == EndTurnConfirmation) {
    HideEndTurnConfirmation();
  } else if (open == HotseatPopupObject) {
    if (HotseatPopup) HotseatPopup->Hide();
  } else if (open == NewsPopupObject) {
    if (NewsPopup) NewsPopup->Hide();
  }
}

void UIManager::ShowObjectives() {
  // The overview is what the screen shows with no base selected; selecting a base closes it.
  SelectBase(nullptr);
}

void UIManager::RefreshAfterRename() {
  if (SelectedBase && mode != MODE_REVIEW) RefreshBase();
}

// --- end of windows, tutorial and shortcuts ---

// --- battle replay ---

void UIManager::SetupActionDisplay(Scene* scene, const Layout& layout) {
  // The replay object lives in the game scene, hidden until a battle is shown; its camera
  // draws over the map while it plays.
  AARActionDisplay = nullptr;
  // Both pointers are cleared first, so without a scene they stay null and the replay methods
  // treat the replay as absent.
  ReplayDirector = nullptr;
  if (!scene) return;
  ReplayDirector = ReplayScene::Build(*scene);
  AARActionDisplay = ReplayDirector->Owner();
  if (Button* skip = layout.Find<Button>("AARSkipButton"))
    skip->onClick.AddListener([this] {
      if (ReplayDirector) ReplayDirector->SkipActionDisplay();
    });
}

void UIManager::StartActionDisplay() {
  RequestedFrameRate = 30;
  if (!ReplayDirector || !Game || !LocMan || ReviewIndex < 0 ||
      ReviewIndex >= static_cast<int>(Game->LocationAAR.size()) ||
      ReviewIndex >= static_cast<int>(LocMan->location.size()))
    return;
  const AAR* report = Game->LocationAAR[static_cast<size_t>(ReviewIndex)].get();
  if (!report) return;
  Show(AARActionDisplay);
  // A replay still running is ended before the new battle's records replace its own.
  ReplayDirector->EndActionDisplay();
  // The replay keeps copies of the records: the reports go with the next end of turn.
  ReplayDirector->SetRecords(report->InvolvedSquadron, report->InvolvedTaskForce,
                             report->InvolvedDivision);
  ReplayDirector->Location = LocMan->location[static_cast<size_t>(ReviewIndex)];
  ReplayDirector->Temperature = report->Temperature;
  ReplayDirector->Weather = report->Weather;
  // The report names only the defender, so the attacker is worked out as the other side.
  ReplayDirector->AttackingTeam = Utilities::OtherTeam(report->DefendingTeam);
  ReplayDirector->DateInt = GameLogic::DateStatic;
  // Comes after the records, the place and the weather have been handed over, so that the replay
  // starts with the new battle's data.
  ReplayDirector->Play();
  if (ActionDisplayTitle) ActionDisplayTitle->text = ReplayDirector->Location->Name;
}

void UIManager::ReplayStep() {
  // The replay runs while its timer is above 0: the game's interface gives way to it and
  // the skip control; a skip or the last scene's end brings the interface back.
  const float timer = ReplayDirector ? ReplayDirector->Timer : 0;
  // The early return keeps the lines below from bringing the interface back while the battle
  // plays.
  if (timer > 0) {
    Hide(UICanvas);
    Show(AARSkipButton);
    Show(ObjectOf(ActionDisplayTitle));
    return;
  }
  // Runs on every frame without a replay, so a canvas hidden for any other reason is switched on
  // again here.
  if (UICanvas && !UICanvas->ActiveSelf()) Show(UICanvas);
  if (AARActionDisplay && AARActionDisplay->ActiveSelf()) Hide(AARActionDisplay);
  Hide(AARSkipButton);
  Hide(ObjectOf(ActionDisplayTitle));
}

// --- end of battle replay ---

}  // namespace ironstrait

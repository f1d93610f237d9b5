#pragma once
// The turn engine's controller on the game screen: the state of the game in progress
// (date, turn lengths, the order table, this turn's reports, industry, casualty totals,
// intelligence lines, the victory state, the links to the other controllers) and the turn
// cycle. The game-start settings and the game-wide values the model reads are its bases
// (world/game_settings.h).
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/order.h"
#include "engine/save_fault.h"
#include "platform/background_writer.h"
#include "platform/calendar.h"
#include "platform/scene.h"
#include "world/game_settings.h"
#include "world/nations.h"

namespace ironstrait {

class AAR;
class ComputerPlayer;
class Division;
class DivisionType;
class ScreenPort;
class Location;
class Squadron;
class LocationManager;
class Ship;
class TaskForce;
class Unit;
class UnitManager;
struct LoadResult;
struct VictoryCondition;

// Whether a campaign could be set up, and why not.
struct CampaignSetupResult {
  bool Ok = false;
  std::string Error;  // empty when Ok
  // Lines of the order of battle that were skipped: the game starts without those forces,
  // and the player is shown these.
  std::vector<std::string> ScenarioErrors;
};

class GameLogic : public GameInProgress {
 public:
  // Fields in declaration order.
  static constexpr int MAX_ORDERS = 8000;
  static constexpr int INTEL_LINE_COUNT = 10;
  static constexpr int NUCLEAR_STRIKES_PER_MONTH = 2;
  static constexpr int NUCLEAR_START_DATE = 548;  // August 1945
  static constexpr float MAX_SUPPLY = 2000.0f;
  int month = 10;
  int year = 1941;
  Date date;
  bool isCustomMission = false;
  int TimeIncrement = 2;         // days of fighting and production per turn
  int DisplayTimeIncrement = 2;  // days the calendar moves per turn
  bool AIEnabled = true;
  bool AIGo = false;
  // The order table; nullptr is a free slot. Written only by AddOrder, DeleteOrder and
  // ClearOrders.
  std::vector<Order*> order;
  ScreenPort* ui = nullptr;
  ComputerPlayer* ai = nullptr;
  bool FriendlyAI = false;
  ComputerPlayer* fai = nullptr;
  bool FullIntel = false;
  // This turn's report per location, by registry position.
  std::vector<std::unique_ptr<AAR>> LocationAAR;
  std::array<std::string, INTEL_LINE_COUNT> IntelLines;
  std::vector<std::unique_ptr<AAR>> LocationReinforcementAAR;
  std::string UpgradeString;
  std::array<int, 2> IndustryScore{0, 240};
  std::array<int, 2> SavedIndustryPoints{0, 0};
  std::array<int, 2> IndustryDamage{0, 0};
  std::array<int, 2> IndustryDamageTotal{0, 0};
  bool DynamicIndustry = false;
  int victor = -1;  // -1 nobody yet, -2 playing on after a victory
  std::array<int, 2> TotalCasualties{0, 0};
  std::array<int, 2> GroundCasualties{0, 0};
  std::array<int, 2> TankCasualties{0, 0};
  std::array<int, 2> AircrewCasualties{0, 0};
  std::array<int, 2> AircraftCasualties{0, 0};
  std::array<int, 2> SailorCasualties{0, 0};
  std::array<int, 2> ShipCasualties{0, 0};
  std::array<int, 2> PoWCasualties{0, 0};
  std::vector<std::vector<int>> ForcesPresent;
  std::array<int, 2> NuclearWeaponsUsed{0, 0};
  static inline const std::array<std::string, 6> CriticalCities{"Tokyo",  "Osaka",     "Nagasaki",
                                                                "Sendai", "Hiroshima", "Aomori"};
  SceneObject* TutorialCanvas = nullptr;
  bool CampaignsCleared = false;
  std::string MissionName;
  std::array<bool, Nations::NATION_COUNT> DiplomaticRequestsMade{};
  int TurnNumber = 0;

  // Where the campaign maps are read from, by key: maps/ in the data folder
  // (platform/data_root.h) once ResetStatics has run.
  static inline std::string MapFolder = "data/maps";
  // The scene that holds the campaign objects (one per key, under CampaignParent), made
  // when a campaign is first set up.
  Scene* scene = nullptr;
  SceneObject* CampaignParent = nullptr;

  // Builds the campaign's historical forces into the registry's start lists when a new
  // campaign is set up (the order-of-battle builder of the campaigns layer, wired in by the
  // game session); unset, a campaign starts with none of its own.
  std::function<void(UnitManager&, bool ReinforcementsOnly)> CampaignUnitSetup;

  // Called with the name of every step of StartTurn and EndTurn as it begins, so the
  // order of the steps can be followed.
  std::function<void(std::string_view)> Trace;

  GameLogic();
  ~GameLogic();
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  // --- the turn cycle ---
  void Update();
  void StartTurn(bool SkipAI, bool SkipFAI);
  void EndTurn();

  // --- the calendar ---
  void AdvanceTime();
  int CalculateDateInt(int offset) const;
  int GetDateInt(int offset) const { return CalculateDateInt(offset); }
  int GetDateInt() const { return DateStatic; }
  // True when startDate < targetDate <= endDate.
  static bool DateInWindow(int targetDate, int startDate, int endDate);
  int GetLocationIndex(const Location* l) const;

  // --- campaign and sandbox set-up ---
  // An unknown key or a map that does not load leaves the game as it was and says why.
  CampaignSetupResult SetCampaign(const std::string& CampaignName,
                                  const std::vector<std::string>* LocationsInCampaign);
  // The sandbox's dates, industry, ownership, nations, infrastructure and diplomacy.
  void SetupSandbox();
  void UpdateWeather();
  void ClearOtherCampaigns();

  // --- orders ---
  AddOrderResult AddOrder(Unit* u, Location* b, int type);
  void DeleteOrder(Order* o);
  void ClearOrders();
  // Occupied slots of the order table.
  int OrderTableCount() const { return static_cast<int>(slotOf_.size()); }

  // --- intelligence ---
  void SetFullIntel();

  // --- the phases of the turn, each filled by its own part of the engine ---
  void ResolveAir();
  void ResolveSea();
  void ResolveLand();
  void RemoveEmptyUnits();
  void AddReinforcements();
  void UpdateDiplomacy();
  void CheckVictoryConditions();
  void GenerateIntelligence();
  // The end of turn's save: the game's state is copied into its record here; the text, the
  // checks the loader would make and the write to the slot run on the writer's thread, which
  // reads only that record. A refused or failed save keeps the slot's previous file. What
  // became of it is this game's own, kept until taken (TakeSaveOutcomes or FinishSaves); a
  // failure is written to the log, with its path, as soon as it is known.
  void SaveGame();
  // What became of one save: written to its slot, or not and why.
  struct SaveOutcome {
    bool Ok = false;
    std::string Error;  // empty when Ok; the whole story, the path included, for the log
    SaveFault Fault = SaveFault::None;
    // What the player is told of it: "Game saved.", or that the game was not saved and why,
    // in one line with no path.
    std::string Alert() const;
    bool operator==(const SaveOutcome&) const = default;
  };
  // Saves made and not yet taken, finished or still being written.
  bool SaveUntold() const { return pendingSave_ != nullptr || !saveOutcomes_.empty(); }
  // The outcomes of the finished saves not taken yet, oldest first; with `wait`, the save
  // still being written is waited for first. Without it nothing waits for the disk, so a
  // frame may ask every time.
  std::vector<SaveOutcome> TakeSaveOutcomes(bool wait);
  // Waits for the save still being written and takes every outcome, telling of the saves
  // that failed as alerts (the log has had them as each was settled); nothing is left for
  // later. The failed ones are given back, for a caller with no screen to tell them on.
  std::vector<SaveOutcome> FinishSaves();
  // Loads the saved game or mission at LoadFile in place of a new campaign; a file that
  // cannot be read or is refused leaves the game as it was and says why.
  LoadResult LoadEncodedFile();
  void UpdateSupplyLines(bool DrainDivisions);

  // --- between turns: industry, ownership, diplomacy, guerrillas and the intelligence report ---
  void CalculateIndustryScores();
  void UpdateBaseOwnership();
  // False when the nation already stands at that level (or is no nation).
  bool SetDiplomacyLevel(int nation, int level);
  void RequestAllyToJoin(int Requestor, int Ally, const std::string& Request,
                         const std::string& AIAction);
  void RunHistoricalEvents();
  // The division type of a guerrilla unit of nation n; null for no nation.
  const DivisionType* GetPartisanUnit(int n) const;
  // 1 for a new line, 0 for a line already in the report (or a full report).
  int AddIntelLine(const std::string& l);
  std::string GetRandomIntelSource() const;
  // The intelligence page's text; none outside a single-player game against the computer.
  std::optional<std::string> GetIntelligenceString() const;

  // --- losses and involvement, kept with ground combat and the after-action report ---
  // Takes men, tanks and guns from the division and adds them to the casualty totals; inf
  // counts the prisoners among the men lost. Nothing is clamped; a null division is ignored.
  void AddGroundLosses(Division* dvn, int inf, int armour, int guns, int PoWs);
  // A division of nation n in any slot (at sea too), or a land location of its nationality.
  bool IsNationInvolved(int n) const;

  // --- air combat and air losses, kept with the air phase ---
  // One engagement in the air; {attacker's losses, defender's losses}. Strength is left to
  // the caller; an absent or grounded squadron gives {0, 0}.
  std::array<int, 2> AirCombat(Squadron* Attacker, int AttackerStrength, float AttackerHandicap,
                               float AttackerRetreatThreshold, Squadron* Defender,
                               int DefenderStrength, float DefenderHandicap,
                               float DefenderRetreatThreshold, float DefenderEscapeChance,
                               int AARcat);
  // Takes up to the squadron's strength in aircraft and adds aircraft and crews to the totals.
  void AddAirLosses(Squadron* sqn, int losses);

  // --- sea losses and minefields, kept with the sea phase ---
  // The casualty totals of one ship of tf sunk; a null task force is ignored.
  void AddSeaLoss(TaskForce* tf, Ship* ship);
  // The minefield run of a task force that has just arrived where it stands.
  void SimulateMineHits(TaskForce* t);
  // The minefield run of the troopships carrying d at l.
  void SimulateLandUnitMineHits(Division* d, Location* l);

  // The run's own: where the maps are read from. The bases reset their own fields.
  static void ResetStatics();

 private:
  void TraceStep(std::string_view step) const {
    if (Trace) Trace(step);
  }
  void ResetIntelligenceAndMines();
  void RemoveMidgetSubmarines();
  AddOrderResult CheckOrder(Unit* u, Location* b, int type);
  void RecordOrder(Unit* u, Location* b, int type);
  void RetireOrder(int slot);

  // Each recorded order lives here until the start of the turn after its deletion, so a
  // caller may still read a deleted order's unit, target and code.
  std::vector<std::unique_ptr<Order>> owned_;
  std::vector<std::unique_ptr<Order>> retired_;
  // The index behind the table: the slot of every recorded order and of every unit's
  // order, the free slots lowest first, and the nuclear strikes standing.
  std::unordered_map<const Order*, int> slotOf_;
  std::unordered_map<const Unit*, int> unitSlot_;
  std::set<int> freeSlots_;
  int nuclearStrikes_ = 0;
  // The scene made for the campaign objects when the game was given none.
  std::unique_ptr<Scene> ownScene_;
  // The save the writer's thread still works on (or has finished, untaken), its slot file,
  // and the outcomes of the saves finished and not taken.
  std::shared_ptr<const BackgroundWriter::Outcome> pendingSave_;
  std::string pendingSavePath_;
  // Why the writer refused the pending save's text, set by the writer's thread.
  std::shared_ptr<std::atomic<SaveFault>> pendingRefusal_;
  std::vector<SaveOutcome> saveOutcomes_;
  void SettlePendingSave(bool wait);
};

}  // namespace ironstrait

#include "soak.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ai/ai.h"
#include "ai/ai_order_audit.h"
#include "campaign_key.h"
#include "engine/save_file.h"
#include "harness/child_check.h"
#include "harness/game_digest.h"
#include "harness/invariants.h"
#include "harness/json_difference.h"
#include "harness/random_orders.h"
#include "parse_number.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/nations.h"
#include "world/order.h"
#include "world/teams.h"
#include "world/unit.h"

namespace ironstrait {

namespace {

constexpr int EXIT_FAILED_CHECK = 1;
constexpr int EXIT_USAGE = 2;
constexpr const char* USAGE =
    "usage: ironstrait-sim (--campaign KEY [--sandbox] | --load FILE) --turns N --seed S "
    "[--data DIR] [--orders random|ai] [--check] [--save-every K] [--timing]";
// Both saves of a round trip carry this as their modification time, so the clock cannot make
// them differ.
const Date SAVE_STAMP = Date::Make(2000, 1, 1);

struct SoakOptions {
  std::optional<std::string> campaign, data;
  std::optional<std::string> load;  // a saved game or mission to start from
  std::optional<int> turns;
  std::optional<uint64_t> seed;
  bool randomOrders = false;
  bool computerOrders = false;
  bool check = false;
  bool timing = false;
  bool sandbox = false;
  int saveEvery = 0;  // 0: never
};

bool Asks(int argc, const char* const* argv) {
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg == "--orders" || arg == "--check" || arg == "--save-every" || arg == "--timing")
      return true;
  }
  return false;
}

// Nullopt and a message in `error` for arguments that do not make a run.
std::optional<SoakOptions> Parse(int argc, const char* const* argv, std::string& error) {
  SoakOptions o;
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg == "--check" || arg == "--sandbox") {
      (arg == "--check" ? o.check : o.sandbox) = true;
      continue;
    }
    if (arg == "--timing") {
      o.timing = true;
      continue;
    }
    if (arg != "--campaign" && arg != "--turns" && arg != "--seed" && arg != "--data" &&
        arg != "--orders" && arg != "--save-every" && arg != "--load") {
      error = "unknown argument \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    if (arg == "--campaign") {
      o.campaign = std::string(value);
    } else if (arg == "--load") {
      o.load = std::string(value);
    } else if (arg == "--data") {
      // An empty folder would fall back to the player's own saves.
      if (value.empty()) {
        error = "--data needs a folder";
        return std::nullopt;
      }
      o.data = std::string(value);
    } else if (arg == "--orders") {
      if (value != "random" && value != "ai") {
        error = "--orders takes \"random\" or \"ai\"";
        return std::nullopt;
      }
      o.randomOrders = value == "random";
      o.computerOrders = value == "ai";
    } else if (arg == "--save-every") {
      const std::optional<int> k = Number<int>(value);
      if (!k || *k < 1) {
        error = "--save-every must be a whole number of 1 or more";
        return std::nullopt;
      }
      o.saveEvery = *k;
    } else if (arg == "--turns") {
      o.turns = Number<int>(value);
      if (!o.turns || *o.turns < 0) {
        error = "--turns must be a whole number of 0 or more";
        return std::nullopt;
      }
    } else {
      o.seed = Number<uint64_t>(value);
      if (!o.seed) {
        error = "--seed must be a whole number of 0 or more";
        return std::nullopt;
      }
    }
  }
  // A saved game names the nation its human player commands, and a game of computer players
  // has none, so it cannot be saved and loaded.
  if (o.computerOrders && o.saveEvery > 0) {
    error = "--save-every needs a human player; --orders ai has none";
    return std::nullopt;
  }
  if (o.timing && !o.computerOrders) {
    error = "--timing times the computer players; it needs --orders ai";
    return std::nullopt;
  }
  if (o.load && (o.campaign || o.sandbox)) {
    error = "--load starts from its file's campaign: it takes no --campaign or --sandbox";
    return std::nullopt;
  }
  if ((!o.campaign && !o.load) || !o.turns || !o.seed) {
    error = "--campaign (or --load), --turns and --seed are needed";
    return std::nullopt;
  }
  if (o.campaign) error = CampaignKeyProblem(*o.campaign, o.sandbox);
  if (!error.empty()) return std::nullopt;
  return o;
}

// What a run needs of the program's settings, at its start and again in a fresh game.
void PrepareProgram(LocalisationManager& texts, const SoakOptions& o) {
  ResetAllStatics();
  texts.SetLanguage();
  // The game screen switches the diagnostic log off when it comes up.
  Log::Enabled = false;
  if (o.data) Files::SetDataFolder(*o.data);
}

// What each computer player gave in the turn's planning run, and how long it took.
struct ComputerTurn {
  const AI* axis = nullptr;
  const AI* allied = nullptr;
  bool timing = false;
};

void PrintLine(std::FILE* out, const GameLogic& game, const RandomOrderTally* orders,
               const ComputerTurn* computer = nullptr) {
  const auto sides = TallySides(game);
  std::fprintf(out, "turn=%d date=%s", game.TurnNumber, game.date.ToIsoString().c_str());
  const char* names[2] = {"axis", "allied"};
  for (size_t t = 0; t < 2; t++) {
    const SideTally& s = sides[t];
    std::fprintf(out, " %s.dvn=%d %s.sqn=%d %s.tf=%d %s.ships=%d %s.bases=%d", names[t], s.dvn,
                 names[t], s.sqn, names[t], s.tf, names[t], s.ships, names[t], s.bases);
  }
  if (orders) std::fprintf(out, " orders=%d/%d", orders->Accepted, orders->Given);
  if (computer) {
    const AI* players[2] = {computer->axis, computer->allied};
    for (size_t t = 0; t < 2; t++)
      std::fprintf(out, " %s.orders=%d/%d", names[t], players[t]->LastRunOrders.Accepted,
                   players[t]->LastRunOrders.Given);
    if (computer->timing)
      for (size_t t = 0; t < 2; t++)
        std::fprintf(out, " %s.ms=%.2f", names[t], players[t]->LastRunOrders.Milliseconds);
  }
  std::fprintf(out, "\n");
}

std::vector<std::string> RecheckComputerOrders(GameSession& game, std::FILE* out);

// The invariant check at every step: the first broken state is kept with where it was found.
class Checkpoints {
 public:
  bool enabled = false;
  int turn = 0;

  void At(const GameLogic& game, const std::string& where) {
    if (!enabled || failed()) return;
    std::vector<std::string> broken = Invariants::Check(game);
    if (broken.empty()) return;
    where_ = "turn " + std::to_string(turn) + ", " + where;
    broken_ = std::move(broken);
  }
  // The computer players' orders of the turn just opened.
  void Orders(GameSession& game, const std::string& where, std::FILE* out) {
    if (!enabled || failed()) return;
    std::vector<std::string> broken = AuditComputerOrders(game.game, {&game.ai, &game.fai});
    if (broken.empty()) broken = RecheckComputerOrders(game, out);
    if (broken.empty()) return;
    where_ = "turn " + std::to_string(turn) + ", " + where;
    broken_ = std::move(broken);
  }
  void Step(const GameLogic& game, std::string_view next) {
    At(game, "after " + last_);
    last_ = std::string(next);
  }
  void Begin(std::string name) { last_ = std::move(name); }
  bool failed() const { return !broken_.empty(); }
  void Print(std::FILE* err) const {
    std::fprintf(err, "ironstrait-sim: invariants broken at %s:\n", where_.c_str());
    for (const std::string& line : broken_) std::fprintf(err, "  %s\n", line.c_str());
  }

 private:
  std::string last_ = "set-up";
  std::string where_;
  std::vector<std::string> broken_;
};

// In a child process (RunInChild), so the running game, its statics and its random sequence
// stay as they are: the game is saved, the text loaded into a fresh game and saved again. ""
// when the two texts agree, else what went wrong.
std::string RoundTrip(GameSession& running, const SoakOptions& o) {
  const std::string first = SaveFileToText(BuildSaveFile(running.game, SAVE_STAMP));
  LocalisationManager texts;
  PrepareProgram(texts, o);
  GameSession fresh;
  const LoadResult loaded = fresh.StartSaveText(first);
  if (!loaded.Ok) return "the saved game does not load: " + loaded.Error;
  const std::string second = SaveFileToText(BuildSaveFile(fresh.game, SAVE_STAMP));
  if (second == first) return "";
  const JsonParseResult a = ParseJson(first);
  const JsonParseResult b = ParseJson(second);
  const std::string key =
      a.Ok && b.Ok ? FirstDifferingKey(a.Value, b.Value) : std::string("(text)");
  return "save, load and save differ at " + (key.empty() ? "(text)" : key);
}

// "" when the round trip holds, else why not.
std::string SaveRoundTrip(GameSession& game, const SoakOptions& o, std::FILE* out) {
  const ChildCheckResult r =
      RunInChild("the save check", out, [&game, &o] { return RoundTrip(game, o); });
  return r.Text;
}

// In a child process (RunInChild), so the running game stays as it is: every order the
// computer players left in the table is taken out and given again, in the sequence it was
// first accepted; each must be accepted once more. The refused ones, one line each.
std::string Regive(GameSession& running) {
  struct Given {
    Unit* unit;
    Location* target;
    int type;
  };
  GameLogic& game = running.game;
  // A player that did not plan this turn (the friendly computer once a side has won) still
  // holds last turn's list, whose orders are gone: only orders in the table are looked at.
  std::unordered_set<const Order*> inTable;
  for (const Order* o : game.order)
    if (o) inTable.insert(o);
  std::vector<Given> orders;
  std::unordered_set<const Order*> seen;
  for (const AI* player : {&running.ai, &running.fai})
    for (const Order* o : player->LastRunOrders.Sequence)
      if (inTable.count(o) && o->Unit && o->Unit->Order == o && seen.insert(o).second)
        orders.push_back({o->Unit, o->Location, o->Type});
  for (const Given& g : orders) game.DeleteOrder(g.unit->Order);
  std::string verdict;
  for (const Given& g : orders) {
    const AddOrderResult r = game.AddOrder(g.unit, g.target, g.type);
    if (!r.Success)
      verdict += g.unit->Name + "'s order " + std::to_string(g.type) + " to " +
                 (g.target ? g.target->Name : std::string("nowhere")) +
                 " is refused when given again: " + r.Message + "\n";
  }
  return verdict;
}

// The refused orders of the second check, one per line; empty when every one is accepted.
std::vector<std::string> RecheckComputerOrders(GameSession& game, std::FILE* out) {
  const ChildCheckResult r = RunInChild("the second check of the computer's orders", out,
                                        [&game] { return Regive(game); });
  if (!r.Ran) return {r.Text};
  const std::string& text = r.Text;
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// One line per computer player after the game: the ground orders it gave, by the phase that
// gave them, then by order code.
void PrintGroundOrders(std::FILE* out, const AI& player) {
  std::fprintf(out, "%s.ground", player.team == Teams::AXIS ? "axis" : "allied");
  for (int k = 0; k < AI::GROUND_KIND_COUNT; k++)
    std::fprintf(out, " %s=%d", AI::GroundOrderKindName(k),
                 player.GroundOrdersByKind[static_cast<size_t>(k)]);
  std::fprintf(out, " | move=%d paradrop=%d seatransport=%d\n",
               player.GroundOrdersByCode[Order::ORDER_MOVE_GROUND],
               player.GroundOrdersByCode[Order::ORDER_PARADROP],
               player.GroundOrdersByCode[Order::ORDER_MOVE_SEATRANSPORT]);
}

int Run(const SoakOptions& o, std::FILE* out, std::FILE* err) {
  LocalisationManager texts;
  PrepareProgram(texts, o);
  Random::Seed(*o.seed);

  GameSession game;
  // Random orders play both sides with no computer planning under them; with computer orders
  // nobody is the human player: the opponent plays the Axis, the friendly computer the Allies.
  if (o.randomOrders) game.game.ai = game.game.fai = nullptr;
  if (o.computerOrders) {
    GameLogic::PlayerCount = 1;
    GameLogic::PlayerTeam = {Teams::ALLIED, -1};
    GameLogic::PlayerNation = {Nations::NONE, -1};
  }
  Checkpoints checks;
  checks.enabled = o.check;
  if (o.check) game.game.Trace = [&](std::string_view step) { checks.Step(game.game, step); };
  // A mission keeps the sides set above; a saved game brings its own.
  if (o.load) {
    const LoadResult loaded = game.StartFile(*o.load);
    if (!loaded.Ok) {
      std::fprintf(err, "ironstrait-sim: %s\n", loaded.Error.c_str());
      return EXIT_USAGE;
    }
  } else {
    const CampaignSetupResult setup =
        o.sandbox ? game.StartSandbox(*o.campaign) : game.StartCampaign(*o.campaign);
    if (!setup.Ok) {
      std::fprintf(err, "ironstrait-sim: %s\n", setup.Error.c_str());
      return EXIT_USAGE;
    }
    for (const std::string& error : setup.ScenarioErrors)
      std::fprintf(err, "ironstrait-sim: %s\n", error.c_str());
  }
  // The first frame opens the first turn; a computer's surprise turn follows below.
  game.scene.Step();
  checks.At(game.game, "after the first turn opened");
  if (o.computerOrders) checks.Orders(game, "after the first turn opened", out);
  if (checks.failed()) {
    checks.Print(err);
    return EXIT_FAILED_CHECK;
  }
  // The opening forces first, also when the computer's surprise turn follows at once.
  PrintLine(out, game.game, nullptr);
  const ComputerTurn computer{&game.ai, &game.fai, o.timing};
  // Turns in which a side with units gave no order at all.
  std::array<int, 2> idle{0, 0};
  // After each turn: a save it could not write ends the run; a victory is named once.
  bool won = game.game.victor >= 0;
  auto afterTurn = [&](int turn) -> std::optional<int> {
    // The soak has no frame to keep: it waits for each save, and tells a failed one whole.
    if (const std::vector<GameLogic::SaveOutcome> failed = game.game.FinishSaves();
        !failed.empty()) {
      std::fprintf(err, "ironstrait-sim: turn %d: The game could not be saved: %s\n", turn,
                   failed.front().Error.c_str());
      return EXIT_FAILED_CHECK;
    }
    if (!won && game.game.victor >= 0) {
      won = true;
      std::fprintf(out, "victor=%s turn=%d\n", game.game.victor == Teams::AXIS ? "axis" : "allied",
                   game.game.TurnNumber);
    }
    return std::nullopt;
  };
  checks.Begin("the computer's surprise turn");
  if (!game.AwaitingOrders()) {
    game.StepUntilOrders();
    checks.At(game.game, "after the computer's surprise turn");
    if (o.computerOrders) checks.Orders(game, "after the computer's surprise turn", out);
    if (checks.failed()) {
      checks.Print(err);
      return EXIT_FAILED_CHECK;
    }
    PrintLine(out, game.game, nullptr);
    if (const std::optional<int> code = afterTurn(0)) return *code;
  }
  for (int t = 1; t <= *o.turns; t++) {
    checks.turn = t;
    RandomOrderTally tally;
    if (o.randomOrders) {
      tally = RandomOrders::Give(game.game);
      checks.At(game.game, "after the random orders");
    }
    checks.Begin("the orders");
    game.PlayTurn();
    checks.At(game.game, "after the next turn opened");
    if (o.computerOrders) {
      checks.Orders(game, "after the computer's orders", out);
      tally = {game.ai.LastRunOrders.Given + game.fai.LastRunOrders.Given,
               game.ai.LastRunOrders.Accepted + game.fai.LastRunOrders.Accepted};
    }
    if (checks.failed()) {
      checks.Print(err);
      return EXIT_FAILED_CHECK;
    }
    PrintLine(out, game.game, o.randomOrders || o.computerOrders ? &tally : nullptr,
              o.computerOrders ? &computer : nullptr);
    if (o.computerOrders) {
      const auto sides = TallySides(game.game);
      const AI* players[2] = {&game.ai, &game.fai};
      for (size_t s = 0; s < 2; s++)
        if (players[s]->LastRunOrders.Accepted == 0 &&
            sides[s].dvn + sides[s].sqn + sides[s].tf > 0)
          idle[s]++;
    }
    if (const std::optional<int> code = afterTurn(t)) return *code;
    if (o.saveEvery > 0 && t % o.saveEvery == 0) {
      const std::string verdict = SaveRoundTrip(game, o, out);
      if (!verdict.empty()) {
        std::fprintf(err, "ironstrait-sim: turn %d: %s\n", t, verdict.c_str());
        return EXIT_FAILED_CHECK;
      }
    }
    // A game of computer players ends with its first victory.
    if (o.computerOrders && game.game.victor >= 0) break;
  }
  if (o.computerOrders) {
    for (const AI* player : {&game.ai, &game.fai}) PrintGroundOrders(out, *player);
    std::fprintf(out, "axis.idle=%d allied.idle=%d\n", idle[0], idle[1]);
    if (!won) std::fprintf(out, "victor=none\n");
  }
  std::fprintf(out, "digest=%s\n", DigestHex(GameDigest(game.game)).c_str());
  return 0;
}

}  // namespace

std::optional<int> RunSoakIfAsked(int argc, const char* const* argv, std::FILE* out,
                                  std::FILE* err) {
  if (!Asks(argc, argv)) return std::nullopt;
  std::string error;
  const std::optional<SoakOptions> options = Parse(argc, argv, error);
  if (!options) {
    std::fprintf(err, "ironstrait-sim: %s; %s\n", error.c_str(), USAGE);
    return EXIT_USAGE;
  }
  return Run(*options, out, err);
}

}  // namespace ironstrait

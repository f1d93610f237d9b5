#include "soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "campaign_key.h"
#include "engine/game_digest.h"
#include "engine/headless_game.h"
#include "engine/invariants.h"
#include "engine/json_difference.h"
#include "engine/random_orders.h"
#include "engine/reset_all_statics.h"
#include "engine/sandbox_manager.h"
#include "engine/save_file.h"
#include "parse_number.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/localisation_manager.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

constexpr int EXIT_FAILED_CHECK = 1;
constexpr int EXIT_USAGE = 2;
constexpr const char* USAGE =
    "usage: ironstrait-sim --campaign KEY --turns N --seed S [--sandbox] [--data DIR] "
    "[--orders random] [--check] [--save-every K]";
// Both saves of a round trip carry this as their modification time, so the clock cannot make
// them differ.
const Date SAVE_STAMP = Date::Make(2000, 1, 1);

struct SoakOptions {
  std::optional<std::string> campaign, data;
  std::optional<int> turns;
  std::optional<uint64_t> seed;
  bool randomOrders = false;
  bool check = false;
  bool sandbox = false;
  int saveEvery = 0;  // 0: never
};

bool Asks(int argc, const char* const* argv) {
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg == "--orders" || arg == "--check" || arg == "--save-every") return true;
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
    if (arg != "--campaign" && arg != "--turns" && arg != "--seed" && arg != "--data" &&
        arg != "--orders" && arg != "--save-every") {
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
    } else if (arg == "--data") {
      // An empty folder would fall back to the player's own saves.
      if (value.empty()) {
        error = "--data needs a folder";
        return std::nullopt;
      }
      o.data = std::string(value);
    } else if (arg == "--orders") {
      if (value != "random") {
        error = "--orders takes only \"random\"";
        return std::nullopt;
      }
      o.randomOrders = true;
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
  if (!o.campaign || !o.turns || !o.seed) {
    error = "--campaign, --turns and --seed are needed";
    return std::nullopt;
  }
  error = CampaignKeyProblem(*o.campaign, o.sandbox);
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

void PrintLine(std::FILE* out, const GameLogic& game, const RandomOrderTally* orders) {
  const auto sides = TallySides(game);
  std::fprintf(out, "turn=%d date=%s", game.TurnNumber, game.date.ToIsoString().c_str());
  const char* names[2] = {"axis", "allied"};
  for (size_t t = 0; t < 2; t++) {
    const SideTally& s = sides[t];
    std::fprintf(out, " %s.dvn=%d %s.sqn=%d %s.tf=%d %s.ships=%d %s.bases=%d", names[t], s.dvn,
                 names[t], s.sqn, names[t], s.tf, names[t], s.ships, names[t], s.bases);
  }
  if (orders) std::fprintf(out, " orders=%d/%d", orders->Accepted, orders->Given);
  std::fprintf(out, "\n");
}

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

// In a child process, so the running game, its statics and its random sequence stay as they
// are: the game is saved, the text loaded into a fresh game and saved again. The child writes
// "" to `fd` when the two texts agree, else what went wrong.
[[noreturn]] void RoundTripInChild(HeadlessGame& running, const SoakOptions& o, int fd) {
  std::string verdict;
  const std::string first = SaveFileToText(BuildSaveFile(running.game, SAVE_STAMP));
  LocalisationManager texts;
  PrepareProgram(texts, o);
  {
    HeadlessGame fresh;
    const LoadResult loaded = LoadSaveText(fresh.game, first);
    if (!loaded.Ok) {
      verdict = "the saved game does not load: " + loaded.Error;
    } else {
      const std::string second = SaveFileToText(BuildSaveFile(fresh.game, SAVE_STAMP));
      if (second != first) {
        const JsonParseResult a = ParseJson(first);
        const JsonParseResult b = ParseJson(second);
        const std::string key =
            a.Ok && b.Ok ? FirstDifferingKey(a.Value, b.Value) : std::string("(text)");
        verdict = "save, load and save differ at " + (key.empty() ? "(text)" : key);
      }
    }
    size_t done = 0;
    while (done < verdict.size()) {
      const ssize_t n = write(fd, verdict.data() + done, verdict.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  // No destructors, no exit handlers: the parent's game is still alive in its own process.
  _exit(0);
}

// "" when the round trip holds, else why not.
std::string SaveRoundTrip(HeadlessGame& game, const SoakOptions& o, std::FILE* out) {
  std::fflush(out);
  std::fflush(stderr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe for the save check";
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return "no child process for the save check";
  }
  if (pid == 0) {
    close(pipeFds[0]);
    RoundTripInChild(game, o, pipeFds[1]);
  }
  close(pipeFds[1]);
  std::string verdict;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    verdict.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return "the save check was lost";
  if (WIFSIGNALED(status))
    return "the save check died of signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the save check ended with status " + std::to_string(WEXITSTATUS(status));
  return verdict;
}

int Run(const SoakOptions& o, std::FILE* out, std::FILE* err) {
  LocalisationManager texts;
  PrepareProgram(texts, o);
  Random::Seed(*o.seed);

  HeadlessGame game;
  Checkpoints checks;
  checks.enabled = o.check;
  if (o.check) game.game.Trace = [&](std::string_view step) { checks.Step(game.game, step); };
  SandboxManager::SandboxEnabled = o.sandbox;
  const CampaignSetupResult setup = game.SetUpNewGame(*o.campaign);
  if (!setup.Ok) {
    std::fprintf(err, "ironstrait-sim: %s\n", setup.Error.c_str());
    return EXIT_USAGE;
  }
  for (const std::string& error : setup.ScenarioErrors)
    std::fprintf(err, "ironstrait-sim: %s\n", error.c_str());
  checks.At(game.game, "after the first turn opened");
  if (checks.failed()) {
    checks.Print(err);
    return EXIT_FAILED_CHECK;
  }
  // The opening forces first, also when the computer's surprise turn follows at once.
  PrintLine(out, game.game, nullptr);
  // After each turn: a save it could not write ends the run; a victory is named once.
  bool won = game.game.victor >= 0;
  size_t alerts = game.screen.Alerts.size();
  auto afterTurn = [&](int turn) -> std::optional<int> {
    for (size_t i = alerts; i < game.screen.Alerts.size(); i++)
      if (game.screen.Alerts[i].starts_with(SAVE_FAILED_ALERT)) {
        std::fprintf(err, "ironstrait-sim: turn %d: %s\n", turn, game.screen.Alerts[i].c_str());
        return EXIT_FAILED_CHECK;
      }
    alerts = game.screen.Alerts.size();
    if (!won && game.game.victor >= 0) {
      won = true;
      std::fprintf(out, "victor=%s turn=%d\n", game.game.victor == Teams::AXIS ? "axis" : "allied",
                   game.game.TurnNumber);
    }
    return std::nullopt;
  };
  checks.Begin("the computer's surprise turn");
  if (game.PlayComputerSurprise()) {
    checks.At(game.game, "after the computer's surprise turn");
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
    game.EndTurn();
    checks.At(game.game, "after the next turn opened");
    if (checks.failed()) {
      checks.Print(err);
      return EXIT_FAILED_CHECK;
    }
    PrintLine(out, game.game, o.randomOrders ? &tally : nullptr);
    if (const std::optional<int> code = afterTurn(t)) return *code;
    if (o.saveEvery > 0 && t % o.saveEvery == 0) {
      const std::string verdict = SaveRoundTrip(game, o, out);
      if (!verdict.empty()) {
        std::fprintf(err, "ironstrait-sim: turn %d: %s\n", t, verdict.c_str());
        return EXIT_FAILED_CHECK;
      }
    }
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

// ironstrait-sim: the headless runner. It drives whole games without a screen.
//
//   ironstrait-sim --campaign KEY --turns N --seed S [--sandbox] [--data DIR]
//       sets the campaign up (with --sandbox, the map as a sandbox), ends N turns, prints the
//       forces and bases of each side after the set-up and after every turn, a line
//       "victor=SIDE turn=T" when a side wins, then a digest of the whole game state. Lines of
//       the order of battle that were skipped are printed on the error stream; a save that
//       fails ends the run with status 1 and the reason.
//   ironstrait-sim --campaign KEY --oob
//       prints what the campaign's order of battle holds.
//   ironstrait-sim --load FILE [--turns N] [--seed S] [--data DIR]
//       loads a saved game or mission file and plays on from it as above; a file that is
//       refused exits with status 2 and the reason, having written nothing.
//   ironstrait-sim --campaign KEY [--sandbox] --extreme-mission FILE
//       writes the campaign as set up as a mission with every force, counter and name at the
//       bound the files allow (harness/extreme_mission.h), to be played with --load.
//   ironstrait-sim --tables
//       prints the world tables (nations, teams, month numbers).
//   ironstrait-sim ... [--orders random] [--check] [--save-every K]
//       whole games with random orders, invariant checks and save round trips (soak.h).
//   ironstrait-sim ... [--data-root DIR]
//       reads the maps and orders of battle from DIR instead of the data folder it finds by
//       itself (platform/data_root.h). --data DIR is the saves folder.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_key.h"
#include "engine/save_file.h"
#include "engine/save_limits.h"
#include "harness/extreme_mission.h"
#include "harness/game_digest.h"
#include "oob_report.h"
#include "parse_number.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"
#include "soak.h"
#include "world/localisation_manager.h"
#include "world/teams.h"
#include "world_tables_report.h"

namespace {

using namespace ironstrait;

constexpr int EXIT_USAGE = 2;
constexpr const char* USAGE =
    "usage: ironstrait-sim --campaign KEY --turns N --seed S [--sandbox] [--data DIR] | --load "
    "FILE [--turns N] [--seed S] [--data DIR] | --campaign KEY --oob | --campaign KEY [--sandbox] "
    "--extreme-mission FILE | --tables; any of them "
    "[--data-root DIR]";
constexpr int EXIT_FAILED = 1;

int Fail(const std::string& message) {
  std::fprintf(stderr, "ironstrait-sim: %s\n", message.c_str());
  return EXIT_USAGE;
}

void PrintLine(const GameLogic& game) {
  const auto sides = TallySides(game);
  std::printf("turn=%d date=%s", game.TurnNumber, game.date.ToIsoString().c_str());
  const char* names[2] = {"axis", "allied"};
  for (size_t t = 0; t < 2; t++) {
    const SideTally& s = sides[t];
    std::printf(" %s.dvn=%d %s.sqn=%d %s.tf=%d %s.ships=%d %s.bases=%d", names[t], s.dvn, names[t],
                s.sqn, names[t], s.tf, names[t], s.ships, names[t], s.bases);
  }
  std::printf("\n");
}

}  // namespace

// Every form the runner takes, for --help.
constexpr const char* HELP =
    "usage: ironstrait-sim --campaign KEY --turns N --seed S [--sandbox] [--data DIR]\n"
    "                      [--orders random|ai] [--check] [--save-every K] [--timing]\n"
    "       ironstrait-sim --load FILE [--turns N] [--seed S] [--data DIR]\n"
    "                      [--orders random|ai] [--check] [--save-every K] [--timing]\n"
    "       ironstrait-sim --campaign KEY [--sandbox] --extreme-mission FILE\n"
    "       ironstrait-sim --campaign KEY --oob\n"
    "       ironstrait-sim --tables\n"
    "       ironstrait-sim --help\n"
    "any of them also takes --data-root DIR (where the maps and orders of battle are read)";

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) must not kill the run: a save past it fails with EFBIG
  // instead, and is told as any failed save.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int i = 1; i < argc; i++) {
    if (std::string_view(argv[i]) == "--help") {
      std::printf("%s\n", HELP);
      return 0;
    }
  }
  // The data folder comes first: every report below reads the maps and orders of battle.
  const DataRootOption root = DataRoot::TakeOption(argc, argv);
  if (!root.Error.empty()) return Fail(root.Error + "; " + USAGE);
  const DataRootSearch found = DataRoot::Find(root.Folder);
  if (!found.Found()) return Fail(found.Error());
  ResetAllStatics();
  if (const std::optional<int> code = RunOobReportIfAsked(argc, argv, stdout, stderr)) return *code;
  if (const auto code = RunSoakIfAsked(argc, argv, stdout, stderr)) return *code;
  std::optional<std::string> campaign, data, load, extreme;
  std::optional<int> turns;
  std::optional<uint64_t> seed;
  bool tables = false, sandbox = false;
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg == "--tables") {
      tables = true;
      continue;
    }
    if (arg == "--sandbox") {
      sandbox = true;
      continue;
    }
    if (arg != "--campaign" && arg != "--turns" && arg != "--seed" && arg != "--data" &&
        arg != "--load" && arg != "--extreme-mission")
      return Fail("unknown argument \"" + std::string(arg) + "\"; " + USAGE);
    if (i + 1 >= argc) return Fail(std::string(arg) + " needs a value; " + USAGE);
    const std::string_view value = argv[++i];
    if (arg == "--load") {
      load = std::string(value);
    } else if (arg == "--extreme-mission") {
      extreme = std::string(value);
    } else if (arg == "--campaign") {
      campaign = std::string(value);
    } else if (arg == "--data") {
      // An empty folder would fall back to the player's own saves.
      if (value.empty()) return Fail("--data needs a folder");
      data = std::string(value);
    } else if (arg == "--turns") {
      turns = Number<int>(value);
      if (!turns || *turns < 0) return Fail("--turns must be a whole number of 0 or more");
    } else {
      seed = Number<uint64_t>(value);
      if (!seed) return Fail("--seed must be a whole number of 0 or more");
    }
  }

  // The team words are interface texts: fill the text table as the game screen would.
  LocalisationManager texts;
  if (tables) {
    if (campaign || turns || seed || data || load || sandbox)
      return Fail(std::string("--tables stands alone; ") + USAGE);
    texts.SetLanguage();
    PrintWorldTables(stdout);
    return 0;
  }
  if (extreme ? !campaign || load.has_value()
      : load  ? campaign.has_value() || sandbox
              : (!campaign || !turns || !seed))
    return Fail(USAGE);
  if (campaign)
    if (const std::string problem = CampaignKeyProblem(*campaign, sandbox); !problem.empty())
      return Fail(problem);

  ResetAllStatics();
  texts.SetLanguage();
  // The game screen switches the diagnostic log off when it comes up.
  Log::Enabled = false;
  if (data) Files::SetDataFolder(*data);
  Random::Seed(seed.value_or(Random::DEFAULT_SEED));

  GameSession game;
  if (load) {
    const LoadResult loaded = game.StartFile(*load);
    if (!loaded.Ok) return Fail(loaded.Error);
  } else {
    const CampaignSetupResult setup =
        sandbox ? game.StartSandbox(*campaign) : game.StartCampaign(*campaign);
    if (!setup.Ok) return Fail(setup.Error);
    for (const std::string& error : setup.ScenarioErrors)
      std::fprintf(stderr, "ironstrait-sim: %s\n", error.c_str());
  }
  if (extreme) {
    const SaveFile mission = ExtremeMission(BuildSaveFile(game.game, Date::Make(2000, 1, 1)));
    if (const std::string out = SaveFileLimitsProblem(mission); !out.empty())
      return Fail("the extreme mission leaves the limits: " + out);
    std::string why;
    if (!Files::WriteAllText(*extreme, SaveFileToText(mission), &why))
      return Fail("cannot write " + *extreme + ": " + why);
    return 0;
  }
  // The first frame opens the first turn; a computer's surprise turn follows in the frames
  // after it.
  game.scene.Step();
  // After each turn: a save it could not write ends the run; a victory is named once.
  bool won = game.game.victor >= 0;
  auto afterTurn = [&]() -> std::optional<int> {
    // The runner has no frame to keep: it waits for each save, and tells a failed one whole,
    // its path and the system's reason with it.
    if (const std::vector<GameLogic::SaveOutcome> failed = game.game.FinishSaves();
        !failed.empty()) {
      std::fprintf(stderr, "ironstrait-sim: turn %d: The game could not be saved: %s\n",
                   game.game.TurnNumber, failed.front().Error.c_str());
      return EXIT_FAILED;
    }
    if (!won && game.game.victor >= 0) {
      won = true;
      std::printf("victor=%s turn=%d\n", game.game.victor == Teams::AXIS ? "axis" : "allied",
                  game.game.TurnNumber);
    }
    return std::nullopt;
  };
  // The opening forces first, also when the computer's surprise turn follows at once.
  PrintLine(game.game);
  if (!game.AwaitingOrders()) {
    game.StepUntilOrders();
    PrintLine(game.game);
    if (const std::optional<int> code = afterTurn()) return *code;
  }
  for (int t = 0; t < turns.value_or(0); t++) {
    game.PlayTurn();
    PrintLine(game.game);
    if (const std::optional<int> code = afterTurn()) return *code;
  }
  game.game.FinishSaves();
  std::printf("digest=%s\n", DigestHex(GameDigest(game.game)).c_str());
  return 0;
}

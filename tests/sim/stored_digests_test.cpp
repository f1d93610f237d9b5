// Same seed, same game, on every compiler and build type: the headless runner plays every map
// key with random orders for a few seeds, as the plain runner, and with the computer planning
// both sides, and prints the digest this table holds. The digest covers the whole game state
// and the random source's draw count, so an extra draw shows even when it changes nothing else
// yet.
//
// A change that alters games updates this table in a commit of its own, saying which games
// change and why. A failing case prints the row that the current build gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/sim_process.h"

namespace ironstrait {
namespace {

using testing::Execute;
using testing::MapKeys;
using testing::RunResult;

// Starts the headless runner once for each row of STORED, cuts the digest out of what it prints
// and compares it with the stored one. DigestOf reads the output, Row turns a game and its digest
// back into a line of the table for the failure message, and CaseName makes a test name from the
// row. A second test plays nothing: it walks the same table and requires every key from MapKeys to
// appear with each of the three kinds of orders.
struct StoredGame {
  // Handed to the runner as the campaign name, and also used to decide whether the game is a
  // sandbox. The pointers in a row refer to string literals, so copies of a row stay valid for the
  // whole run.
  const char* key;
  // A seed does not identify a game by itself: seed 1 stands in the table twice for a key, once
  // with random orders and once with the computer planning.
  int seed;
  // The digest belongs to the state after this many turns, so changing the number calls for a new
  // digest as well.
  int turns;
  // "random": every unit of both sides draws orders; "ai": the computer plans both sides; "": the
  // plain runner
  const char* orders;
  // Compared as text, so leading zeros and lower case count: a digest such as 076f3b364f2662bd
  // must be stored with its zero.
  const char* digest;
};

// clang-format off
const StoredGame STORED[] = {
    {"ABDACOM", 1, 10, "random", "c0fa3caafb81ecdd"},
    {"ABDACOM", 2, 10, "random", "1cee39961eb0b77c"},
    {"ABDACOM", 3, 10, "random", "30124040731cf754"},
    {"ABDACOM", 4, 10, "", "6eed4a2e950b94d6"},
    {"ABDACOM", 1, 10, "ai", "230e322bd7dde11b"},
    {"Aleutians", 1, 10, "random", "7c51642b9e6eae53"},
    {"Aleutians", 2, 10, "random", "076f3b364f2662bd"},
    {"Aleutians", 3, 10, "random", "471097857d01e8db"},
    {"Aleutians", 4, 10, "", "d75e9448d6f663e1"},
    {"Aleutians", 1, 10, "ai", "490fcc4e996358df"},
    {"AsiaPacific", 1, 10, "random", "8149f13def24af24"},
    {"AsiaPacific", 2, 10, "random", "556d1dc92d0710ba"},
    {"AsiaPacific", 3, 10, "random", "c9277be0f5f3efac"},
    {"AsiaPacific", 4, 10, "", "4e0b4de5c1086002"},
    {"AsiaPacific", 1, 10, "ai", "b090f21e0833ca3a"},
    {"AsiaPacific1942", 1, 10, "random", "620f385762c04909"},
    {"AsiaPacific1942", 2, 10, "random", "1a5c7271b007deb7"},
    {"AsiaPacific1942", 3, 10, "random", "7be159cbd0a4b60c"},
    {"AsiaPacific1942", 4, 10, "", "691e739ba41bad9a"},
    {"AsiaPacific1942", 1, 10, "ai", "c0629cfdb31c3b8d"},
    {"AsiaSandbox", 1, 10, "random", "bf099bb75ac5f80c"},
    {"AsiaSandbox", 2, 10, "random", "81a229830a8f3e0e"},
    {"AsiaSandbox", 3, 10, "random", "1b78d9ab0c6dc28a"},
    {"AsiaSandbox", 4, 10, "", "e81bc4ea9b7175fe"},
    {"AsiaSandbox", 1, 10, "ai", "4a24c4fb5a8a6515"},
    {"AugustStorm2", 1, 10, "random", "41b3a5021c6464b8"},
    {"AugustStorm2", 2, 10, "random", "c092d27372635b62"},
    {"AugustStorm2", 3, 10, "random", "9fad5d6ed7abc173"},
    {"AugustStorm2", 4, 10, "", "ae95581e992dbc2e"},
    {"AugustStorm2", 1, 10, "ai", "19586ae9646ec17b"},
    {"AustraliaSandbox", 1, 10, "random", "2aa7afdda28ab2c9"},
    {"AustraliaSandbox", 2, 10, "random", "1c4ea79fa76b27c6"},
    {"AustraliaSandbox", 3, 10, "random", "1399c9c410f26296"},
    {"AustraliaSandbox", 4, 10, "", "39a632cb286907b7"},
    {"AustraliaSandbox", 1, 10, "ai", "bcecff249a0028f1"},
    {"Burma", 1, 10, "random", "4e77379e0e718b09"},
    {"Burma", 2, 10, "random", "f23ee8b538135b79"},
    {"Burma", 3, 10, "random", "fb388dee9b0ea657"},
    {"Burma", 4, 10, "", "9a0aa69e198c83d6"},
    {"Burma", 1, 10, "ai", "d7e72a7e3caf1c69"},
    {"Burma J", 1, 10, "random", "d2ccffb0d8d3bb3e"},
    {"Burma J", 2, 10, "random", "f27ee169e99bddca"},
    {"Burma J", 3, 10, "random", "7e2f65a09e11831a"},
    {"Burma J", 4, 10, "", "ea894901bb9b8248"},
    {"Burma J", 1, 10, "ai", "80f4950fd18c7a4d"},
    {"Burma2", 1, 10, "random", "44cc27dbd78a7bed"},
    {"Burma2", 2, 10, "random", "ed1892999109ae2e"},
    {"Burma2", 3, 10, "random", "a1d8353fa1cb858a"},
    {"Burma2", 4, 10, "", "4af6e16d75b08a94"},
    {"Burma2", 1, 10, "ai", "543c22f392add69a"},
    {"CentralPacific", 1, 10, "random", "365f4114d6fcf7d2"},
    {"CentralPacific", 2, 10, "random", "858eb1d685fa9ec3"},
    {"CentralPacific", 3, 10, "random", "d185207c0703e43c"},
    {"CentralPacific", 4, 10, "", "7d684fcf68f76fff"},
    {"CentralPacific", 1, 10, "ai", "af3c70c7d18bd125"},
    {"CentralPacific2", 1, 10, "random", "848eb93ff6062d45"},
    {"CentralPacific2", 2, 10, "random", "ba1c64a69f2dfb1b"},
    {"CentralPacific2", 3, 10, "random", "e8e5d28d1f115efa"},
    {"CentralPacific2", 4, 10, "", "72d74ba018eef8a9"},
    {"CentralPacific2", 1, 10, "ai", "b622504ead2c411f"},
    {"Centrifugal2", 1, 10, "random", "f353216787f079d3"},
    {"Centrifugal2", 2, 10, "random", "681aead2d9e34977"},
    {"Centrifugal2", 3, 10, "random", "d756dfb99812d551"},
    {"Centrifugal2", 4, 10, "", "21c766f2be0810ff"},
    {"Centrifugal2", 1, 10, "ai", "37e36e89bef15df6"},
    {"CoralSea", 1, 10, "random", "a69f76c2a0faa840"},
    {"CoralSea", 2, 10, "random", "dbda0f54de6a4a55"},
    {"CoralSea", 3, 10, "random", "4a8b4213cf2602c6"},
    {"CoralSea", 4, 10, "", "2f5652a76ef33c4c"},
    {"CoralSea", 1, 10, "ai", "0666cb6ea63a8635"},
    {"CoralSea2", 1, 10, "random", "ac13950cadf9fe4f"},
    {"CoralSea2", 2, 10, "random", "16602d6079e0cf20"},
    {"CoralSea2", 3, 10, "random", "84db301b68fe48fe"},
    {"CoralSea2", 4, 10, "", "15d17d152da3842c"},
    {"CoralSea2", 1, 10, "ai", "682abbce4e76536a"},
    {"Downfall", 1, 10, "random", "f899300cd9fa5aa3"},
    {"Downfall", 2, 10, "random", "854237e79c13aa1b"},
    {"Downfall", 3, 10, "random", "c3dc98198bb3a295"},
    {"Downfall", 4, 10, "", "8cf95eac32d2fadd"},
    {"Downfall", 1, 10, "ai", "8bb2697876574a65"},
    {"Downfall3", 1, 10, "random", "0f07c0d49e8dd725"},
    {"Downfall3", 2, 10, "random", "cfd51ab45aa77f2b"},
    {"Downfall3", 3, 10, "random", "846f6923052d5737"},
    {"Downfall3", 4, 10, "", "523433514dd1cf91"},
    {"Downfall3", 1, 10, "ai", "5bc3168579e2b2e2"},
    {"Dravenmoor", 1, 10, "random", "734e3c65e2a9b5e1"},
    {"Dravenmoor", 2, 10, "random", "08ff2294e6c7e2a6"},
    {"Dravenmoor", 3, 10, "random", "fce9a7d6565e81f3"},
    {"Dravenmoor", 4, 10, "", "082e6cee3d4fc61c"},
    {"Dravenmoor", 1, 10, "ai", "398d65a52d16fb59"},
    {"Dravenmoor1942", 1, 10, "random", "f2d8205e580b6066"},
    {"Dravenmoor1942", 2, 10, "random", "91503e15d210786c"},
    {"Dravenmoor1942", 3, 10, "random", "d1e26bf01d5616b7"},
    {"Dravenmoor1942", 4, 10, "", "00f9d1fac3eebb9e"},
    {"Dravenmoor1942", 1, 10, "ai", "02c005718cf74d9b"},
    {"Dravenmoor2", 1, 10, "random", "78b0e38f94b1d5dd"},
    {"Dravenmoor2", 2, 10, "random", "852bb17ed410dcce"},
    {"Dravenmoor2", 3, 10, "random", "ec1c0ec0c247fe2d"},
    {"Dravenmoor2", 4, 10, "", "571d046f180d9056"},
    {"Dravenmoor2", 1, 10, "ai", "cab7bcd7d69921ae"},
    {"Dravenmoor2-1942", 1, 10, "random", "a25c95b055331de7"},
    {"Dravenmoor2-1942", 2, 10, "random", "1420213050ad4994"},
    {"Dravenmoor2-1942", 3, 10, "random", "6f1aade47316555f"},
    {"Dravenmoor2-1942", 4, 10, "", "ac13ab2184f26428"},
    {"Dravenmoor2-1942", 1, 10, "ai", "26c58191c84ea054"},
    {"EntirePacific", 1, 10, "random", "77318e666dc74ffd"},
    {"EntirePacific", 2, 10, "random", "2c2013c09bffbd28"},
    {"EntirePacific", 3, 10, "random", "5ea8e3faca509615"},
    {"EntirePacific", 4, 10, "", "fedce46fa13f5cec"},
    {"EntirePacific", 1, 10, "ai", "acfbe578309cab87"},
    {"GreaterEastAsia", 1, 10, "random", "0b1eaabfc5e4b85f"},
    {"GreaterEastAsia", 2, 10, "random", "7fdb93c605d2edd9"},
    {"GreaterEastAsia", 3, 10, "random", "9c3985e2f2033da9"},
    {"GreaterEastAsia", 4, 10, "", "c5fd30ebbd4adb08"},
    {"GreaterEastAsia", 1, 10, "ai", "c0fa269fafbb5696"},
    {"IchiGo", 1, 10, "random", "3ffec31d92250d0e"},
    {"IchiGo", 2, 10, "random", "7bfd6af658e42da6"},
    {"IchiGo", 3, 10, "random", "f72fca5e94ae8e9f"},
    {"IchiGo", 4, 10, "", "be46cfd935d03618"},
    {"IchiGo", 1, 10, "ai", "1a062cad6b0d3912"},
    {"IndianInvasion", 1, 10, "random", "1d0f490996cea78d"},
    {"IndianInvasion", 2, 10, "random", "b6b290eecdc720a8"},
    {"IndianInvasion", 3, 10, "random", "850fa33f320ed985"},
    {"IndianInvasion", 4, 10, "", "c3b8823023e5da21"},
    {"IndianInvasion", 1, 10, "ai", "9f79cc8e1f5a43d9"},
    {"Ketsugo", 1, 10, "random", "94a112c48d627ee0"},
    {"Ketsugo", 2, 10, "random", "18548017605eeaae"},
    {"Ketsugo", 3, 10, "random", "97dfd44e6072dfbb"},
    {"Ketsugo", 4, 10, "", "702da2bf4bd2d6d6"},
    {"Ketsugo", 1, 10, "ai", "afac9f257926d746"},
    {"KhalkinGol", 1, 10, "random", "5ff5930480da1ea0"},
    {"KhalkinGol", 2, 10, "random", "bc4915eed99ac802"},
    {"KhalkinGol", 3, 10, "random", "a92501795c100145"},
    {"KhalkinGol", 4, 10, "", "b15a11c403bffebc"},
    {"KhalkinGol", 1, 10, "ai", "c34c9a720e4af598"},
    {"LiberationDEI", 1, 10, "random", "3c31b72a10002086"},
    {"LiberationDEI", 2, 10, "random", "fec092c343195183"},
    {"LiberationDEI", 3, 10, "random", "9b41bc1354af7650"},
    {"LiberationDEI", 4, 10, "", "e6dd6a11fff7fdcc"},
    {"LiberationDEI", 1, 10, "ai", "9dc958f4d19b63b8"},
    {"Philippines", 1, 10, "random", "fe682aadd6c15d43"},
    {"Philippines", 2, 10, "random", "d3eeba86f717c502"},
    {"Philippines", 3, 10, "random", "b1151bdc091db433"},
    {"Philippines", 4, 10, "", "a0376a33fa1bf419"},
    {"Philippines", 1, 10, "ai", "1078cfb8d7b2698a"},
    {"RisingSun", 1, 10, "random", "4967dd8112d9ddaf"},
    {"RisingSun", 2, 10, "random", "3cda7e5a9a5f7929"},
    {"RisingSun", 3, 10, "random", "4838fd78ee16346b"},
    {"RisingSun", 4, 10, "", "7c3412bb9519065e"},
    {"RisingSun", 1, 10, "ai", "6047ab9ce3e75e61"},
    {"SinoJapanese", 1, 10, "random", "17eadcab64e9730d"},
    {"SinoJapanese", 2, 10, "random", "1760a65ac2565f7a"},
    {"SinoJapanese", 3, 10, "random", "59c80364731595a3"},
    {"SinoJapanese", 4, 10, "", "25b8f30ca07b0977"},
    {"SinoJapanese", 1, 10, "ai", "2f7825e1846979d2"},
    {"USSandbox", 1, 10, "random", "43c0ad909b01f7cf"},
    {"USSandbox", 2, 10, "random", "d25de1f1d7b2f999"},
    {"USSandbox", 3, 10, "random", "d69e6991e51c96cf"},
    {"USSandbox", 4, 10, "", "3198266e799607fd"},
    {"USSandbox", 1, 10, "ai", "e5f8744f18ee8fbf"},
    {"World", 1, 10, "random", "54ce5a30928531ab"},
    {"World", 2, 10, "random", "723b6a874757e0f7"},
    {"World", 3, 10, "random", "89b8281a084dd996"},
    {"World", 4, 10, "", "40e19d5f8701965b"},
    {"World", 1, 10, "ai", "c492330f1c995a35"},
    {"Yamamoto2", 1, 10, "random", "13f41613c1dcad94"},
    {"Yamamoto2", 2, 10, "random", "f2535eb49c45d00b"},
    {"Yamamoto2", 3, 10, "random", "92aa29659e6d5d8a"},
    {"Yamamoto2", 4, 10, "", "e6d18a14c6fca509"},
    {"Yamamoto2", 1, 10, "ai", "f333aac8f6824be6"},
};
// clang-format on

std::string Row(const StoredGame& g, const std::string& digest) {
  // Gives the row in the form the table uses, with quotes, braces and the closing comma, so it can
  // be pasted over the old one. A plain game for Burma with seed 4 starts {"Burma", 4, 10, "", and
  // ends with the new digest. Nothing is escaped, so a key must not contain a quote or a
  // backslash.
  return std::string("{\"") + g.key + "\", " + std::to_string(g.seed) + ", " +
         std::to_string(g.turns) + ", \"" + g.orders + "\", \"" + digest + "\"},";
}

// Returns the text between the last digest mark and the end of its line, or an empty string if the
// output has no mark.
std::string DigestOf(const std::string& out) {
  const std::string mark = "digest=";
  // Searching from the end makes the last mark count if the runner prints the text more than once.
  const size_t at = out.rfind(mark);
  // The empty result differs from every stored digest, so output without a digest fails the
  // comparison instead of passing unnoticed.
  if (at == std::string::npos) return "";
  const size_t end = out.find('\n', at);
  // The length leaves out the mark itself. For "digest=ab" and a line break, the mark starts at 0
  // and is 7 long and the break is at 9, so 9 - 0 - 7 = 2 characters are taken. Without a line
  // break the rest of the output is taken.
  return out.substr(at + mark.size(),
                    end == std::string::npos ? std::string::npos : end - at - mark.size());
}

// Holds nothing of its own; it ties the parameter type to the test so that GetParam returns a row
// of the table.
class StoredDigest : public ::testing::TestWithParam<StoredGame> {};

// Each row is a test of its own, so one changed game does not hide the results of the others.
TEST_P(StoredDigest, RunnerPrintsTheStoredDigest) {
  const StoredGame& g = GetParam();
  // Each value is a separate item, so a key with a space in it, such as "Burma J", is not split
  // here.
  std::vector<std::string> args = {
      "--campaign", g.key, "--turns", std::to_string(g.turns), "--seed", std::to_string(g.seed)};
  // The conversion to std::string makes this a comparison of text; two char pointers would be
  // compared by address. A plain game gets no --orders option at all, rather than one with an
  // empty value.
  if (std::string(g.orders) != "") {
    args.push_back("--orders");
    args.push_back(g.orders);
  }
  // A sandbox map plays as a sandbox; its saves go to a scratch folder, never the player's.
  if (!testing::IsCampaignKey(g.key)) args.push_back("--sandbox");
  // The process id keeps test processes that run side by side out of each other's folder. Within
  // one process the rows run one after another and can share the name, since the folder is deleted
  // after each run.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("ironstrait_digest_" + std::to_string(::getpid()));
  args.insert(args.end(), {"--data", data.string()});
  const RunResult r = Execute(args);
  // Deleted before the status is checked, because a failed ASSERT leaves the function at once and
  // would leave the folder behind. A folder that was never made is no error for remove_all.
  std::filesystem::remove_all(data);
  // Checked before the digest, so a runner that fails is reported with its own error text and not
  // as a changed game.
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string digest = DigestOf(r.out);
  // The message carries the full replacement row, so a deliberate change to the games can be
  // copied into the table from the test output.
  EXPECT_EQ(digest, g.digest) << "this build plays: " << Row(g, digest);
}

// Names a row by key, seed, turns and orders, since GoogleTest requires a different name for each
// parameter. The row for "Dravenmoor2-1942" with seed 1 and "ai" becomes
// Dravenmoor2_1942_seed1_10turns_ai; a plain row has no last part, as in Burma_J_seed4_10turns.
std::string CaseName(const ::testing::TestParamInfo<StoredGame>& info) {
  std::string name =
      std::string(info.param.key) + "_seed" + std::to_string(info.param.seed) + "_" +
      std::to_string(info.param.turns) + "turns" +
      (std::string(info.param.orders).empty() ? "" : "_" + std::string(info.param.orders));
  // GoogleTest does not accept spaces or hyphens in a test name. Two keys that differ only in such
  // a character would end up with the same name. The cast is needed because isalnum is undefined
  // for a negative char.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Makes one test per row. The names start with StoredDigests/StoredDigest, so a filter on the key
// part runs the games of a single map.
INSTANTIATE_TEST_SUITE_P(StoredDigests, StoredDigest, ::testing::ValuesIn(STORED), CaseName);

// A new map key needs its rows here before it counts as covered.
TEST(StoredDigestTable, CoversEveryMapKeyWithEveryKindOfOrders) {
  // Sets, because a key has several rows with random orders and should count once; they also keep
  // the keys sorted for the comparison below.
  std::set<std::string> random, computer, plain;
  for (const StoredGame& g : STORED) {
    // The conditional below picks the set itself, not a copy, so the insert lands in the right
    // one. Any text other than the empty one and "ai" counts as random.
    const std::string orders = g.orders;
    (orders.empty() ? plain : orders == "ai" ? computer : random).insert(g.key);
  }
  // The sets are read out in byte order, where "Burma J" comes before "Burma2", so MapKeys has to
  // return its keys in that order and without repeats.
  const std::vector<std::string> keys = MapKeys();
  // Equality works in both directions: a map key without a row fails, and so does a row whose key
  // is no longer a map. The number of seeds for each key is not checked.
  EXPECT_EQ(std::vector<std::string>(random.begin(), random.end()), keys);
  EXPECT_EQ(std::vector<std::string>(computer.begin(), computer.end()), keys);
  EXPECT_EQ(std::vector<std::string>(plain.begin(), plain.end()), keys);
}

}  // namespace
}  // namespace ironstrait

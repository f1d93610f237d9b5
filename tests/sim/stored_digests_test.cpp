// Same seed, same game, on every compiler and build type: the headless runner plays every map
// key with random orders for a few seeds, as the plain runner, and with the computer planning
// both sides, and prints the digest this table holds. The digest covers the whole game state
// and the random source's draw count, so an extra draw shows even when it changes nothing else
// yet.
//
// A change that alters games updates this table in a commit of its own, saying which games
// change and why. A failing case prints the row that the current build gives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim_process.h"

namespace ironstrait {
namespace {

using testing::Execute;
using testing::MapKeys;
using testing::RunResult;

struct StoredGame {
  const char* key;
  int seed;
  int turns;
  // "random": every unit of both sides draws orders; "ai": the computer plans both sides; "": the
  // plain runner
  const char* orders;
  const char* digest;
};

// clang-format off
const StoredGame STORED[] = {
    {"ABDACOM", 1, 10, "random", "d838d69475d21fd0"},
    {"ABDACOM", 2, 10, "random", "7406e6c38624c63b"},
    {"ABDACOM", 3, 10, "random", "4966f4ed0c468e04"},
    {"ABDACOM", 4, 10, "", "b24768d67f6bad9b"},
    {"ABDACOM", 1, 10, "ai", "911e786b25843d88"},
    {"Aleutians", 1, 10, "random", "d6df124f8d368bcc"},
    {"Aleutians", 2, 10, "random", "3be03929c4fc0804"},
    {"Aleutians", 3, 10, "random", "bc3ea38760f6ae0c"},
    {"Aleutians", 4, 10, "", "137c4a73eb7f153f"},
    {"Aleutians", 1, 10, "ai", "6c93c222dea2bfac"},
    {"AsiaPacific", 1, 10, "random", "cacc2b7fba6408c7"},
    {"AsiaPacific", 2, 10, "random", "6438522afc2b2c62"},
    {"AsiaPacific", 3, 10, "random", "3ad1b0df46745954"},
    {"AsiaPacific", 4, 10, "", "cb9d25635104eeba"},
    {"AsiaPacific", 1, 10, "ai", "ec9722418652a5d4"},
    {"AsiaPacific1942", 1, 10, "random", "bcd9e7219d6fed23"},
    {"AsiaPacific1942", 2, 10, "random", "4aefef8ad2d9e2a2"},
    {"AsiaPacific1942", 3, 10, "random", "607bd8ab51d9d079"},
    {"AsiaPacific1942", 4, 10, "", "ebfd527ba2ae5102"},
    {"AsiaPacific1942", 1, 10, "ai", "09264f0d96dc6e1f"},
    {"AsiaSandbox", 1, 10, "random", "e3604aaed174e1e3"},
    {"AsiaSandbox", 2, 10, "random", "6f6e871bfa33f280"},
    {"AsiaSandbox", 3, 10, "random", "bd628751c6c2f542"},
    {"AsiaSandbox", 4, 10, "", "f7683ee892648db1"},
    {"AsiaSandbox", 1, 10, "ai", "a37372027a82c7ed"},
    {"AugustStorm2", 1, 10, "random", "41b3a5021c6464b8"},
    {"AugustStorm2", 2, 10, "random", "c092d27372635b62"},
    {"AugustStorm2", 3, 10, "random", "9fad5d6ed7abc173"},
    {"AugustStorm2", 4, 10, "", "ae95581e992dbc2e"},
    {"AugustStorm2", 1, 10, "ai", "19586ae9646ec17b"},
    {"AustraliaSandbox", 1, 10, "random", "01c27bf8f0ce3dfa"},
    {"AustraliaSandbox", 2, 10, "random", "187b95e11f03ddb3"},
    {"AustraliaSandbox", 3, 10, "random", "f191ccdb70acb1fe"},
    {"AustraliaSandbox", 4, 10, "", "9176c5c6df44f29e"},
    {"AustraliaSandbox", 1, 10, "ai", "0a6e7b81d69488fe"},
    {"Burma", 1, 10, "random", "f2972d6d5175bed4"},
    {"Burma", 2, 10, "random", "2e3fedd3f8ed83e2"},
    {"Burma", 3, 10, "random", "6eeccc53946dc5d7"},
    {"Burma", 4, 10, "", "924750438d4b403c"},
    {"Burma", 1, 10, "ai", "05af3dc8426dd812"},
    {"Burma J", 1, 10, "random", "ae6b321ce1786f61"},
    {"Burma J", 2, 10, "random", "11de160aa561a34b"},
    {"Burma J", 3, 10, "random", "4947a5348407eceb"},
    {"Burma J", 4, 10, "", "5a8746ed3873732d"},
    {"Burma J", 1, 10, "ai", "1750177f3695c881"},
    {"Burma2", 1, 10, "random", "44cc27dbd78a7bed"},
    {"Burma2", 2, 10, "random", "ed1892999109ae2e"},
    {"Burma2", 3, 10, "random", "a1d8353fa1cb858a"},
    {"Burma2", 4, 10, "", "4af6e16d75b08a94"},
    {"Burma2", 1, 10, "ai", "a36a331503e9311e"},
    {"CentralPacific", 1, 10, "random", "365f4114d6fcf7d2"},
    {"CentralPacific", 2, 10, "random", "858eb1d685fa9ec3"},
    {"CentralPacific", 3, 10, "random", "d185207c0703e43c"},
    {"CentralPacific", 4, 10, "", "7d684fcf68f76fff"},
    {"CentralPacific", 1, 10, "ai", "956c67606ab37aa3"},
    {"CentralPacific2", 1, 10, "random", "848eb93ff6062d45"},
    {"CentralPacific2", 2, 10, "random", "ba1c64a69f2dfb1b"},
    {"CentralPacific2", 3, 10, "random", "e8e5d28d1f115efa"},
    {"CentralPacific2", 4, 10, "", "7b5818b315740bd4"},
    {"CentralPacific2", 1, 10, "ai", "8086949afc1ff00b"},
    {"Centrifugal2", 1, 10, "random", "85263be3f984a4bc"},
    {"Centrifugal2", 2, 10, "random", "681aead2d9e34977"},
    {"Centrifugal2", 3, 10, "random", "d756dfb99812d551"},
    {"Centrifugal2", 4, 10, "", "1a97c38178ce3e1e"},
    {"Centrifugal2", 1, 10, "ai", "d38e484dd8e3a20f"},
    {"CoralSea", 1, 10, "random", "a69f76c2a0faa840"},
    {"CoralSea", 2, 10, "random", "7d3f39f2fd01eef9"},
    {"CoralSea", 3, 10, "random", "d73b7216b60f13e6"},
    {"CoralSea", 4, 10, "", "e4f45e7eecbabe3a"},
    {"CoralSea", 1, 10, "ai", "349cae05e4188b3a"},
    {"CoralSea2", 1, 10, "random", "312792fe5f56c0da"},
    {"CoralSea2", 2, 10, "random", "2e793e73c26e98d4"},
    {"CoralSea2", 3, 10, "random", "ac265049fbad563b"},
    {"CoralSea2", 4, 10, "", "11ccbc93fe29f6f0"},
    {"CoralSea2", 1, 10, "ai", "ebbce6ae6cb0c3fc"},
    {"Downfall", 1, 10, "random", "f899300cd9fa5aa3"},
    {"Downfall", 2, 10, "random", "854237e79c13aa1b"},
    {"Downfall", 3, 10, "random", "c3dc98198bb3a295"},
    {"Downfall", 4, 10, "", "8f001fa1e7bfa4c4"},
    {"Downfall", 1, 10, "ai", "1510f29aee677c71"},
    {"Downfall3", 1, 10, "random", "0f07c0d49e8dd725"},
    {"Downfall3", 2, 10, "random", "cfd51ab45aa77f2b"},
    {"Downfall3", 3, 10, "random", "3a054ff963501166"},
    {"Downfall3", 4, 10, "", "ef47790caccb97ed"},
    {"Downfall3", 1, 10, "ai", "5707583ac399fe7f"},
    {"Dravenmoor", 1, 10, "random", "116efac719dbdaad"},
    {"Dravenmoor", 2, 10, "random", "73420d0436f50c0b"},
    {"Dravenmoor", 3, 10, "random", "d11da3496fe3e644"},
    {"Dravenmoor", 4, 10, "", "80c308be36090cb7"},
    {"Dravenmoor", 1, 10, "ai", "ce67489b71f2cd1a"},
    {"Dravenmoor1942", 1, 10, "random", "77e7a4727513e44b"},
    {"Dravenmoor1942", 2, 10, "random", "13562de15296855c"},
    {"Dravenmoor1942", 3, 10, "random", "daa66f81ade0f951"},
    {"Dravenmoor1942", 4, 10, "", "2cedbaecec7bfde8"},
    {"Dravenmoor1942", 1, 10, "ai", "658e9061a097527c"},
    {"Dravenmoor2", 1, 10, "random", "78b0e38f94b1d5dd"},
    {"Dravenmoor2", 2, 10, "random", "852bb17ed410dcce"},
    {"Dravenmoor2", 3, 10, "random", "ec1c0ec0c247fe2d"},
    {"Dravenmoor2", 4, 10, "", "9f100424d61e4fb7"},
    {"Dravenmoor2", 1, 10, "ai", "4333ac55a56ad6f5"},
    {"Dravenmoor2-1942", 1, 10, "random", "a25c95b055331de7"},
    {"Dravenmoor2-1942", 2, 10, "random", "1420213050ad4994"},
    {"Dravenmoor2-1942", 3, 10, "random", "6f1aade47316555f"},
    {"Dravenmoor2-1942", 4, 10, "", "02446436a6bf13dc"},
    {"Dravenmoor2-1942", 1, 10, "ai", "b3d69488f6599745"},
    {"EntirePacific", 1, 10, "random", "9edd1bbf1cee5116"},
    {"EntirePacific", 2, 10, "random", "f94db39a54211c8a"},
    {"EntirePacific", 3, 10, "random", "abac922a32f5bb93"},
    {"EntirePacific", 4, 10, "", "e031ff72c5fa2b85"},
    {"EntirePacific", 1, 10, "ai", "52235c0f889986dc"},
    {"GreaterEastAsia", 1, 10, "random", "5df69d9bf9aaad45"},
    {"GreaterEastAsia", 2, 10, "random", "84e48b473289d067"},
    {"GreaterEastAsia", 3, 10, "random", "0e8127d24c118536"},
    {"GreaterEastAsia", 4, 10, "", "cd6c5963934aebea"},
    {"GreaterEastAsia", 1, 10, "ai", "3c69d3ce7b837034"},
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
    {"Ketsugo", 4, 10, "", "cf53753b9cbe73ef"},
    {"Ketsugo", 1, 10, "ai", "afac9f257926d746"},
    {"KhalkinGol", 1, 10, "random", "5ff5930480da1ea0"},
    {"KhalkinGol", 2, 10, "random", "bc4915eed99ac802"},
    {"KhalkinGol", 3, 10, "random", "a92501795c100145"},
    {"KhalkinGol", 4, 10, "", "b15a11c403bffebc"},
    {"KhalkinGol", 1, 10, "ai", "c34c9a720e4af598"},
    {"LiberationDEI", 1, 10, "random", "3c31b72a10002086"},
    {"LiberationDEI", 2, 10, "random", "fec092c343195183"},
    {"LiberationDEI", 3, 10, "random", "9b41bc1354af7650"},
    {"LiberationDEI", 4, 10, "", "c365e30779aa50a9"},
    {"LiberationDEI", 1, 10, "ai", "b85edbb4b1601b8d"},
    {"Philippines", 1, 10, "random", "2bafc77522d56679"},
    {"Philippines", 2, 10, "random", "fa6bdf4365fb12df"},
    {"Philippines", 3, 10, "random", "0469259a0500ecf8"},
    {"Philippines", 4, 10, "", "78fd5d8a02341c19"},
    {"Philippines", 1, 10, "ai", "d3c84333a6a200a2"},
    {"RisingSun", 1, 10, "random", "a322bfafcb5c9c9c"},
    {"RisingSun", 2, 10, "random", "cbb891511272219f"},
    {"RisingSun", 3, 10, "random", "08e68aa3ee310c1a"},
    {"RisingSun", 4, 10, "", "65ea7e8ed47482e0"},
    {"RisingSun", 1, 10, "ai", "afb036a0726f0485"},
    {"SinoJapanese", 1, 10, "random", "17eadcab64e9730d"},
    {"SinoJapanese", 2, 10, "random", "1760a65ac2565f7a"},
    {"SinoJapanese", 3, 10, "random", "59c80364731595a3"},
    {"SinoJapanese", 4, 10, "", "25b8f30ca07b0977"},
    {"SinoJapanese", 1, 10, "ai", "2f7825e1846979d2"},
    {"USSandbox", 1, 10, "random", "b0d0b4b416d293b2"},
    {"USSandbox", 2, 10, "random", "d7ee9a1e10639f46"},
    {"USSandbox", 3, 10, "random", "dafa01b519ad0b9c"},
    {"USSandbox", 4, 10, "", "4322b0a002aa6a3c"},
    {"USSandbox", 1, 10, "ai", "aac7e664510fb70d"},
    {"World", 1, 10, "random", "86ce009834cc3baf"},
    {"World", 2, 10, "random", "60ca215af47220f8"},
    {"World", 3, 10, "random", "fdb2d1f93957f5fa"},
    {"World", 4, 10, "", "bcc42e2d739e7cb9"},
    {"World", 1, 10, "ai", "c351707f4c0e0846"},
    {"Yamamoto2", 1, 10, "random", "13f41613c1dcad94"},
    {"Yamamoto2", 2, 10, "random", "f2535eb49c45d00b"},
    {"Yamamoto2", 3, 10, "random", "92aa29659e6d5d8a"},
    {"Yamamoto2", 4, 10, "", "1f58640f20b9ecb3"},
    {"Yamamoto2", 1, 10, "ai", "371044f16de8a3c3"},
};
// clang-format on

std::string Row(const StoredGame& g, const std::string& digest) {
  return std::string("{\"") + g.key + "\", " + std::to_string(g.seed) + ", " +
         std::to_string(g.turns) + ", \"" + g.orders + "\", \"" + digest + "\"},";
}

std::string DigestOf(const std::string& out) {
  const std::string mark = "digest=";
  const size_t at = out.rfind(mark);
  if (at == std::string::npos) return "";
  const size_t end = out.find('\n', at);
  return out.substr(at + mark.size(),
                    end == std::string::npos ? std::string::npos : end - at - mark.size());
}

class StoredDigest : public ::testing::TestWithParam<StoredGame> {};

TEST_P(StoredDigest, RunnerPrintsTheStoredDigest) {
  const StoredGame& g = GetParam();
  std::vector<std::string> args = {
      "--campaign", g.key, "--turns", std::to_string(g.turns), "--seed", std::to_string(g.seed)};
  if (std::string(g.orders) != "") {
    args.push_back("--orders");
    args.push_back(g.orders);
  }
  const RunResult r = Execute(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string digest = DigestOf(r.out);
  EXPECT_EQ(digest, g.digest) << "this build plays: " << Row(g, digest);
}

std::string CaseName(const ::testing::TestParamInfo<StoredGame>& info) {
  std::string name =
      std::string(info.param.key) + "_seed" + std::to_string(info.param.seed) + "_" +
      std::to_string(info.param.turns) + "turns" +
      (std::string(info.param.orders).empty() ? "" : "_" + std::string(info.param.orders));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(StoredDigests, StoredDigest, ::testing::ValuesIn(STORED), CaseName);

// A new map key needs its rows here before it counts as covered.
TEST(StoredDigestTable, CoversEveryMapKeyWithEveryKindOfOrders) {
  std::set<std::string> random, computer, plain;
  for (const StoredGame& g : STORED) {
    const std::string orders = g.orders;
    (orders.empty() ? plain : orders == "ai" ? computer : random).insert(g.key);
  }
  const std::vector<std::string> keys = MapKeys();
  EXPECT_EQ(std::vector<std::string>(random.begin(), random.end()), keys);
  EXPECT_EQ(std::vector<std::string>(computer.begin(), computer.end()), keys);
  EXPECT_EQ(std::vector<std::string>(plain.begin(), plain.end()), keys);
}

}  // namespace
}  // namespace ironstrait

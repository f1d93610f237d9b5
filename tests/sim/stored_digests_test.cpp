// Same seed, same game, on every compiler and build type: the headless runner plays every map
// key with random orders for a few seeds and prints the digest this table holds. The digest
// covers the whole game state and the random source's draw count, so an extra draw shows even
// when it changes nothing else yet.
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
  const char* orders;  // "random": every unit of both sides draws orders; "": the plain runner
  const char* digest;
};

// clang-format off
const StoredGame STORED[] = {
    {"ABDACOM", 1, 10, "random", "3147487c1d5db6c4"},
    {"ABDACOM", 2, 10, "random", "97ea1c323094f407"},
    {"ABDACOM", 3, 10, "random", "41c47ee56a7c32cc"},
    {"ABDACOM", 4, 10, "", "76e38cfb15225f7d"},
    {"Aleutians", 1, 10, "random", "b7e8eab6fb160c18"},
    {"Aleutians", 2, 10, "random", "23ad47d217d07ac8"},
    {"Aleutians", 3, 10, "random", "71b4d3e15d84d5f6"},
    {"Aleutians", 4, 10, "", "9d3523078319b8e5"},
    {"AsiaPacific", 1, 10, "random", "159182b5cc353037"},
    {"AsiaPacific", 2, 10, "random", "3b739226e6748c2b"},
    {"AsiaPacific", 3, 10, "random", "e8ab6981898a92be"},
    {"AsiaPacific", 4, 10, "", "2f14471ad985050d"},
    {"AsiaPacific1942", 1, 10, "random", "a289f1e1e20f8a0c"},
    {"AsiaPacific1942", 2, 10, "random", "e88a7950fcca8a29"},
    {"AsiaPacific1942", 3, 10, "random", "d10411f8cd25310d"},
    {"AsiaPacific1942", 4, 10, "", "f4b55be58d5d5764"},
    {"AsiaSandbox", 1, 10, "random", "e3604aaed174e1e3"},
    {"AsiaSandbox", 2, 10, "random", "6f6e871bfa33f280"},
    {"AsiaSandbox", 3, 10, "random", "bd628751c6c2f542"},
    {"AsiaSandbox", 4, 10, "", "65a748aae58784e6"},
    {"AugustStorm2", 1, 10, "random", "41b3a5021c6464b8"},
    {"AugustStorm2", 2, 10, "random", "c092d27372635b62"},
    {"AugustStorm2", 3, 10, "random", "9fad5d6ed7abc173"},
    {"AugustStorm2", 4, 10, "", "d0c33bbcbab1054e"},
    {"AustraliaSandbox", 1, 10, "random", "01c27bf8f0ce3dfa"},
    {"AustraliaSandbox", 2, 10, "random", "187b95e11f03ddb3"},
    {"AustraliaSandbox", 3, 10, "random", "f191ccdb70acb1fe"},
    {"AustraliaSandbox", 4, 10, "", "9176c5c6df44f29e"},
    {"Burma", 1, 10, "random", "e5c3dec82c6d1fe4"},
    {"Burma", 2, 10, "random", "b143757b7a40f6ac"},
    {"Burma", 3, 10, "random", "873d52a05687b74b"},
    {"Burma", 4, 10, "", "846c1a3708df8b68"},
    {"Burma J", 1, 10, "random", "addeebcb70f7a072"},
    {"Burma J", 2, 10, "random", "94fe6230edbb583b"},
    {"Burma J", 3, 10, "random", "f43831efc2dcfe6d"},
    {"Burma J", 4, 10, "", "4b38a6b081704945"},
    {"Burma2", 1, 10, "random", "44cc27dbd78a7bed"},
    {"Burma2", 2, 10, "random", "ed1892999109ae2e"},
    {"Burma2", 3, 10, "random", "a1d8353fa1cb858a"},
    {"Burma2", 4, 10, "", "e4e80b0fec735836"},
    {"CentralPacific", 1, 10, "random", "365f4114d6fcf7d2"},
    {"CentralPacific", 2, 10, "random", "858eb1d685fa9ec3"},
    {"CentralPacific", 3, 10, "random", "d185207c0703e43c"},
    {"CentralPacific", 4, 10, "", "9920980b1940ead3"},
    {"CentralPacific2", 1, 10, "random", "848eb93ff6062d45"},
    {"CentralPacific2", 2, 10, "random", "ba1c64a69f2dfb1b"},
    {"CentralPacific2", 3, 10, "random", "e8e5d28d1f115efa"},
    {"CentralPacific2", 4, 10, "", "2205a0a226541cf8"},
    {"Centrifugal2", 1, 10, "random", "c4ab8371d601b035"},
    {"Centrifugal2", 2, 10, "random", "5d13be78ee1d4874"},
    {"Centrifugal2", 3, 10, "random", "aa4caad73b2df47a"},
    {"Centrifugal2", 4, 10, "", "58d3bbbd0d7ccd10"},
    {"CoralSea", 1, 10, "random", "a69f76c2a0faa840"},
    {"CoralSea", 2, 10, "random", "1ea0ab57900376a3"},
    {"CoralSea", 3, 10, "random", "71ba69883e1ee573"},
    {"CoralSea", 4, 10, "", "aaab2cfcc4d9f995"},
    {"CoralSea2", 1, 10, "random", "5037fe0297f2cc91"},
    {"CoralSea2", 2, 10, "random", "6af26803f7600f7e"},
    {"CoralSea2", 3, 10, "random", "fe3c2294ee788358"},
    {"CoralSea2", 4, 10, "", "87aac5c6b6165a3b"},
    {"Downfall", 1, 10, "random", "f899300cd9fa5aa3"},
    {"Downfall", 2, 10, "random", "854237e79c13aa1b"},
    {"Downfall", 3, 10, "random", "c3dc98198bb3a295"},
    {"Downfall", 4, 10, "", "706b277ea72e2302"},
    {"Downfall3", 1, 10, "random", "0f07c0d49e8dd725"},
    {"Downfall3", 2, 10, "random", "cfd51ab45aa77f2b"},
    {"Downfall3", 3, 10, "random", "c28b184718f26fbc"},
    {"Downfall3", 4, 10, "", "fdb1f2fc866faf7c"},
    {"Dravenmoor", 1, 10, "random", "c349c699c886acf9"},
    {"Dravenmoor", 2, 10, "random", "6e0036246676c930"},
    {"Dravenmoor", 3, 10, "random", "37159f854fde3231"},
    {"Dravenmoor", 4, 10, "", "960041cf59b1374c"},
    {"Dravenmoor1942", 1, 10, "random", "00cf6a8a72ac49c9"},
    {"Dravenmoor1942", 2, 10, "random", "43cb13a50ae75cb1"},
    {"Dravenmoor1942", 3, 10, "random", "a577fea9a189e952"},
    {"Dravenmoor1942", 4, 10, "", "fce859c4cc856de7"},
    {"Dravenmoor2", 1, 10, "random", "950b1501b4b0392e"},
    {"Dravenmoor2", 2, 10, "random", "02845f55cba9e926"},
    {"Dravenmoor2", 3, 10, "random", "049fc18aaa03fe10"},
    {"Dravenmoor2", 4, 10, "", "ef6e9beaa0476266"},
    {"Dravenmoor2-1942", 1, 10, "random", "410224d571e95888"},
    {"Dravenmoor2-1942", 2, 10, "random", "29f84dec2042758a"},
    {"Dravenmoor2-1942", 3, 10, "random", "faa6ea33cf72d41e"},
    {"Dravenmoor2-1942", 4, 10, "", "2780fb2a58540e9f"},
    {"EntirePacific", 1, 10, "random", "2c2081286672b203"},
    {"EntirePacific", 2, 10, "random", "f7ded8844145db6c"},
    {"EntirePacific", 3, 10, "random", "0c3d00ce400c4593"},
    {"EntirePacific", 4, 10, "", "21d7a34e0f9cb88c"},
    {"GreaterEastAsia", 1, 10, "random", "5d83608e4d7e47bb"},
    {"GreaterEastAsia", 2, 10, "random", "067a2a5094715770"},
    {"GreaterEastAsia", 3, 10, "random", "bcb3f70ba8b1477f"},
    {"GreaterEastAsia", 4, 10, "", "c86481c61b9d26ff"},
    {"IchiGo", 1, 10, "random", "3ffec31d92250d0e"},
    {"IchiGo", 2, 10, "random", "7bfd6af658e42da6"},
    {"IchiGo", 3, 10, "random", "f72fca5e94ae8e9f"},
    {"IchiGo", 4, 10, "", "ca783d20c63da596"},
    {"IndianInvasion", 1, 10, "random", "1d0f490996cea78d"},
    {"IndianInvasion", 2, 10, "random", "b6b290eecdc720a8"},
    {"IndianInvasion", 3, 10, "random", "850fa33f320ed985"},
    {"IndianInvasion", 4, 10, "", "9cc86c727030db01"},
    {"Ketsugo", 1, 10, "random", "94a112c48d627ee0"},
    {"Ketsugo", 2, 10, "random", "18548017605eeaae"},
    {"Ketsugo", 3, 10, "random", "97dfd44e6072dfbb"},
    {"Ketsugo", 4, 10, "", "aa1a66f5ea702f98"},
    {"KhalkinGol", 1, 10, "random", "5ff5930480da1ea0"},
    {"KhalkinGol", 2, 10, "random", "bc4915eed99ac802"},
    {"KhalkinGol", 3, 10, "random", "a92501795c100145"},
    {"KhalkinGol", 4, 10, "", "439c0eafbca30f76"},
    {"LiberationDEI", 1, 10, "random", "3c31b72a10002086"},
    {"LiberationDEI", 2, 10, "random", "fec092c343195183"},
    {"LiberationDEI", 3, 10, "random", "9b41bc1354af7650"},
    {"LiberationDEI", 4, 10, "", "d593150f4f7f1a18"},
    {"Philippines", 1, 10, "random", "84eff0c06b828231"},
    {"Philippines", 2, 10, "random", "fa6bdf4365fb12df"},
    {"Philippines", 3, 10, "random", "0469259a0500ecf8"},
    {"Philippines", 4, 10, "", "072ba575866ae758"},
    {"RisingSun", 1, 10, "random", "86eefab970dc4566"},
    {"RisingSun", 2, 10, "random", "64212b15906b1356"},
    {"RisingSun", 3, 10, "random", "e06102ba9bd6ee77"},
    {"RisingSun", 4, 10, "", "9c2c4c4ceba7df8b"},
    {"SinoJapanese", 1, 10, "random", "17eadcab64e9730d"},
    {"SinoJapanese", 2, 10, "random", "1760a65ac2565f7a"},
    {"SinoJapanese", 3, 10, "random", "59c80364731595a3"},
    {"SinoJapanese", 4, 10, "", "b13eceeee20f0c37"},
    {"USSandbox", 1, 10, "random", "fc21e6f760547eee"},
    {"USSandbox", 2, 10, "random", "d7ee9a1e10639f46"},
    {"USSandbox", 3, 10, "random", "dafa01b519ad0b9c"},
    {"USSandbox", 4, 10, "", "82aa511892dd22c9"},
    {"World", 1, 10, "random", "86ce009834cc3baf"},
    {"World", 2, 10, "random", "60ca215af47220f8"},
    {"World", 3, 10, "random", "fdb2d1f93957f5fa"},
    {"World", 4, 10, "", "ee5b70e168395a9f"},
    {"Yamamoto2", 1, 10, "random", "ebe915f5c97df0ba"},
    {"Yamamoto2", 2, 10, "random", "52d95562dc607819"},
    {"Yamamoto2", 3, 10, "random", "6088d0d6b66abe8f"},
    {"Yamamoto2", 4, 10, "", "9f250ad83720cb65"},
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
  std::string name = std::string(info.param.key) + "_seed" + std::to_string(info.param.seed) + "_" +
                     std::to_string(info.param.turns) + "turns" +
                     (std::string(info.param.orders).empty() ? "" : "_random");
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(StoredDigests, StoredDigest, ::testing::ValuesIn(STORED), CaseName);

// A new map key needs its rows here before it counts as covered.
TEST(StoredDigestTable, CoversEveryMapKeyWithRandomOrdersAndThePlainRunner) {
  std::set<std::string> random, plain;
  for (const StoredGame& g : STORED) (std::string(g.orders).empty() ? plain : random).insert(g.key);
  const std::vector<std::string> keys = MapKeys();
  EXPECT_EQ(std::vector<std::string>(random.begin(), random.end()), keys);
  EXPECT_EQ(std::vector<std::string>(plain.begin(), plain.end()), keys);
}

}  // namespace
}  // namespace ironstrait

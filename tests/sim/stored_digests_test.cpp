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
    {"ABDACOM", 1, 10, "random", "e19857b2e771c21c"},
    {"ABDACOM", 2, 10, "random", "825f9cf2713e40e4"},
    {"ABDACOM", 3, 10, "random", "43fe8d87b71b88ba"},
    {"ABDACOM", 4, 10, "", "c76046a19aca6e06"},
    {"Aleutians", 1, 10, "random", "03f43e420c203800"},
    {"Aleutians", 2, 10, "random", "f10b4c6662c565eb"},
    {"Aleutians", 3, 10, "random", "37fe14285c371d0b"},
    {"Aleutians", 4, 10, "", "0f9f173dc0a9b202"},
    {"AsiaPacific", 1, 10, "random", "80d06f4445d60c15"},
    {"AsiaPacific", 2, 10, "random", "25c90c1f98c17fa8"},
    {"AsiaPacific", 3, 10, "random", "5d4ddc7b98244651"},
    {"AsiaPacific", 4, 10, "", "0026e405706a6198"},
    {"AsiaPacific1942", 1, 10, "random", "95873cb276961a35"},
    {"AsiaPacific1942", 2, 10, "random", "d3ee4d2022df0c6a"},
    {"AsiaPacific1942", 3, 10, "random", "c3fa4d1906ad4e73"},
    {"AsiaPacific1942", 4, 10, "", "6fb4c8c9953356b3"},
    {"AsiaSandbox", 1, 10, "random", "b37d8f2529d56ec0"},
    {"AsiaSandbox", 2, 10, "random", "02e82bc08711af0c"},
    {"AsiaSandbox", 3, 10, "random", "decebf75d757be86"},
    {"AsiaSandbox", 4, 10, "", "16f937d91e51f9a4"},
    {"AugustStorm2", 1, 10, "random", "b1be3a51044c4335"},
    {"AugustStorm2", 2, 10, "random", "2fb7bc1c0614b07e"},
    {"AugustStorm2", 3, 10, "random", "4ec8d13da254bae4"},
    {"AugustStorm2", 4, 10, "", "cdd4a40d13162ca4"},
    {"AustraliaSandbox", 1, 10, "random", "01c27bf8f0ce3dfa"},
    {"AustraliaSandbox", 2, 10, "random", "fa7860abc08d55b8"},
    {"AustraliaSandbox", 3, 10, "random", "340a44b728abc72f"},
    {"AustraliaSandbox", 4, 10, "", "9176c5c6df44f29e"},
    {"Burma", 1, 10, "random", "558568faa1e25d80"},
    {"Burma", 2, 10, "random", "6ce7c466aa93ed3b"},
    {"Burma", 3, 10, "random", "d67662fd3eff5a16"},
    {"Burma", 4, 10, "", "8a6580451fee0969"},
    {"Burma J", 1, 10, "random", "f1863672145b7b84"},
    {"Burma J", 2, 10, "random", "8a22d5d4b3be8171"},
    {"Burma J", 3, 10, "random", "2b800bd5a94469f8"},
    {"Burma J", 4, 10, "", "104d72070da9a5e1"},
    {"Burma2", 1, 10, "random", "27b99462dc9d1294"},
    {"Burma2", 2, 10, "random", "fbc6927b3f13495b"},
    {"Burma2", 3, 10, "random", "249f2756c90a45a2"},
    {"Burma2", 4, 10, "", "f304e00e6140b2f7"},
    {"CentralPacific", 1, 10, "random", "7ed249da2fc26143"},
    {"CentralPacific", 2, 10, "random", "e0d0f79da461ce09"},
    {"CentralPacific", 3, 10, "random", "21238a9c88ce0652"},
    {"CentralPacific", 4, 10, "", "0260c1196a321375"},
    {"CentralPacific2", 1, 10, "random", "1ac1eafd2b35b6e6"},
    {"CentralPacific2", 2, 10, "random", "f7067ccf920f568b"},
    {"CentralPacific2", 3, 10, "random", "06050f59b7500cd7"},
    {"CentralPacific2", 4, 10, "", "2205a0a226541cf8"},
    {"Centrifugal2", 1, 10, "random", "97626b20c09e7dfa"},
    {"Centrifugal2", 2, 10, "random", "d1535248f5745289"},
    {"Centrifugal2", 3, 10, "random", "6ad1f2152b848497"},
    {"Centrifugal2", 4, 10, "", "8bcf5edc9e36c53a"},
    {"CoralSea", 1, 10, "random", "5f0a2cca3a21e576"},
    {"CoralSea", 2, 10, "random", "75e89c429cc0012b"},
    {"CoralSea", 3, 10, "random", "05aff0f0ab3e0d71"},
    {"CoralSea", 4, 10, "", "153925459d78fc7e"},
    {"CoralSea2", 1, 10, "random", "8e1972362b20da8f"},
    {"CoralSea2", 2, 10, "random", "da41410864d45bdb"},
    {"CoralSea2", 3, 10, "random", "3851275c2cd68881"},
    {"CoralSea2", 4, 10, "", "e3d5af7ea78aad42"},
    {"Downfall", 1, 10, "random", "be9632d39a0014ef"},
    {"Downfall", 2, 10, "random", "854237e79c13aa1b"},
    {"Downfall", 3, 10, "random", "f752d90e7ee7c849"},
    {"Downfall", 4, 10, "", "9f57f6e69c7b7b06"},
    {"Downfall3", 1, 10, "random", "bf32eb0f133f33e1"},
    {"Downfall3", 2, 10, "random", "f9f1bc72009cbe78"},
    {"Downfall3", 3, 10, "random", "036a5fb75c89ae4e"},
    {"Downfall3", 4, 10, "", "03f6b575ce5c1700"},
    {"Dravenmoor", 1, 10, "random", "12b9896b1588003a"},
    {"Dravenmoor", 2, 10, "random", "761ce6d0e04c892f"},
    {"Dravenmoor", 3, 10, "random", "85e73ba180ded6ab"},
    {"Dravenmoor", 4, 10, "", "e3a7176a7a85181d"},
    {"Dravenmoor1942", 1, 10, "random", "2d61bea856761d64"},
    {"Dravenmoor1942", 2, 10, "random", "64e446db4d216b7f"},
    {"Dravenmoor1942", 3, 10, "random", "ea554950d6f57b27"},
    {"Dravenmoor1942", 4, 10, "", "25e854b155bd9779"},
    {"Dravenmoor2", 1, 10, "random", "1870cc0254257d3d"},
    {"Dravenmoor2", 2, 10, "random", "426abdacf4e4082f"},
    {"Dravenmoor2", 3, 10, "random", "f9d2d4a9a35291df"},
    {"Dravenmoor2", 4, 10, "", "d8683a5a465b3319"},
    {"Dravenmoor2-1942", 1, 10, "random", "49fad50cb5d235bb"},
    {"Dravenmoor2-1942", 2, 10, "random", "2c57ab7e8a4ba8cf"},
    {"Dravenmoor2-1942", 3, 10, "random", "11922df14ab613c9"},
    {"Dravenmoor2-1942", 4, 10, "", "e29f19f7a616d762"},
    {"EntirePacific", 1, 10, "random", "f81bb74930c46384"},
    {"EntirePacific", 2, 10, "random", "15837c3ebf518ebc"},
    {"EntirePacific", 3, 10, "random", "ab29b6edc3b38d3f"},
    {"EntirePacific", 4, 10, "", "da827d405c519917"},
    {"GreaterEastAsia", 1, 10, "random", "d1d934e85e9d214e"},
    {"GreaterEastAsia", 2, 10, "random", "3ec94e93ff0bf220"},
    {"GreaterEastAsia", 3, 10, "random", "cd46baa8fbe63f12"},
    {"GreaterEastAsia", 4, 10, "", "965129e8f08847ac"},
    {"IchiGo", 1, 10, "random", "dca6780f370d01df"},
    {"IchiGo", 2, 10, "random", "a73d84dcb21efe82"},
    {"IchiGo", 3, 10, "random", "a26b14d296deb386"},
    {"IchiGo", 4, 10, "", "ca783d20c63da596"},
    {"IndianInvasion", 1, 10, "random", "32c32a63f02e1ca2"},
    {"IndianInvasion", 2, 10, "random", "fdaa4e14a12c1e8d"},
    {"IndianInvasion", 3, 10, "random", "f696dc0246a9244d"},
    {"IndianInvasion", 4, 10, "", "13d37729b2663fc6"},
    {"Ketsugo", 1, 10, "random", "953f1e70c804de01"},
    {"Ketsugo", 2, 10, "random", "e76c16825c92001e"},
    {"Ketsugo", 3, 10, "random", "56fcfe4b4475917e"},
    {"Ketsugo", 4, 10, "", "c91a191058227596"},
    {"KhalkinGol", 1, 10, "random", "49992c0658449dcf"},
    {"KhalkinGol", 2, 10, "random", "fec10b42ad5cb387"},
    {"KhalkinGol", 3, 10, "random", "68e2b6aa76ccc116"},
    {"KhalkinGol", 4, 10, "", "e20233dd4929e4a6"},
    {"LiberationDEI", 1, 10, "random", "a1e7f829dd6fa0b7"},
    {"LiberationDEI", 2, 10, "random", "b8ae1733fb3df657"},
    {"LiberationDEI", 3, 10, "random", "63ff16d502bc1e7f"},
    {"LiberationDEI", 4, 10, "", "1dec57925eff8d94"},
    {"Philippines", 1, 10, "random", "0e7245ce53ffa3e2"},
    {"Philippines", 2, 10, "random", "724568d123c62516"},
    {"Philippines", 3, 10, "random", "92a00586f381d668"},
    {"Philippines", 4, 10, "", "d1e174e3ec0478f3"},
    {"RisingSun", 1, 10, "random", "c911e6160da6fbe3"},
    {"RisingSun", 2, 10, "random", "f2225de11ebacdc5"},
    {"RisingSun", 3, 10, "random", "09a3046a47b62e85"},
    {"RisingSun", 4, 10, "", "9c2c4c4ceba7df8b"},
    {"SinoJapanese", 1, 10, "random", "575d380681173fd1"},
    {"SinoJapanese", 2, 10, "random", "50575cb51341ce7b"},
    {"SinoJapanese", 3, 10, "random", "90c9b1ef4a75c361"},
    {"SinoJapanese", 4, 10, "", "9b1f436cd12f9992"},
    {"USSandbox", 1, 10, "random", "fc21e6f760547eee"},
    {"USSandbox", 2, 10, "random", "d7ee9a1e10639f46"},
    {"USSandbox", 3, 10, "random", "dafa01b519ad0b9c"},
    {"USSandbox", 4, 10, "", "82aa511892dd22c9"},
    {"World", 1, 10, "random", "d9aeb3f63fca0332"},
    {"World", 2, 10, "random", "d2d4809c869b1c7a"},
    {"World", 3, 10, "random", "2ab38fd0313e7e81"},
    {"World", 4, 10, "", "aff2a2eb39ca38f5"},
    {"Yamamoto2", 1, 10, "random", "3b44eda40a391566"},
    {"Yamamoto2", 2, 10, "random", "3c4a403c6fa47682"},
    {"Yamamoto2", 3, 10, "random", "8aa4c719f7ecacfd"},
    {"Yamamoto2", 4, 10, "", "7a1377c63558b9d9"},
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

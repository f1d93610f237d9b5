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
    {"ABDACOM", 1, 10, "random", "809eedd118ac2176"},
    {"ABDACOM", 2, 10, "random", "0b28e26610def560"},
    {"ABDACOM", 3, 10, "random", "f22c45f2916dcfb4"},
    {"ABDACOM", 4, 10, "", "c76046a19aca6e06"},
    {"Aleutians", 1, 10, "random", "03f43e420c203800"},
    {"Aleutians", 2, 10, "random", "aa59a4d74d0d7cc0"},
    {"Aleutians", 3, 10, "random", "4aeb3fc57925b05c"},
    {"Aleutians", 4, 10, "", "0f9f173dc0a9b202"},
    {"AsiaPacific", 1, 10, "random", "52862eccf2d82d9b"},
    {"AsiaPacific", 2, 10, "random", "389ab814971ff4a5"},
    {"AsiaPacific", 3, 10, "random", "0eb4753d79d5c749"},
    {"AsiaPacific", 4, 10, "", "0026e405706a6198"},
    {"AsiaPacific1942", 1, 10, "random", "83d47f3e9d65f7e9"},
    {"AsiaPacific1942", 2, 10, "random", "652f8d6d03014423"},
    {"AsiaPacific1942", 3, 10, "random", "9b1cb35d98cba7c9"},
    {"AsiaPacific1942", 4, 10, "", "6fb4c8c9953356b3"},
    {"AsiaSandbox", 1, 10, "random", "f5e9e3a61750bb11"},
    {"AsiaSandbox", 2, 10, "random", "9b1ab67ca4016cef"},
    {"AsiaSandbox", 3, 10, "random", "b48360593dd257ae"},
    {"AsiaSandbox", 4, 10, "", "16f937d91e51f9a4"},
    {"AugustStorm2", 1, 10, "random", "2e622a1009370049"},
    {"AugustStorm2", 2, 10, "random", "ae6ef2bf7e789233"},
    {"AugustStorm2", 3, 10, "random", "e2e6a416f1a083bc"},
    {"AugustStorm2", 4, 10, "", "cdd4a40d13162ca4"},
    {"AustraliaSandbox", 1, 10, "random", "01c27bf8f0ce3dfa"},
    {"AustraliaSandbox", 2, 10, "random", "fa7860abc08d55b8"},
    {"AustraliaSandbox", 3, 10, "random", "340a44b728abc72f"},
    {"AustraliaSandbox", 4, 10, "", "9176c5c6df44f29e"},
    {"Burma", 1, 10, "random", "6575248c8cf44cb3"},
    {"Burma", 2, 10, "random", "54323901566a8490"},
    {"Burma", 3, 10, "random", "cdec63efb027ac98"},
    {"Burma", 4, 10, "", "8a6580451fee0969"},
    {"Burma J", 1, 10, "random", "e5d9c5e8f9bb0439"},
    {"Burma J", 2, 10, "random", "8a22d5d4b3be8171"},
    {"Burma J", 3, 10, "random", "255e61af3c89c7c8"},
    {"Burma J", 4, 10, "", "104d72070da9a5e1"},
    {"Burma2", 1, 10, "random", "32927c48b7fbbbb3"},
    {"Burma2", 2, 10, "random", "ad12fb9eb83e48fa"},
    {"Burma2", 3, 10, "random", "d4b2de501e5cc893"},
    {"Burma2", 4, 10, "", "f304e00e6140b2f7"},
    {"CentralPacific", 1, 10, "random", "9d63fa8af66bea43"},
    {"CentralPacific", 2, 10, "random", "4cb8670dab125ace"},
    {"CentralPacific", 3, 10, "random", "a91320cc3706d510"},
    {"CentralPacific", 4, 10, "", "0260c1196a321375"},
    {"CentralPacific2", 1, 10, "random", "1ac1eafd2b35b6e6"},
    {"CentralPacific2", 2, 10, "random", "f7067ccf920f568b"},
    {"CentralPacific2", 3, 10, "random", "bd4675378a121d44"},
    {"CentralPacific2", 4, 10, "", "2205a0a226541cf8"},
    {"Centrifugal2", 1, 10, "random", "8ddd9614995a7dfe"},
    {"Centrifugal2", 2, 10, "random", "6834d6dbd0704969"},
    {"Centrifugal2", 3, 10, "random", "e5308bf19eb84f13"},
    {"Centrifugal2", 4, 10, "", "8bcf5edc9e36c53a"},
    {"CoralSea", 1, 10, "random", "d3331cdf1be43f73"},
    {"CoralSea", 2, 10, "random", "d9920c036ea27388"},
    {"CoralSea", 3, 10, "random", "998a8033baee0817"},
    {"CoralSea", 4, 10, "", "153925459d78fc7e"},
    {"CoralSea2", 1, 10, "random", "13f10207f3ff15c0"},
    {"CoralSea2", 2, 10, "random", "6c70edbddd7ce5ed"},
    {"CoralSea2", 3, 10, "random", "2f2f35b6cb580a4c"},
    {"CoralSea2", 4, 10, "", "e3d5af7ea78aad42"},
    {"Downfall", 1, 10, "random", "2e84d54d66aaf728"},
    {"Downfall", 2, 10, "random", "dc411c74e307a058"},
    {"Downfall", 3, 10, "random", "95d4727265d46d17"},
    {"Downfall", 4, 10, "", "9f57f6e69c7b7b06"},
    {"Downfall3", 1, 10, "random", "c8cb9c19880cca01"},
    {"Downfall3", 2, 10, "random", "015c8e3c6f2052a7"},
    {"Downfall3", 3, 10, "random", "0ddec344ac029e63"},
    {"Downfall3", 4, 10, "", "03f6b575ce5c1700"},
    {"Dravenmoor", 1, 10, "random", "d1ff5f5104249fef"},
    {"Dravenmoor", 2, 10, "random", "9a2ab54133f32ea0"},
    {"Dravenmoor", 3, 10, "random", "5bc6c74e67e4cd8f"},
    {"Dravenmoor", 4, 10, "", "e3a7176a7a85181d"},
    {"Dravenmoor1942", 1, 10, "random", "4918a890d068017d"},
    {"Dravenmoor1942", 2, 10, "random", "0e9450719e89b6bf"},
    {"Dravenmoor1942", 3, 10, "random", "fae10352a3526f2a"},
    {"Dravenmoor1942", 4, 10, "", "25e854b155bd9779"},
    {"Dravenmoor2", 1, 10, "random", "365cd6ebfc3f9fa5"},
    {"Dravenmoor2", 2, 10, "random", "4db29d19369477f5"},
    {"Dravenmoor2", 3, 10, "random", "ad0422017711add6"},
    {"Dravenmoor2", 4, 10, "", "d8683a5a465b3319"},
    {"Dravenmoor2-1942", 1, 10, "random", "6394e6118cfae6fd"},
    {"Dravenmoor2-1942", 2, 10, "random", "517108a24831ae90"},
    {"Dravenmoor2-1942", 3, 10, "random", "1bef2772b22cb860"},
    {"Dravenmoor2-1942", 4, 10, "", "e29f19f7a616d762"},
    {"EntirePacific", 1, 10, "random", "0f08e785d3480857"},
    {"EntirePacific", 2, 10, "random", "4e0816437156a412"},
    {"EntirePacific", 3, 10, "random", "53af90380e403d3a"},
    {"EntirePacific", 4, 10, "", "da827d405c519917"},
    {"GreaterEastAsia", 1, 10, "random", "26541b1eea4d946e"},
    {"GreaterEastAsia", 2, 10, "random", "210afd26bbf53fbc"},
    {"GreaterEastAsia", 3, 10, "random", "947cc79417f9086b"},
    {"GreaterEastAsia", 4, 10, "", "965129e8f08847ac"},
    {"IchiGo", 1, 10, "random", "dca6780f370d01df"},
    {"IchiGo", 2, 10, "random", "89da3f75cd61b9f2"},
    {"IchiGo", 3, 10, "random", "a26b14d296deb386"},
    {"IchiGo", 4, 10, "", "ca783d20c63da596"},
    {"IndianInvasion", 1, 10, "random", "d2d5017d97433932"},
    {"IndianInvasion", 2, 10, "random", "aa7f7a47effe98f8"},
    {"IndianInvasion", 3, 10, "random", "628985473313e0f1"},
    {"IndianInvasion", 4, 10, "", "13d37729b2663fc6"},
    {"Ketsugo", 1, 10, "random", "953f1e70c804de01"},
    {"Ketsugo", 2, 10, "random", "bd97df36ae7697c9"},
    {"Ketsugo", 3, 10, "random", "56fcfe4b4475917e"},
    {"Ketsugo", 4, 10, "", "c91a191058227596"},
    {"KhalkinGol", 1, 10, "random", "1af379de80857fd6"},
    {"KhalkinGol", 2, 10, "random", "72a772ac20a811a1"},
    {"KhalkinGol", 3, 10, "random", "61ccb4376f2cb151"},
    {"KhalkinGol", 4, 10, "", "e20233dd4929e4a6"},
    {"LiberationDEI", 1, 10, "random", "3b0f1a6009318c17"},
    {"LiberationDEI", 2, 10, "random", "3f552361b0775497"},
    {"LiberationDEI", 3, 10, "random", "3384d167becd3e9c"},
    {"LiberationDEI", 4, 10, "", "1dec57925eff8d94"},
    {"Philippines", 1, 10, "random", "3ea018f7628ed213"},
    {"Philippines", 2, 10, "random", "ce0baf13d44d11c1"},
    {"Philippines", 3, 10, "random", "1228b5dac88aa11a"},
    {"Philippines", 4, 10, "", "d1e174e3ec0478f3"},
    {"RisingSun", 1, 10, "random", "7255e2e642de8743"},
    {"RisingSun", 2, 10, "random", "7d885fcdbe022e12"},
    {"RisingSun", 3, 10, "random", "d9c0afa8b3166b07"},
    {"RisingSun", 4, 10, "", "9c2c4c4ceba7df8b"},
    {"SinoJapanese", 1, 10, "random", "483b76d68d7fa3c7"},
    {"SinoJapanese", 2, 10, "random", "cc4b7b7ae5191e21"},
    {"SinoJapanese", 3, 10, "random", "87b1d38b14ac77bf"},
    {"SinoJapanese", 4, 10, "", "9b1f436cd12f9992"},
    {"USSandbox", 1, 10, "random", "fc21e6f760547eee"},
    {"USSandbox", 2, 10, "random", "d7ee9a1e10639f46"},
    {"USSandbox", 3, 10, "random", "dafa01b519ad0b9c"},
    {"USSandbox", 4, 10, "", "82aa511892dd22c9"},
    {"World", 1, 10, "random", "d9aeb3f63fca0332"},
    {"World", 2, 10, "random", "417dd00ce6acab9b"},
    {"World", 3, 10, "random", "2ab38fd0313e7e81"},
    {"World", 4, 10, "", "aff2a2eb39ca38f5"},
    {"Yamamoto2", 1, 10, "random", "d3878f7484f65ef1"},
    {"Yamamoto2", 2, 10, "random", "d242e745bf35c9ec"},
    {"Yamamoto2", 3, 10, "random", "1404d4c769bacd46"},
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

// The save text is written straight from the records; it must stay byte for byte what the
// JSON tree of the same records dumps to, for the values that are easy to get wrong: escapes,
// UTF-8 and broken UTF-8, floats of every size and sign, and the limits of whole numbers.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/save_file.h"
#include "platform/json.h"

namespace ironstrait {
namespace {

std::string TreeText(const SaveFile& s) {
  Json j;
  to_json(j, s);
  return DumpJson(j);
}

TEST(SaveTextWriter, MatchesTheJsonTreeForAwkwardValues) {
  const std::vector<std::string> names = {
      "",
      "Plain Name 7",
      "quote \" and backslash \\ and slash /",
      "tab\tnewline\nreturn\rbell\x07 unit\x1f del\x7f",
      "Tōkyō — 東京",
      std::string("broken \xC3 utf8 \xFF\xFE end"),
      std::string("nul\0inside", 10),
  };
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     1.0f,
                                     -2.5f,
                                     100.0f,
                                     1e-7f,
                                     3.4028235e38f,
                                     -1.17549435e-38f,
                                     1e-45f,
                                     16777217.0f,
                                     123456.789f,
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity()};
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};

  SaveFile s;
  s.CampaignName = names[4];
  s.AxisMandatory = names;
  s.IntelLines = {names[2], names[5]};
  s.IndustryScore = ints;
  s.AlliedAIAggression = floats[6];
  s.AxisAIAggression = floats[12];
  s.Locations = std::vector<LocationSave>{};
  for (size_t i = 0; i < floats.size(); i++) {
    LocationSave l;
    l.Name = names[i % names.size()];
    l.Index = ints[i % ints.size()];
    l.IntelLevel0 = floats[i];
    l.IntelLevel1 = floats[floats.size() - 1 - i];
    if (i % 2 == 0) l.GuerillaSpawnRate = floats;
    l.MineThreat = {floats[i], floats[(i + 3) % floats.size()]};
    s.Locations->push_back(l);

    DivisionSave d;
    d.Name = names[(i + 1) % names.size()];
    d.Strength = ints[i % ints.size()];
    d.Morale = floats[i];
    d.AIStatic = i % 3 == 0;
    d.ArrivalMessage = names[(i + 2) % names.size()];
    s.Divisions.push_back(d);

    SquadronSave q;
    q.Name = names[(i + 3) % names.size()];
    q.TypeKills = "0,1,2";
    q.BombTonnage = floats[i];
    s.Squadrons.push_back(q);

    TaskforceSave t;
    t.Name = names[(i + 4) % names.size()];
    t.Type = "NULL";
    s.Taskforces.push_back(t);

    ShipSave sh;
    sh.Name = names[(i + 5) % names.size()];
    sh.SupplyLevel = floats[i];
    sh.ShipIndex = ints[i % ints.size()];
    s.Ships.push_back(sh);
  }
  EXPECT_EQ(SaveFileToText(s), TreeText(s));

  // A file with no location list and empty lists throughout.
  SaveFile bare;
  bare.Diplomacy.clear();
  EXPECT_EQ(SaveFileToText(bare), TreeText(bare));
}

}  // namespace
}  // namespace ironstrait

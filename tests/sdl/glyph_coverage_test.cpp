// Every character the game's texts use has a glyph in the DejaVu faces the renderer sets them
// in: the interface texts in English and Spanish, the nations' names and adjectives, and the
// names of every place of the theatre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "world/localisation_manager.h"
#include "world/nations.h"

namespace ironstrait {
namespace {

std::vector<std::string> GameTexts() {
  std::vector<std::string> out;
  for (const auto& row : LocalisationManager::Texts())
    for (const std::string& text : row) out.push_back(text);
  for (int n = 0; n < Nations::NATION_COUNT; n++) {
    out.push_back(Nations::GetName(n));
    out.push_back(Nations::GetNationality(n));
  }
  for (int c = 0; c < Nations::COALITION_COUNT; c++) out.push_back(Nations::GetCoalitionName(c));
  const auto theatre = Files::ReadAllText(DataRoot::Path("maps/pacific_theatre.json"));
  EXPECT_TRUE(theatre.has_value());
  if (theatre) {
    const Json doc = Json::parse(*theatre, nullptr, false);
    const Json& places = doc.contains("locations") ? doc["locations"] : doc;
    for (const Json& p : places)
      if (p.is_object() && p.contains("name") && p["name"].is_string())
        out.push_back(p["name"].get<std::string>());
  }
  // The screens' own symbols.
  out.push_back("■ ° ¿ ¡ ñ Ñ á é í ó ú ü");
  return out;
}

TEST(GlyphCoverage, EveryTextOfTheGameHasItsGlyphs) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowSettings settings;
  settings.Width = 64;
  settings.Height = 64;
  settings.Visible = false;
  settings.Software = true;
  SdlWindow window(settings);
  ASSERT_TRUE(window.Ok()) << window.Error();
  const std::vector<std::string> texts = GameTexts();
  ASSERT_GT(texts.size(), 400u);
  LogCapture log;
  for (const bool bold : {false, true})
    for (const std::string& t : texts) window.Backend().MeasureText(t, 16, bold);
  for (const LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace ironstrait

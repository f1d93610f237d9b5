#pragma once
// What `--campaign KEY` may name: a campaign is a key with an order of battle, so that no run
// plays a map without its forces; with --sandbox, any key file of the maps folder whose key
// is its own file name, played with the sandbox's random forces and its victory rule.
#include <string>

#include "campaigns/oob_reader.h"
#include "engine/game_logic.h"
#include "platform/files.h"
#include "platform/json.h"

namespace ironstrait {

// Empty when the runner can play `key`, else why not.
inline std::string CampaignKeyProblem(const std::string& key, bool sandbox) {
  if (!sandbox) {
    if (!OobReader::FileForKey(key).empty()) return "";
    return "\"" + Excerpt(key) +
           "\" is not a campaign: it has no order of battle (a sandbox map plays with --sandbox)";
  }
  std::string file = key;
  for (char& c : file)
    if (c == ' ') c = '_';
  const std::optional<std::string> text =
      file.find('/') == std::string::npos && !file.starts_with(".")
          ? Files::ReadAllText(Files::Join(GameLogic::MapFolder, file + ".json"))
          : std::nullopt;
  const JsonParseResult map = text ? ParseJson(*text) : JsonParseResult{};
  const bool keyFile = map.Ok && map.Value.is_object() && map.Value.contains("theatre");
  if (!keyFile) return "\"" + Excerpt(key) + "\" is not a map key of " + GameLogic::MapFolder;
  const auto own = map.Value.find("key");
  if (own != map.Value.end() && (!own->is_string() || own->get<std::string>() != file))
    return "\"" + Excerpt(key) + "\" is not the key its map file gives";
  return "";
}

}  // namespace ironstrait

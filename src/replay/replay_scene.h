#pragma once
// The replay object with its scene data: terrain backdrops and set pieces, the ship slots,
// the replay camera, the audio sources and clips, and the templates every figure and effect
// is made from, all read from data/ui/replay_scene.json. The game screen builds it once;
// tests and the bench build it the same way.
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "replay/replay_scene_file.h"

namespace ironstrait {

class ActionDisplay;

struct ReplayScene {
  // Where the replay's world lies, well away from the map's.
  static constexpr Vector3 ORIGIN{0, -2000, 0};
  // The scene file, in the data folder.
  static constexpr std::string_view FILE = "ui/replay_scene.json";

  // Reads and checks a scene file, logging each fault.
  static ReplaySceneFile Load(const std::string& path);
  // The first clip or picture that `data` or the replay's picture table names and the data
  // folder lacks or cannot read, as "<file>: <fault>"; empty when every one of them reads.
  static std::string AssetsProblem(const ReplaySceneData& data);

  // Builds the replay object under `parent` (the scene's root when null), hidden, and
  // returns its director. The object is named "AARActionDisplay". The first form reads the
  // scene file; when it is rejected the replay object has no scene and shows nothing.
  static ActionDisplay* Build(Scene& scene, SceneObject* parent = nullptr);
  static ActionDisplay* Build(Scene& scene, const ReplaySceneData& data,
                              SceneObject* parent = nullptr);
};

}  // namespace ironstrait

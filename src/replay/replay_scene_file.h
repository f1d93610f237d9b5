#pragma once
// The replay's scene file (data/ui/replay_scene.json, written by tools/make_replay_scene.py):
// the objects under the replay object, the director's numbers and clips, and the figure kinds
// the replay makes a template of for each aircraft and ship picture and each ground slot.
//
// The file is untrusted. Every field is checked for its type and range, and a field the reader
// does not know is an error. An object with a fault is left out (with its children) and a
// figure kind with a fault makes no figures; each such fault is one line in `Errors`. A text
// that is not a JSON object, or a director section with a fault, rejects the whole file.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/scene.h"

namespace ironstrait {

struct ReplayParticleLook {
  std::string sprite{};
  float rate = 10, duration = 1, life = 1, speed = 1, size = 0.1f;
  float angle = 90, spread = 30, radius = 0;
  int burst = 0;
  bool looping = true;
  Vector3 gravity{0, 0, 0};
  Colour start{1, 1, 1, 1}, end{1, 1, 1, 0};
  float endSize = 1;
  int order = 10;
  bool world = true;
  bool playOnAwake = true;
};

struct ReplaySpriteLook {
  std::string picture;
  Vector2 size{1, 1};
  int order = 0;
  Colour colour{1, 1, 1, 1};
};

struct ReplayMaskLook {
  std::string picture;
  Vector2 size{1, 1};
  float cutoff = 0.2f;
  bool enabled = true;
};

struct ReplayCameraLook {
  float depth = 0;
  Colour background{0.05f, 0.16f, 0.28f, 1};
};

// `count` audio sources, each with the clip (none when empty), loop and volume.
struct ReplayAudioLook {
  int count = 1;
  std::string clip;
  bool loop = false;
  std::optional<float> volume;
};

// The figure component of a figure template: which effect template and clip goes in which of
// its fields (by the field's name), and a ground figure's own values.
struct ReplayFigureLook {
  enum class Kind { Aircraft, Ship, Unit };
  Kind kind = Kind::Aircraft;
  std::vector<std::pair<std::string, std::string>> effects;  // field, template name
  std::vector<std::pair<std::string, std::string>> sounds;   // field, clip name
  float speed = 1;
  bool immobile = false;
  std::string wreck;
};

// One object. In a figure kind, "$picture" in its name or a sprite's picture stands for the
// figure's picture.
struct ReplaySceneNode {
  std::string name;
  std::string instance;  // a copy of this effect template instead of a new object
  std::optional<Vector3> at, scale;
  bool active = true;
  std::optional<ReplaySpriteLook> sprite;
  std::optional<ReplayMaskLook> mask;
  std::optional<ReplayParticleLook> particles;
  std::optional<std::vector<std::string>> sinkMasks;
  std::optional<ReplayCameraLook> camera;
  std::optional<ReplayAudioLook> audio;
  std::optional<float> expires;
  std::optional<ReplayFigureLook> figure;
  std::vector<ReplaySceneNode> children;
};

struct ReplayFigureKind {
  std::vector<std::string> match;  // the picture holds one of these; empty: any picture
  ReplaySceneNode figure;
  bool usable = true;  // false when its object has a fault
};

struct ReplayGroundSlot {
  int slot = 0;
  std::string name;
  std::string kind;
  bool mirrored = false;
};

struct ReplaySceneData {
  std::vector<ReplaySceneNode> objects;

  std::vector<Vector3> cameraPositions;
  std::vector<float> cameraSizes;
  float landscapeCameraSizeFactor = 1;
  Vector3 landscapeCameraOffset{0, 0, 0};
  Vector3 axisForcePosition{0, 0, 0}, alliedForcePosition{0, 0, 0}, combatAxis{1, 0, 0};
  std::vector<std::string> bombSounds, rocketSounds;
  std::string kamikazeSound, nuclearSound;
  std::vector<std::string> terrainFamilies;
  std::vector<std::pair<std::string, std::string>> terrainSets;  // director table, suffix

  std::vector<ReplayFigureKind> aircraft, ships;
  std::vector<std::pair<std::string, ReplayFigureKind>> groundKinds;
  std::vector<ReplayGroundSlot> ground;
};

struct ReplaySceneFile {
  std::optional<ReplaySceneData> Data;  // empty when the file is rejected
  std::vector<std::string> Errors;      // "<file>: <where>: <what>", one a fault

  // The tables of the director's terrain and the figure components' fields the file may name.
  static const std::vector<std::string>& TerrainTables();
  static const std::vector<std::string>& EffectFields(ReplayFigureLook::Kind kind);
  static const std::vector<std::string>& SoundFields(ReplayFigureLook::Kind kind);

  static constexpr int MAX_AUDIO_SOURCES = 64;
  static constexpr int MAX_GROUND_SLOT = 255;

  // `name` heads the error lines.
  static ReplaySceneFile Parse(std::string_view text, std::string_view name);
};

}  // namespace ironstrait

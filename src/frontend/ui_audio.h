#pragma once
// The interface's sounds on one source: a new sound cuts the one playing. The game screen
// plays the click when a base is tapped and the select sound when a unit is ticked; the
// button and end sounds are bound to controls.
#include <map>
#include <memory>
#include <string>

#include "frontend/music_manager.h"
#include "platform/audio/audio.h"
#include "platform/scene.h"

namespace ironstrait {

class UIAudio : public Component {
 public:
  AudioSource* a = nullptr;
  std::shared_ptr<AudioClip> Button;
  std::shared_ptr<AudioClip> Click;
  std::shared_ptr<AudioClip> Select;
  std::shared_ptr<AudioClip> End;

  // The clip names in the sound folder (data/sound/<name>.wav), made by tools/make_music.py.
  static constexpr const char* BUTTON_CLIP = "ui_button";
  static constexpr const char* CLICK_CLIP = "ui_click";
  static constexpr const char* SELECT_CLIP = "ui_select";
  static constexpr const char* END_CLIP = "ui_end";
  // Reads the four clips by their names; a missing one is logged by the audio and stays null.
  void LoadSounds();

  // Takes the source on its own object (adding one when there is none).
  void Awake() override;

  void PlayButtonSound() { PlayClip(Button); }
  void PlayClickSound() { PlayClip(Click); }
  void PlaySelectSound() { PlayClip(Select); }
  void PlayEndSound() { PlayClip(End); }

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UIAudio>(*this); }

 private:
  void PlayClip(const std::shared_ptr<AudioClip>& clip);
};

// The music's player on an audio source: a track's name is its file in the music folder
// (data/sound/music/<name>.wav), read once and kept.
class MusicSource : public MusicPlayerPort {
 public:
  explicit MusicSource(AudioSource* source) : source_(source) {}
  void Play(const std::string& track) override;
  bool IsPlaying() const override { return source_ && source_->isPlaying(); }
  // The clip of a track, or null (logged) when its file is missing or not a clip.
  static std::shared_ptr<AudioClip> ReadTrack(const std::string& track);

 private:
  AudioSource* source_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace ironstrait

#include "frontend/ui_audio.h"

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {

void UIAudio::LoadSounds() {
  Button = Audio::Clip(BUTTON_CLIP);
  Click = Audio::Clip(CLICK_CLIP);
  Select = Audio::Clip(SELECT_CLIP);
  End = Audio::Clip(END_CLIP);
}

void UIAudio::Awake() {
  if (a || !Owner()) return;
  a = Owner()->GetComponent<AudioSource>();
  if (!a) a = Owner()->AddComponent<AudioSource>();
}

void UIAudio::PlayClip(const std::shared_ptr<AudioClip>& clip) {
  if (!a) Awake();
  if (!a || !clip) return;
  // One source: stopping first makes the new sound start from its beginning.
  a->Stop();
  a->clip = clip;
  a->Play();
}

std::shared_ptr<AudioClip> MusicSource::ReadTrack(const std::string& track) {
  // Track names come from screen data: only plain names, never a path out of the folder.
  if (track.empty() || track.find('/') != std::string::npos ||
      track.find('\\') != std::string::npos || track.find("..") != std::string::npos) {
    Log::Warning("Music: not a track name: " + track);
    return nullptr;
  }
  std::string error;
  auto clip = ReadWavFile(track, DataRoot::Path("sound/music/" + track + ".wav"), &error);
  if (!clip) Log::Warning("Music: " + error);
  return clip;
}

void MusicSource::Play(const std::string& track) {
  if (!source_) return;
  auto& clip = clips_[track];
  if (!clip) clip = ReadTrack(track);
  if (!clip) return;
  source_->Stop();
  source_->clip = clip;
  source_->loop = false;
  source_->Play();
}

}  // namespace ironstrait

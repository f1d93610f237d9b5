#pragma once
// Sound through SDL2_mixer: each voice is a mixer channel playing the clip converted to
// the device's format at the voice's speed (pitch resamples it). Conversions are cached per
// clip and speed. Under SDL's dummy audio driver everything runs with no sound card.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace ironstrait {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Whether the device opened; Error() says why not.
  bool Ok() const { return open_; }
  const std::string& Error() const { return error_; }

  int Start(const AudioClip& clip, int startSample, float volume, float pitch, bool loop,
            const std::string& source) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Playing(int voice) override;
  void SetMasterVolume(float volume) override;
  void Frame(double time) override;

  static constexpr int CHANNELS = 32;

 private:
  struct Converted {
    std::vector<unsigned char> bytes;  // device format
  };
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<Converted> data;  // kept while the chunk plays from it
  };
  std::shared_ptr<Converted> Convert(const AudioClip& clip, float pitch);
  void Release(int voice);

  bool open_ = false;
  std::string error_;
  int deviceFrequency_ = 44100;
  unsigned short deviceFormat_ = 0;
  int deviceChannels_ = 2;
  std::map<std::pair<const AudioClip*, int>, std::weak_ptr<Converted>> cache_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 0;
};

}  // namespace ironstrait

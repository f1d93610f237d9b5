/*
 * Plays clips through SDL_mixer: a clip is converted whole to the device's format, the part to be
 * heard is wrapped in a chunk, and a free channel plays it. Start hands back a voice number, and
 * the later calls look it up in voices_, ignoring one they don't find. A voice owns a share of its
 * converted bytes while the cache holds weak references, so a conversion lives as long as some
 * voice uses it. Frame has to run regularly, because it gives back the voices whose clip has
 * ended.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"

namespace ironstrait {

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("SDL could not start its audio: ") + SDL_GetError();
    return;
  }
  // If the mixer fails, the audio subsystem is shut again here, since the destructor does nothing
  // while open_ is false.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error_ = std::string("SDL_mixer could not open the audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer may have settled on another rate, format or channel count than was asked for.
  // Convert and Start work from what it reports.
  Mix_QuerySpec(&frequency, &format, &channels);
  deviceFrequency_ = frequency;
  deviceFormat_ = format;
  deviceChannels_ = channels;
  Mix_AllocateChannels(CHANNELS);
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // Channels are halted before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.chunk) Mix_FreeChunk(v.chunk);
  voices_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitch is applied by overstating the clip's rate: at pitch 1.5 the key is 1500 and a 44100 Hz
// clip is declared as 66150 Hz, so a 44100 Hz device gets two thirds as many frames. Null means
// the conversion failed, and the reason is logged.
std::shared_ptr<SdlAudioBackend::Converted> SdlAudioBackend::Convert(const AudioClip& clip,
                                                                     float pitch) {
  // Speeds are cached in steps of 1/1000.
  const int key = static_cast<int>(std::lround(pitch * 1000));
  // An entry whose last voice is gone no longer locks. The clip is then converted anew and the
  // entry overwritten below.
  auto it = cache_.find({&clip, key});
  if (it != cache_.end())
    if (auto c = it->second.lock()) return c;
  // Played faster is the same as recorded at a higher rate.
  const int from = std::max(1, static_cast<int>(std::lround(clip.frequency * (key / 1000.0))));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), from, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceFrequency_) < 0) {
    Log::Warning(std::string("Audio: cannot convert ") + clip.name + ": " + SDL_GetError());
    return nullptr;
  }
  auto out = std::make_shared<Converted>();
  const size_t len = clip.data.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer must have room for the largest stage, which can be
  // len_mult times the input.
  out->bytes.resize(len * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(out->bytes.data(), clip.data.data(), len);
  cvt.buf = out->bytes.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning(std::string("Audio: cannot convert ") + clip.name + ": " + SDL_GetError());
    return nullptr;
  }
  // Trimmed to the bytes really produced, because Start works out the number of frames from this
  // size.
  out->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  cache_[{&clip, key}] = out;
  return out;
}

int SdlAudioBackend::Start(const AudioClip& clip, int startSample, float volume, float pitch,
                           bool loop, const std::string& source) {
  if (!open_ || clip.samples() == 0) return -1;
  auto data = Convert(clip, pitch);
  if (!data) return -1;
  const int frameBytes = (SDL_AUDIO_BITSIZE(deviceFormat_) / 8) * deviceChannels_;
  const size_t frames = data->bytes.size() / static_cast<size_t>(frameBytes);
  // The start is carried over as a share of the clip, since the conversion has its own frame
  // count: sample 11025 of 44100 is 0.25, which is frame 5000 of 20000.
  const double where = static_cast<double>(startSample) / std::max(1, clip.samples());
  const size_t first = std::min(frames, static_cast<size_t>(where * static_cast<double>(frames)));
  // Counting in whole frames keeps the channels in step: 16-bit stereo has 4 bytes a frame, so
  // frame 5000 begins at byte 20000.
  const size_t offset = first * static_cast<size_t>(frameBytes);
  if (offset >= data->bytes.size()) return -1;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(data->bytes.data() + offset,
                                       static_cast<Uint32>(data->bytes.size() - offset));
  if (chunk == nullptr) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    Log::Warning("Audio: no free channel for " + clip.name + " on " + source);
    Mix_FreeChunk(chunk);
    return -1;
  }
  // A channel keeps the volume of the sound before it, so it is set at each start. Here 0.5
  // becomes 64 of 128.
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  const int id = nextVoice_++;
  voices_[id] = Voice{channel, chunk, data};
  return id;
}

void SdlAudioBackend::Release(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // A channel whose sound ended may already play a newer voice. Comparing chunks keeps this
  // release from cutting that one off.
  if (Mix_GetChunk(it->second.channel) == it->second.chunk) Mix_HaltChannel(it->second.channel);
  Mix_FreeChunk(it->second.chunk);  // the struct only: the bytes belong to the cache
  // Drops the voice's share of the bytes, freeing them if no other voice holds the same
  // conversion; this must follow the halt.
  voices_.erase(it);
}

void SdlAudioBackend::Stop(int voice) { Release(voice); }

void SdlAudioBackend::Pause(int voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) Mix_Pause(it->second.channel);
}

void SdlAudioBackend::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) Mix_Resume(it->second.channel);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end())
    Mix_Volume(it->second.channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// A paused voice counts as playing, otherwise Frame would release it before Resume.
bool SdlAudioBackend::Playing(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const int ch = it->second.channel;
  return Mix_GetChunk(ch) == it->second.chunk && (Mix_Playing(ch) != 0 || Mix_Paused(ch) != 0);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  if (open_)
    Mix_MasterVolume(
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Frame(double) {
  // Voices whose clip ended give their chunk back.
  std::vector<int> done;
  for (const auto& [id, v] : voices_)
    if (!Playing(id)) done.push_back(id);
  // Released in a second pass, because Release erases from voices_ and would invalidate the
  // iterator of the loop above.
  for (int id : done) Release(id);
}

}  // namespace ironstrait

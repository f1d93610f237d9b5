/*
 * Decodes or computes PCM clips, and tracks each source's play state against the frame clock while
 * a replaceable backend makes the sound. Sources enter a shared list when built and leave it when
 * destroyed; the frame update walks that list to start delayed plays, hush sources on hidden
 * objects and notice clips that ended. A source holds a voice number, -1 for none, and works out
 * its position from the clock instead of asking the backend. The headless backend keeps voices and
 * a request log on that same clock, which it sees only through the frame update.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "platform/data_root.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ironstrait {

namespace {
std::unique_ptr<AudioBackend>& BackendSlot() {
  // Built on first use and never left null: a null handed to SetBackend, like a reset, puts a
  // headless backend here.
  static std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
  return backend;
}

// Lowest byte first, whatever the host: 44 AC 00 00 gives 0xAC44, or 44100. The casts through
// unsigned char keep a byte of 0x80 or more from spreading its sign into the higher ones. The
// caller must have checked that at + 3 is inside the string.
uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

std::shared_ptr<AudioClip> MakeTone(const std::string& name, float hertz, float seconds,
                                    int frequency, float amplitude) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->frequency = frequency;
  clip->channels = 1;
  const int n = std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(frequency))));
  // At most half the tone, so the two fades never overlap: 441 samples at 44100 Hz, but 50 for a
  // tone of 100 samples.
  const int fade = std::min(n / 2, frequency / 100);  // 10 ms
  clip->data.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float env = 1;
    if (fade > 0 && i < fade) env = static_cast<float>(i) / static_cast<float>(fade);
    if (fade > 0 && n - 1 - i < fade)
      env = static_cast<float>(n - 1 - i) / static_cast<float>(fade);
    // Computed from the index rather than summed step by step, so rounding does not build up over
    // a long tone.
    const double phase = 2 * std::numbers::pi * hertz * i / frequency;
    clip->data[static_cast<size_t>(i)] =
        static_cast<int16_t>(std::lround(std::sin(phase) * amplitude * env * 32767.0));
  }
  return clip;
}

std::shared_ptr<AudioClip> ReadWav(const std::string& name, const std::string& b,
                                   std::string* error) {
  auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
    if (error) *error = name + ": " + why;
    return nullptr;
  };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return fail("not a WAV file");
  int channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  // Needs the 8 bytes of a chunk header in hand, so a shorter tail ends the walk. Chunks of other
  // kinds are skipped, and the first data chunk with sound in it settles the result.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const uint32_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    // Written as a subtraction because body is at most b.size() here and cannot wrap, while body +
    // size could where size_t has 32 bits.
    if (size > b.size() - body) return fail("a chunk runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) return fail("the format chunk is too short");
      if (Le16(b, body) != 1) return fail("only plain PCM is read");
      channels = Le16(b, body + 2);
      // A rate too large for int turns negative here, and the range check below refuses it.
      rate = static_cast<int>(Le32(b, body + 4));
      bits = Le16(b, body + 14);
      if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000 || bits != 16)
        return fail("only 16-bit mono or stereo at 8 to 192 kHz is read");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail("the data comes before its format");
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->frequency = rate;
      clip->channels = channels;
      // Whole frames only: 10 bytes of stereo are 5 samples, cut to 4 so that both channels end
      // together. An odd last byte is dropped too.
      const size_t count = size / 2 / static_cast<size_t>(channels) * static_cast<size_t>(channels);
      // A clip of no frame is refused wherever it is meant to sound (an interface sound, a
      // track, a replay clip), rather than kept as a silence that plays for no time.
      if (count == 0) return fail("the sound data is empty");
      clip->data.resize(count);
      std::memcpy(clip->data.data(), b.data() + body, count * 2);  // little-endian hosts
      return clip;
    }
    // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at 26. If
    // the file ends without the pad byte, the loop simply stops.
    at = body + size + (size & 1);
  }
  return fail("no sound data");
}

std::shared_ptr<AudioClip> ReadWavFile(const std::string& name, const std::string& path,
                                       std::string* error) {
  std::string why;
  std::shared_ptr<AudioClip> clip;
  if (const std::optional<std::string> bytes =
          Files::ReadAllText(path, Files::MAX_READ_BYTES, &why))
    clip = ReadWav(name, *bytes, &why);
  else
    why = Files::ReadFailure(why);
  if (!clip && error) *error = path + ": " + why;
  return clip;
}

// Audio

AudioBackend& Audio::Backend() { return *BackendSlot(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voices of the old backend are gone with it.
  for (AudioSource* s : sources_) s->voice_ = -1;
  BackendSlot() = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
  // A new backend knows nothing of the volume set earlier, so it is told at once.
  BackendSlot()->SetMasterVolume(master_);
}

void Audio::SetMasterVolume(float v) {
  // The finite test comes first because clamp would let a NaN through; such a value counts as full
  // volume.
  master_ = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f);
  Backend().SetMasterVolume(master_);
}

void Audio::Update(float dt) {
  if (std::isfinite(dt) && dt > 0) time_ += dt;
  // The backend gets the new time before any source is looked at, so that starts and the Playing
  // checks below refer to this frame.
  Backend().Frame(time_);
  // Walking a copy stays valid if sources come or go meanwhile. The lookup in the live list keeps
  // a destroyed one from being touched, and a new one waits for the next frame.
  const std::vector<AudioSource*> sources = sources_;
  for (AudioSource* s : sources) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) continue;
    SceneObject* o = s->Owner();
    const bool shown = o == nullptr || o->ActiveInHierarchy();
    // A hidden object's sources fall silent, and what waited to start never does.
    if (!shown && (s->playing_ || s->waiting_)) {
      s->Silence();
      continue;
    }
    // The slack absorbs rounding in the summed frame times: a start due at 0.3 still happens when
    // the clock reads 0.2999999999.
    if (s->waiting_ && time_ + 1e-9 >= s->startAt_) {
      // StartAt leaves this flag alone; if it stayed set, the clip would start over every frame.
      s->waiting_ = false;
      s->StartAt(s->seekWhileStopped_);
    }
    if (s->playing_ && !s->paused_ && s->voice_ >= 0 && !Backend().Playing(s->voice_)) {
      s->playing_ = false;  // the clip ended
      s->voice_ = -1;
      s->seekWhileStopped_ = 0;
    }
  }
}

void Audio::RegisterClip(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  // The newest clip of a name replaces the older one. Sources that hold the old clip keep it alive
  // through their own pointer.
  std::erase_if(clips_, [&](const auto& c) { return c->name == clip->name; });
  clips_.push_back(std::move(clip));
}

std::string Audio::Folder() { return SoundFolder.empty() ? DataRoot::Path("sound") : SoundFolder; }

std::shared_ptr<AudioClip> Audio::Known(const std::string& name) {
  for (const auto& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

// A registered clip wins over a file of the same name. A file is read once and then kept, but a
// failure is not remembered, so the next call tries the disk and warns again.
std::shared_ptr<AudioClip> Audio::Clip(const std::string& name) {
  for (const auto& c : clips_)
    if (c->name == name) return c;
  // Only plain names: a clip name never reaches outside the sound folder.
  const bool plain = !name.empty() && name.find('/') == std::string::npos &&
                     name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
  if (plain) {
    const auto bytes = Files::ReadAllText(Files::Join(Folder(), name + ".wav"));
    if (bytes) {
      std::string error;
      if (auto clip = ReadWav(name, *bytes, &error)) {
        clips_.push_back(clip);
        return clip;
      }
      Log::Warning("Audio: " + error);
      return nullptr;
    }
  }
  Log::Warning("Audio: no sound named \"" + name + "\"");
  return nullptr;
}

void Audio::ResetStatics() {
  // Live sources stay listed, as their destructors still remove them. Their voice numbers must go,
  // since in the new backend the same numbers would mean other voices.
  for (AudioSource* s : sources_) {
    s->voice_ = -1;
    s->playing_ = s->waiting_ = s->paused_ = false;
  }
  time_ = 0;
  master_ = 1;
  clips_.clear();
  BackendSlot() = std::make_unique<HeadlessAudioBackend>();
  SoundFolder.clear();
}

// AudioSource

AudioSource::AudioSource() { Audio::sources_.push_back(this); }
// Copies the settings and shares the clip, but takes no play state: with a shared voice number,
// destroying one source would stop the other's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(),
      clip(o.clip),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      volume_(o.volume_),
      pitch_(o.pitch_) {
  Audio::sources_.push_back(this);
}
AudioSource::~AudioSource() {
  if (voice_ >= 0) Audio::Backend().Stop(voice_);
  std::erase(Audio::sources_, this);
}

std::string AudioSource::Name() const { return Owner() ? Owner()->Name : std::string(); }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f);
  if (voice_ >= 0) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float p) {
  const float clean = std::clamp(std::isfinite(p) ? p : 1.0f, 0.1f, 4.0f);
  if (clean == pitch_) return;
  const bool sounding = playing_ && voice_ >= 0;
  // Read before the pitch changes, or the time already played would be counted at the new speed: 2
  // s at 44100 Hz and pitch 1 is sample 88200, but would read as 176400 at pitch 2.
  const int at = Position();
  pitch_ = clean;
  // The backends set speed when a voice starts: go on from the same place at the new speed.
  if (sounding) {
    // StartAt clears the pause, so it is remembered here and put back afterwards.
    const bool wasPaused = paused_;
    Audio::Backend().Stop(voice_);
    voice_ = -1;
    StartAt(at);
    if (wasPaused) Pause();
  }
}

int AudioSource::Position() const {
  if (!clip || clip->samples() == 0) return 0;
  if (!playing_) return seekWhileStopped_;
  double pos = anchor_;
  // From anchor 1000, half a second at pitch 2 and 44100 Hz gives 1000 + 44100 = 45100. While
  // paused the anchor alone is the position.
  if (!paused_) pos += (Audio::Time() - since_) * pitch_ * clip->frequency;
  const int n = clip->samples();
  if (loop) return static_cast<int>(std::fmod(pos, static_cast<double>(n)));
  return static_cast<int>(std::min(pos, static_cast<double>(n)));
}

void AudioSource::StartAt(int sample) {
  if (!clip || clip->samples() == 0) return;
  // Position can return the sample count itself at the end of a clip, one past the last sample
  // that can be started from.
  sample = std::clamp(sample, 0, clip->samples() - 1);
  if (voice_ >= 0) Audio::Backend().Stop(voice_);
  voice_ = Audio::Backend().Start(*clip, sample, volume_, pitch_, loop, Name());
  // A backend that answers -1 leaves the source not playing.
  playing_ = voice_ >= 0;
  paused_ = false;
  anchor_ = sample;
  since_ = Audio::Time();
  seekWhileStopped_ = 0;
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("Audio: " + Name() + " has no clip to play");
    return;
  }
  if (Owner() && !Owner()->ActiveInHierarchy()) return;  // a hidden object stays silent
  waiting_ = false;
  // A source already playing, even a paused one, starts over from 0; a stopped one starts where
  // the last seek put it.
  StartAt(playing_ ? 0 : seekWhileStopped_);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip || (Owner() && !Owner()->ActiveInHierarchy())) return;
  if (voice_ >= 0) Audio::Backend().Stop(voice_);
  voice_ = -1;
  playing_ = paused_ = false;
  waiting_ = true;
  // A negative or non-finite delay counts as 0, which means the next frame update, not this call.
  startAt_ = Audio::Time() + std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f);
}

void AudioSource::Silence() {
  if (voice_ >= 0) Audio::Backend().Stop(voice_);
  voice_ = -1;
  playing_ = paused_ = waiting_ = false;
  seekWhileStopped_ = 0;
}

void AudioSource::Stop() { Silence(); }

void AudioSource::Pause() {
  if (!playing_ || paused_ || voice_ < 0) return;
  // Must come before since_ and paused_ change: Position needs the old anchor time, and ignores
  // elapsed time once paused.
  anchor_ = Position();
  since_ = Audio::Time();
  paused_ = true;
  Audio::Backend().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_ || voice_ < 0) return;
  paused_ = false;
  // Counting restarts from now, so the time spent paused adds nothing to the position.
  since_ = Audio::Time();
  Audio::Backend().Resume(voice_);
}

bool AudioSource::isPlaying() const {
  if (waiting_) return true;
  return playing_ && !paused_ && voice_ >= 0 && Audio::Backend().Playing(voice_);
}

float AudioSource::time() const {
  return clip && clip->frequency > 0 ? static_cast<float>(timeSamples()) / clip->frequency : 0;
}
void AudioSource::SetTime(float seconds) {
  if (!clip || !std::isfinite(seconds)) return;
  SetTimeSamples(static_cast<int>(std::lround(seconds * clip->frequency)));
}
int AudioSource::timeSamples() const { return Position(); }
void AudioSource::SetTimeSamples(int samples) {
  if (!clip || clip->samples() == 0) return;
  samples = std::clamp(samples, 0, clip->samples() - 1);
  if (!playing_) {
    seekWhileStopped_ = samples;  // the next play starts there
    return;
  }
  const bool wasPaused = paused_;
  StartAt(samples);
  if (wasPaused) Pause();
}

// HeadlessAudioBackend

HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(int voice) {
  // A voice number is its index in voices_. Entries are never removed, so a number is not reused
  // and a stopped voice can still be looked up.
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return nullptr;
  return &voices_[static_cast<size_t>(voice)];
}

int HeadlessAudioBackend::Start(const AudioClip& clip, int startSample, float volume, float pitch,
                                bool loop, const std::string& source) {
  Voice v;
  v.source = source;
  v.clip = clip.name;
  v.loop = loop;
  // Clock seconds to the end: 44100 samples left at 44100 Hz and pitch 2 last 0.5 s.
  const double left = static_cast<double>(clip.samples() - startSample) / clip.frequency / pitch;
  v.endsAt = loop ? std::numeric_limits<double>::infinity() : now_ + left;
  voices_.push_back(v);
  log_.push_back({now_, "play", source, clip.name, volume, pitch, startSample, loop});
  return static_cast<int>(voices_.size()) - 1;
}

void HeadlessAudioBackend::Stop(int voice) {
  Voice* v = Find(voice);
  if (v == nullptr || v->stopped) return;
  v->stopped = true;
  log_.push_back({now_, "stop", v->source, v->clip, 0, 1, 0, false});
}

void HeadlessAudioBackend::Pause(int voice) {
  Voice* v = Find(voice);
  if (v == nullptr || v->paused || v->stopped) return;
  v->paused = true;
  v->pausedAt = now_;
  log_.push_back({now_, "pause", v->source, v->clip, 0, 1, 0, false});
}

void HeadlessAudioBackend::Resume(int voice) {
  Voice* v = Find(voice);
  if (v == nullptr || !v->paused) return;
  v->paused = false;
  // The end moves by the length of the pause: paused from 3 to 5, a voice due to end at 4 ends at
  // 6.
  v->endsAt += now_ - v->pausedAt;
  log_.push_back({now_, "resume", v->source, v->clip, 0, 1, 0, false});
}

void HeadlessAudioBackend::SetVolume(int voice, float volume) {
  Voice* v = Find(voice);
  if (v == nullptr || v->stopped) return;
  log_.push_back({now_, "volume", v->source, v->clip, volume, 1, 0, false});
}

bool HeadlessAudioBackend::Playing(int voice) {
  Voice* v = Find(voice);
  if (v == nullptr || v->stopped) return false;
  // A paused voice counts as playing even when the clock has passed its old end, which is
  // corrected only on resume.
  return v->paused || now_ < v->endsAt - 1e-9;
}

void HeadlessAudioBackend::SetMasterVolume(float volume) {
  log_.push_back({now_, "master", "", "", volume, 1, 0, false});
}

}  // namespace ironstrait

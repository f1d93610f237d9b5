#pragma once
// Sound: clips of PCM samples, sources on scene objects that play them (several per
// object), and one master volume. A backend sounds them: SDL2_mixer in the game, or the
// headless backend that logs every request against the frame clock so tests can check
// what would have sounded and when.
//
// The frame loop calls Audio::Update(dt) once a frame: it advances the clock, starts the
// sources whose delay has run out, and silences the sources of hidden objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ironstrait {

struct AudioClip {
  std::string name;
  int frequency = 44100;  // samples per second
  int channels = 1;
  std::vector<int16_t> data;  // interleaved
  int samples() const { return channels > 0 ? static_cast<int>(data.size()) / channels : 0; }
  float length() const { return frequency > 0 ? static_cast<float>(samples()) / frequency : 0; }
};

// A sine tone with short fades at both ends (no clicks), mono.
std::shared_ptr<AudioClip> MakeTone(const std::string& name, float hertz, float seconds,
                                    int frequency = 44100, float amplitude = 0.5f);
// A 16-bit PCM WAV file's clip; null with `error` set when the bytes are not one or hold no
// sound at all.
std::shared_ptr<AudioClip> ReadWav(const std::string& name, const std::string& bytes,
                                   std::string* error);
// The WAV file at `path` read whole and decoded as ReadWav does: the clip, or null with `error`
// set to "<path>: <why>" (what stands in the file's place, its size or its content's fault).
// Touches nothing but the file: any thread may call it.
std::shared_ptr<AudioClip> ReadWavFile(const std::string& name, const std::string& path,
                                       std::string* error);

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` at sample `startSample` (0 = its start); a voice number, or -1.
  virtual int Start(const AudioClip& clip, int startSample, float volume, float pitch, bool loop,
                    const std::string& source) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Whether the voice still sounds (a clip that is not looped ends by itself).
  virtual bool Playing(int voice) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // Called at the start of each frame with the frame clock.
  virtual void Frame(double /*time*/) {}
};

class AudioSource;

class Audio {
 public:
  // The backend in use; the headless one until the game sets SDL's.
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);

  // Seconds of frame time since start (or the last reset).
  static double Time() { return time_; }
  static void Update(float deltaSeconds);

  static float MasterVolume() { return master_; }
  static void SetMasterVolume(float volume);

  // Clips by name: made in memory and registered, or read from data/sound/<name>.wav.
  static void RegisterClip(std::shared_ptr<AudioClip> clip);
  static std::shared_ptr<AudioClip> Clip(const std::string& name);
  // A clip registered or read before under `name`, or null; reads nothing, logs nothing.
  static std::shared_ptr<AudioClip> Known(const std::string& name);
  // The folder clips are read from: SoundFolder when set, otherwise sound/ in the data folder
  // the program found (wherever it was started from).
  static inline std::string SoundFolder;
  static std::string Folder();

  static void ResetStatics();

 private:
  friend class AudioSource;
  static inline double time_ = 0;
  static inline float master_ = 1;
  static inline std::vector<AudioSource*> sources_;
  static inline std::vector<std::shared_ptr<AudioClip>> clips_;
};

// One voice on a scene object. Several may sit on one object (an engine and its guns).
class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;
  AudioSource& operator=(const AudioSource&) = delete;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float v);  // 0 to 1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // playback speed, 0.1 to 4

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  // The play position, in seconds and in samples of the clip.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  void Awake() override {
    if (playOnAwake) Play();
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

 private:
  friend class Audio;
  std::string Name() const;
  void StartAt(int sample);
  void Silence();
  int Position() const;  // samples, from the clock

  float volume_ = 1, pitch_ = 1;
  int voice_ = -1;
  bool playing_ = false;  // asked to play (and not stopped, not ended)
  bool paused_ = false;
  bool waiting_ = false;  // a delayed play not yet started
  double startAt_ = 0;    // clock time the delayed play starts
  double since_ = 0;      // clock time the position was last anchored
  int anchor_ = 0;        // the position at `since_`
  int seekWhileStopped_ = 0;
};

// Logs every request with the frame clock's time; voices end when their clip would have.
class HeadlessAudioBackend : public AudioBackend {
 public:
  struct Request {
    double time = 0;
    std::string action;  // play, stop, pause, resume, volume, master
    std::string source;
    std::string clip;
    float volume = 0, pitch = 1;
    int sample = 0;
    bool loop = false;
  };
  int Start(const AudioClip& clip, int startSample, float volume, float pitch, bool loop,
            const std::string& source) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Playing(int voice) override;
  void SetMasterVolume(float volume) override;
  void Frame(double time) override { now_ = time; }

  const std::vector<Request>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  struct Voice {
    std::string source, clip;
    double endsAt = 0;  // clock time the clip would end (infinite when looping)
    bool loop = false, paused = false, stopped = false;
    double pausedAt = 0;
  };
  Voice* Find(int voice);
  std::vector<Voice> voices_;
  std::vector<Request> log_;
  double now_ = 0;
};

}  // namespace ironstrait

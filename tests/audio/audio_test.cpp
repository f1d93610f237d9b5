// Sound requests of a small scene, read from the headless backend's log with their frame
// times: several sources on one object, play, play after a delay, stop, pause, seeking by
// seconds and by samples, volume, pitch, the master volume, clips ending by themselves, and
// a hidden object silencing its sources. Then the SDL2_mixer backend plays a generated tone
// under SDL's dummy audio driver. WAV files are read with every length checked.
#include "platform/audio/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"

namespace ironstrait {
namespace {

constexpr float kFrame = 1.0f / 30;

class AudioScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::ResetStatics();
    auto backend = std::make_unique<HeadlessAudioBackend>();
    log = backend.get();
    Audio::SetBackend(std::move(backend));
    log->ClearLog();
    ship = scene.Create("Ship");
    engine = ship->AddComponent<AudioSource>();
    guns = ship->AddComponent<AudioSource>();
    engine->clip = MakeTone("engine", 110, 2.0f, 8000);
    engine->loop = true;
    guns->clip = MakeTone("gun", 440, 0.5f, 8000);
  }
  void TearDown() override { Audio::ResetStatics(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene.Step();
      Audio::Update(kFrame);
    }
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& r : log->Log()) {
      char t[32];
      std::snprintf(t, sizeof t, "%.3f", r.time);
      out.push_back(std::string(t) + " " + r.action + " " + r.source + " " + r.clip);
    }
    return out;
  }

  Scene scene;
  SceneObject* ship = nullptr;
  AudioSource* engine = nullptr;
  AudioSource* guns = nullptr;
  HeadlessAudioBackend* log = nullptr;
};

TEST_F(AudioScene, RequestsAppearInTheLogWithTheirTimes) {
  Frames(3);  // 0.1 s
  engine->Play();
  guns->PlayDelayed(0.2f);
  EXPECT_TRUE(guns->isPlaying());  // a delayed play counts as playing
  Frames(5);                       // to 0.267 s: the guns start at 0.3
  Frames(1);                       // 0.3 s
  Frames(15);                      // 0.8 s: the guns' half second is over
  EXPECT_FALSE(guns->isPlaying());
  EXPECT_TRUE(engine->isPlaying());  // looped
  engine->Stop();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"0.100 play Ship engine", "0.300 play Ship gun",
                                                 "0.800 stop Ship engine"}));
  EXPECT_FLOAT_EQ(log->Log()[0].volume, 1);
  EXPECT_TRUE(log->Log()[0].loop);
}

TEST_F(AudioScene, PauseSeekVolumePitchAndMaster) {
  guns->SetVolume(0.4f);
  guns->Play();
  Frames(6);  // 0.2 s played of 0.5
  EXPECT_NEAR(guns->time(), 0.2f, 1e-3f);
  guns->Pause();
  Frames(6);  // paused: the position holds, and the clip does not end meanwhile
  EXPECT_NEAR(guns->time(), 0.2f, 1e-3f);
  EXPECT_FALSE(guns->isPlaying());
  guns->UnPause();
  Frames(3);
  EXPECT_NEAR(guns->time(), 0.3f, 1e-3f);
  EXPECT_TRUE(guns->isPlaying());
  // Seeking by samples and by seconds restarts the voice from there.
  guns->SetTimeSamples(800);  // 0.1 s at 8 kHz
  EXPECT_EQ(guns->timeSamples(), 800);
  guns->SetTime(0.45f);
  Frames(2);  // 0.067 s more passes the clip's end
  EXPECT_FALSE(guns->isPlaying());
  // Twice the speed: a play from the start lasts half as long.
  guns->SetPitch(2);
  guns->Play();
  Frames(7);
  EXPECT_TRUE(guns->isPlaying());
  Frames(1);
  EXPECT_FALSE(guns->isPlaying());
  Audio::SetMasterVolume(0.25f);
  guns->SetVolume(7);  // clamped
  EXPECT_FLOAT_EQ(guns->volume(), 1);

  std::vector<std::string> actions;
  for (const auto& r : log->Log()) actions.push_back(r.action);
  EXPECT_EQ(actions, (std::vector<std::string>{"play", "pause", "resume", "stop", "play", "stop",
                                               "play", "play", "master"}));
  EXPECT_FLOAT_EQ(log->Log()[0].volume, 0.4f);
  EXPECT_EQ(log->Log()[4].sample, 800);
  EXPECT_EQ(log->Log()[6].sample, 3600);
  EXPECT_FLOAT_EQ(log->Log()[7].pitch, 2);
  EXPECT_FLOAT_EQ(log->Log()[8].volume, 0.25f);
}

TEST_F(AudioScene, AHiddenObjectSilencesItsSources) {
  engine->Play();
  guns->PlayDelayed(0.5f);
  Frames(2);
  ship->SetActive(false);
  Frames(1);
  EXPECT_FALSE(engine->isPlaying());
  EXPECT_FALSE(guns->isPlaying());
  Frames(30);    // the delayed play never starts
  guns->Play();  // a hidden object's play is ignored
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"0.000 play Ship engine", "0.100 stop Ship engine"}));
  ship->SetActive(true);
  guns->Play();
  EXPECT_TRUE(guns->isPlaying());
}

TEST(AudioClips, MissingNamesAreLoggedAndNeverLeaveTheSoundFolder) {
  Audio::ResetStatics();
  LogCapture log;
  EXPECT_EQ(Audio::Clip("../../etc/passwd"), nullptr);
  EXPECT_EQ(Audio::Clip("nothing"), nullptr);
  EXPECT_EQ(log.Count("Audio: no sound named \"../../etc/passwd\""), 1);
  Audio::RegisterClip(MakeTone("click", 1000, 0.05f));
  ASSERT_NE(Audio::Clip("click"), nullptr);
  EXPECT_EQ(Audio::Clip("click")->samples(), 2205);
  Audio::ResetStatics();
}

// A WAV file's bytes: 16-bit PCM with the given header values.
std::string Wav(int format, int channels, int rate, int bits, int samples, int dataSizeDelta = 0) {
  std::string b = "RIFF____WAVEfmt ";
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  auto u16 = [&](uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  u32(16);
  u16(static_cast<uint16_t>(format));
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(static_cast<uint16_t>(bits));
  b += "data";
  u32(static_cast<uint32_t>(samples * channels * 2 + dataSizeDelta));
  b += std::string(static_cast<size_t>(samples * channels * 2), '\x01');
  return b;
}

TEST(AudioClips, WavFilesAreReadWithEveryLengthChecked) {
  std::string error;
  auto clip = ReadWav("shot", Wav(1, 2, 22050, 16, 100), &error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->samples(), 100);
  EXPECT_EQ(clip->frequency, 22050);
  struct Case {
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"RIFF", "shot: not a WAV file"},
      {Wav(3, 1, 22050, 16, 10), "shot: only plain PCM is read"},
      {Wav(1, 1, 22050, 8, 10), "shot: only 16-bit mono or stereo at 8 to 192 kHz is read"},
      {Wav(1, 6, 22050, 16, 10), "shot: only 16-bit mono or stereo at 8 to 192 kHz is read"},
      {Wav(1, 1, 22050, 16, 10, 1000), "shot: a chunk runs past the end of the file"},
      // A data chunk of no whole frame: nothing to copy, nothing to play.
      {Wav(1, 1, 22050, 16, 0), "shot: the sound data is empty"},
      {Wav(1, 2, 22050, 16, 0), "shot: the sound data is empty"},
      {Wav(1, 1, 22050, 16, 0, 1) + std::string(1, '\0'), "shot: the sound data is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ReadWav("shot", c.bytes, &error), nullptr);
    EXPECT_EQ(error, c.error);
  }
}

TEST(SdlAudio, PlaysAGeneratedToneUnderTheDummyDriver) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Audio::ResetStatics();
  auto backend = std::make_unique<SdlAudioBackend>();
  ASSERT_TRUE(backend->Ok()) << backend->Error();
  SdlAudioBackend* sdl = backend.get();
  Audio::SetBackend(std::move(backend));
  Audio::SetMasterVolume(0.8f);

  Scene scene;
  SceneObject* o = scene.Create("Speaker");
  AudioSource* a = o->AddComponent<AudioSource>();
  AudioSource* b = o->AddComponent<AudioSource>();
  a->clip = MakeTone("a440", 440, 0.25f);
  b->clip = MakeTone("a220", 220, 2.0f);
  a->Play();
  b->SetPitch(1.5f);
  b->SetTime(0.5f);
  b->Play();
  Audio::Update(kFrame);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  b->Pause();
  EXPECT_FALSE(b->isPlaying());
  b->UnPause();
  b->SetPitch(0.75f);  // restarts at the same place at the new speed
  EXPECT_TRUE(b->isPlaying());
  // The dummy device consumes sound in real time: the quarter-second tone ends.
  for (int i = 0; i < 40 && sdl->Playing(0); ++i) {
    SDL_Delay(25);
    Audio::Update(0.025f);
  }
  EXPECT_FALSE(a->isPlaying());
  b->Stop();
  EXPECT_FALSE(b->isPlaying());
  Audio::ResetStatics();  // closes the device
}

}  // namespace
}  // namespace ironstrait

#pragma once
// Background music: a list of tracks played in random order, never the same track twice in a
// row. The draws come from the music's own stream, never the game's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ironstrait {

// What plays the chosen track; the game wires an audio source, tests a recorder.
class MusicPlayerPort {
 public:
  virtual ~MusicPlayerPort() = default;
  virtual void Play(const std::string& track) = 0;
  virtual bool IsPlaying() const = 0;
};

class MusicManager {
 public:
  // Music on; set by the music option and read when a screen with music starts.
  static inline bool MusicEnabled = true;
  static constexpr int MAX_REDRAWS = 100;

  // The music's stream is seeded with one draw of the presentation's stream, so each run
  // (whose presentation stream is seeded afresh) starts on its own track.
  explicit MusicManager(MusicPlayerPort* player = nullptr);

  // The tracks, in order (screen data).
  std::vector<std::string> GameMusic;
  std::vector<std::string> Playlist;
  bool SkipTrack = false;
  int PlayIndex = -1;  // -1 while nothing plays
  MusicPlayerPort* MusicPlayer = nullptr;
  // A whole number from lo to hi, hi excluded; the music's own stream unless a test sets it.
  std::function<int(int, int)> Draw;

  // When the screen starts: builds the playlist and plays its first track.
  void Start();
  // Once a frame.
  void Update();
  void NextTrack();

  static void ResetStatics() { MusicEnabled = true; }

 private:
  uint64_t state_ = 0;
  int DrawIndex(int count);
};

}  // namespace ironstrait

/*
 * Builds a playlist from GameMusic and keeps one of its tracks playing. Start draws the first
 * track; after that Update moves on whenever the player has fallen silent or SkipTrack is set.
 * Both go through DrawIndex, which advances the private state_ unless Draw is set. Start has to
 * fill Playlist first, since Update does nothing while it is empty.
 */
#include "frontend/music_manager.h"

#include "platform/log.h"
#include "platform/random.h"

namespace ironstrait {

MusicManager::MusicManager(MusicPlayerPort* player)
    : MusicPlayer(player), state_(PresentationRandom::NextRaw()) {}

int MusicManager::DrawIndex(int count) {
  if (Draw) return Draw(0, count);
  // splitmix64: the music's own stream, so choosing a track never moves the game's.
  state_ += 0x9e3779b97f4a7c15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The high half of the 128-bit product scales the draw to 0..count-1: with count 4, a z of 2^63
  // gives 2.
  return static_cast<int>((static_cast<unsigned __int128>(z) * static_cast<uint64_t>(count)) >> 64);
}

void MusicManager::Start() {
  if (!MusicEnabled) return;
  Log::Info("Music: Setting up playlist");
  for (const std::string& track : GameMusic) {
    Log::Info("Music: Adding " + track + " to playlist");
    Playlist.push_back(track);
  }
  // With no tracks there is nothing to choose from: stay silent instead of picking one.
  if (Playlist.empty()) {
    Log::Warning("Music: No tracks to play");
    return;
  }
  PlayIndex = DrawIndex(static_cast<int>(Playlist.size()));
  Log::Info("Music: First track is " + Playlist[PlayIndex]);
  if (MusicPlayer) MusicPlayer->Play(Playlist[PlayIndex]);
}

void MusicManager::Update() {
  if (!MusicEnabled || Playlist.empty()) return;
  if (MusicPlayer && !MusicPlayer->IsPlaying()) NextTrack();
  if (SkipTrack) {
    SkipTrack = false;
    NextTrack();
  }
}

void MusicManager::NextTrack() {
  if (Playlist.empty()) return;
  Log::Info("Music: Finding next track (old one is track " + std::to_string(PlayIndex) + ")");
  const int count = static_cast<int>(Playlist.size());
  int index = DrawIndex(count);
  // A one-track playlist can only draw the same index, so the redraws are capped; index 0 then
  // plays that track again.
  for (int redraws = 0; index == PlayIndex; ++redraws) {
    if (redraws == MAX_REDRAWS) {
      Log::Error("Failed to find next track!");
      index = 0;
      break;
    }
    index = DrawIndex(count);
    Log::Info("Music: Checking track " + std::to_string(index));
  }
  PlayIndex = index;
  Log::Info("Music: Next track is " + Playlist[PlayIndex]);
  if (MusicPlayer) MusicPlayer->Play(Playlist[PlayIndex]);
}

}  // namespace ironstrait

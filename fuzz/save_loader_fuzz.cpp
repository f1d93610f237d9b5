// Feeds arbitrary bytes to the save and mission loader, as a shared mission from an unknown
// device would arrive. Each input starts from a fresh game screen; a file that loads is saved
// and read back too. Any crash, leak or sanitizer report is a fault of the loader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/save_file.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "session/game_session.h"
#include "session/reset_all_statics.h"

// The maps a loaded file names are read from the data folder, found once as every program
// finds it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const ironstrait::DataRootSearch found = ironstrait::DataRoot::Find();
  if (!found.Found()) {
    std::fprintf(stderr, "%s\n", found.Error().c_str());
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ironstrait;
  ResetAllStatics();
  Log::Enabled = false;
  {
    GameSession game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LoadResult loaded = LoadSaveText(game.game, text);
    if (loaded.Ok) {
      const std::string again = SaveFileToText(BuildSaveFile(game.game, Date::Make(2000, 1, 1)));
      if (!SaveFileFromText(again).Ok) __builtin_trap();
      game.game.StartTurn(true, true);
    }
  }
  ResetAllStatics();
  return 0;
}

#pragma once
// The game's version, as the build names it (the project version in CMakeLists.txt).

namespace ironstrait {

// "MAJOR.MINOR.PATCH".
const char* GameVersion();

}  // namespace ironstrait

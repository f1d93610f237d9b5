#pragma once
// `ironstrait-sim --campaign KEY --oob`: builds the campaign's order of battle on its map as
// a new game would and prints what the start lists and reinforcement groups hold.
#include <cstdio>
#include <optional>
#include <string>

namespace ironstrait {

// The exit code when the arguments ask for the report (after printing it), nullopt when
// they do not.
std::optional<int> RunOobReportIfAsked(int argc, const char* const* argv, std::FILE* out,
                                       std::FILE* err);

// "divisions=.. squadrons=.. taskforces=.. ships=.. groups=.." for one key, maps and orders of
// battle read from data/ under the working directory. A key without an order of battle
// prints zeros; a key whose map cannot be loaded is an error (exit code 1), and so is an order
// of battle with a line that was skipped (each printed on `err`).
int PrintOobReport(const std::string& key, std::FILE* out, std::FILE* err);

}  // namespace ironstrait

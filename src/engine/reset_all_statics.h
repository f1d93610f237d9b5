#pragma once
namespace ironstrait {
// Puts every piece of process-wide state back as it is when the program starts: a new
// game and every test fixture call this, so nothing leaks from one game to the next.
void ResetAllStatics();
}  // namespace ironstrait

#pragma once
// The program's static state in three parts. The game state (the ship list and the arena,
// the distance tables, diplomacy, the dates, the counters of units, ships and orders) belongs
// to one game: a new game resets it. The game-start settings (GameSettings, SandboxManager)
// are what the menu hands over: a new game reads them and leaves them alone. The run's own
// settings (log, text formats, data and map folders, language, the random streams) stay
// for the whole run, and so do the switches the options set (the map style, the base names,
// the units of measure).
namespace ironstrait {

// Everything back to program start, as a fresh process has it.
void ResetAllStatics();
// The state of the game in progress; the settings stay. No game may be alive across it:
// its units live in the arena it frees.
void ResetGameState();
// The game-start settings back to the menu's defaults.
void ResetStartSettings();

}  // namespace ironstrait

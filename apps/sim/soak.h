#pragma once
// Whole games played headless as a proof of the simulation:
//
//   ironstrait-sim --campaign KEY --turns N --seed S [--sandbox] [--data DIR]
//                  [--orders random|ai] [--check] [--save-every K] [--timing]
//   ironstrait-sim --load FILE --turns N --seed S ...   (the same, from a saved game or mission)
//
// --sandbox        KEY is a map played as a sandbox (a campaign has an order of battle).
// --orders random  every turn every unit of both sides draws an order (see RandomOrders), and
//                  each turn's line ends with " orders=ACCEPTED/GIVEN".
// --orders ai      the computer plans both sides, as in a game with no human player: the
//                  opponent the Axis, the friendly computer the Allies; each turn's line ends
//                  with the orders both handed to AddOrder as " orders=ACCEPTED/GIVEN". With
//                  --check the order table is also checked after their runs (AuditComputerOrders).
//                  Such a game has no human player to save, so it takes no --save-every.
//                  Each turn's line also gives each side's own count (" axis.orders=A/G
//                  allied.orders=A/G"). The game ends with its first victory (the line
//                  "victor=axis turn=N" follows that turn's line). Before the digest
//                  one line per side counts the ground orders its computer player gave over the
//                  game, by phase and by order code ("axis.ground ..."), one line the turns in
//                  which a side with units gave no order ("axis.idle=N allied.idle=N"), and
//                  "victor=none" when nobody won.
// --timing         with --orders ai, each turn's line ends with the planning time of each side
//                  in milliseconds (" axis.ms=T allied.ms=T"); times differ from run to run.
// --check          after the set-up, after every step of every turn and after the random
//                  orders the game's invariants are checked (see Invariants); the first broken
//                  one ends the run with status 1 and the broken rules on the error stream.
// --save-every K   at the end of every K-th turn the game is saved, the text is loaded into a
//                  fresh game in a child process and saved again; the two texts must be equal,
//                  or the run ends with status 1 naming the first key that differs. The child
//                  leaves the running game and its random sequence untouched, so the run plays
//                  as it would without the option. The second check of the computer's orders
//                  (--check with --orders ai) runs in a child process too. Before either forks
//                  the turn's save is waited for, and no child is forked while another thread
//                  runs (harness/child_check.h): that check then fails and says so.
//
// Otherwise the run prints what the plain runner prints: one line per turn and the digest.
#include <cstdio>
#include <optional>
#include <string>

namespace ironstrait {

// The exit code when the arguments ask for any of the options above (after the run), nullopt
// when they ask for none of them.
std::optional<int> RunSoakIfAsked(int argc, const char* const* argv, std::FILE* out,
                                  std::FILE* err);

}  // namespace ironstrait

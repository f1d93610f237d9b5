#pragma once
// A check of the order table after the computer players have planned, for whole games played
// headless: every order of a unit that no human commands was placed by a computer player
// through one accepted AddOrder, no computer player ordered a unit of the human player, no
// unit holds more than one order, and apart from the surprise attacks of 7 December 1941 no
// computer order would bring a nation into the war.
#include <string>
#include <vector>

namespace ironstrait {

class AI;
class GameLogic;

// The broken rules, one line each; empty when the table is sound. `players` are the computer
// players whose last runs gave this turn's orders.
std::vector<std::string> AuditComputerOrders(const GameLogic& game,
                                             const std::vector<const AI*>& players);

}  // namespace ironstrait

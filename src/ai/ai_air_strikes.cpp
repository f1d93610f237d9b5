#include "ai/ai.h"

namespace ironstrait {

// Kamikaze, landing support, strikes, minelaying, reconnaissance and strategic bombing: still to
// come.

void AI::KamikazeAtOwnBase() {}

void AI::SupportLandings() {}

void AI::CarrierNavalStrikes() {}

void AI::AerialMinelaying() {}

void AI::Reconnaissance() {}

void AI::GroundStrikes() {}

void AI::NavalStrikes() {}

void AI::StrategicBombing() {}

}  // namespace ironstrait

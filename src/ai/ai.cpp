#include "ai/ai.h"

namespace ironstrait {

// No plans yet: the computer's side gives no orders of its own.
void AI::CalculateAIOrders() {}

}  // namespace ironstrait

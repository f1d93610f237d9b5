#include "ai/ai.h"

namespace ironstrait {

// No plans yet: the computer's side gives no orders of its own.
void AI::CalculateAIOrders() {}

void AI::SetDifficulty(int d) {
  if (d < 0 || d > 2) return;
  Difficulty = d;
  MistakeChance = static_cast<float>((2 - d) * 20);
}

}  // namespace ironstrait

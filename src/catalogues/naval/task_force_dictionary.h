#pragma once
// The task-force templates: which ships a typical group of one nation holds. Templates are
// identified by name in saved games and mission files; names repeat, and a look-up by
// name takes the first row.
#include <span>
#include <vector>

#include "world/task_force_type.h"

namespace ironstrait {

class TaskForceDictionary {
 public:
  static constexpr int ROW_COUNT = 94;

  // All templates in row order, built on first use and never changed afterwards.
  static std::span<const TaskForceType> TFType();

 private:
  static inline std::vector<TaskForceType> rows_;
  static void Build();
};

}  // namespace ironstrait

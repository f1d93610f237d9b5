#pragma once
// The task-force templates: which ships a typical group of one nation holds. Templates are
// identified by name in saved games and mission files; names repeat, and a look-up by
// name takes the first row.
#include <vector>

#include "world/task_force_type.h"

namespace ironstrait {

class TaskForceDictionary {
 public:
  // The table, used as TaskForceDictionary::TFType[i]; built in row order on first use and
  // never changed afterwards.
  class Table {
   public:
    static constexpr int Length = 94;

    // The row at position i, or nullptr for a position outside the table.
    const TaskForceType* operator[](int i) const;
    int size() const { return Length; }
    const TaskForceType* const* begin() const;
    const TaskForceType* const* end() const;
  };

  static constexpr Table TFType{};

 private:
  struct Rows {
    std::vector<TaskForceType> owned;
    std::vector<const TaskForceType*> view;
  };
  static const Rows& Built();
};

}  // namespace ironstrait

#pragma once
// The task-force templates: which ships a typical group of one nation holds. Templates are
// identified by name in saved games and mission files; names repeat, and a look-up by
// name takes the first row.
#include <vector>

#include "catalogues/catalogue_table.h"
#include "world/task_force_type.h"

namespace ironstrait {

class TaskForceDictionary {
 public:
  // The table, used as TaskForceDictionary::TFType[i]; built in row order on first use and
  // never changed afterwards.
  struct TableRows {
    static const std::vector<const TaskForceType*>& View();
  };
  using Table = CatalogueTable<const TaskForceType, 94, TableRows>;

  static constexpr Table TFType{};

 private:
  struct Rows {
    std::vector<TaskForceType> owned;
    std::vector<const TaskForceType*> view;
  };
  static const Rows& Built();
};

}  // namespace ironstrait

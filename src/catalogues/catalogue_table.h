#pragma once
// The read-only table of one catalogue, used as Dictionary::Type[i]: the row at a position
// (null for a position outside the table, as a loaded file may name any number), its length,
// and the rows in row order for the readers that scan the whole table. `Rows` is the
// catalogue's own: its View() builds the rows once, on first use, and lists them in order.
#include <cstddef>
#include <vector>

namespace ironstrait {

template <class Row, int N, class Rows>
class CatalogueTable {
 public:
  static constexpr int Length = N;

  Row* operator[](int i) const {
    const std::vector<Row*>& view = Rows::View();
    if (i < 0 || i >= static_cast<int>(view.size())) return nullptr;
    return view[static_cast<size_t>(i)];
  }
  int size() const { return Length; }
  Row* const* begin() const { return Rows::View().data(); }
  Row* const* end() const {
    const std::vector<Row*>& view = Rows::View();
    return view.data() + view.size();
  }
};

}  // namespace ironstrait

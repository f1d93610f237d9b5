// The service's table of open connections owns none of them: a connection ends when its last
// owner lets it go, leaving the table as it ends, even one just chosen to make room; each is
// chosen once, at most so many at once, and given back when it leaves or is kept; once closed
// the table takes no newcomer and gives every connection it holds.
#include <gtest/gtest.h>

#include <memory>

#include "share_server.h"

namespace ironstrait::share {
namespace {

// A connection that leaves the table first thing as it ends, as the service's do.
class Fake : public Connection {
 public:
  explicit Fake(LiveTable& table) : table_(table) {}
  ~Fake() override { table_.Leave(this); }
  void Wind() override {}
  void Evict() override {}

 private:
  LiveTable& table_;
};

// Idle connections are the only candidates here, the longest idle first.
LiveTable::Standing IdleFirst(const Connection& c) {
  if (c.Now() != Connection::Stage::Waiting) return {};
  return {0, -std::chrono::duration<double>(Connection::Clock::now() - c.Since()).count()};
}

TEST(LiveTable, OwnsNoConnectionAndCountsTheChosen) {
  LiveTable table;
  auto older = std::make_shared<Fake>(table);
  auto newer = std::make_shared<Fake>(table);
  auto busy = std::make_shared<Fake>(table);
  for (const auto& c : {older, newer, busy}) ASSERT_TRUE(table.Enter(c.get(), c));
  const auto now = Connection::Clock::now();
  older->Enter(Connection::Stage::Waiting, now - std::chrono::seconds(2));
  newer->Enter(Connection::Stage::Waiting, now - std::chrono::seconds(1));
  busy->Enter(Connection::Stage::Busy);

  LiveTable::Weak first = table.Choose(2, IdleFirst);
  EXPECT_EQ(first.lock(), older);
  EXPECT_EQ(table.Chosen(), 1);
  // At most two chosen at once; the busy one never.
  LiveTable::Weak second = table.Choose(2, IdleFirst);
  EXPECT_EQ(second.lock(), newer);
  EXPECT_TRUE(table.Choose(2, IdleFirst).expired());
  table.Kept(newer.get());
  EXPECT_EQ(table.Chosen(), 1);
  EXPECT_EQ(table.Choose(2, IdleFirst).lock(), newer);

  // The last owner lets a chosen one go: it ends (the table held none of it), leaves, and its
  // place among the chosen is given back.
  older.reset();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(table.Chosen(), 1);
  newer.reset();
  EXPECT_EQ(table.Chosen(), 0);

  const auto all = table.Close();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].lock(), busy);
  auto late = std::make_shared<Fake>(table);
  EXPECT_FALSE(table.Enter(late.get(), late));
}

}  // namespace
}  // namespace ironstrait::share

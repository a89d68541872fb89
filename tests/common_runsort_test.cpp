// The external sort: whatever the budget, a table reads back in (key,
// order) order, and the records that spill come back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/runsort.h"

namespace {

struct BudgetGuard {
  size_t saved = RunSortBudget;
  explicit BudgetGuard(size_t budget) { RunSortBudget = budget; }
  ~BudgetGuard() { RunSortBudget = saved; }
};

std::vector<SortRecord> RandomRecords(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<SortRecord> records;
  for (size_t i = 0; i < count; ++i) {
    // Few distinct keys, so that order has to break many ties; bytes above
    // 127 and empty texts, so that the comparison is of unsigned bytes.
    std::string key(random() % 4, 'a');
    for (char& c : key) c = static_cast<char>("aB\xE9z"[random() % 4]);
    std::string value(random() % 40, static_cast<char>(random() % 256));
    records.push_back(SortRecord{key, i, value});
  }
  return records;
}

std::vector<SortRecord> Drained(RunSort* table) {
  std::vector<SortRecord> out;
  RunSortDrain(table, [&](const SortRecord& r) { out.push_back(r); });
  return out;
}

TEST(RunSort, ReadsBackInKeyOrderAtEveryBudget) {
  const std::vector<SortRecord> records = RandomRecords(5000, 7);
  std::vector<SortRecord> expected = records;
  std::stable_sort(expected.begin(), expected.end(), [](const SortRecord& a, const SortRecord& b) {
    return a.key < b.key;
  });
  // All in memory; a run every few records (several merge levels); a run per record.
  for (size_t budget : {size_t(1) << 30, size_t(2000), size_t(0)}) {
    BudgetGuard guard(budget);
    RunSort table;
    for (const SortRecord& r : records) RunSortAdd(&table, r.key, r.order, r.value);
    EXPECT_EQ(RunSortSpilled(&table), budget < (size_t(1) << 30));
    if (budget == 0) {
      size_t open = 0;
      for (const auto& level : table.runsByLevel) open += level.size();
      EXPECT_LT(open, 200u) << "runs are merged level by level, not one file per record";
    }
    const std::vector<SortRecord> got = Drained(&table);
    ASSERT_EQ(got.size(), expected.size()) << budget;
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].key, expected[i].key) << budget << " at " << i;
      ASSERT_EQ(got[i].order, expected[i].order) << budget << " at " << i;
      ASSERT_EQ(got[i].value, expected[i].value) << budget << " at " << i;
    }
    EXPECT_FALSE(RunSortSpilled(&table));
    EXPECT_TRUE(table.held.empty());
  }
}

TEST(RunSort, ScanFindsHeldAndSpilledRecordsAndLeavesTheTable) {
  BudgetGuard guard(300);
  RunSort table;
  for (uint64_t i = 0; i < 100; ++i) RunSortAdd(&table, i % 10 == 3 ? "x" : "y", i, std::to_string(i));
  ASSERT_TRUE(RunSortSpilled(&table));
  std::vector<uint64_t> found;
  for (int pass = 0; pass < 2; ++pass) { // a second scan sees the same
    found.clear();
    RunSortScan(&table, "x", [&](const SortRecord& r) { found.push_back(r.order); });
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<uint64_t>{3, 13, 23, 33, 43, 53, 63, 73, 83, 93}));
  }
  EXPECT_EQ(Drained(&table).size(), 100u);
}

} // namespace

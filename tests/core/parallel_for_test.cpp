#include "core/parallel_for.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// Every piece runs once, and each row is reported once, in order, after all its pieces,
// whatever the threads; a row of no pieces is reported too.
TEST(ParallelForRows, ReportsEachRowInOrderOnceItsPiecesAreDone) {
  for (int threads : {1, 3, 8}) {
    for (int pieces : {0, 1, 7}) {
      const int rows = 5;
      std::vector<std::atomic<int>> done(static_cast<size_t>(rows * pieces));
      std::vector<int> reported;
      core::parallelForRows(
          rows, pieces, threads, [&](int row, int piece) { ++done[static_cast<size_t>(row * pieces + piece)]; },
          [&](int row) {
            for (int piece = 0; piece < pieces; ++piece)
              EXPECT_EQ(done[static_cast<size_t>(row * pieces + piece)], 1) << "row " << row << " reported early";
            reported.push_back(row);
          });
      EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4})) << threads << " threads, " << pieces << " pieces";
      for (const auto& d : done) EXPECT_EQ(d, 1);
    }
  }
}

}  // namespace

// The collector: garbage of long loops is taken back.
#include <gtest/gtest.h>

#include "lisp_test.h"

TEST(Collector, ConsingMillionsOfCellsRunsInBoundedMemory) {
  StartRuntime();
  // Ten million cells of 48 bytes would be near 500 MB if none came back.
  EXPECT_EQ(Value("(setq gi 0)"
                  "(repeat 100000 (setq gl nil) (repeat 100 (setq gl (cons gi gl))) (setq gi (1+ gi)))"
                  "gi"),
            "100000");
  EXPECT_LT(GC_get_heap_size(), static_cast<size_t>(64) << 20);
}

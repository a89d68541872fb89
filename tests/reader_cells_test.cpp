// Cell memory and symbol table: the exact cells a form occupies (the cell
// count is printed per function), block growth, and the hashed table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "common/diagnostics.h"
#include "reader/cells.h"
#include "support/snippet.h"

class Cells : public testing::Test {
 protected:
  void SetUp() override {
    ResetCompilerState();
    ResetMemory(1);
  }
};

TEST_F(Cells, ResetBuildsThePredefinedCellsAndTwoEntries) {
  EXPECT_EQ(Kind(0), Cons);
  EXPECT_EQ(Car(0), 5);
  EXPECT_EQ(Cdr(0), 1);
  EXPECT_EQ(Kind(1), Cons);
  EXPECT_EQ(Car(1), NilCell);
  EXPECT_EQ(Cdr(1), 3);
  EXPECT_EQ(Kind(NilCell), Symbol);
  EXPECT_EQ(Kind(3), Cons);
  EXPECT_EQ(Car(3), TCell);
  EXPECT_EQ(Cdr(3), NilCell);
  EXPECT_EQ(Kind(TCell), Symbol);
  EXPECT_EQ(Car(TCell), 2);
  EXPECT_EQ(Cdr(TCell), 5);
  EXPECT_EQ(Cdr(5), 6);
  EXPECT_EQ(Cdr(2047), -1);
  EXPECT_EQ(Car(2047), NilCell);
  EXPECT_EQ(BlockCount, 1);
  EXPECT_EQ(CellHighWater, -1);
  EXPECT_FALSE(FormError);

  int used = 0;
  for (const SymbolEntry& e : SymbolTable) used += e.used;
  EXPECT_EQ(used, 2);
  const int nilSlot = (110 * 32 + 105) % 3001, tSlot = 84 * 32;
  EXPECT_EQ(SymbolTable[nilSlot].identifier, "Nil");
  EXPECT_EQ(SymbolTable[nilSlot].name, "nil");
  EXPECT_EQ(SymbolTable[tSlot].identifier, "T");
  EXPECT_EQ(SymbolTable[tSlot].name, "T");
}

TEST_F(Cells, CellsComeInIndexOrderAndReleasedOnesFirst) {
  EXPECT_EQ(GetMemCell(), 5);
  EXPECT_EQ(GetMemCell(), 6);
  EXPECT_EQ(GetMemCell(), 7);
  ReleaseCell(6);
  ReleaseCell(5);
  EXPECT_EQ(Kind(5), Cons);
  EXPECT_EQ(Car(5), NilCell);
  EXPECT_EQ(Cdr(5), 6);
  EXPECT_EQ(GetMemCell(), 5);
  EXPECT_EQ(GetMemCell(), 6);
  EXPECT_EQ(GetMemCell(), 8);
  EXPECT_EQ(CellHighWater, 8);
}

TEST_F(Cells, ReadingAListShowsEveryCellItTook) {
  CellIndex form = ReadSnippet("(a)");
  EXPECT_EQ(form, 8);
  EXPECT_EQ(Kind(8), Cons);
  EXPECT_EQ(Car(8), 7);
  EXPECT_EQ(Cdr(8), NilCell);
  EXPECT_EQ(Kind(7), Symbol);
  EXPECT_EQ(SymbolIdentifier(7), "A");
  // Cell 6 is the symbol's pair on the occurrence list behind cell 3.
  EXPECT_EQ(Cdr(3), 6);
  EXPECT_EQ(Car(6), 7);
  EXPECT_EQ(Cdr(6), NilCell);
  EXPECT_EQ(CellHighWater, 9); // the ")" took cell 9 before it was released
  EXPECT_EQ(GetMemCell(), 5);  // the released list header
  EXPECT_EQ(GetMemCell(), 9);
  EXPECT_EQ(GetMemCell(), 10);
}

// The high-water mark is printed per function, so which token cells the
// reader gives back, and in which order, shows in every run's output.
TEST_F(Cells, HighWaterAndReleasedCellsOfEachReaderPath) {
  const struct {
    const char* source;
    CellIndex high;
    std::vector<CellIndex> next; // the cells handed out next, released ones first
  } rows[] = {
      // The ")" that closes a dotted pair is kept; the dot is reused for b.
      {"(a . b)", 11, {5, 12}},
      // '() gives back the quote's symbol cell and the (nil) pair.
      {"'()", 9, {8, 6, 9, 10}},
      {"'nil", 8, {8, 6, 9}},
      {"'x", 10, {11}},
      {"(f ;qvr: x\n)", 15, {5, 15, 16}},
      {"(\"s\" 1 2.5)", 12, {5, 12, 13}},
  };
  for (const auto& row : rows) {
    ReadSnippet(row.source);
    EXPECT_FALSE(FormError) << row.source;
    EXPECT_EQ(CellHighWater, row.high) << row.source;
    std::vector<CellIndex> next;
    for (size_t k = 0; k < row.next.size(); ++k) next.push_back(GetMemCell());
    EXPECT_EQ(next, row.next) << row.source;
  }
}

TEST_F(Cells, EveryOccurrenceGetsACellAndAPairButSharesTheSlot) {
  CellIndex form = ReadSnippet("(foo foo)");
  CellIndex first = Car(form), second = Car(Cdr(form));
  EXPECT_NE(first, second);
  EXPECT_EQ(Car(first), Car(second));
  EXPECT_EQ(Cdr(Cdr(Cdr(3))), NilCell); // two occurrence pairs
  EXPECT_EQ(Car(Cdr(3)), first);
  EXPECT_EQ(Car(Cdr(Cdr(3))), second);
  EXPECT_EQ(CellHighWater, 12);
}

TEST_F(Cells, BlocksAreAddedOnDemandUpToTheLimit) {
  for (int i = 5; i < 2048; ++i) ASSERT_EQ(GetMemCell(), i);
  EXPECT_EQ(GetMemCell(), 2048);
  EXPECT_EQ(BlockCount, 2);
  EXPECT_EQ(Cdr(4095), -1);
  for (int i = 2049; i < CellsPerBlock * MaxBlocks; ++i) ASSERT_EQ(GetMemCell(), i);
  EXPECT_EQ(BlockCount, MaxBlocks);
  EXPECT_FALSE(FormError);

  testing::internal::CaptureStdout();
  EXPECT_EQ(GetMemCell(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nError: Out of memory. (GetMemCell)\n");
  EXPECT_TRUE(FormError);
  EXPECT_EQ(ErrorCount, 1);
  EXPECT_EQ(NewCons(NilCell, NilCell), 0);

  ResetMemory(2);
  EXPECT_EQ(BlockCount, 1);
  EXPECT_EQ(CellHighWater, -1);
  EXPECT_FALSE(FormError);
  EXPECT_EQ(GetMemCell(), 5);
}

TEST_F(Cells, BrokenFreeChainIsOutOfMemory) {
  Cell(FreeListHead).Car = NilCell;
  testing::internal::CaptureStdout();
  EXPECT_EQ(GetMemCell(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nError: Out of memory. (GetMemCell)\n");
  EXPECT_TRUE(FormError);
}

TEST_F(Cells, ValueCellsKeepTheirValueOrText) {
  CellIndex i = NewIntegerCell(-7), r = NewRealCell("1.50"), s = NewStringCell("a\\\"b");
  EXPECT_EQ(Kind(i), Integer);
  EXPECT_EQ(Car(i), -7);
  EXPECT_EQ(Kind(r), Real);
  EXPECT_EQ(CellText(r), "1.50");
  EXPECT_EQ(Kind(s), String);
  EXPECT_EQ(CellText(s), "a\\\"b");
  ReleaseCell(s);
  EXPECT_EQ(Kind(s), Cons);
  EXPECT_EQ(Car(s), NilCell);
  CellIndex t = NewStringCell("other");
  EXPECT_EQ(t, s);
  EXPECT_EQ(CellText(t), "other");
  EXPECT_EQ(CellText(r), "1.50");
  FormError = true; // an earlier error: allocating operations give 0
  EXPECT_EQ(NewIntegerCell(1), 0);
  EXPECT_EQ(NewStringCell("x"), 0);
  EXPECT_EQ(InternSymbol("x", "x"), 0);
}

TEST_F(Cells, InternCapitalisesTheFirstLetterOnly) {
  const struct {
    const char* given;
    const char* stored;
  } rows[] = {{"foo", "Foo"},       {"t", "t"},           {"nil", "nil"},     {"NIL", "NIL"},
              {"EXCfoo", "EXCfoo"}, {"ONEPLU", "ONEPLU"}, {"_x", "_x"},       {"aDOTb", "ADOTb"},
              {"Quote", "Quote"},   {"qvrCOLCOLinline", "QvrCOLCOLinline"}, {"te", "Te"}};
  for (const auto& row : rows) {
    CellIndex s = InternSymbol(row.given, "name");
    ASSERT_NE(s, 0) << row.given;
    EXPECT_EQ(SymbolIdentifier(s), row.stored) << row.given;
    EXPECT_EQ(SymbolName(s), "name");
  }
}

TEST_F(Cells, KeysSharingAHomeSlotProbe97Further) {
  const int home = (65 * 32 + 98) % 3001;
  EXPECT_EQ(FindSymbolSlot("Ab"), home);
  CellIndex ab = InternSymbol("ab", "ab");
  CellIndex ab2 = InternSymbol("ab2", "ab2");
  EXPECT_EQ(Car(ab), home);
  EXPECT_EQ(Car(ab2), home + 97);
  EXPECT_EQ(FindSymbolSlot("Ab"), -home);
  EXPECT_EQ(FindSymbolSlot("Ab2"), -(home + 97));
  EXPECT_EQ(FindSymbolSlot("Ab3"), home + 2 * 97);
  EXPECT_EQ(FindSymbolSlot(""), 0);
  EXPECT_EQ(FindSymbolSlot("A"), 65 * 32);
  // "nil" finds "Nil" at home and moves on; here 90 + 97 wraps to 86.
  EXPECT_EQ(FindSymbolSlot("nil"), (110 * 32 + 105) % 3001 + 97);
  AllocateSymbolTable(101);
  ResetMemory(1);
  EXPECT_EQ(SymbolTable[90].identifier, "Nil");
  EXPECT_EQ(FindSymbolSlot("nil"), 86);
}

TEST_F(Cells, SymbolInSlotZeroIsEnteredAgainAtEachOccurrence) {
  ASSERT_EQ((90 * 32 + 'y') % 3001, 0); // "Zy"
  CellIndex form = ReadSnippet("(zy zy)");
  CellIndex a = Car(form), b = Car(Cdr(form));
  EXPECT_EQ(Car(a), 0);
  EXPECT_EQ(Car(b), 0);
  EXPECT_EQ(SymbolTable[0].identifier, "Zy");
  EXPECT_EQ(SymbolTable[0].name, "zy");
  EXPECT_EQ(FindSymbolSlot("Zy"), 0);
}

TEST_F(Cells, ResetEmptiesTheTable) {
  InternSymbol("foo", "foo");
  ResetMemory(1);
  int used = 0;
  for (const SymbolEntry& e : SymbolTable) used += e.used;
  EXPECT_EQ(used, 2);
  EXPECT_GE(FindSymbolSlot("Foo"), 0);
}

TEST_F(Cells, FullTableAnswersWithItsSize) {
  AllocateSymbolTable(5);
  ResetMemory(1);
  CellIndex a = InternSymbol("a", "a");
  InternSymbol("b", "b");
  InternSymbol("c", "c");
  EXPECT_EQ(FindSymbolSlot("D"), 5);
  EXPECT_EQ(FindSymbolSlot("A"), -Car(a));
}

TEST(CellsDeathTest, FullTableIsErrorFifteenAndExitCodeFour) {
  EXPECT_EXIT(
      {
        dup2(2, 1); // the message goes to the screen; let the matcher see it
        ResetCompilerState();
        AllocateSymbolTable(5);
        ResetMemory(1);
        InternSymbol("a", "a");
        InternSymbol("b", "b");
        InternSymbol("c", "c");
        InternSymbol("d", "d");
        std::exit(0);
      },
      testing::ExitedWithCode(4), "\nError: Too many symbols\\.\n");
}

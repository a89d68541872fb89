// Slot bookkeeping, line layout and name lists of the code generator.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "codegen/emit.h"
#include "codegen/namelist.h"
#include "common/diagnostics.h"
#include "support/snippet.h"

static const char* const Check = "ERRORCHECK; // Check for error, CTRL-C";

// Runs fn with a scratch stream and returns what it wrote.
template <class F>
static std::string Written(F fn) {
  FILE* out = std::tmpfile();
  fn(out);
  std::string s;
  std::rewind(out);
  for (int c; (c = std::getc(out)) != EOF;) s += static_cast<char>(c);
  std::fclose(out);
  return s;
}

class CodegenEmit : public ::testing::Test {
 protected:
  void SetUp() override { ResetCompilerState(); }
  void TearDown() override { ResetCompilerState(); }
};

TEST_F(CodegenEmit, SlotsReuseTheLowestFreeAndKeepTheHighWaterMark) {
  SlotBitmap bits;
  int high = -1;
  EXPECT_EQ(AllocSlot(&bits, &high), 0);
  EXPECT_EQ(AllocSlot(&bits, &high), 1);
  EXPECT_EQ(AllocSlot(&bits, &high), 2);
  FreeSlot(&bits, 1);
  FreeSlot(&bits, 1); // freeing a free slot changes nothing
  for (int code : {NoResult, NewSlot, NilConstant, DottedMark, NoValue, 3200, 99999})
    FreeSlot(&bits, code);
  EXPECT_EQ(AllocSlot(&bits, &high), 1);
  EXPECT_EQ(high, 2);
  EXPECT_EQ(AllocSlot(&bits, &high), 3);

  SlotBitmap full;
  full.bits[0] = 0xFFFFFFFFu;
  high = -1;
  EXPECT_EQ(AllocSlot(&full, &high), 32);
  EXPECT_EQ(high, 32);

  SlotBitmap ints;
  ints.words = IntStackWords;
  ints.bits[2] = 5;
  ResetSlots(&bits, &ints);
  high = -1;
  EXPECT_EQ(AllocSlot(&bits, &high), 0);
  high = -1;
  EXPECT_EQ(AllocSlot(&ints, &high), 0);
}

TEST_F(CodegenEmit, OverflowIsReportedOnceAndStaysInsideTheBitmap) {
  struct Case {
    int words;
    int slots;
    const char* message;
  } cases[] = {{StackWords, 3200, "\nError: Out of memory. (stack)\n"},
               {IntStackWords, 160, "\nError: Out of memory. (intStack)\n"}};
  for (const Case& c : cases) {
    SlotOverflow = false;
    ErrorCount = 0;
    SlotBitmap bits;
    bits.words = c.words;
    int high = -1;
    for (int i = 0; i < c.slots; ++i) ASSERT_EQ(AllocSlot(&bits, &high), i);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(AllocSlot(&bits, &high), 0);
    EXPECT_EQ(AllocSlot(&bits, &high), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.message);
    EXPECT_TRUE(SlotOverflow);
    EXPECT_TRUE(FormError);
    EXPECT_EQ(ErrorCount, 1);
    EXPECT_EQ(high, c.slots - 1);
    if (c.words == IntStackWords) {
      for (int w = IntStackWords; w < StackWords; ++w) EXPECT_EQ(bits.bits[w], 0u) << w;
    }
  }
}

TEST_F(CodegenEmit, NewLineIndentation) {
  ErrorCheckLevel = -1; // no counting here
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, 0); }), "\n");
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, -3); }), "\n");
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, 1); }), "\n    ");
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, 2); }), "\n\t");
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, 3); }), "\n\t    ");
  EXPECT_EQ(Written([](FILE* o) { EmitNewLine(o, 6); }), "\n\t\t\t");
  EXPECT_EQ(ErrorCheckLines, 0);
}

TEST_F(CodegenEmit, PeriodicErrorCheckEverySixteenthCountedLine) {
  std::string text = Written([](FILE* o) {
    for (int i = 0; i < 15; ++i) EmitNewLine(o, 1);
    SuppressErrorCheck(); // level -1: not counted
    EmitNewLine(o, 1);
    SuppressErrorCheck();
    ResumeErrorCheck();
    ResumeErrorCheck();
    ResumeErrorCheck(); // level 1: not counted either
    EmitNewLine(o, 1);
    SuppressErrorCheck();
    EmitNewLine(o, 2); // the 16th counted line
    std::fputs("x;", o);
    for (int i = 0; i < 15; ++i) EmitNewLine(o, 0);
    EmitNewLine(o, 3); // the 32nd
  });
  std::string expected;
  for (int i = 0; i < 17; ++i) expected += "\n    ";
  expected += std::string("\n\t") + Check + "\n\tx;";
  for (int i = 0; i < 15; ++i) expected += "\n";
  expected += std::string("\n\t") + Check + "\n\t    ";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(ErrorCheckLines, 32);
  EXPECT_EQ(ErrorCheckLevel, 0);
}

TEST_F(CodegenEmit, ErrorCheckBreakpointAndDebugResult) {
  ErrorCheckLevel = -1;
  EXPECT_EQ(Written([](FILE* o) { EmitErrorCheck(o, 1); }), std::string("\n    ") + Check);
  EXPECT_EQ(Written([](FILE* o) {
              EmitBreakpoint(63, o, 1, 2, 7);
              EmitDebugResult(0, o, 1);
            }),
            "");
  CurrentDebugIndex = 3;
  EXPECT_EQ(Written([](FILE* o) {
              EmitBreakpoint(63, o, 1, 2, 7);
              EmitDebugResult(4, o, 2);
              EmitDebugResult(NoValue, o, 1);
              EmitDebugResult(NilConstant, o, 1);
            }),
            "\n    BREAKPT (63, 2, 3, 7);\n\tdebugRESULT (stack [4]);");
  // The explicit check does not depend on the level and is counted at 0.
  ErrorCheckLevel = 0;
  ErrorCheckLines = 15;
  EXPECT_EQ(Written([](FILE* o) { EmitErrorCheck(o, 1); }),
            std::string("\n\t") + Check + "\n    " + Check);
}

TEST_F(CodegenEmit, LookupNameComparesAllButTheFirstCharacterExactly) {
  NameList list;
  EXPECT_FALSE(LookupName(nullptr, "Foo", "foo", true, 1));
  EXPECT_FALSE(LookupName(&list, "Foo", "foo", false, 0));
  EXPECT_TRUE(list.nodes.empty());
  EXPECT_FALSE(LookupName(&list, "Foo", "foo", true, 0));
  EXPECT_TRUE(LookupName(&list, "foo", "foo", false, 0));
  EXPECT_FALSE(LookupName(&list, "FOO", "FOO", false, 0));
  // stuff&things and stuffandthings are two symbols.
  EXPECT_FALSE(LookupName(&list, "StuffANDthings", "stuff&things", true, 1));
  EXPECT_FALSE(LookupName(&list, "Stuffandthings", "stuffandthings", true, 0));
  EXPECT_TRUE(LookupName(&list, "foo", "other", true, 0)); // flag 0 never clears
  EXPECT_EQ(list.nodes[0].flag, 0);
  EXPECT_TRUE(LookupName(&list, "Foo", "other", true, 1));
  EXPECT_TRUE(LookupName(&list, "Foo", "other", true, 0));
  ASSERT_EQ(list.nodes.size(), 3u);
  EXPECT_EQ(list.nodes[0].identifier, "Foo");
  EXPECT_EQ(list.nodes[0].lispName, "foo");
  EXPECT_EQ(list.nodes[0].flag, 1);
  EXPECT_EQ(list.nodes[1].identifier, "StuffANDthings");
  EXPECT_EQ(list.nodes[2].identifier, "Stuffandthings");
  EXPECT_EQ(list.nodes[2].flag, 0);
  FreeNameList(&list);
  EXPECT_TRUE(list.nodes.empty());
  EXPECT_FALSE(LookupName(&list, "Foo", "foo", false, 0));
  // Nodes cleared behind the list's back are not found through a stale index.
  LookupName(&list, "Bar", "bar", true, 1);
  list.nodes.clear();
  EXPECT_FALSE(LookupName(&list, "Bar", "bar", false, 0));
}

TEST_F(CodegenEmit, RegisterGlobalRefSkipsOwnNamesAndListsEachGlobalOnce) {
  NameList own, globals, refs;
  LookupName(&own, "Arg", "arg", true, 1);
  RegisterGlobalRef("Arg", "arg", &own, &globals, &refs, 1);
  EXPECT_TRUE(globals.nodes.empty());
  EXPECT_TRUE(refs.nodes.empty());
  RegisterGlobalRef("G", "g", &own, &globals, &refs, 0);
  RegisterGlobalRef("H", "h", nullptr, &globals, &refs, 1); // no own names at top level
  RegisterGlobalRef("G", "g", &own, &globals, &refs, 1);
  ASSERT_EQ(globals.nodes.size(), 2u);
  ASSERT_EQ(refs.nodes.size(), 2u);
  EXPECT_EQ(globals.nodes[0].identifier, "G");
  EXPECT_EQ(globals.nodes[0].flag, 1);
  EXPECT_EQ(refs.nodes[1].identifier, "H");
}

TEST_F(CodegenEmit, ManyGlobalsStayFast) {
  // Every global of a run lands in one list; each form registers its own
  // and looks them up again. Linear lookups would take minutes here. (The
  // list stays in memory for this: past the table budget it would move out.)
  struct Unbounded {
    size_t saved = RunSortBudget;
    Unbounded() { RunSortBudget = SIZE_MAX; }
    ~Unbounded() { RunSortBudget = saved; }
  } unbounded;
  const int count = 200000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    NameList refs;
    std::string id = "G" + std::to_string(i);
    RegisterGlobalRef(id, "g" + std::to_string(i), nullptr, &ModuleGlobals, &refs, i % 2);
    RegisterGlobalRef(id, "g", nullptr, &ModuleGlobals, &refs, 1);
    RegisterGlobalRef("G0", "g0", nullptr, &ModuleGlobals, &refs, 0);
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(ModuleGlobals.nodes.size(), static_cast<size_t>(count));
  EXPECT_EQ(ModuleGlobals.nodes[12345].identifier, "G12345");
  EXPECT_EQ(ModuleGlobals.nodes[12345].lispName, "g12345");
  EXPECT_EQ(ModuleGlobals.nodes[12344].flag, 1);
  EXPECT_TRUE(LookupName(&ModuleGlobals, "g199999", "", false, 0));
  EXPECT_LT(seconds, 20.0);
}

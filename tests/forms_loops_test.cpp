// while, repeat and foreach: loop text, value slots, counters and the
// statements at the top of each loop body.
#include "forms_lines.h"

namespace {

class Loops : public FormsTest {};

// True when slot is still marked taken in the function's bitmap.
bool Taken(SnippetFunction& fn, int slot) { return fn.stackBits.bits[slot / 32] >> (slot % 32) & 1; }

TEST_F(Loops, WorkedExamples) {
  int result;
  EXPECT_EQ(Compile("(while a (terpri))", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "while (GetBoolean (stack [0])) {"},
                   {2, kCheck},
                   {2, "LSP_Terpri (EndArgList);"},
                   {2, "// recalculate WHILE control value"},
                   {2, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "} // while "}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_FALSE(Taken(fn_, 0));

  Fresh();
  EXPECT_EQ(Compile("(foreach x lst (princ x))", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, Lst);"},
                   {1, "InsTmpLocal (AtomList, X);"},
                   {1, "while (stack [0] != NULL) {"},
                   {2, kCheck},
                   {2, "PutLocal (AtomList, X, stack [0]->Cell.Cons.Car);"},
                   {2, "stack [0] = stack [0]->Cell.Cons.Cdr;"},
                   {2, "stack [1] = GetLocal (AtomList, X);"},
                   {2, "LSP_Princ (stack [1], EndArgList);"},
                   {1, "}"},
                   {1, "DelLocal (AtomList, X);"}}));
  EXPECT_EQ(result, NoValue);
  // The loop variable is a global reference of the function, with flag 1.
  ASSERT_EQ(fn_.refs.nodes.size(), 2u);
  EXPECT_EQ(fn_.refs.nodes[0].identifier, "X");
  EXPECT_EQ(fn_.refs.nodes[0].flag, 1);
  EXPECT_TRUE(LookupName(&ModuleGlobals, "X", "x", false, 0));

  Fresh();
  EXPECT_EQ(Compile("(repeat 3 (terpri))", NoValue, &result),
            Lines({{1, "stack [0] = MakeNumber (3);"},
                   {1, "for (intStack [0] = GetNumber (stack [0]); intStack [0] > 0; intStack [0] --) {"},
                   {2, kCheck},
                   {2, "LSP_Terpri (EndArgList);"},
                   {1, "} /* for */"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.intHigh, 0);
}

// A constant test has no code and no recalculation; a missing one never holds.
TEST_F(Loops, WhileConstantAndMissingTests) {
  for (const char* test : {"1", "\"x\"", "2.5"}) {
    Fresh();
    int result;
    EXPECT_EQ(Compile(std::string("(while ") + test + " (terpri))", NoValue, &result),
              Lines({{1, "while (t) {"}, {2, kCheck}, {2, "LSP_Terpri (EndArgList);"}, {1, "} // while "}}))
        << test;
    EXPECT_EQ(result, NoValue);
    EXPECT_EQ(fn_.stackHigh, 0) << test; // only the call's callee slot
  }
  Fresh();
  int result;
  EXPECT_EQ(Compile("(while)", NoValue, &result),
            Lines({{1, "while (nil) {"}, {2, kCheck}, {1, "} // while "}}));
  EXPECT_EQ(result, NoValue);
  // Without a body but with a value wanted, nil goes into a slot after the loop.
  Fresh();
  EXPECT_EQ(Compile("(while 1)", NewSlot, &result),
            Lines({{1, "while (t) {"}, {2, kCheck}, {1, "} // while "}, {1, "stack [0] = NULL;"}}));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Taken(fn_, 0));
}

// (while test) without body: the test slot is the value, still taken when
// the caller gets it; a target slot receives the nil that ended the loop.
TEST_F(Loops, WhileWithoutBody) {
  int result;
  std::string text = Compile("(while (f x))", NewSlot, &result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Taken(fn_, 0));
  EXPECT_NE(text.find("// recalculate WHILE control value"), std::string::npos);

  Fresh();
  EXPECT_EQ(Compile("(while a)", 3, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "while (GetBoolean (stack [0])) {"},
                   {2, kCheck},
                   {2, "// recalculate WHILE control value"},
                   {2, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "} // while "},
                   {1, "stack [3] = NULL;"}}));
  EXPECT_EQ(result, 3);
  EXPECT_FALSE(Taken(fn_, 0));
}

// The recalculated test is compiled into the same slot, with its inner
// slots numbered as in the first computation.
TEST_F(Loops, WhileRecalculation) {
  std::string text = Compile("(while (< i 3) (setq i (1+ i)))", NoValue);
  const std::string test = "stack [0] = LSP_LessThan (stack [0], stack [1], EndArgList);";
  size_t first = text.find(test);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(test, first + 1), std::string::npos) << text;
  EXPECT_FALSE(Taken(fn_, 0));
}

// A wanted loop value is nil when the body never runs: its slot is cleared
// before the loop, and the last body form writes into it.
TEST_F(Loops, LoopValueClearedBeforeTheLoop) {
  int result;
  EXPECT_EQ(Compile("(while a (terpri))", NewSlot, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "stack [1] = NULL;"},
                   {1, "while (GetBoolean (stack [0])) {"},
                   {2, kCheck},
                   {2, "stack [1] = LSP_Terpri (EndArgList);"},
                   {2, "// recalculate WHILE control value"},
                   {2, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "} // while "}}));
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(Taken(fn_, 0));

  Fresh();
  std::string text = Compile("(foreach x lst (terpri))", 4, &result);
  EXPECT_EQ(result, 4);
  EXPECT_LT(text.find("stack [4] = NULL;"), text.find("while (stack [0] != NULL) {"));
  EXPECT_NE(text.find("stack [4] = LSP_Terpri (EndArgList);"), std::string::npos);

  Fresh();
  text = Compile("(repeat n (terpri))", NewSlot, &result);
  EXPECT_EQ(result, 1);
  EXPECT_LT(text.find("stack [1] = NULL;"), text.find("for ("));
  EXPECT_FALSE(Taken(fn_, 0)); // the count slot
}

TEST_F(Loops, RepeatCountersAndValues) {
  int result;
  // Nested repeats: distinct counters, both released afterwards.
  std::string text = Compile("(repeat 2 (repeat 3 (terpri)))", NoValue, &result);
  EXPECT_NE(text.find("for (intStack [0] = GetNumber (stack [0]); "), std::string::npos);
  EXPECT_NE(text.find("for (intStack [1] = GetNumber (stack [1]); intStack [1] > 0; intStack [1] --) {"),
            std::string::npos);
  EXPECT_EQ(fn_.intHigh, 1);
  int probe = fn_.intHigh;
  EXPECT_EQ(AllocSlot(&fn_.intBits, &probe), 0);
  // (repeat n) without body: the count slot is the value.
  Fresh();
  Compile("(repeat 4)", NewSlot, &result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Taken(fn_, 0));
  // A target slot takes the count and then the body's values.
  Fresh();
  text = Compile("(repeat k (terpri) (princ))", 2, &result);
  EXPECT_EQ(result, 2);
  EXPECT_NE(text.find("GetNumber (stack [2])"), std::string::npos);
  EXPECT_NE(text.find("\n\tLSP_Terpri (EndArgList);\n\tstack [2] = LSP_Princ (EndArgList);"),
            std::string::npos) << text;
}

// while: BREAKPT then ERRORCHECK; repeat: ERRORCHECK then BREAKPT; foreach:
// BREAKPT before its while line. Each carries the line of its own symbol.
TEST_F(Loops, BreakpointOrder) {
  CurrentDebugIndex = 0;
  std::string text = Compile("(while a\n (terpri))", NoValue, nullptr, nullptr, 1);
  EXPECT_NE(text.find(Lines({{1, "while (GetBoolean (stack [0])) {"},
                             {2, "BREAKPT (236, 1, 0, 1);"},
                             {2, kCheck},
                             {2, "BREAKPT (221, 2, 0, 2);"},
                             {2, "LSP_Terpri (EndArgList);"}})),
            std::string::npos) << text;
  Fresh();
  CurrentDebugIndex = 0;
  text = Compile("(repeat 2 (terpri))", NoValue, nullptr, nullptr, 1);
  EXPECT_NE(text.find(Lines({{2, kCheck}, {2, "BREAKPT (184, 1, 0, 1);"}})), std::string::npos) << text;
  Fresh();
  CurrentDebugIndex = 0;
  text = Compile("(foreach x lst (terpri))", NoValue, nullptr, nullptr, 1);
  EXPECT_NE(text.find(Lines({{1, "InsTmpLocal (AtomList, X);"},
                             {1, "BREAKPT (97, 1, 0, 1);"},
                             {1, "while (stack [0] != NULL) {"},
                             {2, kCheck}})),
            std::string::npos) << text;
}

TEST_F(Loops, ForeachEdges) {
  int result;
  // A quoted nil list: a slot holding NULL, so the loop does not run.
  EXPECT_EQ(Compile("(foreach x (quote nil))", NewSlot, &result),
            Lines({{1, "// NULL /**/"},
                   {1, "stack [0] = NULL;"},
                   {1, "InsTmpLocal (AtomList, X);"},
                   {1, "while (stack [0] != NULL) {"},
                   {2, kCheck},
                   {2, "PutLocal (AtomList, X, stack [0]->Cell.Cons.Car);"},
                   {2, "stack [0] = stack [0]->Cell.Cons.Cdr;"},
                   {1, "}"},
                   {1, "DelLocal (AtomList, X);"}}));
  EXPECT_EQ(result, 0); // no body: the list slot, NULL at the end
  // No body and a target slot: nil goes there, the list slot is released.
  Fresh();
  std::string text = Compile("(foreach x lst)", 5, &result);
  EXPECT_EQ(result, 5);
  const std::string last = Lines({{1, "DelLocal (AtomList, X);"}, {1, "stack [5] = NULL;"}});
  EXPECT_EQ(text.compare(text.size() - last.size(), last.size(), last), 0) << text;
  EXPECT_FALSE(Taken(fn_, 0));
  // A variable that is an argument of the function is not a global.
  Fresh();
  LookupName(&fn_.own, "X", "x", true, 1);
  Compile("(foreach x lst (princ x))", NoValue);
  EXPECT_FALSE(LookupName(&fn_.refs, "X", "x", false, 0));
}

TEST_F(Loops, Errors) {
  struct Case {
    const char* form;
    const char* message;
  } cases[] = {
      {"(repeat)", "\nError: Impropper number of arguments to a function (Repeat)\n"},
      {"(foreach)", "\nError: Impropper number of arguments to a function (ForEach)\n"},
      {"(foreach v)", "\nError: Impropper number of arguments to a function (ForEach)\n"},
      {"(foreach 1 lst)", "\nError: Bad argument type. (ForEach)\n"},
      {"(foreach nil lst)", "\nError: Bad argument type. (ForEach)\n"},
      {"(foreach (v) lst)", "\nError: Bad argument type. (ForEach)\n"},
  };
  for (const Case& c : cases) {
    Fresh();
    int result = 0;
    std::string text;
    std::string printed = Printed([&] { text = Compile(c.form, NewSlot, &result); });
    EXPECT_EQ(printed, std::string("Reading file <snippet>.\n") + c.message) << c.form;
    EXPECT_EQ(text, "") << c.form;
    EXPECT_EQ(result, NoResult) << c.form;
    EXPECT_EQ(fn_.stackHigh, -1) << c.form;
    EXPECT_EQ(fn_.intHigh, -1) << c.form;
    EXPECT_EQ(ErrorCount, 1) << c.form;
  }
  // while reports nothing, whatever it is given.
  Fresh();
  Compile("(while)", NoValue);
  EXPECT_EQ(ErrorCount, 0);
}

// Loop heads are single lines; the periodic line may fall inside the body
// but never splits a statement.
TEST_F(Loops, PeriodicCheckPlacement) {
  const char* form =
      "(while (and a b) (foreach x (or l m) (repeat (if c 1 2) (princ x)) (while 1 (terpri))))";
  for (int phase = 0; phase < 16; ++phase) {
    Fresh();
    ErrorCheckLines = phase;
    std::string text = Compile(form, NewSlot);
    EXPECT_EQ(MisplacedPeriodicCheck(text), "") << "phase " << phase << text;
    EXPECT_GE(PeriodicChecks(text), 1) << phase;
    EXPECT_EQ(ErrorCheckLevel, 0);
  }
}

}  // namespace

// vlax-for is the runtime's loop, not a function: the whole form goes as
// data to eval, so the variable and the body are not evaluated as arguments.
TEST_F(Loops, VlaxForGoesWholeToEval) {
  int result;
  std::string text = Compile("(VLAX-For x ms (princ x))", NewSlot, &result);
  EXPECT_NE(text.find("stack [0] = LSP_Eval (stack [0], EndArgList);"), std::string::npos) << text;
  EXPECT_EQ(text.find("LSP_Princ"), std::string::npos) << text;
  EXPECT_EQ(text.find("GetLocal (AtomList, X)"), std::string::npos) << text;
  EXPECT_EQ(result, 0);
  Fresh();
  text = Compile("(vlax-for x ms (princ x))", NoValue, &result);
  EXPECT_NE(text.find("LSP_Eval"), std::string::npos) << text;
  EXPECT_EQ(result, NoValue);
  EXPECT_FALSE(Taken(fn_, 0));
}

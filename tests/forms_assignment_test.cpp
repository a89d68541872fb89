// setq and set: the shared slot, stored nil, built-in names and the
// diagnostics with their locations.
#include "forms_lines.h"

namespace {

class Assignment : public FormsTest {};

TEST_F(Assignment, SetqWorkedExample) {
  int result;
  EXPECT_EQ(Compile("(setq a 1 b 2)", NoValue, &result),
            Lines({{1, "stack [0] = MakeNumber (1);"},
                   {1, "PutLocal (AtomList, A, stack [0]);"},
                   {1, "stack [0] = MakeNumber (2);"},
                   {1, "PutLocal (AtomList, B, stack [0]);"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.stackHigh, 0);
  EXPECT_EQ(fn_.stackBits.bits[0], 0u);
  // Both symbols are globals of the function and of the run, flag 1.
  ASSERT_EQ(fn_.refs.nodes.size(), 2u);
  EXPECT_EQ(fn_.refs.nodes[1].identifier, "B");
  EXPECT_EQ(fn_.refs.nodes[1].flag, 1);
  EXPECT_EQ(ModuleGlobals.nodes.size(), 2u);
  EXPECT_EQ(WarningCount + ErrorCount, 0);
}

// Every pair goes through the one slot; the value is the last one assigned.
TEST_F(Assignment, SetqValueAndSlot) {
  int result;
  EXPECT_EQ(Compile("(setq a (+ x 1) b (car l))", 3, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, X);"},
                   {1, "stack [1] = MakeNumber (1);"},
                   {1, "stack [3] = LSP_Plus (stack [0], stack [1], EndArgList);"},
                   {1, "PutLocal (AtomList, A, stack [3]);"},
                   {1, "stack [0] = GetLocal (AtomList, L);"},
                   {1, "stack [3] = LSP_Car (stack [0], EndArgList);"},
                   {1, "PutLocal (AtomList, B, stack [3]);"}}));
  EXPECT_EQ(result, 3);
  // An argument of the function is assigned but not made a global.
  Fresh();
  LookupName(&fn_.own, "A", "a", true, 1);
  Compile("(setq a 1)", NewSlot, &result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(fn_.refs.nodes.empty());
}

// (quote nil) as a value: nil is stored directly; a wanted value gets NULL.
TEST_F(Assignment, SetqOfQuotedNil) {
  int result;
  EXPECT_EQ(Compile("(setq a (quote nil))", NoValue, &result),
            Lines({{1, "// NULL /**/"}, {1, "PutLocal (AtomList, A, NULL);"}}));
  EXPECT_EQ(result, NoValue);
  Fresh();
  EXPECT_EQ(Compile("(setq a 1 b (quote nil))", NewSlot, &result),
            Lines({{1, "stack [0] = MakeNumber (1);"},
                   {1, "PutLocal (AtomList, A, stack [0]);"},
                   {1, "// NULL /**/"},
                   {1, "PutLocal (AtomList, B, NULL);"},
                   {1, "stack [0] = NULL;"}}));
  EXPECT_EQ(result, 0);
}

// Each pair has its own breakpoint with the line of its own symbol.
TEST_F(Assignment, SetqBreakpoints) {
  CurrentDebugIndex = 2;
  EXPECT_EQ(Compile("(setq a 1\n      b 2)", NoValue, nullptr, nullptr, 1),
            Lines({{1, kCheck},
                   {1, "stack [0] = MakeNumber (1);"},
                   {1, "BREAKPT (190, 1, 2, 1);"},
                   {1, "PutLocal (AtomList, A, stack [0]);"},
                   {1, "debugRESULT (stack [0]);"},
                   {1, "stack [0] = MakeNumber (2);"},
                   {1, "BREAKPT (190, 1, 2, 2);"},
                   {1, "PutLocal (AtomList, B, stack [0]);"},
                   {1, "debugRESULT (stack [0]);"}}));
}

// Warning 1 for the names of built-ins of the selected release only; the
// assignment is written all the same.
TEST_F(Assignment, ReassigningBuiltins) {
  std::string text;
  std::string printed = Printed([&] { text = Compile("(setq car 1)", NoValue); });
  EXPECT_EQ(printed, "Reading file <snippet>.\n\nWarning: Reassigning built-in symbol (car)\n");
  EXPECT_NE(text.find("PutLocal (AtomList, Car, stack [0]);"), std::string::npos);
  EXPECT_EQ(WarningCount, 1);
  EXPECT_FALSE(FormError);

  Fresh();
  Printed([&] { Compile("(setq getcfg 1 x 2)", NoValue); }); // a Release 13 name
  EXPECT_EQ(WarningCount, 0);
  Fresh();
  CompilerSettings.release = 13;
  printed = Printed([&] { Compile("(setq getcfg 1)", NoValue); });
  EXPECT_NE(printed.find("\nWarning: Reassigning built-in symbol (getcfg)\n"), std::string::npos);
}

TEST_F(Assignment, SetqErrors) {
  struct Case {
    const char* form;
    const char* message;
    std::string text;
    int result;
  } cases[] = {
      {"(setq)", "Impropper number of arguments to a function (SetQ)", "", NoResult},
      {"(setq x)", "Impropper number of arguments to a function (SetQ)", "", NoResult},
      // Not a symbol: the value is compiled, nothing stored, the slot returned.
      {"(setq 1 2)", "Bad argument type. (SetQ)", Lines({{1, "stack [0] = MakeNumber (2);"}}), 0},
      // The pairs before a bad one are already written.
      {"(setq a 1 nil 2 b 3)", "Bad argument type. (SetQ)",
       Lines({{1, "stack [0] = MakeNumber (1);"},
              {1, "PutLocal (AtomList, A, stack [0]);"},
              {1, "stack [0] = MakeNumber (2);"}}),
       0},
      // A trailing symbol: reported after the complete pairs; the form ends normally.
      {"(setq a 1 b)", "Impropper number of arguments to a function (setq)",
       Lines({{1, "stack [0] = MakeNumber (1);"}, {1, "PutLocal (AtomList, A, stack [0]);"}}),
       NoValue},
  };
  for (const Case& c : cases) {
    Fresh();
    int result = 0;
    std::string text;
    std::string printed = Printed([&] { text = Compile(c.form, NoValue, &result); });
    EXPECT_EQ(printed, std::string("Reading file <snippet>.\n\nError: ") + c.message + "\n") << c.form;
    EXPECT_EQ(text, c.text) << c.form;
    EXPECT_EQ(result, c.result) << c.form;
    EXPECT_TRUE(FormError) << c.form;
  }
}

TEST_F(Assignment, Set) {
  int result;
  // The value is computed before the expression that names the symbol.
  EXPECT_EQ(Compile("(set (quote x) v)", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, V);"},
                   {1, "// "},
                   {1, "stack [1] = MakeSymbol (\"x\");"},
                   {1, "PutSymbol (AtomList, GetName (stack [1]), stack [0]);"}}));
  EXPECT_EQ(result, 0); // returned even without a wanted value; the caller releases it
  EXPECT_FALSE(fn_.stackBits.bits[0] & 2u);
  // Arguments after the second are ignored.
  Fresh();
  EXPECT_EQ(Compile("(set s 1 2)", 2, &result),
            Lines({{1, "stack [2] = MakeNumber (1);"},
                   {1, "stack [0] = GetLocal (AtomList, S);"},
                   {1, "PutSymbol (AtomList, GetName (stack [0]), stack [2]);"}}));
  EXPECT_EQ(result, 2);
  // A quoted nil value is stored as NULL and still delivered in a slot.
  Fresh();
  EXPECT_EQ(Compile("(set s (quote nil))", NewSlot, &result),
            Lines({{1, "// NULL /**/"},
                   {1, "stack [0] = GetLocal (AtomList, S);"},
                   {1, "PutSymbol (AtomList, GetName (stack [0]), NULL);"},
                   {1, "stack [0] = NULL;"}}));
  EXPECT_EQ(result, 0);
}

TEST_F(Assignment, SetErrors) {
  int result = 0;
  std::string printed = Printed([&] { EXPECT_EQ(Compile("(set x)", NoValue, &result), ""); });
  EXPECT_EQ(printed, "Reading file <snippet>.\n\nError: Impropper number of arguments to a function (set)\n");
  EXPECT_EQ(result, NoResult);
  Fresh();
  printed = Printed([&] { Compile("(set (quote nil) 1)", NewSlot, &result); });
  EXPECT_EQ(printed, "Reading file <snippet>.\n\nError: Bad argument type. (Set)\n");
  EXPECT_EQ(result, NoResult);
  EXPECT_EQ(fn_.stackBits.bits[0], 1u); // nothing is released: the value's slot stays taken
}

}  // namespace

// and, or, if and cond: generated text, slots, diagnostics and the place of
// the periodic error check.
#include "forms_lines.h"

namespace {

class Conditionals : public FormsTest {};

TEST_F(Conditionals, WorkedExamples) {
  struct Case {
    const char* form;
    std::string text;
  } cases[] = {
      {"(and a b)", Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                           {1, "if (GetBoolean (stack [0])) {"},
                           {2, "stack [0] = GetLocal (AtomList, B);"},
                           {2, "if (GetBoolean (stack [0])) "},
                           {3, "stack [0] = TrueExprPtr;"},
                           {2, "else stack [0] = NULL;"},
                           {1, "} else stack [0] = NULL;"}})},
      {"(or a b)", Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                          {1, "if (!GetBoolean (stack [0])) {"},
                          {2, "stack [0] = GetLocal (AtomList, B);"},
                          {2, "if (GetBoolean (stack [0])) "},
                          {3, "stack [0] = TrueExprPtr;"},
                          {1, "} else stack [0] = TrueExprPtr;"}})},
      {"(if a b c)", Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                            {1, "if (GetBoolean (stack [0])) {"},
                            {2, "stack [0] = GetLocal (AtomList, B);"},
                            {1, "} else {"},
                            {2, "stack [0] = GetLocal (AtomList, C);"},
                            {1, "}"}})},
      {"(cond (a b) (t c))", Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                                    {1, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                                    {2, "stack [0] = GetLocal (AtomList, B);"},
                                    {1, "}"},
                                    {1, "else {"},
                                    {2, "stack [0] = GetLocal (AtomList, t);"},
                                    {2, "stack [0] = GetLocal (AtomList, C);"},
                                    {1, "}"}})},
  };
  for (const Case& c : cases) {
    Fresh();
    int result;
    EXPECT_EQ(Compile(c.form, NewSlot, &result), c.text) << c.form;
    EXPECT_EQ(result, 0) << c.form;
    EXPECT_EQ(fn_.stackHigh, 0) << c.form;
    EXPECT_EQ(ErrorCount, 0) << c.form;
  }
  EXPECT_EQ(fn_.intHigh, 0); // the cond's truth slot
}

// With comments on, every subform gets its comment line, and a statement of
// a body is preceded by the explicit error check.
TEST_F(Conditionals, CommentsAndStatementCheck) {
  CompilerSettings.comments = true;
  int result;
  std::string text = CompileSnippet("(if (= a 1) (princ \"x\"))", NoValue, &fn_, &result, 1, 1);
  EXPECT_EQ(text, Lines({{1, "// (if (...) (...))"},
                         {1, kCheck},
                         {1, "// (= ... ...)"},
                         {1, "// a"},
                         {1, "stack [0] = GetLocal (AtomList, A);"},
                         {1, "// 1"},
                         {1, "stack [1] = MakeNumber (1);"},
                         {1, "stack [0] = LSP_NumEq (stack [0], stack [1], EndArgList);"},
                         {1, "if (GetBoolean (stack [0])) {"},
                         {2, "// (princ ...)"},
                         {2, "// \"x\""},
                         {2, "stack [1] = MakeString (\"x\");"},
                         {2, "LSP_Princ (stack [1], EndArgList);"},
                         {1, "} else {"},
                         {1, "}"}}));
  EXPECT_EQ(result, NoValue);
}

TEST_F(Conditionals, AndOrEdges) {
  // (and) and (or) with no arguments: the constant and the closing lines.
  EXPECT_EQ(Compile("(and)", NewSlot), Lines({{1, "stack [0] = TrueExprPtr;"},
                                              {1, "if (GetBoolean (stack [0])) "},
                                              {2, "stack [0] = TrueExprPtr;"},
                                              {1, "else stack [0] = NULL;"}}));
  Fresh();
  EXPECT_EQ(Compile("(or)", NewSlot), Lines({{1, "stack [0] = NULL;"},
                                             {1, "if (GetBoolean (stack [0])) "},
                                             {2, "stack [0] = TrueExprPtr;"}}));
  // A quoted nil ends the chain of and: the rest is not compiled and the
  // blocks opened so far are closed.
  Fresh();
  EXPECT_EQ(Compile("(and a (quote nil) b)", NewSlot),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if (GetBoolean (stack [0])) {"},
                   {2, "// NULL /**/"},
                   {2, "stack [0] = NULL;"},
                   {2, "if (GetBoolean (stack [0])) "},
                   {3, "stack [0] = TrueExprPtr;"},
                   {2, "else stack [0] = NULL;"},
                   {1, "} else stack [0] = NULL;"}}));
}

TEST_F(Conditionals, AndOrTakeASlotEvenWithoutValue) {
  int result;
  Compile("(or a b)", NoValue, &result);
  EXPECT_EQ(result, 0);
  Compile("(and a)", 4, &result);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(fn_.stackHigh, 0); // the target slot is the caller's
}

TEST_F(Conditionals, IfEdges) {
  int result;
  // (if test): the test is the value.
  EXPECT_EQ(Compile("(if a)", NoValue, &result), Lines({{1, "stack [0] = GetLocal (AtomList, A);"}}));
  EXPECT_EQ(result, 0);
  // (if test then): an else block with nil when the value is wanted ...
  Fresh();
  EXPECT_EQ(Compile("(if a b)", 2, &result), Lines({{1, "stack [2] = GetLocal (AtomList, A);"},
                                                    {1, "if (GetBoolean (stack [2])) {"},
                                                    {2, "stack [2] = GetLocal (AtomList, B);"},
                                                    {1, "} else {"},
                                                    {2, "stack [2] = NULL;"},
                                                    {1, "}"}}));
  EXPECT_EQ(result, 2);
  // ... and an empty one when it is not; the test slot is released.
  Fresh();
  EXPECT_EQ(Compile("(if a b c d)", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if (GetBoolean (stack [0])) {"},
                   {1, "} else {"},
                   {1, "}"}}));
  EXPECT_EQ(result, NoValue);
  int probe = fn_.stackHigh;
  EXPECT_EQ(AllocSlot(&fn_.stackBits, &probe), 0);
}

// A quoted nil where a slot is wanted: NULL goes into that slot.
TEST_F(Conditionals, QuotedNilSubforms) {
  int result;
  EXPECT_EQ(Compile("(if (quote nil) 1 (quote nil))", NewSlot, &result),
            Lines({{1, "// NULL /**/"},
                   {1, "stack [0] = NULL;"},
                   {1, "if (GetBoolean (stack [0])) {"},
                   {2, "stack [0] = MakeNumber (1);"},
                   {1, "} else {"},
                   {2, "// NULL /**/"},
                   {2, "stack [0] = NULL;"},
                   {1, "}"}}));
  EXPECT_EQ(result, 0);
  Fresh();
  EXPECT_EQ(Compile("(or (quote nil))", NewSlot), Lines({{1, "// NULL /**/"},
                                                          {1, "stack [0] = NULL;"},
                                                          {1, "if (GetBoolean (stack [0])) "},
                                                          {2, "stack [0] = TrueExprPtr;"}}));
}

TEST_F(Conditionals, CondEdges) {
  int result;
  // Constant last clauses are taken without a test; a clause with a test
  // only is an if with an empty statement; t before the last is tested.
  EXPECT_EQ(Compile("(cond (a) (t b) (1 c))", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if ((intStack [0] = GetBoolean (stack [0])) != 0);"},
                   {1, "else {"},
                   {2, "stack [0] = GetLocal (AtomList, t);"},
                   {2, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                   {3, "stack [0] = GetLocal (AtomList, B);"},
                   {2, "}"},
                   {2, "else {"},
                   {3, "stack [0] = MakeNumber (1);"},
                   {3, "stack [0] = GetLocal (AtomList, C);"},
                   {2, "}"},
                   {1, "}"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.intHigh, 0);
  for (const char* last : {"(\"x\" c)", "(2.5 c)", "(T c)"}) {
    Fresh();
    std::string text = Compile(std::string("(cond (a b) ") + last + ")", NewSlot);
    EXPECT_EQ(text.find("intStack [0] = GetBoolean (stack [0])) != 0) {"),
              text.rfind("intStack [0] = GetBoolean")) << last;
  }
  // A clause body of several forms: all but the last for effect.
  Fresh();
  EXPECT_EQ(Compile("(cond (a (princ) b))", NewSlot, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                   {2, "LSP_Princ (EndArgList);"},
                   {2, "stack [0] = GetLocal (AtomList, B);"},
                   {1, "}"}}));
  EXPECT_EQ(result, 0);
  // (cond): nothing without a value, nil with one.
  Fresh();
  EXPECT_EQ(Compile("(cond)", NoValue, &result), "");
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(Compile("(cond)", 3, &result), Lines({{1, "stack [3] = NULL;"}}));
  EXPECT_EQ(result, 3);
}

// The intStack slot of a cond is released after it: two conds in a row
// share slot 0; nested conds use distinct slots.
TEST_F(Conditionals, CondIntSlots) {
  std::string text = Compile("(cond (a (cond (b c))) (d (cond (e f))))", NoValue);
  EXPECT_NE(text.find("(intStack [1] = GetBoolean (stack [0])) != 0) {\n"), std::string::npos);
  EXPECT_EQ(fn_.intHigh, 1);
  int probe = fn_.intHigh;
  EXPECT_EQ(AllocSlot(&fn_.intBits, &probe), 0);
}

TEST_F(Conditionals, Errors) {
  int result = 0;
  std::string printed = Printed([&] { EXPECT_EQ(Compile("(if)", NewSlot, &result), ""); });
  EXPECT_EQ(result, NoResult);
  EXPECT_EQ(printed, "Reading file <snippet>.\n\nError: Impropper number of arguments to a function (If)\n");
  EXPECT_TRUE(FormError);

  // Clauses that are not lists: error 10 each, skipped.
  Fresh();
  std::string text;
  printed = Printed([&] { text = Compile("(cond x (a b) nil)", NewSlot, &result); });
  EXPECT_EQ(ErrorCount, 2);
  EXPECT_NE(printed.find("\nError: Bad argument type. (Cond)\n"), std::string::npos);
  EXPECT_EQ(text, Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                         {1, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                         {2, "stack [0] = GetLocal (AtomList, B);"},
                         {1, "}"}}));
  // Every clause skipped: nil is still delivered.
  Fresh();
  Printed([&] { text = Compile("(cond 1 2)", NewSlot, &result); });
  EXPECT_EQ(text, Lines({{1, "stack [0] = NULL;"}}));
  EXPECT_EQ(result, 0);
}

// For every phase of the 16-line cadence, the periodic ERRORCHECK line never
// splits an if from its statement or else, and and/or hold it off entirely.
TEST_F(Conditionals, PeriodicCheckPlacement) {
  const char* forms[] = {
      "(and a (or b c) (if d e f))",
      "(cond (a b) ((or c d)) (e (and f g)) (t h))",
      "(if (and a b) (cond (c d) (e)) (or f))",
  };
  for (const char* form : forms) {
    for (int phase = 0; phase < 16; ++phase) {
      Fresh();
      ErrorCheckLines = phase;
      std::string text = Compile(form, NewSlot);
      EXPECT_EQ(MisplacedPeriodicCheck(text), "") << form << " phase " << phase << text;
      EXPECT_EQ(ErrorCheckLevel, 0) << form;
    }
  }
  // and/or write no periodic line at all, whatever the phase.
  for (int phase = 0; phase < 16; ++phase) {
    Fresh();
    ErrorCheckLines = phase;
    EXPECT_EQ(PeriodicChecks(Compile("(and a b c d e f g h i j k l m n o p q)", NewSlot)), 0);
    EXPECT_EQ(ErrorCheckLines, phase);
  }
}

// When the periodic line falls due at the else of a cond, it comes after
// the else, inside its block: between "}" and "else" it would take the else.
TEST_F(Conditionals, CondElseKeepsItsIf) {
  ErrorCheckLines = 11; // the "else {" line would be the 16th of the run
  std::string text = Compile("(cond (a b) (c d))", NewSlot);
  EXPECT_EQ(text, Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                         {1, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                         {2, "stack [0] = GetLocal (AtomList, B);"},
                         {1, "}"},
                         {1, "else {"},
                         {2, kCheck},
                         {2, "stack [0] = GetLocal (AtomList, C);"},
                         {2, "if ((intStack [0] = GetBoolean (stack [0])) != 0) {"},
                         {3, "stack [0] = GetLocal (AtomList, D);"},
                         {2, "}"},
                         {1, "}"}}));
}

}  // namespace

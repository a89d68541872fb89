// Printed forms: reals, strings with and without escapes, symbols, lists.
#include <gtest/gtest.h>

#include "lisp_test.h"

struct RealCase {
  double value;
  const char* text;
};

TEST(Print, RealsShowSixDigitsAndAlwaysAPoint) {
  const RealCase cases[] = {
      {1.0, "1.0"},           {0.5, "0.5"},
      {-2.5, "-2.5"},         {0.0, "0.0"},
      {3.14159265, "3.14159"}, {2.0 / 3.0, "0.666667"},
      {100000.0, "100000.0"}, {123456.0, "123456.0"},
      {1234567.0, "1.23457e+006"}, {1e7, "1.0e+007"},
      {1e-7, "1.0e-007"},     {-1.5e-12, "-1.5e-012"},
      {1e100, "1.0e+100"},    {0.0001, "0.0001"},
      {0.00001, "1.0e-005"},  {12.3456789, "12.3457"},
  };
  StartRuntime();
  for (const RealCase& c : cases) {
    char text[64];
    RealText(text, sizeof text, c.value);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

struct TextCase {
  const char* source;
  const char* printed;
};

TEST(Print, Prin1EscapesWhatPrincWritesRaw) {
  const TextCase cases[] = {
      {"(prin1 \"a\\\"b\")", "\"a\\\"b\""},
      {"(princ \"a\\\"b\")", "a\"b"},
      {"(prin1 \"tab\\there\")", "\"tab\\there\""},
      {"(prin1 \"line\\nnext\")", "\"line\\nnext\""},
      {"(princ \"line\\nnext\")", "line\nnext"},
      {"(prin1 \"back\\\\slash\")", "\"back\\\\slash\""},
      {"(prin1 (chr 2))", "\"\\002\""},
      {"(prin1 (chr 27))", "\"\\e\""},
      {"(prin1 \"\\r\")", "\"\\r\""},
      {"(print \"x\")", "\n\"x\" "},
      {"(prin1 '(\"a\" 1))", "(\"a\" 1)"},
      {"(princ '(\"a\" 1))", "(a 1)"},
      {"(terpri)", "\n"},
      {"(prompt \"ask: \")", "ask: "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Output(c.source), c.printed) << c.source;
}

TEST(Print, DataAsTheCommandLineShowsIt) {
  const TextCase cases[] = {
      {"'abc", "ABC"},
      {"'c:Rect-Info", "C:RECT-INFO"},
      {"nil", "nil"},
      {"t", "T"},
      {"'(1 2.5 \"s\" sym)", "(1 2.5 \"s\" SYM)"},
      {"'(a . b)", "(A . B)"},
      {"'(1 (2 3) . 4)", "(1 (2 3) . 4)"},
      {"'((1 . 2) (3 . \"x\"))", "((1 . 2) (3 . \"x\"))"},
      {"''x", "(QUOTE X)"},
      {"'(nil)", "(nil)"},
      {"(list 1.0 -0.5)", "(1.0 -0.5)"},
      {"pi", "3.14159"},
      {"pause", "\"\\\\\""},
      {"(type car)", "SUBR"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Value(c.source), c.printed) << c.source;
}

TEST(Print, FunctionsFilesAndQuietPrinc) {
  EXPECT_EQ(Value("car").substr(0, 8), "<Subr: #");
  EXPECT_EQ(Value("(princ)"), "");  // the null symbol prints as nothing
  EXPECT_EQ(Value("(eq (princ) (prin1))"), "T");
  EXPECT_EQ(Transcript("(princ 12)"), "1212");  // printed, then the value
}

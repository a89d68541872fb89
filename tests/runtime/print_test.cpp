// Printed forms: reals, strings with and without escapes, symbols, lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// The six digits of %.6g with the three-digit exponent, as the formatter
// gives them: what RealText's own digit path must match.
static std::string FormattedReal(double value) {
  char text[64], exponent[16] = "";
  snprintf(text, sizeof text, "%.6g", value);
  if (char* e = strchr(text, 'e')) {
    int ex = atoi(e + 1);
    snprintf(exponent, sizeof exponent, "e%c%03d", ex < 0 ? '-' : '+', ex < 0 ? -ex : ex);
    *e = '\0';
  }
  return std::string(text) + (strchr(text, '.') ? "" : ".0") + exponent;
}

TEST(Print, RealsMatchTheFormatterAtEveryScale) {
  StartRuntime();
  std::vector<double> values = {999999.4, 999999.5, 999999.6, 99999.95, 0.0001, 0.00009999995,
                                1.0000005, 2.675, 0.1234565, 123456.5, 123455.5, 1e-4 * 1.5,
                                100000.0, 10.0, 0.001, 1e5 - 1e-9, 5e-324, -0.0};
  unsigned seed = 12345;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 1103515245u + 12345u;
    double mantissa = (seed >> 8) / double(1u << 24);
    int scale = int(seed % 15) - 6;
    double v = (mantissa + 0.1) * std::pow(10.0, scale);
    // Values on a half of the sixth digit, and whole numbers.
    if (i % 3 == 0) v = std::floor(v * 1e4) / 1e4 + 0.00005;
    if (i % 7 == 0) v = std::floor(v);
    values.push_back(i % 2 ? -v : v);
  }
  for (double v : values) {
    char text[64];
    RealText(text, sizeof text, v);
    ASSERT_EQ(std::string(text), FormattedReal(v)) << v;
  }
}

TEST(Print, IntegersWithoutTheFormatter) {
  for (int v : {0, 7, -7, 10, 4095, -256, 2147483647, -2147483647 - 1, 1000000}) {
    char text[16];
    ASSERT_EQ(IntText(text, v), (int)std::to_string(v).size());
    EXPECT_EQ(std::string(text), std::to_string(v));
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

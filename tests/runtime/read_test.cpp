// The reader behind read, load and the host's prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "lisp_test.h"

struct Case {
  const char* text;  // given to read
  const char* result;
};

TEST(Read, ReadsEveryKindOfDatum) {
  const Case cases[] = {
      {"(read \"abc\")", "ABC"},
      {"(read \"Hello world\")", "HELLO"},  // the first datum only
      {"(read \"(a \\\"b\\\" 1.5 . c)\")", "(A \"b\" 1.5 . C)"},
      {"(read \"(1 (2 3) . 4)\")", "(1 (2 3) . 4)"},
      {"(read \"'x\")", "(QUOTE X)"},
      {"(read \"\\\"a\\\\nb\\\"\")", "\"a\\nb\""},
      {"(read \"\\\"\\\\101\\\\e\\\"\")", "\"A\\e\""},
      {"(read \"42\")", "42"},
      {"(read \"-7\")", "-7"},
      {"(read \"+7\")", "7"},
      {"(read \"1e3\")", "1000.0"},
      {"(read \"1.5E-2\")", "0.015"},
      {"(read \"0.5\")", "0.5"},
      {"(read \"2147483647\")", "2147483647"},
      {"(read \"2147483648\")", "2.14748e+009"},  // beyond 32 bits: a real
      {"(read \"1+\")", "1+"},
      {"(read \"-\")", "-"},
      {"(read \"nil\")", "nil"},
      {"(read \"NIL\")", "nil"},
      {"(read \"()\")", "nil"},
      {"(read \"\")", "nil"},
      {"(read \"  ; comment\\n (a) \")", "(A)"},
      {"(read \";| block |; b\")", "B"},
      {"(read \"(a b ; rest\\n c)\")", "(A B C)"},
      {"(type (read \"1.\"))", "REAL"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.result) << c.text;
}

TEST(Read, MalformedInputIsAnError) {
  const Case cases[] = {
      {"(read \"(a\")", "; error: malformed list on input\n"},
      {"(read \")\")", "; error: extra right paren on input\n"},
      {"(read \"\\\"abc\")", "; error: malformed string on input\n"},
      {"(read \"(a . b c)\")", "; error: invalid dotted pair\n"},
      {"(read 5)", "; error: bad argument type: stringp 5\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Transcript(c.text), c.result) << c.text;
}

TEST(Read, NestingBeyondTheLimitIsAnErrorNotACrash) {
  std::string deep(20000, '(');
  StartRuntime();
  const char* end;
  SymExp value;
  EXPECT_EQ(ReadDatum(deep.c_str(), &end, &value), -1);
}

// Reals read without strtod must be strtod's, to the last bit: exact
// powers of ten at both ends of the short path, ties, and the texts just
// beyond it.
TEST(Read, RealsAreStrtodsToTheLastBit) {
  const char* texts[] = {"0.1", "-2.5", "7.25", "1e22", "1e23", "1e-22", "1e-23", "123456789012345.6",
                         "999999999999999", "9999999999999999", "0.000001", "3.14159265358979",
                         "-0.0", "+.5", "5.", "12345678901", "2.2250738585072014e-308", "4.35e+15",
                         "9007199254740993", "0.30000000000000004"};
  StartRuntime();
  for (const char* text : texts) {
    const char* end;
    SymExp value;
    ASSERT_EQ(ReadDatum(text, &end, &value), 1) << text;
    ASSERT_TRUE(value != nullptr && value->Type == LT_REAL) << text;
    double expected = strtod(text, nullptr);
    EXPECT_EQ(memcmp(&value->Cell.Real, &expected, sizeof expected), 0) << text;
  }
}

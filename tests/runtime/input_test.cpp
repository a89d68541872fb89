// Input read from standard input: decimal numbers only, angles that stay
// finite, NUL bytes, overlong lines, grread; atof and angtof alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};

// Evaluates the text with standard input reading the answers given.
std::string WithInput(const std::string& answers, const std::string& text) {
  StartRuntime();
  FILE* saved = stdin;
  std::string copy = answers;
  stdin = fmemopen(copy.data(), copy.size(), "r");
  ::testing::internal::CaptureStdout();
  std::string result = Transcript(text);
  std::string screen = ::testing::internal::GetCapturedStdout();
  fclose(stdin);
  stdin = saved;
  return result + "|" + screen;
}
}  // namespace

TEST(Input, NumbersAreDecimalTextOnly) {
  const Case cases[] = {
      {"(atof \"97.1\")", "97.1"},       {"(atof \"3\")", "3.0"},        {"(atof \" -2.5e2x\")", "-250.0"},
      {"(atof \"0x10\")", "0.0"},        {"(atof \"0x1p3\")", "0.0"},    {"(atof \"inf\")", "0.0"},
      {"(atof \".5\")", "0.5"},          {"(atof \"abc\")", "0.0"},      {"(angtof \"1e400\")", "nil"},
      {"(angtof \"0x10\")", "nil"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.source), c.result) << c.source;
  EXPECT_EQ(Value("(numberp (angtof \"1e308\"))"), "T");
  EXPECT_EQ(Value("(< (angtof \"1e308\") (* 2 pi))"), "T");
}

TEST(Input, GetrealAndGetangleRefuseWhatIsNoDecimalNumber) {
  EXPECT_EQ(WithInput("0x1p3\n8\n", "(getreal \"R: \")"), "8.0|R: 0x1p3\nRequires numeric value.R: 8");
  EXPECT_EQ(WithInput("0x10\n2\n", "(getdist \"D: \")"),
            "2.0|D: 0x10\nRequires numeric distance or two points.D: 2");
  // a large angle is reduced, never NaN
  EXPECT_EQ(WithInput("1e308\n", "(< (getangle \"A: \") (* 2 pi))"), "T|A: 1e308");
  EXPECT_EQ(WithInput("1e400\n90\n", "(getangle \"A: \")"),
            "1.5708|A: 1e400\nRequires valid numeric angle or second point.A: 90");
}

TEST(Input, NulBytesDoNotCutAnAnswer) {
  EXPECT_EQ(WithInput(std::string("ab\0cd\n", 6), "(getstring \"S: \")"), "\"abcd\"|S: abcd");
  EXPECT_EQ(WithInput(std::string("1\0" "2\n", 4), "(getint \"I: \")"), "12|I: 12");
}

TEST(Input, AnOverlongLineEndsTheInput) {
  // The stream stays open: the runtime keeps it as ended, and a new
  // stream at its address would be taken for it.
  StartRuntime();
  static std::string text = std::string((1 << 20) + 10, 'x') + "\n3\n";
  FILE* saved = stdin;
  stdin = fmemopen(text.data(), text.size(), "r");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Transcript("(getint \"I: \")"), "; error: Function cancelled\n");
  EXPECT_EQ(Transcript("(getint \"I: \")"), "; error: Function cancelled\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "I: I: ");
  stdin = saved;
}

TEST(Input, GrreadGivesKeysAndPicksAndCancelsAtTheEnd) {
  EXPECT_EQ(WithInput("ab\n1,2\n", "(list (grread) (grread T) (grread) (grread T 15 0))"),
            "((2 97) (2 98) (2 13) (3 (1.0 2.0 0.0)))|ab1,2");
  EXPECT_EQ(WithInput("x\n", "(setq n 0) (while (setq gr (grread T)) (setq n (1+ n)))"),
            "; error: Function cancelled\n|x");
  EXPECT_EQ(Value("n"), "2");
  EXPECT_EQ(Transcript("(grread T 1.5)"), "; error: bad argument type: fixnump: 1.5\n");
}

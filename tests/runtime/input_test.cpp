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

extern "C" {
#include "input.h"
}

namespace {
// A typed point: the text, the base (nullptr: none), the reading's
// details, and the point, or nothing when the text is no point.
struct PointCase {
  const char* text;
  const double* base;
  int details;
  bool ok;
  double x, y, z;
};
}  // namespace

TEST(Input, TypedPointsReadTheSameForTheGetFunctionsAndTheCommandLine) {
  static const double b[3] = {1, 2, 3};
  const int get = POINT_TAB_BLANK | POINT_POLAR_FROM_BASE, line = 0;
  const PointCase cases[] = {
      {"1,2", nullptr, get, true, 1, 2, 0},
      {"1,2,3", nullptr, line, true, 1, 2, 3},
      {" -1.5 , .5 ", b, line, true, -1.5, 0.5, 0},  // blanks beside the numbers
      {"1e2,2E-1", nullptr, get, true, 100, 0.2, 0},
      {"@", b, line, true, 1, 2, 3},
      {"@", nullptr, get, false, 0, 0, 0},  // nothing to be relative to
      {"@1,1", b, get, true, 2, 3, 3},
      {"@1,1,-3", b, line, true, 2, 3, 0},
      {"@1,1", nullptr, get, true, 1, 1, 0},  // from the origin without a base
      {"@2<90", b, line, true, 1, 4, 3},
      {"2<90", b, line, true, 0, 2, 0},  // polar without @: from the origin ...
      {"2<90", b, get, true, 1, 4, 3},   // ... but from the base for the get functions
      {"1,\t2", nullptr, get, true, 1, 2, 0},
      {"1,\t2", nullptr, line, false, 0, 0, 0},  // a tab is no blank on the command line
      {"@ ", b, line, false, 0, 0, 0},
      {"1", nullptr, get, false, 0, 0, 0},  // x and y at least
      {"1,2,3,4", nullptr, get, false, 0, 0, 0},
      {"1,,2", nullptr, get, false, 0, 0, 0},
      {"1,2,", nullptr, get, false, 0, 0, 0},
      {"1 2", nullptr, get, false, 0, 0, 0},
      {"1,2x", nullptr, get, false, 0, 0, 0},
      {"0x10,1", nullptr, get, false, 0, 0, 0},  // decimal text only
      {"1e400,1", nullptr, get, false, 0, 0, 0},  // never infinite
      {"inf,1", nullptr, get, false, 0, 0, 0},
      {"2<", b, get, false, 0, 0, 0},
      {"<90", b, get, false, 0, 0, 0},
      {"1,2<3", b, get, false, 0, 0, 0},
      {"", nullptr, get, false, 0, 0, 0},
  };
  StartRuntime();
  for (const PointCase& c : cases) {
    double p[3] = {-7, -7, -7};
    int ok = ParseTypedPoint(c.text, c.base, c.details, p);
    std::string what = std::string("\"") + c.text + "\" details " + std::to_string(c.details) +
                       (c.base ? " from (1 2 3)" : "");
    ASSERT_EQ(ok != 0, c.ok) << what;
    if (!c.ok) continue;
    EXPECT_NEAR(p[0], c.x, 1e-12) << what;
    EXPECT_NEAR(p[1], c.y, 1e-12) << what;
    EXPECT_NEAR(p[2], c.z, 1e-12) << what;
  }
}

TEST(Input, TheGetFunctionsConvertTheirAnswers) {
  // The expression, the answers, and the value | the screen (prompts,
  // the echoed answers, complaints).
  struct Get {
    const char* source;
    const char* answers;
    const char* result;
  };
  const Get cases[] = {
      {"(getint \"I: \")", "12\n", "12|I: 12"},
      {"(getint \"I: \")", " -7 \n", "-7|I:  -7 "},
      {"(getint \"I: \")", "40000\n1.5\n3\n",
       "3|I: 40000\nRequires an integer value.I: 1.5\nRequires an integer value.I: 3"},
      {"(initget 2) (getint \"I: \")", "0\n4\n", "4|I: 0\nValue must be nonzero.I: 4"},
      {"(initget 1) (getint \"I: \")", "\n5\n", "5|I: I: 5"},
      {"(getint \"I: \")", "\n", "nil|I: "},
      {"(initget \"Exit\") (getint \"I: \")", "ex\n", "\"Exit\"|I: ex"},
      {"(getreal \"R: \")", "2\n", "2.0|R: 2"},
      {"(initget 4) (getreal \"R: \")", "-1\n1\n", "1.0|R: -1\nValue must be positive.R: 1"},
      {"(initget 6) (getreal \"R: \")", "0\n1\n", "1.0|R: 0\nValue must be positive and nonzero.R: 1"},
      {"(initget 128) (getreal \"R: \")", "abc\n", "\"abc\"|R: abc"},
      {"(initget 128) (getreal \"R: \")", "\n", "\"\"|R: "},
      {"(getpoint \"P: \")", "1,2\n", "(1.0 2.0 0.0)|P: 1,2"},
      {"(getpoint \"P: \")", "@\n3,4,5\n",
       "(3.0 4.0 5.0)|P: @\nPoint or option keyword required.P: 3,4,5"},
      {"(getpoint '(1 1) \"P: \")", "@1,1\n", "(2.0 2.0 0.0)|P: @1,1"},
      {"(getcorner '(1 1 0) \"C: \")", "@2<0\n", "(3.0 1.0 0.0)|C: @2<0"},
      {"(getdist \"D: \")", "3\n", "3.0|D: 3"},
      {"(getdist \"D: \")", "0,0\nx\n3,4\n", "5.0|D: 0,0\nSecond point: x\nInvalid point.\nSecond point: 3,4"},
      {"(getdist '(0 0) \"D: \")", "3,4,12\n", "13.0|D: 3,4,12"},
      {"(initget 64) (getdist '(0 0) \"D: \")", "3,4,12\n", "5.0|D: 3,4,12"},
      {"(getangle \"A: \")", "90\n", "1.5708|A: 90"},
      {"(getangle \"A: \")", "-90\n", "4.71239|A: -90"},
      {"(getorient '(1 1) \"A: \")", "1,2\n", "1.5708|A: 1,2"},
      {"(getangle \"A: \")", "0,0\n-1,-1\n", "3.92699|A: 0,0\nSecond point: -1,-1"},
      {"(initget \"Yes No\") (getkword \"K: \")", "maybe\nn\n", "\"No\"|K: maybe\nInvalid option keyword.K: n"},
      {"(getkword \"K: \")", "", "nil|"},  // without keywords nothing is asked
      {"(getint \"I: \")", "", "; error: Function cancelled\n|I: "},
      {"(getdist \"D: \")", "1,1\n", "; error: Function cancelled\n|D: 1,1\nSecond point: "},
  };
  for (const Get& c : cases) EXPECT_EQ(WithInput(c.answers, c.source), c.result) << c.source;
}

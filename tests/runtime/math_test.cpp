// The numeric built-ins beyond arithmetic: reals and integers where each
// belongs, 32-bit integer results, the bit operations and their tables.
#include <gtest/gtest.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};
}  // namespace

TEST(Math, TranscendentalFunctionsGiveReals) {
  const Case cases[] = {
      {"(sin 0)", "0.0"},
      {"(sin 1.0)", "0.841471"},
      {"(cos 0.0)", "1.0"},
      {"(cos pi)", "-1.0"},
      {"(atan 1)", "0.785398"},
      {"(atan 1.0)", "0.785398"},
      {"(atan 0.5 1.0)", "0.463648"},
      {"(atan 2.0 3.0)", "0.588003"},
      {"(atan -1 0)", "-1.5708"},  // a zero x: a right angle by y's sign
      {"(atan 1 -1)", "2.35619"},
      {"(exp 1.0)", "2.71828"},
      {"(exp 0)", "1.0"},
      {"(log 4.5)", "1.50408"},
      {"(log 1.22)", "0.198851"},
      {"(sqrt 4)", "2.0"},
      {"(sqrt 2.0)", "1.41421"},
      {"(expt 2 4)", "16"},
      {"(expt 3.0 2.0)", "9.0"},
      {"(expt 2 0.5)", "1.41421"},
      {"(expt 2 31)", "-2147483648"},  // integers wrap
      {"(expt 2 -1)", "0"},
      {"(expt -1 -3)", "-1"},
      {"(expt 0 0)", "1"},
  };
  ExpectEach(Value, cases);
}

TEST(Math, ConversionsAndRemainders) {
  const Case cases[] = {
      {"(fix 3)", "3"},
      {"(fix 3.7)", "3"},
      {"(fix -3.7)", "-3"},
      {"(fix 2147483647.5)", "2147483647"},
      {"(fix 3e12)", "3.0e+012"},  // beyond the integers: a truncated real
      {"(float 3)", "3.0"},
      {"(float 3.75)", "3.75"},
      {"(rem 42 12)", "6"},
      {"(rem 12.0 16)", "12.0"},
      {"(rem 26 7 2)", "1"},
      {"(rem -7 2)", "-1"},  // the sign of the dividend
      {"(rem 7.5 2)", "1.5"},
      {"(rem -2147483648 -1)", "0"},
      {"(rem)", "0"},
      {"(rem 5)", "5"},
      {"(gcd 81 57)", "3"},
      {"(gcd 12 20)", "4"},
      {"(abs 100)", "100"},
      {"(abs -100)", "100"},
      {"(abs -99.25)", "99.25"},
      {"(abs -2147483648)", "-2147483648"},
  };
  ExpectEach(Value, cases);
}

TEST(Math, BitOperations) {
  const Case cases[] = {
      {"(~ 3)", "-4"},
      {"(~ 100)", "-101"},
      {"(~ -4)", "3"},
      {"(logand 7 15 3)", "3"},
      {"(logand 2 3 15)", "2"},
      {"(logand 8 3 4)", "0"},
      {"(logand)", "0"},
      {"(logior 1 2 4)", "7"},
      {"(logior 9 3)", "11"},
      {"(lsh 2 1)", "4"},
      {"(lsh 2 -1)", "1"},
      {"(lsh 40 2)", "160"},
      {"(lsh 16384 1)", "32768"},
      {"(lsh 1 31)", "-2147483648"},
      {"(lsh -1 -28)", "15"},  // zeros come in from the left
      {"(lsh 1 32)", "0"},
      // boole: bit 1 for (1 1), 2 for (1 0), 4 for (0 1), 8 for (0 0).
      {"(boole 1 12 5)", "4"},
      {"(boole 6 6 5)", "3"},
      {"(boole 7 8 3)", "11"},
      {"(boole 4 3 14)", "12"},
      {"(boole 8 0 0)", "-1"},
      {"(boole 1 15 7 12)", "4"},
  };
  ExpectEach(Value, cases);
}

TEST(Math, ExtremesAndPredicates) {
  const Case cases[] = {
      {"(max 4.07 -144)", "4.07"},
      {"(max -88 19 5 2)", "19"},
      {"(max 2.0 4 6)", "6.0"},  // one real makes the result real
      {"(min 683 -10.0)", "-10.0"},
      {"(min 73 2 48 5)", "2"},
      {"(min 2 4 6.7)", "2.0"},
      {"(max 5)", "5"},
      {"(minusp -1)", "T"},
      {"(minusp -4.293)", "T"},
      {"(minusp 830.2)", "nil"},
      {"(minusp 0)", "nil"},
      {"(zerop 0)", "T"},
      {"(zerop 0.0)", "T"},
      {"(zerop 0.0001)", "nil"},
      {"(numberp 4)", "T"},
      {"(numberp 3.8348)", "T"},
      {"(numberp \"Howdy\")", "nil"},
      {"(numberp 'a)", "nil"},
      {"(numberp nil)", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(Math, BadArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(sin \"1\")", "; error: bad argument type: numberp: \"1\"\n"},
      {"(cos)", "; error: too few arguments\n"},
      {"(sin 1 2)", "; error: too many arguments\n"},
      {"(atan 1 'x)", "; error: bad argument type: numberp: X\n"},
      {"(sqrt -4)", "; error: function undefined for argument: -4\n"},
      {"(log 0)", "; error: function undefined for argument: 0\n"},
      {"(log -1.5)", "; error: function undefined for argument: -1.5\n"},
      {"(expt 0 -1)", "; error: divide by zero\n"},
      {"(rem 5 0)", "; error: divide by zero\n"},
      {"(rem 5.0 0.0)", "; error: divide by zero\n"},
      {"(gcd 12 4.0)", "; error: bad argument type: fixnump: 4.0\n"},
      {"(gcd 0 4)", "; error: improper argument: 0\n"},
      {"(gcd 12)", "; error: too few arguments\n"},
      {"(~ 1.5)", "; error: bad argument type: fixnump: 1.5\n"},
      {"(logand 1 nil)", "; error: bad argument type: fixnump: nil\n"},
      {"(lsh 1 2 3)", "; error: too many arguments\n"},
      {"(boole 1)", "; error: too few arguments\n"},
      {"(max 1 \"2\")", "; error: bad argument type: numberp: \"2\"\n"},
      {"(minusp 'a)", "; error: bad argument type: numberp: A\n"},
      {"(zerop nil)", "; error: bad argument type: numberp: nil\n"},
      {"(numberp)", "; error: too few arguments\n"},
      {"(fix \"3\")", "; error: bad argument type: numberp: \"3\"\n"},
  };
  ExpectEach(Transcript, cases);
}

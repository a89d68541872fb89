// Arithmetic: 32-bit wrap-around, int/real contagion, division, comparison.
#include <gtest/gtest.h>

#include "lisp_test.h"

struct Case {
  const char* source;
  const char* result;
};

TEST(Numbers, IntegersWrapAroundAt32Bits) {
  const Case cases[] = {
      {"(+ 2147483647 1)", "-2147483648"},
      {"(- -2147483648 1)", "2147483647"},
      {"(* 65536 65536)", "0"},
      {"(* 65537 65537)", "131073"},
      {"(1+ 2147483647)", "-2147483648"},
      {"(1- -2147483648)", "2147483647"},
      {"(- -2147483648)", "-2147483648"},
      {"(/ -2147483648 -1)", "-2147483648"},
      {"(* 2147483647 2)", "-2"},
  };
  ExpectEach(Value, cases);
}

TEST(Numbers, OneRealMakesTheResultReal) {
  const Case cases[] = {
      {"(+)", "0"},          {"(*)", "0"},           {"(* 3)", "3"},
      {"(- 5)", "-5"},       {"(- 5.0)", "-5.0"},    {"(+ 1 2 3 4.5)", "10.5"},
      {"(+ 1 2.0)", "3.0"},  {"(/ 7 2)", "3"},       {"(/ -7 2)", "-3"},
      {"(/ 7 2.0)", "3.5"},  {"(/ 12.0 5)", "2.4"},  {"(/ 100 20.0 2)", "2.5"},
      {"(/ 8 2 2)", "2"},    {"(* 2 3 4.0)", "24.0"}, {"(1+ 1.5)", "2.5"},
      {"(- 10 1 2)", "7"},   {"(/ 5)", "5"},
  };
  ExpectEach(Value, cases);
}

TEST(Numbers, BadOperandsAreAutoLispErrors) {
  const Case cases[] = {
      {"(/ 1 0)", "; error: divide by zero\n"},
      {"(/ 1.0 0)", "; error: divide by zero\n"},
      {"(/ 1 0.0)", "; error: divide by zero\n"},
      {"(+ 1 nil)", "; error: bad argument type: numberp: nil\n"},
      {"(* \"2\" 3)", "; error: bad argument type: numberp: \"2\"\n"},
      {"(1+ 'a)", "; error: bad argument type: numberp: A\n"},
      {"(1+)", "; error: too few arguments\n"},
      {"(1+ 1 2)", "; error: too many arguments\n"},
      {"(< 1 \"a\")", "; error: bad argument type: numberp: \"a\"\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST(Numbers, ComparisonsTakeNumbersOrStrings) {
  const Case cases[] = {
      {"(= 1 1.0)", "T"},          {"(= 1 1 2)", "nil"},       {"(= \"a\" \"a\")", "T"},
      {"(< 1 2 3)", "T"},          {"(< 1 3 2)", "nil"},       {"(<= 1 1 2)", "T"},
      {"(> 3 2.5 1)", "T"},        {"(>= 2 2 3)", "nil"},      {"(< \"a\" \"b\")", "T"},
      {"(> \"a\" \"A\")", "T"},    {"(/= 10 20)", "T"},        {"(/= \"you\" \"you\")", "nil"},
      {"(/= 10 20 10 20 20)", "nil"}, {"(/= 10 20 10 20)", "T"}, {"(= 5)", "T"},
  };
  ExpectEach(Value, cases);
}

// = and /= take symbols, lists and other values by identity; the ordering
// comparisons still want numbers or strings.
TEST(Numbers, EqualityTakesOtherAtomsByIdentity) {
  const Case cases[] = {
      {"(= (type 1) 'INT)", "T"},
      {"(= (type \"s\") 'INT)", "nil"},
      {"(/= (type 1.5) 'REAL)", "nil"},
      {"(= 'a 'a 'a)", "T"},
      {"(= 'a 'b)", "nil"},
      {"(/= 'a 'b)", "T"},
      {"(= nil nil)", "T"},
      {"(= 'a nil)", "nil"},
      {"(= 1 'a)", "nil"},
      {"(setq eqlist '(1)) (= eqlist eqlist)", "T"},
      {"(= '(1) '(1))", "nil"},
      {"(= 'a)", "T"},
  };
  ExpectEach(Value, cases);
  EXPECT_EQ(Transcript("(< 'a 'b)"), "; error: bad argument type: numberp: A\n");
  EXPECT_EQ(Transcript("(> 'a)"), "; error: bad argument type: numberp: A\n");
}

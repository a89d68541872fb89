// Lists, equal with a fuzz, strings and their conversions.
#include <gtest/gtest.h>

#include "lisp_test.h"

struct Case {
  const char* source;
  const char* result;
};

TEST(Lists, EqualComparesStructureAndNumbersWithinTheFuzz) {
  const Case cases[] = {
      {"(equal 1.123456 1.123457)", "nil"},
      {"(equal 1.123456 1.123457 0.000001)", "T"},  // a difference equal to the fuzz
      {"(equal 1.123456 1.123458 0.000001)", "nil"},
      {"(equal '(1.0 2.0 3.0) '(1.0005 2.0 2.9995) 0.001)", "T"},
      {"(equal '(1.0 2.0) '(1.0 2.1) 0.001)", "nil"},
      {"(equal 10 12 2)", "T"},
      {"(equal 1 1.0)", "T"},
      {"(equal '(a (b \"c\")) '(a (b \"c\")))", "T"},
      {"(equal '(a . b) '(a b))", "nil"},
      {"(equal \"A\" \"a\")", "nil"},
      {"(equal \"x\" \"x\" 1)", "T"},
      {"(equal nil nil)", "T"},
      {"(equal 5.0 5.2 -0.5)", "T"},
  };
  ExpectEach(Value, cases);
}

TEST(Lists, EqIsIdentityForLists) {
  EXPECT_EQ(Value("(setq f1 '(a b c) f2 '(a b c) f3 f2) (eq f1 f3)"), "nil");
  EXPECT_EQ(Value("(eq f3 f2)"), "T");
  EXPECT_EQ(Value("(eq 'a 'A)"), "T");
  EXPECT_EQ(Value("(eq 3 (+ 1 2))"), "T");
}

TEST(Lists, BuildingAndSearching) {
  const Case cases[] = {
      {"(cons 1 '(2))", "(1 2)"},
      {"(cons 1 2)", "(1 . 2)"},
      {"(append '(1 2) '(3) nil '(4 5))", "(1 2 3 4 5)"},
      {"(append)", "nil"},
      {"(reverse '(1 (2 3) 4))", "(4 (2 3) 1)"},
      {"(length '(1 2 3))", "3"},
      {"(length nil)", "0"},
      {"(nth 2 '(a b c d))", "C"},
      {"(nth 9 '(a b))", "nil"},
      {"(last '(a b c))", "C"},
      {"(last nil)", "nil"},
      {"(member 'c '(a b c d))", "(C D)"},
      {"(member '(1) '(a (1) b))", "((1) B)"},
      {"(member 'z '(a b))", "nil"},
      {"(assoc 2 '((1 . \"one\") (2 . \"two\")))", "(2 . \"two\")"},
      {"(assoc \"b\" '((\"a\" 1) (\"b\" 2)))", "(\"b\" 2)"},
      {"(assoc 'z '((a 1)))", "nil"},
      {"(subst 'qq 'b '(a b (c d) b))", "(A QQ (C D) QQ)"},
      {"(subst 'qq '(c d) '(a b (c d) b))", "(A B QQ B)"},
      {"(subst '(first j) '(first john) '((first john) (mid q)))", "((FIRST J) (MID Q))"},
      // keys of every kind match as equal does: integers and reals by value,
      // strings by their text, lists and dotted pairs element by element
      {"(list (member 2 '(1 2.0 3)) (member 2.0 '(1 2 3)) (member 2.5 '(2 2.5)))",
       "((2.0 3) (2 3) (2.5))"},
      {"(list (assoc 1 '((1.0 . a))) (assoc \"B\" '((\"b\" . 1))) (assoc nil '((nil . 1) (2 . 3))))",
       "((1.0 . A) nil (nil . 1))"},
      {"(list (member '(1 . 2) '((1 . 2.5) (1 2) (1.0 . 2))) (member '(a (b)) '((a (c)) (a (b)))))",
       "(((1.0 . 2)) ((A (B))))"},
      {"(list (member 'a '(\"a\" (a) a)) (member \"x\" '(x \"x\")) (member '(1) '(1 (1 2) (1))))",
       "((A) (\"x\") ((1)))"},
      {"(subst 0 '(k . 1) '((k . 1) (k . 1.0) (k 1) ((k . 1))))", "(0 0 (K 1) (0))"},
      {"(subst 'n 1 '(1 1.0 (2 1) \"1\"))", "(N N (2 N) \"1\")"},
      {"(cadr '(1 2 3))", "2"},
      {"(cddr '(1 2 3))", "(3)"},
      {"(caddr '(1 2 3))", "3"},
      {"(cadar '((1 2) 3))", "2"},
      {"(cdr '(1 . 2))", "2"},
      {"(car nil)", "nil"},
      {"(listp nil)", "T"},
      {"(listp 1)", "nil"},
      {"(atom '(1))", "nil"},
      {"(atom nil)", "T"},
      {"(null nil)", "T"},
      {"(not 0)", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(Lists, WrongArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(car 1)", "; error: bad argument type: consp 1\n"},
      {"(cadr '(1 . 2))", "; error: bad argument type: consp 2\n"},
      {"(length 5)", "; error: bad argument type: listp 5\n"},
      {"(nth 1.0 '(1 2))", "; error: bad argument type: fixnump: 1.0\n"},
      {"(append '(1) 2 '(3))", "; error: bad argument type: listp 2\n"},
      {"(cons 1)", "; error: too few arguments\n"},
      {"(member 1)", "; error: too few arguments\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST(Strings, CoreStringFunctions) {
  const Case cases[] = {
      {"(strcat \"a\" \"bc\" \"\")", "\"abc\""},
      {"(strcat)", "\"\""},
      {"(strlen \"abcd\")", "4"},
      {"(strlen \"ab\" \"cde\")", "5"},
      {"(strlen)", "0"},
      {"(substr \"abcde\" 2)", "\"bcde\""},
      {"(substr \"abcde\" 2 1)", "\"b\""},
      {"(substr \"abcde\" 3 2)", "\"cd\""},
      {"(substr \"abc\" 9)", "\"\""},
      {"(substr \"abc\" 2 99)", "\"bc\""},
      {"(strcase \"This is a TEST.\")", "\"THIS IS A TEST.\""},
      {"(strcase \"This is a TEST.\" T)", "\"this is a test.\""},
      {"(itoa 33)", "\"33\""},
      {"(itoa -17)", "\"-17\""},
      {"(atoi \"97\")", "97"},
      {"(atoi \"3.9\")", "3"},
      {"(atoi \" -12x\")", "-12"},
      {"(atoi \"abc\")", "0"},
      {"(atof \"97.1\")", "97.1"},
      {"(atof \"3\")", "3.0"},
      {"(atof \"x\")", "0.0"},
      {"(ascii \"A\")", "65"},
      {"(ascii \"\")", "0"},
      {"(chr 97)", "\"a\""},
  };
  ExpectEach(Value, cases);
}

TEST(Strings, WrongArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(strcat \"a\" 1)", "; error: bad argument type: stringp 1\n"},
      {"(strlen nil)", "; error: bad argument type: stringp nil\n"},
      {"(itoa 1.5)", "; error: bad argument type: fixnump: 1.5\n"},
      {"(substr \"abc\" 0)", "; error: bad argument value: positive 0\n"},
      {"(substr \"abc\")", "; error: too few arguments\n"},
      {"(atoi 5)", "; error: bad argument type: stringp 5\n"},
  };
  ExpectEach(Transcript, cases);
}

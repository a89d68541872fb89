// Points: distance, angle, polar, inters with and without onseg, trans
// between the world and object coordinate systems.
#include <gtest/gtest.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};
}  // namespace

TEST(Geometry, DistanceAngleAndPolar) {
  const Case cases[] = {
      {"(distance '(1.0 2.5 3.0) '(7.7 2.5 3.0))", "6.7"},
      {"(distance '(1.0 2.0 0.5) '(3.0 4.0 0.5))", "2.82843"},
      {"(distance '(0 0 0) '(1 2 2))", "3.0"},
      {"(distance '(1 2) '(4 6 10))", "5.0"},  // one 2D point: in the plane
      {"(angle '(1.0 1.0) '(1.0 4.0))", "1.5708"},
      {"(angle '(5.0 1.33) '(2.4 1.33))", "3.14159"},
      {"(angle '(0 0) '(1 -1))", "5.49779"},  // never negative
      {"(angle '(0 0 5) '(1 1 -5))", "0.785398"},
      {"(polar '(1 1 3.5) 0.785398 1.414214)", "(2.0 2.0 3.5)"},
      {"(polar '(1 1) 0.785398 1.414214)", "(2.0 2.0)"},
      {"(polar '(0 0) pi 2)", "(-2.0 2.44929e-016)"},
  };
  ExpectEach(Value, cases);
}

TEST(Geometry, Inters) {
  Value("(setq ia '(1.0 1.0) ib '(9.0 9.0) ic '(4.0 1.0) id '(4.0 2.0))");
  const Case cases[] = {
      {"(inters ia ib ic id)", "nil"},
      {"(inters ia ib ic id T)", "nil"},
      {"(inters ia ib ic id nil)", "(4.0 4.0)"},
      {"(inters '(0 0) '(4 4) '(0 4) '(4 0))", "(2.0 2.0)"},
      {"(inters '(0 0) '(4 4) '(4 4) '(8 0))", "(4.0 4.0)"},  // a shared end is on both
      {"(inters '(0 0) '(4 4) '(5 5) '(9 1))", "nil"},
      {"(inters '(0 0) '(4 4) '(5 5) '(9 1) nil)", "(5.0 5.0)"},
      {"(inters '(0 0) '(4 0) '(0 1) '(4 1) nil)", "nil"},  // parallel
      {"(inters '(0 0) '(4 0) '(1 0) '(6 0) nil)", "nil"},  // collinear
      {"(inters '(0 0) '(0 0) '(0 1) '(4 1) nil)", "nil"},  // no line at all
      // in space when all four points are 3D
      {"(inters '(0 0 0) '(2 2 2) '(0 2 0) '(2 0 2))", "(1.0 1.0 1.0)"},
      {"(inters '(0 0 0) '(2 2 0) '(0 2 1) '(2 0 1))", "nil"},  // skew
      {"(inters '(0 0 0) '(2 2 0) '(0 2 1) '(2 0 1) nil)", "nil"},
      // otherwise in the plane
      {"(inters '(0 0 0) '(2 2 0) '(0 2 1) '(2 0))", "(1.0 1.0)"},
      {"(inters '(0.1 0.3) '(0.2 0.6) '(0.3 0.9) '(0.4 1.2) nil)", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(Geometry, TransBetweenWorldAndObjectSystems) {
  const Case cases[] = {
      {"(trans '(1 2) 0 1)", "(1.0 2.0 0.0)"},  // user, display: the world here
      {"(trans '(1 2 3) 1 2)", "(1.0 2.0 3.0)"},
      {"(trans '(1 2 3) 3 0 T)", "(1.0 2.0 3.0)"},
      {"(trans '(1 2 3) '(0 0 1) 0)", "(1.0 2.0 3.0)"},
      {"(trans '(1 2 3) '(0 0 -1) 0)", "(-1.0 2.0 -3.0)"},
      {"(trans '(1 2 3) '(1 0 0) 0)", "(3.0 1.0 2.0)"},
      {"(trans '(3 1 2) 0 '(1 0 0))", "(1.0 2.0 3.0)"},
      {"(trans '(3 1 2) 0 '(5.0 0 0))", "(1.0 2.0 3.0)"},  // any length
      {"(trans (trans '(1 2 3) 0 '(1 1 1)) '(1 1 1) 0)", "(1.0 2.0 3.0)"},
      {"(trans '(1 0 0) '(0 0.01 1) 0)", "(1.0 0.0 0.0)"},  // near the pole X is Y x N,
      {"(trans '(1 0 0) '(0 0.1 1) 0)", "(-1.0 0.0 0.0)"},  // elsewhere Z x N
  };
  ExpectEach(Value, cases);
}

TEST(Geometry, TransWithAnEntitysSystem) {
  // An entity name stands for its extrusion direction (210), the world
  // when it has none.
  const Case cases[] = {
      {"(entmake '((0 . \"CIRCLE\") (10 1.0 2.0 3.0) (40 . 1.0) (210 1.0 0.0 0.0))) "
       "(setq tc (entlast)) (trans '(1 2 3) tc 0)",
       "(3.0 1.0 2.0)"},
      {"(trans '(3 1 2) 0 tc)", "(1.0 2.0 3.0)"},
      {"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 1.0 0.0))) "
       "(setq tl (entlast)) (trans '(1 2 3) tl 0)",
       "(1.0 2.0 3.0)"},
  };
  ExpectEach(Value, cases);
  EXPECT_EQ(Transcript("(entdel tl) (trans '(1 2 3) tl 0)"), "; error: AutoCAD rejected function\n");
}

TEST(Geometry, BadArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(distance '(1 2) 5)", "; error: bad argument type: 2D/3D point: 5\n"},
      {"(distance '(1) '(1 2))", "; error: bad argument type: 2D/3D point: (1)\n"},
      {"(distance '(1 2 3 4) '(1 2))", "; error: bad argument type: 2D/3D point: (1 2 3 4)\n"},
      {"(angle '(1 \"2\") '(1 2))", "; error: bad argument type: 2D/3D point: (1 \"2\")\n"},
      {"(angle '(1 2))", "; error: too few arguments\n"},
      {"(polar '(1 2) \"a\" 1)", "; error: bad argument type: numberp: \"a\"\n"},
      {"(inters '(0 0) '(1 1) '(1 0))", "; error: too few arguments\n"},
      {"(inters 'a '(1 1) '(1 0) '(0 1))", "; error: bad argument type: 2D/3D point: A\n"},
      {"(trans '(1 2) 4 0)", "; error: AutoCAD rejected function\n"},
      {"(trans '(1 2) '(0 0 0) 0)", "; error: AutoCAD rejected function\n"},
      {"(trans '(1 2) \"w\" 0)", "; error: bad argument type: fixnump: \"w\"\n"},
      {"(trans '(1 2) 0)", "; error: too few arguments\n"},
  };
  ExpectEach(Transcript, cases);
}

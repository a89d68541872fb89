// Distances and angles to text and back in every units mode, and cvunit.
// The documented examples come first in each table; the drawing's initial
// settings apply (LUNITS 2, LUPREC 4, AUNITS 0, AUPREC 0, DIMZIN 0).
#include <gtest/gtest.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};
}  // namespace

TEST(Convert, RtosInEveryMode) {
  const Case cases[] = {
      {"(rtos 17.5 1 4)", "\"1.7500E+01\""},
      {"(rtos 17.5 2 2)", "\"17.50\""},
      {"(rtos 17.5 3 2)", "\"1'-5.50\\\"\""},
      {"(rtos 17.5 4 2)", "\"1'-5 1/2\\\"\""},
      {"(rtos 17.5 5 2)", "\"17 1/2\""},
      {"(rtos 17.5)", "\"17.5000\""},  // LUNITS and LUPREC
      {"(rtos 17.5 3)", "\"1'-5.5000\\\"\""},
      {"(rtos 17)", "\"17.0000\""},
      // scientific
      {"(rtos 1234567.0 1 2)", "\"1.23E+06\""},
      {"(rtos 0.00012 1 1)", "\"1.2E-04\""},
      {"(rtos -17.5 1 0)", "\"-2E+01\""},
      {"(rtos 0 1 2)", "\"0.00E+00\""},
      // decimal: halves round away from zero as they read
      {"(rtos 2.675 2 2)", "\"2.68\""},
      {"(rtos 0.125 2 2)", "\"0.13\""},
      {"(rtos -0.125 2 2)", "\"-0.13\""},
      {"(rtos 2.5 2 0)", "\"3\""},
      {"(rtos -0.001 2 2)", "\"0.00\""},  // no sign on a zero
      {"(rtos 1e6 2 0)", "\"1000000\""},
      {"(rtos pi 2 16)", "\"3.1415926535897931\""},
      {"(rtos 1.0 2 20)", "\"1.0000000000000000\""},  // at most 16 decimals
      // engineering: feet and decimal inches; zero feet and zero inches
      // are left out (DIMZIN 0)
      {"(rtos 5.5 3 2)", "\"5.50\\\"\""},
      {"(rtos 24 3 2)", "\"2'\""},
      {"(rtos 11.999 3 2)", "\"1'\""},  // the inches round up into a foot
      {"(rtos 0 3 2)", "\"0.00\\\"\""},
      {"(rtos -30 3 1)", "\"-2'-6.0\\\"\""},
      // architectural: fractions of 2^precision, reduced
      {"(rtos 6.5 4 1)", "\"6 1/2\\\"\""},
      {"(rtos 12.25 4 2)", "\"1'-0 1/4\\\"\""},
      {"(rtos 12.25 4 1)", "\"1'-0 1/2\\\"\""},  // a quarter rounds up to a half
      {"(rtos 0.25 4 3)", "\"1/4\\\"\""},
      {"(rtos 12 4 0)", "\"1'\""},
      {"(rtos 17.5 4 0)", "\"1'-6\\\"\""},
      {"(rtos 100.3 4 8)", "\"8'-4 77/256\\\"\""},
      {"(rtos 100.3 4 12)", "\"8'-4 77/256\\\"\""},  // at most 1/256
      {"(rtos 0 4)", "\"0\\\"\""},
      {"(rtos -17.5 4 2)", "\"-1'-5 1/2\\\"\""},
      // fractional
      {"(rtos 0.5 5 2)", "\"1/2\""},
      {"(rtos 3 5 2)", "\"3\""},
      {"(rtos 2.999 5 3)", "\"3\""},
      {"(rtos 2.0625 5 4)", "\"2 1/16\""},
      {"(rtos -0.75 5 2)", "\"-3/4\""},
      {"(rtos 1e20 5 2)", "\"100000000000000000000\""},
  };
  ExpectEach(Value, cases);
}

TEST(Convert, DistofReadsWhatRtosWritesAndWhatUsersType) {
  const Case cases[] = {
      {"(distof \"1.7500E+01\" 1)", "17.5"},
      {"(distof \"17.50\" 2)", "17.5"},
      {"(distof \"1'-5.50\\\"\" 3)", "17.5"},
      {"(distof \"1'-5 1/2\\\"\" 4)", "17.5"},
      {"(distof \"17 1/2\" 5)", "17.5"},
      {"(distof \"1'-5.50\\\"\" 4)", "17.5"},  // modes 3 and 4 read each other
      {"(distof \"1'-5 1/2\\\"\" 3)", "17.5"},
      {"(distof \"1'5-1/2\\\"\" 4)", "17.5"},  // as typed under UNITMODE 1
      {"(distof \"17-1/2\" 5)", "17.5"},
      {"(distof \"17.5\")", "17.5"},  // LUNITS
      {"(distof \" -2.5e1 \" 2)", "-25.0"},
      {"(distof \".5\" 2)", "0.5"},
      {"(distof \"3/4\" 2)", "0.75"},
      {"(distof \"2'\" 4)", "24.0"},
      {"(distof \"6\\\"\" 4)", "6.0"},
      {"(distof \"6\" 3)", "6.0"},  // inches without their mark
      {"(distof \"1.5'\" 3)", "18.0"},
      {"(distof \"-1'-5 1/2\\\"\" 4)", "-17.5"},
      {"(distof \"1'6\" 4)", "18.0"},
      {"(distof \"\" 2)", "nil"},
      {"(distof \"abc\" 2)", "nil"},
      {"(distof \"12x\" 2)", "nil"},
      {"(distof \"1'-6\\\"\" 2)", "nil"},  // feet only in modes 3 and 4
      {"(distof \"1/0\" 5)", "nil"},
      {"(distof \"1 1/\" 5)", "nil"},
  };
  ExpectEach(Value, cases);
  // Every mode reads back what rtos writes.
  for (int mode = 1; mode <= 5; ++mode) {
    std::string v = Value("(distof (rtos 1234.5625 " + std::to_string(mode) + " 4) " +
                          std::to_string(mode) + ")");
    EXPECT_EQ(v, mode == 1 ? "1234.6" : "1234.56") << "mode " << mode;
  }
}

TEST(Convert, AngtosInEveryUnit) {
  const Case cases[] = {
      {"(angtos 0.785398 0 4)", "\"45.0000\""},
      {"(angtos -0.785398 0 4)", "\"315.0000\""},
      {"(angtos -0.785398 4)", "\"S 45d E\""},
      {"(angtos 0.785398)", "\"45\""},  // AUNITS and AUPREC
      {"(angtos (* 2 pi) 0 2)", "\"0.00\""},
      {"(angtos (- (* 2 pi) 1e-9) 0 2)", "\"0.00\""},  // 360.00 wraps to 0
      {"(angtos (* 7 pi) 0 1)", "\"180.0\""},
      // degrees, minutes and seconds: 0 degrees, 1-2 minutes, 3-4 seconds
      {"(angtos 1.0 1 0)", "\"57d\""},
      {"(angtos 1.0 1 2)", "\"57d18'\""},
      {"(angtos 1.0 1 4)", "\"57d17'45\\\"\""},
      {"(angtos 1.0 1 6)", "\"57d17'44.81\\\"\""},
      {"(angtos 0.785398 1 4)", "\"45d0'0\\\"\""},
      {"(angtos (- (* 2 pi) 1e-9) 1 4)", "\"0d0'0\\\"\""},
      // grads and radians
      {"(angtos 0.785398 2 4)", "\"50.0000g\""},
      {"(angtos pi 2 0)", "\"200g\""},
      {"(angtos 0.785398 3 4)", "\"0.7854r\""},
      {"(angtos 7.0 3 3)", "\"0.717r\""},
      // surveyor's units: a bearing, or a point of the compass alone
      {"(angtos 0.785398 4 4)", "\"N 45d0'0\\\" E\""},
      {"(angtos (* pi 0.75) 4 0)", "\"N 45d W\""},
      {"(angtos (* pi 1.25) 4 2)", "\"S 45d0' W\""},
      {"(angtos 1.0 4 4)", "\"N 32d42'15\\\" E\""},
      {"(angtos 0 4)", "\"E\""},
      {"(angtos (/ pi 2) 4)", "\"N\""},
      {"(angtos pi 4)", "\"W\""},
      {"(angtos (* 1.5 pi) 4)", "\"S\""},
      {"(angtos 1.5707 4 0)", "\"N\""},  // the bearing rounds to nothing
  };
  ExpectEach(Value, cases);
}

TEST(Convert, AngtofReadsAnglesOfEveryUnit) {
  const Case cases[] = {
      {"(angtof \"45.0000\")", "0.785398"},
      {"(angtof \"45.0000\" 3)", "1.0177"},  // radians, reduced to one turn
      {"(angtof \"315\" 0)", "5.49779"},
      {"(angtof \"-45\" 0)", "5.49779"},
      {"(angtof \"57d17'45\\\"\" 1)", "1.0"},
      {"(angtof \"45d30'\" 1)", "0.794125"},
      {"(angtof \"45d\" 1)", "0.785398"},
      {"(angtof \"50.0000g\" 2)", "0.785398"},
      {"(angtof \"50\" 2)", "0.785398"},
      {"(angtof \"0.7854r\" 3)", "0.7854"},
      {"(angtof \"90d\" 3)", "1.5708"},  // a suffix names its own unit
      {"(angtof \"N 45d E\" 4)", "0.785398"},
      {"(angtof \"S 45d E\" 4)", "5.49779"},
      {"(angtof \"N45dW\" 4)", "2.35619"},
      {"(angtof \"s 45d0'0\\\" w\" 4)", "3.92699"},
      {"(angtof \"N\" 4)", "1.5708"},
      {"(angtof \"W\" 4)", "3.14159"},
      {"(angtof \"E\" 4)", "0.0"},
      {"(angtof \"30\" 4)", "0.523599"},
      {"(angtof \"\" 0)", "nil"},
      {"(angtof \"abc\" 0)", "nil"},
      {"(angtof \"45x\" 0)", "nil"},
      {"(angtof \"N 45d\" 4)", "nil"},
  };
  ExpectEach(Value, cases);
  // What angtos writes, angtof reads (one degree and a bit, every unit).
  for (int unit = 0; unit <= 4; ++unit) {
    std::string u = std::to_string(unit);
    EXPECT_EQ(Value("(angtof (angtos 1.0 " + u + " 8) " + u + ")"), "1.0") << "unit " << unit;
  }
}

TEST(Convert, CvunitConvertsBetweenUnitsOfOneKind) {
  const Case cases[] = {
      {"(cvunit 1 \"minute\" \"second\")", "60.0"},
      {"(cvunit 1 \"gallon\" \"furlong\")", "nil"},
      {"(cvunit 1.0 \"inch\" \"cm\")", "2.54"},
      {"(cvunit 1.0 \"acre\" \"sq yard\")", "4840.0"},
      {"(cvunit '(1.0 2.5) \"ft\" \"in\")", "(12.0 30.0)"},
      {"(cvunit '(1 2 3) \"ft\" \"in\")", "(12.0 24.0 36.0)"},
      {"(cvunit 32 \"fahrenheit\" \"celsius\")", "0.0"},
      {"(cvunit 100 \"Celsius\" \"Fahrenheit\")", "212.0"},
      {"(cvunit 1 \"mile\" \"km\")", "1.60934"},
      {"(cvunit 2 \"cubic feet\" \"liters\")", "56.6337"},
      {"(cvunit 180 \"degrees\" \"radians\")", "3.14159"},
      {"(cvunit 1 \"kg\" \"pounds\")", "2.20462"},
      {"(cvunit 1 \"  square   meter \" \"sq ft\")", "10.7639"},
      {"(cvunit 1 \"sq celsius\" \"kelvin\")", "nil"},
      {"(cvunit 1 \"parsec\" \"inch\")", "nil"},
      {"(cvunit 1 \"inch\" \"gram\")", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST(Convert, BadArgumentsAreAutoLispErrors) {
  const Case cases[] = {
      {"(rtos \"1\")", "; error: bad argument type: numberp: \"1\"\n"},
      {"(rtos 1 2.0)", "; error: bad argument type: fixnump: 2.0\n"},
      {"(rtos)", "; error: too few arguments\n"},
      {"(rtos 1 2 3 4)", "; error: too many arguments\n"},
      {"(rtos 1 6)", "; error: AutoCAD rejected function\n"},
      {"(rtos 1 0 2)", "; error: AutoCAD rejected function\n"},
      {"(rtos 1 2 -1)", "; error: AutoCAD rejected function\n"},
      {"(distof 17.5)", "; error: bad argument type: stringp 17.5\n"},
      {"(distof \"1\" 9)", "; error: AutoCAD rejected function\n"},
      {"(angtos 'a)", "; error: bad argument type: numberp: A\n"},
      {"(angtos 1 5)", "; error: AutoCAD rejected function\n"},
      {"(angtos 1 0 -2)", "; error: AutoCAD rejected function\n"},
      {"(angtof 45)", "; error: bad argument type: stringp 45\n"},
      {"(angtof \"45\" -1)", "; error: AutoCAD rejected function\n"},
      {"(cvunit \"1\" \"inch\" \"cm\")", "; error: bad argument type: numberp: \"1\"\n"},
      {"(cvunit '(1 a) \"inch\" \"cm\")", "; error: bad argument type: numberp: (1 A)\n"},
      {"(cvunit 1 'inch \"cm\")", "; error: bad argument type: stringp INCH\n"},
      {"(cvunit 1 \"inch\")", "; error: too few arguments\n"},
  };
  ExpectEach(Transcript, cases);
}

// The defaults and the zero and typing rules come from the drawing's
// system variables; each case sets what it needs and the test puts the
// initial values back.
TEST(Convert, SystemVariablesShapeTheText) {
  const Case cases[] = {
      // DIMZIN 8: no trailing zeros; 4: no leading zero; 12: neither
      {"(setvar \"DIMZIN\" 8) (rtos 17.5 2 4)", "\"17.5\""},
      {"(rtos 17.0 2 2)", "\"17\""},
      {"(rtos 17.5 1 4)", "\"1.75E+01\""},
      {"(rtos 17.5 3 4)", "\"1'-5.5\\\"\""},
      {"(angtos 0.785398 0 4)", "\"45\""},
      {"(angtos 0.785398 2 4)", "\"50g\""},
      {"(setvar \"DIMZIN\" 4) (rtos 0.5 2 2)", "\".50\""},
      {"(rtos -0.5 2 2)", "\"-.50\""},
      {"(rtos 12.5 3 2)", "\"1'-.50\\\"\""},
      {"(setvar \"DIMZIN\" 12) (rtos 0.5 2 4)", "\".5\""},
      {"(rtos 0 2 2)", "\"0\""},
      // DIMZIN 0-3: zero feet and zero inches
      {"(setvar \"DIMZIN\" 1) (rtos 6.5 4 1)", "\"0'-6 1/2\\\"\""},
      {"(rtos 12 4 0)", "\"1'-0\\\"\""},
      {"(rtos 12 3 2)", "\"1'-0.00\\\"\""},
      {"(rtos 0.5 4 1)", "\"0'-0 1/2\\\"\""},
      {"(setvar \"DIMZIN\" 2) (rtos 6.5 4 1)", "\"0'-6 1/2\\\"\""},
      {"(rtos 12 4 0)", "\"1'\""},
      {"(setvar \"DIMZIN\" 3) (rtos 6.5 4 1)", "\"6 1/2\\\"\""},
      {"(rtos 12 4 0)", "\"1'-0\\\"\""},
      {"(setvar \"DIMZIN\" 0) (rtos 12 4 0)", "\"1'\""},
      // UNITMODE 1: as typed
      {"(setvar \"UNITMODE\" 1) (rtos 17.5 3 2)", "\"1'5.50\\\"\""},
      {"(rtos 17.5 4 2)", "\"1'5-1/2\\\"\""},
      {"(rtos 17.5 5 2)", "\"17-1/2\""},
      {"(rtos 0.5 5 2)", "\"1/2\""},
      {"(angtos -0.785398 4)", "\"S45dE\""},
      {"(distof (rtos 17.5 4 2) 4)", "17.5"},
      {"(angtof (angtos 1.0 4 4) 4)", "1.0"},
      {"(setvar \"UNITMODE\" 0) (rtos 17.5 5 2)", "\"17 1/2\""},
      // LUNITS/LUPREC and AUNITS/AUPREC are the defaults of the mode and
      // the precision
      {"(setvar \"LUNITS\" 4) (setvar \"LUPREC\" 3) (rtos 17.5)", "\"1'-5 1/2\\\"\""},
      {"(rtos 17.5 2)", "\"17.500\""},
      {"(distof \"1'6\\\"\")", "18.0"},
      {"(setvar \"AUNITS\" 1) (setvar \"AUPREC\" 4) (angtos 1.0)", "\"57d17'45\\\"\""},
      {"(angtos 1.0 0)", "\"57.2958\""},
      {"(angtof \"57d17'45\\\"\")", "1.0"},
  };
  ExpectEach(Value, cases);
  Value("(setvar \"LUNITS\" 2) (setvar \"LUPREC\" 4) (setvar \"AUNITS\" 0) (setvar \"AUPREC\" 0)");
  EXPECT_EQ(Value("(list (rtos 17.5) (angtos 1.0))"), "(\"17.5000\" \"57\")");
}

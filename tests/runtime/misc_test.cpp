// acad_strlsort, atoms-family, and the built-ins that need the drawing
// program's screen or dialogs (nil and a note on standard error).
#include <gtest/gtest.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};
}  // namespace

TEST(Misc, AcadStrlsort) {
  const Case cases[] = {
      {"(acad_strlsort '(\"Jan\" \"Feb\" \"Mar\" \"Apr\" \"May\" \"Jun\" \"Jul\" \"Aug\" \"Sep\" "
       "\"Oct\" \"Nov\" \"Dec\"))",
       "(\"Apr\" \"Aug\" \"Dec\" \"Feb\" \"Jan\" \"Jul\" \"Jun\" \"Mar\" \"May\" \"Nov\" \"Oct\" "
       "\"Sep\")"},
      {"(acad_strlsort '(\"b\" \"B\" \"a\" \"\" \"ab\"))", "(\"\" \"B\" \"a\" \"ab\" \"b\")"},
      {"(acad_strlsort '(\"one\"))", "(\"one\")"},
      {"(acad_strlsort nil)", "nil"},
      {"(acad_strlsort '(\"b\" 1))", "nil"},  // not a list of strings: nil, no error
      {"(acad_strlsort '(\"b\" . \"a\"))", "nil"},
      {"(acad_strlsort \"b\")", "nil"},
  };
  ExpectEach(Value, cases);
  // The list given is not changed.
  EXPECT_EQ(Value("(setq sl '(\"z\" \"y\")) (acad_strlsort sl) sl"), "(\"z\" \"y\")");
}

TEST(Misc, AtomsFamily) {
  const Case cases[] = {
      {"(atoms-family 1 '(\"CAR\" \"CDR\" \"XYZ-NEVER-SET\"))", "(\"CAR\" \"CDR\" nil)"},
      {"(atoms-family 0 '(\"+\" \"setq\" \"xyz-never-set\" \"princ\"))", "(+ SETQ nil PRINC)"},
      {"(setq af-new 1) (car (atoms-family 0))", "AF-NEW"},  // newest first
      {"(car (atoms-family 1))", "\"AF-NEW\""},
      {"(setq af-new nil) (atoms-family 1 '(\"af-new\"))", "(nil)"},  // no value: not defined
      {"(and (member 'car (atoms-family 0)) (member \"WCMATCH\" (atoms-family 1)) T)", "T"},
      {"(atoms-family 0 nil)", "nil"},
  };
  ExpectEach(Value, cases);
  const Case errors[] = {
      {"(atoms-family)", "; error: too few arguments\n"},
      {"(atoms-family 2)", "; error: bad argument value: 2\n"},
      {"(atoms-family 1.0)", "; error: bad argument type: fixnump: 1.0\n"},
      {"(atoms-family 0 '(car))", "; error: bad argument type: stringp CAR\n"},
      {"(atoms-family 0 \"car\")", "; error: bad argument type: listp \"car\"\n"},
  };
  ExpectEach(Transcript, errors);
}

TEST(Misc, DrawingProgramOnlyBuiltInsGiveNilAndANoteOnce) {
  StartRuntime();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Value("(alert \"first\")"), "nil");
  EXPECT_EQ(Value("(alert \"second\")"), "nil");
  EXPECT_EQ(Value("(list (new_dialog \"d\" 1) (start_dialog) (menucmd \"P1=*\"))"), "(nil nil nil)");
  std::string notes = testing::internal::GetCapturedStderr();
  EXPECT_EQ(notes,
            "; note: alert does nothing without the drawing program and gives nil\n"
            "; note: new_dialog does nothing without the drawing program and gives nil\n"
            "; note: start_dialog does nothing without the drawing program and gives nil\n"
            "; note: menucmd does nothing without the drawing program and gives nil\n");
  EXPECT_EQ(Transcript("(alert)"), "; error: too few arguments\n");
  EXPECT_EQ(Transcript("(grdraw '(0 0) '(1 1))"), "; error: too few arguments\n");
  EXPECT_EQ(Transcript("(textscr 1)"), "; error: too many arguments\n");
}

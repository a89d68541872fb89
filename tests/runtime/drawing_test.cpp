// The drawing host: system variables, entities made, read, changed and
// deleted through their group lists, selection sets and their filters,
// symbol tables, the command line's trace, and answers read from standard
// input. Each test starts from a new drawing (DrawingNew) and compares
// entity data without names and handles.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lisp_test.h"

extern "C" int CommandEchoForced; // the host's --echo
extern "C" void CommandBoundary(void);
extern "C" void DrawingNew(void);

namespace {
struct Case {
  const char* source;
  const char* result;
};

// Entity data without the groups that differ from run to run (-1 and 5).
const char* const kStrip =
    "(defun strip (l) (cond ((null l) nil) ((member (caar l) '(-1 5)) (strip (cdr l)))"
    " (t (cons (car l) (strip (cdr l))))))";

// Evaluates the text with standard input reading the answers given.
std::string WithInput(const std::string& answers, const std::string& text) {
  StartRuntime();
  FILE* saved = stdin;
  std::string copy = answers;
  stdin = fmemopen(copy.data(), copy.size(), "r");
  std::string result = Transcript(text);
  fclose(stdin);
  stdin = saved;
  return result;
}
}  // namespace

class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    StartRuntime();
    DrawingNew();
  }
};

TEST_F(Drawing, SystemVariablesStartWithTheirDefaults) {
  const Case cases[] = {
      {"(getvar \"LUNITS\")", "2"},        {"(getvar \"luprec\")", "4"},
      {"(getvar 'AUNITS)", "0"},           {"(getvar \"AUPREC\")", "0"},
      {"(getvar \"DIMZIN\")", "0"},        {"(getvar \"UNITMODE\")", "0"},
      {"(getvar \"TEXTSIZE\")", "0.2"},    {"(getvar \"TEXTSTYLE\")", "\"STANDARD\""},
      {"(getvar \"CECOLOR\")", "\"BYLAYER\""}, {"(getvar \"LIMMAX\")", "(12.0 9.0)"},
      {"(getvar \"INSBASE\")", "(0.0 0.0 0.0)"}, {"(getvar \"ACADVER\")", "\"12\""},
      {"(getvar \"NOSUCHVAR\")", "nil"},
      {"(type (getvar \"CDATE\"))", "REAL"}, {"(> (getvar \"DATE\") 2440587.5)", "T"},
      // found by the whole name in any case, never by a part of it
      {"(getvar \"LUNIT\")", "nil"},      {"(getvar \"LUNITSS\")", "nil"},
      {"(type (getvar \"millisecs\"))", "INT"},
      {"(setq t0 (getvar \"MILLISECS\")) (repeat 2000 (strcat \"a\" \"b\")) (<= t0 (getvar \"MILLISECS\"))", "T"},
  };
  ExpectEach(Value, cases);
}

// What one drawing held is gone from the next: objects, records,
// variables, the file and the last selection.
TEST_F(Drawing, ANewDrawingForgetsTheOldOne) {
  EXPECT_EQ(Value("(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))"
                  " (entmake '((0 . \"LAYER\") (2 . \"OLD\") (70 . 0)))"
                  " (setvar \"LUPREC\" 2) (ssget \"X\") (entlast) (/= 0 (getvar \"DBMOD\"))"),
            "T");
  DrawingNew();
  const Case cases[] = {
      {"(entnext)", "nil"},
      {"(tblsearch \"LAYER\" \"OLD\")", "nil"},
      {"(cdr (assoc 2 (tblsearch \"LAYER\" \"0\")))", "\"0\""},
      {"(getvar \"LUPREC\")", "4"},
      {"(getvar \"DBMOD\")", "0"},
      {"(getvar \"DWGTITLED\")", "0"},
      {"(ssget \"P\")", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST_F(Drawing, SetvarChecksNameKindAndRange) {
  const Case cases[] = {
      // accepted: the value given comes back; integers do for reals
      {"(setvar \"FILLETRAD\" 2) (getvar \"FILLETRAD\")", "2.0"},
      {"(setvar 'userr1 1.5)", "1.5"},
      {"(setvar \"LIMMAX\" '(42 24 7)) (getvar \"LIMMAX\")", "(42.0 24.0)"},
      {"(setvar \"USERS1\" \"text\") (getvar \"users1\")", "\"text\""},
      // refused: read-only, unknown, wrong kind, out of range, unknown layer
      {"(setvar \"CDATE\" 1.0)", "; error: AutoCAD variable setting rejected: \"CDATE\" 1.0\n"},
      {"(setvar \"DBMOD\" 0)", "; error: AutoCAD variable setting rejected: \"DBMOD\" 0\n"},
      {"(setvar \"nosuch\" 1)", "; error: AutoCAD variable setting rejected: \"nosuch\" 1\n"},
      {"(setvar \"OSMODE\" \"1\")", "; error: AutoCAD variable setting rejected: \"OSMODE\" \"1\"\n"},
      {"(setvar \"OSMODE\" 1.0)", "; error: AutoCAD variable setting rejected: \"OSMODE\" 1.0\n"},
      {"(setvar \"LUNITS\" 6)", "; error: AutoCAD variable setting rejected: \"LUNITS\" 6\n"},
      {"(setvar \"USERI1\" 40000)", "; error: AutoCAD variable setting rejected: \"USERI1\" 40000\n"},
      {"(setvar \"LTSCALE\" 0)", "; error: AutoCAD variable setting rejected: \"LTSCALE\" 0\n"},
      {"(setvar \"CLAYER\" \"NOLAYER\")", "; error: AutoCAD variable setting rejected: \"CLAYER\" \"NOLAYER\"\n"},
      {"(setvar \"LIMMIN\" '(1))", "; error: AutoCAD variable setting rejected: \"LIMMIN\" (1)\n"},
  };
  ExpectEach(Transcript, cases);
  EXPECT_EQ(Value("(getvar \"LUNITS\")"), "2");
}

TEST_F(Drawing, EntmakeAndEntgetRoundTrip) {
  Value(kStrip);
  const Case cases[] = {
      // the current layer filled in, 2D points made 3D, integers made reals
      {"(entmake '((0 . \"LINE\") (8 . \"trip\") (10 1 2) (11 6 6 0)))",
       "((0 . \"LINE\") (8 . \"trip\") (10 1 2) (11 6 6 0))"},
      {"(strip (entget (entlast)))", "((0 . \"LINE\") (8 . \"TRIP\") (10 1.0 2.0 0.0) (11 6.0 6.0 0.0))"},
      {"(entmake '((0 . \"CIRCLE\") (8 . \"TRIP\") (62 . 1.0) (10 5.0 7.0 0.0) (40 . 1)))",
       "((0 . \"CIRCLE\") (8 . \"TRIP\") (62 . 1.0) (10 5.0 7.0 0.0) (40 . 1))"},
      {"(strip (entget (entlast)))", "((0 . \"CIRCLE\") (8 . \"TRIP\") (62 . 1) (10 5.0 7.0 0.0) (40 . 1.0))"},
      // the entity's name may come first; a type's usual groups are shown
      {"(entmake (list (cons -1 (entlast)) '(0 . \"TEXT\") '(8 . \"TRIP\") '(10 0 0) '(40 . 0.5) '(1 . \"A\")))"
       " (strip (entget (entlast)))",
       "((0 . \"TEXT\") (8 . \"TRIP\") (10 0.0 0.0 0.0) (40 . 0.5) (1 . \"A\") (50 . 0.0) (41 . 1.0)"
       " (51 . 0.0) (7 . \"STANDARD\") (71 . 0) (72 . 0) (11 0.0 0.0 0.0))"},
      // a new layer is made with the usual colour and linetype
      {"(tblsearch \"LAYER\" \"trip\")", "((0 . \"LAYER\") (2 . \"TRIP\") (70 . 0) (62 . 7) (6 . \"CONTINUOUS\"))"},
      // refused: a required group missing, an unknown type or linetype, the type not first
      {"(entmake '((0 . \"CIRCLE\") (10 0 0)))", "nil"},
      {"(entmake '((0 . \"WIDGET\") (10 0 0)))", "nil"},
      {"(entmake '((0 . \"LINE\") (6 . \"NOSUCH\") (10 0 0) (11 1 1)))", "nil"},
      {"(entmake '((8 . \"TRIP\") (0 . \"LINE\") (10 0 0) (11 1 1)))", "nil"},
      {"(cdr (assoc 1 (entget (entlast))))", "\"A\""},
  };
  ExpectEach(Value, cases);
}

TEST_F(Drawing, ComplexEntitiesAndBlocksWaitForTheirEnd) {
  Value(kStrip);
  const Case cases[] = {
      {"(setq before (entlast)) (entmake '((0 . \"POLYLINE\") (8 . \"PLY\") (66 . 0)))", "((0 . \"POLYLINE\") (8 . \"PLY\") (66 . 0))"},
      {"(entmake '((0 . \"VERTEX\") (8 . \"PLY\") (10 0 0))) (eq before (entlast))", "T"},
      {"(entmake '((0 . \"VERTEX\") (8 . \"PLY\") (10 4 0)))", "((0 . \"VERTEX\") (8 . \"PLY\") (10 4 0))"},
      {"(entmake '((0 . \"SEQEND\") (8 . \"PLY\"))) (setq pl (entlast)) (cdr (assoc 66 (entget pl)))", "1"},
      {"(cdr (assoc 10 (entget (entnext (entnext pl)))))", "(4.0 0.0 0.0)"},
      {"(equal (cdr (assoc -2 (entget (entnext (entnext (entnext pl)))))) pl)", "T"},
      {"(entnext (entnext (entnext (entnext pl))))", "nil"},
      // a vertex alone, or a line inside a polyline, is refused
      {"(entmake '((0 . \"VERTEX\") (10 0 0)))", "nil"},
      // a block: its entities stay out of the drawing, ENDBLK gives the name
      {"(entmake '((0 . \"BLOCK\") (2 . \"pin\") (10 1 1 0)))", "((0 . \"BLOCK\") (2 . \"pin\") (10 1 1 0))"},
      {"(entmake '((0 . \"CIRCLE\") (8 . \"0\") (10 1 1) (40 . 0.25))) (eq pl (entlast))", "T"},
      {"(entmake '((0 . \"ENDBLK\")))", "\"PIN\""},
      {"(strip (entget (cdr (assoc -2 (tblsearch \"BLOCK\" \"PIN\")))))",
       "((0 . \"CIRCLE\") (8 . \"0\") (10 1.0 1.0 0.0) (40 . 0.25))"},
      {"(entnext (cdr (assoc -2 (tblsearch \"BLOCK\" \"PIN\"))))", "nil"},
      {"(entmake '((0 . \"INSERT\") (2 . \"NOPIN\") (10 0 0)))", "nil"},
      {"(entmake '((0 . \"INSERT\") (8 . \"PLY\") (2 . \"PIN\") (10 3 3))) (cdr (assoc 2 (entget (entlast))))",
       "\"PIN\""},
      {"(entmake '((0 . \"ENDBLK\")))", "nil"},
  };
  ExpectEach(Value, cases);
}

TEST_F(Drawing, EntmodEntdelAndTheWalk) {
  Value(kStrip);
  Value("(entmake '((0 . \"LINE\") (8 . \"MOD\") (10 0 0) (11 1 0))) (setq m (entlast))");
  const Case cases[] = {
      {"(setq d (entget m)) (entmod (subst '(11 2.0 2.0 0.0) (assoc 11 d) d)) (cdr (assoc 11 (entget m)))",
       "(2.0 2.0 0.0)"},
      // a part of a list will do: the groups given change, the rest stay
      {"(entmod (list (cons -1 m) '(8 . \"modnew\") '(62 . 3))) (strip (entget m))",
       "((0 . \"LINE\") (8 . \"MODNEW\") (10 0.0 0.0 0.0) (11 2.0 2.0 0.0) (62 . 3))"},
      {"(cdr (assoc 62 (tblsearch \"LAYER\" \"MODNEW\")))", "7"},
      // the type cannot change; unknown names and bad groups are refused
      {"(entmod (list (cons -1 m) '(0 . \"CIRCLE\")))", "nil"},
      {"(entmod (list (cons -1 m) '(6 . \"NOSUCH\")))", "nil"},
      {"(entmod '((8 . \"X\")))", "nil"},
      // entdel takes the entity out of the walk and of ssget, then back
      {"(eq (entdel m) m)", "T"},
      {"(list (entget m) (eq (entlast) m) (ssget \"X\" '((8 . \"MODNEW\"))))", "(nil nil nil)"},
      {"(entdel m) (eq (entlast) m)", "T"},
      {"(equal (handent (cdr (assoc 5 (entget m)))) m)", "T"},
      {"(eq (entupd m) m)", "T"},
      // the walk from the first entity ends at the newest
      {"(setq w (entnext)) (while (entnext w) (setq w (entnext w))) (eq w m)", "T"},
  };
  ExpectEach(Value, cases);
}

// An erased entity comes back by entdel until the drawing ends: within its
// command from memory, after it by its name or its handle from where the
// command's end put it; the other entities stay as they were.
TEST_F(Drawing, ErasedEntitiesComeBackAfterTheirCommand) {
  const Case cases[] = {
      // what comes back is what was there, extended data included
      {"(regapp \"PACKAPP\") (entmake '((0 . \"TEXT\") (8 . \"PURGE\") (10 1 2 3) (40 . 2.5)"
       " (1 . \"tab\\there\") (-3 (\"PACKAPP\" (1000 . \"x\") (1040 . -1.5) (1070 . 7)))))"
       " (setq tx (entlast) before (entget tx '(\"PACKAPP\")))"
       " (list (length (cadr (assoc -3 before))) (eq (entdel tx) tx) (entget tx) (eq (entdel tx) tx)"
       " (equal before (entget tx '(\"PACKAPP\"))))",
       "(4 T nil T T)"},
      {"(entmake '((0 . \"LINE\") (8 . \"PURGE\") (10 0 0) (11 1 1)))"
       " (setq keep (entlast))"
       " (entmake '((0 . \"LINE\") (8 . \"PURGE\") (10 0 0) (11 2 2)))"
       " (setq gone (entlast) h (cdr (assoc 5 (entget gone))))"
       " (entdel gone) (entdel gone) (entdel gone) (entdel tx)"
       " (list (entget gone) (eq (handent h) gone) (eq (entlast) keep))",
       "(nil T T)"},
  };
  ExpectEach(Value, cases);
  CommandBoundary();
  // looked at while deleted, it goes back at the next end of a command
  EXPECT_EQ(Value("(list (entget gone) (eq (entlast) keep) (sslength (ssget \"X\" '((8 . \"PURGE\")))))"),
            "(nil T 1)");
  CommandBoundary();
  const Case byHandle[] = {
      {"(eq (entdel (handent h)) gone)", "T"},
      {"(list (eq (entlast) gone) (cdr (assoc 11 (entget gone))) (cdr (assoc 11 (entget keep))))",
       "(T (2.0 2.0 0.0) (1.0 1.0 0.0))"},
  };
  ExpectEach(Value, byHandle);
  CommandBoundary();
  const Case byName[] = {
      {"(list (eq (entdel tx) tx) (equal before (entget tx '(\"PACKAPP\"))))", "(T T)"},
      {"(sslength (ssget \"X\" '((8 . \"PURGE\"))))", "3"},
  };
  ExpectEach(Value, byName);
}

// Thousands of erased entities leave the drawing's memory at their
// command's end, whole chunks of places with them; any one of them comes
// back by its name or its handle, more than once, and the drawing around
// them stays as it was.
TEST_F(Drawing, ManyErasedEntitiesComeBackFromTheScratchFile) {
  Value("(entmake '((0 . \"LINE\") (8 . \"MANY\") (10 0 0) (11 1 1))) (setq keep (entlast) names nil i 0)"
        " (repeat 2500 (entmake (list '(0 . \"CIRCLE\") '(8 . \"MANY\") '(10 0.0 0.0 0.0)"
        " (cons 40 (float (setq i (1+ i)))))) (setq names (cons (entlast) names))"
        " (if (= i 1) (setq h (cdr (assoc 5 (entget (entlast)))))) (entdel (entlast)))"
        " (setq names (reverse names))");
  CommandBoundary();
  const Case cases[] = {
      {"(list (sslength (ssget \"X\" '((8 . \"MANY\")))) (eq (entlast) keep) (entnext keep) (entget (car names))"
       " (eq (handent (cdr (assoc 5 (entget keep)))) keep) (cdr (assoc 0 (tblsearch \"LAYER\" \"MANY\"))))",
       "(1 T nil nil T \"LAYER\")"},
      {"(list (eq (entdel (handent h)) (car names)) (cdr (assoc 40 (entget (car names)))))", "(T 1.0)"},
      {"(list (eq (entdel (nth 1499 names)) (nth 1499 names)) (cdr (assoc 40 (entget (nth 1499 names))))"
       " (equal (handent (cdr (assoc 5 (entget (nth 1499 names))))) (nth 1499 names)))",
       "(T 1500.0 T)"},
      {"(list (sslength (ssget \"X\" '((8 . \"MANY\")))) (eq (entnext keep) (car names)))", "(3 T)"},
      {"(entdel (car names)) (entget (car names))", "nil"},
  };
  ExpectEach(Value, cases);
  CommandBoundary();
  // purged a second time, it comes back from its newer place
  EXPECT_EQ(Value("(list (eq (entdel (handent h)) (car names)) (cdr (assoc 40 (entget (car names))))"
                  " (cdr (assoc 40 (entget (entdel (last names))))))"),
            "(T 1.0 2500.0)");
  // a new entity's handle is none of theirs
  EXPECT_EQ(Value("(entmake '((0 . \"POINT\") (10 0 0))) (setq p (entlast))"
                  " (list (eq (handent (cdr (assoc 5 (entget p)))) p) (eq (entlast) p))"),
            "(T T)");
}

TEST_F(Drawing, SsgetFilters) {
  Value("(foreach g '(((0 . \"LINE\") (10 0 0) (11 10 0) (62 . 1))"
        " ((0 . \"LINE\") (10 0 5) (11 10 5) (6 . \"CONTINUOUS\"))"
        " ((0 . \"CIRCLE\") (10 5 5) (40 . 2.0))"
        " ((0 . \"CIRCLE\") (10 20 20) (40 . 0.5) (-3 (\"FILTAPP\" (1000 . \"x\"))))"
        " ((0 . \"TEXT\") (10 1 1) (40 . 0.2) (1 . \"Hello\")))"
        " (regapp \"FILTAPP\") (entmake (append g '((8 . \"FILTERS\")))))");
  auto count = [](const char* filter) {
    return Value(std::string("(if (setq s (ssget \"X\" '((8 . \"FILTERS\") ") + filter +
                 "))) (sslength s) 0)");
  };
  const Case cases[] = {
      {"", "5"},
      {"(0 . \"CIRCLE\")", "2"},
      {"(0 . \"line,text\")", "3"},         // patterns, without regard to case
      {"(0 . \"~LINE\")", "3"},
      {"(62 . 1)", "1"},
      {"(62 . 256)", "4"},                  // no colour group: BYLAYER
      {"(6 . \"BYLAYER\")", "4"},
      {"(-4 . \">=\") (40 . 1.0)", "1"},
      {"(-4 . \"<\") (40 . 1.0)", "2"},
      {"(-4 . \"!=\") (40 . 2.0)", "2"},
      {"(-4 . \">,>,*\") (10 4 4 0)", "2"},
      {"(-4 . \"=,=,*\") (10 0 5 99)", "1"},
      {"(1 . \"H*\")", "1"},
      {"(-3 (\"FILTAPP\"))", "1"},
      {"(-4 . \"<OR\") (0 . \"TEXT\") (-4 . \"<AND\") (0 . \"CIRCLE\") (40 . 2.0) (-4 . \"AND>\") (-4 . \"OR>\")", "2"},
      {"(-4 . \"<NOT\") (0 . \"LINE\") (-4 . \"NOT>\")", "3"},
      {"(-4 . \"<XOR\") (0 . \"CIRCLE\") (-4 . \">\") (40 . 1.0) (-4 . \"XOR>\")", "1"},
      // unbalanced or unknown operators: no selection
      {"(-4 . \"<OR\") (0 . \"TEXT\")", "0"},
      {"(-4 . \"<XOR\") (0 . \"TEXT\") (-4 . \"XOR>\")", "0"},
      {"(-4 . \"~\") (40 . 1.0)", "0"},
  };
  ExpectEach(count, cases);
  const Case others[] = {
      {"(sslength (ssget \"W\" '(-1 -1) '(11 6) '((8 . \"FILTERS\"))))", "3"},
      {"(sslength (ssget \"C\" '(4 -1) '(6 1) '((8 . \"FILTERS\"))))", "1"},
      {"(sslength (ssget \"CP\" '((4 -1) (6 -1) (6 1)) '((8 . \"FILTERS\"))))", "1"},
      {"(sslength (ssget \"F\" '((5 -1) (5 8)) '((8 . \"FILTERS\"))))", "3"},
      {"(cdr (assoc 0 (entget (ssname (ssget \"CP\" '((19 19) (21 19) (21 21))) 0))))", "\"CIRCLE\""},
      {"(cdr (assoc 0 (entget (ssname (ssget '(10.0 5.0)) 0))))", "\"LINE\""},
      {"(cdr (assoc 0 (entget (ssname (ssget \"L\") 0))))", "\"TEXT\""},
      {"(sslength (ssget \"P\" '((0 . \"TEXT\"))))", "1"},
  };
  ExpectEach(Value, others);
}

TEST_F(Drawing, SelectionSetFunctions) {
  Value("(entmake '((0 . \"POINT\") (8 . \"SETS\") (10 0 0))) (setq a (entlast))"
        " (entmake '((0 . \"POINT\") (8 . \"SETS\") (10 1 0))) (setq b (entlast))");
  const Case cases[] = {
      {"(setq s (ssadd)) (sslength s)", "0"},
      {"(eq (ssadd a s) s)", "T"},
      {"(ssadd b s) (ssadd a s) (sslength s)", "2"},   // no member twice
      {"(list (eq (ssname s 0) a) (eq (ssname s 1.0) b) (ssname s 2) (ssname s -1))", "(T T nil nil)"},
      {"(list (eq (ssmemb a s) a) (eq (ssdel a s) s) (ssmemb a s) (ssdel a s) (sslength s))", "(T T nil nil 1)"},
      {"(sslength (ssadd a))", "1"},
      {"(sssetfirst nil s) (sslength (cadr (ssgetfirst)))", "1"},
      {"(sslength (ssget \"I\"))", "1"},
      {"(sssetfirst nil) (ssgetfirst)", "(nil nil)"},
  };
  ExpectEach(Value, cases);
  EXPECT_EQ(Value("(ssnamex (ssadd a) 0)"), "((0 " + Value("a") + "))");
}

TEST_F(Drawing, SymbolTables) {
  const Case cases[] = {
      {"(tblsearch \"LAYER\" \"0\")", "((0 . \"LAYER\") (2 . \"0\") (70 . 0) (62 . 7) (6 . \"CONTINUOUS\"))"},
      {"(tblsearch \"style\" \"standard\")",
       "((0 . \"STYLE\") (2 . \"STANDARD\") (70 . 0) (40 . 0.0) (41 . 1.0) (50 . 0.0) (71 . 0) (42 . 0.2)"
       " (3 . \"txt\") (4 . \"\"))"},
      {"(tblsearch \"LTYPE\" \"CONTINUOUS\")",
       "((0 . \"LTYPE\") (2 . \"CONTINUOUS\") (70 . 0) (3 . \"Solid line\") (72 . 65) (73 . 0) (40 . 0.0))"},
      {"(tblsearch \"APPID\" \"ACAD\")", "((0 . \"APPID\") (2 . \"ACAD\") (70 . 0))"},
      {"(list (tblsearch \"LAYER\" \"NOSUCH\") (tblsearch \"NOTABLE\" \"0\") (tblnext \"NOTABLE\"))", "(nil nil nil)"},
      {"(cdr (assoc 2 (tblnext \"style\" T)))", "\"STANDARD\""},
      // entmake makes entries; setnext makes tblnext go on after the one found
      {"(entmake '((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (2 . \"tbla\") (70 . 0) (62 . 3)"
       " (6 . \"CONTINUOUS\"))) (tblsearch \"LAYER\" \"TBLA\" T) (entmake '((0 . \"LAYER\") (2 . \"TBLB\")))"
       " (cdr (assoc 2 (tblnext \"LAYER\")))",
       "\"TBLB\""},
      {"(tblnext \"LAYER\")", "nil"},
      {"(entmake '((0 . \"LAYER\") (2 . \"TBLA\")))", "nil"},            // taken
      {"(entmake '((0 . \"LAYER\") (2 . \"bad name\")))", "nil"},
      {"(entmake '((0 . \"STYLE\") (2 . \"tblstyle\") (3 . \"romans\"))) (cdr (assoc 3 (tblsearch \"STYLE\" \"TBLSTYLE\")))",
       "\"romans\""},
      {"(cdr (assoc 0 (entget (tblobjname \"LAYER\" \"TBLA\"))))", "\"LAYER\""},
      {"(list (regapp \"TBLAPP\") (regapp \"tblapp\") (regapp \"no good\"))", "(\"TBLAPP\" nil nil)"},
      {"(list (snvalid \"hocus-pocus\") (snvalid \"hocus pocus\") (snvalid \"hocus|pocus\") (snvalid \"hocus|pocus\" 1)"
       " (snvalid \"|pocus\" 1) (snvalid \"\"))",
       "(T nil nil T nil nil)"},
      {"(cdr (assoc 0 (dictsearch (namedobjdict) \"acad_group\")))", "\"DICTIONARY\""},
      {"(list (cdr (assoc 3 (member (assoc 3 (entget (namedobjdict))) (entget (namedobjdict)))))"
       " (cdr (assoc 0 (dictnext (namedobjdict) T))) (dictsearch (namedobjdict) \"NOSUCH\"))",
       "(\"ACAD_GROUP\" \"DICTIONARY\" nil)"},
  };
  ExpectEach(Value, cases);
}

TEST_F(Drawing, ExtendedData) {
  Value("(regapp \"XDAPP\")");
  const Case cases[] = {
      {"(entmake '((0 . \"POINT\") (8 . \"XD\") (10 0 0) (-3 (\"XDAPP\" (1000 . \"hi\") (1070 . 5)))))"
       " (assoc -3 (entget (entlast) '(\"xd*\")))",
       "(-3 (\"XDAPP\" (1000 . \"hi\") (1070 . 5)))"},
      {"(assoc -3 (entget (entlast)))", "nil"},
      {"(xdroom (entlast))", "16364"},
      {"(xdsize '(-3 (\"XDAPP\" (1000 . \"hi\") (1070 . 5))))", "19"},
      {"(xdsize '((\"XDAPP\" (1002 . \"{\") (1040 . 1.0) (1002 . \"}\"))))", "23"},
      {"(xdsize '((\"XDAPP\" (1002 . \"{\"))))", "nil"},  // braces unbalanced
      {"(xdsize '((\"NOTREGISTERED\" (1000 . \"x\"))))", "nil"},
      {"(entmake '((0 . \"POINT\") (10 0 0) (-3 (\"NOTREGISTERED\" (1000 . \"x\")))))", "nil"},
      {"(entmod (list (cons -1 (entlast)) '(-3 (\"XDAPP\" (1000 . \"new\")))))"
       " (assoc -3 (entget (entlast) '(\"XDAPP\")))",
       "(-3 (\"XDAPP\" (1000 . \"new\")))"},
  };
  ExpectEach(Value, cases);
}

// One trace line per command, its arguments as typed, whether the
// arguments come in one call or one call each, as compiled code makes them.
TEST_F(Drawing, CommandTrace) {
  const Case cases[] = {
      {"(command \"LINE\" '(0 0) '(10 0.5) \"\")", "LINE 0,0 10,0.5 \"\"\n"},
      {"(command \"._line\" \"1,1\" \"@2,0\" \"c\")", "._line 1,1 @2,0 c\n"},
      {"(command \"CIRCLE\" '(1 2 3) 2.5)", "CIRCLE 1,2,3 2.5\n"},
      {"(command \"_circle\" \"2P\" '(0 0) '(4 0))", "_circle 2P 0,0 4,0\n"},
      {"(command \"CIRCLE\" '(0 0) \"D\" 3)", "CIRCLE 0,0 D 3\n"},
      {"(command \"-LAYER\" \"_M\" \"CMDLAYER\" \"_C\" \"2\" \"\" \"\")", "-LAYER _M CMDLAYER _C 2 \"\" \"\"\n"},
      {"(command \"ZOOM\" \"E\" \"REGEN\" \"REDRAW\")", "ZOOM E\nREGEN\nREDRAW\n"},
      {"(command \"TEXT\" '(0 0) 0.2 0 \"two words\")", "TEXT 0,0 0.2 0 \"two words\"\n"},
      {"(command \"-INSERT\" \"NOBLOCK\" '(0 0) 1 1 0)", "-INSERT NOBLOCK 0,0 1 1 0\n"},
      {"(command \"ERASE\" \"L\" \"\" \"SETVAR\" \"USERI2\" 7)", "ERASE L \"\"\nSETVAR USERI2 7\n"},
      {"(command \"USERI3\" 9)", "USERI3 9\n"},
      {"(command \"PLINE\" '(0 0) \"W\" 0 0.5 '(1 0) \"A\" \"CE\" '(1 1) '(2 1) \"L\" '(3 3) \"\")",
       "PLINE 0,0 W 0 0.5 1,0 A CE 1,1 2,1 L 3,3 \"\"\n"},
      {"(command \"UNKNOWNCMD\" 1 2 \"\")", "UNKNOWNCMD 1 2 \"\"\n"},
      {"(command \"SETVAR\" \"?\" \"*\" \"TEXT\" \"J\" \"A\" '(0 0) '(5 0) \"fit\")",
       "SETVAR ? *\nTEXT J A 0,0 5,0 fit\n"},
      {"(command \"LINE\" '(0 0) '(1 1)) (command)", "LINE 0,0 1,1 *Cancel*\n"},
      {"(command \"ARRAY\" \"L\" \"\" \"R\" 2 3 1.5 2)", "ARRAY L \"\" R 2 3 1.5 2\n"},
      {"(command \"MOVE\" \"L\" \"\" '(0 0) '(1 1))", "MOVE L \"\" 0,0 1,1\n"},
      // forms programs use: a snap override before a point, the multiple
      // form of PEDIT, the command-line HATCH, UCS NEw, EXPLODE of one object
      {"(command \"_.move\" \"L\" \"\" \"_non\" '(0 0) \"_non\" '(1 1) \"_explode\" \"L\")",
       "_.move L \"\" _non 0,0 _non 1,1\n_explode L\n"},
      {"(command \"_.pedit\" \"_M\" \"L\" \"\" \"_J\" \"0.0\" \"\")", "_.pedit _M L \"\" _J 0.0 \"\"\n"},
      {"(command \"_-hatch\" \"_p\" \"solid\" \"_s\" \"L\" \"\" \"_co\" \"40\" \"\" \"\")",
       "_-hatch _p solid _s L \"\" _co 40 \"\" \"\"\n"},
      {"(command \"_.ucs\" \"_new\" \"_object\" \"L\" \"_.ucs\" \"_prev\")", "_.ucs _new _object L\n_.ucs _prev\n"},
      {"(command \"\" nil)", ""},
  };
  ExpectEach(Output, cases);
  EXPECT_EQ(Value("(list (getvar \"USERI2\") (getvar \"USERI3\") (getvar \"CLAYER\"))"), "(7 9 \"CMDLAYER\")");
  EXPECT_EQ(Value("(cdr (assoc 62 (tblsearch \"LAYER\" \"CMDLAYER\")))"), "2");

  // The same commands fed one argument per call.
  const char* const grouped[] = {
      "(command \"CIRCLE\" '(0 0) 5 \"LINE\" '(0 0) '(1 0) \"\" \"ZOOM\" \"W\" '(0 0) '(9 9))",
      "(command \"-LAYER\" \"S\" \"0\" \"\")",
  };
  const char* const single[] = {
      "(foreach a (list \"CIRCLE\" '(0 0) 5 \"LINE\" '(0 0) '(1 0) \"\" \"ZOOM\" \"W\" '(0 0) '(9 9))"
      " (command a))",
      "(command \"-LAYER\") (command \"S\") (command \"0\") (command \"\")",
  };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Output(single[i]), Output(grouped[i])) << single[i];
  EXPECT_EQ(Value("(getvar \"CMDACTIVE\")"), "0");
}

// CMDECHO 0 hides the trace, a command keeping what it started with; the
// host's --echo shows it whatever the program sets.
TEST_F(Drawing, CommandEchoFollowsCmdecho) {
  EXPECT_EQ(Output("(setvar \"CMDECHO\" 0) (command \"LINE\" '(0 0) '(1 1) \"\" \"ZOOM\" \"E\")"), "");
  EXPECT_EQ(Output("(command \"CIRCLE\" '(0 0)) (setvar \"CMDECHO\" 1) (command 2 \"REGEN\")"),
            "REGEN\n");
  EXPECT_EQ(Output("(command \"CMDECHO\" 0 \"REDRAW\")"), "CMDECHO 0\n");
  CommandEchoForced = 1;
  EXPECT_EQ(Output("(command \"REDRAW\")"), "REDRAW\n");
  CommandEchoForced = 0;
  EXPECT_EQ(Output("(setvar \"CMDECHO\" 1) (command \"REDRAW\")"), "REDRAW\n");
}

TEST_F(Drawing, CommandsChangeTheDrawing) {
  Value(kStrip);
  Value("(command \"-LAYER\" \"M\" \"MADE\" \"\")");
  const Case cases[] = {
      {"(command \"LINE\" '(0 0) '(3 4) \"\") (strip (entget (entlast)))",
       "((0 . \"LINE\") (8 . \"MADE\") (10 0.0 0.0 0.0) (11 3.0 4.0 0.0))"},
      {"(command \"CIRCLE\" \"1,1\" \"4,5\") (strip (entget (entlast)))",
       "((0 . \"CIRCLE\") (8 . \"MADE\") (10 1.0 1.0 0.0) (40 . 5.0))"},
      {"(command \"LINE\" '(0 0) '(1 0) '(1 1) \"C\") (sslength (ssget \"X\" '((0 . \"LINE\") (8 . \"MADE\"))))", "4"},
      {"(command \"ERASE\" (entlast) \"\") (sslength (ssget \"X\" '((0 . \"LINE\") (8 . \"MADE\"))))", "3"},
      {"(command \"PLINE\" '(0 0) '(2 0) '(2 2) \"C\") (setq p (entlast))"
       " (list (cdr (assoc 0 (entget p))) (cdr (assoc 70 (entget p)))"
       " (cdr (assoc 10 (entget (entnext (entnext (entnext p)))))))",
       "(\"POLYLINE\" 1 (2.0 2.0 0.0))"},
      {"(command \"POINT\" '(7 7)) (cdr (assoc 10 (entget (entlast))))", "(7.0 7.0 0.0)"},
      {"(command \"-LAYER\" \"F\" \"MADE\" \"\") (cdr (assoc 70 (tblsearch \"LAYER\" \"MADE\")))", "0"},  // current
      {"(command \"-LAYER\" \"S\" \"0\" \"OFF\" \"MADE\" \"\") (cdr (assoc 62 (tblsearch \"LAYER\" \"MADE\")))", "-7"},
      {"(command \"-LAYER\" \"F\" \"MADE\" \"ON\" \"MADE\" \"\") (tblsearch \"LAYER\" \"MADE\")",
       "((0 . \"LAYER\") (2 . \"MADE\") (70 . 1) (62 . 7) (6 . \"CONTINUOUS\"))"},
      {"(command \"LINETYPE\" \"_L\" \"CMDDASHED\" \"acad\" \"\") (cdr (assoc 2 (tblsearch \"LTYPE\" \"CMDDASHED\")))",
       "\"CMDDASHED\""},
      {"(command \"STYLE\" \"CMDSTYLE\" \"romans\" 0 1 0 \"N\" \"N\" \"N\") (getvar \"TEXTSTYLE\")", "\"CMDSTYLE\""},
      {"(setvar \"TEXTSTYLE\" \"STANDARD\")", "\"STANDARD\""},
      {"(command \"BLOCK\" \"CMDBLOCK\" '(0 0) (entlast) \"\")"
       " (strip (entget (cdr (assoc -2 (tblsearch \"BLOCK\" \"CMDBLOCK\")))))",
       "((0 . \"POINT\") (8 . \"MADE\") (10 7.0 7.0 0.0))"},
      {"(command \"-INSERT\" \"CMDBLOCK\" '(2 3) 2 \"\" 90) (strip (entget (entlast)))",
       "((0 . \"INSERT\") (8 . \"0\") (2 . \"CMDBLOCK\") (10 2.0 3.0 0.0) (41 . 2.0) (42 . 2.0)"
       " (43 . 2.0) (50 . 1.5708) (70 . 0) (71 . 0) (44 . 0.0) (45 . 0.0))"},
      {"(command \"ARC\" '(0 0) '(1 1) '(2 0)) (strip (entget (entlast)))",  // counterclockwise from 50 to 51
       "((0 . \"ARC\") (8 . \"0\") (10 1.0 0.0 0.0) (40 . 1.0) (50 . 0.0) (51 . 3.14159))"},
  };
  ExpectEach(Value, cases);
  // a frozen layer cannot become the current one
  EXPECT_EQ(Transcript("(setvar \"CLAYER\" \"MADE\")"),
            "; error: AutoCAD variable setting rejected: \"CLAYER\" \"MADE\"\n");
}

TEST_F(Drawing, AnswersFromStandardInput) {
  Value("(entmake '((0 . \"LINE\") (8 . \"ASK\") (10 100 100) (11 110 100)))"
        " (setq l1 (entlast) h1 (cdr (assoc 5 (entget l1))))"
        " (entmake '((0 . \"CIRCLE\") (8 . \"ASK\") (10 100 110) (40 . 1))) (setq c1 (entlast))");
  // ssget without a mode: points, windows, handles, L, R; an empty line ends
  EXPECT_EQ(WithInput("105,100\n\n", "(sslength (ssget))"), "1");
  EXPECT_EQ(WithInput("W 90,90 120,120\nR\nL\n\n", "(setq s (ssget)) (list (sslength s) (eq (ssname s 0) l1))"),
            "(1 T)");
  EXPECT_EQ(WithInput("#" + Value("h1").substr(1, Value("h1").size() - 2) + "\nnonsense\n\n",
                      "(eq (ssname (ssget) 0) l1)"),
            "T");
  EXPECT_EQ(WithInput("C 99,109 101,111\n\n", "(ssget '((0 . \"LINE\")))"), "nil");
  EXPECT_EQ(WithInput("", "(ssget)"), "; error: Function cancelled\n");
  // entsel: the entity and the point picked
  EXPECT_EQ(WithInput("101,110\n", "(setq e (entsel \"\\nPick: \")) (list (eq (car e) c1) (cadr e))"),
            "(T (101.0 110.0 0.0))");
  EXPECT_EQ(WithInput("500,500\n", "(entsel)"), "nil");
  EXPECT_EQ(WithInput("L\n", "(eq (car (nentsel)) c1)"), "T");
  EXPECT_EQ(Value("(eq (car (nentselp '(110 100))) l1)"), "T");
  // pause takes the command's answer from the input, shown on its line
  EXPECT_EQ(WithInput("3,4\n", "(command \"LINE\" '(0 0) pause \"\") (cdr (assoc 11 (entget (entlast))))"),
            "LINE 0,0  \"\"\n(3.0 4.0 0.0)");  // the input's echo fills the gap
}

TEST_F(Drawing, BadInputIsAnAutoLispError) {
  const Case cases[] = {
      {"(getvar)", "; error: too few arguments\n"},
      {"(getvar 1)", "; error: bad argument type: stringp 1\n"},
      {"(setvar \"A\" 1 2)", "; error: too many arguments\n"},
      {"(entget \"x\")", "; error: bad argument type: lentityp \"x\"\n"},
      {"(entmake 5)", "; error: bad argument type: listp 5\n"},
      {"(entmake '((0 . \"LINE\") (10 . 1) (11 1 1)))", "; error: bad DXF group: (10 . 1)\n"},
      {"(entmake '((0 . \"LINE\") (10 0 0) (11 \"a\" 1)))", "; error: bad DXF group: (11 \"a\" 1)\n"},
      {"(entmake '((0 . \"TEXT\") (1 . 5) (10 0 0) (40 . 1)))", "; error: bad DXF group: (1 . 5)\n"},
      {"(entdel nil)", "; error: bad argument type: lentityp nil\n"},
      {"(ssname nil 0)", "; error: bad argument type: lselsetp nil\n"},
      {"(ssname (ssadd) \"0\")", "; error: bad argument type: fixnump: \"0\"\n"},
      {"(ssadd 1)", "; error: bad argument type: lentityp 1\n"},
      {"(ssget \"Z\")", "; error: bad ssget mode string\n"},
      {"(ssget \"W\" '(0 0))", "; error: bad point argument\n"},
      {"(ssget \"W\" '(0 0) \"1,1\")", "; error: bad point argument\n"},
      {"(sslength)", "; error: too few arguments\n"},
      {"(tblsearch \"LAYER\")", "; error: too few arguments\n"},
      {"(tblsearch 'layer \"0\")", "; error: bad argument type: stringp LAYER\n"},
      {"(tblnext \"LAYER\" T nil)", "; error: too many arguments\n"},
      {"(handent 42)", "; error: bad argument type: stringp 42\n"},
      {"(regapp nil)", "; error: bad argument type: stringp nil\n"},
      {"(snvalid \"a\" \"b\")", "; error: bad argument type: fixnump: \"b\"\n"},
      {"(xdroom 1)", "; error: bad argument type: lentityp 1\n"},
      {"(getcname 1)", "; error: bad argument type: stringp 1\n"},
      {"(osnap '(0 0) 1)", "; error: bad argument type: stringp 1\n"},
      {"(osnap 1 \"end\")", "; error: bad argument type: 2D/3D point: 1\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST_F(Drawing, Getcname) {
  const Case cases[] = {
      {"(getcname \"zoom\")", "\"_ZOOM\""}, {"(getcname \"_ZOOM\")", "\"ZOOM\""},
      {"(getcname \"-layer\")", "\"_-LAYER\""}, {"(getcname \"nosuchcommand\")", "nil"},
  };
  ExpectEach(Value, cases);
}

// ERRNO holds the code of the last failing function, and setvar cannot set it.
TEST_F(Drawing, ErrnoTellsWhyAFunctionFailed) {
  const Case cases[] = {
      {"(handent \"ZZZZ\") (getvar \"ERRNO\")", "13"},
      {"(entmake '((0 . \"NOSUCHTYPE\"))) (getvar \"ERRNO\")", "36"},
      {"(entmake '((0 . \"LINE\") (8 . \"ERRNO\"))) (getvar \"ERRNO\")", "47"},
      {"(entmake '((0 . \"LINE\") (8 . \"ERRNO\") (10 0 0) (11 1 1)))"
       " (entmod (subst '(0 . \"ARC\") '(0 . \"LINE\") (entget (entlast)))) (getvar \"ERRNO\")",
       "24"},
      {"(setq dead (entlast)) (setq deadlist (entget dead)) (entdel dead) (entmod deadlist) (getvar \"ERRNO\")",
       "31"},
  };
  ExpectEach(Value, cases);
  EXPECT_EQ(WithInput("\n", "(entsel) (getvar \"ERRNO\")"), "52");
  EXPECT_EQ(WithInput("900,900\n", "(entsel) (getvar \"ERRNO\")"), "7");
  EXPECT_EQ(Transcript("(setvar \"ERRNO\" 5)"), "; error: AutoCAD variable setting rejected: \"ERRNO\" 5\n");
  EXPECT_EQ(Value("(getvar \"ERRNO\")"), "20");
  EXPECT_EQ(Transcript("(setvar \"AUNITS\" 9)"), "; error: AutoCAD variable setting rejected: \"AUNITS\" 9\n");
  EXPECT_EQ(Value("(getvar \"ERRNO\")"), "22");
}

// vl-cmdf sends arguments already evaluated and gives T; command-s runs
// its command on a command line of its own, which must end it.
TEST_F(Drawing, VlCmdfAndCommandS) {
  EXPECT_EQ(Transcript("(vl-cmdf \"LINE\" '(0 0) '(2 0) \"\")"), "LINE 0,0 2,0 \"\"\nT");
  EXPECT_EQ(Transcript("(command-s \"CIRCLE\" '(5 4) \"D\" 2.75)"), "CIRCLE 5,4 D 2.75\nnil");
  EXPECT_EQ(Value("(cdr (assoc 40 (entget (entlast))))"), "1.375");
  // a command already running goes on after command-s
  EXPECT_EQ(Output("(command \"LINE\" '(0 0)) (command-s \"CIRCLE\" '(1 1) 1) (command '(3 0) \"\")"),
            "LINE 0,0CIRCLE 1,1 1\n 3,0 \"\"\n");
  EXPECT_EQ(Transcript("(command-s \"LINE\" '(0 0) '(1 0))"), "LINE 0,0 1,0 *Cancel*\n; error: Function cancelled\n");
  EXPECT_EQ(Transcript("(command-s \"LINE\" pause)"), "LINE *Cancel*\n; error: Function cancelled\n");
  EXPECT_EQ(Value("(getvar \"CMDACTIVE\")"), "0");
}

// The interpreter sends command's arguments as it evaluates them, as the
// compiled form does; vl-cmdf evaluates them all first.
TEST_F(Drawing, CommandSendsEachArgumentAsItComes) {
  EXPECT_EQ(Output("(command \"LINE\" (progn (princ \"<ask>\") '(0 0)) '(1 0) \"\")"),
            "LINE<ask> 0,0 1,0 \"\"\n");
  EXPECT_EQ(Output("(vl-cmdf \"LINE\" (progn (princ \"<ask>\") '(0 0)) '(1 0) \"\")"),
            "<ask>LINE 0,0 1,0 \"\"\n");
  EXPECT_EQ(Output("(command \"LINE\" '(0 0) (car nil) (/ 1 0) '(1 0))"),
            "LINE 0,0; error: divide by zero\n");
  Output("(command)");
}

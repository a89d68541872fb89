// Dynamic binding: locals shadow, callees see their callers' locals, and
// every binding is given back, also when an error ends the command.
#include <gtest/gtest.h>

#include "lisp_test.h"

extern "C" void RegisterCompiledFixture(void);

static void StartFixture() {
  static bool done = false;
  StartRuntime();
  if (!done) RegisterCompiledFixture();
  done = true;
}

TEST(Binding, InterpretedCalleeSeesTheCallersLocal) {
  EXPECT_EQ(Value("(setq bx 1) (defun bg () bx) (defun bf (bx) (bg)) (bf 2)"), "2");
  EXPECT_EQ(Value("bx"), "1");
  EXPECT_EQ(Value("(defun bl (/ bx) (setq bx 5) (bg)) (bl)"), "5");
  EXPECT_EQ(Value("bx"), "1");
}

TEST(Binding, LocalsComeBackAfterAnErrorAndStarErrorSeesThem) {
  EXPECT_EQ(Transcript("(setq by 'outer) (defun bh (by) (car by)) (bh 7)"),
            "; error: bad argument type: consp 7\n");
  EXPECT_EQ(Value("by"), "OUTER");
  // *error* runs where the error happened: the local is still bound.
  EXPECT_EQ(Value("(defun *error* (msg) (setq seen (list by msg))) (bh 8) seen"),
            "(8 \"bad argument type: consp 8\")");
  EXPECT_EQ(Value("(setq *error* nil) by"), "OUTER");
}

TEST(Binding, CompiledLocalsShadowAndRestore) {
  StartFixture();
  EXPECT_EQ(Value("(setq x 'global) (fix-caller 42)"), "42");
  EXPECT_EQ(Value("x"), "GLOBAL");
  // An interpreted caller's local is seen by a compiled callee too.
  EXPECT_EQ(Value("(defun bi (x) (fix-callee)) (bi \"seen\")"), "\"seen\"");
  EXPECT_EQ(Value("x"), "GLOBAL");
}

TEST(Binding, InsLocalAndDelLocalNeedNotNest) {
  StartRuntime();
  int a = InsGlobal(AtomList, "bn-a", MakeNumber(1));
  int b = InsGlobal(AtomList, "bn-b", MakeNumber(2));
  EXPECT_EQ(InsLocal(AtomList, "BN-A", MakeNumber(10)), a);  // case does not matter
  InsLocal(AtomList, "bn-b", MakeNumber(20));
  InsLocal(AtomList, "bn-a", MakeNumber(100));
  EXPECT_EQ(IntValue(GetLocal(AtomList, a)), 100);
  DelLocal(AtomList, a);  // generated code deletes in declaration order
  DelLocal(AtomList, b);
  EXPECT_EQ(IntValue(GetLocal(AtomList, a)), 10);
  EXPECT_EQ(IntValue(GetLocal(AtomList, b)), 2);
  DelLocal(AtomList, a);
  EXPECT_EQ(IntValue(GetLocal(AtomList, a)), 1);
}

TEST(Binding, AnErrorInsideACompiledForeachLeavesNoStrayBinding) {
  StartFixture();
  EXPECT_EQ(Transcript("(setq i 'before) (fix-foreach '((1) 2))"),
            "; error: bad argument type: consp 2\n");
  EXPECT_EQ(Value("i"), "BEFORE");
  EXPECT_EQ(Value("(fix-foreach '((1) (2 3)))"), "2");
  EXPECT_EQ(Value("i"), "BEFORE");
}

TEST(Binding, MarkersStandForTheBuiltIn) {
  StartRuntime();
  int car = InsLocal(AtomList, "car", QVRSubr);
  EXPECT_EQ(Value("(car '(1 2))"), "1");  // a local named car is still car
  DelLocal(AtomList, car);
  InsGlobal(AtomList, "car", QVRSubr);
  EXPECT_EQ(Value("(car '(3))"), "3");
  int defined = InsGlobal(AtomList, "bn-user", MakeNumber(7));
  InsGlobal(AtomList, "bn-user", NULL);  // NULL never clears a value
  EXPECT_EQ(IntValue(GetLocal(AtomList, defined)), 7);
}

TEST(Binding, BindingsOfTheStartOutliveErrors) {
  StartRuntime();
  // initApp of a program compiled with /l1 binds its own symbols with InsLocal.
  int own = InsLocal(AtomList, "bn-own", NULL);
  ResetError();  // the host: after initApp
  EXPECT_EQ(Value("(setq bn-own 'kept) (car 1) bn-own"), "KEPT");
  DelLocal(AtomList, own);
}

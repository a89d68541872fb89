// The interpreter: special forms, function values, apply and mapcar, and
// the calls of generated code (apply mode, function values, LSP_Invoke).
#include <gtest/gtest.h>

#include "lisp_test.h"

extern "C" void RegisterCompiledFixture(void);

struct Case {
  const char* source;
  const char* result;
};

TEST(Eval, SpecialForms) {
  const Case cases[] = {
      {"(quote (a b))", "(A B)"},
      {"(setq ea 1 eb (+ ea 1))", "2"},
      {"(if (= eb 2) 'yes 'no)", "YES"},
      {"(if nil 'yes)", "nil"},
      {"(cond ((= 1 2) 'a) ((= 1 1) 'b 'c))", "C"},
      {"(cond ((member 2 '(1 2 3))))", "(2 3)"},  // a clause without a body
      {"(cond (nil 1))", "nil"},
      {"(and 1 2)", "T"},
      {"(and 1 nil 2)", "nil"},
      {"(and)", "T"},
      {"(or nil 5)", "T"},
      {"(or)", "nil"},
      {"(progn 1 2 3)", "3"},
      {"(setq en 0) (while (< en 5) (setq en (1+ en)))", "5"},
      {"(while nil 1)", "nil"},
      {"(setq es 0) (repeat 4 (setq es (+ es 2)))", "8"},
      {"(repeat 0 1)", "nil"},
      {"(setq et 0) (foreach ev '(1 2 3) (setq et (+ et ev)))", "6"},
      {"ev", "nil"},  // the loop variable was local to the loop
      {"(lambda (x) (* x x))", "(LAMBDA (X) (* X X))"},
      {"((lambda (x y) (+ x y)) 1 2)", "3"},
      {"(defun esq (x) (* x x))", "ESQ"},
      {"esq", "((X) (* X X))"},
      {"(esq 7)", "49"},
      {"(defun enone () 'done) (enone)", "DONE"},
      {"(defun eloc (a / b) (setq b (* a 10)) b) (eloc 4)", "40"},
      {"(defun efact (n) (if (< n 2) 1 (* n (efact (1- n))))) (efact 10)", "3628800"},
      {"(eval '(+ 1 2))", "3"},
      {"(eval 'ea)", "1"},
      {"(eval 5)", "5"},
      {"(set 'ez 9) ez", "9"},
      {"(set (read \"ew\") \"v\") ew", "\"v\""},
      {"(boundp 'ez)", "T"},
      {"(boundp 'never-set-at-all)", "nil"},
      {"(type 1)", "INT"}, {"(type 1.5)", "REAL"}, {"(type \"s\")", "STR"},
      {"(type 'a)", "SYM"}, {"(type '(1))", "LIST"}, {"(type nil)", "nil"},
      {"(type +)", "SUBR"}, {"(type esq)", "LIST"},
  };
  ExpectEach(Value, cases);
}

TEST(Eval, ApplyAndMapcarWithBuiltInsAndLambdas) {
  const Case cases[] = {
      {"(apply '+ '(1 2 3))", "6"},
      {"(apply 'max2 '(1 2))", ""},  // no function: an error
      {"(apply '(lambda (x y) (- x y)) '(10 3))", "7"},
      {"(apply 'strcat '(\"a\" \"b\"))", "\"ab\""},
      {"(apply 'and '(1 nil))", "nil"},
      {"(apply 'list nil)", "nil"},
      {"(mapcar '1+ '(1 2 3))", "(2 3 4)"},
      {"(mapcar '+ '(1 2 3) '(10 20))", "(11 22)"},  // the shortest list ends it
      {"(mapcar '(lambda (x) (* x x)) '(1 2 3))", "(1 4 9)"},
      {"(defun esq2 (x) (* x x)) (mapcar 'esq2 '(2 3))", "(4 9)"},
      {"(mapcar 'and '(1 nil) '(2 3))", "(T nil)"},
      {"(mapcar 'car '((a b) (c d)))", "(A C)"},
      {"(mapcar '1+ nil)", "nil"},
      {"(setq ef (lambda (x) (list x))) (mapcar ef '(1 2))", "((1) (2))"},
      {"(mapcar (function 1+) '(1))", ""},  // function is not AutoLISP's
  };
  ExpectEach(Value, cases);
}

TEST(Eval, FaultsAreAutoLispErrors) {
  const Case cases[] = {
      {"(undefined-function 1)", "; error: no function definition: UNDEFINED-FUNCTION\n"},
      {"(1 2)", "; error: bad function: 1\n"},
      {"(\"s\")", "; error: bad function: \"s\"\n"},
      {"(defun e2 (a b) a) (e2 1)", "; error: too few arguments\n"},
      {"(e2 1 2 3)", "; error: too many arguments\n"},
      {"(if)", "; error: too few arguments\n"},
      {"(setq)", "; error: too few arguments\n"},
      {"(setq 1 2)", "; error: bad argument type: symbolp 1\n"},
      {"(setq ea)", "; error: too few arguments\n"},
      {"(repeat 1.5 1)", "; error: bad argument type: fixnump: 1.5\n"},
      {"(foreach x 5 x)", "; error: bad argument type: listp 5\n"},
      {"(mapcar '1+ 5)", "; error: bad argument type: listp 5\n"},
      {"(apply '+ 1)", "; error: bad argument type: listp 1\n"},
      {"(apply 5 '(1))", "; error: bad function: 5\n"},
      {"(exit)", "; error: quit / exit abort\n"},
      {"(quit)", "; error: quit / exit abort\n"},
      {"(eval '(car 1))", "; error: bad argument type: consp 1\n"},
      {"((lambda (1) 1) 2)", "; error: bad formal argument list\n"},
  };
  ExpectEach(Transcript, cases);
}

TEST(Eval, AnErrorIsReportedOnceAndToStarError) {
  EXPECT_EQ(Transcript("(defun *error* (m) (princ (strcat \"[\" m \"]\"))) (+ 1 (car 2) (car 3))"),
            "[bad argument type: consp 2]");
  // An error inside *error* itself is printed, not handed back to it.
  EXPECT_EQ(Transcript("(defun *error* (m) (car m)) (car 1)"),
            "; error: bad argument type: consp \"bad argument type: consp 1\"\n");
  EXPECT_EQ(Transcript("(setq *error* nil) (car 1)"), "; error: bad argument type: consp 1\n");
}

// What the host's Ctrl-C handler does, as a built-in: the break is taken
// at the next check, as AutoLISP's cancel, while the locals are bound.
static SymExp RaiseBreak(int, SymExp*) {
  QvrRequestBreak();
  return NULL;
}

TEST(Eval, AUserBreakIsTheCancelErrorOfTheNextCheck) {
  StartRuntime();
  PutSymbol(AtomList, const_cast<char*>("test-break"), MakeSubr("test-break", RaiseBreak, 0));
  EXPECT_EQ(Transcript("(defun *error* (m) (princ (strcat m \", z=\" (itoa z))))"
                       " (defun brk (/ z) (setq z 7) (test-break) (setq z 8)) (setq z 1) (brk)"),
            "Function cancelled, z=7");
  EXPECT_EQ(Value("(setq *error* nil) z"), "1");
  EXPECT_EQ(Transcript("(progn (test-break) (setq z 2))"), "; error: Function cancelled\n");
  EXPECT_EQ(Value("z"), "1");
  EXPECT_EQ(QvrBreakPending, 0);
}

TEST(Eval, DeepRecursionEndsInAnErrorNotACrash) {
  EXPECT_EQ(Transcript("(defun edeep (n) (+ 1 (edeep (1+ n)))) (edeep 0)"), "; error: stack overflow\n");
  EXPECT_EQ(Value("(defun ecount (n) (if (> n 0) (+ 1 (ecount (1- n))) 0)) (ecount 1000)"), "1000");
  StartRuntime();
  RegisterCompiledFixture();
  EXPECT_EQ(Transcript("(fix-recurse 0)"), "; error: stack overflow\n");
  EXPECT_EQ(Value("(ecount 10)"), "10");  // the next command runs
  // *error* is told, though the limit is reached: it has room of its own.
  EXPECT_EQ(Transcript("(defun *error* (m) (princ (strcat \"stopped: \" m))) (fix-recurse 0)"),
            "stopped: stack overflow");
  EXPECT_EQ(Transcript("(edeep 0)"), "stopped: stack overflow");
  EXPECT_EQ(Value("(setq *error* nil)"), "nil");
}

TEST(Eval, GeneratedCallsOfFunctionValues) {
  StartRuntime();
  RegisterCompiledFixture();
  // Apply mode: (f . values) where f is a symbol, a lambda list or a special form.
  EXPECT_EQ(Value("(fix-apply '+ '(1 2))"), "3");
  EXPECT_EQ(Value("(fix-apply '(lambda (a) (* a 3)) '(5))"), "15");
  EXPECT_EQ(Value("(fix-apply 'fix-caller '(ok))"), "OK");
  EXPECT_EQ(Value("(fix-apply 'or '(nil 1))"), "T");
  EXPECT_EQ(Transcript("(fix-apply 'no-such-fn '(1))"), "; error: no function definition: NO-SUCH-FN\n");
  EXPECT_EQ(Transcript("(fix-caller)"), "; error: too few arguments\n");
  EXPECT_EQ(Transcript("(fix-caller 1 2)"), "; error: too many arguments\n");
  EXPECT_EQ(Value("(type fix-caller)"), "EXSUBR");
  // A compiled mapcar handed an atom walks it as a one-element list.
  EXPECT_EQ(Value("(fix-mapcar '(1 2))"), "(2 3)");
  EXPECT_EQ(Value("(fix-mapcar 4)"), "(5)");
}

TEST(Eval, EntryPointsOfGeneratedCode) {
  StartRuntime();
  SymExp one = MakeNumber(1), two = MakeNumber(2);
  EXPECT_STREQ(PrintString(LSP_List(one, DOTTED, two, EndArgList), 1), "(1 . 2)");
  EXPECT_STREQ(PrintString(LSP_List(one, nullptr, two, EndArgList), 1), "(1 nil 2)");
  EXPECT_STREQ(PrintString(LSP_List(EndArgList), 1), "nil");
  EXPECT_STREQ(PrintString(LSP_Cons(one, EndArgList), 1), "(1)");
  EXPECT_STREQ(PrintString(LSP_Plus(one, two, EndArgList), 1), "3");
  SymExp form = LSP_List(MakeSymbol("+"), one, two, EndArgList);
  EXPECT_STREQ(PrintString(LSP_Eval(form, EndArgList), 1), "3");
  EXPECT_STREQ(PrintString(LSP_Eval(form, nullptr), 1), "3");
  EXPECT_STREQ(PrintString(LSP_Invoke(const_cast<char*>("max-of-nothing"), EndArgList), 1), "nil");
  EXPECT_TRUE(ERROR);
  ResetError();
  // With an error pending, built-ins do nothing; cons still gives a pair.
  LispError("test");
  EXPECT_EQ(LSP_Plus(one, two, EndArgList), nullptr);
  EXPECT_NE(LSP_Cons(one, EndArgList), nullptr);
  ResetError();
}

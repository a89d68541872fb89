// Generated statement text of expressions, calls and quoted data, compared
// whole. Statements are compiled at depth 1 and indent 1, as a function body.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "codegen/builtins.h"
#include "codegen/definitions.h"
#include "codegen/expr.h"
#include "codegen/userfunctions.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "reader/reader.h"
#include "support/qvr_process.h"
#include "support/snippet.h"

namespace {

// A line begun by EmitNewLine at the given indent.
std::string L(int indent, const std::string& text) {
  std::string s = "\n";
  s.append(indent / 2, '\t');
  if (indent % 2) s += "    ";
  return s + text;
}

const std::string Check = "ERRORCHECK; // Check for error, CTRL-C";
const std::string EC = L(1, Check);                        // explicit check of a statement
const std::string Periodic = "\n\t" + Check;               // periodic check, before a line
const std::string QuoteComment = L(1, "// ");              // what /b writes before quoted data

std::string Identifiers(const NameList& list) {
  std::string s;
  for (const NameNode& n : list.nodes) s += n.identifier + "/" + std::to_string(n.flag) + " ";
  return s;
}

// Screen output less the reader's "Reading file" lines.
std::string WithoutReading(std::string s) {
  const std::string line = "Reading file <snippet>.\n";
  for (size_t p; (p = s.find(line)) != std::string::npos;) s.erase(p, line.size());
  return s;
}

class CodegenExpr : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCompilerState();
    CompilerSettings.comments = false; // comment lines are tested on their own
    DrainExternals();
  }
  void TearDown() override {
    DrainExternals();
    ResetCompilerState();
  }
  static std::string DrainExternals() {
    int count = 0;
    ::testing::internal::CaptureStdout();
    ReportExternals(&count);
    return ::testing::internal::GetCapturedStdout();
  }
  // Compiles text in a fresh function; result and high-water mark kept.
  std::string Compile(const std::string& text, int target) {
    fn = SnippetFunction();
    ErrorCheckLines = 0; // no periodic check within the few lines of one case
    return CompileSnippet(text, target, &fn, &result);
  }
  // A top-level form of the run's sources, as the first reading under /f sees it.
  static void Define(const std::string& text) { NoteDefinitions(ReadSnippet(text)); }
  SnippetFunction fn;
  int result = 0;
};

TEST_F(CodegenExpr, IndirectCallOfAUserFunction) {
  EXPECT_EQ(Compile("(foo a b)", NoValue),
            EC +
            L(1, "stack [0] = GetLocal (AtomList, A);") +
            L(1, "stack [1] = GetLocal (AtomList, B);") +
            L(1, "stack [2] = GetLocal (AtomList, Foo);") +
            L(1, "if (stack [2]) {") +
            L(2, "if (IsFunction (stack [2])) {") +
            L(3, "SymExp (*f)() = GetFunction (stack [2]);") +
            L(3, "/* side effect */ f (stack [0], stack [1], EndArgList);") +
            L(2, "} else {") +
            L(3, "stack [2] = LSP_List (stack [2], stack [0], stack [1], EndArgList);") +
            L(3, "LSP_Eval (stack [2], NULL);") +
            L(2, "}") +
            L(1, "} else") +
            L(2, "LSP_Invoke (AtomList [Foo].Name, stack [0], stack [1], EndArgList);"));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn.stackHigh, 2);
  EXPECT_EQ(ErrorCheckLevel, 0);
  EXPECT_EQ(ErrorCheckLines, 4); // the lines inside the if/else are not counted
  EXPECT_EQ(Identifiers(fn.refs), "Foo/1 A/1 B/1 ");
  EXPECT_EQ(Identifiers(ModuleGlobals), "Foo/1 A/1 B/1 ");
  EXPECT_EQ(DrainExternals(), "\nThe following function(s) are considered external:\nfoo");
}

TEST_F(CodegenExpr, IndirectCallWithAValueAndOfAnOwnName) {
  LookupName(&fn.own, "Foo", "foo", true, 1);
  SnippetFunction withOwn = fn;
  EXPECT_EQ(CompileSnippet("(foo)", NewSlot, &withOwn, &result),
            EC +
            L(1, "stack [0] = GetLocal (AtomList, Foo);") +
            L(1, "if (stack [0]) {") +
            L(2, "if (IsFunction (stack [0])) {") +
            L(3, "SymExp (*f)() = GetFunction (stack [0]);") +
            L(3, "stack [1] = f (EndArgList);") +
            L(2, "} else {") +
            L(3, "stack [0] = LSP_List (stack [0], EndArgList);") +
            L(3, "stack [1] = LSP_Eval (stack [0], NULL);") +
            L(2, "}") +
            L(1, "} else") +
            L(2, "stack [1] = LSP_Invoke (AtomList [Foo].Name, EndArgList);"));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(withOwn.stackHigh, 1);
  EXPECT_TRUE(withOwn.refs.nodes.empty()); // an argument of the function is no global
  EXPECT_TRUE(ModuleGlobals.nodes.empty());
}

TEST_F(CodegenExpr, BuiltinCalls) {
  const struct {
    const char* text;
    int target;
    std::string expected;
    int result, high;
  } cases[] = {
      {"(cons a b)", NewSlot,
       EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
           L(1, "stack [1] = GetLocal (AtomList, B);") +
           L(1, "stack [0] = LSP_Cons (stack [0], stack [1], EndArgList);"),
       0, 2},
      {"(cons a b)", NoValue,
       EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
           L(1, "stack [1] = GetLocal (AtomList, B);") +
           L(1, "LSP_Cons (stack [0], stack [1], EndArgList);"),
       NoValue, 2},
      {"(cons a b)", 5,
       EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
           L(1, "stack [1] = GetLocal (AtomList, B);") +
           L(1, "stack [5] = LSP_Cons (stack [0], stack [1], EndArgList);"),
       5, 2},
      // The callee slot is taken even though nothing is written into it.
      {"(terpri)", NewSlot, EC + L(1, "stack [1] = LSP_Terpri (EndArgList);"), 1, 1},
      {"(terpri)", NoValue, EC + L(1, "LSP_Terpri (EndArgList);"), NoValue, 0},
      {"(* 2 (1+ x))", NewSlot,
       EC + L(1, "stack [0] = MakeNumber (2);") + L(1, "stack [1] = GetLocal (AtomList, X);") +
           L(1, "stack [1] = LSP_OnePlus (stack [1], EndArgList);") +
           L(1, "stack [0] = LSP_Times (stack [0], stack [1], EndArgList);"),
       0, 2},
      // NULL stands for the nil of a quoted empty list.
      {"(cons (quote ()) a)", NewSlot,
       EC + QuoteComment + "NULL /**/" + L(1, "stack [0] = GetLocal (AtomList, A);") +
           L(1, "stack [0] = LSP_Cons (NULL, stack [0], EndArgList);"),
       0, 1},
      // A release-13 built-in is a user function under /12.
      {"(sssetfirst a)", NoValue,
       EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
           L(1, "stack [1] = GetLocal (AtomList, Sssetfirst);") + L(1, "if (stack [1]) {") +
           L(2, "if (IsFunction (stack [1])) {") +
           L(3, "SymExp (*f)() = GetFunction (stack [1]);") +
           L(3, "/* side effect */ f (stack [0], EndArgList);") + L(2, "} else {") +
           L(3, "stack [1] = LSP_List (stack [1], stack [0], EndArgList);") +
           L(3, "LSP_Eval (stack [1], NULL);") + L(2, "}") + L(1, "} else") +
           L(2, "LSP_Invoke (AtomList [Sssetfirst].Name, stack [0], EndArgList);"),
       NoValue, 1},
  };
  for (const auto& c : cases) {
    ResetCompilerState();
    CompilerSettings.comments = false;
    EXPECT_EQ(Compile(c.text, c.target), c.expected) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_EQ(fn.stackHigh, c.high) << c.text;
  }
}

TEST_F(CodegenExpr, SssetfirstUnderThirteenIsAnOrdinaryCall) {
  CompilerSettings.release = 13;
  EXPECT_EQ(Compile("(sssetfirst a)", NewSlot),
            EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
                L(1, "stack [0] = LSP_Sssetfirst (stack [0], EndArgList);"));
  EXPECT_EQ(result, 0);
}

TEST_F(CodegenExpr, DirectCallsUnderF) {
  CompilerSettings.inlineCalls = true;
  // Each defined once and called with its number of arguments.
  for (const char* d : {"(defun foo (x y / z))", "(defun bar ())", "(defun lambda___x ())",
                        "(defun lambda____7 (x))"})
    Define(d);
  EXPECT_EQ(Compile("(bar)", NoValue), EC + L(1, "userFunc_Bar(EndArgList);"));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(Compile("(foo a (bar))", NewSlot),
            EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
                L(1, "stack[2]=userFunc_Bar(EndArgList);") +
                L(1, "stack[0]=userFunc_Foo(stack [0], stack [2], EndArgList);"));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fn.stackHigh, 2);
  // Direct calls are neither globals nor noted as called functions.
  EXPECT_EQ(Identifiers(ModuleGlobals), "A/1 ");
  EXPECT_EQ(DrainExternals(), "");
  // Built-ins keep their form under /f.
  EXPECT_EQ(Compile("(terpri)", NoValue), EC + L(1, "LSP_Terpri (EndArgList);"));
  // Only the ten characters Lambda____ at the start make a call indirect.
  EXPECT_EQ(Compile("(lambda___x)", NoValue), EC + L(1, "userFunc_Lambda___x(EndArgList);"));
  EXPECT_EQ(Compile("(lambda____7 1)", 3),
            EC + L(1, "stack [0] = MakeNumber (1);") +
                L(1, "stack [1] = GetLocal (AtomList, Lambda____7);") +
                L(1, "if (stack [1]) {") + L(2, "if (IsFunction (stack [1])) {") +
                L(3, "SymExp (*f)() = GetFunction (stack [1]);") +
                L(3, "stack [3] = f (stack [0], EndArgList);") + L(2, "} else {") +
                L(3, "stack [1] = LSP_List (stack [1], stack [0], EndArgList);") +
                L(3, "stack [3] = LSP_Eval (stack [1], NULL);") + L(2, "}") + L(1, "} else") +
                L(2, "stack [3] = LSP_Invoke (AtomList [Lambda____7].Name, stack [0], "
                     "EndArgList);"));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(DrainExternals(), "\nThe following function(s) are considered external:\nlambda____7");
}

// Under /f every call that no single definition of the run fits is written
// exactly as without /f: a name defined twice, a wrong number of arguments,
// a function the run does not define, one that may never be defined.
TEST_F(CodegenExpr, UnderFOtherCallsAreIndirect) {
  for (const char* d : {"(defun twice ())", "(defun twice (x))", "(defun one (x))",
                        "(princ (defun maybe ()))", "(defun c:x () (setq l '(defun later ())))"})
    Define(d);
  for (const char* call : {"(twice)", "(twice 1)", "(one)", "(one 1 2)", "(elsewhere 1)",
                           "(maybe)", "(later)"}) {
    CompilerSettings.inlineCalls = false;
    const std::string indirect = Compile(call, NewSlot);
    CompilerSettings.inlineCalls = true;
    EXPECT_EQ(Compile(call, NewSlot), indirect) << call;
  }
  EXPECT_EQ(Compile("(one 1)", NoValue),
            EC + L(1, "stack [0] = MakeNumber (1);") + L(1, "userFunc_One(stack [0], EndArgList);"));
}

TEST_F(CodegenExpr, NilAndAtomsWithEachTarget) {
  const struct {
    const char* text;
    int target;
    std::string expected;
    int result;
  } cases[] = {
      {"nil", NoValue, "", NoValue},
      {"nil", 3, L(1, "stack [3] = NULL;"), 3},
      {"nil", NewSlot, L(1, "stack [0] = NULL;"), 0},
      {"x", NoValue, "", NoValue},
      {"x", NewSlot, L(1, "stack [0] = GetLocal (AtomList, X);"), 0},
      {"c:foo", 2, L(1, "stack [2] = GetLocal (AtomList, CCOLfoo);"), 2},
      {"42", NoValue, "", NoValue},
      {"-7", NewSlot, L(1, "stack [0] = MakeNumber (-7);"), 0},
      {"1.50", 1, L(1, "stack [1] = MakeReal (1.50);"), 1},
      {"1.5E3", NewSlot, L(1, "stack [0] = MakeReal (1.5e3);"), 0},
      {"1d2", NewSlot, L(1, "stack [0] = MakeReal (1e2);"), 0}, // d is no C exponent
      {"-2.5D-3", NewSlot, L(1, "stack [0] = MakeReal (-2.5e-3);"), 0},
      {"\"hi\"", NoValue, "", NoValue},
      {"\"a\\\"b\\\\\"", NewSlot, L(1, "stack [0] = MakeString (\"a\\\"b\\\\\");"), 0},
  };
  for (const auto& c : cases) {
    ResetCompilerState();
    CompilerSettings.comments = false;
    EXPECT_EQ(Compile(c.text, c.target), c.expected) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
  // Only a symbol that is read becomes a global.
  ResetCompilerState();
  Compile("x", NoValue);
  EXPECT_TRUE(ModuleGlobals.nodes.empty());
  Compile("x", NewSlot);
  Compile("x", NewSlot);
  EXPECT_EQ(Identifiers(ModuleGlobals), "X/1 ");
}

TEST_F(CodegenExpr, QuotedData) {
  const struct {
    const char* text;
    int target;
    std::string expected;
    int result, high;
  } cases[] = {
      {"'(1 2 3)", NewSlot,
       QuoteComment + L(1, "stack [0] = MakeNumber (1);") + L(1, "stack [1] = MakeNumber (2);") +
           L(1, "stack [2] = MakeNumber (3);") +
           L(1, "stack [0] = LSP_List (stack [0], stack [1], stack [2], EndArgList);"),
       0, 2},
      {"'(1 2 3)", 4,
       QuoteComment + L(1, "stack [0] = MakeNumber (1);") + L(1, "stack [1] = MakeNumber (2);") +
           L(1, "stack [2] = MakeNumber (3);") +
           L(1, "stack [4] = LSP_List (stack [0], stack [1], stack [2], EndArgList);"),
       4, 2},
      // Built all the same when unwanted, in a slot that is given back.
      {"'(1 2 3)", NoValue,
       QuoteComment + L(1, "stack [0] = MakeNumber (1);") + L(1, "stack [1] = MakeNumber (2);") +
           L(1, "stack [2] = MakeNumber (3);") +
           L(1, "stack [0] = LSP_List (stack [0], stack [1], stack [2], EndArgList);"),
       NoValue, 2},
      {"'(a . b)", NewSlot,
       QuoteComment + L(1, "stack [0] = MakeSymbol (\"a\");") +
           L(1, "stack [1] = MakeSymbol (\"b\");") +
           L(1, "stack [0] = LSP_List (stack [0], DOTTED, stack [1], EndArgList);"),
       0, 1},
      // The tail of a dotted list goes straight into the target.
      {"'(a . b)", 3,
       QuoteComment + L(1, "stack [0] = MakeSymbol (\"a\");") +
           L(1, "stack [3] = MakeSymbol (\"b\");") +
           L(1, "stack [3] = LSP_List (stack [0], DOTTED, stack [3], EndArgList);"),
       3, 0},
      {"'(nil)", NewSlot, QuoteComment + L(1, "stack [0] = LSP_List (NULL, EndArgList);"), 0, 0},
      {"'(1 () \"s\")", NewSlot,
       QuoteComment + L(1, "stack [0] = MakeNumber (1);") +
           L(1, "stack [1] = MakeString (\"s\");") +
           L(1, "stack [0] = LSP_List (stack [0], NULL, stack [1], EndArgList);"),
       0, 1},
      {"(quote ())", NewSlot, QuoteComment + "NULL /**/", NilConstant, -1},
      {"(quote nil)", NoValue, QuoteComment + "NULL /**/", NilConstant, -1},
      {"(quote)", NewSlot, QuoteComment + "NULL /**/", NilConstant, -1},
      // The inner list is built first and its slot is released before the outer one's.
      {"'((1 2) 3.5)", NewSlot,
       QuoteComment + L(1, "stack [0] = MakeNumber (1);") + L(1, "stack [1] = MakeNumber (2);") +
           L(1, "stack [0] = LSP_List (stack [0], stack [1], EndArgList);") +
           L(1, "stack [1] = MakeReal (3.5);") +
           L(1, "stack [0] = LSP_List (stack [0], stack [1], EndArgList);"),
       0, 1},
      {"'a", NoValue, QuoteComment + L(1, "stack [0] = MakeSymbol (\"a\");"), NoValue, 0},
      {"'1d2", NewSlot, QuoteComment + L(1, "stack [0] = MakeReal (1e2);"), 0, 0},
      // A backslash in a Lisp name is doubled inside the C string.
      {"'a\\b", NewSlot, QuoteComment + L(1, "stack [0] = MakeSymbol (\"a\\\\b\");"), 0, 0},
  };
  for (const auto& c : cases) {
    ResetCompilerState();
    CompilerSettings.comments = false;
    EXPECT_EQ(Compile(c.text, c.target), c.expected) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
    EXPECT_EQ(fn.stackHigh, c.high) << c.text;
  }
}

TEST_F(CodegenExpr, QuotedSymbolsBecomeGlobalsUnlessOwn) {
  LookupName(&fn.own, "A", "a", true, 1);
  SnippetFunction withOwn = fn;
  EXPECT_EQ(CompileSnippet("'(a b (b c))", NewSlot, &withOwn, &result),
            QuoteComment + L(1, "stack [0] = MakeSymbol (\"a\");") +
                L(1, "stack [1] = MakeSymbol (\"b\");") +
                L(1, "stack [2] = MakeSymbol (\"b\");") +
                L(1, "stack [3] = MakeSymbol (\"c\");") +
                L(1, "stack [2] = LSP_List (stack [2], stack [3], EndArgList);") +
                L(1, "stack [0] = LSP_List (stack [0], stack [1], stack [2], EndArgList);"));
  EXPECT_EQ(Identifiers(withOwn.refs), "B/1 C/1 ");
  EXPECT_EQ(Identifiers(ModuleGlobals), "B/1 C/1 ");
}

TEST_F(CodegenExpr, QuotedLambdaBecomesAFunctionOfItsOwn) {
  const std::string dir = MakeScratchDir();
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  OutputPath = "APP";
  EXPECT_EQ(Compile("'(1 (lambda (x) (quote ()) '(2 3)))", NewSlot),
            QuoteComment + L(1, "stack [0] = MakeNumber (1);") +
                L(1, "stack [1] = MakeFunction (Lambda___0, 1);") +
                L(1, "stack [0] = LSP_List (stack [0], stack [1], EndArgList);"));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fn.stackHigh, 1); // the lambda's body has slots of its own
  std::string file = ReadBytes(dir + "/APP____0.c");
  // The quote depth runs on into the lambda's body: its (quote ()) is a
  // nested one and writes nothing after the comment opener.
  EXPECT_NE(file.find("\r\n    // \r\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("NULL /**/"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\n    stack [0] = LSP_List (stack [0], stack [1], EndArgList);"),
            std::string::npos) << file;
  EXPECT_EQ(chdir(previous), 0);
  RemoveTree(dir);
}

TEST_F(CodegenExpr, ComputedCalls) {
  const struct {
    const char* text;
    int target;
    std::string expected;
    int result;
  } cases[] = {
      {"((car fns) x)", NoValue,
       L(1, "stack [0] = GetLocal (AtomList, Fns);") +
           L(1, "stack [0] = LSP_Car (stack [0], EndArgList);") +
           L(1, "stack [1] = GetLocal (AtomList, X);") +
           L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
           L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
           L(1, "/* side effect */ LSP_Eval (stack [2], NULL);"),
       NoValue},
      {"((car fns) x)", NewSlot,
       L(1, "stack [0] = GetLocal (AtomList, Fns);") +
           L(1, "stack [0] = LSP_Car (stack [0], EndArgList);") +
           L(1, "stack [1] = GetLocal (AtomList, X);") +
           L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
           L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
           L(1, "stack [0] = LSP_Eval (stack [2], NULL);"),
       0},
      {"((car fns))", 7,
       L(1, "stack [0] = GetLocal (AtomList, Fns);") +
           L(1, "stack [0] = LSP_Car (stack [0], EndArgList);") + L(1, "stack [1] = NULL;") +
           L(1, "stack [1] = LSP_Cons (stack [0], stack [1], EndArgList);") +
           L(1, "stack [7] = LSP_Eval (stack [1], NULL);"),
       7},
      // A head of nil is a nil function value.
      {"(nil 1)", NoValue,
       L(1, "stack [0] = NULL;") + L(1, "stack [1] = MakeNumber (1);") +
           L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
           L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
           L(1, "/* side effect */ LSP_Eval (stack [2], NULL);"),
       NoValue},
      // A head without a slot still gets one to hold its nil.
      {"((quote ()) 1)", NewSlot,
       QuoteComment + "NULL /**/" + L(1, "stack [0] = NULL;") +
           L(1, "stack [1] = MakeNumber (1);") +
           L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
           L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
           L(1, "stack [0] = LSP_Eval (stack [2], NULL);"),
       0},
      {"(\"s\" (quote ()))", NewSlot,
       L(1, "stack [0] = MakeString (\"s\");") + QuoteComment + "NULL /**/" +
           L(1, "stack [1] = LSP_List (NULL, EndArgList);") +
           L(1, "stack [1] = LSP_Cons (stack [0], stack [1], EndArgList);") +
           L(1, "stack [0] = LSP_Eval (stack [1], NULL);"),
       0},
  };
  for (const auto& c : cases) {
    ResetCompilerState();
    CompilerSettings.comments = false;
    EXPECT_EQ(Compile(c.text, c.target), c.expected) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
}

TEST_F(CodegenExpr, BreakpointsAndDebugResults) {
  CurrentDebugIndex = 2;
  EXPECT_EQ(Compile("(cons\n a b)", NewSlot),
            EC + L(1, "stack [0] = GetLocal (AtomList, A);") +
                L(1, "stack [1] = GetLocal (AtomList, B);") + L(1, "BREAKPT (63, 1, 2, 2);") +
                L(1, "stack [0] = LSP_Cons (stack [0], stack [1], EndArgList);") +
                L(1, "debugRESULT (stack [0]);"));
  EXPECT_EQ(Compile("(foo)", NoValue),
            EC + L(1, "BREAKPT (0, 1, 2, 1);") + L(1, "stack [0] = GetLocal (AtomList, Foo);") +
                L(1, "if (stack [0]) {") + L(2, "if (IsFunction (stack [0])) {") +
                L(3, "SymExp (*f)() = GetFunction (stack [0]);") +
                L(3, "/* side effect */ f (EndArgList);") + L(2, "} else {") +
                L(3, "stack [0] = LSP_List (stack [0], EndArgList);") +
                L(3, "LSP_Eval (stack [0], NULL);") + L(2, "}") + L(1, "} else") +
                L(2, "LSP_Invoke (AtomList [Foo].Name, EndArgList);"));
  Define("(defun foo ())");
  CompilerSettings.inlineCalls = true; // a direct call writes no breakpoint
  EXPECT_EQ(Compile("(foo)", 4), EC + L(1, "stack[4]=userFunc_Foo(EndArgList);") +
                                     L(1, "debugRESULT (stack [4]);"));
  // A computed call takes the line of the first symbol of the form.
  EXPECT_EQ(Compile("(\n(car fns)\n x)", NoValue),
            L(1, "stack [0] = GetLocal (AtomList, Fns);") + L(1, "BREAKPT (42, 2, 2, 2);") +
                L(1, "stack [0] = LSP_Car (stack [0], EndArgList);") +
                L(1, "debugRESULT (stack [0]);") + L(1, "stack [1] = GetLocal (AtomList, X);") +
                L(1, "BREAKPT (0, 1, 2, 2);") +
                L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
                L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
                L(1, "/* side effect */ LSP_Eval (stack [2], NULL);"));
  // Without a symbol, the reader's current line.
  std::string text = Compile("(1\n\n 2)", NewSlot);
  EXPECT_EQ(text, L(1, "stack [0] = MakeNumber (1);") + L(1, "stack [1] = MakeNumber (2);") +
                      L(1, "BREAKPT (0, 1, 2, " + std::to_string(LineNumber) + ");") +
                      L(1, "stack [2] = LSP_List (stack [1], EndArgList);") +
                      L(1, "stack [2] = LSP_Cons (stack [0], stack [2], EndArgList);") +
                      L(1, "stack [0] = LSP_Eval (stack [2], NULL);") +
                      L(1, "debugRESULT (stack [0]);"));
  EXPECT_GE(LineNumber, 3);
}

TEST_F(CodegenExpr, ErrorChecksOnlyBeforeCompiledStatements) {
  // The argument (depth 2) gets no check of its own.
  EXPECT_EQ(Compile("(princ (strcat s))", NoValue),
            EC + L(1, "stack [0] = GetLocal (AtomList, S);") +
                L(1, "stack [0] = LSP_StrCat (stack [0], EndArgList);") +
                L(1, "LSP_Princ (stack [0], EndArgList);"));
  // Deeper statements (depth 2 and more) have none either.
  std::string deeper = CompileSnippet("(princ)", NoValue, nullptr, nullptr, 2, 1);
  EXPECT_EQ(deeper, L(1, "LSP_Princ (EndArgList);"));
  EXPECT_EQ(Compile("'x", NoValue).find("ERRORCHECK"), std::string::npos);
  EXPECT_EQ(Compile("((f) 1)", NoValue).find("ERRORCHECK"), std::string::npos);
}

TEST_F(CodegenExpr, SpecialAndFunctionUnderX) {
  CompilerSettings.lispCompilerSupport = true;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Compile("(special x)", NewSlot), L(1, "stack [0] = NULL;"));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Compile("(special x)", NoValue), "");
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(WithoutReading(::testing::internal::GetCapturedStdout()),
            "\nWarning: (SPECIAL...) ignored.\n\nWarning: (SPECIAL...) ignored.\n");
  EXPECT_EQ(WarningCount, 2);
  EXPECT_FALSE(FormError);
  EXPECT_TRUE(ModuleGlobals.nodes.empty());
  EXPECT_EQ(Compile("(function foo)", NewSlot),
            QuoteComment + L(1, "stack [0] = MakeSymbol (\"foo\");"));
  EXPECT_EQ(Compile("(function nil)", NewSlot), QuoteComment + "NULL /**/");
  EXPECT_EQ(result, NilConstant);

  // Without /x both are user functions.
  CompilerSettings.lispCompilerSupport = false;
  std::string call = Compile("(function foo)", NoValue);
  const std::string start = EC + L(1, "stack [0] = GetLocal (AtomList, Foo);") +
                            L(1, "stack [1] = GetLocal (AtomList, Function);");
  EXPECT_EQ(call.substr(0, start.size()), start);
  EXPECT_NE(Compile("(special x)", NoValue).find("LSP_Invoke (AtomList [Special].Name, "),
            std::string::npos);
}

TEST_F(CodegenExpr, LookupBuiltinOfCells) {
  const struct {
    const char* text;
    int id;
  } cases[] = {{"abs", 0}, {"zerop", 243}, {"CAR", 42}, {"Car", 42}, {"+", 168}, {"1-", 66},
               {"foo", 98}, {"nil", 98}, {"42", 98}, {"\"car\"", 98}, {"(car)", 98},
               {"getcfg", 98}, {"qvr::inline", 128}, {"stuff&things", 98}};
  for (const auto& c : cases) EXPECT_EQ(LookupBuiltin(ReadSnippet(c.text)), c.id) << c.text;
  CompilerSettings.release = 13;
  EXPECT_EQ(LookupBuiltin(ReadSnippet("getcfg")), 103);
  EXPECT_EQ(LookupBuiltin(ReadSnippet("special")), 98);
  CompilerSettings.lispCompilerSupport = true;
  EXPECT_EQ(LookupBuiltin(ReadSnippet("special")), 197);
  EXPECT_EQ(LookupBuiltin(ReadSnippet("FUNCTION")), 176);
}

// The periodic check falls on every 16th counted line break of the run,
// across statements, and never inside an indirect call.
TEST_F(CodegenExpr, PeriodicErrorCheckCadence) {
  std::string run;
  for (int i = 0; i < 5; ++i) run += CompileSnippet("(princ \"a\")", NoValue); // 15 lines
  run += CompileSnippet("(foo a b)", NoValue); // its check is the 16th
  for (int i = 0; i < 4; ++i) run += CompileSnippet("(princ \"a\")", NoValue);
  run += CompileSnippet("(cons a b)", NoValue); // its check is the 32nd

  const std::string princ = EC + L(1, "stack [0] = MakeString (\"a\");") +
                            L(1, "LSP_Princ (stack [0], EndArgList);");
  std::string expected;
  for (int i = 0; i < 5; ++i) expected += princ;
  expected += Periodic + "\n    " + Check;
  expected += L(1, "stack [0] = GetLocal (AtomList, A);") +
              L(1, "stack [1] = GetLocal (AtomList, B);") +
              L(1, "stack [2] = GetLocal (AtomList, Foo);") + L(1, "if (stack [2]) {") +
              L(2, "if (IsFunction (stack [2])) {") +
              L(3, "SymExp (*f)() = GetFunction (stack [2]);") +
              L(3, "/* side effect */ f (stack [0], stack [1], EndArgList);") +
              L(2, "} else {") +
              L(3, "stack [2] = LSP_List (stack [2], stack [0], stack [1], EndArgList);") +
              L(3, "LSP_Eval (stack [2], NULL);") + L(2, "}") + L(1, "} else") +
              L(2, "LSP_Invoke (AtomList [Foo].Name, stack [0], stack [1], EndArgList);");
  for (int i = 0; i < 4; ++i) expected += princ; // lines 20 to 31
  expected += Periodic + "\n    " + Check + L(1, "stack [0] = GetLocal (AtomList, A);") +
              L(1, "stack [1] = GetLocal (AtomList, B);") +
              L(1, "LSP_Cons (stack [0], stack [1], EndArgList);");
  EXPECT_EQ(run, expected);
  EXPECT_EQ(ErrorCheckLines, 35);
  EXPECT_EQ(ErrorCheckLevel, 0);
}

TEST_F(CodegenExpr, CommentLinesAreNotCounted) {
  CompilerSettings.comments = true;
  std::string run;
  for (int i = 0; i < 6; ++i) run += CompileSnippet("(princ x)", NoValue);
  const std::string body = L(1, "// x") + L(1, "stack [0] = GetLocal (AtomList, X);") +
                           L(1, "LSP_Princ (stack [0], EndArgList);");
  std::string expected;
  for (int i = 0; i < 5; ++i) expected += L(1, "// (princ ...)") + EC + body;
  expected += L(1, "// (princ ...)") + Periodic + "\n    " + Check + body;
  EXPECT_EQ(run, expected);
  EXPECT_EQ(ErrorCheckLines, 18);

  // With comments on, the comment line takes the nil of a quoted empty list.
  EXPECT_EQ(Compile("(quote ())", NewSlot), L(1, "// (quote ...)NULL /**/"));
  EXPECT_EQ(Compile("'(1 (2))", NoValue),
            L(1, "// (quote (...))") + L(1, "stack [0] = MakeNumber (1);") +
                L(1, "stack [1] = MakeNumber (2);") +
                L(1, "stack [1] = LSP_List (stack [1], EndArgList);") +
                L(1, "stack [0] = LSP_List (stack [0], stack [1], EndArgList);"));
  EXPECT_EQ(Compile("nil", NoValue), L(1, "// nil"));
}

}  // namespace

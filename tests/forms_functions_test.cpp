// lambda, inner defun, apply and mapcar. Forms that compile a function of
// their own write its files into the current directory, so every case runs
// in a scratch directory.
#include <unistd.h>

#include "codegen/function.h"
#include "forms/forms.h"
#include "forms_lines.h"
#include "output/functionfiles.h"
#include "support/qvr_process.h"

namespace {

class Functions : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    char buffer[4096];
    home_ = getcwd(buffer, sizeof buffer) ? buffer : ".";
    scratch_ = MakeScratchDir();
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(ErrorCheckLevel, 0);
    EXPECT_EQ(chdir(home_.c_str()), 0);
    RemoveTree(scratch_);
  }
  std::string home_, scratch_;
};

TEST(SpecialFormNames, Table) {
  const std::pair<int, const char*> names[] = {
      {9, "and"},      {14, "apply"},   {62, "cond"}, {67, "defun"}, {97, "foreach"},
      {125, "if"},     {145, "mapcar"}, {166, "or"},  {173, "progn"}, {184, "repeat"},
      {187, "set"},    {190, "setq"},   {236, "while"}};
  for (const auto& n : names) EXPECT_STREQ(SpecialFormName(n.first), n.second) << n.first;
  for (int id : {0, 42, 61, 98, 128, 132, 176, 197, 243}) EXPECT_EQ(SpecialFormName(id), nullptr) << id;
}

TEST_F(Functions, Apply) {
  int result;
  EXPECT_EQ(Compile("(apply f lst)", NoValue, &result),
            Lines({{1, "stack [1] = GetLocal (AtomList, F);"},
                   {1, "stack [2] = GetLocal (AtomList, Lst);"},
                   {1, "stack [0] = LSP_Cons (stack [1], stack [2]);"},
                   {1, "LSP_Eval (stack [0], NULL);"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.stackBits.bits[0], 0u);
  // A third argument is not compiled; quoted nils are NULL.
  Fresh();
  EXPECT_EQ(Compile("(apply (quote nil) (quote nil) x)", 2, &result),
            Lines({{1, "// NULL /**/"},
                   {1, "// NULL /**/"},
                   {1, "stack [2] = LSP_Cons (NULL, NULL);"},
                   {1, "stack [2] = LSP_Eval (stack [2], NULL);"}}));
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(LookupName(&fn_.refs, "X", "x", false, 0));
}

TEST_F(Functions, MapcarWorkedExample) {
  int result;
  EXPECT_EQ(Compile("(mapcar '1+ lst)", NewSlot, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, Lst);"},
                   {1, "stack [1] = NULL;"},
                   {1, "{"},
                   {2, "SymExp* tail = stack+1;"},
                   {2, "while (stack [0] != NULL) {"},
                   {3, kCheck},
                   {3, "stack [2] = LSP_OnePlus (stack [0]->Cell.Cons.Car, EndArgList);"},
                   {3, "*tail=LSP_Cons(stack[2], EndArgList);"},
                   {3, "tail=&((*tail)->Cell.Cons.Cdr);"},
                   {3, "stack [0] = stack [0]->Cell.Cons.Cdr;"},
                   {2, "} // mapcar "},
                   {1, "} // mapcar "}}));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(fn_.stackHigh, 2);
  EXPECT_EQ(fn_.stackBits.bits[0], 2u); // only the result slot stays taken
}

// The element call of each variant, without a wanted value: no result
// list, no braces, one closing line.
TEST_F(Functions, MapcarVariants) {
  const std::string head = Lines({{1, "stack [0] = GetLocal (AtomList, L);"}});
  struct Case {
    const char* form;
    std::string call;
  } cases[] = {
      {"(mapcar 'and l)",
       Lines({{2, "stack [2] = LSP_List (andExprPtr, stack [0]->Cell.Cons.Car, EndArgList);"},
              {2, "stack [2] = LSP_Eval (stack [2], NULL);"}})},
      {"(mapcar 'car l)", Lines({{2, "stack [2] = LSP_Car (stack [0]->Cell.Cons.Car, EndArgList);"}})},
      {"(mapcar 'myfun l)",
       Lines({{1, "// "}, {1, "stack [1] = MakeSymbol (\"myfun\");"}}) + "|" +
           Lines({{2, "if (IsFunction (stack [1])) {"},
                  {3, "stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);"},
                  {2, "} else {"},
                  {3, "stack [3] = LSP_List (stack [1], stack [0]->Cell.Cons.Car, EndArgList);"},
                  {3, "stack [3] = LSP_Eval (stack [3], NULL);"},
                  {2, "}"}})},
      {"(mapcar f l)",
       Lines({{1, "stack [1] = GetLocal (AtomList, F);"}}) + "|" +
           Lines({{2, "if (IsFunction (stack [1])) {"},
                  {3, "stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);"},
                  {2, "} else {"},
                  {3, "stack [3] = LSP_List (stack [1], stack [0]->Cell.Cons.Car, EndArgList);"},
                  {3, "stack [3] = LSP_Eval (stack [3], NULL);"},
                  {2, "}"}})},
      {"(mapcar '(lambda (x) (1+ x)) l)",
       Lines({{1, "// "}, {1, "stack [1] = MakeFunction (Lambda___0, 1);"}}) + "|" +
           Lines({{2, "stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);"}})},
  };
  for (const Case& c : cases) {
    Fresh();
    FunctionFileCount = 0;
    int result;
    std::string text = Compile(c.form, NoValue, &result);
    std::string function, call = c.call;
    size_t bar = call.find('|');
    if (bar != std::string::npos) {
      function = call.substr(0, bar);
      call = call.substr(bar + 1);
    }
    EXPECT_EQ(text, head + function +
                        Lines({{1, "while (stack [0] != NULL) {"}, {2, kCheck}}) + call +
                        Lines({{2, "stack [0] = stack [0]->Cell.Cons.Cdr;"}, {1, "} // mapcar "}}))
        << c.form;
    EXPECT_EQ(result, NoValue) << c.form;
    EXPECT_EQ(fn_.stackBits.bits[0], 0u) << c.form;
  }
  // The quoted lambda became a function file of its own.
  EXPECT_TRUE(FileExists(scratch_ + "/APP____0.c"));
}

// Only a lambda that is quoted is known to be compiled: (function (lambda
// ...)) is a quote under /x and a call of a user function without it.
TEST_F(Functions, MapcarFunctionForm) {
  // The form alone decides: a lambda as second element is called directly,
  // with or without /x.
  std::string text = Compile("(mapcar (function (lambda (x) x)) l)", NoValue);
  EXPECT_EQ(text.find("if (IsFunction (stack [1])) {"), std::string::npos) << text;
  EXPECT_NE(text.find("\tstack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);"),
            std::string::npos) << text;
  Fresh();
  CompilerSettings.lispCompilerSupport = true;
  text = Compile("(mapcar (function (lambda (x) x)) l)", NoValue);
  EXPECT_EQ(text.find("IsFunction"), std::string::npos) << text;
  EXPECT_NE(text.find("MakeFunction (Lambda___"), std::string::npos) << text;
  Fresh();
  CompilerSettings.lispCompilerSupport = true;
  text = Compile("(mapcar (function cdr) l)", NoValue);
  EXPECT_NE(text.find("stack [2] = LSP_Cdr (stack [0]->Cell.Cons.Car, EndArgList);"), std::string::npos);
  // special has an id under /x but no runtime function: it is called as a value.
  Fresh();
  CompilerSettings.lispCompilerSupport = true;
  text = Compile("(mapcar 'special l)", NoValue);
  EXPECT_NE(text.find("stack [1] = MakeSymbol (\"special\");"), std::string::npos) << text;
  EXPECT_NE(text.find("if (IsFunction (stack [1])) {"), std::string::npos) << text;
}

TEST_F(Functions, MapcarSeveralLists) {
  int result;
  std::string text = Compile("(mapcar '+ a b c)", NoValue, &result);
  EXPECT_EQ(text, Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                         {1, "stack [1] = GetLocal (AtomList, B);"},
                         {1, "stack [2] = GetLocal (AtomList, C);"},
                         {1, "while (stack [0] != NULL"},
                         {3, "&& stack [1] != NULL"},
                         {3, "&& stack [2] != NULL) {"},
                         {2, kCheck},
                         {2, "stack [4] = LSP_Plus (stack [0]->Cell.Cons.Car, stack [1]->Cell.Cons.Car, "
                             "stack [2]->Cell.Cons.Car, EndArgList);"},
                         {2, "stack [0] = stack [0]->Cell.Cons.Cdr;"},
                         {2, "stack [1] = stack [1]->Cell.Cons.Cdr;"},
                         {2, "stack [2] = stack [2]->Cell.Cons.Cdr;"},
                         {1, "} // mapcar "}}));
  // No phase of the cadence puts the periodic line into the loop head.
  for (int phase = 0; phase < 16; ++phase) {
    Fresh();
    ErrorCheckLines = phase;
    text = Compile("(mapcar 'list a b c d e f)", NewSlot);
    EXPECT_EQ(MisplacedPeriodicCheck(text), "") << phase << text;
  }
}

// A quoted nil list: NULL as its element, a loop condition that never
// holds, and no step to its rest.
TEST_F(Functions, MapcarQuotedNilList) {
  int result;
  EXPECT_EQ(Compile("(mapcar 'cons a (quote nil))", 3, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "// NULL /**/"},
                   {1, "stack [3] = NULL;"},
                   {1, "{"},
                   {2, "SymExp* tail = stack+3;"},
                   {2, "while (stack [0] != NULL"},
                   {4, "&& NULL != NULL) {"},
                   {3, kCheck},
                   {3, "stack [1] = LSP_Cons (stack [0]->Cell.Cons.Car, NULL, EndArgList);"},
                   {3, "*tail=LSP_Cons(stack[1], EndArgList);"},
                   {3, "tail=&((*tail)->Cell.Cons.Cdr);"},
                   {3, "stack [0] = stack [0]->Cell.Cons.Cdr;"},
                   {3, ""},
                   {2, "} // mapcar "},
                   {1, "} // mapcar "}}));
  EXPECT_EQ(result, 3);
}

TEST_F(Functions, Lambda) {
  int result;
  EXPECT_EQ(Compile("(lambda (x) (* x x))", NewSlot, &result),
            Lines({{1, "stack [0] = MakeFunction (Lambda___0, 1);"}}));
  EXPECT_EQ(result, 0);
  // Without a wanted value: the function and the statement all the same.
  EXPECT_EQ(Compile("(lambda (a b / c) a)", NoValue, &result),
            Lines({{1, "stack [1] = MakeFunction (Lambda___1, 2);"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_TRUE(FileExists(scratch_ + "/APP____1.c"));
  EXPECT_EQ(fn_.stackBits.bits[0], 1u);
  EXPECT_EQ(ErrorCount, 0);
}

TEST_F(Functions, InnerDefun) {
  int result;
  EXPECT_EQ(Compile("(defun g (a / b) (princ a))", NoValue, &result),
            Lines({{1, "PutLocal (AtomList, G, MakeFunction (G___0, 1));"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.stackHigh, -1);
  ASSERT_EQ(fn_.refs.nodes.size(), 1u);
  EXPECT_EQ(fn_.refs.nodes[0].identifier, "G");
  EXPECT_EQ(fn_.refs.nodes[0].flag, 1);
  std::string file = ReadBytes(scratch_ + "/APP____0.c");
  EXPECT_NE(file.find("SymExp G___0 (SymExp _arg0_, SymExp _END_)"), std::string::npos);
  // As a value: the name symbol, its Lisp name made fit for a C string.
  Fresh();
  EXPECT_EQ(Compile("(defun a\\b () 1)", NewSlot, &result),
            Lines({{1, "PutLocal (AtomList, ABSLb, MakeFunction (ABSLb___0, 0));"},
                   {1, "stack [0] = MakeSymbol (\"a\\\\b\");"}}));
  EXPECT_EQ(result, 0);
}

TEST_F(Functions, Errors) {
  struct Case {
    const char* form;
    const char* message;
  } cases[] = {
      {"(apply)", "Impropper number of arguments to a function (Apply)"},
      {"(apply f)", "Impropper number of arguments to a function (Apply)"},
      {"(mapcar)", "Impropper number of arguments to a function (mapcar)"},
      {"(mapcar f)", "Impropper number of arguments to a function (mapcar)"},
      {"(defun)", "Impropper number of arguments to a function (Defun)"},
      {"(defun 1 ())", "Bad argument type. (Defun)"},
      {"(defun nil ())", "Bad argument type. (Defun)"},
      {"(defun f (a 1) a)", "Bad argument type. (Defun)"},
      {"(lambda (x \"y\") x)", "Bad argument type. (Defun)"},
  };
  for (const Case& c : cases) {
    Fresh();
    int result = 0;
    std::string text;
    std::string printed = Printed([&] { text = Compile(c.form, NewSlot, &result); });
    EXPECT_EQ(printed, std::string("Reading file <snippet>.\n\nError: ") + c.message + "\n") << c.form;
    EXPECT_EQ(text, "") << c.form;
    EXPECT_EQ(result, NoResult) << c.form;
    EXPECT_EQ(fn_.stackHigh, -1) << c.form;
  }
  EXPECT_TRUE(ListFiles(scratch_).empty()); // no function file for a bad definition
}

}  // namespace

// trace and untrace are special forms: the symbols go to the runtime
// unevaluated, as quoted data.
TEST_F(Functions, TraceTakesItsSymbolsUnevaluated) {
  EXPECT_EQ(Compile("(untrace fact)", NoValue),
            Lines({{1, "stack [0] = MakeSymbol (\"fact\");"},
                   {1, "LSP_Untrace (stack [0], EndArgList);"}}));
  Fresh();
  std::string text = Compile("(trace fact fib)", NoValue);
  EXPECT_EQ(text.find("GetLocal"), std::string::npos) << text;
  EXPECT_NE(text.find("MakeSymbol (\"fib\")"), std::string::npos) << text;
}

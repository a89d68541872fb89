// progn, command and inline C.
#include "forms_lines.h"

namespace {

class Sequencing : public FormsTest {};

TEST_F(Sequencing, Progn) {
  int result;
  // Empty: only the braces, or nil between them when a value is wanted.
  EXPECT_EQ(Compile("(progn)", NoValue, &result), Lines({{1, "{/* progn */"}, {1, "} /* progn */"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(Compile("(progn)", NewSlot, &result),
            Lines({{1, "{/* progn */"}, {2, "stack [0] = NULL;"}, {1, "} /* progn */"}}));
  EXPECT_EQ(result, 0);
  // Statements one level deeper; the last one delivers into the target.
  Fresh();
  EXPECT_EQ(Compile("(progn (princ a) (terpri) b)", 3, &result),
            Lines({{1, "{/* progn */"},
                   {2, "stack [0] = GetLocal (AtomList, A);"},
                   {2, "LSP_Princ (stack [0], EndArgList);"},
                   {2, "LSP_Terpri (EndArgList);"},
                   {2, "stack [3] = GetLocal (AtomList, B);"},
                   {1, "} /* progn */"}}));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(fn_.stackBits.bits[0], 0u);
  // Without a wanted value the last form's slot is released too.
  Fresh();
  Compile("(progn (and a))", NoValue, &result);
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.stackBits.bits[0], 0u);
  // A quoted nil as the value still fills the slot.
  Fresh();
  EXPECT_EQ(Compile("(progn (quote nil))", NewSlot, &result),
            Lines({{1, "{/* progn */"}, {2, "// NULL /**/"}, {2, "stack [0] = NULL;"}, {1, "} /* progn */"}}));
  EXPECT_EQ(result, 0);
}

TEST_F(Sequencing, Command) {
  int result;
  EXPECT_EQ(Compile("(command c p1)", NoValue, &result),
            Lines({{1, "stack [0] = GetLocal (AtomList, C);"},
                   {1, "LSP_Command(stack [0], EndArgList);"},
                   {1, "stack [0] = GetLocal (AtomList, P1);"},
                   {1, "LSP_Command(stack [0], EndArgList);"}}));
  EXPECT_EQ(result, NoValue);
  EXPECT_EQ(fn_.stackHigh, 0);
  // (command): the call without arguments, and nil as the value.
  Fresh();
  EXPECT_EQ(Compile("(command)", NewSlot, &result),
            Lines({{1, "LSP_Command (EndArgList);"}, {1, "stack [0] = NULL; // ?"}}));
  EXPECT_EQ(result, 0);
  // A target slot takes every argument and finally nil.
  Fresh();
  EXPECT_EQ(Compile("(command \"line\" (list 0 0) \"\")", 4, &result),
            Lines({{1, "stack [4] = MakeString (\"line\");"},
                   {1, "LSP_Command(stack [4], EndArgList);"},
                   {1, "stack [0] = MakeNumber (0);"},
                   {1, "stack [1] = MakeNumber (0);"},
                   {1, "stack [4] = LSP_List (stack [0], stack [1], EndArgList);"},
                   {1, "LSP_Command(stack [4], EndArgList);"},
                   {1, "stack [4] = MakeString (\"\");"},
                   {1, "LSP_Command(stack [4], EndArgList);"},
                   {1, "stack [4] = NULL; // ?"}}));
  EXPECT_EQ(result, 4);
  // A quoted nil argument is passed as NULL.
  Fresh();
  EXPECT_EQ(Compile("(command (quote nil))", NoValue),
            Lines({{1, "// NULL /**/"}, {1, "LSP_Command(NULL, EndArgList);"}}));
  EXPECT_EQ(fn_.stackHigh, -1);
}

// Inline text stands at the margin plus four blanks, whatever the nesting,
// with no error check and no periodic line before it.
TEST_F(Sequencing, Inline) {
  int result = 0;
  ErrorCheckLines = 15;
  EXPECT_EQ(CompileSnippet("\n;qvr: x = 1;   /* kept */\n", NewSlot, &fn_, &result, 1, 5),
            "\n     x = 1;   /* kept */");
  EXPECT_EQ(result, NoResult);
  EXPECT_EQ(ErrorCheckLines, 15);
  EXPECT_EQ(fn_.stackHigh, -1);
  // Nested in a progn, still at the margin.
  Fresh();
  EXPECT_EQ(Compile("(progn\n;qvr:y();\n)", NoValue),
            Lines({{1, "{/* progn */"}}) + "\n    y();" + Lines({{1, "} /* progn */"}}));
  // A non-string argument writes nothing.
  Fresh();
  EXPECT_EQ(Compile("(qvr::inline 42)", NoValue, &result), "");
  EXPECT_EQ(result, NoResult);
}

// Inline text in a value position leaves no value: the slot asked for is
// set to nil so that no unset slot is read.
TEST_F(Sequencing, InlineWhereAValueIsWanted) {
  EXPECT_EQ(Compile("(if a\n;qvr: f();\n b)", NewSlot),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if (GetBoolean (stack [0])) {"}}) +
                "\n     f();" +
                Lines({{2, "stack [0] = NULL;"},
                       {1, "} else {"},
                       {2, "stack [0] = GetLocal (AtomList, B);"},
                       {1, "}"}}));
  Fresh();
  EXPECT_EQ(Compile("(command\n;qvr: g();\n)", NoValue), "\n     g();");
  // In and, inline text is no nil: the arguments after it are still
  // compiled, and in first place the chain starts true.
  Fresh();
  EXPECT_EQ(Compile("(and a\n;qvr: f();\n b)", NewSlot),
            Lines({{1, "stack [0] = GetLocal (AtomList, A);"},
                   {1, "if (GetBoolean (stack [0])) {"}}) +
                "\n     f();" +
                Lines({{2, "if (GetBoolean (stack [0])) {"},
                       {3, "stack [0] = GetLocal (AtomList, B);"},
                       {3, "if (GetBoolean (stack [0])) "},
                       {4, "stack [0] = TrueExprPtr;"},
                       {3, "else stack [0] = NULL;"},
                       {2, "} else stack [0] = NULL;"},
                       {1, "} else stack [0] = NULL;"}}));
  Fresh();
  EXPECT_EQ(Compile("(and\n;qvr: f();\n b)", NewSlot),
            "\n     f();" + Lines({{1, "stack [0] = TrueExprPtr;"},
                                   {1, "if (GetBoolean (stack [0])) {"},
                                   {2, "stack [0] = GetLocal (AtomList, B);"},
                                   {2, "if (GetBoolean (stack [0])) "},
                                   {3, "stack [0] = TrueExprPtr;"},
                                   {2, "else stack [0] = NULL;"},
                                   {1, "} else stack [0] = NULL;"}}));
}

}  // namespace

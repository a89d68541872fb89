// Forms nested as deep as a real program can make them must neither crash
// the reader, the printers nor the expression compiler.
#include <gtest/gtest.h>

#include "support/qvr_process.h"

static std::string Nested(const std::string& open, const std::string& inner, const std::string& close,
                          int depth) {
  std::string s;
  s.reserve((open.size() + close.size()) * depth + inner.size());
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

static ProcessResult Compile(const std::string& dir, const std::string& source,
                             const char* extra = nullptr) {
  WriteBytes(dir + "/deep.lsp", source);
  ProcessOptions o;
  o.program = "/usr/bin/timeout";
  o.args = {"600", QVR_BINARY, "/n"};
  if (extra) o.args.push_back(extra);
  o.args.push_back("deep");
  o.workDir = dir;
  return RunProcess(o);
}

TEST(DeepNesting, CallsQuotedDataAndStatementsTwoHundredThousandDeep) {
  const int depth = 200000;
  std::string source = "(defun calls (x) " + Nested("(car ", "x", ")", depth) + ")\n";
  source += "(defun data () '" + Nested("(", "x", ")", depth) + ")\n";
  source += Nested("(", "", ")", depth) + "\n"; // a top-level statement, only warned about
  source += "(defun last () 1)\n";
  const std::string dir = MakeScratchDir();
  ProcessResult r = Compile(dir, source);
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
  EXPECT_NE(r.out.find("Compiling function calls"), std::string::npos);
  EXPECT_NE(r.out.find("Compiling function data"), std::string::npos);
  EXPECT_NE(r.out.find("No errors."), std::string::npos);
  EXPECT_FALSE(ReadBytes(dir + "/deep.c").empty());
  RemoveTree(dir);
}

// Under /f the sources are read twice: the first reading walks every form
// for its definitions, as deep as the compile goes.
TEST(DeepNesting, FirstReadingUnderFWalksTheSameDepth) {
  const int depth = 200000;
  std::string source = "(defun calls (x) " + Nested("(foo ", "x", ")", depth) + ")\n";
  source += "(defun data () '" + Nested("(", "x", ")", depth) + ")\n";
  source += "(princ " + Nested("(", "", ")", depth) + ")\n";
  source += "(defun foo (x) x)\n";
  const std::string dir = MakeScratchDir();
  ProcessResult r = Compile(dir, source, "/f");
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
  EXPECT_NE(r.out.find("Compiling function foo"), std::string::npos);
  EXPECT_NE(r.out.find("No errors."), std::string::npos);
  EXPECT_NE(ReadBytes(dir + "/deep___0.c").find("userFunc_Foo(stack [0], EndArgList);"),
            std::string::npos);
  RemoveTree(dir);
}

TEST(DeepNesting, SlotOverflowIsAnErrorNotACrash) {
  // Every level of a computed call keeps its head's slot until the call is
  // written, so this form needs far more than the 3200 value slots.
  const std::string source = "(defun f () " + Nested("(1 ", "2", ")", 5000) + ")\n" +
                             "(defun g () 2)\n";
  const std::string dir = MakeScratchDir();
  ProcessResult r = Compile(dir, source);
  EXPECT_EQ(r.status, 2) << r.err.substr(0, 2000);
  EXPECT_NE(r.out.find("Error: Out of memory. (stack)"), std::string::npos) << r.out.substr(0, 2000);
  EXPECT_NE(r.out.find("Compiling function g"), std::string::npos);
  RemoveTree(dir);
}

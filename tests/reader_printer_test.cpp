// The data printers: full text for echoed statements, the outline for
// comment lines in generated C, and forms nested as deep as memory allows.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdio>
#include <functional>
#include <string>

#include "codegen/comment.h"
#include "codegen/emit.h"
#include "common/diagnostics.h"
#include "reader/printer.h"
#include "support/snippet.h"

static std::string Written(const std::function<void(FILE*)>& write) {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  write(out);
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  return s;
}

static std::string Full(CellIndex c) {
  return Written([c](FILE* out) { PrintDatum(out, c); });
}
static std::string Comment(CellIndex c, int indent) {
  return Written([c, indent](FILE* out) { PrintComment(out, c, indent); });
}

class Printer : public testing::Test {
 protected:
  void SetUp() override { ResetCompilerState(); }
};

TEST_F(Printer, FullAndAbbreviatedForms) {
  const struct {
    const char* source;
    const char* full;
    const char* comment;
  } rows[] = {
      {"nil", "nil", "nil"},
      {"'()", "nil", "nil"},
      {"foo", "foo", "foo"},
      {"C:Foo", "c:foo", "c:foo"},
      {"-42", "-42", "-42"},
      {"1.50", "1.50", "1.50"},
      {"1E5", "1e5", "1e5"},
      {"\"a\\\"b\\nc\"", "\"a\\\"b\\nc\"", "\"a\\\"b\\nc\""},
      {"(f)", "(f) ", "(f)"},
      {"(a . b)", "(a . b) ", "(a .  ...)"},
      {"(a b . c)", "(a b . c) ", "(a ... .  ...)"},
      {"(a (b c) d)", "(a (b c)  d) ", "(a (...) ...)"},
      {"(((f)) x)", "(((f) )  x) ", "(((f)) ...)"},
      {"(setq x (+ a 1))", "(setq x (+ a 1) ) ", "(setq ... (...))"},
      {"((lambda (x) y) 3)", "((lambda (x)  y)  3) ", "((lambda (...) ...) ...)"},
      {"(f nil \"s\" 2.5 T)", "(f nil \"s\" 2.5 t) ", "(f ... ... ... ...)"},
      {"'x", "(quote x) ", "(quote ...)"},
      {"(quote ())", "(quote nil) ", "(quote ...)"},
      // Reader tokens left inside data write nothing; a token tail is no tail.
      {"'.", "(quote ) ", "(quote ...)"},
      {"(a . ))", "(a) ", "(a .  ...)"},
      {"(a b . . )", "(a b) ", "(a ... .  ...)"},
  };
  for (const auto& row : rows) {
    CellIndex c = ReadSnippet(row.source);
    EXPECT_EQ(Full(c), row.full) << row.source;
    EXPECT_EQ(Comment(c, 0), std::string("\n// ") + row.comment) << row.source;
    EXPECT_EQ(Comment(c, -1), row.comment) << row.source;
  }
}

TEST_F(Printer, CommentLinesAreIndentedAndNeverCountedForErrorChecks) {
  CellIndex c = ReadSnippet("(f x)");
  EXPECT_EQ(Comment(c, 1), "\n    // (f ...)");
  EXPECT_EQ(Comment(c, 3), "\n\t    // (f ...)");
  ErrorCheckLines = 15;
  EXPECT_EQ(Comment(c, 2), "\n\t// (f ...)");
  EXPECT_EQ(ErrorCheckLines, 15);
  EXPECT_EQ(ErrorCheckLevel, 0);
  // The next counted line break is the sixteenth.
  EXPECT_EQ(Written([](FILE* out) { EmitNewLine(out, 0); }), "\n\tERRORCHECK; // Check for error, CTRL-C\n");
}

TEST_F(Printer, CommentLineNeverEndsInALineSplice) {
  const struct {
    const char* source;
    const char* comment;
  } rows[] = {
      {"a\\", "a\\."},  {"\\", "\\."},     {"a?\?/", "a?\?/."}, {"a\\b", "a\\b"},
      {"a?/", "a?/"},   {"(f a\\)", "(f ...)"}, {"(a\\)", "(a\\)"},
      {"\"x\\\\\"", "\"x\\\\\""},
  };
  for (const auto& row : rows) {
    CellIndex c = ReadSnippet(row.source);
    EXPECT_EQ(Comment(c, 2), std::string("\n\t// ") + row.comment) << row.source;
  }
  EXPECT_EQ(Full(ReadSnippet("a\\")), "a\\"); // the full text is not C and stays as it is
}

// Deep forms recurse as deep as they nest: run on a stack like the one the
// compiler itself runs on, not on the test's main thread.
static void OnLargeStack(std::function<void()> fn) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, size_t(2) << 30);
  pthread_t thread;
  auto trampoline = [](void* p) -> void* {
    (*static_cast<std::function<void()>*>(p))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, trampoline, &fn), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

static std::string Repeat(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST_F(Printer, FormsNestedTwoHundredThousandDeep) {
  const int depth = 200000;
  std::string full, comment, quotedFull, quotedComment;
  OnLargeStack([&] {
    CellIndex c = ReadSnippet(Repeat("(", depth) + "x" + Repeat(")", depth));
    full = Full(c);
    comment = Comment(c, 0);
    c = ReadSnippet(Repeat("'", depth) + "x");
    quotedFull = Full(c);
    quotedComment = Comment(c, 0);
  });
  EXPECT_FALSE(FormError);
  EXPECT_TRUE(full == Repeat("(", depth) + "x" + Repeat(") ", depth)) << full.substr(0, 100);
  EXPECT_TRUE(comment == "\n// " + Repeat("(", depth) + "x" + Repeat(")", depth)) << comment.substr(0, 100);
  EXPECT_TRUE(quotedFull == Repeat("(quote ", depth) + "x" + Repeat(") ", depth)) << quotedFull.substr(0, 100);
  EXPECT_EQ(quotedComment, "\n// (quote (...))");
}

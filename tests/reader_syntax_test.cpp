// The reader and the identifier mapping: source text in, cells out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "reader/mangle.h"
#include "reader/printer.h"
#include "reader/reader.h"
#include "support/snippet.h"

static std::string Printed(CellIndex c) {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  PrintDatum(out, c);
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  return s;
}

// Reads every form of text as the driver does, resetting the memory before
// each: the printed forms, "<error>" for a form with an error and "<dot>"
// for a top-level full stop.
static std::vector<std::string> ReadAll(std::string text) {
  FILE* in = fmemopen(&text[0], text.size(), "r");
  BeginSource(in, "t");
  std::vector<std::string> forms;
  static long count = 1;
  do {
    ResetMemory(count++);
    CellIndex d = ReadForm();
    if (FormError) forms.push_back("<error>");
    else if (d != 0) forms.push_back(Kind(d) == Dot ? "<dot>" : Printed(d));
  } while (CurrentChar != -1);
  std::fclose(in);
  return forms;
}

class Reader : public testing::Test {
 protected:
  void SetUp() override { ResetCompilerState(); }
};

TEST_F(Reader, ListsQuotesCommentsAndDirectivesInsideAForm) {
  const struct {
    const char* source;
    const char* printed;
  } rows[] = {
      {"(a . b)", "(a . b) "},
      {"(a b . c)", "(a b . c) "},
      {"( . b)", "b"},
      {"(.5)", "5"},
      {"()", "nil"},
      {"(a (b c) d)", "(a (b c)  d) "},
      {"'x", "(quote x) "},
      {"'()", "nil"},
      {"'nil", "nil"},
      {"'(a 'b)", "(quote (a (quote b) ) ) "},
      {"(NIL Nil nil)", "(nil nil nil) "},
      {"(a\tb\r\n\x01 c)", "(a b c) "},
      {"(abc;comment\n d)", "(abc d) "},
      {"(x;|a|;y)", "(x y) "},
      {"(x ;| a ||; b |; y)", "(x y) "},
      {"(x ;|a|b|;y)", "(x y) "},
      {"(f ;qvr: int i;\n)", "(f (qvr::inline \" int i;\") ) "},
      {"(f\n;QvR:Keep Case\n)", "(f (qvr::inline \"Keep Case\") ) "},
      {"(f;qvr: x\n)", "(f) "},
      {"(f ;qv: x\n g)", "(f g) "},
      {"(f ;qvr x\n g)", "(f g) "},
      {"(f\n;\n;qvr:y\n)", "(f (qvr::inline \"y\") ) "},
      {"(a.b |x| \"s\")", "(a.b |x| \"s\") "},
      {"\"a\\\"b\"", "\"a\\\"b\""},
      {"\"a\\\\\"", "\"a\\\\\""},
  };
  for (const auto& row : rows) {
    CellIndex form = ReadSnippet(row.source);
    EXPECT_FALSE(FormError) << row.source;
    EXPECT_EQ(Printed(form), row.printed) << row.source;
  }
  EXPECT_EQ(ErrorCount, 0);
  EXPECT_EQ(WarningCount, 0);
  // The directive's symbol and text, and an escape pair kept as written.
  CellIndex d = Car(Cdr(ReadSnippet("(f ;qvr: int i;\n)")));
  EXPECT_EQ(SymbolIdentifier(Car(d)), "QvrCOLCOLinline");
  EXPECT_EQ(Kind(Car(Cdr(d))), String);
  EXPECT_EQ(CellText(ReadSnippet("\"a\\\"b\"")), "a\\\"b");
  EXPECT_EQ(SymbolIdentifier(Car(ReadSnippet("'x"))), "Quote");
}

TEST_F(Reader, AtomsAreIntegersRealsOrSymbols) {
  const struct {
    const char* source;
    CellKind kind;
    const char* text; // integer value, real text or identifier
  } rows[] = {
      {"+5", Integer, "5"},
      {"007", Integer, "7"},
      {"-12", Integer, "-12"},
      {"2147483647", Integer, "2147483647"},
      {"2147483648", Integer, "2147483647"},
      {"99999999999", Integer, "2147483647"},
      {"-2147483648", Integer, "-2147483648"},
      {"-99999999999999999999999", Integer, "-2147483648"},
      {"1.5E3", Real, "1.5e3"},
      {"1d2", Real, "1d2"},
      {"1.50", Real, "1.50"},
      {"5.", Real, "5."},
      {"-.5", Real, "-.5"},
      {"+1.5D-2", Real, "+1.5d-2"},
      {"1e", Symbol, "ONEe"},
      {"1e+", Symbol, "ONEePLU"},
      {"1.2.3", Symbol, "ONEDOT2DOT3"},
      {"+.", Symbol, "PLUDOT"},
      {"e5", Symbol, "E5"},
      {"-", Symbol, "DSH"},
      {"+", Symbol, "PLU"},
      {"T", Symbol, "t"},
      {"a.b", Symbol, "ADOTb"},
      {"|x|", Symbol, "VRTxVRT"},
  };
  for (const auto& row : rows) {
    CellIndex c = ReadSnippet(row.source);
    ASSERT_NE(c, 0) << row.source;
    ASSERT_EQ(Kind(c), row.kind) << row.source;
    std::string text = row.kind == Integer ? std::to_string(Car(c))
                       : row.kind == Real   ? CellText(c)
                                            : SymbolIdentifier(c);
    EXPECT_EQ(text, row.text) << row.source;
  }
  EXPECT_NE(ReadSnippet("T"), TCell);
  EXPECT_EQ(ReadSnippet("NIL"), NilCell);
  EXPECT_EQ(ReadSnippet("Nil"), NilCell);
}

TEST_F(Reader, IdentifierForEveryRowOfTheMapping) {
  const struct {
    const char* source;
    const char* identifier;
  } rows[] = {
      {"foo", "Foo"},           {"FOO", "Foo"},       {"Foo", "Foo"},
      {"c:foo", "CCOLfoo"},     {"*error*", "ASTerrorAST"},
      {"1+", "ONEPLU"},         {"1-", "ONEDSH"},     {"/", "SLS"},
      {"/=", "SLSEQU"},         {"a.b", "ADOTb"},     {"3dpoly", "THRdpoly"},
      {"s::qvrstartup", "SCOLCOLqvrstartup"},         {"t", "t"},
      {"my_var", "My_var"},     {"@x", "ATx"},        {"!foo", "EXCfoo"},
      {"\xe4x\xff", "XE4xXFF"}, {"a\x7f", "AX7F"},
  };
  for (const auto& row : rows) {
    CellIndex c = ReadSnippet(row.source);
    ASSERT_EQ(Kind(c), Symbol) << row.source;
    EXPECT_EQ(SymbolIdentifier(c), row.identifier) << row.source;
  }
  EXPECT_EQ(SymbolName(ReadSnippet("C:Foo")), "c:foo");
  EXPECT_EQ(SymbolName(ReadSnippet("\xe4X")), "\xe4x"); // the Lisp name keeps the byte

  EXPECT_EQ(MangleName("a.b"), "aDOTb");
  EXPECT_EQ(MangleName("!\"#$%&'*+,-./:;<=>?@[\\]^`{|}~"),
            "EXCDQUHSHDOLPRCANDSQUASTPLUCMADSHDOTSLSCOLSCOLTHEQUGTHQUEATLBRBSLRBRUPAACCBRLVRTBRRTIL");
  const char* digits[] = {"ZER", "ONE", "TWO", "THR", "FOU", "FIV", "SIX", "SEV", "EIG", "NIN"};
  for (int d = 0; d < 10; ++d) EXPECT_EQ(MangleName(std::to_string(d) + "9x"), digits[d] + std::string("9x"));
  EXPECT_EQ(MangleName("x_9"), "x_9");
  EXPECT_EQ(MangleName("nil"), "nil");
}

TEST_F(Reader, FormsOneAfterAnother) {
  const struct {
    const char* source;
    std::vector<std::string> forms;
    int errors;
  } rows[] = {
      {";qvr: at the very start\nx", {"x"}, 0},
      {"x\n;qvr: c code\n", {"x", "(qvr::inline \" c code\") "}, 0},
      {"x ;QVR:y", {"x", "(qvr::inline \"y\") "}, 0},
      {"x;qvr:y\nz", {"x", "z"}, 0},
      // A comment ends before the line break that stopped it, so the next
      // line may still be a directive.
      {"x;\n;qvr:y", {"x", "(qvr::inline \"y\") "}, 0},
      {"x ;qv\n;qvr:y", {"x", "(qvr::inline \"y\") "}, 0},
      {"a ;| x |; b", {"a", "b"}, 0},
      {"a ;| never closed", {"a"}, 0},
      {"x;|a|;y", {"x", "y"}, 0},
      {".5", {"<dot>", "5"}, 0},
      {"a\x1a b", {"a"}, 0},
      {"(a)\x1a(b)", {"(a) "}, 0},
      {"\"abc\"", {"\"abc\""}, 0},  // the end right after the closing quote
      {"\"abc", {}, 0},             // the end inside a string
      {"'", {}, 0},                 // the end right after a quote
      {"x '", {"x"}, 0},
      {")", {"<error>"}, 1},
      {"a)b", {"a", "<error>", "b"}, 1},
      {"(a (b", {"<error>"}, 1},   // the end inside a list
      {"(a '", {"<error>"}, 1},
      {"(a ')", {"<error>"}, 1},
      {"(a . b c) d", {"<error>", "<error>", "d"}, 1}, // silent, then the stray ")"
      // A misplaced full stop stays a token inside the datum (see below);
      // only a tail that is not closed is an error, a silent one.
      {"(a . )) b", {"(a) ", "b"}, 0},
      {"(a . ) b", {"<error>"}, 0},
      {"(a . . b) c", {"<error>", "<error>", "c"}, 1},
      {"(a . .) c", {"(a) ", "c"}, 0},
      {"'. b", {"(quote ) ", "b"}, 0},
      {"(list '. 1)", {"(list (quote )  1) "}, 0},
  };
  for (const auto& row : rows) {
    ResetCompilerState();
    testing::internal::CaptureStdout();
    std::vector<std::string> forms = ReadAll(row.source);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(forms, row.forms) << row.source;
    EXPECT_EQ(ErrorCount, row.errors) << row.source;
    std::string messages;
    for (int i = 0; i < row.errors; ++i) messages += "\nError: Unbalanced parentheses.\n";
    EXPECT_EQ(out, "Reading file t.\n" + messages) << row.source;
  }
}

TEST_F(Reader, MisplacedFullStopsStayTokensInsideTheDatum) {
  CellIndex d = ReadSnippet("(a . ))");
  ASSERT_TRUE(IsPair(d));
  EXPECT_EQ(Kind(Cdr(d)), CloseParen);
  d = ReadSnippet("(a . . )");
  ASSERT_TRUE(IsPair(d));
  EXPECT_EQ(Kind(Cdr(d)), Dot);
  d = ReadSnippet("'.");
  ASSERT_TRUE(IsPair(d) && IsPair(Cdr(d)));
  EXPECT_EQ(SymbolName(Car(d)), "quote");
  EXPECT_EQ(Kind(Car(Cdr(d))), Dot);
  EXPECT_FALSE(FormError);
}

TEST_F(Reader, StringLineBreaksAreKeptAsBackslashNAndWarnedAbout) {
  testing::internal::CaptureStdout();
  std::vector<std::string> forms = ReadAll("x\n\"a\nb\r\nc\" y");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(forms, (std::vector<std::string>{"x", "\"a\\nb\\nc\"", "y"}));
  EXPECT_EQ(WarningCount, 2);
  EXPECT_EQ(out,
            "Reading file t.\n"
            "\nWarning: String constant spans over multiple lines (3)\n"
            "\nWarning: String constant spans over multiple lines (4)\n");
}

TEST_F(Reader, SymbolsRecordTheLineAfterTheirEnd) {
  // The opening newline is not counted; an atom ended by a line break
  // already counts the next line.
  CellIndex form = ReadSnippet("\n(a b\nc\n)");
  EXPECT_EQ(SymbolLine(Car(form)), 1);
  EXPECT_EQ(SymbolLine(Car(Cdr(form))), 2);
  EXPECT_EQ(SymbolLine(Car(Cdr(Cdr(form)))), 3);
  EXPECT_EQ(LineNumber, 4); // the snippet's own final line break
}

TEST_F(Reader, TextsOfMegabytesAreReadWhole) {
  const size_t n = 4 << 20;
  std::string text = "(\"" + std::string(n, 'a') + "\" " + std::string(n, 'B') + ")";
  CellIndex form = ReadSnippet(text);
  ASSERT_NE(form, 0);
  EXPECT_EQ(CellText(Car(form)), std::string(n, 'a'));
  EXPECT_EQ(SymbolName(Car(Cdr(form))), std::string(n, 'b'));
  EXPECT_EQ(SymbolIdentifier(Car(Cdr(form))), "B" + std::string(n - 1, 'b'));
}

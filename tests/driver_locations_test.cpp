// The FILE:LINE lines on the error stream: every numbered message of a form
// points to the source as named on disk and the line on which the form
// begins (or, for the reader's own line-numbered messages, that line),
// while the screen keeps its text. One real run of qvr per row.
#include <gtest/gtest.h>

#include <map>

#include "support/qvr_process.h"

namespace {

struct LocationCase {
  const char* name;
  std::map<std::string, std::string> files;
  std::vector<std::string> args;
  std::string err; // the whole error stream
};

const std::string Unclosed =
    "error: Unbalanced parentheses. The form that begins here is not closed by the end of the "
    "file, so the rest of the file was read into it.\n";

const LocationCase Cases[] = {
    {"UnclosedFormTakesTheRestOfTheFile",
     {{"app.lsp", "(defun c:q () (foo (bar))\n\n(defun c:r () 1)\n(defun c:s () 2)\n"}},
     {"/n", "app"},
     "app.lsp:1: " + Unclosed},
    {"UnclosedFormAfterCommentsAndClosedForms",
     {{"app.lsp", "; head\n(defun a () 1)\n\n  ;; note\n  (defun b ()\n    (c)\n"}},
     {"/n", "app"},
     "app.lsp:5: " + Unclosed},
    {"UnclosedAfterADot", {{"app.lsp", "(defun a () 1)\n'(x .\n"}}, {"/n", "app"},
     "app.lsp:2: " + Unclosed},
    {"StrayClosingParenthesis", {{"app.lsp", "(defun a () 1)\n\n(defun b () 2))\n"}},
     {"/n", "app"}, "app.lsp:3: error: Unbalanced parentheses.\n"},
    {"StatementsAndAtomsAtTopLevel",
     {{"app.lsp", "(defun a () 1)\n\n(setq x\n  1)\n42\n"}},
     {"/n", "app"},
     "app.lsp:3: warning: Can only compile DEFUNs in main\n(setq x 1) \n"
     "app.lsp:5: warning: Can only compile DEFUNs in main\n42\n"},
    {"BadDefunsAndASetqError",
     {{"app.lsp", "(defun . x)\n(defun f ()\n  (setq))\n"}},
     {"/n", "app"},
     "app.lsp:1: error: Bad argument type. (Defun)\n"
     "app.lsp:2: error: Impropper number of arguments to a function (SetQ)\n"},
    {"StringOverLinesPointsToItsLineAndTheFormKeepsItsOwn",
     {{"app.lsp", "(defun f ()\n (princ \"a\nb\")\n (setq))\n"}},
     {"/n", "app"},
     "app.lsp:3: warning: String constant spans over multiple lines (3)\n"
     "app.lsp:1: error: Impropper number of arguments to a function (SetQ)\n"},
    {"ANewlineOpeningTheFileStillCountsForEditors", // the screen's (3) does not count it
     {{"app.lsp", "\n(defun f ()\n (princ \"a\nb\"))\n"}},
     {"/n", "app"},
     "app.lsp:4: warning: String constant spans over multiple lines (3)\n"},
    {"NamesAsOnDiskAcrossSources",
     {{"Mixed.Lsp", "(defun g () 1)\n(setq)\n"}, {"sub/b.lsp", "\n\n(princ)\n"}},
     {"/n", "mixed", "sub\\b"},
     "Mixed.Lsp:2: warning: Can only compile DEFUNs in main\n(setq) \n"
     "sub/b.lsp:3: warning: Can only compile DEFUNs in main\n(princ) \n"},
    {"StartupPassPointsToTheStartupFile",
     {{"app.lsp", "(defun g () 1)\n(setq)\n"}},
     {"/y", "app"},
     "app.lsp:2: warning: Can only compile DEFUNs in main\n(setq) \n"
     "app____S.LSP:3: error: Impropper number of arguments to a function (SetQ)\n"},
};

class Locations : public testing::TestWithParam<LocationCase> {};

TEST_P(Locations, ErrorStreamPointsToTheForm) {
  const LocationCase& c = GetParam();
  ProcessOptions o;
  o.workDir = MakeScratchDir();
  for (const auto& f : c.files) WriteBytes(o.workDir + "/" + f.first, f.second);
  o.args = c.args;
  ProcessResult r = RunProcess(o);
  EXPECT_EQ(c.err, r.err);
  // The screen has the messages without the places.
  EXPECT_EQ(std::string::npos, r.out.find(": error:"));
  EXPECT_EQ(std::string::npos, r.out.find(": warning:"));
  EXPECT_EQ(std::string::npos, r.out.find(".lsp:"));
  RemoveTree(o.workDir);
}

INSTANTIATE_TEST_SUITE_P(Table, Locations, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<LocationCase>& i) { return i.param.name; });

}  // namespace

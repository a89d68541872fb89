// Helpers for the form-compiler tests: expected text written line by line
// with its indentation level, captured diagnostics, and a check that no
// periodic ERRORCHECK line lands where it would change the C statement.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codegen/emit.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "support/snippet.h"

// One generated line per entry: "\n", the indentation of the level (a tab
// per two levels, four blanks for an odd one) and the text.
inline std::string Lines(std::initializer_list<std::pair<int, const char*>> lines) {
  std::string s;
  for (const auto& l : lines) {
    s += "\n";
    s.append(l.first / 2, '\t');
    if (l.first % 2) s += "    ";
    s += l.second;
  }
  return s;
}

constexpr const char* kCheck = "ERRORCHECK; // Check for error, CTRL-C";

// A fresh run with source comments off (they only add noise to most cases).
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void Reset() {
    ResetCompilerState();
    CompilerSettings.comments = false;
  }
  // Compiles text as a body statement (depth 1, indent 1) and returns only
  // what the handler wrote: the explicit error check of depth 1 is dropped.
  std::string Compile(const std::string& text, int target, int* result = nullptr,
                      SnippetFunction* fn = nullptr, int depth = 2) {
    return CompileSnippet(text, target, fn ? fn : &fn_, result, depth, 1);
  }
  // A new run and a new function, for the next case of a test.
  void Fresh() {
    Reset();
    fn_ = SnippetFunction();
  }
  SnippetFunction fn_;
};

// Runs f with standard output captured; returns what it printed.
template <typename F>
std::string Printed(F f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}

static inline std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Where a periodic "\tERRORCHECK ..." line stands, the line before must end
// a statement or open or close a block, and the line after must not go on
// with the statement before it (else, &&). Returns "" or the offending spot.
inline std::string MisplacedPeriodicCheck(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i] != std::string("\t") + kCheck) continue;
    std::string before = Trim(lines[i - 1]), after = Trim(lines[i + 1]);
    bool endsStatement = before.empty() || before.back() == ';' || before.back() == '{' ||
                         before.back() == '}' || before.compare(0, 2, "//") == 0 || before == kCheck ||
                         before.compare(0, 1, "}") == 0;
    bool continues = after.compare(0, 4, "else") == 0 || after.compare(0, 2, "&&") == 0;
    if (!endsStatement || continues) return before + " | ERRORCHECK | " + after;
  }
  return "";
}

// How many periodic check lines the text holds.
inline int PeriodicChecks(const std::string& text) {
  int n = 0;
  for (const std::string& l : SplitLines(text)) n += l == std::string("\t") + kCheck;
  return n;
}

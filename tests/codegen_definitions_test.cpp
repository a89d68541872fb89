// The table of defined functions that decides direct calls under /f: which
// definitions the first reading counts, and which of them are sure to be
// compiled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/definitions.h"
#include "common/settings.h"
#include "support/snippet.h"

namespace {

class Definitions : public ::testing::Test {
 protected:
  void SetUp() override { ResetCompilerState(); }
  void TearDown() override { ResetCompilerState(); }
  static void Read(const std::vector<std::string>& forms) {
    for (const std::string& f : forms) NoteDefinitions(ReadSnippet(f));
  }
};

TEST_F(Definitions, DirectOnlyForOneSureDefinitionWithThatCount) {
  const struct {
    std::vector<std::string> sources;
    const char* identifier;
    int arguments;
    bool direct;
  } cases[] = {
      {{"(defun f (a b / c a))"}, "F", 2, true},
      {{"(defun f (a b / c a))"}, "F", 1, false},
      {{"(defun f (a b / c a))"}, "F", 3, false},
      {{"(defun f (a a))"}, "F", 2, true}, // the function compiler counts both
      {{"(defun f)"}, "F", 0, true},
      {{"(defun f ())", "(defun F (x))"}, "F", 0, false},
      {{"(defun f ())", "(defun f ())"}, "F", 0, false},
      {{"(defun g ())"}, "F", 0, false},
      {{"(defun f (1))"}, "F", 1, false}, // not compiled: error 10
      // Inner defuns wherever the form compilers compile them.
      {{"(defun c:x () (defun h (a) a))"}, "H", 1, true},
      {{"(defun c:x () (if t (progn (defun h ()))))"}, "H", 0, true},
      {{"(defun c:x () (cond (a (defun h ()))))"}, "H", 0, true},
      {{"(defun c:x () (while (defun h ())))"}, "H", 0, true},
      {{"(defun c:x () (setq v (defun h ())))"}, "H", 0, true},
      {{"(defun c:x () (princ (defun h ())))"}, "H", 0, true},
      {{"(defun c:x () (foreach e l (defun h ())))"}, "H", 0, true},
      {{"(defun c:x () (mapcar '(lambda (e) (defun h ())) l))"}, "H", 0, true},
      {{"(defun c:x () ((lambda () (defun h ()))))"}, "H", 0, true},
      {{"(defun c:x () (defun c:x ()))"}, "CCOLx", 0, false},
      // Defined where it may not happen, or a definition as data.
      {{"(if t (defun h ()))"}, "H", 0, false},
      {{"(defun c:x () (if a b c (defun h ())))"}, "H", 0, false},
      {{"(defun c:x () (setq 1 2 v (defun h ())))"}, "H", 0, false},
      {{"(defun c:x () (and (quote nil) (defun h ())))"}, "H", 0, false},
      {{"(defun c:x () (apply 'f l (defun h ())))"}, "H", 0, false},
      {{"(defun c:x () (eval '(defun h ())))"}, "H", 0, false},
      {{"(defun h ())", "(defun c:x () (eval '(defun h ())))"}, "H", 0, false},
      {{"(defun h ())", "(if t (defun h ()))"}, "H", 0, false},
      // A lambda in quoted data is compiled, wherever it stands.
      {{"(defun c:x () (setq l '(a (lambda () (defun h ())))))"}, "H", 0, true},
      {{"(defun c:x () '(defun g () '(lambda () (defun h ()))))"}, "H", 0, true},
      // The startup function may be defined once more.
      {{"(defun s::qvrstartup ())"}, "SCOLCOLqvrstartup", 0, true},
      {{"(defun s::qvrstartup ())", "(princ)"}, "SCOLCOLqvrstartup", 0, false},
  };
  for (const auto& c : cases) {
    ResetCompilerState();
    Read(c.sources);
    std::string text;
    for (const std::string& s : c.sources) text += s + " ";
    EXPECT_EQ(IsDirectCallee(c.identifier, c.arguments), c.direct)
        << text << "/ " << c.identifier << " " << c.arguments;
  }
}

TEST_F(Definitions, SpecialFormsUnderXAreNeverCompiled) {
  CompilerSettings.lispCompilerSupport = true;
  Read({"(defun c:x () (special (defun h ())))", "(special (defun g ()))"});
  EXPECT_FALSE(IsDirectCallee("H", 0));
  EXPECT_TRUE(TakeDirectName("G")); // not even a definition that may happen
}

TEST_F(Definitions, EachDefinitionHasACFunctionOfItsOwn) {
  Read({"(defun once ())", "(defun twice ())", "(defun twice (x))", "(defun s::qvrstartup ())",
        "(princ)"});
  // The only definition of a name, the first time it is compiled (a while
  // test compiles its defuns twice).
  EXPECT_TRUE(TakeDirectName("Once"));
  EXPECT_FALSE(TakeDirectName("Once"));
  EXPECT_FALSE(TakeDirectName("Twice"));
  EXPECT_FALSE(TakeDirectName("Twice"));
  EXPECT_FALSE(TakeDirectName("SCOLCOLqvrstartup"));
  // A definition the first reading never saw keeps the name as well.
  EXPECT_TRUE(TakeDirectName("Unseen"));
  EXPECT_FALSE(TakeDirectName("Unseen"));
  // A definition as data, inside another, counts once.
  ClearDefinitions();
  Read({"(defun c:x () '(defun a () (defun b ())))"});
  EXPECT_TRUE(TakeDirectName("B"));
}

} // namespace

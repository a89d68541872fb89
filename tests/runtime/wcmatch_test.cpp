// Wild-card patterns: every special character, brackets with their
// literal rules, escapes, alternatives and negation.
#include <gtest/gtest.h>

#include "lisp_test.h"
#include "wcmatch.h"

namespace {
struct Match {
  const char* text;
  const char* pattern;
  bool matches;
};
}  // namespace

TEST(Wcmatch, PatternLanguage) {
  const Match cases[] = {
      // the documented examples
      {"Name", "N*", true},
      {"Name", "???,~*m*,N*", true},
      {"Name", "*`,*", false},
      {"Name", "*`\\*", false},
      {"this is a string - test1 test2 the end", "this*", true},
      {"this is a string - test1 test2 the end", "*test[4-69]*", false},
      {"this is a string - test1 test2 the end", "*test[4-61]*", true},
      {"this is a string - test1 test2 the end", "ABC,XYZ*,*end", true},
      {"STR8", "STR[1-38]", true},
      {"STR5", "STR[1-38]", false},
      // literal characters, with case
      {"abc", "abc", true},
      {"abc", "ABC", false},
      {"abc", "ab", false},
      {"", "", true},
      {"a", "", false},
      // # @ . ?
      {"A12", "@##", true},
      {"A1B", "@##", false},
      {"x-y", "x.y", true},
      {"x y", "x.y", true},
      {"xzy", "x.y", false},
      {"x5y", "x.y", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      // * anywhere, also matching nothing
      {"", "*", true},
      {"abc", "*", true},
      {"abc", "a*", true},
      {"abc", "*c", true},
      {"abc", "a*b*c", true},
      {"abc", "a**c", true},
      {"aXbXc", "*X*X*", true},
      {"aXbc", "*X*X*", false},
      {"mississippi", "*iss*ipp?", true},
      {"mississippi", "m*s*s*s*s*s*i", false},
      // ~ negates a whole alternative when it comes first
      {"abc", "~abc", false},
      {"abd", "~abc", true},
      {"abc", "~*b*", false},
      {"", "~", false},
      {"x", "~", true},
      {"a~b", "a~b", true},  // not first: itself
      // brackets
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"d", "[~abc]", true},
      {"a", "[~abc]", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"-", "[-a]", true},   // a hyphen first or last is itself
      {"-", "[a-]", true},
      {"-", "[~-a]", false},
      {"b", "[~-a]", true},
      {"]", "[]a]", true},   // so is a ] right after the opening
      {"]", "[~]a]", false},
      {"x", "[~]a]", true},
      {"~", "[A~BC]", true},  // a tilde not first is itself
      {"a", "[A~BC]", false},
      {"*", "[*?]", true},   // specials are literal inside brackets
      {"x", "[*?]", false},
      {",", "[,]", true},    // and a comma there separates nothing
      {"[", "[", true},      // an unclosed bracket is itself
      {"[a", "[a", true},
      // ` takes the next character literally
      {"*", "`*", true},
      {"a", "`*", false},
      {"#", "`#", true},
      {"1", "`#", false},
      {"a,b", "a`,b", true},
      {"~ab", "`~ab", true},
      {"`", "`", true},
      // alternatives
      {"b", "a,b,c", true},
      {"d", "a,b,c", false},
      {"", "a,", true},      // an empty alternative matches the empty text
      {"x", "~a,~b", true},
      {"a", "~a,~b", true},
  };
  for (const Match& c : cases) {
    std::string source = std::string("(wcmatch ") + PrintString(MakeString(c.text), 1) + " " +
                         PrintString(MakeString(c.pattern), 1) + ")";
    EXPECT_EQ(Value(source), c.matches ? "T" : "nil") << source;
  }
}

TEST(Wcmatch, FoldedMatchingForTheDrawing) {
  StartRuntime();
  EXPECT_TRUE(WildcardMatch("Layer1", "LAYER#", 1));
  EXPECT_TRUE(WildcardMatch("walls", "[V-X]ALLS", 1));
  EXPECT_FALSE(WildcardMatch("Layer1", "LAYER#", 0));
}

TEST(Wcmatch, BadArgumentsAreAutoLispErrors) {
  EXPECT_EQ(Transcript("(wcmatch 'a \"*\")"), "; error: bad argument type: stringp A\n");
  EXPECT_EQ(Transcript("(wcmatch \"a\" nil)"), "; error: bad argument type: stringp nil\n");
  EXPECT_EQ(Transcript("(wcmatch \"a\")"), "; error: too few arguments\n");
}

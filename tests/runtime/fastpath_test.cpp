// The paths in line of qvr.h (fastpath_fixture.c, compiled as generated
// code is) give what the runtime's functions give: the same values, the
// same errors, nothing once an error is pending, bindings given back in
// any order, and the argument-count errors of compiled functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "lisp_test.h"

extern "C" {
SymExp FastPathCall(const char* name, int argc, SymExp* args);
SymExp FastPathCons(int form, SymExp car, SymExp cdr);
int FastPathBindings(const int order[3]);
int FastPathDeepBindings(int n);
int FastPathManyBindings(int n, int step);
int FastPathConstants(int n);
SymExp FastPathBindByName(const char* name);
SymExp FastPathCallCount(int parameters, int arguments);
}

namespace {

SymExp Datum(const char* text) {
  const char* end;
  SymExp x = nullptr;
  EXPECT_EQ(ReadDatum(text, &end, &x), 1) << text;
  return x;
}

// What a call printed (errors as the prompt shows them) and its value.
template <typename Call>
std::string Shown(Call call) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* capture = open_memstream(&buffer, &size);
  FILE* saved = LispOutput;
  LispOutput = capture;
  SymExp v = call();
  std::string value = ERROR ? "" : PrintString(v, 1);
  ResetError();
  LispOutput = saved;
  fclose(capture);
  std::string printed(buffer, size);
  free(buffer);
  return printed + value;
}

struct Call {
  const char* name;
  std::vector<const char*> args;  // data, quoted for the interpreter
};

std::string InLine(const Call& c) {
  std::vector<SymExp> a;
  for (const char* text : c.args) a.push_back(Datum(text));
  a.resize(3);
  return Shown([&] { return FastPathCall(c.name, static_cast<int>(c.args.size()), a.data()); });
}

std::string Interpreted(const Call& c) {
  std::string form = std::string("(") + c.name;
  for (const char* text : c.args) form += std::string(" '") + text;
  return Transcript(form + ")");
}

}  // namespace

TEST(FastPath, BuiltinsInLineGiveWhatTheInterpreterGives) {
  StartRuntime();
  const Call calls[] = {
      // 32-bit wrap-around, both ends of the table of small integers,
      // division by -1 and 0, reals and bad operands.
      {"+", {"2147483647", "1"}}, {"-", {"-2147483648", "1"}}, {"*", {"65536", "65536"}},
      {"*", {"-3", "7"}}, {"/", {"-7", "2"}}, {"/", {"-2147483648", "-1"}}, {"/", {"1", "0"}},
      {"+", {"-257", "0"}}, {"+", {"-256", "0"}}, {"+", {"4095", "0"}}, {"+", {"4096", "0"}},
      {"-", {"0", "4097"}}, {"+", {"1", "2.5"}}, {"-", {"1.5", "1"}}, {"+", {"1", "nil"}},
      {"*", {"\"2\"", "3"}}, {"/", {"7", "2.0"}}, {"+", {}}, {"-", {"5"}}, {"+", {"1", "2", "3"}},
      {"1+", {"2147483647"}}, {"1-", {"-2147483648"}}, {"1+", {"4095"}}, {"1-", {"-256"}},
      {"1+", {"1.5"}}, {"1+", {"a"}}, {"1+", {}}, {"1-", {"1", "2"}},
      // Comparisons of integers, reals, strings and bad operands.
      {"=", {"3", "3"}}, {"=", {"3", "4"}}, {"=", {"1", "1.0"}}, {"/=", {"3", "3"}},
      {"/=", {"-1", "1"}}, {"<", {"-2147483648", "2147483647"}}, {"<", {"2", "1"}},
      {"<=", {"2", "2"}}, {"<=", {"3", "2"}}, {">", {"3", "2"}}, {">", {"2", "2"}},
      {">=", {"2", "2"}}, {">=", {"1", "2"}}, {"<", {"\"a\"", "\"b\""}}, {"<", {"1", "\"a\""}},
      {"=", {"nil", "1"}}, {"<", {"1"}}, {"<", {}}, {"<", {"1", "2", "3"}},
      // car and cdr of pairs, nil, short lists and atoms; null and not.
      {"car", {"(1 2)"}}, {"car", {"nil"}}, {"car", {"5"}}, {"car", {"\"s\""}}, {"car", {}},
      {"cdr", {"(1 2)"}}, {"cdr", {"(1 . 2)"}}, {"cdr", {"nil"}}, {"cdr", {"a"}},
      {"car", {"(1)", "(2)"}}, {"cadr", {"(1 2 3)"}}, {"cadr", {"(1)"}}, {"cadr", {"nil"}},
      {"cadr", {"(1 . 2)"}}, {"cadr", {"7"}}, {"cddr", {"(1 2 3)"}}, {"cddr", {"(1)"}},
      {"cddr", {"(1 . 2)"}}, {"cddr", {"nil"}}, {"null", {"nil"}}, {"null", {"0"}},
      {"not", {"nil"}}, {"not", {"(nil)"}}, {"null", {}}, {"not", {"1", "2"}},
      // A built-in without a path of its own: the argument array.
      {"strcat", {"\"ab\"", "\"c\""}}, {"strcat", {}}, {"strcat", {"\"a\"", "1"}},
      {"strcat", {"\"a\"", "\"b\"", "\"c\""}},
  };
  for (const Call& c : calls) {
    std::string shown = std::string("(") + c.name + " " + std::to_string(c.args.size()) + ")";
    EXPECT_EQ(InLine(c), Interpreted(c)) << shown;
  }
}

TEST(FastPath, ConsInLineAlwaysGivesAPair) {
  StartRuntime();
  SymExp one = MakeNumber(1), two = MakeNumber(2);
  EXPECT_EQ(Shown([&] { return FastPathCons(0, one, two); }), "(1 . 2)");
  EXPECT_EQ(Shown([&] { return FastPathCons(0, one, nullptr); }), "(1)");
  EXPECT_EQ(Shown([&] { return FastPathCons(1, one, two); }), "(1 . 2)");
  EXPECT_EQ(Shown([&] { return FastPathCons(2, one, nullptr); }), "(1)");
  // A compiled mapcar stores through the new pair at once, error or not.
  ERROR = 1;
  for (int form = 0; form < 3; ++form) {
    SymExp pair = FastPathCons(form, one, two);
    ASSERT_TRUE(IsCons(pair)) << form;
    EXPECT_EQ(Car(pair), one);
  }
  ResetError();
}

TEST(FastPath, NothingRunsOnceAnErrorIsPending) {
  StartRuntime();
  SymExp numbers[3] = {MakeNumber(1), MakeNumber(0), nullptr};
  SymExp pair[1] = {Datum("(1 2)")};
  const char* names[] = {"+", "-", "*", "/", "1+", "1-", "=", "/=", "<", "<=", ">", ">=",
                         "strcat", "car", "cdr", "cadr", "cddr", "null", "not"};
  for (const char* name : names)
    for (int argc = 0; argc <= 3; ++argc) {
      SymExp* args = argc == 1 && std::string(name).find('c') != std::string::npos ? pair : numbers;
      SymExp result = numbers[0];
      EXPECT_EQ(Shown([&] {
                  ERROR = 1;
                  result = FastPathCall(name, argc, args);
                  return result;
                }),
                "")
          << name << " " << argc;
      EXPECT_EQ(result, nullptr) << name << " " << argc;
    }
}

TEST(FastPath, ConstantsAreMadeOncePerPlace) {
  StartRuntime();
  EXPECT_TRUE(FastPathConstants(3));
}

TEST(FastPath, BindingsInLineComeBackInAnyOrder) {
  StartRuntime();
  Value("(setq fp-a 'a fp-b \"b\")");  // fp-c stays unbound
  const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& order : orders)
    EXPECT_TRUE(FastPathBindings(order)) << order[0] << order[1] << order[2];
  EXPECT_EQ(Value("(list fp-a fp-b fp-c)"), "(A \"b\" nil)");
  // Deeper than the binding stack's first size, and deeper than a frame
  // test in line would see: every level gets its own value back.
  EXPECT_TRUE(FastPathDeepBindings(5000));
  // More locals than DelLocal looks through in line: the oldest are
  // atoms.c's, in the order made and in a scattered one.
  for (int n : {4, 9, 10, 12, 16})
    for (int step : {1, n - 1, n == 12 ? 5 : n == 9 ? 2 : 3})
      EXPECT_TRUE(FastPathManyBindings(n, step)) << n << " " << step;
  EXPECT_EQ(Value("fp-d"), "nil");
  // A name that is no literal, the built-in marker, nil.
  char name[] = "fp-e";
  EXPECT_EQ(PrintString(FastPathBindByName(name), 1), std::string("7"));
  EXPECT_EQ(FastPathBindByName(nullptr), SymbolValue(MakeSymbol("car")));
  EXPECT_EQ(FastPathBindByName("nil"), nullptr);
  EXPECT_EQ(Value("(list fp-e (type car))"), "(nil SUBR)");
}

TEST(FastPath, CompiledFunctionsCheckTheirArgumentCount) {
  StartRuntime();
  struct Case {
    int parameters, arguments;
    const char* result;
  };
  const Case cases[] = {
      {0, 0, "nil"},
      {0, 1, "; error: too many arguments\n"},
      {2, 1, "; error: too few arguments\n"},
      {2, 2, "(1 1)"},
      {2, 3, "; error: too many arguments\n"},
      {8, 7, "; error: too few arguments\n"},
      {8, 8, "(1 1 1 1 1 1 1 1)"},
      {8, 9, "; error: too many arguments\n"},
      {9, 8, "; error: too few arguments\n"},
      {9, 9, "(1 1 1 1 1 1 1 1 1)"},
      {9, 10, "; error: too many arguments\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown([&] { return FastPathCallCount(c.parameters, c.arguments); }), c.result)
        << c.parameters << " parameters, " << c.arguments << " arguments";
}

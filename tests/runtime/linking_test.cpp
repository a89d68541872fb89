// Generated code defines a global int for every symbol a program names
// (int Cons; for cons), so a runtime name of that shape breaks the link
// of any program that names the symbol.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

TEST(Linking, NoRuntimeNameLooksLikeAnAtomVariable) {
  const std::string codes =
      "EXC|DQU|HSH|DOL|PRC|AND|SQU|AST|PLU|CMA|DSH|DOT|SLS|COL|SCO|LTH|EQU|GTH|QUE|AT|LBR|"
      "BSL|RBR|UPA|ACC|BRL|VRT|BRR|TIL|ZER|ONE|TWO|THR|FOU|FIV|SIX|SEV|EIG|NIN";
  const std::regex identifier("^(?:[A-Z]|" + codes + ")(?:[a-z0-9_]|X[0-9A-F]{2}|" + codes + ")*$");
  // The atoms the runtime owns by design, and a name fixed by generated code.
  const std::regex owned("^(Pi|Pause|Quelda_link)$");
  std::string command = std::string("nm -g --defined-only ") + QVR_RUNTIME_LIBRARY;
  FILE* nm = popen(command.c_str(), "r");
  ASSERT_NE(nm, nullptr);
  char line[512];
  int symbols = 0;
  while (fgets(line, sizeof line, nm)) {
    char type;
    char name[400];
    unsigned long long address;
    if (sscanf(line, "%llx %c %399s", &address, &type, name) != 3) continue;
    ++symbols;
    EXPECT_FALSE(std::regex_match(name, identifier) && !std::regex_match(name, owned)) << name;
  }
  pclose(nm);
  EXPECT_GT(symbols, 100);
}

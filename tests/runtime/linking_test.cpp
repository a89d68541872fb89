// Generated code defines a global int for every symbol a program names
// (int Cons; for cons), so a runtime name of that shape breaks the link
// of any program that names the symbol.
#include <gtest/gtest.h>

#include <cstdio>
#include <cctype>
#include <cstring>
#include <string>

// The shape of a mangled Lisp name: a capital or a code first, then lower
// case, digits, _, codes and Xhh escapes.
static bool LooksLikeAtomVariable(const char* name) {
  static const char* const codes[] = {
      "EXC", "DQU", "HSH", "DOL", "PRC", "AND", "SQU", "AST", "PLU", "CMA", "DSH", "DOT", "SLS",
      "COL", "SCO", "LTH", "EQU", "GTH", "QUE", "LBR", "BSL", "RBR", "UPA", "ACC", "BRL", "VRT",
      "BRR", "TIL", "ZER", "ONE", "TWO", "THR", "FOU", "FIV", "SIX", "SEV", "EIG", "NIN", "AT"};
  auto code = [&](const char* p) -> size_t {
    for (const char* c : codes)
      if (std::strncmp(p, c, std::strlen(c)) == 0) return std::strlen(c);
    return 0;
  };
  const char* p = name;
  if (size_t n = code(p)) p += n;
  else if (*p >= 'A' && *p <= 'Z') ++p;
  else return false;
  while (*p) {
    if ((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_') { ++p; continue; }
    if (size_t n = code(p)) { p += n; continue; }
    if (p[0] == 'X' && std::isxdigit(static_cast<unsigned char>(p[1])) &&
        std::isxdigit(static_cast<unsigned char>(p[2]))) { p += 3; continue; }
    return false;
  }
  return true;
}

TEST(Linking, NoRuntimeNameLooksLikeAnAtomVariable) {
  // The atoms the runtime owns by design, and a name fixed by generated code.
  auto owned = [](const std::string& n) { return n == "Pi" || n == "Pause" || n == "Quelda_link"; };
  std::string command = std::string("nm -g --defined-only ") + QVR_RUNTIME_LIBRARY;
#ifdef QVR_HOST_LIBRARY
  command += std::string(" ") + QVR_HOST_LIBRARY;  // ads.a is linked into every program too
#endif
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
    EXPECT_FALSE(LooksLikeAtomVariable(name) && !owned(name)) << name;
  }
  pclose(nm);
  EXPECT_GT(symbols, 100);
}

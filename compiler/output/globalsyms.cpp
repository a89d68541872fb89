// The global symbols file: the names of the globals that synchronisation
// mode 1 shares with AutoLISP. Names are kept folded to lower case, so that
// a lookup is one hash probe however many globals the program has.
#include "output/globalsyms.h"

#include <cstdio>
#include <unordered_set>

#include "host/host.h"

static std::unordered_set<std::string> GlobalSymbolNames;

static std::string Folded(const std::string& name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

void ReadGlobalSymbols(const std::string& fileName) {
  if (fileName.empty()) return;
  FILE* in = HostOpenText(fileName.c_str());
  if (!in) {
    // Screen only: the run goes on and every global stays local.
    std::printf("Cannot open global symbols file. All symbols will remain local.\n\n");
    return;
  }
  std::string word;
  for (int c; (c = std::getc(in)) != EOF;) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      if (!word.empty()) GlobalSymbolNames.insert(Folded(word));
      word.clear();
    } else {
      word += static_cast<char>(c);
    }
  }
  if (!word.empty()) GlobalSymbolNames.insert(Folded(word));
  std::fclose(in);
}

bool IsGlobalSymbol(const std::string& lispName) {
  return !GlobalSymbolNames.empty() && GlobalSymbolNames.count(Folded(lispName)) != 0;
}

void FreeGlobalSymbols() { GlobalSymbolNames.clear(); }

// The built-in functions of AutoLISP.
#include "codegen/builtins.h"

#include <cstring>

#include "codegen/namelist.h"
#include "common/settings.h"
#include "reader/mangle.h"

const BuiltinRecord BuiltinTable[BuiltinIdCount] = {
#define BUILTIN(cName, lispName, flags, release, form) {#cName, lispName, flags, release},
#include "codegen/builtins.def"
#undef BUILTIN
};

const std::string& BuiltinIdentifier(int id) {
  static std::string identifiers[BuiltinIdCount];
  static bool made = false;
  if (!made) {
    made = true;
    for (int i = 0; i < BuiltinIdCount; ++i) identifiers[i] = MangleName(BuiltinTable[i].lispName);
  }
  return identifiers[id];
}

int FoldedChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

// Exact but for the first character, which is compared without regard to case.
static bool SameFirstFolded(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  if (n == 0) return true;
  return FoldedChar(a[0]) == FoldedChar(b[0]) && std::memcmp(a.data() + 1, b + 1, n - 1) == 0;
}

// The table's named rows by the hash of their identifier (first character
// folded): no two rows are equal ignoring case, so a name matches one row.
static const int BuiltinSlots = 1024;
static int16_t BuiltinIndex[BuiltinSlots]; // row + 1, 0 free

static void BuildBuiltinIndex() {
  for (int r = 0; r < BuiltinIdCount; ++r) {
    const std::string& name = BuiltinIdentifier(r);
    if (name.empty()) continue;
    size_t i = IdentifierHash(name.data(), name.size()) & (BuiltinSlots - 1);
    while (BuiltinIndex[i] != 0) i = (i + 1) & (BuiltinSlots - 1);
    BuiltinIndex[i] = static_cast<int16_t>(r + 1);
  }
}

// The id of the row the identifier names, or -1.
static int FindBuiltinRow(const std::string& identifier) {
  static bool built = false;
  if (!built) {
    built = true;
    BuildBuiltinIndex();
  }
  for (size_t i = IdentifierHash(identifier.data(), identifier.size()) & (BuiltinSlots - 1);;
       i = (i + 1) & (BuiltinSlots - 1)) {
    const int row = BuiltinIndex[i];
    if (row == 0) return -1;
    if (SameFirstFolded(identifier, BuiltinIdentifier(row - 1).c_str())) return row - 1;
  }
}

int LookupBuiltinName(const std::string& identifier) {
  if (CompilerSettings.lispCompilerSupport && SameFirstFolded(identifier, "function"))
    return BI_Quote;
  // The match is exact but for the first character, so that distinct
  // symbols never meet one row.
  const int id = FindBuiltinRow(identifier);
  if (id < 0 || BuiltinTable[id].firstRelease > CompilerSettings.release) return BI_UserFunction;
  if ((BuiltinTable[id].flags & BF_XONLY) && !CompilerSettings.lispCompilerSupport)
    return BI_UserFunction;
  return id;
}

int LookupBuiltin(CellIndex symbolCell) {
  if (symbolCell <= 0 || Kind(symbolCell) != Symbol) return BI_UserFunction;
  return LookupBuiltinName(SymbolIdentifier(symbolCell));
}

bool IsExtSubrName(const std::string& identifier) {
  return SameFirstFolded(identifier, "AcadDSHcolordlg") ||
         SameFirstFolded(identifier, "AcadDSHhelpdlg") ||
         SameFirstFolded(identifier, "AcadDSHstrlsort");
}

bool IsSubrName(const std::string& identifier) {
  return LookupBuiltinName(identifier) != BI_UserFunction && !IsExtSubrName(identifier);
}

std::string BuiltinCName(int id) {
  if (id < 0 || id >= BuiltinIdCount) return std::string();
  const BuiltinRecord& row = BuiltinTable[id];
  if (!*row.lispName || (row.flags & BF_XONLY)) return std::string();
  return std::string("LSP_") + row.cName;
}

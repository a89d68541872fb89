// The built-in functions of AutoLISP.
#pragma once
#include <cstdint>
#include <string>

#include "reader/cells.h"

// The flags column of codegen/builtins.def.
enum BuiltinFlags : uint8_t {
  BF_SPECIAL = 1, // a special form: mapcar and apply run it through eval
  BF_QUOTES = 2,  // its arguments are passed unevaluated (trace, untrace)
  BF_XONLY = 4,   // known by its name only under /x, no runtime function
};

// BI_Abs, BI_Setq, ...: a row's id is its number in the table.
enum BuiltinId {
#define BUILTIN(cName, lispName, flags, release, form) BI_##cName,
#include "codegen/builtins.def"
#undef BUILTIN
  BuiltinIdCount
};

// The form number of a breakpoint before a call of a user function: the
// debugger has always shown it as 0, abs's number.
constexpr int UserCallBreakpointId = BI_Abs;

struct BuiltinRecord {
  const char* cName;    // runtime function without "LSP_"
  const char* lispName; // "" for a stand-in row
  uint8_t flags;
  int16_t firstRelease;
};

// Indexed by id.
extern const BuiltinRecord BuiltinTable[BuiltinIdCount];

int LookupBuiltin(CellIndex symbolCell);
int LookupBuiltinName(const std::string& identifier);
bool IsExtSubrName(const std::string& identifier);
bool IsSubrName(const std::string& identifier);
// The identifier of a row's Lisp name as the reader mangles it, first
// letter in lower case ("atomsDSHfamily"); "" for a stand-in row.
const std::string& BuiltinIdentifier(int id);
// Runtime function name of a built-in ("LSP_Car", "LSP_Times", ...), or
// "" for an id without one.
std::string BuiltinCName(int id);
// c with A-Z folded to a-z: the order of the user functions.
int FoldedChar(char c);

// The built-in functions of AutoLISP.
#pragma once
#include <cstdint>
#include <string>

#include "reader/cells.h"

struct BuiltinRecord {
  const char* identifier; // identifier spelling, sorted case-insensitively
  uint8_t id;
  int16_t firstRelease;
};

constexpr int BuiltinCount = 242;
constexpr int UserFunctionId = 98;
constexpr int SpecialId = 197;  // (special ...) under /x
constexpr int QuoteId = 176;    // quote, and function under /x
extern const BuiltinRecord BuiltinTable[BuiltinCount];

int LookupBuiltin(CellIndex symbolCell);
int LookupBuiltinName(const std::string& identifier);
bool IsExtSubrName(const std::string& identifier);
bool IsSubrName(const std::string& identifier);
// Runtime function name of a built-in ("LSP_Car", "LSP_Times", ...).
std::string BuiltinCName(int id);
// c with A-Z folded to a-z: the order of the table and of the user functions.
int FoldedChar(char c);

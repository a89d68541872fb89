// The built-in functions of AutoLISP and the tree of user functions.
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

void NoteFunctionName(const std::string& lispName, int defined);
// Prints the called but undefined functions and releases the tree.
int ReportExternals(int* headerCount);

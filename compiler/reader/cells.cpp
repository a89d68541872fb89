#include "reader/cells.h"

MemCell* CellBlocks[MaxBlocks];
int BlockCount = 0;
CellIndex CellHighWater = -1;
std::vector<SymbolEntry> SymbolTable;

static const std::string NilName = "nil";
static std::vector<std::string> Texts;

const std::string& CellText(CellIndex i) { return Texts[Car(i)]; }
void AllocateSymbolTable(long size) { SymbolTable.assign(size, SymbolEntry()); }
CellIndex GetMemCell() { return 0; }
void ReleaseCell(CellIndex) {}
CellIndex NewCons(CellIndex, CellIndex) { return 0; }
CellIndex NewIntegerCell(int32_t) { return 0; }
CellIndex NewRealCell(const std::string&) { return 0; }
CellIndex NewStringCell(std::string) { return 0; }
CellIndex InternSymbol(std::string, const std::string&) { return 0; }
int FindSymbolSlot(const std::string&) { return 0; }
void ResetMemory(long) {}
const std::string& SymbolIdentifier(CellIndex c) {
  return c == NilCell ? NilName : SymbolTable[Car(c)].identifier;
}
const std::string& SymbolName(CellIndex c) { return c == NilCell ? NilName : SymbolTable[Car(c)].name; }

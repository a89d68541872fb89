// Cell memory and symbol table: the compiler's storage for the data of one
// top-level form. Everything here is rebuilt by ResetMemory before each form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using CellIndex = int32_t;

enum CellKind : uint8_t {
  Cons = 0, Symbol = 1, Integer = 2, Real = 3, String = 4,
  OpenParen = 5, CloseParen = 6, Dot = 7 // reader tokens only
};

struct MemCell {
  uint8_t kind;
  int32_t Car;
  int32_t Cdr;
};

constexpr CellIndex FreeListHead = 0;
constexpr CellIndex NilCell = 2;
constexpr CellIndex TCell = 4;
constexpr int CellsPerBlock = 2048;
constexpr int MaxBlocks = 1024;

extern MemCell* CellBlocks[MaxBlocks];
extern int BlockCount;
extern CellIndex CellHighWater; // highest index handed out since the reset, -1 after it

inline MemCell& Cell(CellIndex i) { return CellBlocks[i / CellsPerBlock][i % CellsPerBlock]; }
inline uint8_t Kind(CellIndex i) { return Cell(i).kind; }
inline CellIndex Car(CellIndex i) { return Cell(i).Car; }
inline CellIndex Cdr(CellIndex i) { return Cell(i).Cdr; }
// A pair: a Cons cell (NilCell has kind Symbol, so it is never a pair).
inline bool IsPair(CellIndex i) { return Kind(i) == Cons; }

// Real and String cells keep their text in a side table of the form's
// memory; their Car is the index of the text there.
const std::string& CellText(CellIndex i);

struct SymbolEntry {
  bool used = false;
  std::string identifier; // the C identifier, the key
  std::string name;       // the Lisp name as read
};
extern std::vector<SymbolEntry> SymbolTable; // size = hash size

void AllocateSymbolTable(long size);

CellIndex GetMemCell();
void ReleaseCell(CellIndex i);
CellIndex NewCons(CellIndex car, CellIndex cdr);
CellIndex NewIntegerCell(int32_t value);
CellIndex NewRealCell(const std::string& text);
CellIndex NewStringCell(std::string text);
CellIndex InternSymbol(std::string identifier, const std::string& name);
int FindSymbolSlot(const std::string& identifier);
void ResetMemory(long formsSoFar);

// Identifier and Lisp name of a Symbol cell (NilCell gives "nil" for both).
const std::string& SymbolIdentifier(CellIndex symbolCell);
const std::string& SymbolName(CellIndex symbolCell);
// Source line of a symbol occurrence.
inline int SymbolLine(CellIndex symbolCell) { return Cdr(symbolCell); }
// nil's identifier, in any case.
bool IsNilName(const std::string& id);
// nil, or a reader token left inside data (it stands for nothing).
bool IsNilDatum(CellIndex c);
// The pairs of a list; a dotted end is not counted.
int ListLength(CellIndex list);
// The line of the first symbol occurrence in the form, depth first;
// otherwise when the form holds none.
int FirstSymbolLine(CellIndex form, int otherwise);

// Cell memory and symbol table. Cells live in malloc'd blocks of 2048 and
// are handed out from one free chain threaded through their Cdr words; the
// texts of Real and String cells live in a side table indexed by their Car.
#include "reader/cells.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "common/diagnostics.h"
#include "reader/reader.h"

MemCell* CellBlocks[MaxBlocks];
int BlockCount = 0;
CellIndex CellHighWater = -1;
std::vector<SymbolEntry> SymbolTable;

static const std::string NilName = "nil";
static std::vector<std::string> Texts;     // texts of Real and String cells
static std::vector<int32_t> FreeTexts;     // side-table entries freed by ReleaseCell
static std::vector<int> UsedSlots;         // table entries to clear at the next reset
static CellIndex OccurrenceTail = 3;       // last pair of the symbol occurrence list

const std::string& CellText(CellIndex i) { return Texts[Car(i)]; }

void AllocateSymbolTable(long size) {
  if (size < 0) size = 0;
  try {
    SymbolTable.assign(static_cast<size_t>(size), SymbolEntry());
  } catch (const std::bad_alloc&) {
    FatalAllocation("qvr3");
  }
  UsedSlots.clear();
}

// Threads cells first..first+2047 into a chain ending in -1.
static void ChainBlock(MemCell* block, CellIndex first) {
  for (int k = 0; k < CellsPerBlock; ++k) block[k] = {Cons, NilCell, first + k + 1};
  block[CellsPerBlock - 1].Cdr = -1;
}

static CellIndex OutOfCells() {
  ReportError(E_OutOfMemory, "GetMemCell");
  return 0;
}

CellIndex GetMemCell() {
  CellIndex h = Cell(FreeListHead).Car;
  if (h == -1) {
    if (BlockCount >= MaxBlocks) return OutOfCells();
    MemCell* block = static_cast<MemCell*>(std::malloc(sizeof(MemCell) * CellsPerBlock));
    if (!block) FatalAllocation("mem1!");
    h = BlockCount * CellsPerBlock;
    CellBlocks[BlockCount++] = block;
    ChainBlock(block, h);
    Cell(FreeListHead).Car = h;
  }
  // NilCell at the head, or anything outside the memory, is a broken chain.
  if (h <= TCell || h >= BlockCount * CellsPerBlock) return OutOfCells();
  Cell(FreeListHead).Car = Cell(h).Cdr;
  if (h > CellHighWater) CellHighWater = h;
  return h;
}

void ReleaseCell(CellIndex i) {
  if (i <= TCell || i >= BlockCount * CellsPerBlock) return; // predefined or foreign
  MemCell& c = Cell(i);
  if (c.kind == String) {
    std::string().swap(Texts[c.Car]);
    FreeTexts.push_back(c.Car);
  }
  c = {Cons, NilCell, Cell(FreeListHead).Car};
  Cell(FreeListHead).Car = i;
}

CellIndex NewCons(CellIndex car, CellIndex cdr) {
  CellIndex c = GetMemCell();
  if (c == 0 || FormError) return 0;
  Cell(c) = {Cons, car, cdr};
  return c;
}

CellIndex NewIntegerCell(int32_t value) {
  CellIndex c = GetMemCell();
  if (c == 0 || FormError) return 0;
  Cell(c) = {Integer, value, 0};
  return c;
}

static CellIndex NewTextCell(CellKind kind, std::string text) {
  CellIndex c = GetMemCell();
  if (c == 0 || FormError) return 0;
  int32_t t;
  if (!FreeTexts.empty()) {
    t = FreeTexts.back();
    FreeTexts.pop_back();
    Texts[t] = std::move(text);
  } else {
    t = static_cast<int32_t>(Texts.size());
    Texts.push_back(std::move(text));
  }
  Cell(c) = {kind, t, 0};
  return c;
}

CellIndex NewRealCell(const std::string& text) { return NewTextCell(Real, text); }
CellIndex NewStringCell(std::string text) { return NewTextCell(String, std::move(text)); }

static bool EqualsIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return i == a.size() && !b[i];
}

int FindSymbolSlot(const std::string& identifier) {
  const int n = static_cast<int>(SymbolTable.size());
  if (n <= 0) return n;
  long hash = 0;
  if (identifier.size() == 1) hash = static_cast<unsigned char>(identifier[0]) * 32L;
  else if (identifier.size() > 1)
    hash = static_cast<unsigned char>(identifier[0]) * 32L + static_cast<unsigned char>(identifier[1]);
  int s = static_cast<int>(hash % n);
  for (int probes = 0;;) {
    if (!SymbolTable[s].used) return s;
    if (SymbolTable[s].identifier == identifier) return -s;
    // The modulo equals "minus N once" for every table of 97 slots or more.
    s = static_cast<int>((s + 97L) % n);
    if (++probes >= n) return n;
  }
}

static void EnterSymbol(int slot, const std::string& identifier, const std::string& name) {
  SymbolEntry& e = SymbolTable[slot];
  if (!e.used) UsedSlots.push_back(slot);
  e.used = true;
  e.identifier = identifier;
  e.name = name;
}

// The two entries every reset starts with; a table too small for them
// (only possible in tests) simply goes without.
static void EnterPredefined(const char* key, const char* identifier, const char* name) {
  int s = FindSymbolSlot(key);
  if (s < 0) s = -s;
  if (s < static_cast<int>(SymbolTable.size())) EnterSymbol(s, identifier, name);
}

CellIndex InternSymbol(std::string identifier, const std::string& name) {
  if (!EqualsIgnoringCase(identifier, "t") && !EqualsIgnoringCase(identifier, "nil") &&
      !identifier.empty() && identifier[0] >= 'a' && identifier[0] <= 'z')
    identifier[0] -= 'a' - 'A';
  int s = FindSymbolSlot(identifier);
  if (s == static_cast<int>(SymbolTable.size())) {
    ReportError(E_SymbolTableFull, "");
    if (MessagesMuted) return 0; // a first reading: the compile meets it again
    std::exit(4);
  }
  // Every occurrence costs a pair on the occurrence list besides its own cell.
  CellIndex p = GetMemCell();
  if (p == 0 || FormError) return 0;
  Cell(p).Cdr = Cell(OccurrenceTail).Cdr;
  Cell(OccurrenceTail).Cdr = p;
  OccurrenceTail = p;
  CellIndex sym = GetMemCell();
  if (sym == 0 || FormError) return 0;
  Cell(p).Car = sym;
  // A match in slot 0 looks like a free slot 0: the entry is simply written again.
  if (s >= 0) EnterSymbol(s, identifier, name);
  Cell(sym) = {Symbol, s >= 0 ? s : -s, LineNumber};
  return sym;
}

void ResetMemory(long formsSoFar) {
  // The argument only tells whether there can be anything to free; what was
  // allocated is known here, so nothing leaks whatever the caller passes.
  (void)formsSoFar;
  Texts.clear();
  FreeTexts.clear();
  // The first block is kept for the next form; only the slots and blocks
  // the last form used are touched, so a reset costs the same every time.
  MemCell* block = BlockCount > 0 ? CellBlocks[0] : nullptr;
  for (int b = 1; b < BlockCount; ++b) std::free(CellBlocks[b]);
  for (int slot : UsedSlots)
    if (slot < static_cast<int>(SymbolTable.size())) SymbolTable[slot] = SymbolEntry();
  UsedSlots.clear();

  if (!block) block = static_cast<MemCell*>(std::malloc(sizeof(MemCell) * CellsPerBlock));
  if (!block) FatalAllocation("mem2");
  for (int b = 0; b < BlockCount; ++b) CellBlocks[b] = nullptr;
  CellBlocks[0] = block;
  BlockCount = 1;
  FormError = false;

  ChainBlock(block, 0);
  block[FreeListHead] = {Cons, 5, 1};
  block[1] = {Cons, NilCell, 3};
  block[NilCell].kind = Symbol;
  block[3] = {Cons, TCell, NilCell};
  block[TCell].kind = Symbol;
  EnterPredefined("nil", "Nil", "nil");
  EnterPredefined("T", "T", "T");
  OccurrenceTail = 3;
  CellHighWater = -1;
}

const std::string& SymbolIdentifier(CellIndex c) {
  return c == NilCell ? NilName : SymbolTable[Car(c)].identifier;
}
const std::string& SymbolName(CellIndex c) { return c == NilCell ? NilName : SymbolTable[Car(c)].name; }

bool IsNilName(const std::string& id) {
  return id.size() == 3 && (id[0] | 32) == 'n' && (id[1] | 32) == 'i' && (id[2] | 32) == 'l';
}

bool IsNilDatum(CellIndex c) {
  if (c == NilCell) return true;
  uint8_t k = Kind(c);
  return k == OpenParen || k == CloseParen || k == Dot;
}

int ListLength(CellIndex list) {
  int n = 0;
  for (; IsPair(list); list = Cdr(list)) ++n;
  return n;
}

int FirstSymbolLine(CellIndex form, int otherwise) {
  std::vector<CellIndex> pending{form};
  while (!pending.empty()) {
    CellIndex c = pending.back();
    pending.pop_back();
    if (c <= 0 || c == NilCell || c == TCell) continue;
    if (Kind(c) == Symbol) return SymbolLine(c);
    if (Kind(c) == Cons) {
      pending.push_back(Cdr(c));
      pending.push_back(Car(c));
    }
  }
  return otherwise;
}

// Read data written back as text, in full: for echoed statements and the
// startup file. The abbreviated form of comment lines is codegen's.
#include "reader/printer.h"

#include <cstring>
#include <string>

// A datum is printed into Pending and written in one piece when the
// outermost print call returns: one stream call per datum, not per token.
static std::string Pending;
static int PrintDepth = 0;

static void WritePending(FILE* out) {
  if (Pending.empty()) return;
  fwrite_unlocked(Pending.data(), 1, Pending.size(), out);
  Pending.clear();
}

struct PrintBatch {
  FILE* out;
  explicit PrintBatch(FILE* stream) : out(stream) { ++PrintDepth; }
  ~PrintBatch() {
    if (--PrintDepth == 0) WritePending(out);
  }
};

static void Put(FILE*, const char* text, size_t length) { Pending.append(text, length); }

static void Put(FILE* out, const char* text) { Put(out, text, std::strlen(text)); }
static void Put(FILE* out, const std::string& text) { Put(out, text.data(), text.size()); }

static bool IsList(CellIndex c) { return c != 0 && IsPair(c); }

std::string AtomText(CellIndex c) {
  if (c == NilCell) return "nil";
  switch (Kind(c)) {
    case Symbol: return SymbolName(c);
    case Integer: return std::to_string(static_cast<int>(Car(c)));
    case Real: return CellText(c);
    case String: return "\"" + std::string(CellText(c)) + "\"";
    default: return std::string(); // reader tokens write nothing
  }
}

static void PrintAtom(FILE* out, CellIndex c) { Put(out, AtomText(c)); }

void PrintDatum(FILE* out, CellIndex cell) {
  PrintBatch batch(out);
  if (!IsList(cell)) {
    PrintAtom(out, cell);
    return;
  }
  Put(out, "(");
  PrintDatum(out, Car(cell));
  CellIndex rest = Cdr(cell);
  for (; IsList(rest); rest = Cdr(rest)) {
    Put(out, " ");
    PrintDatum(out, Car(rest));
  }
  // A reader token as the tail, as in (a . ), stands for nil: written as
  // " . " and nothing, it would close the list early when read back.
  if (rest != NilCell && Kind(rest) < OpenParen) {
    Put(out, " . ");
    PrintAtom(out, rest);
  }
  Put(out, ") ");
}

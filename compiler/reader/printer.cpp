// Read data written back as text: in full for echoed statements and the
// startup file, abbreviated to the chain of heads for comment lines.
#include "reader/printer.h"

#include <cstring>
#include <string>

#include "codegen/emit.h"

// The last characters written, so that a comment line can be kept from
// ending in a line splice.
static char Tail[3];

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

static void Put(FILE*, const char* text, size_t length) {
  Pending.append(text, length);
  for (size_t k = length > 3 ? length - 3 : 0; k < length; ++k) {
    Tail[0] = Tail[1];
    Tail[1] = Tail[2];
    Tail[2] = text[k];
  }
}

static void Put(FILE* out, const char* text) { Put(out, text, std::strlen(text)); }
static void Put(FILE* out, const std::string& text) { Put(out, text.data(), text.size()); }

static bool IsList(CellIndex c) { return c != 0 && IsPair(c); }

static void PrintAtom(FILE* out, CellIndex c) {
  if (c == NilCell) {
    Put(out, "nil");
    return;
  }
  switch (Kind(c)) {
    case Symbol: Put(out, SymbolName(c)); break;
    case Integer: Put(out, std::to_string(static_cast<int>(Car(c)))); break;
    case Real: Put(out, CellText(c)); break;
    case String:
      Put(out, "\"");
      Put(out, CellText(c));
      Put(out, "\"");
      break;
    default: break; // reader tokens write nothing
  }
}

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

void PrintComment(FILE* out, CellIndex cell, int indent) {
  PrintBatch batch(out);
  if (indent >= 0) {
    SuppressErrorCheck();
    AppendNewLine(&Pending, indent);
    Put(out, "// ");
    ResumeErrorCheck();
  }
  if (!IsList(cell)) {
    PrintAtom(out, cell);
  } else {
    Put(out, "(");
    PrintComment(out, Car(cell), -1);
    PrintAbbreviated(out, Cdr(cell));
  }
  // A backslash (or its trigraph ??/) at the end of a // line would splice
  // the next generated line into the comment. Only an atom can end so.
  if (indent >= 0 && (Tail[2] == '\\' || (Tail[0] == '?' && Tail[1] == '?' && Tail[2] == '/')))
    Put(out, ".");
}

void PrintAbbreviated(FILE* out, CellIndex rest) {
  PrintBatch batch(out);
  for (; IsList(rest); rest = Cdr(rest)) Put(out, IsList(Car(rest)) ? " (...)" : " ...");
  if (rest != NilCell) {
    Put(out, " . ");
    Put(out, " ...");
  }
  Put(out, ")");
}

// Read data written back as text: in full for echoed statements and the
// startup file, abbreviated to the chain of heads for comment lines.
#include "reader/printer.h"

#include <cstring>

#include "codegen/emit.h"

// The last characters written, so that a comment line can be kept from
// ending in a line splice.
static char Tail[3];

static void Put(FILE* out, const char* text, size_t length) {
  std::fwrite(text, 1, length, out);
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
    case Integer: {
      char number[16];
      std::snprintf(number, sizeof number, "%d", static_cast<int>(Car(c)));
      Put(out, number);
      break;
    }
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
  if (indent >= 0) {
    SuppressErrorCheck();
    EmitNewLine(out, indent);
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
  for (; IsList(rest); rest = Cdr(rest)) Put(out, IsList(Car(rest)) ? " (...)" : " ...");
  if (rest != NilCell) {
    Put(out, " . ");
    Put(out, " ...");
  }
  Put(out, ")");
}

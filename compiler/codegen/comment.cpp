// Read data abbreviated to the chain of heads, for the comment lines that
// show the source of generated C.
#include "codegen/comment.h"

#include <cstring>
#include <string>

#include "codegen/emit.h"
#include "reader/printer.h"

// The last characters written, so that a comment line can be kept from
// ending in a line splice.
static char Tail[3];

// A comment is built in Pending and written in one piece when the outermost
// print call returns: one stream call per comment, not per token.
static std::string Pending;
static int PrintDepth = 0;

struct PrintBatch {
  FILE* out;
  explicit PrintBatch(FILE* stream) : out(stream) { ++PrintDepth; }
  ~PrintBatch() {
    if (--PrintDepth != 0 || Pending.empty()) return;
    fwrite_unlocked(Pending.data(), 1, Pending.size(), out);
    Pending.clear();
  }
};

static void Put(const char* text, size_t length) {
  Pending.append(text, length);
  for (size_t k = length > 3 ? length - 3 : 0; k < length; ++k) {
    Tail[0] = Tail[1];
    Tail[1] = Tail[2];
    Tail[2] = text[k];
  }
}

static void Put(const char* text) { Put(text, std::strlen(text)); }
static void Put(const std::string& text) { Put(text.data(), text.size()); }

static bool IsList(CellIndex c) { return c != 0 && IsPair(c); }

void PrintComment(FILE* out, CellIndex cell, int indent) {
  PrintBatch batch(out);
  if (indent >= 0) {
    SuppressErrorCheck();
    AppendNewLine(&Pending, indent);
    Put("// ");
    ResumeErrorCheck();
  }
  if (!IsList(cell)) {
    Put(AtomText(cell));
  } else {
    Put("(");
    PrintComment(out, Car(cell), -1);
    PrintAbbreviated(out, Cdr(cell));
  }
  // A backslash (or its trigraph ??/) at the end of a // line would splice
  // the next generated line into the comment. Only an atom can end so.
  if (indent >= 0 && (Tail[2] == '\\' || (Tail[0] == '?' && Tail[1] == '?' && Tail[2] == '/')))
    Put(".");
}

void PrintAbbreviated(FILE* out, CellIndex rest) {
  PrintBatch batch(out);
  for (; IsList(rest); rest = Cdr(rest)) Put(IsList(Car(rest)) ? " (...)" : " ...");
  if (rest != NilCell) {
    Put(" . ");
    Put(" ...");
  }
  Put(")");
}

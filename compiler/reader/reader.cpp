// The reader in three layers: ReadChar delivers significant characters and
// counts lines, ReadToken delivers one token and skips blanks and comments,
// ReadDatum assembles lists; ReadForm adds the check for a stray ")".
// Lists nest by recursion, so the compile runs on a thread with a stack
// large enough for the deepest form the cell memory can hold.
#include "reader/reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/diagnostics.h"
#include "common/evalwarnings.h"
#include "reader/mangle.h"

int CurrentChar = -1;
int LineNumber = 1;

static FILE* Input = nullptr;
static bool InputEnded = true; // end of the stream or a Ctrl-Z seen: stays ended

// The source is taken in blocks, not a stream call per character; nothing
// else reads the stream while it is the reader's input.
static unsigned char Block[1 << 16];
static size_t BlockPos = 0;
static size_t BlockLen = 0;

int ReadChar() {
  for (;;) {
    if (InputEnded) return -1;
    if (BlockPos == BlockLen) {
      BlockLen = std::fread(Block, 1, sizeof Block, Input);
      BlockPos = 0;
      if (BlockLen == 0) {
        InputEnded = true;
        return -1;
      }
    }
    int c = Block[BlockPos++];
    if (c == 26) {
      InputEnded = true;
      return -1;
    }
    if (c == '\t') c = ' ';
    if (c == '\n') ++LineNumber;
    if (c >= ' ' || c == '\n') return c; // carriage returns and control characters vanish
  }
}

// LineNumber does not count a newline that opens the file; the lines that
// editors are pointed to do.
static int UncountedLines = 0;
static int FileLine() { return LineNumber + UncountedLines; }

void BeginSource(FILE* in, const char* displayName) {
  Input = in;
  InputEnded = in == nullptr;
  BlockPos = BlockLen = 0;
  CurrentChar = ReadChar();
  UncountedLines = CurrentChar == '\n' ? 1 : 0;
  LogPrintf("Reading file %s.\n", displayName);
  SetWarningSource(displayName);
  LineNumber = 1; // after the first read: a newline opening the file is not counted
}

void SkipLine() {
  while (CurrentChar != '\n' && CurrentChar != -1) CurrentChar = ReadChar();
}

// A message whose location is the current line points editors there too,
// not to the line on which the form begins.
static void ReportAtLine(bool error, int code) {
  const int formLine = DiagnosticLine;
  const std::string line = std::to_string(LineNumber);
  DiagnosticLine = FileLine();
  if (error)
    ReportError(code, line.c_str());
  else
    ReportWarning(code, line.c_str());
  DiagnosticLine = formLine;
}

static int Lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Token texts. Growth doubles the capacity so that texts of megabytes stay
// linear; a failed growth is error 3 and abandons the form.
struct TextBuffer {
  char* data = nullptr;
  size_t length = 0;
  size_t capacity = 0;
};

static bool GrowBuffer(TextBuffer* b) {
  size_t capacity = b->capacity < 256 ? 256 : b->capacity * 2;
  char* p = capacity > b->capacity ? static_cast<char*>(std::realloc(b->data, capacity)) : nullptr;
  if (!p) {
    std::fflush(nullptr);
    ReportAtLine(true, E_StringTooLong);
    return false;
  }
  b->data = p;
  b->capacity = capacity;
  return true;
}

static bool Append(TextBuffer* b, int c) {
  if (b->length + 3 > b->capacity && !GrowBuffer(b)) return false;
  b->data[b->length++] = static_cast<char>(c);
  return true;
}

static std::string TakeText(TextBuffer* b) {
  std::string s(b->data ? b->data : "", b->length);
  std::free(b->data);
  *b = TextBuffer();
  return s;
}

static CellIndex Abandon(TextBuffer* b) {
  std::free(b->data);
  *b = TextBuffer();
  return 0;
}

// An optional sign and at least one digit; out-of-range values are clamped.
static bool ParseInteger(const std::string& s, int32_t* value) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    if (v <= 2147483648LL) v = v * 10 + (s[i] - '0');
  }
  if (negative) v = -v;
  *value = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
  return true;
}

// Sign, digits with at most one full stop and a digit on either side of it,
// then optionally e or d (already lowered), a sign and at least one digit.
static bool IsReal(const std::string& s) {
  size_t i = 0, n = s.size(), digits = 0;
  auto isDigit = [&](size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  for (; isDigit(i); ++i) ++digits;
  if (i < n && s[i] == '.')
    for (++i; isDigit(i); ++i) ++digits;
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'd')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (!isDigit(i)) return false;
    while (isDigit(i)) ++i;
  }
  return i == n;
}

static bool EndsAtom(int c) {
  switch (c) {
    case -1: case ' ': case '\t': case '\n': case '(': case ')': case '"': case ';': case '\'':
      return true;
    default:
      return false;
  }
}

static CellIndex ReadAtom() {
  // Kept from atom to atom: most atoms are short, and none then costs an
  // allocation of its own besides the text it becomes.
  static TextBuffer buf;
  buf.length = 0;
  while (!EndsAtom(CurrentChar)) {
    if (!Append(&buf, Lower(CurrentChar))) return 0;
    CurrentChar = ReadChar();
  }
  std::string raw(buf.data ? buf.data : "", buf.length);
  int32_t value;
  if (ParseInteger(raw, &value)) return NewIntegerCell(value);
  if (IsReal(raw)) return NewRealCell(raw);
  std::string id = MangleName(raw);
  if (IsNilName(id)) return NilCell;
  return InternSymbol(std::move(id), raw);
}

// Escape pairs stay as written; a line break is kept as backslash and n.
static CellIndex ReadString() {
  TextBuffer buf;
  bool escaped = false;
  for (;;) {
    int c = ReadChar();
    if (c == -1) {
      CurrentChar = -1;
      return Abandon(&buf);
    }
    if (!escaped && c == '"') break;
    if (c == '\n') {
      if (!Append(&buf, '\\') || !Append(&buf, 'n')) return Abandon(&buf);
      ReportAtLine(false, W_StringSpansLines);
    } else if (!Append(&buf, c)) {
      return Abandon(&buf);
    }
    escaped = !escaped && c == '\\';
  }
  CurrentChar = ReadChar();
  return NewStringCell(TakeText(&buf));
}

// After ";|": up to a bar directly followed by a semicolon. False at the end
// of the input.
static bool SkipBlockComment() {
  for (;;) {
    int c;
    do c = ReadChar();
    while (c != '|' && c != -1);
    if (c != -1) c = ReadChar(); // consumed even when it is a bar
    if (c == -1) {
      CurrentChar = -1;
      return false;
    }
    if (c == ';') break;
  }
  CurrentChar = ReadChar();
  return true;
}

// c is the character after the semicolon. On a mismatch the breaking
// character is left in CurrentChar.
static bool MatchDirectiveWord(int c) {
  static const char word[] = "qvr";
  for (int i = 0; i < 3; ++i) {
    if (Lower(c) != word[i]) {
      CurrentChar = c;
      return false;
    }
    c = ReadChar();
  }
  CurrentChar = c;
  return c == ':';
}

// The rest of the line as (qvr::inline "text"), letter case kept.
static CellIndex ReadDirective() {
  CellIndex p = NewCons(InternSymbol("qvrCOLCOLinline", "qvr::inline"), NilCell);
  if (FormError) return 0;
  TextBuffer buf;
  for (CurrentChar = ReadChar(); CurrentChar != '\n' && CurrentChar != -1; CurrentChar = ReadChar())
    if (!Append(&buf, CurrentChar)) return Abandon(&buf);
  CellIndex text = NewStringCell(TakeText(&buf));
  if (FormError) return 0;
  CellIndex rest = NewCons(text, NilCell);
  if (FormError) return 0;
  Cell(p).Cdr = rest;
  return p;
}

static CellIndex ReadChecked();

// 'x reads as (quote x); '() and 'nil read as nil.
static CellIndex ReadQuote() {
  CurrentChar = ReadChar();
  CellIndex q = NewCons(InternSymbol("Quote", "quote"), NilCell);
  if (FormError) return 0;
  CellIndex d = ReadChecked(); // a quoted "." stays a token, which compiles as nil
  if (FormError || d == 0) return 0; // nothing follows the quote: nothing is delivered
  CellIndex t = NewCons(d, NilCell);
  if (FormError) return 0;
  Cell(q).Cdr = t;
  if (d == NilCell) {
    ReleaseCell(Car(q));
    ReleaseCell(t);
    return NilCell;
  }
  return q;
}

static CellIndex NewToken(CellKind kind) {
  CellIndex c = GetMemCell();
  if (c == 0 || FormError) return 0;
  Cell(c).kind = kind;
  CurrentChar = ReadChar();
  return c;
}

CellIndex ReadToken() {
  for (;;) {
    if (CurrentChar == ' ' || CurrentChar == '\n') {
      CurrentChar = ReadChar();
      if (CurrentChar != ';') continue;
      // Only a semicolon after a blank or line break can open a directive.
      int c = ReadChar();
      if (c == '|') {
        if (!SkipBlockComment()) return 0;
        continue;
      }
      if (MatchDirectiveWord(c)) return ReadDirective();
      SkipLine();
      continue;
    }
    if (DiagnosticLine == 0 && CurrentChar != ';' && CurrentChar != -1) DiagnosticLine = FileLine();
    switch (CurrentChar) {
      case -1: return 0;
      case '(': return NewToken(OpenParen);
      case ')': return NewToken(CloseParen);
      case '.': return NewToken(Dot);
      case '\'': return ReadQuote();
      case '"': return ReadString();
      case ';': { // directly after a token
        int c = ReadChar();
        if (c == '|') {
          if (!SkipBlockComment()) return 0;
          continue;
        }
        CurrentChar = c;
        SkipLine();
        continue;
      }
      default: return ReadAtom();
    }
  }
}

// The input ended inside a list: the form that begins on DiagnosticLine
// took the rest of the source into itself.
static CellIndex Unbalanced() {
  ReportErrorExplained(E_UnbalancedParens, "", "The form that begins here is not closed by the end of the "
                              "file, so the rest of the file was read into it.");
  return 0;
}

CellIndex ReadDatum() {
  CellIndex x = ReadToken();
  if (FormError || x == 0) return 0;
  if (Kind(x) != OpenParen) return x;
  Cell(x).kind = Cons; // the list header; the elements hang from its Cdr
  Cell(x).Cdr = NilCell;
  CellIndex tail = x;
  for (;;) {
    CellIndex e = ReadDatum();
    if (FormError) return 0;
    if (e == 0) return Unbalanced(); // the input ended inside the list
    if (Kind(e) == CloseParen) {
      ReleaseCell(e);
      break;
    }
    if (Kind(e) == Dot) {
      ReleaseCell(e);
      // A token after the dot, as in "(a . )", becomes the tail and
      // compiles as nil; the next datum must close the list.
      CellIndex d = ReadDatum();
      if (FormError) return 0;
      if (d == 0) return Unbalanced(); // the input ended after the dot
      Cell(tail).Cdr = d;
      CellIndex f = ReadDatum();
      if (FormError) return 0;
      if (f == 0) return Unbalanced();
      if (Kind(f) == CloseParen) break;
      FormError = true; // silently: the ")" still ahead is reported at top level
      return 0;
    }
    CellIndex c = NewCons(e, NilCell);
    Cell(tail).Cdr = c;
    if (FormError) return 0;
    tail = c;
  }
  CellIndex result = Cdr(x);
  ReleaseCell(x);
  return result;
}

// A datum as a form: a stray ")" is reported.
static CellIndex ReadChecked() {
  CellIndex r = ReadDatum();
  if (FormError) return 0;
  if (r != 0 && Kind(r) == CloseParen) ReportError(E_UnbalancedParens, "");
  return r;
}

CellIndex ReadForm() {
  DiagnosticLine = 0; // the form's first token sets it
  return ReadChecked();
}

// Slot bookkeeping for the generated stack arrays and the layout of lines.
#include "codegen/emit.h"

#include <cstring>

#include "common/diagnostics.h"

bool SlotOverflow = false;
int ErrorCheckLevel = 0;
int ErrorCheckLines = 0;
int CurrentDebugIndex = -1;

void ResetSlots(SlotBitmap* valueBits, SlotBitmap* intBits) {
  for (uint32_t& w : valueBits->bits) w = 0;
  for (uint32_t& w : intBits->bits) w = 0;
}

static int WordCount(const SlotBitmap* bits) {
  if (bits->words < 0) return 0;
  return bits->words > StackWords ? StackWords : bits->words;
}

int AllocSlot(SlotBitmap* bits, int* high) {
  int words = WordCount(bits);
  for (int w = 0; w < words; ++w) {
    uint32_t word = bits->bits[w];
    if (word == 0xFFFFFFFFu) continue;
    int b = 0;
    while (word & (1u << b)) ++b;
    bits->bits[w] |= 1u << b;
    int slot = 32 * w + b;
    if (slot > *high) *high = slot;
    return slot;
  }
  // Full: the form cannot be compiled. Report once; the caller that owns the
  // form sees SlotOverflow and abandons it.
  if (!SlotOverflow) {
    SlotOverflow = true;
    ReportError(E_OutOfMemory, words == IntStackWords ? "intStack" : "stack");
  }
  return 0;
}

void FreeSlot(SlotBitmap* bits, int slot) {
  if (slot < 0 || slot >= 32 * WordCount(bits)) return;
  bits->bits[slot / 32] &= ~(1u << (slot % 32));
}

// One thread writes every stream: the stream calls skip the lock.
static void Write(const char* text, size_t size, size_t count, FILE* out) {
  fwrite_unlocked(text, size, count, out);
}

static const char CheckLine[] = "\tERRORCHECK; // Check for error, CTRL-C\n";

// Every sixteenth line break of the run carries the periodic check.
static bool CheckDue() { return ErrorCheckLevel == 0 && ++ErrorCheckLines % 16 == 0; }

void AppendNewLine(std::string* text, int indent) {
  text->push_back('\n');
  if (CheckDue()) text->append(CheckLine, sizeof CheckLine - 1);
  if (indent > 1) text->append(static_cast<size_t>(indent / 2), '\t');
  if (indent > 0 && indent % 2 == 1) text->append("    ");
}

// The line break, the periodic check and the indent go out in one piece.
void EmitNewLine(FILE* out, int indent) {
  char text[64 + sizeof CheckLine];
  size_t n = 0;
  text[n++] = '\n';
  if (CheckDue()) {
    std::memcpy(text + n, CheckLine, sizeof CheckLine - 1);
    n += sizeof CheckLine - 1;
  }
  const int tabs = indent / 2;
  const bool half = indent > 0 && indent % 2 == 1;
  if (tabs <= 56) {
    for (int i = 0; i < tabs; ++i) text[n++] = '\t';
    if (half)
      for (int i = 0; i < 4; ++i) text[n++] = ' ';
    Write(text, 1, n, out);
    return;
  }
  Write(text, 1, n, out); // deeper than the buffer holds
  for (int i = 0; i < tabs; ++i) fputc_unlocked('\t', out);
  if (half) Write("    ", 1, 4, out);
}

// The text is put together in a local buffer and written with one call.
void EmitFormatV(FILE* out, const char* format, va_list args) {
  char text[512];
  size_t n = 0;
  auto put = [&](const char* piece, size_t length) {
    if (n + length > sizeof text) {
      Write(text, 1, n, out);
      n = 0;
      if (length > sizeof text) {
        Write(piece, 1, length, out);
        return;
      }
    }
    std::memcpy(text + n, piece, length);
    n += length;
  };
  const char* run = format;
  for (const char* p; (p = std::strchr(run, '%')) != nullptr;) {
    put(run, static_cast<size_t>(p - run));
    const bool isLong = p[1] == 'l';
    const char conversion = p[isLong ? 2 : 1];
    if (conversion == 'd') {
      long value = isLong ? va_arg(args, long) : va_arg(args, int);
      char digits[24];
      char* d = digits + sizeof digits;
      unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                          : static_cast<unsigned long>(value);
      do {
        *--d = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
      } while (magnitude != 0);
      if (value < 0) *--d = '-';
      put(d, static_cast<size_t>(digits + sizeof digits - d));
    } else if (conversion == 's' && !isLong) {
      const char* piece = va_arg(args, const char*);
      if (!piece) piece = "(null)";
      put(piece, std::strlen(piece));
    } else if (conversion == '%' && !isLong) {
      put("%", 1);
    } else { // anything else is left to the library, from here on
      Write(text, 1, n, out);
      std::vfprintf(out, p, args);
      return;
    }
    run = p + (isLong ? 3 : 2);
  }
  put(run, std::strlen(run));
  Write(text, 1, n, out);
}

void EmitFormat(FILE* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  EmitFormatV(out, format, args);
  va_end(args);
}

void SuppressErrorCheck() { --ErrorCheckLevel; }
void ResumeErrorCheck() { ++ErrorCheckLevel; }

void EmitErrorCheck(FILE* out, int indent) {
  EmitNewLine(out, indent);
  std::fputs("ERRORCHECK; // Check for error, CTRL-C", out);
}

void EmitBreakpoint(int id, FILE* out, int indent, int depth, int line) {
  if (CurrentDebugIndex == -1) return;
  EmitNewLine(out, indent);
  EmitFormat(out, "BREAKPT (%d, %d, %d, %d);", id, depth, CurrentDebugIndex, line);
}

void EmitDebugResult(int slot, FILE* out, int indent) {
  if (CurrentDebugIndex == -1 || slot < 0) return;
  EmitNewLine(out, indent);
  EmitFormat(out, "debugRESULT (stack [%d]);", slot);
}

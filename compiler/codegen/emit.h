// Compile-time stack slots and the layout of generated lines.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

// Slot codes that may stand where a slot number is passed or returned.
constexpr int NoResult = -1;    // the form left no value in a slot
constexpr int NewSlot = -2;     // as a target: take a fresh slot
constexpr int NilConstant = -3; // the value is the constant nil, no slot holds it
constexpr int DottedMark = -4;  // element code before the tail of a quoted dotted list
constexpr int NoValue = -5;     // target: value not wanted; result: none produced

constexpr int StackWords = 100;  // value slots 0..3199
constexpr int IntStackWords = 5; // integer slots 0..159

// One bit per slot; words is StackWords or IntStackWords.
struct SlotBitmap {
  int words = StackWords;
  uint32_t bits[StackWords] = {};
};

void ResetSlots(SlotBitmap* valueBits, SlotBitmap* intBits);
// Lowest free slot. When the bitmap is full: error 0 "Out of memory." with
// location "stack" or "intStack" (once per form, see SlotOverflow) and 0.
int AllocSlot(SlotBitmap* bits, int* high);
void FreeSlot(SlotBitmap* bits, int slot);

// Set by AllocSlot when a bitmap overflowed; the top-level compiler clears it
// before each form and abandons a form that set it.
extern bool SlotOverflow;

extern int ErrorCheckLevel;   // periodic ERRORCHECK lines only while 0
extern int ErrorCheckLines;   // counted line breaks of the run
extern int CurrentDebugIndex; // -1: the current source has no debug information

void EmitNewLine(FILE* out, int indent);
// The same line break appended to text that is written later in one piece.
void AppendNewLine(std::string* text, int indent);
// fprintf for generated text, which uses only %d, %ld, %s and %%: the pieces
// are written as they are, without the library's general formatting.
void EmitFormat(FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void EmitFormatV(FILE* out, const char* format, va_list args);
void SuppressErrorCheck();
void ResumeErrorCheck();
void EmitErrorCheck(FILE* out, int indent);
void EmitBreakpoint(int id, FILE* out, int indent, int depth, int line);
void EmitDebugResult(int slot, FILE* out, int indent);

#include "codegen/emit.h"

bool SlotOverflow = false;
int ErrorCheckLevel = 0;
int ErrorCheckLines = 0;
int CurrentDebugIndex = -1;

void ResetSlots(SlotBitmap*, SlotBitmap*) {}
int AllocSlot(SlotBitmap*, int*) { return 0; }
void FreeSlot(SlotBitmap*, int) {}
void EmitNewLine(FILE*, int) {}
void SuppressErrorCheck() {}
void ResumeErrorCheck() {}
void EmitErrorCheck(FILE*, int) {}
void EmitBreakpoint(int, FILE*, int, int, int) {}
void EmitDebugResult(int, FILE*, int) {}

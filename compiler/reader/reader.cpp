#include "reader/reader.h"

int CurrentChar = -1;
int LineNumber = 1;

void BeginSource(FILE*, const char*) { CurrentChar = -1; }
CellIndex ReadForm() { return 0; }
CellIndex ReadDatum() { return 0; }
CellIndex ReadToken() { return 0; }
int ReadChar() { return -1; }
void SkipLine() {}

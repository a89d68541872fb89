#include "reader/printer.h"

void PrintDatum(FILE*, CellIndex) {}
void PrintComment(FILE*, CellIndex, int) {}
void PrintAbbreviated(FILE*, CellIndex) {}

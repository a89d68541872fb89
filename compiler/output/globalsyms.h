// The global symbols file of switch /l1: globals shared with AutoLISP.
#pragma once
#include <string>

void ReadGlobalSymbols(const std::string& fileName);
bool IsGlobalSymbol(const std::string& lispName);
// Forgets the names read (end of the run).
void FreeGlobalSymbols();

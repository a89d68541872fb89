// The user functions called or defined in the run, and the report of the
// external ones (called but never defined).
#pragma once
#include <string>

void NoteFunctionName(const std::string& lispName, int defined);
// Prints the called but undefined functions and releases the tree.
int ReportExternals(int* headerCount);

// Build files for the chosen compiler and target.
#pragma once
#include <string>
#include <vector>

#include "common/settings.h"

// Picks at most one writer by target, compiler, release and /ARX and runs it
// with OutputPath, OutputBaseName, FunctionFilePrefix and SourceList.
void WriteBuildFiles();
// The name without its extension: cut before the last '.' of the whole string.
std::string StripExtension(const std::string& name);

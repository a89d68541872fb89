// Start-up: switches, configuration sources and the source list.
#pragma once
#include <cstdio>
#include <string>

#include "common/settings.h"

// Fills the settings and the source list, opens the transcript and creates
// the main C file (*mainFile) and the header (HeaderFile). Returns the stop
// flag: true when the run must end with exit code 3.
bool Initialise(int argc, char** argv, FILE** mainFile);
bool ParseSwitches(const std::string& text);
bool AddSourceFile(const std::string& name, int debugIndex);
void ShowHelp();

#include "driver/switches.h"

Settings CompilerSettings;
int DebugFileCount = -1;
std::string OutputPath;
std::vector<SourceNode> SourceList;

bool Initialise(int, char**, FILE** mainFile) {
  *mainFile = nullptr;
  return true;
}
bool ParseSwitches(const std::string&) { return true; }
bool AddSourceFile(const std::string&, int) { return false; }
void ShowHelp() {}

// The settings of a run.
#include "common/settings.h"

Settings CompilerSettings;
int DebugFileCount = -1;
std::string OutputPath;
std::vector<SourceNode> SourceList;

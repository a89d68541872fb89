// The run sequence of qvr: start-up, source pass, startup pass, output.
#pragma once
#include <cstdio>

extern FILE* StartupFile;       // the startup-file slot; nullptr until created

int GenerateProgram(FILE* mainFile);
// The whole run; returns the process exit code.
int QvrMain(int argc, char** argv);

// The generated C as today's compilers take it: gcc and clang with the
// errors they give by default (no implicit declarations, no incompatible
// pointers, no integer-pointer conversions), against the runtime headers
// in QVR_C_INCLUDE_DIR.
#pragma once
#include <string>
#include <vector>

#include "support/qvr_process.h"

// The program's full path from PATH, or "" (the process runner does not search).
std::string FindProgram(const std::string& name);

// gcc and clang, as found on PATH ("" for one that is missing).
std::vector<std::string> StrictCompilers();

// The compilation units among the files in dir: every .c file beside a
// header or a source of its name (the main module, the per-source files);
// the function files are reached through the main module's include lines.
std::vector<std::string> CompilationUnits(const std::string& dir);

// One syntax check of all units, run in dir.
ProcessResult StrictCompile(const std::string& compiler, const std::string& dir,
                            const std::vector<std::string>& units);

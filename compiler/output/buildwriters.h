// The build-file writers and the rules they share. Internal to compiler/output.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/settings.h"
#include "output/buildfiles.h"
#include "output/compilers.h"

void WriteWatcomDos12Files(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteWatcomDos13Files(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteWatcomWinFiles(std::string& outputPath, const std::string& baseName,
                         const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteMetaWareDos12Files(std::string& outputPath, const std::string& baseName,
                             const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteMetaWareDos13Files(std::string& outputPath, const std::string& baseName,
                             const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteMetaWareWinFiles(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteVisualCWinFiles(std::string& outputPath, const std::string& baseName,
                          const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteVisualCArxFiles(std::string& outputPath, const std::string& baseName,
                          const std::string& prefix, const std::vector<SourceNode>& sources);
void WriteUnixMakeFile(std::string& outputPath, const std::string& baseName,
                       const std::string& prefix, const std::vector<SourceNode>& sources);

// A build file being written. When it could not be created, stream is null
// and its lines go nowhere, so a writer always runs to its end (its other
// files and its environment warnings do not depend on one failed file).
struct BuildFile {
  FILE* stream = nullptr;
  std::string name;
};

// Creates outputPath + extension as a DOS text file; outputPath is extended
// only for the moment of creation. A failure is reported on the error stream
// and makes the run fail.
BuildFile CreateBuildFile(std::string& outputPath, const char* extension);
void Put(BuildFile& file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void CloseBuildFile(BuildFile& file);

bool BuildDebugging();    // a /d or /dname switch was given
bool BuildCombinedMode(); // one main C file that includes every function file

// ";" and 45 horizontal-line bytes: the rule under the title of .rc and .def files.
void PutRuleLine(BuildFile& file);

// The source_files and object_files lists of the Watcom make files, up to
// the last name (no line end). combinedContinuation separates the lines of
// the combined-mode list; the separate-mode list always uses 15 blanks.
extern const char* const WatcomContinuation;        // " &\n" and 15 blanks
extern const char* const WatcomWinCombinedContinuation; // " &\n" and 14 blanks
void PutWatcomNameLists(BuildFile& file, const std::string& baseName, const std::string& prefix,
                        const std::vector<SourceNode>& sources, const char* combinedContinuation);

// The resource script and module definition file of a Windows ADS program
// (Watcom and MetaWare write the same two files).
void WriteWindowsResourceFiles(std::string& outputPath);

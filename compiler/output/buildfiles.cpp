// Choosing the build-file writer, and the rules that every writer shares.
#include "output/buildfiles.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "common/diagnostics.h"
#include "host/host.h"
#include "output/buildwriters.h"
#include "output/functionfiles.h"

// The writer for the target, compiler, release and /ARX of the run, or null.
// Start-up refuses the pairs that are missing here (Visual C++ outside
// Windows), so they write nothing rather than a guess.
static BuildFileWriter ChooseWriter(const Settings& s) {
  const CompilerFamily& family = FamilyOf(s);
  switch (s.target) {
  case TargetDos: return s.release == 12 ? family.dos12 : family.dos13;
  case TargetWindows: return s.arx && family.windowsArx ? family.windowsArx : family.windows;
  case TargetUnix: return family.unix;
  }
  return nullptr;
}

void WriteBuildFiles() {
  if (BuildFileWriter writer = ChooseWriter(CompilerSettings))
    writer(OutputPath, OutputBaseName, FunctionFilePrefix, SourceList);
}

std::string StripExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool BuildDebugging() { return DebugFileCount >= 0; }
bool BuildCombinedMode() { return CompilerSettings.combined; }

BuildFile CreateBuildFile(std::string& outputPath, const char* extension) {
  const size_t length = outputPath.size();
  outputPath += extension;
  BuildFile file;
  file.name = outputPath;
  file.stream = HostCreateText(outputPath.c_str(), "w");
  outputPath.resize(length);
  if (!file.stream) {
    // The other build files are still written; the run ends as failed.
    std::fprintf(ErrorStream(), "\nCannot create file %s: %s\n", file.name.c_str(), std::strerror(errno));
    RunFailed = true;
  }
  return file;
}

void Put(BuildFile& file, const char* format, ...) {
  if (!file.stream) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file.stream, format, args);
  va_end(args);
}

// A truncated build file must not pass for a good one.
void CloseBuildFile(BuildFile& file) {
  if (!file.stream) return;
  CloseOutputFile(file.stream, file.name);
  file.stream = nullptr;
}

void PutRuleLine(BuildFile& file) { Put(file, ";%s\n", std::string(45, '\xC4').c_str()); }

const char* const WatcomContinuation = " &\n               ";
const char* const WatcomWinCombinedContinuation = " &\n              ";

// Every entry is followed by a blank; the main file opens the first line, so
// a continuation comes before every fourth further entry and each continued
// line holds four names.
void PutWatcomNameLists(BuildFile& file, const std::string& baseName, const std::string& prefix,
                        const std::vector<SourceNode>& sources, const char* combinedContinuation) {
  if (BuildCombinedMode()) {
    Put(file, "source_files = %s.c ", baseName.c_str());
    int entry = 0;
    for (int i = 0; i < FunctionFileCount; ++i) {
      // The main module does not include the files of abandoned forms: they
      // are gone, and make would stop at a missing dependency.
      if (IsAbandonedFileNumber(i)) continue;
      if (++entry % 4 == 0) Put(file, "%s", combinedContinuation);
      Put(file, "%s%s.c ", prefix.c_str(), EncodeFileNumber(i).c_str());
    }
    Put(file, "\nobject_files = %s.obj", baseName.c_str());
  } else {
    Put(file, "source_files = %s.c\n", baseName.c_str());
    Put(file, "object_files = %s.obj ", baseName.c_str());
    int k = 0;
    for (const SourceNode& source : sources) {
      if (++k % 4 == 0) Put(file, "%s", WatcomContinuation);
      Put(file, "%s.obj ", StripExtension(source.name).c_str());
    }
  }
}

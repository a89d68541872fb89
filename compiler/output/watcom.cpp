// Build files for Watcom C/386: DOS (Releases 12 and 13) and Windows (win386).
// They name the environment variables of the installation and leave them to
// be resolved by wmake and wlink when the user builds.
#include "output/buildwriters.h"

namespace {

struct DosRelease {
  // The runtime and ADS libraries and the start-up object, as written into
  // the file (the linker's %NAME% syntax, so no printf format).
  const char* linkLines[3];
  const char* noDebugOptions; // the end of wcc_options without debugging
  const char* commandIndent;  // before the compiler call of combined mode
};

const DosRelease Release12 = {
    {"library %qvrlib%\\qvr\n", "library %adslib%\\wcads90\n",
     "file %qvrlib%\\qvrwados.obj\n"},
    "",
    "     "};
const DosRelease Release13 = {
    {"library %QVRLIB%\\qvr13\n", "file %QVRLIB%\\qvrwaDOS.obj\n",
     "library %ADSLIB%\\wcads100\n"},
    " ",
    "\t\t"};

void PutLinkFileLines(BuildFile& f, const std::vector<SourceNode>& sources, const char* format) {
  if (BuildCombinedMode()) return;
  for (const SourceNode& source : sources) Put(f, format, StripExtension(source.name).c_str());
}

// Both targets start wmake through the same two-line batch file.
void WriteWatcomBatch(std::string& outputPath) {
  BuildFile f = CreateBuildFile(outputPath, ".bat");
  Put(f, "@rem Batch file to start Watcom make utility\n");
  Put(f, "@wmake /f %s.mak\n", outputPath.c_str());
  CloseBuildFile(f);
}

void WriteWatcomDosFiles(std::string& outputPath, const std::string& baseName,
                         const std::string& prefix, const std::vector<SourceNode>& sources,
                         const DosRelease& release) {
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".lnk");
  if (BuildDebugging()) Put(f, "debug all\n");
  Put(f, "system ads\n");
  Put(f, "option c\n");
  Put(f, "option symf\n");
  Put(f, "name %s\n", b);
  for (const char* line : release.linkLines) Put(f, "%s", line);
  Put(f, "file %s\n", b);
  PutLinkFileLines(f, sources, "file %s\n");
  CloseBuildFile(f);

  f = CreateBuildFile(outputPath, ".mak");
  Put(f, "wcc_options=-3s -zq -fpi87 -w1 -mf%s\n",
      BuildDebugging() ? " -d2" : release.noDebugOptions);
  Put(f, "wlink_options=\n");
  Put(f, "CC=wcc386\n");
  Put(f, "LINK=wlink\n");
  PutWatcomNameLists(f, baseName, prefix, sources, WatcomContinuation);
  Put(f, "\n.erase\n");
  Put(f, ".before\n");
  Put(f, "\t@echo Making %s...\n\n", b);
  Put(f, "%s.exp : $(object_files)\n", b);
  Put(f, "\t$(LINK) @%s.LNK\n\n", b);
  if (BuildCombinedMode()) {
    Put(f, "%s.obj : $(source_files) %s.h\n", b, b);
    Put(f, "%s$(CC) -i=$(%%ADSINC) -i=$(%%QVRINC) $(wcc_options) %s\n", release.commandIndent, b);
  } else {
    Put(f, ".c.obj : \n");
    Put(f, "\t\t$(CC) -i=$(%%ADSINC) -i=$(%%QVRINC) $(wcc_options) $<\n");
  }
  CloseBuildFile(f);

  WriteWatcomBatch(outputPath);
}

} // namespace

void WriteWatcomDos12Files(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources) {
  WriteWatcomDosFiles(outputPath, baseName, prefix, sources, Release12);
}

void WriteWatcomDos13Files(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources) {
  WriteWatcomDosFiles(outputPath, baseName, prefix, sources, Release13);
}

void WriteWatcomWinFiles(std::string& outputPath, const std::string& baseName,
                         const std::string& prefix, const std::vector<SourceNode>& sources) {
  const char* b = baseName.c_str();
  const char* d2 = BuildDebugging() ? "-d2" : "";
  BuildFile f = CreateBuildFile(outputPath, ".lnk");
  if (BuildDebugging()) Put(f, "debug all\n");
  Put(f, "system win386\n");
  Put(f, "option c\n");
  Put(f, "option symf\n");
  Put(f, "option stack=10K\n");
  Put(f, "option maxdata=1K\n");
  Put(f, "name %s\n", b);
  Put(f, "library %%ADSLIB%%\\winads.lib\n");
  Put(f, "file %%ADSLIB%%\\winads.obj\n");
  Put(f, "library %%QVRLIB%%\\winqvr.lib\n");
  Put(f, "file %%QVRLIB%%\\qvrwawin.obj\n");
  Put(f, "file %s.obj\n", b);
  PutLinkFileLines(f, sources, "file %s.obj\n");
  CloseBuildFile(f);

  // Compiles, links and binds without the make utility.
  f = CreateBuildFile(outputPath, "x.bat");
  Put(f, "wcc386 -3s -zq -fpi87 -w1 %s -mf %s\n", d2, b);
  Put(f, "for %%%%a in (%s*.c) do wcc386 -3s -s -zW -dWIN -dWATWIN -zq -fpi87 -w1 %s -mf %%%%a\n",
      prefix.c_str(), d2);
  Put(f, "wlink @%s.LNK\n\n", b);
  Put(f, "wbind %s -R %s.rc %s.exe\n", b, b, b);
  CloseBuildFile(f);

  f = CreateBuildFile(outputPath, ".mak");
  Put(f, "wcc_options=-3s -s -j -zW -dWIN -dWATWIN -zq -fpi87 -w1 -mf%s\n",
      BuildDebugging() ? " -d2" : "");
  Put(f, "wlink_options=\n");
  Put(f, "CC=wcc386\n");
  Put(f, "LINK=wlink\n");
  Put(f, "BIND=wbind\n");
  PutWatcomNameLists(f, baseName, prefix, sources, WatcomWinCombinedContinuation);
  Put(f, "\n.erase\n");
  Put(f, ".before\n");
  Put(f, "\t@echo Making %s...\n\n", b);
  Put(f, "%s.exe : %s.rex %s.rc %s.def\n", b, b, b, b);
  Put(f, "\t$(BIND) %s -R %s.rc %s.exe\n", b, b, b);
  Put(f, "%s.rex : $(object_files)\n", b);
  Put(f, "\t$(LINK) @%s.LNK\n\n", b);
  if (BuildCombinedMode()) {
    Put(f, "%s.obj : $(source_files) %s.h\n", b, b);
    Put(f, "\t\t$(CC) -i=$(%%ADSINC) -i=$(%%QVRINC) $(wcc_options) %s\n", b);
  } else {
    Put(f, ".c.obj :\n");
    Put(f, "\t\t$(CC) -i=$(%%ADSINC) -i=$(%%QVRINC) $(wcc_options) $<\n");
  }
  CloseBuildFile(f);

  WriteWatcomBatch(outputPath);
  WriteWindowsResourceFiles(outputPath);
}

void WriteWindowsResourceFiles(std::string& outputPath) {
  BuildFile f = CreateBuildFile(outputPath, ".rc");
  const char* p = outputPath.c_str();
  Put(f, "; %s.rc module resource script\n", p);
  PutRuleLine(f);
  Put(f, "STRINGTABLE\n");
  Put(f, "BEGIN\n");
  Put(f, "   1, \"%s\"\n", p);
  Put(f, "END\n");
  CloseBuildFile(f);

  f = CreateBuildFile(outputPath, ".def");
  p = outputPath.c_str();
  Put(f, "; %s.def module definition file\n", p);
  PutRuleLine(f);
  Put(f, "NAME %s\n", p);
  Put(f, "DESCRIPTION  \"QVR ADS %s\n", p);
  Put(f, "EXETYPE\t  WINDOWS\n");
  Put(f, "STUB\t\t 'WINSTUB.EXE'\n");
  Put(f, "CODE\t\t PRELOAD MOVEABLE DISCARDABLE\n");
  Put(f, "DATA\t\t PRELOAD MOVEABLE\n");
  Put(f, "HEAPSIZE\t 100\n");
  Put(f, "STACKSIZE\t8192\n");
  Put(f, "EXPORTS\t  adsw_win_proc\t @1\n");
  Put(f, "EXPORTS\t  adsw_dde_callback @2\n");
  CloseBuildFile(f);
}

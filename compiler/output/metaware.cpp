// Build files for MetaWare High C/C++ (hc386, 386link, mwbind). Unlike the
// Watcom files they carry the directories as the environment gives them now;
// a missing variable is reported on the error stream (not the transcript)
// and the current directory stands in for it.
#include <cstdlib>

#include "common/diagnostics.h"
#include "output/buildwriters.h"

namespace {

const char* const Banner = "Quelda 3.2 - Copyright (c) the Quelda developers";

// The response-file wording of the warning.
std::string LookUpForResponse(const char* variable) {
  if (const char* value = std::getenv(variable)) return value;
  std::fprintf(ErrorStream(), "\n%s environment variable not found; current directory assumed. ",
               variable);
  return ".";
}

// The linker-file wording, which names the directory assumed.
std::string LookUpForLink(const char* variable) {
  if (const char* value = std::getenv(variable)) return value;
  std::fprintf(ErrorStream(), "\n%s environment variable not found; %s assumed. ", variable, ".");
  return ".";
}

// The C files to compile: the main file, and in separate mode the output
// name and one C file per source.
void PutCompileList(BuildFile& f, const std::string& baseName,
                    const std::vector<SourceNode>& sources) {
  if (BuildCombinedMode()) {
    Put(f, "%s.c\n", baseName.c_str());
    return;
  }
  Put(f, "-o %s\n", baseName.c_str());
  Put(f, "%s.c\n", baseName.c_str());
  for (const SourceNode& source : sources) Put(f, "%s.c\n", StripExtension(source.name).c_str());
}

struct DosRelease {
  const char* adsLibrary;   // "-l" line of the ADS library, with the QVRLIB directory
  const char* qvrLibrary;   // "-l" line of the runtime library
  const char* pushPragma;   // profile line that differs between the releases
};

const DosRelease Release12 = {"-l%s\\m30ads.lib\n", "-l%s\\mwqvr.lib\n",
                              "echo pragma On(Push_regsize); >>QVR.pro\n"};
const DosRelease Release13 = {"-l%s\\ads.lib\n", "-l%s\\mwqvr13.lib\n",
                              "echo pragma On(Push_registers); >>QVR.pro\n"};

void WriteMetaWareDosFiles(std::string& outputPath, const std::string& baseName,
                           const std::vector<SourceNode>& sources, const DosRelease& release) {
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".mw");
  Put(f, "-Hads\n");
  PutCompileList(f, baseName, sources);
  Put(f, "-O3\n");
  Put(f, "-Hpro=QVR.pro\n");
  Put(f, "-I%s\n", LookUpForResponse("QVRINC").c_str());
  Put(f, "-I%s\n", LookUpForResponse("ADSINC").c_str());
  Put(f, "-L%s\n", LookUpForResponse("ADSLIB").c_str());
  const std::string qvrLib = LookUpForResponse("QVRLIB");
  Put(f, "-L%s\n", qvrLib.c_str());
  // Both libraries come from the QVRLIB directory, the ADS one included.
  Put(f, release.adsLibrary, qvrLib.c_str());
  Put(f, release.qvrLibrary, qvrLib.c_str());
  Put(f, "-exe %s\n", b);
  CloseBuildFile(f);

  // Writes the compiler's profile, compiles and links, and removes the profile.
  f = CreateBuildFile(outputPath, ".bat");
  Put(f, "@echo off\n");
  Put(f, "@echo %s\n", Banner);
  Put(f, "@echo Making %s with MetaWare High C/C++.\n", b);
  Put(f, "echo #define PROTOTYPES 1 >>QVR.pro\n");
  Put(f, "echo pragma Off(Align_members); >>QVR.pro\n");
  Put(f, "echo pragma On(Prototype_conversion_warn); >>QVR.pro\n");
  Put(f, "echo pragma Off(Prototype_override_warnings); >>QVR.pro\n");
  Put(f, "echo pragma On(Read_only_strings); >>QVR.pro\n");
  Put(f, "%s", release.pushPragma);
  Put(f, "echo pragma On(Optimize_FP); >>QVR.pro\n");
  Put(f, "hc386 @%s.mw\n", b);
  Put(f, "del Qvr.pro >nul\n");
  CloseBuildFile(f);
}

} // namespace

void WriteMetaWareDos12Files(std::string& outputPath, const std::string& baseName,
                             const std::string& prefix, const std::vector<SourceNode>& sources) {
  WriteMetaWareDosFiles(outputPath, baseName, sources, Release12);
}

void WriteMetaWareDos13Files(std::string& outputPath, const std::string& baseName,
                             const std::string& prefix, const std::vector<SourceNode>& sources) {
  WriteMetaWareDosFiles(outputPath, baseName, sources, Release13);
}

void WriteMetaWareWinFiles(std::string& outputPath, const std::string& baseName,
                           const std::string& prefix, const std::vector<SourceNode>& sources) {
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".mw");
  Put(f, "-c\n");
  Put(f, "-Hwin\n");
  Put(f, "-DWIN\n");
  Put(f, "-DHCWIN\n");
  PutCompileList(f, baseName, sources);
  Put(f, "-O3\n");
  Put(f, "-f387\n");
  Put(f, "-Hoff=Align_members\n");
  Put(f, "-I%s\n", LookUpForResponse("QVRINC").c_str());
  Put(f, "-I%s\n", LookUpForResponse("ADSINC").c_str());
  CloseBuildFile(f);

  f = CreateBuildFile(outputPath, ".lnk");
  const std::string adsLib = LookUpForLink("ADSLIB");
  const std::string qvrLib = LookUpForLink("QVRLIB");
  const std::string highC = LookUpForLink("HIGHC");
  const char *a = adsLib.c_str(), *l = qvrLib.c_str(), *h = highC.c_str();
  Put(f, "%s\\small\\initwin.obj\n", h);
  Put(f, "%s.obj\n", b);
  if (!BuildCombinedMode())
    for (const SourceNode& source : sources)
      Put(f, "%s.obj\n", StripExtension(source.name).c_str());
  Put(f, "%s\\winadshc.obj\n", a);
  Put(f, "%s\\QVRHCWIN.obj\n", l);
  Put(f, "-twocase\n");
  Put(f, "-libp %s,%s,%s\\small\n", a, l, h);
  Put(f, "-lib winadshc mwlibw mwwinqvr hc386 hc387 hcna\n");
  Put(f, "-nostub\n");
  Put(f, "-exe %s\n", b);
  CloseBuildFile(f);

  f = CreateBuildFile(outputPath, ".bat");
  Put(f, "@echo off\n");
  Put(f, "echo %s\n", Banner);
  Put(f, "echo Making %s with MetaWare High C/C++ for Windows.\n", b);
  Put(f, "hc386 @%s.mw\n", b);
  Put(f, "386link @%s.lnk\n", b);
  Put(f, "rc -r %s.rc\n", b);
  Put(f, "copy %s\\bin\\mwsup.exe\n", h);
  Put(f, "rc -fe mwsup.exe %s.res\n", b);
  Put(f, "mwbind mwsup.exe %s.exp %s.exe\n", b, b);
  Put(f, "del %s.exp >nul\n", b);
  Put(f, "del %s.res >nul\n", b);
  Put(f, "del mwsup.exe >nul\n");
  CloseBuildFile(f);

  WriteWindowsResourceFiles(outputPath);
}

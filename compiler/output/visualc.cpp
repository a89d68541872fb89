// Make files for Microsoft Visual C++ (NMAKE): an ADS program for Windows
// and an ARX module. Directories are make macros that NMAKE takes from the
// environment when the user builds; the linker gets its options through an
// inline response file.
#include "output/buildwriters.h"

namespace {

void PutSourceObjects(BuildFile& f, const std::vector<SourceNode>& sources) {
  if (BuildCombinedMode()) return;
  for (const SourceNode& source : sources)
    Put(f, "\t%s.OBJ\\\n", StripExtension(source.name).c_str());
}

// The link rule and the dependency lines; the objects are built by NMAKE's
// own rule for C files with the CC and CFLAGS macros.
void PutRules(BuildFile& f, const std::string& baseName, const std::vector<SourceNode>& sources) {
  const char* b = baseName.c_str();
  Put(f, "%s.exe : $(LINK32_OBJS)\n", b);
  Put(f, "\t$(LINK32) @<<\n");
  Put(f, "\t$(LFLAGS) $(LINK32_OBJS)\n");
  Put(f, "<<\n");
  Put(f, "\n");
  Put(f, "%s.OBJ : %s.C %s.H\n", b, b, b);
  if (!BuildCombinedMode())
    for (const SourceNode& source : sources) {
      const std::string s = StripExtension(source.name);
      Put(f, "%s.OBJ :%s.C\n", s.c_str(), s.c_str());
    }
  Put(f, "#End of Quelda generated file\n");
}

void PutMakeHead(BuildFile& f) {
  Put(f, "# Quelda generated make file\n");
  Put(f, "\n");
  Put(f, "CC=cl.exe\n");
  Put(f, "LINK32=link.exe\n");
  Put(f, "\n");
}

} // namespace

void WriteVisualCWinFiles(std::string& outputPath, const std::string& baseName,
                          const std::string& prefix, const std::vector<SourceNode>& sources) {
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".mak");
  PutMakeHead(f);
  Put(f, "CFLAGS=/nologo /Zp1 /W3 /GX /YX /O2 /Ob2 /I $(ADSINC) \\\n");
  if (BuildDebugging())
    Put(f, " /I $(QVRINC) /Zi /DDEBUG /Fd%s.pdb /DWIN32 /DWIN=1 /DADS=1 /D_X86=1\n", b);
  else
    Put(f, " /I $(QVRINC) /DNDEBUG /DWIN32 /DWIN=1 /DADS=1 /D_X86=1\n");
  Put(f, "\n");
  Put(f, "LFLAGS=user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib\\\n");
  Put(f, " shell32.lib /NOLOGO /SUBSYSTEM:windows \\\n");
  // The linker writes the program database that the compiler fills.
  if (BuildDebugging())
    Put(f, " /MACHINE:I386 /DEBUG /PDB:%s.pdb /OUT:\"%s.exe\"\n", b, b);
  else
    Put(f, " /MACHINE:I386 /OUT:\"%s.exe\"\n", b);
  Put(f, "LINK32_OBJS= $(QVROBJ)\\\n");
  Put(f, "\t%s.OBJ \\\n", b);
  PutSourceObjects(f, sources);
  Put(f, "\t$(ADSLIB)\\winads.lib \\\n");
  Put(f, "\t$(QVRLIB)\\QVR13W.LIB \\\n");
  Put(f, "\t$(QVRLIB)\\QVRVCWIN.OBJ\n");
  Put(f, "\n");
  PutRules(f, baseName, sources);
  CloseBuildFile(f);
}

void WriteVisualCArxFiles(std::string& outputPath, const std::string& baseName,
                          const std::string& prefix, const std::vector<SourceNode>& sources) {
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".mak");
  PutMakeHead(f);
  Put(f, "CFLAGS=/nologo /MT /W3 /GX /YX /O2 /Ob2 \\\n");
  Put(f, "\t/I $(ADSRXINC) /I $(ADSINC) /I $(QVRINC) \\\n");
  Put(f, "\t/DNDEBUG /DWIN32 /DWIN=1 /DRADPACK /DACRXAPP=1 /D_X86=1 /c\n");
  Put(f, "\n");
  Put(f, "LFLAGS=user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib\\\n");
  Put(f, " shell32.lib /NOLOGO /BASE:0x1c000000 /ENTRY:\"DllEntryPoint@12\" /DLL "
         "/SUBSYSTEM:windows \\\n");
  Put(f, " /MACHINE:I386 /DEF:\".\\%s.def\" /OUT:\"%s.arx\"\n", b, b);
  Put(f, "LINK32_OBJS= \\\n");
  Put(f, "\t$(ADSRXLIB)\\RXAPI.LIB \\\n");
  Put(f, "\t$(QVRLIB)\\QVRVCARX.LIB \\\n");
  Put(f, "\t$(QVRLIB)\\QVRVCARX.OBJ \\\n");
  Put(f, "\t$(ADSRXLIB)\\ACAD.LIB \\\n");
  Put(f, "\t%s.OBJ \\\n", b);
  PutSourceObjects(f, sources);
  Put(f, "\t$(ADSLIB)\\winads.lib\n");
  Put(f, "\n");
  PutRules(f, baseName, sources);
  CloseBuildFile(f);

  // The module keeps the directory of the output name.
  f = CreateBuildFile(outputPath, ".def");
  Put(f, "LIBRARY\t\t%s\n", outputPath.c_str());
  Put(f, "DESCRIPTION\t'Quelda ARX application'\n");
  Put(f, "\n");
  Put(f, "EXPORTS\n");
  Put(f, "\t\tacrxEntryPoint\n");
  Put(f, "\t\t_SetacrxPtp\n");
  Put(f, "\t\tacrxGetApiVersion\n");
  CloseBuildFile(f);
}

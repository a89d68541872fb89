// The make file for a Unix cc build. Both libraries come from $(QVRLIB);
// the runtime header directory is the only include directory.
#include "output/buildwriters.h"

void WriteUnixMakeFile(std::string& outputPath, const std::string& baseName,
                       const std::string& prefix, const std::vector<SourceNode>& sources) {
  // Unix file names are conventionally lower case; the output name stays
  // lowered for the rest of the run, while the names inside keep their case.
  for (char& c : outputPath)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const char* b = baseName.c_str();
  BuildFile f = CreateBuildFile(outputPath, ".mak");
  // The Watcom options line, unused by the rules below.
  Put(f, "wcc_options=-3s -zq -fpi87 -w1 -mf%s\n", BuildDebugging() ? " -d2" : "");
  Put(f, "wlink_options=\n");
  Put(f, "CC=cc\n");
  Put(f, "LINK=cc\n");
  Put(f, "\n");
  // CFLAGS feeds make's built-in .c.o rule, which builds the main object in
  // combined mode. The old System V option for C++ comments (-Xcpluscomm)
  // is refused by gcc and clang, and today's C accepts those comments.
  Put(f, "CFLAGS=-I$(QVRINC)\n");
  Put(f, "LFLAGS=-lm -o %s\n", b);
  Put(f, "LINK_OBJS= \\\n");
  Put(f, "\t%s.o \\\n", b);
  if (!BuildCombinedMode())
    for (const SourceNode& source : sources)
      Put(f, "\t%s.o\\\n", StripExtension(source.name).c_str());
  Put(f, "\t$(QVRLIB)/ads.a \\\n");
  Put(f, "\t$(QVRLIB)/qvr.a\n");
  Put(f, "\n");
  Put(f, "%s.exe : $(LINK_OBJS)\n", b);
  Put(f, "\t$(LINK) $(LFLAGS) $(LINK_OBJS)\n");
  Put(f, "\n");
  Put(f, "%s.o : %s.c %s.h\n", b, b, b);
  if (!BuildCombinedMode()) {
    // make takes a command line only after a tab; one indented with blanks
    // is a syntax error that stops make before it builds anything.
    Put(f, ".c.o:\n");
    Put(f, "\t$(CC) -c -I$(QVRINC) $<\n");
  }
  CloseBuildFile(f);
}

#include "output/compilers.h"

#include <strings.h>

#include "output/buildwriters.h"

static const unsigned AllButWindows13 = 0x3F & ~(1u << (2 * TargetWindows + 1));
static const unsigned Windows13Only = 1u << (2 * TargetWindows + 1);
static const char* const OnlyVisualC = "Only Microsoft VisualC++ 2.0 can be used with 13/Win\n";

// In the order of the Compiler* numbers of settings.h.
const CompilerFamily CompilerFamilies[] = {
    {"wat", "(Watcom C/386)", "Watcom C/386, the default", "#pragma off (unreferenced);\n",
     AllButWindows13, OnlyVisualC, WriteWatcomDos12Files, WriteWatcomDos13Files,
     WriteWatcomWinFiles, nullptr, nullptr},
    {"mw", "(MetaWare High C/C++)", "MetaWare High C/C++", "#pragma off (unreferenced);\n",
     AllButWindows13, OnlyVisualC, WriteMetaWareDos12Files, WriteMetaWareDos13Files,
     WriteMetaWareWinFiles, nullptr, nullptr},
    {"vc", "(Microsoft Visual C++)", "Microsoft Visual C++", "#pragma warning (disable:4101 4761)\n",
     Windows13Only, "Microsoft VisualC++ 2.0 can only be used with 13/Win\n", nullptr, nullptr,
     WriteVisualCWinFiles, WriteVisualCArxFiles, nullptr},
    {"cc", "(cc)", "cc", nullptr, AllButWindows13, OnlyVisualC, nullptr, nullptr,
     WriteUnixMakeFile, nullptr, WriteUnixMakeFile},
};

int FindCompilerFamily(const std::string& switchName) {
  for (int i = 0; i < int(sizeof CompilerFamilies / sizeof CompilerFamilies[0]); ++i)
    if (strcasecmp(switchName.c_str(), CompilerFamilies[i].switchName) == 0) return i;
  return -1;
}

bool FamilyAllows(const Settings& s) {
  return FamilyOf(s).allowed & (1u << (2 * s.target + (s.release == 13)));
}

// Start-up: settings, switches, configuration sources and the source list.
#include "driver/switches.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "codegen/namelist.h"
#include "common/diagnostics.h"
#include "common/paths.h"
#include "host/host.h"
#include "output/compilers.h"
#include "output/functionfiles.h"
#include "reader/cells.h"

// Each byte 240 stands for the version text.
static const char* const BannerLines[] = {
    "Quelda \xF0 -- qvr, the compiler that turns Lisp programs into C.",
    "C source and build files for .LSP programs",
    "Version \xF0 ready",
};
static const char* const VersionText = "3.2";

static const char* const HelpLines[] = {
    "Quelda (3.2) compiler help.",
    "Usage:    QVR [options] [files].",
    "where:",
    "     /?      prints out this message",
    "     /1[2|3] AutoCAD version (12, 13).",
    "     /ARX    Autodesk Runtime eXtensions (must have /cvc /13).",
    "     /b[-]   brief code (without comments)",
    "     /c      compiler (WATcom, MetaWare, VisualC, CC)",
    "     /d[-]   include debug info (all files)",
    "     /dname  include debug info for file <name>",
    "     /e[-]   compile files separately and link them together",
    "     /f      call all functions directly",
    "     /hn     make a hash table of (approximately) n elements",
    "     /l1file <file> contains a list of symbols to remain global",
    "     /l[x]   synchronization (/l = /l1)",
    "         0: every change of global variable is reflected in AutoLisp, and v.v.",
    "         1: only changes of selected global variables are reflected...",
    "         2: no connection between application variables and AutoLisp variables",
    "     /oname  <name> becomes output file name",
    "     /p      measure performance",
    "     /r[-]   register functions",
    "     /t      target (DOS, WINdows, UNIx)",
    "     /x[-]   AutoLISP compiler support.",
    "     Switches can be prefixed with '-' instead of '/'.",
    "     A switch followed by - (where applicable) turns option off.",
    "     Default: /b- /cWAT /d- /e- /h2001 /l0 /r- /tDOS /x- /12.",
    " ",
    "       files: a list of files to be compiled.",
    "\n          QVR @project",
    "     compiles files, listed in project.QVR\n",
    "\n",
    "Environment variables used:\n",
    "\tQVRINC    location of QVR.H",
    "\tQVRLIB    location of Quelda library and object files",
    "\tADSINC    location of ADS header files",
    "\tADSLIB    location of ADS library file",
    "\tADSRXINC  location of ADSRX header files",
    "\tADSRXLIB  location of ADSRX library file",
    "   QUELDA    (optional): switches (processed before command line)",
};
static const int HelpPageLines = 20;

// Full stops are looked for in the last path component only, so that a
// relative name such as ../app keeps its directory part.
static bool HasFullStop(const std::string& name) {
  return name.find('.', BaseNameStart(name)) != std::string::npos;
}

static std::string CutAtFullStop(const std::string& name) {
  size_t dot = name.find('.', BaseNameStart(name));
  return dot == std::string::npos ? name : name.substr(0, dot);
}

static void PrintBanner() {
  for (const char* line : BannerLines) {
    std::string text = "\n";
    for (const char* p = line; *p; ++p) {
      if (static_cast<unsigned char>(*p) == 240)
        text += VersionText;
      else
        text += *p;
    }
    LogPrintf("%s", text.c_str());
  }
  LogPrintf("\n");
}

void ShowHelp() {
  int shown = 0;
  for (const char* line : HelpLines) {
    LogPrintf("\n%s", line);
    if (++shown != HelpPageLines) continue;
    std::fflush(nullptr);
    std::fputs("\nMore... ", ErrorStream());
    std::fflush(stderr);
    for (;;) {
      int key = HostReadKey();
      if (key == 13 || key == ' ') break;
      if (key == 'q' || key == 'Q' || key < 0) return;
    }
  }
}

bool AddSourceFile(const std::string& name, int debugIndex) {
  std::string full = HasFullStop(name) ? name : name + ".LSP";
  FILE* f = HostOpenText(full.c_str());
  if (!f) {
    std::fprintf(ErrorStream(), "\nError opening file %s as %s", name.c_str(), full.c_str());
    return false;
  }
  SourceList.push_back(SourceNode{full, debugIndex});
  std::fclose(f);
  return true;
}

// The text after the switch letter of a token cut to five characters.
static std::string ShortName(const std::string& token) {
  return token.size() > 2 ? token.substr(2, 3) : std::string();
}

static int IndexIgnoringCase(const std::string& text, const char* const* names, int count) {
  for (int i = 0; i < count; ++i)
    if (strcasecmp(text.c_str(), names[i]) == 0) return i;
  return -1;
}

// The hash size of /hn: up to five digits; small sizes are ignored, and a
// multiple of the probe step would make probing cycle early.
static void SetHashSize(const std::string& token) {
  long value = 0;
  for (size_t i = 2; i < token.size() && i < 7 && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
    value = value * 10 + (token[i] - '0');
  if (value < 3001) return;
  if (value % 97 == 0) ++value;
  CompilerSettings.hashSize = value;
}

// One switch token; false when the token makes the switch source fail.
static bool ApplySwitch(const std::string& token, bool result) {
  static const char* const Targets[] = {"dos", "win", "uni"};
  Settings& s = CompilerSettings;
  char c = token.size() > 2 ? token[2] : '\0';
  switch (std::tolower(static_cast<unsigned char>(token.size() > 1 ? token[1] : '\0'))) {
  case '1':
    if (c == '2') {
      s.release = 12;
    } else if (c == '3') {
      s.release = 13;
    } else {
      LogPrintf("\nUnsupported ACAD version (%s). ", token.c_str() + 1);
      return false;
    }
    return result;
  case '?':
    ShowHelp();
    return result;
  case 'a':
    if (strcasecmp(token.c_str() + 1, "ARX") == 0) s.arx = true;
    return result;
  case 'b':
    s.comments = c == '-';
    return result;
  case 'c': {
    int i = FindCompilerFamily(ShortName(token));
    if (i < 0)
      LogPrintf("\nUnsupported compiler (%s). ", ShortName(token).c_str());
    else
      s.compiler = i;
    return result;
  }
  case 'd':
    if (c == '\0') {
      s.debugAll = true;
    } else if (c == '-') {
      s.debugAll = false;
    } else {
      std::string name = token.substr(2);
      ++DebugFileCount;
      if (result && !AddSourceFile(name, DebugFileCount)) result = false;
      if (OutputPath.empty()) OutputPath = name;
    }
    return result;
  case 'e':
    s.combined = c == '-';
    return result;
  case 'f':
    s.inlineCalls = true;
    return result;
  case 'h':
    SetHashSize(token);
    return result;
  case 'l':
    if (c == '1') {
      s.syncMode = 1;
      if (token.size() > 3) s.globalSymbolsFile = token.substr(3);
    } else {
      s.syncMode = c == '2' ? 2 : 0;
      s.globalSymbolsFile.clear();
    }
    return result;
  case 'n':
    s.answerNo = true;
    s.answerYes = false;
    return result;
  case 'o':
    OutputPath = token.substr(2);
    return result;
  case 'p':
    s.measurePerformance = true;
    return result;
  case 'r':
    s.registerFunctions = c != '-';
    return result;
  case 't': {
    int i = IndexIgnoringCase(ShortName(token), Targets, 3);
    if (i < 0)
      LogPrintf("\nUnsupported target platform (%s). ", ShortName(token).c_str());
    else
      s.target = i;
    return result;
  }
  case 'x':
    s.lispCompilerSupport = c != '-';
    return result;
  case 'y':
    s.answerYes = true;
    s.answerNo = false;
    return result;
  default:
    LogPrintf("\nInvalid option (%s). ", token.c_str());
    return false;
  }
}

bool ParseSwitches(const std::string& text) {
  bool result = true;
  size_t pos = 0;
  static const char* const Separators = " \t\r\n";
  while ((pos = text.find_first_not_of(Separators, pos)) != std::string::npos) {
    size_t end = text.find_first_of(Separators, pos);
    if (end == std::string::npos) end = text.size();
    std::string token = text.substr(pos, end - pos);
    pos = end;
    if (token[0] == '-' || token[0] == '/') {
      result = ApplySwitch(token, result);
      continue;
    }
    if (OutputPath.empty()) OutputPath = CutAtFullStop(token);
    if (result && !AddSourceFile(token, -1)) result = false;
  }
  return result;
}

// Lines of the initialisation file or a project file, read whole however
// long they are. Empty lines and lines beginning with '*' are comments; a
// line beginning with ';' is echoed. Stops at the first failing line.
static bool ProcessLines(FILE* in) {
  std::string line;
  for (;;) {
    line.clear();
    int ch;
    while ((ch = std::getc(in)) != EOF) {
      line += static_cast<char>(ch);
      if (ch == '\n') break;
    }
    if (line.empty()) return true;
    if (line[0] == '\n' || line[0] == '*') continue;
    if (line[0] == ';') {
      LogPrintf("%s", line.c_str() + 1);
      continue;
    }
    if (!ParseSwitches(line)) return false;
  }
}

// Each family names the releases and targets it builds (Release 13 for
// Windows needs Visual C++, and Visual C++ builds only that).
static bool CheckCombination() {
  if (FamilyAllows(CompilerSettings)) return true;
  LogPrintf("%s", FamilyOf(CompilerSettings).refusal);
  return false;
}

static void AnnounceTarget() {
  static const char* const Targets[] = {"MS-DOS ", "MS-Windows ", "unix "};
  const Settings& s = CompilerSettings;
  LogPrintf("Compiling for ");
  LogPrintf(s.release == 13 ? "Release 13, " : "Release 12, ");
  if (s.arx) {
    LogPrintf("MS-DOS and Ms-Windows (Microsoft Visual C++ 2.2)");
  } else {
    LogPrintf("%s", Targets[s.target]);
    LogPrintf("%s", FamilyOf(s).announcement);
  }
  LogPrintf(" target.\n");
  if (s.inlineCalls) LogPrintf("Functions are inlined.\n");
}

static FILE* CreateOutput(const std::string& name) {
  FILE* f = HostCreateText(name.c_str(), "w");
  if (!f) std::fprintf(ErrorStream(), "\nCannot create file %s: %s\n", name.c_str(), std::strerror(errno));
  return f;
}

// The switch sources in their order: the initialisation file, QUELDA, then
// the command line or the project file it names. False when one failed.
static bool ReadSwitchSources(int argc, char** argv) {
  bool status = true;
  const std::string ini = HostIniFileName();
  if (FILE* f = HostOpenText(ini.c_str())) {
    LogPrintf("Reading file %s\n", ini.c_str());
    status = ProcessLines(f);
    std::fclose(f);
  }
  if (const char* value = std::getenv("QUELDA")) ParseSwitches(value);

  // --help and -h, as people type them first, do what no arguments do;
  // /? stays a switch among others.
  const bool askedForHelp =
      argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
  if (argc <= 1 || askedForHelp) {
    ShowHelp();
    std::fflush(nullptr);
    std::exit(0);
  }
  if (argc == 2 && argv[1][0] == '@') {
    std::string project = argv[1] + 1;
    if (!HasFullStop(project)) project += ".QVR";
    LogPrintf("\nOpening project file %s.\n", project.c_str());
    if (FILE* f = HostOpenText(project.c_str())) {
      status = ProcessLines(f);
      std::fclose(f);
      LogPrintf("\n");
    } else {
      LogPrintf("\nCannot open project file.");
    }
  } else {
    for (int i = 1; i < argc; ++i)
      if (!(status = ParseSwitches(argv[i]))) break;
  }
  return status;
}

// The checks that need the transcript, whose messages belong in it. False
// when the run cannot go on; *stop is set when it goes on to end with 3.
static bool CheckRun(bool* stop) {
  if (!CompilerSettings.combined) {
    for (const SourceNode& source : SourceList) {
      if (strcasecmp(OutputPath.c_str(), CutAtFullStop(source.name).c_str()) != 0) continue;
      LogPrintf("\nOutput file name %s must be different from *all* .LSP files\nwhen using -e "
                "switch. Use -o to specify another output name.",
                OutputPath.c_str());
      *stop = true;
      break;
    }
  }
  if (CompilerSettings.arx &&
      (!FamilyOf(CompilerSettings).windowsArx || CompilerSettings.release != 13)) {
    LogPrintf("ARX is only available under Visual C++ and Release 13.\n");
    return false;
  }
  if (DebugFileCount != -1 && CompilerSettings.measurePerformance) {
    LogPrintf("Cannot time performance of debugging code.");
    return false;
  }
  return true;
}

// The transcript, named once OutputPath is cut, so that the closing message
// names the transcript actually written.
static void OpenTranscript() {
  OutputPath = CutAtFullStop(OutputPath);
  Transcript = HostCreateText((OutputPath + ".LOG").c_str(), "w");
  AnnounceTarget();
}

// The symbol table, the main C file and the header. False when a file
// could not be created.
static bool OpenRunFiles(FILE** mainFile) {
  AllocateSymbolTable(CompilerSettings.hashSize);
  *mainFile = CreateOutput(OutputPath + ".c");
  if (!*mainFile) return false;
  HeaderFile = CreateOutput(OutputPath + ".h");
  if (!HeaderFile) return false;
  for (const char* name : {"t", "nil", "pi"}) LookupName(&ModuleGlobals, name, name, true, 0);
  return true;
}

bool Initialise(int argc, char** argv, FILE** mainFile) {
  *mainFile = nullptr;
  CompilerSettings = Settings();
  DebugFileCount = -1;
  OutputPath.clear();
  SourceList.clear();
  FunctionFileCount = 0;

  PrintBanner();
  bool status = ReadSwitchSources(argc, argv);
  if (status) status = CheckCombination();
  if (!status || SourceList.empty()) return true;

  if (CompilerSettings.debugAll) {
    int index = 0;
    for (SourceNode& source : SourceList) source.debugIndex = index++;
    DebugFileCount = index - 1;
  }

  OpenTranscript();
  bool stop = false;
  if (!CheckRun(&stop) || !OpenRunFiles(mainFile)) return true;
  return stop;
}

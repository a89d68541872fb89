// The settings of a run: the switches, the output name and the sources.
// Written only during start-up; every subsystem reads them.
#pragma once
#include <string>
#include <vector>

enum { TargetDos = 0, TargetWindows = 1, TargetUnix = 2 };
enum { CompilerWatcom = 0, CompilerMetaWare = 1, CompilerVisualC = 2, CompilerCc = 3 };

struct Settings {
  int release = 12;                 // /12, /13
  int target = TargetDos;           // /t
  int compiler = CompilerWatcom;    // /c
  bool arx = false;                 // /ARX
  bool comments = true;             // /b- on, /b off
  bool combined = true;             // /e- combined, /e separate
  bool debugAll = false;            // /d, /d-
  bool inlineCalls = false;         // /f
  bool measurePerformance = false;  // /p
  bool registerFunctions = false;   // /r, /r-
  bool lispCompilerSupport = false; // /x, /x-
  int syncMode = 0;                 // /l0 /l1 /l2
  std::string globalSymbolsFile;    // /l1file
  long hashSize = 3001;             // /h
  bool answerYes = false;           // /y
  bool answerNo = false;            // /n
};

struct SourceNode {
  std::string name; // as opened: ".LSP" appended when the name had no full stop
  int debugIndex;   // -1: no debug information
};

extern Settings CompilerSettings;
extern int DebugFileCount;   // sources with debug information minus one, -1 for none
extern std::string OutputPath; // output name without extension
extern std::vector<SourceNode> SourceList;


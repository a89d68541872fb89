// The C-compiler families: one row each, read by the /c switch, the target
// announcement, the combination check, the head of each C file and the
// choice of build-file writer. A new family is one row here and its writers.
#pragma once
#include <string>
#include <vector>

#include "common/settings.h"

// One writer per compiler and target. outputPath is OutputPath: each file
// is created at it plus an extension; only the Unix writer changes it.
using BuildFileWriter = void (*)(std::string& outputPath, const std::string& baseName,
                                 const std::string& prefix, const std::vector<SourceNode>& sources);

struct CompilerFamily {
  const char* switchName;   // after /c, compared ignoring case on up to three letters
  const char* announcement; // in "Compiling for ... target."
  const char* runName;      // in the note that the Unix target wrote no build file
  const char* pragma;       // the warnings pragma at the head of each C file, or null
  // Which of Release 12 and 13 on DOS, Windows and Unix this family may build;
  // bit 2 * target + (release == 13). The rest are refused with refusal.
  unsigned allowed;
  const char* refusal;
  // Writers by target (null: none for that target). The Windows ARX writer,
  // when present, also marks the family as the one that builds /ARX.
  BuildFileWriter dos12, dos13, windows, windowsArx, unix;
};

extern const CompilerFamily CompilerFamilies[];

int FindCompilerFamily(const std::string& switchName); // ignoring case; -1 for none

inline const CompilerFamily& FamilyOf(const Settings& s) { return CompilerFamilies[s.compiler]; }
bool FamilyAllows(const Settings& s); // the release and target of s for its family

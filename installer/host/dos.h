// The DOS services that install uses, on a Unix file system. This and the
// terminal are the only parts of install that call POSIX.
//
// Drives: a DOS path X:\A\B lives under the host directory named by the
// environment variable DOSDRIVE_X; without that variable drive X does not
// exist. The directory that was current when DosStart ran (the
// distribution directory) counts as a drive of its own, with no letter,
// whose root is that directory; it is the current drive at start. Path
// components are matched without regard to letter case and created as
// written; both separators count; no path, ".." included, resolves outside
// its drive's directory. The process never changes its host directory: the
// current DOS directory is kept here.
//
// Results are DOS error codes (0 for success): 2 file not found, 3 path not
// found, 5 access denied, 15 invalid drive, 17 not the same device, and
// others mapped from the host's error numbers.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The current drive (0 for the start drive) and directory below its root
// (components joined by backslashes, empty at the root).
struct DosLocation {
  char drive = 0;
  std::string dir;
};

// Takes the host's current directory as the start drive and makes it current.
void DosStart();

DosLocation DosGetLocation();
void DosSetLocation(const DosLocation& location);

int DosChangeDir(const std::string& path);
int DosMakeDir(const std::string& path);
// True when a file or directory of that name exists. Names are taken
// literally: "*" and "?" are no wildcards here.
bool DosExists(const std::string& path);

// Opens a file as a byte stream: for reading, or for writing (created or
// replaced). Returns nullptr with the error code set on failure.
FILE* DosOpen(const std::string& path, bool forWriting, int& error);
// Renames a file; fails with 5 when the new name exists already.
int DosRename(const std::string& from, const std::string& to);
int DosDelete(const std::string& path);

// The ordinary files of the current directory whose names match a pattern
// such as "*.DOC" ("*" and "?" as wildcards, letter case ignored), sorted.
std::vector<std::string> DosFindFiles(const std::string& pattern);

// Runs the host's expand utility "qvrexpand" as a child process with the
// argument vector (source, target) and its output discarded; it is looked
// for beside the running program first, then on PATH. Returns the error code
// of the start (0 when it started); exitStatus receives the utility's exit
// status (128 + signal number when a signal ended it). A target whose name
// ends in ".exe" gets the executable bit after a successful expand.
int DosRunExpand(const std::string& source, const std::string& target, int& exitStatus);

// The host path that a DOS path stands for (0), or the error code.
int DosResolve(const std::string& path, std::string& hostPath);

// A host error number (errno) as DOS error code; directory operations report
// a missing name as 3 (path not found) instead of 2.
int DosErrorFromErrno(int error, bool directory = false);

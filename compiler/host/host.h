// Host layer: the only place where qvr touches POSIX and the terminal.
// It gives the rest of the compiler DOS behaviour on a Unix file system:
// text files with CR LF, names matched without regard to letter case,
// both directory separators, and a key reader without echo.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Opens an existing file for reading in DOS text mode: CR LF and LF end a
// line (delivered as "\n") and a byte 26 ends the input. The exact name is
// tried first, then the name HostCreateText would give it (so the files a
// run writes are found without a search), then a case-insensitive match
// of every path component.
// Backslashes count as separators. Returns nullptr when there is no file.
FILE* HostOpenText(const char* name);

// Creates (mode "w") or opens for appending (mode "a") a DOS text file:
// every "\n" written becomes CR LF. Reading a stream opened with "a" (after
// rewind) behaves as HostOpenText. A name ending in ".C" is created as ".c".
// Directory components are matched case-insensitively, the last component
// is created as written. Returns nullptr on failure (errno is set).
FILE* HostCreateText(const char* name, const char* mode);

// Closes a stream of HostCreateText: 0 when everything written to it is in
// the file, else the errno of the first write that failed (or of the close).
int HostCloseText(FILE* text);
// The same for a stream that stays open: written out up to here, or why not.
int HostTextWriteError(FILE* text);

// Byte streams for unchanged copies: mode "rb" or "wb", names resolved as above.
FILE* HostOpenBinary(const char* name, const char* mode);

// Files of the run itself: the host path HostCreateText gives name, whether
// something is there already, and its bytes for reading. No directory
// search: the run knows the names it creates.
std::string HostCreationPath(const char* name);
bool HostCreatedExists(const char* name);
FILE* HostOpenCreated(const char* name);

// Writes bytes unchanged into a stream of HostCreateText, after what was
// written to it before (a DOS text file copied in is not translated again).
bool HostWriteUntranslated(FILE* text, const char* data, size_t size);

// A stream whose bytes are appended to *text (as written: no CR LF),
// up to the last fflush; closed with fclose.
FILE* HostOpenMemory(std::string* text);

// A binary scratch file of the run's own, read and written in place; it is
// gone when closed or when the run ends. nullptr when none can be made.
FILE* HostScratchFile();

// True when a file of that name exists (case-insensitive match).
bool HostFileExists(const char* name);

// Deletes a file (case-insensitive match); true on success.
bool HostRemove(const char* name);
// Deletes a file that this run created under name (HostCreateText): only the
// name it was created as is tried, no directory is searched.
bool HostRemoveCreated(const char* name);

// The host name a DOS-style name resolves to for reading (exact or
// case-insensitive match), or the name with slashes when nothing matches.
std::string HostResolveName(const char* name);

// The initialisation file name: the real path of the running program with
// its extension replaced by "INI", or ".INI" appended when it has none.
std::string HostIniFileName();

// Reads one key without echo: from the terminal in raw mode when standard
// input is a terminal, else the next byte of standard input. A line feed
// comes back as 13 (Enter). End of input gives -1.
int HostReadKey();

// Runs fn on a thread whose stack is large enough for the deepest form the
// cell memory can hold, and returns its result.
int HostRunWithLargeStack(int (*fn)(int, char**), int argc, char** argv);

// Files written on a thread of their own, in the order handed over, so that
// creating them in the file system overlaps the compiling. Each is created
// as HostCreateText would create it ("\n" becomes CR LF), written with one
// write and closed. After a failure the later files are not written.
// The text comes in parts, written one after the other, so that large
// pieces are handed over without a copy.
void HostWriteTextLater(const char* name, std::vector<std::string> parts);
// False: each file is written at once by the caller (for callers that read
// back what they compiled in the same process, as the unit tests do).
extern bool HostBackgroundWrites;
// Files handed over so far, and the number of them written in order: the
// first failed one and those after it are never counted (*failed is set
// once one failed).
long HostWritesQueued();
long HostWritesDone(bool* failed);
struct HostWriteFailure {
  int error = 0;        // errno of the failed call
  bool opening = false; // the file could not be created, else not written
  std::string name;     // as handed over
  long written = 0;     // files written before it
};
// Waits until every file handed over is written or one of them failed.
// False then, with the failure, which is forgotten (the next file handed
// over is written again).
bool HostWaitForWrites(HostWriteFailure* failure);

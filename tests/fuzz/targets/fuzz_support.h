// What both fuzz targets need to run compiler code once per input in one
// long-lived process: a scratch directory, silent console streams, and a
// run on a large stack from which exit() returns to the fuzzer.
#pragma once
#include <string>

// Creates the process's scratch directory; silences stdout and stderr
// (unless QVR_FUZZ_VERBOSE is set) and answers questions from /dev/null.
void FuzzSetUp();
// A run works in the scratch directory; the fuzzer's own relative paths
// (corpus, artifacts) need the starting directory back after it.
void FuzzEnterDirectory();
void FuzzLeaveDirectory();
// The scratch directory's entries are removed (it holds only plain files).
void FuzzCleanDirectory();

// Runs fn on a large stack as main() would. A call of exit() inside it ends
// only that run and yields exit's code. Streams the run opened through the
// host layer or stdio stay tracked until FuzzCloseRunFiles, which closes
// the ones left open (a run that called exit() leaves some behind).
int FuzzRun(int (*fn)(int, char**), int argc, char** argv);
void FuzzCloseRunFiles();

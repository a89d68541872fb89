// install: takes no arguments; the current directory is the distribution
// directory.
#include <clocale>
#include <cstdio>
#include <string>

#include "host/dos.h"
#include "host/terminal.h"
#include "install.h"

int main() {
  std::setlocale(LC_ALL, "");
  DosStart();
  // Started anywhere else, the form would be filled in for nothing: the
  // first file to expand is missing.
  if (!IsDistributionDirectory()) {
    std::fprintf(stderr,
                 "install: this directory holds none of the files install expands (dos4gw.ex_, "
                 "qvr.ex_, qvr.h_, ...): run install from a distribution directory, such as the "
                 "distribution directory of a build tree (build/demo/distribution after "
                 "tools/demo), with qvrexpand beside install or on PATH.\n");
    return 1;
  }
  std::string problem;
  if (!TerminalOpen(problem)) {
    std::fprintf(stderr, "install: %s\n", problem.c_str());
    return 1;
  }
  ConsoleAttach(TerminalScreen(), TerminalKeys());
  int exitCode = RunInstaller();
  TerminalClose();
  // The terminal loses the screen on exit: a message that ended the run
  // stays visible on the error stream.
  if (exitCode != 0 && !InstallFailure.message.empty())
    std::fprintf(stderr, "install: %s\n", InstallFailure.message.c_str());
  return exitCode;
}

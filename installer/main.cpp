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

// The installer's early ends: what every layer that can fail records, and
// the run-time error report of a failed DOS service.
#include "console.h"
#include "install.h"

InstallFailureState InstallFailure;

void FailInstall(int exitCode, const std::string& message) {
  InstallFailure.failed = true;
  InstallFailure.exitCode = exitCode;
  InstallFailure.message = message;
}

bool RuntimeError(int dosError, const std::string& place) {
  std::string message = "Runtime error " + std::to_string(dosError) + " at " + place + ".";
  GotoXY(1, ScreenRows);
  ClrEol();
  WriteLine(message);
  ShowScreen();
  // The error number is the exit code, as a run-time error report makes it.
  FailInstall(dosError > 0 && dosError < 256 ? dosError : 1, message);
  return false;
}

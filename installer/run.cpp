// The installer's main sequence.
#include "console.h"
#include "install.h"

int RunInstaller() {
  InstallFailure = InstallFailureState();
  InstallSettings settings;
  DrawInstallScreen(settings);
  if (RunInstallForm(settings)) {
    if (!InstallFiles(settings.HomePath)) return InstallFailure.exitCode;
    DrawInstallScreen(settings);
    if (!WriteEnvironmentBatchFiles(settings)) return InstallFailure.exitCode;
    if (settings.ModifyAutoexec) AddHomeToAutoexec(settings.HomePath);
  }
  ClrScr();
  ShowScreen();
  return 0;
}

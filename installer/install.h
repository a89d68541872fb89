// install: the Quelda installer. One screen with a form chooses the AutoCAD
// releases and the installation directory; the product's files are then
// expanded from the distribution directory (the current directory at
// start), environment batch files are written, and on request the home
// directory is added to the PATH statement of C:\AUTOEXEC.BAT.
#pragma once
#include <string>

struct InstallSettings {
  bool R12DosSelected = false;
  std::string R12DosPath = "C:\\ACAD";
  bool R12WinSelected = false;
  std::string R12WinPath = "C:\\ACADWIN";
  bool R13Selected = true;
  std::string R13Path = "C:\\ACADR13";
  bool SharedDirIsCom = true;   // COM when on, COMMON when off
  std::string HomePath = "C:\\QUELDA";
  bool ModifyAutoexec = false;
};

enum class FieldExit { Accept = 0, Cancel = 1, Up = 2, Down = 3, Tab = 4, Other = 5 };

// Colours of the screen, of the field being edited and of messages.
constexpr unsigned char ScreenColours = 14 | 1 << 4;    // yellow on blue
constexpr unsigned char EditColours = 4 | 3 << 4;       // red on cyan
constexpr unsigned char MessageColours = 15 | 4 << 4;   // white on red

// The widest text the form lets the user enter.
constexpr int PathFieldWidth = 42;

// The program's main sequence; returns the exit code. The console must be
// attached (ConsoleAttach) and the DOS layer started (DosStart).
int RunInstaller();

// Screen and form.
void DrawInstallScreen(const InstallSettings& settings);
bool RunInstallForm(InstallSettings& settings);
FieldExit EditCheckBox(bool& value, int column, int row);
FieldExit EditChoicePair(bool& value, int firstColumn, int secondColumn, int row);
FieldExit EditPathField(std::string& text, int column, int row, int width);
void ShowMessage(const std::string& text);
bool PathExists(const std::string& name);
bool IsValidPathName(const std::string& name);

// File installation. Each returns false when the installer must end; the
// reason is then in InstallFailure.
bool InstallFiles(const std::string& homePath);
// True when the current directory holds at least one of the files that
// InstallFiles expands: install is run from a distribution directory.
bool IsDistributionDirectory();
bool MakeDirectoryPath(const std::string& path);
bool ExpandFile(const std::string& source, const std::string& target, const std::string& directory);
bool CopyFile(const std::string& source, const std::string& target);

// Environment batch files and AUTOEXEC.BAT.
bool WriteEnvironmentBatchFiles(const InstallSettings& settings);
void AddHomeToAutoexec(const std::string& homePath);

// Why the installer ends early: its exit code and the message that is also
// written to the error stream once the screen is left. Reset by RunInstaller.
struct InstallFailureState {
  bool failed = false;
  int exitCode = 0;
  std::string message;
};
extern InstallFailureState InstallFailure;

// Records an early end with the given exit code and message.
void FailInstall(int exitCode, const std::string& message);
// The run-time error report of a DOS service that failed: written on row 25
// and recorded with the error number as exit code. Returns false, for the
// caller to hand on.
bool RuntimeError(int dosError, const std::string& place);

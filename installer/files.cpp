// Installing the files: the directory tree under the home path, the
// expanded distribution files and the copied documents.
#include <cstdio>
#include <vector>

#include "console.h"
#include "host/dos.h"
#include "install.h"

namespace {

struct DistributionFile {
  const char* source;
  const char* directory;   // below H
  const char* target;
};

// In the order of expansion.
const DistributionFile DistributionFiles[] = {
    {"dos4gw.ex_", "", "dos4gw.exe"},       {"qvr.ex_", "", "qvr.exe"},
    {"qvr.li_", "LIB", "qvr.lib"},          {"qvrwados.ob_", "LIB", "qvrwados.obj"},
    {"winqvr.li_", "LIB", "winqvr.lib"},    {"qvrwawin.ob_", "LIB", "qvrwawin.obj"},
    {"qvr13.li_", "LIB", "qvr13.lib"},      {"qvr13w.li_", "LIB", "qvr13w.lib"},
    {"qvrvcwin.ob_", "LIB", "qvrvcwin.obj"}, {"qvrvcarx.li_", "LIB", "qvrvcarx.lib"},
    {"qvrvcarx.ob_", "LIB", "qvrvcarx.obj"}, {"qvr.h_", "INC", "qvr.h"},
    {"demo.ls_", "DEMO", "demo.lsp"},       {"decode.ex_", "UTILS", "decode.exe"},
};

constexpr size_t CopyBlockSize = 8192;

std::string WithoutTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// Step 3 of MakeDirectoryPath for the path below the drive.
bool MakeLevels(const std::string& p) {
  if (p.empty()) {
    if (int error = DosChangeDir("\\")) return RuntimeError(error, "MakeDirectoryPath: \\");
    return true;
  }
  if (PathExists(p)) {
    if (int error = DosChangeDir(p)) return RuntimeError(error, "MakeDirectoryPath: " + p);
    return true;
  }
  size_t slash = p.rfind('\\');
  std::string last = p;
  if (slash != std::string::npos) {
    if (!MakeLevels(p.substr(0, slash))) return false;
    last = p.substr(slash + 1);
  }
  if (int error = DosMakeDir(last)) return RuntimeError(error, "MakeDirectoryPath: " + p);
  if (int error = DosChangeDir(last)) return RuntimeError(error, "MakeDirectoryPath: " + p);
  return true;
}

// The screen is cleared and the message written, as for a file that cannot be opened.
bool FileFailure(const std::string& message) {
  ClrScr();
  WriteLine(message);
  ShowScreen();
  FailInstall(1, message);
  return false;
}

}  // namespace

bool MakeDirectoryPath(const std::string& path) {
  std::string p = WithoutTrailingBackslash(path);
  DosLocation remembered = DosGetLocation();
  if (p.size() >= 2 && p[1] == ':') {
    std::string root = p.substr(0, 2) + "\\";
    if (int error = DosChangeDir(root)) return RuntimeError(error, "MakeDirectoryPath: " + root);
    p = p.substr(2);
  }
  bool made = MakeLevels(p);
  DosSetLocation(remembered);
  return made;
}

bool ExpandFile(const std::string& source, const std::string& target, const std::string& directory) {
  std::string dir = WithoutTrailingBackslash(directory);
  std::string destination = dir + "\\" + target;
  GotoXY(1, ScreenRows);
  WriteText("Expanding " + destination);
  ShowScreen();
  int exitStatus = 0;
  int error = DosRunExpand(source, destination, exitStatus);
  // A failed expand, or one that left no target, ends the installation
  // like a command processor that cannot be started.
  if (error == 0 && exitStatus != 0) error = exitStatus;
  if (error == 0 && !PathExists(destination)) error = 2;
  if (error != 0) {
    std::string message =
        "Error (" + std::to_string(error) + ") expanding file " + source + " to " + destination;
    WriteLine(message);
    ShowScreen();
    FailInstall(1, message);
    return false;
  }
  GotoXY(1, ScreenRows);
  ClrEol();
  return true;
}

bool CopyFile(const std::string& source, const std::string& target) {
  int error = 0;
  FILE* in = DosOpen(source, false, error);
  if (!in) return FileFailure("Cannot open file " + source);
  FILE* out = DosOpen(target, true, error);
  if (!out) {
    fclose(in);
    return FileFailure("Cannot open file " + target);
  }
  GotoXY(1, ScreenRows);
  ClrEol();
  WriteText("Copying file " + source);
  ShowScreen();

  std::vector<char> block(CopyBlockSize);
  bool readFailed = false, writeFailed = false;
  for (;;) {
    size_t got = fread(block.data(), 1, block.size(), in);
    if (got == 0) {
      readFailed = ferror(in) != 0;
      break;
    }
    if (fwrite(block.data(), 1, got, out) != got) {
      writeFailed = true;
      break;
    }
  }
  fclose(in);
  if (fclose(out) != 0) writeFailed = true;
  if (writeFailed) return FileFailure("Cannot write file " + target);
  if (readFailed) return RuntimeError(100, "CopyFile: " + source);
  return true;
}

bool InstallFiles(const std::string& homePath) {
  std::string h = homePath;
  if (h.empty() || h.back() != '\\') h += '\\';
  const char* const subdirectories[] = {"INC", "LIB", "DOC", "DEMO", "UTILS"};
  if (!MakeDirectoryPath(WithoutTrailingBackslash(h))) return false;
  for (const char* sub : subdirectories)
    if (!MakeDirectoryPath(h + sub)) return false;

  for (const DistributionFile& file : DistributionFiles)
    if (!ExpandFile(file.source, file.target, h + file.directory)) return false;

  for (const char* pattern : {"*.DOC", "*.TXT"})
    for (const std::string& name : DosFindFiles(pattern))
      if (!CopyFile(name, h + "DOC\\" + name)) return false;
  return true;
}

bool IsDistributionDirectory() {
  for (const DistributionFile& file : DistributionFiles)
    if (DosExists(file.source)) return true;
  return false;
}

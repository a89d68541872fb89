// The environment batch files of the selected releases and the home path
// in the PATH statement of C:\AUTOEXEC.BAT. Both are DOS text files.
#include <cstdio>
#include <vector>

#include "host/dos.h"
#include "install.h"

namespace {

const char* const AutoexecName = "c:\\autoexec.bat";
const char* const BackupName = "c:\\autoexec.bak";

bool WriteLines(FILE* file, const std::vector<std::string>& lines) {
  bool ok = true;
  for (const std::string& line : lines) {
    std::string text = line + "\r\n";
    if (fwrite(text.data(), 1, text.size(), file) != text.size()) ok = false;
  }
  return ok;
}

bool WriteBatchFile(const std::string& home, const char* name, const char* echoLine,
                    const std::vector<std::string>& settingLines) {
  std::string path = home + "\\" + name;
  std::vector<std::string> lines = {"@echo off", echoLine, "set QVRINC=" + home + "\\INC",
                                    "set QVRLIB=" + home + "\\LIB"};
  lines.insert(lines.end(), settingLines.begin(), settingLines.end());
  int error = 0;
  FILE* file = DosOpen(path, true, error);
  if (!file) return RuntimeError(error, "WriteEnvironmentBatchFiles: " + path);
  bool ok = WriteLines(file, lines);
  if (fclose(file) != 0) ok = false;
  if (!ok) return RuntimeError(101, "WriteEnvironmentBatchFiles: " + path);
  return true;
}

// The lines of a DOS text file: CR LF or LF end a line, a byte 26 ends the text.
bool ReadTextLines(const std::string& name, std::vector<std::string>& lines) {
  int error = 0;
  FILE* file = DosOpen(name, false, error);
  if (!file) return false;
  std::string line;
  bool pending = false;
  int c;
  while ((c = fgetc(file)) != EOF && c != 26) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
      pending = false;
    } else {
      line += static_cast<char>(c);
      pending = true;
    }
  }
  bool ok = !ferror(file);
  fclose(file);
  if (pending) lines.push_back(line);
  return ok;
}

bool IsPathStatement(const std::string& line) {
  std::string head = line.substr(0, 8);
  for (char& c : head)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return head.compare(0, 5, "PATH=") == 0 || head.compare(0, 5, "PATH ") == 0 ||
         head == "SET PATH";
}

// After a failed rewrite: puts the old file back under its name, or removes
// a new file that had no predecessor, and says so.
void UndoAutoexec(bool hadOld) {
  DosDelete(AutoexecName);
  if (!hadOld)
    ShowMessage("C:\\AUTOEXEC.BAT cannot be written.");
  else if (DosRename(BackupName, AutoexecName) == 0)
    ShowMessage("C:\\AUTOEXEC.BAT cannot be written - it was left unchanged.");
  else
    ShowMessage("C:\\AUTOEXEC.BAT cannot be written - the old file is C:\\AUTOEXEC.BAK.");
}

}  // namespace

bool WriteEnvironmentBatchFiles(const InstallSettings& s) {
  const std::string& home = s.HomePath;
  const std::string shared = s.SharedDirIsCom ? "\\COM" : "\\COMMON";
  const std::string r13 = s.R13Path + shared;
  if (s.R12DosSelected &&
      !WriteBatchFile(home, "qvr12dos.bat", "echo Setting environment for Quelda: AutoCad Release 12, DOS.",
                      {"set ADSINC=" + s.R12DosPath + "\\ADS", "set ADSLIB=" + s.R12DosPath + "\\ADS",
                       "set QUELDA=/12 /tdos /cwat"}))
    return false;
  if (s.R12WinSelected &&
      !WriteBatchFile(home, "qvr12win.bat",
                      "echo Setting environment for Quelda: AutoCad Release 12, Windows.",
                      {"set ADSINC=" + s.R12WinPath + "\\ADS", "set ADSLIB=" + s.R12WinPath + "\\ADS",
                       "set QUELDA=/12 /twin /cwat"}))
    return false;
  if (!s.R13Selected) return true;
  return WriteBatchFile(home, "qvr13dos.bat", "echo Setting environment for Quelda: AutoCad Release 13, DOS.",
                        {"set ADSINC=" + r13 + "\\ADS", "set ADSLIB=" + s.R13Path + "\\DOS\\ADS",
                         "set QUELDA=/13 /tdos /cwat"}) &&
         WriteBatchFile(home, "qvr13win.bat",
                        "echo Setting environment for Quelda: AutoCad Release 13, Windows.",
                        {"set ADSINC=" + r13 + "\\ADS", "set ADSLIB=" + s.R13Path + "\\WIN\\ADS",
                         "set QUELDA=/13 /twin /cvc"}) &&
         WriteBatchFile(home, "qvr13arx.bat", "echo Setting environment for Quelda: AutoCad Release 13, ARX.",
                        {"set ADSINC=" + r13 + "\\ADS", "set ADSLIB=" + r13 + "\\ADS",
                         "set ADSRXINC=" + r13 + "\\ADSRX\\INC", "set ADSRXLIB=" + r13 + "\\ADSRX\\LIB",
                         "set QUELDA=/13 /arx /twin /cvc"});
}

void AddHomeToAutoexec(const std::string& homePath) {
  if (PathExists(BackupName)) DosDelete(BackupName);
  // The user's file is never lost: it is only rewritten once it is safe
  // under the backup name.
  bool hadOld = PathExists(AutoexecName);
  if (hadOld && (PathExists(BackupName) || DosRename(AutoexecName, BackupName) != 0)) {
    ShowMessage("C:\\AUTOEXEC.BAT cannot be renamed to C:\\AUTOEXEC.BAK - it was left unchanged.");
    return;
  }
  std::vector<std::string> lines;
  if (hadOld && !ReadTextLines(BackupName, lines)) {
    UndoAutoexec(hadOld);
    return;
  }
  bool matched = false;
  for (std::string& line : lines) {
    if (!matched && IsPathStatement(line)) {
      line += ";" + homePath;
      matched = true;
    }
  }
  if (!matched) lines.push_back("PATH=" + homePath);

  int error = 0;
  FILE* file = DosOpen(AutoexecName, true, error);
  if (!file) {
    UndoAutoexec(hadOld);
    return;
  }
  bool ok = WriteLines(file, lines);
  if (fclose(file) != 0) ok = false;
  if (!ok) UndoAutoexec(hadOld);
}

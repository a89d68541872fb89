// Running qvr (or another program) as a process in a scratch directory.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
  int status = -1; // exit code, or 128 + signal
  std::string out;
  std::string err;
};

struct ProcessOptions {
  std::string program = QVR_BINARY;
  std::vector<std::string> args;
  std::string workDir;             // current directory of the child
  std::string stdinText;           // piped to the child; then end of input
  std::vector<std::string> env;    // NAME=VALUE; the child gets only these and PATH
};

ProcessResult RunProcess(const ProcessOptions& options);

std::string MakeScratchDir();  // a fresh directory under the system's temp dir
void RemoveTree(const std::string& path);
std::string ReadBytes(const std::string& path);  // whole file, "" when missing
bool FileExists(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes); // creates directories
void CopyTree(const std::string& from, const std::string& to);
// The text as qvr writes it to a file: every "\n" as CR LF.
std::string DosText(const std::string& text);
// Relative names of all regular files under dir, sorted.
std::vector<std::string> ListFiles(const std::string& dir);

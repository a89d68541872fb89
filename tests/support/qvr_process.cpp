#include "support/qvr_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

static std::string Slurp(int fd) {
  std::string s;
  char buf[65536];
  lseek(fd, 0, SEEK_SET);
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, n);
  return s;
}

static int TempFd() {
  char name[] = "/tmp/qvrtestXXXXXX";
  int fd = mkstemp(name);
  unlink(name);
  return fd;
}

ProcessResult RunProcess(const ProcessOptions& o) {
  int inFd = TempFd(), outFd = TempFd(), errFd = TempFd();
  if (write(inFd, o.stdinText.data(), o.stdinText.size()) < 0) {}
  lseek(inFd, 0, SEEK_SET);
  std::vector<std::string> envs = o.env;
  const char* path = getenv("PATH");
  envs.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
  // Sanitizer settings of the test run reach the child too.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* v = getenv(name)) envs.push_back(std::string(name) + "=" + v);
  std::vector<char*> argv, envp;
  argv.push_back(const_cast<char*>(o.program.c_str()));
  for (auto& a : o.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    if (!o.workDir.empty() && chdir(o.workDir.c_str()) != 0) _exit(126);
    execve(o.program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int ws = 0;
  waitpid(pid, &ws, 0);
  ProcessResult r;
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = Slurp(outFd);
  r.err = Slurp(errFd);
  close(inFd);
  close(outFd);
  close(errFd);
  return r;
}

std::string MakeScratchDir() {
  std::string tmpl = (fs::temp_directory_path() / "qvrscratchXXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back(0);
  char* d = mkdtemp(buf.data());
  return d ? std::string(d) : std::string();
}

void RemoveTree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool FileExists(const std::string& path) { return fs::exists(path); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void CopyTree(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string DosText(const std::string& text) {
  std::string d;
  d.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') d += '\r';
    d += c;
  }
  return d;
}

std::vector<std::string> ListFiles(const std::string& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir)) return names;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

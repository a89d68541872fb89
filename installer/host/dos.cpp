// DOS drives, directories and files on a Unix file system, and the child
// process of the expand step.
#include "host/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int InvalidDrive = 15;
constexpr int NotSameDevice = 17;

std::string StartDirectory;   // host root of the start drive
DosLocation Current;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string result = real;
  free(real);
  return result;
}

std::string Join(const std::string& directory, const std::string& name) {
  return directory == "/" ? "/" + name : directory + "/" + name;
}

std::vector<std::string> SplitComponents(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The host directory of a drive, or an empty text when the drive does not exist.
std::string DriveRoot(char drive) {
  if (drive == 0) return StartDirectory;
  std::string name = std::string("DOSDRIVE_") + drive;
  const char* value = getenv(name.c_str());
  if (!value || !*value) return std::string();
  std::string root = RealPath(value);
  struct stat st;
  if (root.empty() || stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
  return root;
}

// A drive and the components below its root that a DOS path names.
struct DosName {
  char drive = 0;
  std::vector<std::string> parts;
};

DosName ParseName(const std::string& path) {
  DosName name;
  std::string rest = path;
  name.drive = Current.drive;
  bool sameDrive = true;
  if (path.size() >= 2 && path[1] == ':') {
    name.drive = Upper(path[0]);
    sameDrive = name.drive == Current.drive;
    rest = path.substr(2);
  }
  // A relative name starts from the current directory of the current drive;
  // another drive is taken at its root.
  bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  if (sameDrive && !absolute) name.parts = SplitComponents(Current.dir);
  for (const std::string& part : SplitComponents(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!name.parts.empty()) name.parts.pop_back();
      continue;
    }
    name.parts.push_back(part);
  }
  return name;
}

// The entry of a directory that matches a name: the exact name when it
// exists, else the first case-insensitive match in sorted order.
std::string MatchEntry(const std::string& directory, const std::string& name) {
  struct stat st;
  std::string exact = Join(directory, name);
  if (lstat(exact.c_str(), &st) == 0) return name;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return std::string();
  std::string best;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (best.empty() || best > entry->d_name) best = entry->d_name;
  }
  closedir(dir);
  return best;
}

bool Within(const std::string& path, const std::string& root) {
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          (root == "/" || path[root.size()] == '/'));
}

// Resolves a parsed name to a host path; the existing part is matched
// case-insensitively and must stay inside the drive's directory.
int ResolveName(const DosName& name, std::string& hostPath) {
  std::string root = DriveRoot(name.drive);
  if (root.empty()) return InvalidDrive;
  std::string existing = root;
  size_t matched = 0;
  for (; matched < name.parts.size(); ++matched) {
    std::string entry = MatchEntry(existing, name.parts[matched]);
    if (entry.empty()) break;
    std::string candidate = Join(existing, entry);
    struct stat st;
    if (lstat(candidate.c_str(), &st) != 0) break;
    if (S_ISLNK(st.st_mode) && stat(candidate.c_str(), &st) != 0) return AccessDenied;
    existing = candidate;
  }
  if (!Within(RealPath(existing), root)) return AccessDenied;
  hostPath = existing;
  for (size_t i = matched; i < name.parts.size(); ++i) hostPath = Join(hostPath, name.parts[i]);
  return 0;
}

bool IsDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EndsWithExe(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

// DOS wildcard match: "*" any run of characters, "?" one character.
bool WildcardMatch(const char* pattern, const char* name) {
  if (*pattern == 0) return *name == 0;
  if (*pattern == '*') {
    for (const char* rest = name;; ++rest) {
      if (WildcardMatch(pattern + 1, rest)) return true;
      if (*rest == 0) return false;
    }
  }
  if (*name == 0) return false;
  if (*pattern != '?' && Upper(*pattern) != Upper(*name)) return false;
  return WildcardMatch(pattern + 1, name + 1);
}

std::string ExpandUtilityBesideProgram() {
  std::string self = RealPath("/proc/self/exe");
  size_t slash = self.rfind('/');
  if (slash == std::string::npos) return std::string();
  std::string candidate = self.substr(0, slash + 1) + "qvrexpand";
  return access(candidate.c_str(), X_OK) == 0 ? candidate : std::string();
}

}  // namespace

int DosErrorFromErrno(int error, bool directory) {
  switch (error) {
    case 0: return 0;
    case ENOENT: return directory ? PathNotFound : 2;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return PathNotFound;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EEXIST: case EISDIR: case ENOTEMPTY: case EBUSY:
      return AccessDenied;
    case ENOMEM: return 8;
    case ENOEXEC: return 11;
    case EXDEV: return NotSameDevice;
    case ENOSPC: return 101;
    default: return 31;
  }
}

void DosStart() {
  char* cwd = getcwd(nullptr, 0);
  StartDirectory = cwd ? RealPath(cwd) : std::string("/");
  free(cwd);
  Current = DosLocation();
}

DosLocation DosGetLocation() { return Current; }
void DosSetLocation(const DosLocation& location) { Current = location; }

int DosResolve(const std::string& path, std::string& hostPath) {
  return ResolveName(ParseName(path), hostPath);
}

int DosChangeDir(const std::string& path) {
  DosName name = ParseName(path);
  std::string hostPath;
  if (int error = ResolveName(name, hostPath)) return error;
  if (!IsDirectory(hostPath)) return PathNotFound;
  // Keep the components as the host spells them, so that the current
  // directory reads as it exists.
  std::string root = DriveRoot(name.drive);
  std::string below = hostPath.size() > root.size() ? hostPath.substr(root == "/" ? 1 : root.size() + 1) : "";
  std::replace(below.begin(), below.end(), '/', '\\');
  Current.drive = name.drive;
  Current.dir = below;
  return 0;
}

int DosMakeDir(const std::string& path) {
  std::string hostPath;
  if (int error = DosResolve(path, hostPath)) return error;
  if (mkdir(hostPath.c_str(), 0777) != 0) return DosErrorFromErrno(errno, true);
  return 0;
}

bool DosExists(const std::string& path) {
  if (path.empty()) return false;
  std::string hostPath;
  struct stat st;
  return DosResolve(path, hostPath) == 0 && stat(hostPath.c_str(), &st) == 0;
}

FILE* DosOpen(const std::string& path, bool forWriting, int& error) {
  std::string hostPath;
  error = DosResolve(path, hostPath);
  if (error) return nullptr;
  if (IsDirectory(hostPath)) {
    error = AccessDenied;
    return nullptr;
  }
  FILE* file = fopen(hostPath.c_str(), forWriting ? "wb" : "rb");
  if (!file) {
    int cause = errno;
    // A missing directory is "path not found", a missing file "file not found".
    size_t slash = hostPath.rfind('/');
    bool parentExists = slash != std::string::npos && IsDirectory(hostPath.substr(0, slash));
    error = DosErrorFromErrno(cause, cause == ENOENT && !parentExists);
  }
  return file;
}

int DosRename(const std::string& from, const std::string& to) {
  DosName source = ParseName(from), target = ParseName(to);
  if (source.drive != target.drive) return NotSameDevice;
  std::string hostFrom, hostTo;
  if (int error = ResolveName(source, hostFrom)) return error;
  if (int error = ResolveName(target, hostTo)) return error;
  struct stat st;
  if (lstat(hostFrom.c_str(), &st) != 0) return DosErrorFromErrno(errno);
  if (lstat(hostTo.c_str(), &st) == 0) return AccessDenied;
  if (rename(hostFrom.c_str(), hostTo.c_str()) != 0) return DosErrorFromErrno(errno);
  return 0;
}

int DosDelete(const std::string& path) {
  std::string hostPath;
  if (int error = DosResolve(path, hostPath)) return error;
  if (IsDirectory(hostPath)) return AccessDenied;
  if (unlink(hostPath.c_str()) != 0) return DosErrorFromErrno(errno);
  return 0;
}

std::vector<std::string> DosFindFiles(const std::string& pattern) {
  std::vector<std::string> names;
  std::string hostDir;
  if (DosResolve(".", hostDir) != 0) return names;
  DIR* dir = opendir(hostDir.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    // Hidden files (a leading dot) are left out, as a DOS search for
    // ordinary files leaves out hidden ones.
    if (entry->d_name[0] == '.') continue;
    if (!WildcardMatch(pattern.c_str(), entry->d_name)) continue;
    struct stat st;
    std::string full = Join(hostDir, entry->d_name);
    if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

int DosRunExpand(const std::string& source, const std::string& target, int& exitStatus) {
  exitStatus = 0;
  std::string hostSource, hostTarget;
  if (int error = DosResolve(source, hostSource)) return error;
  if (int error = DosResolve(target, hostTarget)) return error;
  std::string program = ExpandUtilityBesideProgram();

  // The child reports a failed exec through a pipe that closes on exec.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return DosErrorFromErrno(errno);
  pid_t child = fork();
  if (child < 0) {
    int error = errno;
    close(report[0]);
    close(report[1]);
    return DosErrorFromErrno(error);
  }
  if (child == 0) {
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
    }
    const char* argv[] = {program.empty() ? "qvrexpand" : program.c_str(), hostSource.c_str(),
                          hostTarget.c_str(), nullptr};
    if (program.empty())
      execvp(argv[0], const_cast<char**>(argv));
    else
      execv(argv[0], const_cast<char**>(argv));
    int error = errno;
    ssize_t ignored = write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int startError = 0;
  ssize_t got;
  do {
    got = read(report[0], &startError, sizeof startError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got != static_cast<ssize_t>(sizeof startError)) startError = 0;

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 0;
      break;
    }
  }
  if (startError) return DosErrorFromErrno(startError);
  if (WIFEXITED(status))
    exitStatus = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    exitStatus = 128 + WTERMSIG(status);
  if (exitStatus == 0 && EndsWithExe(target)) {
    struct stat st;
    if (stat(hostTarget.c_str(), &st) == 0)
      chmod(hostTarget.c_str(), (st.st_mode | (st.st_mode & 0444) >> 2) & 07777);
  }
  return 0;
}

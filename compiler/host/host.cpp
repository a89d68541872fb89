// Host layer: DOS file and console behaviour on a POSIX system.
//
// Text streams are glibc cookie streams over a file descriptor, so the rest
// of the compiler keeps using plain stdio: writing turns "\n" into CR LF,
// reading turns CR LF back into "\n" and stops at a byte 26. Names are
// matched component by component without regard to letter case.
#include "host/host.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio_ext.h>
#include <strings.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/descriptor.h"

// ---------------------------------------------------------------------------
// Names

static std::string WithSlashes(const char* name) {
  std::string s = name ? name : "";
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

static bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of dir that equals name ignoring case; the smallest such name
// when several differ only in case, so that the choice does not depend on
// the order of the directory.
static bool FindIgnoringCase(const std::string& dir, const std::string& name, std::string* found) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  while (struct dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (!any || std::strcmp(e->d_name, found->c_str()) < 0) *found = e->d_name;
    any = true;
  }
  closedir(d);
  return any;
}

// Resolves every component of path (slashes only) against the file system:
// exact name first, then a case-insensitive match. components limits how
// many leading components are resolved (the rest are appended as written).
static bool ResolveComponents(const std::string& path, size_t components, std::string* out) {
  std::string result = path[0] == '/' ? "/" : "";
  size_t pos = 0, done = 0;
  bool ok = true;
  while (pos <= path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty()) continue;
    std::string dir = result;
    if (!result.empty() && result.back() != '/') result += '/';
    if (done++ >= components || part == "." || part == "..") {
      result += part;
      continue;
    }
    std::string match;
    if (ok && !Exists(result + part) && FindIgnoringCase(dir, part, &match)) {
      result += match;
    } else {
      if (!Exists(result + part)) ok = false;
      result += part;
    }
  }
  *out = result;
  return ok;
}

static size_t CountComponents(const std::string& path) {
  size_t n = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (path[i] != '/' && (i == 0 || path[i - 1] == '/')) ++n;
  return n;
}

// The directory part of the last name created whose directories had to be
// matched ignoring case, and the host directory it resolved to: the files
// of a run go side by side, so the search is done once, not per file.
static std::string CreatedDirName, CreatedDirPath;

// The host directory for the directory part of a name: itself when it
// exists as written, else matched component by component.
static std::string CreationDirectory(const std::string& dir) {
  if (dir.empty() || Exists(dir)) return dir;
  if (dir == CreatedDirName && Exists(CreatedDirPath)) return CreatedDirPath;
  std::string out;
  ResolveComponents(dir, CountComponents(dir), &out);
  CreatedDirName = dir;
  CreatedDirPath = out;
  return out;
}

// The name under which a file is created: directories matched ignoring
// case, the last component as written, ".C" lowered so that the include
// lines and make files that say ".c" find it.
static std::string CreationName(const std::string& s) {
  if (s.empty()) return s;
  size_t slash = s.rfind('/');
  std::string out = slash == std::string::npos
                        ? s
                        : CreationDirectory(s.substr(0, slash == 0 ? 1 : slash)) +
                              (slash == 0 ? "" : "/") + s.substr(slash + 1);
  if (out.size() >= 2 && out.compare(out.size() - 2, 2, ".C") == 0) out.back() = 'c';
  return out;
}

// The existing file a name denotes, or false: the name as written, then
// the name this host creates it under (so the files of the run are found
// without a search), and only then a search of the directories.
static bool ResolveExisting(const char* name, std::string* out) {
  std::string s = WithSlashes(name);
  if (s.empty()) return false;
  if (Exists(s)) {
    *out = s;
    return true;
  }
  std::string created = CreationName(s);
  if (created != s && Exists(created)) {
    *out = created;
    return true;
  }
  return ResolveComponents(s, CountComponents(s), out);
}

std::string HostResolveName(const char* name) {
  std::string out;
  return ResolveExisting(name, &out) ? out : WithSlashes(name);
}

bool HostFileExists(const char* name) {
  std::string path;
  return ResolveExisting(name, &path);
}

bool HostRemove(const char* name) {
  std::string path;
  return ResolveExisting(name, &path) && unlink(path.c_str()) == 0;
}

std::string HostCreationPath(const char* name) { return CreationName(WithSlashes(name)); }

bool HostCreatedExists(const char* name) {
  struct stat st;
  return stat(HostCreationPath(name).c_str(), &st) == 0;
}

FILE* HostOpenCreated(const char* name) { return std::fopen(HostCreationPath(name).c_str(), "rb"); }

FILE* HostScratchFile() { return std::tmpfile(); }

bool HostRemoveCreated(const char* name) {
  return unlink(CreationName(WithSlashes(name)).c_str()) == 0;
}

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

char* ToDosLineEnds(const char* p, size_t n, char* out) {
  for (const char* end = p + n; p < end;) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const size_t run = static_cast<size_t>((nl ? nl : end) - p);
    std::memcpy(out, p, run);
    out += run;
    p += run;
    if (nl) {
      *out++ = '\r';
      *out++ = '\n';
      ++p;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// DOS text streams

namespace {

struct TextCookie {
  int fd = -1;
  bool readable = false;
  bool pendingCr = false; // a CR read at the end of the last chunk
  bool ended = false;     // byte 26 or end of file reached
  off64_t position = 0;   // in the translated text, as stdio sees it
  std::vector<char> raw;  // bytes read from fd; raw[rawPos..rawLen) not yet translated
  size_t rawPos = 0, rawLen = 0;
  bool untranslated = false; // bytes written go out unchanged (HostWriteUntranslated)
  int writeError = 0;         // errno of the first write that failed: the reason told at the close
  char buffer[65536];        // the stream's buffer: small files take one write
};

// Refills the raw buffer; false at the end of the file or on an error.
bool Refill(TextCookie* c) {
  if (c->raw.empty()) c->raw.resize(65536);
  c->rawPos = c->rawLen = 0;
  for (;;) {
    ssize_t n = read(c->fd, c->raw.data(), c->raw.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    c->rawLen = static_cast<size_t>(n);
    return true;
  }
}

ssize_t TextRead(void* cookie, char* buf, size_t size) {
  TextCookie* c = static_cast<TextCookie*>(cookie);
  size_t out = 0;
  while (out < size && !c->ended) {
    if (c->rawPos >= c->rawLen && !Refill(c)) {
      c->ended = true;
      if (c->pendingCr) { // a lone CR at the very end stays a CR
        buf[out++] = '\r';
        c->pendingCr = false;
      }
      break;
    }
    char b = c->raw[c->rawPos];
    if (c->pendingCr) {
      c->pendingCr = false;
      if (b == '\n') {
        ++c->rawPos;
        buf[out++] = '\n';
        continue;
      }
      buf[out++] = '\r'; // a CR without LF is text; b is looked at again
      continue;
    }
    // Bytes that need no translation are copied as one run.
    const char* run = c->raw.data() + c->rawPos;
    const size_t room = std::min(c->rawLen - c->rawPos, size - out);
    size_t k = 0;
    while (k < room && run[k] != '\r' && run[k] != 26) ++k;
    if (k > 0) {
      std::memcpy(buf + out, run, k);
      out += k;
      c->rawPos += k;
      continue;
    }
    ++c->rawPos;
    if (b == 26) {
      c->ended = true;
    } else if (b == '\r') {
      c->pendingCr = true;
    } else {
      buf[out++] = b;
    }
  }
  c->position += static_cast<off64_t>(out);
  return static_cast<ssize_t>(out);
}

ssize_t WriteFailed(TextCookie* c) {
  if (c->writeError == 0) c->writeError = errno != 0 ? errno : EIO;
  return -1;
}

// One write per chunk that stdio hands over, its "\n" turned into CR LF.
ssize_t TextWrite(void* cookie, const char* buf, size_t size) {
  TextCookie* c = static_cast<TextCookie*>(cookie);
  if (c->untranslated) {
    if (!WriteAll(c->fd, buf, size)) return WriteFailed(c);
    return static_cast<ssize_t>(size);
  }
  // One translation buffer serves every stream: one thread writes, one
  // chunk at a time. It is never freed: streams left open are flushed by
  // the process exit, after static objects are gone.
  static char* translated = nullptr;
  static size_t capacity = 0;
  if (capacity < 2 * size) {
    char* grown = static_cast<char*>(std::realloc(translated, 2 * size));
    if (!grown) {
      errno = ENOMEM;
      return WriteFailed(c);
    }
    translated = grown;
    capacity = 2 * size;
  }
  char* o = ToDosLineEnds(buf, size, translated);
  if (!WriteAll(c->fd, translated, static_cast<size_t>(o - translated))) return WriteFailed(c);
  c->position += static_cast<off64_t>(size);
  return static_cast<ssize_t>(size);
}

// Back to the start of the file, as after opening it.
bool Restart(TextCookie* c) {
  if (lseek(c->fd, 0, SEEK_SET) < 0) return false;
  c->pendingCr = false;
  c->ended = false;
  c->position = 0;
  c->rawPos = c->rawLen = 0;
  return true;
}

// Positions count translated characters, so a position other than the
// start is reached by reading from the start. Write-only streams know
// only where they are.
int TextSeek(void* cookie, off64_t* offset, int whence) {
  TextCookie* c = static_cast<TextCookie*>(cookie);
  off64_t target;
  if (whence == SEEK_CUR) {
    target = c->position + *offset;
  } else if (whence == SEEK_SET) {
    target = *offset;
  } else if (whence == SEEK_END && c->readable) {
    char scratch[4096];
    while (TextRead(c, scratch, sizeof scratch) > 0) {}
    target = c->position + *offset;
  } else if (whence == SEEK_END && *offset == 0) {
    target = c->position;
  } else {
    errno = EINVAL;
    return -1;
  }
  if (target == c->position) {
    *offset = target;
    return 0;
  }
  if (!c->readable || target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (target < c->position && !Restart(c)) return -1;
  char scratch[4096];
  while (c->position < target) {
    off64_t want = target - c->position;
    size_t n = want < static_cast<off64_t>(sizeof scratch) ? static_cast<size_t>(want) : sizeof scratch;
    if (TextRead(c, scratch, n) <= 0) break;
  }
  *offset = c->position;
  return 0;
}

// The text streams open now, for HostWriteUntranslated; there are a few at a time.
std::vector<std::pair<FILE*, TextCookie*>> OpenTexts;

int TextClose(void* cookie) {
  TextCookie* c = static_cast<TextCookie*>(cookie);
  for (size_t i = 0; i < OpenTexts.size(); ++i)
    if (OpenTexts[i].second == c) {
      OpenTexts.erase(OpenTexts.begin() + static_cast<long>(i));
      break;
    }
  int r = close(c->fd);
  delete c;
  return r;
}

FILE* OpenTextFd(int fd, bool readable, const char* stdioMode) {
  TextCookie* c = new TextCookie;
  c->fd = fd;
  c->readable = readable;
  cookie_io_functions_t io = {TextRead, TextWrite, TextSeek, TextClose};
  FILE* f = fopencookie(c, stdioMode, io);
  if (!f) {
    int e = errno;
    close(fd);
    delete c;
    errno = e;
    return nullptr;
  }
  std::setvbuf(f, c->buffer, _IOFBF, sizeof c->buffer);
  __fsetlocking(f, FSETLOCKING_BYCALLER); // one thread compiles (HostRunWithLargeStack)
  OpenTexts.emplace_back(f, c);
  return f;
}

bool IsDirectory(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

FILE* HostOpenText(const char* name) {
  std::string path;
  if (!ResolveExisting(name, &path)) {
    errno = ENOENT;
    return nullptr;
  }
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (IsDirectory(fd)) {
    close(fd);
    errno = EISDIR;
    return nullptr;
  }
  return OpenTextFd(fd, true, "r");
}

FILE* HostCreateText(const char* name, const char* mode) {
  std::string path = CreationName(WithSlashes(name));
  bool plus = mode && std::strchr(mode, '+');
  int flags;
  const char* stdioMode;
  bool readable;
  if (mode && mode[0] == 'a') {
    // The startup file is appended to and then read back after a rewind.
    flags = O_RDWR | O_CREAT | O_APPEND;
    stdioMode = "a+";
    readable = true;
  } else {
    flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    stdioMode = plus ? "w+" : "w";
    readable = plus;
  }
  if (path.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return OpenTextFd(fd, readable, stdioMode);
}

namespace {
ssize_t MemoryWrite(void* cookie, const char* buf, size_t size) {
  static_cast<std::string*>(cookie)->append(buf, size);
  return static_cast<ssize_t>(size);
}

int MemoryClose(void*) { return 0; }
} // namespace

bool HostWriteUntranslated(FILE* text, const char* data, size_t size) {
  TextCookie* c = nullptr;
  for (const auto& open : OpenTexts)
    if (open.first == text) c = open.second;
  if (!c || std::fflush(text) != 0) return false;
  c->untranslated = true;
  bool ok = std::fwrite(data, 1, size, text) == size && std::fflush(text) == 0;
  c->untranslated = false;
  return ok;
}

static TextCookie* CookieOf(FILE* text) {
  for (const auto& open : OpenTexts)
    if (open.first == text) return open.second;
  return nullptr;
}

int HostTextWriteError(FILE* text) {
  TextCookie* c = CookieOf(text);
  errno = 0;
  if (std::fflush(text) == 0 && !std::ferror(text)) return 0;
  if (c && c->writeError != 0) return c->writeError;
  return errno != 0 ? errno : EIO;
}

int HostCloseText(FILE* text) {
  int error = HostTextWriteError(text);
  errno = 0;
  if (std::fclose(text) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

// A cookie stream copies whole runs of text into its buffer (a string
// stream of the C library goes byte by byte for short writes).
FILE* HostOpenMemory(std::string* text) {
  cookie_io_functions_t io = {nullptr, MemoryWrite, nullptr, MemoryClose};
  FILE* f = fopencookie(text, "w", io);
  if (f) __fsetlocking(f, FSETLOCKING_BYCALLER);
  return f;
}

FILE* HostOpenBinary(const char* name, const char* mode) {
  if (mode && mode[0] == 'r') {
    std::string path;
    if (!ResolveExisting(name, &path)) {
      errno = ENOENT;
      return nullptr;
    }
    return std::fopen(path.c_str(), mode);
  }
  return std::fopen(CreationName(WithSlashes(name)).c_str(), mode);
}

std::string HostIniFileName() {
  std::string exe;
  std::vector<char> buf(4096);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) break;
    if (static_cast<size_t>(n) < buf.size()) {
      exe.assign(buf.data(), static_cast<size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  if (exe.empty()) exe = "qvr";
  size_t slash = exe.rfind('/');
  size_t dot = exe.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    return exe.substr(0, dot + 1) + "INI";
  return exe + ".INI";
}

// ---------------------------------------------------------------------------
// Console

static int ReadByte() {
  unsigned char ch;
  for (;;) {
    ssize_t n = read(0, &ch, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1 ? ch : -1;
  }
}

int HostReadKey() {
  int key;
  struct termios saved;
  if (isatty(0) && tcgetattr(0, &saved) == 0) {
    struct termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(0, TCSANOW, &raw);
    key = ReadByte();
    tcsetattr(0, TCSANOW, &saved);
  } else {
    key = ReadByte();
  }
  return key == '\n' ? 13 : key;
}

// ---------------------------------------------------------------------------
// Stack

namespace {
struct StackCall {
  int (*fn)(int, char**);
  int argc;
  char** argv;
  int result;
};

void* RunStackCall(void* p) {
  StackCall* call = static_cast<StackCall*>(p);
  call->result = call->fn(call->argc, call->argv);
  return nullptr;
}
} // namespace

// The stack is only reserved address space; pages are touched as the
// recursion goes. Smaller sizes are tried where the system refuses a big one.
int HostRunWithLargeStack(int (*fn)(int, char**), int argc, char** argv) {
  // Only the thread started here uses the streams (this one waits for it),
  // so stdio takes no lock per character.
  for (FILE* f : {stdin, stdout, stderr}) __fsetlocking(f, FSETLOCKING_BYCALLER);
  StackCall call = {fn, argc, argv, 0};
  for (size_t size = size_t(8) << 30; size >= (size_t(64) << 20); size /= 2) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) break;
    pthread_t thread;
    bool started = pthread_attr_setstacksize(&attr, size) == 0 &&
                   pthread_create(&thread, &attr, RunStackCall, &call) == 0;
    pthread_attr_destroy(&attr);
    if (started) {
      pthread_join(thread, nullptr);
      return call.result;
    }
  }
  return fn(argc, argv);
}

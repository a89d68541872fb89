// The compiler is a one-shot program: it leaves the process on a fatal
// error through exit() and keeps its state in process-wide variables. The
// targets are linked with --wrap for exit, fopen, fopencookie and fclose:
// exit() on the run's thread ends that thread (pthread_exit unwinds its
// stack), and every stream opened during a run is recorded so that the
// ones an ended run leaves open can be closed.
#include "fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>


extern "C" {
[[noreturn]] void __real_exit(int code);
FILE* __real_fopen(const char* name, const char* mode);
FILE* __real_fopencookie(void* cookie, const char* mode, cookie_io_functions_t io);
int __real_fclose(FILE* f);
}

static std::string WorkDir;
static int StartDir = -1;
static pthread_t MainThread;
static thread_local bool OnRunThread = false;
static int RunExitCode = 0;
static bool RunEndedByExit = false;
static bool Tracking = false;
static std::set<FILE*> RunFiles;

extern "C" [[noreturn]] void __wrap_exit(int code) {
  if (OnRunThread && !pthread_equal(pthread_self(), MainThread)) {
    RunExitCode = code;
    RunEndedByExit = true;
    std::fflush(nullptr);
    pthread_exit(nullptr);
  }
  __real_exit(code);
}

static FILE* Track(FILE* f) {
  if (f && Tracking) RunFiles.insert(f);
  return f;
}

extern "C" FILE* __wrap_fopen(const char* name, const char* mode) {
  return Track(__real_fopen(name, mode));
}

extern "C" FILE* __wrap_fopencookie(void* cookie, const char* mode, cookie_io_functions_t io) {
  return Track(__real_fopencookie(cookie, mode, io));
}

extern "C" int __wrap_fclose(FILE* f) {
  RunFiles.erase(f);
  return __real_fclose(f);
}

// A stream that swallows what is written to it, without a system call.
static ssize_t Discard(void*, const char*, size_t size) { return static_cast<ssize_t>(size); }

static FILE* NullStream() {
  cookie_io_functions_t io = {nullptr, Discard, nullptr, nullptr};
  return __real_fopencookie(nullptr, "w", io);
}

// The scratch directory lives on tmpfs when there is one: every input
// writes and deletes a handful of files. QVR_FUZZ_TMPDIR chooses the parent
// (the fuzz scripts point it at a directory they remove afterwards).
static std::string ScratchParent() {
  const char* const dirs[] = {std::getenv("QVR_FUZZ_TMPDIR"), "/dev/shm", std::getenv("TMPDIR"), "/tmp"};
  for (const char* dir : dirs)
    if (dir && *dir && access(dir, W_OK | X_OK) == 0) return dir;
  return ".";
}

static void RemoveWorkDir() {
  FuzzCleanDirectory();
  rmdir(WorkDir.c_str());
}

void FuzzSetUp() {
  if (!WorkDir.empty()) return;
  MainThread = pthread_self();
  std::string templ = ScratchParent() + "/qvrfuzz.XXXXXX";
  StartDir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (!mkdtemp(&templ[0]) || StartDir < 0) {
    std::perror("qvr fuzz: scratch directory");
    std::abort();
  }
  WorkDir = templ;
  std::atexit(RemoveWorkDir);
  // Questions are answered No at the end of the input, never from a terminal.
  int null = open("/dev/null", O_RDONLY);
  if (null >= 0) {
    dup2(null, 0);
    close(null);
  }
  unsetenv("QUELDA");
  if (!std::getenv("QVR_FUZZ_VERBOSE")) {
    // The fuzzer keeps writing to the stream it captured at start-up.
    stdout = NullStream();
    stderr = NullStream();
  }
}

void FuzzEnterDirectory() {
  if (chdir(WorkDir.c_str()) != 0) std::abort();
}

void FuzzLeaveDirectory() {
  if (fchdir(StartDir) != 0) std::abort();
}

void FuzzCleanDirectory() {
  if (WorkDir.empty()) return;
  DIR* d = opendir(WorkDir.c_str());
  if (!d) return;
  while (struct dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    unlinkat(dirfd(d), e->d_name, 0);
  }
  closedir(d);
}

// The runs take turns on one thread with a stack as large as the one qvr's
// main() gives the compiler; it is started again after a run that called
// exit(). Reusing it keeps thread creation and fresh stack pages out of
// every input.
namespace {
struct RunThread {
  pthread_t thread;
  bool alive = false;
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
  bool requested = false, done = false;
  int (*fn)(int, char**) = nullptr;
  int argc = 0;
  char** argv = nullptr;
};
RunThread Runner;

// Marks the run done however it ends: by return, or by exit() unwinding
// the thread.
struct RunEnd {
  ~RunEnd() {
    pthread_mutex_lock(&Runner.lock);
    Runner.done = true;
    pthread_cond_signal(&Runner.changed);
    pthread_mutex_unlock(&Runner.lock);
  }
};
} // namespace

static void RunRequested() {
  RunEnd end;
  RunExitCode = Runner.fn(Runner.argc, Runner.argv);
}

static void* RunLoop(void*) {
  OnRunThread = true;
  // The fuzzer's timers and interruptions belong to its own thread, which
  // alone acts on them.
  sigset_t signals;
  sigemptyset(&signals);
  for (int sig : {SIGALRM, SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGXFSZ}) sigaddset(&signals, sig);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  for (;;) {
    pthread_mutex_lock(&Runner.lock);
    while (!Runner.requested) pthread_cond_wait(&Runner.changed, &Runner.lock);
    Runner.requested = false;
    pthread_mutex_unlock(&Runner.lock);
    RunRequested();
  }
  return nullptr;
}

static void StartRunThread() {
  for (size_t size = size_t(8) << 30; size >= (size_t(64) << 20); size /= 2) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) break;
    bool started = pthread_attr_setstacksize(&attr, size) == 0 &&
                   pthread_create(&Runner.thread, &attr, RunLoop, nullptr) == 0;
    pthread_attr_destroy(&attr);
    if (started) {
      Runner.alive = true;
      return;
    }
  }
  std::perror("qvr fuzz: run thread");
  std::abort();
}

int FuzzRun(int (*fn)(int, char**), int argc, char** argv) {
  if (!Runner.alive) StartRunThread();
  RunExitCode = -1;
  RunEndedByExit = false;
  Tracking = true;
  pthread_mutex_lock(&Runner.lock);
  Runner.fn = fn;
  Runner.argc = argc;
  Runner.argv = argv;
  Runner.done = false;
  Runner.requested = true;
  pthread_cond_broadcast(&Runner.changed);
  while (!Runner.done) pthread_cond_wait(&Runner.changed, &Runner.lock);
  pthread_mutex_unlock(&Runner.lock);
  if (RunEndedByExit) {
    pthread_join(Runner.thread, nullptr);
    Runner.alive = false;
  }
  return RunExitCode;
}

// What a stream still holds is dropped, not written: after an exit() the
// target of a memory stream (a string of an unwound frame) is gone.
void FuzzCloseRunFiles() {
  Tracking = false;
  std::set<FILE*> open;
  open.swap(RunFiles);
  for (FILE* f : open) {
    __fpurge(f);
    __real_fclose(f);
  }
}

// Background writing of the function files. Creating thousands of files is
// most of what a run costs the system; one writer thread does it while the
// compiler goes on, and the pending text is bounded so memory stays small.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "host/descriptor.h"
#include "host/host.h"

namespace {

struct Job {
  std::string path, name;
  std::vector<std::string> parts;
  size_t size;
};

// Allocated once and never freed: the thread still waits on it while the
// process exits.
struct Writer {
  std::mutex lock;
  std::condition_variable wake, settled;
  std::deque<Job> queue;
  size_t pendingBytes = 0;
  bool busy = false; // a job is taken and not finished
  // Who sleeps, so that a wake-up costs a system call only when needed.
  bool writerIdle = false;
  int waitingForRoom = 0, waitingForAll = 0;
  long queued = 0, done = 0;
  bool failed = false;
  HostWriteFailure failure;
};

Writer* TheWriter = nullptr;

// Enough to keep the thread fed; beyond it the compiler waits until half
// of it is written.
constexpr size_t MaxPendingBytes = 4u << 20;
constexpr size_t MaxPendingFiles = 256;

bool HasRoom(const Writer* w, size_t share) {
  return w->queue.size() < MaxPendingFiles / share && w->pendingBytes < MaxPendingBytes / share;
}

// 0 when written, else the errno, with *opening telling where it failed.
int WriteFile(const Job& job, std::string* translated, bool* opening) {
  // The buffer only grows, so it is cleared once, not per file.
  if (translated->size() < 2 * job.size) translated->resize(2 * job.size);
  char* const start = &(*translated)[0];
  char* end = start;
  for (const std::string& part : job.parts) end = ToDosLineEnds(part.data(), part.size(), end);
  *opening = true;
  if (job.path.empty()) return ENOENT;
  int fd = open(job.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  *opening = false;
  const bool written = WriteAll(fd, start, static_cast<size_t>(end - start));
  const int writeError = errno;
  if (close(fd) != 0 && written) return errno != 0 ? errno : EIO;
  return written ? 0 : (writeError != 0 ? writeError : EIO);
}

void Run(Writer* w) {
  std::string translated;
  std::unique_lock<std::mutex> hold(w->lock);
  for (;;) {
    if (w->queue.empty()) {
      w->writerIdle = true;
      w->wake.wait(hold, [w] { return !w->queue.empty(); });
      w->writerIdle = false;
    }
    Job job = std::move(w->queue.front());
    w->queue.pop_front();
    w->busy = true;
    const bool skip = w->failed;
    hold.unlock();
    bool opening = false;
    const int error = skip ? 0 : WriteFile(job, &translated, &opening);
    std::vector<std::string>().swap(job.parts); // freed before the lock is taken again
    hold.lock();
    w->pendingBytes -= job.size;
    w->busy = false;
    if (!skip && error != 0) {
      w->failed = true;
      w->failure = HostWriteFailure{error, opening, job.name, 0};
    } else if (!skip) {
      ++w->done;
    }
    const bool allDone = w->queue.empty();
    if ((w->waitingForAll && allDone) || (w->waitingForRoom && HasRoom(w, 2)))
      w->settled.notify_all();
  }
}

void* RunThread(void* writer) {
  Run(static_cast<Writer*>(writer));
  return nullptr;
}

// Where no thread can be had, the files are written by the caller.
Writer* Start() {
  static bool threadStarted = false;
  if (!TheWriter) TheWriter = new Writer;
  if (HostBackgroundWrites && !threadStarted) {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, RunThread, TheWriter) == 0) {
      pthread_detach(thread);
      threadStarted = true;
    } else {
      HostBackgroundWrites = false;
    }
  }
  return TheWriter;
}

} // namespace

bool HostBackgroundWrites = true;

void HostWriteTextLater(const char* name, std::vector<std::string> parts) {
  Writer* w = Start();
  size_t size = 0;
  for (const std::string& part : parts) size += part.size();
  Job job{HostCreationPath(name), name, std::move(parts), size};
  std::unique_lock<std::mutex> hold(w->lock);
  if (!HostBackgroundWrites) {
    ++w->queued;
    if (w->failed) return;
    std::string translated;
    bool opening = false;
    if (const int error = WriteFile(job, &translated, &opening)) {
      w->failed = true;
      w->failure = HostWriteFailure{error, opening, job.name, 0};
    } else {
      ++w->done;
    }
    return;
  }
  if (!HasRoom(w, 1)) {
    ++w->waitingForRoom;
    w->settled.wait(hold, [w] { return HasRoom(w, 2); });
    --w->waitingForRoom;
  }
  w->pendingBytes += job.size;
  ++w->queued;
  w->queue.push_back(std::move(job));
  if (w->writerIdle) w->wake.notify_one();
}

long HostWritesQueued() {
  if (!TheWriter) return 0;
  std::lock_guard<std::mutex> hold(TheWriter->lock);
  return TheWriter->queued;
}

long HostWritesDone(bool* failed) {
  *failed = false;
  if (!TheWriter) return 0;
  std::lock_guard<std::mutex> hold(TheWriter->lock);
  *failed = TheWriter->failed;
  return TheWriter->done;
}

bool HostWaitForWrites(HostWriteFailure* failure) {
  Writer* w = TheWriter;
  if (!w) return true;
  std::unique_lock<std::mutex> hold(w->lock);
  ++w->waitingForAll;
  w->settled.wait(hold, [w] { return w->queue.empty() && !w->busy; });
  --w->waitingForAll;
  if (!w->failed) return true;
  *failure = w->failure;
  failure->written = w->done;
  w->failed = false;
  // The files skipped after the failure count as handed over and lost.
  w->done = w->queued;
  return false;
}

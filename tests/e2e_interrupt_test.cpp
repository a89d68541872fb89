// Compiled programs as a user runs them, at a terminal: Ctrl-C cancels the
// running command at its next check (compiled under every switch set, an
// expression typed at the prompt, an answer being waited for), the
// program's *error* is told with the locals still bound, and the next
// command runs; Ctrl-D ends an answer, and at the prompt the program; two
// Ctrl-C in a row at the prompt end the program. And the host's own output
// that cannot be written is reported.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "support/qvr_process.h"
#include "support/strict_c.h"

namespace {

const char* const Program =
    "(defun *error* (msg)\n"
    "  (princ (strcat \"handled: \" msg (if (numberp z) \", z bound\" \", z unbound\")))\n"
    "  (princ))\n"
    "(defun c:spin (/ z) (setq z 0) (princ \"spinning\\n\") (while t (setq z (1+ z))))\n"
    "(defun c:pick (/ z) (setq z 1) (setq p (getpoint \"Point: \")) (princ \"picked\"))\n"
    "(defun c:after () (princ (if z \"z leaked\" \"after ran\")) (princ))\n";

// Switch sets, each with its program name (separate mode needs one unlike the source).
const std::vector<std::pair<std::string, std::string>> SwitchSets = {
    {"plain", ""}, {"reg", "/r"}, {"direct", "/f"}, {"sep", "/e"},
    {"debug", "/d"}, {"acomp", "/x"}, {"nosync", "/l2"}, {"debugreg", "/d /r /f"},
};

std::string Work; // the scratch directory with every program built

// Compiles and builds the program once per switch set; "" when all went well.
std::string BuildPrograms() {
#ifndef QVR_RUNTIME_LIB_DIR
  return "no runtime in this build";
#else
  Work = MakeScratchDir();
  WriteBytes(Work + "/spin.lsp", Program);
  const std::string make = FindProgram("make");
  if (make.empty()) return "make is needed (tools/install-deps)";
  for (const auto& [name, switches] : SwitchSets) {
    ProcessOptions q;
    q.workDir = Work;
    q.args = {"/tuni", "/ccc", "/n", "/o" + name};
    for (size_t at = 0; at < switches.size();) {
      size_t end = switches.find(' ', at);
      if (end == std::string::npos) end = switches.size();
      q.args.push_back(switches.substr(at, end - at));
      at = end + 1;
    }
    q.args.push_back("spin");
    ProcessResult r = RunProcess(q);
    if (r.status != 0) return "qvr " + switches + ": " + r.out + r.err;
    ProcessOptions m;
    m.program = make;
    m.workDir = Work;
    m.args = {"-f", name + ".mak", "QVRINC=" QVR_SOURCE_DIR "/runtime", "QVRLIB=" QVR_RUNTIME_LIB_DIR};
#ifdef QVR_PROGRAM_LINK
    m.args.push_back("CC=" QVR_PROGRAM_LINK); // the program's own code is checked too
    m.args.push_back("LINK=" QVR_PROGRAM_LINK);
#endif
    r = RunProcess(m);
    if (r.status != 0) return "make " + name + ": " + r.out + r.err;
  }
  return "";
#endif
}

class Interrupt : public testing::Test {
 protected:
  static void SetUpTestSuite() { BuildFault = new std::string(BuildPrograms()); }
  static void TearDownTestSuite() {
    if (!Work.empty()) RemoveTree(Work);
    delete BuildFault;
  }
  void SetUp() override {
    if (!BuildFault->empty()) GTEST_SKIP() << *BuildFault;
  }
  static std::string* BuildFault;
};
std::string* Interrupt::BuildFault = nullptr;

// A program running at a terminal of its own (a pseudo-terminal).
class Terminal {
 public:
  Terminal(const std::string& program, std::vector<std::string> args) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (chdir(Work.c_str()) != 0) _exit(127);
      std::vector<char*> argv;
      std::string path = "./" + program;
      argv.push_back(&path[0]);
      for (std::string& a : args) argv.push_back(&a[0]);
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  // Waits (at most 20 s) until the program has shown text after what was
  // seen before; false when it did not.
  bool Expect(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      size_t at = shown_.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
  }
  void Type(const std::string& keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), (ssize_t)keys.size()); }
  void Signal() { kill(pid_, SIGINT); } // a SIGINT from outside the terminal
  // The exit status (128 + signal when a signal ended it), -1 after 20 s.
  int Status() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (!ReadSome(10)) usleep(2000); // the terminal is closed once the program has gone
    }
    return -1;
  }
  const std::string& Shown() const { return shown_; }

 private:
  bool ReadSome(int milliseconds) {
    struct pollfd p = {master_, POLLIN, 0};
    if (poll(&p, 1, milliseconds) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    shown_.append(buffer, static_cast<size_t>(n));
    return true;
  }
  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string shown_;
  size_t seen_ = 0;
};

} // namespace

// A compiled loop never calls for input or checks the break by itself
// (without /d it tests only ERROR): Ctrl-C still ends it, through *error*,
// which sees the command's local; the local is given back, the next runs.
TEST_F(Interrupt, CancelsACompiledLoopUnderEverySwitchSet) {
  for (const auto& set : SwitchSets) {
    SCOPED_TRACE(set.first + " " + set.second);
    Terminal t(set.first, {"spin", "after"});
    ASSERT_TRUE(t.Expect("spinning")) << t.Shown();
    t.Signal();
    EXPECT_TRUE(t.Expect("handled: Function cancelled, z bound")) << t.Shown();
    EXPECT_TRUE(t.Expect("after ran")) << t.Shown();
    EXPECT_EQ(t.Status(), 1) << t.Shown(); // a command ended in an error
  }
}

TEST_F(Interrupt, CancelsALoopTypedAtThePrompt) {
  Terminal t("plain", {});
  ASSERT_TRUE(t.Expect("Command: "));
  t.Type("(progn (setq n 0) (princ \"looping\\n\") (while t (setq n (1+ n))))\n");
  ASSERT_TRUE(t.Expect("looping\r\n")) << t.Shown(); // the program's line, not the echo
  t.Type("\x03");
  EXPECT_TRUE(t.Expect("handled: Function cancelled, z unbound")) << t.Shown();
  ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
  t.Type("after\n");
  EXPECT_TRUE(t.Expect("after ran")) << t.Shown();
  ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
  t.Type("\x04"); // Ctrl-D at the prompt ends the program
  EXPECT_EQ(t.Status(), 1) << t.Shown();
}

// Ctrl-C and Ctrl-D at an input request cancel that command only.
TEST_F(Interrupt, CancelsAnInputRequest) {
  for (const char* key : {"\x03", "\x04"}) {
    SCOPED_TRACE(key[0] == 3 ? "Ctrl-C" : "Ctrl-D");
    Terminal t("debug", {});
    ASSERT_TRUE(t.Expect("Command: "));
    t.Type("pick\n");
    ASSERT_TRUE(t.Expect("Point: ")) << t.Shown();
    t.Type(key);
    EXPECT_TRUE(t.Expect("handled: Function cancelled, z bound")) << t.Shown();
    ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
    t.Type("after\n");
    EXPECT_TRUE(t.Expect("after ran")) << t.Shown();
    ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
    t.Type("pick\n");
    ASSERT_TRUE(t.Expect("Point: ")) << t.Shown();
    t.Type("1,2\n");
    EXPECT_TRUE(t.Expect("picked")) << t.Shown();
    t.Type("\x04");
    EXPECT_EQ(t.Status(), 1) << t.Shown();
  }
}

// At the prompt, with no command running, Ctrl-C drops the line; a second
// one in a row ends the program as the signal does.
TEST_F(Interrupt, TwoAtThePromptEndTheProgram) {
  Terminal t("plain", {});
  ASSERT_TRUE(t.Expect("Command: "));
  t.Type("\x03");
  ASSERT_TRUE(t.Expect("*Cancel*")) << t.Shown();
  ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
  t.Type("after\n");
  EXPECT_TRUE(t.Expect("after ran")) << t.Shown();
  ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
  t.Type("\x03");
  ASSERT_TRUE(t.Expect("*Cancel*")) << t.Shown();
  ASSERT_TRUE(t.Expect("Command: ")) << t.Shown();
  t.Type("\x03");
  EXPECT_EQ(t.Status(), 128 + SIGINT) << t.Shown();
}

// The host's own output that cannot be written (a full disk) is said on
// the error stream and ends the program with status 2; a command's error
// (1) does not hide it.
TEST_F(Interrupt, OutputThatCannotBeWrittenIsReported) {
  const std::pair<const char*, const char*> faults[] = {
      {"> /dev/full", "No space left on device"},
      {">&-", "Bad file descriptor"}, // no standard output at all
  };
  for (const auto& [redirection, reason] : faults) {
    const std::string run = "cd " + Work + " && ./plain after " + redirection +
                            " 2> err.txt; echo $? > status.txt";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadBytes(Work + "/status.txt"), "2\n") << redirection;
    EXPECT_EQ(ReadBytes(Work + "/err.txt"),
              std::string("plain: cannot write standard output: ") + reason + "\n");
  }
  const std::string fine = "cd " + Work + " && ./plain after > out.txt 2> err.txt; echo $? > status.txt";
  ASSERT_EQ(std::system(fine.c_str()), 0);
  EXPECT_EQ(ReadBytes(Work + "/status.txt"), "0\n");
  EXPECT_EQ(ReadBytes(Work + "/out.txt"), "after ran\n");
  EXPECT_EQ(ReadBytes(Work + "/err.txt"), "");
}

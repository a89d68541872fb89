// The host layer: DOS text streams, case-insensitive names, the key reader
// and the large stack.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "host/host.h"
#include "support/qvr_process.h"

namespace {

class HostFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeScratchDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { RemoveTree(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

std::string ReadAll(FILE* f) {
  std::string s;
  for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

std::string ReadText(const std::string& path) {
  FILE* f = HostOpenText(path.c_str());
  if (!f) return "<cannot open>";
  std::string s = ReadAll(f);
  std::fclose(f);
  return s;
}

TEST_F(HostFiles, WritingTurnsLineFeedsIntoCrLf) {
  FILE* f = HostCreateText(Path("out.txt").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "one\ntwo\n\nthree");
  EXPECT_EQ(std::ftell(f), 14);
  std::fclose(f);
  EXPECT_EQ(ReadBytes(Path("out.txt")), "one\r\ntwo\r\n\r\nthree");
}

TEST_F(HostFiles, ReadingDeliversTextModeLines) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"a\r\nb\nc\r\n", "a\nb\nc\n"},
      {"lone\rcr\r", "lone\rcr\r"},           // a CR without LF is kept
      {"x\r\r\ny", "x\r\ny"},                 // CR CR LF: text CR, then a line end
      {"before\x1a" "after\r\n", "before"},   // byte 26 ends the input
      {"\x1a", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    WriteBytes(Path("in.txt"), c.bytes);
    EXPECT_EQ(ReadText(Path("in.txt")), c.text) << testing::PrintToString(c.bytes);
  }
}

// CR LF pairs split across the layer's and stdio's buffers at every offset.
TEST_F(HostFiles, CrLfSplitAcrossBuffersIsOneLineEnd) {
  std::string bytes, text;
  for (int len = 0; bytes.size() < 300000; len = (len * 7 + 13) % 5000) {
    bytes += std::string(len, 'x') + "\r\n";
    text += std::string(len, 'x') + "\n";
  }
  WriteBytes(Path("big.txt"), bytes);
  EXPECT_EQ(ReadText(Path("big.txt")), text);

  // The raw buffer ends exactly between CR and LF.
  WriteBytes(Path("edge.txt"), std::string(65535, 'y') + "\r\nz");
  EXPECT_EQ(ReadText(Path("edge.txt")), std::string(65535, 'y') + "\nz");
}

TEST_F(HostFiles, AppendedFileCanBeReadBackAfterRewind) {
  WriteBytes(Path("start.lsp"), "old\r\n");
  FILE* f = HostCreateText(Path("start.lsp").c_str(), "a");
  ASSERT_NE(f, nullptr);
  std::fputs("(defun s ()\n", f);
  std::fputs(") ; end\n", f);
  std::fflush(f);
  std::rewind(f);
  EXPECT_EQ(ReadAll(f), "old\n(defun s ()\n) ; end\n");
  std::fclose(f);
  EXPECT_EQ(ReadBytes(Path("start.lsp")), "old\r\n(defun s ()\r\n) ; end\r\n");
}

TEST_F(HostFiles, SeekingCountsTranslatedCharacters) {
  WriteBytes(Path("s.txt"), "ab\r\ncd\r\nef");
  FILE* f = HostOpenText(Path("s.txt").c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::getc(f), 'a');
  EXPECT_EQ(std::getc(f), 'b');
  EXPECT_EQ(std::getc(f), '\n');
  long mark = std::ftell(f);
  EXPECT_EQ(mark, 3);
  EXPECT_EQ(ReadAll(f), "cd\nef");
  ASSERT_EQ(std::fseek(f, mark, SEEK_SET), 0);
  EXPECT_EQ(ReadAll(f), "cd\nef");
  ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
  EXPECT_EQ(std::ftell(f), 8);
  std::fclose(f);
}

TEST_F(HostFiles, NamesMatchWithoutRegardToCaseAndSeparator) {
  std::filesystem::create_directories(Path("Sub/Deeper"));
  WriteBytes(Path("Sub/Deeper/Demo.Lsp"), "x");
  for (const char* name : {"Sub/Deeper/Demo.Lsp", "sub/deeper/demo.lsp", "SUB\\DEEPER\\DEMO.LSP"}) {
    EXPECT_TRUE(HostFileExists(Path(name).c_str())) << name;
    EXPECT_EQ(ReadText(Path(name)), "x") << name;
    EXPECT_EQ(HostResolveName(Path(name).c_str()), Path("Sub/Deeper/Demo.Lsp"));
  }
  EXPECT_FALSE(HostFileExists(Path("sub/demo.lsp").c_str()));
  EXPECT_EQ(HostOpenText(Path("nothere.lsp").c_str()), nullptr);
  EXPECT_EQ(HostOpenText(Path("sub").c_str()), nullptr); // a directory is not a text file

  // Created: directories matched, the last component as written, ".C" lowered.
  for (const char* name : {"SUB\\App.C", "sub/APP.h", "sub/app.c"}) {
    FILE* f = HostCreateText(Path(name).c_str(), "w");
    ASSERT_NE(f, nullptr) << name;
    std::fclose(f);
  }
  EXPECT_TRUE(FileExists(Path("Sub/App.c")));
  EXPECT_TRUE(FileExists(Path("Sub/APP.h")));
  EXPECT_TRUE(FileExists(Path("Sub/app.c")));
  EXPECT_FALSE(FileExists(Path("Sub/App.C")));
  EXPECT_EQ(HostCreateText(Path("missing/x.c").c_str(), "w"), nullptr);

  EXPECT_TRUE(HostRemove(Path("SUB/DEEPER/demo.LSP").c_str()));
  EXPECT_FALSE(FileExists(Path("Sub/Deeper/Demo.Lsp")));
  EXPECT_FALSE(HostRemove(Path("SUB/DEEPER/demo.LSP").c_str()));
}

TEST_F(HostFiles, BinaryStreamsCopyBytesUnchanged) {
  WriteBytes(Path("Lib.Bin"), std::string("a\r\n\x1a\n", 5));
  FILE* in = HostOpenBinary(Path("lib.bin").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  FILE* out = HostOpenBinary(Path("copy.bin").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  for (int c; (c = std::getc(in)) != EOF;) std::putc(c, out);
  std::fclose(in);
  std::fclose(out);
  EXPECT_EQ(ReadBytes(Path("copy.bin")), std::string("a\r\n\x1a\n", 5));
}

// Files written in the background come out whole, in DOS text, in the
// order handed over; a failed one stops the rest and is told with the
// number of files written before it, and the writer goes on afterwards.
TEST_F(HostFiles, BackgroundWritesKeepOrderAndStopAtAFailure) {
  const bool previous = HostBackgroundWrites;
  HostBackgroundWrites = true;
  std::filesystem::create_directory(Path("F3.c")); // in the way of file 3
  for (int i = 0; i < 6; ++i)
    HostWriteTextLater(Path("F" + std::to_string(i) + ".C").c_str(),
                       {"head\n", std::string(100000, 'x') + "\n", "tail " + std::to_string(i)});
  HostWriteFailure failure;
  ASSERT_FALSE(HostWaitForWrites(&failure));
  EXPECT_EQ(failure.error, EISDIR);
  EXPECT_TRUE(failure.opening);
  EXPECT_EQ(failure.name, Path("F3.C"));
  EXPECT_EQ(failure.written, 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ReadBytes(Path("F" + std::to_string(i) + ".c")),
              "head\r\n" + std::string(100000, 'x') + "\r\ntail " + std::to_string(i));
  EXPECT_FALSE(FileExists(Path("F4.c")));
  EXPECT_FALSE(FileExists(Path("F5.c")));

  HostWriteTextLater(Path("AGAIN.C").c_str(), {"a\nb"});
  EXPECT_TRUE(HostWaitForWrites(&failure));
  EXPECT_EQ(ReadBytes(Path("AGAIN.c")), "a\r\nb");
  bool failed = true;
  EXPECT_EQ(HostWritesDone(&failed), HostWritesQueued());
  EXPECT_FALSE(failed);
  HostBackgroundWrites = previous;
}

TEST(Host, IniFileLiesBesideTheRunningProgram) {
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = 0;
  // The test program's name has no extension, so ".INI" is appended.
  EXPECT_EQ(HostIniFileName(), std::string(exe) + ".INI");
}

TEST(Host, KeysComeFromPipedInput) {
  int saved = dup(0);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "y\nQ", 3), 3);
  close(fds[1]);
  dup2(fds[0], 0);
  close(fds[0]);
  int keys[4];
  for (int& k : keys) k = HostReadKey();
  dup2(saved, 0);
  close(saved);
  EXPECT_EQ(keys[0], 'y');
  EXPECT_EQ(keys[1], 13); // a line feed is the Enter key
  EXPECT_EQ(keys[2], 'Q');
  EXPECT_EQ(keys[3], -1);
}

// The frame stays alive across the call, so the recursion cannot become a loop.
__attribute__((noinline)) int Descend(int depth) {
  volatile int frame[16];
  if (depth == 0) return 0;
  frame[0] = Descend(depth - 1);
  return frame[0] + 1;
}

int DeepCall(int argc, char**) { return Descend(argc); }

TEST(Host, LargeStackHoldsAMillionFrames) {
  EXPECT_EQ(HostRunWithLargeStack(DeepCall, 1000000, nullptr), 1000000);
}

} // namespace

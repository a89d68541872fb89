// Test support for the installer: a fake screen and keyboard, temporary
// directories that stand for drive C and the distribution directory.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"
#include "host/dos.h"
#include "install.h"

// Records every cell as the installer draws it.
struct FakeScreen : Screen {
  unsigned char ch[ScreenRows][ScreenColumns];
  unsigned char attr[ScreenRows][ScreenColumns];
  int cursorColumn = 1, cursorRow = 1;
  CursorShape shape = CursorShape::Underline;

  FakeScreen() { Clear(0); }
  void PutChar(int column, int row, unsigned char c, unsigned char a) override {
    ch[row - 1][column - 1] = c;
    attr[row - 1][column - 1] = a;
  }
  void Clear(unsigned char a) override {
    for (int r = 0; r < ScreenRows; ++r)
      for (int c = 0; c < ScreenColumns; ++c) ch[r][c] = ' ', attr[r][c] = a;
  }
  void SetCursor(int column, int row) override { cursorColumn = column, cursorRow = row; }
  void SetCursorShape(CursorShape s) override { shape = s; }
  // Row 25 each time the screen is shown: the progress texts.
  std::vector<std::string> shownRow25;
  void Flush() override { shownRow25.push_back(Row(25)); }

  // The text of a row (1 to 25), or of `length` cells from a column.
  std::string Row(int row) const { return std::string(reinterpret_cast<const char*>(ch[row - 1]), ScreenColumns); }
  std::string Text(int column, int row, int length) const { return Row(row).substr(column - 1, length); }
  unsigned char AttrAt(int column, int row) const { return attr[row - 1][column - 1]; }
};

// Hands out scripted keys; once they run out it answers Esc, as a keyboard
// that is gone does, and counts those answers. A hook sees the screen
// before every key.
struct FakeKeys : KeySource {
  std::deque<int> keys;
  int extraReads = 0;
  std::function<void()> beforeKey;
  int ReadKey() override {
    if (beforeKey) beforeKey();
    if (keys.empty()) {
      ++extraReads;
      return KeyEsc;
    }
    int key = keys.front();
    keys.pop_front();
    return key;
  }
  void Type(const std::string& text) {
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));
  }
  void Add(std::initializer_list<int> more) { keys.insert(keys.end(), more); }
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

inline bool HostExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

inline void MakeDirs(const std::string& path) {
  std::string partial;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    partial += part + "/";
    mkdir(partial.c_str(), 0777);
  }
}

// Puts a directory in front of PATH (or makes it the only one) for a while.
struct PathGuard {
  std::string old;
  explicit PathGuard(const std::string& first, bool only = false) {
    const char* path = getenv("PATH");
    old = path ? path : "";
    setenv("PATH", only ? first.c_str() : (first + ":" + old).c_str(), 1);
  }
  ~PathGuard() { setenv("PATH", old.c_str(), 1); }
};

inline std::string Directory(const std::string& file) { return file.substr(0, file.rfind('/')); }

// A fresh temporary tree with drive C in c/ and the distribution directory
// in dist/ (the current directory of the DOS layer), and a console on a
// fake screen and keyboard. The host's current directory is put back at the end.
class InstallerTest : public ::testing::Test {
 protected:
  std::string root, driveC, dist, oldCwd;
  FakeScreen screen;
  FakeKeys keys;

  void SetUp() override {
    char pattern[] = "/tmp/installer-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char* real = realpath(pattern, nullptr);
    root = real;
    free(real);
    driveC = root + "/c";
    dist = root + "/dist";
    MakeDirs(driveC);
    MakeDirs(dist);
    setenv("DOSDRIVE_C", driveC.c_str(), 1);
    char* cwd = getcwd(nullptr, 0);
    oldCwd = cwd;
    free(cwd);
    ASSERT_EQ(chdir(dist.c_str()), 0);
    DosStart();
    ConsoleAttach(&screen, &keys);
    SetAttr(ScreenColours);
    InstallFailure = InstallFailureState();
  }

  void TearDown() override {
    ConsoleAttach(nullptr, nullptr);
    if (chdir(oldCwd.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldCwd;
    unsetenv("DOSDRIVE_C");
    std::string command = "rm -rf '" + root + "'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << root;
  }
};

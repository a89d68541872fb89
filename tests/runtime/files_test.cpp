// Files: open in each mode, DOS text reading, names as DOS programs write
// them, the library search of findfile and load, and their errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "lisp_test.h"

namespace {
struct Case {
  const char* source;
  const char* result;
};

// A fresh directory per test, named in Lisp text as Dir() + "/...".
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qvr-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The Lisp string of a name in the directory.
  std::string Path(const std::string& name) { return "\"" + dir_ + "/" + name + "\""; }

  std::string dir_;
};
}  // namespace

TEST_F(Files, ReadLineAndReadCharReadDosText) {
  Write("text.txt", std::string("first\r\nsecond\nlast\x1a" "after the end", 30));
  const Case cases[] = {
      {"(setq f (open %s \"r\")) (read-line f)", "\"first\""},
      {"(read-char f)", "115"},
      {"(read-line f)", "\"econd\""},
      {"(read-char f)", "108"},
      {"(read-line f)", "\"ast\""},  // the last line needs no end
      {"(read-line f)", "nil"},      // byte 26 ends the file
      {"(read-char f)", "nil"},
      {"(close f)", "nil"},
  };
  for (const Case& c : cases) {
    char source[512];
    std::snprintf(source, sizeof source, c.source, Path("text.txt").c_str());
    EXPECT_EQ(Value(source), c.result) << source;
  }
  Write("lines.txt", "a\r\n\r\nb\r\n");
  EXPECT_EQ(Value("(setq f (open " + Path("lines.txt") +
                  " \"r\")) (list (read-char f) (read-char f) (read-line f) (read-line f) "
                  "(read-line f) (close f))"),
            "(97 10 \"\" \"b\" nil nil)");
  // Lines longer than any buffer, a lone CR kept, CR before the byte 26.
  const std::string l255(255, 'x'), l256(256, 'y'), l700(700, 'z');
  Write("long.txt", l255 + "\n" + l256 + "\r\n" + l700 + "\na\rb\r\x1a");
  EXPECT_EQ(Value("(setq f (open " + Path("long.txt") +
                  " \"r\")) (mapcar 'strlen (list (read-line f) (read-line f) (read-line f)))"),
            "(255 256 700)");
  EXPECT_EQ(Value("(list (read-line f) (read-line f) (close f))"), "(\"a\\rb\\r\" nil nil)");
  EXPECT_EQ(Value("(equal (list (substr (read-line (open " + Path("long.txt") + " \"r\")) 250)) '(\"xxxxxx\"))"),
            "T");
  // A directory is no file to read.
  EXPECT_EQ(Value("(open \"" + dir_ + "\" \"r\")"), "nil");
}

// A NUL byte is left out without losing the rest of the line; a line past
// the limit is an error, not memory without bound.
TEST_F(Files, ReadLineKeepsTheLineAroundNulBytesAndBoundsItsLength) {
  Write("nul.txt", std::string("ab\0cd\nnext\n", 11));
  EXPECT_EQ(Value("(setq f (open " + Path("nul.txt") + " \"r\")) (list (read-line f) (read-line f) (close f))"),
            "(\"abcd\" \"next\" nil)");
  Write("long.txt", std::string((1 << 20) + 5, 'x'));
  EXPECT_EQ(Transcript("(setq f (open " + Path("long.txt") + " \"r\")) (read-line f)"),
            "; error: read-line: line longer than 1048576 bytes\n");
  Write("fits.txt", std::string(1 << 20, 'y') + "\nz");
  EXPECT_EQ(Value("(setq f (open " + Path("fits.txt") + " \"r\")) (list (strlen (read-line f)) (read-line f))"),
            "(1048576 \"z\")");
  Value("(close f)");
}

TEST_F(Files, WriteAndAppend) {
  EXPECT_EQ(Value("(setq f (open " + Path("out.txt") + " \"w\")) (write-line \"one\" f)"),
            "\"one\"");
  EXPECT_EQ(Value("(write-char 65 f)"), "65");
  EXPECT_EQ(Value("(write-line \"\" f)"), "\"\"");
  EXPECT_EQ(Value("(princ 'sym f) (prin1 \"q\" f) (close f)"), "nil");
  EXPECT_EQ(Read("out.txt"), "one\nA\nSYM\"q\"");
  EXPECT_EQ(Value("(setq f (open " + Path("out.txt") + " \"a\")) (write-line \"two\" f) (close f)"),
            "nil");
  EXPECT_EQ(Read("out.txt"), "one\nA\nSYM\"q\"two\n");
  EXPECT_EQ(Value("(setq f (open " + Path("out.txt") + " \"w\")) (close f)"), "nil");
  EXPECT_EQ(Read("out.txt"), "");  // "w" empties the file
  EXPECT_EQ(Value("(setq f (open " + Path("new.txt") + " \"a\")) (write-line \"x\" f) (close f)"),
            "nil");
  EXPECT_EQ(Read("new.txt"), "x\n");
}

TEST_F(Files, AFileThatCannotBeOpenedIsNil) {
  mkdir((dir_ + "/adir").c_str(), 0755);
  const std::string cases[] = {
      "(open " + Path("missing.txt") + " \"r\")",
      "(open " + Path("no/such/dir/x.txt") + " \"w\")",
      "(open " + Path("no/such/dir/x.txt") + " \"a\")",
      "(open " + Path("adir") + " \"r\")",
      "(open \"\" \"r\")",
  };
  for (const std::string& source : cases) EXPECT_EQ(Value(source), "nil") << source;
}

TEST_F(Files, NamesAreTakenAsDosWritesThem) {
  mkdir((dir_ + "/Sub").c_str(), 0755);
  Write("Sub/Data.TXT", "found\n");
  // Backslashes, and names in other letters than the file's.
  EXPECT_EQ(Value("(read-line (open \"" + dir_ + "\\\\sub\\\\data.txt\" \"r\"))"), "\"found\"");
  EXPECT_EQ(Value("(read-line (open " + Path("SUB/DATA.TXT") + " \"R\"))"), "\"found\"");
  // Writing to a name in other letters writes the existing file.
  EXPECT_EQ(Value("(close (open " + Path("sub/data.txt") + " \"a\"))"), "nil");
  // A drive is the directory its DOSDRIVE variable names.
  setenv("DOSDRIVE_Q", dir_.c_str(), 1);
  EXPECT_EQ(Value("(read-line (open \"q:\\\\Sub\\\\Data.txt\" \"r\"))"), "\"found\"");
  unsetenv("DOSDRIVE_Q");
  EXPECT_EQ(Value("(open \"q:\\\\Sub\\\\Data.txt\" \"r\")"), "nil");
}

TEST_F(Files, FindfileSearchesTheLibraryPath) {
  mkdir((dir_ + "/lib").c_str(), 0755);
  Write("lib/Tools.lsp", "(setq tools-loaded (+ 1 2))\n(defun tool-twice (x) (* 2 x))\n");
  Write("here.dat", "");
  EXPECT_EQ(Value("(findfile " + Path("here.dat") + ")"), "\"" + dir_ + "/here.dat\"");
  EXPECT_EQ(Value("(findfile " + Path("lib/nothere.dat") + ")"), "nil");
  EXPECT_EQ(Value("(findfile \"tools.lsp\")"), "nil");
  setenv("ACAD", ("/nonexistent;" + dir_ + "/lib").c_str(), 1);
  EXPECT_EQ(Value("(findfile \"tools.lsp\")"), "\"" + dir_ + "/lib/Tools.lsp\"");
  // load adds .lsp, searches the same path and gives the last value.
  EXPECT_EQ(Value("(load \"tools\")"), "TOOL-TWICE");
  EXPECT_EQ(Value("(list tools-loaded (tool-twice 21))"), "(3 42)");
  unsetenv("ACAD");
  EXPECT_EQ(Value("(load " + Path("lib/tools") + ")"), "TOOL-TWICE");
}

TEST_F(Files, LoadFailures) {
  Write("broken.lsp", "(setq broken-a 1)\n(car 5)\n(setq broken-b 2)\n");
  Write("unclosed.lsp", "(setq unclosed-a 1)\n(setq unclosed-b (list 1 2)\n");
  const Case cases[] = {
      {"(load \"/nonexistent/nothing\")", "; error: LOAD failed: \"/nonexistent/nothing\"\n"},
      {"(load \"/nonexistent/nothing\" \"not loaded\")", "\"not loaded\""},
      {"(load \"/nonexistent/nothing\" nil)", "nil"},
      {"(load \"/nonexistent/nothing\" (lambda () 'called))", "CALLED"},
      {"(load 5)", "; error: bad argument type: stringp 5\n"},
      {"(load)", "; error: too few arguments\n"},
  };
  ExpectEach(Transcript, cases);
  // An error in the file ends the load there.
  EXPECT_EQ(Transcript("(load " + Path("broken") + ")"), "; error: bad argument type: consp 5\n");
  EXPECT_EQ(Value("(list broken-a broken-b)"), "(1 nil)");
  EXPECT_EQ(Transcript("(load " + Path("unclosed") + ")"), "; error: malformed list on input\n");
}

TEST_F(Files, BadArgumentsAreAutoLispErrors) {
  Write("in.txt", "x\n");
  const std::string in = Path("in.txt");
  const std::pair<std::string, std::string> cases[] = {
      {"(open 'name \"r\")", "; error: bad argument type: stringp NAME\n"},
      {"(open " + in + " \"x\")", "; error: bad argument value: \"x\"\n"},
      {"(open " + in + " \"rw\")", "; error: bad argument value: \"rw\"\n"},
      {"(open " + in + ")", "; error: too few arguments\n"},
      {"(read-line \"in.txt\")", "; error: bad argument type: streamp \"in.txt\"\n"},
      {"(read-char 5)", "; error: bad argument type: streamp 5\n"},
      {"(write-line 5)", "; error: bad argument type: stringp 5\n"},
      {"(write-char \"a\")", "; error: bad argument type: fixnump: \"a\"\n"},
      {"(close nil)", "; error: bad argument type: streamp nil\n"},
      {"(findfile nil)", "; error: bad argument type: stringp nil\n"},
      {"(getenv 'home)", "; error: bad argument type: stringp HOME\n"},
      {"(ver 1)", "; error: too many arguments\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Transcript(c.first), c.second) << c.first;
  // A file opened for reading takes no writing, and the other way round;
  // a closed file takes neither.
  EXPECT_EQ(Value("(setq r (open " + in + " \"r\") w (open " + Path("o.txt") + " \"w\")) 1"), "1");
  EXPECT_EQ(Transcript("(write-line \"a\" r)").rfind("; error: bad argument type: streamp <File: #", 0), 0u);
  EXPECT_EQ(Transcript("(read-line w)").rfind("; error: bad argument type: streamp <File: #", 0), 0u);
  EXPECT_EQ(Value("(close r)"), "nil");
  EXPECT_EQ(Transcript("(read-line r)").rfind("; error: bad argument type: streamp <File: #", 0), 0u);
  EXPECT_EQ(Transcript("(close r)").rfind("; error: bad argument type: streamp <File: #", 0), 0u);
  EXPECT_EQ(Value("(close w)"), "nil");
}

// A file that cannot take what is written to it (here /dev/full: the disk
// is full) gives an error at the call that learns of it: the write that
// fills the stream's buffer, else close. *error* sees it; what waited in
// the stream is reported once.
TEST_F(Files, AFailedWriteIsAnErrorOfTheCallThatMeetsIt) {
  const std::string full = "; error: error writing file /dev/full: No space left on device\n";
  // Larger than the 64 KB buffer a file is given, so that the write fills it.
  EXPECT_EQ(Value("(setq big \"x\") (repeat 17 (setq big (strcat big big))) (strlen big)"), "131072");
  const std::pair<std::string, std::string> cases[] = {
      // Short writes wait in the buffer: close is where they fail.
      {"(setq f (open \"/dev/full\" \"w\")) (write-line \"abc\" f)", "\"abc\""},
      {"(write-char 65 f)", "65"},
      {"(princ 'sym f)", "SYM"},
      {"(close f)", full},
      // A long one fails at once; the close that follows has nothing left to lose.
      {"(setq f (open \"/dev/full\" \"a\")) (write-line big f)", full},
      {"(close f)", "nil"},
      {"(setq f (open \"/dev/full\" \"w\")) (prin1 big f)", full},
      {"(print big f)", full},
      {"(princ big f)", full},
      {"(repeat 70000 (write-char 66 f))", full},
      {"(close f)", "nil"},
      // The program's *error* is told, with the message.
      {"(defun *error* (msg) (setq seen msg) (princ \"handled\") (princ))"
       " (setq f (open \"/dev/full\" \"w\")) (write-line \"abc\" f) (close f)",
       "handled"},
      {"(setq *error* nil) seen", "\"error writing file /dev/full: No space left on device\""},
      // The screen is the host's to report: writing to it raises nothing here.
      {"(write-line \"to the screen\")", "to the screen\n\"to the screen\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Transcript(c.first), c.second) << c.first;
  // A file that cannot be made at all is nil from open, as ever.
  mkdir((dir_ + "/taken").c_str(), 0755);
  EXPECT_EQ(Value("(open " + Path("taken") + " \"w\")"), "nil");
  EXPECT_EQ(Value("(open " + Path("taken") + " \"a\")"), "nil");
  // A file that takes the data closes without a word.
  EXPECT_EQ(Value("(setq f (open " + Path("ok.txt") + " \"w\")) (write-line big f) (close f)"), "nil");
  EXPECT_EQ(Read("ok.txt").size(), 131073u);
}

TEST(Environment, GetenvAndVer) {
  setenv("QVR_TEST_VARIABLE", "some value", 1);
  EXPECT_EQ(Value("(getenv \"QVR_TEST_VARIABLE\")"), "\"some value\"");
  EXPECT_EQ(Value("(getenv \"qvr_test_variable\")"), "\"some value\"");  // DOS names have no case
  EXPECT_EQ(Value("(getenv \"QVR_NOT_SET_ANYWHERE\")"), "nil");
  EXPECT_EQ(Value("(getenv \"\")"), "nil");
  EXPECT_EQ(Value("(ver)"), "\"AutoLISP Release 12.0 (en)\"");
}

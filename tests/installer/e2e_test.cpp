// The real install in tmux at 80x25: the screen as a user sees it (text
// and colours), keys typed into the form, and the installed tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char block[4096];
  size_t got;
  while ((got = fread(block, 1, sizeof block, pipe)) > 0) text.append(block, got);
  pclose(pipe);
  return text;
}

// One cell of the captured screen: its character (UTF-8) and PC colours.
struct Cell {
  std::string ch = " ";
  int fg = -1, bg = -1;
};
using Grid = std::vector<std::vector<Cell>>;   // [row 0..24][column 0..79]

// Terminal colour numbers 0 to 7 as PC colour numbers.
int PcColour(int ansi) {
  static const int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return map[ansi & 7];
}

// Turns capture-pane -e output into cells, following the SGR sequences.
Grid ParseScreen(const std::string& text) {
  Grid grid;
  int fg = -1, bg = -1;
  bool bold = false;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line) && grid.size() < 25) {
    std::vector<Cell> row;
    for (size_t i = 0; i < line.size();) {
      if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
        size_t end = line.find('m', i);
        if (end == std::string::npos) break;
        std::vector<int> params;
        std::stringstream parts(line.substr(i + 2, end - i - 2));
        std::string part;
        while (std::getline(parts, part, ';')) params.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
        if (params.empty()) params.push_back(0);
        for (size_t p = 0; p < params.size(); ++p) {
          int v = params[p];
          if (v == 0) fg = bg = -1, bold = false;
          else if (v == 1) bold = true;
          else if (v == 22) bold = false;
          else if (v >= 30 && v <= 37) fg = PcColour(v - 30);
          else if (v == 39) fg = -1;
          else if (v >= 40 && v <= 47) bg = PcColour(v - 40);
          else if (v == 49) bg = -1;
          else if (v >= 90 && v <= 97) fg = PcColour(v - 90) + 8;
          else if (v >= 100 && v <= 107) bg = PcColour(v - 100) + 8;
          else if ((v == 38 || v == 48) && p + 2 < params.size() && params[p + 1] == 5) {
            int n = params[p + 2];
            int colour = n < 16 ? PcColour(n) + (n >= 8 ? 8 : 0) : n;
            (v == 38 ? fg : bg) = colour;
            p += 2;
          }
        }
        i = end + 1;
        continue;
      }
      size_t length = 1;
      unsigned char lead = static_cast<unsigned char>(line[i]);
      if (lead >= 0xF0) length = 4;
      else if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      Cell cell;
      cell.ch = line.substr(i, length);
      cell.fg = bold && fg >= 0 && fg < 8 ? fg + 8 : fg;
      cell.bg = bg;
      row.push_back(cell);
      i += length;
    }
    row.resize(80);
    grid.push_back(row);
  }
  grid.resize(25, std::vector<Cell>(80));
  return grid;
}

std::string RowText(const Grid& grid, int row) {   // row 1 to 25
  std::string text;
  for (const Cell& cell : grid[row - 1]) text += cell.ch;
  return text;
}

std::string Text(const Grid& grid, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += grid[row - 1][c - 1].ch;
  return text;
}

const int Yellow = 14, Blue = 1, Red = 4, Cyan = 3, White = 15;

::testing::AssertionResult HasColours(const Grid& grid, int column, int row, int fg, int bg) {
  const Cell& cell = grid[row - 1][column - 1];
  if (cell.fg == fg && cell.bg == bg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cell " << column << "," << row << " has colours " << cell.fg << " on "
                                       << cell.bg << ", not " << fg << " on " << bg;
}

// A private tmux server that runs one program in an 80x25 (or other) pane.
class TmuxSession {
 public:
  TmuxSession() {
    static int count = 0;
    socket = "installer-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++count);
  }
  ~TmuxSession() { Shell(Tmux() + " kill-server >/dev/null 2>&1"); }

  bool Start(const std::string& directory, const std::string& command, int width = 80, int height = 25) {
    return Shell(Tmux() + " -f /dev/null new-session -d -s installer -x " + std::to_string(width) + " -y " +
               std::to_string(height) + " -c " + Quote(directory) + " " + Quote(command)) == 0;
  }

  std::string Capture() { return Output(Tmux() + " capture-pane -p -e -N -t installer 2>/dev/null"); }

  void Keys(const std::string& keys) { Shell(Tmux() + " send-keys -t installer " + keys); }
  void Literal(const std::string& text) { Shell(Tmux() + " send-keys -t installer -l -- " + Quote(text)); }

  // Cursor column and row, counted from 1.
  std::pair<int, int> Cursor() {
    std::string place = Output(Tmux() + " display-message -p -t installer '#{cursor_x} #{cursor_y}' 2>/dev/null");
    int x = -1, y = -1;
    std::istringstream(place) >> x >> y;
    return {x + 1, y + 1};
  }

  // Polls the screen until the condition holds; the last screen otherwise.
  // With a cursor place, the cursor must also stand there, read after the
  // screen: the terminal draws an update in pieces and moves the cursor
  // last, so a condition on the update's last cell together with the
  // cursor means the whole update has arrived, however slow the machine.
  ::testing::AssertionResult WaitFor(const std::function<bool(const Grid&)>& condition, const char* what,
                                     std::pair<int, int> cursor = {0, 0}) {
    std::string last;
    std::pair<int, int> lastCursor;
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::seconds(20);) {
      last = Capture();
      bool holds = condition(ParseScreen(last));
      if (holds && cursor.first > 0) holds = (lastCursor = Cursor()) == cursor;
      if (holds) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Grid grid = ParseScreen(last);
    std::string dump;
    for (int row = 1; row <= 25; ++row) dump += RowText(grid, row) + "\n";
    return ::testing::AssertionFailure() << "timed out waiting for " << what << " (cursor at " << lastCursor.first
                                         << "," << lastCursor.second << "); the screen:\n" << dump;
  }

 private:
  std::string socket;
  std::string Tmux() const { return "env LC_ALL=C.UTF-8 tmux -u -L " + socket; }
};

::testing::AssertionResult WaitForFile(const std::string& path) {
  for (auto start = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - start < std::chrono::seconds(60);) {
    if (Exists(path) && !ReadFile(path).empty()) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return ::testing::AssertionFailure() << "install did not end (" << path << ")";
}

class InstallerEndToEnd : public ::testing::Test {
 protected:
  std::string root, driveC, dist;
  TmuxSession tmux;

  void SetUp() override {
    if (Shell("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/installer-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    driveC = root + "/c";
    dist = root + "/dist";
    ASSERT_EQ(Shell("mkdir -p " + Quote(driveC) + " && cp -r " + Quote(DISTRIBUTION_DIR) + " " + Quote(dist)), 0);
  }
  void TearDown() override {
    if (!root.empty()) Shell("rm -rf " + Quote(root));
  }

  // Starts the distribution's own install, with its exit code and error
  // stream going to files.
  bool StartInstall(int width = 80, int height = 25) {
    std::string command = "env LC_ALL=C.UTF-8 DOSDRIVE_C=" + Quote(driveC) + " ./install 2>" +
                          Quote(root + "/stderr") + "; echo $? >" + Quote(root + "/rc");
    return tmux.Start(dist, command, width, height);
  }
  // The whole first screen, with the first field (Release 12 DOS) being
  // edited: its mark in the edit colours, the bottom frame drawn after it,
  // and the cursor on the mark.
  ::testing::AssertionResult WaitForForm() {
    return tmux.WaitFor(
        [](const Grid& g) { return g[15][3].bg == Cyan && g[23][79].ch == "┘" && g[23][0].ch == "└"; },
        "the form", {4, 16});
  }
  int ExitCode() {
    EXPECT_TRUE(WaitForFile(root + "/rc"));
    return std::atoi(ReadFile(root + "/rc").c_str());
  }
  std::string Stderr() { return ReadFile(root + "/stderr"); }
};

// A row inside the frame: the text from column 2, padded to column 79.
std::string Framed(const std::string& inner) {
  size_t characters = 0;
  for (char c : inner) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return "│" + inner + std::string(78 - characters, ' ') + "│";
}

TEST_F(InstallerEndToEnd, ScreenFormAndInstalledTree) {
  ASSERT_EQ(Shell("mkdir -p " + Quote(driveC + "/ACAD") + " " + Quote(driveC + "/acadr13")), 0);
  const std::string autoexec = "@ECHO OFF\r\nPATH C:\\DOS\r\nSET TEMP=C:\\TEMP\r\n";
  WriteFile(driveC + "/AUTOEXEC.BAT", autoexec);
  ASSERT_TRUE(StartInstall());

  // The screen as drawn, with the first field (Release 12 DOS) being edited.
  ASSERT_TRUE(WaitForForm());
  Grid screen = ParseScreen(tmux.Capture());
  std::string line;
  for (int i = 0; i < 78; ++i) line += "─";
  EXPECT_EQ(RowText(screen, 1), "┌" + line + "┐");
  EXPECT_EQ(RowText(screen, 24), "└" + line + "┘");
  EXPECT_EQ(RowText(screen, 2), Framed(" ▄█▀▀█▄ ██  ██ ██▀▀ ██    ██▀█▄ ▄█▀▀█▄          3.1 (March 7, 1996)"));
  EXPECT_EQ(RowText(screen, 5), Framed(" ██  ██ ██  ██ ██   ██    ██  █ ██▀▀██          The Quelda developers"));
  EXPECT_EQ(RowText(screen, 6), Framed(" ██ ▀██ ██  ██ ██   ██    ██ ▄█ ██  ██          www.quelda.example"));
  EXPECT_EQ(RowText(screen, 7), Framed("  ▀▀▀█▄  ▀▀▀▀  ▀▀▀▀ ▀▀▀▀▀ ▀▀▀▀  ▀▀  ▀▀"));
  EXPECT_EQ(RowText(screen, 9), Framed(" Before install, backup previous installation of Quelda (if any) and"));
  EXPECT_EQ(RowText(screen, 10), Framed(" delete all files from that installation - in particular QVR.H and"));
  EXPECT_EQ(RowText(screen, 11), Framed(" library files (QVR*.LIB)."));
  EXPECT_EQ(RowText(screen, 16), Framed(" [ ] Release 12 DOS home path:     C:\\ACAD"));
  EXPECT_EQ(RowText(screen, 17), Framed(" [ ] Release 12 Windows home path: C:\\ACADWIN"));
  EXPECT_EQ(RowText(screen, 18), Framed(" [X] Release 13 home path:         C:\\ACADR13"));
  EXPECT_EQ(RowText(screen, 19), Framed("         Common directory: (*) com    ( ) common"));
  EXPECT_EQ(RowText(screen, 20), Framed("     Quelda 3.0 home path:         C:\\QUELDA"));
  EXPECT_EQ(RowText(screen, 22),
            Framed(" [ ] Modify AUTOEXEC.BAT by including Quelda home path into PATH= statement."));
  EXPECT_EQ(RowText(screen, 25), std::string(80, ' '));
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      if (column != 4 || row != 16) {
        ASSERT_TRUE(HasColours(screen, column, row, Yellow, Blue));
      }
  EXPECT_TRUE(HasColours(screen, 4, 16, Red, Cyan));
  EXPECT_EQ(tmux.Cursor(), std::make_pair(4, 16));

  // Release 12 DOS on; its path field shows small letters in the edit colours.
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 4, 16, 1) == "X"; }, "the tick", {4, 16}));
  tmux.Keys("Tab");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 37, 16, 7) == "c:\\acad" && g[15][77].bg == Cyan; },
                           "the lower-case path", {44, 16}));
  screen = ParseScreen(tmux.Capture());
  EXPECT_TRUE(HasColours(screen, 37, 16, Red, Cyan));
  EXPECT_TRUE(HasColours(screen, 78, 16, Red, Cyan));
  EXPECT_TRUE(HasColours(screen, 79, 16, Yellow, Blue));
  EXPECT_TRUE(HasColours(screen, 4, 16, Yellow, Blue));
  EXPECT_EQ(tmux.Cursor(), std::make_pair(44, 16));

  // On past Release 12 Windows (off) to the Release 13 path; a wrong path
  // is refused with the message in white on red.
  tmux.Keys("Tab Tab Tab");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 37, 18, 10) == "c:\\acadr13"; }, "Release 13 path"));
  EXPECT_EQ(Text(ParseScreen(tmux.Capture()), 37, 16, 8), "C:\\ACAD ");
  tmux.Literal("x");
  tmux.Keys("Enter");
  const std::string r13Message = "AutoCAD Release 13 path does not exist - please specify correct path.";
  ASSERT_TRUE(tmux.WaitFor(
      [&](const Grid& g) { return RowText(g, 25).compare(0, r13Message.size(), r13Message) == 0 && g[24][79].bg == Red; },
      "the Release 13 message", {70, 25}));
  screen = ParseScreen(tmux.Capture());
  EXPECT_TRUE(HasColours(screen, 1, 25, White, Red));
  EXPECT_TRUE(HasColours(screen, 80, 25, White, Red));
  tmux.Keys("q");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return g[24][79].bg == Blue && RowText(g, 25) == std::string(80, ' '); },
                           "the message to go", {48, 18}));
  screen = ParseScreen(tmux.Capture());
  EXPECT_EQ(Text(screen, 37, 18, 12), "c:\\acadr13x ");   // still in the same field
  EXPECT_TRUE(HasColours(screen, 37, 18, Red, Cyan));

  // Mend the path, choose "common", extend the home path, tick AUTOEXEC.BAT.
  tmux.Keys("BSpace Tab Space Tab End");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 37, 20, 9) == "c:\\quelda"; }, "the home path"));
  EXPECT_EQ(Text(ParseScreen(tmux.Capture()), 29, 19, 13), "( ) com    (*");
  tmux.Literal("\\V31");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 37, 20, 14) == "c:\\quelda\\v31 "; }, "typed text"));
  tmux.Keys("Tab");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 37, 20, 14) == "C:\\QUELDA\\V31 " && g[19][36].bg == Blue; },
                           "the home path in capitals"));
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.WaitFor([](const Grid& g) { return Text(g, 4, 22, 1) == "X"; }, "the AUTOEXEC.BAT tick"));
  tmux.Keys("Enter");
  ASSERT_EQ(ExitCode(), 0) << Stderr();
  EXPECT_EQ(Stderr(), "");

  // Every file of the table, expanded to exactly its original.
  const std::string home = driveC + "/QUELDA/V31/";
  const std::pair<const char*, const char*> installed[] = {
      {"", "dos4gw.exe"},      {"", "qvr.exe"},           {"LIB/", "qvr.lib"},      {"LIB/", "qvrwados.obj"},
      {"LIB/", "winqvr.lib"},  {"LIB/", "qvrwawin.obj"},  {"LIB/", "qvr13.lib"},    {"LIB/", "qvr13w.lib"},
      {"LIB/", "qvrvcwin.obj"}, {"LIB/", "qvrvcarx.lib"}, {"LIB/", "qvrvcarx.obj"}, {"INC/", "qvr.h"},
      {"DEMO/", "demo.lsp"},   {"UTILS/", "decode.exe"},
  };
  for (const auto& file : installed) {
    std::string original = ReadFile(std::string(DISTRIBUTION_ORIGINALS) + "/" + file.second);
    ASSERT_FALSE(original.empty()) << file.second;
    EXPECT_EQ(ReadFile(home + file.first + file.second), original) << file.second;
  }
  EXPECT_EQ(ReadFile(home + "qvr.exe"), ReadFile(QVR_BINARY));
  EXPECT_EQ(access((home + "qvr.exe").c_str(), X_OK), 0);
  EXPECT_EQ(access((home + "UTILS/decode.exe").c_str(), X_OK), 0);
  EXPECT_EQ(ReadFile(dist + "/qvr.ex_").compare(0, 8, "SZDD\x88\xF0\x27\x33"), 0);
  EXPECT_NE(ReadFile(dist + "/qvr.ex_"), ReadFile(QVR_BINARY));
  EXPECT_EQ(ReadFile(home + "DOC/README.TXT"), ReadFile(dist + "/README.TXT"));
  EXPECT_EQ(ReadFile(home + "DOC/QUELDA.DOC"), ReadFile(dist + "/QUELDA.DOC"));
  EXPECT_NE(ReadFile(home + "DOC/README.TXT").find("\r\n"), std::string::npos);

  // The batch files of Release 12 DOS and Release 13 with COMMON.
  const std::string inc = "set QVRINC=C:\\QUELDA\\V31\\INC\r\nset QVRLIB=C:\\QUELDA\\V31\\LIB\r\n";
  EXPECT_EQ(ReadFile(home + "qvr12dos.bat"),
            "@echo off\r\necho Setting environment for Quelda: AutoCad Release 12, DOS.\r\n" + inc +
                "set ADSINC=C:\\ACAD\\ADS\r\nset ADSLIB=C:\\ACAD\\ADS\r\nset QUELDA=/12 /tdos /cwat\r\n");
  EXPECT_FALSE(Exists(home + "qvr12win.bat"));
  EXPECT_EQ(ReadFile(home + "qvr13dos.bat"),
            "@echo off\r\necho Setting environment for Quelda: AutoCad Release 13, DOS.\r\n" + inc +
                "set ADSINC=C:\\ACADR13\\COMMON\\ADS\r\nset ADSLIB=C:\\ACADR13\\DOS\\ADS\r\n"
                "set QUELDA=/13 /tdos /cwat\r\n");
  EXPECT_EQ(ReadFile(home + "qvr13win.bat"),
            "@echo off\r\necho Setting environment for Quelda: AutoCad Release 13, Windows.\r\n" + inc +
                "set ADSINC=C:\\ACADR13\\COMMON\\ADS\r\nset ADSLIB=C:\\ACADR13\\WIN\\ADS\r\n"
                "set QUELDA=/13 /twin /cvc\r\n");
  EXPECT_EQ(ReadFile(home + "qvr13arx.bat"),
            "@echo off\r\necho Setting environment for Quelda: AutoCad Release 13, ARX.\r\n" + inc +
                "set ADSINC=C:\\ACADR13\\COMMON\\ADS\r\nset ADSLIB=C:\\ACADR13\\COMMON\\ADS\r\n"
                "set ADSRXINC=C:\\ACADR13\\COMMON\\ADSRX\\INC\r\nset ADSRXLIB=C:\\ACADR13\\COMMON\\ADSRX\\LIB\r\n"
                "set QUELDA=/13 /arx /twin /cvc\r\n");

  EXPECT_EQ(ReadFile(driveC + "/autoexec.bat"), "@ECHO OFF\r\nPATH C:\\DOS;C:\\QUELDA\\V31\r\nSET TEMP=C:\\TEMP\r\n");
  EXPECT_EQ(ReadFile(driveC + "/autoexec.bak"), autoexec);
}

TEST_F(InstallerEndToEnd, EscCancelsWithoutTouchingAnything) {
  ASSERT_TRUE(StartInstall());
  ASSERT_TRUE(WaitForForm());
  tmux.Keys("Space Escape");
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(Output("ls -A " + Quote(driveC)), "");
}

TEST_F(InstallerEndToEnd, FailedExpandEndsWithItsMessage) {
  ASSERT_EQ(Shell("mkdir -p " + Quote(driveC + "/ACADR13") + " && rm " + Quote(dist + "/qvr.ex_")), 0);
  ASSERT_TRUE(StartInstall());
  ASSERT_TRUE(WaitForForm());
  tmux.Keys("Enter");
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(Stderr(), "install: Error (1) expanding file qvr.ex_ to C:\\QUELDA\\qvr.exe\n");
  EXPECT_TRUE(Exists(driveC + "/QUELDA/dos4gw.exe"));
}

// Outside a distribution directory install says what it needs before any
// screen, terminal or not.
TEST(Installer, OutsideADistributionDirectorySaysWhatItNeeds) {
  char pattern[] = "/tmp/qvr-install-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  const int status = Shell("cd " + Quote(root) + " && " + Quote(INSTALL_BINARY) + " </dev/null >" +
                           Quote(root + "/out") + " 2>" + Quote(root + "/err"));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(root + "/out"), "");
  const std::string err = ReadFile(root + "/err");
  EXPECT_EQ(err.rfind("install: this directory holds none of the files install expands", 0), 0u) << err;
  EXPECT_NE(err.find("distribution directory"), std::string::npos) << err;
  Shell("rm -rf " + Quote(root));
}

TEST_F(InstallerEndToEnd, SmallTerminalIsRefused) {
  ASSERT_TRUE(StartInstall(79, 25));
  EXPECT_EQ(ExitCode(), 1);
  EXPECT_EQ(Stderr(),
            "install: the terminal must have at least 80 columns and 25 rows; it has 79 columns and 25 rows\n");
}

}  // namespace

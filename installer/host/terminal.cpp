// The terminal as PC text screen and BIOS keyboard, through ncursesw.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include "host/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Code page 437: the glyphs of the control codes and of the upper half.
const unsigned short LowGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
const unsigned short HighGlyphs[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// PC colour numbers 0 to 7 as curses colours.
const short CursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Without a UTF-8 locale: the terminal's line-drawing set for what it has.
chtype NarrowGlyph(unsigned char ch) {
  switch (ch) {
    case 0xB3: return ACS_VLINE;
    case 0xC4: return ACS_HLINE;
    case 0xDA: return ACS_ULCORNER;
    case 0xBF: return ACS_URCORNER;
    case 0xC0: return ACS_LLCORNER;
    case 0xD9: return ACS_LRCORNER;
    case 0xDB: case 0xDC: case 0xDF: return ACS_BLOCK;
    default: return ch >= 32 && ch < 127 ? ch : '?';
  }
}

class CursesTerminal : public Screen, public KeySource {
 public:
  bool unicode = false;
  bool colour = false;
  bool brightColours = false;
  int cursorColumn = 1, cursorRow = 1;

  void PutChar(int column, int row, unsigned char ch, unsigned char attr) override {
    attr_t attrs = 0;
    short pair = 0;
    Style(attr, attrs, pair);
    if (unicode) {
      wchar_t text[2] = {Cp437ToUnicode(ch), 0};
      cchar_t cell;
      setcchar(&cell, text, attrs, pair, nullptr);
      mvadd_wch(row - 1, column - 1, &cell);
    } else {
      mvaddch(row - 1, column - 1, NarrowGlyph(ch) | attrs | COLOR_PAIR(pair));
    }
  }

  void Clear(unsigned char attr) override {
    attr_t attrs = 0;
    short pair = 0;
    Style(attr, attrs, pair);
    bkgdset(' ' | attrs | COLOR_PAIR(pair));
    erase();
  }

  void SetCursor(int column, int row) override {
    cursorColumn = column;
    cursorRow = row;
  }

  void SetCursorShape(CursorShape shape) override { curs_set(shape == CursorShape::Block ? 2 : 1); }

  void Flush() override {
    move(cursorRow - 1, cursorColumn - 1);
    refresh();
  }

  int ReadKey() override {
    for (;;) {
      wint_t key = 0;
      errno = 0;
      int kind = get_wch(&key);
      if (kind == ERR) {
        if (errno == EINTR) continue;
        return KeyEsc;   // no more input: leads the form to its end
      }
      int code = kind == KEY_CODE_YES ? FunctionKey(key) : CharacterKey(key);
      if (code > 0) return code;
    }
  }

 private:
  std::map<unsigned char, short> pairs;

  void Style(unsigned char attr, attr_t& attrs, short& pair) {
    int foreground = attr & 15, background = attr >> 4 & 7;
    attrs = 0;
    pair = 0;
    if (!colour) {
      if (background != Black && background != Blue) attrs |= A_REVERSE;
      if (foreground >= 8) attrs |= A_BOLD;
      return;
    }
    if (foreground >= 8 && !brightColours) attrs |= A_BOLD;
    auto known = pairs.find(attr);
    if (known != pairs.end()) {
      pair = known->second;
      return;
    }
    short next = static_cast<short>(pairs.size() + 1);
    if (next >= COLOR_PAIRS) return;
    short fg = CursesColour[foreground & 7];
    if (foreground >= 8 && brightColours) fg = static_cast<short>(fg + 8);
    init_pair(next, fg, CursesColour[background]);
    pairs[attr] = next;
    pair = next;
  }

  static int FunctionKey(wint_t key) {
    switch (key) {
      case KEY_UP: return KeyUp;
      case KEY_DOWN: return KeyDown;
      case KEY_LEFT: return KeyLeft;
      case KEY_RIGHT: return KeyRight;
      case KEY_HOME: case KEY_A1: return KeyHome;
      case KEY_END: case KEY_C1: return KeyEnd;
      case KEY_IC: return KeyIns;
      case KEY_DC: return KeyDel;
      case KEY_BTAB: return KeyShiftTab;
      case KEY_BACKSPACE: return KeyBackspace;
      case KEY_ENTER: return KeyEnter;
      default: return 0;   // resizes and keys the installer does not use
    }
  }

  static int CharacterKey(wint_t key) {
    if (key == '\r' || key == '\n') return KeyEnter;
    // Terminals send DEL (127) for the Backspace key.
    if (key == 127 || key == 8) return KeyBackspace;
    if (key > 0 && key < 128) return static_cast<int>(key);
    for (int i = 0; i < 128; ++i)
      if (HighGlyphs[i] == key) return 128 + i;
    return 0;
  }
};

CursesTerminal Terminal;
SCREEN* TerminalHandle = nullptr;

}  // namespace

wchar_t Cp437ToUnicode(unsigned char ch) {
  if (ch < 32) return LowGlyphs[ch];
  if (ch == 127) return 0x2302;
  if (ch < 128) return ch;
  return HighGlyphs[ch - 128];
}

bool TerminalOpen(std::string& problem) {
  if (!isatty(0) || !isatty(1)) {
    problem = "needs a terminal for its screen and keys";
    return false;
  }
  TerminalHandle = newterm(nullptr, stdout, stdin);
  if (!TerminalHandle) {
    const char* term = getenv("TERM");
    problem = std::string("cannot use this terminal (TERM=") + (term ? term : "") + ")";
    return false;
  }
  int rows = 0, columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (rows < ScreenRows || columns < ScreenColumns) {
    endwin();
    delscreen(TerminalHandle);
    TerminalHandle = nullptr;
    problem = "the terminal must have at least 80 columns and 25 rows; it has " +
              std::to_string(columns) + " columns and " + std::to_string(rows) + " rows";
    return false;
  }
  const char* codeset = nl_langinfo(CODESET);
  Terminal.unicode = codeset && strcmp(codeset, "UTF-8") == 0;
  Terminal.colour = has_colors();
  if (Terminal.colour) {
    start_color();
    Terminal.brightColours = COLORS >= 16;
  }
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  // Home and End as some terminals send them without a terminfo entry.
  const char* const homeKeys[] = {"\033[H", "\033OH", "\033[1~", "\033[7~"};
  const char* const endKeys[] = {"\033[F", "\033OF", "\033[4~", "\033[8~"};
  for (const char* keys : homeKeys)
    if (key_defined(keys) == 0) define_key(keys, KEY_HOME);
  for (const char* keys : endKeys)
    if (key_defined(keys) == 0) define_key(keys, KEY_END);
  return true;
}

Screen* TerminalScreen() { return &Terminal; }
KeySource* TerminalKeys() { return &Terminal; }

void TerminalClose() {
  if (!TerminalHandle) return;
  curs_set(1);
  endwin();
  delscreen(TerminalHandle);
  TerminalHandle = nullptr;
}

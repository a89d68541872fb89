// The PC text console as the installer sees it: an 80x25 screen of code
// page 437 bytes with colour attributes, a write position that advances as
// text is written, and a keyboard that delivers BIOS key codes. The screen
// and the keyboard are interfaces, so that the whole installer runs against
// a terminal (installer/host/) or against a fake in the tests.
#pragma once
#include <string>

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// Standard PC text colours; an attribute is foreground + 16 * background.
enum PcColour {
  Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
  LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
  LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15
};
constexpr unsigned char TextAttr(int foreground, int background) {
  return static_cast<unsigned char>((foreground & 15) | (background & 7) << 4);
}

enum class CursorShape { Underline, Block };

// Where the console draws. Columns and rows count from 1.
struct Screen {
  virtual ~Screen() = default;
  virtual void PutChar(int column, int row, unsigned char ch, unsigned char attr) = 0;
  virtual void Clear(unsigned char attr) = 0;
  virtual void SetCursor(int column, int row) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // Makes everything drawn so far visible.
  virtual void Flush() = 0;
};

// BIOS key codes: an ordinary key is its character code (1 to 255), an
// extended key is ExtendedKey plus its scan code, so that it arrives as one
// key. Shift-Tab is the extended code 15.
constexpr int ExtendedKey = 0x100;
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyEnter = 13;
constexpr int KeyEsc = 27;
constexpr int KeyShiftTab = ExtendedKey | 15;
constexpr int KeyHome = ExtendedKey | 71;
constexpr int KeyUp = ExtendedKey | 72;
constexpr int KeyLeft = ExtendedKey | 75;
constexpr int KeyRight = ExtendedKey | 77;
constexpr int KeyEnd = ExtendedKey | 79;
constexpr int KeyDown = ExtendedKey | 80;
constexpr int KeyIns = ExtendedKey | 82;
constexpr int KeyDel = ExtendedKey | 83;

// Where keys come from. A source that has no more keys (a terminal that is
// gone, a test script at its end) returns KeyEsc, which always leads the
// form to its end.
struct KeySource {
  virtual ~KeySource() = default;
  virtual int ReadKey() = 0;
};

// Connects the console to a screen and a keyboard and resets it: screen
// colours light gray on black, write position column 1, row 1.
void ConsoleAttach(Screen* screen, KeySource* keys);

// The console in the manner of a DOS CRT unit.
void SetAttr(unsigned char attr);
unsigned char CurrentAttr();
void GotoXY(int column, int row);
int WhereX();
int WhereY();
void ClrScr();   // whole screen in the current colours, position to 1,1
void ClrEol();   // from the position to the end of its row
// Writes bytes at the position; "\n" moves to column 1 of the next row, the
// screen scrolls up when the position passes the last row.
void WriteText(const std::string& text);
void WriteLine(const std::string& text);
void SetCursorShape(CursorShape shape);
// Shows the screen as drawn so far (the progress texts need it).
void ShowScreen();
// Shows the screen and waits for one key.
int ReadKey();
// The byte at a place of the screen, as last written (for tests and scrolling).
unsigned char ScreenCharAt(int column, int row);
unsigned char ScreenAttrAt(int column, int row);

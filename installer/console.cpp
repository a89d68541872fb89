// The text console: a shadow of the 80x25 cells (needed to scroll) and the
// write position, drawn through the attached Screen.
#include "console.h"

namespace {

struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = TextAttr(LightGray, Black);
};

struct Console {
  Screen* screen = nullptr;
  KeySource* keys = nullptr;
  unsigned char attr = TextAttr(LightGray, Black);
  int column = 1, row = 1;
  Cell cells[ScreenRows][ScreenColumns];
};

Console console;

void Put(int column, int row, unsigned char ch, unsigned char attr) {
  console.cells[row - 1][column - 1] = {ch, attr};
  if (console.screen) console.screen->PutChar(column, row, ch, attr);
}

// Moves every row up by one and clears the last row in the current colours.
void ScrollUp() {
  for (int row = 1; row < ScreenRows; ++row)
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& below = console.cells[row][column - 1];
      Put(column, row, below.ch, below.attr);
    }
  for (int column = 1; column <= ScreenColumns; ++column) Put(column, ScreenRows, ' ', console.attr);
}

void NewLine() {
  console.column = 1;
  if (console.row < ScreenRows) {
    ++console.row;
  } else {
    ScrollUp();
  }
}

}  // namespace

void ConsoleAttach(Screen* screen, KeySource* keys) {
  console = Console();
  console.screen = screen;
  console.keys = keys;
}

void SetAttr(unsigned char attr) { console.attr = attr; }
unsigned char CurrentAttr() { return console.attr; }

void GotoXY(int column, int row) {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  console.column = column;
  console.row = row;
}

int WhereX() { return console.column; }
int WhereY() { return console.row; }

void ClrScr() {
  for (auto& line : console.cells)
    for (Cell& cell : line) cell = {' ', console.attr};
  if (console.screen) console.screen->Clear(console.attr);
  console.column = 1;
  console.row = 1;
}

void ClrEol() {
  for (int column = console.column; column <= ScreenColumns; ++column)
    Put(column, console.row, ' ', console.attr);
}

void WriteText(const std::string& text) {
  for (char c : text) {
    if (c == '\n') {
      NewLine();
      continue;
    }
    // A text that reaches past the last column goes on in the next row.
    if (console.column > ScreenColumns) NewLine();
    Put(console.column, console.row, static_cast<unsigned char>(c), console.attr);
    ++console.column;
  }
}

void WriteLine(const std::string& text) { WriteText(text + "\n"); }

void SetCursorShape(CursorShape shape) {
  if (console.screen) console.screen->SetCursorShape(shape);
}

void ShowScreen() {
  if (!console.screen) return;
  int column = console.column > ScreenColumns ? ScreenColumns : console.column;
  console.screen->SetCursor(column, console.row);
  console.screen->Flush();
}

int ReadKey() {
  ShowScreen();
  return console.keys ? console.keys->ReadKey() : KeyEsc;
}

static bool OnScreen(int column, int row) {
  return column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
}

unsigned char ScreenCharAt(int column, int row) {
  return OnScreen(column, row) ? console.cells[row - 1][column - 1].ch : ' ';
}

unsigned char ScreenAttrAt(int column, int row) {
  return OnScreen(column, row) ? console.cells[row - 1][column - 1].attr : console.attr;
}

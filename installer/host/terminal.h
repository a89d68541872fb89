// The PC text screen and keyboard on a terminal, through ncursesw. Code page
// 437 bytes are shown as their Unicode equivalents (box drawing, blocks) in
// a UTF-8 locale, and as the terminal's line-drawing set elsewhere; PC text
// colours become curses colour pairs; keys arrive as BIOS codes.
#pragma once
#include <string>

#include "console.h"

// Takes over the terminal. Fails, with the reason in `problem` and the
// terminal as it was, when there is no usable terminal or it is smaller
// than 80x25.
bool TerminalOpen(std::string& problem);
Screen* TerminalScreen();
KeySource* TerminalKeys();
// Gives the terminal back.
void TerminalClose();

// The Unicode character that shows a code page 437 byte.
wchar_t Cp437ToUnicode(unsigned char ch);

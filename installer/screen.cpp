// The installer's one screen: frame, logo, maker's lines, caution and form.
#include "console.h"
#include "install.h"

namespace {

// The product name in block graphics: "#" a full block, "^" an upper half
// block, "_" a lower half block.
const char* const Logo[] = {
    "_#^^#_ ##  ## ##^^ ##    ##^#_ _#^^#_",
    "##  ## ##  ## ##   ##    ##  # ##  ##",
    "##  ## ##  ## ##__ ##    ##  # ##  ##",
    "##  ## ##  ## ##   ##    ##  # ##^^##",
    "## ^## ##  ## ##   ##    ## _# ##  ##",
    " ^^^#_  ^^^^  ^^^^ ^^^^^ ^^^^  ^^  ^^",
};

std::string LogoRow(const char* pattern) {
  std::string row;
  for (const char* p = pattern; *p; ++p) {
    switch (*p) {
      case '#': row += '\xDB'; break;
      case '^': row += '\xDF'; break;
      case '_': row += '\xDC'; break;
      default: row += ' '; break;
    }
  }
  return row;
}

void WriteAt(int column, int row, const std::string& text) {
  GotoXY(column, row);
  WriteText(text);
}

void DrawFrame() {
  std::string line(78, '\xC4');
  WriteAt(1, 1, "\xDA" + line + "\xBF");
  for (int row = 2; row <= 23; ++row) {
    WriteAt(1, row, "\xB3");
    WriteAt(80, row, "\xB3");
  }
  WriteAt(1, 24, "\xC0" + line + "\xD9");
}

const char* Mark(bool on) { return on ? "X" : " "; }

}  // namespace

void DrawInstallScreen(const InstallSettings& settings) {
  SetAttr(ScreenColours);
  ClrScr();
  DrawFrame();
  for (int i = 0; i < 6; ++i) WriteAt(3, 2 + i, LogoRow(Logo[i]));
  WriteAt(50, 2, "3.1 (March 7, 1996)");
  WriteAt(50, 5, "The Quelda developers");
  WriteAt(50, 6, "www.quelda.example");

  WriteAt(3, 9, "Before install, backup previous installation of Quelda (if any) and");
  WriteAt(3, 10, "delete all files from that installation - in particular QVR.H and  ");
  WriteAt(3, 11, "library files (QVR*.LIB).");

  WriteAt(3, 16, "[ ] Release 12 DOS home path:");
  WriteAt(3, 17, "[ ] Release 12 Windows home path:");
  WriteAt(3, 18, "[ ] Release 13 home path:");
  WriteAt(3, 19, "        Common directory: ( ) com    ( ) common");
  WriteAt(3, 20, "    Quelda 3.0 home path:");
  WriteAt(3, 22, "[ ] Modify AUTOEXEC.BAT by including Quelda home path into PATH= statement.");

  WriteAt(4, 16, Mark(settings.R12DosSelected));
  WriteAt(4, 17, Mark(settings.R12WinSelected));
  WriteAt(4, 18, Mark(settings.R13Selected));
  WriteAt(4, 22, Mark(settings.ModifyAutoexec));
  WriteAt(37, 16, settings.R12DosPath);
  WriteAt(37, 17, settings.R12WinPath);
  WriteAt(37, 18, settings.R13Path);
  WriteAt(30, 19, settings.SharedDirIsCom ? "*" : " ");
  WriteAt(41, 19, settings.SharedDirIsCom ? " " : "*");
  WriteAt(37, 20, settings.HomePath);
}

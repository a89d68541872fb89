// The form: its navigation and checks, the three field editors and the
// message line.
#include "console.h"
#include "host/dos.h"
#include "install.h"

namespace {

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Lower(std::string text) {
  for (char& c : text) c = LowerChar(c);
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = UpperChar(c);
  return text;
}

// The key ends a field: its FieldExit, or -1 for a key that does not.
int EndingExit(int key) {
  switch (key) {
    case KeyEnter: return static_cast<int>(FieldExit::Accept);
    case KeyEsc: return static_cast<int>(FieldExit::Cancel);
    case KeyUp: return static_cast<int>(FieldExit::Up);
    case KeyDown: return static_cast<int>(FieldExit::Down);
    case KeyTab: return static_cast<int>(FieldExit::Tab);
    case KeyShiftTab: return static_cast<int>(FieldExit::Other);
    default: return -1;
  }
}

void DrawCheckMark(bool value, int column, int row) {
  GotoXY(column, row);
  WriteText(value ? "X" : " ");
  GotoXY(column, row);
}

void DrawChoiceMarks(bool value, int firstColumn, int secondColumn, int row) {
  GotoXY(firstColumn, row);
  WriteText(value ? "*" : " ");
  GotoXY(secondColumn, row);
  WriteText(value ? " " : "*");
  GotoXY(firstColumn, row);
}

// Shared loop of the check box and the choice pair: Space toggles, Esc
// restores the value of entry, the ending keys end the field.
template <typename Draw>
FieldExit EditToggle(bool& value, Draw draw) {
  bool entry = value;
  SetAttr(EditColours);
  draw();
  for (;;) {
    int key = ReadKey();
    if (key == ' ') {
      value = !value;
      draw();
      continue;
    }
    int exit = EndingExit(key);
    if (exit < 0) continue;
    if (key == KeyEsc) value = entry;
    SetAttr(ScreenColours);
    draw();
    return static_cast<FieldExit>(exit);
  }
}

// Writes the field's text from place `from` on, clipped to the width, and
// `blanks` blanks after it.
void DrawFieldText(const std::string& text, size_t from, int column, int row, int width, int blanks) {
  GotoXY(column + static_cast<int>(from), row);
  std::string shown = from < text.size() ? text.substr(from) : std::string();
  shown += std::string(blanks, ' ');
  if (from + shown.size() > static_cast<size_t>(width)) shown.resize(width - from);
  WriteText(shown);
}

void DrawWholeField(const std::string& text, int column, int row, int width) {
  GotoXY(column, row);
  WriteText(std::string(width, ' '));
  DrawFieldText(text, 0, column, row, width, 0);
}

// The place just after the text, but never past the last place of the field.
size_t EndPlace(const std::string& text, int width) {
  size_t last = width > 0 ? static_cast<size_t>(width - 1) : 0;
  return text.size() < last ? text.size() : last;
}

bool Selected(const InstallSettings& s, int field) {
  switch (field) {
    case 0: return s.R12DosSelected;
    case 2: return s.R12WinSelected;
    case 4: return s.R13Selected;
    default: return true;
  }
}

FieldExit EditField(InstallSettings& s, int field) {
  switch (field) {
    case 0: return EditCheckBox(s.R12DosSelected, 4, 16);
    case 1: return EditPathField(s.R12DosPath, 37, 16, PathFieldWidth);
    case 2: return EditCheckBox(s.R12WinSelected, 4, 17);
    case 3: return EditPathField(s.R12WinPath, 37, 17, PathFieldWidth);
    case 4: return EditCheckBox(s.R13Selected, 4, 18);
    case 5: return EditPathField(s.R13Path, 37, 18, PathFieldWidth);
    case 6: return EditChoicePair(s.SharedDirIsCom, 30, 41, 19);
    case 7: return EditPathField(s.HomePath, 37, 20, PathFieldWidth);
    default: return EditCheckBox(s.ModifyAutoexec, 4, 22);
  }
}

// The first check that fails, or nullptr when all pass.
const char* FailedCheck(const InstallSettings& s) {
  if (s.R12DosSelected && !PathExists(s.R12DosPath))
    return "AutoCAD Release 12 DOS path does not exist - please specify correct path.";
  if (s.R12WinSelected && !PathExists(s.R12WinPath))
    return "AutoCAD Release 12 Windows path does not exist - please specify correct path.";
  if (s.R13Selected && !PathExists(s.R13Path))
    return "AutoCAD Release 13 path does not exist - please specify correct path.";
  if (!IsValidPathName(s.HomePath))
    return "Quelda home path name is invalid - please specify valid path name.";
  return nullptr;
}

}  // namespace

FieldExit EditCheckBox(bool& value, int column, int row) {
  return EditToggle(value, [&] { DrawCheckMark(value, column, row); });
}

FieldExit EditChoicePair(bool& value, int firstColumn, int secondColumn, int row) {
  return EditToggle(value, [&] { DrawChoiceMarks(value, firstColumn, secondColumn, row); });
}

FieldExit EditPathField(std::string& text, int column, int row, int width) {
  SetAttr(EditColours);
  std::string work = Lower(text);
  DrawWholeField(work, column, row, width);
  size_t pos = EndPlace(work, width);
  bool insert = true;
  bool changed = false;
  SetCursorShape(CursorShape::Underline);
  const size_t last = width > 0 ? static_cast<size_t>(width - 1) : 0;

  int exit = -1;
  while (exit < 0) {
    GotoXY(column + static_cast<int>(pos), row);
    int key = ReadKey();
    if (key >= 32 && key <= 127) {
      char c = static_cast<char>(key);
      if (insert && work.size() < static_cast<size_t>(width)) {
        work.insert(pos, 1, LowerChar(c));
        DrawFieldText(work, pos, column, row, width, 0);
      } else if (pos < work.size()) {
        work[pos] = c;
        DrawFieldText(work, pos, column, row, width, 0);
      } else if (work.size() < static_cast<size_t>(width)) {
        // Overwrite mode just after the text: the character is added.
        work += c;
        DrawFieldText(work, pos, column, row, width, 0);
      } else {
        continue;
      }
      changed = true;
      if (pos < last) ++pos;
      continue;
    }
    switch (key) {
      case KeyBackspace:
        if (pos > 0) {
          work.erase(--pos, 1);
          DrawFieldText(work, pos, column, row, width, 1);
          changed = true;
        }
        break;
      case KeyDel:
        if (pos < work.size()) {
          work.erase(pos, 1);
          DrawFieldText(work, pos, column, row, width, 1);
          changed = true;
        }
        break;
      case KeyLeft:
        if (pos > 0) --pos;
        break;
      case KeyRight:
        if (pos < work.size() && pos < last) ++pos;
        break;
      case KeyHome:
        pos = 0;
        break;
      case KeyEnd:
        pos = EndPlace(work, width);
        break;
      case KeyIns:
        insert = !insert;
        SetCursorShape(insert ? CursorShape::Underline : CursorShape::Block);
        break;
      case KeyEsc:
        if (!changed) {
          exit = static_cast<int>(FieldExit::Cancel);
          break;
        }
        work = Lower(text);
        DrawWholeField(work, column, row, width);
        pos = 0;
        changed = false;
        break;
      default:
        exit = EndingExit(key);
        break;
    }
  }
  FieldExit result = static_cast<FieldExit>(exit);
  if (result != FieldExit::Cancel && result != FieldExit::Other) text = Upper(work);
  SetAttr(ScreenColours);
  DrawWholeField(text, column, row, width);
  SetCursorShape(CursorShape::Underline);
  return result;
}

void ShowMessage(const std::string& text) {
  SetAttr(MessageColours);
  GotoXY(1, ScreenRows);
  ClrEol();
  WriteText(text);
  ReadKey();
  SetAttr(ScreenColours);
  GotoXY(1, ScreenRows);
  ClrEol();
}

bool PathExists(const std::string& name) { return DosExists(name); }

bool IsValidPathName(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (i > 0 && (c == '\\' || c == ':') && name[i - 1] == name[i]) return false;
    bool allowed = c == '!' || (c >= '#' && c <= ')') || c == ',' || c == '-' ||
                   (c >= '0' && c <= ':') || c == '@' || (c >= 'A' && c <= 'Z') || c == '\\' ||
                   (c >= '^' && c <= '{') || c == '}' || c == '~';
    if (!allowed) return false;
  }
  return true;
}

bool RunInstallForm(InstallSettings& settings) {
  int field = 0;
  for (;;) {
    FieldExit exit = EditField(settings, field);
    switch (exit) {
      case FieldExit::Up:
      case FieldExit::Other:
        if (field == 0)
          field = 8;
        else if ((field == 2 || field == 4 || field == 6) && !Selected(settings, field - 2))
          field -= 2;
        else
          field -= 1;
        break;
      case FieldExit::Down:
      case FieldExit::Tab:
        if (field == 8)
          field = 0;
        else if ((field == 0 || field == 2 || field == 4) && !Selected(settings, field))
          field += 2;
        else
          field += 1;
        break;
      case FieldExit::Cancel:
        return false;
      case FieldExit::Accept:
        if (const char* message = FailedCheck(settings)) {
          ShowMessage(message);
          break;
        }
        return true;
    }
  }
}

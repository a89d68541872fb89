// The installer's screen, form navigation, checks and field editors, driven
// through a fake screen and keyboard.
#include "support.h"

namespace {

using FormTest = InstallerTest;

TEST_F(FormTest, ScreenShowsFrameLogoTextsAndValues) {
  // Three settings differ from their defaults, so that fixed texts on the screen could not pass
  // for values.
  InstallSettings settings;
  settings.R12WinSelected = true;
  settings.SharedDirIsCom = false;
  settings.HomePath = "D:\\Q";
  DrawInstallScreen(settings);

  EXPECT_EQ(screen.Row(1), "\xDA" + std::string(78, '\xC4') + "\xBF");
  EXPECT_EQ(screen.Row(24), "\xC0" + std::string(78, '\xC4') + "\xD9");
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(screen.Text(1, row, 1), "\xB3") << row;
    EXPECT_EQ(screen.Text(80, row, 1), "\xB3") << row;
  }
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));

  // The logo: rows 2 to 7, 37 columns from column 3, of block characters only.
  for (int row = 2; row <= 7; ++row) {
    std::string logo = screen.Text(3, row, 37);
    for (char c : logo) EXPECT_TRUE(c == ' ' || c == '\xDB' || c == '\xDC' || c == '\xDF') << row;
    // Columns 40 to 49 must be blank: they separate the logo from the texts that begin at column
    // 50.
    EXPECT_EQ(screen.Text(40, row, 10), std::string(10, ' ')) << row;
  }
  // Just the two outer columns must be used, which proves the width of 37. The columns between may
  // be blank, as between two letters.
  for (int column = 3; column <= 39; ++column) {
    bool used = false;
    for (int row = 2; row <= 7; ++row) used |= screen.Text(column, row, 1) != " ";
    if (column == 3 || column == 39) {
      EXPECT_TRUE(used) << "logo column " << column;
    }
  }
  EXPECT_EQ(screen.Text(50, 2, 19), "3.1 (March 7, 1996)");
  EXPECT_EQ(screen.Text(50, 5, 21), "The Quelda developers");
  EXPECT_EQ(screen.Text(50, 6, 18), "www.quelda.example");

  // Labels from column 3, values from column 37.
  auto labelled = [](const std::string& label, const std::string& value) {
    return label + std::string(34 - label.size(), ' ') + value + " ";
  };
  // Reads as many columns as the text has, so blanks at the end of an expected text are checked
  // too and are not mere padding.
  auto expectText = [&](int column, int row, const std::string& text) {
    EXPECT_EQ(screen.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
  };
  expectText(3, 9, "Before install, backup previous installation of Quelda (if any) and ");
  expectText(3, 10, "delete all files from that installation - in particular QVR.H and   ");
  expectText(3, 11, "library files (QVR*.LIB). ");
  expectText(3, 16, labelled("[ ] Release 12 DOS home path:", "C:\\ACAD"));
  expectText(3, 17, labelled("[X] Release 12 Windows home path:", "C:\\ACADWIN"));
  expectText(3, 18, labelled("[X] Release 13 home path:", "C:\\ACADR13"));
  expectText(3, 19, "        Common directory: ( ) com    (*) common ");
  expectText(3, 20, labelled("    Quelda 3.0 home path:", "D:\\Q"));
  expectText(3, 22, "[ ] Modify AUTOEXEC.BAT by including Quelda home path into PATH= statement. ");

  // ASSERT stops at the first wrong cell; otherwise a wrong colour could be reported for 2000
  // cells.
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(screen.AttrAt(column, row), ScreenColours) << column << "," << row;
}

TEST_F(FormTest, ChoicePairMarksFollowTheValue) {
  InstallSettings settings;
  DrawInstallScreen(settings);
  // The 13 columns run from 29 to 41 and so end on the second mark, which must be blank while the
  // first, at column 30, has the star.
  EXPECT_EQ(screen.Text(29, 19, 13), "(*) com    ( ");
}

// The field that the cursor stands in when a key is read.
int FieldAtCursor(const FakeScreen& s) {
  switch (s.cursorRow) {
    case 16: return s.cursorColumn < 37 ? 0 : 1;
    case 17: return s.cursorColumn < 37 ? 2 : 3;
    case 18: return s.cursorColumn < 37 ? 4 : 5;
    case 19: return 6;
    case 20: return 7;
    case 22: return 8;
    default: return -1;
  }
}

// The field is noted before each key is read, so there is one entry more in fields than in keys:
// the last one is where the final key led.
struct NavigationCase {
  const char* name;
  bool r12Dos, r12Win, r13;
  std::vector<int> keys;
  std::vector<int> fields;   // the field at each key, the first included
};

TEST_F(FormTest, NavigationSkipsThePathsOfReleasesThatAreOff) {
  // With both Release 12 boxes off, fields 1 and 3 are skipped, and 8 leads round to 0. In
  // "switched on the way" the blank ticks box 0, so Down reaches path 1; after going back and
  // clearing the box, Down goes straight to 2. This shows that the skipping follows the current
  // value, not the one at the start.
  const NavigationCase cases[] = {
      {"defaults down", false, false, true, {KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown, KeyDown},
       {0, 2, 4, 5, 6, 7, 8, 0}},
      {"defaults up", false, false, true, {KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp},
       {0, 8, 7, 6, 5, 4, 2, 0}},
      {"all on tab", true, true, true, {KeyTab, KeyTab, KeyTab, KeyTab, KeyTab, KeyTab, KeyTab, KeyTab, KeyTab},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
      {"all on shift-tab", true, true, true,
       {KeyShiftTab, KeyShiftTab, KeyShiftTab, KeyShiftTab, KeyShiftTab, KeyShiftTab, KeyShiftTab, KeyShiftTab,
        KeyShiftTab},
       {0, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"all off", false, false, false, {KeyDown, KeyDown, KeyDown, KeyDown, KeyUp, KeyUp, KeyUp},
       {0, 2, 4, 6, 7, 6, 4, 2}},
      // A release switched on goes to its path at once; switched off, skips it.
      {"switched on the way", false, false, true, {' ', KeyDown, KeyUp, ' ', KeyDown},
       {0, 0, 1, 0, 0, 2}},
      {"r13 switched off", false, false, true, {KeyDown, KeyDown, ' ', KeyDown, KeyUp},
       {0, 2, 4, 4, 6, 4}},
  };
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.name);
    InstallSettings settings;
    settings.R12DosSelected = c.r12Dos;
    settings.R12WinSelected = c.r12Win;
    settings.R13Selected = c.r13;
    DrawInstallScreen(settings);
    keys.keys.assign(c.keys.begin(), c.keys.end());
    std::vector<int> visited;
    // Called before a key is handed out, so it sees the cursor where the previous key left it.
    keys.beforeKey = [&] { visited.push_back(FieldAtCursor(screen)); };
    EXPECT_FALSE(RunInstallForm(settings));   // the keys run out: Esc cancels
    // The first read after the listed keys still gives a wanted entry; entries from reads beyond
    // that are cut off.
    visited.resize(c.fields.size());
    EXPECT_EQ(visited, c.fields);
  }
}

// The first four flags and lists describe the selection and what exists on drive C; message is the
// one text that the first failed check must show.
struct CheckCase {
  const char* name;
  bool r12Dos, r12Win, r13;
  std::vector<std::string> dirsOnC;
  std::string homePath;
  const char* message;   // nullptr: the form is accepted
};

TEST_F(FormTest, AcceptRunsTheChecksInOrder) {
  const char* r12DosMissing = "AutoCAD Release 12 DOS path does not exist - please specify correct path.";
  const char* r12WinMissing = "AutoCAD Release 12 Windows path does not exist - please specify correct path.";
  const char* r13Missing = "AutoCAD Release 13 path does not exist - please specify correct path.";
  const char* homeInvalid = "Quelda home path name is invalid - please specify valid path name.";
  // The checks go Release 12 DOS, Release 12 Windows, Release 13, home path, and the first failure
  // decides. In "Release 12 DOS first" all paths are missing and the home path is invalid too, yet
  // just the DOS text appears. The directory "acadr13" shows that case does not matter, and
  // C:\NEW\HOME that the home directory need not exist.
  const CheckCase cases[] = {
      {"defaults, no Release 13", false, false, true, {}, "C:\\QUELDA", r13Missing},
      {"defaults, Release 13 present", false, false, true, {"acadr13"}, "C:\\QUELDA", nullptr},
      {"Release 12 DOS first", true, true, true, {}, "C:\\Q.Q", r12DosMissing},
      {"Release 12 Windows", true, true, true, {"ACAD"}, "C:\\QUELDA", r12WinMissing},
      {"unselected paths are not checked", false, false, false, {}, "C:\\QUELDA", nullptr},
      {"home with a period", false, false, true, {"ACADR13"}, "C:\\QUELDA.300", homeInvalid},
      {"home with a blank", false, false, true, {"ACADR13"}, "C:\\MY QUELDA", homeInvalid},
      {"empty home", false, false, true, {"ACADR13"}, "", nullptr},
      {"all present", true, true, true, {"ACAD", "ACADWIN", "ACADR13"}, "C:\\NEW\\HOME", nullptr},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Directories of the previous case would satisfy checks that are meant to fail.
    std::system(("rm -rf '" + driveC + "'/*").c_str());
    for (const std::string& dir : c.dirsOnC) MakeDirs(driveC + "/" + dir);
    InstallSettings settings;
    settings.R12DosSelected = c.r12Dos;
    settings.R12WinSelected = c.r12Win;
    settings.R13Selected = c.r13;
    settings.HomePath = c.homePath;
    DrawInstallScreen(settings);
    // Enter on the first field; a failed check shows its message until a
    // key (an extended one here), then editing goes on in the same field.
    keys.Add({KeyEnter, KeyDown});
    std::vector<std::string> row25;
    std::vector<int> fields;
    std::vector<unsigned char> row25Attr;
    // A rejected form gives three notes: before Enter, while the message waits, and after KeyDown
    // has dismissed it. Column 80 is taken for the colour because it shows that the message
    // colours reach the end of the row.
    keys.beforeKey = [&] {
      row25.push_back(screen.Row(25));
      row25Attr.push_back(screen.AttrAt(80, 25));
      fields.push_back(FieldAtCursor(screen));
    };
    bool accepted = RunInstallForm(settings);
    // An accepted form returns after Enter and leaves KeyDown in the queue, where the next case
    // would read it.
    keys.keys.clear();
    EXPECT_EQ(accepted, c.message == nullptr);
    // The notes at index 1 and 2 exist just for a rejected form, so the checks below must not run
    // for an accepted one.
    if (!c.message) continue;
    ASSERT_EQ(row25.size(), 3u);
    std::string shown = c.message;
    EXPECT_EQ(row25[1], shown + std::string(80 - shown.size(), ' '));
    EXPECT_EQ(row25Attr[1], MessageColours);
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(screen.AttrAt(column, 25), ScreenColours);
    EXPECT_EQ(row25[2], std::string(80, ' '));
    EXPECT_EQ(fields[2], 0);   // still the first field
  }
}

// Needs neither screen nor drives, so it uses no fixture. A single backslash at the end is valid
// but a double one is not; blanks, periods, control characters and bytes from 0x7F on are refused.
// The empty name is valid, which is why the form accepts an empty home path.
TEST(PathNameTest, IsValidPathNameTable) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"C:\\QUELDA", true},
      {"C:\\A\\B_C-D\\E~1\\{X}", true},
      {"C:\\!#$%&'()\\,@^`", true},
      {"c:\\lower", true},
      {"C:\\QUELDA\\", true},
      {"C:\\\\QUELDA", false},
      {"C::\\QUELDA", false},
      {"C:\\QUELDA.300", false},
      {"C:\\MY QUELDA", false},
      {"C:/QUELDA", false},
      {"C:\\A*", false},
      {"C:\\A?", false},
      {"C:\\A+B", false},
      {"C:\\A;B", false},
      {"C:\\A=B", false},
      {"C:\\<A>", false},
      {"C:\\[A]", false},
      {"C:\\A|B", false},
      {"C:\\\"A\"", false},
      {"C:\\A\x7F", false},
      {"C:\\\x82T\xE9", false},
      {"C:\\A\tB", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPathName(c.first), c.second) << c.first;
}

// shownAtEnd and value differ on purpose: the field is edited in small letters, and the text is
// turned into capitals when the field is left.
struct EditCase {
  const char* name;
  std::string initial;
  int width;
  std::vector<int> keys;       // the last key ends the field
  std::string shownAtEnd;      // the field's text just before the last key
  int cursorAtEnd;             // its place (0 = first) just before the last key
  std::string value;           // the text afterwards
  FieldExit exit;
};

// The cast keeps bytes from 0x80 on positive. Where char is signed they would otherwise become
// negative key codes.
std::vector<int> Keys(const std::string& typed, std::initializer_list<int> after) {
  std::vector<int> keys;
  for (char c : typed) keys.push_back(static_cast<unsigned char>(c));
  keys.insert(keys.end(), after);
  return keys;
}

// For keys that move the cursor before the typing starts: Keys({KeyHome}, "D:", {KeyTab}) gives
// KeyHome, 'D', ':', KeyTab.
std::vector<int> Keys(std::initializer_list<int> before, const std::string& typed, std::initializer_list<int> after) {
  std::vector<int> keys(before);
  std::vector<int> rest = Keys(typed, after);
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

TEST_F(FormTest, PathEditorKeys) {
  // An extended key without a meaning in the editor. It must not be taken for the character with
  // the code 59.
  const int F1 = ExtendedKey | 59;
  // Inserting shows the text in small letters again, while overwriting leaves the character as
  // typed. In a full field the cursor stays on the last place: with width 4, "AB" and "cde" become
  // "abcd", then e replaces d. Esc after a change restores the text and puts the cursor at place
  // 0, so a following z gives "zc:\quelda"; a second Esc cancels. Shift-Tab leaves the field and
  // drops the change.
  const EditCase cases[] = {
      {"shows small letters, ends in capitals", "C:\\QUELDA", 42, Keys("x", {KeyEnter}), "c:\\queldax", 10,
       "C:\\QUELDAX", FieldExit::Accept},
      {"insert at the first place", "C:\\QUELDA", 42, Keys({KeyHome}, "D:", {KeyTab}), "d:c:\\quelda", 2,
       "D:C:\\QUELDA", FieldExit::Tab},
      {"insert in the middle", "C:\\QUELDA", 42, Keys({KeyLeft, KeyLeft}, "X", {KeyDown}), "c:\\quelxda", 8,
       "C:\\QUELXDA", FieldExit::Down},
      {"overwrite keeps the character as typed", "C:\\QUELDA", 42, Keys({KeyHome, KeyIns}, "Dq", {KeyUp}),
       "Dq\\quelda", 2, "DQ\\QUELDA", FieldExit::Up},
      {"overwrite after the text adds", "C:\\AB", 42, Keys({KeyIns}, "C", {KeyEnter}), "c:\\abC", 6, "C:\\ABC",
       FieldExit::Accept},
      {"backspace", "C:\\QUELDA", 42, {KeyBackspace, KeyBackspace, KeyBackspace, KeyEnter}, "c:\\que", 6,
       "C:\\QUE", FieldExit::Accept},
      {"backspace at the first place", "C:\\Q", 42, {KeyHome, KeyBackspace, KeyEnter}, "c:\\q", 0, "C:\\Q",
       FieldExit::Accept},
      {"del", "C:\\QUELDA", 42, {KeyHome, KeyDel, KeyDel, KeyEnter}, "\\quelda", 0, "\\QUELDA", FieldExit::Accept},
      {"del after the text", "C:\\Q", 42, {KeyDel, KeyEnter}, "c:\\q", 4, "C:\\Q", FieldExit::Accept},
      {"left stops at the first place", "AB", 42, {KeyLeft, KeyLeft, KeyLeft, KeyEnter}, "ab", 0, "AB",
       FieldExit::Accept},
      {"right stops after the text", "AB", 42, {KeyHome, KeyRight, KeyRight, KeyRight, KeyEnter}, "ab", 2, "AB",
       FieldExit::Accept},
      {"end goes after the text", "ABC", 42, {KeyHome, KeyEnd, KeyEnter}, "abc", 3, "ABC", FieldExit::Accept},
      {"full field: the last place is replaced", "ABCDE", 5, Keys("xy", {KeyEnter}), "abcdy", 4, "ABCDY",
       FieldExit::Accept},
      {"typing up to the width", "AB", 4, Keys("cde", {KeyEnter}), "abce", 3, "ABCE", FieldExit::Accept},
      {"full field: end stays on the last place", "ABCDE", 5, {KeyHome, KeyEnd, KeyEnter}, "abcde", 4, "ABCDE",
       FieldExit::Accept},
      {"esc after a change restores and goes on", "C:\\QUELDA", 42, Keys("xyz", {KeyEsc, 'z', KeyEnter}),
       "zc:\\quelda", 1, "ZC:\\QUELDA", FieldExit::Accept},
      {"esc after esc ends", "C:\\Q", 42, Keys("x", {KeyEsc, KeyEsc}), "c:\\q", 0, "C:\\Q", FieldExit::Cancel},
      {"esc without change cancels", "C:\\Q", 42, {KeyEsc}, "c:\\q", 4, "C:\\Q", FieldExit::Cancel},
      {"shift-tab keeps the old value", "C:\\Q", 42, Keys("xx", {KeyShiftTab}), "c:\\qxx", 6, "C:\\Q",
       FieldExit::Other},
      {"other keys are ignored", "C:\\Q", 42, {F1, 1, 200, KeyEnter}, "c:\\q", 4, "C:\\Q", FieldExit::Accept},
      {"empty text", "", 42, Keys("a", {KeyEnter}), "a", 1, "A", FieldExit::Accept},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetAttr(ScreenColours);
    // The screen is shared by the cases, so text of a wider field before would be found behind
    // this one.
    ClrScr();
    keys.keys.assign(c.keys.begin(), c.keys.end());
    std::string shown;
    int cursor = -1;
    // Both values are overwritten at each key, so after the return they hold the state just before
    // the last one. Column 37 is place 0.
    keys.beforeKey = [&] {
      shown = screen.Text(37, 20, c.width);
      cursor = screen.cursorColumn - 37;
      EXPECT_EQ(screen.AttrAt(37, 20), EditColours);
      EXPECT_EQ(screen.AttrAt(37 + c.width - 1, 20), EditColours);
    };
    std::string text = c.initial;
    FieldExit exit = EditPathField(text, 37, 20, c.width);
    EXPECT_EQ(exit, c.exit);
    EXPECT_EQ(text, c.value);
    EXPECT_EQ(shown, c.shownAtEnd + std::string(c.width - c.shownAtEnd.size(), ' '));
    EXPECT_EQ(cursor, c.cursorAtEnd);
    // Shows that the editor ended on the case's own last key and not on a key supplied after the
    // list ran out.
    EXPECT_EQ(keys.extraReads, 0);
    // Afterwards the field shows the value in the screen colours.
    EXPECT_EQ(screen.Text(37, 20, c.width), c.value + std::string(c.width - c.value.size(), ' '));
    EXPECT_EQ(screen.AttrAt(37, 20), ScreenColours);
    EXPECT_EQ(screen.AttrAt(37 + c.width - 1, 20), ScreenColours);
    // The column after the field must stay blank, also when the text fills the whole width.
    EXPECT_EQ(screen.Text(37 + c.width, 20, 1), " ");
  }
}

TEST_F(FormTest, InsKeySwitchesTheCursorShape) {
  // Editing starts in insert mode with the underline, and each Ins changes the mode. Enter is read
  // while the block is shown, so the check after the call proves that the editor puts the
  // underline back.
  keys.Add({KeyIns, KeyIns, KeyIns, KeyEnter});
  std::vector<CursorShape> shapes;
  keys.beforeKey = [&] { shapes.push_back(screen.shape); };
  std::string text = "A";
  EditPathField(text, 37, 16, 42);
  EXPECT_EQ(shapes, (std::vector<CursorShape>{CursorShape::Underline, CursorShape::Block, CursorShape::Underline,
                                              CursorShape::Block}));
  EXPECT_EQ(screen.shape, CursorShape::Underline);
}

TEST_F(FormTest, CheckBoxAndChoicePair) {
  struct Case {
    const char* name;
    bool choice;
    bool initial;
    std::vector<int> keys;
    bool value;
    FieldExit exit;
  };
  // Unlike the path editor, Esc restores the value and leaves at once, even after a change, and
  // Shift-Tab keeps the changed value: true becomes false with the blank and stays so.
  const Case cases[] = {
      {"space toggles", false, false, {' ', KeyEnter}, true, FieldExit::Accept},
      {"twice", false, true, {' ', ' ', KeyTab}, true, FieldExit::Tab},
      {"esc restores", false, false, {' ', KeyEsc}, false, FieldExit::Cancel},
      {"other keys ignored", false, false, {'x', KeyLeft, KeyDel, KeyUp}, false, FieldExit::Up},
      {"shift-tab", false, true, {' ', KeyShiftTab}, false, FieldExit::Other},
      {"choice toggles", true, true, {' ', KeyDown}, false, FieldExit::Down},
      {"choice esc restores", true, true, {' ', KeyEsc}, true, FieldExit::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAttr(ScreenColours);
    ClrScr();
    keys.keys.assign(c.keys.begin(), c.keys.end());
    std::vector<std::string> marks;
    std::vector<unsigned char> attrs;
    keys.beforeKey = [&] {
      // The twelve columns from 30 to 41 take in both marks of the pair. The screen was cleared
      // and the labels are not drawn, so the columns between are blank.
      marks.push_back(c.choice ? screen.Text(30, 19, 12) : screen.Text(4, 16, 1));
      // For the pair, the colour is read at the second mark although the cursor stands on the
      // first: both marks must be highlighted together.
      attrs.push_back(screen.AttrAt(c.choice ? 41 : 4, c.choice ? 19 : 16));
      EXPECT_EQ(screen.cursorColumn, c.choice ? 30 : 4);
    };
    bool value = c.initial;
    FieldExit exit = c.choice ? EditChoicePair(value, 30, 41, 19) : EditCheckBox(value, 4, 16);
    EXPECT_EQ(exit, c.exit);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(attrs.front(), EditColours);
    if (c.choice) {
      // The two adjacent literals join to twelve characters, a star and eleven blanks, the same
      // length as the text read from the screen.
      EXPECT_EQ(marks.front(), c.initial ? "*          " " " : "           *");
      EXPECT_EQ(screen.Text(30, 19, 12), value ? "*           " : "           *");
      EXPECT_EQ(screen.AttrAt(30, 19), ScreenColours);
      EXPECT_EQ(screen.AttrAt(41, 19), ScreenColours);
    } else {
      EXPECT_EQ(marks.front(), c.initial ? "X" : " ");
      // The second note shows the mark after the first key, so it must be reversed just where that
      // key was a blank.
      if (c.keys.front() == ' ') {
        EXPECT_EQ(marks[1], c.initial ? " " : "X");
      }
      EXPECT_EQ(screen.Text(4, 16, 1), value ? "X" : " ");
      EXPECT_EQ(screen.AttrAt(4, 16), ScreenColours);
    }
  }
}

// The blank ticks the box and Esc takes that back before the form ends, so the settings are as
// before. No extra read means that one Esc was enough.
TEST_F(FormTest, EscInACheckBoxCancelsTheForm) {
  InstallSettings settings;
  DrawInstallScreen(settings);
  keys.Add({' ', KeyEsc});
  EXPECT_FALSE(RunInstallForm(settings));
  EXPECT_FALSE(settings.R12DosSelected);
  EXPECT_EQ(keys.extraReads, 0);
}

TEST_F(FormTest, FormKeepsCapitalsAndTheValuesTyped) {
  // Release 13 is selected by default, so Enter would be refused without this directory.
  MakeDirs(driveC + "/ACADR13");
  InstallSettings settings;
  DrawInstallScreen(settings);
  // To the home path (0 -> 2 -> 4 -> 5 -> 6 -> 7), replace it, tick AUTOEXEC.BAT, accept.
  keys.Add({KeyDown, KeyDown, KeyDown, KeyDown, ' ', KeyDown});
  // Six backspaces take "QUELDA" off and leave "C:\", to which the typed letters are added.
  for (int i = 0; i < 6; ++i) keys.Add({KeyBackspace});
  keys.Type("qdir");
  keys.Add({KeyTab, ' ', KeyEnter});
  ASSERT_TRUE(RunInstallForm(settings));
  EXPECT_EQ(settings.HomePath, "C:\\QDIR");
  EXPECT_FALSE(settings.SharedDirIsCom);
  EXPECT_TRUE(settings.ModifyAutoexec);
  // The eighth column must be blank: the old value was two characters longer, and its rest has to
  // be gone.
  EXPECT_EQ(screen.Text(37, 20, 8), "C:\\QDIR ");
  EXPECT_EQ(keys.extraReads, 0);
}

TEST_F(FormTest, ShowMessageWaitsForOneKey) {
  SetAttr(ScreenColours);
  ClrScr();
  // The second key must still be in the queue afterwards, which shows that the message took just
  // one.
  keys.Add({KeyUp, 'a'});
  std::string shown;
  keys.beforeKey = [&] { shown = screen.Row(25); };
  ShowMessage("Something is wrong.");
  EXPECT_EQ(shown, "Something is wrong." + std::string(61, ' '));
  EXPECT_EQ(keys.keys.size(), 1u);   // the extended key counted as one
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));
  EXPECT_EQ(screen.AttrAt(1, 25), ScreenColours);
}

}  // namespace

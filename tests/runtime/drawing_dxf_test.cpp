// Drawing files: what a DXF file becomes in the drawing (entity lists as
// entget shows them, selection, tables, handles), bad files refused with
// the file and line while the drawing stays as it was, what the reader
// tolerates, and saving that never destroys the file it replaces. Each
// test runs in a process of its own (ctest), so opening a file may
// replace the drawing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "lisp_test.h"

extern "C" {
#include "drawing/dxf.h"
void CommandBoundary(void);
}

namespace {
std::string Scratch() {
  static std::string dir;
  if (dir.empty()) {
    char name[] = "/tmp/dxf-test.XXXXXX";
    dir = mkdtemp(name);
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
  }
  return dir;
}

std::string Write(const std::string& name, const std::string& text) {
  std::string path = Scratch() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Groups as a file holds them: "code\nvalue\n" each.
std::string Dxf(std::initializer_list<std::pair<int, const char*>> groups) {
  std::string out;
  for (auto& g : groups) out += std::to_string(g.first) + "\n" + g.second + "\n";
  return out;
}

// A Release 12 drawing: two layers, a block, a line with xdata, a
// polyline with its vertices, an insert.
std::string Release12() {
  return Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$CLAYER"},
              {8, "WALLS"}, {9, "$LUPREC"}, {70, "2"}, {9, "$HANDSEED"}, {5, "40"}, {0, "ENDSEC"},
              {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
              {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"},
              {0, "LAYER"}, {2, "WALLS"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
              {0, "ENDTAB"}, {0, "TABLE"}, {2, "APPID"}, {70, "1"}, {0, "APPID"}, {2, "ACAD"},
              {70, "0"}, {0, "ENDTAB"}, {0, "ENDSEC"},
              {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "DOT"}, {70, "0"},
              {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "DOT"}, {0, "CIRCLE"}, {5, "20"}, {8, "0"},
              {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {40, "0.5"}, {0, "ENDBLK"}, {8, "0"},
              {0, "ENDSEC"},
              {0, "SECTION"}, {2, "ENTITIES"},
              {0, "LINE"}, {5, "2A"}, {8, "WALLS"}, {10, "1.5"}, {20, "2.0"}, {30, "0.0"},
              {11, "4.25"}, {21, "-1e2"}, {31, "0.0"}, {1001, "ACAD"}, {1000, "note"},
              {1040, "2.5"},
              {0, "POLYLINE"}, {5, "2B"}, {8, "0"}, {66, "1"}, {70, "1"}, {0, "VERTEX"}, {5, "2C"},
              {8, "0"}, {10, "0"}, {20, "0"}, {42, "1.0"}, {0, "VERTEX"}, {5, "2D"}, {8, "0"},
              {10, "3"}, {20, "0"}, {0, "SEQEND"}, {5, "2E"}, {8, "0"},
              {0, "INSERT"}, {5, "2F"}, {8, "WALLS"}, {2, "DOT"}, {10, "7"}, {20, "7"}, {30, "0"},
              {0, "ENDSEC"}, {0, "EOF"}});
}

void Open(const std::string& path) {
  StartRuntime();
  char message[1024] = "";
  ASSERT_EQ(DxfOpen(path.c_str(), 1, message, sizeof message), 0) << message;
}

const char* const kStrip =
    "(defun strip (l) (cond ((null l) nil) ((member (caar l) '(-1 5 330)) (strip (cdr l)))"
    " (t (cons (car l) (strip (cdr l))))))";
}  // namespace

TEST(DrawingFile, EntitiesTablesAndVariablesAsTheProgramSeesThem) {
  Open(Write("r12.dxf", Release12()));
  Value(kStrip);
  struct { const char* source; const char* result; } cases[] = {
      {"(strip (entget (entnext)))",
       "((0 . \"LINE\") (8 . \"WALLS\") (10 1.5 2.0 0.0) (11 4.25 -100.0 0.0))"},
      {"(cdr (assoc 5 (entget (entnext))))", "\"2A\""},
      {"(cdr (assoc -3 (entget (entnext) '(\"ACAD\"))))", "((\"ACAD\" (1000 . \"note\") (1040 . 2.5)))"},
      {"(sslength (ssget \"X\" '((8 . \"WALLS\"))))", "2"},
      {"(cdr (assoc 0 (entget (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0))))", "\"INSERT\""},
      {"(cdr (assoc 62 (tblsearch \"LAYER\" \"walls\")))", "1"},
      {"(cdr (assoc 0 (entget (cdr (assoc -2 (tblsearch \"BLOCK\" \"DOT\"))))))", "\"CIRCLE\""},
      {"(getvar \"CLAYER\")", "\"WALLS\""},
      {"(getvar \"LUPREC\")", "2"},
      {"(getvar \"DWGNAME\")", "\"r12.dxf\""},
      {"(getvar \"DBMOD\")", "0"},
      // The vertices follow their polyline; the SEQEND names it.
      {"(setq p (ssname (ssget \"X\" '((0 . \"POLYLINE\"))) 0)) (cdr (assoc 42 (entget (entnext p))))",
       "1.0"},
      {"(eq (cdr (assoc -2 (entget (entnext (entnext (entnext p)))))) p)", "T"},
      {"(cdr (assoc 0 (entget (handent \"2d\"))))", "\"VERTEX\""},
      // A new entity takes a handle past every handle of the file.
      {"(entmake '((0 . \"POINT\") (10 0.0 0.0 0.0))) (> (atoi (cdr (assoc 5 (entget (entlast))))) 0)", "T"},
      {"(getvar \"DBMOD\")", "1"},
  };
  ExpectEach(Value, cases);
}

TEST(DrawingFile, LaterVersionsKeepMarkersAndNameOwnersByEntityName) {
  // AC1015: subclass markers stay where they were; a 330 group that names
  // an object of the file becomes its entity name; a handle of no object
  // stays text.
  std::string text = Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"},
                          {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}, {0, "ENDSEC"},
                          {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"},
                          {330, "0"}, {100, "AcDbSymbolTable"}, {70, "1"}, {0, "BLOCK_RECORD"},
                          {5, "1F"}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
                          {100, "AcDbBlockTableRecord"}, {2, "*Model_Space"}, {0, "ENDTAB"},
                          {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LWPOLYLINE"},
                          {5, "30"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"},
                          {100, "AcDbPolyline"}, {90, "2"}, {70, "0"}, {10, "1"}, {20, "2"},
                          {10, "3"}, {20, "4"}, {0, "TEXT"}, {5, "31"}, {330, "FFF"},
                          {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"}, {10, "0"}, {20, "0"},
                          {30, "0"}, {40, "1"}, {1, "caf\xe9"}, {0, "ENDSEC"}, {0, "EOF"}});
  Open(Write("r2000.dxf", text));
  EXPECT_EQ(Value("(mapcar 'car (entget (entnext)))"), "(-1 0 5 330 100 8 100 90 70 10 10)");
  EXPECT_EQ(Value("(cdr (assoc 10 (entget (entnext))))"), "(1.0 2.0)");
  EXPECT_EQ(Value("(cdr (assoc 2 (entget (cdr (assoc 330 (entget (entnext)))))))"), "\"*Model_Space\"");
  EXPECT_EQ(Value("(cdr (assoc 330 (entget (entnext (entnext)))))"), "\"FFF\"");
  // A colour given by entmod goes under AcDbEntity, where the version keeps it.
  EXPECT_EQ(Value("(setq e (entget (entnext))) (entmod (append e '((62 . 5))))"
                  " (mapcar 'car (entget (entnext)))"),
            "(-1 0 5 330 100 8 62 100 90 70 10 10)");
  Value("(entmod (subst '(62 . 256) '(62 . 5) (entget (entnext))))");
  // The code page's text is UTF-8 in the drawing.
  EXPECT_EQ(Value("(cdr (assoc 1 (entget (entnext (entnext)))))"), "\"caf\xc3\xa9\"");
  // Saved unchanged, the file comes back group for group (the text in its
  // code page again).
  std::string out = Scratch() + "/r2000-out.dxf";
  char message[1024];
  ASSERT_EQ(DxfSave(out.c_str(), -1, nullptr, message, sizeof message), 0) << message;
  std::string back = Read(out);
  EXPECT_NE(back.find("caf\xe9\n"), std::string::npos);
  EXPECT_NE(back.find("330\n1F\n100\nAcDbEntity"), std::string::npos);
}

TEST(DrawingFile, BadFilesNameTheirLineAndLeaveTheDrawingAsItWas) {
  Open(Write("good.dxf", Release12()));
  std::string good = Value("(entget (entnext))");
  std::string full = Release12();
  struct { const char* name; std::string text; const char* says; } cases[] = {
      {"truncated.dxf", full.substr(0, full.find("INSERT")), "the file ends"},
      {"code.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + "abc\nLINE\n", ":5: group code is not a number"},
      {"kind.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {10, "one"}}), ":7: group code 10 needs a number"},
      {"hex.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {10, "0x10"}}), "needs a number"},
      {"int.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {70, "1.5"}}), "needs an integer"},
      {"endsec.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {0, "SECTION"}}), "no ENDSEC"},
      {"eof.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}}), "without EOF"},
      {"endtab.dxf", Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "ENDSEC"}}), "ENDTAB"},
      {"binary.dxf", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "not a drawing file"},
      {"empty.dxf", "", "without EOF"},
  };
  for (auto& c : cases) {
    std::string path = Write(c.name, c.text);
    char message[1024] = "";
    EXPECT_EQ(DxfOpen(path.c_str(), 1, message, sizeof message), -1) << c.name;
    EXPECT_NE(std::string(message).find(c.says), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(std::string(message).rfind(path, 0), 0u) << message;
  }
  EXPECT_EQ(Value("(entget (entnext))"), good);
  EXPECT_EQ(Value("(getvar \"DWGNAME\")"), "\"good.dxf\"");
}

TEST(DrawingFile, WhatTheDrawingProgramToleratesIsTolerated) {
  // Text after EOF is ignored; a handle met twice and a missing one get
  // new unique handles.
  std::string text = Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                          {0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}, {5, "A"}, {8, "0"},
                          {10, "1"}, {20, "1"}, {0, "POINT"}, {5, "a"}, {8, "0"}, {10, "2"}, {20, "2"},
                          {0, "POINT"}, {8, "0"}, {10, "3"}, {20, "3"}, {0, "ENDSEC"}, {0, "EOF"}}) +
                     "garbage after the end\n";
  Open(Write("tolerated.dxf", text));
  EXPECT_EQ(Value("(sslength (ssget \"X\"))"), "3");
  EXPECT_EQ(Value("(cdr (assoc 10 (entget (handent \"A\"))))"), "(1.0 1.0)");
  EXPECT_EQ(Value("(setq hs (mapcar '(lambda (e) (cdr (assoc 5 (entget e)))) "
                  "(list (ssname (ssget \"X\") 0) (ssname (ssget \"X\") 1) (ssname (ssget \"X\") 2))))"
                  " (and (/= (cadr hs) \"A\") (/= (cadr hs) (caddr hs)) (/= (caddr hs) \"A\"))"),
            "T");
}

// The entities erased and purged before a drawing is opened go with the
// old drawing: the file's handles are the file's, and the old handles find
// nothing of theirs.
TEST(DrawingFile, ErasedEntitiesOfTheOldDrawingStayBehind) {
  StartRuntime();
  Value("(repeat 80 (entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 9.75))) (entdel (entlast)))");
  CommandBoundary();
  Open(Write("after.dxf", Release12()));
  EXPECT_EQ(Value("(list (cdr (assoc 5 (entget (entnext)))) (ssget \"X\" '((40 . 9.75)))"
                  " (cdr (assoc 0 (entget (handent \"2A\")))) (handent \"30\"))"),
            "(\"2A\" nil \"LINE\" nil)");
}

TEST(DrawingFile, ANewDrawingSavesAsRelease12AndReadsBack) {
  StartRuntime();
  Value("(entmake '((0 . \"LAYER\") (2 . \"PARTS\") (70 . 0) (62 . 3) (6 . \"CONTINUOUS\")))");
  Value("(entmake '((0 . \"CIRCLE\") (8 . \"PARTS\") (10 1.0 2.0 0.0) (40 . 0.1)))");
  Value("(entmake '((0 . \"TEXT\") (10 0.0 0.0 0.0) (40 . 2.5) (1 . \"a\\nb\")))");
  std::string path = Scratch() + "/new.dxf";
  char message[1024];
  ASSERT_EQ(DxfSave(path.c_str(), -1, nullptr, message, sizeof message), 0) << message;
  std::string text = Read(path);
  EXPECT_EQ(text.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n", 0), 0u);
  EXPECT_NE(text.find(" 40\r\n0.1\r\n"), std::string::npos);  // the shortest text of 0.1
  EXPECT_NE(text.find("a^Jb"), std::string::npos);
  ASSERT_EQ(DxfOpen(path.c_str(), 1, message, sizeof message), 0) << message;
  EXPECT_EQ(Value("(cdr (assoc 40 (entget (ssname (ssget \"X\" '((8 . \"PARTS\"))) 0))))"), "0.1");
  EXPECT_EQ(Value("(cdr (assoc 62 (tblsearch \"LAYER\" \"PARTS\")))"), "3");
}

TEST(DrawingFile, AFailedSaveLeavesTheOldFileAndNoScratchFile) {
  Open(Write("keep.dxf", Release12()));
  for (int i = 0; i < 2000; ++i) Value("(entmake '((0 . \"POINT\") (10 1.0 2.0 3.0)))");
  std::string target = Write("target.dxf", "the old drawing\n");
  char message[1024];
  // Writing stops at 4 KB, as on a full disk.
  struct rlimit old, small = {4096, 4096};
  getrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_IGN);
  small.rlim_max = old.rlim_max;
  setrlimit(RLIMIT_FSIZE, &small);
  int status = DxfSave(target.c_str(), -1, nullptr, message, sizeof message);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(status, -1);
  EXPECT_NE(std::string(message).find("cannot be written"), std::string::npos) << message;
  EXPECT_EQ(Read(target), "the old drawing\n");
  std::string listing = Scratch();
  FILE* ls = popen(("ls -A " + listing + " | grep -c '^\\.target' || true").c_str(), "r");
  char count[16] = "";
  fgets(count, sizeof count, ls);
  pclose(ls);
  EXPECT_STREQ(count, "0\n");
  // Nor does a save replace what is not a regular file.
  EXPECT_EQ(DxfSave("/dev/null", -1, nullptr, message, sizeof message), -1);
  EXPECT_NE(std::string(message).find("not a regular file"), std::string::npos);
  EXPECT_EQ(DxfSave((Scratch() + "/no/such/dir/x.dxf").c_str(), -1, nullptr, message, sizeof message), -1);
}

TEST(DrawingFile, AnglesAreDegreesInTheFileAndRadiansInTheDrawing) {
  std::string text = Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ANGBASE"}, {50, "90.0"}, {0, "ENDSEC"},
                          {0, "SECTION"}, {2, "ENTITIES"}, {0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"},
                          {30, "0"}, {40, "1"}, {50, "90"}, {51, "126.8699999999999903"},
                          {0, "MTEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {1, "m"}, {50, "0.5"},
                          {0, "ENDSEC"}, {0, "EOF"}});
  Open(Write("angles.dxf", text));
  EXPECT_EQ(Value("(rtos (cdr (assoc 50 (entget (entnext)))) 2 6)"), "\"1.570796\"");
  EXPECT_EQ(Value("(rtos (getvar \"ANGBASE\") 2 6)"), "\"1.570796\"");
  EXPECT_EQ(Value("(cdr (assoc 50 (entget (entnext (entnext)))))"), "0.5");  // MTEXT's are radians
  std::string out = Scratch() + "/angles-out.dxf";
  char message[1024];
  ASSERT_EQ(DxfSave(out.c_str(), -1, nullptr, message, sizeof message), 0) << message;
  std::string back = Read(out);
  // The file's degrees come back exactly, even where fewer decimals would
  // give the same radians; a changed angle is written in degrees.
  EXPECT_NE(back.find(" 50\n90.0\n 51\n126.86999999999999\n"), std::string::npos) << back;
  EXPECT_NE(back.find(" 50\n0.5\n"), std::string::npos);
  Value("(setq e (entget (entnext))) (entmod (subst (cons 50 pi) (assoc 50 e) e))");
  ASSERT_EQ(DxfSave(out.c_str(), -1, nullptr, message, sizeof message), 0) << message;
  EXPECT_NE(Read(out).find(" 50\n180.0\n"), std::string::npos);
}

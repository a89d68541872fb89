// The picture of the drawing: every kind of entity appears where it
// stands, inserts expanded under their transforms, in the colours of the
// entity, its layer or its block; layers that are off or frozen leave no
// ink; bad data, self-inserting blocks and degenerate extents draw safely;
// the SVG is well formed; time grows linearly. Each drawing sits in a
// frame from 0,0 to 100,100, so that its picture is 1600 pixels square
// and a world point lands on a known pixel.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "lisp_test.h"
extern "C" {
#include "drawing/drawing.h"
#include "picture.h"
}

namespace {
// Pixels to a world unit: the frame is 100 units wide and fills the picture but for a margin on
// either side. It holds as long as nothing drawn reaches beyond the frame and widens the extents.
const double kScale = (PICTURE_WIDTH - 2.0 * PICTURE_MARGIN) / 100;

// Empties the drawing (entities deleted stay out of the picture) and puts
// the frame round it.
void NewDrawing() {
  // Called without an argument, entnext gives the first entity that is not deleted, so the loop
  // ends once the drawing is empty. This matters when several tests run in one process and share
  // the drawing.
  StartRuntime();
  Value("(while (setq e (entnext)) (entdel e))");
  // Four lines of colour 8 join the corners and fix the extents. They are ink like any other, so a
  // spot that should be empty must keep clear of the edges.
  Value("(foreach p '(((0 0) (100 0)) ((100 0) (100 100)) ((100 100) (0 100)) ((0 100) (0 0)))"
        " (entmake (list '(0 . \"LINE\") '(62 . 8) (cons 10 (car p)) (cons 11 (cadr p)))))");
}

// entmake of each list, which must be accepted; lists are AutoLISP text.
void Make(const std::vector<std::string>& lists) {
  // The texts go in one after the other, so a BLOCK with its contents and ENDBLK, or a POLYLINE
  // with its vertices and SEQEND, must stand in that order. A failed ASSERT leaves Make but not
  // the test that called it.
  for (const std::string& l : lists) ASSERT_NE(Value("(entmake '" + l + ")"), "nil") << l;
}

// Holds the picture read back from the PNG file. data points into the surface's own pixels and is
// valid as long as the surface lives. The destructor releases the surface, so pass a Picture by
// reference: a copy would release it a second time.
struct Picture {
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0, stride = 0;
  unsigned char* data = nullptr;
  std::string message;
  ~Picture() {
    if (surface) cairo_surface_destroy(surface);
  }
  // A place outside the picture counts as background, so sampling near an edge reads no foreign
  // memory. Rows are stride bytes apart and pixels four, and the mask drops the top byte to leave
  // 0xRRGGBB.
  unsigned At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0x1C2128;
    return *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x) & 0xFFFFFF;
  }
  // The largest difference of the three colour channels, from 0 to 255. Pure red against the
  // background 0x1C2128 differs by 227, 33 and 40, which gives 227.
  static int Difference(unsigned a, unsigned b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int(a >> s & 255) - int(b >> s & 255)));
    return d;
  }
  // The pixel near world x, y that stands out most from the background.
  unsigned Sample(double x, double y, int radius = 2) const {
    // World y grows upwards and pixel rows downwards, so y is taken from the bottom margin. World
    // 0,0 lands one margin in from the left and one up from the bottom.
    int px = int(std::lround(PICTURE_MARGIN + kScale * x)), py = int(std::lround(height - PICTURE_MARGIN - kScale * y));
    // The search starts from the background colour, which is also the answer where nothing is
    // drawn. The default radius of 2 looks at 25 pixels and so allows for rounding and for thin
    // lines blended over two rows.
    unsigned best = 0x1C2128;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (Difference(At(px + dx, py + dy), 0x1C2128) > Difference(best, 0x1C2128)) best = At(px + dx, py + dy);
    return best;
  }
  // The limit of 40 lets blended edges count as ink while a faint trace does not. At no more than
  // 16 pixels to a unit, the default radius reaches at least an eighth of a unit, so empty spots
  // are chosen well away from ink.
  bool Inked(double x, double y, int radius = 2) const { return Difference(Sample(x, y, radius), 0x1C2128) > 40; }
  // Any ink in the world rectangle.
  bool InkIn(double x0, double y0, double x1, double y1) const {
    // Radius 0 looks at single pixels, so that ink just outside the rectangle is not counted as
    // being in it.
    for (double y = y0; y <= y1; y += 0.1)
      for (double x = x0; x <= x1; x += 0.1)
        if (Inked(x, y, 0)) return true;
    return false;
  }
};

// Each test writes files of its own name: ctest runs them side by side.
std::string OwnFile(const char* extension) {
  // Needs a running test, because current_test_info gives null outside one. Two pictures of the
  // same test share the name, which works since each is loaded into memory before the next is
  // written.
  return std::string("picture_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + extension;
}

// Writes the drawing as PNG and loads it again, so the tests judge the file and not the drawing
// code's inner state. The ASSERT macros return without a value, hence the picture comes back
// through p. Pass a fresh Picture, since its surface pointer is overwritten without a release.
void Render(Picture& p) {
  std::string path = OwnFile(".png");
  char message[512];
  ASSERT_EQ(PictureWrite(path.c_str(), message, sizeof message), 0) << message;
  p.message = message;
  p.surface = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(p.surface), CAIRO_STATUS_SUCCESS);
  p.width = cairo_image_surface_get_width(p.surface);
  p.height = cairo_image_surface_get_height(p.surface);
  p.stride = cairo_image_surface_get_stride(p.surface);
  p.data = cairo_image_surface_get_data(p.surface);
}

// A spot with inked false matters as much as one with true: it shows that a shape was not drawn
// mirrored, filled or unclipped.
struct Spot {
  double x, y;
  bool inked;
  const char* what;
};

void ExpectSpots(const Picture& p, const std::vector<Spot>& spots) {
  for (const Spot& s : spots) EXPECT_EQ(p.Inked(s.x, s.y), s.inked) << s.what << " at " << s.x << "," << s.y;
}

// Each channel may be off by up to 59, which leaves room for blending but still tells the colours
// of the tests apart.
bool IsColour(unsigned rgb, unsigned want) { return Picture::Difference(rgb, want) < 60; }
}  // namespace

// One drawing holds all kinds of entity, each in a place of its own, so that a spot can be put
// down to one entity. Most shapes are tested both where ink must be and where a likely mistake
// would put it.
TEST(Picture, EachKindOfEntityIsDrawnWhereItStands) {
  NewDrawing();
  // A bulge of 1 is a half circle run counterclockwise from the first point to the second. Between
  // 60,10 and 70,10 it has radius 5 and passes below, through 65,5. The SOLID gives its last two
  // corners in crosswise order, as that entity does, and still fills the whole rectangle.
  Make({
      "((0 . \"LINE\") (10 10.0 10.0 0.0) (11 20.0 10.0 0.0))",
      "((0 . \"CIRCLE\") (10 30.0 10.0 0.0) (40 . 3.0))",
      "((0 . \"ARC\") (10 45.0 10.0 0.0) (40 . 3.0) (50 . 0.0) (51 . 3.14159265358979))",
      "((0 . \"POINT\") (10 55.0 10.0 0.0))",
      "((0 . \"LWPOLYLINE\") (90 . 2) (70 . 0) (10 60.0 10.0) (42 . 1.0) (10 70.0 10.0))",
      "((0 . \"LWPOLYLINE\") (90 . 2) (70 . 0) (43 . 2.0) (10 75.0 8.0) (10 90.0 8.0))",
      "((0 . \"LWPOLYLINE\") (90 . 3) (70 . 0) (43 . 2.0) (10 60.0 35.0) (10 70.0 35.0) (10 70.0 45.0))",
      "((0 . \"POLYLINE\") (66 . 1) (70 . 0))", "((0 . \"VERTEX\") (10 10.0 25.0 0.0) (40 . 2.0) (41 . 2.0))",
      "((0 . \"VERTEX\") (10 20.0 25.0 0.0))", "((0 . \"SEQEND\"))",
      "((0 . \"POLYLINE\") (66 . 1) (70 . 1))", "((0 . \"VERTEX\") (10 30.0 22.0 0.0))",
      "((0 . \"VERTEX\") (10 40.0 22.0 0.0))", "((0 . \"VERTEX\") (10 40.0 28.0 0.0))",
      "((0 . \"SEQEND\"))",
      "((0 . \"POLYLINE\") (66 . 1) (70 . 0))", "((0 . \"VERTEX\") (10 50.0 22.0 0.0) (42 . 1.0))",
      "((0 . \"VERTEX\") (10 60.0 22.0 0.0))", "((0 . \"SEQEND\"))",
      "((0 . \"SOLID\") (10 65.0 20.0 0.0) (11 70.0 20.0 0.0) (12 65.0 25.0 0.0) (13 70.0 25.0 0.0))",
      "((0 . \"3DFACE\") (10 75.0 20.0 0.0) (11 85.0 20.0 0.0) (12 85.0 28.0 0.0) (13 75.0 28.0 0.0)"
      " (70 . 4))",
      "((0 . \"TEXT\") (10 10.0 40.0 0.0) (40 . 5.0) (1 . \"HELLO\"))",
      "((0 . \"TEXT\") (10 0.0 0.0 0.0) (11 95.0 40.0 0.0) (72 . 2) (40 . 4.0) (1 . \"RIGHT\"))",
      "((0 . \"TEXT\") (10 10.0 50.0 0.0) (40 . 4.0) (50 . 1.5707963267949) (1 . \"UP\"))",
      "((0 . \"MTEXT\") (10 30.0 60.0 0.0) (40 . 3.0) (71 . 1) (1 . \"{\\\\fArial;TOP}\\\\PLINE\"))",
      "((0 . \"ELLIPSE\") (10 80.0 60.0 0.0) (11 6.0 0.0 0.0) (40 . 0.5) (41 . 0.0) (42 . 6.28318530717959))",
      "((0 . \"SPLINE\") (70 . 8) (71 . 3) (40 . 0.0) (40 . 0.0) (40 . 0.0) (40 . 0.0) (40 . 1.0)"
      " (40 . 1.0) (40 . 1.0) (40 . 1.0) (10 10.0 70.0 0.0) (10 10.0 80.0 0.0) (10 20.0 80.0 0.0)"
      " (10 20.0 70.0 0.0))",
      "((0 . \"HATCH\") (10 0.0 0.0 0.0) (210 0.0 0.0 1.0) (2 . \"SOLID\") (70 . 1) (71 . 0) (91 . 1)"
      " (92 . 2) (72 . 0) (73 . 1) (93 . 4) (10 30.0 70.0) (10 40.0 70.0) (10 40.0 80.0) (10 30.0 80.0)"
      " (97 . 0) (75 . 0) (76 . 1) (98 . 0))",
      "((0 . \"HATCH\") (10 0.0 0.0 0.0) (2 . \"ANSI31\") (70 . 0) (71 . 0) (91 . 1) (92 . 1) (93 . 4)"
      " (72 . 1) (10 50.0 70.0) (11 60.0 70.0) (72 . 1) (10 60.0 70.0) (11 60.0 80.0)"
      " (72 . 2) (10 55.0 80.0) (40 . 5.0) (50 . 0.0) (51 . 3.14159265358979) (73 . 1)"
      " (72 . 1) (10 50.0 80.0) (11 50.0 70.0) (97 . 0) (75 . 0) (76 . 1) (52 . 0.0) (41 . 1.0)"
      " (77 . 0) (78 . 0) (98 . 0))",
      "((0 . \"CIRCLE\") (10 -50.0 90.0 0.0) (40 . 2.0) (210 0.0 0.0 -1.0))",
  });
  Picture p;
  Render(p);
  EXPECT_EQ(p.width, PICTURE_WIDTH);
  // Equal width and height show that no entity went beyond the frame. The circle given at x -50 is
  // a test of this: drawn there unmirrored, it would widen the extents and flatten the picture.
  EXPECT_EQ(p.height, PICTURE_WIDTH);
  EXPECT_EQ(p.message, "");
  // The places follow from the data. The wide line at y 8 with width 2 covers 7 to 9. At the
  // corner 70,35 the mitre ends at 71,34, so 70.8,34.2 is inked and 71.5,33.5 is not. The spline's
  // middle is at y (70 + 3*80 + 3*80 + 70) / 8 = 77.5. Bit 4 of the 3DFACE hides its third edge,
  // at y 28. Extrusion 0,0,-1 mirrors x, which brings the circle's centre to 50,90.
  ExpectSpots(p, {
      {15, 10, true, "line"}, {15, 12, false, "beside the line"},
      {33, 10, true, "circle"}, {30, 13, true, "circle"}, {30, 10, false, "circle's centre"},
      {45, 13, true, "arc"}, {45, 7, false, "arc's other half"},
      {55, 10, true, "point"},
      {65, 5, true, "bulge"}, {65, 15, false, "bulge's other side"},
      {82, 8.8, true, "constant width"}, {82, 7.2, true, "constant width"}, {82, 10.5, false, "beyond the width"},
      {70.8, 34.2, true, "mitred corner of wide segments"}, {71.5, 33.5, false, "beyond the mitre"},
      {15, 25.8, true, "vertex width"}, {35, 25, true, "closing segment"}, {55, 17, true, "vertex bulge"},
      {55, 27, false, "vertex bulge's other side"},
      {67.5, 22.5, true, "solid's inside"},
      {80, 20, true, "3dface's edge"}, {80, 28, false, "3dface's hidden edge"},
      {86, 60, true, "ellipse"}, {80, 63, true, "ellipse"}, {80, 60, false, "ellipse's centre"},
      {15, 77.5, true, "spline"}, {15, 80, false, "spline's control polygon"},
      {35, 75, true, "solid hatch"}, {55, 70, true, "hatch outline"}, {55, 85, true, "hatch arc edge"},
      {55, 75, false, "inside a pattern hatch"},
      {52, 90, true, "circle with extrusion 0,0,-1"},
  });
  // Letter shapes depend on the font, so text is tested by areas: some ink where it should stand
  // and none where wrong alignment or rotation would put it.
  EXPECT_TRUE(p.InkIn(10, 40, 25, 45)) << "text";
  EXPECT_TRUE(p.InkIn(80, 40, 94.5, 44)) << "right-aligned text";
  EXPECT_FALSE(p.InkIn(95.5, 39, 99, 45)) << "right of right-aligned text";
  EXPECT_TRUE(p.InkIn(6, 51, 9.8, 60)) << "rotated text";
  EXPECT_FALSE(p.InkIn(11, 50.5, 20, 54)) << "where unrotated text would be";
  // The MTEXT hangs from its top left point at 30,60 with height 3, so its first line fills y 57
  // to 60. The next line lies 5 lower, five thirds of the height, at 52 to 55.
  EXPECT_TRUE(p.InkIn(30, 57.2, 38, 59.8)) << "mtext's first line";
  EXPECT_TRUE(p.InkIn(30, 52.2, 38, 54.8)) << "mtext's second line";
}

// Blocks are defined first and then inserted, since an INSERT refers to its block by name. The
// attribute value stands at 70,80, well away from the insert at 40,80, so that it cannot be
// mistaken for the definition in the block.
TEST(Picture, InsertsAreExpandedScaledRotatedAndNested) {
  NewDrawing();
  Make({
      "((0 . \"BLOCK\") (2 . \"PIC_INNER\") (70 . 0) (10 0.0 0.0 0.0))",
      "((0 . \"LINE\") (8 . \"0\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))", "((0 . \"ENDBLK\"))",
      "((0 . \"BLOCK\") (2 . \"PIC_OUTER\") (70 . 0) (10 0.0 0.0 0.0))",
      "((0 . \"INSERT\") (2 . \"PIC_INNER\") (10 1.0 0.0 0.0) (41 . 2.0) (42 . 2.0))", "((0 . \"ENDBLK\"))",
      // (60,50) + rotated a quarter turn, three times: the inner line from (60,53) to (60,59)
      "((0 . \"INSERT\") (2 . \"PIC_OUTER\") (10 60.0 50.0 0.0) (41 . 3.0) (42 . 3.0) (50 . 1.5707963267949))",
      "((0 . \"BLOCK\") (2 . \"PIC_BASE\") (70 . 0) (10 5.0 5.0 0.0))",
      "((0 . \"LINE\") (10 5.0 5.0 0.0) (11 7.0 5.0 0.0))", "((0 . \"ENDBLK\"))",
      "((0 . \"INSERT\") (2 . \"PIC_BASE\") (10 20.0 20.0 0.0))",
      // three columns 10 apart, two rows 5 apart
      "((0 . \"INSERT\") (2 . \"PIC_BASE\") (10 20.0 40.0 0.0) (70 . 3) (71 . 2) (44 . 10.0) (45 . 5.0))",
      "((0 . \"BLOCK\") (2 . \"PIC_ATT\") (70 . 2) (10 0.0 0.0 0.0))",
      "((0 . \"ATTDEF\") (10 0.0 0.0 0.0) (40 . 4.0) (1 . \"\") (3 . \"Value?\") (2 . \"TAG\") (70 . 0))",
      "((0 . \"ENDBLK\"))",
      "((0 . \"INSERT\") (66 . 1) (2 . \"PIC_ATT\") (10 40.0 80.0 0.0))",
      "((0 . \"ATTRIB\") (10 70.0 80.0 0.0) (40 . 4.0) (1 . \"VAL\") (2 . \"TAG\") (70 . 0))",
      "((0 . \"SEQEND\"))",
      "((0 . \"BLOCK\") (2 . \"*D\") (70 . 1) (10 0.0 0.0 0.0))",
      "((0 . \"LINE\") (10 80.0 10.0 0.0) (11 90.0 10.0 0.0))",
  });
  // The block was begun as *D, and ENDBLK returns the name it was really given, which begins with
  // *U. Value prints the string with its quotes, so the name can go straight into the DIMENSION's
  // list.
  std::string name = Value("(entmake '((0 . \"ENDBLK\")))");
  ASSERT_EQ(name.substr(0, 3), "\"*U");
  Make({"((0 . \"DIMENSION\") (2 . " + name + ") (10 80.0 10.0 0.0) (70 . 0))"});
  Picture p;
  Render(p);
  // The base point 5,5 is subtracted before the insert is placed, so the line runs from 20,20 to
  // 22,20. Without that it would start at 25,25, which the spot 26,25 rules out. The array has
  // columns at x 20, 30 and 40 and rows at y 40 and 45, so 51,40 and 21,50 lie where a fourth
  // column and a third row would be.
  ExpectSpots(p, {
      {60, 56, true, "nested insert"}, {66, 50, false, "nested insert without its rotation"},
      {21, 20, true, "insert from its block's base point"}, {26, 25, false, "insert without the base point"},
      {21, 40, true, "array (0,0)"}, {41, 40, true, "array (0,2)"}, {31, 45, true, "array (1,1)"},
      {51, 40, false, "beyond the array's columns"}, {21, 50, false, "beyond the array's rows"},
      {85, 10, true, "dimension's block"},
  });
  EXPECT_TRUE(p.InkIn(70, 80, 78, 83.8)) << "attribute";
  EXPECT_FALSE(p.InkIn(40, 79, 52, 85)) << "the block's attribute definition";
}

// Inside the block, the line with colour 0 takes the insert's own colour, 5 or blue. The line
// without a colour lies on layer 0 and takes that of the insert's layer, green. The true colour
// 8421631 is 0x8080FF.
TEST(Picture, ColoursComeFromTheEntityItsLayerOrItsInsert) {
  NewDrawing();
  Make({
      "((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (2 . \"PIC_GREEN\") (70 . 0) (62 . 3) (6 . \"CONTINUOUS\"))",
      "((0 . \"LINE\") (8 . \"PIC_GREEN\") (10 10.0 9.967 0.0) (11 30.0 9.967 0.0))",
      "((0 . \"LINE\") (8 . \"PIC_GREEN\") (62 . 1) (10 10.0 19.967 0.0) (11 30.0 19.967 0.0))",
      "((0 . \"BLOCK\") (2 . \"PIC_BB\") (70 . 0) (10 0.0 0.0 0.0))",
      "((0 . \"LINE\") (8 . \"0\") (62 . 0) (10 0.0 0.0 0.0) (11 20.0 0.0 0.0))",
      "((0 . \"LINE\") (8 . \"0\") (10 0.0 5.0 0.0) (11 20.0 5.0 0.0))", "((0 . \"ENDBLK\"))",
      "((0 . \"INSERT\") (8 . \"PIC_GREEN\") (62 . 5) (2 . \"PIC_BB\") (10 10.0 29.967 0.0))",
      "((0 . \"LINE\") (62 . 7) (10 10.0 49.967 0.0) (11 30.0 49.967 0.0))",
      "((0 . \"LINE\") (62 . 30) (10 10.0 59.967 0.0) (11 30.0 59.967 0.0))",
      "((0 . \"LINE\") (420 . 8421631) (10 10.0 69.967 0.0) (11 30.0 69.967 0.0))",
  });
  // The lines lie on the centres of pixel rows, so that one pixel shows
  // the colour unblended.
  Picture p;
  Render(p);
  struct {
    double y;
    unsigned rgb;
    const char* what;
  } const cases[] = {
      {10, 0x00FF00, "by layer"},        {20, 0xFF0000, "the entity's own"},
      {30, 0x0000FF, "by block"},        {35, 0x00FF00, "by layer in a block: the insert's layer"},
      {50, 0xFFFFFF, "7 on the dark background"}, {60, 0xFF7F00, "an index of the hue circle"},
      {70, 0x8080FF, "true colour"},
  };
  for (const auto& c : cases) {
    // x 20 is the middle of each line. Radius 1 covers nine pixels, and Sample picks the one
    // furthest from the background, which is the unblended row.
    unsigned got = p.Sample(20, c.y, 1);
    EXPECT_TRUE(IsColour(got, c.rgb)) << c.what << ": " << std::hex << got;
  }
}

// A negative colour turns a layer off, and bit 1 of group 70 freezes it. The two differ for
// inserts: on a layer that is off, contents with a shown layer of their own still appear, while a
// frozen layer hides the whole insert.
TEST(Picture, LayersThatAreOffOrFrozenLeaveNoInk) {
  NewDrawing();
  Make({
      "((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (2 . \"PIC_OFF\") (70 . 0) (62 . -1) (6 . \"CONTINUOUS\"))",
      "((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (2 . \"PIC_FROZEN\") (70 . 1) (62 . 2) (6 . \"CONTINUOUS\"))",
      "((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (2 . \"PIC_SHOWN\") (70 . 0) (62 . 4) (6 . \"CONTINUOUS\"))",
      "((0 . \"LINE\") (8 . \"PIC_OFF\") (10 10.0 10.0 0.0) (11 30.0 10.0 0.0))",
      "((0 . \"LINE\") (8 . \"PIC_FROZEN\") (10 10.0 20.0 0.0) (11 30.0 20.0 0.0))",
      "((0 . \"BLOCK\") (2 . \"PIC_MIXED\") (70 . 0) (10 0.0 0.0 0.0))",
      "((0 . \"LINE\") (8 . \"0\") (10 0.0 0.0 0.0) (11 20.0 0.0 0.0))",
      "((0 . \"LINE\") (8 . \"PIC_SHOWN\") (10 0.0 5.0 0.0) (11 20.0 5.0 0.0))", "((0 . \"ENDBLK\"))",
      "((0 . \"INSERT\") (8 . \"PIC_OFF\") (2 . \"PIC_MIXED\") (10 10.0 30.0 0.0))",
      "((0 . \"INSERT\") (8 . \"PIC_FROZEN\") (2 . \"PIC_MIXED\") (10 10.0 50.0 0.0))",
      "((0 . \"INSERT\") (8 . \"PIC_SHOWN\") (2 . \"PIC_MIXED\") (10 10.0 70.0 0.0))",
  });
  Picture p;
  Render(p);
  ExpectSpots(p, {
      {20, 10, false, "layer off"}, {20, 20, false, "layer frozen"},
      {20, 30, false, "layer 0 in an insert on a layer that is off"},
      {20, 35, true, "a layer of its own in an insert on a layer that is off"},
      {20, 50, false, "insert on a frozen layer"}, {20, 55, false, "insert on a frozen layer"},
      {20, 70, true, "layer 0 in an insert on a layer shown"}, {20, 75, true, "insert on a layer shown"},
  });
}

TEST(Picture, SvgIsWellFormed) {
  NewDrawing();
  // The characters <, & and > have a meaning of their own in XML and would break the file if they
  // were written as they are.
  Make({"((0 . \"TEXT\") (10 10.0 40.0 0.0) (40 . 5.0) (1 . \"%%c50 %%p0.1 <&>\"))",
        "((0 . \"CIRCLE\") (10 50.0 50.0 0.0) (40 . 10.0))"});
  char message[512];
  // The capital letters show that the extension is recognised without regard to case.
  std::string path = OwnFile(".SVG");
  ASSERT_EQ(PictureWrite(path.c_str(), message, sizeof message), 0) << message;
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // The closing quote is left out, so that a unit may follow the number.
  EXPECT_NE(text.find("width=\"1600"), std::string::npos);
  // xmllint is an optional tool: where it is not installed, the checks above are all that is done.
  if (std::system("command -v xmllint >/dev/null") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
  }
}

// Entities made without entmake's checks: any group may be missing or
// hold anything.
namespace {
// A group is a pair of code and value. With a point as the value, Cons yields the flat list (10 x
// y z) that AutoLISP uses.
SymExp Group(int code, SymExp value) { return Cons(MakeNumber(code), value); }
SymExp Pt(double x, double y) { return Cons(MakeReal(x), Cons(MakeReal(y), Cons(MakeReal(0), nullptr))); }
// Cons adds at the front, so the groups are taken from last to first to keep their order. This
// matters for entities such as HATCH, whose groups have meaning by position. No groups at all give
// an empty list.
void Raw(std::vector<SymExp> groups) {
  SymExp list = nullptr;
  for (auto g = groups.rbegin(); g != groups.rend(); ++g) list = Cons(*g, list);
  NewObject(OBJ_ENTITY, list);
}
}  // namespace

// The entities carry NaN, infinity, huge numbers, wrong types, missing groups and false counts.
// The picture must still succeed, keep the extents of the frame and show the sound line made last.
TEST(Picture, BadDataIsDrawnSafely) {
  NewDrawing();
  const double nan = std::nan(""), inf = INFINITY;
  auto line = [](SymExp a, SymExp b) { Raw({Group(0, MakeString("LINE")), Group(10, a), Group(11, b)}); };
  line(Pt(nan, 5), Pt(10, 10));
  line(Pt(inf, -inf), Pt(1e308, -1e308));
  line(Pt(50, 50), Pt(1e200, 50));		// far beyond: left out of the extents
  line(Pt(50, 60), MakeString("no point"));	// a value of the wrong kind
  Raw({Group(0, MakeString("LINE"))});
  // The radius is finite, so a test for NaN or infinity alone would let it through.
  Raw({Group(0, MakeString("CIRCLE")), Group(10, Pt(50, 50)), Group(40, MakeReal(1e300))});
  Raw({Group(0, MakeString("CIRCLE")), Group(10, Pt(50, 50)), Group(40, MakeReal(nan))});
  Raw({Group(0, MakeString("ARC")), Group(10, Pt(50, 50)), Group(40, MakeReal(5)), Group(50, MakeReal(inf))});
  // The byte \xff occurs in no valid UTF-8, \xc3 lacks the byte that must follow it, and \U+ is
  // followed by letters that are not hex digits.
  Raw({Group(0, MakeString("TEXT")), Group(10, Pt(20, 20)), Group(40, MakeReal(3)),
       Group(1, MakeString("\xff\xfe bad \xc3 utf-8 \\U+zz"))});
  Raw({Group(0, MakeString("TEXT")), Group(10, Pt(20, 30)), Group(40, MakeReal(1e200)), Group(1, MakeString("huge"))});
  // A width factor of 0 meets an obliquing angle of a quarter turn, whose tangent is close to
  // infinite.
  Raw({Group(0, MakeString("TEXT")), Group(10, Pt(20, 30)), Group(40, MakeReal(1)), Group(41, MakeReal(0)),
       Group(51, MakeReal(1.5707963267949)), Group(1, MakeString("flat"))});
  // The width leaves no room for a single word, so wrapping must still move forward. The text ends
  // in a lone backslash and leaves its brace open.
  Raw({Group(0, MakeString("MTEXT")), Group(10, Pt(20, 40)), Group(40, MakeReal(2)), Group(41, MakeReal(1e-300)),
       Group(1, MakeString("\\S1^2;{\\H; \\Pwords and more words \\"))});
  // A bulge comes before any vertex, a vertex is a string, and two equal points are joined by a
  // huge bulge, so the arc has no chord to be built on.
  Raw({Group(0, MakeString("LWPOLYLINE")), Group(42, MakeReal(1)), Group(10, MakeString("x")),
       Group(10, Pt(1, 1)), Group(42, MakeReal(1e300)), Group(10, Pt(1, 1)), Group(43, MakeReal(nan))});
  // The entity announces a thousand million loops but ends within the first, so the groups present
  // must limit the reading and not the count.
  Raw({Group(0, MakeString("HATCH")), Group(70, MakeNumber(1)), Group(91, MakeNumber(1000000000)),
       Group(92, MakeNumber(2)), Group(10, Pt(1, 1)), Group(72, MakeNumber(4)), Group(10, Pt(3, 3))});
  // A spline edge of degree 99 has one knot, a NaN, and one point, and the second loop announced
  // is absent.
  Raw({Group(0, MakeString("HATCH")), Group(91, MakeNumber(2)), Group(92, MakeNumber(1)),
       Group(72, MakeNumber(4)), Group(94, MakeNumber(99)), Group(40, MakeReal(nan)), Group(10, Pt(1, 1))});
  // The knots run backwards, and there are too few of them and of control points for degree 3.
  Raw({Group(0, MakeString("SPLINE")), Group(71, MakeNumber(3)), Group(40, MakeReal(1)), Group(40, MakeReal(0)),
       Group(10, Pt(1, 1))});
  Raw({Group(0, MakeString("INSERT")), Group(2, MakeString("NO_SUCH_BLOCK")), Group(10, Pt(1, 1))});
  // An array of 32767 by 32767 would be over a thousand million copies, here of an insert that
  // names no block.
  Raw({Group(0, MakeString("INSERT")), Group(10, Pt(1, 1)), Group(70, MakeNumber(32767)), Group(71, MakeNumber(32767))});
  Raw({Group(0, MakeString("ELLIPSE")), Group(10, Pt(1, 1)), Group(11, Pt(0, 0)), Group(210, Pt(0, 0))});
  // A mesh said to have 1000 by 1000 vertices, with none following.
  Raw({Group(0, MakeString("POLYLINE")), Group(70, MakeNumber(16)), Group(71, MakeNumber(1000)),
       Group(72, MakeNumber(1000))});
  Raw({Group(0, MakeString("DIMENSION")), Group(2, MakeReal(1))});
  Raw({Group(0, MakeString("SOLID")), Group(10, Pt(1, 1))});
  Raw({Group(0, MakeNumber(7))});
  Raw({});
  // A block that inserts itself: its second definition names the first.
  Make({"((0 . \"BLOCK\") (2 . \"PIC_SELF\") (70 . 0) (10 0.0 0.0 0.0))",
        "((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))", "((0 . \"ENDBLK\"))",
        "((0 . \"BLOCK\") (2 . \"PIC_SELF\") (70 . 0) (10 0.0 0.0 0.0))",
        "((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))",
        "((0 . \"INSERT\") (2 . \"PIC_SELF\") (10 1.0 1.0 0.0) (41 . 0.5) (42 . 0.5))", "((0 . \"ENDBLK\"))",
        "((0 . \"INSERT\") (2 . \"PIC_SELF\") (10 70.0 70.0 0.0) (41 . 10.0) (42 . 10.0))",
        "((0 . \"LINE\") (10 10.0 90.0 0.0) (11 30.0 90.0 0.0))"});
  Picture p;
  Render(p);
  EXPECT_EQ(p.width, PICTURE_WIDTH);
  EXPECT_EQ(p.height, PICTURE_WIDTH);  // nothing beyond the frame counted in the extents
  // The self insert does not make the picture fail: the drawing stops at a certain depth and the
  // message says so.
  EXPECT_NE(p.message.find("nested deeper"), std::string::npos) << p.message;
  // The outer insert at 70,70 with scale 10 draws its line to 80,70. Each further level is half as
  // large and moves 10, 5, 2.5 and so on, which stays below 90,90 and so within the frame.
  ExpectSpots(p, {{20, 90, true, "a sound line among the bad"}, {75, 70, true, "the self insert's first level"},
                  {50, 55, false, "nothing drawn from a line with a bad end"}});
  char message[512];  // and the same through the SVG surface
  EXPECT_EQ(PictureWrite("picture_bad.svg", message, sizeof message), 0) << message;
}

// The drawing is emptied without the frame of NewDrawing, since the frame would give the extents a
// size. What is tested here is the scale when width, height or both are zero.
TEST(Picture, ExtentsOfAPointOrOfNothing) {
  StartRuntime();
  Value("(while (setq e (entnext)) (entdel e))");
  {
    Picture p;
    Render(p);
    // With no entity there are no extents to take a shape from, so the height is a fixed one.
    EXPECT_EQ(p.height, PICTURE_EMPTY_HEIGHT);
    EXPECT_FALSE(p.Inked(50, 50, 8));
  }
  Make({"((0 . \"POINT\") (10 5.0 5.0 0.0))"});
  Picture p;
  Render(p);
  EXPECT_EQ(p.width, PICTURE_WIDTH);
  // A single point has extents of no size. It must land in the middle of the picture, which the
  // exact centre pixel shows.
  EXPECT_EQ(Picture::Difference(p.At(PICTURE_WIDTH / 2, p.height / 2), 0x1C2128) > 40, true);
  // Extents narrower than the precision of where they lie.
  Value("(while (setq e (entnext)) (entdel e))");
  // Near 1e5 neighbouring doubles are about 1.5e-11 apart, so the second x rounds to the very next
  // number. The width is thus not zero, yet too small to scale by without losing the position.
  Raw({Group(0, MakeString("LINE")), Group(10, Pt(1e5, 1e5)), Group(11, Pt(1e5 + 1e-11, 1e5))});
  Picture r;
  Render(r);
  EXPECT_TRUE(Picture::Difference(r.At(PICTURE_WIDTH / 2, r.height / 2), 0x1C2128) > 40);
  Value("(while (setq e (entnext)) (entdel e))");
  Make({"((0 . \"LINE\") (10 0.0 5.0 0.0) (11 100.0 5.0 0.0))"});  // no height at all
  Picture q;
  Render(q);
  // A level line has no height, but the picture must keep some room between its margins.
  EXPECT_GT(q.height, 2 * PICTURE_MARGIN);
  EXPECT_TRUE(Picture::Difference(q.At(PICTURE_WIDTH / 2, q.height / 2), 0x1C2128) > 40);
}

// Each failure returns -1 and puts the file name at the start of the message, followed by the
// reason.
TEST(Picture, FailuresNameTheFileAndLeaveItAsItWas) {
  NewDrawing();
  char message[512];
  EXPECT_EQ(PictureWrite("picture_test.bmp", message, sizeof message), -1);
  EXPECT_EQ(std::string(message), "picture_test.bmp: not a picture file name (.svg or .png)");
  EXPECT_EQ(PictureWrite("no/such/dir/p.png", message, sizeof message), -1);
  EXPECT_EQ(std::string(message), "no/such/dir/p.png: No such file or directory");
  // A directory in the picture's place stays, and no temporary file is left.
  std::system("rm -rf picture_dir.png picture_dir.png.* && mkdir picture_dir.png");
  // The name is taken by a directory, so the finished picture cannot be put in its place.
  EXPECT_EQ(PictureWrite("picture_dir.png", message, sizeof message), -1);
  EXPECT_NE(std::string(message).find("picture_dir.png: "), std::string::npos) << message;
  // The command succeeds if the directory is still there and ls finds no name that begins with
  // picture_dir.png and a dot.
  EXPECT_EQ(std::system("test -d picture_dir.png && ! ls picture_dir.png.* 2>/dev/null"), 0);
}

TEST(Picture, InsertsThatMultiplyEndWithinTheBudget) {
  NewDrawing();
  // Ten inserts of the level below on each of six levels: a million lines.
  Make({"((0 . \"BLOCK\") (2 . \"PIC_L0\") (70 . 0) (10 0.0 0.0 0.0))",
        "((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))", "((0 . \"ENDBLK\"))"});
  // Each level holds ten inserts of the one below at a tenth of its size, set at y 0 to 9. A level
  // therefore stays under 10 units high, and scaled by 8 from 10,10 the whole ends below y 90,
  // inside the frame.
  for (int level = 1; level <= 6; ++level) {
    Make({"((0 . \"BLOCK\") (2 . \"PIC_L" + std::to_string(level) + "\") (70 . 0) (10 0.0 0.0 0.0))"});
    for (int i = 0; i < 10; ++i)
      Make({"((0 . \"INSERT\") (2 . \"PIC_L" + std::to_string(level - 1) + "\") (10 0.0 " + std::to_string(i) +
            ".0 0.0) (41 . 0.1) (42 . 0.1))"});
    Make({"((0 . \"ENDBLK\"))"});
  }
  Make({"((0 . \"INSERT\") (2 . \"PIC_L6\") (10 10.0 10.0 0.0) (41 . 8.0) (42 . 8.0))"});
  long saved = PictureBudget;
  // The budget is a global shared with the other tests. It is put back before the checks, and also
  // after a failed Render, as an ASSERT there returns to this function. A tenth of the million
  // lines fits into it.
  PictureBudget = 100000;
  Picture p;
  Render(p);
  PictureBudget = saved;
  EXPECT_NE(p.message.find("drawn in part"), std::string::npos) << p.message;
  // The very first line starts at the insert's own point, so ink there shows that the work done
  // before the budget ran out is kept.
  EXPECT_TRUE(p.Inked(10, 10, 3)) << "the first lines drawn";
}

TEST(Picture, TimeGrowsLinearlyWithTheDrawing) {
  NewDrawing();
  // Adds n lines to those already there and returns the time to write the picture. The making of
  // the lines is not timed. Both factors share no divisor with 1000, so the starting points spread
  // over the frame and repeat after 1000 lines.
  auto seconds = [](int n) {
    for (int i = 0; i < n; ++i) {
      double x = (i * 37 % 1000) / 10.0, y = (i * 91 % 1000) / 10.0;
      Raw({Group(0, MakeString("LINE")), Group(8, MakeString("0")), Group(10, Pt(x, y)), Group(11, Pt(x + 1, y))});
    }
    double best = 1e9;
    // The shortest of three runs is taken, since other work on the machine can only lengthen a
    // run.
    for (int run = 0; run < 3; ++run) {
      auto t0 = std::chrono::steady_clock::now();
      char message[512];
      EXPECT_EQ(PictureWrite("picture_time.png", message, sizeof message), 0);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
  };
  // The two calls run in this order, and the second adds to the drawing of the first, which is why
  // it measures 100,000 lines.
  double one = seconds(50000), two = seconds(50000);  // 50,000 lines, then 100,000
  // Twice the lines should take about twice the time, and quadratic growth would take four times.
  // The limit of 3 lies between the two and leaves room for noise.
  EXPECT_LT(two / one, 3.0) << one << " s for 50,000 lines, " << two << " s for 100,000";
  std::printf("%.3f s for 50,000 lines, %.3f s for 100,000\n", one, two);
}

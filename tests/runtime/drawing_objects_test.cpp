// The object layer on the drawing: VLA-objects for the application, the
// document, its collections and every drawing object; properties read
// from and written to the groups; methods; vlax-for; variants and
// safearrays; the vlax-curve- functions; ldata. The drawing lives as long
// as the process, so each test makes its entities on layers of its own.
#include <gtest/gtest.h>

#include <string>

#include "lisp_test.h"

namespace {
// One row of a test table. ExpectEach takes an evaluator and a table: with Value the row expects a
// printed result, with Transcript the text of an error. The same type serves both.
struct Case {
  // May hold several expressions. The earlier ones prepare or change something, and the value of
  // the last one alone is compared.
  const char* source;
  // Compared as printed text, so strings keep their quotes, symbols are in upper case and reals
  // are rounded: 4 times pi is expected as 12.5664. An error row needs its closing newline.
  const char* result;
};

// One setq binds its pairs from left to right, so doc can use acad and ms can use doc. Tests that
// need these globals evaluate this first and so do not rely on another test having run.
const char* const kSetup =
    "(setq acad (vlax-get-acad-object) doc (vla-get-activedocument acad)"
    " ms (vla-get-modelspace doc))";
}  // namespace

// Rows build on each other through the Lisp globals sa and s2, so their order matters: sa is
// filled with 1 to 4, then its element 2 becomes 9.0, and the error table at the end still uses
// it.
TEST(Objects, VariantsAndSafearrays) {
  // The first row asks for the type of acad, which this binds.
  Value(kSetup);
  // Integers put into a double array come back as reals, and a conversion that fails gives nil,
  // not an error. The bounds are inclusive: '(0 . 3) makes four places, and '(1 . 2) with '(0 . 1)
  // makes two rows of two, so index 2 0 is "c". The 8197 is the Automation array flag 8192 plus 5,
  // the type of a double.
  const Case cases[] = {
      {"(type acad)", "VLA-OBJECT"},
      {"(type (vlax-make-variant 1))", "VARIANT"},
      {"(type (vlax-make-safearray vlax-vbDouble '(0 . 1)))", "SAFEARRAY"},
      // default types by value, and a type given converts the value
      {"(vlax-make-variant)", "#<variant 0 >"},
      {"(vlax-variant-type (vlax-make-variant 5))", "3"},
      {"(vlax-variant-type (vlax-make-variant 5.0))", "5"},
      {"(vlax-variant-type (vlax-make-variant \"s\"))", "8"},
      {"(vlax-variant-type (vlax-make-variant :vlax-true))", "11"},
      {"(vlax-make-variant 6 vlax-vbInteger)", "#<variant 2 6>"},
      {"(vlax-make-variant 5 vlax-vbDouble)", "#<variant 5 5.0>"},
      {"(vlax-variant-value (vlax-make-variant \"abc\"))", "\"abc\""},
      {"(vlax-variant-value (vlax-variant-change-type (vlax-make-variant 7) vlax-vbString))", "\"7\""},
      {"(vlax-variant-change-type (vlax-make-variant \"x\") vlax-vbDouble)", "nil"},
      // one and two dimensions: filled, read back, bounds
      {"(setq sa (vlax-make-safearray vlax-vbDouble '(0 . 3)))"
       " (vlax-safearray-fill sa '(1 2 3 4)) (vlax-safearray->list sa)",
       "(1.0 2.0 3.0 4.0)"},
      {"(vlax-safearray-put-element sa 2 9) (vlax-safearray-get-element sa 2)", "9.0"},
      {"(list (vlax-safearray-get-dim sa) (vlax-safearray-get-l-bound sa 1)"
       " (vlax-safearray-get-u-bound sa 1) (vlax-safearray-type sa))",
       "(1 0 3 5)"},
      {"(setq s2 (vlax-make-safearray vlax-vbString '(1 . 2) '(0 . 1)))"
       " (vlax-safearray-fill s2 '((\"a\" \"b\") (\"c\" \"d\"))) (vlax-safearray->list s2)",
       "((\"a\" \"b\") (\"c\" \"d\"))"},
      {"(vlax-safearray-get-element s2 2 0)", "\"c\""},
      {"(vlax-safearray->list (vlax-make-safearray vlax-vbLong '(0 . 2)))", "(0 0 0)"},
      {"(vlax-safearray->list (vlax-variant-value (vlax-3d-point 1 2)))", "(1.0 2.0 0.0)"},
      {"(vlax-safearray->list (vlax-variant-value (vlax-3d-point '(1 2 3))))", "(1.0 2.0 3.0)"},
      {"(vlax-variant-type (vlax-3d-point 1 2))", "8197"},
      {"(list :vlax-true :vlax-false acByLayer)", "(:VLAX-TRUE :VLAX-FALSE 256)"},
  };
  // Must run before the error rows, which need the sa that these rows leave behind.
  ExpectEach(Value, cases);
  // The limits come from sa, a double array with bounds 0 to 3: index 4 is one past the end, five
  // values are one too many, and "x" cannot become a double. The last two rows pass plain Lisp
  // values where a variant or a safearray is required.
  const Case errors[] = {
      {"(vlax-safearray-get-element sa 4)", "; error: Automation Error. Invalid index\n"},
      {"(vlax-safearray-put-element sa 0 \"x\")",
       "; error: lisp value has no coercion to VARIANT with this type: \"x\"\n"},
      {"(vlax-safearray-fill sa '(1 2 3 4 5))", "; error: vlax-safearray-fill: too many elements\n"},
      {"(vlax-variant-value 5)", "; error: bad argument type: variantp 5\n"},
      {"(vlax-safearray->list '(1 2))", "; error: bad argument type: safearrayp (1 2)\n"},
  };
  ExpectEach(Transcript, errors);
}

// Each entity is reached in two ways, as a VLA-object and through its group list. Most write rows
// put a property and then read the group with entget, which shows that the change reached the
// drawing and not just the object.
TEST(Objects, EntityPropertiesAreItsGroups) {
  Value(kSetup);
  // A line of 3 by 4 has the length 5.0 exactly. Both the entity name e and the object o are kept,
  // so the rows can convert each into the other and compare. The entlast call has to follow its
  // entmake directly, before another entity is made.
  Value("(entmake '((0 . \"LINE\") (8 . \"OBJ1\") (10 0.0 0.0 0.0) (11 3.0 4.0 0.0)))"
        "(setq e (entlast) o (vlax-ename->vla-object e))");
  // Radius 2.0 gives the diameter 4.0 and the area 12.5664. These are read before a later row sets
  // the radius to the integer 3, which the group then holds as 3.0.
  Value("(entmake '((0 . \"CIRCLE\") (8 . \"OBJ1\") (10 1.0 1.0 0.0) (40 . 2.0)))"
        "(setq c (vlax-ename->vla-object (entlast)))");
  // Named t1 because t is the Lisp constant for true. The 90.0 in group 50 is the quarter turn
  // that the first rotation row reads as 1.5708.
  Value("(entmake '((0 . \"TEXT\") (8 . \"OBJ1\") (10 1.0 2.0 0.0) (40 . 2.5) (1 . \"Hi\") (50 . 90.0)))"
        "(setq t1 (vlax-ename->vla-object (entlast)))");
  // Reads come before the writes that would change them: the length 5.0 holds until the end point
  // moves. The line has no group 62 or 6, so colour reads 256 and linetype BYLAYER. The vlax-get
  // rows expect plain lists and numbers (visible is -1), while vla-get gives variants and
  // :VLAX-TRUE. With T as third argument, vlax-property-available-p asks whether the property can
  // be written, so Area answers nil though it can be read.
  const Case cases[] = {
      {"(vla-get-objectname o)", "\"AcDbLine\""},
      {"(vla-get-layer o)", "\"OBJ1\""},
      {"(vla-get-color o)", "256"},
      {"(vla-get-linetype o)", "\"BYLAYER\""},
      {"(vlax-safearray->list (vlax-variant-value (vla-get-startpoint o)))", "(0.0 0.0 0.0)"},
      {"(vlax-get o 'EndPoint)", "(3.0 4.0 0.0)"},
      {"(vla-get-length o)", "5.0"},
      {"(vlax-get-property o \"Length\")", "5.0"},
      {"(= (vla-get-handle o) (cdr (assoc 5 (entget e))))", "T"},
      {"(equal e (vlax-vla-object->ename o))", "T"},
      {"(equal o (vlax-ename->vla-object e))", "T"},
      // written through entmod: the groups change
      {"(vla-put-layer o \"OBJ2\") (cdr (assoc 8 (entget e)))", "\"OBJ2\""},
      {"(vla-put-color o acRed) (cdr (assoc 62 (entget e)))", "1"},
      {"(vla-put-endpoint o (vlax-3d-point 6 8)) (cdr (assoc 11 (entget e)))", "(6.0 8.0 0.0)"},
      {"(vlax-put o 'StartPoint '(1 1 0)) (cdr (assoc 10 (entget e)))", "(1.0 1.0 0.0)"},
      {"(vlax-put-property o 'Linetype \"CONTINUOUS\") (vla-get-linetype o)", "\"CONTINUOUS\""},
      {"(list (vla-get-radius c) (vla-get-diameter c) (vla-get-objectname c))",
       "(2.0 4.0 \"AcDbCircle\")"},
      {"(vla-get-area c)", "12.5664"},
      {"(vla-put-radius c 3) (cdr (assoc 40 (entget (vlax-vla-object->ename c))))", "3.0"},
      {"(vlax-get c 'Center)", "(1.0 1.0 0.0)"},
      // angles: degrees in the groups, radians as properties
      {"(vla-get-rotation t1)", "1.5708"},
      {"(vla-put-rotation t1 pi) (cdr (assoc 50 (entget (vlax-vla-object->ename t1))))", "180.0"},
      {"(list (vla-get-textstring t1) (vla-get-height t1))", "(\"Hi\" 2.5)"},
      {"(vla-put-textstring t1 \"Ho\") (vla-get-textstring t1)", "\"Ho\""},
      {"(vlax-property-available-p o 'Layer)", "T"},
      {"(vlax-property-available-p o 'Radius)", "nil"},
      {"(vlax-property-available-p c \"radius\" T)", "T"},
      {"(vlax-property-available-p c 'Area T)", "nil"},
      {"(vla-get-visible o)", ":VLAX-TRUE"},
      {"(vlax-get o 'Visible)", "-1"},
      {"(vla-put-visible o :vlax-false) (cdr (assoc 60 (entget e)))", "1"},
  };
  ExpectEach(Value, cases);
  // An unknown property and a read-only one fail with different messages: a line has no Radius,
  // but it has a Length that cannot be set. A receiver that is no object is reported as such, and
  // a value of the wrong kind is named in the message.
  const Case errors[] = {
      {"(vla-get-radius o)", "; error: ActiveX Server returned the error: unknown name: Radius\n"},
      {"(vlax-get-property o 'NoSuchThing)",
       "; error: ActiveX Server returned the error: unknown name: nosuchthing\n"},
      {"(vla-put-length o 2.0)",
       "; error: ActiveX Server returned the error: the property is read-only: Length\n"},
      {"(vla-get-layer nil)", "; error: bad argument type: VLA-OBJECT nil\n"},
      {"(vla-put-radius c \"big\")", "; error: bad argument type: numberp: \"big\"\n"},
      {"(vla-put-layer o 5)", "; error: bad argument type: stringp 5\n"},
      {"(vlax-ename->vla-object \"x\")", "; error: bad argument type: lentityp \"x\"\n"},
      {"(vla-get-layer 5)", "; error: bad argument type: VLA-OBJECT 5\n"},
  };
  ExpectEach(Transcript, errors);
}

// The rows form one chain through layers, nl, l2 and c2. The vlax-for walk expects exactly one
// line and one circle on OBJ3, so it must come before vla-copy puts another line on that layer and
// before c2 is deleted.
TEST(Objects, DocumentCollectionsAndMethods) {
  // The first row already uses doc and ms.
  Value(kSetup);
  // A layer that is off is stored as a negative colour: 7 becomes -7, and setting colour 3 while
  // it is off gives -3. Freeze is 1 and lock is 4 in group 70, hence 5. Adding a name that exists
  // returns the existing record. The current layer goes back to "0" before the new objects are
  // made.
  const Case cases[] = {
      {"(equal doc (vla-get-activedocument (vla-get-application ms)))", "T"},
      {"(vla-startundomark doc)", "nil"},
      {"(vla-endundomark doc)", "nil"},
      {"(vla-get-name ms)", "\"*Model_Space\""},
      // layers: a collection of records, added and found by name
      {"(setq layers (vla-get-layers doc) n0 (vla-get-count layers))"
       " (setq nl (vla-add layers \"OBJ-NEW\")) (- (vla-get-count layers) n0)",
       "1"},
      {"(vla-get-name (vla-item layers \"obj-new\"))", "\"OBJ-NEW\""},
      {"(vla-get-name (vla-item layers 0))", "\"0\""},
      {"(equal (vlax-vla-object->ename (vla-item (vla-get-dictionaries doc) \"ACAD_GROUP\"))"
       " (cdr (assoc -1 (dictsearch (namedobjdict) \"ACAD_GROUP\"))))",
       "T"},
      {"(equal nl (vla-add layers \"OBJ-NEW\"))", "T"},
      {"(vla-put-layeron nl :vlax-false) (cdr (assoc 62 (tblsearch \"LAYER\" \"OBJ-NEW\")))", "-7"},
      {"(vla-get-layeron nl)", ":VLAX-FALSE"},
      {"(vla-put-color nl 3) (cdr (assoc 62 (tblsearch \"LAYER\" \"OBJ-NEW\")))", "-3"},
      {"(vla-put-freeze nl :vlax-true) (vla-put-lock nl :vlax-true)"
       " (cdr (assoc 70 (tblsearch \"LAYER\" \"OBJ-NEW\")))",
       "5"},
      {"(vla-put-freeze nl :vlax-false) (vla-put-activelayer doc nl) (getvar \"CLAYER\")", "\"OBJ-NEW\""},
      {"(vla-get-name (vla-get-activelayer doc))", "\"OBJ-NEW\""},
      {"(vla-put-activelayer doc (vla-item layers \"0\")) (getvar \"CLAYER\")", "\"0\""},
      // new objects in model space
      {"(setq l2 (vla-addline ms (vlax-3d-point 0 0) (vlax-3d-point 0 7)))"
       " (vla-put-layer l2 \"OBJ3\") (vla-get-length l2)",
       "7.0"},
      {"(setq c2 (vla-addcircle ms (vlax-3d-point 5 5 0) 1.5)) (vla-put-layer c2 \"OBJ3\")"
       " (cdr (assoc 40 (entget (vlax-vla-object->ename c2))))",
       "1.5"},
      {"(vlax-get (vlax-invoke ms 'AddPoint '(1 2 3)) 'Coordinates)", "(1.0 2.0 3.0)"},
      {"(vla-get-objectname (vlax-invoke-method ms \"AddArc\" (vlax-3d-point 0 0) 1.0 0.0 pi))",
       "\"AcDbArc\""},
      // vlax-for walks the members; the body sees the loop variable
      {"(setq names nil) (vlax-for x ms (if (= (vla-get-layer x) \"OBJ3\")"
       " (setq names (cons (vla-get-objectname x) names))))"
       " (reverse names)",
       "(\"AcDbLine\" \"AcDbCircle\")"},
      {"(= (vlax-for x layers (vla-get-name x))"
       " (vla-get-name (vla-item layers (1- (vla-get-count layers)))))",
       "T"},
      {"(setq k 0) (vlax-for b (vla-get-blocks doc) (setq k (1+ k))) (>= k 2)", "T"},
      {"(vlax-method-applicable-p ms 'AddLine)", "T"},
      {"(vlax-method-applicable-p l2 'AddLine)", "nil"},
      {"(vla-move l2 (vlax-3d-point 0 0) (vlax-3d-point 1 0)) (vlax-get l2 'EndPoint)",
       "(1.0 7.0 0.0)"},
      {"(vla-get-layer (vla-copy l2))", "\"OBJ3\""},
      // deleting: the entity is gone from the drawing
      {"(vla-delete c2) (list (vlax-erased-p c2) (entget (vlax-vla-object->ename c2)))", "(T nil)"},
  };
  // Leaves c2 erased and nl in the table but not current, which the error rows below depend on.
  ExpectEach(Value, cases);
  // A missing name and an index out of range have separate messages. Reading c2 fails because it
  // was erased above. The row that freezes nl shows that a frozen layer is refused as the current
  // one. The zeros in the printed application object are part of the expected text.
  const Case errors[] = {
      {"(vla-item layers \"NO-SUCH-LAYER\")", "; error: Automation Error. Key not found\n"},
      {"(vla-item layers 10000)", "; error: Automation Error. Invalid index\n"},
      {"(vla-get-radius c2)", "; error: Automation Error. Object was erased\n"},
      {"(vla-delete (vla-item layers \"0\"))", "; error: Automation Error. Object is referenced\n"},
      {"(vla-put-freeze nl :vlax-true) (vla-put-activelayer doc nl)",
       "; error: Automation Error. The layer cannot be made current: OBJ-NEW\n"},
      {"(vlax-for x 5 x)", "; error: bad argument type: VLA-OBJECT 5\n"},
      {"(vlax-for x acad x)", "; error: Automation Error. Not a collection: #<VLA-OBJECT IAcadApplication 0000000000000000>\n"},
      // what needs the drawing program itself
      {"(vla-get-preferences acad)", "; error: vla-get-preferences: not available on this host\n"},
      {"(vlax-get-property acad 'Preferences)", "; error: preferences: not available on this host\n"},
      {"(vlr-command-reactor nil '((:vlr-commandEnded . f)))",
       "; error: vlr-command-reactor: not available on this host\n"},
      {"(vla-add (vla-get-blocks doc) (vlax-3d-point 0 0) \"B1\")",
       "; error: vla-add: not available on this host for blocks\n"},
      {"(vlax-create-object \"Scripting.FileSystemObject\")",
       "; error: vlax-create-object: not available on this host\n"},
  };
  // Calls this host does not support must raise an error naming the function or property, not
  // quietly return nil.
  ExpectEach(Transcript, errors);
}

// The curve functions get entity names for most curves and a VLA-object for the arc, so both kinds
// of argument are covered. The sizes are chosen so that results can be worked out by hand.
TEST(Objects, CurvesMeasureLinesArcsCirclesAndPolylines) {
  // The direction is (0.6 0.8). For the point (0 5) the distance along the line is 5 times 0.8, or
  // 4, so the closest point is (2.4 3.2 0.0). Parameter 6 lies past the end at 5 and gives nil.
  Value("(entmake '((0 . \"LINE\") (8 . \"CRV\") (10 0.0 0.0 0.0) (11 3.0 4.0 0.0))) (setq ln (entlast))");
  // With radius 1 the end parameter is the full turn, 6.28319, and the area is pi.
  Value("(entmake '((0 . \"CIRCLE\") (8 . \"CRV\") (10 0.0 0.0 0.0) (40 . 1.0))) (setq ci (entlast))");
  // Radius 2 keeps angle and distance apart: the quarter turn ends at parameter 1.5708, but its
  // length is 2 times that, 3.14159.
  Value("(entmake '((0 . \"ARC\") (8 . \"CRV\") (10 0.0 0.0 0.0) (40 . 2.0) (50 . 0.0) (51 . 90.0)))"
        " (setq ar (vlax-ename->vla-object (entlast)))");
  // The 1 in group 70 closes the square, so the edge back to the start counts: four segments,
  // length 40, and an end point equal to the start. Distance 25 is two edges of 10 and half of the
  // third, which gives parameter 2.5 and the point (5.0 10.0 0.0).
  Value("(entmake '((0 . \"LWPOLYLINE\") (100 . \"AcDbEntity\") (8 . \"CRV\") (100 . \"AcDbPolyline\")"
        " (90 . 4) (70 . 1) (10 0.0 0.0) (10 10.0 0.0) (10 10.0 10.0) (10 0.0 10.0))) (setq sq (entlast))");
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. Being
  // positive, it runs counterclockwise from (0 0) to (2 0), which takes it below the chord: the
  // middle is (1.0 -1.0 0.0) and the length is pi.
  Value("(entmake '((0 . \"LWPOLYLINE\") (100 . \"AcDbEntity\") (8 . \"CRV\") (100 . \"AcDbPolyline\")"
        " (90 . 2) (70 . 0) (10 0.0 0.0) (42 . 1.0) (10 2.0 0.0))) (setq half (entlast))");
  // The heavy polyline is made header first, then vertices, and joins the drawing at SEQEND, so
  // entlast is read only after that. Two vertices with bulge 1.0, closed, form a circle of radius
  // 1: the straight chords enclose nothing, and the whole area of pi comes from the arcs.
  Value("(entmake '((0 . \"POLYLINE\") (8 . \"CRV\") (66 . 1) (10 0.0 0.0 0.0) (70 . 1)))"
        "(entmake '((0 . \"VERTEX\") (8 . \"CRV\") (10 0.0 0.0 0.0) (42 . 1.0)))"
        "(entmake '((0 . \"VERTEX\") (8 . \"CRV\") (10 2.0 0.0 0.0) (42 . 1.0)))"
        "(entmake '((0 . \"SEQEND\") (8 . \"CRV\"))) (setq disc (entlast))");
  // A point off the curve or a parameter outside its range gives nil, not an error. Points
  // computed from angles are compared within 1e-9 because of rounding. The row that puts
  // Coordinates comes late, since it turns sq into a triangle of area 12.5; it stays closed, so
  // its end parameter is 3.0.
  const Case cases[] = {
      // a line: the parameter is the distance from its start
      {"(list (vlax-curve-getStartParam ln) (vlax-curve-getEndParam ln))", "(0.0 5.0)"},
      {"(vlax-curve-getPointAtParam ln 2.5)", "(1.5 2.0 0.0)"},
      {"(vlax-curve-getDistAtPoint ln '(3 4))", "5.0"},
      {"(vlax-curve-getClosestPointTo ln '(0 5))", "(2.4 3.2 0.0)"},
      {"(vlax-curve-getParamAtPoint ln '(0 5))", "nil"},
      {"(vlax-curve-getPointAtParam ln 6)", "nil"},
      {"(vlax-curve-getFirstDeriv ln 1)", "(0.6 0.8 0.0)"},
      {"(vlax-curve-isClosed ln)", "nil"},
      // a circle and an arc: the parameter is the angle
      {"(list (vlax-curve-getEndParam ci) (vlax-curve-getArea ci) (vlax-curve-isClosed ci))",
       "(6.28319 3.14159 T)"},
      {"(equal (vlax-curve-getPointAtParam ci (/ pi 2)) '(0.0 1.0 0.0) 1e-9)", "T"},
      {"(list (vlax-curve-getStartPoint ar) (vlax-curve-getEndParam ar))", "((2.0 0.0 0.0) 1.5708)"},
      {"(vlax-curve-getDistAtParam ar (vlax-curve-getEndParam ar))", "3.14159"},
      {"(equal (vlax-curve-getEndPoint ar) '(0.0 2.0 0.0) 1e-9)", "T"},
      {"(vla-get-arclength ar)", "3.14159"},
      // polylines: one per vertex, bulges as arcs
      {"(list (vlax-curve-getEndParam sq) (vlax-curve-getArea sq) (vlax-curve-isClosed sq))",
       "(4.0 100.0 T)"},
      {"(vlax-curve-getDistAtParam sq (vlax-curve-getEndParam sq))", "40.0"},
      {"(vlax-curve-getPointAtParam sq 1.5)", "(10.0 5.0 0.0)"},
      {"(vlax-curve-getParamAtPoint sq '(10 5))", "1.5"},
      {"(vlax-curve-getPointAtDist sq 25)", "(5.0 10.0 0.0)"},
      {"(vlax-curve-getParamAtDist sq 25)", "2.5"},
      {"(vlax-curve-getEndPoint sq)", "(0.0 0.0 0.0)"},
      {"(vlax-curve-getDistAtParam half 1)", "3.14159"},
      {"(equal (vlax-curve-getPointAtParam half 0.5) '(1.0 -1.0 0.0) 1e-9)", "T"},
      {"(vlax-curve-getArea disc)", "3.14159"},
      {"(vlax-curve-getDistAtParam disc 2)", "6.28319"},
      {"(vla-get-closed (vlax-ename->vla-object sq))", ":VLAX-TRUE"},
      {"(vlax-get (vlax-ename->vla-object sq) 'Coordinates)",
       "(0.0 0.0 10.0 0.0 10.0 10.0 0.0 10.0)"},
      {"(vlax-put (vlax-ename->vla-object sq) 'Coordinates '(0 0 5 0 5 5))"
       " (list (vlax-curve-getEndParam sq) (vlax-curve-getArea sq))",
       "(3.0 12.5)"},
      {"(vla-get-area (vlax-ename->vla-object sq))", "12.5"},
  };
  ExpectEach(Value, cases);
  // Made last, so that entlast in the next check is an entity that is not a curve.
  Value("(entmake '((0 . \"TEXT\") (8 . \"CRV\") (10 1.0 2.0 0.0) (40 . 2.5) (1 . \"no curve\")))");
  // Just the start of the message is compared; what follows the expected type name is left open.
  EXPECT_NE(Transcript("(vlax-curve-getStartPoint (entlast))").find("; error: bad argument type: AcDbCurve"),
            std::string::npos);
}

// Data is kept under a dictionary name or on an entity. A put with a new name also creates the
// dictionary, which a later row finds in the named object dictionary. Names and keys match in any
// case.
TEST(Objects, LdataKeepsLispDataWithTheDrawing) {
  // Carries the "tag" row, which stores through the entity name and reads back through the
  // VLA-object.
  Value("(entmake '((0 . \"LINE\") (8 . \"LD\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))) (setq le (entlast))");
  // The list shows pairs in the order they were put; a key paired with a list prints without a
  // dot, as in ("size" 1 2.25 "x"). A missing key gives the default if there is one, else nil.
  // Deleting "n" twice gives T, then nil.
  const Case cases[] = {
      {"(vlax-ldata-put \"LDTEST\" \"size\" '(1 2.25 \"x\"))", "(1 2.25 \"x\")"},
      {"(vlax-ldata-get \"ldtest\" \"SIZE\")", "(1 2.25 \"x\")"},
      {"(vlax-ldata-put \"LDTEST\" \"n\" 3) (vlax-ldata-list \"LDTEST\")",
       "((\"size\" 1 2.25 \"x\") (\"n\" . 3))"},
      {"(vlax-ldata-get \"LDTEST\" \"missing\" 'none)", "NONE"},
      {"(vlax-ldata-get \"NO-SUCH-DICT\" \"k\")", "nil"},
      {"(cdr (assoc 0 (dictsearch (namedobjdict) \"LDTEST\")))", "\"DICTIONARY\""},
      {"(list (vlax-ldata-delete \"LDTEST\" \"n\") (vlax-ldata-delete \"LDTEST\" \"n\"))", "(T nil)"},
      {"(vlax-ldata-put le \"tag\" 42) (vlax-ldata-get (vlax-ename->vla-object le) \"tag\")", "42"},
      {"(vlax-ldata-test (vlax-get-acad-object))", "nil"},
  };
  ExpectEach(Value, cases);
  // A VLA-object is not data that can be stored: the last row above has vlax-ldata-test answer nil
  // for it, and here the put raises an error.
  EXPECT_EQ(Transcript("(vlax-ldata-put \"LDTEST\" \"k\" (vlax-get-acad-object))"),
            "; error: bad argument type: lisp data #<VLA-OBJECT IAcadApplication 0000000000000000>\n");
}

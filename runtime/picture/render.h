/* render.h -- what the files of the picture share: the transforms, the
   walk over the drawing's entities (walk.c, with the group values and
   arcs of points.c and the drawers of shapes.c, curves.c and
   lettering.c), the primitives it emits into the extents or onto the
   canvas (canvas.c), the colour palette (palette.c) and the texts
   (text.c). */
#ifndef RENDER_H
#define RENDER_H

#include <cairo.h>

#include "../drawing/drawing.h"

/* An affine map of 3D points: out = M [0..2] * (x, y, z) + M [3]. */
typedef struct PicMatrix { double m [3][4]; } PicMatrix;

void PicIdentity (PicMatrix *m);
void PicMultiply (PicMatrix *out, const PicMatrix *a, const PicMatrix *b);	/* a after b */
void PicApply (const PicMatrix *m, const double p [3], double out [3]);
/* The object coordinate system of an extrusion direction (arbitrary axis
   algorithm); the identity for 0,0,1 or a direction that is no vector. */
void PicOcs (PicMatrix *m, const double normal [3]);
/* How far a unit of the map's input goes in the plan view, at most. */
double PicPlanScale (const PicMatrix *m);

/* Vertices of a polyline: position, widths at its start and end, bulge. */
typedef struct PicVertex { double p [3]; double w0, w1, bulge; } PicVertex;

/* A line of text laid out in its own plane: glyph space (font units, y
   up) maps to object coordinates by origin + gx * x + gy * y; advance is
   its length in font units. */
typedef struct PicText {
	const char *utf8;
	double advance;
	double origin [3], x [3], y [3];
} PicText;

/* Resolved layer of the drawing. */
typedef struct PicLayer {
	const char *name;
	unsigned rgb;
	int off, frozen;
} PicLayer;

typedef struct Pic {
	int drawing;			/* 0: measuring the extents; 1: drawing */
	/* extents in world units */
	double min [2], max [2];
	int empty;
	/* world to device: x' = ox + scale x, y' = oy - scale y */
	double scale, ox, oy, width, height;
	cairo_t *cr;			/* the canvas, or a scratch one to measure text */
	double capHeight, descent;	/* of the font at size 1 */
	/* batched strokes of one colour */
	unsigned colour;
	int pathOpen;
	long pathSegments;
	/* limits */
	long budget;			/* points and entities left to draw */
	int truncated, tooDeep;
	/* scratch points */
	double (*pts) [2];
	int npts, cappts;
	double (*line) [3];		/* points of the entity being walked */
	int capline;
	PicVertex *verts;
	int capverts;
	/* indexes of the drawing (walk.c) */
	int count;			/* objects indexed */
	int *blockFirst, *blockNext;	/* entities of block records, by object index */
	int *subFirst, *subNext;	/* subentities of main entities */
	int *subLast, *blockLast;
	PicLayer *layers;
	int nlayers;
	int *layerHash, layerMask;
	int *blockHash, blockMask;	/* block record object indexes */
	PicLayer defaultLayer;		/* layer 0 */
	PicLayer unknownLayer;		/* a layer the table does not hold: shown, colour 7 */
} Pic;

/* Primitives in object coordinates, through m to world coordinates and
   from there to the extents or the canvas. */
void PicPolyline (Pic *pic, const PicMatrix *m, const double (*p) [3], int n, int closed, unsigned rgb);
/* Fills the rings (counts [i] points each, one after another) by the
   even-odd rule. */
void PicFill (Pic *pic, const PicMatrix *m, const double (*p) [3], const int *counts, int rings,
	unsigned rgb);
void PicDot (Pic *pic, const PicMatrix *m, const double p [3], unsigned rgb);
void PicShowText (Pic *pic, const PicMatrix *m, const PicText *text, unsigned rgb);
/* Text advance of a UTF-8 line in font units (height of capitals: capHeight). */
double PicTextAdvance (Pic *pic, const char *utf8);
/* Takes n from the budget; 0 (and the picture marked as drawn in part)
   when it is spent. */
int PicSpend (Pic *pic, long n);
/* Ends the batched stroke (before the canvas is written). */
void PicFlush (Pic *pic);
/* Segments for an arc of radius r and sweep (radians) under m. */
int PicArcSegments (const Pic *pic, const PicMatrix *m, double r, double sweep);

/* ---- The walk ------------------------------------------------------------ */

/* What an insert passes to the entities of its block. */
typedef struct PicScope {
	const PicLayer *layer;	/* for the entities on layer 0; NULL in model space */
	unsigned byBlock;	/* the colour BYBLOCK stands for */
	int depth;
} PicScope;

/* Group values (points.c), without defaults: a group missing or of the
   wrong kind gives otherwise, or 0 from the points. */
SymExp PicFind (SymExp groups, int code);
double PicReal (SymExp groups, int code, double otherwise);
int PicInt (SymExp groups, int code, int otherwise);
const char *PicStr (SymExp groups, int code);
int PicPointOf (SymExp value, double p [3]);	/* two or three numbers */
int PicPoint (SymExp groups, int code, double p [3]);
int PicCodeOf (SymExp pair);
/* Scratch points (pic->line) and vertices (pic->verts), by count. */
void PicPut (Pic *pic, int *n, double x, double y, double z);
PicVertex *PicAddVertex (Pic *pic, int *n);
/* Points of an arc after its start, its end included. */
void PicArcPoints (Pic *pic, const PicMatrix *m, const double c [3], double r, double a0, double sweep, int *n);
double PicSweep (double a0, double a1);		/* counterclockwise, in (0, 2 pi] */
/* The arc of a bulge from a to b; 0 for a straight segment. */
int PicBulgeArc (const double a [3], const double b [3], double bulge, double c [3], double *r, double *a0,
	double *sweep);
/* m after the object coordinate system of the entity's extrusion. */
void PicWithOcs (const PicMatrix *m, SymExp g, PicMatrix *out);

/* The drawers of the entity types: shapes.c, curves.c, lettering.c; the
   inserts and dimensions walk.c. */
typedef void PicDrawer (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb);
#define PIC_DRAWERS(X) \
	X ("LINE", PicDrawLine) X ("POINT", PicDrawPoint) X ("CIRCLE", PicDrawCircle) X ("ARC", PicDrawCircle) \
	X ("ELLIPSE", PicDrawEllipse) X ("SOLID", PicDrawFace) X ("TRACE", PicDrawFace) X ("3DFACE", PicDrawFace) \
	X ("LWPOLYLINE", PicDrawLwpolyline) X ("POLYLINE", PicDrawPolyline) X ("LEADER", PicDrawLeader) \
	X ("SPLINE", PicDrawSpline) X ("HATCH", PicDrawHatch) X ("TEXT", PicDrawText) X ("ATTRIB", PicDrawText) \
	X ("ATTDEF", PicDrawText) X ("MTEXT", PicDrawMtext) X ("DIMENSION", PicDrawDimension)
#define PIC_DECLARE(type, draw) PicDrawer draw;
PIC_DRAWERS (PIC_DECLARE)
#undef PIC_DECLARE

/* The walk (walk.c): builds the indexes, then emits every visible entity
   of model space. */
int PicIndex (Pic *pic);
void PicWalk (Pic *pic);
void PicRelease (Pic *pic);

/* The colour of an index of the standard palette, 0xRRGGBB; 7 and the
   indexes out of range are the foreground. */
unsigned PicAci (int index);
#define PIC_FOREGROUND 0xFFFFFFu
#define PIC_BACKGROUND 0x1C2128u

/* Texts (text.c): a TEXT string with its %% codes and an MTEXT string
   with its formatting codes turned into plain UTF-8 (bytes that are not
   UTF-8 taken as Latin-1); MTEXT lines are split at \n. GC memory. */
char *PicPlainText (const char *text);
char *PicPlainMtext (const char *text);

#endif

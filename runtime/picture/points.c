/* points.c -- what the drawers of the walk share: the values of an
   entity's groups, read without defaults (a group that is missing or of
   the wrong kind gives the caller's choice), the scratch points and
   vertices an entity is built in, and the geometry of arcs and bulges. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

/* ---- Groups ------------------------------------------------------------ */

SymExp PicFind (SymExp groups, int code)
{
	for (; IsCons (groups); groups = Cdr (groups)) {
		SymExp g = Car (groups);
		if (IsCons (g) && IsInt (Car (g)) && IntValue (Car (g)) == code) return Cdr (g);
	}
	return NULL;
}

double PicReal (SymExp groups, int code, double otherwise)
{
	SymExp v = PicFind (groups, code);
	return IsNumber (v) ? NumberValue (v) : otherwise;
}

int PicInt (SymExp groups, int code, int otherwise)
{
	SymExp v = PicFind (groups, code);
	if (IsInt (v)) return IntValue (v);
	if (IsReal (v) && fabs (RealValue (v)) < 1e9) return (int) RealValue (v);
	return otherwise;
}

const char *PicStr (SymExp groups, int code)
{
	SymExp v = PicFind (groups, code);
	return IsString (v) ? StringText (v) : NULL;
}

/* A point value: two or three numbers; the others 0. */
int PicPointOf (SymExp v, double p [3])
{
	int n = 0;
	p [0] = p [1] = p [2] = 0;
	for (; IsCons (v) && n < 3; v = Cdr (v)) {
		if (!IsNumber (Car (v))) return 0;
		p [n++] = NumberValue (Car (v));
	}
	return n >= 2;
}

int PicPoint (SymExp groups, int code, double p [3])
{
	return PicPointOf (PicFind (groups, code), p);
}

int PicCodeOf (SymExp pair)
{
	return IsCons (pair) && IsInt (Car (pair)) ? IntValue (Car (pair)) : -100000;
}

/* ---- Scratch points ----------------------------------------------------- */

void PicPut (Pic *pic, int *n, double x, double y, double z)
{
	if (*n == pic->capline) {
		int cap = pic->capline ? pic->capline * 2 : 256;
		double (*p) [3] = LispAllocAtomic (cap * sizeof *p);
		if (*n) memcpy (p, pic->line, *n * sizeof *p);
		pic->line = p;
		pic->capline = cap;
	}
	pic->line [*n][0] = x, pic->line [*n][1] = y, pic->line [*n][2] = z;
	++*n;
}

PicVertex *PicAddVertex (Pic *pic, int *n)
{
	if (*n == pic->capverts) {
		int cap = pic->capverts ? pic->capverts * 2 : 64;
		PicVertex *v = LispAllocAtomic (cap * sizeof *v);
		if (*n) memcpy (v, pic->verts, *n * sizeof *v);
		pic->verts = v;
		pic->capverts = cap;
	}
	memset (&pic->verts [*n], 0, sizeof *pic->verts);
	return &pic->verts [(*n)++];
}

/* Points of an arc after its start (the end included): sweep radians
   from angle a0 round the centre. */
void PicArcPoints (Pic *pic, const PicMatrix *m, const double c [3], double r, double a0,
	double sweep, int *n)
{
	int segments = PicArcSegments (pic, m, r, sweep);
	for (int i = 1; i <= segments; ++i) {
		double a = a0 + sweep * i / segments;
		PicPut (pic, n, c [0] + r * cos (a), c [1] + r * sin (a), c [2]);
	}
}

/* The sweep of an arc from a0 to a1 counterclockwise, in (0, 2 pi]. */
double PicSweep (double a0, double a1)
{
	double s = fmod (a1 - a0, 2 * M_PI);
	if (!isfinite (s)) return 0;
	if (s <= 1e-12) s += 2 * M_PI;
	return s;
}

/* The centre, radius and start angle of the arc from a to b with the
   bulge; 0 for a straight segment. */
int PicBulgeArc (const double a [3], const double b [3], double bulge, double c [3], double *r,
	double *a0, double *sweep)
{
	double dx = b [0] - a [0], dy = b [1] - a [1], d = hypot (dx, dy), k;
	if (!(fabs (bulge) > 1e-9) || !isfinite (bulge) || !(d > 0) || !isfinite (d)) return 0;
	if (fabs (bulge) > 1e4) bulge = bulge > 0 ? 1e4 : -1e4;
	k = (1 - bulge * bulge) / (4 * bulge);
	c [0] = (a [0] + b [0]) / 2 - dy * k;
	c [1] = (a [1] + b [1]) / 2 + dx * k;
	c [2] = a [2];
	*r = d * (1 + bulge * bulge) / (4 * fabs (bulge));
	*a0 = atan2 (a [1] - c [1], a [0] - c [0]);
	*sweep = 4 * atan (bulge);
	return 1;
}


/* The matrix of an entity whose points are in its object coordinates. */
void PicWithOcs (const PicMatrix *m, SymExp g, PicMatrix *out)
{
	double n [3];
	PicMatrix ocs;
	if (!PicPoint (g, 210, n)) { *out = *m; return; }
	PicOcs (&ocs, n);
	PicMultiply (out, m, &ocs);
}

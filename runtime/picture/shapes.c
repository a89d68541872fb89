/* shapes.c -- the drawers of lines, points, circles and arcs, ellipses,
   solids and faces, polylines (bulges, widths with their corners, meshes
   and polyface meshes), light polylines and leaders. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

/* Turns the group lists of entities into calls of PicPolyline, PicFill and PicDot. Longer runs of
   points are gathered in pic->line and polyline vertices in pic->verts; both are scratch space
   shared by the drawers, so a count starts again at 0 for each shape and the points must be handed
   on before the next shape is built. The polyline drawers fill pic->verts first, then Poly strokes
   one path or, where there are widths, calls Band and Join; meshes and polyface meshes go their
   own way. Shapes given in a plane of their own go through PicWithOcs, while lines, points,
   ellipses, 3DFACEs and leaders use m as it comes. */
void PicDrawLine (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [2][3];
	if (!PicPoint (g, 10, p [0]) || !PicPoint (g, 11, p [1])) return;
	PicPolyline (pic, m, (const double (*) [3]) p, 2, 0, rgb);
}

void PicDrawPoint (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [3];
	if (PicPoint (g, 10, p)) PicDot (pic, m, p, rgb);
}

void PicDrawCircle (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	PicMatrix o;
	double c [3], r = PicReal (g, 40, 0), a0 = 0, sweep = 2 * M_PI;
	/* One drawer serves two types: only an ARC reads the angles 50 and 51, anything else keeps the
	   full turn from angle 0. */
	int n = 0, arc = strcmp (StringText (PicFind (g, 0)), "ARC") == 0;
	/* Written as !(r > 0) so that a NaN radius is turned away along with zero and negative ones. */
	if (!(r > 0) || !isfinite (r) || !PicPoint (g, 10, c)) return;
	PicWithOcs (m, g, &o);
	if (arc) {
		a0 = PicReal (g, 50, 0);
		sweep = PicSweep (a0, PicReal (g, 51, 0));
	}
	/* The start point is put by hand because PicArcPoints carries on from a point already in the
	   line; both advance the same n. */
	PicPut (pic, &n, c [0] + r * cos (a0), c [1] + r * sin (a0), c [2]);
	PicArcPoints (pic, &o, c, r, a0, sweep, &n);
	PicPolyline (pic, &o, (const double (*) [3]) pic->line, n, 0, rgb);
}

void PicDrawEllipse (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double c [3], a [3], b [3], nrm [3] = { 0, 0, 1 }, ratio = PicReal (g, 40, 1), len, t0, sweep;
	int n = 0, segments;
	/* Group 11 is used as a vector from the centre, not as a position: it is added to c below.
	   Centre and axis are taken in the space of m, so there is no PicWithOcs here. */
	if (!PicPoint (g, 10, c) || !PicPoint (g, 11, a)) return;
	PicPoint (g, 210, nrm);
	len = sqrt (nrm [0] * nrm [0] + nrm [1] * nrm [1] + nrm [2] * nrm [2]);
	/* A normal of no usable length falls back to the z axis, and len becomes 1 with it because the
	   next lines divide by len. */
	if (!(len > 0) || !isfinite (len)) nrm [0] = nrm [1] = 0, nrm [2] = len = 1;
	/* The minor axis is the normal crossed with the major axis, scaled by the ratio. With normal
	   (0,0,1), a = (2,0,0) and ratio 0.5, b is (0,1,0): parameter 0 then gives c + a, and a
	   quarter turn gives c + b. */
	b [0] = ratio * (nrm [1] * a [2] - nrm [2] * a [1]) / len;
	b [1] = ratio * (nrm [2] * a [0] - nrm [0] * a [2]) / len;
	b [2] = ratio * (nrm [0] * a [1] - nrm [1] * a [0]) / len;
	t0 = PicReal (g, 41, 0);
	sweep = PicSweep (t0, PicReal (g, 42, 2 * M_PI));
	/* The length of the major axis stands in for the radius, so the number of steps suits the
	   widest part of the curve. */
	segments = PicArcSegments (pic, m, sqrt (a [0] * a [0] + a [1] * a [1] + a [2] * a [2]), sweep);
	/* Runs to segments inclusive, since that many pieces need one more point. The angle is the
	   ellipse's parameter, not the direction from its centre to the point. */
	for (int i = 0; i <= segments; ++i) {
		double t = t0 + sweep * i / segments, ct = cos (t), st = sin (t);
		PicPut (pic, &n, c [0] + a [0] * ct + b [0] * st, c [1] + a [1] * ct + b [1] * st,
			c [2] + a [2] * ct + b [2] * st);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, 0, rgb);
}

/* SOLID and TRACE fill 10 11 13 12; a 3DFACE draws its visible edges. */
void PicDrawFace (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [4][3], q [4][3];
	int count = 4;
	for (int i = 0; i < 4; ++i)
		if (!PicPoint (g, 10 + i, p [i])) {
			/* The first three corners are required. A missing fourth repeats the third, which
			   makes the shape a triangle. */
			if (i < 3) return;
			memcpy (p [3], p [2], sizeof p [3]);
		}
	if (strcmp (StringText (PicFind (g, 0)), "3DFACE") == 0) {
		/* Bit i hides the edge from corner i to the next one, corner 3 going back to corner 0.
		   With 5 (bits 0 and 2) only the edges 1-2 and 3-0 are drawn. */
		int hidden = PicInt (g, 70, 0);
		for (int i = 0; i < 4; ++i)
			if (!(hidden & 1 << i)) {
				double e [2][3];
				memcpy (e [0], p [i], sizeof e [0]);
				memcpy (e [1], p [(i + 1) % 4], sizeof e [1]);
				PicPolyline (pic, m, (const double (*) [3]) e, 2, 0, rgb);
			}
		return;
	}
	PicMatrix o;
	PicWithOcs (m, g, &o);
	memcpy (q [0], p [0], sizeof q [0]);
	memcpy (q [1], p [1], sizeof q [1]);
	/* The last two corners change places because they are stored crosswise: (0,0) (1,0) (0,1)
	   (1,1) is filled as (0,0) (1,0) (1,1) (0,1). In stored order the outline would cross itself. */
	memcpy (q [2], p [3], sizeof q [2]);
	memcpy (q [3], p [2], sizeof q [3]);
	PicFill (pic, &o, (const double (*) [3]) q, &count, 1, rgb);
}

/* A segment with widths: a band along it, filled. */
static void Band (Pic *pic, const PicMatrix *m, const PicVertex *a, const PicVertex *b, unsigned rgb)
{
	double c [3], r, a0, sweep;
	int n = 0, k, arc = PicBulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep);
	/* A straight band needs only its two ends; an arc is cut into steps, each with its own width. */
	int segments = arc ? PicArcSegments (pic, m, r, sweep) : 1;
	double dx = b->p [0] - a->p [0], dy = b->p [1] - a->p [1], d = hypot (dx, dy);
	/* d divides the normal of a straight segment below, so one without length has to stop here. */
	if (!arc && !(d > 0)) return;
	/* The outline goes up one side and back down the other, so it closes without crossing: with 2
	   segments j runs 0 1 2, then 2 1 0. A straight band from (0,0) to (10,0) with widths 2 and 4
	   gives (0,1) (10,2) (10,-2) (0,-1). */
	for (int side = 1; side >= -1; side -= 2)
		for (int i = 0; i <= segments; ++i) {
			int j = side > 0 ? i : segments - i;
			double t = (double) j / segments, w = (a->w0 + (b == a ? 0 : (a->w1 - a->w0)) * t) / 2;
			double x, y, ux, uy;
			if (arc) {
				double ang = a0 + sweep * t;
				/* On an arc the offset is along the radius, so side 1 is the outer edge whichever
				   way the arc turns; on a straight segment side 1 is the left. */
				ux = cos (ang), uy = sin (ang);
				x = c [0] + r * ux, y = c [1] + r * uy;
			} else {
				ux = -dy / d, uy = dx / d;
				x = a->p [0] + dx * t, y = a->p [1] + dy * t;
			}
			PicPut (pic, &n, x + side * w * ux, y + side * w * uy, a->p [2]);
		}
	k = n;
	PicFill (pic, m, (const double (*) [3]) pic->line, &k, 1, rgb);
}

/* Where a segment meets a vertex (its start, or its end with end set):
   the direction of travel there, the normal to its left, straight or not. */
static int EndFrame (const PicVertex *a, const PicVertex *b, int end, double d [2], double n [2])
{
	double c [3], r, a0, sweep, len;
	if (PicBulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) {
		/* The tangent is the radius turned a quarter, reversed for a clockwise sweep. At angle 0
		   with a positive sweep the travel is (0,1) and the left normal (-1,0), towards the
		   centre. */
		double t = end ? a0 + sweep : a0, sign = sweep > 0 ? 1 : -1;
		d [0] = -sin (t) * sign, d [1] = cos (t) * sign;
		n [0] = -d [1], n [1] = d [0];
		/* The result tells Join how to treat the corner: 0 for an arc, 1 for a straight segment,
		   -1 for one without length, where d and n are of no use. */
		return 0;
	}
	d [0] = b->p [0] - a->p [0], d [1] = b->p [1] - a->p [1];
	len = hypot (d [0], d [1]);
	if (!(len > 0)) return -1;
	d [0] /= len, d [1] /= len;
	n [0] = -d [1], n [1] = d [0];
	return 1;
}

/* Fills the corner where two wide segments meet at v: a mitre between
   straight ones, else a bevel. */
static void Join (Pic *pic, const PicMatrix *m, const PicVertex *pa, const PicVertex *v,
	const PicVertex *nb, unsigned rgb)
{
	/* Half the width at which the earlier segment ends and half the width at which the next one
	   starts. If either is zero no corner is filled. */
	double da [2], na [2], db [2], nb2 [2], wa = v == pa ? 0 : pa->w1 / 2, wb = v->w0 / 2;
	int sa = EndFrame (pa, v, 1, da, na), sb = EndFrame (v, nb, 0, db, nb2), four = 4, three = 3;
	if (sa < 0 || sb < 0 || !(wa > 0) || !(wb > 0)) return;
	/* Both sides of the corner are filled without asking which is the outer one; on the inner side
	   the patch falls on the bands. */
	for (int side = -1; side <= 1; side += 2) {
		/* Both directions have length 1, so cross is the sine of the turn. Near 0 the edges are
		   parallel and have no meeting point to divide for. */
		double p [4][3], cross = da [0] * db [1] - da [1] * db [0];
		double ax = v->p [0] + side * na [0] * wa, ay = v->p [1] + side * na [1] * wa;
		double bx = v->p [0] + side * nb2 [0] * wb, by = v->p [1] + side * nb2 [1] * wb;
		p [0][0] = v->p [0], p [0][1] = v->p [1];
		p [1][0] = ax, p [1][1] = ay;
		p [0][2] = p [1][2] = p [2][2] = p [3][2] = v->p [2];
		if (sa && sb && fabs (cross) > 1e-9) {
			/* Finds where the edge through (ax, ay) along da meets the edge through (bx, by) along
			   db. At the origin, turning from (1,0) to (0,1) with half widths of 1, side -1 has a
			   = (0,-1) and b = (1,0), so t is 1 and the mitre point is (1,-1). */
			double t = ((bx - ax) * db [1] - (by - ay) * db [0]) / cross;
			double mx = ax + t * da [0], my = ay + t * da [1];
			/* A sharp turn sends the mitre point far out; beyond four times the larger half width
			   the bevel below is used instead. */
			if (hypot (mx - v->p [0], my - v->p [1]) <= 4 * fmax (wa, wb)) {
				p [2][0] = mx, p [2][1] = my, p [3][0] = bx, p [3][1] = by;
				PicFill (pic, m, (const double (*) [3]) p, &four, 1, rgb);
				continue;
			}
		}
		p [2][0] = bx, p [2][1] = by;
		PicFill (pic, m, (const double (*) [3]) p, &three, 1, rgb);
	}
}

/* A polyline of n vertices in pic->verts: thin segments stroked as one
   path, segments with widths filled, with their corners. */
static void Poly (Pic *pic, const PicMatrix *m, int n, int closed, unsigned rgb)
{
	const PicVertex *v = pic->verts;
	/* A closed path has one segment more than an open one, from the last vertex back to the first,
	   reached by the (i + 1) % n below. */
	int wide = 0, segments = closed && n > 2 ? n : n - 1, k = 0;
	for (int i = 0; i < n; ++i)
		if ((v [i].w0 > 0 || v [i].w1 > 0) && isfinite (v [i].w0) && isfinite (v [i].w1)) wide = 1;
	if (n <= 0) return;
	if (n == 1) { PicDot (pic, m, v [0].p, rgb); return; }
	/* A single vertex with a width sends the whole polyline this way, segment by segment; its thin
	   segments are then stroked one at a time. */
	if (wide) {
		for (int i = 0; i < segments; ++i) {
			const PicVertex *a = &v [i], *b = &v [(i + 1) % n];
			/* The first segment of an open polyline has none before it, so it gets no corner. In a
			   closed one the index wraps and joins the last segment to the first. */
			if (i > 0 || segments == n) Join (pic, m, &v [(i + n - 1) % n], a, b, rgb);
			if (a->w0 > 0 || a->w1 > 0) { Band (pic, m, a, b, rgb); continue; }
			double c [3], r, a0, sweep;
			k = 0;
			PicPut (pic, &k, a->p [0], a->p [1], a->p [2]);
			if (PicBulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) PicArcPoints (pic, m, c, r, a0, sweep, &k);
			else PicPut (pic, &k, b->p [0], b->p [1], b->p [2]);
			PicPolyline (pic, m, (const double (*) [3]) pic->line, k, 0, rgb);
		}
		return;
	}
	/* Each segment adds only the points after its start, so no vertex is doubled. A closed square
	   puts 5 points, the last one back on vertex 0, which is why the path is passed on as open. */
	PicPut (pic, &k, v [0].p [0], v [0].p [1], v [0].p [2]);
	for (int i = 0; i < segments; ++i) {
		const PicVertex *a = &v [i], *b = &v [(i + 1) % n];
		double c [3], r, a0, sweep;
		if (PicBulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) PicArcPoints (pic, m, c, r, a0, sweep, &k);
		else PicPut (pic, &k, b->p [0], b->p [1], b->p [2]);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, k, 0, rgb);
}

void PicDrawLwpolyline (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double width = PicReal (g, 43, 0), z = PicReal (g, 38, 0);
	int n = 0;
	PicVertex *v = NULL;
	PicMatrix o;
	/* The order of the groups matters: 40, 41 and 42 belong to the latest 10 before them, and any
	   that come before the first 10 are passed over. */
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		SymExp val = SafeCdr (Car (q));
		switch (PicCodeOf (Car (q))) {
		case 10:
			v = PicAddVertex (pic, &n);
			PicPointOf (val, v->p);
			/* Set after PicPointOf so that the elevation from group 38 stands, whatever that call
			   left in z. */
			v->p [2] = z;
			v->w0 = v->w1 = width;
			break;
		case 40: if (v != NULL && IsNumber (val)) v->w0 = NumberValue (val); break;
		case 41: if (v != NULL && IsNumber (val)) v->w1 = NumberValue (val); break;
		case 42: if (v != NULL && IsNumber (val)) v->bulge = NumberValue (val); break;
		}
	}
	PicWithOcs (m, g, &o);
	Poly (pic, &o, n, PicInt (g, 70, 0) & 1, rgb);
}

/* A polygon mesh: its vertices, m rows of n, joined along both ways. */
static void Mesh (Pic *pic, const PicMatrix *m, int count, int rows, int cols, int flags, unsigned rgb)
{
	const PicVertex *v = pic->verts;
	/* The vertices must fill the grid exactly; a mismatch draws nothing, as the indexes below are
	   worked out from rows and cols. */
	if (rows < 1 || cols < 1 || (long) rows * cols != count) return;
	for (int pass = 0; pass < 2; ++pass) {
		int lines = pass ? cols : rows, along = pass ? rows : cols;
		/* Flag 32 closes the rows and flag 1 the columns. A line of only two vertices is never
		   closed, as it would run back over itself. */
		int closed = pass ? flags & 1 : flags & 32;
		for (int i = 0; i < lines; ++i) {
			int k = 0;
			for (int j = 0; j < along; ++j) {
				/* Vertices lie row by row: in a mesh of 3 by 4, row 2 column 1 is vertex 2 * 4 + 1
				   = 9, and both passes reach it under that number. */
				const PicVertex *p = &v [pass ? j * cols + i : i * cols + j];
				PicPut (pic, &k, p->p [0], p->p [1], p->p [2]);
			}
			PicPolyline (pic, m, (const double (*) [3]) pic->line, k, closed && along > 2, rgb);
		}
	}
}

void PicDrawPolyline (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	int flags = PicInt (g, 70, 0), n = 0, positions = 0;
	/* The polyline's own widths serve the vertices that give none. */
	double w0 = PicReal (g, 40, 0), w1 = PicReal (g, 41, 0);
	PicMatrix o;
	for (int i = pic->subFirst [index]; i >= 0; i = pic->subNext [i]) {
		const DrawObject *sub = ObjectAt (i);
		SymExp vg = sub->Groups;
		int vflags;
		PicVertex *v;
		if (sub->Deleted || strcmp (TypeOf (sub), "VERTEX") != 0) continue;
		vflags = PicInt (vg, 70, 0);
		if ((flags & 64) && (vflags & 128) && !(vflags & 64)) continue;	/* a face record */
		if (vflags & 16) continue;	/* the frame of a spline fit */
		v = PicAddVertex (pic, &n);
		PicPoint (vg, 10, v->p);
		v->w0 = PicReal (vg, 40, w0), v->w1 = PicReal (vg, 41, w1), v->bulge = PicReal (vg, 42, 0);
		++positions;
	}
	/* Bits 8, 16 and 64 mark a 3D polyline, a mesh and a polyface mesh. */
	if (flags & (8 | 16 | 64)) o = *m;	/* 3D: world coordinates */
	else PicWithOcs (m, g, &o);
	if (flags & 16) { Mesh (pic, &o, n, PicInt (g, 71, 0), PicInt (g, 72, 0), flags, rgb); return; }
	if (!(flags & 64)) {
		/* With widths and bulges cleared, Poly strokes a 3D polyline as plain straight segments. */
		if (flags & 8) for (int i = 0; i < n; ++i) pic->verts [i].w0 = pic->verts [i].w1 = pic->verts [i].bulge = 0;
		Poly (pic, &o, n, flags & 1, rgb);
		return;
	}
	/* a polyface mesh: each face record names up to four of the vertices
	   (1 up); a negative number hides the edge it starts */
	for (int i = pic->subFirst [index]; i >= 0; i = pic->subNext [i]) {
		const DrawObject *sub = ObjectAt (i);
		SymExp vg = sub->Groups;
		int corner [4], c = 0;
		if (sub->Deleted || strcmp (TypeOf (sub), "VERTEX") != 0) continue;
		/* Of the bits 64 and 128, a face record has only 128; a vertex with both is a position and
		   was gathered by the first loop. */
		if ((PicInt (vg, 70, 0) & 192) != 128) continue;
		for (int k = 0; k < 4; ++k) {
			int at = PicInt (vg, 71 + k, 0);
			/* Zeros are squeezed out so that the last corner leads back to the first: 1 2 3 0
			   gives the edges 1-2, 2-3 and 3-1. With 1 -2 3 0 the edge 2-3 is left out. */
			if (at != 0) corner [c++] = at;
		}
		for (int k = 0; k < c; ++k) {
			int a = abs (corner [k]), b = abs (corner [(k + 1) % c]);
			double e [2][3];
			if (corner [k] < 0 || a > positions || b > positions) continue;
			memcpy (e [0], pic->verts [a - 1].p, sizeof e [0]);
			memcpy (e [1], pic->verts [b - 1].p, sizeof e [1]);
			PicPolyline (pic, &o, (const double (*) [3]) e, 2, 0, rgb);
		}
	}
}

void PicDrawLeader (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	int n = 0;
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		double p [3];
		/* Each group 10 is one vertex of the leader, in list order; one that cannot be read as a
		   point is passed over and its neighbours are joined. */
		if (PicCodeOf (Car (q)) == 10 && PicPointOf (Cdr (Car (q)), p)) PicPut (pic, &n, p [0], p [1], p [2]);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, 0, rgb);
}

/* curves.c -- splines (the curve of their knots, de Boor's way, or their
   fit or control points) and hatches (their boundary paths: polylines
   with bulges, lines, arcs, elliptic arcs and splines; solid ones filled
   by the even-odd rule, the others drawn as their outline). */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

/* Turns spline and hatch entities into runs of points in pic->line, then hands them to PicPolyline
   or PicFill. Both drawers scan the entity's group list once and collect spline data in a Spline,
   which SplinePoints samples. A hatch is read as a small state machine: groups fill the pending
   Edge or pic->verts, and the next edge, next path or end of the paths turns what is pending into
   points. The scratch arrays are reused from entity to entity, so each drawer starts its own count
   at 0 and must emit its points before it returns. */
#define MAX_SPLINE 4096		/* points of one spline */

/* nk, nc, nw and nf count the knots, control points, weights and fit points. No capacity is
   stored, because Grow works it out from the count. */
typedef struct Spline {
	int degree, nk, nc, nw, nf;
	double *knots, *weights, (*ctrl) [3], (*fit) [3];
} Spline;

/* Makes room for one more element of size doubles after the n present. Blocks hold a power of two,
   so only n = 0, 1, 2, 4, 8 and so on reallocate: at n = 4 the new block holds 8, enough until n =
   8. This works only if callers append one element per call and store the pointer returned. */
static double *Grow (double *old, int n, int size)
{
	if ((n & (n - 1)) == 0) {	/* at powers of two */
		double *p = LispAllocAtomic ((size_t) (n ? 2 * n : 1) * size * sizeof (double));
		if (n) memcpy (p, old, (size_t) n * size * sizeof (double));
		return p;
	}
	return old;
}

static void SplineKnot (Spline *sp, double k) { sp->knots = Grow (sp->knots, sp->nk, 1); sp->knots [sp->nk++] = k; }
static void SplineWeight (Spline *sp, double w) { sp->weights = Grow (sp->weights, sp->nw, 1); sp->weights [sp->nw++] = w; }
static void SplineControl (Spline *sp, const double p [3])
{
	sp->ctrl = (double (*) [3]) Grow ((double *) sp->ctrl, sp->nc, 3);
	memcpy (sp->ctrl [sp->nc++], p, 3 * sizeof (double));
}
static void SplineFit (Spline *sp, const double p [3])
{
	sp->fit = (double (*) [3]) Grow ((double *) sp->fit, sp->nf, 3);
	memcpy (sp->fit [sp->nf++], p, 3 * sizeof (double));
}

/* Tells whether SplineAt may run. The degree limit of 10 matches its d [11], and the knot count
   keeps its indexes in range: degree 3 with 4 control points needs 8 knots. Knots must be finite
   and never decrease. */
static int SplineValid (const Spline *sp)
{
	int p = sp->degree;
	if (p < 1 || p > 10 || sp->nc < p + 1 || sp->nk != sp->nc + p + 1) return 0;
	for (int i = 0; i < sp->nk; ++i)
		if (!isfinite (sp->knots [i]) || (i > 0 && sp->knots [i] < sp->knots [i - 1])) return 0;
	/* The curve lives between these two knots, so at least one span there must have length. */
	return sp->knots [sp->nc] > sp->knots [p];
}

/* The point at u of span k (knots [k] <= u <= knots [k + 1]), de Boor's
   way in homogeneous coordinates. */
static void SplineAt (const Spline *sp, int k, double u, double out [3])
{
	double d [11][4];
	int p = sp->degree, weighted = sp->nw == sp->nc;
	for (int j = 0; j <= p; ++j) {
		const double *c = sp->ctrl [j + k - p];
		/* Weights count only when there is one for each control point; one that is not positive
		   becomes 1. */
		double w = weighted && sp->weights [j + k - p] > 0 ? sp->weights [j + k - p] : 1;
		d [j][0] = c [0] * w, d [j][1] = c [1] * w, d [j][2] = c [2] * w, d [j][3] = w;
	}
	for (int r = 1; r <= p; ++r)
		for (int j = p; j >= r; --j) {
			double lo = sp->knots [j + k - p], hi = sp->knots [j + 1 + k - r];
			double alpha = hi > lo ? (u - lo) / (hi - lo) : 0;
			for (int i = 0; i < 4; ++i) d [j][i] = (1 - alpha) * d [j - 1][i] + alpha * d [j][i];
		}
	for (int i = 0; i < 3; ++i) out [i] = d [p][3] != 0 ? d [p][i] / d [p][3] : d [p][i];
}

/* The spline's points into pic->line from *n on: the curve when its
   knots make one, else its fit points, else its control points. */
static void SplinePoints (Pic *pic, const Spline *sp, int *n)
{
	if (SplineValid (sp)) {
		int p = sp->degree, spans = 0, per, last = p;
		double q [3];
		for (int k = p; k < sp->nc; ++k) spans += sp->knots [k + 1] > sp->knots [k];
		/* Shares the limit among the spans that have length, between 2 and 64 points each: 10
		   spans give 409, cut to 64; 100 give 40; 3000 give 1, raised to 2, so the total can pass
		   MAX_SPLINE. */
		per = MAX_SPLINE / (spans ? spans : 1);
		per = per < 2 ? 2 : per > 64 ? 64 : per;
		for (int k = p; k < sp->nc; ++k) {
			double lo = sp->knots [k], hi = sp->knots [k + 1];
			/* Repeated knots make spans of no length, which add no points. */
			if (!(hi > lo)) continue;
			for (int i = 0; i < per; ++i) {
				SplineAt (sp, k, lo + (hi - lo) * i / per, q);
				PicPut (pic, n, q [0], q [1], q [2]);
			}
			last = k;
		}
		/* Each span stops short of its end, where the next one starts, so the curve's last point
		   is added here, from the last span with length. */
		SplineAt (sp, last, sp->knots [last + 1], q);
		PicPut (pic, n, q [0], q [1], q [2]);
		return;
	}
	int count = sp->nf >= 2 ? sp->nf : sp->nc;
	double (*from) [3] = sp->nf >= 2 ? sp->fit : sp->ctrl;
	for (int i = 0; i < count; ++i) PicPut (pic, n, from [i][0], from [i][1], from [i][2]);
}

void PicDrawSpline (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	Spline sp = { PicInt (g, 71, 3), 0, 0, 0, 0, NULL, NULL, NULL, NULL };
	int n = 0;
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		SymExp v = SafeCdr (Car (q));
		double p [3];
		switch (PicCodeOf (Car (q))) {
		case 40: if (IsNumber (v)) SplineKnot (&sp, NumberValue (v)); break;
		case 41: if (IsNumber (v)) SplineWeight (&sp, NumberValue (v)); break;
		case 10: if (PicPointOf (v, p)) SplineControl (&sp, p); break;
		case 11: if (PicPointOf (v, p)) SplineFit (&sp, p); break;
		}
	}
	SplinePoints (pic, &sp, &n);
	/* The closed flag joins the ends only of fit or control points; a sampled curve is drawn as
	   its knots define it. */
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, (PicInt (g, 70, 0) & 1) && !SplineValid (&sp), rgb);
}


/* ---- Hatches --------------------------------------------------------------- */

/* A boundary edge being read. */
typedef struct Edge {
	int type, ccw, have10;
	double p10 [3], p11 [3], r40, a50, a51;
	Spline sp;
} Edge;

/* The points of an edge after the path's last point. */
static void EdgePoints (Pic *pic, const PicMatrix *m, Edge *e, double z, int *n, int start)
{
	double c [3] = { e->p10 [0], e->p10 [1], z };
	switch (e->type) {
	case 1:
		/* Later edges continue from the point already there, so only a path's first edge adds its
		   start. */
		if (*n == start) PicPut (pic, n, e->p10 [0], e->p10 [1], z);
		PicPut (pic, n, e->p11 [0], e->p11 [1], z);
		break;
	case 2: case 3: {
		double ax [2] = { e->r40, 0 }, ratio = 1, a0 = e->a50, a1 = e->a51, sweep;
		/* For an elliptic arc p11 is the major axis as a vector from the centre and r40 the minor
		   to major ratio; a circular arc is the case of axis (r40, 0) and ratio 1. */
		if (e->type == 3) ax [0] = e->p11 [0], ax [1] = e->p11 [1], ratio = e->r40;
		/* Clockwise edges store mirrored angles. From 0 to pi/2 becomes 0 to -pi/2, and PicSweep
		   with its arguments swapped gives pi/2, negated to a sweep of -pi/2. */
		if (!e->ccw) a0 = -a0, a1 = -a1;
		sweep = PicSweep (a0, a1);
		if (!e->ccw) sweep = -PicSweep (a1, a0);
		int segments = PicArcSegments (pic, m, hypot (ax [0], ax [1]), sweep);
		for (int i = 0; i <= segments; ++i) {
			double t = a0 + sweep * i / segments, ct = cos (t), st = sin (t);
			if (i == 0 && *n > start) continue;
			PicPut (pic, n, c [0] + ax [0] * ct - ratio * ax [1] * st, c [1] + ax [1] * ct + ratio * ax [0] * st, z);
		}
		break;
	}
	case 4:
		SplinePoints (pic, &e->sp, n);
		break;
	}
	/* Type 0 now means no edge is pending, and the next spline edge starts with empty arrays. */
	memset (e, 0, sizeof *e);
}

void PicDrawHatch (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double elevation [3] = { 0, 0, 0 };
	int solid = PicInt (g, 70, 0) & 1, n = 0, start = 0, polyline = 0, bulges = 0, rings = 0, nv = 0;
	int *counts = NULL;
	PicMatrix o;
	Edge e;
	SymExp q = g;
	memset (&e, 0, sizeof e);
	/* The first point group carries the elevation in its z; it comes before the paths. */
	PicPoint (g, 10, elevation);
	PicWithOcs (m, g, &o);
	while (IsCons (q) && PicCodeOf (Car (q)) != 91) q = Cdr (q);
	if (IsCons (q)) q = Cdr (q);
	/* room for the paths the hatch says it has, and one more */
	int capRings = PicInt (g, 91, 0) > 0 && PicInt (g, 91, 0) < 100000 ? PicInt (g, 91, 0) + 1 : 1;
	counts = LispAllocAtomic ((size_t) capRings * sizeof (int));
	for (;; q = Cdr (q)) {
		int code = IsCons (q) ? PicCodeOf (Car (q)) : -1;
		SymExp v = IsCons (q) ? SafeCdr (Car (q)) : NULL;
		double p [3];
		/* The end of the list also completes the last path. Stopping at these codes keeps later
		   groups that reuse codes such as 10 out of the boundary. */
		int end = code == -1 || code == 75 || code == 76 || code == 98;
		if (code == 92 || end) {
			/* the path read so far is complete */
			if (polyline) {
				int k = n;
				for (int i = 0; i < nv; ++i) {
					/* These pointers stay valid while points are added, since PicPut can move
					   pic->line but not pic->verts. */
					PicVertex *a = &pic->verts [i], *b = &pic->verts [(i + 1) % nv];
					double c [3], r, a0, sweep;
					if (i == 0) PicPut (pic, &k, a->p [0], a->p [1], elevation [2]);
					if (i == nv - 1 && nv < 3) break;
					if (PicBulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) PicArcPoints (pic, &o, c, r, a0, sweep, &k);
					else PicPut (pic, &k, b->p [0], b->p [1], elevation [2]);
				}
				n = k;
			} else if (e.type) {
				EdgePoints (pic, &o, &e, elevation [2], &n, start);
			}
			if (n > start && rings < capRings) {
				/* Rings lie end to end in pic->line, start marking where the current one begins.
				   Outlines are drawn at once, but a solid hatch waits for the end, as the even-odd
				   rule needs all its rings together. */
				counts [rings++] = n - start;
				if (!solid)
					PicPolyline (pic, &o, (const double (*) [3]) pic->line + start, n - start, 1, rgb);
				start = n;
			} else {
				/* An empty path, or one beyond the room in counts, is dropped and its points are
				   overwritten by the next. */
				n = start;
			}
			polyline = bulges = nv = 0;
			if (end) break;
			/* Bit 2 of the path's flags decides how the groups that follow are read: as polyline
			   vertices or as edges. */
			polyline = IsInt (v) && (IntValue (v) & 2);
			continue;
		}
		switch (code) {
		case 72:
			/* In a polyline path 72 says whether bulges follow; in an edge path it starts an edge
			   of that type. */
			if (polyline) { bulges = IsInt (v) && IntValue (v); break; }
			/* Nothing marks the end of an edge, so the start of the next one emits it. */
			if (e.type) EdgePoints (pic, &o, &e, elevation [2], &n, start);
			e.type = IsInt (v) ? IntValue (v) : 0;
			e.sp.degree = 3;
			e.ccw = 1;
			break;
		case 73: if (!polyline && IsInt (v)) e.ccw = IntValue (v) != 0; break;
		case 94: if (IsInt (v)) e.sp.degree = IntValue (v); break;
		case 10:
			if (!PicPointOf (v, p)) break;
			if (polyline) {
				PicVertex *vx = PicAddVertex (pic, &nv);
				memcpy (vx->p, p, sizeof vx->p);
			} else if (e.type == 4) SplineControl (&e.sp, p);
			else memcpy (e.p10, p, sizeof p), e.have10 = 1;
			break;
		case 11:
			if (!PicPointOf (v, p)) break;
			if (e.type == 4) SplineFit (&e.sp, p);
			else memcpy (e.p11, p, sizeof p);
			break;
		case 40:
			if (!IsNumber (v)) break;
			if (e.type == 4) SplineKnot (&e.sp, NumberValue (v));
			else e.r40 = NumberValue (v);
			break;
		case 42:
			if (!IsNumber (v)) break;
			/* A bulge follows its vertex, so it belongs to the last one added; without one the
			   vertex keeps the 0 from PicAddVertex and its segment is straight. */
			if (polyline && bulges && nv > 0) pic->verts [nv - 1].bulge = NumberValue (v);
			else if (e.type == 4) SplineWeight (&e.sp, NumberValue (v));
			break;
		case 50: if (IsNumber (v)) e.a50 = NumberValue (v); break;
		case 51: if (IsNumber (v)) e.a51 = NumberValue (v); break;
		}
	}
	if (solid && rings > 0) PicFill (pic, &o, (const double (*) [3]) pic->line, counts, rings, rgb);
}

/* curves.c -- the vlax-curve- functions on lines, arcs, circles and
   polylines (POLYLINE with its VERTEX objects and LWPOLYLINE, bulges
   included). A curve is a chain of segments, each a straight piece or an
   arc; a parameter runs over each segment as the drawing program counts
   it: the distance along a line, the angle on a circle or arc, and one per
   vertex on a polyline. */
#include <math.h>
#include <string.h>

#include "objects.h"

typedef struct Segment {
	double A [3], B [3];		/* ends */
	double Center [3], Radius, Start, Sweep;	/* an arc when Sweep != 0 */
	double Length;
} Segment;

typedef struct Curve {
	int Count, Closed;
	Segment *Segments;
	double StartParam, Span;	/* each segment covers Span of parameter */
} Curve;

static int Is (const DrawObject *o, const char *type) { return SameName (TypeOf (o), type); }

static void GroupPoint (SymExp v, double p [3])
{
	int n = 0;
	p [0] = p [1] = p [2] = 0.0;
	for (; IsCons (v) && n < 3; v = Cdr (v), ++n) p [n] = NumberValue (Car (v));
}

static double RealOf (SymExp groups, int code, double otherwise)
{
	SymExp v = GroupValue (groups, code);
	return IsNumber (v) ? NumberValue (v) : otherwise;
}

int PolylineVertices (const DrawObject *o, double (**points) [3], double **bulges, int *closed)
{
	int n = 0, capacity = 16, index = ObjectIndex (o);
	double (*p) [3] = LispAllocAtomic (capacity * sizeof *p);
	double *b = LispAllocAtomic (capacity * sizeof *b);
	*closed = (GroupInt (o->Groups, 70, 0) & 1) != 0;
#define ROOM() \
	if (n == capacity) { \
		double (*np) [3] = LispAllocAtomic (2 * capacity * sizeof *np); \
		double *nb = LispAllocAtomic (2 * capacity * sizeof *nb); \
		memcpy (np, p, n * sizeof *p); memcpy (nb, b, n * sizeof *b); \
		p = np; b = nb; capacity *= 2; \
	}
	if (Is (o, "LWPOLYLINE")) {
		double z = RealOf (o->Groups, 38, 0.0);
		for (SymExp g = o->Groups; IsCons (g); g = Cdr (g)) {
			int code = IntValue (Car (Car (g)));
			if (code == 10) {
				ROOM ();
				GroupPoint (Cdr (Car (g)), p [n]);
				p [n][2] = z;
				b [n++] = 0.0;
			} else if (code == 42 && n > 0) {
				b [n - 1] = NumberValue (Cdr (Car (g)));
			}
		}
	} else {
		for (int i = index + 1; i < ObjectCount (); ++i) {
			DrawObject *v = ObjectAt (i);
			if (v->Kind != OBJ_SUBENTITY || v->Main != index + 1 || !Is (v, "VERTEX")) break;
			if (v->Deleted) continue;
			ROOM ();
			GroupPoint (GroupValue (v->Groups, 10), p [n]);
			b [n++] = RealOf (v->Groups, 42, 0.0);
		}
	}
#undef ROOM
	*points = p;
	*bulges = b;
	return n;
}

static void Straight (Segment *s, const double a [3], const double b [3])
{
	memset (s, 0, sizeof *s);
	memcpy (s->A, a, sizeof s->A);
	memcpy (s->B, b, sizeof s->B);
	s->Length = hypot (hypot (b [0] - a [0], b [1] - a [1]), b [2] - a [2]);
}

static void ArcPoint (const Segment *s, double angle, double p [3])
{
	p [0] = s->Center [0] + s->Radius * cos (angle);
	p [1] = s->Center [1] + s->Radius * sin (angle);
	p [2] = s->Center [2];
}

static void Arc (Segment *s, const double c [3], double r, double start, double sweep)
{
	memset (s, 0, sizeof *s);
	memcpy (s->Center, c, sizeof s->Center);
	s->Radius = r;
	s->Start = start;
	s->Sweep = sweep;
	s->Length = fabs (sweep) * r;
	ArcPoint (s, start, s->A);
	ArcPoint (s, start + sweep, s->B);
}

/* The arc from a to b that a bulge describes (b = tan of a quarter of the
   included angle, positive counter-clockwise). */
static void Bulge (Segment *s, const double a [3], const double b [3], double bulge)
{
	double dx = b [0] - a [0], dy = b [1] - a [1], k = (1 - bulge * bulge) / (4 * bulge);
	double c [3] = { (a [0] + b [0]) / 2 - k * dy, (a [1] + b [1]) / 2 + k * dx, a [2] };
	double sweep = 4 * atan (bulge);
	Arc (s, c, hypot (a [0] - c [0], a [1] - c [1]), atan2 (a [1] - c [1], a [0] - c [0]), sweep);
	memcpy (s->A, a, sizeof s->A);
	memcpy (s->B, b, sizeof s->B);
}

/* The curve of an object; 0 when it is none of the curves known here. */
static int CurveOf (const DrawObject *o, Curve *c)
{
	double p [3], q [3];
	memset (c, 0, sizeof *c);
	c->Span = 1.0;
	if (Is (o, "LINE")) {
		c->Segments = LispAllocAtomic (sizeof (Segment));
		GroupPoint (GroupValue (o->Groups, 10), p);
		GroupPoint (GroupValue (o->Groups, 11), q);
		Straight (c->Segments, p, q);
		c->Count = 1;
		c->Span = c->Segments->Length;
		return 1;
	}
	if (Is (o, "CIRCLE") || Is (o, "ARC")) {
		double r = RealOf (o->Groups, 40, 0.0), start = 0.0, sweep = 2 * M_PI;
		GroupPoint (GroupValue (o->Groups, 10), p);
		if (Is (o, "ARC")) {
			start = RealOf (o->Groups, 50, 0.0) * M_PI / 180.0;
			sweep = RealOf (o->Groups, 51, 0.0) * M_PI / 180.0 - start;
			while (sweep <= 0) sweep += 2 * M_PI;
		} else {
			c->Closed = 1;
		}
		c->Segments = LispAllocAtomic (sizeof (Segment));
		Arc (c->Segments, p, r, start, sweep);
		c->Count = 1;
		c->StartParam = start;
		c->Span = sweep;
		return 1;
	}
	if (Is (o, "LWPOLYLINE") || Is (o, "POLYLINE")) {
		double (*v) [3], *bulges;
		int n = PolylineVertices (o, &v, &bulges, &c->Closed);
		int segments = c->Closed ? n : n - 1;
		if (n == 0) return 0;
		c->Segments = LispAllocAtomic ((size_t) (segments > 0 ? segments : 1) * sizeof (Segment));
		for (int i = 0; i < segments; ++i) {
			const double *a = v [i], *b = v [(i + 1) % n];
			if (fabs (bulges [i]) > 1e-12 && hypot (b [0] - a [0], b [1] - a [1]) > 0)
				Bulge (&c->Segments [i], a, b, bulges [i]);
			else
				Straight (&c->Segments [i], a, b);
		}
		if (segments == 0) Straight (&c->Segments [0], v [0], v [0]);
		c->Count = segments > 0 ? segments : 1;
		if (segments == 0) c->Span = 0.0;
		return 1;
	}
	return 0;
}

static double EndParam (const Curve *c)
{
	return c->StartParam + c->Span * c->Count;
}

static void SegmentPoint (const Segment *s, double t, double p [3])
{
	if (s->Sweep != 0) { ArcPoint (s, s->Start + t * s->Sweep, p); return; }
	for (int d = 0; d < 3; ++d) p [d] = s->A [d] + t * (s->B [d] - s->A [d]);
}

/* The segment and the fraction of it at a parameter; 0 outside. */
static int AtParam (const Curve *c, double param, int *k, double *t)
{
	double eps = 1e-9 * (fabs (EndParam (c)) + 1);
	if (param < c->StartParam - eps || param > EndParam (c) + eps) return 0;
	double u = c->Span > 0 ? (param - c->StartParam) / c->Span : 0;
	int i = (int) floor (u);
	if (i >= c->Count) i = c->Count - 1;
	if (i < 0) i = 0;
	*k = i;
	*t = u - i;
	if (*t < 0) *t = 0;
	if (*t > 1) *t = 1;
	return 1;
}

static double DistAt (const Curve *c, int k, double t)
{
	double d = 0;
	for (int i = 0; i < k; ++i) d += c->Segments [i].Length;
	return d + t * c->Segments [k].Length;
}

static int AtDist (const Curve *c, double dist, int *k, double *t)
{
	double total = DistAt (c, c->Count - 1, 1.0), eps = 1e-9 * (total + 1);
	if (dist < -eps || dist > total + eps) return 0;
	for (int i = 0; i < c->Count; ++i) {
		double l = c->Segments [i].Length;
		if (dist <= l + eps || i == c->Count - 1) {
			*k = i;
			*t = l > 0 ? dist / l : 0;
			if (*t > 1) *t = 1;
			if (*t < 0) *t = 0;
			return 1;
		}
		dist -= l;
	}
	return 0;
}

/* The nearest point of a segment to p: its fraction. */
static double NearestOnSegment (const Segment *s, const double p [3])
{
	if (s->Sweep != 0) {
		double a = atan2 (p [1] - s->Center [1], p [0] - s->Center [0]);
		double rel = (a - s->Start) * (s->Sweep > 0 ? 1 : -1);
		rel = fmod (rel, 2 * M_PI);
		if (rel < 0) rel += 2 * M_PI;
		double t = rel / fabs (s->Sweep);
		if (t <= 1) return t;
		/* Outside the arc: the nearer end. */
		double e [3];
		ArcPoint (s, s->Start, e);
		double da = hypot (p [0] - e [0], p [1] - e [1]);
		ArcPoint (s, s->Start + s->Sweep, e);
		return da <= hypot (p [0] - e [0], p [1] - e [1]) ? 0 : 1;
	}
	double d [3], dd = 0, t = 0;
	for (int i = 0; i < 3; ++i) { d [i] = s->B [i] - s->A [i]; dd += d [i] * d [i]; }
	if (dd > 0) t = ((p [0] - s->A [0]) * d [0] + (p [1] - s->A [1]) * d [1] + (p [2] - s->A [2]) * d [2]) / dd;
	return t < 0 ? 0 : t > 1 ? 1 : t;
}

static double Distance (const double a [3], const double b [3])
{
	return hypot (hypot (a [0] - b [0], a [1] - b [1]), a [2] - b [2]);
}

static void Nearest (const Curve *c, const double p [3], int *k, double *t, double q [3])
{
	double best = -1;
	for (int i = 0; i < c->Count; ++i) {
		double u = NearestOnSegment (&c->Segments [i], p), r [3];
		SegmentPoint (&c->Segments [i], u, r);
		if (best < 0 || Distance (p, r) < best) {
			best = Distance (p, r);
			*k = i;
			*t = u;
			memcpy (q, r, 3 * sizeof (double));
		}
	}
}

static SymExp PointList (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

/* The curve of the first argument; 0 after reporting the error. */
static int CurveArgument (SymExp x, Curve *c)
{
	DrawObject *o = ObjectArgument (x);
	if (o == NULL) return 0;
	if (!CurveOf (o, c)) { BadArgument ("AcDbCurve", x); return 0; }
	return 1;
}

static int NumberArgument (SymExp x, double *v)
{
	return ArgNumber (LispOfValue (x), v);
}

static int PointArgument (SymExp x, double p [3])
{
	if (PointOfValue (x, p)) return 1;
	BadArgument ("pointp", x);
	return 0;
}

double CurveLength (const DrawObject *o)
{
	Curve c;
	return CurveOf (o, &c) ? DistAt (&c, c.Count - 1, 1.0) : 0.0;
}

/* The enclosed area; an open curve is taken as closed by its chord. Arcs
   add or take away their segment between chord and arc. */
double CurveArea (const DrawObject *o)
{
	Curve c;
	double area = 0;
	if (!CurveOf (o, &c) || Is (o, "LINE")) return 0.0;
	for (int i = 0; i < c.Count; ++i) {
		const Segment *s = &c.Segments [i];
		area += (s->A [0] * s->B [1] - s->B [0] * s->A [1]) / 2;
		if (s->Sweep != 0) area += s->Radius * s->Radius / 2 * (s->Sweep - sin (s->Sweep));
	}
	if (!c.Closed && c.Count > 0) {
		const double *a = c.Segments [c.Count - 1].B, *b = c.Segments [0].A;
		area += (a [0] * b [1] - b [0] * a [1]) / 2;
	}
	return fabs (area);
}

/* ---- The built-ins ---------------------------------------------------- */

#define CURVE_ARGS(n) \
	Curve c; \
	if (!ArgCount (argc, n, n) || !CurveArgument (argv [0], &c)) return NULL

SymExp Fn_Vlax_curve_getStartParam (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return MakeReal (c.StartParam);
}

SymExp Fn_Vlax_curve_getEndParam (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return MakeReal (EndParam (&c));
}

SymExp Fn_Vlax_curve_getStartPoint (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return PointList (c.Segments [0].A);
}

SymExp Fn_Vlax_curve_getEndPoint (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return PointList (c.Closed ? c.Segments [0].A : c.Segments [c.Count - 1].B);
}

SymExp Fn_Vlax_curve_isClosed (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return MakeBoolean (c.Closed || Distance (c.Segments [0].A, c.Segments [c.Count - 1].B) < 1e-10);
}

SymExp Fn_Vlax_curve_isPeriodic (int argc, SymExp *argv)
{
	DrawObject *o;
	CURVE_ARGS (1);
	o = ObjectArgument (argv [0]);
	return MakeBoolean (o != NULL && Is (o, "CIRCLE"));
}

SymExp Fn_Vlax_curve_isPlanar (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return TrueExprPtr;
}

SymExp Fn_Vlax_curve_getArea (int argc, SymExp *argv)
{
	CURVE_ARGS (1);
	return MakeReal (CurveArea (ObjectArgument (argv [0])));
}

SymExp Fn_Vlax_curve_getPointAtParam (int argc, SymExp *argv)
{
	double param, p [3], t;
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &param)) return NULL;
	if (!AtParam (&c, param, &k, &t)) return NULL;
	SegmentPoint (&c.Segments [k], t, p);
	return PointList (p);
}

SymExp Fn_Vlax_curve_getDistAtParam (int argc, SymExp *argv)
{
	double param, t;
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &param)) return NULL;
	if (!AtParam (&c, param, &k, &t)) return NULL;
	return MakeReal (DistAt (&c, k, t));
}

SymExp Fn_Vlax_curve_getParamAtDist (int argc, SymExp *argv)
{
	double dist, t;
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &dist)) return NULL;
	if (!AtDist (&c, dist, &k, &t)) return NULL;
	return MakeReal (c.StartParam + c.Span * (k + t));
}

SymExp Fn_Vlax_curve_getPointAtDist (int argc, SymExp *argv)
{
	double dist, t, p [3];
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &dist)) return NULL;
	if (!AtDist (&c, dist, &k, &t)) return NULL;
	SegmentPoint (&c.Segments [k], t, p);
	return PointList (p);
}

/* The point must lie on the curve (within a small tolerance). */
static int OnCurve (const Curve *c, SymExp x, int *k, double *t)
{
	double p [3], q [3];
	if (!PointArgument (x, p)) return 0;
	Nearest (c, p, k, t, q);
	return Distance (p, q) <= 1e-6 * (1 + fabs (p [0]) + fabs (p [1]));
}

SymExp Fn_Vlax_curve_getParamAtPoint (int argc, SymExp *argv)
{
	double t;
	int k;
	CURVE_ARGS (2);
	if (!OnCurve (&c, argv [1], &k, &t)) return NULL;
	return MakeReal (c.StartParam + c.Span * (k + t));
}

SymExp Fn_Vlax_curve_getDistAtPoint (int argc, SymExp *argv)
{
	double t;
	int k;
	CURVE_ARGS (2);
	if (!OnCurve (&c, argv [1], &k, &t)) return NULL;
	return MakeReal (DistAt (&c, k, t));
}

/* (vlax-curve-getClosestPointTo curve point [extend]) */
SymExp Fn_Vlax_curve_getClosestPointTo (int argc, SymExp *argv)
{
	double p [3], q [3], t;
	int k;
	Curve c;
	if (!ArgCount (argc, 2, 3) || !CurveArgument (argv [0], &c) || !PointArgument (argv [1], p)) return NULL;
	Nearest (&c, p, &k, &t, q);
	return PointList (q);
}

/* (vlax-curve-getFirstDeriv curve param): the change of the point per
   unit of parameter. */
SymExp Fn_Vlax_curve_getFirstDeriv (int argc, SymExp *argv)
{
	double param, t, d [3] = { 0, 0, 0 };
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &param) || !AtParam (&c, param, &k, &t)) return NULL;
	const Segment *s = &c.Segments [k];
	double scale = c.Span > 0 ? 1.0 / c.Span : 0;
	if (s->Sweep != 0) {
		double a = s->Start + t * s->Sweep;
		d [0] = -s->Radius * sin (a) * s->Sweep * scale;
		d [1] = s->Radius * cos (a) * s->Sweep * scale;
	} else {
		for (int i = 0; i < 3; ++i) d [i] = (s->B [i] - s->A [i]) * scale;
	}
	return PointList (d);
}

SymExp Fn_Vlax_curve_getSecondDeriv (int argc, SymExp *argv)
{
	double param, t, d [3] = { 0, 0, 0 };
	int k;
	CURVE_ARGS (2);
	if (!NumberArgument (argv [1], &param) || !AtParam (&c, param, &k, &t)) return NULL;
	const Segment *s = &c.Segments [k];
	if (s->Sweep != 0) {
		double a = s->Start + t * s->Sweep, w = c.Span > 0 ? s->Sweep / c.Span : 0;
		d [0] = -s->Radius * cos (a) * w * w;
		d [1] = -s->Radius * sin (a) * w * w;
	}
	return PointList (d);
}

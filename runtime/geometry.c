/* geometry.c -- points in the plane and in space: distance, angle, polar,
   inters and trans. The host's drawing has one coordinate system: the
   user and display systems are the world system, so trans only turns
   points between the world and an object's own (extrusion) system. */
#include <math.h>

#include "lisp.h"

/* Lines whose angle has a squared sine this small are parallel. */
#define PARALLEL 1e-14
/* Relative tolerance of intersections: lines this far apart still meet,
   ends this far outside still count as on the segment. */
#define TOLERANCE 1e-10

static SymExp PointValue (const double p [3], int dimension)
{
	SymExp z = dimension == 3 ? Cons (MakeReal (p [2]), NULL) : NULL;
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), z));
}

/* (distance p1 p2): in space when both points are 3D, else in the plane. */
SymExp Fn_Distance (int argc, SymExp *argv)
{
	double a [3], b [3];
	int da, db;
	if (!ArgCount (argc, 2, 2) || !ArgPoint (argv [0], a, &da) || !ArgPoint (argv [1], b, &db))
		return NULL;
	double dz = da == 3 && db == 3 ? b [2] - a [2] : 0.0;
	return MakeReal (sqrt ((b [0] - a [0]) * (b [0] - a [0]) + (b [1] - a [1]) * (b [1] - a [1]) + dz * dz));
}

/* (angle p1 p2): of the line in the plane, from the X axis counter-
   clockwise, in [0, 2 pi). */
SymExp Fn_Angle (int argc, SymExp *argv)
{
	double a [3], b [3];
	if (!ArgCount (argc, 2, 2) || !ArgPoint (argv [0], a, NULL) || !ArgPoint (argv [1], b, NULL))
		return NULL;
	double r = atan2 (b [1] - a [1], b [0] - a [0]);
	if (r < 0.0) r += 2 * PI;
	return MakeReal (r);
}

/* (polar point angle distance): a point of the same dimension. */
SymExp Fn_Polar (int argc, SymExp *argv)
{
	double p [3], angle, distance;
	int d;
	if (!ArgCount (argc, 3, 3) || !ArgPoint (argv [0], p, &d) || !ArgNumber (argv [1], &angle)
		|| !ArgNumber (argv [2], &distance))
		return NULL;
	p [0] += distance * cos (angle);
	p [1] += distance * sin (angle);
	return PointValue (p, d);
}

static double Dot (const double a [3], const double b [3])
{
	return a [0] * b [0] + a [1] * b [1] + a [2] * b [2];
}

static int WithinSegment (double t)
{
	return t >= -TOLERANCE && t <= 1.0 + TOLERANCE;
}

/* (inters p1 p2 p3 p4 [onseg]): where the line p1 p2 meets the line
   p3 p4, nil when they do not meet; unless onseg is given as nil, the
   point must lie on both segments. All four points 3D: in space, else
   in the plane. */
SymExp Fn_Inters (int argc, SymExp *argv)
{
	double p [4][3];
	int dimension = 3;
	if (!ArgCount (argc, 4, 5)) return NULL;
	for (int k = 0; k < 4; ++k) {
		int d;
		if (!ArgPoint (argv [k], p [k], &d)) return NULL;
		if (d == 2) dimension = 2;
	}
	int onSegments = argc < 5 || argv [4] != NULL;
	if (dimension == 2) p [0][2] = p [1][2] = p [2][2] = p [3][2] = 0.0;
	double d1 [3], d2 [3], w [3];
	for (int i = 0; i < 3; ++i) {
		d1 [i] = p [1][i] - p [0][i];
		d2 [i] = p [3][i] - p [2][i];
		w [i] = p [0][i] - p [2][i];
	}
	/* The nearest points of the two lines, p1 + t d1 and p3 + u d2. */
	double a = Dot (d1, d1), b = Dot (d1, d2), c = Dot (d2, d2), d = Dot (d1, w), e = Dot (d2, w);
	double denominator = a * c - b * b;
	if (a == 0.0 || c == 0.0 || denominator <= PARALLEL * a * c) return NULL;
	double t = (b * e - c * d) / denominator, u = (a * e - b * d) / denominator;
	double at [3], gap [3];
	for (int i = 0; i < 3; ++i) {
		at [i] = p [0][i] + t * d1 [i];
		gap [i] = at [i] - (p [2][i] + u * d2 [i]);
	}
	double scale = sqrt (a) + sqrt (c) + sqrt (Dot (at, at));
	if (sqrt (Dot (gap, gap)) > TOLERANCE * scale) return NULL;	/* skew lines */
	if (onSegments && (!WithinSegment (t) || !WithinSegment (u))) return NULL;
	return PointValue (at, dimension);
}

/* ---- trans ------------------------------------------------------------- */

/* The axes of an object's coordinate system from its extrusion direction,
   by the arbitrary axis rule: X is the world's Y (near the poles) or Z
   crossed with the normal. */
static int ObjectAxes (const double normal [3], double axes [3][3])
{
	double length = sqrt (Dot (normal, normal));
	if (length == 0.0) return 0;
	double *x = axes [0], *y = axes [1], *n = axes [2];
	for (int i = 0; i < 3; ++i) n [i] = normal [i] / length;
	if (fabs (n [0]) < 1.0 / 64 && fabs (n [1]) < 1.0 / 64) {
		x [0] = n [2]; x [1] = 0.0; x [2] = -n [0];	/* (0 1 0) x N */
	} else {
		x [0] = -n [1]; x [1] = n [0]; x [2] = 0.0;	/* (0 0 1) x N */
	}
	double lx = sqrt (Dot (x, x));
	for (int i = 0; i < 3; ++i) x [i] /= lx;
	y [0] = n [1] * x [2] - n [2] * x [1];
	y [1] = n [2] * x [0] - n [0] * x [2];
	y [2] = n [0] * x [1] - n [1] * x [0];
	return 1;
}

/* A coordinate system argument: 0 world, 1 user, 2 display, 3 paper
   display (all the world here: *identity 1), an extrusion vector or an
   entity name (its 210 group; the world when it has none). 0 after a
   reported fault. */
static int SystemAxes (SymExp code, double axes [3][3], int *identity)
{
	double v [3] = { 0.0, 0.0, 1.0 };
	*identity = 0;
	if (IsInt (code)) {
		if (IntValue (code) < 0 || IntValue (code) > 3) {
			LispError ("AutoCAD rejected function");
			return 0;
		}
		*identity = 1;
		return 1;
	}
	if (TypeIs (code, LT_ENAME)) {
		SymExp data = Fn_Entget (1, &code);
		if (ERROR) return 0;
		if (data == NULL) {
			LispError ("AutoCAD rejected function");
			return 0;
		}
		for (SymExp p = data; IsCons (p); p = Cdr (p)) {
			SymExp group = Car (p);
			if (IsCons (group) && IsInt (Car (group)) && IntValue (Car (group)) == 210) {
				int d;
				if (!ArgPoint (Cdr (group), v, &d)) return 0;
			}
		}
	} else if (IsCons (code) && ListLength (code) == 3) {
		int d;
		if (!ArgPoint (code, v, &d)) return 0;
	} else {
		BadArgument ("fixnump", code);
		return 0;
	}
	if (!ObjectAxes (v, axes)) {
		LispError ("AutoCAD rejected function");
		return 0;
	}
	return 1;
}

/* (trans point from to [displacement]): a 3D point. No system here has
   an origin of its own, so a displacement turns as a point does. */
SymExp Fn_Trans (int argc, SymExp *argv)
{
	double p [3], from [3][3], to [3][3], world [3], result [3];
	int fromWorld, toWorld;
	if (!ArgCount (argc, 3, 4) || !ArgPoint (argv [0], p, NULL)) return NULL;
	if (!SystemAxes (argv [1], from, &fromWorld) || !SystemAxes (argv [2], to, &toWorld)) return NULL;
	for (int i = 0; i < 3; ++i)
		world [i] = fromWorld ? p [i] : p [0] * from [0][i] + p [1] * from [1][i] + p [2] * from [2][i];
	for (int i = 0; i < 3; ++i) result [i] = toWorld ? world [i] : Dot (world, to [i]);
	return PointValue (result, 3);
}

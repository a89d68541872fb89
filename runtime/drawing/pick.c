/* pick.c -- where entities lie, for the selections that work by position:
   picking at a point (entsel, ssget with a point), windows and polygons
   (ssget "W", "C", "WP", "CP", "F") and object snaps (osnap). Lines and
   polylines are their segments, circles and arcs their circles, texts
   their boxes, everything else its points. The pick box and the aperture
   are taken in drawing units from the view: so many pixels of a view
   VIEWSIZE high on a screen SCREENSIZE pixels high. */
#include <math.h>
#include <string.h>

#include "drawing.h"

typedef double Point [3];

enum Shape { SHAPE_POINTS, SHAPE_SEGMENTS, SHAPE_CIRCLE };

typedef struct Geometry {
	int Shape;
	int Count;		/* points or vertices */
	int Closed;		/* the last vertex joins the first */
	Point *Points;
	Point Center;		/* circles and arcs */
	double Radius;
} Geometry;

static void GetPoint (SymExp value, Point p)
{
	p [0] = p [1] = p [2] = 0.0;
	for (int i = 0; i < 3 && IsCons (value); ++i, value = Cdr (value))
		if (IsNumber (Car (value))) p [i] = NumberValue (Car (value));
}

static int Type (const DrawObject *o, const char *name)
{
	return strcmp (TypeOf (o), name) == 0;
}

static double Real (SymExp groups, int code, double otherwise)
{
	SymExp v = GroupValue (groups, code);
	return IsNumber (v) ? NumberValue (v) : otherwise;
}

static int CountGroups (SymExp groups, int from, int to)
{
	int n = 0;
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		int code = IntValue (Car (Car (g)));
		if (code >= from && code <= to) ++n;
	}
	return n;
}

static void Describe (const DrawObject *o, Geometry *g)
{
	SymExp groups = o->Groups;
	memset (g, 0, sizeof *g);
	if (Type (o, "CIRCLE") || Type (o, "ARC")) {
		g->Shape = SHAPE_CIRCLE;
		GetPoint (GroupValue (groups, 10), g->Center);
		g->Radius = Real (groups, 40, 0.0);
		return;
	}
	if (Type (o, "POLYLINE")) {
		int index = ObjectIndex (o), n = 0;
		for (int i = index + 1; i < ObjectCount () && ObjectAt (i)->Main == index + 1; ++i) ++n;
		g->Shape = SHAPE_SEGMENTS;
		g->Points = LispAllocAtomic ((n + 1) * sizeof (Point));
		for (int i = index + 1; i < ObjectCount () && ObjectAt (i)->Main == index + 1; ++i)
			if (strcmp (TypeOf (ObjectAt (i)), "VERTEX") == 0)
				GetPoint (GroupValue (ObjectAt (i)->Groups, 10), g->Points [g->Count++]);
		g->Closed = (GroupInt (groups, 70, 0) & 1) != 0;
		return;
	}
	if (Type (o, "LWPOLYLINE") || Type (o, "LINE") || Type (o, "SOLID") || Type (o, "TRACE")
		|| Type (o, "3DFACE")) {
		int n = CountGroups (groups, 10, 13);
		g->Shape = SHAPE_SEGMENTS;
		g->Points = LispAllocAtomic ((n + 1) * sizeof (Point));
		for (SymExp l = groups; IsCons (l); l = Cdr (l)) {
			int code = IntValue (Car (Car (l)));
			if (code >= 10 && code <= 13) GetPoint (Cdr (Car (l)), g->Points [g->Count++]);
		}
		if (Type (o, "LWPOLYLINE")) g->Closed = (GroupInt (groups, 70, 0) & 1) != 0;
		else if (!Type (o, "LINE")) g->Closed = 1;
		if (Type (o, "SOLID") || Type (o, "TRACE")) {
			/* Drawn 10 11 13 12. */
			Point t;
			memcpy (t, g->Points [2], sizeof t);
			memcpy (g->Points [2], g->Points [3], sizeof t);
			memcpy (g->Points [3], t, sizeof t);
		}
		return;
	}
	g->Shape = SHAPE_POINTS;
	if (Type (o, "TEXT") || Type (o, "ATTDEF") || Type (o, "ATTRIB") || Type (o, "MTEXT")) {
		SymExp text = GroupValue (groups, 1);
		double h = Real (groups, 40, 0.2), w = Real (groups, 41, 1.0);
		double n = IsString (text) ? (double) strlen (StringText (text)) : 0.0;
		g->Points = LispAllocAtomic (2 * sizeof (Point));
		GetPoint (GroupValue (groups, 10), g->Points [0]);
		memcpy (g->Points [1], g->Points [0], sizeof (Point));
		if (n > 0) g->Points [1] [0] += (n - 1.0 / 3.0) * h * w;
		g->Points [1] [1] += h;
		g->Count = 2;
		return;
	}
	g->Points = LispAllocAtomic ((CountGroups (groups, 10, 18) + 1) * sizeof (Point));
	for (SymExp l = groups; IsCons (l); l = Cdr (l)) {
		int code = IntValue (Car (Car (l)));
		if (code >= 10 && code <= 18) GetPoint (Cdr (Car (l)), g->Points [g->Count++]);
	}
}

/* The points that stand for an entity: vertices, the square around a
   circle, the corners of a text's box, or its points. */
int EntityPoints (const DrawObject *o, double points [][3], int max)
{
	Geometry g;
	int n = 0;
	Describe (o, &g);
	if (g.Shape == SHAPE_CIRCLE) {
		static const int sx [4] = { -1, 1, 1, -1 }, sy [4] = { -1, -1, 1, 1 };
		for (; n < 4 && n < max; ++n) {
			points [n] [0] = g.Center [0] + sx [n] * g.Radius;
			points [n] [1] = g.Center [1] + sy [n] * g.Radius;
			points [n] [2] = g.Center [2];
		}
		return n;
	}
	for (; n < g.Count && n < max; ++n) memcpy (points [n], g.Points [n], sizeof (Point));
	return n;
}

static double Distance2 (const double *a, const double *b)
{
	return hypot (a [0] - b [0], a [1] - b [1]);
}

static double SegmentDistance (const double *p, const double *a, const double *b)
{
	double dx = b [0] - a [0], dy = b [1] - a [1], len = dx * dx + dy * dy, t;
	if (len == 0.0) return Distance2 (p, a);
	t = ((p [0] - a [0]) * dx + (p [1] - a [1]) * dy) / len;
	t = t < 0 ? 0 : t > 1 ? 1 : t;
	double q [2] = { a [0] + t * dx, a [1] + t * dy };
	return Distance2 (p, q);
}

static int SegmentCount (const Geometry *g)
{
	if (g->Shape != SHAPE_SEGMENTS || g->Count < 2) return 0;
	return g->Closed && g->Count > 2 ? g->Count : g->Count - 1;
}

static const double *SegmentEnd (const Geometry *g, int i)
{
	return g->Points [(i + 1) % g->Count];
}

static double GeometryDistance (const Geometry *g, const double *p)
{
	double best = HUGE_VAL;
	if (g->Shape == SHAPE_CIRCLE) return fabs (Distance2 (p, g->Center) - g->Radius);
	if (g->Shape == SHAPE_SEGMENTS && g->Count >= 2) {
		for (int i = 0; i < SegmentCount (g); ++i) {
			double d = SegmentDistance (p, g->Points [i], SegmentEnd (g, i));
			if (d < best) best = d;
		}
		return best;
	}
	for (int i = 0; i < g->Count; ++i) {
		double d = Distance2 (p, g->Points [i]);
		if (d < best) best = d;
	}
	return best;
}

/* Pixels of the screen in drawing units. */
static double ScreenUnits (int pixels)
{
	SymExp size = SysvarGet ("SCREENSIZE");
	double height = IsCons (size) && IsCons (Cdr (size)) ? NumberValue (Car (Cdr (size))) : 480.0;
	return pixels * SysvarReal ("VIEWSIZE") / (height > 0 ? height : 480.0);
}

DrawObject *PickEntity (const double p [3])
{
	double tolerance = ScreenUnits (SysvarInt ("PICKBOX"));
	for (int i = ObjectCount () - 1; i >= 0; --i) {
		DrawObject *o = ObjectAt (i);
		Geometry g;
		if (!IsLiveEntity (o)) continue;
		Describe (o, &g);
		if (GeometryDistance (&g, p) <= tolerance) return o;
	}
	return NULL;
}

/* ---- Windows, polygons and fences ------------------------------------- */

static int Crosses (const double *a, const double *b, const double *c, const double *d)
{
	double d1 = (d [0] - c [0]) * (a [1] - c [1]) - (d [1] - c [1]) * (a [0] - c [0]);
	double d2 = (d [0] - c [0]) * (b [1] - c [1]) - (d [1] - c [1]) * (b [0] - c [0]);
	double d3 = (b [0] - a [0]) * (c [1] - a [1]) - (b [1] - a [1]) * (c [0] - a [0]);
	double d4 = (b [0] - a [0]) * (d [1] - a [1]) - (b [1] - a [1]) * (d [0] - a [0]);
	return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0)
		&& ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0)
		&& !(d1 == 0 && d2 == 0 && d3 == 0 && d4 == 0
			&& (fmax (a [0], b [0]) < fmin (c [0], d [0]) || fmax (c [0], d [0]) < fmin (a [0], b [0])
			|| fmax (a [1], b [1]) < fmin (c [1], d [1]) || fmax (c [1], d [1]) < fmin (a [1], b [1])));
}

static int InPolygon (const double *p, Point *poly, int n)
{
	int inside = 0;
	for (int i = 0, j = n - 1; i < n; j = i++)
		if ((poly [i] [1] > p [1]) != (poly [j] [1] > p [1])
			&& p [0] < (poly [j] [0] - poly [i] [0]) * (p [1] - poly [i] [1])
				/ (poly [j] [1] - poly [i] [1]) + poly [i] [0])
			inside = !inside;
	return inside;
}

/* Does the entity's outline meet the segment a-b? */
static int MeetsSegment (const Geometry *g, const double *a, const double *b)
{
	if (g->Shape == SHAPE_CIRCLE)
		return SegmentDistance (g->Center, a, b) <= g->Radius
			&& fmax (Distance2 (g->Center, a), Distance2 (g->Center, b)) >= g->Radius;
	for (int i = 0; i < SegmentCount (g); ++i)
		if (Crosses (g->Points [i], SegmentEnd (g, i), a, b)) return 1;
	return 0;
}

/* mode: 0 every point inside (window), 1 any point inside or the outline
   crossing an edge (crossing), 2 the outline crossing the fence. */
int PolygonSelects (const DrawObject *o, double poly [][3], int n, int mode)
{
	Point pts [64];
	int count;
	Geometry g;
	if (mode != 2) {
		count = EntityPoints (o, pts, 64);
		if (count == 0) return 0;
		int inside = 0;
		for (int i = 0; i < count; ++i) inside += InPolygon (pts [i], poly, n);
		if (mode == 0) return inside == count;
		if (inside > 0) return 1;
	}
	Describe (o, &g);
	for (int i = 0; i + 1 < n || (mode != 2 && i < n); ++i)
		if (MeetsSegment (&g, poly [i], poly [(i + 1) % n])) return 1;
	return 0;
}

int WindowSelects (const DrawObject *o, const double *c1, const double *c2, int crossing)
{
	Point box [4] = {
		{ fmin (c1 [0], c2 [0]), fmin (c1 [1], c2 [1]), 0 },
		{ fmax (c1 [0], c2 [0]), fmin (c1 [1], c2 [1]), 0 },
		{ fmax (c1 [0], c2 [0]), fmax (c1 [1], c2 [1]), 0 },
		{ fmin (c1 [0], c2 [0]), fmax (c1 [1], c2 [1]), 0 },
	};
	return PolygonSelects (o, box, 4, crossing ? 1 : 0);
}

/* ---- Object snaps ------------------------------------------------------ */

typedef struct Snap { double Best; Point At; int Found; const double *Pick; } Snap;

static void Offer (Snap *s, double x, double y, double z)
{
	Point p = { x, y, z };
	double d = Distance2 (p, s->Pick);
	if (!s->Found || d < s->Best) {
		s->Found = 1;
		s->Best = d;
		memcpy (s->At, p, sizeof p);
	}
}

/* A mode is named by three letters or more of its name ("end", "mid",
   "cen", "int" ...), several of them with commas between. */
static int HasMode (const char *modes, const char *mode)
{
	const char *p = modes;
	for (;;) {
		size_t len, n;
		while (*p == ' ' || *p == '_') ++p;
		len = strcspn (p, ",");
		for (n = len; n > 0 && p [n - 1] == ' '; --n) continue;
		if (n >= 3 && n <= strlen (mode) && StringCompareFoldN (p, mode, n) == 0) return 1;
		if (p [len] == '\0') return 0;
		p += len + 1;
	}
}

/* (osnap pt mode-string): ends, middles, centres, quadrants, nodes,
   insertion points, intersections and the nearest point of the entities
   within the aperture; nil when none is found or the mode is none. */
SymExp Fn_Osnap (int argc, SymExp *argv)
{
	double p [3];
	const char *modes;
	Snap s = { 0 };
	double aperture;
	if (!ArgCount (argc, 2, 2) || !ArgPoint (argv [0], p, NULL) || !ArgString (argv [1], &modes))
		return NULL;
	EnsureDrawing ();
	aperture = ScreenUnits (SysvarInt ("APERTURE"));
	s.Pick = p;
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		Geometry g;
		if (!IsLiveEntity (o)) continue;
		Describe (o, &g);
		if (GeometryDistance (&g, p) > aperture) continue;
		if (g.Shape == SHAPE_CIRCLE) {
			double a0 = Real (o->Groups, 50, 0.0), a1 = Real (o->Groups, 51, 0.0);
			if (HasMode (modes, "center")) Offer (&s, g.Center [0], g.Center [1], g.Center [2]);
			if (HasMode (modes, "quadrant"))
				for (int q = 0; q < 4; ++q)
					Offer (&s, g.Center [0] + g.Radius * cos (q * PI / 2),
						g.Center [1] + g.Radius * sin (q * PI / 2), g.Center [2]);
			if (Type (o, "ARC") && HasMode (modes, "endpoint")) {
				Offer (&s, g.Center [0] + g.Radius * cos (a0), g.Center [1] + g.Radius * sin (a0), g.Center [2]);
				Offer (&s, g.Center [0] + g.Radius * cos (a1), g.Center [1] + g.Radius * sin (a1), g.Center [2]);
			}
			if (HasMode (modes, "nearest")) {
				double d = Distance2 (p, g.Center);
				if (d > 0)
					Offer (&s, g.Center [0] + (p [0] - g.Center [0]) * g.Radius / d,
						g.Center [1] + (p [1] - g.Center [1]) * g.Radius / d, g.Center [2]);
			}
			continue;
		}
		if (g.Shape == SHAPE_SEGMENTS) {
			for (int k = 0; k < SegmentCount (&g); ++k) {
				const double *a = g.Points [k], *b = SegmentEnd (&g, k);
				if (HasMode (modes, "endpoint")) { Offer (&s, a [0], a [1], a [2]); Offer (&s, b [0], b [1], b [2]); }
				if (HasMode (modes, "midpoint"))
					Offer (&s, (a [0] + b [0]) / 2, (a [1] + b [1]) / 2, (a [2] + b [2]) / 2);
				if (HasMode (modes, "nearest")) {
					double dx = b [0] - a [0], dy = b [1] - a [1], len = dx * dx + dy * dy;
					double t = len > 0 ? ((p [0] - a [0]) * dx + (p [1] - a [1]) * dy) / len : 0;
					t = t < 0 ? 0 : t > 1 ? 1 : t;
					Offer (&s, a [0] + t * dx, a [1] + t * dy, a [2] + t * (b [2] - a [2]));
				}
				if (HasMode (modes, "intersection"))
					for (int j = 0; j < ObjectCount (); ++j) {
						DrawObject *other = ObjectAt (j);
						Geometry h;
						if (j == i || !IsLiveEntity (other)) continue;
						Describe (other, &h);
						for (int m = 0; m < SegmentCount (&h); ++m) {
							const double *c = h.Points [m], *d = SegmentEnd (&h, m);
							double den = (b [0] - a [0]) * (d [1] - c [1]) - (b [1] - a [1]) * (d [0] - c [0]);
							double t, u;
							if (den == 0) continue;
							t = ((c [0] - a [0]) * (d [1] - c [1]) - (c [1] - a [1]) * (d [0] - c [0])) / den;
							u = ((c [0] - a [0]) * (b [1] - a [1]) - (c [1] - a [1]) * (b [0] - a [0])) / den;
							if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
								Offer (&s, a [0] + t * (b [0] - a [0]), a [1] + t * (b [1] - a [1]), a [2]);
						}
					}
			}
			continue;
		}
		if ((Type (o, "POINT") && HasMode (modes, "node"))
			|| (!Type (o, "POINT") && HasMode (modes, "insertion"))
			|| HasMode (modes, "nearest"))
			if (g.Count > 0) Offer (&s, g.Points [0] [0], g.Points [0] [1], g.Points [0] [2]);
	}
	if (!s.Found) return NULL;
	return Cons (MakeReal (s.At [0]), Cons (MakeReal (s.At [1]), Cons (MakeReal (s.At [2]), NULL)));
}

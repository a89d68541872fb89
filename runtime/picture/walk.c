/* walk.c -- the walk over the drawing: model space entity by entity, each
   turned into the primitives of canvas.c in its colour; inserts (and the
   blocks of dimensions) walk their block's entities under the insert's
   transform, to a depth limit, and everything drawn is paid for from a
   budget, so that a block that inserts itself, or a pile of nested
   arrays, ends. The indexes made first (layers and blocks by name, the
   entities of each block, the subentities of each entity) keep the walk
   linear in the size of the drawing. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

#define MAX_DEPTH 32		/* nested inserts */
#define MAX_ARRAY 100000	/* instances of one MINSERT, rows times columns */
#define MAX_SPLINE 4096		/* points of one spline */

/* What an insert passes to the entities of its block. */
typedef struct Scope {
	const PicLayer *layer;	/* for the entities on layer 0; NULL in model space */
	unsigned byBlock;	/* the colour BYBLOCK stands for */
	int depth;
} Scope;

/* ---- Groups ------------------------------------------------------------ */

static SymExp Find (SymExp groups, int code)
{
	for (; IsCons (groups); groups = Cdr (groups)) {
		SymExp g = Car (groups);
		if (IsCons (g) && IsInt (Car (g)) && IntValue (Car (g)) == code) return Cdr (g);
	}
	return NULL;
}

static double Real (SymExp groups, int code, double otherwise)
{
	SymExp v = Find (groups, code);
	return IsNumber (v) ? NumberValue (v) : otherwise;
}

static int Int (SymExp groups, int code, int otherwise)
{
	SymExp v = Find (groups, code);
	if (IsInt (v)) return IntValue (v);
	if (IsReal (v) && fabs (RealValue (v)) < 1e9) return (int) RealValue (v);
	return otherwise;
}

static const char *Str (SymExp groups, int code)
{
	SymExp v = Find (groups, code);
	return IsString (v) ? StringText (v) : NULL;
}

/* A point value: two or three numbers; the others 0. */
static int PointOf (SymExp v, double p [3])
{
	int n = 0;
	p [0] = p [1] = p [2] = 0;
	for (; IsCons (v) && n < 3; v = Cdr (v)) {
		if (!IsNumber (Car (v))) return 0;
		p [n++] = NumberValue (Car (v));
	}
	return n >= 2;
}

static int Point (SymExp groups, int code, double p [3])
{
	return PointOf (Find (groups, code), p);
}

static int CodeOf (SymExp pair)
{
	return IsCons (pair) && IsInt (Car (pair)) ? IntValue (Car (pair)) : -100000;
}

/* ---- Scratch points ----------------------------------------------------- */

static void Put (Pic *pic, int *n, double x, double y, double z)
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

static PicVertex *AddVertex (Pic *pic, int *n)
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
static void ArcPoints (Pic *pic, const PicMatrix *m, const double c [3], double r, double a0,
	double sweep, int *n)
{
	int segments = PicArcSegments (pic, m, r, sweep);
	for (int i = 1; i <= segments; ++i) {
		double a = a0 + sweep * i / segments;
		Put (pic, n, c [0] + r * cos (a), c [1] + r * sin (a), c [2]);
	}
}

/* The sweep of an arc from a0 to a1 counterclockwise, in (0, 2 pi]. */
static double Sweep (double a0, double a1)
{
	double s = fmod (a1 - a0, 2 * M_PI);
	if (!isfinite (s)) return 0;
	if (s <= 1e-12) s += 2 * M_PI;
	return s;
}

/* The centre, radius and start angle of the arc from a to b with the
   bulge; 0 for a straight segment. */
static int BulgeArc (const double a [3], const double b [3], double bulge, double c [3], double *r,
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

/* ---- Layers and blocks by name ------------------------------------------ */

static unsigned long HashName (const char *s)
{
	unsigned long h = 2166136261UL;
	for (; *s; ++s) {
		unsigned char c = (unsigned char) *s;
		if (c >= 'a' && c <= 'z') c = (unsigned char) (c - 'a' + 'A');
		h = (h ^ c) * 16777619UL;
	}
	return h;
}

static int *NewHash (int entries, int *mask)
{
	int size = 16, *h;
	while (size < 2 * entries) size *= 2;
	h = malloc (size * sizeof *h);
	if (h != NULL) memset (h, -1, size * sizeof *h);
	*mask = size - 1;
	return h;
}

static const char *RecordName (const DrawObject *o)
{
	const char *n = Str (o->Groups, 2);
	return n != NULL ? n : "";
}

static const PicLayer *Layer (const Pic *pic, const char *name)
{
	for (unsigned long i = HashName (name) & pic->layerMask;; i = (i + 1) & pic->layerMask) {
		int k = pic->layerHash [i];
		if (k < 0) return &pic->unknownLayer;
		if (SameName (pic->layers [k].name, name)) return &pic->layers [k];
	}
}

static int BlockOf (const Pic *pic, const char *name)
{
	for (unsigned long i = HashName (name) & pic->blockMask;; i = (i + 1) & pic->blockMask) {
		int k = pic->blockHash [i];
		if (k < 0) return -1;
		if (SameName (RecordName (ObjectAt (k)), name)) return k;
	}
}

static unsigned LayerColour (SymExp g)
{
	SymExp tc = Find (g, 420);
	int c = abs (Int (g, 62, 7));
	if (IsInt (tc)) return (unsigned) IntValue (tc) & 0xFFFFFF;
	return PicAci (c);
}

int PicIndex (Pic *pic)
{
	int n = ObjectCount (), layers = 0, blocks = 0;
	pic->count = n;
	pic->defaultLayer = (PicLayer) { "0", PIC_FOREGROUND, 0, 0 };
	pic->unknownLayer = (PicLayer) { "", PIC_FOREGROUND, 0, 0 };
	pic->blockFirst = malloc ((n + 1) * sizeof (int) * 6);
	if (pic->blockFirst == NULL) return -1;
	memset (pic->blockFirst, -1, (n + 1) * sizeof (int) * 6);
	pic->blockLast = pic->blockFirst + (n + 1);
	pic->blockNext = pic->blockLast + (n + 1);
	pic->subFirst = pic->blockNext + (n + 1);
	pic->subLast = pic->subFirst + (n + 1);
	pic->subNext = pic->subLast + (n + 1);
	for (int i = 0; i < n; ++i) {
		const DrawObject *o = ObjectAt (i);
		if (o->Kind != OBJ_RECORD || o->Deleted || o->Table == NULL) continue;
		if (strcmp (o->Table, "LAYER") == 0) ++layers;
		else if (strcmp (o->Table, "BLOCK") == 0) ++blocks;
	}
	pic->layers = malloc ((layers + 1) * sizeof *pic->layers);
	pic->layerHash = NewHash (layers, &pic->layerMask);
	pic->blockHash = NewHash (blocks, &pic->blockMask);
	if (pic->layers == NULL || pic->layerHash == NULL || pic->blockHash == NULL) return -1;
	for (int i = 0; i < n; ++i) {
		const DrawObject *o = ObjectAt (i);
		int *first, *last, *next, owner;
		if (o->Deleted) continue;
		if (o->Kind == OBJ_RECORD && o->Table != NULL && strcmp (o->Table, "LAYER") == 0) {
			const char *name = RecordName (o);
			PicLayer *l;
			unsigned long h;
			if (Layer (pic, name) != &pic->unknownLayer) continue;
			l = &pic->layers [pic->nlayers];
			l->name = name;
			l->rgb = LayerColour (o->Groups);
			l->off = Int (o->Groups, 62, 7) < 0;
			l->frozen = (Int (o->Groups, 70, 0) & 1) != 0;
			for (h = HashName (name) & pic->layerMask; pic->layerHash [h] >= 0; h = (h + 1) & pic->layerMask) {}
			pic->layerHash [h] = pic->nlayers++;
			if (strcmp (name, "0") == 0) pic->defaultLayer = *l;
			continue;
		}
		if (o->Kind == OBJ_RECORD && o->Table != NULL && strcmp (o->Table, "BLOCK") == 0) {
			unsigned long h;
			if (BlockOf (pic, RecordName (o)) >= 0) continue;
			for (h = HashName (RecordName (o)) & pic->blockMask; pic->blockHash [h] >= 0; h = (h + 1) & pic->blockMask) {}
			pic->blockHash [h] = i;
			continue;
		}
		if (o->Kind == OBJ_ENTITY && o->Block > 0 && o->Block <= n) {
			first = pic->blockFirst, last = pic->blockLast, next = pic->blockNext, owner = o->Block - 1;
		} else if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && o->Main <= n) {
			first = pic->subFirst, last = pic->subLast, next = pic->subNext, owner = o->Main - 1;
		} else {
			continue;
		}
		if (first [owner] < 0) first [owner] = i;
		else next [last [owner]] = i;
		last [owner] = i;
	}
	return 0;
}

void PicRelease (Pic *pic)
{
	free (pic->blockFirst);
	free (pic->layers);
	free (pic->layerHash);
	free (pic->blockHash);
	pic->blockFirst = NULL, pic->layers = NULL, pic->layerHash = pic->blockHash = NULL;
}

/* ---- Entities ------------------------------------------------------------ */

typedef void Drawer (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb);

static void Entity (Pic *pic, const Scope *s, const PicMatrix *m, int index);

/* The matrix of an entity whose points are in its object coordinates. */
static void WithOcs (const PicMatrix *m, SymExp g, PicMatrix *out)
{
	double n [3];
	PicMatrix ocs;
	if (!Point (g, 210, n)) { *out = *m; return; }
	PicOcs (&ocs, n);
	PicMultiply (out, m, &ocs);
}

static void Line (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [2][3];
	if (!Point (g, 10, p [0]) || !Point (g, 11, p [1])) return;
	PicPolyline (pic, m, (const double (*) [3]) p, 2, 0, rgb);
}

static void Dot (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [3];
	if (Point (g, 10, p)) PicDot (pic, m, p, rgb);
}

static void Circle (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	PicMatrix o;
	double c [3], r = Real (g, 40, 0), a0 = 0, sweep = 2 * M_PI;
	int n = 0, arc = strcmp (StringText (Find (g, 0)), "ARC") == 0;
	if (!(r > 0) || !isfinite (r) || !Point (g, 10, c)) return;
	WithOcs (m, g, &o);
	if (arc) {
		a0 = Real (g, 50, 0);
		sweep = Sweep (a0, Real (g, 51, 0));
	}
	Put (pic, &n, c [0] + r * cos (a0), c [1] + r * sin (a0), c [2]);
	ArcPoints (pic, &o, c, r, a0, sweep, &n);
	PicPolyline (pic, &o, (const double (*) [3]) pic->line, n, 0, rgb);
}

static void Ellipse (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double c [3], a [3], b [3], nrm [3] = { 0, 0, 1 }, ratio = Real (g, 40, 1), len, t0, sweep;
	int n = 0, segments;
	if (!Point (g, 10, c) || !Point (g, 11, a)) return;
	Point (g, 210, nrm);
	len = sqrt (nrm [0] * nrm [0] + nrm [1] * nrm [1] + nrm [2] * nrm [2]);
	if (!(len > 0) || !isfinite (len)) nrm [0] = nrm [1] = 0, nrm [2] = len = 1;
	b [0] = ratio * (nrm [1] * a [2] - nrm [2] * a [1]) / len;
	b [1] = ratio * (nrm [2] * a [0] - nrm [0] * a [2]) / len;
	b [2] = ratio * (nrm [0] * a [1] - nrm [1] * a [0]) / len;
	t0 = Real (g, 41, 0);
	sweep = Sweep (t0, Real (g, 42, 2 * M_PI));
	segments = PicArcSegments (pic, m, sqrt (a [0] * a [0] + a [1] * a [1] + a [2] * a [2]), sweep);
	for (int i = 0; i <= segments; ++i) {
		double t = t0 + sweep * i / segments, ct = cos (t), st = sin (t);
		Put (pic, &n, c [0] + a [0] * ct + b [0] * st, c [1] + a [1] * ct + b [1] * st,
			c [2] + a [2] * ct + b [2] * st);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, 0, rgb);
}

/* SOLID and TRACE fill 10 11 13 12; a 3DFACE draws its visible edges. */
static void Face (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double p [4][3], q [4][3];
	int count = 4;
	for (int i = 0; i < 4; ++i)
		if (!Point (g, 10 + i, p [i])) {
			if (i < 3) return;
			memcpy (p [3], p [2], sizeof p [3]);
		}
	if (strcmp (StringText (Find (g, 0)), "3DFACE") == 0) {
		int hidden = Int (g, 70, 0);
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
	WithOcs (m, g, &o);
	memcpy (q [0], p [0], sizeof q [0]);
	memcpy (q [1], p [1], sizeof q [1]);
	memcpy (q [2], p [3], sizeof q [2]);
	memcpy (q [3], p [2], sizeof q [3]);
	PicFill (pic, &o, (const double (*) [3]) q, &count, 1, rgb);
}

/* A segment with widths: a band along it, filled. */
static void Band (Pic *pic, const PicMatrix *m, const PicVertex *a, const PicVertex *b, unsigned rgb)
{
	double c [3], r, a0, sweep;
	int n = 0, k, arc = BulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep);
	int segments = arc ? PicArcSegments (pic, m, r, sweep) : 1;
	double dx = b->p [0] - a->p [0], dy = b->p [1] - a->p [1], d = hypot (dx, dy);
	if (!arc && !(d > 0)) return;
	for (int side = 1; side >= -1; side -= 2)
		for (int i = 0; i <= segments; ++i) {
			int j = side > 0 ? i : segments - i;
			double t = (double) j / segments, w = (a->w0 + (b == a ? 0 : (a->w1 - a->w0)) * t) / 2;
			double x, y, ux, uy;
			if (arc) {
				double ang = a0 + sweep * t;
				ux = cos (ang), uy = sin (ang);
				x = c [0] + r * ux, y = c [1] + r * uy;
			} else {
				ux = -dy / d, uy = dx / d;
				x = a->p [0] + dx * t, y = a->p [1] + dy * t;
			}
			Put (pic, &n, x + side * w * ux, y + side * w * uy, a->p [2]);
		}
	k = n;
	PicFill (pic, m, (const double (*) [3]) pic->line, &k, 1, rgb);
}

/* Where a segment meets a vertex (its start, or its end with end set):
   the direction of travel there, the normal to its left, straight or not. */
static int EndFrame (const PicVertex *a, const PicVertex *b, int end, double d [2], double n [2])
{
	double c [3], r, a0, sweep, len;
	if (BulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) {
		double t = end ? a0 + sweep : a0, sign = sweep > 0 ? 1 : -1;
		d [0] = -sin (t) * sign, d [1] = cos (t) * sign;
		n [0] = -d [1], n [1] = d [0];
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
	double da [2], na [2], db [2], nb2 [2], wa = v == pa ? 0 : pa->w1 / 2, wb = v->w0 / 2;
	int sa = EndFrame (pa, v, 1, da, na), sb = EndFrame (v, nb, 0, db, nb2), four = 4, three = 3;
	if (sa < 0 || sb < 0 || !(wa > 0) || !(wb > 0)) return;
	for (int side = -1; side <= 1; side += 2) {
		double p [4][3], cross = da [0] * db [1] - da [1] * db [0];
		double ax = v->p [0] + side * na [0] * wa, ay = v->p [1] + side * na [1] * wa;
		double bx = v->p [0] + side * nb2 [0] * wb, by = v->p [1] + side * nb2 [1] * wb;
		p [0][0] = v->p [0], p [0][1] = v->p [1];
		p [1][0] = ax, p [1][1] = ay;
		p [0][2] = p [1][2] = p [2][2] = p [3][2] = v->p [2];
		if (sa && sb && fabs (cross) > 1e-9) {
			double t = ((bx - ax) * db [1] - (by - ay) * db [0]) / cross;
			double mx = ax + t * da [0], my = ay + t * da [1];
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
	int wide = 0, segments = closed && n > 2 ? n : n - 1, k = 0;
	for (int i = 0; i < n; ++i)
		if ((v [i].w0 > 0 || v [i].w1 > 0) && isfinite (v [i].w0) && isfinite (v [i].w1)) wide = 1;
	if (n <= 0) return;
	if (n == 1) { PicDot (pic, m, v [0].p, rgb); return; }
	if (wide) {
		for (int i = 0; i < segments; ++i) {
			const PicVertex *a = &v [i], *b = &v [(i + 1) % n];
			if (i > 0 || segments == n) Join (pic, m, &v [(i + n - 1) % n], a, b, rgb);
			if (a->w0 > 0 || a->w1 > 0) { Band (pic, m, a, b, rgb); continue; }
			double c [3], r, a0, sweep;
			k = 0;
			Put (pic, &k, a->p [0], a->p [1], a->p [2]);
			if (BulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) ArcPoints (pic, m, c, r, a0, sweep, &k);
			else Put (pic, &k, b->p [0], b->p [1], b->p [2]);
			PicPolyline (pic, m, (const double (*) [3]) pic->line, k, 0, rgb);
		}
		return;
	}
	Put (pic, &k, v [0].p [0], v [0].p [1], v [0].p [2]);
	for (int i = 0; i < segments; ++i) {
		const PicVertex *a = &v [i], *b = &v [(i + 1) % n];
		double c [3], r, a0, sweep;
		if (BulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) ArcPoints (pic, m, c, r, a0, sweep, &k);
		else Put (pic, &k, b->p [0], b->p [1], b->p [2]);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, k, 0, rgb);
}

static void Lwpolyline (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double width = Real (g, 43, 0), z = Real (g, 38, 0);
	int n = 0;
	PicVertex *v = NULL;
	PicMatrix o;
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		SymExp val = SafeCdr (Car (q));
		switch (CodeOf (Car (q))) {
		case 10:
			v = AddVertex (pic, &n);
			PointOf (val, v->p);
			v->p [2] = z;
			v->w0 = v->w1 = width;
			break;
		case 40: if (v != NULL && IsNumber (val)) v->w0 = NumberValue (val); break;
		case 41: if (v != NULL && IsNumber (val)) v->w1 = NumberValue (val); break;
		case 42: if (v != NULL && IsNumber (val)) v->bulge = NumberValue (val); break;
		}
	}
	WithOcs (m, g, &o);
	Poly (pic, &o, n, Int (g, 70, 0) & 1, rgb);
}

/* A polygon mesh: its vertices, m rows of n, joined along both ways. */
static void Mesh (Pic *pic, const PicMatrix *m, int count, int rows, int cols, int flags, unsigned rgb)
{
	const PicVertex *v = pic->verts;
	if (rows < 1 || cols < 1 || (long) rows * cols != count) return;
	for (int pass = 0; pass < 2; ++pass) {
		int lines = pass ? cols : rows, along = pass ? rows : cols;
		int closed = pass ? flags & 1 : flags & 32;
		for (int i = 0; i < lines; ++i) {
			int k = 0;
			for (int j = 0; j < along; ++j) {
				const PicVertex *p = &v [pass ? j * cols + i : i * cols + j];
				Put (pic, &k, p->p [0], p->p [1], p->p [2]);
			}
			PicPolyline (pic, m, (const double (*) [3]) pic->line, k, closed && along > 2, rgb);
		}
	}
}

static void Polyline (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	int flags = Int (g, 70, 0), n = 0, positions = 0;
	double w0 = Real (g, 40, 0), w1 = Real (g, 41, 0);
	PicMatrix o;
	for (int i = pic->subFirst [index]; i >= 0; i = pic->subNext [i]) {
		const DrawObject *sub = ObjectAt (i);
		SymExp vg = sub->Groups;
		int vflags;
		PicVertex *v;
		if (sub->Deleted || strcmp (TypeOf (sub), "VERTEX") != 0) continue;
		vflags = Int (vg, 70, 0);
		if ((flags & 64) && (vflags & 128) && !(vflags & 64)) continue;	/* a face record */
		if (vflags & 16) continue;	/* the frame of a spline fit */
		v = AddVertex (pic, &n);
		Point (vg, 10, v->p);
		v->w0 = Real (vg, 40, w0), v->w1 = Real (vg, 41, w1), v->bulge = Real (vg, 42, 0);
		++positions;
	}
	if (flags & (8 | 16 | 64)) o = *m;	/* 3D: world coordinates */
	else WithOcs (m, g, &o);
	if (flags & 16) { Mesh (pic, &o, n, Int (g, 71, 0), Int (g, 72, 0), flags, rgb); return; }
	if (!(flags & 64)) {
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
		if ((Int (vg, 70, 0) & 192) != 128) continue;
		for (int k = 0; k < 4; ++k) {
			int at = Int (vg, 71 + k, 0);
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

static void Leader (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	int n = 0;
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		double p [3];
		if (CodeOf (Car (q)) == 10 && PointOf (Cdr (Car (q)), p)) Put (pic, &n, p [0], p [1], p [2]);
	}
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, 0, rgb);
}

/* ---- Splines ------------------------------------------------------------- */

typedef struct Spline {
	int degree, nk, nc, nw, nf;
	double *knots, *weights, (*ctrl) [3], (*fit) [3];
} Spline;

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

static int SplineValid (const Spline *sp)
{
	int p = sp->degree;
	if (p < 1 || p > 10 || sp->nc < p + 1 || sp->nk != sp->nc + p + 1) return 0;
	for (int i = 0; i < sp->nk; ++i)
		if (!isfinite (sp->knots [i]) || (i > 0 && sp->knots [i] < sp->knots [i - 1])) return 0;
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
		per = MAX_SPLINE / (spans ? spans : 1);
		per = per < 2 ? 2 : per > 64 ? 64 : per;
		for (int k = p; k < sp->nc; ++k) {
			double lo = sp->knots [k], hi = sp->knots [k + 1];
			if (!(hi > lo)) continue;
			for (int i = 0; i < per; ++i) {
				SplineAt (sp, k, lo + (hi - lo) * i / per, q);
				Put (pic, n, q [0], q [1], q [2]);
			}
			last = k;
		}
		SplineAt (sp, last, sp->knots [last + 1], q);
		Put (pic, n, q [0], q [1], q [2]);
		return;
	}
	int count = sp->nf >= 2 ? sp->nf : sp->nc;
	double (*from) [3] = sp->nf >= 2 ? sp->fit : sp->ctrl;
	for (int i = 0; i < count; ++i) Put (pic, n, from [i][0], from [i][1], from [i][2]);
}

static void SplineEntity (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	Spline sp = { Int (g, 71, 3), 0, 0, 0, 0, NULL, NULL, NULL, NULL };
	int n = 0;
	for (SymExp q = g; IsCons (q); q = Cdr (q)) {
		SymExp v = SafeCdr (Car (q));
		double p [3];
		switch (CodeOf (Car (q))) {
		case 40: if (IsNumber (v)) SplineKnot (&sp, NumberValue (v)); break;
		case 41: if (IsNumber (v)) SplineWeight (&sp, NumberValue (v)); break;
		case 10: if (PointOf (v, p)) SplineControl (&sp, p); break;
		case 11: if (PointOf (v, p)) SplineFit (&sp, p); break;
		}
	}
	SplinePoints (pic, &sp, &n);
	PicPolyline (pic, m, (const double (*) [3]) pic->line, n, (Int (g, 70, 0) & 1) && !SplineValid (&sp), rgb);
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
		if (*n == start) Put (pic, n, e->p10 [0], e->p10 [1], z);
		Put (pic, n, e->p11 [0], e->p11 [1], z);
		break;
	case 2: case 3: {
		double ax [2] = { e->r40, 0 }, ratio = 1, a0 = e->a50, a1 = e->a51, sweep;
		if (e->type == 3) ax [0] = e->p11 [0], ax [1] = e->p11 [1], ratio = e->r40;
		if (!e->ccw) a0 = -a0, a1 = -a1;
		sweep = Sweep (a0, a1);
		if (!e->ccw) sweep = -Sweep (a1, a0);
		int segments = PicArcSegments (pic, m, hypot (ax [0], ax [1]), sweep);
		for (int i = 0; i <= segments; ++i) {
			double t = a0 + sweep * i / segments, ct = cos (t), st = sin (t);
			if (i == 0 && *n > start) continue;
			Put (pic, n, c [0] + ax [0] * ct - ratio * ax [1] * st, c [1] + ax [1] * ct + ratio * ax [0] * st, z);
		}
		break;
	}
	case 4:
		SplinePoints (pic, &e->sp, n);
		break;
	}
	memset (e, 0, sizeof *e);
}

static void Hatch (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	double elevation [3] = { 0, 0, 0 };
	int solid = Int (g, 70, 0) & 1, n = 0, start = 0, polyline = 0, bulges = 0, rings = 0, nv = 0;
	int *counts = NULL;
	PicMatrix o;
	Edge e;
	SymExp q = g;
	memset (&e, 0, sizeof e);
	Point (g, 10, elevation);
	WithOcs (m, g, &o);
	while (IsCons (q) && CodeOf (Car (q)) != 91) q = Cdr (q);
	if (IsCons (q)) q = Cdr (q);
	/* room for the paths the hatch says it has, and one more */
	int capRings = Int (g, 91, 0) > 0 && Int (g, 91, 0) < 100000 ? Int (g, 91, 0) + 1 : 1;
	counts = LispAllocAtomic ((size_t) capRings * sizeof (int));
	for (;; q = Cdr (q)) {
		int code = IsCons (q) ? CodeOf (Car (q)) : -1;
		SymExp v = IsCons (q) ? SafeCdr (Car (q)) : NULL;
		double p [3];
		int end = code == -1 || code == 75 || code == 76 || code == 98;
		if (code == 92 || end) {
			/* the path read so far is complete */
			if (polyline) {
				int k = n;
				for (int i = 0; i < nv; ++i) {
					PicVertex *a = &pic->verts [i], *b = &pic->verts [(i + 1) % nv];
					double c [3], r, a0, sweep;
					if (i == 0) Put (pic, &k, a->p [0], a->p [1], elevation [2]);
					if (i == nv - 1 && nv < 3) break;
					if (BulgeArc (a->p, b->p, a->bulge, c, &r, &a0, &sweep)) ArcPoints (pic, &o, c, r, a0, sweep, &k);
					else Put (pic, &k, b->p [0], b->p [1], elevation [2]);
				}
				n = k;
			} else if (e.type) {
				EdgePoints (pic, &o, &e, elevation [2], &n, start);
			}
			if (n > start && rings < capRings) {
				counts [rings++] = n - start;
				if (!solid)
					PicPolyline (pic, &o, (const double (*) [3]) pic->line + start, n - start, 1, rgb);
				start = n;
			} else {
				n = start;
			}
			polyline = bulges = nv = 0;
			if (end) break;
			polyline = IsInt (v) && (IntValue (v) & 2);
			continue;
		}
		switch (code) {
		case 72:
			if (polyline) { bulges = IsInt (v) && IntValue (v); break; }
			if (e.type) EdgePoints (pic, &o, &e, elevation [2], &n, start);
			e.type = IsInt (v) ? IntValue (v) : 0;
			e.sp.degree = 3;
			e.ccw = 1;
			break;
		case 73: if (!polyline && IsInt (v)) e.ccw = IntValue (v) != 0; break;
		case 94: if (IsInt (v)) e.sp.degree = IntValue (v); break;
		case 10:
			if (!PointOf (v, p)) break;
			if (polyline) {
				PicVertex *vx = AddVertex (pic, &nv);
				memcpy (vx->p, p, sizeof vx->p);
			} else if (e.type == 4) SplineControl (&e.sp, p);
			else memcpy (e.p10, p, sizeof p), e.have10 = 1;
			break;
		case 11:
			if (!PointOf (v, p)) break;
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
			if (polyline && bulges && nv > 0) pic->verts [nv - 1].bulge = NumberValue (v);
			else if (e.type == 4) SplineWeight (&e.sp, NumberValue (v));
			break;
		case 50: if (IsNumber (v)) e.a50 = NumberValue (v); break;
		case 51: if (IsNumber (v)) e.a51 = NumberValue (v); break;
		}
	}
	if (solid && rings > 0) PicFill (pic, &o, (const double (*) [3]) pic->line, counts, rings, rgb);
}

/* ---- Text -------------------------------------------------------------- */

/* Lays out one line in the entity's plane: anchor, rotation, the offset
   of its start from the anchor in the text's own axes, glyph scale,
   width factor, obliquing, and mirroring (xs, ys -1 for mirrored). */
static void EmitLine (Pic *pic, const PicMatrix *m, const char *utf8, double advance, const double anchor [3],
	double rot, double ox, double oy, double scale, double wf, double oblique, int xs, int ys, unsigned rgb)
{
	double c = cos (rot), s = sin (rot), lx, ly, t = tan (oblique);
	PicText text;
	if (!isfinite (t) || fabs (t) > 10) t = 0;
	text.utf8 = utf8;
	text.advance = advance;
	lx = xs * ox, ly = ys * oy;
	text.origin [0] = anchor [0] + c * lx - s * ly;
	text.origin [1] = anchor [1] + s * lx + c * ly;
	text.origin [2] = anchor [2];
	lx = xs * scale * wf, ly = 0;
	text.x [0] = c * lx, text.x [1] = s * lx, text.x [2] = 0;
	lx = xs * scale * t, ly = ys * scale;
	text.y [0] = c * lx - s * ly, text.y [1] = s * lx + c * ly, text.y [2] = 0;
	PicShowText (pic, m, &text, rgb);
}

static void Text (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	const char *type = StringText (Find (g, 0)), *raw;
	int attdef = strcmp (type, "ATTDEF") == 0, attribute = attdef || strcmp (type, "ATTRIB") == 0;
	int ha = Int (g, 72, 0), va = Int (g, attribute ? 74 : 73, 0), gen = Int (g, 71, 0), has11;
	double h = Real (g, 40, 0), wf = Real (g, 41, 1), rot = Real (g, 50, 0), scale, width, advance;
	double ox = 0, oy = 0;
	double p10 [3], p11 [3], *anchor = p10;
	const char *utf8;
	PicMatrix o;
	if (attribute && (Int (g, 70, 0) & 1)) return;
	if (attdef && s->depth > 0) return;	/* a block's attribute definitions show as their attributes */
	if ((raw = Str (g, attdef ? 2 : 1)) == NULL || !(h > 0) || !isfinite (h) || !Point (g, 10, p10)) return;
	if (!(wf > 0) || !isfinite (wf)) wf = 1;
	has11 = Point (g, 11, p11);
	utf8 = PicPlainText (raw);
	scale = h / pic->capHeight;
	advance = PicTextAdvance (pic, utf8);
	width = advance * scale * wf;
	if ((ha == 3 || ha == 5) && has11 && hypot (p11 [0] - p10 [0], p11 [1] - p10 [1]) > 0 && width > 0) {
		double length = hypot (p11 [0] - p10 [0], p11 [1] - p10 [1]);
		rot = atan2 (p11 [1] - p10 [1], p11 [0] - p10 [0]);
		if (ha == 3) scale *= length / width;
		else wf *= length / width;
	} else if ((ha != 0 || va != 0) && has11) {
		anchor = p11;
		if (ha == 1 || ha == 4) ox = -width / 2;
		else if (ha == 2) ox = -width;
		if (ha == 4) oy = -h / 2;
		else if (va == 1) oy = pic->descent * scale;
		else if (va == 2) oy = -h / 2;
		else if (va == 3) oy = -h;
	}
	WithOcs (m, g, &o);
	EmitLine (pic, &o, utf8, advance, anchor, rot, ox, oy, scale, wf, Real (g, 51, 0), gen & 2 ? -1 : 1,
		gen & 4 ? -1 : 1, rgb);
}

/* MTEXT: its chunks (3) and last part (1), without formatting, in lines
   broken at paragraph ends and, with a reference width, between words. */
static void Mtext (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	TextBuffer raw;
	double p [3], dir [3], h = Real (g, 40, 0), width = Real (g, 41, 0), spacing = Real (g, 44, 1);
	double rot = Real (g, 50, 0), scale, pitch, space;
	int attach = Int (g, 71, 1), lines = 0;
	char *text, **line;
	double *advance;
	if (!(h > 0) || !isfinite (h) || !Point (g, 10, p)) return;
	if (Point (g, 11, dir) && (dir [0] != 0 || dir [1] != 0)) rot = atan2 (dir [1], dir [0]);
	if (!(spacing > 0) || !isfinite (spacing) || spacing > 100) spacing = 1;
	if (attach < 1 || attach > 9) attach = 1;
	TextInit (&raw);
	for (SymExp q = g; IsCons (q); q = Cdr (q))
		if (CodeOf (Car (q)) == 3 && IsString (Cdr (Car (q)))) TextAddString (&raw, StringText (Cdr (Car (q))));
	if (Str (g, 1) != NULL) TextAddString (&raw, Str (g, 1));
	TextAddChar (&raw, '\0');
	text = PicPlainMtext (raw.text);
	scale = h / pic->capHeight;
	space = PicTextAdvance (pic, "n n") - PicTextAdvance (pic, "nn");
	/* lines: at most one per byte */
	line = LispAlloc ((strlen (text) + 1) * sizeof *line);
	advance = LispAllocAtomic ((strlen (text) + 1) * sizeof *advance);
	for (char *para = text; para != NULL;) {
		char *next = strchr (para, '\n');
		if (next != NULL) *next++ = '\0';
		if (width > 0 && isfinite (width)) {
			/* words onto the line while they fit the reference width */
			char *word = para, *start = para;
			double used = 0;
			while (*word) {
				char *end = word;
				while (*end && *end != ' ') ++end;
				char saved = *end;
				*end = '\0';
				double w = PicTextAdvance (pic, word);
				*end = saved;
				if (word > start && (used + space + w) * scale > width) {
					line [lines] = LispStrndup (start, (size_t) (word - start - 1));
					advance [lines++] = used;
					start = word, used = w;
				} else {
					used += (word > start ? space : 0) + w;
				}
				word = *end ? end + 1 : end;
			}
			line [lines] = start;
			advance [lines++] = used;
		} else {
			line [lines] = para;
			advance [lines++] = PicTextAdvance (pic, para);
		}
		para = next;
	}
	pitch = h * 5.0 / 3.0 * spacing;
	double total = (lines - 1) * pitch + h, first;
	first = attach <= 3 ? -h : attach <= 6 ? total / 2 - h : (lines - 1) * pitch;
	for (int i = 0; i < lines; ++i) {
		double w = advance [i] * scale, ox = (attach - 1) % 3 == 0 ? 0 : (attach - 1) % 3 == 1 ? -w / 2 : -w;
		EmitLine (pic, m, line [i], advance [i], p, rot, ox, first - i * pitch, scale, 1, 0, 1, 1, rgb);
	}
}

/* ---- Inserts ----------------------------------------------------------- */

static void Block (Pic *pic, const Scope *s, const PicMatrix *m, int record)
{
	for (int i = pic->blockFirst [record]; i >= 0 && !pic->truncated; i = pic->blockNext [i])
		Entity (pic, s, m, i);
}

static void Insert (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g,
	const PicLayer *layer, unsigned rgb)
{
	const char *name = Str (g, 2);
	int record = name != NULL ? BlockOf (pic, name) : -1;
	if (record >= 0 && s->depth >= MAX_DEPTH) pic->tooDeep = 1;
	else if (record >= 0) {
		Scope inner = { layer, rgb, s->depth + 1 };
		double base [3], at [3], sx = Real (g, 41, 1), sy = Real (g, 42, 1), sz = Real (g, 43, 1);
		double rot = Real (g, 50, 0), dc = Real (g, 44, 0), dr = Real (g, 45, 0);
		int cols = Int (g, 70, 1), rows = Int (g, 71, 1);
		PicMatrix o, local;
		Point (ObjectAt (record)->Groups, 10, base);
		Point (g, 10, at);
		if (cols < 1) cols = 1;
		if (rows < 1) rows = 1;
		if ((long) cols * rows > MAX_ARRAY) { pic->truncated = 1; cols = rows = 1; }
		WithOcs (m, g, &o);
		for (int r = 0; r < rows && !pic->truncated; ++r)
			for (int c = 0; c < cols && PicSpend (pic, 1); ++c) {
				/* at + rotation (array offset + scale (p - base)) */
				double cr = cos (rot), sr = sin (rot);
				double tx = c * dc - sx * base [0], ty = r * dr - sy * base [1];
				memset (&local, 0, sizeof local);
				local.m [0][0] = cr * sx, local.m [0][1] = -sr * sy, local.m [0][3] = at [0] + cr * tx - sr * ty;
				local.m [1][0] = sr * sx, local.m [1][1] = cr * sy, local.m [1][3] = at [1] + sr * tx + cr * ty;
				local.m [2][2] = sz, local.m [2][3] = at [2] - sz * base [2];
				PicMatrix full;
				PicMultiply (&full, &o, &local);
				Block (pic, &inner, &full, record);
			}
	}
	/* its attributes stand where they are, in the insert's own space */
	for (int i = pic->subFirst [index]; i >= 0 && !pic->truncated; i = pic->subNext [i])
		if (strcmp (TypeOf (ObjectAt (i)), "ATTRIB") == 0) Entity (pic, s, m, i);
}

/* A dimension draws its block, whose entities stand where they show. */
static void Dimension (Pic *pic, const Scope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	const char *name = Str (g, 2);
	int record = name != NULL ? BlockOf (pic, name) : -1;
	PicLayer layer;
	if (record < 0) return;
	if (s->depth >= MAX_DEPTH) { pic->tooDeep = 1; return; }
	layer = *Layer (pic, Str (g, 8) != NULL ? Str (g, 8) : "0");
	if (s->layer != NULL && (Str (g, 8) == NULL || strcmp (Str (g, 8), "0") == 0)) layer = *s->layer;
	Scope inner = { &layer, rgb, s->depth + 1 };
	Block (pic, &inner, m, record);
}

#define DRAWERS(X) \
	X ("LINE", Line) X ("POINT", Dot) X ("CIRCLE", Circle) X ("ARC", Circle) \
	X ("ELLIPSE", Ellipse) X ("SOLID", Face) X ("TRACE", Face) X ("3DFACE", Face) \
	X ("LWPOLYLINE", Lwpolyline) X ("POLYLINE", Polyline) X ("LEADER", Leader) \
	X ("SPLINE", SplineEntity) X ("HATCH", Hatch) X ("TEXT", Text) X ("ATTRIB", Text) \
	X ("ATTDEF", Text) X ("MTEXT", Mtext) X ("DIMENSION", Dimension)

static const struct { const char *type; Drawer *draw; } Drawers [] = {
#define ROW(type, draw) { type, draw },
	DRAWERS (ROW)
#undef ROW
};

static void Entity (Pic *pic, const Scope *s, const PicMatrix *m, int index)
{
	const DrawObject *o = ObjectAt (index);
	const PicLayer *layer;
	const char *type, *name;
	SymExp g, tc;
	unsigned rgb;
	int colour;
	if (o == NULL || o->Deleted || !PicSpend (pic, 1)) return;
	g = o->Groups;
	if ((type = Str (g, 0)) == NULL) return;
	name = Str (g, 8);
	layer = name != NULL ? Layer (pic, name) : &pic->defaultLayer;	/* no layer: layer 0 */
	if (s->layer != NULL && (name == NULL || strcmp (name, "0") == 0)) layer = s->layer;
	if (layer->frozen) return;
	colour = Int (g, 62, 256);
	tc = Find (g, 420);
	if (IsInt (tc)) rgb = (unsigned) IntValue (tc) & 0xFFFFFF;
	else if (colour == 0) rgb = s->byBlock;
	else if (colour < 0 || colour > 255) rgb = layer->rgb;
	else rgb = PicAci (colour);
	if (strcmp (type, "INSERT") == 0) { Insert (pic, s, m, index, g, layer, rgb); return; }
	if (layer->off) return;
	for (size_t i = 0; i < sizeof Drawers / sizeof Drawers [0]; ++i)
		if (strcmp (Drawers [i].type, type) == 0) { Drawers [i].draw (pic, s, m, index, g, rgb); return; }
}

void PicWalk (Pic *pic)
{
	Scope top = { NULL, PIC_FOREGROUND, 0 };
	PicMatrix identity;
	PicIdentity (&identity);
	for (int i = 0; i < pic->count && !pic->truncated; ++i) {
		const DrawObject *o = ObjectAt (i);
		if (IsLiveEntity (o) && Int (o->Groups, 67, 0) != 1) Entity (pic, &top, &identity, i);
	}
	PicFlush (pic);
}

/* canvas.c -- the primitives of the picture. Points go from object
   coordinates through the entity's matrix to the world (plan view: x and
   y) and from there either into the extents or onto the canvas, clipped
   to a guard band around it, so that cairo never meets a coordinate it
   cannot hold. Points that are not finite, or beyond any drawing's reach,
   are left out. Strokes of one colour are batched into one path. */
#include <math.h>
#include <string.h>

#include "render.h"

#define FAR 1e100		/* beyond it a coordinate is taken as garbage */
#define GUARD 2000.0		/* pixels around the canvas that clipping keeps */
#define LINE_WIDTH 1.5
#define MAX_PATH 4000		/* segments in one batched stroke */

/* ---- Transforms -------------------------------------------------------- */

void PicIdentity (PicMatrix *m)
{
	memset (m, 0, sizeof *m);
	m->m [0][0] = m->m [1][1] = m->m [2][2] = 1;
}

void PicMultiply (PicMatrix *out, const PicMatrix *a, const PicMatrix *b)
{
	PicMatrix r;
	for (int i = 0; i < 3; ++i)
		for (int j = 0; j < 4; ++j) {
			double v = j == 3 ? a->m [i][3] : 0;
			for (int k = 0; k < 3; ++k) v += a->m [i][k] * b->m [k][j];
			r.m [i][j] = v;
		}
	*out = r;
}

void PicApply (const PicMatrix *m, const double p [3], double out [3])
{
	double r [3];
	for (int i = 0; i < 3; ++i)
		r [i] = m->m [i][0] * p [0] + m->m [i][1] * p [1] + m->m [i][2] * p [2] + m->m [i][3];
	memcpy (out, r, sizeof r);
}

static void Cross (const double a [3], const double b [3], double out [3])
{
	out [0] = a [1] * b [2] - a [2] * b [1];
	out [1] = a [2] * b [0] - a [0] * b [2];
	out [2] = a [0] * b [1] - a [1] * b [0];
}

static int Normalise (double v [3])
{
	double n = sqrt (v [0] * v [0] + v [1] * v [1] + v [2] * v [2]);
	if (!(n > 1e-300) || !isfinite (n)) return 0;
	for (int i = 0; i < 3; ++i) v [i] /= n;
	return 1;
}

void PicOcs (PicMatrix *m, const double normal [3])
{
	static const double Wy [3] = { 0, 1, 0 }, Wz [3] = { 0, 0, 1 };
	double n [3], ax [3], ay [3];
	PicIdentity (m);
	memcpy (n, normal, sizeof n);
	if (!Normalise (n) || (n [0] == 0 && n [1] == 0 && n [2] > 0)) return;
	Cross (fabs (n [0]) < 1.0 / 64 && fabs (n [1]) < 1.0 / 64 ? Wy : Wz, n, ax);
	Normalise (ax);
	Cross (n, ax, ay);
	Normalise (ay);
	for (int i = 0; i < 3; ++i) m->m [i][0] = ax [i], m->m [i][1] = ay [i], m->m [i][2] = n [i];
}

double PicPlanScale (const PicMatrix *m)
{
	double s = 0;
	for (int j = 0; j < 3; ++j) {
		double c = hypot (m->m [0][j], m->m [1][j]);
		if (c > s) s = c;
	}
	return isfinite (s) ? s : 0;
}

int PicArcSegments (const Pic *pic, const PicMatrix *m, double r, double sweep)
{
	double px = fabs (r) * PicPlanScale (m) * pic->scale, full;
	int n;
	/* measuring, 16 sides come within 2% of the radius, which the margin
	   covers; drawing, a side of some 3 pixels */
	if (!pic->drawing || !isfinite (px)) full = 16;
	else full = fmin (fmax (2 * M_PI * px / 3, 8), 2048);
	sweep = fabs (sweep);
	if (!isfinite (sweep)) return 1;
	n = (int) ceil (full * fmin (sweep, 2 * M_PI) / (2 * M_PI));
	return n < 1 ? 1 : n;
}

/* ---- From object coordinates to the page -------------------------------- */

/* The plan-view point of p, 0 when it is not a point one can draw. */
static int World (const PicMatrix *m, const double p [3], double w [2])
{
	double r [3];
	if (!(fabs (p [0]) < FAR && fabs (p [1]) < FAR && fabs (p [2]) < FAR)) return 0;
	PicApply (m, p, r);
	w [0] = r [0], w [1] = r [1];
	return fabs (w [0]) < FAR && fabs (w [1]) < FAR;
}

static void Extend (Pic *pic, const double w [2])
{
	if (pic->empty) {
		pic->min [0] = pic->max [0] = w [0];
		pic->min [1] = pic->max [1] = w [1];
		pic->empty = 0;
		return;
	}
	if (w [0] < pic->min [0]) pic->min [0] = w [0];
	if (w [0] > pic->max [0]) pic->max [0] = w [0];
	if (w [1] < pic->min [1]) pic->min [1] = w [1];
	if (w [1] > pic->max [1]) pic->max [1] = w [1];
}

static void Device (const Pic *pic, const double w [2], double d [2])
{
	d [0] = pic->ox + pic->scale * w [0];
	d [1] = pic->oy - pic->scale * w [1];
}

int PicSpend (Pic *pic, long n)
{
	if (pic->budget < n) { pic->truncated = 1; pic->budget = 0; return 0; }
	pic->budget -= n;
	return 1;
}

static void SetColour (Pic *pic, unsigned rgb)
{
	cairo_set_source_rgb (pic->cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0,
		(rgb & 255) / 255.0);
}

void PicFlush (Pic *pic)
{
	if (!pic->pathOpen) return;
	SetColour (pic, pic->colour);
	cairo_set_line_width (pic->cr, LINE_WIDTH);
	cairo_stroke (pic->cr);
	pic->pathOpen = 0;
	pic->pathSegments = 0;
}

static void Begin (Pic *pic, unsigned rgb)
{
	if (pic->pathOpen && (pic->colour != rgb || pic->pathSegments > MAX_PATH)) PicFlush (pic);
	pic->colour = rgb;
	pic->pathOpen = 1;
}

/* The part of the segment a-b inside the guard band (Liang-Barsky);
   0 when none is. */
static int Clip (const Pic *pic, double a [2], double b [2])
{
	double lo [2] = { -GUARD, -GUARD }, hi [2] = { pic->width + GUARD, pic->height + GUARD };
	double t0 = 0, t1 = 1, d [2] = { b [0] - a [0], b [1] - a [1] };
	for (int k = 0; k < 2; ++k) {
		double p [2] = { -d [k], d [k] }, q [2] = { a [k] - lo [k], hi [k] - a [k] };
		for (int s = 0; s < 2; ++s) {
			if (p [s] == 0) { if (q [s] < 0) return 0; continue; }
			double t = q [s] / p [s];
			if (p [s] < 0) { if (t > t1) return 0; if (t > t0) t0 = t; }
			else { if (t < t0) return 0; if (t < t1) t1 = t; }
		}
	}
	double a0 [2] = { a [0], a [1] };
	for (int k = 0; k < 2; ++k) {
		a [k] = a0 [k] + t0 * d [k];
		b [k] = a0 [k] + t1 * d [k];
	}
	return 1;
}

void PicPolyline (Pic *pic, const PicMatrix *m, const double (*p) [3], int n, int closed, unsigned rgb)
{
	double prev [2], w [2];
	int have = 0, last = -1;	/* last: the end of the previous segment drawn, as a flag */
	if (n <= 0 || !PicSpend (pic, n)) return;
	if (!pic->drawing) {
		for (int i = 0; i < n; ++i)
			if (World (m, p [i], w)) Extend (pic, w);
		return;
	}
	Begin (pic, rgb);
	if (n == 1) { PicDot (pic, m, p [0], rgb); return; }
	for (int i = 0; i < n + (closed && n > 2); ++i) {
		double a [2], b [2];
		if (!World (m, p [i % n], w)) { have = 0; last = 0; continue; }
		Device (pic, w, b);
		if (have) {
			memcpy (a, prev, sizeof a);
			double b0 [2] = { b [0], b [1] };
			if (Clip (pic, a, b)) {
				if (last != 1 || a [0] != prev [0] || a [1] != prev [1]) cairo_move_to (pic->cr, a [0], a [1]);
				cairo_line_to (pic->cr, b [0], b [1]);
				++pic->pathSegments;
				last = b [0] == b0 [0] && b [1] == b0 [1];
			} else {
				last = 0;
			}
			memcpy (b, b0, sizeof b);
		}
		memcpy (prev, b, sizeof prev);
		have = 1;
	}
}

/* Sutherland-Hodgman against one edge of the guard band. */
static int ClipEdge (double (*in) [2], int n, double (*out) [2], int axis, double limit, int keepBelow)
{
	int m = 0;
	for (int i = 0; i < n; ++i) {
		double *a = in [i], *b = in [(i + 1) % n];
		int ain = keepBelow ? a [axis] <= limit : a [axis] >= limit;
		int bin = keepBelow ? b [axis] <= limit : b [axis] >= limit;
		if (ain) { out [m][0] = a [0], out [m][1] = a [1]; ++m; }
		if (ain != bin) {
			double t = (limit - a [axis]) / (b [axis] - a [axis]);
			out [m][0] = a [0] + t * (b [0] - a [0]);
			out [m][1] = a [1] + t * (b [1] - a [1]);
			++m;
		}
	}
	return m;
}

static double (*Scratch (Pic *pic, int n)) [2]
{
	if (n > pic->cappts) {
		int cap = n * 2 + 64;
		double (*p) [2] = LispAllocAtomic (cap * sizeof *p);
		pic->pts = p;
		pic->cappts = cap;
	}
	return pic->pts;
}

void PicFill (Pic *pic, const PicMatrix *m, const double (*p) [3], const int *counts, int rings,
	unsigned rgb)
{
	double (*a) [2], (*b) [2], w [2];
	int total = 0, drawn = 0;
	for (int r = 0; r < rings; ++r) total += counts [r];
	if (total < 3 || !PicSpend (pic, total)) return;
	if (!pic->drawing) {
		for (int i = 0; i < total; ++i)
			if (World (m, p [i], w)) Extend (pic, w);
		return;
	}
	PicFlush (pic);
	for (int r = 0; r < rings; p += counts [r], ++r) {
		int n = counts [r];
		if (n < 3) continue;
		/* room for the ring and what clipping adds: two buffers of 2n + 8 */
		a = Scratch (pic, 2 * (2 * n + 8));
		b = a + 2 * n + 8;
		for (int i = 0; i < n; ++i) {
			if (!World (m, p [i], w)) { n = 0; break; }
			Device (pic, w, a [i]);
		}
		n = ClipEdge (a, n, b, 0, -GUARD, 0);
		n = ClipEdge (b, n, a, 0, pic->width + GUARD, 1);
		n = ClipEdge (a, n, b, 1, -GUARD, 0);
		n = ClipEdge (b, n, a, 1, pic->height + GUARD, 1);
		if (n < 3) continue;
		cairo_move_to (pic->cr, a [0][0], a [0][1]);
		for (int i = 1; i < n; ++i) cairo_line_to (pic->cr, a [i][0], a [i][1]);
		cairo_close_path (pic->cr);
		drawn = 1;
	}
	if (!drawn) return;
	SetColour (pic, rgb);
	cairo_set_fill_rule (pic->cr, CAIRO_FILL_RULE_EVEN_ODD);
	/* an outline as well, so that a fill thinner than a pixel still shows */
	cairo_fill_preserve (pic->cr);
	cairo_set_line_width (pic->cr, 1.0);
	cairo_stroke (pic->cr);
}

void PicDot (Pic *pic, const PicMatrix *m, const double p [3], unsigned rgb)
{
	double w [2], d [2];
	if (!World (m, p, w) || !PicSpend (pic, 1)) return;
	if (!pic->drawing) { Extend (pic, w); return; }
	Device (pic, w, d);
	if (d [0] < -GUARD || d [1] < -GUARD || d [0] > pic->width + GUARD || d [1] > pic->height + GUARD) return;
	PicFlush (pic);
	SetColour (pic, rgb);
	cairo_rectangle (pic->cr, d [0] - 1.5, d [1] - 1.5, 3, 3);
	cairo_fill (pic->cr);
}

/* ---- Text ---------------------------------------------------------------- */

double PicTextAdvance (Pic *pic, const char *utf8)
{
	cairo_text_extents_t e;
	if (*utf8 == '\0') return 0;
	cairo_save (pic->cr);
	cairo_identity_matrix (pic->cr);
	cairo_set_font_size (pic->cr, 100);
	cairo_text_extents (pic->cr, utf8, &e);
	cairo_restore (pic->cr);
	return isfinite (e.x_advance) ? e.x_advance / 100 : 0;
}

void PicShowText (Pic *pic, const PicMatrix *m, const PicText *t, unsigned rgb)
{
	double corner [3][3], w [3][2], advance;
	cairo_matrix_t cm;
	double det, size;
	if (*t->utf8 == '\0' || !PicSpend (pic, 4)) return;
	advance = t->advance;
	/* glyph space (0,0), (1,0) and (0,1): origin and axes in the world */
	for (int k = 0; k < 3; ++k) {
		double gx = k == 1, gy = k == 2;
		for (int i = 0; i < 3; ++i) corner [k][i] = t->origin [i] + gx * t->x [i] + gy * t->y [i];
		if (!World (m, corner [k], w [k])) return;
	}
	if (!pic->drawing) {
		double box [4][2] = { { 0, -pic->descent }, { advance, -pic->descent },
			{ advance, pic->capHeight }, { 0, pic->capHeight } };
		for (int k = 0; k < 4; ++k) {
			double p [2] = { w [0][0] + box [k][0] * (w [1][0] - w [0][0]) + box [k][1] * (w [2][0] - w [0][0]),
				w [0][1] + box [k][0] * (w [1][1] - w [0][1]) + box [k][1] * (w [2][1] - w [0][1]) };
			if (fabs (p [0]) < FAR && fabs (p [1]) < FAR) Extend (pic, p);
		}
		return;
	}
	/* cairo's glyph space has y down */
	double d0 [2], dx [2], dy [2];
	Device (pic, w [0], d0);
	Device (pic, w [1], dx);
	Device (pic, w [2], dy);
	cairo_matrix_init (&cm, dx [0] - d0 [0], dx [1] - d0 [1], -(dy [0] - d0 [0]), -(dy [1] - d0 [1]),
		d0 [0], d0 [1]);
	det = cm.xx * cm.yy - cm.xy * cm.yx;
	size = sqrt (fabs (det));
	/* too small to read, too large to hold, or seen edge on */
	if (!isfinite (det) || !(size * pic->capHeight >= 1.0) || size > 1e5) return;
	if (fabs (d0 [0]) > 1e6 || fabs (d0 [1]) > 1e6) return;
	if (advance * size < 1e6) {
		/* a text wholly off the canvas costs nothing to leave out */
		double r = (advance + 1) * size * 2;
		if (d0 [0] + r < 0 || d0 [1] + r < 0 || d0 [0] - r > pic->width || d0 [1] - r > pic->height) return;
	}
	PicFlush (pic);
	cairo_save (pic->cr);
	cairo_set_matrix (pic->cr, &cm);
	cairo_set_font_size (pic->cr, 1);
	SetColour (pic, rgb);
	cairo_move_to (pic->cr, 0, 0);
	cairo_show_text (pic->cr, t->utf8);
	cairo_restore (pic->cr);
}

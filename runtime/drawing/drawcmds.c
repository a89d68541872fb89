/* drawcmds.c -- the commands that draw: LINE, 3DPOLY, PLINE, RECTANG,
   CIRCLE, ARC, DONUT, ELLIPSE, POINT, TEXT and DTEXT, INSERT, BLOCK; the
   entities they make take the current colour, linetype and thickness,
   and what an ending command leaves (a polyline drawn so far). */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "command.h"

/* ---- Entities the commands make -------------------------------------- */

/* The current colour, linetype and thickness, when not the defaults. */
static SymExp WithProperties (SymExp groups)
{
	int colour = ColourNumber (SysvarText ("CECOLOR"));
	const char *ltype = SysvarText ("CELTYPE");
	double thickness = SysvarReal ("THICKNESS");
	if (colour != 256) groups = Cons (Pair (62, MakeNumber (colour)), groups);
	if (!SameName (ltype, "BYLAYER")) groups = Cons (Pair (6, MakeString (ltype)), groups);
	if (thickness != 0.0) groups = Cons (Pair (39, MakeReal (thickness)), groups);
	return groups;
}

static DrawObject *Make (const char *type, SymExp groups)
{
	return MakeEntity (Cons (Pair (0, MakeString (type)), WithProperties (groups)));
}

static void MakeLine (Command *c, const double *a, const double *b)
{
	DrawObject *o = Make ("LINE", ListFromArray (2, (SymExp []) { Pair (10, Point3 (a)),
		Pair (11, Point3 (b)) }));
	if (o != NULL) c->Made = Cons (NameOf (o), c->Made);
}

static void MakeCircle (const double *centre, double radius)
{
	if (radius > 0)
		Make ("CIRCLE", ListFromArray (2, (SymExp []) { Pair (10, Point3 (centre)),
			Pair (40, MakeReal (radius)) }));
}

/* A polyline through the vertices (newest first); flags 1 closed, 8 3D. */
static void MakePolyline (SymExp vertices, int flags)
{
	if (ListLength (vertices) < 2) return;
	/* The header waits for its vertices and its SEQEND. */
	Make ("POLYLINE", Cons (Pair (70, MakeNumber (flags)), NULL));
	for (SymExp v = ReverseList (vertices); IsCons (v); v = Cdr (v))
		MakeEntity (ListFromArray (3, (SymExp []) { Pair (0, MakeString ("VERTEX")),
			Pair (10, Car (v)), Pair (70, MakeNumber (flags & 8 ? 32 : 0)) }));
	MakeEntity (Cons (Pair (0, MakeString ("SEQEND")), NULL));
}

/* ---- The commands ------------------------------------------------------ */

/* POINT: one point. */
int StepPoint (Command *c, SymExp a)
{
	double p [3];
	if (PointAnswer (a, p))
		Make ("POINT", Cons (Pair (10, Point3 (p)), NULL));
	return 1;
}

/* LINE and 3DPOLY: points up to an empty answer or Close; Undo takes the
   last point back. */
int StepLine (Command *c, SymExp a)
{
	int line = strcmp (c->Row->Name, "LINE") == 0;
	double p [3];
	if (IsEnter (a)) return 1;
	if (IsWord (a, "C", "CLOSE")) {
		if (ListLength (c->Vertices) >= 3) {
			if (line) {
				double first [3];
				PointAnswer (Car (ReverseList (c->Vertices)), first);
				MakeLine (c, c->Points [0], first);
			}
			c->Flag = 1;
		}
		return 1;
	}
	if (IsWord (a, "U", "UNDO")) {
		if (IsCons (c->Vertices)) c->Vertices = Cdr (c->Vertices);
		if (line && IsCons (c->Made)) {
			DrawObject *o = ObjectOfName (Car (c->Made));
			if (o != NULL) o->Deleted = 1;
			c->Made = Cdr (c->Made);
		}
		if (IsCons (c->Vertices)) PointAnswer (Car (c->Vertices), c->Points [0]);
		return 0;
	}
	if (PointAnswer (a, p)) {
		if (line && IsCons (c->Vertices)) MakeLine (c, c->Points [0], p);
		memcpy (c->Points [0], p, sizeof p);
		c->Vertices = Cons (Point3 (p), c->Vertices);
	}
	return 0;
}

/* PLINE's phase: whether a Close ended it. */
enum { PLINE_OPEN, PLINE_CLOSED };

/* PLINE: a start point, then points and options; widths and the values of
   arc options are answers that are not vertices. */
int StepPline (Command *c, SymExp a)
{
	double p [3];
	if (c->Need > 0) { --c->Need; return 0; }
	if (IsEnter (a)) return 1;
	if (IsWord (a, "C", "CLOSE") || (c->Flag && IsWord (a, "CL", NULL))) {
		c->Phase = PLINE_CLOSED;
		return 1;
	}
	if (IsWord (a, "W", "WIDTH") || IsWord (a, "H", "HALFWIDTH")) { c->Need = 2; return 0; }
	if (IsWord (a, "U", "UNDO")) {
		if (IsCons (c->Vertices)) c->Vertices = Cdr (c->Vertices);
		return 0;
	}
	if (!c->Flag) {
		if (IsWord (a, "A", "ARC")) c->Flag = 1;
		else if (IsWord (a, "L", "LENGTH")) c->Need = 1;
	} else {
		if (IsWord (a, "L", "LINE")) c->Flag = 0;
		else if (IsWord (a, "A", "ANGLE") || IsWord (a, "CE", "CENTER") || IsWord (a, "D", "DIRECTION")
			|| IsWord (a, "R", "RADIUS") || IsWord (a, "S", "SECOND"))
			c->Need = 1;
	}
	if (PointAnswer (a, p)) c->Vertices = Cons (Point3 (p), c->Vertices);
	return 0;
}

static double Distance (const double *a, const double *b)
{
	return hypot (a [0] - b [0], a [1] - b [1]);
}

/* The circle through three points: 0 when they are on a line. */
static int Circumcircle (double p [3] [3], double centre [3], double *radius)
{
	double ax = p [0] [0], ay = p [0] [1], bx = p [1] [0], by = p [1] [1], cx = p [2] [0], cy = p [2] [1];
	double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
	if (fabs (d) < 1e-12) return 0;
	centre [0] = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay)
		+ (cx * cx + cy * cy) * (ay - by)) / d;
	centre [1] = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx)
		+ (cx * cx + cy * cy) * (bx - ax)) / d;
	centre [0] += 0.0;	/* no negative zero */
	centre [1] += 0.0;
	centre [2] = p [0] [2];
	*radius = Distance (centre, p [0]);
	return 1;
}

enum CirclePhase { CIRCLE_CENTRE, CIRCLE_RADIUS, CIRCLE_2P, CIRCLE_3P, CIRCLE_TTR, CIRCLE_DIAMETER };

/* CIRCLE: a centre and a radius (a number or a point), D and a diameter,
   or 2P, 3P, TTR and their answers. */
int StepCircle (Command *c, SymExp a)
{
	double p [3], v, centre [3], r;
	switch (c->Phase) {
	case CIRCLE_CENTRE:
		if (IsWord (a, "2P", NULL)) { c->Phase = CIRCLE_2P; c->Need = 2; return 0; }
		if (IsWord (a, "3P", NULL)) { c->Phase = CIRCLE_3P; c->Need = 3; return 0; }
		if (IsWord (a, "TTR", NULL)) { c->Phase = CIRCLE_TTR; c->Need = 3; return 0; }
		if (PointAnswer (a, c->Points [0])) c->Phase = CIRCLE_RADIUS;
		return 0;
	case CIRCLE_RADIUS:
		if (IsWord (a, "D", "DIAMETER")) { c->Phase = CIRCLE_DIAMETER; return 0; }
		if (NumberAnswer (a, &v)) MakeCircle (c->Points [0], v);
		else if (PointAnswer (a, p)) MakeCircle (c->Points [0], Distance (c->Points [0], p));
		return 1;
	case CIRCLE_DIAMETER:
		if (NumberAnswer (a, &v)) MakeCircle (c->Points [0], v / 2);
		else if (PointAnswer (a, p)) MakeCircle (c->Points [0], Distance (c->Points [0], p) / 2);
		return 1;
	case CIRCLE_2P: case CIRCLE_3P:
		if (PointAnswer (a, p) && c->PointCount < 3) memcpy (c->Points [c->PointCount++], p, sizeof p);
		if (--c->Need > 0) return 0;
		if (c->Phase == CIRCLE_2P && c->PointCount == 2) {
			for (int i = 0; i < 3; ++i) centre [i] = (c->Points [0] [i] + c->Points [1] [i]) / 2;
			MakeCircle (centre, Distance (c->Points [0], c->Points [1]) / 2);
		} else if (c->PointCount == 3 && Circumcircle (c->Points, centre, &r)) {
			MakeCircle (centre, r);
		}
		return 1;
	case CIRCLE_TTR:
	default:
		return --c->Need <= 0;
	}
}

/* The answers of ARC that are not options. */
enum { ARC_ANSWERS = 3 };

/* ARC: three answers that are not options; three points make the arc
   through them. */
int StepArc (Command *c, SymExp a)
{
	double p [3], centre [3], r;
	if (IsKeyword (a)) { c->Flag = 1; return 0; }
	if (PointAnswer (a, p) && c->PointCount < 3) memcpy (c->Points [c->PointCount++], p, sizeof p);
	if (++c->Phase < ARC_ANSWERS) return 0;	/* Phase counts them */
	if (!c->Flag && c->PointCount == 3 && Circumcircle (c->Points, centre, &r)) {
		double a0 = atan2 (c->Points [0] [1] - centre [1], c->Points [0] [0] - centre [0]);
		double a1 = atan2 (c->Points [2] [1] - centre [1], c->Points [2] [0] - centre [0]);
		double turn = (c->Points [1] [0] - c->Points [0] [0]) * (c->Points [2] [1] - c->Points [0] [1])
			- (c->Points [1] [1] - c->Points [0] [1]) * (c->Points [2] [0] - c->Points [0] [0]);
		if (turn < 0) { double t = a0; a0 = a1; a1 = t; }
		if (a0 < 0) a0 += 2 * PI;
		if (a1 < 0) a1 += 2 * PI;
		Make ("ARC", ListFromArray (4, (SymExp []) { Pair (10, Point3 (centre)), Pair (40, MakeReal (r)),
			Pair (50, MakeReal (a0)), Pair (51, MakeReal (a1)) }));
	}
	return 1;
}

static void MakeText (Command *c, const char *text)
{
	Make ("TEXT", ListFromArray (5, (SymExp []) { Pair (10, Point3 (c->Points [0])),
		Pair (40, MakeReal (c->Numbers [0])), Pair (1, MakeString (text)),
		Pair (50, MakeReal (c->Numbers [1] * PI / 180.0)),
		Pair (7, MakeString (SysvarText ("TEXTSTYLE"))) }));
	c->Points [0] [1] -= c->Numbers [0] * 5.0 / 3.0;	/* the next line of DTEXT */
}

/* The height prompt is left out for a style of fixed height. */
static int FixedHeight (void)
{
	DrawObject *style = FindRecord ("STYLE", SysvarText ("TEXTSTYLE"));
	SymExp h = style != NULL ? GroupValue (style->Groups, 40) : NULL;
	return IsNumber (h) && NumberValue (h) > 0 ? 1 : 0;
}

enum TextPhase {
	TEXT_START, TEXT_HEIGHT, TEXT_ROTATION, TEXT_STRING, TEXT_MORE,	/* DTEXT's next lines */
	TEXT_JUSTIFY, TEXT_STYLE, TEXT_JUSTIFIED_START,
	TEXT_ALIGN_FIRST, TEXT_ALIGN_SECOND, TEXT_FIT_FIRST, TEXT_FIT_SECOND, TEXT_FIT_HEIGHT
};

/* TEXT and DTEXT: [Justify j | Style name] a start point (two for Align
   and Fit), a height, a rotation, the text; DTEXT goes on with more lines
   up to an empty answer. */
int StepText (Command *c, SymExp a)
{
	double v;
	switch (c->Phase) {
	case TEXT_START:
		c->Numbers [0] = SysvarReal ("TEXTSIZE");
		c->Numbers [1] = 0.0;
		if (IsWord (a, "J", "JUSTIFY")) { c->Phase = TEXT_JUSTIFY; return 0; }
		if (IsWord (a, "S", "STYLE")) { c->Phase = TEXT_STYLE; return 0; }
		/* Else this is the start point. */
		/* fall through */
	case TEXT_JUSTIFIED_START:
		PointAnswer (a, c->Points [0]);
		c->Phase = FixedHeight () ? TEXT_ROTATION : TEXT_HEIGHT;
		return 0;
	case TEXT_JUSTIFY:
		c->Phase = IsWord (a, "A", "ALIGN") ? TEXT_ALIGN_FIRST : IsWord (a, "F", "FIT") ? TEXT_FIT_FIRST
			: TEXT_JUSTIFIED_START;
		return 0;
	case TEXT_STYLE:
		if (IsString (a) && FindRecord ("STYLE", StringText (a)) != NULL) SysvarSet ("TEXTSTYLE", a);
		c->Phase = TEXT_START;
		return 0;
	case TEXT_HEIGHT:
		if (NumberAnswer (a, &v)) c->Numbers [0] = v;
		c->Phase = TEXT_ROTATION;
		return 0;
	case TEXT_ROTATION:
		if (NumberAnswer (a, &v)) c->Numbers [1] = v;
		c->Phase = TEXT_STRING;
		return 0;
	case TEXT_ALIGN_FIRST: case TEXT_FIT_FIRST:
		PointAnswer (a, c->Points [0]);
		c->Phase = c->Phase == TEXT_ALIGN_FIRST ? TEXT_ALIGN_SECOND : TEXT_FIT_SECOND;
		return 0;
	case TEXT_ALIGN_SECOND: case TEXT_FIT_SECOND:
		c->Phase = c->Phase == TEXT_ALIGN_SECOND ? TEXT_STRING : TEXT_FIT_HEIGHT;
		return 0;
	case TEXT_FIT_HEIGHT:
		if (NumberAnswer (a, &v)) c->Numbers [0] = v;
		c->Phase = TEXT_STRING;
		return 0;
	case TEXT_STRING:
		MakeText (c, IsString (a) ? StringText (a) : TypedAnswer (a));
		if (c->Row->N == 0) return 1;
		c->Phase = TEXT_MORE;
		return 0;
	case TEXT_MORE:
	default:
		if (IsEnter (a)) return 1;
		MakeText (c, IsString (a) ? StringText (a) : TypedAnswer (a));
		return 0;
	}
}

/* The attribute definitions of a block: the values INSERT asks for. */
static int AttributeCount (const DrawObject *block)
{
	int n = 0, index = ObjectIndex (block) + 1;
	for (int i = 0; i < ObjectCount (); ++i)
		if (ObjectAt (i)->Block == index && strcmp (TypeOf (ObjectAt (i)), "ATTDEF") == 0) ++n;
	return n;
}

enum InsertPhase {
	INSERT_NAME, INSERT_POINT, INSERT_OPTION_VALUE, INSERT_X_SCALE, INSERT_Y_SCALE, INSERT_ROTATION,
	INSERT_XYZ_SCALES, INSERT_ATTRIBUTES, INSERT_LISTING
};

/* INSERT: a block name, [options with a value each] a point, the X and Y
   scales, the rotation, then a value per attribute. A name with * is
   inserted exploded: one scale. */
int StepInsert (Command *c, SymExp a)
{
	double v;
	DrawObject *block;
	switch (c->Phase) {
	case INSERT_NAME: {
		const char *name = IsString (a) ? StringText (a) : "";
		char *eq;
		if (strcmp (name, "?") == 0) { c->Phase = INSERT_LISTING; return 0; }
		snprintf (c->Text, sizeof c->Text, "%s", name [0] == '*' ? name + 1 : name);
		if ((eq = strchr (c->Text, '=')) != NULL) *eq = '\0';
		c->Flag = name [0] == '*';
		c->Numbers [0] = c->Numbers [1] = 1.0;
		c->Numbers [2] = 0.0;
		c->Phase = INSERT_POINT;
		return 0;
	}
	case INSERT_POINT:
		if (IsKeyword (a)) { c->Phase = INSERT_OPTION_VALUE; return 0; }
		PointAnswer (a, c->Points [0]);
		c->Phase = INSERT_X_SCALE;
		return 0;
	case INSERT_OPTION_VALUE:
		c->Phase = INSERT_POINT;
		return 0;
	case INSERT_X_SCALE:
		if (IsWord (a, "XYZ", NULL)) { c->Need = 3; c->Phase = INSERT_XYZ_SCALES; return 0; }
		if (NumberAnswer (a, &v)) c->Numbers [0] = c->Numbers [1] = v;
		c->Phase = c->Flag ? INSERT_ROTATION : INSERT_Y_SCALE;
		return 0;
	case INSERT_XYZ_SCALES:
		if (NumberAnswer (a, &v) && c->Need == 3) c->Numbers [0] = c->Numbers [1] = v;
		else if (NumberAnswer (a, &v) && c->Need == 2) c->Numbers [1] = v;
		if (--c->Need == 0) c->Phase = INSERT_ROTATION;
		return 0;
	case INSERT_Y_SCALE:
		if (NumberAnswer (a, &v)) c->Numbers [1] = v;
		c->Phase = INSERT_ROTATION;
		return 0;
	case INSERT_ROTATION:
		if (NumberAnswer (a, &v)) c->Numbers [2] = v;
		block = FindRecord ("BLOCK", c->Text);
		if (block != NULL)
			Make ("INSERT", ListFromArray (6, (SymExp []) { Pair (2, GroupValue (block->Groups, 2)),
				Pair (10, Point3 (c->Points [0])), Pair (41, MakeReal (c->Numbers [0])),
				Pair (42, MakeReal (c->Numbers [1])), Pair (43, MakeReal (c->Numbers [0])),
				Pair (50, MakeReal (c->Numbers [2] * PI / 180.0)) }));
		c->Need = block != NULL && SysvarInt ("ATTREQ") ? AttributeCount (block) : 0;
		c->Phase = INSERT_ATTRIBUTES;
		return c->Need == 0;
	case INSERT_ATTRIBUTES:
		return --c->Need <= 0;
	case INSERT_LISTING:
	default:
		return 1;
	}
}

enum BlockPhase { BLOCK_NAME, BLOCK_REDEFINE, BLOCK_BASE, BLOCK_OBJECTS, BLOCK_LISTING };

/* BLOCK: a name (Yes to redefine one), the base point, the objects; they
   leave the drawing for the block's definition. */
int StepBlock (Command *c, SymExp a)
{
	switch (c->Phase) {
	case BLOCK_NAME:
		snprintf (c->Text, sizeof c->Text, "%s", IsString (a) ? StringText (a) : "");
		if (strcmp (c->Text, "?") == 0) { c->Phase = BLOCK_LISTING; return 0; }
		c->Phase = FindRecord ("BLOCK", c->Text) != NULL ? BLOCK_REDEFINE : BLOCK_BASE;
		return 0;
	case BLOCK_REDEFINE:
		if (!IsWord (a, "Y", "YES")) return 1;
		c->Phase = BLOCK_BASE;
		return 0;
	case BLOCK_BASE:
		PointAnswer (a, c->Points [0]);
		c->Phase = BLOCK_OBJECTS;
		return 0;
	case BLOCK_OBJECTS: {
		SymExp block, made = NULL;
		if (!CommandSelecting (c, a)) return 0;
		block = Cons (Pair (0, MakeString ("BLOCK")), ListFromArray (3, (SymExp []) {
			Pair (2, MakeString (c->Text)), Pair (70, MakeNumber (0)), Pair (10, Point3 (c->Points [0])) }));
		if (MakeEntity (block) != NULL || ERROR) return 1;
		for (int i = 0; c->Selection != NULL && i < c->Selection->Count; ++i) {
			DrawObject *o = ObjectOfName (MakeHandle (LT_ENAME, c->Selection->Members [i]));
			if (o == NULL || o->Deleted) continue;
			MakeEntity (o->Groups);
			made = Cons (NameOf (o), made);
		}
		if (MakeEntity (Cons (Pair (0, MakeString ("ENDBLK")), NULL)) == NULL)
			for (SymExp e = made; IsCons (e); e = Cdr (e)) ObjectOfName (Car (e))->Deleted = 1;
		return 1;
	}
	case BLOCK_LISTING:
	default:
		return 1;
	}
}

/* DONUT: the inside and outside diameters, then centres up to an empty
   answer. */
int StepDonut (Command *c, SymExp a)
{
	return c->Count > 2 && IsEnter (a);
}

/* RECTANG: options with their values, then two corners: a closed polyline. */
int StepRectang (Command *c, SymExp a)
{
	double p [3];
	if (c->Need > 0) { --c->Need; return 0; }
	if (IsWord (a, "C", "CHAMFER")) { c->Need = 2; return 0; }
	if (IsWord (a, "E", "ELEVATION") || IsWord (a, "F", "FILLET") || IsWord (a, "T", "THICKNESS")
		|| IsWord (a, "W", "WIDTH")) { c->Need = 1; return 0; }
	if (!PointAnswer (a, p)) return 0;
	memcpy (c->Points [c->PointCount++], p, sizeof p);
	if (c->PointCount < 2) return 0;
	double *a0 = c->Points [0], *a1 = c->Points [1];
	double corners [4] [3] = {
		{ a0 [0], a0 [1], a0 [2] }, { a1 [0], a0 [1], a0 [2] }, { a1 [0], a1 [1], a0 [2] }, { a0 [0], a1 [1], a0 [2] }
	};
	SymExp vertices = NULL;
	for (int i = 0; i < 4; ++i) vertices = Cons (Point3 (corners [i]), vertices);
	MakePolyline (vertices, 1);
	return 1;
}

/* ELLIPSE and the like: so many answers that are not options. */
int StepAnswers (Command *c, SymExp a)
{
	if (IsWord (a, "A", "ARC")) { c->Need += 2; return 0; }
	if (IsKeyword (a)) return 0;
	return ++c->Phase >= c->Row->N + c->Need;
}

/* A polyline ended or cancelled keeps what was drawn of it, as in the
   drawing program; a selection made is the previous one next time. */
void FinishCommand (Command *c)
{
	const char *name = c->Row->Name;
	if (strcmp (name, "PLINE") == 0) MakePolyline (c->Vertices, c->Phase == PLINE_CLOSED);
	if (strcmp (name, "3DPOLY") == 0) MakePolyline (c->Vertices, 8 | (c->Flag ? 1 : 0));
	if (strcmp (name, "QSAVE") == 0) QuickSave (c);
	if (c->Selection != NULL) SetPrevious (c->Selection);
}


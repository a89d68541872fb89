/* prompts.c -- the prompt sequences of the commands the command line
   knows: how many answers each prompt takes and when the command ends,
   and what the drawing commands leave in the drawing (LINE, PLINE, 3DPOLY,
   RECTANG, CIRCLE, ARC, POINT, TEXT, INSERT, BLOCK, ERASE, LAYER,
   LINETYPE Load, STYLE, SETVAR and system variables typed as commands). */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "command.h"

static SymExp Point3 (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

/* ---- Entities the commands make -------------------------------------- */

static SymExp Pair (int code, SymExp value)
{
	return Cons (MakeNumber (code), value);
}

static int ColourNumber (const char *text)
{
	static const char *const names [] = {
		"BYBLOCK", "RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"
	};
	char *end;
	long n = strtol (text, &end, 10);
	if (end != text && *end == '\0') return (int) n;
	for (int i = 0; i < 8; ++i)
		if (SameName (text, names [i])) return i;
	return 256;
}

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

/* ---- Selecting objects in a command ---------------------------------- */

/* One answer to the "Select objects:" prompt of a command; 1 when the
   selection ended. */
static int Selecting (Command *c, SymExp a)
{
	SelectionSet *set;
	char *text;
	if (c->Selection == NULL) c->Selection = NewSelectionSet ();
	if (c->Collect [0]) {
		/* W and C take two corners; WP, CP and F points up to an empty answer. */
		if (IsEnter (a) || IsPointAnswer (a)) {
			if (!IsEnter (a)) {
				double p [3];
				PointAnswer (a, p);
				TextPrintf (&c->Gathered, " %.17g,%.17g,%.17g", p [0], p [1], p [2]);
			}
			if ((c->Wanted > 0 && --c->Wanted == 0) || (c->Wanted < 0 && IsEnter (a))) {
				SelectionAnswer (c->Selection, c->Gathered.text, &c->Remove);
				c->Collect [0] = '\0';
			}
		}
		return 0;
	}
	if (IsEnter (a)) {
		SetPrevious (c->Selection);
		return 1;
	}
	if (TypeIs (a, LT_ENAME) || (IsCons (a) && TypeIs (Car (a), LT_ENAME))) {
		DrawObject *o = ObjectOfName (IsCons (a) ? Car (a) : a);
		if (o != NULL && IsLiveEntity (o)) SetAdd (c->Selection, o->Id, 1);
		return 0;
	}
	if ((set = SetOfValue (a)) != NULL) {
		for (int i = 0; i < set->Count; ++i) SetAdd (c->Selection, set->Members [i], 0);
		return 0;
	}
	if (IsKeyword (a)) {
		const char *w = AnswerWord (a);
		static const char *const gather [] = { "W", "C", "BOX", "WP", "CP", "F" };
		for (int i = 0; i < 6; ++i)
			if (strcmp (w, gather [i]) == 0) {
				snprintf (c->Collect, sizeof c->Collect, "%s", i == 2 ? "C" : w);
				c->Wanted = i < 3 ? 2 : -1;
				TextInit (&c->Gathered);
				TextAddString (&c->Gathered, c->Collect);
				return 0;
			}
		text = LispStrdup (StringText (a));
		SelectionAnswer (c->Selection, text, &c->Remove);
		return 0;
	}
	if (IsPointAnswer (a)) {
		double p [3];
		char point [96];
		PointAnswer (a, p);
		snprintf (point, sizeof point, "%.17g,%.17g,%.17g", p [0], p [1], p [2]);
		SelectionAnswer (c->Selection, point, &c->Remove);
	}
	return 0;
}

int CommandSelecting (Command *c, SymExp a)
{
	return Selecting (c, a);
}

static void EraseSelection (Command *c)
{
	for (int i = 0; c->Selection != NULL && i < c->Selection->Count; ++i) {
		DrawObject *o = ObjectOfName (MakeHandle (LT_ENAME, c->Selection->Members [i]));
		if (o != NULL && !o->Deleted) {
			o->Deleted = 1;
			MarkModified (1);
		}
	}
}

/* ---- The commands ------------------------------------------------------ */

/* A fixed number of answers. */
static int StepFixed (Command *c, SymExp a)
{
	return c->Count >= c->Form->N;
}

/* POINT: one point. */
static int StepPoint (Command *c, SymExp a)
{
	double p [3];
	if (PointAnswer (a, p))
		Make ("POINT", Cons (Pair (10, Point3 (p)), NULL));
	return 1;
}

/* Answers up to an empty one. */
static int StepLoop (Command *c, SymExp a)
{
	return IsEnter (a);
}

/* LINE and 3DPOLY: points up to an empty answer or Close; Undo takes the
   last point back. */
static int StepLine (Command *c, SymExp a)
{
	int line = strcmp (c->Form->Name, "LINE") == 0;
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

/* PLINE: a start point, then points and options; widths and the values of
   arc options are answers that are not vertices. */
static int StepPline (Command *c, SymExp a)
{
	double p [3];
	if (c->Need > 0) { --c->Need; return 0; }
	if (IsEnter (a)) return 1;
	if (IsWord (a, "C", "CLOSE") || (c->Flag && IsWord (a, "CL", NULL))) {
		c->Phase = 1;	/* closed */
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

/* CIRCLE: a centre and a radius (a number or a point), D and a diameter,
   or 2P, 3P, TTR and their answers. */
static int StepCircle (Command *c, SymExp a)
{
	double p [3], v, centre [3], r;
	switch (c->Phase) {
	case 0:
		if (IsWord (a, "2P", NULL)) { c->Phase = 2; c->Need = 2; return 0; }
		if (IsWord (a, "3P", NULL)) { c->Phase = 3; c->Need = 3; return 0; }
		if (IsWord (a, "TTR", NULL)) { c->Phase = 4; c->Need = 3; return 0; }
		if (PointAnswer (a, c->Points [0])) c->Phase = 1;
		return 0;
	case 1:
		if (IsWord (a, "D", "DIAMETER")) { c->Phase = 5; return 0; }
		if (NumberAnswer (a, &v)) MakeCircle (c->Points [0], v);
		else if (PointAnswer (a, p)) MakeCircle (c->Points [0], Distance (c->Points [0], p));
		return 1;
	case 5:
		if (NumberAnswer (a, &v)) MakeCircle (c->Points [0], v / 2);
		else if (PointAnswer (a, p)) MakeCircle (c->Points [0], Distance (c->Points [0], p) / 2);
		return 1;
	case 2: case 3:
		if (PointAnswer (a, p) && c->PointCount < 3) memcpy (c->Points [c->PointCount++], p, sizeof p);
		if (--c->Need > 0) return 0;
		if (c->Phase == 2 && c->PointCount == 2) {
			for (int i = 0; i < 3; ++i) centre [i] = (c->Points [0] [i] + c->Points [1] [i]) / 2;
			MakeCircle (centre, Distance (c->Points [0], c->Points [1]) / 2);
		} else if (c->PointCount == 3 && Circumcircle (c->Points, centre, &r)) {
			MakeCircle (centre, r);
		}
		return 1;
	default:
		return --c->Need <= 0;
	}
}

/* ARC: three answers that are not options; three points make the arc
   through them. */
static int StepArc (Command *c, SymExp a)
{
	double p [3], centre [3], r;
	if (IsKeyword (a)) { c->Flag = 1; return 0; }
	if (PointAnswer (a, p) && c->PointCount < 3) memcpy (c->Points [c->PointCount++], p, sizeof p);
	if (++c->Phase < 3) return 0;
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

/* TEXT and DTEXT: [Justify j | Style name] a start point (two for Align
   and Fit), a height, a rotation, the text; DTEXT goes on with more lines
   up to an empty answer. */
static int StepText (Command *c, SymExp a)
{
	double v;
	switch (c->Phase) {
	case 0:
		c->Numbers [0] = SysvarReal ("TEXTSIZE");
		c->Numbers [1] = 0.0;
		if (IsWord (a, "J", "JUSTIFY")) { c->Phase = 10; return 0; }
		if (IsWord (a, "S", "STYLE")) { c->Phase = 11; return 0; }
		/* Else this is the start point. */
		/* fall through */
	case 13:
		PointAnswer (a, c->Points [0]);
		c->Phase = FixedHeight () ? 2 : 1;
		return 0;
	case 10:
		c->Phase = IsWord (a, "A", "ALIGN") ? 20 : IsWord (a, "F", "FIT") ? 30 : 13;
		return 0;
	case 11:
		if (IsString (a) && FindRecord ("STYLE", StringText (a)) != NULL) SysvarSet ("TEXTSTYLE", a);
		c->Phase = 0;
		return 0;
	case 1:
		if (NumberAnswer (a, &v)) c->Numbers [0] = v;
		c->Phase = 2;
		return 0;
	case 2:
		if (NumberAnswer (a, &v)) c->Numbers [1] = v;
		c->Phase = 3;
		return 0;
	case 20: case 30:
		PointAnswer (a, c->Points [0]);
		++c->Phase;
		return 0;
	case 21: case 31:
		c->Phase = c->Phase == 21 ? 3 : 32;
		return 0;
	case 32:
		if (NumberAnswer (a, &v)) c->Numbers [0] = v;
		c->Phase = 3;
		return 0;
	case 3:
		MakeText (c, IsString (a) ? StringText (a) : TypedAnswer (a));
		if (c->Form->N == 0) return 1;
		c->Phase = 4;
		return 0;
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

/* INSERT: a block name, [options with a value each] a point, the X and Y
   scales, the rotation, then a value per attribute. A name with * is
   inserted exploded: one scale. */
static int StepInsert (Command *c, SymExp a)
{
	double v;
	DrawObject *block;
	switch (c->Phase) {
	case 0: {
		const char *name = IsString (a) ? StringText (a) : "";
		char *eq;
		if (strcmp (name, "?") == 0) { c->Phase = 9; return 0; }
		snprintf (c->Text, sizeof c->Text, "%s", name [0] == '*' ? name + 1 : name);
		if ((eq = strchr (c->Text, '=')) != NULL) *eq = '\0';
		c->Flag = name [0] == '*';
		c->Numbers [0] = c->Numbers [1] = 1.0;
		c->Numbers [2] = 0.0;
		c->Phase = 1;
		return 0;
	}
	case 1:
		if (IsKeyword (a)) { c->Phase = 2; return 0; }
		PointAnswer (a, c->Points [0]);
		c->Phase = 3;
		return 0;
	case 2:
		c->Phase = 1;
		return 0;
	case 3:
		if (IsWord (a, "XYZ", NULL)) { c->Need = 3; c->Phase = 6; return 0; }
		if (NumberAnswer (a, &v)) c->Numbers [0] = c->Numbers [1] = v;
		c->Phase = c->Flag ? 5 : 4;
		return 0;
	case 6:
		if (NumberAnswer (a, &v) && c->Need == 3) c->Numbers [0] = c->Numbers [1] = v;
		else if (NumberAnswer (a, &v) && c->Need == 2) c->Numbers [1] = v;
		if (--c->Need == 0) c->Phase = 5;
		return 0;
	case 4:
		if (NumberAnswer (a, &v)) c->Numbers [1] = v;
		c->Phase = 5;
		return 0;
	case 5:
		if (NumberAnswer (a, &v)) c->Numbers [2] = v;
		block = FindRecord ("BLOCK", c->Text);
		if (block != NULL)
			Make ("INSERT", ListFromArray (6, (SymExp []) { Pair (2, GroupValue (block->Groups, 2)),
				Pair (10, Point3 (c->Points [0])), Pair (41, MakeReal (c->Numbers [0])),
				Pair (42, MakeReal (c->Numbers [1])), Pair (43, MakeReal (c->Numbers [0])),
				Pair (50, MakeReal (c->Numbers [2] * PI / 180.0)) }));
		c->Need = block != NULL && SysvarInt ("ATTREQ") ? AttributeCount (block) : 0;
		c->Phase = 7;
		return c->Need == 0;
	case 7:
		return --c->Need <= 0;
	default:
		return 1;
	}
}

/* ---- LAYER ------------------------------------------------------------- */

static void SetGroup (DrawObject *record, int code, SymExp value)
{
	SymExp head = NULL, *tail = &head;
	int done = 0;
	for (SymExp g = record->Groups; IsCons (g); g = Cdr (g)) {
		SymExp item = Car (g);
		if (!done && IntValue (Car (item)) == code) { item = Pair (code, value); done = 1; }
		*tail = Cons (item, NULL);
		tail = &Cdr (*tail);
	}
	if (!done) *tail = Cons (Pair (code, value), NULL);
	record->Groups = head;
	MarkModified (2);
}

/* Calls fn for each layer a comma-separated list names (patterns
   allowed); "" is the current layer. */
static void ForLayers (SymExp names, void (*fn) (DrawObject *, void *), void *data)
{
	const char *list = IsString (names) && StringText (names) [0] ? StringText (names) : SysvarText ("CLAYER");
	char *copy = LispStrdup (list);
	for (char *name = strtok (copy, ","); name != NULL; name = strtok (NULL, ",")) {
		while (*name == ' ') ++name;
		for (int i = 0; i < ObjectCount (); ++i) {
			DrawObject *o = ObjectAt (i);
			if (o->Kind != OBJ_RECORD || o->Deleted || strcmp (o->Table, "LAYER") != 0) continue;
			if (MatchName (StringText (GroupValue (o->Groups, 2)), name)) fn (o, data);
		}
	}
}

static void LayerOn (DrawObject *layer, void *on)
{
	int colour = GroupInt (layer->Groups, 62, 0);
	SetGroup (layer, 62, MakeNumber (*(int *) on ? abs (colour) : -abs (colour)));
}

static void LayerColour (DrawObject *layer, void *colour)
{
	int old = GroupInt (layer->Groups, 62, 0);
	SetGroup (layer, 62, MakeNumber (old < 0 ? -*(int *) colour : *(int *) colour));
}

static void LayerLinetype (DrawObject *layer, void *name)
{
	SetGroup (layer, 6, MakeString ((const char *) name));
}

/* bits: the flag; set or clear in the high half. The current layer is
   not frozen. */
static void LayerFlag (DrawObject *layer, void *change)
{
	int bit = *(int *) change & 0xff, set = *(int *) change >> 8;
	int flags = GroupInt (layer->Groups, 70, 0);
	if (bit == 1 && set && SameName (StringText (GroupValue (layer->Groups, 2)), SysvarText ("CLAYER")))
		return;
	SetGroup (layer, 70, MakeNumber (set ? flags | bit : flags & ~bit));
}

static void ApplyLayerOption (Command *c)
{
	SymExp values = ReverseList (c->Values);
	SymExp first = SafeCar (values), second = SafeCar (SafeCdr (values));
	const char *o = c->Option;
	const char *name = IsString (first) ? StringText (first) : "";
	DrawObject *layer;
	int n;
	if (strcmp (o, "M") == 0 || strcmp (o, "MAKE") == 0) {
		if (*name && (layer = LayerOf (name, 1)) != NULL) SysvarSet ("CLAYER", GroupValue (layer->Groups, 2));
	} else if (strcmp (o, "S") == 0 || strcmp (o, "SET") == 0) {
		if (*name) SysvarSet ("CLAYER", first);
	} else if (strcmp (o, "N") == 0 || strcmp (o, "NEW") == 0) {
		char *copy = LispStrdup (name);
		for (char *p = strtok (copy, ","); p != NULL; p = strtok (NULL, ",")) LayerOf (p, 1);
	} else if (strcmp (o, "ON") == 0 || strcmp (o, "OFF") == 0) {
		n = strcmp (o, "ON") == 0;
		ForLayers (first, LayerOn, &n);
	} else if (strcmp (o, "C") == 0 || strcmp (o, "COLOR") == 0) {
		n = IsNumber (first) ? (int) NumberValue (first) : ColourNumber (name);
		if (n >= 1 && n <= 255) ForLayers (second, LayerColour, &n);
	} else if (strcmp (o, "L") == 0 || strcmp (o, "LTYPE") == 0) {
		if (FindRecord ("LTYPE", name) != NULL) {
			DrawObject *lt = FindRecord ("LTYPE", name);
			ForLayers (second, LayerLinetype, (void *) StringText (GroupValue (lt->Groups, 2)));
		}
	} else {
		static const struct { const char *a, *b; int change; } flags [] = {
			{ "F", "FREEZE", 1 | 256 }, { "T", "THAW", 1 }, { "LO", "LOCK", 4 | 256 }, { "U", "UNLOCK", 4 },
		};
		for (size_t i = 0; i < sizeof flags / sizeof flags [0]; ++i)
			if (strcmp (o, flags [i].a) == 0 || strcmp (o, flags [i].b) == 0) {
				n = flags [i].change;
				ForLayers (first, LayerFlag, &n);
			}
	}
}

/* LAYER: options, each with its answers, up to an empty answer. */
static int StepLayer (Command *c, SymExp a)
{
	static const struct { const char *a, *b; int answers; } options [] = {
		{ "?", NULL, 1 }, { "M", "MAKE", 1 }, { "S", "SET", 1 }, { "N", "NEW", 1 }, { "ON", NULL, 1 },
		{ "OFF", NULL, 1 }, { "C", "COLOR", 2 }, { "L", "LTYPE", 2 }, { "LT", NULL, 2 },
		{ "F", "FREEZE", 1 }, { "T", "THAW", 1 }, { "LO", "LOCK", 1 }, { "U", "UNLOCK", 1 },
		{ "P", "PLOT", 2 }, { "LW", "LWEIGHT", 2 },
	};
	if (c->Need > 0) {
		c->Values = Cons (a, c->Values);
		if (--c->Need == 0) ApplyLayerOption (c);
		return 0;
	}
	if (IsEnter (a)) return 1;
	for (size_t i = 0; i < sizeof options / sizeof options [0]; ++i)
		if (IsWord (a, options [i].a, options [i].b)) {
			snprintf (c->Option, sizeof c->Option, "%s", strcmp (options [i].a, "LT") == 0 ? "L" : options [i].a);
			c->Need = options [i].answers;
			c->Values = NULL;
		}
	return 0;
}

/* LINETYPE: ? Load Set Create, each with its answers, up to an empty one.
   Load makes the names known (their patterns are not read). */
static int StepLinetype (Command *c, SymExp a)
{
	if (c->Need > 0) {
		c->Values = Cons (a, c->Values);
		if (--c->Need > 0) return 0;
		SymExp first = Car (ReverseList (c->Values));
		if (strcmp (c->Option, "L") == 0 && IsString (first)) {
			char *copy = LispStrdup (StringText (first));
			for (char *p = strtok (copy, ","); p != NULL; p = strtok (NULL, ","))
				if (strpbrk (p, "*?") == NULL)
					AddRecord ("LTYPE", Cons (Pair (2, MakeString (p)), NULL));
		} else if (strcmp (c->Option, "S") == 0 && IsString (first)) {
			SysvarSet ("CELTYPE", first);
		}
		return 0;
	}
	if (IsEnter (a)) return 1;
	c->Values = NULL;
	if (IsWord (a, "?", NULL)) { strcpy (c->Option, "?"); c->Need = 1; }
	else if (IsWord (a, "L", "LOAD")) { strcpy (c->Option, "L"); c->Need = 2; }
	else if (IsWord (a, "S", "SET")) { strcpy (c->Option, "S"); c->Need = 1; }
	else if (IsWord (a, "C", "CREATE")) { strcpy (c->Option, "C"); c->Need = 4; }
	return 0;
}

/* STYLE: name, font, height, width factor, obliquing angle, backwards,
   upside down, and for a shape font vertical; the style becomes current. */
static int StepStyle (Command *c, SymExp a)
{
	double v;
	c->Values = Cons (a, c->Values);
	if (c->Count == 2 && IsString (a)) {
		const char *font = StringText (a);
		size_t n = strlen (font);
		c->Need = n > 4 && SameName (font + n - 4, ".ttf") ? 7 : 8;
	}
	if (c->Count < 2 || c->Count < c->Need) return 0;
	SymExp values = ReverseList (c->Values);
	SymExp name = Car (values), font = Car (Cdr (values));
	double height = NumberAnswer (Car (NthCdr (values, 2)), &v) ? v : 0.0;
	double width = NumberAnswer (Car (NthCdr (values, 3)), &v) ? v : 1.0;
	double oblique = NumberAnswer (Car (NthCdr (values, 4)), &v) ? v : 0.0;
	int flags = (IsWord (Car (NthCdr (values, 5)), "Y", "YES") ? 2 : 0)
		| (IsWord (Car (NthCdr (values, 6)), "Y", "YES") ? 4 : 0);
	if (IsString (name) && IsString (font) && StringText (name) [0]) {
		SymExp groups = ListFromArray (6, (SymExp []) { Pair (2, name), Pair (40, MakeReal (height)),
			Pair (41, MakeReal (width)), Pair (50, MakeReal (oblique * PI / 180.0)),
			Pair (71, MakeNumber (flags)), Pair (3, font) });
		DrawObject *style = FindRecord ("STYLE", StringText (name));
		if (style == NULL) AddRecord ("STYLE", groups);
		else for (SymExp g = Cdr (groups); IsCons (g); g = Cdr (g))
			SetGroup (style, IntValue (Car (Car (g))), Cdr (Car (g)));
		SysvarSet ("TEXTSTYLE", name);
	}
	return 1;
}

/* A system variable's answer as typed: numbers from text for numeric
   variables. */
static void SetFromAnswer (const char *name, SymExp value)
{
	SymExp current = SysvarGet (name);
	double v, p [3];
	if (IsString (value) && IsInt (current) && NumberAnswer (value, &v)) value = MakeNumber ((int) v);
	else if (IsString (value) && IsReal (current) && NumberAnswer (value, &v)) value = MakeReal (v);
	else if (IsInt (current) && IsReal (value)) value = MakeNumber ((int) RealValue (value));
	else if (IsCons (current) && IsString (value) && ParsePointText (StringText (value), p))
		value = Point3 (p);
	if (IsString (current) && !IsString (value)) value = MakeString (TypedAnswer (value));
	SysvarSet (name, value);
}

static int StepSetvar (Command *c, SymExp a)
{
	if (c->Count == 1) {
		snprintf (c->Text, sizeof c->Text, "%s", IsString (a) ? StringText (a) : "");
		return 0;
	}
	if (strcmp (c->Text, "?") != 0) SetFromAnswer (c->Text, a);	/* else a list */
	return 1;
}

/* A system variable typed as a command takes its new value. */
static int StepVariable (Command *c, SymExp a)
{
	SetFromAnswer (c->Text, a);
	return 1;
}

/* Objects, then a fixed number of answers. */
static int StepSelectThen (Command *c, SymExp a)
{
	if (c->Phase == 0) {
		if (!Selecting (c, a)) return 0;
		if (strcmp (c->Form->Name, "ERASE") == 0) EraseSelection (c);
		c->Phase = 1;
		c->Need = c->Form->N;
		return c->Need == 0;
	}
	return --c->Need <= 0;
}

/* Objects, then answers up to an empty one (CHPROP, TRIM ...). */
static int StepSelectLoop (Command *c, SymExp a)
{
	if (c->Phase == 0) {
		if (Selecting (c, a)) c->Phase = 1;
		return 0;
	}
	return IsEnter (a);
}

/* ARRAY: objects, then R rows columns and the distances that apply, or P
   centre count angle rotate. */
static int StepArray (Command *c, SymExp a)
{
	double v;
	switch (c->Phase) {
	case 0:
		if (Selecting (c, a)) c->Phase = 1;
		return 0;
	case 1:
		if (IsWord (a, "P", "POLAR")) { c->Phase = 9; c->Need = 4; }
		else c->Phase = 2;
		return 0;
	case 2: case 3:
		c->Numbers [c->Phase - 2] = NumberAnswer (a, &v) ? v : 1;
		if (c->Phase++ == 2) return 0;
		c->Need = (c->Numbers [0] > 1) + (c->Numbers [1] > 1);
		c->Phase = 4;
		return c->Need == 0;
	case 4:
		/* A point for the rows' distance is a unit cell, whose other
		   corner stands for the columns' distance: two answers either way. */
		return --c->Need <= 0;
	default:
		return --c->Need <= 0;
	}
}

/* BLOCK: a name (Yes to redefine one), the base point, the objects; they
   leave the drawing for the block's definition. */
static int StepBlock (Command *c, SymExp a)
{
	switch (c->Phase) {
	case 0:
		snprintf (c->Text, sizeof c->Text, "%s", IsString (a) ? StringText (a) : "");
		if (strcmp (c->Text, "?") == 0) { c->Phase = 9; return 0; }
		c->Phase = FindRecord ("BLOCK", c->Text) != NULL ? 1 : 2;
		return 0;
	case 1:
		if (!IsWord (a, "Y", "YES")) return 1;
		c->Phase = 2;
		return 0;
	case 2:
		PointAnswer (a, c->Points [0]);
		c->Phase = 3;
		return 0;
	case 3: {
		SymExp block, made = NULL;
		if (!Selecting (c, a)) return 0;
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
	default:
		return 1;
	}
}

/* WBLOCK: a file name and a block name; with an empty block name a base
   point and objects. */
static int StepWblock (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	/* Yes or No to replacing the file comes before the block's name. */
	if (c->Phase == 0 && (IsWord (a, "Y", "YES") || IsWord (a, "N", "NO"))) { c->Phase = 3; return 0; }
	if (c->Phase == 0 || c->Phase == 3) { c->Phase = IsEnter (a) ? 1 : 0; return c->Phase == 0; }
	if (c->Phase == 1) { c->Phase = 2; return 0; }
	return Selecting (c, a);
}

/* ZOOM: one option, a window (two corners, or W and two), C and a centre
   with a height, Object and objects. */
static int StepZoom (Command *c, SymExp a)
{
	if (c->Phase == 1) return Selecting (c, a);
	if (c->Count == 1) {
		if (IsWord (a, "W", "WINDOW") || IsWord (a, "C", "CENTER")) { c->Need = 2; return 0; }
		if (IsWord (a, "O", "OBJECT")) { c->Phase = 1; return 0; }
		if (IsPointAnswer (a)) { c->Need = 1; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* VPORTS: 2, 3 or 4 with an arrangement, Save, Restore or Delete with a
   name, Join with two viewports, or one option alone. */
static int StepVports (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "2", NULL) || IsWord (a, "3", NULL) || IsWord (a, "S", "SAVE")
			|| IsWord (a, "R", "RESTORE") || IsWord (a, "D", "DELETE")) { c->Need = 1; return 0; }
		if (IsWord (a, "J", "JOIN")) { c->Need = 2; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* A base point, then objects (COPYBASE). */
static int StepBaseSelect (Command *c, SymExp a)
{
	return c->Count > 1 && Selecting (c, a);
}

/* HATCH: a pattern, its scale and angle, objects. -HATCH: options up to
   an empty answer at its first prompt: Properties and a pattern (with a
   scale and an angle unless solid), Select and objects, COlor and two
   colours; points pick the areas. */
static int StepHatch (Command *c, SymExp a)
{
	if (!c->Dashed) {
		if (c->Count == 1 && IsWord (a, "SOLID", NULL)) c->Phase = 2;
		return c->Phase++ >= 3 ? Selecting (c, a) : 0;
	}
	if (c->Need > 0) { --c->Need; return 0; }
	switch (c->Phase) {
	case 1:
		c->Phase = 0;
		if (!IsWord (a, "SOLID", NULL)) c->Need = 2;
		return 0;
	case 2:
		if (Selecting (c, a)) c->Phase = 0;
		return 0;
	}
	if (IsEnter (a)) return 1;
	if (IsWord (a, "P", "PROPERTIES")) c->Phase = 1;
	else if (IsWord (a, "S", "SELECT")) c->Phase = 2;
	else if (IsWord (a, "CO", "COLOR")) c->Need = 2;
	else if (IsWord (a, "T", "TRANSPARENCY") || IsWord (a, "O", "ORIGIN")) c->Need = 1;
	return 0;
}

/* UNDO: one option; Control and Auto take a value. */
static int StepUndo (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "C", "CONTROL") || IsWord (a, "A", "AUTO")) { c->Need = 1; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* UCS: one option with its answers. */
static int StepUcs (Command *c, SymExp a)
{
	static const struct { const char *a, *b; int answers; } options [] = {
		{ "O", "ORIGIN", 1 }, { "ZA", "ZAXIS", 2 }, { "3", "3POINT", 3 }, { "E", "ENTITY", 1 },
		{ "OB", "OBJECT", 1 }, { "X", NULL, 1 }, { "Y", NULL, 1 }, { "Z", NULL, 1 },
		{ "R", "RESTORE", 1 }, { "S", "SAVE", 1 }, { "D", "DEL", 1 }, { "?", NULL, 1 },
	};
	if (c->Need == 0) {
		/* NEw asks for the way to give the new system: the options again. */
		if (IsWord (a, "N", "NEW")) return 0;
		for (size_t i = 0; i < sizeof options / sizeof options [0]; ++i)
			if (IsWord (a, options [i].a, options [i].b)) { c->Need = options [i].answers; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* PEDIT: the polyline, or Multiple and objects; then options up to eXit
   or an empty answer. */
static int StepPedit (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "M", "MULTIPLE")) c->Phase = 1;
		return 0;
	}
	if (c->Phase == 1) {
		if (Selecting (c, a)) c->Phase = 2;
		return 0;
	}
	return IsEnter (a) || IsWord (a, "X", "EXIT");
}

/* DONUT: the inside and outside diameters, then centres up to an empty
   answer. */
static int StepDonut (Command *c, SymExp a)
{
	return c->Count > 2 && IsEnter (a);
}

/* RECTANG: options with their values, then two corners: a closed polyline. */
static int StepRectang (Command *c, SymExp a)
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
static int StepAnswers (Command *c, SymExp a)
{
	if (IsWord (a, "A", "ARC")) { c->Need += 2; return 0; }
	if (IsKeyword (a)) return 0;
	return ++c->Phase >= c->Form->N + c->Need;
}

/* BREAK: the object, then a second point or First and two points. */
static int StepBreak (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	if (c->Count == 2) {
		if (IsWord (a, "F", "FIRST")) { c->Need = 2; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* FILLET and CHAMFER: a value option ends the command; Trim and Method
   come back to the first prompt; else two objects. */
static int StepFillet (Command *c, SymExp a)
{
	int chamfer = strcmp (c->Form->Name, "CHAMFER") == 0;
	if (c->Phase == 1) return --c->Need <= 0;
	if (c->Phase == 2) { c->Phase = 0; return 0; }
	if (c->Phase == 3) return 1;
	if ((!chamfer && IsWord (a, "R", "RADIUS")) || IsWord (a, "P", "POLYLINE")) {
		c->Phase = 1;
		c->Need = 1;
	} else if (chamfer && (IsWord (a, "D", "DISTANCE") || IsWord (a, "A", "ANGLE"))) {
		c->Phase = 1;
		c->Need = 2;
	} else if (IsWord (a, "T", "TRIM") || IsWord (a, "M", "METHOD")) {
		c->Phase = 2;
	} else {
		c->Phase = 3;
	}
	return 0;
}

/* DIVIDE and MEASURE: the object, then a count, or Block, its name, Yes
   or No and a count. */
static int StepDivide (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	if (c->Count == 2 && IsWord (a, "B", "BLOCK")) { c->Need = 3; return 0; }
	return c->Count == 2 || --c->Need <= 0;
}

/* AREA: Object and an object; else points up to an empty answer. */
static int StepArea (Command *c, SymExp a)
{
	if (c->Count == 1 && (IsWord (a, "O", "OBJECT") || IsWord (a, "E", "ENTITY"))) { c->Need = 1; return 0; }
	if (c->Need > 0) return --c->Need <= 0;
	return IsEnter (a);
}

/* LIMITS: ON, OFF, or two corners. */
static int StepLimits (Command *c, SymExp a)
{
	if (c->Count == 1) return IsWord (a, "ON", "OFF");
	return 1;
}

static const Form Forms [] = {
	{ "3DPOLY", StepLine, 0 }, { "ARC", StepArc, 0 }, { "AREA", StepArea, 0 }, { "ARRAY", StepArray, 0 },
	{ "BLOCK", StepBlock, 0 }, { "BREAK", StepBreak, 0 }, { "CHAMFER", StepFillet, 0 },
	{ "CHANGE", StepSelectLoop, 0 }, { "CHPROP", StepSelectLoop, 0 }, { "CIRCLE", StepCircle, 0 },
	{ "COLOR", StepFixed, 1 }, { "COLOUR", StepFixed, 1 }, { "COPYBASE", StepBaseSelect, 0 }, { "COPY", StepSelectThen, 2 },
	{ "DIST", StepFixed, 2 }, { "DIVIDE", StepDivide, 0 }, { "DONUT", StepDonut, 0 },
	{ "DOUGHNUT", StepDonut, 0 }, { "DRAWORDER", StepSelectThen, 1 }, { "DTEXT", StepText, 1 },
	{ "DXFIN", StepDxfin, 0 }, { "DXFOUT", StepDxfout, 0 },
	{ "ELEV", StepFixed, 2 }, { "ELLIPSE", StepAnswers, 3 }, { "END", StepFixed, 0 },
	{ "ERASE", StepSelectThen, 0 }, { "EXPLODE", StepFixed, 1 }, { "EXTEND", StepSelectLoop, 0 },
	{ "FILL", StepFixed, 1 }, { "FILLET", StepFillet, 0 }, { "GRID", StepFixed, 1 },
	{ "HATCH", StepHatch, 0 }, { "ID", StepFixed, 1 }, { "INSERT", StepInsert, 0 },
	{ "LAYER", StepLayer, 0 }, { "LIMITS", StepLimits, 0 }, { "LINE", StepLine, 0 },
	{ "LINETYPE", StepLinetype, 0 }, { "LIST", StepSelectThen, 0 }, { "LTSCALE", StepFixed, 1 },
	{ "MEASURE", StepDivide, 0 }, { "MIRROR", StepSelectThen, 3 }, { "MOVE", StepSelectThen, 2 },
	{ "MSPACE", StepFixed, 0 }, { "MTEXT", StepLoop, 0 }, { "OFFSET", StepLoop, 0 },
	{ "ORTHO", StepFixed, 1 }, { "OSNAP", StepFixed, 1 }, { "PAN", StepFixed, 2 },
	{ "PEDIT", StepPedit, 0 }, { "PURGE", StepFixed, 3 }, { "PLINE", StepPline, 0 }, { "POINT", StepPoint, 0 },
	{ "POLYGON", StepFixed, 4 }, { "PSPACE", StepFixed, 0 }, { "QSAVE", StepFixed, 0 },
	{ "QTEXT", StepFixed, 1 }, { "QUIT", StepFixed, 1 }, { "RECTANG", StepRectang, 0 },
	{ "RECTANGLE", StepRectang, 0 }, { "REDRAW", StepFixed, 0 }, { "REDRAWALL", StepFixed, 0 },
	{ "REGEN", StepFixed, 0 }, { "REGENALL", StepFixed, 0 }, { "ROTATE", StepSelectThen, 2 },
	{ "SAVE", StepSave, 0 }, { "SAVEAS", StepSave, 0 }, { "SCALE", StepSelectThen, 2 },
	{ "SELECT", StepSelectThen, 0 }, { "SETBYLAYER", StepSelectThen, 2 }, { "SETVAR", StepSetvar, 0 }, { "SNAP", StepFixed, 1 },
	{ "SOLID", StepLoop, 0 }, { "STRETCH", StepSelectThen, 2 }, { "STYLE", StepStyle, 0 },
	{ "TEXT", StepText, 0 }, { "TRIM", StepSelectLoop, 0 }, { "UCS", StepUcs, 0 },
	{ "UNDO", StepUndo, 0 }, { "VIEW", StepFixed, 2 }, { "VPORTS", StepVports, 0 }, { "WBLOCK", StepWblock, 0 }, { "ZOOM", StepZoom, 0 },
};

const Form UnknownCommand = { "", StepLoop, 0 }, VariableCommand = { "", StepVariable, 0 };

const Form *CommandForm (const char *name)
{
	for (size_t i = 0; i < sizeof Forms / sizeof Forms [0]; ++i)
		if (strcmp (Forms [i].Name, name) == 0) return &Forms [i];
	return NULL;
}

int TakesNoAnswer (const Form *form)
{
	return form->Step == StepFixed && form->N == 0;
}

/* A polyline ended or cancelled keeps what was drawn of it, as in the
   drawing program; a selection made is the previous one next time. */
void FinishCommand (Command *c)
{
	const char *name = c->Form->Name;
	if (strcmp (name, "PLINE") == 0) MakePolyline (c->Vertices, c->Phase == 1);
	if (strcmp (name, "3DPOLY") == 0) MakePolyline (c->Vertices, 8 | (c->Flag ? 1 : 0));
	if (strcmp (name, "QSAVE") == 0) QuickSave (c);
	if (c->Selection != NULL) SetPrevious (c->Selection);
}

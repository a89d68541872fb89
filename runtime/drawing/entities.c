/* entities.c -- entity data functions: entmake, entget, entmod, entdel,
   entlast, entnext, entupd, handent, entsel, nentsel, nentselp, xdroom,
   xdsize, textbox, osnap. An entity is kept as its list of groups, as
   entmake was given it, with the current layer and the usual defaults
   filled in; entget shows it with its name and handle. Complex entities
   (a polyline and its vertices, an insert and its attributes) and block
   definitions wait until their SEQEND or ENDBLK, as in the drawing
   program. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "../input.h"
#include "drawing.h"
#include "dxf.h"

/* ---- What entmake accepts -------------------------------------------- */

typedef struct EntityType {
	const char *Name;
	const char *Required;	/* group codes, blank-separated */
} EntityType;

static const EntityType Types [] = {
	{ "LINE", "10 11" }, { "POINT", "10" }, { "CIRCLE", "10 40" }, { "ARC", "10 40 50 51" },
	{ "TEXT", "10 40 1" }, { "SHAPE", "10 40 2" }, { "SOLID", "10 11 12" },
	{ "TRACE", "10 11 12" }, { "3DFACE", "10 11 12" }, { "INSERT", "2 10" },
	{ "ATTDEF", "10 40 1 3 2" }, { "POLYLINE", "" }, { "DIMENSION", "10" },
	{ "MTEXT", "10 1" }, { "ELLIPSE", "10 11 40" }, { "SPLINE", "" }, { "RAY", "10 11" },
	{ "XLINE", "10 11" }, { "LWPOLYLINE", "10" }, { "LEADER", "10" }, { "TOLERANCE", "10" },
	{ "HATCH", "" }, { "REGION", "" }, { "3DSOLID", "" }, { "BODY", "" }, { "MLINE", "" },
	/* subentities and block definitions */
	{ "VERTEX", "10" }, { "ATTRIB", "10 40 1 2" }, { "SEQEND", "" },
	{ "BLOCK", "2 10" }, { "ENDBLK", "" },
};

static const EntityType *FindType (const char *name)
{
	for (size_t i = 0; i < sizeof Types / sizeof Types [0]; ++i)
		if (SameName (Types [i].Name, name)) return &Types [i];
	return NULL;
}

static int Is (const char *type, const char *name)
{
	return strcmp (type, name) == 0;
}

static SymExp Pair (int code, SymExp value)
{
	return Cons (MakeNumber (code), value);
}

static SymExp Point3 (double x, double y, double z)
{
	return Cons (MakeReal (x), Cons (MakeReal (y), Cons (MakeReal (z), NULL)));
}

/* The groups an entity of the type shows when its list leaves them out. */
static SymExp TypeDefaults (const char *type)
{
	SymExp style = MakeString (SysvarText ("TEXTSTYLE"));
	if (Is (type, "TEXT") || Is (type, "ATTDEF") || Is (type, "ATTRIB"))
		return ListFromArray (7, (SymExp []) { Pair (50, MakeReal (0.0)), Pair (41, MakeReal (1.0)),
			Pair (51, MakeReal (0.0)), Pair (7, style), Pair (71, MakeNumber (0)),
			Pair (72, MakeNumber (0)), Pair (11, Point3 (0, 0, 0)) });
	if (Is (type, "INSERT"))
		return ListFromArray (8, (SymExp []) { Pair (41, MakeReal (1.0)), Pair (42, MakeReal (1.0)),
			Pair (50, MakeReal (0.0)), Pair (43, MakeReal (1.0)), Pair (70, MakeNumber (0)),
			Pair (71, MakeNumber (0)), Pair (44, MakeReal (0.0)), Pair (45, MakeReal (0.0)) });
	if (Is (type, "POLYLINE"))
		return ListFromArray (9, (SymExp []) { Pair (10, Point3 (0, 0, 0)), Pair (70, MakeNumber (0)),
			Pair (40, MakeReal (0.0)), Pair (41, MakeReal (0.0)), Pair (71, MakeNumber (0)),
			Pair (72, MakeNumber (0)), Pair (73, MakeNumber (0)), Pair (74, MakeNumber (0)),
			Pair (75, MakeNumber (0)) });
	if (Is (type, "VERTEX"))
		return ListFromArray (5, (SymExp []) { Pair (40, MakeReal (0.0)), Pair (41, MakeReal (0.0)),
			Pair (42, MakeReal (0.0)), Pair (70, MakeNumber (0)), Pair (50, MakeReal (0.0)) });
	return NULL;
}

static int HasRequired (const EntityType *type, SymExp groups)
{
	const char *p = type->Required;
	while (*p) {
		char *end;
		long code = strtol (p, &end, 10);
		if (GroupOf (groups, (int) code) == NULL) return 0;
		p = end;
		while (*p == ' ') ++p;
	}
	return 1;
}

/* The names an entity refers to must exist; a new layer is made. */
static int ReferencesExist (const char *type, SymExp groups)
{
	SymExp v;
	int colour = GroupInt (groups, 62, 256);
	if (colour < 0 || colour > 256) return 0;
	if ((v = GroupOf (groups, 6)) != NULL) {
		const char *name = StringText (Cdr (v));
		if (!SameName (name, "BYLAYER") && !SameName (name, "BYBLOCK")
			&& FindRecord ("LTYPE", name) == NULL)
			return 0;
	}
	if ((v = GroupOf (groups, 7)) != NULL && FindRecord ("STYLE", StringText (Cdr (v))) == NULL)
		return 0;
	if (Is (type, "INSERT") && FindRecord ("BLOCK", StringText (GroupValue (groups, 2))) == NULL)
		return 0;
	return 1;
}

/* ---- Building complex entities and blocks ----------------------------- */

/* Items waiting for their SEQEND or ENDBLK: ((groups . xdata) ...), newest
   first. */
static SymExp PendingComplex;	/* a polyline or an insert with attributes */
static const char *ComplexType;	/* "POLYLINE" or "INSERT" */
static SymExp PendingBlock;	/* the entities of a block definition */
static SymExp BlockHeader;	/* the BLOCK list, NULL when no block is open */
static int AnonymousBlocks;

static void CancelPending (void)
{
	PendingComplex = NULL;
	ComplexType = NULL;
	PendingBlock = NULL;
	BlockHeader = NULL;
}

/* Makes the objects of a run of items (oldest first): a main entity and
   the subentities after it, which name it. */
static DrawObject *Commit (SymExp items, int block)
{
	DrawObject *first = NULL, *main = NULL;
	for (SymExp i = items; IsCons (i); i = Cdr (i)) {
		SymExp groups = Car (Car (i));
		const char *type = StringText (Cdr (Car (groups)));
		int sub = Is (type, "VERTEX") || Is (type, "ATTRIB") || Is (type, "SEQEND");
		DrawObject *o;
		if (Is (type, "SEQEND") && main != NULL)
			groups = ReverseList (Cons (Pair (-2, NameOf (main)), ReverseList (groups)));
		o = NewObject (sub ? OBJ_SUBENTITY : OBJ_ENTITY, groups);
		o->Xdata = Cdr (Car (i));
		o->Block = block;
		if (sub && main != NULL) o->Main = ObjectIndex (main) + 1;
		if (!sub) main = o;
		if (first == NULL) first = o;
	}
	MarkModified (1);
	return first;
}

/* The entity list made ready to keep: (0 . TYPE) (8 . LAYER), the other
   groups in their order, the type's defaults. NULL (an error reported or
   not) when the list cannot make an entity. */
static SymExp Prepare (SymExp list, const EntityType **typeOut, SymExp *xdata)
{
	SymExp head = NULL, *tail = &head, type = NULL, layer = NULL;
	int position = 0;
	const EntityType *t;
	DrawObject *layerRecord;
	*xdata = NULL;
	for (SymExp g = list; IsCons (g); g = Cdr (g), ++position) {
		SymExp group = NormalGroup (Car (g));
		int code;
		if (group == NULL) return NULL;
		code = IntValue (Car (group));
		if (code == -1 || code == 5) continue;
		if (code == 0) {
			if (position > 1 || type != NULL) return NULL;
			type = Cdr (group);
			continue;
		}
		if (type == NULL) return NULL;	/* the type comes first, or after the name */
		if (code == -3) {
			if (!XdataValid (Cdr (group))) return NULL;
			*xdata = Cdr (group);
			continue;
		}
		if (code == 8) { layer = Cdr (group); continue; }
		*tail = Cons (group, NULL);
		tail = &Cdr (*tail);
	}
	if (type == NULL || (t = FindType (StringText (type))) == NULL) { SetErrno (ERRNO_BAD_ENTITY_TYPE); return NULL; }
	*typeOut = t;
	if (!HasRequired (t, head)) { SetErrno (ERRNO_FIELD_MISSING); return NULL; }
	if (!ReferencesExist (t->Name, head)) return NULL;
	if (Is (t->Name, "BLOCK") || Is (t->Name, "ENDBLK"))
		return Cons (Pair (0, MakeString (t->Name)), head);
	layerRecord = LayerOf (layer != NULL ? StringText (layer) : SysvarText ("CLAYER"), 1);
	if (layerRecord == NULL) return NULL;
	if (Is (t->Name, "POLYLINE")) {
		SymExp *p = &head;
		while (*p != NULL && IntValue (Car (Car (*p))) != 66) p = &Cdr (*p);
		if (*p != NULL) *p = Cdr (*p);
		head = Cons (Pair (66, MakeNumber (1)), head);
		tail = &head;
		while (*tail != NULL) tail = &Cdr (*tail);
	}
	if ((Is (t->Name, "SOLID") || Is (t->Name, "3DFACE") || Is (t->Name, "TRACE"))
		&& GroupOf (head, 13) == NULL) {
		*tail = Cons (Pair (13, GroupValue (head, 12)), NULL);
		tail = &Cdr (*tail);
	}
	for (SymExp d = TypeDefaults (t->Name); IsCons (d); d = Cdr (d))
		if (GroupOf (head, IntValue (Car (Car (d)))) == NULL) {
			*tail = Cons (Car (d), NULL);
			tail = &Cdr (*tail);
		}
	return Cons (Pair (0, MakeString (t->Name)),
		Cons (Pair (8, GroupValue (layerRecord->Groups, 2)), head));
}

static SymExp Append (SymExp items, SymExp groups, SymExp xdata)
{
	return Cons (Cons (groups, xdata), items);
}

/* A block definition ends: its record, then its entities. */
static SymExp EndBlock (void)
{
	SymExp name = GroupValue (BlockHeader, 2), flags = GroupValue (BlockHeader, 70);
	SymExp groups = NULL, items = ReverseList (PendingBlock);
	DrawObject *old, *record;
	char anonymous [32];
	if (IsString (name) && StringText (name) [0] == '*') {
		snprintf (anonymous, sizeof anonymous, "*U%d", ++AnonymousBlocks);
		name = MakeString (anonymous);
	} else if ((old = FindRecord ("BLOCK", StringText (name))) != NULL) {
		old->Deleted = 1;	/* redefined */
	}
	groups = ListFromArray (3, (SymExp []) { Pair (2, name),
		Pair (70, IsInt (flags) ? flags : MakeNumber (0)), Pair (10, GroupValue (BlockHeader, 10)) });
	CancelPending ();
	if (StringText (name) [0] == '*') {
		/* Anonymous names are not symbol names; the record is made here. */
		record = NewObject (OBJ_RECORD, Cons (Pair (0, MakeString ("BLOCK")), groups));
		record->Table = "BLOCK";
	} else if ((record = AddRecord ("BLOCK", groups)) == NULL) {
		return NULL;
	}
	if (items != NULL) Commit (items, ObjectIndex (record) + 1);
	MarkModified (2);
	return GroupValue (record->Groups, 2);
}

/* A symbol-table entry made by entmake: a layer, linetype, text style,
   dimension style, UCS, view or application name. */
static SymExp MakeRecord (SymExp list, const char *table)
{
	SymExp head = NULL, *tail = &head, lt;
	for (SymExp g = list; IsCons (g); g = Cdr (g)) {
		SymExp group = NormalGroup (Car (g));
		if (group == NULL) return NULL;
		*tail = Cons (group, NULL);
		tail = &Cdr (*tail);
	}
	if (strcmp (table, "LAYER") == 0 && (lt = GroupOf (head, 6)) != NULL
		&& FindRecord ("LTYPE", StringText (Cdr (lt))) == NULL)
		return NULL;
	if (AddRecord (table, head) == NULL) return NULL;
	MarkModified (2);
	return list;
}

/* The symbol table an entity list's type names, if any. */
static const char *RecordTable (SymExp list)
{
	SymExp type = GroupValue (list, 0);
	const char *table;
	if (!IsString (type) || (table = TableName (StringText (type))) == NULL) return NULL;
	return strcmp (table, "BLOCK") == 0 || strcmp (table, "VPORT") == 0 ? NULL : table;
}

/* entmake's work; *made receives the entity when one was added to the
   drawing at once. */
static SymExp Entmake (SymExp list, DrawObject **made)
{
	const EntityType *t = NULL;
	SymExp xdata, groups;
	const char *type;
	*made = NULL;
	if (list == NULL) { CancelPending (); return NULL; }
	if (RecordTable (list) != NULL) {
		if (BlockHeader != NULL || PendingComplex != NULL) { CancelPending (); return NULL; }
		return MakeRecord (list, RecordTable (list));
	}
	if ((groups = Prepare (list, &t, &xdata)) == NULL) {
		if (!ERROR) PendingComplex = NULL, ComplexType = NULL;
		return NULL;
	}
	type = t->Name;
	if (Is (type, "BLOCK")) {
		if (BlockHeader != NULL || PendingComplex != NULL) { CancelPending (); return NULL; }
		BlockHeader = groups;
		PendingBlock = NULL;
		return list;
	}
	if (Is (type, "ENDBLK")) {
		if (BlockHeader == NULL || PendingComplex != NULL) { CancelPending (); return NULL; }
		return EndBlock ();
	}
	if (PendingComplex != NULL) {
		int fits = Is (ComplexType, "POLYLINE") ? (Is (type, "VERTEX") || Is (type, "SEQEND"))
			: (Is (type, "ATTRIB") || Is (type, "SEQEND"));
		if (!fits) { PendingComplex = NULL; ComplexType = NULL; return NULL; }
		PendingComplex = Append (PendingComplex, groups, xdata);
		if (Is (type, "SEQEND")) {
			SymExp items = ReverseList (PendingComplex);
			PendingComplex = NULL;
			ComplexType = NULL;
			if (BlockHeader != NULL) {
				for (SymExp i = items; IsCons (i); i = Cdr (i))
					PendingBlock = Cons (Car (i), PendingBlock);
			} else {
				Commit (items, 0);
			}
		}
		return list;
	}
	if (Is (type, "VERTEX") || Is (type, "ATTRIB") || Is (type, "SEQEND")) return NULL;
	if (Is (type, "POLYLINE") || (Is (type, "INSERT") && GroupInt (groups, 66, 0) == 1)) {
		PendingComplex = Append (NULL, groups, xdata);
		ComplexType = type;
		return list;
	}
	if (BlockHeader != NULL) {
		PendingBlock = Append (PendingBlock, groups, xdata);
		return list;
	}
	*made = Commit (Append (NULL, groups, xdata), 0);
	return list;
}

DrawObject *MakeEntity (SymExp list)
{
	DrawObject *made;
	EnsureDrawing ();
	Entmake (list, &made);
	return made;
}

/* ---- The built-ins ---------------------------------------------------- */

static int EntityArgument (SymExp x, DrawObject **object)
{
	if (!TypeIs (x, LT_ENAME)) { BadArgument ("lentityp", x); return 0; }
	EnsureDrawing ();
	*object = ObjectOfName (x);
	return 1;
}

/* (entmake [elist]) */
SymExp Fn_Entmake (int argc, SymExp *argv)
{
	DrawObject *made;
	if (!ArgCount (argc, 0, 1)) return NULL;
	if (argc == 1 && !ArgList (argv [0])) return NULL;
	EnsureDrawing ();
	return Entmake (argc == 1 ? argv [0] : NULL, &made);
}

/* (entget ename [applist]) */
SymExp Fn_Entget (int argc, SymExp *argv)
{
	DrawObject *o;
	if (!ArgCount (argc, 1, 2) || !EntityArgument (argv [0], &o)) return NULL;
	if (argc == 2 && !ArgList (argv [1])) return NULL;
	if (o == NULL || o->Deleted) return NULL;
	return EntityList (o, argc == 2 ? argv [1] : NULL);
}

/* An entity read in the form of later versions keeps its common
   properties (layer, colour, linetype ...) under its AcDbEntity marker: a
   new one goes there, before the next marker, instead of at the end. */
static void PlaceCommonGroup (SymExp *head, SymExp group)
{
	SymExp *p, *last = NULL;
	if (!DxfIsCommonCode (IntValue (Car (group)))) return;
	for (p = head; *p != NULL; p = &Cdr (*p))
		if (IntValue (Car (Car (*p))) == 100 && IsString (Cdr (Car (*p)))
			&& strcmp (StringText (Cdr (Car (*p))), "AcDbEntity") == 0) break;
	if (*p == NULL) return;
	for (p = &Cdr (*p); *p != NULL && IntValue (Car (Car (*p))) != 100; p = &Cdr (*p)) continue;
	if (*p == NULL) return;
	/* Take the appended group from the end, put it before that marker. */
	for (SymExp *q = head; *q != NULL; q = &Cdr (*q)) if (Cdr (*q) == NULL) last = q;
	if (last == NULL || Car (*last) != group || last == p) return;
	*last = NULL;
	*p = Cons (group, *p);
}

/* Replaces the n-th group of the code, or adds the group at the end. */
static SymExp Replace (SymExp groups, SymExp group, int nth)
{
	int code = IntValue (Car (group)), seen = 0;
	SymExp head = NULL, *tail = &head;
	int done = 0;
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		SymExp item = Car (g);
		if (!done && IntValue (Car (item)) == code && seen++ == nth) { item = group; done = 1; }
		*tail = Cons (item, NULL);
		tail = &Cdr (*tail);
	}
	if (!done) *tail = Cons (group, NULL);
	if (!done) PlaceCommonGroup (&head, group);
	return head;
}

/* Xdata of the applications named replaces theirs; an application named
   without groups loses its xdata. */
static SymExp MergeXdata (SymExp old, SymExp given)
{
	SymExp head = NULL, *tail = &head;
	for (SymExp a = old; IsCons (a); a = Cdr (a)) {
		int replaced = 0;
		for (SymExp b = given; IsCons (b); b = Cdr (b))
			if (SameName (StringText (Car (Car (a))), StringText (Car (Car (b))))) replaced = 1;
		if (!replaced) { *tail = Cons (Car (a), NULL); tail = &Cdr (*tail); }
	}
	for (SymExp b = given; IsCons (b); b = Cdr (b))
		if (Cdr (Car (b)) != NULL) { *tail = Cons (Car (b), NULL); tail = &Cdr (*tail); }
	return head;
}

/* (entmod elist) */
SymExp Fn_Entmod (int argc, SymExp *argv)
{
	SymExp groups, xdata = NULL, name;
	DrawObject *o;
	int counts [1100] = { 0 }, hasXdata = 0;
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	EnsureDrawing ();
	name = GroupValue (argv [0], -1);
	/* The dictionaries here are the drawing's own and stay as they are. */
	if ((o = ObjectOfName (name)) != NULL && o->Deleted) SetErrno (ERRNO_MODIFY_DELETED);
	if (o == NULL || o->Deleted || o->Kind == OBJ_DICTIONARY) return NULL;
	groups = o->Groups;
	for (SymExp g = argv [0]; IsCons (g); g = Cdr (g)) {
		SymExp group = NormalGroup (Car (g));
		int code;
		if (group == NULL) return NULL;
		code = IntValue (Car (group));
		if (code == -1 || code == 5 || code == 100 || code == -2) continue;
		if (code == 0) {
			if (!SameName (StringText (Cdr (group)), TypeOf (o))) { SetErrno (ERRNO_CHANGE_TYPE); return NULL; }
			continue;
		}
		if (code == -3) {
			if (!XdataValid (Cdr (group))) return NULL;
			xdata = Cdr (group);
			hasXdata = 1;
			continue;
		}
		if (code == 8 && o->Kind != OBJ_RECORD) {
			DrawObject *layer = LayerOf (StringText (Cdr (group)), 1);
			if (layer == NULL) return NULL;
			group = Pair (8, GroupValue (layer->Groups, 2));
		}
		if (code == 2 && o->Kind == OBJ_RECORD) {
			DrawObject *other = FindRecord (o->Table, StringText (Cdr (group)));
			if ((other != NULL && other != o) || !ValidSymbolName (StringText (Cdr (group)), 0))
				return NULL;
		}
		groups = Replace (groups, group, code >= 0 && code < 1100 ? counts [code]++ : 0);
	}
	if (o->Kind != OBJ_RECORD && !ReferencesExist (TypeOf (o), groups)) return NULL;
	o->Groups = groups;
	if (hasXdata) o->Xdata = MergeXdata (o->Xdata, xdata);
	MarkModified (o->Kind == OBJ_RECORD ? 2 : 1);
	return argv [0];
}

/* (entdel ename): deletes a main entity, or restores it. */
SymExp Fn_Entdel (int argc, SymExp *argv)
{
	DrawObject *o;
	if (!ArgCount (argc, 1, 1) || !EntityArgument (argv [0], &o)) return NULL;
	if (o == NULL || o->Kind != OBJ_ENTITY || o->Block != 0) return NULL;
	o->Deleted = !o->Deleted;
	if (o->Deleted) {
		PackDeleted (o);
		NoteDeleted (o);
	} else {
		UnpackDeleted (o);
	}
	MarkModified (1);
	return argv [0];
}

/* (entlast) */
SymExp Fn_Entlast (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	EnsureDrawing ();
	for (int i = ObjectCount () - 1; i >= 0; --i)
		if (IsLiveEntity (ObjectAt (i))) return NameOf (ObjectAt (i));
	return NULL;
}

/* (entnext [ename]): the drawing's entities and subentities in order; from
   an entity of a block definition, the rest of that definition. */
SymExp Fn_Entnext (int argc, SymExp *argv)
{
	int from = 0, block = 0;
	if (!ArgCount (argc, 0, 1)) return NULL;
	EnsureDrawing ();
	if (argc == 1) {
		DrawObject *o;
		if (!EntityArgument (argv [0], &o)) return NULL;
		if (o == NULL || (o->Kind != OBJ_ENTITY && o->Kind != OBJ_SUBENTITY)) return NULL;
		from = ObjectIndex (o) + 1;
		block = o->Block;
	}
	for (int i = from; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		if ((o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY) && o->Block == block
			&& IsVisibleInChain (o))
			return NameOf (o);
	}
	return NULL;
}

/* (entupd ename): nothing to redraw here; the name when it is there. */
SymExp Fn_Entupd (int argc, SymExp *argv)
{
	DrawObject *o;
	if (!ArgCount (argc, 1, 1) || !EntityArgument (argv [0], &o)) return NULL;
	return o != NULL && !o->Deleted ? argv [0] : NULL;
}

/* (handent handle): deleted entities are found as well, for entdel. */
SymExp Fn_Handent (int argc, SymExp *argv)
{
	const char *handle;
	DrawObject *o;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &handle)) return NULL;
	EnsureDrawing ();
	o = ObjectOfHandle (handle);
	if (o == NULL) SetErrno (ERRNO_BAD_HANDLE);
	return o != NULL ? NameOf (o) : NULL;
}

/* (xdroom ename) */
SymExp Fn_Xdroom (int argc, SymExp *argv)
{
	DrawObject *o;
	if (!ArgCount (argc, 1, 1) || !EntityArgument (argv [0], &o)) return NULL;
	if (o == NULL || o->Deleted) return NULL;
	return MakeNumber (16383 - XdataSize (o->Xdata));
}

/* (xdsize lst): lst with or without its -3 group code. */
SymExp Fn_Xdsize (int argc, SymExp *argv)
{
	SymExp body;
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	EnsureDrawing ();
	body = argv [0];
	if (IsCons (body) && IsInt (Car (body)) && IntValue (Car (body)) == -3) body = Cdr (body);
	return XdataValid (body) ? MakeNumber (XdataSize (body)) : NULL;
}

/* ---- Picking objects from standard input ------------------------------ */

/* (entsel [msg]) and its relatives read one answer: a point picks the
   entity under it, "#handle" names one, "L" takes the last one; an empty
   answer selects nothing. */
static SymExp Select (const char *prompt)
{
	char *answer;
	double p [3] = { 0, 0, 0 };
	DrawObject *o = NULL;
	EnsureDrawing ();
	fputs (prompt != NULL ? prompt : "\nSelect object: ", stdout);
	if ((answer = ReadInputLine ()) == NULL) return LispError ("Function cancelled");
	while (*answer == ' ') ++answer;
	if (*answer == '\0') { SetErrno (ERRNO_NULL_RESPONSE); return NULL; }
	if (*answer == '#') {
		o = ObjectOfHandle (answer + 1);
		if (o != NULL && !IsLiveEntity (o)) o = NULL;
		if (o != NULL) EntityPoints (o, &p, 1);
	} else if (SameName (answer, "L") || SameName (answer, "LAST")) {
		SymExp last = Fn_Entlast (0, NULL);
		o = ObjectOfName (last);
		if (o != NULL) EntityPoints (o, &p, 1);
	} else if (ParsePointText (answer, p)) {
		o = PickEntity (p);
	}
	if (o == NULL) { SetErrno (ERRNO_PICK_FAILED); return NULL; }
	return Cons (NameOf (o), Cons (Point3 (p [0], p [1], p [2]), NULL));
}

static int PromptArgument (int argc, SymExp *argv, const char **prompt)
{
	*prompt = NULL;
	if (!ArgCount (argc, 0, 1)) return 0;
	return argc == 0 || argv [0] == NULL || ArgString (argv [0], prompt);
}

SymExp Fn_Entsel (int argc, SymExp *argv)
{
	const char *prompt;
	if (!PromptArgument (argc, argv, &prompt)) return NULL;
	return Select (prompt);
}

/* Entities inside blocks are not reached here: nentsel picks as entsel. */
SymExp Fn_Nentsel (int argc, SymExp *argv)
{
	const char *prompt;
	if (!PromptArgument (argc, argv, &prompt)) return NULL;
	return Select (prompt);
}

/* (nentselp [msg] [pt]): with a point, no input is read. */
SymExp Fn_Nentselp (int argc, SymExp *argv)
{
	const char *prompt = NULL;
	double p [3];
	DrawObject *o;
	if (!ArgCount (argc, 0, 2)) return NULL;
	for (int i = 0; i < argc; ++i) {
		if (IsString (argv [i])) { prompt = StringText (argv [i]); continue; }
		if (argv [i] == NULL) continue;
		if (!ArgPoint (argv [i], p, NULL)) return NULL;
		EnsureDrawing ();
		if ((o = PickEntity (p)) == NULL) return NULL;
		return Cons (NameOf (o), Cons (Point3 (p [0], p [1], p [2]), NULL));
	}
	return Select (prompt);
}

/* (textbox elist): the text's box from the text's own origin, for a font
   whose characters advance by the height, with a third of a height of
   spacing after the last one. */
SymExp Fn_Textbox (int argc, SymExp *argv)
{
	SymExp text, height, width;
	double h, w, length;
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	text = GroupValue (argv [0], 1);
	if (!IsString (text)) return NULL;
	height = GroupValue (argv [0], 40);
	width = GroupValue (argv [0], 41);
	h = IsNumber (height) && NumberValue (height) > 0 ? NumberValue (height) : SysvarReal ("TEXTSIZE");
	w = IsNumber (width) && NumberValue (width) > 0 ? NumberValue (width) : 1.0;
	length = (double) strlen (StringText (text));
	if (length == 0) return ListFromArray (2, (SymExp []) { Point3 (0, 0, 0), Point3 (0, 0, 0) });
	return ListFromArray (2, (SymExp []) { Point3 (0, 0, 0),
		Point3 ((length - 1.0 / 3.0) * h * w, h, 0) });
}

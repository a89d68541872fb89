/* methods.c -- the methods of the object layer: vla-NAME for every method
   of properties.def, vlax-invoke and vlax-invoke-method, which methods an
   object has, and vlax-dump-object. New entities are made as entmake
   makes them, in model space or paper space. */
#include <math.h>
#include <string.h>

#include "objects.h"

enum Method {
	M_NONE,
#define PROPERTY(n)
#define METHOD(n) M_##n,
#include "properties.def"
#undef PROPERTY
#undef METHOD
	M_COUNT
};

static const char *const MethodNames [] = {
	"",
#define PROPERTY(n)
#define METHOD(n) #n,
#include "properties.def"
#undef PROPERTY
#undef METHOD
};

static SymExp Group (int code, SymExp value) { return Cons (MakeNumber (code), value); }

static SymExp Point3 (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

static double Degrees (double radians) { return radians * 180.0 / M_PI; }

/* ---- Methods ---------------------------------------------------------- */

static DrawObject *Made (SymExp list)
{
	DrawObject *o = MakeEntity (list);
	if (o == NULL && !ERROR) LispError ("Automation Error. Invalid input");
	return o;
}

/* An entity of the space or block: the owner's groups added. */
static SymExp AddEntity (SymExp owner, SymExp groups)
{
	if (IsVla (owner, VK_COLLECTION, CL_PAPERSPACE)) groups = Cons (Group (67, MakeNumber (1)), groups);
	else if (!IsVla (owner, VK_COLLECTION, CL_MODELSPACE))
		return LispError ("Automation Error. Only model space and paper space take new objects here");
	DrawObject *o = Made (groups);
	return o == NULL ? NULL : VlaOfObject (o);
}

static int PointArgs (int argc, SymExp *argv, int first, int count, double p [][3])
{
	for (int i = 0; i < count; ++i) {
		if (first + i >= argc) { LispError ("too few arguments"); return 0; }
		if (!PointOfValue (argv [first + i], p [i])) { BadArgument ("pointp", argv [first + i]); return 0; }
	}
	return 1;
}

static SymExp Typed (const char *type, SymExp groups)
{
	return Cons (Group (0, MakeString (type)), groups);
}

/* The attributes after an insert, up to its SEQEND. */
static SymExp Attributes (DrawObject *o, int lisp)
{
	SymExp head = NULL, *tail = &head;
	int n = 0;
	for (int i = ObjectIndex (o) + 1; i < ObjectCount (); ++i) {
		DrawObject *a = ObjectAt (i);
		if (a->Kind != OBJ_SUBENTITY || a->Main != ObjectIndex (o) + 1 || !IsType (a, "ATTRIB")) break;
		if (!a->Deleted) { AppendItem (&tail, VlaOfObject (a)); ++n; }
	}
	if (lisp) return head;
	int lower = 0;
	SymExp array = NewSafeArray (VT_OBJECT, 1, &lower, &n);
	SymExp m = head;
	for (int i = 0; i < n; ++i, m = Cdr (m)) ((SafeArray *) array->Cell.Object.Data)->Items [i] = Car (m);
	return MakeVariant (VT_ARRAY | VT_OBJECT, n ? array : NULL);
}

/* Moves the entity by the difference of two points: every point group
   of the main entity and of its vertices. */
static int MoveObject (DrawObject *o, const double from [3], const double to [3])
{
	double d [3] = { to [0] - from [0], to [1] - from [1], to [2] - from [2] };
	int first = ObjectIndex (o), last = first;
	if (IsType (o, "POLYLINE") || IsType (o, "INSERT"))
		while (last + 1 < ObjectCount () && ObjectAt (last + 1)->Kind == OBJ_SUBENTITY
			&& ObjectAt (last + 1)->Main == first + 1)
			++last;
	for (int i = first; i <= last; ++i) {
		DrawObject *x = ObjectAt (i);
		SymExp head = NULL, *tail = &head;
		for (SymExp g = x->Groups; IsCons (g); g = Cdr (g)) {
			int code = IntValue (Car (Car (g)));
			SymExp v = Cdr (Car (g));
			if (((code >= 10 && code <= 18) || code == 1010) && IsCons (v)) {
				SymExp q = NULL, *qt = &q;
				int k = 0;
				for (SymExp c = v; IsCons (c); c = Cdr (c), ++k)
					AppendItem (&qt, MakeReal (NumberValue (Car (c)) + (k < 3 ? d [k] : 0)));
				AppendItem (&tail, Group (code, q));
			} else {
				AppendItem (&tail, Car (g));
			}
		}
		x->Groups = head;
	}
	MarkModified (1);
	return 1;
}

static SymExp Invoke (SymExp x, SymExp name, int method, int argc, SymExp *argv, int lisp)
{
	double p [3][3], r;
	const char *text;
	DrawObject *o = NULL;
	if (!VlaArgument (x)) return NULL;
	if (x->Cell.Object.Kind == VK_OBJECT && (o = ObjectArgument (x)) == NULL) return NULL;
	switch (method) {
	case M_StartUndoMark: case M_EndUndoMark: case M_Regen:
		if (!IsVla (x, VK_DOCUMENT, 0)) break;
		return NULL;
	case M_Update:
		return NULL;
	case M_Delete:
		if (o == NULL) break;
		if (o->Kind == OBJ_ENTITY && o->Block == 0) {
			SymExp e = NameOf (o);
			Fn_Entdel (1, &e);
			return NULL;
		}
		if (o->Kind == OBJ_RECORD && IsType (o, "LAYER")) {
			SymExp n = GroupValue (o->Groups, 2);
			if (IsString (n) && (SameName (StringText (n), "0") || SameName (StringText (n), SysvarText ("CLAYER"))))
				return LispError ("Automation Error. Object is referenced");
			for (int i = 0; i < ObjectCount (); ++i) {
				DrawObject *e = ObjectAt (i);
				SymExp l = GroupValue (e->Groups, 8);
				if ((e->Kind == OBJ_ENTITY || e->Kind == OBJ_SUBENTITY) && !e->Deleted && IsString (l)
					&& SameName (StringText (l), StringText (n)))
					return LispError ("Automation Error. Object is referenced");
			}
			o->Deleted = 1;
			MarkModified (2);
			return NULL;
		}
		return LispError ("Automation Error. This object cannot be deleted here");
	case M_Item: {
		SymExp members;
		if (argc < 1) return LispError ("too few arguments");
		if ((members = CollectionMembers (x)) == NULL && ERROR) return NULL;
		SymExp key = LispOfValue (argv [0]);
		if (IsInt (key)) {
			SymExp m = IntValue (key) >= 0 ? NthCdr (members, IntValue (key)) : NULL;
			if (m == NULL) return LispError ("Automation Error. Invalid index");
			return Car (m);
		}
		if (!ArgString (key, &text)) return NULL;
		DrawObject *d = IsVla (x, VK_COLLECTION, CL_DICTIONARIES) ? NamedObjectDictionary () : o;
		if (d != NULL && d->Kind == OBJ_DICTIONARY) {
			/* A dictionary names its entries: (3 . key) then (350 . object). */
			for (SymExp g = d->Groups; IsCons (g) && IsCons (Cdr (g)); g = Cdr (g)) {
				SymExp k = Car (g), v = Car (Cdr (g));
				DrawObject *e;
				if (IntValue (Car (k)) == 3 && IntValue (Car (v)) == 350 && SameName (StringText (Cdr (k)), text)
					&& (e = ObjectOfName (Cdr (v))) != NULL && !e->Deleted)
					return VlaOfObject (e);
			}
			return LispError ("Automation Error. Key not found");
		}
		for (; IsCons (members); members = Cdr (members)) {
			SymExp n = VlaProperty (Car (members), P_Name, 0);
			if (IsString (n) && SameName (StringText (n), text)) return Car (members);
		}
		return LispError ("Automation Error. Key not found");
	}
	case M_Add: {
		const char *table = TypeIs (x, LT_VLAOBJECT) && x->Cell.Object.Kind == VK_COLLECTION
			? CollectionTable (x->Cell.Object.Id) : NULL;
		if (table == NULL) break;
		if (strcmp (table, "BLOCK") == 0) return LispError ("vla-add: not available on this host for blocks");
		if (argc < 1) return LispError ("too few arguments");
		if (!ArgString (argv [0], &text)) return NULL;
		DrawObject *old = FindRecord (table, text);
		if (old != NULL) return VlaOfObject (old);
		if (!ValidSymbolName (text, 0)) return LispError ("Automation Error. Invalid name: %s", text);
		DrawObject *made = AddRecord (table, Cons (Group (2, MakeString (text)), NULL));
		if (made == NULL) return LispError ("Automation Error. Invalid input");
		return VlaOfObject (made);
	}
	case M_AddLine:
		if (!PointArgs (argc, argv, 0, 2, p)) return NULL;
		return AddEntity (x, Typed ("LINE", Cons (Group (10, Point3 (p [0])), Cons (Group (11, Point3 (p [1])), NULL))));
	case M_AddCircle:
		if (!PointArgs (argc, argv, 0, 1, p)) return NULL;
		if (argc < 2) return LispError ("too few arguments");
		if (!RealArgument (argv [1], &r)) return NULL;
		return AddEntity (x, Typed ("CIRCLE", Cons (Group (10, Point3 (p [0])), Cons (Group (40, MakeReal (r)), NULL))));
	case M_AddArc: {
		double a, b;
		if (!PointArgs (argc, argv, 0, 1, p)) return NULL;
		if (argc < 4) return LispError ("too few arguments");
		if (!RealArgument (argv [1], &r) || !RealArgument (argv [2], &a) || !RealArgument (argv [3], &b)) return NULL;
		return AddEntity (x, Typed ("ARC", Cons (Group (10, Point3 (p [0])), Cons (Group (40, MakeReal (r)),
			Cons (Group (50, MakeReal (Degrees (a))), Cons (Group (51, MakeReal (Degrees (b))), NULL))))));
	}
	case M_AddPoint:
		if (!PointArgs (argc, argv, 0, 1, p)) return NULL;
		return AddEntity (x, Typed ("POINT", Cons (Group (10, Point3 (p [0])), NULL)));
	case M_AddText:
		if (argc < 3) return LispError ("too few arguments");
		if (!ArgString (LispOfValue (argv [0]), &text) || !PointArgs (argc, argv, 1, 1, p)
			|| !RealArgument (argv [2], &r))
			return NULL;
		return AddEntity (x, Typed ("TEXT", Cons (Group (10, Point3 (p [0])), Cons (Group (40, MakeReal (r)),
			Cons (Group (1, MakeString (text)), NULL)))));
	case M_AddMText:
		if (argc < 3) return LispError ("too few arguments");
		if (!PointArgs (argc, argv, 0, 1, p) || !RealArgument (argv [1], &r)
			|| !ArgString (LispOfValue (argv [2]), &text))
			return NULL;
		return AddEntity (x, Typed ("MTEXT", Cons (Group (10, Point3 (p [0])), Cons (Group (41, MakeReal (r)),
			Cons (Group (1, MakeString (text)), NULL)))));
	case M_AddLightWeightPolyline: {
		if (argc < 1) return LispError ("too few arguments");
		SymExp flat = LispOfValue (argv [0]), head = NULL, *tail = &head;
		int n = ListLength (flat);
		if (n < 4 || n % 2 != 0) return LispError ("Automation Error. Invalid number of coordinates");
		AppendItem (&tail, Group (90, MakeNumber (n / 2)));
		AppendItem (&tail, Group (70, MakeNumber (0)));
		for (SymExp q = flat; IsCons (q); q = Cdr (Cdr (q))) {
			if (!IsNumber (Car (q)) || !IsNumber (Car (Cdr (q)))) return BadArgument ("numberp", Car (q));
			AppendItem (&tail, Group (10, Cons (MakeReal (NumberValue (Car (q))), Cons (MakeReal (NumberValue (Car (Cdr (q)))), NULL))));
		}
		return AddEntity (x, Typed ("LWPOLYLINE", head));
	}
	case M_Copy: {
		if (o == NULL || o->Kind != OBJ_ENTITY) break;
		if (IsType (o, "POLYLINE") || GroupInt (o->Groups, 66, 0) == 1)
			return LispError ("vla-copy: not available on this host for objects with subentities");
		SymExp head = NULL, *tail = &head;
		for (SymExp g = o->Groups; IsCons (g); g = Cdr (g)) AppendItem (&tail, Car (g));
		DrawObject *c = Made (head);
		if (c == NULL) return NULL;
		c->Xdata = o->Xdata;
		return VlaOfObject (c);
	}
	case M_Move:
		if (o == NULL || o->Kind != OBJ_ENTITY) break;
		if (!PointArgs (argc, argv, 0, 2, p)) return NULL;
		MoveObject (o, p [0], p [1]);
		return NULL;
	case M_GetAttributes: case M_GetConstantAttributes:
		if (o == NULL || !IsType (o, "INSERT")) break;
		if (method == M_GetConstantAttributes) return lisp ? NULL : MakeVariant (VT_ARRAY | VT_OBJECT, NULL);
		return Attributes (o, lisp);
	case M_GetDynamicBlockProperties:
		/* The drawing holds no dynamic blocks: no properties. */
		if (o == NULL || !IsType (o, "INSERT")) break;
		return lisp ? NULL : MakeVariant (VT_ARRAY | VT_VARIANT, NULL);
	}
	const char *shown = method > 0 ? MethodNames [method]
		: IsString (name) ? StringText (name) : IsSymbol (name) ? AtomList [SymbolAtom (name)].Name : "";
	return LispError ("ActiveX Server returned the error: unknown name: %s", shown);
}

#define PROPERTY(n)
#define METHOD(n) \
	SymExp Fn_Vla_##n (int argc, SymExp *argv) \
	{ \
		if (!ArgCount (argc, 1, -1)) return NULL; \
		return Invoke (argv [0], MakeString (#n), M_##n, argc - 1, argv + 1, 0); \
	}
#include "properties.def"
#undef PROPERTY
#undef METHOD

static SymExp InvokeNamed (int argc, SymExp *argv, int lisp)
{
	int method;
	if (!ArgCount (argc, 2, -1) || !VlaArgument (argv [0])) return NULL;
	if ((method = VlaNameIndex (MethodNames, M_COUNT, argv [1])) < 0) return BadArgument ("symbolp", argv [1]);
	return Invoke (argv [0], argv [1], method, argc - 2, argv + 2, lisp);
}

/* (vlax-invoke-method object method args...) */
SymExp Fn_Vlax_invoke_method (int argc, SymExp *argv) { return InvokeNamed (argc, argv, 0); }
/* (vlax-invoke object method args...): lists in and out instead of variants. */
SymExp Fn_Vlax_invoke (int argc, SymExp *argv) { return InvokeNamed (argc, argv, 1); }

/* (vlax-method-applicable-p object method) */
SymExp Fn_Vlax_method_applicable_p (int argc, SymExp *argv)
{
	int method;
	if (!ArgCount (argc, 2, 2) || !VlaArgument (argv [0])) return NULL;
	if ((method = VlaNameIndex (MethodNames, M_COUNT, argv [1])) < 0) return BadArgument ("symbolp", argv [1]);
	SymExp x = argv [0];
	DrawObject *o = VlaDrawObject (x);
	int entity = o != NULL && o->Kind == OBJ_ENTITY;
	int space = IsVla (x, VK_COLLECTION, CL_MODELSPACE) || IsVla (x, VK_COLLECTION, CL_PAPERSPACE);
	int collection = TypeIs (x, LT_VLAOBJECT) && x->Cell.Object.Kind == VK_COLLECTION;
	switch (method) {
	case M_Delete: return MakeBoolean (entity || (o != NULL && IsType (o, "LAYER")));
	case M_Copy: case M_Move: case M_Update: return MakeBoolean (entity);
	case M_Item: return MakeBoolean (collection || (o != NULL && (IsType (o, "BLOCK") || o->Kind == OBJ_DICTIONARY)));
	case M_Add: return MakeBoolean (collection && !space && x->Cell.Object.Id != CL_DOCUMENTS);
	case M_AddLine: case M_AddCircle: case M_AddArc: case M_AddPoint: case M_AddText:
	case M_AddMText: case M_AddLightWeightPolyline:
		return MakeBoolean (space);
	case M_GetAttributes: case M_GetConstantAttributes: case M_GetDynamicBlockProperties:
		return MakeBoolean (o != NULL && IsType (o, "INSERT"));
	case M_StartUndoMark: case M_EndUndoMark: case M_Regen:
		return MakeBoolean (IsVla (x, VK_DOCUMENT, 0));
	}
	return NULL;
}

/* (vlax-dump-object object [methods]) */
SymExp Fn_Vlax_dump_object (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 2) || !VlaArgument (argv [0])) return NULL;
	fprintf (LispOutput, "; %s: \n; Property values:\n", VlaInterface (argv [0]));
	for (int p = 1; p < P_COUNT && !ERROR; ++p) {
		SymExp v = VlaProperty (argv [0], p, 0);
		if (v == VLA_MISSING || ERROR) continue;
		fprintf (LispOutput, ";   %s = %s\n", VlaPropertyNames [p], PrintString (v, 1));
	}
	if (argc == 2 && argv [1] != NULL && !ERROR) {
		fprintf (LispOutput, "; Methods supported:\n");
		for (int m = 1; m < M_COUNT; ++m) {
			SymExp call [2] = { argv [0], MakeString (MethodNames [m]) };
			if (Fn_Vlax_method_applicable_p (2, call) != NULL) fprintf (LispOutput, ";   %s\n", MethodNames [m]);
		}
	}
	return ERROR ? NULL : TrueExprPtr;
}


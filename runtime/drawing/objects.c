/* objects.c -- the object layer on the in-memory drawing: the application,
   its one document, the collections (model space, paper space, blocks and
   the symbol tables), and every drawing object as a VLA-object whose
   properties are its groups. Reading a property reads the groups (angles
   in radians, points as variants); writing one goes through entmod, so the
   checks of entmod hold. vlax-for walks the collections; the methods are
   in methods.c. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "objects.h"

/* ---- Values ------------------------------------------------------------ */

SymExp VlaValue (int kind, long id)
{
	/* The value carries just a kind and an id and no pointer to the object, so whoever uses it
	   looks the object up again. */
	return MakeObjectValue (LT_VLAOBJECT, kind, id, NULL);
}

/* Stores the object's Id, the counterpart of the lookup in VlaDrawObject. Application, document
   and collection values put a fixed number or a CL_ constant in the same id field, so the id means
   something only together with its kind. */
SymExp VlaOfObject (const DrawObject *object)
{
	return VlaValue (VK_OBJECT, object->Id);
}

/* Tests the type alone and reports the error itself, so a caller that gets 0 returns at once
   without a second message. The kind is still open: the value may be the application, the
   document, a collection or a drawing object. */
int VlaArgument (SymExp x)
{
	if (TypeIs (x, LT_VLAOBJECT)) return 1;
	BadArgument ("VLA-OBJECT", x);
	return 0;
}

/* Gives NULL without an error for anything that is not a VLA-object of kind VK_OBJECT, which lets
   callers use it as a test. The id is wrapped in an entity name because ObjectOfName does the
   lookup. Deleted is not checked here; ObjectArgument does that. */
DrawObject *VlaDrawObject (SymExp x)
{
	if (!TypeIs (x, LT_VLAOBJECT) || x->Cell.Object.Kind != VK_OBJECT) return NULL;
	return ObjectOfName (MakeHandle (LT_ENAME, x->Cell.Object.Id));
}

/* The strict form of VlaDrawObject: it takes an entity name as well as a VLA-object, and each NULL
   it returns comes with a reported error. Code that is to read or write groups goes through here,
   so that erased objects are refused. */
DrawObject *ObjectArgument (SymExp x)
{
	DrawObject *o;
	EnsureDrawing ();
	if (TypeIs (x, LT_ENAME)) o = ObjectOfName (x);
	else if (!VlaArgument (x)) return NULL;
	else o = VlaDrawObject (x);
	/* Reached by values such as a collection or the document, which pass VlaArgument but have no
	   drawing object behind them. */
	if (o == NULL) { LispError ("Automation Error. Not a drawing object"); return NULL; }
	if (o->Deleted) { LispError ("Automation Error. Object was erased"); return NULL; }
	return o;
}

/* ---- Kinds of objects ------------------------------------------------- */

typedef struct ObjectClass { const char *Type, *ObjectName, *Interface; } ObjectClass;

/* Searched by Type, which is the entity type for entities and the table name for symbol table
   records, so a layer record is found under "LAYER". A type without a row still works through the
   fallback in ClassOf. */
static const ObjectClass Classes [] = {
	{ "LINE", "AcDbLine", "IAcadLine" }, { "CIRCLE", "AcDbCircle", "IAcadCircle" },
	{ "ARC", "AcDbArc", "IAcadArc" }, { "TEXT", "AcDbText", "IAcadText" },
	{ "MTEXT", "AcDbMText", "IAcadMText" }, { "INSERT", "AcDbBlockReference", "IAcadBlockReference" },
	{ "POINT", "AcDbPoint", "IAcadPoint" }, { "LWPOLYLINE", "AcDbPolyline", "IAcadLWPolyline" },
	{ "POLYLINE", "AcDb2dPolyline", "IAcadPolyline" }, { "VERTEX", "AcDb2dVertex", "IAcad2DVertex" },
	{ "ATTRIB", "AcDbAttribute", "IAcadAttributeReference" },
	{ "ATTDEF", "AcDbAttributeDefinition", "IAcadAttribute" }, { "SOLID", "AcDbSolid", "IAcadSolid" },
	{ "3DFACE", "AcDbFace", "IAcad3DFace" }, { "ELLIPSE", "AcDbEllipse", "IAcadEllipse" },
	{ "SPLINE", "AcDbSpline", "IAcadSpline" }, { "HATCH", "AcDbHatch", "IAcadHatch" },
	{ "DIMENSION", "AcDbRotatedDimension", "IAcadDimRotated" }, { "TRACE", "AcDbTrace", "IAcadTrace" },
	{ "SHAPE", "AcDbShape", "IAcadShape" }, { "VIEWPORT", "AcDbViewport", "IAcadPViewport" },
	{ "SEQEND", "AcDbSequenceEnd", "IAcadObject" },
	{ "LAYER", "AcDbLayerTableRecord", "IAcadLayer" },
	{ "LTYPE", "AcDbLinetypeTableRecord", "IAcadLineType" },
	{ "STYLE", "AcDbTextStyleTableRecord", "IAcadTextStyle" },
	{ "DIMSTYLE", "AcDbDimStyleTableRecord", "IAcadDimStyle" },
	{ "BLOCK", "AcDbBlockTableRecord", "IAcadBlock" },
	{ "APPID", "AcDbRegAppTableRecord", "IAcadRegisteredApplication" },
	{ "UCS", "AcDbUCSTableRecord", "IAcadUCS" }, { "VIEW", "AcDbViewTableRecord", "IAcadView" },
	{ "VPORT", "AcDbViewportTableRecord", "IAcadViewport" },
	{ "DICTIONARY", "AcDbDictionary", "IAcadDictionary" },
};

/* A table record is known by the table it belongs to, everything else by what TypeOf reports.
   IsType and ClassOf both rest on this, so "LAYER" or "BLOCK" can be tested like "LINE". */
static const char *TypeName (const DrawObject *o)
{
	return o->Kind == OBJ_RECORD ? o->Table : TypeOf (o);
}

static const ObjectClass *ClassOf (const DrawObject *o)
{
	/* One shared entry answers for every type that has no row in Classes. The next such call
	   overwrites it, so the result has to be used at once and not kept. */
	static ObjectClass other;
	const char *type = TypeName (o);
	for (size_t i = 0; i < sizeof Classes / sizeof Classes [0]; ++i)
		if (SameName (Classes [i].Type, type)) return &Classes [i];
	other.Type = type;
	/* Entities and subentities fall back to the general entity names, other kinds to the general
	   object names. */
	other.ObjectName = o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY ? "AcDbEntity" : "AcDbObject";
	other.Interface = o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY ? "IAcadEntity" : "IAcadObject";
	return &other;
}

/* For records this compares the table name, so a caller that must have the table record of a block
   and not some other object also checks Kind, as Members does. */
int IsType (const DrawObject *o, const char *type) { return SameName (TypeName (o), type); }

/* Indexed directly by the CL_ constant in VlaInterface. A new collection needs its entry here, or
   the lookup yields NULL or runs past the end. */
static const char *const CollectionInterfaces [] = {
	[CL_MODELSPACE] = "IAcadModelSpace", [CL_PAPERSPACE] = "IAcadPaperSpace",
	[CL_BLOCKS] = "IAcadBlocks", [CL_LAYERS] = "IAcadLayers", [CL_LINETYPES] = "IAcadLineTypes",
	[CL_TEXTSTYLES] = "IAcadTextStyles", [CL_DIMSTYLES] = "IAcadDimStyles",
	[CL_DICTIONARIES] = "IAcadDictionaries", [CL_DOCUMENTS] = "IAcadDocuments",
};

/* The symbol table behind a collection, NULL for the others. */
const char *CollectionTable (long c)
{
	switch (c) {
	case CL_BLOCKS: return "BLOCK";
	case CL_LAYERS: return "LAYER";
	case CL_LINETYPES: return "LTYPE";
	case CL_TEXTSTYLES: return "STYLE";
	case CL_DIMSTYLES: return "DIMSTYLE";
	default: return NULL;
	}
}

/* The caller must already know that x is a VLA-object, since the kind is read without a test. A
   drawing object that can no longer be found is still given a general interface name. */
const char *VlaInterface (SymExp x)
{
	DrawObject *o;
	switch (x->Cell.Object.Kind) {
	case VK_APPLICATION: return "IAcadApplication";
	case VK_DOCUMENT: return "IAcadDocument";
	case VK_COLLECTION: return CollectionInterfaces [x->Cell.Object.Id];
	default:
		o = VlaDrawObject (x);
		return o == NULL ? "IAcadObject" : ClassOf (o)->Interface;
	}
}

/* ---- Collections ------------------------------------------------------ */

int IsVla (SymExp x, int kind, long id)
{
	return TypeIs (x, LT_VLAOBJECT) && x->Cell.Object.Kind == kind && x->Cell.Object.Id == id;
}

/* A main entity of model space (paper space: group 67 is 1). */
static int InSpace (const DrawObject *o, int paper)
{
	/* The comparison with 1 yields 0 or 1, so paper must be exactly 0 or 1 too. An entity without
	   group 67 reads as 0 and belongs to model space. */
	return IsLiveEntity (o) && (GroupInt (o->Groups, 67, 0) == 1) == paper;
}

/* tail points at the link where the next cell goes, at first the head variable itself. Each call
   fills that link and moves tail to the Cdr of the new cell, so a list is built in order without
   walking it or reversing it afterwards. */
SymExp AppendItem (SymExp **tail, SymExp x)
{
	**tail = Cons (x, NULL);
	*tail = &Cdr (**tail);
	return x;
}

/* The members of a collection or of a block as a list of VLA-objects; -1
   in *ok when x holds no members. */
static SymExp Members (SymExp x, int *ok)
{
	SymExp head = NULL, *tail = &head;
	DrawObject *block = VlaDrawObject (x);
	*ok = 1;
	EnsureDrawing ();
	/* The Kind test keeps this branch to the table record of a block. */
	if (block != NULL && IsType (block, "BLOCK") && block->Kind == OBJ_RECORD) {
		/* Entities store the index of their block record plus one: the contents of the record at
		   index 4 are the entities whose Block is 5. */
		int index = ObjectIndex (block) + 1;
		for (int i = 0; i < ObjectCount (); ++i) {
			DrawObject *o = ObjectAt (i);
			if (o->Kind == OBJ_ENTITY && !o->Deleted && o->Block == index) AppendItem (&tail, VlaOfObject (o));
		}
		return head;
	}
	if (block != NULL && block->Kind == OBJ_DICTIONARY) {
		/* The entries of a dictionary are its 350 groups, each holding the name of an object.
		   Entries whose object is gone or deleted are left out. */
		for (SymExp g = block->Groups; IsCons (g); g = Cdr (g))
			if (IntValue (Car (Car (g))) == 350) {
				DrawObject *o = ObjectOfName (Cdr (Car (g)));
				if (o != NULL && !o->Deleted) AppendItem (&tail, VlaOfObject (o));
			}
		return head;
	}
	/* Here *ok becomes 0, the sign for CollectionMembers to report an error. An empty collection
	   also returns NULL but leaves *ok at 1, so the list alone does not tell the two apart. */
	if (!TypeIs (x, LT_VLAOBJECT) || x->Cell.Object.Kind != VK_COLLECTION) { *ok = 0; return NULL; }
	long c = x->Cell.Object.Id;
	const char *table = CollectionTable (c);
	if (c == CL_DOCUMENTS) return Cons (VlaValue (VK_DOCUMENT, 0), NULL);
	/* The dictionaries are the entries of the named object dictionary, so the call recurses once
	   and ends in the dictionary branch above. */
	if (c == CL_DICTIONARIES) return Members (VlaOfObject (NamedObjectDictionary ()), ok);
	/* The two spaces have no record in the BLOCK table walked below, so they are put in front as
	   collection values. Counting the blocks therefore includes them: three block records give a
	   Count of 5. */
	if (c == CL_BLOCKS) {
		AppendItem (&tail, VlaValue (VK_COLLECTION, CL_MODELSPACE));
		AppendItem (&tail, VlaValue (VK_COLLECTION, CL_PAPERSPACE));
	}
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		/* With a table the records of that table are taken; without one the collection is a space,
		   and its entities are chosen by InSpace. */
		if (table != NULL ? o->Kind == OBJ_RECORD && !o->Deleted && strcmp (o->Table, table) == 0
			: InSpace (o, c == CL_PAPERSPACE))
			AppendItem (&tail, VlaOfObject (o));
	}
	return head;
}

/* Turns the *ok flag of Members into a Lisp error. After a NULL result the caller looks at ERROR,
   because an empty collection gives NULL as well. */
SymExp CollectionMembers (SymExp x)
{
	int ok;
	SymExp m = Members (x, &ok);
	if (!ok) return LispError ("Automation Error. Not a collection: %s", PrintString (x, 1));
	return m;
}

/* (vlax-for symbol collection [form...]): the forms for each member, the
   symbol bound to it; the value of the last form. The members are taken
   when the loop starts, so a body that deletes or adds objects walks the
   collection as it was. */
SymExp Fn_Vlax_for (int argc, SymExp *argv)
{
	SymExp value = NULL, members;
	if (!ArgCount (argc, 2, -1) || !ArgSymbol (argv [0])) return NULL;
	/* Evaluated before the symbol is bound, so an expression that uses the same symbol still sees
	   its outer value. */
	SymExp collection = Eval (argv [1]);
	if (ERROR || !VlaArgument (collection)) return NULL;
	members = CollectionMembers (collection);
	if (ERROR) return NULL;
	int atom = SymbolAtom (argv [0]);
	/* From here on there is no early return: every path has to reach PopLocal, or the symbol would
	   keep the loop's value after vlax-for. An error in the body therefore just ends the loops. */
	PushLocal (atom, NULL);
	for (; IsCons (members) && !ERROR; members = Cdr (members)) {
		/* The one binding made by PushLocal is reused, its value replaced for each member. */
		AtomList [atom].Value = Car (members);
		for (int i = 2; i < argc && !ERROR; ++i) value = Eval (argv [i]);
	}
	PopLocal (atom);
	return ERROR ? NULL : value;
}

/* ---- Reading the groups ----------------------------------------------- */

struct LispCell VlaMissingCell;

/* Slot 0 is an empty placeholder, so that 0 can mean an unknown name. The rest is generated from
   properties.def and must stay in step with the P_ constants, because a P_ value is used as an
   index into this table. */
const char *const VlaPropertyNames [] = {
	"",
#define PROPERTY(n) #n,
#define METHOD(n)
#include "properties.def"
#undef PROPERTY
#undef METHOD
};

/* Three results: an index from 1 up for a known name, 0 for a name not in the table, and -1 when x
   is neither string nor symbol. The search starts at 1 to pass over the placeholder in slot 0. */
int VlaNameIndex (const char *const *names, int count, SymExp x)
{
	const char *name = IsString (x) ? StringText (x) : IsSymbol (x) ? AtomList [SymbolAtom (x)].Name : NULL;
	if (name == NULL) return -1;
	for (int i = 1; i < count; ++i)
		if (SameName (names [i], name)) return i;
	return 0;
}

static double Degrees (double radians) { return radians * 180.0 / M_PI; }
static double Radians (double degrees) { return degrees * M_PI / 180.0; }

/* Clears all three coordinates first, so a two-dimensional group gets a z of 0: (3.0 4.0) becomes
   3, 4, 0 and returns 1. With the group absent p is the origin and the result is 0. */
static int GroupPoint (const DrawObject *o, int code, double p [3])
{
	SymExp v = GroupValue (o->Groups, code);
	int n = 0;
	p [0] = p [1] = p [2] = 0.0;
	for (; IsCons (v) && n < 3; v = Cdr (v), ++n) p [n] = NumberValue (Car (v));
	return n >= 2;
}

/* An absent group and one that holds no number both give the fallback. */
static double GroupReal (const DrawObject *o, int code, double otherwise)
{
	SymExp v = GroupValue (o->Groups, code);
	return IsNumber (v) ? NumberValue (v) : otherwise;
}

/* A point in the form asked for: a variant for the vla- functions and
   vlax-get-property, a list for vlax-get. */
static SymExp PointResult (const double p [3], int lisp)
{
	return lisp ? Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)))
		: PointVariant (p);
}

/* Any nonzero truth counts, so callers pass a masked flag such as 70 & 4 as it is. */
static SymExp BooleanResult (int truth, int lisp)
{
	return lisp ? MakeNumber (truth ? -1 : 0) : truth ? VlaxTrue () : VlaxFalse ();
}

/* The ends of an arc from its groups. */
static void ArcEnd (const DrawObject *o, int code, double p [3])
{
	/* code picks the end: 50 for the start angle, 51 for the end angle. With centre (1, 2), radius
	   5 and group 50 at 90 degrees, the start point comes out at (1, 7), within rounding. */
	double c [3], r = GroupReal (o, 40, 0), a = Radians (GroupReal (o, code, 0));
	GroupPoint (o, 10, c);
	p [0] = c [0] + r * cos (a);
	p [1] = c [1] + r * sin (a);
	p [2] = c [2];
}

static double ArcSweep (const DrawObject *o)
{
	/* Arcs run counterclockwise, so an end angle below the start angle means that the arc crosses
	   zero. From 270 to 45 degrees the difference is -225, and adding a full turn gives 135
	   degrees, about 2.356 radians. */
	double a = Radians (GroupReal (o, 51, 0) - GroupReal (o, 50, 0));
	while (a < 0) a += 2 * M_PI;
	while (a > 2 * M_PI) a -= 2 * M_PI;
	return a;
}

/* The angle groups: degrees in the groups, radians as a property. */
static int AngleCode (const DrawObject *o, int prop)
{
	/* MTEXT is missing here on purpose: its rotation group is taken as radians, so PlainGroup
	   handles it. Callers ask PlainGroup first and come here when it returns 0. */
	if (prop == P_Rotation && (IsType (o, "TEXT") || IsType (o, "INSERT") || IsType (o, "ATTRIB")
		|| IsType (o, "ATTDEF") || IsType (o, "SHAPE")))
		return 50;
	if (prop == P_StartAngle && IsType (o, "ARC")) return 50;
	if (prop == P_EndAngle && IsType (o, "ARC")) return 51;
	if (prop == P_ObliqueAngle && (IsType (o, "TEXT") || IsType (o, "ATTRIB") || IsType (o, "ATTDEF"))) return 51;
	return 0;
}

/* The group a plain property reads and writes for the object, and what
   kind of value it holds; 0 when none. */
static int PlainGroup (const DrawObject *o, int prop, int *type)
{
	/* The type is stored before the object is checked, so *type means something only when the
	   returned code is not 0. One code can serve several properties: 41 is the width of an MTEXT,
	   the scale factor of a TEXT and the X scale of an INSERT. */
	int entity = o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY;
	int text = IsType (o, "TEXT") || IsType (o, "MTEXT") || IsType (o, "ATTRIB") || IsType (o, "ATTDEF");
	*type = G_REAL;
	switch (prop) {
	case P_Layer: *type = G_STRING; return entity ? 8 : 0;
	case P_Linetype: *type = G_STRING; return entity || IsType (o, "LAYER") ? 6 : 0;
	/* Entities only. In a layer record the sign of group 62 also tells whether the layer is on, so
	   its colour is read and written by separate code. */
	case P_Color: *type = G_INT; return entity ? 62 : 0;
	case P_Lineweight: *type = G_INT; return entity || IsType (o, "LAYER") ? 370 : 0;
	case P_LinetypeScale: return entity ? 48 : 0;
	case P_Thickness: return entity && !text ? 39 : 0;
	/* Only a line stores its ends. For an arc this returns 0, and ObjectProperty computes them
	   from centre, radius and angles. */
	case P_StartPoint: *type = G_POINT; return IsType (o, "LINE") ? 10 : 0;
	case P_EndPoint: *type = G_POINT; return IsType (o, "LINE") ? 11 : 0;
	case P_Center: *type = G_POINT; return IsType (o, "CIRCLE") || IsType (o, "ARC") ? 10 : 0;
	case P_Radius: return IsType (o, "CIRCLE") || IsType (o, "ARC") ? 40 : 0;
	case P_InsertionPoint: *type = G_POINT;
		return text || IsType (o, "INSERT") ? 10 : 0;
	case P_TextAlignmentPoint: *type = G_POINT; return IsType (o, "TEXT") || IsType (o, "ATTRIB") ? 11 : 0;
	case P_Normal: *type = G_POINT; return entity ? 210 : 0;
	case P_TextString: *type = G_STRING; return text ? 1 : 0;
	case P_TagString: *type = G_STRING; return IsType (o, "ATTRIB") || IsType (o, "ATTDEF") ? 2 : 0;
	case P_Height: return text ? 40 : 0;
	case P_Width: return IsType (o, "MTEXT") ? 41 : 0;
	case P_ScaleFactor: return IsType (o, "TEXT") || IsType (o, "ATTRIB") || IsType (o, "ATTDEF") ? 41 : 0;
	case P_StyleName: *type = G_STRING; return text ? 7 : 0;
	case P_AttachmentPoint: *type = G_INT; return IsType (o, "MTEXT") ? 71 : 0;
	case P_Rotation: return IsType (o, "MTEXT") ? 50 : 0;	/* radians already */
	case P_XScaleFactor: return IsType (o, "INSERT") ? 41 : 0;
	case P_YScaleFactor: return IsType (o, "INSERT") ? 42 : 0;
	case P_ZScaleFactor: return IsType (o, "INSERT") ? 43 : 0;
	/* A heavy POLYLINE gets 0 here; its elevation is the z of group 10 and is worked out in
	   ObjectProperty. */
	case P_Elevation: return IsType (o, "LWPOLYLINE") ? 38 : 0;
	case P_ConstantWidth: return IsType (o, "LWPOLYLINE") ? 43 : 0;
	case P_Description: *type = G_STRING; return IsType (o, "LTYPE") || IsType (o, "BLOCK") ? (IsType (o, "LTYPE") ? 3 : 4) : 0;
	case P_Origin: *type = G_POINT; return IsType (o, "BLOCK") ? 10 : 0;
	case P_Name: *type = G_STRING;
		return o->Kind == OBJ_RECORD || IsType (o, "INSERT") ? 2 : 0;
	case P_EffectiveName: *type = G_STRING; return IsType (o, "INSERT") ? 2 : 0;
	}
	return 0;
}

/* Defaults of groups an entity may leave out. */
static SymExp GroupOrDefault (const DrawObject *o, int code)
{
	SymExp v = GroupValue (o->Groups, code);
	if (v != NULL) return v;
	switch (code) {
	case 8: return MakeString ("0");
	case 48: case 41: case 42: case 43:
		return MakeReal (1.0);
	case 370: return MakeNumber (-1);
	case 40: case 50: case 51: case 38: return MakeReal (0.0);
	case 7: return MakeString ("STANDARD");
	case 1: case 3: case 4: return MakeString ("");
	case 71: return MakeNumber (1);
	case 10: case 11: return Cons (MakeReal (0), Cons (MakeReal (0), Cons (MakeReal (0), NULL)));
	}
	return NULL;
}

/* The vertices as a flat list or safearray of doubles: two per vertex for
   a lightweight polyline, three for a polyline, three for a point. */
static SymExp Coordinates (const DrawObject *o, int lisp)
{
	double (*points) [3], one [1][3], *bulges, *flat;
	/* per is the number of doubles given out for each vertex. Four vertices of a lightweight
	   polyline make 8 numbers, of a heavy one 12. */
	int closed, n, per = IsType (o, "LWPOLYLINE") ? 2 : 3, k = 0;
	if (IsType (o, "POINT")) {
		GroupPoint (o, 10, one [0]);
		points = one;
		n = 1;
	} else {
		n = PolylineVertices (o, &points, &bulges, &closed);
	}
	/* Room for three doubles per vertex whatever per is; the extra one keeps the size above zero
	   when there are no vertices. */
	flat = LispAllocAtomic ((size_t) (3 * n + 1) * sizeof (double));
	for (int i = 0; i < n; ++i)
		for (int d = 0; d < per; ++d) flat [k++] = points [i][d];
	if (lisp) {
		SymExp head = NULL, *tail = &head;
		for (int i = 0; i < k; ++i) AppendItem (&tail, MakeReal (flat [i]));
		return head;
	}
	return MakeVariant (VT_ARRAY | VT_DOUBLE, DoublesArray (flat, k));
}

/* The current layer is kept as a name in CLAYER, so the record is looked up anew each time. The
   caller turns a NULL into nil. */
static DrawObject *ClayerRecord (void)
{
	return FindRecord ("LAYER", SysvarText ("CLAYER"));
}

/* A property of a drawing object; VLA_MISSING when it has none. */
static SymExp ObjectProperty (DrawObject *o, int prop, int lisp)
{
	/* The order is plain group, then angle group, then computed properties. A break in the switch
	   below means that the property does not fit this type and leads to VLA_MISSING, which is kept
	   apart from NULL because nil can be a real value. */
	int type, code = PlainGroup (o, prop, &type);
	double p [3];
	if (code != 0) {
		SymExp v = GroupOrDefault (o, code);
		/* Points are read again through GroupPoint, so that a missing z is filled in and the
		   result takes the form the caller asked for. */
		if (type == G_POINT) {
			GroupPoint (o, code, p);
			return PointResult (p, lisp);
		}
		return v;
	}
	if ((code = AngleCode (o, prop)) != 0) return MakeReal (Radians (GroupReal (o, code, 0)));
	switch (prop) {
	case P_Application: return VlaValue (VK_APPLICATION, 0);
	case P_Document: return VlaValue (VK_DOCUMENT, 0);
	case P_ObjectName: case P_EntityName: return MakeString (ClassOf (o)->ObjectName);
	case P_Handle: return MakeString (o->Handle);
	case P_Visible:
		if (o->Kind != OBJ_ENTITY && o->Kind != OBJ_SUBENTITY) break;
		/* Group 60 marks an invisible entity, so the property is its opposite, and an entity
		   without the group is visible. */
		return BooleanResult (GroupInt (o->Groups, 60, 0) == 0, lisp);
	case P_StartPoint: case P_EndPoint:
		if (!IsType (o, "ARC")) break;
		ArcEnd (o, prop == P_StartPoint ? 50 : 51, p);
		return PointResult (p, lisp);
	case P_Diameter:
		if (!IsType (o, "CIRCLE")) break;
		return MakeReal (2 * GroupReal (o, 40, 0));
	case P_Circumference:
		if (!IsType (o, "CIRCLE")) break;
		return MakeReal (2 * M_PI * GroupReal (o, 40, 0));
	case P_TotalAngle:
		if (!IsType (o, "ARC")) break;
		return MakeReal (ArcSweep (o));
	case P_ArcLength:
		if (!IsType (o, "ARC")) break;
		return MakeReal (ArcSweep (o) * GroupReal (o, 40, 0));
	case P_Length:
		if (!IsType (o, "LINE") && !IsType (o, "LWPOLYLINE") && !IsType (o, "POLYLINE")) break;
		return MakeReal (CurveLength (o));
	case P_Angle:
		if (!IsType (o, "LINE")) break;
		{
			double a [3], b [3], t;
			GroupPoint (o, 10, a);
			GroupPoint (o, 11, b);
			/* atan2 gives an angle from -pi to pi, and negative ones are moved up by a full turn.
			   A line from (0, 0) to (0, -5) gives -pi/2 and is returned as 3 pi/2, about 4.712. */
			t = atan2 (b [1] - a [1], b [0] - a [0]);
			return MakeReal (t < 0 ? t + 2 * M_PI : t);
		}
	case P_Area:
		if (!IsType (o, "CIRCLE") && !IsType (o, "ARC") && !IsType (o, "LWPOLYLINE") && !IsType (o, "POLYLINE")) break;
		return MakeReal (CurveArea (o));
	case P_Closed:
		if (!IsType (o, "LWPOLYLINE") && !IsType (o, "POLYLINE")) break;
		return BooleanResult (GroupInt (o->Groups, 70, 0) & 1, lisp);
	case P_Elevation:
		if (!IsType (o, "POLYLINE")) break;
		GroupPoint (o, 10, p);
		return MakeReal (p [2]);
	case P_Coordinates:
		if (!IsType (o, "LWPOLYLINE") && !IsType (o, "POLYLINE") && !IsType (o, "POINT")) break;
		return Coordinates (o, lisp);
	case P_HasAttributes:
		if (!IsType (o, "INSERT")) break;
		return BooleanResult (GroupInt (o->Groups, 66, 0) == 1, lisp);
	case P_IsDynamicBlock:
		if (!IsType (o, "INSERT")) break;
		return BooleanResult (0, lisp);
	case P_LayerOn:
		if (!IsType (o, "LAYER")) break;
		/* A layer that is off has a negative colour number. A group of -3 reads as LayerOn false
		   here and as Color 3 in the next case; without the group the layer counts as on with
		   colour 7. */
		return BooleanResult (GroupInt (o->Groups, 62, 7) >= 0, lisp);
	case P_Color:
		if (!IsType (o, "LAYER")) break;
		return MakeNumber (abs (GroupInt (o->Groups, 62, 7)));
	case P_Freeze:
		if (!IsType (o, "LAYER")) break;
		/* Group 70 holds several flags: bit 1 is frozen, bit 4 is locked. Writing goes through
		   SetBits so that changing one leaves the other alone. */
		return BooleanResult (GroupInt (o->Groups, 70, 0) & 1, lisp);
	case P_Lock:
		if (!IsType (o, "LAYER")) break;
		return BooleanResult (GroupInt (o->Groups, 70, 0) & 4, lisp);
	case P_Plottable:
		if (!IsType (o, "LAYER")) break;
		return BooleanResult (GroupInt (o->Groups, 290, 1) != 0, lisp);
	case P_IsLayout:
		if (!IsType (o, "BLOCK")) break;
		return BooleanResult (0, lisp);
	case P_IsXRef:
		if (!IsType (o, "BLOCK")) break;
		return BooleanResult (GroupInt (o->Groups, 70, 0) & 4, lisp);
	case P_Explodable:
		if (!IsType (o, "BLOCK")) break;
		return BooleanResult (GroupInt (o->Groups, 280, 1) != 0, lisp);
	case P_Count:
		if (!IsType (o, "BLOCK") && o->Kind != OBJ_DICTIONARY) break;
		/* The member list is built just to be counted, so each read of Count on a block walks
		   every object in the drawing. */
		return MakeNumber (ListLength (CollectionMembers (VlaOfObject (o))));
	}
	return VLA_MISSING;
}

/* Meant for the two spaces only; the caller has checked the id, since any other value would get
   the paper space name. */
static SymExp SpaceName (long c)
{
	return MakeString (c == CL_MODELSPACE ? "*Model_Space" : "*Paper_Space");
}

/* A property of the application, the document or a collection. */
static SymExp OwnerProperty (SymExp x, int prop, int lisp)
{
	long id = x->Cell.Object.Id;
	switch (x->Cell.Object.Kind) {
	case VK_APPLICATION:
		switch (prop) {
		case P_Application: return x;
		case P_ActiveDocument: return VlaValue (VK_DOCUMENT, 0);
		case P_Documents: return VlaValue (VK_COLLECTION, CL_DOCUMENTS);
		}
		return VLA_MISSING;
	case VK_DOCUMENT:
		switch (prop) {
		case P_Application: return VlaValue (VK_APPLICATION, 0);
		case P_ModelSpace: return VlaValue (VK_COLLECTION, CL_MODELSPACE);
		case P_PaperSpace: return VlaValue (VK_COLLECTION, CL_PAPERSPACE);
		case P_Blocks: return VlaValue (VK_COLLECTION, CL_BLOCKS);
		case P_Layers: return VlaValue (VK_COLLECTION, CL_LAYERS);
		case P_Linetypes: return VlaValue (VK_COLLECTION, CL_LINETYPES);
		case P_TextStyles: return VlaValue (VK_COLLECTION, CL_TEXTSTYLES);
		case P_DimStyles: return VlaValue (VK_COLLECTION, CL_DIMSTYLES);
		case P_Dictionaries: return VlaValue (VK_COLLECTION, CL_DICTIONARIES);
		case P_ActiveLayer: {
			DrawObject *l = ClayerRecord ();
			/* A current layer that has no record yields nil rather than an error. */
			return l == NULL ? NULL : VlaOfObject (l);
		}
		case P_ActiveSpace: return MakeNumber (1);	/* model space */
		case P_Name: return SysvarGet ("DWGNAME");
		case P_Path: return SysvarGet ("DWGPREFIX");
		case P_FullName: {
			SymExp pre = SysvarGet ("DWGPREFIX"), name = SysvarGet ("DWGNAME");
			TextBuffer b;
			TextInit (&b);
			if (IsString (pre)) TextAddString (&b, StringText (pre));
			if (IsString (name)) TextAddString (&b, StringText (name));
			/* The buffer's text can still be NULL if nothing was added, hence the empty string in
			   its place. */
			return MakeStringN (b.text ? b.text : "", b.length);
		}
		}
		return VLA_MISSING;
	/* What arrives here is a collection, since VlaProperty sends drawing objects elsewhere. The
	   spaces answer some questions of a block, such as Name and IsLayout; the other collections
	   fall through to VLA_MISSING for those. */
	default:
		switch (prop) {
		case P_Application: return VlaValue (VK_APPLICATION, 0);
		case P_Document: return VlaValue (VK_DOCUMENT, 0);
		case P_Count: return MakeNumber (ListLength (CollectionMembers (x)));
		case P_Name:
			if (id == CL_MODELSPACE || id == CL_PAPERSPACE) return SpaceName (id);
			break;
		case P_IsLayout:
			if (id == CL_MODELSPACE || id == CL_PAPERSPACE) return BooleanResult (1, lisp);
			break;
		case P_IsXRef: case P_IsDynamicBlock:
			if (id == CL_MODELSPACE || id == CL_PAPERSPACE) return BooleanResult (0, lisp);
			break;
		case P_ObjectName:
			if (id == CL_MODELSPACE || id == CL_PAPERSPACE) return MakeString ("AcDbBlockTableRecord");
			return MakeString ("AcDbSymbolTable");
		}
		return VLA_MISSING;
	}
}

/* A name the object layer does not give on this host (vla-get-NAME among
   the unavailable functions). */
static int UnavailableProperty (const char *name)
{
	static const char *const names [] = {
#define UNAVAILABLE(c, lisp) lisp,
#include "unavailable.def"
#undef UNAVAILABLE
	};
	/* snprintf cuts off a name that does not fit, so a long string from a Lisp program cannot
	   overrun the buffer. Such a cut name merely has to fail the comparison below. */
	char full [80];
	snprintf (full, sizeof full, "vla-get-%s", name);
	for (size_t i = 0; i < sizeof names / sizeof names [0]; ++i)
		if (SameName (names [i], full)) return 1;
	return 0;
}

/* A known property is shown in the spelling of the table, an unknown one as the program wrote it.
   The message then tells a property this host does not offer from a name that is wrong for the
   object. */
static SymExp NameError (SymExp name, int prop)
{
	const char *text = prop > 0 ? VlaPropertyNames [prop]
		: IsString (name) ? StringText (name) : IsSymbol (name) ? AtomList [SymbolAtom (name)].Name : "";
	if (UnavailableProperty (text)) return LispError ("%s: not available on this host", text);
	return LispError ("ActiveX Server returned the error: unknown name: %s", text);
}

/* The property's value, VLA_MISSING when it does not apply; an error reported
   for a wrong argument. */
SymExp VlaProperty (SymExp x, int prop, int lisp)
{
	/* An unknown name comes in as prop 0. No P_ constant has that value, so it passes through the
	   switches below and ends as VLA_MISSING. */
	if (!VlaArgument (x)) return NULL;
	if (x->Cell.Object.Kind != VK_OBJECT) return OwnerProperty (x, prop, lisp);
	DrawObject *o = ObjectArgument (x);
	return o == NULL ? NULL : ObjectProperty (o, prop, lisp);
}

static SymExp GetProperty (SymExp x, SymExp name, int prop, int lisp)
{
	/* When an error was already reported v is NULL and not VLA_MISSING, so no second message is
	   added. */
	SymExp v = VlaProperty (x, prop, lisp);
	if (v == VLA_MISSING) return NameError (name, prop);
	return v;
}

/* ---- Writing ---------------------------------------------------------- */

/* Gives the object the groups as entmod would, each (code . value). */
static int Modify (DrawObject *o, SymExp groups)
{
	/* The list starts with the entity name in group -1, which tells entmod what to change. Setting
	   a radius of 2.5 passes ((-1 . name) (40 . 2.5)). */
	SymExp list = Cons (Cons (MakeNumber (-1), NameOf (o)), groups);
	if (Fn_Entmod (1, &list) != NULL) return 1;
	/* entmod can refuse by returning nil without an error. One is raised here, so a 0 from Modify
	   always goes with ERROR set. */
	if (!ERROR) LispError ("Automation Error. Invalid input");
	return 0;
}

/* With a list as value the cell becomes the usual point group: code 10 and (1.0 2.0 0.0) give (10
   1.0 2.0 0.0). */
static SymExp Group (int code, SymExp value) { return Cons (MakeNumber (code), value); }

static SymExp Point3 (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

/* Unwraps a variant first and accepts integers as well as reals. *r is left untouched when the
   argument is refused. */
int RealArgument (SymExp v, double *r)
{
	v = LispOfValue (v);
	if (IsNumber (v)) { *r = NumberValue (v); return 1; }
	BadArgument ("numberp", v);
	return 0;
}

/* Sets or clears bits of an integer group. */
static int SetBits (DrawObject *o, int code, int bits, int on)
{
	/* The other bits keep their value, and an absent group counts as 0. Clearing bit 4 of 5 leaves
	   1, so unlocking a frozen layer keeps it frozen. */
	int v = GroupInt (o->Groups, code, 0);
	return Modify (o, Cons (Group (code, MakeNumber (on ? v | bits : v & ~bits)), NULL));
}

/* New vertices of a lightweight polyline: its other groups kept, the
   vertex groups replaced by pairs of the flat list. */
static int PutCoordinates (DrawObject *o, SymExp v)
{
	SymExp flat = LispOfValue (v), head = NULL, *tail = &head;
	int n = ListLength (flat);
	/* Heavy polylines and points can have their Coordinates read but not set; the -1 makes
	   PutProperty report them as read-only. */
	if (!IsType (o, "LWPOLYLINE")) return -1;
	/* Two numbers make a vertex and at least two vertices are needed, so the count must be even
	   and 4 or more. */
	if (n < 4 || n % 2 != 0) { LispError ("Automation Error. Invalid number of coordinates"); return 0; }
	for (SymExp g = o->Groups; IsCons (g); g = Cdr (g)) {
		int code = IntValue (Car (Car (g)));
		/* Widths (40, 41), bulges (42) and identifiers (91) belong to single vertices and go out
		   with the old points, so the new segments are straight. */
		if (code == 10 || code == 40 || code == 41 || code == 42 || code == 91) continue;
		/* The vertex count stays in its place and takes the new number: a flat list of 8 numbers
		   gives 90 the value 4. */
		if (code == 90) { AppendItem (&tail, Group (90, MakeNumber (n / 2))); continue; }
		AppendItem (&tail, Car (g));
	}
	for (SymExp p = flat; IsCons (p); p = Cdr (Cdr (p))) {
		if (!IsNumber (Car (p)) || !IsNumber (Car (Cdr (p)))) { BadArgument ("numberp", Car (p)); return 0; }
		AppendItem (&tail, Group (10, Cons (MakeReal (NumberValue (Car (p))),
			Cons (MakeReal (NumberValue (Car (Cdr (p)))), NULL))));
	}
	/* The new list is attached only after every coordinate has passed the test, so a bad value
	   leaves the object as it was. Since this does not go through Modify, the change is recorded
	   here as well. */
	o->Groups = head;
	MarkModified (1);
	return 1;
}

/* 1 written, 0 error reported, -1 the property does not apply. */
static int PutObjectProperty (DrawObject *o, int prop, SymExp v)
{
	int type, code = PlainGroup (o, prop, &type);
	double p [3], r;
	/* Dealt with first because PlainGroup has no group for a layer's colour. The sign is carried
	   over, so giving colour 5 to a layer that is off with -3 stores -5 and it stays off. */
	if (prop == P_Color && IsType (o, "LAYER")) {
		int on = GroupInt (o->Groups, 62, 7) >= 0, c;
		if (!ArgInt (LispOfValue (v), &c)) return 0;
		return Modify (o, Cons (Group (62, MakeNumber (on ? c : -c)), NULL));
	}
	/* PlainGroup does know a group for these two, so without this line they would be written like
	   any other. */
	if (prop == P_EffectiveName || prop == P_Origin) return -1;
	if (code != 0) {
		v = LispOfValue (v);
		switch (type) {
		case G_POINT:
			if (!PointOfValue (v, p)) { BadArgument ("pointp", v); return 0; }
			return Modify (o, Cons (Group (code, Point3 (p)), NULL));
		case G_STRING:
			if (!IsString (v)) { BadArgument ("stringp", v); return 0; }
			break;
		case G_INT:
			if (!IsInt (v)) { BadArgument ("fixnump", v); return 0; }
			break;
		default:
			if (!RealArgument (v, &r)) return 0;
			/* Integers are stored as reals, so the group keeps its type when a program passes 2
			   instead of 2.0. */
			v = MakeReal (r);
		}
		return Modify (o, Cons (Group (code, v), NULL));
	}
	if ((code = AngleCode (o, prop)) != 0) {
		if (!RealArgument (v, &r)) return 0;
		/* The reverse of reading: a rotation of pi/2 is stored as 90 in the group. */
		return Modify (o, Cons (Group (code, MakeReal (Degrees (r))), NULL));
	}
	switch (prop) {
	case P_Visible:
		if (o->Kind != OBJ_ENTITY) return -1;
		return Modify (o, Cons (Group (60, MakeNumber (TruthOf (v) ? 0 : 1)), NULL));
	case P_Closed:
		if (!IsType (o, "LWPOLYLINE") && !IsType (o, "POLYLINE")) return -1;
		return SetBits (o, 70, 1, TruthOf (v));
	case P_Coordinates:
		return PutCoordinates (o, v);
	case P_LayerOn:
		if (!IsType (o, "LAYER")) return -1;
		{
			/* Only the sign changes. Colour 3 turned off becomes -3, and turning it on again
			   restores 3; a layer without the group is taken as 7. */
			int c = abs (GroupInt (o->Groups, 62, 7));
			return Modify (o, Cons (Group (62, MakeNumber (TruthOf (v) ? c : -c)), NULL));
		}
	case P_Freeze:
		if (!IsType (o, "LAYER")) return -1;
		return SetBits (o, 70, 1, TruthOf (v));
	case P_Lock:
		if (!IsType (o, "LAYER")) return -1;
		return SetBits (o, 70, 4, TruthOf (v));
	case P_Plottable:
		if (!IsType (o, "LAYER")) return -1;
		return Modify (o, Cons (Group (290, MakeNumber (TruthOf (v))), NULL));
	case P_Explodable:
		if (!IsType (o, "BLOCK")) return -1;
		return Modify (o, Cons (Group (280, MakeNumber (TruthOf (v))), NULL));
	}
	return -1;
}

/* The active layer is the one property that can be set outside drawing objects. It is set by name
   through CLAYER, and any result other than SV_OK is reported as an error. Everything else returns
   -1. */
static int PutOwnerProperty (SymExp x, int prop, SymExp v)
{
	if (x->Cell.Object.Kind == VK_DOCUMENT && prop == P_ActiveLayer) {
		DrawObject *l = ObjectArgument (v);
		if (l == NULL) return 0;
		if (!IsType (l, "LAYER")) { BadArgument ("VLA-OBJECT", v); return 0; }
		SymExp name = GroupValue (l->Groups, 2);
		if (SysvarSet ("CLAYER", name) == SV_OK) return 1;
		LispError ("Automation Error. The layer cannot be made current: %s", PrintString (name, 0));
		return 0;
	}
	return -1;
}

/* Returns nil on success as well as on failure, so callers learn of a failure from ERROR. */
static SymExp PutProperty (SymExp x, SymExp name, int prop, SymExp v)
{
	int done;
	if (!VlaArgument (x)) return NULL;
	if (x->Cell.Object.Kind != VK_OBJECT) {
		done = PutOwnerProperty (x, prop, v);
	} else {
		DrawObject *o = ObjectArgument (x);
		if (o == NULL) return NULL;
		done = PutObjectProperty (o, prop, v);
	}
	if (done < 0) {
		/* A trial read decides which message fits. Area on a circle can be read, so setting it is
		   reported as read-only; Area on a TEXT cannot, so it ends in NameError. The read may
		   itself raise an error, which is then left to stand. */
		if (VlaProperty (x, prop, 0) != VLA_MISSING && !ERROR)
			return LispError ("ActiveX Server returned the error: the property is read-only: %s",
				VlaPropertyNames [prop]);
		return ERROR ? NULL : NameError (name, prop);
	}
	return NULL;
}

/* ---- The vla-get-/vla-put- functions ---------------------------------- */

#define PROPERTY(n) \
	SymExp Fn_Vla_get_##n (int argc, SymExp *argv) \
	{ \
		if (!ArgCount (argc, 1, 1)) return NULL; \
		return GetProperty (argv [0], MakeString (#n), P_##n, 0); \
	} \
	SymExp Fn_Vla_put_##n (int argc, SymExp *argv) \
	{ \
		if (!ArgCount (argc, 2, 2)) return NULL; \
		return PutProperty (argv [0], MakeString (#n), P_##n, argv [1]); \
	}
/* METHOD entries in the list expand to nothing, so the functions generated here are for properties
   alone. */
#define METHOD(n)
#include "properties.def"
#undef PROPERTY
#undef METHOD

/* Rejects only what is neither string nor symbol. An unknown name passes with *prop at 0, so that
   reading or writing can name it in the message and vlax-property-available-p can simply answer
   nil. */
static int PropertyArgument (SymExp name, int *prop)
{
	*prop = VlaNameIndex (VlaPropertyNames, P_COUNT, name);
	if (*prop >= 0) return 1;
	BadArgument ("symbolp", name);
	return 0;
}

/* (vlax-get-property object property) */
SymExp Fn_Vlax_get_property (int argc, SymExp *argv)
{
	int prop;
	if (!ArgCount (argc, 2, 2) || !VlaArgument (argv [0]) || !PropertyArgument (argv [1], &prop)) return NULL;
	return GetProperty (argv [0], argv [1], prop, 0);
}

/* (vlax-get object property): lists for points, -1 and 0 for truths. */
SymExp Fn_Vlax_get (int argc, SymExp *argv)
{
	int prop;
	if (!ArgCount (argc, 2, 2) || !VlaArgument (argv [0]) || !PropertyArgument (argv [1], &prop)) return NULL;
	return GetProperty (argv [0], argv [1], prop, 1);
}

/* (vlax-put-property object property value) and (vlax-put ...) */
SymExp Fn_Vlax_put_property (int argc, SymExp *argv)
{
	int prop;
	if (!ArgCount (argc, 3, 3) || !VlaArgument (argv [0]) || !PropertyArgument (argv [1], &prop)) return NULL;
	return PutProperty (argv [0], argv [1], prop, argv [2]);
}

SymExp Fn_Vlax_put (int argc, SymExp *argv) { return Fn_Vlax_put_property (argc, argv); }

/* (vlax-property-available-p object property [check-modify]) */
SymExp Fn_Vlax_property_available_p (int argc, SymExp *argv)
{
	int prop;
	if (!ArgCount (argc, 2, 3) || !VlaArgument (argv [0]) || !PropertyArgument (argv [1], &prop)) return NULL;
	/* Availability is found by actually reading the property, so an erased object raises its usual
	   error here instead of giving nil quietly. */
	SymExp v = VlaProperty (argv [0], prop, 0);
	if (ERROR) return NULL;
	if (v == VLA_MISSING) return NULL;
	if (argc == 3 && argv [2] != NULL) {
		/* Kept by hand alongside PutObjectProperty: a property that gains a way to be written must
		   leave this list, and a new one that can only be read must join it, or the answer will
		   not match what vlax-put-property does. */
		static const int readOnly [] = { P_Application, P_Document, P_ActiveDocument, P_Documents,
			P_ModelSpace, P_PaperSpace, P_Blocks, P_Layers, P_Linetypes, P_TextStyles,
			P_DimStyles, P_Dictionaries, P_FullName, P_Path, P_Count, P_ObjectName,
			P_EntityName, P_Handle, P_Diameter, P_Circumference, P_Area, P_Length, P_Angle,
			P_ArcLength, P_TotalAngle, P_EffectiveName, P_HasAttributes, P_IsDynamicBlock,
			P_IsLayout, P_IsXRef, P_Origin };
		for (size_t i = 0; i < sizeof readOnly / sizeof readOnly [0]; ++i)
			if (readOnly [i] == prop) return NULL;
		/* For the application, the document and the collections nothing but ActiveLayer can be
		   set, as in PutOwnerProperty. */
		if (argv [0]->Cell.Object.Kind != VK_OBJECT && prop != P_ActiveLayer) return NULL;
	}
	return TrueExprPtr;
}

/* ---- The application and conversions --------------------------------- */

/* (vlax-get-acad-object) */
SymExp Fn_Vlax_get_acad_object (int argc, SymExp *argv)
{
	(void) argv;
	if (!ArgCount (argc, 0, 0)) return NULL;
	return VlaValue (VK_APPLICATION, 0);
}

/* (vlax-ename->vla-object ename) */
SymExp Fn_Vlax_ename_to_vla_object (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	if (!TypeIs (argv [0], LT_ENAME)) return BadArgument ("lentityp", argv [0]);
	/* Goes through ObjectArgument, so the name of an erased entity is refused and not turned into
	   a VLA-object. */
	DrawObject *o = ObjectArgument (argv [0]);
	return o == NULL ? NULL : VlaOfObject (o);
}

/* (vlax-vla-object->ename object) */
SymExp Fn_Vlax_vla_object_to_ename (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !VlaArgument (argv [0])) return NULL;
	/* The lookup skips the erased check, so the name of an erased object can still be had. The
	   application, the document and the collections have no name to give. */
	DrawObject *o = VlaDrawObject (argv [0]);
	if (o == NULL) return LispError ("Automation Error. The object has no entity name");
	return NameOf (o);
}

/* (vlax-release-object object): the drawing keeps its objects. */
SymExp Fn_Vlax_release_object (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	/* nil is accepted, so releasing a variable that was never set is no error. The result is nil
	   in every case. */
	if (argv [0] != NULL && !VlaArgument (argv [0])) return NULL;
	return NULL;
}

/* (vlax-erased-p object) */
SymExp Fn_Vlax_erased_p (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !VlaArgument (argv [0])) return NULL;
	DrawObject *o = VlaDrawObject (argv [0]);
	/* Asks IsVisibleInChain and not the Deleted flag that ObjectArgument tests. Values without a
	   drawing object, such as a collection, give nil. */
	return MakeBoolean (o != NULL && !IsVisibleInChain (o));
}

/* ---- Functions that need a live drawing program ---------------------- */

#define UNAVAILABLE(c, lisp) \
	SymExp Fn_Unavailable_##c (int argc, SymExp *argv) \
	{ \
		(void) argc, (void) argv; \
		return LispError ("%s: not available on this host", lisp); \
	}
#include "unavailable.def"
#undef UNAVAILABLE

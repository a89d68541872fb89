/* dxfform.c -- the form later versions give objects the drawing made
   itself: from Release 13 on, an object's groups come under subclass
   markers (100 groups), the entity's common properties under AcDbEntity,
   the type's own under its class. Objects read from a file keep their
   markers as they came; only new ones are given theirs here. Also the
   header variables a new Release 12 drawing writes. */
#include <stdlib.h>
#include <string.h>

#include "dxf.h"

/* A type's classes: "Marker:codes|Marker:codes", codes being "*" (all that
   are left), "!c ..." (all that are left but those) or "c ..." (those). */
typedef struct Form {
	/* Matched exactly, letter case included, against the type name given to DxfWithMarkers. */
	const char *Type;
	/* Order matters: the markers are written in this order, and a group goes to the first class
	   that takes it, so "*" belongs last. */
	const char *Classes;
} Form;

/* An ARC's centre and radius (10, 40) go under AcDbCircle and its angles (50, 51) under AcDbArc.
   TEXT names AcDbText twice, so its marker is written twice, with group 73 after the second. The
   empty string of SEQEND gives it no marker beyond AcDbEntity. */
static const Form Entities [] = {
	{ "LINE", "AcDbLine:*" }, { "POINT", "AcDbPoint:*" }, { "CIRCLE", "AcDbCircle:*" },
	{ "ARC", "AcDbCircle:39 10 40 210|AcDbArc:*" },
	{ "TEXT", "AcDbText:!73|AcDbText:73" },
	{ "ATTDEF", "AcDbText:!3 2 70 73 74 280|AcDbAttributeDefinition:*" },
	{ "ATTRIB", "AcDbText:!2 70 73 74 280|AcDbAttribute:*" },
	{ "SOLID", "AcDbTrace:*" }, { "TRACE", "AcDbTrace:*" }, { "3DFACE", "AcDbFace:*" },
	{ "INSERT", "AcDbBlockReference:*" }, { "SEQEND", "" },
	{ "LWPOLYLINE", "AcDbPolyline:*" }, { "MTEXT", "AcDbMText:*" }, { "ELLIPSE", "AcDbEllipse:*" },
	{ "SHAPE", "AcDbShape:*" }, { "RAY", "AcDbRay:*" }, { "XLINE", "AcDbXline:*" },
	{ "SPLINE", "AcDbSpline:*" }, { "DIMENSION", "AcDbDimension:*" }, { "LEADER", "AcDbLeader:*" },
	{ "HATCH", "AcDbHatch:*" },
};

/* Searched instead of Entities when the caller asks for a record, so a name is looked up in one
   table or the other, not both. */
static const Form Records [] = {
	{ "LAYER", "AcDbLayerTableRecord:*" }, { "LTYPE", "AcDbLinetypeTableRecord:*" },
	{ "STYLE", "AcDbTextStyleTableRecord:*" }, { "APPID", "AcDbRegAppTableRecord:*" },
	{ "UCS", "AcDbUCSTableRecord:*" }, { "VIEW", "AcDbViewTableRecord:*" },
	{ "VPORT", "AcDbViewportTableRecord:*" }, { "DIMSTYLE", "AcDbDimStyleTableRecord:*" },
	{ "BLOCK_RECORD", "AcDbBlockTableRecord:*" },
};

/* The properties every entity has, under AcDbEntity. */
static const int Common [] = { 67, 410, 8, 6, 62, 370, 48, 60, 420, 430, 440, 390, 284 };

int DxfIsCommonCode (int code)
{
	for (size_t i = 0; i < sizeof Common / sizeof Common [0]; ++i)
		if (Common [i] == code) return 1;
	return 0;
}

static int Listed (const char *codes, int code)
{
	/* Stopping at the bar keeps the codes of the next class out of this one's list. */
	while (*codes && *codes != '|') {
		char *end;
		long c = strtol (codes, &end, 10);
		/* strtol found no number here, so step over one character; otherwise the loop would stay
		   on it forever. */
		if (end == codes) { ++codes; continue; }
		if (c == code) return 1;
		codes = end;
	}
	return 0;
}

/* Does the class take the group? */
static int Takes (const char *codes, int code)
{
	if (*codes == '*') return 1;
	if (*codes == '!') return !Listed (codes + 1, code);
	return Listed (codes, code);
}

/* VERTEX has no row in Entities because its class depends on its flags in group 70. Bit 128 is
   tested first since it changes what 64 means: 192 gives AcDbPolyFaceMeshVertex, 128 alone
   AcDbFaceRecord, 64 alone AcDbPolygonMeshVertex. */
static const char *VertexClass (SymExp groups)
{
	int flags = GroupInt (groups, 70, 0);
	if (flags & 128) return flags & 64 ? "AcDbPolyFaceMeshVertex:*" : "AcDbFaceRecord:*";
	if (flags & 64) return "AcDbPolygonMeshVertex:*";
	return flags & 32 ? "AcDb3dPolylineVertex:*" : "AcDb2dVertex:*";
}

/* The first bit found decides, in the order 64, 16, 8; flags with none of them mean a 2D polyline. */
static const char *PolylineClass (SymExp groups)
{
	int flags = GroupInt (groups, 70, 0);
	if (flags & 64) return "AcDbPolyFaceMesh:*";
	if (flags & 16) return "AcDbPolygonMesh:*";
	return flags & 8 ? "AcDb3dPolyline:*" : "AcDb2dPolyline:*";
}

/* The length is needed because the name is usually a piece of a Classes string, ending at a colon
   and not at a NUL. */
static SymExp Marker (const char *name, size_t length)
{
	return Cons (MakeNumber (100), MakeStringN (name, length));
}

/* Builds a new list and leaves the cells of the old one as they are, though both share the groups
   themselves. Each group after the first is copied once: under AcDbEntity if common, else under
   the first class that takes it, else at the end. Within a class the groups keep their order. */
SymExp DxfWithMarkers (const char *type, SymExp groups, int record)
{
	SymExp head = NULL, *tail = &head, rest = IsCons (groups) ? Cdr (groups) : NULL;
	const char *classes = NULL;
	char *used;
	int n = ListLength (rest), i;
	const Form *forms = record ? Records : Entities;
	size_t count = record ? sizeof Records / sizeof Records [0] : sizeof Entities / sizeof Entities [0];
	/* With no usable length the list goes back unchanged, without markers. */
	if (n < 0) return groups;
	/* One flag per group of rest, by position; the extra byte keeps the size above zero when rest
	   is empty. The flags must start at zero, or groups would be dropped. */
	used = LispAllocAtomic ((size_t) n + 1);
	memset (used, 0, (size_t) n + 1);
	/* A type without a row leaves classes NULL, so no class marker is written for it. */
	for (size_t k = 0; k < count; ++k)
		if (strcmp (forms [k].Type, type) == 0) classes = forms [k].Classes;
	if (!record && strcmp (type, "VERTEX") == 0) classes = VertexClass (rest);
	if (!record && strcmp (type, "POLYLINE") == 0) classes = PolylineClass (rest);
#define ADD(g) (*tail = Cons ((g), NULL), tail = &Cdr (*tail))
	ADD (Car (groups));
	if (record) {
		ADD (Marker ("AcDbSymbolTableRecord", 21));
	} else {
		/* Common groups are taken out before the classes are tried, or a "*" class would claim the
		   layer (8) and colour (62) too. */
		ADD (Marker ("AcDbEntity", 10));
		i = 0;
		for (SymExp g = rest; IsCons (g); g = Cdr (g), ++i)
			if (DxfIsCommonCode (IntValue (Car (Car (g))))) { ADD (Car (g)); used [i] = 1; }
		/* A vertex has two levels of class: this marker stands without groups, and the one from
		   VertexClass follows with them. */
		if (strcmp (type, "VERTEX") == 0) ADD (Marker ("AcDbVertex", 10));
	}
	while (classes != NULL && *classes) {
		/* classes moves along the string one class at a time: for "AcDbText:!73|AcDbText:73" the
		   first pass ends at the bar and the second starts just after it. */
		const char *colon = strchr (classes, ':'), *bar = strchr (classes, '|');
		if (colon == NULL) break;
		ADD (Marker (classes, (size_t) (colon - classes)));
		i = 0;
		for (SymExp g = rest; IsCons (g); g = Cdr (g), ++i)
			if (!used [i] && Takes (colon + 1, IntValue (Car (Car (g))))) { ADD (Car (g)); used [i] = 1; }
		classes = bar != NULL ? bar + 1 : "";
	}
	/* Groups no class took, such as those of an unlisted type, follow the last marker so that none
	   is lost. */
	i = 0;
	for (SymExp g = rest; IsCons (g); g = Cdr (g), ++i)
		if (!used [i]) ADD (Car (g));
#undef ADD
	return head;
}

/* The variables of a Release 12 header that the drawing keeps, in the
   order that release wrote them, with the code of each value. */
const DxfHeaderVariable DxfRelease12Header [] = {
	{ "INSBASE", 10, 3 }, { "EXTMIN", 10, 3 }, { "EXTMAX", 10, 3 }, { "LIMMIN", 10, 2 },
	{ "LIMMAX", 10, 2 }, { "ORTHOMODE", 70, 0 }, { "REGENMODE", 70, 0 }, { "FILLMODE", 70, 0 },
	{ "QTEXTMODE", 70, 0 }, { "MIRRTEXT", 70, 0 }, { "DRAGMODE", 70, 0 }, { "LTSCALE", 40, 0 },
	{ "OSMODE", 70, 0 }, { "ATTMODE", 70, 0 }, { "TEXTSIZE", 40, 0 }, { "TRACEWID", 40, 0 },
	{ "TEXTSTYLE", 7, 0 }, { "CLAYER", 8, 0 }, { "CELTYPE", 6, 0 }, { "CECOLOR", 62, 0 },
	{ "DIMSCALE", 40, 0 }, { "DIMASZ", 40, 0 }, { "DIMEXO", 40, 0 }, { "DIMDLI", 40, 0 },
	{ "DIMEXE", 40, 0 }, { "DIMTP", 40, 0 }, { "DIMTM", 40, 0 }, { "DIMTXT", 40, 0 },
	{ "DIMCEN", 40, 0 }, { "DIMTSZ", 40, 0 }, { "DIMTOL", 70, 0 }, { "DIMLIM", 70, 0 },
	{ "DIMTIH", 70, 0 }, { "DIMTOH", 70, 0 }, { "DIMSE1", 70, 0 }, { "DIMSE2", 70, 0 },
	{ "DIMTAD", 70, 0 }, { "DIMZIN", 70, 0 }, { "DIMBLK", 1, 0 }, { "DIMASO", 70, 0 },
	{ "DIMSHO", 70, 0 }, { "DIMPOST", 1, 0 }, { "DIMAPOST", 1, 0 }, { "DIMALT", 70, 0 },
	{ "DIMALTD", 70, 0 }, { "DIMALTF", 40, 0 }, { "DIMLFAC", 40, 0 }, { "DIMTOFL", 70, 0 },
	{ "DIMTVP", 40, 0 }, { "DIMTIX", 70, 0 }, { "DIMSOXD", 70, 0 }, { "DIMSAH", 70, 0 },
	{ "DIMBLK1", 1, 0 }, { "DIMBLK2", 1, 0 }, { "DIMSTYLE", 2, 0 }, { "DIMCLRD", 70, 0 },
	{ "DIMCLRE", 70, 0 }, { "DIMCLRT", 70, 0 }, { "DIMTFAC", 40, 0 }, { "DIMGAP", 40, 0 },
	{ "LUNITS", 70, 0 }, { "LUPREC", 70, 0 }, { "SKETCHINC", 40, 0 }, { "FILLETRAD", 40, 0 },
	{ "AUNITS", 70, 0 }, { "AUPREC", 70, 0 }, { "MENU", 1, 0 }, { "ELEVATION", 40, 0 },
	{ "PELEVATION", 40, 0 }, { "THICKNESS", 40, 0 }, { "LIMCHECK", 70, 0 }, { "BLIPMODE", 70, 0 },
	{ "CHAMFERA", 40, 0 }, { "CHAMFERB", 40, 0 }, { "SKPOLY", 70, 0 }, { "ANGBASE", 50, 0 },
	{ "ANGDIR", 70, 0 }, { "PDMODE", 70, 0 }, { "PDSIZE", 40, 0 }, { "PLINEWID", 40, 0 },
	{ "COORDS", 70, 0 }, { "SPLFRAME", 70, 0 }, { "SPLINETYPE", 70, 0 }, { "SPLINESEGS", 70, 0 },
	{ "ATTDIA", 70, 0 }, { "ATTREQ", 70, 0 }, { "SURFTAB1", 70, 0 }, { "SURFTAB2", 70, 0 },
	{ "SURFTYPE", 70, 0 }, { "SURFU", 70, 0 }, { "SURFV", 70, 0 }, { "UCSNAME", 2, 0 },
	{ "UCSORG", 10, 3 }, { "UCSXDIR", 10, 3 }, { "UCSYDIR", 10, 3 }, { "USERI1", 70, 0 },
	{ "USERI2", 70, 0 }, { "USERI3", 70, 0 }, { "USERI4", 70, 0 }, { "USERI5", 70, 0 },
	{ "USERR1", 40, 0 }, { "USERR2", 40, 0 }, { "USERR3", 40, 0 }, { "USERR4", 40, 0 },
	{ "USERR5", 40, 0 }, { "WORLDVIEW", 70, 0 }, { "SHADEDGE", 70, 0 }, { "SHADEDIF", 70, 0 },
	{ "TILEMODE", 70, 0 }, { "MAXACTVP", 70, 0 }, { "PLIMCHECK", 70, 0 }, { "UNITMODE", 70, 0 },
	{ "VISRETAIN", 70, 0 }, { "PLINEGEN", 70, 0 }, { "PSLTSCALE", 70, 0 },
};
/* Taken from the table itself, so a row added above is counted without a change here. */
const int DxfRelease12HeaderCount = (int) (sizeof DxfRelease12Header / sizeof DxfRelease12Header [0]);

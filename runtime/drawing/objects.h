/* objects.h -- the object layer's values, shared by objects.c (objects
   and properties on the drawing), variants.c (variants and safearrays)
   and curves.c (measuring along curves). */
#ifndef OBJECTS_H
#define OBJECTS_H

#include "drawing.h"

/* What a VLA-object value stands for (Cell.Object.Kind); Id is the drawing
   object's entity name number, or the collection. */
enum VlaKind { VK_APPLICATION = 1, VK_DOCUMENT, VK_COLLECTION, VK_OBJECT };

enum Collection {
	CL_MODELSPACE = 1, CL_PAPERSPACE, CL_BLOCKS, CL_LAYERS, CL_LINETYPES,
	CL_TEXTSTYLES, CL_DIMSTYLES, CL_DICTIONARIES, CL_DOCUMENTS
};

/* Variant types, as the vlax-vb constants give them. */
enum VariantType {
	VT_EMPTY = 0, VT_NULL = 1, VT_INTEGER = 2, VT_LONG = 3, VT_SINGLE = 4, VT_DOUBLE = 5,
	VT_STRING = 8, VT_OBJECT = 9, VT_BOOLEAN = 11, VT_VARIANT = 12, VT_ARRAY = 0x2000
};

typedef struct SafeArray {
	int Type;		/* element type */
	int Dims;		/* 1 or 2 */
	int Lower [2], Count [2];
	SymExp *Items;		/* row by row */
} SafeArray;

SymExp VlaValue (int kind, long id);
SymExp VlaOfObject (const DrawObject *object);
/* The interface an object value prints with ("IAcadLine"). */
const char *VlaInterface (SymExp x);
/* The drawing object behind a value (VLA-object or entity name); NULL
   after reporting the error when it has none. */
DrawObject *ObjectArgument (SymExp x);
/* A VLA-object argument; 0 after reporting "bad argument type". */
int VlaArgument (SymExp x);

/* The object layer's own helpers (objects.c). */
DrawObject *VlaDrawObject (SymExp x);		/* NULL unless a drawing object's value */
int IsType (const DrawObject *o, const char *type);	/* group 0 or the record's table */
int IsVla (SymExp x, int kind, long id);
const char *CollectionTable (long collection);	/* "LAYER" ..., NULL for others */
SymExp CollectionMembers (SymExp x);		/* a list of VLA-objects, or an error */
SymExp AppendItem (SymExp **tail, SymExp x);
/* The index of a name (string or symbol) among names [1..count-1]; 0 when
   not there, -1 when not a name. */
int VlaNameIndex (const char *const *names, int count, SymExp x);
int RealArgument (SymExp v, double *r);	/* a number, also in a variant */

enum Property {
	P_NONE,
#define PROPERTY(n) P_##n,
#define METHOD(n)
#include "properties.def"
#undef PROPERTY
#undef METHOD
	P_COUNT
};
extern const char *const VlaPropertyNames [];
/* A property's value in the form vla-get gives (lisp: as vlax-get does);
   VLA_MISSING when the object does not have it. */
SymExp VlaProperty (SymExp x, int prop, int lisp);
extern struct LispCell VlaMissingCell;
#define VLA_MISSING (&VlaMissingCell)

SymExp MakeVariant (int type, SymExp value);
SymExp NewSafeArray (int type, int dims, const int *lower, const int *count);
SymExp DoublesArray (const double *values, int n);	/* a safearray of doubles */
SymExp PointVariant (const double p [3]);		/* variant of three doubles */
/* Plain Lisp data from a variant or safearray (lists for arrays); other
   values as they are. */
SymExp LispOfValue (SymExp x);
SymExp VlaxTrue (void);
SymExp VlaxFalse (void);
/* A value as a truth: :vlax-false, nil, 0 are false. */
int TruthOf (SymExp x);

/* A point from a list, variant or safearray; 0 when it is none. */
int PointOfValue (SymExp x, double p [3]);

/* The vertices of a polyline: the VERTEX objects after a POLYLINE, or the
   groups of a LWPOLYLINE. *points and *bulges get arrays in the
   collector's memory; the count is returned, *closed the closed flag. */
int PolylineVertices (const DrawObject *o, double (**points) [3], double **bulges, int *closed);
/* Length and area of a curve (0 for what is none). */
double CurveLength (const DrawObject *o);
double CurveArea (const DrawObject *o);

#endif

/* variants.c -- variants and safearrays, the typed values through which
   the object layer passes points, arrays and flags: vlax-make-variant,
   vlax-variant-value/-type/-change-type, vlax-make-safearray and the
   safearray functions, vlax-3d-point. */
#include <math.h>
#include <string.h>

#include "objects.h"

/* Wraps Lisp values as typed variants and safearrays, and turns them back into plain Lisp data.
   Both are object values whose Kind holds the type and whose Data holds the content: the wrapped
   value for a variant, a SafeArray for an array. Values enter through Convert, or through Coerce
   where a failure must be reported, and leave through LispOfValue, which unwraps nested ones too.
   Two-dimensional arrays lie row by row in one Items block, an order that filling, subscripts and
   listing must share. */
SymExp MakeVariant (int type, SymExp value)
{
	return MakeObjectValue (LT_VARIANT, type, 0, value);
}

/* Gives NULL for anything but a safearray, which ArrayArgument uses as its type test. */
static SafeArray *ArrayOf (SymExp x)
{
	return TypeIs (x, LT_SAFEARRAY) ? x->Cell.Object.Data : NULL;
}

/* The value an element of the type starts with. */
static SymExp EmptyElement (int type)
{
	/* Types without a case, such as VT_VARIANT and VT_OBJECT, start as nil. */
	switch (type) {
	case VT_INTEGER: case VT_LONG: return MakeNumber (0);
	case VT_SINGLE: case VT_DOUBLE: return MakeReal (0.0);
	case VT_STRING: return MakeString ("");
	case VT_BOOLEAN: return VlaxFalse ();
	default: return NULL;
	}
}

SymExp NewSafeArray (int type, int dims, const int *lower, const int *count)
{
	SafeArray *a = LispAlloc (sizeof *a);
	/* count [1] is read only for two dimensions, so callers with one may pass a single number. The
	   product is not checked here; Fn_Vlax_make_safearray limits it beforehand. */
	int n = dims == 2 ? count [0] * count [1] : count [0];
	a->Type = type;
	a->Dims = dims;
	for (int d = 0; d < dims; ++d) { a->Lower [d] = lower [d]; a->Count [d] = count [d]; }
	/* At least one slot is allocated, so a count of 0 does not ask for an empty block. */
	a->Items = LispAlloc ((size_t) (n > 0 ? n : 1) * sizeof (SymExp));
	for (int i = 0; i < n; ++i) a->Items [i] = EmptyElement (type);
	return MakeObjectValue (LT_SAFEARRAY, type, 0, a);
}

SymExp DoublesArray (const double *values, int n)
{
	/* Arrays made from C values count from 0, so a point has the subscripts 0 to 2. */
	int lower = 0;
	SymExp x = NewSafeArray (VT_DOUBLE, 1, &lower, &n);
	for (int i = 0; i < n; ++i) ArrayOf (x)->Items [i] = MakeReal (values [i]);
	return x;
}

SymExp PointVariant (const double p [3])
{
	/* Points go out with three doubles, so a flat point needs its z set before the call. */
	return MakeVariant (VT_ARRAY | VT_DOUBLE, DoublesArray (p, 3));
}

/* These two are compared by address elsewhere, which relies on MakeSymbol giving the same symbol
   for the same name. */
SymExp VlaxTrue (void) { return MakeSymbol (":vlax-true"); }
SymExp VlaxFalse (void) { return MakeSymbol (":vlax-false"); }

int TruthOf (SymExp x)
{
	/* Only one variant layer is removed. After that nil, :vlax-false and the integer 0 are false;
	   everything else is true, even the real 0.0. */
	if (TypeIs (x, LT_VARIANT)) x = x->Cell.Object.Data;
	if (x == NULL || x == VlaxFalse ()) return 0;
	if (IsInt (x)) return IntValue (x) != 0;
	return 1;
}

static SymExp ArrayList (SafeArray *a)
{
	/* tail points at the place for the next cell, so elements are appended in order without
	   reversing the list at the end. */
	SymExp head = NULL, *tail = &head;
	if (a->Dims == 1) {
		for (int i = 0; i < a->Count [0]; ++i) {
			*tail = Cons (LispOfValue (a->Items [i]), NULL);
			tail = &Cdr (*tail);
		}
		return head;
	}
	/* One inner list for each row. With 2 rows of 3, row 1 column 2 is item 1 * 3 + 2 = 5. The
	   lower bounds do not show in the result. */
	for (int r = 0; r < a->Count [0]; ++r) {
		SymExp row = NULL, *rt = &row;
		for (int c = 0; c < a->Count [1]; ++c) {
			*rt = Cons (LispOfValue (a->Items [r * a->Count [1] + c]), NULL);
			rt = &Cdr (*rt);
		}
		*tail = Cons (row, NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

SymExp LispOfValue (SymExp x)
{
	/* Calls itself because a variant may hold an array or another variant; ArrayList comes back
	   here for each element. */
	if (TypeIs (x, LT_VARIANT)) return LispOfValue (x->Cell.Object.Data);
	if (TypeIs (x, LT_SAFEARRAY)) return ArrayList (ArrayOf (x));
	return x;
}

int PointOfValue (SymExp x, double p [3])
{
	int n = 0;
	/* After this step variants, safearrays and plain lists of numbers are read in the same way. */
	x = LispOfValue (x);
	/* A point of two numbers gets z 0: (1 2) gives 1, 2, 0. */
	p [2] = 0.0;
	for (; IsCons (x) && n < 4; x = Cdr (x), ++n) {
		/* The loop goes on to a fourth item just to refuse it. On failure p may already be partly
		   written. */
		if (n == 3 || !IsNumber (Car (x))) return 0;
		p [n] = NumberValue (Car (x));
	}
	/* x is NULL only when the list ended properly, so a dotted end is refused, as are lists of
	   fewer than two numbers. */
	return x == NULL && (n == 2 || n == 3);
}

/* ---- Printing and identity -------------------------------------------- */

void ObjectValueText (TextBuffer *b, SymExp x, int escape)
{
	switch (x->Type) {
	case LT_VLAOBJECT:
		TextPrintf (b, "#<VLA-OBJECT %s %016lx>", VlaInterface (x), x->Cell.Object.Id);
		return;
	case LT_VARIANT:
		TextPrintf (b, "#<variant %d ", x->Cell.Object.Kind);
		/* The elements of an array are not printed. Empty and null variants show their type number
		   alone. */
		if (x->Cell.Object.Kind & VT_ARRAY) TextAddString (b, "...");
		else if (x->Cell.Object.Kind > VT_NULL) PrintText (b, x->Cell.Object.Data, escape);
		TextAddChar (b, '>');
		return;
	default:
		TextPrintf (b, "#<safearray...>");
	}
}

int ObjectValuesEq (SymExp a, SymExp b)
{
	return a->Cell.Object.Kind == b->Cell.Object.Kind && a->Cell.Object.Id == b->Cell.Object.Id;
}

/* ---- Variants --------------------------------------------------------- */

/* The type a value gets by default. */
static int DefaultType (SymExp v)
{
	/* Callers take a result below 0 as "no type fits"; lists and ordinary symbols end that way. */
	if (v == NULL) return VT_EMPTY;
	switch (v->Type) {
	case LT_INT: return VT_LONG;
	case LT_REAL: return VT_DOUBLE;
	case LT_STR: return VT_STRING;
	case LT_VLAOBJECT: return VT_OBJECT;
	/* A variant keeps the type it has already. */
	case LT_VARIANT: return v->Cell.Object.Kind;
	case LT_SAFEARRAY: return VT_ARRAY | ArrayOf (v)->Type;
	case LT_SYM:
		/* T counts as a boolean along with the two :vlax symbols. */
		if (v == VlaxTrue () || v == VlaxFalse () || v == TrueExprPtr) return VT_BOOLEAN;
		if (v == MakeSymbol (":vlax-null")) return VT_NULL;
		return -1;
	default: return -1;
	}
}

/* The value converted to the type; *ok 0 when it has none. */
static SymExp Convert (SymExp v, int type, int *ok)
{
	*ok = 1;
	/* The content is what gets converted, so a variant can be given for any type. */
	if (TypeIs (v, LT_VARIANT)) v = v->Cell.Object.Data;
	switch (type) {
	case VT_EMPTY: return NULL;
	case VT_NULL: return MakeSymbol (":vlax-null");
	case VT_INTEGER: case VT_LONG:
		if (IsInt (v)) return v;
		/* The limit keeps the cast within the range of int. The fraction is cut off towards zero:
		   2.7 gives 2 and -2.7 gives -2. */
		if (IsReal (v) && fabs (RealValue (v)) < 2147483648.0) return MakeNumber ((int) RealValue (v));
		break;
	case VT_SINGLE: case VT_DOUBLE:
		/* Single and double are both held as a Lisp real. */
		if (IsNumber (v)) return MakeReal (NumberValue (v));
		break;
	case VT_STRING:
		if (IsString (v)) return v;
		break;
	case VT_BOOLEAN:
		/* This conversion cannot fail, since TruthOf has an answer for any value. */
		return TruthOf (v) ? VlaxTrue () : VlaxFalse ();
	case VT_OBJECT:
		if (TypeIs (v, LT_VLAOBJECT)) return v;
		break;
	case VT_VARIANT:
		return v;
	default:
		/* An array is handed on as it is; its elements are not converted. */
		if ((type & VT_ARRAY) && TypeIs (v, LT_SAFEARRAY)) return v;
	}
	*ok = 0;
	/* VT_EMPTY returns NULL as a success, so callers must look at *ok and not at the result. */
	return NULL;
}

/* Convert, reporting the value that does not convert. */
static SymExp Coerce (SymExp v, int type, int *ok)
{
	/* Used where a failed conversion is an error in the Lisp program; vlax-variant-change-type
	   calls Convert directly, as its failure is a plain nil. */
	SymExp x = Convert (v, type, ok);
	if (!*ok) LispError ("lisp value has no coercion to VARIANT with this type: %s", PrintString (v, 1));
	return x;
}

/* (vlax-make-variant [value [type]]) */
SymExp Fn_Vlax_make_variant (int argc, SymExp *argv)
{
	int type, ok;
	if (!ArgCount (argc, 0, 2)) return NULL;
	/* Without arguments v is nil, and DefaultType makes that an empty variant. */
	SymExp v = argc > 0 ? argv [0] : NULL;
	if (argc == 2) {
		if (!ArgInt (argv [1], &type)) return NULL;
	} else if ((type = DefaultType (v)) < 0) {
		return LispError ("lisp value has no coercion to VARIANT with this type: %s", PrintString (v, 1));
	}
	/* A variant given without a type is wrapped again with the same type and content, needing no
	   conversion. */
	if (TypeIs (v, LT_VARIANT) && argc < 2) return MakeVariant (type, v->Cell.Object.Data);
	v = Coerce (v, type, &ok);
	return ok ? MakeVariant (type, v) : NULL;
}

static int VariantArgument (SymExp x)
{
	/* Reports the error itself, so callers can chain it with || and simply return NULL. */
	if (TypeIs (x, LT_VARIANT)) return 1;
	BadArgument ("variantp", x);
	return 0;
}

/* (vlax-variant-value var) */
SymExp Fn_Vlax_variant_value (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !VariantArgument (argv [0])) return NULL;
	/* The content comes back as stored: an array inside is still a safearray, not a list. */
	return argv [0]->Cell.Object.Data;
}

/* (vlax-variant-type var) */
SymExp Fn_Vlax_variant_type (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !VariantArgument (argv [0])) return NULL;
	return MakeNumber (argv [0]->Cell.Object.Kind);
}

/* (vlax-variant-change-type var type): nil when the value does not convert. */
SymExp Fn_Vlax_variant_change_type (int argc, SymExp *argv)
{
	int type, ok;
	if (!ArgCount (argc, 2, 2) || !VariantArgument (argv [0]) || !ArgInt (argv [1], &type)) return NULL;
	SymExp v = argv [0]->Cell.Object.Data;
	/* Numbers become text only here; Convert refuses them, so vlax-make-variant with a number and
	   VT_STRING is an error. */
	if (type == VT_STRING && IsNumber (v)) return MakeVariant (type, MakeString (PrintString (v, 0)));
	/* The range test relies on the four numeric types lying together from VT_INTEGER to VT_DOUBLE.
	   Text is read as a Lisp number first and then converted, so "1.5" asked for as a long gives
	   1. */
	if ((type >= VT_INTEGER && type <= VT_DOUBLE) && IsString (v)) {
		const char *end;
		if (ReadDatum (StringText (v), &end, &v) != 1 || !IsNumber (v)) return NULL;
	}
	v = Convert (v, type, &ok);
	/* A new variant is returned; the one passed in keeps its type and value. */
	return ok ? MakeVariant (type, v) : NULL;
}

/* ---- Safearrays ------------------------------------------------------- */

static int ArrayArgument (SymExp x, SafeArray **a)
{
	if ((*a = ArrayOf (x)) != NULL) return 1;
	BadArgument ("safearrayp", x);
	return 0;
}

/* (vlax-make-safearray type '(l1 . u1) ['(l2 . u2)]) */
SymExp Fn_Vlax_make_safearray (int argc, SymExp *argv)
{
	int type, lower [2], count [2];
	if (!ArgCount (argc, 2, 3) || !ArgInt (argv [0], &type)) return NULL;
	/* Each argument after the type is one dimension, so argc - 1 is their number. */
	for (int d = 0; d + 1 < argc; ++d) {
		SymExp b = argv [d + 1];
		if (!IsCons (b) || !IsInt (Car (b)) || !IsInt (Cdr (b))) return BadArgument ("consp", b);
		lower [d] = IntValue (Car (b));
		/* Both bounds are included: (1 . 3) has 3 elements. An upper bound below the lower one
		   gives a count under 1 and is refused. */
		count [d] = IntValue (Cdr (b)) - lower [d] + 1;
		if (count [d] < 1 || count [d] > 1 << 20) return LispError ("bad safearray bounds: %s", PrintString (b, 1));
	}
	/* Each dimension may pass on its own and the whole still be too large: 2000 by 2000 is 4000000
	   elements, above the limit of 1048576. */
	if (argc == 3 && (long) count [0] * count [1] > 1 << 20) return LispError ("safearray too large");
	return NewSafeArray (type, argc - 1, lower, count);
}

static SymExp Store (SafeArray *a, int index, SymExp v)
{
	int ok;
	/* Elements of type VT_VARIANT are stored without conversion. ok is not set in that case, so
	   the next test must look at the type before it. */
	SymExp x = a->Type == VT_VARIANT ? v : Coerce (v, a->Type, &ok);
	if (a->Type != VT_VARIANT && !ok) return NULL;
	a->Items [index] = x;
	/* Returns the value as given, not as stored: 3 put into an array of doubles is kept as 3.0,
	   but 3 is the result. A stored nil also returns NULL, so only ERROR tells it from a failure. */
	return v;
}

/* (vlax-safearray-fill array '(elements...)): a list of rows for two
   dimensions; fewer elements leave the rest as they were. */
SymExp Fn_Vlax_safearray_fill (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 2, 2) || !ArrayArgument (argv [0], &a) || !ArgList (argv [1])) return NULL;
	int rows = a->Dims == 2 ? a->Count [0] : 1, cols = a->Count [a->Dims - 1];
	SymExp list = argv [1];
	/* One dimension is treated as a single row, so the loop below serves both forms. */
	if (a->Dims == 1) list = Cons (list, NULL);
	if (ListLength (list) > rows) return LispError ("vlax-safearray-fill: too many elements");
	for (int r = 0; IsCons (list); list = Cdr (list), ++r) {
		SymExp row = Car (list);
		if (!ArgList (row)) return NULL;
		/* Row lengths are checked as the rows are reached; when a later row is refused, the
		   earlier ones are already stored. */
		if (ListLength (row) > cols) return LispError ("vlax-safearray-fill: too many elements");
		for (int c = 0; IsCons (row); row = Cdr (row), ++c)
			if (Store (a, r * cols + c, Car (row)) == NULL && ERROR) return NULL;
	}
	/* The array is changed in place, and the same value is returned. */
	return argv [0];
}

/* The element index of subscripts argv [0..dims-1]; -1 after the error. */
static int ElementIndex (SafeArray *a, int argc, SymExp *argv)
{
	int index = 0;
	/* The subscript count must match the dimensions exactly, since ArgCount in the callers allows
	   for either one or two. */
	if (argc != a->Dims) { LispError ("vlax-safearray: wrong number of subscripts"); return -1; }
	for (int d = 0; d < a->Dims; ++d) {
		int i;
		if (!ArgInt (argv [d], &i)) return -1;
		/* Subscripts are moved to start at 0 before the range test, so negative lower bounds work
		   as well. */
		i -= a->Lower [d];
		if (i < 0 || i >= a->Count [d]) { LispError ("Automation Error. Invalid index"); return -1; }
		/* Builds the row order: with bounds (1 . 2) and (1 . 3), subscripts 2 and 3 become 1 and
		   2, and the index is 1 * 3 + 2 = 5. */
		index = index * a->Count [d] + i;
	}
	return index;
}

/* (vlax-safearray-put-element array i [j] value) */
SymExp Fn_Vlax_safearray_put_element (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 3, 4) || !ArrayArgument (argv [0], &a)) return NULL;
	/* The array and the value are not subscripts, hence argc - 2. */
	int i = ElementIndex (a, argc - 2, argv + 1);
	if (i < 0) return NULL;
	return Store (a, i, argv [argc - 1]);
}

/* (vlax-safearray-get-element array i [j]) */
SymExp Fn_Vlax_safearray_get_element (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 2, 3) || !ArrayArgument (argv [0], &a)) return NULL;
	int i = ElementIndex (a, argc - 1, argv + 1);
	/* The element is returned as stored, whereas the list function unwraps variants and arrays
	   inside. */
	return i < 0 ? NULL : a->Items [i];
}

/* (vlax-safearray->list array) */
SymExp Fn_Vlax_safearray_to_list (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 1, 1) || !ArrayArgument (argv [0], &a)) return NULL;
	return ArrayList (a);
}

static SymExp Bound (int argc, SymExp *argv, int upper)
{
	SafeArray *a;
	int d;
	if (!ArgCount (argc, 2, 2) || !ArrayArgument (argv [0], &a) || !ArgInt (argv [1], &d)) return NULL;
	/* Dimensions are counted from 1 here, while Lower and Count are indexed from 0. */
	if (d < 1 || d > a->Dims) return LispError ("Automation Error. Invalid dimension");
	/* For (1 . 3) the lower bound is 1 and the upper 1 + 3 - 1 = 3. */
	return MakeNumber (a->Lower [d - 1] + (upper ? a->Count [d - 1] - 1 : 0));
}

SymExp Fn_Vlax_safearray_get_l_bound (int argc, SymExp *argv) { return Bound (argc, argv, 0); }
SymExp Fn_Vlax_safearray_get_u_bound (int argc, SymExp *argv) { return Bound (argc, argv, 1); }

/* (vlax-safearray-get-dim array) */
SymExp Fn_Vlax_safearray_get_dim (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 1, 1) || !ArrayArgument (argv [0], &a)) return NULL;
	return MakeNumber (a->Dims);
}

/* (vlax-safearray-type array) */
SymExp Fn_Vlax_safearray_type (int argc, SymExp *argv)
{
	SafeArray *a;
	if (!ArgCount (argc, 1, 1) || !ArrayArgument (argv [0], &a)) return NULL;
	/* This is the element type alone; a variant made from the array by default has VT_ARRAY added
	   to it. */
	return MakeNumber (a->Type);
}

/* (vlax-3d-point x y [z]) or (vlax-3d-point '(x y [z])) */
SymExp Fn_Vlax_3d_point (int argc, SymExp *argv)
{
	/* The zeros supply z when only x and y are given as separate arguments. */
	double p [3] = { 0, 0, 0 };
	int dimension;
	if (!ArgCount (argc, 1, 3)) return NULL;
	if (argc == 1) {
		if (!ArgPoint (argv [0], p, &dimension)) return NULL;
	} else {
		for (int i = 0; i < argc; ++i)
			if (!ArgNumber (argv [i], &p [i])) return NULL;
	}
	return PointVariant (p);
}

/* ---- Constants -------------------------------------------------------- */

void InstallObjectConstants (void)
{
	/* These names become ordinary Lisp variables holding integers, so programs can pass them
	   wherever a type or setting number is expected. */
	static const struct { const char *Name; int Value; } numbers [] = {
		{ "vlax-vbEmpty", 0 }, { "vlax-vbNull", 1 }, { "vlax-vbInteger", 2 },
		{ "vlax-vbLong", 3 }, { "vlax-vbSingle", 4 }, { "vlax-vbDouble", 5 },
		{ "vlax-vbCurrency", 6 }, { "vlax-vbDate", 7 }, { "vlax-vbString", 8 },
		{ "vlax-vbObject", 9 }, { "vlax-vbError", 10 }, { "vlax-vbBoolean", 11 },
		{ "vlax-vbVariant", 12 }, { "vlax-vbDataObject", 13 }, { "vlax-vbDecimal", 14 },
		{ "vlax-vbByte", 17 }, { "vlax-vbArray", 8192 },
		{ "acByBlock", 0 }, { "acByLayer", 256 }, { "acRed", 1 }, { "acYellow", 2 },
		{ "acGreen", 3 }, { "acCyan", 4 }, { "acBlue", 5 }, { "acMagenta", 6 }, { "acWhite", 7 },
		{ "acLnWtByLayer", -1 }, { "acLnWtByBlock", -2 }, { "acLnWtByLwDefault", -3 },
		{ "acModelSpace", 1 }, { "acPaperSpace", 0 },
		{ "acWorld", 0 }, { "acUCS", 1 }, { "acDisplayDCS", 2 }, { "acPaperSpaceDCS", 3 }, { "acOCS", 4 },
		{ "acAttachmentPointTopLeft", 1 }, { "acAttachmentPointTopCenter", 2 },
		{ "acAttachmentPointTopRight", 3 }, { "acAttachmentPointMiddleLeft", 4 },
		{ "acAttachmentPointMiddleCenter", 5 }, { "acAttachmentPointMiddleRight", 6 },
		{ "acAttachmentPointBottomLeft", 7 }, { "acAttachmentPointBottomCenter", 8 },
		{ "acAttachmentPointBottomRight", 9 },
	};
	static const char *const selves [] = { ":vlax-true", ":vlax-false", ":vlax-null" };
	for (size_t i = 0; i < sizeof numbers / sizeof numbers [0]; ++i)
		SetSymbolValue (MakeSymbol (numbers [i].Name), MakeNumber (numbers [i].Value));
	/* Each symbol gets itself as its value, so evaluating :vlax-true yields the very symbol that
	   TruthOf and DefaultType compare with. */
	for (size_t i = 0; i < sizeof selves / sizeof selves [0]; ++i)
		SetSymbolValue (MakeSymbol (selves [i]), MakeSymbol (selves [i]));
}

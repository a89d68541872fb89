/* lists.c -- pairs and lists: the car/cdr family, building, searching and
   comparing lists, and the predicates on them. */
#include <float.h>
#include <math.h>
#include <string.h>

#include "lisp.h"

/* ---- eq and equal ------------------------------------------------------ */

/* Identical objects; numbers and strings are identical when their type
   and value agree, as AutoLISP's atoms are. */
int Eq (SymExp a, SymExp b)
{
	if (a == b) return 1;
	if (a == NULL || b == NULL || a->Type != b->Type) return 0;
	switch (a->Type) {
	case LT_INT: return IntValue (a) == IntValue (b);
	case LT_REAL: return RealValue (a) == RealValue (b);
	case LT_STR: return strcmp (StringText (a), StringText (b)) == 0;
	case LT_ENAME: case LT_PICKSET: return a->Cell.Handle.Id == b->Cell.Handle.Id;
	case LT_VLAOBJECT: return ObjectValuesEq (a, b);
	default: return 0;
	}
}

/* Two numbers within the fuzz. The difference of two decimal values is
   off by a few units in the last place: (equal 1.123456 1.123457 1e-6)
   holds as documented. */
static int NumbersClose (double x, double y, double fuzz)
{
	double d = fabs (x - y);
	if (d <= fuzz) return 1;
	double scale = fmax (fabs (x), fabs (y));
	return fuzz > 0 && d <= fuzz + 8 * DBL_EPSILON * scale;
}

int Equal (SymExp a, SymExp b, double fuzz)
{
	while (IsCons (a) && IsCons (b)) {
		if (!Equal (Car (a), Car (b), fuzz)) return 0;
		a = Cdr (a);
		b = Cdr (b);
	}
	if (IsNumber (a) && IsNumber (b)) {
		if (IsInt (a) && IsInt (b) && fuzz == 0) return IntValue (a) == IntValue (b);
		return NumbersClose (NumberValue (a), NumberValue (b), fuzz);
	}
	return Eq (a, b);
}

/* equal with fuzz 0 of a key and many elements: the key's kind decides
   once what can match it, the rest is Equal's. */
static int SameAs (SymExp key, SymExp x)
{
	if (key == x) return 1;
	if (key == NULL || x == NULL) return 0;
	switch (key->Type) {
	case LT_INT:
		return x->Type == LT_INT ? IntValue (key) == IntValue (x)
			: x->Type == LT_REAL && (double) IntValue (key) == RealValue (x);
	case LT_SYM: case LT_SUBR: case LT_USUBR: case LT_FILE: return 0;
	case LT_STR: return x->Type == LT_STR && strcmp (StringText (key), StringText (x)) == 0;
	case LT_CONS:
		/* Equal's walk, each element by its own kind. */
		if (x->Type != LT_CONS) return 0;
		do {
			if (!SameAs (Car (key), Car (x))) return 0;
			key = Cdr (key);
			x = Cdr (x);
		} while (IsCons (key) && IsCons (x));
		return SameAs (key, x);
	default: break;
	}
	return Equal (key, x, 0);
}

SymExp Fn_Eq (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2)) return NULL;
	return MakeBoolean (Eq (argv [0], argv [1]));
}

SymExp Fn_Equal (int argc, SymExp *argv)
{
	double fuzz = 0;
	if (!ArgCount (argc, 2, 3)) return NULL;
	if (argc == 3 && !ArgNumber (argv [2], &fuzz)) return NULL;
	return MakeBoolean (Equal (argv [0], argv [1], fabs (fuzz)));
}

/* ---- car, cdr and their compositions ------------------------------------ */

/* path: the letters between c and r, applied from the right. */
static SymExp Walk (int argc, SymExp *argv, const char *path)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	SymExp x = argv [0];
	for (int k = (int) strlen (path) - 1; k >= 0; --k) {
		if (x == NULL) return NULL;
		if (!IsCons (x)) return BadArgument ("consp", x);
		x = path [k] == 'a' ? Car (x) : Cdr (x);
	}
	return x;
}

#define WALKER(name, path) SymExp Fn_##name (int argc, SymExp *argv) { return Walk (argc, argv, path); }
WALKER (Car, "a") WALKER (Cdr, "d")
WALKER (Caar, "aa") WALKER (Cadr, "ad") WALKER (Cdar, "da") WALKER (Cddr, "dd")
WALKER (Caaar, "aaa") WALKER (Caadr, "aad") WALKER (Cadar, "ada") WALKER (Caddr, "add")
WALKER (Cdaar, "daa") WALKER (Cdadr, "dad") WALKER (Cddar, "dda") WALKER (Cdddr, "ddd")
WALKER (Caaaar, "aaaa") WALKER (Caaadr, "aaad") WALKER (Caadar, "aada") WALKER (Caaddr, "aadd")
WALKER (Cadaar, "adaa") WALKER (Cadadr, "adad") WALKER (Caddar, "adda") WALKER (Cadddr, "addd")
WALKER (Cdaaar, "daaa") WALKER (Cdaadr, "daad") WALKER (Cdadar, "dada") WALKER (Cdaddr, "dadd")
WALKER (Cddaar, "ddaa") WALKER (Cddadr, "ddad") WALKER (Cdddar, "ddda") WALKER (Cddddr, "dddd")

/* ---- Building ---------------------------------------------------------- */

SymExp Fn_Cons (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2)) return NULL;
	return Cons (argv [0], argv [1]);
}

SymExp Fn_List (int argc, SymExp *argv)
{
	return ListFromArray (argc, argv);
}

/* Every argument but the last is copied; the last becomes the tail. */
SymExp Fn_Append (int argc, SymExp *argv)
{
	SymExp head = NULL, *tail = &head;
	for (int k = 0; k < argc; ++k)
		if (!ArgList (argv [k])) return NULL;
	for (int k = 0; k < argc; ++k) {
		if (k == argc - 1) { *tail = argv [k]; break; }
		for (SymExp p = argv [k]; IsCons (p); p = Cdr (p)) {
			*tail = Cons (Car (p), NULL);
			tail = &Cdr (*tail);
		}
	}
	return head;
}

SymExp Fn_Reverse (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	return ReverseList (argv [0]);
}

/* ---- Measuring and searching ------------------------------------------- */

SymExp Fn_Length (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	int n = ListLength (argv [0]);
	if (n < 0) return LispError ("bad list: %s", PrintString (argv [0], 1));
	return MakeNumber (n);
}

SymExp Fn_Nth (int argc, SymExp *argv)
{
	int n;
	if (!ArgCount (argc, 2, 2) || !ArgInt (argv [0], &n) || !ArgList (argv [1])) return NULL;
	if (n < 0) return NULL;
	return SafeCar (NthCdr (argv [1], n));
}

SymExp Fn_Last (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	SymExp p = argv [0];
	if (p == NULL) return NULL;
	while (IsCons (Cdr (p))) p = Cdr (p);
	/* A dotted list ends in its tail. */
	return Cdr (p) != NULL ? Cdr (p) : Car (p);
}

SymExp Fn_Member (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !ArgList (argv [1])) return NULL;
	for (SymExp p = argv [1]; IsCons (p); p = Cdr (p))
		if (SameAs (argv [0], Car (p))) return p;
	return NULL;
}

SymExp Fn_Assoc (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !ArgList (argv [1])) return NULL;
	for (SymExp p = argv [1]; IsCons (p); p = Cdr (p))
		if (IsCons (Car (p)) && SameAs (argv [0], Car (Car (p)))) return Car (p);
	return NULL;
}

/* Every element equal to old, in the list and in its sublists. */
static SymExp Substitute (SymExp fresh, SymExp old, SymExp list)
{
	SymExp head = NULL, *tail = &head;
	for (; IsCons (list); list = Cdr (list)) {
		SymExp x = Car (list);
		if (SameAs (old, x)) x = fresh;
		else if (IsCons (x)) x = Substitute (fresh, old, x);
		*tail = Cons (x, NULL);
		tail = &Cdr (*tail);
	}
	*tail = list;
	return head;
}

SymExp Fn_Subst (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 3, 3) || !ArgList (argv [2])) return NULL;
	return Substitute (argv [0], argv [1], argv [2]);
}

/* ---- Predicates ---------------------------------------------------------- */

SymExp Fn_Listp (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (IsList (argv [0]));
}

SymExp Fn_Atom (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (!IsCons (argv [0]));
}

SymExp Fn_Null (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (argv [0] == NULL);
}

SymExp Fn_Not (int argc, SymExp *argv)
{
	return Fn_Null (argc, argv);
}

/* filter.c -- ssget's filter lists: a group matches the entity's group of
   the same code (strings as wildcard patterns, without regard to case),
   a (-4 . "op") before a group changes the test (=, !=, /=, <>, <, <=, >,
   >=, & and &= for integers, * for anything; for points one operator per
   coordinate, joined by commas), (-3 ("APP") ...) asks for extended data,
   and (-4 . "<AND") ... (-4 . "AND>") with OR, XOR and NOT group tests.
   Entity names, handles and xdata groups are not tested. */
#include <math.h>
#include <string.h>

#include "drawing.h"

typedef struct Cursor {
	SymExp Next;		/* the rest of the filter list */
	int Bad;		/* the list is malformed */
	const DrawObject *Object;	/* NULL: only the form is checked */
} Cursor;

static int CompareNumbers (const char *op, double a, double b, int integers)
{
	double fuzz = integers ? 0.0 : 1e-10 * fmax (1.0, fmax (fabs (a), fabs (b)));
	if (strcmp (op, "*") == 0) return 1;
	if (strcmp (op, "=") == 0) return fabs (a - b) <= fuzz;
	if (strcmp (op, "!=") == 0 || strcmp (op, "/=") == 0 || strcmp (op, "<>") == 0)
		return fabs (a - b) > fuzz;
	if (strcmp (op, "<") == 0) return a < b - fuzz;
	if (strcmp (op, "<=") == 0) return a <= b + fuzz;
	if (strcmp (op, ">") == 0) return a > b + fuzz;
	if (strcmp (op, ">=") == 0) return a >= b - fuzz;
	if (integers && strcmp (op, "&") == 0) return ((int) a & (int) b) != 0;
	if (integers && strcmp (op, "&=") == 0) return ((int) a & (int) b) == (int) b;
	return 0;
}

static int KnownOperator (const char *op)
{
	static const char *const ops [] = { "*", "=", "!=", "/=", "<>", "<", "<=", ">", ">=", "&", "&=" };
	for (size_t i = 0; i < sizeof ops / sizeof ops [0]; ++i)
		if (strcmp (op, ops [i]) == 0) return 1;
	return 0;
}

/* The n-th comma-separated operator of a point test ("<,>,*"); one
   operator alone stands for every coordinate. */
static const char *PointOperator (const char *ops, int n, char *buffer, size_t size)
{
	const char *p = ops;
	if (strchr (ops, ',') == NULL) return ops;
	for (int i = 0; i < n && p != NULL; ++i) {
		p = strchr (p, ',');
		if (p != NULL) ++p;
	}
	if (p == NULL) return "*";
	size_t len = strcspn (p, ",");
	if (len >= size) len = size - 1;
	memcpy (buffer, p, len);
	buffer [len] = '\0';
	while (buffer [0] == ' ') memmove (buffer, buffer + 1, strlen (buffer));
	return buffer;
}

static int ValueMatches (const char *op, SymExp have, SymExp want)
{
	if (IsString (want)) {
		int match;
		if (!IsString (have)) return 0;
		if (strcmp (op, "*") == 0) return 1;
		match = MatchName (StringText (have), StringText (want));
		if (strcmp (op, "=") == 0) return match;
		if (strcmp (op, "!=") == 0 || strcmp (op, "/=") == 0 || strcmp (op, "<>") == 0) return !match;
		int c = StringCompareFold (StringText (have), StringText (want));
		return CompareNumbers (op, (double) c, 0.0, 1);
	}
	if (IsNumber (want)) {
		if (!IsNumber (have)) return 0;
		return CompareNumbers (op, NumberValue (have), NumberValue (want), IsInt (have) && IsInt (want));
	}
	if (IsCons (want)) {
		int n = 0;
		for (SymExp a = have, b = want; IsCons (b); b = Cdr (b), ++n) {
			char buffer [8];
			if (!IsCons (a)) break;
			if (!IsNumber (Car (a)) || !IsNumber (Car (b))) return 0;
			if (!CompareNumbers (PointOperator (op, n, buffer, sizeof buffer),
				NumberValue (Car (a)), NumberValue (Car (b)), 0))
				return 0;
			a = Cdr (a);
		}
		return 1;
	}
	return 0;
}

/* A group test: any of the entity's groups of the code will do. */
static int GroupTest (const DrawObject *o, SymExp group, const char *op)
{
	int code = IntValue (Car (group));
	SymExp want = Cdr (group), have;
	int seen = 0;
	if (code == -1 || code == 5 || code >= 1000) return 1;
	if (strcmp (op, "*") == 0) return 1;
	for (SymExp g = o->Groups; IsCons (g); g = Cdr (g))
		if (IntValue (Car (Car (g))) == code) {
			seen = 1;
			if (ValueMatches (op, Cdr (Car (g)), want)) return 1;
		}
	if (!seen && (have = GroupValue (o->Groups, code)) != NULL) return ValueMatches (op, have, want);
	return 0;
}

/* (-3 ("APP1") ("APP2") ...): extended data of each application. */
static int XdataTest (const DrawObject *o, SymExp apps)
{
	for (SymExp a = apps; IsCons (a); a = Cdr (a)) {
		int found = 0;
		if (!IsCons (Car (a)) || !IsString (Car (Car (a)))) return 0;
		for (SymExp x = o->Xdata; IsCons (x); x = Cdr (x))
			if (MatchName (StringText (Car (Car (x))), StringText (Car (Car (a))))) found = 1;
		if (!found) return 0;
	}
	return 1;
}

static SymExp Take (Cursor *c)
{
	SymExp item;
	if (!IsCons (c->Next)) { c->Bad = 1; return NULL; }
	item = Car (c->Next);
	c->Next = Cdr (c->Next);
	if (!IsCons (item) || !IsInt (Car (item))) { c->Bad = 1; return NULL; }
	return item;
}

static const char *OperatorOf (SymExp item)
{
	return IntValue (Car (item)) == -4 && IsString (Cdr (item)) ? StringText (Cdr (item)) : NULL;
}

static int Term (Cursor *c);

/* "AND>", "or>" ...: the end of a group; ">" alone is a test. */
static int IsClosing (const char *op)
{
	static const char *const names [] = { "AND>", "OR>", "XOR>", "NOT>" };
	for (int i = 0; i < 4; ++i)
		if (StringCompareFold (op, names [i]) == 0) return 1;
	return 0;
}

/* The operands of a grouping operator up to its closing operator. */
static int Group (Cursor *c, const char *name)
{
	int count = 0, trues = 0;
	for (;;) {
		const char *op;
		if (!IsCons (c->Next)) { c->Bad = 1; return 0; }
		op = IsCons (Car (c->Next)) ? OperatorOf (Car (c->Next)) : NULL;
		if (op != NULL && IsClosing (op)) {
			char closing [8];
			snprintf (closing, sizeof closing, "%s>", name);
			if (StringCompareFold (op, closing) != 0) { c->Bad = 1; return 0; }
			c->Next = Cdr (c->Next);
			break;
		}
		trues += Term (c);
		++count;
		if (c->Bad) return 0;
	}
	if (StringCompareFold (name, "AND") == 0) { if (count < 1) c->Bad = 1; return trues == count; }
	if (StringCompareFold (name, "OR") == 0) { if (count < 1) c->Bad = 1; return trues > 0; }
	if (StringCompareFold (name, "XOR") == 0) { if (count != 2) c->Bad = 1; return trues == 1; }
	if (count != 1) c->Bad = 1;
	return trues == 0;	/* NOT */
}

static int Term (Cursor *c)
{
	SymExp item = Take (c);
	const char *op;
	if (item == NULL) return 0;
	if ((op = OperatorOf (item)) != NULL) {
		if (op [0] == '<' && op [1] != '\0' && op [1] != '=' && op [1] != '>') {
			const char *name = op + 1;
			if (StringCompareFold (name, "AND") != 0 && StringCompareFold (name, "OR") != 0
				&& StringCompareFold (name, "XOR") != 0 && StringCompareFold (name, "NOT") != 0) {
				c->Bad = 1;
				return 0;
			}
			return Group (c, name);
		}
		if (IsCons (c->Next) && IsCons (Car (c->Next)) && OperatorOf (Car (c->Next)) == NULL) {
			SymExp group = Take (c);
			char ops [32];
			size_t n = strlen (op);
			/* Every operator of a point test must be known. */
			snprintf (ops, sizeof ops, "%s", op);
			for (char *p = ops, *q; n > 0 && p != NULL; p = q) {
				q = strchr (p, ',');
				if (q != NULL) *q++ = '\0';
				while (*p == ' ') ++p;
				if (!KnownOperator (p)) { c->Bad = 1; return 0; }
			}
			if (group == NULL) return 0;
			return c->Object == NULL || GroupTest (c->Object, group, op);
		}
		c->Bad = 1;
		return 0;
	}
	if (IntValue (Car (item)) == -3) return c->Object == NULL || XdataTest (c->Object, Cdr (item));
	return c->Object == NULL || GroupTest (c->Object, item, "=");
}

static int Run (SymExp filter, const DrawObject *o)
{
	Cursor c = { filter, 0, o };
	int all = 1;
	if (ListLength (filter) < 0) return -1;
	while (IsCons (c.Next) && !c.Bad)
		if (!Term (&c)) all = 0;
	return c.Bad ? -1 : all;
}

int FilterValid (SymExp filter)
{
	return Run (filter, NULL) >= 0;
}

int FilterMatch (SymExp filter, const DrawObject *object)
{
	return Run (filter, object) == 1;
}
